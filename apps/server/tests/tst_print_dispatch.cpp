// Print-spool dispatch: the lp command line, the routes, and real printing through a private
// CUPS scheduler with a file-backed queue.
#include "CupsTestServer.h"
#include "JobFiles.h"
#include "PrintDispatch.h"
#include "QueueTransitions.h"
#include "ServerRun.h"
#include "ServerTestSupport.h"

#include "process/EarlierPrint.h"
#include "process/SpoolLock.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QtEndian>
#include <QTemporaryDir>
#include <QTest>

using namespace talv::server;
using namespace talv::server::test;

namespace {

// Sets an environment variable for the scope of a test.
class ScopedEnv
{
public:
    // The initialiser list reads the old state before the body overwrites the variable, so that
    // order has to stay. The name is kept as a bare pointer and must outlive the object; the
    // callers here pass string literals.
    ScopedEnv(const char *name, const QByteArray &value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        // A variable that was not set is removed again instead of being put back as empty, because
        // child programs can tell an empty variable from a missing one.
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    // Needed besides the old value: qgetenv() returns an empty array both for an unset variable
    // and for one set to nothing.
    bool m_had;
    QByteArray m_old;
};

// A job attribute in the scheduler's stored attributes (IPP): after its two-byte name length
// and name come a two-byte value length and the value.
QByteArray ippValue(const QByteArray &attributes, const QByteArray &name)
{
    // The length in front of the name keeps a short name from matching inside a longer one:
    // "media" is searched as 00 05 "media", which does not occur in 00 09 "media-col". The high
    // byte is fixed at zero, so a name must be shorter than 256 bytes.
    const QByteArray key = QByteArray(1, '\0') + char(name.size()) + name;
    const qsizetype at = attributes.indexOf(key);
    // A name that is absent, or that has no room for the two length bytes after it, gives an empty
    // array. printsThroughLp polls on that result until the scheduler has stored the job.
    if (at < 0 || at + key.size() + 2 > attributes.size())
        return QByteArray();
    const qsizetype valueAt = at + key.size();
    // The length is big-endian: bytes 01 2C give 1 * 256 + 44 = 300. The casts to uchar keep bytes
    // from 0x80 upwards from turning negative where char is signed.
    const int length = (uchar(attributes.at(valueAt)) << 8) | uchar(attributes.at(valueAt + 1));
    // mid() stops at the end of the data, so a length that runs past it yields a shorter value
    // rather than a read out of range.
    return attributes.mid(valueAt + 2, length);
}

// Reads a four-byte big-endian integer, so 00 00 00 4B gives 75. A missing attribute and a value
// of another size both give -1, which cannot be told from a stored -1; the tests compare with
// positive numbers only.
int ippInteger(const QByteArray &attributes, const QByteArray &name)
{
    const QByteArray value = ippValue(attributes, name);
    return value.size() == 4 ? qFromBigEndian<qint32>(value.constData()) : -1;
}

} // namespace

// Most tests put jobs straight into the processing folder, run one dispatch pass and then read
// what is left in processing, done and error. Some let the real lp talk to the private scheduler;
// others place a script named lp in front on PATH, which records its calls or behaves badly on
// purpose. The scheduler and the temporary folder last for the whole run, while each test row gets
// a workspace of its own.
class TestPrintDispatch : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_ws;
    // One scheduler serves the whole run and keeps its job history between tests. Tests therefore
    // compare the job list before and after a pass and do not expect absolute numbers.
    CupsTestServer m_cups;
    // Why no scheduler can run on this machine; empty when it can.
    QString m_cupsProblem;
    // Path of the file the TalvTest queue prints into, filled in by addFileQueue().
    // printsThroughLp compares its content with the payload byte for byte.
    QString m_queueFile;

    QString folder(const QString &relative) const { return m_ws + QLatin1Char('/') + relative; }
    // The folder a dispatch pass takes its jobs from. Writing a job here skips the claim step;
    // tests that cover claiming write to incoming or reprint and call claimIncomingJobs() first.
    QString processing() const { return folder(QStringLiteral("print-spool/processing")); }

    void requireCups()
    {
        if (!m_cupsProblem.isEmpty())
            QSKIP(qPrintable(m_cupsProblem));
    }

private slots:
    void initTestCase()
    {
        // A missing requirement is only remembered here, so the tests that need no scheduler can
        // still run. If the requirements are met but the scheduler or its queue cannot be set up,
        // that is a failure of the whole run.
        m_cupsProblem = CupsTestServer::missingRequirement();
        if (m_cupsProblem.isEmpty()) {
            QString error;
            // The order matters: the queue is added only once the scheduler has started, and the
            // error text belongs to whichever of the two steps failed first.
            if (!m_cups.start(&error) || !m_cups.addFileQueue(QStringLiteral("TalvTest"), &m_queueFile, &error))
                QFAIL(qPrintable(error));
        }
    }

    void init()
    {
        // Function and row name together give every row a new folder, for example
        // "ws-requestIds-cups", so jobs left in done or error by one row cannot show up in the
        // file lists of the next. Row names hold blanks, so the spool paths in many tests do too.
        m_ws = m_dir.filePath(QStringLiteral("ws-%1-%2")
                                  .arg(QString::fromLatin1(QTest::currentTestFunction()),
                                       QString::fromLatin1(QTest::currentDataTag())));
        QString error;
        QVERIFY2(prepareWorkspace(m_ws, &error), qPrintable(error));
    }

    void lpOptions()
    {
        // Mixes every kind of value the options may hold on the top level with one option on the
        // nested level. Both levels count, and both "media" entries are kept instead of one
        // replacing the other.
        const QJsonObject sidecar {
            { "lpOptions",
                QJsonObject { { "media", "Custom.4x6in" }, { "fit-to-page", true }, { "note", "" },
                    { "scale", 90 }, { "gamma", 1.5 }, { "nothing", QJsonValue::Null },
                    { "list", QJsonArray { 1 } }, { "-d", "Other" }, { " ", "x" }, { "tail", "A4\n" },
                    // Beyond any integer: the whole-number test once converted it, undefined.
                    { "big", 8.88889e+40 } } },
            { "options", QJsonObject { { "lpOptions", QJsonObject { { "media", " A4 " } } } } },
        };
        QString refused;
        // QJsonObject iterates in key order, so the top level comes out as -d, big, fit-to-page,
        // gamma, media, scale, tail, followed by the nested media. The empty text, the null, the
        // list and the blank name give no pair and no refusal. "A4\n" is trimmed to "A4", so a
        // line break at the end is no reason to refuse. "-d=Other" is passed as the argument of an
        // -o, so it cannot change the destination.
        QCOMPARE(lpOptionsFromSidecar(sidecar, &refused),
            (QStringList { "-d=Other", "big=8.88889e+40", "fit-to-page=true", "gamma=1.5", "media=Custom.4x6in", "scale=90",
                "tail=A4", "media=A4" }));
        QCOMPARE(refused, QString());
        QCOMPARE(lpRefusal(sidecar), QString());
    }

    void lpOptionsThatLpWouldMisread_data()
    {
        // An empty refusal means that the options are accepted. The pairs list what is returned
        // even when there is a refusal, so a caller has to look at the refusal and cannot judge by
        // the pairs alone.
        QTest::addColumn<QJsonObject>("lpOptions");
        QTest::addColumn<QStringList>("pairs");
        QTest::addColumn<QString>("refusal");
        const QString name = QStringLiteral("lp option '%1' is refused: its name may hold no blank, '=', "
                                            "quote, backslash or control character.");
        const QString value
            = QStringLiteral("lp option '%1' is refused: its value holds a control character.");
        // Quoted, a value with blanks stays the value of its own option.
        QTest::newRow("value with blanks")
            << QJsonObject { { "media", "A4 job-hold-until=indefinite" } }
            << QStringList { "media=\"A4 job-hold-until=indefinite\"" } << QString();
        // The value say "hi" holds a blank, so it is put in quotes, and its own quotes get a
        // backslash to keep them from ending the value early: note="say \"hi\"".
        QTest::newRow("value with quotes") << QJsonObject { { "note", "say \"hi\"" } }
                                           << QStringList { "note=\"say \\\"hi\\\"\"" } << QString();
        // Only the offending option is left out: media=A4 is still returned next to the refusal
        // that names 'a b'.
        QTest::newRow("name with blank") << QJsonObject { { "a b", "x" }, { "media", "A4" } }
                                         << QStringList { "media=A4" } << name.arg("a b");
        QTest::newRow("name with equals")
            << QJsonObject { { "job=x", "y" } } << QStringList() << name.arg("job=x");
        QTest::newRow("name with quote")
            << QJsonObject { { "x'y", "1" } } << QStringList() << name.arg("x'y");
        // The line break sits inside the value, where trimming cannot reach it, unlike the "A4\n"
        // in lpOptions.
        QTest::newRow("value with a line break")
            << QJsonObject { { "media", "A4\njob-hold-until=indefinite" } } << QStringList()
            << value.arg("media");
        QTest::newRow("value with a tab")
            << QJsonObject { { "media", "A4\tx" } } << QStringList() << value.arg("media");
        // DEL is a control character but not white space, so trimming leaves it in place and the
        // value is refused although it stands at the very end.
        QTest::newRow("value with DEL")
            << QJsonObject { { "media", "A4\x7f" } } << QStringList() << value.arg("media");
    }

    void lpOptionsThatLpWouldMisread()
    {
        QFETCH(QJsonObject, lpOptions);
        QFETCH(QStringList, pairs);
        QFETCH(QString, refusal);
        // The same rule on either level of the sidecar.
        for (const QJsonObject &sidecar : { QJsonObject { { "lpOptions", lpOptions } },
                 QJsonObject { { "options", QJsonObject { { "lpOptions", lpOptions } } } } }) {
            // Declared inside the loop so that a message from the first level cannot pass for one
            // from the second.
            QString refused;
            QCOMPARE(lpOptionsFromSidecar(sidecar, &refused), pairs);
            QCOMPARE(refused, refusal);
            QCOMPARE(lpRefusal(sidecar), refusal);
        }
    }

    void refusedSidecarIsFiledUnderError_data()
    {
        // Each row holds the keys laid over a sidecar that is otherwise in order, and the exact
        // error expected for them. The rows cover the timeout, the names and values of lp options,
        // the title and the printer name.
        QTest::addColumn<QJsonObject>("keys");
        QTest::addColumn<QString>("error");
        const QString timeout = QStringLiteral(
            "Option 'timeoutMs' must be a whole number of milliseconds from 1 to 86400000, not '%1'.");
        QTest::newRow("timeout 0") << QJsonObject { { "options", QJsonObject { { "timeoutMs", 0 } } } }
                                   << timeout.arg("0");
        QTest::newRow("timeout negative")
            << QJsonObject { { "options", QJsonObject { { "timeoutMs", -1 } } } } << timeout.arg("-1");
        QTest::newRow("timeout text")
            << QJsonObject { { "options", QJsonObject { { "timeoutMs", "abc" } } } } << timeout.arg("abc");
        QTest::newRow("timeout fraction")
            << QJsonObject { { "options", QJsonObject { { "timeoutMs", 1.5 } } } } << timeout.arg("1.5");
        // A day is 24 * 60 * 60 * 1000 = 86400000 ms, the highest value taken, so this is the
        // first whole number above the limit.
        QTest::newRow("timeout over a day")
            << QJsonObject { { "options", QJsonObject { { "timeoutMs", 86400001 } } } }
            << timeout.arg("86400001");
        QTest::newRow("option name")
            << QJsonObject { { "lpOptions", QJsonObject { { "media job-hold-until", "indefinite" } } } }
            << "lp option 'media job-hold-until' is refused: its name may hold no blank, "
               "'=', quote, backslash or control character.";
        QTest::newRow("option value") << QJsonObject {
            { "options", QJsonObject { { "lpOptions", QJsonObject { { "media", "A4\rB" } } } } }
        } << "lp option 'media' is refused: its value holds a control character.";
        QTest::newRow("title") << QJsonObject { { "title", "Run\n7" } }
                               << "lp title is refused: it holds a control character.";
        // Escape is not white space, so it survives trimming even as the last character. This
        // row's printer name replaces the "Front" that the test sets by default.
        QTest::newRow("printer") << QJsonObject { { "printerName", "Front\x1b" } }
                                 << "Printer name is refused: it holds a control character.";
    }

    void refusedSidecarIsFiledUnderError()
    {
        QFETCH(QJsonObject, keys);
        QFETCH(QString, error);
        // A script folder per row: the check that lp.calls does not exist would otherwise see the
        // log of another row.
        const QString bin = m_dir.filePath(
            QStringLiteral("refusal-lp-bin-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
        writeScript(bin + QStringLiteral("/lp"),
            "echo \"$@\" >> \"$0.calls\"\necho 'request id is Front-1 (1 file(s))'\n");
        // The folder goes in front, so this lp is found before an installed one; the rest of PATH
        // stays for the tools a script may need.
        const ScopedEnv path("PATH", bin.toLocal8Bit() + ':' + qgetenv("PATH"));
        QJsonObject sidecar { { "outputRoute", "official-driver" }, { "printerName", "Front" } };
        // insert() replaces a key that is already there, so a row can override the default printer
        // name as well as add keys.
        for (auto it = keys.begin(); it != keys.end(); ++it)
            sidecar.insert(it.key(), it.value());
        writeSpoolJob(processing(), QStringLiteral("odd.pdf"), "%PDF odd", sidecar);

        const WorkerResult pass = dispatchPrintSpoolJobs(m_ws);
        // A refused job does not make the pass itself fail: the pass error stays empty and the job
        // is listed in failedJobs with its own message.
        QVERIFY2(pass.error.isEmpty(), qPrintable(pass.error));
        QCOMPARE(pass.result.value(QStringLiteral("dispatchedJobs")).toArray().size(), 0);
        QCOMPARE(fieldOf(pass.result.value(QStringLiteral("failedJobs")).toArray(), QStringLiteral("error")),
            QStringList { error });
        QVERIFY(!QFile::exists(bin + QStringLiteral("/lp.calls")));
        // Filed for the operator as it came, never marked as being dispatched.
        const QJsonObject filed = readJson(folder(QStringLiteral("print-spool/error/odd.pdf.job.json")));
        // The absence matters: a sidecar marked "dispatching" is taken for a job cut off while
        // being sent and filed as one that may have printed, see
        // interruptedDispatchIsFiledAsUnknown.
        QVERIFY(!filed.contains(QStringLiteral("dispatchStatus")));
        QCOMPARE(fileNames(processing()), QStringList());
        QCOMPARE(fileNames(folder(QStringLiteral("print-spool/done"))), QStringList());

        // Called on its own, the official-driver step refuses it as well, and runs nothing.
        QJsonObject direct = readJson(folder(QStringLiteral("print-spool/error/odd.pdf.job.json")));
        QString directError;
        // The filed sidecar still holds the refused keys, so the direct call has to come to the
        // same message without help from the checks of the pass.
        QCOMPARE(submitOfficialDriverPrintJob(&direct, &directError), OfficialDriverResult::Refused);
        QCOMPARE(directError, error);
        QVERIFY(!QFile::exists(bin + QStringLiteral("/lp.calls")));
    }

    void validTimeoutsAreTaken()
    {
        // Digits as text are a whole number as well; the default needs no key at all.
        for (const QJsonValue &timeout :
            { QJsonValue(5000), QJsonValue("5000"), QJsonValue(QJsonValue::Undefined) }) {
            // For the undefined entry the options object stays empty, which is the case where the
            // default applies.
            QJsonObject options;
            if (!timeout.isUndefined())
                options.insert(QStringLiteral("timeoutMs"), timeout);
            QCOMPARE(
                lpRefusal(QJsonObject { { "printerName", "Front" }, { "options", options } }), QString());
        }
    }

    void lpArgumentOrder_data()
    {
        // The order is destination, copies, title, options and, last, the payload. The scripts in
        // other tests rely on the payload being last.
        QTest::addColumn<QJsonObject>("sidecar");
        QTest::addColumn<QStringList>("expected");
        const QString payload = QStringLiteral("/spool/p.pdf");
        QTest::newRow("all parts") << QJsonObject{{"copies", 3}, {"title", " Run 7 "}, {"jobId", "J"},
                                                  {"lpOptions", QJsonObject{{"media", "A6"}}}}
                                   << QStringList{"-d", "Q", "-n", "3", "-t", "Run 7", "-o", "media=A6", payload};
        // Without a title the jobId takes its place; a job with neither gets no -t at all, as the
        // rows below show. A copy count of 0 is raised to 1.
        QTest::newRow("title from jobId, copies 0") << QJsonObject{{"copies", 0}, {"jobId", "J"}}
                                                    << QStringList{"-d", "Q", "-n", "1", "-t", "J", payload};
        QTest::newRow("copies 1") << QJsonObject{{"copies", 1}} << QStringList{"-d", "Q", "-n", "1", payload};
        // A count that is not a whole number becomes 1 and is not rounded. Text is not converted
        // either: "4" also gives 1, although timeoutMs does accept digits as text.
        QTest::newRow("copies 2.5") << QJsonObject{{"copies", 2.5}} << QStringList{"-d", "Q", "-n", "1", payload};
        QTest::newRow("copies as text") << QJsonObject{{"copies", "4"}} << QStringList{"-d", "Q", "-n", "1", payload};
        QTest::newRow("no copies") << QJsonObject{} << QStringList{"-d", "Q", "-n", "1", payload};
    }

    void lpArgumentOrder()
    {
        QFETCH(QJsonObject, sidecar);
        QFETCH(QStringList, expected);
        QCOMPARE(lpArguments(sidecar, QStringLiteral("Q"), QStringLiteral("/spool/p.pdf")), expected);
        // A relative payload is made absolute, so it is never read as an option.
        QVERIFY(QFileInfo(lpArguments(sidecar, QStringLiteral("Q"), QStringLiteral("-x.pdf")).last()).isAbsolute());
    }

    void requestIds_data()
    {
        // The id is taken from behind the phrase, whatever its upper or lower case and the blanks
        // around it, and ends before the file count in brackets. Output without such a phrase
        // gives an empty id, which is not an error.
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("id");
        QTest::newRow("cups") << "request id is Office_Printer-42 (1 file(s))" << "Office_Printer-42";
        QTest::newRow("other phrase") << "  Request-ID is  Q-7\n" << "Q-7";
        QTest::newRow("short phrase") << "request is X-1" << "X-1";
        QTest::newRow("none") << "queued" << "";
    }

    void requestIds()
    {
        QFETCH(QString, output);
        QFETCH(QString, id);
        QCOMPARE(backendJobIdFromLpOutput(output), id);
    }

    void routesAndPrinters()
    {
        // The route may stand on the nested level; with none at all it is "official-driver". It
        // must match exactly, so a leading blank or a capital letter makes it unsupported, while
        // printer names are trimmed.
        QCOMPARE(sidecarOutputRoute(QJsonObject{{"options", QJsonObject{{"outputRoute", "talv-rip"}}}}),
                 QStringLiteral("talv-rip"));
        QCOMPARE(sidecarOutputRoute(QJsonObject{}), QStringLiteral("official-driver"));
        QVERIFY(!isSupportedOutputRoute(sidecarOutputRoute(QJsonObject{{"outputRoute", " talv-rip"}})));
        QVERIFY(!isSupportedOutputRoute(QStringLiteral("Talv-Rip")));
        // The printer id "file-spool" counts as no printer. In the next case the nested "printer"
        // wins over the top-level "printerId", and in the last one a printer that is not text is
        // passed over in favour of the destination.
        QCOMPARE(sidecarPrinter(QJsonObject{{"printerId", "file-spool"}}), QString());
        QCOMPARE(sidecarPrinter(QJsonObject{{"printerId", "Q1"}, {"options", QJsonObject{{"printer", " Q2 "}}}}),
                 QStringLiteral("Q2"));
        QCOMPARE(sidecarPrinter(QJsonObject{{"printer", 5}, {"destination", "D"}}), QStringLiteral("D"));
    }

    void markedRoutesRunNoLp()
    {
        requireCups();
        // Points lp at the socket of the private scheduler, so that no job can reach the real
        // printers of the machine. It must be in place before the pass starts lp, which inherits
        // the environment.
        const ScopedEnv server("CUPS_SERVER", m_cups.socketPath().toLocal8Bit());
        const int jobsBefore = m_cups.jobIds(QStringLiteral("TalvTest")).size();
        // The jobs for the two other routes name an existing queue on purpose: a printer name
        // alone must not send them to lp. The third job asks for the official driver but names no
        // printer, so it is only marked as ready.
        writeSpoolJob(processing(), QStringLiteral("a-rip.pdf"), "%PDF a", {{"printerName", "TalvTest"}});
        writeSpoolJob(processing(), QStringLiteral("b-korvax.pdf"), "%PDF b",
                      {{"outputRoute", "korvax-hotfolder"}, {"printerName", "TalvTest"}});
        writeSpoolJob(processing(), QStringLiteral("c-spool.pdf"), "%PDF c",
                      {{"outputRoute", "official-driver"}, {"options", QJsonObject()}});
        writeSpoolJob(processing(), QStringLiteral("d-odd.pdf"), "%PDF d", {{"outputRoute", "Talv-Rip"}});
        // A job of the other spool, in its own processing folder; the last check of the test shows
        // that a print pass leaves it alone.
        writeAutomationJob(folder(QStringLiteral("automation/processing")), QStringLiteral("left.json"), {});

        const WorkerResult pass = dispatchPrintSpoolJobs(m_ws);
        QVERIFY(pass.error.isEmpty());
        // Two separate lists: errorJobs reports jobs that an earlier run left half sent, while a
        // job turned down in this pass appears in failedJobs of the result.
        QVERIFY(pass.errorJobs.isEmpty());
        const QJsonArray dispatched = pass.result.value(QStringLiteral("dispatchedJobs")).toArray();
        QCOMPARE(fieldOf(dispatched, QStringLiteral("dispatchStatus")),
                 (QStringList{"ready-for-rip", "ready-for-rip", "ready-for-official-driver"}));
        // The lists are compared in order: jobs are handled by file name, which is why the names
        // begin with a, b, c and d.
        QCOMPARE(fieldOf(dispatched, QStringLiteral("dispatchRoute")),
                 (QStringList{"talv-rip", "korvax-hotfolder", "official-driver"}));
        const QJsonArray failed = pass.result.value(QStringLiteral("failedJobs")).toArray();
        QCOMPARE(fieldOf(failed, QStringLiteral("error")),
                 QStringList{"unsupported print-spool output route 'Talv-Rip'."});
        QCOMPARE(m_cups.jobIds(QStringLiteral("TalvTest")).size(), jobsBefore);

        const QJsonObject rip = readJson(folder(QStringLiteral("print-spool/done/a-rip.pdf.job.json")));
        QCOMPARE(rip.value(QStringLiteral("dispatchStatus")).toString(), QStringLiteral("ready-for-rip"));
        QCOMPARE(rip.value(QStringLiteral("options")).toObject().value(QStringLiteral("dispatchRoute")).toString(),
                 QStringLiteral("talv-rip"));
        QVERIFY(rip.contains(QStringLiteral("dispatchedAt")));
        QCOMPARE(fileNames(folder(QStringLiteral("print-spool/error"))), (QStringList{"d-odd.pdf", "d-odd.pdf.job.json"}));
        QCOMPARE(fileNames(processing()), QStringList());
        QCOMPARE(fileNames(folder(QStringLiteral("automation/processing"))), QStringList{"left.json"});
    }

    // From its look at a sidecar to its move, every job of a pass is decided under the spool
    // lock: a Cancel in the designer cannot come between, also for a job filed under error, or
    // one a killed run left half sent, after jobs already sent in the same row.
    void everyMoveOfAPassIsUnderTheLock()
    {
        // Jobs that go to done alternate with jobs that go to error, so each kind of move is also
        // seen after a job that went through.
        writeSpoolJob(processing(), QStringLiteral("a-rip.pdf"), "%PDF a");
        writeSpoolJob(processing(), QStringLiteral("b-odd.pdf"), "%PDF b", {{"outputRoute", "Talv-Rip"}});
        writeSpoolJob(processing(), QStringLiteral("c-rip.pdf"), "%PDF c");
        writeSpoolJob(processing(), QStringLiteral("d-half.pdf"), "%PDF d", {{"dispatchStatus", "dispatching"}});
        writeSpoolJob(processing(), QStringLiteral("e-rip.pdf"), "%PDF e");
        int looks = 0;
        int unlocked = 0;
        // The hook runs inside the pass and tries to take the lock for itself with lock(0).
        // Succeeding would mean that the pass did not hold it at that moment. Returning false lets
        // the pass go on, as the file lists below show.
        setPrintSpoolMoveStops([&] {
            ++looks;
            talv::process::SpoolLock action(m_ws);
            if (action.lock(0))
                ++unlocked;
            return false;
        });
        const WorkerResult pass = dispatchPrintSpoolJobs(m_ws);
        // The hook refers to local counters of this test, so it has to be removed before they go
        // out of scope and a later test runs a pass.
        setPrintSpoolMoveStops({});
        QVERIFY(pass.error.isEmpty());
        // Five jobs need at least one look each. Without this check, a hook that was never called
        // would also leave the count of unlocked looks at zero.
        QVERIFY(looks >= 5);
        QCOMPARE(unlocked, 0);
        QCOMPARE(fileNames(folder(QStringLiteral("print-spool/done"))),
                 (QStringList{"a-rip.pdf", "a-rip.pdf.job.json", "c-rip.pdf", "c-rip.pdf.job.json", "e-rip.pdf",
                              "e-rip.pdf.job.json"}));
        QCOMPARE(fileNames(folder(QStringLiteral("print-spool/error"))),
                 (QStringList{"b-odd.pdf", "b-odd.pdf.job.json", "d-half.pdf", "d-half.pdf.job.json"}));
        // And the lock is free once the pass is over.
        talv::process::SpoolLock after(m_ws);
        QVERIFY(after.lock(0));
    }

    void printsThroughLp()
    {
        requireCups();
        const ScopedEnv server("CUPS_SERVER", m_cups.socketPath().toLocal8Bit());
        const QByteArray payload = "%PDF-1.4\n% label bytes\n" + QByteArray(3000, 'L') + "\n%%EOF\n";
        // The failing job comes first: the pass goes on to the next one.
        writeSpoolJob(processing(), QStringLiteral("a-refused.pdf"), "%PDF refused",
                      {{"outputRoute", "official-driver"}, {"printerName", "NoSuchQueue"}});
        // The settings are spread over both levels: copies, title and priority at the top, printer
        // and media under options. Two copies and priority 75 differ from the usual 1 and 50, so a
        // setting lost on the way would show in the queued job.
        writeSpoolJob(processing(), QStringLiteral("b-print.pdf"), payload,
                      {{"outputRoute", "official-driver"}, {"copies", 2}, {"title", "Run 7"},
                       {"lpOptions", QJsonObject{{"job-priority", 75}}},
                       {"options", QJsonObject{{"printer", "TalvTest"}, {"lpOptions", QJsonObject{{"media", "Letter"}}}}}});

        const WorkerResult pass = dispatchPrintSpoolJobs(m_ws);
        QVERIFY(pass.error.isEmpty());
        QVERIFY(pass.errorJobs.isEmpty());

        const QJsonArray dispatched = pass.result.value(QStringLiteral("dispatchedJobs")).toArray();
        QCOMPARE(dispatched.size(), 1);
        const QJsonObject job = dispatched.first().toObject();
        QCOMPARE(job.value(QStringLiteral("dispatchStatus")).toString(), QStringLiteral("submitted-to-official-driver"));
        QCOMPARE(job.value(QStringLiteral("printerName")).toString(), QStringLiteral("TalvTest"));
        const QString requestId = job.value(QStringLiteral("cupsJobId")).toString();
        QVERIFY2(requestId.startsWith(QLatin1String("TalvTest-")), qPrintable(requestId));
        QCOMPARE(job.value(QStringLiteral("backendJobId")).toString(), requestId);

        const QJsonObject sidecar = readJson(folder(QStringLiteral("print-spool/done/b-print.pdf.job.json")));
        QCOMPARE(sidecar.value(QStringLiteral("cupsJobId")).toString(), requestId);
        QCOMPARE(sidecar.value(QStringLiteral("options")).toObject().value(QStringLiteral("cupsJobId")).toString(), requestId);
        QVERIFY(sidecar.value(QStringLiteral("lpStdout")).toString().contains(requestId));
        QVERIFY(m_cups.jobIds(QStringLiteral("TalvTest")).contains(requestId));
        // lp returns as soon as the job is queued, so the output file can only be compared after
        // the scheduler reports the job as completed.
        QVERIFY2(m_cups.waitForCompletedJob(QStringLiteral("TalvTest"), requestId), qPrintable(m_cups.errorLog()));
        // The payload is expected once although two copies were asked for; the copy count is
        // checked as an attribute of the queued job instead.
        QCOMPARE(readBytes(m_queueFile), payload);
        // What the job asked for reached the queued job: title, copies and both "-o" options.
        QByteArray attributes;
        // The stored attributes may not be readable at once, so they are read again until the job
        // name appears. The last read stays in the variable for the checks that follow.
        QVERIFY(ServerProcess::waitFor([&] {
            attributes = m_cups.jobControlData(requestId);
            return !ippValue(attributes, "job-name").isEmpty();
        }));
        QCOMPARE(ippValue(attributes, "job-name"), QByteArray("Run 7"));
        QCOMPARE(ippInteger(attributes, "copies"), 2);
        QCOMPARE(ippValue(attributes, "media"), QByteArray("Letter"));
        QCOMPARE(ippInteger(attributes, "job-priority"), 75);
        QCOMPARE(readBytes(folder(QStringLiteral("print-spool/done/b-print.pdf"))), payload);

        // The refused job is filed under error with what lp said, payload and all.
        const QJsonArray failed = pass.result.value(QStringLiteral("failedJobs")).toArray();
        QCOMPARE(failed.size(), 1);
        const QJsonObject refused = readJson(folder(QStringLiteral("print-spool/error/a-refused.pdf.job.json")));
        QCOMPARE(refused.value(QStringLiteral("dispatchStatus")).toString(), QStringLiteral("official-driver-error"));
        QVERIFY(!refused.value(QStringLiteral("lpStderr")).toString().isEmpty());
        // Refused, it printed nothing: a retry of every error job may send it again.
        QVERIFY(!refused.contains(QStringLiteral("mayHavePrinted")));
        // The message in the pass result is what lp wrote to its error output, the same text that
        // the sidecar keeps.
        QCOMPARE(failed.first().toObject().value(QStringLiteral("error")).toString(),
                 refused.value(QStringLiteral("lpStderr")).toString());
        QCOMPARE(fileNames(folder(QStringLiteral("print-spool/error"))), (QStringList{"a-refused.pdf", "a-refused.pdf.job.json"}));
        QCOMPARE(fileNames(processing()), QStringList());
    }

    // lp replies in the shop's language ("Anfrage-ID ist ..." in German); the request id is
    // recorded all the same.
    void requestIdInAGermanShop()
    {
        requireCups();
        const ScopedEnv server("CUPS_SERVER", m_cups.socketPath().toLocal8Bit());
        // LC_ALL takes precedence over LANG and the single LC_ settings, so the language does not
        // depend on how the machine running the test is set up.
        const ScopedEnv all("LC_ALL", "de_DE.UTF-8");
        const ScopedEnv language("LANG", "de_DE.UTF-8");
        writeSpoolJob(processing(), QStringLiteral("c-german.pdf"), "%PDF-1.4\n%%EOF\n",
                      {{"outputRoute", "official-driver"}, {"printerName", "TalvTest"}});

        const WorkerResult pass = dispatchPrintSpoolJobs(m_ws);
        QVERIFY(pass.error.isEmpty());
        const QJsonObject sidecar = readJson(folder(QStringLiteral("print-spool/done/c-german.pdf.job.json")));
        const QString requestId = sidecar.value(QStringLiteral("cupsJobId")).toString();
        // On a mismatch the message shows what lp printed, which tells at once whether its wording
        // is the cause.
        QVERIFY2(requestId.startsWith(QLatin1String("TalvTest-")),
                 qPrintable(sidecar.value(QStringLiteral("lpStdout")).toString()));
        QVERIFY(m_cups.jobIds(QStringLiteral("TalvTest")).contains(requestId));
    }

    void hungLpIsNeverSentTwice()
    {
        // A real scheduler answers; only a stand-in can hang.
        const QString bin = m_dir.filePath(QStringLiteral("hung-lp-bin"));
        QDir().mkpath(bin);
        // The call is logged before the script hangs. exec turns the shell itself into sleep, so
        // ending the lp process leaves no sleeping child behind. The 30 seconds are far beyond the
        // timeout of 300 ms in the sidecar.
        writeBytes(bin + QStringLiteral("/lp"), "#!/bin/sh\necho \"$@\" >> \"$0.calls\"\nexec sleep 30\n");
        // A file written as plain bytes is not executable, and without that permission lp could
        // not be started at all, which is a different error.
        QFile::setPermissions(bin + QStringLiteral("/lp"), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::WriteOwner);
        const ScopedEnv path("PATH", bin.toLocal8Bit() + ':' + qgetenv("PATH"));
        writeSpoolJob(processing(), QStringLiteral("slow.pdf"), "%PDF slow",
                      {{"outputRoute", "official-driver"}, {"printerName", "Anything"},
                       {"options", QJsonObject{{"timeoutMs", 300}}}});

        const WorkerResult pass = dispatchPrintSpoolJobs(m_ws);
        QVERIFY(pass.error.isEmpty());
        const QJsonArray failed = pass.result.value(QStringLiteral("failedJobs")).toArray();
        QCOMPARE(fieldOf(failed, QStringLiteral("error")), QStringList{"official-driver dispatch timed out while running lp."});
        // Not a plain failure: lp may have handed the job over before it hung. The status is
        // therefore "unknown", and mayHavePrinted keeps the job out of a retry of all error jobs.
        QCOMPARE(fieldOf(failed, QStringLiteral("dispatchStatus")), QStringList{"unknown"});
        const QJsonObject sidecar = readJson(folder(QStringLiteral("print-spool/error/slow.pdf.job.json")));
        QCOMPARE(sidecar.value(QStringLiteral("dispatchStatus")).toString(), QStringLiteral("unknown"));
        QVERIFY(sidecar.value(QStringLiteral("mayHavePrinted")).toBool());
        QCOMPARE(fileNames(processing()), QStringList());

        const WorkerResult again = dispatchPrintSpoolJobs(m_ws);
        QVERIFY(again.result.value(QStringLiteral("failedJobs")).toArray().isEmpty());
        QCOMPARE(readBytes(bin + QStringLiteral("/lp.calls")).count('\n'), 1);
    }

    void dispatchIsRecordedBeforeLpRuns()
    {
        // The stand-in keeps what the sidecar said while it ran: what a server killed at that
        // moment would leave behind.
        const QString bin = m_dir.filePath(QStringLiteral("watching-lp-bin"));
        // The empty loop over the arguments leaves the last one, the payload path, in "last".
        // Adding ".job.json" gives the sidecar, which is copied at the moment lp runs. This breaks
        // if the payload is no longer the last argument.
        writeScript(bin + QStringLiteral("/lp"),
                    "for last; do :; done\ncat \"$last.job.json\" > \"$0.seen\"\necho 'request id is Watch-3 (1 file(s))'\n");
        const ScopedEnv path("PATH", bin.toLocal8Bit() + ':' + qgetenv("PATH"));
        writeSpoolJob(processing(), QStringLiteral("a.pdf"), "%PDF a",
                      {{"outputRoute", "official-driver"}, {"printerName", "Watch"}});

        const WorkerResult pass = dispatchPrintSpoolJobs(m_ws);
        QVERIFY2(pass.error.isEmpty(), qPrintable(pass.error));
        QCOMPARE(fieldOf(pass.result.value(QStringLiteral("dispatchedJobs")).toArray(), QStringLiteral("dispatchStatus")),
                 QStringList{"submitted-to-official-driver"});
        const QJsonObject seen = readJson(bin + QStringLiteral("/lp.seen"));
        // The mark has to be on disk before lp starts. Written later, a kill in between would
        // leave a job that looks unsent, and the next pass would print it again.
        QCOMPARE(seen.value(QStringLiteral("dispatchStatus")).toString(), QStringLiteral("dispatching"));
        QCOMPARE(seen.value(QStringLiteral("options")).toObject().value(QStringLiteral("dispatchStatus")).toString(),
                 QStringLiteral("dispatching"));
        const QJsonObject done = readJson(folder(QStringLiteral("print-spool/done/a.pdf.job.json")));
        QCOMPARE(done.value(QStringLiteral("dispatchStatus")).toString(), QStringLiteral("submitted-to-official-driver"));
        QCOMPARE(done.value(QStringLiteral("cupsJobId")).toString(), QStringLiteral("Watch-3"));
        // Set after a successful submission too, not only when the outcome is unknown.
        QVERIFY(done.value(QStringLiteral("mayHavePrinted")).toBool());
    }

    void interruptedDispatchIsFiledAsUnknown_data()
    {
        QTest::addColumn<bool>("payloadMoved");  // the kill came while the job moved to done
        QTest::newRow("killed while lp ran") << false;
        QTest::newRow("killed while the job moved") << true;
    }

    void interruptedDispatchIsFiledAsUnknown()
    {
        QFETCH(bool, payloadMoved);
        const QString bin = m_dir.filePath(QStringLiteral("counting-lp-bin"));
        writeScript(bin + QStringLiteral("/lp"), "echo \"$@\" >> \"$0.calls\"\n");
        // Both rows use the same script folder, and the log of the first would spoil the count of
        // calls in the second.
        QFile::remove(bin + QStringLiteral("/lp.calls"));
        const ScopedEnv path("PATH", bin.toLocal8Bit() + ':' + qgetenv("PATH"));
        // Builds what a killed server leaves behind: a sidecar in processing that still says
        // "dispatching". The returned path is needed below, because the message to the operator
        // must name the file.
        const QString sidecar = writeSpoolJob(processing(), QStringLiteral("cut.pdf"), "%PDF cut",
                                              {{"outputRoute", "official-driver"}, {"printerName", "Front"},
                                               {"dispatchRoute", "official-driver"}, {"dispatchStatus", "dispatching"}});
        // Second row: the payload has reached done, but its sidecar is still in processing.
        if (payloadMoved)
            QVERIFY(QFile::rename(processing() + QStringLiteral("/cut.pdf"), folder(QStringLiteral("print-spool/done/cut.pdf"))));
        writeSpoolJob(processing(), QStringLiteral("next.pdf"), "%PDF next",
                      {{"outputRoute", "official-driver"}, {"printerName", "Front"}});

        const WorkerResult pass = dispatchPrintSpoolJobs(m_ws);
        QVERIFY2(pass.error.isEmpty(), qPrintable(pass.error));
        // Reported for the operator, and the pass went on to the next job.
        QCOMPARE(pass.errorJobs.size(), 1);
        const QJsonObject job = pass.errorJobs.first().toObject();
        QCOMPARE(job.value(QStringLiteral("state")).toString(), QStringLiteral("error"));
        QCOMPARE(job.value(QStringLiteral("dispatchStatus")).toString(), QStringLiteral("unknown"));
        const QString message = job.value(QStringLiteral("error")).toString();
        QVERIFY2(message.contains(sidecar) && message.contains(QLatin1String("'Front'"))
                     && message.contains(QLatin1String("whether it printed is unknown")),
                 qPrintable(message));
        QCOMPARE(fieldOf(pass.result.value(QStringLiteral("dispatchedJobs")).toArray(), QStringLiteral("fileName")),
                 QStringList{"next.pdf.job.json"});

        const QJsonObject filed = readJson(folder(QStringLiteral("print-spool/error/cut.pdf.job.json")));
        QCOMPARE(filed.value(QStringLiteral("dispatchStatus")).toString(), QStringLiteral("unknown"));
        QCOMPARE(filed.value(QStringLiteral("options")).toObject().value(QStringLiteral("dispatchStatus")).toString(),
                 QStringLiteral("unknown"));
        QVERIFY(filed.value(QStringLiteral("mayHavePrinted")).toBool());
        // The payload goes to error along with its sidecar only if it was still in processing. In
        // the second row it had already left, and the sidecar is filed alone.
        QCOMPARE(QFile::exists(folder(QStringLiteral("print-spool/error/cut.pdf"))), !payloadMoved);
        QCOMPARE(fileNames(processing()), QStringList());
        // lp ran once, for the next job; the cut-off one was never sent again.
        const QStringList calls = QString::fromUtf8(readBytes(bin + QStringLiteral("/lp.calls"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(calls.size(), 1);
        QVERIFY(calls.first().endsWith(QLatin1String("next.pdf")));
        // Once filed under error the job is out of processing, so a further pass does not report
        // it a second time.
        QVERIFY(dispatchPrintSpoolJobs(m_ws).errorJobs.isEmpty());
    }

    // A job cut off in an earlier dispatch stays out of a retry of every error job, also after the
    // operator named it once and lp then refused it: its first print may still have happened.
    void jobThatMayHavePrintedIsRetriedOnlyByName()
    {
        requireCups();
        const ScopedEnv server("CUPS_SERVER", m_cups.socketPath().toLocal8Bit());
        writeSpoolJob(processing(), QStringLiteral("cut.pdf"), "%PDF cut",
            { { "outputRoute", "official-driver" }, { "printerName", "NoSuchQueue" },
                { "dispatchRoute", "official-driver" }, { "dispatchStatus", "dispatching" } });
        // The first pass sends nothing for this job; it files it as one that may have printed,
        // which is the starting point for the retries below.
        QCOMPARE(dispatchPrintSpoolJobs(m_ws).errorJobs.size(), 1);

        // An empty jobId means every error job. The job is listed as held, with a reason, and is
        // not moved.
        QueueResult bulk = retryErrorJobs(m_ws, QString());
        QCOMPARE(fieldOf(bulk.held, QStringLiteral("jobId")), QStringList { "cut" });
        QVERIFY(bulk.jobs.isEmpty());

        const QueueResult named = retryErrorJobs(m_ws, QStringLiteral("cut"));
        QCOMPARE(fieldOf(named.jobs, QStringLiteral("jobId")), QStringList { "cut" });
        QVERIFY(named.notice.contains(QLatin1String("may print it a second time")));
        // The named retry makes the job claimable again; it has to pass through the claim before a
        // dispatch pass can see it.
        QCOMPARE(claimIncomingJobs(m_ws, 0).jobs.size(), 1);
        // This time lp runs and refuses the unknown queue, so the status becomes
        // "official-driver-error". For a job with no earlier dispatch that status allows a bulk
        // retry, as printsThroughLp shows.
        const WorkerResult refused = dispatchPrintSpoolJobs(m_ws);
        QCOMPARE(fieldOf(refused.result.value(QStringLiteral("failedJobs")).toArray(),
                     QStringLiteral("dispatchStatus")),
            QStringList { "official-driver-error" });

        // The later refusal says nothing about the first attempt, so the job is still held, and
        // the reason now points to the earlier dispatch.
        bulk = retryErrorJobs(m_ws, QString());
        QCOMPARE(fieldOf(bulk.held, QStringLiteral("heldReason")),
            QStringList {
                "print-spool job 'cut' may already have printed (an earlier dispatch may have printed "
                "it); only a retry that names its jobId sends it again." });
        QVERIFY(bulk.jobs.isEmpty());
        QCOMPARE(fileNames(folder(QStringLiteral("print-spool/error"))),
            (QStringList { "cut.pdf", "cut.pdf.job.json" }));
    }

    // A copy of a job that was being sent, made by the shared rule that the designer's Duplicate
    // uses, is a new job: the original is filed as unknown, the copy prints exactly once.
    void copyOfAJobBeingSentPrintsOnce()
    {
        requireCups();
        const ScopedEnv server("CUPS_SERVER", m_cups.socketPath().toLocal8Bit());
        const QJsonObject content{{"outputRoute", "official-driver"}, {"printerName", "TalvTest"}, {"title", "Copy 1"}};
        // The original carries traces of a dispatch on both levels. Any of them surviving in the
        // copy would make it look half sent, and it would be filed as unknown instead of being
        // printed.
        QJsonObject sent = content;
        sent.insert(QStringLiteral("dispatchRoute"), QStringLiteral("official-driver"));
        sent.insert(QStringLiteral("dispatchStatus"), QStringLiteral("dispatching"));
        // An invented request id; further down it shows that the id recorded for the copy is a new
        // one and was not carried over.
        sent.insert(QStringLiteral("cupsJobId"), QStringLiteral("TalvTest-9999"));
        sent.insert(QStringLiteral("mayHavePrinted"), true);
        sent.insert(QStringLiteral("options"), QJsonObject{{"dispatchStatus", "dispatching"}, {"cupsJobId", "TalvTest-9999"}});
        writeSpoolJob(processing(), QStringLiteral("orig.pdf"), "%PDF orig", sent);
        QJsonObject copy = talv::process::withoutDispatchState(sent);
        copy.insert(QStringLiteral("jobId"), QStringLiteral("copy"));
        const QByteArray payload = "%PDF-1.4\n% copy\n%%EOF\n";
        // The copy starts in incoming and goes through the normal claim, while the original is
        // already in processing. The claim below therefore returns the copy only.
        writeSpoolJob(folder(QStringLiteral("print-spool/incoming")), QStringLiteral("copy.pdf"), payload, copy);
        const QStringList before = m_cups.jobIds(QStringLiteral("TalvTest"));

        QCOMPARE(fieldOf(claimIncomingJobs(m_ws, 0).jobs, QStringLiteral("fileName")), QStringList{"copy.pdf.job.json"});
        const WorkerResult pass = dispatchPrintSpoolJobs(m_ws);
        QVERIFY2(pass.error.isEmpty(), qPrintable(pass.error));
        QCOMPARE(fieldOf(pass.errorJobs, QStringLiteral("fileName")), QStringList{"orig.pdf.job.json"});
        const QJsonArray dispatched = pass.result.value(QStringLiteral("dispatchedJobs")).toArray();
        QCOMPARE(fieldOf(dispatched, QStringLiteral("fileName")), QStringList{"copy.pdf.job.json"});
        const QString requestId = dispatched.first().toObject().value(QStringLiteral("cupsJobId")).toString();
        QVERIFY(requestId != QLatin1String("TalvTest-9999"));
        // The scheduler still knows the jobs of earlier tests. Taking away the ids seen before the
        // pass leaves those added by it: exactly one, and the same id the result reports.
        QStringList added = m_cups.jobIds(QStringLiteral("TalvTest"));
        for (const QString &id : before)
            added.removeAll(id);
        QCOMPARE(added, QStringList{requestId});
        QVERIFY2(m_cups.waitForCompletedJob(QStringLiteral("TalvTest"), requestId), qPrintable(m_cups.errorLog()));

        // Nothing more goes out on the next pass, and a retry of every error job holds only the original.
        QVERIFY(dispatchPrintSpoolJobs(m_ws).result.value(QStringLiteral("dispatchedJobs")).toArray().isEmpty());
        QCOMPARE(fieldOf(retryErrorJobs(m_ws, QString()).held, QStringLiteral("fileName")),
                 QStringList{"orig.pdf.job.json"});
        // Counted again after the extra pass and the bulk retry, to show that neither of them
        // queued another job.
        QCOMPARE(m_cups.jobIds(QStringLiteral("TalvTest")).size(), before.size() + 1);
    }

    // The designer's Reprint of a print-spool job leaves the copy in print-spool/reprint. The
    // server takes it from there like an incoming job: sent once, filed under done, never again.
    void reprintedSidecarPrintsOnce()
    {
        requireCups();
        const ScopedEnv server("CUPS_SERVER", m_cups.socketPath().toLocal8Bit());
        const QByteArray payload = "%PDF-1.4\n% reprint\n%%EOF\n";
        writeSpoolJob(folder(QStringLiteral("print-spool/reprint")), QStringLiteral("again.pdf"), payload,
                      {{"outputRoute", "official-driver"}, {"printerName", "TalvTest"}, {"title", "Again"}});
        const QStringList before = m_cups.jobIds(QStringLiteral("TalvTest"));

        QCOMPARE(fieldOf(claimIncomingJobs(m_ws, 0).jobs, QStringLiteral("fileName")), QStringList{"again.pdf.job.json"});
        // The job is moved out of reprint, not copied; a file left there would be claimed and
        // printed again in the next round.
        QCOMPARE(fileNames(folder(QStringLiteral("print-spool/reprint"))), QStringList());
        // In processing it carries the same record as any job being sent.
        const QJsonObject claimed = readJson(folder(QStringLiteral("print-spool/processing/again.pdf.job.json")));
        // The claim also rewrites the payload path to the new folder, so the sidecar does not
        // point to the place the file has just left.
        QCOMPARE(claimed.value(QStringLiteral("payloadPath")).toString(),
                 folder(QStringLiteral("print-spool/processing/again.pdf")));
        const WorkerResult pass = dispatchPrintSpoolJobs(m_ws);
        QVERIFY2(pass.error.isEmpty(), qPrintable(pass.error));
        QVERIFY(pass.errorJobs.isEmpty());
        const QJsonArray dispatched = pass.result.value(QStringLiteral("dispatchedJobs")).toArray();
        QCOMPARE(fieldOf(dispatched, QStringLiteral("fileName")), QStringList{"again.pdf.job.json"});
        const QString requestId = dispatched.first().toObject().value(QStringLiteral("cupsJobId")).toString();
        QStringList added = m_cups.jobIds(QStringLiteral("TalvTest"));
        for (const QString &id : before)
            added.removeAll(id);
        QCOMPARE(added, QStringList{requestId});
        QVERIFY2(m_cups.waitForCompletedJob(QStringLiteral("TalvTest"), requestId), qPrintable(m_cups.errorLog()));
        QCOMPARE(readJson(folder(QStringLiteral("print-spool/done/again.pdf.job.json")))
                     .value(QStringLiteral("cupsJobId")).toString(), requestId);
        QCOMPARE(readBytes(folder(QStringLiteral("print-spool/done/again.pdf"))), payload);

        // A second round claims and sends nothing.
        QVERIFY(claimIncomingJobs(m_ws, 0).jobs.isEmpty());
        QVERIFY(dispatchPrintSpoolJobs(m_ws).result.value(QStringLiteral("dispatchedJobs")).toArray().isEmpty());
        QCOMPARE(m_cups.jobIds(QStringLiteral("TalvTest")).size(), before.size() + 1);
    }

    // A server killed while it moved a print-spool job leaves the new sidecar waiting under a
    // hidden name in the target folder; up to `step` the payload followed and the old sidecar
    // went. The next start finishes the move: one job, where it was going, sent at most once,
    // and no error entry for a job that did nothing wrong.
    void halfMovedJobIsFinishedAtStartUp_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("lpCalls");
        // The steps add up: 1 has only the hidden sidecar in the target, 2 has the payload moved
        // as well, 3 has the old sidecar gone too.
        for (int step = 1; step <= 3; ++step) {
            const QByteArray name = QByteArray::number(step);
            // A job on its way to done had already been taken by lp, so finishing the move must
            // not call lp again. A job that was only being claimed has not been sent yet and needs
            // exactly one call.
            QTest::newRow(QByteArray("sent to done, step " + name).constData()) << "processing" << "done" << step << 0;
            QTest::newRow(QByteArray("claimed, step " + name).constData()) << "incoming" << "processing" << step << 1;
        }
    }

    void halfMovedJobIsFinishedAtStartUp()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, step);
        QFETCH(int, lpCalls);
        const QString bin = m_dir.filePath(QStringLiteral("half-moved-bin"));
        writeScript(bin + QStringLiteral("/lp"), "echo \"$@\" >> \"$0.calls\"\necho 'request id is Front-7 (1 file(s))'\n");
        QFile::remove(bin + QStringLiteral("/lp.calls"));
        // The server runs as a process of its own here, so PATH is changed in the environment
        // handed to it and not in that of the test.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), bin + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));

        const QString source = folder(QStringLiteral("print-spool/") + from);
        const QString target = folder(QStringLiteral("print-spool/") + to);
        const bool sent = to == QLatin1String("done");
        QJsonObject keys{{"outputRoute", "official-driver"}, {"printerName", "Front"}};
        // The old sidecar still says "dispatching". If the move were not finished first, the pass
        // would take the job for an interrupted one and file it under error.
        if (sent)
            keys.insert(QStringLiteral("dispatchStatus"), QStringLiteral("dispatching"));
        const QString oldSidecar = writeSpoolJob(source, QStringLiteral("cut.pdf"), "%PDF cut", keys);
        QJsonObject moving = readJson(oldSidecar);
        if (sent)
            moving.insert(QStringLiteral("dispatchStatus"), QStringLiteral("submitted-to-official-driver"));
        moving.insert(QStringLiteral("payloadPath"), QString(target + QStringLiteral("/cut.pdf")));
        // Records where both files came from and where the sidecar is going, which together
        // describe the whole move.
        moving.insert(QStringLiteral("lastMove"),
                      QJsonObject{{"from", oldSidecar},
                                  {"payloadFrom", QString(source + QStringLiteral("/cut.pdf"))},
                                  {"to", QString(target + QStringLiteral("/cut.pdf.job.json"))}});
        // This is the new sidecar under its temporary name. It already holds the final payload
        // path, even in step 1, where the payload has not been moved yet.
        writeJson(target + QStringLiteral("/.moving-cut.job.json"), moving);
        if (step >= 2)
            QVERIFY(QFile::rename(source + QStringLiteral("/cut.pdf"), target + QStringLiteral("/cut.pdf")));
        if (step >= 3)
            QVERIFY(QFile::remove(oldSidecar));

        // One run covers both parts: it finishes the move and then dispatches what is in
        // processing. That is why the claimed rows also end in done.
        const ProgramRun run = runServer({QStringLiteral("--workspace"), m_ws, QStringLiteral("--dispatch-print-spool")},
                                         m_ws, environment);
        QVERIFY2(run.finished && run.exitCode == 0, run.err.constData());
        const QString done = folder(QStringLiteral("print-spool/done"));
        QCOMPARE(fileNames(done), (QStringList{"cut.pdf", "cut.pdf.job.json"}));
        QCOMPARE(readBytes(done + QStringLiteral("/cut.pdf")), QByteArray("%PDF cut"));
        const QJsonObject filed = readJson(done + QStringLiteral("/cut.pdf.job.json"));
        QCOMPARE(filed.value(QStringLiteral("payloadPath")).toString(), done + QStringLiteral("/cut.pdf"));
        // The same status by two ways: in the "done" rows it comes from the waiting sidecar, in
        // the claimed rows from the lp call of this run.
        QCOMPARE(filed.value(QStringLiteral("dispatchStatus")).toString(), QStringLiteral("submitted-to-official-driver"));
        for (const char *state : {"incoming", "processing", "error"})
            QCOMPARE(fileNames(folder(QStringLiteral("print-spool/") + QLatin1String(state))), QStringList());
        const QStringList calls = QString::fromUtf8(readBytes(bin + QStringLiteral("/lp.calls"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(calls.size(), lpCalls);
    }

    void lpThatCannotAnswerIsNotTakenForARefusal_data()
    {
        QTest::addColumn<QByteArray>("script");  // empty: no lp at all
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("status");
        // With no lp to start, nothing can have been printed, so the job is a plain error. The
        // expected text is only the beginning of the message; the system's reason follows it.
        QTest::newRow("not installed") << QByteArray() << "could not start lp: " << "official-driver-error";
        // The shell kills itself with signal 9 after writing to its error output. What lp had
        // passed on by then cannot be known, hence "unknown"; its last words are added to the
        // message.
        QTest::newRow("killed") << QByteArray("echo 'half sent' >&2\nkill -KILL $$\n")
                                << "lp killed by signal 9. half sent" << "unknown";
        // lp ended by itself with a failure code, which counts as a refusal. As it wrote nothing,
        // the message is built from the exit code.
        QTest::newRow("refused silently") << QByteArray("exit 4\n") << "lp failed with exit code 4." << "official-driver-error";
    }

    void lpThatCannotAnswerIsNotTakenForARefusal()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, error);
        QFETCH(QString, status);
        const QString bin = m_dir.filePath(QStringLiteral("lp-bin-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
        QDir().mkpath(bin);
        if (!script.isEmpty())
            writeScript(bin + QStringLiteral("/lp"), script);
        // PATH holds this folder alone, so an installed lp cannot step in for the missing one. The
        // scripts must therefore manage with what the shell has built in, such as echo, kill and
        // exit.
        const ScopedEnv path("PATH", bin.toLocal8Bit());
        writeSpoolJob(processing(), QStringLiteral("x.pdf"), "%PDF x",
                      {{"outputRoute", "official-driver"}, {"printerName", "Front"}});
        const WorkerResult pass = dispatchPrintSpoolJobs(m_ws);
        QVERIFY2(pass.error.isEmpty(), qPrintable(pass.error));
        const QJsonArray failed = pass.result.value(QStringLiteral("failedJobs")).toArray();
        QCOMPARE(failed.size(), 1);
        const QString message = failed.first().toObject().value(QStringLiteral("error")).toString();
        QVERIFY2(message.startsWith(error), qPrintable(message));
        QCOMPARE(readJson(folder(QStringLiteral("print-spool/error/x.pdf.job.json"))).value(QStringLiteral("dispatchStatus")).toString(),
                 status);
        QCOMPARE(fileNames(processing()), QStringList());
    }

    void payloadOutsideTheSpoolIsNotPrinted()
    {
        requireCups();
        const ScopedEnv server("CUPS_SERVER", m_cups.socketPath().toLocal8Bit());
        const int jobsBefore = m_cups.jobIds(QStringLiteral("TalvTest")).size();
        // The file lies next to the workspace, not inside it, so no path within the spool leads to
        // it.
        const QString outside = m_dir.filePath(QStringLiteral("private.txt"));
        writeBytes(outside, "not for printing");
        writeSpoolJob(processing(), QStringLiteral("evil.pdf"), "%PDF",
                      {{"outputRoute", "official-driver"}, {"printerName", "TalvTest"},
                       {"payloadPath", outside}, {"payloadSizeBytes", 0}});
        const WorkerResult pass = dispatchPrintSpoolJobs(m_ws);
        QCOMPARE(fieldOf(pass.result.value(QStringLiteral("failedJobs")).toArray(), QStringLiteral("error")),
                 QStringList{QStringLiteral("invalid payload path '%1'.").arg(outside)});
        // The unchanged job count shows that lp was not given the file, and the next check that it
        // was not carried off to the error folder along with the sidecar.
        QCOMPARE(m_cups.jobIds(QStringLiteral("TalvTest")).size(), jobsBefore);
        QVERIFY(QFile::exists(outside));
        QVERIFY(fileNames(folder(QStringLiteral("print-spool/error"))).contains(QStringLiteral("evil.pdf.job.json")));
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc include that follows is required
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestPrintDispatch)
#include "tst_print_dispatch.moc"
