// The customer proof store: folders, record checks, creating, importing and moving records,
// and the real cloud proof approval plug-in reading what the designer wrote.
#include "ProductionTestSupport.h"

#include "production/ProofWorkspace.h"

#include "output/PluginLookup.h"

#include <talv/plugins/AutomationJob.h>
#include <talv/plugins/AutomationResult.h>
#include <talv/plugins/IAutomationPlugin.h>
#include <talv/plugins/PluginCast.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace quorvel::production;

namespace {

struct ProofForm
{
    QString proofId;
    QString email;
    QString asset;
    QString name = QStringLiteral("Jam & Co");
    QString comment = QStringLiteral("  matte please \n");
};

QStringList keysOf(const QJsonObject &object)
{
    return object.keys();
}

} // namespace

class TestProofWorkspace : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    QDir mWorkspace;
    std::unique_ptr<productiontest::FakePrompter> mPrompter;

    // Fills the Create Proof form as an operator would and presses OK.
    bool create(const ProofForm &values)
    {
        mPrompter->onDialog = [values](QDialog *form) {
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
            return int(QDialog::Accepted);
        };
        return createProofDraft(nullptr, mWorkspace);
    }

    QString draft(const QString &proofId) const
    {
        return mWorkspace.filePath(QStringLiteral("proofs/draft/") + proofId + QStringLiteral(".proof.json"));
    }

private slots:
    void init()
    {
        mWorkspace = QDir(mDir.filePath(QStringLiteral("ws")));
        mWorkspace.removeRecursively();
        mPrompter = std::make_unique<productiontest::FakePrompter>();
    }

    void cleanup() { mPrompter.reset(); }

    void workspaceTree()
    {
        QVERIFY(ensureProofWorkspace(mWorkspace));
        for (const char *folder : { "proofs/draft", "proofs/sent", "proofs/approved", "proofs/rejected",
                 "proofs/expired", "proofs/assets", "proofs/portal", "logs" })
            QVERIFY2(QFileInfo(mWorkspace.filePath(QLatin1String(folder))).isDir(), folder);

        // Below a plain file nothing can be made.
        const QString file = productiontest::writeFile(mDir.filePath(QStringLiteral("plain")), "x");
        QVERIFY(!ensureProofWorkspace(QDir(file + QStringLiteral("/ws"))));
    }

    void recordChecks_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QStringList>("messages");
        const QStringList all { "format must be TALV_PROOF_APPROVAL", "proofId is required",
            "customerEmail is required", "assetPath is required" };
        const QJsonObject good { { "format", "TALV_PROOF_APPROVAL" }, { "proofId", "p" },
            { "customerEmail", "c@x" }, { "assetPath", "a.pdf" } };
        QTest::newRow("empty") << QJsonObject() << all;
        QTest::newRow("valid") << good << QStringList();
        QJsonObject record = good;
        record.insert(QStringLiteral("format"), QStringLiteral("talv_proof_approval"));
        QTest::newRow("format case") << record << QStringList { all.at(0) };
        record.insert(QStringLiteral("format"), QStringLiteral(" TALV_PROOF_APPROVAL"));
        QTest::newRow("format blank") << record << QStringList { all.at(0) };
        record = good;
        record.insert(QStringLiteral("proofId"), QStringLiteral("   "));
        QTest::newRow("blank id") << record << QStringList { all.at(1) };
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
        QCOMPARE(resolveProofAssetPath(mWorkspace, { { "assetPath", "proofs/assets/a.pdf" } }),
            mWorkspace.filePath(QStringLiteral("proofs/assets/a.pdf")));
        QCOMPARE(resolveProofAssetPath(mWorkspace, { { "assetPath", "/srv/a.pdf" } }),
            QStringLiteral("/srv/a.pdf"));
        QCOMPARE(resolveProofAssetPath(mWorkspace, { { "assetPath", 3 } }), QString());
    }

    void createCopiesTheAssetIntoTheStore()
    {
        const QString asset
            = productiontest::writeFile(mDir.filePath(QStringLiteral("label.pdf")), "%PDF first");
        QVERIFY(create({ "proof-1", " shop@example.com ", asset }));
        const QJsonObject record = productiontest::readJson(draft(QStringLiteral("proof-1")));
        QCOMPARE(keysOf(record),
            (QStringList { "assetPath", "createdAt", "customerEmail", "customerName", "format",
                "operatorComment", "orderId", "proofId", "status" }));
        QCOMPARE(
            record.value(QStringLiteral("assetPath")).toString(), QStringLiteral("proofs/assets/label.pdf"));
        QCOMPARE(
            record.value(QStringLiteral("customerEmail")).toString(), QStringLiteral("shop@example.com"));
        QCOMPARE(record.value(QStringLiteral("orderId")).toString(), QStringLiteral("o-17"));
        QCOMPARE(record.value(QStringLiteral("operatorComment")).toString(), QStringLiteral("matte please"));
        QCOMPARE(record.value(QStringLiteral("status")).toString(), QStringLiteral("draft"));
        QVERIFY(mPrompter->messages.isEmpty());

        // Another asset of the same name: the first stays, the new draft points to it.
        const QString other
            = productiontest::writeFile(mDir.filePath(QStringLiteral("other/label.pdf")), "%PDF second");
        QVERIFY(create({ "proof-2", "shop@example.com", other }));
        QFile kept(mWorkspace.filePath(QStringLiteral("proofs/assets/label.pdf")));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("%PDF first"));
        QCOMPARE(productiontest::readJson(draft(QStringLiteral("proof-2")))
                     .value(QStringLiteral("assetPath"))
                     .toString(),
            QStringLiteral("proofs/assets/label.pdf"));

        // A path with nothing at it is stored as typed; the same id replaces the draft.
        QVERIFY(create({ "proof-1", "shop@example.com", QStringLiteral(" /nowhere/x.pdf ") }));
        QCOMPARE(productiontest::readJson(draft(QStringLiteral("proof-1")))
                     .value(QStringLiteral("assetPath"))
                     .toString(),
            QStringLiteral("/nowhere/x.pdf"));
    }

    void createRefusals()
    {
        // Cancelled.
        mPrompter->onDialog = [](QDialog *) { return int(QDialog::Rejected); };
        QVERIFY(!createProofDraft(nullptr, mWorkspace));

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
    }

    void createFormDefaults()
    {
        QString proposed;
        mPrompter->onDialog = [&proposed](QDialog *form) {
            proposed = form->findChild<QLineEdit *>(QStringLiteral("proofIdEdit"))->text();
            return int(QDialog::Rejected);
        };
        createProofDraft(nullptr, mWorkspace);
        QVERIFY(QRegularExpression(QStringLiteral("^proof-\\d{8}-\\d{6}$")).match(proposed).hasMatch());
    }

    void importKeepsTheRecord()
    {
        const QString file = productiontest::writeFile(mDir.filePath(QStringLiteral("order-17.proof.json")),
            R"({"format": "TALV_PROOF_APPROVAL", "customerEmail": "c@x", "assetPath": "a.pdf", "status": "approved", "extra": 1})");
        mPrompter->fileAnswers = { file };
        QVERIFY(importProofJson(nullptr, mWorkspace));
        QCOMPARE(mPrompter->fileTitles, QStringList { "Import Proof JSON" });
        QCOMPARE(mPrompter->lastText(), QStringLiteral("Proof has validation errors:\nproofId is required"));
        const QJsonObject record = productiontest::readJson(draft(QStringLiteral("order-17")));
        QCOMPARE(record.value(QStringLiteral("status")).toString(), QStringLiteral("approved"));
        QCOMPARE(record.value(QStringLiteral("extra")).toInt(), 1);

        // An id with a path separator writes nothing.
        const QString bad = productiontest::writeFile(mDir.filePath(QStringLiteral("bad.json")),
            R"({"format": "TALV_PROOF_APPROVAL", "proofId": "a/b", "customerEmail": "c@x", "assetPath": "a.pdf"})");
        mPrompter->fileAnswers = { bad };
        QVERIFY(importProofJson(nullptr, mWorkspace));
        QCOMPARE(mPrompter->lastText(), QStringLiteral("Could not import proof."));
        QCOMPARE(productiontest::fileNames(mWorkspace.filePath(QStringLiteral("proofs/draft"))),
            QStringList { "order-17.proof.json" });

        // Cancelled.
        QVERIFY(!importProofJson(nullptr, mWorkspace));
    }

    void moveBetweenQueues()
    {
        const QString asset = productiontest::writeFile(mDir.filePath(QStringLiteral("a.png")), "png");
        QVERIFY(create({ "proof-9", "shop@example.com", asset }));
        const QString source = draft(QStringLiteral("proof-9"));
        ProofListEntry entry { QStringLiteral("Draft"), QStringLiteral("draft"), source,
            productiontest::readJson(source) };
        entry.record.insert(QStringLiteral("note"), QStringLiteral("kept"));

        QVERIFY(
            !moveProofToStatus(nullptr, mWorkspace, nullptr, QStringLiteral("sent"), QStringLiteral("sent")));
        QCOMPARE(mPrompter->lastText(), QStringLiteral("Select a proof first."));

        QVERIFY(moveProofToStatus(
            nullptr, mWorkspace, &entry, QStringLiteral("approved"), QStringLiteral("approved")));
        const QString approved = mWorkspace.filePath(QStringLiteral("proofs/approved/proof-9.proof.json"));
        QVERIFY(!QFileInfo::exists(source));
        QJsonObject record = productiontest::readJson(approved);
        QCOMPARE(record.value(QStringLiteral("status")).toString(), QStringLiteral("approved"));
        QCOMPARE(record.value(QStringLiteral("note")).toString(), QStringLiteral("kept"));
        QVERIFY(!record.value(QStringLiteral("statusUpdatedAt")).toString().isEmpty());

        // Into the queue it is in: rewritten in place.
        entry = { QStringLiteral("Approved"), QStringLiteral("approved"), approved, record };
        QVERIFY(moveProofToStatus(
            nullptr, mWorkspace, &entry, QStringLiteral("approved"), QStringLiteral("approved")));
        QVERIFY(QFileInfo::exists(approved));

        // A file of that name in the target queue stops the move; both stay.
        const QString rejected = productiontest::writeFile(
            mWorkspace.filePath(QStringLiteral("proofs/rejected/proof-9.proof.json")), "{}");
        QVERIFY(!moveProofToStatus(
            nullptr, mWorkspace, &entry, QStringLiteral("rejected"), QStringLiteral("rejected")));
        QCOMPARE(mPrompter->lastText(), QStringLiteral("Target file already exists."));
        QVERIFY(QFileInfo::exists(approved));
        QCOMPARE(productiontest::readJson(rejected), QJsonObject());
    }

    void theCloudProofPluginReadsTheDrafts()
    {
        const QString asset = productiontest::writeFile(mDir.filePath(QStringLiteral("b.pdf")), "%PDF");
        QVERIFY(create({ "proof-cloud", "shop@example.com", asset }));

        quorvel::CommandPluginHost plugins;
        QList<talv::plugins::PluginManager::PluginInfo> found
            = plugins.manager.scanDirectory(QDir(productiontest::pluginsFolder()));
        plugins.manager.loadPlugins(found);
        auto *proofs = talv::plugins::pluginInterface<talv::plugins::IAutomationPlugin>(
            plugins.manager.loadedPlugin(QStringLiteral("com.talv.plugins.cloud.proof-approval")));
        QVERIFY(proofs);
        const QList<talv::plugins::AutomationJob> jobs = proofs->pendingJobs(mWorkspace.absolutePath());
        QCOMPARE(jobs.size(), 1);
        talv::plugins::AutomationResult result;
        QVERIFY2(proofs->processJob(jobs.first(), result), qPrintable(result.errors.join('\n')));
        QCOMPARE(result.metadata.value(QStringLiteral("proofId")).toString(), QStringLiteral("proof-cloud"));
        QCOMPARE(result.metadata.value(QStringLiteral("status")).toString(), QStringLiteral("draft"));
    }
};

PRODUCTION_TEST_MAIN(TestProofWorkspace)
#include "tst_proof_workspace.moc"
