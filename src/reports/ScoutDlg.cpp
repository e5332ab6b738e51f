/*
 * Fills a property page with a player's ratings as one staff member sees them, and a written
 * report on him. OnInitDialog sets the order: position and columns first, then the scouted values
 * and ratings, then the report. The computing calls write their results into m_player, the page's
 * own object, and the lists are filled from there. The opener has to set the player and the staff
 * member before the page opens.
 */
#include "reports/ScoutDlg.h"

#include "franchise/StaffProfileDlg.h"
#include "model/LeagueData.h"
#include "platform/Format.h"
#include "reports/PropSheet.h"
#include "reports/ScoutReading.h"

#include <memory>

namespace {

constexpr uint32_t kListStyle = fw::kSingleSel | fw::kOwnerDraw | fw::kBorder;

const fw::DialogTemplate kScoutTemplate{
    CScoutDlg::kTemplateId,
    "Player Ratings",
    {332, 184},
    {"Arial", 8},
    fw::kChildPage,
    {
        {fw::ListView, CScoutDlg::kRatingsList, 3, 10, 323, 28, "", kListStyle},
        {fw::ListView, CScoutDlg::kShootingList, 163, 40, 163, 28, "", kListStyle},
        {fw::ListView, CScoutDlg::kOtherSkillsList, 163, 70, 163, 28, "", kListStyle},
        {fw::GroupBox, fw::IDC_STATIC, 0, 56, 153, 44, "Career Play Projections"},
        {fw::ListView, CScoutDlg::kCareerList, 3, 68, 144, 28, "", kListStyle},
        {fw::PushButton, CScoutDlg::kScout, 89, 102, 154, 13, "Scout", fw::kTabStop},
        {fw::ListBoxCtl, CScoutDlg::kReportList, 50, 117, 232, 67, "", fw::kBorder | fw::kVScroll},
    }};

const fw::Handlers<CScoutDlg> kScoutHandlers{
    {CScoutDlg::kScout, fw::Clicked, &CScoutDlg::OnScout},
};

constexpr fw::Color kScoutListColor = fw::Rgb(253, 236, 170);

// Offense and Defense only head the four narrow columns after them. The row in ShowScoutedRatings
// has an empty cell for each, and its 13 cells must keep this order.
const fw::ColumnSpec kRatingsColumns[] = {{"Pos", 32}, {"Player", 128}, {"Age", 33}, {"Offense", 64}, {"O", 20},
                                          {"D", 20},   {"P", 20},       {"T", 20},   {"Defense", 64}, {"O", 20},
                                          {"D", 20},   {"P", 20},       {"T", 20}};
const fw::ColumnSpec kShootingColumns[] = {{"2ga", 40}, {"2g%", 40}, {"fta", 40},
                                           {"ft%", 40}, {"3ga", 40}, {"3g%", 40}};
const fw::ColumnSpec kOtherColumns[] = {{"oreb", 40}, {"dreb", 40}, {"ast", 40}, {"stl", 40}, {"to", 40}, {"blk", 40}};
const fw::ColumnSpec kCareerColumns[] = {{"Talent", 70}, {"Skill", 70}, {"Intangibles", 70}};

std::string Number(int value) { return Format("%d", value); }

}  // namespace

CScoutDlg::CScoutDlg() : fw::PropertyPage(kScoutTemplate, kScoutHandlers, kHelpTopic) { UseReportColors(); }

CScoutDlg::~CScoutDlg() = default;

const CLeagueData& CScoutDlg::League() const
{
    if (m_pLeague)
        return *m_pLeague;
    // A page filled without a league reads every average and best rate as 0.
    static const auto kNoLeague = std::make_unique<CLeagueData>();
    return *kNoLeague;
}

// Fills only the staff member and his prefix; m_nStaffKind stays as the opener set it. Call it
// before the page opens, as OnInitDialog builds the button's text from both.
void CScoutDlg::LoadScout(const std::string& path, int index)
{
    scout_reading::ScoutRecord record = scout_reading::LoadScout(path, index);
    m_scout = record.staff;
    m_strPrefix = record.prefix;
}

void CScoutDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kReportList, m_listReport);
    dx.Control(kScout, m_btnScout);
    dx.Control(kCareerList, m_listCareer);
    dx.Control(kShootingList, m_listShooting);
    dx.Control(kOtherSkillsList, m_listOtherSkills);
    dx.Control(kRatingsList, m_listRatings);
}

bool CScoutDlg::OnInitDialog()
{
    fw::PropertyPage::OnInitDialog();
    m_nPosition = CLeagueData::PositionBucket(m_player.GetPosition());
    // Hiding the button also keeps OnScout from opening a profile for a staff member without a
    // name.
    if (m_scout.name.empty())
        m_btnScout.ShowWindow(fw::SW_HIDE);
    else
        m_btnScout.SetWindowText("Scouting Report by " + m_strPrefix + m_scout.name);
    ShowExitOnly(*this);
    InitColumns();
    // This and ShowScoutedRatings change m_player, so both run ahead of the report.
    scout_reading::ComputeScoutedValues(m_player, m_scout);
    ShowScoutedRatings();
    FillPhraseTable();
    ComposeReport();
    AddReportLines();
    return true;
}

void CScoutDlg::InitColumns()
{
    // The lists are handed a pointer to this font, so it is a member that lasts as long as they
    // do, not a local.
    m_font.Create("Arial", 14, 100);
    for (CFullRowListCtrl* list : {&m_listRatings, &m_listShooting, &m_listOtherSkills, &m_listCareer}) {
        list->SetFont(&m_font);
        list->SetTextColor(fw::kBlack);
        list->SetBkColor(kScoutListColor);
        list->SetTextBkColor(kScoutListColor);
    }
    m_listRatings.SetColumns(kRatingsColumns);
    m_listShooting.SetColumns(kShootingColumns);
    m_listOtherSkills.SetColumns(kOtherColumns);
    m_listCareer.SetColumns(kCareerColumns);
}

void CScoutDlg::ShowScoutedRatings()
{
    const CPlayer& p = m_player;
    m_listRatings.SetRows(
        {{p.GetPosition(), p.GetName(), Number(p.age), "", Number(p.outsideOffense), Number(p.drivingOffense),
          Number(p.postOffense), Number(p.transitionOffense), "", Number(p.outsideDefense), Number(p.drivingDefense),
          Number(p.postDefense), Number(p.transitionDefense)}});

    // Has to run before the loop below, which reads the grades it writes into m_player.
    scout_reading::ComputeScoutedRatings(m_player, League(), m_scout);
    std::vector<std::string> shooting, other;
    // Ratings before kRatingOffRebound go to the shooting list and the rest to the other one, each
    // in index order. The headings rely on that: the first rating stands under "2ga" and
    // kRatingOffRebound under "oreb". A rating added or moved needs its column changed too.
    for (int k = 0; k < kStatRatingCount; ++k)
        (k < kRatingOffRebound ? shooting : other).push_back(Number(p.ratingGrades[k]));
    m_listShooting.SetRows({shooting});
    m_listOtherSkills.SetRows({other});

    // OffCourtLabel does not check the ordering it is given, so it is mended here first, on a
    // copy: m_scout goes on to the profile as it was loaded or set.
    CStaffMember scout = m_scout;
    scout_reading::MendOrderings(scout);
    m_listCareer.SetRows({{scout_reading::OffCourtLabel(scout.orderings[0], p.talent),
                           scout_reading::OffCourtLabel(scout.orderings[1], p.skill),
                           scout_reading::OffCourtLabel(scout.orderings[2], p.intangibles)}});
}

void CScoutDlg::OnScout()
{
    // Nothing is read back after DoModal, so the page keeps showing the ratings worked out when it
    // opened.
    auto profile = std::make_unique<CStaffProfileDlg>();
    profile->m_nKind = m_nStaffKind;
    profile->m_staff = m_scout;
    profile->DoModal();
}
