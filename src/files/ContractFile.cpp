#include "files/LeagueFile.h"

#include "model/LeagueLimits.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/Progress.h"

#include <algorithm>
#include <limits>

// Contract file (.sal): a 500-byte slot per permanent player id from byte 2,001. The slot
// opens with the contract record (offsets 0..38); the salary cells of career years -3..30 lie
// at 51 + 4 × year (from 39 to 174); the award history of the player before shares the rest.

namespace {

constexpr long long kFirstSlot = 2001;
constexpr long long kSlot = 500;
constexpr int kHead = 39;
constexpr int kCellBase = 51;
constexpr int kCellWidth = 4;
constexpr int kFirstCareerYear = -3;
constexpr int kLastCareerYear = 30;  // cell 171..174; the award history starts at 175
constexpr int kEntries = 840;
// Ids reach a few thousand over a long career league; a larger one is a damaged record, and
// writing it would grow the file by its id × 500 bytes.
constexpr int kMaxId = 999999;

long long SlotOffset(int id) { return kFirstSlot + kSlot * id; }

// The team (from 0) that the place of players[k] gives, -1 none. The camp layout's array is the
// off-season player file's as read: index k holds its entry k + 1.
int PlaceTeam(int k, bool campLayout)
{
    if (campLayout)
        return CampTeamOf(k + 1);
    return k >= 1 && k <= kLastRostered ? (k - 1) / kRosterPlaces : -1;
}

// A free agent's place: past the teams' places.
bool PastTheTeams(int k, bool campLayout) { return campLayout ? k + 1 > kLastCampPlace : k > kLastRostered; }

bool CellInSlot(int careerYear) { return careerYear >= kFirstCareerYear && careerYear <= kLastCareerYear; }

// Contract year and length are one digit; anything beyond the six salaries is read and written
// as six.
int ContractField(int value) { return std::clamp(value, 0, CPlayer::kContractYears); }

int Flag(bool value) { return value ? 1 : 0; }

struct ContractHead {
    int projectedTalent, projectedSkill, projectedIntangibles;
    int factorCoach, factorLoyalty, factorPlayingTime, factorWinning, factorTradition, factorSecurity;
};

ContractHead HeadOf(const CPlayer& p)
{
    return {p.projectedTalent,   p.projectedSkill, p.projectedIntangibles, p.factorCoach,   p.factorLoyalty,
            p.factorPlayingTime, p.factorWinning,  p.factorTradition,      p.factorSecurity};
}

// Missing projections and factors are drawn for the file only. A player's own projections are
// kept, randomized or not: drawn again at every save, they would change at every reload.
void FillMissing(ContractHead& h)
{
    for (int* v : {&h.projectedSkill, &h.projectedTalent, &h.projectedIntangibles})
        if (*v == 0)
            *v = LeagueFileRandomInt(5);
    for (int* v : {&h.factorCoach, &h.factorLoyalty, &h.factorPlayingTime, &h.factorWinning, &h.factorTradition,
                   &h.factorSecurity})
        if (*v == 0)
            *v = LeagueFileRandomInt(5);
}

std::string BuildHead(const CPlayer& p, const ContractHead& h)
{
    std::string rec(kHead, ' ');
    PutText(rec, 0, p.fullName, 16);
    PutInt(rec, 16, Flag(p.randomizeFactors), 1);
    PutInt(rec, 17, Flag(p.randomizeContract), 1);
    PutInt(rec, 18, Flag(p.randomizeProjections), 1);
    PutInt(rec, 19, Flag(p.randomizeYearsPro), 1);
    PutInt(rec, 20, h.projectedTalent, 1);
    PutInt(rec, 21, h.projectedSkill, 1);
    PutInt(rec, 22, h.projectedIntangibles, 1);
    PutInt(rec, 23, h.factorCoach, 1);
    PutInt(rec, 24, h.factorLoyalty, 1);
    PutInt(rec, 25, h.factorPlayingTime, 1);
    PutInt(rec, 26, h.factorWinning, 1);
    PutInt(rec, 27, h.factorTradition, 1);
    PutInt(rec, 28, h.factorSecurity, 1);
    PutInt(rec, 29, p.contractTeam, 2);
    PutInt(rec, 31, p.previousTeam, 2);
    PutInt(rec, 33, p.yearsPro, 2);
    PutInt(rec, 35, p.birdYears, 2);
    PutInt(rec, 37, ContractField(p.contractYear), 1);
    PutInt(rec, 38, ContractField(p.contractYears), 1);
    return rec;
}

// Salary of contract year j lies in the cell of career year yearsPro - length + j - 1. The
// cells that fall within the slot's salary area form one run, built in `cells` (empty when no
// cell fits); returns the career year of the first.
int BuildSalaryCells(const CPlayer& p, double scale, std::string& cells)
{
    const int length = ContractField(p.contractYears);
    cells.clear();
    int firstYear = 0;
    for (int j = 1; j <= length; ++j) {
        const int year = p.yearsPro - length + j - 1;
        if (!CellInSlot(year))
            continue;
        if (cells.empty())
            firstYear = year;
        PutInt(cells, cells.size(), static_cast<long long>(p.salary[j] * scale), kCellWidth);
    }
    return firstYear;
}

long long CellOffset(int careerYear) { return kCellBase + kCellWidth * careerYear; }

// The file image that WriteContracts patches in memory: the records that lie within the file
// as it is are written back with one write; a record beyond its end (an id newer than the
// last lengthening) is written directly, which grows the file with blanks as it goes.
class ContractImage {
public:
    ContractImage(CFileStream& file) : m_file(file)
    {
        m_file.Seek(0);
        m_data = m_file.Read(static_cast<size_t>(m_file.Length()));
    }

    void Put(long long offset, const std::string& bytes)
    {
        if (bytes.empty())
            return;
        m_file.Seek(offset);
        m_file.Write(bytes);
    }

    // Every write of one slot goes the same way, so later records still win over earlier ones
    // of the same slot.
    bool Holds(long long slot) const
    {
        return slot + kCellBase + kCellWidth * (kLastCareerYear + 1) <= static_cast<long long>(m_data.size());
    }

    void Patch(long long offset, const std::string& bytes)
    {
        if (bytes.empty())
            return;
        m_data.replace(static_cast<size_t>(offset), bytes.size(), bytes);
        m_lo = std::min(m_lo, offset);
        m_hi = std::max(m_hi, offset + static_cast<long long>(bytes.size()));
    }

    void Flush()
    {
        if (m_lo >= m_hi)
            return;
        m_file.Seek(m_lo);
        m_file.Write(std::string_view(m_data).substr(static_cast<size_t>(m_lo), static_cast<size_t>(m_hi - m_lo)));
    }

private:
    CFileStream& m_file;
    std::string m_data;
    long long m_lo = std::numeric_limits<long long>::max();
    long long m_hi = 0;
};

void CheckId(const std::string& path, const CPlayer& p)
{
    if (p.id < 0 || p.id > kMaxId)
        throw CFileException(path, Format("player id %d of %s cannot be stored", p.id, p.fullName.c_str()));
}

// Progress is shown in forty steps over the 840 entries.
int ProgressStep(int entry) { return entry / 20 + 1; }

}  // namespace

int CLeagueFile::LongestStoredContract(int yearsPro)
{
    return std::clamp(yearsPro - kFirstCareerYear, 0, CPlayer::kContractYears);
}

void CLeagueFile::WriteContracts(const std::string& path, double scale)
{
    ProgressMessage("Saving Contract Info");
    ProgressRange(1, 40);
    scale = std::min(scale, 1.0);
    const CPlayer* const players = m_League.players.get();
    // A damaged id stops the save before anything is written.
    for (int k = 0; k < kEntries; ++k)
        if (!players[k].fullName.empty())
            CheckId(path, players[k]);

    CFileStream file(path, CFileStream::ModeReadWrite);
    ContractImage image(file);
    std::string cells;
    for (int k = 0; k < kEntries; ++k) {
        ProgressPos(ProgressStep(k));
        const CPlayer& p = players[k];
        ContractHead head = HeadOf(p);
        FillMissing(head);
        // Every player without a name shares slot 0.
        const long long slot = SlotOffset(p.fullName.empty() ? 0 : p.id);
        const int firstYear = BuildSalaryCells(p, scale, cells);
        if (image.Holds(slot)) {
            image.Patch(slot, BuildHead(p, head));
            image.Patch(slot + CellOffset(firstYear), cells);
        } else {
            image.Put(slot, BuildHead(p, head));
            image.Put(slot + CellOffset(firstYear), cells);
        }
    }
    image.Flush();
    file.Close();
}

void CLeagueFile::WritePlayerContract(const std::string& path)
{
    const CPlayer& p = m_Player;
    CheckId(path, p);
    std::string cells;
    const int firstYear = BuildSalaryCells(p, 1.0, cells);
    CFileStream file(path, CFileStream::ModeReadWrite);
    file.Seek(SlotOffset(p.id));
    file.Write(BuildHead(p, HeadOf(p)));
    if (!cells.empty()) {
        file.Seek(SlotOffset(p.fullName.empty() ? 0 : p.id) + CellOffset(firstYear));
        file.Write(cells);
    }
    file.Close();
}

void CLeagueFile::SettleContractTeams(CPlayer* players, bool campLayout)
{
    for (int k = 0; k < kEntries; ++k) {
        players[k].contractTeam = PlaceTeam(k, campLayout);
        if (PastTheTeams(k, campLayout))
            players[k].previousTeam = -1;
    }
}

void CLeagueFile::ReadContracts(const std::string& path, bool campLayout)
{
    ProgressMessage("Reading Contract Info");
    ProgressRange(1, 40);
    std::string data;
    {
        CFileStream file(path, CFileStream::ModeRead);
        data = file.Read(static_cast<size_t>(file.Length()));
    }
    const std::string_view all(data);

    CPlayer* const players = m_League.players.get();
    SettleContractTeams(players, campLayout);
    for (int k = 0; k < kEntries; ++k) {
        ProgressPos(ProgressStep(k));
        CPlayer& p = players[k];
        p.contractRecord = p.id;
        // An id outside the file's slots reads as an empty record.
        const long long at = p.id >= 0 && p.id <= kMaxId ? SlotOffset(p.id) : -1;
        const std::string_view rec = at >= 0 && static_cast<size_t>(at) < all.size()
                                         ? all.substr(static_cast<size_t>(at), kSlot)
                                         : std::string_view();

        const std::string name = TextAt(rec, 0, 16);
        if (campLayout && !name.empty())
            p.fullName = name;
        p.randomizeFactors = IntAt(rec, 16, 1) != 0;
        p.randomizeContract = IntAt(rec, 17, 1) != 0;
        p.randomizeProjections = IntAt(rec, 18, 1) != 0;
        p.randomizeYearsPro = IntAt(rec, 19, 1) != 0;
        p.projectedTalent = IntAt(rec, 20, 1);
        p.projectedSkill = IntAt(rec, 21, 1);
        p.projectedIntangibles = IntAt(rec, 22, 1);
        p.factorCoach = IntAt(rec, 23, 1);
        p.factorLoyalty = IntAt(rec, 24, 1);
        p.factorPlayingTime = IntAt(rec, 25, 1);
        p.factorWinning = IntAt(rec, 26, 1);
        p.factorTradition = IntAt(rec, 27, 1);
        p.factorSecurity = IntAt(rec, 28, 1);
        // The contract team follows from the player's place in the array (settled above), not
        // the file.
        if (!PastTheTeams(k, campLayout))
            p.previousTeam = IntAt(rec, 31, 2);
        p.yearsPro = IntAt(rec, 33, 2);
        p.birdYears = IntAt(rec, 35, 2);
        p.contractYear = ContractField(IntAt(rec, 37, 1));
        p.contractYears = ContractField(IntAt(rec, 38, 1));

        const int length = p.contractYears;
        p.contractTotal = 0;
        p.contractRemaining = 0;
        for (int j = 1; j <= CPlayer::kContractYears; ++j) {
            int amount = 0;
            if (j <= length) {
                const int year = p.yearsPro - length + j - 1;
                if (CellInSlot(year))
                    amount = IntAt(rec, static_cast<size_t>(kCellBase + kCellWidth * year), kCellWidth);
                p.contractTotal += amount;
                if (j >= p.contractYear)
                    p.contractRemaining += amount;
            }
            p.salary[j] = amount;
        }
        p.contractEnds = p.contractYear == p.contractYears;
        p.currentSalary = p.salary[p.contractYear];
    }
}
