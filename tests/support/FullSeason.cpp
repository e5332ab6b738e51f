#include "FullSeason.h"

#include "doc/KorDoc.h"
#include "files/ScheduleFile.h"
#include "platform/LeagueHold.h"
#include "view/KorView.h"

SeasonThroughView::SeasonThroughView() = default;
SeasonThroughView::~SeasonThroughView() = default;

void WriteFullSeason(LeagueFixture& league, int games)
{
    league.schedule.assign(kScheduleBlankSize, ' ');
    ScheduleFullSeason(league, games);
    league.WriteAll();
}

bool SeasonThroughView::Load(LeagueFixture& league, int games, bool keepLogs)
{
    view.reset();
    doc.reset();
    {
        // Written as the program writes a league, while it holds it: a league this program had
        // open (a load before this one) is refused to a writer that does not.
        const std::string base = league.Path("");
        static const char writer = 0;
        if (!CLeagueHold::Take(&writer, base))
            return false;
        struct Let {
            const std::string& base;
            ~Let() { CLeagueHold::Let(&writer, base); }
        } let{base};
        WriteFullSeason(league, games);
    }
    doc = std::make_unique<CKorDoc>();
    view = std::make_unique<CKorView>();
    view->SetDocument(doc.get());
    const bool loaded = league.LoadInto(*doc);
    doc->m_nPlayByPlaySpeed = 100;
    for (int t = 0; t < league.teamCount; ++t) {
        doc->m_nSaveBoxScores[t] = keepLogs;
        doc->m_nSavePlayByPlay[t] = keepLogs;
    }
    return loaded;
}
