/*
 * Runs the league reset command and its dialog against throwaway leagues on disk, then compares
 * the league's files and the open document with what they held before. Most tests load a league,
 * spoil some of its files, and let a modal script answer the dialog with a chosen source for the
 * cities and arenas. The spoiling has to be done before the reset, and any reference copy has to
 * be read before it too, because the command rewrites the same folder and loads the league again.
 * Two tests drive the dialog directly, without a league behind it.
 */
#include "SeasonDialogsFixture.h"

#include "app/Resource.h"
#include "files/BlankSizes.h"
#include "framework/Application.h"
#include "framework/TestDriver.h"
#include "files/LeagueFile.h"
#include "files/ScheduleFile.h"
#include "platform/FileStream.h"
#include "season/LeagueResetDlg.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// Prompt texts are compared whole, so the closing line break is part of the expected question.
const char kQuestion[] = "Are you sure you want to reset the current league to its original state?\n";

// Asks the view for the command's state as a menu would. The check on the return value matters: if
// the view did not handle the command, the flag would say nothing about the reset.
bool Enabled(CKorView& view)
{
    fw::CmdUI ui(ID_GAME_RESET);
    EXPECT_TRUE(view.OnUpdateCmdUI(ui));
    return ui.m_bEnabled;
}

// Every file of the league's folder, by name.
std::map<std::string, std::string> Folder(const std::string& folder)
{
    std::map<std::string, std::string> files;
    // Names and contents both go into the map, so a file added, removed or changed makes two
    // snapshots differ. The order in which the directory is listed has no effect.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadWholeFile(entry.path().string());
    return files;
}

// City and arena names of the first `count` franchise records of a franchise file.
std::vector<std::string> Places(const std::string& path, int count)
{
    auto lf = std::make_unique<CLeagueFile>();
    lf->ReadFranchises(path);
    std::vector<std::string> places;
    for (int t = 0; t < count; ++t)
        places.push_back(lf->m_League.teams[t].cityName + "|" + lf->m_League.teams[t].arenaName);
    return places;
}

// A draft log as the rookie drafts of `years` leave it: a block of 20,001 bytes for each from
// byte 1, headed by its year, then the blank room of the next.
std::string DraftLog(const std::vector<int>& years)
{
    // Three years give 20000 * 4 + 3 = 80,003 blanks, with headers at bytes 1, 20,002 and 40,003.
    // No years give 20,000 blanks and no header at all.
    std::string log(20000 * (years.size() + 1) + years.size(), ' ');
    for (size_t k = 0; k < years.size(); ++k) {
        const std::string header = "***** " + std::to_string(years[k]) + " rookie draft *****\r\n";
        // As many blanks are taken out as letters put in, so later blocks keep their offsets.
        log.replace(1 + 20001 * k, header.size(), header);
    }
    return log;
}

// The Reset command with the dialog left by OK on `source`.
void Reset(LoadedLeague& f, int source, const std::string& importPath = "")
{
    ModalScript script([&](fw::Dialog& d) {
        // The reloaded league has no user team and offers the options: declined.
        auto* reset = dynamic_cast<CLeagueResetDlg*>(&d);
        if (!reset)
            return int(fw::IDCANCEL);
        auto& dlg = *reset;
        // The choice is set in the fields and OK is returned without pressing the dialog's own
        // button, so its question is not asked. That is why the tests using this helper expect no
        // prompt at all.
        dlg.m_nSource = source;
        dlg.m_strImportPath = importPath;
        return int(fw::IDOK);
    });
    EXPECT_TRUE(f.view->OnCmdMsg(CommandOf(ID_GAME_RESET)));
}

}  // namespace

using LeagueResetTest = DialogTest;

// The first row meets every condition and each other row breaks exactly one, so a wrong answer
// points at the condition that was missed.
TEST_F(LeagueResetTest, EnabledInACareerLeagueWithItsCareerFileBetweenSeasonGames)
{
    struct Case {
        int career;
        bool careerFile;
        const char* caption;
        bool enabled;
    };
    const Case cases[] = {
        {1, true, "Play", true},          {0, true, "Play", false},
        {1, false, "Play", false},        {1, true, "Begin Offseason", false},
        {1, true, "Rookie Draft", false},
    };
    LoadedLeague f;
    // Kept in memory because one row deletes the file. The rows after it need it back, or they
    // would be disabled for the wrong reason.
    const std::string car = ReadWholeFile(f.league.Path(".car"));
    for (const Case& c : cases) {
        f.doc->m_bCareerLeague = c.career;
        if (c.careerFile)
            WriteWholeFile(f.league.Path(".car"), car);
        else
            CFileStream::Remove(f.league.Path(".car"));
        f.doc->m_pPlayButton->SetWindowText(c.caption);
        // The message runs the inputs together: "10Play" is the row with a career league but no
        // career file.
        EXPECT_EQ(Enabled(*f.view), c.enabled) << c.career << c.careerFile << c.caption;
    }
}

TEST_F(LeagueResetTest, TheDialogChoosesTheSourceAndAsksFirst)
{
    TempDir dir;
    CLeagueResetDlg dlg;
    // Folder and league name are set before Create, since the window's first contents are checked
    // straight after it.
    dlg.m_strDataFolder = dir.Path();
    dlg.m_strLeagueName = "fixture";
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.GetWindowText(), "League Reset");
    EXPECT_TRUE(dlg.IsDlgButtonChecked(CLeagueResetDlg::kDefault));
    EXPECT_EQ(dlg.m_nSource, CLeagueResetDlg::kSourceDefault);
    EXPECT_EQ(dlg.GetDlgItemText(CLeagueResetDlg::kImportPath), dlg.m_strImportPath);
    // The league is called "fixture" here, so the suggested file does not take its name from the
    // league.
    EXPECT_NE(dlg.m_strImportPath.find("demo.frn"), std::string::npos);
    Screenshot(dlg, "league_reset");

    // The default button is pressed last: it is already checked when the dialog opens, and only a
    // return from another button shows that it sets the source.
    const std::pair<int, int> radios[] = {{CLeagueResetDlg::kRandomize, CLeagueResetDlg::kSourceRandomize},
                                          {CLeagueResetDlg::kCurrent, CLeagueResetDlg::kSourceCurrent},
                                          {CLeagueResetDlg::kDefault, CLeagueResetDlg::kSourceDefault}};
    for (const auto& [button, source] : radios) {
        dlg.PressButton(button);
        EXPECT_EQ(dlg.m_nSource, source);
    }
    // Stands in for the file chooser, and checks on the way that the dialog asks to open a file
    // and offers only franchise files.
    fw::SetFileDialogScript([](bool open, const std::string& filter) {
        EXPECT_TRUE(open);
        EXPECT_EQ(filter, "Stadium Files (*.frn)|*.frn|");
        return std::string("/leagues/other/cities.frn");
    });
    dlg.PressButton(CLeagueResetDlg::kImport);
    // Taken away right after its one use, so that no later file dialog gets this answer.
    fw::SetFileDialogScript(nullptr);
    EXPECT_EQ(dlg.m_nSource, CLeagueResetDlg::kSourceImport);
    EXPECT_EQ(dlg.m_strImportPath, "/leagues/other/cities.frn");
    // The title is the file's name without folder and extension.
    EXPECT_EQ(dlg.m_strImportTitle, "cities");
    EXPECT_EQ(dlg.GetDlgItemText(CLeagueResetDlg::kImportPath), "/leagues/other/cities.frn");

    ScriptedPrompt prompt;
    // Only the first question is answered No. The second press of OK falls back on the prompt's
    // usual Yes, which shows that a refusal leaves the dialog usable.
    prompt.Answer(IdNo);
    dlg.PressButton(fw::IDOK);
    EXPECT_NE(dlg.GetResult(), fw::IDOK);
    dlg.PressButton(fw::IDOK);
    EXPECT_EQ(dlg.GetResult(), fw::IDOK);
    EXPECT_EQ(prompt.texts, (std::vector<std::string>{kQuestion, kQuestion}));
    dlg.DestroyWindow();
}

TEST_F(LeagueResetTest, ThePlayersDataFolderShowsWhole)
{
    // Data folders of 58 characters, and of 56 in wide letters, and the file he imports: the
    // whole path in sight.
    for (const std::string& folder : {std::string("/home/abcdefghijklmnop/Documents/BasketballLeagues/corvane"),
                                      std::string("/home/MWMWMWMWMWMWMWMW/Documents/WMWMWMWMWMWMWMW/corvane")}) {
        SCOPED_TRACE(folder);
        CLeagueResetDlg dlg;
        dlg.m_strDataFolder = folder;
        dlg.m_strLeagueName = "demo";
        ASSERT_TRUE(dlg.Create());
        dlg.ShowWindow(fw::SW_SHOW);
        fw::PumpMessages();
        EXPECT_EQ(dlg.GetDlgItemText(CLeagueResetDlg::kImportPath), folder + "/demo.frn");
        // Each control whose text needs more room than it has fails on its own, with both widths
        // in the message.
        for (const fw::CutText& cut : fw::CutTexts(dlg))
            ADD_FAILURE() << "control " << cut.id << " \"" << cut.text << "\" needs " << cut.needed << " px, has "
                          << cut.room;
        // The folder lengths differ, 58 and 56, so the two pictures get different names.
        Screenshot(dlg, "league_reset_folder_" + std::to_string(folder.size()));
        dlg.DestroyWindow();
    }
}

TEST_F(LeagueResetTest, CancelChangesNothing)
{
    LoadedLeague f;
    const auto before = Folder(f.league.Folder());
    ModalScript script([](fw::Dialog&) { return fw::IDCANCEL; });
    EXPECT_TRUE(f.view->OnCmdMsg(CommandOf(ID_GAME_RESET)));
    // Compared inside EXPECT_TRUE so that a failure does not print every file of the league.
    EXPECT_TRUE(Folder(f.league.Folder()) == before);
}

// Spoils a league in as many ways as a season does and resets it once from each source. All checks
// but those on the franchise file are the same for the four sources.
TEST_F(LeagueResetTest, TheLeagueReturnsToItsCreation)
{
    const std::string shipped = std::string(KOR_SOURCE_DIR) + "/data/default.frn";
    for (int source : {1, 2, 3, 4}) {
        LoadedLeague f;
        // A season under way: a played game, a playoff section, a traded player, changed
        // off-court ratings, a later season (three drafts after the first, 2001) and stage, a
        // history.
        f.league.Game(0, 0, 0, 1, 2, 101, 99);
        // The schedule is written first, because the playoff header then goes into the same file.
        f.league.WriteSchedule();
        WritePlayoffHeader(f.league.Path(".sch"), CPlayoffHeader{true, {"471100101"}, 1, 1});
        WriteWholeFile(f.league.Path(".his"), std::string(4000, 'h'));
        WriteWholeFile(f.league.Path(".dra"), DraftLog({2001, 2002, 2003}));
        // Three drafts after 2001 bring the header to 2004. The reset has to find its way back to
        // 2001, the year heading the log's first block.
        WriteLeagueHeaderYear(f.league.Path(".lge"), 2004);
        const std::string name = f.doc->m_League.players[1].fullName;
        f.doc->m_League.players[1].fullName = "Somebody Else";
        // The new name is saved as well as set. Otherwise a plain reload would bring the old one
        // back, and the check after the reset would prove nothing.
        f.doc->MarkRostersEdited();
        f.doc->SaveLeague();
        // Off-court ratings records of slots 1..580 start at 1,001, 500 bytes each.
        std::string msc = ReadWholeFile(f.league.Path(".msc"));
        // Byte 1,050 lies in the record of slot 1. Six characters replace six, so the records
        // behind it do not move.
        msc.replace(1001 + 49, 6, "999999");
        WriteWholeFile(f.league.Path(".msc"), msc);
        f.doc->m_stage = OffseasonStage::TradingHeld;
        std::filesystem::copy_file(shipped, f.league.Folder() + "/default.frn");
        const std::string imported = f.league.Folder() + "/other.frn";
        auto lf = std::make_unique<CLeagueFile>();
        for (int t = 0; t < 100; ++t) {
            lf->m_League.teams[t].cityName = "Import City " + std::to_string(t);
            lf->m_League.teams[t].arenaName = "Import Arena " + std::to_string(t);
        }
        // The file is made at its full blank size before the records are written into it.
        lf->CreateBlankFile(imported, blank_size::kFranchises);
        lf->WriteFranchises(imported);
        // Read last before the reset, as the reference for whether the franchise file was kept or
        // replaced.
        const std::string frn = ReadWholeFile(f.league.Path(".frn"));

        ScriptedPrompt prompt;
        Reset(f, source, imported);

        const char* const kept = source == 3 ? "current" : "other";
        SCOPED_TRACE(kept);
        SCOPED_TRACE(source);
        const std::pair<const char*, long long> blanks[] = {{".tra", 64000}, {".rec", 66000}, {".all", 66000},
                                                            {".box", 10000}, {".pbp", 33000}, {".fro", 350000}};
        for (const auto& [extension, size] : blanks)
            EXPECT_EQ(CFileStream::LengthOf(f.league.Path(extension)), size) << extension;
        EXPECT_EQ(CFileStream::LengthOf(f.league.Path(".sta")), blank_size::kStatistics);
        EXPECT_FALSE(CFileStream::Exists(f.league.Path(".his")));
        for (const char* extension : {".car", ".sal"})
            EXPECT_TRUE(CFileStream::Exists(f.league.Path(extension))) << "made anew by the load: " << extension;

        // The schedule: every game kept, every result 0, no playoffs.
        const std::string sch = ReadWholeFile(f.league.Path(".sch"));
        // An assertion, since the cells read next depend on the file having its full length.
        ASSERT_EQ(sch.size(), 64000u);
        // The code is the visitor's number times 100 plus the home team's: 102 is team 1 at team
        // 2, the game played above, still scheduled.
        EXPECT_EQ(SeasonCellAt(sch, 0, 0, 0).code, 102);
        ForEachSeasonCell(sch, [](int, int, int, int, int result) { EXPECT_EQ(result, 0); });

        EXPECT_EQ(ReadWholeFile(f.league.Path(".lge")).substr(kHeaderYear, 4), "2001");
        EXPECT_FALSE(CFileStream::Exists(f.league.Path(".dra")));
        EXPECT_EQ(f.doc->m_stage, OffseasonStage::InSeason);
        EXPECT_EQ(f.doc->m_League.players[1].fullName, name);
        // The 290,000 bytes compared, 580 records of 500, include the rating overwritten at byte
        // 1,050.
        EXPECT_TRUE(ReadWholeFile(f.league.Path(".msc")).substr(1001, 580 * 500) ==
                    ReadWholeFile(f.league.Path(".csm")).substr(1001, 580 * 500));

        // Source 1 takes the places of the shipped file, 3 keeps the franchise file byte for byte,
        // 4 takes the imported places, and 2 must only leave something different from before.
        if (source == 1) {
            EXPECT_EQ(Places(f.league.Path(".frn"), 32), Places(shipped, 32));
            EXPECT_NE(Places(shipped, 1)[0], "City 1|Arena 1");  // the shipped file names its cities
        } else if (source == 3)
            EXPECT_TRUE(ReadWholeFile(f.league.Path(".frn")) == frn);
        else if (source == 4)
            EXPECT_EQ(Places(f.league.Path(".frn"), 32), Places(imported, 32));
        else  // made anew by the load
            EXPECT_FALSE(ReadWholeFile(f.league.Path(".frn")) == frn);
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_EQ(prompt.texts, std::vector<std::string>{}) << prompt.texts.front();
    }
}

// Each rookie draft moves the header's year on: a reset takes it back to the year the league
// was created for, and awards, box scores and picks then name that season.
TEST_F(LeagueResetTest, TheYearReturnsToTheLeaguesFirstSeason)
{
    struct Case {
        int header;
        std::vector<int> drafts;
        int first;
    };
    // Without a draft log the header's own year stands. With drafts for 2026 and 2027 the header
    // says 2028, and the log's first block gives 2026.
    const Case cases[] = {
        {2026, {}, 2026},            // in its first season
        {2028, {2026, 2027}, 2026},  // two seasons on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        LoadedLeague f;
        WriteLeagueHeaderYear(f.league.Path(".lge"), c.header);
        // The league was loaded before its header was changed, so the document has to read the
        // year again.
        f.doc->ReadLeagueStartYear();
        // An empty list writes no file at all: a log of blanks without a header would be another
        // case.
        if (!c.drafts.empty())
            WriteWholeFile(f.league.Path(".dra"), DraftLog(c.drafts));
        ScriptedPrompt prompt;
        Reset(f, CLeagueResetDlg::kSourceCurrent);
        EXPECT_EQ(ReadWholeFile(f.league.Path(".lge")).substr(kHeaderYear, 4), std::to_string(c.first));
        EXPECT_EQ(f.doc->m_nSeasonYear, c.first);
        EXPECT_TRUE(prompt.texts.empty());
    }
}

// The import path names a file that does not exist. The reset still goes through without a
// message, and the league ends up with a new franchise file rather than its old one or none.
TEST_F(LeagueResetTest, AMissingSourceFileLeavesTheCitiesToTheLoad)
{
    LoadedLeague f;
    const std::string frn = ReadWholeFile(f.league.Path(".frn"));
    ScriptedPrompt prompt;
    Reset(f, CLeagueResetDlg::kSourceImport, f.league.Folder() + "/nowhere.frn");
    EXPECT_TRUE(prompt.texts.empty());
    EXPECT_TRUE(CFileStream::Exists(f.league.Path(".frn")));
    EXPECT_FALSE(ReadWholeFile(f.league.Path(".frn")) == frn);
    EXPECT_FALSE(f.doc->m_bNoLeague);
}
