// The user manual of each language names the designer's menus as the designer shows them in that
// language. A page marks each menu it names as <b class="menu">Menu &gt; Submenu &gt; Command</b>,
// a path from the menu bar; each step is the entry's text without its accelerator: "&" is left
// out, and the "(&N)" that ends Japanese and Chinese entries is left out whole.

#include "DesignerLanguage.h"

#include "app/DesignerStartup.h"
#include "app/MainWindow.h"
#include "app/ModernStyle.h"
#include "barcode/Backends.h"
#include "merge/Factory.h"
#include "model/Settings.h"
#include "templates/Db.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QtTest>

#include <memory>

using namespace quorvel;
using namespace testlanguage;

namespace {

// A manual page and the interface language whose menus it names.
struct Manual
{
    const char *page;
    const char *language;
};

const Manual kManuals[] = {
    { "en", "en" },
    { "fr", "fr" },
    { "de", "de" },
    { "es", "es" },
    { "it", "it" },
    { "ja", "ja" },
    { "zh", "zh_CN" },
};

const QString kStep = QStringLiteral(" > ");

// An entry's text as the manual writes it.
QString withoutAccelerator(QString text)
{
    static const QRegularExpression mnemonic(QStringLiteral("\\s*\\(&[^)]\\)"));
    text.remove(mnemonic);
    text.replace(QStringLiteral("&&"), QChar(QChar::ObjectReplacementCharacter));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(QChar::ObjectReplacementCharacter), QLatin1Char('&'));
    return text.trimmed();
}

QString shownPath(const QString &path)
{
    QStringList steps = path.split(kStep);
    for (QString &step : steps)
        step = withoutAccelerator(step);
    return steps.join(kStep);
}

// Every menu, submenu and command of the menu bar, as paths.
QSet<QString> menuPaths(QMenuBar *bar)
{
    QSet<QString> paths;
    for (const MenuEntry &menu : menusOf(bar)) {
        const QString path = shownPath(menu.path);
        paths.insert(path);
        for (QAction *action : menu.menu->actions()) {
            if (!action->isSeparator() && !action->menu() && !action->text().isEmpty())
                paths.insert(path + kStep + withoutAccelerator(action->text()));
        }
    }
    return paths;
}

QString plainText(const QString &html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

} // namespace

class TestManualMenus : public QObject
{
    Q_OBJECT

private slots:
    void citedMenusExist_data();
    void citedMenusExist();
};

void TestManualMenus::citedMenusExist_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("language");
    for (const Manual &manual : kManuals)
        QTest::newRow(manual.page) << QString::fromLatin1(manual.page) << QString::fromLatin1(manual.language);
}

// Each citation of the page is a menu path of the designer's window in the page's language, and
// no menu path is left unmarked, where this test would not see it.
void TestManualMenus::citedMenusExist()
{
    QFETCH(QString, page);
    QFETCH(QString, language);

    QFile file(QStringLiteral(":/manual/manual/manual_%1.html").arg(page));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QString html = QString::fromUtf8(file.readAll());

    const InstalledLanguage installed(language);
    QVERIFY(installed.loaded);
    auto window = std::make_unique<MainWindow>();
    const QSet<QString> paths = menuPaths(window->menuBar());
    QVERIFY(paths.size() > 100);

    static const QRegularExpression citation(
        QStringLiteral("<b class=\"menu\">(.*?)</b>"), QRegularExpression::DotMatchesEverythingOption);
    QStringList faults;
    int cited = 0;
    for (auto match = citation.globalMatch(html); match.hasNext();) {
        const QString path = plainText(match.next().captured(1));
        ++cited;
        if (!paths.contains(path))
            faults << QStringLiteral("\"%1\" is no menu path").arg(path);
    }
    QVERIFY2(cited > 0, "the page cites no menu");

    QString rest = html;
    rest.remove(citation);
    const QString text = plainText(rest);
    for (int at = text.indexOf(kStep); at >= 0; at = text.indexOf(kStep, at + 1))
        faults << QStringLiteral("unmarked menu path \"%1\"").arg(text.mid(qMax(0, at - 30), 60));

    if (!faults.isEmpty()) {
        QStringList shown(paths.begin(), paths.end());
        shown.sort();
        qInfo().noquote() << "The menus in" << language << ":\n" << shown.join(QLatin1Char('\n'));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

int main(int argc, char *argv[])
{
    return testlanguage::runInDesigner<TestManualMenus>(argc, argv);
}

#include "tst_manual_menus.moc"
