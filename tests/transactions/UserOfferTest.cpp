/*
 * Tests the judging of a contract offer typed in by the user: whether it is accepted, how it is
 * changed if not, and the message that explains why. Each case describes a player, a payroll and
 * up to six yearly salaries; Judge turns these into terms, fills the fields for a preset setting
 * and passes them to the qualifying function. That function writes its corrections back into the
 * same fields, so a second call judges the changed offer. Salaries, payroll and league cap are in
 * hundredths of a million, while the owner's cap is in thousands.
 */
#include "transactions/UserOffer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using Years = std::array<int, 6>;

// One row of the table: the player's standing and the offer first, then the expected outcome.
struct Case {
    const char* name;
    int yearsPro;
    bool bird;  // Bird rights with the negotiating team
    // In hundredths of a million: 3500 is the 35.00 million printed in the messages.
    int payroll;
    OfferSetting setting;
    // Left empty for settings other than Normal, because Judge fills the fields itself in those
    // cases.
    Years fields;
    bool accepted;
    Years after;  // the accepted offer, or the fields the user sees after a refusal
    // Not simply the number of filled years in `after`: the NoFirstYear case expects 0 although
    // its first year has been raised to 52.
    int years;
    const char* message;
};

// A changed offer says what changed and why, one line a field.
#define CHANGED "Contract offer does not qualify.\nOffer has been changed to a qualifying offer"

class UserOfferTest : public ::testing::TestWithParam<Case> {};

// Builds the terms for a case and judges `fields`, which it may change. It reads just yearsPro,
// bird, payroll and setting from the case; the offer comes in through `fields`. The default caps
// are 35.50 million for the league and 40.00 million for the owner.
OfferCheck Judge(const Case& c, int (&fields)[6], int leagueCap = 3550, int ownerCap = 40000)
{
    // Static objects keep their values from call to call, so both are reset below before the
    // case's values go in.
    static CPlayer player;
    static CFrontOffice office;
    player = CPlayer();
    player.yearsPro = c.yearsPro;
    player.hasBirdRights = c.bird;
    // Team 4 is the negotiating team in the terms, so a player with Bird rights comes from that
    // team and one without them from another.
    player.previousTeam = c.bird ? 4 : 7;
    office = CFrontOffice();
    office.payroll[1] = c.payroll;
    const OfferTerms terms{player, office, 4, leagueCap, ownerCap};
    // A preset replaces whatever is in the fields; a Normal offer is judged as typed.
    if (c.setting != OfferSetting::Normal)
        FillOfferSetting(c.setting, terms, fields);
    return QualifyUserOffer(c.setting, terms, fields);
}

}  // namespace

TEST_P(UserOfferTest, Offers)
{
    const Case& c = GetParam();
    int fields[6];
    // The parameter is const and shared, while judging writes into the fields, so each run works
    // on a copy.
    std::copy(c.fields.begin(), c.fields.end(), fields);
    const OfferCheck check = Judge(c, fields);
    EXPECT_EQ(check.accepted, c.accepted);
    // The whole text is compared, so the order of the reasons and their line breaks count as well.
    EXPECT_EQ(check.message, c.message);
    EXPECT_EQ(check.years, c.years);
    // An accepted offer is the one submitted; a refused one leaves the fields for another try.
    const int* shown = check.accepted ? check.salaries : fields;
    EXPECT_EQ(Years({shown[0], shown[1], shown[2], shown[3], shown[4], shown[5]}), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UserOfferTest,
    ::testing::Values(Case{"MaximumWithoutBird",
                           12,
                           false,
                           1000,
                           OfferSetting::MaximumSalary,
                           {},
                           true,
                           {1400, 1540, 1694, 1863, 2049, 2253},
                           6,
                           ""},
                      Case{"MaximumWithBird",
                           12,
                           true,
                           1000,
                           OfferSetting::MaximumSalary,
                           {},
                           true,
                           {1400, 1575, 1771, 1992, 2241, 2521},
                           6,
                           ""},
                      // Over the league cap without Bird rights: the room is what is left under it.
                      Case{"MaximumLeagueRoom",
                           12,
                           false,
                           3000,
                           OfferSetting::MaximumSalary,
                           {},
                           true,
                           {550, 605, 665, 731, 804, 884},
                           6,
                           ""},
                      // A player of one season signs for five at most: the contract file could not
                      // keep the first salary of a sixth.
                      Case{"MaximumForFewSeasons",
                           1,
                           false,
                           1000,
                           OfferSetting::MaximumSalary,
                           {},
                           true,
                           {966, 1062, 1168, 1284, 1412, 0},
                           5,
                           ""},
                      Case{"LongerThanHisSeasonsAllow",
                           0,
                           false,
                           1000,
                           OfferSetting::Normal,
                           {100, 100, 100, 100, 100, 100},
                           false,
                           {100, 100, 100, 100, 0, 0},
                           4,
                           CHANGED "\n- the years after year 4 are left out: a player of 0 seasons in the league "
                                   "signs for 4 years at most"},
                      // No room at all: the minimum salary for one season.
                      Case{"MaximumFallsToMinimum",
                           12,
                           false,
                           3540,
                           OfferSetting::MaximumSalary,
                           {},
                           true,
                           {100, 0, 0, 0, 0, 0},
                           1,
                           ""},
                      Case{"CutAfterFirstEmptyYear",
                           12,
                           false,
                           1000,
                           OfferSetting::Normal,
                           {300, 250, 0, 400, 0, 0},
                           false,
                           {300, 300, 0, 0, 0, 0},
                           2,
                           CHANGED "\n- the years after year 3 are left out: the contract ends at its first empty year"
                                   "\n- year 2 is raised to 3.00 million: no year may pay less than the year before"},
                      Case{"NoFirstYear",
                           3,
                           false,
                           1000,
                           OfferSetting::Normal,
                           {0, 300, 0, 0, 0, 0},
                           false,
                           {52, 0, 0, 0, 0, 0},
                           0,
                           CHANGED "\n- the years after year 1 are left out: the contract ends at its first empty year"
                                   "\n- year 1 is raised to 0.52 million, his minimum salary"},
                      Case{"TooLargeARaise",
                           8,
                           false,
                           1000,
                           OfferSetting::Normal,
                           {1300, 1500, 0, 0, 0, 0},
                           false,
                           {1159, 1274, 0, 0, 0, 0},
                           2,
                           CHANGED "\n- year 1 is lowered to 11.59 million, the most a player of 8 seasons may earn"
                                   "\n- year 2 is lowered to 12.74 million: a raise is at most 10% a year"},
                      Case{"OverTheLeagueCap",
                           12,
                           false,
                           3500,
                           OfferSetting::Normal,
                           {300, 0, 0, 0, 0, 0},
                           false,
                           {300, 0, 0, 0, 0, 0},
                           1,
                           "Contract offer does not qualify under the league salary cap"},
                      Case{"BirdRightsPassTheLeagueCap",
                           12,
                           true,
                           3500,
                           OfferSetting::Normal,
                           {300, 0, 0, 0, 0, 0},
                           true,
                           {300, 0, 0, 0, 0, 0},
                           1,
                           ""},
                      Case{"ChangedAndOverTheCap",
                           12,
                           false,
                           3500,
                           OfferSetting::Normal,
                           {300, 200, 0, 0, 0, 0},
                           false,
                           {100, 100, 0, 0, 0, 0},
                           2,
                           "Contract offer does not qualify under the league salary cap (35.50 million): year 1 and "
                           "the payroll come to 38.00 million.\nThe offer has also been changed to meet the salary "
                           "rules:\n- every year is set to his minimum salary: a payroll of 35.00 million leaves no more "
                           "room under the league salary cap"},
                      // The minimum for each year (8 seasons: 80, then 92 at 9 and 100 from 10) passes over the caps.
                      Case{"MinimumOfferOverTheCaps",
                           8,
                           false,
                           3900,
                           OfferSetting::Normal,
                           {80, 92, 100, 0, 0, 0},
                           true,
                           {80, 92, 100, 0, 0, 0},
                           3,
                           ""},
                      Case{"MinimumSettingOverTheCaps",
                           12,
                           false,
                           3900,
                           OfferSetting::MinimumSalary,
                           {},
                           true,
                           {100, 0, 0, 0, 0, 0},
                           1,
                           ""},
                      Case{"MinimumExceptionOverTheCaps",
                           12,
                           false,
                           3900,
                           OfferSetting::MinimumException,
                           {},
                           true,
                           {110, 0, 0, 0, 0, 0},
                           1,
                           ""},
                      Case{"MidLevelOverTheCaps",
                           12,
                           false,
                           3900,
                           OfferSetting::MidLevelException,
                           {},
                           true,
                           {225, 0, 0, 0, 0, 0},
                           1,
                           ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The owner's room is smaller than the offer: year 1 is cut to it and the owner's message comes;
// the cut offer passes the next time.
TEST(UserOffer, OwnerCapCutsTheFirstYearAndPassesOnTheSecondPress)
{
    // Just the player and payroll matter here; the expected values at the end are not read by
    // Judge.
    const Case c{"Owner", 12, false, 1000, OfferSetting::Normal, {}, false, {}, 0, ""};
    int fields[6] = {500, 0, 0, 0, 0, 0};
    // The league cap would leave 3550 - 1000 = 2550, so the owner's room of 300 is the limit that
    // cuts the 500.
    OfferCheck check = Judge(c, fields, 3550, 13000);  // room 1300 - 1000 = 300
    EXPECT_FALSE(check.accepted);
    // Tells this refusal, caused by the owner's cap, apart from the other reasons.
    EXPECT_TRUE(check.ownerFailure);
    EXPECT_EQ(check.message, "Contract offer does not qualify under the owner designated salary cap\n- year 1 is cut to "
                             "3.00 million, the room left under the owner designated salary cap");
    EXPECT_EQ(fields[0], 300);
    // The first call has already lowered year 1 to 300, so this is the user pressing the button
    // again without typing.
    check = Judge(c, fields, 3550, 13000);
    EXPECT_TRUE(check.accepted);
    EXPECT_EQ(check.total, 300);
}

// Whatever an offer is changed to is accepted when offered again as shown, and no reason names
// a negative amount.
TEST(UserOffer, AChangedOfferQualifiesWhenOfferedAgain)
{
    // Here the caps vary too, and `shown` is what must stand in the fields after the refusal and
    // come back as the accepted salaries.
    struct Changed {
        const char* name;
        int yearsPro;
        bool bird;
        int payroll;
        int leagueCap;
        int ownerCap;
        Years fields;
        Years shown;
    };
    // In NoOwnerRoom the cap of 19050 thousand is 1905 against a payroll of 3500, so each year
    // falls to its minimum, 67 and then 74. RaisedOverTheLeagueCap has a room of 50, below the
    // minimum of 100, so both years become 100. LeagueRoomBelowOwnerRoom has rooms of 200 and 300,
    // and the smaller one counts. OwnerRoom cuts year 1 to 300, and year 2 must follow to 330, the
    // most a 10% raise allows.
    const Changed cases[] = {
        // Over the owner's cap with Bird rights: no room at all, so the minimum for each year.
        {"NoOwnerRoom", 6, true, 3500, 3550, 19050, {500, 600, 0, 0, 0, 0}, {67, 74, 0, 0, 0, 0}},
        // Changed by the salary rules and still over the league cap.
        {"RaisedOverTheLeagueCap", 12, false, 3500, 3550, 40000, {300, 200, 0, 0, 0, 0}, {100, 100, 0, 0, 0, 0}},
        // Cut for the owner's cap, but the league cap leaves less still.
        {"LeagueRoomBelowOwnerRoom", 12, false, 1000, 1200, 13000, {500, 0, 0, 0, 0, 0}, {200, 0, 0, 0, 0, 0}},
        {"OwnerRoom", 12, false, 1000, 3550, 13000, {500, 550, 0, 0, 0, 0}, {300, 330, 0, 0, 0, 0}},
    };
    for (const Changed& c : cases) {
        SCOPED_TRACE(c.name);
        // Carries the player and payroll over to Judge; the expectations are left empty because
        // they are checked from `c` below.
        const Case terms{c.name, c.yearsPro, c.bird, c.payroll, OfferSetting::Normal, {}, false, {}, 0, ""};
        int fields[6];
        std::copy(c.fields.begin(), c.fields.end(), fields);
        OfferCheck check = Judge(terms, fields, c.leagueCap, c.ownerCap);
        EXPECT_FALSE(check.accepted);
        // A search for a lone minus sign would not do, since each reason line begins with a dash.
        // A dash followed by 0, or "to -", points to a negative amount.
        EXPECT_EQ(check.message.find("-0"), std::string::npos) << check.message;
        EXPECT_EQ(check.message.find("to -"), std::string::npos) << check.message;
        EXPECT_EQ(Years({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]}), c.shown);
        // The same terms with the fields as the refusal left them. If a correction broke another
        // rule, this call would refuse again and the user could never get the offer through.
        check = Judge(terms, fields, c.leagueCap, c.ownerCap);
        EXPECT_TRUE(check.accepted) << check.message;
        // Accepting must not alter the offer once more: the salaries are those the user was shown.
        EXPECT_EQ(Years({check.salaries[0], check.salaries[1], check.salaries[2], check.salaries[3],
                         check.salaries[4], check.salaries[5]}),
                  c.shown);
    }
}

// The owner's cap is kept in thousands: the refusal names it as the Free Agency window's panel
// does ("owner salary cap: 43.74 million"), rounded, not cut to 43.73.
TEST(UserOffer, TheRefusalNamesTheOwnerCapAsThePanelShowsIt)
{
    // Bird rights take the league cap out of play, so the payroll of 47.32 million fails on the
    // owner's cap alone.
    const Case c{"OwnerCap", 6, true, 4732, OfferSetting::Normal, {}, false, {}, 0, ""};
    int fields[6] = {500, 0, 0, 0, 0, 0};
    // 43737 thousand is 43.737 million. Dividing by 10 in whole numbers would give 4373 and print
    // 43.73, while rounding gives 43.74.
    const OfferCheck check = Judge(c, fields, 3550, 43737);
    // The text below belongs to the owner's refusal, so there is no point in searching for it
    // after any other outcome.
    ASSERT_TRUE(check.ownerFailure);
    EXPECT_NE(check.message.find("owner designated salary cap (43.74 million)"), std::string::npos) << check.message;
}
