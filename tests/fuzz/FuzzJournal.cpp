// The league journal's readers on the fuzz input: as the undo log of a league whose step is
// open (KOR_FUZZ_JOURNAL "undo"), or as its commit record ("commit"). The load's recovery runs
// on a small league: it may refuse, finish or take back, but no file may grow past the largest
// length of its kind, and a refusal changes nothing.
#include "FuzzSupport.h"

#include "files/LargestSizes.h"
#include "platform/FileStream.h"
#include "platform/LeagueJournal.h"
#include "platform/LeagueHold.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace {
namespace fs = std::filesystem;

const std::map<std::string, std::string> kFiles = {
    {"j.sch", "0123456789"}, {"j.pbp", "log" + std::string(40, ' ')}, {"j.sta", "statistics"},
    {"j.dta", "rosters"},    {"fnames.txt", "names"},                 {"other.dta", "other"},
};

std::map<std::string, std::string> FilesNow(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = fuzz::ReadBytes(entry.path().string());
    return files;
}

// A step played on the league and left open: its log and mark.
void PlayStep(const std::string& base)
{
    int owner = 0;
    CLeagueJournal::Take(&owner, base);
    {
        CFileStream sch(base + ".sch", CFileStream::ModeReadWrite);
        sch.Seek(2);
        sch.Write("XY");
        sch.Close();
        CFileStream pbp(base + ".pbp", CFileStream::ModeReadWrite);
        pbp.Seek(5);
        pbp.Write("game");
        pbp.SetLength(20);
        pbp.Close();
        CFileStream sta(base + ".sta", CFileStream::ModeCreate);
        sta.Write("new statistics");
        sta.Close();
    }
    CFileStream::Remove(base + ".dta");
    CLeagueJournal::Let(&owner);
}

struct Journal {
    std::string folder = fuzz::ScratchFolder();
    std::string base = folder + "j";
    std::string undo, commit;  // a step's, as seeds
    Journal()
    {
        fuzz::SilencePrompts();
        Reset();
        PlayStep(base);
        undo = fuzz::ReadBytes(base + ".und");
        commit = fuzz::ReadBytes(base + ".cmt");
        fuzz::WriteSeedIfAsked({{"undo", undo}, {"commit", commit}});
    }
    void Reset()
    {
        for (const auto& entry : fs::directory_iterator(folder))
            fs::remove(entry.path());
        for (const auto& [name, bytes] : kFiles)
            fuzz::WriteBytes(folder + name, bytes);
    }
};

Journal& TheJournal()
{
    static Journal journal;
    return journal;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallLargestLeagueFileSizes();
    TheJournal();  // writes the seeds when asked
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Journal& j = TheJournal();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const bool undo = std::string(KOR_FUZZ_JOURNAL) == "undo";
    if (undo)
        CLeagueJournal::ReadsAsUndoLog(j.base, input);
    else
        CLeagueJournal::ReadsAsCommitRecord(j.base, input);
    // The recovery on the league as the step left it, with the input in its journal file's place.
    j.Reset();
    PlayStep(j.base);
    fuzz::WriteBytes(j.base + (undo ? ".und" : ".cmt"), input);
    static const char loader = 0;
    CLeagueHold::Take(&loader, j.base);  // as a load holds the league it recovers
    const auto before = FilesNow(j.folder);
    try {
        CLeagueJournal::Recover(j.base);
    } catch (const CLeagueJournalRefusal&) {
        if (FilesNow(j.folder) != before)
            std::abort();  // a refusal changed a file
    } catch (const CFileException&) {
    }
    CLeagueHold::LetAll(&loader);
    for (const auto& [name, bytes] : FilesNow(j.folder)) {
        const size_t dot = name.find('.');
        const int64_t largest = CLeagueJournal::LargestLength(dot == std::string::npos ? "" : name.substr(dot));
        if (largest >= 0 && static_cast<int64_t>(bytes.size()) > largest)
            std::abort();
    }
    return 0;
}
