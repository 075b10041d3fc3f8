// The records of a production run built from the ticket form: readiness, the approved-proof
// check, the production ticket, the preflight, the readiness report and the version snapshot.
#include "ProductionTestSupport.h"

#include "PrepressTestDocuments.h"

#include "production/ProductionPreflight.h"
#include "production/ProductionReadiness.h"
#include "production/ProductionReports.h"
#include "production/ProductionTicket.h"
#include "production/VersionSnapshot.h"
#include "production/VersionSnapshotRecord.h"
#include "production/ProofWorkspace.h"
#include "output/CalibrationProfile.h"
#include "pluginhost/PluginManager.h"
#include "SharedFileTraps.h"
#include <talv/plugins/RegularFile.h>

#include "operators/UsersStore.h"

#include <sys/stat.h>

#include "model/ModelBarcodeObject.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QtTest>

using namespace quorvel::production;
using talv::plugins::MediaProfile;

namespace {

// These texts are compared as whole strings or looked up as whole list entries, so a changed word
// or full stop in the production code's messages makes the readiness cases fail here. The 5000 in
// the last text is the same number that the ticket reports as shortRunLimit.
const QString kMissingProof = QStringLiteral("Approved BAT proof is required before queueing production.");
const QString kSave = QStringLiteral("Save the label document before queueing a render job.");
const QString kNoMedia = QStringLiteral("Media/profile is not specified.");
const QString kNoOperator = QStringLiteral("Operator/workstation is not specified.");
const QString kAboveTarget = QStringLiteral("The estimated run is above the 5000-label short-run target.");

// Fills a profile whose name follows from its id, for instance "roll" becomes "roll name". A
// widthMm of 0 sets no limit: the printer rows of the width test pass 0 with a 76.2 mm label and
// expect no complaint about the media.
MediaProfile media(const QString &id, double widthMm = 0, const QVariantMap &properties = {})
{
    MediaProfile profile;
    profile.id = id;
    profile.name = id + QStringLiteral(" name");
    profile.material = QStringLiteral("pp");
    profile.sensing = QStringLiteral("gap");
    profile.widthMm = widthMm;
    profile.properties = properties;
    return profile;
}

// Writes the record as JSON text and passes on the result of writeFile. A rewrite through here
// changes the file's bytes as well as its fields, and the case of a record changed after its
// approval depends on that.
QString writeProof(const QString &path, const QJsonObject &record)
{
    return productiontest::writeFile(path, QJsonDocument(record).toJson());
}

// A record with the right format and an approved status but without assetPath. That is enough for
// the checks that end before completeness is looked at; a test that wants the approval accepted
// must add assetPath itself, as the expiry test does.
QJsonObject approvedProof(const QString &expiresAt = QString())
{
    QJsonObject record { { "format", "TALV_PROOF_APPROVAL" }, { "proofId", "p-1" }, { "orderId", "o-7" },
        { "customerEmail", "shop@example.com" }, { "status", "approved" },
        { "statusUpdatedAt", "2025-01-01T00:00:00.000Z" }, { "approvalTokenSha256", "abc" } };
    // The test is for a null string, not an empty one: the default argument leaves the member out
    // altogether, so a record without an expiry can be told from one whose expiry is blank.
    if (!expiresAt.isNull())
        record.insert(QStringLiteral("approvalExpiresAt"), expiresAt);
    return record;
}

} // namespace

// Each test starts from baseForm, changes the few fields its case is about and compares the
// records built from the form. The forms point at one shared saved document and the files go into
// one shared folder, so a test that marks the document modified must clear it again, and file
// names must not collide between tests. Plug-ins are put into the form as pointers, which is why
// tests can change a fake printer after inserting it.
class TestProductionRecords : public QObject
{
    Q_OBJECT

private:
    // Shared by the whole run, so a file stays for the tests that follow. Names meant to be
    // missing, such as gone.csv, nowhere.proof.json and deleted.icc, must not be created by
    // another test. Being declared before mSaved, the folder is also destroyed after it.
    QTemporaryDir mDir;
    // Owned here and lent to the forms as a raw pointer. It is null until initTestCase has run, so
    // baseForm is of use only after that.
    std::unique_ptr<quorvel::model::Model> mSaved;

    // A saved, unmodified 50 x 30 mm document, no data, no proof required, no media, an
    // operator, a printer without plug-in.
    ProductionTicketForm baseForm()
    {
        ProductionTicketForm form;
        form.document = mSaved.get();
        // No plug-in is registered under this name, so the checks that need a printer's
        // capabilities have nothing to compare with. A test that wants them sets targetPrinter and
        // inserts a fake under the same key.
        form.targetPrinter = QStringLiteral("Other");
        form.routeIndex = 0;
        form.routeText = QStringLiteral("TALV RIP hotfolder / NanoPi");
        form.requireApprovedBat = false;
        // The operator and the media text below are filled in to keep the two "not specified"
        // warnings away; a test that wants one of them clears or blanks the field.
        form.operatorText = QStringLiteral("Ana");
        form.customMediaText = QStringLiteral("gloss PP");
        return form;
    }

private slots:
    void initTestCase()
    {
        // Qt Test runs this before the other tests and skips them if it fails. The check that
        // saving left the document unmodified matters because a modified document would add the
        // save issue to every list compared with a form from baseForm.
        mSaved = productiontest::document(50, 30, mDir.filePath(QStringLiteral("saved.talv")));
        QVERIFY(!mSaved->isModified());
    }

    void readinessOfAnOrdinaryRun()
    {
        ProductionTicketForm form = baseForm();
        form.customMediaText.clear();
        // An operator made only of blanks counts as not given, the same as an empty field.
        form.operatorText = QStringLiteral("   ");
        const ProductionReadiness readiness = evaluateProductionReadiness(form);
        QVERIFY(readiness.blockingIssues.isEmpty());
        // Warnings do not block: the run has two of them and still no blocking issue. The
        // comparison is sensitive to order, media before operator. The outer parentheses keep the
        // comma inside the braces from splitting the macro's arguments.
        QCOMPARE(readiness.warnings, (QStringList { kNoMedia, kNoOperator }));
    }

    void unsavedDocumentIsBlockedFirst()
    {
        // Made without a path, so the document has never been saved. The form also requires a
        // proof but names none, which gives two issues at once and lets the test fix their order:
        // saving first, the proof second.
        auto unsaved = productiontest::document();
        ProductionTicketForm form = baseForm();
        form.document = unsaved.get();
        form.requireApprovedBat = true;
        const ProductionReadiness readiness = evaluateProductionReadiness(form);
        QCOMPARE(readiness.blockingIssues, (QStringList { kSave, kMissingProof }));

        // A saved file with unsaved changes is blocked the same way.
        mSaved->setModified();
        QCOMPARE(evaluateProductionReadiness(baseForm()).blockingIssues, QStringList { kSave });
        // The document is shared; left modified, it would bring the save issue into the later
        // tests that use baseForm.
        mSaved->clearModified();
    }

    void estimateAgainstTheShortRunTarget_data()
    {
        QTest::addColumn<int>("quantity");
        QTest::addColumn<bool>("range");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<qint64>("estimate");
        // The estimate is quantity times the records of the range. With the range off, 1 to 9 is
        // ignored and 5000 x 1 lands exactly on the target, which gives no warning because only a
        // larger estimate counts as above it.
        QTest::newRow("5000, range off") << 5000 << false << 1 << 9 << qint64(5000);
        // Two records of 2501 labels make 5002, just over the target, though the quantity alone is
        // far below it.
        QTest::newRow("2501 x 2") << 2501 << true << 1 << 2 << qint64(5002);
        // A range that ends before it starts still counts as one record for the estimate: 4000 x
        // 1, not 0 and not a negative number.
        QTest::newRow("reversed counts one") << 4000 << true << 5 << 3 << qint64(4000);
        // 5000 x 500000 is 2500000000, more than the 2147483647 a 32-bit int can hold. The
        // multiplication has to be done in 64 bits; wrapped to 32 bits it would come out negative
        // and the warning would be lost.
        QTest::newRow("beyond 32 bits") << 5000 << true << 1 << 500000 << qint64(2500000000);
    }

    void estimateAgainstTheShortRunTarget()
    {
        QFETCH(int, quantity);
        QFETCH(bool, range);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(qint64, estimate);
        ProductionTicketForm form = baseForm();
        form.quantity = quantity;
        form.recordRangeEnabled = range;
        form.recordFirst = first;
        form.recordLast = last;
        QCOMPARE(computeEstimatedLabelCount(form), estimate);
        // Checked in both directions: the warning must be there above 5000 and must be absent at
        // 5000 or less.
        QCOMPARE(evaluateProductionReadiness(form).warnings.contains(kAboveTarget), estimate > 5000);
    }

    void labelWidthAgainstPrinterAndMedia_data()
    {
        QTest::addColumn<double>("printerMax");
        QTest::addColumn<double>("mediaWidth");
        QTest::addColumn<QStringList>("blocking");
        // The label is 76.2 mm wide in all four rows. A 0 in the other width column means that
        // side sets no limit, so each row tests either the printer or the media.
        QTest::newRow("within tolerance") << 76.205 << 0.0 << QStringList();
        // The printer is 0.02 mm too narrow, which is more than the check forgives. The message
        // gives both widths with two decimals, so 76.2 appears as 76.20.
        QTest::newRow("printer too narrow")
            << 76.18 << 0.0
            << QStringList { "Label width 76.20 mm exceeds selected printer maximum width 76.18 mm." };
        // Media of 76.195 mm is 0.005 mm narrower than the label and still accepted, while the
        // next row's 0.02 mm is not. The tolerance must therefore stay between these two
        // differences.
        QTest::newRow("media 0.005 narrower fits") << 0.0 << 76.195 << QStringList();
        QTest::newRow("media 0.02 narrower")
            << 0.0 << 76.18 << QStringList { "Label width 76.20 mm exceeds selected media width 76.18 mm." };
    }

    void labelWidthAgainstPrinterAndMedia()
    {
        QFETCH(double, printerMax);
        QFETCH(double, mediaWidth);
        QFETCH(QStringList, blocking);
        // Saved under a path so that the save issue does not appear; the expected lists hold width
        // messages only.
        auto label = productiontest::document(76.2, 50, mDir.filePath(QStringLiteral("wide.talv")));
        productiontest::FakePrinterPlugin printer(QStringLiteral("Fake"));
        printer.caps.maxWidthMm = printerMax;
        ProductionTicketForm form = baseForm();
        form.document = label.get();
        form.targetPrinter = QStringLiteral("Fake");
        // The key has to equal targetPrinter for the plug-in to be found. The form keeps only the
        // address, so the fake printer is declared before the form and outlives it.
        form.printerPlugins.insert(QStringLiteral("Fake"), &printer);
        form.mediaProfile = media(QStringLiteral("roll"), mediaWidth);
        QCOMPARE(evaluateProductionReadiness(form).blockingIssues, blocking);

        const QJsonObject width
            = buildProductionPreflight(form).value(QStringLiteral("widthCheck")).toObject();
        // The expected flags are read off the expected message: the printer's text contains
        // "printer" but not "media", and the media's text the other way round. An empty list joins
        // to an empty string, so both flags are expected true. Rewording a message so that it
        // holds both words would break this.
        QCOMPARE(
            width.value(QStringLiteral("fitsPrinter")).toBool(), !blocking.join(' ').contains("printer"));
        QCOMPARE(width.value(QStringLiteral("fitsMedia")).toBool(), !blocking.join(' ').contains("media"));
        // Compared with labelWidthMm and not with the literal 76.2, so the preflight has to report
        // the very width the helper derives from the document.
        QCOMPARE(width.value(QStringLiteral("labelWidthMm")).toDouble(), labelWidthMm(label.get()));
    }

    void whiteInkNeedsAWhiteChannelOnlyOnALoadedPrinter()
    {
        auto white = productiontest::document();
        prepresstest::addBox(*white, 1, 1, 10, 10)->setWhiteInkSettings(prepresstest::white(true));
        // Saved after the box was added, because the edit has to be in the saved state: the later
        // comparison expects the white ink issue as the only one, without the save issue.
        QVERIFY(productiontest::save(*white, mDir.filePath(QStringLiteral("white.talv"))));
        const QString issue = QStringLiteral(
            "The document uses white ink objects but the selected printer profile has no white channel.");
        ProductionTicketForm form = baseForm();
        form.document = white.get();
        // The target is still the printer without a plug-in. Its channels are unknown, so the
        // white objects are not held against it: the check is valid and printerProfileLoaded tells
        // that no profile was there to judge by.
        QVERIFY(!evaluateProductionReadiness(form).blockingIssues.contains(issue));
        QJsonObject check = buildProductionPreflight(form).value(QStringLiteral("whiteCheck")).toObject();
        QCOMPARE(check.value(QStringLiteral("valid")).toBool(), true);
        QCOMPARE(
            buildProductionPreflight(form).value(QStringLiteral("printerProfileLoaded")).toBool(), false);

        productiontest::FakePrinterPlugin printer(QStringLiteral("Fake"));
        form.targetPrinter = QStringLiteral("Fake");
        form.printerPlugins.insert(QStringLiteral("Fake"), &printer);
        // The fake printer has no white channel unless told otherwise, so loading it is enough to
        // turn the same document into a blocked run.
        QCOMPARE(evaluateProductionReadiness(form).blockingIssues, QStringList { issue });
        const QJsonObject preflight = buildProductionPreflight(form);
        // Readiness and preflight must agree: the issue that blocks the run also makes the
        // preflight's status "fail", and whiteCheck counts the one box behind it.
        QCOMPARE(preflight.value(QStringLiteral("status")).toString(), QStringLiteral("fail"));
        check = preflight.value(QStringLiteral("whiteCheck")).toObject();
        QCOMPARE(check.value(QStringLiteral("whiteObjectCount")).toInt(), 1);
        QCOMPARE(check.value(QStringLiteral("valid")).toBool(), false);

        // The form holds the printer's address, so the changed capability is seen by the next
        // evaluation without inserting the plug-in again.
        printer.caps.whiteChannel = true;
        QVERIFY(evaluateProductionReadiness(form).blockingIssues.isEmpty());
    }

    void dataFileRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("rangeEnabled");
        QTest::addColumn<QString>("issue");
        // The %1 is replaced by the real path in the test, since the temporary folder is not known
        // while the rows are built.
        QTest::newRow("missing") << "gone.csv" << false << false << "The selected data file %1 was not found.";
        // The file exists, but the disabled record range stands for "no records detected", and for
        // a CSV file that blocks the run. The capitals make sure the extension is recognised
        // whatever its case.
        QTest::newRow("CSV in capitals, no records")
            << "ORDERS.CSV" << true << false << "The selected data file has no detected data records.";
        QTest::newRow("records detected") << "orders.json" << true << true << QString();
        // The same state as the CSV row, an existing file with the range off, but without an
        // issue: for a txt file no detected records are demanded.
        QTest::newRow("txt is passed by path") << "orders.txt" << true << false << QString();
    }

    void dataFileRules()
    {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        QFETCH(bool, rangeEnabled);
        QFETCH(QString, issue);
        const QString path = mDir.filePath(name);
        if (exists)
            productiontest::writeFile(path, "a\n");
        ProductionTicketForm form = baseForm();
        // Blanks around the path must be trimmed before the file is looked up. The expected
        // message holds the bare path, so it also shows that the trimmed form is the one reported.
        form.dataFilePath = QStringLiteral("  ") + path + QStringLiteral(" ");
        form.recordRangeEnabled = rangeEnabled;
        // The whole list is compared, so a data file problem must give exactly one issue and a
        // good file none.
        QCOMPARE(evaluateProductionReadiness(form).blockingIssues,
            issue.isEmpty() ? QStringList() : QStringList { QString(issue).replace(QStringLiteral("%1"), path) });
    }

    void approvedProofStates_data()
    {
        // The rows fix the order of the checks. A record with a wrong format or status "sent" is
        // refused for that reason although it also lies outside an approved queue, and the loose
        // approved record is refused for its place although it lacks assetPath. Moving a check
        // changes which message the operator sees.
        QTest::addColumn<bool>("required");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("message");
        // Differs from a good record only in the case of the format, which is compared exactly:
        // talv_proof_approval is not accepted.
        QJsonObject lowerFormat = approvedProof();
        lowerFormat.insert(QStringLiteral("format"), QStringLiteral("talv_proof_approval"));
        QJsonObject sent = approvedProof();
        sent.insert(QStringLiteral("status"), QStringLiteral("sent"));
        QTest::newRow("not required") << false << QString() << QJsonObject() << "not-required" << QString();
        // The test puts a blank before each path, so this row really passes a single space. It
        // must be treated as no path at all and give the missing proof text, not a failure to open
        // a file.
        QTest::newRow("blank path") << true << QString() << QJsonObject() << "missing-proof" << kMissingProof;
        QTest::newRow("unreadable") << true << "nowhere.proof.json" << QJsonObject() << "unreadable"
                                    << "Approved BAT proof file %1 could not be opened (No such file or "
                                       "directory).";
        QTest::newRow("lower-case format") << true << "lower.proof.json" << lowerFormat << "invalid-format"
                                           << "BAT proof file format is invalid.";
        QTest::newRow("not approved") << true << "sent.proof.json" << sent << "not-approved"
                                      << "BAT proof p-1 exists but is not approved.";
        // A status typed into any file: it lies in no approved queue.
        QTest::newRow("approved status in a loose file")
            << true << "loose.proof.json" << approvedProof() << "not-in-approved-queue"
            << "BAT proof p-1 does not lie in the proofs/approved folder of a proof workspace; only a proof "
               "approved in Tools > Proof Approval counts.";
    }

    void approvedProofStates()
    {
        QFETCH(bool, required);
        QFETCH(QString, file);
        QFETCH(QJsonObject, record);
        QFETCH(QString, status);
        QFETCH(QString, message);
        // An empty name has to stay an empty path; joined to the temporary folder it would name
        // something and no longer be the blank case.
        const QString path = file.isEmpty() ? QString() : mDir.filePath(file);
        message.replace(QStringLiteral("%1"), path);
        // Only rows with a record write a file. The "unreadable" row has a name but an empty
        // record, so its file is absent and the system's own reason appears in the message.
        if (!record.isEmpty())
            writeProof(path, record);
        // The leading blank must not survive: the check's path member is compared with the path
        // without it.
        const QJsonObject check = checkApprovedBatProof(required, QStringLiteral(" ") + path);
        QCOMPARE(check.value(QStringLiteral("status")).toString(), status);
        // An empty message and a valid check go together, and only the row that requires no proof
        // has both here.
        QCOMPARE(check.value(QStringLiteral("valid")).toBool(), message.isEmpty());
        QCOMPARE(check.value(QStringLiteral("path")).toString(), path);
        QCOMPARE(check.value(QStringLiteral("message")).toString(), message);
        // The record's identity once the file could be read.
        QCOMPARE(check.value(QStringLiteral("proofId")).toString(),
            record.isEmpty() ? QString() : QStringLiteral("p-1"));
        // None of the records in the rows carries an expiry, and none of the outcomes may invent
        // one.
        QVERIFY(!check.contains(QStringLiteral("approvalExpiresAt")));

        ProductionTicketForm form = baseForm();
        form.requireApprovedBat = required;
        form.proofPath = path;
        // The check's message is passed on unchanged as the single blocking issue. Both callers
        // must keep the same wording for the operator and the record to match.
        QCOMPARE(evaluateProductionReadiness(form).blockingIssues,
            message.isEmpty() ? QStringList() : QStringList { message });
    }

    // The proofs, calibration and plug-in folders are filled by other programs and people:
    // whatever lies there, the readers take it at once, read a valid file and name what the
    // others are.
    void sharedFilesOfEveryKind_data()
    {
        // Empty reason: read.
        talv::testing::addSharedFileTrapRows("problem", talv::plugins::kMaxSharedSettingsFileBytes);
    }
    void sharedFilesOfEveryKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        // A folder of its own for each row, so that the traps of one kind do not meet those of the
        // next at the same three paths.
        QTemporaryDir dir;
        // One content that satisfies all three readers: the first members are what a plug-in
        // manifest needs, and proofId lets the proof and the calibration reader show that they
        // returned the parsed record. The two adjacent literals are joined into one text.
        const QByteArray valid = R"({"id": "com.shop.x", "name": "X", "version": "1.0", "type": "export", )"
                                 R"("apiVersion": "1", "proofId": "P-1"})";
        const QString proof = dir.filePath(QStringLiteral("proofs/sent/P-1.proof.json"));
        const QString calibration = dir.filePath(QStringLiteral("calibration/press.json"));
        const QString manifest = dir.filePath(QStringLiteral("plugins/x/plugin.json"));
        for (const QString &path : { proof, calibration, manifest })
            QVERIFY(talv::testing::makeSharedFileTrap(
                kind, path, talv::plugins::kMaxSharedSettingsFileBytes, valid));
        // Set up after the traps exist and before the first read. Opening a FIFO for reading
        // normally waits until somebody opens it for writing, so a reader that does not guard
        // against this would hang the test without the watchdog.
        const talv::testing::FifoWatchdog watchdog({ proof, calibration, manifest });

        QByteArray bytes;
        QJsonObject record;
        QString proofError;
        const bool proofRead = readProofRecordFile(proof, &bytes, &record, &proofError);
        bool opened = false;
        const QJsonObject profile = quorvel::readJsonObjectFile(calibration, &opened);
        talv::plugins::PluginManifest plugin;
        QString manifestError;
        const bool manifestRead = talv::plugins::PluginManager::readManifest(manifest, plugin, manifestError);
        // Looked at before the results, because a reader that had to be released has already
        // failed, whatever it returned afterwards.
        QVERIFY2(!watchdog.released(), "a reader waited for a writer of the FIFO");
        // The problem column decides all three: an empty text means the file must be read, any
        // other text that it must be refused. The readers share one rule for what is acceptable.
        QCOMPARE(proofRead, problem.isEmpty());
        QCOMPARE(opened, problem.isEmpty());
        QCOMPARE(manifestRead, problem.isEmpty());
        if (problem.isEmpty()) {
            QCOMPARE(record.value("proofId").toString(), QStringLiteral("P-1"));
            QCOMPARE(profile.value("proofId").toString(), QStringLiteral("P-1"));
            QCOMPARE(plugin.id, QStringLiteral("com.shop.x"));
            return;
        }
        // Only the proof and the manifest reader hand back an error text; the calibration reader
        // reports just the opened flag, checked above. Each text must name both the file and what
        // is wrong with it, so that the file can be found and replaced.
        for (const auto &[error, path] :
            { std::pair { proofError, proof }, std::pair { manifestError, manifest } })
            QVERIFY2(error.contains(path) && error.contains(problem), qPrintable(error));
    }

    // A proof path naming a FIFO or a device is refused at once, not read.
    void proofPathThatIsNoRegularFile()
    {
        const QString fifo = mDir.filePath(QStringLiteral("pipe.proof.json"));
        // Nobody opens this FIFO for writing, so a plain blocking open in the check would never
        // return. The mode 0600 gives the owner read and write access, so a refusal cannot be put
        // down to missing permission.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // The second path is a different trap: /dev/zero opens at once but never reaches an end,
        // so reading it whole would not finish. Both have to be recognised by their kind before
        // any content is read.
        for (const auto &[path, kind] :
            { std::pair { fifo, "a FIFO" }, std::pair { QStringLiteral("/dev/zero"), "a device" } }) {
            const QJsonObject check = checkApprovedBatProof(true, path);
            QCOMPARE(check.value(QStringLiteral("status")).toString(), QStringLiteral("unreadable"));
            QCOMPARE(check.value(QStringLiteral("message")).toString(),
                QStringLiteral("Approved BAT proof file %1 could not be opened (not a regular file but %2).")
                    .arg(path, QLatin1String(kind)));
        }
    }

    // Only an approval the system recorded counts: the fake file, a typed status, an imported
    // record and a record changed or copied after its approval are each refused with a line that
    // names the proof; the approved one names who approved it.
    void approvedProofIsOnlyWhatTheSystemApproved()
    {
        // Answers the prompts that the import and the approval would otherwise put to a user,
        // which lets the cases below go through the real commands.
        productiontest::FakePrompter prompter;
        const QDir workspace(mDir.filePath(QStringLiteral("approvals")));
        // Cleared first and then created again, so that the queues start empty and no earlier
        // record can stand in for one that a case expects to be written.
        QDir(workspace).removeRecursively();
        QVERIFY(ensureProofWorkspace(workspace));
        // Writes below the workspace and returns the result of writeFile, so a case can write a
        // record and hand over its path in one statement.
        const auto put = [&workspace](const QString &relative, const QByteArray &bytes) {
            return productiontest::writeFile(workspace.filePath(relative), bytes);
        };
        // Holds the three members the completeness check names, proofId, customerEmail and
        // assetPath. A case built on it is therefore refused for its history and not for a missing
        // field.
        const auto complete = [](const QString &id, const QString &status) {
            return QJsonDocument(QJsonObject { { "format", "TALV_PROOF_APPROVAL" }, { "proofId", id },
                                     { "customerEmail", "shop@example.com" }, { "assetPath", "a.pdf" },
                                     { "status", status } })
                .toJson();
        };
        // Only a format and a status. It has no proofId, which is why the messages about it use
        // the file name fake.json where the others use the id.
        const QByteArray fake = R"({"format":"TALV_PROOF_APPROVAL","status":"approved"})";
        QCOMPARE(fake.size(), 52);

        struct Case
        {
            const char *name;
            // Run in the loop just before the check, not while the list is built. The cases share
            // the workspace and the prompter by reference, so their order is also the order in
            // which the records and approvals come about.
            std::function<QString()> prepare; // the proof path typed into the ticket
            QString status;
            QString message;
        };
        const QString noRecord = QStringLiteral("No approval of BAT proof %1 is recorded; approve it in Tools > Proof Approval.");
        const QString notInQueue = QStringLiteral("BAT proof %1 does not lie in the proofs/approved folder of a proof "
                                                  "workspace; only a proof approved in Tools > Proof Approval counts.");
        // The list goes from crude to subtle: wrong place, right place but incomplete, complete
        // but without a recorded approval, and at last records that were really approved and then
        // changed, copied or rejected. Each step passes the checks that stopped an earlier one.
        const QList<Case> cases {
            { "the 52-byte fake file", [&] { return productiontest::writeFile(mDir.filePath("fake.json"), fake); },
                "not-in-approved-queue", notInQueue.arg("fake.json") },
            { "the fake file put into proofs/approved",
                [&] { return put("proofs/approved/fake.json", fake); }, "incomplete",
                "BAT proof fake.json is incomplete: proofId is required; customerEmail is required; assetPath is "
                "required." },
            { "a draft whose status was edited",
                [&] { return put("proofs/draft/d-1.proof.json", complete("d-1", "approved")); },
                "not-in-approved-queue", notInQueue.arg("d-1") },
            { "a complete record written into proofs/approved by hand",
                [&] { return put("proofs/approved/h-1.proof.json", complete("h-1", "approved")); },
                "no-recorded-approval", noRecord.arg("h-1") },
            { "an imported approved record",
                [&] {
                    put("proofs/assets/a.pdf", "%PDF");
                    // The import gets its file from the prompter's answers. The record's assetPath
                    // is rewritten to the asset written just before, so "a.pdf" becomes
                    // "proofs/assets/a.pdf", a path below the workspace.
                    prompter.fileAnswers = { productiontest::writeFile(mDir.filePath("i-1.proof.json"),
                        complete("i-1", "approved").replace("\"a.pdf\"", "\"proofs/assets/a.pdf\"")) };
                    importProofJson(nullptr, workspace);
                    // The import puts the record among the drafts, and the expected "not-approved"
                    // shows that the status it arrived with does not survive: an approval claimed
                    // elsewhere has to be given again here.
                    return workspace.filePath("proofs/draft/i-1.proof.json");
                },
                "not-approved", "BAT proof i-1 exists but is not approved." },
            { "a record changed after its approval",
                [&] {
                    // Starts as a sent record and is approved by the same helper as the good proof
                    // at the end. Only afterwards is the file altered, so the approval itself is
                    // genuine.
                    const QString path = put("proofs/sent/c-1.proof.json", complete("c-1", "sent"));
                    productiontest::approveAsOperator(workspace, path, prompter);
                    const QString approved = workspace.filePath("proofs/approved/c-1.proof.json");
                    QJsonObject record = productiontest::readJson(approved);
                    // One member changes while the proofId and the place stay the same. The
                    // recorded approval is therefore still found, but it was given for other
                    // bytes, which leads to its own status and the advice to approve again.
                    record.insert("assetPath", "other-artwork.pdf");
                    writeProof(approved, record);
                    return approved;
                },
                "changed-after-approval",
                "BAT proof c-1 was changed after it was approved; approve it again in Tools > Proof Approval." },
            { "an approved record copied into another workspace",
                [&] {
                    const QString path = put("proofs/sent/k-1.proof.json", complete("k-1", "sent"));
                    productiontest::approveAsOperator(workspace, path, prompter);
                    // The target folder is also called proofs/approved, so the check on the place
                    // passes. The bytes are identical too; what differs is the path, and an
                    // approval is recorded for the path of the approved file.
                    const QString copy = mDir.filePath("elsewhere/proofs/approved/k-1.proof.json");
                    // QFile::copy does not create missing folders, so the target's folder has to
                    // be there first.
                    QDir().mkpath(QFileInfo(copy).absolutePath());
                    QFile::copy(workspace.filePath("proofs/approved/k-1.proof.json"), copy);
                    return copy;
                },
                "no-recorded-approval", noRecord.arg("k-1") },
            { "a record rejected and copied back",
                [&] {
                    const QString path = put("proofs/sent/r-1.proof.json", complete("r-1", "sent"));
                    productiontest::approveAsOperator(workspace, path, prompter);
                    const QString approved = workspace.filePath("proofs/approved/r-1.proof.json");
                    QFile file(approved);
                    // Read before the rejection moves the record away; afterwards the approved
                    // bytes would no longer be at this path.
                    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                    ProofListEntry entry { "Approved", "approved", QFileInfo(approved).absoluteFilePath(),
                        productiontest::readJson(approved), QString() };
                    moveProofToStatus(nullptr, workspace, &entry, "rejected", "rejected");
                    // Puts back the same bytes at the same path. Neither the content nor the place
                    // can give the case away, so the rejection itself must have ended the
                    // approval.
                    return productiontest::writeFile(approved, bytes);
                },
                "no-recorded-approval", noRecord.arg("r-1") },
        };
        for (const Case &item : cases) {
            // The files and approvals of the case come into being here; the form and the check
            // below must come after it.
            const QString path = item.prepare();
            ProductionTicketForm form = baseForm();
            form.requireApprovedBat = true;
            form.proofPath = path;
            const QJsonObject check = checkApprovedBatProof(true, path);
            // All cases run in one test function without data tags, so the failure text carries
            // the case's name and the status that was found.
            QVERIFY2(check.value(QStringLiteral("status")).toString() == item.status,
                qPrintable(QString::fromLatin1(item.name) + ": " + check.value("status").toString()));
            QCOMPARE(check.value(QStringLiteral("valid")).toBool(), false);
            const ProductionReadiness readiness = evaluateProductionReadiness(form);
            QVERIFY2(readiness.blockingIssues == QStringList { item.message },
                qPrintable(QString::fromLatin1(item.name) + ": " + readiness.blockingIssues.join('|')));
            // The line naming the approver is filled only for an accepted proof. A refused one,
            // even if it was once approved, must not leave such a line.
            QVERIFY(readiness.approvedProof.isEmpty());
        }

        // Approved through the Approve command: the line names the proof and who approved it.
        const QString path = put("proofs/sent/ok-1.proof.json", complete("ok-1", "sent"));
        // The same steps as in the refused cases, this time with a named operator and with nothing
        // done to the file afterwards. It shows that the refusals above come from what was changed
        // and not from the way the records were prepared.
        QVERIFY(productiontest::approveAsOperator(workspace, path, prompter, QStringLiteral("Ana")));
        const QString approved = workspace.filePath(QStringLiteral("proofs/approved/ok-1.proof.json"));
        const QJsonObject check = checkApprovedBatProof(true, approved);
        QCOMPARE(check.value(QStringLiteral("status")).toString(), QStringLiteral("approved"));
        QCOMPARE(check.value(QStringLiteral("approvedBy")).toString(), QStringLiteral("Ana"));
        QCOMPARE(check.value(QStringLiteral("approvalMethod")).toString(), QStringLiteral("operator"));
        const QString approvedAt = check.value(QStringLiteral("approvedAt")).toString();
        // The time is that of the approval just made, so it cannot be a literal. Comparing it with
        // the approved file shows that check and record tell the same moment, and the expected
        // line below is then built from it.
        QCOMPARE(approvedAt, productiontest::readJson(approved).value(QStringLiteral("approvedAt")).toString());
        ProductionTicketForm form = baseForm();
        form.requireApprovedBat = true;
        form.proofPath = approved;
        const ProductionReadiness readiness = evaluateProductionReadiness(form);
        QVERIFY(readiness.blockingIssues.isEmpty());
        const QString line = QStringLiteral("BAT proof ok-1 approved by Ana (operator approval) at ") + approvedAt
            + QLatin1Char('.');
        QCOMPARE(readiness.approvedProof, line);
        // Fixes the place of the line in the report: after the approval status and the file, each
        // on a line of its own, with a line break following so that more text can come after it.
        QVERIFY(productionReadinessText(form).contains(QStringLiteral("\nBAT approval: approved\nBAT file: ")
            + approved + QLatin1Char('\n') + line + QLatin1Char('\n')));
    }

    // The link's expiry still ends an approval that the trail records.
    void recordedApprovalExpiresWithItsLink_data()
    {
        QTest::addColumn<int>("secondsLeft"); // 0: no expiry at all
        QTest::addColumn<QString>("status");
        // One second in the past is enough: the expiry is compared with the current time, and the
        // recorded approval does not outweigh it.
        QTest::newRow("expired a second ago") << -1 << "expired";
        QTest::newRow("valid until tomorrow") << 86400 << "approved";
        QTest::newRow("no expiry") << 0 << "approved";
    }
    void recordedApprovalExpiresWithItsLink()
    {
        QFETCH(int, secondsLeft);
        QFETCH(QString, status);
        const QDir workspace(mDir.filePath(QStringLiteral("expiry")));
        QVERIFY(ensureProofWorkspace(workspace));
        // A secondsLeft of 0 passes a null string, so the record has no expiry member at all.
        // Otherwise the time is counted from now in UTC, for instance 86400 seconds for the same
        // time tomorrow.
        QJsonObject record = approvedProof(secondsLeft ? QDateTime::currentDateTimeUtc()
                                                             .addSecs(secondsLeft)
                                                             .toString(Qt::ISODateWithMs)
                                                       : QString());
        // Without it the record would be reported as incomplete and the expiry would not be what
        // the test sees.
        record.insert(QStringLiteral("assetPath"), QStringLiteral("a.pdf"));
        // The row's tag is part of the file name, so each row has its own record in the shared
        // workspace and its own entry in the trail, although all of them use the proofId p-1.
        const QString path = workspace.filePath(QStringLiteral("proofs/approved/") + QTest::currentDataTag()
            + QStringLiteral(".proof.json"));
        // Kept in a variable because the digest in the trail must be taken over exactly the bytes
        // written to the file; a difference of one byte would count as a change after the
        // approval.
        const QByteArray bytes = QJsonDocument(record).toJson();
        productiontest::writeFile(path, bytes);
        // The approval as the Approve command records it.
        QVERIFY(quorvel::operators::appendAuditEvent(QStringLiteral("proof-approved"),
            { { "proofId", "p-1" }, { "approvedBy", "Ana" }, { "approvedAt", "2025-01-01T00:00:00.000Z" },
                { "method", "operator" }, { "recordPath", QFileInfo(path).canonicalFilePath() },
                { "recordSha256",
                    QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()) } }));
        // Comes after both the file and its trail entry. The order of those two matters as well:
        // canonicalFilePath returns an empty string for a file that does not exist, so the record
        // must be written before the event is built.
        const QJsonObject check = checkApprovedBatProof(true, path);
        QCOMPARE(check.value(QStringLiteral("status")).toString(), status);
        QCOMPARE(check.value(QStringLiteral("message")).toString(),
            status == "expired" ? QStringLiteral("Approved BAT proof p-1 token is expired.") : QString());
        // The member is present on an accepted check even in the row whose record has no expiry,
        // and absent on an expired one. A reader of the check can therefore not take its presence
        // as proof that there is an expiry.
        QCOMPARE(check.contains(QStringLiteral("approvalExpiresAt")), status == "approved");
    }

    void ticketDescribesTheDocument()
    {
        // Left unsaved on purpose: this gives the empty file name in the ticket and also the
        // "blocked" and "fail" states checked further down.
        auto label = productiontest::document(76.2, 50.8);
        prepresstest::addText(*label, 0, 0, QStringLiteral("a"));
        auto *hidden = prepresstest::addText(*label, 0, 0, QStringLiteral("b"));
        // Hidden and locked on the same object, so each of the two counters must reach 1
        // independently, while the object still counts as one of the two texts and of the four
        // objects in total.
        hidden->setVisible(false);
        hidden->setLocked(true);
        auto *barcode = new quorvel::model::ModelBarcodeObject();
        label->addObject(barcode);
        prepresstest::addBox(*label, 0, 0, 5, 5,
            prepresstest::spotNode(prepresstest::spot(QString(), "Gold", 80, QColor(0xAB, 0xCD, 0xEF))))
            ->setWhiteInkSettings(prepresstest::white(false, false, false, true));

        ProductionTicketForm form = baseForm();
        form.document = label.get();
        const QJsonObject ticket = buildProductionTicket(form);
        QCOMPARE(ticket.value(QStringLiteral("format")).toString(), QStringLiteral("TALV_PRODUCTION_TICKET"));
        QCOMPARE(ticket.value(QStringLiteral("schemaVersion")).toString(), QStringLiteral("1.0"));
        const QJsonObject document = ticket.value(QStringLiteral("document")).toObject();
        QCOMPARE(document.value(QStringLiteral("objectTypes")).toObject(),
            (QJsonObject { { "text", 2 }, { "barcode", 1 }, { "box", 1 } }));
        QCOMPARE(document.value(QStringLiteral("objectsTotal")).toInt(), 4);
        QCOMPARE(document.value(QStringLiteral("objectsHidden")).toInt(), 1);
        QCOMPARE(document.value(QStringLiteral("objectsLocked")).toInt(), 1);
        QCOMPARE(document.value(QStringLiteral("file")).toString(), QString());
        // Compared with a tolerance because the width is a floating-point value and need not come
        // back as exactly 76.2.
        QVERIFY(qAbs(document.value(QStringLiteral("labelWidthMm")).toDouble() - 76.2) < 1e-6);

        const QJsonObject color = ticket.value(QStringLiteral("colorAndPrepress")).toObject();
        // Excluding an object from the underprint is no white ink of its own.
        QCOMPARE(color.value(QStringLiteral("whiteObjects")).toInt(), 0);
        // The box is excluded from the underprint through its fourth white ink flag. It counts
        // here but not among the white objects, so the two numbers must not be derived from the
        // mere presence of white ink settings.
        QCOMPARE(color.value(QStringLiteral("underprintOrMaskObjects")).toInt(), 1);
        QCOMPARE(color.value(QStringLiteral("spotColorCount")).toInt(), 1);
        // Fixes the form in which a spot colour is handed on: the alternate colour 0xAB, 0xCD,
        // 0xEF as lower-case #abcdef and the tint of 80 as a number in percent.
        QCOMPARE(color.value(QStringLiteral("spotColors")).toArray().first().toObject(),
            (QJsonObject { { "name", "Gold" }, { "library", "User" }, { "alternateColor", "#abcdef" },
                { "tintPercent", 80 } }));

        const QJsonObject checks = ticket.value(QStringLiteral("operatorChecks")).toObject();
        // The operator's checks follow from the content: one barcode asks for validation, the spot
        // colour for a look at the separations. There is no data file, so no merge records need a
        // preview.
        QCOMPARE(checks.value(QStringLiteral("validateBarcodes")).toBool(), true);
        QCOMPARE(checks.value(QStringLiteral("previewWhiteAndSpotSeparations")).toBool(), true);
        QCOMPARE(checks.value(QStringLiteral("previewMergeRecords")).toBool(), false);
        // A ticket is built even for a run that may not be queued; its state is written into it.
        // Callers have to look at the readiness and cannot take an existing ticket as permission.
        QCOMPARE(
            ticket.value(QStringLiteral("readiness")).toObject().value(QStringLiteral("status")).toString(),
            QStringLiteral("blocked"));
        QCOMPARE(
            ticket.value(QStringLiteral("preflight")).toObject().value(QStringLiteral("status")).toString(),
            QStringLiteral("fail"));

        // Every call is a new ticket.
        const QJsonObject again = buildProductionTicket(form);
        QVERIFY(again.value(QStringLiteral("jobId")) != ticket.value(QStringLiteral("jobId")));
        // Parsing the id and printing it without braces must give the same text, which holds only
        // for a well-formed UUID in that notation. Another text would parse to the null UUID and
        // come out different.
        QCOMPARE(
            QUuid::fromString(again.value(QStringLiteral("jobId")).toString()).toString(QUuid::WithoutBraces),
            again.value(QStringLiteral("jobId")).toString());
    }

    void ticketProductionFacts_data()
    {
        QTest::addColumn<bool>("range");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("estimate");
        QTest::addColumn<int>("total");
        // With the range off no record counts as selected and the total is 0, although the form
        // has a maximum of 40. The estimate still is 100 x 1, so it must not be computed from the
        // selected count alone.
        QTest::newRow("range off") << false << 3 << 7 << 0 << 100 << 0;
        // Both ends belong to the range: 7 - 3 + 1 is 5 records, and 5 x 100 makes 500 labels. The
        // total of 40 comes from recordMaximum, not from the range.
        QTest::newRow("3 to 7") << true << 3 << 7 << 5 << 500 << 40;
        // A reversed range selects 0 records but still estimates one run of 100 labels. The two
        // numbers differ here by design of the test, so neither can replace the other.
        QTest::newRow("reversed") << true << 7 << 3 << 0 << 100 << 40;
    }

    void ticketProductionFacts()
    {
        QFETCH(bool, range);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, selected);
        QFETCH(int, estimate);
        QFETCH(int, total);
        ProductionTicketForm form = baseForm();
        form.quantity = 100;
        form.recordRangeEnabled = range;
        form.recordFirst = first;
        form.recordLast = last;
        form.recordMaximum = 40;
        form.notesText = QStringLiteral("  reprint \n");
        const QJsonObject production
            = buildProductionTicket(form).value(QStringLiteral("production")).toObject();
        QCOMPARE(production.value(QStringLiteral("selectedRecordCount")).toInt(), selected);
        QCOMPARE(production.value(QStringLiteral("estimatedLabelCount")).toInt(), estimate);
        QCOMPARE(production.value(QStringLiteral("dataRecordTotal")).toInt(), total);
        // Compared as a JSON value: toString would give an empty text for a missing member too,
        // while this demands that the member exists and is an empty string.
        QCOMPARE(production.value(QStringLiteral("scheduledAt")), QJsonValue(QString()));
        QCOMPARE(production.value(QStringLiteral("notes")).toString(), QStringLiteral("reprint"));
        QCOMPARE(production.value(QStringLiteral("media")).toString(), QStringLiteral("gloss PP"));
        // The form has only a media text and no profile, so the object consists of customName
        // alone.
        QCOMPARE(production.value(QStringLiteral("mediaProfile")).toObject(),
            (QJsonObject { { "customName", "gloss PP" } }));
        QCOMPARE(production.value(QStringLiteral("shortRunLimit")).toInt(), 5000);
        // A printer without a plug-in leaves these members out instead of writing empty objects,
        // so readers have to test for their presence.
        QVERIFY(!production.contains(QStringLiteral("printerProfile")));
        QVERIFY(!production.contains(QStringLiteral("sheetFeed")));
    }

    void scheduleIsWrittenInUtc()
    {
        // 09:05:07.250 at an offset of 3600 seconds is 08:05:07.250 in UTC. The milliseconds are
        // kept and the Z marks the zone. With scheduling off the result is empty, whatever the
        // date says.
        const QDateTime local(QDate(2025, 3, 4), QTime(9, 5, 7, 250), Qt::OffsetFromUTC, 3600);
        QCOMPARE(scheduledAtText(true, local), QStringLiteral("2025-03-04T08:05:07.250Z"));
        QCOMPARE(scheduledAtText(false, local), QString());
    }

    void routesThatAskToConfirmTheQueue_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("confirm");
        // Only the driver and the PDF route, index 2 and 3, need no confirmation. No selection at
        // all, index -1, asks for it as well, so an unknown choice falls on the careful side.
        QTest::newRow("RIP hotfolder") << 0 << "TALV RIP hotfolder / NanoPi" << true;
        QTest::newRow("RIP package") << 1 << "RIP package export" << true;
        QTest::newRow("official driver") << 2 << "Official printer driver" << false;
        QTest::newRow("PDF") << 3 << "PDF/TIFF handoff" << false;
        QTest::newRow("queue only") << 4 << "Queue only" << true;
        QTest::newRow("none") << -1 << "" << true;
    }

    void routesThatAskToConfirmTheQueue()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(bool, confirm);
        ProductionTicketForm form = baseForm();
        form.routeIndex = index;
        form.routeText = text;
        const QJsonObject ticket = buildProductionTicket(form);
        QCOMPARE(ticket.value(QStringLiteral("operatorChecks"))
                     .toObject()
                     .value(QStringLiteral("confirmHotfolderOrQueue"))
                     .toBool(),
            confirm);
        // The ticket stores the route as the text shown in the form and not as its index.
        QCOMPARE(
            ticket.value(QStringLiteral("production")).toObject().value(QStringLiteral("route")).toString(),
            text);
    }

    void printerProfileDefaultsOfMissingOptions()
    {
        productiontest::FakePrinterPlugin printer(QStringLiteral("Fake"));
        printer.caps.maxWidthMm = 120;
        printer.caps.whiteChannel = true;
        ProductionTicketForm form = baseForm();
        form.targetPrinter = QStringLiteral("Fake");
        form.printerPlugins.insert(QStringLiteral("Fake"), &printer);
        QJsonObject profile = buildProductionTicket(form)
                                  .value(QStringLiteral("production"))
                                  .toObject()
                                  .value(QStringLiteral("printerProfile"))
                                  .toObject();
        // The fake has no options yet, so the values checked next are what the ticket falls back
        // on: a target of 5000 labels, RIP recommended and no driver fallback. The width of 120
        // comes from the capabilities.
        QCOMPARE(profile.value(QStringLiteral("profileId")).toString(), QStringLiteral("fake-profile"));
        QCOMPARE(profile.value(QStringLiteral("shortRunTargetMaxLabels")).toInt(), 5000);
        QCOMPARE(profile.value(QStringLiteral("ripRecommended")).toBool(), true);
        QCOMPARE(profile.value(QStringLiteral("officialDriverFallbackSupported")).toBool(), false);
        QCOMPARE(profile.value(QStringLiteral("maxWidthMm")).toDouble(), 120.0);

        // Given options win over the defaults, including a plain false: ripRecommended has to
        // become false and must not be mistaken for a missing value.
        printer.profile.options = { { "shortRunTargetMaxLabels", 800 }, { "ripRecommended", false } };
        profile
            = buildProductionTicket(form).value("production").toObject().value("printerProfile").toObject();
        QCOMPARE(profile.value(QStringLiteral("shortRunTargetMaxLabels")).toInt(), 800);
        QCOMPARE(profile.value(QStringLiteral("ripRecommended")).toBool(), false);
    }

    void sheetFedPrinterWithExternalMedia()
    {
        productiontest::FakePrinterPlugin printer(QStringLiteral("Sheet"));
        // The kind is what makes the printer sheet-fed. It leads to the sheetFeed object, which a
        // printer known as OKI only by its family does not get.
        printer.caps.printerKind = QStringLiteral("sheet-fed");
        ProductionTicketForm form = baseForm();
        form.customMediaText.clear();
        form.targetPrinter = QStringLiteral("Sheet");
        form.printerPlugins.insert(QStringLiteral("Sheet"), &printer);
        form.feedSourceText = QStringLiteral("bypass");
        form.pageFormatText = QStringLiteral("A4");
        // Only a name; no file is created under it. The test is about a destination profile that
        // was configured and has since gone.
        const QString icc = mDir.filePath(QStringLiteral("deleted.icc"));
        // The properties include a "name" on purpose. They are merged into the media JSON and this
        // one collides with the profile's own name, which would otherwise be "ext name".
        form.mediaProfile = media(QStringLiteral("ext"), 0,
            { { "externalOkiMediaProfile", true }, { "destinationIccPath", icc }, { "mediaType", "Labels 2" },
                { "sourceFile", "/m/ext.json" }, { "name", "from properties" } });

        const QJsonObject ticket = buildProductionTicket(form);
        const QJsonObject production = ticket.value(QStringLiteral("production")).toObject();
        const QJsonObject feed { { "sheetFed", true }, { "feedSource", "bypass" }, { "pageFormat", "A4" },
            { "whiteChannel", false } };
        QCOMPARE(production.value(QStringLiteral("sheetFeed")).toObject(), feed);
        const QJsonObject mediaJson = production.value(QStringLiteral("mediaProfile")).toObject();
        // The same feed object appears twice in the ticket, under production and inside the media
        // profile, and the two must agree.
        QCOMPARE(mediaJson.value(QStringLiteral("sheetFeed")).toObject(), feed);
        // A property of the same name replaces the profile's own member.
        QCOMPARE(mediaJson.value(QStringLiteral("name")).toString(), QStringLiteral("from properties"));
        QCOMPARE(mediaJson.value(QStringLiteral("externalOkiMediaProfile")).toBool(), true);
        // A destination that is gone converts nothing: the run is blocked, naming it.
        QCOMPARE(production.value(QStringLiteral("color"))
                     .toObject()
                     .value(QStringLiteral("outputColorSpace"))
                     .toString(),
            QStringLiteral("unusable"));

        const ProductionReadiness readiness = evaluateProductionReadiness(form);
        // Searched for in the list and not compared with all of it. The unusable destination
        // blocks the run, and the checks after this one make sure that it is not repeated as a
        // warning.
        QVERIFY(readiness.blockingIssues.contains(
            QStringLiteral("The destination ICC profile %1 cannot be used: it is no file.").arg(icc)));
        QVERIFY(!readiness.warnings.join(' ').contains(QStringLiteral("generic media preset")));
        QVERIFY(!readiness.warnings.join(' ').contains(icc));

        const QJsonObject oki
            = buildProductionPreflight(form).value(QStringLiteral("okiSheetMediaCheck")).toObject();
        QCOMPARE(oki.value(QStringLiteral("status")).toString(), QStringLiteral("external-profile"));
        // The status tells where the media profile comes from and iccStatus whether its colour
        // profile is there. An external profile with a missing ICC file therefore shows both facts
        // side by side.
        QCOMPARE(oki.value(QStringLiteral("iccStatus")).toString(), QStringLiteral("missing-file"));
        QCOMPARE(oki.value(QStringLiteral("destinationIccExists")).toBool(), false);
        QCOMPARE(oki.value(QStringLiteral("feedSource")).toString(), QStringLiteral("bypass"));
        QCOMPARE(oki.value(QStringLiteral("profileFolder")).toString(), okiMediaProfilesFolder());

        const QString report = productionReadinessText(form);
        // The two OKI lines stand directly before the label width, which is 50.00 mm because the
        // form still uses the shared document.
        QVERIFY(report.contains(
            QStringLiteral("\nOKI sheet media profile: external JSON\nOKI sheet ICC: missing file: ") + icc
            + QStringLiteral("\nLabel width: 50.00 mm\n")));
    }

    void okiFamilyWithTheGenericPreset()
    {
        // The family alone makes the OKI checks apply, but no sheet feed.
        productiontest::FakePrinterPlugin printer(QStringLiteral("OKI"));
        // Only the family is set and the printer kind is left alone, which separates the two
        // conditions: the family brings the OKI media checks, the kind the sheet feed.
        printer.caps.extra = { { "printerFamily", "OKI CMYK Sheet" } };
        ProductionTicketForm form = baseForm();
        form.targetPrinter = QStringLiteral("OKI");
        form.printerPlugins.insert(QStringLiteral("OKI"), &printer);
        form.mediaProfile = media(QStringLiteral("generic-a4"));
        QVERIFY(buildSheetFeedJson(form).isEmpty());
        const QStringList warnings = evaluateProductionReadiness(form).warnings;
        // The generic preset must be reported once and as the first warning.
        QCOMPARE(warnings.filter(QStringLiteral("OKI")).size(), 1);
        QVERIFY(warnings.first().startsWith(
            QStringLiteral("OKI CMYK sheet printer is using a generic media preset")));
        const QJsonObject preflight = buildProductionPreflight(form);
        const QJsonObject oki = preflight.value(QStringLiteral("okiSheetMediaCheck")).toObject();
        QCOMPARE(oki.value(QStringLiteral("status")).toString(), QStringLiteral("generic-preset"));
        QCOMPARE(oki.value(QStringLiteral("iccStatus")).toString(), QStringLiteral("not-configured"));
        QVERIFY(oki.value(QStringLiteral("recommendation"))
                    .toString()
                    .startsWith(QStringLiteral("Generic OKI sheet media preset.")));
        // A media profile without ICC paths gives false here, and the detailed object is left out
        // instead of being written empty.
        QCOMPARE(preflight.value(QStringLiteral("mediaColorManagementConfigured")).toBool(), false);
        QVERIFY(!preflight.contains(QStringLiteral("mediaColorManagement")));

        // Not sheet-fed at all: no OKI check.
        form.printerPlugins.clear();
        QVERIFY(!buildProductionPreflight(form).contains(QStringLiteral("okiSheetMediaCheck")));
    }

    void mediaColorManagement()
    {
        // A CMYK profile installed with Ghostscript. The test relies on it being on the machine,
        // since the destination has to exist and be usable for output to be called ICC-CMYK.
        const QString icc = QStringLiteral("/usr/share/color/icc/ghostscript/default_cmyk.icc");
        const QJsonObject onlyDestination
            = buildMediaColorManagementJson(media("m", 0, { { "destinationIccPath", icc } }));
        // No source profile is given, so sRGB is assumed as the source colour space, while the
        // members about the source file are left out.
        QCOMPARE(
            onlyDestination.value(QStringLiteral("sourceColorSpace")).toString(), QStringLiteral("sRGB"));
        QCOMPARE(
            onlyDestination.value(QStringLiteral("outputColorSpace")).toString(), QStringLiteral("ICC-CMYK"));
        QCOMPARE(onlyDestination.value(QStringLiteral("destinationIccExists")).toBool(), true);
        QCOMPARE(onlyDestination.value(QStringLiteral("engine")).toString(), QStringLiteral("LittleCMS"));
        QCOMPARE(onlyDestination.value(QStringLiteral("mediaProfileId")).toString(), QStringLiteral("m"));
        QVERIFY(!onlyDestination.contains(QStringLiteral("sourceIccPath")));
        QVERIFY(!onlyDestination.contains(QStringLiteral("sourceIccExists")));

        // The counterpart: a source alone yields "ICC" as source and plain "CMYK" as output. The
        // source file does not exist, which shows in sourceIccExists but does not change the
        // colour space named.
        const QJsonObject onlySource
            = buildMediaColorManagementJson(media("m", 0, { { "sourceIccPath", "/no/such.icc" } }));
        QCOMPARE(onlySource.value(QStringLiteral("sourceColorSpace")).toString(), QStringLiteral("ICC"));
        QCOMPARE(onlySource.value(QStringLiteral("outputColorSpace")).toString(), QStringLiteral("CMYK"));
        QCOMPARE(onlySource.value(QStringLiteral("sourceIccExists")).toBool(), false);
        // A destination that is no CMYK output profile is named as unusable, not as ICC-CMYK.
        for (const QString &unusable :
            { productiontest::writeFile(mDir.filePath(QStringLiteral("out.icc")), "icc"),
                QStringLiteral("/usr/share/color/icc/sRGB.icc") })
            QCOMPARE(buildMediaColorManagementJson(media("m", 0, { { "destinationIccPath", unusable } }))
                         .value(QStringLiteral("outputColorSpace"))
                         .toString(),
                QStringLiteral("unusable"));
        // Neither a profile without ICC properties nor the absence of any profile describes a
        // conversion; both give an empty object, which the preflight takes as not configured.
        QVERIFY(buildMediaColorManagementJson(media("m")).isEmpty());
        QVERIFY(buildMediaColorManagementJson(std::nullopt).isEmpty());
    }

    void readinessReport()
    {
        ProductionTicketForm form = baseForm();
        form.quantity = 250;
        // The complete text is compared, so each line, their order and the missing line break at
        // the end are fixed. With the range off the report shows 1 selected record, where the
        // ticket's selectedRecordCount is 0.
        QCOMPARE(productionReadinessText(form),
            QStringLiteral("Quillmark Vidavav production readiness\nDocument: saved\nTarget printer: Other\n"
                           "Media: gloss PP\nLabel width: 50.00 mm\nRoute: TALV RIP hotfolder / NanoPi\n"
                           "BAT approval: not-required\nQuantity: 250\nSelected records: 1\n"
                           "Estimated labels: 250 / 5000\nStatus: Queueable"));

        form.requireApprovedBat = true;
        form.proofPath = QStringLiteral("/no/proof.json");
        form.customMediaText.clear();
        form.recordRangeEnabled = true;
        // Records 2 to 5 are 4 records, and 4 x 250 gives the 1000 estimated labels expected
        // below.
        form.recordFirst = 2;
        form.recordLast = 5;
        const QString blocked = productionReadinessText(form);
        QVERIFY(blocked.contains(QStringLiteral("\nMedia: Not specified\n")));
        // The proof was refused, so the quantity follows directly after the file; the line naming
        // an approver appears only for an accepted proof.
        QVERIFY(blocked.contains(
            QStringLiteral("\nBAT approval: unreadable\nBAT file: /no/proof.json\nQuantity: 250\n"
                           "Selected records: 4\nEstimated labels: 1000 / 5000\n")));
        // The end of the report is compared, so nothing may follow the last warning. Blocking
        // issues come before warnings, and the status is "Blocked" as soon as there is one issue.
        QVERIFY(blocked.endsWith(
            QStringLiteral("Status: Blocked\nBlocking issues:\n- Approved BAT proof file /no/proof.json could "
                           "not be opened (No such file or directory).\nWarnings:\n- Media/profile is not specified.")));
    }

    void fileStems_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("stem");
        // The last suffix goes first. Then each run of characters outside the allowed set becomes
        // one dash: the blank and the bracket before B give a single dash, and the closing bracket
        // leaves one at the end, which is not trimmed.
        QTest::newRow("blanks and brackets") << "Spring Sale (B).talv"
                                             << "Spring-Sale-B-";
        // Letters outside ASCII are replaced, not transliterated, so the accented first letter
        // becomes a dash and not an E.
        QTest::newRow("letters outside ASCII") << "Étiquette.talv"
                                               << "-tiquette";
        // Only the part after the last dot is dropped, so a version in the name survives.
        QTest::newRow("dots stay") << "labels.v2.talv"
                                   << "labels.v2";
    }

    void fileStems()
    {
        QFETCH(QString, file);
        QFETCH(QString, stem);
        quorvel::model::Model model;
        model.setFileName(QStringLiteral("/shop/") + file);
        QCOMPARE(sanitizeFileStem(&model, QStringLiteral("fallback")), stem);
        // Without a document the fallback is returned as it is, so callers need not test for null
        // first.
        QCOMPARE(sanitizeFileStem(nullptr, QStringLiteral("production-ticket")),
            QStringLiteral("production-ticket"));
    }

    void versionSnapshotOfAnUnsavedDocument()
    {
        // Never saved, so the facts that would come from a file cannot be given. A new document
        // counts as modified and its original path is empty.
        auto unsaved = productiontest::document();
        ProductionTicketForm form = baseForm();
        form.document = unsaved.get();
        form.quantity = 300;
        const QJsonObject snapshot = buildVersionSnapshotJson(form);
        QCOMPARE(snapshot.value(QStringLiteral("format")).toString(),
            QStringLiteral("TALV_PROJECT_VERSION_SNAPSHOT"));
        QCOMPARE(snapshot.value(QStringLiteral("documentOriginalPath")).toString(), QString());
        QCOMPARE(snapshot.value(QStringLiteral("documentWasModified")).toBool(), true);
        QCOMPARE(snapshot.value(QStringLiteral("documentWasCopied")).toBool(), false);
        // Package, job and schedule were not passed. They are written as empty strings and must be
        // present, which is why they are compared as JSON values.
        QCOMPARE(snapshot.value(QStringLiteral("packageId")), QJsonValue(QString()));
        QCOMPARE(snapshot.value(QStringLiteral("jobId")), QJsonValue(QString()));
        QCOMPARE(snapshot.value(QStringLiteral("scheduledAt")), QJsonValue(QString()));
        QCOMPARE(snapshot.value(QStringLiteral("selectedRecordCount")).toInt(), 0);
        QCOMPARE(snapshot.value(QStringLiteral("estimatedLabelCount")).toInt(), 300);
        // These members depend on a file on disk, or on a data file or copy that this form does
        // not have. They must be absent altogether, so that nobody reads an empty digest or a size
        // of 0 as a fact.
        for (const char *absent : { "documentLastModified", "documentSizeBytes", "documentOriginalSha256",
                 "dataOriginalPath", "dataMissing", "documentPackageFile", "documentSha256" })
            QVERIFY2(!snapshot.contains(QLatin1String(absent)), absent);
        QVERIFY(snapshot.value(QStringLiteral("applicationVersion")).toString().contains(QLatin1Char('(')));
        // Two snapshots of the same form must differ in their id, as each call describes a version
        // of its own.
        QVERIFY(snapshot.value(QStringLiteral("snapshotId"))
            != buildVersionSnapshotJson(form).value(QStringLiteral("snapshotId")));
    }

    void versionSnapshotOfSavedFiles()
    {
        const QString data
            = productiontest::writeFile(mDir.filePath(QStringLiteral("data.csv")), "a,b\n1,2\n");
        ProductionTicketForm form = baseForm();
        // The trailing blank has to be trimmed, as the snapshot is expected to hold the path
        // without it and to find the file.
        form.dataFilePath = data + QStringLiteral(" ");
        const QJsonObject snapshot = buildVersionSnapshotJson(form, "pkg", "job", "2025-01-01T00:00:00.000Z");
        QCOMPARE(snapshot.value(QStringLiteral("createdAt")).toString(),
            QStringLiteral("2025-01-01T00:00:00.000Z"));
        QCOMPARE(snapshot.value(QStringLiteral("documentOriginalSha256")).toString(),
            fileSha256Hex(mSaved->fileName()));
        QCOMPARE(snapshot.value(QStringLiteral("documentSizeBytes")).toInteger(),
            QFileInfo(mSaved->fileName()).size());
        QCOMPARE(snapshot.value(QStringLiteral("dataOriginalPath")).toString(), data);
        // Hashed here from the literal content and not by reading the file again, which ties the
        // digest to the bytes "a,b\n1,2\n". They are two lines of 4 bytes each, hence the size of
        // 8.
        QCOMPARE(snapshot.value(QStringLiteral("dataOriginalSha256")).toString(),
            QString::fromLatin1(QCryptographicHash::hash("a,b\n1,2\n", QCryptographicHash::Sha256).toHex()));
        QCOMPARE(snapshot.value(QStringLiteral("dataSizeBytes")).toInt(), 8);

        // Unsaved changes: the file's facts stay, its digest no longer describes the document.
        mSaved->setModified();
        const QJsonObject modified = buildVersionSnapshotJson(form);
        // Cleared straight after the snapshot and before the checks. A failing check leaves the
        // function at once and would otherwise leave the shared document modified for the tests
        // that follow.
        mSaved->clearModified();
        QVERIFY(modified.contains(QStringLiteral("documentLastModified")));
        QVERIFY(!modified.contains(QStringLiteral("documentOriginalSha256")));

        // A folder at the data path is no data file.
        form.dataFilePath = mDir.path();
        // The path exists but is no file, so testing for mere existence would not be enough: it
        // has to be reported as missing data and get no digest.
        const QJsonObject folder = buildVersionSnapshotJson(form);
        QCOMPARE(folder.value(QStringLiteral("dataMissing")).toBool(), true);
        QVERIFY(!folder.contains(QStringLiteral("dataOriginalSha256")));
    }

    void digestOfAFile()
    {
        // The well-known SHA-256 test value for the three bytes "abc", so the result is checked
        // against the standard and not against the same library.
        QCOMPARE(fileSha256Hex(productiontest::writeFile(mDir.filePath(QStringLiteral("abc")), "abc")),
            QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
        // A file that cannot be read gives an empty string, not the digest of empty input, so
        // callers can tell the failure from an empty file.
        QCOMPARE(fileSha256Hex(mDir.filePath(QStringLiteral("none"))), QString());
    }

    void helpers_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QStringList>("list");
        // Options may hold a list or a single value. Lists of mixed types are turned into text
        // item by item, so the number 1 becomes "1", and a lone string becomes a list of one.
        QTest::newRow("string list") << QVariant(QStringList { "a", "b" }) << QStringList { "a", "b" };
        QTest::newRow("variant list") << QVariant(QVariantList { 1, "x" }) << QStringList { "1", "x" };
        QTest::newRow("single") << QVariant(QStringLiteral("tray1")) << QStringList { "tray1" };
        // An empty string means no entry. It must give an empty list and not a list with one empty
        // item, the same as a value that is missing altogether.
        QTest::newRow("empty") << QVariant(QString()) << QStringList();
        QTest::newRow("missing") << QVariant() << QStringList();
    }

    void helpers()
    {
        QFETCH(QVariant, value);
        QFETCH(QStringList, list);
        QCOMPARE(variantToStringList(value), list);
    }
};

// Supplies the program's entry point for this class. The moc include after it is needed because
// the class with Q_OBJECT is defined in a .cpp file, and it has to come after the class
// definition.
PRODUCTION_TEST_MAIN(TestProductionRecords)
#include "tst_production_records.moc"
