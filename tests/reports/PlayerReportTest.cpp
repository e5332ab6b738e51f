/*
 * Drives the player report, a property sheet of four pages, against a loaded league or small files
 * written for one test. Most report tests install a SheetScript, then call OpenPlayerReport, which
 * runs the script on the open sheet and returns once the sheet is closed; what the script saw is
 * carried out in locals and checked afterwards. The page classes are also tested without the
 * sheet: their static row builders on a bare CPlayer, the scouting text through Report, and the
 * career page through CareerFiles. The last test uses no SheetScript, so that the modal loop
 * itself has to react to buttons and keys.
 */
#include "reports/PlayerReport.h"

#include "files/StaffFile.h"
#include "framework/Help.h"
#include "framework/PropertySheet.h"
#include "framework/TestDriver.h"
#include "franchise/StaffProfileDlg.h"
#include "model/LeagueData.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "reports/PropSheet.h"
#include "reports/ScoutReading.h"
#include "seasondialogs/SeasonDialogsFixture.h"
#include "support/ListTexts.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Every sheet of the scope is run by `script`, which sees the sheet and its first page made.
struct SheetScript {
    // Installs a process-wide hook that runs in place of user input: first the test's script, then
    // OK, so that the sheet closes whatever the script did. The cast to a reference throws
    // std::bad_cast if some other kind of sheet opens, so a script can't quietly run on the wrong
    // one.
    explicit SheetScript(std::function<void(CPropSheet&)> script)
    {
        fw::SetSheetScript([script = std::move(script)](fw::PropertySheet& s) {
            script(dynamic_cast<CPropSheet&>(s));
            s.PressButton(fw::IDOK);
            return fw::IDOK;
        });
    }
    // The scripts capture test locals by reference; a hook left installed past the scope would
    // call into variables that are gone.
    ~SheetScript() { fw::SetSheetScript(nullptr); }
};

// Takes the cell texts of one row from left to right, so a whole row can be compared in one
// expectation, empty separator cells included.
std::vector<std::string> RowTexts(const fw::ListCtrl& list, int row)
{
    std::vector<std::string> texts;
    for (int c = 0; c < list.GetColumnCount(); ++c)
        texts.push_back(list.GetItemText(row, c));
    return texts;
}

// googletest builds a new fixture for each test, so changes to the player or the league files made
// in one test start over in the next.
class PlayerReportTest : public DialogTest {
protected:
    // Must stay declared before doc: members are initialised in order of declaration, and the
    // reference binds to what this one holds.
    LoadedLeague loaded;
    CKorDoc& doc = *loaded.doc;
    // Team index 1, slot 3: line 35 of the season statistics.
    CPlayer& Player() { return doc.m_League.players[18]; }
};

}  // namespace

// The list {1, 0} names pages by their index in the full order, Season Stats and Player Ratings,
// which leaves the pages with index 2 and 3.
TEST_F(PlayerReportTest, RemovedPagesLeaveTheRestWithOneExitButton)
{
    std::vector<std::string> tabs;
    std::string exitText;
    // Both start at the value the test does not expect, so a script that was not run at all fails
    // the checks below.
    bool cancelShown = true, helpShown = true;
    {
        // The inner scope ends this script before the second one is installed. Were they to
        // overlap, the destructor of one would clear the hook of the other.
        SheetScript script([&](CPropSheet& s) {
            for (int i = 0; i < s.GetPageCount(); ++i)
                tabs.push_back(s.GetPage(i)->Caption());
            exitText = s.GetDlgItem(fw::IDOK)->GetWindowText();
            cancelShown = s.GetDlgItem(fw::IDCANCEL)->IsWindowVisible();
            helpShown = s.GetDlgItem(fw::IDHELP)->IsWindowVisible();
            // With the first two pages gone, the sheet has to open on the first page that is left.
            EXPECT_EQ(s.GetActivePage(), &s.m_pageYears);
        });
        OpenPlayerReport(nullptr, doc, Player(), 1, 3, {1, 0}, "SF Someone - Team");
    }
    EXPECT_EQ(tabs, (std::vector<std::string>{"Year by Year Stats", "Contract Information"}));
    EXPECT_EQ(exitText, "Exit");
    EXPECT_FALSE(cancelShown);
    EXPECT_FALSE(helpShown);

    // All four, in order, when nothing is removed.
    tabs.clear();
    {
        // Runs on a sheet opened without a list of pages to remove; tabs was emptied before, or
        // the two captions of the first run would still head the list.
        SheetScript script([&](CPropSheet& s) {
            for (int i = 0; i < s.GetPageCount(); ++i)
                tabs.push_back(s.GetPage(i)->Caption());
        });
        OpenPlayerReport(nullptr, doc, Player(), 1, 3);
    }
    EXPECT_EQ(tabs, (std::vector<std::string>{"Player Ratings", "Season Stats", "Year by Year Stats",
                                              "Contract Information"}));
}

// Totals are divided by 4 games. Field goals add twos and threes: (10 + 2) / 4 = 3.0 made, (20 +
// 8) / 4 = 7.0 tried, and 12 of 28 is 42.9 percent. No free throw was tried, so that percentage is
// dashes instead of a division by zero. Points are (2 * 10 + 3 * 2) / 4 = 6.5.
TEST(SeasonStatsPage, PerGameFiguresAndTheInjuryLine)
{
    CPlayer p;
    p.SetTeamName("Larks");
    // The 1 and the 9 near the end give 0.25 and 2.25 per game. Both are exact in binary, so the
    // rounding of a tie shows: the row expects 0.2 and 2.2, the even digit.
    p.season = {4, 120, 10, 20, 0, 0, 2, 8, 6, 10, 8, 4, 2, 1, 9};
    const std::vector<std::string> row = CPropStats::SeasonRow(p);
    EXPECT_EQ(row,
              (std::vector<std::string>{"Larks", "4",    "30.0", "3.0", "7.0", "42.9", "0.0", "0.0", "-----", "0.5",
                                        "2.0",   "25.0", "1.5",  "4.0", "2.0", "1.0",  "0.5", "0.2", "2.2",   "6.5"}));
    // Zero takes the plural like 2 does; just the 1 takes the singular.
    EXPECT_EQ(CPropStats::InjuryLine(0), "injury: 0 games");
    EXPECT_EQ(CPropStats::InjuryLine(1), "injury: 1 game");
    EXPECT_EQ(CPropStats::InjuryLine(2), "injury: 2 games");
}

// Follows one edit through the places that must agree: the list on the page, the .sta file on disk
// and the player in the loaded league.
TEST_F(PlayerReportTest, TheInjurySavedReachesTheFileAndTheLeague)
{
    Player().season.games = 5;
    Player().injuryGames = 3;
    const std::string sta = doc.LeaguePath(".sta");
    // The bytes before the edit are the base of the expected file, so the check covers the whole
    // file and not just the changed field.
    const std::string before = ReadWholeFile(sta);
    // Stops here on a short file, because std::string::replace below throws for a position past
    // the end.
    ASSERT_GT(before.size(), 2911u);
    std::vector<std::string> injuryLines;
    bool boxBefore = true, boxAfter = false;
    {
        SheetScript script([&](CPropSheet& s) {
            // The script starts with just the first page made, so the stats page is activated
            // before its controls are used.
            s.SetActivePage(CPropSheet::kStatsPage);
            CPropStats& page = s.m_pageStats;
            boxBefore = page.m_editInjury.IsWindowVisible();
            page.m_listStats.UserDoubleClickItem(0);  // the season row: nothing
            EXPECT_FALSE(page.m_btnSave.IsWindowVisible());
            // Row 1 is the injury line; a double click on it brings up the edit box and the save
            // button, which were hidden until then.
            page.m_listStats.UserDoubleClickItem(1);
            boxAfter = page.m_editInjury.IsWindowVisible() && page.m_btnSave.IsWindowVisible();
            // The blanks around the number are deliberate input: they must be dropped, as the file
            // and the list both show a plain 12 afterwards.
            page.m_editInjury.SetWindowText(" 12 ");
            page.PressButton(CPropStats::kSaveInjury);
            // Read while the sheet is still open, to show that saving refreshes the list at once
            // and not at the next opening.
            injuryLines.push_back(page.m_listStats.GetItemText(1, 0));
        });
        OpenPlayerReport(nullptr, doc, Player(), 1, 3);
    }
    EXPECT_FALSE(boxBefore);
    EXPECT_TRUE(boxAfter);
    EXPECT_EQ(injuryLines, (std::vector<std::string>{"injury: 12 games"}));

    // Only the injury field of line 35 changed.
    std::string expected = before;
    // The field is 14 characters wide, with the number at the left and blanks after it. The
    // replacement has the same length, so what follows in the file keeps its offset.
    expected.replace(size_t(CPropStats::InjuryOffset(35)), 14, "12            ");
    EXPECT_EQ(ReadWholeFile(sta), expected);
    // The page works on its own m_player, so the league's player has to be updated as well as the
    // file.
    EXPECT_EQ(Player().injuryGames, 12);

    // The next save keeps it.
    doc.SaveLeague();
    // Saving the league writes the .sta file from memory. Had the edit reached just the file, this
    // save would have brought back the old 3.
    CFileStream file(sta, CFileStream::ModeRead);
    EXPECT_EQ(ReadIntFieldAt(file, CPropStats::InjuryOffset(35), 14), 12);
}

// Runs the stats page alone, without a sheet, and checks that a refused save leaves the list, the
// callback and the file as they were.
TEST_F(PlayerReportTest, AnInjuryThatCannotBeSavedIsRefused)
{
    TempDir dir;
    const std::string sta = dir.File("lg.sta");
    // 3600 bytes of one filler letter: a write that slipped through at some offset would show in
    // the comparison with these bytes.
    std::string bytes(90 * 40, 'x');
    WriteWholeFile(sta, bytes);

    const struct {
        std::string text;
        std::string path;
        int line;
        const char* message;
    } cases[] = {
        {"abc", sta, 33, "Please enter an integer."},
        {"", sta, 33, "Please enter an integer."},
        {"100", sta, 33, "Please enter an integer between 0 and 99."},
        {"-1", sta, 33, "Please enter an integer between 0 and 99."},
        {"4", "", 33, "A file error"},
        {"4", sta, 0, "A file error"},
        {"4", sta, 41, "A file error"},  // past the file's end
    };
    for (const auto& c : cases) {
        // A new page for each case, so that an edit box opened or a text typed in one case has no
        // influence on the next.
        auto page = std::make_unique<CPropStats>();
        page->m_player.season.games = 3;
        page->m_player.injuryGames = 7;
        page->m_strStatsFile = c.path;
        page->m_nStatsLine = c.line;
        // -1 is no count the page accepts, so it still being here at the end means the callback
        // was not called.
        int told = -1;
        page->m_onInjurySaved = [&told](int games) { told = games; };
        ASSERT_TRUE(page->Create());
        page->m_listStats.UserDoubleClickItem(1);
        page->m_editInjury.SetWindowText(c.text);
        // Created after the page is set up and anew for each case, so the one message counted
        // below belongs to the button press.
        ScriptedPrompt prompt;
        page->PressButton(CPropStats::kSaveInjury);
        // An ASSERT, since the next line reads texts[0].
        ASSERT_EQ(prompt.texts.size(), 1u) << c.text;
        // rfind with position 0 can match at the very start and nowhere else, which makes this a
        // test for a prefix: a message may go on after the words given here.
        EXPECT_EQ(prompt.texts[0].rfind(c.message, 0), 0u) << prompt.texts[0];
        EXPECT_EQ(page->m_listStats.GetItemText(1, 0), "injury: 7 games");
        EXPECT_EQ(told, -1);
        EXPECT_EQ(ReadWholeFile(sta), bytes);
        page->DestroyWindow();
    }
}

// Salaries are whole hundredths, indexed by contract year from 1. The total row adds the paid
// years, 150 + 165 + 180 = 495, shown as 4.95, and its label counts them.
TEST(ContractPage, RowsOfFactorsContractAndStatus)
{
    using Rows = CContractPage::Rows;
    CPlayer p;
    p.salary[1] = 150;
    p.salary[2] = 165;
    p.salary[3] = 180;
    p.contractYear = 2;
    p.contractOwner = "Larks";
    EXPECT_EQ(
        CContractPage::ContractRows(p),
        (Rows{{"year 1", "1.50"}, {"year 2", "1.65"}, {"year 3", "1.80"}, {"3 year", "4.95"}, {"current year", "2"}}));
    EXPECT_EQ(CContractPage::OwnerText(p), "contract owned by: Larks");

    // A year without salary loses its row but the later years keep their numbers: year 3 stays
    // year 3, and the total becomes 150 + 180 = 330 over 2 years.
    p.salary[2] = 0;  // a gap
    EXPECT_EQ(CContractPage::ContractRows(p),
              (Rows{{"year 1", "1.50"}, {"year 3", "1.80"}, {"2 year", "3.30"}, {"current year", "2"}}));

    // Drawn in year 5 of 6: paid in years 5 and 6 only, and under contract all the same.
    CPlayer late;
    late.salary[5] = 400;
    late.salary[6] = 440;
    late.contractYear = 5;
    late.contractOwner = "Larks";
    EXPECT_EQ(CContractPage::OwnerText(late), "contract owned by: Larks");

    // An owner without a paid year is no contract. The table still gets two blank rows here
    // instead of being empty.
    CPlayer none;
    none.contractOwner = "Larks";
    EXPECT_EQ(CContractPage::ContractRows(none), (Rows{{"", ""}, {"", ""}}));
    EXPECT_EQ(CContractPage::OwnerText(none), "not under contract");
    // The reverse case: p still has paid years, but without an owner he is not under contract
    // either.
    p.contractOwner.clear();
    EXPECT_EQ(CContractPage::OwnerText(p), "not under contract");

    // Bird rights start at 3 years, so 2 and 3 sit on both sides of the limit. contractEnds
    // changes along with them, which makes the free agent row switch in the same two passes.
    for (const auto& [bird, rights] : {std::pair{2, "no"}, std::pair{3, "yes"}}) {
        p.birdYears = bird;
        p.yearsPro = 7;
        p.contractEnds = bird == 3;
        EXPECT_EQ(CContractPage::StatusRows(p), (Rows{{"free agent", bird == 3 ? "yes" : "no"},
                                                      {"years", "7"},
                                                      {"Bird years", std::to_string(bird)},
                                                      {"Bird rights", rights}}));
    }

    // The factors 1 to 5 read Very Low to Very High. Each row gets a value of its own, so two
    // fields mixed up would show; the loyalty factor has no row in the table.
    p.factorLoyalty = 0;
    p.factorWinning = 5;
    p.factorPlayingTime = 1;
    p.factorSecurity = 2;
    p.factorCoach = 3;
    p.factorTradition = 4;
    EXPECT_EQ(CContractPage::FactorRows(p), (Rows{{"winner", "Very High"},
                                                  {"play time", "Very Low"},
                                                  {"security", "Low"},
                                                  {"coach", "Normal"},
                                                  {"tradition", "High"}}));
}

namespace {

// A scouting report composed without a window: position averages of 40 for every rating, a
// player with every grade and game rating as given.
struct Report {
    // Declared before page, and so destroyed after it, because the page holds a plain pointer to
    // this league.
    std::unique_ptr<CLeagueData> league = std::make_unique<CLeagueData>();
    std::unique_ptr<CScoutDlg> page = std::make_unique<CScoutDlg>();
    CPlayer& p = page->m_player;

    explicit Report(const char* position)
    {
        for (auto& row : league->averageRatings)
            for (int& a : row)
                a = 40;
        // Each position bucket gets the same averages, so a difference between two positions in a
        // test comes from the wording rules and not from the figures.
        for (int b = 0; b < CLeagueData::kBuckets; ++b) {
            league->averages[kAvgTwoPointPct][b] = 40;
            league->averages[kAvgFreeThrowPct][b] = 75;
            league->averages[kAvgThreePointPct][b] = 35;
            league->averages[kAvgTwosAttemptedPer48][b] = 1000;
            league->avgValuePerGame[b] = 10;
        }
        p.SetPosition(position);
        // A grade of 40 equals the average set above. A test therefore starts from an average
        // player and raises or lowers just the grades it is about.
        for (int& g : p.ratingGrades)
            g = 40;
        // The report is composed against the league and the bucket, so both are set here, before a
        // call of Line.
        page->m_pLeague = league.get();
        page->m_nPosition = CLeagueData::PositionBucket(position);
    }
    // Two-point goals made of 100 attempts.
    void Twos(int made)
    {
        // The field goal counters include the threes, so these are added to both sides to keep the
        // two-point share at made out of 100. Threes therefore have to be set before this is
        // called.
        p.fieldGoalsMade = made + p.threesMade;
        p.fieldGoalsAttempted = 100 + p.threesAttempted;
    }
    void Offense(int rating) { p.outsideOffense = p.drivingOffense = p.postOffense = rating; }
    const std::string& Line(int line)
    {
        // The phrase table is filled before the text is composed. Both steps run on each call, so
        // a change to p between two calls shows in the next line asked for. The reference returned
        // points into the page and changes with the next call.
        page->FillPhraseTable();
        page->ComposeReport();
        return page->m_strLine[line];
    }
};

}  // namespace

TEST(ScoutingReport, PassingLevelsAndTheirWordingByPosition)
{
    // On a scale where the average is 5 and twice the average is 10, a 72 against 40 gives 9 and
    // an 8 gives 1. The pairs with equal grades show that the position alone changes the wording.
    const struct {
        const char* position;
        int grade;
        const char* line;
    } cases[] = {
        {"SG", 40, "Solid passer"},                      // the position's average: level 5
        {"SF", 72, "Terrific passer at that position"},  // level 9 away from the guards
        {" C", 80, "Amazing passer at that position"},   // twice the average: level 10
        {"PG", 72, "Terrific passer"},                   // a point guard needs no excuse
        {"PG", 8, "Poor passer who is not a point guard"},
        {"SG", 8, "Basically not a passer"},
    };
    for (const auto& c : cases) {
        Report r(c.position);
        r.p.ratingGrades[kRatingPassing] = c.grade;
        EXPECT_EQ(r.Line(10), c.line) << c.position << " " << c.grade;
    }

    // Above an average of 50 the scale stretches: average 60, grade 80 is level 7.
    Report r("SG");
    // Sets the passing average in all buckets, so the bucket of the shooting guard is among them.
    for (int b = 0; b < CLeagueData::kBuckets; ++b)
        r.league->averageRatings[kAvgRatingPassing][b] = 60;
    r.p.ratingGrades[kRatingPassing] = 80;
    EXPECT_EQ(r.Line(10), "Quality passer");
}

TEST(ScoutingReport, TheOffenseInOneLine)
{
    const struct {
        int twoPointGrade;  // 80 doubles the average
        int twosMade;       // of 100; 30 is as good as the position, 60 far better
        int rating;
        const char* line;
    } cases[] = {
        {80, 60, 9, "The total package offensively"},  // all three at 20
        {80, 30, 9, "Veratile offensive player"},      // all three at 14
        {0, 0, 1, "Basically an offensive liability"},
    };
    for (const auto& c : cases) {
        Report r("SF");
        r.p.ratingGrades[kRating2ptScoring] = c.twoPointGrade;
        // Stays high in the last case too: without made shots and with low offense ratings, a good
        // three-point grade alone does not lift the verdict.
        r.p.ratingGrades[kRating3ptScoring] = 80;
        r.Twos(c.twosMade);
        r.Offense(c.rating);
        EXPECT_EQ(r.Line(2), c.line) << c.twosMade;
    }

    // A point guard without a post game has no inside line.
    Report r("PG");
    r.Twos(30);
    r.Offense(5);
    // An empty string stands for a line that is left out, while the next line of the same report
    // is still written.
    EXPECT_EQ(r.Line(3), "");
    EXPECT_EQ(r.Line(4), "Not a threat driving to the hoop");
}

TEST(ScoutingReport, TextsKeptAsTheyStandAndTheOrderOfTheLines)
{
    Report r(" C");
    // The position is stored with its leading blank and goes into the sentence as it is, hence the
    // two blanks in "playing  C" below.
    r.p.ratingGrades[kRatingStealing] = 80;  // level 10 for a big man, with his position
    r.p.ratingGrades[kRatingBlocking] = 80;
    EXPECT_EQ(r.Line(13), "Gets a ton of steals despite playing  C");
    EXPECT_EQ(r.Line(15), "Blocks just about everything");
    Report f("SF");
    f.p.ratingGrades[kRatingBlocking] = 80;
    // The same blocking grade as for the center above, but with the position named in the phrase.
    EXPECT_EQ(f.Line(15), "Disruptive shot blocking for a SF");

    // A player without free throws or threes gets no free-throw line and no "force" suffix.
    EXPECT_EQ(f.Line(7), "");
    EXPECT_EQ(f.Line(8).find("force"), std::string::npos);

    // Line 32 (his value now) opens the report; at most twenty lines.
    Report full("SG");
    // 10 is exactly the average value per game, and 21 is more than twice it. The two opening
    // lines judge these two numbers separately, the present first.
    full.p.valuePerGame = 10;
    full.p.ageAdjustedValue = 21;
    full.Twos(30);
    full.p.freeThrowsMade = 90;
    full.p.freeThrowsAttempted = 100;
    // Called for its effect: it composes the report that ReportLines then gathers. The line it
    // returns isn't used.
    full.Line(0);
    const std::vector<std::string> lines = full.page->ReportLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Solid off the bench player who can provide quality minutes");  // the average
    EXPECT_EQ(lines[1], "Chance at superstar status");                                  // he will be far better
    EXPECT_LE(lines.size(), 20u);
}

// Opens the report twice on the same player, first with a scout on the staff and then with staffs
// switched off in the .fro file.
TEST_F(PlayerReportTest, PlayerRatingsThroughTheTeamsScout)
{
    const std::string fro = doc.LeaguePath(".fro");
    const std::string scout = scout_reading::LoadScout(fro, 101).staff.name;
    // With an empty name the button and profile checks below would compare against nothing of
    // substance.
    ASSERT_FALSE(scout.empty());
    Player().position = "SF";
    std::string button;
    std::vector<std::string> ratings, report;
    std::string profileName;
    int profileKind = 0;
    std::vector<int> helpTopics;
    {
        SheetScript script([&](CPropSheet& s) {
            CScoutDlg& page = s.m_pageRatings;
            // A hidden button is recorded as an empty text, so the one comparison below covers
            // both the visibility and the caption.
            button = page.m_btnScout.IsWindowVisible() ? page.m_btnScout.GetWindowText() : "";
            ratings = RowTexts(page.m_listRatings, 0);
            report = Texts(page.m_listReport);
            // The scout button opens a second modal dialog inside the sheet. Its script must be in
            // place before the press, and it returns IDOK so that the press comes back.
            ModalScript profile([&](fw::Dialog& d) {
                auto& dlg = dynamic_cast<CStaffProfileDlg&>(d);
                profileName = dlg.m_staff.name;
                profileKind = dlg.m_nKind;
                return fw::IDOK;
            });
            page.PressButton(CScoutDlg::kScout);
            // F1 opens the page's own topic; the other pages leave it to the help contents.
            fw::ResetLastHelpRequest();
            page.PressHelpKey();
            helpTopics.push_back(fw::LastHelpRequest());
            s.SetActivePage(CPropSheet::kContractPage);
            // Resetting before each key press is what gives the 0 its meaning: after it, 0 says
            // that the contract page asked for no topic of its own.
            fw::ResetLastHelpRequest();
            s.m_pageContract.PressHelpKey();
            helpTopics.push_back(fw::LastHelpRequest());
        });
        OpenPlayerReport(nullptr, doc, Player(), 1, 3);
    }
    EXPECT_EQ(button, "Scouting Report by " + scout);
    EXPECT_EQ(profileName, scout);
    EXPECT_EQ(profileKind, CStaffProfileDlg::kScout);
    EXPECT_EQ(helpTopics, (std::vector<int>{26, 0}));
    const CPlayer& p = Player();
    // The row has 13 cells: position, name and age, then four offense and four defense ratings,
    // with an empty separator cell before each group of four.
    EXPECT_EQ(ratings, (std::vector<std::string>{"SF", p.GetName(), std::to_string(p.age), "",
                                                 std::to_string(p.outsideOffense), std::to_string(p.drivingOffense),
                                                 std::to_string(p.postOffense), std::to_string(p.transitionOffense), "",
                                                 std::to_string(p.outsideDefense), std::to_string(p.drivingDefense),
                                                 std::to_string(p.postDefense), std::to_string(p.transitionDefense)}));
    EXPECT_FALSE(report.empty());
    EXPECT_LE(report.size(), 20u);

    // "Do not use staffs": no button, and every grade is the rating as it is.
    std::string bytes = ReadWholeFile(fro);
    // Changes one character in place, so all other offsets in the file stay valid. The league is
    // not loaded again; the report opened next has to pick the flag up from the file.
    bytes[staff_file::kNoStaffs.offset] = '1';
    WriteWholeFile(fro, bytes);
    bool shown = true;
    std::vector<std::string> grades, expected;
    {
        SheetScript script([&](CPropSheet& s) {
            CScoutDlg& page = s.m_pageRatings;
            shown = page.m_btnScout.IsWindowVisible();
            grades = RowTexts(page.m_listShooting, 0);
            // The shooting list and the other skills list, read one after the other, together give
            // the ratings in the order of statRatings.
            for (const std::string& g : RowTexts(page.m_listOtherSkills, 0))
                grades.push_back(g);
            // A rating below 0 or above 99 is shown at the limit, so the expected text is clamped
            // in the same way.
            for (int k = 0; k < kStatRatingCount; ++k)
                expected.push_back(std::to_string(std::clamp(page.m_player.statRatings[k], 0, 99)));
        });
        OpenPlayerReport(nullptr, doc, Player(), 1, 3);
    }
    EXPECT_FALSE(shown);
    EXPECT_EQ(grades, expected);
}

namespace {

// A career file and a contract file of a few players, in a folder of their own.
struct CareerFiles {
    TempDir dir;
    std::string folder = dir.Path();
    // Room for the ids 0 to 3, 2500 bytes each. Blanks stand for fields without a value, so a test
    // writes just what it needs.
    std::string car = std::string(2500 * 4, ' ');
    std::string sal = std::string(500 * 4 + 3000, ' ');

    // Season row k of player id: year, team, games and minutes (other counters as given).
    void Season(int id, int k, int year, const char* team, int games, int minutes, int threesMade = 0,
                int threesAttempted = 0)
    {
        // Seasons are 100 bytes each, starting 24 bytes into the player's block: id 2 and k 1 give
        // 5000 + 24 + 100 = 5124. k must stay below 24, or the row would run into the draft
        // fields.
        const size_t row = size_t(2500 * id + 24 + 100 * k);
        PutInt(car, row, year, 4);
        PutText(car, row + 4, team, 16);
        PutInt(car, row + 40, games, 2);
        PutInt(car, row + 42, minutes, 4);
        // The counters are 4 wide and follow one another from the minutes on, which puts the
        // threes made at row + 62 and those attempted at row + 66.
        PutInt(car, row + 42 + 4 * 5, threesMade, 4);
        PutInt(car, row + 42 + 4 * 6, threesAttempted, 4);
    }
    void Draft(int id, int round, int pick, int overall)
    {
        // The three fields touch each other, with widths of 1, 2 and 2, so the round has to be a
        // single digit.
        PutInt(car, size_t(2500 * id + 2426), round, 1);
        PutInt(car, size_t(2500 * id + 2427), pick, 2);
        PutInt(car, size_t(2500 * id + 2429), overall, 2);
    }
    void Award(int id, int firstSeason, int entry, int column, char place)
    {
        // Entries count seasons from firstSeason, with one character for each award column. Each
        // call writes the first season again, so calls for one id must pass the same year.
        PutInt(sal, size_t(500 * id + 2676), firstSeason, 4);
        sal[size_t(500 * id + 2680 + 15 * entry + column)] = place;
    }
    // Writes both files before the page is created, as the page reads them then. Create is checked
    // with EXPECT because an ASSERT can't be used in a function that returns a value. The caller
    // destroys the window.
    std::unique_ptr<CPage> Open(int id)
    {
        WriteWholeFile(dir.File("lg.car"), car);
        WriteWholeFile(dir.File("lg.sal"), sal);
        auto page = std::make_unique<CPage>();
        page->m_strFolder = folder;
        page->m_strLeague = "lg";
        page->m_bFromRecord = false;
        page->m_nPlayerId = id;
        EXPECT_TRUE(page->Create());
        return page;
    }
};

}  // namespace

// Clicks column after column on one page, so each sort starts from the order the one before it
// left.
TEST_F(PlayerReportTest, YearByYearSortsTheSeasonsAndKeepsTheCareerRowLast)
{
    CareerFiles f;
    // Seasons A..E with minutes per game 5, 5, 5, 3, 5; a season without games between.
    const int minutes[] = {50, 50, 50, 30, 50};
    for (int k = 0; k < 5; ++k)
        f.Season(2, k < 2 ? k : k + 1, 1998 + k, k == 3 ? "owls" : "Larks", 10, minutes[k], k, k == 4 ? 0 : 10);
    // Stored in the third row, which the loop skipped. Having no games, this season gets no line
    // in the list.
    f.Season(2, 2, 2010, "Gap", 0, 0);
    f.Draft(2, 1, 5, 12);
    f.Award(2, 1998, 2, 0, '2');
    auto page = f.Open(2);
    const fw::ListCtrl& list = page->m_listSeasons;
    const std::vector<std::string> chronological{"1998", "1999", "2000", "2001", "2002", "------"};
    EXPECT_EQ(ColumnTexts(list, 0), chronological);
    // The career row adds the games, 5 * 10 = 50, and divides the minutes by them: 230 / 50 = 4.6.
    EXPECT_EQ(RowTexts(list, 5)[2], "50");
    EXPECT_EQ(RowTexts(list, 5)[3], "4.6");
    EXPECT_EQ(RowTexts(list, 4)[12], "-----");  // no three-point attempts

    page->m_listSeasons.UserClickColumn(3);  // "min"
    // 2001 with 3.0 minutes falls to the end of the seasons. The four with 5.0 come in an order
    // that is not by year, and the test holds the list to exactly that order.
    EXPECT_EQ(ColumnTexts(list, 0), (std::vector<std::string>{"1999", "2000", "1998", "2002", "2001", "------"}));
    EXPECT_EQ(RowTexts(list, 5)[3], "4.6");
    page->m_listSeasons.UserClickColumn(12);  // "3g%": the season without attempts stays
    // The shares are 30, 20, 10 and 0 percent from the top. 2002 stood fourth after the click
    // before and is still fourth.
    EXPECT_EQ(ColumnTexts(list, 0), (std::vector<std::string>{"2001", "2000", "1999", "2002", "1998", "------"}));
    page->m_listSeasons.UserClickColumn(1);  // "Team": upper case first
    // The career row has an empty team, which would sort first in this ascending order; it is kept
    // out of the sorting and stays last.
    EXPECT_EQ(ColumnTexts(list, 1).back(), "");
    EXPECT_EQ(ColumnTexts(list, 1)[4], "owls");
    page->m_listSeasons.UserClickColumn(0);
    EXPECT_EQ(ColumnTexts(list, 0), chronological);

    EXPECT_EQ(Texts(page->m_listDraft),
              (std::vector<std::string>{"Draft Selection", "Round: 1", "Pick: 5", "Overall: 12", "Years Pro: 5"}));
    // The entry is counted from the first season, 1998 + 2 = 2000, and the stored digit 2 becomes
    // "2nd".
    EXPECT_EQ(Texts(page->m_listAwards), (std::vector<std::string>{"2000 most valuable player (2nd)"}));
    Screenshot(*page, "report_years_sorted");
    page->DestroyWindow();
}

TEST_F(PlayerReportTest, YearByYearShowsEveryColumnOfAFullSeason)
{
    // A whole season for a team of the longest name the career file keeps, and a season the
    // figures of which run to three digits before the point.
    CareerFiles f;
    f.Season(2, 0, 2026, "Bellmoor Lantern", 82, 3280, 250, 640);
    f.Season(2, 1, 2027, "Greyhaven Gulls", 1, 999, 99, 99);
    auto page = f.Open(2);
    page->ShowWindow(fw::SW_SHOW);
    // The page is shown and its messages are handled first, so that the texts are measured in
    // their final layout.
    fw::PumpMessages();
    // Two seasons and the career row. An empty list would have no text to cut, and the loop below
    // would pass without testing anything.
    ASSERT_EQ(page->m_listSeasons.GetItemCount(), 3);
    for (const fw::CutText& cut : fw::CutTexts(*page))
        ADD_FAILURE() << "control " << cut.id << " \"" << cut.text << "\" needs " << cut.needed << " px, has " << cut.room;
    page->DestroyWindow();
}

TEST_F(PlayerReportTest, YearByYearWithoutDraftOrAwardsAndWithManyAwards)
{
    CareerFiles f;
    // A stored season with 0 games is skipped, and with no season left there are no totals to
    // show.
    f.Season(1, 0, 2001, "Larks", 0, 0);
    auto page = f.Open(1);
    EXPECT_EQ(page->m_listSeasons.GetItemCount(), 0);  // not even a career row
    EXPECT_FALSE(page->m_listDraft.IsWindowVisible());
    EXPECT_EQ(Texts(page->m_listAwards), (std::vector<std::string>{"no awards"}));
    page->DestroyWindow();

    // Every column of every season marked: all 294 lines; a figure the writers never store
    // shows as it stands.
    for (int k = 0; k < 21; ++k)
        for (int c = 0; c < 15; ++c)
            f.Award(3, 1990, k, c, '1');
    f.Award(3, 1990, 0, 3, '8');
    page = f.Open(3);
    const std::vector<std::string> lines = Texts(page->m_listAwards);
    // 21 seasons with 15 marked columns give 14 lines each, so one column is stored without
    // getting a line.
    ASSERT_EQ(lines.size(), 21u * 14u);
    EXPECT_EQ(lines[0], "1990 most valuable player (1st)");
    EXPECT_EQ(lines[1], "1990 defensive player of the year  (1st)");
    EXPECT_EQ(lines[3], "1990 scoring (8)");
    EXPECT_EQ(lines[8], "1990 championship");
    EXPECT_EQ(lines.back(), "2010 all rookie 1st team");
    // The list opens with its last line selected, here the latest season.
    EXPECT_EQ(page->m_listAwards.GetCurSel(), int(lines.size()) - 1);
    page->DestroyWindow();
}

TEST_F(PlayerReportTest, EveryPageShowsItsTextsWhole)
{
    CPlayer& p = Player();
    p.season = {40, 1200, 200, 420, 90, 120, 40, 110, 50, 160, 120, 45, 70, 20, 95};
    p.injuryGames = 2;
    p.salary[1] = 150;
    p.salary[2] = 165;
    p.contractOwner = "Owls";
    std::vector<std::string> captions;
    {
        SheetScript script([&](CPropSheet& s) {
            const char* names[] = {"report_ratings", "report_season", "report_years", "report_contract"};
            for (int i = 0; i < s.GetPageCount(); ++i) {
                s.SetActivePage(i);
                // The edit box and save button are hidden until the injury line is double-clicked;
                // opening them first gets them measured as well.
                if (i == CPropSheet::kStatsPage)
                    s.m_pageStats.m_listStats.UserDoubleClickItem(1);
                s.ShowWindow(fw::SW_SHOW);
                fw::PumpMessages();
                const std::string caption = s.GetPage(i)->Template().caption;
                captions.push_back(caption);
                for (const fw::CutText& cut : fw::CutTexts(s))
                    ADD_FAILURE() << caption << ": control " << cut.id << " \"" << cut.text << "\" needs "
                                  << cut.needed << " px, has " << cut.room;
                for (const fw::CutText& cut : fw::HiddenRows(s))
                    ADD_FAILURE() << caption << ": control " << cut.id << " hides its rows from \"" << cut.text
                                  << "\": they need " << cut.needed << " px, have " << cut.room;
                // Keeps the index inside names if the sheet should get more pages; the caption
                // check at the end then reports the extra one.
                if (i < int(std::size(names)))
                    Screenshot(s, names[i]);
            }
        });
        OpenPlayerReport(nullptr, doc, p, 1, 3, {}, p.GetPosition() + " " + p.GetName() + " - Owls");
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Player Ratings", "Season Stats", "Year by Year Stats",
                                                  "Contract Information"}));
}

// The report closes by Exit (pressed by id or clicked), Escape and Enter on whatever page it
// stands after every page was seen, the Contract Information page's owner line among them: a
// read-only field whose text is longer than a typed one could be shows it whole and refuses
// nothing.
TEST_F(PlayerReportTest, ExitEscapeAndEnterCloseTheReportAfterEachPage)
{
    CPlayer& p = Player();
    p.salary[1] = 150;
    p.contractOwner = std::string(32, 'W');  // as wide as a team name may be
    const std::string owner = "contract owned by: " + p.contractOwner;
    struct How {
        const char* what;
        std::function<bool(fw::PropertySheet&)> close;
    };
    // Exit by id reports delivery as true without looking at the result of PressButton; the other
    // three pass on whether the click or key got through.
    const How hows[] = {
        {"Exit pressed", [](fw::PropertySheet& s) { return s.PressButton(fw::IDOK), true; }},
        {"a click on Exit", [](fw::PropertySheet& s) { return fw::ClickDlgItem(s, fw::IDOK); }},
        {"Escape", [](fw::PropertySheet& s) { return fw::PressKeyOnWindow(s, fw::KeyEscape); }},
        {"Enter", [](fw::PropertySheet& s) { return fw::PressKeyOnWindow(s, fw::KeyReturn); }},
    };
    for (const How& how : hows)
        for (int page = 0; page < 4; ++page) {
            const std::string name = std::string(how.what) + " on page " + std::to_string(page);
            ScriptedPrompt prompt;
            bool delivered = false, stuck = false;
            std::string shownOwner;
            // OpenPlayerReport does not return while the sheet is open, so the steps are posted
            // beforehand and run from its message loop. They capture locals by reference, which
            // live until that call is back.
            fw::PostCall([&] {
                auto* sheet = dynamic_cast<CPropSheet*>(fw::ActiveModalWindow());
                if (!sheet) {
                    ADD_FAILURE() << name << ": no report open";
                    return;
                }
                // Visits each page before closing, so that all are made and the checks on leaving
                // a page have had their chance to object.
                for (int q = 0; q < sheet->GetPageCount(); ++q)
                    sheet->SetActivePage(q);
                shownOwner = fw::ShownText(*sheet->m_pageContract.GetDlgItem(CContractPage::kOwner));
                sheet->ShowWindow(fw::SW_SHOW);
                for (const fw::CutText& cut : fw::CutTexts(*sheet))
                    EXPECT_NE(cut.id, CContractPage::kOwner) << name << ": " << cut.text << " needs " << cut.needed
                                                              << " px, has " << cut.room;
                sheet->SetActivePage(page);
                // The keys go where a click on the page's list puts them.
                for (fw::Wnd* c : sheet->GetActivePage()->Children())
                    if (c->Kind() == fw::WndKind::ListView) {
                        // Puts the focus on a list inside the page, so Escape and Enter have to
                        // find their way from there up to the sheet.
                        c->SetFocus();
                        break;
                    }
                delivered = how.close(*sheet);
                stuck = fw::ActiveModalWindow() == sheet;
                // Ends a sheet that did not react, as OpenPlayerReport would otherwise not return
                // and the test would hang instead of failing.
                if (stuck)
                    sheet->EndDialog(fw::IDCANCEL);
            });
            OpenPlayerReport(nullptr, doc, p, 1, 3, {}, "SF Someone - Corvane Harriers of Westhaven Co");
            EXPECT_TRUE(delivered) << name;
            EXPECT_FALSE(stuck) << name;
            EXPECT_EQ(prompt.texts, std::vector<std::string>{}) << name;
            EXPECT_EQ(shownOwner, owner) << name;
        }
}
