#pragma once
#include <string>
#include <vector>

#include "model/LeagueData.h"
#include "model/LeagueLimits.h"
#include "model/OffseasonStage.h"
#include "model/Player.h"

// The league files: one fixed-layout text file per kind of data, records at fixed byte
// offsets, numbers as left-justified decimal text cut to their width. A CLeagueFile is built
// for one job: the caller copies into it what is to be written (chiefly m_League), calls one or
// more operations with full file paths, copies out what was read, and destroys it. No file
// stays open between calls; a failed open raises CFileException, which the operations let
// through to the command in progress.
class CLeagueFile {
public:
    static constexpr int kNamePool = 1001;
    static constexpr int kProspects = 97;
    static constexpr int kScheduleMonths = 13;
    static constexpr int kScheduleDays = 32;
    static constexpr int kScheduleSlots = 17;

    CLeagueFile();
    virtual ~CLeagueFile();
    CLeagueFile(const CLeagueFile&) = delete;
    CLeagueFile& operator=(const CLeagueFile&) = delete;

    // First and last names of generated players, entries 1..1000 (entry 0 stays empty).
    std::string m_strFirstNames[kNamePool];
    std::string m_strLastNames[kNamePool];
    // Work copy; WritePlayerContract writes the contract of the player assigned to it.
    CPlayer m_Player;
    // The prospect class, entries 1..96 used (97 records on the heap).
    CPlayer* m_pProspects = nullptr;
    // Schedule grids [month][day][slot]: game codes (visitor × 100 + home) and results.
    int m_nScheduleCodes[kScheduleMonths][kScheduleDays][kScheduleSlots] = {};
    int m_nScheduleResults[kScheduleMonths][kScheduleDays][kScheduleSlots] = {};
    // The league the readers fill and the writers take their records from.
    CLeagueData m_League;
    // Team t's name in the roster file (t = 0..31); the caller fills it before WriteRosters.
    std::string m_strTeamNames[kTeamTableSize];

    // --- Common file operations ---
    // These need no league: they are called without one too.
    static bool FileExists(const std::string& path);
    // Creates (or empties) the file and fills it with n blanks.
    static void CreateBlankFile(const std::string& path, int n);
    // Only when the file is missing: creates it with 2 × n blanks.
    static void CreateBlankFilePair(const std::string& path, int n);
    // Appends n blanks; the new length is set before the blanks are written.
    static void ExtendFile(const std::string& path, int n);
    static void DeleteFileIfPresent(const std::string& path);
    // Deletes every file of one league in its data folder, its journal and work files too, the
    // header (.lge) last. The name and folder are checked before they reach a path (a bad one
    // raises CFileException and deletes nothing).
    static void DeleteLeagueFiles(const std::string& dataFolder, const std::string& leagueName);
    // The same for data folder + league name in one string, split at its last separator.
    static void DeleteLeagueFiles(const std::string& base);
    // The extensions that DeleteLeagueFiles removes, in its order.
    static const char* const kLeagueFileExtensions[];
    static const int kLeagueFileExtensionCount;

    // --- Roster file (.dta) ---
    static constexpr int kRosterInitialStart = 72001;
    // How a line's first field (its slot number) is written: blank-padded as every save writes
    // it, or as a league commit writes it, the digits followed by a zero byte. Both read the same.
    enum class RosterSlotField { BlankPadded, ZeroEnded };
    // The current rosters and pool from m_League and m_strTeamNames.
    void WriteRosters(const std::string& path, RosterSlotField slots = RosterSlotField::BlankPadded);
    // The initial rosters and pool (league creation, the new-league draft), keeping the
    // initial league line intact.
    void WriteInitialRosters(const std::string& path, RosterSlotField slots = RosterSlotField::BlankPadded);
    // One section (start 0 current, 72,001 initial) into m_League's player array.
    void ReadRosters(const std::string& path, int start);

    // --- Statistics (.sta) and league averages (.avg) ---
    void WriteSeasonStats(const std::string& path);
    void WritePlayoffStats(const std::string& path);
    void WriteTeamTotals(const std::string& path);
    void WritePlayoffTeamTotals(const std::string& path);
    // campLayout: the player array has 20 places per team (free agency to training camp).
    // UpdateNamed fills the season lines of the named players; NewRecords makes every line's
    // place a new player record holding only what the line holds (name, injury games, starts
    // and the season line).
    enum class StatsLines { UpdateNamed, NewRecords };
    void ReadSeasonStats(const std::string& path, bool campLayout, StatsLines lines = StatsLines::UpdateNamed);
    void ReadPlayoffStats(const std::string& path);
    void ReadTeamTotals(const std::string& path);
    void ReadPlayoffTeamTotals(const std::string& path);
    void WriteLeagueAverages(const std::string& path);
    void ReadLeagueAverages(const std::string& path);

    // --- Contracts (.sal) ---
    // Every player of m_League; a scale above 1.0 counts as 1.0.
    void WriteContracts(const std::string& path, double scale);
    // m_Player's record, unscaled and without filling missing values.
    void WritePlayerContract(const std::string& path);
    void ReadContracts(const std::string& path, bool campLayout);
    // The contract and previous teams a read of the contracts gives the players, from their
    // places (players[0..839]): a save settles the league so, that a reload finds it unchanged.
    static void SettleContractTeams(CPlayer* players, bool campLayout);
    // The most seasons of a contract the file keeps for a player of `yearsPro` seasons in the
    // league when it is written: its salaries lie in the cells of the career years before
    // yearsPro, and the first cell is that of year -3.
    static int LongestStoredContract(int yearsPro);

    // --- Franchise, budget, project, award, off-season, off-court, career and prospect files ---
    // Franchises (.frn, .arf, default.frn): clubs 0..99 of m_League; a blank city or arena
    // name reads as "City n" / "Arena n" (n = slot + 1).
    void ReadFranchises(const std::string& path);
    void WriteFranchises(const std::string& path);
    // The same records from clubs[0..99], for a caller that has no CLeagueFile of its own.
    static void WriteFranchises(const std::string& path, const CTeam* clubs);
    // Budgets (.bud, .dub): the reader fills clubs 0..100; the writer writes clubs first..last.
    void ReadBudgets(const std::string& path);
    void WriteBudgets(const std::string& path, int first, int last);
    // Arena and relocation projects (.fut) of franchises 0..99; the flags are not stored.
    void ReadFranchiseProposals(const std::string& path);
    void WriteFranchiseProposals(const std::string& path);

    // One season of the award history (.awa). Lists are indexed by place, 1..5 used.
    struct CAwardRecord {
        enum List : int {
            kMostValuable = 0,
            kSixthMan,
            kDefensivePlayer,
            kRookieOfTheYear,
            kPointsLeader,
            kReboundsLeader,
            kAssistsLeader,
            kStealsLeader,
            kBlocksLeader,
            kLists
        };
        static constexpr int kFirstLeader = kPointsLeader;
        std::string path;
        int season = 0;
        int ids[kLists][6] = {};
        int teams[kLists][6] = {};
        int values[kLists][6] = {};  // the five leader lists only (e.g. points per game × 100)
        int finalsMvpId = 0;
        int finalsMvpTeam = 0;
        // Rows 1..4: champion, runner-up, champion's series wins, runner-up's series wins.
        int finals[6] = {};
    };
    // A season before the file's first season raises CFileException and writes nothing.
    void WriteAwards(const CAwardRecord& record);
    // The seasons of the award history from its first season on, (file length / 1,000) - 16 of
    // them, each with its season and its five places; a season not yet written reads as zeros.
    // Raises CFileException when the file cannot be read.
    std::vector<CAwardRecord> ReadAwards(const std::string& path);
    // The first season of the award history in its header; 0 while the header is blank.
    int ReadAwardsFirstSeason(const std::string& path);

    // Off-season player file (.cam): slots 0..838 of m_League's players as records 0..838;
    // the reader fills slots 0..839 from records 1..840 and sets campTeam from the camp slot.
    // The blank file is made by CreateBlankCampFile (files/CampFile.h).
    void WriteCampFile(const std::string& path);
    void ReadCampFile(const std::string& path);

    // Off-court ratings (.msc current, .csm initial): the writer writes slots 1..580, the
    // reader updates slots 0..839. keepRandomized keeps the present values of every group whose
    // randomize flag reads as set.
    void WriteContractRatings(const std::string& path);
    void ReadContractRatings(const std::string& path, bool keepRandomized);

    // Career file (.car), players 0..580 with an id of 1 or more: the head of each record and
    // the Hall of Fame mark.
    void InitCareerFile(const std::string& path);
    void ReadCareerFile(const std::string& path);
    bool QualifiesForHallOfFame(const CPlayer& player) const;
    // The Hall of Fame mark "Y" of id's record; false for an id of 0 or below or a record past
    // the file's end.
    bool HallOfFameMarked(const std::string& path, int id);

    // Prospect file (.kie, .roo): records 0..95 into m_pProspects[1..96].
    void ReadProspectPool(const std::string& path);

    // --- Name lists and prospect pool writer ---
    // The first 1,000 lines of each list into entries 1..1000 of m_strFirstNames and
    // m_strLastNames (missing lines leave empty entries). A list that cannot be opened raises
    // CFileException.
    void LoadNameLists(const std::string& firstNamesPath, const std::string& lastNamesPath);
    // Writes m_pProspects[1..96] as records 0..95 of an existing prospect file (.kie, .roo).
    // generate: first fills them with a new class modelled on m_League's rostered players and
    // named from the name lists; a league without a qualified player of every position, or
    // name lists without a usable name, raise CFileException before anything is written.
    void WriteProspectPool(const std::string& path, bool generate);
    // A new league's fictional players: players 1..580 of m_League become players modelled on
    // its qualified players, named from the name lists, aged 22 to 32, each with more than one
    // two-pointer a game, ids from 1; every fifteenth place keeps its player (under a new id).
    // Shows its own progress window. False, with m_League as it was, when the league has no
    // season to model on, no qualified player of a position, or templates that give no
    // acceptable player; name lists without a usable name raise CFileException.
    bool CreateFictionalPlayers();
    // Whether the league has a season and a qualified player of every position to model
    // fictional players on.
    static bool CanModelFictionalPlayers(const CLeagueData& league);
    // Why a league cannot give the models, as a sentence without its stop: the open league has
    // not played enough, or (`leagueOpen` false) no league is open.
    static std::string NoFictionalModelsText(bool leagueOpen);
    // A random pool player (1..count) whose position text is that of position 1..5; 0 when the
    // pool holds none.
    int PickPlayerOfPosition(int position, int count, const CPlayer* pool);

    // --- Schedule, league-header and stage fields ---
    // Season grid of the schedule file (.sch) into m_nScheduleCodes/m_nScheduleResults
    // [0..11][0..30][0..15]; the other entries stay as they were.
    void ReadSchedule(const std::string& path);
    bool HasScheduleResults(const std::string& path);
    // The schedule file is longer than 72,000 bytes: it holds the playoff section.
    bool HasPlayoffSchedule(const std::string& path);
    // Year at 3,992 of the league header (.lge); 2000 when blank, zero or missing (the last
    // after "Go to League Edit to set up your new league").
    int GetLeagueStartYear(const std::string& path);
    void SetLeagueStartYear(const std::string& path, int year);
    // Off-season stage at 306,001 of the staff and front-office file (.fro).
    void WriteOffseasonStage(const std::string& path, OffseasonStage stage);
};

// 1..n from the shared generator (the contract writer draws missing factors with it).
int LeagueFileRandomInt(int n);
