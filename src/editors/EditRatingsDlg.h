#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/Gdi.h"
#include "model/LeagueData.h"
#include "model/Player.h"
#include "view/FullRowListCtrl.h"

#include <string>

// Edit Ratings: one player's name, position, age, game ratings and statistical ratings. From
// the edited ratings, games and minutes per game it projects new base statistics, so that the
// ratings his statistics give are again the ones edited. Works on copies handed in by its
// opener (the depth charts), which takes the player back on OK; opens no file.
class CEditRatingsDlg : public fw::Dialog {
public:
    enum Control : int {
        kName = 1001,
        kAge = 1004,
        kPassing = 1051,
        kStealing = 1052,
        kTurnovers = 1053,
        kBlocking = 1054,
        kPosition = 1064,
        kClutch = 1094,
        kConsistent = 1095,
        kAverages = 107,
        kCalculate = 1201,
        k3ptScoring = 1489,
        kOffRebound = 1490,
        kDefRebound = 1491,
        k2ptScoring = 1569,
        k2ptShooting = 1570,
        kFtScoring = 1571,
        kFtShooting = 1572,
        k3ptShooting = 1573,
        kGames = 1574,
        kAvgMin = 1575,
        kSetPositionAverages = 1576,
        kOutsideOffense = 1577,
        kOutsideDefense = 1578,
        kDrivingOffense = 1579,
        kDrivingDefense = 1580,
        kPostOffense = 1581,
        kPostDefense = 1582,
        kTransitionOffense = 1583,
        kTransitionDefense = 1584,
    };
    static constexpr int kTemplateId = 299;
    static constexpr int kHelpTopic = 41;
    // The boxes of the twelve statistical ratings, in StatRating order.
    static const int kRatingBoxes[kStatRatingCount];

    CEditRatingsDlg();

    // Filled by the opener: players 0..580 of its league, and the player to edit, who comes
    // back edited on OK.
    CLeagueData m_league;
    CPlayer m_player;

    CFullRowListCtrl m_listAverages;
    fw::Font m_fontAverages;
    fw::ComboBox m_comboPosition;

    // Box values.
    std::string m_strName;
    int m_nAge = 0;
    int m_nGames = 0;
    int m_nAvgMin = 0;
    int m_nClutch = 0;
    int m_nConsistent = 0;
    int m_nGameRating[8] = {};  // outside, driving, post, transition; offense before defense
    int m_nRating[kStatRatingCount] = {};

    int m_nBucket = 0;  // 1 PG .. 5 C
    int m_nOpeningGames = 0;
    int m_nStoredAvgMin = 0;
    int m_nOpeningRatings[kStatRatingCount] = {};
    // The counts every projection starts from: those of the opening, made figures as Set
    // Ratings to Position Averages leaves them. Projecting from the last projection instead
    // would scale its minutes again by the opening games, so a second Calculate would drift.
    CPlayer m_projectionBase;

    // A figure of the base statistics as a game rating: rounded half down, held to 1..9.
    static int GameRatingOf(double figure);
    // The rows of the averages list: label, then the whole parts for buckets 0..5.
    static std::vector<std::vector<std::string>> AverageRows(const CLeagueData& league);

    void StoreToPlayer();
    void LoadFromPlayer();

    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnSelchangePosition();
    void OnCalculate();
    void OnSetPositionAverages();

private:
    void TakePosition();
    void Project();
};
