/*
 * Keeps proof records as JSON files below a workspace's "proofs" folder, where the folder a file
 * lies in is its queue. New and imported records enter as drafts; a move writes the changed record
 * into another queue's folder and then deletes the old file. Before a listed record is changed, it
 * is read again and compared with what the list showed, so that edits made in between are not
 * overwritten. Assets live in one shared folder, and a customer only gets to see files that really
 * lie there. Approval is left to approveProof; the code here strips the approval marks whenever a
 * proof is imported or moved to another status.
 */
#include "production/ProofWorkspace.h"

#include "production/ProductionPrompter.h"
#include "production/ProofApproval.h"
#include "production/ProductionReadiness.h"
#include "production/ProductionTexts_p.h"

#include "operators/ToolFiles.h"
#include "operators/UsersStore.h"

#include <talv/plugins/RegularFile.h>

#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quorvel::production {

namespace {

// Relative to the workspace. The five queue folders must carry the status words of proofQueues(),
// because record paths are built from those words. "proofs/assets" is where copyProofAsset puts
// its copies and storedProofAssetPath looks for them.
const char *const kWorkspaceFolders[] = {
    "proofs/draft",
    "proofs/sent",
    "proofs/approved",
    "proofs/rejected",
    "proofs/expired",
    "proofs/assets",
    "proofs/portal",
    "logs",
};

// Reads a member of the wrong type like a missing one, so a record with the number 17 as its
// proofId is reported by validateProofJson as having none.
QString stringMember(const QJsonObject &record, const char *key)
{
    const QJsonValue value = record.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

// What an approval adds to a record; it never survives an import or a move out of the
// approved queue.
const char *const kApprovalMarks[] = { "approvedBy", "approvedAt", "approvalMethod" };

// Maps "proof-7" to "proofs/draft/proof-7.proof.json" in the workspace. The id goes in unchecked,
// so callers must have asked isSafeProofId first.
QString draftPath(const QDir &workspace, const QString &proofId)
{
    return QDir(proofsRootPath(workspace))
        .filePath(QStringLiteral("draft/") + proofId + QStringLiteral(".proof.json"));
}

// Whether a record may be written as the draft of this id: a draft of that id is replaced only
// when the user agrees, and an id that another queue holds is refused, since the record files
// and the approval page are named by it. False when nothing may be written (the user was told).
bool mayWriteDraft(QWidget *parent, const QDir &workspace, const QString &title, const QString &proofId)
{
    ProductionPrompter &prompter = ProductionPrompter::current();
    const QString fileName = proofId + QStringLiteral(".proof.json");
    // Agreeing to replace a draft does not end the loop: the other queues are still looked at, and
    // one that holds the id refuses it after all.
    for (const ProofQueue &queue : proofQueues()) {
        const QString path = QDir(proofsRootPath(workspace))
                                 .filePath(QLatin1String(queue.status) + QLatin1Char('/') + fileName);
        const QFileInfo file(path);
        // exists() follows links and is false for a link whose target is gone, so a link is tested
        // for separately; its name is taken as well.
        if (!file.exists() && !file.isSymLink())
            continue;
        if (QLatin1String(queue.status) != QLatin1String("draft")) {
            prompter.message(parent, QMessageBox::Warning, title,
                ProductionTexts::tr(
                    "A proof with the ID %1 is already in the %2 queue (%3). Choose another proof ID.")
                    .arg(proofId, proofQueueLabel(queue), path));
            return false;
        }
        // No is the default button, so a hasty Enter keeps the existing draft.
        if (prompter.question(parent, title,
                ProductionTexts::tr("Proof %1 is already a draft (%2). Replace it?").arg(proofId, path),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
            return false;
    }
    return true;
}

} // namespace

// The three outputs are optional and may be null. `bytes` and `record` are set only after every
// check has passed, so on failure they keep what the caller had in them, and only `error` is
// filled.
bool readProofRecordFile(const QString &path, QByteArray *bytes, QJsonObject *record, QString *error)
{
    // Returns false itself, so that each check below can report its text and leave in one
    // statement.
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    // The proofs folder is shared with the portal and other programs: a regular file of a
    // record's size only, read without ever waiting on a FIFO or a device.
    QByteArray content;
    QString reason;
    if (!talv::plugins::readRegularFile(path, talv::plugins::kMaxSharedSettingsFileBytes, &content, &reason))
        return fail(ProductionTexts::tr("The proof record %1 cannot be opened (%2).").arg(path, reason));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
    // The offset lets the user find the place in a file edited by hand. Valid JSON that is not an
    // object, such as an array, is refused by the next check.
    if (parseError.error != QJsonParseError::NoError)
        return fail(ProductionTexts::tr("The proof record %1 is not valid JSON (%2 at byte %3).")
                        .arg(path, parseError.errorString(), QString::number(parseError.offset)));
    if (!document.isObject())
        return fail(ProductionTexts::tr("The proof record %1 holds no JSON object.").arg(path));
    if (bytes)
        *bytes = content;
    if (record)
        *record = document.object();
    return true;
}

// The status word is both the folder name and the value of a record's "status". The list is built
// once and lives as long as the program, so references into it stay valid. The labels are kept as
// source text and translated only when proofQueueLabel is called.
const QList<ProofQueue> &proofQueues()
{
    static const QList<ProofQueue> queues {
        { "draft", QT_TRANSLATE_NOOP("quorvel::MainWindow", "Draft") },
        { "sent", QT_TRANSLATE_NOOP("quorvel::MainWindow", "Sent") },
        { "approved", QT_TRANSLATE_NOOP("quorvel::MainWindow", "Approved") },
        { "rejected", QT_TRANSLATE_NOOP("quorvel::MainWindow", "Rejected") },
        { "expired", QT_TRANSLATE_NOOP("quorvel::MainWindow", "Expired") },
    };
    return queues;
}

QString proofQueueLabel(const ProofQueue &queue)
{
    return ProductionTexts::tr(queue.label);
}

// Stays relative if the workspace itself was given as a relative path. Code that needs an absolute
// path wraps the result in a QDir and calls absoluteFilePath, as copyProofAsset does.
QString proofsRootPath(const QDir &workspace)
{
    return workspace.filePath(QStringLiteral("proofs"));
}

// mkpath also succeeds for a folder that exists, so commands can call this each time before they
// work. It stops at the first folder that cannot be made and leaves those already created in
// place.
bool ensureProofWorkspace(const QDir &workspace)
{
    if (!QDir().mkpath(workspace.absolutePath()))
        return false;
    for (const char *folder : kWorkspaceFolders) {
        if (!QDir().mkpath(workspace.absoluteFilePath(QLatin1String(folder))))
            return false;
    }
    return true;
}

// Collects all problems instead of stopping at the first, so the user can correct them in one go;
// an empty object yields four messages and an empty list means the record passed. Blanks alone
// count as missing. Only presence is checked here: the form of the address, the characters of the
// id and the existence of the asset are tested elsewhere.
QStringList validateProofJson(const QJsonObject &record)
{
    QStringList messages;
    if (stringMember(record, "format") != QLatin1String("TALV_PROOF_APPROVAL"))
        messages.append(QStringLiteral("format must be TALV_PROOF_APPROVAL"));
    if (stringMember(record, "proofId").trimmed().isEmpty())
        messages.append(QStringLiteral("proofId is required"));
    if (stringMember(record, "customerEmail").trimmed().isEmpty())
        messages.append(QStringLiteral("customerEmail is required"));
    if (stringMember(record, "assetPath").trimmed().isEmpty())
        messages.append(QStringLiteral("assetPath is required"));
    return messages;
}

// Only builds the path: "proofs/assets/a.pdf" is taken from the workspace folder, and an absolute
// path is returned unchanged. The result may not exist or may lead out of the store through "..";
// storedProofAssetPath is the one that tests this.
QString resolveProofAssetPath(const QDir &workspace, const QJsonObject &record)
{
    const QString asset = stringMember(record, "assetPath");
    if (asset.isEmpty())
        return QString();
    return QDir::isRelativePath(asset) ? workspace.filePath(asset) : asset;
}

// Has to hold before an id becomes part of a path. The trim serves only the test for emptiness;
// the id itself is judged, and later used, with any blanks around it.
bool isSafeProofId(const QString &proofId)
{
    // A leading dot would make a hidden file that no queue lists.
    return !proofId.trimmed().isEmpty() && operators::isPlainFileName(proofId)
        && !proofId.startsWith(QLatin1Char('.'));
}

// A cancelled picker returns an empty path, and the text already in the field is kept.
void browseProofAsset(QWidget *parent, QLineEdit *assetField)
{
    const QString chosen
        = ProductionPrompter::current().openFileName(parent, ProductionTexts::tr("Select Proof Asset"),
            QDir::homePath(), ProductionTexts::tr("Proof assets (*.pdf *.png *.jpg *.jpeg);;All files (*)"));
    if (!chosen.isEmpty())
        assetField->setText(chosen);
}

// Runs the form, builds the record from its fields and then checks before it writes: required
// members, the id, a clash with other records, the asset. The asset is copied before the record is
// written, because the record has to name the copy.
bool createProofDraft(QWidget *parent, const QDir &workspace)
{
    ProductionPrompter &prompter = ProductionPrompter::current();
    // Lives on the stack and owns the widgets made below, so the field pointers stay valid after
    // the dialog has closed and until this function returns.
    QDialog form(parent);
    form.setObjectName(QStringLiteral("createProofDialog"));
    form.setWindowTitle(ProductionTexts::tr("Create Proof"));
    auto *layout = new QFormLayout(&form);
    // The object names let code outside this function find the fields, for example through
    // findChild.
    const auto field = [&form](const char *name, const QString &text = QString()) {
        auto *edit = new QLineEdit(text, &form);
        edit->setObjectName(QLatin1String(name));
        return edit;
    };
    // The suggestion is the current UTC time to the second. Two forms opened within the same
    // second suggest the same id; mayWriteDraft notices that when the second one is stored.
    QLineEdit *proofId = field("proofIdEdit",
        QStringLiteral("proof-")
            + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmss")));
    QLineEdit *orderId = field("orderIdEdit");
    QLineEdit *customerName = field("customerNameEdit");
    QLineEdit *customerEmail = field("customerEmailEdit");
    QLineEdit *asset = field("assetEdit");
    auto *comment = new QPlainTextEdit(&form);
    comment->setObjectName(QStringLiteral("operatorCommentEdit"));
    comment->setMaximumHeight(100);

    auto *assetRow = new QWidget(&form);
    auto *assetLayout = new QHBoxLayout(assetRow);
    assetLayout->setContentsMargins(0, 0, 0, 0);
    auto *browse = new QPushButton(ProductionTexts::tr("Browse..."), assetRow);
    browse->setObjectName(QStringLiteral("assetBrowseButton"));
    assetLayout->addWidget(asset, 1);
    assetLayout->addWidget(browse);
    QObject::connect(
        browse, &QPushButton::clicked, &form, [&form, asset] { browseProofAsset(&form, asset); });

    layout->addRow(ProductionTexts::tr("Proof ID"), proofId);
    layout->addRow(ProductionTexts::tr("Order ID"), orderId);
    layout->addRow(ProductionTexts::tr("Customer name"), customerName);
    layout->addRow(ProductionTexts::tr("Customer email"), customerEmail);
    layout->addRow(ProductionTexts::tr("Asset PDF/PNG"), assetRow);
    layout->addRow(ProductionTexts::tr("Operator comment"), comment);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &form);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &form, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &form, &QDialog::reject);
    layout->addRow(buttons);

    if (prompter.runDialog(&form) != QDialog::Accepted)
        return false;

    // Done only after the form was accepted, so cancelling creates no folders.
    ensureProofWorkspace(workspace);
    const QString title = ProductionTexts::tr("Create Proof");
    const QString source = asset->text().trimmed();
    QJsonObject record;
    record.insert(QStringLiteral("format"), QStringLiteral("TALV_PROOF_APPROVAL"));
    record.insert(QStringLiteral("proofId"), proofId->text().trimmed());
    record.insert(QStringLiteral("orderId"), orderId->text().trimmed());
    record.insert(QStringLiteral("customerName"), customerName->text().trimmed());
    record.insert(QStringLiteral("customerEmail"), customerEmail->text().trimmed());
    // The path as typed stands in for now, so that validation can report an empty one; it is
    // replaced by the stored copy's path before the record is written.
    record.insert(QStringLiteral("assetPath"), source);
    record.insert(QStringLiteral("status"), QStringLiteral("draft"));
    record.insert(QStringLiteral("operatorComment"), comment->toPlainText().trimmed());
    record.insert(QStringLiteral("createdAt"), isoUtcNow());

    const QStringList problems = validateProofJson(record);
    if (!problems.isEmpty()) {
        prompter.message(parent, QMessageBox::Warning, title,
            ProductionTexts::tr("Proof has validation errors:\n%1").arg(problems.join(QLatin1Char('\n'))));
        return false;
    }
    const QString id = record.value(QStringLiteral("proofId")).toString();
    // The id names the record's file; one that would reach outside the draft folder is refused.
    if (!isSafeProofId(id)) {
        prompter.message(parent, QMessageBox::Critical, title, ProductionTexts::tr("Could not write proof."));
        return true;
    }
    // Asked before the asset is copied, so declining leaves no copy behind.
    if (!mayWriteDraft(parent, workspace, title, id))
        return false;
    // The customer is shown and approves the stored copy, so a proof without one is not made.
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.exists()) {
        prompter.message(parent, QMessageBox::Warning, title,
            ProductionTexts::tr("The proof asset %1 does not exist.").arg(source));
        return false;
    }
    QString copyError;
    const QString stored = copyProofAsset(workspace, id, source, &copyError);
    if (stored.isEmpty()) {
        prompter.message(parent, QMessageBox::Critical, title, copyError);
        return false;
    }
    // Kept relative to the workspace, so resolveProofAssetPath still finds the copy after the
    // whole workspace folder has moved.
    record.insert(QStringLiteral("assetPath"), workspace.relativeFilePath(stored));
    if (!operators::writeIndentedJsonFile(draftPath(workspace, id), record)) {
        // The copy belongs to no record.
        QFile::remove(stored);
        prompter.message(parent, QMessageBox::Critical, title, ProductionTexts::tr("Could not write proof."));
    }
    return true;
}

// Returns the absolute path of the copy, or an empty string with the reason in `error`, which must
// not be null. With id "p-7" and source "art.v2.pdf" the base is "p-7-art.v2" and the suffix
// ".pdf", so the names tried are "p-7-art.v2.pdf", "p-7-art.v2-2.pdf" and so on. Storing the same
// source again for the same id therefore makes a second copy and leaves the first unchanged.
QString copyProofAsset(const QDir &workspace, const QString &proofId, const QString &source, QString *error)
{
    const QDir assets(QDir(proofsRootPath(workspace)).absoluteFilePath(QStringLiteral("assets")));
    const QFileInfo sourceInfo(source);
    const QString base = proofId + QLatin1Char('-') + sourceInfo.completeBaseName();
    const QString suffix = sourceInfo.suffix().isEmpty() ? QString() : QLatin1Char('.') + sourceInfo.suffix();
    // A name another record's asset holds is never reused: the next free number is taken.
    constexpr int kMaxNumbered = 1000;
    // The bound makes the search end: after 1000 taken names the message below the loop is given.
    for (int number = 1; number <= kMaxNumbered; ++number) {
        const QString name
            = number == 1 ? base + suffix : QStringLiteral("%1-%2%3").arg(base).arg(number).arg(suffix);
        const QString target = assets.absoluteFilePath(name);
        const QFileInfo targetInfo(target);
        // A link with a missing target does not "exist" but still occupies the name, so it is
        // skipped too.
        if (targetInfo.exists() || targetInfo.isSymLink())
            continue;
        QFile file(source);
        // QFile::copy does not overwrite, so a file that appeared since the test above makes it
        // fail instead of being replaced.
        if (file.copy(target))
            return target;
        // Taken meanwhile by another writer: try the next name; anything else is a failure.
        if (QFileInfo(target).exists())
            continue;
        *error = ProductionTexts::tr(
            "Could not copy the proof asset %1 into %2 (%3); the proof was not created.")
                     .arg(source, assets.absolutePath(), file.errorString());
        return QString();
    }
    *error = ProductionTexts::tr(
        "Could not copy the proof asset %1 into %2: no free file name; the proof was not "
        "created.")
                 .arg(source, assets.absolutePath());
    return QString();
}

// Gives the asset's real path if it lies in the store, and an empty string in every other case: no
// path in the record, nothing at that path, a folder, or a place outside. A link inside the store
// that points elsewhere is judged by its target and refused.
QString storedProofAssetPath(const QDir &workspace, const QJsonObject &record)
{
    const QString path = resolveProofAssetPath(workspace, record);
    if (path.isEmpty())
        return QString();
    // The folder is resolved as well, since the workspace may itself be reached through a link;
    // otherwise the two paths could differ although they mean the same place.
    const QString assets
        = QFileInfo(QDir(proofsRootPath(workspace)).absoluteFilePath(QStringLiteral("assets")))
              .canonicalFilePath();
    const QFileInfo asset(path);
    // After "..", "." and every link: a file in the store, not the store's folder itself.
    const QString canonical = asset.canonicalFilePath();
    // The added "/" keeps a neighbour such as "proofs/assets-old/a.pdf" from matching. The test
    // for an empty `assets` comes first because the prefix would otherwise be just "/", which
    // matches any absolute Unix path.
    if (assets.isEmpty() || canonical.isEmpty() || !QFileInfo(canonical).isFile()
        || !canonical.startsWith(assets + QLatin1Char('/')))
        return QString();
    return canonical;
}

// Takes a record file from anywhere on disk into the draft queue. The asset is not copied along:
// it has to be in the store already. False is returned only for a cancelled picker; a refused
// import returns true like a successful one.
bool importProofJson(QWidget *parent, const QDir &workspace)
{
    ProductionPrompter &prompter = ProductionPrompter::current();
    const QString chosen = prompter.openFileName(parent, ProductionTexts::tr("Import Proof JSON"),
        QDir::homePath(), ProductionTexts::tr("JSON files (*.json *.proof.json);;All files (*)"));
    if (chosen.isEmpty())
        return false;
    ensureProofWorkspace(workspace);
    QJsonObject record = operators::loadJsonObjectFromFile(chosen);
    const QStringList problems = validateProofJson(record);
    // These problems are shown but do not stop the import. A record without a customerEmail can
    // thus still become a draft, whereas a missing asset or an unusable id is refused further
    // down.
    if (!problems.isEmpty())
        prompter.message(parent, QMessageBox::Warning, ProductionTexts::tr("Import Proof JSON"),
            ProductionTexts::tr("Proof has validation errors:\n%1").arg(problems.join(QLatin1Char('\n'))));

    // No approval was given here: whatever the file says, the proof starts as a draft.
    const QJsonValue statusValue = record.value(QStringLiteral("status"));
    // Remembered before it is overwritten, because the closing message tells the user which status
    // the file had claimed.
    const QString importedStatus = statusValue.isString() ? statusValue.toString() : QString();
    record.insert(QStringLiteral("status"), QStringLiteral("draft"));
    for (const char *key : kApprovalMarks)
        record.remove(QLatin1String(key));

    const QJsonValue idValue = record.value(QStringLiteral("proofId"));
    // Without a string proofId the file name serves: "p-9.proof.json" has the complete base name
    // "p-9.proof", which leaves "p-9". An empty string counts as given and is refused by
    // isSafeProofId.
    const QString id = idValue.isString()
        ? idValue.toString()
        : QFileInfo(chosen).completeBaseName().remove(QStringLiteral(".proof"));
    // The asset is opened on this desktop and embedded in the customer's page: only a file of
    // the store may be named, never one elsewhere on the disk.
    if (storedProofAssetPath(workspace, record).isEmpty()) {
        prompter.message(parent, QMessageBox::Critical, ProductionTexts::tr("Import Proof JSON"),
            ProductionTexts::tr("Could not import proof.") + QLatin1Char('\n')
                + ProductionTexts::tr(
                    "Its asset \"%1\" is not a file in %2. Copy the asset there and name it "
                    "in the record, then import it again.")
                      .arg(stringMember(record, "assetPath"),
                          QDir(proofsRootPath(workspace)).absoluteFilePath(QStringLiteral("assets"))));
        return true;
    }
    // An unusable id skips the question, since no path may be built from it, and ends in the error
    // below.
    if (isSafeProofId(id) && !mayWriteDraft(parent, workspace, ProductionTexts::tr("Import Proof JSON"), id))
        return true;
    // The order of the two tests matters: draftPath is evaluated only for an id that passed.
    if (!isSafeProofId(id) || !operators::writeIndentedJsonFile(draftPath(workspace, id), record)) {
        prompter.message(parent, QMessageBox::Critical, ProductionTexts::tr("Import Proof JSON"),
            ProductionTexts::tr("Could not import proof."));
        return true;
    }
    if (!importedStatus.isEmpty() && importedStatus != QLatin1String("draft"))
        prompter.message(parent, QMessageBox::Information, ProductionTexts::tr("Import Proof JSON"),
            ProductionTexts::tr("Proof %1 was imported as a draft, although its file said \"%2\". Approve "
                                "it here once the customer has approved it.")
                .arg(id, importedStatus));
    return true;
}

// Protects changes made by others between listing and command. After true, `record` holds the
// file's present content, equal to the listed one; after false it may already hold the changed
// content and must not be used. The user has been told in either failing case.
bool reloadListedProof(QWidget *parent, const ProofListEntry &entry, QJsonObject *record)
{
    ProductionPrompter &prompter = ProductionPrompter::current();
    const QString title = ProductionTexts::tr("Proof Approval");
    QString error;
    if (!readProofRecordFile(entry.filePath, nullptr, record, &error)) {
        // Writing it elsewhere would keep only what the list could make of it, and lose the rest.
        prompter.message(parent, QMessageBox::Critical, title,
            error + QLatin1Char('\n') + ProductionTexts::tr("The proof was left as it is."));
        return false;
    }
    // Compares the parsed objects, so new indentation or another order of the members does not
    // count as a change, while a different value in any member does.
    if (*record != entry.record) {
        prompter.message(parent, QMessageBox::Warning, title,
            ProductionTexts::tr("The proof record %1 changed since the list was read. Refresh the list "
                                "and check it again.")
                .arg(entry.filePath));
        return false;
    }
    return true;
}

// Resolves links in the queue's folder, so that the caller can compare the result with the
// resolved source path. If "proofs/sent" links to "/data/sent", a record "p-1.proof.json" gets the
// target "/data/sent/p-1.proof.json". A folder that does not exist has no canonical path, and its
// absolute path is used instead. The file name never changes in a move.
QString proofTargetPath(const QDir &workspace, const QString &targetFolder, const QString &source)
{
    QDir folder(QDir(proofsRootPath(workspace)).absoluteFilePath(targetFolder));
    const QString canonical = QFileInfo(folder.absolutePath()).canonicalFilePath();
    if (!canonical.isEmpty())
        folder = QDir(canonical);
    return folder.absoluteFilePath(QFileInfo(source).fileName());
}

// Writes the record with its new status into the target queue and then removes the old file. A
// move to "approved" goes to approveProof before anything is read or changed here, so the steps
// below only see the other queues.
bool moveProofToStatus(QWidget *parent, const QDir &workspace, const ProofListEntry *entry,
    const QString &targetFolder, const QString &status)
{
    ProductionPrompter &prompter = ProductionPrompter::current();
    const QString title = ProductionTexts::tr("Proof Approval");
    if (!entry) {
        prompter.message(
            parent, QMessageBox::Information, title, ProductionTexts::tr("Select a proof first."));
        return false;
    }
    ensureProofWorkspace(workspace);
    if (targetFolder == QLatin1String("approved"))
        return approveProof(parent, workspace, entry);

    QJsonObject record;
    if (!reloadListedProof(parent, *entry, &record))
        return false;
    record.insert(QStringLiteral("status"), status);
    record.insert(QStringLiteral("statusUpdatedAt"), isoUtcNow());
    // The approval belonged to the approved queue; a proof that leaves it no longer carries it.
    for (const char *key : kApprovalMarks)
        record.remove(QLatin1String(key));

    const QString source = canonicalProofPath(entry->filePath);
    const QString target = proofTargetPath(workspace, targetFolder, source);
    // True when the proof is moved to the queue it is already in. The file is then rewritten with
    // a new status time; without this case it would be refused as existing or, after the write,
    // deleted as the old copy.
    const bool inPlace = target == source;
    // Another record of the same file name in the target queue is never overwritten; the proof
    // stays where it was.
    if (QFileInfo::exists(target) && !inPlace) {
        prompter.message(
            parent, QMessageBox::Warning, title, ProductionTexts::tr("Target file already exists."));
        return false;
    }
    // Serialised once, so the audit call is given the very bytes that are written to the target.
    const QByteArray bytes = operators::indentedJson(record);
    // Recorded first: a proof that leaves the approved queue must never keep counting as approved.
    if (!recordProofStatusChange(record, entry->status, status, source, target, bytes)) {
        prompter.message(parent, QMessageBox::Critical, title,
            ProductionTexts::tr("Could not record the change in the audit trail %1; the proof was not "
                                "moved.")
                .arg(operators::auditLogPath()));
        return false;
    }
    // On failure the function returns before the removal below, so the source file is still there.
    if (!operators::writeWholeFile(target, bytes)) {
        prompter.message(
            parent, QMessageBox::Critical, title, ProductionTexts::tr("Could not update proof."));
        return false;
    }
    // Written before the old file goes, so an interruption leaves the record twice, never lost.
    if (!inPlace)
        QFile::remove(source);
    return true;
}

} // namespace quorvel::production
