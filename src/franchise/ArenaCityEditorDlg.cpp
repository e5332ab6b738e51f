/*
 * Lets the user edit the arena and city figures of each team slot in a modal dialog, and opens it
 * from the main view. The view copies the document's teams into the dialog, which edits that copy
 * one slot at a time: LoadCity fills the controls from a slot and StoreCity validates them and
 * writes them back. Switching city or pressing OK stores the current slot first. OK then writes
 * the whole array to the league's franchise file, and only after that does the view copy the teams
 * back into the document.
 */
#include "franchise/ArenaCityEditorDlg.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "files/LeagueFile.h"
#include "platform/FileStream.h"
#include "platform/LeaguePath.h"
#include "platform/Prompt.h"
#include "view/KorView.h"

#include <algorithm>

namespace {

// One number field: the record member, its range as typed and whether it shows tenths.
struct NumberField {
    // Doubles as the position in m_nValue and m_nShown, through Index.
    int id;
    const char* caption;
    int CTeamFields::*member;
    // Both limits are in the units shown, not stored: with tenths set, a range of 50 to 500 means
    // 500 to 5000 in the record.
    int least;
    int most;
    bool tenths;
};

// Table order is also the top-to-bottom order on screen, and ids from kFanSupport upward land in
// the City box.
const NumberField kNumbers[] = {
    {CArenaCityEditorDlg::kCapacity, "Capacity", &CTeamFields::capacity, 3200, 48000, false},
    {CArenaCityEditorDlg::kSuites, "Suites", &CTeamFields::suites, 0, 500, false},
    {CArenaCityEditorDlg::kClubSeats, "Club Seats", &CTeamFields::clubSeats, 0, 5000, false},
    {CArenaCityEditorDlg::kParking, "Parking Spots", &CTeamFields::parkingSpots, 0, 10000, false},
    {CArenaCityEditorDlg::kArenaValue, "Arena Value", &CTeamFields::arenaValue, 50, 500, false},
    {CArenaCityEditorDlg::kTeamValue, "Team Value", &CTeamFields::teamValue, 50, 500, true},
    {CArenaCityEditorDlg::kTicketPrice, "Ticket Price", &CTeamFields::ticketPrice, 5, 250, true},
    {CArenaCityEditorDlg::kClubSeatPrice, "Club Seat Price", &CTeamFields::clubSeatPrice, 0, 500, false},
    {CArenaCityEditorDlg::kSuitePrice, "Suite Price", &CTeamFields::suitePrice, 0, 10000, false},
    {CArenaCityEditorDlg::kConcessionPrice, "Concession Price", &CTeamFields::concessionPrice, 1, 100, true},
    {CArenaCityEditorDlg::kFanSupport, "Fan Support", &CTeamFields::fanSupport, 1, 7, false},
    {CArenaCityEditorDlg::kPopulation, "Population", &CTeamFields::population, 1, 7, false},
    {CArenaCityEditorDlg::kEconomy, "Economy", &CTeamFields::economy, 1, 7, false},
    {CArenaCityEditorDlg::kCostOfLiving, "Cost of Living", &CTeamFields::costOfLiving, 1, 7, false},
    {CArenaCityEditorDlg::kPoliticalSupport, "Political Support", &CTeamFields::politicalSupport, 1, 7, false},
    {CArenaCityEditorDlg::kInterest, "Interest", &CTeamFields::interest, 1, 7, false},
    {CArenaCityEditorDlg::kCompetition, "Competition", &CTeamFields::competition, 1, 7, false},
};

// Ids count from kArenaName, so a number field's id must not be lower than that or the index turns
// negative.
int Index(int id) { return id - CArenaCityEditorDlg::kArenaName; }

std::vector<fw::ControlRow> Rows()
{
    std::vector<fw::ControlRow> rows{
        {fw::StaticText, fw::IDC_STATIC, 10, 9, 60, 9, "Select Team"},
        {fw::ComboBoxCtl, CArenaCityEditorDlg::kCityCombo, 74, 7, 120, 160, "",
         fw::kDropDownList | fw::kVScroll | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 7, 26, 190, 198, "Arena "},
        // The team's name has the row's width: it may have 32 characters.
        {fw::StaticText, fw::IDC_STATIC, 14, 40, 48, 9, "Team"},
        {fw::StaticText, CArenaCityEditorDlg::kTeam, 66, 40, 124, 9, ""},
        {fw::StaticText, fw::IDC_STATIC, 14, 55, 70, 9, "Arena Name"},
        {fw::EditBox, CArenaCityEditorDlg::kArenaName, 90, 53, 100, 12, "", fw::kBorder | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 203, 26, 130, 150, "City"},
        {fw::StaticText, fw::IDC_STATIC, 210, 40, 60, 9, "City Name"},
        {fw::EditBox, CArenaCityEditorDlg::kCityName, 210, 51, 116, 12, "", fw::kBorder | fw::kTabStop},
        {fw::PushButton, fw::IDOK, 210, 244, 55, 14, "OK", fw::kDefault | fw::kTabStop},
        {fw::PushButton, fw::IDCANCEL, 271, 244, 55, 14, "Cancel", fw::kTabStop},
    };
    int arenaY = 70, cityY = 68;
    for (const NumberField& f : kNumbers) {
        const bool city = f.id >= CArenaCityEditorDlg::kFanSupport;
        // A reference, so each column advances its own y. The ten arena rows start at 70, 85 and
        // so on to 205, and the seven city rows run from 68 to 158; both end inside their group
        // boxes, which leave little room for another row.
        int& y = city ? cityY : arenaY;
        const int x = city ? 210 : 14;
        rows.push_back({fw::StaticText, fw::IDC_STATIC, x, y + 2, 70, 9, f.caption});
        rows.push_back({fw::EditBox, f.id, x + (city ? 76 : 76), y, 40, 12, "", fw::kBorder | fw::kTabStop});
        y += 15;
    }
    return rows;
}

const fw::DialogTemplate kArenaCityEditorTemplate{
    0,     "Arena/City Editor", {340, 268}, {"Arial", 8}, fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    Rows()};

const fw::Handlers<CArenaCityEditorDlg> kArenaCityEditorHandlers{
    {CArenaCityEditorDlg::kCityCombo, fw::SelChange, &CArenaCityEditorDlg::OnSelectCity},
};

}  // namespace

CArenaCityEditorDlg::CArenaCityEditorDlg()
    : fw::Dialog(kArenaCityEditorTemplate, kArenaCityEditorHandlers, kHelpTopic),
      m_pTeams(std::make_unique<CTeam[]>(kSlots))
{
}

CArenaCityEditorDlg::~CArenaCityEditorDlg() = default;

void CArenaCityEditorDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kCityCombo, m_comboCity);
    // A city without a name drops out of every list of cities: a named one keeps a name, and
    // so does a named arena. A spare place may stay without.
    // Asked on a save only: the first exchange comes before OnInitDialog clamps the slot, which
    // may be out of range (-1) until then.
    const auto named = [&](std::string CTeam::*name) {
        // Looks at the name stored in the slot, not the one typed. The save flag must be tested
        // first, because it keeps m_nSlot from being used as an index before it is clamped.
        return dx.m_bSaveAndValidate && !(m_pTeams[m_nSlot].*name).empty();
    };
    dx.Name(kArenaName, m_strArena, 32, "an arena name",
            named(&CTeam::arenaName) ? "Please enter a name for the arena." : "");
    dx.Name(kCityName, m_strCity, 32, "a city name",
            named(&CTeam::cityName) ? "Please enter a name for the city." : "");
    // Only a field the user changed is checked: the economy may have moved a stored figure out
    // of the typed range (a team value above 500 shown, an arena value below 50), and an
    // untouched field must not block the save.
    for (const NumberField& f : kNumbers)
        dx.EditedInt(f.id, m_nValue[Index(f.id)], m_nShown[Index(f.id)], f.least, f.most);
}

bool CArenaCityEditorDlg::OnInitDialog()
{
    // Has to come first: its exchange attaches m_comboCity, which is filled below.
    fw::Dialog::OnInitDialog();
    GetDlgItem(kTeam)->SetTextGivesWay();
    m_comboCity.ResetContent();
    // Names are added in slot order to an unsorted list, so a list index is also a slot number,
    // which OnSelectCity relies on.
    for (int s = 0; s < kSlots; ++s)
        m_comboCity.AddString(m_pTeams[s].cityName);
    m_nSlot = std::clamp(m_nSlot, 0, kSlots - 1);
    LoadCity(m_nSlot);
    m_comboCity.SetCurSel(m_nSlot);
    GotoDlgCtrl(kArenaName);
    return true;
}

void CArenaCityEditorDlg::LoadCity(int slot)
{
    m_nSlot = slot;
    const CTeam& team = m_pTeams[slot];
    // Slots from kTeamTableSize upward have a city record but no entry in the team name table.
    SetDlgItemText(kTeam, slot < kTeamTableSize ? m_strTeamNames[slot] : std::string("None"));
    m_strArena = team.arenaName;
    m_strCity = team.cityName;
    for (const NumberField& f : kNumbers) {
        const int stored = team.*f.member;
        // Both arrays get the same figure, so a later difference means the user typed something.
        // Integer division drops the last digit: a stored 1234 shows as 123.
        m_nValue[Index(f.id)] = m_nShown[Index(f.id)] = f.tenths ? stored / 10 : stored;
    }
    UpdateData(false);
}

bool CArenaCityEditorDlg::StoreCity()
{
    // A failed check leaves the record untouched, and the callers then stay on this city.
    if (!UpdateData(true))
        return false;
    CTeam& team = m_pTeams[m_nSlot];
    team.arenaName = m_strArena;
    team.cityName = m_strCity;
    for (const NumberField& f : kNumbers) {
        const int value = m_nValue[Index(f.id)];
        // With 1234 stored and 123 shown, leaving the field alone keeps 1234, while typing 124
        // stores 1240. Writing back unconditionally would round 1234 down to 1230.
        if (value != m_nShown[Index(f.id)])  // an untouched field keeps its stored figure
            team.*f.member = f.tenths ? value * 10 : value;
    }
    // The seat classes never exceed what the capacity holds.
    const int c = team.capacity;
    // These caps also apply to untouched fields, so lowering the capacity can reduce them. A
    // capacity of 20000 allows 500 suites, 10000 club seats and 10000 parking spots; fractions are
    // cut off, so 3250 allows 81 suites.
    team.suites = std::min(team.suites, static_cast<int>(c * 0.025));
    team.clubSeats = std::min(team.clubSeats, static_cast<int>(c * 0.5));
    team.parkingSpots = std::min(team.parkingSpots, static_cast<int>(c * 0.5));
    // Shows the capped figures and resets m_nShown to match what is now stored.
    LoadCity(m_nSlot);
    return true;
}

void CArenaCityEditorDlg::OnSelectCity()
{
    // The combo box already stands on the new city while m_nSlot is still the old one, so
    // StoreCity saves the edits to the city they were typed for.
    const int next = m_comboCity.GetCurSel();
    if (!StoreCity()) {
        // Puts the selection back on the city whose fields are still displayed.
        m_comboCity.SetCurSel(m_nSlot);
        return;
    }
    if (next >= 0 && next < kSlots)
        LoadCity(next);
    GotoDlgCtrl(kArenaName);
}

void CArenaCityEditorDlg::OnOK()
{
    if (!StoreCity())
        return;
    try {
        // Writes all slots, including cities edited earlier in this session. On a file error the
        // dialog stays open with its edits, so the user can try again or cancel.
        CLeagueFile::WriteFranchises(LeagueFilePath(m_strDataFolder, m_strLeagueName, ".frn"), m_pTeams.get());
    } catch (const CFileException& error) {
        ReportFileError(error);
        return;
    }
    EndDialog(fw::IDOK);
}

// ---- Game/City Editor on the main view -------------------------------------------------------

void CKorView::OnCityEditor()
{
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;
    // Called before m_nFirstHumanTeam is read below to choose the opening slot.
    doc->FindFirstHumanTeam();
    auto dlg = std::make_unique<CArenaCityEditorDlg>();
    for (int s = 0; s < CArenaCityEditorDlg::kSlots; ++s)
        dlg->m_pTeams[s] = doc->m_pTeams[s];
    for (int t = 0; t < kTeamTableSize; ++t)
        dlg->m_strTeamNames[t] = doc->m_strTeamNames[t];
    dlg->m_strDataFolder = doc->m_strDataFolder;
    dlg->m_strLeagueName = doc->GetLeagueName();
    dlg->m_nSlot = doc->m_nFirstHumanTeam;
    // Cancel drops the edits to every city, even those already stored in the dialog's copy by
    // switching.
    if (dlg->DoModal() != fw::IDOK)
        return;
    for (int s = 0; s < CArenaCityEditorDlg::kSlots; ++s)
        doc->m_pTeams[s] = dlg->m_pTeams[s];
}

const fw::HandlerTable& CKorView::CityEditorHandlers()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const fw::Handlers<CKorView> kArenaCityEditorHandlers{
        {ID_GAME_CITY_EDITOR, fw::Command, &CKorView::OnCityEditor},
    };
    return kArenaCityEditorHandlers;
}
