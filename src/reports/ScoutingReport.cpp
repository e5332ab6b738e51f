// The written scouting report of the Player Ratings page: phrases by level and the levels of
// the player as his scout sees him against the average player of his position.
#include "model/LeagueData.h"
#include "model/Rounding.h"
#include "reports/ScoutDlg.h"

#include <algorithm>

namespace {

// One level's text: `all` for SG, SF and players without a usual position, with the variants
// of the other positions where they differ (null: the same as `all`). A "%s" takes the
// player's position text.
struct Phrase {
    // Has to be set in every entry: TextFor builds a std::string from it when no variant applies,
    // and a null pointer there is undefined. An empty text is allowed and means that nothing is
    // said at that level.
    const char* all;
    const char* pg = nullptr;
    const char* pf = nullptr;
    const char* c = nullptr;
};

// `big` is stored even when it is "", so an empty text silences the level for PF and C instead of
// falling back to `all`. PG keeps null and reads `all`.
constexpr Phrase Big(const char* all, const char* big) { return {all, nullptr, big, big}; }
// Changes the text for PG alone; PF and C read `all` as SG and SF do. Guard with "" as its second
// text drops a remark for point guards only.
constexpr Phrase Guard(const char* all, const char* pg) { return {all, pg, nullptr, nullptr}; }

// Read at five times the ratio of his two-point scoring grade to the position's average. An
// average player lands on 5, inside the empty stretch from 3 to 7, and so gets no line.
const Phrase kShotSeeking[] = {{"Never looks to shoot"},
                               {"Rarely shoots"},
                               {"Doesn't really look for the shot"},
                               {""},
                               {""},
                               {""},
                               {""},
                               {""},
                               {"Looks to shoot"},
                               {"Can create a shot"},
                               {"Will take advantage of defenders"},
                               {"Can get a shot off basically at will"}};

// Shared by three lines, so each text has to read well before " outside", " driving to the hoop"
// and " inside". The index adds a part of 0 to 10 for rating and accuracy to the shot-seeking
// figure, which is 5 for an average player; hence 21 levels instead of 12.
const Phrase kScoring[] = {{"Useless"},
                           {"Gives you nothing"},
                           {"Not good"},
                           {"Struggles mightily"},
                           {"Struggles"},
                           {"Not a threat"},
                           {"Not much"},
                           {"Needs work"},
                           {"Average at best"},
                           {"Average"},
                           {"Not bad"},
                           {"Decent"},
                           {"Steady"},
                           {"Very steady"},
                           {"Strong"},
                           {"Very effective"},
                           {"Extremely effective"},
                           {"Gets its done"},
                           {"Very hard to handle"},
                           {"Nearly unstoppable"},
                           {"Automatic 2 points"}};

// Levels 0 to 2 must keep a text: ComposeReport appends " despite being ..." to them, and an empty
// entry would leave that tail standing alone. Levels 3 to 5 are empty, so an average player, at 5,
// gets no line.
const Phrase kFoulsDrawn[] = {{"Never draws fouls"},
                              {"Rarely gets to the line"},
                              {"Doesn't look to drive"},
                              {""},
                              {""},
                              {""},
                              {"Gets to the line"},
                              {"Gets to the line often"},
                              {"Solid ability to draw fouls"},
                              {"Uncanny ability to draw fouls"},
                              {"Gets to the free throw line almost at will"},
                              {"Makes an incredible amount of trips to the line"}};

// A player without a made free throw ends at level 0, whether he missed them all or never shot
// one, and the empty text keeps the report silent about him. A shooter at the position's average
// reads level 5.
const Phrase kFreeThrows[] = {{""},
                              {"Terrible free throw shooter"},
                              {"Not much of a free throw shooter"},
                              {"Tends to struggle from the line"},
                              {"Average from the free throw stripe"},
                              {"Pretty good from the foul line"},
                              {"Good foul shooter"},
                              {"Solid free throw shooter"},
                              {"Makes most free throws"},
                              {"Terrific from the line"},
                              {"Nearly automatic from the line"},
                              {"Makes every free throw"}};

// For PF and C levels 0 to 2 and 4 to 7 are empty, so missing range is not held against a big man;
// only level 3 and the levels from 8 up speak of him. ComposeReport tests for an empty text before
// it adds to this line.
const Phrase kThreePointers[] = {Big("Doesn't have three point range", ""),
                                 Big("Rarely a threat from behind the arc", ""),
                                 {""},
                                 {"Will make an occasional three"},
                                 {""},
                                 {""},
                                 Big("Has decent three point range", ""),
                                 Big("Can make a three", ""),
                                 Big("Has definite three point range", "Will shoot some threes"),
                                 Big("Terrific three point shooter", "Will shoot the three"),
                                 Big("Deadly behind the arc", "Likes the three"),
                                 Big("Can make a three from anywhere", "Has rare 3 point range for a big player")};

// Of the levels below 7 a point guard hears only level 1. From 7 up he reads the same praise as
// the wings, and only the last level words it differently for PF and C.
const Phrase kOffensiveRebounding[] = {
    Guard("Never gets to the offensive board", ""),
    {"Poor offensive rebounder"},
    Guard("Won't give you much of anything on the offensive glass", ""),
    Guard("Not a real threat on the offensive board", ""),
    Guard("So-So offensive rebounder", ""),
    Guard("Average offensive rebounder", ""),
    Guard("Decent rebounder on offense", ""),
    {"Quality offensive rebounder"},
    {"Very good offensive rebounder"},
    {"Terrific on the offensive glass"},
    {"Amazing offensive rebounder"},
    Big("One of the best offensive rebounders ever at the position", "One of the best offensive rebounders ever")};

// Point guards are passed over at the same levels as in the offensive table. From 7 up guards and
// wings are praised for their position, big men outright.
const Phrase kDefensiveRebounding[] = {
    {"Never gets to the defensive board"},
    {"Poor defensive rebounder"},
    Guard("Won't give you much of anything on the defensive glass", ""),
    Guard("Not a real threat on the defensive board", ""),
    Guard("So-So defensive rebounder", ""),
    Guard("Average defensive rebounder", ""),
    Guard("Decent rebounder on defense", ""),
    Big("Good defensive rebounder for the position", "Quality defensive rebounder"),
    Big("Very good defensive rebounder for the position", "Very good defensive rebounder"),
    Big("Terrific on the defensive glass at the position", "Terrific on the defensive glass"),
    Big("Amazing defensive rebounder at the position", "Amazing defensive rebounder"),
    Big("One of the best defensive rebounders ever at the position", "One of the best defensive rebounders ever")};

// No variants by position: ComposeReport itself adds " at that position" above level 8 and
// replaces levels 0 and 1 for a point guard. A change in the order of the entries has to be
// matched there.
const Phrase kPassing[] = {{"Black hole as a passer"},
                           {"Basically not a passer"},
                           {"Rarely passes"},
                           {"Will look to pass on occasion"},
                           {"Decent passer"},
                           {"Solid passer"},
                           {"Will make the tough pass"},
                           {"Quality passer"},
                           {"Excellent passer"},
                           {"Terrific passer"},
                           {"Amazing passer"},
                           {"One of the best passers I've seen"}};

// The same level can mean praise for a big man and a plain remark for the others: at 8 a guard or
// wing is a "Disruptive force", a PF or C has "Very quick hands". The "%s" of the last three
// levels is filled in by TextFor.
const Phrase kSteals[] = {{"Never gets steals"},
                          {"Rarely gets steals"},
                          Big("Doesn't look to get steals", "Doesn't play the passing lanes well"),
                          Big("Doesn't play the passing lanes well", ""),
                          {""},
                          Big("Will get you some steals", ""),
                          Big("Solid in the steals department", "Will get some steals"),
                          Big("A threat to force turnovers", "Nice job forcing some turnovers"),
                          Big("Disruptive force in the passing lanes", "Very quick hands for a big player"),
                          Big("Gets a ton of steals", "Gets a lot steals despite playing %s"),
                          Big("Forces an amazing amount of turnovers", "Gets a ton of steals despite playing %s"),
                          Big("One of the best thieves on the planet", "One of the best thieves ever at %s")};

// Runs from careful to careless, the other way round from the grade. ComposeReport therefore
// subtracts from 11: an average player gives 11 - 5 = 6, which is an empty entry.
const Phrase kTurnovers[] = {{"Never seems to turn it over"},
                             {"Rarely turns it over"},
                             {"Commits few mistakes with the ball"},
                             {"Decent job protecting the ball"},
                             {""},
                             {""},
                             {""},
                             {"Commits fair share of turnovers"},
                             {"Needs to protect the ball better"},
                             {"Commits a ton of turnovers"},
                             {"Constantly forces the action and make mistakes"},
                             {"The ball does not belong in these hands"}};

// One level is worded for up to four readers: 7 is "Capable shot blocker" for a wing, nothing for
// a point guard and "Solid swatter" for PF and C. The point guard's "" is needed, because with
// null he would read the wing's text.
const Phrase kShotBlocking[] = {{"No shot blocking ability"},
                                Big("", "Rarely blocks a shot"),
                                Big("", "Don't expect many rejections on defense"),
                                Big("", "Will block shots on occasion"),
                                Big("", "Mediocre shot blocker at best"),
                                Big("", "Will block shots"),
                                {"Will block some shots", "", "Capable shot blocker", "Capable shot blocker"},
                                {"Capable shot blocker", "", "Solid swatter", "Solid swatter"},
                                {"Solid swatter", "", "Very good shot blocker", "Very good shot blocker"},
                                {"Very good shot blocker for a wing player", "Can block a shot",
                                 "Disruptive shot blocker", "Extremely disruptive shot blocker"},
                                {"Disruptive shot blocking for a %s",
                                 "Causes problems with shot blocking from the PG position", "Outstanding shot blocker",
                                 "Blocks just about everything"},
                                {"Blocks just about everything from the %s position", "Shot blocking ability",
                                 "Sensational shot blocker", "An all time shot blocker"}};

// The index is the sum of two halves, care with the ball and passing, each worth 2.5 for an
// average player, who therefore reads level 5. A passing grade of 0 makes both halves 0 and ends
// at the empty level 0.
const Phrase kBallHandling[] = {{""},
                                Big("Terrible ballhandler", "Should not be handling the ball"),
                                Big("Poor ballhandler", "Rarely handles the ball"),
                                {"Struggles handling the ball"},
                                Big("Needs some work on the handle", "Needs to work on basic ball handling"),
                                Big("Pretty good ballhandler", "OK handling the ball"),
                                {"Does a nice job handling the ball"},
                                {"Good ballhandler"},
                                Big("Very solid ballhandler", "Solid with the ball"),
                                Big("Absolutely no problem handling the ball", "No problem handling the ball"),
                                Big("Dazzling ballhandler", "Impressive handle for a big player"),
                                Big("Handles the ball like its on a string", "Handles the ball like a guard")};

// Levels 6 to 12 are silent for everyone, and 13 speaks of PF and C alone. For a player who is
// otherwise average the index is his transition rating plus 5, so ratings 1 to 7 give no line and
// 9 gives level 14.
const Phrase kTransition[] = {
    Guard("Disaster in the open court", "Disaster running the break"),
    Guard("Can barely walk up the floor", "Can't run the break"),
    Guard("Can't run the floor", "Struggles to push the ball in transition"),
    {"Struggles mightily in transition"},
    {"Struggles on the break"},
    Guard("Not a threat running the floor", "Not a threat in open court"),
    {""},
    {""},
    {""},
    {""},
    {""},
    {""},
    {""},
    Big("", "Runs the floor"),
    {"Runs the floor well", "Runs the break well", "Runs in transition very well", "Runs in transition very well"},
    {"Very effective on the break"},
    Guard("Solid finisher in transition", "Solid job pushing the ball on the break"),
    {"Terrific finisher on the break", "Terrific creator on the break", "Terrific runner of the floor",
     "Terrific runner of the floor"},
    Big("Nightmare to handle in transition", "Nightmare to handle running the lanes"),
    Big("Nearly unstoppable in an open court game", "Runs the floor like a guard"),
    {"Breath taking and spectacular in the open floor", "Breath taking and creative in the open floor",
     "Dominant force in transition", "Dominant force in transition"}};

// Indexed by the plain sum of the four defense ratings, whatever the position: 5 + 5 + 5 + 5 = 20
// reads "OK defensively". Four ratings of 1 sum to 4, the first level with a text, and four of 9
// to 36, the last.
const Phrase kDefense[] = {{""},
                           {""},
                           {""},
                           {""},
                           {"Couldn't guard a shadow"},
                           {"Useless defender"},
                           {"Major defensive liabilty"},
                           {"Poor defensive player"},
                           {"Weak defender"},
                           {"Struggles defensively"},
                           {"Has troubles on defense"},
                           {"Needs to really improve defensively"},
                           {"Not a good defender"},
                           {"Need to get better on defense"},
                           {"Needs work on the defensive end"},
                           {"Struggles at times defensively"},
                           {"Needs some work on defense"},
                           {"Mediocre defender"},
                           {"Decent defender"},
                           {"Adequate defensive player"},
                           {"OK defensively"},
                           {"Good defensively"},
                           {"Quality defender"},
                           {"Solid defender"},
                           {"Very good defender"},
                           {"Excellent defensively"},
                           {"Stopper type defensively"},
                           {"Great defender"},
                           {"Complete defender"},
                           {"Superb defender"},
                           {"Does a great job defensively"},
                           {"Complete stopper on defense"},
                           {"Defensively one of the best"},
                           {"Outstanding defender"},
                           {"Sensational defender"},
                           {"Brilliant defensive player"},
                           {"Might be the best defender ever"}};

// With a positive average for the position, 10 is the average player, 5 a player whose value is 0
// and 15 one worth twice the average. The levels under 5 therefore need a value below zero.
const Phrase kCurrentValue[] = {{"Should get a real job"},
                                {"Not even close to a pro caliber player"},
                                {"Definitely not a pro player"},
                                {"A ways away from making  a team"},
                                {"Not much of a chance to stick on a team"},
                                {"Could make a team"},
                                {"End of the bench player at best"},
                                {"Belongs in the league but not in the rotation"},
                                {"Can give you spot minutes off the bench"},
                                {"Not a starter but a capable backup in the rotation"},
                                {"Solid off the bench player who can provide quality minutes"},
                                {"Borderline starter type"},
                                {"Could start on most teams"},
                                {"Solid player and a definite starter"},
                                {"Quality player"},
                                {"Extremely solid player"},
                                {"Excellent player"},
                                {"Borderline all star"},
                                {"All star caliber player"},
                                {"Legitimate all star"},
                                {"One of the best in the game"},
                                {"Superstar type player"},
                                {"Bonafide superstar"},
                                {"One of the best players I've seen in a while"}};

// On the same scale as kCurrentValue and of the same length, because ComposeReport compares the
// two indexes directly to decide whether a projection is worth a line.
const Phrase kCareerProjection[] = {{"Should get a real job"},
                                    {"Will never be close to a pro caliber player"},
                                    {"Is never going to be a pro player"},
                                    {"Will probably never make a team"},
                                    {"Not much of a chance to ever stick in the league"},
                                    {"Could eventually make a team"},
                                    {"Could develop into an end of the bench player"},
                                    {"Probably a career on the end of the bench"},
                                    {"Could eventually give you spot minutes off the bench"},
                                    {"Has a chance to develop into a useful player"},
                                    {"Expect a solid career as a strong bench player"},
                                    {"Decent chance to start in this league"},
                                    {"Could become a dependable starter"},
                                    {"Will become a solid player and a definite starter"},
                                    {"Expect a career as a legitimate starter"},
                                    {"Should develop into a high quality starter"},
                                    {"Should become a top of the line starter"},
                                    {"Could develop into a borderline all star"},
                                    {"Has a chance at an all star caliber career"},
                                    {"Will become an all star"},
                                    {"Should develop into one of league's best"},
                                    {"Chance at superstar status"},
                                    {"Superstar in the making"},
                                    {"Hall of Fame type potential"}};

// A pointer and a length without ownership. The phrase tables have static storage, so the pointers
// stay valid for the whole run.
struct Group {
    const Phrase* phrases;
    int levels;
};
// Takes the length from the array's type, so a table that grows or shrinks carries its own count
// into kGroups.
template <int N>
constexpr Group G(const Phrase (&p)[N])
{
    return {p, N};
}
// The position in this array is the group number: FillPhraseTable copies entry g into
// m_phrases[g], and ComposeReport picks m_phrases by PhraseGroup value. The order must therefore
// follow that enumeration, or lines would draw their texts from another subject's table.
const Group kGroups[CScoutDlg::kPhraseGroups] = {G(kShotSeeking),         G(kScoring),       G(kFoulsDrawn),
                                                 G(kFreeThrows),          G(kThreePointers), G(kOffensiveRebounding),
                                                 G(kDefensiveRebounding), G(kPassing),       G(kSteals),
                                                 G(kTurnovers),           G(kShotBlocking),  G(kBallHandling),
                                                 G(kTransition),          G(kDefense),       G(kCurrentValue),
                                                 G(kCareerProjection)};
// ComposeReport's limits (11, 20, 23, and the sum of the defense ratings) are written for exactly
// these lengths. A lost or doubled entry would not crash, since the index is clamped, but would
// shift every later text by one level; this stops the build instead.
static_assert(std::size(kShotSeeking) == 12 && std::size(kScoring) == 21 && std::size(kFoulsDrawn) == 12 &&
              std::size(kFreeThrows) == 12 && std::size(kThreePointers) == 12 &&
              std::size(kOffensiveRebounding) == 12 && std::size(kDefensiveRebounding) == 12 &&
              std::size(kPassing) == 12 && std::size(kSteals) == 12 && std::size(kTurnovers) == 12 &&
              std::size(kShotBlocking) == 12 && std::size(kBallHandling) == 12 && std::size(kTransition) == 21 &&
              std::size(kDefense) == 37 && std::size(kCurrentValue) == 24 && std::size(kCareerProjection) == 24);

// Resolves one entry for one player. Positions 1, 4 and 5 may have their own text; any other
// number, the wings and 0 included, reads `all`.
std::string TextFor(const Phrase& p, int position, const std::string& positionText)
{
    const char* text = p.all;
    // The tests ask for null, not for an empty text: null falls through to `all`, while "" is
    // taken as it stands and later leaves the line out.
    if (position == 1 && p.pg)
        text = p.pg;
    else if (position == 4 && p.pf)
        text = p.pf;
    else if (position == 5 && p.c)
        text = p.c;
    // Copied into a string because the table's literals cannot be changed. Only the first "%s" is
    // replaced, so an entry may hold at most one, and no other format mark has a meaning here.
    std::string out = text;
    if (const size_t at = out.find("%s"); at != std::string::npos)
        out.replace(at, 2, positionText);
    return out;
}

// Reads a division by zero as 0, so a player without attempts or a position without an average
// ends at the low end of a scale instead of at infinity or NaN.
double Divide(double a, double b) { return b == 0 ? 0.0 : a / b; }

// A grade against the position's average rating: 1 for an average player; above an average
// of 50 the rest of the scale up to 100 is stretched over levels 5 to 10.
double Ratio(double grade, double average)
{
    // Plain division would leave the upper levels out of reach: against an average of 60 a grade
    // of 100 gives 1.67, level 8. Stretched, it gives 42 / 40 + 1 = 2.05, level 10, and a grade of
    // 80 gives 22 / 40 + 1 = 1.55, level 7.
    if (average > 50 && grade > average)
        return (grade - average + 2) / (100 - average) + 1;
    // Grades up to the average, and averages up to 50, take this way: 60 against 40 gives 1.5,
    // level 7. An average of 0 gives 0, the lowest level.
    return Divide(grade, average);
}

// Turns a ratio into an index for the tables of twelve: 1.0 gives 5, 1.55 gives 7, and 2.5 would
// give 12 and is held at 11.
int Level(double ratio)
{
    const int level = WholePart(5 * ratio);
    return std::clamp(level, 0, 11);
}

}  // namespace

// Resolves every table for the current m_nPosition and m_player, so it has to run before
// ComposeReport and again whenever either changes; otherwise the report is empty or worded for the
// former player's position.
void CScoutDlg::FillPhraseTable()
{
    for (int g = 0; g < kPhraseGroups; ++g) {
        // Emptied first, because the entries are appended: a second call would otherwise put the
        // new texts behind the old ones, where the levels do not reach.
        m_phrases[g].clear();
        for (int level = 0; level < kGroups[g].levels; ++level)
            m_phrases[g].push_back(TextFor(kGroups[g].phrases[level], m_nPosition, m_player.GetPosition()));
    }
}

// Fills the numbered slots of m_strLine, where an empty slot means no sentence. The order of the
// sections matters: outside scoring needs the three-point level, transition and ball handling need
// the passing ratio, and the one-line verdict on the offense overwrites a slot written before it.
void CScoutDlg::ComposeReport()
{
    // Several slots are written only under a condition, so without this a remark about the player
    // shown before would survive.
    for (std::string& line : m_strLine)
        line.clear();
    const CLeagueData& league = League();
    // Held to the buckets of the league's average tables, which are indexed with it below. The
    // phrases were chosen with m_nPosition itself.
    const int pos = std::clamp(m_nPosition, 0, CLeagueData::kBuckets - 1);
    const CPlayer& p = m_player;
    // Holds the level inside the table, so callers may pass an index that runs past either end.
    // The empty case is tested first because std::clamp with an upper bound of -1 is undefined; it
    // yields no text until FillPhraseTable has run.
    auto phrase = [this](PhraseGroup g, int level) {
        const std::vector<std::string>& texts = m_phrases[g];
        return texts.empty() ? std::string() : texts[size_t(std::clamp(level, 0, int(texts.size()) - 1))];
    };
    auto grade = [&p](StatRating r) { return double(p.ratingGrades[r]); };
    auto average = [&league, pos](AverageRatingRow r) { return double(league.averageRatings[r][pos]); };
    auto ratio = [&](StatRating r, AverageRatingRow a) { return Ratio(grade(r), average(a)); };
    auto limit = [](double x, double low, double high) { return std::clamp(x, low, high); };

    // Passing
    const double passRatio = ratio(kRatingPassing, kAvgRatingPassing);
    int level = Level(passRatio);
    m_strLine[10] = phrase(kPassing, level);
    // From position 3 up the top three levels are qualified: level 9 becomes "Terrific passer at
    // that position".
    if (pos >= 3 && level > 8)
        m_strLine[10] += " at that position";
    // Comes after the table's text because it replaces it; only a point guard at level 0 or 1 is
    // affected.
    if (pos == 1 && level <= 1)
        m_strLine[10] = "Poor passer who is not a point guard";

    // Fouls drawn
    level = Level(ratio(kRatingFtScoring, kAvgRatingFtScoring));
    m_strLine[6] = phrase(kFoulsDrawn, level);
    // A low level surprises in a player who is strong near the basket, so the sentence is
    // extended. A post rating of 7 or a driving rating of 8 is enough, and with both the longer
    // tail is used.
    if (level <= 2) {
        if (p.postOffense >= 7)
            m_strLine[6] += p.drivingOffense >= 8 ? " despite being an excellent penetrator and post player"
                                                  : " despite being a terrific post player";
        else if (p.drivingOffense >= 8)
            m_strLine[6] += " despite being an outstanding penetrator";
    }

    // Three-pointers
    const int e = std::min(WholePart(2.5 * ratio(kRating3ptScoring, kAvgRating3ptScoring)), 5);
    // The level is the sum of two parts of at most 5: e for how much he scores from three, b for
    // how well he shoots. A player without attempts has a percentage of 0 and no second part.
    const double threePct = Divide(100.0 * p.threesMade, p.threesAttempted);
    const double averageThreePct = league.averages[kAvgThreePointPct][pos];
    // The accuracy part starts at 35 percent of the position's average and is full at 60 percent:
    // half the average gives 10 - 7 = 3. An average player has 2 + 5 = 7, "Can make a three".
    const double b = limit(Divide(threePct, averageThreePct) * 20 - 7, 0, 5);
    const int threes = std::clamp(WholePart(b + e), 0, 10);
    m_strLine[8] = phrase(kThreePointers, threes);
    // Reached when volume carries a shooter below the average percentage to level 7 or higher. The
    // empty test is for PF and C, whose text at level 7 is "", so that the tail does not stand
    // alone.
    if (threePct < averageThreePct && threes >= 7 && !m_strLine[8].empty())
        m_strLine[8] += " but tends to force them up";

    // Rebounds, steals, turnovers, blocks
    m_strLine[11] = phrase(kOffensiveRebounding, Level(ratio(kRatingOffRebound, kAvgRatingOffRebound)));
    m_strLine[12] = phrase(kDefensiveRebounding, Level(ratio(kRatingDefRebound, kAvgRatingDefRebound)));
    m_strLine[13] = phrase(kSteals, Level(ratio(kRatingStealing, kAvgRatingStealing)));
    // A careful player has a high "Turnovers" grade and so a low index; one far above the
    // average reads as the most careful.
    const int turnovers = 11 - WholePart(5 * ratio(kRatingTurnovers, kAvgRatingTurnovers));
    // A ratio of 1.55 gives 11 - 7 = 4, and one of 2.4 gives 11 - 12 = -1, held at 0. The
    // subtraction can leave the table at the low end, unlike the other levels, hence both bounds.
    m_strLine[14] = phrase(kTurnovers, std::clamp(turnovers, 0, 11));
    m_strLine[15] = phrase(kShotBlocking, Level(ratio(kRatingBlocking, kAvgRatingBlocking)));

    // Shot seeking
    const double k = 5 * ratio(kRating2ptScoring, kAvgRating2ptScoring);
    // Only the upper bound is applied here, as `phrase` holds the lower. k itself stays uncut and
    // keeps its fraction, because the scoring levels below add it before they take the whole part.
    m_strLine[1] = phrase(kShotSeeking, std::min(WholePart(k), 11));

    // Scoring: each game rating moved by the two-point shooting against the position's
    const int twosMade = p.fieldGoalsMade - p.threesMade;
    // Field goals include the threes, so both counts are reduced by them to leave two-point
    // shooting alone.
    const int twosAttempted = p.fieldGoalsAttempted - p.threesAttempted;
    const double twoPct = Divide(100.0 * twosMade, twosAttempted);
    // At the position's average f is 5, which `scoring` takes off again. Each tenth above or below
    // the average moves it by 2: 55 percent against 50 gives 22 - 15 = 7.
    const double f = Divide(twoPct, league.averages[kAvgTwoPointPct][pos]) * 20 - 15;
    // Rating and accuracy together are held to 0..10, then k is added: rating 7, f = 7 and k = 5
    // give 9 + 5 = 14, "Strong". k has no upper limit here, so each caller cuts the result to its
    // table.
    auto scoring = [&](int rating) { return WholePart(limit(rating + f - 5, 0, 10) + k); };

    // Outside scoring also moves with the three-point level: 7, the average player's, adds 2, and
    // 0 takes 5 away. The result is held between 1 and 20.
    const int q = std::clamp(scoring(p.outsideOffense) + threes - 5, 1, 20);
    m_strLine[2] = phrase(kScoring, q) + " outside";
    if (twosAttempted > league.averages[kAvgTwosAttemptedPer48][pos] && q < 5)
        m_strLine[2] += " and needs to work on shot selection";
    // Driving gets no such shift; the cap at 20 is also what keeps the sum of the three scoring
    // levels at 60 or less.
    const int d = std::min(scoring(p.drivingOffense), 20);
    m_strLine[4] = phrase(kScoring, d) + " driving to the hoop";
    const int n = std::min(scoring(p.postOffense), 20);
    m_strLine[3] = phrase(kScoring, n) + " inside";
    // A point guard's inside game is mentioned only when it is above 10. The level n itself is
    // kept and still counts in the verdict on his whole offense.
    if (pos == 1 && n <= 10)
        m_strLine[3].clear();
    int t = scoring(p.transitionOffense);
    // A point guard's passing counts in transition as well: an average passer adds 5 - 5 = 0, a
    // ratio of 1.4 adds 2. The result may leave 0..20 and is clamped where it is used.
    if (pos == 1)
        t += WholePart(5 * passRatio) - 5;
    m_strLine[5] = phrase(kTransition, std::clamp(t, 0, 20));

    // Defense
    m_strLine[17] = phrase(kDefense, p.outsideDefense + p.drivingDefense + p.postDefense + p.transitionDefense);
    // Praise for a rating of 8 or more goes to any position, the reproach only to positions up to
    // 3, so a big man who is beaten off the dribble is not blamed for it. Ratings 3 to 7 leave the
    // slot empty.
    if (p.drivingDefense >= 8)
        m_strLine[18] = "Tough to beat off the dribble";
    else if (p.drivingDefense <= 2 && pos <= 3)
        m_strLine[18] = "Gets beat off the dribble";
    // The mirror image of the driving remark: weakness in the post is reported only from position
    // 4 up.
    if (p.postDefense >= 8)
        m_strLine[19] = "Outstanding low post defender";
    else if (p.postDefense <= 2 && pos >= 4)
        m_strLine[19] = "Weak low post defender";

    // The offense in one line, for the very weak and the very strong
    const int y = q + d + n;
    // Replaces the outside line only; the driving and inside lines stay in the report. All three
    // levels must be 7 or less, so the sum ends at 21: levels 3, 4 and 5 give 12, "Don't expect
    // any real offense".
    if (q <= 7 && d <= 7 && n <= 7)
        m_strLine[2] = y <= 7 ? "Basically an offensive liability"
                              : (y <= 14 ? "Don't expect any real offense" : "Struggles to score");
    // With all three at 14 or more the sum runs from 42 to 60, and the last branch takes 54 and
    // up: 16 + 17 + 18 = 51 reads "Complete offensive player".
    if (q >= 14 && d >= 14 && n >= 14) {
        if (y >= 42 && y <= 47)
            m_strLine[2] = "Veratile offensive player";
        else if (y >= 48 && y <= 53)
            m_strLine[2] = "Complete offensive player";
        else
            m_strLine[2] = "The total package offensively";
    }

    // Free throws
    const double ftPct = Divide(100.0 * p.freeThrowsMade, p.freeThrowsAttempted);
    // Measured against the position's percentage, as two-point shooting is: 80 against 75 gives
    // 21.3 - 15 = 6.3, level 6. From a fifth below the average down the level is 0 and the line
    // stays empty.
    m_strLine[7] =
        phrase(kFreeThrows, WholePart(limit(Divide(ftPct, league.averages[kAvgFreeThrowPct][pos]) * 20 - 15, 0, 11)));

    // Ball handling: passes against turnovers, as against the position's
    const double care = Divide(grade(kRatingPassing), 101 - grade(kRatingTurnovers));
    // Taken from 101, so that a turnover grade of 100 still leaves a divisor of 1. Passing 60 with
    // turnovers 61 gives 60 / 40 = 1.5; averages of 50 and 51 give 50 / 50 = 1.
    const double averageCare = Divide(average(kAvgRatingPassing), 101 - average(kAvgRatingTurnovers));
    // Both halves weigh the same. With the care of 1.5 against 1 and a passing ratio of 60 / 50 =
    // 1.2 the level is the whole part of 2.5 * 2.7 = 6.75, so 6.
    const int handling = WholePart(2.5 * (Divide(care, averageCare) + passRatio));
    m_strLine[16] = phrase(kBallHandling, std::clamp(handling, 0, 11));

    // Value now and where his career goes
    const double v = p.valuePerGame;
    const double a = league.avgValuePerGame[pos];
    // The same as 5 + 5 * v / a: with a = 10 a value of 10 gives 10 and one of 20 gives 15. An
    // average of 0 gives 0 through Divide.
    const double c = Divide(10 * (a + v), 2 * a);
    const int now = std::clamp(WholePart(c), 0, 23);
    m_strLine[kValueLine] = phrase(kCurrentValue, now);
    // Scales the current level by the ratio of the age-adjusted value to the present one: with v =
    // 10, c = 10 and an adjusted value of 14 it is 14. A present value of 0 gives 0, and so no
    // projection.
    const int projected = std::clamp(WholePart(Divide(p.ageAdjustedValue * c, v)), 0, 23);
    // Only a rise is reported. Both sides are whole clamped levels, so a small gain within the
    // same level, or one beyond 23, gives no sentence.
    if (projected > now)
        m_strLine[0] = phrase(kCareerProjection, projected);
}

// Puts the verdict on the present value first and the career projection, slot 0, right behind it;
// the remaining slots follow in number order. Slots left empty by ComposeReport are dropped, so
// the result has no blank lines.
std::vector<std::string> CScoutDlg::ReportLines() const
{
    std::vector<std::string> lines;
    if (!m_strLine[kValueLine].empty())
        lines.push_back(m_strLine[kValueLine]);
    // Stops short of kValueLine, whose sentence is already at the top and would otherwise appear
    // twice.
    for (int i = 0; i < kValueLine; ++i)
        if (!m_strLine[i].empty())
            lines.push_back(m_strLine[i]);
    return lines;
}

// Appends to the list box without emptying it, so a caller that shows another player has to clear
// the list beforehand.
void CScoutDlg::AddReportLines()
{
    for (const std::string& line : ReportLines())
        m_listReport.AddString(line);
}
