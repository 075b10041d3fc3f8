#pragma once

#include "DataSourcePlugin.h"

#include <QChar>
#include <QList>
#include <QStringList>

// Reads merge records from a delimited text file (UTF-8, line-feed rows, double-quoted cells).
// The first kept row names the fields unless "firstRowIsHeader" is false.
class CsvDataSourcePlugin : public talv::plugins::DataSourcePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    // The most values the records of one file may hold (data rows times distinct fields); a
    // larger file is refused rather than read.
    static constexpr qint64 maxCells = 10000000;

    CsvDataSourcePlugin();

    bool open(const talv::plugins::DataSourceConfig &config) override;

    // The kept rows of text, each a list of cells, in text order. A double quote opens a quoted
    // cell only where a cell starts; anywhere else it is an ordinary character. A quoted cell
    // that never closes gives no rows and, with error set, which line it starts on.
    static QList<QStringList> parseCsv(const QString &text, QChar delimiter, bool trimFields,
        bool skipEmptyRows, const QString &commentPrefix, QString *error = nullptr);
    // column1, column2, ... up to count.
    static QStringList defaultFieldNames(int count);
};
