/*
 * Shows the marks of one section of a records file in two lists. The document's command fills the
 * dialog's public members and runs it; OnInitDialog then loads the book and fills the choice box
 * before the first ShowRecords. A radio button replaces the whole book from its file and section,
 * while a new choice in the box only shows another block of the book already in memory. Both end
 * in ShowRecords, which reads through m_pBook unchecked, so LoadBook must leave a book there even
 * when the read fails.
 */
#include "reports/AllTimeRecordsDlg.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/Prompt.h"

namespace {

const fw::DialogTemplate kAllTimeRecordsTemplate{
    CAllTimeRecordsDlg::kTemplateId,
    "All Time Records",
    {356, 156},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        // Each list shows its three places under its headings at once.
        {fw::ListView, CAllTimeRecordsDlg::kScoringList, 11, 6, 333, 50, "", fw::kOwnerDraw | fw::kBorder},
        {fw::ListView, CAllTimeRecordsDlg::kDefenseList, 128, 69, 216, 50, "", fw::kOwnerDraw | fw::kBorder},
        {fw::GroupBox, fw::IDC_STATIC, 5, 59, 114, 27, "Select"},
        {fw::ComboBoxCtl, CAllTimeRecordsDlg::kChoice, 11, 68, 102, 88, "",
         fw::kDropDownList | fw::kVScroll | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 216, 122, 64, 30, "Current Season"},
        {fw::RadioButton, CAllTimeRecordsDlg::kCurrentSeason, 226, 131, 40, 8, "season", fw::kGroup | fw::kTabStop},
        {fw::RadioButton, CAllTimeRecordsDlg::kCurrentPlayoffs, 226, 140, 43, 9, "playoffs"},
        {fw::GroupBox, fw::IDC_STATIC, 283, 122, 64, 30, "All Time"},
        {fw::RadioButton, CAllTimeRecordsDlg::kAllTimeSeason, 294, 131, 40, 8, "season"},
        {fw::RadioButton, CAllTimeRecordsDlg::kAllTimePlayoffs, 294, 140, 43, 9, "playoffs"},
        {fw::PushButton, CAllTimeRecordsDlg::kExit, 157, 132, 50, 14, "Exit", fw::kDefault | fw::kTabStop},
    }};

const fw::Handlers<CAllTimeRecordsDlg> kAllTimeRecordsHandlers{
    {CAllTimeRecordsDlg::kChoice, fw::SelChange, &CAllTimeRecordsDlg::ShowRecords},
    {CAllTimeRecordsDlg::kCurrentSeason, fw::Clicked, &CAllTimeRecordsDlg::OnCurrentSeason},
    {CAllTimeRecordsDlg::kCurrentPlayoffs, fw::Clicked, &CAllTimeRecordsDlg::OnCurrentPlayoffs},
    {CAllTimeRecordsDlg::kAllTimeSeason, fw::Clicked, &CAllTimeRecordsDlg::OnAllTimeSeason},
    {CAllTimeRecordsDlg::kAllTimePlayoffs, fw::Clicked, &CAllTimeRecordsDlg::OnAllTimePlayoffs},
};

constexpr fw::Color kAllTimeRecordsListColor = fw::Rgb(253, 236, 170);
constexpr fw::Color kScoringColor = fw::Rgb(255, 251, 240);
constexpr int kRebounds = 0, kAssists = 1, kSteals = 2, kBlocks = 3, kPoints = 4;

// Each category takes two columns, holder and value, in the order of `categories`. FillList counts
// its columns the same way, so a list must get the same categories in both calls: {kSteals,
// kBlocks} puts steals in columns 0 and 1, blocks in 2 and 3.
void SetUpCategoryList(CFullRowListCtrl& list, std::initializer_list<int> categories)
{
    list.SetExtendedStyle(fw::LVS_EX_GRIDLINES | fw::LVS_EX_FULLROWSELECT);
    list.SetBkColor(kAllTimeRecordsListColor);
    list.SetTextBkColor(kAllTimeRecordsListColor);
    // Column 0 is deleted until none is left, as the later ones move down; the new headings then
    // start from an empty list.
    while (list.GetColumnCount() > 0)
        list.DeleteColumn(0);
    int column = 0;
    for (int category : categories) {
        list.InsertColumn(column++, CRecordBook::CategoryHeading(category), fw::LVCFMT_LEFT, 128);
        list.InsertColumn(column++, "#", fw::LVCFMT_LEFT, 32);
    }
}

// Places 0 to 2 as rows: each category's holder and value side by side.
void FillList(CFullRowListCtrl& list, const CRecordBook& book, int block, std::initializer_list<int> categories)
{
    list.DeleteAllItems();
    for (int place = 0; place < CRecordBook::kPlaces; ++place) {
        const int row = list.InsertItem(place, "");
        int column = 0;
        for (int category : categories) {
            // One index serves both arrays: an entry's holder and value stand at the same place in
            // m_strName and m_nValue.
            const int e = CRecordBook::EntryIndex(block, place, category);
            list.SetItemText(row, column++, book.m_strName[e]);
            list.SetItemText(row, column++, Format("%d", book.m_nValue[e]));
        }
    }
    list.FitColumns();
}

}  // namespace

CAllTimeRecordsDlg::CAllTimeRecordsDlg() : fw::Dialog(kAllTimeRecordsTemplate, kAllTimeRecordsHandlers, kHelpTopic)
{
    UseReportColors();
}

CAllTimeRecordsDlg::~CAllTimeRecordsDlg() = default;

void CAllTimeRecordsDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kChoice, m_comboChoice);
    dx.Control(kDefenseList, m_listDefense);
    dx.Control(kScoringList, m_listScoring);
}

void CAllTimeRecordsDlg::LoadBook(const std::string& file, int section)
{
    m_nSection = section;
    m_pBook = std::make_unique<CRecordBook>();
    m_pBook->m_nSection = section;
    m_pBook->m_strFile = file;
    try {
        m_pBook->LoadAll();
    } catch (const CFileException& error) {
        // A read that failed part way may have filled some of the book, so a blank one takes its
        // place before the failure is reported.
        m_pBook = std::make_unique<CRecordBook>();
        ReportFileError(error);
    }
}

bool CAllTimeRecordsDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    LoadBook(m_strRecFile, m_nSection);

    m_comboChoice.ResetContent();
    // The item data carries the block because positions in the box do not match it: the league
    // stands first, and teams without a name are left out. Team 3, with the teams before it all
    // named, stands at position 4 but carries 3.
    m_comboChoice.SetItemData(m_comboChoice.AddString(m_strLeague), CRecordBook::kLeagueBlock);
    for (int t = 0; t < CRecordBook::kTeamBlocks; ++t)
        if (!m_strTeams[t].empty())
            m_comboChoice.SetItemData(m_comboChoice.AddString(m_strTeams[t]), t);
    m_comboChoice.SetCurSel(0);

    SetUpCategoryList(m_listScoring, {kPoints, kRebounds, kAssists});
    SetUpCategoryList(m_listDefense, {kSteals, kBlocks});
    // The scoring list has a background of its own, so this must come after SetUpCategoryList,
    // which sets the common one. The text background stays as set there.
    m_listScoring.SetBkColor(kScoringColor);
    m_listScoring.SetTextColor(fw::kBlack);

    // The range of ids takes in all four buttons, making them one choice although they stand in
    // two group boxes. LoadBook has just read m_strRecFile, so the mark must go to one of the two
    // current buttons.
    CheckRadioButton(kCurrentSeason, kAllTimePlayoffs,
                     m_nSection == CRecordBook::kPlayoffSection ? kCurrentPlayoffs : kCurrentSeason);
    ShowRecords();
    return true;
}

void CAllTimeRecordsDlg::ShowRecords()
{
    const int sel = m_comboChoice.GetCurSel();
    // With nothing chosen the selection is negative and has no item data to ask for; the league's
    // block is shown.
    const int block = sel >= 0 ? int(m_comboChoice.GetItemData(sel)) : CRecordBook::kLeagueBlock;
    FillList(m_listScoring, *m_pBook, block, {kPoints, kRebounds, kAssists});
    FillList(m_listDefense, *m_pBook, block, {kSteals, kBlocks});
}

void CAllTimeRecordsDlg::OnCurrentSeason()
{
    LoadBook(m_strRecFile, CRecordBook::kLeagueSection);
    ShowRecords();
}

void CAllTimeRecordsDlg::OnCurrentPlayoffs()
{
    LoadBook(m_strRecFile, CRecordBook::kPlayoffSection);
    ShowRecords();
}

// The all-time file is read by the same two section numbers as the season's, so only the path
// differs from OnCurrentSeason. The choice in the box is left alone, and the same team stays on
// show.
void CAllTimeRecordsDlg::OnAllTimeSeason()
{
    LoadBook(m_strAllFile, CRecordBook::kLeagueSection);
    ShowRecords();
}

void CAllTimeRecordsDlg::OnAllTimePlayoffs()
{
    LoadBook(m_strAllFile, CRecordBook::kPlayoffSection);
    ShowRecords();
}

// Everything is set before DoModal, since OnInitDialog reads the paths, names and section as the
// dialog opens. The loop writes kTeamBlocks names into an array of kTeamTableSize, so the first
// must not exceed the second.
void CKorDoc::OnRecords()
{
    CAllTimeRecordsDlg dlg;
    for (int t = 0; t < CRecordBook::kTeamBlocks; ++t)
        dlg.m_strTeams[t] = m_strTeamNames[t];
    dlg.m_strRecFile = LeaguePath(".rec");
    dlg.m_strAllFile = LeaguePath(".all");
    dlg.m_strLeague = GetLeagueName();
    dlg.m_nSection = PlayoffFiguresShown() ? CRecordBook::kPlayoffSection : CRecordBook::kLeagueSection;
    dlg.DoModal();
}

const fw::HandlerTable& CKorDoc::RecordsHandlers()
{
    // Static, because the caller gets a reference: the table is built at the first call and stays
    // valid after the function returns.
    static const fw::Handlers<CKorDoc> kAllTimeRecordsHandlers{
        {ID_STATS_RECORDS, fw::Command, &CKorDoc::OnRecords},
    };
    return kAllTimeRecordsHandlers;
}
