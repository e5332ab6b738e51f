#pragma once

// One player's ratings for one game, built at game set-up. Percentages are in thousandths;
// a rate per 48 is a count divided by the minutes played times 48.
class CPlayerGameRatings {
public:
    double minutesPerGame = 0;
    int twoPointPct = 0;
    int twoPointPctNet = 0;
    int freeThrowPct = 0;
    double freeThrowTripsPer48 = 0;
    double freeThrowTripsNet = 0;
    int threePointPct = 0;
    double twoPointAttemptsPer48 = 0;
    double twoPointAttemptsNet = 0;
    double possessionFigure = 0;
    double attemptFigure = 0;
    double threePointAttemptsPer48 = 0;
    double threePointAttemptsNet = 0;
    double offensiveReboundsPer48 = 0;
    double defensiveReboundsPer48 = 0;
    double assistsPer48 = 0;
    double stealsPer44 = 0;
    double turnoversPer48 = 0;
    double turnoversNet = 0;
    double blocksPer48 = 0;
    double foulsPer48 = 0;
    int injuryRisk = 0;
    int stamina = 0;

    double GetMinutesPerGame() const { return minutesPerGame; }
};
