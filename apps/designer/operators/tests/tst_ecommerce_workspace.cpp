/*
 * Checks how shop orders and SKU mappings are validated, named on disk, looked up and merged.
 * Three tests are table-driven: a slot ending in _data fills the rows, and Qt Test runs the slot
 * of the same name once per row. File names link the middle tests: an id or SKU becomes a name,
 * the name picks the file, and the id stored inside that file decides whether it belongs to the
 * caller. The merge tests work on JSON in memory and are given no folder.
 */
#include "operators/EcommerceWorkspace.h"

#include "OperatorsTestSupport.h"

#include <QJsonArray>
#include <QSet>

using namespace quorvel::operators;

// Has no fields: a slot that needs files makes its own QTemporaryDir, which deletes the folder
// when the slot returns, so no slot sees another's files.
class TestEcommerceWorkspace : public QObject
{
    Q_OBJECT

private slots:
    // The expected problems are compared as a whole list, so their order counts too: format,
    // source, orderId, sku, quantity.
    void validate_data()
    {
        QTest::addColumn<QByteArray>("order");
        QTest::addColumn<QStringList>("problems");
        const QString format = "format must be TALV_ECOMMERCE_ORDER";
        const QString source = "source must be shopify, woocommerce, webhook or manual";
        const QString orderId = "orderId is required";
        const QString sku = "sku is required";
        const QString quantity = "quantity must be greater than zero";
        // %1 is filled by a byte replace and not by a JSON writer, so a row can put in a value of
        // another type, such as a quoted "2". The replace works in place, hence the copy made of
        // this constant in each row.
        const QByteArray good
            = R"({"format": "TALV_ECOMMERCE_ORDER", "source": "shopify", "orderId": "1", "sku": "A", "quantity": %1})";

        QTest::newRow("empty") << QByteArray("{}") << QStringList { format, source, orderId, sku, quantity };
        QTest::newRow("valid") << QByteArray(good).replace("%1", "2") << QStringList();
        // JSON has one number type, so 2.0 is the whole number 2 and passes, while 2.5 below does
        // not.
        QTest::newRow("whole double") << QByteArray(good).replace("%1", "2.0") << QStringList();
        // A fraction, a string, a bool, zero, a negative number and 3000000000, which is above the
        // 32-bit int maximum of 2147483647, all give the same single message.
        for (const char *bad : { "2.5", "\"2\"", "true", "0", "-1", "3000000000" })
            QTest::newRow(bad) << QByteArray(good).replace("%1", bad) << QStringList { quantity };
        // The source is matched with its case: "Shopify" is refused although "shopify" is valid.
        QTest::newRow("capital source") << QByteArray(
            R"({"format": "TALV_ECOMMERCE_ORDER", "source": "Shopify", "orderId": "1", "sku": "A", "quantity": 1})")
                                        << QStringList { source };
        // The source is not trimmed before the match, unlike the workspace path in
        // ensureCreatesTheTree.
        QTest::newRow("blank before source") << QByteArray(
            R"({"format": "TALV_ECOMMERCE_ORDER", "source": " manual", "orderId": "1", "sku": "A", "quantity": 1})")
                                             << QStringList { source };
        // Three faults in one order: a lower-case format, an orderId that is a number and so
        // counts as missing, and a SKU of blanks. "webhook" and the quantity 1 add no message.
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
        // Neither "new" nor "parent" exists yet, so the call has to make the missing parents as
        // well, and the blanks around the path must not become part of a folder name.
        QVERIFY(ensureEcommerceWorkspace("  " + workspace + "  "));
        for (const char *folder :
            { "ecommerce/incoming", "ecommerce/mappings", "ecommerce/mapped", "ecommerce/proof-required",
                "ecommerce/production-ready", "ecommerce/error", "ecommerce/archive", "logs" })
            QVERIFY2(QDir(workspace).exists(folder), folder);
        QCOMPARE(ecommerceRootDir(" " + workspace).absolutePath(), workspace + "/ecommerce");

        // A blank field names the working folder.
        const QString saved = QDir::currentPath();
        // The working folder belongs to the whole process, so it is saved and put back. It also
        // has to leave temp before temp is deleted, because Windows does not remove a folder that
        // is in use as a working folder.
        QVERIFY(QDir::setCurrent(temp.path()));
        QVERIFY(ensureEcommerceWorkspace("   "));
        QVERIFY(QDir(temp.path()).exists("ecommerce/archive"));
        QVERIFY(QDir::setCurrent(saved));
    }

    void ensureStopsAtTheFirstFailure()
    {
        QTemporaryDir temp;
        // A plain file in the place of the "ecommerce" folder makes it impossible to create
        // anything below it.
        QVERIFY(writeText(temp.path() + "/ecommerce", "a file, not a folder"));
        QVERIFY(!ensureEcommerceWorkspace(temp.path()));
        // "logs" lies outside "ecommerce" and could still be made, so its absence shows that the
        // work ended at the failure.
        QVERIFY(!QDir(temp.path()).exists("logs"));
    }

    // New names keep ASCII letters, digits, '-', '_' and any '.' that is not the first character;
    // other characters become %XX for each UTF-8 byte. Old names turn each run of other characters
    // into one '-', which is how different ids came to share a file.
    void fileNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("orderFile");
        QTest::addColumn<QString>("mappingFile");
        QTest::addColumn<QString>("legacyOrderFile");
        QTest::newRow("kept") << "A-17_x.1"
                              << "A-17_x.1.order.json"
                              << "A-17_x.1.mapping.json"
                              << "A-17_x.1.order.json";
        // '#' is byte 23 in hex, giving %23. The old name -1001 is the same as in the "slash" row,
        // while the new names differ.
        QTest::newRow("hash") << "#1001"
                              << "%231001.order.json"
                              << "%231001.mapping.json"
                              << "-1001.order.json";
        QTest::newRow("slash") << "/1001"
                               << "%2F1001.order.json"
                               << "%2F1001.mapping.json"
                               << "-1001.order.json";
        QTest::newRow("blank and slash") << "AB 12/x"
                                         << "AB%2012%2Fx.order.json"
                                         << "AB%2012%2Fx.mapping.json"
                                         << "AB-12-x.order.json";
        // With each '/' written as %2F the text is one single file name, so its ".." parts cannot
        // climb out of the folder. Just the very first dot is escaped.
        QTest::newRow("path stays inside") << "../../etc/x"
                                           << "%2E.%2F..%2Fetc%2Fx.order.json"
                                           << "%2E.%2F..%2Fetc%2Fx.mapping.json"
                                           << "..-..-etc-x.order.json";
        // A leading dot hides a file on Unix, so it becomes %2E; the old name kept the dot.
        QTest::newRow("never hidden") << ".NET"
                                      << "%2ENET.order.json"
                                      << "%2ENET.mapping.json"
                                      << ".NET.order.json";
        // The escape sign has to be escaped itself, or the id "%231001" would get the file of
        // "#1001".
        QTest::newRow("percent itself") << "50%"
                                        << "50%25.order.json"
                                        << "50%25.mapping.json"
                                        << "50-.order.json";
        // The letter ä is the two bytes C3 A4 in UTF-8, so one character gives two escapes but a
        // single '-' in the old name.
        QTest::newRow("beyond ASCII") << "Käse"
                                      << "K%C3%A4se.order.json"
                                      << "K%C3%A4se.mapping.json"
                                      << "K-se.order.json";
        // Empty text has nothing to encode and falls back to a fixed word, "order" or "sku", which
        // a real id can also have.
        QTest::newRow("empty") << ""
                               << "order.order.json"
                               << "sku.mapping.json"
                               << ".order.json";
        // An order id keeps its blanks, each as %20. A SKU is trimmed first, so three blanks end
        // up as the empty SKU.
        QTest::newRow("blanks") << "   "
                                << "%20%20%20.order.json"
                                << "sku.mapping.json"
                                << "-.order.json";
    }
    void fileNames()
    {
        QFETCH(QString, text);
        QFETCH(QString, orderFile);
        QFETCH(QString, mappingFile);
        QFETCH(QString, legacyOrderFile);
        QCOMPARE(orderFileName(text), orderFile);
        QCOMPARE(skuMappingFileName(text), mappingFile);
        QCOMPARE(legacyOrderFileName(text), legacyOrderFile);
    }

    void distinctIdsGetDistinctFiles()
    {
        // Ids that the old names merged, and ids that differ only in escaped characters.
        const QStringList ids = { "#1001", "/1001", "-1001", "%231001", "AB 12/x", "AB-12-x", "AB_12_x", ".x",
            "%2Ex", "x", "", "order", "ä", "%C3%A4" };
        // A set drops duplicates, so its size compared with the number of ids shows how many names
        // coincide.
        QSet<QString> orders;
        QSet<QString> mappings;
        for (const QString &id : ids) {
            orders.insert(orderFileName(id));
            mappings.insert(skuMappingFileName(id));
            // A '/' would turn the name into a path, and a leading dot would hide the file.
            QVERIFY2(!orderFileName(id).startsWith('.') && !orderFileName(id).contains('/'), qPrintable(id));
        }
        // Only "" and "order" share a name; orderWritePaths shows the refusal that keeps them apart.
        QCOMPARE(orders.size(), ids.size() - 1);
        // None of the 14 ids is "sku", the fallback word for mappings, so here even the empty one
        // has a name of its own.
        QCOMPARE(mappings.size(), ids.size());
    }

    void orderWritePaths()
    {
        QTemporaryDir temp;
        const QDir queue(temp.path());
        QString path;
        QString error;
        // Each call reuses path and error; path is read after a call that succeeds, and error
        // after one that refuses.
        QVERIFY(orderWritePath(queue, "#1001", &path, &error));
        QCOMPARE(path, queue.filePath("%231001.order.json"));

        // The name is taken by another order (a hand-placed file, or an empty id against "order").
        QVERIFY(writeJson(queue.filePath("order.order.json"), QJsonObject { { "orderId", "order" } }));
        QVERIFY(!orderWritePath(queue, "", &path, &error));
        QCOMPARE(error, queue.filePath("order.order.json") + " already holds order \"order\"");
        // The same file is no obstacle to the order it holds: writing "order" again replaces its
        // own file.
        QVERIFY(orderWritePath(queue, "order", &path, &error));
        QVERIFY(writeText(queue.filePath("x.order.json"), "{ cut"));
        // A cut file cannot tell whose order it holds, so it is refused and not overwritten.
        QVERIFY(!orderWritePath(queue, "x", &path, &error));
        QVERIFY2(error.startsWith(queue.filePath("x.order.json") + " is taken and is not valid JSON"),
            qPrintable(error));

        // An order stored under its old name is replaced there, not doubled; an old file of
        // another order that shared the name is left alone.
        QVERIFY(writeJson(queue.filePath("-1001.order.json"), QJsonObject { { "orderId", "/1001" } }));
        // Both "/1001" and "#1001" have the old name -1001. The orderId inside says "/1001", so
        // that order stays there and "#1001" goes to its new name.
        QVERIFY(orderWritePath(queue, "/1001", &path, &error));
        QCOMPARE(path, queue.filePath("-1001.order.json"));
        QVERIFY(orderWritePath(queue, "#1001", &path, &error));
        QCOMPARE(path, queue.filePath("%231001.order.json"));
    }

    void skuMappingLookup()
    {
        QTemporaryDir temp;
        const QDir mappings(temp.path());
        QCOMPARE(findSkuMapping(mappings, "AB 12/x").found, false);
        // A missing mapping is no problem in itself; the problem text is kept for a file that
        // exists but cannot be used.
        QVERIFY(findSkuMapping(mappings, "AB 12/x").problem.isEmpty());

        // A mapping stored under the old shared name counts only for the SKU it names.
        QVERIFY(writeJson(mappings.filePath("AB-12-x.mapping.json"),
            QJsonObject { { "sku", "AB 12/x" }, { "templateId", "jar" } }));
        // The blanks around the SKU are ignored. No file has the new name AB%2012%2Fx, so the old
        // name is tried, and its "sku" field matches.
        SkuMappingLookup found = findSkuMapping(mappings, " AB 12/x ");
        QVERIFY(found.found);
        QCOMPARE(found.fileName, QString("AB-12-x.mapping.json"));
        QCOMPARE(found.mapping.value("templateId").toString(), QString("jar"));
        // "AB-12-x" needs no escapes, so its new name is exactly this file, but the SKU inside is
        // another one.
        QVERIFY(!findSkuMapping(mappings, "AB-12-x").found);

        QString path;
        QString legacy;
        QString error;
        // Unlike an order, a mapping is written under its new name even when an old file exists;
        // the old file is reported separately through legacy.
        QVERIFY(skuMappingWritePath(mappings, "AB 12/x", &path, &legacy, &error));
        QCOMPARE(path, mappings.filePath("AB%2012%2Fx.mapping.json"));
        QCOMPARE(legacy, mappings.filePath("AB-12-x.mapping.json"));
        // "AB-12-x" is written under the name the old file has: refused while it holds another SKU.
        QVERIFY(!skuMappingWritePath(mappings, "AB-12-x", &path, &legacy, &error));
        QCOMPARE(error,
            mappings.filePath("AB-12-x.mapping.json") + " already holds the mapping of SKU \"AB 12/x\"");

        // A mapping file without "sku" counts for the SKU of its name; {} and damaged files say why.
        QVERIFY(writeJson(mappings.filePath("P1.mapping.json"), QJsonObject { { "templateId", "p" } }));
        QVERIFY(findSkuMapping(mappings, "P1").found);
        QVERIFY(writeText(mappings.filePath("P2.mapping.json"), "{}"));
        found = findSkuMapping(mappings, "P2");
        QVERIFY(!found.found);
        QCOMPARE(found.problem, QString("holds no mapping (no \"templateId\")"));
        // An array is valid JSON, so this gets a different text from a file that cannot be parsed.
        QVERIFY(writeText(mappings.filePath("P3.mapping.json"), "[]"));
        QCOMPARE(findSkuMapping(mappings, "P3").problem, QString("does not hold a JSON object"));
        // An order without a SKU never picks up the mapping of the SKU "sku".
        QVERIFY(writeJson(
            mappings.filePath("sku.mapping.json"), QJsonObject { { "sku", "sku" }, { "templateId", "s" } }));
        // The empty SKU leads to this same file name, so the "sku" value inside has to tell the
        // two apart.
        QVERIFY(!findSkuMapping(mappings, "").found);
        QVERIFY(findSkuMapping(mappings, "sku").found);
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
        // The order's own values win: batch stays B7 and templateId stays "own", although the
        // mapping offers A001 and 12. Just the missing finish is added.
        const QJsonObject mapped = applySkuMapping(order, mapping, "S", "S.mapping.json", &route);
        QCOMPARE(mapped.value("variables").toObject(),
            QJsonDocument::fromJson(R"({"batch": "B7", "finish": "matte"})").object());
        QCOMPARE(mapped.value("templateId").toString(), QString("own"));
        QCOMPARE(mapped.value("mappedSku").toString(), QString("S"));
        QCOMPARE(mapped.value("mappingSource").toString(), QString("ecommerce/mappings/S.mapping.json"));
        // The time of the run cannot be predicted, so the test looks at the closing Z, which marks
        // UTC in ISO 8601.
        QVERIFY(mapped.value("mappingAppliedAt").toString().endsWith('Z'));
        QCOMPARE(mapped.value("keep"), QJsonValue(1));
        // Neither a defaultRoute nor proofRequired is given, and the route then falls to the proof
        // step.
        QCOMPARE(route, QString("proof-required"));
    }

    void mappingRoute_data()
    {
        QTest::addColumn<QByteArray>("order");
        QTest::addColumn<QByteArray>("mapping");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("templateId");
        // An explicit false is needed to skip the proof; a missing value, as in the next row,
        // still asks for one.
        QTest::newRow("proof false") << QByteArray(R"({"proofRequired": false})")
                                     << QByteArray(R"({"templateId": ""})") << "production-ready"
                                     << "";
        QTest::newRow("proof missing")
            << QByteArray("{}") << QByteArray(R"({"templateId": "t"})") << "proof-required"
            << "t";
        // The order asks for a proof, yet defaultRoute in the mapping decides.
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
        // Compared as a JSON value and not as text: a missing key would be undefined and differ
        // from "", so templateId has to be present even when nobody supplied one.
        QCOMPARE(mapped.value("templateId"), QJsonValue(templateId));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file
// and not in a header.
OPERATORS_TEST_MAIN(TestEcommerceWorkspace)
#include "tst_ecommerce_workspace.moc"
