/*
 * Pins how the document reads and writes its 350000-byte staff file: 300 records of 1000 bytes,
 * then a control block from byte 300000. Each test prepares the bytes, wraps them in a StaffFile
 * that puts them in a temporary league folder, calls ReadFrontOffice or WriteFrontOffice, and
 * compares the document's members or the bytes on disk. A read may itself write, namely when the
 * file has the shorter old size or was never used, so several tests look at the file again after
 * reading.
 */
#include "doc/KorDoc.h"

#include "game/GameEngine.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A document pointed at a staff file of the given bytes, in a league of `teams` clubs.
struct StaffFile {
    // The members are initialized before this body runs, so the folder, the document and the path
    // exist here. The file is written last, but nothing reads it until a test calls the document.
    explicit StaffFile(const std::string& bytes = std::string(350000, ' '), int teams = 10)
    {
        doc->m_strDataFolder = dir.Path();
        doc->SetLeagueName("staff");
        doc->m_nTeamCount = teams;
        for (int t = 0; t < teams; ++t)
            doc->m_strTeamNames[t] = "Club " + std::to_string(t);
        WriteWholeFile(path, bytes);
    }
    std::string Bytes() const { return ReadWholeFile(path); }

    // dir must stay the first member: path is built from it, and since members are destroyed in
    // reverse order the document is gone before the folder object is.
    TempDir dir;
    std::unique_ptr<CKorDoc> doc = std::make_unique<CKorDoc>();
    std::string path = dir.File("staff.fro");
};

// A staff file already in use (record 0 carries a number), so reading it writes nothing.
std::string InUse()
{
    std::string bytes(350000, ' ');
    // The number of record 0 sits at bytes 201 to 205. ReadFrontOffice takes it as the sign of
    // use; while it is blank, the first-use values are generated and written.
    PutInt(bytes, 201, 1, 5);
    return bytes;
}

}  // namespace

TEST(StaffFile, FirstReadWritesFirstUseValuesOnce)
{
    StaffFile f;
    for (int n = 1; n <= 12; ++n)
        f.doc->m_League.players[n].ageAdjustedValue = 10.5;  // team 0's roster: 126
    f.doc->ReadFrontOffice();
    const std::string bytes = f.Bytes();
    ASSERT_EQ(bytes.size(), 350000u);
    // The mark, and no undefined byte after it.
    EXPECT_EQ(bytes.substr(300101, 5), "301  ");
    for (int i = 1; i <= 300; ++i) {
        SCOPED_TRACE(i);
        // Records are numbered from 1 but stored from 0: record 300 starts at byte 299000 and ends
        // just before the control block.
        const std::string rec = bytes.substr(static_cast<size_t>(i - 1) * 1000, 1000);
        EXPECT_EQ(rec.substr(0, 151), std::string(151, ' '));
        // Fifty one-digit draws fill bytes 151 to 200. They are random, so the range is checked
        // and not the values.
        for (int k = 0; k < 50; ++k) {
            const int digit = IntAt(rec, 151 + k, 1);
            EXPECT_TRUE(digit >= 1 && digit <= 5) << k;
        }
        EXPECT_EQ(rec.substr(201, 5), IntField(i, 5));
        const int age = IntAt(rec, 206, 2);
        EXPECT_TRUE(age >= 21 && age <= 79) << age;
        EXPECT_EQ(rec.substr(208, 3), "16 ");
        EXPECT_EQ(rec.substr(211, 90), std::string(90, ' '));
        // Record 1 belongs to team 0, the one club given player values: 12 * 10.5 = 126. The other
        // records hold 0.
        EXPECT_EQ(IntAt(rec, 301, 5), i == 1 ? 126 : 0);
        const int figure = IntAt(rec, 306, 1);
        EXPECT_TRUE(figure >= 1 && figure <= 5);
        // Three thresholds of width 3 and the franchise wins and losses of width 6 make 9 + 12 =
        // 21 bytes, left-aligned and padded with blanks.
        EXPECT_EQ(rec.substr(307, 21), "8  8  8  0     0     ");
        EXPECT_EQ(rec.substr(328), std::string(672, ' '));
    }
    // The staff members carry the new values.
    EXPECT_EQ(f.doc->m_pGeneralManagers[0].number, 1);
    // The records fall into three blocks of 100: general managers from 1, scouts from 101, coaches
    // from 201. The last coach, index 99, is therefore record 300.
    EXPECT_EQ(f.doc->m_pGeneralManagers[0].recordNumber, 1);
    EXPECT_EQ(f.doc->m_pScouts[0].number, 101);
    EXPECT_EQ(f.doc->m_pCoaches[99].number, 300);
    EXPECT_EQ(f.doc->m_pCoaches[99].counters[5], 16);
    EXPECT_EQ(f.doc->m_pFrontOffices[0].rosterStrength, 126);
    EXPECT_EQ(f.doc->m_pFrontOffices[0].fireThresholds[1], 8);
    EXPECT_EQ(f.doc->m_pFrontOffices[0].teamIndex, 0);
    // The owner factor was drawn during the read, so it is compared with the digit that went into
    // the file. That shows the document and the file hold the same draw.
    EXPECT_EQ(f.doc->m_pFrontOffices[0].ownerFactor, IntAt(bytes, 151, 1));

    // Record 0 now carries its number, so a second read must not draw again; new draws would
    // replace the staff of a running league.
    f.doc->ReadFrontOffice();
    EXPECT_EQ(f.Bytes(), bytes);
}

TEST(StaffFile, OldSizeGrowsWithItsRecordsKept)
{
    // In use: only the growth.
    std::string old = InUse().substr(0, 310000);
    // The step of 997 puts a letter at a different offset in successive records, 0, 997, 994 and
    // so on, so a shifted or rewritten record would show up.
    for (size_t i = 0; i < old.size(); i += 997)
        old[i] = static_cast<char>('a' + i % 26);
    PutInt(old, 201, 1, 5);
    StaffFile f(old);
    f.doc->ReadFrontOffice();
    const std::string bytes = f.Bytes();
    ASSERT_EQ(bytes.size(), 350000u);
    EXPECT_EQ(bytes.substr(0, 310000), old);
    EXPECT_EQ(bytes.substr(310000), std::string(40000, ' '));

    // Never used: grows, then gets its first-use values.
    StaffFile fresh(std::string(310000, ' '));
    fresh.doc->ReadFrontOffice();
    const std::string grown = fresh.Bytes();
    ASSERT_EQ(grown.size(), 350000u);
    // The last record, at byte 299000, has its number too, so the generator ran over the whole
    // grown file and not just its first record.
    EXPECT_EQ(IntAt(grown, 299 * 1000 + 201, 5), 300);
    EXPECT_EQ(grown.substr(306100), std::string(350000 - 306100, ' '));
}

TEST(StaffFile, ControlBlockReachesTheDocument)
{
    // A case changes the bytes of a file in use and then checks the document after the read. Cases
    // with an empty write pin the defaults that blank fields give.
    struct Case {
        const char* what;
        std::function<void(std::string&)> write;
        std::function<void(const CKorDoc&)> check;
    };
    const Case cases[] = {
        {"scouting flags of teams 3 and 7",
         [](std::string& b) {
             // The flag of team t is at 300001 + t, so these are teams 3 and 7. The member holds
             // the team counted from 1, leaving 0 for no team; with two flags set the result is 7
             // + 1 = 8.
             b[300004] = '1';
             b[300008] = '1';
         },
         [](const CKorDoc& d) { EXPECT_EQ(d.m_nScoutingTeam, 8); }},
        {"no scouting flag", [](std::string&) {}, [](const CKorDoc& d) { EXPECT_EQ(d.m_nScoutingTeam, 0); }},
        {"scoring blank", [](std::string&) {},
         [](const CKorDoc& d) {
             EXPECT_DOUBLE_EQ(d.m_dScoringFactor, 1.0);
             EXPECT_DOUBLE_EQ(d.m_pGameEngine->m_dTempo, 1.0);
         }},
        {"scoring 0", [](std::string& b) { b[305002] = '0'; },
         [](const CKorDoc& d) { EXPECT_DOUBLE_EQ(d.m_dScoringFactor, 1.0); }},
        {"scoring 75", [](std::string& b) { b.replace(305002, 3, "75 "); },
         [](const CKorDoc& d) {
             // The field is a percentage: 75 becomes 0.75, and the same factor reaches the
             // engine's tempo. Blank and 0 both give 1.0, so an unset field can't bring scoring to
             // nothing.
             EXPECT_DOUBLE_EQ(d.m_dScoringFactor, 0.75);
             EXPECT_DOUBLE_EQ(d.m_pGameEngine->m_dTempo, 0.75);
         }},
        {"cap blank", [](std::string&) {}, [](const CKorDoc& d) { EXPECT_DOUBLE_EQ(d.m_dSalaryCap, 35.5); }},
        {"cap 1000", [](std::string& b) { b.replace(306038, 5, "1000 "); },
         [](const CKorDoc& d) { EXPECT_DOUBLE_EQ(d.m_dSalaryCap, 45.5); }},
        {"finances and free agency off",
         [](std::string& b) {
             // These two flags are stored inverted: '1' switches the feature off, and a blank
             // leaves it on.
             b[306036] = '1';
             b[306037] = '1';
         },
         [](const CKorDoc& d) {
             EXPECT_EQ(d.m_bFinances, 0);
             EXPECT_EQ(d.m_bFreeAgency, 0);
         }},
        {"finances and free agency blank", [](std::string&) {},
         [](const CKorDoc& d) {
             EXPECT_EQ(d.m_bFinances, 1);
             EXPECT_EQ(d.m_bFreeAgency, 1);
         }},
        {"off-court flags of teams 2 and 11",
         [](std::string& b) {
             // The flag of team t is at 305005 + t, so 305016 is team 11. The fixture's league has
             // 10 teams, and the read stops at that count.
             b[305007] = '1';
             b[305016] = '1';
         },
         [](const CKorDoc& d) {
             EXPECT_EQ(d.m_offCourtController[2], TeamController::User);
             EXPECT_EQ(d.m_offCourtController[3], TeamController::Computer);
             EXPECT_EQ(d.m_offCourtController[11], TeamController::Computer);  // beyond the team count: not read
         }},
        {"rules, notice, assistant and salaries",
         [](std::string& b) {
             b[305000] = '1';
             b[305001] = '1';
             b.replace(305146, 2, "12");
             b[305148] = '1';
             // Byte 305150 is inverted as well: '1' turns the salary factor off, while '1' at
             // 305148 turns the assistant on.
             b[305150] = '1';
             b.replace(306001, 2, "5 ");
         },
         [](const CKorDoc& d) {
             EXPECT_EQ(d.m_bThreePointersOff, 1);
             EXPECT_EQ(d.m_bThreeFootRuleOff, 1);
             EXPECT_EQ(d.m_nInjuryNotifyGames, 12);
             EXPECT_EQ(d.m_bAssistantGM, 1);
             EXPECT_EQ(d.m_bFactorSalaries, 0);
             EXPECT_EQ(d.m_stage, OffseasonStage::FreeAgencyOver);
         }},
        {"defaults of the options", [](std::string&) {},
         [](const CKorDoc& d) {
             EXPECT_EQ(d.m_bThreePointersOff, 0);
             EXPECT_EQ(d.m_bAssistantGM, 0);
             EXPECT_EQ(d.m_bFactorSalaries, 1);
             EXPECT_EQ(d.m_stage, OffseasonStage::InSeason);
             EXPECT_TRUE(d.m_bStaffEnabled);
             EXPECT_FALSE(d.m_bStaffHiringPending);
         }},
        {"per-team flags",
         [](std::string& b) {
             b[305041 + 4] = '1';
             b[305076 + 5] = '1';
             b[305112 + 6] = '1';
             b[305112 + 7] = '2';
             // Index 31 lies beyond the 10 teams and is still read, unlike the off-court flags,
             // which end at the team count.
             b[306003 + 31] = '1';
         },
         [](const CKorDoc& d) {
             EXPECT_EQ(d.m_nSaveBoxScores[4], 1);
             EXPECT_EQ(d.m_nSaveBoxScores[5], 0);
             EXPECT_EQ(d.m_nSavePlayByPlay[5], 1);
             EXPECT_TRUE(d.m_bReceiveTradeOffers[6]);
             EXPECT_FALSE(d.m_bReceiveTradeOffers[7]);  // only the exact "1"
             EXPECT_EQ(d.m_nShowBoxScore[31], 1);
             EXPECT_EQ(d.m_nShowBoxScore[30], 0);
         }},
    };
    // The bytes, the folder and the document are new for each case, so no setting carries over to
    // the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = InUse();
        c.write(bytes);
        StaffFile f(bytes);
        f.doc->ReadFrontOffice();
        c.check(*f.doc);
    }
}

TEST(StaffFile, RecordsIntoStaffFrontOfficesAndTheEngine)
{
    std::string bytes = InUse();
    // Writes one full staff record at index r, counted from 0, with a different value in most
    // fields so that a mixed-up offset shows. Ordering 0 runs 5, 4, 3, 2, 1 and the other seven
    // run 1 to 5; rating k is 1 + k % 5, so ratings 0 and 20 are both 1.
    auto record = [&](int r, const std::string& name) {
        const size_t s = static_cast<size_t>(r) * 1000;
        PutText(bytes, s, name, 16);
        for (int k = 0; k < 8; ++k)
            for (int e = 1; e <= 5; ++e)
                PutInt(bytes, s + 16 + k * 10 + (e - 1) * 2, k == 0 ? 6 - e : e, 2);
        for (int k = 0; k <= 20; ++k)
            PutInt(bytes, s + 96 + k * 2, 1 + k % 5, 2);
        PutInt(bytes, s + 151, 7, 1);
        PutInt(bytes, s + 152, 4, 1);
        PutInt(bytes, s + 201, r + 1, 5);
        PutInt(bytes, s + 206, 45, 2);
        PutInt(bytes, s + 208, 11, 3);
        PutInt(bytes, s + 211, 501, 5);
        PutInt(bytes, s + 216, 402, 5);
        PutInt(bytes, s + 221, 3, 3);
        PutInt(bytes, s + 224, 1, 3);
        PutInt(bytes, s + 301, 777, 5);
        PutInt(bytes, s + 306, 4, 1);
        PutInt(bytes, s + 307, 9, 3);
        PutInt(bytes, s + 310, 10, 3);
        PutInt(bytes, s + 313, 11, 3);
        PutInt(bytes, s + 316, 1234, 6);
        PutInt(bytes, s + 322, 4321, 6);
    };
    // Index 2 is the general manager of team 2, and 203 is coach 203 - 200 = 3. Index 12 is past
    // the 10 teams.
    record(2, "Gene Manager");
    record(12, "Not A Team");
    record(203, "Cole Coach");
    StaffFile f(bytes);
    f.doc->ReadFrontOffice();

    const CStaffMember& gm = f.doc->m_pGeneralManagers[2];
    EXPECT_EQ(gm.name, "Gene Manager");
    EXPECT_EQ(gm.orderings[0][1], 5);
    EXPECT_EQ(gm.orderings[7][5], 5);
    // The first derived rating is calculated from ordering 0 during the read; the second comes
    // straight from byte 151, which also supplies the office's owner factor.
    EXPECT_EQ(gm.derived[0], CStaffMember::CalcDerivedRating(gm.orderings[0]));
    EXPECT_EQ(gm.derived[1], 7);
    EXPECT_EQ(gm.ratings[0], 1);
    EXPECT_EQ(gm.ratings[20], 1);
    EXPECT_EQ(gm.ratings[21], 4);
    EXPECT_EQ(gm.ratings[22], 3);  // not stored: the default
    EXPECT_EQ(gm.age, 45);
    EXPECT_EQ(gm.number, 3);
    EXPECT_EQ(gm.recordNumber, 3);
    EXPECT_EQ(gm.counters[1], 501);
    EXPECT_EQ(gm.counters[2], 402);
    EXPECT_EQ(gm.counters[3], 3);
    EXPECT_EQ(gm.counters[4], 1);
    // The counters don't follow the file's order: counter 5 is stored at 208, before counters 1 to
    // 4, which start at 211.
    EXPECT_EQ(gm.counters[5], 11);
    EXPECT_EQ(gm.label, "Club 2");
    EXPECT_EQ(f.doc->m_pCoaches[3].name, "Cole Coach");
    EXPECT_EQ(f.doc->m_pCoaches[3].recordNumber, 204);

    const CFrontOffice& office = f.doc->m_pFrontOffices[2];
    EXPECT_EQ(office.teamIndex, 2);
    EXPECT_EQ(office.rosterStrength, 777);
    EXPECT_EQ(office.stabilityFigure, 4);
    EXPECT_EQ(office.fireThresholds[0], 9);
    EXPECT_EQ(office.fireThresholds[1], 10);
    EXPECT_EQ(office.fireThresholds[2], 11);
    EXPECT_EQ(office.franchiseWins, 1234);
    EXPECT_EQ(office.franchiseLosses, 4321);
    EXPECT_EQ(office.ownerFactor, 7);
    // Beyond the team count the record is a candidate's: no front office takes it.
    EXPECT_EQ(f.doc->m_pFrontOffices[12].rosterStrength, 0);
    EXPECT_TRUE(f.doc->m_pGeneralManagers[12].label.empty());

    // The engine's staff tables, team by team.
    EXPECT_EQ(f.doc->m_pGameEngine->GeneralManagers()[2].name, "Gene Manager");
    EXPECT_EQ(f.doc->m_pGameEngine->Coaches()[3].name, "Cole Coach");
    // Scout 2 had a blank record, yet has a label: it comes from the team name at the same index,
    // not from the file.
    EXPECT_EQ(f.doc->m_pGameEngine->Scouts()[2].label, "Club 2");
}

TEST(StaffFile, NoStaffsFlagResetsTheClubsStaff)
{
    std::string bytes = InUse();
    // Indexes 0, 31 and 32 are general managers around the 32-team limit, 100 is scout 0 and 232
    // is coach 32. Their first rating is 5, so a reset to 3 can be told from a value left as read.
    for (int r : {0, 31, 32, 100, 232}) {
        PutText(bytes, static_cast<size_t>(r) * 1000, "Staff " + std::to_string(r), 16);
        PutInt(bytes, static_cast<size_t>(r) * 1000 + 96, 5, 2);
    }
    bytes[300033] = '1';
    StaffFile f(bytes, 32);
    f.doc->ReadFrontOffice();
    EXPECT_FALSE(f.doc->m_bStaffEnabled);
    EXPECT_EQ(f.doc->m_pGeneralManagers[0].ratings[0], 3);
    EXPECT_EQ(f.doc->m_pGeneralManagers[0].derived[0], 4);
    EXPECT_EQ(f.doc->m_pGeneralManagers[31].ratings[0], 3);
    EXPECT_EQ(f.doc->m_pScouts[0].ratings[0], 3);
    EXPECT_EQ(f.doc->m_pGeneralManagers[0].label, "Club 0");
    // Entry 32 is no club: it stays as read.
    EXPECT_EQ(f.doc->m_pGeneralManagers[32].ratings[0], 5);
    EXPECT_EQ(f.doc->m_pCoaches[32].name, "Staff 232");
    EXPECT_EQ(f.doc->m_pCoaches[32].ratings[0], 5);
}

TEST(StaffFile, StaffHiringPendingFollowsTheRookiePoolMark)
{
    // A blank at byte 19501 of the .roo file means hiring is still pending, a '1' that it is done.
    // Without that file, as in the control-block cases, the flag stays false.
    for (const char* mark : {" ", "1"}) {
        StaffFile f(InUse());
        std::string roo(110000, ' ');
        roo[19501] = mark[0];
        WriteWholeFile(f.dir.File("staff.roo"), roo);
        f.doc->ReadFrontOffice();
        EXPECT_EQ(f.doc->m_bStaffHiringPending, mark[0] != '1') << mark;
    }
}

TEST(StaffFile, WriteFrontOfficeWritesTheTeamFiguresOnly)
{
    StaffFile f(InUse(), 3);
    const std::string before = f.Bytes();
    // Five offices are filled in a league of three. Offices 3 and 4 must not reach the file,
    // because those records belong to candidates.
    for (int t = 0; t < 5; ++t) {
        CFrontOffice& o = f.doc->m_pFrontOffices[t];
        o.rosterStrength = 100 + t;
        o.stabilityFigure = 2;
        o.fireThresholds[0] = 5;
        o.fireThresholds[1] = 6;
        o.fireThresholds[2] = 7;
        o.franchiseWins = 40 + t;
        o.franchiseLosses = 42;
    }
    f.doc->WriteFrontOffice();
    const std::string after = f.Bytes();
    ASSERT_EQ(after.size(), before.size());
    for (int t = 0; t < 3; ++t) {
        const size_t s = static_cast<size_t>(t) * 1000;
        // The 27 bytes from 301 have widths 5, 1, 3, 3, 3, 6 and 6. The one-digit stability figure
        // leaves no blank after it, so 2 and the threshold 5 read as "25".
        EXPECT_EQ(after.substr(s + 301, 27), IntField(100 + t, 5) + "25  6  7  " + IntField(40 + t, 6) + "42    ");
        EXPECT_EQ(after.substr(s, 301), before.substr(s, 301));
    }
    EXPECT_EQ(after.substr(3000), before.substr(3000));
}
