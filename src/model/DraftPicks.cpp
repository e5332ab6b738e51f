/*
 * Keeps the table of who owns which draft pick, moves it on by a season, values single picks and
 * records traded ones. Pick codes are split into season, round and team to index that table.
 */
#include "model/DraftPicks.h"

#include <algorithm>

// Every pick starts with its first owner, seasons and rounds 0 included.
CDraftPicks::CDraftPicks()
{
    for (auto& season : owner)
        for (auto& round : season)
            for (int c = 0; c < kTeamTableSize; ++c)
                round[c] = c;
}

// Delegating first gives the members that assignment skips a defined value.
CDraftPicks::CDraftPicks(const CDraftPicks& other) : CDraftPicks() { *this = other; }

CDraftPicks& CDraftPicks::operator=(const CDraftPicks& other)
{
    if (this == &other)
        return *this;
    // The three-dimensional table is contiguous, so it is copied as one flat run.
    std::copy(&other.owner[0][0][0], &other.owner[0][0][0] + kSeasons * kRounds * kTeamTableSize, &owner[0][0][0]);
    std::copy(other.pickList, other.pickList + kPickList, pickList);
    std::copy(other.header, other.header + 4, header);
    weight = other.weight;
    flagsA = other.flagsA;
    std::copy(other.countsA, other.countsA + 4, countsA);
    std::copy(other.pickCodes, other.pickCodes + kPickCodes, pickCodes);
    std::copy(other.seasonCounts, other.seasonCounts + 4, seasonCounts);
    std::copy(other.countsC, other.countsC + 4, countsC);
    tradeValue = other.tradeValue;
    return *this;
}

void CDraftPicks::ShiftPickYears()
{
    // Ascending order matters: season 2 is read into 1 before 3 overwrites it.
    for (int s = 1; s <= 2; ++s)
        for (int r = 0; r < kRounds; ++r)
            for (int c = 0; c < kTeamTableSize; ++c)
                owner[s][r][c] = owner[s + 1][r][c];
    for (int r = 0; r < kRounds; ++r)
        for (int c = 0; c < kTeamTableSize; ++c)
            owner[3][r][c] = c;
}

int CDraftPicks::PickTradeValue(int index, double x, double y)
{
    if (index < 0 || index >= kPickCodes) {
        tradeValue = 0;
        return 0;
    }
    // Code 2105 is season 2, round 1; with x = 10 and y = 5 the value is 10 * (10 / 5 / 1 * 3 / 4)
    // = 15.
    const int code = pickCodes[index];
    const int round = PickRound(code);
    const int season = PickSeason(code);
    // A pick without a round, a team figure of 0 or a season offset of -2 has no value.
    if (round == 0 || y == 0 || season + 2 == 0)
        tradeValue = 0;
    else
        tradeValue = x * (x / y / round * (3.0 / (season + 2)));
    return season;
}

void MarkDraftPick(CDraftPicks* picks, int owner, int code)
{
    const int season = PickSeason(code);
    const int round = PickRound(code);
    const int team = PickSlotTeam(code);
    if (code <= 0 || season < 1 || season >= CDraftPicks::kSeasons || round < 1 || round >= CDraftPicks::kRounds ||
        team < 1 || team >= kTeamTableSize)
        return;
    // Only the table in picks[0] is written: code 2105 sets owner[2][1][5].
    picks[0].owner[season][round][team] = owner;
}

void MarkDraftPicks(CDraftPicks* picks, int team, int owner)
{
    if (team < 0 || team >= kTeamTableSize)
        return;
    const CDraftPicks& record = picks[team];
    // The clamp to 0..96 keeps a bad count from reading past pickCodes.
    const int count = std::clamp(record.InTradeCount(), 0, CDraftPicks::kInTradeMax);
    for (int i = 0; i < count; ++i)
        MarkDraftPick(picks, owner, record.pickCodes[CDraftPicks::kInTradeFirst + i]);
}
