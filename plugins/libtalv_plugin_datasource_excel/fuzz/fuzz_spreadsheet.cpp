// Feeds bytes to the spreadsheet data-source plug-in as an .xlsx workbook. The first byte picks
// the sheet and the way: either the rest is the whole package (the ZIP container and the XML inside), or it
// is the XML parts, separated by 0x01 bytes (worksheet, shared strings, workbook), which are packed into a
// sound package first, so that the part readers are reached past the ZIP checksums. The first sheet, the
// second by position or one by name is read.
#include "DataSourceFuzz.h"

#include "ExcelDataSourcePlugin.h"

#include <zip.h>

using talv::fuzz::check;

namespace {

const char *const defaultWorkbook
    = "<workbook xmlns:r=\"urn:r\"><sheets><sheet name=\"Orders\" r:id=\"rId1\"/>"
      "<sheet name=\"Stock\" r:id=\"rId2\"/></sheets></workbook>";
const char *const relationships
    = "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
      "<Relationship Id=\"rId2\" Target=\"/xl/worksheets/sheet1.xml\"/></Relationships>";

QByteArray packed(const QList<QByteArray> &parts)
{
    const QString path = talv::fuzz::scratchFolder().filePath(QStringLiteral("packed.xlsx"));
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    check(archive != nullptr, "a package can be made");
    const QByteArray names[] = { "xl/worksheets/sheet1.xml", "xl/sharedStrings.xml", "xl/workbook.xml",
        "xl/_rels/workbook.xml.rels" };
    const QByteArray contents[] = { parts.value(0), parts.value(1),
        parts.size() > 2 ? parts.at(2) : QByteArray(defaultWorkbook), QByteArray(relationships) };
    for (int i = 0; i < 4; ++i) {
        if (i == 1 && parts.size() < 2)
            continue;
        zip_source_t *source
            = zip_source_buffer(archive, contents[i].constData(), zip_uint64_t(contents[i].size()), 0);
        const zip_int64_t index
            = source ? zip_file_add(archive, names[i].constData(), source, ZIP_FL_OVERWRITE) : -1;
        check(index >= 0, "a part can be added");
        // Stored: packing is not what is tested, and deflating every input would slow the run.
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    check(zip_close(archive) == 0, "the package is written");
    QFile file(path);
    check(file.open(QIODevice::ReadOnly), "the package can be read");
    return file.readAll();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    talv::fuzz::application<QCoreApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ExcelDataSourcePlugin plugin; // one per input: nothing of one open lingers into the next
    static const QList<QVariantMap> optionSets {
        {},
        { { "sheetIndex", 1 } },
        { { "sheet", "Stock" } },
    };
    const int choice = talv::fuzz::takeChoice(data, size, 6);
    QByteArray package = talv::fuzz::bytesOf(data, size);
    if (choice >= 3)
        package = packed(package.split('\x01'));
    talv::fuzz::openDataSource(plugin, QStringLiteral("input.xlsx"), optionSets.at(choice % 3), package);
    return 0;
}
