/*
 * Pins down the style registry behind Backends: the order and number of its rows, lookups by
 * backend and id, names, example digits, and a matching encoder in brekode::Factory for each
 * style. initTestCase() installs a translator and then fills the static registry with
 * Backends::init(); the later slots read that shared state without resetting it. rowOf() turns a
 * style returned by a lookup back into its place in the list. Adding, removing or reordering a
 * style therefore changes the totals and row numbers expected here.
 */
#include "barcode/Backends.h"
#include "brekode/Barcode.h"
#include "brekode/Factory.h"

#include <QSet>
#include <QTranslator>
#include <QtTest>

#include <memory>

using quorvel::barcode::Backends;
using quorvel::barcode::Style;

namespace {

// Stands in for an installed catalogue: translates two names of the registry's context.
class FakeTranslator : public QTranslator
{
public:
    // A null string tells Qt that there is no translation, so other names keep their source text.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "quorvel::barcode::Backends") != 0)
            return QString();
        if (qstrcmp(sourceText, "Aztec Code") == 0)
            return QStringLiteral("Code Aztec");
        // This text must not surface: translatedNames() expects rssltd to keep its source name, so
        // a name wrongly passed through translation would show up as "translated".
        if (qstrcmp(sourceText, "GS1 DataBar Limited") == 0)
            return QStringLiteral("translated");
        return QString();
    }
    // A QTranslator with no catalogue loaded reports itself as empty, and installTranslator()
    // returns false for such a one, which would fail initTestCase().
    bool isEmpty() const override { return false; }
};

// Gives the 1-based row of a style by comparing addresses, not values, so the argument has to be a
// reference into the list; an equal copy gives 0.
int rowOf(const Style &style)
{
    const QList<Style> &list = Backends::styleList();
    for (int i = 0; i < list.size(); ++i) {
        if (&list[i] == &style)
            return i + 1;
    }
    return 0;
}

} // namespace

class TestRegistry : public QObject
{
    Q_OBJECT

    FakeTranslator mTranslator;

private slots:
    void initTestCase()
    {
        // This has to come before init(), because names are translated while the styles register
        // and are stored in that form.
        QVERIFY(QCoreApplication::installTranslator(&mTranslator));
        Backends::init();
    }

    void counts()
    {
        const QList<Style> &styles = Backends::styleList();
        QCOMPARE(styles.size(), 96);
        QCOMPARE(Backends::backendList(), QStringList({ "qrencode", "zint" }));
        QCOMPARE(Backends::backendName("qrencode"), QStringLiteral("QREncode"));
        QCOMPARE(Backends::backendName("zint"), QStringLiteral("Zint"));
        // The empty id of the built-in styles has no display name, and ids are matched by case, so
        // "Zint" is not found.
        QCOMPARE(Backends::backendName(""), QString());
        QCOMPARE(Backends::backendName("Zint"), QString());

        QMap<QString, int> perBackend;
        int text = 0, check = 0, checkOptional = 0, freeform = 0;
        for (const Style &s : styles) {
            ++perBackend[s.backendId()];
            QCOMPARE(s.textOptional(), s.canText());
            // A checksum may be mandatory, so this holds in one direction: 89 styles can have one,
            // and 13 of those leave the choice to the user.
            QVERIFY(!s.checksumOptional() || s.canChecksum());
            text += s.canText();
            check += s.canChecksum();
            checkOptional += s.checksumOptional();
            freeform += s.canFreeform();
        }
        // The 11 built-in rows under the empty id, 1 for qrencode and 84 for zint add up to the 96
        // above.
        QCOMPARE(perBackend.value(""), 11);
        QCOMPARE(perBackend.value("qrencode"), 1);
        QCOMPARE(perBackend.value("zint"), 84);
        QCOMPARE(text, 44);
        QCOMPARE(check, 89);
        QCOMPARE(checkOptional, 13);
        QCOMPARE(freeform, 69);
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("backendId");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("row");

        // Row 1 is also the default style, which a failed lookup returns, so the misses further
        // down expect 1 as well.
        QTest::newRow("built-in code39") << ""
                                         << "code39" << 1;
        // An id may occur under two backends: code39 is row 1 as a built-in style and row 32 under
        // zint.
        QTest::newRow("zint code39") << "zint"
                                     << "code39" << 32;
        QTest::newRow("built-in upc-a") << ""
                                        << "upc-a" << 3;
        QTest::newRow("zint upc-a") << "zint"
                                    << "upc-a" << 92;
        QTest::newRow("qrencode") << "qrencode"
                                  << "qrcode" << 12;
        QTest::newRow("zint has no ean-13") << "zint"
                                            << "ean-13" << 1;
        QTest::newRow("backend case") << "ZINT"
                                      << "qr" << 1;
        QTest::newRow("id case") << "zint"
                                 << "QR" << 1;
        // datamatrix exists as a built-in id, but a lookup does not cross over to another backend
        // and ends at the default style.
        QTest::newRow("built-in id under zint") << "zint"
                                                << "datamatrix" << 1;
        // qrencode is a known backend whose single style is qrcode, so it is the pair that misses
        // here.
        QTest::newRow("unknown backend") << "qrencode"
                                         << "code39" << 1;
        QTest::newRow("last row") << "zint"
                                  << "vin" << 96;
    }

    void lookups()
    {
        QFETCH(QString, backendId);
        QFETCH(QString, id);
        QFETCH(int, row);
        QCOMPARE(rowOf(Backends::style(backendId, id)), row);
    }

    void defaultStyle()
    {
        const Style &style = Backends::defaultStyle();
        QCOMPARE(rowOf(style), 1);
        QCOMPARE(style.id(), QStringLiteral("code39"));
        QCOMPARE(style.backendId(), QString());
        QCOMPARE(style.name(), QStringLiteral("Code 39"));
        QVERIFY(style.canText() && style.textOptional() && style.canChecksum() && style.checksumOptional());
        QCOMPARE(style.defaultDigits(), QStringLiteral("1234567890"));
        QVERIFY(style.canFreeform());
        QCOMPARE(style.preferedN(), 10);
    }

    void rowsThatStandOut()
    {
        const Style &mailmark = Backends::style("zint", "rm2dm");
        // The space before the last digit is part of the data: with it the string has 28
        // characters, the same as preferedN().
        QCOMPARE(mailmark.defaultDigits(), QStringLiteral("012100123412345678AB19XY1A 0"));
        QCOMPARE(mailmark.preferedN(), 28);
        const Style &vin = Backends::style("zint", "vin");
        // There are 17 default digits but preferedN() is 27, so neither value can be derived from
        // the other.
        QCOMPARE(vin.defaultDigits().size(), 17);
        QCOMPARE(vin.preferedN(), 27);
        const Style &gs1 = Backends::style("zint", "gs1-128");
        QVERIFY(gs1.canText() && gs1.canChecksum() && !gs1.checksumOptional() && !gs1.canFreeform());
        QCOMPARE(gs1.defaultDigits(), QStringLiteral("[01]12345678901231"));
        const Style &fim = Backends::style("zint", "fim");
        QVERIFY(!fim.canText() && !fim.canChecksum() && !fim.canFreeform());
        QCOMPARE(Backends::style("", "cepnet").name(), QStringLiteral("CEPNET"));
        QCOMPARE(Backends::style("zint", "cepnet").name(), QStringLiteral("CEPNet (Brazilian Post)"));
    }

    // Names are translated at registration, except the two stored as written.
    void translatedNames()
    {
        QCOMPARE(Backends::style("zint", "aztec").name(), QStringLiteral("Code Aztec"));
        QCOMPARE(Backends::style("zint", "rssltd").name(), QStringLiteral("GS1 DataBar Limited"));
        QCOMPARE(Backends::style("zint", "rssexp").name(), QStringLiteral("GS1 DataBar Expanded"));
    }

    void fullIdsAndNames()
    {
        // Built-in styles carry no prefix, while the others put their backend id and "::" in
        // front, which keeps the two upc-a rows apart.
        QCOMPARE(Backends::style("", "upc-a").fullId(), QStringLiteral("upc-a"));
        QCOMPARE(Backends::style("zint", "upc-a").fullId(), QStringLiteral("zint::upc-a"));
        QCOMPARE(Backends::style("qrencode", "qrcode").fullId(), QStringLiteral("qrencode::qrcode"));
        QCOMPARE(Backends::style("", "code39").fullName(), QStringLiteral("Code 39"));
        QCOMPARE(Backends::style("zint", "code128").fullName(), QStringLiteral("Zint / Code 128"));
        // This style is built outside the registry with an unknown backend: the backend name comes
        // out empty but the separator stays.
        const Style orphan("x", "nobackend", "X", false, false, false, false, "1", false, 1);
        QCOMPARE(orphan.fullName(), QStringLiteral(" / X"));

        // A set drops duplicates, so 96 entries mean that no two styles share a full id.
        QSet<QString> ids;
        for (const Style &s : Backends::styleList())
            ids.insert(s.fullId());
        QCOMPARE(ids.size(), 96);
    }

    void exampleDigits()
    {
        const Style &code128 = Backends::style("zint", "code128");
        // A request for 0 digits still gives one, while upc-a below returns 11 digits for a
        // request of 5.
        QCOMPARE(code128.exampleDigits(0), QStringLiteral("0"));
        QCOMPARE(code128.exampleDigits(1), QStringLiteral("0"));
        QCOMPARE(code128.exampleDigits(5), QStringLiteral("00000"));
        QCOMPARE(Backends::style("", "upc-a").exampleDigits(5), QStringLiteral("12345678901"));
    }

    void comparison()
    {
        const Style a("code128", "zint", "One", true, true, true, false, "0", true, 10);
        const Style b("code128", "zint", "Other", false, false, false, false, "1", false, 3);
        // Name, digits, preferedN() and several flags differ, yet the two are equal: id and
        // backend id decide.
        QVERIFY(!(a != b));
        QVERIFY(a != Style("code128", "", "One", true, true, true, false, "0", true, 10));
        QVERIFY(a != Style("code128b", "zint", "One", true, true, true, false, "0", true, 10));

        const Style empty;
        QVERIFY(empty.id().isEmpty() && empty.backendId().isEmpty() && empty.name().isEmpty());
        QVERIFY(!empty.canText() && !empty.canChecksum() && !empty.canFreeform());
        QCOMPARE(empty.preferedN(), 0);
    }

    // Every full id names an encoder, and the registry's own types follow the built-in ones.
    void encoderForEveryStyle()
    {
        for (const Style &s : Backends::styleList()) {
            std::unique_ptr<brekode::Barcode> barcode(
                brekode::Factory::createBarcode(s.fullId().toStdString()));
            QVERIFY2(barcode, qPrintable(s.fullId()));
        }
        const std::list<std::string> types = brekode::Factory::getSupportedTypes();
        QCOMPARE(types.size(), std::size_t(96));
        auto it = types.begin();
        // Eleven steps from the first type pass the built-in ones and land on the twelfth,
        // matching row 12 of the style list.
        std::advance(it, 11);
        QCOMPARE(*it, std::string("qrencode::qrcode"));
        QCOMPARE(*++it, std::string("zint::ausp"));
        QCOMPARE(types.back(), std::string("zint::vin"));
    }

    void secondInitChangesNothing()
    {
        // Keeping the address shows that a second init() does not rebuild the list, so references
        // handed out earlier still point at its elements.
        const Style *first = &Backends::defaultStyle();
        Backends::init();
        QCOMPARE(Backends::styleList().size(), 96);
        QCOMPARE(Backends::backendList().size(), 2);
        QCOMPARE(brekode::Factory::getSupportedTypes().size(), std::size_t(96));
        QCOMPARE(&Backends::defaultStyle(), first);
    }
};

// installTranslator() needs an application object, but nothing here paints, so a QCoreApplication
// is enough.
QTEST_GUILESS_MAIN(TestRegistry)
#include "tst_registry.moc"
