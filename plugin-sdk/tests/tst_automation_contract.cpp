/*
 * Runs validateAutomationJobContract on jobs and checks its verdict, its error texts and the
 * metadata it leaves in an AutomationResult. The table test takes its cases from
 * contract_cases.json: verdicts_data derives each job from a common base job, and verdicts
 * validates it against a fresh JobFolder, whose temporary folder holds a template. The other tests
 * look at what that table does not cover: the exact QVariant types of the metadata, and what
 * happens to entries the result already had.
 */
#include <talv/plugins/AutomationJobContract.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

using talv::plugins::AutomationJobVerdictOptions;
using talv::plugins::AutomationResult;
using talv::plugins::validateAutomationJobContract;

namespace {

// A job file's folder that holds the base job's template, "projects/shelf-label.talv".
struct JobFolder
{
    // Removes the folder when the JobFolder is destroyed, so the object has to live as long as the
    // validation that uses its path.
    QTemporaryDir dir;
    AutomationJobVerdictOptions options;

    JobFolder()
    {
        QDir(dir.path()).mkpath(QStringLiteral("projects"));
        QFile file(dir.filePath(QStringLiteral("projects/shelf-label.talv")));
        // "<Label/>" is 8 bytes, so any other count is a short or failed write. A constructor
        // cannot report failure to the test, hence qFatal.
        if (!file.open(QIODevice::WriteOnly) || file.write("<Label/>") != 8)
            qFatal("cannot write the template");
        // Only the path is set here; no job.json is written.
        options.jobPath = dir.filePath(QStringLiteral("job.json"));
    }
};

// A missing file and broken JSON both give an empty object, which verdicts_data reports as a
// failure.
QJsonObject loadCases()
{
    QFile file(QStringLiteral(TALV_TEST_DATA_DIR "/automation/contract_cases.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

class AutomationContractTest : public QObject
{
    Q_OBJECT

private slots:
    void verdicts_data();
    void verdicts();
    void metadataTypes();
    void keepsOtherEntriesOfTheResult();
};

void AutomationContractTest::verdicts_data()
{
    QTest::addColumn<QJsonObject>("job");
    QTest::addColumn<QString>("formatMessage");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QJsonObject>("metadata");
    QTest::addColumn<bool>("metadataExact");

    const QJsonObject fixture = loadCases();
    QVERIFY2(!fixture.isEmpty(), "contract_cases.json is missing or broken");
    const QJsonObject base = fixture.value(QLatin1String("base")).toObject();
    const QString formatMessage = fixture.value(QLatin1String("formatMessage")).toString();
    const QJsonArray cases = fixture.value(QLatin1String("cases")).toArray();
    for (const QJsonValue &entry : cases) {
        const QJsonObject testCase = entry.toObject();
        // Each case starts from its own copy of the base, so its changes do not reach the next
        // one. "set" replaces whole top-level values without merging nested objects, and "remove"
        // comes after it, so a key named in both ends up absent.
        QJsonObject job = base;
        const QJsonObject set = testCase.value(QLatin1String("set")).toObject();
        for (auto it = set.constBegin(); it != set.constEnd(); ++it)
            job.insert(it.key(), it.value());
        for (const QJsonValue &key : testCase.value(QLatin1String("remove")).toArray())
            job.remove(key.toString());
        const QByteArray name = testCase.value(QLatin1String("name")).toString().toUtf8();
        // Keys a case leaves out read as empty or false: no "error" means the job must be
        // accepted, and no "metadataExact" means the listed metadata may be a part of the whole.
        QTest::newRow(name.constData())
            << job << formatMessage << testCase.value(QLatin1String("error")).toString()
            << testCase.value(QLatin1String("metadata")).toObject()
            << testCase.value(QLatin1String("metadataExact")).toBool();
    }
}

void AutomationContractTest::verdicts()
{
    QFETCH(QJsonObject, job);
    QFETCH(QString, formatMessage);
    QFETCH(QString, error);
    QFETCH(QJsonObject, metadata);
    QFETCH(bool, metadataExact);

    const JobFolder folder;
    // The temporary folder has another name on each run, so the expected texts carry $DIR in its
    // place.
    error.replace(QLatin1String("$DIR"), folder.dir.path());
    AutomationResult result;
    const bool accepted = validateAutomationJobContract(job, result, formatMessage, folder.options);

    QCOMPARE(accepted, error.isEmpty());
    // Compares the whole list, so a refused job must give exactly one error, with nothing reported
    // after it.
    QCOMPARE(result.errors, error.isEmpty() ? QStringList() : QStringList { error });
    QVERIFY(result.warnings.isEmpty());
    // The verdict is the return value alone; success stays false even for an accepted job.
    QVERIFY(!result.success);
    QVERIFY(result.processingPath.isEmpty() && result.archivePath.isEmpty());

    // Read from the job with its defaults filled in, as every road reads it.
    const QJsonObject written = QJsonObject::fromVariantMap(result.metadata);
    // A job without "format" or "schemaVersion" is therefore compared with the default values, not
    // with an empty string.
    const QJsonObject completed = talv::plugins::automationJobWithDefaults(job);
    QCOMPARE(written.value(QLatin1String("format")).toString(),
        completed.value(QLatin1String("format")).toString());
    QCOMPARE(written.value(QLatin1String("schemaVersion")).toString(),
        completed.value(QLatin1String("schemaVersion")).toString());
    // The keys of a QJsonObject come sorted, so the expected list has to be in alphabetical order.
    if (!accepted) {
        // A refused job tells only what kind of record it was.
        QCOMPARE(QStringList(written.keys()),
            (QStringList { QStringLiteral("format"), QStringLiteral("schemaVersion") }));
        return;
    }
    // The exact comparison catches surplus entries, which the loop below cannot see.
    if (metadataExact)
        QCOMPARE(written, metadata);
    for (auto it = metadata.constBegin(); it != metadata.constEnd(); ++it)
        QCOMPARE(written.value(it.key()), it.value());
}

void AutomationContractTest::metadataTypes()
{
    QJsonObject job = loadCases().value(QLatin1String("base")).toObject();
    job.insert(QStringLiteral("operatorForm"),
        QJsonObject { { QStringLiteral("fields"), QJsonArray { QJsonObject { { "name", "lot" } } } } });
    const JobFolder folder;
    AutomationResult result;
    QVERIFY(validateAutomationJobContract(job, result, QStringLiteral("%1"), folder.options));

    const QVariantMap &metadata = result.metadata;
    // Checked on the QVariant map itself, since a conversion to JSON, as in verdicts, would hide
    // the difference between Int and LongLong.
    QCOMPARE(metadata.value(QStringLiteral("quantity")).typeId(), QMetaType::Int);
    QCOMPARE(metadata.value(QStringLiteral("recordFirst")).typeId(), QMetaType::Int);
    QCOMPARE(metadata.value(QStringLiteral("recordLast")).typeId(), QMetaType::Int);
    for (const char *key :
        { "recordCount", "filterCount", "sortFieldCount", "conditionalRuleCount", "operatorFormFieldCount" })
        QCOMPARE(metadata.value(QLatin1String(key)).typeId(), QMetaType::LongLong);
    QCOMPARE(metadata.value(QStringLiteral("runtimeVariableFields")).typeId(), QMetaType::QStringList);
    QCOMPARE(metadata.value(QStringLiteral("runtimeVariableFields")).toStringList(),
        QStringList { QStringLiteral("lot") });
}

void AutomationContractTest::keepsOtherEntriesOfTheResult()
{
    // Starts with an old error and two metadata entries: the error must stay in front of the new
    // one, "format" must be overwritten, and "source", which the validation does not set, must
    // survive.
    AutomationResult result;
    result.errors = QStringList { QStringLiteral("earlier") };
    result.metadata.insert(QStringLiteral("format"), QStringLiteral("stale"));
    result.metadata.insert(QStringLiteral("source"), QStringLiteral("cli"));

    // Has no template, which is what gets it refused.
    const QJsonObject job { { "format", "TALV_AUTOMATION_JOB" }, { "schemaVersion", "1.0" } };
    // The temporary JobFolder lives until the end of the full expression, so its folder still
    // exists while the job is validated.
    QVERIFY(!validateAutomationJobContract(job, result, QStringLiteral("%1"), JobFolder().options));

    QCOMPARE(result.errors,
        (QStringList { QStringLiteral("earlier"), QStringLiteral("automation job template is required.") }));
    QCOMPARE(
        result.metadata.value(QStringLiteral("format")).toString(), QStringLiteral("TALV_AUTOMATION_JOB"));
    QCOMPARE(result.metadata.value(QStringLiteral("source")).toString(), QStringLiteral("cli"));
}

QTEST_GUILESS_MAIN(AutomationContractTest)
#include "tst_automation_contract.moc"
