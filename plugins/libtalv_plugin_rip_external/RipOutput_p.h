#pragma once

#include "process/ProcessRunner.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace rip {

// The file a RIP program is asked to write. A file that an earlier run left there is moved aside
// before the run, so that only this run's file can count as its output; it comes back when this
// run ends without writing a file.
class FreshOutput
{
public:
    explicit FreshOutput(const QString &path);
    // Puts the earlier file back unless finish() kept the new one.
    ~FreshOutput();
    FreshOutput(const FreshOutput &) = delete;
    FreshOutput &operator=(const FreshOutput &) = delete;

    // False, with the reason, when something is in the way that cannot or may not be moved.
    bool setAside(QString *error);
    // After the run: true when the run succeeded and wrote the file, which then replaces the
    // earlier one. Otherwise the earlier file, when there was one, is put back in place of
    // whatever the failed run left; a problem doing so goes to `warnings`.
    bool finish(bool runSucceeded, QStringList *warnings);

private:
    void restore(QStringList *warnings);

    QString m_path;
    QString m_aside;
};

// How a failed program ended, under "<prefix>ExitCode" or "<prefix>ExitSignal" ("exitCode" and
// "exitSignal" without a prefix); nothing for a program that never ran.
void insertExit(QVariantMap &metadata, const talv::process::ProcessResult &run, const QString &prefix);

// Whether anything, a dangling link included, is at the path.
bool existsAt(const QString &path);
// A free name beside the path, hidden, ending with the given tag.
QString freeSiblingName(const QString &path, const QString &tag);

} // namespace rip
