#include "CupsSandbox.h"
#include "OutputTestKit.h"
#include "PrepressTestDocuments.h"

#include "output/DirectPrintCommand.h"

#include "barcode/Backends.h"
#include "format/XmlLabelParser.h"
#include "merge/Factory.h"
#include "templates/Db.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel;

// Direct printing through the real CUPS print-backend plug-in against a private scheduler.
class TestDirectPrint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        outputtest::isolateUserData();
        const QString missing = CupsSandbox::missingRequirement();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        QString error;
        QVERIFY2(mCups.start(&error), qPrintable(error));
        QVERIFY2(mCups.addFileQueue("Office", nullptr, &error), qPrintable(error));
        QVERIFY2(mCups.addFileQueue("Label", nullptr, &error, true), qPrintable(error));
        QVERIFY2(mCups.addFileQueue("Closed", nullptr, &error), qPrintable(error));
        QVERIFY2(mCups.addFileQueue("Sample", nullptr, &error), qPrintable(error));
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
        file.close();
        const QString batch = folder.filePath("batch.pdf");
        const QString error = outputtest::runBatch({}, outputtest::sampleProject(), batch);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const QStringList printedPages = outputtest::pageTexts(printed);
        QCOMPARE(printedPages.size(), 2);
        QCOMPARE(printedPages, outputtest::pageTexts(batch));
        for (const QString &page : printedPages)
            QCOMPARE(page.count(QStringLiteral("Quillmark Supply Co.")), 10);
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
        QCOMPARE(window.ui.kinds(), QStringList { "item" });

        window.ui.calls.clear();
        window.folders = QStringList();
        printViaBackendCommand(window.context());
        QCOMPARE(window.ui.messages(),
            QStringList { "The PDF export plugin or CUPS print backend plugin is not available." });

        window.ui.calls.clear();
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
    CupsSandbox mCups;
};

QTEST_MAIN(TestDirectPrint)
#include "tst_directprint.moc"
