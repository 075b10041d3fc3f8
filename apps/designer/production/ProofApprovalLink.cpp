/*
 * Makes a customer approval link for one listed proof. The entry point rereads the record from
 * disk, refuses it unless the record, its id and its e-mail address pass their checks, and then
 * derives a token and an expiry. A static HTML page with the token is written first, then the
 * record with the token's hash and the page's location, and only then does the URL reach the
 * clipboard. Every failed step tells the user and returns, so later steps can rely on the earlier
 * ones. The smaller functions turn record values into forms that fit a URL, an e-mail link or
 * HTML, each of which needs its own encoding.
 */
#include "production/ProofApprovalLink.h"

#include "production/ProductionHost.h"
#include "production/ProductionPrompter.h"
#include "production/ProductionReadiness.h"
#include "production/ProductionTexts_p.h"
#include "production/ProductionTicket.h"
#include "production/ProofWorkspace.h"

#include "operators/ToolFiles.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QUrl>

namespace quorvel::production {

namespace {

// Counted from the moment the link is made, in UTC: a link made on the 1st at 10:00 expires on the
// 15th at 10:00.
constexpr int kApprovalValidityDays = 14;

// A missing member and one of another type both read as empty, so callers need a single test for
// "no usable text". An orderId that may be a number is therefore looked at directly in
// proofPortalPage.
QString stringMember(const QJsonObject &record, const char *key)
{
    const QJsonValue value = record.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

QString readableFileUrl(const QString &path)
{
    return QUrl::fromLocalFile(path).toString(QUrl::PrettyDecoded);
}

// "mailto:" link to the shop's answer address. Address, subject and body are percent-encoded (blanks as %20,
// line breaks as %0A), so that nothing in them can add a header field such as bcc or cc; the
// caller HTML-escapes the whole link.
QString mailtoLink(const QString &email, const QString &subject, const QStringList &bodyLines)
{
    // Everything but letters, digits, "-", ".", "_", "~" and the characters in `kept` is encoded
    // as UTF-8 bytes. A "+" in the address becomes %2B, and the line "Token: ab" becomes
    // "Token:%20ab" because ":" is kept there.
    const auto encoded = [](const QString &text, const QByteArray &kept) {
        return QString::fromLatin1(QUrl::toPercentEncoding(text, kept));
    };
    return QStringLiteral("mailto:") + encoded(email, "@") + QStringLiteral("?subject=")
        + encoded(subject, ":") + QStringLiteral("&body=")
        + encoded(bodyLines.join(QLatin1Char('\n')), ":");
}

// Creates the page's folder if needed and writes through a temporary file that replaces the target
// only on commit. A page of the same name therefore stays complete until the new one is, and false
// means the new page did not get there.
bool writePage(const QString &path, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The page carries the approval token: only its owner may read it.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Flushed first: commit() misses a failed flush and would keep a cut-off file.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // Drops the temporary file's content, so a short write on a full disk leaves an earlier
        // page at this path as it was.
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    // Repeats the restriction on the file under its final name, now that the temporary file has
    // taken its place.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

} // namespace

// One leading character plus up to 127 more gives the limit of 128. "proof-1" passes; "-proof" and
// "my proof" do not. The pattern is compiled once, on the first call.
bool isLinkSafeProofId(const QString &proofId)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]{0,127}$"));
    return pattern.match(proofId).hasMatch();
}

// The local part is made of dot-separated runs, so two dots in a row or a dot at either end fail.
// The domain needs at least one dot, so a bare "localhost" fails, and each label has at most 1 +
// 61 + 1 = 63 characters. The length is tested first, so an overlong text never reaches the
// pattern. Blanks are not trimmed here; callers do that beforehand.
bool isPlainEmailAddress(const QString &address)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z0-9_+'-]+(\\.[A-Za-z0-9_+'-]+)*@([A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?\\.)+"
                       "[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    return address.size() <= 254 && pattern.match(address).hasMatch();
}

QString sha256Hex(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString makeApprovalToken(const QString &proofId, const QString &customerEmail)
{
    // The four-argument arg() fills all places in one pass, so a "%1" inside the id or address is
    // not taken for a place. The time and the new id make a second call for the same proof give
    // another token.
    return sha256Hex(QStringLiteral("%1|%2|%3|%4").arg(proofId, customerEmail, isoUtcNow(), newRecordId()));
}

QString htmlEscape(const QString &text)
{
    // The order matters: with "&" replaced last, "<" would first become "&lt;" and then
    // "&amp;lt;", and the page would show the entity instead of the character.
    QString escaped = text;
    escaped.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    escaped.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    escaped.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    escaped.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    escaped.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
    return escaped;
}

QString proofAssetFragment(const QDir &workspace, const QJsonObject &record)
{
    // The page goes to the customer: it shows a file of the store, never one a record names
    // elsewhere on this disk.
    const QString path = storedProofAssetPath(workspace, record);
    const QString url = path.isEmpty() ? QString() : readableFileUrl(path);
    // Compared in lower case, so "Scan.PNG" counts as an image too. An empty URL ends with none of
    // the suffixes and falls through to the warning below; a PDF, like any other suffix, gets the
    // link.
    const QString lower = url.toLower();
    if (lower.endsWith(QLatin1String(".png")) || lower.endsWith(QLatin1String(".jpg"))
        || lower.endsWith(QLatin1String(".jpeg")))
        return QStringLiteral("<img class=\"proof\" src=\"%1\" alt=\"Proof asset\">").arg(htmlEscape(url));
    if (url.isEmpty())
        return QStringLiteral("<p class=\"warning\">Proof asset is missing on this workstation.</p>");
    return QStringLiteral("<p><a class=\"asset\" href=\"%1\">Open proof PDF / asset</a></p>")
        .arg(htmlEscape(url));
}

QString proofAnswerAddress(const QJsonObject &record)
{
    // A senderEmail that is not a plain address does not end the search: the setting is tried
    // next, under the same test.
    const QString named = stringMember(record, "senderEmail").trimmed();
    if (isPlainEmailAddress(named))
        return named;
    const QString configured = QSettings().value(QStringLiteral("ProofApproval/senderEmail")).toString().trimmed();
    return isPlainEmailAddress(configured) ? configured : QString();
}

QString proofPortalPage(const QJsonObject &record, const QString &expiresAt, const QString &token,
    const QString &assetFragment, const QString &answerAddress)
{
    const QString rawProofId = stringMember(record, "proofId");
    const QString proofId = htmlEscape(rawProofId);
    // An orderId that is missing or not a string, such as the number 1042, is shown as "-". A
    // customerName that is not a string is replaced by the e-mail address in the same way.
    const QJsonValue order = record.value(QStringLiteral("orderId"));
    const QString orderId = htmlEscape(order.isString() ? order.toString() : QStringLiteral("-"));
    const QJsonValue name = record.value(QStringLiteral("customerName"));
    const QString rawEmail = stringMember(record, "customerEmail");
    const QString email = htmlEscape(rawEmail);
    const QString customer = name.isString() ? htmlEscape(name.toString()) : email;
    const QString escapedToken = htmlEscape(token);

    static const char *const rules[] = {
        "body{font-family:-apple-system,BlinkMacSystemFont,'Segoe UI',sans-serif;margin:0;background:#f4f7f8;"
        "color:#16212b;}",
        "main{max-width:920px;margin:32px auto;padding:24px;background:white;border:1px solid #d8e1e8;"
        "border-radius:8px;}",
        "h1{font-size:24px;margin:0 0 8px;}",
        ".meta{color:#536472;margin-bottom:20px;}",
        ".proof{max-width:100%;border:1px solid #d8e1e8;border-radius:6px;background:#fff;}",
        ".token{font-family:ui-monospace,SFMono-Regular,Menlo,monospace;background:#eef5f7;padding:12px;"
        "border-radius:6px;word-break:break-all;}",
        ".actions{display:flex;gap:12px;margin-top:20px;flex-wrap:wrap;}",
        ".button{padding:10px 14px;border-radius:6px;text-decoration:none;color:white;background:#007a7c;"
        "font-weight:600;}",
        ".reject{background:#9b2431;}",
        ".warning{color:#9b2431;font-weight:600;}",
    };
    QString style;
    for (const char *rule : rules)
        style += QLatin1String(rule);

    // The answer goes to the shop, never back to the customer's own address. Encoded from the
    // raw values first, then escaped as a whole for the attribute.
    const QString tokenLine = QStringLiteral("Token: ") + token;
    // Escaping the finished link turns the "&" before "body=" into "&amp;", which the browser
    // turns back when it reads the attribute. Using the already escaped id here would put entities
    // into the subject line.
    const QString approve = htmlEscape(mailtoLink(answerAddress, QStringLiteral("Approved proof ") + rawProofId,
        { QStringLiteral("Approved proof ") + rawProofId, tokenLine }));
    const QString reject = htmlEscape(mailtoLink(answerAddress, QStringLiteral("Rejected proof ") + rawProofId,
        { QStringLiteral("Rejected proof ") + rawProofId, tokenLine, QStringLiteral("Comment:") }));

    // Built by concatenation: an inserted value is never scanned again.
    QString page;
    page += QStringLiteral("<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\">"
                           "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">");
    page += QStringLiteral("<title>Quillmark Vidavav Proof ") + proofId + QStringLiteral("</title>");
    page += QStringLiteral("<style>") + style + QStringLiteral("</style></head><body><main>");
    page += QStringLiteral("<h1>Proof approval</h1>");
    page += QStringLiteral("<div class=\"meta\">Order ") + orderId + QStringLiteral(" \u00b7 Customer ")
        + customer + QStringLiteral(" \u00b7 Expires ") + htmlEscape(expiresAt) + QStringLiteral("</div>");
    // Inserted as it stands, because it is markup already; the caller must have escaped the values
    // in it, as proofAssetFragment does.
    page += assetFragment;
    page += QStringLiteral("<h2>Approval token</h2><p class=\"token\">") + escapedToken
        + QStringLiteral("</p>");
    page += QStringLiteral(
        "<p>This offline preview page is generated by Quillmark Vidavav. Send the token back with "
        "an approve or reject answer so the operator can update the BAT status in the "
        "application.</p>");
    if (answerAddress.isEmpty()) {
        page += QStringLiteral("<p>Reply to the message that brought you this page, with the token and your "
                               "answer.</p>");
    } else {
        page += QStringLiteral("<div class=\"actions\"><a class=\"button\" href=\"") + approve
            + QStringLiteral("\">Approve by email</a><a class=\"button reject\" href=\"") + reject
            + QStringLiteral("\">Reject by email</a></div>");
    }
    page += QStringLiteral("</main></body></html>\n");
    return page;
}

void generateProofApprovalLink(QWidget *parent, const QDir &workspace, const ProofListEntry *entry,
    const ProductionHost &host, const std::function<void()> &refresh)
{
    ProductionPrompter &prompter = ProductionPrompter::current();
    const QString title = ProductionTexts::tr("Generate Secure Link");
    if (!entry) {
        prompter.message(parent, QMessageBox::Information, ProductionTexts::tr("Proof Approval"),
            ProductionTexts::tr("Select a proof first."));
        return;
    }
    ensureProofWorkspace(workspace);
    // The link is written into the file as it stands, never over what the list made of it.
    QJsonObject record;
    // Fails when the file cannot be read or differs from the listed record; the user has been told
    // by then.
    if (!reloadListedProof(parent, *entry, &record))
        return;
    const QStringList problems = validateProofJson(record);
    if (!problems.isEmpty()) {
        prompter.message(parent, QMessageBox::Warning, title,
            ProductionTexts::tr("Proof has validation errors:\n%1").arg(problems.join(QLatin1Char('\n'))));
        return;
    }
    // The approval was recorded over the record as it stands: a new link would change it, and
    // the proof would no longer count as approved.
    if (entry->status == QLatin1String("approved")
        || stringMember(record, "status") == QLatin1String("approved")) {
        prompter.message(parent, QMessageBox::Warning, title,
            ProductionTexts::tr("Proof '%1' is already approved: no approval link is made for it, and its "
                                "record stays as it is.")
                .arg(stringMember(record, "proofId")));
        return;
    }

    const QString proofId = stringMember(record, "proofId");
    // Id and address go into a file name, a file URL and the e-mail links of the page.
    if (!isLinkSafeProofId(proofId)) {
        prompter.message(parent, QMessageBox::Warning, title,
            ProductionTexts::tr("Proof ID '%1' cannot go into an approval link: use only letters, digits, "
                                "'.', '_' and '-', starting with a letter or digit.")
                .arg(proofId));
        return;
    }
    const QString email = stringMember(record, "customerEmail").trimmed();
    if (!isPlainEmailAddress(email)) {
        prompter.message(parent, QMessageBox::Warning, title,
            ProductionTexts::tr("Customer e-mail '%1' is not a plain address such as name@example.com; the "
                                "approval link was not made.")
                .arg(stringMember(record, "customerEmail")));
        return;
    }
    // Stored trimmed, so that the record, the token and the page all use the very address that was
    // checked.
    record.insert(QStringLiteral("customerEmail"), email);
    const QString token = makeApprovalToken(proofId, stringMember(record, "customerEmail"));
    const QString expiresAt = isoUtc(QDateTime::currentDateTimeUtc().addDays(kApprovalValidityDays));
    // Only the hash goes into the record. Making a link again replaces the hash and the page of
    // the same name, so the token of an earlier link no longer matches the record.
    record.insert(QStringLiteral("approvalTokenSha256"), sha256Hex(token));
    record.insert(QStringLiteral("approvalExpiresAt"), expiresAt);
    record.insert(QStringLiteral("approvalLinkGeneratedAt"), isoUtcNow());

    const QString pagePath
        = QDir(proofsRootPath(workspace))
              .absoluteFilePath(QStringLiteral("portal/") + proofId + QStringLiteral(".html"));
    const QString page = proofPortalPage(
        record, expiresAt, token, proofAssetFragment(workspace, record), proofAnswerAddress(record));
    // The id is checked before writePage touches the disk. The page comes before the record, so a
    // record never names a page that could not be written.
    if (!isSafeProofId(proofId) || !writePage(pagePath, page.toUtf8())) {
        prompter.message(parent, QMessageBox::Critical, title,
            ProductionTexts::tr("Could not write the proof portal page."));
        return;
    }

    const QString url = readableFileUrl(pagePath);
    record.insert(QStringLiteral("approvalUrl"), url);
    // Relative to the workspace, such as "proofs/portal/proof-1.html", next to the absolute URL in
    // approvalUrl.
    record.insert(QStringLiteral("approvalPortalPath"), workspace.relativeFilePath(pagePath));
    if (!operators::writeIndentedJsonFile(entry->filePath, record)) {
        prompter.message(parent, QMessageBox::Critical, title,
            ProductionTexts::tr("Could not update proof with approval link metadata."));
        return;
    }
    // Reached only with both files written, so the clipboard keeps its content after any refusal
    // or failure above.
    QGuiApplication::clipboard()->setText(url);
    host.status(ProductionTexts::tr("Proof approval link copied."));
    if (refresh)
        refresh();
}

} // namespace quorvel::production
