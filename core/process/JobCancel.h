#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace talv::process {

// One job file of a label-server workspace, as the cancel rule looks at it.
struct QueuedJobFile
{
    QString path;
    bool printSpool = false; // a print-spool sidecar; else an automation job file
    QString state;           // the word of the state folder that holds it ("incoming", "done", ...)
    QJsonObject content;     // what the file holds (empty when it is no JSON object)
};

// The job files of the workspace that make up the job `jobId`: the automation job files whose
// "jobId" it is, and the print-spool sidecars whose "jobId" or "options"."automationJobId" it is
// (the copies that its renders spooled), in every state folder, automation files first. Reads
// the files; an empty id has none.
QList<QueuedJobFile> jobFilesOf(const QString &workspace, const QString &jobId);

// The one cancel rule of every road (the label server's cancel, the designer's Cancel):
// cancelled means not printed. A job is cancelled together with every copy of it that the print
// spool still holds unsent; a copy that was sent, or may have been (print-spool/done, a dispatch
// status or request id of lp, a dispatch cut off), is never filed as cancelled, and neither is
// the done record of a job such a copy came from: they are named instead. What is in error or
// deleted already is left as it is.
struct CancelPlan
{
    // The files to move to error, the spooled copies first, so that none is sent meanwhile.
    QList<QueuedJobFile> cancel;
    // The parts that may already have printed, each "<file name>: <why>"; left as they are.
    QStringList mayHavePrinted;
};

CancelPlan planCancel(const QList<QueuedJobFile> &files);

// The job id that a job file answers to: an automation job's "jobId"; for a sidecar the id of
// the job it was rendered from ("options"."automationJobId"), else its own "jobId".
QString cancelJobId(const QueuedJobFile &file);

} // namespace talv::process
