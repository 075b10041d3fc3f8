#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class QDir;

namespace talv::plugins {
class IDataSourcePlugin;
}

namespace quorvel::merge {

class Merge;

// The process-wide registry of merge source kinds. Kind ids are stored in project files;
// display names are translated once, when a kind is registered.
class Factory
{
    Q_DECLARE_TR_FUNCTIONS(Factory)

public:
    enum SourceType : qint32 {
        NoSource = 0,      // reads nothing; unregistered ids map here too
        NonFileSource = 1, // not a file chosen by path (database plug-ins)
        FileSource = 2,    // a file; project files store its path
    };

    struct BackendEntry
    {
        QString id;
        QString name;
        SourceType type = NoSource;
        std::function<Merge*()> create;
    };

    // Registers the built-in kinds on the first call; call after installing translators.
    static void init();

    // A new source of that kind, owned by the caller; a None for an unregistered id.
    // Null only when a plug-in kind finds no plug-in.
    static Merge* createMerge(const QString& id);

    // The source a project file names, read at once: the kind with its location resolved
    // against the project's folder (file kinds only; other kinds take it as written). A kind
    // this process cannot read (not registered, or its plug-in gone) is kept as an Unavailable
    // source holding kind and location, so that it is neither printed empty nor dropped on Save.
    // A kind without a file reads its location (a connection) as written, when there is one.
    static Merge* createFromProject(const QString& id, const QString& location, const QDir& projectDir,
                                    const QVariantMap& options = {});

    static bool isRegistered(const QString& id);

    static QStringList nameList();
    static QString idToName(const QString& id);
    static QString nameToId(const QString& name);
    static SourceType idToType(const QString& id);
    static QString indexToId(int i);

    // Registering an id again replaces its entry in place, so each kind is listed once.
    static void registerBackend(const QString& id, const QString& name, SourceType type,
                                const std::function<Merge*()>& create);
    // A data-source plug-in as the kind "plugin:" + its id. The plug-in is not owned and
    // must stay loaded for the rest of the process. Registering it again (each designer
    // window loads its plug-ins) updates the kind instead of listing it twice.
    static void registerPluginBackend(const QString& id, const QString& name, SourceType type,
                                      talv::plugins::IDataSourcePlugin* plugin);
    // A loaded plug-in of a data-source manifest, as every program registers it: the kind
    // "plugin:<plug-in id>", the manifest's name, NonFileSource for the capabilities "odbc",
    // "sql" and "sql-server", else FileSource. False (nothing registered) when the instance does
    // not implement the data-source interface.
    static bool registerDataSourcePlugin(const QString& pluginId, const QString& name,
                                         const QStringList& capabilities, QObject* instance);

private:
    Factory();

    static QMap<QString, BackendEntry> mBackendIdMap;
    static QMap<QString, BackendEntry> mBackendNameMap;
    static QStringList mNameList;
};

} // namespace quorvel::merge
