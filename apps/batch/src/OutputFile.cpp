#include "OutputFile.h"

#include "BatchCommandLine.h"

#include <talv/plugins/DurableFile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace talv::batch {

namespace {

bool endsWithPdfTrailer(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const qint64 tail = 64;
    file.seek(qMax<qint64>(0, file.size() - tail));
    return file.read(tail).trimmed().endsWith("%%EOF");
}

} // namespace

OutputFile::OutputFile(const QString &outputName)
    : mOutputName(outputName)
    , mWritePath(outputName)
{
    const QFileInfo info(outputName);
    // /dev/stdout may resolve to a regular file when output is redirected; it is still a stream.
    mDirect = outputName == STDOUT_FILENAME || (info.exists() && !info.isFile() && !info.isDir());
}

OutputFile::~OutputFile()
{
    discard();
}

bool OutputFile::check(QString *reason)
{
    if (isDirect() || mCreated) {
        return true;
    }
    const QFileInfo info(mOutputName);
    if (info.isDir()) {
        *reason = QStringLiteral("output file is a folder:");
        return false;
    }
    if (!info.absoluteDir().exists()) {
        *reason = QStringLiteral("output folder does not exist:");
        return false;
    }
    // What killed runs left beside this output goes first: a temporary that no living run holds.
    talv::plugins::removeLeftoverTemporaries(info.absolutePath(), info.fileName(), false);
    // A new file of a name no one else has, created here and now and held (locked) for as long
    // as this run lives: a file or link that is already there under any name is never written
    // through, replaced or removed.
    if (!talv::plugins::createTemporarySibling(mOutputName, false, &mWritePath, &mLockFd)) {
        mWritePath = mOutputName;
        *reason = QStringLiteral("could not create a temporary file beside output file:");
        return false;
    }
    mCreated = true;
    return true;
}

bool OutputFile::commit(QString *reason)
{
    if (mDone) {
        return true;
    }
    if (isDirect()) {
        mDone = true;
        return true;
    }
    if (!mCreated) {
        *reason = QStringLiteral("output file was not written:");
        return false;
    }
    const QFileInfo written(mWritePath);
    if (!written.isFile() || written.size() <= 0) {
        *reason = written.exists() ? QStringLiteral("output file is empty:")
                                   : QStringLiteral("output file was not written:");
        discard();
        return false;
    }
    // The PDF writer does not report failed writes (a full disk, a quota): a file cut short
    // lacks the end-of-file marker that it always writes last.
    if (!endsWithPdfTrailer(mWritePath)) {
        *reason = QStringLiteral("output file is incomplete:");
        discard();
        return false;
    }
    // Synced, renamed over an existing output in one step, the folder synced: the output that
    // the run reports is on disk when it says so.
    if (!talv::plugins::commitFileDurably(mWritePath, mOutputName)) {
        *reason = QFileInfo::exists(mWritePath) ? QStringLiteral("could not replace output file:")
                                                : QStringLiteral("could not write output file to disk:");
        discard();
        return false;
    }
    mDone = true;
    releaseLock();
    return true;
}

void OutputFile::discard()
{
    if (!mDone && mCreated) {
        QFile::remove(mWritePath);
    }
    mDone = true;
    releaseLock();
}

void OutputFile::releaseLock()
{
    if (mLockFd >= 0) {
        ::close(mLockFd);
        mLockFd = -1;
    }
}

} // namespace talv::batch
