#include "model/PositionCover.h"

#include <vector>

std::string UncoveredPositions(std::span<const CPlayer> roster)
{
    std::vector<std::string> open;
    for (int k = 0; k < 5; ++k) {
        bool covered = false;
        for (const CPlayer& p : roster) {
            const int rank = p.*kDepthFields[k];
            covered = covered || (!p.fullName.empty() && p.active != 0 &&
                                  (p.position == kPositionTexts[k] || (rank >= 1 && rank <= 5)));
        }
        if (!covered)
            open.push_back(kPositionTexts[k][0] == ' ' ? kPositionTexts[k] + 1 : kPositionTexts[k]);
    }
    std::string text;
    for (size_t i = 0; i < open.size(); ++i)
        text += (i == 0 ? "" : i + 1 == open.size() ? " or " : ", ") + open[i];
    return text;
}
