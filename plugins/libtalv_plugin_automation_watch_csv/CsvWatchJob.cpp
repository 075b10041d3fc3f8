#include "CsvWatchJob.h"

#include <QFileInfo>
#include <QJsonArray>

#include <limits>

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

// An optional sign and decimal digits within the signed 32-bit range; anything else is 0.
int wholeNumber(const QString &text)
{
    int start = 0;
    if (text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')))
        start = 1;
    if (start == text.size())
        return 0;
    for (int i = start; i < text.size(); ++i) {
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            return 0;
    }
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok);
    if (!ok || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return 0;
    return int(number);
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
    int quantity = 0;
    QString outputRoute = QStringLiteral("talv-rip");
    QString whiteMode;
    QString screening;
    QJsonArray records;
    for (int r = 1; r < rows.size(); ++r) {
        const QStringList &row = rows.at(r);
        if (jobTemplate.isEmpty())
            jobTemplate = cell(row, columns[TemplateColumn]);
        if (printer.isEmpty())
            printer = cell(row, columns[PrinterColumn]);
        if (quantity < 1 && columns[QuantityColumn] >= 0)
            quantity = wholeNumber(cell(row, columns[QuantityColumn]));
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
        if (!record.isEmpty())
            records.append(record);
    }

    if (jobTemplate.isEmpty())
        return refuse(result, QStringLiteral("CSV watch _template value is required."));
    if (printer.isEmpty())
        return refuse(result, QStringLiteral("CSV watch _printer value is required."));
    if (quantity < 1)
        quantity = int(records.size());
    if (quantity < 1)
        return refuse(result, QStringLiteral("CSV watch quantity must be greater than zero."));
    if (records.isEmpty())
        return refuse(result, QStringLiteral("CSV watch data columns are required."));

    job = QJsonObject();
    job.insert(QStringLiteral("format"), QStringLiteral("TALV_AUTOMATION_JOB"));
    job.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    job.insert(QStringLiteral("jobId"), jobId);
    job.insert(QStringLiteral("template"), jobTemplate);
    job.insert(QStringLiteral("printer"), printer);
    job.insert(QStringLiteral("quantity"), quantity);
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
