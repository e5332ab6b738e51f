/*
 * Runs the contract offer dialog from the player's own demand to a checked offer. Opening it puts
 * his asked salaries into the year fields and shows what he cares about and which teams he leans
 * to. A setting button either opens the fields for typing or has them filled and locked. OK reads
 * the fields back and has them checked under the current setting, and only an accepted offer
 * reaches the result members and ends the dialog. m_nYears is the shared state: fields, settings
 * and check all work on it, so each change needs UpdateData in the right direction.
 */
#include "transactions/NegotiateDlg.h"

#include "platform/Prompt.h"

#include <algorithm>

namespace {

constexpr uint32_t kYearStyle = fw::kBorder | fw::kTabStop | fw::kNumber;
constexpr uint32_t kTextStyle = fw::kBorder | fw::kReadOnly;
// FillChoices passes over a team whose interest figure is this high, just as it does for zero or
// less.
constexpr int kNoAsk = 65535;

const fw::DialogTemplate kNegotiateTemplate{
    CNegotiateDlg::kTemplateId,
    "Negotiate Contract",
    {300, 196},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::ListView, CNegotiateDlg::kFactors, 7, 5, 140, 72, "", fw::kSingleSel | fw::kBorder},
        {fw::GroupBox, fw::IDC_STATIC, 155, 3, 138, 72, "Top Three Choices"},
        {fw::EditBox, CNegotiateDlg::kChoice1, 159, 15, 130, 12, "", kTextStyle},
        {fw::EditBox, CNegotiateDlg::kChoice2, 159, 32, 130, 12, "", kTextStyle},
        {fw::EditBox, CNegotiateDlg::kChoice3, 159, 49, 130, 12, "", kTextStyle},
        {fw::EditBox, CNegotiateDlg::kBirdLine, 7, 81, 140, 12, "", kTextStyle},
        {fw::GroupBox, fw::IDC_STATIC, 7, 96, 140, 94, "Offer (Key 100 = one million)"},
        {fw::StaticText, fw::IDC_STATIC, 15, 110, 30, 8, "Year 1"},
        {fw::EditBox, CNegotiateDlg::kYear1, 48, 108, 40, 12, "", kYearStyle},
        {fw::StaticText, fw::IDC_STATIC, 15, 123, 30, 8, "Year 2"},
        {fw::EditBox, CNegotiateDlg::kYear2, 48, 121, 40, 12, "", kYearStyle},
        {fw::StaticText, fw::IDC_STATIC, 15, 136, 30, 8, "Year 3"},
        {fw::EditBox, CNegotiateDlg::kYear3, 48, 134, 40, 12, "", kYearStyle},
        {fw::StaticText, fw::IDC_STATIC, 15, 149, 30, 8, "Year 4"},
        {fw::EditBox, CNegotiateDlg::kYear4, 48, 147, 40, 12, "", kYearStyle},
        {fw::StaticText, fw::IDC_STATIC, 15, 162, 30, 8, "Year 5"},
        {fw::EditBox, CNegotiateDlg::kYear5, 48, 160, 40, 12, "", kYearStyle},
        {fw::StaticText, fw::IDC_STATIC, 15, 175, 30, 8, "Year 6"},
        {fw::EditBox, CNegotiateDlg::kYear6, 48, 173, 40, 12, "", kYearStyle},
        {fw::GroupBox, fw::IDC_STATIC, 155, 80, 138, 86, "Offer Setting"},
        {fw::RadioButton, CNegotiateDlg::kNormal, 163, 92, 120, 10, "Normal Negotiation", fw::kGroup | fw::kTabStop},
        {fw::RadioButton, CNegotiateDlg::kMaximum, 163, 106, 120, 10, "Maximum Salary"},
        {fw::RadioButton, CNegotiateDlg::kMinimum, 163, 120, 120, 10, "Minimum Salary"},
        {fw::RadioButton, CNegotiateDlg::kMinimumException, 163, 134, 120, 10, "Minimum Exception"},
        {fw::RadioButton, CNegotiateDlg::kMidLevel, 163, 148, 120, 10, "Mid Level Exception"},
        {fw::PushButton, fw::IDOK, 163, 174, 62, 14, "Offer Contract", fw::kDefault | fw::kTabStop},
        {fw::PushButton, fw::IDCANCEL, 231, 174, 62, 14, "Cancel", fw::kTabStop},
    }};

const fw::Handlers<CNegotiateDlg> kNegotiateHandlers{
    {CNegotiateDlg::kNormal, fw::Clicked, &CNegotiateDlg::OnNormal},
    {CNegotiateDlg::kMaximum, fw::Clicked, &CNegotiateDlg::OnMaximum},
    {CNegotiateDlg::kMinimum, fw::Clicked, &CNegotiateDlg::OnMinimum},
    {CNegotiateDlg::kMinimumException, fw::Clicked, &CNegotiateDlg::OnMinimumException},
    {CNegotiateDlg::kMidLevel, fw::Clicked, &CNegotiateDlg::OnMidLevel},
};

constexpr fw::Color kNegotiateListColor = fw::Rgb(253, 236, 170);

// Turns a factor of 0..5 into its text, so 3 reads "Normal". Any other value gives an empty text
// instead of reading past the table.
const char* ImportanceText(int value)
{
    static const char* const kTexts[] = {"n/a", "Very Low", "Low", "Normal", "High", "Very High"};
    return value >= 0 && value <= 5 ? kTexts[value] : "";
}

}  // namespace

CNegotiateDlg::CNegotiateDlg() : fw::Dialog(kNegotiateTemplate, kNegotiateHandlers, kHelpTopic) {}

// Serves both directions: UpdateData(false) shows the members, UpdateData(true) reads them back.
// Year amounts are held to 0..3000, which at 100 to the million is at most 30 million a year.
void CNegotiateDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kFactors, m_listFactors);
    for (int k = 0; k < 6; ++k)
        dx.Int(kYearIds[k], m_nYears[k], 0, 3000);
    // The choices name teams by the league's whole names: no limit of their own.
    dx.Text(kChoice1, m_strChoice[0]);
    dx.Text(kChoice2, m_strChoice[1]);
    dx.Text(kChoice3, m_strChoice[2]);
    dx.Text(kBirdLine, m_strBird, 32);
}

bool CNegotiateDlg::OnInitDialog()
{
    SetWindowText(m_player.position + " " + m_player.fullName + " contract negotiation");
    // The clamp keeps the index below within askedSalary[1..6], whose years count from 1 while
    // m_nYears counts from 0. Three asked years fill places 0..2 from salaries 1..3 and set the
    // rest to 0.
    const int asked = std::clamp(m_player.askedYears, 0, 6);
    for (int k = 0; k < 6; ++k)
        m_nYears[k] = k < asked ? m_player.askedSalary[k + 1] : 0;
    fw::Dialog::OnInitDialog();

    // The Minimum Exception comes only after the Mid Level Exception, as for the computer teams.
    GetDlgItem(kMinimumException)->EnableWindow(m_office.midLevelUsed && !m_office.minimumExceptionUsed);
    GetDlgItem(kMidLevel)->EnableWindow(!m_office.midLevelUsed);

    // The font is a member so that it lives as long as the list that draws with it.
    m_font.Create("Arial", 12, 100);
    m_listFactors.SetFont(&m_font);
    m_listFactors.SetBkColor(kNegotiateListColor);
    m_listFactors.SetTextBkColor(kNegotiateListColor);
    m_listFactors.SetTextColor(fw::kBlack);
    m_listFactors.SetExtendedStyle(fw::LVS_EX_FULLROWSELECT);
    m_listFactors.InsertColumn(0, "factor", fw::LVCFMT_LEFT, 60);
    m_listFactors.InsertColumn(1, "importance", fw::LVCFMT_LEFT, 70);
    const std::pair<const char*, int> factors[] = {
        {"loyalty", m_player.factorLoyalty},       {"winner", m_player.factorWinning},
        {"play time", m_player.factorPlayingTime}, {"security", m_player.factorSecurity},
        {"coach", m_player.factorCoach},           {"tradition", m_player.factorTradition},
    };
    for (const auto& [name, value] : factors) {
        const int row = m_listFactors.InsertItem(m_listFactors.GetItemCount(), name);
        m_listFactors.SetItemText(row, 1, ImportanceText(value));
    }

    // The choices and the Bird line must be set before UpdateData(false), which puts them on the
    // screen.
    FillChoices();
    // Yes only where his Bird rights count: with the team he last played for.
    m_strBird = Terms().BirdRight() ? "Bird Rights: yes" : "Bird Rights: no";
    UpdateData(false);
    CheckRadioButton(kNormal, kMidLevel, kNormal);
    m_setting = OfferSetting::Normal;
    return true;
}

// Picks three teams by repeated search for the lowest usable figure in teamInterest, marking each
// as taken. Figures 900, 400, 65535, 0 and 650 for teams 0..4 name teams 1, 4 and 0, in that
// order. A loyalty factor of 0 shows "n/a" in all three places.
void CNegotiateDlg::FillChoices()
{
    if (m_player.factorLoyalty == 0) {
        for (std::string& choice : m_strChoice)
            choice = "n/a";
        return;
    }
    bool taken[kTeamTableSize] = {};
    for (std::string& choice : m_strChoice) {
        int best = -1;
        for (int t = 0; t < kTeamTableSize; ++t) {
            const int ask = m_player.teamInterest[t];
            if (taken[t] || ask <= 0 || ask >= kNoAsk)
                continue;
            // Strictly less, so of two equal figures the lower team index comes first.
            if (best < 0 || ask < m_player.teamInterest[best])
                best = t;
        }
        // A place without a team stays empty rather than naming the first team.
        choice = best >= 0 ? m_strTeamNames[best] : std::string();
        if (best >= 0)
            taken[best] = true;
    }
}

void CNegotiateDlg::EnableYears(bool on)
{
    for (int id : kYearIds)
        GetDlgItem(id)->EnableWindow(on);
}

// Opens the year fields but keeps the amounts in them, so the user can start from what another
// setting filled in. The pending marks of both exceptions are cleared in the office copy.
void CNegotiateDlg::OnNormal()
{
    EnableYears(true);
    m_setting = OfferSetting::Normal;
    m_office.minimumExceptionPending = false;
    m_office.midLevelPending = false;
}

// Keeps the setting that FillOfferSetting returns, not the one asked for, because OnOK checks the
// offer under m_setting. The fields are locked so that the filled amounts cannot be typed over.
void CNegotiateDlg::Choose(OfferSetting setting)
{
    m_setting = FillOfferSetting(setting, Terms(), m_nYears);
    EnableYears(false);
    UpdateData(false);
}

void CNegotiateDlg::OnOK()
{
    // A field that fails the exchange keeps the dialog open, and nothing is checked.
    if (!UpdateData(true))
        return;
    const OfferCheck check = QualifyUserOffer(m_setting, Terms(), m_nYears);
    // Shows the amounts as they stand after the check, before any message about them appears.
    UpdateData(false);
    if (!check.accepted) {
        Prompt(check.message, MbOk);
        return;
    }
    m_nOfferYears = check.years;
    m_nOfferTotal = check.total;
    // The result has seven places for six contract years, so it is cleared first and the unused
    // last place reads 0.
    std::fill(std::begin(m_nOfferSalary), std::end(m_nOfferSalary), 0);
    std::copy(std::begin(check.salaries), std::end(check.salaries), m_nOfferSalary);
    // An exception is marked as pending only once its offer is accepted; the used marks are not
    // touched here.
    if (m_setting == OfferSetting::MinimumException)
        m_office.minimumExceptionPending = true;
    if (m_setting == OfferSetting::MidLevelException)
        m_office.midLevelPending = true;
    EndDialog(fw::IDOK);
}
