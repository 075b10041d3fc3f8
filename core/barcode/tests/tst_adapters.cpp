/*
 * Builds barcodes through the factory and holds what they draw, or why they refuse, against
 * expected values and against what zint itself gives for the same data. A test calls build(),
 * which gathers debug lines in a shared list while the barcode is built and then renders it into a
 * recorder; rawZint() takes the reference figures straight from the library. The styles have to be
 * registered, and the adapter's debug category switched on, before the first build, which
 * initTestCase() does. After that each test makes its own barcodes and depends on no other test.
 */
#include "../../brekode/tests/RecordingRenderer.h"

#include "barcode/Backends.h"
#include "barcode/Zint.h"
#include "brekode/Factory.h"

#include <QtTest>

#include <zint.h>

#include <cmath>
#include <memory>

using quorvel::barcode::Backends;

namespace {

// A Qt message handler is a plain function without a context argument, so the captured lines have
// to pass through a global. build() empties it before each build and copies it afterwards.
QStringList gDebugLines;

// Nothing is forwarded to the previous handler: while this one is installed, a warning is neither
// counted nor printed.
void collectDebug(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg)
        gDebugLines << message;
}

// Owns the barcode, so a test can still ask for its size and validity after the drawing was
// recorded. The unique_ptr makes it movable but not copyable.
struct Built
{
    std::unique_ptr<brekode::Barcode> barcode;
    RecordingRenderer drawing;
    QStringList debug;
};

// The options are set before the build because the zint adapter's encode() reads checksum() to
// choose option 2. The defaults (no text, no check digit, no quiet zone) match the options
// rawZint() uses, so the two can be compared directly.
Built build(const char *type, const QByteArray &data, double w, double h, bool text = false,
    bool check = false, bool quiet = false)
{
    Built b;
    b.barcode.reset(brekode::Factory::createBarcode(type));
    b.barcode->setShowText(text);
    b.barcode->setChecksum(check);
    b.barcode->setQuietZone(quiet);
    gDebugLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectDebug);
    b.barcode->build(data.toStdString(), w, h);
    // The handler is put back before render(), so the captured lines are those of the build alone.
    qInstallMessageHandler(previous);
    b.debug = gDebugLines;
    b.barcode->render(b.drawing);
    return b;
}

// Raster output is one box per dark pixel, all of one size; vector bars vary in width.
bool allBoxesAlike(const RecordingRenderer &r)
{
    const auto boxes = r.of(DrawCall::Box);
    for (const DrawCall &box : boxes) {
        if (qAbs(box.a - boxes.front().a) > 1e-9 || qAbs(box.b - boxes.front().b) > 1e-9)
            return false;
    }
    // A drawing without boxes counts as a failure, else a symbol that drew nothing would pass.
    return !boxes.empty();
}

// What the linked zint itself makes of the data, for comparisons.
struct ZintVector
{
    // Stays at zero throughout, apart from result and symbology, when zint refuses the data. The
    // hexagon and ring values are those of the first element in zint's lists.
    int result = 0;
    int symbology = 0;
    double width = 0, height = 0;
    double hexX = 0, hexY = 0, hexDiameter = 0;
    double ringDiameter = 0, ringWidth = 0;
    std::size_t rectangles = 0;
};

ZintVector rawZint(int symbology, const char *data, int inputMode = UNICODE_MODE)
{
    ZintVector v;
    zint_symbol *symbol = ZBarcode_Create();
    symbol->symbology = symbology;
    symbol->input_mode = inputMode;
    // The tests use these lengths only as ratios or multiplied by built size over raw size, so the
    // unit set by the scale cancels out.
    symbol->scale = 0.5f;
    symbol->show_hrt = 0;
    symbol->output_options |= BARCODE_NO_QUIET_ZONES;
    // Length 0 tells zint to measure the data up to its first NUL, so data with a NUL inside can't
    // be compared through this function.
    v.result = ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char *>(data), 0);
    // Read back after encoding, since zint may have replaced the number it was given;
    // missingSymbologyIsInvalidData() relies on this.
    v.symbology = symbol->symbology;
    // Codes below ZINT_ERROR are success or warnings, and a symbol exists in both cases. The
    // vector may be read only after both calls got that far.
    if (v.result < ZINT_ERROR && ZBarcode_Buffer_Vector(symbol, 0) < ZINT_ERROR) {
        v.width = symbol->vector->width;
        v.height = symbol->vector->height;
        for (const zint_vector_rect *r = symbol->vector->rectangles; r; r = r->next)
            ++v.rectangles;
        if (symbol->vector->hexagons) {
            v.hexX = symbol->vector->hexagons->x;
            v.hexY = symbol->vector->hexagons->y;
            v.hexDiameter = symbol->vector->hexagons->diameter;
        }
        if (symbol->vector->circles) {
            v.ringDiameter = symbol->vector->circles->diameter;
            v.ringWidth = symbol->vector->circles->width;
        }
    }
    // Also frees the vector, which is why the figures are copied into v first.
    ZBarcode_Delete(symbol);
    return v;
}

} // namespace

class TestAdapters : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before all other tests.
    void initTestCase()
    {
        Backends::init();
        // The adapters' reasons, off by default, are what these tests read.
        QLoggingCategory::setFilterRules(QStringLiteral("talv.barcode.zint.debug=true"));
    }

    // Every style draws its own default digits, except where the linked zint lacks the symbology.
    void defaultDigitsEncode()
    {
        for (const quorvel::barcode::Style &style : Backends::styleList()) {
            const Built b = build(style.fullId().toLatin1().constData(), style.defaultDigits().toUtf8(), 100,
                50, style.canText(), style.canChecksum(), true);
            // Null for a style that another backend draws; such a style must work whatever zint
            // supports. The cast comes after build() because symbology() is 0 until encode() has
            // run.
            auto zint = dynamic_cast<quorvel::barcode::Zint::Base *>(b.barcode.get());
            const bool available = !zint || ZBarcode_ValidID(zint->symbology());
            // Validity, a non-empty drawing and an empty debug list must all agree with
            // availability: a refusal has to give a reason, and a successful build has to be
            // silent.
            QVERIFY2(b.barcode->isDataValid() == available,
                qPrintable(style.fullId() + QLatin1Char(' ') + b.debug.join(QLatin1Char(';'))));
            QCOMPARE(b.drawing.primitiveCount() > 0, available);
            QCOMPARE(b.debug.isEmpty(), available);
        }
    }

    // The registry's zint row names a symbology that this zint does not have: the style draws
    // nothing and says why, rather than letting zint substitute Code 128.
    void missingSymbologyIsInvalidData_data()
    {
        // Written as plain numbers, the rows also compile against a zint header that has no names
        // for these symbologies.
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("symbology");
        QTest::newRow("royal mail 2d") << "zint::rm2dm" << 119;
        QTest::newRow("upu s10") << "zint::upus10" << 120;
    }

    void missingSymbologyIsInvalidData()
    {
        QFETCH(QString, type);
        QFETCH(int, symbology);
        if (ZBarcode_ValidID(symbology))
            QSKIP("the linked zint has this symbology");

        // Confirms the premise first: zint on its own would go on and draw a Code 128 symbol.
        QCOMPARE(rawZint(symbology, "EE876543216CA").symbology, BARCODE_CODE128); // what zint would do

        const Built b = build(type.toLatin1().constData(), "EE876543216CA", 60, 30);
        // Refused data is not the same as no data: the barcode is not empty, only invalid, and
        // keeps the requested 60 by 30.
        QVERIFY(!b.barcode->isEmpty());
        QVERIFY(!b.barcode->isDataValid());
        QCOMPARE(b.drawing.primitiveCount(), std::size_t(0));
        QCOMPARE(b.barcode->width(), 60.0);
        QCOMPARE(b.barcode->height(), 30.0);
        QCOMPARE(b.debug.size(), 1);
        // The prefix names the check that refused, here the one made before any encoding.
        QVERIFY(b.debug[0].startsWith(QLatin1String("Zint::ZBarcode_ValidID: ")));
    }

    // The input mode follows Zint::encodesGs1: the adapter draws exactly zint's bars of that mode.
    void inputModes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("symbology");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("gs1");

        // The Data Matrix rows show both answers for one symbology: "[01]..." is GS1, while plain
        // digits and "(01)..." are text. The Code 128 and PDF417 rows begin with "[" and still
        // stay text.
        QTest::newRow("gs1-128") << "zint::gs1-128" << BARCODE_GS1_128 << QByteArray("[01]12345678901231") << true;
        QTest::newRow("data matrix gs1")
            << "zint::dmtx" << BARCODE_DATAMATRIX << QByteArray("[01]12345678901231") << true;
        QTest::newRow("qr gs1") << "zint::qr" << BARCODE_QRCODE << QByteArray("[01]12345678901231") << true;
        QTest::newRow("databar expanded")
            << "zint::rssexp" << BARCODE_DBAR_EXP << QByteArray("[01]12345678901231") << true;
        QTest::newRow("data matrix plain") << "zint::dmtx" << BARCODE_DATAMATRIX << QByteArray("0000000000") << false;
        QTest::newRow("data matrix parenthesis")
            << "zint::dmtx" << BARCODE_DATAMATRIX << QByteArray("(01)12345678901231") << false;
        QTest::newRow("code128 bracket")
            << "zint::code128" << BARCODE_CODE128 << QByteArray("[01]12345678901231") << false;
        QTest::newRow("pdf417 bracket") << "zint::pdf" << BARCODE_PDF417 << QByteArray("[LOT 7]") << false;
    }

    void inputModes()
    {
        QFETCH(QString, type);
        QFETCH(int, symbology);
        QFETCH(QByteArray, data);
        QFETCH(bool, gs1);
        QCOMPARE(quorvel::barcode::Zint::encodesGs1(symbology, data.toStdString()), gs1);
        const Built b = build(type.toLatin1().constData(), data, 100, 100);
        QVERIFY(b.barcode->isDataValid());
        // The reference is encoded in the mode the row expects, so an adapter that picked the
        // other mode would be held against a symbol with different contents.
        const ZintVector raw = rawZint(symbology, data.constData(), gs1 ? GS1_MODE : UNICODE_MODE);
        QVERIFY(raw.result < ZINT_ERROR);
        // One box for each zint rectangle; the number is compared, not the positions.
        QCOMPARE(b.drawing.of(DrawCall::Box).size(), raw.rectangles);
        QVERIFY(b.drawing.of(DrawCall::Text).empty());
    }

    void sizes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<double>("reqW");
        QTest::addColumn<double>("reqH");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");

        // A side below 5 is raised to 5, so 2 by 3 becomes 5 by 5. A fixed-ratio symbol takes the
        // shorter side instead of filling the box: a square one asked for at 100 by 40 comes out
        // 40 by 40, and at 30 by 90 it is 30 by 30.
        QTest::newRow("raised to 5 by 5")
            << "zint::code128" << QByteArray("0000000000") << 2.0 << 3.0 << 5.0 << 5.0;
        QTest::newRow("free ratio fills the box")
            << "zint::code128" << QByteArray("12") << 100.0 << 40.0 << 100.0 << 40.0;
        QTest::newRow("square fixed ratio")
            << "zint::qr" << QByteArray("0000000000") << 100.0 << 40.0 << 40.0 << 40.0;
        QTest::newRow("square fixed ratio, tall box")
            << "zint::dmtx" << QByteArray("0000000000") << 30.0 << 90.0 << 30.0 << 30.0;
        QTest::newRow("gs1 mode raised")
            << "zint::gs1-128" << QByteArray("[01]12345678901231") << 1.0 << 1.0 << 5.0 << 5.0;
    }

    void sizes()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, data);
        QFETCH(double, reqW);
        QFETCH(double, reqH);
        QFETCH(double, width);
        QFETCH(double, height);
        const Built b = build(type.toLatin1().constData(), data, reqW, reqH);
        QVERIFY(b.barcode->isDataValid());
        QVERIFY(qAbs(b.barcode->width() - width) < 1e-9);
        QVERIFY(qAbs(b.barcode->height() - height) < 1e-9);
    }

    // A rectangular fixed-ratio symbol keeps zint's aspect ratio, fitted to the shorter side.
    void rectangularFixedRatio()
    {
        if (!ZBarcode_Cap(BARCODE_RMQR, ZINT_CAP_FIXED_RATIO))
            QSKIP("rMQR has no fixed ratio in this zint");
        const ZintVector raw = rawZint(BARCODE_RMQR, "0000000000");
        QVERIFY(raw.width > raw.height);
        // The height limits the size here. If zint's symbol were 27 by 11, for instance, the
        // result would be 20 high and 20 * 27 / 11, about 49.1, wide.
        const Built b = build("zint::rmqr", "0000000000", 200, 20);
        QVERIFY(qAbs(b.barcode->height() - 20) < 1e-9);
        QVERIFY(qAbs(b.barcode->width() - 20 * raw.width / raw.height) < 1e-9);
    }

    void checkOptions_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("check");
        QTest::addColumn<int>("symbology");
        QTest::addColumn<int>("option2");

        // Code 11 has check digits by default, so its option becomes 2 when they are off and stays
        // 0 when on. Codabar, I25 and MSI work the other way: 1 when on, 0 when off. Code 128 has
        // no such option and keeps 0 even with the flag set.
        QTest::newRow("code 11 check off") << "zint::code11" << false << 1 << 2;
        QTest::newRow("code 11 check on") << "zint::code11" << true << 1 << 0;
        QTest::newRow("codabar check on") << "zint::cbr" << true << 18 << 1;
        QTest::newRow("codabar check off") << "zint::cbr" << false << 18 << 0;
        QTest::newRow("i25 check on") << "zint::i25" << true << 3 << 1;
        QTest::newRow("msi check on") << "zint::msi" << true << 47 << 1;
        QTest::newRow("code128 check on") << "zint::code128" << true << 20 << 0;
    }

    void checkOptions()
    {
        QFETCH(QString, type);
        QFETCH(bool, check);
        QFETCH(int, symbology);
        QFETCH(int, option2);

        // Made by hand instead of through build(), because both values must be seen at 0 before
        // encoding starts.
        std::unique_ptr<brekode::Barcode> barcode(brekode::Factory::createBarcode(type.toStdString()));
        auto zint = dynamic_cast<quorvel::barcode::Zint::Base *>(barcode.get());
        QVERIFY(zint);
        QCOMPARE(zint->symbology(), 0);
        QCOMPARE(zint->option2(), 0);
        barcode->setChecksum(check);
        // Codabar data needs a start and a stop letter around its digits.
        barcode->build(type == "zint::cbr" ? "A1234B" : "1234", 100, 40);
        QVERIFY(barcode->isDataValid());
        QCOMPARE(zint->symbology(), symbology);
        QCOMPARE(zint->option2(), option2);
    }

    // The option reaches zint: check characters add bars.
    void checkOptionChangesTheSymbol()
    {
        // One type of each kind: Code 11 drops its check digits on request, Codabar adds one on
        // request. Either way the checked symbol must have more boxes.
        for (const char *type : { "zint::code11", "zint::cbr" }) {
            const QByteArray data = qstrcmp(type, "zint::cbr") == 0 ? "A1234B" : "1234";
            const Built on = build(type, data, 100, 40, false, true);
            const Built off = build(type, data, 100, 40, false, false);
            QVERIFY2(on.drawing.of(DrawCall::Box).size() > off.drawing.of(DrawCall::Box).size(), type);
        }
    }

    void humanReadableText()
    {
        const Built on = build("zint::code128", "0000000000", 100, 40, true);
        const auto texts = on.drawing.of(DrawCall::Text);
        QCOMPARE(texts.size(), std::size_t(1));
        QCOMPARE(texts[0].text, std::string("0000000000"));
        // Counts back two because one more recorded call follows the text.
        QCOMPARE(texts[0].halign, brekode::HAlign::Center);
        // Texts come after every box.
        QCOMPARE(on.drawing.calls[on.drawing.calls.size() - 2].kind, DrawCall::Text);

        // Without text zint leaves no room for it: the bars reach the bottom.
        const Built off = build("zint::code128", "0000000000", 100, 40, false);
        QVERIFY(off.drawing.of(DrawCall::Text).empty());
        // y grows downwards, so the greatest y plus height is the lowest edge of the bars.
        double bottomOn = 0, bottomOff = 0;
        for (const DrawCall &box : on.drawing.of(DrawCall::Box))
            bottomOn = std::max(bottomOn, box.y + box.b);
        for (const DrawCall &box : off.drawing.of(DrawCall::Box))
            bottomOff = std::max(bottomOff, box.y + box.b);
        QVERIFY(qAbs(bottomOff - 40) < 1e-6);
        QVERIFY(bottomOn < 40 - 1);
    }

    void quietZones()
    {
        // Both builds ask for the same width, so the quiet zone has to come out of it and pushes
        // the first bar to the right.
        const Built with = build("zint::code128", "0000000000", 100, 40, false, false, true);
        const Built without = build("zint::code128", "0000000000", 100, 40, false, false, false);
        QCOMPARE(without.drawing.of(DrawCall::Box).front().x, 0.0);
        QVERIFY(with.drawing.of(DrawCall::Box).front().x > 1);
    }

    // MaxiCode: rings of the bullseye, then hexagons centred where zint puts them.
    void ringsAndHexagons()
    {
        const ZintVector raw = rawZint(BARCODE_MAXICODE, "0000000000");
        const Built b = build("zint::maxi", "0000000000", 60, 60);
        QVERIFY(b.barcode->isDataValid());
        // Factors from zint's units to the built size. Both symbols are without quiet zones, so
        // their full widths and heights correspond.
        const double sx = b.barcode->width() / raw.width;
        const double sy = b.barcode->height() / raw.height;

        const auto rings = b.drawing.of(DrawCall::Ring);
        const auto hexagons = b.drawing.of(DrawCall::Hexagon);
        QVERIFY(!rings.empty());
        QVERIFY(hexagons.size() > 100);
        // The recorder holds a radius where zint gives a diameter, hence the half; the line width
        // scales by the same factor.
        QVERIFY(qAbs(rings[0].a - sx * raw.ringDiameter / 2) < 1e-6);
        QVERIFY(qAbs(rings[0].b - sx * raw.ringWidth) < 1e-6);

        // A regular hexagon that measures d between opposite sides measures 2d/√3 between opposite
        // corners, so d = 1 gives about 1.155.
        const double t = sy * raw.hexDiameter * 2 / std::sqrt(3.0);
        QVERIFY(qAbs(hexagons[0].a - t) < 1e-6);
        QVERIFY(qAbs(hexagons[0].x - sx * raw.hexX) < 1e-6);
        // zint gives the centre, while the recorded y is the top corner, half the height above it.
        // The x is the centre in both.
        QVERIFY(qAbs(hexagons[0].y + t / 2 - sy * raw.hexY) < 1e-6);

        // The last ring must come before the first hexagon. Both kinds were found above, so the
        // starting values never decide the result.
        std::size_t lastRing = 0, firstHexagon = b.drawing.calls.size();
        for (std::size_t i = 0; i < b.drawing.calls.size(); ++i) {
            if (b.drawing.calls[i].kind == DrawCall::Ring)
                lastRing = i;
            if (b.drawing.calls[i].kind == DrawCall::Hexagon)
                firstHexagon = std::min(firstHexagon, i);
        }
        QVERIFY(lastRing < firstHexagon);
    }

    void rejectedData_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("call");

        // The last column is the start of the debug line and so tells which step refused. GS1-128
        // data without an application identifier is reported under GS1, not under ZBarcode_Encode.
        QTest::newRow("ean letters") << "zint::ean" << QByteArray("ABC") << "Zint::ZBarcode_Encode: ";
        QTest::newRow("gs1-128 without AI")
            << "zint::gs1-128" << QByteArray("12345") << "Zint::GS1: ";
        QTest::newRow("upc-a too long")
            << "zint::upc-a" << QByteArray("1234567890123456") << "Zint::ZBarcode_Encode: ";
    }

    void rejectedData()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, data);
        QFETCH(QString, call);
        // 2 by 3 lies below the minimum of 5, so a size that was raised in spite of the refusal
        // would show.
        const Built b = build(type.toLatin1().constData(), data, 2, 3, true);
        QVERIFY(!b.barcode->isEmpty());
        QVERIFY(!b.barcode->isDataValid());
        QCOMPARE(b.drawing.primitiveCount(), std::size_t(0));
        QCOMPARE(b.barcode->width(), 2.0); // as requested, not raised
        QCOMPARE(b.barcode->height(), 3.0);
        QCOMPARE(b.debug.size(), 1);
        // The prefix alone is not enough: a reason has to follow it.
        QVERIFY2(b.debug[0].startsWith(call) && b.debug[0].size() > call.size(), qPrintable(b.debug[0]));
    }

    void qrCode()
    {
        const Built small = build("qrencode::qrcode", "1234567890AB", 10, 10, false, false, true);
        QVERIFY(small.barcode->isDataValid());
        // With the quiet zone that is 21 + 2 = 23 modules of 1.125 each, 25.875 in all, which
        // replaces the smaller 10 asked for.
        QVERIFY(qAbs(small.barcode->width() - 25.875) < 1e-9); // version 1, 21 modules
        QVERIFY(allBoxesAlike(small.drawing));

        // The square takes the shorter side, 60. Text and check digit are asked for too, and still
        // no text is drawn.
        const Built scaled = build("qrencode::qrcode", "1234567890AB", 100, 60, true, true, true);
        QVERIFY(qAbs(scaled.barcode->width() - 60) < 1e-9);
        QVERIFY(scaled.drawing.of(DrawCall::Text).empty());
    }

    // Version 40 at level M holds 2331 bytes.
    void qrCodeCapacity()
    {
        const Built fits = build("qrencode::qrcode", QByteArray(2331, 'a'), 0, 0);
        QVERIFY(fits.barcode->isDataValid());
        // A request of 0 by 0 gives the smallest size, here 177 modules without a quiet zone, or
        // 199.125.
        QVERIFY(qAbs(fits.barcode->width() - 177 * 1.125) < 1e-9);

        const Built tooLong = build("qrencode::qrcode", QByteArray(2332, 'a'), 100, 100);
        QVERIFY(!tooLong.barcode->isEmpty());
        QVERIFY(!tooLong.barcode->isDataValid());
        // Unlike the zint adapter, which keeps the requested size on a refusal, this backend
        // reports a width of 0.
        QCOMPARE(tooLong.barcode->width(), 0.0);
        QCOMPARE(tooLong.drawing.primitiveCount(), std::size_t(0));
    }

    // Bytes after a NUL are data too: the symbol differs from that of the bytes before it.
    void nulByteIsData_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("libqrencode") << "qrencode::qrcode";
        QTest::newRow("zint qr") << "zint::qr";
        QTest::newRow("zint code 128") << "zint::code128";
    }

    void nulByteIsData()
    {
        QFETCH(QString, type);
        // The length 7 is spelled out (3 + 1 + 3 bytes), because a QByteArray made from the bare
        // literal would end at the NUL.
        const Built withNul = build(type.toLatin1().constData(), QByteArray("abc\0def", 7), 0, 0);
        const Built plain = build(type.toLatin1().constData(), "abc", 0, 0);
        QVERIFY(withNul.barcode->isDataValid());
        const auto a = withNul.drawing.of(DrawCall::Box);
        const auto b = plain.drawing.of(DrawCall::Box);
        // If the data were cut at the NUL, both drawings would be identical. The loop runs only
        // while the counts and all boxes so far agree, so b is never read past its end.
        bool same = a.size() == b.size();
        for (std::size_t i = 0; same && i < a.size(); ++i)
            same = a[i].x == b[i].x && a[i].y == b[i].y && a[i].a == b[i].a;
        QVERIFY(!same);
    }
};

// No GUI application is needed, as the drawings go to a recorder. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestAdapters)
#include "tst_adapters.moc"
