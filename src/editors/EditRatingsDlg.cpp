/*
 * Edits one player and turns the edited ratings into new base counts. DoDataExchange moves values
 * between the boxes and the members, StoreToPlayer writes the members to m_player, and
 * LoadFromPlayer takes part of them back and shows them. Project computes the counts from
 * m_projectionBase and the opening games and ratings, which OnInitDialog sets up. It also uses the
 * average minutes that StoreToPlayer keeps, so StoreToPlayer has to run before it. The opener
 * takes m_player after OK.
 */
#include "editors/EditRatingsDlg.h"

#include "editors/PlayerNameBox.h"
#include "files/PlayerFields.h"
#include "model/LeagueLimits.h"
#include "platform/Format.h"

#include <algorithm>
#include <cctype>

namespace {

// The builder pairs label k with kRatingBoxes[k], so the two tables must keep the same order.
const char* const kRatingLabels[kStatRatingCount] = {"2pt Scoring", "2pt Shooting", "Ft Scoring",  "Ft Shooting",
                                                     "3pt Scoring", "3pt Shooting", "Off Rebound", "Def Rebound",
                                                     "Passing",     "Stealing",     "Turnovers",   "Blocking"};

std::vector<fw::ControlRow> EditRatingsControls()
{
    std::vector<fw::ControlRow> rows{
        {fw::StaticText, fw::IDC_STATIC, 7, 9, 22, 8, "Name"},
        {fw::EditBox, CEditRatingsDlg::kName, 31, 7, 127, 12, "", fw::kBorder | fw::kAutoHScroll | fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 165, 9, 30, 8, "Position"},
        {fw::ComboBoxCtl,
         CEditRatingsDlg::kPosition,
         196,
         7,
         34,
         80,
         "",
         fw::kDropDownList | fw::kVScroll | fw::kTabStop,
         {"pg", "sg", "sf", "pf", " c"}},
        {fw::StaticText, fw::IDC_STATIC, 240, 9, 16, 8, "Age"},
        {fw::EditBox, CEditRatingsDlg::kAge, 258, 7, 22, 12, "", fw::kBorder | fw::kNumber | fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 7, 26, 24, 8, "Games"},
        {fw::EditBox, CEditRatingsDlg::kGames, 33, 24, 22, 12, "", fw::kBorder | fw::kNumber | fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 66, 26, 30, 8, "Avg Min"},
        {fw::EditBox, CEditRatingsDlg::kAvgMin, 97, 24, 22, 12, "", fw::kBorder | fw::kNumber | fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 7, 42, 24, 8, "Clutch"},
        {fw::EditBox, CEditRatingsDlg::kClutch, 33, 40, 22, 12, "", fw::kBorder | fw::kNumber | fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 66, 42, 38, 8, "Consistent"},
        {fw::EditBox, CEditRatingsDlg::kConsistent, 105, 40, 22, 12, "", fw::kBorder | fw::kNumber | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 7, 56, 151, 66, "Offense Defense"},
    };
    // The eight boxes have consecutive ids from kOutsideOffense, offense left and defense right.
    // Post is r = 2: y is 68 + 26 = 94, and the ids are 1581 and 1582, kPostOffense and
    // kPostDefense. DoDataExchange relies on the same run of ids.
    const char* gameLabels[4] = {"Outside", "Driving", "Post", "Transition"};
    for (int r = 0; r < 4; ++r) {
        const int y = 68 + 13 * r;
        rows.push_back({fw::StaticText, fw::IDC_STATIC, 14, y + 2, 50, 8, gameLabels[r]});
        rows.push_back({fw::EditBox, CEditRatingsDlg::kOutsideOffense + 2 * r, 78, y, 24, 12, "",
                        fw::kBorder | fw::kNumber | fw::kTabStop});
        rows.push_back({fw::EditBox, CEditRatingsDlg::kOutsideOffense + 2 * r + 1, 114, y, 24, 12, "",
                        fw::kBorder | fw::kNumber | fw::kTabStop});
    }
    // Six to a column. Passing is k = 8, so it stands in the second column at x = 84, on the third
    // line at y = 127 + 28 = 155, with its box at x = 132.
    for (int k = 0; k < kStatRatingCount; ++k) {
        const int x = k < 6 ? 7 : 84;
        const int y = 127 + 14 * (k % 6);
        rows.push_back({fw::StaticText, fw::IDC_STATIC, x, y + 2, 46, 8, kRatingLabels[k]});
        rows.push_back({fw::EditBox, CEditRatingsDlg::kRatingBoxes[k], x + 48, y, 22, 12, "",
                        fw::kBorder | fw::kNumber | fw::kTabStop});
    }
    rows.push_back({fw::ListView, CEditRatingsDlg::kAverages, 165, 24, 129, 184, "",
                    fw::kBorder | fw::kSingleSel | fw::kOwnerDraw | fw::kNoSortHeader | fw::kTabStop});
    rows.push_back({fw::PushButton, CEditRatingsDlg::kCalculate, 7, 212, 46, 14, "Calculate", fw::kTabStop});
    rows.push_back({fw::PushButton, CEditRatingsDlg::kSetPositionAverages, 57, 212, 116, 14,
                    "Set Ratings to Position Averages", fw::kTabStop});
    rows.push_back({fw::PushButton, fw::IDOK, 188, 212, 50, 14, "OK", fw::kDefault | fw::kTabStop});
    rows.push_back({fw::PushButton, fw::IDCANCEL, 244, 212, 50, 14, "Cancel", fw::kTabStop});
    return rows;
}

const fw::DialogTemplate kEditRatingsTemplate{CEditRatingsDlg::kTemplateId,
                                              "Edit Ratings",
                                              {301, 232},
                                              {"Arial", 8},
                                              fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
                                              EditRatingsControls()};

const fw::Handlers<CEditRatingsDlg> kEditRatingsHandlers{
    {CEditRatingsDlg::kPosition, fw::SelChange, &CEditRatingsDlg::OnSelchangePosition},
    {CEditRatingsDlg::kCalculate, fw::Clicked, &CEditRatingsDlg::OnCalculate},
    {CEditRatingsDlg::kSetPositionAverages, fw::Clicked, &CEditRatingsDlg::OnSetPositionAverages},
};

// The base counts a projection reads and writes: all but the games, which come from their box.
void CopyProjectedCounts(const CPlayer& from, CPlayer& to)
{
    for (int k = 1; k < 15; ++k)
        to.*kBaseStatFields[k] = from.*kBaseStatFields[k];
}

// m_nGameRating[i] is the player's kGameRatingFields[i]: outside, driving, post and
// transition, offense before defense.
constexpr int kEditRatingsGameRatings = 8;

}  // namespace

const int CEditRatingsDlg::kRatingBoxes[kStatRatingCount] = {k2ptScoring, k2ptShooting, kFtScoring,  kFtShooting,
                                                             k3ptScoring, k3ptShooting, kOffRebound, kDefRebound,
                                                             kPassing,    kStealing,    kTurnovers,  kBlocking};

CEditRatingsDlg::CEditRatingsDlg() : fw::Dialog(kEditRatingsTemplate, kEditRatingsHandlers, kHelpTopic) {}

// A half goes down, and the range is applied after rounding: 4.5 gives 4, 4.6 gives 5, 0.3 rounds
// to 0 and is raised to 1, and 12 is cut to 9.
int CEditRatingsDlg::GameRatingOf(double figure) { return std::clamp(RoundHalfDown(figure), 1, 9); }

// A row with figures shows the whole part of an averages row, so a 2g% of 47.8 reads 47; a row
// with a null pointer shows the average ratings instead. The buckets follow the label in order and
// must match the headings in OnInitDialog.
std::vector<std::vector<std::string>> CEditRatingsDlg::AverageRows(const CLeagueData& league)
{
    struct Row {
        const char* label;
        const double* figures;  // averages row, or null for an average rating
        int rating;
    };
    const Row rows[] = {
        {"g", league.averages[kAvgGamesPerPlayer], 0}, {"min", league.averages[kAvgMinutesPerGame], 0},
        {"2ga", nullptr, kAvgRating2ptScoring},        {"2g%", league.averages[kAvgTwoPointPct], 0},
        {"fta", nullptr, kAvgRatingFtScoring},         {"ft%", league.averages[kAvgFreeThrowPct], 0},
        {"3ga", nullptr, kAvgRating3ptScoring},        {"3g%", league.averages[kAvgThreePointPct], 0},
        {"orb", nullptr, kAvgRatingOffRebound},        {"drb", nullptr, kAvgRatingDefRebound},
        {"ast", nullptr, kAvgRatingPassing},           {"stl", nullptr, kAvgRatingStealing},
        {"to ", nullptr, kAvgRatingTurnovers},         {"blk", nullptr, kAvgRatingBlocking},
    };
    std::vector<std::vector<std::string>> texts;
    for (const Row& r : rows) {
        std::vector<std::string> line{r.label};
        for (int b = 0; b < CLeagueData::kBuckets; ++b)
            line.push_back(Format("%d", r.figures ? WholePart(r.figures[b]) : league.averageRatings[r.rating][b]));
        texts.push_back(line);
    }
    return texts;
}

// Serves both directions: UpdateData(false) shows the members and UpdateData(true) reads the
// boxes. When a read fails, members before the bad box may already have changed while later ones
// have not, so callers stop there.
void CEditRatingsDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kAverages, m_listAverages);
    dx.Control(kPosition, m_comboPosition);
    // Read in this order; the first bad box stops the reading.
    auto rating = [&](int k, int id) { dx.Int(id, m_nRating[k], 0, 100); };
    rating(kRating3ptScoring, k3ptScoring);
    rating(kRating3ptShooting, k3ptShooting);
    rating(kRatingPassing, kPassing);
    rating(kRatingBlocking, kBlocking);
    rating(kRatingDefRebound, kDefRebound);
    rating(kRatingFtScoring, kFtScoring);
    rating(kRatingFtShooting, kFtShooting);
    ExchangePlayerName(dx, kName, m_strName);
    rating(kRatingOffRebound, kOffRebound);
    rating(kRating2ptScoring, k2ptScoring);
    rating(kRating2ptShooting, k2ptShooting);
    rating(kRatingStealing, kStealing);
    rating(kRatingTurnovers, kTurnovers);
    // No games or no minutes project no statistics at all, and every rating would fall to its lowest.
    dx.Int(kAvgMin, m_nAvgMin, 1, 48);
    dx.Int(kGames, m_nGames, 1, 99);
    dx.Int(kAge, m_nAge, 1, 99);
    dx.Int(kClutch, m_nClutch, 1, 3);
    dx.Int(kConsistent, m_nConsistent, 1, 3);
    for (int i : {6, 7, 4, 5, 0, 1, 2, 3})
        dx.Int(kOutsideOffense + i, m_nGameRating[i], 1, 9);
}

// Leaves out the position, which TakePosition handles. Project reads the average minutes kept
// here; without this call it would use those of an earlier one, or the 0 set on opening.
void CEditRatingsDlg::StoreToPlayer()
{
    m_nStoredAvgMin = m_nAvgMin;
    m_player.games = m_nGames;
    m_player.SetName(m_strName);
    m_player.age = m_nAge;
    if (m_player.supportingCast == 0)
        m_player.supportingCast = 50;
    std::copy(std::begin(m_nRating), std::end(m_nRating), m_player.statRatings);
    m_player.clutch = m_nClutch;
    m_player.consistency = m_nConsistent;
    // Starts at 1 because index 0, outside offense, goes through SetOutsideOffense instead of a
    // plain write to the field.
    for (int i = 1; i < kEditRatingsGameRatings; ++i)
        m_player.*kGameRatingFields[i] = m_nGameRating[i];
    m_player.SetOutsideOffense(m_nGameRating[0]);
}

// Name, games and average minutes are not taken from the player here. Callers set those members
// first, and the closing UpdateData(false) shows them with the rest.
void CEditRatingsDlg::LoadFromPlayer()
{
    m_nAge = m_player.age;
    for (int i = 0; i < kEditRatingsGameRatings; ++i)
        m_nGameRating[i] = m_player.*kGameRatingFields[i];
    m_nClutch = m_player.clutch;
    m_nConsistent = m_player.consistency;
    std::copy(std::begin(m_player.statRatings), std::end(m_player.statRatings), m_nRating);
    UpdateData(false);
}

// The averages are computed before they are listed, and the player's ratings before they are kept
// as the opening ones. Opening games, ratings and counts are all taken from the same state of the
// player, since Project uses them together.
bool CEditRatingsDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    m_nBucket = CLeagueData::PositionBucket(m_player.position);
    m_nOpeningGames = 0;
    m_nStoredAvgMin = 0;
    std::fill(std::begin(m_nOpeningRatings), std::end(m_nOpeningRatings), 0);
    m_league.ComputePositionAverages();

    // A smaller font than the dialog's, so three-digit averages fit their narrow columns.
    m_fontAverages.CreatePointFont(70, "Arial");
    m_listAverages.SetFont(&m_fontAverages);
    m_listAverages.SetBkColor(fw::Rgb(253, 236, 170));
    m_listAverages.SetTextBkColor(fw::Rgb(253, 236, 170));
    m_listAverages.SetTextColor(fw::kBlack);
    const char* headings[] = {"rating", "all", "pg", "sg", "sf", "pf", " c"};
    for (int c = 0; c < 7; ++c)
        m_listAverages.InsertColumn(c, headings[c], fw::LVCFMT_LEFT, c == 0 ? 34 : 26);
    const auto rows = AverageRows(m_league);
    for (size_t r = 0; r < rows.size(); ++r) {
        const int item = m_listAverages.InsertItem(static_cast<int>(r), rows[r][0]);
        for (size_t c = 1; c < rows[r].size(); ++c)
            m_listAverages.SetItemText(item, static_cast<int>(c), rows[r][c]);
    }

    m_league.ComputePlayerRatings(m_player);
    m_nOpeningGames = m_player.games;
    std::copy(std::begin(m_player.statRatings), std::end(m_player.statRatings), m_nOpeningRatings);
    CopyProjectedCounts(m_player, m_projectionBase);

    // Buckets 1 to 5 are entries 0 to 4. Bucket 0 would give -1, no selection, and TakePosition
    // then leaves the position alone.
    m_comboPosition.SetCurSel(m_nBucket - 1);
    m_strName = m_player.GetName();
    // The games divide the minutes, and neither box accepts less than 1. The division drops the
    // remainder, so 2000 minutes in 82 games show as 24. Without statistics both boxes start at 1,
    // while m_nOpeningGames keeps the player's own number.
    if (m_player.games != 0 && m_player.minutes != 0) {
        m_nGames = m_player.games;
        m_nAvgMin = m_player.minutes / m_player.games;
    } else {
        m_nGames = 1;
        m_nAvgMin = 1;
    }
    LoadFromPlayer();
    return true;
}

// Changes the position and the bucket together, so that the averages and the foul rate used later
// belong to the same position. With nothing selected both stay as they were.
void CEditRatingsDlg::TakePosition()
{
    const int sel = m_comboPosition.GetCurSel();
    if (sel < 0)
        return;
    std::string text = m_comboPosition.GetLBText(sel);
    // The entry " c" becomes " C" and keeps its space. The cast matters because toupper is
    // undefined for negative values other than EOF.
    for (char& ch : text)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    m_player.SetPosition(text);
    m_nBucket = CLeagueData::PositionBucket(text);
}

// Keeps m_nBucket current for the Calculate and averages buttons, which do not call TakePosition
// themselves.
void CEditRatingsDlg::OnSelchangePosition() { TakePosition(); }

// The counts are first put back to the projection base because the projection works from those
// already in the player. With StoreToPlayer before each run, the same box values then give the
// same counts again.
void CEditRatingsDlg::Project()
{
    int maxima[9];
    for (int k = 0; k < 9; ++k)
        maxima[k] = m_league.RateMaximum(k);
    CopyProjectedCounts(m_projectionBase, m_player);
    m_player.ProjectStatsFromRatings(m_nOpeningGames, m_nStoredAvgMin, m_nOpeningRatings,
                                     m_league.averages[kAvgFoulsPer48][m_nBucket], maxima);
}

// A bad box ends it before the player is touched. Otherwise the eight game ratings are derived
// from the projected counts and replace whatever was typed in their boxes, while the statistical
// boxes keep their values.
void CEditRatingsDlg::OnCalculate()
{
    if (!UpdateData(true))
        return;
    StoreToPlayer();
    Project();
    m_player.CalcAllDerivedRatings();
    // In the order of m_nGameRating, so that figure i lands in box i.
    const int figures[8] = {kDerivedOutsideOffense,    kDerivedOutsideDefense,   kDerivedDrivingOffense,
                            kDerivedDrivingDefense,    kDerivedPostOffense,      kDerivedPostDefense,
                            kDerivedTransitionOffense, kDerivedTransitionDefense};
    for (int i = 0; i < kEditRatingsGameRatings; ++i) {
        m_nGameRating[i] = GameRatingOf(m_player.baseDerived[figures[i]]);
        m_player.*kGameRatingFields[i] = m_nGameRating[i];
    }
    m_player.SetOutsideOffense(m_nGameRating[0]);
    UpdateData(false);
}

// Uses the averages of the current bucket. Shooting percentages serve directly as shooting
// ratings, cut to the whole part: 47.8 gives 47.
void CEditRatingsDlg::OnSetPositionAverages()
{
    const int b = m_nBucket;
    const CLeagueData& l = m_league;
    m_nGames = WholePart(l.averages[kAvgGamesPerPlayer][b]);
    m_nAvgMin = WholePart(l.averages[kAvgMinutesPerGame][b]);
    m_nRating[kRating2ptShooting] = WholePart(l.averages[kAvgTwoPointPct][b]);
    m_nRating[kRatingFtShooting] = WholePart(l.averages[kAvgFreeThrowPct][b]);
    m_nRating[kRating3ptShooting] = WholePart(l.averages[kAvgThreePointPct][b]);
    const struct {
        int rating;
        int row;
    } kAverageRatings[] = {{kRating2ptScoring, kAvgRating2ptScoring}, {kRatingFtScoring, kAvgRatingFtScoring},
                           {kRating3ptScoring, kAvgRating3ptScoring}, {kRatingOffRebound, kAvgRatingOffRebound},
                           {kRatingDefRebound, kAvgRatingDefRebound}, {kRatingPassing, kAvgRatingPassing},
                           {kRatingStealing, kAvgRatingStealing},     {kRatingTurnovers, kAvgRatingTurnovers},
                           {kRatingBlocking, kAvgRatingBlocking}};
    for (const auto& a : kAverageRatings)
        m_nRating[a.rating] = l.averageRatings[a.row][b];
    // The middle of each range: 2 in 1..3, and 5 in 1..9 for the game ratings.
    m_nClutch = 2;
    m_nConsistent = 2;
    std::fill(std::begin(m_nGameRating), std::end(m_nGameRating), 5);
    // The values go to the player first because LoadFromPlayer refills most boxes from him.
    StoreToPlayer();
    LoadFromPlayer();
    CPlayer& p = m_player;
    // The attempts come from the projection base, and only the makes are fitted to the new
    // percentages: a rating of 47 on 505 attempts gives 237.35, stored as 237. Working in double
    // keeps the fraction until WholePart drops it.
    CopyProjectedCounts(m_projectionBase, p);
    p.fieldGoalsMade = WholePart(p.statRatings[kRating2ptShooting] * static_cast<double>(p.fieldGoalsAttempted) / 100);
    p.threesMade = WholePart(p.statRatings[kRating3ptShooting] * static_cast<double>(p.threesAttempted) / 100);
    p.freeThrowsMade = WholePart(p.statRatings[kRatingFtShooting] * static_cast<double>(p.freeThrowsAttempted) / 100);
    // Later projections start from these makes; without this line the next Project would bring the
    // old ones back.
    CopyProjectedCounts(p, m_projectionBase);
}

// TakePosition comes before Project, which needs the bucket for the foul rate, and
// ComputePlayerRatings comes last so that it sees the projected counts. A bad box keeps the dialog
// open with the player unchanged. Unlike OnCalculate, this does not call CalcAllDerivedRatings;
// the game ratings are stored from their boxes.
void CEditRatingsDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    TakePosition();
    StoreToPlayer();
    Project();
    m_league.ComputePlayerRatings(m_player);
    EndDialog(fw::IDOK);
}
