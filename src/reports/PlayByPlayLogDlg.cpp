/*
 * Shows the commentary of a team's saved games, read from a log of fixed-size records. A change of
 * team refills the game list and then shows a game, while a click on a game only replaces the
 * commentary. Printing takes its text from the list box and not from the log, so the paper matches
 * the screen.
 */
#include "reports/PlayByPlayLogDlg.h"

#include "platform/FileStream.h"
#include "platform/Letters.h"
#include "platform/Prompt.h"
#include "view/Printing.h"

namespace {

const fw::DialogTemplate kPlayByPlayLogTemplate{
    CPlayByPlayLogDlg::kTemplateId,
    "View Saved Play by Play Logs",
    {522, 192},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::GroupBox, fw::IDC_STATIC, 4, 0, 114, 29, "Select Team"},
        {fw::ComboBoxCtl, CPlayByPlayLogDlg::kTeam, 9, 11, 103, 133, "",
         fw::kDropDownList | fw::kVScroll | fw::kTabStop},
        // Narrow enough for a screen 800 pixels wide: the team names give way, and no score
        // stands behind a scroll bar.
        {fw::GroupBox, fw::IDC_STATIC, 4, 36, 250, 136, "Saved Game"},
        {fw::ListView, CPlayByPlayLogDlg::kGames, 6, 47, 245, 122, "",
         fw::kSingleSel | fw::kShowSelAlways | fw::kNoSortHeader | fw::kOwnerDraw | fw::kBorder | fw::kTabStop},
        // A line of play by play stands whole, or scrolls sideways when long team names make
        // it wider than the box.
        {fw::GroupBox, fw::IDC_STATIC, 257, 1, 261, 173, "Play By Play"},
        {fw::ListBoxCtl, CPlayByPlayLogDlg::kCommentary, 263, 12, 249, 165, "",
         fw::kNotify | fw::kBorder | fw::kVScroll | fw::kHScroll | fw::kTabStop},
        {fw::PushButton, CPlayByPlayLogDlg::kPrint, 263, 177, 62, 12, "Print", fw::kTabStop},
        {fw::PushButton, CPlayByPlayLogDlg::kExit, 349, 177, 62, 12, "Exit", fw::kDefault | fw::kTabStop},
    }};

const fw::Handlers<CPlayByPlayLogDlg> kPlayByPlayLogHandlers{
    {CPlayByPlayLogDlg::kTeam, fw::SelChange, &CPlayByPlayLogDlg::OnSelectTeam},
    {CPlayByPlayLogDlg::kGames, fw::ItemClick, &CPlayByPlayLogDlg::ShowGame},
    {CPlayByPlayLogDlg::kPrint, fw::Clicked, &CPlayByPlayLogDlg::OnPrint},
};

}  // namespace

CPlayByPlayLogDlg::CPlayByPlayLogDlg() : fw::Dialog(kPlayByPlayLogTemplate, kPlayByPlayLogHandlers, kHelpTopic)
{
    UseReportColors();
}

void CPlayByPlayLogDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kGames, m_games.m_listGames);
    dx.Control(kTeam, m_games.m_comboTeam);
    dx.Control(kCommentary, m_listCommentary);
}

// Works on views into the caller's buffer and copies only the finished sentences.
// "Tip-off.\r\nGood pass.\nReb" gives "Tip-off.", "Good pass." and the spacer; "Reb" has no line
// feed and is dropped.
void CPlayByPlayLogDlg::AddLineItems(std::string_view line, std::vector<std::string>& items)
{
    // The text ends at the first NUL. Without one, find returns npos and substr keeps the whole
    // line.
    line = line.substr(0, line.find('\0'));
    if (line.empty() || line[0] == ' ')
        return;
    for (size_t end; (end = line.find('\n')) != std::string_view::npos; line.remove_prefix(end + 1)) {
        std::string_view sentence = line.substr(0, end);
        // A log written with CR LF line ends reads the same.
        if (!sentence.empty() && sentence.back() == '\r')
            sentence.remove_suffix(1);
        // Two line feeds in a row add no empty item; the only blank entry is the spacer after the
        // loop.
        if (!sentence.empty())
            items.push_back(AsUtf8(sentence));
    }
    items.emplace_back(" ");
}

std::vector<std::string> CPlayByPlayLogDlg::ReadGame(const std::string& path, int game)
{
    CFileStream file(path, CFileStream::ModeRead);
    // Games count from 1, so game 1 adds no stride and game 3 adds two. The cast comes before the
    // multiplication, so the offset is computed in 64 bits and can't overflow an int.
    file.Seek(kGameLogFirstRecord + static_cast<int64_t>(game - 1) * kPlayByPlayStride + kGameLogHeaderSize);
    const std::string bytes = file.Read(static_cast<size_t>(kPlayByPlayMaxLines) * kPlayByPlayLineWidth);
    std::vector<std::string> items;
    // A last piece shorter than a full line is still handled, since substr stops at the end of the
    // buffer.
    for (size_t at = 0; at < bytes.size(); at += kPlayByPlayLineWidth)
        AddLineItems(std::string_view(bytes).substr(at, kPlayByPlayLineWidth), items);
    return items;
}

bool CPlayByPlayLogDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    m_games.SetUp(m_strTeams, m_nFirstTeam);
    // Called directly to fill the games and commentary for the starting team; SetUp has to come
    // first, as Fill works on the picker it prepares.
    OnSelectTeam();
    return true;
}

void CPlayByPlayLogDlg::OnSelectTeam()
{
    m_games.Fill(m_strFile, kPlayByPlayStride);
    ShowGame();
}

void CPlayByPlayLogDlg::ShowGame()
{
    // Cleared before anything can return or fail, so the box never keeps the text of the game
    // shown before.
    m_listCommentary.ResetContent();
    const int game = m_games.GameOfRow(m_games.ShownRow());
    if (game <= 0)
        return;
    try {
        // ReadGame returns the complete list before the first item is added, so a read error
        // leaves the box empty and not half filled.
        for (const std::string& item : ReadGame(m_strFile, game))
            m_listCommentary.AddString(item);
    } catch (const CFileException& error) {
        ReportFileError(error);
    }
}

void CPlayByPlayLogDlg::OnPrint()
{
    const int row = m_games.ShownRow();
    if (row < 0)
        return;
    std::vector<std::string> items;
    for (int i = 0; i < m_listCommentary.GetCount(); ++i)
        items.push_back(m_listCommentary.GetText(i));
    PrintInColumns("Saved Play by Play", m_games.Title(row) + " play by play", items);
}
