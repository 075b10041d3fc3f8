#include "CsvWatchJob.h"

#include <talv/plugins/AutomationJobRecords.h>

#include <QFileInfo>
#include <QJsonArray>

namespace talv {
namespace plugins {
namespace csvwatch {

namespace {

enum ControlColumn {
    TemplateColumn,
    PrinterColumn,
    QuantityColumn,
    OutputRouteColumn,
    WhiteModeColumn,
    ScreeningColumn
};

bool refuse(AutomationResult &result, const QString &message)
{
    result.errors.append(message);
    return false;
}

// A row's cell, stripped; empty for a row too short to reach the column or a missing column.
QString cell(const QStringList &row, int column)
{
    return column < 0 ? QString() : row.value(column).trimmed();
}

// A count as the renderer reads a record's copies (3, +3, 3.00 as a spreadsheet writes it);
// anything else is 0.
int wholeNumber(const QString &text)
{
    int count = 0;
    return automationJobCopyCount(text, &count) ? count : 0;
}

} // namespace

const QStringList CONTROL_COLUMNS { QStringLiteral("_template"), QStringLiteral("_printer"),
    QStringLiteral("_quantity"), QStringLiteral("_outputRoute"), QStringLiteral("_whiteMode"),
    QStringLiteral("_screening") };

QList<QStringList> parseCsv(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString current;
    bool quoted = false;
    const int size = int(text.size());
    for (int i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < size && text.at(i + 1) == QLatin1Char('"')) {
                    current.append(c);
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                current.append(c);
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row.append(current);
            current.clear();
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            // LF, CR LF and a lone CR (the older Macintosh form) each end one line.
            if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            row.append(current);
            rows.append(row);
            row.clear();
            current.clear();
        } else {
            current.append(c);
        }
    }
    if (!current.isEmpty() || !row.isEmpty()) {
        row.append(current);
        rows.append(row);
    }
    return rows;
}

bool buildAutomationJobJson(
    const QList<QStringList> &rows, const QString &jobId, QJsonObject &job, AutomationResult &result)
{
    if (rows.size() < 2)
        return refuse(
            result, QStringLiteral("CSV watch input requires a header row and at least one data row."));

    // Control columns are found by the exact header text; the first match counts.
    const QStringList &header = rows.constFirst();
    int columns[6];
    for (int i = 0; i < 6; ++i)
        columns[i] = int(header.indexOf(CONTROL_COLUMNS.at(i)));
    if (columns[TemplateColumn] < 0)
        return refuse(result, QStringLiteral("CSV watch _template column is required."));
    if (columns[PrinterColumn] < 0)
        return refuse(result, QStringLiteral("CSV watch _printer column is required."));

    // Data columns: the stripped header names that are no control column.
    QList<QPair<int, QString>> dataColumns;
    for (int i = 0; i < header.size(); ++i) {
        const QString name = header.at(i).trimmed();
        if (!name.isEmpty() && !CONTROL_COLUMNS.contains(name))
            dataColumns.append({ i, name });
    }

    QString jobTemplate;
    QString printer;
    QString outputRoute = QStringLiteral("talv-rip");
    QString whiteMode;
    QString screening;
    QJsonArray records;
    // Each data row's "_quantity" (0 where its cell is empty), and the distinct values given.
    QList<int> rowQuantities;
    QList<int> givenQuantities;
    for (int r = 1; r < rows.size(); ++r) {
        const QStringList &row = rows.at(r);
        if (jobTemplate.isEmpty())
            jobTemplate = cell(row, columns[TemplateColumn]);
        if (printer.isEmpty())
            printer = cell(row, columns[PrinterColumn]);
        const QString quantityCell = cell(row, columns[QuantityColumn]);
        int rowQuantity = 0;
        if (!quantityCell.isEmpty()) {
            rowQuantity = wholeNumber(quantityCell);
            // A count that is no count prints no known number of labels.
            if (rowQuantity < 1)
                return refuse(result,
                    QStringLiteral("CSV watch _quantity '%1' on row %2 is not a whole number of at least 1.")
                        .arg(quantityCell)
                        .arg(r + 1));
            if (!givenQuantities.contains(rowQuantity))
                givenQuantities.append(rowQuantity);
        }
        rowQuantities.append(rowQuantity);
        // The last non-empty cell of these columns wins.
        const struct
        {
            int column;
            QString *value;
        } lastWins[] = { { columns[OutputRouteColumn], &outputRoute },
            { columns[WhiteModeColumn], &whiteMode }, { columns[ScreeningColumn], &screening } };
        for (const auto &entry : lastWins) {
            const QString value = cell(row, entry.column);
            if (!value.isEmpty())
                *entry.value = value;
        }

        QJsonObject record;
        for (const auto &column : dataColumns)
            record.insert(column.second, row.value(column.first).trimmed());
        records.append(record);
    }

    if (jobTemplate.isEmpty())
        return refuse(result, QStringLiteral("CSV watch _template value is required."));
    if (printer.isEmpty())
        return refuse(result, QStringLiteral("CSV watch _printer value is required."));
    if (dataColumns.isEmpty())
        return refuse(result, QStringLiteral("CSV watch data columns are required."));

    // "quantity" is copies of every record: one label per row unless "_quantity" says more.
    // One value in the column counts for every row; different values are each row's own
    // copies, so then every row must give one.
    int quantity = givenQuantities.size() == 1 ? givenQuantities.first() : 1;
    const bool perRow = givenQuantities.size() > 1;
    if (perRow) {
        QStringList missing;
        for (int i = 0; i < rowQuantities.size(); ++i) {
            if (rowQuantities.at(i) == 0)
                missing.append(QString::number(i + 2));
        }
        if (!missing.isEmpty())
            return refuse(result,
                (missing.size() == 1 ? QStringLiteral("CSV watch _quantity differs between rows, so every row needs "
                                                      "its own; row %1 gives none.")
                                     : QStringLiteral("CSV watch _quantity differs between rows, so every row needs "
                                                      "its own; rows %1 give none."))
                    .arg(missing.join(QStringLiteral(", "))));
        for (int i = 0; i < records.size(); ++i) {
            QJsonObject record = records.at(i).toObject();
            record.insert(CONTROL_COLUMNS.at(QuantityColumn), QString::number(rowQuantities.at(i)));
            records[i] = record;
        }
        quantity = 1;
    }

    job = QJsonObject();
    job.insert(QStringLiteral("format"), QStringLiteral("TALV_AUTOMATION_JOB"));
    job.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    job.insert(QStringLiteral("jobId"), jobId);
    job.insert(QStringLiteral("template"), jobTemplate);
    job.insert(QStringLiteral("printer"), printer);
    job.insert(QStringLiteral("quantity"), quantity);
    if (perRow)
        job.insert(QStringLiteral("quantityField"), CONTROL_COLUMNS.at(QuantityColumn));
    job.insert(QStringLiteral("outputRoute"), outputRoute);
    job.insert(QStringLiteral("data"), records);
    job.insert(QStringLiteral("rip"),
        QJsonObject {
            { QStringLiteral("whiteMode"), whiteMode }, { QStringLiteral("screening"), screening } });
    return true;
}

QString automationJsonFileName(const QString &csvFileName)
{
    return QFileInfo(csvFileName).completeBaseName() + QStringLiteral(".automation.json");
}

} // namespace csvwatch
} // namespace plugins
} // namespace talv
