#include "AutomationFileListing.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace talv {
namespace plugins {

bool automationFileNameMatches(const QString &fileName, const QStringList &patterns)
{
    for (const QString &pattern : patterns) {
        const QRegularExpression expression(QRegularExpression::wildcardToRegularExpression(pattern),
            QRegularExpression::CaseInsensitiveOption);
        if (expression.match(fileName).hasMatch())
            return true;
    }
    return false;
}

QFileInfoList listAutomationFiles(
    const QString &folder, const QStringList &patterns, AutomationFileOrder order)
{
    const QDir dir(folder);
    if (!dir.exists())
        return {};

    QFileInfoList files;
    // QDir::Files without QDir::System leaves out sockets, pipes and dangling links, so no
    // listed file can block a later read.
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Readable, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        if (entry.fileName().startsWith(QLatin1Char('.')))
            continue;
        if (automationFileNameMatches(entry.fileName(), patterns))
            files.append(entry);
    }

    if (order == AutomationFileOrder::ByName) {
        std::sort(files.begin(), files.end(),
            [](const QFileInfo &a, const QFileInfo &b) { return a.fileName() < b.fileName(); });
    } else {
        std::sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
            const QDateTime timeA = a.lastModified();
            const QDateTime timeB = b.lastModified();
            if (timeA != timeB)
                return timeA > timeB;
            return a.fileName() < b.fileName();
        });
    }
    return files;
}

} // namespace plugins
} // namespace talv
