// One league-file reader (or the readers of one file) on the fuzz input as that file. Built
// once per entry of the table below; KOR_FUZZ_READER names the entry.
#include "FuzzSupport.h"

#include "doc/KorDoc.h"
#include "files/CampFile.h"
#include "files/LeagueFile.h"
#include "files/LeagueHeader.h"
#include "files/ScheduleFile.h"
#include "model/DraftPicks.h"
#include "platform/FileStream.h"
#include "season/Standings.h"

#include <cstring>
#include <memory>
#include <string_view>

namespace {

struct Reader {
    const char* name;
    const char* extension;  // the file the input stands for
    void (*read)(CLeagueFile& lf, const std::string& path);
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
};

const Reader& Selected()
{
    for (const Reader& reader : kReaders)
        if (std::strcmp(reader.name, KOR_FUZZ_READER) == 0)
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
