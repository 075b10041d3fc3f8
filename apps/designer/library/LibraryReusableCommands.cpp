// The local reusable object commands of the Template & Asset Library: saving the document
// selection, and copying, revealing, importing, exporting, duplicating, updating, renaming,
// deleting and reloading the ".labelasset" files of the library folder.
#include "library/TemplateAssetLibraryDialog.h"

#include "library/LibraryCatalog.h"
#include "library/LibraryFiles.h"
#include "library/LibraryTexts_p.h"
#include "library/LibraryUi.h"
#include "library/ReusableObjects.h"
#include "operators/ToolFiles.h"

#include "model/Model.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLineEdit>
#include <QTreeWidget>
#include <QUrl>

namespace quorvel::library {

namespace {

QString homeFolder()
{
    return QDir::homePath();
}

// The file's JSON object; a text that is not a JSON object reads as an object without keys.
QJsonObject parseObject(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

// The library reads reusable objects up to MaxAssetFileBytes; a larger file would be written
// and then never listed, inserted or checked.
QString tooLargeText(qint64 bytes)
{
    // The size gets one decimal and the limit none: 70000000 bytes read as 66.8 MiB against 64
    // MiB.
    const double mib = 1024.0 * 1024.0;
    return LibraryTexts::tr("The reusable object would be %1 MiB; the library reads reusable objects of up to "
                            "%2 MiB. Select fewer or smaller objects (large images take the most room).")
        .arg(QString::number(double(bytes) / mib, 'f', 1))
        .arg(QString::number(double(MaxAssetFileBytes) / mib, 'f', 0));
}

// The file of the selected entry when it is a local reusable object, else an empty path.
QString selectedLocalReusableObject(const QTreeWidget *tree)
{
    // Commands on a selected file get their path here and end without a message when it is empty,
    // as it is for a group row or a catalogue entry that is not a local file.
    const QJsonObject entry = selectedLibraryEntry(tree);
    return isLocalReusableObjectEntry(entry) ? entry.value(QStringLiteral("assetPath")).toString()
                                             : QString();
}

} // namespace

// Stores the document selection as a new library file. Selection and folder are checked before the
// name is asked for, so nobody types a name in vain; the record is then built, measured, written
// under a free name, and the local branch refreshed.
void TemplateAssetLibraryDialog::saveReusableObject()
{
    const QString title = LibraryTexts::tr("Template & Asset Library");
    model::Model *model = mHost.currentModel();
    // Without a document the selection is simply empty, so one message covers both cases.
    const QList<model::ModelObject *> selection
        = model ? model->getSelection() : QList<model::ModelObject *>();
    if (selection.isEmpty()) {
        inform(title,
            LibraryTexts::tr("Select one or more objects in the document before saving a reusable object."));
        return;
    }
    const QString folder = reusableObjectsFolder();
    if (folder.isEmpty()) {
        warn(title, LibraryTexts::tr("Could not resolve the reusable object library folder."));
        return;
    }
    // mkpath() also succeeds when the folder already exists, so this needs no test for existence.
    if (!QDir().mkpath(folder)) {
        warn(title, LibraryTexts::tr("Could not create the reusable object library folder:\n%1").arg(folder));
        return;
    }
    bool ok = false;
    const QString proposal
        = LibraryTexts::tr("Reusable object %1")
              .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm")));
    const QString name
        = mHost.dialogs()
              .text(this, LibraryTexts::tr("Save Reusable Object"), LibraryTexts::tr("Name"), proposal, &ok)
              .trimmed();
    // The text was trimmed, so a name of blanks alone counts as empty and ends the command like
    // Cancel.
    if (!ok || name.isEmpty())
        return;

    const QByteArray bytes = indentedJson(newReusableObjectRecord(name, selection, model));
    // Measured on the finished JSON and before any file is made. Exactly MaxAssetFileBytes still
    // passes, the same bound the reader applies.
    if (bytes.size() > MaxAssetFileBytes) {
        warn(LibraryTexts::tr("Save Reusable Object"), tooLargeText(bytes.size()));
        return;
    }
    // The name is claimed exclusively: a file that appears at the free name meanwhile is never
    // replaced, the save moves on to the next free name instead.
    QString path = uniqueReusableObjectPath(folder, name);
    bool written = writeNewFile(path, bytes);
    // writeNewFile() removes its own file when writing fails, so a path that exists here was taken
    // by someone else and another name is worth trying. If nothing is there, the write itself
    // failed, for example on a full disk, and the loop ends at once. With the first try, at most
    // 17 writes are made.
    for (int attempt = 0; !written && QFileInfo::exists(path) && attempt < 16; ++attempt) {
        path = uniqueReusableObjectPath(folder, name);
        written = writeNewFile(path, bytes);
    }
    if (!written) {
        warn(LibraryTexts::tr("Save Reusable Object"),
            LibraryTexts::tr("Could not write reusable object asset:\n%1").arg(path));
        return;
    }
    refreshLocalBranch(true, false, LibraryTexts::tr("Reusable object saved"));
}

void TemplateAssetLibraryDialog::copyReusableObjectPath()
{
    const QString path = selectedLocalReusableObject(mTree);
    if (path.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(path);
    mHost.status(LibraryTexts::tr("Reusable object path copied"));
}

void TemplateAssetLibraryDialog::revealReusableObject()
{
    const QString path = selectedLocalReusableObject(mTree);
    if (path.isEmpty())
        return;
    // When the file itself cannot be opened, the folder that holds it is opened instead.
    if (!mHost.dialogs().openUrl(QUrl::fromLocalFile(path)))
        mHost.dialogs().openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    mHost.status(LibraryTexts::tr("Reusable object revealed"));
}

// Copies a chosen file into the library. It is read and checked before the library folder is
// resolved or created, so a rejected file leaves the disk untouched. The new file name starts from
// the chosen file's base name without its last suffix: "logo.v2.json" gives "logo.v2".
void TemplateAssetLibraryDialog::importReusableObject()
{
    const QString title = LibraryTexts::tr("Import Reusable Object");
    const QString chosen = mHost.dialogs().openFileName(this, title, homeFolder(),
        LibraryTexts::tr("Reusable object assets (*.labelasset);;JSON files (*.json);;All files (*)"));
    if (chosen.isEmpty())
        return;
    QByteArray bytes;
    if (!readBoundedFile(chosen, MaxAssetFileBytes, &bytes)) {
        warn(title, LibraryTexts::tr("Could not read reusable object asset:\n%1").arg(chosen));
        return;
    }
    // Text that is not a JSON object arrives here as an object without keys, so broken JSON and a
    // wrong record share one message.
    if (!isValidReusableObjectAsset(parseObject(bytes))) {
        warn(title, LibraryTexts::tr("The selected file is not a valid reusable object asset."));
        return;
    }
    const QString folder = reusableObjectsFolder();
    if (folder.isEmpty()) {
        warn(title, LibraryTexts::tr("Could not resolve the reusable object library folder."));
        return;
    }
    if (!QDir().mkpath(folder)) {
        warn(title, LibraryTexts::tr("Could not create the reusable object library folder:\n%1").arg(folder));
        return;
    }
    // The bytes that were checked are the bytes that are stored.
    const QString target = uniqueReusableObjectPath(folder, QFileInfo(chosen).completeBaseName());
    // Unlike saving, importing makes one attempt: a file that takes the name between the choice of
    // the target and the claim leads to this warning and is left as it is.
    if (!writeNewFile(target, bytes)) {
        warn(title, LibraryTexts::tr("Could not import reusable object asset:\n%1").arg(target));
        return;
    }
    refreshLocalBranch(true, true, LibraryTexts::tr("Reusable object imported"));
}

// Copies the selected file to a place of the user's choice. The test for the asset itself comes
// before the replace question, so the user is not asked to replace the library's own file with
// itself.
void TemplateAssetLibraryDialog::exportReusableObject()
{
    const QString asset = selectedLocalReusableObject(mTree);
    if (asset.isEmpty())
        return;
    const QString title = LibraryTexts::tr("Export Reusable Object");
    const QFileInfo assetInfo(asset);
    // A file named just ".labelasset" has an empty base name and would be proposed as a name
    // without a stem, so it gets "reusable-object.labelasset" instead.
    const QString proposal
        = QDir(homeFolder())
              .filePath(assetInfo.completeBaseName().isEmpty() ? QStringLiteral("reusable-object.labelasset")
                                                               : assetInfo.fileName());
    // The replace question below is ours; the file dialog must not ask it a second time.
    const QString chosen = mHost.dialogs().saveFileName(this, title, proposal,
        LibraryTexts::tr("Reusable object assets (*.labelasset);;All files (*)"), nullptr,
        QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty())
        return;
    // Exporting onto the asset itself: the file is already there.
    if (isSameFile(chosen, asset)) {
        mHost.status(LibraryTexts::tr("Reusable object exported"));
        return;
    }
    // Noted before the copy, because it decides both whether to ask and which warning a failure
    // gets.
    const bool existed = QFileInfo::exists(chosen);
    if (existed && !askYesNo(title, LibraryTexts::tr("Replace the existing file?\n%1").arg(chosen)))
        return;
    // The old file is replaced only by a complete copy, so it survives any failure.
    if (!assetInfo.isReadable() || !copyFileReplacing(asset, chosen)) {
        // Blames the target only if the asset can be read and a file was there before; an
        // unreadable asset gets the general export warning.
        if (existed && assetInfo.isReadable())
            warn(title, LibraryTexts::tr("Could not replace the existing file:\n%1").arg(chosen));
        else
            warn(title, LibraryTexts::tr("Could not export reusable object asset:\n%1").arg(chosen));
        return;
    }
    mHost.status(LibraryTexts::tr("Reusable object exported"));
}

// Loads an asset for a command that will change or copy it, and shows the warning itself, so
// callers just return on false. Duplicating asks for the Valid check, updating and renaming for
// Format. After a failed read *object is unchanged, but after a failed check it already holds the
// parsed content, so it must not be used unless the result is true.
bool TemplateAssetLibraryDialog::readReusableObject(
    const QString &title, const QString &asset, AssetCheck check, QJsonObject *object)
{
    QByteArray bytes;
    if (!readBoundedFile(asset, MaxAssetFileBytes, &bytes)) {
        warn(title, LibraryTexts::tr("Could not read reusable object:\n%1").arg(asset));
        return false;
    }
    *object = parseObject(bytes);
    if (check == AssetCheck::Valid && !isValidReusableObjectAsset(*object)) {
        warn(title, LibraryTexts::tr("The selected file is not a valid reusable object asset."));
        return false;
    }
    if (check == AssetCheck::Format && !hasReusableObjectFormat(*object)) {
        warn(title, LibraryTexts::tr("The selected file is not a reusable object asset."));
        return false;
    }
    return true;
}

// Writes changed content back over the same asset file. Like readReusableObject() it shows its own
// warnings, so a caller that gets false only has to stop.
bool TemplateAssetLibraryDialog::rewriteReusableObject(
    const QString &title, const QString &asset, const QJsonObject &object)
{
    const QByteArray bytes = indentedJson(object);
    // Comes before the replacement, so content that has grown too large leaves the stored file as
    // it was.
    if (bytes.size() > MaxAssetFileBytes) {
        warn(title, tooLargeText(bytes.size()));
        return false;
    }
    if (operators::replaceFileContent(asset, bytes))
        return true;
    warn(title, LibraryTexts::tr("Could not update reusable object:\n%1").arg(asset));
    return false;
}

// Writes a second asset beside the selected one. The copy starts from the whole parsed object, so
// keys not set below are carried over, and the original file is only read.
void TemplateAssetLibraryDialog::duplicateReusableObject()
{
    const QString asset = selectedLocalReusableObject(mTree);
    if (asset.isEmpty())
        return;
    const QString title = LibraryTexts::tr("Duplicate Reusable Object");
    QJsonObject object;
    if (!readReusableObject(title, asset, AssetCheck::Valid, &object))
        return;
    const QFileInfo info(asset);
    const QJsonValue storedName = object.value(QStringLiteral("name"));
    // A missing name, or one that is not a string, falls back to the file: "logo.labelasset"
    // proposes "logo copy".
    const QString base = storedName.isString() ? storedName.toString() : info.completeBaseName();
    bool ok = false;
    const QString name
        = mHost.dialogs()
              .text(this, title, LibraryTexts::tr("Name"), LibraryTexts::tr("%1 copy").arg(base), &ok)
              .trimmed();
    if (!ok || name.isEmpty())
        return;
    const QString target = uniqueReusableObjectPath(info.absolutePath(), name);
    object.insert(QStringLiteral("name"), name);
    object.insert(QStringLiteral("duplicatedAt"), isoUtcNow());
    // Only the file name is kept, without its folder.
    object.insert(QStringLiteral("duplicatedFrom"), info.fileName());
    const QByteArray bytes = indentedJson(object);
    // A source within the limit can still end above it: three keys are set, and indenting a
    // compactly written file makes it longer.
    if (bytes.size() > MaxAssetFileBytes) {
        warn(title, tooLargeText(bytes.size()));
        return;
    }
    if (!writeNewFile(target, bytes)) {
        warn(title, LibraryTexts::tr("Could not create reusable object duplicate:\n%1").arg(target));
        return;
    }
    refreshLocalBranch(true, true, LibraryTexts::tr("Reusable object duplicated"));
}

// Puts the current document selection into an existing asset. The selection is checked first and
// the user asked next; the file is read only after the answer, so the update works on what is on
// disk by then.
void TemplateAssetLibraryDialog::updateReusableObject()
{
    const QString asset = selectedLocalReusableObject(mTree);
    if (asset.isEmpty())
        return;
    const QString title = LibraryTexts::tr("Update Reusable Object");
    model::Model *model = mHost.currentModel();
    const QList<model::ModelObject *> selection
        = model ? model->getSelection() : QList<model::ModelObject *>();
    if (selection.isEmpty()) {
        inform(title,
            LibraryTexts::tr("Select one or more document objects before updating the reusable object."));
        return;
    }
    if (!askYesNo(title,
            LibraryTexts::tr(
                "Replace the reusable object's stored content with the current document selection?\n%1")
                .arg(asset)))
        return;
    QJsonObject object;
    // The stored object is the starting point, so whatever the payload update does not touch is
    // written back with it.
    if (!readReusableObject(title, asset, AssetCheck::Format, &object))
        return;
    updateReusableObjectPayload(&object, selection, model);
    if (!rewriteReusableObject(title, asset, object))
        return;
    refreshLocalBranch(false, true, LibraryTexts::tr("Reusable object updated"));
}

// Changes the stored name and then, where needed, the file name. The proposed name comes from the
// tree row, while the object that gets rewritten is read from the file.
void TemplateAssetLibraryDialog::renameReusableObject()
{
    const QString asset = selectedLocalReusableObject(mTree);
    if (asset.isEmpty())
        return;
    const QString title = LibraryTexts::tr("Rename Local Reusable Object");
    bool ok = false;
    const QString name = mHost.dialogs()
                             .text(this, title, LibraryTexts::tr("Name"),
                                 selectedLibraryEntry(mTree).value(QStringLiteral("name")).toString(), &ok)
                             .trimmed();
    if (!ok || name.isEmpty())
        return;
    QJsonObject object;
    if (!readReusableObject(title, asset, AssetCheck::Format, &object))
        return;
    const QFileInfo info(asset);
    // The asset's own path is passed along; if that path comes back as the target, the file rename
    // below is skipped and only the content changes.
    const QString target = uniqueReusableObjectPath(info.absolutePath(), name, asset);
    object.insert(QStringLiteral("name"), name);
    object.insert(QStringLiteral("renamedAt"), isoUtcNow());
    // The content is rewritten under the old file name first. If that fails, nothing has been
    // renamed; if only the rename fails, the asset stays at its old path with the new name stored
    // inside.
    if (!rewriteReusableObject(title, asset, object))
        return;
    // QFile::rename never replaces an existing file.
    if (target != info.absoluteFilePath() && !QFile::rename(asset, target))
        warn(title,
            LibraryTexts::tr("Reusable object metadata was updated, but the file could not be renamed."));
    // Also runs after a failed rename, since the stored name has changed by then and the row has
    // to show it.
    refreshLocalBranch(true, true, LibraryTexts::tr("Reusable object renamed"));
}

void TemplateAssetLibraryDialog::deleteReusableObject()
{
    const QString asset = selectedLocalReusableObject(mTree);
    if (asset.isEmpty())
        return;
    const QString title = LibraryTexts::tr("Delete Local Reusable Object");
    if (!askYesNo(title, LibraryTexts::tr("Delete this reusable object?\n%1").arg(asset)))
        return;
    // QFile::remove() deletes the file for good instead of moving it to a trash folder, hence the
    // question above. On failure the tree stays as it is.
    if (!QFile::remove(asset)) {
        warn(title, LibraryTexts::tr("Could not delete reusable object:\n%1").arg(asset));
        return;
    }
    refreshLocalBranch(false, true, LibraryTexts::tr("Reusable object deleted"));
}

// Rereads the folder on request. The order matters: the reload replaces the child rows, the filter
// then goes over the new ones, and only after that is a current row chosen and the buttons brought
// up to date.
void TemplateAssetLibraryDialog::refreshReusableObjectLibrary()
{
    loadLocalReusableObjects(mLocalRow);
    mLocalRow->setExpanded(true);
    filterLibraryTree();
    // Rows are sorted newest first, so this selects the newest asset; with an empty folder the
    // group row becomes current instead.
    mTree->setCurrentItem(mLocalRow->childCount() > 0 ? mLocalRow->child(0) : mLocalRow);
    updateLibraryButtons();
    mHost.status(LibraryTexts::tr("Reusable object library refreshed"));
}

// Does nothing, not even a message, when no folder can be named.
void TemplateAssetLibraryDialog::openReusableObjectFolder()
{
    const QString folder = reusableObjectsFolder();
    if (!folder.isEmpty())
        mHost.dialogs().openUrl(QUrl::fromLocalFile(folder));
}

} // namespace quorvel::library
