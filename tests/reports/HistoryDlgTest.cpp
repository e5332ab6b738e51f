// The History dialogs, opened by their commands on a fixture league and driven as a person
// uses them.
#include "seasondialogs/SeasonDialogsFixture.h"

#include "app/HelpTopics.h"
#include "app/Resource.h"
#include "framework/PropertySheet.h"
#include "offseason/TrainingCamp.h"
#include "reports/HallOfFameDlg.h"
#include "reports/PropSheet.h"
#include "support/ListTexts.h"

#include <gtest/gtest.h>

#include <functional>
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

class HistoryDlgTest : public DialogTest {
protected:
    LoadedLeague m_league;
    CKorDoc& Doc() { return *m_league.doc; }
    CKorView& View() { return *m_league.view; }

    bool Enabled(int id)
    {
        fw::CmdUI ui(id);
        View().OnUpdateCmdUI(ui);
        return !ui.m_bEnableSet || ui.m_bEnabled;
    }

    // The command with `act` as the person at its dialog.
    template <class D>
    void Run(int command, const std::function<void(D&)>& act)
    {
        int runs = 0;
        ModalScript script([&](fw::Dialog& d) {
            auto& dlg = dynamic_cast<D&>(d);
            ++runs;
            EXPECT_TRUE(dlg.Create());
            act(dlg);
            dlg.DestroyWindow();
            return fw::IDOK;
        });
        EXPECT_TRUE(View().OnCmdMsg(CommandOf(command)));
        EXPECT_EQ(runs, 1);
    }
};

}  // namespace

TEST_F(HistoryDlgTest, HallOfFameListsEveryElectionAndOpensTheCareerById)
{
    Doc().m_bCareerLeague = 1;
    WriteWholeFile(Doc().LeaguePath(".hof"),
                   ElectionBlock({Inductee("PG", "Ray Mellon", 12), Inductee(" C", "Big Tom Okafor", 7)}, 2003) +
                       ElectionBlock({Inductee("SF", "Lee Ash", 301)}, 2004));
    std::vector<std::string> captions;
    std::vector<int> ids;
    fw::SetSheetScript([&](fw::PropertySheet& s) {
        auto& sheet = dynamic_cast<CPropSheet&>(s);
        captions.push_back(sheet.GetWindowText());
        EXPECT_TRUE(sheet.HasPage(sheet.m_pageYears));
        EXPECT_FALSE(sheet.HasPage(sheet.m_pageRatings));
        EXPECT_FALSE(sheet.HasPage(sheet.m_pageStats));
        EXPECT_FALSE(sheet.HasPage(sheet.m_pageContract));
        ids.push_back(sheet.m_pageYears.PlayerId());
        return fw::IDCANCEL;
    });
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
    fw::SetSheetScript(nullptr);
    EXPECT_EQ(captions,
              (std::vector<std::string>{"PG Ray Mellon was elected in 2003.", "SF Lee Ash was elected in 2004."}));
    EXPECT_EQ(ids, (std::vector<int>{12, 301}));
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

TEST_F(HistoryDlgTest, HistoryCommandsNeedTheirFilesInACareerLeague)
{
    WriteWholeFile(Doc().LeaguePath(".hof"), ElectionBlock({Inductee("PG", "Ray Mellon", 12)}, 2003));
    Doc().m_bCareerLeague = 0;
    EXPECT_FALSE(Enabled(ID_HISTORY_HALL_OF_FAME));
    Doc().m_bCareerLeague = 1;
    EXPECT_TRUE(Enabled(ID_HISTORY_HALL_OF_FAME));
    std::remove(Doc().LeaguePath(".hof").c_str());
    EXPECT_FALSE(Enabled(ID_HISTORY_HALL_OF_FAME));
}

TEST_F(HistoryDlgTest, HelpTopicsHaveTexts)
{
    RegisterProgramHelpTopics();
    for (int topic : {CHallOfFameDlg::kHelpTopic})
        EXPECT_NE(fw::FindHelpTopic(topic), nullptr) << topic;
    Doc().m_bCareerLeague = 1;
    Run<CHallOfFameDlg>(ID_HISTORY_HALL_OF_FAME, [](CHallOfFameDlg& dlg) {
        fw::ResetLastHelpRequest();
        dlg.PressHelpKey();
        EXPECT_EQ(fw::LastHelpRequest(), CHallOfFameDlg::kHelpTopic);
    });
}
