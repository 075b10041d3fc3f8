/*
 * Checks the barcode style button and its menu against the registry of barcode backends. Expected
 * entries are computed from the registry's style list, so a newly registered style needs no change
 * here as long as the backends stay the same. Choices are made by triggering menu actions, and a
 * signal spy tells user choices, which emit, from styles set in code, which do not.
 */
#include "PagesTest.h"

#include "pages/BarcodeMenu.h"
#include "pages/BarcodeMenuButton.h"
#include "pages/BarcodeMenuItem.h"

#include "barcode/Backends.h"

#include <QSignalSpy>

using quorvel::BarcodeMenuButton;
using quorvel::BarcodeMenuItem;
using quorvel::barcode::Backends;
using quorvel::barcode::Style;

namespace {

// Searches depth first: style entries are compared by full id, such as zint::gs1-128, and other
// actions are followed into their submenu. Returns null when nothing matches, so callers check
// before use.
BarcodeMenuItem *findItem(QMenu *menu, const QString &fullId)
{
    for (QAction *action : menu->actions()) {
        if (auto *item = qobject_cast<BarcodeMenuItem *>(action)) {
            if (item->bcStyle().fullId() == fullId)
                return item;
        } else if (action->menu()) {
            if (BarcodeMenuItem *found = findItem(action->menu(), fullId))
                return found;
        }
    }
    return nullptr;
}

} // namespace

class TestBarcodeMenu : public QObject
{
    Q_OBJECT

private slots:
    void menuLayoutFollowsRegistry();
    void newButtonShowsDefaultStyle();
    void setBcStyleShowsFullNameSilently();
    void choosingInSubmenuEmitsOnce();
};

void TestBarcodeMenu::menuLayoutFollowsRegistry()
{
    BarcodeMenuButton button;
    QMenu *menu = button.menu();
    QStringList topLevel;
    QStringList builtIn;
    for (const Style &style : Backends::styleList()) {
        // An empty backend id marks a built-in style, which is listed directly in the top menu.
        if (style.backendId().isEmpty())
            builtIn << style.name();
    }
    QStringList submenus;
    for (QAction *action : menu->actions()) {
        if (action->menu())
            submenus << action->text();
        else {
            // Fails as soon as a plain entry follows a submenu, which fixes the order as well as
            // the content.
            QVERIFY2(submenus.isEmpty(), "built-in styles come before the submenus");
            topLevel << action->text();
        }
    }
    QCOMPARE(topLevel, builtIn);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(submenus, (QStringList { QStringLiteral("QREncode"), QStringLiteral("Zint") }));

    // Each submenu holds exactly its backend's styles, in registration order.
    for (QAction *action : menu->actions()) {
        if (!action->menu())
            continue;
        // Two cases are enough, because the comparison above has already fixed the submenu titles
        // to these two.
        const QString backendId
            = action->text() == QLatin1String("Zint") ? QStringLiteral("zint") : QStringLiteral("qrencode");
        QStringList expected;
        for (const Style &style : Backends::styleList()) {
            if (style.backendId() == backendId)
                expected << style.fullId();
        }
        QStringList listed;
        // Relies on a submenu holding nothing but style entries, since the cast result is used
        // directly.
        for (QAction *entry : action->menu()->actions())
            listed << qobject_cast<BarcodeMenuItem *>(entry)->bcStyle().fullId();
        QCOMPARE(listed, expected);
    }
}

void TestBarcodeMenu::newButtonShowsDefaultStyle()
{
    BarcodeMenuButton button;
    QCOMPARE(button.bcStyle().fullId(), Backends::defaultStyle().fullId());
    QCOMPARE(button.text(), Backends::defaultStyle().fullName());
}

// The button is set from code, so its label changes to backend and style name while the spy stays
// at zero.
void TestBarcodeMenu::setBcStyleShowsFullNameSilently()
{
    BarcodeMenuButton button;
    QSignalSpy spy(&button, &BarcodeMenuButton::selectionChanged);
    const Style &qr = Backends::style(QStringLiteral("zint"), QStringLiteral("qr"));
    button.setBcStyle(qr);
    QCOMPARE(button.text(), QStringLiteral("Zint / ") + qr.name());
    QCOMPARE(spy.count(), 0);
    // The menu's own choice is untouched.
    QVERIFY(button.barcodeMenu()->bcStyle().id().isEmpty());
}

// Triggering the action stands in for a click in the submenu. The id, backend and label must all
// have changed after the single signal.
void TestBarcodeMenu::choosingInSubmenuEmitsOnce()
{
    BarcodeMenuButton button;
    QSignalSpy spy(&button, &BarcodeMenuButton::selectionChanged);
    BarcodeMenuItem *item = findItem(button.menu(), QStringLiteral("zint::gs1-128"));
    QVERIFY(item);
    item->trigger();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(button.bcStyle().backendId(), QStringLiteral("zint"));
    QCOMPARE(button.bcStyle().id(), QStringLiteral("gs1-128"));
    QCOMPARE(button.text(), QStringLiteral("Zint / GS1-128"));

    // The style already shown still goes through and emits.
    item->trigger();
    QCOMPARE(spy.count(), 2);
}

PAGES_TEST_MAIN(TestBarcodeMenu)
#include "tst_barcodemenu.moc"
