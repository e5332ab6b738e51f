/*
 * Picks a season's award winners with the award engine and shows them in a modal dialog. The main
 * view's command copies the open league into the engine, lets it choose, writes the results to
 * files if asked, and gives the dialog the bare award tables with a league copy to look players up
 * in. In the dialog a radio button stores a selector value and refills one list: RowsOf turns
 * tables and selectors into rows, and Fill shows them and remembers the player behind each. A
 * double click goes through that memory to the player's report. SetUpLists has to run before the
 * first fill, as it makes the columns and resets the selectors.
 */
#include "offseason/SeasonAwardsDlg.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "platform/Format.h"
#include "reports/PlayerReport.h"
#include "reports/PropSheet.h"
#include "view/KorView.h"

#include "model/LeagueLimits.h"
#include <algorithm>
#include <memory>

namespace {

// Each radio set opens with a kGroup entry and its other buttons follow without one, so a set's
// entries must stay together and in this order. The ids used here are the same ones that
// DoDataExchange, the handler table and ListOf work with; a new list needs an entry in all of
// them.
const fw::DialogTemplate kSeasonAwardsTemplate{
    CSeasonAwardsDlg::kTemplateId,
    "Season Awards",
    {633, 335},
    {"Arial", 7},
    fw::kSystemMenu | fw::kModalFrame,
    {
        {fw::PushButton, fw::IDOK, 281, 314, 50, 14, "Exit", fw::kDefault | fw::kTabStop},
        {fw::PushButton, fw::IDCANCEL, 122, 314, 50, 14, "Cancel", fw::kHidden | fw::kTabStop},
        {fw::ListView, CSeasonAwardsDlg::kMvpList, 60, 8, 232, 66, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder | fw::kHScroll | fw::kTabStop},
        {fw::ListView, CSeasonAwardsDlg::kDefensivePlayerList, 60, 82, 233, 66, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder | fw::kHScroll | fw::kTabStop},
        {fw::ListView, CSeasonAwardsDlg::kRookieOfTheYearList, 60, 157, 233, 66, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder | fw::kHScroll | fw::kTabStop},
        {fw::ListView, CSeasonAwardsDlg::kSixthManList, 60, 230, 233, 66, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder | fw::kHScroll | fw::kTabStop},
        {fw::ListView, CSeasonAwardsDlg::kAllLeagueList, 372, 6, 239, 66, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder | fw::kHScroll | fw::kTabStop},
        {fw::ListView, CSeasonAwardsDlg::kAllDefenseList, 371, 82, 240, 66, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder | fw::kHScroll | fw::kTabStop},
        {fw::ListView, CSeasonAwardsDlg::kAllRookieList, 371, 157, 240, 66, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder | fw::kHScroll | fw::kTabStop},
        {fw::ListView, CSeasonAwardsDlg::kStatLeadersList, 372, 230, 239, 66, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder | fw::kHScroll | fw::kTabStop},
        {fw::RadioButton, CSeasonAwardsDlg::kSeason, 17, 21, 41, 10, "Season", fw::kGroup | fw::kTabStop},
        {fw::RadioButton, CSeasonAwardsDlg::kPlayoff, 17, 41, 41, 10, "Playoff"},
        {fw::RadioButton, CSeasonAwardsDlg::kAllLeagueFirst, 314, 13, 46, 10, "1st team", fw::kGroup | fw::kTabStop},
        {fw::RadioButton, CSeasonAwardsDlg::kAllLeagueSecond, 314, 29, 47, 10, "2nd team"},
        {fw::RadioButton, CSeasonAwardsDlg::kAllLeagueThird, 314, 45, 46, 10, "3rd team"},
        {fw::RadioButton, CSeasonAwardsDlg::kAllDefenseFirst, 314, 93, 46, 10, "1st team", fw::kGroup | fw::kTabStop},
        {fw::RadioButton, CSeasonAwardsDlg::kAllDefenseSecond, 314, 108, 47, 10, "2nd team"},
        {fw::RadioButton, CSeasonAwardsDlg::kAllDefenseThird, 314, 123, 46, 10, "3rd team"},
        {fw::RadioButton, CSeasonAwardsDlg::kAllRookieFirst, 313, 169, 46, 10, "1st team", fw::kGroup | fw::kTabStop},
        {fw::RadioButton, CSeasonAwardsDlg::kAllRookieSecond, 313, 183, 47, 10, "2nd team"},
        {fw::RadioButton, CSeasonAwardsDlg::kAllRookieThird, 313, 197, 46, 10, "3rd team"},
        {fw::RadioButton, CSeasonAwardsDlg::kPoints, 315, 240, 37, 10, "Points", fw::kGroup | fw::kTabStop},
        {fw::RadioButton, CSeasonAwardsDlg::kRebounds, 315, 251, 50, 10, "Rebounds"},
        {fw::RadioButton, CSeasonAwardsDlg::kAssists, 315, 262, 41, 10, "Assists"},
        {fw::RadioButton, CSeasonAwardsDlg::kSteals, 315, 273, 37, 10, "Steals"},
        {fw::RadioButton, CSeasonAwardsDlg::kBlocks, 315, 284, 38, 10, "Blocks"},
        {fw::GroupBox, fw::IDC_STATIC, 8, 4, 283, 71, "MVP"},
        {fw::GroupBox, fw::IDC_STATIC, 306, 1, 304, 72, "All League"},
        {fw::GroupBox, fw::IDC_STATIC, 309, 78, 300, 70, "All Defense"},
        {fw::GroupBox, fw::IDC_STATIC, 308, 153, 302, 70, "All Rookie"},
        {fw::GroupBox, fw::IDC_STATIC, 310, 226, 301, 70, "Stat Leaders"},
        {fw::StaticText, CSeasonAwardsDlg::kLeaderRule, 8, 300, 603, 9, ""},
        {fw::GroupBox, fw::IDC_STATIC, 373, 317, 137, 11, "Double Click for Player Career Stats"},
    }};

// The radio handlers receive no argument, so each button needs a method of its own to supply its
// value. The double-click handler is told the list id, so one method serves all eight lists.
const fw::Handlers<CSeasonAwardsDlg> kSeasonAwardsHandlers{
    {CSeasonAwardsDlg::kPoints, fw::Clicked, &CSeasonAwardsDlg::OnPoints},
    {CSeasonAwardsDlg::kRebounds, fw::Clicked, &CSeasonAwardsDlg::OnRebounds},
    {CSeasonAwardsDlg::kAssists, fw::Clicked, &CSeasonAwardsDlg::OnAssists},
    {CSeasonAwardsDlg::kSteals, fw::Clicked, &CSeasonAwardsDlg::OnSteals},
    {CSeasonAwardsDlg::kBlocks, fw::Clicked, &CSeasonAwardsDlg::OnBlocks},
    {CSeasonAwardsDlg::kSeason, fw::Clicked, &CSeasonAwardsDlg::OnSeason},
    {CSeasonAwardsDlg::kPlayoff, fw::Clicked, &CSeasonAwardsDlg::OnPlayoff},
    {CSeasonAwardsDlg::kAllLeagueFirst, fw::Clicked, &CSeasonAwardsDlg::OnAllLeagueFirst},
    {CSeasonAwardsDlg::kAllLeagueSecond, fw::Clicked, &CSeasonAwardsDlg::OnAllLeagueSecond},
    {CSeasonAwardsDlg::kAllLeagueThird, fw::Clicked, &CSeasonAwardsDlg::OnAllLeagueThird},
    {CSeasonAwardsDlg::kAllDefenseFirst, fw::Clicked, &CSeasonAwardsDlg::OnAllDefenseFirst},
    {CSeasonAwardsDlg::kAllDefenseSecond, fw::Clicked, &CSeasonAwardsDlg::OnAllDefenseSecond},
    {CSeasonAwardsDlg::kAllDefenseThird, fw::Clicked, &CSeasonAwardsDlg::OnAllDefenseThird},
    {CSeasonAwardsDlg::kAllRookieFirst, fw::Clicked, &CSeasonAwardsDlg::OnAllRookieFirst},
    {CSeasonAwardsDlg::kAllRookieSecond, fw::Clicked, &CSeasonAwardsDlg::OnAllRookieSecond},
    {CSeasonAwardsDlg::kAllRookieThird, fw::Clicked, &CSeasonAwardsDlg::OnAllRookieThird},
    {CSeasonAwardsDlg::kMvpList, fw::ItemDoubleClick, &CSeasonAwardsDlg::OnDblClkList},
    {CSeasonAwardsDlg::kDefensivePlayerList, fw::ItemDoubleClick, &CSeasonAwardsDlg::OnDblClkList},
    {CSeasonAwardsDlg::kRookieOfTheYearList, fw::ItemDoubleClick, &CSeasonAwardsDlg::OnDblClkList},
    {CSeasonAwardsDlg::kSixthManList, fw::ItemDoubleClick, &CSeasonAwardsDlg::OnDblClkList},
    {CSeasonAwardsDlg::kAllLeagueList, fw::ItemDoubleClick, &CSeasonAwardsDlg::OnDblClkList},
    {CSeasonAwardsDlg::kAllDefenseList, fw::ItemDoubleClick, &CSeasonAwardsDlg::OnDblClkList},
    {CSeasonAwardsDlg::kAllRookieList, fw::ItemDoubleClick, &CSeasonAwardsDlg::OnDblClkList},
    {CSeasonAwardsDlg::kStatLeadersList, fw::ItemDoubleClick, &CSeasonAwardsDlg::OnDblClkList},
};

constexpr fw::Color kSeasonAwardsListColor = fw::Rgb(253, 236, 170);
constexpr int kPlaces = CSeasonAwards::kPlaces;

// The name column's heading of each list but the leaders'.
const std::pair<int, const char*> kNameHeadings[] = {
    {CSeasonAwardsDlg::kMvpList, "most valuable player"},
    {CSeasonAwardsDlg::kDefensivePlayerList, "defensive player"},
    {CSeasonAwardsDlg::kRookieOfTheYearList, "rookie of the year"},
    {CSeasonAwardsDlg::kSixthManList, "6th man"},
    {CSeasonAwardsDlg::kAllLeagueList, "all league"},
    {CSeasonAwardsDlg::kAllDefenseList, "all defense"},
    {CSeasonAwardsDlg::kAllRookieList, "all rookie"},
};
// Four columns, to match the fourth text that RowsOf adds for the leaders alone. The other lists
// have three texts and three columns.
constexpr fw::ColumnSpec kLeaderColumns[] = {{"po", 30}, {"leader", 90}, {"team", 60}, {"avg", 60}};

}  // namespace

CSeasonAwardsDlg::CSeasonAwardsDlg() : fw::Dialog(kSeasonAwardsTemplate, kSeasonAwardsHandlers, kHelpTopic) {}

CSeasonAwardsDlg::~CSeasonAwardsDlg() = default;

// Ties the list members to their controls. Filling and setting up go through these members by way
// of ListOf, so each id here must lead to the same member there.
void CSeasonAwardsDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kMvpList, m_listMvp);
    dx.Control(kDefensivePlayerList, m_listDefensivePlayer);
    dx.Control(kRookieOfTheYearList, m_listRookieOfTheYear);
    dx.Control(kSixthManList, m_listSixthMan);
    dx.Control(kAllLeagueList, m_listAllLeague);
    dx.Control(kAllDefenseList, m_listAllDefense);
    dx.Control(kAllRookieList, m_listAllRookie);
    dx.Control(kStatLeadersList, m_listStatLeaders);
}

// An id without a case of its own gives the leaders' list, so a new list that is missing here
// would overwrite the leaders instead of failing.
CFullRowListCtrl& CSeasonAwardsDlg::ListOf(int listId)
{
    switch (listId) {
    case kMvpList: return m_listMvp;
    case kDefensivePlayerList: return m_listDefensivePlayer;
    case kRookieOfTheYearList: return m_listRookieOfTheYear;
    case kSixthManList: return m_listSixthMan;
    case kAllLeagueList: return m_listAllLeague;
    case kAllDefenseList: return m_listAllDefense;
    case kAllRookieList: return m_listAllRookie;
    default: return m_listStatLeaders;
    }
}

// Taking 1 off before dividing keeps a club's last place with its own club: with 15 places, player
// 15 gives 14 / 15 = 0, the first club, and player 16 gives 15 / 15 = 1, the second.
std::string CSeasonAwardsDlg::TeamNameOf(int player) const
{
    // Rostered players are the clubs' places 1..15 in club order; free agents have no club.
    return player >= 1 && player <= kLastRostered ? m_league.teams[(player - 1) / kRosterPlaces].teamName
                                                  : std::string();
}

// Works in two steps: the award tables and the selectors give a list of player indexes, then each
// index becomes a row of texts. It touches no control and changes nothing, so what it returns
// depends only on the tables, the league copy and the selectors.
std::vector<CSeasonAwardsDlg::CRow> CSeasonAwardsDlg::RowsOf(int listId) const
{
    std::vector<int> players;
    // Copies entries 1..5 and leaves out the unused entry 0; the end pointer, entry 6, is not
    // copied.
    auto places = [&](const int(&list)[11]) { players.assign(list + 1, list + 1 + kPlaces); };
    // A team's players by position from the top; the positions nobody filled (fewer qualified)
    // follow as empty rows, as a voting's empty places do.
    auto team = [&](const int(&table)[6][4], int number) {
        // Filled positions move up, so a row number is not a position number. If only position 1
        // holds player 12 and position 5 holds player 40, the result is 12, 40, 0, 0, 0. The
        // position shown on screen therefore comes from the player's own record, not from the row.
        for (int position = 1; position <= 5; ++position)
            if (table[position][number] != 0)
                players.push_back(table[position][number]);
        players.resize(5, 0);
    };
    // Indexed by CSeasonAwards::Statistic, which starts at 1, so slot 0 is a filler and the order
    // must follow that enum.
    const int* leaders[] = {nullptr,
                            m_awards.m_pointsLeaders,
                            m_awards.m_reboundsLeaders,
                            m_awards.m_assistsLeaders,
                            m_awards.m_stealsLeaders,
                            m_awards.m_blocksLeaders};
    // Keeps the index within 1..5, so the null slot 0 is never used: a selector of 0 would count
    // as 1 and one of 9 as 5.
    const int statistic = std::clamp(m_nStatistic, int(CSeasonAwards::kPoints), int(CSeasonAwards::kBlocks));
    switch (listId) {
    case kMvpList:
        // The playoff mode has a single row, the Finals MVP, where the season voting has five.
        // Without a Finals MVP the index is 0 and that one row is an empty place.
        if (m_nMvpMode == kPlayoffMvp)
            players.push_back(m_awards.m_finalsMvp);
        else
            places(m_awards.m_mvp);
        break;
    case kDefensivePlayerList: places(m_awards.m_defensivePlayer); break;
    case kRookieOfTheYearList: places(m_awards.m_rookieOfYear); break;
    case kSixthManList: places(m_awards.m_sixthMan); break;
    case kAllLeagueList: team(m_awards.m_allLeague, std::clamp(m_nAllLeagueTeam, 1, 3)); break;
    case kAllDefenseList: team(m_awards.m_allDefense, std::clamp(m_nAllDefenseTeam, 1, 3)); break;
    case kAllRookieList: team(m_awards.m_allRookie, std::clamp(m_nAllRookieTeam, 1, 3)); break;
    case kStatLeadersList: players.assign(leaders[statistic] + 1, leaders[statistic] + 1 + kPlaces); break;
    // An unknown id leaves the player list empty and so gives no rows.
    default: break;
    }

    std::vector<CRow> rows;
    for (int index : players) {
        CRow row;
        // A place nobody filled still has its row, with empty texts.
        row.player = index >= 0 && index < CLeagueData::kPlayers ? index : 0;
        // The index was brought into range just above, with 0 in place of anything outside the
        // array, so this read stays within bounds for an empty place too.
        const CPlayer& p = m_league.players[row.player];
        // A record without a name is treated like an unfilled place: its position, team and
        // average stay blank.
        const bool named = row.player > 0 && !p.GetName().empty();
        // The order of the texts is the order of the columns: position, name, team, and for the
        // leaders the average.
        row.texts = {named ? p.GetPosition() : "", p.GetName(), named ? TeamNameOf(row.player) : ""};
        if (listId == kStatLeadersList)
            row.texts.push_back(named ? Format("%.2f", CSeasonAwards::PerGame(p, statistic)) : "");
        rows.push_back(std::move(row));
    }
    return rows;
}

// Answers from what Fill last put on screen, not from the selectors. No selection (row -1), a row
// past the end and a list not yet filled all give -1. An empty place gives 0, so a caller has to
// rule out both before using the result as a player.
int CSeasonAwardsDlg::RowPlayer(int listId, int row) const
{
    const auto it = m_rowPlayers.find(listId);
    if (it == m_rowPlayers.end() || row < 0 || row >= int(it->second.size()))
        return -1;
    return it->second[size_t(row)];
}

// Rebuilds the list and its row memory in the same pass, so that entry r of the memory is the
// player on row r. Filling a list by any other way would break that match and open the wrong
// player on a double click.
void CSeasonAwardsDlg::Fill(int listId)
{
    CFullRowListCtrl& list = ListOf(listId);
    list.DeleteAllItems();
    // The first fill of a list creates its entry here.
    std::vector<int>& map = m_rowPlayers[listId];
    map.clear();
    const std::vector<CRow> rows = RowsOf(listId);
    for (int r = 0; r < int(rows.size()); ++r) {
        const CRow& row = rows[size_t(r)];
        // The row has to be inserted with its first text before the texts of its other columns can
        // be set.
        list.InsertItem(r, row.texts[0]);
        for (int c = 1; c < int(row.texts.size()); ++c)
            list.SetItemText(r, c, row.texts[size_t(c)]);
        map.push_back(row.player);
    }
    list.FitColumns();
}

void CSeasonAwardsDlg::SetUpLists()
{
    // Drops the players remembered from an earlier run of the dialog.
    m_rowPlayers.clear();
    // The font is a member because the lists are given its address and go on using it after this
    // method has returned.
    m_font.Create("Arial", 12, 100);
    auto setUp = [this](CFullRowListCtrl& list) {
        list.SetBkColor(kSeasonAwardsListColor);
        list.SetTextBkColor(kSeasonAwardsListColor);
        list.SetTextColor(fw::kBlack);
        list.SetExtendedStyle(fw::LVS_EX_FULLROWSELECT);
        list.SetFont(&m_font);
        // Counted from 0, columns 1 and 2 are the name and the team in both column layouts.
        list.GiveWay(1);
        list.GiveWay(2);
    };
    // The seven lists differ only in the heading of the name column, so they share one layout; the
    // leaders follow separately with their own columns.
    for (const auto& [id, heading] : kNameHeadings) {
        CFullRowListCtrl& list = ListOf(id);
        setUp(list);
        const fw::ColumnSpec columns[] = {{"po", 30}, {heading, 120}, {"team", 90}};
        list.SetColumns(columns);
    }
    setUp(m_listStatLeaders);
    m_listStatLeaders.SetColumns(kLeaderColumns);

    // Checking one button clears the rest of the id range, which works only while a set's ids are
    // consecutive, as 1730..1734 are here. The leader rule's id, 1735, lies just outside.
    CheckRadioButton(kPoints, kBlocks, kPoints);
    // Season and Playoff have ids out of order: no range to check them by.
    CheckDlgButton(kSeason, 1);
    // A range from 1293 to 1726 would also take in the Defensive Player list, 1297.
    CheckDlgButton(kPlayoff, 0);
    CheckRadioButton(kAllLeagueFirst, kAllLeagueThird, kAllLeagueFirst);
    CheckRadioButton(kAllDefenseFirst, kAllDefenseThird, kAllDefenseFirst);
    CheckRadioButton(kAllRookieFirst, kAllRookieThird, kAllRookieFirst);
    // The selectors are set back together with the buttons, so that the checked buttons and the
    // lists filled next agree.
    m_nStatistic = CSeasonAwards::kPoints;
    m_nMvpMode = kSeasonMvp;
    m_nAllLeagueTeam = m_nAllDefenseTeam = m_nAllRookieTeam = 1;
}

bool CSeasonAwardsDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    // Has to come before the fills: they need the columns, and they read the selectors that are
    // reset here.
    SetUpLists();
    FillMvpList();
    FillSixthManList();
    FillDefensivePlayerList();
    FillRookieOfTheYearList();
    FillStatLeadersList();
    FillAllLeagueList();
    FillAllDefenseList();
    FillAllRookieList();
    return true;
}

void CSeasonAwardsDlg::FillMvpList() { Fill(kMvpList); }
void CSeasonAwardsDlg::FillDefensivePlayerList() { Fill(kDefensivePlayerList); }
void CSeasonAwardsDlg::FillRookieOfTheYearList() { Fill(kRookieOfTheYearList); }
void CSeasonAwardsDlg::FillSixthManList() { Fill(kSixthManList); }
void CSeasonAwardsDlg::FillAllLeagueList() { Fill(kAllLeagueList); }
void CSeasonAwardsDlg::FillAllDefenseList() { Fill(kAllDefenseList); }
void CSeasonAwardsDlg::FillAllRookieList() { Fill(kAllRookieList); }

// The totals named are those for a full 82 games; the text says they are scaled but does not work
// out the scaled figure. After 41 team games, for example, 70 games in 82 come to 70 * 41 / 82 =
// 35.
std::string CSeasonAwardsDlg::LeaderRuleText() const
{
    // Indexed by the statistic, so slot 0 is a filler, as in RowsOf.
    static const char* const kTotals[] = {"", "points", "rebounds", "assists", "steals", "blocks"};
    const int statistic = std::clamp(m_nStatistic, int(CSeasonAwards::kPoints), int(CSeasonAwards::kBlocks));
    // The lists measure every player against the first team's games, whichever team he plays for.
    // The line names the games played, none before the first; the measure takes at least one.
    const int games = std::max(m_league.players[CSeasonAwards::kFirstTeamTotals].season.games, 0);
    // The team named is the first one, since its games are the measure. Only a count of 1 drops
    // the plural s: 0 reads "0 games" and 1 reads "1 game".
    return Format("Stat leaders qualify with %d %s or %d games in 82, scaled to the %d game%s the %s have played",
                  CSeasonAwards::LeaderPace(statistic), kTotals[statistic], CSeasonAwards::kLeaderGames, games,
                  games == 1 ? "" : "s", m_league.teams[0].teamName.c_str());
}

// The rule line names the chosen statistic, so it is renewed with the list. A plain Fill of the
// leaders would leave the line of the previous statistic standing.
void CSeasonAwardsDlg::FillStatLeadersList()
{
    Fill(kStatLeadersList);
    SetDlgItemText(kLeaderRule, LeaderRuleText());
}

// The selector comes by reference, so one method serves all five of them. It must be set before
// the fill, because RowsOf reads it there. Only the list named is refilled; the others keep their
// rows.
void CSeasonAwardsDlg::Show(int& selector, int value, int listId)
{
    selector = value;
    if (listId == kStatLeadersList)
        FillStatLeadersList();
    else
        Fill(listId);
}

// The engine's qualifier matters: inside this class a bare kPoints is the control id 1730, not the
// statistic 1. The clamp in RowsOf would turn 1730 into 5 and show the blocks leaders.
void CSeasonAwardsDlg::OnPoints() { Show(m_nStatistic, CSeasonAwards::kPoints, kStatLeadersList); }
void CSeasonAwardsDlg::OnRebounds() { Show(m_nStatistic, CSeasonAwards::kRebounds, kStatLeadersList); }
void CSeasonAwardsDlg::OnAssists() { Show(m_nStatistic, CSeasonAwards::kAssists, kStatLeadersList); }
void CSeasonAwardsDlg::OnSteals() { Show(m_nStatistic, CSeasonAwards::kSteals, kStatLeadersList); }
void CSeasonAwardsDlg::OnBlocks() { Show(m_nStatistic, CSeasonAwards::kBlocks, kStatLeadersList); }
// Here too the value is the mode, 1 or 2, and not the button's id. Any value but kPlayoffMvp shows
// the season voting.
void CSeasonAwardsDlg::OnSeason() { Show(m_nMvpMode, kSeasonMvp, kMvpList); }
void CSeasonAwardsDlg::OnPlayoff() { Show(m_nMvpMode, kPlayoffMvp, kMvpList); }
// For the team lists the value is the team number 1..3, the second subscript of the award tables.
void CSeasonAwardsDlg::OnAllLeagueFirst() { Show(m_nAllLeagueTeam, 1, kAllLeagueList); }
void CSeasonAwardsDlg::OnAllLeagueSecond() { Show(m_nAllLeagueTeam, 2, kAllLeagueList); }
void CSeasonAwardsDlg::OnAllLeagueThird() { Show(m_nAllLeagueTeam, 3, kAllLeagueList); }
void CSeasonAwardsDlg::OnAllDefenseFirst() { Show(m_nAllDefenseTeam, 1, kAllDefenseList); }
void CSeasonAwardsDlg::OnAllDefenseSecond() { Show(m_nAllDefenseTeam, 2, kAllDefenseList); }
void CSeasonAwardsDlg::OnAllDefenseThird() { Show(m_nAllDefenseTeam, 3, kAllDefenseList); }
void CSeasonAwardsDlg::OnAllRookieFirst() { Show(m_nAllRookieTeam, 1, kAllRookieList); }
void CSeasonAwardsDlg::OnAllRookieSecond() { Show(m_nAllRookieTeam, 2, kAllRookieList); }
void CSeasonAwardsDlg::OnAllRookieThird() { Show(m_nAllRookieTeam, 3, kAllRookieList); }

void CSeasonAwardsDlg::OnDblClkList(int listId)
{
    // Searches from the top for the selected row; with none selected the result is -1, which
    // RowPlayer passes on as no player.
    const int row = ListOf(listId).GetNextItem(-1, fw::LVIS_SELECTED);
    const int index = RowPlayer(listId, row);
    // Index 0 is the row of an empty place, which has no report to open.
    if (!m_pDoc || index <= 0 || index >= CLeagueData::kPlayers)
        return;
    const CPlayer& player = m_league.players[index];
    // The season's lists leave the injury alone (slot 0) and show no scout.
    OpenPlayerReport(this, *m_pDoc, player, RosterPlaceOf(index).team, 0, {CPropSheet::kRatingsPage},
                     ReportCaption(player, player.GetTeamName()));
}

// ---- Stats/Award Leaders on the main view --------------------------------------------------

void CKorView::OnAwardLeaders()
{
    // Showing the leaders from the menu passes false, so no award file is written. The document is
    // tested here because ChooseAndShowAwards uses it without a test of its own.
    if (GetDocument())
        ChooseAndShowAwards(false);
}

// Chooses the awards anew from the open league on each call; record also writes them to the award
// history and the award file. Nothing is caught here, so a CFileException from reading the finals
// or from writing leaves before the dialog is built.
void CKorView::ChooseAndShowAwards(bool record)
{
    CKorDoc* doc = GetDocument();
    // Declared outside the block so that the chosen lists outlast the engine.
    CAwardTables tables;
    {
        // The engine is large and holds a league copy, and the dialog needs one as well. The block
        // frees the engine before the dialog is built, so the two copies are not held together.
        auto awards = std::make_unique<CSeasonAwards>();
        awards->m_league = doc->m_League;
        awards->m_nSeasonYear = doc->m_nSeasonYear;
        // Must come before the selections, as the Finals MVP is chosen from the finals result, and
        // after the league has been copied in.
        awards->ReadFinalsResult(doc->m_strDataFolder, doc->GetLeagueName());
        awards->SelectAllAwards();
        if (record) {
            awards->WriteAwardHistory(doc->m_strDataFolder, doc->GetLeagueName());
            awards->WriteSeasonAwards(doc->m_strDataFolder, doc->GetLeagueName());
        }
        // Assigning the engine to its base type copies the award tables alone and leaves its
        // league behind.
        tables = *awards;
    }
    auto dlg = std::make_unique<CSeasonAwardsDlg>();
    dlg->m_awards = tables;
    dlg->m_strDataFolder = doc->m_strDataFolder;
    dlg->m_strLeagueName = doc->GetLeagueName();
    // The tables hold player indexes, so the dialog needs the same league they were chosen from;
    // another one would put other names in the rows.
    dlg->m_league = doc->m_League;
    // Borrowed, not owned. It is used only for opening player reports while the dialog runs.
    dlg->m_pDoc = doc;
    dlg->DoModal();
}

const fw::HandlerTable& CKorView::AwardLeadersHandlers()
{
    // Built on the first call and kept to the end of the program, so the returned reference stays
    // valid. Inside this function the name hides the dialog's own handler table of the same name.
    static const fw::Handlers<CKorView> kSeasonAwardsHandlers{
        {ID_STATS_AWARD_LEADERS, fw::Command, &CKorView::OnAwardLeaders},
    };
    return kSeasonAwardsHandlers;
}
