// Feeds bytes (after the first, which picks the options) to the XML data-source plug-in as a merge file, with
// its default options, with the root's children as records, and with attributes only under another prefix.
#include "DataSourceFuzz.h"

#include "XmlDataSourcePlugin.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    talv::fuzz::application<QCoreApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    XmlDataSourcePlugin plugin; // one per input: nothing of one open lingers into the next
    static const QList<QVariantMap> optionSets {
        {},
        { { "recordElement", "" }, { "childSeparator", "|" } },
        { { "recordElement", "item" }, { "includeChildText", false }, { "attributePrefix", "" } },
    };
    talv::fuzz::openDataSource(plugin, QStringLiteral("input.xml"), optionSets, data, size);
    return 0;
}
