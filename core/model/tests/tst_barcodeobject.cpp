/*
 * Checks barcode objects from the outside: their size against an encoder built directly, their
 * picture in the editor against the placeholder grey, and their printed symbol by reading it back
 * with zbarimg or zxing-cpp. Most tests take rows from a matching _data slot, build an object with
 * makeBarcode(), give it a one-field record and draw it with render(). initTestCase() has to come
 * first, as it sets up the settings, merge and barcode backends that the others use. The last test
 * runs the whole path, from a CSV file through a model and page renderer to the scanned sheet.
 */
#include "../../brekode/tests/ScanSupport.h"

#include "barcode/Backends.h"
#include "brekode/Barcode.h"
#include "brekode/Factory.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "merge/Record.h"
#include "merge/TextKinds.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/PageRenderer.h"
#include "model/Settings.h"
#include "model/Variables.h"
#include "templates/FrameRect.h"

#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace quorvel::model;
using quorvel::barcode::Backends;
using quorvel::barcode::Style;
using quorvel::merge::Record;

namespace {

// At 6 pixels a point, a bar 1 pt wide covers 6 pixels, which leaves the decoders clean edges to
// work with.
const double Scale = 6; // device pixels per point
// Has to equal the colour the placeholder is painted with, because showsPlaceHolder() counts exact
// matches.
const QRgb PlaceHolderGrey = qRgb(224, 224, 224);

// Splits a full id at the first "::": "zint::code128" gives backend "zint" and id "code128", while
// "code39" has no separator and gives an empty backend. An id that no backend knows still yields a
// style, which the unknown-style tests rely on.
Style styleOf(const QString &fullId)
{
    const int sep = fullId.indexOf(QLatin1String("::"));
    const QString backend = sep < 0 ? QString() : fullId.left(sep);
    const QString id = sep < 0 ? fullId : fullId.mid(sep + 2);
    return ModelBarcodeObject::lookupStyle(backend, id);
}

// Places the object at the origin with black bars, and shows text whenever the style can. With w
// and h left at 0 no particular size is asked for; tests that look at pixels pass a real one.
std::unique_ptr<ModelBarcodeObject> makeBarcode(
    const QString &fullId, const QString &data, bool checksum = false, double w = 0, double h = 0)
{
    const Style style = styleOf(fullId);
    return std::make_unique<ModelBarcodeObject>(Distance::pt(0), Distance::pt(0), Distance::pt(w),
        Distance::pt(h), false, style, style.canText(), checksum, data, ColorNode(QColor(Qt::black)),
        QTransform());
}

// One field is enough here: a record of "sku" and "ABC" makes "${sku}" in an object's data come
// out as "ABC".
Record recordOf(const QString &key, const QString &value)
{
    Record record;
    record.insert(key, value);
    return record;
}

// The object drawn on white with a 10 pt white border, as on a label.
QImage render(const ModelObject &object, bool inEditor, const Record &record = Record())
{
    // The border is added on both sides, so a 120 x 40 pt object gives an image of (120 + 20) * 6
    // = 840 by (40 + 20) * 6 = 360 pixels.
    const double border = 10;
    QImage image(qCeil((object.w().pt() + 2 * border) * Scale), qCeil((object.h().pt() + 2 * border) * Scale),
        QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(Scale, Scale);
    // Comes after scale(), so the shift is measured in points and moves the object by 10 * 6 = 60
    // pixels.
    painter.translate(border, border);
    // An empty set, so a field in the data can be filled from the record alone.
    Variables variables;
    object.draw(&painter, inEditor, record, variables);
    painter.end();
    return image;
}

// The placeholder fills the object with its grey; antialiased text alone never comes near.
bool showsPlaceHolder(const QImage &image)
{
    // The share is taken of the whole image, border included. For a 120 x 40 pt object that is 840
    // * 360 / 5 = 60480 pixels, while the object itself covers 720 * 240 = 172800, so a filled
    // placeholder passes even with text drawn over part of it.
    qsizetype grey = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            grey += image.pixel(x, y) == PlaceHolderGrey;
    return grey > image.width() * image.height() / 5;
}

// One pixel off pure white is enough to fail, so faint antialiased remains count as output too.
bool isBlank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

// One symbol as the scanner reports it; gs1 tells whether it was read as GS1 data, which the text
// alone can't show.
struct Decoded
{
    QString type;
    bool gs1 = false;
    QString data;
};

// Every symbol zbarimg finds on the image.
QList<Decoded> decode(const QImage &image)
{
    // Removed with the picture inside it when the function returns.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.png"));
    // A picture that can't be saved gives an empty list, as does a scan that finds nothing.
    // Callers therefore compare the number of symbols before they look at the first.
    if (!image.save(path))
        return {};
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), { QStringLiteral("--quiet"), QStringLiteral("--xml"), path });
    zbar.waitForFinished(30000);
    const QString xml = QString::fromUtf8(zbar.readAllStandardOutput());
    // Captures the type, the remaining attributes and the data. The data part is lazy, so it ends
    // at its own closing tag and two symbols aren't merged into one, and the dot also matches line
    // breaks within a value.
    static const QRegularExpression symbol(
        QStringLiteral("<symbol type='([^']*)'([^>]*)><data><!\\[CDATA\\[(.*?)\\]\\]></data>"),
        QRegularExpression::DotMatchesEverythingOption);
    QList<Decoded> result;
    for (auto it = symbol.globalMatch(xml); it.hasNext();) {
        const auto match = it.next();
        // GS1 shows up among the modifiers in the attributes, not in the type: a GS1-128 symbol
        // has the same type, CODE-128, as a plain one.
        const bool gs1
            = match.captured(2).contains(QRegularExpression(QStringLiteral("modifiers='[^']*GS1")));
        result.append({ match.captured(1), gs1, match.captured(3) });
    }
    return result;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, apart from initTestCase(), which
// goes first. A slot ending in _data isn't a test itself: it fills the table for the slot of the
// same name, which then runs once per row.
class TstBarcodeObject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultObjectTakesItsSymbolsSize();
    void resizeSnapsToEncoderSize_data();
    void resizeSnapsToEncoderSize();
    void editorPlaceHolders_data();
    void editorPlaceHolders();
    void printedValueDecodes_data();
    void printedValueDecodes();
    void bracketedTextPrintsAsText_data();
    void bracketedTextPrintsAsText();
    void outputWithoutSymbol_data();
    void outputWithoutSymbol();
    void unknownStyleIsKept();
    void settersAndClone();
    void shadowChangesNothing();
    void renderedPageScansAndReportsProblems();

private:
    // A member, not a local, so the directory outlives initTestCase() and is there until the last
    // test has run.
    QTemporaryDir mHome;
};

void TstBarcodeObject::initTestCase()
{
    QVERIFY(mHome.isValid());
    // Set before any init() call, so that a configuration path looked up from there on leads into
    // the temporary directory and not to the user's own settings.
    qputenv("XDG_CONFIG_HOME", mHome.filePath(QStringLiteral("config")).toLocal8Bit());
    QCoreApplication::setOrganizationName(QStringLiteral("TALV"));
    QCoreApplication::setApplicationName(QStringLiteral("talv-barcode-object-test"));
    Settings::init();
    quorvel::merge::Factory::init();
    Backends::init();
    // A failure here makes Qt Test skip all the tests, so a missing scanner is named once instead
    // of showing up as many failed scans.
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        QFAIL("zbarimg (zbar-tools) is needed to decode the rendered symbols");
}

// Builds the same symbol directly with the encoder and expects the default object to have its
// size. The flags passed to the encoder have to be those checked on the object just before, since
// text, check digit and quiet zone can all change the measurements.
void TstBarcodeObject::defaultObjectTakesItsSymbolsSize()
{
    ModelBarcodeObject object;
    const Style &style = Backends::defaultStyle();
    QCOMPARE(object.bcStyle().id(), QStringLiteral("code39"));
    QCOMPARE(object.bcTextFlag(), style.canText());
    QCOMPARE(object.bcChecksumFlag(), style.canChecksum());
    QVERIFY(object.bcQuietZoneFlag());
    QCOMPARE(object.bcFormatDigits(), style.preferedN());
    QVERIFY(object.isBarcodeObject());

    std::unique_ptr<brekode::Barcode> sample(brekode::Factory::createBarcode("code39"));
    sample->setShowText(style.canText());
    sample->setChecksum(style.canChecksum());
    sample->setQuietZone(true);
    // A width and height of 0 leave the size to the encoder.
    sample->build(style.defaultDigits().toStdString(), 0, 0);
    // Keeps the two comparisons from passing on 0 = 0 if the build fails.
    QVERIFY(sample->width() > 0);
    QCOMPARE(object.w().pt(), sample->width());
    QCOMPARE(object.h().pt(), sample->height());
}

void TstBarcodeObject::resizeSnapsToEncoderSize_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("data");
    QTest::newRow("built-in code39") << "code39"
                                     << "ABC123";
    QTest::newRow("zint code128") << "zint::code128"
                                  << "Hello";
    QTest::newRow("qr code") << "qrencode::qrcode"
                             << "Hello";
    // EAN-13 needs 12 digits, or 13 with the check digit, so "12" can't be encoded and the size
    // has to come from the style's default digits.
    QTest::newRow("invalid data keeps the sample's size") << "ean-13"
                                                          << "12";
}

// Asks for 150 x 37 pt and expects the size the encoder makes of that request, which may differ
// from it. The encoder gets the object's own flags, so both lay out the same symbol.
void TstBarcodeObject::resizeSnapsToEncoderSize()
{
    QFETCH(QString, style);
    QFETCH(QString, data);
    auto object = makeBarcode(style, data);
    // Attached after construction and read right after setSize(): one resize has to give one
    // signal, even though the size asked for is then adjusted to the symbol.
    QSignalSpy spy(object.get(), &ModelObject::changed);
    object->setSize(Distance::pt(150), Distance::pt(37));
    QCOMPARE(spy.count(), 1);

    std::unique_ptr<brekode::Barcode> encoder(brekode::Factory::createBarcode(style.toStdString()));
    encoder->setShowText(object->bcTextFlag());
    encoder->setChecksum(object->bcChecksumFlag());
    encoder->setQuietZone(true);
    encoder->build(data.toStdString(), 150, 37);
    // Follows the object's rule for data it can't encode: the sample digits stand in, built for
    // the same requested size.
    if (!encoder->isDataValid())
        encoder->build(object->bcStyle().defaultDigits().toStdString(), 150, 37);
    QCOMPARE(object->w().pt(), encoder->width());
    QCOMPARE(object->h().pt(), encoder->height());
    // The hover area has to follow the adjusted size, not the 150 x 37 pt asked for.
    QCOMPARE(object->hoverPath(1).boundingRect(), QRectF(0, 0, encoder->width(), encoder->height()));
}

void TstBarcodeObject::editorPlaceHolders_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("placeHolder");
    QTest::newRow("valid data: the symbol") << "code39"
                                            << "ABC" << false;
    QTest::newRow("no data") << "code39"
                             << "" << true;
    // The editor draws without a record, so a plain field has no value to encode.
    QTest::newRow("field") << "code39"
                           << "${sku}" << true;
    // Extended Code 39 covers all of ASCII, so the characters "${sku:=1}" are themselves valid
    // data and give a symbol.
    QTest::newRow("field with modifiers is encoded raw") << "code39ext"
                                                         << "${sku:=1}" << false;
    QTest::newRow("invalid data") << "ean-13"
                                  << "12" << true;
    QTest::newRow("GS1 style") << "zint::gs1-128"
                               << "[01]09501101530003" << false;
    QTest::newRow("bracketed data on a zint style") << "zint::code128"
                                                    << " [01]09501101530003" << false;
    // The check digit is wrong: weighting 0950110153000 by 3 and 1 in turn gives 47, and 3 more
    // make 50, so the number has to end in 3, not 4.
    QTest::newRow("GS1 data the style refuses") << "zint::gs1-128"
                                                << "[01]09501101530004" << true;
    QTest::newRow("bracketed data on a built-in style") << "code39ext"
                                                        << "[01]" << false;
    QTest::newRow("unknown style") << "acme::foo"
                                   << "123" << true;
}

void TstBarcodeObject::editorPlaceHolders()
{
    QFETCH(QString, style);
    QFETCH(QString, data);
    QFETCH(bool, placeHolder);
    // Registered before the object exists, because the warning would otherwise have been issued
    // already. Qt Test also fails the row if the expected message never comes.
    if (style.startsWith(QLatin1String("acme")))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Invalid barcode style")));
    // At 120 x 40 pt the object fills over half the image, well above the fifth that
    // showsPlaceHolder() asks for.
    auto object = makeBarcode(style, data, false, 120, 40);
    QCOMPARE(showsPlaceHolder(render(*object, true)), placeHolder);
}

void TstBarcodeObject::printedValueDecodes_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("gs1");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("built-in code39") << "code39"
                                     << "ABC-123"
                                     << "CODE-39" << false << "ABC-123";
    // Twelve digits go in and thirteen come out. With weights 1 and 3 in turn they add up to 89,
    // so the check digit is 90 - 89 = 1.
    QTest::newRow("built-in ean-13") << "ean-13"
                                     << "400638133393"
                                     << "EAN-13" << false << "4006381333931";
    QTest::newRow("zint code128") << "zint::code128"
                                  << "Lot 42/b"
                                  << "CODE-128" << false << "Lot 42/b";
    QTest::newRow("qr code") << "qrencode::qrcode"
                             << "https://example.org/p?id=7"
                             << "QR-Code" << false << "https://example.org/p?id=7";
    // The brackets mark the application identifier and aren't encoded: "[01]" followed by the
    // number scans as "01" and the number.
    QTest::newRow("GS1-128 in GS1 mode") << "zint::gs1-128"
                                         << "[01]09501101530003"
                                         << "CODE-128" << true << "0109501101530003";
    // The form printed under the symbol reads as the bracketed one.
    QTest::newRow("GS1-128 in round brackets") << "zint::gs1-128"
                                               << "(01)09501101530003(10)ABC"
                                               << "CODE-128" << true << "010950110153000310ABC";
    // In the square form round brackets are data.
    QTest::newRow("GS1-128 with round brackets in a lot") << "zint::gs1-128"
                                                          << "[01]09501101530003[10]A(21)5"
                                                          << "CODE-128" << true << "010950110153000310A(21)5";
    // This style takes no GS1 data, so the brackets are ordinary characters and have to be scanned
    // back unchanged.
    QTest::newRow("bracketed text on zint code 128") << "zint::code128"
                                                     << "[LOT 7]"
                                                     << "CODE-128" << false << "[LOT 7]";
    // Even data that would be valid GS1 stays plain text here, with its brackets and without the
    // GS1 mark.
    QTest::newRow("application identifier as text on zint code 128")
        << "zint::code128"
        << "[01]09501101530003"
        << "CODE-128" << false << "[01]09501101530003";
    QTest::newRow("bracketed text on zint code 93") << "zint::code93"
                                                    << "[LOT 7]"
                                                    << "CODE-93" << false << "[LOT 7]";
    // A QR style that does take GS1, so the same brackets switch the mode. Identifier 01 has a
    // fixed length and 10 comes last, so no separator is needed between the two parts.
    QTest::newRow("bracketed data on zint QR") << "zint::qr"
                                               << "[01]09501101530003[10]AB1"
                                               << "QR-Code" << true << "010950110153000310AB1";
}

// The object holds "${sku}" and the value arrives by the record, so each row tests substitution,
// encoding and drawing together. The scanned type, GS1 mark and text then have to match the row.
void TstBarcodeObject::printedValueDecodes()
{
    QFETCH(QString, style);
    QFETCH(QString, value);
    QFETCH(QString, type);
    QFETCH(bool, gs1);
    QFETCH(QString, decoded);
    auto object = makeBarcode(style, QStringLiteral("${sku}"), false, 150, 60);
    const Record record = recordOf(QStringLiteral("sku"), value);
    Variables variables;
    // An empty text means there is no problem; checking it first tells refused data from a symbol
    // that was drawn but can't be read.
    QCOMPARE(object->outputProblem(record, variables), QString());

    const QList<Decoded> symbols = decode(render(*object, false, record));
    // Exactly one, which also guards the first() calls below against an empty list.
    QCOMPARE(symbols.size(), 1);
    QCOMPARE(symbols.first().type, type);
    QCOMPARE(symbols.first().gs1, gs1);
    QCOMPARE(symbols.first().data, decoded);
}

// Only the styles that take GS1 read a leading "[" as an application identifier; the others print
// the brackets as text, read back by zxing-cpp (linear symbols are read by zbarimg above).
void TstBarcodeObject::bracketedTextPrintsAsText_data()
{
    // The second column is the format name handed to the zxing reader, which differs from the
    // style id.
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("format");
    QTest::newRow("pdf417") << "zint::pdf" << "PDF417";
    QTest::newRow("aztec") << "zint::aztec" << "Aztec";
    QTest::newRow("maxicode") << "zint::maxi" << "MaxiCode";
    QTest::newRow("libqrencode") << "qrencode::qrcode" << "QRCode";
    QTest::newRow("built-in data matrix") << "datamatrix" << "DataMatrix";
}

void TstBarcodeObject::bracketedTextPrintsAsText()
{
    QFETCH(QString, style);
    QFETCH(QString, format);
    // Fails rather than skips, so a machine without the reader can't pass for one where the
    // symbols were read.
    if (!scan::haveZxing())
        QFAIL("zxing-cpp for the system Python is needed: scripts/install-deps.sh");
    auto object = makeBarcode(style, QStringLiteral("${v}"), false, 150, 80);
    const Record record = recordOf(QStringLiteral("v"), QStringLiteral("[LOT 7]"));
    Variables variables;
    QCOMPARE(object->outputProblem(record, variables), QString());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("symbol.png"));
    QVERIFY(render(*object, false, record).save(path));
    // Compares the whole list, so a second symbol found on the picture fails the test as much as a
    // wrong text.
    QCOMPARE(scan::zxing(path, format), QList<QByteArray> { "[LOT 7]" });
}

void TstBarcodeObject::outputWithoutSymbol_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("problem");
    QTest::newRow("rejected data") << "ean-13"
                                   << "12AB"
                                   << "Invalid barcode data \"12AB\" for style ean-13";
    // The field exists but is empty, which is reported as missing data and not as invalid data.
    QTest::newRow("empty field") << "code39"
                                 << ""
                                 << "No barcode data";
    QTest::newRow("GS1 check digit wrong")
        << "zint::gs1-128"
        << "[01]09501101530004"
        << "Invalid barcode data \"[01]09501101530004\" for style zint::gs1-128";
    // Thirteen digits without a leading identifier: a GS1 style can't tell what the number means
    // and refuses it.
    QTest::newRow("GS1 style without AI") << "zint::gs1-128"
                                          << "0950110153000"
                                          << "Invalid barcode data \"0950110153000\" for style zint::gs1-128";
    // In the round form each "(" opens an identifier, so the one inside "AB(C" is never closed.
    // The square form accepts round brackets as data, as "[10]A(21)5" shows above.
    QTest::newRow("GS1 value with an opening bracket")
        << "zint::gs1-128"
        << "(10)AB(C"
        << "Invalid barcode data \"(10)AB(C\" for style zint::gs1-128: GS1 AI bracket is not closed.";
    // Both numbers have a right check digit (the second adds up to 50, so it ends in 0), which
    // leaves the repeated identifier as the one reason to refuse them.
    QTest::newRow("GS1 AI twice with two values")
        << "zint::gs1-128"
        << "[01]09501101530003[01]09501101530010"
        << "Invalid barcode data \"[01]09501101530003[01]09501101530010\" for style zint::gs1-128: GS1 AI 01 "
           "appears twice with different values.";
    QTest::newRow("GS1 lot with a space") << "zint::dmtx"
                                          << "[01]09501101530003[10]LOT 12"
                                          << "Invalid barcode data \"[01]09501101530003[10]LOT 12\" for style "
                                             "zint::dmtx: GS1 AI 10 holds \" \", which is not in GS1 character set 82.";
    // The length 5 is given because a plain C string would end at the NUL after "AB". The message
    // has to write that byte as \x00 so that it can be seen.
    QTest::newRow("NUL byte on a symbology without it")
        << "zint::code39" << QString::fromLatin1("AB\0CD", 5)
        << "Invalid barcode data \"AB\\x00CD\" for style zint::code39";
    QTest::newRow("unknown style") << "acme::foo"
                                   << "123"
                                   << "Unknown barcode style \"acme::foo\"";
}

// Data that can't be encoded has to be reported and has to leave the label empty, where the editor
// would show a placeholder.
void TstBarcodeObject::outputWithoutSymbol()
{
    QFETCH(QString, style);
    QFETCH(QString, value);
    QFETCH(QString, problem);
    if (style.startsWith(QLatin1String("acme")))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Invalid barcode style")));
    auto object = makeBarcode(style, QStringLiteral("${v}"), false, 150, 60);
    const Record record = recordOf(QStringLiteral("v"), value);
    Variables variables;
    // Compared as a prefix, since a reason may follow the fixed part; the full message is printed
    // if the check fails.
    QVERIFY2(object->outputProblem(record, variables).startsWith(problem),
        qPrintable(object->outputProblem(record, variables)));
    // Nothing at all on the label: no placeholder, no sample symbol, so nothing to scan.
    QVERIFY(isBlank(render(*object, false, record)));
}

// A style that no backend offers has to keep its ids through lookup, resizing, new data and
// cloning, so that the design isn't altered by opening it where the style is absent.
void TstBarcodeObject::unknownStyleIsKept()
{
    const Style known = ModelBarcodeObject::lookupStyle(QStringLiteral("zint"), QStringLiteral("code128"));
    // For a known style the lookup has to return the backend's own entry, with its name and
    // abilities, and not a bare pair of ids.
    QCOMPARE(known.name(), Backends::style(QStringLiteral("zint"), QStringLiteral("code128")).name());
    QVERIFY(known.canText());

    const Style unknown = ModelBarcodeObject::lookupStyle(QStringLiteral("acme"), QStringLiteral("foo"));
    QCOMPARE(unknown.backendId(), QStringLiteral("acme"));
    QCOMPARE(unknown.id(), QStringLiteral("foo"));

    // Warned once per object, not at every resize.
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("Invalid barcode style \"acme::foo\"")));
    auto object = makeBarcode(QStringLiteral("acme::foo"), QStringLiteral("1"), false, 80, 30);
    object->setSize(Distance::pt(90), Distance::pt(35));
    object->setBcData(QStringLiteral("2"));
    QVERIFY(!object->isStyleAvailable());
    QCOMPARE(object->bcStyle().fullId(), QStringLiteral("acme::foo"));
    // With no encoder to adjust it, the size stays exactly as it was set.
    QCOMPARE(object->size(), Size(Distance::pt(90), Distance::pt(35)));

    std::unique_ptr<ModelObject> copy(object->clone());
    QCOMPARE(copy->bcStyle().fullId(), QStringLiteral("acme::foo"));

    // Changing to a style of this build takes effect.
    object->setBcStyle(known);
    // Availability has to follow the new style, and the editor then draws a real symbol for the
    // data "2" in place of the placeholder.
    QVERIFY(object->isStyleAvailable());
    QVERIFY(!showsPlaceHolder(render(*object, true)));
}

// First makes calls that change nothing and expects silence, then makes real changes and expects
// one signal for each. The copy is checked last, so it has to carry the changed values and not the
// defaults.
void TstBarcodeObject::settersAndClone()
{
    auto object = makeBarcode(QStringLiteral("zint::code128"), QStringLiteral("A1"));
    QSignalSpy spy(object.get(), &ModelObject::changed);

    // Same backend and id with other flags is the same style.
    const Style base = object->bcStyle();
    // Everything but the id and backend differs here, which proves that the name, flags and digits
    // play no part in the comparison.
    object->setBcStyle(Style(base.id(), base.backendId(), QStringLiteral("other"), false, false, false, false,
        QStringLiteral("9"), false, 3));
    object->setBcData(QStringLiteral("A1"));
    object->setBcQuietZoneFlag(true);
    // The quiet zone is on from the start, so setting it to true is no change either.
    QCOMPARE(spy.count(), 0);

    object->setBcData(QStringLiteral("B2"));
    object->setBcQuietZoneFlag(false);
    object->setBcFormatDigits(7);
    object->setBcColorNode(ColorNode(QColor(Qt::blue)));
    // One each for the data, quiet zone, digits and colour. The count began at 0, so none of the
    // calls may signal twice.
    QCOMPARE(spy.count(), 4);

    std::unique_ptr<ModelObject> copy(object->clone());
    QCOMPARE(copy->bcData(), QStringLiteral("B2"));
    QCOMPARE(copy->bcStyle().fullId(), QStringLiteral("zint::code128"));
    QVERIFY(!copy->bcQuietZoneFlag());
    QCOMPARE(copy->bcFormatDigits(), 7);
    QVERIFY(copy->bcColorNode() == ColorNode(QColor(Qt::blue)));
    QCOMPARE(copy->size(), object->size());
}

// Sets a full-strength shadow, 3 pt to the side, which would be plain to see if it were drawn, and
// expects the same picture pixel for pixel. The reference is drawn before the shadow is switched
// on.
void TstBarcodeObject::shadowChangesNothing()
{
    auto object = makeBarcode(QStringLiteral("code39"), QStringLiteral("SHADOW"), false, 120, 40);
    const QImage plain = render(*object, false);
    object->setShadow(true);
    object->setShadowOpacity(1);
    object->setShadowX(Distance::pt(3));
    QCOMPARE(render(*object, false), plain);
}

void TstBarcodeObject::renderedPageScansAndReportsProblems()
{
    // Two labels on a sheet, one per record: the first record's values are good, the second's
    // are not (letters in an EAN, a wrong GTIN check digit).
    Template tmplate(QStringLiteral("Test"), QStringLiteral("BC-2"), QStringLiteral("barcode labels"),
        QStringLiteral("other"), Distance::pt(200), Distance::pt(270), Distance::pt(0));
    FrameRect frame(Distance::pt(180), Distance::pt(120), Distance::pt(0), Distance::pt(0), Distance::pt(0),
        QStringLiteral("0"));
    // One column and two rows: the labels are 120 pt high and start at 10 and 10 + 130 = 140 pt,
    // so the second ends at 260 pt, within the 270 pt sheet.
    frame.addLayout(Layout(1, 2, Distance::pt(10), Distance::pt(10), Distance::pt(0), Distance::pt(130)));
    tmplate.addFrame(frame);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("records.csv"));
    QFile csv(path);
    QVERIFY(csv.open(QIODevice::WriteOnly));
    // The first line names the fields that "${ean}" and "${gtin}" refer to.
    csv.write("ean,gtin\n400638133393,09501101530003\n4006381333AB,09501101530004\n");
    // Closed before the merge source opens the path, so the buffered rows are on disk by then.
    csv.close();

    Model model;
    model.setTmplate(tmplate);
    quorvel::merge::Merge *source = quorvel::merge::Factory::createMerge(quorvel::merge::TextCsvKeys::id());
    source->setSource(path);
    model.setMerge(source);
    // The pointer is kept because the object's id is compared with the reported problems at the
    // end. The two objects don't overlap: this one ends at 10 + 45 = 55 pt and the next starts at
    // 65 pt.
    auto *ean = new ModelBarcodeObject(Distance::pt(10), Distance::pt(10), Distance::pt(100),
        Distance::pt(45), false, styleOf(QStringLiteral("ean-13")), true, true, QStringLiteral("${ean}"),
        ColorNode(QColor(Qt::black)), QTransform());
    // Fixed text and a field make up the data together, so the first record gives
    // "[01]09501101530003".
    auto *gs1 = new ModelBarcodeObject(Distance::pt(10), Distance::pt(65), Distance::pt(160),
        Distance::pt(45), false, styleOf(QStringLiteral("zint::gs1-128")), true, true,
        QStringLiteral("[01]${gtin}"), ColorNode(QColor(Qt::black)), QTransform());
    model.addObject(ean);
    model.addObject(gs1);

    PageRenderer renderer(&model);
    renderer.setNCopies(1);
    renderer.setAreGroupsContiguous(true);
    // Two records with one copy each make two labels, which just fill the sheet.
    QCOMPARE(renderer.nPages(), 1);
    QImage page(qCeil(200 * Scale), qCeil(270 * Scale), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.scale(Scale, Scale);
    // Pages count from 0, so this is the first and only one.
    renderer.printPage(&painter, 0);
    painter.end();

    QList<Decoded> symbols = decode(page);
    // The order in which the scanner lists symbols isn't relied on; by type, "CODE-128" comes
    // before "EAN-13".
    std::sort(
        symbols.begin(), symbols.end(), [](const Decoded &a, const Decoded &b) { return a.type < b.type; });
    // Two objects on two labels could give four symbols, so two means that the second label added
    // none.
    QCOMPARE(symbols.size(), 2);
    QCOMPARE(symbols.at(0).type, QStringLiteral("CODE-128"));
    QVERIFY(symbols.at(0).gs1);
    QCOMPARE(symbols.at(0).data, QStringLiteral("0109501101530003"));
    QCOMPARE(symbols.at(1).type, QStringLiteral("EAN-13"));
    QCOMPARE(symbols.at(1).data, QStringLiteral("4006381333931"));

    // The second label lacks both symbols, and says so.
    const QList<OutputProblem> problems = renderer.problems();
    // One for each object on the bad label, in the order in which the objects were added to the
    // model.
    QCOMPARE(problems.size(), 2);
    QCOMPARE(problems.at(0).objectId, ean->id());
    QCOMPARE(problems.at(1).objectId, gs1->id());
    for (const OutputProblem &problem : problems) {
        // Items and records count from 0, so 1 is the second label and the second line of data.
        QCOMPARE(problem.item, 1);
        QCOMPARE(problem.record, 1);
        QVERIFY2(
            problem.message.startsWith(QLatin1String("Invalid barcode data")), qPrintable(problem.message));
    }
    // The message has to show the data after substitution, so that the faulty value can be found
    // in the source.
    QVERIFY(problems.at(1).message.contains(QLatin1String("[01]09501101530004")));
}

// Creates the application object before the tests run, which drawing text on an image needs. The
// .moc file is included below because the class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(TstBarcodeObject)
#include "tst_barcodeobject.moc"
