/*
 * Runs the game options dialog from opening to the league's state after OK.
 * CKorDoc::RunGameOptions fills a dialog with the document's values, the dialog adds the per-team
 * flags and controllers it reads from the .fro and .lge files, and the click handlers change
 * members and redraw the boxes from them. OK reads the number boxes and the slider, then writes
 * both files; the document afterwards reads its front office again and relabels scheduled games
 * whose team changed hands. The view opens the dialog on command, or later when an automatic offer
 * was held back.
 */
#include "editors/GameOptionsDlg.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "files/LeagueHeader.h"
#include "files/StaffFile.h"
#include "framework/Help.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/Prompt.h"
#include "view/KorView.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The injury check box has no caption because its number box and the word "Games" follow it on the
// same row. That number box takes digits only through kNumber; the salary cap box lacks the style
// because a cap such as 35.5 needs a decimal point.
const fw::DialogTemplate kGameOptionsTemplate{
    CGameOptionsDlg::kTemplateId,
    "Game Options",
    {393, 221},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::GroupBox, fw::IDC_STATIC, 7, 4, 184, 32, "Select Team"},
        {fw::ComboBoxCtl, CGameOptionsDlg::kTeam, 15, 16, 168, 140, "",
         fw::kDropDownList | fw::kVScroll | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 7, 40, 184, 86, "Individual Team Options"},
        {fw::CheckBox, CGameOptionsDlg::kPlayerCoaches, 15, 52, 170, 10, "Player Coaches All Games", fw::kTabStop},
        {fw::CheckBox, CGameOptionsDlg::kOffCourt, 15, 64, 170, 10, "Player Controls Off Court Decisions",
         fw::kTabStop},
        {fw::CheckBox, CGameOptionsDlg::kSaveBoxScores, 15, 76, 170, 10, "Save Box Scores", fw::kTabStop},
        {fw::CheckBox, CGameOptionsDlg::kSavePlayByPlay, 15, 88, 170, 10, "Save Play by Play", fw::kTabStop},
        {fw::CheckBox, CGameOptionsDlg::kShowBoxScore, 15, 100, 170, 10, "Display Box Score After Game", fw::kTabStop},
        {fw::CheckBox, CGameOptionsDlg::kReceiveTradeOffers, 15, 112, 170, 10, "Receive Trade Offers", fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 7, 130, 184, 38, "Scouting Options"},
        {fw::CheckBox, CGameOptionsDlg::kUseTeamStaff, 15, 142, 170, 10, "Use staff of currently selected team",
         fw::kTabStop},
        {fw::CheckBox, CGameOptionsDlg::kNoStaffs, 15, 154, 170, 10, "Do not use staffs", fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 7, 172, 184, 28, "Injury Notify for Player Controlled Teams"},
        {fw::CheckBox, CGameOptionsDlg::kInjuryNotify, 15, 185, 10, 10, "", fw::kTabStop},
        {fw::EditBox, CGameOptionsDlg::kInjuryGames, 28, 183, 24, 12, "", fw::kBorder | fw::kNumber | fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 57, 185, 40, 8, "Games"},
        {fw::GroupBox, fw::IDC_STATIC, 199, 4, 187, 32, "Rules"},
        {fw::CheckBox, CGameOptionsDlg::kThreePointersOff, 207, 18, 80, 10, "Three Pointers off", fw::kTabStop},
        {fw::CheckBox, CGameOptionsDlg::kThreeFootRuleOff, 292, 18, 88, 10, "3ft on 3pt Shots off", fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 199, 40, 187, 56, "Scoring"},
        {fw::StaticText, fw::IDC_STATIC, 275, 51, 36, 8, "normal", fw::kCenter},
        {fw::Slider, CGameOptionsDlg::kScoring, 207, 61, 171, 20, "", fw::kAutoTicks | fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 207, 83, 40, 8, "very low"},
        {fw::StaticText, fw::IDC_STATIC, 338, 83, 40, 8, "very high", fw::kRight},
        {fw::GroupBox, fw::IDC_STATIC, 199, 100, 187, 100, "General Options"},
        {fw::CheckBox, CGameOptionsDlg::kComputerTrading, 207, 112, 170, 10, "Computer Trading ", fw::kTabStop},
        // A check box caption stays on one line: the long one is a label beside its box.
        {fw::CheckBox, CGameOptionsDlg::kAssistantGM, 207, 125, 10, 10, "", fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 219, 126, 160, 18,
         "Allow Assistant GM to Fill Rosters of Player Controlled Teams"},
        {fw::CheckBox, CGameOptionsDlg::kFactorSalaries, 207, 145, 170, 10, "Factor Salaries in Trades", fw::kTabStop},
        {fw::CheckBox, CGameOptionsDlg::kFinances, 207, 157, 80, 10, "Finances", fw::kTabStop},
        {fw::CheckBox, CGameOptionsDlg::kFreeAgency, 292, 157, 80, 10, "Free Agency", fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 207, 180, 40, 8, "Salary Cap"},
        {fw::EditBox, CGameOptionsDlg::kSalaryCap, 250, 178, 50, 12, "", fw::kBorder | fw::kAutoHScroll | fw::kTabStop},
        {fw::PushButton, fw::IDOK, 226, 204, 50, 14, "OK", fw::kDefault | fw::kTabStop},
        {fw::PushButton, fw::IDCANCEL, 281, 204, 50, 14, "Cancel", fw::kTabStop},
        {fw::PushButton, CGameOptionsDlg::kHelp, 336, 204, 50, 14, "Help", fw::kTabStop},
    }};

// The slider and the two number boxes have no entry here: their contents reach the members through
// DoDataExchange when OK is pressed. Six league check boxes share OnLeagueOption, while boxes that
// affect other settings or belong to a team have handlers of their own.
const fw::Handlers<CGameOptionsDlg> kGameOptionsHandlers{
    {CGameOptionsDlg::kTeam, fw::SelChange, &CGameOptionsDlg::OnSelchangeTeam},
    {CGameOptionsDlg::kSavePlayByPlay, fw::Clicked, &CGameOptionsDlg::OnSavePlayByPlay},
    {CGameOptionsDlg::kSaveBoxScores, fw::Clicked, &CGameOptionsDlg::OnSaveBoxScores},
    {CGameOptionsDlg::kReceiveTradeOffers, fw::Clicked, &CGameOptionsDlg::OnReceiveTradeOffers},
    {CGameOptionsDlg::kOffCourt, fw::Clicked, &CGameOptionsDlg::OnOffCourt},
    {CGameOptionsDlg::kShowBoxScore, fw::Clicked, &CGameOptionsDlg::OnShowBoxScore},
    {CGameOptionsDlg::kPlayerCoaches, fw::Clicked, &CGameOptionsDlg::OnPlayerCoaches},
    {CGameOptionsDlg::kUseTeamStaff, fw::Clicked, &CGameOptionsDlg::OnUseTeamStaff},
    {CGameOptionsDlg::kNoStaffs, fw::Clicked, &CGameOptionsDlg::OnNoStaffs},
    {CGameOptionsDlg::kThreePointersOff, fw::Clicked, &CGameOptionsDlg::OnThreePointersOff},
    {CGameOptionsDlg::kInjuryNotify, fw::Clicked, &CGameOptionsDlg::OnInjuryNotify},
    {CGameOptionsDlg::kThreeFootRuleOff, fw::Clicked, &CGameOptionsDlg::OnLeagueOption},
    {CGameOptionsDlg::kComputerTrading, fw::Clicked, &CGameOptionsDlg::OnLeagueOption},
    {CGameOptionsDlg::kAssistantGM, fw::Clicked, &CGameOptionsDlg::OnLeagueOption},
    {CGameOptionsDlg::kFactorSalaries, fw::Clicked, &CGameOptionsDlg::OnLeagueOption},
    {CGameOptionsDlg::kFreeAgency, fw::Clicked, &CGameOptionsDlg::OnLeagueOption},
    {CGameOptionsDlg::kFinances, fw::Clicked, &CGameOptionsDlg::OnLeagueOption},
    {CGameOptionsDlg::kHelp, fw::Clicked, &CGameOptionsDlg::OnHelp},
};

// Reduces a condition to exactly 1 or 0, which fits the one-character flag fields of the file.
int Flag(bool on) { return on ? 1 : 0; }

}  // namespace

CGameOptionsDlg::CGameOptionsDlg() : fw::Dialog(kGameOptionsTemplate, kGameOptionsHandlers, kHelpTopic)
{
    UseReportColors();
}

int CGameOptionsDlg::ScoringPosition(double factor)
{
    // A factor of 0 stands for no stored value and shows as the middle position. Other factors are
    // rounded to the nearest step and held within the slider's 1 to 9. The rounding undoes the cut
    // made on saving: 1.14 gives (114 - 75) / 5 = 7.8, which returns to position 8.
    if (factor == 0)
        return 5;
    return static_cast<int>(std::clamp<long>(std::lround((100 * factor - 75) / 5), 1, 9));
}

// The product is cut, not rounded: position 8 stores 114.
double CGameOptionsDlg::ScoringFactor(int position) { return 0.75 + 0.05 * position; }

// The field holds hundredths of a million above 35.5, with further decimals cut. A cap of 40
// becomes 4000 - 3550 = 450, and the lowest permitted cap becomes 0.
int CGameOptionsDlg::SalaryCapField(double cap) { return static_cast<int>(100 * cap) - 3550; }

int CGameOptionsDlg::SelectedTeam() const
{
    // The row in the list need not equal the team's index, since teams without a name are left out
    // when the list is filled. The index is therefore taken from the row's item data, and a value
    // outside the team arrays counts as no selection.
    const int sel = m_comboTeam.GetCurSel();
    if (sel < 0)
        return -1;
    const auto t = static_cast<int>(m_comboTeam.GetItemData(sel));
    return t >= 0 && t < kMaxTeams ? t : -1;
}

// Loads what the opener does not supply. The scoring factor, injury games, salary cap and the
// finance, free agency, assistant and salary factor options are already in the members and are not
// read here.
void CGameOptionsDlg::ReadOptionFiles()
{
    namespace sf = staff_file;
    std::string fro;
    {
        // The inner scope destroys the stream before the header file is opened. A negative length
        // is taken as 0, so the conversion to size_t cannot turn it into a huge read.
        CFileStream file(m_strFileBase + ".fro", CFileStream::ModeRead);
        fro = file.Read(static_cast<size_t>(std::max<int64_t>(file.Length(), 0)));
    }
    // Runs over the larger table size because the entry at kMaxTeams, after the teams' own flags,
    // holds the choice to use no staffs.
    for (int t = 0; t < kTeamTableSize; ++t)
        m_nStaffFlag[t] = IntAt(fro, sf::kScoutingFlags + t, 1);
    for (int t = 0; t < kMaxTeams; ++t) {
        m_nOffCourt[t] = IntAt(fro, sf::kOffCourtFlags + t, 1);
        m_nSaveBoxScore[t] = IntAt(fro, sf::kSaveBoxScoreFlags + t, 1);
        m_nSavePlayByPlay[t] = IntAt(fro, sf::kSavePlayByPlayFlags + t, 1);
        m_nReceiveTradeOffers[t] = IntAt(fro, sf::kTradeOfferFlags + t, 1);
        m_nShowBoxScore[t] = IntAt(fro, sf::kShowBoxScoreFlags + t, 1);
    }
    m_bThreePointersOff = sf::FieldAt(fro, 0, sf::kThreePointersOff);
    m_bThreeFootRuleOff = sf::FieldAt(fro, 0, sf::kThreeFootRuleOff);

    CLeagueHeader header;
    ReadLeagueHeaderFile(m_strFileBase + ".lge", header);
    // Needs m_nTeamCount, which OnInitDialog counts before calling this. The second limit keeps
    // the index inside the per-team range.
    for (int t = 0; t < m_nTeamCount && t < kMaxTeams; ++t)
        m_controller[t] = ControllerFromText(header.teams[t].controller);
    m_bComputerTrading = header.trading;
    // Taken after the header is read, so that only the teams the user changes count as changed.
    for (int t = 0; t < kTeamTableSize; ++t)
        m_previousController[t] = m_controller[t];
}

// Saves the members in two steps, first the option block of the .fro file, then the controllers
// and the trading flag in the .lge header. DoDataExchange must have run before, or the slider and
// number boxes would be saved with their old values. A CFileException passes to OnOK.
void CGameOptionsDlg::WriteOptionFiles()
{
    namespace sf = staff_file;
    {
        CFileStream file(m_strFileBase + ".fro", CFileStream::ModeReadWrite);
        const size_t first = sf::kScoutingFlags;
        file.Seek(first);
        // The existing block is read first and patched in place, so characters between the fields
        // written below keep their content. A file that ends early is padded with spaces to the
        // full block length, which gives each put a position to write to.
        std::string block = file.Read(sf::kControlEnd - first);
        block.resize(sf::kControlEnd - first, ' ');
        // Field offsets count from the start of the file, while block starts at first; hence the
        // subtraction. Since the offsets are unsigned, a field placed before kScoutingFlags would
        // wrap round to a huge index.
        auto put = [&](const sf::Field& f, long long value) { PutCount(block, f.offset - first, value, f.width); };
        auto putFlags = [&](size_t offset, const int* flags, int count) {
            for (int t = 0; t < count; ++t)
                PutCount(block, offset - first + t, Flag(flags[t] != 0), 1);
        };
        putFlags(sf::kSaveBoxScoreFlags, m_nSaveBoxScore, kMaxTeams);
        putFlags(sf::kSavePlayByPlayFlags, m_nSavePlayByPlay, kMaxTeams);
        putFlags(sf::kTradeOfferFlags, m_nReceiveTradeOffers, kMaxTeams);
        putFlags(sf::kShowBoxScoreFlags, m_nShowBoxScore, kMaxTeams);
        putFlags(sf::kScoutingFlags, m_nStaffFlag, kTeamTableSize);
        put(sf::kThreePointersOff, Flag(m_bThreePointersOff));
        put(sf::kThreeFootRuleOff, Flag(m_bThreeFootRuleOff));
        // The slider position is turned back into a factor and stored as a whole percentage.
        // Position 5 gives 0.75 + 0.25 = 1, stored as 100.
        m_dScoringFactor = ScoringFactor(m_nScoringPos);
        put(sf::kScoring, static_cast<long long>(100 * m_dScoringFactor));
        putFlags(sf::kOffCourtFlags, m_nOffCourt, kMaxTeams);
        // The file has no separate on/off flag for the notice: 0 games means off. A number left in
        // the box is therefore dropped when the check box is clear, and OnInitDialog rebuilds the
        // box's state from the number.
        if (!m_bInjuryNotify)
            m_nInjuryGames = 0;
        put(sf::kInjuryNotify, m_nInjuryGames);
        put(sf::kAssistantGM, Flag(m_bAssistantGM));
        // These three fields are stored the other way round from the check boxes: a ticked box
        // writes 0 and a clear one writes 1.
        put(sf::kNoSalaryFactor, Flag(!m_bFactorSalaries));
        put(sf::kFinancesOff, Flag(!m_bFinances));
        put(sf::kFreeAgencyOff, Flag(!m_bFreeAgency));
        put(sf::kSalaryCap, SalaryCapField(m_dSalaryCap));
        // Reading moved the file position to the end of the block, so it is set back before the
        // patched block is written over the old one.
        file.Seek(first);
        file.Write(block);
        file.Close();
    }
    const std::string header = m_strFileBase + ".lge";
    // Uses the same team range as ReadOptionFiles, so a header entry that was not read is not
    // overwritten with a default controller.
    for (int t = 0; t < m_nTeamCount && t < kMaxTeams; ++t)
        WriteLeagueHeaderController(header, t, ControllerText(m_controller[t]));
    WriteLeagueHeaderTrading(header, Flag(m_bComputerTrading));
}

// Moves values between controls and members in either direction: UpdateData(false) fills the
// controls, UpdateData(true) reads and validates them. The per-team boxes and the no-staffs box
// are missing on purpose, because they mirror array entries that the click handlers keep up to
// date.
void CGameOptionsDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kTeam, m_comboTeam);
    dx.Control(kScoring, m_sliderScoring);
    dx.SliderPos(kScoring, m_nScoringPos);
    dx.Check(kThreePointersOff, m_bThreePointersOff);
    dx.Check(kThreeFootRuleOff, m_bThreeFootRuleOff);
    dx.Check(kComputerTrading, m_bComputerTrading);
    dx.Check(kInjuryNotify, m_bInjuryNotify);
    dx.Int(kInjuryGames, m_nInjuryGames, 0, 99);
    dx.Check(kAssistantGM, m_bAssistantGM);
    dx.Check(kFactorSalaries, m_bFactorSalaries);
    dx.Check(kFinances, m_bFinances);
    dx.Check(kFreeAgency, m_bFreeAgency);
    dx.Real(kSalaryCap, m_dSalaryCap, kMinSalaryCap, kMaxSalaryCap);
}

bool CGameOptionsDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    // The teams are counted here while the list is filled, and this must come before
    // ReadOptionFiles, which uses the count as its limit for controllers.
    m_nTeamCount = 0;
    m_comboTeam.ResetContent();
    for (int t = 0; t < kMaxTeams; ++t) {
        if (m_strTeamName[t].empty())
            continue;
        // Stores the league index with the row. If team 1 has no name, team 2 sits in row 1 but
        // still carries the value 2.
        m_comboTeam.SetItemData(m_comboTeam.AddString(m_strTeamName[t]), t);
        ++m_nTeamCount;
    }
    try {
        ReadOptionFiles();
    } catch (const CFileException& e) {
        ReportFileError(e);
        // Without the files there is nothing to edit. Ending with IDCANCEL makes RunGameOptions
        // return false and leave the league as it was.
        EndDialog(fw::IDCANCEL);
        return true;
    }
    // The range is set before UpdateData(false) moves the slider, so that the position falls on
    // the 1 to 9 scale.
    m_sliderScoring.SetRange(1, 9);
    m_nScoringPos = ScoringPosition(m_dScoringFactor);
    m_comboTeam.SetCurSel(m_nSelectedTeam);
    m_bInjuryNotify = Flag(m_nInjuryGames != 0);
    UpdateData(false);
    // Must follow the reading of the files, as it fills the per-team boxes that UpdateData does
    // not touch and sets which controls are enabled.
    ShowChecks();
    return true;
}

void CGameOptionsDlg::ShowChecks()
{
    // With no team selected, t is -1 and each per-team condition stops before it indexes an array,
    // which leaves those boxes clear.
    const int t = SelectedTeam();
    auto show = [this](int id, bool on) { CheckDlgButton(id, Flag(on)); };
    show(kPlayerCoaches, t >= 0 && IsUser(m_controller[t]));
    show(kOffCourt, t >= 0 && m_nOffCourt[t]);
    show(kSaveBoxScores, t >= 0 && m_nSaveBoxScore[t]);
    show(kSavePlayByPlay, t >= 0 && m_nSavePlayByPlay[t]);
    show(kShowBoxScore, t >= 0 && m_nShowBoxScore[t]);
    show(kReceiveTradeOffers, t >= 0 && m_nReceiveTradeOffers[t]);
    show(kUseTeamStaff, t >= 0 && m_nStaffFlag[t]);
    show(kNoStaffs, m_nStaffFlag[kMaxTeams]);
    show(kThreePointersOff, m_bThreePointersOff);
    show(kThreeFootRuleOff, m_bThreeFootRuleOff);
    show(kComputerTrading, m_bComputerTrading);
    show(kInjuryNotify, m_bInjuryNotify);
    show(kAssistantGM, m_bAssistantGM);
    show(kFactorSalaries, m_bFactorSalaries);
    show(kFinances, m_bFinances);
    show(kFreeAgency, m_bFreeAgency);
    // Dependent controls follow the members: a team's staff cannot be chosen while no staffs are
    // used, the three-foot rule has no meaning without three-pointers, and the number of games
    // needs the injury notice.
    GetDlgItem(kUseTeamStaff)->EnableWindow(!m_nStaffFlag[kMaxTeams]);
    GetDlgItem(kThreeFootRuleOff)->EnableWindow(!m_bThreePointersOff);
    GetDlgItem(kInjuryGames)->EnableWindow(m_bInjuryNotify != 0);
}

void CGameOptionsDlg::OnSelchangeTeam() { ShowChecks(); }

// Expects one of the arrays of kMaxTeams entries and switches the selected team's entry. A nonzero
// value becomes 0 and 0 becomes 1; other teams keep theirs. Redrawing from the array keeps the box
// and the stored flag in step.
void CGameOptionsDlg::FlipTeamFlag(int* flags)
{
    const int t = SelectedTeam();
    if (t < 0)
        return;
    flags[t] = Flag(flags[t] == 0);
    ShowChecks();
}

void CGameOptionsDlg::OnSavePlayByPlay() { FlipTeamFlag(m_nSavePlayByPlay); }
void CGameOptionsDlg::OnSaveBoxScores() { FlipTeamFlag(m_nSaveBoxScore); }
void CGameOptionsDlg::OnReceiveTradeOffers() { FlipTeamFlag(m_nReceiveTradeOffers); }
void CGameOptionsDlg::OnOffCourt() { FlipTeamFlag(m_nOffCourt); }
void CGameOptionsDlg::OnShowBoxScore() { FlipTeamFlag(m_nShowBoxScore); }

void CGameOptionsDlg::OnPlayerCoaches()
{
    const int t = SelectedTeam();
    if (t < 0)
        return;
    m_controller[t] = Switched(m_controller[t]);
    ShowChecks();
}

void CGameOptionsDlg::OnUseTeamStaff()
{
    const int t = SelectedTeam();
    if (t < 0)
        return;
    // The new value is worked out before the flags are cleared, because at most one team's staff
    // may be in use. With team 3 set and team 5 selected, the click leaves only 5 set; a second
    // click on 5 leaves none.
    const int flag = Flag(m_nStaffFlag[t] == 0);
    std::fill(m_nStaffFlag, m_nStaffFlag + kMaxTeams, 0);
    m_nStaffFlag[t] = flag;
    ShowChecks();
}

void CGameOptionsDlg::OnNoStaffs()
{
    // Choosing no staffs also clears the team flags, so the two choices cannot be set together.
    // The fill stops just before entry kMaxTeams and so does not undo the line above it. Switching
    // back does not restore the team that was chosen earlier.
    if (m_nStaffFlag[kMaxTeams] == 0) {
        m_nStaffFlag[kMaxTeams] = 1;
        std::fill(m_nStaffFlag, m_nStaffFlag + kMaxTeams, 0);
    } else {
        m_nStaffFlag[kMaxTeams] = 0;
    }
    ShowChecks();
}

void CGameOptionsDlg::OnThreePointersOff()
{
    if (!m_bThreePointersOff) {
        m_bThreePointersOff = 1;
    } else {
        m_bThreePointersOff = 0;
        // Bringing three-pointers back also brings back the three-foot rule, whatever was chosen
        // before they were switched off.
        m_bThreeFootRuleOff = 0;
    }
    ShowChecks();
}

void CGameOptionsDlg::OnInjuryNotify()
{
    // Changes only the switch. The number in the box stays until OK, so ticking the box again
    // brings it back.
    m_bInjuryNotify = Flag(!m_bInjuryNotify);
    ShowChecks();
}

// Automatic check boxes have already flipped themselves: their state is the new value.
void CGameOptionsDlg::OnLeagueOption()
{
    // Reading the whole group saves finding out which box was clicked. The others return the
    // values ShowChecks last gave them, so they do not change.
    m_bThreeFootRuleOff = IsDlgButtonChecked(kThreeFootRuleOff);
    m_bComputerTrading = IsDlgButtonChecked(kComputerTrading);
    m_bAssistantGM = IsDlgButtonChecked(kAssistantGM);
    m_bFactorSalaries = IsDlgButtonChecked(kFactorSalaries);
    m_bFreeAgency = IsDlgButtonChecked(kFreeAgency);
    m_bFinances = IsDlgButtonChecked(kFinances);
    ShowChecks();
}

void CGameOptionsDlg::OnHelp() { fw::ShowHelpTopic(kHelpTopic); }

void CGameOptionsDlg::OnOK()
{
    // When a number is refused the dialog stays open and nothing is written. A failed write also
    // keeps it open, so the player's choices remain and OK can be pressed again.
    if (!UpdateData(true))
        return;
    try {
        WriteOptionFiles();
    } catch (const CFileException& e) {
        ReportFileError(e);
        return;
    }
    EndDialog(fw::IDOK);
}

// ---- The document's and the view's side ----

void CKorDoc::RelabelGameControllers(const TeamController (&previous)[kTeamTableSize])
{
    // Expects m_onCourtController to hold the new controllers already, with previous holding those
    // from before the dialog. It visits each slot of the schedule and changes a label only where
    // the rules below call for it.
    for (int m = 0; m < kMonths; ++m)
        for (int d = 0; d < kDays; ++d)
            for (int s = 0; s < kSlots; ++s) {
                const int code = m_nSchedule[m][d][s];
                // A schedule code packs both teams, numbered from 1: visitor times 100 plus home.
                // Code 305 gives visitor index 2 and home index 4. An empty slot of 0 gives -1 for
                // both and is skipped.
                const int v = code / 100 - 1;
                const int h = code % 100 - 1;
                if (v < 0 || v >= kTeamTableSize || h < 0 || h >= kTeamTableSize)
                    continue;
                std::optional<TeamController>& label = m_gameController[m][d][s];
                const TeamController visitor = m_onCourtController[v];
                const TeamController home = m_onCourtController[h];
                // One user team is enough to make the game the user's, even if neither controller
                // changed.
                if (IsUser(visitor) || IsUser(home)) {
                    label = TeamController::User;
                    continue;
                }
                // Without a user team, a label changes only if one of its teams changed, so other
                // labels survive. When both changed, the home team's controller is written last
                // and wins.
                if (visitor != previous[v])
                    label = visitor;
                if (home != previous[h])
                    label = home;
            }
}

bool CKorDoc::RunGameOptions()
{
    if (m_bNoLeague)
        return false;
    std::string fileBase;
    try {
        fileBase = LeaguePath("");
    } catch (const CFileException& e) {
        ReportFileError(e);
        return false;
    }
    // Called before m_nFirstHumanTeam is handed to the dialog as its starting selection.
    FindFirstHumanTeam();
    auto dlg = std::make_unique<CGameOptionsDlg>();
    for (int t = 0; t < kMaxTeams; ++t)
        dlg->m_strTeamName[t] = m_strTeamNames[t];
    dlg->m_strFileBase = fileBase;
    dlg->m_dScoringFactor = m_dScoringFactor;
    dlg->m_nInjuryGames = m_nInjuryNotifyGames;
    dlg->m_bFinances = m_bFinances;
    dlg->m_bFreeAgency = m_bFreeAgency;
    dlg->m_bAssistantGM = m_bAssistantGM;
    dlg->m_bFactorSalaries = m_bFactorSalaries;
    // Brings the cap into the range that DoDataExchange accepts, so an out-of-range value does not
    // block OK when the player has not touched it.
    dlg->m_dSalaryCap = std::clamp(m_dSalaryCap, CGameOptionsDlg::kMinSalaryCap, CGameOptionsDlg::kMaxSalaryCap);
    dlg->m_nSelectedTeam = m_nFirstHumanTeam;
    if (dlg->DoModal() != fw::IDOK)
        return false;

    m_nInjuryNotifyGames = dlg->m_nInjuryGames;
    // The stage is kept aside and put back after ReadFrontOffice, so that reading the options
    // again cannot move the league to another stage. It is restored even when the read fails.
    const OffseasonStage stage = m_stage;
    try {
        ReadFrontOffice();
    } catch (const CFileException& e) {
        ReportFileError(e);
    }
    m_stage = stage;
    // The new controllers must be in place before RelabelGameControllers compares them with the
    // ones the header held at opening.
    for (int t = 0; t < m_nTeamCount && t < kMaxTeams; ++t)
        m_onCourtController[t] = dlg->m_controller[t];
    RelabelGameControllers(dlg->m_previousController);
    m_bComputerTrading = dlg->m_bComputerTrading;
    return true;
}

void CKorDoc::ShowGameOptionsOnce()
{
    if (m_bGameOptionsShown)
        return;
    // While offers are held, the request is only noted and not marked as shown, so
    // OfferHeldGameOptions can still make it later.
    if (m_bGameOptionsHeld) {
        m_bGameOptionsWaiting = true;
        return;
    }
    // Set before the dialog opens, so a further call during the modal loop returns at once.
    // Cancelling counts as shown too.
    m_bGameOptionsShown = true;
    RunGameOptions();
}

void CKorView::OfferHeldGameOptions()
{
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;
    // Whether the screen shows the stage's text, asked while the offer is still held: that text
    // then follows what the options change, as it does after an offer made at once.
    const bool stageShown =
        doc->m_bGameOptionsWaiting && doc->m_bTeamsLocked == 0 && m_strScreenText == doc->UpdateStageText();
    // The hold has to end before ShowGameOptionsOnce is called, which would otherwise just note
    // the offer again. It ends even when no offer is waiting.
    doc->m_bGameOptionsHeld = false;
    if (!doc->m_bGameOptionsWaiting)
        return;
    doc->m_bGameOptionsWaiting = false;
    doc->ShowGameOptionsOnce();
    if (stageShown)
        ShowStageText();
    // No command brought the offer: what its OK changed is saved as a command's is.
    OnCommandDone();
}

void CKorView::OnGameOptions()
{
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;
    // The player has the options in front of him: when his OK leaves no team in his hands, the
    // screen's text that follows does not offer them again at once.
    doc->m_bGameOptionsShown = true;
    // A board that tells what comes next (the end of the regular season, the playoffs) stays;
    // the stage's text follows what the options change.
    const bool stageShown = m_strScreenText == doc->UpdateStageText();
    // Cancel leaves the text alone, and so does a screen that showed something other than the
    // stage's text before the dialog opened.
    if (!doc->RunGameOptions() || !stageShown)
        return;
    m_strScreenText = doc->UpdateStageText();
    RepaintTextBox();
}

const fw::HandlerTable& CKorView::GameOptionsHandlers()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The kOptions control is listed for both notifications and leads to the same
    // method as the menu command.
    static const fw::Handlers<CKorView> kGameOptionsHandlers{
        {ID_GAME_OPTIONS, fw::Command, &CKorView::OnGameOptions},
        {kOptions, fw::Clicked, &CKorView::OnGameOptions},
        {kOptions, fw::Command, &CKorView::OnGameOptions},
    };
    return kGameOptionsHandlers;
}
