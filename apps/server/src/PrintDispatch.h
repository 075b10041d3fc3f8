#pragma once

#include "ProcessingWorkers.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

// The print-spool dispatch worker: every sidecar in print-spool/processing is sent to `lp` for
// the route "official-driver", or marked ready for the RIP for the routes "talv-rip" and
// "korvax-hotfolder", and filed under print-spool/done with its payload. A job that `lp`
// refuses, or whose `lp` run times out, is filed under print-spool/error with what `lp` said, so
// that it is never sent a second time without an operator's retry. Before `lp` runs the sidecar
// is marked "dispatching" on disk; a pass that meets a sidecar still so marked (its server died
// while `lp` ran) files it under error as "unknown" and sends nothing. A sidecar that lp accepted
// or may have accepted keeps "mayHavePrinted" true from then on (process/EarlierPrint.h).

namespace talv {
namespace server {

enum class OfficialDriverResult {
    MarkedReady, // no printer named: marked "ready-for-official-driver", nothing run
    Submitted, // lp accepted the job: "submitted-to-official-driver"
    PayloadMissing, // nothing run
    Refused, // an option lp would misread, or an invalid time-out: nothing run
    Failed, // lp refused it: "official-driver-error"
    TimedOut, // lp did not answer in time, or died; whether it printed is "unknown"
};

// Default time allowed for one lp run, in milliseconds.
constexpr int kLpTimeoutMs = 60000;

QString sidecarStringValue(const QJsonObject &sidecar, const QStringList &keys);
// The printer to hand to lp; "file-spool", the file spool's own printer, counts as none.
QString sidecarPrinter(const QJsonObject &sidecar);
// The route of a sidecar ("official-driver" when it names none).
QString sidecarOutputRoute(const QJsonObject &sidecar);
bool isSupportedOutputRoute(const QString &route);
// The "key=value" pairs for lp's "-o". An entry that lp would read as other options is left out,
// and the first one is described in *refused (when given and still empty).
QStringList lpOptionsFromSidecar(const QJsonObject &sidecar, QString *refused = nullptr);
// Why lp must not run for the sidecar, or empty: an "lpOptions" entry left out above, a control
// character in the printer or the title, or an "options"."timeoutMs" that is not a whole number
// of milliseconds from 1 to 86,400,000. Such a job is filed under error, never printed.
QString lpRefusal(const QJsonObject &sidecar);
// The lp argument list: destination, copies, title, options, and the payload's absolute path last.
QStringList lpArguments(const QJsonObject &sidecar, const QString &printer, const QString &payloadPath);
QString backendJobIdFromLpOutput(const QString &output);

OfficialDriverResult submitOfficialDriverPrintJob(QJsonObject *sidecar, QString *error);

WorkerResult dispatchPrintSpoolJobs(const QString &workspace);

} // namespace server
} // namespace talv
