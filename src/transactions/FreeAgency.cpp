/*
 * Runs a free-agency period on one table of players, with an office, cap, payroll and roster count
 * for each team. Loading fills the table; SetUp then derives caps, payrolls, rookie contracts and
 * the contracts players ask for. Each day the computer teams make offers, players pick the best
 * acceptable one, and agreements become signings while the roster has room. At the close the
 * rosters are packed back into team places and the contracts move on a year as the files are
 * written. A player's state passes between these steps in chosenTeam, offerMade, freeAgencySettled
 * and contractTeam.
 */
#include "transactions/FreeAgency.h"

#include "files/CampFile.h"
#include "files/LeagueFile.h"
#include "model/Random.h"
#include "model/Rounding.h"
#include "platform/Format.h"
#include "platform/LeaguePath.h"
#include "reports/ScoutReading.h"
#include "transactions/RosterRebuild.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {

constexpr int kContractYears = CPlayer::kContractYears;

// First-round scale by row 1..32, contract years 1..3; the second round pays 35 and 40.
constexpr int kFirstRoundScale[33][3] = {
    {0, 0, 0},       {295, 317, 339}, {264, 284, 303}, {237, 255, 272}, {213, 230, 246}, {193, 208, 222},
    {176, 189, 202}, {160, 172, 184}, {147, 158, 169}, {135, 145, 155}, {128, 138, 147}, {122, 131, 140},
    {116, 124, 133}, {110, 118, 126}, {104, 112, 120}, {99, 107, 114},  {94, 101, 108},  {90, 96, 103},
    {85, 91, 98},    {81, 87, 93},    {78, 84, 90},    {75, 81, 86},    {72, 77, 83},    {69, 74, 79},
    {66, 71, 76},    {64, 68, 73},    {61, 66, 71},    {60, 64, 69},    {59, 64, 68},    {59, 63, 68},
    {55, 59, 64},    {51, 55, 60},    {50, 54, 59}};
constexpr int kSecondRoundScale[2] = {35, 40};

// An empty name marks a vacant place in the table; loops over all entries use this to pass over
// it.
bool Named(const CPlayer& p) { return !p.fullName.empty(); }

// Security importance as a player's decisions read it; the record's range is 1..5.
int Security(const CPlayer& p) { return std::clamp(p.factorSecurity, 1, 5); }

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

// The file object's players start at index 0 and this table's at 1, so every entry shifts by one
// and entry 0 stays blank. The team comes from the place a player stands in, and is negative for a
// free agent's place.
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
        const int team = CampTeamOf(k);
        // A player whose contract has run out is on the market: his team keeps his Bird rights
        // but not his place, so it has room to re-sign him or sign another.
        const bool onTheMarket = players[k].contractEnds && !players[k].rookieContract;
        players[k].contractTeam = onTheMarket ? -1 : team;
        if (team >= 0)
            players[k].previousTeam = team;
    }
    // From here on the period counts as real: payrolls are read from the camp layout, and rookie
    // contracts, packing and saving take effect. Without it those three return at once.
    m_bRealPeriod = true;
}

void CFreeAgency::LoadSeasonStats()
{
    // The reader fills its own league: ours lends it the table for the read.
    auto file = std::make_unique<CLeagueFile>();
    std::swap(file->m_League.players, m_league.players);
    try {
        file->ReadSeasonStats(LeaguePath(".sta"), true);
    } catch (...) {
        // The table has to come back before the exception leaves, or it would be destroyed
        // together with the file object.
        std::swap(file->m_League.players, m_league.players);
        throw;
    }
    std::swap(file->m_League.players, m_league.players);
}

void CFreeAgency::RecomputePlayerFigures()
{
    ComputeAllPlayerAverages(Players(), kPlayers);
    scout_reading::ComputeScoutedRatingsByReportTeam(Players(), kPlayers, m_league, m_scouts);
}

// ---------------------------------------------------------------------------------------------
// Set-up

void CFreeAgency::SetUp()
{
    // The record's default agreed team 0 would read as an agreement with the first team.
    for (int k = 0; k < kPlayers; ++k)
        Player(k).chosenTeam = -1;
    // The order matters. ComputeTeamPayrolls overwrites each office's payroll, so it must come
    // before the rookies' salaries are added. SetRookieContracts clears contractEnds, which keeps
    // the rookies out of the asking contracts worked out last.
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
    // Every free agent counts, also those past the ninety-six the roster file keeps.
    const PlayerTable table = m_bRealPeriod ? PlayerTable::Camp : PlayerTable::Rosters;
    for (int t = 0; t < kTeamTableSize; ++t) {
        const TeamPayroll books = TeamPayrollOf(Players(), t, table);
        CFrontOffice& office = m_offices[t];
        std::copy(std::begin(books.payroll), std::end(books.payroll), office.payroll);
        // Clearing first leaves zeros in any place the copied range does not reach, so no amount
        // from an earlier run survives.
        std::fill(std::begin(office.releasedPayments), std::end(office.releasedPayments), 0);
        std::copy(std::begin(books.releasedPayments), std::end(books.releasedPayments), office.releasedPayments);
    }
}

// Scales a pick to the table's rows by its share of the round, so leagues of any size use the
// whole scale: pick 15 of 30 is half-way, row 16 of 32. The clamp keeps the result off row 0,
// which holds only zeros, and the max avoids dividing by zero.
int CFreeAgency::RookieScaleRow(int pick, int teamCount)
{
    const double share = static_cast<double>(pick) / std::max(teamCount, 1);
    return std::clamp(WholePart(share * kRookieScaleRows), 1, kRookieScaleRows);
}

void CFreeAgency::SetRookieContracts()
{
    if (!m_bRealPeriod)
        return;
    for (int e = 1; e <= kLastCampPlace; ++e) {
        CPlayer& p = Player(e);
        if (!Named(p) || !p.rookieContract)
            continue;
        // The team indexes the offices and the player's offers directly, so it must be a real one;
        // that is why the loop stops at the last camp place.
        const int team = CampTeamOf(e);
        SetRookieScaleContract(p, team, m_nTeamCount);
        // The payrolls were summed before the rookies signed: their scale contracts count too,
        // or every cap test of the period would see room that is not there.
        for (int j = 1; j <= kContractYears; ++j)
            m_offices[team].payroll[j] += p.agreedSalary[j];
    }
}

// Writes the contract as if the rookie had already been offered it, agreed and signed. A
// first-rounder on row 1 gets 295, 317 and 339, a total of 951 or 9.51 million; a second-rounder
// gets 35 and 40 whatever his pick.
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
    // With these fields in agreement and freeAgencySettled set, the daily decisions and signings
    // pass him by, while SaveClosing takes him for a player who joined and copies agreedSalary
    // into his contract.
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

// Personality counts as much as eight of the development and coaching ratings, and that whole
// group is weighted three times against scouting. The loop relies on the coaching ratings standing
// after the development ones in the array.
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
    // Places past the last team keep a strength of 0, which ComputeAskingContract reads as no
    // information and leaves neutral.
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

// Draws the contract a player asks for, then works out for each team the yearly price he would
// want there. Whatever speaks for a team lowers its figure, so the smaller teamInterest is, the
// more he favours that team.
void CFreeAgency::ComputeAskingContract(CPlayer& p, const double (*needs)[6], const double* average) const
{
    if (p.birdYears >= 3)
        p.hasBirdRights = true;

    const int r40 = RandomInt(40);
    double first = (0.8 + 0.01 * r40) * p.valuePerGame * 100;
    // A NaN would pass through both the min and the max below, since comparisons with it are
    // false, and converting it to int is undefined.
    if (std::isnan(first))
        first = 0;
    first = std::min(first, static_cast<double>(CFrontOffice::MaximumSalary(p.yearsPro)));
    first = std::max(first, static_cast<double>(CPlayer::MinimumSalary(p.yearsPro)));
    // Age allows six years up to 29, then one less each year down to two from 33 on; the limit by
    // years as a pro may shorten that. The result must be at least 1, because years divides the
    // total below.
    const int longest =
        std::min(p.age < 29 ? 6 : std::clamp(35 - p.age, 2, 6), CFrontOffice::LongestContract(p.yearsPro));

    std::fill(std::begin(p.askedSalary), std::end(p.askedSalary), 0);
    p.askedSalary[1] = static_cast<int>(first);
    const int millions = static_cast<int>(first * 0.01);
    int room = millions + p.factorSecurity - 3;
    if (room <= 0)
        room = 1;
    // With a first salary of 500 and security 3, millions and room are both 5, so the draw adds 0
    // to 4 to the two years. The last limit ties length to price: a first salary below 100 gives
    // millions 0 and so a single year.
    int years = static_cast<int>(NextRandom() / 32768.0 * room) + 2;
    years = std::clamp(years, 1, kContractYears);
    years = std::min(years, longest);
    years = std::min(years, millions + 1);
    int total = p.askedSalary[1];
    for (int k = 2; k <= years; ++k) {
        // Each season asks ten per cent more than the one before, cut to whole units: 500, 550,
        // 605.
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
        // A team that won 60 of 80 games, with a winning factor of 4, gives (0.5 - 0.75) * 4 * 0.1
        // + 1 = 0.9. Before any game is played the factor is neutral.
        const double winner =
            games <= 0 ? 1.0 : (0.5 - static_cast<double>(row.m_nWins) / games) * p.factorWinning * 0.1 + 1;
        const int fw = m_offices[i].franchiseWins;
        const int fl = m_offices[i].franchiseLosses;
        const double history = fl == 0 || fw + fl <= 0 ? 0.5 : static_cast<double>(fw) / (fw + fl);
        const double tradition = (0.5 - history) * p.factorTradition * 0.1 + 1;
        const double loyalty = i == p.previousTeam ? 1 - p.factorLoyalty * 0.05 : 1.0;
        // A coach score of 200 gives exactly 1, and every further 200 points take one per cent off
        // the price.
        const double coach = (200 - (CoachScore(m_coaches[i]) * 0.005 + 99)) * 0.01;
        double q = 1;
        if (k >= 1) {
            // A team already strong at his position promises less playing time, so its price
            // rises; a weak one's falls. Against an average of 20, a strength of 30 gives 1.5 and
            // one of 10 gives -2. Both directions stop at 4.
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

// ---------------------------------------------------------------------------------------------
// The days

double CFreeAgency::AcceptanceFigure(double offered, double asked, int security)
{
    return offered / (asked * ((6 - security) * 0.1 + 0.7)) * 6;
}

// Rounds the figure to whole seasons, halves upward, so 4.5 allows five. As the result is never
// below 1, a one-year offer passes this test however low it is.
int CFreeAgency::LongestAcceptedLength(double figure)
{
    double n = std::floor(figure);
    if (figure - n >= 0.5)
        n += 1;
    // Offers run at most six seasons: a longer acceptance changes nothing.
    return static_cast<int>(std::clamp(n, 1.0, 99.0));
}

// Compares offers that passed the length test: the yearly ratio to the ask, plus a bonus for
// length. At security 3 each year adds one per cent, so six years at the asked price are worth
// 1.06.
double CFreeAgency::OfferWorth(double offered, double asked, int security, int years)
{
    return (security * years * (1.0 / 3) + 100) * 0.01 * offered / asked;
}

// Rosters are counted first because all three steps test them for room. Offers come before
// decisions and decisions before signings, so an offer can be made, accepted and signed on the
// same day.
CFreeAgency::DayResult CFreeAgency::RunFreeAgencyDay()
{
    DayResult day;
    CountRosters();
    if (m_bResetSignings)
        m_signingLines.clear();
    if (m_bResetOffers) {
        m_offerLines.clear();
        m_bResetOffers = false;
    }
    MakeComputerOffers(day);
    MakeDecisions(day);
    SignAgreements(day);
    day.changed = day.giveInRose || day.offers > 0 || day.agreements > 0 || day.signings > 0;
    m_bLastDayIdle = !day.changed;
    // Offers alone do not restart this count; only an agreement, a signing or a risen urgency
    // does.
    if (day.agreements > 0 || day.signings > 0 || day.giveInRose)
        m_nDaysWithoutTakers = 0;
    else
        ++m_nDaysWithoutTakers;
    return day;
}

void CFreeAgency::MakeComputerOffers(DayResult& day)
{
    const int teams = std::clamp(m_nTeamCount, 0, kTeamTableSize);
    for (int t = 0; t < teams; ++t) {
        if (IsUserTeam(t) || m_nRosterCount[t] >= m_nMaxRoster)
            continue;
        CFrontOffice& office = m_offices[t];
        office.SetLeagueCap(m_nLeagueCap);
        const int target = office.ChooseFreeAgentTarget(Players(), m_scouts[t], m_generalManagers[t], t);
        if (target < 0)
            continue;
        CPlayer& p = Player(target);
        p.offerMade[t] = true;
        office.SetOwnerCap(m_nOwnerCap[t]);
        p.offerYears[t] = office.offerYears;
        p.offerTotal[t] = office.offerTotal;
        int sum = 0;
        for (int j = 0; j <= kContractYears; ++j) {
            p.offerSalary[t][j] = office.offerSalary[j];
            sum += office.offerSalary[j];
        }
        m_offerLines.push_back(Format("%s offer: %s %d year %.2f million", m_strTeamNames[t].c_str(),
                                      p.fullName.c_str(), office.offerYears, sum * 0.01));
        ++day.offers;
    }
}

// Returns the team with the worthiest acceptable offer, or -1 if there is none. Teams with a full
// roster are passed over, and as the comparison is strict, the lower team index wins a tie and an
// offer worth 0 is not taken.
int CFreeAgency::BestOffer(const CPlayer& p) const
{
    if (p.askedYears <= 0 || p.askedTotal <= 0)
        return -1;  // no ask: nothing qualifies
    const double asked = static_cast<double>(p.askedTotal) / p.askedYears;
    const int security = Security(p);
    double bestWorth = 0;
    int best = -1;
    for (int j = 0; j < kTeamTableSize; ++j) {
        const int years = p.offerYears[j];
        if (m_nRosterCount[j] >= m_nMaxRoster || years <= 0)
            continue;
        const double offered = static_cast<double>(p.offerTotal[j]) / years;
        if (years > LongestAcceptedLength(AcceptanceFigure(offered, asked, security)))
            continue;
        const double worth = OfferWorth(offered, asked, security, years);
        if (worth > bestWorth) {
            bestWorth = worth;
            best = j;
        }
    }
    return best;
}

void CFreeAgency::MakeDecisions(DayResult& day)
{
    for (int e = 0; e < kPlayers; ++e) {
        CPlayer& p = Player(e);
        // A choice is made once: a player who has agreed is not asked again, even if a better
        // offer arrives before he signs.
        if (p.chosenTeam == -1 && !p.freeAgencySettled) {
            // A drafted rookie belongs to the team that drafted him.
            p.chosenTeam = p.draftRound > 0 ? p.contractTeam : BestOffer(p);
            if (p.chosenTeam != -1)
                ++day.agreements;
        }
        // Tenths are kept exact, so ten days give in fully.
        const double giveIn = std::min(1.0, std::round(p.freeAgentUrgency * 10 + 1) / 10);
        // An urgency of 0.3 becomes 0.4, and 1.0 stays there. Vacant entries rise too, but must
        // not make the day count as changed.
        if (Named(p) && giveIn != p.freeAgentUrgency)
            day.giveInRose = true;
        p.freeAgentUrgency = giveIn;
    }
}

// Entries sign in table order, and each arrival raises the roster count tested for the next. If a
// team fills up on the way, the later players keep their agreement unsigned and are tried again
// the next day.
void CFreeAgency::SignAgreements(DayResult& day)
{
    for (int e = 0; e < kPlayers; ++e) {
        CPlayer& p = Player(e);
        const int a = p.chosenTeam;
        if (a < 0 || a >= kTeamTableSize || m_nRosterCount[a] >= m_nMaxRoster || !p.offerMade[a] ||
            p.freeAgencySettled || !Named(p))
            continue;
        // This must be read before contractTeam is overwritten below, or no signing would ever
        // raise the roster count.
        const bool joins = p.contractTeam != a;  // re-signing keeps the place he has
        p.freeAgencySettled = true;
        p.contractTeam = a;
        SignAgreedContract(a, e);
        CFrontOffice& office = m_offices[a];
        if (office.midLevelPending)
            office.midLevelUsed = true;
        if (office.minimumExceptionPending)
            office.minimumExceptionUsed = true;
        CPlayer copy = p;
        const int k = CLeagueData::PositionBucket(p.position);
        if (k >= 1)
            office.positionStrength[k] += ValueForManager(copy, m_coaches[a], 1);
        if (joins)
            ++m_nRosterCount[a];
        m_signingLines.push_back(Format("%s, %s, %d year %.2f million", p.fullName.c_str(), m_strTeamNames[a].c_str(),
                                        p.offerYears[a], p.offerTotal[a] * 0.01));
        ++day.signings;
    }
}

// Adds the agreed salaries to the team's payroll, so it must run just once per signing;
// freeAgencySettled, set by the caller, sees to that. previousTeam must still name his last team
// here.
void CFreeAgency::SignAgreedContract(int team, int entry)
{
    CPlayer& p = Player(entry);
    CFrontOffice& office = m_offices[team];
    for (int j = 0; j <= kContractYears; ++j) {
        p.agreedSalary[j] = p.offerSalary[team][j];
        office.payroll[j] += p.offerSalary[team][j];
    }
    // His seasons with his last team count toward Bird rights only there.
    if (team != p.previousTeam)
        p.birdYears = 0;
}

// Counts by contractTeam, not by place in the table, so players on the market leave a vacancy on
// their old team.
void CFreeAgency::CountRosters()
{
    std::fill(std::begin(m_nRosterCount), std::end(m_nRosterCount), 0);
    for (int e = 1; e < kPlayers; ++e) {
        const CPlayer& p = Player(e);
        if (Named(p) && p.contractTeam >= 0 && p.contractTeam < kTeamTableSize)
            ++m_nRosterCount[p.contractTeam];
    }
}

// While computer teams exist, the period ends once all of them are full, whatever the users' teams
// still lack. With users' teams only, one open place on each is accepted. A stalled period ends in
// either case.
bool CFreeAgency::IsFreeAgencyOver()
{
    CountRosters();
    if (Stalled())
        return true;
    const int teams = std::clamp(m_nTeamCount, 0, kTeamTableSize);
    bool anyComputerTeam = false;
    bool computerTeamsFull = true;
    bool everyTeamNearlyFull = true;
    for (int t = 0; t < teams; ++t) {
        if (!IsUserTeam(t)) {
            anyComputerTeam = true;
            computerTeamsFull = computerTeamsFull && m_nRosterCount[t] >= m_nMaxRoster;
        }
        everyTeamNearlyFull = everyTeamNearlyFull && m_nRosterCount[t] >= m_nMaxRoster - 1;
    }
    return anyComputerTeam ? computerTeamsFull : everyTeamNearlyFull;
}

// ---------------------------------------------------------------------------------------------
// Closing work

bool CFreeAgency::PackRosters()
{
    if (!m_bRealPeriod)
        return false;
    std::vector<CPlayer> packed(kPlayers);
    int placed[kMaxTeams] = {};
    int freeAgents = 0;
    for (int e = 0; e < kPlayers; ++e) {
        const CPlayer& p = Player(e);
        if (!Named(p))
            continue;
        const int t = p.contractTeam;
        if (t >= 0 && t < kMaxTeams) {
            if (placed[t] == kCampPlaces)
                return false;
            packed[1 + t * kCampPlaces + placed[t]++] = p;
        } else {
            if (freeAgents == kCampFreeAgentPlaces)
                return false;
            packed[kFirstCampFreeAgent + freeAgents++] = p;
        }
    }
    for (int e = 0; e < kPlayers; ++e)
        Player(e) = std::move(packed[e]);
    return true;
}

// Advances the contract by one year, or clears it when no paid season follows: after year 3 of a
// three-year deal, salary[4] is 0. The bound on next is tested before it is used as an index.
void CFreeAgency::MoveContractToNextSeason(CPlayer& p)
{
    const int next = p.contractYear + 1;
    if (p.contractEnds || next > kContractYears || p.salary[next] == 0) {
        std::fill(std::begin(p.salary), std::end(p.salary), 0);
        p.contractYears = 0;
        p.contractYear = 0;
    } else {
        p.contractYear = next;
    }
}

void CFreeAgency::SaveContracts() { SaveClosing(false); }

void CFreeAgency::SaveClosingFiles() { SaveClosing(true); }

// Each successful call moves every contract on by a year, in the table as well as in the files, so
// a period is to be closed only once.
void CFreeAgency::SaveClosing(bool campFile)
{
    if (!m_bRealPeriod)
        return;  // the preview writes nothing
    // The contracts move on in a copy of the table, which the table takes once every write
    // succeeded: a close refused on the way leaves the period as it was, to be run again.
    auto closing = std::make_unique<CLeagueFile>();
    CPlayer* const table = closing->m_League.players.get();
    std::copy(Players(), Players() + kPlayers, table);
    for (int e = 0; e < kPlayers; ++e) {
        CPlayer& p = table[e];
        const int a = p.chosenTeam;
        // Only a player who joined the team he agreed with has its contract.
        const bool joined =
            a >= 0 && a < kTeamTableSize && p.offerMade[a] && p.freeAgencySettled && p.contractTeam == a;
        if (joined) {
            const int length = std::clamp(p.offerYears[a], 0, kContractYears);
            std::fill(std::begin(p.salary), std::end(p.salary), 0);
            p.contractYears = length;
            p.contractYear = 1;
            for (int j = 1; j <= length; ++j)
                p.salary[j] = p.agreedSalary[j];
        } else {
            MoveContractToNextSeason(p);
        }
        // Someone who changed teams had birdYears set to 0 when he signed, so he leaves the period
        // with 1; one who re-signed adds to his earlier count.
        ++p.birdYears;
        p.previousTeam = p.contractTeam;
        ++p.yearsPro;
    }
    {
        auto file = std::make_unique<CLeagueFile>();
        // The file object's players are the table's from entry 1: all 840 are written.
        std::copy(table + 1, table + kPlayers, file->m_League.players.get());
        const std::string path = LeaguePath(".sal");
        file->WriteContracts(path, 1.0);
        file->ExtendFile(path, kSalaryFileGrowth);
    }
    if (campFile) {
        const std::string path = LeaguePath(".cam");
        // The blank file has to come first, as WriteCampFile then puts the players into it.
        CreateBlankCampFile(path);
        closing->WriteCampFile(path);
    }
    std::move(table, table + kPlayers, Players());
}
