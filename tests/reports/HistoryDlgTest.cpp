// The History dialogs, opened by their commands on a fixture league and driven as a person
// uses them.
#include "reports/HistoryDlgFixture.h"

#include "app/HelpTopics.h"
#include "app/Resource.h"
#include "framework/PropertySheet.h"
#include "offseason/TrainingCamp.h"
#include "reports/HallOfFameDlg.h"
#include "reports/PropSheet.h"
#include "reports/TeamHistoryDlg.h"
#include "season/Standings.h"
#include "support/ListTexts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

CPlayer Inductee(const std::string& position, const std::string& name, int id)
{
    CPlayer p;
    p.position = position;
    p.SetName(name);
    p.id = id;
    return p;
}

// One election's block as training camp writes it: its lines, then blanks to 1,000 bytes.
std::string ElectionBlock(const std::vector<CPlayer>& players, int year)
{
    std::string block;
    for (const CPlayer& p : players)
        block += HallOfFameLine(p, year);
    block.resize(std::max<size_t>(block.size(), 1000), ' ');
    return block;
}

// Seasons appended to the history file by the league's own writer.
void AppendSeasons(CKorDoc& doc, const std::vector<std::pair<int, std::vector<std::string>>>& seasons)
{
    for (const auto& [year, lines] : seasons) {
        auto standings = std::make_unique<CStandings>();
        standings->m_strDataFolder = doc.m_strDataFolder;
        standings->m_strLeagueName = doc.GetLeagueName();
        standings->m_nSeasonYear = year;
        for (size_t t = 0; t < lines.size(); ++t)
            standings->m_strHistoryLine[t] = lines[t];
        standings->AppendHistory();
    }
}

}  // namespace

TEST_F(HistoryDlgTest, HallOfFameListsEveryElectionAndOpensTheCareerById)
{
    Doc().m_bCareerLeague = 1;
    WriteWholeFile(Doc().LeaguePath(".hof"),
                   ElectionBlock({Inductee("PG", "Ray Mellon", 12), Inductee(" C", "Big Tom Okafor", 7)}, 2003) +
                       ElectionBlock({Inductee("SF", "Lee Ash", 301)}, 2004));
    YearByYearSheets sheets;
    Run<CHallOfFameDlg>(ID_HISTORY_HALL_OF_FAME, [&](CHallOfFameDlg& dlg) {
        EXPECT_EQ(Texts(dlg.m_lbInductees), (std::vector<std::string>{"PG Ray Mellon was elected in 2003.",
                                                                      "C  Big Tom Okafor was elected in 2003.",
                                                                      "SF Lee Ash was elected in 2004."}));
        EXPECT_EQ(dlg.m_nPlayerIds, (std::vector<int>{12, 7, 301}));
        EXPECT_EQ(dlg.m_lbInductees.GetCurSel(), 2);
        Screenshot(dlg, "hall_of_fame");
        dlg.m_lbInductees.UserDoubleClick(0);
        dlg.m_lbInductees.UserDoubleClick(2);
    });
    EXPECT_EQ(sheets.captions,
              (std::vector<std::string>{"PG Ray Mellon was elected in 2003.", "SF Lee Ash was elected in 2004."}));
    EXPECT_EQ(sheets.ids, (std::vector<int>{12, 301}));
}

TEST_F(HistoryDlgTest, HallOfFameOfBlankShortOrDamagedFiles)
{
    Doc().m_bCareerLeague = 1;
    const std::string path = Doc().LeaguePath(".hof");
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"blanks only", std::string(1000, ' '), {}},
        {"empty", "", {}},
        {"line cut short", "PG Ray", {"PG Ray was elected in ."}},
        {"binary", std::string("\x01\xff\x00zz", 5) + "\r\n", {std::string("\x01\xff", 2) + " " + " was elected in ."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteWholeFile(path, c.bytes);
        int sheets = 0;
        fw::SetSheetScript([&](fw::PropertySheet&) {
            ++sheets;
            return fw::IDCANCEL;
        });
        Run<CHallOfFameDlg>(ID_HISTORY_HALL_OF_FAME, [&](CHallOfFameDlg& dlg) {
            EXPECT_EQ(Texts(dlg.m_lbInductees).size(), c.lines.size());
            if (c.lines.empty()) {
                EXPECT_EQ(dlg.m_lbInductees.GetCurSel(), -1);
                dlg.OnDblclkInductee();  // nothing selected: nothing opens
                dlg.PressButton(CHallOfFameDlg::kCareerStats);
            }
        });
        fw::SetSheetScript(nullptr);
        EXPECT_EQ(sheets, 0);
    }
}

TEST_F(HistoryDlgTest, TeamResultsCountTitlesFinalsAndPlayoffsOfTheTeamsOwnLines)
{
    Doc().m_bCareerLeague = 1;
    Doc().m_strTeamNames[0] = "Hawks";
    Doc().m_strTeamNames[1] = "Closers";  // "lose" in its own name
    Doc().m_strTeamNames[2] = "Owls";
    Doc().m_strTeamNames[3] = "Pines";
    const std::string inFinal = " in the championship";
    AppendSeasons(Doc(),
                  {
                      {2001,
                       {"Hawks (50-32) defeat the Closers (48-34) 4 games to 2" + inFinal,
                        "Closers (48-34) lose to the Hawks (50-32) 4 games to 2" + inFinal,
                        "Owls (40-42) lose to the Hawks (50-32) 4 games to 1 in the semi-finals", "Pines (20-62)"}},
                      {2002,
                       {"Hawks (45-37) lose to the Closers (52-30) 4 games to 3" + inFinal,
                        "Closers (52-30) defeat the Hawks (45-37) 4 games to 3" + inFinal,
                        "Owls (41-41) lose to the Closers (52-30) 3 games to 0 in the first round", "Pines (22-60)"}},
                      {2003,
                       {"Hawks (44-38) lose to the Owls (47-35) 3 games to 1 in the first round", "Closers (30-52)",
                        "Owls (47-35) defeat the Hawks (44-38) 4 games to 0" + inFinal, "Pines (25-57)"}},
                      {2004,
                       {"Hawks (41-41) lose to the Owls (50-32) 4 games to 1 in the quarter-finals", "Closers (31-51)",
                        "Owls (50-32) defeat the Pines (49-33) 4 games to 2" + inFinal,
                        "Pines (49-33) lose to the Owls (50-32) 4 games to 2" + inFinal}},
                  });
    struct Case {
        int team;
        std::vector<std::string> totals;
        size_t seasons;
    };
    const Case cases[] = {
        {0, {"Championships: 1", "Finals: 2", "Playoffs: 4"}, 4},
        {1, {"Championships: 1", "Finals: 2", "Playoffs: 2"}, 4},
        {2, {"Championships: 2", "Finals: 2", "Playoffs: 4"}, 4},
        {3, {"Championships: 0", "Finals: 1", "Playoffs: 1"}, 4},
    };
    Run<CTeamHistoryDlg>(ID_HISTORY_TEAM_RESULTS, [&](CTeamHistoryDlg& dlg) {
        EXPECT_EQ(dlg.m_cbTeam.GetCount(), 4);
        EXPECT_EQ(dlg.m_cbTeam.GetCurSel(), Doc().m_nFirstHumanTeam);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.team);
            dlg.m_cbTeam.UserSelect(c.team);
            EXPECT_EQ(Texts(dlg.m_lbTotals), c.totals);
            const auto seasons = Texts(dlg.m_lbSeasons);
            ASSERT_EQ(seasons.size(), c.seasons);
            EXPECT_EQ(seasons.front().rfind(Doc().m_strTeamNames[c.team] + " (", 0), 0u);
            EXPECT_EQ(seasons.back().substr(seasons.back().size() - 6), "(2004)");
            EXPECT_EQ(dlg.m_lbSeasons.GetCurSel(), 3);
        }
        dlg.m_cbTeam.UserSelect(0);
        Screenshot(dlg, "team_results");
    });

    // A team that never reached the playoffs.
    std::remove(Doc().LeaguePath(".his").c_str());
    AppendSeasons(Doc(), {{2005, {"Hawks (10-72)", "Closers (12-70)"}}, {2006, {"Hawks (11-71)"}}});
    Run<CTeamHistoryDlg>(ID_HISTORY_TEAM_RESULTS, [&](CTeamHistoryDlg& dlg) {
        dlg.m_cbTeam.UserSelect(0);
        EXPECT_EQ(Texts(dlg.m_lbSeasons), (std::vector<std::string>{"Hawks (10-72) (2005)", "Hawks (11-71) (2006)"}));
        EXPECT_EQ(Texts(dlg.m_lbTotals), (std::vector<std::string>{"Championships: 0", "Finals: 0", "Playoffs: 0"}));
    });
}

TEST_F(HistoryDlgTest, TeamResultsOfBlankShortOrDamagedFiles)
{
    Doc().m_bCareerLeague = 1;
    const std::vector<std::string> zeros{"Championships: 0", "Finals: 0", "Playoffs: 0"};
    for (const std::string& bytes : {std::string(4000, ' '), std::string(), std::string("(\x00)\r\n)(", 7),
                                     Doc().m_strTeamNames[0] + " (", Doc().m_strTeamNames[0] + " (3-1"}) {
        WriteWholeFile(Doc().LeaguePath(".his"), bytes);
        Run<CTeamHistoryDlg>(ID_HISTORY_TEAM_RESULTS, [&](CTeamHistoryDlg& dlg) {
            dlg.m_cbTeam.UserSelect(0);
            EXPECT_LE(dlg.m_lbSeasons.GetCount(), 1);
            EXPECT_EQ(Texts(dlg.m_lbTotals), zeros);
        });
    }
    // No user team, or an index past the names: the first team is shown.
    Doc().m_strTeamNames[2].clear();
    Doc().m_strTeamNames[3].clear();
    Doc().m_nFirstHumanTeam = 3;
    auto dlg = std::make_unique<CTeamHistoryDlg>();
    dlg->m_nTeam = 3;
    for (int t = 0; t < kTeamTableSize; ++t)
        dlg->m_strTeams[t] = Doc().m_strTeamNames[t];
    dlg->m_strFolder = Doc().m_strDataFolder;
    dlg->m_strLeague = Doc().GetLeagueName();
    ASSERT_TRUE(dlg->Create());
    EXPECT_EQ(dlg->m_cbTeam.GetCount(), 2);
    EXPECT_EQ(dlg->m_cbTeam.GetCurSel(), 0);
    EXPECT_EQ(Texts(dlg->m_lbTotals), zeros);
    dlg->DestroyWindow();
}

TEST_F(HistoryDlgTest, HistoryCommandsNeedTheirFilesInACareerLeague)
{
    const std::pair<int, const char*> commands[] = {
        {ID_HISTORY_HALL_OF_FAME, ".hof"}, {ID_HISTORY_TEAM_RESULTS, ".his"}, {ID_HISTORY_ROOKIE_DRAFTS, ".dra"}};
    for (const auto& [command, extension] : commands) {
        SCOPED_TRACE(extension);
        Doc().m_bCareerLeague = 1;
        EXPECT_FALSE(Enabled(command));
        WriteWholeFile(Doc().LeaguePath(extension), std::string(1000, ' '));
        EXPECT_TRUE(Enabled(command));
        Doc().m_bCareerLeague = 0;
        EXPECT_FALSE(Enabled(command));
        std::remove(Doc().LeaguePath(extension).c_str());
    }
}

TEST_F(HistoryDlgTest, HelpTopicsHaveTexts)
{
    RegisterProgramHelpTopics();
    for (int topic : {CHallOfFameDlg::kHelpTopic, CTeamHistoryDlg::kHelpTopic})
        EXPECT_NE(fw::FindHelpTopic(topic), nullptr) << topic;
    Doc().m_bCareerLeague = 1;
    Run<CHallOfFameDlg>(ID_HISTORY_HALL_OF_FAME, [](CHallOfFameDlg& dlg) {
        fw::ResetLastHelpRequest();
        dlg.PressHelpKey();
        EXPECT_EQ(fw::LastHelpRequest(), CHallOfFameDlg::kHelpTopic);
    });
}
