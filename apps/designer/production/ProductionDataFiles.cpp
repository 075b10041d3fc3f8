#include "production/ProductionDataFiles.h"

#include "production/ProductionReadiness.h"
#include "production/ProductionTexts_p.h"

#include "pluginhost/PluginManager.h"

#include <talv/plugins/IDataSourcePlugin.h>
#include <talv/plugins/PluginGuard.h>
#include <talv/plugins/PluginCast.h>
#include <talv/plugins/RegularFile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace quorvel::production {

namespace {

const QChar kComma(QLatin1Char(','));
const QChar kSemicolon(QLatin1Char(';'));
const QChar kTab(QLatin1Char('\t'));
const QChar kQuote(QLatin1Char('"'));

// The reader of a kind only takes an existing file with its own suffix.
bool readableAs(const QString &path, const char *suffix)
{
    if (path.isEmpty())
        return false;
    const QFileInfo file(path);
    return file.exists() && file.suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

QString compactJson(const QJsonValue &value)
{
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
}

QString jsonValueText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        // Like the C library's %.15g: 3, 0.5, 0.3 for 0.1 + 0.2, 1e+20.
        return QString::asprintf("%.15g", value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
    case QJsonValue::Object:
        return compactJson(value);
    default:
        return QString();
    }
}

QString variantText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::QVariantMap:
        return compactJson(QJsonObject::fromVariantMap(value.toMap()));
    case QMetaType::QVariantList:
        return compactJson(QJsonArray::fromVariantList(value.toList()));
    case QMetaType::QStringList:
        return compactJson(QJsonArray::fromStringList(value.toStringList()));
    default:
        return value.toString();
    }
}

// The shared shape of the three samples: a header line, then the first and the last record of
// the range once both are moved into the records that exist.
template<typename RecordText>
QString sampleText(const QString &headerLabel, const QStringList &header, int recordCount, int first,
    int last, RecordText recordText)
{
    if (header.isEmpty())
        return QString();
    QStringList lines;
    lines.append(headerLabel.arg(header.join(QStringLiteral(" | "))));
    const int n = recordCount;
    const int f = qBound(1, first, qMax(n, 1));
    const int l = qBound(f, last, qMax(f, n));
    if (n >= 1)
        lines.append(ProductionTexts::tr("Selected record %1: %2").arg(f).arg(recordText(f - 1)));
    if (l > f)
        lines.append(ProductionTexts::tr("Last selected record %1: %2").arg(l).arg(recordText(l - 1)));
    return lines.join(QLatin1Char('\n'));
}

QString unreadableText(const QString &path, const QString &reason)
{
    return ProductionTexts::tr("The data file %1 could not be read (%2).")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

QString dataFileProblem(const QString &path, talv::plugins::PluginManager *manager)
{
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty())
        return QString();
    const QString shown = QDir::toNativeSeparators(trimmed);
    if (!QFileInfo::exists(trimmed))
        return ProductionTexts::tr("The data file %1 was not found.").arg(shown);
    const QString suffix = QFileInfo(trimmed).suffix().toLower();
    QString error;
    int records = 0;
    if (suffix == QLatin1String("csv")) {
        const CsvDataRecords csv = readCsvDataRecords(trimmed);
        error = csv.error;
        records = csv.recordCount;
    } else if (suffix == QLatin1String("json")) {
        const JsonDataRecords json = readJsonDataRecords(trimmed);
        error = json.error;
        records = json.recordCount;
    } else if (suffix == QLatin1String("xlsx")) {
        const ExcelDataRecords excel = readExcelDataRecords(manager, trimmed);
        error = excel.error;
        records = excel.recordCount;
    } else {
        // Passed on by its path: it must still be a file that can be read.
        QFile file;
        QString reason;
        if (!talv::plugins::openRegularFile(trimmed, file, &reason))
            return unreadableText(trimmed, reason);
        return QString();
    }
    if (!error.isEmpty())
        return dataFileError(trimmed, error);
    if (records == 0)
        return ProductionTexts::tr("The data file %1 has no data records.").arg(shown);
    return QString();
}

int dataFileRecordCount(const QString &path, talv::plugins::PluginManager *manager)
{
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty() || !QFileInfo::exists(trimmed))
        return -1;
    const QString suffix = QFileInfo(trimmed).suffix().toLower();
    if (suffix == QLatin1String("csv")) {
        const CsvDataRecords csv = readCsvDataRecords(trimmed);
        return csv.error.isEmpty() ? csv.recordCount : -1;
    }
    if (suffix == QLatin1String("json")) {
        const JsonDataRecords json = readJsonDataRecords(trimmed);
        return json.error.isEmpty() ? json.recordCount : -1;
    }
    if (suffix == QLatin1String("xlsx")) {
        const ExcelDataRecords excel = readExcelDataRecords(manager, trimmed);
        return excel.error.isEmpty() ? excel.recordCount : -1;
    }
    return -1;
}

QString dataFileError(const QString &path, const QString &error)
{
    const QString shown = QDir::toNativeSeparators(path);
    return error.contains(shown) ? error : ProductionTexts::tr("%1: %2").arg(shown, error);
}

QChar detectCsvDelimiter(const QString &text)
{
    int comma = 0;
    int semicolon = 0;
    int tab = 0;
    bool quoted = false;
    bool fieldStart = true;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == kQuote) {
                if (i + 1 < text.size() && text.at(i + 1) == kQuote)
                    ++i;
                else
                    quoted = false;
            }
            continue;
        }
        // As in the rows: only a quote that starts a field opens quoting.
        const bool atStart = fieldStart;
        fieldStart = c == kComma || c == kSemicolon || c == kTab;
        if (c == kQuote && atStart) {
            quoted = true;
            continue;
        }
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            break;
        if (c == kComma)
            ++comma;
        else if (c == kSemicolon)
            ++semicolon;
        else if (c == kTab)
            ++tab;
    }
    QChar best = kComma;
    int bestCount = comma;
    if (semicolon > bestCount) {
        best = kSemicolon;
        bestCount = semicolon;
    }
    if (tab > bestCount)
        best = kTab;
    return best;
}

QList<QStringList> parseCsvRecords(const QString &text, QChar delimiter, int *unclosedLine)
{
    if (unclosedLine)
        *unclosedLine = 0;
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    bool fieldStart = true;
    int line = 1;
    int quoteLine = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == kQuote) {
                if (i + 1 < text.size() && text.at(i + 1) == kQuote) {
                    field.append(kQuote);
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == QLatin1Char('\n')
                    || (c == QLatin1Char('\r')
                        && !(i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))))
                    ++line;
                field.append(c);
            }
            continue;
        }
        if (c == kQuote && fieldStart) {
            quoted = true;
            quoteLine = line;
            fieldStart = false;
        } else if (c == delimiter) {
            row.append(field);
            field.clear();
            fieldStart = true;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            row.append(field);
            field.clear();
            rows.append(row);
            row.clear();
            fieldStart = true;
            ++line;
        } else {
            field.append(c);
            fieldStart = false;
        }
    }
    if (quoted) {
        if (unclosedLine)
            *unclosedLine = quoteLine;
        return {};
    }
    if (!field.isEmpty() || !row.isEmpty()) {
        row.append(field);
        rows.append(row);
    }
    return rows;
}

CsvDataRecords readCsvDataRecords(const QString &path)
{
    CsvDataRecords result;
    if (!readableAs(path, "csv"))
        return result;
    // Read as stored: text mode would drop the carriage returns that end lines or sit in quotes.
    QFile file;
    QString reason;
    if (!talv::plugins::openRegularFile(path, file, &reason)) {
        result.error = unreadableText(path, reason);
        return result;
    }
    const QString text = QString::fromUtf8(file.readAll());
    const QChar delimiter = detectCsvDelimiter(text);
    int unclosedLine = 0;
    QList<QStringList> rows = parseCsvRecords(text, delimiter, &unclosedLine);
    result.delimiterName = delimiter == kSemicolon ? QStringLiteral("semicolon")
        : delimiter == kTab                        ? QStringLiteral("tab")
                                                   : QStringLiteral("comma");
    if (unclosedLine > 0) {
        result.error = ProductionTexts::tr("%1: the quoted field that starts on line %2 is never closed.")
                           .arg(QDir::toNativeSeparators(path))
                           .arg(unclosedLine);
        return result;
    }
    if (rows.isEmpty())
        return result;
    result.header = rows.takeFirst();
    result.columnCount = int(result.header.size());
    result.records = rows;
    result.recordCount = int(rows.size());
    return result;
}

JsonDataRecords readJsonDataRecords(const QString &path)
{
    JsonDataRecords result;
    if (!readableAs(path, "json"))
        return result;
    QFile file;
    QString reason;
    if (!talv::plugins::openRegularFile(path, file, &reason)) {
        result.error = unreadableText(path, reason);
        return result;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        result.error = ProductionTexts::tr("JSON parse error: %1").arg(parseError.errorString());
        return result;
    }
    QJsonArray items;
    if (document.isArray()) {
        items = document.array();
    } else if (document.isObject()) {
        const QJsonObject object = document.object();
        const QJsonValue records = object.value(QStringLiteral("records"));
        if (records.isArray())
            items = records.toArray();
        else
            items.append(object);
    } else {
        result.error = ProductionTexts::tr(
            "JSON data must be an object, an array, or an object with a records array.");
        return result;
    }
    for (const QJsonValue &item : qAsConst(items)) {
        if (!item.isObject())
            continue;
        const QJsonObject record = item.toObject();
        result.records.append(record);
        for (const QString &key : record.keys()) {
            if (!result.fields.contains(key))
                result.fields.append(key);
        }
    }
    result.recordCount = int(result.records.size());
    result.fieldCount = int(result.fields.size());
    return result;
}

ExcelDataRecords readExcelDataRecords(talv::plugins::PluginManager *manager, const QString &path)
{
    ExcelDataRecords result;
    if (!readableAs(path, "xlsx"))
        return result;
    talv::plugins::IDataSourcePlugin *source = nullptr;
    if (manager) {
        for (const talv::plugins::PluginManager::PluginInfo &entry : manager->loadedPlugins()) {
            if (entry.manifest.id == QLatin1String("com.talv.plugins.datasource.excel") && entry.instance) {
                source = talv::plugins::pluginInterface<talv::plugins::IDataSourcePlugin>(entry.instance);
                break;
            }
        }
    }
    if (!source) {
        result.error = ProductionTexts::tr("Excel Data Source plugin is not available.");
        return result;
    }
    talv::plugins::DataSourceConfig config;
    config.source = path;
    config.options.insert(QStringLiteral("sheetIndex"), 0);
    bool opened = false;
    ExcelDataRecords read;
    QString thrown;
    if (!talv::plugins::guardPluginCall(
            [&] {
                opened = source->open(config);
                if (opened) {
                    read.fields = source->fields();
                    read.records = source->records();
                    read.recordCount = source->recordCount();
                }
            },
            &thrown)) {
        result.error = ProductionTexts::tr("Unable to read Excel data file %1: %2")
                           .arg(QDir::toNativeSeparators(path), thrown);
        return result;
    }
    if (!opened) {
        result.error = ProductionTexts::tr("Unable to read Excel data file %1.").arg(QDir::toNativeSeparators(path));
        return result;
    }
    result.fields = read.fields;
    result.records = read.records;
    result.recordCount = read.recordCount;
    result.fieldCount = int(result.fields.size());
    return result;
}

QString jsonRecordText(const QStringList &fields, const QJsonObject &record)
{
    QStringList pairs;
    for (const QString &field : fields)
        pairs.append(QStringLiteral("%1=%2").arg(field, jsonValueText(record.value(field))));
    return pairs.join(QStringLiteral(" | "));
}

QString excelRecordText(const QStringList &fields, const QVariantMap &record)
{
    QStringList pairs;
    for (const QString &field : fields)
        pairs.append(QStringLiteral("%1=%2").arg(field, variantText(record.value(field))));
    return pairs.join(QStringLiteral(" | "));
}

QString dataSampleText(const CsvDataRecords &records, int first, int last)
{
    return sampleText(ProductionTexts::tr("Header: %1"), records.header, int(records.records.size()), first,
        last, [&records](int index) { return records.records.at(index).join(QStringLiteral(" | ")); });
}

QString dataSampleText(const JsonDataRecords &records, int first, int last)
{
    if (!records.error.isEmpty())
        return records.error;
    return sampleText(ProductionTexts::tr("Fields: %1"), records.fields, int(records.records.size()), first,
        last, [&records](int index) { return jsonRecordText(records.fields, records.records.at(index)); });
}

QString dataSampleText(const ExcelDataRecords &records, int first, int last)
{
    if (!records.error.isEmpty())
        return records.error;
    return sampleText(ProductionTexts::tr("Columns: %1"), records.fields, int(records.records.size()), first,
        last, [&records](int index) { return excelRecordText(records.fields, records.records.at(index)); });
}

void describeDataSample(QPlainTextEdit *preview, const CsvDataRecords &records, int first, int last)
{
    preview->setPlainText(dataSampleText(records, first, last));
}

void describeDataSample(QPlainTextEdit *preview, const JsonDataRecords &records, int first, int last)
{
    preview->setPlainText(dataSampleText(records, first, last));
}

void describeDataSample(QPlainTextEdit *preview, const ExcelDataRecords &records, int first, int last)
{
    preview->setPlainText(dataSampleText(records, first, last));
}

void updateShortRunEstimate(QSpinBox *quantity, QSpinBox *first, QSpinBox *last, QLabel *estimate)
{
    const bool range = first->isEnabled() && last->isEnabled();
    const qint64 labels = estimatedLabelCount(quantity->value(), range, first->value(), last->value());
    if (labels > kShortRunLimit) {
        estimate->setText(ProductionTexts::tr("Estimated labels: %1 / 5000. Above the short-run target; "
                                              "confirmation will be required before queueing.")
                              .arg(labels));
        estimate->setStyleSheet(QStringLiteral("QLabel { color: #9f1239; font-weight: 600; }"));
    } else {
        estimate->setText(
            ProductionTexts::tr("Estimated labels: %1 / 5000. Short-run target OK.").arg(labels));
        estimate->setStyleSheet(QStringLiteral("QLabel { color: #334155; }"));
    }
}

} // namespace quorvel::production
