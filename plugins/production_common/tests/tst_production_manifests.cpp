/*
 * Compares the plugin.json of each production plug-in with an object put together from two
 * sources: the table in manifests.json and the plug-in's catalogue row. The data function builds
 * one test row per manifest found in the source tree, and the test then reads that file and
 * compares values and keys. Both folder macros must be string literals, because they are joined to
 * the paths at compile time.
 */
#include "ProductionPluginTable.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace talv::plugins;

namespace {

// A file that is missing, unreadable or not a JSON object gives an empty object, so the callers
// notice it by a wrong size or by a missing key.
QJsonObject readObject(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

// Every production plug-in that is in the tree carries the plugin.json its catalogue row and
// the manifest table call for: no key missing, none extra.
class ProductionManifestsTest : public QObject
{
    Q_OBJECT

private slots:
    void manifests_data();
    void manifests();
};

void ProductionManifestsTest::manifests_data()
{
    QTest::addColumn<QString>("manifestPath");
    QTest::addColumn<QJsonObject>("expected");

    const QJsonObject table = readObject(QStringLiteral(TALV_TEST_DATA_DIR "/manifests.json"));
    // An unreadable table has size 0 and stops here, before any row is built from empty entries.
    QCOMPARE(table.size(), 16);
    for (const ProductionPluginRow &row : productionPluginRows()) {
        const QString deliverable = QString::fromLatin1(row.deliverable);
        QVERIFY2(table.contains(deliverable), row.deliverable);
        const QString path
            = QStringLiteral(TALV_SOURCE_DIR "/plugins/") + deliverable + QStringLiteral("/plugin.json");
        if (!QFile::exists(path))
            continue; // not built yet

        // The table's entry is the base and the catalogue's values are put on top; insert()
        // replaces a key that is already there, so the catalogue wins.
        QJsonObject expected = table.value(deliverable).toObject();
        expected.insert(QStringLiteral("id"), QString::fromLatin1(row.id));
        expected.insert(QStringLiteral("name"), QString::fromLatin1(row.name));
        expected.insert(QStringLiteral("version"), QString::fromLatin1(productionPluginVersion));
        expected.insert(QStringLiteral("type"), QString::fromLatin1(row.type));
        expected.insert(QStringLiteral("vendor"), QStringLiteral("TALV"));
        expected.insert(QStringLiteral("apiVersion"), QStringLiteral("1.0"));
        // Only the Windows name goes without the "lib" prefix: mid(3) turns "libtalv_plugin_x"
        // into "talv_plugin_x" before ".dll" is added.
        expected.insert(QStringLiteral("binary"),
            QJsonObject { { QStringLiteral("linux"), QString(deliverable + QStringLiteral(".so")) },
                { QStringLiteral("macos"), QString(deliverable + QStringLiteral(".dylib")) },
                { QStringLiteral("windows"), QString(deliverable.mid(3) + QStringLiteral(".dll")) } });
        QTest::newRow(row.deliverable) << path << expected;
    }
}

void ProductionManifestsTest::manifests()
{
    QFETCH(QString, manifestPath);
    QFETCH(QJsonObject, expected);
    const QJsonObject manifest = readObject(manifestPath);
    // Going key by key lets a failure name the key at fault. A key the manifest lacks reads as
    // undefined and so differs from the expected value.
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
        QVERIFY2(manifest.value(it.key()) == it.value(), qPrintable(it.key()));
    // The loop above cannot see keys that only the manifest has; this does. QJsonObject returns
    // its keys sorted, so their order in the file does not matter.
    QCOMPARE(QStringList(manifest.keys()), QStringList(expected.keys()));
}

QTEST_GUILESS_MAIN(ProductionManifestsTest)
#include "tst_production_manifests.moc"
