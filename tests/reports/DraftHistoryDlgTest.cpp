// Previous Rookie Drafts, opened by its command on a fixture league whose draft history file
// is written by the rookie draft itself.
#include "reports/HistoryDlgFixture.h"

#include "app/HelpTopics.h"
#include "app/Resource.h"
#include "draft/RookieDraft.h"
#include "files/LeagueFile.h"
#include "files/LeagueHeader.h"
#include "platform/Format.h"
#include "reports/DraftHistoryDlg.h"
#include "support/ListTexts.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Rookie drafts of a two-team league of its own, one for each year, each played by the
// computer and saved; the draft history file they leave, and each draft's log.
std::string SavedDrafts(const std::vector<int>& years, std::vector<Lines>& logs)
{
    // The directory is local to this function, which is why the file's bytes are returned and not
    // its path.
    TempDir dir;
    auto path = [&dir](const char* extension) { return dir.File(std::string("lg") + extension); };
    WriteWholeFile(path(".lge"), std::string(5000, ' '));
    auto league = std::make_unique<CLeagueData>();
    // Each team owns its own pick in both rounds. Rounds and teams are numbered from 1 here, while
    // the draft's team arrays below start at 0.
    CDraftPicks picks;
    for (int round = 1; round <= 2; ++round)
        for (int team = 1; team <= 2; ++team)
            picks.owner[1][round][team] = team;
    for (int year : years) {
        auto pool = std::make_unique<CLeagueFile>();
        // Six prospects for four picks, so the pool cannot run out. The year is part of the name,
        // as in "Rook 2002-3", so picks of one draft cannot pass for those of another.
        for (int k = 1; k <= 6; ++k) {
            CPlayer& p = pool->m_pProspects[k];
            p.fullName = Format("Rook %d-%d", year, k);
            p.position = k % 2 ? "PG" : " C";
            p.age = 21;
            p.games = 30;
            p.minutes = 900 + k;
        }
        // The pool and the header's year are on disk before the draft opens, since Open takes no
        // arguments and works from the folder and league name.
        pool->CreateBlankFile(path(".roo"), 20000);
        pool->WriteProspectPool(path(".roo"), false);
        WriteLeagueHeaderYear(path(".lge"), year);

        auto draft = std::make_unique<CRookieDraft>();
        draft->m_nTeams = 2;
        draft->m_nYear = year;
        draft->m_strDataFolder = dir.Path();
        draft->m_strLeagueName = "lg";
        for (int t = 0; t < 2; ++t) {
            draft->m_strTeamNames[t] = t == 0 ? "Hawks" : "Owls";
            draft->m_controllers[t] = TeamController::Computer;
            // Gives 0.5 and 0.6, so the two teams are not level when the order is set.
            draft->m_dWinPct[t] = 0.5 + 0.1 * t;
        }
        draft->SetDraftOrder(picks);
        draft->BuildCamp(league->players.get());
        EXPECT_TRUE(draft->Open());
        draft->Draft(0);
        EXPECT_TRUE(draft->Save());
        // The log kept in memory is the yardstick: the dialog must show the same lines after they
        // have been through the file.
        logs.push_back(draft->Log());
    }
    return ReadWholeFile(path(".dra"));
}

Lines Headers(const fw::ComboBox& combo)
{
    Lines headers;
    for (int i = 0; i < combo.GetCount(); ++i)
        headers.push_back(combo.GetLBText(i));
    return headers;
}

// What the list must show of a draft's log: its lines through "* End of Draft *".
Lines Shown(const Lines& log)
{
    // Drops only empty lines; it does not look for the end line, so it suits logs that finish with
    // it, which the test asserts.
    Lines shown;
    for (const std::string& line : log)
        if (!line.empty())
            shown.push_back(line);
    return shown;
}

}  // namespace

TEST_F(HistoryDlgTest, RookieDraftsListEverySavedDraftAndTheChosenOnesPicks)
{
    Doc().m_bCareerLeague = 1;
    std::vector<Lines> logs;
    const std::string dra = SavedDrafts({2001, 2002, 2003}, logs);
    // Three drafts come to 80,003 bytes, which is 20,000 and three times 20,001.
    ASSERT_EQ(dra.size(), 80003u);
    ASSERT_EQ(logs.size(), 3u);
    // Shown relies on this: with the end line last, the whole log belongs in the list.
    ASSERT_EQ(logs[2].back(), "* End of Draft *");
    WriteWholeFile(Doc().LeaguePath(".dra"), dra);
    EXPECT_TRUE(Enabled(ID_HISTORY_ROOKIE_DRAFTS));

    RegisterProgramHelpTopics();
    Run<CDraftHistoryDlg>(ID_HISTORY_ROOKIE_DRAFTS, [&](CDraftHistoryDlg& dlg) {
        EXPECT_EQ(Headers(dlg.m_cbDrafts), (Lines{"***** 2001 rookie draft *****", "***** 2002 rookie draft *****",
                                                  "***** 2003 rookie draft *****"}));
        // The latest draft starts out chosen, so its picks are listed before anything is selected.
        EXPECT_EQ(dlg.m_cbDrafts.GetCurSel(), 2);
        EXPECT_EQ(Texts(dlg.m_lbPlayers), Shown(logs[2]));
        Screenshot(dlg, "rookie_drafts");
        dlg.m_cbDrafts.UserSelect(0);
        EXPECT_EQ(Texts(dlg.m_lbPlayers), Shown(logs[0]));
        // The draft's title stands in the combo box only; the list starts with the line after it.
        EXPECT_EQ(Texts(dlg.m_lbPlayers).front(), "* Start Round 1 *");
        fw::ResetLastHelpRequest();
        dlg.PressHelpKey();
        EXPECT_EQ(fw::LastHelpRequest(), CDraftHistoryDlg::kHelpTopic);
    });
    EXPECT_NE(fw::FindHelpTopic(CDraftHistoryDlg::kHelpTopic), nullptr);
}

TEST_F(HistoryDlgTest, RookieDraftsOfBlankShortOrDamagedFiles)
{
    Doc().m_bCareerLeague = 1;
    // One block of 250 picks and no end: the block's first 200 lines are read, its header and 199.
    std::string endless = " ***** 2001 rookie draft *****\r\n";
    for (int pick = 1; pick <= 250; ++pick)
        endless += Format("Round 1 Pick %d\r\n", pick);
    // The expected counts fit one draft for each full 20,001 bytes: 20,000 gives none, 30,000 and
    // 40,001 give one, 45,000 gives two.
    endless.resize(40001, ' ');
    // Blank lines are skipped, nothing after the end is shown.
    std::string blanks = " ***** 2001 rookie draft *****\r\n\r\nRound 1 Pick 1\r\n   \r\n* End of Draft *\r\nlater\r\n";
    blanks.resize(40001, ' ');
    std::string noise;
    // The explicit length 6 matters, as the text starts with a zero byte and would otherwise be
    // taken as empty. 7,500 repeats make exactly 45,000 bytes.
    while (noise.size() < 45000)
        noise += std::string("\x00\xff\r\r\n*", 6);
    struct Case {
        const char* what;
        std::string bytes;
        size_t drafts;
        Lines shown;  // when given
    };
    // What the list must show when no end line stops the reading: 200 lines less the title, so
    // picks 1 to 199 of the 250.
    Lines first199;
    for (int pick = 1; pick <= 199; ++pick)
        first199.push_back(Format("Round 1 Pick %d", pick));
    const Case cases[] = {
        {"empty", "", 0, {}},
        {"no draft saved yet", std::string(20000, ' '), 0, {}},
        {"no end of draft", endless, 1, first199},
        {"blank lines and a line after the end", blanks, 1, {"Round 1 Pick 1", "* End of Draft *"}},
        {"cut in the second block", endless.substr(0, 30000), 1, first199},
        {"noise", noise, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteWholeFile(Doc().LeaguePath(".dra"), c.bytes);
        ScriptedPrompt prompt;
        Run<CDraftHistoryDlg>(ID_HISTORY_ROOKIE_DRAFTS, [&](CDraftHistoryDlg& dlg) {
            EXPECT_EQ(size_t(dlg.m_cbDrafts.GetCount()), c.drafts);
            // With no drafts this is -1, the value for no selection; otherwise it is the last
            // entry.
            EXPECT_EQ(dlg.m_cbDrafts.GetCurSel(), int(c.drafts) - 1);
            const Lines shown = Texts(dlg.m_lbPlayers);
            EXPECT_LE(shown.size(), 199u);
            // An empty expectation counts only where no draft is found. For the noise case the
            // text is left open and just the limit of 199 lines is checked.
            if (!c.shown.empty() || c.drafts == 0) {
                EXPECT_EQ(shown, c.shown);
            }
            dlg.ShowDraftedPlayers();  // nothing selected in an empty file: no block is read
        });
        EXPECT_TRUE(prompt.texts.empty());
    }
    // A file that went away while the command was enabled is reported.
    std::remove(Doc().LeaguePath(".dra").c_str());
    ScriptedPrompt prompt;
    // Created directly and not through its command, so the folder and league name have to be
    // filled in by hand before Create.
    auto dlg = std::make_unique<CDraftHistoryDlg>();
    dlg->m_strFolder = Doc().m_strDataFolder;
    dlg->m_strLeague = Doc().GetLeagueName();
    ASSERT_TRUE(dlg->Create());
    EXPECT_EQ(dlg->m_cbDrafts.GetCount(), 0);
    dlg->DestroyWindow();
    // Unlike the short and damaged files above, a missing file gives one report; the dialog still
    // opens, with an empty combo box.
    EXPECT_EQ(prompt.texts.size(), 1u);
}
