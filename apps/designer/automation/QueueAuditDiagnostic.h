#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class QTableWidget;

namespace quorvel {

// Fills the four rows "Default printer", "Printers", "Devices" and "Open jobs" of the printer
// status table (columns Check, Status, Output) from `lpstat -d`, `-p`, `-v` and
// `-W not-completed -o`, run one after the other with 5000 ms each: status "OK", "Error <code>"
// or "Timeout" (also for a program that cannot start), with what the command printed.
void printerSpoolerStatus(QTableWidget *table);

// A table as text: the header labels, then every row (hidden ones too), cells joined by a TAB.
QStringList queueAuditTableLines(const QTableWidget *table);

// The queue audit's diagnostic report: title, workspace, time, then the summary and the five
// tables in the order queues, operator jobs, stale processing jobs, production logs, printer
// status, each section after an empty line. Lines joined by "\n", no final line feed.
QString buildQueueAuditDiagnostic(const QString &workspace, const QString &summary,
    const QTableWidget *queues, const QTableWidget *jobs, const QTableWidget *stale, const QTableWidget *logs,
    const QTableWidget *spooler, const QDateTime &generated = QDateTime::currentDateTimeUtc());

} // namespace quorvel
