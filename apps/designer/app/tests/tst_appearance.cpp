// How the designer looks: every icon it asks for is shipped in its own theme, and disabled
// entries are drawn as disabled, under the application's style sheet.

#include "TestSupport.h"

#include "app/File.h"
#include "app/ModernStyle.h"

#include "pages/ObjectEditor.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QDirIterator>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace quorvel;

namespace {

// Every icon name the designer's sources hand to the icon theme: literals given to
// QIcon::fromTheme, icon sets of the forms, the program's own "quorvel-" names (tables and
// helpers pass them around as plain strings), the icon column of the action table (after the
// shortcut) and the names of the object list's icon buttons.
QStringList iconNamesInSources(QStringList *where)
{
    static const QList<QRegularExpression> patterns {
        QRegularExpression(QStringLiteral(
            "fromTheme\\(\\s*(?:QStringLiteral|QLatin1String|QString::fromLatin1)?\\(?\\s*\"([^\"]+)\"")),
        QRegularExpression(QStringLiteral("<iconset\\s+theme=\"([^\"]+)\"")),
        QRegularExpression(QStringLiteral("\"(quorvel-[a-z0-9-]+)\"")),
        QRegularExpression(QStringLiteral("iconButton\\(\\s*\"([^\"]+)\"")),
        QRegularExpression(
            QStringLiteral("(?:STDKEY\\(\\w+\\)|NOKEY|FIXKEY\\(\"[^\"]*\"\\)),\\s*\"([^\"]+)\"")),
    };
    QSet<QString> names;
    QDirIterator it(QStringLiteral(TALV_SOURCE_DIR "/apps/designer"),
        { QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QLatin1String("/tests/")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpression &pattern : patterns) {
            for (const QRegularExpressionMatch &match : pattern.globalMatch(text)) {
                const QString name = match.captured(1);
                // The theme's own name is no icon.
                if (name == QLatin1String("quorvel-flat") || names.contains(name))
                    continue;
                names.insert(name);
                where->append(name + QStringLiteral(" (") + QFileInfo(path).fileName() + QLatin1Char(')'));
            }
        }
    }
    QStringList list(names.cbegin(), names.cend());
    list.sort();
    return list;
}

// Icons that were asked of the theme and found nothing: such an icon has an engine (a cache key)
// but is null, where an icon never set has neither.
void collectMissingIcons(QWidget *root, QStringList *missing)
{
    const auto check = [missing](const QIcon &icon, const QString &owner) {
        if (icon.isNull() && icon.cacheKey() != 0)
            missing->append(QStringLiteral("no icon for ") + owner);
    };
    for (QAction *action : root->findChildren<QAction *>())
        check(action->icon(), QStringLiteral("action ") + action->text());
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>())
        check(button->icon(),
            QStringLiteral("button ") + button->objectName() + QLatin1Char(' ') + button->text());
    for (QComboBox *combo : root->findChildren<QComboBox *>()) {
        for (int i = 0; i < combo->count(); ++i)
            check(combo->itemIcon(i), QStringLiteral("item %1 of ").arg(i) + combo->objectName());
    }
    for (QListWidget *list : root->findChildren<QListWidget *>()) {
        for (int i = 0; i < list->count(); ++i)
            check(list->item(i)->icon(), QStringLiteral("row %1 of a list").arg(i));
    }
}

// How dark the darkest text pixel of a widget is (0 black, 255 white), and how many pixels are
// drawn in the disabled text colour (within a small tolerance for smoothing).
struct Ink
{
    int darkest = 255;
    int disabledColoured = 0;
};

Ink inkOf(const QImage &image)
{
    Ink ink;
    const QColor disabled(QStringLiteral("#7a8694"));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            ink.darkest = qMin(ink.darkest, qGray(c.rgb()));
            if (qAbs(c.red() - disabled.red()) <= 12 && qAbs(c.green() - disabled.green()) <= 12
                && qAbs(c.blue() - disabled.blue()) <= 12)
                ++ink.disabledColoured;
        }
    }
    return ink;
}

QImage grabbed(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestAppearance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyIconIsShipped();
    void disabledEntriesLookDisabled();
    void spinBoxesShowTheirArrows();
};

void TestAppearance::initTestCase()
{
    ModernStyle::apply(*qApp);
    // Only the program's own theme: an icon the platform's theme happens to have must not hide
    // one that the program fails to ship.
    QIcon::setThemeSearchPaths({ QStringLiteral(":/icons") });
    QIcon::setFallbackSearchPaths({});
    QIcon::setThemeName(QStringLiteral("quorvel-flat"));
}

void TestAppearance::everyIconIsShipped()
{
    QStringList where;
    const QStringList names = iconNamesInSources(&where);
    QVERIFY(names.size() > 40);
    QStringList missing;
    for (const QString &name : names) {
        if (QIcon::fromTheme(name).isNull())
            missing.append(where
                               .filter(QRegularExpression(QStringLiteral("^")
                                   + QRegularExpression::escape(name) + QStringLiteral(" \\(")))
                               .value(0));
    }

    // What the windows actually show: the main window with the sample, for each kind of object.
    MainWindow window;
    File::open(QStringLiteral(TALV_SOURCE_DIR "/examples/shipping-labels.talv"), &window);
    QVERIFY(window.model());
    window.show();
    for (model::ModelObject *object : window.model()->objectList()) {
        window.model()->unselectAll();
        window.model()->selectObject(object);
        QApplication::processEvents();
        collectMissingIcons(&window, &missing);
        // The property editor's title picture is the object's kind.
        const QLabel *picture = window.objectEditor()->findChild<QLabel *>(QStringLiteral("titleImageLabel"));
        if (picture->pixmap().isNull())
            missing.append(
                QStringLiteral("title picture of ") + QLatin1String(object->metaObject()->className()));
    }
    for (int page = MainWindow::EditPage; page < MainWindow::PageCount; ++page) {
        window.pageButton(MainWindow::Page(page))->setChecked(true);
        collectMissingIcons(&window, &missing);
    }
    missing.removeDuplicates();
    // Each on a line of its own: a long failure message would be cut short.
    for (const QString &line : missing)
        qWarning().noquote() << "missing icon:" << line;
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 icons missing").arg(missing.size())));
}

void TestAppearance::disabledEntriesLookDisabled()
{
    // A tool bar button, a push button and a menu entry, each once enabled and once disabled,
    // with the same text.
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *bar = new QToolBar(&host);
    QAction *enabledAction = bar->addAction(QStringLiteral("Export"));
    QAction *disabledAction = bar->addAction(QStringLiteral("Export"));
    disabledAction->setEnabled(false);
    layout->addWidget(bar);
    auto *enabledButton = new QPushButton(QStringLiteral("Export"), &host);
    auto *disabledButton = new QPushButton(QStringLiteral("Export"), &host);
    disabledButton->setEnabled(false);
    layout->addWidget(enabledButton);
    layout->addWidget(disabledButton);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    QMenu menu;
    QAction *enabledEntry = menu.addAction(QStringLiteral("Export"));
    QAction *disabledEntry = menu.addAction(QStringLiteral("Export"));
    disabledEntry->setEnabled(false);
    menu.popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    const QImage menuImage = grabbed(&menu);

    const struct
    {
        const char *what;
        QImage enabled;
        QImage disabled;
    } pairs[] = {
        { "tool bar button", grabbed(bar->widgetForAction(enabledAction)),
            grabbed(bar->widgetForAction(disabledAction)) },
        { "push button", grabbed(enabledButton), grabbed(disabledButton) },
        { "menu entry", menuImage.copy(menu.actionGeometry(enabledEntry)),
            menuImage.copy(menu.actionGeometry(disabledEntry)) },
    };
    for (const auto &pair : pairs) {
        const Ink enabled = inkOf(pair.enabled);
        const Ink disabled = inkOf(pair.disabled);
        // Enabled text is near black (#17202a); disabled text is grey (#7a8694) and nothing darker.
        QVERIFY2(enabled.darkest < 60, pair.what);
        QVERIFY2(disabled.darkest > 90,
            qPrintable(QStringLiteral("%1: disabled text as dark as %2")
                           .arg(QLatin1String(pair.what))
                           .arg(disabled.darkest)));
        QVERIFY2(disabled.disabledColoured > 0, pair.what);
        QVERIFY2(pair.enabled != pair.disabled, pair.what);
    }
}

void TestAppearance::spinBoxesShowTheirArrows()
{
    // Every picture the style sheet names is shipped.
    const QString sheet = QString::fromLatin1(ModernStyle::styleSheet());
    for (const QRegularExpressionMatch &match :
        QRegularExpression(QStringLiteral("url\\(([^)]+)\\)")).globalMatch(sheet)) {
        QVERIFY2(QFile::exists(match.captured(1)), qPrintable(match.captured(1)));
        QVERIFY2(!QImage(match.captured(1)).isNull(), qPrintable(match.captured(1)));
    }

    // An enabled box in the middle of its range, one at its minimum and a disabled one.
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *middle = new QSpinBox(&host);
    middle->setRange(1, 99);
    middle->setValue(5);
    auto *atMinimum = new QDoubleSpinBox(&host);
    atMinimum->setRange(0.0, 10.0);
    atMinimum->setValue(0.0);
    auto *disabled = new QSpinBox(&host);
    disabled->setRange(1, 99);
    disabled->setValue(5);
    disabled->setEnabled(false);
    for (QAbstractSpinBox *box : { static_cast<QAbstractSpinBox *>(middle),
             static_cast<QAbstractSpinBox *>(atMinimum), static_cast<QAbstractSpinBox *>(disabled) }) {
        box->setFixedWidth(120);
        layout->addWidget(box);
    }
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // The buttons are the right-hand 18 pixels, the up button above the down one. Inside each,
    // away from its frame, an arrow that can be used is near black, one that cannot is grey; an
    // empty button shows only its frame there, which is not looked at.
    const auto arrowInk = [](QAbstractSpinBox *box, bool up) {
        const QImage image = grabbed(box);
        const int half = image.height() / 2;
        return inkOf(image.copy(image.width() - 14, up ? 4 : half + 2, 9, half - 6));
    };
    QVERIFY2(arrowInk(middle, true).darkest < 60, "no up arrow");
    QVERIFY2(arrowInk(middle, false).darkest < 60, "no down arrow");
    QVERIFY2(arrowInk(atMinimum, true).darkest < 60, "no up arrow at the minimum");
    const int offDown = arrowInk(atMinimum, false).darkest;
    QVERIFY2(offDown > 90 && offDown < 230,
        qPrintable(QStringLiteral("down arrow at the minimum: darkest %1").arg(offDown)));
    for (bool up : { true, false }) {
        const int darkest = arrowInk(disabled, up).darkest;
        QVERIFY2(darkest > 90 && darkest < 230,
            qPrintable(QStringLiteral("disabled arrow: darkest %1").arg(darkest)));
    }
}

DESIGNER_TEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
