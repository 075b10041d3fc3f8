#pragma once

#include "pluginhost/PluginManager.h"

#include <talv/plugins/ILogger.h>
#include <talv/plugins/PluginContext.h>

#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QTableWidget;
class QTextEdit;
class QToolButton;

namespace quorvel {

// Lists every plug-in folder of the search folders with its state, and installs, enables,
// disables, shows and deletes plug-ins, keeping a time-stamped log. It owns a plug-in manager of
// its own, replaced at every refresh, so the plug-ins it lists are really loaded while it is open.
class PluginManagerDialog : public QDialog
{
    Q_OBJECT

public:
    using PluginInfo = talv::plugins::PluginManager::PluginInfo;
    using State = talv::plugins::PluginManager::State;

    class DialogLogger : public talv::plugins::ILogger
    {
    public:
        explicit DialogLogger(PluginManagerDialog *dialog)
            : mDialog(dialog)
        { }
        ~DialogLogger() override = default;
        void info(const QString &message) override;
        void warning(const QString &message) override;
        void error(const QString &message) override;

    private:
        PluginManagerDialog *mDialog;
    };

    class DialogPluginContext : public talv::plugins::PluginContext
    {
    public:
        explicit DialogPluginContext(talv::plugins::ILogger *logger)
            : mLogger(logger)
        { }
        talv::plugins::ILogger *logger() override { return mLogger; }

    private:
        talv::plugins::ILogger *mLogger;
    };

    // Scans the standard folders.
    explicit PluginManagerDialog(QWidget *parent = nullptr);
    // Scans the given folders, with userPluginsPath as the folder that plug-ins are installed to
    // and deleted from (it must be one of them to list what is installed there).
    PluginManagerDialog(
        const QStringList &searchPaths, const QString &userPluginsPath, QWidget *parent = nullptr);
    ~PluginManagerDialog() override;

    void log(const QString &message);
    QStringList pluginSearchPaths() const { return mSearchPaths; }
    QString userPluginsPath() const { return mUserPluginsPath; }

    static QString dependenciesText(const QList<talv::plugins::PluginDependency> &dependencies);
    QStringList dependentsForPlugin(const QString &pluginId) const;
    static QString stateText(State state);
    static QColor stateColor(State state);
    static bool copyDirectory(const QString &source, const QString &target);
    bool setPluginDisabled(const QString &pluginFolder, bool disabled);

    // What the row menus and the install button do, for a given plug-in or folder.
    void togglePlugin(const QString &pluginId, const QString &path, bool disabled);
    void deletePlugin(const QString &displayName, const QString &path);
    void installPluginFrom(const QString &folder);

    QTableWidget *table() const { return mTable; }
    QTextEdit *logView() const { return mLogView; }
    const QList<PluginInfo> &entries() const { return mEntries; }
    // The "Actions" button of a table row.
    QToolButton *actionsButton(int row) const;

public slots:
    void refresh();
    void installPlugin();
    void openPluginsFolder();

private:
    void build();
    void addPluginRow(const PluginInfo &entry, const QString &searchPath);
    bool isInsideUserFolder(const QString &path) const;

    QTableWidget *mTable = nullptr;
    QTextEdit *mLogView = nullptr;
    DialogLogger *mLogger = nullptr;
    DialogPluginContext *mContext = nullptr;
    talv::plugins::PluginManager *mManager = nullptr;
    QList<PluginInfo> mEntries;
    QStringList mSearchPaths;
    QString mUserPluginsPath;
};

} // namespace quorvel
