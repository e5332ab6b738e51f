#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "model/Player.h"

// Edit Off Court Ratings and Player Contracts: one player's years in the league, Bird years,
// career projections, contract factors and contract, with the four randomize flags. Works on
// a copy of the player handed in by its opener, which takes it back on OK; opens no file.
class COffCourtRatingsDlg : public fw::Dialog {
public:
    enum Control : int {
        kRandomizeYearsPro = 1607,
        kRandomizeProjections = 1608,
        kYearsPro = 1611,
        kBirdYears = 1612,
        kTalent = 1613,
        kSkill = 1614,
        kIntangibles = 1615,
        kRandomizeContract = 1664,
        kRandomizeFactors = 1665,
        kCurrentYear = 1666,
        kYear1 = 1667,  // years 1..6: kYear1 + year - 1
        kCoach = 1673,
        kLoyalty = 1674,
        kPlayingTime = 1675,
        kSecurity = 1676,
        kTradition = 1677,
        kWinning = 1678,
    };
    static constexpr int kTemplateId = 303;
    static constexpr int kHelpTopic = 49;
    static constexpr int kMaxAmount = 2000;  // one year's salary, in units of $10,000

    COffCourtRatingsDlg();

    // The player edited; set by the opener before the dialog runs, read back after OK.
    CPlayer m_player;

    fw::ComboBox m_comboCurrentYear;

    // Box values.
    bool m_bRandomizeYearsPro = false;
    bool m_bRandomizeProjections = false;
    bool m_bRandomizeContract = false;
    bool m_bRandomizeFactors = false;
    int m_nYearsPro = 0;
    int m_nBirdYears = 0;
    int m_nTalent = 0;
    int m_nSkill = 0;
    int m_nIntangibles = 0;
    int m_nCoach = 0;
    int m_nLoyalty = 0;
    int m_nPlayingTime = 0;
    int m_nSecurity = 0;
    int m_nTradition = 0;
    int m_nWinning = 0;
    int m_nAmount[CPlayer::kContractYears + 1] = {};  // years 1..6; entry 0 unused

    // Puts the player into the boxes and the caption.
    void LoadFields();

    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(fw::DataExchange& dx) override;
};
