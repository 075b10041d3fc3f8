/*
 * Drives PluginManager through parsing manifests, comparing versions, scanning a folder, loading
 * the result and toggling the disabled marker. Most test plug-ins start from a manifest a fixture
 * was built with and change a key or two, so the reason for each refusal is known. The largest
 * test fills one folder, scans it once and passes the same entry list on to loading. It checks
 * that list by position against a single table after both steps, so the table has to follow the
 * order in which the scan sorts folders.
 */
#include "FixtureTree.h"
#include "pluginhost/PluginManager.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

using talv::plugins::PluginManager;
using talv::plugins::PluginManifest;
using State = PluginManager::State;

// The macro specialises a Qt template, so it has to stand at global scope, outside the anonymous
// namespace below.
Q_DECLARE_METATYPE(PluginManager::State)

namespace {

// Takes the object by value, so the caller's manifest stays as it was and can serve as the base
// for many cases. An undefined value removes the key, which is how the cases with a missing field
// are made.
QJsonObject with(QJsonObject json, const QString &key, const QJsonValue &value)
{
    if (value.isUndefined())
        json.remove(key);
    else
        json.insert(key, value);
    return json;
}

// Replaces the whole dependency list with a single entry. An empty minVersion is still written as
// a key with an empty text, not left out.
QJsonObject dependingOn(const QJsonObject &json, const QString &id, const QString &minVersion)
{
    return with(json, QStringLiteral("dependencies"),
        QJsonArray {
            QJsonObject { { QStringLiteral("id"), id }, { QStringLiteral("minVersion"), minVersion } } });
}

// Replaces the whole "binary" object, so names for other platforms in the base manifest are gone
// from the result.
QJsonObject withLinuxBinary(const QJsonObject &json, const QString &binary)
{
    return with(json, QStringLiteral("binary"), QJsonObject { { QStringLiteral("linux"), binary } });
}

} // namespace

// The slots that touch files each work in a temporary folder of their own, so no slot depends on
// what another left behind.
class TestPluginDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void readManifestReadsEveryKey();
    void readManifestFailures();
    // Qt Test pairs this slot with versionAtLeast() through the "_data" suffix and calls it first
    // to fill the table; it is not run as a test itself.
    void versionAtLeast_data();
    void versionAtLeast();
    void discoveryAndLoading();
    void missingFolderGivesNoEntries();
    void disableAndEnable();
};

void TestPluginDiscovery::readManifestReadsEveryKey()
{
    QTemporaryDir dir;
    // Mixes good values with ones the reader has to cope with: a number among the platforms, a
    // dependency with an empty id, a dependency that is no object, and one without a minVersion.
    const QByteArray json = R"({
        "id": "com.talv.plugins.export.pdf", "name": "PDF", "version": "1.0.0", "type": "export",
        "vendor": "TALV", "description": "Writes PDF.", "license": "MIT", "apiVersion": "1.0",
        "platforms": ["linux", 7, "macos"], "capabilities": ["pdf"],
        "binary": {"linux": "libtalv_plugin_export_pdf.so", "macos": "libtalv_plugin_export_pdf.dylib"},
        "dependencies": [{"id": "com.talv.plugins.a", "minVersion": "1.2"}, {"id": ""}, 5,
                         {"id": "com.talv.plugins.b"}],
        "options": {"dpi": {"default": 300}}
    })";
    const QString path = dir.filePath(QStringLiteral("plugin.json"));
    QVERIFY(fixtures::writeFile(path, json));

    PluginManifest manifest;
    // Puts an entry into the output beforehand. If reading appended to the list, the size checked
    // below would be 3 and not 2.
    manifest.dependencies.append({ QStringLiteral("stale"), QString() });
    QString error;
    QVERIFY(PluginManager::readManifest(path, manifest, error));
    QCOMPARE(manifest.id, QStringLiteral("com.talv.plugins.export.pdf"));
    QCOMPARE(manifest.type, QStringLiteral("export"));
    QCOMPARE(manifest.license, QStringLiteral("MIT"));
    QCOMPARE(manifest.apiVersion, QStringLiteral("1.0"));
    // A non-string element reads as an empty word.
    QCOMPARE(
        manifest.platforms, (QStringList { QStringLiteral("linux"), QString(), QStringLiteral("macos") }));
    QCOMPARE(manifest.capabilities, QStringList { QStringLiteral("pdf") });
    QCOMPARE(manifest.binaries.size(), 2);
    QCOMPARE(
        manifest.binaries.value(QStringLiteral("macos")), QStringLiteral("libtalv_plugin_export_pdf.dylib"));
    // Elements without an id are dropped; the list is not appended to an earlier one.
    QCOMPARE(manifest.dependencies.size(), 2);
    QCOMPARE(manifest.dependencies.at(0).id, QStringLiteral("com.talv.plugins.a"));
    QCOMPARE(manifest.dependencies.at(0).minVersion, QStringLiteral("1.2"));
    QCOMPARE(manifest.dependencies.at(1).id, QStringLiteral("com.talv.plugins.b"));
    // A missing minVersion is no reason to drop the dependency; it reads as an empty text.
    QVERIFY(manifest.dependencies.at(1).minVersion.isEmpty());
}

void TestPluginDiscovery::readManifestFailures()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("absent.json"));
    PluginManifest manifest;
    QString error;
    QVERIFY(!PluginManager::readManifest(missing, manifest, error));
    // The text in brackets is the system's own reason for the failed open, so it depends on the
    // file really being absent.
    QCOMPARE(error,
        QStringLiteral("Could not open plugin manifest '%1' (No such file or directory).").arg(missing));

    // A required field that is not a string counts as missing.
    const QString numeric = dir.filePath(QStringLiteral("numeric.json"));
    // Only the version is at fault here: it is the number 1, while the other required fields are
    // proper strings.
    QVERIFY(fixtures::writeFile(
        numeric, R"({"id": "x", "name": "n", "version": 1, "type": "tool", "apiVersion": "1.0"})"));
    QVERIFY(!PluginManager::readManifest(numeric, manifest, error));
    QCOMPARE(error, QStringLiteral("Plugin manifest '%1' is missing required fields.").arg(numeric));
}

void TestPluginDiscovery::versionAtLeast_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("required");
    QTest::addColumn<bool>("atLeast");
    // The second parts decide, 2 against 1, so the 9 that follows has no influence.
    QTest::newRow("newer minor") << "1.2"
                                 << "1.1.9" << true;
    // The shorter text is filled up with zeros, so 1.0 counts as 1.0.0; the next row shows the
    // same for the required side.
    QTest::newRow("padded equal") << "1.0"
                                  << "1.0.0" << true;
    QTest::newRow("padded other way") << "1.0.0"
                                      << "1" << true;
    // As numbers 9 is less than 10, while a plain text comparison would put "1.9" after "1.10".
    QTest::newRow("numeric not text") << "1.9"
                                      << "1.10" << false;
    // With no digits on either side there is nothing to tell them apart, and equal counts as new
    // enough.
    QTest::newRow("both empty") << ""
                                << "" << true;
    QTest::newRow("older patch") << "0.9.9"
                                 << "1.0.0" << false;
    // Letters and dashes only separate the numbers: "release2-beta3" gives 2 and 3, which equals
    // 2.3. In the next row 3 is less than 4.
    QTest::newRow("words with digits") << "release2-beta3"
                                       << "2.3" << true;
    QTest::newRow("words with digits, older") << "release2-beta3"
                                              << "2.4" << false;
    // Having more parts does not make a version newer: the third parts, 0 against 1, settle it
    // before the fourth is reached.
    QTest::newRow("extra zero part") << "1.0.0.0"
                                     << "1.0.1" << false;
    // A part too large for an int counts 0.
    QTest::newRow("overflowing part") << "99999999999"
                                      << "1" << false;
}

// Runs once for each row of the table above, with the row's values fetched by column name.
void TestPluginDiscovery::versionAtLeast()
{
    QFETCH(QString, installed);
    QFETCH(QString, required);
    QFETCH(bool, atLeast);
    QCOMPARE(PluginManager::versionAtLeast(installed, required), atLeast);
}

// One plug-in folder with a sub-folder per case, scanned once and then loaded: the state and
// message discovery gives each, and what loading then makes of the ones it found loadable.
void TestPluginDiscovery::discoveryAndLoading()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    // The manifest most cases below are derived from. It is used unchanged where the fault lies in
    // the files and not in the manifest.
    const QJsonObject tool = fixtures::manifest(QStringLiteral("tool"));
    const QString toolBinary = fixtures::libraryName(QStringLiteral("tool"));
    const auto sub = [&](const QString &folder) -> QString { return root + QLatin1Char('/') + folder; };
    const auto manifestPath
        = [&](const QString &folder) -> QString { return sub(folder) + QLatin1String("/plugin.json"); };
    // Error messages from loading quote the library's canonical path, which differs from the plain
    // one if the temporary folder is reached through a link. The result is empty for a file that
    // does not exist, so call this only after the file has been installed.
    const auto canonical = [&](const QString &folder, const QString &file) -> QString {
        return QFileInfo(sub(folder) + QLatin1Char('/') + file).canonicalFilePath();
    };

    // A folder that is not a plug-in, also serving as the "elsewhere" for binaries that escape.
    QVERIFY(QDir().mkpath(sub(QStringLiteral("shared"))));
    // A real library is placed here so that the cases pointing to it are refused for where the
    // file lies, not because it is absent.
    QVERIFY(QFile::copy(fixtures::library(QStringLiteral("tool")),
        sub(QStringLiteral("shared")) + QLatin1String("/libx.so")));

    // Three ways for a manifest to hold no JSON object: no bytes at all, an array at the top
    // level, and text that breaks off. All three expect the same message.
    QVERIFY(QDir().mkpath(sub(QStringLiteral("empty_manifest"))));
    QVERIFY(fixtures::writeFile(manifestPath(QStringLiteral("empty_manifest")), QByteArray()));
    QVERIFY(QDir().mkpath(sub(QStringLiteral("array_manifest"))));
    QVERIFY(fixtures::writeFile(manifestPath(QStringLiteral("array_manifest")), "[1, 2]"));
    QVERIFY(QDir().mkpath(sub(QStringLiteral("broken_json"))));
    QVERIFY(fixtures::writeFile(manifestPath(QStringLiteral("broken_json")), "{\"id\": "));
    QVERIFY(fixtures::install(root, QStringLiteral("no_api_version"), QStringLiteral("tool"),
        with(tool, QStringLiteral("apiVersion"), QJsonValue::Undefined)));
    // A higher minor number is refused too; sharing the major number 1 is not enough.
    QVERIFY(fixtures::install(root, QStringLiteral("api_1_1"), QStringLiteral("tool"),
        with(tool, QStringLiteral("apiVersion"), QStringLiteral("1.1"))));
    const QJsonObject macosOnly
        = with(tool, QStringLiteral("platforms"), QJsonArray { QStringLiteral("macos") });
    QVERIFY(fixtures::install(root, QStringLiteral("macos_only"), QStringLiteral("tool"), macosOnly));
    // Breaks three rules at once, being for macOS only, asking for API version 2.0 and carrying a
    // marker, so the one message it gets shows which check comes first.
    QVERIFY(fixtures::install(root, QStringLiteral("macos_only_disabled"), QStringLiteral("tool"),
        with(macosOnly, QStringLiteral("apiVersion"), QStringLiteral("2.0"))));
    QVERIFY(fixtures::writeFile(
        sub(QStringLiteral("macos_only_disabled")) + QLatin1String("/.disabled"), QByteArray()));
    // A manifest without a platform list supports no platform, rather than every one.
    QVERIFY(fixtures::install(root, QStringLiteral("no_platforms"), QStringLiteral("tool"),
        with(tool, QStringLiteral("platforms"), QJsonValue::Undefined)));
    QVERIFY(fixtures::install(root, QStringLiteral("disabled"), QStringLiteral("tool")));
    // This marker has content and the ones in the neighbouring cases are empty; the outcome is the
    // same because only its presence counts.
    QVERIFY(
        fixtures::writeFile(sub(QStringLiteral("disabled")) + QLatin1String("/.disabled"), "any content"));
    // Writes a manifest but no library. The entry must still come out as disabled, so the marker
    // is looked at before the binary.
    QVERIFY(fixtures::writeManifest(sub(QStringLiteral("disabled_no_binary")), tool));
    QVERIFY(fixtures::writeFile(
        sub(QStringLiteral("disabled_no_binary")) + QLatin1String("/.disabled"), QByteArray()));
    // The same folder content without a marker, which now gives the missing binary.
    QVERIFY(fixtures::writeManifest(sub(QStringLiteral("missing_binary")), tool));
    // The library file is in the folder, but the manifest names none for Linux. The host does not
    // go looking for it, and the message is the same as for an absent file.
    QVERIFY(fixtures::install(root, QStringLiteral("no_linux_binary"), QStringLiteral("tool"),
        with(tool, QStringLiteral("binary"),
            QJsonObject { { QStringLiteral("macos"), QStringLiteral("x.dylib") } })));
    // First of three ways to leave the plug-in folder: a relative path upwards, then an absolute
    // path, then a link inside the folder whose target is outside.
    QVERIFY(fixtures::writeManifest(
        sub(QStringLiteral("binary_parent")), withLinuxBinary(tool, QStringLiteral("../shared/libx.so"))));
    const QString absolute = sub(QStringLiteral("shared")) + QLatin1String("/libx.so");
    QVERIFY(fixtures::writeManifest(sub(QStringLiteral("binary_absolute")), withLinuxBinary(tool, absolute)));
    QVERIFY(fixtures::writeManifest(sub(QStringLiteral("binary_link")), tool));
    // The name in the manifest looks harmless, so only following the link reveals that the file is
    // elsewhere. The message quotes the name from the manifest, not the target.
    QVERIFY(QFile::link(absolute, sub(QStringLiteral("binary_link")) + QLatin1Char('/') + toolBinary));
    // The fixture library under a manifest that disagrees with what the library declares.
    QVERIFY(fixtures::install(root, QStringLiteral("metadata_id"), QStringLiteral("tool"),
        with(tool, QStringLiteral("id"), QStringLiteral("com.talv.plugins.tool.other"))));
    // The library declares API version 2.0. Lowering the manifest to 1.0 gets it past discovery,
    // so the mismatch can only come up when the library's metadata is read.
    QVERIFY(fixtures::install(root, QStringLiteral("metadata_api"), QStringLiteral("api2"),
        with(fixtures::manifest(QStringLiteral("api2")), QStringLiteral("apiVersion"),
            QStringLiteral("1.0"))));
    // Uses the fixture's own manifest unchanged; what is wrong is the interface id inside the
    // library.
    QVERIFY(fixtures::install(root, QStringLiteral("metadata_iid"), QStringLiteral("foreign")));
    QVERIFY(fixtures::writeManifest(sub(QStringLiteral("not_a_library")), tool));
    // A text file under the expected library name passes discovery, which checks that the file is
    // there but does not open it as a library.
    QVERIFY(fixtures::writeFile(
        sub(QStringLiteral("not_a_library")) + QLatin1Char('/') + toolBinary, "not a library"));
    // Dependencies, looked for in this folder only.
    QVERIFY(fixtures::install(root, QStringLiteral("rip_old"), QStringLiteral("rip"),
        with(fixtures::manifest(QStringLiteral("rip")), QStringLiteral("version"), QStringLiteral("0.9.9"))));
    // This manifest asks for version 1.0.0 of the plug-in that rip_old provides as 0.9.9. The
    // first parts, 0 against 1, already make it too old.
    const QJsonObject profile = fixtures::manifest(QStringLiteral("profile"));
    QVERIFY(fixtures::install(root, QStringLiteral("needs_newer_rip"), QStringLiteral("profile"), profile));
    // No manifest in this folder has that id, so the dependency is missing whatever the version;
    // the empty minVersion keeps the version out of the matter.
    QVERIFY(fixtures::install(root, QStringLiteral("needs_elsewhere"), QStringLiteral("profile"),
        dependingOn(profile, QStringLiteral("com.talv.plugins.rip.elsewhere"), QString())));
    // Accepts 0.9 or newer, which 0.9.9 meets because 9 is more than the filled-up 0. Its folder
    // sorts before rip_old, so it comes up for loading before the plug-in it needs.
    QVERIFY(fixtures::install(root, QStringLiteral("needs_old_rip"), QStringLiteral("calibration"),
        dependingOn(fixtures::manifest(QStringLiteral("calibration")),
            QStringLiteral("com.talv.plugins.rip.external"), QStringLiteral("0.9"))));
    // The capital letter tests the sorting: by character code "Tool" would come before all the
    // lower-case names, but it is expected last.
    QVERIFY(fixtures::install(root, QStringLiteral("Tool"), QStringLiteral("tool")));
    // A complete, valid plug-in, so only the leading dot can be the reason it is left out.
    QVERIFY(fixtures::install(root, QStringLiteral(".hidden"), QStringLiteral("tool")));

    // The expected outcome for one sub-folder after the scan and again after loading. The
    // loadError text is compared only when loading fails; for entries that were never loadable the
    // scan's message must still be there.
    struct Case
    {
        QString folder;
        State scanned;
        QString scanError;
        State loaded;
        QString loadError;
    };
    const QString notObject = QStringLiteral("Plugin manifest '%1' is not a JSON object.");
    const QString platform = QStringLiteral("Plugin does not support platform 'linux'.");
    const QString missingBinary = QStringLiteral("Plugin binary is missing for platform 'linux'.");
    const QString outside
        = QStringLiteral("Plugin binary '%1' for platform 'linux' is not a file inside the plugin folder.");
    const QString disabled = QStringLiteral("Plugin is disabled.");
    // The rows are matched to the scan result by index, so a new case must go where its folder
    // name sorts without regard to case.
    const QList<Case> cases = {
        { "api_1_1", State::Incompatible, "Unsupported plugin API version '1.1'.", State::Incompatible, {} },
        { "array_manifest", State::Incompatible, notObject.arg(manifestPath("array_manifest")),
            State::Incompatible, {} },
        { "binary_absolute", State::Incompatible, outside.arg(absolute), State::Incompatible, {} },
        { "binary_link", State::Incompatible, outside.arg(toolBinary), State::Incompatible, {} },
        { "binary_parent", State::Incompatible, outside.arg("../shared/libx.so"), State::Incompatible, {} },
        { "broken_json", State::Incompatible, notObject.arg(manifestPath("broken_json")), State::Incompatible,
            {} },
        { "disabled", State::Disabled, disabled, State::Disabled, {} },
        { "disabled_no_binary", State::Disabled, disabled, State::Disabled, {} },
        { "empty_manifest", State::Incompatible, notObject.arg(manifestPath("empty_manifest")),
            State::Incompatible, {} },
        { "macos_only", State::Incompatible, platform, State::Incompatible, {} },
        // The platform is checked before the version and the marker.
        { "macos_only_disabled", State::Incompatible, platform, State::Incompatible, {} },
        { "metadata_api", State::Discovered, {}, State::LoadFailed,
            QStringLiteral("Plugin library '%1' declares API version '2.0', but its manifest declares '1.0'.")
                .arg(canonical("metadata_api", fixtures::libraryName("api2"))) },
        { "metadata_id", State::Discovered, {}, State::LoadFailed,
            QStringLiteral("Plugin library '%1' declares the id 'com.talv.plugins.tool.fixture', but its "
                           "manifest declares 'com.talv.plugins.tool.other'.")
                .arg(canonical("metadata_id", toolBinary)) },
        { "metadata_iid", State::Discovered, {}, State::LoadFailed,
            QStringLiteral("Plugin library '%1' declares the interface id 'org.example.Other/1.0', not "
                           "'com.talv.plugins.IPlugin/1.0'.")
                .arg(canonical("metadata_iid", fixtures::libraryName("foreign"))) },
        { "missing_binary", State::MissingBinary, missingBinary, State::MissingBinary, {} },
        { "needs_elsewhere", State::MissingDependency,
            "Missing plugin dependency 'com.talv.plugins.rip.elsewhere'.", State::MissingDependency, {} },
        { "needs_newer_rip", State::MissingDependency,
            "Plugin dependency 'com.talv.plugins.rip.external' requires version 1.0.0 or newer.",
            State::MissingDependency, {} },
        { "needs_old_rip", State::Discovered, {}, State::Loaded, {} },
        { "no_api_version", State::Incompatible,
            QStringLiteral("Plugin manifest '%1' is missing required fields.")
                .arg(manifestPath("no_api_version")),
            State::Incompatible, {} },
        { "no_linux_binary", State::MissingBinary, missingBinary, State::MissingBinary, {} },
        { "no_platforms", State::Incompatible, platform, State::Incompatible, {} },
        // Qt's own text ("..." marks a part of it); the file is refused from its metadata,
        // before any of it is loaded.
        { "not_a_library", State::Discovered, {}, State::LoadFailed, "...is not a valid ELF object" },
        { "rip_old", State::Discovered, {}, State::Loaded, {} },
        { "Tool", State::Discovered, {}, State::Loaded, {} },
    };

    // A null context is allowed, and the fixtures loaded here have to start without one.
    PluginManager manager(nullptr);
    QList<PluginManager::PluginInfo> entries = manager.scanDirectory(QDir(root));
    // No entry for "shared" (no manifest) or ".hidden"; sorted by name ignoring case.
    QCOMPARE(entries.size(), cases.size());
    // The sizes were compared just before, so the index is valid in both lists. The folder name is
    // checked first, so a shifted list shows up as a wrong name and not as a puzzling state.
    for (int i = 0; i < cases.size(); ++i) {
        const Case &expected = cases.at(i);
        const PluginManager::PluginInfo &entry = entries.at(i);
        QCOMPARE(entry.directory.dirName(), expected.folder);
        QCOMPARE(entry.state, expected.scanned);
        QCOMPARE(entry.error, expected.scanError);
        QVERIFY(!entry.instance);
        // Found for every entry that passed the library check, dependencies aside.
        QCOMPARE(!entry.libraryPath.isEmpty(),
            expected.scanned == State::Discovered || expected.scanned == State::MissingDependency);
    }

    // Updates the entries in place without reordering them, so the same table can be walked a
    // second time.
    manager.loadPlugins(entries);
    for (int i = 0; i < cases.size(); ++i) {
        const Case &expected = cases.at(i);
        const PluginManager::PluginInfo &entry = entries.at(i);
        QCOMPARE(entry.directory.dirName(), expected.folder);
        QCOMPARE(entry.state, expected.loaded);
        if (expected.loaded == State::Loaded) {
            QVERIFY(entry.error.isEmpty());
            QVERIFY(entry.instance);
        } else if (expected.loaded == State::LoadFailed) {
            // Drops the three dots and looks for the rest anywhere in the message, since the
            // wording around it belongs to Qt and may differ.
            if (expected.loadError.startsWith(QLatin1String("...")))
                QVERIFY2(entry.error.contains(expected.loadError.mid(3)), qPrintable(entry.error));
            else
                QCOMPARE(entry.error, expected.loadError);
            QVERIFY(!entry.instance);
        } else {
            // Loading must leave the entries that discovery turned down alone, including their
            // message.
            QCOMPARE(entry.error, expected.scanError);
        }
    }
    // The dependency listed first loads in a later pass, after the plug-in it needs.
    QStringList order;
    for (const PluginManager::PluginInfo &entry : manager.loadedPlugins())
        order.append(entry.directory.dirName());
    // The scan lists needs_old_rip, rip_old, Tool. The first pass skips needs_old_rip and loads
    // the other two; the second loads it. Tool coming before it shows that a pass runs to its end
    // before the skipped entry is tried again.
    QCOMPARE(order,
        (QStringList { QStringLiteral("rip_old"), QStringLiteral("Tool"), QStringLiteral("needs_old_rip") }));
}

void TestPluginDiscovery::missingFolderGivesNoEntries()
{
    QTemporaryDir dir;
    PluginManager manager(nullptr);
    // A folder that does not exist gives the same empty list as the existing but empty one on the
    // next line.
    QVERIFY(manager.scanDirectory(QDir(dir.filePath(QStringLiteral("absent")))).isEmpty());
    QVERIFY(manager.scanDirectory(QDir(dir.path())).isEmpty());
}

void TestPluginDiscovery::disableAndEnable()
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString marker = folder + QLatin1String("/.disabled");
    // Starts with old text so that the check below proves a successful call clears the message.
    QString error = QStringLiteral("stale");

    // Enabling a plug-in that has no marker counts as success.
    QVERIFY(PluginManager::setPluginDisabled(folder, false, error)); // no marker yet
    QVERIFY(error.isEmpty());
    // Puts a marker with content in place first. Disabling again must succeed and leave it at 0
    // bytes.
    QVERIFY(fixtures::writeFile(marker, "old content"));
    QVERIFY(PluginManager::setPluginDisabled(folder, true, error));
    QCOMPARE(QFileInfo(marker).size(), 0);
    // The marker must be the only thing in the folder, so no helper file may remain. QDir::Hidden
    // is needed because names with a leading dot are otherwise not listed.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral(".disabled") });
    QVERIFY(PluginManager::setPluginDisabled(folder, false, error));
    QVERIFY(!QFileInfo::exists(marker));

    // An empty path gets a message of its own, since the general one would quote nothing.
    QVERIFY(!PluginManager::setPluginDisabled(QString(), true, error));
    QCOMPARE(error, QStringLiteral("Plugin path is required."));
    const QString absent = folder + QLatin1String("/absent");
    // Disabling does not create the plug-in folder; if it is absent, the call fails.
    QVERIFY(!PluginManager::setPluginDisabled(absent, true, error));
    QCOMPARE(error, QStringLiteral("Could not disable plugin at '%1'.").arg(absent));

    // A marker that cannot be removed: a non-empty folder of that name.
    QVERIFY(QDir().mkpath(marker + QLatin1String("/keep")));
    // The sub-folder inside keeps the marker from being removed either as a file or as an empty
    // directory, so enabling has to report failure.
    QVERIFY(!PluginManager::setPluginDisabled(folder, false, error));
    QCOMPARE(error, QStringLiteral("Could not enable plugin at '%1'.").arg(folder));
}

// Runs the tests under a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestPluginDiscovery)
#include "tst_plugindiscovery.moc"
