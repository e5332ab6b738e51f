/*
 * Lays out printed text in logical units, measured in whatever font the DC holds, so the font must
 * be selected before anything is fitted. StartPrintJob opens the job and sets the mapping; its
 * caller ends the page and the document. Running text goes through FitToColumn, which asks
 * LongestFit for each row and leaves the last allowed row to CutWithMark. Tables go through
 * LinePrintTable, which settles one font and name width and hands its rows to PrintTableRow.
 */
#include "view/Printing.h"

#include "framework/DC.h"
#include "framework/Gdi.h"
#include "framework/TextCut.h"
#include "platform/Letters.h"

#include <algorithm>
#include <memory>
#include <numeric>

namespace {
constexpr int kPrintingVariablePitchModern = 0x32;
constexpr int kLinesPerColumn = 76;
constexpr int kColumnWidth = 600;
// Room left between the widest text of a column and the next column.
constexpr int kColumnGap = 15;
constexpr int kLineHeight = 25;

size_t LongestFit(const fw::DC& dc, const std::string& text, int room)
{
    // At least one letter, so that every row moves on; letters whole.
    size_t lo = 1, hi = text.size();
    // Longer text draws wider, so halving finds the longest fit. `mid` rounds up: with lo 4 and hi
    // 5, a `mid` of 4 that fits would leave `lo` unchanged and the loop would not end.
    while (lo < hi) {
        const size_t mid = (lo + hi + 1) / 2;
        if (dc.GetTextExtent(text.substr(0, WholeLettersIn(text, mid))).cx <= room)
            lo = mid;
        else
            hi = mid - 1;
    }
    size_t whole = WholeLettersIn(text, lo);
    // For a two-byte letter that is too wide, the search ends at lo 1, inside the letter; the loop
    // steps over the second byte and gives 2.
    if (whole == 0)  // one letter wider than the room: it takes a row of its own
        for (whole = lo; whole < text.size() && (static_cast<unsigned char>(text[whole]) & 0xC0) == 0x80;)
            ++whole;
    return whole;
}

}  // namespace

std::string CutWithMark(const fw::DC& dc, const std::string& text, int width)
{
    return fw::CutToFit(text, width, [&dc](std::string_view s) { return dc.GetTextExtent(std::string(s)).cx; });
}

void PrintTableRow(fw::DC& dc, int y, std::span<const PrintColumn> columns, std::span<const std::string> texts)
{
    for (size_t i = 0; i < texts.size() && i < columns.size(); ++i) {
        const std::string& text = texts[i];
        const PrintColumn& column = columns[i];
        if (text.empty())
            continue;
        // Figures are placed by their measured width and never cut. An open column must be caught
        // before the last branch, where the largest int minus a left of -900 would overflow.
        if (column.figures)
            dc.TextOut(column.right - dc.GetTextExtent(text).cx, y, text);
        else if (column.right == std::numeric_limits<int>::max())
            dc.TextOut(column.left, y, text);
        else
            dc.TextOut(column.left, y, CutWithMark(dc, text, column.right - column.left));
    }
}

namespace {

// The width of `letters` letters of a fixed-pitch font, as the DC's font draws them.
int LettersWidth(const fw::DC& dc, int letters) { return dc.GetTextExtent(std::string(size_t(letters), '0')).cx; }

int NameRoom(const fw::DC& dc, std::span<const std::string> names, int nameLetters)
{
    int room = LettersWidth(dc, nameLetters);
    for (const std::string& name : names)
        room = std::max(room, dc.GetTextExtent(name).cx);
    return room;
}

}  // namespace

LinePrintTable::LinePrintTable(fw::DC& dc, std::span<const std::string> names, int nameLetters,
                               std::span<const int> widestFields, const std::string& title)
    : m_dc(dc), m_pFont(std::make_unique<fw::Font>())
{
    constexpr int kHeight = 40;
    const int fieldLetters = std::accumulate(widestFields.begin(), widestFields.end(), 0);
    m_pFont->Create("Courier New", kHeight, 420, kPrintingVariablePitchModern);
    m_pPrevious = dc.SelectObject(m_pFont.get());
    const int widest =
        std::max(dc.GetTextExtent(title).cx, NameRoom(dc, names, nameLetters) + LettersWidth(dc, fieldLetters));
    const int room = kLinePrintRight - kLinePrintLeft;
    // A widest row of 2000 units in the room of 1800 gives a height of 40 * 1800 / 2000 - 1 = 35.
    if (widest > room) {
        // A fixed-pitch font's widths scale with its height; a step lower for rounding.
        dc.SelectObject(m_pPrevious);
        m_pFont->DeleteObject();
        m_pFont->Create("Courier New", std::max(1, kHeight * room / widest - 1), 420, kPrintingVariablePitchModern);
        dc.SelectObject(m_pFont.get());
    }
    // Measured again because the font may have become smaller.
    m_nNameRoom = NameRoom(dc, names, nameLetters);
}

// The body runs before m_pFont is freed, so the font is out of the DC by then. The DC must outlive
// the table.
LinePrintTable::~LinePrintTable() { m_dc.SelectObject(m_pPrevious); }

void LinePrintTable::PrintRow(int y, std::span<const std::string> texts, std::span<const int> fields) const
{
    std::vector<PrintColumn> columns{{kLinePrintLeft, kLinePrintLeft + m_nNameRoom}};
    int letters = 0;
    for (int field : fields) {
        const int left = columns.back().right;
        // Right edges are measured from the running total, so rounding does not add up from field
        // to field: fields of 5 and 6 letters end 5 and 11 letters' width after the names.
        letters += field;
        columns.push_back({left, kLinePrintLeft + m_nNameRoom + LettersWidth(m_dc, letters), true});
    }
    PrintTableRow(m_dc, y, columns, texts);
}

void SetupPrintMapping(fw::DC& dc)
{
    const int width = dc.GetDeviceCaps(fw::HORZRES);
    const int height = dc.GetDeviceCaps(fw::VERTRES);
    // Isotropic mode fits the viewport to the window extent, so the window extent is set first. A
    // page of 2400 by 3200 dots has its origin at 1200, 1600; the negative height makes y grow
    // upwards.
    dc.SetMapMode(fw::MM_ISOTROPIC);
    dc.SetWindowExt(1000, 1000);
    dc.SetViewportExt(width / 2, -height / 2);
    dc.SetViewportOrg(width / 2, height / 2);
    dc.SetTextAlign(fw::TA_BASELINE | fw::TA_LEFT);
}

std::vector<std::string> FitToColumn(const fw::DC& dc, const std::string& text, int width, size_t maxRows, int indent)
{
    std::vector<std::string> rows;
    std::string rest = text;
    int room = width;
    while (!rest.empty() && dc.GetTextExtent(rest).cx > room) {
        if (rows.size() + 1 == maxRows) {
            rest = CutWithMark(dc, rest, room);
            break;
        }
        // The search for a blank includes position `fit` itself: when two letters of "AB CD" fit,
        // the blank at 2 ends the row and AB stays whole.
        const size_t fit = LongestFit(dc, rest, room);
        // Break at the last blank that fits; a word wider than the column breaks inside.
        size_t cut = fit < rest.size() ? rest.rfind(' ', fit) : std::string::npos;
        // A break with nothing but blanks before it would give a row that shows no text, so the
        // row is filled up to `fit` instead.
        if (cut == std::string::npos || cut == 0 || rest.find_first_not_of(' ') >= cut)
            cut = fit;
        rows.push_back(rest.substr(0, cut));
        const size_t next = rest.find_first_not_of(' ', cut);
        rest = next == std::string::npos ? std::string() : rest.substr(next);
        room = width - indent;
    }
    // Empty text still gives one empty row, so a blank line keeps its place in a printed column.
    if (!rest.empty() || rows.empty())
        rows.push_back(rest);
    return rows;
}

std::unique_ptr<fw::PrinterDC> StartPrintJob(const std::string& document)
{
    fw::PrintDialog printer;
    if (printer.DoModal() != fw::IDOK)
        return nullptr;
    std::unique_ptr<fw::PrinterDC> dc = printer.TakePrinterDC();
    if (!dc)
        return nullptr;
    dc->StartDoc(document);
    dc->StartPage();
    SetupPrintMapping(*dc);
    return dc;
}

void PrintInColumns(const std::string& document, const std::string& title, const std::vector<std::string>& lines)
{
    std::unique_ptr<fw::PrinterDC> dc = StartPrintJob(document);
    if (!dc)
        return;
    fw::Font font;
    font.Create("Arial", 20, 420, kPrintingVariablePitchModern);
    const fw::Font* previous = dc->SelectObject(&font);

    const int room = kColumnWidth - kColumnGap;
    // The title has the room of two rows above the first line, or more (the columns' lines
    // start lower) when its names are long: a game's title holds two teams' names.
    constexpr size_t kTitleRows = 2;
    constexpr size_t kMostTitleRows = 6;
    const std::vector<std::string> titleRows = FitToColumn(*dc, title, room, kMostTitleRows);
    // A title of four rows gives 2 extra: the lines start at 900 instead of 950, and a column
    // holds 74 rows.
    const int titleExtra = static_cast<int>(std::max(titleRows.size(), kTitleRows) - kTitleRows);
    const int top = 950 - kLineHeight * titleExtra;
    const int linesPerColumn = kLinesPerColumn - titleExtra;
    auto printTitle = [&](int x) {
        for (size_t r = 0; r < titleRows.size(); ++r)
            dc->TextOut(x + (r ? kPrintRowIndent : 0), 1000 - kLineHeight * static_cast<int>(r), titleRows[r]);
    };
    int x = -900;
    int y = top;
    int inColumn = 0;
    printTitle(x);
    for (const std::string& line : lines) {
        // Capped at a full column, so a line's rows always fit an empty one and one move to the
        // next column is enough.
        const std::vector<std::string> rows = FitToColumn(*dc, line, room, size_t(linesPerColumn));
        // A line's rows stay together in one column.
        if (inColumn > 0 && inColumn + static_cast<int>(rows.size()) > linesPerColumn) {
            if (x == 300) {
                dc->EndPage();
                dc->StartPage();
                x = -900;
            } else {
                x += kColumnWidth;
            }
            printTitle(x);
            y = top;
            inColumn = 0;
        }
        for (size_t r = 0; r < rows.size(); ++r) {
            dc->TextOut(x + (r ? kPrintRowIndent : 0), y, rows[r]);
            y -= kLineHeight;
            ++inColumn;
        }
    }
    dc->EndPage();
    dc->EndDoc();
    dc->SelectObject(previous);
}
