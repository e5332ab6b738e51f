/*
 * Plays the staff hiring period on copies of the document's staff and front offices. m_source
 * holds the people, with team t's own staff at position t; m_pool is the copy that offers and
 * hirings change, and m_new the final arrangement that is saved. The order is CopyFrom, Open,
 * ProcessFirings, then offers and RunHiringsPass as often as needed, and EndPeriod last. Offers
 * and hirings need both m_bHiringPending and m_bHiringActive, and in a pending period the second
 * is set only by ProcessFirings.
 */
#include "franchise/StaffHiringPeriod.h"

#include "doc/KorDoc.h"
#include "offseason/CareerManager.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/LeaguePath.h"
#include "platform/Letters.h"

namespace {

constexpr int kBuiltInNames = 11;  // unnamed people get the lists' names 1..11 in turn
constexpr int kUnnamedAge = 50;
constexpr int kHiredScore = 16;  // a new hire's least security score

// The job order of the outcome lines and of the computer's searches.
constexpr StaffJob kCoachScoutGM[] = {kCoachJob, kScoutJob, kGMJob};

int DevelopmentAgeLimit(StaffJob job) { return job == kScoutJob ? 54 : job == kCoachJob ? 50 : 52; }

}  // namespace

CStaffHiringPeriod::CStaffHiringPeriod() : m_names(std::make_unique<CCareerManager>()) {}

CStaffHiringPeriod::~CStaffHiringPeriod() = default;

const char* CStaffHiringPeriod::JobWord(StaffJob job)
{
    return job == kScoutJob ? "scout" : job == kCoachJob ? "coach" : "GM";
}

void CStaffHiringPeriod::CopyFrom(const CKorDoc& doc)
{
    m_strDataFolder = doc.m_strDataFolder;
    m_strLeagueName = doc.GetLeagueName();
    m_bHiringPending = doc.m_bStaffHiringPending;
    m_nTeamCount = doc.m_nTeamCount;
    for (int i = 0; i < kPeople; ++i) {
        m_source[kScoutJob][i] = doc.m_pScouts[i];
        m_source[kCoachJob][i] = doc.m_pCoaches[i];
        m_source[kGMJob][i] = doc.m_pGeneralManagers[i];
        m_offices[i].CopyOwnFields(doc.m_pFrontOffices[i]);
    }
    for (int t = 0; t < kTeamTableSize; ++t) {
        // A document may have no standings; m_standings then keeps what it had.
        if (doc.m_pStandings)
            m_standings[t] = doc.m_pStandings[t];
        m_controller[t] = doc.m_offCourtController[t];
        m_strTeamName[t] = doc.m_strTeamNames[t];
    }
}

void CStaffHiringPeriod::Open()
{
    m_names->m_strDataFolder = m_strDataFolder;
    m_names->m_strLeagueName = m_strLeagueName;
    try {
        m_names->LoadNamePools();
    } catch (const CFileException&) {
        // Without the lists the unnamed stay unnamed (and unlisted); the end of the period,
        // which needs them for the retirees' successors, reports the missing file.
    }
    // In a pending period hiring stays closed until ProcessFirings has run.
    m_bHiringActive = !m_bHiringPending;
    // Comes before the names, because AssignCandidateNames also copies m_source into the pool, and
    // the copies must carry these figures.
    ComputeJobAttractiveness();
    AssignCandidateNames();
}

// Decides who leaves, first for the teams' staff and then for the people without a team. It runs
// once: a second run would draw the retirements and resignations again and add their lines twice.
void CStaffHiringPeriod::ProcessFirings()
{
    if (!m_bHiringPending || m_bFiringsDone)
        return;
    m_bFiringsDone = true;
    m_bHiringActive = true;
    const int teams = std::clamp(m_nTeamCount, 0, kMaxTeams);
    for (int t = 0; t < teams; ++t) {
        CFrontOffice& office = m_offices[t];
        // Ties each holder to his team afresh. The team number from 1 in previousTeams is what
        // later stops FindBest from offering him his old job.
        for (StaffJob job : kStaffJobs) {
            CStaffMember& holder = m_source[job][t];
            holder.status = "active";
            holder.teamLinks[job] = t;
            holder.previousTeams[job] = t + 1;
        }
        CStaffMember& scout = m_source[kScoutJob][t];
        CStaffMember& coach = m_source[kCoachJob][t];
        CStaffMember& gm = m_source[kGMJob][t];
        // The program fires nobody on a user's team, but resignations and retirements below apply
        // to every team.
        if (!IsUserTeam(t)) {
            coach.fired = office.DecideFireCoach(coach);
            scout.fired = office.DecideFireScout(scout);
            gm.fired = office.DecideFireGM(gm);
        }
        const double winPct = m_standings[t].m_dWinPct;
        for (StaffJob job : kStaffJobs) {
            CStaffMember& holder = m_source[job][t];
            holder.resigning[job] = office.WillResign(job, holder, winPct);
            holder.retiring[job] = CFrontOffice::WillRetire(job, holder);
        }
        for (StaffJob job : kCoachScoutGM) {
            CStaffMember& holder = m_source[job][t];
            const char* verb = nullptr;
            // One person gets one fate: firing goes before retirement, and retirement before
            // resignation.
            if (holder.fired) {
                verb = "is fired";
                holder.status = "fired";
            } else if (holder.retiring[job] || holder.resigning[job]) {
                const bool retires = holder.retiring[job];
                verb = retires ? "retires" : "resigns";
                holder.status = retires ? "retires" : "quits";
                // DecideFire opens a job only when it fires, so a job left by choice is opened
                // here. The fired flag is set as well, and so marks anyone who has left his team.
                office.JobOpen(job) = true;
                holder.fired = true;
            } else {
                continue;
            }
            // A link of -1 puts the person on the market. Retirees have it too, and are kept out
            // by their status instead.
            holder.teamLinks[job] = -1;
            holder.label.clear();  // no longer the team's: its name stays with whoever it hires
            m_firingLines.push_back(
                Format("%s %s as the %s %s", holder.name.c_str(), verb, m_strTeamName[t].c_str(), JobWord(job)));
        }
    }
    // Positions from the team count up hold people without a team. They can only retire, and no
    // job opens through them.
    for (int i = teams; i < kPeople; ++i) {
        for (StaffJob job : kStaffJobs)
            m_source[job][i].retiring[job] = CFrontOffice::WillRetire(job, m_source[job][i]);
        for (StaffJob job : kCoachScoutGM) {
            CStaffMember& person = m_source[job][i];
            if (!person.retiring[job])
                continue;
            person.status = "retires";
            const char* title = job == kScoutJob ? "Scout" : job == kCoachJob ? "Coach" : "GM";
            m_firingLines.push_back(Format("%s %s retires", title, person.name.c_str()));
        }
    }
    // Must follow all the changes above: AssignCandidateNames copies m_source into the pool that
    // offers are made from.
    ComputeJobAttractiveness();
    AssignCandidateNames();
}

void CStaffHiringPeriod::ComputeJobAttractiveness()
{
    const int teams = std::clamp(m_nTeamCount, 0, kMaxTeams);
    for (int t = 0; t < teams; ++t) {
        const CFrontOffice& o = m_offices[t];
        // Wins per loss, not a share of games: 60-30 gives 2.0. Without losses the divisor is 1,
        // so 10-0 gives 10.
        const double record = static_cast<double>(o.franchiseWins) / (o.franchiseLosses == 0 ? 1 : o.franchiseLosses);
        const double strength = o.rosterStrength;
        const double stability = o.stabilityFigure;
        const double values[3] = {0.02 * strength + 0.1 * stability + record,
                                  0.03 * strength + 0.05 * stability + 2 * record,
                                  0.04 * strength + 0.2 * stability + 0.5 * record};
        // The figure belongs to the team and the job, so each person gets the same one for team t.
        for (StaffJob job : kStaffJobs)
            for (int i = 0; i < kPeople; ++i)
                m_source[job][i].attractiveness[t] = values[job];
    }
}

// Starts the market afresh: clears the hired marks, names the unnamed, copies m_source into the
// pool and drops the user offers. Hirings live in the pool only, so calling this after a hiring
// pass would lose them.
void CStaffHiringPeriod::AssignCandidateNames()
{
    for (CFrontOffice& office : m_offices)
        for (StaffJob job : kStaffJobs)
            office.HiredThisPeriod(job) = false;
    int k = 0;
    for (int i = 0; i < kPeople; ++i) {
        for (StaffJob job : kStaffJobs) {
            CStaffMember& person = m_source[job][i];
            if (!person.name.empty())
                continue;
            // Runs from 1 to 11 and then back to 1 (11 % 11 + 1); index 0 of the lists is not
            // used. The count moves on even when a list has no name at that place.
            k = k % kBuiltInNames + 1;
            const std::string& first = m_names->m_strFirstNames[k];
            const std::string& last = m_names->m_strLastNames[k];
            if (!first.empty() && !last.empty()) {
                person.name = first + " " + last;
                KnowName(person.name);
            }
            person.age = kUnnamedAge;
        }
    }
    for (StaffJob job : kStaffJobs)
        for (int i = 0; i < kPoolSize; ++i)
            m_pool[job][i] = m_source[job][i];
    for (CFrontOffice& office : m_offices)
        for (StaffJob job : kStaffJobs)
            office.UserOffer(job) = false;
}

// Picks a target for each open job of the teams not run by a user. Targets go out of date with
// every hiring, so RunHiringsPass calls this again before each person decides.
void CStaffHiringPeriod::MakeComputerOffers()
{
    const int teams = std::clamp(m_nTeamCount, 0, kMaxTeams);
    for (int t = 0; t < teams; ++t) {
        if (IsUserTeam(t))
            continue;
        for (StaffJob job : kCoachScoutGM)
            if (m_offices[t].JobOpen(job))
                m_offices[t].FindBest(job, m_pool[job], t + 1);
    }
}

// Allows one offer per job and team in a pass, to a named person who is free and not retiring. An
// open job is not required: a user's team may go after someone while its own man is still in
// place, and Hire then lets that man go.
bool CStaffHiringPeriod::CanOffer(int team, StaffJob job, int position) const
{
    if (!m_bHiringActive || !m_bHiringPending || team < 0 || team >= std::min(m_nTeamCount, kMaxTeams) ||
        !IsUserTeam(team) || position < 0 || position >= kPeople)
        return false;
    const CStaffMember& person = m_pool[job][position];
    const CFrontOffice& office = m_offices[team];
    return !person.name.empty() && person.teamLinks[job] == -1 && person.status != "retires" &&
           !office.HiredThisPeriod(job) && !office.UserOffer(job);
}

bool CStaffHiringPeriod::OfferJob(int team, StaffJob job, int position)
{
    if (!CanOffer(team, job, position))
        return false;
    MakeComputerOffers();
    CFrontOffice& office = m_offices[team];
    office.OfferTarget(job) = position;
    // This flag makes the target count in RunHiringsPass; for a user's team OfferTarget alone
    // means nothing.
    office.UserOffer(job) = true;
    m_offerLines.push_back(Format("%s receives an offer to %s the %s", m_pool[job][position].name.c_str(), JobWord(job),
                                  m_strTeamName[team].c_str()));
    return true;
}

// Moves the person at this position to the team and closes the job. The text goes to the hiring
// lines, and also to the offer lines when the team had a user's offer out.
void CStaffHiringPeriod::Hire(StaffJob job, int position, int team, const std::string& text)
{
    CFrontOffice& office = m_offices[team];
    office.JobOpen(job) = false;
    office.HiredThisPeriod(job) = true;
    if (office.UserOffer(job))
        m_offerLines.push_back(text);
    CStaffMember* pool = m_pool[job];
    // Finds the person who still holds this job with the team, if there is one, and releases him.
    // The new hire's own position is skipped, so he cannot be released by his own hiring.
    for (int p = kPeople - 1; p >= 0; --p) {
        if (p == position || pool[p].teamLinks[job] != team)
            continue;
        pool[p].label.clear();
        pool[p].fired = true;
        pool[p].status = "fired";
        pool[p].teamLinks[job] = -1;
        break;
    }
    CStaffMember& person = pool[position];
    person.teamLinks[job] = team;
    person.label = m_strTeamName[team];
    person.fired = false;
    // ApplyHirings looks for this status to raise a low security score.
    person.status = "hired";
    m_hiringLines.push_back(text);
}

// Goes through the people one by one and lets each weigh the offers for all three jobs. Returns
// whether jobs are still to be filled, and sets m_bReadyToEnd when none were.
bool CStaffHiringPeriod::RunHiringsPass()
{
    if (!m_bHiringActive || !m_bHiringPending)
        return false;
    const int teams = std::clamp(m_nTeamCount, 0, kMaxTeams);
    bool anyOpen = false;
    for (int k = 0; k < kPeople; ++k) {
        MakeComputerOffers();
        for (StaffJob job : kStaffJobs) {
            int offers[kTeamTableSize];
            for (int t = 0; t < kTeamTableSize; ++t) {
                const CFrontOffice& o = m_offices[t];
                // A user's team takes part only with an offer made by the user, a computer team
                // whenever its job is open. The value -1 stands for no offer.
                const bool offering = t < teams && (IsUserTeam(t) ? o.UserOffer(job) : o.JobOpen(job));
                offers[t] = offering ? o.OfferTarget(job) : -1;
            }
            CStaffMember& person = m_pool[job][k];
            const int u = person.ChooseJobOffer(job, offers, k, teams);
            if (u < 0)
                continue;
            const CFrontOffice& office = m_offices[u];
            // Nobody is hired by the team he is already with, nor for a job filled earlier in the
            // period. A computer team's job must still be open, while a user's team may replace
            // its holder.
            if (person.teamLinks[job] == u || office.HiredThisPeriod(job) || (!office.JobOpen(job) && !IsUserTeam(u)))
                continue;
            Hire(job, k, u,
                 Format("%s accepts the %s offer to %s", person.name.c_str(), m_strTeamName[u].c_str(), JobWord(job)));
        }
        // Gathered after each person, so a job filled only by person 40 was open after person 0
        // and the pass still returns true. The next pass finds it closed.
        for (int t = 0; t < teams; ++t)
            for (StaffJob job : kStaffJobs)
                anyOpen = anyOpen || m_offices[t].JobOpen(job);
    }
    if (!anyOpen)
        m_bReadyToEnd = true;
    // A user's offer lasts for one pass. If it is not accepted, it has to be made again.
    for (CFrontOffice& office : m_offices)
        for (StaffJob job : kStaffJobs)
            office.UserOffer(job) = false;
    return anyOpen;
}

std::vector<std::string> CStaffHiringPeriod::UserJobsOpen() const
{
    std::vector<std::string> jobs;
    for (int t = 0; t < std::clamp(m_nTeamCount, 0, kMaxTeams); ++t)
        for (StaffJob job : kStaffJobs)
            if (IsUserTeam(t) && m_offices[t].JobOpen(job))
                jobs.push_back(m_strTeamName[t] + " " + JobWord(job));
    return jobs;
}

// Here order[i] is the old position of the person who moves to i, and it must name each position
// exactly once. If order[0] is 2, old person 2 comes first and a target of 2 becomes 0.
void CStaffHiringPeriod::ReorderPool(StaffJob job, const std::vector<int>& order)
{
    std::vector<CStaffMember> old(m_pool[job], m_pool[job] + kPeople);
    std::vector<int> newPosition(kPeople);
    for (int i = 0; i < kPeople; ++i) {
        m_pool[job][i] = old[order[i]];
        newPosition[order[i]] = i;
    }
    // An offer is made to a person: it moves with him.
    for (CFrontOffice& office : m_offices) {
        int& target = office.OfferTarget(job);
        // A target of -1 means nobody and stays as it is.
        if (target >= 0 && target < kPeople)
            target = newPosition[target];
    }
}

// Turns the pool into next season's staff and saves it. The work is done on copies, so the pool
// itself stays unchanged.
void CStaffHiringPeriod::ApplyHirings()
{
    m_names->m_strDataFolder = m_strDataFolder;
    m_names->m_strLeagueName = m_strLeagueName;
    // Read before anything is changed, so an exception here leaves m_new and the saved files as
    // they were.
    m_names->ReadNamePools();
    const int teams = std::clamp(m_nTeamCount, 0, kMaxTeams);

    std::vector<CStaffMember> work[3];
    for (StaffJob job : kStaffJobs)
        work[job].assign(m_pool[job], m_pool[job] + kPeople);
    for (int i = 0; i < kPeople; ++i) {
        for (StaffJob job : kStaffJobs) {
            CStaffMember& person = work[job][i];
            if (person.status != "retires")
                continue;
            // A retiree's place goes to a newly made person, so the number of people stays the
            // same.
            person.name = m_names->RandomPersonName();
            person.Randomize();
        }
        for (StaffJob job : kStaffJobs) {
            CStaffMember& person = work[job][i];
            int& score = person.counters[CStaffMember::kSecurityScore];
            // A low score from an earlier job does not follow a new hire: 9 becomes 16, while 40
            // stays 40.
            if (person.status == "hired" && score < kHiredScore)
                score = kHiredScore;
        }
    }

    // Team t's staff at position t, the free people after them in pool order. A person whose
    // place is taken, or who finds no place at or after the team count (a job left vacant), takes
    // the first place left, so nobody is lost and nothing lands past the last position.
    for (StaffJob job : kStaffJobs) {
        bool taken[kPeople] = {};
        std::vector<int> loose;
        for (int i = 0; i < kPeople; ++i) {
            const int link = work[job][i].teamLinks[job];
            // If two people carry the same link, the first in pool order keeps the place and the
            // other joins the loose ones.
            if (link >= 0 && link < teams && !taken[link]) {
                m_new[job][link] = work[job][i];
                taken[link] = true;
            } else {
                loose.push_back(i);
            }
        }
        int next = teams;
        for (int i : loose) {
            while (next < kPeople && taken[next])
                ++next;
            int place = next;
            // With 30 teams and a vacancy at position 4 there is one more loose person than places
            // from 30 up, and the last one lands at 4. There are as many people as places, so the
            // search from 0 finds a free one.
            if (place >= kPeople) {
                place = 0;
                while (taken[place])
                    ++place;
            }
            m_new[job][place] = work[job][i];
            taken[place] = true;
        }
    }
    for (int i = 0; i < kPeople; ++i)
        for (StaffJob job : kStaffJobs) {
            CStaffMember& person = m_new[job][i];
            // The person's own rating shifts the age limit of the job: a coach with rating 3 gets
            // 50 + 3 = 53.
            person.DevelopYearly(DevelopmentAgeLimit(job) + person.ratings[CStaffMember::kDevelopmentRating]);
        }

    // SaveStaffFile uses only its arguments, so any front office would do for the call.
    m_offices[0].SaveStaffFile(LeagueFilePath(m_strDataFolder, m_strLeagueName, ".fro"), m_new[kScoutJob],
                               m_new[kCoachJob], m_new[kGMJob]);
    // Comes after the save, so an exception while writing the staff leaves the stage flag unset.
    CFrontOffice::SetStageFlag(LeagueFilePath(m_strDataFolder, m_strLeagueName, ".roo"));
}

void CStaffHiringPeriod::SetFireThresholds()
{
    const int teams = std::clamp(m_nTeamCount, 0, kMaxTeams);
    for (int t = 0; t < teams; ++t)
        for (StaffJob job : kStaffJobs)
            m_offices[t].SetFireThreshold(job, m_source[job][t]);
}

void CStaffHiringPeriod::EndPeriod()
{
    ApplyHirings();
    SetFireThresholds();
    // Cleared last, so after an exception above the period still counts as pending. Once it is
    // cleared, CanOffer and RunHiringsPass refuse further work.
    m_bHiringPending = false;
}
