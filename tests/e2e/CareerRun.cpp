/*
 * Drives a whole career league from its creation through seasons and off-seasons, answering the
 * dialogs on the way, so that tests can look at the league after each stage. A modal script
 * installed for the run's lifetime hands every dialog the program opens to one function, which
 * picks its presses by the dialog's type and counts on the dialog ending itself. Progress is read
 * from what the screen shows, the Play button's caption and the view's text, and loops waiting on
 * it are capped so that a stuck program fails instead of hanging. Between stages the document and
 * view may be destroyed and built anew, so pointers to them do not outlive a stage.
 */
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
#include "transactions/NegotiateDlg.h"
#include "transactions/TradeDlg.h"
#include "transactions/TradeProposalDlg.h"
#include "view/IconButton.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <typeinfo>

namespace {

// A dialog the script drives has ended once it has a result.
bool Ended(const fw::Dialog& d) { return d.GetResult() != 0; }

// Clicks only when the box differs from the wanted state, since a click on a box already right
// would turn it over. The comparison with 0 makes any checked value count as on.
void Check(fw::Dialog& d, int id, bool on)
{
    if ((d.IsDlgButtonChecked(id) != 0) != on)
        d.Item<fw::Button>(id).Click();
}

}  // namespace

// The seed is set before anything is written or opened, so the whole run draws from it. The script
// captures this object, which is why the destructor has to remove it.
CareerRun::CareerRun(unsigned seed, int games, bool userTeam, Screen screen)
    : m_nGames(games), m_bUserTeam(userTeam), m_screen(screen), m_base(kTeams, "origin")
{
    fw::StartToolkitForTests();
    SetRunSeed(seed);
    m_base.WriteAll();
    Open();
    m_doc->m_pPlayButton->SetWindowText("Play");
    fw::SetModalScript([this](fw::Dialog& d) { return Answer(d); });
}

CareerRun::~CareerRun()
{
    // Removed first, so that a dialog opened while the windows close is not sent to a run that is
    // being taken apart.
    fw::SetModalScript(nullptr);
    if (m_frame)
        m_frame->DestroyWindow();
    // The frame goes before the view and the view before the document, the reverse of how Open
    // builds them, because the view holds a pointer to the document.
    m_frame.reset();
    m_view.reset();
    m_doc.reset();
    ClearRunSeed();
}

// Builds an empty program: no league is loaded here. Create or CloseAndReopen does that
// afterwards.
void CareerRun::Open()
{
    m_doc = std::make_unique<CKorDoc>();
    m_view = std::make_unique<CKorView>();
    m_view->SetDocument(m_doc.get());
    m_doc->SetView(m_view.get());
    m_doc->m_strSeasonFilePath = m_base.Folder() + "season.txt";
    if (m_screen == Screen::Windows) {
        m_frame = std::make_unique<fw::FrameWnd>();
        EXPECT_TRUE(m_frame->LoadFrame(0));
        EXPECT_TRUE(m_view->Create(m_frame.get()));  // the buttons and lists
        m_frame->ShowWindow(fw::SW_SHOWNORMAL);
        fw::PumpMessages();
        return;
    }
    // Without a window nothing has made the buttons, yet the run reads its stage from the Play
    // button's caption, so they are made by hand.
    m_doc->m_pPlayButton = new CIconButton;
    m_doc->m_pAutoPlayButton = new CIconButton;
    m_view->m_pStartPlayoffsButton = new CIconButton;
    m_doc->m_pPlayButton->SetWindowText("Play");  // as the view's window makes it
}

// Leaves the document, view and frame null. Caption, Doc and Run must not be used again until Open
// has run.
void CareerRun::Close()
{
    if (m_frame) {
        m_frame->DestroyWindow();  // the view saves the league on its way out
        m_frame.reset();
    } else {
        m_doc->SaveLeague();
    }
    m_view.reset();
    m_doc.reset();
}

// Notes what is shown, closes, reads the files, opens and loads, then compares both the screen and
// the files. The files are compared twice, after the load and after a further save, so a fault in
// loading can be told from one in saving.
void CareerRun::CloseAndReopen(const std::string& stage)
{
    SCOPED_TRACE("closed and opened again after " + stage);
    struct Shown {
        std::string caption, text, visitor, home;
        OffseasonStage stage;
        int month, day, slot;
        bool operator==(const Shown&) const = default;
    };
    // Copies the values out, because the first document is gone by the time the second snapshot is
    // compared. The lambda reaches the document through this, so its second call reads the new
    // one.
    auto shown = [this] {
        const CKorDoc& d = *m_doc;
        return Shown{Caption(),       m_view->m_strScreenText, d.m_strVisitorTeam, d.m_strHomeTeam,
                     d.m_stage,       d.m_nMonth,              d.m_nDay,            d.m_nGameSlot};
    };
    const Shown before = shown();
    Close();
    // Read between the close and the open: the close still writes to the files, and the open puts
    // its lock beside them.
    const std::map<std::string, std::string> files = LeagueFiles();
    Open();
    // A new document knows neither folder nor league name, and both must be set before
    // LoadOpenLeague looks for the files.
    m_doc->m_strDataFolder = Folder();
    m_doc->SetLeagueName(kLeagueName);
    ASSERT_TRUE(m_doc->LoadOpenLeague()) << (m_prompt.texts.empty() ? std::string() : m_prompt.texts.back());
    m_doc->m_nPlayByPlaySpeed = 100;
    m_view->OnInitialUpdate();
    fw::PumpMessages();
    const Shown after = shown();
    EXPECT_EQ(after.caption, before.caption);
    // The camp's one-time notice of the new season gives way to the season's guidance.
    if (stage != "Training Camp") {
        EXPECT_EQ(after.text, before.text);
    }
    EXPECT_EQ(after.stage, before.stage);
    // Where the season stands: its next game, or past its end the last one played.
    EXPECT_EQ(after.visitor + " @ " + after.home, before.visitor + " @ " + before.home);
    // Joined into one string so that a failure prints the whole position: month 11, day 3, slot 2
    // reads 11/3/2.
    EXPECT_EQ(std::to_string(after.month) + "/" + std::to_string(after.day) + "/" + std::to_string(after.slot),
              std::to_string(before.month) + "/" + std::to_string(before.day) + "/" + std::to_string(before.slot));
    // The open wrote no file (its undo log aside: the start's Game Options, answered OK, write
    // the options as they were), and a save straight after it has nothing to change: each holds
    // what the close left.
    auto unchanged = [&files, this](const char* when, bool openLog) {
        std::map<std::string, std::string> again = LeagueFiles();
        // The erase also proves that the lock was there. It has to go before the comparison
        // because a closed league has none, and a lock left by the close would fail the loop
        // below.
        EXPECT_EQ(again.erase(".lck"), 1u) << "the open league's lock " << when;
        if (openLog) {
            again.erase(".und");
            again.erase(".cmt");
        }
        // This loop finds files that changed or vanished, the next one files that were added. The
        // bytes are compared inside EXPECT_TRUE so that a failure does not print them.
        for (const auto& [extension, bytes] : files) {
            EXPECT_TRUE(again.count(extension) && again.at(extension) == bytes) << extension << " changed " << when;
        }
        for (const auto& [extension, bytes] : again) {
            EXPECT_TRUE(files.count(extension)) << extension << " appeared " << when;
        }
    };
    unchanged("by the open", true);
    m_doc->SaveLeague();
    // Here the undo files are not set aside, so after the save none may be left that the close did
    // not leave.
    unchanged("by a save after the open", false);
}

// The callback runs after the reopening and so sees the league as loaded from disk. A reference to
// the document taken before this call dangles once the program has been reopened.
void CareerRun::Stage(const std::string& stage)
{
    if (reopenAfterStages)
        CloseAndReopen(stage);
    if (afterStage)
        afterStage(stage);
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
        // The folder holds other files too. For career.tra the stem is career and the key is .tra,
        // with its dot.
        if (p.stem() == kLeagueName)
            files[p.extension().string()] = ReadWholeFile(p.string());
    }
    return files;
}

// A press may itself open a dialog. With the run's script installed, that one is answered by a
// nested call before the press returns.
int AnswerCareerDialog(fw::Dialog& d, int games, bool userTeam, const CareerDialogStep& step)
{
    EXPECT_TRUE(d.Create());
    if (fw::ToolkitRunning())
        fw::PumpMessages();  // shown and painted
    if (step)
        step(d, 0);
    // The step is told of a press even when it ended the dialog, so a test can still read the
    // final state before the window is destroyed.
    const auto press = [&](int id) {
        if (Ended(d))  // closed by `step`: nothing more to press
            return;
        d.PressButton(id);
        if (step)
            step(d, id);
    };
    // Stands as the answer if the dialog does not end, so the program sees a cancel.
    int result = fw::IDCANCEL;
    if (auto* setup = dynamic_cast<CSetupLeagueDlg*>(&d)) {
        setup->SetDlgItemText(CSetupLeagueDlg::kLeagueName, CareerRun::kLeagueName);
        Check(d, CSetupLeagueDlg::kCareerPlay, true);
        // The mark is moved before the button is pressed, so a handler that reads the group finds
        // the new choice.
        setup->CheckRadioButton(CSetupLeagueDlg::kExistingPlayers, CSetupLeagueDlg::kFictionalDraft,
                                CSetupLeagueDlg::kFictionalDraft);
        press(CSetupLeagueDlg::kFictionalDraft);
        setup->CheckRadioButton(CSetupLeagueDlg::kInjuriesNone, CSetupLeagueDlg::kInjuriesRandom,
                                CSetupLeagueDlg::kInjuriesStatBased);
        press(CSetupLeagueDlg::kInjuriesStatBased);
        press(fw::IDOK);
    } else if (dynamic_cast<CLeagueDraftDlg*>(&d)) {
        // Every team is the computer's: each click runs a round.
        for (int i = 0; i < 40 && d.GetDlgItem(CLeagueDraftDlg::kDraft)->IsWindowEnabled(); ++i)
            press(CLeagueDraftDlg::kDraft);
        press(fw::IDOK);
    } else if (dynamic_cast<CGameOptionsDlg*>(&d)) {
        // Check leaves settings that are already right alone, so answering this dialog again when
        // the program is reopened changes no option.
        Check(d, CGameOptionsDlg::kFinances, true);
        Check(d, CGameOptionsDlg::kFreeAgency, true);
        Check(d, CGameOptionsDlg::kNoStaffs, false);
        Check(d, CGameOptionsDlg::kComputerTrading, true);
        if (userTeam) {
            d.Item<fw::ComboBox>(CGameOptionsDlg::kTeam).UserSelect(0);
            for (int id : {CGameOptionsDlg::kOffCourt, CGameOptionsDlg::kSaveBoxScores,
                           CGameOptionsDlg::kSavePlayByPlay, CGameOptionsDlg::kReceiveTradeOffers})
                Check(d, id, true);
        }
        press(fw::IDOK);
    } else if (dynamic_cast<CScheduleDlg*>(&d)) {
        press(CScheduleDlg::kAutoSchedule);
        press(fw::IDOK);
    } else if (auto* scheduler = dynamic_cast<CAutoSchedulerDlg*>(&d)) {
        if (games != 82) {
            for (fw::ListBox* rounds :
                 {&scheduler->m_listDivision, &scheduler->m_listConference, &scheduler->m_listOtherConference})
                rounds->UserSelect(0);
            // The row is counted in steps of two games with row 0 as 2: 16 games gives row 7. An
            // odd count rounds down, so 17 gives row 7 as well, and games must be at least 2.
            scheduler->m_listTotal.UserSelect(games / 2 - 1);
        }
        press(CAutoSchedulerDlg::kCreate);
    } else if (auto* staffs = dynamic_cast<CTeamStaffsDlg*>(&d)) {
        press(CTeamStaffsDlg::kViewFirings);
        for (int i = 0; i < 20 && d.GetDlgItem(CTeamStaffsDlg::kViewHirings)->IsWindowEnabled(); ++i) {
            // The user's team (the one the dialog opens on) offers each of its open jobs to the
            // first candidate it may.
            for (int kind : {CTeamStaffsDlg::kScouts, CTeamStaffsDlg::kCoaches, CTeamStaffsDlg::kGeneralManagers}) {
                if (!userTeam)
                    break;
                d.Item<fw::Button>(kind).Click();
                // Walks down the candidates until a selection enables the offer button. If none
                // does, the button stays disabled and no offer is made for this kind of job.
                for (int row = 0; row < staffs->m_listStaff.GetItemCount() &&
                                  !d.GetDlgItem(CTeamStaffsDlg::kOfferJob)->IsWindowEnabled();
                     ++row)
                    staffs->m_listStaff.UserClickItem(row);
                if (d.GetDlgItem(CTeamStaffsDlg::kOfferJob)->IsWindowEnabled())
                    press(CTeamStaffsDlg::kOfferJob);
            }
            press(CTeamStaffsDlg::kViewHirings);
        }
        press(fw::IDOK);
    } else if (dynamic_cast<CRookieDraftDlg*>(&d)) {
        // The draft stops at each of the user's turns with the board's first prospect selected.
        for (int i = 0; i < 10 && d.GetDlgItem(CRookieDraftDlg::kDraft)->IsWindowEnabled(); ++i) {
            press(CRookieDraftDlg::kDraft);
            // The offer to draft the selected prospect is enabled when the draft has stopped for
            // the user. At the end of the draft it is not, and the loop ends with the other button
            // disabled.
            if (userTeam && d.GetDlgItem(CRookieDraftDlg::kDraftSelected)->IsWindowEnabled())
                press(CRookieDraftDlg::kDraftSelected);
        }
        press(fw::IDOK);
    } else if (auto* agency = dynamic_cast<CFreeAgencyDlg*>(&d)) {
        press(CFreeAgencyDlg::kBegin);
        for (int i = 0; i < 100 && !Ended(d); ++i)
            press(fw::IDOK);
        // The period belongs to the dialog, so its payrolls are checked here, before the dialog is
        // destroyed, and only when it closed with OK.
        if (d.GetResult() == fw::IDOK)
            CheckFreeAgencyPayrolls(agency->Period());
    } else if (dynamic_cast<CBudgetSheetDlg*>(&d)) {
        press(fw::IDOK);
    } else if (dynamic_cast<CMoveTeamDlg*>(&d)) {
        press(CMoveTeamDlg::kViewDecisions);
        press(fw::IDOK);
    } else if (dynamic_cast<CTrainingCampDlg*>(&d)) {
        press(fw::IDOK);
        press(CTrainingCampDlg::kHallOfFameSelections);
        press(CTrainingCampDlg::kEndTrainingCamp);
    } else if (dynamic_cast<CSeasonAwardsDlg*>(&d)) {
        press(fw::IDOK);
    } else if (dynamic_cast<CTradeProposalDlg*>(&d) || dynamic_cast<CNegotiateDlg*>(&d)) {
        press(fw::IDCANCEL);
    } else if (auto* trade = dynamic_cast<CTradeDlg*>(&d)) {
        // The user's team (the one the dialog opens on) fills its roster from the top of the
        // free agents' list, as far as the rules let it.
        for (int i = 0; i < kRosterPlaces && trade->m_listFreeAgents.GetItemCount() > 0; ++i) {
            // An unchanged roster count means the signing was refused. The same top row would be
            // refused again, so the loop stops without trying those below it.
            const int before = trade->m_listSelectRoster.GetItemCount();
            trade->m_listFreeAgents.UserClickItem(0);
            press(CTradeDlg::kSign);
            if (trade->m_listSelectRoster.GetItemCount() == before)
                break;
        }
        press(fw::IDOK);
    } else {
        // A window that only shows (standings, results): closed.
        press(fw::IDOK);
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
    // Keyed by the object's actual class, which is what Shown looks up. A derived dialog would be
    // counted under its own name.
    ++m_shown[typeid(d).name()];
    return AnswerCareerDialog(d, m_nGames, m_bUserTeam, dialogStep);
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
    // Set again after the options dialog, so the season runs at this speed whatever the dialog
    // left.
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
    // Looks at the whole test so far, so a failure reported while a dialog was being answered also
    // makes this false.
    return !::testing::Test::HasFailure();
}

void CareerRun::SignForUserTeam()
{
    fw::Notify n;
    n.id = ID_ROSTERS_TRADE_SIGN;
    n.code = fw::Command;
    m_doc->OnCmdMsg(n);
}

std::string StageCaption(CKorDoc& doc, CKorView&) { return doc.m_pPlayButton->GetWindowText(); }

std::string CareerRun::Caption() { return StageCaption(*m_doc, *m_view); }

bool CareerRun::Run(int id, fw::Notification code)
{
    fw::Notify n;
    n.id = id;
    n.code = code;
    return m_view->OnCmdMsg(n);
}

// A failed ASSERT leaves only this function, so the caller has to ask for fatal failures itself.
void CareerRun::Press(const std::string& caption)
{
    ASSERT_EQ(Caption(), caption);
    EXPECT_TRUE(Run(CKorView::kPlay, fw::Clicked));
}

bool AutoPlayRegularSeason(CKorDoc& doc, CKorView& view, const std::function<void()>& stopped)
{
    view.OnAutoPlay();
    view.OnPlay();
    // The callback comes before auto play is resumed, so it can mend what caused the stop, such as
    // a short roster. After 20 resumptions the loop gives up, and the screen's text decides the
    // result.
    for (int stop = 0; view.m_strScreenText != kRegularSeasonOverText && stop < 20; ++stop) {
        if (stopped)
            stopped();
        if (doc.m_nAutoPlay == 0)
            view.OnAutoPlay();
        view.OnPlay();
    }
    return view.m_strScreenText == kRegularSeasonOverText;
}

bool AutoPlayPlayoffs(CKorDoc& doc, CKorView& view)
{
    for (int stop = 0; StageCaption(doc, view) != "Begin Offseason" && stop < 40; ++stop) {
        if (doc.m_nAutoPlay == 0)
            view.OnAutoPlay();
        view.OnPlay();
    }
    return StageCaption(doc, view) == "Begin Offseason";
}

void CareerRun::PlayRegularSeasonAndPlayoffs()
{
    ASSERT_EQ(Caption(), "Play");
    // Where auto play stops, the user's team short of players signs free agents.
    AutoPlayRegularSeason(*m_doc, *m_view, [this] {
        // The last prompt's text is taken as the reason for the stop.
        m_stops.push_back(m_prompt.texts.empty() ? std::string() : m_prompt.texts.back());
        if (m_bUserTeam)
            SignForUserTeam();
    });
    ASSERT_EQ(m_view->m_strScreenText, kRegularSeasonOverText);
    Stage("regular season");
    m_view->OnStartPlayoffs();
    // The document and view are fetched anew because the stage before may have replaced them. The
    // result is not needed, as the caption is asserted next.
    AutoPlayPlayoffs(*m_doc, *m_view);
    ASSERT_EQ(Caption(), "Begin Offseason");
    Stage("playoffs");
}

void CareerRun::PlayOffseason()
{
    // The caption alone decides what is pressed next. The seven stages CareerTest expects take
    // eight rounds, the last one finding Play, so twelve leaves room and still ends a cycle of
    // captions.
    for (int stage = 0; stage < 12; ++stage) {
        const std::string caption = Caption();
        if (caption == "Play")
            return;
        m_stages.push_back(caption);
        Press(caption);
        if (::testing::Test::HasFatalFailure())
            return;
        // Without this check a stage that stays put would be pressed until the cap, and the
        // failure would not name it.
        if (Caption() == caption) {
            ADD_FAILURE() << caption << " did not move on (stage " << static_cast<int>(m_doc->m_stage) << ")";
            return;
        }
        Stage(caption);
    }
    ADD_FAILURE() << "the off-season did not end";
}
