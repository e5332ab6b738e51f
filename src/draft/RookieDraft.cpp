/*
 * Runs a rookie draft from the pick order to the saved files. SetMaxima and BuildCamp belong
 * before Open, which rates the prospects with the maxima and looks for the highest id in the camp.
 * m_order holds the owning team by round and pick position, and the lottery can rearrange it until
 * the draft starts. Draft and MakePick then move players from m_prospects into m_camp while
 * m_nRound and m_nPick keep the clock. EndDraft places those left over, and Save works only after
 * that.
 */
#include "draft/RookieDraft.h"

#include "files/CampFile.h"
#include "files/LeagueFile.h"
#include "files/LeagueHeader.h"
#include "model/Random.h"
#include "offseason/CareerManager.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/LeaguePath.h"
#include "platform/Letters.h"
#include "transactions/RosterRebuild.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

constexpr int64_t kCareerBlock = CCareerManager::kBlockSize;
// Size of the blank area the draft log file gets for one draft's text.
constexpr int kDraftLogBlock = 20000;

// Career block offsets of the head and the draft selection.
constexpr int64_t kCareerHead = 1;
constexpr int64_t kCareerDraftRound = 2426;

// A record without a name counts as an empty place, in the pool as in the camp.
bool Named(const CPlayer& p) { return !p.GetName().empty(); }

}  // namespace

// Running totals by draft position, so a position's own chance is the difference to the entry
// before it: 250 for the first, 200 for the second, 157 for the third. A lottery of three teams
// draws against 607, one of fourteen against 1004. The totals must keep rising, or the search in
// HoldLottery would pass over a position.
const int CRookieDraft::kLotteryOdds[kPositions] = {0,    250,  450,  607,  727,  816,  880,  924,  953,  971,  982,
                                                    989,  995,  1000, 1004, 1007, 1009, 1010, 1011, 1012, 1013, 1014,
                                                    1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025};

// One entry more than the pool size, because prospects are numbered from 1 and entry 0 stays
// unused.
CRookieDraft::CRookieDraft() : m_prospects(kPoolSize + 1), m_camp(kCampEntries) {}

// The :: is needed: inside the class the plain name finds this member, which hides the free
// function.
std::string CRookieDraft::LeagueFilePath(const char* extension) const
{
    return ::LeagueFilePath(m_strDataFolder, m_strLeagueName, extension);
}

// Keeps the nine rate maxima in the order ComputeRatingsFromStats takes them; Open and
// ComputerPick depend on them.
void CRookieDraft::SetMaxima(const CLeagueData& league)
{
    for (int k = 0; k < 9; ++k)
        m_nMaxima[k] = league.RateMaximum(k);
}

// Fills m_order with the owners of the picks and sorts the positions worst record first. Whole
// columns move, one position through all rounds, so a traded pick stays at the place its original
// team's record earned. Afterwards the teams that missed the playoffs stand at positions 1 to
// m_nLotteryTeams, which is what the lottery relies on.
void CRookieDraft::SetDraftOrder(const CDraftPicks& ownerTable)
{
    const int n = std::clamp(m_nTeams, 0, kMaxTeams);
    for (int r = 1; r <= kRounds; ++r)
        for (int i = 1; i < kPositions; ++i)
            m_order[r][i] = ownerTable.owner[1][r][i];

    double key[kPositions] = {};
    m_nLotteryTeams = 0;
    for (int t = 1; t <= n; ++t) {
        // The added 1 puts playoff teams behind the others whatever their record: .550 with
        // playoffs gives 1.55 and .600 without gives 0.6, so the second team picks earlier.
        key[t] = (m_bMadePlayoffs[t - 1] ? 1 : 0) + m_dWinPct[t - 1];
        if (!m_bMadePlayoffs[t - 1])
            ++m_nLotteryTeams;
    }
    // The exchange pass over all pairs: its tie order is part of the behaviour.
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (key[i] <= key[j]) {
                std::swap(key[i], key[j]);
                for (int r = 1; r <= kRounds; ++r)
                    std::swap(m_order[r][i], m_order[r][j]);
            }
}

// Copies the rosters into the wider camp layout. Team t (from 0) has its slot s at t *
// kRosterPlaces + s in the league but at t * kCampPlaces + s here, so the slots above
// kRosterPlaces stay free for rookies. The free agents move to their own range from
// kFirstCampFreeAgent on.
void CRookieDraft::BuildCamp(const CPlayer* players)
{
    for (int t = 0; t < kMaxTeams; ++t)
        for (int s = 1; s <= kRosterPlaces; ++s)
            m_camp[t * kCampPlaces + s] = players[t * kRosterPlaces + s];
    for (int k = 1; k <= kPoolSize; ++k)
        m_camp[kFirstCampFreeAgent - 1 + k] = players[kLastRostered + k];
}

// Loads the prospects, from the .roo file if there is one and from the .kie file otherwise;
// m_bDraftPool records which it was. With neither file it returns false and the prospects stay as
// they were.
bool CRookieDraft::Open()
{
    const std::string roo = LeagueFilePath(".roo");
    const std::string kie = LeagueFilePath(".kie");
    m_bDraftPool = CFileStream::Exists(roo);
    const std::string pool = m_bDraftPool ? roo : kie;
    if (!CFileStream::Exists(pool))
        return false;

    auto file = std::make_unique<CLeagueFile>();
    file->ReadProspectPool(pool);
    for (int k = 1; k <= kPoolSize; ++k) {
        CPlayer p = file->m_pProspects[k];
        p.rookieContract = true;
        p.ComputeRatingsFromStats(m_nMaxima[0], m_nMaxima[1], m_nMaxima[2], m_nMaxima[3], m_nMaxima[4], m_nMaxima[5],
                                  m_nMaxima[6], m_nMaxima[7], m_nMaxima[8]);
        m_prospects[k] = p;
    }
    // Nameless records go behind the named ones, so entries 1..n are always the pool.
    std::stable_partition(m_prospects.begin() + 1, m_prospects.end(), Named);

    // Ids are counted now and written only when the draft is saved.
    const std::string car = LeagueFilePath(".car");
    // Highest id in use before the draft. MakePick counts up before it assigns: with 812 in the
    // file and 815 as the highest id in the camp, the first rookie gets 816. WriteCareerFile later
    // recognises new players by an id above this one.
    m_nFirstId = 0;
    if (CFileStream::Exists(car)) {
        CFileStream career(car, CFileStream::ModeRead);
        m_nFirstId = std::max(0, ReadIntFieldAt(career, 0, 5));
        career.Close();
    }
    // A count that is missing or behind the ids in use would hand rookies a veteran's id.
    for (const CPlayer& p : m_camp)
        m_nFirstId = std::max(m_nFirstId, p.id);
    m_nNextId = m_nFirstId;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Order and lottery

bool CRookieDraft::CanHoldLottery() const
{
    if (IsPreview() || m_bDraftStarted || m_bLotteryHeld || m_nLotteryTeams < 2)
        return false;
    // Two teams allow two draws, more allow three. The count below looks for as many owned lottery
    // positions, since with fewer HoldLottery could go on redrawing without finding a pick to
    // award.
    const int draws = m_nLotteryTeams < 3 ? 2 : 3;
    int owned = 0;
    for (int i = 1; i <= m_nLotteryTeams; ++i)
        if (m_order[1][i] > 0)
            ++owned;
    return owned >= draws;
}

std::vector<std::string> CRookieDraft::HoldLottery()
{
    std::vector<std::string> lines;
    if (!CanHoldLottery())
        return lines;
    // Set before the first draw, so a second call returns no lines and leaves the order alone.
    m_bLotteryHeld = true;

    const int n = std::clamp(m_nTeams, 0, kMaxTeams);
    const int lottery = std::min(m_nLotteryTeams, n);
    // Round one picks by team number: how many a team owns and how many have been drawn. A team
    // with two picks can win twice.
    int owned[kPositions] = {};
    int drawn[kPositions] = {};
    for (int i = 0; i < kPositions; ++i)
        if (m_order[1][i] >= 0 && m_order[1][i] < kPositions)
            ++owned[m_order[1][i]];

    const int draws = lottery < 3 ? 2 : 3;
    int* round1 = m_order[1];
    for (int d = 1; d <= draws; ++d) {
        for (;;) {
            // The draw falls on the first position whose running total reaches it: 300 is above
            // 250 but not above 450, so it goes to position 2.
            const int r = RandomInt(kLotteryOdds[lottery]);
            int i = 1;
            while (i < n && r > kLotteryOdds[i])
                ++i;
            const int t = round1[i];
            // Draw again when the position has no owner or its team has already had as many picks
            // drawn as it owns.
            if (t <= 0 || t >= kPositions || drawn[t] == owned[t])
                continue;
            ++drawn[t];
            // Takes the pick out at i, closes the gap, then opens one at d. With d = 1 and i = 4
            // the order A B C D E becomes D A B C E: the teams not drawn keep their order. Only
            // round one is changed.
            std::move(round1 + i + 1, round1 + kPositions, round1 + i);
            std::move_backward(round1 + d, round1 + kPositions - 1, round1 + kPositions);
            round1[d] = t;
            break;
        }
    }
    // Counts down from the last lottery position, so the first pick is announced at the end.
    for (int p = lottery; p >= 1; --p) {
        const int t = round1[p];
        lines.push_back(Format("Pick %d : %s ", p, t > 0 ? m_strTeamNames[t - 1].c_str() : ""));
    }
    return lines;
}

void CRookieDraft::RandomOrder()
{
    if (!CanReorder())
        return;
    const int n = std::clamp(m_nTeams, 0, kMaxTeams);
    // The new order is built in a copy, because columns of m_order are still being read while
    // others are filled. Position 0 and the positions beyond n keep their values through this
    // copy.
    int next[kRounds + 1][kPositions];
    std::copy(&m_order[0][0], &m_order[0][0] + (kRounds + 1) * kPositions, &next[0][0]);
    bool used[kPositions] = {};
    for (int i = 1; i <= n; ++i) {
        int p = 0;
        do
            p = RandomInt(n);
        while (used[p]);
        used[p] = true;
        // The same p serves all rounds, so the picks of one position stay together.
        for (int r = 1; r <= kRounds; ++r)
            next[r][i] = m_order[r][p];
    }
    std::copy(&next[0][0], &next[0][0] + (kRounds + 1) * kPositions, &m_order[0][0]);
}

// Shows the chances out of a total of kLotteryOdds[m_nLotteryTeams], by the owner of the pick and
// not by the team whose record earned it.
std::vector<std::string> CRookieDraft::ChanceLines() const
{
    std::vector<std::string> lines;
    for (int p = 1; p <= m_nLotteryTeams && p < kPositions; ++p) {
        const int t = m_order[1][p];
        lines.push_back(Format("%s (%d) chances", t > 0 ? m_strTeamNames[t - 1].c_str() : "",
                               kLotteryOdds[p] - kLotteryOdds[p - 1]));
    }
    return lines;
}

std::vector<std::string> CRookieDraft::DraftOrderLines() const
{
    std::vector<std::string> lines;
    const int n = std::clamp(m_nTeams, 0, kMaxTeams);
    for (int r = 1; r <= kRounds; ++r) {
        for (int i = 1; i <= n; ++i) {
            const int t = m_order[r][i];
            // Picks without an owner or a team name get no line, so a line's place in the list
            // need not be its pick number.
            if (t > 0 && !m_strTeamNames[t - 1].empty())
                lines.push_back(m_strTeamNames[t - 1]);
        }
        if (r == 1) {
            lines.emplace_back();
            lines.emplace_back("*Round 2*");
        }
    }
    return lines;
}

// ---------------------------------------------------------------------------------------------
// Prospects

int CRookieDraft::ProspectCount() const
{
    // Stops at the first nameless entry, so the named prospects must fill entries 1..n without a
    // gap. Open, SortProspects and RemoveProspect keep it that way.
    int n = 0;
    while (n < kPoolSize && Named(m_prospects[n + 1]))
        ++n;
    return n;
}

// Rates the prospects as one team's scout sees them. team counts from 0 here, unlike the numbers
// in m_order, which count from 1. The grades are stored in the prospects, so a sort made for an
// earlier view has to be repeated.
void CRookieDraft::ViewAs(int team)
{
    const CStaffMember& scout = m_scouts[std::clamp(team, 0, kTeamTableSize - 1)];
    for (int k = 1; k <= kPoolSize; ++k) {
        CPlayer& p = m_prospects[k];
        if (!Named(p))
            continue;
        ValueForManager(p, scout, 1);
        p.ComputeRatingGrades(scout);
    }
}

// Column 0 sorts by position in ascending text order; columns 1 to 22 put the highest value first,
// so column 2 starts with the oldest. Other columns leave the order alone. Entry numbers change
// with the sort, so a k for MakePick must come from the current order.
void CRookieDraft::SortProspects(int column)
{
    m_nSortColumn = column;
    const auto key = [column](const CPlayer& p) -> double {
        if (column == 1)
            return p.ageAdjustedValue + 50;
        if (column == 2)
            return p.age;
        if (column >= 3 && column <= 14)
            return p.ratingGrades[column - 3];
        // Columns 15 to 22 in this order: 15 reads outsideOffense and 22 transitionDefense.
        static const int CPlayer::*const kRatings[8] = {
            &CPlayer::outsideOffense, &CPlayer::drivingOffense, &CPlayer::postOffense, &CPlayer::transitionOffense,
            &CPlayer::outsideDefense, &CPlayer::drivingDefense, &CPlayer::postDefense, &CPlayer::transitionDefense};
        if (column >= 15 && column <= 22)
            return p.*kRatings[column - 15];
        return 0;
    };
    // The exchange pass over the named entries only, so the pool stays in entries 1..n.
    const int n = ProspectCount();
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            CPlayer& a = m_prospects[i];
            CPlayer& b = m_prospects[j];
            const bool exchange =
                column == 0 ? a.position < b.position : (column >= 1 && column <= 22 && key(a) > key(b));
            if (exchange)
                std::swap(a, b);
        }
}

// ---------------------------------------------------------------------------------------------
// Drafting

std::string CRookieDraft::SelectionMessage() const
{
    // A pick without an owner gives 0 here, and the message then starts with an empty name.
    const int t = TeamOnClock();
    const std::string name = t > 0 ? m_strTeamNames[t - 1] : std::string();
    return name + " General Manager please make your selection.";
}

// Takes the team counted from 0; Draft looks at the controllers again before the next pick, so the
// switch counts from there.
void CRookieDraft::ToggleController(int team)
{
    if (team < 0 || team >= kTeamTableSize)
        return;
    m_controllers[team] = Switched(m_controllers[team]);
}

// Lets computer teams pick until a user team is on the clock or the draft is over. If a user team
// is already on the clock it returns at once, without a pick and without re-sorting the pool.
CRookieDraft::Outcome CRookieDraft::Draft(int viewTeam)
{
    Outcome outcome;
    if (IsPreview() || m_bDraftOver)
        return outcome;
    if (!m_bDraftStarted) {
        m_log.clear();
        m_log.push_back(Format("* Start Round %d *", 1));
        m_bDraftStarted = true;
    }
    const auto byUser = [this](int t) { return t > 0 && IsUser(m_controllers[t - 1]); };
    if (byUser(TeamOnClock())) {
        outcome.waitingForUser = true;
        return outcome;
    }
    // ComputerPick takes the first prospect that fits in pool order, so this ranking, as
    // viewTeam's scout sees the pool, decides who that is. The ratings have to come before the
    // sort that reads them.
    ViewAs(viewTeam);
    SortProspects(1);
    do {
        const int k = ComputerPick();
        if (k == 0) {
            EndDraft();
            break;
        }
        MakePick(k);
    } while (!m_bDraftOver && !byUser(TeamOnClock()));
    // With the draft not over, the loop can have ended only because a user team is on the clock.
    outcome.waitingForUser = !m_bDraftOver;
    return outcome;
}

// Returns a pool entry, or 0 for an empty pool. First choice is the first prospect at a position
// where the camp has fewer than two players who pass the scoring and shooting test; next the first
// at a position without a strong young player; otherwise entry 1.
int CRookieDraft::ComputerPick()
{
    if (ProspectCount() == 0)
        return 0;
    const int team = TeamOnClock();
    // Nobody owns this pick. An existing entry is enough, since MakePick then logs a pass and
    // leaves the prospect in the pool.
    if (team <= 0)
        return 1;
    const CStaffMember& scout = m_scouts[team - 1];
    const int need = m_generalManagers[team - 1].ratings[kDraftsByNeedRating];

    int playing[5] = {};
    bool needed[5] = {true, true, true, true, true};
    for (int s = 1; s <= kCampPlaces; ++s) {
        // A copy, so that rating the player here leaves his camp record as it is.
        CPlayer p = m_camp[(team - 1) * kCampPlaces + s];
        if (!Named(p))
            continue;
        const double value = ValueForManager(p, scout, 1);
        const int y = p.peakAge - p.age;
        // y is the number of years to his peak. A higher need rating lowers the bar: with y = 3
        // the draw must exceed 8 at need 5, but 11 at need 2. A player at or past his peak never
        // counts as young.
        const bool young = y > 0 && RandomInt(12) > y - need + 10;
        const int position = PositionIndex(p.position);
        if (value > m_dStrengthThreshold && young && position >= 0)
            needed[position] = false;
        p.ComputeRatingsFromStats(m_nMaxima[0], m_nMaxima[1], m_nMaxima[2], m_nMaxima[3], m_nMaxima[4], m_nMaxima[5],
                                  m_nMaxima[6], m_nMaxima[7], m_nMaxima[8]);
        if (position >= 0 && p.statRatings[kRating2ptScoring] >= 5 && p.statRatings[kRatingFtScoring] >= 5 &&
            p.statRatings[kRating2ptShooting] > 0)
            ++playing[position];
    }
    const int n = ProspectCount();
    for (int k = 1; k <= n; ++k) {
        const int position = PositionIndex(m_prospects[k].position);
        if (position >= 0 && playing[position] < 2)
            return k;
    }
    for (int k = 1; k <= n; ++k) {
        const int position = PositionIndex(m_prospects[k].position);
        if (position >= 0 && needed[position])
            return k;
    }
    return 1;
}

// Makes the pick on the clock with pool entry k. A false return has changed nothing. After a true
// one the entries behind k have moved down, unless the team passed.
bool CRookieDraft::MakePick(int k)
{
    if (IsPreview() || m_bDraftOver || k < 1 || k > kPoolSize || !Named(m_prospects[k]))
        return false;
    m_bDraftStarted = true;
    const int team = TeamOnClock();
    m_log.push_back(Format("Round %d Pick %d", m_nRound, m_nPick));

    // A rookie never takes a camp player's place: the first empty slot from 15 on.
    int entry = 0;
    if (team > 0 && team <= kMaxTeams)
        for (int s = kFirstRookieSlot; s <= kCampPlaces && entry == 0; ++s)
            if (!Named(m_camp[(team - 1) * kCampPlaces + s]))
                entry = (team - 1) * kCampPlaces + s;

    if (entry == 0) {
        const std::string name = team > 0 ? m_strTeamNames[team - 1] : std::string();
        m_log.push_back(name + ": passes, no room in camp");
        // A pass is recorded with id 0, so that the index in m_draftedIds remains the overall pick
        // number from which WriteCareerFile works out round and pick.
        m_draftedIds[++m_nDrafted] = 0;
    } else {
        CPlayer rookie = m_prospects[k];
        rookie.draftRound = m_nRound;
        rookie.draftPick = m_nPick;
        rookie.id = ++m_nNextId;
        m_camp[entry] = rookie;
        m_draftedIds[++m_nDrafted] = m_nNextId;
        m_log.push_back(m_strTeamNames[team - 1] + ": " + rookie.position + " " + rookie.GetName());
        RemoveProspect(k);
    }
    // Comes after the log lines and the rookie's draft fields, which need the round and pick still
    // on the clock.
    AdvancePick();
    // AdvancePick may have ended the draft already; a second EndDraft would number the undrafted
    // prospects again.
    if (!m_bDraftOver && ProspectCount() == 0)
        EndDraft();
    return true;
}

// Moving the rest down keeps the pool free of gaps, and blanking the last entry removes the
// leftover of the move.
void CRookieDraft::RemoveProspect(int k)
{
    std::move(m_prospects.begin() + k + 1, m_prospects.end(), m_prospects.begin() + k);
    m_prospects[kPoolSize] = CPlayer();
}

// m_nPick runs from 1 to m_nTeams; stepping past that closes the round, and closing the last round
// ends the draft.
void CRookieDraft::AdvancePick()
{
    if (++m_nPick <= m_nTeams)
        return;
    m_log.push_back(Format("* End of Round %d *", m_nRound));
    m_nPick = 1;
    if (++m_nRound > kRounds)
        EndDraft();
}

void CRookieDraft::EndDraft()
{
    m_log.emplace_back("* End of Draft *");
    m_bDraftOver = true;
    m_nRound = kRounds + 1;
    m_nPick = 1;
    PlaceUndraftedProspects();
}

// Gives the undrafted ids that follow those of the drafted and puts them into the camp's undrafted
// range. Blank pool entries are copied too, clearing the places behind them.
void CRookieDraft::PlaceUndraftedProspects()
{
    for (int j = 1; j <= kPoolSize; ++j) {
        CPlayer p = m_prospects[j];
        if (Named(p))
            p.id = ++m_nNextId;
        m_camp[kFirstUndraftedEntry - 1 + j] = p;
    }
}

// ---------------------------------------------------------------------------------------------
// Saving

bool CRookieDraft::Save()
{
    // Refuses until EndDraft has run, since the undrafted get their ids and camp places there.
    if (IsPreview() || !m_bDraftOver)
        return false;
    CreateBlankCampFile(LeagueFilePath(".cam"));
    WriteCareerFile();
    {
        auto file = std::make_unique<CLeagueFile>();
        // Nameless entries are written as fresh blank records, so stray fields in them do not
        // reach the file.
        for (int k = 0; k < kCampEntries; ++k)
            file->m_League.players[k] = Named(m_camp[k]) ? m_camp[k] : CPlayer();
        file->WriteCampFile(LeagueFilePath(".cam"));
    }
    // The log heading uses m_nYear, so it must be written before the year moves on.
    WriteDraftLog();
    WriteLeagueHeaderYear(LeagueFilePath(".lge"), m_nYear + 1);
    // With the .roo file gone, a later Open no longer finds the pool that was just drafted.
    const std::string roo = LeagueFilePath(".roo");
    if (CFileStream::Exists(roo))
        CFileStream::Remove(roo);
    // The season moves on once everything is written: a save refused on the way, taken back,
    // is made again for the same season.
    ++m_nYear;
    return true;
}

// Stores the new id count, then two pieces per rookie: the head of his record and, if he was
// drafted, his selection. Both are found by id, at kCareerBlock * id plus the piece's offset.
void CRookieDraft::WriteCareerFile()
{
    auto manager = std::make_unique<CCareerManager>();
    manager->m_strDataFolder = m_strDataFolder;
    manager->m_strLeagueName = m_strLeagueName;
    manager->CreateCareerFile();
    manager->WriteCareerCount(m_nNextId);

    CFileStream file(LeagueFilePath(".car"), CFileStream::ModeReadWrite);
    for (const CPlayer& p : m_camp) {
        // Players with older ids are skipped and their heads stay untouched; the undrafted rookies
        // have new ids and are included.
        if (p.id <= m_nFirstId || !Named(p))
            continue;
        const int64_t b = kCareerBlock * p.id + kCareerHead;
        // Seven characters of numbers and sixteen of name fill the 23 exactly.
        std::string head(23, ' ');
        PutInt(head, 0, 0, 2);
        PutInt(head, 2, p.peakAge, 2);
        PutInt(head, 4, p.talent, 1);
        PutInt(head, 5, p.skill, 1);
        PutInt(head, 6, p.intangibles, 1);
        PutText(head, 7, p.GetName(), 16);
        file.Seek(b);
        file.Write(head);
    }
    // Overall pick i is pick j of round a.
    int round = 1;
    int pick = 0;
    for (int i = 1; i <= m_nDrafted; ++i) {
        // With 30 teams, overall pick 31 becomes pick 1 of round 2. This works because passes take
        // up an index as well.
        if (++pick > m_nTeams) {
            ++round;
            pick = 1;
        }
        if (m_draftedIds[i] <= 0)
            continue;
        std::string selection(5, ' ');
        PutInt(selection, 0, round, 1);
        PutInt(selection, 1, pick, 2);
        PutInt(selection, 3, i, 2);
        file.Seek(kCareerBlock * m_draftedIds[i] + kCareerDraftRound);
        file.Write(selection);
    }
    file.Close();
}

// Puts this draft's text into the blank area at the end of the log file and adds a new blank area
// behind it, so earlier drafts are kept.
void CRookieDraft::WriteDraftLog()
{
    const std::string path = LeagueFilePath(".dra");
    if (!CFileStream::Exists(path)) {
        CFileStream created(path, CFileStream::ModeCreate);
        created.Write(std::string(kDraftLogBlock, ' '));
        created.Close();
    }
    std::string text = Format("***** %d rookie draft *****", m_nYear) + "\r\n";
    for (const std::string& line : m_log)
        if (!line.empty())
            text += line + "\r\n";
    // A block holds 19,999 bytes of text; a longer log is cut rather than spill into the next.
    text.resize(WholeLettersIn(text, static_cast<size_t>(kDraftLogBlock - 1)));

    CFileStream file(path, CFileStream::ModeReadWrite);
    int64_t length = file.Length();
    if (length < kDraftLogBlock) {  // a cut file gets its first block back before the new one
        file.Seek(length);
        file.Write(std::string(static_cast<size_t>(kDraftLogBlock - length), ' '));
        length = kDraftLogBlock;
    }
    // The text starts one byte into the file's last 20,000 bytes: in a new file of length 20,000
    // that is byte 1. The length must be read before this point, because the positions below are
    // counted from the old end.
    file.Seek(length - (kDraftLogBlock - 1));
    file.Write(text);
    file.SetLength(length + kDraftLogBlock);
    // For an old length of 20,000 the new blanks run from byte 20,001 to 40,000.
    file.Seek(length + 1);
    file.Write(std::string(kDraftLogBlock, ' '));
    file.Close();
}
