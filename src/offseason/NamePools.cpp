#include "offseason/NamePools.h"

#include "files/FileSpan.h"
#include "files/StaffFile.h"
#include "model/Random.h"
#include "offseason/CareerManager.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/LeaguePath.h"
#include "platform/Letters.h"
#include "platform/TextFile.h"

#include <vector>

namespace {

// Misses allowed before the draw gives up on chance and chooses among the usable entries.
// Full lists almost never miss; only lists with a handful of names get this far.
constexpr int kMaxMisses = 20000;

const char* const kNoNames = "The name lists hold no first and last name to draw from.";

std::vector<int> FilledEntries(const std::string* pool)
{
    std::vector<int> entries;
    for (int i = 1; i <= kNamePoolNames; ++i)
        if (!pool[i].empty())
            entries.push_back(i);
    return entries;
}

// The one text every entry holds, or nullptr when they differ (or there are none).
const std::string* OnlyText(const std::string* pool, const std::vector<int>& entries)
{
    if (entries.empty())
        return nullptr;
    const std::string& first = pool[entries.front()];
    for (int i : entries)
        if (pool[i] != first)
            return nullptr;
    return &first;
}

std::string Join(const std::string& first, const std::string& last)
{
    std::string name = first + " " + last;
    // One name, though its blank could part two in a drawn text.
    KnowName(name);
    return name;
}

// The direct choice: a first name that has at least one usable partner, then one of those
// partners. Raises the pools' error when there is none.
std::string ChooseAmongUsable(const std::string* firstNames, const std::string* lastNames, bool allowSame,
                              const std::string& lists)
{
    const std::vector<int> firsts = FilledEntries(firstNames);
    const std::vector<int> lasts = FilledEntries(lastNames);
    if (firsts.empty() || lasts.empty())
        throw CFileException(lists, kNoNames);

    std::vector<int> usableFirsts = firsts;
    if (!allowSame) {
        // Every first name has a partner unless all last names are one text.
        if (const std::string* only = OnlyText(lastNames, lasts)) {
            usableFirsts.clear();
            for (int i : firsts)
                if (firstNames[i] != *only)
                    usableFirsts.push_back(i);
        }
    }
    if (usableFirsts.empty())
        throw CFileException(lists, kNoNames);
    const std::string& first = firstNames[usableFirsts[RandomInt(int(usableFirsts.size())) - 1]];

    std::vector<int> partners;
    for (int j : lasts)
        if (allowSame || lastNames[j] != first)
            partners.push_back(j);
    return Join(first, lastNames[partners[RandomInt(int(partners.size())) - 1]]);
}

}  // namespace

void LoadNamePool(const std::string& path, std::string* pool)
{
    const std::vector<std::string> lines = ReadTextLines(path);
    pool[0].clear();
    for (int i = 1; i <= kNamePoolNames; ++i) {
        if (static_cast<size_t>(i) <= lines.size()) {
            pool[i] = lines[i - 1];
            MakeUtf8(pool[i]);  // a list of names may be kept one byte a letter
        } else {
            pool[i].clear();
        }
    }
}

std::string DrawPersonName(const std::string* firstNames, const std::string* lastNames, bool allowSame,
                           const std::string& lists)
{
    for (int miss = 0; miss < kMaxMisses; ++miss) {
        const int i = RandomInt(kNamePoolNames);
        const int j = RandomInt(kNamePoolNames);
        const std::string& first = firstNames[i];
        const std::string& last = lastNames[j];
        if (first.empty() || last.empty() || (!allowSame && first == last))
            continue;
        return Join(first, last);
    }
    return ChooseAmongUsable(firstNames, lastNames, allowSame, lists);
}

void CheckNamePools(const std::string* firstNames, const std::string* lastNames, bool allowSame,
                    const std::string& lists)
{
    const std::vector<int> firsts = FilledEntries(firstNames);
    const std::vector<int> lasts = FilledEntries(lastNames);
    if (firsts.empty() || lasts.empty())
        throw CFileException(lists, kNoNames);
    if (!allowSame) {
        const std::string* onlyFirst = OnlyText(firstNames, firsts);
        const std::string* onlyLast = OnlyText(lastNames, lasts);
        if (onlyFirst && onlyLast && *onlyFirst == *onlyLast)
            throw CFileException(lists, kNoNames);
    }
}

// ---------------------------------------------------------------------------------------------
// The career manager's pools and the generated staff file

namespace {

// The generator fills the record up to its thirty drawn ratings.
constexpr int kDrawnRatings = 30;
constexpr size_t kWrittenSpan = staff_file::RatingOffset(kDrawnRatings);

}  // namespace

std::string CCareerManager::NameListPath(const char* list) const
{
    if (!IsValidDataFolder(m_strDataFolder))
        throw CFileException(m_strDataFolder, "not a valid data folder");
    return NormalizeDataFolder(m_strDataFolder) + list;
}

std::string CCareerManager::NameListsLabel() const
{
    return NameListPath("fnames.txt") + " and " + NameListPath("lnames.txt");
}

void CCareerManager::LoadNamePools()
{
    LoadNamePool(NameListPath("fnames.txt"), m_strFirstNames);
    LoadNamePool(NameListPath("lnames.txt"), m_strLastNames);
}

std::string CCareerManager::RandomPersonName()
{
    return DrawPersonName(m_strFirstNames, m_strLastNames, false, NameListsLabel());
}

void CCareerManager::GenerateStaffFile()
{
    const std::string path = LeaguePath(".fro");
    const std::string lists = NameListsLabel();

    // Everything is drawn before the file is touched, so a failed draw leaves it as it was.
    std::string records[staff_file::kRecords];
    for (std::string& record : records) {
        record.assign(kWrittenSpan, ' ');
        PutText(record, staff_file::kName.offset, DrawPersonName(m_strFirstNames, m_strLastNames, true, lists),
                staff_file::kName.width);
        for (int k = 0; k < CStaffMember::kOrderings; ++k) {
            int ordering[6];
            CStaffMember::RandomOrdering(ordering);
            for (int e = 1; e <= 5; ++e)
                PutInt(record, staff_file::OrderingOffset(k, e), ordering[e], 2);
        }
        for (int n = 0; n < kDrawnRatings; ++n)
            PutInt(record, staff_file::RatingOffset(n), RandomInt(5), 2);
    }

    CFileStream file(path, CFileStream::ModeWrite);
    WriteSpan(file, staff_file::kNoStaffs.offset, m_bCareerLeague ? "0" : "1");
    for (int r = 0; r < staff_file::kRecords; ++r)
        WriteSpan(file, static_cast<int64_t>(staff_file::RecordOffset(r)), records[r]);
    file.Close();
}
