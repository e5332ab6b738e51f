// Work on files that goes on beside the game: whoever uses a file next finds its posted work
// done, however the file is reached.
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include "platform/FileStream.h"
#include "platform/FileWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

// Posts a write of "newer" over path's bytes (one longer) that waits until released. Held until
// someone waits for posted work (or the use is over), it cannot be done before a use that does
// not wait.
class HeldWrite {
public:
    enum Hold { Held, UntilWaitedFor, NotHeld };
    explicit HeldWrite(const std::string& path, Hold hold = Held)
    {
        if (hold == NotHeld)
            Release();
        CFileWork::Post(path, [path, hold, go = m_go.get_future().share(), &thread = m_thread, &used = m_used] {
            thread = std::this_thread::get_id();
            if (hold == UntilWaitedFor)
                while (CFileWork::Waiting() == 0 && !used.load())
                    std::this_thread::yield();
            else
                go.wait();
            CFileStream file(path, CFileStream::ModeReadWrite);
            file.Write("newer");
            file.CloseKeepingOpen();
        });
    }
    void Release() { m_go.set_value(); }
    void Used() { m_used = true; }
    std::thread::id Thread() const { return m_thread; }

private:
    std::promise<void> m_go;
    std::atomic<bool> m_used{false};
    std::thread::id m_thread;
};

TEST(FileWork, ANextUseOfTheFileFindsItsPostedWorkDone)
{
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<std::string(const std::string& path)> use;  // what the use read
    };
    const Case cases[] = {
        {"an open", [](const std::string& path) { return CFileStream(path, CFileStream::ModeRead).Read(3); }},
        {"an open under another spelling",
         [](const std::string& path) {
             const fs::path p(path);
             return CFileStream(p.parent_path().string() + "/./" + p.filename().string(), CFileStream::ModeRead)
                 .Read(3);
         }},
        {"a replacement",
         [](const std::string& path) {
             CFileReplacement r(path);  // its copy starts as the file stands
             std::string old;
             r.Write([&](const std::string& copy) { old = ReadWholeFile(copy).substr(0, 3); });
             r.Commit();
             return old;
         }},
        {"its length", [](const std::string& path) { return std::to_string(CFileStream::LengthOf(path)); }},
        {"the kept files closed",
         [](const std::string& path) {
             CFileStream::CloseKeptFiles();
             return ReadWholeFile(path).substr(0, 3);
         }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = dir.File("lg.pbp");
        WriteWholeFile(path, "old!");
        std::optional<HeldWrite> write;
        {
            const CFileWork::Scope scope;
            write.emplace(path, HeldWrite::UntilWaitedFor);
            const std::string read = c.use(path);
            write->Used();
            EXPECT_TRUE(read == "new" || read == "5") << c.what << ": " << read;
        }
        EXPECT_NE(write->Thread(), std::this_thread::get_id()) << c.what;
        EXPECT_EQ(ReadWholeFile(path), "newer") << c.what;
    }
}

TEST(FileWork, WorkRunsAtOnceOutsideARunAndAScopesEndWaitsForAllOfIt)
{
    TempDir dir;
    const std::string path = dir.File("lg.box");
    WriteWholeFile(path, "old!");
    ScriptedPrompt prompt;
    {
        HeldWrite now(path, HeldWrite::NotHeld);  // no scope: runs here and now
        EXPECT_EQ(now.Thread(), std::this_thread::get_id());
    }
    WriteWholeFile(path, "old!");
    std::optional<HeldWrite> later;
    {
        const CFileWork::Scope outer;
        {
            const CFileWork::Scope inner;
            later.emplace(path);
        }
        EXPECT_EQ(ReadWholeFile(path), "old!");  // an inner scope's end is not the run's
        // Failed writes are reported once, when the run ends.
        CFileWork::Post(path, [path] { throw CFileException(path, "No space left on device"); });
        CFileWork::Post(path, [path] { throw CFileException(path, "No space left on device"); });
        later->Release();
        CFileWork::WaitForAll();
        EXPECT_TRUE(prompt.texts.empty());
    }
    EXPECT_EQ(ReadWholeFile(path), "newer");
    ASSERT_EQ(prompt.texts.size(), 1U);
    EXPECT_NE(prompt.texts[0].find(path), std::string::npos);
    EXPECT_NE(prompt.texts[0].find("No space left on device"), std::string::npos);
    // Outside a run, at once.
    CFileWork::Post(path, [path] { throw CFileException(path, "Input/output error"); });
    ASSERT_EQ(prompt.texts.size(), 2U);
    EXPECT_NE(prompt.texts[1].find("Input/output error"), std::string::npos);
}

// Whatever posted work throws is a failed write of its file: reported once at the run's end (at
// once outside a run), never the end of the program.
TEST(FileWork, AnyFailureOfPostedWorkIsReportedAsAFileError)
{
    TempDir dir;
    const std::string path = dir.File("lg.tra");
    ScriptedPrompt prompt;
    {
        const CFileWork::Scope run;
        CFileWork::Post(path, [] { throw std::runtime_error("the record does not fit"); });
        CFileWork::Post(path, [] { throw 7; });
        CFileWork::WaitForAll();
        EXPECT_TRUE(prompt.texts.empty());
    }
    ASSERT_EQ(prompt.texts.size(), 1U);
    EXPECT_NE(prompt.texts[0].find(path), std::string::npos);
    EXPECT_NE(prompt.texts[0].find("the record does not fit"), std::string::npos);
    CFileWork::Post(path, [] { throw std::bad_alloc(); });
    ASSERT_EQ(prompt.texts.size(), 2U);
    EXPECT_NE(prompt.texts[1].find(path), std::string::npos);
}

}  // namespace
