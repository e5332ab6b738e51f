// The commit that ends a step: its new files and the step's changes go to the disk, then the
// commit record that makes them the league's, then the new files take their places and the
// step's log goes. From the record on, a kill leaves what the next load finishes.
#include "platform/LeagueJournalInternal.h"

#include "platform/FileCalls.h"
#include "platform/FileWork.h"
#include "platform/LeagueHold.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

using namespace league_journal;

void CLeagueJournal::Commit(const std::string& base, const std::vector<Replacement>& replacements,
                            const std::vector<std::string>& logs)
{
    CFileWork::WaitForAll();  // what was posted belongs to the step
    if (!Failed(base))
        CFileWork::RefillLeague(base);  // no game is stored without its logs
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    Watched* w = j.Find(base);
    const std::string league = NameOf(base);
    const std::string commitPath = base + kCommitExtension;
    MustBeHeld(base, commitPath);
    if (w)
        w->CheckState();
    if (w && w->Failed())
        throw CFileException(base + kUndoExtension, "the step holds half of an action that stopped on a file error: "
                                                    "it is taken back, never saved");
    const bool stepOpen = w && w->step != 0;
    // The new files and the step's changes in place are on the disk before the record that
    // makes them the league's; each file replaced is linked aside, so that a commit that fails
    // half-way can be put back.
    CommitRecord record{'C', w ? w->step : 0, {}};
    std::vector<std::string> olds(replacements.size());
    const auto dropOlds = [&olds] {
        for (const std::string& old : olds)
            if (!old.empty())
                FileCalls::Unlink(old.c_str());
    };
    std::string standing;
    const auto dropStanding = [&standing] {
        if (!standing.empty())
            FileCalls::Unlink(standing.c_str());
    };
    try {
        std::vector<ToSync> files;
        for (const Replacement& r : replacements)
            files.push_back({r.workPath, r.path, true, true});
        if (w)
            w->AddChanged(files, replacements, logs);
        std::vector<Digest> digests;
        SyncFiles(files, &digests);
        for (size_t i = 0; i < replacements.size(); ++i) {
            const Replacement& r = replacements[i];
            // Known by their bytes, which a copy of the folder keeps, and tied to the files
            // they replace as they are now.
            CommitEntry e{NameOf(r.workPath), NameOf(r.path), digests[i].length, digests[i].value, {}};
            if (!SampledFactsOf(r.path, e.replaced))
                throw CFileException(r.path, "not a plain file");
            record.entries.push_back(std::move(e));
            if (CFileStream::Exists(r.path))
                olds[i] = LinkAside(r.path);
        }
        // Without a step of its own, a record that stands is not this commit's: kept aside
        // to be put back.
        if (!stepOpen && CFileStream::Exists(commitPath))
            standing = LinkAside(commitPath);
        WriteWhole(commitPath, CommitBytes(league, record), true);
    } catch (...) {
        dropOlds();
        dropStanding();
        throw;
    }
    // From here the record decides: a failure puts back what was renamed and the step's mark.
    size_t renamed = 0;
    try {
        SyncFolder(base);
        for (; renamed < replacements.size(); ++renamed)
            if (FileCalls::Rename(replacements[renamed].workPath.c_str(), replacements[renamed].path.c_str()) != 0)
                Fail(replacements[renamed].path, errno);
        SyncFolder(base);
    } catch (...) {
        bool undone = true;
        while (undone && renamed-- > 0) {
            const std::string& path = replacements[renamed].path;
            // Its new bytes back under their work name first: killed on the way, the record
            // still finds each new file, in place or under its work name, and a load finishes it.
            // An undoing refused half way stops there, the record standing: the new file stays
            // where the record finds it, and the load finishes the commit.
            undone = FileCalls::Link(path.c_str(), replacements[renamed].workPath.c_str()) == 0 &&
                     (olds[renamed].empty() ? FileCalls::Unlink(path.c_str())
                                            : FileCalls::Rename(olds[renamed].c_str(), path.c_str())) == 0;
            if (undone)
                olds[renamed].clear();
        }
        // Without its mark back, the record names work files that are gone: a load takes the
        // step back, as the failure says. (A record that stands keeps them: CFileReplacement.)
        try {
            if (undone && stepOpen)
                WriteWhole(commitPath, CommitBytes(league, {'O', w->step, {}}), false);
            else if (undone && !standing.empty() && FileCalls::Rename(standing.c_str(), commitPath.c_str()) == 0)
                standing.clear();
            else if (undone)
                FileCalls::Unlink(commitPath.c_str());
            SyncFolder(base);
        } catch (const CFileException&) {
        }
        dropOlds();
        dropStanding();
        throw;
    }
    dropOlds();
    dropStanding();
    // A save that failed before is over: the next failure is one of its own.
    if (w)
        w->told = w->saveTold = false;
    // A log that cannot go keeps the record, which finishes the commit at the next load.
    const bool dropped = w ? w->Drop() : true;
    const bool recordGone = dropped && RemovedOrGone(commitPath);
    // What stands of a commit made is removed before the next step opens, which it would refuse.
    if (w && !recordGone)
        w->commitLeft = true;
    if (recordGone) {
        // A power cut before this sync leaves the record: the next load finds the commit done.
        try {
            SyncFolder(base);
        } catch (const CFileException&) {
        }
    }
}
