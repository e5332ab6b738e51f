#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"

#include "model/GameType.h"
#include "model/LeagueLimits.h"
#include <functional>
#include <string>
#include <utility>

// Game/Type: exhibition, the league's games or one team's schedule. A running playoff (type 4)
// shows as a league game and is kept unless the user clicks a type.
class CGameTypeDlg : public fw::Dialog {
public:
    enum Control : int {
        kLeagueName = 1111,
        kExhibitionRadio = 1163,
        kLeagueRadio = 1164,
        kSingleTeamRadio = 1165,
        kNextGame = 1574,
    };
    static constexpr int kTemplateId = 157;
    static constexpr int kHelpTopic = 1;

    CGameTypeDlg();

    // Set by the caller; m_gameType comes back changed by the radio buttons.
    std::string m_strHomeTeam;
    std::string m_strVisitorTeam;
    std::string m_strDataFolder;
    GameType m_gameType = GameType::League;
    std::string m_strLeagueName;  // shown with " playoffs" while the schedule holds them
    std::string m_strNextGame;
    // The visitor and home team of the next game of a type, set by the caller: the text names
    // the game of the chosen type. Without it the caller's teams stand for every type.
    std::function<std::pair<std::string, std::string>(GameType)> m_nextGameOf;

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnExhibitionGame() { ChooseType(GameType::Exhibition); }
    void OnLeagueGame() { ChooseType(GameType::League); }
    void OnSingleTeamSchedule() { ChooseType(GameType::TeamSchedule); }

private:
    void ChooseType(GameType type);
};

// The team whose schedule alone is played (game type 3).
class CSelectTeamScheduleDlg : public fw::Dialog {
public:
    enum Control : int { kTeam = 1769 };
    static constexpr int kTemplateId = 158;

    CSelectTeamScheduleDlg();

    std::string m_strSelectedTeam;              // the result; empty when the league has no team
    std::string m_strTeamName[kTeamTableSize];  // team number k at k - 1
    std::string m_strDataFolder;
    std::string m_strLeagueName;
    fw::ComboBox m_comboTeam;

    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(fw::DataExchange& dx) override;
};
