#pragma once

#include <QDir>
#include <QFileInfo>
#include <QFileInfoList>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

// Small file and JSON helpers shared by the operator, order and inventory tools.
namespace quorvel::operators {

// The current UTC time as ISO 8601 with milliseconds and "Z" (2025-03-04T09:05:07.250Z).
QString isoTimestampUtc();
// The current UTC time in a QDateTime format such as "yyyyMMdd-hhmmss-zzz".
QString utcStamp(const QString &format);

// Indented JSON: four spaces per level, keys in ascending order, a final line feed.
QByteArray indentedJson(const QJsonObject &object);
// Compact JSON: no spaces, no line breaks.
QByteArray compactJson(const QJsonObject &object);

// Writes the object as indented JSON, creating missing parent folders. The file is replaced
// only once the whole text is written, so a failure leaves the old content; true on success.
bool writeIndentedJsonFile(const QString &path, const QJsonObject &object);
// Replaces the file's content with the bytes, the same way; true on success.
bool writeWholeFile(const QString &path, const QByteArray &bytes);
// The same in a folder that must already exist: a missing folder is a failure, not created.
bool replaceFileContent(const QString &path, const QByteArray &bytes);

// The file's top-level JSON object; empty when the file cannot be read, does not parse or
// holds something other than an object. Reports nothing.
QJsonObject loadJsonObjectFromFile(const QString &path);

// How reading a record file went.
enum class RecordFileState { Read, Missing, Unreadable, NotJson, NotAnObject };
// The file's top-level JSON object, and why there is none: *state says which case it was and
// *problem (when given) a short English reason ("does not exist", "is not valid JSON: ...").
QJsonObject readRecordFile(const QString &path, RecordFileState *state, QString *problem = nullptr);

// The folder a tool's workspace field names: its text without surrounding blanks, a blank or
// relative text taken against the current working folder. Touches nothing on disk.
QDir workspaceDirFromField(const QString &fieldText);

// The per-user data folder of the designer followed by the sub-path ("labelserver", "users").
QString appDataSubFolder(const QString &subPath);
// Where the label server's workspace lies unless a tool's field names another.
QString defaultWorkspacePath();

enum class FileOrder { ByName, NewestFirst };
enum class HiddenFiles { Skipped, Listed };
enum class UnreadableFiles { Skipped, Listed };
// The regular, readable files directly in the folder that match one of the patterns, hidden
// ones and ones without read permission only when asked, never "._" resource files; newest
// first lists files of equal times by name.
QFileInfoList listRecordFiles(const QDir &folder, const QStringList &patterns, FileOrder order,
    HiddenFiles hidden = HiddenFiles::Skipped, UnreadableFiles unreadable = UnreadableFiles::Skipped);

// One record file of a folder: its record, or why there is none. A record that cannot be read
// has no values: it is shown as unreadable, never as one of empty texts and zeros.
struct RecordFileEntry
{
    QFileInfo file;
    QJsonObject record;
    QString problem; // English, after "it": "is not valid JSON: ..."; empty when the record was read

    bool isReadable() const { return problem.isEmpty(); }
};
// The record files of listRecordFiles(), ones without read permission included, each read.
QList<RecordFileEntry> readRecordFiles(
    const QDir &folder, const QStringList &patterns, FileOrder order, HiddenFiles hidden = HiddenFiles::Skipped);

// True for a name that names a file directly inside a folder: no separator, not "." or "..".
bool isPlainFileName(const QString &name);

// A JSON number holding a whole value in the 32-bit range; every other value gives 0.
int jsonInt(const QJsonValue &value);

} // namespace quorvel::operators
