/*
 * Keeps each player's career record across seasons in fixed-width text files addressed by
 * character offset. A player's id picks his block in the career file, while his slot in m_pPlayers
 * follows his line's place in the roster file; the save step links the two. The roster pass
 * therefore comes first, because it puts ages and ids into the slots. Saving then writes one
 * season row per player and leaves prime age and the other attributes in tables indexed by slot,
 * which the rating changes need afterwards. Reading a block back is independent of all this and
 * needs only a path and an id.
 */
#include "offseason/CareerManager.h"

#include "files/FileSpan.h"
#include "files/PlayerFields.h"
#include "game/GameLogs.h"
#include "model/LeagueLimits.h"
#include "model/Random.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/Progress.h"

#include <algorithm>

namespace {

// Career file: a 2,500-byte block per id; block 0 holds the header (ids handed out).
constexpr int64_t kBlock = CCareerManager::kBlockSize;
// Must divide kInitialBlanks exactly, since the write loop uses a whole-number quotient: 1,200,000
// / 300,000 gives 4 writes, enough for 480 blocks, the header's and ids 1 to 479.
constexpr int kCreateChunk = 300000;
constexpr int kCountWidth = 5;

// Offsets within a player's block.
constexpr int64_t kSeasons = 1;
constexpr int64_t kPrimeAge = 3;
constexpr int64_t kTalent = 5;
constexpr int64_t kSkill = 6;
constexpr int64_t kIntangibles = 7;
constexpr int64_t kHeadEnd = 24;  // seasons .. name
constexpr int64_t kRowSize = 100;
// Fourteen counters of 4 from offset 42 end at 98, so the last two characters of a row's 100 are
// never written.
constexpr int64_t kRowWritten = 98;
// The 24 rows end at 24 + 24 × 100 = 2,424, just below the draft fields; one more row would run
// over them. Saving a season leaves these fields as they are.
constexpr int64_t kDraftRound = 2426;
constexpr int64_t kDraftPick = 2427;
constexpr int64_t kDraftOverall = 2429;

// Offsets within a season row.
constexpr size_t kRowYear = 0;
constexpr size_t kRowTeam = 4;
constexpr size_t kRowName = 20;
constexpr size_t kRowPosition = 36;
constexpr size_t kRowInjury = 38;
constexpr size_t kRowGames = 40;
constexpr size_t kRowCounters = 42;  // fourteen counters of 4, minutes to fouls

// Roster file: 32 team blocks of 1,607 bytes (a 32-character name, then 15 lines of 105),
// the free agents' 96 lines from 56,001.
constexpr int kRosterBlock = 1607;
constexpr int kRosterTeamName = 32;
constexpr int kRosterLine = 105;
constexpr int kRosterPool = 56001;
constexpr int kRosterSpan = kRosterPool + kStoredFreeAgents * kRosterLine;
constexpr size_t kLineName = 2;
constexpr size_t kLineAge = 18;
constexpr size_t kLineId = 20;

int64_t BlockStart(int id) { return kBlock * id; }

// Five stages, each wider around 27 to 29; each of the first four keeps its candidate four
// times in five, the last always.
int DrawPrimeAge()
{
    // With draws from 1 to the range, the stages give 27-29, 26-30, 25-31, 24-32 and 23-33, all
    // centred on 28. The last stage is reached about once in 625 players (0.2 to the fourth
    // power).
    static const int kBase[5] = {26, 25, 24, 23, 22};
    static const int kRange[5] = {3, 5, 7, 9, 11};
    int prime = 0;
    for (int stage = 0; stage < 5; ++stage) {
        prime = kBase[stage] + RandomInt(kRange[stage]);
        if (stage == 4 || RandomReal(1.0) > 0.2)
            break;
    }
    return prime;
}

}  // namespace

CCareerManager::CCareerManager() : m_pPlayers(new CPlayer[kPlayerSlots]) {}

CCareerManager::~CCareerManager() { delete[] m_pPlayers; }

void CCareerManager::CreateCareerFile()
{
    const std::string path = CareerPath();
    if (CFileStream::Exists(path))
        return;
    CFileStream file(path, CFileStream::ModeCreate);
    const std::string blanks(kCreateChunk, ' ');
    for (int i = 0; i < kInitialBlanks / kCreateChunk; ++i)
        file.Write(blanks);
    file.Close();
}

void CCareerManager::EnsureCareerRoom(int highestId)
{
    CFileStream file(CareerPath(), CFileStream::ModeReadWrite);
    // The extra 1 is the header's block: id 480 needs 481 × 2,500 = 1,202,500 characters, one
    // block more than a new file has. With no positive id the header's block alone is still
    // required.
    const int64_t needed = BlockStart(std::max(highestId, 0) + 1);
    const int64_t length = file.Length();
    if (length >= needed)
        return;
    file.Seek(length);
    file.Write(std::string(static_cast<size_t>(needed - length), ' '));
    file.Close();
}

void CCareerManager::WriteCareerCount(int count)
{
    {
        // The inner scope ends this stream before EnsureCareerRoom opens its own on the same file.
        CFileStream file(CareerPath(), CFileStream::ModeWrite);
        WriteIntFieldAt(file, 0, count, kCountWidth);
        file.Close();
    }
    EnsureCareerRoom(count);
}

void CCareerManager::UpdateRosterFile(bool addYear, bool renumber)
{
    CFileStream file(LeaguePath(".dta"), CFileStream::ModeReadWrite);
    // The whole span is read, edited in memory and written back once, so team names, the gap
    // between the last team and the free agents, and the other fields of each line pass through
    // unchanged.
    std::string roster = ReadSpanForUpdate(file, 0, kRosterSpan);

    int counter = 0;
    int slot = 0;
    // Slots count every line, named or not, so the visiting order fixes who is where: the third
    // line of team 2 starts at 2 × 1,607 + 32 + 2 × 105 = 3,456 and is slot 33.
    const auto visit = [&](size_t at) {
        ++slot;
        const std::string name = TextAt(roster, at + kLineName, kPlayerNameBytes);
        int age = IntAt(roster, at + kLineAge, 2);
        int id = IntAt(roster, at + kLineId, 9);
        // Only named lines take a new id; an unnamed one keeps what it had and does not raise the
        // count.
        if (renumber && !name.empty())
            id = ++counter;
        if (addYear)
            ++age;
        m_pPlayers[slot].age = age;
        m_pPlayers[slot].id = id;
        PutInt(roster, at + kLineAge, age, 2);
        PutInt(roster, at + kLineId, id, 9);
        // The three-character field at line offset 31 belongs to the roster file's other
        // users: it stays as it stands on the line.
    };
    for (int t = 0; t < kMaxTeams; ++t)
        for (int s = 1; s <= kRosterPlaces; ++s)
            visit(static_cast<size_t>(t) * kRosterBlock + kRosterTeamName + (s - 1) * kRosterLine);
    for (int f = 1; f <= kStoredFreeAgents; ++f)
        visit(static_cast<size_t>(kRosterPool) + (f - 1) * kRosterLine);

    WriteSpan(file, 0, roster);
    file.Close();
    if (renumber)
        WriteCareerCount(counter);
}

void CCareerManager::SaveSeasonStats()
{
    ProgressMessage("Saving Season Stats");
    ProgressRange(1, 20);
    int highestId = 0;
    for (int k = 1; k < kPlayerSlots; ++k)
        highestId = std::max(highestId, m_pPlayers[k].id);
    // Room is made before the stream below is opened, so every block read or written in the loop
    // already lies inside the file.
    EnsureCareerRoom(highestId);
    CFileStream file(CareerPath(), CFileStream::ModeReadWrite);

    for (int k = 1; k < kPlayerSlots; ++k) {
        ProgressPos(k / 29 + 1);
        const CPlayer& p = m_pPlayers[k];
        if (p.id <= 0)
            continue;
        const int64_t b = BlockStart(p.id);

        // Reads offsets 1 to 7 of the block, so each position in this text is the block offset
        // less kSeasons.
        const std::string head = ReadSpan(file, b + kSeasons, kIntangibles + 1 - kSeasons);
        const int recorded = IntAt(head, 0, 2);
        int prime = IntAt(head, kPrimeAge - kSeasons, 2);
        int talent = IntAt(head, kTalent - kSeasons, 1);
        int skill = IntAt(head, kSkill - kSeasons, 1);
        int intangibles = IntAt(head, kIntangibles - kSeasons, 1);

        // From the 25th season on every season overwrites the last row.
        const int row = std::min<int>(recorded + 1, kHistorySeasons);
        // Zero means not drawn yet. The value is written back below, so a player's prime age is
        // drawn once and then stays; the age and position shifts apply only at that draw, and for
        // a centre under 22 they cancel out.
        if (prime == 0) {
            prime = DrawPrimeAge();
            if (p.age < 22)
                --prime;
            if (p.position == " C")
                ++prime;
        }
        if (talent == 0)
            talent = RandomInt(5);
        if (skill == 0)
            skill = RandomInt(5);
        if (intangibles == 0)
            intangibles = RandomInt(5);
        // Indexed by slot, not id. Players skipped above for lack of an id leave their entries
        // untouched.
        m_nPrimeAge[k] = prime;
        m_nTalent[k] = talent;
        m_nSkill[k] = skill;
        m_nIntangibles[k] = intangibles;

        std::string fields(static_cast<size_t>(kHeadEnd - kSeasons), ' ');
        // The stored count is the capped row number, so it stays at 24 however long the career.
        PutInt(fields, 0, row, 2);
        PutInt(fields, kPrimeAge - kSeasons, prime, 2);
        PutInt(fields, kTalent - kSeasons, talent, 1);
        PutInt(fields, kSkill - kSeasons, skill, 1);
        PutInt(fields, kIntangibles - kSeasons, intangibles, 1);
        PutText(fields, kHeadEnd - kPlayerNameBytes - kSeasons, p.fullName, kPlayerNameBytes);
        WriteSpan(file, b + kSeasons, fields);

        std::string line(static_cast<size_t>(kRowWritten), ' ');
        PutInt(line, kRowYear, m_nYear, 4);
        PutText(line, kRowTeam, p.teamName, kGameLogNameWidth);
        PutText(line, kRowName, p.fullName, kPlayerNameBytes);
        PutText(line, kRowPosition, p.position, 2);
        PutInt(line, kRowInjury, p.injuryGames, 2);
        PutInt(line, kRowGames, p.season.games, 2);
        // Counter 0, games, has its own two-character field, so counter 1 goes to offset 42 and
        // counter 14 to 94.
        for (int c = 1; c < CStatLine::kCount; ++c)
            PutInt(line, kRowCounters + 4 * (c - 1), p.season.At(c), 4);
        // For id 10 and row 3 the line starts at 25,000 + 24 + 200 = 25,224.
        WriteSpan(file, b + kHeadEnd + (row - 1) * kRowSize, line);
    }
    file.Close();
}

// The caller's array must have room for kHistorySeasons entries, as all of them are filled
// whatever the career's length. Seasons played are counted from rows with a year, not taken from
// the stored count.
void CCareerManager::ReadCareerBlock(CPlayer* seasons, const std::string& path, int id, int& round, int& pick,
                                     int& overall, int& seasonsPlayed)
{
    CFileStream file(path, CFileStream::ModeRead);
    // Id 0 is the header's block and no id is below it: such a player has no career.
    const std::string block = id > 0 ? ReadSpan(file, BlockStart(id), kBlock) : std::string();
    file.Close();

    seasonsPlayed = 0;
    for (int r = 0; r < kHistorySeasons; ++r) {
        const size_t at = static_cast<size_t>(kHeadEnd + r * kRowSize);
        CPlayer& season = seasons[r];
        season.number = IntAt(block, at + kRowYear, 4);
        if (season.number > 0)
            ++seasonsPlayed;
        season.SetTeamName(TextAt(block, at + kRowTeam, kGameLogNameWidth));
        season.games = IntAt(block, at + kRowGames, 2);
        // The row's counters in order into the base statistics after games.
        for (int c = 0; c < 14; ++c)
            season.*kBaseStatFields[c + 1] = IntAt(block, at + kRowCounters + 4 * c, 4);
    }
    round = IntAt(block, kDraftRound, 1);
    pick = IntAt(block, kDraftPick, 2);
    overall = IntAt(block, kDraftOverall, 2);
}
