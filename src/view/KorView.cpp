#include "view/KorView.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "framework/Application.h"
#include "framework/Backend.h"
#include "framework/DC.h"
#include "game/Announcer.h"
#include "game/GameEngine.h"
#include "platform/FileStream.h"
#include "platform/Prompt.h"
#include "view/Printing.h"
#include "view/ProgressDlg.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

constexpr fw::Color kKorViewListColor = fw::Rgb(253, 236, 170);
constexpr fw::Color kListText = fw::Rgb(0, 0, 64);
constexpr fw::Color kButtonRestBack = fw::Rgb(235, 182, 101);
constexpr fw::Color kButtonActiveBack = fw::Rgb(239, 198, 135);
constexpr fw::Color kButtonRestText = fw::Rgb(0, 0, 0);
constexpr fw::Color kButtonActiveText = fw::Rgb(46, 35, 18);
constexpr fw::Color kTextBoxBack = fw::Rgb(245, 222, 186);

struct ButtonInfo {
    int id;
    const char* caption;
    int tip;
    int icon;  // 0: caption only
};

// In the order the buttons are made.
constexpr ButtonInfo kButtons[] = {
    {CKorView::kPlay, "Play", IDS_TIP_PLAY, 0},
    {CKorView::kStartPlayoffs, "Start Playoffs", IDS_TIP_START_PLAYOFFS, IDI_START_PLAYOFFS},
    {CKorView::kDepthCharts, "Depth Charts", IDS_TIP_DEPTH_CHARTS, IDI_DEPTH_CHARTS},
    {CKorView::kTrading, "Trading", IDS_TIP_TRADING, IDI_TRADING},
    {CKorView::kStandings, "Standings", IDS_TIP_STANDINGS, IDI_STANDINGS},
    {CKorView::kAutoPlay, "Auto Play Off", IDS_TIP_AUTO_PLAY, IDI_AUTO_PLAY},
    {CKorView::kStatsRatings, "Stats/Ratings", IDS_TIP_STATS_RATINGS, IDI_STATS_RATINGS},
    {CKorView::kSchedule, "Schedule", IDS_TIP_SCHEDULE, IDI_SCHEDULE},
    {CKorView::kOptions, "Options", IDS_TIP_OPTIONS, IDI_OPTIONS},
    {CKorView::kDefense, "Defense", IDS_TIP_DEFENSE, IDI_DEFENSE},
    // The substitution button: its command is Substitute, its caption "Offense".
    {CKorView::kSubstitute, "Offense", IDS_TIP_SUBSTITUTE, IDI_SUBSTITUTE},
    {CKorView::kTimeOut, "Time Out", IDS_TIP_TIME_OUT, IDI_TIME_OUT},
};

struct ColumnInfo {
    const char* heading;
    int width;
};

// The columns fill the lists' rows' area (the lists' width less their frame). The figures take
// what two digits and their headings need in the small font, the names the rest.
constexpr ColumnInfo kBoxColumns[] = {{"player", 63}, {"pt", 20}, {"fg", 20}, {"fa", 20}, {"r", 19},
                                      {"a", 19},      {"f", 14},  {"en", 21}, {"o", 19},  {"d", 19}};
constexpr ColumnInfo kMatchupColumns[] = {{"Pos", 34}, {"Player", 96}, {"Defender", 96}};
constexpr const char* kShotRows[] = {"Auto", "Three", "Outside", "Drive", "Post"};
constexpr int kShotListWidth = 56;
constexpr int kLineupRows = 6;  // "Auto", then PG to C
// The text box's font steps down to this height for a text that does not fit.
constexpr int kLeastTextBoxFont = 10;
// Room kept free at each side of the text box's lines.
constexpr int kTextBoxMargin = 3;
// Room for a list's heading (about a row high) and its frame, besides its rows.
constexpr int kHeadingAndFrame = 8;

int ListBottom(int top, int rows, int rowHeight) { return top + (rows + 1) * rowHeight + kHeadingAndFrame; }

}  // namespace

CKorView::CKorView()
{
    // The message map: each part of the view brings its own table.
    AddHandlers(PlayLoopHandlers());
    AddHandlers(PlayoffHandlers());
    AddHandlers(LeagueFileHandlers());
    AddHandlers(AwardLeadersHandlers());
    AddHandlers(SavedGameHandlers());
    AddHandlers(OffseasonHandlers());
    AddHandlers(TradingPeriodHandlers());
    AddHandlers(RookieDraftHandlers());
    AddHandlers(ScheduleHandlers());
    AddHandlers(StaffHiringHandlers());
    AddHandlers(CityEditorHandlers());
    AddHandlers(GameStatsHandlers());
    AddHandlers(LeagueResetHandlers());
    AddHandlers(GameOptionsHandlers());
    AddHandlers(TrainingCampHandlers());
    AddHandlers(DepthChartHandlers());
    AddHandlers(TradingButtonHandlers());
    AddHandlers(CoachingDialogHandlers());
    AddHandlers(HallOfFameHandlers());
    AddHandlers(FreeAgencyHandlers());
    AddHandlers(StatsRatingsHandlers());
    AddHandlers(TeamHistoryHandlers());
    AddHandlers(CareerStatsHandlers());
    AddHandlers(AwardHistoryHandlers());
    AddHandlers(DraftHistoryHandlers());
    m_bmpBackground.LoadBitmap(IDB_BACKGROUND);
    m_nBackgroundWidth = m_bmpBackground.GetSize().cx;
    m_nBackgroundHeight = m_bmpBackground.GetSize().cy;
    m_nScreenWidth = fw::ScreenWidth();
    m_nScreenHeight = fw::ScreenHeight();
}

CKorView::~CKorView()
{
    // Normally the window's destruction has deleted the controls already (after saving); a view
    // whose window never went through it (tests, a failed start) frees them here, saving nothing.
    if (CKorDoc* doc = GetDocument()) {
        delete doc->m_pPlayButton;
        doc->m_pPlayButton = nullptr;
        delete doc->m_pAutoPlayButton;
        doc->m_pAutoPlayButton = nullptr;
    }
    for (CIconButton* button :
         {m_pStartPlayoffsButton, m_pScheduleButton, m_pOptionsButton, m_pDepthChartsButton, m_pTradingButton,
          m_pStandingsButton, m_pStatsRatingsButton, m_pDefenseButton, m_pTimeOutButton, m_pSubstituteButton})
        delete button;
    for (CFullRowListCtrl* list : {m_pVisitorMatchups, m_pHomeMatchups, m_pVisitorBoxList, m_pHomeBoxList,
                                   m_pVisitorShotList, m_pHomeShotList, m_pScoreboard})
        delete list;
}

fw::Rect CKorView::ControlRect(int id, int w, int rowHeight)
{
    const int l = w / 8;
    const int r = w - (w / 4) / 2;
    const int a = w == 640 ? 192 : 240;
    const int b = w == 640 ? 360 : 400;
    switch (id) {
    // The centre column: 80 pixels wide.
    case kPlay: return {w / 2 - 40, 170, w / 2 + 40, 190};
    case kSubstitute: return {w / 2 - 40, 80, w / 2 + 40, 100};
    case kDefense: return {w / 2 - 40, 110, w / 2 + 40, 130};
    case kTimeOut: return {w / 2 - 40, 140, w / 2 + 40, 160};
    // The left and right columns: 100 x 19 stacked from y = 3.
    case kStatsRatings: return {l - 50, 3, l + 50, 22};
    case kStandings: return {l - 50, 22, l + 50, 41};
    case kTrading: return {l - 50, 41, l + 50, 60};
    case kDepthCharts: return {l - 50, 60, l + 50, 79};
    case kOptions: return {r - 50, 3, r + 50, 22};
    case kSchedule: return {r - 50, 22, r + 50, 41};
    case kStartPlayoffs: return {r - 50, 41, r + 50, 60};
    case kAutoPlay: return {r - 50, 60, r + 50, 79};
    // The lists.
    case kVisitorBox: return {3 * w / 10 - a + 2, 200, 3 * w / 10, b};
    case kHomeBox: return {7 * w / 10, 200, 7 * w / 10 + a - 2, b};
    case kVisitorMatchups: return {l, 79, l + 230, ListBottom(79, kLineupRows, rowHeight)};
    case kHomeMatchups: return {r - 230, 79, r, ListBottom(79, kLineupRows, rowHeight)};
    // Between the two button columns, for the longest names with their records.
    case kScoreboard: return {l + 52, 1, r - 52, 59};
    case kHomeShots: return {r, 79, r + kShotListWidth, ListBottom(79, std::size(kShotRows), rowHeight)};
    case kVisitorShots: return {l - kShotListWidth, 79, l, ListBottom(79, std::size(kShotRows), rowHeight)};
    default: return {};
    }
}

fw::Size CKorView::LayoutSize(int w, int rowHeight)
{
    // The text box's frame ends at 7W/10 + 1 and y = 401.
    fw::Rect all{0, 0, 7 * w / 10 + 1, 401};
    for (const ButtonInfo& info : kButtons)
        all = all.Union(ControlRect(info.id, w));
    for (int id : {kVisitorMatchups, kHomeMatchups, kScoreboard, kVisitorShots, kHomeShots, kVisitorBox, kHomeBox})
        all = all.Union(ControlRect(id, w, rowHeight));
    return {all.right, all.bottom};
}

int CKorView::OnCreate()
{
    if (fw::View::OnCreate() == -1)
        return -1;
    CKorDoc* doc = GetDocument();
    if (!doc)
        return -1;
    const int w = m_nScreenWidth;

    m_fontSmall.Create("Arial", 11, 850);
    m_fontMedium.Create("Arial", 13, 850);
    m_fontHeavy.Create("Arial", 13, 1250);
    m_fontTextBox.Create("Arial", m_nScreenHeight == 480 ? 12 : m_nScreenHeight < 601 ? 13 : 14, 750);

    // The buttons, in the order they are made.
    auto* play = new CIconButton;
    auto* autoPlay = new CIconButton;
    doc->m_pPlayButton = play;
    doc->m_pAutoPlayButton = autoPlay;
    m_pStartPlayoffsButton = new CIconButton;
    m_pScheduleButton = new CIconButton;
    m_pOptionsButton = new CIconButton;
    m_pDepthChartsButton = new CIconButton;
    m_pTradingButton = new CIconButton;
    m_pStandingsButton = new CIconButton;
    m_pStatsRatingsButton = new CIconButton;
    m_pDefenseButton = new CIconButton;
    m_pTimeOutButton = new CIconButton;
    m_pSubstituteButton = new CIconButton;

    auto buttonOf = [&](int id) -> CIconButton* {
        switch (id) {
        case kPlay: return play;
        case kAutoPlay: return autoPlay;
        case kStartPlayoffs: return m_pStartPlayoffsButton;
        case kSchedule: return m_pScheduleButton;
        case kOptions: return m_pOptionsButton;
        case kDepthCharts: return m_pDepthChartsButton;
        case kTrading: return m_pTradingButton;
        case kStandings: return m_pStandingsButton;
        case kStatsRatings: return m_pStatsRatingsButton;
        case kDefense: return m_pDefenseButton;
        case kTimeOut: return m_pTimeOutButton;
        case kSubstitute: return m_pSubstituteButton;
        default: return nullptr;
        }
    };

    for (const ButtonInfo& info : kButtons) {
        CIconButton* button = buttonOf(info.id);
        button->Create(info.caption, fw::kBorder | fw::kTabStop, ControlRect(info.id, w), this, info.id);
        if (info.id == kPlay)
            button->SetFocus();
        else if (info.id == kStartPlayoffs)
            button->EnableWindow(false);
    }
    // Enabled while a coached game is in progress.
    m_pTimeOutButton->EnableWindow(false);
    m_pSubstituteButton->EnableWindow(false);
    m_pDefenseButton->EnableWindow(false);

    // The lists, in the order they are made.
    m_pVisitorMatchups = new CFullRowListCtrl;
    m_pHomeMatchups = new CFullRowListCtrl;
    m_pVisitorBoxList = new CFullRowListCtrl;
    m_pHomeBoxList = new CFullRowListCtrl;
    m_pVisitorShotList = new CFullRowListCtrl;
    m_pHomeShotList = new CFullRowListCtrl;
    m_pScoreboard = new CFullRowListCtrl;

    const uint32_t childStyle = fw::kBorder | fw::kTabStop;
    auto makeList = [&](CFullRowListCtrl* list, int id, uint32_t style) {
        list->Create(childStyle | style, ControlRect(id, w), this, id);
    };
    auto finishList = [](CFullRowListCtrl* list) {
        list->SetExtendedStyle(fw::LVS_EX_GRIDLINES | fw::LVS_EX_FULLROWSELECT);
        list->SetBkColor(kKorViewListColor);
        list->SetTextBkColor(kKorViewListColor);
        list->SetTextColor(kListText);
    };

    // The names give way in their fixed columns (whole in their tips); the teams' records stay.
    for (CFullRowListCtrl* box : {m_pVisitorBoxList, m_pHomeBoxList}) {
        makeList(box, box == m_pVisitorBoxList ? kVisitorBox : kHomeBox, fw::kShowSelAlways);
        int c = 0;
        for (const ColumnInfo& col : kBoxColumns)
            box->InsertColumn(c++, col.heading, fw::LVCFMT_LEFT, col.width);
        box->GiveWay(0);
        finishList(box);
    }

    makeList(m_pVisitorMatchups, kVisitorMatchups, fw::kShowSelAlways);
    for (int c = 0; c < 3; ++c)
        m_pVisitorMatchups->InsertColumn(c, kMatchupColumns[c].heading, fw::LVCFMT_LEFT, kMatchupColumns[c].width);
    finishList(m_pVisitorMatchups);

    makeList(m_pScoreboard, kScoreboard, 0);
    m_pScoreboard->InsertColumn(0, "Visitor", fw::LVCFMT_LEFT);
    m_pScoreboard->InsertColumn(1, "Quarter  Time", fw::LVCFMT_LEFT);
    m_pScoreboard->InsertColumn(2, "Home", fw::LVCFMT_LEFT);
    m_pScoreboard->GiveWay(0);
    m_pScoreboard->GiveWay(2);
    finishList(m_pScoreboard);

    makeList(m_pHomeMatchups, kHomeMatchups, fw::kShowSelAlways);
    for (int c = 0; c < 3; ++c)
        m_pHomeMatchups->InsertColumn(c, kMatchupColumns[c].heading, fw::LVCFMT_LEFT, kMatchupColumns[c].width);
    finishList(m_pHomeMatchups);
    for (CFullRowListCtrl* lineup : {m_pVisitorMatchups, m_pHomeMatchups}) {
        lineup->GiveWay(1);
        lineup->GiveWay(2);
    }

    for (CFullRowListCtrl* shots : {m_pHomeShotList, m_pVisitorShotList}) {
        makeList(shots, shots == m_pHomeShotList ? kHomeShots : kVisitorShots, fw::kSingleSel | fw::kShowSelAlways);
        shots->InsertColumn(0, "Shoot", fw::LVCFMT_LEFT, kShotListWidth - CFullRowListCtrl::kFrame);
        finishList(shots);
    }

    for (CFullRowListCtrl* shots : {m_pVisitorShotList, m_pHomeShotList}) {
        int row = 0;
        for (const char* text : kShotRows)
            shots->InsertItem(row++, text);
    }

    for (const ButtonInfo& info : kButtons)
        buttonOf(info.id)->SetFont(&m_fontSmall);
    m_pVisitorBoxList->SetFont(&m_fontSmall);
    m_pHomeBoxList->SetFont(&m_fontSmall);
    // The lineups and shot choices in the box lists' font: in the medium one their rows did not
    // fit above the box lists, which hid the centre's row.
    for (CFullRowListCtrl* list : {m_pVisitorMatchups, m_pHomeMatchups, m_pVisitorShotList, m_pHomeShotList})
        list->SetFont(&m_fontSmall);
    m_pScoreboard->SetFont(&m_fontHeavy);
    const int rowHeight = m_pVisitorMatchups->GetRowHeight();
    for (auto [list, id] : {std::pair{m_pVisitorMatchups, kVisitorMatchups}, std::pair{m_pHomeMatchups, kHomeMatchups},
                            std::pair{m_pVisitorShotList, kVisitorShots}, std::pair{m_pHomeShotList, kHomeShots}})
        list->MoveWindow(ControlRect(id, w, rowHeight));
    // The layout is fixed in pixels: a window too small for it would hide controls.
    SetMinimumSize(LayoutSize(w, rowHeight));
    // The scoreboard's clock column as wide as its widest text, the teams' columns share the rest.
    {
        fw::DC dc;
        dc.SelectObject(&m_fontHeavy);
        const int margin = 2 * std::max(1, dc.GetTextExtent(" ").cx);
        const int clock = std::max(dc.GetTextExtent("Quarter  Time").cx + CFullRowListCtrl::kHeadingMargin,
                                   dc.GetTextExtent("2nd        12:00").cx + margin);
        const int room = ControlRect(kScoreboard, w).Width() - CFullRowListCtrl::kFrame;
        const int side = (room - clock) / 2;
        m_pScoreboard->SetColumnWidth(0, side);
        m_pScoreboard->SetColumnWidth(1, room - 2 * side);
        m_pScoreboard->SetColumnWidth(2, side);
    }

    for (const ButtonInfo& info : kButtons) {
        CIconButton* button = buttonOf(info.id);
        button->SetRestBackColor(kButtonRestBack);
        button->SetActiveBackColor(kButtonActiveBack);
        button->SetRestTextColor(kButtonRestText);
        button->SetActiveTextColor(kButtonActiveText);
        button->SetButtonCursor(IDC_BUTTON_CURSOR);
        button->SetTooltipText(info.tip, true);
        if (info.icon != 0)
            button->SetIcon(info.icon, info.icon);
    }
    return 0;
}

void CKorView::OnInitialUpdate()
{
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;
    // At start the options offer waits for the main window to show (the application makes it then).
    if (fw::Wnd* frame = GetParent(); frame && frame->Peer() && !frame->Peer()->IsVisible())
        doc->m_bGameOptionsHeld = true;
    ShowLoadedLeague();
}

void CKorView::ShowLoadedLeague()
{
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;
    // Whatever the league before was at: only this league's season can end in Start Playoffs,
    // and a league just loaded plays nothing by itself.
    if (m_pStartPlayoffsButton)
        m_pStartPlayoffsButton->EnableWindow(false);
    doc->m_nAutoPlay = 0;
    doc->m_bAutoPlayRequested = false;
    // A league that could not be loaded is looked at no further: nothing of it may change.
    if (doc->m_bNoLeague) {
        m_strScreenText = doc->UpdateStageText();
    } else {
        try {
            StartNextGame(false);
        } catch (const CFileException&) {
            // A schedule that cannot be read: the guidance alone.
            m_strScreenText = doc->UpdateStageText();
        }
    }
    doc->ShowAutoPlayState();
    RepaintTextBox();
}

void CKorView::OnSize(int, int) { Invalidate(false); }

void CKorView::OnSetFocus() { Invalidate(false); }

void CKorView::OnKillFocus() { Invalidate(false); }

void CKorView::OnDraw(fw::DC& dc)
{
    // Painting shows what is; the title, the captions and the text are set where they change.
    const fw::Rect client = GetClientRect();
    if (m_bmpBackground.IsLoaded())
        dc.TileBitmap(m_bmpBackground, client);
    else
        dc.FillSolidRect(client, fw::Rgb(238, 200, 142));

    // The play-by-play text box between the two box lists.
    const int w = m_nScreenWidth;
    dc.FillSolidRect(fw::Rect{3 * w / 10, 199, 7 * w / 10, 401}, fw::kBlack);
    dc.FillSolidRect(fw::Rect{3 * w / 10 + 1, 200, 7 * w / 10 - 1, 400}, kTextBoxBack);
    const int saved = dc.SaveDC();
    dc.SelectObject(&m_fontTextBox);
    dc.SetTextColor(fw::kBlack);
    dc.SetBkMode(fw::Transparent);
    const fw::Rect box{3 * w / 10, 200, 7 * w / 10, 400};
    std::string text = m_strScreenText;
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    // Text that fits is drawn whole in the middle of the box; taller text in a smaller font, down
    // to the least that reads well. Text taller still gives way at its top, line by line, so that
    // its last lines (the newest) are drawn whole. Lines are broken here, at the widths the box's
    // font measures, a little inside the box: the toolkit's own word wrap let a long name's
    // letters run past both edges.
    const unsigned format = fw::DT_CENTER;
    const int room = box.Width() - 2 * kTextBoxMargin;
    auto rowsOf = [&](const std::string& lines) {
        std::string rows;
        for (size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
            end = lines.find('\n', start);
            const std::string line = lines.substr(start, end == std::string::npos ? end : end - start);
            for (const std::string& row : FitToColumn(dc, line, room, std::string::npos, 0))
                (rows += row) += '\n';
        }
        rows.pop_back();  // every line gives a row
        return rows;
    };
    auto heightOf = [&](const std::string& lines) {
        fw::Rect r = box;
        dc.DrawText(rowsOf(lines), r, format | fw::DT_CALCRECT);
        return r.Height();
    };
    int height = heightOf(text);
    fw::FontSpec smaller = m_fontTextBox.Description();
    fw::Font stepped;
    while (height > box.Height() && smaller.height > kLeastTextBoxFont) {
        --smaller.height;
        stepped = fw::Font(smaller);
        dc.SelectObject(&stepped);
        height = heightOf(text);
    }
    for (size_t cut; height > box.Height() && (cut = text.find('\n')) != std::string::npos; height = heightOf(text))
        text.erase(0, cut + 1);
    fw::Rect place = box;
    place.top = height <= box.Height() ? box.top + (box.Height() - height) / 2 : box.bottom - height;
    dc.IntersectClipRect(box);
    dc.DrawText(rowsOf(text), place, format);
    dc.RestoreDC(saved);
}

bool CKorView::OnNotify(const fw::Notify& n)
{
    if (CProgressDlg::IsActive())
        return true;
    if (CKorDoc* doc = GetDocument(); doc && doc->RefusedWithoutLeague(n))
        return true;
    return fw::View::OnNotify(n);
}

void CKorView::OnDestroy()
{
    fw::View::OnDestroy();
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;

    // What must survive is written before anything is taken down: the last league first, then
    // the league itself.
    doc->SaveSeasonFile();
    try {
        doc->SaveLeague();
    } catch (const CFileException& error) {
        ReportFileError(error);
    }

    delete doc->m_pPlayButton;
    doc->m_pPlayButton = nullptr;
    for (CIconButton** button : {&m_pStartPlayoffsButton, &m_pScheduleButton, &m_pOptionsButton, &m_pDepthChartsButton,
                                 &m_pTradingButton, &m_pStandingsButton}) {
        delete *button;
        *button = nullptr;
    }
    delete doc->m_pAutoPlayButton;
    doc->m_pAutoPlayButton = nullptr;
    for (CIconButton** button : {&m_pStatsRatingsButton, &m_pDefenseButton, &m_pTimeOutButton, &m_pSubstituteButton}) {
        delete *button;
        *button = nullptr;
    }
    for (CFullRowListCtrl** list : {&m_pVisitorMatchups, &m_pHomeMatchups, &m_pVisitorBoxList, &m_pHomeBoxList,
                                    &m_pVisitorShotList, &m_pHomeShotList, &m_pScoreboard}) {
        delete *list;
        *list = nullptr;
    }
    delete doc->m_pGameEngine;
    doc->m_pGameEngine = nullptr;
    delete doc->m_pAnnouncer;
    doc->m_pAnnouncer = nullptr;

    // A play loop running up the stack ends at its next check without touching the screen:
    // everything is written and closed above.
    m_bTornDown = true;
    doc->m_nAutoPlay = 0;
}
