#include "platform/FileWork.h"

#include "platform/FileStream.h"
#include "platform/LeagueJournal.h"
#include "platform/Prompt.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <cassert>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <string_view>
#include <system_error>
#include <thread>

namespace {

struct Job {
    std::string path;
    std::function<void()> work;
    bool fill = false;
};

// The thread lives only while a scope does: a program never exits, nor forks, with it running.
struct Worker {
    std::mutex mutex;
    std::condition_variable posted;
    std::condition_variable finished;
    std::deque<Job> jobs;
    std::deque<Job> refills;  // fills the disk refused, in the order posted
    std::atomic<bool> anyRefill{false};  // refills is not empty: every open to change asks
    std::string runningPath;
    bool running = false;
    bool runningFill = false;
    bool stopping = false;
    int scopes = 0;
    int waiting = 0;
    std::thread thread;
    std::thread::id scopeThread;              // where the scopes live
    std::optional<CFileException> failure;  // the run's first failed write

    // Posted work is a game's log; a few games ahead is all the overlap there is to have.
    static constexpr size_t kMostWaiting = 4;

    // A path is matched by its file's name, so that no other spelling of it (a "./" more, a
    // linked folder) gets past its work.
    bool Busy(const std::string* path, bool fillsToo = true) const
    {
        if (!path)
            return (running && (fillsToo || !runningFill)) ||
                   std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) { return fillsToo || !j.fill; });
        const std::string_view name = NameOf(*path);
        return (running && NameOf(runningPath) == name) ||
               std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) { return NameOf(j.path) == name; });
    }
    static std::string_view NameOf(const std::string& path)
    {
        const size_t slash = path.find_last_of('/');
        return slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
    }
    // A file of the league of base, spelled as the league's journal spells it: the base and an
    // extension (a league of the same name in another folder is another league).
    static bool OfLeague(const std::string& path, const std::string& base)
    {
        return path.size() > base.size() + 1 && path.compare(0, base.size(), base) == 0 && path[base.size()] == '.' &&
               path.find_first_of("./", base.size() + 1) == std::string::npos;
    }

    // Under the lock.
    void KeepRefill(Job job)
    {
        refills.push_back(std::move(job));
        anyRefill = true;
    }

    void Run();
};

thread_local bool t_onWorker = false;
thread_local bool t_refilling = false;

// Runs a job; what it throws is its failure, reported as a file error of its path, so that no
// exception ends the program on the work thread. `refused`: a fill the disk refused, to be kept.
std::optional<CFileException> Attempt(const Job& job, bool* refused = nullptr)
{
    try {
        job.work();
    } catch (const CFillRefused& e) {
        if (refused)
            *refused = job.fill;
        return e;
    } catch (const CFileException& e) {
        return e;
    } catch (const std::exception& e) {
        return CFileException(job.path, e.what());
    } catch (...) {
        return CFileException(job.path, "an unknown error");
    }
    return std::nullopt;
}

Worker& TheWorker()
{
    static Worker* worker = new Worker;  // never destroyed: no scope outlives main
    return *worker;
}

void Worker::Run()
{
    t_onWorker = true;
    pthread_setname_np(pthread_self(), "file work");
    std::unique_lock lock(mutex);
    for (;;) {
        posted.wait(lock, [&] { return stopping || !jobs.empty(); });
        if (jobs.empty())
            return;
        Job job = std::move(jobs.front());
        jobs.pop_front();
        running = true;
        runningFill = job.fill;
        runningPath = job.path;
        lock.unlock();
        bool refused = false;
        std::optional<CFileException> failed = Attempt(job, &refused);
        std::optional<Job> kept;
        if (refused)
            kept = std::move(job);
        job = {};
        lock.lock();
        if (kept)
            KeepRefill(std::move(*kept));
        if (failed && !failure)
            failure = std::move(failed);
        running = false;
        runningPath.clear();
        finished.notify_all();
    }
}

void Wait(const std::string* path, bool fillsToo = true)
{
    if (t_onWorker)
        return;
    Worker& w = TheWorker();
    std::unique_lock lock(w.mutex);
    ++w.waiting;
    w.finished.wait(lock, [&] { return !w.Busy(path, fillsToo); });
    --w.waiting;
}

}  // namespace

CFileWork::Scope::Scope()
{
    Worker& w = TheWorker();
    const std::lock_guard guard(w.mutex);
    assert(w.scopes == 0 || w.scopeThread == std::this_thread::get_id());
    if (w.scopes == 0) {
        w.scopeThread = std::this_thread::get_id();
        w.stopping = false;
        try {
            w.thread = std::thread([&w] { w.Run(); });
        } catch (const std::system_error&) {
            return;
        }
    }
    ++w.scopes;
    m_bCounted = true;
}

CFileWork::Scope::~Scope()
{
    if (!m_bCounted)
        return;
    Worker& w = TheWorker();
    std::thread ending;
    {
        const std::lock_guard guard(w.mutex);
        if (--w.scopes > 0)
            return;
        w.stopping = true;
        ending = std::move(w.thread);
    }
    w.posted.notify_all();
    ending.join();  // after the work still waiting
    std::optional<CFileException> failure;
    {
        const std::lock_guard guard(w.mutex);
        failure.swap(w.failure);
    }
    if (failure)
        ReportFileError(*failure);
}

void CFileWork::Post(const std::string& path, std::function<void()> work, Kind kind)
{
    Worker& w = TheWorker();
    {
        std::unique_lock lock(w.mutex);
        if (w.scopes > 0 && !t_onWorker) {
            w.finished.wait(lock, [&] { return w.jobs.size() < Worker::kMostWaiting; });
            w.jobs.push_back({path, std::move(work), kind == Kind::Fill});
            w.posted.notify_one();
            return;
        }
    }
    Job job{path, std::move(work), kind == Kind::Fill};
    bool refused = false;
    if (std::optional<CFileException> failed = Attempt(job, &refused)) {
        if (refused) {
            const std::lock_guard guard(w.mutex);
            w.KeepRefill(std::move(job));
        }
        if (t_onWorker) {
            const std::lock_guard guard(w.mutex);
            if (!w.failure)
                w.failure = std::move(failed);
        } else {
            ReportFileError(*failed);
        }
    }
}

void CFileWork::WaitFor(const std::string& path) { Wait(&path); }

namespace {

// The kept fills `of` names, run again here, the first first; the first failure is raised.
template <class Of>
void RunRefills(Of of)
{
    Worker& w = TheWorker();
    t_refilling = true;  // the fills' own opens find nothing more to run
    struct Done {
        ~Done() { t_refilling = false; }
    } done;
    for (;;) {
        Job job;
        {
            const std::lock_guard guard(w.mutex);
            const auto found = std::find_if(w.refills.begin(), w.refills.end(), of);
            if (found == w.refills.end())
                return;
            job = std::move(*found);
            w.refills.erase(found);
            w.anyRefill = !w.refills.empty();
        }
        bool refused = false;
        std::optional<CFileException> failed = Attempt(job, &refused);
        if (!failed)
            continue;
        if (refused) {
            const std::lock_guard guard(w.mutex);
            w.refills.push_front(std::move(job));  // before the file's later fills
            w.anyRefill = true;
        }
        throw *failed;
    }
}

}  // namespace

void CFileWork::Refill(const std::string& path)
{
    if (t_onWorker || t_refilling)
        return;
    Wait(&path);
    if (!TheWorker().anyRefill)  // what the wait saw posted before is known here
        return;
    RunRefills([&path](const Job& j) { return j.path == path; });
}

void CFileWork::RefillLeague(const std::string& base)
{
    if (t_onWorker || t_refilling)
        return;
    Wait(nullptr);
    if (!TheWorker().anyRefill)
        return;
    RunRefills([&base](const Job& j) { return Worker::OfLeague(j.path, base); });
}

void CFileWork::DropRefills(const std::string& base)
{
    std::deque<Job> dropped;  // ended outside the lock: a fill's room tells its log's bookings
    Worker& w = TheWorker();
    const std::lock_guard guard(w.mutex);
    for (auto it = w.refills.begin(); it != w.refills.end();)
        if (Worker::OfLeague(it->path, base)) {
            dropped.push_back(std::move(*it));
            it = w.refills.erase(it);
        } else {
            ++it;
        }
    w.anyRefill = !w.refills.empty();
}

void CFileWork::WaitForAll() { Wait(nullptr); }

void CFileWork::WaitForAllButFills() { Wait(nullptr, false); }

int CFileWork::Waiting()
{
    Worker& w = TheWorker();
    const std::lock_guard guard(w.mutex);
    return w.waiting;
}
