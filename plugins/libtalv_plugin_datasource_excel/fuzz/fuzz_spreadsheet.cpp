// Feeds bytes (after the first, which picks the options) to the spreadsheet data-source plug-in as an .xlsx workbook (the ZIP package and
// the XML parts in it), reading the first sheet, the second by position and one by name.
#include "DataSourceFuzz.h"

#include "ExcelDataSourcePlugin.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    talv::fuzz::application<QCoreApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static ExcelDataSourcePlugin plugin;
    static const QList<QVariantMap> optionSets {
        {},
        { { "sheetIndex", 1 } },
        { { "sheet", "Stock" } },
    };
    talv::fuzz::openDataSource(plugin, QStringLiteral("input.xlsx"), optionSets, data, size);
    return 0;
}
