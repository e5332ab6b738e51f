/*
 * Prints two short pages through the print dialog and checks them twice: in the PDF written to
 * disk and in the recorded text output. The PDF path, the job record and the current backend are
 * shared by the whole program. A test therefore sets the path and empties the record before
 * printing, and the path and backend are put back afterwards.
 */
#include "FwTest.h"
#include "support/TempDir.h"

#include "framework/DC.h"
#include "framework/TestDriver.h"
#include "view/Printing.h"

#include <cstdio>
#include <cstdlib>

using namespace fw;

namespace {

// Needs a PDF path set beforehand, which makes DoModal answer IDOK. The four TextOut calls become
// records 0 to 3 of one job, so record 1 is "Jump Ball" and record 3 "Second column". A failed
// ASSERT here leaves only this helper; the calling test goes on.
void PrintTwoPages(const std::string& title)
{
    PrintDialog dlg;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    std::unique_ptr<PrinterDC> dc = dlg.TakePrinterDC();
    ASSERT_TRUE(dc);
    dc->StartDoc(title);
    dc->StartPage();
    SetupPrintMapping(*dc);
    Font font;
    font.Create("Arial", 20, 420, 50);
    dc->SelectObject(&font);
    dc->TextOut(-900, 1000, title);
    dc->TextOut(-900, 950, "Jump Ball");
    dc->EndPage();
    dc->StartPage();
    dc->TextOut(-900, 1000, title);
    dc->TextOut(-300, 950, "Second column");
    dc->EndPage();
    dc->EndDoc();
    EXPECT_EQ(dc->PageCount(), 2);
}

// "/Type /Page" is also the start of "/Type /Pages", the page tree node, so each hit is compared
// over 12 characters and the tree is skipped. Two pages under one tree give three hits and a count
// of 2.
int CountPages(const std::string& pdf)
{
    int pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0)
            ++pages;
    return pages;
}

}  // namespace

class PrintTest : public ToolkitTest {
protected:
    void TearDown() override
    {
        // Runs even when an ASSERT ends the test early, so the next test does not inherit this
        // path.
        SetPrintToPdf("");
        ToolkitTest::TearDown();
    }
};

TEST_F(PrintTest, PrintingToAPdfHoldsThePagesAndTheText)
{
    TempDir dir;
    const std::string path = dir.File("pbp.pdf");
    SetPrintToPdf(path);
    // Drops jobs left by earlier tests; the later call must find exactly one.
    TakePrintedJobs();
    PrintTwoPages("Game Play by Play");

    const std::string pdf = ReadWholeFile(path);
    ASSERT_GT(pdf.size(), 100u);
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_EQ(CountPages(pdf), 2);

    const auto jobs = TakePrintedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].size(), 4u);
    EXPECT_EQ(jobs[0][0].text, "Game Play by Play");
    EXPECT_EQ(jobs[0][0].x, -900);
    EXPECT_EQ(jobs[0][0].y, 1000);
    EXPECT_EQ(jobs[0][3].text, "Second column");

    // The file itself holds the text, page after page.
    const std::string shown = PdfText(path);
    const size_t title = shown.find("Game Play by Play"), jump = shown.find("Jump Ball"),
                 second = shown.find("Second column");
    EXPECT_NE(title, std::string::npos) << shown;
    EXPECT_NE(jump, std::string::npos) << shown;
    EXPECT_NE(second, std::string::npos) << shown;
    EXPECT_LT(jump, second);

    // And so says a PDF reader, when one is at hand.
    if (std::system("command -v pdftotext >/dev/null 2>&1") == 0) {
        const std::string txt = dir.File("pbp.txt");
        ASSERT_EQ(std::system(("pdftotext '" + path + "' '" + txt + "'").c_str()), 0);
        const std::string text = ReadWholeFile(txt);
        EXPECT_NE(text.find("Game Play by Play"), std::string::npos);
        EXPECT_NE(text.find("Jump Ball"), std::string::npos);
        EXPECT_NE(text.find("Second column"), std::string::npos);
    }
}

TEST_F(PrintTest, IsotropicMappingPutsTheOriginAtThePageCentreWithYUp)
{
    TempDir dir;
    SetPrintToPdf(dir.File("map.pdf"));
    PrintDialog dlg;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    auto dc = dlg.TakePrinterDC();
    dc->StartDoc("Standings");
    dc->StartPage();
    SetupPrintMapping(*dc);
    const int w = dc->GetDeviceCaps(HORZRES), h = dc->GetDeviceCaps(VERTRES);
    ASSERT_GT(w, 1000);
    ASSERT_GT(h, w);  // portrait paper
    EXPECT_EQ(dc->LPtoDP(Point{0, 0}), (Point{w / 2, h / 2}));
    // The narrower axis decides the scale: x = ±1000 spans the printable width.
    const Point right = dc->LPtoDP(Point{1000, 0});
    EXPECT_NEAR(right.x, w / 2 + w / 2, 1);
    const Point up = dc->LPtoDP(Point{0, 1000});
    // Both axes share one scale, so 1000 units up is w / 2 pixels, not h / 2, and device y shrinks
    // upwards. With w = 2000 and h = 3000 the centre is y = 1500 and this point y = 500.
    EXPECT_NEAR(up.y, h / 2 - w / 2, 1);
    dc->EndPage();
    dc->EndDoc();
}

TEST(PrintHeadless, WithoutAToolkitAPdfRequestStillRecordsTheText)
{
    Backend* saved = CurrentBackend();
    SetBackend(nullptr);
    SetPrintToPdf("/nonexistent/never-written.pdf");
    TakePrintedJobs();
    PrintTwoPages("Simulated Stats");
    auto jobs = TakePrintedJobs();
    SetPrintToPdf("");
    PrintDialog cancelled;
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    // Restored before the ASSERT below, which could leave the test and strand later ones without a
    // toolkit.
    SetBackend(saved);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0][1].text, "Jump Ball");
}
