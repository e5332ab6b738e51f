/*
 * Lists the saved games of a chosen team, shows one side's box score at a time and prints both
 * sides of a game. Choosing a team refills the game list, and choosing a game picks the side to
 * open with; both end in FormatBoxScore, which reads the side through ReadSide and fills the list
 * and the print rows together. m_nSide says which side is meant and must be set before
 * FormatBoxScore runs. OnPrint relies on that too, formatting each side in turn to collect its
 * rows.
 */
#include "reports/SavedBoxScoresDlg.h"

#include "framework/DC.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/Prompt.h"
#include "view/Printing.h"

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

// Both lists are wide enough for all their columns: a score or a figure behind a sideways
// scroll bar reads as missing.
const uint32_t kReportList = fw::kSingleSel | fw::kShowSelAlways | fw::kNoSortHeader | fw::kOwnerDraw | fw::kBorder;

// The buttons stand under the team choice, so that both lists have the dialog's whole width.
const fw::DialogTemplate kSavedBoxScoresTemplate{
    CSavedBoxScoresDlg::kTemplateId,
    "Saved Box Scores",
    {636, 257},
    {"Arial", 7},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::GroupBox, fw::IDC_STATIC, 7, 3, 111, 28, "Select Team"},
        {fw::ComboBoxCtl, CSavedBoxScoresDlg::kTeam, 12, 13, 103, 128, "",
         fw::kDropDownList | fw::kVScroll | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 121, 0, 510, 151, "Box Score"},
        {fw::ListView, CSavedBoxScoresDlg::kBox, 127, 9, 500, 137, "", kReportList},
        {fw::GroupBox, fw::IDC_STATIC, 121, 155, 510, 97, "Saved Box Score"},
        {fw::ListView, CSavedBoxScoresDlg::kGames, 128, 165, 496, 84, "", kReportList | fw::kTabStop},
        {fw::PushButton, CSavedBoxScoresDlg::kVisitor, 12, 40, 50, 14, "Visitor", fw::kTabStop},
        {fw::PushButton, CSavedBoxScoresDlg::kHome, 65, 40, 50, 14, "Home", fw::kTabStop},
        {fw::PushButton, CSavedBoxScoresDlg::kPrint, 12, 233, 50, 14, "Print", fw::kTabStop},
        {fw::PushButton, CSavedBoxScoresDlg::kExit, 65, 233, 50, 14, "Exit", fw::kDefault | fw::kTabStop},
    }};

const fw::Handlers<CSavedBoxScoresDlg> kSavedBoxScoresHandlers{
    {CSavedBoxScoresDlg::kTeam, fw::SelChange, &CSavedBoxScoresDlg::OnSelectTeam},
    {CSavedBoxScoresDlg::kGames, fw::ItemClick, &CSavedBoxScoresDlg::OnGameClick},
    {CSavedBoxScoresDlg::kVisitor, fw::Clicked, &CSavedBoxScoresDlg::OnVisitor},
    {CSavedBoxScoresDlg::kHome, fw::Clicked, &CSavedBoxScoresDlg::OnHome},
    {CSavedBoxScoresDlg::kPrint, fw::Clicked, &CSavedBoxScoresDlg::OnPrint},
};

constexpr fw::Color kSavedBoxScoresListColor = fw::Rgb(253, 236, 170);
// The letters of the printed figures' fields, a blank before each figure included; each
// heading stands a letter to the right of its figures.
constexpr int kPrintFields[] = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
// Only the first field is wider, but widths add up from the left, so every later heading moves
// too: heading fields end at letters 5, 9, 13 where the figures' fields end at 4, 8, 12.
constexpr int kPrintHeadingFields[] = {5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
// The name column holds at least this many letters, as long names widen it.
constexpr int kPrintNameLetters = 16;

// The fields of a stored line after the name, 4 characters each.
enum Field {
    // The order here is the order in the file: ReadSide takes field k from character 16 + 4 * k of
    // the line, so kBlocks, the 12 of this list, is read at 64. Moving an entry changes which
    // figure is read.
    kMinutes,
    kTwosMade,
    kTwosTried,
    kFreeMade,
    kFreeTried,
    kThreesMade,
    kThreesTried,
    kOffReb,
    kDefReb,
    kAssists,
    kSteals,
    kTurnovers,
    kBlocks,
    kFouls,
    // The number of fields, 14, which sizes ReadSide's array and ends its loop.
    kFields
};

}  // namespace

CSavedBoxScoresDlg::CSavedBoxScoresDlg() : fw::Dialog(kSavedBoxScoresTemplate, kSavedBoxScoresHandlers, kHelpTopic)
{
    UseReportColors();
}

void CSavedBoxScoresDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kGames, m_games.m_listGames);
    dx.Control(kBox, m_listBox);
    dx.Control(kTeam, m_games.m_comboTeam);
}

// Reads one side's lines of a game, counted from 1, in a single block and turns them into display
// rows. Lines without a name are left out, so a row's index in the result need not be its line
// number in the file. A CFileException passes to the caller.
std::vector<CBoxScoreRow> CSavedBoxScoresDlg::ReadSide(const std::string& path, int game, int side,
                                                       const std::string& teamName)
{
    std::vector<CBoxScoreRow> rows;
    CFileStream file(path, CFileStream::ModeRead);
    // Skips the games before this one and the game's own header; the home side's lines follow
    // directly after the visitors'.
    const int64_t start = kGameLogFirstRecord + static_cast<int64_t>(game - 1) * kBoxScoreStride + kGameLogHeaderSize +
                          (side == kHomeSide ? kSideLines * kBoxScoreLineWidth : 0);
    file.Seek(start);
    const std::string bytes = file.Read(static_cast<size_t>(kSideLines * kBoxScoreLineWidth));
    for (int w = 0; w < kSideLines; ++w) {
        const size_t at = static_cast<size_t>(w * kBoxScoreLineWidth);
        CBoxScoreRow row;
        // The last line is the team's and takes its name from the caller, not from the file; with
        // an empty teamName it is dropped like any nameless line.
        row.name = w == kSideLines - 1 ? teamName : TextAt(bytes, at, 16);
        if (row.name.empty())
            continue;
        int f[kFields];
        for (int k = 0; k < kFields; ++k)
            f[k] = IntAt(bytes, at + 16 + 4 * static_cast<size_t>(k), 4);
        // Follows the column order of both heading lists. Field goals join twos and threes, and
        // reb joins both kinds of rebounds: 6 twos of 11, 2 threes of 5 and 3 free throws made
        // give fgm 8, fga 16 and 12 + 3 + 6 = 21 points.
        const int values[CBoxScoreRow::kValues] = {f[kMinutes],
                                                   f[kTwosMade] + f[kThreesMade],
                                                   f[kTwosTried] + f[kThreesTried],
                                                   f[kFreeMade],
                                                   f[kFreeTried],
                                                   f[kThreesMade],
                                                   f[kThreesTried],
                                                   f[kOffReb],
                                                   f[kOffReb] + f[kDefReb],
                                                   f[kAssists],
                                                   f[kSteals],
                                                   f[kTurnovers],
                                                   f[kBlocks],
                                                   f[kFouls],
                                                   2 * f[kTwosMade] + f[kFreeMade] + 3 * f[kThreesMade]};
        std::copy(std::begin(values), std::end(values), row.values);
        rows.push_back(row);
    }
    // The team line keeps no minutes of its own: they are its players'.
    if (!teamName.empty() && !rows.empty() && rows.back().values[0] == 0) {
        // A non-empty teamName guarantees that the last row is the team's, so the sum stops before
        // it. Five players with 48 minutes each give 240; a stored total other than 0 is kept.
        int minutes = 0;
        for (size_t n = 0; n + 1 < rows.size(); ++n)
            minutes += rows[n].values[0];
        rows.back().values[0] = minutes;
    }
    return rows;
}

// The name must come first: OnPrint takes element 0 to size the name column. A formatted row is
// thus never empty, which lets an empty one mark an unused slot.
std::vector<std::string> CSavedBoxScoresDlg::PrintRow(const CBoxScoreRow& row)
{
    std::vector<std::string> texts{row.name};
    for (int v : row.values)
        texts.push_back(Format("%d", v));
    return texts;
}

std::vector<std::string> CSavedBoxScoresDlg::PrintHeading()
{
    return {"Name", "min", "fgm", "fga", "ftm", "fta", "3gm", "3ga",
            "orb",  "reb", "ast", "stl", "to",  "blk", "pf",  "pts"};
}

bool CSavedBoxScoresDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    m_nSide = kVisitorSide;
    m_games.SetUp(m_strTeams, m_nFirstTeam);
    // The box gets the game list's font too: at the dialog's, its numbers would not fit.
    m_listBox.SetFont(m_games.Font());
    m_listBox.SetBkColor(kSavedBoxScoresListColor);
    m_listBox.SetTextBkColor(kSavedBoxScoresListColor);
    m_listBox.SetExtendedStyle(fw::LVS_EX_GRIDLINES | fw::LVS_EX_FULLROWSELECT);
    static const char* const kHeadings[] = {"player", "min", "fgm", "fga", "ftm", "fta", "tgm", "tga",
                                            "orb",    "reb", "ast", "stl", "to",  "blk", "pf",  "pts"};
    // Deleting column 0 moves the others down by one, so repeating it clears them all.
    while (m_listBox.GetColumnCount() > 0)
        m_listBox.DeleteColumn(0);
    // Starting widths: 92 for the player, 30 for each of the next three and 28 for the other
    // twelve, 518 in all.
    for (int c = 0; c < int(std::size(kHeadings)); ++c)
        m_listBox.InsertColumn(c, kHeadings[c], fw::LVCFMT_LEFT, c == 0 ? 92 : c <= 3 ? 30 : 28);
    // The player column holds the team's line too: room for every team name of the league.
    std::vector<std::string> names;
    for (const std::string& team : m_strTeams)
        if (!team.empty())
            names.push_back(team);
    m_listBox.KeepRoomFor(0, names);
    m_listBox.GiveWay(0);
    // Fills both lists for the team first shown, by the same path as a later choice.
    OnSelectTeam();
    return true;
}

void CSavedBoxScoresDlg::OnSelectTeam()
{
    // The game list must be refilled before ShowSelectedGame asks it for the marked row.
    m_games.Fill(m_strFile, kBoxScoreStride);
    ShowSelectedGame();
}

void CSavedBoxScoresDlg::OnGameClick() { ShowSelectedGame(); }

void CSavedBoxScoresDlg::ShowSelectedGame()
{
    // A negative mark leaves m_nSide as it was; otherwise the box opens on the chosen team's own
    // side, which also undoes an earlier click on Visitor or Home.
    const int row = m_games.m_listGames.GetSelectionMark();
    if (row >= 0)
        m_nSide = m_games.ChosenTeamVisits(row) ? kVisitorSide : kHomeSide;
    // With no game listed the box empties: a box of the team chosen before never stays.
    FormatBoxScore();
}

void CSavedBoxScoresDlg::FormatBoxScore()
{
    m_listBox.DeleteAllItems();
    // The side constants double as the first index of each side's rows in m_printRows. Only the
    // current side is cleared, and before the early return, so that no rows of an earlier game
    // remain in it.
    for (int slot = m_nSide; slot < m_nSide + kSideLines; ++slot)
        m_printRows[slot].clear();
    const int row = m_games.ShownRow();
    const int game = m_games.GameOfRow(row);
    if (game <= 0)
        return;
    // Columns 1 and 3 of the game list hold the visitors' and the home team's names; ReadSide
    // needs the one of the side shown to label the team line.
    m_strVisitor = m_games.m_listGames.GetItemText(row, 1);
    m_strHome = m_games.m_listGames.GetItemText(row, 3);
    // The focus goes to the button of the side on view, also when the side came from choosing a
    // game.
    GotoDlgCtrl(m_nSide == kHomeSide ? kHome : kVisitor);
    // Declared outside the try: after a failed read it is still empty, so once the error is
    // reported the box and the print rows simply stay empty.
    std::vector<CBoxScoreRow> rows;
    try {
        rows = ReadSide(m_strFile, game, m_nSide, m_nSide == kHomeSide ? m_strHome : m_strVisitor);
    } catch (const CFileException& error) {
        ReportFileError(error);
    }
    for (size_t n = 0; n < rows.size(); ++n) {
        const int item = m_listBox.InsertItem(int(n), rows[n].name);
        for (int c = 0; c < CBoxScoreRow::kValues; ++c)
            m_listBox.SetItemText(item, c + 1, Format("%d", rows[n].values[c]));
        // Rows are stored without gaps from the side's first index, so the first empty slot ends
        // the side; the loops in OnPrint depend on this.
        m_printRows[m_nSide + n] = PrintRow(rows[n]);
    }
    m_listBox.FitColumns();
}

// The side chosen here lasts until a game or team is chosen, when ShowSelectedGame sets it anew.
void CSavedBoxScoresDlg::OnVisitor()
{
    m_nSide = kVisitorSide;
    FormatBoxScore();
}

void CSavedBoxScoresDlg::OnHome()
{
    m_nSide = kHomeSide;
    FormatBoxScore();
}

void CSavedBoxScoresDlg::OnPrint()
{
    const int row = m_games.ShownRow();
    if (row < 0)
        return;
    std::unique_ptr<fw::PrinterDC> dc = StartPrintJob("Saved Box Score");
    if (!dc)
        return;
    // Both boxes, whichever was shown: the list ends on the home team's. Their names share
    // one column, as wide as the widest name needs, and so one heading.
    std::vector<std::string> names;
    // Both sides are formatted before anything is drawn, since the shared name column needs the
    // names of both. After each pass the list holds as many items as that side has print rows, so
    // its count bounds the inner loop.
    for (int side : {kVisitorSide, kHomeSide}) {
        m_nSide = side;
        FormatBoxScore();
        for (int n = 0; n < m_listBox.GetItemCount(); ++n)
            names.push_back(m_printRows[side + n][0]);
    }
    const std::string title = m_games.Title(row);
    {
        // The enclosing block ends the table's life before EndPage, so its destructor runs while
        // the page is still open.
        const LinePrintTable table(*dc, names, kPrintNameLetters, kPrintHeadingFields, title);
        dc->TextOut(kLinePrintLeft, 1000, title);
        for (int side : {kVisitorSide, kHomeSide}) {
            // Heights fall down the page from the title at 1000. The visitors' heading is at 900
            // and their rows at 800, 750 and so on; the home heading is at 0 with rows from -100.
            // A visitors' row with n = 16 would land on the home heading.
            const int headingY = side == kVisitorSide ? 900 : 0;
            table.PrintRow(headingY, PrintHeading(), kPrintHeadingFields);
            for (int n = 0; n < kSideLines && !m_printRows[side + n].empty(); ++n)
                table.PrintRow(headingY - 100 - 50 * n, m_printRows[side + n], kPrintFields);
        }
    }
    dc->EndPage();
    dc->EndDoc();
}
