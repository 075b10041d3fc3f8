/*
 * Takes the designer from the command line to its event loop. designerMain() names the
 * application, reads the settings and options, installs the translations, initialises the
 * databases and back ends, and then opens the windows. The order matters around plug-ins: making a
 * window loads them, so the skip flag, the disabled list and the load journal are all set up
 * before openWindows(). A journal entry left by the previous run is dealt with before the new run
 * starts its own.
 */
#include "DesignerStartup.h"

#include "File.h"
#include "MainWindow.h"
#include "ModernStyle.h"
#include "PluginFolders.h"

#include "barcode/Backends.h"
#include "merge/Factory.h"
#include "model/Model.h"
#include "model/ModelImageObject.h"
#include "model/Settings.h"
#include "model/Version.h"
#include "templates/Db.h"
#include "templates/FileUtil.h"

#include "pluginhost/PluginManager.h"
#include "widgets/PlainText.h"

#include <talv/plugins/UserDataPaths.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include <cstdio>
#include <utility>

namespace quorvel {

namespace {

// Converts to the local 8-bit encoding that terminals expect, and flushes so that the text is out
// before the event loop starts or the process ends.
void writeTo(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

// QSettings and QStandardPaths derive their default locations from the organisation and
// application names, so designerMain() calls this before it initialises the settings.
void DesignerStartup::setApplicationIdentity(QApplication &application)
{
    QCoreApplication::setOrganizationName(model::Version::ORGANIZATION_NAME);
    QCoreApplication::setOrganizationDomain(model::Version::ORGANIZATION_DOMAIN);
    QCoreApplication::setApplicationName(model::Version::APPLICATION_NAME);
    QCoreApplication::setApplicationVersion(model::Version::LONG_STRING);
    QGuiApplication::setDesktopFileName(model::Version::DESKTOP_FILE_NAME);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quillmark Vidavav"));
    // The theme lives in the resources; names it lacks fall back to the platform's theme.
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << QStringLiteral(":/icons"));
    QIcon::setThemeName(QStringLiteral("quorvel-flat"));
    QIcon icon(QStringLiteral(":/images/quillmark-creator-logo.png"));
    if (icon.isNull())
        icon = QIcon::fromTheme(QStringLiteral("talv-quillmark"));
    application.setWindowIcon(icon);
}

// Surrounding spaces are ignored, so " system " also gives the system locale. A code Qt does not
// know ends as the C locale; designerMain() checks the code against the supported list first.
QLocale DesignerStartup::interfaceLocale(const QString &code)
{
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String("system"))
        return QLocale::system();
    if (trimmed == QLatin1String("zh"))
        return QLocale(QStringLiteral("zh_CN"));
    return QLocale(trimmed);
}

// QTranslator tries the locale's names from specific to general, for German for example
// quorvel_de_DE and then quorvel_de. Qt does not take ownership: the translator must outlive its
// use, as its destructor uninstalls it.
bool DesignerStartup::loadTranslator(
    QTranslator &translator, const QLocale &locale, const QString &prefix, const QString &folder)
{
    // Compares the language alone, so en_GB and en_US are both skipped. Qt's own texts are still
    // tried for English.
    if (locale.language() == QLocale::English && prefix != QLatin1String("qt"))
        return false;
    if (!translator.load(locale, prefix, QStringLiteral("_"), folder))
        return false;
    QCoreApplication::installTranslator(&translator);
    return true;
}

// Keeps at most one spare window in `next` and hands it to File::open() for each file. With an
// unreadable file followed by a good one, the spare made for the first is filled by the second.
// With the order reversed, the second file leaves an unused spare, which is deleted at the end.
// The list returned has at least one window.
QList<MainWindow *> DesignerStartup::openWindows(const QStringList &files)
{
    // In the designer a relative image name is also looked for in the current folder, after the
    // project's own; the batch renderer and the server look beside the project only.
    model::ModelImageObject::setCurrentFolderFallback(true);
    QList<MainWindow *> windows;
    // A window loads the plug-ins, which register their merge kinds ("plugin:<id>"): it is made
    // before a file is read, or a project's plug-in source would be read as an unknown kind.
    MainWindow *next = nullptr;
    for (const QString &file : files) {
        // The same project named twice gets one window.
        if (File::windowShowing(file))
            continue;
        if (!next)
            next = new MainWindow();
        // Opened as File > Open opens it, but a file that cannot be read is only skipped.
        MainWindow *window = File::open(file, next, File::Unreadable::Skipped);
        if (!window)
            continue;
        // The spare now shows a project, so it is given up here; otherwise the final delete would
        // destroy a window already in the list.
        if (window == next)
            next = nullptr;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        windows.append(window);
    }
    if (windows.isEmpty()) {
        // Reuses the spare left by unreadable files. The exchange clears `next`, which makes the
        // delete below do nothing.
        MainWindow *window = next ? std::exchange(next, nullptr) : new MainWindow();
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        windows.append(window);
    }
    delete next;
    return windows;
}

QString DesignerStartup::pluginLoadJournalPath()
{
    return talv::plugins::userDataPath(QStringLiteral("plugin-loading"));
}

QString DesignerStartup::disabledPluginsListPath()
{
    return talv::plugins::userDataPath(QStringLiteral("disabled-plugins.json"));
}

// Must run before setLoadJournal() and before a window is made, while the journal still holds what
// the last run left.
QString DesignerStartup::disablePluginThatStoppedTheLastRun(const QString &journalPath)
{
    QString folder;
    QString id;
    if (!talv::plugins::PluginManager::readLoadJournal(journalPath, &folder, &id)) {
        // A journal without a plug-in's name is removed as well, so each start begins without an
        // old one.
        QFile::remove(journalPath);
        return QString();
    }
    // Removed before the outcome of disabling is known, so one crash is reported once even if
    // disabling fails.
    QFile::remove(journalPath);
    // The id can be missing from the journal; the folder then stands in for the name and appears
    // twice in the message.
    const QString name = id.isEmpty() ? folder : id;
    QString error;
    // For this user only: another user's start never met that crash.
    if (talv::plugins::PluginManager::disablePluginForUser(
            folder, id, QStringLiteral("ended the designer while it loaded"), error)) {
        // Both values go into one arg() call, which fills them in a single pass: a "%2" inside a
        // plug-in's name stays as it is.
        return QCoreApplication::translate("quorvel::DesignerStartup",
            "The plugin \"%1\" (%2) ended the designer the last time it was loaded and has been "
            "disabled. You can enable it again in the Plugin Manager.")
            .arg(name, folder);
    }
    return QCoreApplication::translate("quorvel::DesignerStartup",
        "The plugin \"%1\" (%2) ended the designer the last time it was loaded, and it could not be "
        "disabled: %3\nStart the designer with --no-user-plugins, or remove the plugin's folder.")
        .arg(name, folder, error);
}

// Returns while the box is still open; it is answered once the event loop runs. The pointer is
// valid only until the box closes.
QMessageBox *DesignerStartup::showPluginThatStoppedTheLastRun(const QString &message, QWidget *parent)
{
    auto *box = new QMessageBox(QMessageBox::Warning, QCoreApplication::translate("main", "Plugins"), message,
        QMessageBox::Ok, parent);
    // The message carries text supplied by the plug-in, which would otherwise be shown as markup
    // if it looked like it.
    showMessageBoxAsPlainText(box);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}

int DesignerStartup::designerMain(int argc, char *argv[])
{
    QApplication application(argc, argv);
    setApplicationIdentity(application);
    ModernStyle::apply(application);
    // Comes before the parser is built, since the stored interface language is the default value
    // of --language.
    model::Settings::init();

    const QStringList languages = model::Settings::supportedInterfaceLanguages();
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("main", "Quillmark Vidavav"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption detailedVersion({ QStringLiteral("V"), QStringLiteral("Version") },
        QCoreApplication::translate("main", "More detailed version information."));
    const QCommandLineOption language(QStringLiteral("language"),
        QCoreApplication::translate(
            "main", "Force interface language. Supported: system, en, fr, it, es, de, ja, zh, zh_CN."),
        QStringLiteral("code"), model::Settings::interfaceLanguage());
    const QCommandLineOption listLanguages(QStringLiteral("list-languages"),
        QCoreApplication::translate("main", "List supported interface languages and exit."));
    const QCommandLineOption noUserPlugins(QStringLiteral("no-user-plugins"),
        QCoreApplication::translate("main",
            "Start without loading the plugins of the user plugins folder (they can still be "
            "disabled or deleted in the Plugin Manager)."));
    parser.addOption(detailedVersion);
    parser.addOption(language);
    parser.addOption(listLanguages);
    parser.addOption(noUserPlugins);
    parser.addPositionalArgument(QStringLiteral("files"),
        QCoreApplication::translate("main", "Label project files to open, optionally."),
        QStringLiteral("[files...]"));
    // Handles --help, --version and unknown options by itself and then ends the process, so
    // nothing after this line runs for them.
    parser.process(application);

    // Answered before the language code is checked, so the list can be had even when the code
    // given is not supported.
    if (parser.isSet(listLanguages)) {
        writeTo(stdout, languages.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        return 0;
    }
    // Without --language this is the stored setting, which has to pass the same check.
    const QString code = parser.value(language);
    if (!languages.contains(code)) {
        writeTo(stderr,
            QStringLiteral("Unsupported language code: ") + code + QLatin1Char('\n')
                + QStringLiteral("Supported language codes: ") + languages.join(QStringLiteral(", "))
                + QLatin1Char('\n'));
        return 1;
    }

    const QLocale locale = interfaceLocale(code);
    // Numbers shown and typed follow the interface language, not only its texts.
    QLocale::setDefault(locale);
    // Locals of this function, so they stay installed until exec() has returned.
    QTranslator qtTranslator;
    QTranslator quorvelTranslator;
    QTranslator templatesTranslator;
    const QString translations = model::FileUtil::translationsDir().canonicalPath();
    loadTranslator(
        qtTranslator, locale, QStringLiteral("qt"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    loadTranslator(quorvelTranslator, locale, QStringLiteral("quorvel"), translations);
    loadTranslator(templatesTranslator, locale, QStringLiteral("templates"), translations);

    if (parser.isSet(detailedVersion)) {
        writeTo(stdout, model::Version::details() + QLatin1Char('\n'));
        return 0;
    }

    model::Db::init();
    merge::Factory::init();
    barcode::Backends::init();

    // The flag and the list path are set before disablePluginThatStoppedTheLastRun() changes the
    // disabled plug-ins and before openWindows() loads any.
    setUserPluginsSkipped(parser.isSet(noUserPlugins));
    talv::plugins::PluginManager::setDisabledListPath(disabledPluginsListPath());
    const QString journal = pluginLoadJournalPath();
    const QString stoppedLastRun = disablePluginThatStoppedTheLastRun(journal);
    talv::plugins::PluginManager::setLoadJournal(journal);

    const QList<MainWindow *> windows = openWindows(parser.positionalArguments());
    // Told after the windows are open so that the box has a parent; openWindows() gives at least
    // one. The text also goes to stderr, where it can be read if the designer ends again.
    if (!stoppedLastRun.isEmpty()) {
        writeTo(stderr, stoppedLastRun + QLatin1Char('\n'));
        showPluginThatStoppedTheLastRun(stoppedLastRun, windows.value(0));
    }
    return QApplication::exec();
}

} // namespace quorvel
