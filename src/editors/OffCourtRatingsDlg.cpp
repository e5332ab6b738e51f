/*
 * Edits one player's career years, projections, contract and contract factors. The control rows
 * are built in code, and two tables tie box ids to dialog members and player fields, so loading,
 * validating and saving run over the same lists. LoadFields copies the player into the dialog's
 * members, DoDataExchange moves those to and from the boxes, and OnOK writes them back to the
 * player after the checks have passed. Cancelling therefore leaves the player unchanged.
 */
#include "editors/OffCourtRatingsDlg.h"

#include "files/LeagueFile.h"
#include "platform/Format.h"
#include "platform/Prompt.h"

#include <cmath>
#include <cstdlib>

namespace {

// Leaves out kNumber, because a salary may be typed with a decimal point.
constexpr uint32_t kEdit = fw::kBorder | fw::kAutoHScroll | fw::kTabStop;

// A label and its edit box, the box at `boxX`.
void AddField(std::vector<fw::ControlRow>& rows, int x, int boxX, int y, const char* label, int id)
{
    // The label sits 2 units lower than the box to line up with its text and ends 2 units before
    // it. With x 15 and boxX 105 it is 88 units wide.
    rows.push_back({fw::StaticText, fw::IDC_STATIC, x, y + 2, boxX - x - 2, 8, label});
    rows.push_back({fw::EditBox, id, boxX, y, 28, 12, "", kEdit});
}

std::vector<fw::ControlRow> OffCourtRatingsControls()
{
    std::vector<fw::ControlRow> rows{{fw::GroupBox, fw::IDC_STATIC, 7, 7, 140, 90, "Years"}};
    AddField(rows, 15, 105, 20, "Years Pro", COffCourtRatingsDlg::kYearsPro);
    AddField(rows, 15, 105, 35, "Bird Years", COffCourtRatingsDlg::kBirdYears);
    rows.push_back(
        {fw::CheckBox, COffCourtRatingsDlg::kRandomizeYearsPro, 15, 82, 125, 10, "Randomize Years Pro", fw::kTabStop});

    rows.push_back({fw::GroupBox, fw::IDC_STATIC, 7, 103, 140, 75, "Career Projections"});
    AddField(rows, 15, 105, 116, "Talent", COffCourtRatingsDlg::kTalent);
    AddField(rows, 15, 105, 131, "Skill", COffCourtRatingsDlg::kSkill);
    AddField(rows, 15, 105, 146, "Intangibles", COffCourtRatingsDlg::kIntangibles);
    rows.push_back({fw::CheckBox, COffCourtRatingsDlg::kRandomizeProjections, 15, 162, 125, 10,
                    "Randomize Career Projections", fw::kTabStop});

    rows.push_back({fw::GroupBox, fw::IDC_STATIC, 155, 7, 150, 90, "Contract"});
    // Years run down two columns of three. Year 5 goes to the right column, at 20 + 15 * (4 % 3) =
    // 35. The ids must be consecutive from kYear1, since DoDataExchange and OnOK compute them in
    // the same way.
    for (int year = 1; year <= CPlayer::kContractYears; ++year) {
        const bool left = year <= 3;
        AddField(rows, left ? 163 : 235, left ? 193 : 265, 20 + 15 * ((year - 1) % 3), Format("Year %d", year).c_str(),
                 COffCourtRatingsDlg::kYear1 + year - 1);
    }
    rows.push_back({fw::StaticText, fw::IDC_STATIC, 163, 68, 95, 8, "Current Contract Year"});
    // Each entry's text equals its row, so the selected row can be used directly as the contract
    // year. Reordering the list would break that.
    rows.push_back({fw::ComboBoxCtl,
                    COffCourtRatingsDlg::kCurrentYear,
                    265,
                    66,
                    28,
                    90,
                    "",
                    fw::kDropDownList | fw::kVScroll | fw::kTabStop,
                    {"0", "1", "2", "3", "4", "5", "6"}});
    rows.push_back(
        {fw::CheckBox, COffCourtRatingsDlg::kRandomizeContract, 163, 82, 125, 10, "Randomize Contracts", fw::kTabStop});

    rows.push_back({fw::GroupBox, fw::IDC_STATIC, 155, 103, 150, 75, "Contract Factors"});
    AddField(rows, 163, 207, 116, "Coach", COffCourtRatingsDlg::kCoach);
    AddField(rows, 163, 207, 131, "Loyalty", COffCourtRatingsDlg::kLoyalty);
    AddField(rows, 163, 207, 146, "Playing Time", COffCourtRatingsDlg::kPlayingTime);
    AddField(rows, 241, 277, 116, "Security", COffCourtRatingsDlg::kSecurity);
    AddField(rows, 241, 277, 131, "Tradition", COffCourtRatingsDlg::kTradition);
    AddField(rows, 241, 277, 146, "Winning", COffCourtRatingsDlg::kWinning);
    rows.push_back({fw::CheckBox, COffCourtRatingsDlg::kRandomizeFactors, 163, 162, 125, 10,
                    "Randomize Contract Factors", fw::kTabStop});

    rows.push_back({fw::PushButton, fw::IDOK, 199, 186, 50, 14, "OK", fw::kDefault | fw::kTabStop});
    rows.push_back({fw::PushButton, fw::IDCANCEL, 255, 186, 50, 14, "Cancel", fw::kTabStop});
    return rows;
}

const fw::DialogTemplate kOffCourtRatingsTemplate{COffCourtRatingsDlg::kTemplateId,
                                                  "Edit Off Court Ratings and Player Contracts",
                                                  {312, 207},
                                                  {"Arial", 8},
                                                  fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
                                                  OffCourtRatingsControls()};

// Empty because no control needs a response while the dialog is open: the boxes are read together
// when OK is pressed.
const fw::Handlers<COffCourtRatingsDlg> kOffCourtRatingsHandlers{};

// The boxes of whole numbers other than the amounts, in the order they are read: the first
// bad one is the one reported.
struct NumberBox {
    // The pointers to members let one loop serve each row: member is the dialog's working copy,
    // field the player's value, and least and most limit what may be typed.
    int id;
    int COffCourtRatingsDlg::*member;
    int CPlayer::*field;
    unsigned least, most;
};
// A row added here is loaded, checked and saved without further code, but it still needs its
// control in OffCourtRatingsControls.
const NumberBox kNumberBoxes[] = {
    {COffCourtRatingsDlg::kYearsPro, &COffCourtRatingsDlg::m_nYearsPro, &CPlayer::yearsPro, 0, 20},
    {COffCourtRatingsDlg::kBirdYears, &COffCourtRatingsDlg::m_nBirdYears, &CPlayer::birdYears, 0, 20},
    {COffCourtRatingsDlg::kIntangibles, &COffCourtRatingsDlg::m_nIntangibles, &CPlayer::intangibles, 1, 5},
    {COffCourtRatingsDlg::kSkill, &COffCourtRatingsDlg::m_nSkill, &CPlayer::skill, 1, 5},
    {COffCourtRatingsDlg::kTalent, &COffCourtRatingsDlg::m_nTalent, &CPlayer::talent, 1, 5},
    {COffCourtRatingsDlg::kCoach, &COffCourtRatingsDlg::m_nCoach, &CPlayer::factorCoach, 1, 5},
    {COffCourtRatingsDlg::kLoyalty, &COffCourtRatingsDlg::m_nLoyalty, &CPlayer::factorLoyalty, 1, 5},
    {COffCourtRatingsDlg::kPlayingTime, &COffCourtRatingsDlg::m_nPlayingTime, &CPlayer::factorPlayingTime, 1, 5},
    {COffCourtRatingsDlg::kSecurity, &COffCourtRatingsDlg::m_nSecurity, &CPlayer::factorSecurity, 1, 5},
    {COffCourtRatingsDlg::kTradition, &COffCourtRatingsDlg::m_nTradition, &CPlayer::factorTradition, 1, 5},
    {COffCourtRatingsDlg::kWinning, &COffCourtRatingsDlg::m_nWinning, &CPlayer::factorWinning, 1, 5},
};

// The same pairing for check boxes, which need no limits.
struct FlagBox {
    int id;
    bool COffCourtRatingsDlg::*member;
    bool CPlayer::*field;
};
const FlagBox kFlagBoxes[] = {
    {COffCourtRatingsDlg::kRandomizeYearsPro, &COffCourtRatingsDlg::m_bRandomizeYearsPro, &CPlayer::randomizeYearsPro},
    {COffCourtRatingsDlg::kRandomizeProjections, &COffCourtRatingsDlg::m_bRandomizeProjections,
     &CPlayer::randomizeProjections},
    {COffCourtRatingsDlg::kRandomizeContract, &COffCourtRatingsDlg::m_bRandomizeContract, &CPlayer::randomizeContract},
    {COffCourtRatingsDlg::kRandomizeFactors, &COffCourtRatingsDlg::m_bRandomizeFactors, &CPlayer::randomizeFactors},
};

}  // namespace

COffCourtRatingsDlg::COffCourtRatingsDlg() : fw::Dialog(kOffCourtRatingsTemplate, kOffCourtRatingsHandlers, kHelpTopic)
{
}

void COffCourtRatingsDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kCurrentYear, m_comboCurrentYear);
    // Runs in both directions, like the loops after it: members to boxes when the dialog is
    // filled, boxes to members on OK.
    for (const FlagBox& f : kFlagBoxes)
        dx.Check(f.id, this->*f.member);
    // A figure the player already has passes unchecked: an old league's veteran may have more
    // years, or a richer year, than may be typed, and must not trap the dialog.
    for (const NumberBox& n : kNumberBoxes)
        dx.EditedUInt(n.id, this->*n.member, m_player.*n.field, n.least, n.most);
    for (int year = 1; year <= CPlayer::kContractYears; ++year) {
        const int id = kYear1 + year - 1;
        // An amount typed in millions ("2.50") is taken as the hundredths the box holds (250).
        if (dx.m_bSaveAndValidate) {
            // Only text with a decimal point is converted; 250 without one is already in
            // hundredths. The -1 marks text to leave alone, as does anything after the number,
            // such as "2.5x", or an amount above kMaxAmount. Such text goes unchanged to
            // EditedUInt. Rounding matters because 2.3 * 100 comes out just under 230 in floating
            // point and would be cut to 229.
            const std::string typed = GetDlgItemText(id);
            char* end = nullptr;
            const double millions = typed.find('.') == std::string::npos ? -1 : std::strtod(typed.c_str(), &end);
            if (millions >= 0 && end && *end == '\0' && millions * 100 <= kMaxAmount)
                SetDlgItemText(id, std::to_string(std::lround(millions * 100)));
        }
        dx.EditedUInt(id, m_nAmount[year], m_player.salary[year], 0, kMaxAmount);
    }
}

// Fills the working copies first and the controls last, since UpdateData(false) shows whatever the
// members hold at that moment. Salaries are indexed from year 1, so entry 0 is not used.
void COffCourtRatingsDlg::LoadFields()
{
    const CPlayer& p = m_player;
    SetWindowText(Format("Edit Contract and Off Court Ratings for %s", p.GetName().c_str()));
    for (const FlagBox& f : kFlagBoxes)
        this->*f.member = p.*f.field;
    for (const NumberBox& n : kNumberBoxes)
        this->*n.member = p.*n.field;
    for (int year = 1; year <= CPlayer::kContractYears; ++year)
        m_nAmount[year] = p.salary[year];
    // A damaged year outside the list selects nothing; OK then keeps it.
    m_comboCurrentYear.SetCurSel(p.contractYear >= 0 && p.contractYear <= CPlayer::kContractYears ? p.contractYear
                                                                                                  : -1);
    UpdateData(false);
}

bool COffCourtRatingsDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    LoadFields();
    return true;
}

void COffCourtRatingsDlg::OnOK()
{
    // A refused number keeps the dialog open before anything has reached the player.
    if (!UpdateData(true))
        return;
    // The contract file keeps salaries back to three seasons before a player's first: a longer
    // contract would come back with its first years empty.
    const int longest = CLeagueFile::LongestStoredContract(m_nYearsPro);
    // Starts at the first year that cannot be stored: with longest at 4, year 5 is checked first.
    // Zero amounts pass, and if longest covers all contract years the loop does not run. The limit
    // follows the Years Pro just typed, not the player's old value.
    for (int year = longest + 1; year <= CPlayer::kContractYears; ++year)
        if (m_nAmount[year] > 0) {
            Prompt(Format("With Years Pro %d a contract can last %d years at most: the contract file keeps salaries "
                          "back to three seasons before a player's first.\nPlease leave the years after year %d "
                          "empty.",
                          m_nYearsPro, longest, longest),
                   MbOk, MbIconWarning);
            // Puts the focus on the first offending amount. The return comes before the player is
            // touched, so a refused contract changes nothing.
            GotoDlgCtrl(kYear1 + year - 1);
            return;
        }
    // The checks are over, so the player's fields are now changed together, with no return between
    // here and the end.
    CPlayer& p = m_player;
    for (const FlagBox& f : kFlagBoxes)
        p.*f.field = this->*f.member;
    for (const NumberBox& n : kNumberBoxes)
        p.*n.field = this->*n.member;
    // With no row selected this is -1, and the player's existing contract year is kept.
    const int selected = m_comboCurrentYear.GetCurSel();
    if (selected >= 0)
        p.contractYear = selected;
    // The length is the last year with a positive salary, not the number of paid years: amounts of
    // 250, 0 and 300 give 3. It starts at 0, so a player without salaries has no contract length.
    p.contractYears = 0;
    for (int year = 1; year <= CPlayer::kContractYears; ++year) {
        p.salary[year] = m_nAmount[year];
        if (p.salary[year] > 0)
            p.contractYears = year;
    }
    // Called last because the salaries, contract length and current year must already hold their
    // new values.
    p.UpdateContractFigures();
    EndDialog(fw::IDOK);
}
