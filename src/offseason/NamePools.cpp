#include "offseason/CareerManager.h"

void CCareerManager::LoadNamePools() {}

std::string CCareerManager::RandomPersonName() { return std::string(); }

void CCareerManager::GenerateStaffFile() {}
