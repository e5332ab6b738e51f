// Every list of players opens the player report through the one opener.
#include "doc/KorDoc.h"
#include "draft/LeagueDraftDlg.h"
#include "draft/RookieDraftDlg.h"
#include "framework/PropertySheet.h"
#include "game/Announcer.h"
#include "game/GameEngine.h"
#include "game/GameStatsDlg.h"
#include "offseason/SeasonAwardsDlg.h"
#include "platform/LeaguePath.h"
#include "reports/PlayerReport.h"
#include "reports/PropSheet.h"
#include "reports/ScoutReading.h"
#include "support/GameScreenFixture.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "transactions/TradeProposalDlg.h"
#include "transactions/TransactionLog.h"
#include "transactions/TransactionLogDlg.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// What a report showed when it opened.
struct Opened {
    std::string caption;
    // In the order the sheet holds them, so comparing with a list also checks the order of the
    // pages.
    std::vector<std::string> tabs;
    std::string player;
    std::string scoutButton;  // empty when hidden or the page was removed
    // Empty when the caller passed no statistics file to the sheet.
    std::string statsFile;
    int statsLine = 0;
};

// Records every report opened in its scope.
struct Reports {
    std::vector<Opened> opened;
    // The script holds this object's address, so it must stay where it was built and not be copied
    // or moved while reports can open. Create it before the first click whose report is to be
    // recorded.
    Reports()
    {
        fw::SetSheetScript([this](fw::PropertySheet& s) {
            // A cast to a reference throws if some other kind of sheet opens, so a wrong sheet
            // cannot be recorded as a report.
            auto& sheet = dynamic_cast<CPropSheet&>(s);
            Opened o;
            o.caption = sheet.GetWindowText();
            for (int i = 0; i < sheet.GetPageCount(); ++i)
                o.tabs.push_back(sheet.GetPage(i)->Caption());
            // The player as the first page kept has him.
            const fw::PropertyPage* first = sheet.GetPage(0);
            // Callers remove different pages, so the first remaining one is found by comparing
            // addresses. Reading the player from a page that was kept shows what the user would
            // see; the contract page is what is left when the other three do not match.
            o.player = first == &sheet.m_pageRatings ? sheet.m_pageRatings.m_player.GetName()
                       : first == &sheet.m_pageStats ? sheet.m_pageStats.m_player.GetName()
                       : first == &sheet.m_pageYears ? sheet.m_pageYears.m_player.GetName()
                                                     : sheet.m_pageContract.m_player.GetName();
            // Ratings comes first in the page lists expected below that contain it, so index 0
            // brings it to the front before its button is asked whether it is visible.
            if (sheet.HasPage(sheet.m_pageRatings)) {
                sheet.SetActivePage(0);
                if (sheet.m_pageRatings.m_btnScout.IsWindowVisible())
                    o.scoutButton = sheet.m_pageRatings.m_btnScout.GetWindowText();
            }
            // Read from the page object even when the page was removed from the sheet; the value
            // is then simply what that object holds.
            o.statsFile = sheet.m_pageStats.m_strStatsFile;
            o.statsLine = sheet.m_pageStats.m_nStatsLine;
            opened.push_back(o);
            return fw::IDOK;
        });
    }
    // Clears the modal script too, although the constructor does not set one: the tests install
    // theirs with references to locals, which must not be called after the test ends.
    ~Reports()
    {
        fw::SetSheetScript(nullptr);
        fw::SetModalScript(nullptr);
    }
};

const std::vector<std::string> kAllPages{"Player Ratings", "Season Stats", "Year by Year Stats",
                                         "Contract Information"};

std::string ScoutButton(const CKorDoc& doc, int team)
{
    // The expected label is built from the scout stored in the league's .fro file, at 100 plus the
    // team index, so team 2 uses entry 102. It does not depend on what the dialogs have loaded.
    return "Scouting Report by " + scout_reading::LoadScout(doc.LeaguePath(".fro"), 100 + team).staff.name;
}

// The game screen with a fixture league, as the program shows it.
class PlayerReportCallersTest : public GameScreenFixture {
protected:
    // Slots count from 1 within a block of 15, so team 2's slot 4 is entry 34.
    CPlayer& LeaguePlayer(int team, int slot) { return m_doc->m_League.players[team * 15 + slot]; }
    ScriptedPrompt m_prompt;
};

}  // namespace

TEST_F(PlayerReportCallersTest, BoxListsOfAPlayedGame)
{
    m_view->OnPlay();  // set-up
    // The limit turns a game that never ends into a failed assertion below instead of a test that
    // hangs.
    for (int clicks = 0; !m_view->m_bGameOver && clicks < 2000; ++clicks)
        m_view->OnPlay();
    ASSERT_TRUE(m_view->m_bGameOver);
    const CGameEngine& game = *m_doc->m_pGameEngine;
    const int visitor = game.m_nVisitorTeam, home = game.m_nHomeTeam;
    CFullRowListCtrl& visitorBox = List(CKorView::kVisitorBox);
    CFullRowListCtrl& homeBox = List(CKorView::kHomeBox);

    Reports reports;
    // Without a selected row nothing opens.
    visitorBox.SetItemState(-1, 0, fw::LVIS_SELECTED);
    // The call before this one cleared the selection, with -1 standing for all rows. The handler
    // is called directly because a simulated click would select a row first.
    m_view->OnVisitorPlayerClick();
    EXPECT_TRUE(reports.opened.empty());

    homeBox.UserDoubleClickItem(2);
    ASSERT_EQ(reports.opened.size(), 1u);
    // List rows count from 0 and roster slots from 1, so row 2 is slot 3.
    const CPlayer& third = LeaguePlayer(home, 3);
    // This refers into the vector, and the next recorded report may move its elements. Use it only
    // before another report opens.
    const Opened& o = reports.opened[0];
    EXPECT_EQ(o.caption, third.GetPosition() + " " + third.GetName() + " - " + m_doc->m_strTeamNames[home]);
    EXPECT_EQ(o.tabs, kAllPages);
    EXPECT_EQ(o.player, third.GetName());
    EXPECT_EQ(o.scoutButton, ScoutButton(*m_doc, home));
    EXPECT_EQ(o.statsFile, m_doc->LeaguePath(".sta"));
    EXPECT_EQ(o.statsLine, SeasonStatsLine(home, 3));

    // Two players of the same last name: the later slot is taken.
    CPlayer& fifth = LeaguePlayer(visitor, 5);
    fifth.SetName("Bo " + CAnnouncer::LastName(LeaguePlayer(visitor, 2).GetName()));
    // Row 1 belongs to slot 2, but slot 5 now has the same last name and is the one expected to
    // open.
    visitorBox.UserDoubleClickItem(1);
    ASSERT_EQ(reports.opened.size(), 2u);
    EXPECT_EQ(reports.opened[1].player, fifth.GetName());
    EXPECT_EQ(reports.opened[1].statsLine, SeasonStatsLine(visitor, 5));

    // The Game Statistics of the game: the same report, without the injury.
    fw::SetModalScript([&](fw::Dialog& d) {
        auto& stats = dynamic_cast<CGameStatsDlg&>(d);
        // The script runs in place of the modal loop, so it has to create and destroy the window
        // itself. It uses EXPECT_ because ASSERT_ cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(stats.Create());
        stats.m_listBox.UserDoubleClickItem(0);
        const int totalsRow = stats.m_listBox.GetItemCount() - 1;
        stats.m_listBox.UserDoubleClickItem(totalsRow);  // the team's line opens nothing
        stats.DestroyWindow();
        return fw::IDOK;
    });
    m_view->ShowGameStats();
    // Two reports came from the boxes and one from row 0 here; a fourth would mean that the totals
    // row had opened something.
    ASSERT_EQ(reports.opened.size(), 3u);
    const Opened& g = reports.opened[2];
    EXPECT_EQ(g.tabs, kAllPages);
    EXPECT_EQ(g.scoutButton, ScoutButton(*m_doc, home));  // the home box shows first
    EXPECT_EQ(g.statsFile, "");
    // This caption is position and name without the team part seen in the box lists. Row 0 of the
    // home box corresponds to index 16 in the engine's player table.
    EXPECT_EQ(g.caption, game.m_pPlayers[16].GetPosition() + " " + g.player);
}

TEST_F(PlayerReportCallersTest, AwardListsAndTheTransactionLog)
{
    // A season's figures for everyone, so that the votes have candidates.
    for (int i = 1; i <= 60; ++i) {
        CPlayer& p = m_doc->m_League.players[i];
        // Two of the figures rise with i, from 101 to 160 and from 121 to 180, so the candidates
        // do not all have the same record.
        p.season = {40, 1200, 100 + i, 220, 50, 60, 10, 30, 40, 120 + i, 80, 30, 40, 10, 90};
    }
    Reports reports;
    fw::SetModalScript([&](fw::Dialog& d) {
        auto& awards = dynamic_cast<CSeasonAwardsDlg&>(d);
        EXPECT_TRUE(awards.Create());
        awards.m_listMvp.UserDoubleClickItem(0);
        awards.DestroyWindow();
        return fw::IDOK;
    });
    m_view->OnAwardLeaders();
    ASSERT_EQ(reports.opened.size(), 1u);
    // The ratings page is missing from this list, and with it the scout button.
    EXPECT_EQ(reports.opened[0].tabs,
              (std::vector<std::string>{"Season Stats", "Year by Year Stats", "Contract Information"}));
    EXPECT_FALSE(reports.opened[0].player.empty());
    EXPECT_EQ(reports.opened[0].statsFile, "");

    // An injury in the log: seen through the scout of the first team the user runs.
    const CPlayer& injured = LeaguePlayer(2, 4);
    ASSERT_TRUE(LogInjury(m_doc->LeaguePath(".tra"), LogDate{}, 3, injured.id, 6));
    // The scout expected below is team 2's, so this has to be the first team under user control.
    m_doc->m_offCourtController[2] = TeamController::User;
    fw::SetModalScript([&](fw::Dialog& d) {
        auto& log = dynamic_cast<CTransactionLogDlg&>(d);
        EXPECT_TRUE(log.Create());
        log.m_list.UserDoubleClickItem(0);
        log.DestroyWindow();
        return fw::IDOK;
    });
    m_doc->OnTransactions();
    ASSERT_EQ(reports.opened.size(), 2u);
    EXPECT_EQ(reports.opened[1].player, injured.GetName());
    EXPECT_EQ(reports.opened[1].tabs, kAllPages);
    EXPECT_EQ(reports.opened[1].scoutButton, ScoutButton(*m_doc, 2));
    EXPECT_EQ(reports.opened[1].statsFile, "");
}

TEST_F(PlayerReportCallersTest, TradeProposalRosters)
{
    auto dlg = std::make_unique<CTradeProposalDlg>();
    *dlg->m_pLeague = m_doc->m_League;
    // The dialog keeps both rosters in one array: side one at 1 to 14 and side two at 21 to 34.
    for (int k = 1; k <= 14; ++k) {
        dlg->m_players[size_t(k)] = LeaguePlayer(0, k);
        dlg->m_players[size_t(20 + k)] = LeaguePlayer(3, k);
    }
    for (int t = 0; t < kMaxTeams; ++t) {
        dlg->m_strTeamNames[t] = m_doc->m_strTeamNames[t];
        // Team 3 is the only one run by the user, so its scout is expected for both sides, even
        // for the computer team's players.
        dlg->m_controllers[t] = t == 3 ? TeamController::User : TeamController::Computer;
    }
    dlg->m_nSide1Team = 0;
    dlg->m_nSide2Team = 3;
    dlg->m_strSide1Name = m_doc->m_strTeamNames[0];
    dlg->m_strSide2Name = m_doc->m_strTeamNames[3];
    // Folder and league name point the dialog at the same league files from which ScoutButton
    // reads the expected name.
    dlg->m_strDataFolder = m_doc->m_strDataFolder;
    dlg->m_strLeagueName = m_doc->GetLeagueName();
    ASSERT_TRUE(dlg->Create());

    // Both sides are seen by the scout of the user's team.
    Reports reports;
    dlg->m_listSide1Roster.UserDoubleClickItem(1);
    // The second side goes the other way to a report: a single click selects row 3, which is slot
    // 4, and the button's handler then opens it.
    dlg->m_listSide2Roster.UserClickItem(3);
    dlg->OnRightPlayerReport();
    ASSERT_EQ(reports.opened.size(), 2u);
    EXPECT_EQ(reports.opened[0].player, LeaguePlayer(0, 2).GetName());
    EXPECT_EQ(reports.opened[0].caption, ReportCaption(LeaguePlayer(0, 2), m_doc->m_strTeamNames[0]));
    EXPECT_EQ(reports.opened[1].player, LeaguePlayer(3, 4).GetName());
    for (const Opened& o : reports.opened) {
        EXPECT_EQ(o.tabs, kAllPages);
        EXPECT_EQ(o.scoutButton, ScoutButton(*m_doc, 3));
        EXPECT_EQ(o.statsFile, "");
    }
    dlg->DestroyWindow();
}

TEST_F(PlayerReportCallersTest, RookieDraftProspectsAndCampRoster)
{
    for (int k = 1; k <= 96; ++k) {
        CPlayer& p = m_league.File().m_pProspects[k];
        // Cycles through team 0's slots 1 to 14: k = 14 gives slot 14 and k = 15 starts again at
        // 1, so the block's entry 0 is never used. Name and age are then replaced.
        p = m_league.League().players[(k - 1) % 14 + 1];
        p.fullName = "Rook " + std::to_string(k);
        p.age = 21;
    }
    m_league.File().WriteProspectPool(m_league.Path(".kie"), false);
    // The .roo file gets the same bytes as the .kie file, so both hold these prospects when the
    // draft opens.
    WriteWholeFile(m_league.Path(".roo"), ReadWholeFile(m_league.Path(".kie")));
    Reports reports;
    std::string rosterLine;
    fw::SetModalScript([&](fw::Dialog& d) {
        auto& draft = dynamic_cast<CRookieDraftDlg&>(d);
        EXPECT_TRUE(draft.Create());
        draft.m_listProspects.UserDoubleClickItem(0);
        // Read before the double click, since the caption of the roster report has to match this
        // line exactly.
        rosterLine = draft.m_listRoster.GetText(1);
        draft.m_listRoster.UserDoubleClick(1);
        draft.DestroyWindow();
        return fw::IDCANCEL;
    });
    m_view->OnRookieDraft();
    ASSERT_EQ(reports.opened.size(), 2u);
    EXPECT_EQ(reports.opened[0].tabs, (std::vector<std::string>{"Player Ratings"}));
    // Only the prefix is checked, so the test does not depend on which prospect the list sorts to
    // the top.
    EXPECT_EQ(reports.opened[0].player.substr(0, 5), "Rook ");
    // The caption starts with a two-character position and a space: "PG Rook 7" without its first
    // 3 characters is "Rook 7".
    EXPECT_EQ(reports.opened[0].caption.substr(3), reports.opened[0].player);
    EXPECT_EQ(reports.opened[1].tabs,
              (std::vector<std::string>{"Player Ratings", "Year by Year Stats", "Contract Information"}));
    EXPECT_EQ(reports.opened[1].caption, rosterLine);
    EXPECT_EQ(reports.opened[1].scoutButton, reports.opened[0].scoutButton);
}

TEST(LeagueDraftReports, PlayerListsAndRosterThroughTheSelectedTeamsScout)
{
    // A plain TEST has no fixture to start the toolkit, so it is done here before the dialog is
    // built. The folder is declared before the dialog and therefore outlives it.
    fw::StartToolkitForTests();
    TempDir dir;
    auto dlg = std::make_unique<CLeagueDraftDlg>();
    for (int t = 0; t < 2; ++t) {
        dlg->m_strTeamNames[t] = t == 0 ? "Ashford Gales" : "Bramley Lanterns";
        dlg->m_controllers[t] = TeamController::Computer;
    }
    // Entries 0 and 1 are the scouts of the two teams. Entry 0 keeps its empty name, which the
    // last check relies on.
    dlg->m_staff.resize(100);
    dlg->m_staff[1].name = "Ida Scout";
    dlg->m_strDataFolder = dir.Path();
    dlg->m_strLeagueName = "draft";
    dlg->m_nSortMode = 1;
    // Candidates take entries 1 to 40, hence 41 elements; entry 0 is not filled.
    dlg->m_pool.resize(41);
    const char* positions[5] = {"PG", "SG", "SF", "PF", " C"};
    for (int i = 1; i <= 40; ++i) {
        CPlayer& p = dlg->m_pool[size_t(i)];
        p.fullName = "Cand " + std::to_string(i);
        p.position = positions[(i - 1) % 5];
        // Values fall from 999 to 960, so a lower number is a better player. Centers are every
        // fifth one, which makes "Cand 5", with 995, the best of them and the first in the centers
        // list.
        p.ageAdjustedValue = 1000 - i;
    }
    ASSERT_TRUE(dlg->Create());
    Reports reports;
    // Selecting row 1 makes team 1 the one whose scout is used, so the report must name Ida Scout.
    dlg->m_listOrder.UserSelect(1);
    dlg->m_listPlayers[CLeagueDraft::kCenters].UserDoubleClick(0);
    ASSERT_EQ(reports.opened.size(), 1u);
    EXPECT_EQ(reports.opened[0].tabs, (std::vector<std::string>{"Player Ratings", "Contract Information"}));
    EXPECT_EQ(reports.opened[0].player, "Cand 5");
    // The center's position is " C" with its leading space, and the caption keeps that space.
    EXPECT_EQ(reports.opened[0].caption, " C Cand 5");
    EXPECT_EQ(reports.opened[0].scoutButton, "Scouting Report by Ida Scout");

    ScriptedPrompt prompt;
    dlg->PressButton(CLeagueDraftDlg::kDraft);  // a round: every team drafts one
    // Switches to team 0, whose roster has a player only after the round just drafted.
    dlg->m_listOrder.UserSelect(0);
    dlg->m_listRoster.UserDoubleClick(0);
    ASSERT_EQ(reports.opened.size(), 2u);
    EXPECT_EQ(reports.opened[1].player.substr(0, 5), "Cand ");
    EXPECT_EQ(reports.opened[1].scoutButton, "");  // the first team's scout has no name
    dlg->DestroyWindow();
}
