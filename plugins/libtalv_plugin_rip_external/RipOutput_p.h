#pragma once

#include "process/ProcessRunner.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace rip {

// The file a RIP program is asked to write. Only this run's file may count as its output, and
// whatever lay there before the run is there again after a run that did not write it.
//
// A file that an earlier run left there is moved aside before the run. A file the run reads
// (the job file, for an engine whose output is JOB_JSON; the payload, for one that works in
// place) is never hidden from it: it stays where it is, a copy is kept aside, and the run counts
// as having written it only when the file changed.
class FreshOutput
{
public:
    // `inputs`: the files the run reads, which stay in place.
    explicit FreshOutput(const QString &path, const QStringList &inputs = QStringList());
    // Puts the earlier file back unless finish() kept the new one.
    ~FreshOutput();
    FreshOutput(const FreshOutput &) = delete;
    FreshOutput &operator=(const FreshOutput &) = delete;

    // False, with the reason, when something is in the way that cannot or may not be moved, or
    // an input cannot be kept aside.
    bool setAside(QString *error);
    // After the run: true when the run succeeded and wrote the file, which then replaces the
    // earlier one. Otherwise the earlier file, when there was one, is put back in place of
    // whatever the failed run left; a problem doing so goes to `warnings`.
    bool finish(bool runSucceeded, QStringList *warnings);
    // Whether the run has written the file (what finish() keeps after a successful run).
    bool isWritten() const;

private:
    struct Identity
    {
        qint64 device = -1;
        qint64 inode = -1;
        qint64 size = -1;
        qint64 modifiedNs = -1;
        qint64 changedNs = -1;
        bool operator==(const Identity &other) const;
    };
    static bool identityOf(const QString &path, Identity *identity);
    void restore(QStringList *warnings);

    QString m_path;
    QStringList m_inputs;
    QString m_aside;
    bool m_input = false; // the path is a file the run reads: m_aside is a copy of it
    Identity m_before;
};

// Ends what a program run left running when the run is given up, whatever its exit code: an
// engine that exits with 0 and leaves a child writing its output must not write on after the
// run was judged. keep() marks the run as taken.
class RunEnd
{
public:
    explicit RunEnd(const talv::process::ProcessResult &run)
        : m_group(run.processGroup)
    { }
    ~RunEnd() { end(); }
    RunEnd(const RunEnd &) = delete;
    RunEnd &operator=(const RunEnd &) = delete;

    // Ends it now: before an earlier file is put back.
    void end();
    void keep() { m_group = 0; }

private:
    qint64 m_group;
};

// How a failed program ended, under "<prefix>ExitCode" or "<prefix>ExitSignal" ("exitCode" and
// "exitSignal" without a prefix); nothing for a program that never ran.
void insertExit(QVariantMap &metadata, const talv::process::ProcessResult &run, const QString &prefix);

// Whether anything, a dangling link included, is at the path.
bool existsAt(const QString &path);
// A free name beside the path, hidden, ending with the given tag.
QString freeSiblingName(const QString &path, const QString &tag);
// Whether two paths name the same file: the same file system object when both exist, else the
// same cleaned absolute path.
bool sameFile(const QString &a, const QString &b);

} // namespace rip
