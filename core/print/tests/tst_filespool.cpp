/*
 * Tests the backend that prints by copying a file into a spool folder and writing a JSON job
 * description, the sidecar, beside it. Each test builds a source file in a fresh temporary folder,
 * calls printFile and then looks at three things: the returned PrintResult, the names left in the
 * spool folder and the bytes or JSON in them. Failure tests also check that nothing half-done
 * remains. The last test reaches the same backend through PrintBackendManager, whose own checks
 * run first.
 */
#include "print/FilePrintBackend.h"
#include "print/PrintBackendManager.h"
#include "print/SiblingTemporary.h"

#include <talv/plugins/DurableFile.h>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace talv::print;

namespace {

// Payload names are unique by design; pinning one lets a test put an obstacle in its way.
class PinnedNameBackend : public FilePrintBackend
{
public:
    // Both parameters of nextOutputPath are ignored below, so each job of this backend lands on
    // the same payload name, and its sidecar on that name plus ".job.json". The base class still
    // does the copying, writing and cleaning up.
    PinnedNameBackend(const QString &dir, const QString &name)
        : FilePrintBackend(dir)
        , mName(name)
    { }
    QString nextOutputPath(const QString &, const QString &) const override
    {
        return QDir(spoolDirectory()).filePath(mName);
    }

private:
    QString mName;
};

// A file that can't be opened and text that isn't a JSON object both give an empty object. Callers
// therefore need no separate check: a missing or broken sidecar shows up as a failed comparison of
// its values.
QJsonObject readJson(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Hidden entries are listed too, so a stray dot file would not go unnoticed. Sorting by name lets
// callers compare with a fixed list. A folder that doesn't exist gives an empty list, the same as
// an empty one.
QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

// Qt Test calls the private slots by name: init() before each test function and again before each
// data row, and a slot ending in "_data" to supply the rows for the slot it is named after. No
// test can therefore rely on files another one left.
class TestFileSpool : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void spoolsPayloadAndSidecar();
    void namesWithoutSuffixAndInOneMillisecond();
    void refusals_data();
    void refusals();
    void createsMissingFolderWithParents();
    void folderThatCannotBeCreated();
    void sourceThatCannotBeCopied();
    void failedSidecarRemovesPayload();
    void replacesLeftoversOfTheSameName();
    void heldTemporaryIsNoLeftover();
    void safeFileComponent_data();
    void safeFileComponent();
    void spoolManager();

private:
    QString writeSource(const QString &name, const QByteArray &bytes);

    // Owns the folder of the current test. Assigning a new one deletes the previous folder with
    // its contents.
    std::unique_ptr<QTemporaryDir> mDir;
};

void TestFileSpool::init()
{
    // The new folder is created before the old one is destroyed, so the two never share a path.
    mDir = std::make_unique<QTemporaryDir>();
    // A failure here keeps the test function from running, so the tests use mDir without checking
    // it again.
    QVERIFY(mDir->isValid());
}

// Returns the path even when the file could not be opened; the test then fails on its own
// expectations. The file is closed when the function returns, so the bytes are on disk before a
// backend reads them. An existing file of that name is overwritten.
QString TestFileSpool::writeSource(const QString &name, const QByteArray &bytes)
{
    const QString path = mDir->filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(bytes);
    }
    return path;
}

// Follows one job from start to end and pins the whole contract: printer description, file names,
// payload bytes, sidecar content and layout, and the metadata handed back. Programs that pick up
// spooled jobs would depend on these names and keys, so a change that breaks this test changes the
// format.
void TestFileSpool::spoolsPayloadAndSidecar()
{
    // The line is 22 bytes long, so the payload and the recorded payloadSizeBytes come to 2200.
    const QByteArray bytes = QByteArray("%PDF-1.4 test payload\n").repeated(100);
    writeSource(QStringLiteral("job.pdf"), bytes);
    const QString spool = mDir->filePath(QStringLiteral("spool"));
    QVERIFY(QDir().mkpath(spool));

    FilePrintBackend backend(spool);
    QCOMPARE(backend.backendId(), QStringLiteral("com.talv.print.file"));
    QCOMPARE(backend.backendName(), QStringLiteral("File Print Backend"));
    const QList<PrinterInfo> printers = backend.listPrinters();
    QCOMPARE(printers.size(), 1);
    QCOMPARE(printers[0].id, QStringLiteral("file-spool"));
    QCOMPARE(printers[0].name, QStringLiteral("File Spool"));
    QCOMPARE(printers[0].driver, QStringLiteral("talv-file-spool"));
    QCOMPARE(printers[0].state, 1);
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    QCOMPARE(printers[0].attributes, (QVariantMap { { "spoolDirectory", spool } }));

    PrintSettings settings;
    settings.copies = 3;
    settings.dpi = 1200;
    settings.mediaId = QStringLiteral("gloss-50");
    // Text, number, boolean and a nested map with a mixed list are used because each has to keep
    // its JSON type in the sidecar instead of being turned into text.
    settings.options = { { "automationJobId", "J-1" }, { "count", 5 }, { "rush", true },
        { "nested", QVariantMap { { "list", QVariantList { 1, "two", false } } } } };

    // A relative source path is recorded as given.
    const QString cwd = QDir::currentPath();
    // The working folder belongs to the whole process. It has to point at the test folder for
    // "job.pdf" to be found.
    QDir::setCurrent(mDir->path());
    PrintResult result;
    const bool ok
        = backend.printFile(QStringLiteral("file-spool"), QStringLiteral("job.pdf"), settings, result);
    // Restored before the result is checked, since a failing QVERIFY2 returns at once and would
    // leave later tests in a folder that is about to be deleted.
    QDir::setCurrent(cwd);
    QVERIFY2(ok, qPrintable(result.errors.join(QLatin1Char(' '))));

    const QFileInfo payload(result.outputPath);
    // The name is made of date and time to the millisecond, the printer id, a UUID without braces
    // and the suffix of the source file.
    static const QRegularExpression name(QStringLiteral(
        "^\\d{8}T\\d{9}Z-file-spool-[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.pdf$"));
    QVERIFY2(name.match(payload.fileName()).hasMatch(), qPrintable(payload.fileName()));
    QCOMPARE(payload.path(), spool);
    // Exactly two entries: this also shows that no temporary was left behind. The payload sorts
    // first because its name is a prefix of the sidecar's.
    QCOMPARE(entries(spool), (QStringList { payload.fileName(), payload.fileName() + ".job.json" }));
    QFile copied(result.outputPath);
    QVERIFY(copied.open(QIODevice::ReadOnly));
    QCOMPARE(copied.readAll(), bytes);

    // The time stamp is the UTC time of the job.
    const QDateTime stamp
        = QDateTime::fromString(payload.fileName().left(19), QStringLiteral("yyyyMMddTHHmmsszzzZ"));
    QVERIFY(stamp.isValid());
    // Parsing treats the "Z" as a plain letter and yields a local time, so the same date and time
    // are read again as UTC before the comparison. The minute of tolerance allows for a slow run.
    QVERIFY(
        qAbs(QDateTime(stamp.date(), stamp.time(), Qt::UTC).secsTo(QDateTime::currentDateTimeUtc())) < 60);

    const QString sidecarPath = result.outputPath + QStringLiteral(".job.json");
    const QJsonObject job = readJson(sidecarPath);
    // Dropping the 4 characters of ".pdf" leaves the job id, so payload, sidecar and result can be
    // matched by name alone.
    const QString jobId = payload.fileName().chopped(4);
    // The whole object is compared, so a key that is added, dropped or renamed fails the test. The
    // colour mode was never set and is still expected, as an empty string.
    const QJsonObject expected {
        { "format", "TALV_FILE_PRINT_JOB" },
        { "schemaVersion", "1.0" },
        { "jobId", jobId },
        { "backendId", "com.talv.print.file" },
        { "printerId", "file-spool" },
        { "sourcePath", "job.pdf" },
        { "outputPath", result.outputPath },
        { "payloadPath", result.outputPath },
        { "payloadFileName", payload.fileName() },
        { "payloadSizeBytes", qint64(bytes.size()) },
        { "payloadReady", true },
        { "copies", 3 },
        { "dpi", 1200 },
        { "mediaId", "gloss-50" },
        { "colorMode", "" },
        { "options",
            QJsonObject { { "automationJobId", "J-1" }, { "count", 5 }, { "rush", true },
                { "nested", QJsonObject { { "list", QJsonArray { 1, "two", false } } } } } },
    };
    QCOMPARE(job, expected);
    // Written indented with four spaces, keys in ascending order.
    QFile raw(sidecarPath);
    // The text itself is read here because a parsed object no longer shows indentation or the
    // order of keys.
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray text = raw.readAll();
    QVERIFY(text.startsWith("{\n    \"backendId\": \"com.talv.print.file\",\n    \"colorMode\": \"\",\n"));

    QVERIFY(result.ok);
    QCOMPARE(result.jobId, jobId);
    QVERIFY(result.errors.isEmpty() && result.warnings.isEmpty());
    // QVariantMap returns its keys sorted, hence the alphabetical list. The media id, colour mode
    // and options are in the sidecar but not in this metadata.
    QCOMPARE(result.metadata.keys(),
        (QStringList { "backendId", "copies", "dpi", "jobMetadataPath", "payloadSizeBytes", "printerId",
            "sourcePath" }));
    QCOMPARE(result.metadata.value("jobMetadataPath").toString(), sidecarPath);
    QCOMPARE(result.metadata.value("payloadSizeBytes").toLongLong(), qint64(bytes.size()));
    QCOMPARE(result.metadata.value("sourcePath").toString(), QStringLiteral("job.pdf"));
    QCOMPARE(result.metadata.value("copies").toInt(), 3);
    QCOMPARE(result.metadata.value("dpi").toInt(), 1200);

    // An empty options map is an empty object.
    PrintResult second;
    // The same backend and source serve a second job without a clash, as each job gets a name of
    // its own. Default settings must pass the check on copies. The absolute path given here is
    // recorded unchanged, like the relative one before.
    QVERIFY(backend.printFile(
        QStringLiteral("file-spool"), mDir->filePath(QStringLiteral("job.pdf")), PrintSettings(), second));
    const QJsonObject plain = readJson(second.outputPath + QStringLiteral(".job.json"));
    QVERIFY(plain.value("options").isObject());
    QVERIFY(plain.value("options").toObject().isEmpty());
    QCOMPARE(plain.value("sourcePath").toString(), mDir->filePath(QStringLiteral("job.pdf")));
}

// A source without a suffix gets ".print". The spool folder isn't created beforehand, so the first
// job has to make it.
void TestFileSpool::namesWithoutSuffixAndInOneMillisecond()
{
    const QString source = writeSource(QStringLiteral("rawjob"), "raw bytes");
    const QString spool = mDir->filePath(QStringLiteral("spool"));
    FilePrintBackend backend(spool);
    QSet<QString> names;
    // Twenty small jobs in a row are likely to share time stamps, which leaves only the UUID to
    // keep their names apart.
    for (int i = 0; i < 20; ++i) {
        PrintResult result;
        QVERIFY(backend.printFile(QStringLiteral("file-spool"), source, PrintSettings(), result));
        QVERIFY(result.outputPath.endsWith(QStringLiteral(".print")));
        // The 6 characters dropped are ".print".
        QCOMPARE(result.jobId, QFileInfo(result.outputPath).fileName().chopped(6));
        const QJsonObject job = readJson(result.outputPath + QStringLiteral(".job.json"));
        QCOMPARE(job.value("jobId").toString(), result.jobId);
        // Compares the recorded size with the file on disk, not with the source, so a short copy
        // would be noticed.
        QCOMPARE(job.value("payloadSizeBytes").toInteger(), QFileInfo(result.outputPath).size());
        names.insert(result.outputPath);
    }
    // Jobs in one millisecond are told apart by their UUIDs.
    QCOMPARE(names.size(), 20);
    // Twenty payloads and twenty sidecars.
    QCOMPARE(entries(spool).size(), 40);
    QVERIFY(entries(spool).filter(QStringLiteral(".tmp")).isEmpty());
}

// Each row breaks one condition and keeps the others valid, so the expected message can only come
// from that one. The folder "not/yet" doesn't exist, which lets refusals() prove that a refused
// job doesn't create it.
void TestFileSpool::refusals_data()
{
    QTest::addColumn<QString>("spoolDir"); // relative to the test folder; "" for none
    QTest::addColumn<QString>("printerId");
    QTest::addColumn<QString>("source"); // "existing", "missing", ""
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("error");
    // Differs from the real id only in case: printer ids are compared exactly.
    QTest::newRow("unknown printer") << "not/yet"
                                     << "File-Spool"
                                     << "existing" << 1 << "Unknown file print backend printer.";
    QTest::newRow("empty path") << "not/yet"
                                << "file-spool"
                                << "" << 1 << "Print file path is required.";
    QTest::newRow("missing file") << "not/yet"
                                  << "file-spool"
                                  << "missing" << 1 << "Print file does not exist.";
    QTest::newRow("no copies") << "not/yet"
                               << "file-spool"
                               << "existing" << 0 << "Print copies must be at least 1.";
    QTest::newRow("no spool folder") << ""
                                     << "file-spool"
                                     << "existing" << 1 << "File print spool directory is required.";
}

void TestFileSpool::refusals()
{
    QFETCH(QString, spoolDir);
    QFETCH(QString, printerId);
    QFETCH(QString, source);
    QFETCH(int, copies);
    QFETCH(QString, error);
    const QString existing = writeSource(QStringLiteral("job.pdf"), "%PDF");
    const QString path = source == QStringLiteral("existing") ? existing
        : source == QStringLiteral("missing")                 ? mDir->filePath(QStringLiteral("gone.pdf"))
                                                              : QString();
    // An empty name must reach the backend as an empty string. Joined to the test folder it would
    // become a usable path, and the row would test nothing.
    FilePrintBackend backend(spoolDir.isEmpty() ? QString() : mDir->filePath(spoolDir));
    if (spoolDir.isEmpty()) {
        // State 3 stands for a spool without a folder configured. A configured folder gives 1 even
        // though it doesn't exist yet, because printFile creates it on demand; an unknown id gives
        // 0.
        QCOMPARE(backend.printerState(QStringLiteral("file-spool")), 3);
        QCOMPARE(backend.listPrinters().value(0).state, 3);
    } else {
        QCOMPARE(backend.printerState(QStringLiteral("file-spool")), 1);
    }
    QCOMPARE(backend.printerState(QStringLiteral("File-Spool")), 0);

    PrintSettings settings;
    settings.copies = copies;
    PrintResult result;
    // A value from an earlier job, to prove that a refusal clears the result instead of only
    // adding an error.
    result.jobId = QStringLiteral("stale");
    QVERIFY(!backend.printFile(printerId, path, settings, result));
    QCOMPARE(result.errors, QStringList { error });
    QVERIFY(result.jobId.isEmpty() && result.outputPath.isEmpty() && result.metadata.isEmpty());
    // Refused before anything was created.
    QCOMPARE(entries(mDir->path()), QStringList { QStringLiteral("job.pdf") });
}

void TestFileSpool::createsMissingFolderWithParents()
{
    const QString source = writeSource(QStringLiteral("job.pdf"), "%PDF");
    const QString spool = mDir->filePath(QStringLiteral("a/b/c/incoming"));
    FilePrintBackend backend(spool);
    PrintResult result;
    QVERIFY(backend.printFile(QStringLiteral("file-spool"), source, PrintSettings(), result));
    // Four missing levels were created, and the folder holds one payload and its sidecar.
    QCOMPARE(entries(spool).size(), 2);
}

// A plain file takes the place of a parent folder, so creating the spool folder fails for any
// user. Removed write permission would not stop a test run as root.
void TestFileSpool::folderThatCannotBeCreated()
{
    const QString source = writeSource(QStringLiteral("job.pdf"), "%PDF");
    writeSource(QStringLiteral("blocker"), "a file where a folder should be");
    FilePrintBackend backend(mDir->filePath(QStringLiteral("blocker/spool")));
    PrintResult result;
    QVERIFY(!backend.printFile(QStringLiteral("file-spool"), source, PrintSettings(), result));
    QCOMPARE(result.errors, QStringList { QStringLiteral("Could not create file print spool directory.") });
}

// The source passes the check for existence, so the failure comes from the copy step, after the
// refusals tested above.
void TestFileSpool::sourceThatCannotBeCopied()
{
    // A folder exists but cannot be copied as a file.
    QVERIFY(QDir().mkpath(mDir->filePath(QStringLiteral("folder.pdf"))));
    const QString spool = mDir->filePath(QStringLiteral("spool"));
    FilePrintBackend backend(spool);
    PrintResult result;
    QVERIFY(!backend.printFile(
        QStringLiteral("file-spool"), mDir->filePath(QStringLiteral("folder.pdf")), PrintSettings(), result));
    QCOMPARE(
        result.errors, QStringList { QStringLiteral("Could not copy print file into spool directory.") });
    // No partial payload may stay, since a program watching the folder could take it for a job.
    QVERIFY(entries(spool).isEmpty());
}

void TestFileSpool::failedSidecarRemovesPayload()
{
    const QString source = writeSource(QStringLiteral("job.pdf"), "%PDF");
    const QString spool = mDir->filePath(QStringLiteral("spool"));
    // The sidecar's name is taken by a folder: the sidecar cannot be written, and the payload
    // it was for goes again.
    QVERIFY(QDir().mkpath(spool + QStringLiteral("/fixed.pdf.job.json/keep")));
    PinnedNameBackend backend(spool, QStringLiteral("fixed.pdf"));
    PrintResult result;
    QVERIFY(!backend.printFile(QStringLiteral("file-spool"), source, PrintSettings(), result));
    QCOMPARE(result.errors, QStringList { QStringLiteral("Could not write file print spool job metadata.") });
    QVERIFY(!result.ok);
    // The payload had already been copied when the job failed, yet the result must not point to it
    // or name a job.
    QVERIFY(result.jobId.isEmpty() && result.outputPath.isEmpty() && result.metadata.isEmpty());
    QCOMPARE(entries(spool), QStringList { QStringLiteral("fixed.pdf.job.json") });
}

// Leftovers under the payload's and sidecar's names are replaced; files that merely carry the
// names of temporaries ("<name>.tmp") are no one's to remove and stay as they were.
// The Print page writes its PDF into a sibling temporary; a talv-label-batch -o run onto the same
// file meanwhile removes what killed runs left there, but not a temporary that is being written.
void TestFileSpool::heldTemporaryIsNoLeftover()
{
    const QString target = mDir->filePath(QStringLiteral("labels.pdf"));
    // Starts at an invalid descriptor, so the check below proves that createSiblingTemporary
    // filled it in.
    int held = -1;
    const QString partial = createSiblingTemporary(target, nullptr, &held);
    QVERIFY(!partial.isEmpty() && held >= 0);
    QVERIFY(partial.startsWith(target + QLatin1Char('.')) && partial.endsWith(QLatin1String(".tmp")));
    // The return value is the number of files removed. The temporary counts as in use for as long
    // as the descriptor stays open, even though its name matches those of leftovers of
    // "labels.pdf".
    QCOMPARE(talv::plugins::removeLeftoverTemporaries(mDir->path(), QStringLiteral("labels.pdf"), false), 0);
    QVERIFY(QFileInfo::exists(partial));
    ::close(held);
    // Let go of, it is what a killed writer leaves.
    QCOMPARE(talv::plugins::removeLeftoverTemporaries(mDir->path(), QStringLiteral("labels.pdf"), false), 1);
    QVERIFY(!QFileInfo::exists(partial));
}

// The pinned name makes the job hit files that already exist. Four are planted: the payload and
// sidecar names, which the job must overwrite, and the same two with ".tmp" added, which it must
// neither use nor delete.
void TestFileSpool::replacesLeftoversOfTheSameName()
{
    const QString source = writeSource(QStringLiteral("job.pdf"), "new bytes");
    const QString spool = mDir->filePath(QStringLiteral("spool"));
    QVERIFY(QDir().mkpath(spool));
    for (const char *name :
        { "fixed.pdf", "fixed.pdf.tmp", "fixed.pdf.job.json", "fixed.pdf.job.json.tmp" }) {
        // The file object ends with each pass of the loop, so the text is written out before the
        // job starts.
        QFile f(spool + QLatin1Char('/') + QString::fromLatin1(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("stale leftover of a crashed run");
    }
    PinnedNameBackend backend(spool, QStringLiteral("fixed.pdf"));
    PrintResult result;
    QVERIFY(backend.printFile(QStringLiteral("file-spool"), source, PrintSettings(), result));
    // The same four names and no fifth: whatever the job used while writing is gone again.
    QCOMPARE(entries(spool),
        (QStringList { "fixed.pdf", "fixed.pdf.job.json", "fixed.pdf.job.json.tmp", "fixed.pdf.tmp" }));
    for (const char *name : { "fixed.pdf.tmp", "fixed.pdf.job.json.tmp" }) {
        QFile f(spool + QLatin1Char('/') + QString::fromLatin1(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("stale leftover of a crashed run"));
    }
    QFile payload(spool + QStringLiteral("/fixed.pdf"));
    QVERIFY(payload.open(QIODevice::ReadOnly));
    QCOMPARE(payload.readAll(), QByteArray("new bytes"));
    // The job id follows the payload name without its suffix, so "fixed.pdf" gives "fixed" for a
    // pinned name as well.
    QCOMPARE(readJson(spool + QStringLiteral("/fixed.pdf.job.json")).value("jobId").toString(),
        QStringLiteral("fixed"));
}

// Together the rows give the rules: letters become lower case; ASCII letters, digits, dot,
// underscore and dash stay; a run of other characters becomes one dash; dashes at both ends are
// dropped; an empty outcome becomes "unknown". Thus "Drücker€" first gives "dr-cker-", and
// trimming removes the last dash.
void TestFileSpool::safeFileComponent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("safe");
    QTest::newRow("already safe") << "file-spool"
                                  << "file-spool";
    QTest::newRow("lower case") << "Office_Printer.2"
                                << "office_printer.2";
    QTest::newRow("runs become one dash") << "HP  LaserJet / 4th floor"
                                          << "hp-laserjet-4th-floor";
    QTest::newRow("no path separators") << "../../etc/passwd"
                                        << "..-..-etc-passwd";
    QTest::newRow("edges trimmed") << "--  queue  --"
                                   << "queue";
    QTest::newRow("non-ascii") << QString::fromUtf8("Drücker€") << "dr-cker";
    QTest::newRow("nothing left") << " / ? "
                                  << "unknown";
    QTest::newRow("empty") << ""
                           << "unknown";
}

void TestFileSpool::safeFileComponent()
{
    QFETCH(QString, text);
    QFETCH(QString, safe);
    QCOMPARE(FilePrintBackend::safeFileComponent(text), safe);
}

// The file backend is present only when a spool folder is given. The Qt backend is added first in
// both cases and so remains the default; printing to the spool has to name the file backend.
void TestFileSpool::spoolManager()
{
    const QString source = writeSource(QStringLiteral("job.pdf"), "%PDF");
    const QString spool = mDir->filePath(QStringLiteral("spool"));

    PrintBackendManager without = createPrintBackendManager(QString());
    QCOMPARE(without.backendIds(), QStringList { QStringLiteral("com.talv.print.qt") });
    PrintResult result;
    QVERIFY(!without.printFile(QStringLiteral("com.talv.print.file"), QStringLiteral("file-spool"), source,
        PrintSettings(), result));
    QCOMPARE(result.errors, QStringList { QStringLiteral("Print backend is not configured.") });

    PrintBackendManager manager = createPrintBackendManager(spool);
    QCOMPARE(manager.backendIds(), (QStringList { "com.talv.print.qt", "com.talv.print.file" }));
    QCOMPARE(manager.defaultBackendId(), QStringLiteral("com.talv.print.qt"));
    // backend() returns the general interface. The cast is valid because this id belongs to
    // FilePrintBackend, and it gives access to the folder that was passed in.
    QCOMPARE(static_cast<FilePrintBackend *>(manager.backend(QStringLiteral("com.talv.print.file")))
                 ->spoolDirectory(),
        spool);

    // The manager refuses an unknown printer before the backend's own check.
    QVERIFY(!manager.printFile(
        QStringLiteral("com.talv.print.file"), QStringLiteral("other"), source, PrintSettings(), result));
    QCOMPARE(
        result.errors, QStringList { QStringLiteral("Printer is not available on the selected backend.") });
    QCOMPARE(
        result.metadata, (QVariantMap { { "backendId", "com.talv.print.file" }, { "printerId", "other" } }));
    // Neither building the manager nor the refused job may create the folder; the successful job
    // below does.
    QVERIFY(!QFileInfo::exists(spool));

    QVERIFY(manager.printFile(QStringLiteral("com.talv.print.file"), QStringLiteral("file-spool"), source,
        PrintSettings(), result));
    QVERIFY(QFileInfo::exists(result.outputPath));
    QVERIFY(QFileInfo::exists(result.metadata.value("jobMetadataPath").toString()));
}

// The test class is declared in a .cpp file, so the moc output has to be included after it;
// without that the slots have no meta-object and the program doesn't link.
QTEST_MAIN(TestFileSpool)
#include "tst_filespool.moc"
