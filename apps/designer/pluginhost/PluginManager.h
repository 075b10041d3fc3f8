#pragma once

#include "PluginManifest.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QString>

class QPluginLoader;

namespace talv {
namespace plugins {

class IPlugin;
class PluginContext;

// Finds plug-ins in a plug-in folder (one sub-folder with a plugin.json each), loads them in
// dependency order and keeps them until it is destroyed, which shuts them down and unloads
// them. Every user builds its own manager; several may live at once. GUI thread only.
//
// Typical use: for each plug-in folder, scanDirectory() then loadPlugins() on the result; then
// take an entry of loadedPlugins() and cast its instance with pluginInterface<T>().
//
// A library is shared by every manager in the process that loads it: the first manager to load
// it initialises the plug-in, the last one to let go shuts it down and unloads the library, in
// whatever order the managers go. While several managers hold it, the plug-in's log lines go to
// the logger of the manager that loaded it most recently.
class PluginManager
{
    Q_DECLARE_TR_FUNCTIONS(talv::plugins::PluginManager)

public:
    // A fixed underlying type: a state read from elsewhere may hold any int, which the dialog
    // shows as "Unknown".
    enum State : int {
        Discovered = 0,
        Incompatible = 1,
        Disabled = 2,
        MissingDependency = 3,
        MissingBinary = 4,
        LoadFailed = 5,
        Loaded = 6,
    };

    // One plug-in folder as discovery and loading see it. A copyable value; copies share the
    // instance pointer, which is valid only while the manager that loaded it has not unloaded
    // (and no code outside the managers unloaded the library: loadedPlugins() and loadedPlugin()
    // always give the object as it is now).
    struct PluginInfo
    {
        QDir directory;
        PluginManifest manifest;
        // Canonical path of the library for this platform, once discovery found it.
        QString libraryPath;
        State state = Discovered;
        // Why the plug-in is not usable; empty otherwise.
        QString error;
        IPlugin *instance = nullptr;
    };

    // The context is handed to plug-ins and must outlive the manager; may be null.
    explicit PluginManager(PluginContext *context);
    ~PluginManager();

    PluginManager(const PluginManager &) = delete;
    PluginManager &operator=(const PluginManager &) = delete;

    // Discovery reads manifests and checks files only; it loads no code and never fails.
    QList<PluginInfo> scanDirectory(const QDir &folder) const;
    static bool readManifest(const QString &path, PluginManifest &manifest, QString &error);
    // "linux", "macos" or "windows".
    static QString platformKey();
    // Compares the runs of digits of both texts as numbers, left to right.
    static bool versionAtLeast(const QString &installed, const QString &required);
    // Writes (disabled) or removes the ".disabled" marker in a plug-in folder; enabling also takes
    // it off the user's list of disabled plug-ins.
    static bool setPluginDisabled(const QString &pluginFolder, bool disabled, QString &error);

    // Loads one Discovered entry, updating its state, error and instance.
    bool loadPlugin(PluginInfo &entry);
    // Loads every loadable entry of a scanned list in dependency order, updating the entries.
    void loadPlugins(QList<PluginInfo> &entries);
    // In load order, each with the plug-in's object as it is now (null while it is gone).
    QList<PluginInfo> loadedPlugins() const;
    // The first loaded plug-in whose manifest id is id, or null.
    IPlugin *loadedPlugin(const QString &id) const;
    // Shuts down (where this manager is the last user) and unloads everything it loaded.
    void unloadAll();

    // Process-wide, empty (off) by default. While set, a crash signal (SIGSEGV, SIGBUS, SIGILL,
    // SIGFPE, SIGABRT) raised while a plug-in's own code runs to load it (its library's loading,
    // its constructor, initialize()) writes the plug-in's folder, its id and the signal to this
    // file before the process ends; nothing is written otherwise, so a process killed from
    // outside (power cut, logout, out of memory) blames no plug-in.
    static void setLoadJournal(const QString &path);
    static QString loadJournal();
    // The folder and id of the plug-in that a journal blames for a crash; false when it blames
    // none.
    static bool readLoadJournal(const QString &path, QString *pluginFolder, QString *pluginId);

    // Process-wide, empty by default: the user's own list of disabled plug-ins (a file in the
    // per-user data folder). Discovery treats a plug-in listed there as disabled, as one with a
    // ".disabled" marker in its folder; what a crash disables goes there, never into the
    // program's shared plug-in folder.
    static void setDisabledListPath(const QString &path);
    static QString disabledListPath();
    static bool disablePluginForUser(
        const QString &pluginFolder, const QString &pluginId, const QString &reason, QString &error);

private:
    bool checkLibraryMetadata(QPluginLoader &loader, PluginInfo &entry) const;

    PluginContext *m_context;
    QList<PluginInfo> m_loaded;
};

} // namespace plugins
} // namespace talv
