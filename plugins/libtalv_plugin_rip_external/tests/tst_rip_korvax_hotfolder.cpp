/*
 * Drives the external RIP plugin's hot-folder route from outside. Each test takes the job from
 * example(), alters it where the case needs it, passes it to processJob, then checks the returned
 * RipResult against the files found in the staging folder. Qt Test calls init() before every test
 * function and every data row, so the tests share no files and may run in any order. Inside one
 * test the steps do depend on each other: a later submission meets the files, folders and job
 * changes that earlier steps left behind.
 */
#include "RipTestSupport.h"

#include <QFileInfo>

using talv::plugins::RipJob;
using talv::plugins::RipResult;
using namespace riptest;

// The Korvax hot folder: the payload, the white mask and a rewritten job file are staged for the
// NanoPi worker, the job file last.
class RipKorvaxHotfolderTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void stagesTheJob();
    void stagingFolder();
    void payloadNames();
    void maskNames_data();
    void maskNames();
    void replacesAndRefuses();
    void copyFailures();
    void failedResubmissionKeepsTheQueuedJob();

private:
    RipJob example() const;
    QString incoming(const QString &name = QString()) const;
    std::unique_ptr<QTemporaryDir> m_dir; // fresh for every test: old outputs would count
};

void RipKorvaxHotfolderTest::init()
{
    clearEnvironment();
    // The new folder is made first; the assignment then destroys the previous QTemporaryDir, which
    // deletes its folder and all that the last test staged there.
    m_dir = std::make_unique<QTemporaryDir>();
    // Neither source file is a real document. The tests compare names and bytes only, so a short
    // recognisable text is enough to tell one payload from another.
    QVERIFY(writeBytes(m_dir->filePath(QStringLiteral("jobs/L-7.pdf")), "%PDF-1.4 payload\n"));
    QVERIFY(writeBytes(m_dir->filePath(QStringLiteral("jobs/L-7-mask.png")), "\x89PNG mask"));
}

// Output folder and hot folder share the parent "rip": the bridge's own job file goes to rip/out,
// the staged files to rip/incoming. Callers get their own copy and may change any member without
// touching the next test.
RipJob RipKorvaxHotfolderTest::example() const
{
    RipJob job;
    job.jobId = QStringLiteral("L-7");
    job.inputPath = m_dir->filePath(QStringLiteral("jobs/L-7.pdf"));
    job.outputDir = m_dir->filePath(QStringLiteral("rip/out"));
    job.printerModel = QStringLiteral("OKI Pro1050");
    job.white = QVariantMap { { "mode", "underprint" },
        { "maskPath", m_dir->filePath(QStringLiteral("jobs/L-7-mask.png")) },
        { "maskFormat", "PNG_GRAYSCALE_8" } };
    // This engine type selects the staging route; the result then reports the route under its own
    // name, "korvax-hotfolder".
    job.calibration = QVariantMap { { "engineType", "hotfolder" },
        { "hotfolderPath", m_dir->filePath(QStringLiteral("rip")) } };
    return job;
}

// Only builds a path and creates nothing. Without a name it gives the folder itself, as the
// metadata reports it.
QString RipKorvaxHotfolderTest::incoming(const QString &name) const
{
    const QString folder = m_dir->filePath(QStringLiteral("rip/incoming"));
    return name.isEmpty() ? folder : folder + QLatin1Char('/') + name;
}

void RipKorvaxHotfolderTest::stagesTheJob()
{
    HostedRip hosted;
    QVERIFY(hosted.rip);
    RipResult result = staleResult();
    QVERIFY2(hosted.rip->processJob(example(), result), qPrintable(result.errors.join('\n')));

    QVERIFY(result.success);
    // On success the output path is the staged job file, not the local one in rip/out. A refusal
    // for want of a hot folder path reports the local file instead, as stagingFolder() checks.
    QCOMPARE(result.outputPath, incoming("L-7.job.json"));
    // Warnings and metadata are compared whole, so an entry that was already in the result passed
    // in, or one added without need, fails the test.
    QCOMPARE(result.warnings,
        QStringList {
            "Korvax hotfolder submission queued the job; RIP rendering happens on the NanoPi worker." });
    const QString local = m_dir->filePath(QStringLiteral("rip/out/L-7.job.json"));
    // The extra parentheses are needed: QCOMPARE is a macro, and the preprocessor would split its
    // arguments at the commas between the braces.
    QCOMPARE(result.metadata,
        (QVariantMap { { "engineType", "korvax-hotfolder" }, { "jobJson", local },
            { "hotfolderJobJson", incoming("L-7.job.json") }, { "hotfolderPayload", incoming("L-7.pdf") },
            { "hotfolderWhiteMask", incoming("L-7.white.png") },
            { "hotfolderMasks", QStringList { incoming("L-7.white.png") } }, { "hotfolderIncomingDir", incoming() } }));
    // entryList sorts by name when no order is given, so the expected list must be in that order
    // too.
    QCOMPARE(QDir(incoming()).entryList(QDir::Files),
        (QStringList { "L-7.job.json", "L-7.pdf", "L-7.white.png" }));

    QFile payload(incoming("L-7.pdf"));
    QVERIFY(payload.open(QIODevice::ReadOnly));
    QCOMPARE(payload.readAll(), QByteArray("%PDF-1.4 payload\n"));

    // The staged job file is the local one with four members changed.
    QJsonObject expected = readJsonObject(local);
    QVERIFY(!expected.isEmpty());
    expected.insert("inputPath", "L-7.pdf");
    // Relative to the staged job file: from rip/incoming it leads to rip/done, so it holds
    // wherever the worker sees the hot folder.
    expected.insert("outputDir", "../done");
    expected.insert("outputRoute", "korvax-hotfolder");
    // value() returns a copy, so the changed white object has to be inserted again to take effect
    // in the expected job.
    QJsonObject white = expected.value("white").toObject();
    white.insert("maskPath", "L-7.white.png");
    expected.insert("white", white);
    // Compares the complete objects. A member the bridge drops, adds or alters beyond the four
    // above fails here, even if no line of this test names it.
    QCOMPARE(readJsonObject(incoming("L-7.job.json")), expected);
    QCOMPARE(white.value("maskFormat").toString(), QStringLiteral("PNG_GRAYSCALE_8"));
    QCOMPARE(
        expected.value("calibration").toObject().value("engineType").toString(), QStringLiteral("hotfolder"));
    QFile staged(incoming("L-7.job.json"));
    QVERIFY(staged.open(QIODevice::ReadOnly));
    // Pins the layout as well as the content: indented by four spaces, with the members in the
    // sorted order QJsonObject keeps, which puts "calibration" first.
    QVERIFY(staged.readAll().startsWith("{\n    \"calibration\""));
}

// One job is changed step by step, so the removed and inserted keys of one case carry over into
// the next.
void RipKorvaxHotfolderTest::stagingFolder()
{
    HostedRip hosted;
    QVERIFY(hosted.rip);
    RipResult result;

    // Present but empty wins over the other key.
    RipJob job = example();
    job.calibration.insert("hotfolderPath", "");
    job.calibration.insert("korvaxHotfolderPath", m_dir->filePath(QStringLiteral("other")));
    QVERIFY(!hosted.rip->processJob(job, result));
    QCOMPARE(result.errors, QStringList { "Korvax hotfolder path is required." });
    // The folder is checked after the local job file has been recorded: that path is the one
    // metadata entry and also the output path, although the job was refused.
    QCOMPARE(result.metadata,
        (QVariantMap { { "jobJson", m_dir->filePath(QStringLiteral("rip/out/L-7.job.json")) } }));
    QCOMPARE(result.outputPath, m_dir->filePath(QStringLiteral("rip/out/L-7.job.json")));

    // The other key when the first is absent; straight into the folder without "incoming".
    job.calibration.remove("hotfolderPath");
    // The files now lie directly in "other". The "outputDir" written into the staged job stays
    // "../done" and does not depend on this switch.
    job.calibration.insert("useIncomingSubdir", false);
    QVERIFY(hosted.rip->processJob(job, result));
    QCOMPARE(
        result.metadata.value("hotfolderIncomingDir").toString(), m_dir->filePath(QStringLiteral("other")));
    QVERIFY(QFileInfo::exists(m_dir->filePath(QStringLiteral("other/L-7.job.json"))));
    QCOMPARE(
        readJsonObject(m_dir->filePath(QStringLiteral("other/L-7.job.json"))).value("outputDir").toString(),
        QStringLiteral("../done"));

    // A plain file stands where the hot folder should be, so no "incoming" directory can be
    // created below it. The subfolder switch goes back on for this case.
    QVERIFY(writeBytes(m_dir->filePath(QStringLiteral("blocked")), "x"));
    job.calibration.insert("korvaxHotfolderPath", m_dir->filePath(QStringLiteral("blocked")));
    job.calibration.insert("useIncomingSubdir", true);
    QVERIFY(!hosted.rip->processJob(job, result));
    QCOMPARE(result.errors, QStringList { "Could not create Korvax hotfolder incoming directory." });
}

void RipKorvaxHotfolderTest::payloadNames()
{
    HostedRip hosted;
    QVERIFY(hosted.rip);
    QVERIFY(writeBytes(m_dir->filePath(QStringLiteral("jobs/label.tiff")), "II*\0"));
    RipJob job = example();
    job.inputPath = m_dir->filePath(QStringLiteral("jobs/label.tiff"));
    // No "maskPath" here: the white object must pass through unchanged, and neither a mask file
    // nor its metadata entry may appear.
    job.white = QVariantMap { { "mode", "underprint" } };
    RipResult result;
    QVERIFY(hosted.rip->processJob(job, result));
    // The payload is named after the job id, not after the source file, and keeps the source
    // suffix: label.tiff becomes L-7.tiff, not L-7.tif.
    QCOMPARE(QDir(incoming()).entryList(QDir::Files), (QStringList { "L-7.job.json", "L-7.tiff" }));
    const QJsonObject staged = readJsonObject(incoming("L-7.job.json"));
    QCOMPARE(staged.value("inputFormat").toString(), QStringLiteral("TIFF"));
    QCOMPARE(staged.value("inputPath").toString(), QStringLiteral("L-7.tiff"));
    QCOMPARE(staged.value("white").toObject(), (QJsonObject { { "mode", "underprint" } }));
    QVERIFY(!result.metadata.contains("hotfolderWhiteMask"));

    // The format option names the extension, in lower case.
    job.inputPath = m_dir->filePath(QStringLiteral("jobs/L-7.pdf"));
    job.calibration.insert("inputFormat", "PNG");
    QVERIFY(hosted.rip->processJob(job, result));
    QVERIFY(QFileInfo::exists(incoming("L-7.png")));
}

// Each row gives a source name, a format word and the expected staged name, which is job id,
// ".white." and an extension. The format word decides if it is one the bridge knows; without the
// key the file's own suffix is used, and png when there is none.
void RipKorvaxHotfolderTest::maskNames_data()
{
    QTest::addColumn<QString>("maskFile");
    QTest::addColumn<QVariant>("maskFormat"); // invalid: no key
    QTest::addColumn<QString>("staged");

    QTest::newRow("PNG_GRAYSCALE_8") << "mask.png" << QVariant("PNG_GRAYSCALE_8") << "L-7.white.png";
    // The format word TIFF gives the short "tif", although the source is a .png; a "tiff" suffix
    // in the next row is kept as it stands.
    QTest::newRow("TIFF") << "mask.png" << QVariant("TIFF") << "L-7.white.tif";
    QTest::newRow("suffix tiff") << "mask.tiff" << QVariant() << "L-7.white.tiff";
    QTest::newRow("no suffix") << "mask" << QVariant() << "L-7.white.png";
    QTest::newRow("bmp") << "mask.png" << QVariant("bmp") << "L-7.white.bmp";
    QTest::newRow("grayscale-bitmap") << "mask.png" << QVariant("grayscale-bitmap") << "L-7.white.png";
    QTest::newRow("jpeg2k") << "mask.png" << QVariant("jpeg2k") << "L-7.white.png";
    // A format word that would put a folder into the name gives png.
    QTest::newRow("path in format") << "mask.png" << QVariant("../x") << "L-7.white.png";
}

void RipKorvaxHotfolderTest::maskNames()
{
    QFETCH(QString, maskFile);
    QFETCH(QVariant, maskFormat);
    QFETCH(QString, staged);

    HostedRip hosted;
    QVERIFY(hosted.rip);
    const QString mask = m_dir->filePath(QStringLiteral("masks/") + maskFile);
    QVERIFY(writeBytes(mask, "mask bytes"));
    RipJob job = example();
    // Replaces the whole white object, so the mask that init() wrote plays no part and the row's
    // file is the only one named.
    job.white = QVariantMap { { "maskPath", mask } };
    // Inserting an invalid variant would still create the key, which is a different input from a
    // job without "maskFormat".
    if (maskFormat.isValid())
        job.white.insert("maskFormat", maskFormat);
    RipResult result;
    QVERIFY(hosted.rip->processJob(job, result));
    QCOMPARE(result.metadata.value("hotfolderWhiteMask").toString(), incoming(staged));
    QCOMPARE(QDir(incoming()).entryList(QDir::Files), (QStringList { "L-7.job.json", "L-7.pdf", staged }));
    QCOMPARE(readJsonObject(incoming("L-7.job.json")).value("white").toObject().value("maskPath").toString(),
        staged);
}

// After two good submissions each staged name in turn is occupied by a folder with something in
// it, which a file removal cannot clear. Each case restores the name before the next one starts,
// otherwise the earlier obstacle would be reported again.
void RipKorvaxHotfolderTest::replacesAndRefuses()
{
    HostedRip hosted;
    QVERIFY(hosted.rip);
    RipResult result;
    QVERIFY(hosted.rip->processJob(example(), result));

    // Submitted again with a new payload: all three files are replaced, and nothing else is left.
    QVERIFY(writeBytes(m_dir->filePath(QStringLiteral("jobs/L-7.pdf")), "%PDF second\n"));
    QVERIFY(writeBytes(incoming("L-7.job.json"), "stale"));
    QVERIFY(hosted.rip->processJob(example(), result));
    QCOMPARE(readBytes(incoming("L-7.pdf")), QByteArray("%PDF second\n"));
    QCOMPARE(readJsonObject(incoming("L-7.job.json")).value("jobId").toString(), QStringLiteral("L-7"));
    // Hidden and system files are listed too, so a temporary file left over from the replacement
    // would show up here.
    QCOMPARE(QDir(incoming()).entryList(QDir::Files | QDir::Hidden | QDir::System),
        (QStringList { "L-7.job.json", "L-7.pdf", "L-7.white.png" }));

    // An old payload that cannot be removed stops the road before anything is copied.
    QVERIFY(QFile::remove(incoming("L-7.pdf")));
    QVERIFY(QDir().mkpath(incoming("L-7.pdf/inside")));
    QVERIFY(!hosted.rip->processJob(example(), result));
    QCOMPARE(result.errors, QStringList { "Could not replace existing Korvax hotfolder payload." });
    QVERIFY(QFileInfo::exists(incoming("L-7.job.json")));
    // Clears the obstacle and leaves no payload behind, which the last check of this test relies
    // on.
    QVERIFY(QDir(incoming("L-7.pdf")).removeRecursively());

    QVERIFY(QFile::remove(incoming("L-7.job.json")));
    QVERIFY(QDir().mkpath(incoming("L-7.job.json/x")));
    QVERIFY(!hosted.rip->processJob(example(), result));
    QCOMPARE(result.errors, QStringList { "Could not replace existing Korvax hotfolder job JSON." });
    QVERIFY(QDir(incoming("L-7.job.json")).removeRecursively());

    // That this removal succeeds also shows that a staged mask was still in place after both
    // refusals above.
    QVERIFY(QFile::remove(incoming("L-7.white.png")));
    QVERIFY(QDir().mkpath(incoming("L-7.white.png/x")));
    QVERIFY(!hosted.rip->processJob(example(), result));
    QCOMPARE(result.errors, QStringList { "Could not replace existing Korvax hotfolder white mask." });
    // Refused before anything was staged: no payload without a job file.
    QVERIFY(!QFileInfo::exists(incoming("L-7.pdf")));
    // Both names were cleared by the earlier cases, so their absence proves that this attempt
    // wrote neither of them.
    QVERIFY(!QFileInfo::exists(incoming("L-7.job.json")));
}

void RipKorvaxHotfolderTest::copyFailures()
{
    HostedRip hosted;
    QVERIFY(hosted.rip);
    RipResult result;

    // A dry run is staged like any job, so a missing payload fails the copy.
    RipJob job = example();
    job.inputPath = m_dir->filePath(QStringLiteral("jobs/missing.pdf"));
    job.calibration.insert("dryRun", true);
    QVERIFY(!hosted.rip->processJob(job, result));
    QCOMPARE(result.errors, QStringList { "Could not copy payload to Korvax hotfolder." });
    // One entry remains, against none for the missing mask below: a payload failure is noticed
    // after the job has begun to be recorded, a missing mask before.
    QCOMPARE(result.metadata.size(), 1);

    // A missing mask is refused before anything is written, naming the file.
    job = example();
    const QString missing = m_dir->filePath(QStringLiteral("jobs/missing-mask.png"));
    job.white.insert("maskPath", missing);
    QVERIFY(!hosted.rip->processJob(job, result));
    QCOMPARE(result.errors,
        QStringList { "RIP job mask file of the white plate is missing: " + missing
            + ". Nothing was handed to the RIP; export the RIP package again." });
    QVERIFY(result.metadata.isEmpty());
    // Nothing is left for the worker: no job file, and no payload without one.
    QCOMPARE(QDir(incoming()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());

    // Sheet lists that name no file are refused as they stand.
    job = example();
    // A single path as a plain string where a list is expected; it is refused and not taken as a
    // list of one.
    job.white.insert("sheetMasks", job.white.value("maskPath"));
    QVERIFY(!hosted.rip->processJob(job, result));
    QCOMPARE(result.errors, QStringList { "RIP job white plate \"sheetMasks\" is not a list of mask files." });
    // Sheets are counted from 1 in the message: the empty name has index 1 and is reported as
    // sheet 2. No "a.png" was written either, yet the empty name is what gets reported.
    job.color.insert("spotSeparations",
        QVariantList { QVariantMap { { "name", "Gold" }, { "sheetMasks", QVariantList { "a.png", "" } } } });
    job.white.remove("sheetMasks");
    QVERIFY(!hosted.rip->processJob(job, result));
    QCOMPARE(result.errors, QStringList { "RIP job spot colour 'Gold' mask of sheet 2 names no file." });
    QCOMPARE(QDir(incoming()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());

    // A mask that is there but cannot be read fails the copy, and leaves nothing either.
    const QString unreadable = m_dir->filePath(QStringLiteral("jobs/unreadable.png"));
    QVERIFY(writeBytes(unreadable, "mask"));
    QVERIFY(QFile::setPermissions(unreadable, QFileDevice::WriteOwner));
    // Permission bits do not stop every account or platform; a superuser can read the file all the
    // same. The case therefore runs only where opening it really fails.
    if (!QFile(unreadable).open(QIODevice::ReadOnly)) {
        job.white.insert("maskPath", unreadable);
        QVERIFY(!hosted.rip->processJob(job, result));
        QCOMPARE(result.errors, QStringList { "Could not copy white mask to Korvax hotfolder: " + unreadable + "." });
        QCOMPARE(QDir(incoming()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    }
}

// Stages a good job, then makes two resubmissions under the same job id that must fail. All three
// queued files have to keep their old bytes, since the worker may still pick them up.
void RipKorvaxHotfolderTest::failedResubmissionKeepsTheQueuedJob()
{
    HostedRip hosted;
    QVERIFY(hosted.rip);
    RipResult result;
    QVERIFY(hosted.rip->processJob(example(), result));
    const QStringList queued { "L-7.job.json", "L-7.pdf", "L-7.white.png" };
    const QByteArray jobFile = readBytes(incoming("L-7.job.json"));
    // A failed QCOMPARE returns from the lambda only: the test is marked as failed, but the lines
    // after the call still run. The job file is compared as bytes, so even a rewrite that changes
    // only its layout counts as a change.
    const auto unchanged = [&] {
        QCOMPARE(QDir(incoming()).entryList(QDir::Files | QDir::Hidden | QDir::System), queued);
        QCOMPARE(readBytes(incoming("L-7.job.json")), jobFile);
        QCOMPARE(readBytes(incoming("L-7.pdf")), QByteArray("%PDF-1.4 payload\n"));
        QCOMPARE(readBytes(incoming("L-7.white.png")), QByteArray("\x89PNG mask"));
    };

    // The new payload cannot be read: the queued job, mask and all, stays as it was.
    RipJob job = example();
    job.inputPath = m_dir->filePath(QStringLiteral("jobs/missing.pdf"));
    job.calibration.insert("dryRun", true);
    QVERIFY(!hosted.rip->processJob(job, result));
    QCOMPARE(result.errors, QStringList { "Could not copy payload to Korvax hotfolder." });
    unchanged();

    // Nor when the new mask is missing.
    QVERIFY(writeBytes(m_dir->filePath(QStringLiteral("jobs/L-7.pdf")), "%PDF second\n"));
    job = example();
    job.white.insert("maskPath", m_dir->filePath(QStringLiteral("jobs/missing-mask.png")));
    QVERIFY(!hosted.rip->processJob(job, result));
    QVERIFY(result.errors.value(0).startsWith("RIP job mask file of the white plate is missing: "));
    unchanged();
}

// These tests only handle files, so a core application without a display is enough. The moc
// include below is needed because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(RipKorvaxHotfolderTest)
#include "tst_rip_korvax_hotfolder.moc"
