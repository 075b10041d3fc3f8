#include "OutputTestKit.h"
#include "PrepressTestDocuments.h"

#include "output/ExportCommands.h"

#include "barcode/Backends.h"
#include "format/XmlLabelParser.h"
#include "merge/Factory.h"
#include "templates/Db.h"

#include <QDialog>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel;

namespace {

using Command = void (*)(const OutputCommandContext &);

const QString recorders = QStringLiteral(TALV_OUTPUT_RECORDERS_DIR);
const QString cmykProfile = QStringLiteral("/usr/share/color/icc/ghostscript/default_cmyk.icc");

QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

QByteArray runTool(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    // A tool that did not start or did not finish has no exit code, certainly not 0.
    const bool finished = process.waitForFinished(60000);
    if (exitCode)
        *exitCode = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

// A 2 x 2 sheet of 50 x 30 mm labels saved as <folder>/shop.talv, with one box.
void prepare(outputtest::Window &window, const QTemporaryDir &folder)
{
    window.model = prepresstest::document(prepresstest::rectSheet(50, 30, 2, 2));
    window.model->setFileName(folder.filePath(QStringLiteral("shop.talv")));
    prepresstest::addBox(*window.model, 10, 10, 60, 30);
}

int acceptDialog(QDialog *)
{
    return QDialog::Accepted;
}

} // namespace

Q_DECLARE_METATYPE(Command)

class TestExportCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        outputtest::isolateUserData();
        model::Db::init();
        merge::Factory::init();
        barcode::Backends::init();
    }
    void init() { qunsetenv("TALV_RECORDER_FAIL"); }

    // File > Export PDF of the bundled sample (20 records, 10 labels a sheet) gives what the
    // batch renderer prints for it: the same pages, each with the same labels in the same order.
    void samplePdfEqualsTheBatchRenderers()
    {
        QTemporaryDir folder;
        outputtest::Window window;
        window.model.reset(model::XmlLabelParser::readFile(outputtest::sampleProject()));
        QVERIFY(window.model);
        const QString exported = folder.filePath("designer.pdf");
        window.ui.answer(exported).answer(int(QMessageBox::No));
        exportPdfCommand(window.context());
        QCOMPARE(window.status(), QStringLiteral("Exported PDF ") + exported);

        const QString printed = folder.filePath("batch.pdf");
        const QString error = outputtest::runBatch({}, outputtest::sampleProject(), printed);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const QStringList designerPages = outputtest::pageTexts(exported);
        const QStringList batchPages = outputtest::pageTexts(printed);
        QCOMPARE(designerPages.size(), 2);
        QCOMPARE(designerPages, batchPages);
        for (const QString &page : designerPages)
            QCOMPARE(page.count(QStringLiteral("Quillmark Supply Co.")), 10);
        const QString all = designerPages.join(QString());
        for (const char *name : { "Ada Brennan", "Viktor Wenning" })
            QCOMPARE(all.count(QLatin1String(name)), 1);
    }

    // What each command asks and exactly what it hands to its plug-in.
    void settingsReachThePlugin_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("target"); // file name, or a folder when it ends in "/"
        QTest::addColumn<QVariantList>("answers"); // after the target dialog; "icc" accepts the colour page
        QTest::addColumn<QStringList>("asked"); // the labels or texts of the questions after the target
        QTest::addColumn<QString>("proposed"); // default name in the document's folder
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("pageSize");
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<QStringList>("gates");
        QTest::addColumn<QString>("status");

        // The sheet of 4 labels has no merge data: one full sheet, as the batch renderer prints it.
        const QVariantMap copies { { "nCopies", 4 }, { "startItem", 0 }, { "collate", false },
            { "group", false } };
        const QVariantMap colorPage { { "colorManagement", true }, { "engine", "LittleCMS" },
            { "engineAvailable", true }, { "sourceColorSpace", "sRGB" },
            { "renderingIntent", "relative-colorimetric" }, { "blackPointCompensation", true } };
        const int no = QMessageBox::No;

        QVariantMap pdf = copies;
        pdf.insert("color", QVariantMap { { "mode", "PDF" } });
        pdf.insert("mode", "PDF");
        QTest::newRow("PDF") << Command(exportPdfCommand) << "a.pdf" << QVariantList { no }
                             << QStringList { "Use an ICC profile from a printer media profile?" }
                             << "shop.pdf"
                             << "PDF" << 600 << false << pdf << QStringList { "export|PDF export" }
                             << "Exported PDF %1";
        QTest::newRow("SVG") << Command(exportSvgCommand) << "a.svg" << QVariantList() << QStringList()
                             << "shop.svg"
                             << "SVG" << 72 << false << copies << QStringList { "export|SVG export" }
                             << "Exported SVG %1";

        QVariantMap tiff = colorPage;
        tiff.insert("mode", "ICC_PREVIEW_RASTER");
        tiff.insert("outputColorSpace", "ICC_PREVIEW_RASTER");
        QTest::newRow("TIFF/PNG as PNG")
            << Command(exportTiffCommand) << "a.PNG" << QVariantList { "1200", "icc", no }
            << QStringList { "Resolution (DPI):", "Use an ICC profile from a printer media profile?" }
            << "shop.tiff"
            << "PNG" << 1200 << true << tiff << QStringList { "export|TIFF/PNG export" } << "Exported %1";
        QTest::newRow("TIFF/PNG as TIFF")
            << Command(exportTiffCommand) << "a.tif" << QVariantList { "300", "icc", no }
            << QStringList { "Resolution (DPI):", "Use an ICC profile from a printer media profile?" }
            << "shop.tiff"
            << "TIFF" << 300 << true << tiff << QStringList { "export|TIFF/PNG export" } << "Exported %1";

        QVariantMap epl = copies;
        epl.insert("dpi", 300);
        QTest::newRow("EPL") << Command(exportEplCommand) << "a.epl" << QVariantList { "300" }
                             << QStringList { "Printer resolution (DPI):" } << "shop.epl"
                             << "EPL2" << 300 << true << epl << QStringList { "export|EPL export" }
                             << "Exported %1";
        QTest::newRow("ZPL") << Command(exportZplCommand) << "a.zpl" << QVariantList { "600" }
                             << QStringList { "Printer resolution (DPI):" } << "shop.zpl"
                             << "ZPL2" << 600 << true << QVariantMap { { "dpi", 600 } }
                             << QStringList { "export|ZPL export" } << "Exported %1";
        QVariantMap tspl = epl;
        tspl.insert("density", 10);
        tspl.insert("speed", 12);
        tspl.insert("gapMm", 2.5);
        QTest::newRow("TSPL")
            << Command(exportTsplCommand) << "a.tspl" << QVariantList { "300", 10, 12, 2.5 }
            << QStringList { "Printer resolution (DPI):", "Density:", "Speed:", "Gap (mm):" } << "shop.tspl"
            << "TSPL2" << 300 << true << tspl << QStringList { "export|TSPL export" } << "Exported %1";
        QVariantMap cpcl = copies;
        cpcl.insert("dpi", 203);
        cpcl.insert("tone", 50);
        cpcl.insert("speed", 5);
        QTest::newRow("CPCL") << Command(exportCpclCommand) << "a.cpcl" << QVariantList { "203", 50, 5 }
                              << QStringList { "Printer resolution (DPI):", "Tone:", "Speed:" } << "shop.cpcl"
                              << "CPCL" << 203 << true << cpcl << QStringList { "export|CPCL export" }
                              << "Exported %1";
        QVariantMap sbpl = copies;
        sbpl.insert("dpi", 305);
        sbpl.insert("darkness", 2);
        sbpl.insert("speed", 3);
        QTest::newRow("SBPL") << Command(exportSbplCommand) << "a.sbpl" << QVariantList { "305", 2, 3 }
                              << QStringList { "Printer resolution (DPI):", "Darkness:", "Speed:" }
                              << "shop.sbpl"
                              << "SBPL" << 305 << true << sbpl << QStringList { "export|SATO SBPL export" }
                              << "Exported %1";

        QTest::newRow("separations") << Command(exportSeparationsCommand) << "seps/"
                                     << QVariantList { "TIFF", "600" }
                                     << QStringList { "Proof image format:", "Resolution (DPI):" }
                                     << "shop-separations"
                                     << "SEPARATIONS_TIFF" << 600 << true << QVariantMap { { "dpi", 600 } }
                                     << QStringList { "export|separation export",
                                            "rip-output|separation export" }
                                     << "Exported separation proofs to %1";
        QTest::newRow("white plate") << Command(exportWhitePlateCommand) << "w.Tiff" << QVariantList { "96" }
                                     << QStringList { "Resolution (DPI):" } << "shop-white.png"
                                     << "WHITE_PLATE_TIFF" << 96 << true << QVariantMap { { "dpi", 96 } }
                                     << QStringList { "export|white plate export",
                                            "rip-output|white plate export" }
                                     << "Exported white plate proof %1";
        QVariantMap cmyk = colorPage;
        cmyk.insert("mode", "CMYK");
        cmyk.insert("outputColorSpace", "CMYK");
        cmyk.insert("dpi", 203);
        QTest::newRow("CMYK plates") << Command(exportCmykPlatesCommand) << "plates/"
                                     << QVariantList { "PNG", "203", "icc", no }
                                     << QStringList { "Proof image format:", "Resolution (DPI):",
                                            "Use an ICC profile from a printer media profile?" }
                                     << "shop-cmyk-plates"
                                     << "CMYK_PLATES_PNG" << 203 << true << cmyk
                                     << QStringList { "export|CMYK plate export",
                                            "rip-output|CMYK plate export" }
                                     << "Exported CMYK plate proofs to %1";
    }

    void settingsReachThePlugin()
    {
        QFETCH(Command, command);
        QFETCH(QString, target);
        QFETCH(QVariantList, answers);
        QFETCH(QStringList, asked);
        QFETCH(QString, proposed);
        QFETCH(QString, format);
        QFETCH(int, dpi);
        QFETCH(bool, pageSize);
        QFETCH(QVariantMap, options);
        QFETCH(QStringList, gates);
        QFETCH(QString, status);

        QTemporaryDir folder;
        outputtest::Window window;
        prepare(window, folder);
        window.folders = { recorders };
        const bool isFolder = target.endsWith(QLatin1Char('/'));
        const QString path = folder.filePath(isFolder ? target.chopped(1) : target);
        if (isFolder)
            QDir().mkpath(path);
        window.ui.answer(path);
        for (const QVariant &answer : answers) {
            if (answer == QVariant(QStringLiteral("icc")))
                window.ui.onExec(acceptDialog);
            else
                window.ui.answer(answer);
        }
        command(window.context());

        QCOMPARE(window.permissionAsks, gates);
        const ScriptedUi::Call &targetCall = window.ui.calls.constFirst();
        QCOMPARE(targetCall.kind, QString::fromLatin1(isFolder ? "folder" : "save"));
        QCOMPARE(targetCall.text, folder.filePath(proposed));
        QStringList seen;
        for (const ScriptedUi::Call &call : window.ui.calls.mid(1)) {
            if (call.kind != QLatin1String("exec"))
                seen.append(call.text);
        }
        QCOMPARE(seen, asked);
        QCOMPARE(window.ui.pendingAnswers(), 0);

        const QJsonObject record
            = readJson(isFolder ? QDir(path).filePath(QStringLiteral("recorded-settings.json")) : path);
        QCOMPARE(record.value("format").toString(), format);
        QCOMPARE(record.value("dpi").toInt(), dpi);
        const QJsonArray size = record.value("pageSizeMm").toArray();
        if (pageSize) {
            QVERIFY(qAbs(size.at(0).toDouble() - 100) < 1e-9);
            QVERIFY(qAbs(size.at(1).toDouble() - 60) < 1e-9);
        } else {
            QCOMPARE(size, (QJsonArray { -1, -1 }));
        }
        QCOMPARE(record.value("options").toObject(), QJsonObject::fromVariantMap(options));
        QCOMPARE(window.status(), status.arg(path));
    }

    void dialogsOfTheCommands()
    {
        QTemporaryDir folder;
        outputtest::Window window;
        prepare(window, folder);
        window.folders = { recorders };
        window.ui.answer(folder.filePath("a.tspl")).answer("203").answer(8).answer(4).answer(3.0);
        exportTsplCommand(window.context());
        const QList<ScriptedUi::Call> calls = window.ui.calls;
        QCOMPARE(calls.at(0).title, QStringLiteral("Export TSPL"));
        QCOMPARE(calls.at(0).filter, QStringLiteral("TSPL files (*.tspl *.prn);;All files (*)"));
        QCOMPARE(calls.at(1).items, (QStringList { "203", "300", "600" }));
        QCOMPARE(calls.at(1).current, 0);
        QCOMPARE((QList<double> { calls.at(2).minimum, calls.at(2).maximum, calls.at(2).value.toDouble() }),
            (QList<double> { 0, 15, 8 }));
        QCOMPARE((QList<double> { calls.at(3).minimum, calls.at(3).maximum, calls.at(3).value.toDouble() }),
            (QList<double> { 1, 12, 4 }));
        QCOMPARE((QList<double> { calls.at(4).minimum, calls.at(4).maximum, calls.at(4).value.toDouble() }),
            (QList<double> { 0, 100, 3 }));
        QCOMPARE(calls.at(4).decimals, 2);

        // Proofs: the resolution list starts at 96 with 300 preselected; folders are shown without
        // resolving links.
        window.ui.calls.clear();
        window.ui.cancel();
        exportSeparationsCommand(window.context());
        QCOMPARE(
            window.ui.calls.at(0).options, int(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks));
        window.ui.calls.clear();
        window.ui.answer(folder.filePath("w.png")).cancel();
        exportWhitePlateCommand(window.context());
        QCOMPARE(window.ui.calls.at(1).items, (QStringList { "96", "203", "300", "600", "1200" }));
        QCOMPARE(window.ui.calls.at(1).current, 2);
        // SBPL offers 305 dpi, CPCL only speeds up to 5.
        window.ui.calls.clear();
        window.ui.answer(folder.filePath("a.sbpl")).cancel();
        exportSbplCommand(window.context());
        QCOMPARE(window.ui.calls.at(1).items, (QStringList { "203", "305" }));
    }

    // The folder dialog accepts only a folder that exists, so the proposed proof folder exists
    // while it is asked; a folder made for the proposal and left empty is taken away again.
    void proofFoldersAreProposedExisting()
    {
        QTemporaryDir folder;
        outputtest::Window window;
        prepare(window, folder);
        const QString separations = folder.filePath("shop-separations");
        window.ui.cancel();
        exportSeparationsCommand(window.context());
        QCOMPARE(window.ui.calls.at(0).text, separations);
        QVERIFY(window.ui.calls.at(0).proposalExists);
        QVERIFY(!QFileInfo::exists(separations));

        // Taken as proposed: the proofs stay in it.
        window.ui.calls.clear();
        window.ui.answer(separations).answer("PNG").answer("96");
        exportSeparationsCommand(window.context());
        QVERIFY(window.ui.calls.at(0).proposalExists);
        QVERIFY(QFileInfo::exists(separations + "/separations-manifest.json"));

        // Another folder chosen: the proposal is not left behind; a folder that was there stays.
        const QString plates = folder.filePath("shop-cmyk-plates");
        const QString other = folder.filePath("elsewhere");
        QDir().mkpath(other);
        window.ui.calls.clear();
        window.ui.answer(other).cancel();
        exportCmykPlatesCommand(window.context());
        QVERIFY(window.ui.calls.at(0).proposalExists);
        QVERIFY(!QFileInfo::exists(plates));
        QVERIFY(QFileInfo::exists(other));
        window.ui.calls.clear();
        window.ui.cancel();
        exportSeparationsCommand(window.context());
        QVERIFY(QFileInfo::exists(separations + "/separations-manifest.json"));
    }

    void refusalsAndCancellationsStopQuietly()
    {
        QTemporaryDir folder;
        outputtest::Window window;
        prepare(window, folder);
        window.folders = QStringList(); // a lookup would report a missing plug-in

        window.refused = QStringList { "export" };
        exportPdfCommand(window.context());
        QCOMPARE(window.permissionAsks, QStringList { "export|PDF export" });
        QVERIFY(window.ui.calls.isEmpty());

        // Holding "export" but not "rip-output": one refusal, no dialog.
        window.permissionAsks.clear();
        window.refused = QStringList { "rip-output" };
        exportCmykPlatesCommand(window.context());
        QCOMPARE(window.permissionAsks.size(), 2);
        QVERIFY(window.ui.calls.isEmpty());
        window.refused.clear();

        // The last question of TSPL and the colour page of TIFF/PNG and CMYK plates come before any
        // plug-in is looked for.
        window.ui.answer(folder.filePath("a.tspl")).answer("203").answer(8).answer(4).cancel();
        exportTsplCommand(window.context());
        window.ui.answer(folder.filePath("a.png")).answer("300");
        exportTiffCommand(window.context());
        window.ui.answer(folder.filePath("plates")).answer("PNG").answer("300");
        exportCmykPlatesCommand(window.context());
        window.ui.cancel();
        exportSvgCommand(window.context());
        QVERIFY(window.ui.messages().isEmpty());
        QVERIFY(window.status().isEmpty());
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());

        // A cancelled media question ends the export after the lookup, without a message.
        window.folders = { recorders };
        window.ui.answer(folder.filePath("a.pdf")).answer(int(QMessageBox::Cancel));
        exportPdfCommand(window.context());
        QCOMPARE(window.ui.messages(), QStringList { "Use an ICC profile from a printer media profile?" });
        QVERIFY(!QFileInfo::exists(folder.filePath("a.pdf")));
    }

    void missingDocumentOrPlugin()
    {
        outputtest::Window window;
        window.model.reset();
        exportZplCommand(window.context());
        QCOMPARE(window.ui.kinds(), QStringList { "message" });
        QCOMPARE(window.ui.calls.at(0).title, QStringLiteral("Export ZPL"));
        QCOMPARE(window.ui.calls.at(0).text, QStringLiteral("No label document is available to export."));
        QCOMPARE(window.ui.calls.at(0).icon, QMessageBox::Warning);

        // A template without a label frame never reaches the file dialog.
        window.ui.calls.clear();
        window.model = std::make_unique<model::Model>();
        exportPdfCommand(window.context());
        QCOMPARE(window.ui.kinds(), QStringList { "message" });

        QTemporaryDir folder;
        prepare(window, folder);
        window.ui.calls.clear();
        window.folders = { folder.path() };
        window.ui.answer(folder.filePath("a.zpl")).answer("203");
        exportZplCommand(window.context());
        QCOMPARE(window.ui.calls.last().icon, QMessageBox::Critical);
        QCOMPARE(window.ui.calls.last().text, QStringLiteral("The ZPL export plugin is not available."));
    }

    void untitledDocumentProposesItsNameInTheCurrentFolder()
    {
        outputtest::Window window;
        const QString name = window.model->shortName();
        QVERIFY(name.startsWith(QLatin1String("Untitled")));
        window.ui.cancel();
        exportSvgCommand(window.context());
        QCOMPARE(window.ui.calls.at(0).text, QDir::current().filePath(name + ".svg"));
    }

    void failureShowsEveryLoggedLine()
    {
        QTemporaryDir folder;
        outputtest::Window window;
        prepare(window, folder);
        window.folders = { recorders };
        qputenv("TALV_RECORDER_FAIL", "1");
        const QString path = folder.filePath("a.epl");
        window.ui.answer(path).answer("203");
        exportEplCommand(window.context());
        const ScriptedUi::Call box = window.ui.calls.last();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, QStringLiteral("Export EPL"));
        const QStringList lines = box.text.split(QLatin1Char('\n'));
        // Every recorder in the folder was loaded and logged its start; the failing one its error.
        QCOMPARE(lines.count(QStringLiteral("INFO  Recording exporter initialized.")), 13);
        QCOMPARE(lines.last(), QStringLiteral("ERROR Recording exporter refused ") + path);
        QVERIFY(window.status().isEmpty());
    }

    // The real plug-ins behind the commands.
    void realPdfAndZpl()
    {
        QTemporaryDir folder;
        outputtest::Window window;
        prepare(window, folder);
        const QString pdf = folder.filePath("sheet.pdf");
        window.ui.answer(pdf).answer(int(QMessageBox::No));
        exportPdfCommand(window.context());
        QCOMPARE(window.status(), QStringLiteral("Exported PDF ") + pdf);
        const QString info = QString::fromUtf8(runTool("pdfinfo", { pdf }));
        QVERIFY2(info.contains(QRegularExpression("Page size:\\s+283(\\.\\d+)? x 170(\\.\\d+)? pts")),
            qPrintable(info));

        const QString zpl = folder.filePath("sheet.zpl");
        window.ui.answer(zpl).answer("300");
        exportZplCommand(window.context());
        QCOMPARE(window.status(), QStringLiteral("Exported ") + zpl);
        QFile file(zpl);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // 100 mm at 300 dpi.
        QVERIFY(file.readAll().contains("^PW1181\n"));
    }

    void realPdfWithMediaIccProfile()
    {
        QTemporaryDir folder;
        outputtest::Window window;
        prepare(window, folder);
        // A media preset of the OKI catalogue that names a destination profile.
        const QString media
            = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("oki-media");
        QDir().mkpath(media);
        QFile preset(media + "/gloss.json");
        QVERIFY(preset.open(QIODevice::WriteOnly));
        preset.write(QJsonDocument(QJsonObject { { "id", "gloss-sheet" }, { "name", "Gloss sheet" },
                                       { "destinationIccPath", cmykProfile } })
                         .toJson());
        preset.close();

        const QString pdf = folder.filePath("icc.pdf");
        window.ui.answer(pdf).answer(int(QMessageBox::Yes)).answer("OKI C651").answer("Gloss sheet");
        exportPdfCommand(window.context());
        QCOMPARE(window.status(), QStringLiteral("Exported PDF ") + pdf);
        const QList<ScriptedUi::Call> items = window.ui.callsOf("item");
        QCOMPARE(items.size(), 2);
        QVERIFY(items.at(0).items.contains("OKI C651"));
        QCOMPARE(items.at(1).text, QStringLiteral("Media ICC profile:"));
        QCOMPARE(items.at(1).items, QStringList { "Gloss sheet" });
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("/OutputIntents"));
        QDir(media).removeRecursively();
    }

    void realRasterAndProofs()
    {
        QTemporaryDir folder;
        outputtest::Window window;
        prepare(window, folder);
        const QString png = folder.filePath("sheet.png");
        window.ui.answer(png).answer("300").onExec(acceptDialog).answer(int(QMessageBox::No));
        exportTiffCommand(window.context());
        QCOMPARE(window.status(), QStringLiteral("Exported ") + png);
        const QImage image(png);
        QCOMPARE(image.size(), QSize(1181, 709));

        // The folder dialog answers with folders that exist.
        const QString plates = folder.filePath("plates");
        QDir().mkpath(plates);
        window.ui.answer(plates).answer("PNG").answer("96").onExec(acceptDialog).answer(int(QMessageBox::No));
        exportCmykPlatesCommand(window.context());
        QCOMPARE(window.status(), QStringLiteral("Exported CMYK plate proofs to ") + plates);
        QVERIFY(QFileInfo::exists(plates + "/cmyk-plates-manifest.json"));

        const QString separations = folder.filePath("seps");
        QDir().mkpath(separations);
        window.ui.answer(separations).answer("PNG").answer("96");
        exportSeparationsCommand(window.context());
        QCOMPARE(window.status(), QStringLiteral("Exported separation proofs to ") + separations);
        QVERIFY(QFileInfo::exists(separations + "/separations-manifest.json"));

        const QString white = folder.filePath("white.png");
        window.ui.answer(white).answer("96");
        exportWhitePlateCommand(window.context());
        QCOMPARE(window.status(), QStringLiteral("Exported white plate proof ") + white);
        QVERIFY(QFileInfo::exists(folder.filePath("white.white-manifest.json")));

        const QString svg = folder.filePath("sheet.svg");
        window.ui.answer(svg);
        exportSvgCommand(window.context());
        QCOMPARE(window.status(), QStringLiteral("Exported SVG ") + svg);
        int exitCode = -1;
        runTool("rsvg-convert", { "-o", folder.filePath("check.png"), svg }, &exitCode);
        QCOMPARE(exitCode, 0);
    }

    void realFailureShowsThePluginsLines()
    {
        QTemporaryDir folder;
        outputtest::Window window;
        prepare(window, folder);
        QFile blocker(folder.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The output folder would have to be made inside a plain file.
        window.ui.answer(folder.filePath("file/sub/label.epl")).answer("203");
        exportEplCommand(window.context());
        const ScriptedUi::Call box = window.ui.calls.last();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY2(box.text.endsWith(QLatin1String("ERROR EPL export: cannot create output directory.")),
            qPrintable(box.text));
        QVERIFY(box.text.contains(QLatin1String("INFO  EPL export plugin initialized.")));
    }
};

QTEST_MAIN(TestExportCommands)
#include "tst_exportcommands.moc"
