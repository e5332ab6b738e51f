/*
 * Shows one team's finished seasons with its championships, finals and playoff years, and opens
 * that dialog from the view's command. The view copies the team names, league name and folder into
 * the dialog before running it, so the dialog works without the document. Each change of team
 * reads the history file again and passes its lines to ReadTeamHistory, which picks out that
 * team's lines and counts results by the words found in them. The dialog only displays and writes
 * nothing back.
 */
#include "reports/TeamHistoryDlg.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/LeaguePath.h"
#include "platform/Letters.h"
#include "platform/TextFile.h"
#include "reports/HistoryFiles.h"
#include "view/KorView.h"

#include <memory>

namespace {

const fw::DialogTemplate kTeamHistoryTemplate{
    CTeamHistoryDlg::kTemplateId,
    "Team Year by Year Results",
    {423, 177},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::GroupBox, fw::IDC_STATIC, 7, 4, 120, 30, "Select Team"},
        {fw::ComboBoxCtl, CTeamHistoryDlg::kTeam, 14, 15, 106, 200, "", fw::kVScroll | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 7, 38, 409, 92, "Team Result"},
        {fw::ListBoxCtl, CTeamHistoryDlg::kSeasons, 14, 49, 395, 76, "",
         fw::kBorder | fw::kVScroll | fw::kNotify | fw::kTabStop},
        {fw::ListBoxCtl, CTeamHistoryDlg::kTotals, 7, 134, 120, 36, "", fw::kBorder | fw::kNotify},
        {fw::PushButton, fw::IDOK, 366, 156, 50, 14, "Exit", fw::kDefault | fw::kTabStop},
    }};

// Only the team combo has a handler; the two list boxes are output that ShowTeamHistory refills.
const fw::Handlers<CTeamHistoryDlg> kTeamHistoryHandlers{
    {CTeamHistoryDlg::kTeam, fw::SelChange, &CTeamHistoryDlg::OnSelchangeTeam},
};

}  // namespace

CTeamHistoryDlg::CTeamHistoryDlg() : fw::Dialog(kTeamHistoryTemplate, kTeamHistoryHandlers, kHelpTopic)
{
    UseReportColors();
}

CTeamHistoryDlg::TeamHistory CTeamHistoryDlg::ReadTeamHistory(const std::vector<std::string>& lines,
                                                              const std::string& team)
{
    TeamHistory history;
    // An empty name means that no team is selected, and gives an empty history with zero counts.
    if (team.empty())
        return history;
    // The bracket closes the name, so a team called "York" does not pick up a line that starts
    // "Yorkers (50-32)".
    const std::string start = team + " (";
    for (const std::string& raw : lines) {
        // A line an earlier version wrote may name the team one byte a letter.
        const std::string line = AsUtf8(TrimmedBothEnds(raw));
        // The blank padding after the last season ends the history.
        if (line.empty())
            break;
        if (line.compare(0, start.size(), start) != 0)
            continue;
        history.seasons.push_back(line);
        // The words are looked for after the team's own name and record, so a name such as
        // "Closers" never counts as a lost series.
        const size_t record = line.find(')', start.size());
        // Without a closing bracket the result is empty: the season is still listed but adds to no
        // count.
        const std::string result = record == std::string::npos ? std::string() : line.substr(record + 1);
        // One line can raise several counts. A result with "lose" and "championship" adds a final
        // and a playoff year; one with "defeat" and "championship" adds a championship too.
        const bool defeat = result.find("defeat") != std::string::npos;
        if (result.find("championship") != std::string::npos)
            ++history.finals;
        if (defeat || result.find("lose") != std::string::npos)
            ++history.playoffs;
        if (defeat)
            ++history.championships;
    }
    return history;
}

void CTeamHistoryDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kTeam, m_cbTeam);
    dx.Control(kTotals, m_lbTotals);
    dx.Control(kSeasons, m_lbSeasons);
}

bool CTeamHistoryDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    FillTeamCombo();
    return true;
}

void CTeamHistoryDlg::FillTeamCombo()
{
    m_cbTeam.ResetContent();
    for (const std::string& name : m_strTeams)
        if (!name.empty())
            m_cbTeam.AddString(name);
    // The range check needs the filled combo; an index outside it falls back to the first entry.
    m_cbTeam.SetCurSel(m_nTeam >= 0 && m_nTeam < m_cbTeam.GetCount() ? m_nTeam : 0);
    ShowTeamHistory();
}

void CTeamHistoryDlg::OnSelchangeTeam() { ShowTeamHistory(); }

void CTeamHistoryDlg::ShowTeamHistory()
{
    m_lbSeasons.ResetContent();
    const int selected = m_cbTeam.GetCurSel();
    const std::string team = selected >= 0 ? m_cbTeam.GetLBText(selected) : std::string();
    std::vector<std::string> lines;
    try {
        // If the read throws, no lines are left, so the season list stays empty and the three
        // totals show 0.
        lines = ReadTextLines(LeagueFilePath(m_strFolder, m_strLeague, ".his"));
    } catch (const CFileException&) {
        lines.clear();  // no season finished yet
    }
    const TeamHistory history = ReadTeamHistory(lines, team);
    for (const std::string& season : history.seasons)
        m_lbSeasons.AddString(season);
    // Selects the last line of the team; with no seasons the index is -1, which in a Windows list
    // box means no selection.
    m_lbSeasons.SetCurSel(m_lbSeasons.GetCount() - 1);
    m_lbTotals.ResetContent();
    m_lbTotals.AddString(Format("Championships: %d", history.championships));
    m_lbTotals.AddString(Format("Finals: %d", history.finals));
    m_lbTotals.AddString(Format("Playoffs: %d", history.playoffs));
}

void CKorView::OnTeamResultsHistory()
{
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;
    auto dlg = std::make_unique<CTeamHistoryDlg>();
    // Keep this call ahead of the next line, which reads the team index it looks up.
    doc->FindFirstHumanTeam();
    dlg->m_nTeam = doc->m_nFirstHumanTeam;
    for (int t = 0; t < kTeamTableSize; ++t)
        dlg->m_strTeams[t] = doc->m_strTeamNames[t];
    dlg->m_strFolder = doc->m_strDataFolder;
    dlg->m_strLeague = doc->GetLeagueName();
    dlg->DoModal();
}

void CKorView::OnUpdateTeamResultsHistory(fw::CmdUI& ui)
{
    if (!CareerHistoryExists(GetDocument(), {".his"}))
        ui.Enable(false);
}

const fw::HandlerTable& CKorView::TeamHistoryHandlers()
{
    // One command id has two entries, one to run it and one to update its state. The table is
    // static because the function returns a reference to it.
    static const fw::Handlers<CKorView> kTeamHistoryHandlers{
        {ID_HISTORY_TEAM_RESULTS, fw::Command, &CKorView::OnTeamResultsHistory},
        {ID_HISTORY_TEAM_RESULTS, fw::UpdateCommand, &CKorView::OnUpdateTeamResultsHistory},
    };
    return kTeamHistoryHandlers;
}
