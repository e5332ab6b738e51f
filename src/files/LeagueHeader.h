#pragma once
#include <string>
#include <string_view>

#include "model/LeagueLimits.h"

// The league header file (.lge): playoff rule, round formats, the two conferences and four
// divisions, the team list (entry i is team number i + 1 everywhere), the season year and the
// league options. This is the one codec of the file: every reader and writer goes through it
// and applies its own normalisations on top (see the helpers at the end).

constexpr int kHeaderRule = 0;          // 32
constexpr int kHeaderRoundFormat = 32;  // 4 x 8
constexpr int kHeaderConference = 64;   // 2 x 16
constexpr int kHeaderDivision = 96;     // 4 x 16
constexpr int kHeaderTeamEntry = 160;   // 72 per team
constexpr int kHeaderEntrySize = 72;
constexpr int kHeaderEntryController = 32;  // inside an entry: name 32, controller 8,
constexpr int kHeaderEntryConference = 40;  // conference 16, division 16
constexpr int kHeaderEntryDivision = 56;
constexpr int kHeaderYear = 3992;       // 4
constexpr int kHeaderCareer = 3996;     // 2
constexpr int kHeaderTrading = 3998;    // 2
constexpr int kHeaderInjuries = 4000;   // 2
constexpr int kHeaderTeamCount = 4002;  // 2
constexpr int kHeaderLength = 4004;

// The structure names the standings engine hands back from a load.
struct CLeagueStructure {
    std::string qualifier;       // "8 teams per conference", ...
    std::string roundFormat[4];  // "4 of 7", ..., "None"
    std::string conference[2];
    std::string division[4];  // divisions 1 and 2 in conference 1, 3 and 4 in conference 2
};

struct CLeagueHeaderTeam {
    std::string name;
    std::string controller;  // as stored (trailing blanks cut, ended at a zero byte)
    std::string conference;
    std::string division;
};

struct CLeagueHeader {
    CLeagueStructure structure;
    int teamCount = 0;  // always 0..32 once parsed
    CLeagueHeaderTeam teams[kMaxTeams];
    int year = 0;
    int careerLeague = 0;
    int trading = 0;
    int injuries = 0;  // 0 None, 1 Stat Based, 2 Random
};

// A two-byte number field: the decimal text, a one-digit value followed by a zero byte.
std::string TwoByteNumberField(int value);

// The whole file as written by the league commit: 4,004 bytes, zero bytes between the last
// entry and the year.
std::string EncodeLeagueHeader(const CLeagueHeader& header);

// Parses the bytes of a header file (short files read blank past their end). The team count
// is clamped to 0..32 so that it never indexes past the team table.
CLeagueHeader ParseLeagueHeader(std::string_view bytes);

// Reads the file with one read; false (header untouched) when it does not exist.
bool ReadLeagueHeaderFile(const std::string& path, CLeagueHeader& header);

// Whether the file is a league's header as a load first checks it: a plain file of the header's
// length naming at least one team. Empty when it is; otherwise what it is instead ("is not a
// file.", ...), to follow the file's name.
std::string LeagueHeaderFileProblem(const std::string& path);

// Creates the file anew and writes it whole.
void WriteLeagueHeaderFile(const std::string& path, const CLeagueHeader& header);

// Single-field updates in place (the file must exist; nothing else changes).
void WriteLeagueHeaderYear(const std::string& path, int year);                                       // 3992, "%d" in 4
void WriteLeagueHeaderController(const std::string& path, int team, const std::string& controller);  // 8 bytes
void WriteLeagueHeaderTrading(const std::string& path, int trading);                                 // 3998, 2 bytes

// Normalisations of the individual readers.
// Auto scheduler: blank group names take "Eastern", "Western", "Atlantic", "Central",
// "Midwest", "Pacific".
void ApplyDefaultGroupNames(CLeagueStructure& structure);
// The stored year, or `fallback` when it is 0 or blank (1999 for set-up, 2000 elsewhere).
inline int HeaderYearOr(const CLeagueHeader& header, int fallback) { return header.year == 0 ? fallback : header.year; }
