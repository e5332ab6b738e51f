#include "transactions/TransactionEngine.h"

#include "platform/LeaguePath.h"

CTransactionEngine::CTransactionEngine() : m_pDraftPicks(new CDraftPicks[kTeamTableSize]) {}

CTransactionEngine::~CTransactionEngine() { delete[] m_pDraftPicks; }

std::string CTransactionEngine::LeaguePath(const char* extension) const
{
    return LeagueFilePath(m_strDataFolder, m_strLeagueName, extension);
}
