#include "ParallelPages.h"

#include "model/Model.h"
#include "model/PageRenderer.h"

#include <QThread>
#include <QThreadPool>
#include <QtGlobal>

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace {

// Runs on several threads at once change the pool's size each by its own count.
void growGlobalPool(int threads)
{
    static std::mutex sizing;
    const std::lock_guard<std::mutex> lock(sizing);
    QThreadPool *pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(pool->maxThreadCount() + threads);
}

} // namespace

namespace talv {
namespace plugins {

int ParallelPages::threadsFor(int pages)
{
    bool ok = false;
    const int forced = qEnvironmentVariableIntValue("TALV_EXPORT_THREADS", &ok);
    const int threads = ok && forced >= 1 ? forced : QThread::idealThreadCount();
    return std::max(1, std::min(threads, pages));
}

bool ParallelPages::run(int pages, int threads, const std::function<void(int worker, int page)> &work,
    const std::function<bool(int page)> &take, const std::function<void(int worker)> &finish)
{
    if (pages <= 0)
        return true;
    threads = std::max(1, std::min(threads, pages));
    if (threads == 1) {
        bool completed = true;
        for (int page = 0; page < pages && completed; ++page) {
            work(0, page);
            completed = take(page);
        }
        if (finish)
            finish(0);
        return completed;
    }

    std::mutex mutex;
    std::condition_variable changed;
    const int window = 2 * threads;
    int next = 0; // the next page to start
    int taken = 0; // pages handed to take()
    bool stopping = false;
    std::vector<char> done(static_cast<size_t>(pages), 0);

    int running = threads; // workers not yet through
    const auto worker = [&](int index) {
        for (;;) {
            int page = 0;
            {
                std::unique_lock<std::mutex> lock(mutex);
                changed.wait(lock, [&] { return stopping || next >= pages || next < taken + window; });
                if (stopping || next >= pages)
                    break;
                page = next++;
            }
            work(index, page);
            {
                std::lock_guard<std::mutex> lock(mutex);
                done[size_t(page)] = 1;
            }
            changed.notify_all();
        }
        if (finish)
            finish(index);
        // The last touch of this frame: run() returns only after every worker came here.
        std::lock_guard<std::mutex> lock(mutex);
        --running;
        changed.notify_all();
    };
    // The workers run on Qt's global pool: Qt's painting hands large fills and conversions to
    // that pool unless it runs on one of the pool's own threads, and thousands of such small
    // hand-overs a page cost more than the painting. The pool grows by the workers for the run
    // so that it keeps its threads for everything else (a progress dialog that paints while the
    // workers wait for their pages to be taken must find one).
    QThreadPool *pool = QThreadPool::globalInstance();
    growGlobalPool(threads);
    for (int index = 0; index < threads; ++index)
        pool->start([&worker, index] { worker(index); });

    bool completed = true;
    while (taken < pages) {
        {
            std::unique_lock<std::mutex> lock(mutex);
            changed.wait(lock, [&] { return done[size_t(taken)] != 0; });
        }
        if (!take(taken)) {
            completed = false;
            break;
        }
        {
            std::lock_guard<std::mutex> lock(mutex);
            ++taken;
        }
        changed.notify_all();
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return running == 0; });
    }
    growGlobalPool(-threads);
    return completed;
}

WorkerDocuments::WorkerDocuments(const quorvel::model::Model &model, int workers,
    const std::function<void(quorvel::model::PageRenderer &)> &setup)
{
    for (int i = 0; i < workers; ++i) {
        auto copy = std::make_unique<quorvel::model::Model>();
        copy->restore(&model);
        auto renderer = std::make_unique<quorvel::model::PageRenderer>(copy.get());
        setup(*renderer);
        mModels.push_back(std::move(copy));
        mRenderers.push_back(std::move(renderer));
    }
}

WorkerDocuments::~WorkerDocuments()
{
    // Each renderer watches its copy: it goes first.
    mRenderers.clear();
    mModels.clear();
}

const quorvel::model::Model &WorkerDocuments::model(int worker) const
{
    return *mModels.at(size_t(worker));
}

const quorvel::model::PageRenderer &WorkerDocuments::renderer(int worker) const
{
    return *mRenderers.at(size_t(worker));
}

void WorkerDocuments::release(int worker)
{
    mRenderers.at(size_t(worker)).reset();
    mModels.at(size_t(worker)).reset();
}

} // namespace plugins
} // namespace talv
