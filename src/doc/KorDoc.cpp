#include "doc/KorDoc.h"

#include "doc/SideRotation.h"
#include "files/LargestSizes.h"
#include "game/Announcer.h"
#include "game/GameEngine.h"
#include "model/LeagueLimits.h"
#include "platform/FileStream.h"
#include "platform/LeagueJournal.h"
#include "platform/LeaguePath.h"
#include "transactions/TransactionEngine.h"

#include <algorithm>
#include <utility>

CKorDoc::CKorDoc()
    : m_pFrontOffices(new CFrontOffice[100]), m_pStandings(new CTeamStanding[kTeamTableSize]),
      m_pDraftPicks(new CDraftPicks[kTeamTableSize]), m_pTeams(new CTeam[201]),
      m_generalManagers(new CStaffMember[100]), m_scouts(new CStaffMember[100]), m_coaches(new CStaffMember[100])
{
    m_pGeneralManagers = m_generalManagers.get();
    m_pScouts = m_scouts.get();
    m_pCoaches = m_coaches.get();
    AddHandlers(PlayoffResultsHandlers());
    AddHandlers(GameCommandHandlers());
    AddHandlers(StandingsHandlers());
    AddHandlers(CreateLeagueHandlers());
    AddHandlers(BudgetSheetHandlers());
    AddHandlers(ArenasCitiesHandlers());
    AddHandlers(TransactionsHandlers());
    AddHandlers(RecordsHandlers());
    AddHandlers(GameScreenHandlers());
    AddHandlers(TradeSignHandlers());
    AddHandlers(LeadersHandlers());
    AddHandlers(PlayerEditorHandlers());
    m_pGameEngine = new CGameEngine();
    m_pAnnouncer = new CAnnouncer();
    InstallLargestLeagueFileSizes();  // before the journal sees a league of the document
    // The program's one document keeps what a failed unit's take-back gives back.
    s_unitKeeper = this;
    CLeagueJournal::Unit::SetStateKeeper(
        [] {
            if (s_unitKeeper) {
                s_unitKeeper->KeepUnitState();
                if (CLeagueJournal::Unit::Depth() == 1)
                    s_unitKeeper->KeepPressStart();
            }
        },
        [] {
            if (s_unitKeeper)
                s_unitKeeper->GiveBackUnitDraws();
        });
}

CKorDoc::~CKorDoc()
{
    if (s_unitKeeper == this)
        s_unitKeeper = nullptr;
    CFileStream::CloseKeptFiles();  // the league's logs, kept open from game to game
    // What was not saved stays in the undo log, for the next load to take back.
    CLeagueJournal::Let(this);
    delete[] m_pFrontOffices;
    delete[] m_pStandings;
    delete[] m_pDraftPicks;
    delete[] m_pTeams;
    // The view deletes the engine and the announcer at shutdown and clears the pointers; a
    // document that never had a view (tests, benchmarks, a failed start) frees its own.
    delete m_pGameEngine;
    delete m_pAnnouncer;
}

std::string CKorDoc::LeaguePath(const std::string& extension) const
{
    // The checks and the folder's separators depend on the folder and name alone.
    if (m_pathStem.empty() || m_strDataFolder != m_pathStemFolder || m_strLeagueName != m_pathStemLeague) {
        std::string stem = LeagueFilePath(m_strDataFolder, m_strLeagueName, "");
        m_pathStem.clear();  // a copy that throws below leaves no stem to be taken as made
        m_pathStemFolder = m_strDataFolder;
        m_pathStemLeague = m_strLeagueName;
        m_pathStem = std::move(stem);
    }
    std::string path;
    path.reserve(m_pathStem.size() + extension.size());
    path += m_pathStem;
    path += extension;
    return path;
}

bool CKorDoc::PlayoffFiguresShown() const
{
    if (m_gameType != GameType::Playoffs)
        return false;
    const CPlayer* players = m_League.players.get();
    return std::any_of(players, players + CLeagueData::kPlayers, [](const CPlayer& p) { return p.playoff.games > 0; });
}

void CKorDoc::EnsureLeagueFile(const std::string& path, long long size)
{
    if (CFileStream::Exists(path))
        return;
    CFileStream file(path, CFileStream::ModeCreate);
    // Blanks in chunks, so any size is served.
    const std::string chunk(static_cast<size_t>(std::min<long long>(size, 300000)), ' ');
    for (long long left = size; left > 0;) {
        const long long n = std::min<long long>(left, static_cast<long long>(chunk.size()));
        file.Write(chunk.data(), static_cast<size_t>(n));
        left -= n;
    }
    file.Close();
}
