/*
 * Lists the files of a folder whose names match shell wildcards, in one of two orders. The
 * wildcards are turned into regular expressions first, each directory entry is then tested by
 * name, and the matches are sorted last. Nothing is kept between calls, so each call reads the
 * folder afresh.
 */
#include "AutomationFileListing.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace talv {
namespace plugins {

namespace {

QList<QRegularExpression> wildcards(const QStringList &patterns)
{
    // Converted once per listing, so that the patterns are not compiled again for each entry.
    QList<QRegularExpression> expressions;
    for (const QString &pattern : patterns)
        expressions.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
            QRegularExpression::CaseInsensitiveOption));
    return expressions;
}

bool matchesAny(const QString &fileName, const QList<QRegularExpression> &expressions)
{
    for (const QRegularExpression &expression : expressions) {
        // The converted wildcard is anchored at both ends: "*.json" matches "a.json" but not
        // "a.json.tmp".
        if (expression.match(fileName).hasMatch())
            return true;
    }
    // Also the answer for an empty pattern list, which therefore lists nothing.
    return false;
}

} // namespace

QFileInfoList listAutomationFiles(
    const QString &folder, const QStringList &patterns, AutomationFileOrder order)
{
    const QDir dir(folder);
    if (!dir.exists())
        return {};

    const QList<QRegularExpression> expressions = wildcards(patterns);
    QFileInfoList files;
    // QDir::Files without QDir::System leaves out sockets, pipes and dangling links, so no
    // listed file can block a later read.
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Readable, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        if (entry.fileName().startsWith(QLatin1Char('.')))
            continue;
        if (matchesAny(entry.fileName(), expressions))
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
            // std::sort is not stable, so without this tie-break files of equal time could come
            // out in any order.
            return a.fileName() < b.fileName();
        });
    }
    return files;
}

} // namespace plugins
} // namespace talv
