/*
 * Edits a copy of the league one player at a time. The boxes mirror the members through
 * DoDataExchange, LoadPlayer fills both from the player at m_nTeam and m_nSlot, and StorePlayer
 * writes them back into m_league. Choosing another slot or team therefore stores the old player
 * before those two numbers change and the new one is loaded. OnOK stores the last player,
 * completes the league copy and writes its files; the document command at the end then takes over
 * the copy, or reloads the league from its files after a roster reset.
 */
#include "editors/PlayerEditorDlg.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "editors/EditRatingsDlg.h"
#include "editors/OffCourtRatingsDlg.h"
#include "editors/PlayerEditorSave.h"
#include "editors/PlayerNameBox.h"
#include "files/LeagueFile.h"
#include "files/PlayerFields.h"
#include "model/LeagueLimits.h"
#include "offseason/CareerManager.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/LeaguePath.h"
#include "platform/Prompt.h"
#include "transactions/TransactionEngine.h"

#include <algorithm>
#include <memory>
#include <type_traits>

namespace {

const char* const kSaveQuestion = "Are you sure you want to save the player data?";
const char* const kResetQuestion =
    "Are you sure you want to reset the player data to the default original data?\nAll career stats will be erased.";
const char* const kCancelQuestion =
    "Any changes made to the player data will be lost.\n Are you sure you want to cancel?";

// Both bounds are allowed values. DoDataExchange takes them for all fifteen statistics, but
// ValidateFields repeats those of games and minutes as literals, so a change to the first two
// entries of kStatRanges has to be made there too.
struct Range {
    int low, high;
};
// The base statistics' ranges, games first.
constexpr Range kStatRanges[15] = {{1, 99},  {1, 9999}, {0, 9999}, {0, 9999}, {0, 9999}, {0, 9999}, {0, 999}, {0, 999},
                                   {0, 999}, {0, 9999}, {0, 9999}, {0, 999},  {0, 999},  {0, 999},  {0, 999}};
// The base figures each game rating (offense before defense) is calculated from.
constexpr int kRatingFigures[8] = {kDerivedOutsideOffense,    kDerivedOutsideDefense,   kDerivedDrivingOffense,
                                   kDerivedDrivingDefense,    kDerivedPostOffense,      kDerivedPostDefense,
                                   kDerivedTransitionOffense, kDerivedTransitionDefense};
constexpr int kPlayerEditorGameRatings = 8;  // of the ten, those before clutch and consistency
// Clutch and consistency sit at 8 and 9 in m_nRating, behind the eight ratings that OnCalculate
// can work out, so loops up to kPlayerEditorGameRatings leave them alone.
constexpr int kClutchRating = 8;
constexpr int kConsistencyRating = 9;

// The place in this list is the stored depth rank: "-----" is 0, "3rd" is 3 and "ok" is 5.
// Reordering the entries would change the meaning of stored ranks.
const std::vector<std::string> kDepthEntries{"-----", "1st", "2nd", "3rd", "4th", "ok"};
// The chosen text itself goes into the player, and a stored position is found again by matching
// the whole text, so the blank in front of C has to stay.
const std::vector<std::string> kPositionEntries{"PG", "SG", "SF", "PF", " C"};

constexpr uint32_t kNumberBox = fw::kBorder | fw::kAutoHScroll | fw::kTabStop;

std::vector<fw::ControlRow> PlayerEditorControls()
{
    std::vector<fw::ControlRow> rows{
        {fw::EditBox, CPlayerEditorDlg::kLeagueName, 7, 7, 105, 12, "", fw::kReadOnly | fw::kBorder | fw::kAutoHScroll},
        {fw::GroupBox, fw::IDC_STATIC, 7, 24, 110, 31, "Select"},
        {fw::ComboBoxCtl, CPlayerEditorDlg::kTeam, 10, 36, 104, 160, "",
         fw::kDropDownList | fw::kVScroll | fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 7, 62, 20, 8, "Slot"},
        {fw::ListBoxCtl, CPlayerEditorDlg::kSlot, 7, 72, 30, 136, "",
         fw::kBorder | fw::kVScroll | fw::kNotify | fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 122, 9, 22, 8, "Name"},
        {fw::EditBox, CPlayerEditorDlg::kName, 146, 7, 96, 12, "", fw::kBorder | fw::kAutoHScroll | fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 252, 9, 20, 8, "Team"},
        {fw::EditBox, CPlayerEditorDlg::kTeamName, 274, 7, 122, 12, "", fw::kReadOnly | fw::kBorder | fw::kAutoHScroll},
        {fw::StaticText, fw::IDC_STATIC, 122, 26, 18, 8, "Pos"},
        {fw::ComboBoxCtl, CPlayerEditorDlg::kPosition, 146, 24, 34, 80, "",
         fw::kDropDownList | fw::kVScroll | fw::kTabStop, kPositionEntries},
        {fw::StaticText, fw::IDC_STATIC, 190, 26, 16, 8, "Age"},
        {fw::EditBox, CPlayerEditorDlg::kAge, 208, 24, 24, 12, "", kNumberBox},
        {fw::CheckBox, CPlayerEditorDlg::kActive, 252, 24, 40, 12, "Active", fw::kTabStop},
    };
    // The statistics in two rows of labelled boxes.
    const char* statLabels[15] = {"G",    "Min", "Fgm", "Fga", "Ftm", "Fta", "3Fgm", "3Fga",
                                  "OReb", "Reb", "Ast", "Stl", "To",  "Blk", "Pf"};
    // Eight boxes fill the first row and seven the second: k = 7 stands at x = 122 + 34 * 7 = 360,
    // and k = 8 starts again at x = 122, 26 units lower.
    for (int k = 0; k < 15; ++k) {
        const int x = 122 + 34 * (k % 8);
        const int y = k < 8 ? 44 : 70;
        rows.push_back({fw::StaticText, fw::IDC_STATIC, x, y, 30, 8, statLabels[k]});
        rows.push_back({fw::EditBox, CPlayerEditorDlg::kStatBoxes[k], x, y + 9, 30, 12, "", kNumberBox});
    }
    rows.push_back({fw::GroupBox, fw::IDC_STATIC, 122, 98, 150, 86, "Offense Defense"});
    const char* gameLabels[4] = {"Outside", "Driving", "Post", "Transition"};
    // kRatingBoxes alternates offense and defense, so row r takes entries 2r and 2r + 1: Post, r =
    // 2, gets boxes 4 and 5.
    for (int r = 0; r < 4; ++r) {
        const int y = 114 + 16 * r;
        rows.push_back({fw::StaticText, fw::IDC_STATIC, 130, y + 2, 50, 8, gameLabels[r]});
        rows.push_back({fw::EditBox, CPlayerEditorDlg::kRatingBoxes[2 * r], 190, y, 28, 12, "", kNumberBox});
        rows.push_back({fw::EditBox, CPlayerEditorDlg::kRatingBoxes[2 * r + 1], 230, y, 28, 12, "", kNumberBox});
    }
    rows.push_back({fw::StaticText, fw::IDC_STATIC, 130, 192, 24, 8, "Clutch"});
    rows.push_back({fw::EditBox, CPlayerEditorDlg::kClutch, 160, 190, 24, 12, "", kNumberBox});
    rows.push_back({fw::StaticText, fw::IDC_STATIC, 196, 192, 38, 8, "Consistent"});
    rows.push_back({fw::EditBox, CPlayerEditorDlg::kConsistent, 236, 190, 24, 12, "", kNumberBox});

    rows.push_back({fw::GroupBox, fw::IDC_STATIC, 280, 98, 113, 86, "Depth Chart"});
    const char* depthLabels[5] = {"pg", "sg", "sf", "pf", "c"};
    for (int k = 0; k < 5; ++k) {
        const int x = 286 + 21 * k;
        rows.push_back({fw::StaticText, fw::IDC_STATIC, x + 4, 110, 14, 8, depthLabels[k]});
        rows.push_back({fw::ListBoxCtl, CPlayerEditorDlg::kDepthBoxes[k], x, 120, 20, 58, "",
                        fw::kBorder | fw::kTabStop, kDepthEntries});
    }

    rows.push_back({fw::PushButton, CPlayerEditorDlg::kCalculate, 7, 216, 50, 14, "Calculate", fw::kTabStop});
    rows.push_back({fw::PushButton, CPlayerEditorDlg::kClear, 62, 216, 40, 14, "Clear", fw::kTabStop});
    rows.push_back({fw::PushButton, CPlayerEditorDlg::kResetRosters, 107, 216, 58, 14, "Reset Rosters", fw::kTabStop});
    rows.push_back(
        {fw::PushButton, CPlayerEditorDlg::kEditOffCourt, 170, 216, 90, 14, "Edit Off Court Ratings", fw::kTabStop});
    rows.push_back({fw::PushButton, fw::IDOK, 287, 216, 50, 14, "OK", fw::kDefault | fw::kTabStop});
    rows.push_back({fw::PushButton, fw::IDCANCEL, 343, 216, 50, 14, "Cancel", fw::kTabStop});
    return rows;
}

// Built at program start by calling PlayerEditorControls, which reads kDepthEntries and
// kPositionEntries. Those vectors have to stay defined above this line, or they would still be
// unconstructed when the rows are made. The box id tables may stand below, because their constant
// values are in place before such calls run.
const fw::DialogTemplate kPlayerEditorTemplate{CPlayerEditorDlg::kTemplateId,
                                               "Create or Edit Players",
                                               {400, 237},
                                               {"Arial", 8},
                                               fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
                                               PlayerEditorControls()};

// OK and Cancel have no row here because they arrive through the virtual OnOK and OnCancel.
const fw::Handlers<CPlayerEditorDlg> kPlayerEditorHandlers{
    {CPlayerEditorDlg::kSlot, fw::SelChange, &CPlayerEditorDlg::OnSelectSlot},
    {CPlayerEditorDlg::kTeam, fw::SelChange, &CPlayerEditorDlg::OnSelectTeam},
    {CPlayerEditorDlg::kClear, fw::Clicked, &CPlayerEditorDlg::OnClear},
    {CPlayerEditorDlg::kCalculate, fw::Clicked, &CPlayerEditorDlg::OnCalculate},
    {CPlayerEditorDlg::kActive, fw::Clicked, &CPlayerEditorDlg::OnActive},
    {CPlayerEditorDlg::kResetRosters, fw::Clicked, &CPlayerEditorDlg::OnResetRosters},
    {CPlayerEditorDlg::kEditOffCourt, fw::Clicked, &CPlayerEditorDlg::OnEditOffCourt},
};

}  // namespace

// One index k serves this table, kStatRanges, m_nStat and kBaseStatFields alike, so their orders
// must agree. The ids have gaps (1003, then 1035), which is why they are listed rather than
// computed.
const int CPlayerEditorDlg::kStatBoxes[15] = {kGames,
                                              kMinutes,
                                              kFieldGoalsMade,
                                              kFieldGoalsAttempted,
                                              kFreeThrowsMade,
                                              kFreeThrowsAttempted,
                                              kThreesMade,
                                              kThreesAttempted,
                                              kOffensiveRebounds,
                                              kRebounds,
                                              kAssists,
                                              kSteals,
                                              kTurnovers,
                                              kBlocks,
                                              kFouls};
const int CPlayerEditorDlg::kRatingBoxes[10] = {
    kOutsideOffense, kOutsideDefense,    kDrivingOffense,    kDrivingDefense, kPostOffense,
    kPostDefense,    kTransitionOffense, kTransitionDefense, kClutch,         kConsistent};
const int CPlayerEditorDlg::kDepthBoxes[5] = {kDepthPG, kDepthSG, kDepthSF, kDepthPF, kDepthC};

CPlayerEditorDlg::CPlayerEditorDlg() : fw::Dialog(kPlayerEditorTemplate, kPlayerEditorHandlers, kHelpTopic) {}

// Slots count from 1. With 15 places to a team, team 2 slot 3 is player 2 * 15 + 3 = 33, and team
// 0 slot 1 is player 1, so index 0 belongs to no slot. Pool slots follow directly after
// kLastRostered.
int CPlayerEditorDlg::PlayerIndex(int team, int slot)
{
    return team >= kFreeAgentTeam ? kLastRostered + slot : team * kRosterPlaces + slot;
}

std::string CPlayerEditorDlg::LeaguePath(const std::string& extension) const
{
    return LeagueFilePath(m_strDataFolder, m_strLeagueName, extension);
}

// Runs in both directions: members to boxes, or boxes to members when m_bSaveAndValidate is set. A
// reading stops at the first box that fails, so the order of the calls decides which bad box is
// met first, and members behind it keep their former values. The depth lists are bound here, but
// their selections are read and set elsewhere.
void CPlayerEditorDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kTeam, m_comboTeam);
    for (int k : {1, 2, 0, 3, 4})
        dx.Control(kDepthBoxes[k], m_listDepth[k]);
    dx.Control(kSlot, m_listSlot);
    dx.Control(kPosition, m_comboPosition);
    const auto stat = [&](int k) { dx.Int(kStatBoxes[k], m_nStat[k], kStatRanges[k].low, kStatRanges[k].high); };
    stat(0);
    ExchangePlayerName(dx, kName, m_strName, ShownPlayer().fullName.empty());
    for (int k : {3, 10, 13, 2, 5, 4, 1, 8, 14, 9, 11, 7, 6, 12})
        stat(k);
    // The read-only boxes only show: nothing typed there needs checking.
    if (!dx.m_bSaveAndValidate)
        dx.Text(kTeamName, m_strTeam, 32);
    // A position that is none of the entries shows no entry (and reads back empty).
    if (dx.m_bSaveAndValidate)
        m_strPosition = m_comboPosition.GetWindowText();
    else
        m_comboPosition.SetCurSel(m_strPosition.empty() ? -1 : m_comboPosition.FindStringExact(-1, m_strPosition));
    for (int k : {1, 0, 3, 2, 5, 4, 7, 6})
        dx.UInt(kRatingBoxes[k], m_nRating[k], 1, 9);
    // Clutch and consistency have a scale of 1 to 3, unlike the 1 to 9 of the eight ratings above.
    dx.UInt(kClutch, m_nRating[kClutchRating], 1, 3);
    dx.UInt(kConsistent, m_nRating[kConsistencyRating], 1, 3);
    dx.Check(kActive, m_bActive);
    if (!dx.m_bSaveAndValidate)
        dx.Text(kLeagueName, m_strLeagueName);
    dx.Int(kAge, m_nAge, 1, 99);
}

bool CPlayerEditorDlg::OnInitDialog()
{
    // Comes first because the list members used below must already be bound to their controls.
    fw::Dialog::OnInitDialog();
    GetDlgItem(kTeamName)->SetTextGivesWay();
    m_comboTeam.ResetContent();
    // Teams whose name is empty are left out, so each entry carries its team.
    for (int t = 0; t < kMaxTeams; ++t) {
        if (m_strTeamName[t].empty())
            continue;
        // The team number is attached at the index AddString returns, since a skipped team shifts
        // the later ones: with team 0 unnamed, team 1 becomes entry 0.
        m_comboTeam.SetItemData(m_comboTeam.AddString(m_strTeamName[t]), t);
    }
    // The pool is added whatever the teams are called, so the list has an entry 0 to select even
    // when no team has a name.
    m_comboTeam.SetItemData(m_comboTeam.AddString(kFreeAgentsEntry), kFreeAgentTeam);
    m_comboTeam.SetCurSel(0);
    m_nTeam = TeamOfEntry(0);
    m_nSlot = 1;
    FillSlotList(m_nTeam);
    m_listSlot.SetCurSel(0);
    for (fw::ListBox& depth : m_listDepth)
        depth.SetCurSel(0);
    LoadPlayer();
    return true;
}

// Gives -1 when nothing is selected, which callers must test before using the result as a team.
int CPlayerEditorDlg::TeamOfEntry(int entry) const
{
    return entry < 0 ? -1 : static_cast<int>(m_comboTeam.GetItemData(entry));
}

int CPlayerEditorDlg::EntryOfTeam(int team) const
{
    for (int e = 0; e < m_comboTeam.GetCount(); ++e)
        if (TeamOfEntry(e) == team)
            return e;
    return -1;
}

// Teams share one slot count, so going from team to team leaves the list and its selection alone.
// A change between a team and the pool rebuilds the list and drops the selection, so callers
// select a slot afterwards.
void CPlayerEditorDlg::FillSlotList(int team)
{
    const int slots = team == kFreeAgentTeam ? kStoredFreeAgents : kTeamSlots;
    if (m_listSlot.GetCount() == slots)
        return;
    m_listSlot.ResetContent();
    for (int s = 1; s <= slots; ++s)
        m_listSlot.AddString(Format("%d", s));
}

// Looks for the first place without a name and falls back to slot 1 on a full team. It searches a
// team's slots only; the pool's longer list holds any slot number a team can have.
int CPlayerEditorDlg::FirstSlotOf(int team) const
{
    for (int s = 1; s <= kTeamSlots; ++s)
        if (m_league.players[PlayerIndex(team, s)].fullName.empty())
            return s;
    return 1;
}

// Moves the lists back to the player being edited after a refused change. The slot list must have
// its right length before the selection is set, and slot 1 is entry 0.
void CPlayerEditorDlg::SelectShown()
{
    m_comboTeam.SetCurSel(EntryOfTeam(m_nTeam));
    FillSlotList(m_nTeam);
    m_listSlot.SetCurSel(m_nSlot - 1);
}

// Copies the stored player into the members and then the boxes. Whatever was typed and not yet
// stored is overwritten, so callers store first where it matters.
void CPlayerEditorDlg::LoadPlayer()
{
    m_strTeam = m_nTeam == kFreeAgentTeam ? kFreeAgentsEntry : m_strTeamName[m_nTeam];
    const CPlayer& p = ShownPlayer();
    m_strName = p.GetName();
    m_nAge = p.age;
    m_strPosition = p.GetPosition();
    for (int k = 0; k < 15; ++k)
        m_nStat[k] = p.*kBaseStatFields[k];
    // A player without games or minutes shows 1, which a store then keeps.
    for (int k : {0, 1})
        if (m_nStat[k] == 0)
            m_nStat[k] = 1;
    // The members are unsigned: without the lower limit a stored -1 would turn into 4294967295.
    for (int i = 0; i < 10; ++i)
        m_nRating[i] = static_cast<unsigned>(std::max(0, p.*kGameRatingFields[i]));
    m_bActive = p.active != 0;
    // Shows the members, so it has to follow the last assignment above. The depth ranks have no
    // member and are set directly below.
    UpdateData(false);
    // A rank outside 0 to 5 selects nothing. EditedCopy then finds no selection and leaves the
    // stored rank as it is.
    for (int k = 0; k < 5; ++k) {
        const int rank = p.*kDepthFields[k];
        m_listDepth[k].SetCurSel(rank >= 0 && rank < static_cast<int>(kDepthEntries.size()) ? rank : -1);
    }
}

// Reads the members, not the edit boxes, so UpdateData(true) must have succeeded before. Starting
// from the stored player keeps the fields that have no box here, such as his id. The eight game
// ratings are left as stored: StorePlayer then puts in the typed ones, OnCalculate the calculated
// ones.
CPlayer CPlayerEditorDlg::EditedCopy() const
{
    CPlayer copy = m_league.players[PlayerIndex(m_nTeam, m_nSlot)];
    copy.number = m_nSlot;
    copy.SetName(m_strName);
    copy.age = m_nAge;
    // Only the five positions are offered: another stored text stays rather than become empty.
    if (!m_strPosition.empty())
        copy.SetPosition(m_strPosition);
    for (int k = 0; k < 15; ++k)
        copy.*kBaseStatFields[k] = m_nStat[k];
    copy.SetActive(m_bActive ? 1 : 0);
    for (int k = 0; k < 5; ++k)
        if (const int rank = m_listDepth[k].GetCurSel(); rank >= 0)
            copy.*kDepthFields[k] = rank;
    copy.clutch = static_cast<int>(m_nRating[kClutchRating]);
    copy.consistency = static_cast<int>(m_nRating[kConsistencyRating]);
    // Runs after the statistics are in, because OnCalculate reads the resulting baseDerived
    // figures.
    copy.CalcAllDerivedRatings();
    return copy;
}

// Writes to the player at m_nTeam and m_nSlot, which must still name the player whose values are
// in the boxes. When a box cannot be read, the league copy stays untouched.
bool CPlayerEditorDlg::StorePlayer()
{
    if (!UpdateData(true))
        return false;
    CPlayer copy = EditedCopy();
    for (int i = 0; i < kPlayerEditorGameRatings; ++i)
        copy.*kGameRatingFields[i] = static_cast<int>(m_nRating[i]);
    ShownPlayer() = copy;
    return true;
}

bool CPlayerEditorDlg::ValidateFields()
{
    // The result is kept rather than acted on at once, since the checks below look for the box to
    // blame. A failed reading that leaves each member in range still returns false at the end,
    // with no box set back.
    const bool read = UpdateData(true);
    int failed = 0;
    int restored = 0;
    // Records the first bad value and ignores later ones, so one box is reported at a time.
    // Widening to long long lets the int and unsigned members share the comparison without a huge
    // unsigned value turning negative.
    const auto check = [&](int id, auto& value, int low, int high, int reset) {
        const long long v = static_cast<long long>(value);
        if (failed != 0 || (v >= low && v <= high))
            return;
        value = static_cast<std::remove_reference_t<decltype(value)>>(reset);
        failed = id;
        restored = reset;
    };
    // A name that is too long, counted in bytes, is selected for correction but not replaced, so
    // it has no starting value to restore.
    if (static_cast<int>(m_strName.size()) > kPlayerNameBytes)
        failed = kName;
    check(kGames, m_nStat[0], 1, 99, 1);
    check(kAge, m_nAge, 1, 99, 22);
    check(kMinutes, m_nStat[1], 1, 9999, 1);
    // From field goals on, zero is a permitted value and the one put back: 1000 typed for steals,
    // whose limit is 999, becomes 0. Games and minutes go back to 1 instead.
    for (int k = 2; k < 15; ++k)
        check(kStatBoxes[k], m_nStat[k], kStatRanges[k].low, kStatRanges[k].high, 0);
    for (int k : {0, 2, 4, 6, 1, 3, 5, 7})
        check(kRatingBoxes[k], m_nRating[k], 1, 9, 1);
    check(kClutch, m_nRating[kClutchRating], 1, 3, 2);
    check(kConsistent, m_nRating[kConsistencyRating], 1, 3, 2);
    if (read && failed == 0)
        return true;
    // Only the bad box is set back: boxes the failed reading never reached keep what was typed.
    if (failed != 0) {
        if (failed != kName)
            SetDlgItemInt(failed, restored);
        // Moves the focus to the bad box and selects its whole text, so the next typing replaces
        // it.
        GotoDlgCtrl(failed);
        Item<fw::Edit>(failed).SetSel(0, -1);
    }
    // The click has already moved the list selection, while m_nTeam and m_nSlot still name the old
    // player.
    SelectShown();
    return false;
}

// The list shows the new slot while m_nSlot still holds the old one. Storing before the two
// numbers change is what sends the typed values to the player they belong to.
void CPlayerEditorDlg::OnSelectSlot()
{
    if (m_comboTeam.GetCurSel() < 0 || m_listSlot.GetCurSel() < 0)
        return;
    if (!ValidateFields() || !StorePlayer())
        return;
    m_nTeam = TeamOfEntry(m_comboTeam.GetCurSel());
    m_nSlot = m_listSlot.GetCurSel() + 1;
    LoadPlayer();
}

void CPlayerEditorDlg::OnSelectTeam()
{
    const int team = TeamOfEntry(m_comboTeam.GetCurSel());
    if (team < 0 || m_listSlot.GetCurSel() < 0)
        return;
    // Has to precede the slot choice, which compares with the new list's length. Coming from pool
    // slot 40 to a team of 14 slots, the number no longer fits and FirstSlotOf picks one; slot 7
    // would stay 7.
    FillSlotList(team);
    // A pool slot past a team's last one shows the team's first open slot instead.
    const int slot = m_nSlot <= m_listSlot.GetCount() ? m_nSlot : FirstSlotOf(team);
    m_listSlot.SetCurSel(slot - 1);
    if (!ValidateFields())
        return;
    if (!StorePlayer()) {
        SelectShown();
        return;
    }
    // Reached only after the old player is stored, as StorePlayer and SelectShown both go by these
    // members.
    m_nTeam = team;
    m_nSlot = slot;
    LoadPlayer();
}

// Starts from a new player rather than a copy, so the former player's contract and other fields
// without a box here go as well. The change stays in the league copy until OK.
void CPlayerEditorDlg::OnClear()
{
    CPlayer blank;
    blank.SetName("");
    blank.age = 22;
    blank.SetPosition("PG");
    // Games, minutes and the ratings get 1, the least their boxes accept, so an emptied slot can
    // be left again without a range error.
    blank.games = 1;
    blank.minutes = 1;
    for (int i = 0; i < 10; ++i)
        blank.*kGameRatingFields[i] = 1;
    for (int k = 0; k < 5; ++k)
        blank.*kDepthFields[k] = 0;
    blank.SetActive(0);
    blank.number = m_nSlot;
    ShownPlayer() = blank;
    LoadPlayer();
}

// Replaces the eight typed game ratings with ones worked out from the statistics in the boxes;
// clutch and consistency stay as typed. The old ratings are still read first, so one outside 1 to
// 9 stops the calculation.
void CPlayerEditorDlg::OnCalculate()
{
    if (!UpdateData(true))
        return;
    CPlayer copy = EditedCopy();
    for (int i = 0; i < kPlayerEditorGameRatings; ++i)
        copy.*kGameRatingFields[i] = CEditRatingsDlg::GameRatingOf(copy.baseDerived[kRatingFigures[i]]);
    // Stored before loading, because LoadPlayer shows what the league copy holds.
    ShownPlayer() = copy;
    LoadPlayer();
}

// An automatic check box: the box has flipped already, the member follows it.
void CPlayerEditorDlg::OnActive() { m_bActive = IsDlgButtonChecked(kActive) != 0; }

void CPlayerEditorDlg::OnEditOffCourt()
{
    // The stored player: what the boxes hold and was not stored yet is not his to take along.
    COffCourtRatingsDlg dlg;
    dlg.m_player = ShownPlayer();
    if (dlg.DoModal() != fw::IDOK)
        return;
    // The boxes are not reloaded, so values typed here and not yet stored remain in them.
    ShownPlayer() = dlg.m_player;
    m_bContractRatingsChanged = true;
    // His contract record is written at once, whatever OK or Cancel of this dialog does later.
    try {
        // The record is written from m_Player, which is therefore set before the call. If writing
        // fails, the error is shown and the edit still stays in the league copy.
        auto file = std::make_unique<CLeagueFile>();
        file->m_Player = dlg.m_player;
        file->WritePlayerContract(LeaguePath(".sal"));
    } catch (const CFileException& error) {
        ReportFileError(error);
    }
}

void CPlayerEditorDlg::GiveNewPlayersIds()
{
    // A player made in an empty slot has no id yet: his contract and career would share slot 0
    // with every empty place and be lost. He takes the next id the career file hands out.
    const std::string career = LeaguePath(".car");
    if (!CFileStream::Exists(career))
        return;  // the next load numbers every player
    // New ids start above both the career file's number and the highest id in the league, so none
    // is given twice: with 500 in the file and 512 in the league, the first new player gets 513.
    int last = 0;
    {
        CFileStream file(career, CFileStream::ModeRead);
        last = std::max(0, ReadIntFieldAt(file, 0, 5));
        file.Close();
    }
    // Covers the rosters and the stored pool in one pass and must finish before the first id is
    // handed out.
    for (int i = 1; i <= kLastStoredFreeAgent; ++i)
        last = std::max(last, m_league.players[i].id);
    const int counted = last;
    auto file = std::make_unique<CLeagueFile>();
    for (int i = 1; i <= kLastStoredFreeAgent; ++i) {
        CPlayer& p = m_league.players[i];
        if (p.fullName.empty() || p.id != 0)
            continue;
        p.id = ++last;
        file->m_Player = p;
        file->WritePlayerContract(LeaguePath(".sal"));
    }
    // Without a new player the career count is left as it was.
    if (last == counted)
        return;
    auto careers = std::make_unique<CCareerManager>();
    careers->m_strDataFolder = m_strDataFolder;
    careers->m_strLeagueName = m_strLeagueName;
    careers->WriteCareerCount(last);
}

// Reads the rosters straight into the league copy, replacing the edits made so far. The flags are
// set only after a successful read, since m_bRostersReset decides both what OnOK writes and
// whether the opener reloads.
void CPlayerEditorDlg::OnResetRosters()
{
    if (Prompt(kResetQuestion, MbYesNo, MbIconQuestion) != IdYes)
        return;
    try {
        ReadOriginalRosters(m_league, [this](const std::string& extension) { return LeaguePath(extension); });
    } catch (const CFileException& error) {
        ReportFileError(error);
        return;
    }
    m_bRostersReset = true;
    m_bContractRatingsChanged = true;
    LoadPlayer();
}

void CPlayerEditorDlg::OnOK()
{
    if (m_comboTeam.GetCurSel() < 0 || m_listSlot.GetCurSel() < 0)
        return;
    // Stores before asking, so after a No the dialog stays open with the edit kept in the league
    // copy.
    if (!StorePlayer())
        return;
    if (Prompt(kSaveQuestion, MbYesNo, MbIconQuestion) != IdYes)
        return;
    // The save numbers new players and moves a 15th to the pool: a save refused on the way, its
    // files taken back, leaves the league being edited as it was, for the same OK again.
    const CLeagueData edited = m_league;
    try {
        const std::string dta = LeaguePath(".dta");
        // The roster file keeps no 15th player: one left there goes to the pool rather than be lost.
        CTransactionEngine::ReleaseFifteenthPlayers(m_league.players.get(), dta);
        // Runs after the release and before the supporting cast and the roster file, so both work
        // with the final rosters. A file error in here is caught below like one from the later
        // writes.
        GiveNewPlayersIds();
        ComputeSupportingCast(m_league);
        WriteEditedRosters(m_league, m_strTeamName, dta);
        // The reset is tested first because OnResetRosters sets both flags; the off-court file is
        // saved on its own only when no reset took place.
        if (m_bRostersReset)
            CommitRosterReset(m_league, m_strTeamName,
                              [this](const std::string& extension) { return LeaguePath(extension); });
        else if (m_bContractRatingsChanged)
            SaveContracts(m_league, LeaguePath(".msc"));
    } catch (const CFileException& error) {
        m_league = edited;
        ReportFileError(error);
        return;
    }
    EndDialog(fw::IDOK);
}

void CPlayerEditorDlg::OnCancel()
{
    if (Prompt(kCancelQuestion, MbYesNo, MbIconQuestion) == IdYes)
        EndDialog(fw::IDCANCEL);
}

// ---- The command ---------------------------------------------------------------------------

void CKorDoc::OnPlayerEditor()
{
    if (m_bNoLeague)
        return;
    auto dlg = std::make_unique<CPlayerEditorDlg>();
    // The dialog gets its own copy, so the open league does not change while editing and Cancel
    // needs no undoing.
    dlg->m_league = m_League;
    dlg->m_strDataFolder = m_strDataFolder;
    dlg->m_strLeagueName = GetLeagueName();
    for (int t = 0; t < kTeamTableSize; ++t)
        dlg->m_strTeamName[t] = m_strTeamNames[t];
    if (dlg->DoModal() != fw::IDOK)
        return;
    // After a reset the dialog's copy is not taken over: the league is read again from its files.
    // The two deletions must come before the load, which would otherwise find the old careers and
    // contracts.
    if (dlg->m_bRostersReset) {
        // Careers and contracts of the edited rosters go; the load makes them anew.
        try {
            StagingLeagueFile().DeleteFileIfPresent(LeaguePath(".car"));
            StagingLeagueFile().DeleteFileIfPresent(LeaguePath(".sal"));
            LoadOpenLeague(LoadWrites::InStep);
        } catch (const CFileException& error) {
            ReportFileError(error);
        }
    } else {
        m_League = dlg->m_league;
    }
    MarkRostersEdited();
}

// The table is static because a reference to it is returned. Inside this function its name hides
// the dialog's own handler table of the same name above.
const fw::HandlerTable& CKorDoc::PlayerEditorHandlers()
{
    static const fw::Handlers<CKorDoc> kPlayerEditorHandlers{
        {ID_GAME_PLAYER_EDITOR, fw::Command, &CKorDoc::OnPlayerEditor},
        {ID_GAME_PLAYER_EDITOR, fw::UpdateCommand, &CKorDoc::OnUpdateTeamsLocked},
    };
    return kPlayerEditorHandlers;
}
