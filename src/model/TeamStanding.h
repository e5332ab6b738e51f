#pragma once
#include <string>

#include "model/LeagueLimits.h"
#include "model/TeamController.h"

// One club's row of the standings. Records pack wins × 100 + losses; m_nVersus and
// m_dVersusPct are indexed by the opponent's team number.
class CTeamStanding {
public:
    std::string m_strTeam;
    TeamController m_control = TeamController::Computer;
    std::string m_strConference;
    std::string m_strDivision;
    int m_nRecord = 0;
    int m_nWins = 0;
    int m_nLosses = 0;
    int m_nDivisionRecord = 0;
    int m_nConferenceRecord = 0;
    int m_nHomeRecord = 0;
    int m_nRoadRecord = 0;
    double m_dWinPct = 0;
    double m_dDivisionPct = 0;
    double m_dConferencePct = 0;
    int m_nWinMargin = 0;
    int m_nVersus[kTeamTableSize] = {};
    int m_nTeamIndex = 0;
    double m_dVersusPct[kTeamTableSize] = {};
    bool m_bPlayoffField = false;
    bool m_bDivisionLeader = false;
    bool m_bPlayoffTeam = false;
    bool m_bChampion = false;
    int m_nPlayoffPoints = 0;
};
