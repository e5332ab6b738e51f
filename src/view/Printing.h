#pragma once
#include <limits>
#include <memory>
#include <span>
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

// A column of a printed table: its texts start at `left`, cut with the mark short of `right`;
// a column of figures has them end at `right` instead, whole.
struct PrintColumn {
    int left = 0;
    int right = std::numeric_limits<int>::max();  // the default: its texts run on, never cut
    bool figures = false;
};

// Prints a table's row on the line `y`, text i in column i. Each text stands where its column
// does, whatever the texts before it hold and however wide the font draws their letters, so
// the columns of every row line up. An empty text prints nothing.
void PrintTableRow(fw::DC& dc, int y, std::span<const PrintColumn> columns, std::span<const std::string> texts);

// A table printed in lines of the fixed-pitch font from kLinePrintLeft (standings, game stats,
// box scores): a column of names as wide as the widest of them draws, and at least `nameLetters`
// letters of the font, then columns of figures flush right, each as wide as its field's letters
// of the font (the blank before its figure included).
class LinePrintTable {
public:
    // Selects the table's font into `dc`: Courier New, 40 high, smaller where a row of
    // `widestFields` after the widest name, or `title`, printed from kLinePrintLeft, would run
    // past kLinePrintRight.
    LinePrintTable(fw::DC& dc, std::span<const std::string> names, int nameLetters, std::span<const int> widestFields,
                   const std::string& title = {});
    ~LinePrintTable();  // selects the font before
    LinePrintTable(const LinePrintTable&) = delete;
    LinePrintTable& operator=(const LinePrintTable&) = delete;

    // Prints a row on the line `y`: its name (texts[0]), then texts[i] in a field of
    // fields[i - 1] letters.
    void PrintRow(int y, std::span<const std::string> texts, std::span<const int> fields) const;

private:
    fw::DC& m_dc;
    std::unique_ptr<fw::Font> m_pFont;
    const fw::Font* m_pPrevious = nullptr;
    int m_nNameRoom = 0;
};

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
