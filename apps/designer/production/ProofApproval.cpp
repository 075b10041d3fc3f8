/*
 * Ties an approval to the exact bytes of a proof record through an audit event, and later checks a
 * record file against that trail. approveProof validates the record, asks how it was approved,
 * appends the event and only then writes the approved copy and drops the source.
 * findRecordedProofApproval reads the events back and compares path, proof id and SHA-256, so both
 * sides must agree on detail keys, path spelling and hash form. A later status change logged for
 * the same file ends its approval.
 */
#include "production/ProofApproval.h"

#include "production/ProductionPrompter.h"
#include "production/ProductionReadiness.h"
#include "production/ProductionTexts_p.h"
#include "production/ProofApprovalLink.h"
#include "production/ProofWorkspace.h"

#include "operators/PermissionGate.h"
#include "operators/ToolFiles.h"
#include "operators/UsersStore.h"

#include "widgets/PlainText.h"
#include <QCryptographicHash>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quorvel::production {

// These values are stored in records and audit events, so they must stay stable: with
// "customer-token" renamed, approvalMethodText would describe the customer approvals already
// stored as operator approvals.
const char *const kOperatorApproval = "operator";
const char *const kCustomerTokenApproval = "customer-token";

namespace {

// The event names must keep the "proof-" prefix, because findRecordedProofApproval has the trail
// filtered by it and would no longer see an event named otherwise.
const char *const kApprovedEvent = "proof-approved";
const char *const kStatusChangedEvent = "proof-status-changed";
const char *const kRefusedEvent = "proof-approval-refused";

// A missing member and one of another JSON type, such as the number 42, both give an empty string,
// so callers need only one test for "not there".
QString stringMember(const QJsonObject &record, const char *key)
{
    const QJsonValue value = record.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

QString title()
{
    return ProductionTexts::tr("Proof Approval");
}

// toHex gives lowercase digits. The digests in the trail are compared as plain text, so writing
// and checking must both go through this function.
QString bytesSha256(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// The token is filled in whichever method was chosen: text typed before switching back to the
// operator choice stays in the disabled field. It means something only when the method is
// kCustomerTokenApproval.
struct ApprovalAnswer
{
    QString method;
    QString token;
};

// The "Approve Proof" form: who approved. False when cancelled.
bool askHowApproved(QWidget *parent, const QJsonObject &record, const QString &operatorName, ApprovalAnswer *answer)
{
    QDialog form(parent);
    form.setObjectName(QStringLiteral("approveProofDialog"));
    form.setWindowTitle(ProductionTexts::tr("Approve Proof"));
    auto *layout = new QVBoxLayout(&form);
    // The three-argument arg() replaces all places in one pass, so a customer name that itself
    // contains "%3" is shown as it is and does not swallow the address.
    auto *summary = new QLabel(ProductionTexts::tr("Approve proof %1 for %2 (%3)?")
                                   .arg(stringMember(record, "proofId"), stringMember(record, "customerName"),
                                       stringMember(record, "customerEmail")),
        &form);
    // Name and address come from the record: shown as they stand, so no markup hides the address.
    summary->setTextFormat(Qt::PlainText);
    summary->setWordWrap(true);
    layout->addWidget(summary);

    auto *byOperator = new QRadioButton(
        operatorName.isEmpty()
            ? ProductionTexts::tr("Approved by the active operator (none is chosen)")
            : ProductionTexts::tr("Approved by me, operator %1: the customer confirmed it to me").arg(operatorName),
        &form);
    byOperator->setObjectName(QStringLiteral("operatorApproval"));
    auto *byToken = new QRadioButton(
        ProductionTexts::tr("Approved by the customer through the approval link, with the token of their reply:"),
        &form);
    byToken->setObjectName(QStringLiteral("tokenApproval"));
    auto *token = new QLineEdit(&form);
    token->setObjectName(QStringLiteral("tokenEdit"));
    token->setPlaceholderText(ProductionTexts::tr("64 hexadecimal digits"));
    // Without a stored token digest there is nothing to compare a token with, so the token choice
    // is disabled and the operator choice is the only one left.
    const bool hasLink = !stringMember(record, "approvalTokenSha256").isEmpty();
    byToken->setEnabled(hasLink);
    token->setEnabled(false);
    if (!hasLink)
        byToken->setToolTip(ProductionTexts::tr("No approval link was made for this proof."));
    byOperator->setChecked(true);
    // The field starts disabled to match the operator choice checked above; from then on it
    // follows the token button. The two radio buttons share a parent, so Qt keeps them exclusive.
    QObject::connect(byToken, &QRadioButton::toggled, token, &QLineEdit::setEnabled);
    layout->addWidget(byOperator);
    layout->addWidget(byToken);
    layout->addWidget(token);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &form);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &form, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &form, &QDialog::reject);
    layout->addWidget(buttons);

    if (ProductionPrompter::current().runDialog(&form) != QDialog::Accepted)
        return false;
    answer->method = QLatin1String(byToken->isChecked() ? kCustomerTokenApproval : kOperatorApproval);
    answer->token = token->text().trimmed();
    return true;
}

// Only the proof id, the method and the reason go into the trail; the token that was entered is
// not written there.
void auditRefusal(const QJsonObject &record, const QString &method, const QString &reason)
{
    QJsonObject details;
    details.insert(QStringLiteral("proofId"), stringMember(record, "proofId"));
    details.insert(QStringLiteral("method"), method);
    details.insert(QStringLiteral("reason"), reason);
    operators::appendAuditEvent(QLatin1String(kRefusedEvent), details);
}

} // namespace

// The trail stores paths as text and compares them as text, so one file reached through a link and
// directly must come out with the same spelling, or its approval would not be found.
QString canonicalProofPath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// Walks the proof events in the order readAuditEvents returns them and keeps the last one that
// names the file. Without such an event the action stays empty and the default, unapproved result
// is returned.
RecordedProofApproval findRecordedProofApproval(
    const QString &canonicalPath, const QString &proofId, const QByteArray &bytes)
{
    RecordedProofApproval found;
    QJsonObject last;
    QString lastAction;
    // The trail holds every refusal of the gate too; only proof events are parsed.
    for (const QJsonObject &event : operators::readAuditEvents(operators::auditLogPath(), "\"proof-")) {
        const QString action = event.value(QStringLiteral("action")).toString();
        if (action != QLatin1String(kApprovedEvent) && action != QLatin1String(kStatusChangedEvent))
            continue;
        const QJsonObject details = event.value(QStringLiteral("details")).toObject();
        // An event concerns the file as its destination or as its origin. If approved/p.json is
        // later moved to rejected/p.json, that event has approved/p.json as its sourcePath,
        // becomes the last one and ends the approval, even for a copy put back at the old path.
        if (details.value(QStringLiteral("recordPath")).toString() != canonicalPath
            && details.value(QStringLiteral("sourcePath")).toString() != canonicalPath)
            continue;
        last = details;
        lastAction = action;
    }
    // A later move away from the file, or an approval that put the record elsewhere, ends it.
    if (lastAction != QLatin1String(kApprovedEvent)
        || last.value(QStringLiteral("recordPath")).toString() != canonicalPath
        || last.value(QStringLiteral("proofId")).toString() != proofId)
        return found;
    // Path and proof id fit but the bytes do not: this is reported apart from "never approved", so
    // a caller can tell an edited record from one without an approval.
    if (last.value(QStringLiteral("recordSha256")).toString() != bytesSha256(bytes)) {
        found.changedSinceApproval = true;
        return found;
    }
    found.approved = true;
    found.approvedBy = last.value(QStringLiteral("approvedBy")).toString();
    found.approvedAt = last.value(QStringLiteral("approvedAt")).toString();
    found.method = last.value(QStringLiteral("method")).toString();
    return found;
}

bool approvalTokenMatches(const QString &token, const QString &storedSha256)
{
    const QByteArray given = sha256Hex(token).toLatin1();
    // Trimming and lowercasing let a digest stored in capitals match the computed one.
    const QByteArray stored = storedSha256.trimmed().toLower().toLatin1();
    // The length test keeps the loop's index inside both arrays. It also refuses a record without
    // a link, whose stored digest is empty.
    if (token.isEmpty() || stored.size() != given.size())
        return false;
    // Every byte is looked at whatever the first difference, so the time tells nothing.
    unsigned char difference = 0;
    // XOR gives 0 for equal bytes, and OR keeps any bit once set: one differing digit, such as '1'
    // against '3', leaves 2 in the result to the end.
    for (int i = 0; i < given.size(); ++i)
        difference |= static_cast<unsigned char>(given.at(i) ^ stored.at(i));
    return difference == 0;
}

// Everything other than the customer-token value, an empty method included, reads as operator
// approval.
QString approvalMethodText(const QString &method)
{
    if (method == QLatin1String(kCustomerTokenApproval))
        return ProductionTexts::tr("customer's approval link");
    return ProductionTexts::tr("operator approval");
}

// The bytes must be those of the record file at targetPath, since their digest is what the event
// stores. The record itself supplies only the proof id.
bool recordProofStatusChange(const QJsonObject &record, const QString &fromStatus, const QString &toStatus,
    const QString &sourcePath, const QString &targetPath, const QByteArray &bytes)
{
    QJsonObject details;
    details.insert(QStringLiteral("proofId"), stringMember(record, "proofId"));
    details.insert(QStringLiteral("from"), fromStatus);
    details.insert(QStringLiteral("to"), toStatus);
    details.insert(QStringLiteral("sourcePath"), sourcePath);
    details.insert(QStringLiteral("recordPath"), targetPath);
    details.insert(QStringLiteral("recordSha256"), bytesSha256(bytes));
    return operators::appendAuditEvent(QLatin1String(kStatusChangedEvent), details);
}

// Each check that can refuse the approval comes before the event is appended, so a refused or
// cancelled attempt leaves the record file unchanged.
bool approveProof(QWidget *parent, const QDir &workspace, const ProofListEntry *entry)
{
    ProductionPrompter &prompter = ProductionPrompter::current();
    // Always returns false, so a refusal can be shown and returned in one statement.
    const auto warn = [&](const QString &text) {
        prompter.message(parent, QMessageBox::Warning, title(), text);
        return false;
    };
    if (!entry) {
        prompter.message(
            parent, QMessageBox::Information, title(), ProductionTexts::tr("Select a proof first."));
        return false;
    }
    ensureProofWorkspace(workspace);
    QJsonObject record;
    // The listed entry may be older than the file, so the checks and the new record work on what
    // is read now.
    if (!reloadListedProof(parent, *entry, &record))
        return false;
    const QStringList problems = validateProofJson(record);
    if (!problems.isEmpty())
        return warn(ProductionTexts::tr("Proof has validation errors:\n%1").arg(problems.join(QLatin1Char('\n'))));
    const QString proofId = stringMember(record, "proofId");

    const QString source = canonicalProofPath(entry->filePath);
    const QString target = proofTargetPath(workspace, QStringLiteral("approved"), source);
    // A record that already lies in the approved folder can be approved again. Its target is then
    // its own file, which must neither count as a conflict here nor be removed at the end.
    const bool inPlace = target == source;
    if (QFileInfo::exists(target) && !inPlace)
        return warn(ProductionTexts::tr("Target file already exists."));

    // The expiry is tested before the form is shown, so it stops an operator approval as well as
    // one by token. A record without an expiry gives an invalid date and skips the test.
    const QString expiresText = stringMember(record, "approvalExpiresAt");
    const QDateTime expires = QDateTime::fromString(expiresText, Qt::ISODateWithMs);
    if (expires.isValid() && expires < QDateTime::currentDateTimeUtc())
        return warn(ProductionTexts::tr("The approval link of proof %1 expired at %2. Make a new link "
                                        "before approving it.")
                        .arg(proofId, expiresText));

    // Read once, so the name shown in the form is the same one written to the record and the
    // event.
    const QString operatorName = operators::activeOperatorName();
    ApprovalAnswer answer;
    if (!askHowApproved(parent, record, operatorName, &answer))
        return false;

    QString approvedBy;
    if (answer.method == QLatin1String(kOperatorApproval)) {
        // The permission is asked for only when the operator vouches for the approval; with the
        // token, the customer's reply stands in its place.
        if (!operators::requirePermission(parent, QStringLiteral("approve-proof"), ProductionTexts::tr("Proof approval")))
            return false;
        if (operatorName.isEmpty())
            return warn(ProductionTexts::tr("No active operator is chosen, so the approval could not name who "
                                            "gave it. Choose the operator in Tools > Users & Roles first."));
        approvedBy = operatorName;
    } else {
        const QString stored = stringMember(record, "approvalTokenSha256");
        if (answer.token.isEmpty())
            return warn(ProductionTexts::tr("Enter the token of the customer's reply to approve proof %1 through "
                                            "its approval link.")
                            .arg(proofId));
        if (!approvalTokenMatches(answer.token, stored)) {
            const QString reason = ProductionTexts::tr("The token does not match the approval link of proof %1; "
                                                       "the proof was not approved.")
                                       .arg(proofId);
            // A wrong token leaves a refusal in the trail; an empty field only brings the message
            // above.
            auditRefusal(record, answer.method, reason);
            return warn(reason);
        }
        // The customer is named as the approver here; the operator who typed the token is kept in
        // the event's enteredBy.
        approvedBy = stringMember(record, "customerEmail");
    }

    // One time stamp serves the record and the event, so their approvedAt values agree exactly.
    const QString now = isoUtcNow();
    record.insert(QStringLiteral("status"), QStringLiteral("approved"));
    record.insert(QStringLiteral("statusUpdatedAt"), now);
    record.insert(QStringLiteral("approvedBy"), approvedBy);
    record.insert(QStringLiteral("approvedAt"), now);
    record.insert(QStringLiteral("approvalMethod"), answer.method);
    // Serialised once, after the last insert: the same bytes are hashed for the event and written
    // to the file. A change to the record after this point would make the digest differ and the
    // file count as changed since its approval.
    const QByteArray bytes = operators::indentedJson(record);

    QJsonObject details;
    details.insert(QStringLiteral("proofId"), proofId);
    details.insert(QStringLiteral("approvedBy"), approvedBy);
    details.insert(QStringLiteral("approvedAt"), now);
    details.insert(QStringLiteral("method"), answer.method);
    details.insert(QStringLiteral("enteredBy"), operatorName);
    details.insert(QStringLiteral("from"), entry->status);
    details.insert(QStringLiteral("sourcePath"), source);
    details.insert(QStringLiteral("recordPath"), target);
    details.insert(QStringLiteral("recordSha256"), bytesSha256(bytes));
    // Recorded before the record moves: an approved record without its event never counts.
    if (!operators::appendAuditEvent(QLatin1String(kApprovedEvent), details)) {
        prompter.message(parent, QMessageBox::Critical, title(),
            ProductionTexts::tr("Could not record the approval in the audit trail %1; the proof was not "
                                "approved.")
                .arg(operators::auditLogPath()));
        return false;
    }
    // If this fails after a move was recorded, the source still does not count as approved,
    // because the event's recordPath names the target.
    if (!operators::writeWholeFile(target, bytes)) {
        prompter.message(parent, QMessageBox::Critical, title(), ProductionTexts::tr("Could not update proof."));
        return false;
    }
    // The source goes only after the target has been written, so the record is never without a
    // file. In place, both are the same file and removing it would delete the approved record.
    if (!inPlace)
        QFile::remove(source);
    return true;
}

} // namespace quorvel::production
