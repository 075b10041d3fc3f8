/*
 * Exercises the colour button, its popup palette and the colour history they share. A choice in
 * the popup travels to the button through colorChanged, closes the popup and, unless it is the
 * default colour, is expected in the stored history. Clicks and modal dialogs are played for real,
 * with each dialog's answer queued before the click that opens it. The history is a single
 * instance backed by the settings, so it is emptied before each test. Colours set from code must
 * change the display without emitting.
 */
#include "PagesTest.h"

#include "pages/ColorButton.h"
#include "pages/ColorHistory.h"
#include "pages/ColorPaletteDialog.h"
#include "pages/ColorPaletteItem.h"
#include "pages/ColorSwatch.h"
#include "pages/FieldButton.h"

#include "merge/Factory.h"
#include "merge/Merge.h"
#include "model/Variables.h"

#include <QColorDialog>
#include <QInputDialog>
#include <QSettings>
#include <QSignalSpy>

#include <memory>

using quorvel::ColorButton;
using quorvel::ColorHistory;
using quorvel::ColorPaletteDialog;
using quorvel::model::ColorNode;

namespace {

// Reads the settings directly instead of asking ColorHistory, so the tests also pin down the
// stored form, a name, a colon and the colour as #rrggbb.
QStringList storedHistory()
{
    return QSettings().value(QStringLiteral("ColorHistory/colors")).toStringList();
}

// Writes past ColorHistory to plant entries that addColor would not produce. The tests expect the
// next query to see them without any reload call.
void storeHistory(const QStringList &entries)
{
    QSettings().setValue(QStringLiteral("ColorHistory/colors"), entries);
}

// A button as the property editor sets one up, its popup open.
std::unique_ptr<ColorButton> openButton(bool withField = true)
{
    auto button = std::make_unique<ColorButton>();
    // The popup exists only after init, and withField decides whether it offers a substitution
    // field.
    button->init(QStringLiteral("Default"), QColor(Qt::black), QColor(Qt::black), withField);
    button->show();
    // Checking the button is what opens the popup. The button is shown first, because the popup is
    // placed from its position on the screen.
    button->setChecked(true);
    return button;
}

} // namespace

class TestColorChooser : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function. Without it, entries left by one test would
    // shift the counts and cells of the next.
    void init() { QSettings().remove(QStringLiteral("ColorHistory")); }

    // History
    void historyAddsAndEmits();
    void historyKeepsNewestNine();
    void historyReAddMovesToEnd();
    void historyReadsOddEntries();

    // Swatch and button display
    void swatchPixels();
    void popupOpensBelowButton();
    void popupStaysOnTheScreen_data();
    void popupStaysOnTheScreen();

    // Choices
    void standardColorSameAsCurrentDoesNothing();
    void standardColorOtherReportsAndRemembers();
    void historyCellAlwaysReports();
    void historyCellsFollowHistory();
    void defaultButtonReportsDefault();
    void customColorCancelKeepsPopup();
    void customColorReportsWithName();
    void spotColorLibraryAndDisplay_data();
    void spotColorLibraryAndDisplay();
    void spotColorCancelledAtName();
    void fieldChoiceShowsPlaceholder();
    void setColorFromCodeEmitsNothing();
    void popupWithoutFieldButtonIgnoresKeys();
};

void TestColorChooser::historyAddsAndEmits()
{
    QSignalSpy spy(ColorHistory::instance(), &ColorHistory::changed);
    ColorHistory::instance()->addColor(QColor(0xef, 0x29, 0x29), QStringLiteral("Light Scarlet Red"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(storedHistory(), QStringList { QStringLiteral("Light Scarlet Red:#ef2929") });
    QCOMPARE(ColorHistory::instance()->getNames(), QList<QString> { QStringLiteral("Light Scarlet Red") });
    QCOMPARE(ColorHistory::instance()->getColors(), QList<QColor> { QColor(0xef, 0x29, 0x29) });
}

// Ten colours go in, c0 to c9, and the limit is nine, so c0 drops out. The lists run from oldest
// to newest, and names and colours share their indexes.
void TestColorChooser::historyKeepsNewestNine()
{
    for (int i = 0; i < 10; ++i)
        ColorHistory::instance()->addColor(QColor(i, 0, 0), QStringLiteral("c%1").arg(i));
    const QList<QString> names = ColorHistory::instance()->getNames();
    QCOMPARE(names.size(), 9);
    QCOMPARE(names.first(), QStringLiteral("c1"));
    QCOMPARE(names.last(), QStringLiteral("c9"));
    QCOMPARE(ColorHistory::instance()->getColors().first(), QColor(1, 0, 0));
}

// Adding a known name and colour again moves the entry instead of doubling it: Red, Blue, Red
// leaves Blue, Red.
void TestColorChooser::historyReAddMovesToEnd()
{
    ColorHistory *history = ColorHistory::instance();
    history->addColor(QColor(Qt::red), QStringLiteral("Red"));
    history->addColor(QColor(Qt::blue), QStringLiteral("Blue"));
    history->addColor(QColor(Qt::red), QStringLiteral("Red"));
    QCOMPARE(
        storedHistory(), (QStringList { QStringLiteral("Blue:#0000ff"), QStringLiteral("Red:#ff0000") }));
    // The same colour under another name is its own entry; alpha is dropped.
    history->addColor(QColor(255, 0, 0, 10), QStringLiteral("Rouge"));
    QCOMPARE(storedHistory().size(), 3);
    QCOMPARE(storedHistory().last(), QStringLiteral("Rouge:#ff0000"));
}

void TestColorChooser::historyReadsOddEntries()
{
    // Three old entries, four odd ones and five plain ones make twelve. The newest nine are read,
    // so the old ones vanish and the odd ones take indexes 0 to 3.
    QStringList stored;
    for (int i = 0; i < 3; ++i)
        stored << QStringLiteral("old%1:#000000").arg(i); // pushed out: more than nine stored
    stored << QStringLiteral("#123456") << QStringLiteral("PANTONE 1:2:#ff0000")
           << QStringLiteral("Plain:#00ff00") << QStringLiteral("Bad:notacolor");
    // The number is padded to two digits, so the last entry is n4:#000004.
    for (int i = 0; i < 5; ++i)
        stored << QStringLiteral("n%1:#0000%2").arg(i).arg(i, 2, 10, QLatin1Char('0'));
    storeHistory(stored);

    // A name may hold colons (spot colours such as "PANTONE 1:2"): the colour follows the last one.
    const QList<QString> names = ColorHistory::instance()->getNames();
    const QList<QColor> colors = ColorHistory::instance()->getColors();

    QCOMPARE(names.size(), 9);
    QCOMPARE(colors.size(), 9);
    // An entry without a colon is all colour, and its name is made up from it.
    QCOMPARE(names[0], QStringLiteral("color #123456"));
    QCOMPARE(colors[0], QColor(0x12, 0x34, 0x56));
    QCOMPARE(names[1], QStringLiteral("PANTONE 1:2"));
    QCOMPARE(colors[1], QColor(255, 0, 0));
    QCOMPARE(names[2], QStringLiteral("Plain"));
    QCOMPARE(colors[2], QColor(0, 255, 0));
    QCOMPARE(names[3], QStringLiteral("Bad"));
    // An unreadable colour keeps its place as an invalid QColor, so both lists stay the same
    // length and their indexes still match.
    QVERIFY(!colors[3].isValid());
    QCOMPARE(names[4], QStringLiteral("n0"));

    // Chosen in a popup, such a colour is stored and shown again.
    storeHistory({});
    // Stored as Spot: Green 2:#008040. Splitting at the first colon would cut the name short.
    ColorHistory::instance()->addColor(QColor(0, 0x80, 0x40), QStringLiteral("Spot: Green 2"));
    QCOMPARE(ColorHistory::instance()->getNames(), QList<QString> { QStringLiteral("Spot: Green 2") });
    QCOMPARE(ColorHistory::instance()->getColors(), QList<QColor> { QColor(0, 0x80, 0x40) });
}

// Samples one pixel per region: the frame has corners at (1,1) and (63,23), the left column stays
// transparent, and the middle carries the colour.
void TestColorChooser::swatchPixels()
{
    const QImage image = quorvel::ColorSwatch(64, 24, QColor(0xef, 0x29, 0x29)).toImage();
    QCOMPARE(image.size(), QSize(64, 24));
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(image.pixelColor(1, 1), QColor(Qt::black));
    QCOMPARE(image.pixelColor(63, 23), QColor(Qt::black));
    QCOMPARE(image.pixelColor(0, 12).alpha(), 0);
    QCOMPARE(image.pixelColor(32, 12), QColor(0xef, 0x29, 0x29));
}

void TestColorChooser::popupOpensBelowButton()
{
    auto button = openButton();
    ColorPaletteDialog *popup = button->paletteDialog();
    QVERIFY(popup->isVisible());
    // The popup's top left corner meets the button's bottom left corner in screen coordinates.
    // This holds while there is room below, and the screen edge cases are tested further down.
    QCOMPARE(popup->pos(), button->mapToGlobal(QPoint(0, button->height())));
    QVERIFY(popup->windowFlags() & Qt::Popup);

    // Closing it without a choice unchecks the button.
    popup->reject();
    QVERIFY(!button->isChecked());
    QVERIFY(!popup->isVisible());
}

// On an area 1000 pixels wide, 0.98 puts the button at 980, so a popup wider than 20 pixels has to
// move left. The last column tells whether the popup must flip above the button.
void TestColorChooser::popupStaysOnTheScreen_data()
{
    // Where the button sits, as fractions of the screen's available area.
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("above");
    QTest::newRow("low on the screen") << 0.1 << 0.9 << true;
    QTest::newRow("low at the right edge") << 0.98 << 0.97 << true;
    QTest::newRow("high at the right edge") << 0.98 << 0.05 << false;
}

// Every part of the popup can be reached: it opens above a button near the bottom and is moved
// in from the right edge.
void TestColorChooser::popupStaysOnTheScreen()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, above);
    QWidget window;
    // A frameless window filling the available area lets the button sit near any edge of the
    // screen.
    window.setWindowFlags(Qt::FramelessWindowHint);
    const QRect available = window.screen()->availableGeometry();
    window.setGeometry(available);
    auto *button = new ColorButton(&window);
    button->init(QStringLiteral("Default"), QColor(Qt::black), QColor(Qt::black), true);
    // The target is computed in screen coordinates, but move() expects the parent's, hence the
    // conversion.
    button->move(window.mapFromGlobal(
        available.topLeft() + QPoint(int(available.width() * x), int(available.height() * y))));
    window.show();
    // Screen positions are only dependable once the window is really shown, so the popup is opened
    // after that.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    button->setChecked(true);
    ColorPaletteDialog *popup = button->paletteDialog();
    QVERIFY(popup->isVisible());
    // On failure the message gives the popup's position and size, which depend on the screen the
    // test runs on.
    QVERIFY2(available.contains(popup->frameGeometry()),
        qPrintable(QStringLiteral("%1,%2 %3x%4")
                       .arg(popup->x())
                       .arg(popup->y())
                       .arg(popup->width())
                       .arg(popup->height())));
    const QRect anchor(button->mapToGlobal(QPoint(0, 0)), button->size());
    // QRect::bottom() is the last row inside the rectangle: a popup at 100 with height 200 has
    // bottom 299 and touches a button whose top is 300. The same offset applies to the button's
    // own bottom below.
    if (above)
        QCOMPARE(popup->frameGeometry().bottom() + 1, anchor.top());
    else
        QCOMPARE(popup->y(), anchor.bottom() + 1);
    popup->reject();
}

void TestColorChooser::standardColorSameAsCurrentDoesNothing()
{
    auto button = openButton();
    ColorPaletteDialog *popup = button->paletteDialog();
    // Makes the first standard colour the current one, so the click that follows picks what is
    // already set.
    button->setColorNode(ColorNode(ColorPaletteDialog::standardColor(0)));
    QSignalSpy spy(button.get(), &ColorButton::colorChanged);

    QTest::mouseClick(popup->standardItem(0), Qt::LeftButton);
    QCOMPARE(spy.count(), 0);
    // A pick without effect also leaves the popup open and the history empty.
    QVERIFY(popup->isVisible());
    QVERIFY(storedHistory().isEmpty());
}

void TestColorChooser::standardColorOtherReportsAndRemembers()
{
    auto button = openButton();
    ColorPaletteDialog *popup = button->paletteDialog();
    QSignalSpy spy(button.get(), &ColorButton::colorChanged);
    QSignalSpy popupSpy(popup, &ColorPaletteDialog::colorChanged);

    QTest::mouseClick(popup->standardItem(13), Qt::RightButton); // any button picks
    QCOMPARE(spy.count(), 1);
    // The second signal argument tells whether the default was chosen. It is false for a palette
    // colour.
    QCOMPARE(popupSpy.at(0).at(1).toBool(), false);
    QVERIFY(!popup->isVisible());
    QVERIFY(!button->isChecked());
    QCOMPARE(button->colorNode(), ColorNode(QColor(0x34, 0x65, 0xa4)));
    // The tool tip uses capital hex digits, while the history stores small ones.
    QCOMPARE(button->toolTip(), QStringLiteral("#3465A4"));
    QVERIFY(button->text().isEmpty());
    QCOMPARE(storedHistory(), QStringList { QStringLiteral("Sky Blue:#3465a4") });
    // The recent row follows at once.
    QVERIFY(popup->historyItem(0)->isEnabled());
    QCOMPARE(popup->historyItem(0)->color(), QColor(0x34, 0x65, 0xa4));
}

// Unlike a standard cell, a history cell reports even the colour that is already set, and it
// closes the popup.
void TestColorChooser::historyCellAlwaysReports()
{
    ColorHistory::instance()->addColor(QColor(Qt::black), QStringLiteral("Black"));
    auto button = openButton(); // current colour is black already
    ColorPaletteDialog *popup = button->paletteDialog();
    QSignalSpy spy(button.get(), &ColorButton::colorChanged);

    QTest::mouseClick(popup->historyItem(0), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QVERIFY(!popup->isVisible());
    QCOMPARE(storedHistory().size(), 1); // no new entry
}

void TestColorChooser::historyCellsFollowHistory()
{
    auto button = openButton();
    ColorPaletteDialog *popup = button->paletteDialog();
    // With an empty history all nine cells exist but are disabled.
    for (int j = 0; j < 9; ++j)
        QVERIFY(!popup->historyItem(j)->isEnabled());

    ColorHistory::instance()->addColor(QColor(1, 1, 1), QStringLiteral("one"));
    ColorHistory::instance()->addColor(QColor(2, 2, 2), QStringLiteral("two"));
    ColorHistory::instance()->addColor(QColor(3, 3, 3), QStringLiteral("three"));
    // Cells fill from the first one, oldest colour first, so after three additions cells 0 to 2
    // are enabled.
    for (int j = 0; j < 9; ++j)
        QCOMPARE(popup->historyItem(j)->isEnabled(), j < 3);
    QCOMPARE(popup->historyItem(0)->color(), QColor(1, 1, 1));
    QCOMPARE(popup->historyItem(0)->toolTip(), QStringLiteral("one"));
    QCOMPARE(popup->historyItem(2)->color(), QColor(3, 3, 3));

    // A disabled cell ignores presses.
    QSignalSpy spy(button.get(), &ColorButton::colorChanged);
    // Cell 5 has no entry behind it, as only three colours were added.
    QTest::mouseClick(popup->historyItem(5), Qt::LeftButton);
    QCOMPARE(spy.count(), 0);
}

void TestColorChooser::defaultButtonReportsDefault()
{
    // Set up by hand rather than with openButton, because the default here has to be transparent
    // and differ from the current black.
    auto button = std::make_unique<ColorButton>();
    button->init(QStringLiteral("No fill"), QColor(0, 0, 0, 0), QColor(Qt::black), true);
    button->show();
    button->setChecked(true);
    ColorPaletteDialog *popup = button->paletteDialog();
    QSignalSpy popupSpy(popup, &ColorPaletteDialog::colorChanged);

    QPushButton *defaultButton = nullptr;
    for (QPushButton *b : popup->findChildren<QPushButton *>()) {
        if (b->text() == QLatin1String("No fill"))
            defaultButton = b;
    }
    QVERIFY(defaultButton);
    // An auto-default button in a dialog is pressed by the Enter key, which would pick the default
    // colour unasked.
    QVERIFY(!defaultButton->autoDefault());
    defaultButton->click();

    QCOMPARE(popupSpy.count(), 1);
    // True marks the choice as the default, which lets a receiver tell it from a palette colour
    // with the same value.
    QCOMPARE(popupSpy.at(0).at(1).toBool(), true);
    QCOMPARE(button->colorNode().color(), QColor(0, 0, 0, 0));
    // The tool tip leaves out alpha, so transparent black reads like opaque black.
    QCOMPARE(button->toolTip(), QStringLiteral("#000000"));
    QVERIFY(!button->isChecked());
    // The default has its own button and is not remembered as a recent colour.
    QVERIFY(storedHistory().isEmpty());
}

namespace {

// Finds a button by its exact label, and returns null when there is none. The last test uses that
// to prove a button is absent.
QPushButton *popupButton(ColorPaletteDialog *popup, const QString &text)
{
    for (QPushButton *b : popup->findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

} // namespace

void TestColorChooser::customColorCancelKeepsPopup()
{
    auto button = openButton();
    ColorPaletteDialog *popup = button->paletteDialog();
    QSignalSpy spy(button.get(), &ColorButton::colorChanged);
    pagestest::answerNextDialog<QColorDialog>([](QColorDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Custom Color"));
        // A custom colour is chosen without alpha, whereas the spot colour's alternate is chosen
        // with it.
        QVERIFY(!dialog->testOption(QColorDialog::ShowAlphaChannel));
        dialog->reject();
    });
    popupButton(popup, QStringLiteral("Custom color..."))->click();
    // Rejecting the dialog must leave no trace: no signal, no history entry and the old colour
    // still set.
    QCOMPARE(spy.count(), 0);
    QVERIFY(storedHistory().isEmpty());
    QCOMPARE(button->colorNode(), ColorNode(QColor(Qt::black)));
}

void TestColorChooser::customColorReportsWithName()
{
    auto button = openButton();
    ColorPaletteDialog *popup = button->paletteDialog();
    QSignalSpy spy(button.get(), &ColorButton::colorChanged);
    pagestest::answerNextDialog<QColorDialog>([](QColorDialog *dialog) {
        dialog->setCurrentColor(QColor(0x12, 0xab, 0xcd));
        dialog->accept();
    });
    popupButton(popup, QStringLiteral("Custom color..."))->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(button->colorNode().color(), QColor(0x12, 0xab, 0xcd));
    // The name is built from the colour, so the hex value appears twice in the entry, once in the
    // name and once after the separating colon.
    QCOMPARE(storedHistory(), QStringList { QStringLiteral("Custom Color #12abcd:#12abcd") });
}

// The typed name is trimmed but keeps its case. A name starting with pantone in small letters
// still lands in the Pantone library, and the other ink goes to User.
void TestColorChooser::spotColorLibraryAndDisplay_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("library");
    QTest::newRow("pantone in lower case")
        << QStringLiteral("  pantone 186 C ") << QStringLiteral("pantone 186 C") << QStringLiteral("Pantone");
    QTest::newRow("own ink") << QStringLiteral("Varnish") << QStringLiteral("Varnish")
                             << QStringLiteral("User");
}

void TestColorChooser::spotColorLibraryAndDisplay()
{
    QFETCH(QString, answer);
    QFETCH(QString, name);
    QFETCH(QString, library);

    auto button = openButton();
    ColorPaletteDialog *popup = button->paletteDialog();
    QSignalSpy spy(button.get(), &ColorButton::colorChanged);
    QString startText;
    // Three dialogs follow one another: name, alternate colour, tint. Each answer queues the next
    // before accepting its own dialog. The tint answer cannot be queued earlier, because it waits
    // for a QInputDialog too and would catch the name dialog. Capturing locals by reference works
    // because click() returns only after the dialogs are done.
    pagestest::answerNextDialog<QInputDialog>([&](QInputDialog *nameDialog) {
        startText = nameDialog->textValue();
        pagestest::answerNextDialog<QColorDialog>([](QColorDialog *colorDialog) {
            QVERIFY(colorDialog->testOption(QColorDialog::ShowAlphaChannel));
            QCOMPARE(colorDialog->windowTitle(), QStringLiteral("Spot alternate color"));
            pagestest::answerNextDialog<QInputDialog>([](QInputDialog *tintDialog) {
                // The tint starts at full strength, and a fractional value must survive into the
                // colour node.
                QCOMPARE(tintDialog->doubleValue(), 100.0);
                tintDialog->setDoubleValue(40.5);
                tintDialog->accept();
            });
            colorDialog->setCurrentColor(QColor(0xda, 0x29, 0x1c));
            colorDialog->accept();
        });
        nameDialog->setTextValue(answer);
        nameDialog->accept();
    });
    popupButton(popup, QStringLiteral("Spot / Pantone..."))->click();

    QCOMPARE(startText, QStringLiteral("PANTONE "));
    QCOMPARE(spy.count(), 1);
    const ColorNode node = button->colorNode();
    QVERIFY(node.hasSpotColor());
    // The node's plain colour is the alternate chosen in the second dialog, while the ink itself
    // is described by spotColor().
    QCOMPARE(node.color(), QColor(0xda, 0x29, 0x1c));
    QCOMPARE(node.spotColor().name, name);
    QCOMPARE(node.spotColor().library, library);
    QCOMPARE(node.spotColor().tintPercent, 40.5);
    QVERIFY(node.spotColor().overprint);
    // A spot colour is shown by name, both as label and as tool tip, where a plain colour shows
    // its hex value and no text.
    QCOMPARE(button->text(), name);
    QCOMPARE(button->toolTip(), name);
    QCOMPARE(storedHistory(), QStringList { name + QStringLiteral(":#da291c") });
}

void TestColorChooser::spotColorCancelledAtName()
{
    auto button = openButton();
    QSignalSpy spy(button.get(), &ColorButton::colorChanged);
    pagestest::answerNextDialog<QInputDialog>([](QInputDialog *dialog) {
        dialog->setTextValue(QStringLiteral("   ")); // blank counts as cancel
        dialog->accept();
    });
    // Only the name dialog gets an answer, as the blank name must end the sequence before a colour
    // is asked for.
    popupButton(button->paletteDialog(), QStringLiteral("Spot / Pantone..."))->click();
    QCOMPARE(spy.count(), 0);
    QVERIFY(!button->colorNode().hasSpotColor());
}

void TestColorChooser::fieldChoiceShowsPlaceholder()
{
    auto button = openButton();
    std::unique_ptr<quorvel::merge::Merge> merge(
        quorvel::merge::Factory::createMerge(QStringLiteral("None")));
    quorvel::model::Variables variables;
    variables.addVariable(quorvel::model::Variable(quorvel::model::Variable::Color, QStringLiteral("price"),
        QStringLiteral("#ff0000"), quorvel::model::Variable::Never, QStringLiteral("1")));
    // Supplies the fields on offer. The menu is searched for price afterwards, so this has to come
    // before the lookup.
    button->setKeys(merge.get(), variables);
    quorvel::FieldButton *field = button->paletteDialog()->fieldButton();
    QVERIFY(field);
    QVERIFY(field->isEnabled());
    QSignalSpy spy(button.get(), &ColorButton::colorChanged);

    QAction *action = nullptr;
    for (QAction *a : field->menu()->actions()) {
        // Matched by the action's data, which holds the bare key, and not by its label.
        if (a->data().toString() == QLatin1String("price"))
            action = a;
    }
    QVERIFY(action);
    action->trigger();

    QCOMPARE(spy.count(), 1);
    const ColorNode node = button->colorNode();
    QVERIFY(node.isField());
    QCOMPARE(node.key(), QStringLiteral("price"));
    QCOMPARE(node.color(), QColor(0xee, 0xee, 0xec));
    QCOMPARE(button->text(), QStringLiteral("${price}"));
    QVERIFY(button->icon().isNull());
}

void TestColorChooser::setColorFromCodeEmitsNothing()
{
    auto button = std::make_unique<ColorButton>();
    button->setColor(QColor(Qt::red)); // before init: ignored
    button->init(QStringLiteral("Default"), QColor(Qt::black), QColor(Qt::black), false);
    QSignalSpy spy(button.get(), &ColorButton::colorChanged);

    ColorNode field(QStringLiteral("ink"));
    button->setColorNode(field);
    QCOMPARE(button->text(), QStringLiteral("${ink}"));
    // setColorNode passes the node on to the popup. The setColor call further down changes the
    // button alone, which is why the popup still holds the field afterwards.
    QCOMPARE(button->paletteDialog()->colorNode(), field);

    button->setColor(QColor(Qt::red));
    QCOMPARE(button->colorNode(), ColorNode(QColor(Qt::red)));
    QCOMPARE(button->toolTip(), QStringLiteral("#FF0000"));
    // setColor leaves the popup's own node where it was.
    QCOMPARE(button->paletteDialog()->colorNode(), field);

    // Returns to the default given to init, and stays as silent as the other setters.
    button->setToDefault();
    QCOMPARE(button->colorNode(), ColorNode(QColor(Qt::black)));
    QCOMPARE(spy.count(), 0);
}

void TestColorChooser::popupWithoutFieldButtonIgnoresKeys()
{
    auto button = openButton(false);
    QVERIFY(!button->paletteDialog()->fieldButton());
    std::unique_ptr<quorvel::merge::Merge> merge(
        quorvel::merge::Factory::createMerge(QStringLiteral("None")));
    quorvel::model::Variables variables;
    // Must be harmless although the popup has no field button to fill with keys.
    button->setKeys(merge.get(), variables);
    QVERIFY(!popupButton(button->paletteDialog(), QStringLiteral("Use substitution field")));
}

// The generated main gives the test a temporary home, so the colour history written here does not
// touch the user's own settings. It also registers the merge kinds that createMerge needs.
PAGES_TEST_MAIN(TestColorChooser)
#include "tst_colorchooser.moc"
