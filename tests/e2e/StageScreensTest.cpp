// The off-season's dialogs as a player meets them, stage after stage, through the windows
// (offscreen): no text of a list, label, button or combo box may be wider than its room.
#include "CareerRun.h"

#include "framework/Application.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/TestDriver.h"
#include "season/SetupLeagueDlg.h"
#include "support/LongTeamNames.h"
#include "transactions/FreeAgencyDlg.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

TEST(StageScreens, EveryDialogOfASeasonAndItsOffseasonShowsItsTextsWhole)
{
    CareerRun run(46, 16, true, CareerRun::Screen::Windows);
    run.reopenAfterStages = false;
    std::set<std::string> opened;
    std::set<std::tuple<std::string, int, std::string>> cuts;
    std::vector<std::string> found;
    run.dialogStep = [&](fw::Dialog& d, int pressed) {
        d.ShowWindow(fw::SW_SHOW);
        fw::PumpMessages();
        const std::string caption = d.Template().caption;
        opened.insert(caption);
        if (const char* dir = std::getenv("KOR_SCREENSHOT_DIR")) {
            std::string file;
            for (char c : caption)
                file += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
            fw::GrabToPng(d, std::string(dir) + "/" + file + "-" + std::to_string(pressed) + ".png");
        }
        for (const fw::CutText& cut : fw::CutTexts(d))
            if (cuts.emplace(caption, cut.id, cut.text).second)
                found.push_back(caption + ": control " + std::to_string(cut.id) + " \"" + cut.text + "\" needs " +
                                std::to_string(cut.needed) + " px, has " + std::to_string(cut.room));
        // The new league's teams get long names, as a player may give them.
        if (auto* setup = dynamic_cast<CSetupLeagueDlg*>(&d); setup && pressed == 0) {
            for (int k = 0; k < setup->m_listTeams.GetCount(); ++k) {
                setup->m_listTeams.UserSelect(k);
                d.SetDlgItemText(CSetupLeagueDlg::kEditTeamName, LongTeamName(k));
                d.PressButton(CSetupLeagueDlg::kSaveChanges);
            }
        }
        // Once free agency has begun, the user's team opens a contract with the first free agent.
        auto* agency = dynamic_cast<CFreeAgencyDlg*>(&d);
        if (agency && pressed == CFreeAgencyDlg::kBegin && agency->m_listPlayers.GetItemCount() > 0) {
            agency->m_listPlayers.UserClickItem(0);
            d.PressButton(CFreeAgencyDlg::kNegotiate);
        }
    };
    const bool created = run.Create();
    for (const std::string& cut : found)
        ADD_FAILURE() << cut;
    found.clear();
    ASSERT_TRUE(created);
    run.PlaySeason();
    for (const std::string& cut : found)
        ADD_FAILURE() << cut;
    for (const char* caption : {"Setup League", "League Draft", "Auto Scheduler", "Season Awards", "Team Staffs",
                                "Rookie Draft", "Free Agency Period", "Negotiate Contract", "Budget Sheet",
                                "Move Team / Construct Arena - Submit proposals during the off-season",
                                "Training Camp"})
        EXPECT_TRUE(opened.count(caption)) << caption;
    for (const std::string& caption : opened)
        std::cout << "  opened " << caption << "\n";
}
