#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "model/LeagueData.h"
#include "model/LeagueLimits.h"
#include "model/Player.h"
#include "model/TeamController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Setup League: the user arranges a league (name, teams and who coaches each, conferences and
// divisions, playoff rule and rounds, year and options, league style, the franchise file of
// cities and arenas) and OK commits it: header, schedule, blank derived files, the control
// flags of the staff file, the roster file in the new team order and, when asked for, the
// imported cities and arenas. The caller reads the flags it leaves to know what was written.
// A league that has played is locked: its teams and divisions stay as they are.
class CSetupLeagueDlg : public fw::Dialog {
public:
    enum Control : int {
        kCurrentTeams = 107,
        kDivision1List = 108,
        kEditTeamName = 1001,
        kAddToLeague = 1106,
        kDeleteFromLeague = 1107,
        kTeamCombo = 1109,
        kLeagueName = 1111,
        kControl = 1132,
        kConference1 = 1134,
        kDivision1 = 1135,
        kDivision2 = 1136,
        kConference2 = 1137,
        kDivision3 = 1138,
        kDivision4 = 1139,
        kDivision2List = 1140,
        kDivision3List = 1141,
        kDivision4List = 1142,
        kQualifiers = 1150,
        kRound1 = 1152,
        kRound2 = 1153,
        kRound3 = 1154,
        kRound4 = 1155,
        kInjuriesNone = 1310,
        kInjuriesStatBased = 1311,
        kInjuriesRandom = 1312,
        kTrading = 1339,
        kCareerPlay = 1384,
        kYear = 1388,
        kSaveChanges = 1393,
        kLockedNote = 1395,
        kImport = 1634,
        kArenaFile = 1635,
        kExistingPlayers = 1710,
        kDraftLeague = 1711,
        kFictionalDraft = 1712,
    };
    static constexpr int kTemplateId = 153;
    static constexpr int kHelpTopic = 8;
    static constexpr int kRosterStride = kRosterPlaces + 1;        // slots 1..15 of a roster block
    static constexpr int kFreeAgentSlots = kStoredFreeAgents + 1;  // free agents 1..96
    static constexpr int kRosterSources = 100;
    static constexpr int kScheduleCells = 5953;  // 12 x 31 x 16 cells and one spare
    static constexpr int kTeamNameBytes = 32;    // bytes of a team name's field in the header and rosters
    static constexpr int kDivisionPlaces = 8;    // teams a division holds

    CSetupLeagueDlg();
    ~CSetupLeagueDlg() override;

    // ---- set by the caller before the dialog runs ----
    CLeagueData m_leagueData;  // a copy of the open league; OK leaves the new league's players in it
    std::string m_strLeagueName = "demo";
    std::string m_strDataFolder;
    // False when no league is open (its load refused it): the dialog starts as for a new league,
    // whatever name it shows, reads nothing of the league of that name, and m_leagueData is no
    // league's.
    bool m_bLeagueOpen = true;

    // ---- read by the caller afterwards ----
    bool m_bRostersWritten = false;
    bool m_bArenaFileImported = false;
    int m_nLeagueStyle = 1;  // 1 Existing Players, 2 Draft League, 3 Fictional Draft
    int m_nInjuries = 0;     // 0 None, 1 Stat Based, 2 Random
    int m_nAssignedTeams = 0;
    int m_nOriginalTeamCount = 0;
    std::string m_strOriginalLeagueName;
    bool m_bLeagueReplaced = false;
    bool m_bLeagueWritten = false;
    bool m_bLocked = false;
    bool m_bCareerLeague = false;
    bool m_bTrading = false;
    int m_nYear = 2000;

    // ---- the arrangement ----
    std::string m_strQualifiers;
    std::string m_strRoundFormat[4];
    std::string m_strConference1, m_strConference2;
    std::string m_strDivision1, m_strDivision2, m_strDivision3, m_strDivision4;
    std::string m_strTeamDivision[kTeamTableSize];
    std::string m_strTeamConference[kTeamTableSize];
    // By position in Current Teams (by header entry once OK read it back); none: no team there.
    std::optional<TeamController> m_teamControl[kTeamTableSize];
    std::string m_strArenaFile;
    // The roster file of the open league: players of block t (1..32) in slot s (1..15), the free
    // agents with a name from 1, and the names of the blocks as Save Changes left them.
    std::unique_ptr<CPlayer[]> m_rosterPlayers;  // [t * kRosterStride + s]
    std::unique_ptr<CPlayer[]> m_freeAgents;
    std::string m_strRosterTeamName[kTeamTableSize];
    // Game codes and results of the open league's season grid, cell (month * 31 + day) * 16 + slot.
    std::unique_ptr<int[]> m_pResults;
    std::unique_ptr<int[]> m_pSchedule;
    // For each team of the committed league (header order), the old roster block it took; -1
    // for a team new to the league.
    int m_nRosterSource[kRosterSources] = {};
    std::string m_strNewTeam;
    std::string m_strLeagueTeams[kTeamTableSize];  // the written header's team names, entry order
    int m_nSelectedTeam = 0;

    fw::ComboBox m_comboTeams;
    fw::ListBox m_listTeams;
    fw::ListBox m_listControl;
    fw::Edit m_editTeamName;
    fw::ListBox m_listQualifiers;
    fw::ListBox m_listRound1, m_listRound2, m_listRound3, m_listRound4;
    fw::ListBox m_listDivision1, m_listDivision2, m_listDivision3, m_listDivision4;

    CPlayer& RosterPlayer(int team, int slot) { return m_rosterPlayers[team * kRosterStride + slot]; }

    // ---- what the lists offer, without a window ----
    // The playoff rules that divisions of these team counts allow, in list order.
    static std::vector<std::string> QualifierRules(const int (&divisionTeams)[4]);
    // The playoff teams a rule gives (0 for a text that is no rule).
    static int PlayoffTeams(const std::string& rule, const int (&divisionTeams)[4]);
    // The entries of round lists 1..4 for that many playoff teams.
    static std::vector<std::string> RoundFormats(int playoffTeams, int round);

    // Reads the league header into the members and `names` (33 team names); false when it is missing.
    bool ReadLeagueHeader(std::string (&names)[kTeamTableSize]);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;

    void OnAddToLeague();
    void OnDeleteFromLeague();
    void OnSelchangeCurrentTeams();
    void OnSetfocusDivision(int id);
    void OnDblclkDivision(int id);
    void OnSelchangeControl();
    void OnSetfocusQualifiers();
    void FillQualifierList();
    void OnSelchangeQualifiers();
    void OnInjuriesNone() { m_nInjuries = 0; }
    void OnInjuriesStatBased() { m_nInjuries = 1; }
    void OnInjuriesRandom() { m_nInjuries = 2; }
    void OnExistingPlayers() { m_nLeagueStyle = 1; }
    void OnDraftLeague() { m_nLeagueStyle = 2; }
    void OnFictionalDraft() { m_nLeagueStyle = 3; }
    void OnSaveChanges();
    void OnImportArenaFile();

    // ---- the commit (OK) ----
    void DeleteLeagueFiles();
    void CreateLeagueFiles();
    void LoadArenaCityData();
    void WriteRosterFile();

private:
    fw::ListBox& DivisionList(int k);  // k = 0..3
    int DivisionTeams(int counts[4]) const;
    bool IsTeamInDivision(const std::string& name) const;
    // Why a name can't be a team's (empty when it can); `renamed` is the position being renamed.
    std::string TeamNameRefusal(const std::string& name, int renamed) const;
    // Why OK can't write this arrangement (empty when it can).
    std::string ArrangementRefusal() const;
    std::string LeaguePath(const std::string& extension) const;
    void ReadRosters(const std::string (&headerNames)[kTeamTableSize]);
    bool CheckFileNames();
    // Why OK can't set the league up over the journal left beside it (empty when it can: what a
    // creation killed on its way left is taken back here first).
    std::string JournalLeftRefusal();
    void Commit(bool& close);

    // The chosen franchise file, whole: it may lie outside the data folder.
    std::string m_strArenaFilePath;
    std::string m_strArenaFileTitle;
    // The league's own franchise file as it was before a commit under its name deleted it.
    std::string m_strKeptFranchises;
};
