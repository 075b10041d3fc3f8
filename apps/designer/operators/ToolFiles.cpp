/*
 * File and JSON helpers shared by the operator tools: writing whole files, reading records that
 * other programs may have left behind, and listing record folders. Writes end in
 * replaceFileContent, reads in a size-limited read of regular files. Two readers differ in what
 * they tell: loadJsonObjectFromFile folds every failure into an empty object, while readRecordFile
 * names the state and the reason. readRecordFiles joins the listing with the second, so a bad file
 * still gets an entry.
 */
#include "operators/ToolFiles.h"

#include <talv/plugins/DurableFile.h>
#include <talv/plugins/RegularFile.h>
#include <talv/plugins/UserDataPaths.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>

namespace quorvel::operators {

QString isoTimestampUtc()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

QString utcStamp(const QString &format)
{
    return QDateTime::currentDateTimeUtc().toString(format);
}

QByteArray indentedJson(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// Puts the object on one line: line breaks inside strings are escaped, so the bytes hold no
// newline.
QByteArray compactJson(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

bool writeWholeFile(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // mkpath also succeeds when the folder is already there. If it fails, the write is skipped and
    // false is returned.
    return QDir().mkpath(info.absolutePath()) && replaceFileContent(info.absoluteFilePath(), bytes);
}

bool replaceFileContent(const QString &path, const QByteArray &bytes)
{
    // Written whole, synced, renamed into place and the folder synced: what a tool reports as
    // saved (an order, a stock movement) is there after a power loss too.
    return talv::plugins::writeFileDurably(path, bytes);
}

bool writeIndentedJsonFile(const QString &path, const QJsonObject &object)
{
    return writeWholeFile(path, indentedJson(object));
}

// An empty result can mean a missing, oversized or malformed file, a top-level array, or a file
// that really holds {}. Callers that must tell these apart use readRecordFile.
QJsonObject loadJsonObjectFromFile(const QString &path)
{
    QByteArray bytes;
    if (!talv::plugins::readRegularFile(path, talv::plugins::kMaxSharedSettingsFileBytes, &bytes))
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    return document.isObject() ? document.object() : QJsonObject();
}

// `state` must not be null, since it is set on every path; `problem` may be. The reasons are
// predicates without a subject, such as "does not exist", so a caller can put the file name in
// front.
QJsonObject readRecordFile(const QString &path, RecordFileState *state, QString *problem)
{
    const auto fail = [&](RecordFileState failed, const QString &reason) {
        *state = failed;
        if (problem)
            *problem = reason;
        return QJsonObject();
    };
    const QFileInfo info(path);
    // exists() follows links and is false for a link whose target is gone. The second test keeps
    // such a link from being reported as Missing.
    if (!info.exists() && !info.isSymLink())
        return fail(RecordFileState::Missing, QStringLiteral("does not exist"));
    if (info.isDir())
        return fail(RecordFileState::Unreadable, QStringLiteral("is a folder, not a file"));
    // Orders, inventory and the other record folders are filled by other programs: a regular
    // file of a record's size only, read without ever waiting on a FIFO or a device.
    QByteArray bytes;
    QString reason;
    talv::plugins::RegularFileFault fault = talv::plugins::RegularFileFault::None;
    if (!talv::plugins::readRegularFile(
            path, talv::plugins::kMaxSharedSettingsFileBytes, &bytes, &reason, &fault))
        return fail(RecordFileState::Unreadable,
            fault == talv::plugins::RegularFileFault::TooLarge
                ? QStringLiteral("is %1").arg(reason)
                : QStringLiteral("cannot be opened: %1").arg(reason));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // A file of zero bytes ends here as well, since it is no JSON document; a valid top-level
    // array passes and is turned down by the next check.
    if (error.error != QJsonParseError::NoError)
        return fail(RecordFileState::NotJson,
            QStringLiteral("is not valid JSON: %1 at offset %2").arg(error.errorString()).arg(error.offset));
    if (!document.isObject())
        return fail(RecordFileState::NotAnObject, QStringLiteral("does not hold a JSON object"));
    *state = RecordFileState::Read;
    // Clears text left from an earlier call, so an empty problem goes with a successful read.
    if (problem)
        problem->clear();
    return document.object();
}

QDir workspaceDirFromField(const QString &fieldText)
{
    const QString text = fieldText.trimmed();
    if (text.isEmpty())
        return QDir(QDir::currentPath());
    // An absolute path comes back unchanged; a relative one is taken from the current directory,
    // so "jobs" under /srv/print gives /srv/print/jobs.
    return QDir(QDir::current().absoluteFilePath(text));
}

QString appDataSubFolder(const QString &subPath)
{
    return talv::plugins::userDataPath(subPath);
}

QString defaultWorkspacePath()
{
    return appDataSubFolder(QStringLiteral("labelserver"));
}

QFileInfoList listRecordFiles(const QDir &folder, const QStringList &patterns, FileOrder order,
    HiddenFiles hidden, UnreadableFiles unreadable)
{
    QDir::Filters filters = QDir::Files | QDir::NoDotAndDotDot;
    // Without this filter, files the user may not read stay in the list, which lets
    // readRecordFiles report them instead of losing them silently.
    if (unreadable == UnreadableFiles::Skipped)
        filters |= QDir::Readable;
    if (hidden == HiddenFiles::Listed)
        filters |= QDir::Hidden;
    // The name order set here is also the tie-breaker of the sort by time below.
    QFileInfoList files = folder.entryInfoList(patterns, filters, QDir::Name);
    // Other systems' resource files, never records.
    files.erase(std::remove_if(files.begin(), files.end(),
                    [](const QFileInfo &file) { return file.fileName().startsWith(QLatin1String("._")); }),
        files.end());
    if (order == FileOrder::NewestFirst) {
        // Stable, so files with equal times keep their name order: a.json stays before b.json.
        std::stable_sort(files.begin(), files.end(),
            [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() > b.lastModified(); });
    }
    return files;
}

// Returns one entry per listed file, readable or not. Callers should look at `problem` before
// using `record`, which is empty after a failure.
QList<RecordFileEntry> readRecordFiles(
    const QDir &folder, const QStringList &patterns, FileOrder order, HiddenFiles hidden)
{
    QList<RecordFileEntry> entries;
    for (const QFileInfo &file : listRecordFiles(folder, patterns, order, hidden, UnreadableFiles::Listed)) {
        RecordFileEntry entry { file, QJsonObject(), QString() };
        RecordFileState state = RecordFileState::Read;
        entry.record = readRecordFile(file.absoluteFilePath(), &state, &entry.problem);
        // Gone since the listing: it cannot be read either.
        if (state != RecordFileState::Read && entry.problem.isEmpty())
            entry.problem = QStringLiteral("cannot be read");
        entries.append(entry);
    }
    return entries;
}

// Turns down both kinds of slash on every platform, so a name joined to a folder cannot lead into
// another one. Names with a leading dot pass, apart from "." and "..".
bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// Takes whole numbers within int range only: 12 and 12.0 give 12, while 12.5, a larger value, the
// string "12" and a missing value all give 0.
int jsonInt(const QJsonValue &value)
{
    return value.isDouble() ? value.toInt(0) : 0;
}

} // namespace quorvel::operators
