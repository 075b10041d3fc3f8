// The plug-ins that answer the host through the frame alone (import, template library, sample),
// as the real host loads them: identity against the manifest and the compiled metadata, the
// interface casts, and the lifecycle lines with and without a logger.
#include "HostedPlugin.h"

#include <talv/plugins/IBarcodePlugin.h>
#include <talv/plugins/IDataSourcePlugin.h>
#include <talv/plugins/IExportPlugin.h>
#include <talv/plugins/IImportPlugin.h>
#include <talv/plugins/IValidationPlugin.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QPluginLoader>
#include <QtTest>

using talv::plugins::IImportPlugin;
using talv::plugins::IPlugin;
using talv::plugins::PluginManager;
using HostedPlugin = talv::plugins::testing::HostedPlugin<>;
using talv::plugins::testing::readJsonObject;

namespace {

// What each plug-in of the family must answer, written out here rather than read from the
// code under test.
struct FramedRow
{
    const char *folder; // source folder under plugins/
    const char *className;
    const char *interfaceName; // class name of the interface
    const char *interfaceId;
    const char *id;
    const char *name;
    const char *type;
    QStringList capabilities;
    const char *initializedLine;
    const char *shutdownLine;
};

const QList<FramedRow> &framedRows()
{
    static const QList<FramedRow> rows = {
        { "libtalv_plugin_import_pdf", "PdfImportPlugin", "talv::plugins::IImportPlugin",
            TALV_IIMPORTPLUGIN_IID, "com.talv.plugins.import.pdf", "PDF Import", "import",
            { "pdf", "raster-import", "page-selection", "dpi" }, "PDF import plugin initialized.",
            "PDF import plugin shut down." },
        { "libtalv_plugin_import_svg", "SvgImportPlugin", "talv::plugins::IImportPlugin",
            TALV_IIMPORTPLUGIN_IID, "com.talv.plugins.import.svg", "SVG Import", "import",
            { "svg", "vector-import", "embedded-image", "preview" }, "SVG import plugin initialized.",
            "SVG import plugin shut down." },
        { "libtalv_plugin_library_templates", "TemplateAssetLibraryPlugin", "talv::plugins::IPlugin",
            TALV_IPLUGIN_IID, "com.talv.plugins.library.templates", "Template & Asset Library", "library",
            { "template-library", "asset-library", "industry-templates", "reusable-objects", "catalog-json" },
            "Template & Asset Library plugin initialized.", "Template & Asset Library plugin shut down." },
        { "libtalv_plugin_helloworld", "HelloWorldPlugin", "talv::plugins::IPlugin", TALV_IPLUGIN_IID,
            "com.talv.plugins.helloworld", "HelloWorld Plugin", "tool", { "diagnostic", "example" },
            "HelloWorld plugin initialized.", "HelloWorld plugin shut down." },
    };
    return rows;
}

const char *const otherKindIds[] = {
    TALV_IEXPORTPLUGIN_IID,
    TALV_IVALIDATIONPLUGIN_IID,
    TALV_IDATASOURCEPLUGIN_IID,
    TALV_IBARCODEPLUGIN_IID,
    TALV_IIMPORTPLUGIN_IID,
};

QJsonObject sourceManifest(const FramedRow &row)
{
    return readJsonObject(QStringLiteral(TALV_SOURCE_DIR "/plugins/") + QLatin1String(row.folder)
        + QStringLiteral("/plugin.json"));
}

QStringList strings(const QJsonArray &array)
{
    QStringList list;
    for (const QJsonValue &value : array)
        list.append(value.toString());
    return list;
}

QString info(const char *line)
{
    return QStringLiteral("INFO  ") + QLatin1String(line);
}

} // namespace

class FramedPluginsTest : public QObject
{
    Q_OBJECT

private slots:
    void identity_data();
    void identity();
    void casts_data();
    void casts();
    void logLines_data();
    void logLines();

private:
    void addRows();
};

void FramedPluginsTest::addRows()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < framedRows().size(); ++i)
        QTest::newRow(framedRows().at(i).className) << i;
}

void FramedPluginsTest::identity_data()
{
    addRows();
}

void FramedPluginsTest::identity()
{
    QFETCH(int, row);
    const FramedRow &expected = framedRows().at(row);
    HostedPlugin hosted(QLatin1String(expected.id));
    QVERIFY2(hosted.isLoaded(), qPrintable(hosted.entry.error));
    IPlugin *plugin = hosted.entry.instance;

    QCOMPARE(plugin->id(), QLatin1String(expected.id));
    QCOMPARE(plugin->name(), QLatin1String(expected.name));
    QCOMPARE(plugin->version(), QStringLiteral("1.0.0"));
    QCOMPARE(plugin->type(), QLatin1String(expected.type));
    QCOMPARE(plugin->capabilities(), expected.capabilities);

    // The manifest says the same, and its capability list is the same word for word.
    const QJsonObject manifest = sourceManifest(expected);
    QVERIFY(!manifest.isEmpty());
    QCOMPARE(manifest.value(QLatin1String("id")).toString(), plugin->id());
    QCOMPARE(manifest.value(QLatin1String("name")).toString(), plugin->name());
    QCOMPARE(manifest.value(QLatin1String("version")).toString(), plugin->version());
    QCOMPARE(manifest.value(QLatin1String("type")).toString(), plugin->type());
    QCOMPARE(strings(manifest.value(QLatin1String("capabilities")).toArray()), expected.capabilities);
    QCOMPARE(manifest.value(QLatin1String("vendor")).toString(), QStringLiteral("TALV"));
    QCOMPARE(manifest.value(QLatin1String("apiVersion")).toString(), QStringLiteral("1.0"));
    QCOMPARE(strings(manifest.value(QLatin1String("platforms")).toArray()),
        (QStringList { "linux", "macos", "windows" }));
    QVERIFY(!manifest.contains(QLatin1String("options")));
    // Import plug-ins carry an empty dependency list; the library and the sample none at all.
    const bool isImport = qstrcmp(expected.type, "import") == 0;
    QCOMPARE(manifest.contains(QLatin1String("dependencies")), isImport);
    QCOMPARE(manifest.value(QLatin1String("dependencies")).toArray(), QJsonArray());
    QCOMPARE(manifest.value(QLatin1String("license")).toString(),
        isImport ? QStringLiteral("GPLv3") : QStringLiteral("GPL-3.0-or-later"));

    const QString stem = QLatin1String(expected.folder).mid(3);
    const QJsonObject binary = manifest.value(QLatin1String("binary")).toObject();
    QCOMPARE(binary.value(QLatin1String("linux")).toString(),
        QStringLiteral("lib") + stem + QStringLiteral(".so"));
    QCOMPARE(binary.value(QLatin1String("macos")).toString(),
        QStringLiteral("lib") + stem + QStringLiteral(".dylib"));
    QCOMPARE(binary.value(QLatin1String("windows")).toString(), stem + QStringLiteral(".dll"));

    // The copy beside the library and the block compiled into it are that same manifest.
    QCOMPARE(readJsonObject(hosted.entry.directory.filePath(QStringLiteral("plugin.json"))), manifest);
    QPluginLoader loader(hosted.entry.libraryPath);
    const QJsonObject block = loader.metaData();
    QCOMPARE(block.value(QLatin1String("IID")).toString(), QStringLiteral(TALV_IPLUGIN_IID));
    QCOMPARE(block.value(QLatin1String("className")).toString(), QLatin1String(expected.className));
    QCOMPARE(block.value(QLatin1String("MetaData")).toObject(), manifest);
}

void FramedPluginsTest::casts_data()
{
    addRows();
}

void FramedPluginsTest::casts()
{
    QFETCH(int, row);
    const FramedRow &expected = framedRows().at(row);
    HostedPlugin hosted(QLatin1String(expected.id));
    QVERIFY2(hosted.isLoaded(), qPrintable(hosted.entry.error));
    IPlugin *plugin = hosted.entry.instance;
    QObject *object = dynamic_cast<QObject *>(plugin);
    QVERIFY(object);

    const bool baseOnly = qstrcmp(expected.interfaceId, TALV_IPLUGIN_IID) == 0;
    void *interfacePart
        = baseOnly ? static_cast<void *>(plugin) : static_cast<void *>(qobject_cast<IImportPlugin *>(object));
    QVERIFY(interfacePart);
    QCOMPARE(object->qt_metacast(expected.className), static_cast<void *>(object));
    QCOMPARE(object->qt_metacast(expected.interfaceName), interfacePart);
    QCOMPARE(object->qt_metacast(expected.interfaceId), interfacePart);
    QCOMPARE(object->qt_metacast(TALV_IPLUGIN_IID), static_cast<void *>(plugin));
    QCOMPARE(object->qt_metacast("QObject"), static_cast<void *>(object));
    QCOMPARE(object->qt_metacast(nullptr), nullptr);
    QCOMPARE(object->qt_metacast("NoSuchPlugin"), nullptr);
    // An interface plug-in reaches its base only through the base's id.
    if (!baseOnly)
        QCOMPARE(object->qt_metacast("talv::plugins::IPlugin"), nullptr);
    for (const char *other : otherKindIds) {
        if (qstrcmp(other, expected.interfaceId) != 0)
            QCOMPARE(object->qt_metacast(other), nullptr);
    }
}

void FramedPluginsTest::logLines_data()
{
    addRows();
}

void FramedPluginsTest::logLines()
{
    QFETCH(int, row);
    const FramedRow &expected = framedRows().at(row);
    const QString initialized = info(expected.initializedLine);
    const QString shutDown = info(expected.shutdownLine);

    {
        HostedPlugin hosted(QLatin1String(expected.id));
        QVERIFY(hosted.isLoaded());
        IPlugin *plugin = hosted.entry.instance;
        QCOMPARE(hosted.logger.lines(), QStringList { initialized });

        // A second initialize replaces the context and logs again; shutdown logs once and
        // forgets the context, so a second shutdown is silent.
        QVERIFY(plugin->initialize(&hosted.context));
        plugin->shutdown();
        plugin->shutdown();
        QCOMPARE(hosted.logger.lines(), (QStringList { initialized, initialized, shutDown }));

        // A null context: true, and nothing logged then or at the host's shutdown.
        QVERIFY(plugin->initialize(nullptr));
        hosted.manager.reset();
        QCOMPARE(hosted.logger.lines(), (QStringList { initialized, initialized, shutDown }));
    }
    {
        HostedPlugin hosted(QLatin1String(expected.id));
        QVERIFY(hosted.isLoaded());
        hosted.manager.reset();
        QCOMPARE(hosted.logger.lines(), (QStringList { initialized, shutDown }));
    }
    // A context without a logger: loaded all the same, nothing logged.
    HostedPlugin silent(QLatin1String(expected.id), false);
    QVERIFY(silent.isLoaded());
    silent.manager.reset();
    QVERIFY(silent.logger.lines().isEmpty());
}

QTEST_MAIN(FramedPluginsTest)
#include "tst_framed_plugins.moc"
