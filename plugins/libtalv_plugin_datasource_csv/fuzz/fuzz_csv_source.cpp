// Feeds bytes (after the first, which picks the options) to the CSV data-source plug-in as a merge file, with
// its default options and with the other delimiter, trimming, header, empty-row and comment settings.
#include "DataSourceFuzz.h"

#include "CsvDataSourcePlugin.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    talv::fuzz::application<QCoreApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CsvDataSourcePlugin plugin; // one per input: nothing of one open lingers into the next
    static const QList<QVariantMap> optionSets {
        {},
        { { "delimiter", "\\t" }, { "trimFields", true }, { "firstRowIsHeader", false } },
        { { "delimiter", ";" }, { "skipEmptyRows", false }, { "commentPrefix", "#" } },
    };
    talv::fuzz::openDataSource(plugin, QStringLiteral("input.csv"), optionSets, data, size);
    return 0;
}
