#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/Gdi.h"
#include "model/Player.h"
#include "view/FullRowListCtrl.h"

#include <string>

class CKorDoc;

// Defensive Assignments: for the team on defence, the five attackers on court with the defender
// matched to each, swapped by a double click, and one assignment per matchup (normal, outside,
// drive, post, double). Both teams can be edited in one run; on OK the caller takes back the
// matchups and the ten assignment codes, never the lineups.
class CDefenseDlg : public fw::Dialog {
public:
    enum Control : int {
        kPlayerList = 108,
        kVisitor = 1168,
        kHome = 1169,
        kTeamName = 1178,
        kAssignment1 = 1232,  // the PG's matchup; 1233 to 1236 the SG's to the C's
        kDefenderList = 1297,
        kPlayerLabel = 1300,
        kDefenderLabel = 1301,
        kDefenseRatings = 1307,
        kOffenseRatings = 1308,
    };
    static constexpr int kTemplateId = 256;
    static constexpr int kHelpTopic = 17;

    CDefenseDlg();

    // Filled by the opener.
    CKorDoc* m_pDoc = nullptr;  // the league behind the player reports
    int m_nDefenderSel = 0;     // Defender list row selected first
    int m_nPlayerSel = 0;       // Player list row selected first
    int m_nHomeTeam = 0;
    int m_nVisitorTeam = 0;
    int m_nBallSide = 1;
    std::string m_strHomeName;
    std::string m_strVisitorName;
    // Read back on OK: the assignment codes (1..5 the visitors' defence, 6..10 the home side's,
    // by attacker slot; -1 none) and the matchups as the document keeps them: [team][defender
    // slot] = the attacker's slot he guards.
    int m_nDefense[11] = {};
    int m_nOnCourtPosition[3][6] = {};
    int m_nOnCourt[3][6] = {};  // [team][slot] = engine player index
    CPlayer m_players[31];

    // What the dialog shows.
    int m_nTeam = 0;  // the team whose defence is on screen (0 before the first)
    CFullRowListCtrl m_listDefense;
    CFullRowListCtrl m_listOffense;
    fw::Font m_fontRatings;

    // The slot of team `team`'s defender of the attacker in slot `attacker` (as the game plays it).
    int DefenderOf(int team, int attacker) const;
    // Whom a rating-list row shows: engine player index and league team index; false for none.
    bool RatingRowPlayer(int listId, int row, int& player, int& teamIndex) const;
    // The player's roster slot in the league (the last of his team's 15 with his exact name), 0
    // when none has it.
    static int LeagueSlot(const CPlayer* leaguePlayers, int teamIndex, const std::string& fullName);

    bool OnInitDialog() override;
    void OnOK() override;
    void OnVisitor();
    void OnHome();
    void OnSwapDefenders();
    void OnDblclkOffense();
    void OnDblclkDefense();
    void DoDataExchange(fw::DataExchange& dx) override;

private:
    void SwitchTo(int team);
    void FillLists();
    void FillRatingLists();
    void LoadAssignments(int team);
    void StoreAssignments(int team);
    void OpenReport(int listId);
    fw::ListBox& Players() const { return Item<fw::ListBox>(kPlayerList); }
    fw::ListBox& Defenders() const { return Item<fw::ListBox>(kDefenderList); }
};
