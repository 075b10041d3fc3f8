#pragma once

#include "production/ProofListEntry.h"

#include <QDir>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

class QLineEdit;
class QWidget;

namespace quorvel::production {

// The customer proof (BAT) store inside a workspace folder W: one TALV_PROOF_APPROVAL record per
// file, in a folder per status under "proofs", with the proof assets and approval pages beside
// them. A record's queue is the folder that holds it.

// One status queue: its word (also its folder under "proofs") and its translated label.
struct ProofQueue
{
    const char *status;
    const char *label;
};
// draft, sent, approved, rejected, expired.
const QList<ProofQueue> &proofQueues();
QString proofQueueLabel(const ProofQueue &queue);

QString proofsRootPath(const QDir &workspace);
// Creates W, then proofs/{draft,sent,approved,rejected,expired,assets,portal} and logs; true
// when all exist afterwards. Stops at the first folder that cannot be made.
bool ensureProofWorkspace(const QDir &workspace);

// The record file's bytes and its object. False, with a sentence naming the file and what is
// wrong with it (cannot be opened, not JSON, no JSON object), when it cannot be used.
bool readProofRecordFile(const QString &path, QByteArray *bytes, QJsonObject *record, QString *error);

// The fixed messages of the four record checks (format, proofId, customerEmail, assetPath);
// empty for a valid record.
QStringList validateProofJson(const QJsonObject &record);
// The record's "assetPath" as a file path: relative ones against W; empty stays empty.
QString resolveProofAssetPath(const QDir &workspace, const QJsonObject &record);
// A proof id that names a listed file directly in a status folder: not blank, no "/" or "\",
// no leading ".". Ids from forms and imported files are only ever used as file names when they pass.
bool isSafeProofId(const QString &proofId);

// "Create Proof": runs the form and writes a draft into proofs/draft with its own copy of the
// asset in proofs/assets. A missing asset or a failed copy refuses the proof. True when it
// attempted to write a record.
bool createProofDraft(QWidget *parent, const QDir &workspace);
// Copies the asset into proofs/assets as "<proofId>-<name>", or "<proofId>-<base>-<n>.<ext>"
// with the first free n when that is taken: each proof has its own file, never another
// record's. The stored file's absolute path; empty, with *error, when nothing was copied.
QString copyProofAsset(const QDir &workspace, const QString &proofId, const QString &source, QString *error);
// The record's asset as the canonical path of a file inside proofs/assets, after "..", "." and
// links; empty when it names nothing or anything outside.
QString storedProofAssetPath(const QDir &workspace, const QJsonObject &record);
// The form's asset picker; a chosen file replaces the field's text.
void browseProofAsset(QWidget *parent, QLineEdit *assetField);
// "Import Proof JSON": copies a chosen record into proofs/draft under its proof id (after
// warning about validation problems). A record whose asset is not a file in proofs/assets is
// refused. An imported record always starts as a draft: its
// "status" becomes "draft" and approval marks it carried are dropped, since no approval of it
// was given here. True when a file was chosen.
bool importProofJson(QWidget *parent, const QDir &workspace);
// Moves the selected record (null when none) into proofs/<targetFolder> with "status" set and
// "statusUpdatedAt" stamped; writes the new file before removing the old. True when written.
// The file is read again first: one that cannot be read, or that changed since it was listed,
// is left as it is. Every move is recorded in the audit trail before the file moves. A move
// into "approved" is an approval and goes through approveProof().
bool moveProofToStatus(QWidget *parent, const QDir &workspace, const ProofListEntry *entry,
    const QString &targetFolder, const QString &status);

// Reads the entry's file again for a command that rewrites it. False, after telling the user,
// when it cannot be read or no longer holds what the list showed.
bool reloadListedProof(QWidget *parent, const ProofListEntry &entry, QJsonObject *record);
// The file of that name in proofs/<targetFolder>, in the folder's canonical form.
QString proofTargetPath(const QDir &workspace, const QString &targetFolder, const QString &source);

} // namespace quorvel::production
