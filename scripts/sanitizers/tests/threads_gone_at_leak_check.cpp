// Runs as a test of a sanitized build: a QThread ended with wait() is still on its way out (a
// thread-local destructor holds it there), the program returns at once, and when the leak check is
// about to run, no thread but the main one may be left. Exit status 1 when one is.
//
// The check is an exit handler registered before any other of the program, so it runs after all
// of them and just before the leak check (which the sanitizer registered earlier still).

#include "../ThreadsLeaveBeforeLeakCheck.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <unistd.h>

extern "C" void __asan_init();

namespace {

void checkThreadsAtLeakCheck()
{
    const int threads = talv::sanitizers::threadsOfThisProcess();
    if (threads != 1) {
        std::fprintf(stderr, "%d threads were left when the leak check ran; 1 expected\n", threads);
        std::fflush(stderr);
        _exit(1);
    }
}

void registerFirst(int, char **, char **)
{
    __asan_init(); // the leak check's own exit handler goes first, so it runs last
    std::atexit(checkThreadsAtLeakCheck);
}

__attribute__((section(".preinit_array"), used)) void (*const registerFirstEntry)(int, char **, char **) =
    registerFirst;

struct SlowToLeave {
    ~SlowToLeave() { std::this_thread::sleep_for(std::chrono::milliseconds(300)); }
};

class LeavingSlowly : public QThread {
protected:
    void run() override
    {
        static thread_local SlowToLeave holdsTheExit;
        (void)&holdsTheExit;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    auto *thread = new LeavingSlowly;
    thread->start();
    thread->wait();
    delete thread;
    return 0;
}
