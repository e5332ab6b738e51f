#include "view/Printing.h"

#include "framework/Application.h"
#include "framework/Backend.h"
#include "framework/DC.h"
#include "framework/Gdi.h"
#include "platform/Letters.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

struct Word {
    double xMin, yMin, xMax;
    std::string text;
};

// The words of a PDF with their boxes, as a PDF reader places them (points, y down).
std::vector<Word> PdfWords(const TempDir& dir, const std::string& pdf, const std::string& pages)
{
    const std::string html = dir.File("words.html");
    EXPECT_EQ(std::system(("pdftotext -bbox " + pages + " '" + pdf + "' '" + html + "'").c_str()), 0);
    const std::string text = ReadWholeFile(html);
    static const std::regex kWord(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
    std::vector<Word> words;
    for (std::sregex_iterator it(text.begin(), text.end(), kWord), end; it != end; ++it)
        words.push_back(Word{std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), (*it)[4]});
    return words;
}

}  // namespace

// Long playoff lines in the printout's own small type: read back from the PDF, no word reaches
// into the next column, and every word is still there.
TEST(Printing, EveryWordStaysInsideItsColumn)
{
    ASSERT_EQ(std::system("command -v pdftotext >/dev/null 2>&1"), 0) << "pdftotext (poppler-utils) is needed";
    fw::StartToolkitForTests();
    TempDir dir;
    const std::string pdf = dir.File("columns.pdf");
    fw::SetPrintToPdf(pdf);
    std::vector<std::string> lines;
    for (int i = 0; i < 80; ++i) {
        lines.push_back("Northern Prospectors 82-0 at Varrow City Lanterns 41-41");
        lines.push_back("*** Northern Prospectors  defeat the  Varrow City Lanterns 4 games to " + std::to_string(i) +
                        " ***");
        lines.push_back("Averyveryveryveryveryveryveryveryveryveryveryveryveryverylongwordwithoutanyblanksinside");
    }
    PrintInColumns("Playoff Results", "Varrow City Basketball Association Playoff Results", lines);
    fw::SetPrintToPdf("");

    // Page 1 has three full columns; they start where their titles do (the topmost words).
    const std::vector<Word> words = PdfWords(dir, pdf, "-f 1 -l 1");
    ASSERT_GT(words.size(), 500u);
    const double top = std::min_element(words.begin(), words.end(), [](const Word& a, const Word& b) {
                           return a.yMin < b.yMin;
                       })->yMin;
    std::vector<double> starts;
    for (const Word& w : words)
        if (w.text == "Varrow" && w.yMin < top + 1)
            starts.push_back(w.xMin);
    std::sort(starts.begin(), starts.end());
    ASSERT_EQ(starts.size(), 3u);
    const double column = starts[1] - starts[0];
    ASSERT_NEAR(starts[2] - starts[1], column, 1);
    starts.push_back(starts[2] + column);  // the right margin of the third

    for (const Word& w : words) {
        const auto next = std::upper_bound(starts.begin(), starts.end(), w.xMin + 0.5);
        ASSERT_NE(next, starts.begin()) << w.text;
        ASSERT_NE(next, starts.end()) << w.text;
        EXPECT_LE(w.xMax, *next) << "'" << w.text << "' runs into the next column";
    }
    const std::vector<Word> all = PdfWords(dir, pdf, "");
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const Word& w) { return w.text == "defeat"; }), 80);
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const Word& w) { return w.text == "***"; }), 160);
}

// A saved game's title names two teams: with the widest names it takes more than two rows, and
// keeps every word (the home team and "play by play" too), the lines starting below it.
TEST(Printing, ALongTitleKeepsEveryWordAboveTheLines)
{
    fw::StartToolkitForTests();
    TempDir dir;
    fw::SetPrintToPdf(dir.File("title.pdf"));
    fw::TakePrintedJobs();
    const std::string title =
        "2026 10/31 " + std::string(32, 'W') + " 101 " + std::string(31, 'W') + "M 99 play by play";
    PrintInColumns("Saved Play by Play", title, std::vector<std::string>(100, "a play"));
    fw::SetPrintToPdf("");
    const auto jobs = fw::TakePrintedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    std::string shown;
    int lowestTitleRow = 1000;
    int highestLine = -1000;
    for (const fw::DC::Drawn& d : jobs[0]) {
        if (d.x > -800)
            continue;  // the first column only
        if (d.text == "a play") {
            highestLine = std::max(highestLine, d.y);
        } else {
            shown += (shown.empty() ? "" : " ") + d.text;
            lowestTitleRow = std::min(lowestTitleRow, d.y);
        }
    }
    // A word wider than the column breaks inside: every letter is there, in order.
    auto letters = [](std::string s) {
        s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
        return s;
    };
    EXPECT_EQ(letters(shown), letters(title)) << shown;
    EXPECT_LT(highestLine, lowestTitleRow);
}

// A line of two-byte letters too wide for its column breaks between letters, never inside one,
// and a line longer than the column's rows ends with the cut mark.
TEST(Printing, LinesBreakAndCutBetweenLetters)
{
    fw::StartToolkitForTests();
    TempDir dir;
    fw::SetPrintToPdf(dir.File("letters.pdf"));
    fw::TakePrintedJobs();
    std::string word;
    for (int i = 0; i < 70; ++i)
        word += "\xD0\x94";
    std::string longest;
    for (int i = 0; i < 1000; ++i)
        longest += "Lanterns ";
    PrintInColumns("Letters", "Letters", {word, longest});
    fw::SetPrintToPdf("");
    const auto jobs = fw::TakePrintedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    std::string joined;
    std::string last;
    for (const fw::DC::Drawn& d : jobs[0]) {
        if (d.text == "Letters")
            continue;
        EXPECT_TRUE(IsUtf8(d.text)) << d.text;
        if (d.text.find("Lanterns") == std::string::npos)
            joined += d.text;
        last = d.text;
    }
    EXPECT_EQ(joined, word);
    EXPECT_EQ(last.substr(last.size() - 3), "\xE2\x80\xA6");
}

// A name too long for its room is cut in one place, with one mark, whether a control shows it or
// a printout prints it: the same cut, measured by the same font, at every width.
TEST(Printing, TheCutOfANameIsTheControlsCut)
{
    fw::StartToolkitForTests();
    fw::DC dc(fw::CurrentBackend()->CreateMemory(fw::Size{400, 100}));
    fw::Font font;
    font.Create("Arial", 13, 400, 0);
    dc.SelectObject(&font);
    std::string cyrillic = "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2";
    for (const std::string& name : {std::string("Westhaven Harriers of the Coast"), cyrillic,
                                    std::string("Corvane Basketball"), std::string(32, 'W')}) {
        const int whole = dc.GetTextExtent(name).cx;
        for (int width = 4; width <= whole + 4; ++width) {
            const std::string printed = CutWithMark(dc, name, width);
            EXPECT_EQ(printed, dc.GiveWay(name, width)) << name << " in " << width;
            EXPECT_TRUE(printed == name || dc.GetTextExtent(printed).cx <= width || printed == "\xE2\x80\xA6")
                << printed << " in " << width;
            EXPECT_TRUE(IsUtf8(printed)) << printed;
        }
    }
}

// A table printed in lines of the fixed-pitch font: a name longer than the name column's least
// letters prints whole with the figures after it, and a row wider than the page prints in a
// smaller type, on the page.
TEST(Printing, LinePrintTablesKeepNamesWholeAndRowsOnThePage)
{
    struct Case {
        std::string name;
        int figures;  // of four letters each, a blank before it included
    };
    const Case cases[] = {
        {std::string(24, 'W'), 4},   // 24 letters in a column of at least 16
        {"Tamsin Ridge", 40},        // 16 + 160 letters
        {std::string(32, 'W'), 40},  // both
    };
    fw::StartToolkitForTests();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " " + std::to_string(c.figures));
        const std::vector<int> fields(size_t(c.figures), 4);
        std::vector<std::string> texts{c.name};
        for (int i = 0; i < c.figures; ++i)
            texts.push_back(std::to_string(100 + i));
        TempDir dir;
        fw::SetPrintToPdf(dir.File("table.pdf"));
        fw::TakePrintedJobs();
        if (std::unique_ptr<fw::PrinterDC> dc = StartPrintJob("Table")) {
            {
                const LinePrintTable table(*dc, std::vector<std::string>{"Abe", c.name}, 16, fields);
                table.PrintRow(800, texts, fields);
            }
            dc->EndPage();
            dc->EndDoc();
        }
        fw::SetPrintToPdf("");
        const auto jobs = fw::TakePrintedJobs();
        ASSERT_EQ(jobs.size(), 1u);
        const std::vector<fw::DC::Drawn>& drawn = jobs[0];
        ASSERT_EQ(drawn.size(), texts.size());
        EXPECT_EQ(drawn.front().text, c.name);
        EXPECT_EQ(drawn.front().x, kLinePrintLeft);
        for (size_t i = 1; i < drawn.size(); ++i)
            EXPECT_GT(drawn[i].x, drawn[i - 1].x + drawn[i - 1].width) << drawn[i].text;
        EXPECT_LE(drawn.back().x + drawn.back().width, kLinePrintRight);
    }
}
