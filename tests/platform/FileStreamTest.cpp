// Whole-file writes: the new bytes replace the old file only once they are all written.
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

#include "platform/FileStream.h"

#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace
