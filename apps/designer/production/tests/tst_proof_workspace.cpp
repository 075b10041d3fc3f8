// The customer proof store: folders, record checks, creating, importing and moving records,
// and the real cloud proof approval plug-in reading what the designer wrote.
#include "ProductionTestSupport.h"

#include "production/ProofApproval.h"
#include "production/ProofApprovalLink.h"
#include "production/ProofWorkspace.h"

#include "operators/UsersStore.h"

#include "output/PluginLookup.h"

#include <talv/plugins/AutomationJob.h>
#include <talv/plugins/AutomationResult.h>
#include <talv/plugins/IAutomationPlugin.h>
#include <talv/plugins/PluginCast.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QRadioButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace quorvel::production;
namespace operators = quorvel::operators;

namespace {

// Aggregate whose field order matters, because the tests fill it as { id, email, asset } and leave
// the last two to their defaults. A QString left null means the form field is not touched at all,
// which differs from an empty string.
struct ProofForm
{
    QString proofId;
    QString email;
    QString asset;
    QString name = QStringLiteral("Jam & Co");
    // The blanks and the line break around the text are there to be trimmed:
    // createCopiesTheAssetIntoTheStore() expects "matte please" in the record.
    QString comment = QStringLiteral("  matte please \n");
};

// QJsonObject returns its keys sorted, so an expected list must be written in alphabetical order
// and not in the order the record was filled.
QStringList keysOf(const QJsonObject &object)
{
    return object.keys();
}

} // namespace

// Each test drives the real store functions while a fake prompter answers the dialogs and records
// the messages. The temporary folder lives as long as the test object, so files written beside the
// workspace outlast a test function, whereas the workspace below it is emptied by init(). Tests
// therefore must not assume that the outer folder is clean.
class TestProofWorkspace : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    // A default QDir means the current directory, so init() must point this at the temporary
    // folder before anything is removed or written through it.
    QDir mWorkspace;
    // Made anew for each test, which is why tests can compare absolute counts of messages and
    // questions without subtracting earlier ones.
    std::unique_ptr<productiontest::FakePrompter> mPrompter;

    // Fills the Create Proof form as an operator would and presses OK.
    bool create(const ProofForm &values)
    {
        // The values are captured by copy because the handler stays in the prompter after create()
        // has returned, until another handler replaces it or cleanup() drops the prompter.
        mPrompter->onDialog = [values](QDialog *form) {
            // Skipping null strings keeps whatever the form itself put in the field. The lookup
            // result is used unchecked, so the object names are a contract with the form: renaming
            // a widget there crashes these tests instead of failing a comparison.
            const auto set = [form](const char *name, const QString &text) {
                if (!text.isNull())
                    form->findChild<QLineEdit *>(QLatin1String(name))->setText(text);
            };
            set("proofIdEdit", values.proofId);
            set("customerEmailEdit", values.email);
            set("customerNameEdit", values.name);
            set("orderIdEdit", QStringLiteral(" o-17 "));
            set("assetEdit", values.asset);
            form->findChild<QPlainTextEdit *>(QStringLiteral("operatorCommentEdit"))
                ->setPlainText(values.comment);
            // Stands for the button that closed the form; a handler returning Rejected takes the
            // cancel path instead.
            return int(QDialog::Accepted);
        };
        // True does not prove that a draft was written: createRefusals() gets true together with
        // "Could not write proof." Tests that care must look at the file or at the messages too.
        return createProofDraft(nullptr, mWorkspace);
    }

    // The entry as the dialog would list the file now.
    static ProofListEntry listed(const QString &path)
    {
        // The entry is a snapshot. Once the file is moved or rewritten it no longer fits the disk,
        // so tests call this again before the next move that should succeed.
        const QFileInfo file(path);
        QJsonObject record;
        // The outcome is not checked, so a cut-off or non-object file still yields an entry.
        // movesNeedTheRecordAsListed() depends on that to reach the refusal inside the move
        // itself.
        readProofRecordFile(path, nullptr, &record, nullptr);
        return { file.dir().dirName(), file.dir().dirName(), file.absoluteFilePath(), record, QString() };
    }

    // Reads the log from disk on each call, so the result includes events written since the
    // previous call.
    static QList<QJsonObject> auditTrail() { return operators::readAuditEvents(operators::auditLogPath()); }
    static QJsonObject lastAuditEvent()
    {
        // Held in a local because each auditTrail() call returns a fresh list; testing one list
        // for emptiness and taking the last item of another would read the log twice.
        const QList<QJsonObject> events = auditTrail();
        // With no events the caller gets an empty object, so its comparison fails with a readable
        // message where last() on an empty list would abort.
        return events.isEmpty() ? QJsonObject() : events.last();
    }
    static QStringList auditActions()
    {
        // The actions keep the order of the log, so last() on the result is the newest event. An
        // event without an action appears as an empty string and still counts.
        QStringList actions;
        for (const QJsonObject &event : auditTrail())
            actions.append(event.value(QStringLiteral("action")).toString());
        return actions;
    }
    // Gives lower-case hex, the spelling the audit trail uses for recordSha256. A file that cannot
    // be opened gives a null string, not the hash of empty content.
    static QString sha256Of(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly)
            ? QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex())
            : QString();
    }

    QString draft(const QString &proofId) const
    {
        // Only builds the path, for example proofs/draft/proof-1.proof.json for the id "proof-1",
        // and does not look at the disk. That makes it usable for checking that a draft is absent.
        return mWorkspace.filePath(QStringLiteral("proofs/draft/") + proofId + QStringLiteral(".proof.json"));
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so rows cannot
    // see each other's records.
    void init()
    {
        mWorkspace = QDir(mDir.filePath(QStringLiteral("ws")));
        // Leaves no workspace folder at all. Tests that place records by hand first call
        // ensureProofWorkspace() where they need the full tree, while createProofDraft() has to
        // cope with the missing folders itself.
        mWorkspace.removeRecursively();
        mPrompter = std::make_unique<productiontest::FakePrompter>();
        // Users and permissions written by an earlier test would otherwise decide what the
        // permission gate lets through in this one.
        QDir(operators::usersStoreFolder()).removeRecursively();
        // Starts without an active operator, so a test that needs a named one must set it, as the
        // token test does with "Ana".
        operators::setActiveOperatorSetting(QString());
    }

    // Releasing the prompter here means two never exist at once. Without this, init() would build
    // the new one before the assignment destroyed the old.
    void cleanup() { mPrompter.reset(); }

    void workspaceTree()
    {
        QVERIFY(ensureProofWorkspace(mWorkspace));
        // The folder name is passed as the failure text, since the loop would otherwise not show
        // which of the eight is missing.
        for (const char *folder : { "proofs/draft", "proofs/sent", "proofs/approved", "proofs/rejected",
                 "proofs/expired", "proofs/assets", "proofs/portal", "logs" })
            QVERIFY2(QFileInfo(mWorkspace.filePath(QLatin1String(folder))).isDir(), folder);

        // Below a plain file nothing can be made.
        const QString file = productiontest::writeFile(mDir.filePath(QStringLiteral("plain")), "x");
        // The parent of the requested workspace is a regular file, so creating the folders must
        // fail and the failure must reach the caller as false.
        QVERIFY(!ensureProofWorkspace(QDir(file + QStringLiteral("/ws"))));
    }

    void recordChecks_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QStringList>("messages");
        // The rows pick their expected messages from this list by index, and the list also fixes
        // the order in which the checks report. Reordering it changes the meaning of all.at(1) and
        // the others below.
        const QStringList all { "format must be TALV_PROOF_APPROVAL", "proofId is required",
            "customerEmail is required", "assetPath is required" };
        // The smallest record that passes. It has no status, so a missing status is not a
        // validation error.
        const QJsonObject good { { "format", "TALV_PROOF_APPROVAL" }, { "proofId", "p" },
            { "customerEmail", "c@x" }, { "assetPath", "a.pdf" } };
        // All four messages are expected together, so validation has to go on after the first
        // problem.
        QTest::newRow("empty") << QJsonObject() << all;
        QTest::newRow("valid") << good << QStringList();
        // The next rows change this one copy step by step; a change stays in force until the
        // record is set back to the good one.
        QJsonObject record = good;
        record.insert(QStringLiteral("format"), QStringLiteral("talv_proof_approval"));
        QTest::newRow("format case") << record << QStringList { all.at(0) };
        // The format is compared exactly and not trimmed, so a leading blank fails. The proofId
        // and assetPath rows below go the other way: there, text made only of blanks counts as
        // missing.
        record.insert(QStringLiteral("format"), QStringLiteral(" TALV_PROOF_APPROVAL"));
        QTest::newRow("format blank") << record << QStringList { all.at(0) };
        // Restores the valid format; without it the following rows would also report message 0.
        record = good;
        record.insert(QStringLiteral("proofId"), QStringLiteral("   "));
        QTest::newRow("blank id") << record << QStringList { all.at(1) };
        // A number is not accepted as an id even though it could be printed as "7". This
        // overwrites the blank id of the previous row, so the two expected messages come from the
        // number and from the blank asset.
        record.insert(QStringLiteral("proofId"), 7);
        record.insert(QStringLiteral("assetPath"), QStringLiteral(" "));
        QTest::newRow("numeric id, blank asset") << record << QStringList { all.at(1), all.at(3) };
    }

    void recordChecks()
    {
        QFETCH(QJsonObject, record);
        QFETCH(QStringList, messages);
        QCOMPARE(validateProofJson(record), messages);
    }

    void assetPaths()
    {
        // A relative path is taken from the workspace root and not from the folder of the record.
        // The file does not exist here, so resolving must not depend on that.
        QCOMPARE(resolveProofAssetPath(mWorkspace, { { "assetPath", "proofs/assets/a.pdf" } }),
            mWorkspace.filePath(QStringLiteral("proofs/assets/a.pdf")));
        // An absolute path comes back unchanged. Resolving therefore does not confine a path to
        // the store; the import makes that check separately.
        QCOMPARE(resolveProofAssetPath(mWorkspace, { { "assetPath", "/srv/a.pdf" } }),
            QStringLiteral("/srv/a.pdf"));
        // A value that is not a string gives an empty path, not the text "3".
        QCOMPARE(resolveProofAssetPath(mWorkspace, { { "assetPath", 3 } }), QString());
    }

    void createCopiesTheAssetIntoTheStore()
    {
        const QString asset
            = productiontest::writeFile(mDir.filePath(QStringLiteral("label.pdf")), "%PDF first");
        // The email has blanks on both sides, so the comparison further down shows that the form's
        // text is trimmed before it is stored.
        QVERIFY(create({ "proof-1", " shop@example.com ", asset }));
        const QJsonObject record = productiontest::readJson(draft(QStringLiteral("proof-1")));
        // Comparing the complete key list makes a key added to new drafts fail here as well as a
        // lost one. It also shows that a new draft carries no approval marks.
        QCOMPARE(keysOf(record),
            (QStringList { "assetPath", "createdAt", "customerEmail", "customerName", "format",
                "operatorComment", "orderId", "proofId", "status" }));
        // The stored name is the proof id, a hyphen and the original file name. The record holds
        // it relative to the workspace and does not refer to the file the operator picked.
        QCOMPARE(record.value(QStringLiteral("assetPath")).toString(),
            QStringLiteral("proofs/assets/proof-1-label.pdf"));
        QCOMPARE(
            record.value(QStringLiteral("customerEmail")).toString(), QStringLiteral("shop@example.com"));
        QCOMPARE(record.value(QStringLiteral("orderId")).toString(), QStringLiteral("o-17"));
        QCOMPARE(record.value(QStringLiteral("operatorComment")).toString(), QStringLiteral("matte please"));
        QCOMPARE(record.value(QStringLiteral("status")).toString(), QStringLiteral("draft"));
        QVERIFY(mPrompter->messages.isEmpty());
    }

    // Two customers' artwork of one file name, and one proof id made twice: every proof gets its
    // own stored file, and none is ever shown another record's.
    void everyProofHasItsOwnAsset()
    {
        const QString a
            = productiontest::writeFile(mDir.filePath(QStringLiteral("custA/proof.png")), "artwork A");
        const QString b
            = productiontest::writeFile(mDir.filePath(QStringLiteral("custB/proof.png")), "artwork B");
        // The odd file name is chosen for the collision below: "A" joined to "x-proof.png" gives
        // the same name as "A-x" joined to "proof.png".
        const QString c
            = productiontest::writeFile(mDir.filePath(QStringLiteral("custC/x-proof.png")), "artwork C");
        const QString d
            = productiontest::writeFile(mDir.filePath(QStringLiteral("custD/proof.png")), "artwork D");
        // Reads the draft anew on each call, so the same id can be checked before and after its
        // record is replaced.
        const auto assetOf = [this](const QString &proofId) {
            return productiontest::readJson(draft(proofId)).value(QStringLiteral("assetPath")).toString();
        };
        // A missing file gives empty bytes, which cannot equal any of the expected artwork texts.
        const auto content = [this](const QString &relative) {
            QFile file(mWorkspace.filePath(relative));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QVERIFY(create({ "A", "a@example.com", a }));
        QVERIFY(create({ "B", "b@example.com", b }));
        // "A" + "x-proof.png" joins to the name "A-x-proof.png"; "A-x" + "proof.png" must not share it.
        QVERIFY(create({ "A-x", "d@example.com", d }));
        // The same id again replaces the draft only when the user agrees.
        QVERIFY(!create({ "A", "a@example.com", c }));
        // No answer has been queued for this question and the creation is refused. The list holds
        // one entry, so the three creations before it asked nothing.
        QCOMPARE(mPrompter->questions,
            QStringList { "Proof A is already a draft (" + draft(QStringLiteral("A")) + "). Replace it?" });
        // No is the preselected button, so confirming without reading leaves the existing draft
        // alone.
        QCOMPARE(mPrompter->questionDefaults.last(), QMessageBox::No);
        // After the refusal the draft still names its first artwork.
        QCOMPARE(assetOf("A"), QStringLiteral("proofs/assets/A-proof.png"));
        // Queues the consent for the next question; the same creation then goes through.
        mPrompter->questionAnswers = { QMessageBox::Yes };
        QVERIFY(create({ "A", "a@example.com", c }));
        QCOMPARE(assetOf("B"), QStringLiteral("proofs/assets/B-proof.png"));
        QCOMPARE(assetOf("A-x"), QStringLiteral("proofs/assets/A-x-proof.png"));
        // A-x-proof.png already belongs to proof A-x, so the copy gets "-2" before its extension.
        // Reusing the name would either overwrite the other customer's artwork or show it to the
        // wrong one.
        QCOMPARE(assetOf("A"), QStringLiteral("proofs/assets/A-x-proof-2.png"));
        // The first artwork of A is still on disk although no draft names it now: replacing a
        // draft does not delete its old asset.
        QCOMPARE(content("proofs/assets/A-proof.png"), QByteArray("artwork A"));
        QCOMPARE(content("proofs/assets/B-proof.png"), QByteArray("artwork B"));
        QCOMPARE(content(assetOf("A-x")), QByteArray("artwork D"));
        QCOMPARE(content(assetOf("A")), QByteArray("artwork C"));
        QVERIFY(mPrompter->messages.isEmpty());

        // An id another queue holds names its files and its approval page: refused.
        productiontest::writeFile(mWorkspace.filePath(QStringLiteral("proofs/sent/S.proof.json")), "{}");
        // Unlike a second draft of the same id, a clash with another queue offers no replacement;
        // the operator has to pick another id.
        QVERIFY(!create({ "S", "s@example.com", a }));
        QCOMPARE(mPrompter->lastText(),
            "A proof with the ID S is already in the Sent queue ("
                + mWorkspace.filePath(QStringLiteral("proofs/sent/S.proof.json"))
                + "). Choose another proof ID.");
        QVERIFY(!QFileInfo::exists(draft(QStringLiteral("S"))));

        // No artwork, or one that cannot be copied: no proof.
        QVERIFY(!create({ "D", "d@example.com", QStringLiteral(" /nowhere/x.pdf ") }));
        QCOMPARE(mPrompter->lastText(), QStringLiteral("The proof asset /nowhere/x.pdf does not exist."));
        // A folder is passed as the artwork. It exists, so it gets past the "does not exist" check
        // and fails only when it is copied, which is a different message and a critical icon.
        QVERIFY(!create({ "E", "e@example.com", mDir.filePath(QStringLiteral("custA")) }));
        QVERIFY2(mPrompter->lastText().startsWith(
                     "Could not copy the proof asset " + mDir.filePath(QStringLiteral("custA")) + " into "),
            qPrintable(mPrompter->lastText()));
        QCOMPARE(mPrompter->messages.last().icon, QMessageBox::Critical);
        QVERIFY(!QFileInfo::exists(draft(QStringLiteral("D"))));
        QVERIFY(!QFileInfo::exists(draft(QStringLiteral("E"))));
        // The refused creations of S, D and E left no copy behind. The four files are those of
        // three drafts plus the replaced artwork of A.
        QCOMPARE(productiontest::fileNames(mWorkspace.filePath(QStringLiteral("proofs/assets"))),
            (QStringList { "A-proof.png", "A-x-proof-2.png", "A-x-proof.png", "B-proof.png" }));
    }

    void createRefusals()
    {
        // Cancelled.
        mPrompter->onDialog = [](QDialog *) { return int(QDialog::Rejected); };
        QVERIFY(!createProofDraft(nullptr, mWorkspace));

        // The null asset leaves the field as the form opened it, and the record then fails
        // validation before anything is written.
        QVERIFY(!create({ "proof-3", "shop@example.com", QString() }));
        QCOMPARE(
            mPrompter->lastText(), QStringLiteral("Proof has validation errors:\nassetPath is required"));
        QCOMPARE(mPrompter->messages.last().title, QStringLiteral("Create Proof"));
        QVERIFY(!QFileInfo::exists(draft(QStringLiteral("proof-3"))));

        // An id that would name a file outside the draft folder is not written.
        QVERIFY(create({ "../../escaped", "shop@example.com", QStringLiteral("a.pdf") }));
        QCOMPARE(mPrompter->lastText(), QStringLiteral("Could not write proof."));
        QCOMPARE(mPrompter->messages.last().icon, QMessageBox::Critical);
        QVERIFY(!QFileInfo::exists(mDir.filePath(QStringLiteral("escaped.proof.json"))));
        QVERIFY(!QFileInfo::exists(mWorkspace.filePath(QStringLiteral("escaped.proof.json"))));
        // Nor one that would be a hidden file no queue lists.
        const QString asset = productiontest::writeFile(mDir.filePath(QStringLiteral("h.png")), "png");
        // Remembers the count because the earlier refusals have already left messages; the next
        // creation must add exactly one.
        const qsizetype shown = mPrompter->messages.size();
        QVERIFY(create({ ".hidden", "shop@example.com", asset }));
        QCOMPARE(mPrompter->messages.size(), shown + 1);
        QCOMPARE(mPrompter->lastText(), QStringLiteral("Could not write proof."));
        QVERIFY(!QFileInfo::exists(draft(QStringLiteral(".hidden"))));
    }

    void createFormDefaults()
    {
        QString proposed;
        // The local is captured by reference, so this handler must not run after the function has
        // returned.
        mPrompter->onDialog = [&proposed](QDialog *form) {
            proposed = form->findChild<QLineEdit *>(QStringLiteral("proofIdEdit"))->text();
            return int(QDialog::Rejected);
        };
        // The return value is left aside, since the form is rejected and only the proposed id
        // matters.
        createProofDraft(nullptr, mWorkspace);
        // Checks the shape only, such as proof-12345678-123456, because the digits differ from run
        // to run.
        QVERIFY(QRegularExpression(QStringLiteral("^proof-\\d{8}-\\d{6}$")).match(proposed).hasMatch());
    }

    void importLandsAsADraft()
    {
        // A record that claims an approval given elsewhere: here it starts again as a draft.
        productiontest::writeFile(mWorkspace.filePath(QStringLiteral("proofs/assets/a.pdf")), "%PDF");
        // The record has no proofId on purpose. The id is then taken from the file name without
        // ".proof.json", which gives "order-17".
        const QString file = productiontest::writeFile(mDir.filePath(QStringLiteral("order-17.proof.json")),
            R"({"format": "TALV_PROOF_APPROVAL", "customerEmail": "c@x", "assetPath": "proofs/assets/a.pdf", "status": "approved",
                "approvedBy": "someone", "approvedAt": "2025-01-01T00:00:00.000Z", "approvalMethod": "operator",
                "approvalTokenSha256": "abc", "extra": 1})");
        // One queued answer serves one file choice. The last call of this test finds none left and
        // therefore acts as a cancelled choice.
        mPrompter->fileAnswers = { file };
        QVERIFY(importProofJson(nullptr, mWorkspace));
        QCOMPARE(mPrompter->fileTitles, QStringList { "Import Proof JSON" });
        // Two separate notices: the missing id is reported but does not stop the import, and the
        // claimed approval is reported as reset to draft.
        QCOMPARE(mPrompter->messages.size(), 2);
        QCOMPARE(mPrompter->messages.first().text, QStringLiteral("Proof has validation errors:\nproofId is required"));
        QCOMPARE(mPrompter->lastText(),
            QStringLiteral("Proof order-17 was imported as a draft, although its file said \"approved\". Approve it "
                           "here once the customer has approved it."));
        const QJsonObject record = productiontest::readJson(draft(QStringLiteral("order-17")));
        QCOMPARE(record.value(QStringLiteral("status")).toString(), QStringLiteral("draft"));
        // The marks that say who approved, when and how must go, or a draft would carry an
        // approval that was not given in this store.
        for (const char *mark : { "approvedBy", "approvedAt", "approvalMethod" })
            QVERIFY2(!record.contains(QLatin1String(mark)), mark);
        // Keys the store does not know pass through the import unchanged.
        QCOMPARE(record.value(QStringLiteral("extra")).toInt(), 1);
        // The token hash stays in the record. It is what a customer's token is compared with and
        // does not by itself say that anyone approved.
        QCOMPARE(record.value(QStringLiteral("approvalTokenSha256")).toString(), QStringLiteral("abc"));

        // Imported again: the draft is replaced only when the user agrees.
        mPrompter->fileAnswers = { file };
        // True although the draft is not changed: as with the bad id below, it does not tell
        // whether a record was written. A cancelled file choice gives false.
        QVERIFY(importProofJson(nullptr, mWorkspace));
        QCOMPARE(mPrompter->questions.size(), 1);
        QVERIFY(mPrompter->questions.last().startsWith(QStringLiteral("Proof order-17 is already a draft")));
        // The whole record is compared, so even a rewritten time or status would show.
        QCOMPARE(productiontest::readJson(draft(QStringLiteral("order-17"))), record);

        // An id with a path separator writes nothing.
        const QString bad = productiontest::writeFile(mDir.filePath(QStringLiteral("bad.json")),
            R"({"format": "TALV_PROOF_APPROVAL", "proofId": "a/b", "customerEmail": "c@x", "assetPath": "proofs/assets/a.pdf"})");
        mPrompter->fileAnswers = { bad };
        QVERIFY(importProofJson(nullptr, mWorkspace));
        QCOMPARE(mPrompter->lastText(), QStringLiteral("Could not import proof."));
        // The asset of the bad record is a stored file, so its id is the only reason for refusal,
        // and no subfolder "a" may appear in the queue either.
        QCOMPARE(productiontest::fileNames(mWorkspace.filePath(QStringLiteral("proofs/draft"))),
            QStringList { "order-17.proof.json" });

        // Cancelled.
        QVERIFY(!importProofJson(nullptr, mWorkspace));
    }

    // The asset of an imported record is opened on this desktop and embedded in the customer's
    // page: it must be a file of the store, however the path reaches it.
    void importedAssetsStayInTheStore_data()
    {
        QTest::addColumn<QString>("assetPath"); // %1: the workspace, %2: outside it
        QTest::addColumn<bool>("imported");
        QTest::newRow("stored") << "proofs/assets/ok.png" << true;
        QTest::newRow("stored, absolute") << "%1/proofs/assets/ok.png" << true;
        // The path leaves proofs/draft and comes back into proofs/assets, so it must be judged by
        // where it ends and not by whether it contains "..".
        QTest::newRow("stored, through ..") << "proofs/draft/../assets/ok.png" << true;
        QTest::newRow("parent folder") << "../private.png" << false;
        // It begins like a stored asset, but three steps up from proofs/assets lead through proofs
        // and the workspace to the folder above it. Comparing only the beginning of the path would
        // accept it.
        QTest::newRow("out of the store by ..") << "proofs/assets/../../../private.png" << false;
        QTest::newRow("absolute outside") << "%2/private.png" << false;
        // The path itself lies inside the store; only following the link shows that the content
        // comes from outside.
        QTest::newRow("link out of the store") << "proofs/assets/link.png" << false;
        QTest::newRow("missing in the store") << "proofs/assets/missing.png" << false;
        // The folder is inside the allowed place but is not a file, so a check on location alone
        // would not do.
        QTest::newRow("the store itself") << "proofs/assets" << false;
        // Being inside the workspace is not enough: the file must lie below proofs/assets.
        QTest::newRow("a record") << "proofs/draft/other.proof.json" << false;
    }
    void importedAssetsStayInTheStore()
    {
        QFETCH(QString, assetPath);
        QFETCH(bool, imported);
        // The asset folder must exist before the link can be made in it.
        QVERIFY(ensureProofWorkspace(mWorkspace));
        productiontest::writeFile(mWorkspace.filePath(QStringLiteral("proofs/assets/ok.png")), "png");
        productiontest::writeFile(mWorkspace.filePath(QStringLiteral("proofs/draft/other.proof.json")), "{}");
        const QString outside
            = productiontest::writeFile(mDir.filePath(QStringLiteral("private.png")), "secret");
        // A link cannot be created over an existing name, so a leftover is removed first; removing
        // nothing does no harm.
        QFile::remove(mWorkspace.filePath(QStringLiteral("proofs/assets/link.png")));
        QVERIFY(QFile::link(outside, mWorkspace.filePath(QStringLiteral("proofs/assets/link.png"))));
        const QString asset = assetPath.arg(mWorkspace.absolutePath(), mDir.path());
        // Written through QJsonDocument so that special characters in the temporary path are
        // escaped properly.
        const QString file = productiontest::writeFile(mDir.filePath(QStringLiteral("in.json")),
            QJsonDocument(QJsonObject { { "format", "TALV_PROOF_APPROVAL" }, { "proofId", "imp" },
                              { "customerEmail", "c@x" }, { "assetPath", asset } })
                .toJson());
        mPrompter->fileAnswers = { file };
        // The call returns true in accepted and refused rows alike, so the draft file decides the
        // outcome.
        QVERIFY(importProofJson(nullptr, mWorkspace));
        QCOMPARE(QFileInfo::exists(draft(QStringLiteral("imp"))), imported);
        if (imported) {
            QVERIFY(mPrompter->messages.isEmpty());
            // The accepted path is stored exactly as it was given: "proofs/draft/../assets/ok.png"
            // is not shortened.
            QCOMPARE(productiontest::readJson(draft(QStringLiteral("imp")))
                         .value(QStringLiteral("assetPath"))
                         .toString(),
                asset);
        } else {
            QCOMPARE(mPrompter->messages.size(), 1);
            QCOMPARE(mPrompter->messages.last().icon, QMessageBox::Critical);
            // The message repeats the path as the record wrote it and names the folder where the
            // asset belongs, so the operator can correct the file.
            QCOMPARE(mPrompter->lastText(),
                "Could not import proof.\nIts asset \"" + asset + "\" is not a file in "
                    + mWorkspace.absoluteFilePath(QStringLiteral("proofs/assets"))
                    + ". Copy the asset there and name it in the record, then import it again.");
        }
    }

    void moveBetweenQueues()
    {
        const QString asset = productiontest::writeFile(mDir.filePath(QStringLiteral("a.png")), "png");
        QVERIFY(create({ "proof-9", "shop@example.com", asset }));
        const QString source = draft(QStringLiteral("proof-9"));
        // Taken while the proof is still a draft; it serves the first move only, because
        // afterwards its path no longer exists.
        ProofListEntry entry = listed(source);

        // A null entry stands for nothing selected and has to end in a message.
        QVERIFY(
            !moveProofToStatus(nullptr, mWorkspace, nullptr, QStringLiteral("sent"), QStringLiteral("sent")));
        QCOMPARE(mPrompter->lastText(), QStringLiteral("Select a proof first."));

        QVERIFY(moveProofToStatus(nullptr, mWorkspace, &entry, QStringLiteral("sent"), QStringLiteral("sent")));
        const QString sent = mWorkspace.filePath(QStringLiteral("proofs/sent/proof-9.proof.json"));
        QVERIFY(!QFileInfo::exists(source));
        QJsonObject record = productiontest::readJson(sent);
        QCOMPARE(record.value(QStringLiteral("status")).toString(), QStringLiteral("sent"));
        QCOMPARE(record.value(QStringLiteral("customerName")).toString(), QStringLiteral("Jam & Co"));
        // The time depends on the clock, so only its presence is checked.
        QVERIFY(!record.value(QStringLiteral("statusUpdatedAt")).toString().isEmpty());
        const QJsonObject moved = lastAuditEvent();
        QCOMPARE(moved.value(QStringLiteral("action")).toString(), QStringLiteral("proof-status-changed"));
        QCOMPARE(moved.value(QStringLiteral("details")).toObject().value(QStringLiteral("to")).toString(),
            QStringLiteral("sent"));

        // Approve names who approved it in the record and in the trail.
        QVERIFY(productiontest::approveAsOperator(mWorkspace, sent, *mPrompter));
        const QString approved = mWorkspace.filePath(QStringLiteral("proofs/approved/proof-9.proof.json"));
        QVERIFY(!QFileInfo::exists(sent));
        record = productiontest::readJson(approved);
        QCOMPARE(record.value(QStringLiteral("status")).toString(), QStringLiteral("approved"));
        QCOMPARE(record.value(QStringLiteral("approvedBy")).toString(), QStringLiteral("Ana"));
        QCOMPARE(record.value(QStringLiteral("approvalMethod")).toString(), QStringLiteral("operator"));
        const QJsonObject event = lastAuditEvent();
        QCOMPARE(event.value(QStringLiteral("action")).toString(), QStringLiteral("proof-approved"));
        const QJsonObject details = event.value(QStringLiteral("details")).toObject();
        QCOMPARE(details.value(QStringLiteral("proofId")).toString(), QStringLiteral("proof-9"));
        QCOMPARE(details.value(QStringLiteral("approvedBy")).toString(), QStringLiteral("Ana"));
        QCOMPARE(details.value(QStringLiteral("method")).toString(), QStringLiteral("operator"));
        // The trail holds the canonical path, so the expected one is resolved as well; otherwise a
        // temporary folder reached through a link would not compare equal.
        QCOMPARE(details.value(QStringLiteral("recordPath")).toString(), QFileInfo(approved).canonicalFilePath());
        // The hash must be that of the approved file as it lies on disk, so the event has to be
        // made from the final content. Hashing the record before its last change would fail here.
        QCOMPARE(details.value(QStringLiteral("recordSha256")).toString(), sha256Of(approved));

        // Into the queue it is in: approved again in place.
        QVERIFY(productiontest::approveAsOperator(mWorkspace, approved, *mPrompter));
        QVERIFY(QFileInfo::exists(approved));

        // A file of that name in the target queue stops the move; both stay.
        entry = listed(approved);
        const QString rejected = productiontest::writeFile(
            mWorkspace.filePath(QStringLiteral("proofs/rejected/proof-9.proof.json")), "{}");
        QVERIFY(!moveProofToStatus(
            nullptr, mWorkspace, &entry, QStringLiteral("rejected"), QStringLiteral("rejected")));
        QCOMPARE(mPrompter->lastText(), QStringLiteral("Target file already exists."));
        QVERIFY(QFileInfo::exists(approved));
        // The file in the way still holds its empty object, which shows that the refused move did
        // not overwrite it.
        QCOMPARE(productiontest::readJson(rejected), QJsonObject());

        // Leaving the approved queue drops the approval marks.
        QFile::remove(rejected);
        QVERIFY(moveProofToStatus(nullptr, mWorkspace, &entry, QStringLiteral("rejected"), QStringLiteral("rejected")));
        // The path is the one that held the placeholder file; it now holds the moved record.
        record = productiontest::readJson(rejected);
        QCOMPARE(record.value(QStringLiteral("status")).toString(), QStringLiteral("rejected"));
        QVERIFY(!record.contains(QStringLiteral("approvedBy")));
    }

    // Approve and the other moves rewrite the record: never from what the list made of a file it
    // could not read, and never over a change made since the list was read.
    void movesNeedTheRecordAsListed_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("content"); // on disk when the command runs
        QTest::addColumn<bool>("listedAsOnDisk");
        QTest::addColumn<QString>("message"); // %1: the record file
        // The line break and indentation inside the raw string are part of the record. The cut two
        // letters into "sent" keeps 128 bytes, and the expected message names byte 129, so
        // indenting the second line differently changes that number.
        const QByteArray whole = R"({"format": "TALV_PROOF_APPROVAL", "proofId": "p-2", "customerEmail": "c@x.test",
            "assetPath": "a.pdf", "status": "sent"})";
        // Cut off inside the status, as a full disk leaves it.
        const QByteArray cutOff = whole.left(whole.indexOf("sent") + 2);
        // The arg() calls below put in texts that contain a %1 of their own. arg() does not scan
        // inserted text again, so that marker survives until the test fills in the record path.
        const QString unreadable = QStringLiteral("%1\nThe proof was left as it is.");
        // The entry is made from the same broken file, so it is the unreadable content and not a
        // difference from the listing that stops the move.
        QTest::newRow("approve a cut-off record")
            << "approved" << cutOff << true
            << unreadable.arg(QStringLiteral("The proof record %1 is not valid JSON (unterminated string at byte 129)."));
        // The same refusal is expected for a plain move, so the check cannot sit in the approval
        // alone.
        QTest::newRow("reject a cut-off record")
            << "rejected" << cutOff << true
            << unreadable.arg(QStringLiteral("The proof record %1 is not valid JSON (unterminated string at byte 129)."));
        // Valid JSON of the wrong kind: parsing succeeds, and the move must still refuse because
        // there is no object to rewrite.
        QTest::newRow("approve an array") << "approved" << QByteArray("[1, 2]") << true
                                          << unreadable.arg(QStringLiteral("The proof record %1 holds no JSON object."));
        // The file is whole and valid here, so the difference from the listing is the only reason
        // to refuse.
        QTest::newRow("approve a record changed since the listing")
            << "approved" << whole << false
            << QStringLiteral("The proof record %1 changed since the list was read. Refresh the list and check it again.");
        QTest::newRow("expire a record changed since the listing")
            << "expired" << whole << false
            << QStringLiteral("The proof record %1 changed since the list was read. Refresh the list and check it again.");
        // Cutting the key out of the text leaves valid JSON that matches its listing, so this row
        // gets as far as record validation.
        QTest::newRow("approve a record without asset")
            << "approved" << QByteArray(whole).replace("\"assetPath\": \"a.pdf\",", "") << true
            << QStringLiteral("Proof has validation errors:\nassetPath is required");
    }
    void movesNeedTheRecordAsListed()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, content);
        QFETCH(bool, listedAsOnDisk);
        QFETCH(QString, message);
        QVERIFY(ensureProofWorkspace(mWorkspace));
        const QString path = productiontest::writeFile(
            mWorkspace.filePath(QStringLiteral("proofs/sent/p-2.proof.json")), content);
        ProofListEntry entry = listed(path);
        // Imitates a change on disk from the other side: the listed copy is altered and the file
        // left alone, so the two differ while the content column still describes the file.
        if (!listedAsOnDisk)
            entry.record.insert(QStringLiteral("customerName"), QStringLiteral("as listed"));
        // With an operator chosen, a refused approval cannot be put down to a missing name.
        operators::setActiveOperatorSetting(QStringLiteral("Ana"));

        QVERIFY(!moveProofToStatus(nullptr, mWorkspace, &entry, target, target));
        // The validation message has no place for the path, and arg() on such a text would print a
        // warning, so it is used as it is.
        QCOMPARE(mPrompter->lastText(), message.contains(QLatin1String("%1")) ? message.arg(path) : message);
        // Nothing was written anywhere: the file is byte for byte what it was.
        QFile file(path);
        // Compares raw bytes, since parsing would hide a rewrite with other spacing and cannot
        // read the cut-off record at all.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
        // A move that wrote the target first and failed later would leave a file here.
        QCOMPARE(productiontest::fileNames(mWorkspace.filePath(QStringLiteral("proofs/") + target)), QStringList());
        QVERIFY(!auditActions().contains(QStringLiteral("proof-approved")));
    }

    void approvalWithTheCustomersToken()
    {
        QVERIFY(ensureProofWorkspace(mWorkspace));
        // Sixty-four characters, 32 times "5f".
        const QString token = QStringLiteral("5f").repeated(32);
        // Three days ahead, so the link is still valid and expiry cannot be what refuses the wrong
        // token.
        const QString expiry = QDateTime::currentDateTimeUtc().addDays(3).toString(Qt::ISODateWithMs);
        // The hash is stored in upper case, so the approval further down succeeds only if the
        // comparison ignores case.
        QJsonObject content { { "format", "TALV_PROOF_APPROVAL" }, { "proofId", "p-3" },
            { "customerEmail", "buyer@example.org" }, { "assetPath", "a.pdf" }, { "status", "sent" },
            { "approvalTokenSha256", sha256Hex(token).toUpper() }, { "approvalExpiresAt", expiry } };
        const QString path = productiontest::writeFile(
            mWorkspace.filePath(QStringLiteral("proofs/sent/p-3.proof.json")), QJsonDocument(content).toJson());
        operators::setActiveOperatorSetting(QStringLiteral("Ana"));

        // Lists the record again on each try, so the entry agrees with the file and the token
        // alone decides.
        const auto approveWith = [this, path](const QString &typed) {
            mPrompter->onDialog = [typed](QDialog *form) {
                // The token field counts only with this choice set; the other way of approving is
                // by the operator's own word.
                form->findChild<QRadioButton *>(QStringLiteral("tokenApproval"))->setChecked(true);
                form->findChild<QLineEdit *>(QStringLiteral("tokenEdit"))->setText(typed);
                return int(QDialog::Accepted);
            };
            const ProofListEntry entry = listed(path);
            return approveProof(nullptr, mWorkspace, &entry);
        };
        // Has the right length and differs in the last character only, so a comparison of length
        // or beginning would wrongly accept it.
        QVERIFY(!approveWith(QStringLiteral("5f").repeated(31) + QStringLiteral("5e")));
        QCOMPARE(mPrompter->lastText(),
            QStringLiteral("The token does not match the approval link of proof p-3; the proof was not approved."));
        // The refused attempt is itself recorded in the trail.
        QCOMPARE(auditActions().last(), QStringLiteral("proof-approval-refused"));
        // An empty entry gets its own message asking for the token, not the one about a mismatch.
        QVERIFY(!approveWith(QString()));
        QCOMPARE(mPrompter->lastText(),
            QStringLiteral("Enter the token of the customer's reply to approve proof p-3 through its approval link."));
        QVERIFY(QFileInfo::exists(path));

        // Blanks and the line break that come along when a token is pasted must not spoil the
        // match.
        QVERIFY(approveWith(QStringLiteral("  ") + token + QStringLiteral("\n")));
        const QJsonObject record
            = productiontest::readJson(mWorkspace.filePath(QStringLiteral("proofs/approved/p-3.proof.json")));
        // The approval belongs to the customer, so the record names the customer's address. The
        // operator who typed the token appears only as enteredBy in the trail.
        QCOMPARE(record.value(QStringLiteral("approvedBy")).toString(), QStringLiteral("buyer@example.org"));
        QCOMPARE(record.value(QStringLiteral("approvalMethod")).toString(), QStringLiteral("customer-token"));
        const QJsonObject details = lastAuditEvent().value(QStringLiteral("details")).toObject();
        QCOMPARE(details.value(QStringLiteral("method")).toString(), QStringLiteral("customer-token"));
        QCOMPARE(details.value(QStringLiteral("enteredBy")).toString(), QStringLiteral("Ana"));
        // The token itself is kept nowhere.
        QFile trail(operators::auditLogPath());
        QVERIFY(trail.open(QIODevice::ReadOnly));
        QVERIFY(!trail.readAll().contains(token.toUtf8()));

        QCOMPARE(approvalTokenMatches(token, sha256Hex(token)), true);
        // An empty token is refused even against the hash of an empty string, where a bare
        // comparison of hashes would say yes.
        QCOMPARE(approvalTokenMatches(QString(), sha256Hex(QString())), false);
        // A stored hash short of one digit does not match, so a common beginning is not enough.
        QCOMPARE(approvalTokenMatches(token, sha256Hex(token).left(63)), false);
    }

    void approvalRefusals()
    {
        QVERIFY(ensureProofWorkspace(mWorkspace));
        // The asset a.pdf is named but not created; approving does not ask for the file, as the
        // successful token approval with the same path shows.
        QJsonObject content { { "format", "TALV_PROOF_APPROVAL" }, { "proofId", "p-4" },
            { "customerEmail", "buyer@example.org" }, { "assetPath", "a.pdf" }, { "status", "sent" } };
        const QString path = productiontest::writeFile(
            mWorkspace.filePath(QStringLiteral("proofs/sent/p-4.proof.json")), QJsonDocument(content).toJson());

        // An approval must name who gave it.
        QVERIFY(!productiontest::approveAsOperator(mWorkspace, path, *mPrompter, QString()));
        QCOMPARE(mPrompter->lastText(),
            QStringLiteral("No active operator is chosen, so the approval could not name who gave it. Choose the "
                           "operator in Tools > Users & Roles first."));

        // An operator without "approve-proof" is stopped by the gate.
        QVERIFY(productiontest::writeFile(operators::usersStorePath(),
            R"({"activeOperator": "Vic", "users": [{"name": "Vic", "role": "viewer", "permissions": ["design"]},
                {"name": "Ada", "role": "admin"}]})")
                    .size());
        QVERIFY(!productiontest::approveAsOperator(mWorkspace, path, *mPrompter, QStringLiteral("Vic")));
        QCOMPARE(mPrompter->messages.last().title, QStringLiteral("Permission required"));
        // Without this the permission gate would also stop the following attempts, and their own
        // reasons would not be reached.
        QFile::remove(operators::usersStorePath());

        // A link that ran out can no longer approve.
        content.insert(QStringLiteral("approvalExpiresAt"), QStringLiteral("2020-01-01T00:00:00.000Z"));
        productiontest::writeFile(path, QJsonDocument(content).toJson());
        // The expiry also stops an approval on the operator's word, not only one by token.
        QVERIFY(!productiontest::approveAsOperator(mWorkspace, path, *mPrompter));
        QCOMPARE(mPrompter->lastText(),
            QStringLiteral("The approval link of proof p-4 expired at 2020-01-01T00:00:00.000Z. Make a new link "
                           "before approving it."));

        // Cancelled.
        content.remove(QStringLiteral("approvalExpiresAt"));
        productiontest::writeFile(path, QJsonDocument(content).toJson());
        mPrompter->onDialog = [](QDialog *) { return int(QDialog::Rejected); };
        const ProofListEntry entry = listed(path);
        QVERIFY(!approveProof(nullptr, mWorkspace, &entry));
        QVERIFY(QFileInfo::exists(path));
        // Covers all the attempts above at once: none of them may have left an approval in the
        // trail.
        QVERIFY(!auditActions().contains(QStringLiteral("proof-approved")));
    }

    void theCloudProofPluginReadsTheDrafts()
    {
        const QString asset = productiontest::writeFile(mDir.filePath(QStringLiteral("b.pdf")), "%PDF");
        QVERIFY(create({ "proof-cloud", "shop@example.com", asset }));

        // Must outlive the plug-in pointer obtained from it below, so both stay in this scope.
        quorvel::CommandPluginHost plugins;
        QList<talv::plugins::PluginManager::PluginInfo> found
            = plugins.manager.scanDirectory(QDir(productiontest::pluginsFolder()));
        // Scanning only finds the plug-ins; they have to be loaded before one can be asked for by
        // its id.
        plugins.manager.loadPlugins(found);
        auto *proofs = talv::plugins::pluginInterface<talv::plugins::IAutomationPlugin>(
            plugins.manager.loadedPlugin(QStringLiteral("com.talv.plugins.cloud.proof-approval")));
        // Null when the plug-in was not found, not loaded or lacks the interface; stopping here
        // avoids a crash in the next call.
        QVERIFY(proofs);
        // The plug-in gets the workspace root and finds the drafts below it, so this fails if the
        // two sides stop agreeing on folders or file names.
        const QList<talv::plugins::AutomationJob> jobs = proofs->pendingJobs(mWorkspace.absolutePath());
        // One draft must give exactly one job; the check also guards first() against an empty
        // list.
        QCOMPARE(jobs.size(), 1);
        talv::plugins::AutomationResult result;
        QVERIFY2(proofs->processJob(jobs.first(), result), qPrintable(result.errors.join('\n')));
        // The id and status come back through the plug-in's own reading of the record, which ties
        // the keys written by createProofDraft() to those it expects.
        QCOMPARE(result.metadata.value(QStringLiteral("proofId")).toString(), QStringLiteral("proof-cloud"));
        QCOMPARE(result.metadata.value(QStringLiteral("status")).toString(), QStringLiteral("draft"));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here,
// after the class.
PRODUCTION_TEST_MAIN(TestProofWorkspace)
#include "tst_proof_workspace.moc"
