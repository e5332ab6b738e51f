// Included by path from the game benchmark as well, so its own header is named relative to it.
#include "GameFixture.h"

#include "doc/KorDoc.h"
#include "game/Announcer.h"
#include "game/GameEngine.h"
#include "game/GameLogs.h"
#include "model/Random.h"
#include "view/KorView.h"

#include <algorithm>

namespace {

const char* const kClubs[] = {"Ashford",  "Bramley", "Carden", "Dunmore", "Elston",  "Fairholm", "Glenrock", "Harwick",
                              "Ironvale", "Jarrow",  "Kelso",  "Lanford", "Marwood", "Norcliff", "Oakhurst", "Penrith"};
const char* const kFirst[] = {"Al", "Ben", "Cy", "Dan", "Ed", "Fred", "Gus", "Hal", "Ike", "Jim", "Ken", "Lou", "Max"};
const char* const kPositions[] = {"PG", "SG", "SF", "PF", " C"};
const char* const kSurnames[] = {"Abbott",  "Barlow", "Crane",  "Dawes",  "Ellery", "Frame",  "Garner", "Hollis",
                                 "Irwin",   "Jessop", "Keane",  "Lowry",  "Mercer", "Nolan",  "Orme",   "Pryce",
                                 "Quill",   "Rudd",   "Slater", "Tolley", "Usher",  "Vance",  "Waller", "Yates",
                                 "Ziegler", "Ashby",  "Bower",  "Cole",   "Drury",  "Esmond", "Fenn",   "Gale",
                                 "Hurst",   "Ingram", "Judd",   "Kemp",   "Lisle",  "Moss",   "Nash",   "Oakes"};

// A position's season per 48 minutes, about what a league of the early 2000s played.
struct Profile {
    double twos, threes, freeThrows, offReb, defReb, assists, steals, turnovers, blocks, fouls;
    double twoPct, threePct, freeThrowPct;
    int outside, driving, post, transition;  // offence ratings; defence follows them
};
const Profile kProfiles[5] = {
    {10.5, 4.5, 4.6, 1.0, 4.0, 10.0, 2.3, 3.8, 0.3, 3.9, 0.450, 0.360, 0.80, 6, 6, 3, 6},  // PG
    {13.5, 4.5, 5.0, 1.5, 4.5, 4.5, 1.8, 2.8, 0.5, 3.9, 0.450, 0.370, 0.80, 7, 5, 3, 6},   // SG
    {14.0, 2.8, 5.5, 2.5, 6.0, 3.5, 1.6, 2.6, 0.8, 4.3, 0.460, 0.340, 0.76, 5, 5, 5, 5},   // SF
    {15.0, 0.8, 5.5, 3.8, 8.0, 2.6, 1.2, 2.6, 1.4, 5.2, 0.470, 0.280, 0.71, 3, 4, 6, 4},   // PF
    {14.0, 0.2, 6.0, 4.5, 8.5, 2.0, 1.0, 2.8, 2.4, 5.8, 0.490, 0.200, 0.65, 2, 3, 7, 3},   // C
};

// Roster place 1..13: position, minutes a game, games, quality (-1 reserve .. +1 starter).
struct Role {
    int position;
    int minutes;
    int games;
    int quality;
};
const Role kRoles[GameFixture::kPlayersPerTeam] = {
    {0, 35, 80, 1}, {1, 36, 79, 1}, {2, 34, 81, 1}, {3, 33, 78, 1}, {4, 32, 80, 1},  // starters
    {1, 24, 76, 0}, {3, 20, 75, 0}, {0, 16, 74, 0}, {4, 13, 70, 0},                  // bench
    {2, 8, 45, -1}, {3, 6, 40, -1}, {1, 5, 35, -1}, {4, 4, 30, -1},                  // reserves
};

int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }

void MakePlayer(CPlayer& p, int team, int place)
{
    const Role& role = kRoles[place - 1];
    const Profile& pr = kProfiles[role.position];
    // A little spread between clubs and players, the same every time.
    const int spread = (team * 7 + place * 5) % 9 - 4;  // -4..4
    const double usage = 1.0 + 0.08 * role.quality + 0.01 * spread;
    const double shooting = 0.012 * role.quality + 0.003 * spread;

    p = CPlayer();
    p.fullName = std::string(kFirst[place - 1]) + " " + kSurnames[(team * 13 + place - 1) % 40];
    p.lastName = p.fullName.substr(p.fullName.find(' ') + 1);
    p.id = 1000 + team * 100 + place;
    p.age = 22 + (team + place) % 12;
    p.position = kPositions[role.position];
    p.games = role.games;
    p.minutes = role.games * role.minutes;
    const double per48 = p.minutes / 48.0;
    auto count = [&](double rate) { return static_cast<int>(rate * usage * per48); };
    const int twosTried = count(pr.twos);
    const int threesTried = count(pr.threes);
    p.threesAttempted = threesTried;
    p.threesMade = static_cast<int>(threesTried * (pr.threePct + shooting));
    p.fieldGoalsAttempted = twosTried + threesTried;
    p.fieldGoalsMade = static_cast<int>(twosTried * (pr.twoPct + shooting)) + p.threesMade;
    p.freeThrowsAttempted = count(pr.freeThrows);
    p.freeThrowsMade = static_cast<int>(p.freeThrowsAttempted * (pr.freeThrowPct + shooting));
    p.offensiveRebounds = count(pr.offReb);
    p.rebounds = p.offensiveRebounds + count(pr.defReb);
    p.assists = count(pr.assists);
    p.steals = count(pr.steals);
    p.turnovers = static_cast<int>(pr.turnovers * (1.0 + 0.05 * spread) * per48);
    p.blocks = count(pr.blocks);
    p.fouls = static_cast<int>(pr.fouls * per48);

    const int shift = role.quality + (spread > 2 ? 1 : spread < -2 ? -1 : 0);
    p.outsideOffense = Clamp(pr.outside + shift, 1, 9);
    p.drivingOffense = Clamp(pr.driving + shift, 1, 9);
    p.postOffense = Clamp(pr.post + shift, 1, 9);
    p.transitionOffense = Clamp(pr.transition + shift, 1, 9);
    // Defence about what an average matchup at his position lets through: a shooter's edge is
    // his rating less his specialism, sum r (r - 5) / sum r, so that is what a defender holds.
    const int sum = p.outsideOffense + p.drivingOffense + p.postOffense;
    const double specialism = double(p.outsideOffense * (p.outsideOffense - 5) +
                                     p.drivingOffense * (p.drivingOffense - 5) + p.postOffense * (p.postOffense - 5)) /
                              sum;
    auto defence = [&](int offence) { return Clamp(static_cast<int>(offence - specialism + 0.5), 1, 9); };
    p.outsideDefense = defence(p.outsideOffense);
    p.drivingDefense = defence(p.drivingOffense);
    p.postDefense = defence(p.postOffense);
    p.transitionDefense = Clamp(pr.transition + role.quality, 1, 9);
    p.clutch = 1 + place % 3;
    p.consistency = 1 + (team + place) % 3;
    p.supportingCast = 50;

    // Starters first at their position, the bench second; the reserves are not listed.
    int* depth[5] = {&p.depthPG, &p.depthSG, &p.depthSF, &p.depthPF, &p.depthC};
    if (role.quality == 1)
        *depth[role.position] = 1;
    else if (role.quality == 0)
        *depth[role.position] = 2;

    // Half a season played so far.
    CStatLine& s = p.season;
    s.games = p.games / 2;
    s.minutes = p.minutes / 2;
    s.twosMade = (p.fieldGoalsMade - p.threesMade) / 2;
    s.twosAttempted = twosTried / 2;
    s.freeThrowsMade = p.freeThrowsMade / 2;
    s.freeThrowsAttempted = p.freeThrowsAttempted / 2;
    s.threesMade = p.threesMade / 2;
    s.threesAttempted = p.threesAttempted / 2;
    s.offensiveRebounds = p.offensiveRebounds / 2;
    s.rebounds = (p.rebounds - p.offensiveRebounds) / 2;
    s.assists = p.assists / 2;
    s.steals = p.steals / 2;
    s.turnovers = p.turnovers / 2;
    s.blocks = p.blocks / 2;
    s.fouls = p.fouls / 2;
    p.CalcValuePerGame(0);
}

}  // namespace

GameFixture::GameFixture(int teams)
    : teamCount(std::min(teams, 16)), m_doc(std::make_unique<CKorDoc>()), m_view(std::make_unique<CKorView>())
{
    m_view->SetDocument(m_doc.get());
    CKorDoc& doc = *m_doc;
    doc.m_nTeamCount = teamCount;
    for (int t = 0; t < teamCount; ++t) {
        doc.m_strTeamNames[t] = kClubs[t];
        doc.m_onCourtController[t] = TeamController::Computer;
        doc.m_offCourtController[t] = TeamController::Computer;
        for (int k = 1; k <= kPlayersPerTeam; ++k)
            MakePlayer(Player(t, k), t, k);
    }
    doc.m_gameType = GameType::Exhibition;
    doc.m_nInjuries = 1;
    doc.m_bHomeCourtAdvantage = 1;
    doc.m_bVisitorComputerCoach = doc.m_bHomeComputerCoach = 1;
    doc.m_bVisitorAutoSubs = doc.m_bHomeAutoSubs = 1;
    RecomputeAverages();
    Pair(0, 1);
}

GameFixture::~GameFixture() = default;

CPlayer& GameFixture::Player(int team, int place) { return m_doc->m_League.players[team * 15 + place]; }

std::string GameFixture::TeamName(int team) const { return m_doc->m_strTeamNames[team]; }

void GameFixture::Pair(int visitor, int home)
{
    m_doc->m_strVisitorTeam = m_doc->m_strTeamNames[visitor];
    m_doc->m_strHomeTeam = m_doc->m_strTeamNames[home];
}

void GameFixture::RecomputeAverages()
{
    m_doc->m_League.ComputePositionAverages();
    m_doc->m_nMaxGamesPlayed = m_doc->m_League.mostGames[0];
}

bool GameFixture::SetUp(unsigned seed)
{
    // As the play loop does: the set-up follows at once (and blanks what it leaves, failed or not).
    m_view->NewGame(true);
    // The commentary's selectors carry over from game to game (and its first ones come from a
    // clock-seeded draw): a fresh announcer after the seed makes a game depend on its seed alone.
    SeedRandom(seed);
    delete m_doc->m_pAnnouncer;
    m_doc->m_pAnnouncer = new CAnnouncer();
    if (!m_doc->SetUpGame())
        return false;
    return m_view->BeginGame();
}

int GameFixture::PlayToEnd(std::string* transcript, int maxSteps)
{
    int steps = 0;
    while (!m_view->m_bGameOver && m_doc->m_bTeamsLocked == 1 && steps < maxSteps) {
        m_view->PlayPossession();
        ++steps;
        if (transcript)
            *transcript += m_view->m_strScreenText;
    }
    return steps;
}

int GameFixture::PlayGame(unsigned seed, std::string* transcript)
{
    if (!SetUp(seed))
        return 0;
    return PlayToEnd(transcript);
}

void WriteGameLog(CKorView& view, void (CKorView::*writer)(std::vector<LogFill>&))
{
    std::vector<LogFill> fills;
    (view.*writer)(fills);
    for (LogFill& f : fills)
        f.fill();
}
