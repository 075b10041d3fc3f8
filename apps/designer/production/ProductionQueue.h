#pragma once

#include "production/ProductionTicketForm.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class QWidget;

namespace talv::plugins {
class PluginManager;
}

namespace quorvel::production {

struct TicketActionContext;

// The label server's intake folder: "automation" -> "incoming" of the default workspace's
// "config/hotfolders.json", else "automation/incoming" of its "workspacePath", else of the
// default workspace. Reads the configuration; creates nothing. A configuration that exists but
// cannot be used (unreadable, not JSON, not an object, members of the wrong type) gives an
// empty path and the reason in *error; only a missing one stands for the defaults.
QString automationIntakeFolder(QString *error = nullptr);

// "%1-%2.%3.json": the UTC time as yyyyMMddTHHmmssZ, the document's short name with every run
// outside [A-Za-z0-9._-] made one "-" ("label-job" for a blank name), and the kind word.
QString queueFileName(const QString &shortName, const QString &kind, const QDateTime &utcTime);

// Writes the object as indented JSON under a free name of queueFileName() in the intake folder,
// which it creates. The file appears under its final name only once it is whole, so the label
// server never claims half a job. On failure it has warned over `parent` and returns false.
bool queueFileToAutomationIncoming(QWidget *parent, const QString &shortName, const QJsonObject &object,
    const QString &kind, QString *writtenPath = nullptr);

// "talv-rip" for the RIP routes (and none selected), else "official-driver", "pdf-file" or
// "queue-only" for the route positions 2 to 4.
QString renderJobOutputRoute(int routeIndex);

// The records of the run's range from the data file, one object per record in file order; a
// placeholder ({"_dataFile": path} for a file of another kind, or {} without a data file)
// when none was taken. A CSV, JSON or Excel file that cannot be read or gives no record in the
// range gives no records and *error, naming the file.
// When the ticket's data file no longer holds the number of records the dialog counted in it:
// the text that says so (the file named), else empty. A ticket, job or package made now would
// count other records than it carries.
QString recordTotalChangedText(const ProductionTicketForm &form, talv::plugins::PluginManager *manager);

QJsonArray gatherRenderJobRecords(
    const ProductionTicketForm &form, talv::plugins::PluginManager *manager, QString *error = nullptr);

// The TALV_AUTOMATION_JOB record of the run over the gathered records, with the production
// ticket embedded.
QJsonObject buildRenderJob(const ProductionTicketForm &form, const QJsonArray &data);

// The renderer's own verdict (AutomationJobVerdict.h) on the render job of the run over these
// records, as the label server will judge it: the open label's merge fields must be among the
// records' fields. Empty when the job is acceptable, else the renderer's message.
QString renderJobRefusal(const ProductionTicketForm &form, const QJsonArray &data);

// "Queue Ticket": makes the label be saved and refuses a blocked run, as Queue Render Job does,
// then queues the production ticket.
void queueProductionTicket(const TicketActionContext &context);
// "Queue Render Job": makes the label be saved, refuses a blocked run, asks above the short-run
// target, refuses a job the renderer would refuse, then queues the render job.
void queueRenderJob(const TicketActionContext &context);

} // namespace quorvel::production
