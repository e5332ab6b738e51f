/*
 * Shows one scout, coach or general manager in a read-only window, from a staff record and a kind
 * that the opener sets before the dialog runs. The static row functions turn the record into text
 * without touching a window, and the Fill methods add columns to a list and hand it those rows.
 * OnInitDialog sets the order: captions, list look, then the fills. The template holds the
 * development and coaching lists for all three kinds, and they are hidden unless the person is a
 * coach.
 */
#include "franchise/StaffProfileDlg.h"

#include "platform/Format.h"

namespace {

const fw::DialogTemplate kStaffProfileTemplate{
    CStaffProfileDlg::kTemplateId,
    "Staff Member Profile",
    {304, 288},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        // Who the staff member is, his team and age, on two lines for the longest names.
        {fw::StaticText, CStaffProfileDlg::kHeadline, 7, 4, 290, 18, ""},
        {fw::GroupBox, fw::IDC_STATIC, 7, 26, 130, 236, "Resume"},
        {fw::ListView, CStaffProfileDlg::kResumeList, 14, 38, 116, 86, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder},
        {fw::ListView, CStaffProfileDlg::kDevelopmentList, 14, 128, 116, 128, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder},
        {fw::GroupBox, fw::IDC_STATIC, 144, 26, 149, 236, "Evaluation"},
        {fw::ListView, CStaffProfileDlg::kScoutingList, 151, 38, 135, 110, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder},
        {fw::ListView, CStaffProfileDlg::kCoachingList, 151, 152, 135, 68, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder},
        {fw::PushButton, fw::IDOK, 125, 268, 50, 14, "Exit", fw::kDefault | fw::kTabStop},
    }};

constexpr fw::Color kStaffProfileListColor = fw::Rgb(253, 236, 170);

// The order matters twice: entry k labels derived[k] in the scouting list and the k-th development
// rating in the development list. Moving a word would mislabel both.
const char* const kEvaluated[] = {"talent",   "skill",      "intangibles",   "scoring",
                                  "shooting", "rebounding", "ball handling", "defense"};

std::string Number(int value) { return Format("%d", value); }

}  // namespace

CStaffProfileDlg::CStaffProfileDlg() : fw::Dialog(kStaffProfileTemplate, kHelpTopic) {}

CStaffProfileDlg::~CStaffProfileDlg() = default;

std::string CStaffProfileDlg::Caption(const CStaffMember& staff)
{
    // With an empty label the "of the" part is left out, so the text does not name a blank team.
    if (staff.label.empty())
        return Format("%s age: %d", staff.name.c_str(), staff.age);
    return Format("%s of the %s  age: %d", staff.name.c_str(), staff.label.c_str(), staff.age);
}

CStaffProfileDlg::Rows CStaffProfileDlg::ResumeRows(const CStaffMember& staff)
{
    const int wins = staff.counters[1];
    const int losses = staff.counters[2];
    // A person without a decided game shows "---" instead of dividing by zero. The cast keeps the
    // division out of integers: 3 wins and 1 loss give 0.750, not 0.000.
    const std::string pct =
        wins + losses > 0 ? Format("%.3f", static_cast<double>(wins) / (wins + losses)) : std::string("---");
    return {{"win", Number(wins)},
            {"loss", Number(losses)},
            {"pct", pct},
            {"playoffs", Number(staff.counters[3])},
            {"rings", Number(staff.counters[4])},
            {"loyalty", Number(staff.ratings[CStaffMember::kLoyalty])},
            {"personality", Number(staff.ratings[CStaffMember::kPersonality])}};
}

CStaffProfileDlg::Rows CStaffProfileDlg::ScoutingRows(const CStaffMember& staff, int kind)
{
    Rows rows;
    for (int k = 0; k < CStaffMember::kOrderings; ++k)
        rows.push_back({kEvaluated[k], Number(staff.derived[k])});
    // The kind comes from the caller, because this function does not read it from the staff
    // record. The extra row goes last, after the evaluation ratings.
    if (kind == kGeneralManager)
        rows.push_back({"drafts by need (1-5)", Number(staff.ratings[CStaffMember::kDraftsByNeed])});
    return rows;
}

CStaffProfileDlg::Rows CStaffProfileDlg::DevelopmentRows(const CStaffMember& staff)
{
    Rows rows;
    for (int k = 0; k < 8; ++k)
        rows.push_back({kEvaluated[k], Number(staff.ratings[CStaffMember::kFirstDevelopment + k])});
    rows.push_back({"conditioning", Number(staff.ratings[CStaffMember::kConditioning])});
    rows.push_back({"patience", Number(staff.ratings[CStaffMember::kPatience])});
    return rows;
}

CStaffProfileDlg::Rows CStaffProfileDlg::CoachingRows(const CStaffMember& staff)
{
    const char* const styles[] = {"outside", "driving", "post", "transition"};
    Rows rows;
    // The four offense ratings come first and the defense ratings follow in the same style order.
    // For "post", k is 2, so offense is read at offset 2 and defense at offset 6.
    for (int k = 0; k < 4; ++k)
        rows.push_back({styles[k], Number(staff.ratings[CStaffMember::kFirstCoaching + k]),
                        Number(staff.ratings[CStaffMember::kFirstCoaching + 4 + k])});
    return rows;
}

void CStaffProfileDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kResumeList, m_listResume);
    dx.Control(kDevelopmentList, m_listDevelopment);
    dx.Control(kScoutingList, m_listScouting);
    dx.Control(kCoachingList, m_listCoaching);
}

bool CStaffProfileDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    // The headline shows what the title bar must cut.
    SetTextGivesWay();
    SetWindowText(Caption(m_staff));
    SetDlgItemText(kHeadline, Caption(m_staff));
    SetListLook();
    FillResume();
    FillScouting();
    // For the other kinds the two coach lists get neither columns nor rows; hiding them keeps
    // empty boxes off the window.
    if (m_nKind == kCoach) {
        FillDevelopment();
        FillCoaching();
    } else {
        m_listDevelopment.ShowWindow(fw::SW_HIDE);
        m_listCoaching.ShowWindow(fw::SW_HIDE);
    }
    return true;
}

void CStaffProfileDlg::SetListLook()
{
    // The lists receive a pointer to the font, so it is a member of the dialog. A local font would
    // be gone when this method returns.
    m_font.Create("Arial", 12, 100);
    for (CFullRowListCtrl* list : {&m_listResume, &m_listDevelopment, &m_listScouting, &m_listCoaching}) {
        list->SetBkColor(kStaffProfileListColor);
        list->SetTextBkColor(kStaffProfileListColor);
        list->SetTextColor(fw::kBlack);
        list->SetFont(&m_font);
    }
}

void CStaffProfileDlg::FillResume()
{
    m_listResume.InsertColumn(0, "category", fw::LVCFMT_LEFT, 80);
    m_listResume.InsertColumn(1, "", fw::LVCFMT_LEFT, 48);
    m_listResume.SetRows(ResumeRows(m_staff));
}

void CStaffProfileDlg::FillScouting()
{
    m_listScouting.InsertColumn(0, "scouting", fw::LVCFMT_LEFT, 96);
    m_listScouting.InsertColumn(1, "(1-7)", fw::LVCFMT_LEFT, 32);
    // The kind goes along so that a general manager gets his draft row as well.
    m_listScouting.SetRows(ScoutingRows(m_staff, m_nKind));
}

void CStaffProfileDlg::FillDevelopment()
{
    m_listDevelopment.InsertColumn(0, "development", fw::LVCFMT_LEFT, 96);
    m_listDevelopment.InsertColumn(1, "(1-5)", fw::LVCFMT_LEFT, 32);
    m_listDevelopment.SetRows(DevelopmentRows(m_staff));
}

void CStaffProfileDlg::FillCoaching()
{
    // Three columns, to match the three cells of each row from CoachingRows: style, offense,
    // defense.
    m_listCoaching.InsertColumn(0, "coaching (1-5)", fw::LVCFMT_LEFT, 92);
    m_listCoaching.InsertColumn(1, "offense", fw::LVCFMT_LEFT, 48);
    m_listCoaching.InsertColumn(2, "defense", fw::LVCFMT_LEFT, 48);
    m_listCoaching.SetRows(CoachingRows(m_staff));
}
