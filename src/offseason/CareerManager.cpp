#include "offseason/CareerManager.h"

CCareerManager::CCareerManager() : m_pPlayers(new CPlayer[kPlayerSlots]) {}

CCareerManager::~CCareerManager() { delete[] m_pPlayers; }

void CCareerManager::CreateCareerFile() {}

void CCareerManager::UpdateRosterFile(bool addYear, bool renumber) {}

void CCareerManager::WriteCareerCount(int count) {}

void CCareerManager::SaveSeasonStats() {}

void CCareerManager::ReadCareerBlock(CPlayer* seasons, const std::string& path, int id, int& round,
                                     int& pick, int& overall, int& seasonsPlayed)
{
    round = pick = overall = seasonsPlayed = 0;
}
