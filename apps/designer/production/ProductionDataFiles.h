#pragma once

#include <QChar>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QLabel;
class QPlainTextEdit;
class QSpinBox;

namespace talv::plugins {
class PluginManager;
}

namespace quorvel::production {

// A CSV data file as rows: the keys of line 1 and every record after it, each row holding the
// record's values in the order of the keys, as the delimited-text merge kind reads the file.
struct CsvDataRecords
{
    int recordCount = 0;
    int columnCount = 0;
    // "comma", "semicolon" or "tab"; empty when the file was not read.
    QString delimiterName;
    QStringList header;
    QList<QStringList> records;
    // Why the file gave no records (text that is not UTF-8 or UTF-16 with a byte-order mark,
    // naming the line and how to save it); empty otherwise.
    QString error;
};

// A JSON data file as its record objects, read by the JSON data source's own reader: every value
// is the text it prints (numbers as written, nested values as their JSON text).
struct JsonDataRecords
{
    int recordCount = 0;
    int fieldCount = 0;
    // Every key of any record, first seen first.
    QStringList fields;
    QList<QJsonObject> records;
    QString error;
};

// An XLSX workbook's first sheet as the Excel data-source plug-in reads it.
struct ExcelDataRecords
{
    int recordCount = 0;
    int fieldCount = 0;
    QStringList fields;
    QList<QVariantMap> records;
    QString error;
};

// Each reader gives an empty result, without an error, for an empty path, a missing file or a
// file whose suffix is not its own kind ("csv", "json", "xlsx", in any letter case).
CsvDataRecords readCsvDataRecords(const QString &path);
JsonDataRecords readJsonDataRecords(const QString &path);
// Through the first loaded "com.talv.plugins.datasource.excel" plug-in of the manager.
ExcelDataRecords readExcelDataRecords(talv::plugins::PluginManager *manager, const QString &path);

// Why the data file a run would print from cannot be used: missing, not a regular file,
// unreadable, damaged (a quoted field never closed, invalid JSON, an unreadable workbook) or
// without records. The text names the file; empty when the path is empty or the file is good.
// A file of another kind is passed on by its path and only has to be readable.
QString dataFileProblem(const QString &path, talv::plugins::PluginManager *manager);
// The number of data records the CSV, JSON or Excel file at path holds now, as the dialog counts
// them; -1 for a file of another kind or one that cannot be read.
int dataFileRecordCount(const QString &path, talv::plugins::PluginManager *manager);
// A reader's error for the data file at path, naming the file where the error does not already.
QString dataFileError(const QString &path, const QString &error);

// Comma, semicolon or tab: the most frequent outside quotes on the first line; ties go to the
// earlier of the three, and a line without any gives a comma.
QChar detectCsvDelimiter(const QString &text);
// The merge kind a CSV data file with that delimiter ("comma", "semicolon", "tab") is read by:
// the delimited-text kind with keys on line 1. The ticket's sample, its render job and the
// production package all read the file through it, as the Merge page and talv-label-batch do.
QString csvMergeKind(const QString &delimiterName);

// One record as "name=value" pairs over the fields, joined with " | ".
QString jsonRecordText(const QStringList &fields, const QJsonObject &record);
QString excelRecordText(const QStringList &fields, const QVariantMap &record);

// The sample text of a data file: the header line, then the first and last selected records
// (First and Last moved into the records' range). Empty when there is no header; the error text
// alone for a JSON or Excel result with an error.
QString dataSampleText(const CsvDataRecords &records, int first, int last);
QString dataSampleText(const JsonDataRecords &records, int first, int last);
QString dataSampleText(const ExcelDataRecords &records, int first, int last);
// The same, written into the ticket dialog's Data sample box.
void describeDataSample(QPlainTextEdit *preview, const CsvDataRecords &records, int first, int last);
void describeDataSample(QPlainTextEdit *preview, const JsonDataRecords &records, int first, int last);
void describeDataSample(QPlainTextEdit *preview, const ExcelDataRecords &records, int first, int last);

// The run estimate against the short-run target, from the Quantity, First and Last spin boxes
// (a disabled range counts one record), with its style.
void updateShortRunEstimate(QSpinBox *quantity, QSpinBox *first, QSpinBox *last, QLabel *estimate);

} // namespace quorvel::production
