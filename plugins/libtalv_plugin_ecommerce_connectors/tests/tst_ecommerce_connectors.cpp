/*
 * Runs the e-commerce order plug-in through HostedAutomationPlugin and checks its folders, its
 * queue listing and its verdict on single order files. The tests that call the plug-in build their
 * own host and temporary workspace, so they can run in any order. processJob_data() supplies
 * record bytes, expected errors and expected route, and processJob() writes the record to the
 * incoming folder and compares the whole outcome. An empty route marks a record that has to be
 * refused.
 */
#include "AutomationWorkspace.h"
#include "HostedProductionPlugin.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using talv::plugins::AutomationJob;
using talv::plugins::AutomationResult;
using talv::plugins::testing::HostedAutomationPlugin;
using talv::plugins::testing::staleAutomationResult;

namespace {

const char *const pluginId = "com.talv.plugins.ecommerce.connectors";

using Workspace = talv::plugins::testing::AutomationWorkspace;

// Gives a record that passes every check, with extra members appended before the closing brace.
// Pass them without a leading comma: "proofRequired": false ends the record as "quantity": 24,
// "proofRequired": false}. With empty fields the comma is left out too, since a trailing one would
// not be valid JSON.
QByteArray order(const QByteArray &fields)
{
    return R"({"format": "TALV_ECOMMERCE_ORDER", "source": "shopify", "orderId": "#1042", "sku": "JAR-340", "quantity": 24)"
        + (fields.isEmpty() ? QByteArray() : ", " + fields) + "}";
}

} // namespace

class EcommerceConnectorsTest : public QObject
{
    Q_OBJECT

private slots:
    void shell();
    void prepareAndList();
    void processJob_data();
    void processJob();
};

void EcommerceConnectorsTest::shell()
{
    talv::plugins::testing::verifyHostedShell(pluginId);
}

void EcommerceConnectorsTest::prepareAndList()
{
    HostedAutomationPlugin ecommerce(pluginId);
    // The arrow calls below go to the loaded plug-in, so a failed load has to end the test here.
    QVERIFY(ecommerce.automation);
    Workspace ws;

    AutomationResult result = staleAutomationResult();
    QVERIFY(ecommerce->prepareWorkspace(ws.dir.path(), result));
    QCOMPARE(
        result.metadata, (QVariantMap { { "workspace", ws.dir.path() }, { "ecommerceFoldersReady", true } }));
    for (const char *folder :
        { "ecommerce/incoming", "ecommerce/mappings", "ecommerce/mapped", "ecommerce/proof-required",
            "ecommerce/production-ready", "ecommerce/error", "ecommerce/archive", "logs" })
        QVERIFY2(QFileInfo(ws.folder(folder)).isDir(), folder);

    // A plain file named x now sits inside production-ready of a second workspace called "blocked"
    // or takes that name itself, depending on how put() reads its arguments; the failure expected
    // next is that this one folder cannot be made.
    ws.put("blocked/ecommerce/production-ready", "x");
    QVERIFY(!ecommerce->prepareWorkspace(ws.folder("blocked"), result));
    QCOMPARE(
        result.errors, QStringList { "Could not create e-commerce folder 'ecommerce/production-ready'." });
    // "error" follows "production-ready" in the folder list above, so its absence shows that
    // preparation stops at the first folder that fails.
    QVERIFY(!QFileInfo::exists(ws.folder("blocked/ecommerce/error")));
    // This workspace path runs through the blocked place, so the root itself cannot be made and
    // the message names no single folder.
    QVERIFY(!ecommerce->prepareWorkspace(ws.folder("blocked/ecommerce/production-ready/x"), result));
    QCOMPARE(result.errors, QStringList { "Could not create e-commerce workspace." });

    // Explicit times keep the order independent of how fast the files are written: order-1 is 600
    // seconds old and order-2 is 570, so newest first puts order-2 at index 0.
    const QDateTime earlier = QDateTime::currentDateTimeUtc().addSecs(-600);
    ws.put("ecommerce/incoming/order-1.order.json", "{}", earlier);
    ws.put("ecommerce/incoming/order-2.order.json", "{}", earlier.addSecs(30));
    // Neither this file, which lacks the ".order.json" ending, nor the one in "mapped" may be
    // listed. The two that are listed hold only {}, which processJob() would refuse, so listing
    // does not judge contents.
    ws.put("ecommerce/incoming/notes.json", "{}");
    ws.put("ecommerce/mapped/order-0.order.json", "{}");
    const QList<AutomationJob> jobs = ecommerce->pendingJobs(ws.dir.path());
    QCOMPARE(jobs.size(), 2);
    // Only the last suffix is dropped from the file name: "order-2.order.json" becomes
    // "order-2.order".
    QCOMPARE(jobs.at(0).jobId, QStringLiteral("order-2.order"));
    QCOMPARE(jobs.at(1).jobId, QStringLiteral("order-1.order"));
    QCOMPARE(jobs.at(1).metadata, (QVariantMap { { "ecommerceQueue", "incoming" } }));
    QCOMPARE(jobs.at(1).folder, ws.dir.path());
}

void EcommerceConnectorsTest::processJob_data()
{
    QTest::addColumn<QByteArray>("record"); // null for no file at all
    QTest::addColumn<QStringList>("errors"); // "%1" stands for the file's path
    QTest::addColumn<QString>("route");

    // A record holding {} fails, naming everything it lacks.
    QTest::newRow("empty object") << QByteArray("{}")
                                  << QStringList { "Order format must be TALV_ECOMMERCE_ORDER.",
                                         "source must be shopify, woocommerce, webhook or manual.",
                                         "orderId is required.", "sku is required for template routing.",
                                         "quantity must be greater than zero." }
                                  << QString();
    // A missing flag leads to the cautious route. Together with the text and number rows below,
    // this pins that only a JSON false releases an order to production.
    QTest::newRow("no proof flag") << order("") << QStringList() << "proof-required";
    QTest::newRow("proof not wanted")
        << order(R"("proofRequired": false)") << QStringList() << "production-ready";
    QTest::newRow("proof wanted") << order(R"("proofRequired": true)") << QStringList() << "proof-required";
    QTest::newRow("flag as text") << order(R"("proofRequired": "false")") << QStringList()
                                  << "proof-required";
    QTest::newRow("flag as a number") << order(R"("proofRequired": 0)") << QStringList() << "proof-required";
    // The source is compared case-sensitively, and the next row shows that blanks around it are
    // not trimmed away either.
    QTest::newRow("source with a capital")
        << QByteArray(order("")).replace("shopify", "Shopify")
        << QStringList { "source must be shopify, woocommerce, webhook or manual." } << QString();
    QTest::newRow("source with a blank")
        << QByteArray(order("")).replace("\"shopify\"", "\" manual\"")
        << QStringList { "source must be shopify, woocommerce, webhook or manual." } << QString();
    // A sku of blanks counts as missing. Replacing "24" touches the quantity alone, because those
    // two digits stand side by side nowhere else in the record.
    QTest::newRow("blank sku, no quantity")
        << QByteArray(order("")).replace("\"JAR-340\"", "\" \"").replace("24", "0")
        << QStringList { "sku is required for template routing.", "quantity must be greater than zero." }
        << QString();
    // Here 1.5 is above zero yet still refused with the quantity message, so a fraction does not
    // pass as a quantity.
    QTest::newRow("every check") << QByteArray(R"({"format": "order", "quantity": 1.5})")
                                 << QStringList { "Order format must be TALV_ECOMMERCE_ORDER.",
                                        "source must be shopify, woocommerce, webhook or manual.",
                                        "orderId is required.", "sku is required for template routing.",
                                        "quantity must be greater than zero." }
                                 << QString();
    // The text is valid JSON, but a string at the top level, which gives one error and none of the
    // field checks.
    QTest::newRow("not an object") << QByteArray("\"order\"")
                                   << QStringList { "E-commerce order file '%1' is not a JSON object." }
                                   << QString();
    QTest::newRow("no file") << QByteArray() << QStringList { "Could not open e-commerce order file '%1'." }
                             << QString();
}

void EcommerceConnectorsTest::processJob()
{
    QFETCH(QByteArray, record);
    QFETCH(QStringList, errors);
    QFETCH(QString, route);

    HostedAutomationPlugin ecommerce(pluginId);
    QVERIFY(ecommerce.automation);
    Workspace ws;
    const QString path = ws.folder("ecommerce/incoming/order-1.order.json");
    // A null record writes nothing, which leaves the job pointing at a path that does not exist.
    if (!record.isNull())
        ws.put("ecommerce/incoming/order-1.order.json", record);
    AutomationJob job;
    job.inputPath = path;
    job.folder = ws.dir.path();

    AutomationResult result = staleAutomationResult();
    const bool ok = ecommerce->processJob(job, result);
    QCOMPARE(ok, !route.isEmpty());
    QCOMPARE(result.success, ok);
    QStringList expectedErrors;
    // arg() is called only where "%1" occurs, since Qt prints a warning when a string has no place
    // marker.
    for (const QString &error : errors)
        expectedErrors.append(error.contains("%1") ? error.arg(path) : error);
    QCOMPARE(result.errors, expectedErrors);
    QVERIFY(result.warnings.isEmpty() && result.archivePath.isEmpty());
    // The order is not moved, so on success the processing path is the incoming path itself; on
    // failure it stays empty.
    QCOMPARE(result.processingPath, ok ? path : QString());
    if (!ok) {
        QVERIFY(result.metadata.isEmpty());
        return;
    }
    QCOMPARE(result.metadata.value("route").toString(), route);
    QCOMPARE(result.metadata.value("orderId").toString(), QStringLiteral("#1042"));
    QCOMPARE(result.metadata.value("source").toString(), QStringLiteral("shopify"));
    QCOMPARE(result.metadata.value("sku").toString(), QStringLiteral("JAR-340"));
    QCOMPARE(result.metadata.value("quantity"), QVariant(24));
    QVERIFY(
        QDateTime::fromString(result.metadata.value("processedAt").toString(), Qt::ISODateWithMs).isValid());
    // The five values compared above plus processedAt make six, so an additional metadata entry
    // fails here.
    QCOMPARE(result.metadata.size(), 6);
    QVERIFY(QFileInfo::exists(path)); // routed in the result only; the order stays
}

// Nothing here draws, so a core application is enough and the test needs no display.
QTEST_GUILESS_MAIN(EcommerceConnectorsTest)
#include "tst_ecommerce_connectors.moc"
