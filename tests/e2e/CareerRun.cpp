#include "CareerRun.h"
#include "LeagueInvariants.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "draft/LeagueDraftDlg.h"
#include "draft/RookieDraftDlg.h"
#include "editors/GameOptionsDlg.h"
#include "framework/Application.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/TestDriver.h"
#include "franchise/BudgetSheetDlg.h"
#include "franchise/MoveTeamDlg.h"
#include "franchise/TeamStaffsDlg.h"
#include "model/Random.h"
#include "offseason/SeasonAwardsDlg.h"
#include "offseason/TrainingCampDlg.h"
#include "platform/FileStream.h"
#include "platform/LeaguePath.h"
#include "season/AutoSchedulerDlg.h"
#include "season/ScheduleDlg.h"
#include "season/SetupLeagueDlg.h"
#include "support/TempDir.h"
#include "transactions/FreeAgencyDlg.h"
#include "view/IconButton.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <typeinfo>

namespace {

// Presses `id` until the dialog has ended, at most `presses` times: the steps of a period
// whose button runs one pass at a time.
// A dialog the script drives has ended once it has a result.
bool Ended(const fw::Dialog& d) { return d.GetResult() != 0; }

void PressUntilEnded(fw::Dialog& d, int id, int presses)
{
    for (int i = 0; i < presses && !Ended(d); ++i)
        d.PressButton(id);
}

void Check(fw::Dialog& d, int id, bool on)
{
    if ((d.IsDlgButtonChecked(id) != 0) != on)
        d.Item<fw::Button>(id).Click();
}

}  // namespace

CareerRun::CareerRun(unsigned seed, int games) : m_nGames(games), m_base(kTeams, "origin")
{
    fw::StartToolkitForTests();
    SetRunSeed(seed);
    m_base.WriteAll();
    m_doc = std::make_unique<CKorDoc>();
    m_view = std::make_unique<CKorView>();
    m_view->SetDocument(m_doc.get());
    m_doc->m_pPlayButton = new CIconButton;
    m_doc->m_pAutoPlayButton = new CIconButton;
    m_view->m_pStartPlayoffsButton = new CIconButton;
    m_doc->m_pPlayButton->SetWindowText("Play");
    fw::SetModalScript([this](fw::Dialog& d) { return Answer(d); });
}

CareerRun::~CareerRun()
{
    fw::SetModalScript(nullptr);
    m_view.reset();
    m_doc.reset();
    ClearRunSeed();
}

std::string CareerRun::Path(const std::string& extension) const
{
    return LeagueFilePath(Folder(), kLeagueName, extension);
}

std::map<std::string, std::string> CareerRun::LeagueFiles() const
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
        const std::filesystem::path& p = entry.path();
        if (p.stem() == kLeagueName)
            files[p.extension().string()] = ReadWholeFile(p.string());
    }
    return files;
}

int AnswerCareerDialog(fw::Dialog& d, int games)
{
    EXPECT_TRUE(d.Create());
    int result = fw::IDCANCEL;
    if (auto* setup = dynamic_cast<CSetupLeagueDlg*>(&d)) {
        setup->SetDlgItemText(CSetupLeagueDlg::kLeagueName, CareerRun::kLeagueName);
        Check(d, CSetupLeagueDlg::kCareerPlay, true);
        setup->CheckRadioButton(CSetupLeagueDlg::kExistingPlayers, CSetupLeagueDlg::kFictionalDraft,
                                CSetupLeagueDlg::kFictionalDraft);
        d.PressButton(CSetupLeagueDlg::kFictionalDraft);
        setup->CheckRadioButton(CSetupLeagueDlg::kInjuriesNone, CSetupLeagueDlg::kInjuriesRandom,
                                CSetupLeagueDlg::kInjuriesStatBased);
        d.PressButton(CSetupLeagueDlg::kInjuriesStatBased);
        d.PressButton(fw::IDOK);
    } else if (dynamic_cast<CLeagueDraftDlg*>(&d)) {
        // Every team is the computer's: each click runs a round.
        for (int i = 0; i < 40 && d.GetDlgItem(CLeagueDraftDlg::kDraft)->IsWindowEnabled(); ++i)
            d.PressButton(CLeagueDraftDlg::kDraft);
        d.PressButton(fw::IDOK);
    } else if (dynamic_cast<CGameOptionsDlg*>(&d)) {
        Check(d, CGameOptionsDlg::kFinances, true);
        Check(d, CGameOptionsDlg::kFreeAgency, true);
        Check(d, CGameOptionsDlg::kNoStaffs, false);
        Check(d, CGameOptionsDlg::kComputerTrading, true);
        d.PressButton(fw::IDOK);
    } else if (dynamic_cast<CScheduleDlg*>(&d)) {
        d.PressButton(CScheduleDlg::kAutoSchedule);
        d.PressButton(fw::IDOK);
    } else if (auto* scheduler = dynamic_cast<CAutoSchedulerDlg*>(&d)) {
        if (games != 82) {
            for (fw::ListBox* rounds :
                 {&scheduler->m_listDivision, &scheduler->m_listConference, &scheduler->m_listOtherConference})
                rounds->UserSelect(0);
            scheduler->m_listTotal.UserSelect(games / 2 - 1);
        }
        d.PressButton(CAutoSchedulerDlg::kCreate);
    } else if (dynamic_cast<CTeamStaffsDlg*>(&d)) {
        d.PressButton(CTeamStaffsDlg::kViewFirings);
        for (int i = 0; i < 20 && d.GetDlgItem(CTeamStaffsDlg::kViewHirings)->IsWindowEnabled(); ++i)
            d.PressButton(CTeamStaffsDlg::kViewHirings);
        d.PressButton(fw::IDOK);
    } else if (dynamic_cast<CRookieDraftDlg*>(&d)) {
        for (int i = 0; i < 10 && d.GetDlgItem(CRookieDraftDlg::kDraft)->IsWindowEnabled(); ++i)
            d.PressButton(CRookieDraftDlg::kDraft);
        d.PressButton(fw::IDOK);
    } else if (auto* agency = dynamic_cast<CFreeAgencyDlg*>(&d)) {
        d.PressButton(CFreeAgencyDlg::kBegin);
        PressUntilEnded(d, fw::IDOK, 100);
        if (d.GetResult() == fw::IDOK)
            CheckFreeAgencyPayrolls(agency->Period());
    } else if (dynamic_cast<CBudgetSheetDlg*>(&d)) {
        d.PressButton(fw::IDOK);
    } else if (dynamic_cast<CMoveTeamDlg*>(&d)) {
        d.PressButton(CMoveTeamDlg::kViewDecisions);
        d.PressButton(fw::IDOK);
    } else if (dynamic_cast<CTrainingCampDlg*>(&d)) {
        d.PressButton(fw::IDOK);
        d.PressButton(CTrainingCampDlg::kHallOfFameSelections);
        d.PressButton(CTrainingCampDlg::kEndTrainingCamp);
    } else if (dynamic_cast<CSeasonAwardsDlg*>(&d)) {
        d.PressButton(fw::IDOK);
    } else {
        // A window that only shows (standings, results): closed.
        d.PressButton(fw::IDOK);
    }
    if (Ended(d))
        result = d.GetResult();
    else
        ADD_FAILURE() << typeid(d).name() << " did not end";
    d.DestroyWindow();
    return result;
}

int CareerRun::Answer(fw::Dialog& d)
{
    ++m_shown[typeid(d).name()];
    return AnswerCareerDialog(d, m_nGames);
}

bool CareerRun::Create()
{
    if (!m_base.LoadInto(*m_doc))
        return false;
    m_doc->m_nPlayByPlaySpeed = 100;
    m_doc->OnCreateLeague();
    if (m_doc->GetLeagueName() != kLeagueName || m_doc->m_bNoLeague) {
        ADD_FAILURE() << "the new league is not open";
        return false;
    }
    m_view->OnGameOptions();
    m_doc->m_nPlayByPlaySpeed = 100;
    EXPECT_TRUE(m_view->OnCmdMsg([] {
        fw::Notify n;
        n.id = ID_SEASON_SCHEDULE;
        n.code = fw::Command;
        return n;
    }()));
    m_doc->SaveLeague();
    EXPECT_EQ(m_doc->m_nTeamCount, kTeams);
    EXPECT_EQ(m_doc->m_bCareerLeague, 1);
    EXPECT_TRUE(m_doc->m_bStaffEnabled);
    EXPECT_EQ(m_doc->m_bFreeAgency, 1);
    EXPECT_EQ(m_doc->m_bFinances, 1);
    return !::testing::Test::HasFailure();
}

std::string StageCaption(CKorDoc& doc, CKorView& view)
{
    if (!doc.m_bStageTextShown && doc.m_bTeamsLocked == 0) {
        view.m_strScreenText = doc.UpdateStageText();
        doc.m_bStageTextShown = true;
    }
    return doc.m_pPlayButton->GetWindowText();
}

std::string CareerRun::Caption() { return StageCaption(*m_doc, *m_view); }

void CareerRun::Press(const std::string& caption)
{
    ASSERT_EQ(Caption(), caption);
    m_view->OnPlay();
}

void CareerRun::PlayRegularSeasonAndPlayoffs()
{
    ASSERT_EQ(Caption(), "Play");
    m_view->OnAutoPlay();
    m_view->OnPlay();
    // Auto play stops when a team cannot take the court (a computer team signs a replacement
    // as it is refused): as a person would, turn it on again and play on.
    for (int stop = 0; m_view->m_strScreenText != kRegularSeasonOverText && stop < 20; ++stop) {
        m_stops.push_back(m_prompt.texts.empty() ? std::string() : m_prompt.texts.back());
        if (m_doc->m_nAutoPlay == 0)
            m_view->OnAutoPlay();
        m_view->OnPlay();
    }
    ASSERT_EQ(m_view->m_strScreenText, kRegularSeasonOverText);
    if (afterStage)
        afterStage("regular season");
    m_view->OnStartPlayoffs();
    for (int stop = 0; Caption() != "Begin Offseason" && stop < 40; ++stop) {
        if (m_doc->m_nAutoPlay == 0)
            m_view->OnAutoPlay();
        m_view->OnPlay();
    }
    ASSERT_EQ(Caption(), "Begin Offseason");
    if (afterStage)
        afterStage("playoffs");
}

void CareerRun::PlayOffseason()
{
    for (int stage = 0; stage < 12; ++stage) {
        const std::string caption = Caption();
        if (caption == "Play")
            return;
        m_stages.push_back(caption);
        Press(caption);
        if (::testing::Test::HasFatalFailure())
            return;
        if (Caption() == caption) {
            ADD_FAILURE() << caption << " did not move on (stage " << static_cast<int>(m_doc->m_stage) << ")";
            return;
        }
        if (afterStage)
            afterStage(caption);
    }
    ADD_FAILURE() << "the off-season did not end";
}
