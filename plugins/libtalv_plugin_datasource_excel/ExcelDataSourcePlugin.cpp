#include "ExcelDataSourcePlugin.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <zip.h>

#include <memory>

using talv::plugins::DataSourceConfig;

namespace {

// This source logs no line at initialize() and shutdown().
const talv::plugins::PluginIdentity identity = {
    "com.talv.plugins.datasource.excel",
    "Excel Data Source",
    "datasource",
    "xlsx excel tabular",
    nullptr,
    nullptr,
};

struct ZipCloser
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

// The parts of one package, read by name. Each part is inflated in pieces and counted as it
// comes, so neither the sizes its headers state nor the data itself can make it larger than
// the part limit in memory.
class Package
{
public:
    // False with error set when the path is no readable package. A file that is not a ZIP
    // archive at all opens as a package without parts.
    bool open(const QString &path, QString &error)
    {
        int code = ZIP_ER_OK;
        m_archive.reset(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code));
        if (!m_archive) {
            if (code == ZIP_ER_NOZIP)
                return true;
            zip_error_t reason;
            zip_error_init_with_code(&reason, code);
            error = QStringLiteral("Cannot open file as ZIP: %1 (%2)")
                        .arg(path, QString::fromLocal8Bit(zip_error_strerror(&reason)));
            zip_error_fini(&reason);
            return false;
        }
        if (zip_get_num_entries(m_archive.get(), 0) > ExcelDataSourcePlugin::maxParts) {
            error = QStringLiteral("Package %1 holds more than %2 parts.")
                        .arg(path, QString::number(ExcelDataSourcePlugin::maxParts));
            return false;
        }
        return true;
    }

    // Empty for a missing part; false with error set for one that cannot be read whole within
    // the part limit.
    bool read(const QString &name, QByteArray &bytes, QString &error) const
    {
        bytes.clear();
        if (!m_archive)
            return true;
        const zip_int64_t index = zip_name_locate(m_archive.get(), name.toUtf8().constData(), 0);
        if (index < 0)
            return true;
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(m_archive.get(), zip_uint64_t(index), 0, &stat) != 0)
            return failed(name, QString::fromLocal8Bit(zip_strerror(m_archive.get())), error);
        if ((stat.valid & ZIP_STAT_COMP_METHOD) && stat.comp_method != ZIP_CM_STORE
            && stat.comp_method != ZIP_CM_DEFLATE) {
            // A workbook uses these two alone; others would let a few bytes stand for far more.
            error = QStringLiteral("Package part %1 is packed with compression method %2; only stored and "
                                   "deflated parts can be read.")
                        .arg(name, QString::number(stat.comp_method));
            return false;
        }
        if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(ExcelDataSourcePlugin::maxPartBytes))
            return tooLarge(name, error);

        const std::unique_ptr<zip_file_t, ZipCloser> file(
            zip_fopen_index(m_archive.get(), zip_uint64_t(index), 0));
        if (!file)
            return failed(name, QString::fromLocal8Bit(zip_strerror(m_archive.get())), error);
        char buffer[65536];
        for (;;) {
            const zip_int64_t got = zip_fread(file.get(), buffer, sizeof buffer);
            if (got < 0) {
                const QString reason = QString::fromLocal8Bit(zip_file_strerror(file.get()));
                bytes.clear();
                return failed(name, reason, error);
            }
            if (got == 0)
                return true;
            if (bytes.size() + got > ExcelDataSourcePlugin::maxPartBytes) {
                bytes.clear();
                return tooLarge(name, error);
            }
            bytes.append(buffer, qsizetype(got));
        }
    }

private:
    static bool tooLarge(const QString &name, QString &error)
    {
        error = QStringLiteral("Package part %1 unpacks to more than %2 bytes.")
                    .arg(name, QString::number(ExcelDataSourcePlugin::maxPartBytes));
        return false;
    }

    static bool failed(const QString &name, const QString &reason, QString &error)
    {
        error = QStringLiteral("Cannot read package part %1: %2").arg(name, reason);
        return false;
    }

    std::unique_ptr<zip_t, ZipCloser> m_archive;
};

// A part that is not well-formed XML is refused whole: what was read before the damage would
// pass for the complete part.
bool damaged(const QXmlStreamReader &xml, const QString &part, QString &error)
{
    if (!xml.hasError())
        return false;
    error = QStringLiteral("Package part %1 is not well-formed XML at line %2, column %3: %4")
                .arg(part, QString::number(xml.lineNumber()), QString::number(xml.columnNumber()),
                    xml.errorString());
    return true;
}

struct SheetEntry
{
    QString name;
    QString relationshipId;
};

// Every sheet of a sound workbook has a part of its own, so a list longer than the part limit
// is refused (false, error set) before it grows.
bool readSheetList(const QByteArray &workbook, QList<SheetEntry> &sheets, QString &error)
{
    QXmlStreamReader xml(workbook);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("sheet")) {
            if (sheets.size() == ExcelDataSourcePlugin::maxParts) {
                error = QStringLiteral("Workbook lists more than %1 sheets.")
                            .arg(QString::number(ExcelDataSourcePlugin::maxParts));
                return false;
            }
            const QXmlStreamAttributes attributes = xml.attributes();
            sheets.append({ attributes.value(QLatin1String("name")).toString(),
                attributes.value(QLatin1String("r:id")).toString() });
        }
    }
    // A missing part is no damage; it has no sheets.
    return workbook.isEmpty() || !damaged(xml, QStringLiteral("xl/workbook.xml"), error);
}

// The worksheet part that relationshipId points at, or empty text when none does; false with
// error set when the relationships part is damaged.
bool relationshipTarget(
    const QByteArray &relationships, const QString &relationshipId, QString &target, QString &error)
{
    target.clear();
    QXmlStreamReader xml(relationships);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("Relationship"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.value(QLatin1String("Id")) != relationshipId)
            continue;
        const QString named = attributes.value(QLatin1String("Target")).toString();
        target = named.startsWith(QLatin1Char('/')) ? named.mid(1) : QStringLiteral("xl/") + named;
        return true;
    }
    return relationships.isEmpty() || !damaged(xml, QStringLiteral("xl/_rels/workbook.xml.rels"), error);
}

// The column of a cell reference such as "AB12" (A = 1), 0 when it starts with no letter, or
// maxColumns + 1 as soon as it passes the last column.
int columnOf(const QString &reference)
{
    qint64 column = 0;
    for (const QChar c : reference) {
        if (!c.isLetter())
            break;
        column = column * 26 + (c.toUpper().unicode() - 64);
        if (column > ExcelDataSourcePlugin::maxColumns)
            return ExcelDataSourcePlugin::maxColumns + 1;
    }
    return int(column);
}

// A run of decimal digits, however long (too long for any integer type counts too).
bool isDecimal(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

ExcelDataSourcePlugin::ExcelDataSourcePlugin()
    : DataSourcePlugin(identity)
{ }

bool ExcelDataSourcePlugin::open(const DataSourceConfig &config)
{
    clearStore();

    const QString path = config.source;
    if (path.isEmpty()) {
        log().error(QStringLiteral("Excel datasource: no source path provided."));
        return false;
    }
    const QFileInfo info(path);
    if (!info.exists()) {
        log().error(QStringLiteral("Excel datasource: file not found: %1").arg(path));
        return false;
    }
    // A device or a pipe would be read for ever, or block the open.
    if (!info.isFile()) {
        log().error(QStringLiteral("Excel datasource: not a regular file: %1").arg(path));
        return false;
    }
    const QString sheetName = textOption(config, "sheet");
    const int sheetIndex = intOption(config, "sheetIndex", 0);

    XlsxSheet sheet;
    QString error;
    if (!readXlsx(path, sheetName, sheetIndex, sheet, error)) {
        log().error(QStringLiteral("Excel datasource: ") + error);
        return false;
    }

    fieldNames = sheet.fieldNames;
    appendRowRecords(fieldNames, sheet.rows);

    log().info(QStringLiteral("Excel datasource: loaded %1 records, %2 fields from %3")
                .arg(QString::number(recordList.size()), QString::number(fieldNames.size()),
                    QFileInfo(path).fileName()));
    return true;
}

bool ExcelDataSourcePlugin::readXlsx(
    const QString &path, const QString &sheetName, int sheetIndex, XlsxSheet &sheet, QString &error)
{
    if (!QFileInfo::exists(path)) {
        error = QStringLiteral("Cannot open file as ZIP: %1").arg(path);
        return false;
    }
    Package package;
    if (!package.open(path, error))
        return false;

    QByteArray sharedPart;
    QByteArray workbookPart;
    QByteArray relationshipsPart;
    if (!package.read(QStringLiteral("xl/sharedStrings.xml"), sharedPart, error)
        || !package.read(QStringLiteral("xl/workbook.xml"), workbookPart, error)
        || !package.read(QStringLiteral("xl/_rels/workbook.xml.rels"), relationshipsPart, error))
        return false;
    QStringList sharedStrings;
    if (!sharedPart.isEmpty() && !readSharedStrings(sharedPart, sharedStrings, error))
        return false;

    QList<SheetEntry> sheets;
    if (!readSheetList(workbookPart, sheets, error))
        return false;
    if (sheets.isEmpty()) {
        error = QStringLiteral("No sheets found in workbook.xml.");
        return false;
    }

    qsizetype chosen = 0;
    if (!sheetName.isEmpty()) {
        for (qsizetype i = 0; i < sheets.size(); ++i) {
            if (sheets.at(i).name.compare(sheetName, Qt::CaseInsensitive) == 0) {
                chosen = i;
                break;
            }
        }
    } else {
        chosen = qBound(qsizetype(0), qsizetype(sheetIndex), sheets.size() - 1);
    }

    QString partName;
    if (!relationshipTarget(relationshipsPart, sheets.at(chosen).relationshipId, partName, error))
        return false;
    if (partName.isEmpty())
        partName = QStringLiteral("xl/worksheets/sheet%1.xml").arg(chosen + 1);

    QByteArray sheetPart;
    if (!package.read(partName, sheetPart, error))
        return false;
    if (sheetPart.isEmpty()) {
        error = QStringLiteral("Sheet data not found at %1").arg(partName);
        return false;
    }

    QString limitError;
    sheet = parseSheet(sheetPart, sharedStrings, true, &limitError, partName);
    if (!limitError.isEmpty()) {
        error = limitError;
        return false;
    }
    return true;
}

bool ExcelDataSourcePlugin::readSharedStrings(const QByteArray &bytes, QStringList &strings, QString &error)
{
    strings.clear();
    QString current;
    bool collecting = false;
    int phonetic = 0; // inside a phonetic reading (rPh): a reading aid, never shown
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (xml.name() == QLatin1String("si"))
                current.clear();
            else if (xml.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (xml.name() == QLatin1String("t"))
                collecting = phonetic == 0;
            break;
        case QXmlStreamReader::EndElement:
            if (xml.name() == QLatin1String("t")) {
                collecting = false;
            } else if (xml.name() == QLatin1String("rPh")) {
                --phonetic;
            } else if (xml.name() == QLatin1String("si")) {
                if (strings.size() == maxSharedStrings) {
                    error = QStringLiteral("Shared string table holds more than %1 strings.")
                                .arg(QString::number(maxSharedStrings));
                    strings.clear();
                    return false;
                }
                strings.append(current);
                current.clear();
            }
            break;
        case QXmlStreamReader::Characters:
            if (collecting)
                current.append(xml.text());
            break;
        default:
            break;
        }
    }
    if (damaged(xml, QStringLiteral("xl/sharedStrings.xml"), error)) {
        strings.clear();
        return false;
    }
    return true;
}

ExcelDataSourcePlugin::XlsxSheet ExcelDataSourcePlugin::parseSheet(const QByteArray &bytes,
    const QStringList &sharedStrings, bool headerRow, QString *error, const QString &partName)
{
    QList<QStringList> rows;
    int rowPosition = -1; // none
    int lastColumn = 0; // of the row being read; a cell without a reference follows it
    QString reference;
    int column = 0;
    QString type;
    QString value;
    bool collecting = false;
    int phonetic = 0; // inside a phonetic reading (rPh) of an inline string
    int widest = 0;
    qint64 heldRows = 0;
    const qint64 allowance = cellsAllowedFor(bytes.size()); // counted on the unpacked part
    QString limitError;

    QXmlStreamReader xml(bytes);
    while (!xml.atEnd() && limitError.isEmpty()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QStringView name = xml.name();
            if (name == QLatin1String("row")) {
                // The reference is optional: a row without one follows the row before it.
                const QStringView attribute = xml.attributes().value(QLatin1String("r"));
                bool ok = false;
                qint64 number = attribute.toLongLong(&ok);
                if (attribute.isNull()) {
                    number = qint64(rowPosition) + 2;
                    ok = true;
                }
                if ((ok && number > maxRows) || (!ok && isDecimal(attribute))) {
                    limitError = QStringLiteral("Sheet data names row %1, beyond the last worksheet row %2.")
                                     .arg(attribute.isNull() ? QString::number(number) : attribute.toString(),
                                         QString::number(maxRows));
                    break;
                }
                rowPosition = ok && number >= 1 ? int(number - 1) : -1;
                lastColumn = 0;
                if (rows.size() <= rowPosition)
                    rows.resize(rowPosition + 1);
            } else if (name == QLatin1String("c")) {
                const QXmlStreamAttributes attributes = xml.attributes();
                reference = attributes.value(QLatin1String("r")).toString();
                // The reference is optional: a cell without one follows the cell before it.
                column = attributes.hasAttribute(QLatin1String("r")) ? columnOf(reference) : lastColumn + 1;
                if (reference.isEmpty())
                    reference = QString::number(column);
                type = attributes.value(QLatin1String("t")).toString();
                value.clear();
            } else if (name == QLatin1String("rPh")) {
                ++phonetic;
            } else if (name == QLatin1String("v") || name == QLatin1String("t")) {
                collecting = phonetic == 0;
            }
            break;
        }
        case QXmlStreamReader::EndElement: {
            const QStringView name = xml.name();
            if (name == QLatin1String("v") || name == QLatin1String("t")) {
                collecting = false;
            } else if (name == QLatin1String("rPh")) {
                --phonetic;
            } else if (name == QLatin1String("c")) {
                if (rowPosition < 0 || column < 1)
                    break;
                lastColumn = column;
                if (column > maxColumns) {
                    limitError = QStringLiteral("Cell %1 lies beyond the last worksheet column %2.")
                                     .arg(reference, QString::number(maxColumns));
                    break;
                }
                QStringList &row = rows[rowPosition];
                if (row.isEmpty())
                    ++heldRows;
                while (row.size() < column)
                    row.append(QString());
                row[column - 1] = cellValue(type, value, sharedStrings);
                widest = qMax(widest, column);
            }
            break;
        }
        case QXmlStreamReader::Characters:
            if (collecting)
                value.append(xml.text());
            break;
        default:
            break;
        }
        // Every row is padded to the widest one below; refuse before that grid is built.
        if (limitError.isEmpty() && qint64(rows.size()) * widest > maxCells)
            limitError = QStringLiteral("Worksheet holds more than %1 cells.").arg(QString::number(maxCells));
        if (limitError.isEmpty() && heldRows * widest > allowance)
            limitError = QStringLiteral("Worksheet of %1 bytes asks for more than the %2 cells it may fill "
                                        "(%3 rows of %4 columns so far); most of its rows lack most cells.")
                             .arg(QString::number(bytes.size()), QString::number(allowance),
                                 QString::number(heldRows), QString::number(widest));
    }

    if (limitError.isEmpty()) {
        QString damage;
        if (damaged(xml, partName.isEmpty() ? QStringLiteral("worksheet") : partName, damage))
            limitError = damage;
    }
    XlsxSheet sheet;
    if (!limitError.isEmpty()) {
        if (error)
            *error = limitError;
        return sheet;
    }
    if (rows.isEmpty())
        return sheet;
    // Rows the part does not hold (a few bytes can name the last worksheet row) all share one
    // empty row instead of a list each.
    QStringList emptyRow;
    for (int i = 0; i < widest; ++i)
        emptyRow.append(QString());
    for (QStringList &row : rows) {
        if (row.isEmpty()) {
            row = emptyRow;
            continue;
        }
        while (row.size() < widest)
            row.append(QString());
    }

    if (headerRow) {
        sheet.fieldNames = rows.takeFirst();
        for (qsizetype i = 0; i < sheet.fieldNames.size(); ++i) {
            if (sheet.fieldNames.at(i).trimmed().isEmpty())
                sheet.fieldNames[i] = QStringLiteral("Column%1").arg(i + 1);
        }
    } else {
        for (int i = 1; i <= widest; ++i)
            sheet.fieldNames.append(QStringLiteral("Column%1").arg(i));
    }
    sheet.rows = rows;
    return sheet;
}

QString ExcelDataSourcePlugin::cellValue(
    const QString &type, const QString &value, const QStringList &sharedStrings)
{
    if (type == QLatin1String("s")) {
        bool ok = false;
        const int index = value.toInt(&ok);
        return ok && index >= 0 && index < sharedStrings.size() ? sharedStrings.at(index) : value;
    }
    if (type == QLatin1String("b"))
        return value == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    return value;
}
