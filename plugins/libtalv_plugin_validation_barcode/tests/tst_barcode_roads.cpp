// One table over every registered style and a set of values: the designer's live check, the
// validation plug-in and the real talv-label-batch must agree on what prints, and what prints must
// scan back as the value (zxing-cpp, and zbarimg for the linear symbols it reads).

#include "../../../apps/designer/pages/tests/ObjectEditorFixture.h"
#include "HostedPlugin.h"
#include "ValidationTestKit.h"

#include "barcode/Backends.h"
#include "merge/Factory.h"
#include "model/ModelBarcodeObject.h"

#include <talv/plugins/IValidationPlugin.h>

#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using talv::plugins::IValidationPlugin;
using talv::plugins::testing::HostedPlugin;
using talv::plugins::testing::RecordingLogger;
using quorvel::barcode::Backends;
using quorvel::barcode::Style;

namespace {

// Each style in a cell of a grid on one tall label, its box at the cell's left. The cells are wide:
// a built-in linear symbol keeps its own module and runs past its box with punctuation-heavy data.
constexpr int columns = 3;
constexpr double cellW = 200, cellH = 45, symbolW = 90, symbolH = 30, symbolX = 5; // mm
constexpr int dpi = 200;

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run run(const QString &program, const QStringList &args, const QString &workDir = QString())
{
    QProcess p;
    if (!workDir.isEmpty())
        p.setWorkingDirectory(workDir);
    p.start(program, args);
    Run r;
    if (!p.waitForStarted(10000) || !p.waitForFinished(240000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

QString xmlEscaped(const QString &text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('"'), QStringLiteral("&quot;"));
}

// A project with one barcode per style; "${v}" comes from values.csv beside it, or each style's own
// example digits when literal.
QString writeProject(const QString &dir, const QList<Style> &styles, const QString &value, bool ownDigits)
{
    const int rows = (styles.size() + columns - 1) / columns;
    QString objects;
    for (int i = 0; i < styles.size(); ++i) {
        const Style &style = styles.at(i);
        const QString data = ownDigits ? style.defaultDigits() : QStringLiteral("${v}");
        objects += QStringLiteral(
            "    <Object-barcode x=\"%1mm\" y=\"%2mm\" w=\"%3mm\" h=\"%4mm\" backend=\"%5\" "
            "style=\"%6\" data=\"%7\" text=\"false\"/>\n")
                       .arg((i % columns) * cellW + symbolX)
                       .arg((i / columns) * cellH + (cellH - symbolH) / 2)
                       .arg(symbolW)
                       .arg(symbolH)
                       .arg(style.backendId(), style.id(), xmlEscaped(data));
    }
    const QString w = QString::number(columns * cellW), h = QString::number(rows * cellH);
    const QString project = QStringLiteral(
        "<?xml version=\"1.0\"?>\n<Quorvel-document version=\"4.0\">\n"
        "  <Template brand=\"Test\" part=\"G1\" size=\"Other\" width=\"%1mm\" height=\"%2mm\" description=\"Grid\">\n"
        "    <Label-rectangle id=\"0\" width=\"%1mm\" height=\"%2mm\" round=\"0mm\" x_waste=\"0pt\" y_waste=\"0pt\">\n"
        "      <Layout nx=\"1\" ny=\"1\" x0=\"0mm\" y0=\"0mm\" dx=\"%1mm\" dy=\"%2mm\"/>\n"
        "    </Label-rectangle>\n  </Template>\n  <Objects id=\"0\" rotate=\"false\">\n%3  </Objects>\n"
        "  <Merge type=\"Text/Comma/Line1Keys\" src=\"values.csv\"/>\n  <Data/>\n</Quorvel-document>\n")
                                .arg(w, h, objects);
    QFile csv(dir + QStringLiteral("/values.csv"));
    if (!csv.open(QIODevice::WriteOnly))
        return QString();
    QByteArray field = value.toUtf8();
    field.replace('"', "\"\"");
    csv.write("v\n\"" + field + "\"\n");
    csv.close();
    const QString path = dir + QStringLiteral("/grid.talv");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(project.toUtf8());
    return path;
}

// The AIs whose values have a length fixed by GS1 (no separator follows them); every other
// element ends with FNC1, which a decoder reports as GS (0x1d), unless it is the last.
bool fixedLengthAi(const QString &ai)
{
    static const QStringList prefixes { "00", "01", "02", "03", "04", "11", "12", "13", "14", "15", "16",
        "17", "18", "19", "20", "31", "32", "33", "34", "35", "36", "41" };
    return prefixes.contains(ai.left(2));
}

// What the symbol must scan as: GS1 data as the decoders report an element string (flagged GS1,
// the AIs as typed, each followed by its value; DataBar Expanded in its human-readable form), EAN/UPC
// with the check digit the encoder adds, Code 39 with its modulo-43 check character. The elements
// are the row's own, written out by hand: what the user meant by the brackets they typed.
QString expectedScan(const Style &style, const QString &value, const QStringList &elements)
{
    if (Backends::dataCheck(style, value) == Backends::DataCheck::Gs1) {
        const bool dataBar = style.id().startsWith(QLatin1String("rss"));
        QString scanned;
        for (int i = 0; i + 1 < elements.size(); i += 2) {
            if (dataBar) {
                scanned += QLatin1Char('(') + elements.at(i) + QLatin1Char(')') + elements.at(i + 1);
                continue;
            }
            scanned += elements.at(i) + elements.at(i + 1);
            if (i + 2 < elements.size() && !fixedLengthAi(elements.at(i)))
                scanned += QChar(0x1d);
        }
        return QStringLiteral("GS1 ") + scanned;
    }
    QString expected = value;
    if (style.backendId().isEmpty() && (style.id() == QLatin1String("ean-13") || style.id() == QLatin1String("upc-a"))) {
        int sum = 0;
        for (int i = 0; i < value.size(); ++i)
            sum += value.at(value.size() - 1 - i).digitValue() * (i % 2 == 0 ? 3 : 1);
        expected += QString::number((10 - sum % 10) % 10);
    }
    if (style.id() == QLatin1String("code39")) {
        static const QString set = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%");
        int sum = 0;
        for (const QChar c : value)
            sum += int(set.indexOf(c));
        expected += set.at(sum % 43);
    }
    return expected;
}

// The styles whose symbols the decoders read, with zxing-cpp's format name (dmtxread reads Data
// Matrix) and whether zbarimg reads them too.
struct Reader
{
    QString zxingFormat;
    bool zbar = false;
};

const QMap<QString, Reader> &readable()
{
    static const QMap<QString, Reader> styles {
        { QStringLiteral("code39"), { QStringLiteral("Code39"), true } },
        { QStringLiteral("ean-13"), { QStringLiteral("EAN13"), true } },
        { QStringLiteral("upc-a"), { QStringLiteral("UPCA"), true } },
        { QStringLiteral("datamatrix"), { QStringLiteral("DataMatrix"), false } },
        { QStringLiteral("qrencode::qrcode"), { QStringLiteral("QRCode"), true } },
        { QStringLiteral("zint::code128"), { QStringLiteral("Code128"), true } },
        { QStringLiteral("zint::code128b"), { QStringLiteral("Code128"), true } },
        { QStringLiteral("zint::code39"), { QStringLiteral("Code39"), true } },
        { QStringLiteral("zint::code93"), { QStringLiteral("Code93"), true } },
        { QStringLiteral("zint::gs1-128"), { QStringLiteral("Code128"), false } },
        { QStringLiteral("zint::rssexp"), { QStringLiteral("DataBarExpanded"), false } },
        { QStringLiteral("zint::rssse"), { QStringLiteral("DataBarExpanded"), false } },
        { QStringLiteral("zint::dmtx"), { QStringLiteral("DataMatrix"), false } },
        { QStringLiteral("zint::qr"), { QStringLiteral("QRCode"), true } },
        { QStringLiteral("zint::pdf"), { QStringLiteral("PDF417"), false } },
        { QStringLiteral("zint::aztec"), { QStringLiteral("Aztec"), false } },
        { QStringLiteral("zint::dpd"), { QStringLiteral("Code128"), true } },
    };
    return styles;
}

// The symbologies that Debian's zint 2.11 lacks: their styles draw nothing there.
const QStringList &missingFromZint211()
{
    static const QStringList styles { QStringLiteral("zint::rm2dm"), QStringLiteral("zint::upus10") };
    return styles;
}

// A run that succeeded says nothing about barcodes: no error or warning line, and no line of
// the encoders' own diagnostics (for the designer's preview of the data or a style's example).
QStringList quietRunFaults(const QByteArray &err)
{
    QStringList faults;
    for (const QString &line : QString::fromUtf8(err).split(QLatin1Char('\n'))) {
        static const QRegularExpression zintText(QStringLiteral("(Error|Warning) \\d+:"));
        if (line.startsWith(QLatin1String("Error")) || line.startsWith(QLatin1String("Warning"))
            || line.contains(QLatin1String("Zint::")) || zintText.match(line).hasMatch())
            faults << QStringLiteral("a successful run wrote: ") + line;
    }
    return faults;
}

} // namespace

class BarcodeRoadsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyRoadAgreesOnEveryStyle_data();
    void everyRoadAgreesOnEveryStyle();

private:
    std::unique_ptr<HostedPlugin<IValidationPlugin, RecordingLogger>> m_host;
};

void BarcodeRoadsTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The rasterised grid is a tall page.
    QImageReader::setAllocationLimit(0);
    Backends::init();
    m_host = std::make_unique<HostedPlugin<IValidationPlugin, RecordingLogger>>(
        QStringLiteral("com.talv.plugins.validation.barcode"));
    QVERIFY2(m_host->plugin, qPrintable(m_host->entry.error));
    if (run(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), QStringLiteral("import zxingcpp, PIL") })
            .exitCode
        != 0)
        QFAIL("zxing-cpp for the system Python is needed: scripts/install-deps.sh");
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QFAIL("zbarimg and pdftoppm are needed: scripts/install-deps.sh");
}

void BarcodeRoadsTest::everyRoadAgreesOnEveryStyle_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("ownDigits");
    // For the styles that encode the value as GS1: AI, value, AI, value, ... as meant.
    QTest::addColumn<QStringList>("elements");
    const QString gtin = QStringLiteral("09501101530003");
    QTest::newRow("plain ascii") << QStringLiteral("ABC123") << false << QStringList();
    QTest::newRow("leading bracket") << QStringLiteral("[LOT 7]") << false << QStringList();
    QTest::newRow("nul byte") << QString::fromLatin1("AB\0CD", 5) << false << QStringList();
    QTest::newRow("utf-8") << QString::fromUtf8("Gr\xc3\xb6\xc3\x9f"
                                                "e 7")
                           << false << QStringList();
    QTest::newRow("gs1 square") << QStringLiteral("[01]09501101530003[10]ABC") << false
                                << QStringList { "01", gtin, "10", "ABC" };
    QTest::newRow("gs1 round") << QStringLiteral("(01)09501101530003(10)ABC") << false
                               << QStringList { "01", gtin, "10", "ABC" };
    // The first bracket sets the form; the other kind is data of the value.
    QTest::newRow("gs1 square, round brackets in a lot") << QStringLiteral(
        "[01]09501101530003[10]A(21)5") << false << QStringList { "01", gtin, "10", "A(21)5" };
    QTest::newRow("gs1 square, a lot in round brackets") << QStringLiteral(
        "[01]09501101530003[10]AB(C)") << false << QStringList { "01", gtin, "10", "AB(C)" };
    // Set 82 punctuation in four rows: a longer value is too dense for the linear symbols' boxes.
    QTest::newRow("gs1 square, set 82 punctuation 1") << QStringLiteral("[01]09501101530003[21]!\"%&'")
                                                      << false << QStringList { "01", gtin, "21", "!\"%&'" };
    QTest::newRow("gs1 square, set 82 punctuation 2") << QStringLiteral("[01]09501101530003[21]()*+,")
                                                      << false << QStringList { "01", gtin, "21", "()*+," };
    QTest::newRow("gs1 square, set 82 punctuation 3") << QStringLiteral("[01]09501101530003[21]-./:;")
                                                      << false << QStringList { "01", gtin, "21", "-./:;" };
    QTest::newRow("gs1 square, set 82 punctuation 4") << QStringLiteral("[01]09501101530003[21]<=>?_")
                                                      << false << QStringList { "01", gtin, "21", "<=>?_" };
    QTest::newRow("gs1 round, closing bracket in a lot") << QStringLiteral(
        "(01)09501101530003(10)A)B(21)7") << false << QStringList { "01", gtin, "10", "A)B", "21", "7" };
    // Square brackets are outside set 82: refused where GS1 is encoded, text elsewhere.
    QTest::newRow("gs1 round, square brackets in a lot")
        << QStringLiteral("(01)09501101530003(10)A[21]5") << false << QStringList();
    QTest::newRow("gs1 outside set 82")
        << QStringLiteral("[01]09501101530003[10]LOT 12") << false << QStringList();
    QTest::newRow("twelve digits") << QStringLiteral("400638133393") << false << QStringList();
    QTest::newRow("thirteen digits") << QStringLiteral("4006381333931") << false << QStringList();
    // The GS1 styles' example is "[01]12345678901231".
    QTest::newRow("each style's example") << QString() << true << QStringList { "01", "12345678901231" };
}

void BarcodeRoadsTest::everyRoadAgreesOnEveryStyle()
{
    QFETCH(QString, value);
    QFETCH(bool, ownDigits);
    QFETCH(QStringList, elements);
    const QList<Style> &styles = Backends::styleList();
    QStringList faults;

    // (a) the live check and (b) the validation plug-in, per style.
    QMap<QString, bool> valid;
    for (const Style &style : styles) {
        const QString data = ownDigits ? style.defaultDigits() : value;
        pagestest::EditorFixture f;
        auto *barcode = new quorvel::model::ModelBarcodeObject;
        barcode->setBcStyle(style);
        barcode->setBcData(QStringLiteral("seed"));
        f.add(barcode);
        f.ui()->barcodeDataEdit->setPlainText(data);
        const QString live = f.ui()->barcodeValidationLabel->text();
        const bool liveValid = !live.isEmpty() && !live.startsWith(QStringLiteral("✗"));

        auto model = validationtest::document();
        validationtest::addBarcode(*model, style.backendId(), style.id(), data);
        const bool passes = validationtest::codes(m_host->plugin->validateDocument(*model, QVariantMap()))
                                .contains(QStringLiteral("barcode-valid"));
        if (liveValid != passes)
            faults << QStringLiteral("%1: live check \"%2\", validation %3")
                          .arg(style.fullId(), live, passes ? "passes" : "fails");
        valid.insert(style.fullId(), passes);
    }

    // (c) the real export: every style in one project; each refusal names its style.
    QTemporaryDir dir;
    const QString program = QStringLiteral(TALV_BIN_DIR "/talv-label-batch");
    Run all = run(program, { QStringLiteral("-o"), QStringLiteral("all.pdf"), writeProject(dir.path(), styles, value, ownDigits) },
        dir.path());
    static const QRegularExpression refused(QStringLiteral("for style ((?:[a-z0-9-]+::)?[a-z0-9-]+)"));
    QSet<QString> refusedStyles;
    for (const QString &line : QString::fromUtf8(all.err).split(QLatin1Char('\n'))) {
        if (!line.startsWith(QStringLiteral("Error:")))
            continue;
        const QRegularExpressionMatch m = refused.match(line);
        if (m.hasMatch())
            refusedStyles.insert(m.captured(1));
        else if (!line.contains(QStringLiteral("problem")))
            faults << QStringLiteral("refusal that names no style: ") + line;
    }
    QList<Style> printing;
    for (const Style &style : styles) {
        const bool prints = !refusedStyles.contains(style.fullId());
        if (prints != valid.value(style.fullId()))
            faults << QStringLiteral("%1: export %2, validation %3")
                          .arg(style.fullId(), prints ? "prints" : "refuses", prints ? "fails" : "passes");
        // A style's own example is what a new barcode starts with: it prints, unless the linked
        // zint lacks the symbology (the README names those).
        if (ownDigits && !prints && !missingFromZint211().contains(style.fullId()))
            faults << QStringLiteral("%1: its example \"%2\" does not print").arg(style.fullId(), style.defaultDigits());
        // A row's elements are valid GS1: every style that encodes the value as GS1 prints it.
        const QString data = ownDigits ? style.defaultDigits() : value;
        if (!prints && !elements.isEmpty() && Backends::dataCheck(style, data) == Backends::DataCheck::Gs1)
            faults << QStringLiteral("%1 \"%2\": refused, though its elements are valid")
                          .arg(style.fullId(), data);
        if (prints)
            printing << style;
    }
    QCOMPARE(all.exitCode == 0, refusedStyles.isEmpty());
    if (all.exitCode == 0)
        faults << quietRunFaults(all.err);

    // What prints scans back as the value.
    if (!printing.isEmpty()) {
        const Run ok = run(program,
            { QStringLiteral("-o"), QStringLiteral("ok.pdf"), writeProject(dir.path(), printing, value, ownDigits) },
            dir.path());
        QVERIFY2(ok.exitCode == 0, ok.err.constData());
        faults << quietRunFaults(ok.err);
        QVERIFY(run(QStringLiteral("pdftoppm"),
                    { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-png"),
                        QStringLiteral("-singlefile"), QStringLiteral("ok.pdf"), QStringLiteral("page") },
                    dir.path())
                    .exitCode
            == 0);
        const QImage page(dir.filePath(QStringLiteral("page.png")));
        QVERIFY(!page.isNull());
        const double pxPerMm = dpi / 25.4;
        QStringList crops;
        QList<Style> read;
        for (int i = 0; i < printing.size(); ++i) {
            if (!readable().contains(printing.at(i).fullId()))
                continue;
            // This zxing-cpp misses a DataBar Expanded of one element (zint's own picture of it too).
            if (printing.at(i).id().startsWith(QLatin1String("rss")) && elements.size() <= 2)
                continue;
            const QRect cell(qRound((i % columns) * cellW * pxPerMm), qRound((i / columns) * cellH * pxPerMm),
                qRound(cellW * pxPerMm), qRound(cellH * pxPerMm));
            const QString path = dir.filePath(QStringLiteral("cell%1.png").arg(i));
            QVERIFY(page.copy(cell).save(path));
            crops << path << readable().value(printing.at(i).fullId()).zxingFormat;
            read << printing.at(i);
        }
        static const char script[] = "import sys, zxingcpp\n"
                                     "from PIL import Image\n"
                                     "for path, name in zip(sys.argv[1::2], sys.argv[2::2]):\n"
                                     "    image = Image.open(path)\n"
                                     "    format = zxingcpp.barcode_formats_from_str(name)\n"
                                     "    found = zxingcpp.read_barcode(image, formats=format)\n"
                                     // Its Aztec finder looks near the middle: a square symbol sits at the left.
                                     "    if not found:\n"
                                     "        found = zxingcpp.read_barcode(image.crop((0, 0, image.height, image.height)), formats=format)\n"
                                     "    gs1 = found and found.symbology_identifier in (']C1', ']d2', ']Q3', ']z3', ']e0')\n"
                                     "    text = ('GS1 ' if gs1 else '') + found.text if found else ''\n"
                                     "    print(text.encode('utf-8').hex() if found else '-')\n";
        const Run decoded
            = run(QStringLiteral("/usr/bin/python3"), QStringList { QStringLiteral("-c"), QString::fromLatin1(script) } + crops);
        QVERIFY2(decoded.exitCode == 0, decoded.err.constData());
        const QList<QByteArray> zxing = decoded.out.split('\n');
        for (int i = 0; i < read.size(); ++i) {
            const Style &style = read.at(i);
            const QString data = ownDigits ? style.defaultDigits() : value;
            const QString expected = expectedScan(style, data, elements);
            const QByteArray hex = zxing.value(i).trimmed();
            QString got = hex == "-" ? QStringLiteral("nothing") : QString::fromUtf8(QByteArray::fromHex(hex));
            // This zxing-cpp misses zint's rectangular Data Matrix, flags no GS1 on it and guesses the
            // character set: libdmtx reads Data Matrix as the standard says (Latin-1 bytes; no GS1 flag).
            const bool dataMatrix = style.id() == QLatin1String("dmtx") || style.id() == QLatin1String("datamatrix");
            QString want = expected;
            if (dataMatrix) {
                got = QString::fromLatin1(run(QStringLiteral("dmtxread"), { QStringLiteral("-N1"), crops.at(2 * i) }).out);
                // dmtxread drops FNC1, the separators included.
                want.remove(QRegularExpression(QStringLiteral("^GS1 "))).remove(QChar(0x1d));
            }
            if (got != want)
                faults << QStringLiteral("%1 \"%2\": %3 reads \"%4\"")
                              .arg(style.fullId(), data,
                                  dataMatrix ? "dmtxread" : "zxing-cpp", got);
            // zbarimg guesses the character set of 8-bit data: it reads ASCII values only.
            bool ascii = true;
            for (const QChar c : data)
                ascii = ascii && c.unicode() < 0x80;
            if (readable().value(style.fullId()).zbar && ascii) {
                const Run zbar = run(QStringLiteral("zbarimg"),
                    { QStringLiteral("-q"), QStringLiteral("--raw"), QStringLiteral("-Supca.enable"), crops.at(2 * i) });
                QByteArray scanned = zbar.out;
                if (scanned.endsWith('\n'))
                    scanned.chop(1);
                // zbarimg flags no GS1: it gives the element string alone.
                if (QString::fromUtf8(scanned) != QString(expected).remove(QRegularExpression(QStringLiteral("^GS1 "))))
                    faults << QStringLiteral("%1 \"%2\": zbarimg reads \"%3\"").arg(style.fullId(), data, QString::fromUtf8(scanned));
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    QApplication app(argc, argv);
    quorvel::merge::Factory::init();
    BarcodeRoadsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_barcode_roads.moc"
