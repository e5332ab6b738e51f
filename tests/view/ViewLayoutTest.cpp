#include "app/MainFrame.h"
#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "framework/Application.h"
#include "framework/Backend.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>
#include <ostream>

namespace fw {
// Readable rectangles in failure messages.
inline void PrintTo(const Rect& r, std::ostream* os)
{
    *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
}  // namespace fw

using namespace fw;

namespace {

struct Expected {
    int width;
    int id;
    Rect rect;
};

// Rectangles follow the screen width: L = W/8, R = W - W/8. The scoreboard spans the room between
// the two button columns; the lineup and shot lists are as tall as their rows (of 14 pixels here).
const Expected kLayout[] = {
    {1024, CKorView::kPlay, {472, 170, 552, 190}},
    {1024, CKorView::kStatsRatings, {78, 3, 178, 22}},
    {1024, CKorView::kStandings, {78, 22, 178, 41}},
    {1024, CKorView::kTrading, {78, 41, 178, 60}},
    {1024, CKorView::kDepthCharts, {78, 60, 178, 79}},
    {1024, CKorView::kOptions, {846, 3, 946, 22}},
    {1024, CKorView::kSchedule, {846, 22, 946, 41}},
    {1024, CKorView::kStartPlayoffs, {846, 41, 946, 60}},
    {1024, CKorView::kAutoPlay, {846, 60, 946, 79}},
    {1024, CKorView::kSubstitute, {472, 80, 552, 100}},
    {1024, CKorView::kDefense, {472, 110, 552, 130}},
    {1024, CKorView::kTimeOut, {472, 140, 552, 160}},
    {1024, CKorView::kVisitorMatchups, {128, 79, 358, 185}},
    {1024, CKorView::kHomeMatchups, {666, 79, 896, 185}},
    {1024, CKorView::kVisitorShots, {72, 79, 128, 171}},
    {1024, CKorView::kHomeShots, {896, 79, 952, 171}},
    {1024, CKorView::kScoreboard, {180, 1, 844, 59}},
    {1024, CKorView::kVisitorBox, {69, 200, 307, 400}},
    {1024, CKorView::kHomeBox, {716, 200, 954, 400}},
    {800, CKorView::kPlay, {360, 170, 440, 190}},
    {800, CKorView::kStatsRatings, {50, 3, 150, 22}},
    {800, CKorView::kAutoPlay, {650, 60, 750, 79}},
    {800, CKorView::kScoreboard, {152, 1, 648, 59}},
    {800, CKorView::kVisitorBox, {2, 200, 240, 400}},
    {800, CKorView::kHomeBox, {560, 200, 798, 400}},
    {640, CKorView::kPlay, {280, 170, 360, 190}},
    {640, CKorView::kStatsRatings, {30, 3, 130, 22}},
    {640, CKorView::kHomeMatchups, {330, 79, 560, 185}},
    {640, CKorView::kVisitorShots, {24, 79, 80, 171}},
    {640, CKorView::kScoreboard, {132, 1, 508, 59}},
    // At 640 the box lists are narrower and shorter.
    {640, CKorView::kVisitorBox, {2, 200, 192, 360}},
    {640, CKorView::kHomeBox, {448, 200, 638, 360}},
};

TEST(ViewLayout, ControlsSitWhereTheScreenWidthPutsThem)
{
    for (const Expected& e : kLayout)
        EXPECT_EQ(CKorView::ControlRect(e.id, e.width), e.rect) << "width " << e.width << ", control " << e.id;
    // Taller rows make the lineup and shot lists taller, never past the box lists.
    EXPECT_EQ(CKorView::ControlRect(CKorView::kHomeMatchups, 1024, 17), (Rect{666, 79, 896, 206}));
    EXPECT_EQ(CKorView::ControlRect(CKorView::kVisitorShots, 1024, 17), (Rect{72, 79, 128, 189}));
    for (int w : {640, 800, 1024, 1280}) {
        const Rect box = CKorView::ControlRect(CKorView::kVisitorBox, w);
        EXPECT_EQ(box.Width(), w == 640 ? 190 : 238) << w;
        EXPECT_EQ(box.bottom, w == 640 ? 360 : 400) << w;
        // The box lists flank the play-by-play box (3W/10 .. 7W/10).
        EXPECT_EQ(box.right, 3 * w / 10);
        EXPECT_EQ(CKorView::ControlRect(CKorView::kHomeBox, w).left, 7 * w / 10);
    }
}

// The real screen, made as start-up makes it: frame, then view with its document.
class GameScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartToolkitForTests();
        RegisterAppResources();
        Make(1024, 768);
    }
    void TearDown() override
    {
        Drop();
        SetScreenSizeForTests(0, 0);
    }
    // The screen as a screen of that size shows it.
    void Make(int width, int height)
    {
        Drop();
        SetScreenSizeForTests(width, height);
        m_doc = std::make_unique<CKorDoc>();
        m_frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(m_frame->LoadFrame(IDR_MAINFRAME));
        m_view = std::make_unique<CKorView>();
        m_view->SetDocument(m_doc.get());
        m_doc->SetView(m_view.get());
        ASSERT_TRUE(m_view->Create(m_frame.get()));
    }
    void Drop()
    {
        // The view goes without its shutdown (that saves a league): only its controls go.
        m_view.reset();
        m_frame.reset();
        m_doc.reset();
    }

    Wnd* Control(int id) const { return m_view->GetDlgItem(id); }

    std::unique_ptr<CKorDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<CKorView> m_view;
};

TEST_F(GameScreenTest, EveryControlIsMadeAtItsPlaceWithItsStartingState)
{
    for (const Expected& e : kLayout) {
        if (e.width != 1024)
            continue;
        Wnd* w = Control(e.id);
        ASSERT_NE(w, nullptr) << e.id;
        EXPECT_TRUE(w->HasWindow()) << e.id;
        // The lists of rows take their height from their font's rows.
        const auto* list = dynamic_cast<ListCtrl*>(w);
        EXPECT_EQ(w->GetWindowRect(), list ? CKorView::ControlRect(e.id, 1024, list->GetRowHeight()) : e.rect) << e.id;
    }
    ASSERT_NE(m_doc->m_pPlayButton, nullptr);
    EXPECT_EQ(m_doc->m_pPlayButton, Control(CKorView::kPlay));
    EXPECT_EQ(m_doc->m_pAutoPlayButton, Control(CKorView::kAutoPlay));

    // Start Playoffs and the three coaching buttons wait for their moment; Play has the focus.
    for (int id : {CKorView::kStartPlayoffs, CKorView::kDefense, CKorView::kSubstitute, CKorView::kTimeOut})
        EXPECT_FALSE(Control(id)->IsWindowEnabled()) << id;
    for (int id : {CKorView::kPlay, CKorView::kAutoPlay, CKorView::kSchedule, CKorView::kOptions,
                   CKorView::kDepthCharts, CKorView::kTrading, CKorView::kStandings, CKorView::kStatsRatings})
        EXPECT_TRUE(Control(id)->IsWindowEnabled()) << id;
    EXPECT_TRUE(m_doc->m_pPlayButton->HasFocus());

    EXPECT_EQ(Control(CKorView::kSubstitute)->GetWindowText(), "Offense");
    EXPECT_EQ(Control(CKorView::kAutoPlay)->GetWindowText(), "Auto Play Off");
    EXPECT_EQ(Control(CKorView::kPlay)->GetWindowText(), "Play");
}

TEST_F(GameScreenTest, ButtonsCarryTheirColoursIconsCursorAndTooltips)
{
    auto* playoffs = dynamic_cast<CIconButton*>(Control(CKorView::kStartPlayoffs));
    auto* play = dynamic_cast<CIconButton*>(Control(CKorView::kPlay));
    ASSERT_TRUE(playoffs && play);
    EXPECT_EQ(playoffs->GetRestBackColor(), Rgb(235, 182, 101));
    EXPECT_EQ(playoffs->GetActiveBackColor(), Rgb(239, 198, 135));
    EXPECT_EQ(playoffs->GetRestTextColor(), Rgb(0, 0, 0));
    EXPECT_EQ(playoffs->GetActiveTextColor(), Rgb(46, 35, 18));
    EXPECT_EQ(playoffs->GetToolTip(), "Click to start the playoffs");
    EXPECT_EQ(play->GetToolTip(), "Click to continue season or game");
    EXPECT_EQ(dynamic_cast<CIconButton*>(Control(CKorView::kSubstitute))->GetToolTip(),
              "Click to sub players during games");
    EXPECT_TRUE(playoffs->GetHoverIcon().IsLoaded());
    EXPECT_EQ(playoffs->GetHoverIcon().ResourceId(), IDI_START_PLAYOFFS);
    EXPECT_EQ(playoffs->GetIconWidth(), 32);
    EXPECT_FALSE(play->GetHoverIcon().IsLoaded());  // Play shows its caption alone
    ASSERT_NE(play->GetButtonCursor(), nullptr);
    EXPECT_TRUE(play->GetButtonCursor()->IsLoaded());
    EXPECT_EQ(play->GetFont(), &m_view->m_fontSmall);
    EXPECT_TRUE(play->GetStyle() & kOwnerDraw);
}

TEST_F(GameScreenTest, ListsHaveTheirColumnsRowsFontsAndColours)
{
    auto* scoreboard = dynamic_cast<CFullRowListCtrl*>(Control(CKorView::kScoreboard));
    auto* box = dynamic_cast<CFullRowListCtrl*>(Control(CKorView::kVisitorBox));
    auto* matchups = dynamic_cast<CFullRowListCtrl*>(Control(CKorView::kHomeMatchups));
    auto* shots = dynamic_cast<CFullRowListCtrl*>(Control(CKorView::kVisitorShots));
    ASSERT_TRUE(scoreboard && box && matchups && shots);

    ASSERT_EQ(scoreboard->GetColumnCount(), 3);
    EXPECT_EQ(scoreboard->GetColumn(1).text, "Quarter  Time");
    EXPECT_EQ(scoreboard->GetColumnWidth(0), scoreboard->GetColumnWidth(2));
    EXPECT_LT(scoreboard->GetColumnWidth(1), scoreboard->GetColumnWidth(0));
    EXPECT_EQ(scoreboard->GetFont(), &m_view->m_fontHeavy);

    ASSERT_EQ(box->GetColumnCount(), 10);
    EXPECT_EQ(box->GetColumn(7).text, "en");
    EXPECT_EQ(box->GetFont(), &m_view->m_fontSmall);

    ASSERT_EQ(matchups->GetColumnCount(), 3);
    EXPECT_EQ(matchups->GetColumn(2).text, "Defender");
    EXPECT_EQ(matchups->GetFont(), &m_view->m_fontSmall);

    // The columns fill the rows' area, no more: no list scrolls sideways.
    for (CFullRowListCtrl* list : {scoreboard, box, matchups, shots}) {
        int total = 0;
        for (int c = 0; c < list->GetColumnCount(); ++c)
            total += list->GetColumnWidth(c);
        EXPECT_EQ(total, list->GetWindowRect().Width() - CFullRowListCtrl::kFrame) << list->GetDlgCtrlID();
    }

    ASSERT_EQ(shots->GetItemCount(), 5);
    const char* rows[] = {"Auto", "Three", "Outside", "Drive", "Post"};
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(shots->GetItemText(r, 0), rows[r]);
    EXPECT_TRUE(shots->GetStyle() & kSingleSel);

    for (CFullRowListCtrl* list : {scoreboard, box, matchups, shots}) {
        EXPECT_EQ(list->GetBkColor(), Rgb(253, 236, 170));
        EXPECT_EQ(list->GetTextBkColor(), Rgb(253, 236, 170));
        EXPECT_EQ(list->GetTextColor(), Rgb(0, 0, 64));
        EXPECT_EQ(list->GetExtendedStyle(), unsigned(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT));
        EXPECT_FALSE(list->GetStyle() & kShowSelAlways);
    }
}

// What a text shows, whatever rows it was broken into.
std::string LettersOf(std::string text)
{
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

// The text box between the box lists (3W/10..7W/10 x 200..400): text that fits is drawn whole
// in its middle, in a smaller font when it needs one; text taller even in the least font gives
// way at its top, so that its last lines are drawn whole.
TEST_F(GameScreenTest, TheTextBoxDrawsWhatFitsWholeAndOtherwiseTheLastLines)
{
    for (const Size screen : {Size{1024, 768}, Size{800, 600}}) {
        SCOPED_TRACE(screen.cx);
        Make(screen.cx, screen.cy);
        const Rect box{3 * screen.cx / 10, 200, 7 * screen.cx / 10, 400};
        auto show = [&](const std::string& text) {
            m_view->m_strScreenText = text;
            DC dc(CurrentBackend()->CreateMemory(Size{screen.cx, screen.cy}));
            dc.RecordTexts(true);
            m_view->OnDraw(dc);
            return dc.DrawnTexts().empty() ? DC::Drawn{} : dc.DrawnTexts().back();
        };

        const DC::Drawn jumpBall = show("Jump Ball\n");
        EXPECT_EQ(jumpBall.text, "Jump Ball");
        Rect place{box.left, jumpBall.y, box.right, jumpBall.y};
        DC measure(CurrentBackend()->CreateMemory(Size{screen.cx, screen.cy}));
        measure.SelectObject(&m_view->m_fontTextBox);
        measure.DrawText(jumpBall.text, place, DT_CENTER | DT_WORDBREAK | DT_CALCRECT);
        EXPECT_NEAR(place.top - box.top, box.bottom - place.bottom, 1);

        // The guidance, the next game between the longest names and the set-up game's line
        // after a Simulate command: every line of it, the first ones too.
        m_doc->m_strVisitorTeam = std::string(32, 'W');
        m_doc->m_strHomeTeam = std::string(31, 'W') + "P";
        const std::string guidance = m_doc->UpdateStageText() + "\nPrepare for the opening tap";
        ASSERT_EQ(guidance.rfind("Teams are all currently being coached by the computer\n", 0), 0u);
        const DC::Drawn whole = show(guidance);
        EXPECT_EQ(LettersOf(whole.text), LettersOf(guidance));
        EXPECT_GE(whole.y, box.top);
        // A name wider than the box breaks between its letters, not at the box's edges.
        Rect name{0, 0, box.Width(), 0};
        measure.DrawText(m_doc->m_strVisitorTeam, name, DT_CENTER | DT_WORDBREAK | DT_CALCRECT);
        EXPECT_LE(name.Width(), box.Width());

        // Play-by-play lines naming the longest teams: every row stays inside the box, every
        // letter shown.
        for (const std::string& line :
             {std::string(32, 'W') + " with control of the tip.\nIt's Controlled by Bekjarev.\n",
              "Adragna gets the rebound for the " + std::string(32, 'M') + ".\n",
              std::string(32, 'M') + " get the tip.\nIt's Controlled by Albano.\n"}) {
            SCOPED_TRACE(line);
            const DC::Drawn drawn = show(line);
            EXPECT_EQ(LettersOf(drawn.text), LettersOf(line));
            for (size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
                end = drawn.text.find('\n', start);
                const std::string row = drawn.text.substr(start, end == std::string::npos ? end : end - start);
                EXPECT_LE(measure.GetTextExtent(row).cx, box.Width()) << row;
            }
        }

        // Far too many lines: the last ones, up to a line below the box's top.
        std::string many;
        for (int line = 1; line <= 40; ++line)
            many += "Line " + std::to_string(line) + "\n";
        const DC::Drawn tall = show(many);
        EXPECT_GE(tall.y, box.top);
        EXPECT_LT(tall.y - box.top, 16);
        const std::string last = "Line 40";
        ASSERT_GE(tall.text.size(), last.size());
        EXPECT_EQ(tall.text.substr(tall.text.size() - last.size()), last);
        EXPECT_EQ(tall.text.rfind("Line ", 0), 0u);
        EXPECT_LT(tall.text.size(), many.size() - 1);
    }
}

// Names give way in their columns, whole in their tips; a team's record stays in view beside
// its name on the scoreboard.
TEST_F(GameScreenTest, NamesGiveWayKeepingTheRecordsAndShowWholeInTheirTips)
{
    const std::string lastName = "Wolfenbarger" + std::string(4, 'w');
    struct Case {
        int id;
        int column;
        std::string text;
        std::string kept;  // the end that stays in view
    };
    const Case cases[] = {
        {CKorView::kScoreboard, 0, std::string(32, 'W') + " (12-3)", " (12-3)"},
        {CKorView::kScoreboard, 2, std::string(31, 'W') + "P (3-12)*", " (3-12)*"},
        {CKorView::kVisitorMatchups, 1, lastName, ""},
        {CKorView::kHomeMatchups, 2, lastName, ""},
        {CKorView::kVisitorBox, 0, lastName, ""},
        {CKorView::kHomeBox, 0, lastName, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto* list = dynamic_cast<CFullRowListCtrl*>(Control(c.id));
        ASSERT_NE(list, nullptr);
        list->DeleteAllItems();
        list->InsertItem(0, "");
        list->SetItemText(0, c.column, c.text);
        EXPECT_EQ(list->CellTip(0, c.column), c.text);

        DC dc(CurrentBackend()->CreateMemory(Size{1024, 100}));
        dc.RecordTexts(true);
        DrawRowInfo row;
        for (int k = 0; k < list->GetColumnCount(); ++k)
            row.rect.right += list->GetColumnWidth(k);
        row.rect.bottom = list->GetRowHeight();
        list->DrawItem(dc, row);
        std::vector<DC::Drawn> texts;
        for (const DC::Drawn& d : dc.DrawnTexts())
            if (!d.text.empty())
                texts.push_back(d);
        ASSERT_EQ(texts.size(), 1u);
        const DC::Drawn& drawn = texts.front();
        EXPECT_LT(drawn.width, list->GetColumnWidth(c.column));
        EXPECT_NE(drawn.text, c.text);
        ASSERT_GT(drawn.text.size(), c.kept.size());
        EXPECT_EQ(drawn.text.substr(drawn.text.size() - c.kept.size()), c.kept);
        EXPECT_EQ(drawn.text.substr(0, 2), c.text.substr(0, 2));
        list->DeleteAllItems();
    }
}

// The layout is fixed in pixels by the screen's width: the window cannot be made smaller than
// what holds every control and the text box.
TEST_F(GameScreenTest, TheWindowKeepsRoomForTheWholeScreen)
{
    const Size least = CKorView::LayoutSize(1024, m_view->m_pVisitorMatchups->GetRowHeight());
    EXPECT_EQ(least.cx, 954);
    EXPECT_EQ(least.cy, 401);
    EXPECT_EQ(CKorView::LayoutSize(800).cx, 798);
    m_frame->ShowWindow(SW_SHOW);
    PumpMessages();
    m_frame->MoveWindow(Rect{0, 0, 800, 600});
    PumpMessages();
    const Rect client = m_view->GetClientRect();
    EXPECT_GE(client.Width(), least.cx);
    EXPECT_GE(client.Height(), least.cy);
    // The frame keeps the room too, or it would show the view cut off at its edge.
    const Rect area = m_frame->GetClientRect();
    EXPECT_GE(area.Width(), least.cx);
    EXPECT_GE(area.Height(), least.cy);
    for (const Wnd* control : m_view->Children()) {
        const Rect r = control->GetWindowRect();
        EXPECT_EQ(r.Intersect(client), r) << control->GetDlgCtrlID();
    }
    // The lists keep their columns as laid out: they fill the rows' area.
    for (int id : {CKorView::kScoreboard, CKorView::kVisitorBox, CKorView::kHomeMatchups}) {
        auto* list = dynamic_cast<CFullRowListCtrl*>(Control(id));
        ASSERT_NE(list, nullptr);
        int total = 0;
        for (int c = 0; c < list->GetColumnCount(); ++c)
            total += list->GetColumnWidth(c);
        EXPECT_EQ(total, list->GetWindowRect().Width() - CFullRowListCtrl::kFrame) << id;
    }
}

}  // namespace
