#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace talv {
namespace server {

// The one owner of a workspace. Every run of the server takes "server.lock" in the workspace
// before it recovers, claims or starts a worker, and holds it until it ends: two servers that
// each took the other's live marks for dead ones would print jobs twice and lose others. A lock
// left by a process that no longer runs on this host is taken over. A lock that names another
// host (a workspace copied or restored from another machine) is taken over only when the
// operator asks for it (--take-over-lock), and never while a running process holds it.
class WorkspaceLock
{
public:
    enum class TakeOver { No, LockOfAnotherHost };

    WorkspaceLock() = default;
    WorkspaceLock(const WorkspaceLock &) = delete;
    WorkspaceLock &operator=(const WorkspaceLock &) = delete;

    // False with `error` naming the holder (pid, host and program), the lock file and its age
    // when another process has it, and what the operator can do.
    bool acquire(const QString &workspace, QString *error, TakeOver takeOver = TakeOver::No);

private:
    std::unique_ptr<QLockFile> m_lock;
};

// The lock file of a workspace.
QString workspaceLockPath(const QString &workspace);

} // namespace server
} // namespace talv
