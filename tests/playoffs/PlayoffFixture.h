#pragma once
#include "doc/KorDoc.h"
#include "framework/Dialog.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "season/ScheduleDlg.h"
#include "season/Standings.h"
#include "support/ScriptedPrompt.h"
#include "support/SeasonFixture.h"
#include "view/IconButton.h"
#include "view/KorView.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The League Scores and Schedule dialog that Start Playoffs opens, left with its default button
// as a person would; any other dialog is answered OK.
inline int LeaveScheduleWithItsButton(fw::Dialog& d)
{
    if (auto* schedule = dynamic_cast<CScheduleDlg*>(&d)) {
        schedule->OnInitDialog();
        schedule->OnOK();
        return schedule->GetResult();
    }
    return fw::IDOK;
}

// A league of `teams` clubs ("Team 1", ...; eight per division) whose regular season is over:
// every pair met once and the lower team number won, by 10. A document and a view without
// windows point at it, with a Start Playoffs button of their own. Modal dialogs are answered by
// LeaveScheduleWithItsButton while it lives.
struct PlayoffLeague {
    SeasonFixture season;
    std::unique_ptr<CKorDoc> doc = std::make_unique<CKorDoc>();
    std::unique_ptr<CKorView> view = std::make_unique<CKorView>();

    explicit PlayoffLeague(int teams = 32, const std::string& rule = "8 teams per conference",
                           const std::string& r1 = "4 of 7", const std::string& r2 = "4 of 7",
                           const std::string& r3 = "4 of 7", const std::string& r4 = "4 of 7")
    {
        for (int t = 0; t < teams; ++t)
            season.AddTeam("Team " + std::to_string(t + 1), t * 4 / teams);
        for (int a = 1; a <= teams; ++a)
            for (int b = a + 1; b <= teams; ++b)
                season.Results(a, b, 1, 0);
        season.SetRule(rule, r1, r2, r3, r4);
        season.Write();
        fw::SetModalScript(LeaveScheduleWithItsButton);

        view->SetDocument(doc.get());
        view->m_pStartPlayoffsButton = new CIconButton;
        doc->m_strDataFolder = season.Folder();
        doc->SetLeagueName(season.league);
        doc->m_nTeamCount = teams;
        doc->m_nSeasonYear = 2001;
        for (int t = 0; t < teams; ++t) {
            doc->m_strTeamNames[t] = season.header.teams[t].name;
            doc->m_onCourtController[t] = TeamController::Computer;
            doc->m_offCourtController[t] = TeamController::Computer;
        }
    }

    ~PlayoffLeague() { fw::SetModalScript(nullptr); }
    PlayoffLeague(const PlayoffLeague&) = delete;
    PlayoffLeague& operator=(const PlayoffLeague&) = delete;

    std::string Path(const std::string& extension) const { return doc->LeaguePath(extension); }
    std::string Schedule() const { return ReadScheduleBytes(Path(".sch")); }

    // The Start Playoffs button, answered Yes.
    void StartPlayoffs()
    {
        ScriptedPrompt prompt;
        prompt.Answer(IdYes);
        view->OnStartPlayoffs();
    }

    // One playoff game as the end of a game stores it: the open game is found again and its
    // score stored with the series wins.
    struct Played {
        int row, series, visitor, home, visitorPoints, homePoints;
    };
    // Plays every open game until none is left (a completed round is advanced as the set-up
    // step does, by a second search); `score` gives (visitor points, home points).
    std::vector<Played> PlayAll(const std::function<std::pair<int, int>(int visitor, int home)>& score,
                                int maxGames = 200)
    {
        std::vector<Played> games;
        for (int n = 0; n < maxGames; ++n) {
            auto s = std::make_unique<CStandings>();
            CStandings::CPlayoffState state;
            int month = -1, day = -1, slot = -1;
            bool found = false;
            s->NextPlayoffGame(doc->m_strDataFolder, doc->GetLeagueName(), state, month, day, slot, found);
            if (!found)
                s->NextPlayoffGame(doc->m_strDataFolder, doc->GetLeagueName(), state, month, day, slot, found);
            if (!found)
                break;
            const auto [vp, hp] = score(s->m_nNextVisitor, s->m_nNextHome);
            s->StorePlayoffResult(Path(".sch"), day, slot, s->m_nNextVisitor, vp, s->m_nNextVisitorWins, s->m_nNextHome,
                                  hp, s->m_nNextHomeWins);
            games.push_back({day, slot, s->m_nNextVisitor, s->m_nNextHome, vp, hp});
        }
        return games;
    }
};

// The better seed (lower team number) wins by 10.
inline std::pair<int, int> FavouriteWins(int visitor, int home)
{
    return visitor < home ? std::pair{100, 90} : std::pair{90, 100};
}
