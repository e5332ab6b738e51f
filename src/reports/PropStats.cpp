/*
 * Shows a player's season as a two-row list, per-game figures above and the injury below, and
 * writes a changed injury count into the season statistics file. The opener sets m_player and the
 * file fields first; OnInitDialog then builds the columns and has FillRows draw both rows from
 * m_player. A double click on the injury row reveals the edit box and its button. OnSaveInjury
 * checks the number, writes it to the file and only then changes m_player, the list and the
 * listener's copy.
 */
#include "reports/PropStats.h"

#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/Prompt.h"
#include "reports/PropSheet.h"

namespace {

const fw::DialogTemplate kPropStatsTemplate{
    CPropStats::kTemplateId,
    "Season Stats",
    {452, 105},
    {"Arial", 8},
    fw::kChildPage,
    {
        {fw::ListView, CPropStats::kStatsList, 0, 7, 452, 75, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder | fw::kHScroll | fw::kTabStop},
        {fw::EditBox, CPropStats::kInjuryBox, 98, 87, 40, 14, "",
         fw::kAutoHScroll | fw::kBorder | fw::kTabStop | fw::kHidden},
        {fw::PushButton, CPropStats::kSaveInjury, 0, 87, 96, 14, "Click to Save Injury as -->",
         fw::kTabStop | fw::kHidden},
    }};

const fw::Handlers<CPropStats> kPropStatsHandlers{
    {CPropStats::kStatsList, fw::ItemDoubleClick, &CPropStats::OnDblClkList},
    {CPropStats::kSaveInjury, fw::Clicked, &CPropStats::OnSaveInjury},
};

constexpr fw::Color kPropStatsListColor = fw::Rgb(253, 236, 170);

const struct {
    const char* heading;
    int width;
} kColumns[] = {{"Team", 77}, {"g", 30},   {"min", 31}, {"fgm", 31}, {"fga", 31}, {"fg%", 31}, {"ftm", 31},
                {"fta", 31},  {"ft%", 31}, {"3gm", 31}, {"3ga", 31}, {"3g%", 31}, {"orb", 25}, {"reb", 31},
                {"ast", 31},  {"stl", 25}, {"to", 25},  {"blk", 25}, {"pf", 25},  {"ppg", 31}};

}  // namespace

CPropStats::CPropStats() : fw::PropertyPage(kPropStatsTemplate, kPropStatsHandlers)
{
    UseReportColors();
    SetContextMenuHelp(false);  // a right click does nothing here
}

CPropStats::~CPropStats() = default;

std::vector<std::string> CPropStats::SeasonRow(const CPlayer& player)
{
    const CStatLine& s = player.season;
    // Held as a double so that the divisions keep their fraction: 50 points in 4 games print as
    // 12.5. No games would mean dividing by zero, which is why FillRows calls this only for a
    // player with games.
    const double g = s.games;
    auto perGame = [g](int total) { return Format("%.1f", total / g); };
    // Nothing attempted gives dashes instead of a division by zero; 9 of 20 gives 45.0.
    auto percent = [](int made, int attempted) {
        return attempted == 0 ? std::string("-----") : Format("%.1f", 100.0 * made / attempted);
    };
    // Twos and threes are stored apart, while the fgm and fga columns count both together.
    const int made = s.twosMade + s.threesMade;
    const int attempted = s.twosAttempted + s.threesAttempted;
    // The order must match kColumns, one text per heading. The reb column includes the offensive
    // rebounds of the orb column. In the points, made already counts each three as two, so
    // threesMade adds the missing one: 5 twos, 2 threes and 3 free throws give 2 * 7 + 2 + 3 = 19.
    return {player.GetTeamName(),
            Format("%d", s.games),
            perGame(s.minutes),
            perGame(made),
            perGame(attempted),
            percent(made, attempted),
            perGame(s.freeThrowsMade),
            perGame(s.freeThrowsAttempted),
            percent(s.freeThrowsMade, s.freeThrowsAttempted),
            perGame(s.threesMade),
            perGame(s.threesAttempted),
            percent(s.threesMade, s.threesAttempted),
            perGame(s.offensiveRebounds),
            perGame(s.offensiveRebounds + s.rebounds),
            perGame(s.assists),
            perGame(s.steals),
            perGame(s.turnovers),
            perGame(s.blocks),
            perGame(s.fouls),
            perGame(2 * made + s.threesMade + s.freeThrowsMade)};
}

std::string CPropStats::InjuryLine(int games)
{
    return Format(games == 1 ? "injury: %d game" : "injury: %d games", games);
}

void CPropStats::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kSaveInjury, m_btnSave);
    dx.Control(kInjuryBox, m_editInjury);
    dx.Control(kStatsList, m_listStats);
}

bool CPropStats::OnInitDialog()
{
    fw::PropertyPage::OnInitDialog();
    ShowExitOnly(*this);
    m_font.Create("Arial", 12, 100);
    m_listStats.SetFont(&m_font);
    InitColumns();
    FillRows();
    return true;
}

void CPropStats::InitColumns()
{
    m_listStats.SetExtendedStyle(fw::LVS_EX_FULLROWSELECT);
    m_listStats.SetTextColor(fw::kBlack);
    m_listStats.SetBkColor(kPropStatsListColor);
    m_listStats.SetTextBkColor(kPropStatsListColor);
    for (int c = 0; c < int(std::size(kColumns)); ++c)
        m_listStats.InsertColumn(c, kColumns[c].heading, fw::LVCFMT_LEFT, kColumns[c].width);
}

// The injury must stay row 1, the index OnDblClkList tests for. A player without games gets an
// empty list, so there is no injury row to double click either.
void CPropStats::FillRows()
{
    if (m_player.season.games == 0) {
        m_listStats.DeleteAllItems();
        return;
    }
    m_listStats.SetRows({SeasonRow(m_player), {InjuryLine(m_player.injuryGames)}});
}

void CPropStats::OnDblClkList()
{
    // The search from -1 finds the first selected row; the season row, or no selection at all,
    // leaves the box and button hidden.
    if (m_listStats.GetNextItem(-1, fw::LVIS_SELECTED) != 1)
        return;
    m_editInjury.ShowWindow(fw::SW_SHOW);
    m_editInjury.SetFocus();
    m_btnSave.ShowWindow(fw::SW_SHOW);
}

void CPropStats::OnSaveInjury()
{
    int games = 0;
    fw::DataExchange dx(*this, true);
    try {
        dx.Int(kInjuryBox, games, 0, kMostInjuryGames);
    } catch (const fw::DataExchangeFailure&) {
        return;  // the standard message is shown and the box has the focus
    }
    try {
        // Thrown inside the try so that a missing path or line is reported the same way as a real
        // file error.
        if (m_strStatsFile.empty() || m_nStatsLine < 1)
            throw CFileException(m_strStatsFile, "This player has no line in the season statistics.");
        CFileStream file(m_strStatsFile, CFileStream::ModeWrite);
        const long long at = InjuryOffset(m_nStatsLine);
        if (file.Length() < at + 14)
            throw CFileException(m_strStatsFile, "The player's line lies past the end of the file.");
        WriteIntFieldAt(file, at, games, 14);
        file.Close();
    } catch (const CFileException& e) {
        ReportFileError(e);
        return;
    }
    // Reached only after the write went through; each failure above returns with the old count
    // still in m_player and on screen.
    m_player.injuryGames = games;
    FillRows();
    if (m_onInjurySaved)
        m_onInjurySaved(games);
}
