#pragma once

#include "DataSourcePlugin.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// Reads the cell texts of one worksheet of an .xlsx workbook: the first row names the fields,
// every further row is one record. Number formats, styles, formulas and dates are not
// interpreted; a cell reads as the text stored for it.
class ExcelDataSourcePlugin : public talv::plugins::DataSourcePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    // One worksheet as texts; every row is exactly as long as fieldNames.
    struct XlsxSheet
    {
        QStringList fieldNames;
        QList<QStringList> rows;
    };

    // The most a worksheet may name, the most a workbook part may unpack to (counted as it
    // is unpacked, whatever its headers state), and the most parts and shared strings a
    // package may hold. Larger files are refused rather than read into lists of that size.
    static constexpr int maxRows = 1048576;
    static constexpr int maxColumns = 16384;
    static constexpr qint64 maxCells = 10000000;
    static constexpr qint64 maxPartBytes = 256 * 1024 * 1024;
    static constexpr qint64 maxParts = 10000;
    static constexpr qsizetype maxSharedStrings = 1048576;

    ExcelDataSourcePlugin();

    bool open(const talv::plugins::DataSourceConfig &config) override;

    static bool readXlsx(
        const QString &path, const QString &sheetName, int sheetIndex, XlsxSheet &sheet, QString &error);
    // False with error set for a part that is not well-formed XML (naming its line) or one past
    // maxSharedStrings.
    static bool readSharedStrings(const QByteArray &bytes, QStringList &strings, QString &error);
    // With error set, a worksheet beyond the limits above gives an empty sheet and the reason.
    // A part that is not well-formed XML fails with an error naming partName and the line.
    static XlsxSheet parseSheet(const QByteArray &bytes, const QStringList &sharedStrings, bool headerRow,
        QString *error = nullptr, const QString &partName = QString());
    static QString cellValue(const QString &type, const QString &value, const QStringList &sharedStrings);
};
