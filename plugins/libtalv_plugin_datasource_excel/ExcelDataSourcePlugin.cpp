#include "ExcelDataSourcePlugin.h"

#include <QtGui/private/qzipreader_p.h>

#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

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

// The parts of one package, by name, with their unpacked sizes as the archive declares them.
class Package
{
public:
    explicit Package(const QString &path)
        : m_reader(path)
    {
        if (!m_reader.exists())
            return;
        const QList<QZipReader::FileInfo> entries = m_reader.fileInfoList();
        for (const QZipReader::FileInfo &entry : entries) {
            if (entry.isFile)
                m_sizes.insert(entry.filePath, entry.size);
        }
    }

    bool exists() const { return m_reader.exists(); }

    // Empty for a missing part; false with error set for one too large to unpack.
    bool read(const QString &name, QByteArray &bytes, QString &error) const
    {
        bytes.clear();
        const auto it = m_sizes.constFind(name);
        if (it == m_sizes.constEnd())
            return true;
        if (it.value() > ExcelDataSourcePlugin::maxPartBytes) {
            error = QStringLiteral("Package part %1 unpacks to more than %2 bytes.")
                        .arg(name, QString::number(ExcelDataSourcePlugin::maxPartBytes));
            return false;
        }
        bytes = m_reader.fileData(name);
        return true;
    }

private:
    QZipReader m_reader;
    QHash<QString, qint64> m_sizes;
};

struct SheetEntry
{
    QString name;
    QString relationshipId;
};

QList<SheetEntry> readSheetList(const QByteArray &workbook)
{
    QList<SheetEntry> sheets;
    QXmlStreamReader xml(workbook);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("sheet")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            sheets.append({ attributes.value(QLatin1String("name")).toString(),
                attributes.value(QLatin1String("r:id")).toString() });
        }
    }
    return sheets;
}

// The worksheet part that relationshipId points at, or empty text when none does.
QString relationshipTarget(const QByteArray &relationships, const QString &relationshipId)
{
    QXmlStreamReader xml(relationships);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("Relationship"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.value(QLatin1String("Id")) != relationshipId)
            continue;
        const QString target = attributes.value(QLatin1String("Target")).toString();
        return target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target;
    }
    return QString();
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
    if (!QFileInfo::exists(path)) {
        log().error(QStringLiteral("Excel datasource: file not found: %1").arg(path));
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
    recordList.reserve(sheet.rows.size());
    for (const QStringList &row : qAsConst(sheet.rows)) {
        QVariantMap record;
        // A repeated field name keeps its right-most column.
        for (qsizetype i = 0; i < fieldNames.size(); ++i)
            record.insert(fieldNames.at(i), i < row.size() ? row.at(i) : QString());
        recordList.append(record);
    }

    log().info(QStringLiteral("Excel datasource: loaded %1 records, %2 fields from %3")
                .arg(QString::number(recordList.size()), QString::number(fieldNames.size()),
                    QFileInfo(path).fileName()));
    return true;
}

bool ExcelDataSourcePlugin::readXlsx(
    const QString &path, const QString &sheetName, int sheetIndex, XlsxSheet &sheet, QString &error)
{
    const Package package(path);
    if (!package.exists()) {
        error = QStringLiteral("Cannot open file as ZIP: %1").arg(path);
        return false;
    }

    QByteArray sharedPart;
    QByteArray workbookPart;
    QByteArray relationshipsPart;
    if (!package.read(QStringLiteral("xl/sharedStrings.xml"), sharedPart, error)
        || !package.read(QStringLiteral("xl/workbook.xml"), workbookPart, error)
        || !package.read(QStringLiteral("xl/_rels/workbook.xml.rels"), relationshipsPart, error))
        return false;
    const QStringList sharedStrings = sharedPart.isEmpty() ? QStringList() : readSharedStrings(sharedPart);

    const QList<SheetEntry> sheets = readSheetList(workbookPart);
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

    QString partName = relationshipTarget(relationshipsPart, sheets.at(chosen).relationshipId);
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
    sheet = parseSheet(sheetPart, sharedStrings, true, &limitError);
    if (!limitError.isEmpty()) {
        error = limitError;
        return false;
    }
    return true;
}

QStringList ExcelDataSourcePlugin::readSharedStrings(const QByteArray &bytes)
{
    QStringList strings;
    QString current;
    bool collecting = false;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (xml.name() == QLatin1String("si"))
                current.clear();
            else if (xml.name() == QLatin1String("t"))
                collecting = true;
            break;
        case QXmlStreamReader::EndElement:
            if (xml.name() == QLatin1String("t")) {
                collecting = false;
            } else if (xml.name() == QLatin1String("si")) {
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
    return strings;
}

ExcelDataSourcePlugin::XlsxSheet ExcelDataSourcePlugin::parseSheet(
    const QByteArray &bytes, const QStringList &sharedStrings, bool headerRow, QString *error)
{
    QList<QStringList> rows;
    int rowPosition = -1; // none
    QString reference;
    QString type;
    QString value;
    bool collecting = false;
    int widest = 0;
    QString limitError;

    QXmlStreamReader xml(bytes);
    while (!xml.atEnd() && limitError.isEmpty()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QStringView name = xml.name();
            if (name == QLatin1String("row")) {
                const QStringView attribute = xml.attributes().value(QLatin1String("r"));
                bool ok = false;
                const qint64 number = attribute.toLongLong(&ok);
                if ((ok && number > maxRows) || (!ok && isDecimal(attribute))) {
                    limitError = QStringLiteral("Sheet data names row %1, beyond the last worksheet row %2.")
                                     .arg(attribute.toString(), QString::number(maxRows));
                    break;
                }
                rowPosition = ok && number >= 1 ? int(number - 1) : -1;
                while (rows.size() <= rowPosition)
                    rows.append(QStringList());
            } else if (name == QLatin1String("c")) {
                const QXmlStreamAttributes attributes = xml.attributes();
                reference = attributes.value(QLatin1String("r")).toString();
                type = attributes.value(QLatin1String("t")).toString();
                value.clear();
            } else if (name == QLatin1String("v") || name == QLatin1String("t")) {
                collecting = true;
            }
            break;
        }
        case QXmlStreamReader::EndElement: {
            const QStringView name = xml.name();
            if (name == QLatin1String("v") || name == QLatin1String("t")) {
                collecting = false;
            } else if (name == QLatin1String("c")) {
                if (rowPosition < 0 || reference.isEmpty())
                    break;
                const int column = columnOf(reference);
                if (column < 1)
                    break;
                if (column > maxColumns) {
                    limitError = QStringLiteral("Cell %1 lies beyond the last worksheet column %2.")
                                     .arg(reference, QString::number(maxColumns));
                    break;
                }
                QStringList &row = rows[rowPosition];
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
    }

    XlsxSheet sheet;
    if (!limitError.isEmpty()) {
        if (error)
            *error = limitError;
        return sheet;
    }
    if (rows.isEmpty())
        return sheet;
    for (QStringList &row : rows) {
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
