/*
 * Shows one player's contract on a read-only property page: what he weighs in negotiations, his
 * salary year by year, and his status at the end of the season. Static functions turn the player
 * record into rows of two texts and an owner line without touching any control. OnInitDialog
 * prepares the three lists and then hands them those rows. It works from m_player, which therefore
 * has to be filled before the page is created.
 */
#include "reports/ContractPage.h"

#include "platform/Format.h"
#include "reports/PropSheet.h"

#include <algorithm>

namespace {

constexpr uint32_t kListStyle = fw::kSingleSel | fw::kOwnerDraw | fw::kBorder;

const fw::DialogTemplate kContractPageTemplate{
    CContractPage::kTemplateId,
    "Contract Information",
    {363, 178},
    {"Arial", 8},
    fw::kChildPage,
    {
        {fw::GroupBox, fw::IDC_STATIC, 9, 7, 107, 119, "Negotiating Factors"},
        {fw::GroupBox, fw::IDC_STATIC, 127, 7, 107, 119, "Current Contract"},
        {fw::GroupBox, fw::IDC_STATIC, 245, 7, 107, 119, "End of Season Status"},
        {fw::ListView, CContractPage::kFactorList, 17, 21, 92, 97, "", kListStyle},
        {fw::ListView, CContractPage::kContractList, 135, 23, 92, 97, "", kListStyle},
        {fw::ListView, CContractPage::kStatusList, 253, 23, 92, 97, "", kListStyle},
        // Wide enough for "contract owned by: " and the widest team name.
        {fw::EditBox, CContractPage::kOwner, 9, 135, 343, 14, "", fw::kReadOnly | fw::kBorder | fw::kAutoHScroll},
    }};

constexpr fw::Color kContractPageListColor = fw::Rgb(253, 236, 170);

// An amount of 1250 shows as "12.50". The smallest step is one hundredth, so two decimals lose
// nothing.
std::string Millions(int amount) { return Format("%.2f", amount * 0.01); }

}  // namespace

CContractPage::CContractPage() : fw::PropertyPage(kContractPageTemplate) { SetContextMenuHelp(false); }

CContractPage::~CContractPage() = default;

CContractPage::Rows CContractPage::FactorRows(const CPlayer& p)
{
    static const char* const kWords[] = {"", "Very Low", "Low", "Normal", "High", "Very High"};
    const struct {
        const char* label;
        int importance;
    } factors[] = {{"loyalty", p.factorLoyalty},   {"winner", p.factorWinning}, {"play time", p.factorPlayingTime},
                   {"security", p.factorSecurity}, {"coach", p.factorCoach},    {"tradition", p.factorTradition}};
    Rows rows;
    for (const auto& f : factors) {
        // A factor with importance 0 gets no row, so the list can be shorter than six lines or
        // empty.
        if (f.importance == 0)
            continue;
        // The editors keep importances within 1..5; anything else shows as its number.
        const bool word = f.importance >= 1 && f.importance <= 5;
        // The range test protects the word table's index: 3 shows as "Normal", while 7 shows as
        // "7".
        rows.push_back({f.label, word ? kWords[f.importance] : Format("%d", f.importance)});
    }
    return rows;
}

CContractPage::Rows CContractPage::ContractRows(const CPlayer& p)
{
    Rows rows;
    int sum = 0;
    // The salaries count from 1, so entry 0 takes no part in the rows or the sum.
    for (int year = 1; year <= CPlayer::kContractYears; ++year) {
        sum += p.salary[year];
        const std::string amount = Millions(p.salary[year]);
        // Any amount other than 0 prints as something else than "0.00", so only unpaid years are
        // left out and the year numbers may start above 1. With 500 in year 2, 550 in year 3 and
        // nothing elsewhere, the rows are 5.00 and 5.50, followed by "2 year" with 10.50.
        if (amount != "0.00")
            rows.push_back({Format("year %d", year), amount});
    }
    if (rows.empty())
        return {{"", ""}, {"", ""}};
    // Taken before the summary rows are added, so it counts the paid years alone.
    const int n = int(rows.size());
    rows.push_back({Format("%d year", n), Millions(sum)});
    rows.push_back({"current year", Format("%d", p.contractYear)});
    return rows;
}

CContractPage::Rows CContractPage::StatusRows(const CPlayer& p)
{
    return {{"free agent", p.contractEnds ? "yes" : "no"},
            {"years", Format("%d", p.yearsPro)},
            {"Bird years", Format("%d", p.birdYears)},
            {"Bird rights", p.birdYears >= 3 ? "yes" : "no"}};
}

std::string CContractPage::OwnerText(const CPlayer& p)
{
    // A contract drawn mid-term pays only from its current year on: any paid year counts.
    const bool paid = std::any_of(p.salary + 1, p.salary + CPlayer::kContractYears + 1, [](int s) { return s != 0; });
    // Both are needed: an owner without any paid year, or paid years without an owner, reads as
    // not under contract.
    if (p.contractOwner.empty() || !paid)
        return "not under contract";
    return Format("contract owned by: %s", p.contractOwner.c_str());
}

void CContractPage::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kStatusList, m_listStatus);
    dx.Control(kContractList, m_listContract);
    dx.Control(kFactorList, m_listFactors);
    dx.Text(kOwner, m_strOwner, 32);
}

bool CContractPage::OnInitDialog()
{
    fw::PropertyPage::OnInitDialog();
    ShowExitOnly(*this);
    // Look and columns are set before the rows are handed over, so each cell has a column to
    // appear in.
    InitLists();
    InitColumns();
    m_listFactors.SetRows(FactorRows(m_player));
    m_listStatus.SetRows(StatusRows(m_player));
    m_listContract.SetRows(ContractRows(m_player));
    m_strOwner = OwnerText(m_player);
    // With false the transfer goes from the members to the controls, so m_strOwner must have its
    // text by now.
    UpdateData(false);
    return true;
}

void CContractPage::InitLists()
{
    // The three lists share this one font, which is a member so that it lasts as long as they do.
    m_font.Create("Arial", 12, 100);
    for (CFullRowListCtrl* list : {&m_listFactors, &m_listContract, &m_listStatus}) {
        list->SetFont(&m_font);
        list->SetExtendedStyle(fw::LVS_EX_FULLROWSELECT);
        list->SetTextColor(fw::kBlack);
        list->SetBkColor(kContractPageListColor);
        // The background behind the text is a separate setting from that of the list, so both get
        // the same colour and the cells show no patches.
        list->SetTextBkColor(kContractPageListColor);
    }
}

// Two columns in each list match the two texts of a row, and each pair of widths adds up to 134.
void CContractPage::InitColumns()
{
    m_listFactors.InsertColumn(0, "factor", fw::LVCFMT_LEFT, 60);
    m_listFactors.InsertColumn(1, "importance", fw::LVCFMT_LEFT, 74);
    m_listContract.InsertColumn(0, "", fw::LVCFMT_LEFT, 64);
    m_listContract.InsertColumn(1, "salary", fw::LVCFMT_LEFT, 70);
    m_listStatus.InsertColumn(0, "", fw::LVCFMT_LEFT, 64);
    m_listStatus.InsertColumn(1, "status", fw::LVCFMT_LEFT, 70);
}
