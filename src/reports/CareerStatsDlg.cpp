/*
 * Runs the dialog that leads from a draft year to a player and on to his career. Opening it loads
 * the team names, the years and the number of career blocks, then goes through the same path as a
 * user's choice: OnSelectYear gathers the players and OnSelectPlayer fills the season, draft and
 * award lists. The player combo and m_players share one order, since a combo index is used
 * directly as an index into m_players. A click on a heading sorts m_seasons in memory and fills
 * the list again without reading the file. The view's command handlers at the end open the dialog
 * and grey its menu entry.
 */
#include "reports/CareerStatsDlg.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "platform/FileStream.h"
#include "platform/LeaguePath.h"
#include "platform/Prompt.h"
#include "reports/HistoryFiles.h"
#include "view/KorView.h"

#include <memory>

namespace {

const fw::DialogTemplate kCareerStatsTemplate{
    CCareerStatsDlg::kTemplateId,
    "Player Career Stats",
    {478, 232},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::GroupBox, fw::IDC_STATIC, 7, 4, 70, 30, "Select Year"},
        {fw::ComboBoxCtl, CCareerStatsDlg::kYear, 14, 15, 56, 200, "", fw::kVScroll | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 84, 4, 150, 30, "Select Player"},
        {fw::ComboBoxCtl, CCareerStatsDlg::kPlayer, 91, 15, 136, 200, "", fw::kVScroll | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 7, 38, 464, 104, "Click on Columns to Sort"},
        {fw::ListView, CCareerStatsDlg::kSeasonList, 11, 48, 456, 90, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder},
        {fw::ListBoxCtl, CCareerStatsDlg::kDraftList, 7, 148, 92, 66, "", fw::kBorder},
        {fw::GroupBox, fw::IDC_STATIC, 105, 144, 366, 76, "Player Achievements"},
        {fw::ListBoxCtl, CCareerStatsDlg::kAwardsList, 111, 154, 354, 62, "", fw::kBorder | fw::kVScroll},
        {fw::PushButton, fw::IDOK, 421, 14, 50, 14, "Exit", fw::kDefault | fw::kTabStop},
    }};

// A double click on a season does nothing: the dialog shows the whole career already.
const fw::Handlers<CCareerStatsDlg> kCareerStatsHandlers{
    {CCareerStatsDlg::kYear, fw::SelChange, &CCareerStatsDlg::OnSelectYear},
    {CCareerStatsDlg::kPlayer, fw::SelChange, &CCareerStatsDlg::OnSelectPlayer},
    {CCareerStatsDlg::kSeasonList, fw::ColumnClick, &CCareerStatsDlg::OnColumnClick},
};

constexpr int kTeamColumnWidth = 50;

}  // namespace

CCareerStatsDlg::CCareerStatsDlg() : fw::Dialog(kCareerStatsTemplate, kCareerStatsHandlers, kHelpTopic)
{
    UseReportColors();
}

CCareerStatsDlg::~CCareerStatsDlg() = default;

std::string CCareerStatsDlg::FilePath(const char* extension) const
{
    return LeagueFilePath(m_strFolder, m_strLeague, extension);
}

void CCareerStatsDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kYear, m_cbYear);
    dx.Control(kPlayer, m_cbPlayer);
    dx.Control(kAwardsList, m_lbAwards);
    dx.Control(kDraftList, m_lbDraft);
    dx.Control(kSeasonList, m_listSeasons);
}

// The order matters: the team names are needed by the first fill of the rows, and OnSelectYear
// needs both a selected year and the player count, so it comes last.
bool CCareerStatsDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    m_leagueTeams = LeagueTeamNames(m_strFolder, m_strLeague);
    InitStatsColumns();
    FillDraftYears();
    ReadCareerCount();
    OnSelectYear();
    return true;
}

void CCareerStatsDlg::InitStatsColumns()
{
    InitCareerColumns(m_listSeasons, m_font, kTeamColumnWidth);
    m_lbDraft.SetFont(&m_font);
}

void CCareerStatsDlg::FillDraftYears()
{
    m_cbYear.ResetContent();
    try {
        // The headers are all read before the first year is added, so a failed read leaves the
        // combo empty. OnSelectYear then finds no selection and shows an empty dialog.
        for (const std::string& header : ReadDraftHistoryHeaders(FilePath(".dra")))
            m_cbYear.AddString(DraftHistoryYear(header));
    } catch (const CFileException& e) {
        ReportFileError(e);
    }
    if (m_cbYear.GetCount() > 0)
        m_cbYear.SetCurSel(0);
}

void CCareerStatsDlg::ReadCareerCount()
{
    // Set to 0 first, so that after a failed read OnSelectYear finds no players to look for and
    // doesn't open the career file again.
    m_nPlayerCount = 0;
    try {
        CFileStream file(FilePath(".car"), CFileStream::ModeRead);
        // The leading :: picks the free function; without it the name would mean this member
        // function, which takes no argument.
        m_nPlayerCount = ::ReadCareerCount(file);
    } catch (const CFileException& e) {
        ReportFileError(e);
    }
}

void CCareerStatsDlg::OnSelectYear()
{
    m_players.clear();
    m_cbPlayer.ResetContent();
    const int selected = m_cbYear.GetCurSel();
    const std::string year = selected >= 0 ? m_cbYear.GetLBText(selected) : std::string();
    // A header without a year names no first season.
    if (!year.empty() && m_nPlayerCount > 0) {
        try {
            CFileStream file(FilePath(".car"), CFileStream::ModeRead);
            // Career ids start at 1, and the count itself is a valid id. Every block's head is
            // read at each change of year, because the match is on the first season stored there.
            for (int id = 1; id <= m_nPlayerCount; ++id) {
                CareerHead head = ReadCareerHead(file, id);
                // The combo lists a centre as "C Name", without his stored leading blank.
                if (!head.name.empty() && head.firstYear == year)
                    m_players.push_back({std::move(head.name), TrimmedBothEnds(head.position), id});
            }
        } catch (const CFileException& e) {
            ReportFileError(e);
        }
    }
    // Sorting has to come before the combo is filled: OnSelectPlayer uses the combo's index to
    // look up m_players, and a later exchange would pair names with the wrong ids.
    SortPlayersByName();
    for (const ListedPlayer& player : m_players)
        m_cbPlayer.AddString(player.position + " " + player.name);
    if (!m_players.empty())
        m_cbPlayer.SetCurSel(FirstWhoPlayed());
    // Called even when no player matched, so that the lists are emptied instead of keeping the
    // career of the previous choice.
    OnSelectPlayer();
}

int CCareerStatsDlg::FirstWhoPlayed() const
{
    // A player who never took the floor has an empty table: the list opens on the first who
    // did, or on the first listed when nobody of the year has.
    try {
        // Some seasons of large records: kept off the stack.
        const auto held = std::make_unique<CareerSeasons[]>(1);
        // A separate array is used for probing, so the seasons on display in m_seasons stay as
        // they are.
        CareerSeasons& seasons = held[0];
        // The search ends at the first player with a game, so usually few blocks are read. If the
        // third listed player is the first with games, the result is index 2.
        for (size_t i = 0; i < m_players.size(); ++i) {
            ReadCareerSeasons(seasons, FilePath(".car"), m_players[i].id);
            for (int e = 0; e < kHistorySeasons; ++e)
                if (seasons[e].games > 0)
                    return static_cast<int>(i);
        }
    } catch (const CFileException&) {
        // Told when the chosen player's career is read.
    }
    return 0;
}

void CCareerStatsDlg::SortPlayersByName()
{
    // The first year holds the league's first players, named in alphabetical order; a draft
    // year's rookies stay in the order they came into the league.
    if (m_cbYear.GetCurSel() != 0)
        return;
    const size_t n = m_players.size();
    // An exchange sort over the full range in both loops: moving the larger name to j leaves the
    // names ascending, so C, A, B ends as A, B, C. Whole entries are exchanged, which keeps each
    // id and position with its name.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            if (m_players[j].name > m_players[i].name)  // byte by byte, unsigned
                std::swap(m_players[i], m_players[j]);
}

void CCareerStatsDlg::OnSelectPlayer()
{
    const int selected = m_cbPlayer.GetCurSel();
    if (selected < 0 || selected >= static_cast<int>(m_players.size())) {
        // Nobody of that year: nothing to show.
        for (CPlayer& s : m_seasons)
            s = CPlayer();
        FillStatsRows();
        ShowDraftLines(m_lbDraft, {});
        m_lbAwards.ResetContent();
        return;
    }
    const int id = m_players[static_cast<size_t>(selected)].id;
    // The awards come last because they are read from another file: if that read throws, the
    // seasons and the draft lines are already on show and only the awards aren't updated.
    try {
        const CareerDraft draft = ReadCareerSeasons(m_seasons, FilePath(".car"), id);
        // Here every season row with a year counts, whether he played or not.
        ShowDraftLines(m_lbDraft, DraftSelectionLines(draft, draft.seasonsWithYear));
        FillStatsRows();
        ShowAchievements(id);
    } catch (const CFileException& e) {
        ReportFileError(e);
    }
}

void CCareerStatsDlg::FillStatsRows()
{
    ShowCareerRows(m_listSeasons, m_seasons, m_leagueTeams);
}

void CCareerStatsDlg::ShowAchievements(int id) { ShowAwardLines(m_lbAwards, CareerAwardLines(FilePath(".sal"), id)); }

// The sort works on the order left by the previous click, and the career row stays at the bottom
// because it is made anew by the fill. The fill selects that last row, so the move to the first
// row has to follow it.
void CCareerStatsDlg::OnColumnClick(const fw::Notify& n)
{
    SortCareerSeasons(m_seasons, n.column);
    FillStatsRows();
    SelectFirstCareerRow(m_listSeasons);
}

void CKorView::OnCareerStats()
{
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;
    // The dialog contains a full array of season records, so it is created on the heap. Folder and
    // league must be set before DoModal, since OnInitDialog builds its file paths from them.
    auto dlg = std::make_unique<CCareerStatsDlg>();
    dlg->m_strFolder = doc->m_strDataFolder;
    dlg->m_strLeague = doc->GetLeagueName();
    dlg->DoModal();
}

// Asks for the career and draft files, without which there are no players or years to choose from.
// The contract file isn't part of the condition.
void CKorView::OnUpdateCareerStats(fw::CmdUI& ui)
{
    if (!CareerHistoryExists(GetDocument(), {".car", ".dra"}))
        ui.Enable(false);
}

const fw::HandlerTable& CKorView::CareerStatsHandlers()
{
    // A function-local static is built at the first call and lives until the program ends, so the
    // returned reference stays valid.
    static const fw::Handlers<CKorView> kCareerStatsHandlers{
        {ID_HISTORY_CAREER_STATS, fw::Command, &CKorView::OnCareerStats},
        {ID_HISTORY_CAREER_STATS, fw::UpdateCommand, &CKorView::OnUpdateCareerStats},
    };
    return kCareerStatsHandlers;
}
