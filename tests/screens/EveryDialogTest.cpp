// Every dialog of the program, opened as a player opens it on the demo league (and on the demo
// league with 32-character team names and 16-character player names): no text of a list,
// label, button or combo box may be wider than the room its dialog gives it.
#include "app/KorApp.h"
#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "draft/RookieDraftDlg.h"
#include "editors/DepthChartDlg.h"
#include "editors/PlayerEditorDlg.h"
#include "framework/Application.h"
#include "framework/DC.h"
#include "framework/Dialog.h"
#include "framework/PropertySheet.h"
#include "framework/Resources.h"
#include "framework/TestDriver.h"
#include "franchise/BudgetSheetDlg.h"
#include "franchise/TeamStaffsDlg.h"
#include "game/GameEngine.h"
#include "model/Random.h"
#include "platform/LeagueJournal.h"
#include "platform/LeaguePath.h"
#include "platform/Prompt.h"
#include "reports/SavedBoxScoresDlg.h"
#include "reports/StatsRatingsDlg.h"
#include "season/ExhibitionTeamsDlg.h"
#include "season/GameTypeDlg.h"
#include "season/ScheduleDlg.h"
#include "support/CommandNotify.h"
#include "support/DemoFolder.h"
#include "support/LongTeamNames.h"
#include "transactions/TradeProposalDlg.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Questions answered No (or Cancel): opening a dialog must change nothing.
class NoPrompt : public IPrompt {
public:
    NoPrompt() : m_previous(CurrentPrompt()) { SetPrompt(this); }
    ~NoPrompt() override { SetPrompt(m_previous); }
    int Ask(const std::string&, MessageButtons buttons, MessageIcon) override
    {
        return buttons == MbYesNo ? IdNo : buttons == MbOk ? IdOk : IdCancel;
    }

private:
    IPrompt* m_previous;
};


// Renames the teams and players of the league files in `folder` (names stand in fixed fields
// padded with blanks, so each name and its blanks are replaced by the new name and fewer
// blanks; a name that only begins another is left alone).
void RenameAll(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& renames)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        files[entry.path().string()] = s.str();
    }
    auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    for (const auto& [from, to] : renames) {
        for (auto& [path, bytes] : files) {
            for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + 1)) {
                size_t end = at + from.size();
                if ((at > 0 && letter(bytes[at - 1])) || (end < bytes.size() && letter(bytes[end])))
                    continue;
                while (end < bytes.size() && bytes[end] == ' ')
                    ++end;
                ASSERT_GE(end - at, to.size()) << path << " " << from;
                bytes.replace(at, to.size(), to);
                for (size_t k = at + to.size(); k < end; ++k)
                    bytes[k] = ' ';
            }
        }
    }
    for (const auto& [path, bytes] : files)
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The shown controls of a window that lie over one another (group boxes hold others): the
// first's id, the second's in the text, and the rows of pixels they share.
std::vector<fw::CutText> Overlaps(const fw::Wnd& wnd)
{
    std::vector<const fw::Wnd*> shown;
    for (const fw::Wnd* child : wnd.Children())
        if (child->VisibleFlag() && child->Kind() != fw::WndKind::GroupBox)
            shown.push_back(child);
    std::vector<fw::CutText> overlaps;
    for (size_t a = 0; a < shown.size(); ++a)
        for (size_t b = a + 1; b < shown.size(); ++b) {
            const fw::Rect ra = shown[a]->GetWindowRect();
            const fw::Rect rb = shown[b]->GetWindowRect();
            const int across = std::min(ra.right, rb.right) - std::max(ra.left, rb.left);
            const int down = std::min(ra.bottom, rb.bottom) - std::max(ra.top, rb.top);
            if (across > 0 && down > 0)
                overlaps.push_back(fw::CutText{shown[a]->GetDlgCtrlID(),
                                               "overlaps control " + std::to_string(shown[b]->GetDlgCtrlID()), down, 0});
        }
    return overlaps;
}

// What a box-score printout cuts or puts out of line: texts that run past the page's right
// edge, and rows whose figures do not end under their headings (a figure ends a letter before
// its heading, as " %3d" stands under " min").
std::vector<std::string> PrintFaults(const std::vector<fw::DC::Drawn>& drawn)
{
    constexpr int kPageRight = 1000;  // the print mapping's right edge of the page
    std::vector<std::string> faults;
    std::map<int, std::vector<const fw::DC::Drawn*>> lines;
    for (const fw::DC::Drawn& d : drawn) {
        if (d.x + d.width > kPageRight)
            faults.push_back("past the page's edge by " + std::to_string(d.x + d.width - kPageRight) + ": " + d.text);
        lines[d.y].push_back(&d);
    }
    std::vector<const fw::DC::Drawn*> heading;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {  // top to bottom
        const std::vector<const fw::DC::Drawn*>& texts = line->second;
        if (texts.front()->text == "Name") {
            heading = texts;
            continue;
        }
        for (size_t i = 1; i < texts.size() && i < heading.size(); ++i) {
            const int end = texts[i]->x + texts[i]->width;
            if (end <= heading[i]->x || end > heading[i]->x + heading[i]->width) {
                faults.push_back("out of line under \"" + heading[i]->text + "\": " + texts.front()->text);
                break;
            }
        }
    }
    return faults;
}

// Answers every modal dialog and sheet: shows it, notes its cut texts (each page of a sheet),
// opens the dialogs it leads to (`inner`, by template id, which answers it), or cancels it.
class ScreenDialogs {
public:
    using Inner = std::function<int(fw::Dialog&)>;
    explicit ScreenDialogs(std::map<int, Inner> inner) : m_inner(std::move(inner))
    {
        fw::SetModalScript([this](fw::Dialog& d) {
            EXPECT_TRUE(d.Create());
            Look(d, d.Template().caption);
            int result = fw::IDCANCEL;
            if (auto it = m_inner.find(d.Template().id); it != m_inner.end())
                result = it->second(d);
            d.DestroyWindow();
            return result;
        });
        fw::SetSheetScript([this](fw::PropertySheet& s) {
            for (int p = 0; p < s.GetPageCount(); ++p) {
                s.SetActivePage(p);
                const std::string name = s.GetWindowText() + " / " + s.GetPage(p)->Template().caption;
                Look(s, name);
                // A page's few rows stand in sight, and no control lies over another.
                for (const fw::CutText& cut : fw::HiddenRows(*s.GetPage(p)))
                    m_cuts[name].push_back(cut);
                for (const fw::CutText& cut : Overlaps(*s.GetPage(p)))
                    m_cuts[name].push_back(cut);
            }
            return int(fw::IDCANCEL);
        });
    }
    ~ScreenDialogs()
    {
        fw::SetModalScript(nullptr);
        fw::SetSheetScript(nullptr);
    }
    const std::map<std::string, std::vector<fw::CutText>>& Cuts() const { return m_cuts; }
    const std::set<std::string>& Opened() const { return m_opened; }

    void Look(fw::Wnd& wnd, const std::string& name)
    {
        wnd.ShowWindow(fw::SW_SHOW);
        fw::PumpMessages();
        m_opened.insert(name);
        for (const fw::CutText& cut : fw::CutTexts(wnd))
            m_cuts[name].push_back(cut);
        // Exit and Cancel in reach on a screen 800 pixels wide.
        static const std::set<std::string> narrows{"League Standings",
                                                   "Trade Sign and Release Players",
                                                   "Rookie Draft",
                                                   "Free Agency Period",
                                                   "Saved Box Scores",
                                                   "View Saved Play by Play Logs",
                                                   "Statistics and Ratings"};
        const bool narrow = narrows.count(name) > 0;
        if (const int width = wnd.GetWindowRect().Width(); narrow && width > 800)
            m_cuts[name].push_back(fw::CutText{0, "(window)", width, 800});
        // The saved games' lists and box, and the players' figures, show every column: no score
        // or figure behind a scroll bar.
        if (name == "Saved Box Scores" || name == "View Saved Play by Play Logs" || name == "Statistics and Ratings")
            for (const fw::CutText& cut : fw::HiddenColumns(wnd))
                m_cuts[name].push_back(cut);
        // The records book shows its three places of each record at once.
        if (name == "All Time Records")
            for (const fw::CutText& cut : fw::HiddenRows(wnd))
                m_cuts[name].push_back(cut);
        if (const char* dir = std::getenv("KOR_SCREENSHOT_DIR")) {
            std::string file;
            for (char c : name)
                file += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
            fw::GrabToPng(wnd, std::string(dir) + "/" + file + ".png");
        }
    }

private:
    std::map<int, Inner> m_inner;
    std::map<std::string, std::vector<fw::CutText>> m_cuts;
    std::set<std::string> m_opened;
};

// The widest names a team may have: thirty-two of the widest letter, and nearly so (names stay
// apart). Teams 0, 2 and 3 have them: every list of the league's teams holds them, and so does
// every screen of the first team (the user's).
bool HasWidestName(int t) { return t == 0 || t == 2 || t == 3; }
std::string WidestTeamName(int t)
{
    const std::string w(31, 'W');
    return t == 0 ? w + "W" : t == 2 ? "M" + w : w + "M";
}

class EveryDialogTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        fw::StartToolkitForTests();
        // The same week every run: which players lead, and so how wide the lists are, must not
        // change from run to run.
        SetRunSeed(1);
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_demo.Folder());
        ASSERT_TRUE(CKorDoc::WriteSeasonFile("season.txt", {m_demo.Folder(), "demo", 100}));
        if (GetParam()) {
            auto doc = std::make_unique<CKorDoc>();
            doc->m_strDataFolder = m_demo.Folder();
            doc->SetLeagueName("demo");
            ASSERT_TRUE(doc->LoadOpenLeague());
            // The files the load made are the league's: the renaming below goes past the
            // journal, whose undo log it would damage.
            CLeagueJournal::Commit(LeagueFilePath(m_demo.Folder(), "demo", ""), {});
            std::vector<std::pair<std::string, std::string>> renames;
            for (int t = 0; t < doc->m_nTeamCount; ++t)
                renames.emplace_back(doc->m_strTeamNames[t], HasWidestName(t) ? WidestTeamName(t) : LongTeamName(t));
            std::set<std::string> players;
            for (int k = 0; k < CLeagueData::kPlayers; ++k)
                if (const CPlayer& p = doc->m_League.players[k]; !p.fullName.empty() && players.insert(p.fullName).second)
                    renames.emplace_back(p.fullName, LongPlayerName(int(players.size()) - 1));
            doc.reset();
            RenameAll(m_demo.Folder(), renames);
        }
        fw::SetModalScript([](fw::Dialog&) { return int(fw::IDCANCEL); });  // the options at start
        m_app = std::make_unique<CKorApp>();
        m_app->SetArguments({"/nologo"});
        ASSERT_TRUE(m_app->InitInstance());
        fw::SetModalScript(nullptr);
    }
    void TearDown() override
    {
        fw::SetModalScript(nullptr);
        fw::SetSheetScript(nullptr);
        m_app.reset();
        ClearRunSeed();
        std::filesystem::current_path(m_previous);
    }
    fw::FrameWnd& Frame() { return *m_app->m_pMainWnd; }
    CKorView& View() { return static_cast<CKorView&>(*Frame().GetActiveView()); }
    CKorDoc& Doc() { return *View().GetDocument(); }

    // As long as a player's data folder, /home/<user>/.local/share/corvane/ with an 8-letter name.
    DemoFolder m_demo{std::string("/home/player01/.local/share/corvane/").size()};
    NoPrompt m_prompt;
    std::unique_ptr<CKorApp> m_app;
    std::filesystem::path m_previous;
};

TEST_P(EveryDialogTest, NoTextIsWiderThanItsRoom)
{
    // The dialogs that open from others.
    auto doubleClick = [](int list) {
        return [list](fw::Dialog& d) {
            d.Item<fw::ListCtrl>(list).UserDoubleClickItem(0);
            return int(fw::IDCANCEL);
        };
    };
    auto press = [](int button) {
        return [button](fw::Dialog& d) {
            d.PressButton(button);
            return int(fw::IDCANCEL);
        };
    };
    // The single team's schedule: its team is asked for once the type is chosen.
    auto teamSchedule = [](fw::Dialog& d) {
        d.Item<fw::Button>(CGameTypeDlg::kSingleTeamRadio).Click();
        return int(fw::IDOK);
    };
    ScreenDialogs* shown = nullptr;
    // The printed box score of the saved games' first game.
    std::vector<std::vector<fw::DC::Drawn>> boxPrintout;
    // Every view of the staffs, then a staff profile.
    auto staffViews = [&](fw::Dialog& d) {
        const std::pair<int, const char*> views[] = {{CTeamStaffsDlg::kCoaches, "Coaches"},
                                                     {CTeamStaffsDlg::kCoachingView, "Coaches / Coaching"},
                                                     {CTeamStaffsDlg::kGeneralManagers, "Assistant GM"},
                                                     {CTeamStaffsDlg::kScouts, "Scouts"}};
        for (const auto& [radio, view] : views) {
            d.Item<fw::Button>(radio).Click();
            shown->Look(d, d.Template().caption + " / " + view);
        }
        d.Item<fw::ListCtrl>(CTeamStaffsDlg::kStaffList).UserDoubleClickItem(0);
        return int(fw::IDCANCEL);
    };
    ScreenDialogs screens({
        {CStatsRatingsDlg::kTemplateId, doubleClick(CStatsRatingsDlg::kList)},    // the player report
        {CRookieDraftDlg::kTemplateId, doubleClick(CRookieDraftDlg::kProspects)},  // a prospect's report
        {CBudgetSheetDlg::kTemplateId, doubleClick(CBudgetSheetDlg::kTeamList)},  // a city profile
        {CTeamStaffsDlg::kTemplateId, staffViews},
        {CScheduleDlg::kTemplateId, press(CScheduleDlg::kAutoSchedule)},
        {CPlayerEditorDlg::kTemplateId, press(CPlayerEditorDlg::kEditOffCourt)},
        {CDepthChartDlg::kTemplateId, press(1576)},  // the first row's Edit Ratings
        {CGameTypeDlg::kTemplateId, teamSchedule},
        {CSavedBoxScoresDlg::kTemplateId, [&](fw::Dialog& d) {
             fw::SetPrintToPdf(m_demo.Folder() + "/box.pdf");
             fw::TakePrintedJobs();
             d.PressButton(CSavedBoxScoresDlg::kPrint);
             boxPrintout = fw::TakePrintedJobs();
             return int(fw::IDCANCEL);
         }},
    });
    shown = &screens;
    // Before the season's first game: the game's type and the player editor.
    const GameType type = Doc().m_gameType;
    Frame().ChooseMenuItem(ID_GAME_TYPE);
    Doc().m_gameType = type;
    Frame().ChooseMenuItem(ID_GAME_PLAYER_EDITOR);
    {
        CExhibitionTeamsDlg exhibition;
        for (int t = 0; t < Doc().m_nTeamCount; ++t)
            exhibition.m_strTeamName[t] = Doc().m_strTeamNames[t];
        exhibition.m_strLeagueName = Doc().GetLeagueName();
        exhibition.m_strVisitorTeam = Doc().m_strTeamNames[0];
        exhibition.m_strHomeTeam = Doc().m_strTeamNames[1];
        ASSERT_TRUE(exhibition.Create());
        screens.Look(exhibition, exhibition.Template().caption);
        exhibition.DestroyWindow();
    }
    // A week of games: statistics, leaders, records and results to show, and every game saved
    // for the saved-game viewers.
    for (int t = 0; t < Doc().m_nTeamCount; ++t)
        Doc().m_nSaveBoxScores[t] = Doc().m_nSavePlayByPlay[t] = 1;
    Frame().ChooseMenuItem(ID_SIMULATE_WEEK);
    {
        // A trade offer to the first team from a team of the widest name, a player each.
        const int proposer = GetParam() ? 2 : 1;
        CTradeProposalDlg offer;
        *offer.m_pLeague = Doc().m_League;
        for (int s = 1; s <= kRosterPlaces; ++s) {
            offer.m_players[size_t(s)] = Doc().m_League.players[s];
            offer.m_players[size_t(20 + s)] = Doc().m_League.players[proposer * kRosterPlaces + s];
        }
        offer.m_nSideMarks[1] = 2;
        offer.m_nSideMarks[21] = 1;
        for (int t = 0; t < Doc().m_nTeamCount; ++t)
            offer.m_strTeamNames[t] = Doc().m_strTeamNames[t];
        offer.m_nSide1Team = 0;
        offer.m_nSide2Team = offer.m_nProposingTeam = proposer;
        offer.m_strSide1Name = Doc().m_strTeamNames[0];
        offer.m_strSide2Name = Doc().m_strTeamNames[proposer];
        offer.m_strDataFolder = Doc().m_strDataFolder;
        offer.m_strLeagueName = Doc().GetLeagueName();
        offer.m_strRosterPath = Doc().LeaguePath(".dta");
        offer.m_nSeasonYear = Doc().m_nSeasonYear;
        ASSERT_TRUE(offer.Create());
        EXPECT_EQ(offer.GetDlgItemText(CTradeProposalDlg::kHeadline),
                  "The " + Doc().m_strTeamNames[proposer] + " propose a trade");
        screens.Look(offer, offer.Template().caption);
        offer.DestroyWindow();
    }
    std::set<int> skipped{ID_GAME_EXIT_GAME,  fw::ID_APP_EXIT,       ID_SIMULATE_DAY,     ID_SIMULATE_WEEK,
                          ID_SIMULATE_MONTH,  ID_SIMULATE_AUTO_PLAY, fw::ID_VIEW_TOOLBAR, fw::ID_VIEW_STATUS_BAR,
                          fw::ID_HELP_FINDER, ID_GAME_OPEN,          ID_GAME_DELETE,      ID_SIMULATE_TRADING_PERIOD};
    std::function<void(const std::vector<fw::MenuItem>&)> choose = [&](const std::vector<fw::MenuItem>& menu) {
        for (const fw::MenuItem& item : menu) {
            choose(item.popup);
            if (item.id == 0 || !item.popup.empty() || skipped.count(item.id))
                continue;
            SCOPED_TRACE(item.text);
            Frame().ChooseMenuItem(item.id);
        }
    };
    choose(fw::FindMenu(IDR_MAINFRAME)->items);
    // The help topics: every title of the contents whole.
    Frame().ChooseMenuItem(fw::ID_HELP_FINDER);
    fw::PumpMessages();
    EXPECT_GT(fw::HelpWindowContents().size(), 40u);
    EXPECT_EQ(fw::HelpWindowCutTitles(), 0);
    // The game screen's coaching dialogs, on a game the user coaches.
    for (int t = 0; t < Doc().m_nTeamCount; ++t)
        Doc().m_onCourtController[t] = TeamController::User;
    View().OnPlay();
    for (int step = 0; step < 30; ++step)
        View().OnPlay();
    for (int id : {int(ID_SUBSTITUTE), int(CKorView::kDefense), int(ID_STATS_CURRENT_GAME)})
        View().OnCmdMsg(Command(id));
    Doc().m_pGameEngine->m_bDeadBall = true;
    View().OnCmdMsg(Command(CKorView::kTimeOut));

    // The game screen itself, with the game on it: every text whole and every row in sight.
    View().ShowWindow(fw::SW_SHOW);
    Frame().ShowWindow(fw::SW_SHOW);
    fw::PumpMessages();
    if (const char* dir = std::getenv("KOR_SCREENSHOT_DIR"))
        fw::GrabToPng(Frame(), std::string(dir) + "/main-screen.png");
    for (const fw::CutText& cut : fw::CutTexts(View())) {
        ADD_FAILURE() << "game screen: control " << cut.id << " \"" << cut.text << "\" needs " << cut.needed
                      << " px, has " << cut.room;
    }
    for (const fw::CutText& cut : fw::HiddenRows(View()))
        ADD_FAILURE() << "game screen: control " << cut.id << " hides its rows from \"" << cut.text << "\": they need "
                      << cut.needed << " px, have " << cut.room;

    ASSERT_EQ(boxPrintout.size(), 1u);
    EXPECT_GT(boxPrintout[0].size(), 20u);
    for (const std::string& fault : PrintFaults(boxPrintout[0]))
        ADD_FAILURE() << "printed box score: " << fault;

    for (const auto& [dialog, cuts] : screens.Cuts())
        for (const fw::CutText& cut : cuts)
            ADD_FAILURE() << dialog << ": control " << cut.id << " \"" << cut.text << "\" needs " << cut.needed
                          << " px, has " << cut.room;
    for (const char* caption : {"Select Type of Game", "Play Selected Team Schedule", "Select Teams for Exhibition Game",
                                "Create or Edit Players", "Edit Off Court Ratings and Player Contracts", "Trade Proposal"})
        EXPECT_TRUE(screens.Opened().count(caption)) << caption;
    EXPECT_GE(screens.Opened().size(), 40u);
    for (const std::string& name : screens.Opened())
        std::cout << "  opened " << name << "\n";
}

INSTANTIATE_TEST_SUITE_P(Leagues, EveryDialogTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LongTeamNames" : "Demo"; });

}  // namespace
