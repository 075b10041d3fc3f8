#pragma once

// The designer in one interface language, as start-up sets it up, and the menus of its windows:
// shared by the tests that read what a language's menus show.

#include "app/DesignerStartup.h"
#include "app/MainWindow.h"
#include "app/ModernStyle.h"
#include "barcode/Backends.h"
#include "merge/Factory.h"
#include "model/Settings.h"
#include "templates/Db.h"
#include "templates/FileUtil.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QList>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace testlanguage {

// A menu of the menu bar or one of their submenus, with the titles that lead to it.
struct MenuEntry
{
    QString path;
    QString title;
    QMenu *menu;
};

inline void collectMenus(QMenu *menu, const QString &path, const QString &title, QList<MenuEntry> *menus)
{
    menus->append({ path, title, menu });
    for (QAction *action : menu->actions()) {
        if (action->menu())
            collectMenus(
                action->menu(), path + QStringLiteral(" > ") + action->text(), action->text(), menus);
    }
}

inline QList<MenuEntry> menusOf(QMenuBar *bar)
{
    QList<MenuEntry> menus;
    for (QAction *action : bar->actions()) {
        if (action->menu())
            collectMenus(action->menu(), action->text(), action->text(), &menus);
    }
    return menus;
}

// The catalogues of one interface language installed as at start-up, for as long as it lives;
// English installs none.
struct InstalledLanguage
{
    explicit InstalledLanguage(const QString &code)
    {
        if (code == QLatin1String("en"))
            return;
        const QLocale locale = quorvel::DesignerStartup::interfaceLocale(code);
        const QString folder = quorvel::model::FileUtil::translationsDir().canonicalPath();
        quorvel::DesignerStartup::loadTranslator(
            qt, locale, QStringLiteral("qt"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        loaded = quorvel::DesignerStartup::loadTranslator(quorvel, locale, QStringLiteral("quorvel"), folder)
            && quorvel::DesignerStartup::loadTranslator(templates, locale, QStringLiteral("templates"), folder);
        // As the designer does: numbers follow the interface language.
        QLocale::setDefault(locale);
    }
    ~InstalledLanguage() { QLocale::setDefault(QLocale::c()); }

    bool loaded = true;
    QTranslator qt;
    QTranslator quorvel;
    QTranslator templates;
};

// Runs `Test` in the designer as start-up sets it up, with the settings, autosave copies and
// recent files of a temporary home.
template <typename Test>
int runInDesigner(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", QDir(home.path()).filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", QDir(home.path()).filePath(QStringLiteral("cache")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quorvel::DesignerStartup::setApplicationIdentity(app);
    quorvel::ModernStyle::apply(app);
    quorvel::model::Settings::init();
    quorvel::model::Db::init();
    quorvel::merge::Factory::init();
    quorvel::barcode::Backends::init();
    quorvel::MainWindow::overridePluginFolders({});
    quorvel::MainWindow::setRecoveryPromptOnOpen(false);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace testlanguage
