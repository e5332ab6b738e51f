// League load: the files of one league into the document.
#include "doc/KorDoc.h"
#include "doc/TeamMembership.h"

#include "files/BlankSizes.h"
#include "files/LeagueFile.h"
#include "files/LeagueHeader.h"
#include "files/ScheduleFile.h"
#include "files/StaffFile.h"
#include "model/LeagueEngine.h"
#include "model/LeagueLimits.h"
#include "offseason/CareerManager.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/LeagueJournal.h"
#include "platform/LeaguePath.h"
#include "platform/Prompt.h"
#include "season/Standings.h"
#include "transactions/TransactionEngine.h"

#include <algorithm>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace {

constexpr int kFranchiseSlots = 100;

// The team count as an index bound: a header or caller can never make the loops run past the
// 33-entry team tables.
int TeamsOf(int count) { return std::clamp(count, 0, kMaxTeams); }

// Every file of the load, built (and so checked) before the first one is touched.
struct LoadPaths {
    explicit LoadPaths(const CKorDoc& doc)
        : dta(doc.LeaguePath(".dta")), sch(doc.LeaguePath(".sch")), sta(doc.LeaguePath(".sta")),
          tra(doc.LeaguePath(".tra")), rec(doc.LeaguePath(".rec")), all(doc.LeaguePath(".all")),
          pbp(doc.LeaguePath(".pbp")), box(doc.LeaguePath(".box")), fro(doc.LeaguePath(".fro")),
          fut(doc.LeaguePath(".fut")), dub(doc.LeaguePath(".dub")), arf(doc.LeaguePath(".arf")),
          awa(doc.LeaguePath(".awa")), frn(doc.LeaguePath(".frn")), bud(doc.LeaguePath(".bud")),
          own(doc.LeaguePath(".own")), car(doc.LeaguePath(".car")), msc(doc.LeaguePath(".msc")),
          csm(doc.LeaguePath(".csm")), sal(doc.LeaguePath(".sal")), kie(doc.LeaguePath(".kie")),
          firstNames(doc.DataFolderFile("fnames.txt")), lastNames(doc.DataFolderFile("lnames.txt"))
    {
    }
    std::string dta, sch, sta, tra, rec, all, pbp, box, fro, fut, dub, arf, awa, frn, bud, own, car, msc, csm, sal, kie,
        firstNames, lastNames;
};

// What stopped a load, for its message.
std::string ExceptionText(const std::exception& error)
{
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return "There is not enough memory to read it.";
    return Format("Reading it failed: %s.", error.what());
}

template <class Table>
void ZeroTable(Table& table)
{
    std::fill_n(&table[0], sizeof(table) / sizeof(table[0]), std::remove_reference_t<decltype(table[0])>{});
}

// What the league's files of these extensions hold, in the player's words. `games`: the step
// played games (the schedule changed in a season under way), not an off-season stage or a creation.
std::string WhatTheyHold(const std::vector<std::string>& extensions, bool games)
{
    static const std::pair<const char*, const char*> kWhat[] = {
        {".sch", "results"},       {".sta", "statistics"},     {".box", "box scores"},
        {".pbp", "play-by-play"},  {".tra", "transactions"},   {".rec", "the season's records"},
        {".dta", "rosters"},       {".sal", "contracts"},      {".car", "careers"},
        {".fro", "staff"},         {".bud", "budgets"},        {".frn", "cities and arenas"},
        {".own", "draft picks"},   {".awa", "awards"},         {".cam", "off-season players"},
        {".roo", "rookies"},       {".kie", "prospects"},      {".lge", "league settings"},
        {".all", "the all-time records"}, {".avg", "league averages"}, {".msc", "off-court ratings"},
        {".csm", "off-court ratings"},    {".dub", "budgets"},         {".arf", "cities and arenas"},
        {".fut", "arena projects"},       {".his", "the season history"}, {".hof", "the Hall of Fame"},
        {".dra", "the draft history"},
    };
    std::string what;
    for (const std::string& extension : extensions) {
        const auto found = std::find_if(std::begin(kWhat), std::end(kWhat),
                                        [&](const auto& w) { return extension == w.first; });
        std::string name = found != std::end(kWhat) ? found->second : "the league's " + extension + " file";
        if (extension == ".sch" && !games)
            name = "the schedule";
        // Picks change hands between games only in computer teams' trades.
        if (games && extension == ".own")
            name += " (traded by computer teams between the games)";
        if (what.find(name) == std::string::npos)
            what += (what.empty() ? "" : ", ") + name;
    }
    return what;
}

// The games a schedule's bytes hold results of, in the season and the playoffs; 0 when they are
// more than a schedule can be.
int GamesWithResults(const std::string& bytes)
{
    if (static_cast<int64_t>(bytes.size()) > CLeagueJournal::LargestLength(".sch"))
        return 0;
    int games = 0;
    ForEachSeasonCell(bytes, [&games](int, int, int, int, int result) { games += result > 0 ? 1 : 0; });
    if (PlayoffHeaderAt(bytes).started)
        for (int row = 0; row < kPlayoffRows; ++row)
            for (int series = 0; series < kPlayoffSeries; ++series) {
                const CPlayoffCell cell = PlayoffCellAt(bytes, row, series);
                games += cell.IsGame() && (cell.visitorPoints > 0 || cell.homePoints > 0) ? 1 : 0;
            }
    return games;
}

// The schedule file's bytes; none when it cannot be read, or is longer than a schedule can be
// (it is not taken into memory then).
std::string ScheduleBytesIfAny(const std::string& path)
{
    try {
        if (CFileStream::LengthOf(path) <= CLeagueJournal::LargestLength(".sch"))
            return ReadScheduleBytes(path);
    } catch (const CFileException&) {
    }
    return {};
}

// What a killed program's unsaved step was, by the files it changed.
std::string TakenBackText(const std::vector<std::string>& extensions, bool games)
{
    return Format("%s since the last save were taken back: %s.", games ? "The games played" : "The changes made",
                  WhatTheyHold(extensions, games).c_str());
}

// A save a killed program left under way, finished by the load: the files it put in place.
std::string FinishedText(const std::vector<std::string>& extensions)
{
    if (extensions.empty())
        return "A save that was cut short was finished: its new files were already in place, and its commit record "
               "was removed.";
    return Format("A save that was cut short was finished: it put in place %s.",
                  WhatTheyHold(extensions, false).c_str());
}

}  // namespace

void SettleTeamMembership(CPlayer* players, const std::string* teamNames)
{
    for (int n = 1; n <= kLastRostered; ++n)
        players[n].contractOwnerTeam = (n - 1) / kRosterPlaces + 1;
    for (int n = 0; n <= kLastFreeAgent; ++n) {
        const int team = players[n].contractOwnerTeam;
        if (team > 0 && team <= kTeamTableSize)
            players[n].contractOwner = teamNames[team - 1];
    }
}

CLeagueFile& CKorDoc::StagingLeagueFile()
{
    if (!m_pStagingFile) {
        m_pStagingFile = std::make_shared<CLeagueFile>();
        return *m_pStagingFile;
    }
    // Everything a reader or writer of the load or the save may meet, and everything the
    // league assignment hands on, back to a new object's values.
    CLeagueFile& lf = *m_pStagingFile;
    const CPlayer blank;
    for (std::string& name : lf.m_strFirstNames)
        name.clear();
    for (std::string& name : lf.m_strLastNames)
        name.clear();
    for (std::string& name : lf.m_strTeamNames)
        name.clear();
    lf.m_Player = blank;
    std::fill_n(lf.m_pProspects, CLeagueFile::kProspects, blank);
    std::fill_n(&lf.m_nScheduleCodes[0][0][0], kMonths * kDays * kSlots, 0);
    std::fill_n(&lf.m_nScheduleResults[0][0][0], kMonths * kDays * kSlots, 0);

    CLeagueData& league = lf.m_League;
    std::fill_n(league.players.get(), CLeagueData::kPlayers, blank);
    const CTeamFields team;
    for (int t = 0; t < CLeagueData::kTeamRecords; ++t)
        static_cast<CTeamFields&>(league.teams[t]) = team;
    for (int f = 0; f < CLeagueData::kFranchises; ++f) {
        static_cast<CArenaProject&>(league.franchises[f]) = CArenaProject();
        league.names[f].clear();
    }
    for (auto& row : league.averages)
        ZeroTable(row);
    for (auto& row : league.bestRates)
        ZeroTable(row);
    for (auto& row : league.averageRatings)
        ZeroTable(row);
    for (auto& row : league.workingSums)
        ZeroTable(row);
    for (auto& row : league.workingValueSums)
        ZeroTable(row);
    ZeroTable(league.qualifyingPlayers);
    ZeroTable(league.avgValuePerGame);
    ZeroTable(league.avgAgeAdjustedValue);
    ZeroTable(league.mostMinutes);
    ZeroTable(league.mostGames);
    ZeroTable(league.pickValues);
    ZeroTable(league.teamFigures);
    league.releaseThreshold = 0;
    return lf;
}

std::string CKorDoc::DataFolderFile(const std::string& fileName) const
{
    if (!IsValidDataFolder(m_strDataFolder))
        throw CFileException(m_strDataFolder, "not a valid data folder");
    return NormalizeDataFolder(m_strDataFolder) + fileName;
}

bool CKorDoc::CheckNameLists() const
{
    const std::string firstNames = DataFolderFile("fnames.txt");
    const std::string lastNames = DataFolderFile("lnames.txt");
    const bool needed = !CFileStream::Exists(LeaguePath(".car")) || !CFileStream::Exists(LeaguePath(".kie"));
    if (!needed || (CFileStream::Exists(firstNames) && CFileStream::Exists(lastNames)))
        return true;
    Prompt(Format("The league %s cannot be set up: the name lists fnames.txt and lnames.txt must be in "
                  "the data folder %s.",
                  m_strLeagueName.c_str(), m_strDataFolder.c_str()),
           MbOk, MbIconStop);
    return false;
}

bool CKorDoc::LoadOpenLeague(LoadWrites writes)
{
    const std::string base = LeaguePath("");
    // A load that does not end with this league open leaves no league open: nothing held,
    // nothing watched, nothing that a save or a command could write over the league's files
    // (a caller that wants the league it had back loads it again).
    struct Refused {
        CKorDoc* doc;
        bool loaded = false;
        ~Refused()
        {
            if (!loaded)
                doc->CloseLeague();
        }
    } refused{this};
    const auto inUse = [this] {
        Prompt(Format("The league %s cannot be loaded: another program has it open.\n\nNo file of the league "
                      "was changed.",
                      m_strLeagueName.c_str()),
               MbOk, MbIconStop);
        return false;
    };
    try {
        // The league this document had is let go: a refusal leaves none open.
        if (!CLeagueJournal::Take(this, base))
            return inUse();
    } catch (const CFileException& error) {
        Prompt(Format("The league %s cannot be loaded.\n\n%s\n\nNo file of the league was changed.",
                      m_strLeagueName.c_str(), error.Cause().c_str()),
               MbOk, MbIconStop);
        return false;
    }
    // A step that a killed program left half done is finished or taken back, and its work files
    // go, before anything of the league is read.
    std::vector<std::string> recovered;  // the extensions of the files the recovery changed
    CLeagueJournal::Recovery recovery = CLeagueJournal::Recovery::None;
    // The recovery keeps the answer, and its journal, until what it did has been told.
    CLeagueJournal::TakeBackJudgement gamesTakenBack = GamesTakenBackJudgement();
    const auto toldRecovery = [&base] {
        try {
            CLeagueJournal::Told(base);
        } catch (const CFileException& error) {
            ReportFileError(error);
            return false;
        }
        return true;
    };
    try {
        recovery = CLeagueJournal::Recover(base, &recovered, &gamesTakenBack);
        if (recovery == CLeagueJournal::Recovery::InUse)
            return inUse();
    } catch (const CFileException& error) {
        ReportFileError(error);
        return false;
    }
    // A power cut may have kept changes whose records the disk lost, and a damaged log took
    // nothing back: like every league, it is played only when it passes its checks.
    const bool stopped = recovery == CLeagueJournal::Recovery::TakenBackAfterStop ||
                         recovery == CLeagueJournal::Recovery::TakenBackInPart;
    const bool damaged = recovery == CLeagueJournal::Recovery::DamagedLog;
    // A league whose header went with the step was being created: nothing of it is left, and a
    // load would make a new league's files under its name with no header to go with them.
    if (std::find(recovered.begin(), recovered.end(), ".lge") != recovered.end() &&
        !CFileStream::Exists(LeaguePath(".lge"))) {
        Prompt(Format("The league %s cannot be loaded: the program stopped while it was being created, and its "
                      "creation was taken back. Nothing of it is left.",
                      m_strLeagueName.c_str()),
               MbOk, MbIconStop);
        toldRecovery();
        return false;
    }
    std::string takenBackText;
    if (recovery != CLeagueJournal::Recovery::Finished && !recovered.empty()) {
        bool games = false;
        try {
            games = std::find(recovered.begin(), recovered.end(), ".sch") != recovered.end() &&
                    CFileStream::Exists(LeaguePath(".lge")) &&
                    SavedStage(base) == static_cast<int>(OffseasonStage::InSeason) &&
                    gamesTakenBack.value;
        } catch (const CFileException&) {
            games = false;  // the checks below name what cannot be read
        }
        takenBackText = TakenBackText(recovered, games);
    }
    std::string problem;
    try {
        if (!CheckNameLists())
            return false;
        problem = LeagueLoadProblem();
    } catch (const CFileException& error) {
        ReportFileError(error);
        return false;
    } catch (const std::exception& error) {
        problem = ExceptionText(error);
    }
    if (!problem.empty()) {
        std::string what;
        if (damaged)
            what = "Its undo log is damaged, so its changes since the last save could not be taken back, and the "
                   "league does not pass its checks:\n" +
                   problem;
        else if (stopped)
            what = "The system stopped while the league was open. Its changes since the last save were taken back as "
                   "far as its undo log held them, but the league does not pass its checks:\n" +
                   problem;
        else if (!takenBackText.empty())
            what = takenBackText + "\n\nThen the league did not pass its checks:\n" + problem;
        else if (recovery == CLeagueJournal::Recovery::Finished)
            what = FinishedText(recovered) + "\n\nThen the league did not pass its checks:\n" + problem;
        else
            what = problem + "\n\nNo file of the league was changed.";
        Prompt(Format("The league %s cannot be loaded.\n\n%s", m_strLeagueName.c_str(), what.c_str()), MbOk,
               MbIconStop);
        toldRecovery();
        return false;
    }
    if (damaged)
        Prompt("The league's undo log is damaged and could not take back the changes since the last save. The league "
               "passes its checks and is loaded as its files were left.",
               MbOk, MbIconInformation);
    else if (recovery == CLeagueJournal::Recovery::TakenBackInPart)
        Prompt("The system stopped while the league was open, and its undo log had lost records: the changes since "
               "the last save were taken back only as far as it held them, so the league is not as it was at the "
               "last save. It passes its checks and is loaded.",
               MbOk, MbIconInformation);
    else if (!takenBackText.empty())
        Prompt(takenBackText, MbOk, MbIconInformation);
    else if (stopped)
        Prompt("The system stopped while the league was open, and its undo log could not take back the "
               "changes since the last save. The league passes its checks and is loaded as the system "
               "left its files.",
               MbOk, MbIconInformation);
    if (!toldRecovery())
        return false;
    try {
        // Every change to the league's files belongs to the step the next save commits.
        std::fill(&m_nGameWork[0], &m_nGameWork[0] + 775, 0);
        std::fill(&m_nOnCourt[0][0], &m_nOnCourt[0][0] + 3 * 6, 0);
        ReadLeagueHeader();
        ReadLeagueStartYear();
        if (!LoadLeague())
            return false;
        LoadLeagueStructure(m_strDataFolder, GetLeagueName());
        m_nMonth = m_nDay = m_nGameSlot = 0;
        FindNextGame();
    } catch (const CFileException& error) {
        // Part of the league was read: none of it may be played or saved.
        ReportFileError(error);
        return false;
    } catch (const std::exception& error) {
        Prompt(Format("The league %s cannot be loaded.\n\n%s", m_strLeagueName.c_str(), ExceptionText(error).c_str()),
               MbOk, MbIconStop);
        return false;
    }
    m_bNoLeague = false;
    refused.loaded = true;
    // A commit flushes: only a load that wrote something pays for one.
    if (writes == LoadWrites::Committed && CLeagueJournal::StepLength(base) > 0) {
        try {
            CLeagueJournal::Commit(base, {});
        } catch (const CFileException& error) {
            // The league is loaded; its set-up stays in the step for the next save.
            ReportFileError(error);
        }
    }
    m_setUpKept = {};  // the next game is set up afresh
    NoteUnchanged();
    return true;
}

CLeagueJournal::TakeBackJudgement CKorDoc::GamesTakenBackJudgement() const
{
    return {[this](const CLeagueJournal::TakeBackJudgement::After& after) {
        return GamesWithResults(after(".sch")) < GamesWithResults(ScheduleBytesIfAny(LeaguePath(".sch")));
    }};
}

void CKorDoc::CloseLeague(bool takeBack)
{
    struct Closed {
        CKorDoc& doc;
        ~Closed() { doc.ForgetLeague(); }
    } closed{*this};
    CLeagueJournal::TakeBackJudgement judgement = GamesTakenBackJudgement();
    CLeagueJournal::Let(this, takeBack, &judgement);
}

void CKorDoc::ForgetLeague()
{
    m_bNoLeague = true;
    m_nTeamCount = 0;
    for (std::string& name : m_strTeamNames)
        name.clear();
    std::fill_n(&m_nSchedule[0][0][0], kMonths * kDays * kSlots, 0);
    std::fill_n(&m_nResults[0][0][0], kMonths * kDays * kSlots, 0);
}

void CKorDoc::ReadLeagueHeader()
{
    CLeagueHeader header;
    if (!ReadLeagueHeaderFile(LeaguePath(".lge"), header))
        return;
    m_nSeasonYear = header.year;
    m_bCareerLeague = header.careerLeague;
    m_bComputerTrading = header.trading;
    m_nInjuries = header.injuries;
    m_nTeamCount = TeamsOf(header.teamCount);
    for (int i = 0; i < m_nTeamCount; ++i) {
        m_strTeamNames[i] = header.teams[i].name;
        m_onCourtController[i] = ControllerFromText(header.teams[i].controller);
    }
    for (int i = m_nTeamCount; i < kTeamTableSize; ++i)
        m_strTeamNames[i].clear();
}

void CKorDoc::ReadLeagueStartYear()
{
    // The league-file object's reader, without building a whole staging league for one field.
    CLeagueHeader header;
    if (!ReadLeagueHeaderFile(LeaguePath(".lge"), header)) {
        Prompt("Go to League Edit to set up your new league", MbOkCancel);
        m_nSeasonYear = 2000;
        return;
    }
    m_nSeasonYear = HeaderYearOr(header, 2000);
}

void CKorDoc::LoadLeagueStructure(const std::string& dataFolder, const std::string& leagueName)
{
    auto standings = std::make_unique<CStandings>();
    CLeagueStructure names;
    standings->LoadLeague(dataFolder, leagueName, names);
    // The standings alone: where the season stands is the next-game search's, which a reload of
    // the standings (a draft, a camp) must not move.
    for (int i = 0; i < kTeamTableSize; ++i)
        m_pStandings[i] = standings->m_rows[i];
}

bool CKorDoc::LoadLeague()
{
    CFileStream::CloseKeptFiles();  // what the league before kept open from game to game
    const LoadPaths p(*this);
    if (!CheckNameLists())
        return false;
    const int teams = TeamsOf(m_nTeamCount);

    // The files that are only created here.
    const std::pair<const std::string*, long long> blanks[] = {
        {&p.dta, blank_size::kRosters},         {&p.sch, kScheduleBlankSize},
        {&p.sta, blank_size::kStatistics},      {&p.tra, blank_size::kTransactions},
        {&p.rec, blank_size::kRecords},         {&p.all, blank_size::kAllTimeRecords},
        {&p.pbp, blank_size::kPlayByPlay},      {&p.box, blank_size::kBoxScores},
        {&p.fro, staff_file::kFileSize},        {&p.fut, blank_size::kProjects},
        {&p.dub, blank_size::kPreviousBudgets}, {&p.arf, blank_size::kPreviousFranchises},
        {&p.awa, blank_size::kAwards}};
    for (const auto& [path, size] : blanks)
        EnsureLeagueFile(*path, size);

    // The staging league; which generated files are missing now.
    CLeagueFile& lf = StagingLeagueFile();
    CLeagueData& league = lf.m_League;
    CPlayer* const players = league.players.get();
    const bool hadMsc = lf.FileExists(p.msc);
    const bool hadCsm = lf.FileExists(p.csm);
    const bool hadSal = lf.FileExists(p.sal);
    const bool hadCar = lf.FileExists(p.car);

    // Schedule and results.
    lf.ReadSchedule(p.sch);
    std::copy(&lf.m_nScheduleCodes[0][0][0], &lf.m_nScheduleCodes[0][0][0] + kMonths * kDays * kSlots,
              &m_nSchedule[0][0][0]);
    std::copy(&lf.m_nScheduleResults[0][0][0], &lf.m_nScheduleResults[0][0][0] + kMonths * kDays * kSlots,
              &m_nResults[0][0][0]);

    // New franchises.
    if (!lf.FileExists(p.frn)) {
        lf.CreateBlankFile(p.frn, blank_size::kFranchises);
        for (int t = 0; t < kFranchiseSlots; ++t) {
            m_pTeams[t].GenerateFranchise(m_pFrontOffices[t]);
            league.teams[t] = m_pTeams[t];
        }
        lf.WriteFranchises(p.frn);
    }

    // Default budgets.
    if (!lf.FileExists(p.bud)) {
        lf.CreateBlankFile(p.bud, blank_size::kBudgets);
        const CTeam fresh;
        for (int t = 0; t < kFranchiseSlots; ++t) {
            m_pTeams[t] = fresh;
            league.teams[t] = m_pTeams[t];
        }
        lf.WriteBudgets(p.bud, 0, 100);
    }

    // The previous season's franchises and budgets.
    lf.ReadFranchises(p.arf);
    lf.ReadBudgets(p.dub);
    for (int t = 0; t < kFranchiseSlots; ++t)
        m_pTeams[100 + t] = league.teams[t];

    // This season's.
    lf.ReadFranchises(p.frn);
    lf.ReadBudgets(p.bud);
    lf.ReadRosters(p.dta, 0);
    for (int t = 0; t < kFranchiseSlots; ++t) {
        if (t < teams)
            league.teams[t].teamName = m_strTeamNames[t];
        m_pTeams[t] = league.teams[t];
    }

    // Last season's records carry this season's names.
    for (int i = 0; i < teams; ++i) {
        m_pTeams[100 + i].teamName = m_pTeams[i].teamName;
        m_pTeams[100 + i].cityName = m_pTeams[i].cityName;
        m_pTeams[100 + i].arenaName = m_pTeams[i].arenaName;
    }

    // Draft picks.
    if (!lf.FileExists(p.own)) {
        const CDraftPicks own;
        for (int k = 0; k < kTeamTableSize; ++k)
            m_pDraftPicks[k] = own;
        lf.CreateBlankFile(p.own, blank_size::kPicks);
        m_pDraftPicks[0].WritePickFile(p.own);
    }
    m_pDraftPicks[0].ReadPickFile(p.own);

    // League averages; roster places.
    league.ComputePositionAverages();
    for (int n = 1; n <= kLastRostered; ++n) {
        players[n].number = n;
        players[n].campTeam = (n - 1) / kRosterPlaces + 1;
    }
    m_nMaxGamesPlayed = league.mostGames[0];

    // Careers, ids and a generated staff.
    if (!hadCar) {
        auto careers = std::make_unique<CCareerManager>();
        careers->m_strDataFolder = m_strDataFolder;
        careers->m_strLeagueName = m_strLeagueName;
        careers->m_nTeamCount = teams;
        careers->CreateCareerFile();
        std::copy(players, players + kLastFreeAgent + 1, careers->m_pPlayers);
        careers->UpdateRosterFile(false, true);
        careers->m_nSeasonGames = m_nMaxGamesPlayed;
        careers->LoadNamePools();
        careers->m_bCareerLeague = m_bCareerLeague != 0;
        careers->GenerateStaffFile();
        std::copy(careers->m_pPlayers, careers->m_pPlayers + kLastFreeAgent + 1, players);
    }

    // Staff, front offices and options (first use writes the roster values of the
    // players being loaded); the playoff section.
    ReadFrontOffice(players);
    m_bHasPlayoffSchedule = lf.HasPlayoffSchedule(p.sch);

    // Contracts and off-court ratings.
    if (!hadSal || !hadMsc) {
        auto engine = std::make_unique<CLeagueEngine>();
        engine->dataFolder = m_strDataFolder;
        engine->leagueName = m_strLeagueName;
        engine->teamCount = teams;
        std::copy(players + 1, players + kLastFreeAgent + 1, engine->league.players.get() + 1);
        engine->InitContracts(1.0);
        std::copy(engine->league.players.get() + 1, engine->league.players.get() + kLastFreeAgent + 1, players + 1);
        if (!hadMsc) {
            lf.CreateBlankFile(p.msc, blank_size::kContractRatings);
            lf.WriteContractRatings(p.msc);
        }
    }
    if (!hadCsm) {
        lf.CreateBlankFile(p.csm, blank_size::kContractRatings);
        lf.WriteContractRatings(p.csm);
    }
    if (!hadSal) {
        lf.CreateBlankFile(p.sal, blank_size::kContracts);
        lf.ReadContractRatings(p.msc, true);
        lf.WriteContracts(p.sal, 1.0);
    }
    lf.ReadContracts(p.sal, false);

    // Career heads.
    if (!hadCar)
        lf.InitCareerFile(p.car);
    lf.ReadCareerFile(p.car);

    // Block values over the rate of the league being loaded.
    const double rate = league.averages[kAvgStatValuePer48][0];
    for (int n = 0; n <= kLastFreeAgent; ++n)
        players[n].ComputeValue(rate, kDerivedOverAverage);

    SettleTeamMembership(players, m_strTeamNames);

    // Statistics.
    lf.ReadSeasonStats(p.sta, false);
    lf.ReadPlayoffStats(p.sta);
    lf.ReadTeamTotals(p.sta);
    lf.ReadPlayoffTeamTotals(p.sta);

    // The document takes the league.
    m_League = league;
    SetTradeFigures(m_League, teams);

    // Next year's prospects. A league without players to model them on (a header just set
    // up) cannot have a class yet: the blank file goes again, so that the first load with
    // rosters generates it.
    if (!lf.FileExists(p.kie)) {
        lf.CreateBlankFile(p.kie, blank_size::kProspects);
        try {
            lf.LoadNameLists(p.firstNames, p.lastNames);
            lf.WriteProspectPool(p.kie, true);
        } catch (const CFileException&) {
            lf.DeleteFileIfPresent(p.kie);
        }
    }

    m_nRosterFingerprint = RosterFingerprint();
    return true;
}
