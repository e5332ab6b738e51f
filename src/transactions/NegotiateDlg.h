#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/Gdi.h"
#include "model/LeagueLimits.h"
#include "model/Player.h"
#include "transactions/FrontOffice.h"
#include "transactions/UserOffer.h"

#include <string>

// Negotiate Contract: the user writes one team's contract offer to one free agent, fills it by
// one of five settings and has it held to the contract rules. A qualifying offer ends the
// dialog with OK; the caller reads the offer and takes the front office copy back.
class CNegotiateDlg : public fw::Dialog {
public:
    enum Control : int {
        kFactors = 107,
        kYear1 = 1485,
        kYear2 = 1486,
        kYear3 = 1487,
        kYear4 = 1488,
        kYear5 = 1494,
        kYear6 = 1495,
        kChoice1 = 1496,
        kChoice2 = 1497,
        kChoice3 = 1498,
        kBirdLine = 1553,
        kNormal = 1648,
        kMaximum = 1689,
        kMinimum = 1645,
        kMinimumException = 1646,
        kMidLevel = 1647,
    };
    static constexpr int kTemplateId = 302;
    static constexpr int kHelpTopic = 47;
    static constexpr int kYearIds[6] = {kYear1, kYear2, kYear3, kYear4, kYear5, kYear6};

    CNegotiateDlg();

    // Filled by the caller.
    std::string m_strTeamNames[kTeamTableSize];
    int m_nLeagueCap = 0;  // $10,000
    int m_nOwnerCap = 0;   // $1,000
    CFrontOffice m_office;
    int m_nTeam = 0;
    CPlayer m_player;

    // The result on OK.
    int m_nOfferYears = 0;
    int m_nOfferTotal = 0;
    int m_nOfferSalary[7] = {};  // contract years 1..6 in 0..5

    OfferSetting Setting() const { return m_setting; }
    int m_nYears[6] = {};
    std::string m_strChoice[3];
    std::string m_strBird;
    fw::ListCtrl m_listFactors;

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;

    void OnNormal();
    void OnMaximum() { Choose(OfferSetting::MaximumSalary); }
    void OnMinimum() { Choose(OfferSetting::MinimumSalary); }
    void OnMinimumException() { Choose(OfferSetting::MinimumException); }
    void OnMidLevel() { Choose(OfferSetting::MidLevelException); }

private:
    OfferTerms Terms() const { return {m_player, m_office, m_nTeam, m_nLeagueCap, m_nOwnerCap}; }
    void Choose(OfferSetting setting);
    void EnableYears(bool on);
    void FillChoices();

    OfferSetting m_setting = OfferSetting::Normal;
    fw::Font m_font;
};
