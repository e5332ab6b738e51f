#include "reports/Page.h"

#include "offseason/CareerManager.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/LeaguePath.h"
#include "platform/Prompt.h"
#include "reports/PropSheet.h"

#include <optional>

namespace {

using Page = CPage;

const fw::DialogTemplate kTemplate{
    Page::kTemplateId,
    "Year by Year Stats",
    {440, 184},
    {"Arial", 8},
    fw::kChildPage,
    {
        {fw::GroupBox, fw::IDC_STATIC, 0, 2, 440, 104, "Click on Columns to Sort"},
        {fw::ListView, Page::kSeasonList, 4, 12, 432, 90, "", fw::kSingleSel | fw::kOwnerDraw | fw::kBorder},
        {fw::ListBoxCtl, Page::kDraftList, 4, 112, 92, 66, "", fw::kBorder},
        {fw::GroupBox, fw::IDC_STATIC, 102, 106, 338, 76, "Player Achievements"},
        {fw::ListBoxCtl, Page::kAwardsList, 108, 116, 326, 62, "", fw::kBorder | fw::kVScroll},
    }};

const fw::Handlers<Page> kHandlers{
    {Page::kSeasonList, fw::ColumnClick, &Page::OnColumnClick},
};

constexpr fw::Color kListColor = fw::Rgb(253, 236, 170);

const struct {
    const char* heading;
    int width;
} kColumns[] = {{"Year", 34}, {"Team", 45}, {"g", 31},   {"min", 31}, {"fgm", 31}, {"fga", 31}, {"fg%", 31},
                {"ftm", 31},  {"fta", 31},  {"ft%", 31}, {"3gm", 31}, {"3ga", 31}, {"3g%", 31}, {"orb", 25},
                {"reb", 31},  {"ast", 31},  {"stl", 25}, {"to", 25},  {"blk", 25}, {"pf", 25},  {"ppg", 31}};
constexpr int kColumnCount = int(std::size(kColumns));

// A player's award history in the contract file: the season of his first award, then one
// entry of fifteen one-character places per season.
constexpr long long kAwardRecord = 500;
constexpr long long kAwardFirstSeason = 2676;
constexpr long long kAwardPlaces = 2680;
constexpr int kAwardSeasons = 21;
constexpr int kAwardColumns = 15;
constexpr int kShownAwardColumns = 14;

// A season row's counters in the base statistics: field goals are two-pointers and rebounds
// the defensive ones, as the career file keeps them.
int GoalsMade(const CPlayer& s) { return s.fieldGoalsMade + s.threesMade; }
int GoalsAttempted(const CPlayer& s) { return s.fieldGoalsAttempted + s.threesAttempted; }
int AllRebounds(const CPlayer& s) { return s.offensiveRebounds + s.rebounds; }
int Points(const CPlayer& s) { return 2 * GoalsMade(s) + s.threesMade + s.freeThrowsMade; }

// The total behind a per-game column, or the made/attempted pair of a percentage column.
int Total(const CPlayer& s, int column)
{
    switch (column) {
    case 3: return s.minutes;
    case 4: return GoalsMade(s);
    case 5: return GoalsAttempted(s);
    case 7: return s.freeThrowsMade;
    case 8: return s.freeThrowsAttempted;
    case 10: return s.threesMade;
    case 11: return s.threesAttempted;
    case 13: return s.offensiveRebounds;
    case 14: return AllRebounds(s);
    case 15: return s.assists;
    case 16: return s.steals;
    case 17: return s.turnovers;
    case 18: return s.blocks;
    case 19: return s.fouls;
    case 20: return Points(s);
    default: return 0;
    }
}

bool IsPercentColumn(int column) { return column == 6 || column == 9 || column == 12; }

std::pair<int, int> MadeAttempted(const CPlayer& s, int column)
{
    if (column == 6)
        return {GoalsMade(s), GoalsAttempted(s)};
    if (column == 9)
        return {s.freeThrowsMade, s.freeThrowsAttempted};
    return {s.threesMade, s.threesAttempted};
}

// The sort key of a numeric column; none for a percentage without attempts.
std::optional<double> Key(const CPlayer& s, int column)
{
    if (column == 0)
        return s.number;
    if (column == 2)
        return s.games;
    if (IsPercentColumn(column)) {
        const auto [made, attempted] = MadeAttempted(s, column);
        if (attempted == 0)
            return std::nullopt;
        return double(made) / attempted;
    }
    return double(Total(s, column)) / s.games;
}

void AddTotals(CPlayer& sum, const CPlayer& s)
{
    sum.games += s.games;
    for (int CPlayer::*counter :
         {&CPlayer::minutes, &CPlayer::fieldGoalsMade, &CPlayer::fieldGoalsAttempted, &CPlayer::freeThrowsMade,
          &CPlayer::freeThrowsAttempted, &CPlayer::threesMade, &CPlayer::threesAttempted, &CPlayer::offensiveRebounds,
          &CPlayer::rebounds, &CPlayer::assists, &CPlayer::steals, &CPlayer::turnovers, &CPlayer::blocks,
          &CPlayer::fouls})
        sum.*counter += s.*counter;
}

std::vector<std::string> Row(const CPlayer& s, bool career)
{
    std::vector<std::string> row{career ? "------" : Format("%d", s.number), career ? "" : s.GetTeamName(),
                                 Format("%d", s.games)};
    for (int column = 3; column < kColumnCount; ++column) {
        if (IsPercentColumn(column)) {
            const auto [made, attempted] = MadeAttempted(s, column);
            row.push_back(attempted == 0 ? std::string("-----") : Format("%.1f", 100.0 * made / attempted));
        } else {
            row.push_back(Format("%.1f", double(Total(s, column)) / s.games));
        }
    }
    return row;
}

const char* PlaceText(int place)
{
    static const char* const kPlaces[] = {"", "1st", "2nd", "3rd", "4th", "5th"};
    return kPlaces[place];
}

}  // namespace

CPage::CPage() : fw::PropertyPage(kTemplate, kHandlers)
{
    UseReportColors();
    SetContextMenuHelp(false);
}

CPage::~CPage() = default;

CPage::Rows CPage::SeasonRows() const
{
    Rows rows;
    CPlayer career;
    career.games = 0;
    for (int e = 0; e <= kCareerEntry; ++e) {
        const CPlayer& s = m_seasons[e];
        if (e < kCareerEntry) {
            if (s.games == 0)
                continue;
            AddTotals(career, s);
        }
        if (career.games == 0)
            continue;
        rows.push_back(Row(e < kCareerEntry ? s : career, e == kCareerEntry));
    }
    return rows;
}

std::vector<std::string> CPage::ReadCareer()
{
    for (CPlayer& s : m_seasons)
        s = CPlayer();
    int round = 0, pick = 0, overall = 0, seasons = 0;
    CCareerManager::ReadCareerBlock(m_seasons, LeagueFilePath(m_strFolder, m_strLeague, ".car"), PlayerId(), round,
                                    pick, overall, seasons);
    for (int e = 0; e < kHistorySeasons; ++e)
        m_seasons[e].games = std::max(m_seasons[e].games, 0);  // a damaged field shows no season
    if (round < 1)
        return {};
    int yearsPro = 0;
    for (int e = 0; e < kHistorySeasons; ++e)
        if (m_seasons[e].minutes > 0)
            ++yearsPro;
    return {"Draft Selection", Format("Round: %d", round), Format("Pick: %d", pick), Format("Overall: %d", overall),
            Format("Years Pro: %d", yearsPro)};
}

std::vector<std::string> CPage::AwardLines() const
{
    static const char* const kLines[kShownAwardColumns] = {"%d most valuable player (%s)",
                                                           "%d defensive player of the year  (%s)",
                                                           "%d rookie of the year (%s)",
                                                           "%d scoring (%s)",
                                                           "%d rebounds (%s)",
                                                           "%d assists (%s)",
                                                           "%d steals (%s)",
                                                           "%d blocks (%s)",
                                                           "%d championship",
                                                           "%d playoff mvp",
                                                           "%d 6th man (%s)",
                                                           "%d all league %s team",
                                                           "%d all defense %s team",
                                                           "%d all rookie %s team"};
    const int id = PlayerId();
    if (id <= 0)
        return {};
    std::string record;
    {
        CFileStream file(LeagueFilePath(m_strFolder, m_strLeague, ".sal"), CFileStream::ModeRead);
        const long long at = kAwardRecord * id + kAwardFirstSeason;
        if (file.Length() > at) {
            file.Seek(at);
            record = file.Read(size_t(kAwardPlaces - kAwardFirstSeason + kAwardSeasons * kAwardColumns));
        }
    }
    const int first = IntAt(record, 0, 4);
    std::vector<std::string> lines;
    for (int k = 0; k < kAwardSeasons; ++k)
        for (int c = 0; c < kShownAwardColumns; ++c) {
            const int place = IntAt(record, size_t(kAwardPlaces - kAwardFirstSeason + kAwardColumns * k + c), 1);
            if (place <= 0)
                continue;
            // The writers store places 1..5; any other figure is shown as it stands.
            const std::string text = place <= 5 ? PlaceText(place) : Format("%d", place);
            // Every line has the year; most have the place too.
            std::string line = kLines[c];
            line.replace(line.find("%d"), 2, std::to_string(first + k));
            if (const size_t at = line.find("%s"); at != std::string::npos)
                line.replace(at, 2, text);
            lines.push_back(line);
        }
    return lines;
}

void CPage::SortSeasons(int column)
{
    if (column < 0 || column >= kColumnCount)
        return;
    for (int i = 0; i < kHistorySeasons; ++i)
        for (int j = 0; j < kHistorySeasons; ++j) {
            CPlayer& a = m_seasons[i];
            CPlayer& b = m_seasons[j];
            if (a.games == 0 || b.games == 0)
                continue;
            bool exchange = false;
            if (column == 1) {
                exchange = a.GetTeamName() < b.GetTeamName();  // byte by byte, unsigned
            } else {
                const std::optional<double> ka = Key(a, column), kb = Key(b, column);
                if (!ka || !kb)
                    continue;
                exchange = column == 0 ? *ka < *kb : *ka > *kb;
            }
            if (exchange)
                std::swap(a, b);
        }
}

void CPage::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kAwardsList, m_listAwards);
    dx.Control(kDraftList, m_listDraft);
    dx.Control(kSeasonList, m_listSeasons);
}

bool CPage::OnInitDialog()
{
    fw::PropertyPage::OnInitDialog();
    ShowExitOnly(*this);
    m_font.Create("Arial", 12, 100);
    m_listDraft.SetFont(&m_font);
    m_listAwards.SetFont(&m_font);
    InitStatsColumns();
    try {
        FillDraftInfo();
        FillAwards();
    } catch (const CFileException& e) {
        ReportFileError(e);
    }
    return true;
}

void CPage::InitStatsColumns()
{
    m_listSeasons.SetExtendedStyle(fw::LVS_EX_GRIDLINES | fw::LVS_EX_FULLROWSELECT);
    for (int c = 0; c < kColumnCount; ++c)
        m_listSeasons.InsertColumn(c, kColumns[c].heading, fw::LVCFMT_LEFT, kColumns[c].width);
    m_listSeasons.SetTextColor(fw::kBlack);
    m_listSeasons.SetTextBkColor(kListColor);
    m_listSeasons.SetBkColor(kListColor);
    m_listSeasons.SetFont(&m_font);
}

void CPage::FillDraftInfo()
{
    const std::vector<std::string> draft = ReadCareer();
    m_listDraft.ResetContent();
    if (draft.empty())
        m_listDraft.ShowWindow(fw::SW_HIDE);
    for (const std::string& line : draft)
        m_listDraft.AddString(line);
    FillStatsRows();
}

void CPage::FillStatsRows()
{
    m_listSeasons.SetRows(SeasonRows());
    const int last = m_listSeasons.GetItemCount() - 1;
    if (last >= 0) {
        m_listSeasons.SetItemState(last, fw::LVIS_SELECTED | fw::LVIS_FOCUSED, fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
        m_listSeasons.EnsureVisible(last);
    }
}

void CPage::FillAwards()
{
    const std::vector<std::string> lines = AwardLines();
    m_listAwards.ResetContent();
    if (lines.empty()) {
        m_listAwards.AddString("no awards");
        return;
    }
    for (const std::string& line : lines)
        m_listAwards.AddString(line);
    m_listAwards.SetCurSel(m_listAwards.GetCount() - 1);
}

void CPage::OnColumnClick(const fw::Notify& n)
{
    SortSeasons(n.column);
    FillStatsRows();
    if (m_listSeasons.GetItemCount() > 0) {
        // The sorted order shows from its first row.
        m_listSeasons.SetItemState(-1, 0, fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
        m_listSeasons.SetItemState(0, fw::LVIS_SELECTED | fw::LVIS_FOCUSED, fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
        m_listSeasons.EnsureVisible(0);
    }
}
