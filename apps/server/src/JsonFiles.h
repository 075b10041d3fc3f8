#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace talv {
namespace server {

// Reads a file that must hold one JSON object. On failure the object is left unchanged and
// `error` names the file.
bool readJsonObjectFile(const QString &path, QJsonObject *object, QString *error);

// Writes an object as indented JSON. The file is replaced in one atomic step: a failure at
// any point leaves the previous content in place.
bool writeJsonObjectFile(const QString &path, const QJsonObject &object, QString *error);

// Writes `data` to `path` in one atomic step; the same guarantee as writeJsonObjectFile.
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error,
                         const QString &openMessage, const QString &writeMessage,
                         const QString &commitMessage);

// A JSON value as text: strings as they are, numbers in their shortest decimal form,
// booleans as "true" or "false"; null, arrays, objects and missing values give "".
QString jsonValueText(const QJsonValue &value);

void setError(QString *error, const QString &message);

} // namespace server
} // namespace talv
