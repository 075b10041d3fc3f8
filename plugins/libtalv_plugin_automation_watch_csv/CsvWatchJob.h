#pragma once

#include <talv/plugins/AutomationResult.h>

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace talv {
namespace plugins {
namespace csvwatch {

// Header cells that steer the generated job instead of becoming record data, in this order:
// "_template", "_printer", "_quantity", "_outputRoute", "_whiteMode", "_screening". Built
// once, when the plug-in is loaded.
extern const QStringList CONTROL_COLUMNS;

// Rows of comma-separated text: double quotes enclose a cell (two of them inside stand for
// one), line feeds end rows, carriage returns outside quotes are dropped, and a final line
// feed adds no row. Cells are not trimmed.
QList<QStringList> parseCsv(const QString &text);

// One TALV_AUTOMATION_JOB from the rows (the first is the header). On failure appends one
// message to result.errors and leaves `job` untouched.
bool buildAutomationJobJson(
    const QList<QStringList> &rows, const QString &jobId, QJsonObject &job, AutomationResult &result);

// "orders-0412.csv" gives "orders-0412.automation.json".
QString automationJsonFileName(const QString &csvFileName);

} // namespace csvwatch
} // namespace plugins
} // namespace talv
