/*
 * Shows one player's seasons, draft selection and awards in three lists. The opener sets the
 * player, league and folder first, because OnInitDialog reads the files from them. The seasons
 * stay in m_seasons after that one read, so a click on a column reorders them in memory and draws
 * the rows again without going back to the file.
 */
#include "reports/Page.h"

#include "platform/FileStream.h"
#include "platform/LeaguePath.h"
#include "platform/Prompt.h"
#include "reports/PropSheet.h"

namespace {

const fw::DialogTemplate kPageTemplate{
    CPage::kTemplateId,
    "Year by Year Stats",
    {464, 184},
    {"Arial", 8},
    fw::kChildPage,
    {
        {fw::GroupBox, fw::IDC_STATIC, 0, 2, 464, 104, "Click on Columns to Sort"},
        {fw::ListView, CPage::kSeasonList, 4, 12, 456, 90, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder | fw::kHScroll},
        {fw::ListBoxCtl, CPage::kDraftList, 4, 112, 92, 66, "", fw::kBorder},
        {fw::GroupBox, fw::IDC_STATIC, 102, 106, 362, 76, "Player Achievements"},
        {fw::ListBoxCtl, CPage::kAwardsList, 108, 116, 350, 62, "", fw::kBorder | fw::kVScroll},
    }};

const fw::Handlers<CPage> kPageHandlers{
    {CPage::kSeasonList, fw::ColumnClick, &CPage::OnColumnClick},
};

}  // namespace

CPage::CPage() : fw::PropertyPage(kPageTemplate, kPageHandlers)
{
    UseReportColors();
    SetContextMenuHelp(false);
}

CPage::~CPage() = default;

void CPage::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kAwardsList, m_listAwards);
    dx.Control(kDraftList, m_listDraft);
    dx.Control(kSeasonList, m_listSeasons);
}

bool CPage::OnInitDialog()
{
    fw::PropertyPage::OnInitDialog();
    ShowExitOnly(*this);
    InitStatsColumns();
    m_listDraft.SetFont(&m_font);
    m_listAwards.SetFont(&m_font);
    m_leagueTeams = LeagueTeamNames(m_strFolder, m_strLeague);
    // The page still opens when a file can't be read. The awards come second, so an error in the
    // career file leaves them unread too.
    try {
        FillDraftInfo();
        FillAwards();
    } catch (const CFileException& e) {
        ReportFileError(e);
    }
    return true;
}

void CPage::InitStatsColumns() { InitCareerColumns(m_listSeasons, m_font, 45); }

void CPage::FillDraftInfo()
{
    // One pass over the career file gives both results: the seasons go into m_seasons and the
    // draft selection is returned.
    const CareerDraft draft =
        ReadCareerSeasons(m_seasons, LeagueFilePath(m_strFolder, m_strLeague, ".car"), PlayerId());
    // The page counts the seasons he played minutes in.
    int yearsPro = 0;
    for (int e = 0; e < kHistorySeasons; ++e)
        if (m_seasons[e].minutes > 0)
            ++yearsPro;
    ShowDraftLines(m_listDraft, DraftSelectionLines(draft, yearsPro));
    FillStatsRows();
}

void CPage::FillStatsRows() { ShowCareerRows(m_listSeasons, m_seasons, m_leagueTeams); }

void CPage::FillAwards()
{
    ShowAwardLines(m_listAwards, CareerAwardLines(LeagueFilePath(m_strFolder, m_strLeague, ".sal"), PlayerId()));
}

// The sort reorders m_seasons itself, so each click starts from the order the previous one left.
// The rows must be filled again before the first is selected.
void CPage::OnColumnClick(const fw::Notify& n)
{
    SortCareerSeasons(m_seasons, n.column);
    FillStatsRows();
    SelectFirstCareerRow(m_listSeasons);
}
