#pragma once
#include "framework/Gdi.h"
#include "framework/PropertySheet.h"
#include "model/Player.h"
#include "view/FullRowListCtrl.h"

#include <string>
#include <vector>

// "Contract Information" of the player report, read only: how much each contract factor
// matters to him, his contract year by year, his status at the season's end and who owns the
// contract.
class CContractPage : public fw::PropertyPage {
public:
    enum Control : int { kFactorList = 107, kContractList = 108, kStatusList = 109, kOwner = 1706 };
    static constexpr int kTemplateId = 340;

    CContractPage();
    ~CContractPage() override;

    CPlayer m_player;  // set by the opener
    std::string m_strOwner;

    CFullRowListCtrl m_listStatus;
    CFullRowListCtrl m_listContract;
    CFullRowListCtrl m_listFactors;
    fw::Font m_font;

    using Rows = std::vector<std::vector<std::string>>;
    static Rows FactorRows(const CPlayer& player);
    static Rows ContractRows(const CPlayer& player);
    static Rows StatusRows(const CPlayer& player);
    static std::string OwnerText(const CPlayer& player);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void InitLists();
    void InitColumns();
};
