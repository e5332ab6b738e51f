// Simulate/Trading Period through the document and view, headless, and its enabling rule.
#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "framework/Backend.h"
#include "platform/FileStream.h"
#include "platform/Progress.h"
#include "platform/Prompt.h"
#include "support/LeagueFixture.h"
#include "support/TempDir.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Must match the program's text to the letter, line break included, since the tests compare whole
// strings.
const char kQuestion[] =
    "Are you sure you want to start a short trading period?\n(Trading periods usually occur in the offseason.)";

// What the user sees, in order: progress messages, positions and questions; the question is
// answered from a script.
struct Recorder : IProgressSink, IPrompt {
    std::vector<std::string> events;
    int positions = 0;
    int lastPos = 0;
    int answer = IdYes;
    // Installs itself as the program's progress sink and prompt, so a test creates it before the
    // call it wants to watch.
    Recorder()
    {
        SetProgressSink(this);
        SetPrompt(this);
    }
    ~Recorder() override
    {
        // Both are cleared so that nothing later calls into a destroyed recorder.
        SetProgressSink(nullptr);
        SetPrompt(nullptr);
    }
    void SetMessage(const std::string& text) override { events.push_back("message: " + text); }
    void SetRange(int lower, int upper) override
    {
        events.push_back("range: " + std::to_string(lower) + ".." + std::to_string(upper));
    }
    // Positions are counted, not added to the events, so a run of 500 leaves the event list short
    // enough to compare whole.
    void SetPos(int pos) override
    {
        ++positions;
        lastPos = pos;
    }
    int Ask(const std::string& text, MessageButtons, MessageIcon) override
    {
        events.push_back("ask: " + text);
        return answer;
    }
};

// A four-team league written to files and loaded into a document with a view, with no window
// backend for as long as the object lives.
struct TradingLeague {
    // Member initialisers run before the constructor body, so this saves the backend before the
    // body clears it; the destructor puts it back.
    fw::Backend* backend = fw::CurrentBackend();
    LeagueFixture league{4};
    std::unique_ptr<CKorDoc> doc = std::make_unique<CKorDoc>();
    // Declared after the document and so destroyed first, while the document it was given still
    // exists.
    std::unique_ptr<CKorView> view = std::make_unique<CKorView>();
    TradingLeague()
    {
        fw::SetBackend(nullptr);
        league.RoundRobin(2);
        league.WriteAll();
        view->SetDocument(doc.get());
        // ADD_FAILURE is used because the ASSERT macros return from the function, which a
        // constructor does not allow. The test is marked failed but goes on.
        if (!league.LoadInto(*doc))
            ADD_FAILURE() << "the fixture league did not load";
        doc->m_bComputerTrading = 1;
    }
    ~TradingLeague() { fw::SetBackend(backend); }
    // The content is a dummy, as the tests vary just the file's presence. Removing a file that is
    // not there is no error, so any order of calls works.
    void Mark(const char* extension, bool present)
    {
        if (present)
            WriteWholeFile(league.Path(extension), "x");
        else
            std::filesystem::remove(league.Path(extension));
    }
};

}  // namespace

TEST(TradingPeriod, EnablingRule)
{
    struct Case {
        int computerTrading;
        bool roo, cam;
        bool enabled;
    };
    // The expected rule: computer trading must be on, and a .cam file blocks the period unless a
    // .roo file is there too. So {1, false, true} is disabled and {1, true, true} enabled.
    const Case cases[] = {
        {1, false, false, true}, {1, true, false, true},   {1, true, true, true},
        {1, false, true, false}, {0, false, false, false}, {0, true, false, false},
    };
    // One league serves all cases because each case sets all three inputs anew.
    TradingLeague f;
    for (const Case& c : cases) {
        f.doc->m_bComputerTrading = c.computerTrading;
        f.Mark(".roo", c.roo);
        f.Mark(".cam", c.cam);
        fw::CmdUI ui(ID_SIMULATE_TRADING_PERIOD);
        // If the view did not handle the command, the enabled flag checked next would say nothing
        // about the rule.
        ASSERT_TRUE(f.view->OnUpdateCmdUI(ui));
        EXPECT_EQ(ui.m_bEnabled, c.enabled) << c.computerTrading << c.roo << c.cam;
    }
}

TEST(TradingPeriod, NoChangesNothing)
{
    TradingLeague f;
    // Playoffs and Begun are values that a Yes replaces when .roo exists, so a period begun by
    // mistake would show here.
    f.doc->m_gameType = GameType::Playoffs;
    f.doc->m_stage = OffseasonStage::Begun;
    f.Mark(".roo", true);
    const unsigned long long rosters = f.doc->RosterFingerprint();
    // The .own file is compared byte for byte, so a rewrite with other content is noticed as well.
    const std::string picks = ReadWholeFile(f.league.Path(".own"));
    Recorder r;
    r.answer = IdNo;
    f.view->OnTradingPeriod();
    // Only the question: no progress window for a period that does not begin.
    EXPECT_EQ(r.events, std::vector<std::string>{std::string("ask: ") + kQuestion});
    EXPECT_EQ(r.positions, 0);
    EXPECT_EQ(f.doc->RosterFingerprint(), rosters);
    EXPECT_EQ(ReadWholeFile(f.league.Path(".own")), picks);
    EXPECT_EQ(f.doc->m_gameType, GameType::Playoffs);
    EXPECT_EQ(f.doc->m_stage, OffseasonStage::Begun);
    EXPECT_FALSE(f.doc->m_bRostersEdited);
}

TEST(TradingPeriod, YesMakesFiveHundredAttemptsAndTakesTheLeagueBack)
{
    struct Case {
        bool roo;
        OffseasonStage stageAfter;
    };
    // With a .roo file the stage moves on to TradingHeld; without one it stays at Begun. Each case
    // gets a fresh league because the period trades players.
    for (const Case c : {Case{true, OffseasonStage::TradingHeld}, Case{false, OffseasonStage::Begun}}) {
        TradingLeague f;
        f.doc->m_gameType = GameType::Playoffs;
        f.doc->m_stage = OffseasonStage::Begun;
        f.doc->m_bGameOptionsShown = true;  // offered already
        // A marker text: if it is still there afterwards, the screen was not rewritten.
        f.view->m_strScreenText = "before";
        f.Mark(".roo", c.roo);
        Recorder r;
        f.view->OnTradingPeriod();
        const std::vector<std::string> shown{std::string("ask: ") + kQuestion, "message: Trading Period in Progress",
                                             "range: 1..10"};
        EXPECT_EQ(r.events, shown);
        EXPECT_EQ(r.positions, 500);  // one position before each attempt
        // The last position lies one above the range's upper end of 10.
        EXPECT_EQ(r.lastPos, 11);
        EXPECT_EQ(f.doc->m_gameType, GameType::League);
        EXPECT_TRUE(f.doc->m_bRostersEdited);
        EXPECT_EQ(f.doc->m_stage, c.stageAfter);
        // The screen follows a stage that moved.
        EXPECT_EQ(f.view->m_strScreenText, c.roo ? "Hold Annual Rookie Draft of Amateur Players" : "before");
        // Every named player is still in the league.
        int named = 0;
        for (int k = 1; k <= kLastFreeAgent; ++k)
            named += !f.doc->m_League.players[k].fullName.empty();
        // Four rosters of 14 and 8 further players make 64. A trade may move players but must not
        // lose or overwrite one.
        EXPECT_EQ(named, 4 * 14 + 8);
    }
}
