#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "model/LeagueData.h"
#include "model/LeagueLimits.h"

#include <string>

// Game/Player Editor: every roster slot of every team (1..14) and of the free-agent pool
// (1..96), one player at a time: name, position, age, base statistics, game ratings, depth
// ranks and the active flag. All edits go to a copy of the league; OK saves the rosters with
// fresh supporting-cast ratings, Reset Rosters brings back the rosters the league was created
// with (written only by OK).
class CPlayerEditorDlg : public fw::Dialog {
public:
    enum Control : int {
        kSlot = 108,
        kName = 1001,
        kGames = 1003,
        kAge = 1004,
        kClear = 1026,
        kMinutes = 1035,
        kFieldGoalsMade = 1036,
        kFieldGoalsAttempted = 1037,
        kFreeThrowsMade = 1038,
        kFreeThrowsAttempted = 1039,
        kThreesMade = 1040,
        kThreesAttempted = 1041,
        kOffensiveRebounds = 1049,
        kRebounds = 1050,
        kAssists = 1051,
        kSteals = 1052,
        kTurnovers = 1053,
        kBlocks = 1054,
        kFouls = 1055,
        kTeamName = 1058,
        kPosition = 1064,
        kOutsideOffense = 1067,
        kDrivingOffense = 1068,
        kPostOffense = 1069,
        kTransitionOffense = 1070,
        kPostDefense = 1090,
        kTransitionDefense = 1091,
        kOutsideDefense = 1092,
        kDrivingDefense = 1093,
        kClutch = 1094,
        kConsistent = 1095,
        kLeagueName = 1111,
        kCalculate = 1201,
        kDepthPG = 1232,
        kDepthSG = 1233,
        kDepthSF = 1234,
        kDepthPF = 1235,
        kDepthC = 1236,
        kActive = 1244,
        kResetRosters = 1285,
        kEditOffCourt = 1606,
        kTeam = 1770,
    };
    static constexpr int kTemplateId = 130;
    static constexpr int kHelpTopic = 5;
    static constexpr int kFreeAgentTeam = kMaxTeams;  // the pool, addressed as team 32
    static constexpr int kTeamSlots = kRosterPlaces - 1;
    static constexpr const char* kFreeAgentsEntry = "Free Agents";
    // The statistics boxes in the order of the player's base statistics (games first), and
    // the game-rating boxes in the order of his ten game ratings (offense before defense).
    static const int kStatBoxes[15];
    static const int kRatingBoxes[10];
    static const int kDepthBoxes[5];  // PG, SG, SF, PF, C

    CPlayerEditorDlg();

    // Set by the opener before the dialog runs; the league copy comes back on OK.
    CLeagueData m_league;
    std::string m_strDataFolder;
    std::string m_strLeagueName;
    std::string m_strTeamName[kTeamTableSize];
    // Read by the opener after OK: the league's files hold its rosters of creation again.
    bool m_bRostersReset = false;
    // OK rewrites the off-court ratings file.
    bool m_bContractRatingsChanged = false;

    // The player shown: team 0..31 or kFreeAgentTeam, slot 1..14 (1..96 in the pool).
    int m_nTeam = 0;
    int m_nSlot = 1;

    fw::ComboBox m_comboTeam;
    fw::ListBox m_listSlot;
    fw::ComboBox m_comboPosition;
    fw::ListBox m_listDepth[5];

    // Box values.
    std::string m_strName;
    std::string m_strTeam;
    std::string m_strPosition;
    int m_nAge = 22;
    int m_nStat[15] = {1, 1};
    unsigned m_nRating[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    bool m_bActive = true;

    // League player of a team (or the pool) and slot.
    static int PlayerIndex(int team, int slot);
    CPlayer& ShownPlayer() { return m_league.players[PlayerIndex(m_nTeam, m_nSlot)]; }
    std::string LeaguePath(const std::string& extension) const;

    void LoadPlayer();
    bool StorePlayer();
    // The boxes checked in their order; the first bad one is set back to its starting value,
    // selected, and the slot shown stays selected. False when one was bad.
    bool ValidateFields();

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnSelectSlot();
    void OnSelectTeam();
    void OnClear();
    void OnCalculate();
    void OnActive();
    void OnResetRosters();
    // Edit Off Court Ratings: the shown player's contract and off-court ratings.
    void OnEditOffCourt();

private:
    // The boxes' values onto a copy of the stored player: slot, name, age, position,
    // statistics, active flag; derived figures recomputed.
    CPlayer EditedCopy() const;
    // Every named player without an id takes a new one, his contract record written under it.
    void GiveNewPlayersIds();
    void FillSlotList(int team);
    // The team of a team-list entry, -1 for none.
    int TeamOfEntry(int entry) const;
    int EntryOfTeam(int team) const;
    // The slot to show when the slot list changed under a slot number it does not hold.
    int FirstSlotOf(int team) const;
    void SelectShown();
};
