#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace quorvel::model {
class Model;
class ModelObject;
} // namespace quorvel::model

namespace quorvel::library {

// A free path for a reusable object named name in folder: the name lower-cased, every run of
// characters outside [a-z0-9._-] made one "-", leading dots and hyphens removed (so the file is
// never hidden; "reusable-object" when nothing is left), then ".labelasset", counted up ("-1",
// "-2", ...) past anything that exists. A candidate that is currentPath itself counts as free
// (renaming).
QString uniqueReusableObjectPath(
    const QString &folder, const QString &name, const QString &currentPath = QString());

// The nine keys of a freshly saved reusable object holding the objects' clipboard stream.
QJsonObject newReusableObjectRecord(
    const QString &name, const QList<model::ModelObject *> &objects, const model::Model *model);
// Replaces the payload, its count and source document, and stamps "updatedAt".
void updateReusableObjectPayload(
    QJsonObject *record, const QList<model::ModelObject *> &objects, const model::Model *model);

// The right "format" and a non-empty "payloadBase64" string (what import and duplicate ask).
bool isValidReusableObjectAsset(const QJsonObject &object);
bool hasReusableObjectFormat(const QJsonObject &object);

// The outcome of checking every "*.labelasset" file of the library folder; all members empty
// when there is no library folder.
struct ReusableObjectLibraryReport
{
    QString summary;
    QString reportText;
    QStringList issues;
    QString fileStamp;
};

// Checks the files of the library folder (readable regular files, hidden ones included, sorted
// by name) and writes nothing.
ReusableObjectLibraryReport validateReusableObjectLibrary(const QString &catalogPath);
// The same for a given folder (empty: no library folder) and report time.
ReusableObjectLibraryReport validateReusableObjectLibrary(
    const QString &catalogPath, const QString &folder, const QDateTime &now);

} // namespace quorvel::library
