// The resolution of a CUPS printer as a print finds it: the job's driver options, the queue's
// own setting, its driver's current choice. Over a private scheduler.
#include "print/PrinterResolution.h"
#include "print/tests/CupsSandbox.h"

#include <QtTest>

using namespace talv::print;

// Checks the resolution lookup against two queues of a private CUPS scheduler, and the text
// parsers behind it against fixed listings. Qt Test runs initTestCase() first, which starts the
// scheduler, adds the queues and points CUPS_SERVER at it; printer() relies on all three. The rows
// of printer_data() drive printer(), which sets a queue's default before it asks for the
// resolution. The queues keep their settings from row to row, so a row that depends on a default
// has to set it itself.
class TestPrinterResolution : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString missing = CupsSandbox::missingRequirement();
        // A skip inside initTestCase() skips every test of the class, listings() included.
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        QString error;
        QVERIFY2(mCups.start(&error), qPrintable(error));
        QVERIFY2(mCups.addFileQueue("Office", nullptr, &error), qPrintable(error));
        // Thermal gets a driver with a Resolution option, unlike Office, which stands for the
        // queue that expects 0.
        QVERIFY2(mCups.addFileQueue("Thermal", nullptr, &error, false,
                     CupsSandbox::resolutionOptions({ "203dpi", "300dpi" })),
            qPrintable(error));
        // lpoptions, run by the code under test, finds the scheduler through the environment.
        qputenv("CUPS_SERVER", mCups.socketPath().toLocal8Bit());
    }

    void printer_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("queueResolution"); // set with lpadmin
        QTest::addColumn<QStringList>("jobOptions");
        QTest::addColumn<int>("dpi");
        QTest::newRow("set for the queue") << "Thermal"
                                           << "203dpi" << QStringList() << 203;
        QTest::newRow("chosen in the dialog") << "Thermal"
                                              << "203dpi" << QStringList { "Resolution", "300dpi" } << 300;
        // Unequal dots have no single figure, so the answer is 0 and not the queue's 203: the
        // job's option still outranks the default.
        QTest::newRow("dots not square") << "Thermal"
                                         << "203dpi" << QStringList { "Resolution", "300x600dpi" } << 0;
        QTest::newRow("other job options") << "Thermal"
                                           << "300dpi" << QStringList { "PageSize", "A4" } << 300;
        QTest::newRow("driver without a resolution") << "Office" << QString() << QStringList() << 0;
        QTest::newRow("no such printer") << "Gone" << QString() << QStringList() << 0;
    }
    void printer()
    {
        QFETCH(QString, printer);
        QFETCH(QString, queueResolution);
        QFETCH(QStringList, jobOptions);
        QFETCH(int, dpi);
        // Rows with an empty value leave the scheduler as it is, so no lpadmin call names the
        // absent queue "Gone".
        if (!queueResolution.isEmpty())
            QCOMPARE(
                mCups.runClient("lpadmin", { "-p", printer, "-o", "Resolution-default=" + queueResolution }),
                0);
        QCOMPARE(printerDotsPerInch(printer, jobOptions), dpi);
    }

    // What lpoptions prints for a queue, and for its driver's options with -l.
    void listings()
    {
        QCOMPARE(resolutionOfQueueOptions(
                     "copies=1 printer-location='Test bench' Resolution=300dpi sides=one-sided"),
            300);
        QCOMPARE(resolutionOfQueueOptions("copies=1 job-sheets=none,none"), 0);
        QCOMPARE(
            resolutionOfDriverOptions(
                "PageSize/Media Size: *A4 Letter\nResolution/Output Resolution: 203dpi *300dpi 600dpi\n"),
            300);
        // The star marks the current choice wherever it stands in the list; 600x600 is square and
        // counts as 600.
        QCOMPARE(resolutionOfDriverOptions("Resolution/Resolution: *600x600dpi 300dpi"), 600);
        QCOMPARE(resolutionOfDriverOptions("Resolution/Resolution: *300x600dpi 600dpi"), 0);
        QCOMPARE(resolutionOfDriverOptions("ColorModel/Color Mode: *Gray\nMyResolution/Other: *300dpi"), 0);
        QCOMPARE(resolutionOfChoice("Normal"), 0);
    }

private:
    CupsSandbox mCups;
};

QTEST_MAIN(TestPrinterResolution)
#include "tst_printerresolution.moc"
