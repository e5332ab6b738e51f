#pragma once
#include <string>

#include "model/LeagueLimits.h"
#include "model/Player.h"
#include "model/StaffMember.h"
#include "transactions/TransactionEngine.h"

// The off-season worker: creates and fills the career file (.car, one 2,500-byte block per
// player id), renumbers and ages the roster file, and draws person names for staff. Built for
// one command and deleted afterwards; it holds a whole league, so always build it with new.
class CCareerManager : public CTransactionEngine {
public:
    static constexpr int kPlayerSlots = 581;  // slot 0 stays empty
    static constexpr int kNamePool = 1001;    // entries 1..1000 used
    static constexpr int kBlockSize = 2500;
    static constexpr int kInitialBlanks = 1200000;

    CCareerManager();
    ~CCareerManager() override;

    std::string m_strLastNames[kNamePool];
    std::string m_strFirstNames[kNamePool];
    CStaffMember m_coaches[kTeamTableSize];  // entry t: team t's coach (teams from 0)
    // The league's players: team t's roster in slots t × 15 + 1 .. t × 15 + 15, the free agents
    // in 481..576. (The game engine's own 31-player array of the same name is not used here.)
    CPlayer* m_pPlayers = nullptr;
    int m_nPrimeAge[kPlayerSlots] = {};
    int m_nTalent[kPlayerSlots] = {};
    int m_nSkill[kPlayerSlots] = {};
    int m_nIntangibles[kPlayerSlots] = {};
    int m_nYear = 0;         // the season year of new season rows
    int m_nSeasonGames = 0;  // the league's most games played by a player
    bool m_bCareerLeague = false;

    // --- Career file ---
    // Only when the file is missing: 1,200,000 blanks.
    void CreateCareerFile();
    // Lengthens the career file with blanks, when needed, so that it holds the blocks of ids
    // up to highestId (2,500 bytes each after the header's block).
    void EnsureCareerRoom(int highestId);
    // Rewrites the age and id of every line of the roster file and mirrors them into
    // m_pPlayers (line k visited = slot k). renumber gives the named lines ids 1, 2, ... and
    // writes their count into the career file's header.
    void UpdateRosterFile(bool addYear, bool renumber);
    // The number of ids handed out, at offset 0 of the career file, which is lengthened to
    // hold that many blocks.
    void WriteCareerCount(int count);
    // Appends the season just played (m_pPlayers' season lines, year m_nYear) to every
    // player's block and fills the four attribute tables.
    void SaveSeasonStats();
    // One player's block: row r (1..24) into seasons[r - 1] (year in `number`, team name,
    // games and the fourteen counters in the base statistics).
    static void ReadCareerBlock(CPlayer* seasons, const std::string& path, int id, int& round, int& pick, int& overall,
                                int& seasonsPlayed);

    // --- Aging and ratings (after SaveSeasonStats, which fills the four tables) ---
    // Every named player's rating line and eight game ratings change by his age against his
    // prime age, his projections, his team's coach and chance; his games and minutes are set
    // for the coming season.
    void ChangePlayerRatings();
    // A multiplier near 1 for age term a (prime age - age, at most 6), spread x and potential v
    // (1..5; 0 counts as 3): above 1 for growth, below 1 for decline.
    static double RandomRatingChange(int a, double x, double v);
    // A multiplier m scaled by a coach's development rating (3 leaves it as it is; 5 makes gains
    // larger and losses smaller by a fifth, 1 the reverse): s, and its fraction g = s - 1.
    struct CScaled {
        double s;
        double g;
    };
    static CScaled ScaleByCoach(double m, int development);

    // --- Name pools and the staff file ---
    // fnames.txt and lnames.txt of the data folder into entries 1..1000 of the pools.
    void LoadNamePools();
    void ReadNamePools() { LoadNamePools(); }
    // A first name, a blank and a last name, never the same text twice. Raises
    // CFileException when the pools hold no such pair.
    std::string RandomPersonName();
    // 300 staff records with random names, orderings and ratings, and the no-staffs mark,
    // into the existing staff file (.fro).
    void GenerateStaffFile();

private:
    void ChangeRatings(CPlayer& player, const CStaffMember& coach, int slot);
    std::string CareerPath() const { return LeaguePath(".car"); }
    // data folder + list (the folder is checked on the way).
    std::string NameListPath(const char* list) const;
    // Both lists' paths, for the error of pools without a usable name.
    std::string NameListsLabel() const;
};
