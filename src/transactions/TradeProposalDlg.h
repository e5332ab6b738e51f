#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/Gdi.h"
#include "model/LeagueData.h"
#include "model/LeagueLimits.h"
#include "model/TeamController.h"
#include "view/FullRowListCtrl.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// One row of the proposal's lists: position, player, age, salary, injury games (a pick row:
// empty, the pick, its team, empty, empty).
using ProposalRow = std::array<std::string, 5>;

// A computer team's trade offer to a user team: what each side gives and both rosters, with
// the league standings at hand; Accept or Decline. It changes nothing: the trade is made by
// its caller when the dialog ends with OK.
class CTradeProposalDlg : public fw::Dialog {
public:
    enum Control : int {
        kSide1Name = 1335,
        kHeadline = 1058,
        kSide2Name = 1336,
        kStandings = 1800,
        kSide1Roster = 1796,
        kSide2Roster = 1797,
        kSide1Offered = 1798,
        kSide2Offered = 1799,
        kSide1Report = 1344,
        kSide2Report = 1345,
    };
    static constexpr int kTemplateId = 259;
    static constexpr int kHelpTopic = 27;
    static constexpr int kSlots = 41;

    CTradeProposalDlg();

    // Set by the opener. Slots 1..20 are side 1's players, 21..40 side 2's; side 1's slot
    // leaves when its mark is 2, side 2's when its mark is 1.
    std::unique_ptr<CLeagueData> m_pLeague = std::make_unique<CLeagueData>();
    std::vector<CPlayer> m_players = std::vector<CPlayer>(kSlots);
    int m_nSideMarks[kSlots] = {};
    std::string m_strTeamNames[kTeamTableSize];  // team number t at t - 1
    TeamController m_controllers[kTeamTableSize] = {};
    int m_nSide1Team = 0;  // team indexes
    int m_nSide2Team = 0;
    int m_nProposingTeam = 0;
    int m_nSeasonYear = 0;
    int m_nSide1Picks[4] = {};  // the first is the pick the side gives (0 none)
    int m_nSide2Picks[4] = {};
    std::string m_strLeagueName;
    std::string m_strDataFolder;
    std::string m_strRosterPath;
    std::string m_strSide1Name;
    std::string m_strSide2Name;
    std::string m_strHeadline;  // "The %s propose a trade"

    CFullRowListCtrl m_listSide1Roster;
    CFullRowListCtrl m_listSide2Roster;
    CFullRowListCtrl m_listSide1Offered;
    CFullRowListCtrl m_listSide2Offered;
    fw::Font m_font;

    // What side 1 or 2 gives: its leaving players, then its pick.
    std::vector<ProposalRow> OfferedRows(int side) const;
    // Side 1's or 2's named players.
    std::vector<ProposalRow> RosterRows(int side) const;
    // "%d round %d" of the pick's draft year and round, and the slot team's name unless it is
    // the giving team's own pick; no text when the code has no round.
    static ProposalRow PickRow(int code, int seasonYear, int ownTeamNumber, const std::string (&names)[kTeamTableSize]);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;
    void OnStandings();
    void OnLeftPlayerReport();
    void OnRightPlayerReport();
    void OpenSideReport(int side);
};
