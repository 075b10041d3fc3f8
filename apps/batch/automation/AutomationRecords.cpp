#include "automation/AutomationRecords.h"

#include "automation/AutomationJob.h"

#include <talv/plugins/AutomationJobRules.h>

#include <QSet>
#include <QStringList>
#include <QTemporaryFile>

namespace talv::batch {

namespace {

// A cell of the merge CSV. The merge reader takes a backslash inside quotes as an escape, so
// backslashes are doubled as well as quotes.
void appendCsvCell(QString &line, const QString &text)
{
    line.append(QLatin1Char('"'));
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            line.append(c);
        line.append(c);
    }
    line.append(QLatin1Char('"'));
}

} // namespace

QByteArray automationCsv(const QJsonArray &records, QString &error)
{
    QStringList columns;
    QSet<QString> known;
    for (const QJsonValue &element : records) {
        if (!element.isObject()) {
            error = QStringLiteral("automation job data records must be JSON objects.");
            return {};
        }
        const QJsonObject record = element.toObject();
        for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
            if (!known.contains(it.key())) {
                known.insert(it.key());
                columns.append(it.key());
            }
        }
    }
    if (columns.isEmpty()) {
        error = QStringLiteral("automation job data records must contain fields.");
        return {};
    }

    // Header cells are quoted like data: a comma or quote in a field name must not shift columns.
    QString text;
    for (int c = 0; c < columns.size(); ++c) {
        if (c > 0)
            text.append(QLatin1Char(','));
        appendCsvCell(text, columns.at(c));
    }
    text.append(QLatin1Char('\n'));
    for (const QJsonValue &element : records) {
        const QJsonObject record = element.toObject();
        for (int c = 0; c < columns.size(); ++c) {
            if (c > 0)
                text.append(QLatin1Char(','));
            appendCsvCell(text, jsonStringValue(record, columns.at(c)));
        }
        text.append(QLatin1Char('\n'));
    }
    return text.toUtf8();
}

bool writeAutomationCsv(const QJsonArray &records, QTemporaryFile &file, QString &error)
{
    const QByteArray bytes = automationCsv(records, error);
    if (bytes.isEmpty())
        return false;
    if (!file.open()) {
        error = QStringLiteral("could not create automation merge CSV.");
        return false;
    }
    // A short write (a full disk) must not print from a cut-off record list.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        error = QStringLiteral("could not write automation merge CSV.");
        return false;
    }
    return true;
}

} // namespace talv::batch
