#include "offseason/SeasonAwardsDlg.h"
#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "framework/Application.h"
#include "framework/Backend.h"
#include "framework/Help.h"
#include "framework/TestDriver.h"
#include "support/LeagueFixture.h"
#include "support/TempDir.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using AwardTexts = std::vector<std::string>;

// A season as the statistics file would hold it after 82 games: each player's base line as his
// season line (field goals split into twos and threes), the starters' starts, and the playoffs
// of the first club.
void PlaySeason(CLeagueData& league)
{
    for (int i = 1; i <= CSeasonAwards::kLastCandidate; ++i) {
        CPlayer& p = league.players[i];
        if (p.GetName().empty())
            continue;
        // Players of one kind differ by up to a third in what they make of their minutes.
        const double f = 0.8 + (i * 37 % 40) / 100.0;
        auto scaled = [f](int count) { return static_cast<int>(count * f); };
        CStatLine& s = p.season;
        s.games = p.games;
        s.minutes = p.minutes;
        s.twosMade = scaled(p.fieldGoalsMade - p.threesMade);
        s.twosAttempted = p.fieldGoalsAttempted - p.threesAttempted;
        s.freeThrowsMade = scaled(p.freeThrowsMade);
        s.freeThrowsAttempted = p.freeThrowsAttempted;
        s.threesMade = scaled(p.threesMade);
        s.threesAttempted = p.threesAttempted;
        s.offensiveRebounds = scaled(p.offensiveRebounds);
        s.rebounds = scaled(p.rebounds - p.offensiveRebounds);
        s.assists = scaled(p.assists);
        s.steals = scaled(p.steals);
        s.turnovers = p.turnovers;
        s.blocks = scaled(p.blocks);
        s.fouls = p.fouls;
        const int place = (i - 1) % 15 + 1;
        p.gamesStarted = i <= 480 && place <= 5 ? s.games : 0;
        if (i <= 15) {
            p.playoff = s;
            p.playoff.games = 16;
            p.playoff.minutes = s.minutes * 16 / s.games;
            p.playoff.steals = s.steals * (place == 2 ? 2 : 1) * 16 / s.games;
        }
    }
    league.players[701].season.games = 82;
    league.ComputePositionAverages();
}

std::vector<int> AwardList(const int (&list)[11]) { return std::vector<int>(list + 1, list + 6); }

class SeasonAwardsDlgTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fw::StartToolkitForTests(); }
    void SetUp() override { fw::StartToolkitForTests(); }
    void TearDown() override { fw::SetModalScript(nullptr); }

    LeagueFixture fixture{8};

    std::unique_ptr<CSeasonAwardsDlg> Dialog()
    {
        auto dlg = std::make_unique<CSeasonAwardsDlg>();
        dlg->m_league = fixture.League();
        dlg->m_strDataFolder = fixture.Folder();
        dlg->m_strLeagueName = fixture.league;
        return dlg;
    }
    static AwardTexts Row(const CSeasonAwardsDlg& dlg, int listId, int row)
    {
        const fw::ListCtrl& list = dlg.Item<fw::ListCtrl>(listId);
        AwardTexts texts;
        for (int c = 0; c < list.GetColumnCount(); ++c)
            texts.push_back(list.GetItemText(row, c));
        return texts;
    }
    // The headings; the columns take the width of what they hold.
    static AwardTexts Headings(const CSeasonAwardsDlg& dlg, int listId)
    {
        const fw::ListCtrl& list = dlg.Item<fw::ListCtrl>(listId);
        AwardTexts texts;
        for (int c = 0; c < list.GetColumnCount(); ++c)
            texts.push_back(list.GetColumn(c).text);
        return texts;
    }
    AwardTexts Player(int index, const char* average = nullptr)
    {
        const CPlayer& p = fixture.League().players[index];
        AwardTexts texts{p.GetPosition(), p.GetName(), fixture.League().teams[(index - 1) / 15].teamName};
        if (average)
            texts.push_back(average);
        return texts;
    }
};

}  // namespace

TEST_F(SeasonAwardsDlgTest, OpensOnTheSeasonVotingPointsAndTheFirstTeams)
{
    auto dlg = Dialog();
    CAwardTables& a = dlg->m_awards;
    a.m_mvp[1] = 3;
    a.m_mvp[2] = 17;
    a.m_mvp[4] = 481;  // a free agent: no club
    a.m_mvp[5] = 33;
    a.m_finalsMvp = 2;
    a.m_sixthMan[1] = 7;
    a.m_defensivePlayer[1] = 4;
    a.m_rookieOfYear[1] = 20;
    for (int position = 1; position <= 5; ++position)
        for (int team = 1; team <= 3; ++team) {
            a.m_allLeague[position][team] = 15 * (team - 1) + position;
            a.m_allDefense[position][team] = 15 * (team + 2) + position;
            a.m_allRookie[position][team] = 15 * (team + 4) + position;
        }
    a.m_pointsLeaders[1] = 3;
    a.m_pointsLeaders[2] = 5;
    a.m_reboundsLeaders[1] = 5;
    CLeagueData& league = dlg->m_league;
    league.players[3].season.games = 80;
    league.players[3].season.twosMade = 800;
    league.players[3].season.freeThrowsMade = 203;  // 1,803 points: 22.54 a game
    league.players[5].season.games = 0;             // no games: totals over 1
    league.players[5].season.twosMade = 3;
    league.players[5].season.offensiveRebounds = 4;
    league.players[5].season.rebounds = 5;
    ASSERT_TRUE(dlg->Create());

    EXPECT_EQ(dlg->GetWindowText(), "Season Awards");
    EXPECT_EQ(dlg->GetDlgItemText(fw::IDOK), "Exit");
    EXPECT_FALSE(dlg->GetDlgItem(fw::IDCANCEL)->IsWindowVisible());
    for (int id : {CSeasonAwardsDlg::kPoints, CSeasonAwardsDlg::kSeason, CSeasonAwardsDlg::kAllLeagueFirst,
                   CSeasonAwardsDlg::kAllDefenseFirst, CSeasonAwardsDlg::kAllRookieFirst})
        EXPECT_EQ(dlg->IsDlgButtonChecked(id), 1) << id;
    for (int id : {CSeasonAwardsDlg::kRebounds, CSeasonAwardsDlg::kPlayoff, CSeasonAwardsDlg::kAllLeagueSecond,
                   CSeasonAwardsDlg::kAllDefenseThird, CSeasonAwardsDlg::kAllRookieSecond})
        EXPECT_EQ(dlg->IsDlgButtonChecked(id), 0) << id;

    const std::pair<int, const char*> names[] = {{CSeasonAwardsDlg::kMvpList, "most valuable player"},
                                                 {CSeasonAwardsDlg::kDefensivePlayerList, "defensive player"},
                                                 {CSeasonAwardsDlg::kRookieOfTheYearList, "rookie of the year"},
                                                 {CSeasonAwardsDlg::kSixthManList, "6th man"},
                                                 {CSeasonAwardsDlg::kAllLeagueList, "all league"},
                                                 {CSeasonAwardsDlg::kAllDefenseList, "all defense"},
                                                 {CSeasonAwardsDlg::kAllRookieList, "all rookie"}};
    for (const auto& [id, name] : names) {
        EXPECT_EQ(Headings(*dlg, id), (AwardTexts{"po", name, "team"})) << id;
        EXPECT_EQ(dlg->Item<fw::ListCtrl>(id).GetItemCount(), 5) << id;
    }
    EXPECT_EQ(Headings(*dlg, CSeasonAwardsDlg::kStatLeadersList), (AwardTexts{"po", "leader", "team", "avg"}));

    // The voting by place; an empty place keeps its row with empty texts.
    EXPECT_EQ(Row(*dlg, CSeasonAwardsDlg::kMvpList, 0), Player(3));
    EXPECT_EQ(Row(*dlg, CSeasonAwardsDlg::kMvpList, 1), Player(17));
    EXPECT_EQ(Row(*dlg, CSeasonAwardsDlg::kMvpList, 2), (AwardTexts{"", "", ""}));
    const CPlayer& freeAgent = league.players[481];
    EXPECT_EQ(Row(*dlg, CSeasonAwardsDlg::kMvpList, 3), (AwardTexts{freeAgent.GetPosition(), freeAgent.GetName(), ""}));
    EXPECT_EQ(dlg->RowPlayer(CSeasonAwardsDlg::kMvpList, 1), 17);
    EXPECT_EQ(dlg->RowPlayer(CSeasonAwardsDlg::kMvpList, 2), 0);
    EXPECT_EQ(Row(*dlg, CSeasonAwardsDlg::kSixthManList, 0), Player(7));
    EXPECT_EQ(Row(*dlg, CSeasonAwardsDlg::kDefensivePlayerList, 0), Player(4));
    EXPECT_EQ(Row(*dlg, CSeasonAwardsDlg::kRookieOfTheYearList, 0), Player(20));
    // Teams by position, the first team first.
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(Row(*dlg, CSeasonAwardsDlg::kAllLeagueList, row), Player(row + 1));
        EXPECT_EQ(Row(*dlg, CSeasonAwardsDlg::kAllDefenseList, row), Player(46 + row));
        EXPECT_EQ(Row(*dlg, CSeasonAwardsDlg::kAllRookieList, row), Player(76 + row));
    }
    // Leaders with two decimals.
    EXPECT_EQ(Row(*dlg, CSeasonAwardsDlg::kStatLeadersList, 0), Player(3, "22.54"));
    EXPECT_EQ(Row(*dlg, CSeasonAwardsDlg::kStatLeadersList, 1), Player(5, "6.00"));
    EXPECT_EQ(Row(*dlg, CSeasonAwardsDlg::kStatLeadersList, 2), (AwardTexts{"", "", "", ""}));
    dlg->DestroyWindow();
}

// A team of fewer players than positions (one rookie qualified, a center) shows them from the
// top, the empty rows after them.
TEST_F(SeasonAwardsDlgTest, ATeamOfFewPlayersShowsThemFromTheTop)
{
    auto dlg = Dialog();
    CAwardTables& a = dlg->m_awards;
    a.m_allRookie[5][1] = 20;
    a.m_allRookie[2][2] = 32;
    a.m_allRookie[4][2] = 34;
    ASSERT_TRUE(dlg->Create());
    const AwardTexts empty{"", "", ""};
    const struct {
        int button;
        std::vector<int> players;
    } teams[] = {{CSeasonAwardsDlg::kAllRookieFirst, {20}}, {CSeasonAwardsDlg::kAllRookieSecond, {32, 34}}};
    for (const auto& t : teams) {
        dlg->PressButton(t.button);
        ASSERT_EQ(dlg->Item<fw::ListCtrl>(CSeasonAwardsDlg::kAllRookieList).GetItemCount(), 5);
        for (int row = 0; row < 5; ++row) {
            const bool filled = row < int(t.players.size());
            EXPECT_EQ(Row(*dlg, CSeasonAwardsDlg::kAllRookieList, row), filled ? Player(t.players[row]) : empty) << row;
            EXPECT_EQ(dlg->RowPlayer(CSeasonAwardsDlg::kAllRookieList, row), filled ? t.players[row] : 0) << row;
        }
    }
    dlg->DestroyWindow();
}

TEST_F(SeasonAwardsDlgTest, RadioButtonsSwitchWhatTheListsShow)
{
    auto dlg = Dialog();
    CAwardTables& a = dlg->m_awards;
    for (int place = 1; place <= 5; ++place) {
        a.m_mvp[place] = place;
        a.m_pointsLeaders[place] = 10 + place;
        a.m_reboundsLeaders[place] = 20 + place;
        a.m_assistsLeaders[place] = 30 + place;
        a.m_stealsLeaders[place] = 40 + place;
        a.m_blocksLeaders[place] = 50 + place;
    }
    for (int position = 1; position <= 5; ++position)
        for (int team = 1; team <= 3; ++team) {
            a.m_allLeague[position][team] = 15 * team + position;
            a.m_allDefense[position][team] = 15 * team + 5 + position;
            a.m_allRookie[position][team] = 15 * team + 10 + position;
        }
    ASSERT_TRUE(dlg->Create());
    const fw::ListCtrl& mvp = dlg->Item<fw::ListCtrl>(CSeasonAwardsDlg::kMvpList);

    // Playoff: the Finals MVP alone under the same heading; none decided shows one empty row.
    dlg->PressButton(CSeasonAwardsDlg::kPlayoff);
    ASSERT_EQ(mvp.GetItemCount(), 1);
    EXPECT_EQ(Row(*dlg, CSeasonAwardsDlg::kMvpList, 0), (AwardTexts{"", "", ""}));
    EXPECT_EQ(mvp.GetColumn(1).text, "most valuable player");
    dlg->m_awards.m_finalsMvp = 9;
    dlg->PressButton(CSeasonAwardsDlg::kPlayoff);
    EXPECT_EQ(Row(*dlg, CSeasonAwardsDlg::kMvpList, 0), Player(9));
    dlg->PressButton(CSeasonAwardsDlg::kSeason);
    ASSERT_EQ(mvp.GetItemCount(), 5);
    EXPECT_EQ(Row(*dlg, CSeasonAwardsDlg::kMvpList, 4), Player(5));

    const struct {
        int button, list, first;
    } switches[] = {
        {CSeasonAwardsDlg::kRebounds, CSeasonAwardsDlg::kStatLeadersList, 21},
        {CSeasonAwardsDlg::kAssists, CSeasonAwardsDlg::kStatLeadersList, 31},
        {CSeasonAwardsDlg::kSteals, CSeasonAwardsDlg::kStatLeadersList, 41},
        {CSeasonAwardsDlg::kBlocks, CSeasonAwardsDlg::kStatLeadersList, 51},
        {CSeasonAwardsDlg::kPoints, CSeasonAwardsDlg::kStatLeadersList, 11},
        {CSeasonAwardsDlg::kAllLeagueThird, CSeasonAwardsDlg::kAllLeagueList, 46},
        {CSeasonAwardsDlg::kAllLeagueSecond, CSeasonAwardsDlg::kAllLeagueList, 31},
        {CSeasonAwardsDlg::kAllDefenseSecond, CSeasonAwardsDlg::kAllDefenseList, 36},
        {CSeasonAwardsDlg::kAllDefenseThird, CSeasonAwardsDlg::kAllDefenseList, 51},
        {CSeasonAwardsDlg::kAllRookieThird, CSeasonAwardsDlg::kAllRookieList, 56},
        {CSeasonAwardsDlg::kAllRookieFirst, CSeasonAwardsDlg::kAllRookieList, 26},
    };
    for (const auto& s : switches) {
        dlg->PressButton(s.button);
        EXPECT_EQ(dlg->IsDlgButtonChecked(s.button), 1) << s.button;
        EXPECT_EQ(dlg->RowPlayer(s.list, 0), s.first) << s.button;
        EXPECT_EQ(Row(*dlg, s.list, 0)[1], fixture.League().players[s.first].GetName()) << s.button;
        EXPECT_EQ(dlg->Item<fw::ListCtrl>(s.list).GetItemCount(), 5) << s.button;
    }
    dlg->DestroyWindow();
}

// The leaders are measured against the first team's games, whoever they play for, and League
// Leaders measures against each player's own team: the line under the leaders says which.
TEST_F(SeasonAwardsDlgTest, TheLeadersLineSaysWhoQualifies)
{
    auto dlg = Dialog();
    dlg->m_league.players[CSeasonAwards::kFirstTeamTotals].season.games = 3;
    const std::string first = dlg->m_league.teams[0].teamName;
    ASSERT_TRUE(dlg->Create());
    EXPECT_EQ(dlg->GetDlgItemText(CSeasonAwardsDlg::kLeaderRule),
              "Stat leaders qualify with 1400 points or 70 games in 82, scaled to the 3 games the " + first +
                  " have played");
    dlg->PressButton(CSeasonAwardsDlg::kSteals);
    EXPECT_EQ(dlg->GetDlgItemText(CSeasonAwardsDlg::kLeaderRule),
              "Stat leaders qualify with 125 steals or 70 games in 82, scaled to the 3 games the " + first +
                  " have played");
    dlg->DestroyWindow();
}

// Before the first team's first game the line says none are played, and after one, one game.
TEST_F(SeasonAwardsDlgTest, TheLeadersLineCountsTheGamesPlayed)
{
    const std::pair<int, const char*> cases[] = {{0, "0 games"}, {1, "1 game"}};
    for (const auto& [games, said] : cases) {
        auto dlg = Dialog();
        dlg->m_league.players[CSeasonAwards::kFirstTeamTotals].season.games = games;
        ASSERT_TRUE(dlg->Create());
        EXPECT_EQ(dlg->GetDlgItemText(CSeasonAwardsDlg::kLeaderRule),
                  std::string("Stat leaders qualify with 1400 points or 70 games in 82, scaled to the ") + said +
                      " the " + dlg->m_league.teams[0].teamName + " have played");
        dlg->DestroyWindow();
    }
}

TEST_F(SeasonAwardsDlgTest, ExitEndsItF1OpensTheContentsAndNoLeagueNoReport)
{
    auto dlg = Dialog();
    dlg->m_awards.m_mvp[1] = 3;
    ASSERT_TRUE(dlg->Create());
    int modalRuns = 0;
    fw::SetModalScript([&modalRuns](fw::Dialog&) {
        ++modalRuns;
        return fw::IDOK;
    });
    dlg->Item<fw::ListCtrl>(CSeasonAwardsDlg::kMvpList).UserDoubleClickItem(0);  // no open league to report from
    EXPECT_EQ(modalRuns, 0);

    fw::ResetLastHelpRequest();
    dlg->PressHelpKey();
    EXPECT_EQ(fw::LastHelpRequest(), 0);

    dlg->PressButton(fw::IDCANCEL);  // hidden: nothing happens
    EXPECT_EQ(dlg->GetResult(), 0);
    dlg->PressButton(fw::IDOK);
    EXPECT_EQ(dlg->GetResult(), fw::IDOK);
    dlg->DestroyWindow();
}

TEST_F(SeasonAwardsDlgTest, PictureOfAPlayedSeason)
{
    struct TestApp : fw::Application {
    } app;
    app.SetDialogBkColor(fw::Rgb(238, 200, 142));
    PlaySeason(fixture.League());
    auto awards = std::make_unique<CSeasonAwards>();
    awards->m_league = fixture.League();
    awards->m_championRoster[1] = 1;
    awards->m_championRoster[15] = 15;
    awards->SelectAllAwards();
    auto dlg = Dialog();
    dlg->m_awards = *awards;
    ASSERT_TRUE(dlg->Create());
    EXPECT_NE(dlg->RowPlayer(CSeasonAwardsDlg::kMvpList, 0), 0);
    EXPECT_NE(dlg->RowPlayer(CSeasonAwardsDlg::kAllRookieList, 0), 0);
    const char* shots = std::getenv("KOR_SCREENSHOT_DIR");
    TempDir dir;
    const std::string path = (shots ? std::string(shots) + "/" : dir.Path()) + "season_awards.png";
    ASSERT_TRUE(fw::GrabToPng(*dlg, path));
    EXPECT_GT(ReadWholeFile(path).size(), 1000u);
    dlg->DestroyWindow();
}

// Stats/Award Leaders on the main view.
TEST(AwardLeadersCommand, ShowsTheCandidatesAsTheSeasonStandsAndWritesNothing)
{
    LeagueFixture fixture(8);
    fixture.RoundRobin(1, 3);
    fixture.WriteAll();
    auto doc = std::make_unique<CKorDoc>();
    ASSERT_TRUE(fixture.LoadInto(*doc));
    auto view = std::make_unique<CKorView>();
    view->SetDocument(doc.get());
    PlaySeason(doc->m_League);

    auto expected = std::make_unique<CSeasonAwards>();
    expected->m_league = doc->m_League;
    expected->SelectAllAwards();

    const std::string files[] = {doc->LeaguePath(".sal"), doc->LeaguePath(".awa"), doc->LeaguePath(".sch")};
    std::vector<std::string> before;
    for (const std::string& f : files)
        before.push_back(ReadWholeFile(f));

    bool shown = false;
    fw::SetModalScript([&](fw::Dialog& d) {
        auto& dlg = dynamic_cast<CSeasonAwardsDlg&>(d);
        shown = true;
        EXPECT_EQ(dlg.m_strDataFolder, doc->m_strDataFolder);
        EXPECT_EQ(dlg.m_strLeagueName, doc->GetLeagueName());
        EXPECT_EQ(dlg.m_league.players[3].GetName(), doc->m_League.players[3].GetName());
        EXPECT_EQ(dlg.m_league.players[3].season.steals, doc->m_League.players[3].season.steals);
        EXPECT_NE(dlg.m_awards.m_mvp[1], 0);
        EXPECT_EQ(AwardList(dlg.m_awards.m_mvp), AwardList(expected->m_mvp));
        EXPECT_EQ(AwardList(dlg.m_awards.m_blocksLeaders), AwardList(expected->m_blocksLeaders));
        EXPECT_EQ(dlg.m_awards.m_allRookie[2][1], expected->m_allRookie[2][1]);
        EXPECT_EQ(dlg.m_awards.m_finalsMvp, 0);  // no finals yet
        return fw::IDOK;
    });
    fw::Notify command;
    command.id = ID_STATS_AWARD_LEADERS;
    EXPECT_TRUE(view->HasHandler(ID_STATS_AWARD_LEADERS, fw::Command));
    EXPECT_TRUE(view->OnCmdMsg(command));
    fw::SetModalScript(nullptr);
    EXPECT_TRUE(shown);
    for (size_t i = 0; i < std::size(files); ++i)
        EXPECT_EQ(ReadWholeFile(files[i]), before[i]) << files[i];
}
