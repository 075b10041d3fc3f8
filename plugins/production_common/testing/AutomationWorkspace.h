#pragma once

// Test support: a workspace of an automation plug-in in a temporary folder.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace talv {
namespace plugins {
namespace testing {

// `path` is the temporary folder itself, or a sub-folder of it that nothing has made yet (to
// show what a plug-in creates).
struct AutomationWorkspace
{
    explicit AutomationWorkspace(const QString &subFolder = QString())
        : path(subFolder.isEmpty() ? dir.path() : dir.path() + QLatin1Char('/') + subFolder)
    { }

    QString folder(const QString &name) const { return path + QLatin1Char('/') + name; }

    // Writes a file at a path under the workspace, making its folders; a valid time becomes its
    // modification time. Ends the test program when it cannot.
    QString put(const QString &relativePath, const QByteArray &content, const QDateTime &time = QDateTime()) const
    {
        const QString target = folder(relativePath);
        // The folder part as written: a test may step out of the workspace with "..", and every
        // folder named on the way must exist for that.
        QDir().mkpath(target.left(target.lastIndexOf(QLatin1Char('/'))));
        QFile file(target);
        // Flushed first, so that no later write moves the time again.
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush()
            || (time.isValid() && !file.setFileTime(time, QFileDevice::FileModificationTime)))
            qFatal("cannot write %s", qPrintable(target));
        return target;
    }

    QString put(const QString &folderName, const QString &fileName, const QByteArray &content) const
    {
        return put(folderName + QLatin1Char('/') + fileName, content);
    }

    // The names of the files in a folder of the workspace, hidden ones too, in name order.
    QStringList files(const QString &folderName) const
    {
        return QDir(folder(folderName)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir dir;
    const QString path;
};

} // namespace testing
} // namespace plugins
} // namespace talv
