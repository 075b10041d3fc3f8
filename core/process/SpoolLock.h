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
    explicit SpoolLock(const QString &workspace, Mode mode = Mode::Create);
    // Makes the lock file where it is missing; false when it cannot be made.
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
    Mode m_mode;
    int m_fd = -1;
};

} // namespace talv::process
