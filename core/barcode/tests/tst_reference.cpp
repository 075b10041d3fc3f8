/*
 * Encodes the same postal data with the built-in encoder and with zint and compares the two as
 * strings of bar letters. Each side reduces its drawing to a map from rounded x to the top and
 * bottom of a bar, and letters() turns that into one letter per bar from left to right. Scale and
 * bar width drop out this way, so the two drawings needn't have the same size. A refusal gives a
 * message in place of the letters.
 */
#include "../../brekode/tests/RecordingRenderer.h"

#include "brekode/Factory.h"

#include <QtTest>

#include <zint.h>

#include <algorithm>
#include <map>
#include <memory>

// The built-in postal encoders against zint as the reference encoder, bar for bar.

namespace {

// Four-state letters (F full, A ascender, D descender, T tracker) from bars given as x, top, bottom.
std::string letters(const std::map<long, std::pair<double, double>> &bars)
{
    // The extremes of the whole symbol serve as reference lines, with y growing downwards. Bars
    // spanning 0-8, 0-5, 3-8 and 3-5 give top 0 and bottom 8, hence "FADT". Where all bars stand
    // on one baseline, the short ones read as D.
    double top = 1e9, bottom = -1e9;
    for (const auto &bar : bars) {
        top = std::min(top, bar.second.first);
        bottom = std::max(bottom, bar.second.second);
    }
    std::string result;
    for (const auto &bar : bars) {
        const bool up = qAbs(bar.second.first - top) < 1e-3;
        const bool down = qAbs(bar.second.second - bottom) < 1e-3;
        result += up && down ? 'F' : up ? 'A' : down ? 'D' : 'T';
    }
    return result;
}

// zint draws a bar as one rectangle per row it covers; merge them by x.
std::string zintBars(int symbology, const std::string &data)
{
    zint_symbol *symbol = ZBarcode_Create();
    symbol->symbology = symbology;
    symbol->input_mode = UNICODE_MODE;
    symbol->output_options |= BARCODE_NO_QUIET_ZONES;
    std::string result;
    if (ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char *>(data.c_str()), 0) < ZINT_ERROR
        && ZBarcode_Buffer_Vector(symbol, 0) < ZINT_ERROR) {
        std::map<long, std::pair<double, double>> bars;
        for (const zint_vector_rect *r = symbol->vector->rectangles; r; r = r->next) {
            // Rounding lets the rectangles of one bar share a key despite small float differences.
            // Pieces from 0 to 3 and 3 to 5 at the same x merge into one bar from 0 to 5.
            const long key = qRound(r->x * 100);
            auto it = bars.find(key);
            if (it == bars.end()) {
                bars[key] = { r->y, r->y + r->height };
            } else {
                it->second.first = std::min<double>(it->second.first, r->y);
                it->second.second = std::max<double>(it->second.second, r->y + r->height);
            }
        }
        result = letters(bars);
    } else {
        // The lower-case "zint" cannot occur in a string of bar letters, so postnet() can search
        // for it to detect a failure.
        result = std::string("zint: ") + symbol->errtxt;
    }
    ZBarcode_Delete(symbol);
    return result;
}

std::string builtInBars(const char *type, const std::string &data)
{
    std::unique_ptr<brekode::Barcode> barcode(brekode::Factory::createBarcode(type));
    barcode->build(data, 0, 0);
    if (!barcode->isDataValid())
        return "invalid";
    std::map<long, std::pair<double, double>> bars;
    // The factor differs from the one in zintBars(), which does no harm: the keys only order the
    // bars within one drawing.
    for (const DrawCall &line : record(*barcode).of(DrawCall::Line))
        bars[qRound(line.x * 1000)] = { line.y, line.y + line.b };
    return letters(bars);
}

// Deterministic digits for a broad sample of Intelligent Mail inputs.
std::string digits(unsigned &seed, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) {
        // Unsigned arithmetic wraps around, so a seed gives the same digits on every run. It is
        // passed by reference, so the next call continues the sequence.
        seed = seed * 1103515245u + 12345u;
        // Takes the bits from 16 up, because the low bits of such a generator repeat after a short
        // period.
        s += static_cast<char>('0' + (seed >> 16) % 10);
    }
    return s;
}

} // namespace

class TestReference : public QObject
{
    Q_OBJECT

private slots:
    void postnet_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("symbology");

        const char *postnet[]
            = { "12345", "00000", "99999", "123456789", "987654321", "12345678901", "55555555555" };
        for (const char *d : postnet)
            QTest::newRow(d) << "postnet" << d << int(BARCODE_POSTNET);
        for (const char *d : { "12345678", "01310100", "99999999" })
            QTest::newRow(d) << "cepnet" << d << int(BARCODE_CEPNET);
    }

    void postnet()
    {
        QFETCH(QString, type);
        QFETCH(QString, data);
        QFETCH(int, symbology);
        const std::string reference = zintBars(symbology, data.toStdString());
        QVERIFY2(reference.find("zint") == std::string::npos, reference.c_str());
        QCOMPARE(builtInBars(type.toLatin1().constData(), data.toStdString()), reference);
    }

    void separatorsAreNotEncoded()
    {
        // The built-in encoder gets the hyphen and the space, zint the 11 digits alone.
        QCOMPARE(builtInBars("postnet", "12345-6789 01"), zintBars(BARCODE_POSTNET, "12345678901"));
    }

    void intelligentMail()
    {
        unsigned seed = 20240611u;
        const int routingLengths[] = { 0, 5, 9, 11 };
        // The routing length cycles by 4 and the second digit by 5, so 200 rounds cover each of
        // the 20 pairs ten times.
        for (int i = 0; i < 200; ++i) {
            std::string tracking = digits(seed, 20);
            tracking[1] = static_cast<char>('0' + (i % 5)); // second digit 0 to 4
            const int routing = routingLengths[i % 4];
            const std::string route = digits(seed, routing);
            // zint expects a hyphen before the routing digits; the built-in encoder takes both
            // parts joined.
            const std::string reference
                = zintBars(BARCODE_USPS_IMAIL, routing ? tracking + "-" + route : tracking);
            QVERIFY2(reference.size() == 65, reference.c_str());
            QCOMPARE(builtInBars("onecode", tracking + route), reference);
        }
    }
};

QTEST_GUILESS_MAIN(TestReference)
#include "tst_reference.moc"
