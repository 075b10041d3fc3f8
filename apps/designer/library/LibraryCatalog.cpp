/*
 * Locates and reads the library catalogue, shows it as rows of a tree widget and answers questions
 * about the entry behind a row. Entry rows carry their whole JSON object as text in the
 * Qt::UserRole data of column 0; selectedLibraryEntry parses it back, so the checks at the end
 * work on that object without the catalogue. Local reusable objects come from files in a folder
 * instead, and the row fillLibraryTree returns lets them be reloaded on their own.
 */
#include "library/LibraryCatalog.h"

#include "library/LibraryFiles.h"
#include "library/LibraryTexts_p.h"

#include "output/CalibrationProfile.h"

#include <talv/plugins/UserDataPaths.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTreeWidget>

namespace quorvel::library {

namespace {

QString rowName(const QJsonObject &entry)
{
    const QString name = entry.value(QStringLiteral("name")).toString();
    return name.isEmpty() ? entry.value(QStringLiteral("id")).toString() : name;
}

// Sets no Qt::UserRole data, so selectedLibraryEntry gives an empty object for a group row and the
// checks on it answer false.
QTreeWidgetItem *addGroupRow(QTreeWidget *tree, const QString &name, const QString &industry)
{
    auto *item = new QTreeWidgetItem(tree);
    item->setText(0, name);
    item->setText(1, LibraryTexts::tr("Group"));
    item->setText(2, industry);
    return item;
}

} // namespace

// The first folder in list order wins. Only existence is tested, so a catalogue that later fails
// to parse still hides one in a folder further down the list.
QString findLibraryCatalog(const QStringList &pluginFolders)
{
    for (const QString &folder : pluginFolders) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(CatalogRelativePath));
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

// On failure only *message is written and *catalog keeps its old value; on success it is the other
// way round.
bool loadLibraryCatalog(const QString &path, QJsonObject *catalog, QString *message)
{
    QByteArray bytes;
    if (!readBoundedFile(path, MaxCatalogFileBytes, &bytes)) {
        *message = LibraryTexts::tr("Could not open catalog:\n%1").arg(path);
        return false;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    // Covers both text that does not parse, which gives a null document, and valid JSON whose top
    // level is an array.
    if (!doc.isObject()) {
        *message = LibraryTexts::tr("Catalog is not valid JSON:\n%1").arg(path);
        return false;
    }
    *catalog = doc.object();
    return true;
}

QString reusableObjectsFolder()
{
    return reusableObjectsFolder(QCoreApplication::applicationDirPath(), talv::plugins::userDataFolder());
}

// The folder beside the program takes precedence; the one under the user's data is created on
// demand. A non-empty result is a path, not a promise that the folder exists.
QString reusableObjectsFolder(const QString &programFolder, const QString &appDataFolder)
{
    const QString beside = bundleSiblingFolder(QStringLiteral("Reusable Objects"), programFolder);
    if (!beside.isEmpty())
        return beside;
    // An empty base would make QDir stand for the working directory, and the folder would be
    // created there.
    if (appDataFolder.isEmpty())
        return QString();
    const QString folder = QDir(appDataFolder).filePath(QStringLiteral("reusable-objects"));
    QDir().mkpath(folder);
    return folder;
}

QTreeWidgetItem *addLibraryTreeItem(QTreeWidgetItem *parent, const QString &name, const QString &type,
    const QString &industry, const QJsonObject &entry)
{
    auto *item = new QTreeWidgetItem(parent);
    item->setText(0, name);
    item->setText(1, type);
    item->setText(2, industry);
    item->setData(0, Qt::UserRole, QString::fromUtf8(QJsonDocument(entry).toJson(QJsonDocument::Indented)));
    return item;
}

// Appends to the tree without clearing it, so a second call on a filled tree would double the
// groups. Missing keys read as empty arrays, which leaves a group without children.
QTreeWidgetItem *fillLibraryTree(QTreeWidget *tree, const QJsonObject &catalog)
{
    QTreeWidgetItem *templates = addGroupRow(tree, LibraryTexts::tr("Template packs"), QString());
    for (const QJsonValue &packValue : catalog.value(QStringLiteral("templatePacks")).toArray()) {
        const QJsonObject pack = packValue.toObject();
        // Templates show the industry of their pack; one of their own is not read for the column.
        const QString industry = pack.value(QStringLiteral("industry")).toString();
        QTreeWidgetItem *packRow
            = addLibraryTreeItem(templates, rowName(pack), LibraryTexts::tr("Template pack"), industry, pack);
        for (const QJsonValue &value : pack.value(QStringLiteral("templates")).toArray()) {
            const QJsonObject entry = value.toObject();
            addLibraryTreeItem(packRow, rowName(entry), LibraryTexts::tr("Template"), industry, entry);
        }
    }

    QTreeWidgetItem *assets = addGroupRow(tree, LibraryTexts::tr("Asset packs"), QString());
    for (const QJsonValue &packValue : catalog.value(QStringLiteral("assetPacks")).toArray()) {
        const QJsonObject pack = packValue.toObject();
        QTreeWidgetItem *packRow
            = addLibraryTreeItem(assets, rowName(pack), LibraryTexts::tr("Asset pack"), QString(), pack);
        for (const QJsonValue &value : pack.value(QStringLiteral("assets")).toArray()) {
            const QJsonObject entry = value.toObject();
            const QString type = entry.value(QStringLiteral("type")).toString();
            addLibraryTreeItem(
                packRow, rowName(entry), type.isEmpty() ? LibraryTexts::tr("Asset") : type, QString(), entry);
        }
    }

    QTreeWidgetItem *local
        = addGroupRow(tree, LibraryTexts::tr("Local reusable objects"), LibraryTexts::tr("Local"));
    loadLocalReusableObjects(local);
    return local;
}

// Safe to repeat, since the old rows are deleted first; pointers to them dangle afterwards.
void loadLocalReusableObjects(QTreeWidgetItem *localRow)
{
    qDeleteAll(localRow->takeChildren());
    const QString folder = reusableObjectsFolder();
    if (folder.isEmpty())
        return;
    QDir dir(folder);
    if (!dir.exists())
        QDir().mkpath(folder);
    // Hidden files too: earlier versions saved names beginning with "." as hidden files.
    const QFileInfoList files = dir.entryInfoList(
        { QStringLiteral("*.labelasset") }, QDir::Files | QDir::Readable | QDir::Hidden, QDir::Time);
    for (const QFileInfo &info : files) {
        bool readable = false;
        QJsonObject object = readJsonObjectFile(info.absoluteFilePath(), MaxAssetFileBytes, &readable);
        if (!readable
            || object.value(QStringLiteral("format")).toString() != QLatin1String(ReusableObjectFormat))
            continue;
        // The real location, whatever the file claims.
        object.insert(QStringLiteral("assetPath"), info.absoluteFilePath());
        // Without a name the file name serves, cut at its last dot: "a.b.labelasset" shows as
        // "a.b".
        const QString name = object.value(QStringLiteral("name")).toString();
        addLibraryTreeItem(localRow, name.isEmpty() ? info.completeBaseName() : name,
            LibraryTexts::tr("Reusable object"), LibraryTexts::tr("Local"), object);
    }
    localRow->setExpanded(true);
}

QJsonObject selectedLibraryEntry(const QTreeWidget *tree)
{
    const QTreeWidgetItem *item = tree ? tree->currentItem() : nullptr;
    if (!item)
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(item->data(0, Qt::UserRole).toString().toUtf8());
    return doc.isObject() ? doc.object() : QJsonObject();
}

// Non-numeric elements read as 0 and fail: [100, 50] passes, ["100", 50] does not. Elements after
// the second are ignored.
bool libraryEntryHasPageSize(const QJsonObject &entry)
{
    const QJsonArray size = entry.value(QStringLiteral("pageSizeMm")).toArray();
    return size.size() >= 2 && size.at(0).toDouble() > 0 && size.at(1).toDouble() > 0;
}

bool libraryEntryCanInsert(const QJsonObject &entry)
{
    // Only the presence of a payload is checked here; insertLibraryAsset decodes it and reports
    // one that holds no objects.
    if (entry.value(QStringLiteral("format")).toString() == QLatin1String(ReusableObjectFormat))
        return !entry.value(QStringLiteral("payloadBase64")).toString().isEmpty();
    // Packs are recognised by their "templates" or "assets" key, even when its array is empty, and
    // cannot be inserted as a whole.
    return !entry.value(QStringLiteral("type")).toString().isEmpty()
        && !entry.value(QStringLiteral("name")).toString().isEmpty()
        && !entry.contains(QStringLiteral("templates")) && !entry.contains(QStringLiteral("assets"));
}

bool isLocalReusableObjectEntry(const QJsonObject &entry)
{
    if (entry.value(QStringLiteral("format")).toString() != QLatin1String(ReusableObjectFormat))
        return false;
    // A catalogue row may carry any keys; only a file of the library folder is the library's
    // to delete, rename or export.
    const QString path = entry.value(QStringLiteral("assetPath")).toString();
    const QString folder = reusableObjectsFolder();
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QFileInfo info(path);
    // The suffix comparison is case-sensitive, so "Box.LABELASSET" is not accepted.
    if (!info.isAbsolute() || info.suffix() != QLatin1String("labelasset"))
        return false;
    // Canonical paths see through symbolic links but are empty for a path that does not exist;
    // then the cleaned texts are compared, so "/data/x/../lib" still equals "/data/lib".
    auto same = [](const QString &a, const QString &b) {
        const QString ca = QFileInfo(a).canonicalFilePath();
        const QString cb = QFileInfo(b).canonicalFilePath();
        return !ca.isEmpty() && !cb.isEmpty() ? ca == cb : QDir::cleanPath(a) == QDir::cleanPath(b);
    };
    // The file must lie directly in the folder: for "/lib/sub/a.labelasset" the parent is
    // "/lib/sub", which does not match "/lib".
    return same(info.absolutePath(), folder);
}

} // namespace quorvel::library
