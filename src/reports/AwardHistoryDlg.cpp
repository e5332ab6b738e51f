/*
 * Lists the winners of one award season by season, or the champions, and opens a player's report
 * on a double click. OnInitDialog sets up the columns, then reads the award file once into
 * m_seasons; each radio button builds its rows from that. Award records hold player ids only, so
 * WinnerRows also reads names and positions from the career file, which ChampionRows does not
 * need. ShowAwardWinners keeps m_nShownIds in step with the rows on show, as a double click finds
 * its player by row number.
 */
#include "reports/AwardHistoryDlg.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/LeaguePath.h"
#include "platform/Prompt.h"
#include "reports/HistoryFiles.h"
#include "reports/PlayerReport.h"
#include "view/KorView.h"

#include <memory>
#include <utility>

namespace {

using Award = CLeagueFile::CAwardRecord;

// In the award list kSingleSel leaves one row for a double click to mean, and kNoSortHeader gives
// the headings no click to sort by: the rows must stay in the order of m_nShownIds.
const fw::DialogTemplate kAwardHistoryTemplate{
    CAwardHistoryDlg::kTemplateId,
    "Award History",
    {366, 199},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::GroupBox, fw::IDC_STATIC, 7, 4, 88, 154, "Award", fw::kGroup},
        {fw::RadioButton, CAwardHistoryDlg::kMostValuable, 14, 16, 76, 10, "Most Valuable", fw::kGroup | fw::kTabStop},
        {fw::RadioButton, CAwardHistoryDlg::kDefensivePlayer, 14, 29, 76, 10, "Defensive Player"},
        {fw::RadioButton, CAwardHistoryDlg::kRookieOfTheYear, 14, 42, 76, 10, "Rookie of the Year"},
        {fw::RadioButton, CAwardHistoryDlg::kSixthMan, 14, 55, 76, 10, "6th Man"},
        {fw::RadioButton, CAwardHistoryDlg::kPoints, 14, 68, 76, 10, "Points"},
        {fw::RadioButton, CAwardHistoryDlg::kRebounds, 14, 81, 76, 10, "Rebounds"},
        {fw::RadioButton, CAwardHistoryDlg::kAssists, 14, 94, 76, 10, "Assists"},
        {fw::RadioButton, CAwardHistoryDlg::kSteals, 14, 107, 76, 10, "Steals"},
        {fw::RadioButton, CAwardHistoryDlg::kBlocks, 14, 120, 76, 10, "Blocks"},
        {fw::RadioButton, CAwardHistoryDlg::kPlayoffMvp, 14, 133, 76, 10, "Playoff MVP"},
        {fw::RadioButton, CAwardHistoryDlg::kChampion, 14, 146, 76, 10, "League Champion"},
        {fw::GroupBox, fw::IDC_STATIC, 102, 4, 257, 188, "Double Click for Career Stats of Winners", fw::kGroup},
        {fw::ListView, CAwardHistoryDlg::kAwards, 109, 15, 243, 171, "",
         fw::kSingleSel | fw::kShowSelAlways | fw::kOwnerDraw | fw::kNoSortHeader | fw::kBorder | fw::kTabStop},
        {fw::PushButton, fw::IDOK, 7, 178, 50, 14, "Exit", fw::kDefault | fw::kTabStop | fw::kGroup},
        {fw::PushButton, fw::IDCANCEL, 7, 162, 50, 14, "Cancel", fw::kHidden},
    }};

// The player awards share one handler, which tells them apart by the id of the button clicked. The
// entry from kPoints to kBlocks covers a range of ids, so no other control's id may fall inside
// it.
const fw::Handlers<CAwardHistoryDlg> kAwardHistoryHandlers{
    {CAwardHistoryDlg::kMostValuable, fw::Clicked, &CAwardHistoryDlg::ShowAwardWinners},
    {CAwardHistoryDlg::kDefensivePlayer, fw::Clicked, &CAwardHistoryDlg::ShowAwardWinners},
    {CAwardHistoryDlg::kRookieOfTheYear, fw::Clicked, &CAwardHistoryDlg::ShowAwardWinners},
    {CAwardHistoryDlg::kSixthMan, fw::Clicked, &CAwardHistoryDlg::ShowAwardWinners},
    {CAwardHistoryDlg::kPoints, CAwardHistoryDlg::kBlocks, fw::Clicked, &CAwardHistoryDlg::ShowAwardWinners},
    {CAwardHistoryDlg::kPlayoffMvp, fw::Clicked, &CAwardHistoryDlg::ShowAwardWinners},
    {CAwardHistoryDlg::kChampion, fw::Clicked, &CAwardHistoryDlg::ShowChampions},
    {CAwardHistoryDlg::kAwards, fw::ItemDoubleClick, &CAwardHistoryDlg::OnDblClkList},
};

// The finals MVP is kept beside the award lists.
constexpr int kFinalsMvp = Award::kLists;

// The award list of each player award's radio button; -1 for none.
int ListOf(int award)
{
    // kFinalsMvp is a marker and not an index: WinnerRows tests for it before it touches ids,
    // teams or values.
    static const std::pair<int, int> kLists[] = {
        {CAwardHistoryDlg::kMostValuable, Award::kMostValuable},
        {CAwardHistoryDlg::kDefensivePlayer, Award::kDefensivePlayer},
        {CAwardHistoryDlg::kRookieOfTheYear, Award::kRookieOfTheYear},
        {CAwardHistoryDlg::kSixthMan, Award::kSixthMan},
        {CAwardHistoryDlg::kPoints, Award::kPointsLeader},
        {CAwardHistoryDlg::kRebounds, Award::kReboundsLeader},
        {CAwardHistoryDlg::kAssists, Award::kAssistsLeader},
        {CAwardHistoryDlg::kSteals, Award::kStealsLeader},
        {CAwardHistoryDlg::kBlocks, Award::kBlocksLeader},
        {CAwardHistoryDlg::kPlayoffMvp, kFinalsMvp},
    };
    for (const auto& [button, list] : kLists)
        if (button == award)
            return list;
    // The champion's button ends here too: ShowChampions serves it, and WinnerRows would give no
    // rows for it.
    return -1;
}

}  // namespace

CAwardHistoryDlg::CAwardHistoryDlg() : fw::Dialog(kAwardHistoryTemplate, kAwardHistoryHandlers) { UseReportColors(); }

void CAwardHistoryDlg::DoDataExchange(fw::DataExchange& dx) { dx.Control(kAwards, m_listAwards); }

bool CAwardHistoryDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    InitListColumns();
    ReadAwardFile();
    // Must name the button that InitListColumns checked, and come after both calls above: it fills
    // the columns from m_seasons.
    ShowAwardWinners(kMostValuable);
    return true;
}

void CAwardHistoryDlg::InitListColumns()
{
    m_listAwards.SetReportLook(m_font);
    m_listAwards.SetExtendedStyle(fw::LVS_EX_FULLROWSELECT);
    static const fw::ColumnSpec kColumns[] = {{"year", 60}, {"po", 30}, {"name", 90}, {"team", 90}, {"", 60}};
    m_listAwards.SetColumns(kColumns);
    CheckDlgButton(kMostValuable, 1);
}

void CAwardHistoryDlg::ReadAwardFile()
{
    // Emptied first, so that a failed read leaves no seasons and the lists come out empty once the
    // failure is reported.
    m_seasons.clear();
    try {
        m_seasons = CLeagueFile().ReadAwards(LeagueFilePath(m_strFolder, m_strLeague, ".awa"));
    } catch (const CFileException& e) {
        ReportFileError(e);
    }
}

std::string CAwardHistoryDlg::TeamName(int index) const
{
    // Two digits in the file may say up to 99; only the league's teams have names.
    return index >= 0 && index < kTeamTableSize ? m_strTeams[index] : std::string();
}

std::vector<CAwardHistoryDlg::Row> CAwardHistoryDlg::WinnerRows(int award) const
{
    const int list = ListOf(award);
    std::vector<Row> rows;
    if (list < 0)
        return rows;
    // Opened anew for each award shown. A failure to open or read it leaves as a CFileException,
    // which ShowAwardWinners catches and reports; no partly built rows reach the list.
    CFileStream career(LeagueFilePath(m_strFolder, m_strLeague, ".car"), CFileStream::ModeRead);
    for (const Award& season : m_seasons) {
        const bool finals = list == kFinalsMvp;
        const int id = finals ? season.finalsMvpId : season.ids[list][1];
        const CareerHead winner = ReadCareerHead(career, id);
        // No winner that season, or a season not played yet.
        if (winner.name.empty())
            continue;
        const int team = finals ? season.finalsMvpTeam : season.teams[list][1];
        // Leaders' figures are stored as whole hundredths: 2745 is shown as 27.45. The awards
        // before kFirstLeader show none. The finals MVP's marker, being the count of lists, would
        // pass the first test, so `finals` must rule it out before `values` is indexed.
        const std::string value =
            list >= Award::kFirstLeader && !finals ? Format("%.2f", season.values[list][1] * 0.01) : std::string();
        // The cells follow the columns of InitListColumns: year, position, name, team, and the
        // figure under the blank heading.
        rows.push_back({{Format("%d", season.season), winner.position, winner.name, TeamName(team), value}, id});
    }
    career.Close();
    return rows;
}

std::vector<CAwardHistoryDlg::Row> CAwardHistoryDlg::ChampionRows() const
{
    std::vector<Row> rows;
    for (const Award& season : m_seasons) {
        // The champion's number counts teams from 1; 0 is a season without one.
        const int champion = season.finals[1];
        // A champion of 3 is the team at index 2. A number past the table gets an empty name from
        // TeamName, and its season is left out just as one without a champion is.
        const std::string team = champion > 0 ? TeamName(champion - 1) : std::string();
        if (!team.empty())
            rows.push_back({{Format("%d", season.season), "", "", team, ""}, 0});
    }
    return rows;
}

void CAwardHistoryDlg::ShowRows(const std::vector<Row>& rows)
{
    std::vector<std::vector<std::string>> texts;
    for (const Row& row : rows)
        texts.push_back(row.cells);
    // ShowChampions does not empty the list itself and counts on SetRows to replace the rows of
    // the award shown before.
    m_listAwards.SetRows(texts);
    SelectLastRow();
}

void CAwardHistoryDlg::ShowAwardWinners(int award)
{
    // List and ids are emptied before the read: if it fails, the early return leaves no rows of
    // the previous award under the new button, and no ids for a double click to open.
    m_listAwards.DeleteAllItems();
    m_nShownIds.clear();
    std::vector<Row> rows;
    try {
        rows = WinnerRows(award);
    } catch (const CFileException& e) {
        ReportFileError(e);
        return;
    }
    // Entry n must belong to row n of the list, so every row adds an id, in the order ShowRows
    // receives them.
    for (const Row& row : rows)
        m_nShownIds.push_back(row.playerId);
    ShowRows(rows);
}

void CAwardHistoryDlg::ShowChampions()
{
    // Champions' rows have no player: a double click on them opens nothing.
    m_nShownIds.clear();
    ShowRows(ChampionRows());
}

void CAwardHistoryDlg::SelectLastRow()
{
    const int last = m_listAwards.GetItemCount() - 1;
    // With no rows `last` is -1, which names no row to select or scroll to.
    if (last < 0)
        return;
    // The flags are given twice: first as the state wanted, then as the mask of the bits to
    // change.
    m_listAwards.SetItemState(last, fw::LVIS_SELECTED | fw::LVIS_FOCUSED, fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
    m_listAwards.EnsureVisible(last);
}

void CAwardHistoryDlg::OnDblClkList()
{
    const int row = m_listAwards.GetSelectionMark();
    // The row is checked against the ids and not the list's rows, as the two differ while
    // champions are shown. m_pDoc is tested because it is dereferenced for the report.
    if (row < 0 || row >= static_cast<int>(m_nShownIds.size()) || !m_pDoc)
        return;
    // Only the id is filled in here; the report is given nothing else about the player.
    CPlayer player;
    player.id = m_nShownIds[static_cast<size_t>(row)];
    OpenPlayerReport(this, *m_pDoc, player, -1, 0, {1, 0, 1});
}

// The dialog gets the team names, folder and league name up front, and a pointer to the document
// for opening reports, so the document must stay alive until DoModal returns.
void CKorView::OnAwardHistory()
{
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;
    auto dlg = std::make_unique<CAwardHistoryDlg>();
    for (int t = 0; t < kTeamTableSize; ++t)
        dlg->m_strTeams[t] = doc->m_strTeamNames[t];
    dlg->m_strFolder = doc->m_strDataFolder;
    dlg->m_strLeague = doc->GetLeagueName();
    dlg->m_pDoc = doc;
    dlg->DoModal();
}

const fw::HandlerTable& CKorView::AwardHistoryHandlers()
{
    // Static for the same reason as any table returned by reference: it must outlive this call.
    static const fw::Handlers<CKorView> kAwardHistoryHandlers{
        {ID_HISTORY_AWARDS, fw::Command, &CKorView::OnAwardHistory},
    };
    return kAwardHistoryHandlers;
}
