/*
 * Runs the hosted barcode validation plug-in against small in-memory label documents and compares
 * its reports with exact expected issues. Qt Test loads the plug-in once in initTestCase, and the
 * tests that follow share that instance and its recording logger. The table-driven cases go
 * through run(), which builds a document with one barcode, validates it and flattens the issues
 * into comparable strings; the other tests build their own documents and read the report directly.
 * The last test compares the plug-in's verdict with the output's own problem check over the
 * registered styles.
 */
#include "HostedPlugin.h"
#include "ValidationTestKit.h"

#include "barcode/Backends.h"
#include "merge/Record.h"
#include "model/ModelBarcodeObject.h"
#include "model/Variables.h"

#include <talv/plugins/IValidationPlugin.h>

#include <QtTest>

using namespace validationtest;
using talv::plugins::IValidationPlugin;
using talv::plugins::ValidationReport;
using talv::plugins::testing::HostedPlugin;
using talv::plugins::testing::RecordingLogger;

namespace {

const QString pluginId = QStringLiteral("com.talv.plugins.validation.barcode");
// Severity 0. In the expected lists this line may stand beside warnings, but not beside a severity
// 2 issue: one error is enough to withhold it.
const QString valid = QStringLiteral("0 barcode-valid: Barcode object # passed business validation.");

// Severity 2. The code and prefix are fixed here so that a row spells out just the part that
// differs. The "#" matches the placeholder run() puts in place of the id.
QString invalid(const QString &text)
{
    return QStringLiteral("2 barcode-invalid: Barcode object #: ") + text;
}

// Severity 1: a row can list warnings and still end with the valid line.
QString warning(const QString &text)
{
    return QStringLiteral("1 barcode-warning: Barcode object #: ") + text;
}

// Expected as an error on DataMatrix data without AI 01, while the missing production identifier
// below is only a warning. One "[10]LOT1" element therefore gives the first text and not the
// second.
const QString udiNoGtin = QStringLiteral("UDI GS1 DataMatrix must include device identifier AI 01.");
const QString udiNoProduction = QStringLiteral("UDI GS1 DataMatrix should include at least one production "
                                               "identifier: lot AI 10, manufacture date AI 11, "
                                               "expiry AI 17 or serial AI 21.");
// The position rule is an error; the symbology hint that follows is a warning.
const QString ssccNotFirst
    = QStringLiteral("Logistics SSCC AI 00 must be the first GS1 application identifier.");
const QString ssccNot128
    = QStringLiteral("Logistics SSCC is normally printed as GS1-128 for carton and pallet labels.");
// Expected through invalid(), so it withholds the valid line. The two food texts after it are
// expected as warnings and leave the object passing.
const QString foodNoGtin = QStringLiteral("Food batch/expiry GS1 data should include GTIN AI 01.");
const QString foodNoLot
    = QStringLiteral("Food labels with a date should also include batch/lot AI 10 for traceability.");
const QString foodBothDates
    = QStringLiteral("Food labels normally use either best-before AI 15 or expiry AI 17, not both.");

// zint's own wording of a refusal varies between its versions; the export's message up to it
// is compared.
QString zintReasonElided(QString message)
{
    static const QRegularExpression reason(QStringLiteral("( for style zint::[^:]+): .*$"));
    return message.replace(reason, QStringLiteral("\\1: \u2026"));
}

} // namespace

class BarcodeValidationTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot first and skips the tests if it fails, so they can use m_host
    // without checking it. A slot ending in _data fills the rows for the slot of the same name.
    void initTestCase();
    void barcodeObject_data();
    void barcodeObject();
    void validDetailsCarryTheObjectAndTheData();
    void documentWithoutBarcode();
    void issuesCarryObjectIdsAndOnlyBarcodesCount();
    void unknownStylesAreErrors_data();
    void unknownStylesAreErrors();
    void fieldsAreLeftToThePrint();
    void verdictMatchesTheOutputOnEveryStyle();

private:
    // "severity code: message" for each issue, with the object's id written as "#".
    QStringList run(const QString &backendId, const QString &styleId, const QString &data,
        ValidationReport *reportOut = nullptr);

    // Created in initTestCase and kept for all tests, so the logger's lines add up over the whole
    // run. documentWithoutBarcode relies on that.
    std::unique_ptr<HostedPlugin<IValidationPlugin, RecordingLogger>> m_host;
};

void BarcodeValidationTest::initTestCase()
{
    // The documents read their default prepress zones from the settings; keep the user's away.
    QStandardPaths::setTestModeEnabled(true);
    // Comes before the plug-in is loaded and before any test looks up a style or walks
    // styleList().
    quorvel::barcode::Backends::init();
    m_host = std::make_unique<HostedPlugin<IValidationPlugin, RecordingLogger>>(pluginId);
    // A failed check returns from the slot here, so the next line does not dereference a null
    // plug-in; the message shows the loader's error.
    QVERIFY2(m_host->plugin, qPrintable(m_host->entry.error));
    QCOMPARE(m_host->plugin->validationDomain(), QString("barcode"));
}

// Returns the issues in report order, so a row also fixes the order in which they are raised. The
// caller can pass reportOut to get the untouched report for checks on summary and details.
QStringList BarcodeValidationTest::run(
    const QString &backendId, const QString &styleId, const QString &data, ValidationReport *reportOut)
{
    auto model = document();
    const int id = addBarcode(*model, backendId, styleId, data)->id();
    const ValidationReport report = m_host->plugin->validateDocument(*model, QVariantMap());
    QStringList lines;
    for (const talv::plugins::ValidationIssue &issue : report.issues) {
        // A wrong objectIndex adds an extra line instead of stopping, so the comparison in the
        // caller fails and prints the mismatch with the other issues.
        if (issue.objectIndex != id)
            lines.append(QStringLiteral("objectIndex %1 is not the id %2").arg(issue.objectIndex).arg(id));
        // The three-argument arg() fills all places in one pass, so a "%1" inside a message would
        // not be taken for a placeholder. The message is copied first because replace() changes
        // the string in place.
        lines.append(QStringLiteral("%1 %2: %3")
                         .arg(QString::number(issue.severity), issue.code,
                             zintReasonElided(QString(issue.message)
                                     .replace(QStringLiteral("Barcode object %1").arg(id),
                                         QStringLiteral("Barcode object #")))));
    }
    // Callers that need just the lines leave the pointer null.
    if (reportOut)
        *reportOut = report;
    return lines;
}

void BarcodeValidationTest::barcodeObject_data()
{
    QTest::addColumn<QString>("backendId");
    QTest::addColumn<QString>("styleId");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QStringList>("expected");
    // Compared when the object passes; empty texts stand for an absent key.
    QTest::addColumn<QString>("hri");
    // Names of the sector rules that applied, joined by commas in the order the plug-in reports
    // them.
    QTest::addColumn<QString>("sectorRules");

    const QString full = QStringLiteral("[01]09501101530003[17]270630[10]LOT123[21]SN123456");

    // The built-in EAN-13 and UPC-A encoders take the data without its check digit and add it:
    // the check judges the number printed, and data the encoder refuses never passes.
    QTest::newRow("EAN-13") << ""
                            << "ean-13"
                            << " 400638133393 " << QStringList { valid } << "4006381333931"
                            << "";
    // The built-in encoder wants 12 digits and refuses 13. The check digit itself is right, so the
    // refusal is the only issue.
    QTest::newRow("EAN-13 with its check digit")
        << ""
        << "ean-13"
        << "4006381333931"
        << QStringList { invalid("Invalid barcode data \"4006381333931\" for style ean-13") } << ""
        << "";
    // The first twelve digits, weighted 1 and 3 in turn, sum to 89, so the check digit must be 1.
    // Ending in 2 adds a second issue: the refusal does not stop the check digit test.
    QTest::newRow("EAN-13 wrong check digit")
        << ""
        << "ean-13"
        << "4006381333932"
        << QStringList { invalid("Invalid barcode data \"4006381333932\" for style ean-13"),
               invalid("EAN-13 has an invalid modulo-10 check digit.") }
        << ""
        << "";
    // Full-width digits are no digits of a symbol (the shared checker takes ASCII only).
    QTest::newRow("EAN-13 in full-width digits")
        << ""
        << "ean-13"
        << QString::fromUtf8("\uFF14\uFF10\uFF10\uFF16\uFF13\uFF18\uFF11\uFF13\uFF13\uFF13\uFF19\uFF13\uFF11")
        << QStringList { invalid(QString::fromUtf8("Invalid barcode data \"\uFF14\uFF10\uFF10\uFF16\uFF13\uFF18\uFF11"
                                                   "\uFF13\uFF13\uFF13\uFF19\uFF13\uFF11\" for style ean-13")),
               invalid("EAN-13 must be numeric.") }
        << ""
        << "";
    // The encoder adds the check digit: the check judges the number printed.
    QTest::newRow("UPC-A of 11 digits") << ""
                                        << "upc-a"
                                        << "03600029145" << QStringList { valid } << "036000291452"
                                        << "";
    // Same split as for EAN-13: 11 digits pass and come out as 036000291452, while the full 12 are
    // refused.
    QTest::newRow("UPC-A with its check digit")
        << ""
        << "upc-a"
        << "036000291452" << QStringList { invalid("Invalid barcode data \"036000291452\" for style upc-a") }
        << ""
        << "";
    // The zint encoder accepts the 12 digits that the built-in one refuses, so the verdict depends
    // on the backend and not just on the symbology.
    QTest::newRow("zint UPC-A") << "zint"
                                << "upc-a"
                                << "036000291452" << QStringList { valid } << "036000291452"
                                << "";
    // Spaces alone count as no data. The result is a single issue with its own code, without the
    // encoder's refusal or the digit rules.
    QTest::newRow("blank data")
        << ""
        << "ean-13"
        << "   " << QStringList { "2 barcode-empty-data: Barcode object # has no encoded data." } << ""
        << "";
    // Having no rule for a symbology is worth a warning and does not fail the object. With no GS1
    // data there is no hri key either.
    QTest::newRow("style without rules") << "zint"
                                         << "code128"
                                         << "ABC-123"
                                         << QStringList { warning("No detailed business validation rule is "
                                                                  "available for symbology ZINT::CODE128."),
                                                valid }
                                         << ""
                                         << "";
    // libqrencode's QR Code carries bracketed data as plain text: no GS1 verdict, good or bad.
    QTest::newRow("qrencode QR with a bracketed AI is plain text")
        << "qrencode"
        << "qrcode"
        << "(01)09501101530003"
        << QStringList { warning(
                             "Symbology QRENCODE::QRCODE does not encode GS1: the data will be encoded as "
                             "plain text, brackets included."),
               valid }
        << ""
        << "";
    // The same "[01]124" fails in the zint QR row below. Here the element is not checked at all,
    // so it gets the plain-text warning and passes.
    QTest::newRow("qrencode QR with a bad GS1 element is plain text")
        << "qrencode"
        << "qrcode"
        << "[01]124"
        << QStringList { warning(
                             "Symbology QRENCODE::QRCODE does not encode GS1: the data will be encoded as "
                             "plain text, brackets included."),
               valid }
        << ""
        << "";
    // The output text uses round brackets although the data came in square ones.
    QTest::newRow("zint QR with a bracketed AI is GS1 data")
        << "zint"
        << "qr"
        << "[01]09501101530003" << QStringList { valid } << "(01)09501101530003"
        << "";
    // Three independent findings: the encoder's refusal, 3 characters instead of 14, and the check
    // digit. For "12" the weighted sum is 2*3 + 1 = 7, so the digit would have to be 3, not 4.
    QTest::newRow("zint QR with a bad GS1 element")
        << "zint"
        << "qr"
        << "[01]124"
        << QStringList { invalid("Invalid barcode data \"[01]124\" for style zint::qr: \u2026"),
               invalid("GS1 AI 01 must contain 14 characters."),
               invalid("GS1 AI 01 has an invalid modulo-10 check digit.") }
        << ""
        << "";
    // One digit in brackets is not read as an application identifier, so the row expects the
    // general "no rule" warning and not the one about GS1 sent as plain text.
    QTest::newRow("one-digit AI is not GS1")
        << "qrencode"
        << "qrcode"
        << "(1)23"
        << QStringList { warning("No detailed business validation rule is available for symbology "
                                 "QRENCODE::QRCODE."),
               valid }
        << ""
        << "";
    QTest::newRow("five-digit AI is not GS1")
        << "qrencode"
        << "qrcode"
        << "[12345]6"
        << QStringList { warning("No detailed business validation rule is available for symbology "
                                 "QRENCODE::QRCODE."),
               valid }
        << ""
        << "";
    // The digits would read as AI 01 with a correct GTIN, but without brackets they are not split
    // into elements.
    QTest::newRow("GS1-128 unbracketed")
        << "zint"
        << "gs1-128"
        << "0109501101530003"
        << QStringList { invalid("Invalid barcode data \"0109501101530003\" for style zint::gs1-128: \u2026"),
               invalid("GS1 data must use bracketed AIs such as [01] or (01).") }
        << ""
        << "";
    // An identifier the table does not know is a warning, and its value still reaches the hri
    // text.
    QTest::newRow("GS1-128 unknown AI")
        << "zint"
        << "gs1-128"
        << "[99]ABC" << QStringList { warning("GS1 AI 99 is not in the built-in validation table."), valid }
        << "(99)ABC"
        << "";
    // The first 17 digits, weighted 3 and 1 in turn, sum to 135, so the check digit is 5 and the
    // element is valid by itself. The following SSCC rows fail or warn for other reasons.
    QTest::newRow("GS1-128 SSCC") << "zint"
                                  << "gs1-128"
                                  << "[00]340123451234567895" << QStringList { valid }
                                  << "(00)340123451234567895"
                                  << "logistics-sscc";
    // Two sector rules judge the same element: DataMatrix brings in the UDI rule and AI 00 the
    // logistics rule. The missing AI 01 is the one error, and it is enough to drop the valid line.
    QTest::newRow("DataMatrix SSCC") << "zint"
                                     << "dmtx"
                                     << "[00]340123451234567895"
                                     << QStringList { invalid(udiNoGtin), warning(udiNoProduction),
                                            warning(ssccNot128) }
                                     << ""
                                     << "";
    // Both elements are correct; only their order breaks the rule. Swapping them would put AI 00
    // first.
    QTest::newRow("SSCC after a GTIN")
        << "zint"
        << "gs1-128"
        << "[01]09501101530003[00]340123451234567895" << QStringList { invalid(ssccNotFirst) } << ""
        << "";
    QTest::newRow("DataMatrix UDI with food data")
        << "zint"
        << "dmtx" << full << QStringList { valid } << "(01)09501101530003(17)270630(10)LOT123(21)SN123456"
        << "udi-gs1-datamatrix,food-lot-date";
    // The serial satisfies the UDI rule's need for a production identifier, but the expiry date
    // brings in the food rule, which still asks for a lot.
    QTest::newRow("DataMatrix UDI without lot")
        << "zint"
        << "dmtx"
        << "[01]09501101530003[17]270630[21]SN123456" << QStringList { warning(foodNoLot), valid }
        << "(01)09501101530003(17)270630(21)SN123456"
        << "udi-gs1-datamatrix,food-lot-date";
    // The lot counts as a production identifier, so that warning is absent. Each of the two rules
    // reports the missing GTIN in its own words.
    QTest::newRow("DataMatrix lot alone")
        << "zint"
        << "dmtx"
        << "[10]LOT1" << QStringList { invalid(udiNoGtin), invalid(foodNoGtin) } << ""
        << "";
    // A GTIN with a lot on GS1-128 does not bring in the UDI rule, so the food rule is the only
    // one named.
    QTest::newRow("food best before") << "zint"
                                      << "gs1-128"
                                      << "[01]09501101530003[15]270630[10]BATCH42" << QStringList { valid }
                                      << "(01)09501101530003(15)270630(10)BATCH42"
                                      << "food-lot-date";
    QTest::newRow("food with both dates")
        << "zint"
        << "gs1-128"
        << "[01]09501101530003[15]270630[17]270701[10]B" << QStringList { warning(foodBothDates), valid }
        << "(01)09501101530003(15)270630(17)270701(10)B"
        << "food-lot-date";
    // Both food warnings can be raised together, the missing lot first.
    QTest::newRow("food with both dates and no lot")
        << "zint"
        << "gs1-128"
        << "[01]09501101530003[15]270630[17]270701"
        << QStringList { warning(foodNoLot), warning(foodBothDates), valid }
        << "(01)09501101530003(15)270630(17)270701"
        << "food-lot-date";
    // 271330 means month 13. The DataMatrix also lacks AI 01, yet no UDI or food text is expected,
    // because sector rules run only on elements that are themselves correct.
    QTest::newRow("failing element skips the sector rules")
        << "zint"
        << "dmtx"
        << "[17]271330"
        << QStringList { invalid("Invalid barcode data \"[17]271330\" for style zint::dmtx: \u2026"),
               invalid("GS1 AI 17 must use a valid YYMMDD date.") }
        << ""
        << "";
}

void BarcodeValidationTest::barcodeObject()
{
    QFETCH(QString, backendId);
    QFETCH(QString, styleId);
    QFETCH(QString, data);
    QFETCH(QStringList, expected);
    QFETCH(QString, hri);
    QFETCH(QString, sectorRules);

    ValidationReport report;
    QCOMPARE(run(backendId, styleId, data, &report), expected);
    // Compares the whole map, so an added summary key would fail here too.
    QCOMPARE(report.summary, (QVariantMap { { "barcodeCount", 1 } }));
    for (const talv::plugins::ValidationIssue &issue : qAsConst(report.issues)) {
        if (issue.code != QLatin1String("barcode-valid")) {
            // Only the valid issue carries details; errors and warnings must leave them empty.
            QVERIFY(issue.details.isEmpty());
            continue;
        }
        QCOMPARE(issue.details.value("hri").toString(), hri);
        // value() gives an empty string for a missing key, so the comparison above cannot tell
        // missing from empty. This check requires the key to be absent when the text is empty.
        QCOMPARE(issue.details.contains("hri"), !hri.isEmpty());
        QCOMPARE(issue.details.value("sectorRules").toString(), sectorRules);
        QCOMPARE(issue.details.contains("sectorRules"), !sectorRules.isEmpty());
    }
}

void BarcodeValidationTest::validDetailsCarryTheObjectAndTheData()
{
    auto model = document();
    // The outer spaces and round brackets are deliberate input: after trimming, 4 + 18 characters
    // give the dataLength of 22, and machineReadable must come back with square brackets.
    auto *barcode = addBarcode(*model, "zint", "gs1-128", "  (00)340123451234567895 ");
    barcode->setBcTextFlag(false);
    barcode->setBcChecksumFlag(true);
    barcode->setBcQuietZoneFlag(false);
    const ValidationReport report
        = m_host->plugin->validateDocument(*model, QVariantMap { { "strict", true } });
    // Also shows that the "strict" option adds no issue to correct data.
    QCOMPARE(report.issues.size(), 1);
    const QVariantMap details = report.issues.first().details;
    const QVariantMap expected {
        { "symbology", "ZINT::GS1_128" },
        { "showHumanReadable", false },
        { "checksumEnabled", true },
        { "quietZone", false },
        { "dataLength", qint64(22) },
        { "humanReadable", "(00)340123451234567895" },
        { "machineReadable", "[00]340123451234567895" },
        { "applicationIdentifierCount", qint64(1) },
        { "hri", "(00)340123451234567895" },
        { "sectorRules", "logistics-sscc" },
    };
    QCOMPARE(details, expected);
    // QVariant compares numbers by value across integer types, so the map comparison would accept
    // a plain int. The type is therefore checked separately.
    QCOMPARE(details.value("dataLength").userType(), int(QMetaType::LongLong));
    QCOMPARE(report.issues.first().title, QString("Barcode data valid"));
}

void BarcodeValidationTest::documentWithoutBarcode()
{
    auto model = document();
    addBox(*model, 0, 0, 10, 10);
    const ValidationReport report = m_host->plugin->validateDocument(*model, QVariantMap());
    // With no object to point at, the issue carries the index -1.
    QCOMPARE(lines(report), QStringList { "0 barcode-none -1: The document contains no barcode object." });
    QCOMPARE(report.issues.first().title, QString("No barcode object"));
    QVERIFY(report.issues.first().details.isEmpty());
    QCOMPARE(report.summary, (QVariantMap { { "barcodeCount", 0 } }));
    QVERIFY(m_host->logger.lines.filter("Barcode validation plugin initialized.").size() == 1);
    // The shared plug-in has normally validated many documents by now, so a single line in total
    // means it logs when it starts and not on each validation.
    QCOMPARE(m_host->logger.lines.size(), 1);
}

void BarcodeValidationTest::issuesCarryObjectIdsAndOnlyBarcodesCount()
{
    auto model = document();
    auto *first = addBarcode(*model, "", "ean-13", "4006381333931");
    auto *box = addBox(*model, 0, 0, 10, 10);
    auto *second = addBarcode(*model, "", "ean-13", "");
    auto *third = addBarcode(*model, "", "upc-a", "1");
    model->deleteObject(first);
    // Puts the third barcode before the second. The report is expected in this new order, so the
    // issues of the object created last come first.
    model->reorderObjects({ third->id(), box->id(), second->id() });
    const ValidationReport report = m_host->plugin->validateDocument(*model, QVariantMap());
    const QString thirdId = QString::number(third->id());
    const QString secondId = QString::number(second->id());
    QCOMPARE(lines(report),
        (QStringList { "2 barcode-invalid " + thirdId + ": Barcode object " + thirdId
                + ": Invalid barcode data \"1\" for style upc-a",
            "2 barcode-invalid " + thirdId + ": Barcode object " + thirdId + ": UPC-A must contain 12 digits.",
            "2 barcode-empty-data " + secondId + ": Barcode object " + secondId + " has no encoded data." }));
    // The box and the deleted barcode are not counted, which leaves two.
    QCOMPARE(report.summary.value("barcodeCount").toInt(), 2);
    // The same document gives the same report again.
    QCOMPARE(lines(m_host->plugin->validateDocument(*model, QVariantMap())), lines(report));
}

// A style this build does not have is refused, as the export refuses it, whatever the data.
void BarcodeValidationTest::unknownStylesAreErrors_data()
{
    QTest::addColumn<QString>("backendId");
    QTest::addColumn<QString>("styleId");
    QTest::addColumn<QString>("shown");
    // The third column is the style name as the message shows it. Built-in styles have no backend
    // prefix, and zint ones have "zint::" even when the id is empty. The registered id is
    // "ean-13", so "ean13" without the hyphen is unknown.
    QTest::newRow("no id") << "" << "" << "";
    QTest::newRow("zint without its style") << "zint" << "" << "zint::";
    QTest::newRow("zint ean13") << "zint" << "ean13" << "zint::ean13";
    QTest::newRow("built-in ean13") << "" << "ean13" << "ean13";
}

void BarcodeValidationTest::unknownStylesAreErrors()
{
    QFETCH(QString, backendId);
    QFETCH(QString, styleId);
    QFETCH(QString, shown);
    auto model = document();
    // Starts with a known style and data, then replaces the style, so the unknown style is the
    // only thing left to report.
    auto *barcode = addBarcode(*model, "", "code39", "ABC");
    // Must be set before the lookup, since Qt Test filters only later messages. It also fails the
    // test if the announced warning never comes, so the row without any id must not announce one.
    if (!shown.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Invalid barcode style")));
    barcode->setBcStyle(quorvel::model::ModelBarcodeObject::lookupStyle(backendId, styleId));
    const ValidationReport report = m_host->plugin->validateDocument(*model, QVariantMap());
    QCOMPARE(lines(report),
        QStringList { QStringLiteral("2 barcode-invalid %1: Barcode object %1: Unknown barcode style \"%2\"")
                          .arg(barcode->id())
                          .arg(shown) });
}

// Merge fields are encoded per record when printing; their names are no data to judge.
void BarcodeValidationTest::fieldsAreLeftToThePrint()
{
    auto model = document();
    // Taken literally, "${sku}" is not numeric and EAN-13 would refuse it. The expected warning
    // followed by a pass shows that the text is not judged as data.
    auto *barcode = addBarcode(*model, "", "ean-13", "${sku}");
    const ValidationReport report = m_host->plugin->validateDocument(*model, QVariantMap());
    QCOMPARE(codes(report), (QStringList { "barcode-warning", "barcode-valid" }));
    QCOMPARE(report.issues.first().message,
        QStringLiteral("Barcode object %1: The data holds merge fields: each record's value is checked by the "
                       "barcode's encoder when the labels are printed.")
            .arg(barcode->id()));
}

// Every registered style and a set of values: the validation plug-in passes exactly the data
// that the output prints (the export's own problem check, as talv-label-batch runs it).
void BarcodeValidationTest::verdictMatchesTheOutputOnEveryStyle()
{
    // The values cover plain text, brackets without an identifier, a NUL (kept by the explicit
    // length), non-ASCII text, GS1 data in both bracket forms, a space inside an element, and 12
    // against 13 digits. The split literal after \x9f keeps the following "e" from being read as
    // another hex digit.
    const QStringList values {
        QStringLiteral("ABC123"),
        QStringLiteral("[LOT 7]"),
        QString::fromLatin1("AB\0CD", 5),
        QString::fromUtf8("Gr\xc3\xb6\xc3\x9f" "e 7"),
        QStringLiteral("[01]09501101530003[10]ABC"),
        QStringLiteral("(01)09501101530003(10)ABC"),
        QStringLiteral("[01]09501101530003[10]LOT 12"),
        QStringLiteral("400638133393"),
        QStringLiteral("4006381333931"),
    };
    // Mismatches are collected instead of failing on the first, so one run lists every style and
    // value that disagree.
    QStringList disagreements;
    for (const quorvel::barcode::Style &style : quorvel::barcode::Backends::styleList()) {
        QStringList styleValues = values;
        // Adds the style's own default data to a fresh copy of the list, so defaults do not carry
        // over to the next style.
        styleValues.append(style.defaultDigits());
        for (const QString &value : qAsConst(styleValues)) {
            auto model = document();
            auto *barcode = addBarcode(*model, style.backendId(), style.id(), value);
            // An empty problem text means the output would print the barcode. The record and
            // variables are empty because none of the listed values holds a merge field.
            const bool prints = barcode->outputProblem(quorvel::merge::Record(), quorvel::model::Variables()).isEmpty();
            const ValidationReport report = m_host->plugin->validateDocument(*model, QVariantMap());
            // Warnings do not count against a pass; only the presence of the valid code does.
            const bool passes = codes(report).contains(QStringLiteral("barcode-valid"));
            if (prints != passes)
                disagreements.append(QStringLiteral("%1 \"%2\": prints %3, validation %4")
                                         .arg(style.fullId(), value, prints ? "yes" : "no",
                                             passes ? "passes" : "fails"));
        }
    }
    QVERIFY2(disagreements.isEmpty(), qPrintable(disagreements.join(QLatin1Char('\n'))));
}

// The moc file is included after this because the Q_OBJECT class is defined in a .cpp file and its
// generated code needs the full class definition.
QTEST_MAIN(BarcodeValidationTest)
#include "tst_barcode_validation.moc"
