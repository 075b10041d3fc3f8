#pragma once

#include "production/ProofListEntry.h"

#include <QByteArray>
#include <QDir>
#include <QJsonObject>
#include <QString>

class QWidget;

namespace quorvel::production {

// A proof counts as approved only through an approval the system recorded: the "Approve"
// command of the Proof Approval dialog, given either by an operator who holds "approve-proof"
// or with the customer's token from the approval link. The approval is an event of the audit
// trail ("proof-approved": proof id, who, when, how, and the record file with the SHA-256 of
// the bytes approved), written before the record enters proofs/approved. A status typed into a
// file, a file copied into the folder or a record edited after its approval finds no such event.

// The two ways of approving, as the events and records name them.
extern const char *const kOperatorApproval;      // "operator"
extern const char *const kCustomerTokenApproval; // "customer-token"

// What the trail says about one record file.
struct RecordedProofApproval
{
    bool approved = false;
    // The last event for the file is an approval of other bytes: the record changed since.
    bool changedSinceApproval = false;
    QString approvedBy;
    QString approvedAt;
    QString method;
};

// The approval recorded for the record file at `canonicalPath` holding `bytes`: the last proof
// event that concerns that file must be the approval of the proof id with exactly these bytes.
RecordedProofApproval findRecordedProofApproval(
    const QString &canonicalPath, const QString &proofId, const QByteArray &bytes);

// The file's path with links resolved, or its absolute path when it does not exist.
QString canonicalProofPath(const QString &path);

// True when the SHA-256 of the token equals the stored digest (64 hexadecimal digits, any case);
// the digests are compared in constant time.
bool approvalTokenMatches(const QString &token, const QString &storedSha256);

// "Approve": reads the selected record again, checks it, asks how it was approved (the active
// operator, or the customer's token), records the approval in the audit trail and moves the
// record into proofs/approved. True when the record was written there.
bool approveProof(QWidget *parent, const QDir &workspace, const ProofListEntry *entry);

// Records a move of a record to another queue ("proof-status-changed"). False when the trail
// could not take it.
bool recordProofStatusChange(const QJsonObject &record, const QString &fromStatus, const QString &toStatus,
    const QString &sourcePath, const QString &targetPath, const QByteArray &bytes);

// How the readiness line names a method: "operator approval", "customer's approval link".
QString approvalMethodText(const QString &method);

} // namespace quorvel::production
