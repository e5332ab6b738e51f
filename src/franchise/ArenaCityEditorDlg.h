#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "model/LeagueLimits.h"
#include "model/Team.h"

#include <memory>
#include <string>

// Arena/City Editor: the arena, prices and city of any of the hundred city slots. OK writes
// the franchise file and hands the records back; Cancel keeps nothing.
class CArenaCityEditorDlg : public fw::Dialog {
public:
    enum Control : int {
        kCityCombo = 1800,
        kTeam,
        kArenaName,
        kCapacity,
        kSuites,
        kClubSeats,
        kParking,
        kArenaValue,
        kTeamValue,
        kTicketPrice,
        kClubSeatPrice,
        kSuitePrice,
        kConcessionPrice,
        kCityName,
        kFanSupport,
        kPopulation,
        kEconomy,
        kCostOfLiving,
        kPoliticalSupport,
        kInterest,
        kCompetition,
    };
    static constexpr int kHelpTopic = 46;
    static constexpr int kSlots = 100;

    CArenaCityEditorDlg();
    ~CArenaCityEditorDlg() override;

    // Filled by the opener.
    std::unique_ptr<CTeam[]> m_pTeams;  // [100]
    std::string m_strTeamNames[kTeamTableSize];
    std::string m_strDataFolder;
    std::string m_strLeagueName;
    int m_nSlot = 0;

    fw::ComboBox m_comboCity;

    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnSelectCity();

    void LoadCity(int slot);
    // The fields into the slot shown; false (message shown, nothing stored) on a bad value.
    bool StoreCity();

private:
    struct Field {
        int id;
        int value;
    };
    // The numbers as last put in the fields (shown units), by control id - kArenaName.
    int m_nShown[kCompetition - kArenaName + 1] = {};
    int m_nValue[kCompetition - kArenaName + 1] = {};
    std::string m_strArena;
    std::string m_strCity;
};
