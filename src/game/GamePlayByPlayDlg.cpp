/*
 * Lists a game's play-by-play in a dialog and prints it. The opener fills the entry array before
 * the dialog starts; initialisation then cuts the entries into rows through ListLines and loads
 * the list box. Printing reads the rows back from that list box, so the printout carries the same
 * rows as the screen.
 */
#include "game/GamePlayByPlayDlg.h"

#include "view/Printing.h"

namespace {

const fw::DialogTemplate kGamePlayByPlayTemplate{
    CGamePlayByPlayDlg::kTemplateId,
    "Current Game Play by Play",
    {258, 184},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::ListBoxCtl, CGamePlayByPlayDlg::kLines, 7, 7, 244, 156, "",
         fw::kNotify | fw::kVScroll | fw::kBorder | fw::kTabStop},
        {fw::PushButton, CGamePlayByPlayDlg::kPrint, 57, 163, 50, 14, "Print", fw::kTabStop},
        {fw::PushButton, fw::IDOK, 158, 163, 50, 14, "Exit", fw::kDefault | fw::kTabStop},
    }};

const fw::Handlers<CGamePlayByPlayDlg> kGamePlayByPlayHandlers{
    {CGamePlayByPlayDlg::kPrint, fw::Clicked, &CGamePlayByPlayDlg::OnPrint},
};

}  // namespace

CGamePlayByPlayDlg::CGamePlayByPlayDlg() : fw::Dialog(kGamePlayByPlayTemplate, kGamePlayByPlayHandlers, kHelpTopic)
{
    UseReportColors();
}

std::vector<std::string> CGamePlayByPlayDlg::ListLines(const std::string* entries, int count)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        const std::string& entry = entries[i];
        // An unused entry leaves no row at all, not even the separating blank.
        if (entry.empty())
            continue;
        size_t start = 0;
        // For "AB\nCD" the first pass takes 0 to 2 and start moves to 3; the second finds no
        // break, ends at 5 and sets start to 6, which stops the loop. After a closing break start
        // equals the size, and that empty piece adds no row.
        while (start <= entry.size()) {
            size_t end = entry.find('\n', start);
            if (end == std::string::npos)
                end = entry.size();
            if (end > start)
                lines.push_back(entry.substr(start, end - start));
            start = end + 1;
        }
        lines.emplace_back(" ");
    }
    return lines;
}

void CGamePlayByPlayDlg::DoDataExchange(fw::DataExchange& dx) { dx.Control(kLines, m_listLines); }

bool CGamePlayByPlayDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    m_listLines.ResetContent();
    for (const std::string& line : ListLines(m_strPlayByPlay, kEntries))
        m_listLines.AddString(line);
    return true;
}

void CGamePlayByPlayDlg::OnPrint()
{
    std::vector<std::string> lines;
    for (int i = 0; i < m_listLines.GetCount(); ++i)
        lines.push_back(m_listLines.GetText(i));
    PrintInColumns("Game Play by Play", "Game Play by Play", lines);
}
