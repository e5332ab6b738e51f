/*
 * Builds the playoff report from the league's schedule file and season records, shows it in a
 * modal list, prints it and ties it to the document's menu command. The document copies the team
 * names, league name and data folder into the dialog before running it, since the report is built
 * from them as the dialog opens. The report walks the stored rows round by round, where a row is
 * one game number and a column one series. Printing takes the finished list and does not read the
 * league again.
 */
#include "season/PlayoffResultsDlg.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "model/LeagueLimits.h"
#include "platform/Fields.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/LeaguePath.h"
#include "season/Standings.h"
#include "view/ListBoxLines.h"
#include "view/Printing.h"

#include <memory>

namespace {

const fw::DialogTemplate kPlayoffResultsTemplate{
    CPlayoffResultsDlg::kTemplateId,
    "Playoff Results",
    {330, 262},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::ListBoxCtl, CPlayoffResultsDlg::kResults, 7, 7, 316, 228, "", fw::kBorder | fw::kVScroll | fw::kTabStop},
        {fw::PushButton, CPlayoffResultsDlg::kPrint, 7, 241, 50, 14, "Print", fw::kTabStop},
        {fw::PushButton, fw::IDOK, 273, 241, 50, 14, "Exit", fw::kDefault | fw::kTabStop},
    }};

const fw::Handlers<CPlayoffResultsDlg> kPlayoffResultsHandlers{
    {CPlayoffResultsDlg::kPrint, fw::Clicked, &CPlayoffResultsDlg::OnPrint},
};

}  // namespace

CPlayoffResultsDlg::CPlayoffResultsDlg() : fw::Dialog(kPlayoffResultsTemplate, kPlayoffResultsHandlers, kHelpTopic)
{
    UseReportColors();
}

// Each limit is the largest margin its words cover: a 7-point win gets by, an 8-point win beats,
// 36 or more humiliates. The blanks around the words are uneven, so ReportLines trims them.
const char* CPlayoffResultsDlg::MarginWords(int margin)
{
    if (margin <= 3)
        return " edge out the ";
    if (margin <= 7)
        return " get by the  ";
    if (margin <= 14)
        return " beat the";
    if (margin <= 21)
        return " win easily over the ";
    if (margin <= 35)
        return " blow out the ";
    return " humiliate the ";
}

std::vector<std::string> CPlayoffResultsDlg::ReportLines() const
{
    std::vector<std::string> lines;
    const char* league = m_strLeagueName.c_str();
    auto standings = std::make_unique<CStandings>();
    std::string bytes;
    // Records and schedule share one catch, so a failure of either leaves no bytes and the report
    // ends at the test of round 1's code.
    try {
        CLeagueStructure names;
        standings->LoadLeague(m_strDataFolder, m_strLeagueName, names);
        bytes = ReadScheduleBytes(LeagueFilePath(m_strDataFolder, m_strLeagueName, ".sch"));
    } catch (const CFileException&) {
        // No schedule to read: the league has no playoffs to tell.
        bytes.clear();
    }
    const CPlayoffHeader header = PlayoffHeaderAt(bytes);
    if (header.code[0].empty()) {
        lines.push_back(Format("No playoff scheduled for the league %s", league));
        return lines;
    }

    // Team numbers start at 1 but the tables at 0; the test below for teams above 0 keeps the
    // index from going negative.
    auto name = [this](int team) { return m_strTeamName[team - 1].c_str(); };
    const CTeamStanding* rows = standings->m_rows;
    int champion = 0;
    bool anyGame = false;
    bool roundGame = false;
    for (int i = 0; i < kPlayoffRows; ++i) {
        const int round = 1 + i / kPlayoffGames;
        const std::string& code = header.code[round - 1];
        // A round without a code adds nothing, not even its closing lines.
        if (code.empty())
            continue;
        if (i % kPlayoffGames == 0)
            roundGame = false;
        // The code's first digit is the number of wins that takes the series, 4 in 471100011.
        const int needed = ParseIntField(code.substr(0, 1));
        for (int k = 0; k < kPlayoffSeries; ++k) {
            const CPlayoffCell c = PlayoffCellAt(bytes, i, k);
            if (c.visitor <= 0 || c.home <= 0)
                continue;
            const CTeamStanding& v = rows[c.visitor - 1];
            const CTeamStanding& h = rows[c.home - 1];
            // An unplayed cell holds 0-0, so matchups still to come are not listed.
            if (c.visitorPoints != c.homePoints)
                lines.push_back(Format("%s %d-%d at %s %d-%d", name(c.visitor), v.m_nWins, v.m_nLosses, name(c.home),
                                       h.m_nWins, h.m_nLosses));

            // On equal wins the visitor stands in as leader; the line then speaks of a tie.
            const bool visitorLeads = c.visitorWins >= c.homeWins;
            const int leader = visitorLeads ? c.visitor : c.home;
            const int trailer = visitorLeads ? c.home : c.visitor;
            const int leaderWins = visitorLeads ? c.visitorWins : c.homeWins;
            const int trailerWins = visitorLeads ? c.homeWins : c.visitorWins;
            const char* relation = c.visitorWins == c.homeWins ? " are tied with the " : " lead the ";
            // The stored wins include this cell's own game, so the series is decided in the row
            // where a count reaches the needed wins. In the last round that leader becomes the
            // champion.
            const bool decided = c.visitorWins == needed || c.homeWins == needed;
            if (decided) {
                relation = " defeat the ";
                if (round == header.rounds)
                    champion = leader;
            }

            const bool visitorWon = c.visitorPoints >= c.homePoints;
            const int winner = visitorWon ? c.visitor : c.home;
            const int loser = visitorWon ? c.home : c.visitor;
            const int winnerPoints = visitorWon ? c.visitorPoints : c.homePoints;
            const int loserPoints = visitorWon ? c.homePoints : c.visitorPoints;
            if (winnerPoints <= 0)
                continue;
            // The words' own blanks would stand beside the line's: one blank between words.
            const std::string margin = TrimmedBothEnds(MarginWords(winnerPoints - loserPoints));
            lines.push_back(
                Format("%s %s %s %d-%d", name(winner), margin.c_str(), name(loser), winnerPoints, loserPoints));
            const std::string words = TrimmedBothEnds(relation);
            const char* joined = words.c_str();
            // Below two wins the word is "game", as in 1 game to 0. This test comes first, so a
            // decided one-game series gets no stars.
            if (leaderWins < 2)
                lines.push_back(
                    Format("%s %s %s %d game to %d ", name(leader), joined, name(trailer), leaderWins, trailerWins));
            else if (decided)
                lines.push_back(Format("*** %s %s %s %d games to %d ***", name(leader), joined, name(trailer),
                                       leaderWins, trailerWins));
            else
                lines.push_back(
                    Format("%s %s %s %d games to %d ", name(leader), joined, name(trailer), leaderWins, trailerWins));
            lines.emplace_back();
            anyGame = true;
            roundGame = true;
        }

        if (i % kPlayoffGames != kPlayoffGames - 1)
            continue;
        std::string closing;
        // A round before the last is announced only when it showed a game and the header has moved
        // past it: with header.round at 2, round 1 is completed and round 2 is not.
        if (round != header.rounds) {
            if (roundGame && round < header.round)
                closing = Format("*** Round %d completed ***", round);
        } else if (champion > 0) {
            // Only a decided final ends the playoffs; before it the last round is still to come.
            lines.push_back(Format("%s win the %s league championship", name(champion), league));
            lines.emplace_back();
            closing = "*** End of playoffs ***";
        }
        // Once a game has been told, a round with nothing to announce still adds two blank lines.
        if (anyGame) {
            lines.push_back(closing);
            lines.emplace_back();
        } else if (round == 1) {
            lines.push_back(Format("No playoff results for the league %s", league));
        }
    }
    return lines;
}

void CPlayoffResultsDlg::DoDataExchange(fw::DataExchange& dx) { dx.Control(kResults, m_listResults); }

bool CPlayoffResultsDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    FillWrapped(m_listResults, ReportLines());
    // Selecting the last row opens the list at the end of the report, where the latest games
    // stand.
    m_listResults.SetCurSel(m_listResults.GetCount() - 1);
    return true;
}

void CPlayoffResultsDlg::OnPrint()
{
    std::vector<std::string> lines;
    for (int i = 0; i < m_listResults.GetCount(); ++i)
        lines.push_back(m_listResults.GetText(i));
    PrintInColumns("Playoff Results", m_strLeagueName + " Playoff Results", lines);
}

void CKorDoc::OnPlayoffResults()
{
    auto dlg = std::make_unique<CPlayoffResultsDlg>();
    for (int t = 0; t < kTeamTableSize; ++t)
        dlg->m_strTeamName[t] = m_strTeamNames[t];
    dlg->m_strLeagueName = GetLeagueName();
    dlg->m_strDataFolder = m_strDataFolder;
    dlg->DoModal();
    m_nAutoPlay = 0;
    ShowAutoPlayState();
}

void CKorDoc::OnUpdatePlayoffResults(fw::CmdUI& ui)
{
    int64_t length = -1;
    try {
        length = CFileStream::LengthOf(LeaguePath(".sch"));
    } catch (const CFileException&) {
        length = -1;  // a name that makes no path: no schedule
    }
    // Only the length is tested here; whether playoffs exist is settled when the report reads the
    // header. The -1 of a failure lies below the offset and disables the command.
    ui.Enable(length >= kPlayoffFlagOffset);
}

const fw::HandlerTable& CKorDoc::PlayoffResultsHandlers()
{
    // The static table lasts until the program ends, so the returned reference stays valid. Inside
    // this function it hides the dialog's table of the same name.
    static const fw::Handlers<CKorDoc> kPlayoffResultsHandlers{
        {ID_SEASON_PLAYOFF_RESULTS, fw::Command, &CKorDoc::OnPlayoffResults},
        {ID_SEASON_PLAYOFF_RESULTS, fw::UpdateCommand, &CKorDoc::OnUpdatePlayoffResults},
    };
    return kPlayoffResultsHandlers;
}
