#include "reports/RecordBook.h"

#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/Letters.h"

#include <algorithm>

namespace {
const char* const kHeadings[CRecordBook::kCategories] = {"Rebounds", "Assists", "Steals", "Blocks", "Points"};

bool IsTeamBlock(int block) { return block >= 0 && block < CRecordBook::kTeamBlocks; }

// Whether a value reads back whole from its field (a negative one gives a place to its sign).
bool FitsValueField(int value)
{
    return value <= LargestInField(CRecordBook::kValueWidth) && value >= -LargestInField(CRecordBook::kValueWidth - 1);
}
}  // namespace

CRecordBook::CRecordBook() = default;

CRecordBook::~CRecordBook() = default;

long long CRecordBook::BlockOffset(int section, int block)
{
    return block == kLeagueBlock ? section + 1LL : section + 1001LL + 1000LL * block;
}

std::array<int, CRecordBook::kCategories> CRecordBook::CategoryValues(const CPlayerGameLine& line)
{
    return {line.offensiveRebounds + line.defensiveRebounds, line.assists, line.steals, line.blocks,
            2 * line.twosMade + line.freeThrowsMade + 3 * line.threesMade};
}

int CRecordBook::CategoryValue(const CPlayerGameLine& line, int category)
{
    return category >= 0 && category < kCategories ? CategoryValues(line)[static_cast<size_t>(category)] : 0;
}

const char* CRecordBook::CategoryHeading(int category)
{
    return category >= 0 && category < kCategories ? kHeadings[category] : "";
}

// A block as stored, from bytes that start at file offset bytesStart; what the bytes do not
// reach reads as an empty name and 0.
void CRecordBook::ReadBlock(std::string_view bytes, long long bytesStart, int block)
{
    const long long start = BlockOffset(m_nSection, block) - bytesStart;
    for (int c = 0; c < kCategories; ++c)
        for (int p = 0; p < kPlaces; ++p) {
            const long long at = start + kRowSize * c + kPlaceSize * p;
            const int e = EntryIndex(block, p, c);
            // Assigned in place: a book kept from game to game reuses the names' storage.
            if (at < static_cast<long long>(bytes.size())) {
                m_strName[e].assign(bytes.substr(static_cast<size_t>(at), kNameWidth));
                MakeUtf8(m_strName[e]);
            } else
                m_strName[e].clear();
            m_nValue[e] = IntAt(bytes, static_cast<size_t>(at + kNameWidth), kValueWidth);
        }
}

void CRecordBook::LoadForGame()
{
    CFileStream file(m_strFile, CFileStream::ModeRead);
    std::fill(std::begin(m_bHeld), std::end(m_bHeld), false);
    LoadForGame(file);
}

void CRecordBook::LoadForGame(CFileStream& file)
{
    // Block 32 is the league's: a side that matched no team must not read a "team block 32",
    // which would lie in the next section (or past the end of the file) and replace the league
    // records just read.
    const int sides[] = {m_nVisitorBlock, m_nHomeBlock};
    auto needed = [&](int block) { return (block == kLeagueBlock || IsTeamBlock(block)) && !m_bHeld[block]; };
    if (!needed(kLeagueBlock) && !needed(sides[0]) && !needed(sides[1]))
        return;
    // The league block comes first in a section: one read from it to the end of the later
    // team block (30 KB at most) costs less than a read for each block.
    const long long from = BlockOffset(m_nSection, kLeagueBlock);
    long long to = from + kBlockSize;
    for (int block : sides)
        if (IsTeamBlock(block))
            to = std::max(to, BlockOffset(m_nSection, block) + kBlockSize);
    const auto span = static_cast<size_t>(to - from);
    if (m_strRead.size() < span)
        m_strRead.resize(span);
    file.Seek(from);
    const std::string_view bytes(m_strRead.data(), file.Read(m_strRead.data(), span));
    for (int block : {kLeagueBlock, sides[0], sides[1]})
        if (needed(block)) {
            ReadBlock(bytes, from, block);
            // A block cut by the end of the file reads as empty places, which are not its bytes.
            m_bHeld[block] = BlockOffset(m_nSection, block) + kBlockSize - from <= static_cast<long long>(bytes.size());
        }
}

void CRecordBook::LoadAll()
{
    CFileStream file(m_strFile, CFileStream::ModeRead);
    file.Seek(m_nSection);
    // One read from the league block to the end of the last team block.
    const std::string bytes = file.Read(static_cast<size_t>(BlockOffset(0, kTeamBlocks - 1) + kBlockSize));
    ReadBlock(bytes, m_nSection, kLeagueBlock);
    for (int t = 0; t < kTeamBlocks; ++t)
        ReadBlock(bytes, m_nSection, t);
}

bool CRecordBook::InsertInMemory(const std::string& name, int value, int block, int place, int category)
{
    if (block < 0 || block >= kBlocks || place < 0 || place >= kPlaces || category < 0 || category >= kCategories)
        return false;
    for (int p = kPlaces - 1; p > place; --p) {
        const int to = EntryIndex(block, p, category);
        const int from = EntryIndex(block, p - 1, category);
        m_strName[to] = m_strName[from];
        m_nValue[to] = m_nValue[from];
    }
    const int e = EntryIndex(block, place, category);
    m_strName[e] = name;
    m_nValue[e] = value;
    // A value too wide for its field is stored cut: the block is to be read again.
    if (!FitsValueField(value))
        m_bHeld[block] = false;
    return true;
}

void CRecordBook::PutRow(std::string& rows, size_t at, int block, int category) const
{
    for (int p = 0; p < kPlaces; ++p) {
        const int e = EntryIndex(block, p, category);
        PutText(rows, at + static_cast<size_t>(kPlaceSize * p), m_strName[e], kNameWidth);
        PutInt(rows, at + static_cast<size_t>(kPlaceSize * p + kNameWidth), m_nValue[e], kValueWidth);
    }
}

void CRecordBook::WriteRows(CFileStream& file, const DirtyRows& dirty)
{
    // A block's rows follow each other in the file: a run of changed rows is one write.
    std::string rows;
    for (int b = 0; b < kBlocks; ++b)
        for (int c = 0; c < kCategories;) {
            if (!dirty[b][c]) {
                ++c;
                continue;
            }
            const int first = c;
            rows.clear();
            for (; c < kCategories && dirty[b][c]; ++c)
                PutRow(rows, static_cast<size_t>(kRowSize * (c - first)), b, c);
            file.Seek(BlockOffset(m_nSection, b) + kRowSize * first);
            file.Write(rows);
        }
}

void CRecordBook::WriteRows(const DirtyRows& dirty)
{
    for (const auto& block : dirty)
        for (bool row : block)
            if (row) {
                CFileStream file(m_strFile, CFileStream::ModeWrite);
                WriteRows(file, dirty);
                return;
            }
}

void CRecordBook::InsertRecord(const std::string& name, int value, int block, int place, int category)
{
    if (!InsertInMemory(name, value, block, place, category))
        return;
    DirtyRows dirty = {};
    dirty[block][category] = true;
    WriteRows(dirty);
}

void CRecordBook::UpdateAfterGame(bool leagueRecords)
{
    // Every insertion changes the book at once; the changed rows go to the file together at
    // the end, one open instead of one per record.
    DirtyRows dirty = {};
    CompareGame(leagueRecords, dirty);
    WriteRows(dirty);
}

void CRecordBook::UpdateForGame()
{
    CFileStream file(m_strFile, CFileStream::ModeReadWrite);
    if (!file.IsAsLeft(m_kept) || m_nSection != m_nHeldSection)
        std::fill(std::begin(m_bHeld), std::end(m_bHeld), false);
    m_kept = {};
    m_nHeldSection = m_nSection;
    LoadForGame(file);
    DirtyRows dirty = {};
    CompareGame(true, dirty);
    CompareGame(false, dirty);
    WriteRows(file, dirty);
    m_kept = file.CloseKeepingOpenAsLeft();  // for the next game
}

void CRecordBook::CompareGame(bool leagueRecords, DirtyRows& dirty)
{
    const int blockA = leagueRecords ? kLeagueBlock : m_nVisitorBlock;
    const int blockB = leagueRecords ? kLeagueBlock : m_nHomeBlock;
    auto compareSide = [&](int firstLine, int block) {
        // A team update for a side that is no team of the league (block 32) would write the
        // league block's place of the team rows; leave that side out.
        if (!leagueRecords && !IsTeamBlock(block))
            return;
        // A value enters exactly when it beats the lowest of the three places (stored places
        // need not be in order), so most lines are settled by one comparison.
        auto lowestPlace = [&](int c) {
            return std::min({m_nValue[EntryIndex(block, 0, c)], m_nValue[EntryIndex(block, 1, c)],
                             m_nValue[EntryIndex(block, 2, c)]});
        };
        static_assert(kPlaces == 3, "lowestPlace reads every place");
        int lowest[kCategories];
        for (int c = 0; c < kCategories; ++c)
            lowest[c] = lowestPlace(c);
        for (int slot = firstLine; slot < firstLine + 12; ++slot) {
            const CPlayerGameLine& line = m_lines[slot];
            const std::string& name = line.name;
            const std::array<int, kCategories> values = CategoryValues(line);
            for (int c = 0; c < kCategories; ++c) {
                const int v = values[static_cast<size_t>(c)];
                if (v <= lowest[c])
                    continue;
                for (int p = 0; p < kPlaces; ++p)
                    if (v > m_nValue[EntryIndex(block, p, c)]) {
                        InsertInMemory(name, v, block, p, c);
                        dirty[block][c] = true;
                        lowest[c] = lowestPlace(c);
                        break;
                    }
            }
        }
    };
    compareSide(1, blockA);
    compareSide(16, blockB);
}
