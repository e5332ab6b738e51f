#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "model/LeagueLimits.h"
#include "model/Player.h"
#include "model/PlayerGameLine.h"
#include "model/StaffMember.h"
#include "view/FullRowListCtrl.h"

#include <array>
#include <string>

// Substitute Players: both teams' rosters with their state in this game, one player's ratings,
// statistical ratings as his team's scout reads them and game figures, the five on court of
// either team and the computer's substitution switches. It works on copies; only the lineups
// and the two switches go back, on OK.
class CSubstituteDlg : public fw::Dialog {
public:
    enum Control : int {
        kRoster = 107,
        kLineup = 108,
        kOtherRatings = 116,
        kVisitor = 1168,
        kHome = 1169,
        kTeamName = 1178,
        kVisitorAutoSubs = 1202,
        kHomeAutoSubs = 1203,
        kStepText = 1212,
        kPlayerRatings = 1304,
        kShootingRatings = 1305,
        kGameStats = 1309,
    };
    static constexpr int kTemplateId = 162;
    static constexpr int kHelpTopic = 11;
    static constexpr int kListed = 12;  // roster places shown: 13 and 14 sit out every game

    CSubstituteDlg();

    // Filled by the opener.
    int m_nRosterSel = 0;                   // roster row selected when a team is shown
    int m_nLineupSel = 0;                   // lineup slot 0..4 selected when a team is shown
    CStaffMember m_scouts[kTeamTableSize];  // by league team index
    int m_nHomeTeam = 0;
    int m_nVisitorTeam = 0;
    bool m_bSubsAllowed = false;  // play is stopped or a time-out was called
    int m_nStartSide = 1;         // team shown first
    int m_nOnCourt[2][5] = {};    // [visitor, home][PG..C]: engine player index; read back on OK
    std::string m_strVisitorName;
    std::string m_strHomeName;
    int m_nLeagueBest[9] = {};   // the league's best rates, in CLeagueData::RateMaximum order
    int m_bVisitorAutoSubs = 0;  // read back on OK
    int m_bHomeAutoSubs = 0;     // read back on OK
    std::string m_strStepText;   // the last step's play-by-play
    CPlayer m_players[31];       // 1..15 visitors, 16..30 home
    CPlayerGameLine m_lines[31];

    // What the dialog shows.
    int m_nSide = 1;
    int m_nDetailPlayer = 0;         // engine index of the player whose detail is shown, 0 none
    int m_nRowPlayer[kListed] = {};  // roster row -> engine index
    CFullRowListCtrl m_listPlayerRatings;
    CFullRowListCtrl m_listShooting;
    CFullRowListCtrl m_listOther;
    CFullRowListCtrl m_listGameStats;

    // A roster row's mark: tired, else fouled out, else injured ("" for none).
    static const char* RosterMark(const CPlayerGameLine& line);
    static std::string RosterEntry(const CPlayer& player, const CPlayerGameLine& line);
    static std::string LineupEntry(int slot, const CPlayer& player, const CPlayerGameLine& line);
    // Fouled out or hurt: may not stand in a lineup.
    static bool Disqualified(const CPlayerGameLine& line);
    // The team shown first from the game screen's lineup rows (-1 none, 0 "Auto", 1..5 a slot).
    static int StartSide(int visitorRow, int homeRow, int ballSide);
    // The twelve statistical ratings as `scout` reads them, in column order ("2ga" to "blk");
    // all 0 for a player without games or minutes.
    static std::array<int, kStatRatingCount> StatisticalRatings(const CPlayer& player, const int (&best)[9],
                                                                const CStaffMember& scout);
    // The step text as one paragraph: sentence ends no longer break the line.
    static std::string OneParagraph(std::string text);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    void OnVisitor();
    void OnHome();
    void OnSelchangeRoster();
    void OnDblclkRoster();
    void ShowPlayerDetail();

private:
    void ShowTeam(int side);
    fw::ListBox& Roster() const { return Item<fw::ListBox>(kRoster); }
    fw::ListBox& Lineup() const { return Item<fw::ListBox>(kLineup); }
};
