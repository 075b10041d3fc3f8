/*
 * Reads CSV, JSON and XLSX data files into record lists and turns those into sample text, record
 * counts and messages for the ticket dialog. A path goes to the reader for its suffix, which fills
 * a result struct; a non-empty error in it means the read failed. dataFileProblem and
 * dataFileRecordCount reduce that struct to a message or a number, while the sample functions work
 * on a struct read earlier and do not touch the disk. Nothing is cached between calls, so a later
 * call reads the file again and may find other records.
 */
#include "production/ProductionDataFiles.h"

#include "production/ProductionReadiness.h"
#include "production/ProductionTexts_p.h"

#include "merge/Factory.h"
#include "merge/Merge.h"
#include "pluginhost/PluginManager.h"

#include <talv/plugins/DataValueText.h>
#include <talv/plugins/IDataSourcePlugin.h>
#include <talv/plugins/PluginCast.h>
#include <talv/plugins/PluginErrorCapture.h>
#include <talv/plugins/PluginGuard.h>
#include <talv/plugins/RegularFile.h>
#include <talv/plugins/TextFileEncoding.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <memory>

namespace quorvel::production {

namespace {

const QChar kComma(QLatin1Char(','));
const QChar kSemicolon(QLatin1Char(';'));
const QChar kTab(QLatin1Char('\t'));
const QChar kQuote(QLatin1Char('"'));

// The reader of a kind only takes an existing file with its own suffix.
bool readableAs(const QString &path, const char *suffix)
{
    // A path refused here gives the readers' default result, whose error is empty too. A caller
    // that must tell this from a good file tests existence first, as dataFileProblem and
    // dataFileRecordCount do.
    if (path.isEmpty())
        return false;
    const QFileInfo file(path);
    return file.exists() && file.suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

// The shared shape of the three samples: a header line, then the first and the last record of
// the range once both are moved into the records that exist.
template<typename RecordText>
QString sampleText(const QString &headerLabel, const QStringList &header, int recordCount, int first,
    int last, RecordText recordText)
{
    // Without a header the sample is empty, even if there are records.
    if (header.isEmpty())
        return QString();
    QStringList lines;
    lines.append(headerLabel.arg(header.join(QStringLiteral(" | "))));
    // The bounds are 1-based and the lower one is settled first, so l can never fall below f. With
    // 10 records, first 3 and last 20 give f = 3 and l = 10; first 15 and last 2 give f = 10 and l
    // = 10. With no records both become 1, and the test of n below keeps recordText from being
    // called on an empty list.
    const int n = recordCount;
    const int f = qBound(1, first, qMax(n, 1));
    const int l = qBound(f, last, qMax(f, n));
    // The record text is filled in last, so a "%1" or "%2" inside the data is printed as it stands
    // and not taken for a placeholder.
    if (n >= 1)
        lines.append(ProductionTexts::tr("Selected record %1: %2").arg(f).arg(recordText(f - 1)));
    // A range of one record is shown once. As l > f needs n of at least 2, index l - 1 exists.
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
    // The path comes from a form field, so blanks around it are dropped before it is tested and
    // passed to a reader; a field of blanks counts as no data file.
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty())
        return QString();
    const QString shown = QDir::toNativeSeparators(trimmed);
    // This test has to come before the readers, which report no error for a missing file. Without
    // it such a file would be described as having no records.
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
        // The file is opened just to learn whether it can be; it closes when it leaves scope, and
        // its content is not examined.
        QString reason;
        if (!talv::plugins::openRegularFile(trimmed, file, &reason))
            return unreadableText(trimmed, reason);
        return QString();
    }
    // The error is looked at before the count, because a failed read leaves the count at 0 and
    // would otherwise be reported as a file without records.
    if (!error.isEmpty())
        return dataFileError(trimmed, error);
    if (records == 0)
        return ProductionTexts::tr("The data file %1 has no data records.").arg(shown);
    return QString();
}

int dataFileRecordCount(const QString &path, talv::plugins::PluginManager *manager)
{
    // A result of 0 means the file was read and holds no records, while -1 means there is no count
    // to compare with. Callers have to keep the two apart.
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
        // A null manager or an absent plug-in gives an error in the result, so an XLSX file then
        // counts as -1.
        const ExcelDataRecords excel = readExcelDataRecords(manager, trimmed);
        return excel.error.isEmpty() ? excel.recordCount : -1;
    }
    return -1;
}

QString dataFileError(const QString &path, const QString &error)
{
    const QString shown = QDir::toNativeSeparators(path);
    // Texts from unreadableText already hold the path in native form and pass unchanged. A
    // parser's text does not, so "JSON parse error: x" for /jobs/a.json becomes "/jobs/a.json:
    // JSON parse error: x". Both parts go in with one arg call, so a percent sign in the path does
    // not disturb the second placeholder.
    return error.contains(shown) ? error : ProductionTexts::tr("%1: %2").arg(shown, error);
}

QChar detectCsvDelimiter(const QString &text)
{
    // Counts the three candidates in one pass that ends at the first line break outside quotes.
    // For the line "a,b";c;d with quotes around a,b the comma is skipped as quoted text, the two
    // semicolons count, and the result is a semicolon.
    int comma = 0;
    int semicolon = 0;
    int tab = 0;
    bool quoted = false;
    bool fieldStart = true;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == kQuote) {
                // A doubled quote inside a quoted field stands for one quote character, so both
                // are stepped over and the field stays open.
                if (i + 1 < text.size() && text.at(i + 1) == kQuote)
                    ++i;
                else
                    quoted = false;
            }
            // Line breaks in a quoted field are skipped here as well, so a header name that spans
            // two lines does not end the count early.
            continue;
        }
        // As in the rows: only a quote that starts a field opens quoting.
        const bool atStart = fieldStart;
        // The flag is updated for the next character before this one is judged, which is why the
        // old value was kept in atStart. Since the separator is not yet known, any of the three
        // counts as the start of a field.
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
    // The strict comparisons make the earlier candidate win a tie: one comma and one semicolon
    // give a comma, and three zeros also give a comma.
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

QString csvMergeKind(const QString &delimiterName)
{
    if (delimiterName == QLatin1String("semicolon"))
        return QStringLiteral("Text/Semicolon/Keys");
    if (delimiterName == QLatin1String("tab"))
        return QStringLiteral("Text/Tab/Line1Keys");
    // Any name other than the two above, including the empty one of a file that was not read,
    // falls back to the comma kind.
    return QStringLiteral("Text/Comma/Line1Keys");
}

CsvDataRecords readCsvDataRecords(const QString &path)
{
    CsvDataRecords result;
    if (!readableAs(path, "csv"))
        return result;
    QFile file;
    QString reason;
    if (!talv::plugins::openRegularFile(path, file, &reason)) {
        result.error = unreadableText(path, reason);
        return result;
    }
    // The delimiter picks the kind; the records come from that merge kind, which the Merge page,
    // talv-label-batch and the production package read the file by.
    QString text;
    QString invalid;
    // The decoded text serves the delimiter search alone; the merge source below reads the file
    // from its path. Decoding first means an encoding problem is reported before a merge source is
    // made.
    if (!talv::plugins::decodeTextFile(file.readAll(), &text, &invalid)) {
        result.error = dataFileError(path, invalid);
        return result;
    }
    file.close();
    const QChar delimiter = detectCsvDelimiter(text);
    result.delimiterName = delimiter == kSemicolon ? QStringLiteral("semicolon")
        : delimiter == kTab                        ? QStringLiteral("tab")
                                                   : QStringLiteral("comma");
    merge::Factory::init(); // the core kinds; a no-op once registered
    const std::unique_ptr<merge::Merge> source(merge::Factory::createMerge(csvMergeKind(result.delimiterName)));
    // The keys and records are taken after setSource and the error check. An early return here
    // leaves the header empty, which the CSV sample text relies on.
    source->setSource(path);
    if (!source->lastError().isEmpty()) {
        result.error = dataFileError(path, source->lastError());
        return result;
    }
    result.header = source->keys();
    result.columnCount = int(result.header.size());
    // Values are fetched by key in header order, so column i of a row belongs to header entry i
    // whatever order the record itself uses.
    for (const merge::Record &record : source->recordList()) {
        QStringList row;
        row.reserve(result.header.size());
        for (const QString &key : std::as_const(result.header))
            row.append(record.value(key));
        result.records.append(row);
    }
    result.recordCount = int(result.records.size());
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
    // The JSON data-source's own reader: the same records, each value the text it prints.
    const talv::plugins::JsonRecords read
        = talv::plugins::readJsonRecords(file.readAll(), QStringLiteral("records"), true);
    // The switch lists the faults without a default, so a compiler that warns about unhandled
    // enumerators points here when a new fault is added.
    switch (read.fault) {
    case talv::plugins::JsonRecordsFault::None:
        break;
    case talv::plugins::JsonRecordsFault::Parse:
        result.error = ProductionTexts::tr("JSON parse error: %1").arg(read.parseError);
        return result;
    case talv::plugins::JsonRecordsFault::KeyNotArray:
        result.error = ProductionTexts::tr("JSON data: the \"records\" member must be an array of objects.");
        return result;
    case talv::plugins::JsonRecordsFault::RecordNotObject:
        result.error = ProductionTexts::tr("JSON data: record %1 is not an object.").arg(read.position);
        return result;
    case talv::plugins::JsonRecordsFault::NotArrayOrObject:
    case talv::plugins::JsonRecordsFault::KeyMissing:
        result.error = ProductionTexts::tr(
            "JSON data must be an object, an array, or an object with a records array.");
        return result;
    }
    // QVariantMap iterates in key order, so the fields of one record arrive sorted and later
    // records append their new keys at the end. Records {b, a} and {c, a} give the fields a, b, c.
    for (const QVariantMap &values : read.records) {
        QJsonObject record;
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
            record.insert(it.key(), talv::plugins::dataValueText(it.value()));
            if (!result.fields.contains(it.key()))
                result.fields.append(it.key());
        }
        result.records.append(record);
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
            // The search ends at the first loaded plug-in with this id that has an instance, even
            // if the cast gives null; the null test below covers that case as well as finding
            // none.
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
    // The plug-in fills a local result that is copied out after the call has succeeded. If it
    // throws after fields() but before recordCount(), the caller gets the error alone and no
    // half-read data.
    ExcelDataRecords read;
    QString thrown;
    // The capture must exist before the plug-in is called, since its collected errors are what
    // explains an open() that returns false without throwing.
    talv::plugins::PluginErrorCapture reasons;
    if (!talv::plugins::guardPluginCall(
            [&] {
                // The fields and records are asked for after a successful open(), within the same
                // guard, so an exception from any of the four calls ends up in thrown.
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
        result.error = reasons.errors().isEmpty()
            ? ProductionTexts::tr("Unable to read Excel data file %1.").arg(QDir::toNativeSeparators(path))
            : ProductionTexts::tr("Unable to read Excel data file %1: %2")
                  .arg(QDir::toNativeSeparators(path), reasons.errors().join(QLatin1Char('\n')));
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
    // The pairs follow the field list and not the record, so every record of a file shows the same
    // names in the same order, including fields it lacks.
    QStringList pairs;
    for (const QString &field : fields)
        pairs.append(QStringLiteral("%1=%2").arg(field, talv::plugins::dataValueText(record.value(field).toVariant())));
    return pairs.join(QStringLiteral(" | "));
}

QString excelRecordText(const QStringList &fields, const QVariantMap &record)
{
    QStringList pairs;
    for (const QString &field : fields)
        pairs.append(QStringLiteral("%1=%2").arg(field, talv::plugins::dataValueText(record.value(field))));
    return pairs.join(QStringLiteral(" | "));
}

QString dataSampleText(const CsvDataRecords &records, int first, int last)
{
    // No error test is needed here: a CSV result with an error has an empty header, and that gives
    // an empty text. The count passed on is the size of the list itself, which keeps each index
    // within it.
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
    // The size of the list is used and not recordCount, because that number comes from the plug-in
    // separately and the lambda indexes the list.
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
    // The range counts when both boxes are enabled; if either is disabled, the estimate is made
    // without it.
    const bool range = first->isEnabled() && last->isEnabled();
    const qint64 labels = estimatedLabelCount(quantity->value(), range, first->value(), last->value());
    // Exactly the limit is still within the target. The texts below spell out 5000 themselves, so
    // a change of kShortRunLimit needs a change there too.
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
