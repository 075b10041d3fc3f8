/*
 * Exports RIP packages through exportRipPackageCommand and checks the job JSON, the files beside
 * it, the status text and the questions put to the user. Each export test fills an
 * outputtest::Window with a document, in some cases a chosen plug-in folder, and a queue of
 * scripted answers, then runs the command on the window's context. The answers are used up in the
 * order the command asks, so a new or moved question means changing the scripts here. Afterwards
 * the tests read the recorded calls and load the written job with readJson. Other tests cover job
 * ids, calibration profiles per medium, and agreement with the batch renderer's page texts.
 */
#include "OutputTestKit.h"
#include "PrepressTestDocuments.h"

#include "output/CalibrationProfile.h"
#include "output/PluginLookup.h"
#include "output/RipPackageCommand.h"

#include "barcode/Backends.h"
#include "format/XmlLabelParser.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "merge/TextKinds.h"
#include "templates/Db.h"

#include <talv/plugins/IPrinterProfilePlugin.h>

#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel;

namespace {

// A file that cannot be opened or parsed gives an empty object, so value() then returns defaults.
// A check that a key is absent or false would pass on such an object, so pair it with one that
// shows the job was written.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Passed to onExec to stand in for the user in a dialog run by the command. It touches none of the
// widgets, so the dialog is accepted with the values it opened with.
int accept(QDialog *)
{
    return QDialog::Accepted;
}

// Gives the window a sheet of two 50 x 30 mm labels side by side with one box on the label. Tests
// that need merge data, white ink or another layout build their own model instead.
void prepare(outputtest::Window &window)
{
    window.model = prepresstest::document(prepresstest::rectSheet(50, 30, 2, 1));
    prepresstest::addBox(*window.model, 5, 5, 40, 20);
}

} // namespace

class TestRipCommand : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test. The merge factory has to be ready before createMerge() is
    // called and before documents are read.
    void initTestCase()
    {
        model::Db::init();
        merge::Factory::init();
        barcode::Backends::init();
    }
    // Qt Test runs this before each test function and each data row. The calibration tests rely on
    // it: a pro330.json left over from one test would also match the OKI Pro330 in the next and
    // change which profiles are offered.
    void init() { outputtest::isolateUserData(); }

    void jobIds()
    {
        // The ending ".job.json" is removed as a unit, otherwise just the last suffix goes:
        // "a.b.job.json" gives "a.b". The match is case-sensitive, so "x.JOB.json" loses only
        // ".json" and keeps "x.JOB".
        QCOMPARE(ripJobId("/f/Batch 7.job.json"), QStringLiteral("Batch 7"));
        QCOMPARE(ripJobId("order.json"), QStringLiteral("order"));
        QCOMPARE(ripJobId("a.b.job.json"), QStringLiteral("a.b"));
        QCOMPARE(ripJobId("x.JOB.json"), QStringLiteral("x.JOB"));
    }

    void withoutPrinterCatalogue()
    {
        QTemporaryDir folder;
        outputtest::Window window;
        prepare(window);
        // With just these two plug-ins in the folder there are no printer models to choose from,
        // so the save dialog is the one interaction and a single answer is enough.
        window.folders = { outputtest::copyPlugins(
            folder.path(), { "libtalv_plugin_export_pdf", "libtalv_plugin_export_rip_package" }) };
        const QString path = folder.filePath("order.json");
        window.ui.answer(path);
        exportRipPackageCommand(window.context());

        // The list is compared in order: the export permission is asked before the one for RIP
        // output, both under the same label.
        QCOMPARE(window.permissionAsks,
            (QStringList { "export|RIP package export", "rip-output|RIP package export" }));
        QCOMPARE(window.ui.kinds(), QStringList { "save" });
        QCOMPARE(window.ui.calls.at(0).filter,
            QStringLiteral("RIP job files (*.job.json);;JSON files (*.json);;All files (*)"));
        QCOMPARE(window.status(), "Exported RIP package " + path);
        const QJsonObject job = readJson(path);
        QCOMPARE(job.value("format").toString(), QStringLiteral("TALV_RIP_JOB"));
        QCOMPARE(job.value("jobId").toString(), QStringLiteral("order"));
        QCOMPARE(job.value("printerModel").toString(), QStringLiteral("unspecified"));
        QCOMPARE(job.value("outputRoute").toString(), QStringLiteral("talv-rip"));
        QCOMPARE(job.value("dpi").toInt(), 600);
        QVERIFY(job.value("printer").toObject().isEmpty());
        QVERIFY(job.value("media").toObject().isEmpty());
        // Comparing the whole object shows that without a profile the calibration holds these two
        // keys and nothing else. The output path is built from the job id next to the job file, so
        // "order" gives order.tiff.
        QCOMPARE(job.value("calibration").toObject(),
            (QJsonObject {
                { "engineTimeoutMs", 300000 }, { "expectedOutputPath", folder.filePath("order.tiff") } }));
        // Two labels of 50 mm next to each other make 100 mm.
        QCOMPARE(job.value("pageWidthMm").toDouble(), 100.0);
        // The payload was copied into the package before the temporary one went.
        QVERIFY(QFileInfo::exists(folder.filePath(job.value("inputPath").toString())));
    }

    void fullDialogueWithTheOkiCatalogue()
    {
        QTemporaryDir folder;
        outputtest::Window window;
        prepare(window);
        // One profile for the model without media, one for another model.
        const QString profiles = calibrationProfilesFolder();
        QDir().mkpath(profiles);
        // Writes a profile that names no medium, so it is matched by printer model. Its options
        // mix one real correction with three keys that an exported job must not take from a
        // profile. A failing QVERIFY in here returns from the lambda, not from the test.
        const auto writeProfile = [&](const QString &name, const QString &model) {
            QFile file(QDir(profiles).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QJsonDocument(
                QJsonObject { { "format", "TALV_CALIBRATION_PROFILE" }, { "schemaVersion", "1.0" },
                    { "measurement",
                        QJsonObject { { "printerModel", model }, { "targetId", "position-crosshair" } } },
                    // The program and the output path are the RIP configuration's and the command's.
                    { "profileOptions",
                        QJsonObject { { "offsetXMm", -0.5 }, { "korvaxRenderPath", "/tmp/evil" },
                            { "expectedOutputPath", "/tmp/elsewhere.pcl" }, { "engineTimeoutMs", 1 } } } })
                           .toJson());
        };
        writeProfile("pro1050.json", "OKI Pro1050");
        writeProfile("pro330.json", "OKI Pro330");

        const QString path = folder.filePath("Batch 7.job.json");
        // The answers follow the command's order: job path, printer model, output route, a dialog
        // accepted as it stands, no spot colour, the first medium by index, white mode, the
        // fallback warning, and the calibration profile.
        window.ui.answer(path)
            .answer("OKI Pro1050")
            .answer("Official OKI driver fallback")
            .onExec(accept)
            .answer(int(QMessageBox::No))
            .answer(0)
            .answer("underprint")
            .answer(int(QMessageBox::Ok))
            .answer("pro1050.json");
        exportRipPackageCommand(window.context());
        // Zero pending answers shows that the command asked as many questions as were scripted.
        // One left over would mean that an expected question was skipped.
        QCOMPARE(window.ui.pendingAnswers(), 0);

        const QList<ScriptedUi::Call> items = window.ui.callsOf("item");
        // Five of the answers went to item lists: model, route, medium, white mode and profile.
        QCOMPARE(items.size(), 5);
        QCOMPARE(items.at(0).text, QStringLiteral("Printer model:"));
        QCOMPARE(items.at(0).items.at(items.at(0).current), QStringLiteral("OKI Pro1050"));
        QCOMPARE(items.at(1).items,
            (QStringList { "TALV RIP Engine (recommended)", "Official OKI driver fallback" }));
        QCOMPARE(items.at(2).text, QStringLiteral("Media profile:"));
        QCOMPARE(items.at(3).text, QStringLiteral("White mode:"));
        // The field current is the entry preselected when the list opened, not the one chosen:
        // "underprint" was answered, yet "none" is expected here.
        QCOMPARE(items.at(3).items.at(items.at(3).current), QStringLiteral("none"));
        // The file pro330.json exists in the same folder but is not offered, because its
        // measurement names another model.
        QCOMPARE(items.at(4).items, (QStringList { "None", "pro1050.json" }));
        const ScriptedUi::Call warning = window.ui.callsOf("message").last();
        QCOMPARE(warning.title, QStringLiteral("Official OKI Driver Fallback"));
        // With Cancel as the default, pressing Enter on the warning does not go ahead with the
        // fallback route.
        QCOMPARE(warning.defaultButton, QMessageBox::Cancel);

        QCOMPARE(window.status(), "Exported RIP package " + path);
        const QJsonObject job = readJson(path);
        QCOMPARE(job.value("jobId").toString(), QStringLiteral("Batch 7"));
        QCOMPARE(job.value("printerModel").toString(), QStringLiteral("OKI Pro1050"));
        QCOMPARE(job.value("outputRoute").toString(), QStringLiteral("official-driver"));
        QCOMPARE(job.value("outputDir").toString(), folder.path());
        const QJsonObject printer = job.value("printer").toObject();
        QCOMPARE(printer.value("outputRoute").toString(), QStringLiteral("official-driver"));
        QCOMPARE(printer.value("colorMode").toString(), QStringLiteral("CMYK+W"));
        QCOMPARE(printer.value("whiteChannel").toBool(), true);
        QCOMPARE(job.value("dpi").toInt(), printer.value("dpi").toInt());
        const QJsonObject white = job.value("white").toObject();
        QCOMPARE(white.value("mode").toString(), QStringLiteral("underprint"));
        QCOMPARE(white.value("enabled").toBool(), true);
        QCOMPARE(white.value("channel").toString(), QStringLiteral("W"));
        QCOMPARE(white.value("densityPercent").toInt(), 100);
        QCOMPARE(white.value("thresholdPercent").toInt(), 5);
        const QJsonObject color = job.value("color").toObject();
        // The white channel comes after the four process colours because the chosen printer and
        // white mode use it. The spot colour list stays empty because that question was answered
        // with No.
        QCOMPARE(color.value("channels").toArray(), (QJsonArray { "C", "M", "Y", "K", "W" }));
        QCOMPARE(color.value("spotChannelName").toString(), QStringLiteral("W"));
        QCOMPARE(color.value("spotColors").toArray(), QJsonArray());
        // The medium was answered by index 0, so the job must carry the name that stood first in
        // the list.
        QCOMPARE(job.value("media").toObject().value("name").toString(), items.at(2).items.at(0));
        const QJsonObject calibration = job.value("calibration").toObject();
        // The path follows the job id "Batch 7". The profile's own expectedOutputPath has not
        // replaced it.
        QCOMPARE(calibration.value("expectedOutputPath").toString(), folder.filePath("Batch 7.tiff"));
        QCOMPARE(calibration.value("profilePath").toString(), QDir(profiles).filePath("pro1050.json"));
        QCOMPARE(calibration.value("profileTargetId").toString(), QStringLiteral("position-crosshair"));
        // The offset is the option that passes from the profile into the job. The profile's render
        // path is dropped, and its timeout of 1 does not override the usual 300000.
        QCOMPARE(calibration.value("offsetXMm").toDouble(), -0.5);
        QVERIFY(!calibration.contains("korvaxRenderPath"));
        QCOMPARE(calibration.value("engineTimeoutMs").toInt(), 300000);
    }

    // A correction saved for the printer but for another of its media is named, not silently left
    // out; for its own medium it is offered. The media are the OKI plug-in's own.
    void profileForAnotherMediumIsNamed()
    {
        CommandPluginHost host;
        // The returned plug-in is not used. The call is made for its effect on host.manager, from
        // which the printer profile plug-ins are read on the next line.
        findExportPlugin(&host.manager, outputtest::pluginFolders(), "com.talv.plugins.export.pdf");
        talv::plugins::IPrinterProfilePlugin *oki = printerProfilePluginsByModel(&host.manager).value("OKI Pro330");
        QVERIFY(oki);
        const QList<talv::plugins::MediaProfile> media = oki->mediaProfiles("OKI Pro330");
        // Two media are needed: the first is chosen in the first export, and the second is the one
        // the profile is written for.
        QVERIFY(media.size() >= 2);
        const QString profiles = calibrationProfilesFolder();
        QDir().mkpath(profiles);
        QFile file(QDir(profiles).filePath("pro330-pp.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject { { "format", "TALV_CALIBRATION_PROFILE" }, { "schemaVersion", "1.0" },
                                     { "printerModel", "OKI Pro330" }, { "mediaId", media.at(1).id },
                                     { "measurement",
                                         QJsonObject { { "printerModel", "OKI Pro330" }, { "mediaId", media.at(1).id },
                                             { "targetId", "position-crosshair" } } },
                                     { "profileOptions", QJsonObject { { "offsetXMm", -0.5 } } } })
                       .toJson());
        // Closing flushes the buffered JSON to disk. The file object lives until the end of the
        // test, so without this the command could read an incomplete profile.
        file.close();

        QTemporaryDir folder;
        outputtest::Window window;
        prepare(window);
        const QString path = folder.filePath("job.json");
        const QString engine = QStringLiteral("TALV RIP Engine (recommended)");
        // This model and route bring neither a white mode question nor a fallback warning, so the
        // script is shorter than the one for the OKI Pro1050. The 0 picks the first medium, and
        // the final Ok answers the calibration warning checked below.
        window.ui.answer(path).answer("OKI Pro330").answer(engine).onExec(accept).answer(int(QMessageBox::No))
            .answer(0)
            .answer(int(QMessageBox::Ok));
        exportRipPackageCommand(window.context());
        QCOMPARE(window.ui.pendingAnswers(), 0);
        const ScriptedUi::Call warning = window.ui.callsOf("message").last();
        QCOMPARE(warning.icon, QMessageBox::Warning);
        // The message names the chosen medium by name and id, then the ids that do have profiles,
        // so the user can tell which medium would have matched.
        QCOMPARE(warning.text,
            "Calibration profiles are saved for OKI Pro330, but none for the medium \"" + media.at(0).name
                + "\" (id \"" + media.at(0).id + "\"); they are for the media ids " + media.at(1).id
                + ". The package will hold no calibration correction.");
        QCOMPARE(window.status(), "Exported RIP package " + path);
        // The status check above has shown that the job was written, so the missing key means that
        // no correction was applied.
        QVERIFY(!readJson(path).value("calibration").toObject().contains("offsetXMm"));

        // Its own medium: the profile is offered and its correction goes into the job.
        const QString second = folder.filePath("job2.json");
        // Index 1 now picks the medium the profile belongs to. The calibration warning gives way
        // to a list of profiles, so the last answer is a file name instead of Ok.
        window.ui.answer(second).answer("OKI Pro330").answer(engine).onExec(accept).answer(int(QMessageBox::No))
            .answer(1)
            .answer("pro330-pp.json");
        exportRipPackageCommand(window.context());
        QCOMPARE(window.ui.pendingAnswers(), 0);
        QCOMPARE(window.ui.callsOf("item").last().text, QStringLiteral("Calibration profile:"));
        QCOMPARE(readJson(second).value("calibration").toObject().value("offsetXMm").toDouble(), -0.5);
    }

    // The job's "copies" says what the payload holds in the batch renderer's terms: run with
    // that many copies, talv-label-batch prints what the payload shows, page by page.
    void copiesCountAsTheBatchRendererCounts_data()
    {
        QTest::addColumn<QString>("project"); // empty: the bundled sample
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("pages");
        // The bundled sample has merge records, and one copy of each fills two pages.
        QTest::newRow("every merge record once") << QString() << 1 << 2;
        // The sheet has two label positions and no records, so filling it counts as two copies on
        // one page.
        QTest::newRow("a sheet without merge data") << "sheet.talv" << 2 << 1;
    }

    void copiesCountAsTheBatchRendererCounts()
    {
        QFETCH(QString, project);
        QFETCH(int, copies);
        QFETCH(int, pages);
        QTemporaryDir folder;
        if (project.isEmpty()) {
            project = outputtest::sampleProject();
        } else {
            // The name from the data row becomes a full path in the temporary folder. The same
            // variable later serves both the command and the batch run, so both work from one
            // file.
            project = folder.filePath(project);
            QFile file(project);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // A minimal document with a 2 x 1 layout of 50 x 30 mm labels and an empty Data
            // element. The file object goes out of scope at the end of this block, which closes it
            // before the parser reads the document.
            file.write(
                "<?xml version=\"1.0\"?>\n<Quorvel-document version=\"4.0\">\n"
                "  <Template brand=\"Test\" part=\"R2\" size=\"Other\" width=\"100mm\" "
                "height=\"30mm\" description=\"x\">\n"
                "    <Label-rectangle id=\"0\" width=\"50mm\" height=\"30mm\" round=\"0pt\" "
                "x_waste=\"0pt\" y_waste=\"0pt\">\n"
                "      <Layout nx=\"2\" ny=\"1\" x0=\"0mm\" y0=\"0mm\" dx=\"50mm\" dy=\"30mm\"/>\n"
                "    </Label-rectangle>\n  </Template>\n  <Objects id=\"0\" rotate=\"false\">\n"
                "    <Object-text x=\"5mm\" y=\"5mm\" w=\"40mm\" h=\"10mm\" font_family=\"DejaVu Sans\" "
                "font_size=\"12\"><p>Label</p></Object-text>\n"
                "  </Objects>\n  <Data/>\n</Quorvel-document>\n");
        }
        outputtest::Window window;
        window.model.reset(model::XmlLabelParser::readFile(project));
        QVERIFY(window.model);
        window.folders = { outputtest::copyPlugins(
            folder.path(), { "libtalv_plugin_export_pdf", "libtalv_plugin_export_rip_package" }) };
        const QString path = folder.filePath("run.job.json");
        window.ui.answer(path);
        exportRipPackageCommand(window.context());
        QCOMPARE(window.status(), "Exported RIP package " + path);
        const QJsonObject job = readJson(path);
        QCOMPARE(job.value("options").toObject().value("copies").toInt(), copies);

        const QString printed = folder.filePath("batch.pdf");
        // The batch tool gets the copies value that the job was just checked against, with the
        // same project, and writes its own PDF for comparison.
        const QString error
            = outputtest::runBatch({ QStringLiteral("--copies"), QString::number(copies) }, project, printed);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QStringList payload = outputtest::pageTexts(folder.filePath(job.value("inputPath").toString()));
        QCOMPARE(payload.size(), pages);
        // The page texts are compared in order, so a payload with the right number of pages but
        // other labels on them still fails.
        QCOMPARE(payload, outputtest::pageTexts(printed));
    }

    // Goes through the whole fallback dialogue and cancels at the last warning. No job file may
    // exist and the status must stay empty. The second half repeats the export with white mode
    // "none", where that warning does not appear.
    void cancellingTheFallbackWarningWritesNothing()
    {
        QTemporaryDir folder;
        outputtest::Window window;
        prepare(window);
        const QString path = folder.filePath("a.job.json");
        window.ui.answer(path)
            .answer("OKI Pro1050")
            .answer(1)
            .onExec(accept)
            .answer(int(QMessageBox::No))
            .answer(0)
            .answer("spotWhite")
            .answer(int(QMessageBox::Cancel));
        exportRipPackageCommand(window.context());
        QCOMPARE(window.ui.pendingAnswers(), 0);
        // The 38 characters compared end inside the word "driver", so the rest of the warning can
        // be reworded without touching this test.
        QCOMPARE(
            window.ui.messages().last().left(38), QStringLiteral("This route uses the official OKI drive"));
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(window.status().isEmpty());

        // White mode "none" asks no warning; "spot" would be stored as "spotWhite".
        window.ui.calls.clear();
        window.ui.answer(path)
            .answer("OKI Pro1050")
            .answer(1)
            .onExec(accept)
            .answer(int(QMessageBox::No))
            .answer(0)
            .answer("none");
        exportRipPackageCommand(window.context());
        QCOMPARE(window.ui.pendingAnswers(), 0);
        // The spot colour question is the sole message. There was no fallback warning, and no
        // question about replacing files either, since the cancelled run left nothing at this
        // path.
        QCOMPARE(window.ui.messages(),
            QStringList { "Add a spot or Pantone-named color definition to this RIP package?" });
        const QJsonObject white = readJson(path).value("white").toObject();
        QCOMPARE(white.value("mode").toString(), QStringLiteral("none"));
        QCOMPARE(white.value("enabled").toBool(), false);
    }

    void existingFilesAreReplacedOnlyOnTheUsersWord()
    {
        // An unrelated order.pdf stands beside the chosen job file.
        QTemporaryDir folder;
        outputtest::Window window;
        prepare(window);
        window.folders = { outputtest::copyPlugins(
            folder.path(), { "libtalv_plugin_export_pdf", "libtalv_plugin_export_rip_package" }) };
        const QString path = folder.filePath("order.json");
        const QString unrelated = folder.filePath("order.pdf");
        const auto writeUnrelated = [&]() {
            QFile file(unrelated);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("the customer's own PDF");
        };
        writeUnrelated();
        // Returns an empty array if the file cannot be opened, which matches neither the original
        // text nor a PDF header, so a vanished file fails the checks below.
        const auto unrelatedBytes = [&]() {
            QFile file(unrelated);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };

        // No: nothing is written and the file stays.
        window.ui.answer(path).answer(int(QMessageBox::No));
        exportRipPackageCommand(window.context());
        QCOMPARE(window.ui.pendingAnswers(), 0);
        const ScriptedUi::Call question = window.ui.callsOf("message").value(0);
        QCOMPARE(question.title, QStringLiteral("Export RIP Package"));
        // The chosen job file does not exist yet. The conflict is with the payload, whose name
        // comes from the job id: order.json leads to order.pdf.
        QCOMPARE(question.text,
            "The RIP package would replace these files in " + QDir::toNativeSeparators(folder.path())
                + ":\n\norder.pdf\n\nReplace them?");
        QCOMPARE(question.defaultButton, QMessageBox::No);
        // Neither the customer's file nor the job path was touched: refusing the replacement stops
        // the whole package, not just the conflicting file.
        QCOMPARE(unrelatedBytes(), QByteArray("the customer's own PDF"));
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(window.status(), QStringLiteral("RIP package not exported; no existing file was replaced."));

        // Yes: the whole package takes its place.
        window.ui.calls.clear();
        window.ui.answer(path).answer(int(QMessageBox::Yes));
        exportRipPackageCommand(window.context());
        QCOMPARE(window.ui.pendingAnswers(), 0);
        QCOMPARE(window.status(), "Exported RIP package " + path);
        // A PDF file begins with "%PDF", while the placeholder text does not, so this shows that
        // the payload has taken the file's place.
        QVERIFY(unrelatedBytes().startsWith("%PDF"));
        // The payload is named relative to the job file, while outputDir holds the full folder
        // path.
        QCOMPARE(readJson(path).value("inputPath").toString(), QStringLiteral("order.pdf"));
        QCOMPARE(readJson(path).value("outputDir").toString(), folder.path());
    }

    // A 6-up sheet of 20 records with a white box on every label: four sheets, the last holding
    // two labels. Every run that prints is packaged: the three full sheets share one plate, the
    // last has its own, and the job file names each sheet's. The plates' progress can cancel.
    void everyMultiSheetRunIsPackaged()
    {
        QTemporaryDir folder;
        outputtest::Window window;
        // Three by two labels make six per sheet, so 20 records fill 6 + 6 + 6 + 2 over four
        // sheets.
        window.model = prepresstest::document(prepresstest::rectSheet(50, 30, 3, 2));
        prepresstest::addBox(*window.model, 5, 5, 40, 20)->setWhiteInkSettings(prepresstest::white(true));
        // The merged text differs on each label, but white ink is set on the box alone. The plates
        // therefore depend on which label positions are filled, and the three full sheets can
        // share one.
        prepresstest::addText(*window.model, 5, 40, QStringLiteral("${name}"));
        QFile csv(folder.filePath("names.csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        // The header line names the field that ${name} in the text object refers to.
        csv.write("name\n");
        for (int i = 1; i <= 20; ++i)
            csv.write(QByteArray("Name ") + QByteArray::number(i) + '\n');
        csv.close();
        auto *source = merge::Factory::createMerge(merge::TextCsvKeys::id());
        source->setSource(csv.fileName());
        window.model->setMerge(source);
        window.folders = { outputtest::copyPlugins(
            folder.path(), { "libtalv_plugin_export_pdf", "libtalv_plugin_export_rip_package" }) };
        // The export gets a folder of its own, so the exact listings below are not mixed with the
        // CSV file and the copied plug-ins.
        QVERIFY(QDir().mkpath(folder.filePath("out")));

        const QString path = folder.filePath("out/order.job.json");
        window.ui.answer(path);
        exportRipPackageCommand(window.context());
        QCOMPARE(window.status(), "Exported RIP package " + path);
        const QJsonObject job = readJson(path);
        QCOMPARE(job.value("sheets").toInt(), 4);
        // The array has one entry per sheet in sheet order. Sheets 1 to 3 repeat the same file
        // name, and sheet 4 has a plate with its number in the name.
        QCOMPARE(job.value("white").toObject().value("sheetMasks").toArray(),
            (QJsonArray { "order.white.png", "order.white.png", "order.white.png", "order.white.sheet-0004.png" }));
        // Hidden files are listed too, so a temporary file left in the folder would fail this
        // check.
        QCOMPARE(QDir(folder.filePath("out")).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            (QStringList { "order.job.json", "order.pdf", "order.white.png", "order.white.sheet-0004.png" }));
        QVERIFY(!window.ui.progressSteps.isEmpty());

        window.ui.progressSteps.clear();
        // The second export uses another job name, so it raises no replacement question and the
        // cancel at progress step 1 is what ends it.
        window.ui.cancelProgressAt = 1;
        const QString cancelled = folder.filePath("out/again.job.json");
        window.ui.answer(cancelled);
        exportRipPackageCommand(window.context());
        QCOMPARE(window.status(), QStringLiteral("Export cancelled; nothing was written."));
        // The last recorded step is the one that was cancelled, so the work did not run on past
        // it.
        QCOMPARE(window.ui.progressSteps.last().first, 1);
        // Folders are included this time, so the cancelled run may leave neither files nor a
        // working directory. The four entries are those of the first export.
        QCOMPARE(QDir(folder.filePath("out")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList { "order.job.json", "order.pdf", "order.white.png", "order.white.sheet-0004.png" }));
    }

    void failedPayloadStopsBeforeThePackage()
    {
        QTemporaryDir folder;
        outputtest::Window window;
        prepare(window);
        // The recorder plug-ins stand in for the real exporters, and the environment variable set
        // next makes them refuse the export.
        window.folders = { QStringLiteral(TALV_OUTPUT_RECORDERS_DIR) };
        qputenv("TALV_RECORDER_FAIL", "1");
        const QString path = folder.filePath("a.job.json");
        window.ui.answer(path);
        exportRipPackageCommand(window.context());
        // The variable belongs to the whole process, so it is removed before the checks. A failing
        // check returns early and would otherwise leave it set for later tests.
        qunsetenv("TALV_RECORDER_FAIL");
        const QString text = window.ui.messages().value(0);
        QVERIFY(text.endsWith(QLatin1String("input.pdf")));
        // The exporter's own error must appear once in the message, not repeated by the layers
        // that pass it on.
        QCOMPARE(text.count(QLatin1String("ERROR Recording exporter refused")), 1);
        QVERIFY(!QFileInfo::exists(path));
    }

    void missingPluginsAndDocument()
    {
        QTemporaryDir folder;
        outputtest::Window window;
        prepare(window);
        // Just the PDF exporter is present, so the payload could be made but nothing could package
        // it.
        window.folders = { outputtest::copyPlugins(folder.path(), { "libtalv_plugin_export_pdf" }) };
        window.ui.answer(folder.filePath("a.job.json"));
        exportRipPackageCommand(window.context());
        QCOMPARE(window.ui.messages(), QStringList { "The RIP package export plugin is not available." });

        window.ui.calls.clear();
        window.model.reset();
        exportRipPackageCommand(window.context());
        QCOMPARE(window.ui.messages(), QStringList { "No label document is available to export." });
        // This message is the first recorded call, so the missing document is reported before a
        // save dialog opens.
        QCOMPARE(window.ui.calls.at(0).title, QStringLiteral("Export RIP Package"));
    }
};

QTEST_MAIN(TestRipCommand)
#include "tst_ripcommand.moc"
