/*
 * Loads the barcode plug-in through the plug-in host once and checks it from outside, through its
 * interface alone. Table-driven tests compare the complete validation result, then rendered images
 * are written as PNG files and read back by the external programs zbarimg and dmtxread, so the
 * encoded data is checked and not just the drawing. The tests share one plug-in instance and its
 * recording logger. Qt Test runs the slots in declaration order, and two of them expect a log
 * without errors, so they have to stay ahead of the one that provokes render errors.
 */
#include "HostedPlugin.h"

#include <talv/plugins/IBarcodePlugin.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using talv::plugins::BarcodeRequest;
using talv::plugins::BarcodeValidationResult;
using talv::plugins::IBarcodePlugin;
using talv::plugins::testing::HostedPlugin;
using talv::plugins::testing::RecordingLogger;

namespace {

const QString pluginId = QStringLiteral("com.talv.plugins.barcode.zint");

// The default of 300 dpi stays clear of the low-resolution warning, so a test sees that warning
// only when it asks for a smaller value. Options and showHumanReadable keep their defaults.
BarcodeRequest request(const QString &symbology, const QString &value, int dpi = 300)
{
    BarcodeRequest r;
    r.symbology = symbology;
    r.value = value;
    r.dpi = dpi;
    r.quietZone = true;
    return r;
}

// What a scanner program reads in an image: zbarimg's "TYPE:data" lines, or dmtxread's data.
// The command is the program and its options, the image's path follows.
QStringList scan(const QImage &image, QStringList command)
{
    // Removes itself and the PNG on return, so the scanner has to be finished by then.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("symbol.png"));
    // Failures come back as an ordinary one-line result, so the caller's comparison fails and
    // shows the reason.
    if (!image.save(path, "PNG"))
        return { QStringLiteral("image not written") };
    // Taken from this function's own copy of the list. { "zbarimg", "-q" } leaves "-q" as the only
    // option, and the path is appended after it.
    const QString program = command.takeFirst();
    QProcess process;
    process.start(program, command << path);
    // Also false when the program could not be started, not just after the 60 seconds.
    if (!process.waitForFinished(60000))
        return { QStringLiteral("scanner did not finish") };
    // The exit code is not looked at: a scanner that reads nothing yields an empty list, which
    // fails the comparison. Skipping empty parts drops the piece after the final newline.
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Dark and light pixels both present: something was drawn.
bool hasBarsAndSpaces(const QImage &image)
{
    bool dark = false;
    bool light = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int gray = qGray(image.pixel(x, y));
            // Grays from 64 to 192 count as neither, so a uniformly gray image does not pass. A
            // null image has no pixels and gives false.
            dark = dark || gray < 64;
            light = light || gray > 192;
        }
    }
    return dark && light;
}

} // namespace

class ZintBarcodeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void validate_data();
    void validate();
    void validateStartsFromAFreshResult();
    void renderedSymbolsScan_data();
    void renderedSymbolsScan();
    void symbolsWithoutAScanner();
    void roundAndSquareBracketsEncodeAlike();
    void scaleQuietZoneAndText();
    void refusedRequests();
    void namesAndModes();

private:
    // The metadata expected for every request, valid or not. The symbology is the normalized name,
    // not the one requested.
    static QVariantMap baseMetadata(const QString &symbology, int dpi);

    // Null until initTestCase() has filled it. Its logger keeps lines across tests unless a test
    // clears them.
    std::unique_ptr<HostedPlugin<IBarcodePlugin, RecordingLogger>> m_host;
};

void ZintBarcodeTest::initTestCase()
{
    // A failure here keeps Qt Test from running the other tests, so a missing scanner is reported
    // once, by name, and not as a series of wrong scans.
    for (const char *tool : { "zbarimg", "dmtxread" })
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(), tool);
    m_host = std::make_unique<HostedPlugin<IBarcodePlugin, RecordingLogger>>(pluginId);
    QVERIFY2(m_host->plugin, qPrintable(m_host->entry.error));
}

QVariantMap ZintBarcodeTest::baseMetadata(const QString &symbology, int dpi)
{
    return QVariantMap { { "symbology", symbology }, { "quietZone", true }, { "showHumanReadable", false },
        { "dpi", dpi } };
}

// A row with an empty errors list is one that must validate; warnings never affect the verdict.
// The order within errors and warnings is part of the expectation.
void ZintBarcodeTest::validate_data()
{
    QTest::addColumn<QString>("symbology");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QVariantMap>("metadata");

    // Takes the map by value and returns the extended copy. For a valid EAN or UPC value all four
    // text keys hold the same digits.
    const auto withEanKeys = [](QVariantMap map, const QString &value) {
        for (const char *key : { "humanReadable", "machineReadable", "humanReadableText", "hri" })
            map.insert(QLatin1String(key), value);
        return map;
    };
    const QString ean = QStringLiteral("4006381333931");
    QTest::newRow("EAN13") << "EAN13" << ean << 300 << QStringList() << QStringList()
                           << withEanKeys(baseMetadata("EAN13", 300), ean);
    // Normalizing trims, raises case and turns "-" into "_", giving "EAN_13". That spelling is
    // reported as it is and not reduced to "EAN13".
    QTest::newRow("ean-13 with blanks") << " ean-13 " << ean << 300 << QStringList() << QStringList()
                                        << withEanKeys(baseMetadata("EAN_13", 300), ean);
    QTest::newRow("UPC_A") << "UPC_A"
                           << "036000291452" << 300 << QStringList() << QStringList()
                           << withEanKeys(baseMetadata("UPC_A", 300), "036000291452");
    // With a wrong length, none of the four text keys is set.
    QTest::newRow("EAN8 of 7 digits") << "Ean8"
                                      << "9638507" << 300 << QStringList { "EAN-8 must contain 8 digits." }
                                      << QStringList() << baseMetadata("EAN8", 300);
    // The first twelve digits weighted 1, 3, 1, 3 and so on add up to 89, so the check digit must
    // be 1 and the final 2 is refused. humanReadable and machineReadable are still reported, but
    // humanReadableText and hri are not.
    QVariantMap wrongDigit = baseMetadata("EAN13", 300);
    wrongDigit.insert("humanReadable", "4006381333932");
    wrongDigit.insert("machineReadable", "4006381333932");
    QTest::newRow("EAN13 wrong check digit")
        << "EAN13"
        << "4006381333932" << 300 << QStringList { "EAN-13 has an invalid modulo-10 check digit." }
        << QStringList() << wrongDigit;
    // The same number as the valid EAN-13 row, in 13 non-ASCII digits: the length is right, yet
    // only 0 to 9 count as numeric.
    QTest::newRow("EAN13 in Arabic-Indic digits")
        << "EAN13"
        << QString::fromUtf8("\u0664\u0660\u0660\u0666\u0663\u0668\u0661\u0663\u0663\u0663\u0669\u0663\u0661")
        << 300 << QStringList { "EAN-13 must be numeric." } << QStringList() << baseMetadata("EAN13", 300);
    // Errors accumulate: the general check for an empty value comes first, then the length check
    // of the symbology.
    QTest::newRow("EAN13 empty") << "EAN13"
                                 << "" << 300
                                 << QStringList { "Barcode value is empty.",
                                        "EAN-13 must contain 13 digits." }
                                 << QStringList() << baseMetadata("EAN13", 300);
    // Only outer blanks are trimmed, so the name stays unknown. The error quotes the name as
    // requested, the metadata holds the normalized one.
    QTest::newRow("inner space") << "Code 128"
                                 << "ABC" << 300 << QStringList { "Unsupported barcode symbology: Code 128" }
                                 << QStringList() << baseMetadata("CODE 128", 300);
    // The two spaces in the message are right: one belongs to the text, the other is the leading
    // blank of the requested name. Even 0 dpi is just a warning.
    QTest::newRow("unknown and empty at 0 dpi")
        << " ITF14"
        << "" << 0 << QStringList { "Barcode value is empty.", "Unsupported barcode symbology:  ITF14" }
        << QStringList { "Barcode DPI is low for print validation." } << baseMetadata("ITF14", 0);
    // This row and the next pin the limit: 150 dpi passes silently, 149 warns.
    QTest::newRow("150 dpi") << "qr-code"
                             << "X" << 150 << QStringList() << QStringList() << baseMetadata("QR_CODE", 150);
    QTest::newRow("149 dpi") << "QRCODE"
                             << "X" << 149 << QStringList()
                             << QStringList { "Barcode DPI is low for print validation." }
                             << baseMetadata("QRCODE", 149);
    // GS1 data is reported in two notations whichever was entered: round brackets for people,
    // square ones for the machine.
    QVariantMap sscc = baseMetadata("GS1_128", 300);
    sscc.insert("humanReadable", "(00)340123451234567895");
    sscc.insert("machineReadable", "[00]340123451234567895");
    sscc.insert("applicationIdentifierCount", qint64(1));
    sscc.insert("hri", "(00)340123451234567895");
    QTest::newRow("GS1_128 SSCC") << "GS1_128"
                                  << "[00]340123451234567895" << 300 << QStringList() << QStringList()
                                  << sscc;
    // An application identifier outside the table gives a warning and the request stays valid.
    // Here round brackets are entered and machineReadable gets square ones.
    QVariantMap unknownAi = baseMetadata("GS1_QR", 300);
    unknownAi.insert("humanReadable", "(99)X");
    unknownAi.insert("machineReadable", "[99]X");
    unknownAi.insert("applicationIdentifierCount", qint64(1));
    unknownAi.insert("hri", "(99)X");
    QTest::newRow("gs1-qr unknown AI")
        << "gs1-qr"
        << "(99)X" << 300 << QStringList()
        << QStringList { "GS1 AI 99 is not in the built-in validation table." } << unknownAi;
    QTest::newRow("GS1_QR_CODE unbracketed")
        << "GS1_QR_CODE"
        << "0109501101530003" << 300
        << QStringList { "GS1 data must use bracketed AIs such as [01] or (01)." } << QStringList()
        << baseMetadata("GS1_QR_CODE", 300);
    // In a GS1 symbology [01] would call for 14 digits. A plain QR code takes the same text as
    // free data and reports no GS1 keys.
    QTest::newRow("QR_CODE with brackets is not GS1")
        << "QR_CODE"
        << "[01]124" << 300 << QStringList() << QStringList() << baseMetadata("QR_CODE", 300);
}

void ZintBarcodeTest::validate()
{
    QFETCH(QString, symbology);
    QFETCH(QString, value);
    QFETCH(int, dpi);
    QFETCH(QStringList, errors);
    QFETCH(QStringList, warnings);
    QFETCH(QVariantMap, metadata);

    BarcodeValidationResult result;
    // The verdict is given three times, as return value, as result.valid and by the absence of
    // errors, and all three have to agree.
    QCOMPARE(m_host->plugin->validate(request(symbology, value, dpi), result), errors.isEmpty());
    QCOMPARE(result.valid, errors.isEmpty());
    QCOMPARE(result.errors, errors);
    QCOMPARE(result.warnings, warnings);
    // Compares the whole map, so an unexpected extra key fails as well as a missing one.
    QCOMPARE(result.metadata, metadata);
}

void ZintBarcodeTest::validateStartsFromAFreshResult()
{
    BarcodeValidationResult result;
    // Leftovers of an earlier use: any that survived would show up in the comparisons below.
    result.errors << "stale error";
    result.warnings << "stale warning";
    result.metadata.insert("stale", true);
    // 100 dpi makes the request valid with exactly one warning. If the second call appended to the
    // result, the warning would be there twice.
    const BarcodeRequest upc = request("upca", "036000291452", 100);
    QVERIFY(m_host->plugin->validate(upc, result));
    const BarcodeValidationResult first = result;
    QVERIFY(m_host->plugin->validate(upc, result));
    QCOMPARE(result.errors, QStringList());
    QCOMPARE(result.warnings, QStringList { "Barcode DPI is low for print validation." });
    QVERIFY(!result.metadata.contains("stale"));
    QCOMPARE(result.metadata, first.metadata);
    QVERIFY(m_host->logger.lines.filter("ERROR").isEmpty());
}

void ZintBarcodeTest::renderedSymbolsScan_data()
{
    QTest::addColumn<QString>("symbology");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("scanner");
    QTest::addColumn<QStringList>("scanned");

    // With -q zbarimg prints the decoded data without its closing summary.
    const QStringList zbar { "zbarimg", "-q" };
    const QStringList dmtx { "dmtxread" };
    QTest::newRow("EAN13") << "EAN13"
                           << "4006381333931" << zbar << QStringList { "EAN-13:4006381333931" };
    QTest::newRow("EAN8") << "ean-8"
                          << "96385074" << zbar << QStringList { "EAN-8:96385074" };
    // zbar reports UPC-A as EAN-13 with a leading zero unless UPC-A is enabled explicitly.
    QTest::newRow("UPCA") << "UPCA"
                          << "036000291452" << QStringList { "zbarimg", "-q", "-Supca.enable" }
                          << QStringList { "UPC-A:036000291452" };
    QTest::newRow("CODE128") << "CODE128"
                             << "ABC-123 x" << zbar << QStringList { "CODE-128:ABC-123 x" };
    // Outside GS1 mode the brackets are data and must be read back. The umlaut and the sharp s
    // check that text beyond ASCII survives.
    QTest::newRow("QR_CODE") << "qr-code"
                             << "[01]Grüße" << zbar << QStringList { "QR-Code:[01]Grüße" };
    // GS1 mode: the brackets are not data, and a variable-length field that is followed by
    // another ends with a separator (zbarimg shows it as a group separator, dmtxread not at all).
    QTest::newRow("GS1_128") << "GS1_128"
                             << "(01)09501101530003(10)LOT1(21)S1" << zbar
                             << QStringList { "CODE-128:010950110153000310LOT1\\x1d21S1" };
    // AI 01 has a fixed length and AI 17 comes last, so no separator is expected between or after
    // them.
    QTest::newRow("GS1_QR_CODE") << "GS1_QR_CODE"
                                 << "[01]09501101530003[17]270630" << zbar
                                 << QStringList { "QR-Code:010950110153000317270630" };
    QTest::newRow("DATAMATRIX") << "DATAMATRIX"
                                << "Lot 42" << dmtx << QStringList { "Lot 42" };
    // AI 10 stands first here, so the elements must keep the order in which they were entered.
    QTest::newRow("GS1_DATAMATRIX") << "gs1-data-matrix"
                                    << "[10]L7[01]09501101530003" << dmtx
                                    << QStringList { "10L70109501101530003" };
}

void ZintBarcodeTest::renderedSymbolsScan()
{
    QFETCH(QString, symbology);
    QFETCH(QString, value);
    QFETCH(QStringList, scanner);
    QFETCH(QStringList, scanned);

    const QImage image = m_host->plugin->renderBarcode(request(symbology, value));
    QVERIFY(!image.isNull());
    QCOMPARE(image.format(), QImage::Format_RGB888);
    QStringList read = scan(image, scanner);
    // Makes the unprintable separator visible as the four characters \x1d, the form in which the
    // rows spell it.
    for (QString &line : read)
        line.replace(QChar(0x1d), QStringLiteral("\\x1d"));
    QCOMPARE(read, scanned);
}

void ZintBarcodeTest::symbolsWithoutAScanner()
{
    // No scanner here reads these two; they must still come out as drawn symbols.
    for (const char *symbology : { "AZTEC", "pdf417" }) {
        const QImage image = m_host->plugin->renderBarcode(request(symbology, "Lot 42 / 2027-06-30"));
        QVERIFY2(!image.isNull(), symbology);
        QCOMPARE(image.format(), QImage::Format_RGB888);
        // A blank image would pass the two checks before this one.
        QVERIFY2(hasBarsAndSpaces(image), symbology);
    }
}

void ZintBarcodeTest::roundAndSquareBracketsEncodeAlike()
{
    const QImage round = m_host->plugin->renderBarcode(request("GS1_128", "(00)340123451234567895"));
    const QImage square = m_host->plugin->renderBarcode(request("GS1_128", "[00]340123451234567895"));
    // Two null images compare equal, so without this check the comparison would also pass if both
    // renderings failed.
    QVERIFY(!round.isNull());
    QCOMPARE(round, square);
}

void ZintBarcodeTest::scaleQuietZoneAndText()
{
    BarcodeRequest code = request("CODE128", "ABC123");
    // Without the quiet zone the size follows from the modules alone, which makes the exact
    // factors below hold.
    code.quietZone = false;
    const QImage plain = m_host->plugin->renderBarcode(code);
    QVERIFY(!plain.isNull());

    // Doubling at 4 and halving at 1 show that the scale without this option is 2. The option is
    // accepted as text here and as a number below.
    code.options.insert("scale", "4");
    const QImage doubled = m_host->plugin->renderBarcode(code);
    QCOMPARE(doubled.size(), plain.size() * 2);
    code.options.insert("scale", 1.0);
    QCOMPARE(m_host->plugin->renderBarcode(code).size(), plain.size() / 2);
    // Back to the default scale, as the comparisons that follow are again made against plain.
    code.options.clear();

    // The resolution is checked, not drawn: the modules come from the scale alone.
    code.dpi = 600;
    QCOMPARE(m_host->plugin->renderBarcode(code).size(), plain.size());

    code.quietZone = true;
    const QImage quiet = m_host->plugin->renderBarcode(code);
    // For this linear code the quiet zone is added at the sides only, so the height must not
    // change.
    QCOMPARE(quiet.height(), plain.height());
    QVERIFY(quiet.width() > plain.width());
    QCOMPARE(scan(quiet, { "zbarimg", "-q" }), QStringList { "CODE-128:ABC123" });

    code.showHumanReadable = true;
    // The readable line needs room of its own in addition to the bars.
    QVERIFY(m_host->plugin->renderBarcode(code).height() > quiet.height());
    QVERIFY(m_host->logger.lines.filter("ERROR").isEmpty());
}

void ZintBarcodeTest::refusedRequests()
{
    // Requests that do not validate render nothing and log nothing.
    m_host->logger.lines.clear();
    QVERIFY(m_host->plugin->renderBarcode(request("EAN13", "4006381333932")).isNull());
    QVERIFY(m_host->plugin->renderBarcode(request("Code 128", "ABC")).isNull());
    QVERIFY(m_host->plugin->renderBarcode(request("GS1_QR_CODE", "0109501101530003")).isNull());
    QVERIFY(m_host->logger.lines.isEmpty());

    // Requests that validate but that zint refuses: too long for the symbology, and GS1 data
    // that only zint's own checks know to be wrong (AI 3103 takes six digits).
    const BarcodeRequest refused[] = {
        request("QR_CODE", QString(8000, QLatin1Char('A'))),
        request("GS1_128", "[01]09501101530003[3103]00050"),
    };
    for (const BarcodeRequest &r : refused) {
        // Cleared for each request, so that the count of one below belongs to this rendering
        // alone.
        m_host->logger.lines.clear();
        BarcodeValidationResult result;
        // Shows that the plug-in's own checks accept the request, so the null image that follows
        // comes from zint's refusal.
        QVERIFY(m_host->plugin->validate(r, result));
        QVERIFY(m_host->plugin->renderBarcode(r).isNull());
        QCOMPARE(m_host->logger.lines.size(), 1);
        QVERIFY2(m_host->logger.lines.first().startsWith("ERROR Zint render failed: "),
            qPrintable(m_host->logger.lines.first()));
        // Something must follow the prefix: the log line has to carry a reason.
        QVERIFY(m_host->logger.lines.first().size() > int(strlen("ERROR Zint render failed: ")));
    }
}

void ZintBarcodeTest::namesAndModes()
{
    // Counts the listed names only; more spellings than these are accepted.
    QCOMPARE(m_host->plugin->supportedSymbologies().size(), 11);
    // Every spelling the plug-in accepts validates and renders, also those it does not list.
    for (const char *name :
        { "aztec", "Code128", "datamatrix", "GS1_DATA_MATRIX", "gs1-qr", "QRCODE", "PDF417" })
        QVERIFY2(!m_host->plugin->renderBarcode(request(name, "[01]09501101530003")).isNull(), name);
    const QStringList listed = m_host->plugin->supportedSymbologies();
    for (const QString &name : listed) {
        BarcodeValidationResult result;
        // The verdict is ignored on purpose: "X" is no valid EAN or GS1 value, and only the error
        // about an unsupported name matters here.
        m_host->plugin->validate(request(name, "X"), result);
        QVERIFY2(!result.errors.contains("Unsupported barcode symbology: " + name), qPrintable(name));
    }
}

QTEST_MAIN(ZintBarcodeTest)
#include "tst_zint_barcode.moc"
