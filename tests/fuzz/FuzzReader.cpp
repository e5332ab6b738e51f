// One league-file reader (or the readers of one file) on the fuzz input as that file. Compiled
// once and linked into one target per entry of the table below; each target's kFuzzReaderName
// (FuzzReaderName.cpp) names its entry.
#include "FuzzSupport.h"

#include "doc/KorDoc.h"
#include "files/BlankSizes.h"
#include "files/CampFile.h"
#include "files/LeagueFile.h"
#include "files/LeagueHeader.h"
#include "files/ScheduleFile.h"
#include "game/GameLogs.h"
#include "model/DraftPicks.h"
#include "offseason/NamePools.h"
#include "platform/FileStream.h"
#include "platform/TextFile.h"
#include "reports/DraftHistoryDlg.h"
#include "reports/HallOfFameDlg.h"
#include "reports/HistoryFiles.h"
#include "reports/PlayByPlayLogDlg.h"
#include "reports/RecordBook.h"
#include "reports/SavedBoxScoresDlg.h"
#include "reports/TeamHistoryDlg.h"
#include "season/LeagueCommit.h"
#include "season/Standings.h"
#include "transactions/FrontOffice.h"
#include "transactions/TransactionLog.h"
#include "transactions/TransactionLogDlg.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>

extern const char* const kFuzzReaderName;

namespace {

struct Reader {
    const char* name;
    const char* extension;  // the file the input stands for
    void (*read)(CLeagueFile& lf, const std::string& path);
    std::string (*seed)() = nullptr;  // for a file the demo league's first load does not make
};

// Every player slot a career record is looked up for holds an id, as after a load.
void GiveIds(CLeagueFile& lf)
{
    for (int slot = 0; slot <= 580; ++slot) {
        lf.m_League.players[slot].id = slot;
        lf.m_League.players[slot].fullName = "Fuzz Player";
        lf.m_League.players[slot].age = 20 + slot % 15;
    }
}

std::string DemoFile(const char* extension) { return fuzz::DemoLeagueFiles().at(extension); }

std::string DataFile(const char* name)
{
    return fuzz::ReadBytes((std::filesystem::path(KOR_SOURCE_DIR) / "data" / name).string());
}

// Every game of a box-score or play-by-play log, listed as the viewers list a team's games and
// then read as they show one.
template <class ReadGame>
void ReadGameLog(const std::string& path, int stride, ReadGame&& readGame)
{
    CFileStream file(path, CFileStream::ModeRead);
    const int count = std::min(ReadGameLogCount(file, stride), kMaxSavedGames);
    for (int game = 1; game <= count; ++game) {
        file.Seek(kGameLogFirstRecord + static_cast<int64_t>(game - 1) * stride);
        const CGameLogHeader header = DecodeGameLogHeader(file.Read(kGameLogHeaderSize));
        if (game == 1)
            ReadSavedGames(path, stride, header.visitor);
        readGame(game, header);
    }
}

// A book as a game reads and updates it: the league's and two teams' blocks of one section.
void PlayIntoRecordBook(const std::string& path, int section)
{
    static CRecordBook& book = *new CRecordBook;
    book.m_strFile = path;
    book.m_nSection = section;
    book.m_nVisitorBlock = 3;
    book.m_nHomeBlock = CRecordBook::kLeagueBlock;
    book.LoadAll();
    for (int n = 1; n < CRecordBook::kLines; ++n) {
        book.m_lines[n] = CPlayerGameLine();
        book.m_lines[n].assists = n;
        book.m_lines[n].steals = 31 - n;
    }
    book.LoadForGame();
    book.UpdateForGame();
}

CKorDoc& Document()
{
    static CKorDoc* doc = [] {
        auto* d = new CKorDoc;
        d->m_strDataFolder = fuzz::ScratchFolder();
        d->SetLeagueName("fuzz");
        d->m_nTeamCount = 32;
        return d;
    }();
    return *doc;
}

const Reader kReaders[] = {
    {"roster", ".dta",
     [](CLeagueFile& lf, const std::string& path) {
         lf.ReadRosters(path, 0);
         lf.ReadRosters(path, CLeagueFile::kRosterInitialStart);
     }},
    {"statistics", ".sta",
     [](CLeagueFile& lf, const std::string& path) {
         lf.ReadSeasonStats(path, false);
         lf.ReadPlayoffStats(path);
         lf.ReadTeamTotals(path);
         lf.ReadPlayoffTeamTotals(path);
         lf.ReadLeagueAverages(path);
         lf.ReadSeasonStats(path, true);
     }},
    {"contracts", ".sal",
     [](CLeagueFile& lf, const std::string& path) {
         lf.ReadContracts(path, false);
         lf.ReadContracts(path, true);
     }},
    {"franchises", ".frn", [](CLeagueFile& lf, const std::string& path) { lf.ReadFranchises(path); }},
    {"budgets", ".bud", [](CLeagueFile& lf, const std::string& path) { lf.ReadBudgets(path); }},
    {"proposals", ".fut", [](CLeagueFile& lf, const std::string& path) { lf.ReadFranchiseProposals(path); }},
    {"camp", ".cam", [](CLeagueFile& lf, const std::string& path) { lf.ReadCampFile(path); }},
    {"offcourt", ".msc",
     [](CLeagueFile& lf, const std::string& path) {
         lf.ReadContractRatings(path, false);
         lf.ReadContractRatings(path, true);
     }},
    {"career", ".car",
     [](CLeagueFile& lf, const std::string& path) {
         GiveIds(lf);
         lf.ReadCareerFile(path);
     }},
    {"prospects", ".kie", [](CLeagueFile& lf, const std::string& path) { lf.ReadProspectPool(path); }},
    {"schedule", ".sch",
     [](CLeagueFile& lf, const std::string& path) {
         lf.ReadSchedule(path);
         lf.HasScheduleResults(path);
         lf.HasPlayoffSchedule(path);
         static CStandings& standings = *new CStandings;
         CLeagueStructure names;
         standings.LoadLeague(fuzz::ScratchFolder(), "fuzz", names);
         const std::string bytes = ReadScheduleBytes(path);
         PlayoffHeaderAt(bytes);
         for (int row = 0; row < kPlayoffRows; ++row)
             for (int series = 0; series < kPlayoffSeries; ++series)
                 PlayoffCellAt(bytes, row, series);
     }},
    {"header", ".lge",
     [](CLeagueFile& lf, const std::string& path) {
         CLeagueHeader header;
         ReadLeagueHeaderFile(path, header);
         lf.GetLeagueStartYear(path);
     }},
    {"picks", ".own",
     [](CLeagueFile& lf, const std::string& path) {
         static CDraftPicks& picks = *new CDraftPicks;
         picks.ReadPickFile(path);
     }},
    {"staff", ".fro", [](CLeagueFile&, const std::string&) { Document().ReadFrontOffice(); }},
    {"season", "season.txt", [](CLeagueFile& lf, const std::string& path) { CKorDoc::ReadSeasonFile(path); }},
    {"records", ".rec",
     [](CLeagueFile&, const std::string& path) {
         PlayIntoRecordBook(path, CRecordBook::kLeagueSection);
         PlayIntoRecordBook(path, CRecordBook::kPlayoffSection);
     }},
    {"transactions", ".tra",
     [](CLeagueFile& lf, const std::string& path) {
         GiveIds(lf);
         std::vector<CTransactionLogEntry> entries;
         for (const std::string& record : CTransactionLog::ReadRecords(path))
             entries.push_back(ParseLogRecord(record));
         static const std::string names[kTeamTableSize] = {"Fuzz One", "Fuzz Two"};
         for (const int view : {CTransactionLogDlg::kViewTransactions, CTransactionLogDlg::kViewInjuries})
             for (const int team : {0, 1, 2})
                 CTransactionLogDlg::ListRows(entries, view, team, lf.m_League, names);
         CTransactionLog::Append(path, {InjuryLogRecord(LogDate{1, 2, 2026}, 7, 1, 5)});
     }},
    {"boxscores", ".box",
     [](CLeagueFile&, const std::string& path) {
         ReadGameLog(path, kBoxScoreStride, [&](int game, const CGameLogHeader& header) {
             CSavedBoxScoresDlg::ReadSide(path, game, CSavedBoxScoresDlg::kVisitorSide, header.visitor);
             CSavedBoxScoresDlg::ReadSide(path, game, CSavedBoxScoresDlg::kHomeSide, header.home);
         });
     }},
    {"playbyplay", ".pbp",
     [](CLeagueFile&, const std::string& path) {
         ReadGameLog(path, kPlayByPlayStride,
                     [&](int game, const CGameLogHeader&) { CPlayByPlayLogDlg::ReadGame(path, game); });
     }},
    {"awards", ".awa",
     [](CLeagueFile& lf, const std::string& path) {
         lf.ReadAwardsFirstSeason(path);
         lf.ReadAwards(path);
     }},
    {"arena", "arena.frn",
     [](CLeagueFile&, const std::string& path) {
         // An imported arena file placed for a new league's teams.
         static const int kSource[4] = {3, 0, -1, 1};
         const std::string target = fuzz::ScratchFolder() + "arena-target.frn";
         std::remove(target.c_str());
         ImportFranchises(path, target, kSource, 4, 2);
     },
     [] { return DemoFile(".frn"); }},
    {"city", "default.frn",
     [](CLeagueFile& lf, const std::string& path) {
         // The default cities as a league reset takes them.
         lf.ReadFranchises(path);
         const std::string target = fuzz::ScratchFolder() + "city-target.frn";
         std::remove(target.c_str());
         lf.CreateBlankFilePair(target, blank_size::kFranchises);
         lf.WriteFranchises(target);
     },
     [] { return DataFile("default.frn"); }},
    {"rookies", ".roo",
     [](CLeagueFile& lf, const std::string& path) {
         lf.ReadProspectPool(path);
         CFrontOffice::IsStageFlagClear(path);
     },
     [] { return DemoFile(".kie"); }},
    {"draft", ".dra",
     [](CLeagueFile&, const std::string& path) {
         const std::vector<std::string> headers = ReadDraftHistoryHeaders(path);
         CFileStream file(path, CFileStream::ModeRead);
         for (int block = 0; block < static_cast<int>(headers.size()); ++block)
             CDraftHistoryDlg::DraftedLines(ReadDraftHistoryBlock(file, block));
     },
     [] {
         std::string block = "***** 2026 rookie draft *****\r\n";
         for (int pick = 1; pick <= 3; ++pick)
             block += "  1  " + std::to_string(pick) + "  Fuzz Player " + std::to_string(pick) + "  PG  Team\r\n";
         block.resize(20001, ' ');
         return " " + block;
     }},
    {"history", ".his",
     [](CLeagueFile&, const std::string& path) {
         // Each team's history as the Team History window shows it, by the names the lines open
         // with, and by none.
         const std::vector<std::string> lines = ReadTextLines(path);
         CTeamHistoryDlg::ReadTeamHistory(lines, "");
         for (size_t i = 0; i < std::min<size_t>(lines.size(), 4); ++i)
             CTeamHistoryDlg::ReadTeamHistory(lines, TrimmedBothEnds(lines[i].substr(0, lines[i].find(" ("))));
     },
     [] {
         // Two seasons' blocks of 4,000 bytes, as the end of the playoffs appends them.
         std::string file;
         for (const char* year : {"2026", "2027"}) {
             std::string block = std::string("Fuzz One (50-32) defeat Fuzz Two in the championship (") + year +
                                 ")\r\nFuzz Two (41-41) lose to Fuzz One in the championship (" + year +
                                 ")\r\nFuzz Three (20-62) (" + year + ")\r\n";
             block.resize(4000, ' ');
             file += block;
         }
         return file;
     }},
    {"halloffame", ".hof",
     [](CLeagueFile&, const std::string& path) { CHallOfFameDlg::ReadInductees(ReadTextLines(path)); },
     [] {
         // A class of two in a block of 1,000 bytes, as the camp appends it.
         std::string block = "PG Fuzz Player One  123  2026 \r\n C Fuzz Player Two  45   2026 \r\n";
         block.resize(1000, ' ');
         return block;
     }},
    {"averages", ".avg",
     [](CLeagueFile& lf, const std::string& path) { lf.ReadLeagueAverages(path); },
     [] {
         auto lf = std::make_unique<CLeagueFile>();
         lf->ReadRosters(fuzz::DemoLeagueFolder() + "demo.dta", 0);
         lf->m_League.ComputePositionAverages();
         const std::string path = fuzz::ScratchFolder() + "seed.avg";
         fuzz::WriteBytes(path, std::string());
         lf->WriteLeagueAverages(path);
         return fuzz::ReadBytes(path);
     }},
    {"names", "fnames.txt",
     [](CLeagueFile& lf, const std::string& path) {
         lf.LoadNameLists(path, path);
         static std::string& pool = *new std::string[kNamePoolSize];
         LoadNamePool(path, &pool);
         CheckNamePools(&pool, &pool, false, path);
         DrawPersonName(&pool, &pool, false, path);
     },
     [] { return DataFile("fnames.txt"); }},
};

const Reader& Selected()
{
    for (const Reader& reader : kReaders)
        if (std::strcmp(reader.name, kFuzzReaderName) == 0)
            return reader;
    std::abort();
}

std::string PathOf(const Reader& reader)
{
    const std::string extension = reader.extension;
    return fuzz::ScratchFolder() + (extension[0] == '.' ? "fuzz" + extension : extension);
}

}  // namespace

std::string FuzzReaderSeed();

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SilencePrompts();
    fuzz::WriteSeedIfAsked(FuzzReaderSeed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Reader& reader = Selected();
    static const std::string path = PathOf(reader);
    // One league object for the whole run: building one costs far more than any reader, and
    // every reader sets what it reads.
    static CLeagueFile& lf = *new CLeagueFile;
    fuzz::WriteBytes(path, data, size);
    try {
        reader.read(lf, path);
    } catch (const CFileException&) {
        // A file the reader cannot use is reported by whoever called it: no fault here.
    }
    return 0;
}

// The seed of this reader's corpus: the demo league's file of its kind.
std::string FuzzReaderSeed()
{
    const Reader& reader = Selected();
    if (reader.seed)
        return reader.seed();
    const auto& files = fuzz::DemoLeagueFiles();
    const auto it = files.find(reader.extension);
    if (it != files.end())
        return it->second;
    if (std::string_view(reader.extension) == ".cam") {
        const std::string path = fuzz::ScratchFolder() + "seed.cam";
        CreateBlankCampFile(path);
        return fuzz::ReadBytes(path);
    }
    if (std::string_view(reader.extension) == "season.txt") {
        std::string image(CKorDoc::kSeasonFileLength, ' ');
        image.replace(64, 4, "demo");
        image.replace(128, 3, std::string("95\0", 3));
        return image;
    }
    return std::string();
}
