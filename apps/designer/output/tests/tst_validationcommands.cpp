/*
 * Runs the validation and audit commands against a scripted user interface and checks the text
 * helpers they share. A test queues its answers in the order the command will ask for them, runs
 * the command, and then examines the recorded calls and a ShownReport filled while the report
 * dialog was open. The merge run test goes further: it exports RIP packages, a white plate proof
 * and the preview layers from one model and requires the same pixels in all of them. The barcode
 * and merge registries are set up once, before the first test.
 */
#include "OutputTestKit.h"
#include "PrepressTestDocuments.h"

#include "output/ExportCommands.h"
#include "output/PluginLookup.h"
#include "output/SeparationPreviewDialog.h"
#include "output/ValidationCommands.h"

#include "barcode/Backends.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "merge/TextKinds.h"
#include "model/ModelBarcodeObject.h"

#include <talv/plugins/ExportSettings.h>
#include <talv/plugins/IExportPlugin.h>

#include <talv/plugins/ValidationReport.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel;
using talv::plugins::ValidationIssue;
using talv::plugins::ValidationReport;

namespace {

// Severity 2 reads as an error, 1 as a warning and other values as information; an object index of
// -1 means no object. The message contains a literal percent sign and a %1, which must reach the
// report untouched, so text that is assembled by repeated arg() calls would show up here.
ValidationIssue issue(int severity, const QString &code, int object = -1, const QVariantMap &details = {})
{
    ValidationIssue result;
    result.severity = severity;
    result.code = code;
    result.title = code + " title";
    result.message = code + " at 100% %1";
    result.objectIndex = object;
    result.details = details;
    return result;
}

// What the report dialog showed, read while it is open.
struct ShownReport
{
    QString title;
    QSize size;
    QString countLine;
    QStringList headers;
    QList<QStringList> rows;
    QList<QColor> rowColors;
};

// Makes a handler for onExec() that copies the dialog's contents and then runs the optional extra
// step while the dialog still exists. It keeps only the pointer, so the ShownReport must live
// until the command returns. Headers and rows are appended, so each report needs a fresh
// ShownReport.
std::function<int(QDialog *)> readReport(ShownReport *shown, const std::function<void(QDialog *)> &more = {})
{
    return [shown, more](QDialog *dialog) {
        shown->title = dialog->windowTitle();
        shown->size = dialog->size();
        shown->countLine = dialog->findChild<QLabel *>("countLabel")->text();
        auto *table = dialog->findChild<QTableWidget *>("issueTable");
        for (int column = 0; column < table->columnCount(); ++column)
            shown->headers << table->horizontalHeaderItem(column)->text();
        for (int row = 0; row < table->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columnCount(); ++column)
                cells << table->item(row, column)->text();
            shown->rows << cells;
            // The first cell stands for its whole row, as the colour depends on the severity shown
            // there.
            shown->rowColors << table->item(row, 0)->foreground().color();
        }
        if (more)
            more(dialog);
        return int(QDialog::Rejected);
    };
}

// Two 2 x 1 inch labels a sheet (whole pixels at 144 and 300 dpi) over three records: a Code 128
// of the record's "code" printed in white and the record's "name" in the spot colour Gold.
std::unique_ptr<model::Model> whiteAndSpotRun(const QTemporaryDir &folder)
{
    QFile csv(folder.filePath("codes.csv"));
    if (!csv.open(QIODevice::WriteOnly))
        return nullptr;
    // Three records on two labels a sheet make two sheets, the second with a single record.
    csv.write("code,name\nQM1001,Ada\nQM2002,Bruno\nQM3003,Cleo\n");
    // Closing writes out the buffered rows before the merge source is given the path.
    csv.close();
    auto model = prepresstest::document(prepresstest::rectSheet(50.8, 25.4, 2, 1));
    // The bars are drawn in black and the white ink setting puts the same object on the white
    // plate.
    auto *code = new model::ModelBarcodeObject(prepresstest::mm(4), prepresstest::mm(3), prepresstest::mm(40),
        prepresstest::mm(12), false, model::ModelBarcodeObject::lookupStyle("zint", "code128"), false, true,
        QStringLiteral("${code}"), model::ColorNode(QColor(Qt::black)), QTransform());
    code->setWhiteInkSettings(prepresstest::white(true));
    model->addObject(code);
    prepresstest::addText(*model, prepresstest::mm(4).pt(), prepresstest::mm(17).pt(), QStringLiteral("${name}"))
        ->setTextColorNode(prepresstest::spotNode(prepresstest::spot("", "Gold", 100, QColor(212, 175, 55))));
    auto *source = merge::Factory::createMerge(merge::TextCsvKeys::id());
    // The source reads from the caller's folder, so that folder has to stay in place while the
    // model is in use.
    source->setSource(csv.fileName());
    model->setMerge(source);
    return model;
}

// The RIP package of the run at dpi, through the real plug-in; the job file, or an empty object.
QJsonObject ripPackage(const model::Model &model, int dpi, const QString &folder)
{
    // The host is local, so the plug-in is used only inside this function and the result leaves as
    // parsed JSON.
    quorvel::CommandPluginHost host;
    talv::plugins::IExportPlugin *rip = quorvel::findExportPlugin(
        &host.manager, outputtest::pluginFolders(), QStringLiteral("com.talv.plugins.export.rip-package"));
    if (!rip)
        return QJsonObject();
    QDir().mkpath(folder);
    // The package needs an input file to refer to; a PDF header line is enough here, because the
    // tests look at the masks and the job file alone.
    QFile payload(folder + "/payload.pdf");
    if (!payload.open(QIODevice::WriteOnly) || payload.write("%PDF-1.4\n") <= 0)
        return QJsonObject();
    payload.close();
    talv::plugins::ExportSettings settings;
    settings.format = QStringLiteral("JOB_JSON");
    settings.dpi = dpi;
    // Two labels of 50.8 mm side by side give the 101.6 mm width, matching the sheet that
    // whiteAndSpotRun() sets up.
    settings.pageSizeMm = QSizeF(101.6, 25.4);
    settings.options.insert(QStringLiteral("inputPath"), payload.fileName());
    const QString job = folder + "/run.job.json";
    // Failures end in an empty object, in which the sheet count reads as 0 and the caller's
    // comparison with 2 fails.
    if (!rip->exportDocument(model, settings, job))
        return QJsonObject();
    QFile file(job);
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Mean of an 8-bit grayscale mask as a percentage, with 255 as full ink: the pixels 0, 128 and 255
// give (0 + 0.502 + 1) / 3, about 50.1. The mask must hold one byte per pixel. An empty one
// divides 0 by 0, and the resulting NaN fails a greater-than check.
double averagePercent(const QImage &mask)
{
    double sum = 0;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            sum += mask.constScanLine(y)[x] / 255.0;
    return sum * 100 / (double(mask.width()) * mask.height());
}

// Column 2 holds the code and column 4 the message, in the five-column audit table as in the
// six-column one. The first matching row wins, and an absent code gives an empty string that fails
// the caller's comparison.
QString messageOf(const ShownReport &shown, const QString &code)
{
    for (const QStringList &row : shown.rows) {
        if (row.value(2) == code)
            return row.value(4);
    }
    return QString();
}

} // namespace

class TestValidationCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        outputtest::isolateUserData();
        // The merge run takes its CSV source from this factory and its Code 128 style from the
        // backends, so both are initialised before any test runs.
        merge::Factory::init();
        barcode::Backends::init();
    }

    void metadataText()
    {
        QCOMPARE(validationMetadataText({}), QString());
        // A QVariantMap is sorted by key, so ai comes out before length although it was given
        // second.
        QCOMPARE(
            validationMetadataText({ { "length", 14 }, { "ai", "01" } }), QStringLiteral("ai=01; length=14"));
        // Lists and maps are written as compact JSON, and an empty value becomes a dash so that
        // its key does not look cut off.
        QCOMPARE(validationMetadataText({ { "list", QVariantList { 1, "a" } },
                     { "map", QVariantMap { { "k", true } } }, { "none", "" } }),
            QStringLiteral("list=[1,\"a\"]; map={\"k\":true}; none=-"));
    }

    void countLineAndTextReport()
    {
        ValidationReport report;
        // Two errors, one warning and three info items: both zeros and the unknown severity 5
        // count as information.
        for (int severity : { 2, 2, 1, 0, 0, 5 })
            report.issues << issue(severity, "c");
        QCOMPARE(
            validationCountLine(report, "none"), QStringLiteral("2 error(s), 1 warning(s), 3 info item(s)."));
        QCOMPARE(validationCountLine(ValidationReport(), "No issue."), QStringLiteral("No issue."));

        ValidationReport small;
        // The first issue carries details and the second none, so the second line must end after
        // the message without a trailing separator. With no summary in the report the metadata
        // section is left out as well.
        small.issues << issue(5, "odd-severity", 0, { { "ai", "01" } }) << issue(2, "bad", -1);
        const QStringList lines = validationReportText("Check", "count", small).split('\n');
        QCOMPARE(lines.at(0), QStringLiteral("Check"));
        // The prefix "Generated: " is 11 characters long, and the rest must parse as an ISO date.
        // The time itself varies, so it is not compared.
        QVERIFY(QDateTime::fromString(lines.at(1).mid(11), Qt::ISODate).isValid());
        QVERIFY(lines.at(1).startsWith("Generated: "));
        QCOMPARE(lines.mid(2),
            (QStringList { "count", "", "Issues:",
                "Info | object=0 | odd-severity | odd-severity title | odd-severity at 100% %1 | ai=01",
                "Error | object=- | bad | bad title | bad at 100% %1" }));

        ValidationReport empty;
        // A zero is still a value: it is listed under the metadata, while the empty issue list is
        // written out as none.
        empty.summary.insert("barcodeCount", 0);
        QCOMPARE(validationReportText("Check", "No issue.", empty).split('\n').mid(2),
            (QStringList { "No issue.", "", "Report metadata:", "barcodeCount=0", "", "Issues:", "- none" }));
    }

    void barcodeValidationReport()
    {
        QTemporaryDir home;
        outputtest::Window window;
        ShownReport shown;
        const QString saved = home.filePath("report.txt");
        // Two answers for two presses of the save button. The second path lies in a folder that
        // does not exist, so that write has to fail.
        window.ui.answer(saved).answer(home.filePath("missing/folder/report.txt"));
        // The buttons are clicked from inside the handler because the dialog is open only during
        // exec().
        window.ui.onExec(readReport(&shown, [](QDialog *dialog) {
            dialog->findChild<QPushButton *>("copyReportButton")->click();
            dialog->findChild<QPushButton *>("saveReportButton")->click();
            dialog->findChild<QPushButton *>("saveReportButton")->click();
        }));
        barcodeValidationCommand(window.context());

        QCOMPARE(shown.title, QStringLiteral("Barcode Validation"));
        QCOMPARE(shown.size, QSize(920, 520));
        QCOMPARE(shown.countLine, QStringLiteral("0 error(s), 0 warning(s), 1 info item(s)."));
        QCOMPARE(
            shown.headers, (QStringList { "Severity", "Object", "Code", "Title", "Message", "Details" }));
        QCOMPARE(shown.rows,
            (QList<QStringList> { { "Info", "-", "barcode-none", "No barcode object",
                "The document contains no barcode object.", "" } }));
        QCOMPARE(shown.rowColors.at(0), QColor(0x15, 0x65, 0xC0));

        // The time line sits in the middle of the text, so the report is checked by its start, its
        // metadata and its end.
        const QString copied = QApplication::clipboard()->text();
        QVERIFY(copied.startsWith("Barcode Validation\nGenerated: "));
        QVERIFY(copied.contains("\nReport metadata:\nbarcodeCount=0\n"));
        QVERIFY(copied.endsWith(
            "Info | object=- | barcode-none | No barcode object | The document contains no barcode object."));
        const QList<ScriptedUi::Call> saves = window.ui.callsOf("save");
        QCOMPARE(saves.at(0).title, QStringLiteral("Save Validation Report"));
        QCOMPARE(saves.at(0).text, QDir::home().filePath("quillmark-creator-barcode-validation.txt"));
        QCOMPARE(saves.at(0).filter, QStringLiteral("Text files (*.txt);;All files (*)"));
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The saved file must equal the clipboard text in full, time line included.
        QCOMPARE(QString::fromUtf8(file.readAll()), copied);
        // Only the second save may produce a message. The status line still shows the success of
        // the first, so a failed save leaves it alone.
        QCOMPARE(window.ui.messages(), QStringList { "Could not write the validation report." });
        QCOMPARE(window.status(), QStringLiteral("Barcode validation report saved."));
    }

    void inkCoverageAuditAsksAndPasses()
    {
        outputtest::Window window;
        prepresstest::addBox(*window.model, 0, 0, 200, 200);
        ShownReport shown;
        // The script follows the audit's questions: accept the colour page, choose 144 dpi, set
        // the warning threshold to 50. The last handler then reads the report.
        window.ui.onExec([](QDialog *) { return int(QDialog::Accepted); }).answer("144").answer(50.0);
        window.ui.onExec(readReport(&shown));
        inkCoverageAuditCommand(window.context());

        const QList<ScriptedUi::Call> calls = window.ui.calls;
        QCOMPARE(window.ui.kinds(), (QStringList { "exec", "item", "decimal", "exec" }));
        QCOMPARE(calls.at(1).items, (QStringList { "72", "96", "144", "203", "300" }));
        // Index 1 preselects 96 dpi, so the 144 given above is a real change and not the default
        // coming back.
        QCOMPARE(calls.at(1).current, 1);
        QCOMPARE(calls.at(1).text, QStringLiteral("Audit resolution (DPI):"));
        // The proposed threshold is 280 in a range of 0 to 400, the sum of four inks at 100% each.
        QCOMPARE((QList<double> { calls.at(2).value.toDouble(), calls.at(2).minimum, calls.at(2).maximum }),
            (QList<double> { 280, 0, 400 }));
        QCOMPARE(calls.at(2).decimals, 0);
        QCOMPARE(shown.size, QSize(980, 560));
        QCOMPARE(shown.headers.size(), 5);

        // The plug-in reports the resolution and thresholds it was given.
        const QStringList average = shown.rows.value(0);
        // The message is passed along as the failure text, which shows the whole row when the
        // check does not hold.
        QVERIFY2(average.value(4).endsWith("at 144 dpi."), qPrintable(average.join('|')));
        const QStringList tac = shown.rows.value(1);
        // The answered 50 appears as the warning threshold, while the error threshold of 340 was
        // never asked for. A warning rather than an error means the peak coverage lies between the
        // two.
        QCOMPARE(tac.value(2), QStringLiteral("coverage-tac-max"));
        QCOMPARE(tac.value(0), QStringLiteral("Warning"));
        QVERIFY(tac.value(4).endsWith("Warning threshold=50%, error threshold=340%."));
        QCOMPARE(shown.rowColors.at(1), QColor(0xB2, 0x6A, 0x00));
    }

    // A merge run whose white and spot objects take their contents from the records: the white
    // plate proof, the separations preview, the ink audit and the RIP package all show the white
    // and spot pixels of the run's first label, the RIP package's first sheet holding that label
    // where it prints; and the RIP package holds each sheet's own plates.
    void proofsOfAMergeRunAgree()
    {
        // Declared before the window, so that the folder with the CSV file is removed only after
        // the model is gone.
        QTemporaryDir folder;
        outputtest::Window window;
        window.model = whiteAndSpotRun(folder);
        QVERIFY(window.model);

        // One package per resolution: the 300 dpi masks are compared with the exported plate, the
        // 144 dpi masks with the preview.
        const QJsonObject rip144 = ripPackage(*window.model, 144, folder.filePath("rip144"));
        const QJsonObject rip300 = ripPackage(*window.model, 300, folder.filePath("rip300"));
        QCOMPARE(rip144.value("sheets").toInt(), 2);
        const QJsonArray whiteSheets = rip300.value("white").toObject().value("sheetMasks").toArray();
        QCOMPARE(whiteSheets.size(), 2);
        const QImage ripWhite300(folder.filePath("rip300/" + whiteSheets.at(0).toString()));
        // The file under the plain name is used as the first sheet, and the comparison with the
        // preview below confirms it.
        const QImage ripWhite144(folder.filePath("rip144/run.white.png"));
        const QJsonArray spots = rip144.value("color").toObject().value("spotSeparations").toArray();
        QCOMPARE(spots.size(), 1);
        const QImage ripGold144(folder.filePath("rip144/" + spots.at(0).toObject().value("maskPath").toString()));
        // A label of 2 x 1 inch covers 600 x 300 px at 300 dpi and 288 x 144 px at 144 dpi. Whole
        // numbers let the label be cut from the sheet without resampling.
        const QRect first300(0, 0, 600, 300);
        const QRect first144(0, 0, 288, 144);
        // The second label of the sheet shows another record, the second sheet the third one.
        QVERIFY(ripWhite300.copy(first300) != ripWhite300.copy(first300.translated(600, 0)));
        QVERIFY(QImage(folder.filePath("rip300/" + whiteSheets.at(1).toString())).copy(first300)
            != ripWhite300.copy(first300));

        // File > Export White Plate Proof at 300 dpi.
        const QString plate = folder.filePath("white.png");
        // The path answers the save dialog and the text 300 the resolution question, in that
        // order.
        window.ui.answer(plate).answer("300");
        exportWhitePlateCommand(window.context());
        QCOMPARE(window.status(), "Exported white plate proof " + plate);
        // Comparing QImages takes the pixel format into account, so the plate is brought to 8-bit
        // grayscale first.
        const QImage whitePlate = QImage(plate).convertToFormat(QImage::Format_Grayscale8);
        // Guards against two blank images passing as equal.
        QVERIFY(prepresstest::maxGray(whitePlate) == 255);
        QCOMPARE(whitePlate, ripWhite300.copy(first300));
        QFile manifest(folder.filePath("white.white-manifest.json"));
        QVERIFY(manifest.open(QIODevice::ReadOnly));
        QVERIFY(QJsonDocument::fromJson(manifest.readAll()).object().value("hasPixels").toBool());

        // The separations preview.
        QList<SeparationLayer> layers;
        // The layers are copied out while the dialog is open and used after it has closed. The
        // cast is unchecked, so this handler must be queued only for the preview command.
        window.ui.onExec([&layers](QDialog *dialog) {
            layers = static_cast<SeparationPreviewDialog *>(dialog)->layers();
            return int(QDialog::Rejected);
        });
        separationPreviewCommand(window.context());
        QCOMPARE(layers.size(), 2);
        QCOMPARE(layers.at(0).name, QStringLiteral("White"));
        // The preview shows one label and the package a whole sheet, hence the cut; both are at
        // 144 dpi.
        QCOMPARE(layers.at(0).mask, ripWhite144.copy(first144));
        QCOMPARE(layers.at(1).name, QStringLiteral("Gold"));
        QCOMPARE(layers.at(1).mask, ripGold144.copy(first144));

        // The ink audit at 144 dpi measures the same plates.
        ShownReport shown;
        // Same resolution as the preview, so the averages in the report can be recomputed from the
        // layers already collected.
        window.ui.onExec([](QDialog *) { return int(QDialog::Accepted); }).answer("144").answer(280.0);
        window.ui.onExec(readReport(&shown));
        inkCoverageAuditCommand(window.context());
        const double white = averagePercent(layers.at(0).mask);
        const double gold = averagePercent(layers.at(1).mask);
        // Without some ink on both plates the messages could agree on 0.00% and say nothing.
        QVERIFY(white > 0.1 && gold > 0.1);
        // The expected figure is rounded to two decimals in the same way as in the report's text.
        QCOMPARE(messageOf(shown, "coverage-white"),
            QStringLiteral("Average white/underprint coverage is %1%.").arg(white, 0, 'f', 2));
        QCOMPARE(messageOf(shown, "coverage-spot"),
            QStringLiteral("Spot Gold average coverage is %1%.").arg(gold, 0, 'f', 2));
    }

    // The CMYK figures of the audit are of the sheet that prints: without merge data a full sheet
    // of labels, not its first label alone.
    void inkAuditMeasuresTheSheetThatPrints()
    {
        outputtest::Window window;
        window.model = prepresstest::document(prepresstest::rectSheet(50, 30, 2, 1));
        // The box fills its label completely. If only one of the two labels were drawn on the
        // sheet, K would come out near 50%.
        prepresstest::addBox(*window.model, 0, 0, prepresstest::mm(50).pt(), prepresstest::mm(30).pt());
        ShownReport shown;
        window.ui.onExec([](QDialog *) { return int(QDialog::Accepted); }).answer("72").answer(280.0);
        window.ui.onExec(readReport(&shown));
        inkCoverageAuditCommand(window.context());
        // Black over both labels, edges antialiased: all but a sliver of the page is K.
        const QString average = messageOf(shown, "coverage-cmyk-average");
        // When the message has no such figure the capture is empty and converts to 0, so the check
        // fails instead of passing by accident.
        const QRegularExpression black(QStringLiteral("K=(\\d+\\.\\d\\d)%"));
        QVERIFY2(black.match(average).captured(1).toDouble() > 99, qPrintable(average));
    }

    void checksStopWithoutMessages()
    {
        outputtest::Window window;
        // Cancelled colour page, resolution and threshold.
        inkCoverageAuditCommand(window.context());
        // Each round gets one question further than the last: first the colour page is accepted
        // and the resolution cancelled, then the resolution is answered and the threshold
        // cancelled.
        window.ui.onExec([](QDialog *) { return int(QDialog::Accepted); }).cancel();
        inkCoverageAuditCommand(window.context());
        window.ui.onExec([](QDialog *) { return int(QDialog::Accepted); }).answer("96").cancel();
        inkCoverageAuditCommand(window.context());
        // Nothing is scripted for this command, so its first dialog counts as cancelled, like the
        // very first call above.
        colorRipAuditCommand(window.context());
        QVERIFY(window.ui.messages().isEmpty());

        // With no folder to search the plug-in cannot be found. That is reported as critical,
        // unlike the missing document below.
        window.folders = QStringList();
        prepressValidationCommand(window.context());
        QCOMPARE(window.ui.messages(), QStringList { "The prepress validation plugin is not available." });
        QCOMPARE(window.ui.calls.last().icon, QMessageBox::Critical);

        // Recorded calls add up over the test, so they are cleared to leave only the next message.
        window.ui.calls.clear();
        window.model.reset();
        // The plug-in folders are still empty here, so the expected text also shows that the
        // document is checked before the plug-in is looked up.
        colorRipAuditCommand(window.context());
        QCOMPARE(window.ui.messages(),
            QStringList { "Open or create a label document before running the Color/RIP audit." });
        QCOMPARE(window.ui.calls.last().icon, QMessageBox::Information);
    }

    void otherChecksReachTheirPlugins()
    {
        outputtest::Window window;
        ShownReport prepress;
        // This check asks nothing beforehand: the only dialog it opens is the report.
        window.ui.onExec(readReport(&prepress));
        prepressValidationCommand(window.context());
        QCOMPARE(window.ui.kinds(), QStringList { "exec" });
        QCOMPARE(prepress.title, QStringLiteral("Prepress Validation"));

        ShownReport colorRip;
        // Two dialogs in a row: the first handler accepts the settings, the second reads the
        // report that follows.
        window.ui.onExec([](QDialog *) { return int(QDialog::Accepted); }).onExec(readReport(&colorRip));
        colorRipAuditCommand(window.context());
        QCOMPARE(colorRip.title, QStringLiteral("Color/RIP Audit"));
        QCOMPARE(colorRip.size, QSize(980, 560));
        QVERIFY(!colorRip.rows.isEmpty());
    }
};

QTEST_MAIN(TestValidationCommands)
#include "tst_validationcommands.moc"
