/*
 * Checks how ReadProspectPool turns a file of 200-byte text records into the entries of
 * m_pProspects. Records are laid out in a blank in-memory buffer, written to a temporary file in
 * one go and read back through a CLeagueFile. Record r lands in entry r + 1, and entry 0 keeps
 * what it held. The tests also pin down the values worked out from the counts, the treatment of
 * zero games or minutes, and the error for a missing file.
 */
#include "files/LeagueFile.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class DraftPoolFileTest : public ::testing::Test {
protected:
    // Declared before kie because members are initialised in this order and the path is built from
    // dir.
    TempDir dir;
    std::unique_ptr<CLeagueFile> lf = std::make_unique<CLeagueFile>();
    std::string kie = dir.File("demo.kie");
    std::string bytes = std::string(110000, ' ');

    // Record r as the prospect writer lays it out.
    void PutProspect(int r, const std::string& name, const std::string& position, int games, int minutes)
    {
        const size_t b = 200 * static_cast<size_t>(r);
        PutInt(bytes, b + 0, r + 1, 2);
        PutText(bytes, b + 2, name, 16);
        PutInt(bytes, b + 18, 20, 2);  // age
        PutInt(bytes, b + 20, 4, 2);   // talent
        PutInt(bytes, b + 22, 2, 2);   // skill
        PutInt(bytes, b + 24, 5, 2);   // intangibles
        PutInt(bytes, b + 26, 29, 2);  // peak age
        PutText(bytes, b + 28, position, 2);
        PutInt(bytes, b + 30, games, 4);
        PutInt(bytes, b + 34, minutes, 4);
        // made, attempted, FT made, FT attempted, threes made, attempted, off. reb., rebounds,
        // assists, steals, turnovers, blocks, then fouls
        const int counts[13] = {50, 100, 20, 30, 10, 25, 10, 40, 30, 10, 15, 5, 44};
        // Thirteen counts of four bytes run from b + 38 up to b + 90, exactly where the ratings
        // text begins.
        for (int i = 0; i < 13; ++i)
            PutInt(bytes, b + 38 + 4 * i, counts[i], 4);
        const char* ones = "1234567893"
                           "12345"
                           "1";  // ten ratings, five depth places, active
        PutText(bytes, b + 90, ones, 16);
        PutInt(bytes, b + 106, 50, 2);
        PutText(bytes, b + 108, "543215", 6);  // contract factors: not read
    }
};

TEST_F(DraftPoolFileTest, RecordFieldsAreReadIntoTheirEntry)
{
    PutProspect(0, "Dario Venn", " C", 10, 480);
    PutProspect(95, "Last One", "PG", 10, 480);
    WriteWholeFile(kie, bytes);
    lf->ReadProspectPool(kie);

    const CPlayer& p = lf->m_pProspects[1];
    EXPECT_EQ(p.number, 1);
    EXPECT_EQ(p.fullName, "Dario Venn");
    EXPECT_EQ(p.age, 20);
    EXPECT_EQ(p.talent, 4);
    EXPECT_EQ(p.skill, 2);
    EXPECT_EQ(p.intangibles, 5);
    EXPECT_EQ(p.peakAge, 29);
    // Both characters are kept, the leading blank included.
    EXPECT_EQ(p.position, " C");
    EXPECT_EQ(p.games, 10);
    EXPECT_EQ(p.minutes, 480);
    EXPECT_EQ(p.fieldGoalsMade, 50);
    EXPECT_EQ(p.fieldGoalsAttempted, 100);
    EXPECT_EQ(p.freeThrowsAttempted, 30);
    EXPECT_EQ(p.threesAttempted, 25);
    EXPECT_EQ(p.rebounds, 40);
    EXPECT_EQ(p.blocks, 5);
    EXPECT_EQ(p.fouls, 44);
    const int ratings[10] = {p.outsideOffense, p.outsideDefense, p.drivingOffense,    p.drivingDefense,
                             p.postOffense,    p.postDefense,    p.transitionOffense, p.transitionDefense,
                             p.clutch,         p.consistency};
    // The text "1234567893" gives 1 to 9 for the first nine ratings and 3 for the tenth, so two
    // ratings read in the wrong order would show.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(ratings[i], i < 9 ? i + 1 : 3) << "rating " << i;
    EXPECT_EQ(p.depthPG, 1);
    EXPECT_EQ(p.depthC, 5);
    EXPECT_EQ(p.active, 1);
    EXPECT_EQ(p.supportingCast, 50);
    // Not in the record: the defaults of a new player.
    EXPECT_EQ(p.id, 0);
    EXPECT_EQ(p.factorCoach, 3);
    EXPECT_EQ(p.contractTeam, -1);
    EXPECT_EQ(p.statRatings[0], 0);

    // The three values: defense ratings 2 + 4 + 6 + 8 − 20 = 0 add nothing.
    EXPECT_NEAR(p.statValue, 80.5, 1e-9);
    // 80.5 over 10 games gives 8.05; the factors on the next line come to 1.21 and 1.02, for about
    // 9.935.
    EXPECT_NEAR(p.valuePerGame, 8.05, 1e-9);
    EXPECT_NEAR(p.ageAdjustedValue, 8.05 * (1 + 8 * 0.125 * 7 * 0.03) * 1.02, 1e-9);

    EXPECT_EQ(lf->m_pProspects[96].fullName, "Last One");
    EXPECT_EQ(lf->m_pProspects[96].position, "PG");
}

TEST_F(DraftPoolFileTest, MinutesAndGamesNormalisations)
{
    struct Case {
        int games;
        int minutes;
        int expectedMinutes;
        bool valued;
    };
    // Zero minutes are raised to 1 whatever the games, while zero games leave both values at 0.
    // Every case reuses entry 4, so a value left over from the first two would fail the last two.
    const Case cases[] = {{10, 0, 1, true}, {10, 480, 480, true}, {0, 480, 480, false}, {0, 0, 1, false}};
    for (const Case& c : cases) {
        PutProspect(3, "Case", "SF", c.games, c.minutes);
        WriteWholeFile(kie, bytes);
        lf->ReadProspectPool(kie);
        const CPlayer& p = lf->m_pProspects[4];
        SCOPED_TRACE(testing::Message() << "games " << c.games << " minutes " << c.minutes);
        EXPECT_EQ(p.minutes, c.expectedMinutes);
        if (c.valued) {
            EXPECT_NEAR(p.valuePerGame, 8.05, 1e-9);  // no defense term: it does not depend on minutes
        } else {
            EXPECT_EQ(p.valuePerGame, 0);
            EXPECT_EQ(p.ageAdjustedValue, 0);
        }
    }
}

TEST_F(DraftPoolFileTest, BlankRecordsReplaceEveryEntryButTheFirst)
{
    WriteWholeFile(kie, bytes);
    lf->m_pProspects[0].SetName("Untouched");
    lf->m_pProspects[5].SetName("Replaced");
    // The id is not in the record, so its return to 0 shows that the whole entry is replaced, not
    // just the fields read.
    lf->m_pProspects[5].id = 77;
    lf->ReadProspectPool(kie);
    EXPECT_EQ(lf->m_pProspects[0].fullName, "Untouched");
    const CPlayer& p = lf->m_pProspects[5];
    EXPECT_EQ(p.fullName, "");
    EXPECT_EQ(p.id, 0);
    // A blank age is stored as 0 and does not fall back to a new player's 22; blank minutes become
    // 1, as a written zero does.
    EXPECT_EQ(p.age, 0);
    EXPECT_EQ(p.minutes, 1);
    EXPECT_EQ(p.outsideOffense, 0);
    EXPECT_EQ(p.valuePerGame, 0);
}

TEST_F(DraftPoolFileTest, MissingFileRaises)
{
    EXPECT_THROW(lf->ReadProspectPool(dir.File("none.kie")), CFileException);
}

}  // namespace
