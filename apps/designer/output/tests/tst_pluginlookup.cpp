/*
 * Checks how plug-ins are looked up by id and interface in an ordered list of folders, and how log
 * lines are filtered for problems. Lookups load plug-ins into the manager of a host made afresh in
 * each test, so what one call loads stays visible to later calls on that host. Some tests put a
 * folder with a copied plug-in ahead of the built ones to show which folder was used. The log
 * filter is tested on a logger alone.
 */
#include "OutputTestKit.h"

#include "output/PluginLookup.h"

#include <talv/plugins/IExportPlugin.h>
#include <talv/plugins/IPrinterProfilePlugin.h>
#include <talv/plugins/IValidationPlugin.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel;
using talv::plugins::PluginManager;

namespace {

// A plug-in folder holding a copy of one built plug-in; with a broken library when asked.
QString copyPlugin(
    const QTemporaryDir &root, const QString &folderName, const QString &pluginFolder, bool broken)
{
    const QString source = QDir(QStringLiteral(TALV_PLUGINS_DIR)).filePath(pluginFolder);
    const QString target = root.filePath(folderName + QLatin1Char('/') + pluginFolder);
    // QFile::copy() does not create folders, so the target has to exist first.
    QDir().mkpath(target);
    QFile::copy(source + QStringLiteral("/plugin.json"), target + QStringLiteral("/plugin.json"));
    const QString library = QLatin1Char('/') + pluginFolder + QStringLiteral(".so");
    // The manifest beside it is a real copy, so the plug-in still announces its usual id and only
    // its library is unusable.
    if (broken) {
        QFile file(target + library);
        file.open(QIODevice::WriteOnly);
        file.write("not a library");
    } else {
        QFile::copy(source + library, target + library);
    }
    // Returns the folder above the plug-in's own, which has the same layout as the folder of built
    // plug-ins and can stand beside it in a search list.
    return root.filePath(folderName);
}

// Duplicates are kept, so a caller can count how often an id was loaded.
QStringList loadedIds(const PluginManager &manager)
{
    QStringList ids;
    for (const PluginManager::PluginInfo &entry : manager.loadedPlugins())
        ids.append(entry.manifest.id);
    return ids;
}

} // namespace

class TestPluginLookup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { outputtest::isolateUserData(); }

    void findsByIdAndInterface()
    {
        CommandPluginHost host;
        auto *pdf = findPdfExportPlugin(&host.manager, outputtest::pluginFolders());
        QVERIFY(pdf);
        QCOMPARE(pdf->id(), QStringLiteral("com.talv.plugins.export.pdf"));
        // Loading a folder initialises every plug-in in it, each logging through the command.
        QVERIFY(host.logger.lines().contains(QStringLiteral("INFO  ZPL export plugin initialized.")));
        QVERIFY(findExportPlugin(
            &host.manager, outputtest::pluginFolders(), QStringLiteral("com.talv.plugins.export.zpl")));
    }

    void missesGiveNull()
    {
        CommandPluginHost host;
        // These two checks come first because nothing has been loaded into the host yet; the
        // lookups after them load plug-ins that would stay.
        QVERIFY(!findPdfExportPlugin(&host.manager, QStringList()));
        QVERIFY(printerProfilePluginsByModel(&host.manager).isEmpty());
        // Letter case counts; an id of the wrong kind yields null rather than another plug-in.
        QVERIFY(!findExportPlugin(
            &host.manager, outputtest::pluginFolders(), QStringLiteral("com.talv.plugins.export.PDF")));
        // This id does exist, but it belongs to an export plug-in, so asking for a validation
        // plug-in must give null.
        QVERIFY(!findValidationPlugin(
            &host.manager, outputtest::pluginFolders(), QStringLiteral("com.talv.plugins.export.pdf")));
        // A hit on the same host shows that the misses before it came from the ids and not from
        // folders that could not be read.
        QVERIFY(findValidationPlugin(&host.manager, outputtest::pluginFolders(),
            QStringLiteral("com.talv.plugins.validation.barcode")));
    }

    void brokenCopyInAnEarlierFolderIsPassedOver()
    {
        QTemporaryDir root;
        const QString broken
            = copyPlugin(root, QStringLiteral("a"), QStringLiteral("libtalv_plugin_export_pdf"), true);
        CommandPluginHost host;
        // The broken copy is searched first. The lookup must go on to the next folder, and the
        // count of 1 shows that the failed copy left no second entry under the same id.
        auto *pdf = findPdfExportPlugin(&host.manager, { broken, QStringLiteral(TALV_PLUGINS_DIR) });
        QVERIFY(pdf);
        QCOMPARE(loadedIds(host.manager).count(QStringLiteral("com.talv.plugins.export.pdf")), 1);
    }

    void laterFoldersAreNotScannedAfterAMatch()
    {
        QTemporaryDir root;
        const QString first
            = copyPlugin(root, QStringLiteral("a"), QStringLiteral("libtalv_plugin_export_pdf"), false);
        CommandPluginHost host;
        QVERIFY(findPdfExportPlugin(&host.manager, { first, QStringLiteral(TALV_PLUGINS_DIR) }));
        // The copied folder holds the PDF plug-in alone. Had the second folder been scanned too,
        // its other plug-ins would be listed here, since loading a folder takes in all of them.
        QCOMPARE(loadedIds(host.manager), QStringList { QStringLiteral("com.talv.plugins.export.pdf") });
        // Nothing scanned, so no printer catalogue yet.
        QVERIFY(printerProfilePluginsByModel(&host.manager).isEmpty());
    }

    void printerProfilesOfWhatIsLoaded()
    {
        CommandPluginHost host;
        QVERIFY(printerProfilePluginsByModel(&host.manager).isEmpty());
        // The PDF lookup serves only to get the folders loaded; the printer plug-ins come in along
        // with it, and the catalogue, empty a line earlier, now has entries.
        QVERIFY(findPdfExportPlugin(&host.manager, outputtest::pluginFolders()));
        const auto byModel = printerProfilePluginsByModel(&host.manager);
        QVERIFY(byModel.contains(QStringLiteral("OKI Pro1050")));
        QCOMPARE(byModel.value(QStringLiteral("OKI Pro1050"))->id(),
            QStringLiteral("com.talv.plugins.printer.oki"));
        // Models are expected in ascending order of name, so a caller can list the keys as they
        // come.
        QVERIFY(std::is_sorted(byModel.keyBegin(), byModel.keyEnd()));
    }

    void problemLines()
    {
        MainWindowExportLogger logger;
        logger.info(QStringLiteral("started"));
        logger.warning(QStringLiteral("low ink"));
        logger.error(QStringLiteral("failed"));
        logger.info(QStringLiteral("WARN: looks like a warning"));
        // Lines are picked by the level they were logged with, in the order they were logged. The
        // last message begins with "WARN:" but was logged as information, so it is left out.
        QCOMPARE(loggerProblemLines(logger),
            QStringList({ QStringLiteral("WARN  low ink"), QStringLiteral("ERROR failed") }));
    }
};

// The moc output is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(TestPluginLookup)
#include "tst_pluginlookup.moc"
