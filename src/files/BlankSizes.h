#pragma once

// Sizes, in blanks, of the league files as they are first created: by the league load for any
// file that is missing, and by the new-season reset for the season files.
namespace blank_size {
inline constexpr int kRosters = 144000;             // .dta
inline constexpr int kStatistics = 288000;          // .sta
inline constexpr int kTransactions = 64000;         // .tra
inline constexpr int kRecords = 66000;              // .rec
inline constexpr int kAllTimeRecords = 66000;       // .all
inline constexpr int kPlayByPlay = 100000;          // .pbp at the league load
inline constexpr int kPlayByPlayReset = 33000;      // .pbp at the new-season reset
inline constexpr int kBoxScores = 10000;            // .box
inline constexpr int kProjects = 110000;            // .fut
inline constexpr int kPreviousBudgets = 110000;     // .dub
inline constexpr int kPreviousFranchises = 110000;  // .arf
inline constexpr int kAwards = 32000;               // .awa
inline constexpr int kFranchises = 110000;          // .frn
inline constexpr int kBudgets = 110000;             // .bud
inline constexpr int kPicks = 64000;                // .own
inline constexpr int kContractRatings = 300000;     // .msc, .csm
inline constexpr int kContracts = 600000;           // .sal
inline constexpr int kProspects = 110000;           // .kie
inline constexpr int kAverages = 1024;              // .avg
inline constexpr int kDraftPool = 110000;           // .roo
}  // namespace blank_size
