/*
 * Builds linear and postal barcodes, replays them into a recording renderer and measures the
 * primitives that come out. Many slots are data driven: Qt Test runs the _data slot first, then
 * the slot of the same name for each row. built() sets the options and builds, record() turns the
 * barcode into draw calls, and of() picks the lines or texts to compare. For a line call, x and y
 * are the top left corner, a the width and b the length, with y growing downwards. The postal
 * examples are also checked on the encoder itself, without a drawing.
 */
#include "RecordingRenderer.h"

#include "brekode/BarcodeOnecode.h"
#include "brekode/Factory.h"

#include <QtTest>

#include <memory>

using namespace brekode;

namespace {

// Sizes are sums and products of fractions such as 0.54 that a double can't hold exactly, so they
// are compared within this absolute margin. It is far below any module width, so a wrong count of
// modules still fails.
const double Tol = 1e-9;

// Sets the options before build(), so that the finished barcode reflects them, and passes
// ownership to the caller. A w or h of 0 asks for the natural size. Validity is not checked here:
// bad data still returns an object, which validity() relies on.
std::unique_ptr<Barcode> built(
    const char *type, const std::string &data, double w, double h, bool text, bool check, bool quiet)
{
    std::unique_ptr<Barcode> barcode(Factory::createBarcode(type));
    barcode->setShowText(text);
    barcode->setChecksum(check);
    barcode->setQuietZone(quiet);
    barcode->build(data, w, h);
    return barcode;
}

// Bar and space widths in narrow units, read back from the drawn Code 39 lines.
std::string code39Pattern(const RecordingRenderer &r, double narrow)
{
    // A wide element is 2.5 narrow ones, so a cut at 1.5 separates the two with room for rounding:
    // with narrow 0.54, the widths are 0.54 and 1.35 and the limit is 0.81. Bars give capitals and
    // spaces small letters, so the two can't be confused in a failure message.
    std::string pattern;
    const auto lines = r.of(DrawCall::Line);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        pattern += lines[i].a > 1.5 * narrow ? 'W' : 'N';
        if (i + 1 < lines.size()) {
            // A space is not drawn, so its width is the distance from this bar's right edge to the
            // next bar's left edge. This needs the lines in order from left to right. The last bar
            // has no space after it, so n characters give 10n - 1 letters.
            const double gap = lines[i + 1].x - lines[i].x - lines[i].a;
            pattern += gap > 1.5 * narrow ? 'w' : 'n';
        }
    }
    return pattern;
}

// Four-state letters of postal bars from their top and length.
std::string postalBars(const RecordingRenderer &r)
{
    std::string bars;
    // The first pass finds the extent of the whole symbol, the second compares each bar with it.
    // The starting values lie far outside any drawing, so the first bar replaces both. Some bar
    // must reach the top and some bar the bottom: a symbol of equal short bars would read as all
    // F.
    double top = 1e9, bottom = -1e9;
    for (const DrawCall &c : r.of(DrawCall::Line)) {
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y + c.b);
    }
    for (const DrawCall &c : r.of(DrawCall::Line)) {
        const bool up = qAbs(c.y - top) < 1e-6;
        const bool down = qAbs(c.y + c.b - bottom) < 1e-6;
        // If the symbol spans 0 to 9, a bar from 0 to 9 gives F, one from 0 to 6 gives A, one from
        // 3 to 9 gives D and one from 3 to 6 gives T.
        bars += up && down ? 'F' : up ? 'A' : down ? 'D' : 'T';
    }
    return bars;
}

} // namespace

class TestLinear : public QObject
{
    Q_OBJECT

private slots:
    void validity_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("valid");

        QTest::newRow("code39 lower case") << "code39" << QByteArray("abc") << true;
        QTest::newRow("code39 symbols") << "code39" << QByteArray("A-. $/+%9") << true;
        QTest::newRow("code39 underscore") << "code39" << QByteArray("A_B") << false;
        QTest::newRow("code39 asterisk") << "code39" << QByteArray("A*B") << false;
        // The explicit length keeps the zero byte and the B behind it. Without it the array would
        // end after the A, which is valid Code 39.
        QTest::newRow("code39 NUL") << "code39" << QByteArray("A\0B", 3) << false;
        QTest::newRow("code39ext underscore") << "code39ext" << QByteArray("a_b") << true;
        QTest::newRow("code39ext control") << "code39ext" << QByteArray("\x01\x7f") << true;
        QTest::newRow("code39ext 8-bit") << "code39ext" << QByteArray("caf\xc3\xa9") << false;
        QTest::newRow("upc-a 11") << "upc-a" << QByteArray("12345678901") << true;
        // Spaces don't count towards the eleven digits. The dash row below also has eleven digits,
        // so there the dash alone makes the data invalid.
        QTest::newRow("upc-a spaces") << "upc-a" << QByteArray("1 2345 67890 1") << true;
        QTest::newRow("upc-a 12 digits") << "upc-a" << QByteArray("123456789012") << false;
        QTest::newRow("upc-a dash") << "upc-a" << QByteArray("12345-678901") << false;
        QTest::newRow("upc-a 8-bit") << "upc-a" << QByteArray("1234567890\xb9") << false;
        QTest::newRow("ean-13 12") << "ean-13" << QByteArray("123456789012") << true;
        QTest::newRow("ean-13 13") << "ean-13" << QByteArray("1234567890128") << false;
        QTest::newRow("postnet 9 dash") << "postnet" << QByteArray("12345-6789") << true;
        QTest::newRow("postnet 9 space") << "postnet" << QByteArray("12345 6789") << true;
        QTest::newRow("postnet 9 full stop") << "postnet" << QByteArray("12345.6789") << false;
        // Six digits match none of the lengths 5, 9 and 11 accepted in the neighbouring rows. The
        // suffixed types are tied to one length, so the same nine digits pass as postnet-9 and
        // fail as postnet-5 and postnet-11.
        QTest::newRow("postnet 6") << "postnet" << QByteArray("123456") << false;
        QTest::newRow("postnet 5 any") << "postnet" << QByteArray("12345") << true;
        QTest::newRow("postnet 11 any") << "postnet" << QByteArray("12345-6789-12") << true;
        QTest::newRow("postnet-9 9") << "postnet-9" << QByteArray("12345-6789") << true;
        QTest::newRow("postnet-5 9") << "postnet-5" << QByteArray("12345-6789") << false;
        QTest::newRow("postnet-11 9") << "postnet-11" << QByteArray("12345-6789") << false;
        QTest::newRow("cepnet 9") << "cepnet" << QByteArray("12345-6789") << false;
        QTest::newRow("cepnet 8") << "cepnet" << QByteArray("12345-678") << true;
        QTest::newRow("onecode 20") << "onecode" << QByteArray("12345678901234567890") << true;
        QTest::newRow("onecode 21") << "onecode" << QByteArray("123456789012345678901") << false;
        QTest::newRow("onecode 25") << "onecode" << QByteArray("1234567890123456789012345") << true;
        QTest::newRow("onecode 29") << "onecode" << QByteArray("12345678901234567890123456789") << true;
        QTest::newRow("onecode 31") << "onecode" << QByteArray("1234567890123456789012345678901") << true;
        // The length of 20 is fine, so this row fails on the second digit alone, which may only
        // run from 0 to 4.
        QTest::newRow("onecode second digit 5") << "onecode" << QByteArray("15345678901234567890") << false;
        // The two separator rows hold 20 and 25 digits, both accepted lengths, so it is the space
        // or the dash itself that must be refused. Postnet, by contrast, accepts both.
        QTest::newRow("onecode space") << "onecode" << QByteArray("1234567890123456789 0") << false;
        QTest::newRow("onecode dash") << "onecode" << QByteArray("12345678901234567890-12345") << false;
    }

    void validity()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, data);
        QFETCH(bool, valid);
        // The temporary from toLatin1() lives until the end of this statement, so the pointer
        // stays valid throughout built(). toStdString() copies by length and so carries the zero
        // byte along.
        auto barcode = built(type.toLatin1().constData(), data.toStdString(), 0, 0, true, true, true);
        QVERIFY(!barcode->isEmpty());
        QCOMPARE(barcode->isDataValid(), valid);
        // Invalid is not the same as empty: the barcode has taken the data, yet must have no width
        // and draw nothing. QCOMPARE compares doubles relatively, so against 0.0 only an exact
        // zero passes.
        if (!valid) {
            QCOMPARE(barcode->width(), 0.0);
            QCOMPARE(record(*barcode).primitiveCount(), std::size_t(0));
        }
    }

    void code39Dimensions_data()
    {
        QTest::addColumn<bool>("check");
        QTest::addColumn<bool>("quiet");
        QTest::addColumn<bool>("text");
        QTest::addColumn<double>("reqW");
        QTest::addColumn<double>("reqH");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("firstBarX");

        // A character takes 14.5 narrow units of 0.54: six narrow elements, three wide ones of 2.5
        // and a gap. Start, ten digits, check and stop are 13 characters, so 13 * 14.5 - 1 = 187.5
        // units, or 101.25. Ten units of quiet zone on each side make it 112.05. The height is
        // 0.15 * 101.25 = 15.1875, plus 12 for the text.
        QTest::newRow("check quiet text 0x0")
            << true << true << true << 0.0 << 0.0 << 112.05 << 27.1875 << 5.4;
        // A wider request scales everything, quiet zone included, by 200 / 104.22, about 1.92. The
        // height follows the bars without the quiet zone and comes to about 26.9, so the floor of
        // 14.1732 has no effect in this row.
        QTest::newRow("no check width 200")
            << false << true << false << 200.0 << 0.0 << 200.0
            << std::max(0.15 * 93.42 * (200 / 104.22), 14.1732) << 5.4 * 200 / 104.22;
        // A request below the natural width is raised to it, while the height of 30 is kept
        // because it exceeds the minimum of 15.1875.
        QTest::newRow("narrower than base") << true << true << false << 50.0 << 30.0 << 112.05 << 30.0 << 5.4;
        QTest::newRow("no quiet zone") << true << false << false << 0.0 << 0.0 << 101.25 << 15.1875 << 0.0;
        QTest::newRow("tall request") << false << true << true << 0.0 << 60.0 << 104.22 << 60.0 << 5.4;
    }

    void code39Dimensions()
    {
        QFETCH(bool, check);
        QFETCH(bool, quiet);
        QFETCH(bool, text);
        QFETCH(double, reqW);
        QFETCH(double, reqH);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, firstBarX);

        auto barcode = built("code39", "1234567890", reqW, reqH, text, check, quiet);
        QVERIFY(barcode->isDataValid());
        QVERIFY2(
            qAbs(barcode->width() - width) < Tol, qPrintable(QString::number(barcode->width(), 'g', 17)));
        QVERIFY2(
            qAbs(barcode->height() - height) < Tol, qPrintable(QString::number(barcode->height(), 'g', 17)));
        const RecordingRenderer r = record(*barcode);
        const auto lines = r.of(DrawCall::Line);
        QVERIFY(qAbs(lines.front().x - firstBarX) < Tol);
        QCOMPARE(r.of(DrawCall::Text).size(), std::size_t(text ? 1 : 0));
    }

    void code39Text()
    {
        auto barcode = built("code39", "1234567890", 0, 0, true, true, true);
        const auto texts = record(*barcode).of(DrawCall::Text);
        QCOMPARE(texts.size(), std::size_t(1));
        QCOMPARE(texts[0].text, std::string("*1234567890*"));
        QCOMPARE(texts[0].halign, HAlign::Center);
        // The text is centred on the bars: half of 101.25 plus the quiet zone of 5.4 gives 56.025.
        // Vertically it sits in the 12 pt strip below them, 0.35 of the font size under the
        // strip's middle: 15.1875 + 8.8 = 23.9875.
        QVERIFY(qAbs(texts[0].x - (101.25 / 2 + 5.4)) < Tol);
        QVERIFY(qAbs(texts[0].y - (15.1875 + (0.7 * 8 + 12) / 2)) < Tol);
        QCOMPARE(texts[0].size, 8.0);

        // Plain Code 39 has no lower case, so its text shows the folded capitals. The extended
        // type shows the data as given, not the character pairs that are drawn for it.
        auto lower = built("code39", "abc", 0, 0, true, false, true);
        QCOMPARE(record(*lower).of(DrawCall::Text)[0].text, std::string("*ABC*"));
        auto ext = built("code39ext", "a_b", 0, 0, true, false, true);
        QCOMPARE(record(*ext).of(DrawCall::Text)[0].text, std::string("*a_b*"));
    }

    // The drawn bars, read back as a pattern: start, data, check character and stop.
    void code39Encoding_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("check");
        QTest::addColumn<QString>("symbols");

        // The character values 12, 24, 13, 14, 3 and 9 add up to 75, and 75 mod 43 = 32 stands for
        // W. The digits in the next row add up to 45, which leaves 2.
        QTest::newRow("CODE39 check W") << "code39" << QByteArray("CODE39") << true << "*CODE39W*";
        QTest::newRow("1234567890 check 2")
            << "code39" << QByteArray("1234567890") << true << "*12345678902*";
        QTest::newRow("lower case") << "code39" << QByteArray("abc") << false << "*ABC*";
        // Full ASCII data is expanded before encoding: a becomes +A, the underscore %O and b +B. A
        // control character takes a $ pair, as in the row below.
        QTest::newRow("full ascii") << "code39ext" << QByteArray("a_b") << false << "*+A%O+B*";
        QTest::newRow("full ascii control") << "code39ext" << QByteArray("\x01!", 2) << false << "*$A/A*";
    }

    void code39Encoding()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, data);
        QFETCH(bool, check);
        QFETCH(QString, symbols);

        // Reference patterns written as bar/space wide flags (1 = wide).
        static const QMap<QChar, QString> wide = {
            { '*', "010010100" },
            { '0', "000110100" },
            { '1', "100100001" },
            { '2', "001100001" },
            { '3', "101100000" },
            { '4', "000110001" },
            { '5', "100110000" },
            { '6', "001110000" },
            { '7', "000100101" },
            { '8', "100100100" },
            { '9', "001100100" },
            { 'A', "100001001" },
            { 'B', "001001001" },
            { 'C', "101001000" },
            { 'D', "000011001" },
            { 'E', "100011000" },
            { 'O', "100010010" },
            { 'W', "111000000" },
            { '+', "010001010" },
            { '%', "000101010" },
            { '$', "010101000" },
            { '/', "010100010" },
        };
        std::string expected;
        for (int i = 0; i < symbols.size(); ++i) {
            const QString bits = wide.value(symbols[i]);
            // value() returns an empty string for a symbol that has no pattern, and indexing that
            // below would run out of range. A new row with other characters needs its patterns
            // added to the table first.
            QVERIFY2(!bits.isEmpty(), "reference missing");
            // Elements alternate and start with a bar, so even positions are bars. The pattern
            // 010010100 of the asterisk becomes NwNnWnWnN.
            for (int k = 0; k < 9; ++k) {
                const bool isBar = k % 2 == 0;
                expected += bits[k] == '1' ? (isBar ? 'W' : 'w') : (isBar ? 'N' : 'n');
            }
            if (i + 1 < symbols.size())
                expected += 'n'; // inter-character gap
        }
        auto barcode = built(type.toLatin1().constData(), data.toStdString(), 0, 0, false, check, false);
        QCOMPARE(code39Pattern(record(*barcode), 0.54), expected);
    }

    void upcEanDimensions_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<double>>("textX");

        // The quiet zone is nine modules of 0.72, or 6.48, and the first digit is centred in it at
        // 3.24. The first group is centred 24.5 modules into the bars: 6.48 + 24.5 * 0.72 = 24.12.
        // The final 8 is the check digit: 26 + 3 * 22 = 92 needs 8 more to reach 100.
        QTest::newRow("ean-13") << "ean-13" << QByteArray("123456789012")
                                << QStringList { "1", "234567", "890128" }
                                << QList<double> { 3.24, 24.12, 57.24 };
        // UPC-A sets both its first digit and its check digit outside the bars, which leaves two
        // groups of five. The check digit is centred in the right quiet zone, at 81.36 - 3.24 =
        // 78.12.
        QTest::newRow("upc-a") << "upc-a" << QByteArray("12345678901")
                               << QStringList { "1", "23456", "78901", "2" }
                               << QList<double> { 3.24, 25.56, 55.8, 78.12 };
    }

    void upcEanDimensions()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, data);
        QFETCH(QStringList, texts);
        QFETCH(QList<double>, textX);

        auto barcode = built(type.toLatin1().constData(), data.toStdString(), 0, 0, true, false, true);
        QVERIFY(barcode->isDataValid());
        // 95 modules of bars and nine on each side give 113 * 0.72 = 81.36. The bars are half as
        // high as that, 40.68, and the text area adds 11.
        QVERIFY(qAbs(barcode->width() - 81.36) < Tol);
        QVERIFY(qAbs(barcode->height() - 51.68) < Tol);
        const RecordingRenderer r = record(*barcode);
        const auto t = r.of(DrawCall::Text);
        QCOMPARE(int(t.size()), texts.size());
        for (int i = 0; i < texts.size(); ++i) {
            QCOMPARE(QString::fromStdString(t[i].text), texts[i]);
            QVERIFY2(qAbs(t[i].x - textX[i]) < Tol, qPrintable(QString::number(t[i].x, 'g', 17)));
        }
        // Digit groups at 7 pt, the outer digits at 0.75 of that; baselines under the long bars.
        const double longBar = 40.68 + 5.5;
        QCOMPARE(t[1].size, 7.0);
        QCOMPARE(t[0].size, 5.25);
        QVERIFY(qAbs(t[1].y - (longBar + 7.0 / 4)) < Tol);
        QVERIFY(qAbs(t[0].y - (longBar + 5.25 / 4)) < Tol);

        // 30 bars; the guard bars (and UPC-A's outer digit bars) are the long ones.
        const auto lines = r.of(DrawCall::Line);
        // Twelve digits with two bars each make 24, and the three guards add two each.
        QCOMPARE(lines.size(), std::size_t(30));
        const int endBar = type == "upc-a" ? 7 : 3;
        for (const DrawCall &line : lines) {
            // Turns the left edge back into a module number counted from the first guard bar;
            // rounding removes the floating-point residue. The guard bars start at modules 0 and
            // 2, 46 and 48, 92 and 94, and for EAN-13 the last limit is 95 - 3 = 92.
            const int p = qRound((line.x - 6.48) / 0.72);
            const bool isLong = p <= endBar || (p >= 46 && p <= 48) || p >= 95 - endBar;
            QVERIFY(qAbs(line.b - (isLong ? longBar : 40.68)) < Tol);
        }
    }

    void upcEanOptions()
    {
        // No quiet zone: the first digit is centred on the left edge.
        auto noQuiet = built("ean-13", "123456789012", 0, 0, true, false, false);
        QCOMPARE(record(*noQuiet).of(DrawCall::Text).front().x, 0.0);
        // Only the 95 modules of the bars remain, 95 * 0.72 = 68.4.
        QVERIFY(qAbs(noQuiet->width() - 68.4) < Tol);

        // No text: no text area, so guard bars are as long as the others, and no text primitives.
        auto noText = built("upc-a", "12345678901", 0, 0, false, false, true);
        const RecordingRenderer r = record(*noText);
        QCOMPARE(r.of(DrawCall::Text).size(), std::size_t(0));
        for (const DrawCall &line : r.of(DrawCall::Line))
            QVERIFY(qAbs(line.b - 40.68) < Tol);
        QVERIFY(qAbs(noText->height() - 40.68) < Tol);

        // A requested width scales the modules; a tall request keeps its height.
        auto wide = built("ean-13", "123456789012", 162.72, 150, true, false, true);
        // 162.72 is twice the natural width. The least height at that scale is 81.36 + 22 =
        // 103.36, so 150 is kept here and the 50 below is raised.
        QVERIFY(qAbs(wide->width() - 162.72) < Tol);
        QVERIFY(qAbs(wide->height() - 150) < Tol);
        // A short request is raised to half the width plus the text area (11 pt at scale 2).
        auto shortBars = built("ean-13", "123456789012", 162.72, 50, true, false, true);
        QVERIFY(qAbs(shortBars->height() - (81.36 + 22)) < Tol);

        // The check digit comes from the data, whatever the check-digit flag says.
        auto checkOff = built("ean-13", "123456789012", 0, 0, true, false, true);
        auto checkOn = built("ean-13", "123456789012", 0, 0, true, true, true);
        QCOMPARE(record(*checkOff).of(DrawCall::Text).back().text,
            record(*checkOn).of(DrawCall::Text).back().text);
    }

    void postnet_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("bars");
        QTest::addColumn<double>("width");

        // Each digit takes five bars, and a check digit and two frame bars are added: 5 * 6 + 2 =
        // 32. The width is one pitch per bar plus 9 on each side: 32 * 3.2724 + 18 = 122.7168.
        QTest::newRow("5 digits") << "postnet-5" << QByteArray("12345") << 32 << 122.7168;
        QTest::newRow("cepnet") << "cepnet" << QByteArray("12345-678") << 47 << 171.8028;
        QTest::newRow("9 digits") << "postnet" << QByteArray("12345-6789") << 52 << 188.1648;
        QTest::newRow("11 digits") << "postnet-11" << QByteArray("12345-6789-12") << 62 << 220.8888;
    }

    void postnet()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, data);
        QFETCH(int, bars);
        QFETCH(double, width);

        // The postal size is fixed: neither the 500 by 100 request nor the missing quiet zone
        // changes the size or the margin of 9, and asking for text draws none.
        auto barcode = built(type.toLatin1().constData(), data.toStdString(), 500, 100, true, false, false);
        QVERIFY(barcode->isDataValid());
        QVERIFY2(
            qAbs(barcode->width() - width) < Tol, qPrintable(QString::number(barcode->width(), 'g', 17)));
        QVERIFY(qAbs(barcode->height() - 14.76) < Tol);
        const RecordingRenderer r = record(*barcode);
        const auto lines = r.of(DrawCall::Line);
        QCOMPARE(int(lines.size()), bars);
        QVERIFY(r.of(DrawCall::Text).empty());
        QVERIFY(qAbs(lines.front().x - 9) < Tol);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            QVERIFY(qAbs(lines[i].x - (9 + 3.2724 * i)) < Tol);
            QCOMPARE(lines[i].a, 1.44);
            const bool full = lines[i].b > 5;
            // Tall and short bars stand on one base line: 2.88 + 9 and 8.28 + 3.6 both end at
            // 11.88.
            QCOMPARE(lines[i].y, full ? 2.88 : 8.28);
            QCOMPARE(lines[i].b, full ? 9.0 : 3.6);
        }

        // Check digit: the five bars before the closing frame bar.
        std::string check;
        // With 32 bars these are the indexes 26 to 30; index 31 is the frame bar.
        for (std::size_t i = lines.size() - 6; i < lines.size() - 1; ++i)
            check += lines[i].b > 5 ? '1' : '0';
        const int digits
            = std::count_if(data.begin(), data.end(), [](char c) { return c >= '0' && c <= '9'; });
        int sum = 0;
        for (char c : data)
            if (c >= '0' && c <= '9')
                sum += c - '0';
        static const char *const patterns[10]
            = { "11000", "00011", "00101", "00110", "01001", "01010", "01100", "10001", "10010", "10100" };
        // The check digit lifts the digit sum to a multiple of ten: 12345678 adds up to 36, so it
        // is 4, drawn as 01001. The outer % 10 turns 10 into 0 when the sum already ends in 0.
        QCOMPARE(check, std::string(patterns[(10 - sum % 10) % 10]));
        QCOMPARE(bars, 2 + 5 * (digits + 1));
    }

    void postnetCheckDigits()
    {
        // 12345 and 123456789 both take the check digit 5 ("01010").
        for (const char *data : { "12345", "123456789" }) {
            auto barcode = built("postnet", data, 0, 0, false, false, true);
            std::string bars;
            for (const DrawCall &line : record(*barcode).of(DrawCall::Line))
                bars += line.b > 5 ? '1' : '0';
            QCOMPARE(bars.substr(bars.size() - 6, 5), std::string("01010"));
        }
    }

    void onecodeDimensions()
    {
        for (const char *data : { "12345678901234567890", "0123456709498765432101234567891" }) {
            // The shortest and the longest accepted data give the same 65 bars, so the width is 65
            // * 3.2976 + 18 = 232.344 for both, whatever size is requested.
            auto barcode = built("onecode", data, 10, 10, true, true, false);
            QVERIFY(barcode->isDataValid());
            QVERIFY(qAbs(barcode->width() - 232.344) < Tol);
            QVERIFY(qAbs(barcode->height() - 14.472) < Tol);
            const auto lines = record(*barcode).of(DrawCall::Line);
            QCOMPARE(lines.size(), std::size_t(65));
            for (std::size_t i = 0; i < lines.size(); ++i) {
                QVERIFY(qAbs(lines[i].x - (9 + 3.2976 * i)) < Tol);
                QCOMPARE(lines[i].a, 1.44);
            }
        }
    }

    // The worked examples published with the USPS Intelligent Mail barcode.
    void onecodeExamples_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("bars");
        QTest::newRow("no routing") << QByteArray("01234567094987654321")
                                    << "ATTFATTDTTADTAATTDTDTATTDAFDDFADFDFTFFFFFTATFAAAATDFFTDAADFTFDTDT";
        QTest::newRow("5-digit routing")
            << QByteArray("0123456709498765432101234")
            << "DTTAFADDTTFTDTFTFDTDDADADAFADFATDDFTAAAFDTTADFAAATDFDTDFADDDTDFFT";
        QTest::newRow("9-digit routing")
            << QByteArray("01234567094987654321012345678")
            << "ADFTTAFDTTTTFATTADTAAATFTFTATDAAAFDDADATATDTDTTDFDTDATADADTDFFTFA";
        QTest::newRow("11-digit routing")
            << QByteArray("0123456709498765432101234567891")
            << "AADTFFDFTDADTAADAATFDTDDAAADDTDTTDAFADADDDTFFFDDTTTADFAAADFTDAADA";
    }

    void onecodeExamples()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, bars);
        BarcodeOnecode probe;
        // The encoder's letters are compared before the drawn ones. QCOMPARE leaves the slot on
        // failure, so a failure in the second comparison means that the letters were right and the
        // bars were not.
        QCOMPARE(QString::fromStdString(probe.encode(data.toStdString())), bars);
        auto barcode = built("onecode", data.toStdString(), 0, 0, false, false, true);
        QCOMPARE(QString::fromStdString(postalBars(record(*barcode))), bars);
    }

    // Binary values and frame check sequences of the first and last published examples.
    void onecodeFrameCheckSequence()
    {
        // The value is held most significant byte first. Without a routing code the leading bytes
        // stay zero.
        const unsigned char noRouting[13]
            = { 0x00, 0x00, 0x00, 0x00, 0x00, 0x11, 0x22, 0x10, 0x3B, 0x5C, 0x20, 0x04, 0xB1 };
        const unsigned char routing11[13]
            = { 0x01, 0x69, 0x07, 0xB2, 0xA2, 0x4A, 0xBC, 0x16, 0xA2, 0xE5, 0xC0, 0x04, 0xB1 };
        BarcodeOnecode encoder;
        // The sequence has 11 bits, so it can't exceed 0x7FF. The top bit, 0x400, is clear in
        // 0x051 and set in 0x751, so both cases are covered.
        QCOMPARE(encoder.USPS_MSB_Math_CRC11GenerateFrameCheckSequence(noRouting), 0x051u);
        QCOMPARE(encoder.USPS_MSB_Math_CRC11GenerateFrameCheckSequence(routing11), 0x751u);
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc file must be included after it;
// otherwise the link fails.
QTEST_MAIN(TestLinear)
#include "tst_linear.moc"
