// Edit Ratings: the projection of base statistics from edited ratings, and the dialog driven
// as a person uses it on a fixture league's players.
#include "seasondialogs/SeasonDialogsFixture.h"

#include "app/HelpTopics.h"
#include "editors/EditRatingsDlg.h"
#include "framework/TestDriver.h"
#include "support/NamesAsTyped.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A small forward of 60 games and 1,500 minutes, below the fixture league's best rates.
CPlayer Sixty()
{
    CPlayer p;
    p.SetName("Test Player");
    p.position = "SF";
    p.games = 60;
    p.minutes = 1500;
    p.fieldGoalsMade = 252;
    p.fieldGoalsAttempted = 560;
    p.threesMade = 32;
    p.threesAttempted = 90;
    p.freeThrowsMade = 128;
    p.freeThrowsAttempted = 170;
    p.offensiveRebounds = 40;
    p.rebounds = 190;
    p.assists = 90;
    p.steals = 50;
    p.turnovers = 85;
    p.blocks = 20;
    p.fouls = 130;
    return p;
}

const int kMaxima[9] = {300, 120, 150, 80, 160, 200, 50, 60, 70};

TEST(ProjectStats, FreeThrowsFollowTheRatingsRoundingHalvesUp)
{
    struct Case {
        int scoring, maxFta, shooting, fta, ftm;
    };
    // 48,000 minutes in 1,000 games: the time is unchanged, so P(r, M) = (r + 1) x M.
    for (const Case c : {Case{99, 2, 75, 200, 150}, Case{66, 3, 75, 201, 151}, Case{1, 1, 75, 2, 2}}) {
        CPlayer p = Sixty();
        p.games = 1000;
        p.minutes = 48000;
        int opening[kStatRatingCount] = {};
        for (int k = 0; k < kStatRatingCount; ++k)
            p.statRatings[k] = opening[k] = 50;
        p.statRatings[kRatingFtScoring] = c.scoring;
        p.statRatings[kRatingFtShooting] = c.shooting;
        int maxima[9] = {300, c.maxFta, 150, 80, 160, 200, 50, 60, 70};
        const CPlayer before = p;
        p.ProjectStatsFromRatings(1000, 48, opening, 4.0, maxima);
        EXPECT_EQ(p.freeThrowsAttempted, c.fta);
        EXPECT_EQ(p.freeThrowsMade, c.ftm);
        // Nothing else moved.
        EXPECT_EQ(p.fieldGoalsAttempted, before.fieldGoalsAttempted);
        EXPECT_EQ(p.rebounds, before.rebounds);
        EXPECT_EQ(p.minutes, before.minutes);
        EXPECT_EQ(p.fouls, before.fouls);
    }
}

TEST(ProjectStats, ReboundsTurnoversAndFoulsOfAnUnchangedTime)
{
    CPlayer p = Sixty();
    p.games = 1000;
    p.minutes = 48000;
    p.fouls = 0;
    int opening[kStatRatingCount] = {};
    std::copy(std::begin(p.statRatings), std::end(p.statRatings), opening);
    p.statRatings[kRatingOffRebound] = 9;   // (9 + 1) x 80 offensive rebounds
    p.statRatings[kRatingTurnovers] = 100;  // still (101 - 100) x 60 turnovers, not none
    const CPlayer before = p;
    p.ProjectStatsFromRatings(1000, 48, opening, 4.5, kMaxima);
    EXPECT_EQ(p.offensiveRebounds, 800);
    EXPECT_EQ(p.rebounds, before.rebounds);  // the defensive rebounds give way
    EXPECT_EQ(p.turnovers, 60);
    EXPECT_EQ(p.fouls, 4500);  // a player without fouls gets his position's rate
    EXPECT_EQ(p.assists, before.assists);
    EXPECT_EQ(p.minutes, 48000);
}

TEST(ProjectStats, TimeScalesEveryBlockAndNeverDividesByZero)
{
    struct Case {
        int games0, minutes, games, avgMin, minutesAfter;
    };
    const Case cases[] = {
        {60, 1500, 30, 25, 750},                           // half the games
        {60, 1500, 60, 25, 1500}, {0, 1500, 30, 20, 600},  // no opening games: S = G x A / M
        {60, 40, 60, 1, 60},                               // fewer minutes than games
        {0, 0, 30, 20, 0},                                 // nothing to scale
    };
    for (const Case& c : cases) {
        CPlayer p = Sixty();
        p.minutes = c.minutes;
        p.games = c.games;
        int opening[kStatRatingCount] = {};
        std::copy(std::begin(p.statRatings), std::end(p.statRatings), opening);
        p.ProjectStatsFromRatings(c.games0, c.avgMin, opening, 4.0, kMaxima);
        EXPECT_EQ(p.minutes, c.minutesAfter) << c.games0 << " " << c.minutes;
        EXPECT_GE(p.fieldGoalsAttempted, 0);
        EXPECT_GE(p.fouls, 0);
    }
}

TEST(ProjectStats, GameRatingsAreRoundedHalfDownAndHeldToOneToNine)
{
    for (const auto& [figure, rating] : {std::pair{9.6, 9}, {0.4, 1}, {5.5, 5}, {5.51, 6}, {-3.0, 1}, {12.0, 9}})
        EXPECT_EQ(CEditRatingsDlg::GameRatingOf(figure), rating) << figure;
}

class EditRatingsTest : public DialogTest {
protected:
    LeagueFixture m_fixture{4};
    std::unique_ptr<CEditRatingsDlg> Open(const CPlayer& p)
    {
        auto dlg = std::make_unique<CEditRatingsDlg>();
        dlg->m_player = p;
        for (int i = 0; i <= kLastFreeAgent; ++i)
            dlg->m_league.players[i] = m_fixture.League().players[i];
        EXPECT_TRUE(dlg->Create());
        return dlg;
    }
    static void Type(CEditRatingsDlg& dlg, int id, const std::string& text) { dlg.Item<fw::Edit>(id).UserType(text); }
    ScriptedPrompt m_prompt;
};

TEST_F(EditRatingsTest, OpensOnThePlayerAndOkWithoutChangesKeepsHisStatistics)
{
    CPlayer p = Sixty();
    auto dlg = Open(p);
    EXPECT_EQ(dlg->GetWindowText(), "Edit Ratings");
    EXPECT_EQ(dlg->GetDlgItemText(CEditRatingsDlg::kGames), "60");
    EXPECT_EQ(dlg->GetDlgItemText(CEditRatingsDlg::kAvgMin), "25");
    EXPECT_EQ(dlg->GetDlgItemText(CEditRatingsDlg::kName), "Test Player");
    EXPECT_EQ(dlg->m_comboPosition.GetCurSel(), 2);
    ASSERT_EQ(dlg->m_listAverages.GetItemCount(), 14);
    EXPECT_EQ(dlg->m_listAverages.GetColumn(6).text, " c");
    EXPECT_EQ(dlg->m_listAverages.GetItemText(12, 0), "to ");
    EXPECT_EQ(dlg->m_listAverages.GetItemText(0, 1),
              std::to_string(static_cast<int>(dlg->m_league.averages[kAvgGamesPerPlayer][0])));
    dlg->PressButton(fw::IDOK);
    ASSERT_EQ(dlg->GetResult(), fw::IDOK);
    const CPlayer& q = dlg->m_player;
    for (auto field : {&CPlayer::games, &CPlayer::minutes, &CPlayer::fieldGoalsAttempted, &CPlayer::freeThrowsMade,
                       &CPlayer::rebounds, &CPlayer::turnovers, &CPlayer::fouls})
        EXPECT_EQ(q.*field, p.*field);
    EXPECT_EQ(q.supportingCast, 50);  // a supporting-cast rating of 0 becomes 50
    dlg->DestroyWindow();

    // A player without games shows 1 and 1.
    p.games = 0;
    p.minutes = 0;
    dlg = Open(p);
    EXPECT_EQ(dlg->GetDlgItemText(CEditRatingsDlg::kGames), "1");
    EXPECT_EQ(dlg->GetDlgItemText(CEditRatingsDlg::kAvgMin), "1");
    dlg->DestroyWindow();
}

TEST_F(EditRatingsTest, HalfTheGamesHalvesTheMinutesAndCalculateRatesTheResult)
{
    auto dlg = Open(Sixty());
    Type(*dlg, CEditRatingsDlg::kGames, "30");
    dlg->PressButton(CEditRatingsDlg::kCalculate);
    EXPECT_EQ(dlg->m_player.minutes, 750);
    for (int i = 0; i < 8; ++i) {
        const int r = std::stoi(dlg->GetDlgItemText(CEditRatingsDlg::kOutsideOffense + i));
        EXPECT_GE(r, 1);
        EXPECT_LE(r, 9);
    }
    // A second Calculate projects against the same opening state, and so does OK.
    const CPlayer calculated = dlg->m_player;
    dlg->PressButton(CEditRatingsDlg::kCalculate);
    EXPECT_EQ(dlg->m_player.minutes, 750);
    EXPECT_EQ(dlg->m_player.fieldGoalsAttempted, calculated.fieldGoalsAttempted);
    EXPECT_EQ(dlg->m_player.fouls, 65);

    dlg->m_comboPosition.UserSelect(4);
    EXPECT_EQ(dlg->m_player.position, " C");
    dlg->PressButton(CEditRatingsDlg::kSetPositionAverages);
    const CLeagueData& l = dlg->m_league;
    EXPECT_EQ(dlg->GetDlgItemText(CEditRatingsDlg::kClutch), "2");
    EXPECT_EQ(dlg->GetDlgItemText(CEditRatingsDlg::kTransitionDefense), "5");
    EXPECT_EQ(dlg->GetDlgItemText(CEditRatingsDlg::kPassing), std::to_string(l.averageRatings[kAvgRatingPassing][5]));
    EXPECT_EQ(dlg->GetDlgItemText(CEditRatingsDlg::kFtShooting),
              std::to_string(static_cast<int>(l.averages[kAvgFreeThrowPct][5])));
    EXPECT_EQ(dlg->m_listAverages.GetItemText(10, 6), dlg->GetDlgItemText(CEditRatingsDlg::kPassing));
    dlg->DestroyWindow();
}

TEST_F(EditRatingsTest, OkProjectsStatisticsThatGiveTheEditedRatings)
{
    // Only "Ft Shooting" changes: only the free throws move, and the rating comes back.
    CPlayer p = Sixty();
    auto dlg = Open(p);
    Type(*dlg, CEditRatingsDlg::kFtShooting, "90");
    dlg->PressButton(fw::IDOK);
    ASSERT_EQ(dlg->GetResult(), fw::IDOK);
    const CPlayer& q = dlg->m_player;
    EXPECT_EQ(q.statRatings[kRatingFtShooting], 90);
    EXPECT_NE(q.freeThrowsMade, p.freeThrowsMade);
    for (auto field : {&CPlayer::minutes, &CPlayer::fieldGoalsAttempted, &CPlayer::threesMade, &CPlayer::rebounds,
                       &CPlayer::assists, &CPlayer::fouls})
        EXPECT_EQ(q.*field, p.*field);
    dlg->DestroyWindow();

    // Half the games after a Calculate: the minutes are halved once, and every rating is again
    // (within the rounding of the counts) the one in its box.
    dlg = Open(p);
    Type(*dlg, CEditRatingsDlg::kGames, "30");
    dlg->PressButton(CEditRatingsDlg::kCalculate);
    int typed[kStatRatingCount];
    for (int k = 0; k < kStatRatingCount; ++k)
        typed[k] = std::stoi(dlg->GetDlgItemText(CEditRatingsDlg::kRatingBoxes[k]));
    dlg->PressButton(fw::IDOK);
    ASSERT_EQ(dlg->GetResult(), fw::IDOK);
    EXPECT_EQ(dlg->m_player.games, 30);
    EXPECT_EQ(dlg->m_player.minutes, 750);
    for (int k = 0; k < kStatRatingCount; ++k)
        EXPECT_NEAR(dlg->m_player.statRatings[k], typed[k], 2) << k;
    dlg->DestroyWindow();
}

TEST_F(EditRatingsTest, AValueOutOfRangeKeepsTheDialogOpen)
{
    struct Case {
        int id;
        const char* text;
        const char* message;
    };
    for (const Case c : {Case{CEditRatingsDlg::kAvgMin, "49", "Please enter an integer between 1 and 48."},
                         // Without games or minutes nothing is left to rate him by.
                         Case{CEditRatingsDlg::kGames, "0", "Please enter an integer between 1 and 99."},
                         Case{CEditRatingsDlg::kAvgMin, "0", "Please enter an integer between 1 and 48."},
                         // A player without a name would drop out of every list.
                         Case{CEditRatingsDlg::kName, "", "Please enter a name for the player."},
                         Case{CEditRatingsDlg::kName, "  ", "Please enter a name for the player."},
                         Case{CEditRatingsDlg::kName, "\xE3\x85\xA4", "Please enter a name for the player."},
                         Case{CEditRatingsDlg::kName, "\xC2\xA0\xE2\x80\x8D\xE2\xA0\x80",
                              "Please enter a name for the player."},
                         Case{CEditRatingsDlg::kTransitionOffense, "0", "Please enter an integer between 1 and 9."},
                         Case{CEditRatingsDlg::kBlocking, "101", "Please enter an integer between 0 and 100."},
                         Case{CEditRatingsDlg::kGames, "many", "Please enter an integer."}}) {
        m_prompt.texts.clear();
        const CPlayer p = Sixty();
        auto dlg = Open(p);
        Type(*dlg, c.id, c.text);
        dlg->PressButton(fw::IDOK);
        EXPECT_EQ(dlg->GetResult(), 0);
        dlg->PressButton(CEditRatingsDlg::kCalculate);
        EXPECT_EQ(dlg->m_player.minutes, p.minutes);
        EXPECT_EQ(m_prompt.texts, (std::vector<std::string>{c.message, c.message}));
        dlg->DestroyWindow();
    }
}

// The roster keeps 16 characters of a name: the box takes no more as it is typed, and OK refuses
// a longer name with the player editor's message rather than leave the save to cut it.
TEST_F(EditRatingsTest, TheNameTakesNoMoreThanTheRosterKeeps)
{
    const std::string name = "Adrione Baarck-Longfellow Jr";
    auto dlg = Open(Sixty());
    ASSERT_TRUE(fw::TypeIntoDlgItem(*dlg, CEditRatingsDlg::kName, name));
    EXPECT_EQ(dlg->GetDlgItemText(CEditRatingsDlg::kName), name.substr(0, 16));
    EXPECT_EQ(fw::ShownText(*dlg->GetDlgItem(CEditRatingsDlg::kName)), name.substr(0, 16));

    dlg->SetDlgItemText(CEditRatingsDlg::kName, name.substr(0, 17));
    dlg->PressButton(fw::IDOK);
    EXPECT_EQ(dlg->GetResult(), 0);
    EXPECT_EQ(m_prompt.texts, (std::vector<std::string>{"Please enter no more than 16 characters."}));
    EXPECT_EQ(dlg->GetDlgItemText(CEditRatingsDlg::kName), name.substr(0, 17));

    dlg->SetDlgItemText(CEditRatingsDlg::kName, name.substr(0, 16));
    dlg->PressButton(fw::IDOK);
    ASSERT_EQ(dlg->GetResult(), fw::IDOK);
    EXPECT_EQ(dlg->m_player.fullName, name.substr(0, 16));
    dlg->DestroyWindow();
}

// A tab, line break or other control character would part the rows and titles the name is shown
// in: OK and Calculate refuse it and the player keeps his name; letters of any script are taken.
TEST_F(EditRatingsTest, ANameWithAControlCharacterIsRefusedAndLettersOfAnyScriptAreTaken)
{
    for (const NameAsTyped& c : NamesAsTyped()) {
        SCOPED_TRACE(c.name);
        const std::string refused = RefusalOf(c, "a player name");
        m_prompt.texts.clear();
        auto dlg = Open(Sixty());
        Type(*dlg, CEditRatingsDlg::kName, c.name);
        dlg->PressButton(CEditRatingsDlg::kCalculate);
        dlg->PressButton(fw::IDOK);
        if (c.taken) {
            EXPECT_TRUE(m_prompt.texts.empty());
            EXPECT_EQ(dlg->GetResult(), fw::IDOK);
            EXPECT_EQ(dlg->m_player.fullName, c.name);
        } else {
            EXPECT_EQ(m_prompt.texts, (std::vector<std::string>{refused, refused}));
            EXPECT_EQ(dlg->GetResult(), 0);
            EXPECT_EQ(dlg->m_player.fullName, "Test Player");
        }
        dlg->DestroyWindow();
    }
}

// A click anywhere on a box puts the caret in that box, not in a neighbour lying over it: an age
// typed after a click on the Age box is the age, and the name stays.
TEST_F(EditRatingsTest, AClickOnABoxPutsTheCaretThere)
{
    auto dlg = Open(Sixty());
    const int boxes[] = {CEditRatingsDlg::kName,   CEditRatingsDlg::kAge,    CEditRatingsDlg::kGames,
                         CEditRatingsDlg::kAvgMin, CEditRatingsDlg::kClutch, CEditRatingsDlg::kConsistent};
    for (int box : boxes)
        for (double across : {0.1, 0.3, 0.5, 0.7, 0.9}) {
            SCOPED_TRACE(std::to_string(box) + " at " + std::to_string(across));
            dlg->GetDlgItem(CEditRatingsDlg::kCalculate)->SetFocus();
            ASSERT_TRUE(fw::ClickDlgItemAt(*dlg, box, across, 0.5));
            EXPECT_TRUE(dlg->GetDlgItem(box)->HasFocus());
        }
    dlg->DestroyWindow();
}

TEST_F(EditRatingsTest, HelpAndScreenshot)
{
    auto dlg = Open(Sixty());
    fw::ResetLastHelpRequest();
    dlg->PressHelpKey();
    EXPECT_EQ(fw::LastHelpRequest(), CEditRatingsDlg::kHelpTopic);
    RegisterProgramHelpTopics();
    EXPECT_NE(fw::FindHelpTopic(CEditRatingsDlg::kHelpTopic), nullptr);
    Screenshot(*dlg, "edit_ratings");
    dlg->DestroyWindow();
}

}  // namespace
