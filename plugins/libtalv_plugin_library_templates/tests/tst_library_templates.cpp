/*
 * Tests the package as it lies in the plug-in folder, together with its catalogue. One test loads
 * the plug-in and compares the shipped catalogue with the source copy, two walk the catalogue's
 * packs and check the entries in them, and the last loads a private copy of the package, first
 * without a catalogue and then with a damaged one. The catalogue tests end by looking up fixed
 * tables of ids that have to be present. The tests share only constants and helpers, so each can
 * run alone.
 */
#include "HostedPlugin.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using talv::plugins::PluginManager;
using HostedPlugin = talv::plugins::testing::HostedPlugin<>;
using talv::plugins::testing::readJsonObject;

namespace {

const QString pluginId = QStringLiteral("com.talv.plugins.library.templates");
const QString packageFolder = QStringLiteral(TALV_PLUGINS_DIR "/library_templates");

// Entries for which the designer has built-in content; a misspelt id silently loses it.
const char *const starterTemplateIds[] = {
    "warehouse-bin-60x30",
    "food-ingredients-80x50",
    "food-front-60x40",
    "logistics-gs1-100x150",
    "medical-udi-50x25",
    "oki-white-underprint-90x60",
};

struct BuiltInAsset
{
    const char *id;
    const char *type;
};

const BuiltInAsset builtInAssets[] = {
    { "fragile", "pictogram" },
    { "keep-dry", "pictogram" },
    { "recyclable", "pictogram" },
    { "allergen-block", "layout-block" },
    { "udi-block", "layout-block" },
    { "gs1-hri-block", "layout-block" },
};

// Weights the digits before the last one 3, 1, 3, ... from the right and compares the last digit
// with what brings the sum up to a multiple of 10. For "12348" the sum is 4*3 + 3*1 + 2*3 + 1*1 =
// 22, so the check digit must be 8.
bool hasModulo10CheckDigit(const QString &digits)
{
    // One digit alone would be a check digit with nothing to check. The pattern admits ASCII
    // digits only, because digitValue() gives -1 for other characters and would distort the sum.
    if (digits.size() < 2 || !QRegularExpression(QStringLiteral("^[0-9]+$")).match(digits).hasMatch())
        return false;
    int sum = 0;
    // 4 - weight swaps 3 and 1 at each step.
    for (int i = digits.size() - 2, weight = 3; i >= 0; --i, weight = 4 - weight)
        sum += digits.at(i).digitValue() * weight;
    // The outer % 10 turns 10 into 0 when the sum is already a multiple of 10: a sum of 20 needs
    // check digit 0.
    return digits.back().digitValue() == (10 - sum % 10) % 10;
}

// A copy of the package (manifest and library) in a fresh plug-in folder, without catalogue.
bool copyPackage(const QString &pluginsFolder)
{
    // The folder must exist before the copies, and && stops at the first step that fails.
    // QFile::copy() does not overwrite, so a second call for the same folder returns false.
    const QString target = pluginsFolder + QStringLiteral("/library_templates");
    return QDir().mkpath(target)
        && QFile::copy(
            packageFolder + QStringLiteral("/plugin.json"), target + QStringLiteral("/plugin.json"))
        && QFile::copy(packageFolder + QStringLiteral("/libtalv_plugin_library_templates.so"),
            target + QStringLiteral("/libtalv_plugin_library_templates.so"));
}

} // namespace

// Qt Test runs each private slot as a test. A failed QVERIFY or QCOMPARE returns from its slot, so
// the checks after it in that slot are skipped.
class LibraryTemplatesTest : public QObject
{
    Q_OBJECT

private slots:
    void packageHoldsTheCatalogue();
    void catalogueTemplates();
    void catalogueAssets();
    void loadsWhateverTheCatalogue();
};

void LibraryTemplatesTest::packageHoldsTheCatalogue()
{
    HostedPlugin hosted(pluginId);
    QVERIFY2(hosted.isLoaded(), qPrintable(hosted.entry.error));
    // The library tool finds the catalogue as "library_templates/<catalog>" under a plug-in folder.
    QCOMPARE(hosted.entry.directory.dirName(), QStringLiteral("library_templates"));
    const QJsonObject manifest
        = readJsonObject(hosted.entry.directory.filePath(QStringLiteral("plugin.json")));
    QCOMPARE(manifest.value(QLatin1String("catalog")).toString(), QStringLiteral("catalog.json"));
    const QString catalogue = hosted.entry.directory.filePath(QStringLiteral("catalog.json"));
    QVERIFY(QFileInfo(catalogue).isFile());
    // Compared byte for byte, so a stale copy in the plug-in folder fails even if it is still
    // valid JSON.
    QFile shipped(catalogue);
    QFile source(QStringLiteral(TALV_SOURCE_DIR "/plugins/libtalv_plugin_library_templates/catalog.json"));
    QVERIFY(shipped.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly));
    QCOMPARE(shipped.readAll(), source.readAll());
}

void LibraryTemplatesTest::catalogueTemplates()
{
    const QJsonObject catalogue = readJsonObject(packageFolder + QStringLiteral("/catalog.json"));
    // With an empty object the loop would run zero times and the first sign of trouble would be a
    // missing starter id; this stops at the real cause.
    QVERIFY(!catalogue.isEmpty());

    // Collected across all packs, so an id may not be repeated in another pack either.
    QStringList ids;
    for (const QJsonValue &pack : catalogue.value(QLatin1String("templatePacks")).toArray()) {
        QVERIFY(!pack.toObject().value(QLatin1String("name")).toString().isEmpty());
        QVERIFY(!pack.toObject().value(QLatin1String("industry")).toString().isEmpty());
        for (const QJsonValue &value : pack.toObject().value(QLatin1String("templates")).toArray()) {
            const QJsonObject entry = value.toObject();
            const QString id = entry.value(QLatin1String("id")).toString();
            QVERIFY2(!ids.contains(id), qPrintable(id));
            ids.append(id);
            QVERIFY(!entry.value(QLatin1String("name")).toString().isEmpty());

            // The size in the id is the label size.
            const QJsonArray size = entry.value(QLatin1String("pageSizeMm")).toArray();
            QCOMPARE(size.size(), 2);
            // For "warehouse-bin-60x30" the captures are 60 and 30, so "pageSizeMm" must be [60,
            // 30]. The pattern is tied to the end of the id and takes whole numbers only.
            const QRegularExpressionMatch named
                = QRegularExpression(QStringLiteral("-(\\d+)x(\\d+)$")).match(id);
            QVERIFY2(named.hasMatch(), qPrintable(id));
            QCOMPARE(size.at(0).toDouble(), named.captured(1).toDouble());
            QCOMPARE(size.at(1).toDouble(), named.captured(2).toDouble());

            // Every variable has a sample value, so the sample data fills the whole label, and
            // the sample identifiers are ones a barcode accepts.
            const QJsonObject samples = entry.value(QLatin1String("sampleValues")).toObject();
            const QJsonArray variables = entry.value(QLatin1String("variables")).toArray();
            QVERIFY(!variables.isEmpty());
            for (const QJsonValue &variable : variables) {
                const QString name = variable.toString();
                // A missing sample and one that is not a JSON string both read as empty here, so
                // numbers have to be written as strings in the catalogue.
                QVERIFY2(!samples.value(name).toString().isEmpty(), qPrintable(id + QLatin1Char(' ') + name));
                if (name == QLatin1String("SSCC") || name == QLatin1String("GTIN")) {
                    const QString digits = samples.value(name).toString();
                    // Both lengths include the check digit, which the next line verifies.
                    QCOMPARE(digits.size(), name == QLatin1String("SSCC") ? 18 : 14);
                    QVERIFY2(hasModulo10CheckDigit(digits), qPrintable(digits));
                }
            }
            // Each variable was found among the samples above, so with distinct variables equal
            // counts mean that no sample is left over without a variable.
            QCOMPARE(samples.size(), variables.size());

            const QJsonObject production = entry.value(QLatin1String("production")).toObject();
            QVERIFY(production.value(QLatin1String("shortRun")).toBool());
            // toInt() gives 0 when the key is missing or holds no whole number, which the lower
            // bound then rejects; 5000 itself is still accepted.
            const int maxLabels = production.value(QLatin1String("maxLabels")).toInt();
            QVERIFY(maxLabels > 0 && maxLabels <= 5000);
        }
    }
    // Looks in one direction only: the catalogue may hold more templates than this list.
    for (const char *id : starterTemplateIds)
        QVERIFY2(ids.contains(QLatin1String(id)), id);
}

void LibraryTemplatesTest::catalogueAssets()
{
    const QJsonObject catalogue = readJsonObject(packageFolder + QStringLiteral("/catalog.json"));
    // Maps asset id to type over all packs, both to catch repeated ids and for the lookup at the
    // end.
    QMap<QString, QString> types;
    for (const QJsonValue &pack : catalogue.value(QLatin1String("assetPacks")).toArray()) {
        for (const QJsonValue &value : pack.toObject().value(QLatin1String("assets")).toArray()) {
            const QJsonObject asset = value.toObject();
            const QString id = asset.value(QLatin1String("id")).toString();
            QVERIFY2(!types.contains(id), qPrintable(id));
            // Both are needed for an entry to be insertable.
            QVERIFY(!asset.value(QLatin1String("name")).toString().isEmpty());
            types.insert(id, asset.value(QLatin1String("type")).toString());
            QVERIFY2(!types.value(id).isEmpty(), qPrintable(id));
        }
    }
    // An id that is not in the map yields an empty string, so this one comparison catches a
    // missing asset as well as a wrong type.
    for (const BuiltInAsset &asset : builtInAssets)
        QCOMPARE(types.value(QLatin1String(asset.id)), QLatin1String(asset.type));
}

void LibraryTemplatesTest::loadsWhateverTheCatalogue()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(copyPackage(dir.path()));
    {
        // The inner scope destroys this host before the damaged catalogue is written and the
        // package is loaded again from the same folder.
        HostedPlugin hosted(pluginId, true, dir.path());
        QVERIFY2(hosted.isLoaded(), qPrintable(hosted.entry.error));
        QCOMPARE(hosted.entry.instance->capabilities().last(), QStringLiteral("catalog-json"));
    }

    // The plug-in never reads the catalogue, so a damaged one changes nothing for it.
    QFile damaged(dir.filePath(QStringLiteral("library_templates/catalog.json")));
    // Creates the file, since copyPackage() leaves the catalogue out.
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("{ \"templatePacks\": [ not json");
    // Closing flushes the buffered text, so the damaged file is on disk before the plug-in is
    // loaded.
    damaged.close();
    HostedPlugin hosted(pluginId, true, dir.path());
    QVERIFY2(hosted.isLoaded(), qPrintable(hosted.entry.error));
    // The whole log is compared, so an added warning about the catalogue would fail the test too.
    QCOMPARE(hosted.logger.lines(),
        QStringList { QStringLiteral("INFO  Template & Asset Library plugin initialized.") });
}

// Supplies main(). The include after it is needed because a class with Q_OBJECT is defined in this
// .cpp file.
QTEST_MAIN(LibraryTemplatesTest)
#include "tst_library_templates.moc"
