#pragma once

#include "production/ProofListEntry.h"

#include <QDir>
#include <QJsonObject>
#include <QString>

#include <functional>

class QWidget;

namespace quorvel::production {

struct ProductionHost;

// "Generate Secure Link" for the selected proof (null when none): makes a one-off approval
// token, writes the static approval page proofs/portal/<proofId>.html (the only place the token
// itself is kept, readable by the owner only), stores the token's SHA-256, the expiry (14 days)
// and the page's location in the record, and puts the page's URL on the clipboard. `refresh`
// relists the dialog's queues after the record was updated. An approved proof (in the approved
// queue, or with the status "approved") is refused and left untouched.
void generateProofApprovalLink(QWidget *parent, const QDir &workspace, const ProofListEntry *entry,
    const ProductionHost &host, const std::function<void()> &refresh);

// SHA-256 (lower-case hexadecimal) of "<proofId>|<customerEmail>|<now UTC>|<new UUID>".
QString makeApprovalToken(const QString &proofId, const QString &customerEmail);
// Lower-case hexadecimal SHA-256 of the text's UTF-8 bytes.
QString sha256Hex(const QString &text);

// A proof id that can go into a file name, a URL and an e-mail subject as it is: 1 to 128 of
// letters, digits, ".", "_" and "-", starting with a letter or digit.
bool isLinkSafeProofId(const QString &proofId);
// An address of the plain form local@domain.tld (one "@", no blanks, no "?", "&", "%" or ",").
bool isPlainEmailAddress(const QString &address);

// & < > " ' as entities, the ampersand first.
QString htmlEscape(const QString &text);

// The asset part of the page: an image for a PNG or JPEG asset that exists, a link for any
// other existing asset, a warning paragraph when nothing is at the asset's path.
QString proofAssetFragment(const QDir &workspace, const QJsonObject &record);

// Where the customer's answer goes: the record's "senderEmail", else the setting
// "ProofApproval/senderEmail" (the shop's address), when it is a plain address; empty when
// neither names one.
QString proofAnswerAddress(const QJsonObject &record);

// The whole one-line page for the record, with the expiry and the token. Its approve and reject
// e-mail links are addressed to `answerAddress`; without one the page has no mail links and asks
// for a reply to the message that brought it. Values are escaped as they are inserted, so
// nothing a record holds is ever read as markup or as a placeholder.
QString proofPortalPage(const QJsonObject &record, const QString &expiresAt, const QString &token,
    const QString &assetFragment, const QString &answerAddress);

} // namespace quorvel::production
