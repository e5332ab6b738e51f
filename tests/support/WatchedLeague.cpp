/*
 * Sets up a league under the journal's watch and provokes refused changes to it. Both failure
 * helpers cap the file size around the undo log's current length, then attempt a write that must
 * throw CFileException; a write that succeeds fails the test.
 */
#include "support/WatchedLeague.h"

#include "platform/LeagueJournal.h"
#include "platform/LeaguePath.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <filesystem>

CFileException FailACareerChangeForWantOfRoom(const std::string& base, uintmax_t* logLength)
{
    std::error_code missing;
    const uintmax_t length = std::filesystem::file_size(base + ".und", missing);
    const uintmax_t before = missing ? 0 : length;
    if (logLength)
        *logLength = before;
    try {
        // Declared before the stream, the limit outlasts it, so the stream also closes under the
        // limit.
        const FileSizeLimit full(before + 1000);
        CFileStream car(base + ".car", CFileStream::ModeReadWrite);
        car.Write(std::string(3000, 'x'));
    } catch (const CFileException& e) {
        return e;
    }
    ADD_FAILURE() << "the change of " << base << ".car was made";
    return CFileException(base + ".car", "made");
}

void FailAScheduleChangeForWantOfRoom(const std::string& base)
{
    const std::string sch = base + ".sch";
    const auto log = static_cast<rlim_t>(CFileStream::LengthOf(base + ".und"));
    EXPECT_THROW(
        {
            const FileSizeLimit full(log);
            CFileStream file(sch, CFileStream::ModeReadWrite);
            file.Seek(CFileStream::LengthOf(sch) - 10);
            file.Write(std::string(10, 'x'));
        },
        CFileException)
        << "the change of " << sch << " was made";
}

WatchedLeague::WatchedLeague() : m_base(LeagueFilePath(m_dir.Path(), "liga", ""))
{
    WriteWholeFile(Path(".sch"), "0123456789");
    WriteWholeFile(Path(".car"), std::string(4000, 'c'));
    if (!CLeagueJournal::Take(this, m_base))
        ADD_FAILURE() << "another program holds " << m_base;
}

// The journal lets go here, before the member m_dir is destroyed and deletes the files.
WatchedLeague::~WatchedLeague() { CLeagueJournal::Let(this); }
