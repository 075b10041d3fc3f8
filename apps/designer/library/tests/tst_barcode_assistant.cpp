// The Barcode Assistant: the live check's outcomes for styles and data, the dialog's presets,
// options and symbology picks, and the insertion of the barcode as one undo step.
#include "LibraryTestKit.h"

#include "library/BarcodeAssistantCheck.h"
#include "library/BarcodeAssistantDialog.h"
#include "library/LibraryTools.h"

#include "barcode/Backends.h"
#include "editor/UndoRedoModel.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "pages/BarcodeMenu.h"
#include "pages/BarcodeMenuButton.h"
#include "pages/BarcodeMenuItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel;
using namespace quorvel::library;
using namespace librarytest;

// Lets the enum travel through QVariant, which the test table's outcome column and QFETCH need.
Q_DECLARE_METATYPE(AssistantCheckResult::Outcome)

namespace {

// Returns a copy and does not check that the registry knew the id; liveCheck() compares the id it
// gets back for that reason.
barcode::Style style(const QString &backend, const QString &id)
{
    const barcode::Style &found = barcode::Backends::style(backend, id);
    return found;
}

// A pick from the symbology button's menu, as the user makes it.
void pickFromMenu(BarcodeMenuButton *button, const QString &backend, const QString &id)
{
    // findChildren() searches recursively, so items in submenus are found too. Both backend and id
    // must match, as different backends may offer the same symbology.
    for (BarcodeMenuItem *item : button->barcodeMenu()->findChildren<BarcodeMenuItem *>()) {
        if (item->bcStyle().backendId() == backend && item->bcStyle().id() == id) {
            item->trigger();
            return;
        }
    }
    // QFAIL returns from this helper alone: the test is marked failed, but the caller goes on with
    // the old style.
    QFAIL("style not in the menu");
}

} // namespace

// Tests the check function directly with tables, then the dialog's widgets without showing them,
// and last the whole command through a HostFixture whose scripted exec() stands for the user. Qt
// Test runs the slots in the order declared and feeds each one that has a matching _data slot row
// by row.
class BarcodeAssistantTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void liveCheck_data();
    void liveCheck();
    void gs1VerdictMatchesTheDecodedSymbol_data();
    void gs1VerdictMatchesTheDecodedSymbol();
    void unknownStyleHasNoEncoder();
    void previewFitsTheImage();
    void openingState();
    void presetSwitchesStyleAndKeepsPreset();
    void symbologyPickReturnsToCustom();
    void toolTipCarriesOverUntilValid();
    void insertCentresOneUndoStep_data();
    void insertCentresOneUndoStep();
    void refusedWithoutDocument();
    void cancelLeavesDocument();

private:
    // Lives as long as the test object, so the temporary folders stay in place through every test.
    std::unique_ptr<TestEnvironment> mEnv;
};

void BarcodeAssistantTest::initTestCase()
{
    // Qt Test calls this once before the other slots; the styles they look up come from the
    // registry filled here.
    mEnv = std::make_unique<TestEnvironment>();
}

void BarcodeAssistantTest::liveCheck_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("data");
    QTest::addColumn<AssistantCheckResult::Outcome>("outcome");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("color");

    const QString green = QStringLiteral("color: #2a7a2a;");
    const QString amber = QStringLiteral("color: #9a6700;");
    const QString red = QStringLiteral("color: #b00020;");
    // An empty backend string selects the built-in encoders; other rows name zint or qrencode.
    // Data without brackets and without a completed number ends in the bare "Valid.".
    QTest::newRow("code39 plain") << ""
                                  << "code39"
                                  << "1234567890" << AssistantCheckResult::PlainValid << "Valid." << green;
    QTest::newRow("no data") << ""
                             << "code39"
                             << "" << AssistantCheckResult::NoData << "Enter barcode data." << amber;
    // The check digit holds: the first 17 digits weighted 3, 1, 3, ... sum to 135, and 5 more
    // reach 140. The text shown to people has parentheses where the data has brackets.
    QTest::newRow("sscc hri") << "zint"
                              << "gs1-128"
                              << "[00]340123451234567895" << AssistantCheckResult::HumanReadable
                              << "Valid - HRI: (00)340123451234567895" << green;
    // A warning is no refusal: the text turns amber, yet liveCheck() still expects a preview and
    // an enabled Insert.
    QTest::newRow("qr leading AI warns")
        << "zint"
        << "qr"
        << "[99]ABC" << AssistantCheckResult::Warnings
        << "Valid with warning: GS1 AI 99 is not in the built-in validation table." << amber;
    // The same GTIN is used below with encoders that treat brackets as text, so the differing
    // verdict comes from the style and not from the data. Its 13 leading digits sum to 47 when
    // weighted 3, 1, 3, ..., which gives check digit 3.
    QTest::newRow("zint data matrix gtin hri") << "zint"
                                               << "dmtx"
                                               << "[01]09501101530003" << AssistantCheckResult::HumanReadable
                                               << "Valid - HRI: (01)09501101530003" << green;
    QTest::newRow("databar expanded gtin hri") << "zint"
                                               << "rssexp"
                                               << "[01]09501101530003" << AssistantCheckResult::HumanReadable
                                               << "Valid - HRI: (01)09501101530003" << green;
    // Symbols that carry the brackets as text get no GS1 verdict, good or bad.
    const QString plainText = QStringLiteral(
        "Plain text, not GS1: this symbology will encode the data as it stands, brackets included.");
    QTest::newRow("built-in data matrix is plain text")
        << ""
        << "datamatrix"
        << "[01]09501101530003" << AssistantCheckResult::PlainText << plainText << amber;
    QTest::newRow("qrencode qr is plain text")
        << "qrencode"
        << "qrcode"
        << "[01]09501101530003" << AssistantCheckResult::PlainText << plainText << amber;
    // 124 is far too short for a GTIN. The row shows that GS1 rules are not applied where the
    // symbol holds the brackets literally: the result is a note and not an error.
    QTest::newRow("code 128 with a short gtin is plain text")
        << "zint"
        << "code128"
        << "[01]124" << AssistantCheckResult::PlainText << plainText << amber;
    // Parentheses belong to the printed form; as input they do not turn even a GS1-capable style
    // to GS1.
    QTest::newRow("qr parentheses are plain text")
        << "zint"
        << "qr"
        << "(01)09501101530003" << AssistantCheckResult::PlainText << plainText << amber;
    // The built-in EAN-13 encoder takes 12 digits and adds the check digit itself.
    QTest::newRow("built-in ean-13 completed")
        << ""
        << "ean-13"
        << "400638133393" << AssistantCheckResult::HumanReadable << "Valid - HRI: 4006381333931" << green;
    // Twelve characters as in the row above, but the last is a letter, so it is the content and
    // not the length that is refused.
    QTest::newRow("built-in ean-13 rejects letters") << ""
                                                     << "ean-13"
                                                     << "40063813339A" << AssistantCheckResult::RejectedData
                                                     << "Invalid data for this barcode type." << red;
    // The digits weighted 3, 1, 3, ... sum to 58, so the completed number ends in 2.
    QTest::newRow("built-in upc-a completed")
        << ""
        << "upc-a"
        << "03600029145" << AssistantCheckResult::HumanReadable << "Valid - HRI: 036000291452" << green;
    // zint adds a missing check digit: the check judges the number printed.
    QTest::newRow("zint upc-a without check digit")
        << "zint"
        << "upc-a"
        << "03600029145" << AssistantCheckResult::HumanReadable << "Valid - HRI: 036000291452" << green;
    // The full number must give the same text as the eleven digits above: a check digit already
    // present is not added a second time.
    QTest::newRow("zint upc-a with check digit")
        << "zint"
        << "upc-a"
        << "036000291452" << AssistantCheckResult::HumanReadable << "Valid - HRI: 036000291452" << green;
}

// Calls the check without a dialog and compares everything the dialog would show. Insert and the
// preview must agree with each other for every outcome.
void BarcodeAssistantTest::liveCheck()
{
    QFETCH(QString, backend);
    QFETCH(QString, id);
    QFETCH(QString, data);
    QFETCH(AssistantCheckResult::Outcome, outcome);
    QFETCH(QString, text);
    QFETCH(QString, color);

    const barcode::Style s = style(backend, id);
    // Guards the rows themselves: if the lookup gave some other style, the comparisons below would
    // be about the wrong encoder.
    QCOMPARE(s.id(), id);
    // 38 x 18 mm is also the size the dialog opens with.
    const AssistantCheckResult result = checkAssistantBarcode(s, data, false, true, true, 38, 18);
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(result.statusText, text);
    QCOMPARE(result.styleSheet, color);
    // These four outcomes can be inserted, warnings and plain text included. For the other
    // outcomes the button must be off and the preview null.
    const bool passes = outcome == AssistantCheckResult::PlainValid
        || outcome == AssistantCheckResult::Warnings || outcome == AssistantCheckResult::HumanReadable
        || outcome == AssistantCheckResult::PlainText;
    QCOMPARE(result.insertEnabled, passes);
    QCOMPARE(result.preview.isNull(), !passes);
    // The status shows the parenthesised form, so the tool tip has to keep the bracketed value
    // that is encoded.
    if (outcome == AssistantCheckResult::HumanReadable && id == QLatin1String("gs1-128"))
        QCOMPARE(result.toolTip, QStringLiteral("Machine-readable value: [00]340123451234567895"));
}

void BarcodeAssistantTest::gs1VerdictMatchesTheDecodedSymbol_data()
{
    // Each row names the symbol's expected nature twice: by the identifier zxing-cpp should report
    // and by what a second decoder should read. Most styles get the same GTIN, so differences come
    // from the encoder.
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("gs1Identifier"); // zxing-cpp's GS1 symbology identifier; empty: plain text
    QTest::addColumn<QStringList>("second"); // a second decoder's command line, the image path last

    const QString gtin = QStringLiteral("[01]09501101530003");
    const QStringList zbar = { QStringLiteral("zbarimg"), QStringLiteral("-q"), QStringLiteral("--raw") };
    const QStringList dmtx = { QStringLiteral("dmtxread"), QStringLiteral("-N1") };
    QTest::newRow("built-in data matrix") << ""
                                          << "datamatrix" << gtin << "" << dmtx;
    QTest::newRow("qrencode qr") << "qrencode"
                                 << "qrcode" << gtin << "" << zbar;
    QTest::newRow("zint code 128") << "zint"
                                   << "code128"
                                   << "[10]AB1"
                                   << "" << zbar;
    QTest::newRow("zint data matrix") << "zint"
                                      << "dmtx" << gtin << "]d2" << dmtx;
    QTest::newRow("zint qr") << "zint"
                             << "qr" << gtin << "]Q3" << zbar;
    // No second decoder for this row: the empty list makes the test skip that step.
    QTest::newRow("zint gs1-128") << "zint"
                                  << "gs1-128"
                                  << "[10]AB1"
                                  << "]C1" << QStringList();
}

// Renders the preview to a PNG, has it read by separate programs and compares their reading with
// the assistant's outcome. It skips where Python or zxing-cpp is missing, so a skipped row says
// nothing about the verdict.
void BarcodeAssistantTest::gs1VerdictMatchesTheDecodedSymbol()
{
    // An independent decoder tells whether the symbol carries GS1; the assistant's verdict must
    // agree: an HRI for GS1 symbols, the plain-text note for the others.
    QFETCH(QString, backend);
    QFETCH(QString, id);
    QFETCH(QString, data);
    QFETCH(QString, gs1Identifier);
    QFETCH(QStringList, second);
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/python3")))
        QSKIP("no /usr/bin/python3");
    // A larger size than in liveCheck().
    const AssistantCheckResult result
        = checkAssistantBarcode(style(backend, id), data, false, true, true, 60, 30);
    // A null image would fail to save; stopping here points at the check and not at the decoders.
    QVERIFY(!result.preview.isNull());
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("symbol.png"));
    QVERIFY(result.preview.save(png));

    QProcess decoder;
    // Prints one line per symbol found, identifier first and then the text, with a bar between
    // them. The image path reaches the script as sys.argv[1].
    decoder.start(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral("-c"),
            QStringLiteral("import sys, zxingcpp\n"
                           "from PIL import Image\n"
                           "for r in zxingcpp.read_barcodes(Image.open(sys.argv[1])):\n"
                           "    print(r.symbology_identifier + '|' + r.text)\n"),
            png });
    // Start-up and decoding share this minute; a decoder that hangs or cannot be started fails the
    // row.
    QVERIFY(decoder.waitForFinished(60000));
    const QString decoded = QString::fromUtf8(decoder.readAllStandardOutput()).trimmed();
    if (decoder.exitCode() != 0)
        QSKIP(qPrintable("zxing-cpp not usable: " + QString::fromUtf8(decoder.readAllStandardError())));
    // A line such as "]Q3|0109501101530003" gives "]Q3". The text is later taken as everything
    // after the first bar, so further bars in it survive.
    const QString identifier = decoded.section(QLatin1Char('|'), 0, 0);
    // The identifiers of GS1 Data Matrix, GS1 QR and GS1-128, and the prefix shared by the GS1
    // DataBar family. A plain symbol reports another identifier, such as "]d1" for Data Matrix.
    const bool gs1 = identifier == QLatin1String("]d2") || identifier == QLatin1String("]Q3")
        || identifier == QLatin1String("]C1") || identifier.startsWith(QLatin1String("]e"));
    // Checked after the exit code, so a missing module skips the row while a readable setup that
    // finds no symbol fails it.
    QVERIFY2(!decoded.isEmpty(), "nothing decoded");
    // The second decoder reads a plain symbol's brackets as text, a GS1 symbol's elements without.
    if (!second.isEmpty() && !QStandardPaths::findExecutable(second.first()).isEmpty()) {
        QProcess other;
        other.start(second.first(), second.mid(1) << png);
        QVERIFY(other.waitForFinished(60000));
        const QString text = QString::fromUtf8(other.readAllStandardOutput()).trimmed();
        // For a plain symbol the text must equal the input, "[01]09501101530003"; for a GS1 symbol
        // the brackets are gone and "0109501101530003" is left.
        QCOMPARE(text, gs1Identifier.isEmpty() ? data : QString(data).remove('[').remove(']'));
    }
    // An empty expected identifier means plain text. Then the decoded symbol, its text and the
    // assistant's outcome must all agree, so an encoder that changed its handling of brackets
    // would show up here.
    if (gs1Identifier.isEmpty()) {
        QVERIFY2(!gs1, qPrintable(decoded));
        QCOMPARE(decoded.section(QLatin1Char('|'), 1), data);
        QCOMPARE(result.outcome, AssistantCheckResult::PlainText);
    } else {
        // The exact identifier is compared and not just its being a GS1 one, so a symbol of the
        // wrong kind fails as well.
        QCOMPARE(identifier, gs1Identifier);
        QCOMPARE(result.outcome, AssistantCheckResult::HumanReadable);
    }
}

void BarcodeAssistantTest::unknownStyleHasNoEncoder()
{
    // A style made by hand with a backend and id that are not registered, so the check has no
    // encoder to build it with. The data is not empty, which keeps the missing-data outcome from
    // answering first.
    const barcode::Style missing(QStringLiteral("no-such"), QStringLiteral("nobody"), QStringLiteral("None"),
        false, false, false, false, QStringLiteral("1"), true, 1);
    const AssistantCheckResult result
        = checkAssistantBarcode(missing, QStringLiteral("1"), false, false, true, 38, 18);
    QCOMPARE(result.outcome, AssistantCheckResult::NoEncoder);
    QCOMPARE(result.statusText, QStringLiteral("This barcode style is not available in the local renderer."));
    QVERIFY(!result.insertEnabled);
}

// Covers a barcode smaller than, equal to and far larger than the default width, so both enlarging
// and shrinking are exercised.
void BarcodeAssistantTest::previewFitsTheImage()
{
    // The preview scales the built barcode into the image less a 16-pixel margin, whatever its size.
    for (double width : { 5.0, 38.0, 300.0 }) {
        const AssistantCheckResult result = checkAssistantBarcode(
            style(QString(), QStringLiteral("code39")), QStringLiteral("123"), false, false, true, width, 18);
        QCOMPARE(result.preview.size(), QSize(520, 220));
        // Start values outside the possible result: if no dark pixel is found, maxX stays below
        // minX and the check after the loops fails.
        int minX = 520, maxX = -1;
        for (int y = 0; y < 220; ++y) {
            for (int x = 0; x < 520; ++x) {
                // Mid-grey is the limit, so faint smoothed edges do not count as bars.
                if (qGray(result.preview.pixel(x, y)) < 128) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                }
            }
        }
        QVERIFY2(maxX > minX, "no bars drawn");
        // Two pixels of slack on the 16-pixel margin, for edges that fall between pixels. Dark
        // pixels must lie from 14 to 506.
        QVERIFY(minX >= 14 && maxX <= 520 - 14);
    }
}

// The dialog is built but not shown; it must already have run its check, since status, preview and
// Insert are read straight away.
void BarcodeAssistantTest::openingState()
{
    BarcodeAssistantDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Barcode Assistant"));
    QCOMPARE(dialog.presetBox()->count(), 5);
    QCOMPARE(dialog.presetBox()->currentText(), QStringLiteral("Custom"));
    QCOMPARE(dialog.symbologyButton()->bcStyle().id(), QStringLiteral("code39"));
    QCOMPARE(dialog.dataEdit()->toPlainText(), QStringLiteral("1234567890"));
    QVERIFY(dialog.showTextBox()->isEnabled() && !dialog.showTextBox()->isChecked());
    QVERIFY(dialog.checksumBox()->isEnabled() && !dialog.checksumBox()->isChecked());
    QVERIFY(dialog.quietZoneBox()->isChecked());
    QCOMPARE(dialog.widthBox()->value(), 38.0);
    QCOMPARE(dialog.heightBox()->value(), 18.0);
    QCOMPARE(dialog.descriptionLabel()->text(), QStringLiteral("Manual barcode setup."));
    QCOMPARE(dialog.statusLabel()->text(), QStringLiteral("Valid."));
    QCOMPARE(dialog.statusLabel()->styleSheet(), QStringLiteral("color: #2a7a2a;"));
    QVERIFY(dialog.statusLabel()->toolTip().isEmpty());
    // Status, preview and button are three views of one check result, so the opening state and the
    // blank one below test all three.
    QVERIFY(!dialog.previewLabel()->pixmap().isNull());
    QCOMPARE(dialog.insertButton()->text(), QStringLiteral("Insert"));
    QVERIFY(dialog.insertButton()->isEnabled());

    // Blanks are no data.
    dialog.dataEdit()->setPlainText(QStringLiteral("   \n "));
    QCOMPARE(dialog.statusLabel()->text(), QStringLiteral("Enter barcode data."));
    QVERIFY(dialog.previewLabel()->pixmap().isNull());
    QVERIFY(!dialog.insertButton()->isEnabled());
}

// A preset sets the symbology button itself. That change must not be taken for a pick by the user,
// which would throw the preset box back to Custom.
void BarcodeAssistantTest::presetSwitchesStyleAndKeepsPreset()
{
    BarcodeAssistantDialog dialog;
    // Choosing by index runs the same change signal as a user's choice, so the comparisons can
    // follow at once.
    dialog.presetBox()->setCurrentIndex(2);
    QCOMPARE(dialog.presetBox()->currentIndex(), 2);
    // Button and dialog are asked separately: the button shows the style, while currentStyle() is
    // what the dialog reports, and the two must not drift apart.
    QCOMPARE(dialog.symbologyButton()->bcStyle().fullId(), QStringLiteral("zint::gs1-128"));
    QCOMPARE(dialog.currentStyle().fullId(), QStringLiteral("zint::gs1-128"));
    QCOMPARE(dialog.dataEdit()->toPlainText(), QStringLiteral("[00]340123451234567895"));
    QCOMPARE(dialog.widthBox()->value(), 72.0);
    QCOMPARE(dialog.heightBox()->value(), 24.0);
    QVERIFY(dialog.quietZoneBox()->isChecked());
    QCOMPARE(dialog.descriptionLabel()->text(),
        QStringLiteral("Logistics pallet/carton SSCC sample for warehouse and shipping labels."));
    QCOMPARE(dialog.statusLabel()->text(), QStringLiteral("Valid - HRI: (00)340123451234567895"));
    QCOMPARE(
        dialog.statusLabel()->toolTip(), QStringLiteral("Machine-readable value: [00]340123451234567895"));
    QVERIFY(dialog.insertButton()->isEnabled());

    // Back to Custom: only the description changes.
    dialog.presetBox()->setCurrentIndex(0);
    // Going back does not restore the opening sample: the pallet data and its style remain as a
    // starting point for manual work.
    QCOMPARE(dialog.descriptionLabel()->text(), QStringLiteral("Manual barcode setup."));
    QCOMPARE(dialog.dataEdit()->toPlainText(), QStringLiteral("[00]340123451234567895"));
    QCOMPARE(dialog.symbologyButton()->bcStyle().fullId(), QStringLiteral("zint::gs1-128"));
}

// The opposite direction of the preset test: a pick from the menu means the settings no longer
// match a preset, so the box and the description return to Custom.
void BarcodeAssistantTest::symbologyPickReturnsToCustom()
{
    BarcodeAssistantDialog dialog;
    dialog.presetBox()->setCurrentIndex(4);
    QCOMPARE(dialog.symbologyButton()->bcStyle().fullId(), QStringLiteral("zint::qr"));
    pickFromMenu(dialog.symbologyButton(), QStringLiteral("zint"), QStringLiteral("dmtx"));
    QCOMPARE(dialog.presetBox()->currentIndex(), 0);
    QCOMPARE(dialog.descriptionLabel()->text(), QStringLiteral("Manual barcode setup."));
    QCOMPARE(dialog.currentStyle().fullId(), QStringLiteral("zint::dmtx"));
    // Data, options and size are kept.
    QCOMPARE(dialog.dataEdit()->toPlainText(), QStringLiteral("https://www.example.com/trace/LOT123"));
    QCOMPARE(dialog.widthBox()->value(), 24.0);
    // The kept address has no brackets, so the new style finds it valid without a GS1 or
    // plain-text note.
    QCOMPARE(dialog.statusLabel()->text(), QStringLiteral("Valid."));
}

// The tool tip follows different rules from the status text: a refused input leaves the last one
// standing, and a plain valid result clears it. The three stages depend on each other and must run
// in this order.
void BarcodeAssistantTest::toolTipCarriesOverUntilValid()
{
    BarcodeAssistantDialog dialog;
    dialog.presetBox()->setCurrentIndex(2);
    const QString tip = QStringLiteral("Machine-readable value: [00]340123451234567895");
    QCOMPARE(dialog.statusLabel()->toolTip(), tip);
    // The wrong check digit: refused here, for the GS1 check's reason, exactly as when printing.
    dialog.dataEdit()->setPlainText(QStringLiteral("[00]340123451234567896"));
    QCOMPARE(dialog.statusLabel()->text(), QStringLiteral("Invalid: GS1 AI 00 has an invalid modulo-10 check digit."));
    QCOMPARE(dialog.statusLabel()->toolTip(), tip);
    QVERIFY(!dialog.insertButton()->isEnabled());
    // Code 39 gives no readable GS1 form for ABC, so the next check ends in the plain valid
    // outcome that empties the tip.
    pickFromMenu(dialog.symbologyButton(), QString(), QStringLiteral("code39"));
    dialog.dataEdit()->setPlainText(QStringLiteral("ABC"));
    QCOMPARE(dialog.statusLabel()->text(), QStringLiteral("Valid."));
    QVERIFY(dialog.statusLabel()->toolTip().isEmpty());
}

void BarcodeAssistantTest::insertCentresOneUndoStep_data()
{
    QTest::addColumn<double>("labelW");
    QTest::addColumn<double>("labelH");
    QTest::addColumn<double>("xMm");
    QTest::addColumn<double>("yMm");
    // The 38 x 18 mm default is centred: (100 - 38) / 2 = 31 and (50 - 18) / 2 = 16.
    QTest::newRow("centred") << 100.0 << 50.0 << 31.0 << 16.0;
    // Centring would give (20 - 38) / 2 = -9 and (10 - 18) / 2 = -4; both are held at 0, so the
    // barcode starts on the label and runs over its far edges.
    QTest::newRow("small label starts at its corner") << 20.0 << 10.0 << 0.0 << 0.0;
}

// Runs the whole command, with the handler acting as the user who edits the data and accepts. It
// checks the object, the selection, the undo entry and the status message, then that a repeat is
// separately undoable.
void BarcodeAssistantTest::insertCentresOneUndoStep()
{
    QFETCH(double, labelW);
    QFETCH(double, labelH);
    QFETCH(double, xMm);
    QFETCH(double, yMm);
    HostFixture fx(labelW, labelH);
    fx.ui.onExec = [](QDialog *dialog) {
        auto *assistant = qobject_cast<BarcodeAssistantDialog *>(dialog);
        // Blanks around the data are typed on purpose: the object inserted must hold "ABC123"
        // without them.
        assistant->dataEdit()->setPlainText(QStringLiteral("  ABC123 \n"));
        return int(QDialog::Accepted);
    };
    runBarcodeAssistant(fx.host());
    QCOMPARE(fx.model->objectList().size(), 1);
    auto *code = qobject_cast<model::ModelBarcodeObject *>(fx.model->objectList().first());
    QVERIFY(code);
    QCOMPARE(code->bcData(), QStringLiteral("ABC123"));
    // Positions are compared in points with a small tolerance, as they come out of a
    // floating-point conversion and a division.
    QVERIFY(qAbs(code->x0().pt() - mmPt(xMm)) < 0.01);
    QVERIFY(qAbs(code->y0().pt() - mmPt(yMm)) < 0.01);
    QVERIFY(qAbs(code->w().pt() - mmPt(38)) < 1e-9);
    QVERIFY(code->bcQuietZoneFlag());
    // The new barcode is the whole selection, so the user can move or edit it at once.
    QCOMPARE(fx.model->getSelection(), QList<model::ModelObject *> { code });
    QVERIFY(fx.undo->canUndo());
    QCOMPARE(fx.undo->undoDescription(), QStringLiteral("Barcode Assistant"));
    QCOMPARE(fx.statuses, QStringList { QStringLiteral("Barcode inserted") });
    QCOMPARE(fx.statusTimeouts, QList<int> { 5000 });

    // A second insertion is its own step; undo takes back only it.
    runBarcodeAssistant(fx.host());
    // The handler is still set, so the second run inserts the same data. Two objects show that the
    // first is not replaced, and one undo must leave one of them.
    QCOMPARE(fx.model->objectList().size(), 2);
    fx.undo->undo();
    QCOMPARE(fx.model->objectList().size(), 1);
}

// The command has to ask the host for a document before it builds its dialog; the log proves both
// the message and that no dialog was run.
void BarcodeAssistantTest::refusedWithoutDocument()
{
    HostFixture fx;
    // The undo model goes before the document it was built on. From here the host's callbacks
    // return null for both.
    fx.undo.reset();
    fx.model.reset();
    runBarcodeAssistant(fx.host());
    QCOMPARE(fx.ui.messages(),
        QStringList { QStringLiteral("Open or create a label document before inserting a barcode.") });
    QVERIFY(fx.ui.callsOf(QStringLiteral("exec")).isEmpty());
}

void BarcodeAssistantTest::cancelLeavesDocument()
{
    HostFixture fx;
    runBarcodeAssistant(fx.host());
    // No handler is set, so the scripted exec() rejects at once. One logged call shows that the
    // dialog was reached and that the untouched document is not due to an early refusal.
    QCOMPARE(fx.ui.callsOf(QStringLiteral("exec")).size(), 1);
    QVERIFY(fx.model->objectList().isEmpty());
    QVERIFY(!fx.undo->canUndo());
    // Together with the undo check this rules out an insertion that was made and then taken back.
    QVERIFY(!fx.model->isModified());
}

QTEST_MAIN(BarcodeAssistantTest)
#include "tst_barcode_assistant.moc"
