/*
 * Shows one saved rookie draft at a time from the league's .dra file and ties the window to its
 * History menu command. OnRookieDraftHistory hands over the folder and league name before DoModal,
 * since HistoryPath is built from both. On opening, FillDraftYears puts the block headers in the
 * combo box and selects the last, then ShowDraftedPlayers reads the block at the selected index. A
 * later change of selection runs ShowDraftedPlayers again, which reopens the file.
 */
#include "reports/DraftHistoryDlg.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "platform/FileStream.h"
#include "platform/LeaguePath.h"
#include "platform/Letters.h"
#include "platform/Prompt.h"
#include "reports/HistoryFiles.h"
#include "view/KorView.h"

#include <algorithm>
#include <memory>

namespace {

const fw::DialogTemplate kDraftHistoryTemplate{
    CDraftHistoryDlg::kTemplateId,
    "Previous Rookie Drafts",
    {240, 222},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::GroupBox, fw::IDC_STATIC, 7, 4, 226, 32, "Select Year"},
        {fw::ComboBoxCtl, CDraftHistoryDlg::kDrafts, 14, 15, 150, 120, "",
         fw::kDropDownList | fw::kVScroll | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 7, 40, 226, 156, "Players Drafted"},
        {fw::ListBoxCtl, CDraftHistoryDlg::kPlayers, 14, 51, 212, 140, "",
         fw::kBorder | fw::kVScroll | fw::kNotify | fw::kTabStop},
        {fw::PushButton, fw::IDOK, 183, 201, 50, 14, "Exit", fw::kDefault | fw::kTabStop},
    }};

const fw::Handlers<CDraftHistoryDlg> kDraftHistoryHandlers{
    {CDraftHistoryDlg::kDrafts, fw::SelChange, &CDraftHistoryDlg::ShowDraftedPlayers},
};

}  // namespace

CDraftHistoryDlg::CDraftHistoryDlg() : fw::Dialog(kDraftHistoryTemplate, kDraftHistoryHandlers, kHelpTopic)
{
    UseReportColors();
}

std::vector<std::string> CDraftHistoryDlg::DraftedLines(const std::vector<std::string>& block)
{
    std::vector<std::string> lines;
    // The cap counts the header and blank lines too, so at most 199 lines reach the list. An empty
    // block gives 0 and the loop never starts.
    const size_t read = std::min<size_t>(block.size(), kMaxBlockLines);
    for (size_t i = 1; i < read; ++i) {
        const std::string& line = block[i];
        // The blank room after the block's last line is no line of the draft.
        if (TrimmedBothEnds(line).empty())
            continue;
        // A line an earlier version wrote names its players one byte a letter.
        lines.push_back(AsUtf8(line));
        // Tested after the line is added, so the end marker is shown as the last line and whatever
        // follows it in the block is left out.
        if (line == "* End of Draft *")
            break;
    }
    return lines;
}

void CDraftHistoryDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kDrafts, m_cbDrafts);
    dx.Control(kPlayers, m_lbPlayers);
}

bool CDraftHistoryDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    FillDraftYears();
    // Must follow FillDraftYears, whose selection decides which block is read.
    ShowDraftedPlayers();
    return true;
}

std::string CDraftHistoryDlg::HistoryPath() const { return LeagueFilePath(m_strFolder, m_strLeague, ".dra"); }

void CDraftHistoryDlg::FillDraftYears()
{
    m_cbDrafts.ResetContent();
    try {
        for (const std::string& header : ReadDraftHistoryHeaders(HistoryPath()))
            m_cbDrafts.AddString(header);
    } catch (const CFileException& e) {
        ReportFileError(e);
    }
    // With no headers this passes -1, the no-selection value on which ShowDraftedPlayers returns
    // early.
    m_cbDrafts.SetCurSel(m_cbDrafts.GetCount() - 1);
}

void CDraftHistoryDlg::ShowDraftedPlayers()
{
    // Cleared ahead of the early returns, so a failed read leaves an empty list and not the
    // previous draft's players.
    m_lbPlayers.ResetContent();
    const int draft = m_cbDrafts.GetCurSel();
    // No saved draft: nothing chosen, nothing to read.
    if (draft < 0)
        return;
    std::vector<std::string> block;
    try {
        CFileStream file(HistoryPath(), CFileStream::ModeRead);
        // The combo box index serves as the block number: headers were added in file order, one
        // per block, even when a header is empty. Sorting the box or skipping a header would open
        // the wrong draft.
        block = ReadDraftHistoryBlock(file, draft);
        file.Close();
    } catch (const CFileException& e) {
        ReportFileError(e);
        return;
    }
    for (const std::string& line : DraftedLines(block))
        m_lbPlayers.AddString(line);
}

void CKorView::OnRookieDraftHistory()
{
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;
    auto dlg = std::make_unique<CDraftHistoryDlg>();
    dlg->m_strFolder = doc->m_strDataFolder;
    dlg->m_strLeague = doc->GetLeagueName();
    dlg->DoModal();
}

void CKorView::OnUpdateRookieDraftHistory(fw::CmdUI& ui)
{
    if (!CareerHistoryExists(GetDocument(), {".dra"}))
        ui.Enable(false);
}

const fw::HandlerTable& CKorView::DraftHistoryHandlers()
{
    static const fw::Handlers<CKorView> kDraftHistoryHandlers{
        {ID_HISTORY_ROOKIE_DRAFTS, fw::Command, &CKorView::OnRookieDraftHistory},
        {ID_HISTORY_ROOKIE_DRAFTS, fw::UpdateCommand, &CKorView::OnUpdateRookieDraftHistory},
    };
    return kDraftHistoryHandlers;
}
