/*
 * Tests how PrintBackendManager picks, lists, owns and destroys its backends, and how
 * QtPrintBackend describes printers and refuses to print files. The manager tests use FakeBackend,
 * which writes its calls and its destruction into a list owned by the test, so order and routing
 * can be compared as text. The Qt tests need printers, which initTestCase provides by starting a
 * private CUPS scheduler before Qt first looks for any. Where that scheduler can't start, the
 * tests that depend on its queues are skipped and the others still run.
 */
#include "print/PrintBackendManager.h"
#include "print/QtPrintBackend.h"
#include "print/tests/CupsSandbox.h"

#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace talv::print;

namespace {

// A backend with one printer "p1" (or none) that records what was asked of it.
class FakeBackend : public IPrintBackend
{
public:
    // The log is borrowed and may be null. When given, it must outlive the backend, because the
    // destructor writes to it too; tests therefore declare the list before the manager.
    FakeBackend(const QString &id, QStringList *log, bool hasPrinter = true)
        : mId(id)
        , mLog(log)
        , mHasPrinter(hasPrinter)
    { }
    ~FakeBackend() override
    {
        // Makes ownership visible: a test can tell when the manager let go of a backend, and in
        // which order.
        if (mLog) {
            *mLog << QStringLiteral("destroyed ") + mId;
        }
    }
    QString backendId() const override { return mId; }
    QString backendName() const override { return mId; }
    QList<PrinterInfo> listPrinters() const override
    {
        if (!mHasPrinter) {
            return {};
        }
        PrinterInfo p;
        // The backend id is put in front so that a merged list shows where each printer came from.
        // printerState and printFile expect the bare "p1" instead.
        p.id = mId + QStringLiteral(":p1");
        return { p };
    }
    int printerState(const QString &printerId) const override
    {
        // The one printer is reported as offline on purpose. A successful job through the manager
        // then proves that only the unknown state is refused, not a printer that merely isn't
        // ready.
        return mHasPrinter && printerId == QStringLiteral("p1") ? PrinterStateOffline : PrinterStateUnknown;
    }
    bool printFile(
        const QString &printerId, const QString &, const PrintSettings &, PrintResult &result) override
    {
        // Keeps the rule that each call starts from a clean result. The file path isn't looked at,
        // so routing tests need no real file.
        result.reset();
        if (mLog) {
            *mLog << QStringLiteral("print ") + mId + QLatin1Char(' ') + printerId;
        }
        result.ok = true;
        result.jobId = mId;
        return true;
    }

private:
    QString mId;
    // Not owned; null means nothing is recorded.
    QStringList *mLog;
    bool mHasPrinter;
};

// Reduces printers to their ids in the order given, so that lists can be compared and printed by
// the test macros without comparing whole PrinterInfo values.
QStringList printerIds(const QList<PrinterInfo> &printers)
{
    QStringList ids;
    for (const PrinterInfo &p : printers) {
        ids << p.id;
    }
    return ids;
}

} // namespace

// The slots run in the order of declaration, with initTestCase once before the first. A slot
// ending in "_data" supplies the rows for the slot it is named after.
class TestPrintBackends : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void managerPrintRouting_data();
    void managerPrintRouting();
    void managerKeepsFirstBackendAndDefault();
    void managerListsPrinters();
    void managerDestroysLastAddedFirst();
    void resultIsResetByEveryCall();

    void qtStateConversion_data();
    void qtStateConversion();
    void qtBackendRefusesWithoutPrinter();
    void qtBackendListsSystemPrinters();
    void qtBackendRefusesToPrintFiles_data();
    void qtBackendRefusesToPrintFiles();
    void nativeManager();

private:
    // Null when the private scheduler or one of its queues could not be set up; tests that need
    // the queues check this and skip with the text in mCupsError.
    std::unique_ptr<CupsSandbox> mCups;
    QString mCupsError;
    // One folder for the whole run, so files written by one data row are still there for the next.
    QTemporaryDir mDir;
};

void TestPrintBackends::initTestCase()
{
    QVERIFY(mDir.isValid());
    // The private scheduler has to be in place before Qt first asks CUPS for printers.
    mCups = std::make_unique<CupsSandbox>();
    // The steps run in this order and stop at the first failure, so mCupsError keeps the reason
    // for that one. The queue added with true is the one that qtBackendListsSystemPrinters expects
    // to be the default.
    if (!mCups->start(&mCupsError)
        || !mCups->addFileQueue(QStringLiteral("talv_label_a"), nullptr, &mCupsError, true)
        || !mCups->addFileQueue(QStringLiteral("talv_label_b"), nullptr, &mCupsError)) {
        // Not a failure of the suite: a machine without a usable scheduler still runs the manager
        // tests.
        mCups.reset();
    } else {
        // The CUPS client library reads this variable to find its server. It is set only when both
        // queues exist; otherwise Qt would be pointed at a scheduler that isn't ready.
        qputenv("CUPS_SERVER", mCups->socketPath().toLocal8Bit());
    }
}

// Each row builds a manager from "backends" (ids; "!" before an id: a backend without
// printers), then sets "setDefault" when given, and prints.
void TestPrintBackends::managerPrintRouting_data()
{
    // In each row either "printedBy" or "error" is filled in, never both; managerPrintRouting
    // derives the expected success from "printedBy" alone.
    QTest::addColumn<QStringList>("backends");
    QTest::addColumn<QString>("setDefault");
    QTest::addColumn<QString>("backendId");
    QTest::addColumn<QString>("printerId");
    QTest::addColumn<QString>("printedBy"); // empty: refused
    QTest::addColumn<QString>("error");

    const QStringList ab { QStringLiteral("a"), QStringLiteral("b") };
    // Asks for "b" while "a" is the default, so a manager that ignored the id would be caught.
    QTest::newRow("named backend") << ab << QString() << "b"
                                   << "p1"
                                   << "b" << QString();
    QTest::newRow("empty id uses first added as default") << ab << QString() << ""
                                                          << "p1"
                                                          << "a" << QString();
    QTest::newRow("empty id uses explicit default") << ab << "b"
                                                    << ""
                                                    << "p1"
                                                    << "b" << QString();
    // A mistyped id must not send a job to some other printer; only an empty id means the default.
    QTest::newRow("unknown backend, no fall-back to default")
        << ab << QString() << "zzz"
        << "p1" << QString() << "Print backend is not configured.";
    QTest::newRow("no backend at all") << QStringList() << QString() << ""
                                       << "p1" << QString() << "Print backend is not configured.";
    // "p2" is unknown to the fake and refused, whereas the offline "p1" is accepted in the rows
    // above.
    QTest::newRow("unknown printer, offline one is fine")
        << ab << QString() << "a"
        << "p2" << QString() << "Printer is not available on the selected backend.";
    // The second "a" has no printer. Had it replaced the first, the job would be refused, so
    // success shows which one was kept.
    QTest::newRow("duplicate id keeps the first")
        << QStringList { QStringLiteral("a"), QStringLiteral("!a") } << QString() << "a"
        << "p1"
        << "a" << QString();
    // A backend whose own id is empty must not become reachable through the empty id that asks for
    // the default. The manager answers as if it held no backend.
    QTest::newRow("empty backend id is refused") << QStringList { QString() } << QString() << ""
                                                 << "p1" << QString() << "Print backend is not configured.";
}

void TestPrintBackends::managerPrintRouting()
{
    QFETCH(QStringList, backends);
    QFETCH(QString, setDefault);
    QFETCH(QString, backendId);
    QFETCH(QString, printerId);
    QFETCH(QString, printedBy);
    QFETCH(QString, error);

    QStringList log;
    PrintBackendManager manager;
    // Taken by value because the "!" marker is cut off below before the id is handed on.
    for (QString id : backends) {
        const bool withPrinter = !id.startsWith(QLatin1Char('!'));
        id.remove(QLatin1Char('!'));
        manager.addBackend(std::make_unique<FakeBackend>(id, &log, withPrinter));
    }
    if (!setDefault.isEmpty()) {
        QVERIFY(manager.setDefaultBackend(setDefault));
    }
    // Setting up may already have logged something: in the duplicate row the refused backend is
    // destroyed at once and leaves "destroyed a". Without this the exact comparison below would
    // fail.
    log.clear();

    PrintResult result;
    // The file doesn't exist, yet rows with a valid target succeed: the manager leaves checks on
    // the file to the backend.
    const bool ok
        = manager.printFile(backendId, printerId, QStringLiteral("/nonexistent"), PrintSettings(), result);
    QCOMPARE(ok, !printedBy.isEmpty());
    QCOMPARE(result.ok, ok);
    if (ok) {
        // Exactly one entry, so the job was sent once and to one backend. With an empty id and "b"
        // as the default it reads "print b p1".
        QCOMPARE(log, QStringList { QStringLiteral("print %1 %2").arg(printedBy, printerId) });
        QVERIFY(result.errors.isEmpty());
    } else {
        QVERIFY(log.filter(QStringLiteral("print")).isEmpty());
        QCOMPARE(result.errors, QStringList { error });
        // Only this refusal carries metadata, because by then a backend had been chosen. When none
        // is found there is nothing to report.
        if (error.startsWith(QStringLiteral("Printer is not available"))) {
            QCOMPARE(result.metadata.value(QStringLiteral("backendId")).toString(), backendId);
            QCOMPARE(result.metadata.value(QStringLiteral("printerId")).toString(), printerId);
        } else {
            QVERIFY(result.metadata.isEmpty());
        }
    }
}

// Goes through the rules for adding and choosing: null is ignored, the first backend added becomes
// the default, a duplicate id never replaces the first, and later additions leave a chosen default
// alone.
void TestPrintBackends::managerKeepsFirstBackendAndDefault()
{
    QStringList log;
    PrintBackendManager manager;
    manager.addBackend(nullptr);
    QVERIFY(manager.defaultBackendId().isEmpty());
    manager.addBackend(std::make_unique<FakeBackend>(QStringLiteral("a"), &log));
    // A borrowed pointer, kept to prove below that the same object is still registered. The
    // manager remains the owner.
    FakeBackend *first = static_cast<FakeBackend *>(manager.backend(QStringLiteral("a")));
    manager.addBackend(std::make_unique<FakeBackend>(QStringLiteral("a"), &log));
    // The refused duplicate is destroyed at once; the first stays.
    QCOMPARE(log, QStringList { QStringLiteral("destroyed a") });
    QCOMPARE(manager.backend(QStringLiteral("a")), first);
    QCOMPARE(manager.defaultBackendId(), QStringLiteral("a"));

    manager.addBackend(std::make_unique<FakeBackend>(QStringLiteral("b"), &log));
    QVERIFY(manager.setDefaultBackend(QStringLiteral("b")));
    manager.addBackend(std::make_unique<FakeBackend>(QStringLiteral("c"), &log));
    QCOMPARE(manager.defaultBackendId(), QStringLiteral("b"));
    // A failed call must leave the default as it was, here "b".
    QVERIFY(!manager.setDefaultBackend(QStringLiteral("zzz")));
    QCOMPARE(manager.defaultBackendId(), QStringLiteral("b"));
    QCOMPARE(manager.backendIds(), (QStringList { "a", "b", "c" }));
    // Ids are compared exactly, including case.
    QVERIFY(!manager.backend(QStringLiteral("A")));
    // The three outcomes of selectedBackend: an empty id gives the default, an unknown id gives
    // null without falling back, and a manager without backends gives null even for the empty id.
    // Callers have to check for null.
    QCOMPARE(manager.selectedBackend(QString())->backendId(), QStringLiteral("b"));
    QVERIFY(!manager.selectedBackend(QStringLiteral("zzz")));
    QVERIFY(!PrintBackendManager().selectedBackend(QString()));
}

// Listing treats an unknown id differently from printing. An empty id lists the default backend
// only, while an unknown id lists the printers of both backends, in the order they were added;
// printFile refuses such an id.
void TestPrintBackends::managerListsPrinters()
{
    PrintBackendManager manager;
    manager.addBackend(std::make_unique<FakeBackend>(QStringLiteral("a"), nullptr));
    manager.addBackend(std::make_unique<FakeBackend>(QStringLiteral("b"), nullptr));
    QCOMPARE(printerIds(manager.listPrinters(QStringLiteral("b"))), QStringList { "b:p1" });
    QCOMPARE(printerIds(manager.listPrinters(QString())), QStringList { "a:p1" });
    QCOMPARE(printerIds(manager.listPrinters(QStringLiteral("zzz"))), (QStringList { "a:p1", "b:p1" }));
}

void TestPrintBackends::managerDestroysLastAddedFirst()
{
    // Declared outside the inner block so that it outlives the managers and can be read after they
    // are gone.
    QStringList log;
    {
        PrintBackendManager manager;
        for (const char *id : { "a", "b", "c" }) {
            manager.addBackend(std::make_unique<FakeBackend>(QString::fromLatin1(id), &log));
        }
        // Moving hands the backends over without destroying any. The source is read afterwards on
        // purpose: the manager promises to be empty then, with no default left, which is more than
        // a moved-from object usually guarantees.
        PrintBackendManager moved(std::move(manager));
        QVERIFY(manager.backendIds().isEmpty());
        QVERIFY(manager.defaultBackendId().isEmpty());
        QCOMPARE(moved.backendIds().size(), 3);
        QVERIFY(log.isEmpty());

        PrintBackendManager other;
        other.addBackend(std::make_unique<FakeBackend>(QStringLiteral("x"), &log));
        // Assignment first has to release what the target held, so "x" is destroyed here and not
        // at the end of the block. The default id moves along with the backends.
        other = std::move(moved);
        QCOMPARE(log, QStringList { QStringLiteral("destroyed x") });
        QCOMPARE(other.defaultBackendId(), QStringLiteral("a"));
        log.clear();
    }
    // At the end of the block only "other" still owns backends. They go in reverse order of
    // adding, as local variables would; a std::vector alone doesn't promise that order.
    QCOMPARE(log, (QStringList { "destroyed c", "destroyed b", "destroyed a" }));
}

// The unknown id is refused before a backend is reached, so the clearing must be done by the
// manager itself and can't come from the reset in FakeBackend::printFile. Each field gets an old
// value first, apart from the output path.
void TestPrintBackends::resultIsResetByEveryCall()
{
    PrintBackendManager manager;
    manager.addBackend(std::make_unique<FakeBackend>(QStringLiteral("a"), nullptr));
    PrintResult result;
    result.ok = true;
    result.jobId = QStringLiteral("old");
    result.warnings << QStringLiteral("old warning");
    result.errors << QStringLiteral("old error");
    result.metadata.insert(QStringLiteral("old"), 1);
    QVERIFY(
        !manager.printFile(QStringLiteral("zzz"), QStringLiteral("p1"), QString(), PrintSettings(), result));
    QVERIFY(!result.ok);
    QVERIFY(result.jobId.isEmpty() && result.outputPath.isEmpty() && result.warnings.isEmpty());
    QCOMPARE(result.errors, QStringList { QStringLiteral("Print backend is not configured.") });
    QVERIFY(result.metadata.isEmpty());
}

// Aborted and error both become 4. A number that is none of Qt's printer states, here 42, becomes
// 0, the value also used for an unknown printer.
void TestPrintBackends::qtStateConversion_data()
{
    QTest::addColumn<int>("qtState");
    QTest::addColumn<int>("state");
    QTest::newRow("idle") << int(QPrinter::Idle) << 1;
    QTest::newRow("active") << int(QPrinter::Active) << 2;
    QTest::newRow("aborted") << int(QPrinter::Aborted) << 4;
    QTest::newRow("error") << int(QPrinter::Error) << 4;
    QTest::newRow("out of range") << 42 << 0;
}

void TestPrintBackends::qtStateConversion()
{
    QFETCH(int, qtState);
    QFETCH(int, state);
    // The conversion is static, so it can be tested without a printer or a backend object.
    QCOMPARE(QtPrintBackend::printerStateFromQt(QPrinter::PrinterState(qtState)), state);
}

// Needs no scheduler, since neither request names a real printer. The file "/x.pdf" isn't expected
// to exist, but the messages are about the printer: that check comes before those on the file.
void TestPrintBackends::qtBackendRefusesWithoutPrinter()
{
    QtPrintBackend backend;
    QCOMPARE(backend.backendId(), QStringLiteral("com.talv.print.qt"));
    QCOMPARE(backend.backendName(), QStringLiteral("Qt Native Print Backend"));
    PrintResult result;
    QVERIFY(!backend.printFile(QString(), QStringLiteral("/x.pdf"), PrintSettings(), result));
    QCOMPARE(result.errors, QStringList { QStringLiteral("Qt print backend printer id is required.") });
    // Without a printer id there is no target to report; the refusal below, which has one, names
    // backend and printer.
    QVERIFY(result.metadata.isEmpty());

    QCOMPARE(backend.printerState(QStringLiteral("no such printer")), 0);
    QVERIFY(!backend.printFile(
        QStringLiteral("no such printer"), QStringLiteral("/x.pdf"), PrintSettings(), result));
    QCOMPARE(
        result.errors, QStringList { QStringLiteral("Printer is not available on the Qt print backend.") });
    QCOMPARE(
        result.metadata.value(QStringLiteral("backendId")).toString(), QStringLiteral("com.talv.print.qt"));
    QCOMPARE(
        result.metadata.value(QStringLiteral("printerId")).toString(), QStringLiteral("no such printer"));
}

void TestPrintBackends::qtBackendListsSystemPrinters()
{
    // QSKIP leaves the function at once, so nothing below runs without the scheduler.
    if (!mCups) {
        QSKIP(qPrintable(QStringLiteral("no private CUPS scheduler: ") + mCupsError));
    }
    QtPrintBackend backend;
    const QList<PrinterInfo> printers = backend.listPrinters();
    // The expected list is built from Qt's own printers with the same conversion, by a lambda that
    // is called on the spot. The comparison covers number and order, and the checks below cover
    // the content.
    QCOMPARE(printerIds(printers), printerIds([] {
        QList<PrinterInfo> fromQt;
        for (const QPrinterInfo &info : QPrinterInfo::availablePrinters()) {
            fromQt << QtPrintBackend::printerInfoFromQt(info);
        }
        return fromQt;
    }()));
    QVERIFY(printerIds(printers).contains(QStringLiteral("talv_label_a")));
    QVERIFY(printerIds(printers).contains(QStringLiteral("talv_label_b")));
    for (const PrinterInfo &p : printers) {
        // Queues other than the two from initTestCase are passed over, as nothing is known about
        // their attributes.
        if (!p.id.startsWith(QStringLiteral("talv_label_"))) {
            continue;
        }
        QCOMPARE(p.name, p.id);
        QCOMPARE(p.driver, QStringLiteral("qt-print-support"));
        QCOMPARE(p.state, int(PrinterStateIdle));
        QCOMPARE(backend.printerState(p.id), int(PrinterStateIdle));
        // True for "talv_label_a" and false for "talv_label_b", so both values of the flag are
        // covered.
        QCOMPARE(
            p.attributes.value(QStringLiteral("default")).toBool(), p.id == QStringLiteral("talv_label_a"));
        QCOMPARE(p.attributes.value(QStringLiteral("location")).toString(), QStringLiteral("Test bench"));
        QCOMPARE(p.attributes.value(QStringLiteral("makeAndModel")).toString(),
            QStringLiteral("TALV File Printer"));
        const QStringList sizes = p.attributes.value(QStringLiteral("supportedPageSizes")).toStringList();
        // On failure the message shows the page sizes that were found.
        QVERIFY2(sizes.contains(QStringLiteral("A4")), qPrintable(sizes.join(QLatin1Char(','))));
    }
}

// The first three rows each break one condition. The last one breaks none and is still refused,
// because this backend doesn't print files by itself; only that refusal reports the source path,
// hence "withSource".
void TestPrintBackends::qtBackendRefusesToPrintFiles_data()
{
    QTest::addColumn<QString>("file"); // "existing", "missing" or empty
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("withSource");
    QTest::newRow("empty path") << QString() << 1 << "Print file path is required." << false;
    QTest::newRow("missing file") << "missing" << 1 << "Print file does not exist." << false;
    QTest::newRow("no copies") << "existing" << 0 << "Print copies must be at least 1." << false;
    QTest::newRow("valid request")
        << "existing" << 1 << "Qt print backend requires rendered page integration before printing files."
        << true;
}

void TestPrintBackends::qtBackendRefusesToPrintFiles()
{
    QFETCH(QString, file);
    QFETCH(int, copies);
    QFETCH(QString, error);
    QFETCH(bool, withSource);
    if (!mCups) {
        QSKIP(qPrintable(QStringLiteral("no private CUPS scheduler: ") + mCupsError));
    }
    // Stays empty for the row that tests a missing path.
    QString path;
    if (file == QStringLiteral("existing")) {
        path = mDir.filePath(QStringLiteral("job.pdf"));
        // Closed at the end of this block, before the backend is called.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
    } else if (file == QStringLiteral("missing")) {
        path = mDir.filePath(QStringLiteral("missing.pdf"));
    }
    PrintSettings settings;
    settings.copies = copies;
    QtPrintBackend backend;
    PrintResult result;
    // The queue exists, so the printer check passes and the outcome depends on the row's file and
    // copies.
    QVERIFY(!backend.printFile(QStringLiteral("talv_label_b"), path, settings, result));
    QVERIFY(!result.ok);
    QCOMPARE(result.errors, QStringList { error });
    if (withSource) {
        QCOMPARE(result.metadata.value(QStringLiteral("backendId")).toString(),
            QStringLiteral("com.talv.print.qt"));
        QCOMPARE(
            result.metadata.value(QStringLiteral("printerId")).toString(), QStringLiteral("talv_label_b"));
        QCOMPARE(result.metadata.value(QStringLiteral("sourcePath")).toString(), path);
    } else {
        QVERIFY(result.metadata.isEmpty());
    }
    // Nothing reached the queue.
    QVERIFY(!QFileInfo(mCups->outputPath(QStringLiteral("talv_label_b"))).size());
}

// The native manager holds the Qt backend alone. The printer named here doesn't exist, so the test
// gives the same result with or without the private scheduler.
void TestPrintBackends::nativeManager()
{
    PrintBackendManager manager = createNativePrintBackendManager();
    QCOMPARE(manager.backendIds(), QStringList { QStringLiteral("com.talv.print.qt") });
    QCOMPARE(manager.defaultBackendId(), QStringLiteral("com.talv.print.qt"));
    PrintResult result;
    QVERIFY(!manager.printFile(
        QString(), QStringLiteral("no such printer"), QStringLiteral("/x.pdf"), PrintSettings(), result));
    QCOMPARE(
        result.errors, QStringList { QStringLiteral("Printer is not available on the selected backend.") });
    // The call passed an empty backend id; the metadata names the backend that was actually
    // chosen.
    QCOMPARE(
        result.metadata.value(QStringLiteral("backendId")).toString(), QStringLiteral("com.talv.print.qt"));
}

// The moc output has to be included after the class, because the class is declared in a .cpp file
// and its meta-object would otherwise be missing at link time.
QTEST_MAIN(TestPrintBackends)
#include "tst_printbackends.moc"
