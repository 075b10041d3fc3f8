/*
 * Maps kind ids and display names to the functions that create merge sources, and restores the
 * source a project names. init() belongs first, since it fills the static tables with the built-in
 * kinds; a plug-in then passes through registerDataSourcePlugin() and registerPluginBackend() to
 * registerBackend(), the one place that writes the id, name and list tables. Looking up an
 * unregistered id or name falls back to the None kind, whereas createFromProject() keeps such an
 * id in an Unavailable source.
 */
#include "merge/Factory.h"

#include "merge/None.h"
#include "merge/PluginDataSource.h"
#include "merge/TextKinds.h"
#include "merge/Unavailable.h"

#include <QDir>

#include <talv/plugins/IDataSourcePlugin.h>

namespace quorvel::merge {

QMap<QString, Factory::BackendEntry> Factory::mBackendIdMap;
QMap<QString, Factory::BackendEntry> Factory::mBackendNameMap;
// Keeps registration order, which the maps lose because QMap sorts by key; indexToId() counts rows
// in this list.
QStringList Factory::mNameList;

namespace {

struct BuiltinKind
{
    // A function rather than a string, so the table holds no QString and id() runs only when the
    // constructor registers the kind.
    QString (*id)();
    const char* name;
    Factory::SourceType type;
    Merge* (*create)();
};

// Registration order is the order of the designer's list; its indices are used by indexToId().
const BuiltinKind kBuiltinKinds[] = {
    {&None::id, QT_TRANSLATE_NOOP("Factory", "None"), Factory::NoSource, &None::create},
    {&TextCsv::id, QT_TRANSLATE_NOOP("Factory", "Text: Comma Separated Values (CSV)"),
     Factory::FileSource, &TextCsv::create},
    {&TextCsvKeys::id,
     QT_TRANSLATE_NOOP("Factory", "Text: Comma Separated Values (CSV), keys on line 1"),
     Factory::FileSource, &TextCsvKeys::create},
    {&TextTsv::id, QT_TRANSLATE_NOOP("Factory", "Text: Tab Separated Values (TSV)"),
     Factory::FileSource, &TextTsv::create},
    {&TextTsvKeys::id,
     QT_TRANSLATE_NOOP("Factory", "Text: Tab Separated Values (TSV), keys on line 1"),
     Factory::FileSource, &TextTsvKeys::create},
    {&TextColon::id, QT_TRANSLATE_NOOP("Factory", "Text: Colon Separated Values"),
     Factory::FileSource, &TextColon::create},
    {&TextColonKeys::id, QT_TRANSLATE_NOOP("Factory", "Text: Colon Separated Values, keys on line 1"),
     Factory::FileSource, &TextColonKeys::create},
    {&TextSemicolon::id, QT_TRANSLATE_NOOP("Factory", "Text: Semicolon Separated Values"),
     Factory::FileSource, &TextSemicolon::create},
    {&TextSemicolonKeys::id,
     QT_TRANSLATE_NOOP("Factory", "Text: Semicolon Separated Values, keys on line 1"),
     Factory::FileSource, &TextSemicolonKeys::create},
};

} // namespace

Factory::Factory()
{
    for (const BuiltinKind& kind : kBuiltinKinds)
        registerBackend(kind.id(), tr(kind.name), kind.type, kind.create);
}

void Factory::init()
{
    // The object carries no data: its constructor fills the static tables, and a function-local
    // static is constructed just once, so repeated calls register nothing again.
    static Factory singletonInstance;
}

Merge* Factory::createMerge(const QString& id)
{
    const auto it = mBackendIdMap.constFind(id);
    if (it == mBackendIdMap.constEnd())
        return new None();
    return it->create();
}

Merge* Factory::createFromProject(const QString& id, const QString& location, const QDir& projectDir,
                                  const QVariantMap& options)
{
    const auto it = mBackendIdMap.constFind(id);
    Merge* source = it != mBackendIdMap.constEnd() ? it->create() : nullptr;
    // Options go in before the location, because setSource() reads at once and a query set
    // afterwards would miss that read.
    if (source)
        source->setOptions(options);
    // Reached for an unregistered id and also when a registered creator returned null; past this
    // block the iterator is therefore valid.
    if (!source) {
        source = new Unavailable(id);
        source->setOptions(options);
        // The location of an unknown kind may be a file beside the project; kept resolved, it is
        // written back relative when the project is saved in the same folder.
        if (!location.isEmpty())
            source->setSource(QDir::isRelativePath(location) ? QDir::cleanPath(projectDir.absoluteFilePath(location))
                                                             : location);
        return source;
    }
    // An empty name stays empty: resolved, it would name the project's folder.
    if (it->type == FileSource && !location.isEmpty())
        source->setSource(QDir::cleanPath(projectDir.absoluteFilePath(location)));
    else if (it->type == NonFileSource && !location.isEmpty())
        source->setSource(location);
    // A NoSource kind ignores the location, and an empty location leaves a source of the other
    // kinds unread.
    return source;
}

QStringList Factory::nameList()
{
    return mNameList;
}

QString Factory::idToName(const QString& id)
{
    const auto it = mBackendIdMap.constFind(id);
    if (it == mBackendIdMap.constEnd())
        return tr("None");
    return it->name;
}

QString Factory::nameToId(const QString& name)
{
    const auto it = mBackendNameMap.constFind(name);
    if (it == mBackendNameMap.constEnd())
        return None::id();
    return it->id;
}

Factory::SourceType Factory::idToType(const QString& id)
{
    const auto it = mBackendIdMap.constFind(id);
    if (it == mBackendIdMap.constEnd())
        return NoSource;
    return it->type;
}

QString Factory::indexToId(int i)
{
    // Row 0 is None as long as init() ran before other registrations. With just the nine built-in
    // kinds, 1 gives the id of TextCsv, while -1, 0 and 9 give None's id.
    if (i < 1 || i >= mNameList.size())
        return None::id();
    return mBackendNameMap.value(mNameList.at(i)).id;
}

void Factory::registerBackend(const QString& id, const QString& name, SourceType type,
                              const std::function<Merge*()>& create)
{
    const BackendEntry entry{id, name, type, create};

    const auto old = mBackendIdMap.constFind(id);
    if (old != mBackendIdMap.constEnd()) {
        // Same kind again (a second designer window registers its plug-ins too): keep
        // its place in the list, renamed if the display name changed.
        const QString oldName = old->name;
        // With an unchanged name the list stays as it is and only the map entries below are
        // replaced.
        if (oldName != name) {
            // Another id may have taken over the old name in the meantime; its entry has to stay.
            if (mBackendNameMap.value(oldName).id == id)
                mBackendNameMap.remove(oldName);
            // Overwriting the slot keeps the row number: renaming the kind in row 3 leaves rows 4
            // and up where they were.
            const qsizetype index = mNameList.indexOf(oldName);
            if (index >= 0)
                mNameList[index] = name;
            else
                mNameList.append(name);
        }
    } else {
        mNameList.append(name);
    }
    mBackendIdMap.insert(id, entry);
    mBackendNameMap.insert(name, entry);
}

void Factory::registerPluginBackend(const QString& id, const QString& name, SourceType type,
                                    talv::plugins::IDataSourcePlugin* plugin)
{
    // The plug-in goes in before its creator, so that the creator always finds it.
    PluginDataSource::registerPlugin(id, plugin);
    registerBackend(id, name, type, [id]() -> Merge* { return PluginDataSource::create(id); });
}

bool Factory::isRegistered(const QString& id)
{
    return mBackendIdMap.contains(id);
}

bool Factory::registerDataSourcePlugin(const QString& pluginId, const QString& name,
                                       const QStringList& capabilities, QObject* instance)
{
    // The cast also gives null for a null instance, so that too returns false.
    auto* source = qobject_cast<talv::plugins::IDataSourcePlugin*>(instance);
    if (!source)
        return false;
    bool fixed = false;
    // One match is enough: "csv" with "sql" gives NonFileSource. The comparison is case-sensitive,
    // so "SQL" alone gives FileSource.
    for (const char* capability : {"odbc", "sql", "sql-server"})
        fixed = fixed || capabilities.contains(QLatin1String(capability));
    registerPluginBackend(QStringLiteral("plugin:%1").arg(pluginId), name, fixed ? NonFileSource : FileSource,
                          source);
    return true;
}

} // namespace quorvel::merge
