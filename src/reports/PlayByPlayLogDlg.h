#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "model/LeagueLimits.h"
#include "reports/SavedGameList.h"

#include <string>
#include <string_view>
#include <vector>

// View/Saved Play by Plays: a team's saved games from the ".pbp" log and the chosen game's
// commentary sentence by sentence, printed in three columns a page. It only reads the log.
class CPlayByPlayLogDlg : public fw::Dialog {
public:
    enum Control : int { kExit = fw::IDOK, kCommentary = 1352, kPrint = 1365, kTeam = 1770, kGames = 1792 };
    static constexpr int kTemplateId = 269;
    static constexpr int kHelpTopic = 24;

    CPlayByPlayLogDlg();

    // Set by the opener.
    int m_nFirstTeam = 0;
    std::string m_strFile;
    std::string m_strTeams[kTeamTableSize];

    CSavedGamePicker m_games;
    fw::ListBox m_listCommentary;

    // The items one stored 400-byte line gives: each sentence ended by a line feed, then a
    // single blank as a spacer; nothing for a line that starts with a blank. Text after the last
    // line feed (the padding, or a sentence cut off) is dropped.
    static void AddLineItems(std::string_view line, std::vector<std::string>& items);
    // The items of game `game` (from 1): its 249 stored lines one after another. Reads past the
    // end of the file give blank lines.
    static std::vector<std::string> ReadGame(const std::string& path, int game);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnSelectTeam();
    void ShowGame();
    void OnPrint();
};
