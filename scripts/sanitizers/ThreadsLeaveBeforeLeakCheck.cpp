// Linked into every program of a sanitized build (not into a normal build).
//
// A thread that Qt ends with wait() (a QThread, a thread pool's worker, the network access
// thread) is detached: wait() returns when its run is over, and the thread lets go of its thread
// data only afterwards, on its way out. A process that exits in that moment leaves the leak check
// at exit a thread on its way out, and the check can then report that thread data as lost now and
// then under load. So the exit waits, for a bounded time, until every other thread is gone.
//
// Registered before main, this runs after the exit handlers registered later (the destructors of
// Qt's global thread pools among them, which end their threads) and before the leak check, which
// the sanitizer registered first of all.

#include "ThreadsLeaveBeforeLeakCheck.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <dirent.h>

int talv::sanitizers::threadsOfThisProcess()
{
    DIR *tasks = opendir("/proc/self/task");
    if (!tasks)
        return -1;
    int count = 0;
    while (const dirent *entry = readdir(tasks)) {
        if (entry->d_name[0] != '.')
            ++count;
    }
    closedir(tasks);
    return count;
}

namespace {

void waitForOtherThreadsToLeave()
{
    // A thread that never ends (one still blocked somewhere) must not hold the exit for long.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (talv::sanitizers::threadsOfThisProcess() > 1 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

__attribute__((constructor)) void registerExitWait()
{
    std::atexit(waitForOtherThreadsToLeave);
}

} // namespace
