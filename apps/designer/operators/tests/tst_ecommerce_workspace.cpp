#include "operators/EcommerceWorkspace.h"

#include "OperatorsTestSupport.h"

#include <QJsonArray>

using namespace quorvel::operators;

class TestEcommerceWorkspace : public QObject
{
    Q_OBJECT

private slots:
    void validate_data()
    {
        QTest::addColumn<QByteArray>("order");
        QTest::addColumn<QStringList>("problems");
        const QString format = "format must be TALV_ECOMMERCE_ORDER";
        const QString source = "source must be shopify, woocommerce, webhook or manual";
        const QString orderId = "orderId is required";
        const QString sku = "sku is required";
        const QString quantity = "quantity must be greater than zero";
        const QByteArray good
            = R"({"format": "TALV_ECOMMERCE_ORDER", "source": "shopify", "orderId": "1", "sku": "A", "quantity": %1})";

        QTest::newRow("empty") << QByteArray("{}") << QStringList { format, source, orderId, sku, quantity };
        QTest::newRow("valid") << QByteArray(good).replace("%1", "2") << QStringList();
        QTest::newRow("whole double") << QByteArray(good).replace("%1", "2.0") << QStringList();
        for (const char *bad : { "2.5", "\"2\"", "true", "0", "-1", "3000000000" })
            QTest::newRow(bad) << QByteArray(good).replace("%1", bad) << QStringList { quantity };
        QTest::newRow("capital source") << QByteArray(
            R"({"format": "TALV_ECOMMERCE_ORDER", "source": "Shopify", "orderId": "1", "sku": "A", "quantity": 1})")
                                        << QStringList { source };
        QTest::newRow("blank before source") << QByteArray(
            R"({"format": "TALV_ECOMMERCE_ORDER", "source": " manual", "orderId": "1", "sku": "A", "quantity": 1})")
                                             << QStringList { source };
        QTest::newRow("blank and numeric ids") << QByteArray(
            R"({"format": "talv_ecommerce_order", "source": "webhook", "orderId": 1001, "sku": "  ", "quantity": 1})")
                                               << QStringList { format, orderId, sku };
    }
    void validate()
    {
        QFETCH(QByteArray, order);
        QFETCH(QStringList, problems);
        QCOMPARE(validateEcommerceOrderJson(QJsonDocument::fromJson(order).object()), problems);
    }

    void ensureCreatesTheTree()
    {
        QTemporaryDir temp;
        const QString workspace = temp.path() + "/new/parent/ws";
        QVERIFY(ensureEcommerceWorkspace("  " + workspace + "  "));
        for (const char *folder :
            { "ecommerce/incoming", "ecommerce/mappings", "ecommerce/mapped", "ecommerce/proof-required",
                "ecommerce/production-ready", "ecommerce/error", "ecommerce/archive", "logs" })
            QVERIFY2(QDir(workspace).exists(folder), folder);
        QCOMPARE(ecommerceRootDir(" " + workspace).absolutePath(), workspace + "/ecommerce");

        // A blank field names the working folder.
        const QString saved = QDir::currentPath();
        QVERIFY(QDir::setCurrent(temp.path()));
        QVERIFY(ensureEcommerceWorkspace("   "));
        QVERIFY(QDir(temp.path()).exists("ecommerce/archive"));
        QVERIFY(QDir::setCurrent(saved));
    }

    void ensureStopsAtTheFirstFailure()
    {
        QTemporaryDir temp;
        QVERIFY(writeText(temp.path() + "/ecommerce", "a file, not a folder"));
        QVERIFY(!ensureEcommerceWorkspace(temp.path()));
        QVERIFY(!QDir(temp.path()).exists("logs"));
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("orderFile");
        QTest::addColumn<QString>("mappingFile");
        QTest::newRow("kept") << "A-17_x.1"
                              << "A-17_x.1.order.json"
                              << "A-17_x.1.mapping.json";
        QTest::newRow("hash") << "#1001"
                              << "-1001.order.json"
                              << "-1001.mapping.json";
        QTest::newRow("runs become one dash") << "AB 12/x"
                                              << "AB-12-x.order.json"
                                              << "AB-12-x.mapping.json";
        QTest::newRow("path stays inside") << "../../etc/x"
                                           << "..-..-etc-x.order.json"
                                           << "..-..-etc-x.mapping.json";
        QTest::newRow("only replaced") << "###"
                                       << "-.order.json"
                                       << "-.mapping.json";
        QTest::newRow("empty") << ""
                               << ".order.json"
                               << "sku.mapping.json";
        QTest::newRow("blanks") << "   "
                                << "-.order.json"
                                << "sku.mapping.json";
    }
    void fileNames()
    {
        QFETCH(QString, text);
        QFETCH(QString, orderFile);
        QFETCH(QString, mappingFile);
        QCOMPARE(orderFileName(text), orderFile);
        QCOMPARE(skuMappingFileName(text), mappingFile);
    }

    void mappingFillsOnlyMissingVariables()
    {
        const QJsonObject order = QJsonDocument::fromJson(R"({"sku": " S ", "templateId": "own", "keep": 1,
            "variables": {"batch": "B7"}})")
                                      .object();
        const QJsonObject mapping = QJsonDocument::fromJson(R"({"templateId": 12,
            "defaultVariables": {"batch": "A001", "finish": "matte"}})")
                                        .object();
        QString route;
        const QJsonObject mapped = applySkuMapping(order, mapping, "S", "S.mapping.json", &route);
        QCOMPARE(mapped.value("variables").toObject(),
            QJsonDocument::fromJson(R"({"batch": "B7", "finish": "matte"})").object());
        QCOMPARE(mapped.value("templateId").toString(), QString("own"));
        QCOMPARE(mapped.value("mappedSku").toString(), QString("S"));
        QCOMPARE(mapped.value("mappingSource").toString(), QString("ecommerce/mappings/S.mapping.json"));
        QVERIFY(mapped.value("mappingAppliedAt").toString().endsWith('Z'));
        QCOMPARE(mapped.value("keep"), QJsonValue(1));
        QCOMPARE(route, QString("proof-required"));
    }

    void mappingRoute_data()
    {
        QTest::addColumn<QByteArray>("order");
        QTest::addColumn<QByteArray>("mapping");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("templateId");
        QTest::newRow("proof false") << QByteArray(R"({"proofRequired": false})")
                                     << QByteArray(R"({"templateId": ""})") << "production-ready"
                                     << "";
        QTest::newRow("proof missing")
            << QByteArray("{}") << QByteArray(R"({"templateId": "t"})") << "proof-required"
            << "t";
        QTest::newRow("mapping route wins") << QByteArray(R"({"proofRequired": true})")
                                            << QByteArray(R"({"defaultRoute": "archive"})") << "archive"
                                            << "";
    }
    void mappingRoute()
    {
        QFETCH(QByteArray, order);
        QFETCH(QByteArray, mapping);
        QFETCH(QString, route);
        QFETCH(QString, templateId);
        QString chosen;
        const QJsonObject mapped = applySkuMapping(QJsonDocument::fromJson(order).object(),
            QJsonDocument::fromJson(mapping).object(), "S", "S.mapping.json", &chosen);
        QCOMPARE(chosen, route);
        QCOMPARE(mapped.value("templateId"), QJsonValue(templateId));
    }
};

OPERATORS_TEST_MAIN(TestEcommerceWorkspace)
#include "tst_ecommerce_workspace.moc"
