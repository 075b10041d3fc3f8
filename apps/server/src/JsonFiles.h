#pragma once

#include <talv/plugins/DurableFile.h>
#include <talv/plugins/RegularFile.h>

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace talv {
namespace server {

// The largest job, sidecar or other JSON file the server reads from its workspace: folders
// that other programs drop files into may hold anything, a FIFO or a file of gigabytes.
constexpr qint64 kMaxJsonFileBytes = talv::plugins::kMaxSharedJobFileBytes;

// The bytes of such a file: a regular file of at most kMaxJsonFileBytes. On failure `reason`
// says why (no such file, not a regular file, too large).
bool readJsonFileBytes(const QString &path, QByteArray *bytes, QString *reason = nullptr);

// Reads a file that must hold one JSON object. On failure the object is left unchanged and
// `error` names the file.
bool readJsonObjectFile(const QString &path, QJsonObject *object, QString *error);

// The text a JSON object file is written as: indented, or compact where indenting would make it
// larger than kMaxJsonFileBytes.
QByteArray jsonObjectFileText(const QJsonObject &object);

// Writes an object as jsonObjectFileText(). The file is replaced in one atomic step, for good
// (synced, renamed, its folder synced): a failure at any point leaves the previous content in
// place, and what is answered after it survives a power loss (DataOnly: once the caller has
// synced the folder).
bool writeJsonObjectFile(const QString &path, const QJsonObject &object, QString *error,
                         talv::plugins::DurableSync sync = talv::plugins::DurableSync::Synced);

// Writes `data` to `path` in one atomic step; the same guarantee as writeJsonObjectFile, or,
// Unsynced, put in place whole without waiting for the disk.
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error,
                         const QString &openMessage, const QString &writeMessage,
                         const QString &commitMessage,
                         talv::plugins::DurableSync sync = talv::plugins::DurableSync::Synced);

// A JSON value as text: strings as they are, numbers in their shortest decimal form,
// booleans as "true" or "false"; null, arrays, objects and missing values give "".
QString jsonValueText(const QJsonValue &value);

void setError(QString *error, const QString &message);

} // namespace server
} // namespace talv
