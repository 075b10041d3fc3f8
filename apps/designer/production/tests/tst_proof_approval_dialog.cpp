// The Proof Approval dialog over a workspace of record files, and the approval link with its
// static portal page.
#include "ProductionTestSupport.h"

#include "production/ProductionTools.h"
#include "production/ProofApprovalDialog.h"
#include "production/ProofApprovalLink.h"
#include "production/ProofWorkspace.h"
#include "production/ProductionReadiness.h"

#include "operators/UsersStore.h"

#include "automation/LabelServerWorkspace.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrlQuery>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QtTest>

using namespace quorvel::production;

namespace {

// Builds a record with the members these tests rely on; single tests then insert, replace or
// remove members to reach their case. The status is "draft" whatever queue folder the record is
// written to, so folder and status can disagree on purpose. The asset is only named here: a test
// that needs it on disk writes the file itself.
QJsonObject proof(const QString &id, const QString &asset = QStringLiteral("proofs/assets/a.pdf"))
{
    return { { "format", "TALV_PROOF_APPROVAL" }, { "proofId", id }, { "customerEmail", "shop@example.com" },
        { "customerName", "Jam & Co" }, { "orderId", "o-1" }, { "assetPath", asset }, { "status", "draft" } };
}

// QTableWidget::item gives null for a cell that does not exist, so compare the row count before
// asking for a row's text.
QString cell(const QTableWidget *table, int row, int column)
{
    return table->item(row, column)->text();
}

// Takes the token out of the page's own markup, as 64 lower-case hex digits. Without a match
// captured(1) is an empty string, which is why callers compare the size with 64 before they rely
// on the token.
QString pageToken(const QString &page)
{
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("<p class=\"token\">([0-9a-f]{64})</p>")).match(page);
    return match.captured(1);
}

} // namespace

// Drives the dialog as an operator would: a test writes record files into the queue folders, calls
// refreshProofQueues, makes a row current and clicks a button by its caption. The result is then
// read from the table, the fake prompter, the clipboard, the window's status and the files
// themselves. init gives each test an empty workspace and a new dialog, but the temporary folder,
// the window, the clipboard and QSettings outlive a single test. A few tests call the page and
// asset functions directly, without the dialog.
class TestProofApprovalDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    // The bare path, without the blanks that init puts around it in the dialog's field; expected
    // texts are built from this one.
    QString mWorkspace;
    // Files of one age get exactly the same time.
    QDateTime mNow;
    // One window serves the whole class, so its status text carries over from test to test. It is
    // declared before mDialog and is therefore destroyed after the dialog that uses its host.
    productiontest::Window mWindow;
    // Takes the place of message boxes, file choosers and modal forms: tests queue answers in
    // fileAnswers, act on forms in onDialog, and read messages and openedUrls afterwards.
    std::unique_ptr<productiontest::FakePrompter> mPrompter;
    std::unique_ptr<ProofApprovalDialog> mDialog;

    // Writes a record into a queue folder and then dates it ageSeconds before mNow, so 300 means
    // five minutes old. Returns the full path, for tests that read the file again or overwrite it.
    QString record(const QString &queue, const QString &file, const QJsonObject &content, int ageSeconds = 0)
    {
        const QString path = productiontest::writeFile(
            mWorkspace + QStringLiteral("/proofs/") + queue + QLatin1Char('/') + file,
            QJsonDocument(content).toJson());
        // The time is set after the content, because writing would renew it. QFile::setFileTime
        // needs an open file, and ReadWrite opens it without cutting its content, as WriteOnly
        // would.
        QFile written(path);
        if (written.open(QIODevice::ReadWrite))
            written.setFileTime(mNow.addSecs(-ageSeconds), QFileDevice::FileModificationTime);
        return path;
    }

    // Rows follow the listing order, not the order in which a test wrote its files. Changing the
    // current cell is also what makes the dialog fill its details text.
    void select(int row) { mDialog->table()->setCurrentCell(row, 0); }

    // Gives an empty string when the page does not exist or cannot be opened, so a test must check
    // for content before it concludes that something is absent from the page.
    QString readPage(const QString &proofId)
    {
        QFile file(mWorkspace + QStringLiteral("/proofs/portal/") + proofId + QStringLiteral(".html"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private slots:
    // Qt Test runs this before each test function and again before each data row, so rows of one
    // table do not see each other's files.
    void init()
    {
        mWorkspace = mDir.filePath(QStringLiteral("ws"));
        // mDir lives as long as the test object and the path is the same each time, so the files
        // of the previous test have to go first. The folder is not made again here; emptyWorkspace
        // relies on that to show that a refresh creates the tree.
        QDir(mWorkspace).removeRecursively();
        // Whole seconds, so that a file system which stores no fractions still gives back the time
        // that was set.
        mNow = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
        mPrompter = std::make_unique<productiontest::FakePrompter>();
        mDialog = std::make_unique<ProofApprovalDialog>(mWindow.host(), &mWindow.window);
        // The blanks around the path are deliberate: the tests compare with paths built from the
        // bare mWorkspace, so they pass only if the dialog trims the field.
        mDialog->workspaceField()->setText(QStringLiteral("  ") + mWorkspace + QStringLiteral(" "));
        // Starts with no active operator; tests that approve a proof set "Ana" themselves, and
        // this call stops that name from reaching the next test.
        quorvel::operators::setActiveOperatorSetting(QString());
        // QSettings persists between tests, and secureLink and answerLinksGoToTheShop both write
        // this key. A leftover sender would put mail links into pages that expect none.
        QSettings().remove(QStringLiteral("ProofApproval/senderEmail"));
    }

    // The dialog goes first, while the prompter still exists. The window is the dialog's parent,
    // but deleting a child takes it off the parent's list, so the unique_ptr and the window do not
    // both delete it.
    void cleanup()
    {
        mDialog.reset();
        mPrompter.reset();
    }

    void startsOnTheDefaultWorkspace()
    {
        // A second dialog is needed because init has already replaced the workspace text in
        // mDialog.
        ProofApprovalDialog fresh(mWindow.host(), &mWindow.window);
        QCOMPARE(fresh.workspaceField()->text(), quorvel::defaultLabelServerWorkspace());
        QCOMPARE(fresh.windowTitle(), QStringLiteral("Proof Approval"));
        // The tests read columns by index, 0 to 7, with the file name in the last one; another
        // column count would shift what they compare.
        QCOMPARE(fresh.table()->columnCount(), 8);
    }

    void emptyWorkspace()
    {
        mDialog->refreshProofQueues();
        QCOMPARE(mDialog->table()->rowCount(), 0);
        QCOMPARE(mDialog->summary()->text(),
            QStringLiteral("0 proof file(s). Select a proof to inspect, send, approve or reject it."));
        // The workspace line comes first and the queue counts follow in a fixed order.
        // listingOfTheQueues picks its counts by position from the same list.
        QCOMPARE(mDialog->diagnosticLines(),
            (QStringList {
                "workspace=" + mWorkspace, "draft=0", "sent=0", "approved=0", "rejected=0", "expired=0" }));
        // The refresh made the tree.
        QVERIFY(QFileInfo(mWorkspace + QStringLiteral("/proofs/portal")).isDir());

        mDialog->button(QStringLiteral("Copy Diagnostic"))->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), mDialog->diagnosticLines().join('\n'));
        QCOMPARE(mWindow.status(), QStringLiteral("Proof diagnostic copied."));
    }

    // Covers which files are listed, in what order, and what a row shows when its file holds no
    // record.
    void listingOfTheQueues()
    {
        // Draft gets the ages 300, 10, 10 and 500 seconds. Of the two equal ones b-new is written
        // before a-new, so the expected order cannot come from the order of writing.
        record(QStringLiteral("draft"), QStringLiteral("old.proof.json"), proof("old"), 300);
        record(QStringLiteral("draft"), QStringLiteral("b-new.proof.json"), proof("new"), 10);
        record(QStringLiteral("draft"), QStringLiteral("a-new.proof.json"), proof("same"), 10);
        // The record says "approved" but lies in the draft folder: column 0 must show the folder
        // and column 2 the record's own status.
        QJsonObject approvedInDraft = proof("moved");
        approvedInDraft.insert(QStringLiteral("status"), QStringLiteral("approved"));
        // The extension is in capitals, so the match on ".json" must ignore case for this file to
        // be listed.
        record(QStringLiteral("draft"), QStringLiteral("UPPER.JSON"), approvedInDraft, 500);
        record(QStringLiteral("sent"), QStringLiteral("array.json"), QJsonObject());
        // Replaces the record just written with valid JSON that is an array rather than an object.
        // Rewriting also renews the file time, so this file is newer than the draft ones.
        productiontest::writeFile(mWorkspace + QStringLiteral("/proofs/sent/array.json"), "[1, 2]");
        // Cut off in the approved folder: never listed as an approved proof.
        record(QStringLiteral("approved"), QStringLiteral("cut.proof.json"), QJsonObject());
        productiontest::writeFile(mWorkspace + QStringLiteral("/proofs/approved/cut.proof.json"),
            "{\"proofId\": \"cut\", \"status\": \"appr");
        // Not listed: a sub-folder's file, a hidden file, a text file.
        record(QStringLiteral("sent/nested"), QStringLiteral("deep.proof.json"), proof("deep"));
        record(QStringLiteral("sent"), QStringLiteral(".hidden.proof.json"), proof("hidden"));
        productiontest::writeFile(mWorkspace + QStringLiteral("/proofs/sent/notes.txt"), "x");

        mDialog->refreshProofQueues();
        QTableWidget *table = mDialog->table();
        // Four files from draft, one from sent and one from approved.
        QCOMPARE(table->rowCount(), 6);
        // Newest first; equal times by name.
        QStringList files;
        for (int row = 0; row < table->rowCount(); ++row)
            files.append(cell(table, row, 7));
        // The order by time applies within a queue. array.json and cut.proof.json were written
        // last and are the newest files, yet they come after UPPER.JSON, which is 500 seconds old,
        // because draft is listed before sent and sent before approved.
        QCOMPARE(files,
            (QStringList { "a-new.proof.json", "b-new.proof.json", "old.proof.json", "UPPER.JSON",
                "array.json", "cut.proof.json" }));
        QCOMPARE(cell(table, 3, 0), QStringLiteral("Draft"));
        QCOMPARE(cell(table, 3, 2), QStringLiteral("approved"));
        QCOMPARE(cell(table, 0, 3), QStringLiteral("Jam & Co"));
        QCOMPARE(cell(table, 0, 6), QStringLiteral("proofs/assets/a.pdf"));

        // A file that is no record: named by its file, unreadable rather than of its folder's
        // status, in the error colour throughout.
        QCOMPARE(cell(table, 4, 0), QStringLiteral("Sent"));
        // With no proof id to read, the name is the file name without its last suffix only:
        // "array.json" gives "array", while "cut.proof.json" keeps ".proof".
        QCOMPARE(cell(table, 4, 1), QStringLiteral("array"));
        QCOMPARE(cell(table, 5, 0), QStringLiteral("Approved"));
        QCOMPARE(cell(table, 5, 1), QStringLiteral("cut.proof"));
        for (int row : { 4, 5 }) {
            // The cut file lies in the approved folder and its text even begins a status, but
            // neither may count as the record's status.
            QCOMPARE(cell(table, row, 2), QStringLiteral("unreadable"));
            for (int column = 0; column < 8; ++column)
                QCOMPARE(table->item(row, column)->foreground().color(), QColor(198, 40, 40));
        }
        // The counterpart to the loop above: a readable row must not have the error colour, or the
        // check would pass on a table that is red all over.
        QVERIFY(table->item(0, 0)->foreground().color() != QColor(198, 40, 40));
        // mid(1, 3) skips the workspace line. Unreadable files are included in the counts, which
        // is how sent and approved each reach 1.
        QCOMPARE(mDialog->diagnosticLines().mid(1, 3), (QStringList { "draft=4", "sent=1", "approved=1" }));

        // A refresh leaves no row current, so the details stay empty until one is chosen.
        QVERIFY(mDialog->details()->toPlainText().isEmpty());
        select(4);
        QCOMPARE(mDialog->details()->toPlainText(),
            "The proof file " + mWorkspace
                + "/proofs/sent/array.json could not be read: it does not hold a JSON "
                  "object.");
        select(5);
        // Only the start is compared because the JSON parser's own wording follows the colon.
        QVERIFY2(mDialog->details()->toPlainText().startsWith("The proof file " + mWorkspace
                     + "/proofs/approved/cut.proof.json could not be read: it is "
                       "not valid JSON: "),
            qPrintable(mDialog->details()->toPlainText()));
        select(0);
        // QJsonObject keeps its keys sorted, so "assetPath" comes first although proof() names
        // "format" first.
        QVERIFY(mDialog->details()->toPlainText().startsWith(QStringLiteral("{\n    \"assetPath\"")));
    }

    // Follows one proof from draft to approved, then tries a move whose target name is already
    // taken.
    void approveMovesTheRow()
    {
        quorvel::operators::setActiveOperatorSetting(QStringLiteral("Ana"));
        record(QStringLiteral("draft"), QStringLiteral("p1.proof.json"), proof("p1"));
        mDialog->refreshProofQueues();
        // No row is current yet, so the click must end in a message. onDialog is not set at this
        // point, and no form is expected.
        mDialog->button(QStringLiteral("Approve"))->click();
        QCOMPARE(mPrompter->lastText(), QStringLiteral("Select a proof first."));
        select(0);
        // Approving asks who approved it.
        QStringList asked;
        // Plays the operator who confirms the form as it opens: it notes the title, changes no
        // field and returns the result that the form's exec would give.
        mPrompter->onDialog = [&asked](QDialog *form) {
            asked.append(form->windowTitle());
            return int(QDialog::Accepted);
        };
        mDialog->button(QStringLiteral("Approve"))->click();
        QCOMPARE(asked, QStringList { "Approve Proof" });
        // The dialog has listed the queues again by itself: one row, now from the approved folder,
        // which shows that the file was moved and not copied.
        QCOMPARE(mDialog->table()->rowCount(), 1);
        QCOMPARE(cell(mDialog->table(), 0, 0), QStringLiteral("Approved"));
        QCOMPARE(cell(mDialog->table(), 0, 2), QStringLiteral("approved"));

        // A refused move leaves the table as it was listed.
        record(QStringLiteral("rejected"), QStringLiteral("p1.proof.json"), proof("other"));
        select(0);
        mDialog->button(QStringLiteral("Reject"))->click();
        QCOMPARE(mPrompter->lastText(), QStringLiteral("Target file already exists."));
        QCOMPARE(mDialog->table()->rowCount(), 1);
        // The row also stays current, so the operator can go on without choosing the proof again.
        QCOMPARE(mDialog->table()->currentRow(), 0);
    }

    // The question is read as the record has it: markup in a customer name is text, and the
    // address the operator must check stays in view.
    void approveQuestionShowsTheRecordAsItStands()
    {
        QJsonObject hostile = proof(QStringLiteral("p2"));
        // Shown as rich text, the empty tags would vanish and the opened comment would hide what
        // follows, including the e-mail address in the same sentence.
        hostile.insert(QStringLiteral("customerName"), QStringLiteral("Trusted Customer<b></b><!--"));
        hostile.insert(QStringLiteral("customerEmail"), QStringLiteral("attacker@evil.example"));
        record(QStringLiteral("sent"), QStringLiteral("p2.proof.json"), hostile);
        mDialog->refreshProofQueues();
        select(0);
        QStringList shown;
        mPrompter->onDialog = [&shown](QDialog *form) {
            // Collects every label of the form, so the check does not depend on which one holds
            // the question.
            for (const QLabel *label : form->findChildren<QLabel *>()) {
                // What a reader sees: Qt reads text that looks like markup as rich text unless
                // the label is told otherwise.
                const bool rich = label->textFormat() == Qt::RichText
                    || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
                // Converts only what Qt would render as markup, so a label with plain text format
                // is compared character by character.
                shown.append(rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text());
            }
            // Cancels the form; only the wording of the question matters in this test.
            return int(QDialog::Rejected);
        };
        mDialog->button(QStringLiteral("Approve"))->click();
        QVERIFY2(shown.contains(QStringLiteral("Approve proof p2 for Trusted Customer<b></b><!-- "
                                               "(attacker@evil.example)?")),
            qPrintable(shown.join(QLatin1Char('|'))));
    }

    // Three proofs cover the three outcomes: an asset inside the store opens, an existing file
    // outside it is refused, and a missing one is reported.
    void openAsset()
    {
        productiontest::writeFile(mWorkspace + QStringLiteral("/proofs/assets/a.pdf"), "%PDF");
        const QString absolute = productiontest::writeFile(mDir.filePath(QStringLiteral("abs.png")), "png");
        // The ages 30, 20 and 10 seconds make rows 2, 1 and 0, so the loop clicks gone, then abs,
        // then rel.
        record(QStringLiteral("draft"), QStringLiteral("rel.proof.json"), proof("rel"), 30);
        record(QStringLiteral("draft"), QStringLiteral("abs.proof.json"), proof("abs", absolute), 20);
        record(QStringLiteral("draft"), QStringLiteral("gone.proof.json"),
            proof("gone", "proofs/assets/gone.pdf"), 10);
        mDialog->refreshProofQueues();
        for (int row = 0; row < 3; ++row) {
            select(row);
            mDialog->button(QStringLiteral("Open Asset"))->click();
        }
        // A file outside the store is not handed to the desktop.
        QCOMPARE(mPrompter->openedUrls,
            (QList<QUrl> { QUrl::fromLocalFile(mWorkspace + QStringLiteral("/proofs/assets/a.pdf")) }));
        QStringList texts;
        for (const auto &message : mPrompter->messages)
            texts << message.text;
        // Sorted so that the comparison does not depend on the row order that the file ages
        // produce.
        texts.sort();
        QCOMPARE(texts,
            (QStringList { QStringLiteral("Proof asset was not found."),
                QStringLiteral("The proof asset %1 is not a file in %2; it was not opened.")
                    .arg(absolute, mWorkspace + QStringLiteral("/proofs/assets")) }));
    }

    void workspaceButtons()
    {
        mDialog->button(QStringLiteral("Prepare Workspace"))->click();
        QCOMPARE(mPrompter->lastText(), QStringLiteral("Proof workspace is ready."));
        mDialog->button(QStringLiteral("Open Proof Folder"))->click();
        QCOMPARE(mPrompter->openedUrls.last(), QUrl::fromLocalFile(mWorkspace + QStringLiteral("/proofs")));

        const QString other = mDir.filePath(QStringLiteral("other-ws"));
        // Written to the old workspace just before the change: a listing that still read that
        // folder would show one row, so the count of 0 below tells the two apart.
        record(QStringLiteral("draft"), QStringLiteral("x.proof.json"), proof("x"));
        // The next answer the fake file chooser gives, in place of a folder picked by the
        // operator.
        mPrompter->fileAnswers = { other };
        mDialog->button(QStringLiteral("Browse..."))->click();
        QCOMPARE(mDialog->workspaceField()->text(), other);
        QCOMPARE(mDialog->table()->rowCount(), 0);

        // A plain file stands where the workspace folder should be, so no proofs folder can be
        // made beneath it and preparing has to fail.
        const QString file = productiontest::writeFile(mDir.filePath(QStringLiteral("plain")), "x");
        mDialog->workspaceField()->setText(file);
        mDialog->button(QStringLiteral("Prepare Workspace"))->click();
        QCOMPARE(mPrompter->lastText(), QStringLiteral("Could not prepare proof workspace."));
        QCOMPARE(mPrompter->messages.last().icon, QMessageBox::Critical);
    }

    // Follows one link from the click to the record, the page, the clipboard and the refreshed
    // listing, then makes a second one to show that it replaces the first.
    void secureLink()
    {
        // Both mail links of the page go to this sender; the record itself names none.
        QSettings().setValue(QStringLiteral("ProofApproval/senderEmail"), QStringLiteral("orders@labels.example"));
        // The suffix is in capitals and the page must still show the asset as an image. The file
        // has to exist, since a missing asset yields a warning paragraph instead.
        productiontest::writeFile(mWorkspace + QStringLiteral("/proofs/assets/label.PNG"), "png");
        QJsonObject content = proof("P-1.a_b", "proofs/assets/label.PNG");
        // Three traps in one value: a tag, text that already looks like an entity, and a
        // placeholder. Escaped once it reads "&lt;b&gt;&amp;lt; %2"; escaping in the wrong order
        // or filling placeholders twice would change it.
        content.insert(QStringLiteral("customerName"), QStringLiteral("<b>&lt; %2"));
        // A member the link code has no use for; it must survive the rewriting of the record.
        content.insert(QStringLiteral("kept"), QStringLiteral("yes"));
        const QString file = record(QStringLiteral("sent"), QStringLiteral("p1.proof.json"), content);
        mDialog->refreshProofQueues();

        mDialog->button(QStringLiteral("Generate Secure Link"))->click();
        // Without a selection the message has the dialog's general title. Once a proof is chosen,
        // refusals are titled "Generate Secure Link", as the tests below expect.
        QCOMPARE(mPrompter->messages.last().title, QStringLiteral("Proof Approval"));
        QCOMPARE(mPrompter->lastText(), QStringLiteral("Select a proof first."));

        select(0);
        const QDateTime before = QDateTime::currentDateTimeUtc();
        mDialog->button(QStringLiteral("Generate Secure Link"))->click();
        const QJsonObject updated = productiontest::readJson(file);
        const QString page = readPage(QStringLiteral("P-1.a_b"));
        QVERIFY(!page.isEmpty());

        // The page holds the token; the record only its digest.
        const QString token = pageToken(page);
        QCOMPARE(token.size(), 64);
        // The digest is taken over the token's hex text as it stands in the page, which lets an
        // answer be checked without the record holding the token.
        QCOMPARE(updated.value(QStringLiteral("approvalTokenSha256")).toString(), sha256Hex(token));
        // Searches the whole serialised record, so the token may not slip in through another
        // member such as the URL either.
        QVERIFY(!QJsonDocument(updated).toJson().contains(token.toUtf8()));
        const QString pagePath = mWorkspace + QStringLiteral("/proofs/portal/P-1.a_b.html");
        QCOMPARE(updated.value(QStringLiteral("approvalUrl")).toString(),
            QUrl::fromLocalFile(pagePath).toString());
        // The URL is absolute, while this path is relative to the workspace.
        QCOMPARE(updated.value(QStringLiteral("approvalPortalPath")).toString(),
            QStringLiteral("proofs/portal/P-1.a_b.html"));
        // The record lies in the sent folder but says "draft"; making a link must leave the status
        // as it was.
        QCOMPARE(updated.value(QStringLiteral("status")).toString(), QStringLiteral("draft"));
        QCOMPARE(updated.value(QStringLiteral("kept")).toString(), QStringLiteral("yes"));
        const QDateTime generated
            = QDateTime::fromString(updated.value("approvalLinkGeneratedAt").toString(), Qt::ISODateWithMs);
        const QDateTime expires
            = QDateTime::fromString(updated.value("approvalExpiresAt").toString(), Qt::ISODateWithMs);
        QVERIFY(generated >= before.addMSecs(-1));
        // The link is valid for 14 days, which is 1,209,600,000 ms, with up to five seconds of
        // tolerance.
        QVERIFY(qAbs(generated.msecsTo(expires) - qint64(14) * 24 * 3600 * 1000) < 5000);
        QVERIFY(updated.value("approvalExpiresAt").toString().endsWith(QLatin1Char('Z')));
        // The page carries the token in clear text, so neither the group nor others may read it;
        // the masked permissions must come out empty.
        QCOMPARE(QFile(pagePath).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
            QFileDevice::Permissions());

        QCOMPARE(
            QGuiApplication::clipboard()->text(), updated.value(QStringLiteral("approvalUrl")).toString());
        QCOMPARE(mWindow.status(), QStringLiteral("Proof approval link copied."));
        // The dialog lists the updated record.
        QCOMPARE(mDialog->entries().first().record.value(QStringLiteral("approvalTokenSha256")),
            updated.value(QStringLiteral("approvalTokenSha256")));

        // Values are escaped once, the ampersand first; placeholders inside values stay text.
        QVERIFY(page.startsWith(
            QStringLiteral("<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\">")));
        QVERIFY(page.contains(QStringLiteral("<title>Quillmark Vidavav Proof P-1.a_b</title>")));
        QVERIFY(page.contains(
            QStringLiteral(
                "<div class=\"meta\">Order o-1 \u00b7 Customer &lt;b&gt;&amp;lt; %2 \u00b7 Expires ")
            + updated.value("approvalExpiresAt").toString() + QStringLiteral("</div>")));
        QVERIFY(page.contains(QStringLiteral("<img class=\"proof\" src=\"")
            + htmlEscape(
                QUrl::fromLocalFile(mWorkspace + QStringLiteral("/proofs/assets/label.PNG")).toString())
            + QStringLiteral("\" alt=\"Proof asset\">")));
        // Two encodings lie on top of each other here: percent codes for the mail fields, with %20
        // for a blank and %0A for a line break, and then HTML, which turns the separating "&" into
        // "&amp;".
        QVERIFY(page.contains(
            QStringLiteral(
                "<a class=\"button\" href=\"mailto:orders@labels.example?subject=Approved%20proof%20P-1.a_b"
                "&amp;body=Approved%20proof%20P-1.a_b%0AToken:%20")
            + token + QStringLiteral("\">Approve by email</a>")));
        QVERIFY(page.contains(QStringLiteral("&amp;body=Rejected%20proof%20P-1.a_b%0AToken:%20") + token
            + QStringLiteral("%0AComment:\">Reject by email</a>")));

        // Again: a new token replaces the page and the record's link members.
        select(0);
        mDialog->button(QStringLiteral("Generate Secure Link"))->click();
        const QString second = pageToken(readPage(QStringLiteral("P-1.a_b")));
        QVERIFY(second != token);
        // The record now holds the digest of the second token only, so the first token no longer
        // matches it.
        QCOMPARE(productiontest::readJson(file).value(QStringLiteral("approvalTokenSha256")).toString(),
            sha256Hex(second));
    }

    // Each row breaks one rule, for the id or for the address, and leaves the other value good, so
    // the expected message names a single cause.
    void secureLinkRefusals_data()
    {
        QTest::addColumn<QString>("proofId");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("message");
        const QString badId = QStringLiteral("Proof ID '%1' cannot go into an approval link: use only letters, "
                                             "digits, '.', '_' and '-', starting with a letter or digit.");
        const QString badEmail = QStringLiteral("Customer e-mail '%1' is not a plain address such as "
                                                "name@example.com; the approval link was not made.");
        // The id becomes the page's file name, and a slash in it would point into another folder.
        QTest::newRow("path separator") << "a/b" << "shop@example.com" << badId.arg("a/b");
        // The id also goes into the mail links, where a bare "&" would begin a further field.
        QTest::newRow("id that adds a cc") << "P1&cc=evil@x.test" << "shop@example.com"
                                          << badId.arg("P1&cc=evil@x.test");
        QTest::newRow("id with markup") << "p<1>" << "shop@example.com" << badId.arg("p<1>");
        QTest::newRow("dot first") << ".hidden" << "shop@example.com" << badId.arg(".hidden");
        // In a mailto link everything after "?" is read as mail fields, so this address would
        // bring its own bcc.
        QTest::newRow("address that adds a bcc") << "P1" << "ada@example.com?bcc=leak@attacker.test"
                                                << badEmail.arg("ada@example.com?bcc=leak@attacker.test");
        QTest::newRow("two addresses") << "P1" << "ada@example.com,eve@example.com"
                                      << badEmail.arg("ada@example.com,eve@example.com");
        // Here the domain has no dot, and that is enough for the address to be refused.
        QTest::newRow("no domain") << "P1" << "ada@localhost" << badEmail.arg("ada@localhost");
        QTest::newRow("blank inside") << "P1" << "ada lovelace@example.com"
                                     << badEmail.arg("ada lovelace@example.com");
    }
    void secureLinkRefusals()
    {
        QFETCH(QString, proofId);
        QFETCH(QString, email);
        QFETCH(QString, message);
        QJsonObject content = proof(proofId);
        content.insert(QStringLiteral("customerEmail"), email);
        // The file has a plain name, so the bad id is met only in the record's content.
        const QString file = record(QStringLiteral("sent"), QStringLiteral("x.proof.json"), content);
        mDialog->refreshProofQueues();
        select(0);
        mDialog->button(QStringLiteral("Generate Secure Link"))->click();
        QCOMPARE(mPrompter->messages.last().title, QStringLiteral("Generate Secure Link"));
        QCOMPARE(mPrompter->lastText(), message);
        // The refresh has already made the portal folder, so an empty list means that no page was
        // written, not even for a moment's failure to leave behind.
        QCOMPARE(productiontest::fileNames(mWorkspace + QStringLiteral("/proofs/portal")), QStringList());
        // A refusal must come before the record is touched: not one link member may have been
        // added.
        QCOMPARE(productiontest::readJson(file), content);
    }

    // A link would rewrite the approved record, which then no longer counts as approved.
    void secureLinkLeavesAnApprovedProofAlone()
    {
        quorvel::operators::setActiveOperatorSetting(QStringLiteral("Ana"));
        productiontest::writeFile(mWorkspace + QStringLiteral("/proofs/assets/a.pdf"), "%PDF");
        record(QStringLiteral("sent"), QStringLiteral("ok.proof.json"), proof("ok"));
        mDialog->refreshProofQueues();
        select(0);
        mPrompter->onDialog = [](QDialog *) { return int(QDialog::Accepted); };
        mDialog->button(QStringLiteral("Approve"))->click();
        const QString approved = mWorkspace + QStringLiteral("/proofs/approved/ok.proof.json");
        // The state before any attempt: the readiness check accepts the proof. The same check is
        // repeated at the end to show that the attempts did not alter that.
        QCOMPARE(checkApprovedBatProof(true, approved).value(QStringLiteral("status")).toString(),
            QStringLiteral("approved"));
        // The same for a record whose status says so wherever it lies.
        QJsonObject typed = proof("typed");
        typed.insert(QStringLiteral("status"), QStringLiteral("approved"));
        // Draft is listed before approved, so this record becomes row 0 and the approved "ok"
        // proof row 1.
        record(QStringLiteral("draft"), QStringLiteral("typed.proof.json"), typed, 60);
        mDialog->refreshProofQueues();
        QCOMPARE(mDialog->table()->rowCount(), 2);

        for (int row = 0; row < 2; ++row) {
            // entries() and the table share their row numbers, so the entry gives the path and id
            // of the row that is about to be selected.
            const ProofListEntry entry = mDialog->entries().at(row);
            QFile file(entry.filePath);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The raw bytes are kept rather than the parsed object, so even a rewrite that changed
            // only the layout would be noticed.
            const QByteArray before = file.readAll();
            // Closed before the click, because on some platforms an open handle would itself
            // prevent the file from being replaced and so hide a write.
            file.close();
            // The text differs per row, so what row 0 left on the clipboard cannot pass for row 1.
            const QString clipboard = QStringLiteral("left alone %1").arg(row);
            QGuiApplication::clipboard()->setText(clipboard);
            select(row);
            const int shown = mPrompter->messages.size();
            mDialog->button(QStringLiteral("Generate Secure Link"))->click();
            // Exactly one more message, so the refusal is neither silent nor followed by a success
            // message.
            QCOMPARE(mPrompter->messages.size(), shown + 1);
            QCOMPARE(mPrompter->messages.last().title, QStringLiteral("Generate Secure Link"));
            QCOMPARE(mPrompter->lastText(),
                QStringLiteral("Proof '%1' is already approved: no approval link is made for it, and its "
                               "record stays as it is.")
                    .arg(entry.record.value(QStringLiteral("proofId")).toString()));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
            file.close();
            QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        }
        QCOMPARE(productiontest::fileNames(mWorkspace + QStringLiteral("/proofs/portal")), QStringList());
        QCOMPARE(checkApprovedBatProof(true, approved).value(QStringLiteral("status")).toString(),
            QStringLiteral("approved"));
    }

    // The file was cut off after the listing: the link is not written over it.
    void secureLinkNeverWritesOverARecordItCannotRead()
    {
        // The record is whole when it is listed, so the dialog holds a good copy in memory. The
        // link code must go by the file as it is at the click, or it would replace the damaged
        // content with that older copy.
        const QString file = record(QStringLiteral("sent"), QStringLiteral("c1.proof.json"), proof("c1"));
        mDialog->refreshProofQueues();
        const QByteArray cut = "{\"format\": \"TALV_PROOF_APPROVAL\", \"proofId\": \"c1\", \"customerEm";
        productiontest::writeFile(file, cut);
        select(0);
        mDialog->button(QStringLiteral("Generate Secure Link"))->click();
        QVERIFY(mPrompter->lastText().startsWith(QStringLiteral("The proof record ") + file
            + QStringLiteral(" is not valid JSON (")));
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The damaged bytes must remain exactly as they are, so nothing that could still be
        // recovered from them is lost.
        QCOMPARE(kept.readAll(), cut);
        QCOMPARE(productiontest::fileNames(mWorkspace + QStringLiteral("/proofs/portal")), QStringList());
    }

    void secureLinkNeedsACompleteRecord()
    {
        QJsonObject noAsset = proof("na");
        // Removes one required member only, so the message must list exactly that error below its
        // heading.
        noAsset.remove(QStringLiteral("assetPath"));
        record(QStringLiteral("draft"), QStringLiteral("na.proof.json"), noAsset);
        mDialog->refreshProofQueues();
        select(0);
        mDialog->button(QStringLiteral("Generate Secure Link"))->click();
        QCOMPARE(mPrompter->messages.last().title, QStringLiteral("Generate Secure Link"));
        QCOMPARE(
            mPrompter->lastText(), QStringLiteral("Proof has validation errors:\nassetPath is required"));
        // Reads the file again from disk, since the entry in memory would not show a write that
        // had not been listed yet.
        QVERIFY(!productiontest::readJson(mDialog->entries().at(0).filePath)
                     .contains(QStringLiteral("approvalTokenSha256")));
    }

    // The e-mail links as a mail program reads them: to the shop alone, with only a subject and
    // a body, whatever the address and id hold.
    void mailLinksCarryOnlyTheirOwnFields()
    {
        QJsonObject content = proof(QStringLiteral("P-9"));
        // Calls the page function directly, so expiry, token and sender are fixed values. The
        // apostrophe and the plus sign in the sender are legal in an address but easily damaged by
        // HTML or URL encoding.
        const QString page = proofPortalPage(content, QStringLiteral("2030-01-01T00:00:00.000Z"),
            QStringLiteral("ab12"), QString(), QStringLiteral("o'neil+labels@shop.example.com"));
        // Stopping at the first double quote is enough, because a quote inside the value is
        // written as &quot;.
        const QRegularExpression href(QStringLiteral("href=\"(mailto:[^\"]*)\""));
        QStringList bodies;
        for (QRegularExpressionMatchIterator it = href.globalMatch(page); it.hasNext();) {
            QString link = it.next().captured(1);
            // Undoes the HTML escaping as a browser would. The ampersand comes last: done first,
            // "&amp;lt;" would turn into "&lt;" and then wrongly into "<".
            link.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
                .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            // Strict mode refuses characters that are not allowed in a URL instead of repairing
            // them, so faulty encoding is not hidden.
            const QUrl url(link, QUrl::StrictMode);
            QVERIFY2(url.isValid(), qPrintable(link));
            QCOMPARE(url.scheme(), QStringLiteral("mailto"));
            QCOMPARE(url.path(), QStringLiteral("o'neil+labels@shop.example.com"));
            const QUrlQuery query(url);
            QStringList keys;
            for (const auto &item : query.queryItems())
                keys.append(item.first);
            // Exactly these two fields in this order; anything that leaked out of the address or
            // the id would show up as a further key.
            QCOMPARE(keys, (QStringList { "subject", "body" }));
            // Decodes fully, so %0A comes back as a line break and %20 as a blank, and the bodies
            // compare as a reader would see them.
            bodies.append(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded));
        }
        // The approving link comes first on the page. Only the rejecting one ends with "Comment:",
        // for the customer to continue.
        QCOMPARE(bodies,
            (QStringList { "Approved proof P-9\nToken: ab12", "Rejected proof P-9\nToken: ab12\nComment:" }));
    }

    // The customer's answer through the link approves the proof, and the ticket's readiness then
    // names the customer.
    void customerTokenFromThePageApprovesTheProof()
    {
        quorvel::operators::setActiveOperatorSetting(QStringLiteral("Ana"));
        productiontest::writeFile(mWorkspace + QStringLiteral("/proofs/assets/a.pdf"), "%PDF");
        record(QStringLiteral("sent"), QStringLiteral("t1.proof.json"), proof("t1"));
        mDialog->refreshProofQueues();
        select(0);
        mDialog->button(QStringLiteral("Generate Secure Link"))->click();
        // The page is the only place to get the token from, since the record holds just its
        // digest.
        const QString token = pageToken(readPage(QStringLiteral("t1")));
        QCOMPARE(token.size(), 64);

        select(0);
        // Fills in the form as an operator would after receiving the customer's answer: chooses
        // approval by token and enters it. The widgets are found by object name, so renaming them
        // in the form would make findChild return null here.
        mPrompter->onDialog = [token](QDialog *form) {
            form->findChild<QRadioButton *>(QStringLiteral("tokenApproval"))->setChecked(true);
            form->findChild<QLineEdit *>(QStringLiteral("tokenEdit"))->setText(token);
            return int(QDialog::Accepted);
        };
        mDialog->button(QStringLiteral("Approve"))->click();
        QCOMPARE(cell(mDialog->table(), 0, 0), QStringLiteral("Approved"));
        const QJsonObject check
            = checkApprovedBatProof(true, mWorkspace + QStringLiteral("/proofs/approved/t1.proof.json"));
        QCOMPARE(check.value(QStringLiteral("status")).toString(), QStringLiteral("approved"));
        // The name comes from the record's customer address, not from the active operator "Ana",
        // who only entered the token.
        QCOMPARE(check.value(QStringLiteral("approvedBy")).toString(), QStringLiteral("shop@example.com"));
        // The line goes on with the time of approval, which varies from run to run, so only its
        // start is compared.
        QVERIFY(approvedProofLine(check).startsWith(
            QStringLiteral("BAT proof t1 approved by shop@example.com (customer's approval link) at ")));
    }

    void assetFragments_data()
    {
        // "%1" in the expected fragment marks where the asset's URL goes. "create" tells whether a
        // file is written at the path before the call.
        QTest::addColumn<QString>("asset");
        QTest::addColumn<bool>("create");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("pdf") << "proofs/assets/p.pdf" << true
                             << "<p><a class=\"asset\" href=\"%1\">Open proof PDF / asset</a></p>";
        const QString missing
            = QStringLiteral("<p class=\"warning\">Proof asset is missing on this workstation.</p>");
        // The store's folder, or a file outside it, is never put into a customer's page.
        QTest::newRow("folder") << "proofs/assets" << false << missing;
        // This file and the next one are created, so the warning comes from where they lie and not
        // from their absence.
        QTest::newRow("outside the store") << "proofs/portal/other.png" << true << missing;
        // The path begins like one in the store but leads out of it through "..", so comparing
        // only the start of the text would let it pass.
        QTest::newRow("out by ..") << "proofs/assets/../portal/o.png" << true << missing;
        QTest::newRow("jpeg") << "proofs/assets/p.JPEG" << true
                              << "<img class=\"proof\" src=\"%1\" alt=\"Proof asset\">";
        QTest::newRow("missing") << "proofs/assets/none.png" << false
                                 << "<p class=\"warning\">Proof asset is missing on this workstation.</p>";
    }

    void assetFragments()
    {
        QFETCH(QString, asset);
        QFETCH(bool, create);
        QFETCH(QString, fragment);
        const QDir workspace(mWorkspace);
        // Makes the folder tree, which matters for the "folder" row: proofs/assets must really
        // exist there to show that a folder is not taken for an asset.
        ensureProofWorkspace(workspace);
        if (create)
            productiontest::writeFile(workspace.filePath(asset), "x");
        QCOMPARE(proofAssetFragment(workspace, proof("p", asset)),
            fragment.contains("%1")
                ? fragment.arg(htmlEscape(QUrl::fromLocalFile(workspace.filePath(asset)).toString()))
                : fragment);
    }

    // The customer's answer goes to the shop: the sender the record names, else the one the
    // settings name; where none is, the page has no mail link at all, and never one to the
    // customer's own address.
    void answerLinksGoToTheShop_data()
    {
        // An empty expected address means a page without mail links. An empty recordSender means
        // that the record has no senderEmail member.
        QTest::addColumn<QString>("recordSender");
        QTest::addColumn<QString>("settingSender");
        QTest::addColumn<QString>("expected");
        QTest::newRow("settings") << "" << "orders@labels.example" << "orders@labels.example";
        QTest::newRow("record first") << "proofs@print.example" << "orders@labels.example" << "proofs@print.example";
        // The address brings a mail field of its own, so it does not count as plain and the sender
        // from the settings is used.
        QTest::newRow("record not an address") << "me?cc=x@y.example" << "orders@labels.example"
                                               << "orders@labels.example";
        QTest::newRow("none") << "" << "" << "";
        // A setting that is no address is treated like a missing one; the page is still made, only
        // without links.
        QTest::newRow("setting not an address") << "" << "orders at labels" << "";
    }
    void answerLinksGoToTheShop()
    {
        QFETCH(QString, recordSender);
        QFETCH(QString, settingSender);
        QFETCH(QString, expected);
        QSettings().setValue(QStringLiteral("ProofApproval/senderEmail"), settingSender);
        productiontest::writeFile(mWorkspace + QStringLiteral("/proofs/assets/a.pdf"), "%PDF");
        QJsonObject content = proof(QStringLiteral("p3"));
        content.insert(QStringLiteral("customerEmail"), QStringLiteral("buyer@customer.example"));
        // Leaves the member out altogether, which is the case of a record that never named a
        // sender.
        if (!recordSender.isEmpty())
            content.insert(QStringLiteral("senderEmail"), recordSender);
        record(QStringLiteral("sent"), QStringLiteral("p3.proof.json"), content);
        mDialog->refreshProofQueues();
        select(0);
        mDialog->button(QStringLiteral("Generate Secure Link"))->click();
        const QString page = readPage(QStringLiteral("p3"));
        // The page and its token must be there in each row, so a missing page cannot make the
        // checks for absent links pass.
        QVERIFY(page.contains(QStringLiteral("<p class=\"token\">")));
        QVERIFY(!page.contains(QStringLiteral("mailto:buyer")));
        QStringList targets;
        // Stops at "?" or the closing quote, so only the recipient is captured, without subject
        // and body.
        const QRegularExpression href(QStringLiteral("href=\"mailto:([^?\"]*)"));
        for (QRegularExpressionMatchIterator it = href.globalMatch(page); it.hasNext();)
            targets.append(it.next().captured(1));
        if (expected.isEmpty()) {
            QCOMPARE(targets, QStringList());
            QVERIFY(page.contains(QStringLiteral("Reply to the message that brought you this page")));
        } else {
            // Twice the same address: once for the approving link and once for the rejecting one.
            QCOMPARE(targets, QStringList({ expected, expected }));
        }
    }

    void pageWithoutNameOrOrder()
    {
        // Without a customer name the page falls back to the e-mail address, and without an order
        // id it shows a dash, so neither place stays blank.
        QJsonObject bare = proof("bare");
        bare.remove(QStringLiteral("customerName"));
        bare.remove(QStringLiteral("orderId"));
        const QString page = proofPortalPage(
            bare, QStringLiteral("2025-01-15T00:00:00.000Z"), QStringLiteral("t"), QString(), QString());
        QVERIFY(page.contains(QStringLiteral(
            "Order - \u00b7 Customer shop@example.com \u00b7 Expires 2025-01-15T00:00:00.000Z")));
        // All five escaped characters at once. The ampersand has to be replaced first; otherwise
        // the "&" of a fresh "&lt;" would be escaped again to "&amp;lt;".
        QCOMPARE(htmlEscape(QStringLiteral("a&<>\"'")), QStringLiteral("a&amp;&lt;&gt;&quot;&#39;"));
    }

    void commandRunsTheDialogOverTheDefaultWorkspace()
    {
        QString listed;
        // The dialog belongs to runProofApproval, so it can be examined only in this callback. The
        // text is copied out here and compared after the call.
        mPrompter->onDialog = [&listed](QDialog *shown) {
            auto *dialog = qobject_cast<ProofApprovalDialog *>(shown);
            // If another kind of dialog were shown, the cast gives null and the text stays empty,
            // so the comparison below fails instead of crashing.
            listed = dialog ? dialog->diagnosticLines().first() : QString();
            return int(QDialog::Rejected);
        };
        runProofApproval(mWindow.host());
        QCOMPARE(listed, QStringLiteral("workspace=") + quorvel::defaultLabelServerWorkspace());
    }
};

PRODUCTION_TEST_MAIN(TestProofApprovalDialog)
#include "tst_proof_approval_dialog.moc"
