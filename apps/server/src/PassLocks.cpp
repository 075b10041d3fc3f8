/*
 * Guards the worker passes with three process-wide mutexes, taken and released by scope, and keeps
 * a shared set of the output paths being rendered, which are entered and removed by scope too.
 */
#include "PassLocks.h"

#include <QDir>
#include <QSet>

#include <atomic>
#include <mutex>

namespace talv {
namespace server {

namespace {

std::mutex &lockOf(int kind)
{
    static std::mutex claim;
    static std::mutex processing;
    static std::mutex dispatch;
    return kind == PassLocks::Claim ? claim : kind == PassLocks::Processing ? processing : dispatch;
}

constexpr int kOrder[] = {PassLocks::Claim, PassLocks::Processing, PassLocks::Dispatch};

struct Renders
{
    std::mutex mutex;
    QSet<QString> outputs;
    // Atomic, so that any() can read it without taking the mutex.
    std::atomic<int> count{0};
};

Renders &renders()
{
    static Renders under;
    return under;
}

} // namespace

PassLocks::PassLocks(int kinds)
    : m_kinds(kinds)
{
    // Locks in the order of kOrder whatever the mask, so that two holders cannot each wait for the
    // other: 6 locks Processing, then Dispatch. The mutexes are not recursive, so a thread must
    // not ask again for a kind it holds.
    for (int kind : kOrder) {
        if (m_kinds & kind)
            lockOf(kind).lock();
    }
}

PassLocks::~PassLocks()
{
    for (int i = int(sizeof kOrder / sizeof kOrder[0]) - 1; i >= 0; --i) {
        if (m_kinds & kOrder[i])
            lockOf(kOrder[i]).unlock();
    }
}

RenderUnderWay::RenderUnderWay(const QString &outputPath)
    : m_path(QDir::cleanPath(outputPath))
{
    Renders &all = renders();
    const std::lock_guard<std::mutex> lock(all.mutex);
    all.outputs.insert(m_path);
    ++all.count;
}

RenderUnderWay::~RenderUnderWay()
{
    Renders &all = renders();
    const std::lock_guard<std::mutex> lock(all.mutex);
    all.outputs.remove(m_path);
    --all.count;
}

bool RenderUnderWay::any()
{
    return renders().count > 0;
}

bool RenderUnderWay::contains(const QString &outputPath)
{
    Renders &all = renders();
    const std::lock_guard<std::mutex> lock(all.mutex);
    return all.outputs.contains(QDir::cleanPath(outputPath));
}

} // namespace server
} // namespace talv
