// A fixture league plays its whole season and its playoffs through the real document and view,
// headless, to a champion; the season summary then names that champion.
#include "PlayoffFixture.h"
#include "doc/KorDoc.h"
#include "editors/GameOptionsDlg.h"
#include "framework/Backend.h"
#include "framework/Dialog.h"
#include "framework/Wnd.h"
#include "offseason/SeasonAwards.h"
#include "platform/FileStream.h"
#include "platform/LeagueJournal.h"
#include "platform/Prompt.h"
#include "season/PlayoffResultsDlg.h"
#include "season/Standings.h"
#include "model/Random.h"
#include "support/FileFaults.h"
#include "support/FileSizeLimit.h"
#include "support/LeagueFixture.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "view/IconButton.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// Presses Play with auto play on until the loop stops by itself; returns false when it had to
// be pressed more often than any sound loop needs.
// The Sixth Man places and every player's games started, as the awards would read them now.
std::vector<int> SixthManAndStarts(const CKorDoc& doc)
{
    auto awards = std::make_unique<CSeasonAwards>();
    awards->m_league = doc.m_League;
    awards->SelectSixthManCandidates();
    std::vector<int> out(awards->m_sixthMan + 1, awards->m_sixthMan + 6);
    for (int i = 1; i <= 480; ++i)
        out.push_back(doc.m_League.players[i].gamesStarted);
    return out;
}

bool PlayUntilStopped(CKorView& view, CKorDoc& doc)
{
    if (doc.m_nAutoPlay == 0)
        view.OnAutoPlay();
    view.OnPlay();
    return doc.m_nAutoPlay == 0;
}

}  // namespace

TEST(SeasonToChampion, AFixtureLeaguePlaysItsSeasonAndPlayoffsToAChampion)
{
    fw::Backend* backend = fw::CurrentBackend();
    fw::SetBackend(nullptr);  // no windows: the loop runs as in a benchmark

    LeagueFixture league(4);
    league.RoundRobin(2);
    league.WriteAll();
    auto doc = std::make_unique<CKorDoc>();
    auto view = std::make_unique<CKorView>();
    view->SetDocument(doc.get());
    view->m_pStartPlayoffsButton = new CIconButton;
    ScriptedPrompt prompt;  // Yes to Start Playoffs, OK to the rest
    ASSERT_TRUE(league.LoadInto(*doc));
    int resultsShown = 0;
    std::vector<std::string> lastReport;
    fw::SetModalScript([&](fw::Dialog& d) {
        if (auto* dlg = dynamic_cast<CPlayoffResultsDlg*>(&d)) {
            ++resultsShown;
            lastReport = dlg->ReportLines();
        }
        return LeaveScheduleWithItsButton(d);
    });

    // The regular season: 12 games, then the standings until the playoffs are started.
    ASSERT_TRUE(PlayUntilStopped(*view, *doc));
    EXPECT_EQ(view->m_strScreenText, "The regular season has ended.\nClick the Start Playoffs Button");
    EXPECT_TRUE(view->m_pStartPlayoffsButton->IsWindowEnabled());
    const std::string season = ReadScheduleBytes(league.Path(".sch"));
    int played = 0;
    ForEachSeasonCell(season, [&](int, int, int, int code, int result) { played += code > 0 && result > 0; });
    EXPECT_EQ(played, 12);
    const std::vector<int> regularSeason = SixthManAndStarts(*doc);

    view->OnStartPlayoffs();
    ASSERT_EQ(CFileStream::LengthOf(league.Path(".sch")), 72718);
    EXPECT_FALSE(view->m_pStartPlayoffsButton->IsWindowEnabled());

    // The playoffs: the loop stops after each round with the Playoff Results.
    int presses = 0;
    while (doc->m_gameType != GameType::Exhibition && presses < 10) {
        ++presses;
        ASSERT_TRUE(PlayUntilStopped(*view, *doc));
    }
    fw::SetModalScript(nullptr);
    fw::SetBackend(backend);
    ASSERT_EQ(doc->m_gameType, GameType::Exhibition);  // back to exhibitions
    EXPECT_EQ(view->m_strScreenText.rfind("The playoffs have ended.\n", 0), 0u) << view->m_strScreenText;
    // It names the schedule's button as the button reads.
    EXPECT_NE(view->m_strScreenText.find("Click Reset Season from the league schedule"), std::string::npos);
    EXPECT_EQ(resultsShown, 2);  // after the semi-finals and after the final
    EXPECT_EQ(doc->m_nAutoPlay, 0);
    EXPECT_EQ(SixthManAndStarts(*doc), regularSeason) << "the playoffs change no regular-season figure";

    // Two best-of-seven rounds, every series decided; the final's winner is the champion.
    const std::string bytes = ReadScheduleBytes(league.Path(".sch"));
    EXPECT_EQ(bytes.size(), 73390u);
    int champion = 0;
    for (int row = 7; row < 14; ++row) {
        const CPlayoffCell cell = PlayoffCellAt(bytes, row, 0);
        if (cell.visitorWins == 4)
            champion = cell.visitor;
        else if (cell.homeWins == 4)
            champion = cell.home;
    }
    ASSERT_GT(champion, 0);
    const std::string name = doc->m_strTeamNames[champion - 1];
    ASSERT_FALSE(lastReport.empty());
    EXPECT_EQ(lastReport[lastReport.size() - 4], name + " win the fixture league championship");

    ASSERT_TRUE(doc->WriteSeasonSummary());
    const std::string history = ReadWholeFile(league.Path(".his"));
    ASSERT_EQ(history.size(), 4000u);
    std::vector<std::string> lines;
    for (size_t pos = 0, end; lines.size() < 33 && (end = history.find("\r\n", pos)) != std::string::npos;
         pos = end + 2)
        lines.push_back(history.substr(pos, end - pos));
    ASSERT_EQ(lines.size(), 33u);
    const std::string& line = lines[champion - 1];
    EXPECT_EQ(line.rfind(name + " (", 0), 0u) << line;
    EXPECT_NE(line.find("  defeat the  "), std::string::npos) << line;
    EXPECT_NE(line.find(" in the championship (" + std::to_string(doc->m_nSeasonYear) + ")"), std::string::npos)
        << line;
}

// Wherever the loop stops by itself (the regular season's end, each playoff round, the
// champion), the Auto Play button says that auto play is off.
TEST(SeasonToChampion, TheAutoPlayLabelTellsTheTruthWheneverTheLoopStops)
{
    fw::Backend* backend = fw::CurrentBackend();
    fw::SetBackend(nullptr);

    LeagueFixture league(4);
    league.RoundRobin(2);
    league.WriteAll();
    auto doc = std::make_unique<CKorDoc>();
    auto view = std::make_unique<CKorView>();
    view->SetDocument(doc.get());
    view->m_pStartPlayoffsButton = new CIconButton;
    doc->m_pAutoPlayButton = new CIconButton;
    ScriptedPrompt prompt;
    ASSERT_TRUE(league.LoadInto(*doc));
    fw::SetModalScript(LeaveScheduleWithItsButton);

    ASSERT_TRUE(PlayUntilStopped(*view, *doc));
    EXPECT_EQ(doc->m_pAutoPlayButton->GetWindowText(), "Auto Play Off") << "the regular season's end";
    view->OnStartPlayoffs();
    for (int stop = 1; doc->m_gameType != GameType::Exhibition && stop < 10; ++stop) {
        ASSERT_TRUE(PlayUntilStopped(*view, *doc));
        EXPECT_EQ(doc->m_pAutoPlayButton->GetWindowText(), "Auto Play Off") << "playoff stop " << stop;
    }
    view->OnAutoPlay();
    EXPECT_EQ(doc->m_pAutoPlayButton->GetWindowText(), "Auto Play On");
    fw::SetModalScript(nullptr);
    fw::SetBackend(backend);
}

namespace {

// A fixture league of four teams loaded as Game > Open loads it, its loop run headless; the
// Playoff Results it shows are counted.
struct HeadlessLeague {
    fw::Backend* backend = fw::CurrentBackend();
    ScriptedPrompt prompt;  // Yes to Start Playoffs, OK to the rest
    LeagueFixture league{4};
    std::unique_ptr<CKorDoc> doc = std::make_unique<CKorDoc>();
    std::unique_ptr<CKorView> view = std::make_unique<CKorView>();
    int resultsShown = 0;

    explicit HeadlessLeague(int playedDays)
    {
        fw::SetBackend(nullptr);
        league.RoundRobin(2, playedDays);
        league.WriteAll();
        view->SetDocument(doc.get());
        view->m_pStartPlayoffsButton = new CIconButton;
        EXPECT_TRUE(league.LoadInto(*doc));
        fw::SetModalScript([this](fw::Dialog& d) {
            resultsShown += dynamic_cast<CPlayoffResultsDlg*>(&d) != nullptr;
            return LeaveScheduleWithItsButton(d);
        });
    }
    ~HeadlessLeague()
    {
        fw::SetModalScript(nullptr);
        fw::SetBackend(backend);
    }
    HeadlessLeague(const HeadlessLeague&) = delete;
    HeadlessLeague& operator=(const HeadlessLeague&) = delete;

    std::string Schedule() const { return ReadScheduleBytes(league.Path(".sch")); }
    // The league closed and opened again: what its last save stored.
    void Reopen()
    {
        view->SetDocument(nullptr);
        doc = std::make_unique<CKorDoc>();
        view->SetDocument(doc.get());
        EXPECT_TRUE(league.LoadInto(*doc));
    }
};

}  // namespace

// A run whose save fails where the loop stops by itself to save (the regular season's end, a
// playoff round's advance) says so in one box and leaves auto play off: on the full disk the
// next game could not be booked either. The command's own save at its end, failing on the same
// disk, says nothing more; once there is room the next save stores every game.
TEST(SeasonToChampion, AFailedSaveWhereTheLoopStopsLeavesAutoPlayOffInOneBox)
{
    const struct {
        const char* where;
        int playedDays;  // of the regular season's six
        bool playoffs;
    } cases[] = {{"the regular season's end", 0, false}, {"a playoff round's advance", 6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        HeadlessLeague h(c.playedDays);
        if (c.playoffs) {
            h.view->OnStartPlayoffs();
            h.doc->SaveLeague();
        }
        h.prompt.texts.clear();
        {
            const FileSizeLimit full(static_cast<rlim_t>(CFileStream::LengthOf(h.league.Path(".bud")) - 1));
            ASSERT_TRUE(PlayUntilStopped(*h.view, *h.doc));
        }
        EXPECT_EQ(h.doc->m_nAutoPlay, 0);
        EXPECT_EQ(h.resultsShown, c.playoffs ? 1 : 0) << "the run stopped at the first round's results";
        ASSERT_EQ(h.prompt.texts.size(), 1u) << ::testing::PrintToString(h.prompt.texts);
        EXPECT_NE(h.prompt.texts[0].find("The league was not saved."), std::string::npos) << h.prompt.texts[0];
        if (c.playoffs) {
            EXPECT_TRUE(h.prompt.texts[0].ends_with(std::string("\n\nAuto play has stopped.") + kSaveKeptText))
                << h.prompt.texts[0];
        }
        const std::string played = h.Schedule();
        h.doc->SaveChanges();
        h.Reopen();
        EXPECT_EQ(h.Schedule(), played);
    }
}

// A run stopped by what fails no league (the game just played is no longer the open one in the
// playoff schedule: nothing failed to change) keeps the games played before it, as its box
// says: the booking's end takes nothing back, and the next save stores them.
TEST(SeasonToChampion, AGameNotStoredKeepsTheGamesBeforeItForTheNextSave)
{
    HeadlessLeague h(6);
    h.view->OnStartPlayoffs();
    h.doc->SaveLeague();
    CKorDoc& doc = *h.doc;
    // Each game's booking as the loop's: its own unit.
    const auto book = [&](int daysOn) {
        auto standings = std::make_unique<CStandings>();
        CStandings::CPlayoffState state;
        bool found = false;
        standings->NextPlayoffGame(doc.m_strDataFolder, doc.GetLeagueName(), state, doc.m_nMonth, doc.m_nDay,
                                   doc.m_nGameSlot, found);
        EXPECT_TRUE(found);
        doc.m_nDay += daysOn;
        doc.m_strVisitorTeam = "V";
        doc.m_strHomeTeam = "H";
        h.view->m_nScore[1] = 90;
        h.view->m_nScore[2] = 100;
        const CLeagueJournal::Unit booking(false);
        return h.view->EndPlayoffGame();
    };
    ASSERT_TRUE(book(0));
    ASSERT_TRUE(book(0));
    const std::string played = h.Schedule();
    EXPECT_GT(CLeagueJournal::StepLength(h.league.Path("")), 0) << "the two games are owed to the next save";
    h.prompt.texts.clear();
    doc.m_nAutoPlay = 1;
    EXPECT_FALSE(book(3));
    ASSERT_EQ(h.prompt.texts.size(), 1u) << ::testing::PrintToString(h.prompt.texts);
    EXPECT_EQ(h.prompt.texts[0], "The result of V @ H could not be stored: the game is no longer open in the playoff "
                                 "schedule.\n\nThe game was not recorded and auto play has stopped.\n\nThe games "
                                 "played before it are kept: the next save stores them.");
    EXPECT_EQ(doc.m_nAutoPlay, 0);
    EXPECT_EQ(h.Schedule(), played);
    doc.SaveChanges();
    h.Reopen();
    EXPECT_EQ(h.Schedule(), played);
    EXPECT_EQ(h.prompt.texts.size(), 1u) << ::testing::PrintToString(h.prompt.texts);
}

// A playoff day's press whose first result could not be stored is taken back whole: the league
// stays as it was saved, so the save at the press's end does not offer the Game Options again
// (the set-up's game lines are no file's), and the press made again with room shows and stores
// what one press on a roomy disk does.
TEST(SeasonToChampion, APlayoffDayPressedAgainAfterItsFirstResultFailedStoresWhatOnePressStores)
{
    struct Pressed {
        std::string box;  // of the failed press
        int offers = 0;   // of the Game Options, by the last press
        std::map<std::string, std::string> files;
    };
    const auto press = [](bool failFirst) {
        Pressed p;
        SetRunSeed(8);  // the draws of the document's making and of the load
        HeadlessLeague h(6);
        h.view->OnStartPlayoffs();
        h.doc->SaveLeague();
        h.doc->m_bGameOptionsShown = true;  // made at the load
        fw::SetModalScript([&p](fw::Dialog& d) {
            p.offers += dynamic_cast<CGameOptionsDlg*>(&d) != nullptr;
            return LeaveScheduleWithItsButton(d);
        });
        h.prompt.texts.clear();
        if (failFirst) {
            SetRunSeed(7);
            const FileFaults once(FileFaults::Mode::Once, 1);
            h.view->OnSimulateDay();
            p.box = h.prompt.texts.empty() ? "" : h.prompt.texts.front();
        }
        p.offers = 0;
        SetRunSeed(7);
        h.view->OnSimulateDay();
        ClearRunSeed();
        for (const char* ext : {".fro", ".sch", ".bud", ".sta", ".dta"})
            p.files[ext] = ReadWholeFile(h.league.Path(ext));
        return p;
    };
    const Pressed roomy = press(false);
    const Pressed again = press(true);
    EXPECT_TRUE(again.box.starts_with("The result of ")) << again.box;
    EXPECT_NE(again.box.find("the league stays as it was last saved"), std::string::npos) << again.box;
    EXPECT_EQ(again.offers, roomy.offers);
    for (const auto& [ext, bytes] : roomy.files)
        EXPECT_TRUE(again.files.at(ext) == bytes) << ext << " differs";
}

// A series left without the games that could decide it (a damaged grid): the loop plays what
// can be played, then stops with a message instead of running on.
TEST(SeasonToChampion, AnUndecidableSeriesStopsThePlayoffsWithAMessage)
{
    fw::Backend* backend = fw::CurrentBackend();
    fw::SetBackend(nullptr);

    LeagueFixture league(4);
    league.RoundRobin(2, 6);  // every regular-season game played
    league.WriteAll();
    auto doc = std::make_unique<CKorDoc>();
    auto view = std::make_unique<CKorView>();
    view->SetDocument(doc.get());
    ScriptedPrompt prompt;
    ASSERT_TRUE(league.LoadInto(*doc));
    ASSERT_EQ(doc->m_bCareerLeague, 1);
    fw::Wnd play;
    play.SetWindowText("Play");
    doc->m_pPlayButton = &play;
    fw::SetModalScript(LeaveScheduleWithItsButton);

    view->OnStartPlayoffs();
    ASSERT_EQ(CFileStream::LengthOf(league.Path(".sch")), 72718);
    for (int row = 1; row < 7; ++row)
        WritePlayoffCell(league.Path(".sch"), row, 0, CPlayoffCell());
    const CPlayoffCell first = PlayoffCellAt(ReadScheduleBytes(league.Path(".sch")), 0, 0);

    prompt.texts.clear();
    ASSERT_TRUE(PlayUntilStopped(*view, *doc));
    fw::SetModalScript(nullptr);
    fw::SetBackend(backend);

    const std::string expected = "The playoffs cannot go on: the series " + doc->m_strTeamNames[first.visitor - 1] +
                                 " - " + doc->m_strTeamNames[first.home - 1] +
                                 " of round 1 has no game left to play and no winner.";
    ASSERT_FALSE(prompt.texts.empty());
    EXPECT_EQ(prompt.texts.back().rfind(expected, 0), 0u) << prompt.texts.back();
    EXPECT_EQ(view->m_strScreenText.rfind("The playoffs have stopped without a champion:\n", 0), 0u);
    // A season without a champion is not ended: Begin Offseason is not offered.
    EXPECT_EQ(play.GetWindowText(), "Play");
    doc->m_pPlayButton = nullptr;
    EXPECT_EQ(doc->m_nAutoPlay, 0);
    EXPECT_FALSE(doc->m_bAutoPlayRequested);
    // Game 1 of the damaged series and the whole other series were played; round 2 never came.
    const std::string bytes = ReadScheduleBytes(league.Path(".sch"));
    EXPECT_GT(PlayoffCellAt(bytes, 0, 0).visitorPoints + PlayoffCellAt(bytes, 0, 0).homePoints, 0);
    EXPECT_EQ(bytes.size(), 72718u);
}

// One division of two teams under "1 team per division": the field is one team, no round is
// played, and the season still ends, offering Begin Offseason, which rolls it into the
// off-season.
TEST(SeasonToChampion, AOneTeamFieldEndsTheSeasonWithoutSeriesAndReachesTheOffseason)
{
    fw::Backend* backend = fw::CurrentBackend();
    fw::SetBackend(nullptr);

    LeagueFixture league(2);
    for (int t = 0; t < 2; ++t) {
        league.header.teams[t].division = league.header.structure.division[0];
        league.header.teams[t].conference = league.header.structure.conference[0];
    }
    league.header.structure.qualifier = "1 team per division";
    for (std::string& format : league.header.structure.roundFormat)
        format = "None";
    league.RoundRobin(2);
    league.WriteAll();
    auto doc = std::make_unique<CKorDoc>();
    auto view = std::make_unique<CKorView>();
    view->SetDocument(doc.get());
    view->m_pStartPlayoffsButton = new CIconButton;
    doc->m_pPlayButton = new CIconButton;
    doc->m_pAutoPlayButton = new CIconButton;
    doc->m_pPlayButton->SetWindowText("Play");
    ScriptedPrompt prompt;
    ASSERT_TRUE(league.LoadInto(*doc));
    ASSERT_EQ(doc->m_bCareerLeague, 1);
    std::vector<std::string> report;
    fw::SetModalScript([&](fw::Dialog& d) {
        if (auto* dlg = dynamic_cast<CPlayoffResultsDlg*>(&d))
            report = dlg->ReportLines();
        return LeaveScheduleWithItsButton(d);
    });

    ASSERT_TRUE(PlayUntilStopped(*view, *doc))
        << view->m_strScreenText << " " << ::testing::PrintToString(prompt.texts);
    EXPECT_EQ(view->m_strScreenText, "The regular season has ended.\nClick the Start Playoffs Button");
    view->OnStartPlayoffs();
    int presses = 0;
    while (doc->m_gameType != GameType::Exhibition && presses < 4) {
        ++presses;
        ASSERT_TRUE(PlayUntilStopped(*view, *doc));
    }
    EXPECT_EQ(doc->m_gameType, GameType::Exhibition);
    EXPECT_EQ(view->m_strScreenText.rfind("The playoffs have ended.\n", 0), 0u) << view->m_strScreenText;
    EXPECT_NE(view->m_strScreenText.find("Click Begin Offseason"), std::string::npos) << view->m_strScreenText;
    EXPECT_EQ(doc->PlayStepShown(), PlayStep::BeginOffseason);

    prompt.Answer(IdYes);
    view->OnBeginOffseason();
    fw::SetModalScript(nullptr);
    fw::SetBackend(backend);
    EXPECT_NE(doc->m_stage, OffseasonStage::InSeason);
}
