#pragma once

#include <QString>

namespace talv::process {

// The label server's workspace lock ("server.lock" in the workspace) as any program sees it
// from outside: who it names and whether that holder is still there. The server takes and
// holds it; the designer reads it to say who has the workspace when its server is refused.
struct ServerLockInfo
{
    QString path;           // the lock file
    bool present = false;   // a lock file is there
    bool named = false;     // it names a holder (pid, host, program)
    qint64 pid = 0;
    QString host;
    QString program;
    qint64 ageMs = -1;      // since the lock file was last written, -1 when unknown
    bool onThisHost = false;  // the host it names is this machine
    bool held = false;      // a running process has it locked (on this machine, or through a
                            // file system that passes locks on)
    // Whether a server is there: the lock is held, or it names a process of this machine that
    // still runs. A lock of another host that nobody holds is a left-over of a copied or
    // restored workspace, or of a server on a machine that sees the workspace over a network
    // share without its locks.
    bool holderRunsHere() const;
};

QString serverLockPath(const QString &workspace);
ServerLockInfo serverLockInfo(const QString &workspace);

// "12 seconds", "5 minutes", "3 hours", "2 days".
QString lockAgeText(qint64 ageMs);

} // namespace talv::process
