/*
 * Answers which of the five positions a roster leaves open and ranks a newcomer. The tests on
 * active players feed one text builder through a predicate, and RankArrival shares the
 * first-choice test with PositionsWithoutFirst.
 */
#include "model/PositionCover.h"

#include <vector>

namespace {

bool Plays(const CPlayer& p) { return !p.fullName.empty() && p.active != 0; }

bool Covered(std::span<const CPlayer> roster, int k)
{
    for (const CPlayer& p : roster) {
        const int rank = p.*kDepthFields[k];
        // Either is enough: his listed position or a depth rank of 1 to 5 there.
        if (Plays(p) && (p.position == kPositionTexts[k] || (rank >= 1 && rank <= 5)))
            return true;
    }
    return false;
}

bool HasFirst(std::span<const CPlayer> roster, int k)
{
    for (const CPlayer& p : roster)
        if (Plays(p) && p.*kDepthFields[k] == 1)
            return true;
    return false;
}

// The positions `open` picks, in their order: "PF or C", "SG, PF or C".
template <class Pick>
std::string PositionsWhere(Pick open)
{
    std::vector<std::string> names;
    // Only the printed name drops a leading blank; Covered compares the stored text with it.
    for (int k = 0; k < 5; ++k)
        if (open(k))
            names.push_back(kPositionTexts[k][0] == ' ' ? kPositionTexts[k] + 1 : kPositionTexts[k]);
    std::string text;
    for (size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return text;
}

}  // namespace

std::string UncoveredPositions(std::span<const CPlayer> roster)
{
    return PositionsWhere([&](int k) { return !Covered(roster, k); });
}

std::string PositionsWithoutFirst(std::span<const CPlayer> roster)
{
    return PositionsWhere([&](int k) { return Covered(roster, k) && !HasFirst(roster, k); });
}

void RankArrival(std::span<CPlayer> roster, CPlayer& arrival)
{
    // The arrival is already in the roster, so an old rank of 1 left standing would make HasFirst
    // below find him.
    for (int k = 0; k < 5; ++k)
        arrival.*kDepthFields[k] = 0;
    const int own = PositionIndex(arrival.position);
    if (own >= 0 && Plays(arrival) && !HasFirst(roster, own))
        arrival.*kDepthFields[own] = 1;
}
