/*
 * Sets up the end of a game for the play loop tests: league files on disk, a document and view
 * joined to each other, and an engine holding both rosters and box lines. The constructor names
 * the league and folder first, since the file paths come from the document, then creates the
 * files, fills the engine and sets the score. Tests then alter single values through Game(),
 * League() and Score() before calling the view or the document.
 */
#pragma once
#include "doc/KorDoc.h"
#include "files/ScheduleFile.h"
#include "game/GameEngine.h"
#include "platform/FileStream.h"
#include "reports/RecordBook.h"
#include "support/TempDir.h"
#include "view/KorView.h"

#include <memory>
#include <string>

// A document and a view without windows, a league of two named teams in a temporary folder
// with the blank season files a game writes, and a finished game between them in the engine:
// team 3 ("Visitors", index 2) at team 12 ("Hosts", index 11) on day index 4 of month index 1,
// slot 3.
struct GameDayFixture {
    // Members are destroyed in reverse order, so the view goes before the document it points to,
    // and the folder goes last.
    TempDir dir;
    std::unique_ptr<CKorDoc> doc = std::make_unique<CKorDoc>();
    std::unique_ptr<CKorView> view = std::make_unique<CKorView>();
    static constexpr int kVisitor = 2;
    static constexpr int kHome = 11;

    GameDayFixture()
    {
        view->SetDocument(doc.get());
        doc->m_strDataFolder = dir.Path();
        doc->m_strLeagueName = "lg";
        doc->m_nTeamCount = 12;
        for (int t = 0; t < 12; ++t) {
            doc->m_strTeamNames[t] = "Team " + std::to_string(t + 1);
            doc->m_onCourtController[t] = TeamController::Computer;
            doc->m_offCourtController[t] = TeamController::Computer;
        }
        doc->m_strTeamNames[kVisitor] = "Visitors";
        doc->m_strTeamNames[kHome] = "Hosts";
        doc->m_strVisitorTeam = "Visitors";
        doc->m_strHomeTeam = "Hosts";
        doc->m_nMonth = 1;
        doc->m_nDay = 4;
        doc->m_nGameSlot = 3;
        // The game code is visitor number * 100 + home number, both counted from 1: 3 * 100 + 12 =
        // 312.
        doc->m_nSchedule[1][4][3] = 312;
        doc->m_gameType = GameType::League;
        doc->m_nSeasonYear = 2003;

        CreateBlankSchedule(Path(".sch"));
        for (const char* ext : {".rec", ".all"})
            CKorDoc::EnsureLeagueFile(Path(ext), CRecordBook::kFileSize);
        CKorDoc::EnsureLeagueFile(Path(".pbp"), 100000);
        CKorDoc::EnsureLeagueFile(Path(".box"), 10000);
        CKorDoc::EnsureLeagueFile(Path(".tra"), 64000);

        CGameEngine& g = Game();
        g.m_nVisitorTeam = kVisitor;
        g.m_nHomeTeam = kHome;
        g.m_nPeriod = 5;  // the buzzer of regulation: period 5 has begun
        g.m_nClock = 300;
        for (int i = 1; i <= 30; ++i) {
            if (i == 15 || i == 30 || i % 15 > 12)
                continue;
            const int team = i <= 15 ? kVisitor : kHome;
            const int slot = i <= 15 ? i : i - 15;
            // A reference, so the name goes into the league itself; the engine gets its copy only
            // after the name is set.
            CPlayer& p = League(team, slot);
            p.SetName("Player " + std::to_string(i));
            g.m_pPlayers[i] = p;
            g.m_pLines[i].name = p.GetName();
            g.m_pLines[i].rosterSlot = slot;
            g.m_pLines[i].seconds = 1200;
            g.m_pLines[i].twosMade = i % 7 + 1;
            g.m_pLines[i].assists = i % 4;
        }
        Score(98, 101);
    }

    bool IsBlank(const std::string& ext, size_t from = 0, size_t n = std::string::npos) const
    {
        // An empty range counts as blank, but a start past the end of the file makes substr throw.
        const std::string bytes = ReadWholeFile(Path(ext)).substr(from, n);
        return bytes.find_first_not_of(' ') == std::string::npos;
    }
    std::string Path(const std::string& ext) const { return doc->LeaguePath(ext); }
    CGameEngine& Game() { return *doc->m_pGameEngine; }
    // The team index counts from 0 and the slot from 1, so the host's first player is 11 * 15 + 1
    // = 166.
    CPlayer& League(int team, int slot) { return doc->m_League.players[team * 15 + slot]; }
    void Score(int visitor, int home)
    {
        view->m_nScore[1] = visitor;
        view->m_nScore[2] = home;
    }
};
