#include "view/Printing.h"

#include "framework/DC.h"

#include <memory>

namespace {
constexpr int kVariablePitchModern = 0x32;
constexpr int kLinesPerColumn = 76;
}  // namespace

void SetupPrintMapping(fw::DC& dc)
{
    const int width = dc.GetDeviceCaps(fw::HORZRES);
    const int height = dc.GetDeviceCaps(fw::VERTRES);
    dc.SetMapMode(fw::MM_ISOTROPIC);
    dc.SetWindowExt(1000, 1000);
    dc.SetViewportExt(width / 2, -height / 2);
    dc.SetViewportOrg(width / 2, height / 2);
    dc.SetTextAlign(fw::TA_BASELINE | fw::TA_LEFT);
}

void PrintInColumns(const std::string& document, const std::string& title, const std::vector<std::string>& lines)
{
    fw::PrintDialog printer;
    if (printer.DoModal() != fw::IDOK)
        return;
    std::unique_ptr<fw::PrinterDC> dc = printer.TakePrinterDC();
    if (!dc)
        return;
    dc->StartDoc(document);
    dc->StartPage();
    SetupPrintMapping(*dc);
    fw::Font font;
    font.Create("Arial", 20, 420, kVariablePitchModern);
    const fw::Font* previous = dc->SelectObject(&font);

    int x = -900;
    int y = 950;
    int inColumn = 0;
    dc->TextOut(x, 1000, title);
    for (const std::string& line : lines) {
        if (inColumn == kLinesPerColumn) {
            if (x == 300) {
                dc->EndPage();
                dc->StartPage();
                x = -900;
            } else {
                x += 600;
            }
            dc->TextOut(x, 1000, title);
            y = 950;
            inColumn = 0;
        }
        dc->TextOut(x, y, line);
        y -= 25;
        ++inColumn;
    }
    dc->EndPage();
    dc->EndDoc();
    dc->SelectObject(previous);
}
