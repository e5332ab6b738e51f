/*
 * Holds the per-club pick tables, created on first write access, and the yearly progress and
 * payment of an arena project.
 */
#include "model/Franchise.h"

#include "model/Rounding.h"

#include <algorithm>

namespace {

constexpr int kCoolDown = 15;

}  // namespace

CDraftPicks& CFranchisePicks::operator[](int club)
{
    if (!m_tables)
        m_tables = std::make_unique<CDraftPicks[]>(kTeamTableSize);
    return m_tables[club];
}

const CDraftPicks& CFranchisePicks::operator[](int club) const
{
    // Reading before any table exists yields first owners for every club, without allocating.
    static const CDraftPicks initial;
    return m_tables ? m_tables[club] : initial;
}

void CArenaProject::AdvanceArenaProject()
{
    const int was = yearsLeft;
    yearsLeft = std::max(yearsLeft - 1, 0);
    projStatus = std::max(projStatus - 1, 0);
    if (was <= 0 || projStatus > 0)
        relocationApproved = false;
    // The final year, going from 1 to 0, grants the approval and starts the 15-step countdown that
    // ends it.
    if (was == 1) {
        relocationApproved = true;
        projStatus = kCoolDown;
    }
    paymentDue = yearsLeft > 0;
    if (paymentDue)
        projStatus = kCoolDown;
}

void CArenaProject::ComputeArenaPayment()
{
    // A projField of 1 or less pays nothing, which also avoids dividing by zero.
    payment = projField > 1 ? WholePart(teamCost / (projField - 1.0) * 121.95121951219512) : 0;
}
