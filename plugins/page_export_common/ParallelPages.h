#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace quorvel::model {
class Model;
class PageRenderer;
}

namespace talv {
namespace plugins {

// Work on the pages (or sheets) of a run spread over the machine's cores, handed back in page
// order: what every raster, thermal and prepress export does per page, so that a run costs
// about its page count divided by the cores.
class ParallelPages
{
public:
    ParallelPages() = delete;

    // The threads for a run of this many pages: one per core, no more than there are pages,
    // at least 1. The environment variable TALV_EXPORT_THREADS, when it holds a number from 1,
    // sets the count instead (a test compares the one-thread run with a parallel one).
    static int threadsFor(int pages);

    // Calls work(worker, page) for every page from 0 on `threads` threads of Qt's global thread
    // pool, which grows by that many for the run (worker 0 to threads - 1,
    // each index used by one thread only, so that it can own per-thread state) and take(page) on
    // the calling thread for every page in order, as soon as that page and all before it are
    // done. At most twice as many pages as threads are done and not yet taken, so that memory
    // stays bounded whatever the page count. take() returning false stops the run: no further
    // page is started, the running ones finish, and run() returns false. finish(worker), when
    // given, runs on each worker's thread after its last page, so that what the worker's drawing
    // made there (text layouts hold the thread's fonts) goes with it. With one thread everything
    // runs on the calling thread, page by page. work() must not throw.
    static bool run(int pages, int threads, const std::function<void(int worker, int page)> &work,
        const std::function<bool(int page)> &take, const std::function<void(int worker)> &finish = {});
};

// One copy of the document for each worker of a ParallelPages run, each with a page renderer
// of its own: the objects keep caches of their last output while they draw, so no two threads
// may draw the same object. The copies share the merge source (its records are only read). They
// are made on the calling thread (a new document reads the settings); each worker lets go of
// its copy on its own thread with release() from ParallelPages' finish, and the rest go with
// this object. The copies never handle events, so another thread may use them.
class WorkerDocuments
{
public:
    // setup() prepares each renderer (the run, the dot grid, outlines) as the caller's own.
    WorkerDocuments(const quorvel::model::Model &model, int workers,
        const std::function<void(quorvel::model::PageRenderer &)> &setup);
    ~WorkerDocuments();
    WorkerDocuments(const WorkerDocuments &) = delete;
    WorkerDocuments &operator=(const WorkerDocuments &) = delete;

    const quorvel::model::Model &model(int worker) const;
    const quorvel::model::PageRenderer &renderer(int worker) const;
    void release(int worker);

private:
    std::vector<std::unique_ptr<quorvel::model::Model>> mModels;
    std::vector<std::unique_ptr<quorvel::model::PageRenderer>> mRenderers;
};

} // namespace plugins
} // namespace talv
