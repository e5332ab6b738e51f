#pragma once
// A loaded fixture league whose History commands are run with a scripted person at their
// dialog.
#include "framework/PropertySheet.h"
#include "reports/PropSheet.h"
#include "seasondialogs/SeasonDialogsFixture.h"

#include <functional>
#include <string>
#include <vector>

// While it lives, every player report sheet opened is checked to hold the Year by Year page
// alone, its caption and the page's player id are kept, and it is closed at once.
struct YearByYearSheets {
    std::vector<std::string> captions;
    std::vector<int> ids;

    YearByYearSheets()
    {
        fw::SetSheetScript([this](fw::PropertySheet& s) {
            auto& sheet = dynamic_cast<CPropSheet&>(s);
            captions.push_back(sheet.GetWindowText());
            EXPECT_TRUE(sheet.HasPage(sheet.m_pageYears));
            EXPECT_FALSE(sheet.HasPage(sheet.m_pageRatings));
            EXPECT_FALSE(sheet.HasPage(sheet.m_pageStats));
            EXPECT_FALSE(sheet.HasPage(sheet.m_pageContract));
            ids.push_back(sheet.m_pageYears.PlayerId());
            return fw::IDCANCEL;
        });
    }
    ~YearByYearSheets() { fw::SetSheetScript(nullptr); }
    YearByYearSheets(const YearByYearSheets&) = delete;
    YearByYearSheets& operator=(const YearByYearSheets&) = delete;
};

class HistoryDlgTest : public DialogTest {
protected:
    LoadedLeague m_league;
    CKorDoc& Doc() { return *m_league.doc; }
    CKorView& View() { return *m_league.view; }

    bool Enabled(int id)
    {
        fw::CmdUI ui(id);
        View().OnUpdateCmdUI(ui);
        return !ui.m_bEnableSet || ui.m_bEnabled;
    }

    // The command with `act` as the person at its dialog.
    template <class D>
    void Run(int command, const std::function<void(D&)>& act)
    {
        RunCommandDialog<D>(View(), CommandOf(command), act);
    }
};
