// Game set-up: both teams copied into the engine with their in-game ratings, the bench check
// and the lineups with the rotation table.
#include "doc/KorDoc.h"

#include "doc/KorDocGameRatings.h"
#include "doc/SideRotation.h"
#include "game/Announcer.h"
#include "game/GameEngine.h"
#include "model/LeagueLimits.h"
#include "platform/Format.h"
#include "platform/Letters.h"
#include "platform/Prompt.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

constexpr int kConditioningRating = 19;  // the coach's conditioning, 1..5

// The team index whose name is `name` (the later one when two match); -1 for none. An empty
// name is no team's, though the unused entries are empty too.
int TeamIndexOf(const std::string (&names)[kTeamTableSize], const std::string& name)
{
    int found = -1;
    if (name.empty())
        return found;
    for (int t = 0; t < 32; ++t)
        if (names[t] == name)
            found = t;
    return found;
}

// Positions 1 PG .. 5 C by the position text (the center's has a leading blank); 0 for others.
int PositionNumber(const std::string& text)
{
    static constexpr char kTexts[5][2] = {{'P', 'G'}, {'S', 'G'}, {'S', 'F'}, {'P', 'F'}, {' ', 'C'}};
    if (text.size() != 2)
        return 0;
    for (int i = 0; i < 5; ++i)
        if (text[0] == kTexts[i][0] && text[1] == kTexts[i][1])
            return i + 1;
    return 0;
}

// Who of a team's roster places dresses for a game, and what the bench check says of the side.
struct GameBench {
    int places[12] = {};  // roster places, in roster order
    int count = 0;
    bool hasNine = true;        // at least nine dress
    bool rosterFull = false;    // fourteen named players
    bool injuryCovered = true;  // a long injury in a league game leaves more than ten dressed
};

// At most twelve of places 1..14 dress: the named, active and fit (exhibitions ignore
// injuries). `roster` is indexed by roster place.
GameBench ChooseBench(const CPlayer* roster, GameType type)
{
    GameBench bench;
    int named = 0;
    int namedActive = 0;
    bool longInjury = false;
    for (int k = 1; k <= 14; ++k) {
        const CPlayer& p = roster[k];
        const int injured = type == GameType::Exhibition ? 0 : p.injuryGames;
        if (injured >= 5)
            longInjury = true;
        if (p.fullName.empty())
            continue;
        ++named;
        if (p.active == 0)
            continue;
        ++namedActive;
        if (injured >= 1 || bench.count >= 12)
            continue;
        bench.places[bench.count++] = k;
    }
    bench.hasNine = bench.count >= kPlayersForAGame;
    bench.rosterFull = named == 14;
    bench.injuryCovered = !(longInjury && namedActive < 14 && type == GameType::League && bench.count <= 10);
    return bench;
}

int& DepthAt(CPlayer& p, int position)
{
    switch (position) {
    case 1: return p.depthPG;
    case 2: return p.depthSG;
    case 3: return p.depthSF;
    case 4: return p.depthPF;
    default: return p.depthC;
    }
}

// The first engine slot of a side (1 visitor, 2 home); twelve dressed places follow it.
int FirstSlot(int side) { return side == 1 ? 1 : 16; }
constexpr int kDressedPlaces = 12;

// A position the starters' choice, one position after the other, left empty while players are
// dressed: the earlier choices took everyone who could play it (one small forward taken at SF
// and one center at PF leave nobody for C). A starter who can play it moves there when someone
// else can take his place, however long the chain; with nobody who can play it, the best of the
// rest starts there. A side of five dressed players always starts five.
void FillEmptyStarts(const SideRotationInputs& in, RotationEntry (&table)[6][10])
{
    constexpr int kPlaces = SideRotationInputs::kPlaces;
    auto canStart = [&](int place, int p) {
        return in.named[place] && (in.depth[place][p] >= 1 || in.listed[place] == p);
    };
    int startsAt[kPlaces] = {};
    for (int p = 1; p <= 5; ++p)
        startsAt[table[p][0].slot] = p;
    // Seats someone at position p, moving starters along; `tried` keeps each player once a search.
    std::function<bool(int, bool*)> seat = [&](int p, bool* tried) {
        for (int place = 1; place <= kDressedPlaces; ++place) {
            if (tried[place] || !canStart(place, p))
                continue;
            tried[place] = true;
            const int from = startsAt[place];
            if (from == 0 || seat(from, tried)) {
                table[p][0].slot = place;
                table[p][0].score = in.value[place] + 480;
                startsAt[place] = p;
                return true;
            }
        }
        return false;
    };
    for (int p = 1; p <= 5; ++p) {
        if (table[p][0].slot != 0)
            continue;
        bool tried[kPlaces] = {};
        if (seat(p, tried))
            continue;
        int best = 0;
        for (int place = 1; place <= kDressedPlaces; ++place)
            if (in.named[place] && startsAt[place] == 0 && (best == 0 || in.value[place] > in.value[best]))
                best = place;
        if (best == 0)
            continue;
        table[p][0].slot = best;
        table[p][0].score = in.value[best] + 480;
        startsAt[best] = p;
    }
}

// Steps 3 and 4 of the rotation for one side, by side place (see SideRotationInputs).
SideRotation BuildSideRotation(const SideRotationInputs& in)
{
    SideRotation out;
    auto& table = out.table;
    const auto& depth = in.depth;
    constexpr int kPlaces = SideRotationInputs::kPlaces;

    // Step 3: starters, best value with the depth bonus; a player starts at one position only.
    bool taken[kPlaces] = {};
    for (int p = 1; p <= 5; ++p) {
        double best = 0;
        double bonus = 0;
        int chosen = 0;
        for (int place = 1; place <= kDressedPlaces; ++place) {
            if (!in.named[place])
                continue;
            const double value = in.value[place];
            const int d = depth[place][p];
            if (d >= 1 && value + (10 - d) * 240 > best && !taken[place]) {
                best = value + (10 - d) * 240;
                bonus = (10 - d) * 240;
                chosen = place;
            } else if (value > best && in.listed[place] == p && !taken[place]) {
                best = value;
                chosen = place;
            }
        }
        taken[chosen] = true;
        RotationEntry& starter = table[p][0];
        starter.slot = chosen;
        starter.score = best + 480 - bonus;
    }
    FillEmptyStarts(in, table);

    // Step 4: regulars, backups with the emergency substitute, playing time.
    bool emergencyTaken[kPlaces] = {};
    emergencyTaken[0] = in.zeroIsEmergency;
    auto mpgOf = [&](int place) { return in.minutesPerGame[place]; };
    for (bool& t : taken)
        t = false;

    // (a) Regulars: the most-used player listed at the position.
    for (int p = 1; p <= 5; ++p) {
        double best = 0;
        for (int place = 1; place <= kDressedPlaces; ++place) {
            if (!in.named[place] || in.listed[place] != p || !(mpgOf(place) + 240 > best))
                continue;
            const bool eligible = depth[place][p] >= 1 || table[p][0].slot == place;
            if (eligible && !taken[place]) {
                taken[place] = true;
                table[p][1].slot = place;
                table[p][1].score = mpgOf(place) + 240;
                best = table[p][1].score;
            }
        }
    }

    // Who starts, and where each place is the regular (bit q: table[q][1]); the backups' order
    // below may put another player in a position's regular entry.
    bool starts[kPlaces] = {};
    unsigned regularAt[kPlaces] = {};
    for (int q = 1; q <= 5; ++q) {
        starts[table[q][0].slot] = true;
        regularAt[table[q][1].slot] |= 1u << q;
    }

    // (b) Backups, their order and the emergency substitute, position by position.
    for (int p = 1; p <= 5; ++p) {
        auto& entries = table[p];
        const int regular = entries[1].slot;
        int k = 2;
        for (int place = 1; place <= kDressedPlaces; ++place) {
            if (!in.named[place])
                continue;
            if (entries[0].slot == place && in.listed[place] == p)
                continue;
            const bool regularElsewhere = (regularAt[place] & ~(1u << p)) != 0;
            const double m = mpgOf(place);
            const int d = depth[place][p];
            if (d >= 1 && k <= 8) {
                entries[k].slot = place;
                entries[k].score = regularElsewhere ? m + 96 : (m < 12 ? m + 144 : m + 192);
                entries[k].ranked = d < 5;
                ++k;
            } else if (in.listed[place] == p && !regularElsewhere && k <= 5) {
                entries[k].slot = place;
                entries[k].score = m < 12 ? m : m + 48;
                entries[k].ranked = false;
                ++k;
            }
        }

        // Order by score (the regular takes part), then by ranked depth.
        for (int j = 2; j <= k - 1; ++j)
            for (int i = 1; i <= j - 1; ++i)
                if (entries[i].score < entries[j].score)
                    std::swap(entries[i], entries[j]);
        for (int j = 2; j <= k - 1; ++j) {
            for (int i = 1; i <= j - 1; ++i) {
                const int dj = depth[entries[j].slot][p];
                const int di = depth[entries[i].slot][p];
                if (dj >= 1 && di >= 1 && dj < di)
                    std::swap(entries[i], entries[j]);
            }
        }
        regularAt[regular] &= ~(1u << p);
        regularAt[entries[1].slot] |= 1u << p;

        // Emergency substitute: the last backup who starts or is a regular nowhere and is
        // not yet another position's emergency man.
        if (k >= 3) {
            for (int e = 2; e <= k - 1; ++e) {
                const int place = entries[e].slot;
                if (!emergencyTaken[place] && !starts[place] && regularAt[place] == 0) {
                    emergencyTaken[entries[9].slot] = false;
                    entries[9] = entries[e];
                }
            }
        }
        if (entries[9].slot == 0)
            entries[9].slot = entries[0].slot;
        if (k >= 3)
            emergencyTaken[entries[k - 1].slot] = true;
    }

    // (c) Playing time of the starters and their first backups.
    double mpg[kPlaces] = {};
    for (int p = 1; p <= 5; ++p) {
        mpg[table[p][0].slot] = mpgOf(table[p][0].slot);
        mpg[table[p][1].slot] = mpgOf(table[p][1].slot);
    }
    for (int p = 1; p <= 5; ++p) {
        mpg[table[p][0].slot] -= 8;
        mpg[table[p][1].slot] -= 8;
    }
    for (int p = 1; p <= 5; ++p) {
        const double u = 32 - mpg[table[p][0].slot];
        const int backup = table[p][2].slot;
        for (int q = 1; q <= 5; ++q)
            if (table[q][0].slot == backup)
                table[q][0].playingTime = mpg[backup] - u;
    }
    for (int p = 1; p <= 5; ++p) {
        const double v = table[p][0].playingTime != 0 ? table[p][0].playingTime : mpg[table[p][0].slot];
        table[p][0].playingTime = v * 4 / 3;
        table[p][2].playingTime = (32 - v) * 0.75;
    }
    double acc[kPlaces] = {};
    for (int p = 1; p <= 5; ++p) {
        RotationEntry& starter = table[p][0];
        RotationEntry& backup = table[p][2];
        const double w = table[p][3].ranked ? 0.6 : 1.0;
        if (acc[starter.slot] > 0)
            starter.playingTime -= w * acc[starter.slot];
        else if (acc[backup.slot] > 0)
            starter.playingTime -= w * acc[backup.slot];
        acc[starter.slot] += w * starter.playingTime;
        acc[backup.slot] += w * backup.playingTime;
    }
    out.zeroIsEmergency = emergencyTaken[0];
    return out;
}

}  // namespace

bool CKorDoc::SetUpGame()
{
    CGameEngine& game = *m_pGameEngine;

    // Step 1: team numbers. A name that is no team's would play some other club's players.
    const int visitor = TeamIndexOf(m_strTeamNames, m_strVisitorTeam);
    const int home = TeamIndexOf(m_strTeamNames, m_strHomeTeam);
    for (const auto& [index, name] : {std::pair{visitor, &m_strVisitorTeam}, std::pair{home, &m_strHomeTeam}}) {
        if (index < 0) {
            game.BlankPendingRecords();
            Prompt(Format("The team \"%s\" is not in this league.\nThe game cannot be set up.", name->c_str()), MbOk,
                   MbIconStop);
            return false;
        }
    }
    game.m_nVisitorTeam = visitor;
    game.m_nHomeTeam = home;
    game.BlankWhatSetUpLeaves();

    // Steps 2 and 3, side by side: the side's block from all fifteen players, then the players
    // who dress with their values, rating blocks and game lines at the front of the side's
    // slots; the rest of the slots empty. Only the dressed are copied: a player is a large
    // record.
    const GameSetUpAverages averages = GameSetUpAverages::Of(m_League);
    for (int side = 1; side <= 2; ++side) {
        const int team = side == 1 ? visitor : home;
        const int first = side == 1 ? 1 : 16;
        const CPlayer* roster = &m_League.players[team * kRosterPlaces];
        GameSetUpOptions options;
        options.maxGamesPlayed = m_nMaxGamesPlayed;
        options.injuries = m_nInjuries;
        const CStaffMember* coaches = game.Coaches();
        options.conditioning = coaches ? coaches[team].ratings[kConditioningRating] : 3;

        GameSetUpTotals totals;
        for (int k = 1; k <= kRosterPlaces; ++k)
            totals.Add(roster[k]);
        CTeamGameRatings& block = game.m_pTeamRatings[side];
        block = BuildTeamGameRatings(totals, averages);

        const GameBench bench = ChooseBench(roster, m_gameType);
        (side == 1 ? m_bVisitorHasNine : m_bHomeHasNine) = bench.hasNine;
        (side == 1 ? m_bVisitorRosterFull : m_bHomeRosterFull) = bench.rosterFull;
        (side == 1 ? m_bVisitorInjuryCovered : m_bHomeInjuryCovered) = bench.injuryCovered;

        for (int i = 0; i < bench.count; ++i) {
            const int slot = first + i;
            const int place = bench.places[i];
            CPlayer& copy = game.m_pPlayers[slot];
            copy = roster[place];
            copy.lastName = CAnnouncer::LastName(copy.fullName);
            KnowName(copy.lastName);  // the commentary names players by it
            CPlayerGameRatings& ratings = game.m_pRatings[slot];
            ratings = SetUpPlayerForGame(copy, team * kRosterPlaces + place, averages, options);
            CPlayerGameLine& line = game.m_pLines[slot];
            line = CPlayerGameLine();
            line.SetName(copy.fullName);
            line.SetEnergy(ratings.stamina);
            line.rosterSlot = place;
            ApplyFastBreakShare(ratings, copy.transitionOffense, block);
        }
        // Built once: a blank player is some 3 KB to initialise.
        static const CPlayer noPlayer;
        for (int slot = first + bench.count; slot < first + kRosterPlaces; ++slot) {
            game.m_pPlayers[slot] = noPlayer;
            game.m_pRatings[slot] = CPlayerGameRatings();
            game.m_pLines[slot] = CPlayerGameLine();
        }
    }
    game.RatingsChanged();
    game.EnergyChanged();

    // Step 4.
    BuildRotation();
    return true;
}

void CKorDoc::BuildRotation()
{
    CGameEngine& game = *m_pGameEngine;
    CPlayer* players = game.m_pPlayers;
    const CPlayerGameRatings* ratings = game.m_pRatings;
    // Listed positions, once: both steps below ask for them.
    int listed[31] = {};
    for (int slot = 0; slot <= 30; ++slot)
        listed[slot] = PositionNumber(players[slot].position);

    // Step 1: clear (the sides' tables are written whole below).
    for (auto& position : m_Rotation[0])
        for (RotationEntry& e : position)
            e = RotationEntry();

    // Step 2: depth-chart gaps, in the engine's copies only.
    for (int side = 1; side <= 2; ++side) {
        for (int slot = FirstSlot(side); slot < FirstSlot(side) + kDressedPlaces; ++slot) {
            CPlayer& p = players[slot];
            const int own = listed[slot];
            if (own != 0 && DepthAt(p, own) == 0)
                DepthAt(p, own) = 5;
            // kNeighbour[q][own]: a player listed at `own` can also fill position q.
            static const bool kNeighbour[6][6] = {{},
                                                  {false, false, true, true, false, false},   // PG: by an SG or SF
                                                  {false, true, false, true, false, false},   // SG: by a PG or SF
                                                  {false, false, true, false, true, false},   // SF: by an SG or PF
                                                  {false, false, false, true, false, true},   // PF: by an SF or C
                                                  {false, false, false, true, true, false}};  // C: by an SF or PF
            for (int q = 1; q <= 5; ++q)
                if (kNeighbour[q][own] && DepthAt(p, q) == 0)
                    DepthAt(p, q) = 6;
        }
    }

    // Steps 3 and 4, side by side: a side's table depends on its own players alone (and on the
    // emergency mark of slot 0 the first side leaves), so a team's last table serves while
    // everything it was built from is the same.
    if (!m_pRotationMemo)
        m_pRotationMemo = std::make_unique<SideRotationMemo[]>(kTeamTableSize);
    bool zeroIsEmergency = false;
    for (int side = 1; side <= 2; ++side) {
        const int first = FirstSlot(side);
        SideRotationInputs in;
        for (int place = 0; place < SideRotationInputs::kPlaces; ++place) {
            const int slot = place == 0 ? 0 : first + place - 1;
            const CPlayer& p = players[slot];
            in.value[place] = p.GetValue(m_bCareerLeague);
            in.minutesPerGame[place] = ratings[slot].GetMinutesPerGame();
            const int depth[6] = {0, p.depthPG, p.depthSG, p.depthSF, p.depthPF, p.depthC};
            std::copy_n(depth, 6, in.depth[place]);
            in.listed[place] = listed[slot];
            in.named[place] = !p.fullName.empty();
        }
        in.zeroIsEmergency = zeroIsEmergency;

        // By team, for the hits: any entry would be exact, as it is compared whole.
        const int team = side == 1 ? game.m_nVisitorTeam : game.m_nHomeTeam;
        SideRotationMemo& kept = m_pRotationMemo[team >= 0 && team < kTeamTableSize ? team : 0];
        if (!kept.filled || !(kept.inputs == in)) {
            const SideRotation built = BuildSideRotation(in);
            kept.inputs = in;
            kept.filled = true;
            kept.zeroIsEmergency = built.zeroIsEmergency;
            for (int as = 1; as <= 2; ++as) {
                for (int p = 0; p <= 5; ++p) {
                    for (int e = 0; e < 10; ++e) {
                        RotationEntry& entry = kept.asSide[as - 1][p][e];
                        entry = built.table[p][e];
                        entry.slot = entry.slot == 0 ? 0 : FirstSlot(as) + entry.slot - 1;
                    }
                }
            }
        }
        std::copy_n(&kept.asSide[side - 1][0][0], 6 * 10, &m_Rotation[side][0][0]);
        zeroIsEmergency = kept.zeroIsEmergency;
    }
    PlanRotation();
}

void CKorDoc::PlanRotation()
{
    for (int side = 1; side <= 2; ++side) {
        const auto& table = m_Rotation[side];
        auto startsSomewhere = [&](int slot) {
            for (int q = 1; q <= 5; ++q)
                if (table[q][0].slot == slot)
                    return true;
            return false;
        };
        for (int p = 1; p <= 5; ++p) {
            const RotationEntry& e0 = table[p][0];
            const RotationEntry& e2 = table[p][2].slot ? table[p][2] : e0;
            const RotationEntry& e3 = table[p][3].slot ? table[p][3] : e2;
            const RotationEntry& e4 = table[p][4].slot ? table[p][4] : e3;
            PositionPlan& plan = m_RotationPlan[side][p];
            plan.starter = e0.slot;
            plan.second = table[p][1].slot;
            plan.backup = e2.slot;
            plan.third = e3.slot;
            plan.fourth = e4.slot;
            plan.emergency = table[p][9].slot;
            plan.resting = e0.slot;
            for (int slot : {plan.emergency, plan.fourth, plan.third, plan.backup}) {
                if (!startsSomewhere(slot)) {
                    plan.resting = slot;
                    break;
                }
            }
            plan.thirdRanked = e3.ranked;
            plan.fourthRanked = e4.ranked;
            plan.starterMinutes = e0.playingTime;
            plan.backupMinutes = e2.playingTime;
            const double m0 = plan.starterMinutes;
            const double m2 = plan.backupMinutes;
            const double m0p = m0 > 0 ? m0 : 0.0;
            plan.backupCut = CutOfRealDraw(m0 + m2, m0p);
            plan.thirdCut = CutOfRealDraw(m0 + m2, m0p + m2 * 2 / 3);
            plan.fourthCut = CutOfRealDraw(m0 + m2, m0p + m2 * 8 / 9);
        }
    }
}

int CKorDoc::LeagueIndexOfGameSlot(int slot) const
{
    if (slot < 1 || slot > 30 || !m_pGameEngine || !m_League.players)
        return -1;
    const CGameEngine& game = *m_pGameEngine;
    const CPlayer& who = game.m_pPlayers[slot];
    if (who.fullName.empty())
        return -1;
    const CPlayer* league = m_League.players.get();
    auto same = [&](int index) { return league[index].id == who.id && league[index].fullName == who.fullName; };
    const int team = slot <= 15 ? game.m_nVisitorTeam : game.m_nHomeTeam;
    const int place = game.m_pLines[slot].rosterSlot;
    if (place >= 1 && place <= kRosterPlaces && same(team * kRosterPlaces + place))
        return team * kRosterPlaces + place;
    for (int k = 1; k <= kRosterPlaces; ++k)
        if (same(team * kRosterPlaces + k))
            return team * kRosterPlaces + k;
    // Rosters, the free-agent pool and the training-camp layout: every place a player can be.
    for (int index = 1; index <= 700; ++index)
        if (same(index))
            return index;
    return -1;
}

void CKorDoc::UpdateGameRosterPlaces()
{
    if (!m_pGameEngine)
        return;
    CGameEngine& game = *m_pGameEngine;
    for (int slot = 1; slot <= 30; ++slot) {
        if (game.m_pPlayers[slot].fullName.empty())
            continue;  // no player, or a side's totals
        const int team = slot <= 15 ? game.m_nVisitorTeam : game.m_nHomeTeam;
        const int index = LeagueIndexOfGameSlot(slot);
        const int place = index - team * kRosterPlaces;
        // A player who left his team has no place in it: his line is credited to nobody else.
        game.m_pLines[slot].rosterSlot = index > 0 && place >= 1 && place <= kRosterPlaces ? place : 0;
    }
}
