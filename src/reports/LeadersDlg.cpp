/*
 * Ranks the league's players, or its teams' offensive or defensive totals, by one chosen statistic
 * and shows those who qualify. OnLeaders fills the dialog from the document; OnInitDialog then
 * runs PrepareLeague once, which computes the figures of the stored slots for all three stat
 * blocks. After that a change of stat, category, position or view just sets a member and calls
 * RefreshLeaders, which sorts m_nOrder, filters through RankedRows and rebuilds the list.
 * m_rowPositions keeps the player slot behind each shown row, so a double click can find the
 * player to report on.
 */
#include "reports/LeadersDlg.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "platform/Format.h"
#include "reports/PlayerReport.h"

#include <algorithm>
#include <memory>

namespace {

// kGroup on the first radio button of a set starts a new group, so a click clears the other
// buttons of its own set alone. The hidden report button and the Exit button share one rectangle.
const fw::DialogTemplate kLeadersTemplate{
    CLeadersDlg::kTemplateId,
    "League Leaders",
    {421, 276},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::GroupBox, fw::IDC_STATIC, 2, 3, 319, 257, "Double Click For Player Report", fw::kGroup},
        {fw::ListView, CLeadersDlg::kList, 6, 13, 311, 242, "",
         fw::kSingleSel | fw::kShowSelAlways | fw::kOwnerDraw | fw::kNoSortHeader | fw::kBorder | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 324, 3, 94, 42, "View", fw::kGroup},
        {fw::RadioButton, CLeadersDlg::kPlayers, 330, 13, 84, 9, "players", fw::kGroup | fw::kTabStop},
        {fw::RadioButton, CLeadersDlg::kTeamOffense, 330, 23, 84, 9, "team offense"},
        {fw::RadioButton, CLeadersDlg::kTeamDefense, 330, 33, 84, 9, "team defense"},
        {fw::GroupBox, fw::IDC_STATIC, 324, 47, 94, 42, "Category", fw::kGroup},
        {fw::RadioButton, CLeadersDlg::kActual, 330, 57, 84, 9, "actual", fw::kGroup | fw::kTabStop},
        {fw::RadioButton, CLeadersDlg::kSimulated, 330, 67, 84, 9, "simulated"},
        {fw::RadioButton, CLeadersDlg::kPlayoff, 330, 77, 84, 9, "playoff"},
        {fw::GroupBox, fw::IDC_STATIC, 324, 91, 94, 84, "Select Stat", fw::kGroup},
        {fw::ListBoxCtl, CLeadersDlg::kStatList, 329, 101, 86, 61, "",
         fw::kNotify | fw::kVScroll | fw::kBorder | fw::kTabStop},
        {fw::StaticText, CLeadersDlg::kPer48Note, 329, 164, 86, 8, " * per 48 minutes"},
        {fw::GroupBox, fw::IDC_STATIC, 324, 177, 94, 65, "Position Group", fw::kGroup},
        {fw::RadioButton, CLeadersDlg::kAllPlayers, 330, 186, 84, 9, "all players", fw::kGroup | fw::kTabStop},
        {fw::RadioButton, CLeadersDlg::kPointGuards, 330, 195, 84, 9, "point guards"},
        {fw::RadioButton, CLeadersDlg::kShootingGuards, 330, 204, 84, 9, "shooting guards"},
        {fw::RadioButton, CLeadersDlg::kSmallForwards, 330, 213, 84, 9, "small forwards"},
        {fw::RadioButton, CLeadersDlg::kPowerForwards, 330, 222, 84, 9, "power forwards"},
        {fw::RadioButton, CLeadersDlg::kCenters, 330, 231, 84, 9, "centers"},
        {fw::PushButton, CLeadersDlg::kReport, 336, 245, 70, 14, "Player Report", fw::kHidden | fw::kGroup},
        {fw::PushButton, CLeadersDlg::kExit, 336, 245, 70, 14, "Exit", fw::kDefault | fw::kTabStop | fw::kGroup},
        {fw::StaticText, CLeadersDlg::kRuleNote, 6, 263, 412, 9, ""},
    }};

const fw::Handlers<CLeadersDlg> kLeadersHandlers{
    {CLeadersDlg::kActual, fw::Clicked, &CLeadersDlg::OnActual},
    {CLeadersDlg::kSimulated, fw::Clicked, &CLeadersDlg::OnSimulated},
    {CLeadersDlg::kPlayoff, fw::Clicked, &CLeadersDlg::OnPlayoff},
    {CLeadersDlg::kStatList, fw::SelChange, &CLeadersDlg::OnSelchangeStat},
    {CLeadersDlg::kAllPlayers, fw::Clicked, &CLeadersDlg::OnAllPlayers},
    {CLeadersDlg::kPointGuards, fw::Clicked, &CLeadersDlg::OnPointGuards},
    {CLeadersDlg::kShootingGuards, fw::Clicked, &CLeadersDlg::OnShootingGuards},
    {CLeadersDlg::kSmallForwards, fw::Clicked, &CLeadersDlg::OnSmallForwards},
    {CLeadersDlg::kPowerForwards, fw::Clicked, &CLeadersDlg::OnPowerForwards},
    {CLeadersDlg::kCenters, fw::Clicked, &CLeadersDlg::OnCenters},
    {CLeadersDlg::kPlayers, fw::Clicked, &CLeadersDlg::OnPlayers},
    {CLeadersDlg::kTeamOffense, fw::Clicked, &CLeadersDlg::OnTeamOffense},
    {CLeadersDlg::kTeamDefense, fw::Clicked, &CLeadersDlg::OnTeamDefense},
    {CLeadersDlg::kList, fw::ItemDoubleClick, &CLeadersDlg::OnDblclkLeaderList},
};

// A category that is neither actual nor playoff falls to the season block, so callers always get a
// valid block.
StatBlock BlockOf(int category)
{
    return category == CLeadersDlg::kCatActual    ? kBaseBlock
           : category == CLeadersDlg::kCatPlayoff ? kPlayoffBlock
                                                  : kSeasonBlock;
}

// Guards the sort: BlockOf would quietly treat an unknown value as simulated, while IsRankedBelow
// uses this test to leave the order untouched.
bool KnownCategory(int category)
{
    return category == CLeadersDlg::kCatActual || category == CLeadersDlg::kCatSimulated ||
           category == CLeadersDlg::kCatPlayoff;
}

// The eight ratings per 48 minutes are entries 4..11; their weighted forms sit eight further on.
constexpr int kWeightedOffset = kDerivedWeightedOutsideOffense - kDerivedOutsideOffense;

// Rating per 48 minutes x minutes / R / 48 in each block: a player who played all of R games
// for 48 minutes keeps his rating. Without a season length nothing is weighted in.
void Weigh(CPlayer& p, int entry, int mostGames)
{
    // All three blocks are weighted in one go, so changing the category later needs no new
    // computation.
    for (StatBlock block : {kBaseBlock, kSeasonBlock, kPlayoffBlock}) {
        double* d = p.Derived(block);
        // A rating of 10 over 2400 minutes with 82 games gives 10 x 2400 / 82 / 48, about 6.10.
        // The plain rating is left in place, and the weighted one goes eight entries further on.
        d[entry + kWeightedOffset] = mostGames > 0 ? d[entry] * p.Counts(block).minutes / mostGames / 48 : 0.0;
    }
}

// What a stat's leaders need over an 82-game season: a total of what it counts, or (for the
// per-game stats) 70 games. Stats not listed here have no minimum.
struct Minimum {
    // The key MinimumOf searches by, a kStat value that is also the index in the stat list.
    int stat;
    // Needed over 82 games; Reaches compares it as a rate per game, so it shrinks with a shorter
    // schedule.
    int total;
    // The wording for the rule under the list; it plays no part in the test itself.
    const char* counted;
    // True where 70 games, scaled the same way, qualify a player whose total falls short.
    bool orGames;
};
// Scaled like the totals: 70 of 82 is about 0.854, so after 41 team games a player needs 35.
constexpr int kRegularGames = 70;
// Qualifies has a case for each stat listed here. A stat added without one would keep a total of 0
// and could qualify through games alone.
constexpr Minimum kMinimums[] = {
    {CLeadersDlg::kStatMinutes, 2000, "minutes", true},
    {CLeadersDlg::kStatRebounds, 800, "rebounds", true},
    {CLeadersDlg::kStatAssists, 400, "assists", true},
    {CLeadersDlg::kStatSteals, 125, "steals", true},
    {CLeadersDlg::kStatBlocks, 100, "blocks", true},
    {CLeadersDlg::kStatPoints, 1400, "points", true},
    {CLeadersDlg::kStatFieldGoalPct, 300, "field goals", false},
    {CLeadersDlg::kStatFreeThrowPct, 125, "free throws", false},
    {CLeadersDlg::kStatThreePointPct, 55, "three-pointers", false},
};

// A null result means the stat has no minimum, and both callers test for it before reading the
// fields.
const Minimum* MinimumOf(int stat)
{
    for (const Minimum& m : kMinimums)
        if (m.stat == stat)
            return &m;
    return nullptr;
}

// total / n against threshold / 82; without games a positive total qualifies.
bool Reaches(double total, double n, int threshold)
{
    // Avoids dividing by zero before any game has been played.
    if (n <= 0)
        return total > 0;
    // For 1400 points the bar is 1400 / 82, about 17.07 a game, so 700 points over 41 games just
    // qualify. The cast keeps the threshold from being cut to 17 by integer division.
    return total / n >= static_cast<double>(threshold) / CLeadersDlg::kSeasonGames;
}

}  // namespace

// The order is binding: RefreshLeaders takes the list box index as the kStat value, and Figure
// turns indexes 14 to 29 into derived entries by arithmetic. Moving a name without its constant
// would show one stat under another's title.
const char* const CLeadersDlg::kStatNames[kStatCount] = {"games",
                                                         "minutes per game",
                                                         "rebounds per game",
                                                         "assists per game",
                                                         "steals per game",
                                                         "blocks per game",
                                                         "points per game",
                                                         "fg pct",
                                                         "ft pct",
                                                         "3pt fg pct",
                                                         "mvp",
                                                         "makes players better",
                                                         "assist/turnover",
                                                         "defense",
                                                         "shooting*",
                                                         "driving*",
                                                         "low post*",
                                                         "transition*",
                                                         "outside defense*",
                                                         "perimeter defense*",
                                                         "post defense*",
                                                         "transition defense*",
                                                         "shooting",
                                                         "driving",
                                                         "low post",
                                                         "transition",
                                                         "outside defense",
                                                         "perimeter defense",
                                                         "post defense",
                                                         "transition defense",
                                                         "true ratings mvp"};

CLeadersDlg::CLeadersDlg() : fw::Dialog(kLeadersTemplate, kLeadersHandlers, kHelpTopic) { UseReportColors(); }

CLeadersDlg::~CLeadersDlg() = default;

// ---------------------------------------------------------------------------------------------
// Figures

void CLeadersDlg::ComputeWeightedPerimeterDefense(CPlayer& p, int mostGames)
{
    // The stat called perimeter defense in the list is held in the driving defense entry.
    Weigh(p, kDerivedDrivingDefense, mostGames);
}

void CLeadersDlg::ComputeWeightedPostDefense(CPlayer& p, int mostGames) { Weigh(p, kDerivedPostDefense, mostGames); }

void CLeadersDlg::ComputeWeightedTransitionDefense(CPlayer& p, int mostGames)
{
    Weigh(p, kDerivedTransitionDefense, mostGames);
}

// Computes the "true ratings mvp" figure for each block from box score value, defense and playing
// time. It reads the four weighted defense entries, so those must be weighed first.
void CLeadersDlg::ComputeTrueRatingsValue(CPlayer& p, double leagueValue)
{
    for (StatBlock block : {kBaseBlock, kSeasonBlock, kPlayoffBlock}) {
        const CBlockCounts b = p.Counts(block);
        double* d = p.Derived(block);
        // Without minutes there is nothing to rate; the entry is still set to 0 so that no earlier
        // figure stays behind.
        if (b.minutes == 0) {
            d[kDerivedTrueRatings] = 0;
            continue;
        }
        // Counts as one game when minutes exist but no games are recorded, which keeps the
        // divisions below defined.
        const double g = b.games != 0 ? b.games : 1;
        // A total for the whole block, brought to one game by z / g further down.
        const double z =
            CPlayer::StatValueOf(b.fgm, b.fga, b.tpm, b.ftm, b.fta, b.orb + b.drb, b.orb, b.stl, b.to, b.blk, b.ast);
        const double mpg = b.minutes / g;
        // The deduction is 5/12 a minute, 20 for a full 48 minutes, or 5 for each of the four
        // ratings. Weighted ratings adding up to 24 at 48 minutes a game thus give 0.25 x (24 -
        // 20) = 1.
        const double defense =
            0.25 * (d[kDerivedWeightedOutsideDefense] + d[kDerivedWeightedDrivingDefense] +
                    d[kDerivedWeightedPostDefense] + d[kDerivedWeightedTransitionDefense] - 5.0 / 12 * mpg);
        // Takes off the league's value for the same playing time: at 24 minutes a game, half of
        // leagueValue.
        const double x = defense + z / g - mpg * leagueValue / 48;
        // Scales the share by games and takes off half a point per game, so a share of 0.5 comes
        // out as 0. A share of 0.6 over 80 games gives 48 - 40 = 8.
        d[kDerivedTrueRatings] = g * ValueShare(x + 100) - g * 0.5;
    }
}

// Fills in what Figure later reads for one record. The order of the steps matters, as later ones
// overwrite or build on earlier results.
void CLeadersDlg::PrepareRecord(CPlayer& p, const CLeagueData& league, int mostGames)
{
    // The league averages are read from column 0 of each row.
    const auto average = [&league](int row) { return league.averages[row][0]; };
    const double leagueValue = average(kAvgStatValuePer48);

    // Comes before the rebound loop, whose averages have to replace the ones computed here.
    p.ComputeAverages();
    // The leaders count every rebound of the simulated blocks, offensive ones too.
    for (StatBlock block : {kSeasonBlock, kPlayoffBlock}) {
        const CBlockCounts b = p.Counts(block);
        // A block without games divides by 1, so its averages stay defined.
        const int g = b.games != 0 ? b.games : 1;
        if (block == kSeasonBlock)
            p.SetSeasonAvgRebounds(g, b.orb + b.drb);
        else
            p.SetPlayoffAvgRebounds(g, b.orb + b.drb);
    }
    p.ComputeValue(leagueValue);
    p.ComputeMakesPlayersBetter(average(kAvgTwosAttemptedPer48), average(kAvgFreeThrowsAttemptedPer48),
                                average(kAvgThreesAttemptedPer48), leagueValue, average(kAvgOffensiveReboundsPer48),
                                average(kAvgDefensiveReboundsPer48), average(kAvgAssistsPer48),
                                average(kAvgStealsPer48), average(kAvgTurnoversPer48), average(kAvgBlocksPer48));
    for (StatBlock block : {kBaseBlock, kSeasonBlock, kPlayoffBlock}) {
        const CBlockCounts b = p.Counts(block);
        // Without turnovers the assists stand as the ratio, so 12 assists and none lost give 12.
        // The cast keeps fractions: 5 assists to 2 turnovers is 2.5.
        p.Derived(block)[kDerivedAssistTurnover] = b.to > 0 ? static_cast<double>(b.ast) / b.to : b.ast;
    }
    p.ComputeDefenseScores();
    // The weighing below multiplies the per-48 ratings, so it has to stay behind this call.
    p.CalcAllDerivedRatings();
    for (int entry : {kDerivedOutsideOffense, kDerivedDrivingOffense, kDerivedPostOffense, kDerivedTransitionOffense,
                      kDerivedOutsideDefense})
        Weigh(p, entry, mostGames);
    ComputeWeightedPerimeterDefense(p, mostGames);
    ComputeWeightedPostDefense(p, mostGames);
    ComputeWeightedTransitionDefense(p, mostGames);
    // Last, because it reads the weighted defense entries the calls above have just written.
    ComputeTrueRatingsValue(p, leagueValue);
}

// The one place that maps a stat to its stored number, used for sorting as well as for the text.
// It computes nothing, so PrepareRecord must have run on the record.
double CLeadersDlg::Figure(const CPlayer& p, int stat, int category)
{
    const StatBlock block = BlockOf(category);
    const double* avg = p.Averages(block);
    const double* d = p.Derived(block);
    switch (stat) {
    case kStatGames: return p.Counts(block).games;
    case kStatMinutes: return avg[kAvgMinutes];
    case kStatRebounds: return avg[kAvgRebounds];
    case kStatAssists: return avg[kAvgAssists];
    case kStatSteals: return avg[kAvgSteals];
    case kStatBlocks: return avg[kAvgBlocks];
    case kStatPoints: return avg[kAvgPoints];
    case kStatFieldGoalPct: return avg[kFieldGoalPct];
    case kStatFreeThrowPct: return avg[kFreeThrowPct];
    case kStatThreePointPct: return avg[kThreePointPct];
    case kStatMvp: return d[kDerivedValue];
    case kStatMakesPlayersBetter: return d[kDerivedMakesPlayersBetter];
    case kStatAssistTurnover: return d[kDerivedAssistTurnover];
    case kStatDefense: return d[kDerivedDefenseScore];
    case kStatTrueRatingsMvp: return d[kDerivedTrueRatings];
    // Stats 14 to 29 leave the switch here and are found by offset: 14 reads entry 4, 21 reads
    // entry 11 and 22 reads entry 12, the first weighted one. This relies on the derived entries
    // standing in the order of the stat names.
    default: break;
    }
    // 14..21 the ratings per 48 minutes, 22..29 the same weighted.
    if (stat > kStatDefense && stat < kStatTrueRatingsMvp)
        return d[kDerivedOutsideOffense + (stat - kStatDefense - 1)];
    // Reached by a stat outside the known range, which then ranks everyone equal.
    return 0;
}

// RankedRows also uses this text as a filter, so a change of format here changes which rows are
// dropped as "0.00".
std::string CLeadersDlg::ValueText(const CPlayer& p, int stat, int category)
{
    if (stat == kStatGames)
        return Format("%d", p.Counts(BlockOf(category)).games);
    return Format("%.2f", Figure(p, stat, category));
}

// Strictly below: equal figures give false, so the sort does not move one past the other when
// comparing them.
bool CLeadersDlg::IsRankedBelow(const CPlayer& a, const CPlayer& b, int stat, int category)
{
    if (!KnownCategory(category))
        return false;
    if (stat == kStatGames)
        return a.Counts(BlockOf(category)).games < b.Counts(BlockOf(category)).games;
    return Figure(a, stat, category) < Figure(b, stat, category);
}

// A Shell sort, highest figure first, that moves slot numbers in order and leaves the records
// where they are. With figures 5, 9, 7 in slots 0, 1, 2, gap 2 turns the order into 2, 1, 0 and
// gap 1 into 1, 2, 0.
void CLeadersDlg::SortPlayersByCategory(const CPlayer* players, int* order, int count, int stat, int category)
{
    // The last gap must be 1: that pass is a plain insertion sort and guarantees the result, while
    // the wider gaps only shorten its moves.
    for (int gap : {4, 2, 1}) {
        for (int i = 0; i < count; ++i) {
            const int t = order[i];
            int j = i;
            // Shifts lower-ranked slots back by one gap until the place for t is found; j >= gap
            // keeps the index from going below 0.
            while (j >= gap && IsRankedBelow(players[order[j - gap]], players[t], stat, category)) {
                order[j] = order[j - gap];
                j -= gap;
            }
            order[j] = t;
        }
    }
}

// Tests a record against the stat's minimum, with n the number of games the 82-game threshold is
// scaled to.
bool CLeadersDlg::Qualifies(const CPlayer& p, int stat, int category, double n)
{
    const Minimum* minimum = MinimumOf(stat);
    if (!minimum)
        return true;
    const StatBlock block = BlockOf(category);
    const CBlockCounts b = p.Counts(block);
    // The raw counters as the block stores them.
    double total = 0;
    switch (stat) {
    case kStatMinutes: total = b.minutes; break;
    // The base block adds its two rebound fields straight from the player; the other blocks add
    // offensive and defensive counts.
    case kStatRebounds: total = block == kBaseBlock ? p.offensiveRebounds + p.rebounds : b.orb + b.drb; break;
    case kStatAssists: total = b.ast; break;
    case kStatSteals: total = b.stl; break;
    case kStatBlocks: total = b.blk; break;
    // Points are rebuilt as games times the average, so ComputeAverages must have run.
    case kStatPoints: total = b.games * p.Averages(block)[kAvgPoints]; break;
    // In the base block made threes are added to the field goals made; the other blocks use fgm as
    // it stands.
    case kStatFieldGoalPct: total = block == kBaseBlock ? p.fieldGoalsMade + p.threesMade : b.fgm; break;
    case kStatFreeThrowPct: total = b.ftm; break;
    case kStatThreePointPct: total = b.tpm; break;
    default: break;
    }
    // Either condition is enough. With n = 82, a player with 1000 points qualifies for scoring if
    // he played 70 games, but 250 field goals in 70 games do not qualify for the percentage.
    return Reaches(total, n, minimum->total) || (minimum->orGames && Reaches(b.games, n, kRegularGames));
}

// Puts the test of Qualifies into words, with the scale chosen by category as in ReferenceGames;
// the two must change together. For simulated steals the text begins "Leaders qualify with 125
// steals or 70 games in 82".
std::string CLeadersDlg::QualifyingRule(int stat, int category)
{
    const Minimum* minimum = MinimumOf(stat);
    if (!minimum)
        return "Every player with a figure is listed";
    const char* scale = category == kCatActual    ? "the most games any player played"
                        : category == kCatPlayoff ? "the playoff games his team has played"
                                                  : "the games his team has played";
    return Format("Leaders qualify with %d %s%s in 82, scaled to %s", minimum->total, minimum->counted,
                  minimum->orGames ? " or 70 games" : "", scale);
}

// ---------------------------------------------------------------------------------------------
// The league copy

std::string CLeadersDlg::TeamNameOf(int teamNumber) const
{
    // Team numbers start at 1 and the table at 0. A number outside the table gives an empty name
    // instead of reading past it.
    return teamNumber >= 1 && teamNumber <= kTeamTableSize ? m_strTeams[teamNumber - 1] : std::string();
}

// Readies the records once per dialog, before the first ranking. Later refreshes rely on the slot
// numbers, team games and figures stored here.
void CLeadersDlg::PrepareLeague()
{
    CPlayer* players = m_leagueData.players.get();
    for (int s = 0; s < kSlots; ++s) {
        // Slots not prepared below keep number 0, which RankedRows skips in the simulated and
        // playoff categories.
        players[s].number = 0;
        // Starts as the identity over all slots; sorting only permutes it, so each slot stays in
        // it exactly once.
        m_nOrder[s] = s;
    }
    for (int k = 0; k < kTeamTableSize; ++k) {
        // Indexed by team number, hence the -1: team 1 reads kFirstOffenseSlot, team 2 the slot
        // after it. The offense totals record supplies the games the team has played.
        m_nTeamGames[k] = players[kFirstOffenseSlot - 1 + k].season.games;
        m_nTeamPlayoffGames[k] = players[kFirstOffenseSlot - 1 + k].playoff.games;
    }
    const auto prepare = [&](int slot, int teamNumber) {
        CPlayer& p = players[slot];
        // From here on number holds the slot, by which RankedRows tells players from team totals.
        p.number = slot;
        // Team 0 marks the totals records, whose own team number and name are left as they are.
        if (teamNumber != 0) {
            p.reportTeam = teamNumber;
            p.SetTeamName(TeamNameOf(teamNumber));
        }
        PrepareRecord(p, m_leagueData, m_nMostGames);
    };
    // The 15th place of a team is never stored, so it is not ranked.
    for (int t = 0; t < kMaxTeams; ++t)
        for (int s = kRosterPlaces * t + 1; s < kRosterPlaces * (t + 1); ++s)
            prepare(s, t + 1);
    // Free agents are ranked along with the rostered players, under a team number of their own.
    for (int s = kFirstFreeAgent; s <= kLastStoredFreeAgent; ++s)
        prepare(s, kFreeAgentTeam);
    for (int s = kFirstOffenseSlot; s <= kLastTeamSlot; ++s)
        prepare(s, 0);
}

// Gives the n for Qualifies. If the most games in the league is 60 and his team has played 58,
// actual figures scale to 60 and simulated ones to 58.
double CLeadersDlg::ReferenceGames(const CPlayer& p) const
{
    const int most = m_leagueData.mostGames[0];
    const int team = p.reportTeam;
    // A team number outside the tables (a free agent's 33, or a damaged one) counts the season.
    const bool ownTeam = team >= 0 && team < kTeamTableSize;
    switch (m_nCategory) {
    // Capped at 82 so that a longer count cannot push the needed total above the full-season one.
    case kCatActual: return std::min(most, kSeasonGames);
    case kCatPlayoff: return ownTeam ? m_nTeamPlayoffGames[team] : most;
    default: return std::min(ownTeam ? m_nTeamGames[team] : most, kSeasonGames);
    }
}

// Sorts everything first and filters afterwards, so the rows come out in rank order and the
// filters need not keep any order themselves.
std::vector<CLeadersDlg::Row> CLeadersDlg::RankedRows()
{
    const CPlayer* players = m_leagueData.players.get();
    // m_nOrder keeps its order between refreshes, so players with equal figures can stand
    // differently depending on what was sorted before.
    SortPlayersByCategory(players, m_nOrder, kSlots, m_nStat, m_nCategory);
    std::vector<Row> rows;
    for (int position : m_nOrder) {
        const CPlayer& p = players[position];
        // The choice between players and team totals is applied to the simulated and playoff
        // categories; the actual category passes this step by.
        if (m_nCategory != kCatActual) {
            const int slot = p.number;
            const bool totals = slot >= kFirstOffenseSlot && slot <= kLastTeamSlot;
            // Offense and defense totals occupy neighbouring slot ranges, split at
            // kFirstDefenseSlot. The player view takes what lies outside both.
            const bool inView = m_bTeamOffense   ? slot >= kFirstOffenseSlot && slot < kFirstDefenseSlot
                                : m_bTeamDefense ? slot >= kFirstDefenseSlot && slot <= kLastTeamSlot
                                                 : !totals;
            if (!inView || slot <= 0)
                continue;
        }
        // An exact match against the stored two-character position, where a centre is " C" with a
        // leading blank.
        if (m_strPosition != "All" && p.position != m_strPosition)
            continue;
        const std::string value = ValueText(p, m_nStat, m_nCategory);
        // Tests the rounded text, so a figure of 0.004 is dropped just like 0. Slots without a
        // name are dropped too.
        if (p.fullName.empty() || value == "0.00")
            continue;
        if (!Qualifies(p, m_nStat, m_nCategory, ReferenceGames(p)))
            continue;
        // A team's row names it as the league does, not as cut to the statistics file's field.
        const int slot = p.number;
        if (m_nCategory != kCatActual && slot >= kFirstOffenseSlot && slot <= kLastTeamSlot) {
            // Both ranges run in team order, so the distance from the range's start is the team
            // index from 0; TeamNameOf wants it from 1.
            const int team = slot < kFirstDefenseSlot ? slot - kFirstOffenseSlot : slot - kFirstDefenseSlot;
            const std::string name = TeamNameOf(team + 1);
            rows.push_back({position, name.empty() ? p.fullName : name, std::string(), value});
            continue;
        }
        // The team column stays blank where it would only repeat the name.
        rows.push_back({position, p.fullName, p.teamName == p.fullName ? std::string() : p.teamName, value});
    }
    return rows;
}

// Turns a slot into what the player report needs, and returns false in the team views or for a
// slot holding no named player. On false, target must not be used.
bool CLeadersDlg::ReportTargetOf(int position, ReportTarget& target) const
{
    if (!m_bPlayers || position < 1 || position > kLastStoredFreeAgent)
        return false;
    const CPlayer& p = m_leagueData.players[position];
    if (p.fullName.empty())
        return false;
    target.position = position;
    if (position <= kLastRostered) {
        // Slots count from 1, with 15 to a team: slot 15 is team index 0, place 15, and slot 17 is
        // team index 1, place 2.
        target.teamIndex = (position - 1) / kRosterPlaces;
        target.slot = (position - 1) % kRosterPlaces + 1;
    } else {
        // Free agents use the index just past the last team, with places counted from 1 after the
        // rostered slots.
        target.teamIndex = kMaxTeams;
        target.slot = position - kLastRostered;
    }
    target.caption = p.position + " " + p.fullName + " - " + p.teamName;
    return true;
}

// ---------------------------------------------------------------------------------------------
// The window

void CLeadersDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kList, m_list);
    dx.Control(kReport, m_btnReport);
    dx.Control(kStatList, m_lbStat);
}

bool CLeadersDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    SetWindowText(m_strLeague + " League Leaders");

    m_lbStat.ResetContent();
    for (const char* name : kStatNames)
        m_lbStat.AddString(name);

    m_list.SetReportLook(m_font);
    m_list.GiveWay(1);
    m_list.GiveWay(2);

    // Has to come before RefreshLeaders below, which sorts by the figures computed here.
    PrepareLeague();

    // A career league offers no actual category. OnLeaders starts with simulated or playoff, so
    // the hidden button is not the one checked.
    if (m_bCareerLeague) {
        GetDlgItem(kActual)->EnableWindow(false);
        GetDlgItem(kActual)->ShowWindow(fw::SW_HIDE);
    }
    // The three flags mirror m_nView at the start; from then on ChooseView keeps exactly one of
    // them set.
    m_bPlayers = m_nView == kPlayersView;
    m_bTeamOffense = m_nView == kOffenseView;
    m_bTeamDefense = m_nView == kDefenseView;
    CheckDlgButton(kPlayers, m_bPlayers);
    CheckDlgButton(kTeamOffense, m_bTeamOffense);
    CheckDlgButton(kTeamDefense, m_bTeamDefense);
    CheckDlgButton(kActual, m_nCategory == kCatActual);
    CheckDlgButton(kSimulated, m_nCategory == kCatSimulated);
    CheckDlgButton(kPlayoff, m_nCategory == kCatPlayoff);
    CheckDlgButton(kAllPlayers, 1);

    // Selected before the refresh, which reads the stat back from the list box.
    m_lbStat.SetCurSel(kStatPoints);
    RefreshLeaders();
    return true;
}

void CLeadersDlg::RefreshLeaders()
{
    const int selected = m_lbStat.GetCurSel();
    // Without a valid selection the previous stat stays in force, so m_nStat never takes an index
    // outside the names.
    if (selected >= 0 && selected < kStatCount)
        m_nStat = selected;
    // Emptied and refilled together with the rows, since OnDblclkLeaderList uses the row number as
    // an index into it.
    m_rowPositions.clear();
    // A team's view names its teams in one column, with no player's team column beside it.
    static const fw::ColumnSpec kPlayerColumns[] = {{"rank", 32}, {"player", 92}, {"team", 92}, {"", 42}};
    static const fw::ColumnSpec kTeamColumns[] = {{"rank", 32}, {"team", 92}, {"", 42}};
    if (m_bPlayers) {
        m_list.SetColumns(kPlayerColumns);
        // Any player and team of the league may lead a statistic.
        std::vector<std::string> players;
        for (int p = 0; p < kSlots; ++p)
            players.push_back(m_leagueData.players[p].fullName);
        m_list.KeepRoomFor(1, std::move(players));
        m_list.KeepRoomFor(2, {std::begin(m_strTeams), std::end(m_strTeams)});
    } else {
        m_list.SetColumns(kTeamColumns);
        m_list.KeepRoomFor(1, {std::begin(m_strTeams), std::end(m_strTeams)});
        // In this layout column 2 is the figure, not the team name, so it gets an empty list.
        m_list.KeepRoomFor(2, {});
    }
    std::vector<std::vector<std::string>> texts;
    for (const Row& row : RankedRows()) {
        // The rank is the number of rows so far plus one, so equal figures still get different
        // ranks.
        if (m_bPlayers)
            texts.push_back({Format("%d", int(texts.size()) + 1), row.name, row.team, row.value});
        else
            texts.push_back({Format("%d", int(texts.size()) + 1), row.name, row.value});
        m_rowPositions.push_back(row.position);
    }
    m_list.SetRows(texts);
    SetDlgItemText(kRuleNote, QualifyingRule(m_nStat, m_nCategory));
}

void CLeadersDlg::OnSelchangeStat() { RefreshLeaders(); }

void CLeadersDlg::OnActual()
{
    m_nCategory = kCatActual;
    RefreshLeaders();
}

void CLeadersDlg::OnSimulated()
{
    m_nCategory = kCatSimulated;
    RefreshLeaders();
}

void CLeadersDlg::OnPlayoff()
{
    m_nCategory = kCatPlayoff;
    RefreshLeaders();
}

void CLeadersDlg::ChoosePosition(const char* position)
{
    // Compares the text, not the pointer; choosing the current position again costs no new sort.
    if (m_strPosition == position)
        return;
    m_strPosition = position;
    RefreshLeaders();
}

void CLeadersDlg::OnAllPlayers() { ChoosePosition("All"); }
void CLeadersDlg::OnPointGuards() { ChoosePosition("PG"); }
void CLeadersDlg::OnShootingGuards() { ChoosePosition("SG"); }
void CLeadersDlg::OnSmallForwards() { ChoosePosition("SF"); }
void CLeadersDlg::OnPowerForwards() { ChoosePosition("PF"); }
// The leading blank is needed: RankedRows compares with the stored position, and "C" would match
// nobody.
void CLeadersDlg::OnCenters() { ChoosePosition(" C"); }

void CLeadersDlg::ChooseView(int view)
{
    // Stands before the early return, so the button's state is set even when the view does not
    // change.
    m_btnReport.EnableWindow(view == kPlayersView);
    // The current view is worked out from the flags, as m_nView is not updated after opening.
    const int current = m_bPlayers ? kPlayersView : m_bTeamOffense ? kOffenseView : kDefenseView;
    if (current == view)
        return;
    m_bPlayers = view == kPlayersView;
    m_bTeamOffense = view == kOffenseView;
    m_bTeamDefense = view == kDefenseView;
    RefreshLeaders();
}

void CLeadersDlg::OnPlayers() { ChooseView(kPlayersView); }
void CLeadersDlg::OnTeamOffense() { ChooseView(kOffenseView); }
void CLeadersDlg::OnTeamDefense() { ChooseView(kDefenseView); }

void CLeadersDlg::OnDblclkLeaderList()
{
    // Team rows have no player report, and an empty list leaves no row to fall back on below.
    if (!m_bPlayers || !m_pDoc || m_rowPositions.empty())
        return;
    int row = m_list.GetSelectionMark();
    // A mark outside the rows falls back to the first one, which exists because the list was found
    // not empty above.
    if (row < 0 || row >= int(m_rowPositions.size()))
        row = 0;
    ReportTarget target;
    // The slot comes from m_rowPositions and not from the row's text, so players of the same name
    // are not mixed up.
    if (!ReportTargetOf(m_rowPositions[size_t(row)], target))
        return;
    OpenPlayerReport(this, *m_pDoc, m_leagueData.players[target.position], target.teamIndex, target.slot, {},
                     target.caption);
}

// ---------------------------------------------------------------------------------------------
// Stats/Leaders

void CKorDoc::OnLeaders()
{
    auto dlg = std::make_unique<CLeadersDlg>();
    dlg->m_leagueData = m_League;
    // The names are set before DoModal because PrepareLeague, run as the dialog opens, writes them
    // into the player records.
    for (int k = 0; k < kTeamTableSize; ++k)
        dlg->m_strTeams[k] = m_strTeamNames[k];
    dlg->m_strFolder = m_strDataFolder;
    dlg->m_strLeague = GetLeagueName();
    dlg->m_nView = CLeadersDlg::kPlayersView;
    dlg->m_nCategory = CLeadersDlg::kCatSimulated;
    // The divisor for the weighted ratings; at 0 these all become 0.
    dlg->m_nMostGames = m_League.mostGames[0];
    dlg->m_bCareerLeague = m_bCareerLeague;
    // Overrides the simulated default set above, so this test must come after it.
    if (PlayoffFiguresShown())
        dlg->m_nCategory = CLeadersDlg::kCatPlayoff;
    dlg->m_pDoc = this;
    dlg->DoModal();
}

const fw::HandlerTable& CKorDoc::LeadersHandlers()
{
    // Static, so the reference returned stays valid after the call.
    static const fw::Handlers<CKorDoc> kLeadersHandlers{
        {ID_STATS_LEADERS, fw::Command, &CKorDoc::OnLeaders},
    };
    return kLeadersHandlers;
}
