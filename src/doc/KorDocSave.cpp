// League save and the new-season file reset.
#include "doc/KorDoc.h"
#include "doc/GameOptionsHold.h"
#include "doc/TeamMembership.h"
#include "files/ScheduleFile.h"

#include "files/BlankSizes.h"
#include "files/LeagueFile.h"
#include "game/Announcer.h"
#include "model/LeagueLimits.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/LeagueJournal.h"
#include "platform/Prompt.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace {

constexpr int kLastBudget = 100;

// FNV-1a over the fields of a roster line.
class Fingerprint {
public:
    void Add(std::string_view text)
    {
        for (unsigned char c : text)
            Byte(c);
        Byte(0xFF);  // ends the text, so "ab"+"c" and "a"+"bc" differ
    }
    void Add(int value)
    {
        const auto v = static_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            Byte(static_cast<unsigned char>(v >> shift));
    }
    uint64_t Value() const { return m_hash; }

private:
    void Byte(unsigned char c)
    {
        m_hash ^= c;
        m_hash *= 1099511628211ULL;
    }
    uint64_t m_hash = 14695981039346656037ULL;
};

// A load marks in the career file every player who qualifies for the Hall of Fame, judged
// from the roster file as it reads it. A save marks them as that load would, in its own step
// (from the roster file it puts in place): the load after it finds them marked and writes
// nothing. `lf` is a staging league, reset.
void MarkHallOfFameAsLoaded(CLeagueFile& lf, const std::string& car, std::string rosters,
                            const std::vector<CLeagueJournal::Replacement>& replaced)
{
    for (const CLeagueJournal::Replacement& r : replaced)
        if (r.path == rosters)
            rosters = r.workPath;
    if (!lf.FileExists(car) || !lf.FileExists(rosters))
        return;
    lf.ReadRosters(rosters, 0);
    lf.m_League.ComputePositionAverages();
    lf.ReadCareerFile(car);
}

}  // namespace

unsigned long long CKorDoc::RosterFingerprint() const
{
    Fingerprint f;
    const CPlayer* players = m_League.players.get();
    for (int n = 0; n <= kLastFreeAgent; ++n) {
        const CPlayer& p = players[n];
        f.Add(p.fullName);
        f.Add(p.position);
        for (int v : {p.age,
                      p.id,
                      p.contractOwnerTeam,
                      p.rosterLineFigure,
                      p.supportingCast,
                      p.games,
                      p.minutes,
                      p.fieldGoalsMade,
                      p.fieldGoalsAttempted,
                      p.freeThrowsMade,
                      p.freeThrowsAttempted,
                      p.threesMade,
                      p.threesAttempted,
                      p.offensiveRebounds,
                      p.rebounds,
                      p.assists,
                      p.steals,
                      p.turnovers,
                      p.blocks,
                      p.fouls,
                      p.outsideOffense,
                      p.outsideDefense,
                      p.drivingOffense,
                      p.drivingDefense,
                      p.postOffense,
                      p.postDefense,
                      p.transitionOffense,
                      p.transitionDefense,
                      p.clutch,
                      p.consistency,
                      p.depthPG,
                      p.depthSG,
                      p.depthSF,
                      p.depthPF,
                      p.depthC,
                      p.active})
            f.Add(v);
    }
    return f.Value();
}

bool CKorDoc::RostersChangedSinceLoad() const { return RosterFingerprint() != m_nRosterFingerprint; }

unsigned long long CKorDoc::SavedStateFingerprint() const
{
    Fingerprint f;
    const unsigned long long rosters = RosterFingerprint();
    f.Add(static_cast<int>(rosters));
    f.Add(static_cast<int>(rosters >> 32));
    // Not the game lines: a game set up and not booked (its booking failed and was taken back)
    // leaves nothing a save would write.
    for (int t = 0; t <= kLastBudget; ++t) {
        for (int k = 0; k < static_cast<int>(std::size(m_pTeams[t].figures)); ++k)
            if (!CTeam::IsGameFigure(k))
                f.Add(m_pTeams[t].figures[k]);
        for (int k = 0; k < static_cast<int>(std::size(m_pTeams[t].seasonTotals)); ++k)
            if (!CTeam::IsGameTotal(k))
                f.Add(m_pTeams[t].seasonTotals[k]);
    }
    f.Add(static_cast<int>(m_stage));
    f.Add(static_cast<int>(m_nRosterEdits));
    f.Add(static_cast<int>(m_nRosterEdits >> 32));
    return f.Value();
}

bool CKorDoc::ChangedSinceSave() const
{
    return CLeagueJournal::StepLength(LeaguePath("")) != m_nStepLengthSaved ||
           (m_nSavedState && SavedStateFingerprint() != *m_nSavedState);
}

void CKorDoc::NoteUnchanged()
{
    m_nSavedState = SavedStateFingerprint();
    m_nStepLengthSaved = CLeagueJournal::StepLength(LeaguePath(""));
    m_setUpKeptSaved = m_setUpKept;
    m_lastSaved = s_clock();
}

void CKorDoc::SaveChanges()
{
    if (m_bNoLeague || TakeBackFailedUnit() || !ChangedSinceSave())
        return;
    WriteLeague();
}

void CKorDoc::SaveLeague()
{
    // A refused league's files stay as they were.
    if (m_bNoLeague || TakeBackFailedUnit())
        return;
    WriteLeague();
    // Offered again after a save, not after one that failed: that offer nobody asked for.
    m_bGameOptionsShown = false;
}

const CKorDoc::UnitState* CKorDoc::OpenUnitState() const
{
    const size_t depth = static_cast<size_t>(CLeagueJournal::Unit::Depth());
    if (depth >= m_unitStates.size() || !m_unitStates[depth] ||
        m_unitStates[depth]->unit != CLeagueJournal::Unit::Begun())
        return nullptr;
    return m_unitStates[depth].get();
}

void CKorDoc::KeepUnitState()
{
    const size_t depth = static_cast<size_t>(CLeagueJournal::Unit::Depth());
    if (m_unitStates.size() <= depth)
        m_unitStates.resize(depth + 1);
    if (!m_unitStates[depth])
        m_unitStates[depth] = std::make_unique<UnitState>();
    UnitState& u = *m_unitStates[depth];
    u.unit = CLeagueJournal::Unit::Begun();
    u.savedState = m_nSavedState;
    u.stepLengthSaved = m_nStepLengthSaved;
    u.lastSaved = m_lastSaved;
    u.draws = CurrentDraws();
    u.setUpKept = m_setUpKept;
    // A copy only where a save is owed: after a save or a load the files hold it all.
    u.unsaved = !m_bNoLeague && m_League.players && ChangedSinceSave();
    if (!u.unsaved)
        return;
    u.league = m_League;
    u.teams.assign(m_pTeams, m_pTeams + kLastBudget + 1);
    u.stage = m_stage;
    u.rostersEdited = m_bRostersEdited;
    u.rosterEdits = m_nRosterEdits;
    u.rosterFingerprint = m_nRosterFingerprint;
}

CKorDoc::DrawPosition CKorDoc::CurrentDraws() const
{
    DrawPosition position{CurrentRandomPosition()};
    if (m_pAnnouncer) {
        position.selectors[0] = m_pAnnouncer->m_dSel1;
        position.selectors[1] = m_pAnnouncer->m_dSel2;
        position.selectors[2] = m_pAnnouncer->m_dSel3;
    }
    return position;
}

void CKorDoc::RestoreDraws(const DrawPosition& position)
{
    RestoreRandomPosition(position.random);
    if (m_pAnnouncer) {
        m_pAnnouncer->m_dSel1 = position.selectors[0];
        m_pAnnouncer->m_dSel2 = position.selectors[1];
        m_pAnnouncer->m_dSel3 = position.selectors[2];
    }
}

void CKorDoc::KeepPressStart()
{
    m_pressStartDraws.reset();
    if (!m_bNoLeague && !ChangedSinceSave())
        m_pressStartDraws = CurrentDraws();
}

void CKorDoc::GiveBackUnitDraws()
{
    if (const UnitState* kept = OpenUnitState())
        RestoreDraws(kept->draws);
}

void CKorDoc::GiveBackUnitState()
{
    const UnitState* kept = OpenUnitState();
    if (!kept)
        return;
    RestoreDraws(kept->draws);
    m_setUpKept = kept->setUpKept;
    if (!kept->unsaved)
        return;
    const UnitState& u = *kept;
    m_League = u.league;
    std::copy(u.teams.begin(), u.teams.end(), m_pTeams);
    m_stage = u.stage;
    m_bRostersEdited = u.rostersEdited;
    m_nRosterEdits = u.rosterEdits;
    m_nRosterFingerprint = u.rosterFingerprint;
    // Still owed to the next save, as before the unit.
    m_nSavedState = u.savedState;
    m_nStepLengthSaved = u.stepLengthSaved;
    m_lastSaved = u.lastSaved;
}

bool CKorDoc::LoadAgainOrReportClosed(LoadWrites writes, const std::string& closed)
{
    bool read = false;
    std::string why;
    {
        const PromptsHeldBack heldBack;
        read = LoadOpenLeague(writes);
        if (!heldBack.Texts().empty())
            why = "\n\n" + heldBack.Texts().front();
    }
    if (!read)
        ReportLeagueClosed(closed + why);
    return read;
}

bool CKorDoc::TakeBackFailedUnit()
{
    const std::string base = LeaguePath("");
    if (m_bNoLeague || !CLeagueJournal::Failed(base))
        return false;
    // An outer unit that went on after inner ones (a command after its run's games) has kept
    // nothing of its own since: what a save owes is what the league holds now.
    if (!OpenUnitState())
        KeepUnitState();
    CLeagueJournal::TakenBack taken = CLeagueJournal::TakenBack::Nothing;
    try {
        CLeagueJournal::TakeBackJudgement judgement = GamesTakenBackJudgement();
        taken = CLeagueJournal::TakeBackFailed(base, nullptr, &judgement);
    } catch (const CFileException& e) {
        CloseLeague();
        const std::string closed =
            Format("The changes of the action that stopped could not be taken back: the file\n%s\ncould not be "
                   "read or written (%s).\n\nThe league %s is closed: %s",
                   e.Path().c_str(), e.Cause().c_str(), m_strLeagueName.c_str(), kNextLoadTakesBackText);
        ReportLeagueClosed(closed);
        return true;
    }
    const SetUpKept saved = m_setUpKeptSaved;
    {
        // The same league read again: what the action edited is gone, and no options offer is
        // made that the league before it had not waiting (a change of league would make one).
        // Read within the step: what units before it changed stays for the next save. The
        // failure's one box tells what the read found, if it closed the league.
        const CGameOptionsHold hold(*this);
        if (!LoadAgainOrReportClosed(LoadWrites::InStep,
                                     Format("What the action changed was taken back, but the league %s could not be "
                                            "read again: it is closed, and %s",
                                            m_strLeagueName.c_str(), kNextLoadTakesBackText)))
            return true;
    }
    m_bRostersEdited = false;
    // Read as the last save left it, what it holds of a set-up too; a unit taken back alone gives
    // back its own.
    m_setUpKept = m_setUpKeptSaved = saved;
    m_bTookBackToSave = taken != CLeagueJournal::TakenBack::Unit;
    if (taken == CLeagueJournal::TakenBack::Unit)
        GiveBackUnitState();
    else if (m_pressStartDraws)
        RestoreDraws(*m_pressStartDraws);
    return true;
}

void CKorDoc::WriteLeague()
{
    const std::string bud = LeaguePath(".bud");
    const std::string dta = LeaguePath(".dta");
    const std::string sta = LeaguePath(".sta");
    const std::string sal = LeaguePath(".sal");
    const std::string fro = LeaguePath(".fro");
    const std::string sch = LeaguePath(".sch");
    const std::string cam = LeaguePath(".cam");
    const std::string roo = LeaguePath(".roo");

    // The players' teams as the next load reads them from their places (a trade or a signing
    // moves a player, or empties a place, without them): the league goes on after the save as
    // it would after a reload.
    CLeagueFile::SettleContractTeams(m_League.players.get(), false);
    SettleTeamMembership(m_League.players.get(), m_strTeamNames);
    CLeagueFile& lf = StagingLeagueFile();
    lf.m_League = m_League;
    for (int t = 0; t <= kLastBudget; ++t)
        lf.m_League.teams[t] = m_pTeams[t];
    // The roster file keeps the team names, so players read back keep theirs.
    for (int t = 0; t < kMaxTeams; ++t)
        lf.m_strTeamNames[t] = t < m_nTeamCount ? m_strTeamNames[t] : std::string();

    // Each whole file is written beside the old one, and the new files take the old ones' places
    // together with every change made to the league since the last save (the games' results,
    // books and logs), as one commit: a failure or a kill on the way leaves the league as last
    // saved.
    std::vector<CLeagueJournal::Replacement> replaced;
    auto write = [&replaced](CFileReplacement& file, auto&& writer) {
        file.Write([&](const std::string& path) {
            writer(path);
            replaced.push_back({file.Path(), path});
        });
    };
    try {
        const bool offseasonFiles = lf.FileExists(cam) || lf.FileExists(roo);
        const bool results = lf.HasScheduleResults(sch);
        CFileReplacement budgets(bud);
        write(budgets, [&](const std::string& path) { lf.WriteBudgets(path, 0, kLastBudget); });

        // Before the first result, depth-chart and active-flag changes would be lost without the
        // fingerprint: nothing else marks them.
        const bool underWay = results || RostersChangedSinceLoad();
        const bool rostersToo = (!offseasonFiles && underWay) || m_bRostersEdited;
        std::optional<CFileReplacement> rosters, statistics, contracts;
        if (rostersToo) {
            rosters.emplace(dta);
            statistics.emplace(sta);
            contracts.emplace(sal);
            write(*rosters, [&](const std::string& path) { lf.WriteRosters(path); });
            write(*statistics, [&](const std::string& path) {
                lf.WriteSeasonStats(path);
                lf.WritePlayoffStats(path);
                lf.WriteTeamTotals(path);
                lf.WritePlayoffTeamTotals(path);
            });
            write(*contracts, [&](const std::string& path) { lf.WriteContracts(path, 1.0); });
        }
        lf.WriteOffseasonStage(fro, m_stage);
        MarkHallOfFameAsLoaded(StagingLeagueFile(), LeaguePath(".car"), dta, replaced);
        // The play-by-play and box scores grow by a season's worth between saves: the disk takes
        // them in its own time rather than the save waiting for it.
        CLeagueJournal::Commit(LeaguePath(""), replaced, {".pbp", ".box"});
        if (rostersToo)
            m_nRosterFingerprint = RosterFingerprint();
        NoteUnchanged();
    } catch (const CFileException& e) {
        // A run tries again once the interval has passed again, not at every game's end: on a
        // full disk each try writes much of the league before it fails.
        m_lastSaved = s_clock();
        // A save that failed a change of the league's own files takes its step back (the
        // failure's box says so); any other failure leaves the step whole for the next save.
        if (CLeagueJournal::Failed(LeaguePath("")))
            throw;
        // What it keeps the box says as the press ends (kSaveKeptText): a failure after it may take back more.
        throw CLeagueSaveFailure(e.Path(), e.Cause() + "\n\nThe league was not saved.");
    }
}

void CKorDoc::ResetSeasonFiles()
{
    const std::string sta = LeaguePath(".sta");
    const std::string tra = LeaguePath(".tra");
    const std::string rec = LeaguePath(".rec");
    const std::string box = LeaguePath(".box");
    const std::string pbp = LeaguePath(".pbp");
    const std::string bud = LeaguePath(".bud");

    auto remove = [](const std::string& path) {
        if (CFileStream::Exists(path))
            CFileStream::Remove(path);
    };
    remove(sta);
    remove(tra);
    remove(rec);
    if (m_bCareerLeague == 0) {
        remove(box);
        remove(pbp);
    }
    remove(bud);

    EnsureLeagueFile(sta, blank_size::kStatistics);
    EnsureLeagueFile(tra, blank_size::kTransactions);
    EnsureLeagueFile(rec, blank_size::kRecords);
    EnsureLeagueFile(pbp, blank_size::kPlayByPlayReset);
    EnsureLeagueFile(box, blank_size::kBoxScores);
    EnsureLeagueFile(bud, blank_size::kBudgets);
}

void CKorDoc::ResetScheduleResults()
{
    ::ResetScheduleResults(LeaguePath(".sch"));
    ResetSeasonFiles();
}
