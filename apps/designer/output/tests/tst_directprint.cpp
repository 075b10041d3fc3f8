/*
 * Prints through printViaBackendCommand to a private CUPS scheduler and examines what arrives in
 * each queue's output file. The scheduler and its queues are started once, before the tests, and
 * CUPS_SERVER directs the client tools to it, so both are shared state. A test scripts the printer
 * choice, runs the command, and then checks the status line, the PDF that reached the queue, or
 * the message box shown. A barcode row may change a queue's resolution, and the test without a
 * scheduler swaps CUPS_SERVER and puts it back.
 */
#include "CupsSandbox.h"
#include "OutputTestKit.h"
#include "PrepressTestDocuments.h"

#include "output/DirectPrintCommand.h"
#include "output/ExportCommands.h"

#include "barcode/Backends.h"
#include "format/XmlLabelParser.h"
#include "merge/Factory.h"
#include "model/ModelBarcodeObject.h"
#include "templates/Db.h"

#include <QTemporaryDir>
#include <QtTest>

#include <numeric>

using namespace quorvel;

// Direct printing through the real CUPS print-backend plug-in against a private scheduler.
class TestDirectPrint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        outputtest::isolateUserData();
        // An empty string means that nothing is missing. QSKIP inside initTestCase skips the whole
        // test class, not just this function.
        const QString missing = CupsSandbox::missingRequirement();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        QString error;
        QVERIFY2(mCups.start(&error), qPrintable(error));
        QVERIFY2(mCups.addFileQueue("Office", nullptr, &error), qPrintable(error));
        // The prompt is expected to preselect this queue, the only one added with true as its last
        // argument. Tests answer with other names, so a command that ignored the choice would be
        // noticed.
        QVERIFY2(mCups.addFileQueue("Label", nullptr, &error, true), qPrintable(error));
        QVERIFY2(mCups.addFileQueue("Closed", nullptr, &error), qPrintable(error));
        QVERIFY2(mCups.addFileQueue("Sample", nullptr, &error), qPrintable(error));
        // Thermal offers two resolutions, and barcodesOnThePrintersDots switches between them with
        // lpadmin.
        QVERIFY2(mCups.addFileQueue("Thermal", nullptr, &error, false,
                     CupsSandbox::resolutionOptions({ "203dpi", "300dpi" })),
            qPrintable(error));
        // Closed exists but rejects jobs, which gives refusedJobShowsTheSpoolersError its error.
        QCOMPARE(mCups.runClient("cupsreject", { "Closed" }), 0);
        // The backend's lp and lpstat inherit this.
        qputenv("CUPS_SERVER", mCups.socketPath().toLocal8Bit());
    }

    void printsTheSheetOnTheChosenQueue()
    {
        outputtest::Window window;
        window.model = prepresstest::document(prepresstest::rectSheet(50, 30, 2, 1));
        window.model->setFileName("/tmp/shop order.talv");
        prepresstest::addBox(*window.model, 5, 5, 20, 10);
        window.ui.answer("Office");
        printViaBackendCommand(window.context());

        QCOMPARE(window.permissionAsks, QStringList { "print|direct printing" });
        const ScriptedUi::Call prompt = window.ui.calls.at(0);
        QCOMPARE(prompt.title, QStringLiteral("macOS/CUPS Print Backend"));
        QCOMPARE(prompt.text, QStringLiteral("Printer:"));
        QVERIFY(prompt.items.contains("Office"));
        QCOMPARE(prompt.items.at(prompt.current), QStringLiteral("Label"));
        // The job id is the fourth word of the status: "Submitted print job Office-12 to Office"
        // would give "Office-12", the key under which the job's control data is looked up.
        QVERIFY2(window.status().startsWith("Submitted print job Office-"), qPrintable(window.status()));
        QVERIFY(window.status().endsWith(" to Office"));
        const QByteArray printed = mCups.waitForOutput("Office");
        QVERIFY(printed.startsWith("%PDF"));
        // One copy of the whole sheet, titled with the document's name.
        const QString jobId = window.status().section(' ', 3, 3);
        QVERIFY(mCups.jobControlData(jobId).contains("shop order"));
    }

    // The bundled sample (20 records, 10 labels a sheet) goes to the printer as the batch
    // renderer prints it: the same pages, each with the same labels in the same order.
    void sampleJobEqualsTheBatchRenderers()
    {
        // Reading and rendering the sample needs the templates, merge sources and barcode
        // backends, which initTestCase does not set up in this class.
        model::Db::init();
        merge::Factory::init();
        barcode::Backends::init();
        outputtest::Window window;
        window.model.reset(model::XmlLabelParser::readFile(outputtest::sampleProject()));
        QVERIFY(window.model);
        window.ui.answer("Sample");
        printViaBackendCommand(window.context());
        QVERIFY2(window.status().startsWith("Submitted print job Sample-"),
            qPrintable(window.status() + window.ui.messages().join(QLatin1Char('\n'))));

        QTemporaryDir folder;
        const QString printed = folder.filePath("printed.pdf");
        QFile file(printed);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(mCups.waitForOutput("Sample"));
        // Closed before pageTexts opens the file by its path, so that the buffered bytes are on
        // disk.
        file.close();
        const QString batch = folder.filePath("batch.pdf");
        const QString error = outputtest::runBatch({}, outputtest::sampleProject(), batch);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const QStringList printedPages = outputtest::pageTexts(printed);
        QCOMPARE(printedPages.size(), 2);
        // Comparing the text page by page also catches labels that are all present but in another
        // order or on another sheet.
        QCOMPARE(printedPages, outputtest::pageTexts(batch));
        for (const QString &page : printedPages)
            QCOMPARE(page.count(QStringLiteral("Quillmark Supply Co.")), 10);
    }

    // The job for a queue of known resolution has every module of a barcode on whole dots of
    // that printer: rasterized at its resolution without antialiasing, a Code 128 of 0.33 mm
    // modules (2.64 dots at 203 dpi, 3.90 at 300) has bars and spaces of 3 and 4 dots a module.
    // A queue of unknown resolution, like a PDF export, gets exact widths.
    void barcodesOnThePrintersDots_data()
    {
        QTest::addColumn<QString>("queue"); // empty: File > Export PDF
        QTest::addColumn<QString>("resolution"); // set for the queue with lpadmin
        QTest::addColumn<int>("dpi"); // the raster the driver makes
        QTest::addColumn<int>("dotsPerModule"); // 0: not whole dots
        QTest::newRow("thermal at 203") << "Thermal"
                                        << "203dpi" << 203 << 3;
        QTest::newRow("thermal set to 300") << "Thermal"
                                            << "300dpi" << 300 << 4;
        QTest::newRow("unknown resolution") << "Office" << QString() << 203 << 0;
        QTest::newRow("PDF export") << QString() << QString() << 203 << 0;
    }
    void barcodesOnThePrintersDots()
    {
        QFETCH(QString, queue);
        QFETCH(QString, resolution);
        QFETCH(int, dpi);
        QFETCH(int, dotsPerModule);
        barcode::Backends::init();
        const QList<int> modules = outputtest::code128Modules("TALV2041");
        QVERIFY(!modules.isEmpty());
        // The symbol's total width in modules, without quiet zones. A symbol of 100 modules would
        // get an object of (100 + 20) * 0.33 = 39.6 mm, which leaves 0.33 mm for each module.
        const int width = std::accumulate(modules.begin(), modules.end(), 0);
        outputtest::Window window;
        window.model = prepresstest::document(prepresstest::rectSheet(70, 30));
        // Off the dots, so that nothing lands on them by chance; quiet zones of 10 modules a side.
        window.model->addObject(new model::ModelBarcodeObject(prepresstest::mm(5.3), prepresstest::mm(4.1),
            prepresstest::mm((width + 20) * 0.33), prepresstest::mm(15), false,
            model::ModelBarcodeObject::lookupStyle("zint", "code128"), false, false, "TALV2041",
            model::ColorNode(QColor(Qt::black)), QTransform()));

        QTemporaryDir folder;
        const QString pdf = folder.filePath("job.pdf");
        if (queue.isEmpty()) {
            window.ui.answer(pdf).answer(int(QMessageBox::No));
            exportPdfCommand(window.context());
            QCOMPARE(window.status(), "Exported PDF " + pdf);
        } else {
            if (!resolution.isEmpty())
                QCOMPARE(mCups.runClient("lpadmin", { "-p", queue, "-o", "Resolution-default=" + resolution }), 0);
            // Thermal serves two rows and Office also served an earlier test, so the old output
            // goes first; the job read below cannot then be a previous one.
            QFile::remove(mCups.outputPath(queue));
            window.ui.answer(queue);
            printViaBackendCommand(window.context());
            QVERIFY2(window.status().startsWith("Submitted print job " + queue + '-'),
                qPrintable(window.status() + window.ui.messages().join(QLatin1Char('\n'))));
            const QByteArray job = mCups.waitForOutput(queue);
            QVERIFY(job.startsWith("%PDF"));
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(job) == job.size());
        }
        const QImage page = outputtest::printerRaster(pdf, dpi);
        QVERIFY(!page.isNull());

        // Reads one scan line through the middle of the bars: the top at 4.1 mm plus half of the
        // 15 mm height is 11.6 mm, which is row 93 at 203 dpi and row 137 at 300 dpi.
        const QList<int> runs = outputtest::barRuns(page, qRound((4.1 + 7.5) / 25.4 * dpi));
        // Rows that expect no whole dots carry 0, which would scale every run to nothing. They are
        // compared with 3 dots a module, the result they must not have.
        const QList<int> whole = barruns::scaledRuns(modules, std::max(dotsPerModule, 3));
        if (dotsPerModule > 0) {
            QCOMPARE(runs, whole);
        } else {
            QVERIFY(runs != whole);
            const int span = barruns::runSpan(runs);
            // Exact widths keep the true size within two dots: 100 modules would span about 264
            // dots at 203 dpi, against 300 if each were rounded up to 3.
            QVERIFY2(qAbs(span - width * 0.33 / 25.4 * dpi) <= 2, qPrintable(QString::number(span)));
        }
    }

    void refusedJobShowsTheSpoolersError()
    {
        outputtest::Window window;
        window.ui.answer("Closed");
        printViaBackendCommand(window.context());
        const ScriptedUi::Call box = window.ui.calls.last();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY2(box.text.contains("not accepting jobs"), qPrintable(box.text));
        QVERIFY(window.status().isEmpty());
    }

    void cancelledPromptAndMissingPieces()
    {
        outputtest::Window window;
        window.ui.cancel();
        printViaBackendCommand(window.context());
        // The printer prompt is the only call, so cancelling it ends the command without a
        // message.
        QCOMPARE(window.ui.kinds(), QStringList { "item" });

        window.ui.calls.clear();
        window.folders = QStringList();
        printViaBackendCommand(window.context());
        QCOMPARE(window.ui.messages(),
            QStringList { "The PDF export plugin or CUPS print backend plugin is not available." });

        window.ui.calls.clear();
        // The folder list is still empty here, so getting the message about the document shows
        // that the document is checked before the plug-ins.
        window.model.reset();
        printViaBackendCommand(window.context());
        QCOMPARE(window.ui.messages(), QStringList { "No label document is available to print." });
    }

    void noSchedulerShowsTheBackendsWarning()
    {
        const QByteArray saved = qgetenv("CUPS_SERVER");
        QTemporaryDir nowhere;
        qputenv("CUPS_SERVER", nowhere.filePath("no.sock").toLocal8Bit());
        outputtest::Window window;
        printViaBackendCommand(window.context());
        // Restored before the comparisons, because a failing QCOMPARE returns at once and would
        // leave later tests pointing at a socket that does not exist.
        qputenv("CUPS_SERVER", saved);
        QCOMPARE(window.ui.calls.size(), 1);
        QCOMPARE(window.ui.calls.at(0).icon, QMessageBox::Warning);
        // The backend's warning with lpstat's own reason.
        QCOMPARE(window.ui.calls.at(0).text,
            QStringLiteral(
                "WARN  CUPS print backend: lpstat returned no printer list. (lpstat exited with code 1: "
                "lpstat: Scheduler is not running.)"));
    }

private:
    // One scheduler serves the whole class, so a queue setting such as Thermal's resolution lasts
    // from one data row to the next until it is set again.
    CupsSandbox mCups;
};

QTEST_MAIN(TestDirectPrint)
#include "tst_directprint.moc"
