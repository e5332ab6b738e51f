#pragma once
#include <memory>
#include <string>
#include <vector>

namespace fw {
class DC;
class Font;
class PrinterDC;
}  // namespace fw

// The printer page of every printout: 1000 x 1000 logical units around the page centre, y up,
// text on its baseline. Set once a job, right after its first page is started.
void SetupPrintMapping(fw::DC& dc);

// Runs the print dialog and, when the user confirms, starts document `document` and its first
// page with the print mapping set; null when cancelled.
std::unique_ptr<fw::PrinterDC> StartPrintJob(const std::string& document);

// Where the lines of a box-score or table printout start, and how far right they may reach.
constexpr int kLinePrintLeft = -900;
constexpr int kLinePrintRight = 900;
// Makes `font` the fixed-pitch font of such a printout (Courier New, 40 high), smaller when
// `widest`, printed from kLinePrintLeft, would run past kLinePrintRight (long team names widen
// the name column), and selects it into `dc`; returns the font selected before.
const fw::Font* SelectLinePrintFont(fw::DC& dc, fw::Font& font, const std::string& widest);

// `text` whole when it fits `width` logical units as the DC's font measures it, else cut to fit
// with the mark of a name cut short (the one the controls show), its letters whole.
std::string CutWithMark(const fw::DC& dc, const std::string& text, int width);

// Continuation rows of a printed line too wide for its column stand this far to the right.
constexpr int kPrintRowIndent = 30;
// The rows `text` takes in a column `width` logical units wide, as the DC's font measures it:
// broken at blanks (inside a word only when one word is wider than the column), the rows after
// the first standing `indent` to the right. At most `maxRows` rows; the last is cut to fit,
// with the mark.
std::vector<std::string> FitToColumn(const fw::DC& dc, const std::string& text, int width, size_t maxRows,
                                     int indent = kPrintRowIndent);

// Runs the print dialog and prints `lines` as document `document`: three columns of 76 rows a
// page, each column headed by `title`. A line too wide for its column takes more rows, kept
// together in one column, so no text runs into the next column. A cancelled dialog prints
// nothing.
void PrintInColumns(const std::string& document, const std::string& title, const std::vector<std::string>& lines);
