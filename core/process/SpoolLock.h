#pragma once

#include <QString>

namespace talv::process {

// The print spool of a label-server workspace is changed by two programs: the label server
// (its claim and its dispatch of each sidecar) and the designer's queue actions. While one of
// them reads a sidecar, decides and moves it (or sends it to lp), the other keeps off, so that a
// job cancelled in the designer is never sent a moment later by a dispatch that read it before.
// An advisory lock on "print-spool/.spool.lock"; it is released when the object goes, and by
// the system when its process ends.
class SpoolLock
{
public:
    // The label server makes the lock file once, when it prepares the workspace, and its passes
    // only open it (Open), so that a pass never creates a file in a workspace being removed;
    // the designer's actions make it when it is missing (Create).
    enum class Mode { Create, Open };
    // The server's claim and its dispatch work on folders of their own and may hold the lock
    // at once (Shared); a queue action holds it alone (Exclusive), and once it waits, no new
    // shared holder comes before it.
    enum class Access { Exclusive, Shared };
    explicit SpoolLock(const QString &workspace, Mode mode = Mode::Create, Access access = Access::Exclusive);
    // Makes the lock files where they are missing; false when they cannot be made.
    static bool createLockFile(const QString &workspace);
    ~SpoolLock();
    SpoolLock(const SpoolLock &) = delete;
    SpoolLock &operator=(const SpoolLock &) = delete;

    // Waits at most `timeoutMs` for the lock; false, with the reason, when another process held
    // it all that time or it could not be taken. A workspace without a print spool has nothing
    // to lock, and neither has one without the lock file in Open mode: true at once.
    bool lock(int timeoutMs, QString *error = nullptr);
    void unlock();
    bool isLocked() const { return m_fd >= 0; }

private:
    QString m_path;
    QString m_turnPath;
    Mode m_mode;
    Access m_access;
    int m_fd = -1;
    int m_turnFd = -1;
};

} // namespace talv::process
