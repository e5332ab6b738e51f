#pragma once
#include "draft/LeagueDraftDlg.h"
#include "editors/GameOptionsDlg.h"
#include "framework/Dialog.h"
#include "season/SetupLeagueDlg.h"

#include <gtest/gtest.h>

#include <string>

// Setup League answered as a person would: a league name, a league style, the playoff rule
// the fixture's four teams allow, OK (or Cancel);
// the League Draft run by the computer to its end and saved.
inline fw::ModalScript CreateScript(const std::string& name, int styleButton, int* drafts = nullptr, bool ok = true,
                                    int* options = nullptr)
{
    return [=](fw::Dialog& d) {
        if (auto* setup = dynamic_cast<CSetupLeagueDlg*>(&d)) {
            EXPECT_TRUE(setup->Create());
            if (!ok) {
                setup->DestroyWindow();
                return int(fw::IDCANCEL);
            }
            setup->SetDlgItemText(CSetupLeagueDlg::kLeagueName, name);
            setup->CheckRadioButton(CSetupLeagueDlg::kExistingPlayers, CSetupLeagueDlg::kFictionalDraft, styleButton);
            setup->PressButton(styleButton);
            setup->m_listQualifiers.UserFocus();
            setup->m_listQualifiers.UserSelect(setup->m_listQualifiers.FindStringExact(-1, "1 team per conference"));
            setup->PressButton(fw::IDOK);
            const int result = setup->GetResult();
            setup->DestroyWindow();
            return result;
        }
        // A new league of computer teams offers the options: declined.
        if (dynamic_cast<CGameOptionsDlg*>(&d)) {
            if (options)
                ++*options;
            return int(fw::IDCANCEL);
        }
        auto& draft = dynamic_cast<CLeagueDraftDlg&>(d);
        if (drafts)
            ++*drafts;
        EXPECT_TRUE(draft.Create());
        for (int click = 0; click < 14; ++click)
            draft.PressButton(CLeagueDraftDlg::kDraft);
        draft.PressButton(fw::IDOK);
        const int result = draft.GetResult();
        draft.DestroyWindow();
        return result;
    };
}
