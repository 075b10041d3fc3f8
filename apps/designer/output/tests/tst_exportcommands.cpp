/*
 * Runs the export commands against a scripted window and checks what they ask, what they pass to a
 * plug-in and what ends up on disk. Answers are queued in the order a command asks, with the
 * target path first, and the window keeps the calls, permission requests and status for the
 * checks. Some tests load recorder plug-ins that write their settings as JSON; others run the real
 * plug-ins, read the output back with separate tools and compare it with the batch renderer's PDF.
 * The helpers at the top build documents and count labels on rasters. Database, merge and barcode
 * setup happens once, before all tests.
 */
#include "OutputTestKit.h"
#include "PrepressTestDocuments.h"
#include "ExportTestSupport.h"
#include "ThermalReaders.h"

#include "output/ExportCommands.h"

#include "barcode/Backends.h"
#include "format/XmlLabelParser.h"
#include "merge/Factory.h"
#include "format/XmlLabelVidavav.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelImageObject.h"
#include "templates/Db.h"
#include "templates/Frame.h"

#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include <sys/stat.h>

using namespace quorvel;

namespace {

using Command = void (*)(const OutputCommandContext &);

// Plug-ins in this folder write the settings they receive to the target as JSON. A test that
// assigns it to window.folders checks the request, not real output.
const QString recorders = QStringLiteral(TALV_OUTPUT_RECORDERS_DIR);
// Used as the destination profile of the media preset in realPdfWithMediaIccProfile, which needs
// the file to be present on the system.
const QString cmykProfile = QStringLiteral("/usr/share/color/icc/ghostscript/default_cmyk.icc");

QJsonObject readJson(const QString &path)
{
    QFile file(path);
    // The empty object makes the later comparisons fail on their own, since its format reads as an
    // empty string and its dpi as 0.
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
    // A crash also gives -1, so a caller that tests for 0 accepts nothing but a normal, successful
    // end. Callers that pass no pointer see only the standard output.
    if (exitCode)
        *exitCode = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

// A 2 x 2 sheet of 50 x 30 mm labels saved as <folder>/shop.talv, with one box.
void prepare(outputtest::Window &window, const QTemporaryDir &folder)
{
    // Two by two labels of 50 x 30 mm make a page of 100 x 60 mm and a full run of four copies;
    // the expected page sizes and nCopies values further down rest on these numbers.
    window.model = prepresstest::document(prepresstest::rectSheet(50, 30, 2, 2));
    window.model->setFileName(folder.filePath(QStringLiteral("shop.talv")));
    // The box is the document's first object, so a barcode or image added after prepare() is the
    // "Object 2" of the expected messages.
    prepresstest::addBox(*window.model, 10, 10, 60, 30);
}

// Stands in for a user who presses OK without changing anything. For the colour page this means
// its defaults go to the plug-in.
int acceptDialog(QDialog *)
{
    return QDialog::Accepted;
}

// The labels that came out on a page image: each label position of the sheet with ink inside it
// (away from its edges, so that a neighbour's antialiasing does not count).
int labelsOn(const QImage &page, const model::Model &model, bool inkIsLight = false)
{
    const model::Frame *frame = model.frame(QStringLiteral("0"));
    // -1 differs from every real count, 0 included, so an image that could not be read never
    // passes as an empty page.
    if (page.isNull() || !frame)
        return -1;
    // One byte for each pixel, which lets the loops below index a scan line directly by x.
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    // Pixels per point, taken from the image itself, so the function works at whatever resolution
    // the page was drawn. A 100 mm page is about 283.5 pt wide; drawn 118 pixels wide, the scale
    // is about 0.42.
    const double scale = grey.width() / model.tmplate()->pageWidth().pt();
    const double w = frame->w().pt();
    const double h = frame->h().pt();
    int count = 0;
    for (const model::Point &origin : frame->getOrigins()) {
        // Cuts a tenth of the label off each side. For a 50 mm label, about 141.7 pt wide, the
        // cell starts 14.2 pt in from the left and is 113.4 pt wide. Intersecting with the image
        // keeps the reads in bounds, and a cell wholly outside it yields no rows and so no ink.
        const QRect cell = QRectF((origin.x().pt() + 0.1 * w) * scale, (origin.y().pt() + 0.1 * h) * scale,
            0.8 * w * scale, 0.8 * h * scale)
                               .toAlignedRect()
                               .intersected(grey.rect());
        bool ink = false;
        // Both loops stop at the first pixel with ink, since one is enough to count the label. The
        // count tells which positions are used, not whether their content is right.
        for (int y = cell.top(); !ink && y <= cell.bottom(); ++y) {
            const uchar *line = grey.constScanLine(y);
            // On paper images ink is dark, below 128. On plate images the meaning is reversed, so
            // there values above 127 count.
            for (int x = cell.left(); !ink && x <= cell.right(); ++x)
                ink = inkIsLight ? line[x] > 127 : line[x] < 128;
        }
        count += ink;
    }
    return count;
}

// The labels on each page of a PDF, as pdftoppm rasters it.
QList<int> labelsOfPdf(const QString &pdf, const model::Model &model)
{
    QTemporaryDir pages;
    int exitCode = -1;
    // 30 dpi is enough to see whether a label is there: a 50 mm label is still about 59 pixels
    // wide.
    runTool("pdftoppm", { "-r", "30", "-gray", pdf, pages.filePath("p") }, &exitCode);
    QList<int> counts;
    // An empty list cannot equal an expected list with at least one page, so a failed conversion
    // shows up in the caller's comparison.
    if (exitCode != 0)
        return counts;
    // pdftoppm pads its page numbers to equal width, so sorting by name gives page order.
    QStringList names = QDir(pages.path()).entryList({ "p-*.pgm" }, QDir::Files, QDir::Name);
    for (const QString &name : std::as_const(names))
        counts.append(labelsOn(QImage(pages.filePath(name)), model));
    return counts;
}

// The labels on each page of one export's output, read back with a tool or reader of its own.
QList<int> labelsOfExport(const QString &reader, const QString &target, const model::Model &model)
{
    QList<int> counts;
    if (reader == QLatin1String("pdf"))
        return labelsOfPdf(target, model);
    if (reader == QLatin1String("svg")) {
        // One drawing, or one per sheet beside the chosen name.
        const QFileInfo info(target);
        QStringList drawings { target };
        // When the export needs several sheets, the chosen name itself is not written. For out.svg
        // the pattern then finds out_0001.svg, out_0002.svg and so on, sorted into page order.
        if (!info.exists()) {
            drawings.clear();
            for (const QString &name : info.dir().entryList(
                     { info.completeBaseName() + "_*." + info.suffix() }, QDir::Files, QDir::Name))
                drawings.append(info.dir().filePath(name));
        }
        for (const QString &drawing : std::as_const(drawings)) {
            const QString png = drawing + QStringLiteral(".png");
            int exitCode = -1;
            // The white background matters: a drawing without one would be transparent, and
            // transparent areas could turn black in the grey image and count as ink.
            runTool("rsvg-convert", { "-b", "white", "-o", png, drawing }, &exitCode);
            if (exitCode == 0)
                counts.append(labelsOn(QImage(png), model));
        }
        return counts;
    }
    if (reader == QLatin1String("raster")) {
        const QFileInfo info(target);
        // A single page has the chosen name; further pages make a numbered series, collected in
        // the same way as for SVG. If neither exists the list stays empty and the comparison
        // fails.
        if (info.exists()) {
            counts.append(labelsOn(QImage(target), model));
            return counts;
        }
        const QStringList names = info.dir().entryList(
            { info.completeBaseName() + "_*." + info.suffix() }, QDir::Files, QDir::Name);
        for (const QString &name : names)
            counts.append(labelsOn(QImage(info.dir().filePath(name)), model));
        return counts;
    }
    if (reader == QLatin1String("plates")) {
        // Looks at the black plate only, where ink is light, hence the true. This reader gives a
        // single count, which is why its rows are marked as covering the first sheet.
        counts.append(labelsOn(QImage(QDir(target).filePath("plate-k.png")), model, true));
        return counts;
    }
    QFile file(target);
    if (!file.open(QIODevice::ReadOnly))
        return counts;
    bool ok = false;
    // The page width in printer dots at 203 dpi, the resolution answered in every thermal printer
    // row that uses this reader. A 100 mm page, about 283.5 pt, gives 799 dots.
    const int width = int(std::round(model.tmplate()->pageWidth().pt() * 203 / 72.0));
    const QList<exporttest::PrinterPage> pages
        = exporttest::readPrinterPages(reader, file.readAll(), width, &ok);
    // Data the reader does not accept gives no counts at all, not the pages read so far.
    if (!ok)
        return counts;
    for (const exporttest::PrinterPage &page : pages)
        counts.append(labelsOn(page.dots, model));
    return counts;
}

// The bundled sample in a folder of its own, with or without its merge source.
QString sampleCopy(const QTemporaryDir &folder, bool merged)
{
    QFile sample(outputtest::sampleProject());
    if (!sample.open(QIODevice::ReadOnly))
        return QString();
    // The replacements below match exact bytes. If the sample spelled either text differently they
    // would change nothing, and the copy would keep its merge source; everyExportHoldsTheBatchRun
    // would then count two pages where it expects one.
    QByteArray text = sample.readAll();
    // Without it, fixed texts: the barcode gets a number of its own.
    if (!merged)
        text.replace(QByteArrayLiteral("<Merge type=\"Text/Comma/Line1Keys\" src=\"shipping-labels.csv\"/>"),
                QByteArray())
            .replace(QByteArrayLiteral("data=\"${tracking}\""), QByteArrayLiteral("data=\"QM2612000199\""));
    const QString project = folder.filePath("sample.talv");
    QFile copy(project);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(text) != text.size())
        return QString();
    // Closed here because the callers read the project again by its path, in the parser and in the
    // batch renderer.
    copy.close();
    // The project names its data file without a folder, so the data file has to lie next to the
    // copy. It is copied in both cases, though only the merged project refers to it.
    QFile::copy(QFileInfo(outputtest::sampleProject()).dir().filePath("shipping-labels.csv"),
        folder.filePath("shipping-labels.csv"));
    return project;
}

} // namespace

// Needed for the function pointer to travel through the Qt Test data tables as the "command"
// column.
Q_DECLARE_METATYPE(Command)

class TestExportCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Comes first because tests write user data as well: realPdfWithMediaIccProfile puts a
        // media preset below the application data location.
        outputtest::isolateUserData();
        model::Db::init();
        merge::Factory::init();
        barcode::Backends::init();
    }
    // Runs before every test function and every data row. failureShowsEveryLoggedLine sets this
    // variable and does not clear it, so without this line later recorder tests would fail as
    // well.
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
        // The first answer is the save path; the second declines the question about an ICC
        // profile.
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
        // Two names from the merge data must each occur once over both pages, which would expose a
        // record that is printed twice or left out.
        const QString all = designerPages.join(QString());
        for (const char *name : { "Ada Brennan", "Viktor Wenning" })
            QCOMPARE(all.count(QLatin1String(name)), 1);
    }

    // Every export of the sample holds the labels that talv-label-batch prints for it, page by page,
    // with its merge source (20 records on 2 sheets) and without it (one full sheet of fixed texts).
    // The CMYK plate proof holds the first of those pages.
    void everyExportHoldsTheBatchRun_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("target"); // a folder when it ends in "/"
        QTest::addColumn<QVariantList>("answers"); // "icc" accepts the colour page
        QTest::addColumn<QString>("reader");
        QTest::addColumn<bool>("firstSheet");
        const int no = QMessageBox::No;
        struct Export
        {
            const char *name;
            Command command;
            const char *target;
            QVariantList answers;
            const char *reader;
            bool firstSheet;
        };
        // The answers stand in the order each command asks. For TSPL "203", 8, 4, 3.0 are the
        // resolution, density, speed and gap; a question added in the middle of a command shifts
        // all that follow it.
        const QList<Export> exports {
            { "PDF", exportPdfCommand, "out.pdf", { no }, "pdf", false },
            { "SVG", exportSvgCommand, "out.svg", {}, "svg", false },
            { "TIFF", exportTiffCommand, "out.tiff", { "96", "icc", no }, "raster", false },
            { "PNG", exportTiffCommand, "out.png", { "96", "icc", no }, "raster", false },
            { "EPL", exportEplCommand, "out.epl", { "203" }, "EPL", false },
            { "ZPL", exportZplCommand, "out.zpl", { "203" }, "ZPL", false },
            { "TSPL", exportTsplCommand, "out.tspl", { "203", 8, 4, 3.0 }, "TSPL", false },
            { "CPCL", exportCpclCommand, "out.cpcl", { "203", 0, 4 }, "CPCL", false },
            { "SBPL", exportSbplCommand, "out.sbpl", { "203", 3, 4 }, "SBPL", false },
            { "CMYK plates", exportCmykPlatesCommand, "plates/", { "PNG", "96", "icc", no }, "plates", true },
        };
        // Ten exports, each with and without merging, make twenty rows. The end of the row name
        // carries meaning: the test reads the merge mode from it.
        for (const bool merged : { true, false }) {
            for (const Export &e : exports)
                QTest::addRow("%s, %s", e.name, merged ? "merged" : "no merge source")
                    << e.command << QString::fromLatin1(e.target) << e.answers << QString::fromLatin1(e.reader)
                    << e.firstSheet;
        }
    }

    void everyExportHoldsTheBatchRun()
    {
        QFETCH(Command, command);
        QFETCH(QString, target);
        QFETCH(QVariantList, answers);
        QFETCH(QString, reader);
        QFETCH(bool, firstSheet);
        // "PDF, merged" ends in the word and "PDF, no merge source" does not. A renamed row would
        // silently change which document is tested.
        const bool merged = QString::fromLatin1(QTest::currentDataTag()).endsWith(QLatin1String("merged"));

        QTemporaryDir folder;
        const QString project = sampleCopy(folder, merged);
        QVERIFY(!project.isEmpty());
        const QString printed = folder.filePath("batch.pdf");
        const QString error = outputtest::runBatch({}, project, printed);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        outputtest::Window window;
        window.model.reset(model::XmlLabelParser::readFile(project));
        QVERIFY(window.model);
        QList<int> expected = labelsOfPdf(printed, *window.model);
        // Fixed numbers guard the reference itself. If the batch renderer and the export both lost
        // a label, comparing one with the other would not show it.
        QCOMPARE(expected, merged ? (QList<int> { 10, 10 }) : (QList<int> { 10 }));
        // Cuts { 10, 10 } down to { 10 } for the plate proof, which covers just the first sheet.
        if (firstSheet)
            expected = expected.mid(0, 1);

        // "plates/" stands for a folder named "plates". It is created before the command runs,
        // because the real folder dialog can only answer with a folder that exists.
        const bool isFolder = target.endsWith(QLatin1Char('/'));
        const QString path = folder.filePath(isFolder ? target.chopped(1) : target);
        if (isFolder)
            QDir().mkpath(path);
        window.ui.answer(path);
        // The marker "icc" is not an answer to a question but the place in the sequence where the
        // colour page opens and is accepted. The queue has to keep this order.
        for (const QVariant &answer : std::as_const(answers)) {
            if (answer == QVariant(QStringLiteral("icc")))
                window.ui.onExec(acceptDialog);
            else
                window.ui.answer(answer);
        }
        command(window.context());
        QVERIFY2(window.status().startsWith(QLatin1String("Exported")), qPrintable(window.ui.messages().join('\n')));
        // Compares lists, so a missing page, an extra page and a label moved to another sheet all
        // fail, even when the total is the same.
        QCOMPARE(labelsOfExport(reader, path, *window.model), expected);
    }

    // A label whose Code 128 has no data stops every export, proofs included, with the same line
    // and nothing written; the first of the sheet's four labels is named.
    void everyExportRefusesAFailedLabel_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QVariantList>("answers");
        const int no = QMessageBox::No;
        QTest::newRow("PDF") << Command(exportPdfCommand) << "out.pdf" << QVariantList { no };
        QTest::newRow("SVG") << Command(exportSvgCommand) << "out.svg" << QVariantList();
        QTest::newRow("TIFF") << Command(exportTiffCommand) << "out.tiff" << QVariantList { "96", "icc", no };
        QTest::newRow("EPL") << Command(exportEplCommand) << "out.epl" << QVariantList { "203" };
        QTest::newRow("ZPL") << Command(exportZplCommand) << "out.zpl" << QVariantList { "203" };
        QTest::newRow("TSPL") << Command(exportTsplCommand) << "out.tspl" << QVariantList { "203", 8, 4, 3.0 };
        QTest::newRow("CPCL") << Command(exportCpclCommand) << "out.cpcl" << QVariantList { "203", 0, 4 };
        QTest::newRow("SBPL") << Command(exportSbplCommand) << "out.sbpl" << QVariantList { "203", 3, 4 };
        // Unlike everyExportHoldsTheBatchRun, this table also has the separations and the white
        // plate.
        QTest::newRow("separations") << Command(exportSeparationsCommand) << "seps/" << QVariantList { "PNG", "96" };
        QTest::newRow("white plate") << Command(exportWhitePlateCommand) << "white.png" << QVariantList { "96" };
        QTest::newRow("CMYK plates") << Command(exportCmykPlatesCommand) << "plates/"
                                     << QVariantList { "PNG", "96", "icc", no };
    }

    void everyExportRefusesAFailedLabel()
    {
        QFETCH(Command, command);
        QFETCH(QString, target);
        QFETCH(QVariantList, answers);
        QTemporaryDir folder;
        outputtest::Window window;
        prepare(window, folder);
        // The empty QString near the end is the barcode's data, and it is what makes the label
        // fail. Position and size lie inside the 50 x 30 mm label, so nothing else about the
        // object is at fault.
        window.model->addObject(new model::ModelBarcodeObject(prepresstest::mm(5), prepresstest::mm(15),
            prepresstest::mm(40), prepresstest::mm(12), false,
            model::ModelBarcodeObject::lookupStyle("zint", "code128"), false, false, QString(),
            model::ColorNode(QColor(Qt::black)), QTransform()));
        // A folder of its own lets the last check demand that no file at all is in it, whatever
        // name an export might have used.
        const QString output = folder.filePath("output");
        QDir().mkpath(output);
        const bool isFolder = target.endsWith(QLatin1Char('/'));
        const QString path = QDir(output).filePath(isFolder ? target.chopped(1) : target);
        if (isFolder)
            QDir().mkpath(path);
        window.ui.answer(path);
        for (const QVariant &answer : std::as_const(answers)) {
            if (answer == QVariant(QStringLiteral("icc")))
                window.ui.onExec(acceptDialog);
            else
                window.ui.answer(answer);
        }
        command(window.context());

        QCOMPARE(window.status(), QString());
        const ScriptedUi::Call box = window.ui.calls.last();
        QCOMPARE(box.icon, QMessageBox::Critical);
        // The number after "barcode #" is left open, while the object, page and label positions
        // are fixed. The line break at the end makes sure that the message stops there and is
        // followed by more log lines.
        QVERIFY2(box.text.contains(QRegularExpression(
                     "ERROR [^\\n]*: Object 2 \\(barcode #\\d+\\), page 1, label 1: No barcode data\\n")),
            qPrintable(box.text));
        // Hidden files and subfolders are searched too, so a temporary file left behind also
        // fails. If there is one, its path becomes the failure message.
        QDirIterator written(output, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        QVERIFY2(!written.hasNext(), qPrintable(written.hasNext() ? written.next() : QString()));
    }

    // A project whose embedded artwork names a pipe (or any file) outside itself: the batch
    // renderer and the designer's exports refuse it with the same per-label line, at once.
    void embeddedArtworkThatRefersOutsideStopsEveryRoad()
    {
        QTemporaryDir folder;
        const QString pipe = folder.filePath("pipe.png");
        // A pipe without a writer blocks whoever opens it to read. An export that followed the
        // link would therefore hang, which the time limit below turns into a failure.
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        outputtest::Window window;
        prepare(window, folder);
        const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                               "width='20mm' height='10mm'><image width='20' height='10' xlink:href='"
            + pipe.toUtf8() + "'/></svg>";
        window.model->addObject(new model::ModelImageObject(prepresstest::mm(2), prepresstest::mm(2),
            prepresstest::mm(20), prepresstest::mm(10), false, QStringLiteral("art.svg"), svg, QTransform(), false,
            model::Distance(), model::Distance(), 1, model::ColorNode(QColor(Qt::black))));
        QString error;
        // The batch renderer reads the project from disk and the designer command works on the
        // model in memory, so the model must be saved before the two can be compared.
        QVERIFY2(model::XmlLabelVidavav::writeFile(window.model.get(), window.model->fileName(), &error),
            qPrintable(error));
        // The same object on both roads: second in the list, numbered 1 by the document.
        const QString problem = "Object 2 (image #1), page 1, label 1: SVG image \"art.svg\" refers to \""
            + pipe + "\" outside it in <image>; embed what it names in the drawing";

        QElapsedTimer timer;
        timer.start();
        const QString batch = outputtest::runBatch({}, window.model->fileName(), folder.filePath("batch.pdf"));
        // Thirty seconds is far more than a refusal takes, yet it ends in a clear failure if the
        // renderer waited on the pipe for long.
        QVERIFY(timer.elapsed() < 30000);
        // The batch renderer quotes the message.
        QVERIFY2(batch.contains(
                     "Error: Object 2 (image #1), page 1, label 1: \"SVG image \\\"art.svg\\\" refers to \\\""
                     + pipe + "\\\" outside it in <image>; embed what it names in the drawing\""),
            qPrintable(batch));

        window.ui.answer(folder.filePath("out.pdf")).answer(int(QMessageBox::No));
        exportPdfCommand(window.context());
        // Only part of the box text is compared, since the plug-in's other log lines stand around
        // the message.
        QVERIFY2(window.ui.calls.last().text.contains(problem), qPrintable(window.ui.calls.last().text));
        QVERIFY(!QFileInfo::exists(folder.filePath("out.pdf")));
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
        // Takes the map by value, so the run settings are added to the row's own copy and the
        // shared maps stay as they are.
        const auto withRun = [&copies](QVariantMap options) {
            options.insert(copies);
            return options;
        };
        // What the colour page contributes when it is accepted unchanged. The TIFF/PNG and CMYK
        // rows start from this map and add their own mode and output colour space.
        const QVariantMap colorPage { { "colorManagement", true }, { "engine", "LittleCMS" },
            { "engineAvailable", true }, { "sourceColorSpace", "sRGB" },
            { "renderingIntent", "relative-colorimetric" }, { "blackPointCompensation", true } };
        const int no = QMessageBox::No;

        // The PDF row hands over no page size and a fixed 600 dpi, which no question asks for; its
        // single answer declines the ICC profile.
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
        tiff.insert(copies);
        tiff.insert("mode", "ICC_PREVIEW_RASTER");
        tiff.insert("outputColorSpace", "ICC_PREVIEW_RASTER");
        // The upper-case suffix is deliberate: the format follows the file name without regard to
        // case, and the proposed name stays shop.tiff whichever format is chosen.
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
                             << "ZPL2" << 600 << true << withRun({ { "dpi", 600 } })
                             << QStringList { "export|ZPL export" } << "Exported %1";
        // Copies the EPL map for its run settings and its dpi of 300, which has to match the "300"
        // answered in the TSPL row. Changing the EPL resolution therefore changes this row too.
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

        // Proof exports ask for two permissions, "export" first and then "rip-output". The list is
        // compared in order.
        QTest::newRow("separations") << Command(exportSeparationsCommand) << "seps/"
                                     << QVariantList { "TIFF", "600" }
                                     << QStringList { "Proof image format:", "Resolution (DPI):" }
                                     << "shop-separations"
                                     << "SEPARATIONS_TIFF" << 600 << true << withRun({ { "dpi", 600 } })
                                     << QStringList { "export|separation export",
                                            "rip-output|separation export" }
                                     << "Exported separation proofs to %1";
        // The format comes from the suffix here as well: "w.Tiff" gives WHITE_PLATE_TIFF although
        // the proposed name ends in .png.
        QTest::newRow("white plate") << Command(exportWhitePlateCommand) << "w.Tiff" << QVariantList { "96" }
                                     << QStringList { "Resolution (DPI):" } << "shop-white.png"
                                     << "WHITE_PLATE_TIFF" << 96 << true << withRun({ { "dpi", 96 } })
                                     << QStringList { "export|white plate export",
                                            "rip-output|white plate export" }
                                     << "Exported white plate proof %1";
        QVariantMap cmyk = colorPage;
        cmyk.insert(copies);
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

        // The recorded requests must match in number, wording and order, so a permission asked
        // twice fails as well.
        QCOMPARE(window.permissionAsks, gates);
        const ScriptedUi::Call &targetCall = window.ui.calls.constFirst();
        QCOMPARE(targetCall.kind, QString::fromLatin1(isFolder ? "folder" : "save"));
        QCOMPARE(targetCall.text, folder.filePath(proposed));
        QStringList seen;
        // The first call is the target dialog, already checked above. Dialogs of kind "exec" are
        // left out, so the list holds only the wording of the questions.
        for (const ScriptedUi::Call &call : window.ui.calls.mid(1)) {
            if (call.kind != QLatin1String("exec"))
                seen.append(call.text);
        }
        QCOMPARE(seen, asked);
        // An answer still waiting means that the command skipped a question the row expects, even
        // if the recorded settings happen to be right.
        QCOMPARE(window.ui.pendingAnswers(), 0);

        // For a folder target the recorder writes its record under a fixed name inside the folder;
        // for a file target the chosen file is the record.
        const QJsonObject record
            = readJson(isFolder ? QDir(path).filePath(QStringLiteral("recorded-settings.json")) : path);
        QCOMPARE(record.value("format").toString(), format);
        QCOMPARE(record.value("dpi").toInt(), dpi);
        const QJsonArray size = record.value("pageSizeMm").toArray();
        if (pageSize) {
            // Two labels of 50 mm and two of 30 mm give 100 x 60 mm. The small tolerance allows
            // for rounding in the unit conversion.
            QVERIFY(qAbs(size.at(0).toDouble() - 100) < 1e-9);
            QVERIFY(qAbs(size.at(1).toDouble() - 60) < 1e-9);
        } else {
            // -1 by -1 is how the request says that it carries no page size, as for PDF and SVG.
            QCOMPARE(size, (QJsonArray { -1, -1 }));
        }
        // Whole objects are compared, so an option that a command newly sends fails here until it
        // is added to the table.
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
        // Packs the lower limit, upper limit and proposed value into one comparison: density runs
        // from 0 to 15 and starts at 8. Speed and gap are checked in the same way below.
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
        // The cancelled dialog is still recorded, so its options can be examined without running
        // an export.
        QCOMPARE(
            window.ui.calls.at(0).options, int(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks));
        window.ui.calls.clear();
        window.ui.answer(folder.filePath("w.png")).cancel();
        exportWhitePlateCommand(window.context());
        QCOMPARE(window.ui.calls.at(1).items, (QStringList { "96", "203", "300", "600", "1200" }));
        // The index counts from zero in the list above: 96, 203, 300, so 2 is the 300 dpi entry.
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
        // proposalExists was noted while the dialog was open. Together with the next check it
        // shows the folder present during the question and gone after the cancel.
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
        // The cancel answers the question after the folder dialog, so nothing is exported. The
        // proposed folder must vanish all the same, while the folder the user picked stays even
        // though it is empty.
        window.ui.answer(other).cancel();
        exportCmykPlatesCommand(window.context());
        QVERIFY(window.ui.calls.at(0).proposalExists);
        QVERIFY(!QFileInfo::exists(plates));
        QVERIFY(QFileInfo::exists(other));
        window.ui.calls.clear();
        // The proposed folder now holds the proofs of the earlier run. Cancelling must leave it
        // and its manifest alone, since only a folder made for the proposal and still empty may
        // go.
        window.ui.cancel();
        exportSeparationsCommand(window.context());
        QVERIFY(QFileInfo::exists(separations + "/separations-manifest.json"));
    }

    // Every file an export would create beside the chosen name (further pages, a manifest, the
    // plates of a proof folder) is checked before any is written: one that holds something else
    // is named in one question; No writes nothing at all, Yes replaces it. The chosen file itself
    // was agreed to in the save dialog and is not asked again.
    void filesBesideTheTargetAreReplacedOnlyWhenAgreed_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("target"); // a folder when it ends in "/"
        QTest::addColumn<QVariantList>("answers");
        QTest::addColumn<bool>("sample"); // the merged sample of two sheets, else a one-label sheet
        QTest::addColumn<QString>("existing"); // in the output folder
        QTest::addColumn<bool>("asked");
        const int no = QMessageBox::No;
        // s_0002.tiff is the second page of the two-sheet sample. The user agreed to s.tiff in the
        // save dialog but never saw this name, hence the question.
        QTest::newRow("TIFF pages") << Command(exportTiffCommand) << "s.tiff" << QVariantList { "96", "icc", no }
                                    << true << "s_0002.tiff" << true;
        QTest::newRow("SVG pages") << Command(exportSvgCommand) << "s.svg" << QVariantList() << true << "s_0002.svg"
                                   << true;
        QTest::newRow("white plate manifest") << Command(exportWhitePlateCommand) << "w.png" << QVariantList { "96" }
                                              << false << "w.white-manifest.json" << true;
        QTest::newRow("CMYK plate") << Command(exportCmykPlatesCommand) << "plates/"
                                    << QVariantList { "PNG", "96", "icc", no } << false << "plate-k.png" << true;
        QTest::newRow("CMYK plates manifest") << Command(exportCmykPlatesCommand) << "plates/"
                                              << QVariantList { "PNG", "96", "icc", no } << false
                                              << "cmyk-plates-manifest.json" << true;
        QTest::newRow("separations manifest") << Command(exportSeparationsCommand) << "seps/"
                                              << QVariantList { "PNG", "96" } << false
                                              << "separations-manifest.json" << true;
        // The planted file is the chosen file itself, so this row expects no question and goes
        // straight to the replacing run.
        QTest::newRow("the chosen PDF") << Command(exportPdfCommand) << "out.pdf" << QVariantList { no } << false
                                        << "out.pdf" << false;
    }

    void filesBesideTheTargetAreReplacedOnlyWhenAgreed()
    {
        QFETCH(Command, command);
        QFETCH(QString, target);
        QFETCH(QVariantList, answers);
        QFETCH(bool, sample);
        QFETCH(QString, existing);
        QFETCH(bool, asked);
        QTemporaryDir folder;
        outputtest::Window window;
        if (sample) {
            const QString project = sampleCopy(folder, true);
            window.model.reset(model::XmlLabelParser::readFile(project));
            QVERIFY(window.model);
        } else {
            prepare(window, folder);
            window.model->objectList().first()->setWhiteInkSettings(prepresstest::white(true));
        }
        const bool isFolder = target.endsWith(QLatin1Char('/'));
        const QString output = folder.filePath("out");
        const QString path = QDir(output).filePath(isFolder ? target.chopped(1) : target);
        // Where the planted file lies depends on the target: for "plates/" it is
        // out/plates/plate-k.png, for "s.tiff" it is out/s_0002.tiff, next to the chosen name.
        const QString mine = (isFolder ? path : output) + QLatin1Char('/') + existing;
        QVERIFY(QDir().mkpath(QFileInfo(mine).absolutePath()));
        QFile planted(mine);
        // These four bytes are the mark looked for later: still there after No, gone after Yes.
        QVERIFY(planted.open(QIODevice::WriteOnly) && planted.write("mine") == 4);
        planted.close();
        // Taken before any run and including hidden files, so the check after No also notices a
        // workspace or manifest that was left behind.
        const QStringList before = QDir(QFileInfo(mine).absolutePath()).entryList(QDir::Files | QDir::Hidden);

        // Clears the recorded calls, so that last() belongs to this run. The reply goes into the
        // queue last because the command raises the question after all its others, and it is left
        // out when no question is due.
        const auto run = [&](QMessageBox::StandardButton reply) {
            window.ui.calls.clear();
            window.ui.answer(path);
            for (const QVariant &answer : std::as_const(answers)) {
                if (answer == QVariant(QStringLiteral("icc")))
                    window.ui.onExec(acceptDialog);
                else
                    window.ui.answer(answer);
            }
            if (asked)
                window.ui.answer(int(reply));
            command(window.context());
        };

        if (asked) {
            // No has to come before Yes: it must leave the planted file intact, and the second run
            // then needs that same file in order to replace it.
            run(QMessageBox::No);
            const ScriptedUi::Call question = window.ui.calls.last();
            QCOMPARE(question.icon, QMessageBox::Warning);
            QCOMPARE(question.defaultButton, QMessageBox::No);
            QCOMPARE(question.text,
                "The export would replace these files in " + QFileInfo(mine).absolutePath() + ":\n\n" + existing
                    + "\n\nReplace them?");
            QCOMPARE(window.status(), QStringLiteral("Nothing was exported; no existing file was replaced."));
            QCOMPARE(exporttest::readAll(mine), QByteArray("mine"));
            // An unchanged listing shows that refusing one file also held back all the others of
            // the export.
            QCOMPARE(QDir(QFileInfo(mine).absolutePath()).entryList(QDir::Files | QDir::Hidden), before);
        }
        run(QMessageBox::Yes);
        QVERIFY2(window.status().startsWith(QLatin1String("Exported")), qPrintable(window.ui.messages().join('\n')));
        if (!asked)
            QVERIFY(window.ui.messages().filter(QStringLiteral("would replace")).isEmpty());
        // Any other content will do here, since the aim is to show that the file was replaced; the
        // output itself is checked in other tests.
        QVERIFY(exporttest::readAll(mine) != QByteArray("mine"));
        // Nothing of the workspace is left.
        QCOMPARE(QDir(QFileInfo(mine).absolutePath()).entryList({ ".*export-*" }, QDir::AllEntries | QDir::Hidden),
            QStringList());
    }

    // A long export shows its progress page by page; cancelled there, it writes nothing and says
    // so in the status bar, not as a failure.
    void progressCanCancelAnExport()
    {
        QTemporaryDir folder;
        const QString project = sampleCopy(folder, true);
        outputtest::Window window;
        window.model.reset(model::XmlLabelParser::readFile(project));
        QVERIFY(window.model);
        QVERIFY(QDir().mkpath(folder.filePath("out")));
        const QString path = folder.filePath("out/s.tiff");
        window.ui.answer(path).answer("96").onExec(acceptDialog).answer(int(QMessageBox::No));
        exportTiffCommand(window.context());
        QCOMPARE(window.status(), "Exported " + path);
        // One step before the first page and one after each of the two pages, so the count ends at
        // the total.
        QCOMPARE(window.ui.progressSteps, (QList<QPair<int, int>> { { 0, 2 }, { 1, 2 }, { 2, 2 } }));

        const QString again = folder.filePath("out/again.tiff");
        window.ui.progressSteps.clear();
        // Cancels when one of the two pages is done, a point where an export that wrote each page
        // straight to its place would already have left a file.
        window.ui.cancelProgressAt = 1;
        window.ui.answer(again).answer("96").onExec(acceptDialog).answer(int(QMessageBox::No));
        exportTiffCommand(window.context());
        QCOMPARE(window.status(), QStringLiteral("Export cancelled; nothing was written."));
        // The last report is the one that was cancelled; a (2, 2) here would mean that the export
        // had gone on.
        QCOMPARE(window.ui.progressSteps.last(), qMakePair(1, 2));
        QCOMPARE(window.ui.messages().filter("again"), QStringList());
        // Only the two pages of the first run may be there. Hidden entries and folders are listed
        // too, so a remaining workspace would show up.
        QCOMPARE(QDir(folder.filePath("out")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList { "s_0001.tiff", "s_0002.tiff" }));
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
        // Both permissions are asked even though the second is refused, and the empty call list
        // shows that this happens before the folder dialog.
        QCOMPARE(window.permissionAsks.size(), 2);
        QVERIFY(window.ui.calls.isEmpty());
        window.refused.clear();

        // The last question of TSPL and the colour page of TIFF/PNG and CMYK plates come before any
        // plug-in is looked for.
        window.ui.answer(folder.filePath("a.tspl")).answer("203").answer(8).answer(4).cancel();
        exportTsplCommand(window.context());
        // No answer is queued for the colour page here, so it is not accepted and the command ends
        // there. The CMYK plates below stop in the same way.
        window.ui.answer(folder.filePath("a.png")).answer("300");
        exportTiffCommand(window.context());
        window.ui.answer(folder.filePath("plates")).answer("PNG").answer("300");
        exportCmykPlatesCommand(window.context());
        window.ui.cancel();
        exportSvgCommand(window.context());
        // The calls have piled up over all the cancelled commands, so one check covers them
        // together. A plug-in lookup would have left a message, because the folder list is empty.
        QVERIFY(window.ui.messages().isEmpty());
        QVERIFY(window.status().isEmpty());
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());

        // A cancelled media question ends the export after the lookup, without a message.
        window.folders = { recorders };
        window.ui.answer(folder.filePath("a.pdf")).answer(int(QMessageBox::Cancel));
        exportPdfCommand(window.context());
        // The question itself counts as a message; being the only entry, it shows that nothing was
        // reported after the cancel.
        QCOMPARE(window.ui.messages(), QStringList { "Use an ICC profile from a printer media profile?" });
        QVERIFY(!QFileInfo::exists(folder.filePath("a.pdf")));
    }

    void missingDocumentOrPlugin()
    {
        outputtest::Window window;
        window.model.reset();
        exportZplCommand(window.context());
        // A single message and no "save" call: the document is checked before the user is asked
        // for a file.
        QCOMPARE(window.ui.kinds(), QStringList { "message" });
        QCOMPARE(window.ui.calls.at(0).title, QStringLiteral("Export ZPL"));
        QCOMPARE(window.ui.calls.at(0).text, QStringLiteral("No label document is available to export."));
        QCOMPARE(window.ui.calls.at(0).icon, QMessageBox::Warning);

        // A template without a label frame never reaches the file dialog.
        window.ui.calls.clear();
        // A default-constructed model has no template with a label frame, unlike the null model
        // above, so both ways of having nothing to export are covered.
        window.model = std::make_unique<model::Model>();
        exportPdfCommand(window.context());
        QCOMPARE(window.ui.kinds(), QStringList { "message" });

        QTemporaryDir folder;
        prepare(window, folder);
        window.ui.calls.clear();
        // A folder that exists but holds no plug-in. The questions are answered first, because the
        // lookup follows them, and its failure is Critical where a missing document is only a
        // Warning.
        window.folders = { folder.path() };
        window.ui.answer(folder.filePath("a.zpl")).answer("203");
        exportZplCommand(window.context());
        QCOMPARE(window.ui.calls.last().icon, QMessageBox::Critical);
        QCOMPARE(window.ui.calls.last().text, QStringLiteral("The ZPL export plugin is not available."));
    }

    void untitledDocumentProposesItsNameInTheCurrentFolder()
    {
        outputtest::Window window;
        // The window starts with a document that has no file, so the proposal joins its short name
        // and the suffix in the working directory. A short name of Untitled1 would give
        // Untitled1.svg there.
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
        // Makes the recorder refuse the export; init() removes the variable again before the next
        // test.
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
        // 100 x 60 mm is 283.46 x 170.08 pt. The pattern fixes the whole points and leaves the
        // decimals to the tool's output format.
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
        // The preset must be in place before the command runs, because the media list is read from
        // this folder while the questions are asked.
        QDir().mkpath(media);
        QFile preset(media + "/gloss.json");
        QVERIFY(preset.open(QIODevice::WriteOnly));
        preset.write(QJsonDocument(QJsonObject { { "id", "gloss-sheet" }, { "name", "Gloss sheet" },
                                       { "destinationIccPath", cmykProfile } })
                         .toJson());
        preset.close();

        const QString pdf = folder.filePath("icc.pdf");
        // Yes leads to two more questions, first the printer and then its media. The answers are
        // the visible names, not the preset's id.
        window.ui.answer(pdf).answer(int(QMessageBox::Yes)).answer("OKI C651").answer("Gloss sheet");
        exportPdfCommand(window.context());
        QCOMPARE(window.status(), QStringLiteral("Exported PDF ") + pdf);
        const QList<ScriptedUi::Call> items = window.ui.callsOf("item");
        QCOMPARE(items.size(), 2);
        QVERIFY(items.at(0).items.contains("OKI C651"));
        QCOMPARE(items.at(1).text, QStringLiteral("Media ICC profile:"));
        // The preset written above is the only entry, so the list holds nothing else that names a
        // usable profile.
        QCOMPARE(items.at(1).items, QStringList { "Gloss sheet" });
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // /OutputIntents is the catalogue entry under which a PDF states its output profile, so
        // finding it shows that the chosen profile reached the file.
        QVERIFY(file.readAll().contains("/OutputIntents"));
        // Removed so that the preset does not turn up in the media lists of later tests.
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
        // At 300 dpi, 100 mm is 1181.1 pixels and 60 mm is 708.7, rounded to 1181 and 709.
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
        // The manifest takes the base name of the image and replaces its suffix: white.png gives
        // white.white-manifest.json.
        QVERIFY(QFileInfo::exists(folder.filePath("white.white-manifest.json")));

        const QString svg = folder.filePath("sheet.svg");
        window.ui.answer(svg);
        exportSvgCommand(window.context());
        QCOMPARE(window.status(), QStringLiteral("Exported SVG ") + svg);
        int exitCode = -1;
        // A separate renderer has to accept the drawing, which says more than the mere existence
        // of the file.
        runTool("rsvg-convert", { "-o", folder.filePath("check.png"), svg }, &exitCode);
        QCOMPARE(exitCode, 0);
    }

    void realFailureShowsThePluginsLines()
    {
        QTemporaryDir folder;
        outputtest::Window window;
        prepare(window, folder);
        // A plain file named "file" stands where the target path needs a folder, so creating
        // "file/sub" is bound to fail, whatever rights the user has.
        QFile blocker(folder.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The output folder would have to be made inside a plain file: said before any export.
        window.ui.answer(folder.filePath("file/sub/label.epl")).answer("203");
        exportEplCommand(window.context());
        const ScriptedUi::Call box = window.ui.calls.last();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.text, "Could not create the export folder " + folder.filePath("file/sub") + ".");

        // A plug-in's failure shows all its lines, with the places its files were to take.
        QVERIFY(QDir().mkpath(folder.filePath("out")));
        auto *bad = new model::ModelBarcodeObject(prepresstest::mm(5), prepresstest::mm(15), prepresstest::mm(40),
            prepresstest::mm(12), false, model::ModelBarcodeObject::lookupStyle("zint", "code128"), false, false,
            QString(), model::ColorNode(QColor(Qt::black)), QTransform());
        // An empty Code 128 as in everyExportRefusesAFailedLabel, added only now so that the first
        // half of the test fails for the folder alone.
        window.model->addObject(bad);
        window.ui.answer(folder.filePath("out/label.epl")).answer("203");
        exportEplCommand(window.context());
        const ScriptedUi::Call failed = window.ui.calls.last();
        QCOMPARE(failed.icon, QMessageBox::Critical);
        // The box must end with the line that names the chosen path, not the workspace in which
        // the plug-in was writing.
        QVERIFY2(failed.text.endsWith("ERROR EPL export: nothing was written to " + folder.filePath("out/label.epl") + "."),
            qPrintable(failed.text));
        QVERIFY(failed.text.contains(QLatin1String("INFO  EPL export plugin initialized.")));
        // Neither the output file nor a hidden workspace may remain after the failed export.
        QCOMPARE(QDir(folder.filePath("out")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList());
    }
};

QTEST_MAIN(TestExportCommands)
#include "tst_exportcommands.moc"
