// Feeds bytes (after the first, which picks the options) to the JSON data-source plug-in as a merge file,
// with its default options and with another records key and single objects refused.
#include "DataSourceFuzz.h"

#include "JsonDataSourcePlugin.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    talv::fuzz::application<QCoreApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    JsonDataSourcePlugin plugin; // one per input: nothing of one open lingers into the next
    static const QList<QVariantMap> optionSets {
        {},
        { { "recordsKey", "items" }, { "allowSingleObject", false } },
    };
    talv::fuzz::openDataSource(plugin, QStringLiteral("input.json"), optionSets, data, size);
    return 0;
}
