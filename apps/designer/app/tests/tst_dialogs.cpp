// The small application dialogs and the style: preferences, bug report, about box, manual,
// Welcome page.

#include "TestSupport.h"

#include "app/AboutDialog.h"
#include "app/ManualDialog.h"
#include "app/ModernStyle.h"
#include "app/PreferencesDialog.h"
#include "app/ReportBugDialog.h"
#include "app/StartupView.h"

#include "format/XmlLabelVidavav.h"
#include "model/Version.h"

#include <QClipboard>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <cmath>

using namespace quorvel;
using model::Settings;

namespace {

// The preferences form's widgets by their object names.
struct PreferencesForm
{
    // The form keeps a bare pointer and owns nothing, so a temporary form for one lookup works as
    // well as a named one, as long as the dialog is alive.
    explicit PreferencesForm(QWidget *dialog)
        : d(dialog)
    { }
    // Finds a widget by type and object name at whatever depth it sits in the dialog, and gives
    // null if either differs. The tests dereference the result directly, so a widget renamed in
    // the form, or given another class, has to be changed here too.
    template<typename T> T *get(const char *name) const { return d->findChild<T *>(QLatin1String(name)); }
    QTabWidget *tabWidget() const { return get<QTabWidget>("tabWidget"); }
    QComboBox *languageCombo() const { return get<QComboBox>("languageCombo"); }
    QRadioButton *radio(const char *name) const { return get<QRadioButton>(name); }
    QDoubleSpinBox *gridSpacingSpin() const { return get<QDoubleSpinBox>("gridSpacingSpin"); }
    QSpinBox *gridSubdivisionSpin() const { return get<QSpinBox>("gridSubdivisionSpin"); }
    QPushButton *button(const char *name) const { return get<QPushButton>(name); }
    QDialogButtonBox *buttonBox() const { return get<QDialogButtonBox>("buttonBox"); }
    QWidget *d;
};

} // namespace

// The slots run in the order they are declared, in one process and on one settings store, so a
// value left by one test is seen by the next. The preferences tests therefore begin by setting
// values they depend on, and some put the grid origin, the spacing or the locale back at the end.
// PreferencesDialog takes its values from the settings when it is built, so the settings have to
// be written before the dialog is declared.
class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void preferencesLoad();
    void preferencesUnknownLanguage();
    void preferencesWritesAtOnce();
    void preferencesUnitsReexpressSpacing();
    void preferencesResets();
    // Qt Test pairs a slot ending in _data with the test of the same name: the slot fills a table,
    // and the test runs once per row and reads the row's columns with QFETCH.
    void preferencesSpacingTypedKeyByKey_data();
    void preferencesSpacingTypedKeyByKey();
    void reportBug();
    void aboutBox();
    void manualLanguage_data();
    void manualLanguage();
    void manualPages();
    void manualAnchors();
    void welcomePage();
    void style();
};

void TestDialogs::preferencesLoad()
{
    // The bare code zh has to come up as the entry whose data is zh_CN, so a language is matched
    // even where its code is shorter than the entry's.
    Settings::setInterfaceLanguage(QStringLiteral("zh"));
    Settings::setUnits(model::Units::cm());
    Settings::setGridOrigin(Settings::CENTER);
    PreferencesDialog dialog;
    const PreferencesForm form(&dialog);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences — Quillmark Vidavav"));
    QCOMPARE(form.tabWidget()->currentIndex(), 1);
    // The System language entry is one of the eight, so a translation added to the form or dropped
    // from it changes this number.
    QCOMPARE(form.languageCombo()->count(), 8);
    QCOMPARE(form.languageCombo()->currentData().toString(), QStringLiteral("zh_CN"));
    QCOMPARE(form.languageCombo()->currentText(), QStringLiteral("Chinese (Simplified)"));
    QVERIFY(form.radio("unitsCentimetersRadio")->isChecked());
    QVERIFY(form.radio("gridOriginCenterRadio")->isChecked());
    QCOMPARE(form.gridSpacingSpin()->suffix(), QStringLiteral(" cm"));
    QCOMPARE(form.gridSpacingSpin()->decimals(), 3);
    QCOMPARE(form.gridSubdivisionSpin()->minimum(), 1);
    QCOMPARE(form.gridSubdivisionSpin()->maximum(), 16);
    // The origin outlives the dialog in the settings, so it is put back for the tests that follow.
    Settings::setGridOrigin(Settings::TOP_LEFT);
}

void TestDialogs::preferencesUnknownLanguage()
{
    // Written straight to the store, past Settings, because the combo has no entry for this code.
    // The dialog has to fall back to System language on screen and still leave the stored code
    // alone, so that merely opening the preferences does not lose it.
    QSettings().setValue(QStringLiteral("Locale/interfaceLanguage"), QStringLiteral("tlh"));
    PreferencesDialog dialog;
    QCOMPARE(PreferencesForm(&dialog).languageCombo()->currentText(), QStringLiteral("System language"));
    // Opening wrote nothing back.
    QCOMPARE(QSettings().value(QStringLiteral("Locale/interfaceLanguage")).toString(), QStringLiteral("tlh"));
}

void TestDialogs::preferencesWritesAtOnce()
{
    // Starting from millimetres makes the later click on picas a real change of units. The dialog
    // is neither closed nor accepted in this test: each value is read back from Settings while it
    // is still open.
    Settings::setUnits(model::Units::mm());
    PreferencesDialog dialog;
    const PreferencesForm form(&dialog);
    form.languageCombo()->setCurrentIndex(form.languageCombo()->findData(QStringLiteral("de")));
    QCOMPARE(Settings::interfaceLanguage(), QStringLiteral("de"));
    QTest::mouseClick(form.radio("unitsPicasRadio"), Qt::LeftButton);
    QCOMPARE(Settings::units(), model::Units::pc());
    form.radio("gridOriginTlRadio")->setChecked(false);
    form.radio("gridOriginCenterRadio")->setChecked(true);
    QCOMPARE(Settings::gridOrigin(), Settings::CENTER);
    form.gridSubdivisionSpin()->setValue(7);
    QCOMPARE(Settings::gridSubdivisionCount(), 7);
    // The number is taken in the units chosen above, so this has to follow the click on picas.
    // Read as millimetres, 2.5 would be stored as about 0.59 pc and the next check would fail.
    form.gridSpacingSpin()->setValue(2.5);
    QCOMPARE(Settings::gridSpacing().pc(), 2.5);
    Settings::setGridOrigin(Settings::TOP_LEFT);
}

void TestDialogs::preferencesUnitsReexpressSpacing()
{
    Settings::setUnits(model::Units::mm());
    Settings::setGridSpacing(model::Distance::mm(5));
    PreferencesDialog dialog;
    QCOMPARE(PreferencesForm(&dialog).gridSpacingSpin()->value(), 5.0);
    QTest::mouseClick(PreferencesForm(&dialog).radio("unitsInchesRadio"), Qt::LeftButton);
    // 5 mm / 25.4 is 0.19685 in, which the box rounds to its three decimals as 0.197.
    QCOMPARE(PreferencesForm(&dialog).gridSpacingSpin()->value(), 0.197);
    QCOMPARE(PreferencesForm(&dialog).gridSpacingSpin()->suffix(), QStringLiteral(" in"));
    // The spacing itself was not written again.
    QCOMPARE(Settings::gridSpacing().mm(), 5.0);
}

void TestDialogs::preferencesSpacingTypedKeyByKey_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("inches");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    // The box allows three decimals, but the expected text has no trailing zeros: 2.5 mm, not
    // 2.500 mm.
    QTest::newRow("mm") << "en" << false << "2.5" << 2.5 << "2.5 mm";
    QTest::newRow("inches") << "en" << true << "0.25" << 0.25 << "0.25 in";
    QTest::newRow("fr mm, comma") << "fr" << false << "2,5" << 2.5 << "2,5 mm";
    // A point is typed although German writes a comma. It has to count as the decimal separator,
    // giving 2.5 and not 25, and the box then shows it the German way.
    QTest::newRow("de mm, point") << "de" << false << "2.5" << 2.5 << "2,5 mm";
}

// Each keystroke stores the spacing; the box being typed in is not rewritten under the cursor.
void TestDialogs::preferencesSpacingTypedKeyByKey()
{
    QFETCH(QString, language);
    QFETCH(bool, inches);
    QFETCH(QString, keys);
    QFETCH(double, value);
    QFETCH(QString, shown);
    // A widget without a parent takes the default locale when it is built, so this has to come
    // before the dialog, or the box would use the wrong separator.
    QLocale::setDefault(QLocale(language));
    // QCOMPARE returns from the function when it fails, so a plain call at the end would be
    // skipped and the later tests would run in French or German. The guard runs on every way out.
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    Settings::setUnits(inches ? model::Units::in() : model::Units::mm());
    Settings::setGridSpacing(model::Distance::mm(5));
    PreferencesDialog dialog;
    dialog.show();
    QDoubleSpinBox *spin = PreferencesForm(&dialog).gridSpacingSpin();
    spin->setFocus();
    // Selects the old 5, so that the first key replaces it instead of being added to it.
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    // For 2.5 the box passes through "2" and "2." on the way. If it were reformatted after the
    // first key, the cursor would move and the remaining keys would land in the wrong place.
    for (const QChar c : keys)
        QTest::keyClicks(spin, QString(c));
    // Leaving the box ends the edit, and the text is compared in its final form after that.
    QTest::keyClick(spin, Qt::Key_Tab);
    QCOMPARE(spin->value(), value);
    QCOMPARE(spin->text(), shown);
    const model::Distance stored = Settings::gridSpacing();
    QCOMPARE(inches ? stored.in() : stored.mm(), value);
    Settings::resetGridSpacing();
}

void TestDialogs::preferencesResets()
{
    // Nine differs from the default of 4, so the click has something to undo.
    Settings::setGridSubdivisionCount(9);
    PreferencesDialog dialog;
    QTest::mouseClick(PreferencesForm(&dialog).button("gridSubdivisionResetButton"), Qt::LeftButton);
    QCOMPARE(Settings::gridSubdivisionCount(), 4);
    QCOMPARE(PreferencesForm(&dialog).gridSubdivisionSpin()->value(), 4);
    Settings::setGridSpacing(model::Distance::mm(12));
    QTest::mouseClick(PreferencesForm(&dialog).button("gridSpacingResetButton"), Qt::LeftButton);
    // Reset removes the key instead of storing a number, so the spacing read back below is the
    // default.
    QVERIFY(!QSettings().contains(QStringLiteral("Grid/spacing")));
    // The units are whatever the earlier tests left, so the expected value is worked out here and
    // rounded to the box's three decimals: 0.19685 becomes 196.85, then 197, then 0.197.
    QCOMPARE(PreferencesForm(&dialog).gridSpacingSpin()->value(),
        std::round(Settings::gridSpacing().inUnits(Settings::units()) * 1000) / 1000);
    // Close closes.
    dialog.show();
    PreferencesForm(&dialog).buttonBox()->button(QDialogButtonBox::Close)->click();
    QVERIFY(!dialog.isVisible());
}

void TestDialogs::reportBug()
{
    ReportBugDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Report a Bug — Quillmark Vidavav"));
    auto *info = dialog.findChild<QTextEdit *>(QStringLiteral("infoText"));
    QVERIFY(info);
    QCOMPARE(info->toPlainText(), model::Version::details());
    // The details cannot be selected with the mouse or the keyboard, which leaves the copy button
    // tested below as the way to get them out.
    QCOMPARE(info->textInteractionFlags(), Qt::NoTextInteraction);
    auto *title = dialog.findChild<QLabel *>(QStringLiteral("titleLabel"));
    QCOMPARE(title->text(),
        QStringLiteral("<span style='font-size:14pt;font-weight:bold;'>How to Report a Bug</span>"));
    // The two spaces after the full stop are part of the expected text.
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("p1Label"))
                ->text()
                .contains(QStringLiteral("below.  This")));
    // Emptied first, so that the text found afterwards can have come from the button and not from
    // an earlier copy.
    QApplication::clipboard()->clear();
    dialog.findChild<QPushButton *>(QStringLiteral("copyButton"))->click();
    QCOMPARE(QApplication::clipboard()->text(), model::Version::details());
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
}

void TestDialogs::aboutBox()
{
    AboutDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About Quillmark Vidavav"));
    QCOMPARE(dialog.size(), QSize(529, 558));
    const QString about = dialog.findChild<QLabel *>(QStringLiteral("aboutLabel"))->text();
    QVERIFY(about.startsWith(
        QStringLiteral("<p align='center'>Version ") + model::Version::LONG_STRING + QStringLiteral("</p>")));
    // Counts opening tags whatever their alignment, so a paragraph added to the box changes this
    // number.
    QCOMPARE(about.count(QStringLiteral("<p align=")), 5);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("Icon"))->text(), QStringLiteral("TALV"));
    QVERIFY(AboutDialog::websiteUrl().startsWith(QStringLiteral("https://")));
    QVERIFY(AboutDialog::licenseUrl().startsWith(QStringLiteral("https://")));
    dialog.show();
    dialog.findChild<QPushButton *>(QStringLiteral("closeButton"))->click();
    // The close button accepts the dialog; a rejected one would give 0 here.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestDialogs::manualLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("page");
    QTest::newRow("Swiss German") << QStringLiteral("de_CH")
                                  << QStringLiteral("qrc:/manual/manual/manual_de.html");
    // A language without a manual of its own falls back to the English page, as the C locale does
    // below.
    QTest::newRow("Portuguese") << QStringLiteral("pt_BR")
                                << QStringLiteral("qrc:/manual/manual/manual_en.html");
    QTest::newRow("Japanese") << QStringLiteral("ja_JP")
                              << QStringLiteral("qrc:/manual/manual/manual_ja.html");
    // The territory is ignored: zh_TW gets the same page as any other Chinese locale, just as
    // de_CH gets the German one.
    QTest::newRow("Chinese") << QStringLiteral("zh_TW")
                             << QStringLiteral("qrc:/manual/manual/manual_zh.html");
    QTest::newRow("C") << QStringLiteral("C") << QStringLiteral("qrc:/manual/manual/manual_en.html");
}

void TestDialogs::manualLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, page);
    QCOMPARE(ManualDialog::manualResourcePath(QLocale(locale)), page);
}

void TestDialogs::manualPages()
{
    // Every language the viewer can pick exists, is valid UTF-8 HTML and opens with its contents.
    for (const char *language : { "en", "fr", "de", "es", "it", "ja", "zh" }) {
        // The same resource that manualResourcePath() names as a qrc: URL, written here with the
        // ":/" prefix that QFile needs. A language added to that function belongs in this list
        // too.
        QFile file(QStringLiteral(":/manual/manual/manual_%1.html").arg(QLatin1String(language)));
        QVERIFY2(file.open(QIODevice::ReadOnly), language);
        const QString html = QString::fromUtf8(file.readAll());
        QVERIFY(html.contains(QStringLiteral("id=\"toc\"")));
        // Looks for the links of the contents, such as href="#merge". Following one to its place
        // is tried in manualAnchors, with shortcuts.
        for (const char *anchor : { "intro", "new-label", "save-label", "merge", "plugins", "shortcuts" })
            QVERIFY2(html.contains(QStringLiteral("href=\"#%1\"").arg(QLatin1String(anchor))), anchor);
    }
}

void TestDialogs::manualAnchors()
{
    ManualDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("User Manual — Quillmark Vidavav"));
    QCOMPARE(dialog.minimumSize(), QSize(900, 650));
    dialog.show();
    // The scroll bar has no dependable range until the window is laid out, so the anchor is
    // followed after it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTextBrowser *browser = dialog.browser();
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Quillmark Vidavav")));
    QCOMPARE(browser->verticalScrollBar()->value(), 0);
    // A URL that is just a fragment stays on the current page and scrolls to the anchor. The check
    // for 0 above makes any later value proof of a jump, and the check below polls because the
    // scrolling may come later.
    browser->setSource(QUrl(QStringLiteral("#shortcuts")));
    QTRY_VERIFY(browser->verticalScrollBar()->value() > 0);
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    buttons->button(QDialogButtonBox::Close)->click();
    QVERIFY(!dialog.isVisible());
}

void TestDialogs::welcomePage()
{
    // Has to go before the window is built, which would otherwise start with the recent projects
    // of earlier runs.
    QSettings().remove(QStringLiteral("Recent"));
    MainWindow window;
    auto *recent = window.findChild<QCommandLinkButton *>(QStringLiteral("recentProjectButton"));
    QVERIFY(recent);
    QVERIFY(!recent->isEnabled());
    QVERIFY(recent->menu()->actions().isEmpty());
    QCOMPARE(window.findChild<StartupView *>()->findChild<QLabel *>(QStringLiteral("titleLabel"))->text(),
        QStringLiteral("Quillmark Vidavav"));

    // Two projects of the same name in two folders: two entries, each with its own path.
    QTemporaryDir folder;
    QStringList paths;
    for (const QString &sub : { QStringLiteral("a"), QStringLiteral("b") }) {
        QDir(folder.path()).mkpath(sub);
        // Folder a gets a model made with 1 and folder b one made with 2, so the object count
        // tells later which of the two equally named files was opened.
        std::unique_ptr<model::Model> document(testsupport::makeModel(sub == QLatin1String("a") ? 1 : 2));
        const QString path = folder.filePath(sub + QStringLiteral("/shelf.talv"));
        QVERIFY(model::XmlLabelVidavav::writeFile(document.get(), path));
        Settings::addToRecentFileList(path);
        // The newest goes to the front, as in the recent list: b is added last, so paths.at(0) and
        // the first menu entry are both b.
        paths.prepend(path);
    }
    // The window was built while the list was empty, so this also shows that an open Welcome page
    // follows the list.
    QVERIFY(recent->isEnabled());
    const QList<QAction *> entries = recent->menu()->actions();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0)->text(), QStringLiteral("shelf"));
    QCOMPARE(entries.at(1)->text(), QStringLiteral("shelf"));
    // The canonical path resolves symbolic links, which a temporary folder may contain. It is
    // empty for a file that does not exist, so the projects have to be written to disk first.
    QCOMPARE(entries.at(0)->data().toString(), QFileInfo(paths.at(0)).canonicalFilePath());
    // Opening from the Welcome page fills this window and leaves the Welcome page.
    entries.at(1)->trigger();
    QVERIFY(window.model());
    // The second entry is the older project, a, with its single object; opening b by mistake would
    // give another count.
    QCOMPARE(window.model()->objectList().size(), 1);
    QCOMPARE(window.pageStack()->currentIndex(), int(MainWindow::EditPage));
}

void TestDialogs::style()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    ModernStyle::apply(*app);
    const QStyle *base = QApplication::style();
    // Qt wraps the application's style in QStyleSheetStyle while a style sheet is set, so either
    // class name may be seen here.
    QVERIFY2(QByteArray(base->metaObject()->className()).contains("Fusion")
            || QByteArray(base->metaObject()->className()) == "QStyleSheetStyle",
        base->metaObject()->className());
    const QPalette palette = QApplication::palette();
    QCOMPARE(palette.color(QPalette::Active, QPalette::Window), QColor(QStringLiteral("#f3f5f7")));
    QCOMPARE(palette.color(QPalette::Active, QPalette::Highlight), QColor(QStringLiteral("#2563eb")));
    QCOMPARE(palette.color(QPalette::Disabled, QPalette::ButtonText), QColor(QStringLiteral("#7a8694")));
    QCOMPARE(palette.color(QPalette::Active, QPalette::ButtonText), QColor(QStringLiteral("#17202a")));
    const QString sheet = app->styleSheet();
    // The sheet is checked at its start, at one rule inside and at its end, so a sheet cut short
    // or put together in another order is noticed.
    QVERIFY(sheet.startsWith(
        QStringLiteral("QMainWindow, QDialog, QWidget { background: #f3f5f7; color: #17202a; }")));
    QVERIFY(sheet.contains(QStringLiteral("QToolButton:checked, QPushButton:checked { background: #dce9ff; "
                                          "border-color: #2563eb; color: #0f3ca8; }")));
    QVERIFY(sheet.trimmed().endsWith(QStringLiteral(
        "QFrame#startupPanel { background: #ffffff; border: 1px solid #d6dde5; border-radius: 8px; }")));
    // A disabled push button is drawn with the disabled text colour.
    QPushButton button(QStringLiteral("Disabled"));
    button.setEnabled(false);
    QCOMPARE(
        button.palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(QStringLiteral("#7a8694")));
    // Clearing the sheet takes the wrapper away, so the style underneath can be checked by its
    // exact name.
    app->setStyleSheet(QString());
    QCOMPARE(QByteArray(QApplication::style()->metaObject()->className()), QByteArray("QFusionStyle"));
}

// The class is declared in a .cpp file with Q_OBJECT, so its moc output has to be included here,
// after the class.
DESIGNER_TEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
