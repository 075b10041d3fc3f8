/*
 * Drives the proof approval plug-in through its hosted interface against a temporary workspace.
 * One test prepares the folders, provokes both kinds of preparation failure and checks which files
 * are listed and in what order. The other is data-driven: it writes one record, or none, processes
 * it and compares the whole result, including what must stay empty after a failure.
 */
#include "AutomationWorkspace.h"
#include "HostedProductionPlugin.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using talv::plugins::AutomationJob;
using talv::plugins::AutomationResult;
using talv::plugins::testing::HostedAutomationPlugin;
using talv::plugins::testing::staleAutomationResult;

namespace {

const char *const pluginId = "com.talv.plugins.cloud.proof-approval";

using Workspace = talv::plugins::testing::AutomationWorkspace;

// The closing brace is left off on purpose: a row adds "}" for a plain record or further members
// such as a status before it. The expiry date is long past, so each row that passes also shows
// that expiry is not checked.
const QByteArray proof
    = R"({"format": "TALV_PROOF_APPROVAL", "proofId": " P-77 ", "customerEmail": "buyer@example.org",
    "assetPath": "proofs/assets/P-77.pdf", "expiresAt": "2001-01-01T00:00:00Z")";

} // namespace

class CloudProofApprovalTest : public QObject
{
    Q_OBJECT

private slots:
    void shell();
    void prepareAndList();
    void processJob_data();
    void processJob();
};

void CloudProofApprovalTest::shell()
{
    talv::plugins::testing::verifyHostedShell(pluginId);
}

void CloudProofApprovalTest::prepareAndList()
{
    HostedAutomationPlugin proofs(pluginId);
    QVERIFY(proofs.automation);
    Workspace ws;

    // The exact comparison of the metadata below also fails if anything the result held before the
    // call is still there.
    AutomationResult result = staleAutomationResult();
    QVERIFY(proofs->prepareWorkspace(ws.dir.path(), result));
    QCOMPARE(
        result.metadata, (QVariantMap { { "workspace", ws.dir.path() }, { "proofFoldersReady", true } }));
    for (const char *folder : { "proofs/draft", "proofs/sent", "proofs/approved", "proofs/rejected",
             "proofs/expired", "proofs/assets", "logs" })
        QVERIFY2(QFileInfo(ws.folder(folder)).isDir(), folder);
    // A plain file sits where the folder should go, so that folder cannot be created and the error
    // has to name it. The same result object is reused, which shows that old metadata or errors do
    // not add to the new error list.
    ws.put("blocked/proofs/expired", "x");
    QVERIFY(!proofs->prepareWorkspace(ws.folder("blocked"), result));
    QCOMPARE(result.errors, QStringList { "Could not create proof approval folder 'proofs/expired'." });
    QVERIFY(!proofs->prepareWorkspace(QString(), result));
    QCOMPARE(result.errors, QStringList { "Could not create proof approval workspace." });

    // Drafts first whatever the times, then sent proofs; closed proofs never.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The sent proof is the newest of all (10 seconds) yet must come last, and the 60-second draft
    // comes before the 5000-second one. "PROOF" in capitals shows that the name pattern ignores
    // case, while notes.json lacks the ".proof" part and is left out.
    ws.put("proofs/sent/s-new.proof.json", "{}", now.addSecs(-10));
    ws.put("proofs/draft/d-old.proof.json", "{}", now.addSecs(-5000));
    ws.put("proofs/draft/d-mid.PROOF.json", "{}", now.addSecs(-60));
    ws.put("proofs/approved/a.proof.json", "{}");
    ws.put("proofs/rejected/r.proof.json", "{}");
    ws.put("proofs/expired/e.proof.json", "{}");
    ws.put("proofs/draft/notes.json", "{}");
    QStringList seen;
    // The job id is the file name without its last suffix only, hence "d-old.proof" rather than
    // "d-old".
    for (const AutomationJob &job : proofs->pendingJobs(ws.dir.path()))
        seen.append(job.metadata.value("proofQueue").toString() + ":" + job.jobId);
    QCOMPARE(seen,
        (QStringList { "proofs/draft:d-mid.PROOF", "proofs/draft:d-old.proof", "proofs/sent:s-new.proof" }));
}

void CloudProofApprovalTest::processJob_data()
{
    QTest::addColumn<QByteArray>("record"); // null for no file at all
    QTest::addColumn<QStringList>("errors"); // "%1" stands for the file's path
    // Left empty where the record must fail: processJob() takes its expected outcome from this
    // column.
    QTest::addColumn<QString>("status");

    QTest::newRow("empty object") << QByteArray("{}")
                                  << QStringList { "Proof format must be TALV_PROOF_APPROVAL.",
                                         "proofId is required.", "customerEmail is required.",
                                         "assetPath is required." }
                                  << QString();
    QTest::newRow("no status, expired link") << proof + "}" << QStringList() << "draft";
    QTest::newRow("status not a string") << proof + R"(, "status": 3})" << QStringList() << "draft";
    QTest::newRow("approved while sent")
        << proof + R"(, "status": "approved"})" << QStringList() << "approved";
    // An e-mail of two blanks is present but counts as missing, because the check trims it first.
    QTest::newRow("only the format") << QByteArray(
        R"({"format": "TALV_PROOF_APPROVAL", "customerEmail": "  "})")
                                     << QStringList { "proofId is required.", "customerEmail is required.",
                                            "assetPath is required." }
                                     << QString();
    // replace() changes its array in place, so it works on the temporary copy and leaves the
    // shared record text intact.
    QTest::newRow("wrong format") << QByteArray(proof + "}").replace("TALV_PROOF_APPROVAL", "TALV_PROOF")
                                  << QStringList { "Proof format must be TALV_PROOF_APPROVAL." } << QString();
    QTest::newRow("not an object") << QByteArray("[]")
                                   << QStringList { "Proof file '%1' is not a JSON object." } << QString();
    // A null array, unlike the short "{}" and "[]" above, keeps the file from being written, so
    // the open itself fails.
    QTest::newRow("no file") << QByteArray() << QStringList { "Could not open proof file '%1'." }
                             << QString();
}

void CloudProofApprovalTest::processJob()
{
    QFETCH(QByteArray, record);
    QFETCH(QStringList, errors);
    QFETCH(QString, status);

    HostedAutomationPlugin proofs(pluginId);
    QVERIFY(proofs.automation);
    Workspace ws;
    const QString path = ws.folder("proofs/sent/P-77.proof.json");
    if (!record.isNull())
        ws.put("proofs/sent/P-77.proof.json", record);
    // Only the paths are filled in; processJob() reads the file named by inputPath and needs no
    // job id.
    AutomationJob job;
    job.inputPath = path;
    job.folder = ws.dir.path();

    AutomationResult result = staleAutomationResult();
    const bool ok = proofs->processJob(job, result);
    QCOMPARE(ok, !status.isEmpty());
    QCOMPARE(result.success, ok);
    QStringList expectedErrors;
    for (const QString &error : errors)
        expectedErrors.append(error.contains("%1") ? error.arg(path) : error);
    QCOMPARE(result.errors, expectedErrors);
    QVERIFY(result.warnings.isEmpty() && result.archivePath.isEmpty());
    QCOMPARE(result.processingPath, ok ? path : QString());
    if (!ok) {
        // Metadata is filled after the last check, so a refused record must not leave even its
        // valid proofId behind.
        QVERIFY(result.metadata.isEmpty());
        return;
    }
    QCOMPARE(result.metadata.value("status").toString(), status);
    // The blanks around the id survive, since trimming is used only to test for emptiness.
    QCOMPARE(result.metadata.value("proofId").toString(), QStringLiteral(" P-77 "));
    QCOMPARE(result.metadata.value("customerEmail").toString(), QStringLiteral("buyer@example.org"));
    QVERIFY(
        QDateTime::fromString(result.metadata.value("processedAt").toString(), Qt::ISODateWithMs).isValid());
    // The four are proofId, customerEmail, status and processedAt; a key added to the plug-in has
    // to be counted here too.
    QCOMPARE(result.metadata.size(), 4);
    QVERIFY(QFileInfo::exists(path)); // the proof stays in its status folder
}

// Runs without a GUI application. The moc include after it is needed because the Q_OBJECT class is
// declared in this source file.
QTEST_GUILESS_MAIN(CloudProofApprovalTest)
#include "tst_cloud_proof_approval.moc"
