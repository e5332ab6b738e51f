#pragma once
#include <string>

#include "model/PlayerGameLine.h"

// The single-game records of a league: for the league and each of its 32 teams the three best
// marks of one game in rebounds, assists, steals, blocks and points, kept apart for league and
// playoff games. ".rec" holds the season's, ".all" those of all time, in the same layout.
class CRecordBook {
public:
    static constexpr int kCategories = 5;
    static constexpr int kPlaces = 3;
    static constexpr int kTeamBlocks = 32;
    static constexpr int kLeagueBlock = 32;
    static constexpr int kBlocks = 33;
    static constexpr int kEntries = kBlocks * kPlaces * kCategories;  // 495
    static constexpr int kPlayoffSection = 33000;
    static constexpr int kFileSize = 66000;
    static constexpr int kLines = 31;

    CRecordBook();
    virtual ~CRecordBook();

    int m_nSection = 0;
    CPlayerGameLine m_lines[kLines];
    std::string m_strName[kEntries];
    int m_nValue[kEntries] = {};
    int m_nVisitorBlock = kLeagueBlock;
    int m_nHomeBlock = kLeagueBlock;
    std::string m_strFile;

    static int EntryIndex(int block, int place, int category) { return block * 15 + place * 5 + category; }

    void LoadForGame();
    void UpdateAfterGame(bool leagueRecords);
    void InsertRecord(const std::string& name, int value, int block, int place, int category);
    void LoadAll();
};
