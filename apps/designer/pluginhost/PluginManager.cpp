#include "PluginManager.h"

#include <talv/plugins/ILogger.h>
#include <talv/plugins/IPlugin.h>
#include <talv/plugins/PluginContext.h>
#include <talv/plugins/PluginErrorCapture.h>
#include <talv/plugins/PluginGuard.h>
#include <talv/plugins/RegularFile.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <map>

#include <fcntl.h>
#include <unistd.h>

namespace talv {
namespace plugins {

namespace {

const char kManifestFile[] = "plugin.json";
const char kDisabledMarker[] = ".disabled";
const char kApiVersion[] = "1.0";

class SharedPlugin;

// Hands a plug-in's messages on to the logger of whichever manager currently holds it.
class ForwardingLogger : public ILogger
{
public:
    explicit ForwardingLogger(const SharedPlugin *shared)
        : m_shared(shared)
    { }

    void info(const QString &message) override;
    void warning(const QString &message) override;
    void error(const QString &message) override;

private:
    const SharedPlugin *m_shared;
};

// One library file of the process, shared by every manager that loads it (Qt keeps one plug-in
// object per library file). The record holds the library through a loader of its own for as long
// as any manager holds it, so that no manager's unload can delete the object from under another:
// the first manager to load it initialises the plug-in, the last one to let go shuts it down and
// unloads it. The record is also the context the plug-in is initialised with; it forwards to the
// context of the manager that loaded the library most recently and still holds it. So a plug-in
// never keeps a context whose manager is gone, and a command's temporary manager can come and go
// while the main window's manager keeps the plug-in initialised.
class SharedPlugin : public PluginContext
{
public:
    struct Holder
    {
        const PluginManager *manager;
        PluginContext *context;
    };

    SharedPlugin()
        : m_logger(this)
    { }

    ILogger *logger() override { return &m_logger; }

    ILogger *currentLogger() const
    {
        if (holders.isEmpty() || !holders.constLast().context)
            return nullptr;
        return holders.constLast().context->logger();
    }

    void release(const PluginManager *manager)
    {
        for (int i = holders.size() - 1; i >= 0; --i) {
            if (holders.at(i).manager == manager) {
                holders.removeAt(i);
                return;
            }
        }
    }

    // The plug-in's object while the library is loaded. Guarded: whoever else in the process
    // unloads the library (Qt counts a QLibrary's unload, but not its load of a library that a
    // plug-in loader already holds) deletes the object, and no call must reach it then.
    IPlugin *liveInstance() const { return object ? instance : nullptr; }

    // Loaded exactly while holders is not empty.
    QPluginLoader loader;
    QPointer<QObject> object;
    IPlugin *instance = nullptr;
    // One per load, in load order.
    QList<Holder> holders;

private:
    ForwardingLogger m_logger;
};

void ForwardingLogger::info(const QString &message)
{
    if (ILogger *logger = m_shared->currentLogger())
        logger->info(message);
}

void ForwardingLogger::warning(const QString &message)
{
    if (ILogger *logger = m_shared->currentLogger())
        logger->warning(message);
}

void ForwardingLogger::error(const QString &message)
{
    PluginErrorCapture::note(message);
    if (ILogger *logger = m_shared->currentLogger())
        logger->error(message);
}

// Keyed by the canonical library path. Never freed, and the nodes never move: a plug-in may keep
// its context pointer for as long as its library stays loaded.
std::map<QString, SharedPlugin> &sharedPlugins()
{
    static auto *plugins = new std::map<QString, SharedPlugin>;
    return *plugins;
}

QStringList stringList(const QJsonValue &value)
{
    QStringList words;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &element : array)
        words.append(element.toString());
    return words;
}

bool isBareFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !QDir::isAbsolutePath(name);
}

bool liesInside(const QString &canonicalPath, const QString &canonicalFolder)
{
    return !canonicalPath.isEmpty() && !canonicalFolder.isEmpty()
        && canonicalPath.startsWith(canonicalFolder + QLatin1Char('/'));
}

QStringList loadedIds(const QList<PluginManager::PluginInfo> &loaded)
{
    QStringList ids;
    for (const PluginManager::PluginInfo &entry : loaded)
        ids.append(entry.manifest.id);
    return ids;
}

QString &journalPath()
{
    static QString path;
    return path;
}

QString &disabledListFile()
{
    static QString path;
    return path;
}

// The signals of a crash inside the running code. An outside kill (SIGKILL, SIGTERM, a power
// cut) is none of them: it blames nothing.
const int kCrashSignals[] = { SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT };
constexpr int kCrashSignalCount = int(sizeof(kCrashSignals) / sizeof(kCrashSignals[0]));

// What the handler writes, made before the plug-in's code runs: the handler may only call
// async-signal-safe functions.
char g_journalPath[4096];
char g_journalRecord[8192];
size_t g_journalRecordSize = 0;
struct sigaction g_previous[kCrashSignalCount];

void restorePreviousHandlers()
{
    for (int i = 0; i < kCrashSignalCount; ++i)
        ::sigaction(kCrashSignals[i], &g_previous[i], nullptr);
}

extern "C" void blameCrashOnPlugin(int signalNumber)
{
    const int fd = ::open(g_journalPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ssize_t written = ::write(fd, g_journalRecord, g_journalRecordSize);
        char number[16];
        int length = 0;
        for (int value = signalNumber; value > 0 && length < 15; value /= 10)
            number[length++] = char('0' + value % 10);
        char line[32] = "signal ";
        int at = 7;
        while (length > 0)
            line[at++] = number[--length];
        line[at++] = '\n';
        written = ::write(fd, line, size_t(at));
        (void)written;
        ::fsync(fd);
        ::close(fd);
    }
    // The process ends as it would have: the signal again, with the handler it had.
    restorePreviousHandlers();
    ::raise(signalNumber);
}

// While it lives, a crash signal raised inside the plug-in's own code (its library's loading,
// its constructor, initialize()) writes the plug-in's folder and id and the signal to the
// journal, so that the next start can blame that plug-in and that one alone. Nothing is on disk
// otherwise: a process killed from outside while a plug-in loads blames no plug-in.
class LoadJournalEntry
{
public:
    explicit LoadJournalEntry(const PluginManager::PluginInfo &entry)
    {
        const QByteArray path = QFile::encodeName(journalPath());
        const QByteArray record
            = (entry.directory.absolutePath() + QLatin1Char('\n') + entry.manifest.id + QLatin1Char('\n')).toUtf8();
        if (path.isEmpty() || size_t(path.size()) >= sizeof g_journalPath
            || size_t(record.size()) >= sizeof g_journalRecord)
            return;
        QDir().mkpath(QFileInfo(journalPath()).absolutePath());
        std::memcpy(g_journalPath, path.constData(), size_t(path.size()) + 1);
        std::memcpy(g_journalRecord, record.constData(), size_t(record.size()));
        g_journalRecordSize = size_t(record.size());
        struct sigaction action = {};
        action.sa_handler = blameCrashOnPlugin;
        sigemptyset(&action.sa_mask);
        for (int i = 0; i < kCrashSignalCount; ++i)
            ::sigaction(kCrashSignals[i], &action, &g_previous[i]);
        m_armed = true;
    }
    ~LoadJournalEntry()
    {
        if (m_armed)
            restorePreviousHandlers();
    }
    LoadJournalEntry(const LoadJournalEntry &) = delete;
    LoadJournalEntry &operator=(const LoadJournalEntry &) = delete;

private:
    bool m_armed = false;
};

QString canonicalFolder(const QString &folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : canonical;
}

// The user's list of disabled plug-ins: {"format": "TALV_DISABLED_PLUGINS", "plugins": [{"folder",
// "id", "reason", "disabledAt"}]}. A list that cannot be read counts as empty.
QJsonArray readDisabledList()
{
    QFile file(disabledListFile());
    if (disabledListFile().isEmpty() || !QFileInfo(file).isFile() || file.size() > 1024 * 1024
        || !file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("plugins")).toArray();
}

bool writeDisabledList(const QJsonArray &plugins)
{
    QDir().mkpath(QFileInfo(disabledListFile()).absolutePath());
    QSaveFile file(disabledListFile());
    const QByteArray bytes = QJsonDocument(QJsonObject { { QStringLiteral("format"), QStringLiteral("TALV_DISABLED_PLUGINS") },
                                               { QStringLiteral("plugins"), plugins } })
                                 .toJson(QJsonDocument::Indented);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit();
}

bool listedAsDisabled(const QString &folder)
{
    const QString canonical = canonicalFolder(folder);
    const QJsonArray plugins = readDisabledList();
    return std::any_of(plugins.begin(), plugins.end(), [&canonical](const QJsonValue &value) {
        return value.toObject().value(QLatin1String("folder")).toString() == canonical;
    });
}

} // namespace

void PluginManager::setLoadJournal(const QString &path)
{
    journalPath() = path;
}

QString PluginManager::loadJournal()
{
    return journalPath();
}

bool PluginManager::readLoadJournal(const QString &path, QString *pluginFolder, QString *pluginId)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const QStringList lines = QString::fromUtf8(file.read(64 * 1024)).split(QLatin1Char('\n'));
    const QString folder = lines.value(0).trimmed();
    // Only a crash seen inside the plug-in's call names it; anything else (a journal of an
    // earlier version, one cut short) blames nothing.
    if (folder.isEmpty() || !lines.value(2).startsWith(QLatin1String("signal ")))
        return false;
    *pluginFolder = folder;
    *pluginId = lines.value(1).trimmed();
    return true;
}

void PluginManager::setDisabledListPath(const QString &path)
{
    disabledListFile() = path;
}

QString PluginManager::disabledListPath()
{
    return disabledListFile();
}

bool PluginManager::disablePluginForUser(
    const QString &pluginFolder, const QString &pluginId, const QString &reason, QString &error)
{
    error.clear();
    if (pluginFolder.isEmpty() || disabledListPath().isEmpty()) {
        error = tr("Could not disable plugin at '%1'.").arg(pluginFolder);
        return false;
    }
    if (listedAsDisabled(pluginFolder))
        return true;
    QJsonArray plugins = readDisabledList();
    plugins.append(QJsonObject { { QStringLiteral("folder"), canonicalFolder(pluginFolder) },
        { QStringLiteral("id"), pluginId }, { QStringLiteral("reason"), reason },
        { QStringLiteral("disabledAt"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) } });
    if (!writeDisabledList(plugins)) {
        error = tr("Could not disable plugin at '%1'.").arg(pluginFolder);
        return false;
    }
    return true;
}

PluginManager::PluginManager(PluginContext *context)
    : m_context(context)
{ }

PluginManager::~PluginManager()
{
    unloadAll();
}

QString PluginManager::platformKey()
{
#if defined(Q_OS_MACOS)
    return QStringLiteral("macos");
#elif defined(Q_OS_WIN)
    return QStringLiteral("windows");
#else
    return QStringLiteral("linux");
#endif
}

bool PluginManager::versionAtLeast(const QString &installed, const QString &required)
{
    static const QRegularExpression separators(QStringLiteral("[^0-9]+"));
    const auto numbers = [](const QString &text) {
        QList<int> parts;
        const QStringList runs = text.split(separators, Qt::SkipEmptyParts);
        for (const QString &run : runs) {
            bool ok = false;
            const int value = run.toInt(&ok, 10);
            parts.append(ok ? value : 0);
        }
        return parts;
    };
    QList<int> have = numbers(installed);
    QList<int> want = numbers(required);
    while (have.size() < want.size())
        have.append(0);
    while (want.size() < have.size())
        want.append(0);
    for (int i = 0; i < have.size(); ++i) {
        if (have.at(i) != want.at(i))
            return have.at(i) > want.at(i);
    }
    return true;
}

bool PluginManager::readManifest(const QString &path, PluginManifest &manifest, QString &error)
{
    // A user's plug-in folder is theirs to fill: a regular file of a manifest's size only.
    QByteArray bytes;
    QString reason;
    if (!talv::plugins::readRegularFile(path, talv::plugins::kMaxSharedSettingsFileBytes, &bytes, &reason)) {
        error = tr("Could not open plugin manifest '%1' (%2).").arg(path, reason);
        return false;
    }
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject()) {
        error = tr("Plugin manifest '%1' is not a JSON object.").arg(path);
        return false;
    }
    const QJsonObject json = document.object();
    manifest = PluginManifest();
    manifest.id = json.value(QLatin1String("id")).toString();
    manifest.name = json.value(QLatin1String("name")).toString();
    manifest.version = json.value(QLatin1String("version")).toString();
    manifest.type = json.value(QLatin1String("type")).toString();
    manifest.vendor = json.value(QLatin1String("vendor")).toString();
    manifest.description = json.value(QLatin1String("description")).toString();
    manifest.license = json.value(QLatin1String("license")).toString();
    manifest.apiVersion = json.value(QLatin1String("apiVersion")).toString();
    manifest.platforms = stringList(json.value(QLatin1String("platforms")));
    manifest.capabilities = stringList(json.value(QLatin1String("capabilities")));
    const QJsonObject binaries = json.value(QLatin1String("binary")).toObject();
    for (auto it = binaries.constBegin(); it != binaries.constEnd(); ++it)
        manifest.binaries.insert(it.key(), it.value().toString());
    const QJsonArray dependencies = json.value(QLatin1String("dependencies")).toArray();
    for (const QJsonValue &value : dependencies) {
        const QJsonObject object = value.toObject();
        PluginDependency dependency;
        dependency.id = object.value(QLatin1String("id")).toString();
        dependency.minVersion = object.value(QLatin1String("minVersion")).toString();
        if (!dependency.id.isEmpty())
            manifest.dependencies.append(dependency);
    }
    if (manifest.id.isEmpty() || manifest.name.isEmpty() || manifest.version.isEmpty()
        || manifest.type.isEmpty() || manifest.apiVersion.isEmpty()) {
        error = tr("Plugin manifest '%1' is missing required fields.").arg(path);
        return false;
    }
    return true;
}

QList<PluginManager::PluginInfo> PluginManager::scanDirectory(const QDir &folder) const
{
    QList<PluginInfo> entries;
    if (!folder.exists())
        return entries;
    const QString platform = platformKey();

    QDir listing(folder);
    listing.setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    const QFileInfoList subFolders = listing.entryInfoList();
    for (const QFileInfo &subFolder : subFolders) {
        const QDir directory(subFolder.filePath());
        const QString manifestPath = directory.filePath(QLatin1String(kManifestFile));
        if (!QFileInfo::exists(manifestPath))
            continue;

        PluginInfo entry;
        entry.directory = directory;
        QString error;
        if (!readManifest(manifestPath, entry.manifest, error)) {
            entry.state = Incompatible;
            entry.error = error;
        } else if (!entry.manifest.platforms.contains(platform)) {
            entry.state = Incompatible;
            entry.error = tr("Plugin does not support platform '%1'.").arg(platform);
        } else if (entry.manifest.apiVersion != QLatin1String(kApiVersion)) {
            entry.state = Incompatible;
            entry.error = tr("Unsupported plugin API version '%1'.").arg(entry.manifest.apiVersion);
        } else if (QFileInfo::exists(directory.filePath(QLatin1String(kDisabledMarker)))
            || listedAsDisabled(directory.absolutePath())) {
            entry.state = Disabled;
            entry.error = tr("Plugin is disabled.");
        } else {
            // The library must be a file of the plug-in's own folder: a manifest must never be
            // able to point the loader at code elsewhere ("../x.so", an absolute path, a link).
            const QString binary = entry.manifest.binaries.value(platform);
            const QFileInfo library(directory.absoluteFilePath(binary));
            if (binary.isEmpty() || (isBareFileName(binary) && !library.exists())) {
                entry.state = MissingBinary;
                entry.error = tr("Plugin binary is missing for platform '%1'.").arg(platform);
            } else if (!isBareFileName(binary) || !library.isFile()
                || !liesInside(
                    library.canonicalFilePath(), QFileInfo(directory.absolutePath()).canonicalFilePath())) {
                entry.state = Incompatible;
                entry.error
                    = tr("Plugin binary '%1' for platform '%2' is not a file inside the plugin folder.")
                          .arg(binary, platform);
            } else {
                entry.libraryPath = library.canonicalFilePath();
            }
        }
        entries.append(entry);
    }

    // Dependencies are looked for in this folder only, against the entries that passed so far.
    QHash<QString, QString> versions;
    for (const PluginInfo &entry : std::as_const(entries)) {
        if (entry.state == Discovered)
            versions.insert(entry.manifest.id, entry.manifest.version);
    }
    for (PluginInfo &entry : entries) {
        if (entry.state != Discovered)
            continue;
        for (const PluginDependency &dependency : std::as_const(entry.manifest.dependencies)) {
            const auto found = versions.constFind(dependency.id);
            if (found == versions.constEnd()) {
                entry.state = MissingDependency;
                entry.error = tr("Missing plugin dependency '%1'.").arg(dependency.id);
                break;
            }
            if (!dependency.minVersion.isEmpty() && !versionAtLeast(found.value(), dependency.minVersion)) {
                entry.state = MissingDependency;
                entry.error = tr("Plugin dependency '%1' requires version %2 or newer.")
                                  .arg(dependency.id, dependency.minVersion);
                break;
            }
        }
    }
    return entries;
}

bool PluginManager::setPluginDisabled(const QString &pluginFolder, bool disabled, QString &error)
{
    error.clear();
    if (pluginFolder.isEmpty()) {
        error = tr("Plugin path is required.");
        return false;
    }
    const QString marker = QDir(pluginFolder).filePath(QLatin1String(kDisabledMarker));
    if (disabled) {
        QSaveFile file(marker);
        if (!file.open(QIODevice::WriteOnly) || !file.commit()) {
            error = tr("Could not disable plugin at '%1'.").arg(pluginFolder);
            return false;
        }
        return true;
    }
    if (QFileInfo::exists(marker) && !QFile::remove(marker)) {
        error = tr("Could not enable plugin at '%1'.").arg(pluginFolder);
        return false;
    }
    // Enabled again: also where this user's list has it (a plug-in that crashed a start).
    if (listedAsDisabled(pluginFolder)) {
        const QString canonical = canonicalFolder(pluginFolder);
        QJsonArray kept;
        for (const QJsonValue &value : readDisabledList()) {
            if (value.toObject().value(QLatin1String("folder")).toString() != canonical)
                kept.append(value);
        }
        if (!writeDisabledList(kept)) {
            error = tr("Could not enable plugin at '%1'.").arg(pluginFolder);
            return false;
        }
    }
    return true;
}

bool PluginManager::checkLibraryMetadata(QPluginLoader &loader, PluginInfo &entry) const
{
    // Read from the file without running any of its code.
    const QJsonObject metaData = loader.metaData();
    QString problem;
    if (metaData.isEmpty()) {
        problem = loader.errorString();
        if (problem.isEmpty() || problem == QLatin1String("Unknown error"))
            problem = tr("Plugin library '%1' carries no plugin metadata.").arg(entry.libraryPath);
    } else {
        const QString iid = metaData.value(QLatin1String("IID")).toString();
        const QJsonObject embedded = metaData.value(QLatin1String("MetaData")).toObject();
        const QString id = embedded.value(QLatin1String("id")).toString();
        const QString apiVersion = embedded.value(QLatin1String("apiVersion")).toString();
        if (iid != QLatin1String(TALV_IPLUGIN_IID)) {
            problem = tr("Plugin library '%1' declares the interface id '%2', not '%3'.")
                          .arg(entry.libraryPath, iid, QLatin1String(TALV_IPLUGIN_IID));
        } else if (id != entry.manifest.id) {
            problem = tr("Plugin library '%1' declares the id '%2', but its manifest declares '%3'.")
                          .arg(entry.libraryPath, id, entry.manifest.id);
        } else if (apiVersion != entry.manifest.apiVersion) {
            problem = tr("Plugin library '%1' declares API version '%2', but its manifest declares '%3'.")
                          .arg(entry.libraryPath, apiVersion, entry.manifest.apiVersion);
        }
    }
    if (problem.isEmpty())
        return true;
    entry.state = LoadFailed;
    entry.error = problem;
    return false;
}

bool PluginManager::loadPlugin(PluginInfo &entry)
{
    if (entry.state != Discovered)
        return false;
    const QStringList ready = loadedIds(m_loaded);
    for (const PluginDependency &dependency : std::as_const(entry.manifest.dependencies)) {
        if (!ready.contains(dependency.id)) {
            entry.state = MissingDependency;
            entry.error = tr("Plugin dependency '%1' is not loaded.").arg(dependency.id);
            return false;
        }
    }

    SharedPlugin &shared = sharedPlugins()[entry.libraryPath];
    if (shared.loader.fileName().isEmpty())
        shared.loader.setFileName(entry.libraryPath);
    if (!checkLibraryMetadata(shared.loader, entry))
        return false;
    if (!shared.holders.isEmpty() && shared.liveInstance()) {
        // Loaded and initialised for another holder; this manager shares it.
        shared.holders.append({ this, m_context });
        entry.instance = shared.instance;
        entry.state = Loaded;
        entry.error.clear();
        m_loaded.append(entry);
        return true;
    }
    if (!shared.holders.isEmpty()) {
        // The object went from under its holders; start again with a fresh one, which they
        // keep sharing (they still hold the library and reach it through the record).
        shared.object.clear();
        shared.instance = nullptr;
        shared.loader.unload();
    }

    // Every symbol is bound now, so that a library calling a function nobody defines fails here,
    // with the loader's message, instead of ending the process at its first call.
    shared.loader.setLoadHints(shared.loader.loadHints() | QLibrary::ResolveAllSymbolsHint);
    // From here on the plug-in's own code runs, until initialize() returned.
    const LoadJournalEntry journal(entry);
    // Loading runs the library's static constructors, and instance() its plug-in constructor.
    bool libraryLoaded = false;
    QObject *object = nullptr;
    QString thrown;
    const bool returned = guardPluginCall(
        [&] {
            libraryLoaded = shared.loader.load();
            if (libraryLoaded)
                object = shared.loader.instance();
        },
        &thrown);
    if (!returned || !libraryLoaded || !object) {
        entry.state = LoadFailed;
        entry.error = returned ? shared.loader.errorString()
                               : tr("Loading the plugin library threw an exception: %1").arg(thrown);
        // Lets the next attempt load the file again.
        shared.loader.unload();
        return false;
    }
    IPlugin *plugin = qobject_cast<IPlugin *>(object);
    if (!plugin) {
        entry.state = LoadFailed;
        entry.error = tr("Loaded library does not implement TALV IPlugin.");
        shared.loader.unload();
        return false;
    }

    shared.holders.append({ this, m_context });
    bool initialized = false;
    if (!guardPluginCall([&] { initialized = plugin->initialize(&shared); }, &thrown)) {
        // A plug-in that threw out of initialize() is half set up: it gets no shutdown().
        initialized = false;
    } else {
        thrown.clear();
    }
    if (!initialized) {
        shared.release(this);
        entry.state = LoadFailed;
        entry.error = thrown.isEmpty() ? tr("Plugin initialization failed.")
                                       : tr("Plugin initialization failed: %1").arg(thrown);
        // Holders left from before an outside unload keep the library; only the last one unloads.
        if (shared.holders.isEmpty())
            shared.loader.unload();
        return false;
    }

    shared.object = object;
    shared.instance = plugin;
    entry.instance = plugin;
    entry.state = Loaded;
    entry.error.clear();
    m_loaded.append(entry);
    return true;
}

void PluginManager::loadPlugins(QList<PluginInfo> &entries)
{
    QStringList ready = loadedIds(m_loaded);
    bool progress = true;
    while (progress) {
        progress = false;
        for (PluginInfo &entry : entries) {
            if (entry.state != Discovered)
                continue;
            bool dependenciesReady = true;
            for (const PluginDependency &dependency : std::as_const(entry.manifest.dependencies))
                dependenciesReady = dependenciesReady && ready.contains(dependency.id);
            if (dependenciesReady && loadPlugin(entry)) {
                ready.append(entry.manifest.id);
                progress = true;
            }
        }
    }
    for (PluginInfo &entry : entries) {
        if (entry.state != Discovered)
            continue;
        QStringList ids;
        for (const PluginDependency &dependency : std::as_const(entry.manifest.dependencies))
            ids.append(dependency.id);
        entry.state = MissingDependency;
        entry.error = tr("Plugin dependencies are not loaded: %1.").arg(ids.join(QLatin1String(", ")));
    }
}

namespace {

// The object a loaded entry stands for now: the record's, which is null while an outside unload
// has taken it away and a fresh one once another load started the library again.
IPlugin *currentInstance(const PluginManager::PluginInfo &entry)
{
    const auto found = sharedPlugins().find(entry.libraryPath);
    return found == sharedPlugins().end() ? nullptr : found->second.liveInstance();
}

} // namespace

QList<PluginManager::PluginInfo> PluginManager::loadedPlugins() const
{
    QList<PluginInfo> loaded = m_loaded;
    for (PluginInfo &entry : loaded)
        entry.instance = currentInstance(entry);
    return loaded;
}

IPlugin *PluginManager::loadedPlugin(const QString &id) const
{
    for (const PluginInfo &entry : m_loaded) {
        if (entry.manifest.id != id)
            continue;
        if (IPlugin *plugin = currentInstance(entry))
            return plugin;
    }
    return nullptr;
}

void PluginManager::unloadAll()
{
    // Every plug-in is shut down before any library goes, in load order; a plug-in that another
    // manager still holds stays initialised and loaded for that one.
    QList<SharedPlugin *> released;
    for (const PluginInfo &entry : std::as_const(m_loaded)) {
        auto found = sharedPlugins().find(entry.libraryPath);
        if (found == sharedPlugins().end())
            continue;
        SharedPlugin &shared = found->second;
        if (shared.holders.size() == 1 && shared.holders.constFirst().manager == this) {
            if (IPlugin *plugin = shared.liveInstance()) {
                QString thrown;
                if (!guardPluginCall([plugin] { plugin->shutdown(); }, &thrown)) {
                    if (ILogger *logger = m_context ? m_context->logger() : nullptr)
                        logger->error(tr("Plugin '%1' failed to shut down: %2").arg(entry.manifest.id, thrown));
                }
            }
        }
        shared.release(this);
        if (shared.holders.isEmpty())
            released.append(&shared);
    }
    for (SharedPlugin *shared : std::as_const(released)) {
        shared->object.clear();
        shared->instance = nullptr;
        shared->loader.unload();
    }
    m_loaded.clear();
}

} // namespace plugins
} // namespace talv
