#include "season/SetupLeagueDlg.h"

#include "files/LeagueFile.h"
#include "files/LeagueHeader.h"
#include "files/ScheduleFile.h"
#include "framework/Resources.h"
#include "game/GameLogs.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/LeagueJournal.h"
#include "platform/LeaguePath.h"
#include "platform/Letters.h"
#include "platform/Prompt.h"
#include "season/LeagueCommit.h"
#include "season/ScheduleDlg.h"
#include "season/Standings.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace {

// Ready-made nicknames offered in the team combo box.
const std::vector<std::string> kTeamNicknames = {
    "Anchors",   "Archers",    "Beacons",   "Boatmen",     "Breakers",    "Copperheads", "Drifters",     "Ferrymen",
    "Foresters", "Gales",      "Harriers",  "Herons",      "Ironclads",   "Kestrels",    "Lamplighters", "Lanterns",
    "Millers",   "Navigators", "Nightjars", "Pathfinders", "Prospectors", "Quarrymen",   "Sandpipers",   "Sentinels",
    "Skylarks",  "Squalls",    "Threshers", "Voyagers",    "Wardens"};

const std::vector<std::string> kConferenceNames = {"Eastern", "Western"};
const std::vector<std::string> kDivisionNames = {"Atlantic", "Central", "Midwest", "Pacific"};

// Shown only in a league that has played, where Add, Delete, Save Changes and the league styles
// are disabled; a new league name does not lift that, as the league is carried over whole.
constexpr const char* kLockedNote =
    "This league has played: its teams, their names and divisions and the league style stay as they are, "
    "under a new league name too.";

// A long team name scrolls to its end rather than being cut.
constexpr uint32_t kSetupLeagueListStyle = fw::kBorder | fw::kVScroll | fw::kHScroll | fw::kTabStop | fw::kNotify;
constexpr uint32_t kDrop = fw::kDropDown | fw::kVScroll | fw::kTabStop;

const fw::DialogTemplate kSetupLeagueTemplate{
    CSetupLeagueDlg::kTemplateId,
    "Setup League",
    {522, 312},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::StaticText, fw::IDC_STATIC, 7, 7, 88, 8, "League Name"},
        {fw::EditBox, CSetupLeagueDlg::kLeagueName, 7, 17, 88, 12, "", fw::kBorder | fw::kAutoHScroll | fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 101, 7, 100, 8, "Current Year"},
        {fw::EditBox, CSetupLeagueDlg::kYear, 101, 17, 40, 12, "", fw::kBorder | fw::kNumber | fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 413, 7, 102, 8, "Playoffs"},
        {fw::ListBoxCtl, CSetupLeagueDlg::kQualifiers, 413, 17, 102, 62, "", kSetupLeagueListStyle},

        {fw::StaticText, fw::IDC_STATIC, 7, 36, 88, 8, "Select Teams"},
        {fw::ComboBoxCtl, CSetupLeagueDlg::kTeamCombo, 7, 46, 88, 116, "",
         fw::kSimple | fw::kSort | fw::kVScroll | fw::kTabStop, kTeamNicknames},
        {fw::StaticText, fw::IDC_STATIC, 101, 36, 100, 8, "Current Teams"},
        {fw::ListBoxCtl, CSetupLeagueDlg::kCurrentTeams, 101, 46, 104, 116, "", kSetupLeagueListStyle},
        {fw::PushButton, CSetupLeagueDlg::kAddToLeague, 7, 166, 88, 14, "Add to League", fw::kTabStop},
        {fw::PushButton, CSetupLeagueDlg::kDeleteFromLeague, 101, 166, 100, 14, "Delete from League", fw::kTabStop},

        // A conference heads the row of its two divisions: 1 over divisions 1 and 2, 2 over 3 and 4.
        {fw::StaticText, fw::IDC_STATIC, 209, 9, 50, 8, "Conference 1"},
        {fw::ComboBoxCtl, CSetupLeagueDlg::kConference1, 262, 7, 145, 60, "", kDrop, kConferenceNames},
        {fw::StaticText, fw::IDC_STATIC, 209, 25, 96, 8, "Division 1"},
        {fw::ComboBoxCtl, CSetupLeagueDlg::kDivision1, 209, 35, 96, 60, "", kDrop, kDivisionNames},
        {fw::ListBoxCtl, CSetupLeagueDlg::kDivision1List, 209, 51, 96, 68, "", kSetupLeagueListStyle | fw::kSort},
        {fw::StaticText, fw::IDC_STATIC, 311, 25, 96, 8, "Division 2"},
        {fw::ComboBoxCtl, CSetupLeagueDlg::kDivision2, 311, 35, 96, 60, "", kDrop, kDivisionNames},
        {fw::ListBoxCtl, CSetupLeagueDlg::kDivision2List, 311, 51, 96, 68, "", kSetupLeagueListStyle | fw::kSort},
        {fw::StaticText, fw::IDC_STATIC, 209, 129, 50, 8, "Conference 2"},
        {fw::ComboBoxCtl, CSetupLeagueDlg::kConference2, 262, 127, 145, 60, "", kDrop, kConferenceNames},
        {fw::StaticText, fw::IDC_STATIC, 209, 145, 96, 8, "Division 3"},
        {fw::ComboBoxCtl, CSetupLeagueDlg::kDivision3, 209, 155, 96, 60, "", kDrop, kDivisionNames},
        {fw::ListBoxCtl, CSetupLeagueDlg::kDivision3List, 209, 171, 96, 68, "", kSetupLeagueListStyle | fw::kSort},
        {fw::StaticText, fw::IDC_STATIC, 311, 145, 96, 8, "Division 4"},
        {fw::ComboBoxCtl, CSetupLeagueDlg::kDivision4, 311, 155, 96, 60, "", kDrop, kDivisionNames},
        {fw::ListBoxCtl, CSetupLeagueDlg::kDivision4List, 311, 171, 96, 68, "", kSetupLeagueListStyle | fw::kSort},

        {fw::StaticText, fw::IDC_STATIC, 413, 86, 48, 8, "Round 1"},
        {fw::ListBoxCtl, CSetupLeagueDlg::kRound1, 413, 96, 48, 38, "", kSetupLeagueListStyle | fw::kSort},
        {fw::StaticText, fw::IDC_STATIC, 467, 86, 48, 8, "Round 2"},
        {fw::ListBoxCtl, CSetupLeagueDlg::kRound2, 467, 96, 48, 38, "", kSetupLeagueListStyle | fw::kSort},
        {fw::StaticText, fw::IDC_STATIC, 413, 140, 48, 8, "Round 3"},
        {fw::ListBoxCtl, CSetupLeagueDlg::kRound3, 413, 150, 48, 38, "", kSetupLeagueListStyle | fw::kSort},
        {fw::StaticText, fw::IDC_STATIC, 467, 140, 48, 8, "Round 4"},
        {fw::ListBoxCtl, CSetupLeagueDlg::kRound4, 467, 150, 48, 38, "", kSetupLeagueListStyle | fw::kSort},

        {fw::StaticText, fw::IDC_STATIC, 7, 186, 88, 8, "Control"},
        {fw::ListBoxCtl, CSetupLeagueDlg::kControl, 7, 196, 88, 12, "", fw::kBorder | fw::kTabStop | fw::kNotify},
        {fw::StaticText, fw::IDC_STATIC, 101, 186, 100, 8, "Edit Team Name"},
        {fw::EditBox, CSetupLeagueDlg::kEditTeamName, 101, 196, 100, 12, "",
         fw::kBorder | fw::kAutoHScroll | fw::kTabStop},
        {fw::PushButton, CSetupLeagueDlg::kSaveChanges, 101, 212, 100, 14, "Save Changes", fw::kTabStop},

        {fw::GroupBox, fw::IDC_STATIC, 7, 246, 88, 50, "Injuries"},
        {fw::RadioButton, CSetupLeagueDlg::kInjuriesNone, 13, 257, 76, 10, "None ", fw::kGroup | fw::kTabStop},
        {fw::RadioButton, CSetupLeagueDlg::kInjuriesStatBased, 13, 269, 76, 10, " Stat Based"},
        {fw::RadioButton, CSetupLeagueDlg::kInjuriesRandom, 13, 281, 76, 10, "Random"},
        {fw::GroupBox, fw::IDC_STATIC, 101, 246, 100, 26, "Trading", fw::kGroup},
        {fw::CheckBox, CSetupLeagueDlg::kTrading, 107, 257, 88, 10, "Computer Allowed", fw::kTabStop},
        {fw::CheckBox, CSetupLeagueDlg::kCareerPlay, 107, 281, 88, 10, "Career Play", fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 209, 246, 96, 50, "League Style"},
        {fw::RadioButton, CSetupLeagueDlg::kExistingPlayers, 215, 257, 84, 10, "Existing Players",
         fw::kGroup | fw::kTabStop},
        {fw::RadioButton, CSetupLeagueDlg::kDraftLeague, 215, 269, 84, 10, "Draft League"},
        {fw::RadioButton, CSetupLeagueDlg::kFictionalDraft, 215, 281, 84, 10, "Fictional Draft"},
        {fw::GroupBox, fw::IDC_STATIC, 311, 246, 96, 50, "Arena/City File", fw::kGroup},
        {fw::EditBox, CSetupLeagueDlg::kArenaFile, 317, 257, 54, 12, "", fw::kBorder | fw::kAutoHScroll | fw::kTabStop},
        {fw::PushButton, CSetupLeagueDlg::kImport, 375, 256, 26, 14, "Import", fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 317, 273, 84, 18, "randomly created if file          does not exist"},
        {fw::PushButton, fw::IDOK, 413, 258, 102, 14, "OK", fw::kDefault | fw::kTabStop},
        {fw::PushButton, fw::IDCANCEL, 413, 278, 102, 14, "Cancel", fw::kTabStop},
        {fw::StaticText, CSetupLeagueDlg::kLockedNote, 7, 300, 508, 8, kLockedNote},
    }};

const fw::Handlers<CSetupLeagueDlg> kSetupLeagueHandlers{
    {CSetupLeagueDlg::kAddToLeague, fw::Clicked, &CSetupLeagueDlg::OnAddToLeague},
    {CSetupLeagueDlg::kDeleteFromLeague, fw::Clicked, &CSetupLeagueDlg::OnDeleteFromLeague},
    {CSetupLeagueDlg::kCurrentTeams, fw::SelChange, &CSetupLeagueDlg::OnSelchangeCurrentTeams},
    {CSetupLeagueDlg::kDivision1List, fw::SetFocus, &CSetupLeagueDlg::OnSetfocusDivision},
    {CSetupLeagueDlg::kDivision2List, CSetupLeagueDlg::kDivision4List, fw::SetFocus,
     &CSetupLeagueDlg::OnSetfocusDivision},
    {CSetupLeagueDlg::kDivision1List, fw::DoubleClicked, &CSetupLeagueDlg::OnDblclkDivision},
    {CSetupLeagueDlg::kDivision2List, CSetupLeagueDlg::kDivision4List, fw::DoubleClicked,
     &CSetupLeagueDlg::OnDblclkDivision},
    {CSetupLeagueDlg::kControl, fw::SelChange, &CSetupLeagueDlg::OnSelchangeControl},
    {CSetupLeagueDlg::kQualifiers, fw::SetFocus, &CSetupLeagueDlg::OnSetfocusQualifiers},
    {CSetupLeagueDlg::kQualifiers, fw::SelChange, &CSetupLeagueDlg::OnSelchangeQualifiers},
    {CSetupLeagueDlg::kInjuriesNone, fw::Clicked, &CSetupLeagueDlg::OnInjuriesNone},
    {CSetupLeagueDlg::kInjuriesStatBased, fw::Clicked, &CSetupLeagueDlg::OnInjuriesStatBased},
    {CSetupLeagueDlg::kInjuriesRandom, fw::Clicked, &CSetupLeagueDlg::OnInjuriesRandom},
    {CSetupLeagueDlg::kExistingPlayers, fw::Clicked, &CSetupLeagueDlg::OnExistingPlayers},
    {CSetupLeagueDlg::kDraftLeague, fw::Clicked, &CSetupLeagueDlg::OnDraftLeague},
    {CSetupLeagueDlg::kFictionalDraft, fw::Clicked, &CSetupLeagueDlg::OnFictionalDraft},
    {CSetupLeagueDlg::kSaveChanges, fw::Clicked, &CSetupLeagueDlg::OnSaveChanges},
    {CSetupLeagueDlg::kImport, fw::Clicked, &CSetupLeagueDlg::OnImportArenaFile},
};

// The rules in list order with the playoff teams each needs per group: a group of n teams
// sends at most the largest power of two not above two thirds of n.
struct QualifierRule {
    const char* text;
    int perGroup;
    bool perConference;
};
constexpr QualifierRule kRules[] = {
    {"1 team per division", 1, false},   {"2 teams per division", 2, false},  {"4 teams per division", 4, false},
    {"1 team per conference", 1, true},  {"2 teams per conference", 2, true}, {"4 teams per conference", 4, true},
    {"8 teams per conference", 8, true},
};
constexpr int kQualifiersOfGroup[17] = {0, 0, 1, 2, 2, 2, 4, 4, 4, 4, 4, 4, 8, 8, 8, 8, 8};

std::string HeldElsewhereText(const std::string& league)
{
    return fw::FormatMessage("The league %1 cannot be set up: another program has it open.\n\nNo file of the league "
                             "was changed.",
                             {league});
}

int QualifiersOfGroup(int teams) { return kQualifiersOfGroup[std::clamp(teams, 0, 16)]; }

// Divisions 1 and 2 make conference 1, divisions 3 and 4 conference 2.
void GroupCounts(const int (&divisionTeams)[4], int& divisions, int& conferences, int& smallestDivision,
                 int& smallestConference)
{
    divisions = conferences = 0;
    smallestDivision = smallestConference = 0;
    for (int d = 0; d < 4; ++d)
        if (divisionTeams[d] > 0) {
            smallestDivision = divisions == 0 ? divisionTeams[d] : std::min(smallestDivision, divisionTeams[d]);
            ++divisions;
        }
    for (int c = 0; c < 2; ++c) {
        const int teams = divisionTeams[2 * c] + divisionTeams[2 * c + 1];
        if (teams > 0) {
            smallestConference = conferences == 0 ? teams : std::min(smallestConference, teams);
            ++conferences;
        }
    }
}

}  // namespace

CSetupLeagueDlg::CSetupLeagueDlg()
    : fw::Dialog(kSetupLeagueTemplate, kSetupLeagueHandlers, kHelpTopic),
      m_rosterPlayers(new CPlayer[kTeamTableSize * kRosterStride]), m_freeAgents(new CPlayer[kFreeAgentSlots])
{
    UseReportColors();
}

CSetupLeagueDlg::~CSetupLeagueDlg() = default;

// ---- lists without a window --------------------------------------------------------------

std::vector<std::string> CSetupLeagueDlg::QualifierRules(const int (&divisionTeams)[4])
{
    int divisions, conferences, d, c;
    GroupCounts(divisionTeams, divisions, conferences, d, c);
    std::vector<std::string> rules;
    // Three divisions can't be paired into a bracket.
    if (divisions != 1 && divisions != 2 && divisions != 4)
        return rules;
    for (const QualifierRule& rule : kRules) {
        if (rule.perConference && divisions == 1)
            continue;
        // A field of one team plays no playoffs: its season ends with the regular season.
        if (QualifiersOfGroup(rule.perConference ? c : d) >= rule.perGroup)
            rules.emplace_back(rule.text);
    }
    return rules;
}

int CSetupLeagueDlg::PlayoffTeams(const std::string& rule, const int (&divisionTeams)[4])
{
    const bool known =
        std::any_of(std::begin(kRules), std::end(kRules), [&rule](const QualifierRule& r) { return rule == r.text; });
    if (!known)
        return 0;
    int divisions, conferences, d, c;
    GroupCounts(divisionTeams, divisions, conferences, d, c);
    int count = 1;
    const bool perConference = CStandings::ParseQualifier(count, rule);
    return count * (perConference ? conferences : divisions);
}

std::vector<std::string> CSetupLeagueDlg::RoundFormats(int playoffTeams, int round)
{
    // Round r is played when there are at least 2^r playoff teams.
    if (playoffTeams >= (2 << (round - 1)))
        return {"1 of 1", "2 of 3", "3 of 5", "4 of 7"};
    return {"None"};
}

// ---- helpers -----------------------------------------------------------------------------

fw::ListBox& CSetupLeagueDlg::DivisionList(int k)
{
    fw::ListBox* lists[4] = {&m_listDivision1, &m_listDivision2, &m_listDivision3, &m_listDivision4};
    return *lists[k];
}

int CSetupLeagueDlg::DivisionTeams(int counts[4]) const
{
    const fw::ListBox* lists[4] = {&m_listDivision1, &m_listDivision2, &m_listDivision3, &m_listDivision4};
    int total = 0;
    for (int k = 0; k < 4; ++k) {
        counts[k] = lists[k]->GetCount();
        total += counts[k];
    }
    return total;
}

bool CSetupLeagueDlg::IsTeamInDivision(const std::string& name) const
{
    const fw::ListBox* lists[4] = {&m_listDivision1, &m_listDivision2, &m_listDivision3, &m_listDivision4};
    for (const fw::ListBox* list : lists)
        for (int i = 0; i < list->GetCount(); ++i)
            if (list->GetText(i) == name)
                return true;
    return false;
}

std::string CSetupLeagueDlg::TeamNameRefusal(const std::string& name, int renamed) const
{
    // No name (blanks alone, or what is not drawn): the files would keep an empty one, which no
    // load takes, or rows would show none.
    if (IsNoName(name))
        return "Please enter a name for the team.";
    if (std::string refusal = fw::NameCharacterRefusal(name, "a team name"); !refusal.empty())
        return refusal;
    // The header and the roster file hold 32 bytes of a name: a longer one would lose its end. A
    // team's own name as an earlier version kept it, one byte a letter, may take more in UTF-8;
    // its fields keep it whole in that form.
    const bool own = renamed >= 0 && renamed < m_listTeams.GetCount() && m_listTeams.GetText(renamed) == name;
    if (!own && static_cast<int>(name.size()) > kTeamNameBytes)
        return HasWideLetters(name) ? fw::TooLongMessage(name, kTeamNameBytes)
                                    : fw::FormatMessage("Please enter a team name of no more than %1 characters.",
                                                        {std::to_string(kTeamNameBytes)});
    // Names that print alike are one name, whatever is not drawn in them.
    for (int i = 0; i < m_listTeams.GetCount(); ++i)
        if (i != renamed && SameDrawnName(m_listTeams.GetText(i), name))
            return fw::FormatMessage("The league already has a team named %1.", {name});
    // The saved games know a team by the part of its name they keep, whole letters: two teams
    // alike in it would be taken for one another, and a team kept as no name by none.
    const std::string kept = GameLogTeamName(name);
    if (IsNoName(kept))
        return fw::FormatMessage("The name %1 is too long for the saved games: they keep %2 bytes of a team's name, "
                                 "and its first letter takes more.\nPlease enter a name that begins with a shorter "
                                 "letter.",
                                 {name, std::to_string(kGameLogNameWidth)});
    for (int i = 0; i < m_listTeams.GetCount(); ++i)
        if (const std::string other = m_listTeams.GetText(i);
            i != renamed && SameDrawnName(GameLogTeamName(other), kept))
            return fw::FormatMessage("The saved games would keep the names %1 and %2 alike, as \"%3\".\nPlease "
                                     "enter a name that differs from %2 within that part.",
                                     {name, other, kept});
    return std::string();
}

std::string CSetupLeagueDlg::LeaguePath(const std::string& extension) const
{
    return LeagueFilePath(m_strDataFolder, m_strLeagueName, extension);
}

// ---- opening -----------------------------------------------------------------------------

bool CSetupLeagueDlg::ReadLeagueHeader(std::string (&names)[kTeamTableSize])
{
    CLeagueHeader header;
    if (!ReadLeagueHeaderFile(LeaguePath(".lge"), header)) {
        Prompt("Go to League Edit to set up your new league");
        return false;
    }
    m_strQualifiers = header.structure.qualifier;
    for (int r = 0; r < 4; ++r)
        m_strRoundFormat[r] = header.structure.roundFormat[r];
    m_strConference1 = header.structure.conference[0];
    m_strConference2 = header.structure.conference[1];
    std::string* divisions[4] = {&m_strDivision1, &m_strDivision2, &m_strDivision3, &m_strDivision4};
    for (int d = 0; d < 4; ++d)
        *divisions[d] = header.structure.division[d];
    for (int i = 0; i < header.teamCount; ++i) {
        names[i] = header.teams[i].name;
        m_teamControl[i] = ControllerFromText(header.teams[i].controller);
        m_strTeamConference[i] = header.teams[i].conference;
        m_strTeamDivision[i] = header.teams[i].division;
    }
    m_nYear = HeaderYearOr(header, 1999);
    m_bCareerLeague = header.careerLeague != 0;
    m_bTrading = header.trading != 0;
    m_nInjuries = header.injuries;
    return true;
}

void CSetupLeagueDlg::ReadRosters(const std::string (&headerNames)[kTeamTableSize])
{
    const std::string path = LeaguePath(".dta");
    CLeagueFile file;
    if (!file.FileExists(path)) {
        file.CreateBlankFile(path, 144000);
        return;
    }
    // The lines are read over copies of the league's players, so what the roster file does not
    // hold keeps the league's values.
    file.m_League = m_leagueData;
    file.ReadRosters(path, 0);
    const CPlayer* read = file.m_League.players.get();
    for (int t = 1; t <= kMaxTeams; ++t) {
        // Names compare in full: a 32-character name finds its own roster again.
        std::string name = read[(t - 1) * 15 + 1].teamName;
        if (name.empty())
            name = headerNames[t - 1];
        m_strRosterTeamName[t] = name;
        for (int s = 1; s <= 15; ++s) {
            CPlayer p = read[(t - 1) * 15 + s];
            p.number = s;
            p.contractOwnerTeam = t;
            p.teamName = headerNames[t - 1];
            RosterPlayer(t, s) = p;
        }
    }
    int next = 1;
    for (int s = 1; s <= 96; ++s) {
        CPlayer p = read[480 + s];
        if (p.fullName.empty())
            continue;
        p.number = s;
        p.contractOwnerTeam = 0;
        p.teamName.clear();
        m_freeAgents[next++] = p;
    }
}

bool CSetupLeagueDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    // Save Changes reads the box itself, so data exchange does not limit it.
    m_editTeamName.SetLimitText(kTeamNameBytes);
    m_bLocked = false;
    m_nLeagueStyle = 1;
    m_bArenaFileImported = false;
    m_strArenaFilePath.clear();

    std::string names[kTeamTableSize];
    if (m_bLeagueOpen)
        ReadLeagueHeader(names);

    m_nAssignedTeams = 0;
    m_nSelectedTeam = 0;
    m_pResults.reset(new int[kScheduleCells]());
    m_pSchedule.reset(new int[kScheduleCells]());
    m_strOriginalLeagueName = m_bLeagueOpen ? m_strLeagueName : std::string();
    m_nOriginalTeamCount = 0;
    // Until a commit rewrites the header, each team is where the header has it.
    std::iota(std::begin(m_nRosterSource), std::end(m_nRosterSource), 0);

    std::string schedule;
    try {
        if (m_bLeagueOpen)
            schedule = ReadScheduleBytes(LeaguePath(".sch"));
    } catch (const CFileException&) {
        schedule.clear();  // no schedule: nothing played, no codes to reuse
    }
    ForEachSeasonCell(schedule, [this](int m, int d, int s, int code, int result) {
        const int cell = (m * kScheduleDays + d) * kScheduleSlots + s;
        m_pSchedule[cell] = code;
        m_pResults[cell] = result;
        if (result > 0)
            m_bLocked = true;
    });

    if (m_strConference1.empty())
        m_strConference1 = kConferenceNames[0];
    if (m_strConference2.empty())
        m_strConference2 = kConferenceNames[1];
    std::string* divisions[4] = {&m_strDivision1, &m_strDivision2, &m_strDivision3, &m_strDivision4};
    for (int d = 0; d < 4; ++d)
        if (divisions[d]->empty())
            *divisions[d] = kDivisionNames[d];

    if (m_bLeagueOpen) {
        ReadRosters(names);
        if (CFileStream::Exists(LeaguePath(".dra")))
            m_bLocked = true;
    }

    // A league that has played keeps the players it has, whichever style made them, and no file
    // tells which did: no style is shown as its own.
    CheckRadioButton(kExistingPlayers, kFictionalDraft, m_bLocked ? 0 : kExistingPlayers);
    if (m_bLocked)
        for (int id : {kAddToLeague, kSaveChanges, kDeleteFromLeague, kExistingPlayers, kDraftLeague, kFictionalDraft})
            GetDlgItem(id)->EnableWindow(false);
    GetDlgItem(kLockedNote)->ShowWindow(m_bLocked ? fw::SW_SHOW : fw::SW_HIDE);

    if (names[0].empty())
        for (int i = 0; i < m_comboTeams.GetCount() && i < kTeamTableSize; ++i) {
            names[i] = m_comboTeams.GetLBText(i);
            m_teamControl[i] = TeamController::Computer;
        }

    for (int i = 0; i < kMaxTeams; ++i) {
        if (names[i].empty())
            continue;
        m_listTeams.AddString(names[i]);
        m_nOriginalTeamCount += m_bLeagueOpen ? 1 : 0;
        for (int d = 0; d < 4; ++d)
            if (!divisions[d]->empty() && m_strTeamDivision[i] == *divisions[d]) {
                DivisionList(d).AddString(names[i]);
                break;
            }
    }

    if (!names[0].empty())
        m_listControl.AddString(ControllerText(m_teamControl[0]));

    FillQualifierList();
    const int rule = m_listQualifiers.FindStringExact(-1, m_strQualifiers);
    if (rule >= 0 && m_listQualifiers.GetText(rule) == m_strQualifiers)
        m_listQualifiers.SetCurSel(rule);
    OnSelchangeQualifiers();

    fw::ListBox* rounds[4] = {&m_listRound1, &m_listRound2, &m_listRound3, &m_listRound4};
    for (int r = 0; r < 4; ++r) {
        const int at = rounds[r]->FindStringExact(-1, m_strRoundFormat[r]);
        if (at >= 0)
            rounds[r]->SetCurSel(at);
        if (rounds[r]->GetCurSel() < 0)
            rounds[r]->SetCurSel(0);
    }

    m_listTeams.SetCurSel(0);
    OnSelchangeCurrentTeams();

    if (m_nYear <= 0)
        m_nYear = 2000;
    m_strArenaFile = m_strLeagueName;
    UpdateData(false);
    return true;
}

void CSetupLeagueDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kTeamCombo, m_comboTeams);
    dx.Control(kCurrentTeams, m_listTeams);
    dx.Control(kControl, m_listControl);
    dx.Control(kEditTeamName, m_editTeamName);
    dx.Control(kQualifiers, m_listQualifiers);
    dx.Control(kRound1, m_listRound1);
    dx.Control(kRound2, m_listRound2);
    dx.Control(kRound3, m_listRound3);
    dx.Control(kRound4, m_listRound4);
    dx.Control(kDivision1List, m_listDivision1);
    dx.Control(kDivision2List, m_listDivision2);
    dx.Control(kDivision3List, m_listDivision3);
    dx.Control(kDivision4List, m_listDivision4);

    dx.Text(kLeagueName, m_strLeagueName, 16);
    // The header knows a team's conference and division by name, and the standings head their rows with it.
    const std::string conference = "Please enter a name for the conference.";
    const std::string division = "Please enter a name for the division.";
    dx.Name(kConference1, m_strConference1, 16, "a conference name", conference);
    dx.Name(kConference2, m_strConference2, 16, "a conference name", conference);
    dx.Name(kDivision1, m_strDivision1, 16, "a division name", division);
    dx.Name(kDivision2, m_strDivision2, 16, "a division name", division);
    dx.Name(kDivision3, m_strDivision3, 16, "a division name", division);
    dx.Name(kDivision4, m_strDivision4, 16, "a division name", division);
    if (dx.m_bSaveAndValidate) {
        // Teams are placed by these names: two alike would put their teams in one group.
        const struct {
            const char* word;
            std::vector<std::pair<int, const std::string*>> names;
        } groups[] = {{"conference", {{kConference1, &m_strConference1}, {kConference2, &m_strConference2}}},
                      {"division",
                       {{kDivision1, &m_strDivision1},
                        {kDivision2, &m_strDivision2},
                        {kDivision3, &m_strDivision3},
                        {kDivision4, &m_strDivision4}}}};
        for (const auto& group : groups)
            for (size_t a = 0; a < group.names.size(); ++a)
                for (size_t b = 0; b < a; ++b)
                    if (SameDrawnName(*group.names[a].second, *group.names[b].second))
                        dx.Fail(group.names[a].first, fw::FormatMessage("The league already has a %1 named %2.",
                                                                        {group.word, *group.names[a].second}));
    }
    dx.ComboText(kTeamCombo, m_strNewTeam, kTeamNameBytes);
    dx.Text(kArenaFile, m_strArenaFile, 32);
    dx.Radio(kInjuriesNone, m_nInjuries);
    int style = m_bLocked ? -1 : m_nLeagueStyle - 1;
    dx.Radio(kExistingPlayers, style);
    if (dx.m_bSaveAndValidate && style >= 0)
        m_nLeagueStyle = style + 1;
    dx.Check(kTrading, m_bTrading);
    dx.Check(kCareerPlay, m_bCareerLeague);
    dx.Int(kYear, m_nYear, 1000, 4999);
}

// ---- teams -------------------------------------------------------------------------------

void CSetupLeagueDlg::OnAddToLeague()
{
    if (m_bLocked)
        return;
    // A field refused by its check keeps what was typed (the controls are filled again below).
    if (!UpdateData(true))
        return;
    m_strNewTeam = KeptName(m_comboTeams.GetWindowText());
    // A refused team leaves the arrangement, the playoff choice included, as it was.
    const std::string refusal = TeamNameRefusal(m_strNewTeam, -1);
    if (!refusal.empty()) {
        Prompt(refusal, MbOk, MbIconWarning);
        if (NameCharacterFault(m_strNewTeam) != NameFault::None)
            GotoRefusedCharacter(kTeamCombo);
        return;
    }
    const int count = m_listTeams.GetCount();
    if (count >= kMaxTeams) {
        Prompt(fw::FormatMessage("A league holds at most %1 teams.", {std::to_string(kMaxTeams)}), MbOk, MbIconWarning);
        return;
    }
    m_teamControl[count] = TeamController::Computer;
    KnowName(m_strNewTeam);
    m_listTeams.AddString(m_strNewTeam);
    m_listControl.AddString(ControllerText(TeamController::Computer));
    m_strNewTeam.clear();
    m_nSelectedTeam = -1;
    FillQualifierList();
    OnSelchangeQualifiers();
    UpdateData(false);
}

void CSetupLeagueDlg::OnDeleteFromLeague()
{
    if (m_bLocked)
        return;
    const int k = m_listTeams.GetCurSel();
    if (k < 0)
        return;  // nothing chosen, nothing to delete
    // What was typed stays when the controls are filled again below; a refused field stops here.
    if (!UpdateData(true))
        return;
    const std::string name = m_listTeams.GetText(k);
    for (int d = 0; d < 4; ++d) {
        fw::ListBox& list = DivisionList(d);
        for (int i = list.GetCount() - 1; i >= 0; --i)
            if (list.GetText(i) == name)
                list.DeleteString(i);
    }
    m_listTeams.DeleteString(k);
    for (int i = k; i + 1 < kTeamTableSize; ++i)
        m_teamControl[i] = m_teamControl[i + 1];
    m_teamControl[kTeamTableSize - 1].reset();
    m_listTeams.SetCurSel(0);
    if (k < m_listControl.GetCount())
        m_listControl.DeleteString(k);
    m_listControl.SetCurSel(0);
    FillQualifierList();
    OnSelchangeQualifiers();
    UpdateData(false);
    // The name and control shown are the selected team's, or Save Changes would rename it to
    // the team just deleted.
    OnSelchangeCurrentTeams();
    if (m_listTeams.GetCount() == 0)
        m_editTeamName.SetWindowText("");
    m_nSelectedTeam = -1;
}

void CSetupLeagueDlg::OnSelchangeCurrentTeams()
{
    m_nSelectedTeam = m_listTeams.GetCurSel();
    if (m_nSelectedTeam < 0)
        return;
    m_listControl.ResetContent();
    m_listControl.AddString(ControllerText(m_teamControl[m_nSelectedTeam]));
    m_editTeamName.SetWindowText(m_listTeams.GetText(m_nSelectedTeam));
}

void CSetupLeagueDlg::OnSetfocusDivision(int id)
{
    const int k = id == kDivision1List ? 0 : id - kDivision2List + 1;
    fw::ListBox& list = DivisionList(k);
    if (m_bLocked || m_nSelectedTeam < 0 || m_listTeams.GetCount() == 0)
        return;
    if (m_nSelectedTeam >= m_listTeams.GetCount())
        return;
    const std::string name = m_listTeams.GetText(m_nSelectedTeam);
    if (IsTeamInDivision(name))
        return;
    if (list.GetCount() >= kDivisionPlaces) {
        // The focus goes back to the team first: kept here, it would come back to this list
        // when the message closes and ask again.
        GotoDlgCtrl(kCurrentTeams);
        Prompt(fw::FormatMessage("A division holds at most %1 teams.", {std::to_string(kDivisionPlaces)}), MbOk,
               MbIconInformation);
        return;
    }
    list.AddString(name);
    m_listTeams.SetCurSel(m_nSelectedTeam);
    FillQualifierList();
}

void CSetupLeagueDlg::OnDblclkDivision(int id)
{
    const int k = id == kDivision1List ? 0 : id - kDivision2List + 1;
    fw::ListBox& list = DivisionList(k);
    if (m_bLocked || list.GetCount() == 0)
        return;
    const int sel = list.GetCurSel();
    if (sel >= 0)
        list.DeleteString(sel);
    FillQualifierList();
}

void CSetupLeagueDlg::OnSelchangeControl()
{
    const int k = m_listTeams.GetCurSel();
    if (k < 0 || k >= kTeamTableSize)
        return;
    m_teamControl[k] = m_teamControl[k] == TeamController::Computer ? TeamController::User : TeamController::Computer;
    m_listControl.ResetContent();
    m_listControl.AddString(ControllerText(m_teamControl[k]));
}

void CSetupLeagueDlg::OnSaveChanges()
{
    if (m_bLocked)
        return;
    const int k = m_listTeams.GetCurSel();
    if (k < 0)
        return;
    const std::string old = m_listTeams.GetText(k);
    const std::string typed = m_editTeamName.GetWindowText();
    const std::string name = typed == old ? typed : KeptName(typed);
    const std::string refusal = TeamNameRefusal(name, k);
    if (!refusal.empty()) {
        Prompt(refusal, MbOk, MbIconWarning);
        if (NameCharacterFault(name) != NameFault::None)
            GotoRefusedCharacter(kEditTeamName);
        return;
    }
    KnowName(name);
    for (std::string& rosterName : m_strRosterTeamName)
        if (!old.empty() && rosterName == old)
            rosterName = name;
    auto rename = [&](fw::ListBox& list) {
        for (int i = 0; i < list.GetCount(); ++i)
            if (list.GetText(i) == old) {
                list.DeleteString(i);
                list.InsertString(i, name);
                return;
            }
    };
    rename(m_listTeams);
    for (int d = 0; d < 4; ++d)
        rename(DivisionList(d));
    m_listTeams.SetCurSel(k);
    OnSelchangeCurrentTeams();
}

// ---- playoffs ----------------------------------------------------------------------------

void CSetupLeagueDlg::FillQualifierList()
{
    m_listQualifiers.ResetContent();
    int counts[4];
    DivisionTeams(counts);
    for (const std::string& rule : QualifierRules(counts))
        m_listQualifiers.AddString(rule);
    m_listQualifiers.SetCurSel(-1);
}

// The list is filled again whenever the teams change; a list that already offers the rules is
// left as it is, or a click that gives it the focus would find other rows under the pointer.
void CSetupLeagueDlg::OnSetfocusQualifiers()
{
    int counts[4];
    DivisionTeams(counts);
    const std::vector<std::string> rules = QualifierRules(counts);
    bool same = m_listQualifiers.GetCount() == static_cast<int>(rules.size());
    for (int i = 0; same && i < m_listQualifiers.GetCount(); ++i)
        same = m_listQualifiers.GetText(i) == rules[static_cast<size_t>(i)];
    if (!same)
        FillQualifierList();
}

void CSetupLeagueDlg::OnSelchangeQualifiers()
{
    int counts[4];
    DivisionTeams(counts);
    const int sel = m_listQualifiers.GetCurSel();
    m_strQualifiers = sel >= 0 ? m_listQualifiers.GetText(sel) : std::string();
    const int teams = PlayoffTeams(m_strQualifiers, counts);
    fw::ListBox* rounds[4] = {&m_listRound1, &m_listRound2, &m_listRound3, &m_listRound4};
    for (int r = 0; r < 4; ++r) {
        rounds[r]->ResetContent();
        for (const std::string& format : RoundFormats(teams, r + 1))
            rounds[r]->AddString(format);
        rounds[r]->SetCurSel(0);
    }
}

// ---- arena file and closing --------------------------------------------------------------

void CSetupLeagueDlg::OnImportArenaFile()
{
    // What was typed stays when the controls are filled again below; a refused field stops here.
    if (!UpdateData(true))
        return;
    fw::FileDialogResult chosen;
    if (fw::FileDialog(true, ".frn", "demo", "Stadium Files (*.frn)|*.frn|", chosen, this)) {
        m_bArenaFileImported = true;
        m_strArenaFile = chosen.title;
        m_strArenaFilePath = chosen.path;
        m_strArenaFileTitle = chosen.title;
    }
    UpdateData(false);
}

void CSetupLeagueDlg::OnCancel()
{
    if (!m_bLocked && Prompt("Are you sure you want to cancel?", MbYesNo, MbIconQuestion) != IdYes)
        return;
    EndDialog(fw::IDCANCEL);
}

// ---- the commit --------------------------------------------------------------------------

bool CSetupLeagueDlg::CheckFileNames()
{
    // No name: blanks alone would make files with none, and titles would show none.
    if (IsNoName(m_strLeagueName)) {
        Prompt("Please enter a league name.", MbOk, MbIconWarning);
        GotoDlgCtrl(kLeagueName);
        return false;
    }
    // Both names become file names in the data folder: nothing may lead out of it.
    if (!IsValidLeagueName(m_strLeagueName)) {
        Prompt("Please enter a league name without folder separators, \"..\" or control characters.", MbOk,
               MbIconWarning);
        GotoDlgCtrl(kLeagueName);
        return false;
    }
    if (!IsValidLeagueName(m_strArenaFile)) {
        Prompt("Please enter an arena/city file name without folder separators, \"..\" or control characters.", MbOk,
               MbIconWarning);
        GotoDlgCtrl(kArenaFile);
        return false;
    }
    // The name rule of every box of a name. A league an earlier version named against it still
    // opens (its path is sound); here it must be mended before it is saved.
    for (const auto& [box, name, what] : {std::tuple{kLeagueName, &m_strLeagueName, "a league name"},
                                          std::tuple{kArenaFile, &m_strArenaFile, "an arena/city file name"}})
        if (const std::string refusal = fw::NameCharacterRefusal(*name, what); !refusal.empty()) {
            Prompt(refusal, MbOk, MbIconWarning);
            GotoRefusedCharacter(box);
            return false;
        }
    return true;
}

void CSetupLeagueDlg::OnOK()
{
    int counts[4];
    m_nAssignedTeams = DivisionTeams(counts);
    if (!UpdateData(true))
        return;
    if (!CheckFileNames())
        return;

    bool close = true;
    try {
        // Held until Game/Create/Draft ends: a league another program has open is left to it.
        // Everything written from here on is taken back by the next load unless Game/Create/Draft
        // ends with the league made whole, and by the next creation under the name if it is killed.
        if (!CLeagueJournal::Take(LeagueCreationStep(), LeaguePath(""), CLeagueJournal::StepOf::Creation)) {
            Prompt(HeldElsewhereText(m_strLeagueName), MbOk, MbIconStop);
            return;
        }
        // A step opened over a journal no load has ended would overwrite what takes its changes
        // back.
        if (CLeagueJournal::JournalLeft(LeaguePath(""))) {
            if (const std::string refusal = JournalLeftRefusal(); !refusal.empty()) {
                CLeagueJournal::Let(LeagueCreationStep());
                Prompt(refusal, MbOk, MbIconStop);
                return;
            }
        }
        Commit(close);
        // Leaving with teams out of the divisions makes no league: nothing of it may be
        // written, and the league that is open stays open.
        if (!close || !m_bLeagueWritten) {
            CLeagueJournal::Let(LeagueCreationStep());
            if (close)
                EndDialog(fw::IDCANCEL);
            return;
        }
        CreateLeagueFiles();
        if (m_bArenaFileImported || m_bLeagueWritten)
            LoadArenaCityData();
    } catch (const CFileException& error) {
        // Whatever was written is not a committed league: it goes, and the dialog stays open.
        m_bLeagueWritten = false;
        m_bRostersWritten = false;
        ReportFileError(error);
        TakeBackLeagueCreation(LeaguePath(""));
        return;
    }
    fw::Dialog::OnOK();
}

std::string CSetupLeagueDlg::JournalLeftRefusal()
{
    const bool log = CFileStream::Exists(LeaguePath(".und"));
    const bool record = CFileStream::Exists(LeaguePath(".cmt"));
    const std::string journal = log && record ? "its undo log and commit record hold"
                                : log         ? "its undo log holds"
                                              : "its commit record holds";
    std::string header;
    try {
        header = LeagueHeaderFileProblem(LeaguePath(".lge"));
    } catch (const CFileException& error) {
        header = error.Cause();
    }
    // Game > Open and Game > Delete offer a league by its header: it stays as it is for them. The
    // default league is never deleted, and no command offers a name without a header: another
    // name is the way left.
    const bool offered = header.empty() && m_strLeagueName != "demo";
    if (header.empty() && !CLeagueJournal::LeftByCreation(LeaguePath(""), ".lge"))
        return fw::FormatMessage("The league %1 cannot be set up: %2 changes that no load has taken back or finished. "
                                 "Game > Open takes them back or says why it cannot; %3.\n\nNo file of the league "
                                 "was changed.",
                                 {m_strLeagueName, journal,
                                  offered ? "Game > Delete removes the league with them"
                                          : "a new league can be set up under another name"});
    // What a creation killed on its way left, before its header was in place or after, over a
    // league of the name or not, is taken back here, as a load of the name would, while it is
    // held: a league it was overwriting is back, and the overwrite is asked again.
    try {
        if (CLeagueJournal::Recover(LeaguePath("")) != CLeagueJournal::Recovery::InUse)
            return std::string();
        return HeldElsewhereText(m_strLeagueName);
    } catch (const CFileException& error) {
        return fw::FormatMessage("The league %1 cannot be set up: %2 changes that no load has taken back or finished, "
                                 "and they cannot be taken back.\n\n%3: %4\n\n%5.",
                                 {m_strLeagueName, journal, error.Path(), error.Cause(),
                                  offered ? "Game > Delete removes the league with them"
                                          : "A new league can be set up under another name"});
    }
}

void CSetupLeagueDlg::Commit(bool& close)
{
    const bool keptLeague = m_bLocked && m_strLeagueName == m_strOriginalLeagueName;
    bool proceed = true;
    m_bLeagueWritten = false;
    const int teams = m_listTeams.GetCount();

    bool checks = !keptLeague;
    if (keptLeague) {
        if (const std::string refusal = ArrangementRefusal(); !refusal.empty()) {
            close = false;
            Prompt(refusal, MbOk, MbIconWarning);
            return;
        }
    }
    if (!keptLeague && CFileStream::Exists(LeaguePath(".lge"))) {
        const int answer = Prompt(
            fw::FormatMessage("The league %1 already exists. Are you sure you want to overwrite?  ", {m_strLeagueName}),
            MbYesNo, MbIconQuestion);
        proceed = close = false;
        if (answer != IdYes)
            checks = false;
    }
    if (checks) {
        if (teams != m_nAssignedTeams) {
            // Yes leaves without a league, whether or not an overwrite was agreed to.
            close = Prompt("All teams have not been assigned to divisions.\n Do you still want to exit?", MbYesNo,
                           MbIconQuestion) == IdYes;
            return;
        }
        if (teams < 2) {
            close = false;
            Prompt("A league must contain at least two teams.\n");
            return;
        }
        if (const std::string refusal = ArrangementRefusal(); !refusal.empty()) {
            close = false;
            Prompt(refusal, MbOk, MbIconWarning);
            return;
        }
        if (Prompt(fw::FormatMessage("Are you sure you want to save the league %1?\n", {m_strLeagueName}), MbYesNo,
                   MbIconQuestion) != IdYes) {
            proceed = close = false;
            return;
        }
        proceed = close = true;
        m_bLeagueReplaced = true;
        // The league's own cities and arenas are what the import takes by default: kept before
        // its derived files go, or the kept teams would come back with generated ones.
        m_strKeptFranchises.clear();
        if (const std::string own = LeaguePath(".frn"); CFileStream::Exists(own)) {
            CFileStream file(own, CFileStream::ModeRead);
            m_strKeptFranchises = file.Read(static_cast<size_t>(CFileStream::LengthOf(own)));
            file.Close();
        }
        DeleteLeagueFiles();
    }
    if (!proceed || teams == 0)
        return;

    const bool newName = m_strLeagueName != m_strOriginalLeagueName;
    bool reuse = false;
    if (m_nAssignedTeams == m_nOriginalTeamCount)
        reuse =
            !newName || Prompt(fw::FormatMessage("The just created league %1 contains the same number of teams as the "
                                                 "league %2.\nDo you want to use the existing schedule for league %2.",
                                                 {m_strLeagueName, m_strOriginalLeagueName}),
                               MbYesNo, MbIconQuestion) == IdYes;

    m_bLeagueWritten = true;
    // Under its own name a league of another size can't keep its schedule: the new teams would
    // have no games and the gone ones would still play.
    const bool reshaped = !newName && !keptLeague && !reuse;
    if (newName || reshaped)
        WriteCommittedSchedule(LeaguePath(".sch"), reuse ? m_pSchedule.get() : nullptr);
    // Only a schedule that held games has anything to lose.
    if (reshaped &&
        std::any_of(m_pSchedule.get(), m_pSchedule.get() + kScheduleCells, [](int code) { return code != 0; }))
        Prompt(fw::FormatMessage(
                   "The league %1 now has %2 teams: its schedule, made for %3 teams, has been cleared.\n"
                   "Make a new one %4.",
                   {m_strLeagueName, std::to_string(m_nAssignedTeams), std::to_string(m_nOriginalTeamCount),
                    kWhereSchedulesAreMade}),
               MbOk, MbIconInformation);

    fw::ListBox* rounds[4] = {&m_listRound1, &m_listRound2, &m_listRound3, &m_listRound4};
    for (int r = 0; r < 4; ++r) {
        const int sel = rounds[r]->GetCurSel();
        m_strRoundFormat[r] = sel >= 0 ? rounds[r]->GetText(sel) : std::string();
    }

    CLeagueHeader header;
    CLeagueStructure& s = header.structure;
    s.qualifier = m_strQualifiers;
    for (int r = 0; r < 4; ++r)
        s.roundFormat[r] = m_strRoundFormat[r];
    s.conference[0] = m_strConference1;
    s.conference[1] = m_strConference2;
    const std::string* divisions[4] = {&m_strDivision1, &m_strDivision2, &m_strDivision3, &m_strDivision4};
    for (int d = 0; d < 4; ++d)
        s.division[d] = *divisions[d];
    for (int d = 0; d < 4; ++d) {
        const fw::ListBox& list = DivisionList(d);
        for (int i = 0; i < list.GetCount() && header.teamCount < kMaxTeams; ++i) {
            CLeagueHeaderTeam& entry = header.teams[header.teamCount++];
            entry.name = list.GetText(i);
            for (int k = 0; k < teams; ++k)
                if (m_listTeams.GetText(k) == entry.name)
                    entry.controller = ControllerText(m_teamControl[k]);
            entry.conference = d < 2 ? m_strConference1 : m_strConference2;
            entry.division = *divisions[d];
        }
    }
    header.year = m_nYear;
    header.careerLeague = m_bCareerLeague ? 1 : 0;
    header.trading = m_bTrading ? 1 : 0;
    header.injuries = m_nInjuries;
    header.teamCount = m_nAssignedTeams;
    WriteLeagueHeaderFile(LeaguePath(".lge"), header);

    for (std::string& name : m_strLeagueTeams)
        name.clear();
    ReadLeagueHeader(m_strLeagueTeams);
    for (int i = 0; i < kTeamTableSize; ++i) {
        m_nRosterSource[i] = -1;  // a team new to the league
        if (!m_strLeagueTeams[i].empty())
            for (int k = 1; k < kTeamTableSize; ++k)
                if (m_strLeagueTeams[i] == m_strRosterTeamName[k])
                    m_nRosterSource[i] = k - 1;
    }

    if (keptLeague)
        return;
    CreateLeagueFiles();
    WriteRosterFile();
}

std::string CSetupLeagueDlg::ArrangementRefusal() const
{
    int counts[4];
    const fw::ListBox* lists[4] = {&m_listDivision1, &m_listDivision2, &m_listDivision3, &m_listDivision4};
    DivisionTeams(counts);
    // A season without a playoff rule can't end: Start Playoffs would find no field.
    const std::vector<std::string> rules = QualifierRules(counts);
    if (rules.empty())
        return "No playoff rule fits these divisions, so the season could not end.\n"
               "Place the teams in one, two or four divisions of at least two teams each.";
    const bool ruleFits = std::find(rules.begin(), rules.end(), m_strQualifiers) != rules.end();
    bool roundsFit = ruleFits;
    const fw::ListBox* rounds[4] = {&m_listRound1, &m_listRound2, &m_listRound3, &m_listRound4};
    const int playoffTeams = PlayoffTeams(m_strQualifiers, counts);
    for (int r = 0; r < 4 && roundsFit; ++r) {
        const int sel = rounds[r]->GetCurSel();
        const bool played = sel >= 0 && rounds[r]->GetText(sel) != "None";
        roundsFit = played == (RoundFormats(playoffTeams, r + 1).size() > 1);
    }
    if (!roundsFit)
        return "Please choose a playoff rule in the Playoffs list.";

    // Existing Players keeps each team's players from the open league: a team that has none
    // there would make a league that can't be loaded. A Fictional Draft on a league that can't
    // model fictional players keeps them too, so it is held to the same.
    const bool keepsPlayers =
        m_nLeagueStyle == 1 || (m_nLeagueStyle == 3 && !CLeagueFile::CanModelFictionalPlayers(m_leagueData));
    if (!keepsPlayers)
        return std::string();
    constexpr int kFewestPlayers = 5;  // a side needs five to take the floor
    bool anyPlayers = false;
    std::string shortTeam;
    int shortCount = 0;
    for (const fw::ListBox* list : lists)
        for (int i = 0; i < list->GetCount(); ++i) {
            const std::string name = list->GetText(i);
            int source = 0;
            for (int k = 1; k <= kMaxTeams; ++k)
                if (!m_strRosterTeamName[k].empty() && m_strRosterTeamName[k] == name)
                    source = k;
            int named = 0;
            for (int slot = 1; source && slot <= kRosterPlaces; ++slot)
                named += m_rosterPlayers[source * kRosterStride + slot].fullName.empty() ? 0 : 1;
            anyPlayers = anyPlayers || named > 0;
            if (named < kFewestPlayers && shortTeam.empty()) {
                shortTeam = name;
                shortCount = named;
            }
        }
    // A league whose teams all wait for their players is a league still to be filled.
    if (!anyPlayers || shortTeam.empty())
        return std::string();
    if (m_nLeagueStyle == 3)
        return fw::FormatMessage("The team %1 would have %2 players; a team needs at least %3.\n%4, so every team "
                                 "would keep its players%5: choose \"Draft League\" to give every team players.",
                                 {shortTeam, std::to_string(shortCount), std::to_string(kFewestPlayers),
                                  CLeagueFile::NoFictionalModelsText(m_bLeagueOpen),
                                  m_bLeagueOpen ? " of the open league" : ""});
    return fw::FormatMessage("The team %1 would have %2 players; a team needs at least %3.\n"
                             "With League Style \"Existing Players\" every team keeps its players of the open "
                             "league: choose \"Draft League\" or \"Fictional Draft\" to give every team players.",
                             {shortTeam, std::to_string(shortCount), std::to_string(kFewestPlayers)});
}

void CSetupLeagueDlg::DeleteLeagueFiles() { DeleteDerivedLeagueFiles(m_strDataFolder, m_strLeagueName); }

void CSetupLeagueDlg::CreateLeagueFiles()
{
    EnsureBlankFile(LeaguePath(".pbp"), 100000);
    EnsureBlankFile(LeaguePath(".box"), 10000);
    EnsureBlankFile(LeaguePath(".tra"), 64000);
    EnsureBlankFile(LeaguePath(".rec"), 66000);
    EnsureBlankFile(LeaguePath(".all"), 66000);
    EnsureBlankFile(LeaguePath(".fro"), 350000);
    WriteTeamControlFlags(LeaguePath(".fro"), m_teamControl);
}

void CSetupLeagueDlg::LoadArenaCityData()
{
    UpdateData(true);
    // The chosen file is taken from where it lies while its name stands in the edit.
    const bool chosen = m_bArenaFileImported && !m_strArenaFilePath.empty() && m_strArenaFileTitle == m_strArenaFile;
    const std::string source = chosen ? m_strArenaFilePath : LeagueFilePath(m_strDataFolder, m_strArenaFile, ".frn");
    if (source == LeaguePath(".frn") && !m_strKeptFranchises.empty() && !CFileStream::Exists(source)) {
        CFileStream file(source, CFileStream::ModeCreate);
        file.Write(m_strKeptFranchises);
        file.Close();
    }
    ImportFranchises(source, LeaguePath(".frn"), m_nRosterSource, m_nAssignedTeams, m_nOriginalTeamCount);
}

void CSetupLeagueDlg::WriteRosterFile()
{
    m_bRostersWritten = true;
    WriteCommittedRosters(LeaguePath(".dta"), m_strLeagueTeams, m_strRosterTeamName, m_rosterPlayers.get(),
                          m_freeAgents.get(), m_leagueData);
}
