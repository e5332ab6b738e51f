/*
 * Lists the inductees from the league's .hof file and opens a career report for the chosen line.
 * ReadHallOfFame turns the file into display texts and player ids, kept in two parallel sequences,
 * the list box and m_nPlayerIds. OpenCareer uses the selected line number to find the id in the
 * second, so the two must be cleared and filled together. OnHallOfFame sets the folder, league and
 * document before DoModal; without the document no report opens.
 */
#include "reports/HallOfFameDlg.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/LeaguePath.h"
#include "platform/Prompt.h"
#include "platform/TextFile.h"
#include "reports/HistoryFiles.h"
#include "reports/PlayerReport.h"
#include "view/KorView.h"

#include <memory>

namespace {

const fw::DialogTemplate kHallOfFameTemplate{
    CHallOfFameDlg::kTemplateId,
    "Hall of Fame Inductees",
    {234, 133},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::GroupBox, fw::IDC_STATIC, 7, 4, 220, 104, "Double Click For Player Career Stats"},
        {fw::ListBoxCtl, CHallOfFameDlg::kInductees, 14, 16, 206, 86, "",
         fw::kBorder | fw::kVScroll | fw::kNotify | fw::kTabStop},
        {fw::PushButton, CHallOfFameDlg::kCareerStats, 7, 113, 80, 14, "Player Career Stats",
         fw::kHidden | fw::kTabStop},
        {fw::PushButton, fw::IDOK, 177, 113, 50, 14, "Exit", fw::kDefault | fw::kTabStop},
    }};

const fw::Handlers<CHallOfFameDlg> kHallOfFameHandlers{
    {CHallOfFameDlg::kInductees, fw::DoubleClicked, &CHallOfFameDlg::OnDblclkInductee},
    {CHallOfFameDlg::kCareerStats, fw::Clicked, &CHallOfFameDlg::OnPlayerCareerStats},
};

// substr throws when the start lies past the end, so a line too short for a column gives an empty
// field instead.
std::string Cut(const std::string& line, size_t start, size_t length)
{
    return start < line.size() ? line.substr(start, length) : std::string();
}

}  // namespace

CHallOfFameDlg::CHallOfFameDlg() : fw::Dialog(kHallOfFameTemplate, kHallOfFameHandlers, kHelpTopic)
{
    UseReportColors();
}

std::vector<CHallOfFameDlg::Inductee> CHallOfFameDlg::ReadInductees(const std::vector<std::string>& lines)
{
    std::vector<Inductee> inductees;
    for (const std::string& raw : lines) {
        const std::string line = TrimmedBothEnds(raw);
        // The blank remainder after the last election ends the list.
        if (line.empty())
            break;
        // A centre's " C" lost its leading blank to the trimming, so his columns sit one left.
        const std::string position = Cut(line, 0, 2);
        // Untrimmed columns are position 0-1, name 3-18, id 19-23 and year from 24. A trimmed "C
        // Name" has its name at 2, the id at 18 and the year at 23.
        const size_t shift = position == "C " ? 1 : 0;
        const std::string name = ParseTextField(Cut(line, 3 - shift, 16));
        const int id = ParseIntField(Cut(line, 19 - shift, 5));
        const std::string year = Cut(line, 24 - shift, 5);
        inductees.push_back({position + " " + name + " was elected in " + year + ".", id});
    }
    return inductees;
}

void CHallOfFameDlg::DoDataExchange(fw::DataExchange& dx) { dx.Control(kInductees, m_lbInductees); }

bool CHallOfFameDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    ReadHallOfFame();
    return true;
}

void CHallOfFameDlg::ReadHallOfFame()
{
    m_lbInductees.ResetContent();
    m_nPlayerIds.clear();
    std::vector<std::string> lines;
    try {
        // Any file error takes the same path as a missing file: no message, and the list stays
        // empty.
        lines = ReadTextLines(LeagueFilePath(m_strFolder, m_strLeague, ".hof"));
    } catch (const CFileException&) {
        lines.clear();  // no Hall of Fame yet: an empty list
    }
    for (const Inductee& inductee : ReadInductees(lines)) {
        m_lbInductees.AddString(inductee.text);
        m_nPlayerIds.push_back(inductee.playerId);
    }
    // Selects the latest election, the last line; an empty list gets -1, which OpenCareer turns
    // away.
    m_lbInductees.SetCurSel(m_lbInductees.GetCount() - 1);
}

void CHallOfFameDlg::OpenCareer(bool withContract)
{
    const int line = m_lbInductees.GetCurSel();
    // The bounds check protects the index into m_nPlayerIds, and the document is needed because it
    // is dereferenced below.
    if (line < 0 || line >= static_cast<int>(m_nPlayerIds.size()) || !m_pDoc)
        return;
    CPlayer player;
    // The id is the one field filled in here; name and position go along in the caption, which is
    // the list line's own text.
    player.id = m_nPlayerIds[static_cast<size_t>(line)];
    const std::string caption = m_lbInductees.GetText(line);
    if (withContract)
        OpenPlayerReport(this, *m_pDoc, player, -1, 0, {1, 0}, caption);
    else
        OpenPlayerReport(this, *m_pDoc, player, -1, 0, {1, 0, 1}, caption);
}

// This handler and the next differ only in the list of numbers passed on: {1, 0, 1} for a double
// click, {1, 0} for the button.
void CHallOfFameDlg::OnDblclkInductee() { OpenCareer(false); }

void CHallOfFameDlg::OnPlayerCareerStats() { OpenCareer(true); }

void CKorView::OnHallOfFame()
{
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;
    auto dlg = std::make_unique<CHallOfFameDlg>();
    dlg->m_strFolder = doc->m_strDataFolder;
    dlg->m_strLeague = doc->GetLeagueName();
    dlg->m_pDoc = doc;
    dlg->DoModal();
}

void CKorView::OnUpdateHallOfFame(fw::CmdUI& ui)
{
    if (!CareerHistoryExists(GetDocument(), {".hof"}))
        ui.Enable(false);
}

const fw::HandlerTable& CKorView::HallOfFameHandlers()
{
    static const fw::Handlers<CKorView> kHallOfFameHandlers{
        {ID_HISTORY_HALL_OF_FAME, fw::Command, &CKorView::OnHallOfFame},
        {ID_HISTORY_HALL_OF_FAME, fw::UpdateCommand, &CKorView::OnUpdateHallOfFame},
    };
    return kHallOfFameHandlers;
}
