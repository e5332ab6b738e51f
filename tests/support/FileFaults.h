#pragma once
#include "platform/FileCalls.h"

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

// While it lives, counts every call that changes a file (platform/FileCalls.h) made on the
// thread that made it, and fails the N-th (counted from 1) as a full disk or a kill would:
// - Once: that call alone fails, with `err`;
// - FromThen: it and every later call of any thread fail (a copy-on-write disk that is full
//   refuses overwrites, cuts and renames too);
// - Kill: the league's folder is copied as that call finds it, files' times kept, into
//   `killedCopy` (what the next start would find); that call and every later one fail, so
//   that the run winds down (nothing it does reaches the copy).
// Off() makes room: from then on every call goes through, uncounted.
// Calls of other threads (the file work's fills) pass the same lock, so a kill copies the
// folder between two calls, never inside one; only the counting thread's calls are counted,
// so that N names the same call in every run.
class FileFaults : public IFileCallFaults {
public:
    enum class Mode { Count, Once, FromThen, Kill };

    explicit FileFaults(Mode mode = Mode::Count, long n = 0, int err = ENOSPC)
        : m_mode(mode), m_n(mode == Mode::Kill ? 0 : n), m_err(err), m_killAt(mode == Mode::Kill ? n : 0)
    {
        m_previous = FileCalls::g_pFaults.exchange(this);
    }
    ~FileFaults() { FileCalls::g_pFaults.store(m_previous); }
    FileFaults(const FileFaults&) = delete;
    FileFaults& operator=(const FileFaults&) = delete;

    // For a kill: the folder the league lives in, and where the copy goes (made, emptied first).
    void KillInto(std::string folder, std::string killedCopy)
    {
        m_folder = std::move(folder);
        m_copy = std::move(killedCopy);
    }
    // A kill at the k-th call besides the failure (a kill while a failure is taken back).
    void KillAt(long k) { m_killAt = k; }
    // The k-th call fails once too (a take-back's own change refused once, the disk then roomy).
    void FailAgainAt(long k) { m_againAt = k; }

    void Off()
    {
        const std::lock_guard lock(m_mutex);
        m_off = true;
    }
    long Calls() const { return m_calls; }
    // The failure, or the kill, took place.
    bool Fired() const { return m_fired || m_killed; }
    bool Killed() const { return m_killed; }
    bool FiredAgain() const { return m_firedAgain; }
    bool CopyFailed() const { return m_copyFailed; }

    int Before(FileCall) override
    {
        m_mutex.lock();
        if (m_off)
            return 0;
        if (std::this_thread::get_id() == m_thread) {
            ++m_calls;
            if (m_calls == m_killAt) {
                m_killed = true;
                CopyFolder();
            } else if (m_calls == m_n && (m_mode == Mode::Once || m_mode == Mode::FromThen)) {
                m_fired = true;
                return m_err;
            } else if (m_calls == m_againAt && m_fired) {
                m_firedAgain = true;
                return m_err;
            }
        }
        if (m_killed)
            return EIO;
        if (m_fired && m_mode == Mode::FromThen)
            return m_err;
        return 0;
    }
    void After() noexcept override { m_mutex.unlock(); }

private:
    void CopyFolder() noexcept
    {
        namespace fs = std::filesystem;
        std::error_code e;
        fs::remove_all(m_copy, e);
        if (!fs::create_directories(m_copy, e) && e) {
            m_copyFailed = true;
            return;
        }
        for (const auto& f : fs::directory_iterator(m_folder, e)) {
            if (!f.is_regular_file(e))
                continue;
            const fs::path to = fs::path(m_copy) / f.path().filename();
            fs::copy_file(f.path(), to, e);
            const auto time = fs::last_write_time(f.path(), e);
            if (!e)
                fs::last_write_time(to, time, e);
            if (e)
                m_copyFailed = true;
        }
    }
    IFileCallFaults* m_previous = nullptr;
    const Mode m_mode;
    const long m_n;
    const int m_err;
    long m_killAt;
    long m_againAt = 0;
    const std::thread::id m_thread = std::this_thread::get_id();
    std::mutex m_mutex;
    long m_calls = 0;
    bool m_fired = false;
    bool m_firedAgain = false;
    bool m_off = false;
    bool m_killed = false;
    bool m_copyFailed = false;
    std::string m_folder, m_copy;
};
