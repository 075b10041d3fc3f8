#include "CsvDataSourcePlugin.h"

#include <QFile>
#include <QSet>

#include <talv/plugins/RegularFile.h>
#include <talv/plugins/TextFileEncoding.h>

using talv::plugins::DataSourceConfig;

namespace {

const talv::plugins::PluginIdentity identity = {
    "com.talv.plugins.datasource.csv",
    "CSV Data Source",
    "data-source",
    "csv variable-data header-row custom-delimiter comments trim-fields",
    "CSV data source plugin initialized.",
    "CSV data source plugin shut down.",
};

QChar delimiterFrom(const QString &option)
{
    if (option == QLatin1String("\\t"))
        return QLatin1Char('\t');
    if (option.isEmpty())
        return QLatin1Char(',');
    return option.at(0);
}

// Collects cells and rows and applies the row filters as each row ends.
class RowBuilder
{
public:
    RowBuilder(bool trimFields, bool skipEmptyRows, const QString &commentPrefix)
        : m_trim(trimFields)
        , m_skipEmpty(skipEmptyRows)
        , m_commentPrefix(commentPrefix)
    { }

    void finishCell(QString &cell)
    {
        m_row.append(m_trim ? cell.trimmed() : cell);
        cell.clear();
    }

    void finishRow()
    {
        if (!dropRow())
            m_rows.append(m_row);
        m_row.clear();
    }

    bool rowHasCells() const { return !m_row.isEmpty(); }
    QList<QStringList> takeRows() { return std::move(m_rows); }

private:
    bool dropRow() const
    {
        if (m_skipEmpty) {
            bool allEmpty = true;
            for (const QString &cell : m_row) {
                if (!cell.trimmed().isEmpty()) {
                    allEmpty = false;
                    break;
                }
            }
            if (allEmpty)
                return true;
        }
        return !m_commentPrefix.isEmpty() && !m_row.isEmpty()
            && m_row.first().trimmed().startsWith(m_commentPrefix);
    }

    const bool m_trim;
    const bool m_skipEmpty;
    const QString m_commentPrefix;
    QStringList m_row;
    QList<QStringList> m_rows;
};

} // namespace

CsvDataSourcePlugin::CsvDataSourcePlugin()
    : DataSourcePlugin(identity)
{ }

bool CsvDataSourcePlugin::open(const DataSourceConfig &config)
{
    clearStore();

    // Not the toolkit's text mode: it drops every carriage return instead of reading one as a
    // line end, which merges all rows of a file with carriage-return line ends.
    QFile file;
    // A device or a pipe would be read for ever or block the open: not opened either.
    if (!talv::plugins::openRegularFile(config.source, file)) {
        log().error(QStringLiteral("Could not open CSV data source: ") + config.source);
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    // Decoded as the core's delimited-text merge decodes it: by the byte-order mark.
    QString text;
    QString invalid;
    if (!talv::plugins::decodeTextFile(bytes, &text, &invalid)) {
        log().error(QStringLiteral("Could not read CSV data source %1: %2").arg(config.source, invalid));
        return false;
    }
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    const QChar delimiter = delimiterFrom(textOption(config, "delimiter", QStringLiteral(",")));
    const bool trimFields = flagOption(config, "trimFields", false);
    const bool skipEmptyRows = flagOption(config, "skipEmptyRows", true);
    const QString commentPrefix = textOption(config, "commentPrefix");

    QString error;
    QList<QStringList> rows = parseCsv(text, delimiter, trimFields, skipEmptyRows, commentPrefix, &error);
    if (!error.isEmpty()) {
        log().error(QStringLiteral("Could not read CSV data source %1: %2").arg(config.source, error));
        return false;
    }
    if (rows.isEmpty())
        return true;

    qsizetype firstData = 0;
    if (flagOption(config, "firstRowIsHeader", true)) {
        fieldNames = rows.first();
        firstData = 1;
    } else {
        fieldNames = defaultFieldNames(int(rows.first().size()));
    }

    // Every record holds every field, so a few bytes per row can stand for a whole header's
    // worth of values: the grid is bounded, not the file.
    const QSet<QString> columns(fieldNames.cbegin(), fieldNames.cend()); // each distinct name
    const qint64 dataRows = rows.size() - firstData;
    if (dataRows * columns.size() > maxCells) {
        log().error(
            QStringLiteral("Could not read CSV data source %1: %2 rows of %3 fields make more than %4 cells.")
                .arg(config.source, QString::number(dataRows), QString::number(columns.size()),
                    QString::number(maxCells)));
        fieldNames.clear();
        return false;
    }
    const qint64 fileAllowance = cellsAllowedFor(bytes.size());
    if (dataRows * columns.size() > fileAllowance) {
        log().error(QStringLiteral("Could not read CSV data source %1: %2 rows of %3 fields make more than %4 "
                                   "cells, the most a file of %5 bytes may fill; most of its rows lack most "
                                   "fields.")
                        .arg(config.source, QString::number(dataRows), QString::number(columns.size()),
                            QString::number(fileAllowance), QString::number(bytes.size())));
        fieldNames.clear();
        return false;
    }

    appendRowRecords(fieldNames, rows, firstData);
    return true;
}

QList<QStringList> CsvDataSourcePlugin::parseCsv(const QString &text, QChar delimiter, bool trimFields,
    bool skipEmptyRows, const QString &commentPrefix, QString *error)
{
    const QChar quote = QLatin1Char('"');
    RowBuilder rows(trimFields, skipEmptyRows, commentPrefix);
    QString cell;
    bool quoted = false;
    // Only a quote that starts a field opens quoting; anywhere else (an inch mark) it is text.
    bool fieldStarted = false;
    int line = 1;
    int quoteLine = 0;

    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n'))
            ++line;
        if (quoted) {
            if (c != quote) {
                cell.append(c);
            } else if (i + 1 < length && text.at(i + 1) == quote) {
                cell.append(quote);
                ++i;
            } else {
                quoted = false;
            }
            continue;
        }
        // The quote is tested before the delimiter, so a quote delimiter never splits.
        if (c == quote && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
            quoteLine = line;
        } else if (c == quote) {
            cell.append(c);
        } else if (c == delimiter) {
            rows.finishCell(cell);
            fieldStarted = false;
        } else if (c == QLatin1Char('\r')) {
            // ignored outside quotes
        } else if (c == QLatin1Char('\n')) {
            rows.finishCell(cell);
            rows.finishRow();
            fieldStarted = false;
        } else {
            cell.append(c);
            fieldStarted = true;
        }
    }
    if (quoted) {
        if (error)
            *error
                = QStringLiteral("the quoted field that starts on line %1 is never closed.").arg(quoteLine);
        return QList<QStringList>();
    }
    if (!cell.isEmpty() || rows.rowHasCells()) {
        rows.finishCell(cell);
        rows.finishRow();
    }
    return rows.takeRows();
}

QStringList CsvDataSourcePlugin::defaultFieldNames(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names.append(QStringLiteral("column%1").arg(i));
    return names;
}
