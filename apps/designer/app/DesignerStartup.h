#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

class QMessageBox;
class QWidget;

class QApplication;
class QTranslator;

namespace quorvel {

class MainWindow;

// Start-up of talv-quillmark. designerMain() is the whole program; the steps it takes are
// public so that tests can run them one at a time.
class DesignerStartup
{
public:
    DesignerStartup() = delete;

    // The entry point: returns the process exit status.
    static int designerMain(int argc, char *argv[]);

    // Names the application to Qt (organisation, application, version, desktop file, display
    // name, icon theme and window icon).
    static void setApplicationIdentity(QApplication &application);
    // Empty or "system": the operating system's locale; "zh": zh_CN; any other code its locale.
    static QLocale interfaceLocale(const QString &code);
    // Loads prefix_<locale> from folder and installs it when, and only when, it loads. For an
    // English locale only "qt" is tried: the designer's source texts are English.
    static bool loadTranslator(
        QTranslator &translator, const QLocale &locale, const QString &prefix, const QString &folder);
    // One window per readable project file, in order, each first in the recent files; one empty
    // window when none could be read. The windows are shown. From then on relative image names
    // are also looked for in the current folder.
    static QList<MainWindow *> openWindows(const QStringList &files);
    // The file in which a crash inside a loading plug-in's code names that plug-in ("plugin-loading"
    // in the user data folder), and the user's list of disabled plug-ins beside it.
    static QString pluginLoadJournalPath();
    static QString disabledPluginsListPath();
    // When the journal names a plug-in, the process crashed inside that plug-in's code last time:
    // the plug-in is disabled for this user (never in the shared plug-in folder) and the journal
    // removed. Gives the message for the user, naming the plug-in; empty when the journal names
    // none, as after an outside kill.
    static QString disablePluginThatStoppedTheLastRun(const QString &journalPath);
    // Opens that message, not modal, over `parent`; it deletes itself when closed. The plug-in's
    // name and folder in it come from the plug-in.
    static QMessageBox *showPluginThatStoppedTheLastRun(const QString &message, QWidget *parent);
};

} // namespace quorvel
