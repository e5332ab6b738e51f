// Create or Edit Players driven as a person uses it, opened by the document's command on a
// fixture league: the checks of a slot change, walking teams and the pool, the save with its
// files, the roster reset and Cancel.
#include "seasondialogs/SeasonDialogsFixture.h"

#include "app/HelpTopics.h"
#include "app/Resource.h"
#include "editors/EditRatingsDlg.h"
#include "editors/PlayerEditorDlg.h"
#include "files/LeagueLine.h"
#include "files/PlayerFields.h"
#include "model/Random.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "support/DialogHelp.h"
#include "support/NamesAsTyped.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace {

const char* const kSaveQuestion = "Are you sure you want to save the player data?";
const char* const kResetQuestion =
    "Are you sure you want to reset the player data to the default original data?\nAll career stats will be erased.";
const char* const kCancelQuestion =
    "Any changes made to the player data will be lost.\n Are you sure you want to cancel?";

class PlayerEditorTest : public DialogTest {
protected:
    LoadedLeague m_league;
    CKorDoc& Doc() { return *m_league.doc; }
    LeagueFixture& Fixture() { return m_league.league; }
    CPlayer& DocPlayer(int team, int slot) { return Doc().m_League.players[CPlayerEditorDlg::PlayerIndex(team, slot)]; }

    // Game/Player Editor with `act` as the person at the dialog; the dialog's result.
    int Run(const std::function<void(CPlayerEditorDlg&)>& act)
    {
        int result = 0;
        ModalScript script([&](fw::Dialog& d) {
            auto& dlg = dynamic_cast<CPlayerEditorDlg&>(d);
            EXPECT_TRUE(dlg.Create());
            act(dlg);
            result = dlg.GetResult();
            dlg.DestroyWindow();
            return result;
        });
        EXPECT_TRUE(Doc().OnCmdMsg(CommandOf(ID_GAME_PLAYER_EDITOR)));
        return result;
    }
    static void Type(CPlayerEditorDlg& dlg, int id, const std::string& text) { dlg.Item<fw::Edit>(id).UserType(text); }
    static std::string Box(CPlayerEditorDlg& dlg, int id) { return dlg.GetDlgItemText(id); }

    ScriptedPrompt m_prompt;
};

TEST_F(PlayerEditorTest, BadBoxesRefuseTheSlotChangeAndTheSlotNumberCarriesIntoThePool)
{
    DocPlayer(1, 9).SetName("");  // an open slot of the second team
    Run([&](CPlayerEditorDlg& dlg) {
        EXPECT_EQ(dlg.GetWindowText(), "Create or Edit Players");
        ASSERT_EQ(dlg.m_comboTeam.GetCount(), 5);
        EXPECT_EQ(dlg.m_comboTeam.GetLBText(4), "Free Agents");
        EXPECT_EQ(dlg.m_listSlot.GetCount(), 14);
        EXPECT_EQ(Box(dlg, CPlayerEditorDlg::kName), DocPlayer(0, 1).fullName);
        EXPECT_EQ(Box(dlg, CPlayerEditorDlg::kLeagueName), "fixture");

        struct Bad {
            int box;
            const char* typed;
            const char* message;
            const char* setBack;  // what the box holds afterwards
        };
        const Bad cases[] = {
            {CPlayerEditorDlg::kOutsideOffense, "0", "Please enter an integer between 1 and 9.", "1"},
            {CPlayerEditorDlg::kPostDefense, "10", "Please enter an integer between 1 and 9.", "1"},
            {CPlayerEditorDlg::kDrivingOffense, "-3", "Please enter a positive integer.", "-3"},
            {CPlayerEditorDlg::kClutch, "4", "Please enter an integer between 1 and 3.", "2"},
            {CPlayerEditorDlg::kGames, "0", "Please enter an integer between 1 and 99.", "1"},
            {CPlayerEditorDlg::kThreesMade, "1000", "Please enter an integer between 0 and 999.", "0"},
            {CPlayerEditorDlg::kAge, "x", "Please enter an integer.", "x"},
        };
        for (const Bad& c : cases) {
            SCOPED_TRACE(c.typed);
            const std::string was = Box(dlg, c.box);
            m_prompt.texts.clear();
            Type(dlg, c.box, c.typed);
            dlg.m_listSlot.UserSelect(6);
            ASSERT_EQ(m_prompt.texts, std::vector<std::string>{c.message});
            EXPECT_EQ(dlg.m_nSlot, 1);
            EXPECT_EQ(dlg.m_listSlot.GetCurSel(), 0);
            EXPECT_EQ(Box(dlg, c.box), c.setBack);
            Type(dlg, c.box, was);
        }
        EXPECT_EQ(dlg.m_league.players[1].outsideOffense, DocPlayer(0, 1).outsideOffense);

        m_prompt.texts.clear();
        dlg.m_listSlot.UserSelect(6);
        EXPECT_TRUE(m_prompt.texts.empty());
        EXPECT_EQ(Box(dlg, CPlayerEditorDlg::kName), DocPlayer(0, 7).fullName);
        Type(dlg, CPlayerEditorDlg::kName, "Moved On");
        dlg.m_comboTeam.UserSelect(4);
        EXPECT_EQ(dlg.m_listSlot.GetCount(), 96);
        EXPECT_EQ(dlg.m_nTeam, CPlayerEditorDlg::kFreeAgentTeam);
        EXPECT_EQ(dlg.m_nSlot, 7);
        EXPECT_EQ(dlg.m_listSlot.GetCurSel(), 6);
        EXPECT_EQ(Box(dlg, CPlayerEditorDlg::kName), DocPlayer(CPlayerEditorDlg::kFreeAgentTeam, 7).fullName);
        EXPECT_EQ(Box(dlg, CPlayerEditorDlg::kTeamName), "Free Agents");
        EXPECT_EQ(dlg.m_league.players[7].fullName, "Moved On");  // stored where it was edited

        // From pool slot 40 to a team: its first open slot, never 0 or 15.
        dlg.m_listSlot.UserSelect(39);
        dlg.m_comboTeam.UserSelect(1);
        EXPECT_EQ(dlg.m_nSlot, 9);
        EXPECT_EQ(dlg.m_listSlot.GetCount(), 14);
        EXPECT_EQ(dlg.m_listSlot.GetCurSel(), 8);
        EXPECT_EQ(Box(dlg, CPlayerEditorDlg::kTeamName), Doc().m_strTeamNames[1]);

        // A bad box refuses the team change too: the team and slot shown stay selected.
        Type(dlg, CPlayerEditorDlg::kTransitionDefense, "0");
        dlg.m_comboTeam.UserSelect(4);
        EXPECT_EQ(dlg.m_nTeam, 1);
        EXPECT_EQ(dlg.m_comboTeam.GetCurSel(), 1);
        EXPECT_EQ(dlg.m_listSlot.GetCount(), 14);
        EXPECT_EQ(dlg.m_listSlot.GetCurSel(), 8);

        m_prompt.texts.clear();
        m_prompt.Answer(IdNo);
        dlg.PressButton(fw::IDCANCEL);
        EXPECT_EQ(m_prompt.texts, std::vector<std::string>{kCancelQuestion});
        EXPECT_EQ(dlg.GetResult(), 0);  // still open
        dlg.PressButton(fw::IDCANCEL);
        EXPECT_EQ(dlg.GetResult(), fw::IDCANCEL);
    });
    EXPECT_EQ(DocPlayer(0, 7).fullName, Fixture().Player(1, 7).fullName);
    EXPECT_FALSE(Doc().m_bRostersEdited);
}

TEST_F(PlayerEditorTest, CalculateRatesTheStatisticsAndClearEmptiesTheSlot)
{
    Run([&](CPlayerEditorDlg& dlg) {
        dlg.m_listSlot.UserSelect(2);
        Type(dlg, CPlayerEditorDlg::kFieldGoalsMade, "900");
        Type(dlg, CPlayerEditorDlg::kBlocks, "5");
        dlg.PressButton(CPlayerEditorDlg::kActive);  // the change survives Calculate
        dlg.PressButton(CPlayerEditorDlg::kCalculate);
        CPlayer expected = DocPlayer(0, 3);
        expected.fieldGoalsMade = 900;
        expected.blocks = 5;
        expected.CalcAllDerivedRatings();
        const int figures[8] = {kDerivedOutsideOffense,    kDerivedOutsideDefense,   kDerivedDrivingOffense,
                                kDerivedDrivingDefense,    kDerivedPostOffense,      kDerivedPostDefense,
                                kDerivedTransitionOffense, kDerivedTransitionDefense};
        const CPlayer& stored = dlg.m_league.players[3];
        for (int i = 0; i < 8; ++i) {
            const int rating = CEditRatingsDlg::GameRatingOf(expected.baseDerived[figures[i]]);
            EXPECT_EQ(stored.*kGameRatingFields[i], rating) << i;
            EXPECT_EQ(Box(dlg, CPlayerEditorDlg::kRatingBoxes[i]), std::to_string(rating)) << i;
        }
        EXPECT_EQ(stored.active, 0);
        EXPECT_EQ(dlg.IsDlgButtonChecked(CPlayerEditorDlg::kActive), 0);
        EXPECT_EQ(stored.id, DocPlayer(0, 3).id);

        dlg.PressButton(CPlayerEditorDlg::kClear);
        const CPlayer& blank = dlg.m_league.players[3];
        EXPECT_EQ(blank.fullName, "");
        EXPECT_EQ(blank.id, 0);
        EXPECT_EQ(blank.number, 3);
        EXPECT_EQ(blank.games, 1);
        EXPECT_EQ(Box(dlg, CPlayerEditorDlg::kName), "");
        EXPECT_EQ(Box(dlg, CPlayerEditorDlg::kAge), "22");
        EXPECT_EQ(dlg.m_comboPosition.GetWindowText(), "PG");
        EXPECT_EQ(dlg.m_listDepth[0].GetCurSel(), 0);
        dlg.PressButton(fw::IDCANCEL);
    });
    EXPECT_EQ(DocPlayer(0, 3).fullName, Fixture().Player(1, 3).fullName);  // Clear then Cancel
}

// A player's name erased, or one that draws nothing, is refused as Edit Ratings refuses it, at
// every step that would keep the record; a place Clear emptied, or one that held nobody, may stay
// without a name.
TEST_F(PlayerEditorTest, AnErasedNameIsRefusedAndAnEmptyPlaceMayStayEmpty)
{
    const char* const kNoName = "Please enter a name for the player.";
    DocPlayer(0, 9).SetName("");  // an open slot
    Run([&](CPlayerEditorDlg& dlg) {
        const std::string name = DocPlayer(0, 1).fullName;
        const std::function<void()> steps[] = {
            [&] { dlg.m_listSlot.UserSelect(4); },
            [&] { dlg.m_comboTeam.UserSelect(1); },
            [&] { dlg.PressButton(CPlayerEditorDlg::kCalculate); },
            [&] { dlg.PressButton(fw::IDOK); },
        };
        for (const auto& step : steps) {
            for (const std::string& erased : NoNames()) {
                Type(dlg, CPlayerEditorDlg::kName, erased);
                m_prompt.texts.clear();
                step();
                EXPECT_EQ(m_prompt.texts, std::vector<std::string>{kNoName});
                EXPECT_EQ(dlg.GetResult(), 0);
                EXPECT_EQ(dlg.m_nTeam, 0);
                EXPECT_EQ(dlg.m_nSlot, 1);
                EXPECT_EQ(dlg.m_league.players[1].fullName, name);
            }
        }
        Type(dlg, CPlayerEditorDlg::kName, name);
        m_prompt.texts.clear();
        dlg.m_listSlot.UserSelect(8);  // the open slot, left as it is
        dlg.m_listSlot.UserSelect(2);
        dlg.PressButton(CPlayerEditorDlg::kClear);
        dlg.m_listSlot.UserSelect(4);
        EXPECT_TRUE(m_prompt.texts.empty());
        EXPECT_EQ(dlg.m_nSlot, 5);
        dlg.PressButton(fw::IDCANCEL);
    });
}

// A name with a tab, line break or other control character would part the rows and titles it is
// shown in: a slot change and OK refuse it and the roster file stays as it was. Letters of any
// script are saved and load back.
TEST_F(PlayerEditorTest, ANameWithAControlCharacterIsRefusedAndLettersOfAnyScriptAreSaved)
{
    const std::string dta = Fixture().Path(".dta");
    for (const NameAsTyped& c : NamesAsTyped()) {
        SCOPED_TRACE(c.name);
        const std::string refused = RefusalOf(c, "a player name");
        const std::string bytes = ReadWholeFile(dta);
        const std::string name = DocPlayer(0, 1).fullName;
        m_prompt.texts.clear();
        Run([&](CPlayerEditorDlg& dlg) {
            Type(dlg, CPlayerEditorDlg::kName, c.name);
            dlg.m_listSlot.UserSelect(4);
            dlg.PressButton(fw::IDOK);
            if (c.taken) {
                EXPECT_EQ(m_prompt.texts, std::vector<std::string>{kSaveQuestion});
                EXPECT_EQ(dlg.GetResult(), fw::IDOK);
                return;
            }
            EXPECT_EQ(m_prompt.texts, (std::vector<std::string>{refused, refused}));
            EXPECT_EQ(dlg.GetResult(), 0);
            EXPECT_EQ(dlg.m_nSlot, 1);
            EXPECT_EQ(dlg.m_league.players[1].fullName, name);
            dlg.PressButton(fw::IDCANCEL);
        });
        if (!c.taken) {
            EXPECT_TRUE(ReadWholeFile(dta) == bytes);
            continue;
        }
        CKorDoc again;
        ASSERT_TRUE(Fixture().LoadInto(again));
        EXPECT_EQ(again.m_League.players[CPlayerEditorDlg::PlayerIndex(0, 1)].fullName, c.name);
    }
}

// A name an earlier version kept with a blank before it and a no-break blank shows and is saved
// as it was; a name typed anew is kept with plain blanks, none at either end.
TEST_F(PlayerEditorTest, AnEarlierNameIsSavedAsItWasAndANewOneWithPlainBlanks)
{
    const std::string earlier = " Ann\xC2\xA0Lee";
    DocPlayer(0, 1).SetName(earlier);
    Run([&](CPlayerEditorDlg& dlg) {
        EXPECT_EQ(Box(dlg, CPlayerEditorDlg::kName), earlier);
        dlg.m_listSlot.UserSelect(1);
        Type(dlg, CPlayerEditorDlg::kName, "\xE3\x80\x80" "Bo\xE2\xA0\x80Sun ");
        dlg.PressButton(fw::IDOK);
        EXPECT_EQ(m_prompt.texts, std::vector<std::string>{kSaveQuestion});
    });
    CKorDoc again;
    ASSERT_TRUE(Fixture().LoadInto(again));
    EXPECT_EQ(again.m_League.players[CPlayerEditorDlg::PlayerIndex(0, 1)].fullName, earlier);
    EXPECT_EQ(again.m_League.players[CPlayerEditorDlg::PlayerIndex(0, 2)].fullName, "Bo Sun");
}

TEST_F(PlayerEditorTest, OkSavesTheRostersWhichLoadBackAsEdited)
{
    DocPlayer(1, 4).SetPosition("C");  // none of the five: kept, never stored empty
    DocPlayer(2, 2).games = 0;         // shown and stored as 1
    DocPlayer(2, 15) = DocPlayer(2, 14);
    DocPlayer(2, 15).SetName("Fifteenth Man");  // the file keeps no 15th player
    const std::string dta = Fixture().Path(".dta");
    const size_t size = ReadWholeFile(dta).size();
    const std::string msc = ReadWholeFile(Fixture().Path(".msc"));

    Run([&](CPlayerEditorDlg& dlg) {
        Type(dlg, CPlayerEditorDlg::kName, "Edited Guard");
        Type(dlg, CPlayerEditorDlg::kMinutes, "2500");
        dlg.m_comboPosition.UserSelect(2);
        dlg.m_listDepth[4].UserSelect(5);
        dlg.m_comboTeam.UserSelect(1);
        dlg.m_listSlot.UserSelect(3);
        EXPECT_EQ(dlg.m_comboPosition.GetCurSel(), -1);
        Type(dlg, CPlayerEditorDlg::kAge, "31");
        dlg.m_comboTeam.UserSelect(2);
        dlg.m_listSlot.UserSelect(1);
        EXPECT_EQ(Box(dlg, CPlayerEditorDlg::kGames), "1");
        dlg.m_comboTeam.UserSelect(4);
        dlg.m_listSlot.UserSelect(60);
        Type(dlg, CPlayerEditorDlg::kName, "New Free Agent");
        Type(dlg, CPlayerEditorDlg::kOutsideDefense, "8");

        m_prompt.Answer(IdNo);
        dlg.PressButton(fw::IDOK);
        EXPECT_EQ(m_prompt.texts, std::vector<std::string>{kSaveQuestion});
        EXPECT_EQ(dlg.GetResult(), 0);
        EXPECT_EQ(dlg.m_league.players[CPlayerEditorDlg::PlayerIndex(CPlayerEditorDlg::kFreeAgentTeam, 61)].fullName,
                  "New Free Agent");
        EXPECT_EQ(ReadWholeFile(dta).size(), size);
        dlg.PressButton(fw::IDOK);
        EXPECT_EQ(dlg.GetResult(), fw::IDOK);
    });
    EXPECT_TRUE(Doc().m_bRostersEdited);
    EXPECT_EQ(ReadWholeFile(Fixture().Path(".msc")), msc);  // no off-court change: not rewritten

    const std::string bytes = ReadWholeFile(dta);
    ASSERT_EQ(bytes.size(), size);
    for (int t = 0; t < kMaxTeams; ++t) {
        const std::string block = bytes.substr(t * 1607, 1607);
        EXPECT_EQ(block.substr(0, 32), std::string(Doc().m_strTeamNames[t]).append(32, ' ').substr(0, 32)) << t;
        EXPECT_EQ(block.substr(32 + 14 * 105, 20), "15                22") << t;
    }
    // The league line starts with the most games of a line and the minutes of all of them.
    int games = 0;
    long long minutes = 0;
    for (int i = 1; i <= kLastStoredFreeAgent; ++i) {
        const CPlayer& p = Doc().m_League.players[i];
        const bool blank = i <= kLastRostered ? i % kRosterPlaces == 0 : p.fullName.empty();
        if (blank)
            continue;
        games = std::max(games, p.games);
        minutes += p.minutes;
    }
    EXPECT_EQ(bytes.substr(kLeagueLineAt, 9), Format("%-2d%-7lld", games, minutes));

    CKorDoc again;
    ASSERT_TRUE(Fixture().LoadInto(again));
    const CPlayer* now = again.m_League.players.get();
    const CPlayer* was = Doc().m_League.players.get();
    for (int i = 1; i <= kLastStoredFreeAgent; ++i) {
        if (i <= kLastRostered && i % kRosterPlaces == 0)
            continue;
        SCOPED_TRACE(i);
        EXPECT_EQ(now[i].fullName, was[i].fullName);
        EXPECT_EQ(now[i].position, was[i].position);
        EXPECT_EQ(now[i].age, was[i].age);
        if (!was[i].fullName.empty()) {  // a rating of 0 shows the neutral 50
            EXPECT_EQ(now[i].supportingCast, was[i].supportingCast == 0 ? 50 : was[i].supportingCast);
        }
        for (int k = 0; k < 15; ++k)
            EXPECT_EQ(now[i].*kBaseStatFields[k], was[i].*kBaseStatFields[k]) << k;
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(now[i].*kGameRatingFields[k], was[i].*kGameRatingFields[k]) << k;
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(now[i].*kDepthFields[k], was[i].*kDepthFields[k]) << k;
    }
    EXPECT_EQ(now[1].fullName, "Edited Guard");
    EXPECT_EQ(now[1].minutes, 2500);
    EXPECT_EQ(now[1].position, "SF");
    EXPECT_EQ(now[1].depthC, 5);
    EXPECT_EQ(now[15 + 4].position, "C");
    EXPECT_EQ(now[15 + 4].age, 31);
    EXPECT_EQ(now[30 + 2].games, 1);
    EXPECT_EQ(now[CPlayerEditorDlg::PlayerIndex(CPlayerEditorDlg::kFreeAgentTeam, 61)].outsideDefense, 8);
    // The fifteenth man went to the pool rather than be lost.
    int found = 0;
    for (int i = kFirstFreeAgent; i <= kLastStoredFreeAgent; ++i)
        found += now[i].fullName == "Fifteenth Man";
    EXPECT_EQ(found, 1);
}

TEST_F(PlayerEditorTest, ResetRostersWritesOnlyOnOkAndTheLeagueIsLoadedAgain)
{
    const std::string original = DocPlayer(0, 1).fullName;
    // The league as it is now differs from its creation's rosters.
    DocPlayer(0, 1).SetName("Renamed Since");
    Doc().MarkRostersEdited();
    Doc().SaveLeague();
    Doc().m_bRostersEdited = false;
    const auto before = FolderSnapshot(Fixture().Folder());

    Run([&](CPlayerEditorDlg& dlg) {
        m_prompt.Answer(IdNo);
        dlg.PressButton(CPlayerEditorDlg::kResetRosters);
        EXPECT_EQ(Box(dlg, CPlayerEditorDlg::kName), "Renamed Since");
        dlg.PressButton(CPlayerEditorDlg::kResetRosters);
        EXPECT_EQ(m_prompt.texts, (std::vector<std::string>{kResetQuestion, kResetQuestion}));
        EXPECT_EQ(Box(dlg, CPlayerEditorDlg::kName), original);
        EXPECT_TRUE(dlg.m_bRostersReset);
        dlg.PressButton(fw::IDCANCEL);
    });
    EXPECT_EQ(FolderSnapshot(Fixture().Folder()), before);
    EXPECT_EQ(DocPlayer(0, 1).fullName, "Renamed Since");

    m_prompt.texts.clear();
    Run([&](CPlayerEditorDlg& dlg) {
        dlg.PressButton(CPlayerEditorDlg::kResetRosters);
        dlg.m_listSlot.UserSelect(2);
        Type(dlg, CPlayerEditorDlg::kName, "Kept On Top");
        dlg.PressButton(fw::IDOK);
        ASSERT_EQ(dlg.GetResult(), fw::IDOK);
        // Before the opener reloads: the contracts are gone and the created-with off-court
        // ratings current again, but for the name edited since.
        EXPECT_FALSE(CFileStream::Exists(Fixture().Path(".sal")));
        const std::string msc = ReadWholeFile(Fixture().Path(".msc"));
        const std::string csm = ReadWholeFile(Fixture().Path(".csm"));
        ASSERT_EQ(msc.size(), csm.size());
        const size_t third = 501 + 500 * 3;  // player 3's off-court record
        EXPECT_EQ(msc.substr(0, third), csm.substr(0, third));
        EXPECT_EQ(msc.substr(third + 2, 16), "Kept On Top     ");
        EXPECT_EQ(msc.substr(third + 500), csm.substr(third + 500));
    });
    EXPECT_EQ(m_prompt.texts, (std::vector<std::string>{kResetQuestion, kSaveQuestion}));
    EXPECT_EQ(DocPlayer(0, 1).fullName, original);
    EXPECT_EQ(DocPlayer(0, 3).fullName, "Kept On Top");
    EXPECT_TRUE(Doc().m_bRostersEdited);
    EXPECT_FALSE(Doc().m_bNoLeague);
}

TEST_F(PlayerEditorTest, CommandLockedDuringAGameHelpAndScreenshot)
{
    for (int locked : {0, 1}) {
        Doc().m_bTeamsLocked = locked;
        fw::CmdUI ui(ID_GAME_PLAYER_EDITOR);
        ASSERT_TRUE(Doc().OnUpdateCmdUI(ui));
        EXPECT_EQ(ui.m_bEnabled, locked == 0);
    }
    Doc().m_bTeamsLocked = 0;
    RegisterProgramHelpTopics();
    Run([](CPlayerEditorDlg& dlg) {
        EXPECT_EQ(HelpTopicOf(dlg), CPlayerEditorDlg::kHelpTopic);
        Screenshot(dlg, "player_editor");
        dlg.EndDialog(fw::IDCANCEL);
    });
}

}  // namespace

namespace {

// A player made in the first team's empty 14th place and the editor's OK, the first press with
// no file allowed past `limit` bytes: the league's files after it, and the boxes shown.
std::map<std::string, std::string> MakeAPlayer(std::optional<rlim_t> limit, std::vector<std::string>& boxes)
{
    SetRunSeed(8101);  // the staff a first load makes
    LoadedLeague league;
    ScriptedPrompt prompt;
    ModalScript script([&](fw::Dialog& d) {
        EXPECT_TRUE(d.Create());
        auto& dlg = dynamic_cast<CPlayerEditorDlg&>(d);
        dlg.m_comboTeam.UserSelect(0);
        dlg.m_listSlot.UserSelect(13);
        dlg.PressButton(CPlayerEditorDlg::kClear);
        dlg.Item<fw::Edit>(CPlayerEditorDlg::kName).UserType("Newly Made");
        if (limit) {
            const FileSizeLimit full(*limit);
            dlg.PressButton(fw::IDOK);
            EXPECT_NE(dlg.GetResult(), fw::IDOK);
        }
        dlg.PressButton(fw::IDOK);
        const int result = d.GetResult();
        d.DestroyWindow();
        return result;
    });
    EXPECT_TRUE(league.doc->OnCmdMsg(CommandOf(ID_GAME_PLAYER_EDITOR)));
    boxes = prompt.texts;
    ClearRunSeed();
    return FolderSnapshot(league.league.Folder());
}

}  // namespace

// OK refused by a full disk, then pressed again with room, stores what one OK stores: the player
// made keeps the id the career file hands out, and the file counts it.
TEST(PlayerEditorOK, PressedAgainAfterAFullDiskStoresWhatOneOKStores)
{
    fw::StartToolkitForTests();
    std::vector<std::string> boxes;
    const auto once = MakeAPlayer(std::nullopt, boxes);
    ASSERT_EQ(boxes.size(), 1u);  // the question
    // The new player's contract refused, then the roster file.
    for (const rlim_t limit : {rlim_t{10000}, rlim_t{60000}}) {
        SCOPED_TRACE(limit);
        const auto again = MakeAPlayer(limit, boxes);
        // Asked at each press, the failure told once between.
        ASSERT_EQ(boxes.size(), 3u) << ::testing::PrintToString(boxes);
        EXPECT_EQ(boxes[2], boxes[0]);
        EXPECT_NE(boxes[1].find("What the action changed is taken back"), std::string::npos) << boxes[1];
        ASSERT_EQ(again.size(), once.size());
        // The step's undo log noted the refused press too, and its mark is the step's own.
        for (const auto& [name, bytes] : once)
            if (!name.ends_with(".und") && !name.ends_with(".cmt")) {
                EXPECT_TRUE(again.at(name) == bytes) << name;
            }
    }
}
