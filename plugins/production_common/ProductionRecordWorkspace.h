#pragma once

#include <talv/plugins/AutomationJob.h>
#include <talv/plugins/AutomationResult.h>

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace talv {
namespace plugins {

// The workspace of a plug-in that checks records written by the designer's production tools
// (media movements, e-commerce orders, proofs): it creates the folders the tools use, lists the
// waiting record files and reads one at a time. It never moves, writes or deletes a record.
class ProductionRecordWorkspace
{
public:
    struct Texts
    {
        QString workspaceNotCreated; // "Could not create inventory workspace."
        QString folderNotCreated; // %1: the folder as listed
        QString readyKey; // metadata key set true once the folders exist
        QString fileNotOpened; // %1: the record's path
        QString notAnObject; // %1: the record's path
    };

    ProductionRecordWorkspace(const QStringList &folders, const QString &pattern, const Texts &texts);

    // Creates the workspace and then each folder in order, with missing parents; stops at the
    // first that cannot be made. On success sets "workspace" and the ready key.
    bool prepare(const QString &workspacePath, AutomationResult &result) const;

    // The record files of one folder under the workspace, newest first (equal times by name),
    // each a job whose metadata holds `queueKey` = `queueValue`.
    QList<AutomationJob> list(const QString &workspacePath, const QString &folder, const QString &queueKey,
        const QString &queueValue) const;

    // The record's JSON object; an empty object, with one error, when the file cannot be
    // opened or holds no JSON object.
    QJsonObject read(const QString &path, AutomationResult &result) const;

    // The current time in UTC, ISO 8601 with milliseconds.
    static QString processedAt();

private:
    QStringList m_folders;
    QString m_pattern;
    Texts m_texts;
};

// A JSON number's value; every other value gives the default.
double recordNumber(const QJsonValue &value, double defaultValue);

} // namespace plugins
} // namespace talv
