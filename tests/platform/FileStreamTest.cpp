// Whole-file writes: the new bytes replace the old file only once they are all written.
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

#include "platform/FileStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

int FilesIn(const std::string& folder)
{
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder))
        ++n;
    return n;
}

TEST(FileStream, AWholeFileWriteThatFailsLeavesTheOldBytes)
{
    TempDir dir;
    const std::string path = dir.File("demo.sch");
    WriteWholeFile(path, std::string(5000, 'o'));

    // The disk refuses the new bytes half-way (a file-size limit stands in for a full disk).
    bool failed = false;
    try {
        FileSizeLimit small(3000);
        CFileStream file(path, CFileStream::ModeCreate);
        file.Write(std::string(6000, 'n'));
        file.Close();
    } catch (const CFileException& e) {
        failed = true;
        EXPECT_EQ(e.Path(), path);
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(ReadWholeFile(path), std::string(5000, 'o'));
    EXPECT_EQ(FilesIn(dir.Path()), 1);

    // Given up without Close (an error on the way), the old file stays too.
    {
        CFileStream file(path, CFileStream::ModeCreate);
        file.Write("new");
    }
    EXPECT_EQ(ReadWholeFile(path), std::string(5000, 'o'));

    // Closed, the new bytes are the file; a file in use is refused before anything is written.
    {
        CFileStream file(path, CFileStream::ModeCreate);
        file.Write("new");
        file.Close();
    }
    EXPECT_EQ(ReadWholeFile(path), "new");
    {
        CFileStream reader(path, CFileStream::ModeRead);
        EXPECT_THROW(CFileStream(path, CFileStream::ModeCreate), CFileException);
        EXPECT_THROW(CFileReplacement{path}, CFileException);
    }
    EXPECT_EQ(FilesIn(dir.Path()), 1);
}

TEST(FileStream, AReplacementTakesTheFilesPlaceOnlyAtCommit)
{
    TempDir dir;
    const std::string path = dir.File("demo.sta");
    WriteWholeFile(path, "0123456789");
    {
        CFileReplacement r(path);
        r.Write([](const std::string& work) {
            CFileStream file(work, CFileStream::ModeWrite);
            file.Seek(2);
            file.Write("ab");
        });
        EXPECT_EQ(ReadWholeFile(path), "0123456789");
    }
    EXPECT_EQ(ReadWholeFile(path), "0123456789");  // dropped without Commit
    CFileReplacement r(path);
    r.Write([](const std::string& work) {
        CFileStream file(work, CFileStream::ModeWrite);
        file.Seek(2);
        file.Write("ab");
        file.Close();
    });
    r.Commit();
    EXPECT_EQ(ReadWholeFile(path), "01ab456789");
    EXPECT_EQ(FilesIn(dir.Path()), 1);
}

// A file kept open between its uses (the logs after every game) must never keep anyone else
// from the file, nor take a write past the file now at its path.
TEST(FileStream, AKeptFileGivesWayAndIsUsedOnlyWhileItIsTheFileAtItsPath)
{
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> between;
        const char* expected;  // the file at the path after the next use wrote "B" at 1
        bool untouched;        // the next use takes up the very keeping
    };
    const Case cases[] = {
        {"nothing", [](const std::string&) {}, "AB23456789", true},
        {"a reader",
         [](const std::string& path) {
             CFileStream reader(path, CFileStream::ModeRead);
             EXPECT_EQ(reader.Read(3), "A12");
         },
         "AB23456789", false},
        {"another use in the same mode",
         [](const std::string& path) {
             CFileStream other(path, CFileStream::ModeReadWrite);
             EXPECT_EQ(other.Read(3), "A12");
             other.CloseKeepingOpen();
         },
         "AB23456789", false},
        {"the kept files closed", [](const std::string&) { CFileStream::CloseKeptFiles(); }, "AB23456789", false},
        {"the same file by another spelling",
         [](const std::string& path) {
             const std::string other =
                 fs::path(path).parent_path().string() + "/./" + fs::path(path).filename().string();
             CFileStream reader(other, CFileStream::ModeReadWrite);
             EXPECT_EQ(reader.Read(3), "A12");
         },
         "AB23456789", false},
        {"a replacement",
         [](const std::string& path) {
             CFileStream file(path, CFileStream::ModeCreate);
             file.Write("new");
             file.Close();
         },
         "nBw", false},
        {"a removal",
         [](const std::string& path) {
             CFileStream::Remove(path);
             WriteWholeFile(path, "fresh");
         },
         "fBesh", false},
        {"a removal by others",
         [](const std::string& path) {
             fs::remove(path);
             WriteWholeFile(path, "fresh");
         },
         "fBesh", false},
        {"a move by others",
         [](const std::string& path) {
             fs::rename(path, path + ".old");
             WriteWholeFile(path, "fresh");
         },
         "fBesh", false},
        // The kept descriptor stays in use; its length is asked anew.
        {"a program that ignores locks lengthening it",
         [](const std::string& path) { std::ofstream(path, std::ios::binary | std::ios::app) << "XY"; }, "AB23456789XY",
         true},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = dir.File("lg.pbp");
        WriteWholeFile(path, "0123456789");
        CFileStream kept(path, CFileStream::ModeReadWrite);
        kept.Write("A");
        const uint64_t keeping = kept.CloseKeepingOpen();
        EXPECT_NE(keeping, 0u);
        c.between(path);
        {
            CFileStream file(path, CFileStream::ModeReadWrite);
            EXPECT_EQ(file.KeptAs() == keeping, c.untouched) << c.what;
            // In use while open, as any file.
            EXPECT_THROW(CFileStream(path, CFileStream::ModeRead), CFileException) << c.what;
            file.Seek(1);
            file.Write("B");
            EXPECT_EQ(file.Length(), static_cast<int64_t>(std::string(c.expected).size())) << c.what;
            file.CloseKeepingOpen();
        }
        EXPECT_EQ(ReadWholeFile(path), c.expected) << c.what;
        if (fs::exists(path + ".old")) {
            EXPECT_EQ(ReadWholeFile(path + ".old"), "A123456789") << c.what;
        }
        CFileStream::Remove(path);  // lets the kept descriptor go with the folder
    }
}

// Runs of blanks come from a small block written again and again, in as many writes as they
// take: every run must leave the bytes that writing the blanks themselves leaves.
TEST(FileStream, BytesFollowedByBlanksAreWhatTheBlanksThemselvesWrite)
{
    const size_t block = 16384;
    const size_t oneWrite = 64 * block;  // the most blanks one write takes
    struct Case {
        const char* what;
        int64_t at;  // the file holds 10 digits
        std::string bytes;
        size_t blanks;
    };
    const Case cases[] = {
        {"bytes alone", 3, "abc", 0},
        {"blanks alone, inside the file", 2, "", 5},
        {"nothing", 4, "", 0},
        {"bytes and blanks past the end", 8, "xyz", 7},
        {"a whole block", 10, "q", block},
        {"a block and one", 10, "", block + 1},
        {"what one write takes", 10, "head", oneWrite},
        {"more than one write takes", 10, "head", 2 * oneWrite + 3},
        {"after a gap", 20, "tail", 3},
        {"blanks alone after a gap", 25, "", block - 1},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = dir.File("lg.pbp");
        WriteWholeFile(path, "0123456789");
        std::string expected = "0123456789";
        const std::string written = c.bytes + std::string(c.blanks, ' ');
        expected.resize(std::max(expected.size(), static_cast<size_t>(c.at) + written.size()), ' ');
        expected.replace(static_cast<size_t>(c.at), written.size(), written);
        {
            CFileStream file(path, CFileStream::ModeReadWrite);
            file.Seek(c.at);
            file.WriteFollowedByBlanks(c.bytes, c.blanks);
            EXPECT_EQ(file.Position(), c.at + static_cast<int64_t>(written.size())) << c.what;
            EXPECT_EQ(file.Length(), static_cast<int64_t>(expected.size())) << c.what;
            file.Close();
        }
        EXPECT_TRUE(ReadWholeFile(path) == expected) << c.what;
    }
}

}  // namespace

// Room reserved for a later fill: the fill writes only there (with a gap before it blanked), a
// room the file could not grow to is refused at once, and the file is as it was until filled.
TEST(FileStream, RoomIsReservedWhereTheFileMayGrowAndFilledOnlyThere)
{
    TempDir dir;
    const std::string path = dir.File("lg.pbp");
    WriteWholeFile(path, "0123456789");
    {
        CFileStream file(path, CFileStream::ModeReadWrite);
        const FileSizeLimit small(1000);
        EXPECT_THROW(file.Reserve(10, 2000), CFileException) << "past the file size limit";
        file.Reserve(0, 2);
        file.Reserve(14, 20);
        EXPECT_EQ(std::filesystem::file_size(path), 10u) << "not grown before it is filled";
        file.Seek(2);
        EXPECT_THROW(file.WriteInRoom("x", 0), CFileException) << "outside every room";
        file.Seek(16);
        EXPECT_THROW(file.WriteInRoom("xyz", 2), CFileException) << "running past its room";
        file.Seek(0);
        file.WriteInRoom("ab", 0);
        file.Seek(16);
        file.WriteInRoom("xyz", 1);
        file.Close();
    }
    EXPECT_EQ(ReadWholeFile(path), "ab23456789      xyz ");
}
