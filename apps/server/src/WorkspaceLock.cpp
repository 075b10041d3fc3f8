#include "WorkspaceLock.h"

#include <QDir>

namespace talv {
namespace server {

QString workspaceLockPath(const QString &workspace)
{
    return QDir(workspace).filePath(QStringLiteral("server.lock"));
}

bool WorkspaceLock::acquire(const QString &workspace, QString *error)
{
    auto lock = std::make_unique<QLockFile>(workspaceLockPath(workspace));
    // A running server holds its lock for days: only a holder that is gone makes it stale.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return true;
    }
    if (lock->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host;
        QString program;
        if (lock->getLockInfo(&pid, &host, &program)) {
            *error = QStringLiteral("workspace '%1' is in use by another label server (pid %2 on host '%3', %4); "
                                    "stop it first.")
                         .arg(workspace, QString::number(pid), host, program);
        } else {
            *error = QStringLiteral("workspace '%1' is in use by another label server (lock '%2').")
                         .arg(workspace, workspaceLockPath(workspace));
        }
        return false;
    }
    *error = QStringLiteral("could not take the workspace lock '%1'.").arg(workspaceLockPath(workspace));
    return false;
}

} // namespace server
} // namespace talv
