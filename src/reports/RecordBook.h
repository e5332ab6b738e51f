#pragma once
#include <array>
#include <string>
#include <string_view>

#include "model/LeagueLimits.h"
#include "model/PlayerGameLine.h"
#include "platform/FileStream.h"

// The single-game records of a league: for the league and each of its 32 teams the three best
// marks of one game in rebounds, assists, steals, blocks and points, kept apart for league and
// playoff games. ".rec" holds the season's, ".all" those of all time, in the same layout:
// section S (0 league games, 33,000 playoffs), league block at S + 1, team t's block at
// S + 1001 + 1000 t; a block is five 60-byte category rows of three 20-byte places (name 16,
// value 4).
class CRecordBook {
public:
    static constexpr int kCategories = 5;  // rebounds, assists, steals, blocks, points
    static constexpr int kPlaces = 3;
    static constexpr int kTeamBlocks = kMaxTeams;
    static constexpr int kLeagueBlock = kMaxTeams;
    static constexpr int kBlocks = kTeamTableSize;
    static constexpr int kEntries = kBlocks * kPlaces * kCategories;  // 495
    static constexpr int kLeagueSection = 0;
    static constexpr int kPlayoffSection = 33000;
    static constexpr int kFileSize = 66000;
    static constexpr int kLines = 31;
    static constexpr int kNameWidth = 16;
    static constexpr int kValueWidth = 4;
    static constexpr int kPlaceSize = 20;
    static constexpr int kRowSize = 60;
    static constexpr int kBlockSize = 300;

    CRecordBook();
    virtual ~CRecordBook();
    CRecordBook(const CRecordBook&) = delete;
    CRecordBook& operator=(const CRecordBook&) = delete;

    int m_nSection = kLeagueSection;
    CPlayerGameLine m_lines[kLines];  // 1..15 the visitors (15 their totals), 16..30 the home side
    std::string m_strName[kEntries];
    int m_nValue[kEntries] = {};
    int m_nVisitorBlock = kLeagueBlock;  // stays 32 when the side is no team of the league
    int m_nHomeBlock = kLeagueBlock;
    std::string m_strFile;

    static int EntryIndex(int block, int place, int category) { return block * 15 + place * 5 + category; }
    // Offset of a block in the file (league block for 32).
    static long long BlockOffset(int section, int block);
    // A game line's value in a category, and in all five in their order.
    static int CategoryValue(const CPlayerGameLine& line, int category);
    static std::array<int, kCategories> CategoryValues(const CPlayerGameLine& line);
    static const char* CategoryHeading(int category);

    // The league block and the two teams' blocks of the section in use. A side whose block is
    // 32 (no team matched) has no team block: only the league block is read for it.
    void LoadForGame();
    // With true both sides' lines against the league block, else each side against its own
    // team's block (a side with no team block is left out). Strictly greater values enter.
    void UpdateAfterGame(bool leagueRecords);
    // Puts one record in, shifting the lower places down, and rewrites the category's row.
    void InsertRecord(const std::string& name, int value, int block, int place, int category);
    // The league block and all 32 team blocks of the section in use.
    void LoadAll();
    // What the end of a game does with each file, in one open: LoadForGame, then
    // UpdateAfterGame(true) and UpdateAfterGame(false). The file ends byte for byte as after
    // the three calls. The file stays open for the next game's update, and the blocks read
    // for earlier games are not read again while they are sure to be as the file holds them
    // (see m_kept); so a book kept from game to game serves one file only, and no one
    // but the book itself changes its entries.
    void UpdateForGame();

private:
    using DirtyRows = bool[kBlocks][kCategories];
    void ReadBlock(std::string_view bytes, long long bytesStart, int block);
    void LoadForGame(CFileStream& file);
    void CompareGame(bool leagueRecords, DirtyRows& dirty);
    // The category's row of the block, encoded at rows[at, at + kRowSize).
    void PutRow(std::string& rows, size_t at, int block, int category) const;
    void WriteRows(CFileStream& file, const DirtyRows& dirty);
    void WriteRows(const DirtyRows& dirty);
    bool InsertInMemory(const std::string& name, int value, int block, int place, int category);

    std::string m_strRead;  // what a game's load reads: a book kept from game to game keeps its storage

    // The blocks of section m_nHeldSection whose entries write as the bytes the file holds
    // (a name put in is cut to its field only when written), while the file is still as the
    // book's last UpdateForGame left it open (m_kept: no other open of this program since, and
    // others are locked out). Each update writes every entry it changes; one whose value would
    // not read back as itself lets its block go.
    CFileStream::Left m_kept;
    int m_nHeldSection = -1;
    bool m_bHeld[kBlocks] = {};
};
