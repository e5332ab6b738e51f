/*
 * Drives the schedule, start-year and off-season-stage calls of the league object that the fixture
 * holds in lf. For reads, the tests lay out the raw bytes themselves, put them in the fixture's
 * directory and check what comes back; for writes, they check the bytes left in the file.
 * Questions to the user go through the program's current prompt, so the tests that can cause one
 * put their own in its place.
 */
#include "files/LeagueFileFixture.h"
#include "files/ScheduleFile.h"
#include "platform/Prompt.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

TEST(ScheduleAccess, ReadScheduleFillsOnlyTheSeasonGrid)
{
    LeagueFileFixture f;
    std::string bytes(64000, ' ');
    bytes.replace(0, 10, EncodeSeasonCell(1203, 98101));
    bytes.replace(SeasonCellOffset(1, 2, 3), 10, EncodeSeasonCell(312, 0));
    bytes.replace(SeasonCellOffset(11, 30, 15), 10, EncodeSeasonCell(2, 1));
    const std::string path = f.dir.File("l.sch");
    WriteWholeFile(path, bytes);
    // The file's grid is 12 months of 31 days with 16 games each, so these three elements lie one
    // past it in each direction. Their negative marks must survive the read.
    f.lf->m_nScheduleCodes[12][0][0] = -1;
    f.lf->m_nScheduleCodes[0][31][0] = -2;
    f.lf->m_nScheduleResults[0][0][16] = -3;
    f.lf->ReadSchedule(path);
    EXPECT_EQ(f.lf->m_nScheduleCodes[0][0][0], 1203);
    EXPECT_EQ(f.lf->m_nScheduleResults[0][0][0], 98101);
    EXPECT_EQ(f.lf->m_nScheduleCodes[1][2][3], 312);
    EXPECT_EQ(f.lf->m_nScheduleResults[1][2][3], 0);
    EXPECT_EQ(f.lf->m_nScheduleCodes[11][30][15], 2);
    EXPECT_EQ(f.lf->m_nScheduleCodes[12][0][0], -1);
    EXPECT_EQ(f.lf->m_nScheduleCodes[0][31][0], -2);
    EXPECT_EQ(f.lf->m_nScheduleResults[0][0][16], -3);
}

TEST(ScheduleAccess, ResultsAndPlayoffSection)
{
    LeagueFileFixture f;
    const std::string path = f.dir.File("l.sch");
    std::string bytes(64000, ' ');
    bytes.replace(SeasonCellOffset(4, 5, 6), 10, EncodeSeasonCell(102, 0));
    // A matchup with a blank result counts as unplayed, just like the stored 0 in the cell before
    // it.
    bytes.replace(SeasonCellOffset(4, 5, 7), 10, "304       ");
    WriteWholeFile(path, bytes);
    EXPECT_FALSE(f.lf->HasScheduleResults(path));
    EXPECT_FALSE(f.lf->HasPlayoffSchedule(path));

    // Bytes past the grid are not results.
    bytes.replace(59600, 10, "  1 99000 ");
    // 72000 bytes is still one short of a playoff section; the single byte appended further down
    // makes the difference.
    bytes.resize(72000, '\0');
    WriteWholeFile(path, bytes);
    EXPECT_FALSE(f.lf->HasScheduleResults(path));
    EXPECT_FALSE(f.lf->HasPlayoffSchedule(path));

    bytes.replace(SeasonCellOffset(11, 30, 15), 10, EncodeSeasonCell(102, 90088));
    bytes.push_back('Y');
    WriteWholeFile(path, bytes);
    EXPECT_TRUE(f.lf->HasScheduleResults(path));
    EXPECT_TRUE(f.lf->HasPlayoffSchedule(path));
}

TEST(ScheduleAccess, LeagueStartYear)
{
    LeagueFileFixture f;
    const std::string path = f.dir.File("l.lge");
    std::string header(4004, '\0');
    header.replace(0, 32, std::string(32, 'x'));
    header.replace(3992, 4, "    ");
    header.replace(4002, 2, std::string("4\0", 2));
    WriteWholeFile(path, header);
    ScriptedPrompt prompt;
    // A blank year and a year of 0 both count as not set. Each gives 2000 without a question,
    // because the header itself exists.
    EXPECT_EQ(f.lf->GetLeagueStartYear(path), 2000);
    header.replace(3992, 4, "0   ");
    WriteWholeFile(path, header);
    EXPECT_EQ(f.lf->GetLeagueStartYear(path), 2000);
    EXPECT_TRUE(prompt.texts.empty());

    f.lf->SetLeagueStartYear(path, 2003);
    std::string expected = header;
    expected.replace(3992, 4, "2003");
    EXPECT_EQ(ReadWholeFile(path), expected);
    EXPECT_EQ(f.lf->GetLeagueStartYear(path), 2003);

    // A missing header asks the user to set the league up and still gives 2000.
    prompt.Answer(IdCancel);
    EXPECT_EQ(f.lf->GetLeagueStartYear(f.dir.File("none.lge")), 2000);
    ASSERT_EQ(prompt.texts.size(), 1u);
    EXPECT_EQ(prompt.texts[0], "Go to League Edit to set up your new league");
}

TEST(ScheduleAccess, MissingHeaderPromptOffersOkAndCancel)
{
    struct Recorder : IPrompt {
        MessageButtons buttons = MbOk;
        int Ask(const std::string&, MessageButtons b, MessageIcon) override
        {
            buttons = b;
            return IdOk;
        }
    } recorder;
    IPrompt* previous = CurrentPrompt();
    SetPrompt(&recorder);
    LeagueFileFixture f;
    EXPECT_EQ(f.lf->GetLeagueStartYear(f.dir.File("none.lge")), 2000);
    // The recorder lives on the stack, so the former prompt has to be back before the test ends,
    // or the program would keep a pointer to a dead object.
    SetPrompt(previous);
    EXPECT_EQ(recorder.buttons, MbOkCancel);
}

TEST(ScheduleAccess, OffseasonStage)
{
    LeagueFileFixture f;
    const std::string path = f.Blank("l.fro", 350000);
    f.lf->WriteOffseasonStage(path, OffseasonStage::ProposalsMade);
    const std::string bytes = ReadWholeFile(path);
    ASSERT_EQ(bytes.size(), 350000u);
    EXPECT_EQ(bytes.substr(306000, 4), " 7  ");
    // The first and last non-blank bytes are the same one, so the write left the rest of the file
    // blank.
    EXPECT_EQ(bytes.find_first_not_of(' '), 306001u);
    EXPECT_EQ(bytes.find_last_not_of(' '), 306001u);
}
