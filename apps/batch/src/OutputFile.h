#pragma once

#include <QString>

namespace talv::batch {

// The file a render writes. A regular file is written as a new temporary sibling of a unique
// name ("OUT.<random>.tmp", created by check() and locked while the run lives) and, after a good
// render, synced and renamed over the output and its folder synced, so a failed run leaves no
// file that looks good, an older output survives, and an output reported as written survives
// a power loss. What killed runs left (unlocked temporaries of that output) is removed by the
// next check(). Standard output and devices are written directly.
class OutputFile
{
public:
    explicit OutputFile(const QString &outputName);
    ~OutputFile(); // discards what was not committed
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    QString outputName() const { return mOutputName; }
    // Where the printer is to write.
    QString writePath() const { return mWritePath; }
    bool isDirect() const { return mDirect; }

    // Before rendering: false, with the reason, for an output that is a folder or whose
    // folder does not exist, or when no temporary file can be created beside it. The reason
    // is to be followed by the output's name.
    bool check(QString *reason);
    // Checks that a whole PDF was written and puts it in place; false with the reason.
    bool commit(QString *reason);
    void discard();

private:
    void releaseLock();

    QString mOutputName;
    QString mWritePath;
    bool mDirect = false;
    bool mCreated = false; // the temporary file at mWritePath is ours
    bool mDone = false;
    int mLockFd = -1; // holds the temporary file's lock
};

} // namespace talv::batch
