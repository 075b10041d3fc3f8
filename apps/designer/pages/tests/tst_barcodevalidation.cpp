/*
 * Types barcode data into the property panel and compares the verdict shown below it: text, colour
 * and tool tip. The main test is driven by a table of rows, each with a style, an input and the
 * three expected label values. Two further tests follow one label through several verdicts and
 * flip the checksum box. Each test builds its own fixture, and the barcode must be added and
 * selected before the panel's widgets act on it.
 */
#include "ObjectEditorFixture.h"
#include "PagesTest.h"

#include "barcode/Backends.h"
#include "model/ModelBarcodeObject.h"

#include <QLabel>

using pagestest::EditorFixture;
using quorvel::barcode::Backends;

class TestBarcodeValidation : public QObject
{
    Q_OBJECT

private slots:
    void verdicts_data();
    void verdicts();
    void tooltipClearedWhenVerdictTurns();
    void checksumBoxFeedsEncoder();
};

// Qt Test pairs this table with verdicts() by name, and that function fetches the columns by the
// names given here. An empty backend means a built-in encoder. Rows with empty text, colour and
// tip expect the label to show no verdict.
void TestBarcodeValidation::verdicts_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("tip");

    // Compared with the label's style sheet character for character: red for refused data, green
    // for valid data, amber for data that is accepted with a remark.
    const QString red = QStringLiteral("color: #b00020;");
    const QString green = QStringLiteral("color: #2a7a2a;");
    const QString amber = QStringLiteral("color: #9a6700;");
    QTest::newRow("empty") << ""
                           << "code39"
                           << ""
                           << ""
                           << ""
                           << "";
    // Blanks alone are treated like no data, not as an error.
    QTest::newRow("spaces") << ""
                            << "code39"
                            << "   "
                            << ""
                            << ""
                            << "";
    // Data with a substitution field gets no verdict, even where the rest could be judged, as in
    // the next row's 12${code}.
    QTest::newRow("field") << ""
                           << "ean-13"
                           << "${sku}"
                           << ""
                           << ""
                           << "";
    QTest::newRow("field inside") << "zint"
                                  << "gs1-128"
                                  << "12${code}"
                                  << ""
                                  << ""
                                  << "";
    // Five digits are too few for EAN-13, and the general message is expected because this style
    // has no GS1 reasons to show.
    QTest::newRow("rejected by encoder") << ""
                                         << "ean-13"
                                         << "12345"
                                         << "✗ Invalid data for this barcode type" << red << "";
    // The encoder refuses GS1 data for the GS1 check's reasons, which are shown.
    QTest::newRow("rejected gs1") << "zint"
                                  << "gs1-128"
                                  << "no brackets"
                                  << "✗ Invalid: GS1 data must use bracketed AIs such as [01] or (01)." << red << "";
    // The offending character is the space in LOT 12, which the message quotes.
    QTest::newRow("gs1 character outside set 82")
        << "zint"
        << "gs1-128"
        << "[10]LOT 12"
        << "✗ Invalid: GS1 AI 10 holds \" \", which is not in GS1 character set 82." << red << "";
    // Both numbers end in a correct check digit, 3 and 0, so the repeated AI is the only thing to
    // refuse.
    QTest::newRow("gs1 AI twice") << "zint"
                                  << "dmtx"
                                  << "[01]09501101530003[01]09501101530010"
                                  << "✗ Invalid: GS1 AI 01 appears twice with different values." << red << "";
    // Round brackets are accepted as input. The readable text keeps them, while the tool tip gives
    // the same data with square ones.
    QTest::newRow("gs1 in round brackets")
        << "zint"
        << "gs1-128"
        << "(01)09501101530003(10)ABC"
        << "✓ Valid - HRI: (01)09501101530003(10)ABC" << green
        << "Machine-readable value: [01]09501101530003[10]ABC";
    QTest::newRow("no rule") << ""
                             << "code39"
                             << "ABC123"
                             << "✓ Valid" << green << "";
    // 250100 reads as year 25, month 01, day 00, and day 00 is refused. Both messages appear in
    // input order, joined by a space.
    QTest::newRow("two gs1 errors")
        << "zint"
        << "gs1-128"
        << "[15]250100[17]250100"
        << "✗ Invalid: GS1 AI 15 must use a valid YYMMDD date. GS1 AI 17 must use a valid "
           "YYMMDD date."
        << red << "";
    // The 01 number is correct, its check digit being 1, so the unknown AI 99 alone turns the
    // verdict amber. A warning carries no tool tip.
    QTest::newRow("gs1 warning") << "zint"
                                 << "gs1-128"
                                 << "[01]12345678901231[99]ABC"
                                 << "⚠ Valid with warning: GS1 AI 99 is not in the built-in validation table."
                                 << amber << "";
    QTest::newRow("gs1 valid") << "zint"
                               << "gs1-128"
                               << "[01]12345678901231[10]LOT7"
                               << "✓ Valid - HRI: (01)12345678901231(10)LOT7" << green
                               << "Machine-readable value: [01]12345678901231[10]LOT7";
    // The built-in EAN-13 and UPC-A encoders add the check digit; the verdict checks what they print.
    QTest::newRow("built-in ean-13") << ""
                                     << "ean-13"
                                     << "400638133393"
                                     << "✓ Valid - HRI: 4006381333931" << green
                                     << "Machine-readable value: 4006381333931";
    // The registry's GS1 rule, not the style's name, picks the GS1 check.
    QTest::newRow("gs1 on data matrix") << "zint"
                                        << "dmtx"
                                        << "[01]12345678901231[99]ABC"
                                        << "⚠ Valid with warning: GS1 AI 99 is not in the built-in validation table."
                                        << amber << "";
    // Code 128 takes any text, so this is not refused, but data that looks like a GS1 element
    // earns a warning.
    QTest::newRow("bracketed ai on code 128 is text")
        << "zint"
        << "code128"
        << "[01]12345678901231"
        << "⚠ Plain text, not GS1: this symbology encodes the data as it stands, brackets included." << amber
        << "";
    // Brackets alone do not trigger that warning: LOT 7 is no AI number.
    QTest::newRow("bracketed text on code 128") << "zint"
                                                << "code128"
                                                << "[LOT 7]"
                                                << "✓ Valid" << green << "";
    // Eleven digits go in and twelve come out. The odd places sum to 14, times 3 is 42, plus 16
    // from the even places makes 58, so the check digit is 2.
    QTest::newRow("zint upc-a") << "zint"
                                << "upc-a"
                                << "03600029145"
                                << "✓ Valid - HRI: 036000291452" << green
                                << "Machine-readable value: 036000291452";
}

void TestBarcodeValidation::verdicts()
{
    QFETCH(QString, backend);
    QFETCH(QString, style);
    QFETCH(QString, data);
    QFETCH(QString, text);
    QFETCH(QString, color);
    QFETCH(QString, tip);

    EditorFixture f;
    auto *barcode = new quorvel::model::ModelBarcodeObject;
    barcode->setBcStyle(Backends::style(backend, style));
    // Stops the row if the registry answered with another style, since the verdict would then
    // belong to the wrong encoder.
    QCOMPARE(barcode->bcStyle().id(), style);
    // A start value that no row uses, so the comparison after typing proves that the text arrived,
    // even for the row with empty data.
    barcode->setBcData(QStringLiteral("seed"));
    f.add(barcode);

    // Typing runs the check after the data has been stored.
    f.ui()->barcodeDataEdit->setPlainText(data);
    QCOMPARE(barcode->bcData(), data);
    QLabel *label = f.ui()->barcodeValidationLabel;
    QCOMPARE(label->text(), text);
    QCOMPARE(label->styleSheet(), color);
    QCOMPARE(label->toolTip(), tip);
}

// Takes one label from green to amber to red. Only the valid verdict has a tool tip here, and it
// must not linger once the data changes.
void TestBarcodeValidation::tooltipClearedWhenVerdictTurns()
{
    EditorFixture f;
    auto *barcode = new quorvel::model::ModelBarcodeObject;
    barcode->setBcStyle(Backends::style(QStringLiteral("zint"), QStringLiteral("gs1-128")));
    barcode->setBcData(QStringLiteral("[01]12345678901231"));
    f.add(barcode);
    QLabel *label = f.ui()->barcodeValidationLabel;
    QVERIFY(label->text().startsWith(QStringLiteral("✓ Valid - HRI: ")));
    QVERIFY(!label->toolTip().isEmpty());

    f.ui()->barcodeDataEdit->setPlainText(QStringLiteral("[01]12345678901231[99]X"));
    QCOMPARE(label->styleSheet(), QStringLiteral("color: #9a6700;"));
    QVERIFY(label->toolTip().isEmpty());
    // Without any brackets the text is no GS1 data, so the verdict turns red.
    f.ui()->barcodeDataEdit->setPlainText(QStringLiteral("x"));
    QCOMPARE(label->styleSheet(), QStringLiteral("color: #b00020;"));
    QVERIFY(label->toolTip().isEmpty());
}

void TestBarcodeValidation::checksumBoxFeedsEncoder()
{
    // Code 39's check digit is optional: the box's state reaches the encoder at once.
    EditorFixture f;
    auto *barcode = new quorvel::model::ModelBarcodeObject;
    barcode->setBcStyle(Backends::style(QString(), QStringLiteral("code39")));
    barcode->setBcData(QStringLiteral("ABC"));
    f.add(barcode);
    // Enabled only proves something for a style whose check digit is optional, which is why code39
    // is used.
    QVERIFY(f.ui()->barcodeChecksumCheck->isEnabled());
    // Flips whatever state the box starts in, so the test does not depend on the default.
    f.ui()->barcodeChecksumCheck->setChecked(!f.ui()->barcodeChecksumCheck->isChecked());
    QCOMPARE(barcode->bcChecksumFlag(), f.ui()->barcodeChecksumCheck->isChecked());
    // ABC is valid with or without the check digit, so the verdict stays green after the flip.
    QCOMPARE(f.ui()->barcodeValidationLabel->text(), QStringLiteral("✓ Valid"));
}

PAGES_TEST_MAIN(TestBarcodeValidation)
#include "tst_barcodevalidation.moc"
