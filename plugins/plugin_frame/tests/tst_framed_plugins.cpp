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
#include <QtTest>

using talv::plugins::IImportPlugin;
using talv::plugins::IPlugin;
using talv::plugins::PluginManager;
using HostedPlugin = talv::plugins::testing::HostedPlugin<>;
using talv::plugins::testing::sourceManifest;
using talv::plugins::testing::verifyCompiledManifest;
using talv::plugins::testing::verifyFrameCasts;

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
    const QJsonObject manifest = sourceManifest(QLatin1String(expected.folder));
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
    verifyCompiledManifest(hosted.entry, manifest, expected.className);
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
    const bool baseOnly = qstrcmp(expected.interfaceId, TALV_IPLUGIN_IID) == 0;
    const void *interfacePart
        = baseOnly ? static_cast<void *>(plugin) : static_cast<void *>(hosted.as<IImportPlugin>());
    verifyFrameCasts(plugin, expected.className, expected.interfaceName, expected.interfaceId, interfacePart);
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
