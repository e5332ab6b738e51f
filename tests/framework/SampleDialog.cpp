/*
 * Builds a sample dialog from two tables: one lays out its controls, the other sends their
 * notifications to member functions. The constructor hands both to the base class. When the dialog
 * opens, OnInitDialog fills the lists and then has the members copied into the controls through
 * DoDataExchange, which names each control and member pair once for both directions. Control IDs
 * tie all of this together.
 */
#include "SampleDialog.h"

#include "platform/FileStream.h"

namespace {
using namespace fw;
// A control row holds kind, ID, x, y, width, height, text, styles and, for a combo box, its
// choices. The right-hand list view starts at 233 and is 183 wide, so it ends at 416, inside the
// dialog's 422. Row order matters for the radio buttons: kGroup on kInjNone opens their group and
// kGroup on the slider closes it, so a new control between them would fall into the group.
// IDC_STATIC is shared by controls that no code here looks up.
const DialogTemplate kTemplate{
    256,
    "Defensive Assignments",
    {422, 199},
    {"Arial", 8},
    kContextHelpButton,
    {
        {PushButton, CSampleDlg::kVisitor, 45, 5, 61, 14, "Visitor", kTabStop},
        {PushButton, CSampleDlg::kHome, 315, 5, 61, 14, "Home", kTabStop},
        {GroupBox, IDC_STATIC, 164, 5, 99, 23, "Defensive Assignments"},
        {EditBox, CSampleDlg::kTeamName, 177, 14, 66, 12, "", kCenter | kAutoHScroll | kTabStop},
        {StaticText, 1300, 88, 25, 20, 8, "Player"},
        {StaticText, 1301, 301, 25, 30, 8, "Defender"},
        {ListBoxCtl, CSampleDlg::kPlayerList, 88, 35, 98, 46, "", kNotify | kVScroll | kBorder | kTabStop},
        {ListBoxCtl, CSampleDlg::kDefenderList, 233, 35, 98, 46, "", kNotify | kVScroll | kBorder | kTabStop},
        {StaticIcon, IDC_STATIC, 40, 46, 20, 20, "128"},
        {ListView, CSampleDlg::kOffense, 3, 82, 183, 76, "", kSingleSel | kOwnerDraw | kBorder | kTabStop},
        {ListView, CSampleDlg::kDefense, 233, 82, 183, 76, "", kSingleSel | kBorder | kTabStop},
        {StaticText, IDC_STATIC, 197, 83, 24, 8, "Defend"},
        {ComboBoxCtl,
         CSampleDlg::kBox1,
         190,
         92,
         40,
         60,
         "",
         kDropDownList | kVScroll | kTabStop,
         {"normal", "outside", "drive", "post", "double"}},
        {ComboBoxCtl,
         CSampleDlg::kBox5,
         190,
         140,
         40,
         60,
         "",
         kDropDownList | kVScroll | kTabStop,
         {"normal", "outside", "drive", "post", "double"}},
        {EditBox, CSampleDlg::kYear, 270, 150, 30, 12, "", kNumber | kTabStop},
        {EditBox, CSampleDlg::kRate, 305, 150, 30, 12, "", kTabStop},
        {CheckBox, CSampleDlg::kCareer, 340, 150, 60, 10, "Career Play", kTabStop},
        {RadioButton, CSampleDlg::kInjNone, 270, 163, 40, 10, "None ", kGroup | kTabStop},
        {RadioButton, CSampleDlg::kInjStat, 312, 163, 48, 10, " Stat Based"},
        {RadioButton, CSampleDlg::kInjRandom, 362, 163, 40, 10, "Random"},
        {Slider, CSampleDlg::kSpeed, 3, 160, 120, 14, "", kAutoTicks | kGroup | kTabStop},
        {GroupBox, IDC_STATIC, 155, 162, 110, 10, "Double Click For Player Report", kGroup},
        {PushButton, IDOK, 68, 177, 50, 14, "OK", kDefault | kTabStop},
        {PushButton, IDCANCEL, 304, 177, 50, 14, "Cancel", kTabStop},
    }};

// Rows for the same control differ by notification, as the three for kOffense do. The kBox1 to
// kBox5 row covers a range of IDs with one handler, though the template creates only the two ends.
const Handlers<CSampleDlg> kHandlers{
    {CSampleDlg::kVisitor, Clicked, &CSampleDlg::OnVisitor},
    {CSampleDlg::kHome, Clicked, &CSampleDlg::OnHome},
    {CSampleDlg::kDefenderList, DoubleClicked, &CSampleDlg::OnSwap},
    {CSampleDlg::kBox1, CSampleDlg::kBox5, SelChange, &CSampleDlg::OnBox},
    {CSampleDlg::kPlayerList, fw::SetFocus, &CSampleDlg::OnPlayerFocus},
    {CSampleDlg::kTeamName, EditChange, &CSampleDlg::OnNameChange},
    {CSampleDlg::kOffense, ColumnClick, &CSampleDlg::OnColumn},
    {CSampleDlg::kOffense, ItemClick, &CSampleDlg::OnRowClick},
    {CSampleDlg::kOffense, ItemDoubleClick, &CSampleDlg::OnRowDouble},
    {CSampleDlg::kSpeed, SliderMove, &CSampleDlg::OnSpeed},
    {CSampleDlg::kDefense, ColumnClick, &CSampleDlg::OnFailingCommand},
};
}  // namespace

// The table is local to this file; callers get a reference to it, not a copy.
const fw::DialogTemplate& SampleTemplate() { return kTemplate; }

CSampleDlg::CSampleDlg() : fw::Dialog(kTemplate, kHandlers, 17) {}

bool CSampleDlg::OnInitDialog()
{
    // Comes first because the list members are used right after it and must already be attached to
    // their controls.
    fw::Dialog::OnInitDialog();
    m_listPlayers.AddString("PG Penhallow");
    m_listPlayers.AddString("SG Bo Baker");
    m_listOffense.InsertColumn(0, "Pos", fw::LVCFMT_LEFT, 42);
    m_listOffense.InsertColumn(1, "Offense", fw::LVCFMT_LEFT, 96);
    m_listOffense.InsertColumn(2, "O", fw::LVCFMT_RIGHT, 28);
    m_listOffense.SetExtendedStyle(fw::LVS_EX_FULLROWSELECT | fw::LVS_EX_GRIDLINES);
    m_listOffense.SetBkColor(fw::Rgb(253, 236, 170));
    m_listOffense.SetTextBkColor(fw::Rgb(253, 236, 170));
    m_listOffense.SetTextColor(fw::kBlack);
    const char* rows[][3] = {{"PG", "Arbor", "71"}, {"SG", "Baker", "64"}, {"SF", "Cole", "58"}};
    for (int i = 0; i < 3; ++i) {
        // InsertItem makes the row with its column 0 text, and only then can SetItemText fill
        // columns 1 and 2. Row 1 becomes SG, Baker, 64.
        m_listOffense.InsertItem(i, rows[i][0]);
        m_listOffense.SetItemText(i, 1, rows[i][1]);
        m_listOffense.SetItemText(i, 2, rows[i][2]);
    }
    auto& speed = Item<fw::SliderCtrl>(kSpeed);
    // Set before UpdateData, so that m_nSpeed is placed on the 1 to 99 scale.
    speed.SetRange(1, 99);
    UpdateData(false);
    return true;
}

// Runs both when members fill the controls and when input is saved. The limits apply to what the
// user typed: a year of 999 lies outside 1000 to 4999 and is refused. Radio takes only the group's
// first ID and stands for all three buttons, with the member holding the chosen position.
void CSampleDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kPlayerList, m_listPlayers);
    dx.Control(kOffense, m_listOffense);
    dx.Text(kTeamName, m_strTeamName, 32);
    dx.Int(kYear, m_nYear, 1000, 4999);
    dx.Real(kRate, m_dRate, 0.5, 2.5);
    dx.Check(kCareer, m_bCareer);
    dx.Radio(kInjNone, m_nInjuries);
    dx.ComboIndex(kBox1, m_nBox1);
    dx.SliderPos(kSpeed, m_nSpeed);
}

void CSampleDlg::OnFailingCommand()
{
    // Recorded before the throw, so the call can be seen even though the handler never returns
    // normally.
    calls.push_back("failing");
    throw CFileException("/data/demo.sta", "No such file or directory");
}
