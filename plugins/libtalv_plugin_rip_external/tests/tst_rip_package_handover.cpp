// RIP packages made by the real package exporter, handed to the bridge as a caller reads them
// from their job file: every plate of every sheet reaches the RIP, byte for byte, or nothing does.
#include "HostedExporter.h"
#include "PrepressTestDocuments.h"
#include "RipTestSupport.h"

#include "merge/Factory.h"
#include "merge/Merge.h"
#include "merge/TextKinds.h"
#include "model/LabelRun.h"
#include "model/Model.h"
#include "model/ModelTextObject.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <functional>

using talv::plugins::ExportSettings;
using talv::plugins::RipJob;
using talv::plugins::RipResult;
using namespace riptest;

namespace {

// Each ink of a job file: the white object, then each spot separation.
QList<QJsonObject> inksOf(const QJsonObject &job)
{
    // A job without a white object still yields an empty entry here. Index 0 is therefore white in
    // any list this returns, and the lists of two job files can be compared position by position.
    QList<QJsonObject> inks { job.value("white").toObject() };
    const QJsonArray separations = job.value("color").toObject().value("spotSeparations").toArray();
    for (const QJsonValue &separation : separations)
        inks.append(separation.toObject());
    return inks;
}

// Every file in the folder, hidden ones too, sorted.
QStringList everyFile(const QString &folder)
{
    QStringList files;
    // A folder that does not exist gives an empty list, so the same call serves to show that
    // nothing was written. Subfolders are searched as well, and a file in one appears with its
    // relative path.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    // Sorts by plain character code. Expected lists that are built up in code have to be sorted
    // the same way before they are compared.
    files.sort();
    return files;
}

} // namespace

// The tests follow one path: package() merges and exports a run, jobOf() turns the resulting job
// file into a RipJob, processJob takes it over, and the files written are compared with those in
// the package. What differs is the number of records, the engine chosen and what is altered
// between the steps.
class RipPackageHandoverTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void everyPlateReachesTheHotFolder_data();
    void everyPlateReachesTheHotFolder();
    void aSmallerRunReplacesTheEarlierPlates();
    void commandLineNamesEveryMask();
    void thePackagesJobFileIsKept();
    void aMissingMaskHandsNothingOver_data();
    void aMissingMaskHandsNothingOver();

private:
    QString package(int records, const QString &name);
    RipJob jobOf(const QString &jobFile, const QVariantMap &calibration) const;
    QString incoming(const QString &name = QString()) const;
    std::unique_ptr<QTemporaryDir> m_dir; // fresh for every test: old outputs would count
};

void RipPackageHandoverTest::initTestCase()
{
    // Runs once, before the first test, because package() asks this factory for its text merge.
    quorvel::merge::Factory::init();
}

void RipPackageHandoverTest::init()
{
    clearEnvironment();
    m_dir = std::make_unique<QTemporaryDir>();
}

// A 6-up sheet merged with `records` names: a white box on every label (alike on full sheets, so
// they share one plate) and the record's name in the spot colour Gold (a plate per sheet). The
// payload is rendered by the PDF exporter and the package made by the RIP package exporter, as
// the designer's RIP package command does. Returns the package's job file.
QString RipPackageHandoverTest::package(int records, const QString &name)
{
    using namespace prepresstest;
    // The header line gives the field its name; it must match the ${name} placeholder in the label
    // text. The records are R1, R2 and so on, so each label prints differently.
    QByteArray csv = "name\n";
    for (int i = 1; i <= records; ++i)
        csv += "R" + QByteArray::number(i) + '\n';
    const QString csvPath = m_dir->filePath(name + QStringLiteral(".csv"));
    // QVERIFY ends in a bare return and cannot be used in a function that returns a value.
    // Failures are reported as an empty path instead, which the callers check.
    if (!writeBytes(csvPath, csv))
        return QString();
    auto model = document(offsetSheet(30, 20, 3, 2, 4, 10, 20));
    quorvel::merge::Merge *source = quorvel::merge::Factory::createMerge(quorvel::merge::TextCsvKeys::id());
    source->setSource(csvPath);
    model->setMerge(source);
    // The box is the same on each label, so a full sheet has the same white plate whatever its
    // records are. A partly filled sheet has fewer boxes and needs a plate of its own.
    addBox(*model, mm(3).pt(), mm(2).pt(), mm(9).pt(), mm(5).pt(), color(Qt::blue))->setWhiteInkSettings(white(true));
    quorvel::model::ModelTextObject *text = addText(*model, mm(2).pt(), mm(9).pt(), QStringLiteral("${name}"));
    text->setFontSize(18);
    // The text differs from record to record, so no two sheets can share a Gold plate.
    text->setTextColorNode(spotNode(spot("", "Gold", 100, QColor(212, 175, 55))));

    // Rendered outside the package folder; the package exporter takes it as "inputPath" and puts
    // its own copy beside the job file, which the tests read as run.pdf.
    const QString payload = m_dir->filePath(QStringLiteral("render/%1.pdf").arg(name));
    QDir().mkpath(QFileInfo(payload).path());
    {
        prepresstest::HostedExporter pdf(QStringLiteral("com.talv.plugins.export.pdf"));
        ExportSettings settings;
        settings.format = QStringLiteral("PDF");
        settings.dpi = 600;
        // Hands the document's label run to the PDF exporter as options, taken from the model once
        // the merge is set.
        settings.options = quorvel::model::LabelRun::forDocument(*model).toOptions();
        if (!pdf.exporter || !pdf.exporter->exportDocument(*model, settings, payload))
            return QString();
    }
    prepresstest::HostedExporter rip(QStringLiteral("com.talv.plugins.export.rip-package"));
    ExportSettings settings;
    settings.format = QStringLiteral("JOB_JSON");
    settings.dpi = 150;
    // Converts points to millimetres: 72 points per inch divided by 25.4 gives 2.83464566929
    // points per millimetre, so a width of 595.28 points becomes 210 mm.
    settings.pageSizeMm = QSizeF(model->tmplate()->pageWidth().pt() / 2.83464566929,
        model->tmplate()->pageHeight().pt() / 2.83464566929);
    // Uses the colour profiles that Ghostscript installs on the system, so the machine running
    // these tests needs them at this path.
    const QString icc = QStringLiteral("/usr/share/color/icc/ghostscript/");
    settings.options = QVariantMap { { "inputPath", payload }, { "white", QVariantMap { { "mode", "underprint" } } },
        { "printerModel", "OKI Pro1050" },
        { "color",
            QVariantMap { { "sourceIccPath", QString(icc + "default_rgb.icc") },
                { "destinationIccPath", QString(icc + "default_cmyk.icc") } } } };
    // One arg() call replaces both markers: "run" gives run/run.job.json. Each name has its own
    // folder, so a test can hold two packages at once.
    const QString jobFile = m_dir->filePath(QStringLiteral("%1/%1.job.json").arg(name));
    if (!rip.exporter || !rip.exporter->exportDocument(*model, settings, jobFile)) {
        // The empty return says nothing about the cause, so the exporter's messages go to the test
        // log first.
        qWarning() << rip.takeLines();
        return QString();
    }
    return jobFile;
}

// The job as a caller takes it from a package's job file: the payload's path made whole, every
// other name as the file gives it.
RipJob RipPackageHandoverTest::jobOf(const QString &jobFile, const QVariantMap &calibration) const
{
    const QJsonObject file = readJsonObject(jobFile);
    RipJob job;
    job.jobId = file.value("jobId").toString();
    // filePath() joins a relative name to the package folder and leaves an absolute one as it is.
    // The mask and profile names stay relative, and since the output folder is set elsewhere, this
    // path is what ties them to the package.
    job.inputPath = QFileInfo(jobFile).dir().filePath(file.value("inputPath").toString());
    // Not the "outputDir" of the file: that one is the package folder itself, where the bridge
    // refuses to replace the package's job file, as thePackagesJobFileIsKept() shows.
    job.outputDir = m_dir->filePath(QStringLiteral("rip/out"));
    job.printerModel = file.value("printerModel").toString();
    job.printer = file.value("printer").toObject().toVariantMap();
    job.media = file.value("media").toObject().toVariantMap();
    job.color = file.value("color").toObject().toVariantMap();
    job.white = file.value("white").toObject().toVariantMap();
    job.screening = file.value("screening").toObject().toVariantMap();
    // The calibration comes from the test, not from the job file, because it selects the engine
    // and the hot folder.
    job.calibration = calibration;
    return job;
}

QString RipPackageHandoverTest::incoming(const QString &name) const
{
    const QString folder = m_dir->filePath(QStringLiteral("rip/incoming"));
    return name.isEmpty() ? folder : folder + QLatin1Char('/') + name;
}

void RipPackageHandoverTest::everyPlateReachesTheHotFolder_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<QString>("form"); // "package", "older job file" (no sheet lists), "absolute"

    // With six labels to a sheet, 4 records need one sheet, while the 13 used below fill two
    // sheets and leave one label on a third: 6 + 6 + 1.
    QTest::newRow("one sheet") << 4 << 1 << "package";
    QTest::newRow("one sheet, a job file of before sheet masks") << 4 << 1 << "older job file";
    QTest::newRow("three sheets, the last partly filled") << 13 << 3 << "package";
    QTest::newRow("three sheets, the caller's paths made whole") << 13 << 3 << "absolute";
}

// Compares two job files, the package's and the staged one, ink by ink, and follows each name in
// them to its file. The caller's changes are made to the RipJob alone, so the package stays the
// reference for all forms.
void RipPackageHandoverTest::everyPlateReachesTheHotFolder()
{
    QFETCH(int, records);
    QFETCH(int, sheets);
    QFETCH(QString, form);

    const QString jobFile = package(records, QStringLiteral("run"));
    QVERIFY(!jobFile.isEmpty());
    const QString packageDir = QFileInfo(jobFile).path();
    const QJsonObject packaged = readJsonObject(jobFile);
    // Makes sure the run has the expected size; otherwise the three-sheet rows could pass without
    // testing several sheets.
    QCOMPARE(packaged.value("sheets").toInt(), sheets);

    RipJob job = jobOf(jobFile, { { "engineType", "hotfolder" }, { "hotfolderPath", m_dir->filePath("rip") } });
    // Applies one change to the white object and to each spot separation. toList() and toMap()
    // return copies, so each changed map is put back into the list and the list back into the job;
    // without that the change would be lost.
    const auto eachInk = [&job](const std::function<void(QVariantMap &)> &change) {
        change(job.white);
        QVariantList separations = job.color.value("spotSeparations").toList();
        for (QVariant &separation : separations) {
            QVariantMap map = separation.toMap();
            change(map);
            separation = map;
        }
        job.color.insert("spotSeparations", separations);
    };
    // Leaves "maskPath" as the only mask name of each ink, as in a job file without sheet lists.
    if (form == QLatin1String("older job file"))
        eachInk([](QVariantMap &ink) { ink.remove("sheetMasks"); });
    if (form == QLatin1String("absolute")) {
        // Both the single name and the sheet list are made absolute. The staged result must be the
        // same as for relative names.
        eachInk([&packageDir](QVariantMap &ink) {
            ink.insert("maskPath", QString(packageDir + '/' + ink.value("maskPath").toString()));
            QStringList files = ink.value("sheetMasks").toStringList();
            for (QString &file : files)
                file = packageDir + '/' + file;
            ink.insert("sheetMasks", files);
        });
    }

    HostedRip hosted;
    QVERIFY(hosted.rip);
    RipResult result;
    QVERIFY2(hosted.rip->processJob(job, result), qPrintable(result.errors.join('\n')));

    // What the worker finds: the job file, the payload and every file the job file names.
    const QJsonObject staged = readJsonObject(incoming("run.job.json"));
    QCOMPARE(staged.value("inputPath").toString(), QStringLiteral("run.pdf"));
    QCOMPARE(readBytes(incoming("run.pdf")), readBytes(packageDir + "/run.pdf"));
    // Collects the staged names as they are met, for the exact folder listing at the end.
    QStringList expectedFiles { "run.job.json", "run.pdf" };
    const QList<QJsonObject> packagedInks = inksOf(packaged);
    const QList<QJsonObject> stagedInks = inksOf(staged);
    QCOMPARE(stagedInks.size(), 2); // white and Gold
    QCOMPARE(stagedInks.size(), packagedInks.size());
    for (int i = 0; i < packagedInks.size(); ++i) {
        const QJsonObject &from = packagedInks.at(i);
        const QJsonObject &to = stagedInks.at(i);
        // The two lists run in parallel: entry 0 is "maskPath" and entry n is the plate of sheet
        // n, so an ink of a three-sheet run has four entries.
        QStringList fromFiles { from.value("maskPath").toString() };
        QStringList toFiles { to.value("maskPath").toString() };
        if (form != QLatin1String("older job file")) {
            QCOMPARE(from.value("sheetMasks").toArray().size(), sheets);
            QCOMPARE(to.value("sheetMasks").toArray().size(), sheets);
            for (int sheet = 0; sheet < sheets; ++sheet) {
                fromFiles.append(from.value("sheetMasks").toArray().at(sheet).toString());
                toFiles.append(to.value("sheetMasks").toArray().at(sheet).toString());
            }
        } else {
            // The bridge must not invent a sheet list for a job that came without one.
            QVERIFY(!to.contains("sheetMasks"));
        }
        for (int k = 0; k < fromFiles.size(); ++k) {
            const QString what = QStringLiteral("ink %1, entry %2: %3").arg(i).arg(k).arg(toFiles.at(k));
            // The staged names are bare file names: whatever folder a plate came from, it lies
            // directly beside the staged job file.
            QVERIFY2(!toFiles.at(k).contains('/'), qPrintable(what));
            const QByteArray bytes = readBytes(incoming(toFiles.at(k)));
            // The emptiness check matters: if both reads gave nothing, the two sides would compare
            // as equal.
            QVERIFY2(!bytes.isEmpty() && bytes == readBytes(packageDir + '/' + fromFiles.at(k)), qPrintable(what));
            // The same plate can be named more than once, by "maskPath" and by several sheets, but
            // it is one file in the folder.
            if (!expectedFiles.contains(toFiles.at(k)))
                expectedFiles.append(toFiles.at(k));
        }
        // Sheets that share a plate in the package share one file in the hot folder.
        QCOMPARE(QSet<QString>(toFiles.begin(), toFiles.end()).size(),
            QSet<QString>(fromFiles.begin(), fromFiles.end()).size());
    }
    // The colour profiles the package holds go with it too.
    for (const char *key : { "sourceIccPath", "destinationIccPath" }) {
        const QString from = packaged.value("color").toObject().value(key).toString();
        const QString to = staged.value("color").toObject().value(key).toString();
        // In the package the profiles lie in a subfolder; in the hot folder they get flat names
        // like the other files.
        QVERIFY2(from.startsWith("profiles/") && !to.contains('/'), qPrintable(from + " " + to));
        QVERIFY(!readBytes(incoming(to)).isEmpty());
        QCOMPARE(readBytes(incoming(to)), readBytes(packageDir + '/' + from));
        expectedFiles.append(to);
    }
    expectedFiles.sort();
    QCOMPARE(everyFile(incoming()), expectedFiles);
    // Counts job file and payload, white plates, Gold plates and colour profiles, nine files in
    // all.
    if (sheets == 3)
        QCOMPARE(expectedFiles.size(), 2 + 2 + 3 + 2); // the white plate of two full sheets is one
    QCOMPARE(result.metadata.value("hotfolderWhiteMask").toString(), incoming("run.white.png"));
    // The four files that are no masks are the job file, the payload and the two profiles: 9 - 4 =
    // 5 for three sheets, 6 - 4 = 2 for one.
    QCOMPARE(result.metadata.value("hotfolderMasks").toStringList().size(), expectedFiles.size() - 4);
}

void RipPackageHandoverTest::aSmallerRunReplacesTheEarlierPlates()
{
    const QString large = package(13, QStringLiteral("large"));
    const QString small = package(4, QStringLiteral("small"));
    QVERIFY(!large.isEmpty() && !small.isEmpty());
    const QVariantMap calibration { { "engineType", "hotfolder" }, { "hotfolderPath", m_dir->filePath("rip") } };
    HostedRip hosted;
    QVERIFY(hosted.rip);
    RipResult result;
    RipJob job = jobOf(large, calibration);
    // Staged names are formed from the job id. Both packages must carry the same one, or the
    // second job would lie beside the first instead of replacing it.
    job.jobId = QStringLiteral("run");
    QVERIFY2(hosted.rip->processJob(job, result), qPrintable(result.errors.join('\n')));
    QCOMPARE(everyFile(incoming()).size(), 9);

    job = jobOf(small, calibration);
    job.jobId = QStringLiteral("run");
    QVERIFY2(hosted.rip->processJob(job, result), qPrintable(result.errors.join('\n')));
    // Three of the nine files have to go: the white plate of the third sheet and the Gold plates
    // of the second and third. Left behind, they would be plates that the new job file does not
    // name.
    QCOMPARE(everyFile(incoming()),
        (QStringList { "run.destination.icc", "run.job.json", "run.pdf", "run.source.icc", "run.spot-1.png",
            "run.white.png" }));
    // The name is the same for both runs, so only the bytes show that the small run's plate has
    // replaced the large one's.
    QCOMPARE(readBytes(incoming("run.white.png")), readBytes(QFileInfo(small).dir().filePath("small.white.png")));
}

void RipPackageHandoverTest::commandLineNamesEveryMask()
{
    const QString jobFile = package(13, QStringLiteral("run"));
    QVERIFY(!jobFile.isEmpty());
    const QDir packageDir = QFileInfo(jobFile).dir();
    HostedRip hosted;
    QVERIFY(hosted.rip);
    RipResult result;
    QVERIFY2(hosted.rip->processJob(jobOf(jobFile, { { "engineType", "korvax" }, { "dryRun", true } }), result),
        qPrintable(result.errors.join('\n')));
    QStringList expected;
    // The expected masks are read from the package folder, not from its job file, so a plate that
    // no entry names would be noticed too.
    for (const QString &name : packageDir.entryList({ "*.png" }, QDir::Files, QDir::Name))
        expected.append(packageDir.filePath(name));
    QStringList named = result.metadata.value("maskFiles").toStringList();
    // The order in which the bridge lists the masks is not tested, only that the set is complete.
    named.sort();
    QCOMPARE(named, expected);
    // Two white plates and three Gold ones. The fixed number also keeps two empty lists from
    // passing as equal.
    QCOMPARE(expected.size(), 5);
    QCOMPARE(result.metadata.value("whiteMaskPath").toString(), packageDir.filePath("run.white.png"));
    QCOMPARE(result.warnings.size(), 3); // white, spot, dry run

    // The bridge's own job file lies in the output folder: it names the package's files whole.
    const QJsonObject packaged = readJsonObject(jobFile);
    const QJsonObject written = readJsonObject(m_dir->filePath("rip/out/run.job.json"));
    const QList<QJsonObject> from = inksOf(packaged);
    const QList<QJsonObject> to = inksOf(written);
    QCOMPARE(to.size(), 2);
    for (int i = 0; i < from.size(); ++i) {
        QCOMPARE(to.at(i).value("maskPath").toString(), packageDir.filePath(from.at(i).value("maskPath").toString()));
        const QJsonArray sheets = from.at(i).value("sheetMasks").toArray();
        QCOMPARE(sheets.size(), 3);
        for (int sheet = 0; sheet < sheets.size(); ++sheet)
            QCOMPARE(to.at(i).value("sheetMasks").toArray().at(sheet).toString(),
                packageDir.filePath(sheets.at(sheet).toString()));
    }
    // The renderer gets the package's profiles, not names read from the working folder.
    const QStringList render = result.metadata.value("renderCommand").toStringList();
    const int source = render.indexOf("--source-icc");
    // indexOf() gives -1 when the option is missing; 0 is ruled out too, since the program comes
    // first. value() then returns an empty string, not an error, should nothing follow the option.
    QVERIFY(source > 0);
    QCOMPARE(render.value(source + 1),
        packageDir.filePath(packaged.value("color").toObject().value("sourceIccPath").toString()));
    QVERIFY(QFileInfo(render.value(source + 1)).isFile());
}

// Handed over from inside the package (its own "outputDir"), the bridge would write its form of
// the job over the package's job file, which holds more.
void RipPackageHandoverTest::thePackagesJobFileIsKept()
{
    const QString jobFile = package(13, QStringLiteral("run"));
    QVERIFY(!jobFile.isEmpty());
    const QByteArray before = readBytes(jobFile);
    RipJob job = jobOf(jobFile, { { "engineType", "hotfolder" }, { "hotfolderPath", m_dir->filePath("rip") } });
    // Takes the output folder that the package itself names, which the next line confirms to be
    // the package folder.
    job.outputDir = readJsonObject(jobFile).value("outputDir").toString();
    QCOMPARE(job.outputDir, QFileInfo(jobFile).path());
    HostedRip hosted;
    QVERIFY(hosted.rip);
    RipResult result;
    QVERIFY(!hosted.rip->processJob(job, result));
    QCOMPARE(result.errors,
        QStringList { "RIP job file " + jobFile
            + " is the job file of a RIP package and is not replaced; choose an output folder outside the "
              "package." });
    QCOMPARE(readBytes(jobFile), before);
    // The refusal comes before any staging: the hot folder must not hold a job whose own job file
    // could not be written.
    QCOMPARE(everyFile(m_dir->filePath("rip")), QStringList());

    // Under another job id the package folder takes the bridge's job file beside the package's.
    job.jobId = QStringLiteral("run-rip");
    QVERIFY2(hosted.rip->processJob(job, result), qPrintable(result.errors.join('\n')));
    QCOMPARE(readBytes(jobFile), before);
    QVERIFY(QFileInfo::exists(QFileInfo(jobFile).dir().filePath("run-rip.job.json")));
}

void RipPackageHandoverTest::aMissingMaskHandsNothingOver_data()
{
    // An empty engine means that the job carries no "engineType" at all.
    QTest::addColumn<QString>("engine");
    QTest::newRow("hot folder") << "hotfolder";
    QTest::newRow("Korvax command line") << "korvax";
    QTest::newRow("generic engine") << "";
}

void RipPackageHandoverTest::aMissingMaskHandsNothingOver()
{
    QFETCH(QString, engine);
    const QString jobFile = package(13, QStringLiteral("run"));
    QVERIFY(!jobFile.isEmpty());
    // Sheets 1 and 2 share run.white.png, and only the third sheet has this plate. "maskPath"
    // still leads to an existing file, so a check of that name alone would miss the loss; the
    // sheet list has to be checked entry by entry.
    const QString lost = QFileInfo(jobFile).dir().filePath("run.white.sheet-0003.png");
    QVERIFY(QFile::remove(lost));

    Standins standins;
    SearchPath path(standins.folder());
    // Set before the plugin is loaded, so it is in force whenever the bridge reads it. init()
    // clears the environment again before the next row.
    qputenv("TALV_RIP_ENGINE", QFile::encodeName(standins.path("rip-engine")));
    QVariantMap calibration { { "hotfolderPath", m_dir->filePath("rip") } };
    if (!engine.isEmpty())
        calibration.insert("engineType", engine);
    HostedRip hosted;
    QVERIFY(hosted.rip);
    RipResult result;
    QVERIFY(!hosted.rip->processJob(jobOf(jobFile, calibration), result));
    // The wording is the same for all three engines and names both the sheet, counted from 1, and
    // the full path of the file.
    QCOMPARE(result.errors,
        QStringList { "RIP job mask file of the white plate for sheet 3 is missing: " + lost
            + ". Nothing was handed to the RIP; export the RIP package again." });
    QVERIFY(standins.calls().isEmpty());
    // Covers the output folder as well as the hot folder, since both lie under "rip": not even the
    // bridge's own job file may be written.
    QCOMPARE(everyFile(m_dir->filePath("rip")), QStringList());
}

// Unlike the hot-folder tests, these render text and images, which needs a GUI application object
// for fonts and painting.
QTEST_MAIN(RipPackageHandoverTest)
#include "tst_rip_package_handover.moc"
