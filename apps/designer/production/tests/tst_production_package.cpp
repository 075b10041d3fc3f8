// The production package folder: its files in order, the README, the manifest with sizes and
// digests that match the files on disk, and the version snapshot of the copies.
#include "ProductionTestSupport.h"

#include "production/ProductionDataFiles.h"
#include "production/ProductionPackage.h"
#include "production/ProductionQueue.h"
#include "production/ProductionReports.h"
#include "production/TicketActionContext.h"
#include "production/VersionSnapshotRecord.h"

#include "PrepressTestDocuments.h"

#include "merge/Factory.h"
#include "merge/Merge.h"
#include "model/ModelImageObject.h"
#include "model/ModelTextObject.h"
#include "operators/ToolFiles.h"

#include <QApplication>
#include <QDomDocument>
#include <QProcess>
#include <QJsonArray>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStringEncoder>
#include <QtTest>

using namespace quorvel::production;

// Runs writeProductionPackage() with a fake prompter and printer, then judges the folder,
// messages, status text and refresh requests it leaves behind. init() rebuilds the document and
// the ticket form; a test alters them, and package() answers the folder chooser, runs the action
// and returns the folder found on disk. Successful packages are compared file by file, and some
// are copied elsewhere, their originals deleted, and rendered with talv-label-batch and pdftotext,
// so both programs must be available. Refused packages must leave no folder and a message with the
// reason. mDir lasts for the whole run, so tests keep apart by using folder names of their own.
class TestProductionPackage : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    // Shared by all tests; init() gives it a new model and clears its status bar, so a status text
    // found later comes from the test itself.
    productiontest::Window mWindow;
    // A member because the context stores its address: a local in context() would be gone by the
    // time the action used it.
    ProductionHost mHost;
    // Scripts the folder choice through fileAnswers and records the titles and messages that the
    // action shows.
    std::unique_ptr<productiontest::FakePrompter> mPrompter;
    // The ticket as the dialog would hold it. Its document is left unset here and filled in by
    // context(), because tests replace the model after init().
    ProductionTicketForm mForm;
    // Counts the calls of refreshTicket, which is how a test sees that the action asked for the
    // ticket to be read again.
    int mRefreshes = 0;
    // The form holds this object's address under the name "Fake Pro". A ticket with that
    // targetPrinter gets the profile values that completePackage() looks for; another name leaves
    // the printer keys out of the manifest.
    productiontest::FakePrinterPlugin mPrinter { QStringLiteral("Fake Pro") };

    // Builds the action's view of the ticket. The form is a callback, so it copies mForm and looks
    // up the current model when it is called, not when the context is made. Both callbacks capture
    // this, so a context must not outlive the test object.
    TicketActionContext context()
    {
        mHost = mWindow.host();
        TicketActionContext context;
        context.dialog = &mWindow.window;
        context.host = &mHost;
        context.form = [this] {
            ProductionTicketForm form = mForm;
            form.document = mWindow.model.get();
            return form;
        };
        context.refreshTicket = [this] { ++mRefreshes; };
        return context;
    }

    // Writes a package into a fresh folder; its path, or empty when none was made.
    QString package(const QString &into)
    {
        // The parent folder has to exist before the chooser "returns" it. The result is read from
        // disk rather than from the message, so a refusal shows as an empty string. With several
        // packages in the folder the last by name is returned, so a test that expects none must
        // pass a folder that holds none.
        QDir().mkpath(into);
        mPrompter->fileAnswers = { into };
        writeProductionPackage(context());
        const QStringList made = QDir(into).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        return made.isEmpty() ? QString() : QDir(into).filePath(made.last());
    }

    // Splits the README into lines without a trailing empty entry: "a\nb\n" loses its last line
    // feed first and gives "a" and "b". A text that does not end in a line feed gives one marker
    // line instead, which makes the callers' comparisons fail and says why.
    QStringList readme(const QString &folder)
    {
        QFile file(folder + QStringLiteral("/README.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QString text = QString::fromUtf8(file.readAll());
        return text.endsWith(QLatin1Char('\n')) ? text.chopped(1).split(QLatin1Char('\n'))
                                                : QStringList { "no final line feed" };
    }

    // The package's files copied into a fresh folder, the originals gone, rendered there by
    // talv-label-batch: the text of the PDF, or the batch's log after "FAILED:".
    QString renderMovedPackage(const QString &folder, const QString &projectFolder)
    {
        // Deleted with its contents when the function returns, so the PDF's text must be read
        // before that.
        QTemporaryDir fresh;
        for (const QString &name : productiontest::fileNames(folder))
            QFile::copy(folder + QLatin1Char('/') + name, fresh.filePath(name));
        // With both folders gone, a project that still named a file by its old path would fail to
        // render instead of quietly finding the original. Callers therefore make their checks on
        // the package's files before calling this.
        QDir(projectFolder).removeRecursively();
        QDir(folder).removeRecursively();
        QProcess batch;
        // The project is passed by its bare name and names its data file the same way, so the
        // batch has to run inside the copy's folder.
        batch.setWorkingDirectory(fresh.path());
        // Merges standard error into the output, so that the reason for a failure is part of the
        // returned log.
        batch.setProcessChannelMode(QProcess::MergedChannels);
        batch.start(QStringLiteral(TALV_BIN_DIR "/talv-label-batch"),
            { QStringLiteral("-o"), QStringLiteral("x.pdf"), QStringLiteral("label-document.talv") });
        batch.waitForFinished(120000);
        const QByteArray log = batch.readAll();
        // A crash is told apart from a normal exit first, since the exit code means something only
        // after a normal exit. The failure is returned as text because QVERIFY returns without a
        // value and so cannot be used in a function that returns a QString.
        if (batch.exitStatus() != QProcess::NormalExit || batch.exitCode() != 0)
            return QStringLiteral("FAILED: ") + QString::fromUtf8(log);
        QProcess text;
        // The "-" makes pdftotext write to standard output instead of to a file beside the PDF.
        text.start(QStringLiteral("pdftotext"), { fresh.filePath(QStringLiteral("x.pdf")), QStringLiteral("-") });
        text.waitForFinished(60000);
        return QString::fromUtf8(text.readAllStandardOutput());
    }

    // Gives the Merge element of the packaged project. If the project is missing or does not
    // parse, the element is null and its attributes read as empty strings, so a comparison with an
    // expected type or source fails.
    QDomElement packagedMerge(const QString &folder)
    {
        QFile project(folder + QStringLiteral("/label-document.talv"));
        project.open(QIODevice::ReadOnly);
        QDomDocument xml;
        xml.setContent(project.readAll());
        return xml.documentElement().firstChildElement(QStringLiteral("Merge"));
    }

private slots:
    // Qt Test calls this before each test function and also before each data row, so changes to
    // the form or the model do not carry over. Files in mDir do stay, apart from those written
    // again here.
    void init()
    {
        mPrompter = std::make_unique<productiontest::FakePrompter>();
        mRefreshes = 0;
        mWindow.window.statusBar()->clearMessage();
        // The space in this name is deliberate: completePackage() expects it as a hyphen in the
        // folder name, but unchanged as the document name in the manifest.
        mWindow.model = productiontest::document(50, 30, mDir.filePath(QStringLiteral("Jam Jar.talv")));
        mForm = ProductionTicketForm();
        mForm.quantity = 40;
        mForm.targetPrinter = QStringLiteral("Fake Pro");
        mForm.printerPlugins.insert(QStringLiteral("Fake Pro"), &mPrinter);
        mForm.routeIndex = 4;
        mForm.routeText = QStringLiteral("Queue only");
        mForm.requireApprovedBat = false;
        // The spaces around the name check trimming: the manifest must hold "Ana".
        mForm.operatorText = QStringLiteral(" Ana ");
        mForm.customMediaText = QStringLiteral("gloss PP");
        // The suffix is in capitals because the packaged copy must keep it as written, as
        // data-source.CSV. Writing the file again here also undoes what
        // dataFileChangedSinceTheTicketReadIt() does to it.
        mForm.dataFilePath
            = productiontest::writeFile(mDir.filePath(QStringLiteral("names.CSV")), "name\nAda\nBob\n");
        mForm.dataSampleText = QStringLiteral("Header: name\nSelected record 1: Ada\n");
        // The range 1 to 2 and the maximum of 2 agree with the two records just written. A test
        // that puts in a file with another number of records has to change recordMaximum too, or
        // the action refuses the package because the data has changed.
        mForm.recordRangeEnabled = true;
        mForm.recordFirst = 1;
        mForm.recordLast = 2;
        mForm.recordMaximum = 2;
    }

    // Destroys the prompter before init() makes the next one. The assignment there constructs the
    // new object before it releases the old one, so without this two prompters would exist for a
    // moment.
    void cleanup() { mPrompter.reset(); }

    // The ticket counted 2 records; the file now holds another number: no package whose
    // manifest would count other records than its data file, and the dialog reads it again.
    void dataFileChangedSinceTheTicketReadIt()
    {
        // One file is shorter than the ticket's count and one is longer, so a check in one
        // direction would not be enough. init() does not run between the rounds, so the messages
        // and the refresh count are reset by hand.
        for (const QByteArray &content : { QByteArray("name\nAda\n"), QByteArray("name\nAda\nBob\nCleo\n") }) {
            productiontest::writeFile(mForm.dataFilePath, content);
            mPrompter->messages.clear();
            mRefreshes = 0;
            QVERIFY(package(mDir.filePath(QStringLiteral("changed"))).isEmpty());
            QCOMPARE(mPrompter->lastText(),
                QStringLiteral("The ticket counts 2 records in the data file %1, but it now holds %2. The ticket "
                               "has been read again; check it and save again.\nNo production package was saved.")
                    .arg(mForm.dataFilePath)
                    .arg(content.count('\n') - 1));
            // Takes the header line off the count: "name\nAda\n" has two line feeds and so one
            // record, and the second file has four and so three. The dialog must be refreshed
            // exactly once per refusal.
            QCOMPARE(mRefreshes, 1);
        }
    }

    void cancelledChoiceWritesNothing()
    {
        // No answer has been queued, which stands for a cancelled chooser. Calling the action
        // directly instead of through package() keeps fileAnswers empty. The title proves that the
        // question was asked, and a cancelled choice must not be followed by a message.
        writeProductionPackage(context());
        QCOMPARE(mPrompter->fileTitles, QStringList { "Select Production Package Folder" });
        QVERIFY(mPrompter->messages.isEmpty());
    }

    void completePackage()
    {
        const QString folder = package(mDir.filePath(QStringLiteral("complete")));
        // The document's name, then eight digits of date and six of time.
        QVERIFY(QRegularExpression(QStringLiteral("/Jam-Jar-production-package-\\d{8}-\\d{6}$"))
                    .match(folder)
                    .hasMatch());
        QCOMPARE(mWindow.status(), QStringLiteral("Production package saved"));
        QCOMPARE(mPrompter->lastText(), QStringLiteral("Production package saved in:\n") + folder);

        // In the order in which the manifest and the README must list them. manifest.json is added
        // to the list of files on disk only, as it does not list itself: it could not hold its own
        // digest.
        const QStringList files { "production-ticket.json", "readiness.txt", "preflight.json",
            "data-sample.txt", "data-source.CSV", "label-document.talv", "version-snapshot.json",
            "README.txt" };
        QStringList onDisk = files + QStringList { "manifest.json" };
        std::sort(onDisk.begin(), onDisk.end());
        QCOMPARE(productiontest::fileNames(folder), onDisk);

        const QJsonObject manifest = productiontest::readJson(folder + QStringLiteral("/manifest.json"));
        QCOMPARE(
            manifest.value(QStringLiteral("format")).toString(), QStringLiteral("TALV_PRODUCTION_PACKAGE"));
        QCOMPARE(manifest.value(QStringLiteral("files")).toVariant().toStringList(), files);
        const QJsonArray details = manifest.value(QStringLiteral("fileDetails")).toArray();
        // The sizes are compared before the loop, so a missing entry is reported here. In the
        // loop, details and names are matched by position, which also checks that both lists keep
        // the same order.
        QCOMPARE(details.size(), files.size());
        for (int index = 0; index < files.size(); ++index) {
            const QJsonObject entry = details.at(index).toObject();
            const QString path = folder + QLatin1Char('/') + files.at(index);
            QCOMPARE(entry.value(QStringLiteral("name")).toString(), files.at(index));
            // Size and digest are taken from the finished file on disk, so a file changed after it
            // was measured for the manifest would fail here.
            QCOMPARE(entry.value(QStringLiteral("sizeBytes")).toInteger(), QFileInfo(path).size());
            QCOMPARE(entry.value(QStringLiteral("sha256")).toString(), fileSha256Hex(path));
        }

        const QJsonObject ticket
            = productiontest::readJson(folder + QStringLiteral("/production-ticket.json"));
        // These three values are read once and then looked for in the manifest, the snapshot and
        // the README. The creation time in particular must be the same string in all of them, not
        // a second reading of the clock.
        const QString jobId = ticket.value(QStringLiteral("jobId")).toString();
        const QString packageId = manifest.value(QStringLiteral("packageId")).toString();
        const QString createdAt = manifest.value(QStringLiteral("createdAt")).toString();
        QCOMPARE(manifest.value(QStringLiteral("jobId")).toString(), jobId);
        QCOMPARE(manifest.value(QStringLiteral("document")).toString(), QStringLiteral("Jam Jar"));
        QCOMPARE(manifest.value(QStringLiteral("operator")).toString(), QStringLiteral("Ana"));
        QCOMPARE(manifest.value(QStringLiteral("media")).toString(), QStringLiteral("gloss PP"));
        QCOMPARE(manifest.value(QStringLiteral("route")).toString(), QStringLiteral("Queue only"));
        QCOMPARE(
            manifest.value(QStringLiteral("printerProfileId")).toString(), QStringLiteral("fake-profile"));
        QCOMPARE(manifest.value(QStringLiteral("printerDpi")).toInt(), 600);
        QCOMPARE(manifest.value(QStringLiteral("printerWhiteChannel")).toBool(), false);
        QCOMPARE(manifest.value(QStringLiteral("selectedRecordCount")).toInt(), 2);
        // 2 selected records times a quantity of 40 gives 80 labels.
        QCOMPARE(manifest.value(QStringLiteral("estimatedLabelCount")).toInt(), 80);
        QCOMPARE(manifest.value(QStringLiteral("readinessStatus")).toString(), QStringLiteral("queueable"));
        // Compared as a JSON value, because toString() would give an empty string for a missing
        // key as well. The key must be present and hold an empty string when nothing is scheduled.
        QCOMPARE(manifest.value(QStringLiteral("scheduledAt")), QJsonValue(QString()));
        QVERIFY(!manifest.contains(QStringLiteral("sheetFeed")));
        QVERIFY(
            manifest.value(QStringLiteral("preflight")).toObject().contains(QStringLiteral("widthCheck")));
        // The original paths tell where the run came from, and the package file names tell which
        // copies stand for them. The package file keys are left out when there is no copy, as
        // unsavedDocumentAndNoData() shows. The outer brackets keep the macro from splitting the
        // list at its commas.
        QCOMPARE(manifest.value(QStringLiteral("sourcePaths")).toObject(),
            (QJsonObject { { "documentOriginalPath", mWindow.model->fileName() },
                { "dataOriginalPath", mForm.dataFilePath }, { "documentPackageFile", "label-document.talv" },
                { "dataPackageFile", "data-source.CSV" } }));

        // The snapshot file is the manifest's, and it traces the copies by their digests.
        const QJsonObject snapshot
            = productiontest::readJson(folder + QStringLiteral("/version-snapshot.json"));
        QCOMPARE(manifest.value(QStringLiteral("versionSnapshot")).toObject(), snapshot);
        QCOMPARE(snapshot.value(QStringLiteral("packageId")).toString(), packageId);
        QCOMPARE(snapshot.value(QStringLiteral("jobId")).toString(), jobId);
        QCOMPARE(snapshot.value(QStringLiteral("createdAt")).toString(), createdAt);
        // The packaged project names the packaged data file: it is the copy's digest.
        QCOMPARE(snapshot.value(QStringLiteral("documentSha256")).toString(),
            fileSha256Hex(folder + QStringLiteral("/label-document.talv")));
        // The data file is copied byte for byte, so here the digest of the original will do,
        // unlike for the project, whose copy is rewritten.
        QCOMPARE(snapshot.value(QStringLiteral("dataSha256")).toString(), fileSha256Hex(mForm.dataFilePath));
        QCOMPARE(snapshot.value(QStringLiteral("documentWasCopied")).toBool(), true);

        QCOMPARE(productiontest::fileNames(folder).contains(QStringLiteral("data-sample.txt")), true);
        QFile sample(folder + QStringLiteral("/data-sample.txt"));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        QCOMPARE(sample.readAll(), QByteArray("Header: name\nSelected record 1: Ada\n"));

        const QStringList lines = readme(folder);
        QCOMPARE(lines.mid(0, 12),
            (QStringList { "Quillmark Vidavav production package", "", "Package ID: " + packageId,
                "Ticket Job ID: " + jobId, "Created UTC: " + createdAt, "Document: Jam Jar",
                "Target printer: Fake Pro", "Media: gloss PP", "Route: Queue only",
                "Estimated labels: 80 / 5000", "Readiness: queueable", "" }));
        QCOMPARE(lines.mid(12, 11),
            (QStringList { "Included files:", "- production-ticket.json", "- readiness.txt",
                "- preflight.json", "- data-sample.txt", "- data-source.CSV", "- label-document.talv",
                "- version-snapshot.json", "- README.txt", "", "Integrity:" }));
        QCOMPARE(lines.last(),
            QStringLiteral("5. Use label-document.* and data-source.* when present to reproduce the run."));
        // 34 lines in total: the 12 of the head, the 11 that end with "Integrity:", and 11 more,
        // the last of which is step 5. A line added to the README has to be counted here too.
        QCOMPARE(lines.size(), 12 + 11 + 4 + 1 + 6);
    }

    // The package alone, copied to a fresh folder far from the project and its data, renders the
    // run with the real batch renderer as its README's step 5 says.
    void packageReproducesTheRunFromAFreshFolder()
    {
        // Registers the merge kinds, so it has to come before createMerge().
        quorvel::merge::Factory::init();
        const QString projectFolder = mDir.filePath(QStringLiteral("shop"));
        const QString csv = productiontest::writeFile(
            projectFolder + QStringLiteral("/shipping-labels.csv"), "name\nAda Quill\nBob Marsh\nCleo Tarn\n");
        mWindow.model = productiontest::document(50, 30);
        prepresstest::addText(*mWindow.model, 2, 2, QStringLiteral("${name}"));
        quorvel::merge::Merge *merge = quorvel::merge::Factory::createMerge(QStringLiteral("Text/Comma/Line1Keys"));
        merge->setSource(csv);
        mWindow.model->setMerge(merge);
        // Saved after the last change to the model. A document with unsaved changes is not copied
        // into the package, as modifiedDocumentIsNotCopied() shows, and then there would be
        // nothing to render.
        QVERIFY(productiontest::save(*mWindow.model, projectFolder + QStringLiteral("/Shipping.talv")));
        mForm.dataFilePath = csv;
        // The file has three records, so the range and the maximum move from 2 to 3 together. With
        // the maximum left at 2 the package would be refused.
        mForm.recordLast = 3;
        mForm.recordMaximum = 3;
        const QString folder = package(mDir.filePath(QStringLiteral("reproduce")));
        QVERIFY(!folder.isEmpty());

        // The packaged project names the packaged data file beside it.
        QFile project(folder + QStringLiteral("/label-document.talv"));
        QVERIFY(project.open(QIODevice::ReadOnly));
        QDomDocument xml;
        QVERIFY(xml.setContent(project.readAll()));
        const QDomElement mergeNode = xml.documentElement().firstChildElement(QStringLiteral("Merge"));
        // A bare file name, not a path, so that it resolves wherever the package is unpacked.
        QCOMPARE(mergeNode.attribute(QStringLiteral("src")), QStringLiteral("data-source.csv"));
        // The manifest describes the file as written.
        const QJsonArray details
            = productiontest::readJson(folder + QStringLiteral("/manifest.json")).value(QStringLiteral("fileDetails")).toArray();
        // Changing the source inside the project changes its bytes, so a digest taken from the
        // original project would not match the packaged one.
        for (const QJsonValue &value : details) {
            const QJsonObject entry = value.toObject();
            QCOMPARE(entry.value(QStringLiteral("sha256")).toString(),
                fileSha256Hex(folder + QLatin1Char('/') + entry.value(QStringLiteral("name")).toString()));
        }

        QTemporaryDir fresh;
        for (const QString &name : productiontest::fileNames(folder))
            QVERIFY(QFile::copy(folder + QLatin1Char('/') + name, fresh.filePath(name)));
        // Both the originals and the first package go before the render, so the copy in the fresh
        // folder is all the batch can work from.
        QVERIFY(QDir(projectFolder).removeRecursively());
        QVERIFY(QDir(folder).removeRecursively());

        QProcess batch;
        batch.setWorkingDirectory(fresh.path());
        batch.setProcessChannelMode(QProcess::MergedChannels);
        batch.start(QStringLiteral(TALV_BIN_DIR "/talv-label-batch"),
            { QStringLiteral("-o"), QStringLiteral("x.pdf"), QStringLiteral("label-document.talv") });
        QVERIFY(batch.waitForFinished(120000));
        const QByteArray log = batch.readAll();
        QVERIFY2(batch.exitStatus() == QProcess::NormalExit && batch.exitCode() == 0, log.constData());

        QProcess text;
        text.start(QStringLiteral("pdftotext"), { fresh.filePath(QStringLiteral("x.pdf")), QStringLiteral("-") });
        QVERIFY(text.waitForFinished(60000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        // One name from each of the three records, so a render that stopped early or found no data
        // would be noticed.
        for (const char *name : { "Ada Quill", "Bob Marsh", "Cleo Tarn" })
            QVERIFY2(words.contains(QLatin1String(name)), qPrintable(words));
    }

    // The render job read the ticket's file by its delimiter, or as JSON; the packaged project
    // reads it the same way, whatever kind the project had.
    void packagedProjectReadsTheDataAsTheRenderJob_data()
    {
        // The kind column is the merge type expected in the packaged project. The test starts from
        // a project of type Text/Comma/Line1Keys in all rows and none of them expects that type
        // back, so the type must have been chosen from the data file. The rows have two records
        // each, which fits the range set by init().
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("kind");
        QTest::newRow("semicolon") << "addresses.csv" << QByteArray("name;city\nAda Quill;Oslo\nBob Marsh;Bergen\n")
                                   << "Text/Semicolon/Keys";
        QTest::newRow("tab") << "addresses.csv" << QByteArray("name\tcity\nAda Quill\tOslo\nBob Marsh\tBergen\n")
                             << "Text/Tab/Line1Keys";
        QTest::newRow("json") << "addresses.json"
                              << QByteArray("[{\"name\": \"Ada Quill\", \"city\": \"Oslo\"},\n"
                                            " {\"name\": \"Bob Marsh\", \"city\": \"Bergen\"}]\n")
                              << "plugin:com.talv.plugins.datasource.json";
    }
    void packagedProjectReadsTheDataAsTheRenderJob()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, kind);
        quorvel::merge::Factory::init();
        // The row's tag is part of the folder name, because mDir is shared and the rows would
        // otherwise write over each other's files.
        const QString projectFolder = mDir.filePath(QStringLiteral("reading-") + QTest::currentDataTag());
        const QString csv = productiontest::writeFile(projectFolder + QLatin1Char('/') + fileName, content);
        mWindow.model = productiontest::document(50, 30);
        prepresstest::addText(*mWindow.model, 2, 2, QStringLiteral("${name} in ${city}"));
        quorvel::merge::Merge *merge = quorvel::merge::Factory::createMerge(QStringLiteral("Text/Comma/Line1Keys"));
        merge->setSource(csv);
        mWindow.model->setMerge(merge);
        QVERIFY(productiontest::save(*mWindow.model, projectFolder + QStringLiteral("/Post.talv")));
        mForm.dataFilePath = csv;
        const QString folder = package(mDir.filePath(QStringLiteral("package-") + QTest::currentDataTag()));
        QVERIFY(!folder.isEmpty());
        QCOMPARE(packagedMerge(folder).attribute(QStringLiteral("type")), kind);
        // The copy is named data-source with the suffix of the ticket's file, so the JSON row
        // expects data-source.json.
        QCOMPARE(packagedMerge(folder).attribute(QStringLiteral("src")),
            QStringLiteral("data-source.") + QFileInfo(fileName).suffix());
        // A long line may wrap on the label.
        const QString words = renderMovedPackage(folder, projectFolder).simplified();
        for (const char *line : { "Ada Quill in Oslo", "Bob Marsh in Bergen" })
            QVERIFY2(words.contains(QLatin1String(line)), qPrintable(words));
    }

    // The ticket's two roads to labels, its render job (rendered as the label server renders
    // it) and its package (rendered where it is unpacked), print the data file's values as the
    // Merge page and talv-label-batch read them: numbers as written, numbers under %d by value,
    // UTF-16 and CR line ends read; a file that is not UTF-8 is refused by both, with the reason.
    void renderJobAndPackagePrintTheFileAsWritten_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("refusal");

        // The values are ones that a detour through a double would spoil: 19.90 and 0.50 would
        // lose their last zero, and 9007199254740993 is 2^53 + 1, which a double cannot hold and
        // would round to a neighbour. The name of the second record lies outside Latin-1.
        const QByteArray json = R"([
 {"price": 19.90, "big": 1e21, "ean": 4006381.0, "half": 0.50, "qty": 5.0, "wide": 9007199254740993, "name": "Café Müller"},
 {"price": 0.5, "big": 12, "ean": 4006381333931, "half": 7, "qty": 1e3, "wide": -9223372036854775807, "name": "Грёза"}
])";
        const QByteArray csv = "price,big,ean,half,qty,wide,name\n"
                               "19.90,1e21,4006381.0,0.50,5.0,9007199254740993,Café Müller\n"
                               "0.5,12,4006381333931,7,1e3,-9223372036854775807,Грёза\n";
        // A copy with each line feed turned into a carriage return; csv itself stays as it is for
        // the other rows.
        QByteArray crOnly = csv;
        crOnly.replace('\n', '\r');
        // Writes a byte-order mark ahead of the text, by which a reader can recognise the
        // encoding.
        QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        QTest::newRow("JSON") << "records.json" << json << QString();
        QTest::newRow("CSV") << "records.csv" << csv << QString();
        QTest::newRow("CSV, UTF-16") << "records.csv" << QByteArray(utf16.encode(QString::fromUtf8(csv))) << QString();
        QTest::newRow("CSV, CR line ends") << "records.csv" << crOnly << QString();
        QTest::newRow("CSV, Windows-1252")
            << "records.csv" << QByteArray("price,big,ean,half,qty,wide,name\n1,1,1,1,1,1,Caf\xE9 M\xFCller\n1,1,1,1,1,1,x\n")
            << "the text is not valid UTF-8 on line 2. Save the file as UTF-8 (or as UTF-16 with a byte-order mark)";
    }

    void renderJobAndPackagePrintTheFileAsWritten()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, refusal);
        quorvel::merge::Factory::init();
        const QString projectFolder = mDir.filePath(QStringLiteral("written-") + QTest::currentDataTag());
        const QString data = productiontest::writeFile(projectFolder + QLatin1Char('/') + fileName, content);
        // The project's own merge source has the same columns but no records. Labels with values
        // can therefore come only from the ticket's data file, so both roads must use that file in
        // place of the project's source.
        const QString keys = productiontest::writeFile(
            projectFolder + QStringLiteral("/keys.csv"), "price,big,ean,half,qty,wide,name\n");
        mWindow.model = productiontest::document(200, 100);
        // "P" and "END" frame the text so that the labels can be picked out of the PDF's text
        // again. qty appears twice to test %d and %05d on the same value.
        quorvel::model::ModelTextObject *text = prepresstest::addText(*mWindow.model, 4, 4,
            QStringLiteral("P ${price} B ${big} E ${ean} H ${half} D ${qty:%d} Z ${qty:%05d} W ${wide} N ${name} END"));
        text->setSize(quorvel::model::Distance::pt(540), quorvel::model::Distance::pt(200));
        quorvel::merge::Merge *merge = quorvel::merge::Factory::createMerge(QStringLiteral("Text/Comma/Line1Keys"));
        merge->setSource(keys);
        mWindow.model->setMerge(merge);
        QVERIFY(productiontest::save(*mWindow.model, projectFolder + QStringLiteral("/Prices.talv")));
        mForm.dataFilePath = data;
        // A quantity of 1 gives one label per record, so the lists compared below have exactly two
        // entries.
        mForm.quantity = 1;
        mForm.recordLast = 2;
        mForm.recordMaximum = 2;
        // Plain fields appear as written in the file, while fields with a format go by value: 5.0
        // prints as 5 and 00005, and 1e3 as 1000 and 01000.
        const QStringList printed = {
            QString::fromUtf8("P 19.90 B 1e21 E 4006381.0 H 0.50 D 5 Z 00005 W 9007199254740993 N Café Müller END"),
            QString::fromUtf8("P 0.5 B 12 E 4006381333931 H 7 D 1000 Z 01000 W -9223372036854775807 N Грёза END"),
        };
        // Collects the labels in the order of the PDF's text. The match is lazy, so it stops at
        // the first " END" and does not run on into the next label. The dot also matches line
        // ends, and simplified() turns them into single spaces, so a label that wraps still equals
        // the expected line.
        const auto labels = [](const QString &pdfText) {
            QStringList found;
            static const QRegularExpression label(
                QStringLiteral("(P .*? END)"), QRegularExpression::DotMatchesEverythingOption);
            for (auto it = label.globalMatch(pdfText); it.hasNext();)
                found << it.next().captured(1).simplified();
            return found;
        };

        // The render job, as Queue Render Job writes it, rendered by talv-label-batch.
        QString gatherError;
        const QJsonArray records = gatherRenderJobRecords(context().form(), nullptr, &gatherError);
        // The render job's error must give both the reason and the file, and the package must be
        // refused for the same reason. Nothing can be rendered after that, so the row ends here.
        if (!refusal.isEmpty()) {
            QVERIFY2(gatherError.contains(refusal) && gatherError.contains(QDir::toNativeSeparators(data)),
                qPrintable(gatherError));
            QVERIFY(package(mDir.filePath(QStringLiteral("package-") + QTest::currentDataTag())).isEmpty());
            QVERIFY2(mPrompter->lastText().contains(refusal), qPrintable(mPrompter->lastText()));
            return;
        }
        QVERIFY2(gatherError.isEmpty(), qPrintable(gatherError));
        const QString jobPath = productiontest::writeFile(projectFolder + QStringLiteral("/job.json"),
            quorvel::operators::indentedJson(buildRenderJob(context().form(), records)));
        QProcess batch;
        batch.setProcessChannelMode(QProcess::MergedChannels);
        // This batch gets full paths and no working directory of its own, unlike the one in
        // renderMovedPackage().
        batch.start(QStringLiteral(TALV_BIN_DIR "/talv-label-batch"),
            { QStringLiteral("--automation-job"), jobPath, QStringLiteral("-o"), projectFolder + QStringLiteral("/job.pdf") });
        QVERIFY(batch.waitForFinished(120000));
        QVERIFY2(batch.exitStatus() == QProcess::NormalExit && batch.exitCode() == 0, batch.readAll().constData());
        QProcess pdfText;
        pdfText.start(QStringLiteral("pdftotext"), { projectFolder + QStringLiteral("/job.pdf"), QStringLiteral("-") });
        QVERIFY(pdfText.waitForFinished(60000));
        // Compares whole lists, so a missing, extra or misplaced label fails as well as a wrong
        // value.
        QCOMPARE(labels(QString::fromUtf8(pdfText.readAllStandardOutput())), printed);

        // The package, rendered where it is unpacked.
        const QString folder = package(mDir.filePath(QStringLiteral("package-") + QTest::currentDataTag()));
        QVERIFY2(!folder.isEmpty(), qPrintable(mPrompter->lastText()));
        // Comes last because renderMovedPackage() deletes projectFolder, which holds the data
        // file, the project and the render job.
        QCOMPARE(labels(renderMovedPackage(folder, projectFolder)), printed);
    }

    // An image the project links beside itself goes into the package; one that is gone refuses
    // the package, naming it.
    void linkedImagesTravelWithThePackage()
    {
        const QString projectFolder = mDir.filePath(QStringLiteral("photo-shop"));
        QDir().mkpath(projectFolder);
        QImage photo(40, 20, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        QVERIFY(photo.save(projectFolder + QStringLiteral("/photo.png")));
        mWindow.model = productiontest::document(50, 30);
        auto *image = new quorvel::model::ModelImageObject;
        mWindow.model->addObject(image);
        mWindow.model->setFileName(projectFolder + QStringLiteral("/Photo.talv"));
        // The false marks a fixed file name; imagesNamedByAFieldRefuseThePackage() passes true to
        // name a merge field. The name is relative to the project's folder.
        image->setFilenameNode(quorvel::model::TextNode(false, QStringLiteral("photo.png")));
        QVERIFY(productiontest::save(*mWindow.model, projectFolder + QStringLiteral("/Photo.talv")));
        // As a project made elsewhere holds it: the image linked, not embedded.
        {
            QFile file(projectFolder + QStringLiteral("/Photo.talv"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QDomDocument xml;
            QVERIFY(xml.setContent(file.readAll()));
            // QFile refuses to open a file that is already open, so it is closed before being
            // opened again for writing. The inner block ends before the package is made, so the
            // new content has been flushed to disk by then.
            file.close();
            // Looks for the first Data element again in each round, because a removed node no
            // longer leads to its next sibling.
            for (QDomElement data = xml.documentElement().firstChildElement(QStringLiteral("Data")); !data.isNull();
                 data = xml.documentElement().firstChildElement(QStringLiteral("Data")))
                xml.documentElement().removeChild(data);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(xml.toByteArray());
        }
        // Without a data file the package depends on the project and its image alone.
        mForm.dataFilePath.clear();

        // Moves the photo out of the way so that the link leads nowhere. The refusal must name the
        // full path the link stands for, not just photo.png. Renaming the file back makes the same
        // project packable again.
        QVERIFY(QFile::rename(projectFolder + QStringLiteral("/photo.png"), projectFolder + QStringLiteral("/p.png")));
        QVERIFY(package(mDir.filePath(QStringLiteral("no-photo"))).isEmpty());
        QVERIFY2(mPrompter->lastText().contains(projectFolder + QStringLiteral("/photo.png")),
            qPrintable(mPrompter->lastText()));
        QVERIFY(QFile::rename(projectFolder + QStringLiteral("/p.png"), projectFolder + QStringLiteral("/photo.png")));

        const QString folder = package(mDir.filePath(QStringLiteral("photo-package")));
        QVERIFY(!folder.isEmpty());
        // The project folder is deleted before the render, so the photo can come only from the
        // package. The label has no text to look for; what counts is that the batch succeeds.
        const QString words = renderMovedPackage(folder, projectFolder);
        QVERIFY2(!words.startsWith(QLatin1String("FAILED")), qPrintable(words));
    }

    // Images a merge field names are files beside the project that the package does not
    // carry: the package is refused, naming the field.
    void imagesNamedByAFieldRefuseThePackage()
    {
        const QString projectFolder = mDir.filePath(QStringLiteral("field-photos"));
        QDir().mkpath(projectFolder);
        QImage photo(40, 20, QImage::Format_RGB32);
        photo.fill(Qt::darkRed);
        QVERIFY(photo.save(projectFolder + QStringLiteral("/ada.png")));
        // Both records name a photo that exists, so the refusal cannot be put down to a missing
        // file: it is the link through a field that the package does not support.
        mForm.dataFilePath = productiontest::writeFile(
            projectFolder + QStringLiteral("/people.csv"), "name,photo\nAda,ada.png\nBob,ada.png\n");
        mWindow.model = productiontest::document(50, 30);
        auto *image = new quorvel::model::ModelImageObject;
        image->setFilenameNode(quorvel::model::TextNode(true, QStringLiteral("photo")));
        mWindow.model->addObject(image);
        QVERIFY(productiontest::save(*mWindow.model, projectFolder + QStringLiteral("/People.talv")));
        QVERIFY(package(mDir.filePath(QStringLiteral("field-package"))).isEmpty());
        QCOMPARE(mPrompter->lastText(),
            QStringLiteral("The label's image field \"photo\" names image files beside the project, which cannot "
                           "go into the production package, so the package could not reproduce the run.\nNo "
                           "production package was saved."));
    }

    void unsavedDocumentAndNoData()
    {
        // A document without a file name: the folder name starts with "Untitled", and neither the
        // project nor the data file has a copy or an original path.
        mWindow.model = productiontest::document();
        mForm.dataFilePath.clear();
        // Blank rather than empty: a sample of nothing but spaces must not produce data-sample.txt
        // either.
        mForm.dataSampleText = QStringLiteral("  ");
        mForm.recordRangeEnabled = false;
        // The form has no plugin under this name, so the printer keys checked below must be
        // absent, not present with empty or zero values.
        mForm.targetPrinter = QStringLiteral("Other");
        mForm.scheduleEnabled = true;
        // Given in UTC so that the expected text does not depend on the time zone of the machine.
        mForm.scheduleTime = QDateTime(QDate(2025, 6, 1), QTime(8, 0), Qt::UTC);
        const QString folder = package(mDir.filePath(QStringLiteral("unsaved")));
        QVERIFY(QFileInfo(folder).fileName().startsWith(QStringLiteral("Untitled")));
        const QJsonObject manifest = productiontest::readJson(folder + QStringLiteral("/manifest.json"));
        QCOMPARE(manifest.value(QStringLiteral("files")).toVariant().toStringList(),
            (QStringList { "production-ticket.json", "readiness.txt", "preflight.json",
                "version-snapshot.json", "README.txt" }));
        QCOMPARE(manifest.value(QStringLiteral("sourcePaths")).toObject(),
            (QJsonObject { { "documentOriginalPath", "" }, { "dataOriginalPath", "" } }));
        for (const char *absent :
            { "printerProfileId", "printerColorMode", "printerDpi", "printerWhiteChannel" })
            QVERIFY2(!manifest.contains(QLatin1String(absent)), absent);
        QCOMPARE(manifest.value(QStringLiteral("selectedRecordCount")).toInt(), 0);
        // Without data the count is the quantity itself, 40, and not 40 times 0 records.
        QCOMPARE(manifest.value(QStringLiteral("estimatedLabelCount")).toInt(), 40);
        // A blocked ticket does not prevent the package from being written; the state is recorded
        // in the manifest and the README instead.
        QCOMPARE(manifest.value(QStringLiteral("readinessStatus")).toString(), QStringLiteral("blocked"));
        QCOMPARE(manifest.value(QStringLiteral("scheduledAt")).toString(),
            QStringLiteral("2025-06-01T08:00:00.000Z"));
        const QStringList lines = readme(folder);
        QVERIFY(lines.contains(QStringLiteral("Scheduled UTC: 2025-06-01T08:00:00.000Z")));
        QVERIFY(lines.contains(QStringLiteral("Readiness: blocked")));
        QVERIFY(lines.contains(QStringLiteral("Operator workflow:")));
    }

    void modifiedDocumentIsNotCopied()
    {
        // The file on disk no longer matches the document in memory, so a copy would not show what
        // the ticket is for. The package is still written, and the manifest still names the file
        // the document came from.
        mWindow.model->setModified();
        const QString folder = package(mDir.filePath(QStringLiteral("modified")));
        const QJsonObject manifest = productiontest::readJson(folder + QStringLiteral("/manifest.json"));
        QVERIFY(!manifest.value(QStringLiteral("files"))
                     .toVariant()
                     .toStringList()
                     .contains(QStringLiteral("label-document.talv")));
        QCOMPARE(manifest.value(QStringLiteral("sourcePaths"))
                     .toObject()
                     .value(QStringLiteral("documentOriginalPath"))
                     .toString(),
            mWindow.model->fileName());
    }

    // A package reproduces a run: one whose data file cannot be read is not written at all.
    void unusableDataFileWritesNoPackage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // null: a folder of that name; empty: missing
        QTest::addColumn<QString>("problem");
        QTest::newRow("missing") << "gone.csv" << QByteArray("") << "The data file %1 was not found.";
        QTest::newRow("not a regular file")
            << "folder.csv" << QByteArray()
            << "The data file %1 could not be read (not a regular file but a folder).";
        QTest::newRow("quote never closed") << "open.csv" << QByteArray("name\n\"Ada\n")
                                            << "Cannot read the merge source \"%1\": the quoted field that starts on "
                                               "line 2 is never closed.";
    }
    void unusableDataFileWritesNoPackage()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, problem);
        const QString path = mDir.filePath(name);
        // The order of these tests matters: a null QByteArray is also empty, so asking isEmpty()
        // first would treat the folder row like the missing one. For "missing" nothing is created.
        if (content.isNull())
            QVERIFY(QDir().mkpath(path));
        else if (!content.isEmpty())
            productiontest::writeFile(path, content);
        mForm.dataFilePath = path;
        const QString into = mDir.filePath(QStringLiteral("refused-") + name);
        QCOMPARE(package(into), QString());
        // Exactly one message, so the problem and the note that nothing was saved must come
        // together and not in two boxes.
        QCOMPARE(mPrompter->messages.size(), 1);
        QCOMPARE(mPrompter->messages.last().icon, QMessageBox::Warning);
        QCOMPARE(mPrompter->lastText(), problem.arg(path) + QStringLiteral("\nNo production package was saved."));
        QCOMPARE(mWindow.status(), QString());
    }

    // Two packages of one document within the same second want the same name, so the second one
    // gets a counter. It goes before the last dot as if the rest were a suffix:
    // "labels.v2-production-package-…" becomes "labels-1.v2-production-package-…".
    void takenNamesGetACounterBeforeTheLastDot()
    {
        mWindow.model = productiontest::document(50, 30, mDir.filePath(QStringLiteral("labels.v2.talv")));
        const QString into = mDir.filePath(QStringLiteral("twice"));
        // The names collide only if both packages fall in the same second. If the clock moves on
        // between them, the folder is emptied and the pair is made again, up to five times.
        for (int attempt = 0; attempt < 5; ++attempt) {
            QDir(into).removeRecursively();
            const QString first = package(into);
            const QString second = package(into);
            const QStringList made = QDir(into).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
            // The last 15 characters are the time stamp: 8 digits, a hyphen and 6 digits. Sorted
            // by name, "labels-1." comes before "labels.", because "-" sorts before ".", so the
            // entry with the counter is at 0 although it was made second.
            if (made.size() == 2 && made.at(0).endsWith(made.at(1).right(15))) {
                QVERIFY(made.at(1).startsWith(QStringLiteral("labels.v2-production-package-")));
                // mid(7) drops "labels." and keeps everything from "v2" on, which must be the same
                // in both names.
                QCOMPARE(made.at(0), QStringLiteral("labels-1.") + made.at(1).mid(7));
                return;
            }
        }
        QFAIL("clock kept changing seconds");
    }

    void folderThatCannotBeMade()
    {
        // A regular file is given as the chosen folder, so no folder can be created below it. The
        // message must show the full path that was tried, and the status bar must not report a
        // saved package.
        const QString file = productiontest::writeFile(mDir.filePath(QStringLiteral("plain-file")), "x");
        mPrompter->fileAnswers = { file };
        writeProductionPackage(context());
        QVERIFY(
            mPrompter->lastText().startsWith(QStringLiteral("Could not create production package folder:\n")
                + file + QStringLiteral("/Jam-Jar-production-package-")));
        QCOMPARE(mWindow.status(), QString());
    }
};

// The class uses Q_OBJECT in a .cpp file, so the moc output has to be included here, after the
// class is complete; without it the program would not link.
PRODUCTION_TEST_MAIN(TestProductionPackage)
#include "tst_production_package.moc"
