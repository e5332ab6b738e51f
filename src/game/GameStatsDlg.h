#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "model/LeagueData.h"
#include "model/LeagueLimits.h"
#include "model/Player.h"
#include "model/PlayerGameLine.h"
#include "model/TeamStanding.h"
#include "view/FullRowListCtrl.h"

#include <memory>

class CKorDoc;
#include <string>
#include <vector>

// Game Statistics: the box score of the game in progress or just finished (both teams' lines
// with a "true" rating), points by quarter or cumulative, team shooting, attendance and
// capacity, sorting by any column, the game's play-by-play and a printout of both boxes. It
// works on its own copies and never writes to the game, the document or the league files.
class CGameStatsDlg : public fw::Dialog {
public:
    enum Control : int {
        kBox = 107,
        kVisitor = 1213,
        kHome = 1214,
        kPlayByPlay = 1350,
        kPrint = 1368,
        kAttendance = 1700,
        kCapacity = 1701,
        kScoring = 1758,
        kByQuarter = 1759,
        kCumulative = 1760,
        kShooting = 1761,
    };
    static constexpr int kTemplateId = 159;
    static constexpr int kHelpTopic = 2;
    static constexpr int kSlots = 31;
    static constexpr int kLogLines = 400;
    // Box columns: pos, player, then the texts of BoxTexts.
    enum BoxColumn : int { kColPos = 0, kColPlayer = 1, kColMin = 2, kColPts = 16, kColTrue = 17, kBoxColumns = 18 };

    CGameStatsDlg();

    // Filled by the opener.
    int m_lineScore[3][6] = {};  // [side][period 1..4, 5 = all overtime]
    int m_nScore[3] = {};
    int m_nPeriod = 1;
    std::string m_strDataFolder;
    std::string m_strLeagueName;
    int m_nVisitorTeam = 0;
    int m_nHomeTeam = 0;
    CTeamStanding m_standingRows[kTeamTableSize];
    CKorDoc* m_pDoc = nullptr;  // the open league, for the player report
    int m_nAttendance = 0;
    int m_nCapacity = 0;
    int m_nLastLine = -1;  // the play-by-play lines 0..m_nLastLine
    std::string m_strPlayByPlay[kLogLines];
    double m_dLeagueValue48 = 0;  // 0 when the league had none to give
    std::string m_strVisitorName;
    std::string m_strHomeName;
    CPlayer m_players[kSlots];  // 1..30; 15 and 30 stand for the teams' totals
    CPlayerGameLine m_lines[kSlots];

    // What the dialog works out.
    int m_cumScore[3][6] = {};
    int m_nSortColumn = 0;
    int m_nShownTeam = 0;
    std::vector<std::string> m_printRows[16];  // the shown box's printed rows: the name, then the figures
    int m_nRowPlayer[33] = {};
    CFullRowListCtrl m_listBox;
    CFullRowListCtrl m_listScoring;
    CFullRowListCtrl m_listShooting;

    // The texts of a box row from "min" to "true": the row's `minutes` (empty for a totals row,
    // which counts its players' in "true", so that it rates as they add up), the counts and
    // "true" to one decimal.
    static std::vector<std::string> BoxTexts(const CPlayerGameLine& line, bool totals, double leagueValue48,
                                             int minutes);
    // The printout's heading (the name, then the figures' headings) and every name it may print.
    static std::vector<std::string> PrintHeading();
    std::vector<std::string> PrintNames() const;
    static double TrueValue(const CPlayerGameLine& line, int minutes, double leagueValue48);
    static int Points(const CPlayerGameLine& line);
    // "%.2f" of 100 x made / attempted, "0.00" without attempts.
    static std::string Percent(int made, int attempted);
    // The caption of a team's button: "%s(%d-%d) %d".
    std::string TeamButtonText(int side) const;

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void InitLists();
    void FillVisitorBox();
    void FillHomeBox();
    void FillScoringByQuarter();
    void FillScoringCumulative();
    void FillTeamShooting();
    void OnColumnClickBox(const fw::Notify& n);
    void OnDblclkBox();
    void OnPlayByPlay();
    void OnPrint();

private:
    void FillBox(int side);
    void FillScoring(bool cumulative);
};
