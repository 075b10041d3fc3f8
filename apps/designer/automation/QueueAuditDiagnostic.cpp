/*
 * Runs the print system's lpstat command to fill the printer status table, and turns the audit's
 * tables into a plain-text report. The two halves meet only in the table widgets: the report reads
 * the cells as they stand and does not ask lpstat again, so its printer section is as old as the
 * last fill. The checks run one by one and block the calling thread until the last has ended or
 * timed out.
 */
#include "QueueAuditDiagnostic.h"
#include "QueueAuditTexts_p.h"
#include "widgets/TableColumns.h"

#include "widgets/PlainText.h"
#include <QCoreApplication>
#include <QProcess>
#include <QTableWidget>

namespace quorvel {

namespace {

// Counts for each check on its own: if all four hang, a fill can block for about 4 x (5000 + 1000)
// ms = 24 seconds.
constexpr int kCheckTimeoutMs = 5000;
constexpr int kKillTimeoutMs = 1000;

struct SpoolerCheck
{
    const char *label;
    // Sized for the longest command, "-W not-completed -o". A shorter row such as "-d" leaves null
    // pointers in the remaining places, which the fill skips.
    const char *arguments[3];
};

const SpoolerCheck kSpoolerChecks[] = {
    { QT_TRANSLATE_NOOP("quorvel::ProductionQueueAuditDialog", "Default printer"), { "-d" } },
    { QT_TRANSLATE_NOOP("quorvel::ProductionQueueAuditDialog", "Printers"), { "-p" } },
    { QT_TRANSLATE_NOOP("quorvel::ProductionQueueAuditDialog", "Devices"), { "-v" } },
    { QT_TRANSLATE_NOOP("quorvel::ProductionQueueAuditDialog", "Open jobs"),
        { "-W", "not-completed", "-o" } },
};


// Clears only the editable flag, so the cell can still be selected. The caller owns the item until
// setItem hands it to a table.
QTableWidgetItem *readOnlyItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

void printerSpoolerStatus(QTableWidget *table)
{
    const QString program = QStringLiteral("lpstat");
    const int rows = int(std::size(kSpoolerChecks));
    table->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const SpoolerCheck &check = kSpoolerChecks[row];
        QStringList arguments;
        for (const char *argument : check.arguments) {
            if (argument)
                arguments.append(QLatin1String(argument));
        }

        QProcess process;
        process.start(program, arguments);
        const bool finished = process.waitForFinished(kCheckTimeoutMs);
        // A program that never ran did not time out: the row says what stopped it.
        const bool notStarted = !finished && process.error() == QProcess::FailedToStart;
        if (!finished && !notStarted) {
            // The second wait lets the killed process end, so that what it printed before the
            // timeout can still be read. `finished` keeps its false value, which the status below
            // relies on.
            process.kill();
            process.waitForFinished(kKillTimeoutMs);
        }
        const QString out = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
        const QString err = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        QStringList parts;
        if (!out.isEmpty())
            parts.append(out);
        if (!err.isEmpty())
            parts.append(err);
        if (notStarted)
            parts.append(QueueAuditTexts::tr("could not start %1: %2").arg(program, process.errorString()));
        const QString output = parts.join(QLatin1Char('\n'));

        // The order of the tests matters. A program that never started also counts as not
        // finished, so it is tested first; one killed after the timeout ends as a crash, so the
        // timeout is tested before the exit status.
        QString status;
        if (notStarted)
            status = QueueAuditTexts::tr("Not started");
        else if (!finished)
            status = QueueAuditTexts::tr("Timeout");
        else if (process.exitStatus() == QProcess::CrashExit)
            status = QueueAuditTexts::tr("Killed by signal %1").arg(process.exitCode());
        else if (process.exitCode() != 0)
            status = QueueAuditTexts::tr("Error %1").arg(process.exitCode());
        else
            status = QueueAuditTexts::tr("OK");

        QTableWidgetItem *label = readOnlyItem(QueueAuditTexts::tr(check.label));
        label->setToolTip(plainToolTip(program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '))));
        const QString shown = output.isEmpty() ? QueueAuditTexts::tr("(no output)") : output;
        QTableWidgetItem *text = readOnlyItem(shown);
        text->setToolTip(plainToolTip(shown));
        table->setItem(row, 0, label);
        table->setItem(row, 1, readOnlyItem(status));
        table->setItem(row, 2, text);
    }
    resizeColumnsKeepingLastStretched(table);
}

// A missing header or cell becomes an empty text, so each row keeps its number of columns: three
// columns with the middle one unset give "a", TAB, TAB, "c". A table without rows still yields its
// header line.
QStringList queueAuditTableLines(const QTableWidget *table)
{
    QStringList lines;
    QStringList header;
    for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem *item = table->horizontalHeaderItem(column);
        header.append(item ? item->text() : QString());
    }
    lines.append(header.join(QLatin1Char('\t')));
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem *item = table->item(row, column);
            cells.append(item ? item->text() : QString());
        }
        lines.append(cells.join(QLatin1Char('\t')));
    }
    return lines;
}

// Titles are fixed English, while headers and cells appear as the tables show them. The time is
// converted to UTC whatever zone the caller passes. All table pointers must be valid, as each is
// read without a check.
QString buildQueueAuditDiagnostic(const QString &workspace, const QString &summary,
    const QTableWidget *queues, const QTableWidget *jobs, const QTableWidget *stale, const QTableWidget *logs,
    const QTableWidget *spooler, const QDateTime &generated)
{
    QStringList lines;
    lines << QStringLiteral("Production Queue Audit diagnostic") << QStringLiteral("Workspace: ") + workspace
          << QStringLiteral("Generated: ") + generated.toUTC().toString(Qt::ISODateWithMs) << QString()
          << QStringLiteral("Summary") << summary;
    const struct
    {
        const char *title;
        const QTableWidget *table;
    } sections[] = {
        { "Queues", queues },
        { "Operator jobs", jobs },
        { "Stale processing jobs", stale },
        { "Visible production logs", logs },
        { "Printer spooler status", spooler },
    };
    for (const auto &section : sections) {
        lines << QString() << QLatin1String(section.title);
        lines << queueAuditTableLines(section.table);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace quorvel
