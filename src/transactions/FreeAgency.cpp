#include "transactions/FreeAgency.h"

#include "files/LeagueFile.h"
#include "model/Random.h"
#include "model/Rounding.h"
#include "platform/LeaguePath.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int kContractYears = CPlayer::kContractYears;
constexpr int kRosterFreeAgents = kFirstFreeAgent;  // 481..576 in the roster layout
constexpr int kLastRosterFreeAgent = kLastStoredFreeAgent;
constexpr int kLastCampFreeAgent = CFreeAgency::kPlayers - 1;  // 840

// First-round scale by row 1..32, contract years 1..3; the second round pays 35 and 40.
constexpr int kFirstRoundScale[33][3] = {
    {0, 0, 0},       {295, 317, 339}, {264, 284, 303}, {237, 255, 272}, {213, 230, 246}, {193, 208, 222},
    {176, 189, 202}, {160, 172, 184}, {147, 158, 169}, {135, 145, 155}, {128, 138, 147}, {122, 131, 140},
    {116, 124, 133}, {110, 118, 126}, {104, 112, 120}, {99, 107, 114},  {94, 101, 108},  {90, 96, 103},
    {85, 91, 98},    {81, 87, 93},    {78, 84, 90},    {75, 81, 86},    {72, 77, 83},    {69, 74, 79},
    {66, 71, 76},    {64, 68, 73},    {61, 66, 71},    {60, 64, 69},    {59, 64, 68},    {59, 63, 68},
    {55, 59, 64},    {51, 55, 60},    {50, 54, 59}};
constexpr int kSecondRoundScale[2] = {35, 40};

bool Named(const CPlayer& p) { return !p.fullName.empty(); }

}  // namespace

CFreeAgency::CFreeAgency() : m_teams(kTeamTableSize)
{
    for (int t = 0; t < kTeamTableSize; ++t)
        m_offices[t].teamIndex = t;
}

std::string CFreeAgency::LeaguePath(const std::string& extension) const
{
    return LeagueFilePath(m_strDataFolder, m_strLeagueName, extension);
}

void CFreeAgency::LoadCampFiles()
{
    auto file = std::make_unique<CLeagueFile>();
    file->ReadCampFile(LeaguePath(".cam"));
    file->ReadContracts(LeaguePath(".sal"), true);
    const CPlayer* read = file->m_League.players.get();
    CPlayer* players = Players();
    players[0] = CPlayer();
    for (int k = 1; k < kPlayers; ++k) {
        players[k] = read[k - 1];
        const int team = k <= kLastCampTeamEntry ? (k - 1) / kCampPlaces : -1;
        players[k].contractTeam = team;
        if (team >= 0)
            players[k].previousTeam = team;
    }
    m_bRealPeriod = true;
}

// ---------------------------------------------------------------------------------------------
// Set-up

void CFreeAgency::SetUp()
{
    // The record's default agreed team 0 would read as an agreement with the first team.
    for (int k = 0; k < kPlayers; ++k)
        Player(k).chosenTeam = -1;
    SetCaps();
    ComputeTeamPayrolls();
    SetRookieContracts();
    PrepareAskingContracts();
}

void CFreeAgency::SetCaps()
{
    const int teams = std::clamp(m_nTeamCount, 0, kTeamTableSize);
    for (int t = 0; t < teams; ++t) {
        CTeam& team = m_teams[t];
        team.ComputeOwnerCap(m_offices[t]);
        m_nOwnerCap[t] = m_bFinances == 0 ? kOwnerCapFinancesOff : team.figures[CTeam::kFigOwnerCap] / 1000;
        m_offices[t].SetLeagueCap(m_nLeagueCap);
        m_offices[t].SetOwnerCap(m_nOwnerCap[t]);
    }
}

void CFreeAgency::ComputeTeamPayrolls()
{
    const CPlayer* players = Players();
    for (int t = 0; t < kTeamTableSize; ++t) {
        m_offices[t].ComputePayrollByYear(players, FirstEntry(t), m_bRealPeriod);
        std::fill(std::begin(m_offices[t].releasedPayments), std::end(m_offices[t].releasedPayments), 0);
    }
    // Every free agent counts, also those past the ninety-six the roster file keeps.
    const int first = m_bRealPeriod ? kFirstCampFreeAgent : kRosterFreeAgents;
    const int last = m_bRealPeriod ? kLastCampFreeAgent : kLastRosterFreeAgent;
    for (int e = first; e <= last; ++e) {
        const CPlayer& p = players[e];
        const int d = p.contractOwnerTeam;
        if (d < 1 || d > kTeamTableSize)
            continue;
        CFrontOffice& office = m_offices[d - 1];
        for (int k = 0; k <= 5; ++k) {
            const int owed = p.SalaryOfYear(p.contractYear + k);  // 0 past the sixth year
            office.payroll[k] += owed;
            office.releasedPayments[k] += owed;
        }
    }
}

int CFreeAgency::RookieScaleRow(int pick, int teamCount)
{
    const double share = static_cast<double>(pick) / std::max(teamCount, 1);
    return std::clamp(WholePart(share * kRookieScaleRows), 1, kRookieScaleRows);
}

void CFreeAgency::SetRookieContracts()
{
    if (!m_bRealPeriod)
        return;
    for (int e = 1; e <= kLastCampTeamEntry; ++e) {
        CPlayer& p = Player(e);
        if (Named(p) && p.rookieContract)
            SetRookieScaleContract(p, (e - 1) / kCampPlaces, m_nTeamCount);
    }
}

void CFreeAgency::SetRookieScaleContract(CPlayer& p, int team, int teamCount)
{
    const bool firstRound = p.draftRound == 1;
    const int years = firstRound ? 3 : 2;
    const int row = RookieScaleRow(p.draftPick, teamCount);
    std::fill(std::begin(p.agreedSalary), std::end(p.agreedSalary), 0);
    int total = 0;
    for (int j = 1; j <= years; ++j) {
        p.agreedSalary[j] = firstRound ? kFirstRoundScale[row][j - 1] : kSecondRoundScale[j - 1];
        total += p.agreedSalary[j];
    }
    p.chosenTeam = p.contractTeam = p.previousTeam = team;
    p.offerYears[team] = years;
    p.offerTotal[team] = total;
    p.offerMade[team] = true;
    p.freeAgencySettled = true;
    p.birdYears = 0;
    p.yearsPro = 0;
    p.contractEnds = false;
    p.contractYears = years;
    p.contractYear = 1;
    std::fill(std::begin(p.salary), std::end(p.salary), 0);
    for (int j = 1; j <= years; ++j)
        p.salary[j] = p.agreedSalary[j];
}

int CFreeAgency::CoachScore(const CStaffMember& c)
{
    int scouting = 0;
    for (int r : c.derived)
        scouting += r;
    int developmentAndCoaching = 0;
    for (int i = CStaffMember::kFirstDevelopment; i < CStaffMember::kFirstCoaching + 8; ++i)
        developmentAndCoaching += c.ratings[i];
    return scouting + 3 * (developmentAndCoaching + 8 * c.ratings[CStaffMember::kPersonality]);
}

void CFreeAgency::PrepareAskingContracts()
{
    const CPlayer* players = Players();
    const int teams = std::clamp(m_nTeamCount, 0, kTeamTableSize);
    double needs[kTeamTableSize][6] = {};
    double average[6] = {};
    // Only the league's teams: the places past the last team hold free agents, not a team.
    for (int i = 0; i < teams; ++i) {
        m_offices[i].EvaluateTeamNeeds(players, FirstEntry(i), m_coaches[i], Places());
        for (int k = 1; k <= 5; ++k) {
            needs[i][k] = m_offices[i].positionStrength[k];
            average[k] += needs[i][k];
        }
    }
    for (int k = 1; k <= 5; ++k)
        average[k] = teams > 0 ? average[k] / teams : 0;

    for (int p = 0; p < kPlayers; ++p) {
        CPlayer& player = Player(p);
        if (Named(player) && player.contractEnds)
            ComputeAskingContract(player, needs, average);
    }
}

void CFreeAgency::ComputeAskingContract(CPlayer& p, const double (*needs)[6], const double* average) const
{
    if (p.birdYears >= 3)
        p.hasBirdRights = true;

    const int r40 = RandomInt(40);
    double first = (0.8 + 0.01 * r40) * p.valuePerGame * 100;
    if (std::isnan(first))
        first = 0;
    first = std::min(first, static_cast<double>(CFrontOffice::MaximumSalary(p.yearsPro)));
    first = std::max(first, static_cast<double>(CPlayer::MinimumSalary(p.yearsPro)));
    const int longest = p.age < 29 ? 6 : std::clamp(35 - p.age, 2, 6);

    std::fill(std::begin(p.askedSalary), std::end(p.askedSalary), 0);
    p.askedSalary[1] = static_cast<int>(first);
    const int millions = static_cast<int>(first * 0.01);
    int room = millions + p.factorSecurity - 3;
    if (room <= 0)
        room = 1;
    int years = static_cast<int>(NextRandom() / 32768.0 * room) + 2;
    years = std::clamp(years, 1, kContractYears);
    years = std::min(years, longest);
    years = std::min(years, millions + 1);
    int total = p.askedSalary[1];
    for (int k = 2; k <= years; ++k) {
        p.askedSalary[k] = static_cast<int>(p.askedSalary[k - 1] * 1.1);
        total += p.askedSalary[k];
    }
    p.askedYears = years;
    p.askedTotal = total;

    const int perSeason = total / years;  // whole units, as the ask is shown
    const double bird = p.hasBirdRights ? 0.9 : 1.0;
    const int k = CLeagueData::PositionBucket(p.position);
    for (int i = 0; i < kTeamTableSize; ++i) {
        const CTeamStanding& row = m_standings[i];
        const int games = row.m_nWins + row.m_nLosses;
        const double winner =
            games <= 0 ? 1.0 : (0.5 - static_cast<double>(row.m_nWins) / games) * p.factorWinning * 0.1 + 1;
        const int fw = m_offices[i].franchiseWins;
        const int fl = m_offices[i].franchiseLosses;
        const double history = fl == 0 || fw + fl <= 0 ? 0.5 : static_cast<double>(fw) / (fw + fl);
        const double tradition = (0.5 - history) * p.factorTradition * 0.1 + 1;
        const double loyalty = i == p.previousTeam ? 1 - p.factorLoyalty * 0.05 : 1.0;
        const double coach = (200 - (CoachScore(m_coaches[i]) * 0.005 + 99)) * 0.01;
        double q = 1;
        if (k >= 1) {
            const double n = needs[i][k];
            const double a = average[k];
            if (a > 0 && n > a)
                q = std::min(n / a, 4.0);
            else if (n > 0 && n <= a)
                q = std::max(-(a / n), -4.0);
        }
        const double playTime = row.m_strTeam.empty() ? 0.0 : (q * p.factorPlayingTime + 100) * 0.01;
        p.teamInterest[i] = WholePart(std::floor(perSeason * winner * tradition * loyalty * coach * playTime * bird));
    }
}
