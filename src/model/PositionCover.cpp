#include "model/PositionCover.h"

#include <vector>

namespace {

struct Position {
    const char* listed;  // the record's position text
    const char* shown;
    int CPlayer::*rank;
};

const Position kPositions[5] = {
    {"PG", "PG", &CPlayer::depthPG}, {"SG", "SG", &CPlayer::depthSG}, {"SF", "SF", &CPlayer::depthSF},
    {"PF", "PF", &CPlayer::depthPF}, {" C", "C", &CPlayer::depthC},
};

}  // namespace

std::string UncoveredPositions(std::span<const CPlayer> roster)
{
    std::vector<const char*> open;
    for (const Position& position : kPositions) {
        bool covered = false;
        for (const CPlayer& p : roster) {
            const int rank = p.*position.rank;
            covered = covered || (!p.fullName.empty() && p.active != 0 &&
                                  (p.position == position.listed || (rank >= 1 && rank <= 5)));
        }
        if (!covered)
            open.push_back(position.shown);
    }
    std::string text;
    for (size_t i = 0; i < open.size(); ++i)
        text += (i == 0 ? "" : i + 1 == open.size() ? " or " : ", ") + std::string(open[i]);
    return text;
}
