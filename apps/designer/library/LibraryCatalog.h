#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

namespace quorvel::library {

// The file of the template library plug-in under a plug-in folder.
inline constexpr char CatalogRelativePath[] = "library_templates/catalog.json";
inline constexpr char ReusableObjectFormat[] = "TALV_REUSABLE_OBJECT_ASSET";

// The first plug-in folder, in search order, that holds the catalogue; its path, or empty.
QString findLibraryCatalog(const QStringList &pluginFolders);

// Reads the catalogue, whose root must be a JSON object. On failure *message holds the warning
// to show ("Could not open catalog:\n%1" or "Catalog is not valid JSON:\n%1").
bool loadLibraryCatalog(const QString &path, QJsonObject *catalog, QString *message);

// The local reusable object folder: the "Reusable Objects" folder beside an application bundle,
// else "reusable-objects" in the designer's per-user data folder (created when missing);
// empty when neither can be named.
QString reusableObjectsFolder();
// The same for a given program folder and application data folder (empty: none).
QString reusableObjectsFolder(const QString &programFolder, const QString &appDataFolder);

// Rows of the library tree: columns Catalog, Type and Industry; an entry row keeps its entry's
// indented JSON under Qt::UserRole of column 0.
QTreeWidgetItem *addLibraryTreeItem(QTreeWidgetItem *parent, const QString &name, const QString &type,
    const QString &industry, const QJsonObject &entry);
// The three group rows with the catalogue's packs and entries; answers the
// "Local reusable objects" row, filled from the library folder.
QTreeWidgetItem *fillLibraryTree(QTreeWidget *tree, const QJsonObject &catalog);
// Rebuilds the "Local reusable objects" branch from the library folder: the readable
// "*.labelasset" files (hidden ones included) whose "format" is right, newest first, each entry
// with its "assetPath".
void loadLocalReusableObjects(QTreeWidgetItem *localRow);

// The entry of the tree's current row; empty for none, a group row or a stored text that is
// not a JSON object.
QJsonObject selectedLibraryEntry(const QTreeWidget *tree);

// "pageSizeMm" holds at least two elements and the first two, read as numbers, exceed 0.
bool libraryEntryHasPageSize(const QJsonObject &entry);
// A reusable object with a payload, or an asset entry (non-empty "type" and "name", neither
// "templates" nor "assets").
bool libraryEntryCanInsert(const QJsonObject &entry);
// A listed local reusable object: the right "format" and an "assetPath" naming a ".labelasset"
// file directly in the reusable objects folder.
bool isLocalReusableObjectEntry(const QJsonObject &entry);

} // namespace quorvel::library
