/*
 * Lets the user set ranks and active flags one team at a time on a copy of the league, which goes
 * back to the document only after OK. CKorView::OnDepthCharts fills the dialog, runs it and takes
 * the copy back. LoadTeam moves a team from the copy to the lists and StoreTeam moves it back,
 * with m_nShownTeam telling whose rows are on screen. StoreTeam therefore has to run before the
 * team changes, before the check on OK and before the rating editor opens, or the choices on
 * screen are lost.
 */
#include "editors/DepthChartDlg.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "editors/EditRatingsDlg.h"
#include "files/PlayerFields.h"
#include "model/LeagueLimits.h"
#include "model/PositionCover.h"
#include "platform/Format.h"
#include "platform/Prompt.h"
#include "reports/PlayerReport.h"
#include "view/KorView.h"

#include <algorithm>
#include <memory>
#include <span>

namespace {

// The place in this list is the stored rank itself, from 0 for "no" to 5 for "ok", so reordering
// it changes what stored ranks mean. Both lists must stay above kDepthChartTemplate, which reads
// them while the globals are built in order.
const std::vector<std::string> kRankEntries{"no", "1st", "2nd", "3rd", "4th", "ok"};
// Entry 0 is "yes" although the flag of an active player is not 0; ActiveEntry and StoreTeam each
// turn it round.
const std::vector<std::string> kActiveEntries{"yes", "no"};

constexpr int kRowTop = 39;
constexpr int kRowStep = 14;

// Runs while the globals are built, before the definition of kRowControls further down is reached.
// That works because the table holds only constants and is filled before any such code runs; a
// table computed at run time would still be zeros here.
std::vector<fw::ControlRow> DepthChartControls()
{
    std::vector<fw::ControlRow> rows{
        {fw::GroupBox, fw::IDC_STATIC, 7, 2, 160, 30, "Select Team"},
        {fw::ComboBoxCtl, CDepthChartDlg::kTeam, 14, 13, 146, 160, "", fw::kDropDownList | fw::kVScroll | fw::kTabStop},
    };
    const int rankX[CDepthChartDlg::kPositions] = {252, 292, 332, 372, 412};
    const char* headings[CDepthChartDlg::kPositions] = {"   pg", "    sg", "  sf", "   pf", "    c"};
    for (int k = 0; k < CDepthChartDlg::kPositions; ++k)
        rows.push_back({fw::StaticText, fw::IDC_STATIC, rankX[k], 28, 36, 8, headings[k]});
    rows.push_back({fw::StaticText, fw::IDC_STATIC, 452, 28, 36, 8, " active"});
    for (int n = 0; n < CDepthChartDlg::kRows; ++n) {
        const CDepthChartDlg::RowControls& c = CDepthChartDlg::kRowControls[n];
        const int y = kRowTop + kRowStep * n;
        rows.push_back({fw::PushButton, c.report, 7, y, 58, 12, "Player Report", fw::kTabStop});
        rows.push_back({fw::EditBox, c.text, 69, y, 178, 12, "", fw::kReadOnly | fw::kBorder | fw::kAutoHScroll});
        for (int k = 0; k < CDepthChartDlg::kPositions; ++k)
            rows.push_back(
                {fw::ComboBoxCtl, c.rank[k], rankX[k], y, 36, 90, "", fw::kDropDownList | fw::kTabStop, kRankEntries});
        rows.push_back(
            {fw::ComboBoxCtl, c.active, 452, y, 36, 40, "", fw::kDropDownList | fw::kTabStop, kActiveEntries});
        rows.push_back({fw::PushButton, c.ratings, 492, y, 41, 12, "Edit Ratings", fw::kTabStop});
    }
    rows.push_back({fw::PushButton, fw::IDOK, 216, 252, 50, 14, "OK", fw::kDefault | fw::kTabStop});
    rows.push_back({fw::PushButton, fw::IDCANCEL, 274, 252, 50, 14, "Cancel", fw::kTabStop});
    return rows;
}

const fw::DialogTemplate kDepthChartTemplate{CDepthChartDlg::kTemplateId,
                                             "Edit Depth Charts",
                                             {540, 273},
                                             {"Arial", 7},
                                             fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
                                             DepthChartControls()};

// The Player Report buttons are 1568 to 1575 and 1578 to 1583, the Edit Ratings buttons 1576,
// 1577 and 1584 to 1595.
const fw::Handlers<CDepthChartDlg> kDepthChartHandlers{
    {CDepthChartDlg::kTeam, fw::SelChange, &CDepthChartDlg::OnSelchangeTeam},
    {1568, 1575, fw::Clicked, &CDepthChartDlg::OnPlayerReport},
    {1578, 1583, fw::Clicked, &CDepthChartDlg::OnPlayerReport},
    {1576, 1577, fw::Clicked, &CDepthChartDlg::OnEditRatings},
    {1584, 1595, fw::Clicked, &CDepthChartDlg::OnEditRatings},
};

}  // namespace

// Each row in the order text, ranks, active, report, ratings. The ids do not run evenly: the
// ratings button goes from 1577 in the second row to 1584 in the third. Look ids up here rather
// than computing them, and keep the button ranges in kDepthChartHandlers in step.
const CDepthChartDlg::RowControls CDepthChartDlg::kRowControls[kRows] = {
    {1485, {1469, 1470, 1471, 1472, 1473}, 1549, 1568, 1576}, {1486, {1474, 1475, 1476, 1477, 1478}, 1550, 1569, 1577},
    {1487, {1479, 1480, 1481, 1482, 1483}, 1551, 1570, 1584}, {1488, {1489, 1490, 1491, 1492, 1493}, 1552, 1571, 1585},
    {1494, {1499, 1500, 1501, 1502, 1503}, 1558, 1572, 1586}, {1495, {1504, 1505, 1506, 1507, 1508}, 1559, 1573, 1587},
    {1496, {1509, 1510, 1511, 1512, 1513}, 1560, 1574, 1588}, {1497, {1514, 1515, 1516, 1517, 1518}, 1561, 1575, 1589},
    {1498, {1519, 1520, 1521, 1522, 1523}, 1562, 1578, 1590}, {1553, {1524, 1525, 1526, 1527, 1528}, 1563, 1579, 1591},
    {1554, {1529, 1530, 1531, 1532, 1533}, 1564, 1580, 1592}, {1555, {1534, 1535, 1536, 1537, 1538}, 1565, 1581, 1593},
    {1556, {1539, 1540, 1541, 1542, 1543}, 1566, 1582, 1594}, {1557, {1544, 1545, 1546, 1547, 1548}, 1567, 1583, 1595},
};

CDepthChartDlg::CDepthChartDlg() : fw::Dialog(kDepthChartTemplate, kDepthChartHandlers, kHelpTopic)
{
    UseReportColors();
}

std::string CDepthChartDlg::RowText(const CPlayer& p)
{
    return p.fullName.empty() ? "empty" : Format("%s %s", p.position.c_str(), p.fullName.c_str());
}

// Compares the member chosen by the caller in each row with the id. The result counts from 1, as
// PlayerIndex expects: RowOf(1584, &RowControls::ratings) matches at n = 2 and returns 3.
int CDepthChartDlg::RowOf(int id, int RowControls::*family)
{
    for (int n = 0; n < kRows; ++n)
        if (kRowControls[n].*family == id)
            return n + 1;
    return 0;
}

void CDepthChartDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kTeam, m_comboTeam);
    for (int n = 0; n < kRows; ++n) {
        for (int k = 0; k < kPositions; ++k)
            dx.Control(kRowControls[n].rank[k], m_comboRank[n][k]);
        dx.Control(kRowControls[n].active, m_comboActive[n]);
        // The row texts are the dialog's own and read-only: shown, never read back, so a long
        // name never holds up OK.
        if (!dx.m_bSaveAndValidate)
            dx.Text(kRowControls[n].text, m_strRowText[n]);
    }
}

// Teams without a name are skipped, so a list entry is not a team index: with teams 0 and 2 named
// and team 1 not, team 2 is entry 1. The item data keeps the real index for LoadTeam.
void CDepthChartDlg::FillTeamCombo()
{
    m_comboTeam.ResetContent();
    int select = -1;
    for (int t = 0; t < kMaxTeams; ++t) {
        if (m_strTeamName[t].empty())
            continue;
        const int entry = m_comboTeam.AddString(m_strTeamName[t]);
        m_comboTeam.SetItemData(entry, t);
        if (t == m_nInitialTeam)
            select = entry;
    }
    m_comboTeam.SetCurSel(select);
}

// Makes the team chosen in the combo the one StoreTeam writes to, and overwrites the lists without
// saving them.
void CDepthChartDlg::LoadTeam()
{
    const int sel = m_comboTeam.GetCurSel();
    m_nShownTeam = sel < 0 ? -1 : static_cast<int>(m_comboTeam.GetItemData(sel));
    if (m_nShownTeam >= 0 && m_nShownTeam < kTeamTableSize)
        m_bTeamShown[m_nShownTeam] = true;
    for (int n = 0; n < kRows; ++n) {
        if (m_nShownTeam < 0) {
            m_strRowText[n].clear();
            for (int k = 0; k < kPositions; ++k)
                m_comboRank[n][k].SetCurSel(-1);
            m_comboActive[n].SetCurSel(-1);
            continue;
        }
        const CPlayer& p = m_league.players[PlayerIndex(m_nShownTeam, n + 1)];
        m_strRowText[n] = RowText(p);
        // An empty place has nobody to rank or to dress: its lists stand blank and off, so it
        // does not read as an active player.
        const bool named = !p.fullName.empty();
        for (int k = 0; k < kPositions; ++k) {
            m_comboRank[n][k].SetCurSel(named ? RankEntry(p.*kDepthFields[k]) : -1);
            m_comboRank[n][k].EnableWindow(named);
        }
        m_comboActive[n].SetCurSel(named ? ActiveEntry(p.active) : -1);
        m_comboActive[n].EnableWindow(named);
    }
    UpdateData(false);
}

// Writes to the team in m_nShownTeam, which need not be the one the combo now names.
void CDepthChartDlg::StoreTeam()
{
    if (m_nShownTeam < 0)
        return;
    for (int n = 0; n < kRows; ++n) {
        CPlayer& p = m_league.players[PlayerIndex(m_nShownTeam, n + 1)];
        // A blank list gives -1, which is stored as rank 0. A rank outside 0..5, shown as "no",
        // also becomes 0 here.
        for (int k = 0; k < kPositions; ++k)
            p.*kDepthFields[k] = std::max(m_comboRank[n][k].GetCurSel(), 0);
        // A blank list leaves the flag as it was.
        const int active = m_comboActive[n].GetCurSel();
        if (active >= 0)
            p.active = active == 0 ? 1 : 0;
    }
}

bool CDepthChartDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    FillTeamCombo();
    LoadTeam();
    return true;
}

// The combo has already moved on, but m_nShownTeam holds the old team until LoadTeam runs. In the
// other order the new team's own values would be written back to it and the old team's edits lost.
void CDepthChartDlg::OnSelchangeTeam()
{
    StoreTeam();
    LoadTeam();
}

// Goes through the named teams, shown or not, and puts the lines on short teams before those on
// open positions. It counts players in m_league, not in the lists, so StoreTeam has to run first.
std::string CDepthChartDlg::ShortTeamsText() const
{
    // Fewer than kPlayersForAGame fit players make a team short for a game: a computer team
    // signs to fill it, and a user team takes the floor with whoever is left.
    std::string shortLines;
    std::string positionLines;
    for (int t = 0; t < kTeamTableSize; ++t) {
        if (m_strTeamName[t].empty())
            continue;
        const std::span<const CPlayer> roster(&m_league.players[PlayerIndex(t, 1)], kRows);
        // Six named players who are all active give no line about their number, since active
        // equals named. Thirteen named and none active do, and the position checks are then passed
        // over because they need an active player.
        int named = 0;
        int active = 0;
        for (const CPlayer& p : roster) {
            if (p.fullName.empty())
                continue;
            ++named;
            active += p.active != 0 ? 1 : 0;
        }
        // A roster that is merely small is not the depth chart's doing.
        if (active < named && active < kPlayersForAGame)
            shortLines += m_strTeamName[t] + " has " + std::to_string(active) + " active players.\n";
        // Nobody listed or ranked at a position: the game plays someone there out of position.
        if (const std::string open = UncoveredPositions(roster); active > 0 && !open.empty())
            positionLines += m_strTeamName[t] + " has no active player who plays " + open + ".\n";
        // Left without a first choice (a trade took him, or he was set inactive). Asked only of
        // the teams shown here: the others are not the charts the user is setting.
        if (const std::string open = PositionsWithoutFirst(roster); m_bTeamShown[t] && active > 0 && !open.empty())
            positionLines += m_strTeamName[t] + " has no active player ranked 1st at " + open + ".\n";
    }
    if (shortLines.empty() && positionLines.empty())
        return {};
    std::string text = shortLines;
    if (!shortLines.empty())
        text += "A team needs at least " + std::to_string(kPlayersForAGame) + " active players for a game.\n";
    return text + positionLines + "Keep these depth charts?";
}

// Any answer but Yes keeps the dialog open. The rows are already stored by then, but only in the
// copy, which Cancel still drops.
void CDepthChartDlg::OnOK()
{
    StoreTeam();
    const std::string warning = ShortTeamsText();
    if (!warning.empty() && Prompt(warning, MbYesNo, MbIconWarning) != IdYes)
        return;
    fw::Dialog::OnOK();
}

// StoreTeam runs first so that the player handed to the editor carries the ranks and active flag
// on screen: he comes back as a whole and replaces the slot.
void CDepthChartDlg::OnEditRatings(int id)
{
    StoreTeam();
    const int row = RowOf(id, &RowControls::ratings);
    if (m_nShownTeam < 0 || row == 0)
        return;
    CPlayer& slot = m_league.players[PlayerIndex(m_nShownTeam, row)];
    auto dlg = std::make_unique<CEditRatingsDlg>();
    dlg->m_player = slot;
    // The editor computes its averages from these players when it opens.
    for (int i = 0; i <= kLastFreeAgent; ++i)
        dlg->m_league.players[i] = m_league.players[i];
    if (dlg->DoModal() != fw::IDOK)
        return;
    // The name or position may have changed, and an empty place may now have a player, so the row
    // text and the state of its lists are set again.
    slot = dlg->m_player;
    LoadTeam();
}

// The row's list choices are not stored first: the report shows the player as the league has him.
void CDepthChartDlg::OnPlayerReport(int id)
{
    const int row = RowOf(id, &RowControls::report);
    if (!m_pDoc || m_nShownTeam < 0 || row == 0)
        return;
    const CPlayer p = m_league.players[PlayerIndex(m_nShownTeam, row)];
    if (p.fullName.empty())
        return;
    OpenPlayerReport(this, *m_pDoc, p, m_nShownTeam, row, {}, ReportCaption(p, m_strTeamName[m_nShownTeam]));
    // The report saves an injury into the document's league: the copy takes it, so that OK does
    // not put the old count back.
    const int index = PlayerIndex(m_nShownTeam, row);
    m_league.players[index].injuryGames = m_pDoc->m_League.players[index].injuryGames;
}

// On OK the whole copy replaces the document's league. Whatever changes that league while the
// dialog is open must also be carried into the copy, as OnPlayerReport does with injuries, or it
// is overwritten here.
void CKorView::OnDepthCharts()
{
    CKorDoc* doc = GetDocument();
    if (!doc || doc->m_bNoLeague)
        return;
    auto dlg = std::make_unique<CDepthChartDlg>();
    dlg->m_pDoc = doc;
    doc->FindFirstHumanTeam();
    dlg->m_nInitialTeam = doc->m_nFirstHumanTeam;
    dlg->m_strDataFolder = doc->m_strDataFolder;
    dlg->m_strLeagueName = doc->GetLeagueName();
    dlg->m_league = doc->m_League;
    for (int t = 0; t < kTeamTableSize; ++t)
        dlg->m_strTeamName[t] = doc->m_strTeamNames[t];
    if (dlg->DoModal() != fw::IDOK)
        return;
    doc->m_League = dlg->m_league;
    // Edited players change the figures behind the averages, so those that came back with the copy
    // may be out of date.
    doc->m_League.ComputePositionAverages();
    // Saved with the next save, whatever else that save would have written.
    doc->MarkRostersEdited();
}

// The table is built at the first call and lives until the program ends, so the returned reference
// stays valid.
const fw::HandlerTable& CKorView::DepthChartHandlers()
{
    static const fw::Handlers<CKorView> kDepthChartHandlers{
        {ID_ROSTERS_DEPTH_CHARTS, fw::Command, &CKorView::OnDepthCharts},
        {kDepthCharts, fw::Clicked, &CKorView::OnDepthCharts},
        {kDepthCharts, fw::Command, &CKorView::OnDepthCharts},
    };
    return kDepthChartHandlers;
}
