// Job listing, naming and moving on fixture workspaces.
#include "JobFiles.h"
#include "FileIdentity.h"
#include "JsonFiles.h"
#include "ServerRun.h"
#include "ServerTestSupport.h"
#include "JobLog.h"
#include "SharedFileTraps.h"
#include "process/JobCancel.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace talv::server;
using namespace talv::server::test;

namespace {

// The print-spool jobs a claim takes, as moves: the incoming sidecars, then the reprints.
std::vector<PrintSpoolMove> waitingSidecarMoves(const QString &ws)
{
    // Queues are not filtered here: an automation job that incomingJobs lists would become a move
    // as well. Callers therefore write only print-spool jobs into their workspaces before asking
    // for the moves.
    std::vector<PrintSpoolMove> moves;
    QJsonArray jobs = incomingJobs(QDir(ws));
    for (const QJsonValue &job : reprintJobs(QDir(ws)))
        jobs.append(job);
    // Every move starts out as not moved and with an empty error text. Tests later tell a moved
    // job from a refused one by these two, so neither may start with a value that looks like a
    // result.
    for (const QJsonValue &job : jobs)
        moves.push_back(PrintSpoolMove{job.toObject(), nullptr, false, QString()});
    return moves;
}

} // namespace

// Qt Test runs each private slot as a test of its own and feeds it, row by row, from the slot of
// the same name ending in _data. File state is never shared, because each test that needs files
// builds them in its own QTemporaryDir. Move stops, the listing budget and the caching switch
// outlive a single call, so the tests that change them set them again before they end.
class TestJobFiles : public QObject
{
    Q_OBJECT

private:
    // Names come out in the order of the listing, so a comparison with the result checks order as
    // well as membership. An entry without a fileName gives an empty string rather than being
    // dropped, which keeps a wrong entry visible.
    static QStringList names(const QJsonArray &jobs)
    {
        QStringList result;
        for (const QJsonValue &job : jobs)
            result.append(job.toObject().value(QStringLiteral("fileName")).toString());
        return result;
    }

private slots:
    // Two rules are checked at once: which directory entries count as jobs, and in what order they
    // are listed across the two queues.
    void listingOrderAndWhatCounts()
    {
        QTemporaryDir dir;
        const QString ws = makeWorkspace(dir);
        const QString incoming = ws + QStringLiteral("/automation/incoming");
        // The names are written out of order on purpose. They are expected sorted as plain text
        // with case kept apart: digits, then capitals, then small letters. 10.json comes before
        // 9.json because '1' is less than '9'; no numeric order is applied.
        for (const char *name : {"b.json", "B.json", "10.json", "9.json"})
            writeJson(incoming + QLatin1Char('/') + QLatin1String(name), QJsonObject{{QStringLiteral("jobId"), QLatin1String(name)}});
        // In the automation queue a file needs no .json ending to be a job, so this one must be
        // listed although its content cannot be read as JSON.
        writeBytes(incoming + QStringLiteral("/notes.txt"), "no json here");
        // From here on come entries that must stay out of the listing: a hidden file, a temporary
        // file and, further down, a folder that merely has a job's name.
        writeBytes(incoming + QStringLiteral("/.x.json"), "{}");
        writeBytes(incoming + QStringLiteral("/b.json.tmp"), "{}");
        QDir(incoming).mkdir(QStringLiteral("folder.json"));
        const QString spool = ws + QStringLiteral("/print-spool/incoming");
        // In the print spool only the sidecar is the job. The payload a.pdf lies in the same
        // folder and must not appear as an entry of its own.
        writeSpoolJob(spool, QStringLiteral("a.pdf"), "%PDF-1.4");
        writeBytes(spool + QStringLiteral("/z.pdf.job.json.tmp"), "{");

        const QJsonArray jobs = incomingJobs(QDir(ws));
        // Each queue is sorted by itself, automation first. That is why a.pdf.job.json stands
        // last, although it would come before b.json in one common order.
        QCOMPARE(names(jobs), (QStringList{QStringLiteral("10.json"), QStringLiteral("9.json"), QStringLiteral("B.json"),
                                           QStringLiteral("b.json"), QStringLiteral("notes.txt"),
                                           QStringLiteral("a.pdf.job.json")}));
        // Index 4 is notes.txt in the order just checked. Its entry carries what the file system
        // and the folder tell, while keys that come from the content are absent. The 12 bytes are
        // the length of "no json here".
        const QJsonObject notes = jobs.at(4).toObject();
        QCOMPARE(notes.value(QStringLiteral("queue")).toString(), QStringLiteral("automation"));
        QCOMPARE(notes.value(QStringLiteral("state")).toString(), QStringLiteral("incoming"));
        QCOMPARE(notes.value(QStringLiteral("sizeBytes")).toInt(), 12);
        QVERIFY(!notes.contains(QStringLiteral("jobId")));
        QVERIFY(QFileInfo(notes.value(QStringLiteral("path")).toString()).isAbsolute());
        // The trailing Z marks the time as UTC, so that clients in other zones read the same
        // instant.
        QVERIFY(notes.value(QStringLiteral("modifiedAt")).toString().endsWith(QLatin1Char('Z')));
        QCOMPARE(jobs.at(5).toObject().value(QStringLiteral("queue")).toString(), QStringLiteral("printSpool"));
    }

    // The count reads names as the file system gives them, the listing as text: one rule.
    void jobNamesAsBytesAndAsText_data()
    {
        // Each row gives one file name and two answers: whether it is a job in the automation
        // queue, and whether it is one in the print spool, where the rule is narrower.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("automation");
        QTest::addColumn<bool>("printSpool");
        QTest::newRow("job") << QByteArray("order-7.json") << true << false;
        QTest::newRow("any name") << QByteArray("notes") << true << false;
        QTest::newRow("sidecar") << QByteArray("a.pdf.job.json") << true << true;
        // The sidecar suffix is .job.json with its leading dot. A name that is just job.json lacks
        // that dot and so is an automation job but no sidecar.
        QTest::newRow("suffix alone") << QByteArray("job.json") << true << false;
        // The suffix is compared with case kept, so this name passes as an automation job only.
        QTest::newRow("upper case suffix") << QByteArray("a.pdf.JOB.JSON") << true << false;
        QTest::newRow("hidden") << QByteArray(".a.pdf.job.json") << false << false;
        QTest::newRow("temporary") << QByteArray("a.pdf.job.json.tmp") << false << false;
        QTest::newRow("temporary alone") << QByteArray(".tmp") << false << false;
        // Only the ending .tmp with its dot marks a temporary file; the bare word is an ordinary
        // name.
        QTest::newRow("tmp without dot") << QByteArray("tmp") << true << false;
        // These bytes do not form valid UTF-8, so decoding changes them. The rule looks at the
        // leading dot and at the ending, both plain ASCII, and so gives the same answer for the
        // raw and the decoded name.
        QTest::newRow("not UTF-8") << QByteArray("\xff\xfe.job.json") << true << true;
        QTest::newRow("not UTF-8 temporary") << QByteArray("\xff.tmp") << false << false;
        QTest::newRow("UTF-8") << QByteArray("\xc3\xa9tiquette.job.json") << true << true;
    }

    void jobNamesAsBytesAndAsText()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, automation);
        QFETCH(bool, printSpool);
        // The second argument picks the queue: false asks for the automation rule, true for the
        // print-spool rule. The first two checks go through the byte overload, the next two
        // through the text overload, and all four share the row's answers, so the overloads cannot
        // drift apart unnoticed.
        QCOMPARE(isJobFileName(name.constData(), false), automation);
        QCOMPARE(isJobFileName(name.constData(), true), printSpool);
        QCOMPARE(isJobFileName(QFile::decodeName(name), false), automation);
        QCOMPARE(isJobFileName(QFile::decodeName(name), true), printSpool);
    }

    void copiedKeysAndSchedule_data()
    {
        // A row names the keys that must come through with their values and, separately, the keys
        // that must be missing. Both are needed, since an empty value and an absent key are
        // different answers.
        QTest::addColumn<QJsonObject>("content");
        QTest::addColumn<QJsonObject>("expected");  // keys that must be present with these values
        QTest::addColumn<QStringList>("absent");

        // A priority that is present but no string is kept as a key with empty text: 5 becomes "".
        // The next row is its counterpart, where no key in the file means no key in the result.
        QTest::newRow("numeric priority becomes empty text")
            << QJsonObject{{"jobId", "J1"}, {"priority", 5}} << QJsonObject{{"jobId", "J1"}, {"priority", ""}}
            << QStringList{"scheduledAt", "pausedAt"};
        QTest::newRow("no priority key, no priority")
            << QJsonObject{{"jobId", "J2"}} << QJsonObject{{"jobId", "J2"}} << QStringList{"priority"};
        // The top-level schedule is trimmed before it is judged. Two blanks become empty, so
        // production.scheduledAt is taken instead, and that value is trimmed too.
        QTest::newRow("blank top-level schedule falls back to production")
            << QJsonObject{{"scheduledAt", "  "}, {"production", QJsonObject{{"scheduledAt", " 2030-01-01T10:00:00Z "}}}}
            << QJsonObject{{"scheduledAt", "2030-01-01T10:00:00Z"}} << QStringList{};
        // The schedule can also lie two levels down, in productionTicket.production, when neither
        // the top level nor a production object gives one.
        QTest::newRow("embedded production ticket schedule")
            << QJsonObject{{"productionTicket",
                            QJsonObject{{"production", QJsonObject{{"scheduledAt", "2031-05-05T05:05:05.000Z"}}}}}}
            << QJsonObject{{"scheduledAt", "2031-05-05T05:05:05.000Z"}} << QStringList{};
        // Unlike priority, a schedule of the wrong type leaves no key behind. Here the expected
        // object is empty and only the absent list does the checking.
        QTest::newRow("non-string schedule counts as empty")
            << QJsonObject{{"scheduledAt", 12}} << QJsonObject{} << QStringList{"scheduledAt"};
        // Only known keys are taken over from the content. The key "other" shows that an unknown
        // one does not leak into the listing entry.
        QTest::newRow("stamps copied")
            << QJsonObject{{"pausedAt", "p"}, {"deleteReason", "r"}, {"duplicatedFromState", "done"}, {"other", "x"}}
            << QJsonObject{{"pausedAt", "p"}, {"deleteReason", "r"}, {"duplicatedFromState", "done"}}
            << QStringList{"other"};
    }

    void copiedKeysAndSchedule()
    {
        QFETCH(QJsonObject, content);
        QFETCH(QJsonObject, expected);
        QFETCH(QStringList, absent);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("job.json"));
        writeJson(path, content);
        // Queue and state are handed in rather than worked out from the path, so the file can lie
        // in a plain temporary folder without a workspace around it.
        const QJsonObject job = jobObjectForFile(path, QStringLiteral("automation"), QStringLiteral("incoming"));
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(job.value(it.key()), it.value());
        for (const QString &key : absent)
            QVERIFY2(!job.contains(key), qPrintable(key));
    }

    void safeJobToken_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        // The ends are trimmed first, then each run of unsuitable characters becomes one dash: in
        // "Order #12/A" the run " #" gives one dash and "/" gives another, hence Order-12-A.
        QTest::newRow("blanks and symbols") << "  Order #12/A  " << "Order-12-A";
        QTest::newRow("inner blanks") << "a  b" << "a-b";
        // A value made only of symbols still gives a token, a single dash. The fallback is for
        // values that are empty after trimming, as in the next row.
        QTest::newRow("asterisks") << "***" << "-";
        QTest::newRow("white space only") << " \t " << "fallback";
        // Dots and dashes count as suitable characters, and they are not stripped from the ends
        // either.
        QTest::newRow("dots and dashes stay") << ".-x-." << ".-x-.";
        QTest::newRow("long value cut") << QString(120, QLatin1Char('a')) << QString(96, QLatin1Char('a'));
        // This row fixes the order of the steps. Replacing first gives "ab-" and 100 letters, 103
        // characters, and the cut to 96 leaves 93 of the letters. Cutting first would leave 92
        // letters and a token of 95.
        QTest::newRow("cut after replacing") << (QStringLiteral("ab//") + QString(100, QLatin1Char('c')))
                                             << (QStringLiteral("ab-") + QString(93, QLatin1Char('c')));
    }

    void safeJobToken()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        // The full qualification is needed because this slot has the same name as the function
        // under test and would hide it.
        QCOMPARE(talv::server::safeJobToken(value, QStringLiteral("fallback")), expected);
    }

    void numberedNames_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("expected");
        // A free name is returned as it is. Numbers come in only when the name is taken, and they
        // count up from 1 until a name is free.
        QTest::newRow("free") << QStringList{} << "job.json" << "job.json";
        QTest::newRow("taken once") << QStringList{"job.json"} << "job.json" << "job-1.json";
        QTest::newRow("taken twice") << QStringList{"job.json", "job-1.json"} << "job.json" << "job-2.json";
        QTest::newRow("no suffix") << QStringList{"README"} << "README" << "README-1";
        // The number goes in front of the whole .job.json, not in front of the last .json.
        // Otherwise the result would be a.pdf.job-1.json, which no longer ends as a sidecar and
        // would vanish from the print-spool listing.
        QTest::newRow("sidecar keeps its compound suffix")
            << QStringList{"a.pdf.job.json"} << "a.pdf.job.json" << "a.pdf-1.job.json";
    }

    void numberedNames()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, wanted);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        for (const QString &name : present)
            writeBytes(dir.filePath(name), "x");
        const QString path = freePathInFolder(dir.path(), wanted);
        QCOMPARE(QFileInfo(path).fileName(), expected);
        // A numbered name must still count as a job in the queue it was made for. The ending of
        // the wanted name tells which of the two rules applies.
        QVERIFY(isJobFileName(expected, wanted.endsWith(QLatin1String(".job.json"))));
    }

    void incomingPathStaysInsideAndIsListed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // Of a name with folders in it only the last part is used, so ../../x.json cannot climb
        // out of the incoming folder.
        QTest::newRow("traversal") << "../../x.json" << "x.json";
        QTest::newRow("empty") << "" << "job.json";
        // The last part here is "..", which names a folder and not a file, so the default name is
        // used as it is for an empty name.
        QTest::newRow("parent only") << "a/.." << "job.json";
        // A leading dot would hide the job from the listing, so it is dropped. In the next row
        // .json is added behind .tmp for the same reason.
        QTest::newRow("hidden") << ".secret.json" << "secret.json";
        QTest::newRow("temporary") << "x.tmp" << "x.tmp.json";
    }

    void incomingPathStaysInsideAndIsListed()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString ws = makeWorkspace(dir);
        const QString path = uniqueIncomingJobPath(QDir(ws), name);
        // The folder is compared on its own, so a path that left the incoming folder fails here
        // even if its file name happened to be the expected one.
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(ws + QStringLiteral("/automation/incoming")).absoluteFilePath());
        QCOMPARE(QFileInfo(path).fileName(), expected);
        QVERIFY(isJobFileName(QFileInfo(path).fileName(), false));
    }

    void destinationFollowsQueueExactly()
    {
        QTemporaryDir dir;
        const QString ws = makeWorkspace(dir);
        // The two jobs differ only in the capital P of the queue. Only the exact spelling
        // printSpool leads to the print-spool folders; the other one ends up under automation.
        const QJsonObject exact{{"queue", "printSpool"}, {"fileName", "a.pdf.job.json"}};
        const QJsonObject capital{{"queue", "PrintSpool"}, {"fileName", "a.pdf.job.json"}};
        QVERIFY(destinationPathForJob(QDir(ws), exact, QStringLiteral("done")).contains(QLatin1String("print-spool/done")));
        QVERIFY(destinationPathForJob(QDir(ws), capital, QStringLiteral("done")).contains(QLatin1String("automation/done")));
    }

    void scheduledTimes()
    {
        // An empty text and one that is no date both give an invalid QDateTime, which is how a
        // caller tells that there is no usable schedule.
        QVERIFY(!parseScheduledAtUtc(QString()).isValid());
        QVERIFY(!parseScheduledAtUtc(QStringLiteral("next tuesday")).isValid());
        // Noon at two hours ahead of UTC is 10:00 UTC. QDateTime compares instants, so the
        // equality would hold for a value still carrying its offset; the separate timeSpec check
        // makes sure that the result is really expressed in UTC.
        const QDateTime offset = parseScheduledAtUtc(QStringLiteral("2030-06-01T12:00:00+02:00"));
        QCOMPARE(offset, QDateTime(QDate(2030, 6, 1), QTime(10, 0), Qt::UTC));
        QCOMPARE(offset.timeSpec(), Qt::UTC);
        // Blanks around the text are ignored and the milliseconds are kept.
        QCOMPARE(parseScheduledAtUtc(QStringLiteral(" 2030-06-01T12:00:00.250Z ")),
                 QDateTime(QDate(2030, 6, 1), QTime(12, 0, 0, 250), Qt::UTC));
        // Without a zone the time is read as local time of the machine. The expected value is
        // built the same way, so the test holds whatever zone it runs in.
        const QDateTime local = parseScheduledAtUtc(QStringLiteral("2030-06-01T12:00:00"));
        QCOMPARE(local, QDateTime(QDate(2030, 6, 1), QTime(12, 0), Qt::LocalTime).toUTC());
    }

    void sortingFilteringAndMatching()
    {
        const QJsonArray jobs{QJsonObject{{"jobId", "b"}, {"state", "done"}}, QJsonObject{{"jobId", "a"}},
                              QJsonObject{{"jobId", "c"}, {"priority", "1"}}};
        // Reduces a list to its job ids in order, so that the sorting checks below compare short
        // lists.
        auto ids = [](const QJsonArray &list) {
            QStringList result;
            for (const QJsonValue &job : list)
                result.append(job.toObject().value(QStringLiteral("jobId")).toString());
            return result;
        };
        // The sort key is trimmed, a leading minus means descending, and a limit of 0 means no
        // limit.
        QCOMPARE(ids(sortedLimitedJobs(jobs, QStringLiteral("  -jobId "), 0)), (QStringList{"c", "b", "a"}));
        // Two jobs have no priority. In descending order they come before the one with "1", and
        // they keep the order b, a that they had in the input, so the sort must be stable. A
        // negative limit also means no limit.
        QCOMPARE(ids(sortedLimitedJobs(jobs, QStringLiteral("-priority"), -1)), (QStringList{"b", "a", "c"}));
        QCOMPARE(ids(sortedLimitedJobs(jobs, QStringLiteral("jobId"), 2)), (QStringList{"a", "b"}));
        // An empty sort key is allowed, and a limit above the number of jobs returns them all.
        QCOMPARE(sortedLimitedJobs(QJsonArray{jobs.at(0), jobs.at(1)}, QString(), 3).size(), 2);

        // An empty id matches nothing, not even a job whose own id is empty. Without this rule a
        // request without an id could pick up every job that lacks one. Other ids must match
        // exactly, case included.
        QVERIFY(!jobObjectMatchesJobId(QJsonObject{{"jobId", ""}}, QString()));
        QVERIFY(!jobObjectMatchesJobId(QJsonObject{{"jobId", "AB"}}, QStringLiteral("ab")));
        QVERIFY(jobObjectMatchesJobId(QJsonObject{{"jobId", "ab"}}, QStringLiteral("ab")));

        QTemporaryDir dir;
        const QString ws = makeWorkspace(dir);
        // Four files in three states: two hold the id exactly, one differs in case and one has a
        // leading blank. Only the exact ones may be found.
        writeJson(ws + QStringLiteral("/automation/done/1.json"), QJsonObject{{"jobId", "ab"}});
        writeJson(ws + QStringLiteral("/automation/error/2.json"), QJsonObject{{"jobId", "AB"}});
        writeJson(ws + QStringLiteral("/automation/error/3.json"), QJsonObject{{"jobId", " ab"}});
        writeJson(ws + QStringLiteral("/automation/hold/4.json"), QJsonObject{{"jobId", "ab"}});
        // An empty state means that the states are searched together. Naming a state narrows the
        // search to its folder, as the next check shows.
        QCOMPARE(names(filteredJobs(QDir(ws), QStringLiteral("ab"), QString())), (QStringList{"1.json", "4.json"}));
        QCOMPARE(names(filteredJobs(QDir(ws), QStringLiteral("ab"), QStringLiteral("hold"))), (QStringList{"4.json"}));
        // The broken file is in the folder that holdJobs lists, but it yields no payload. One
        // payload from two files shows that unreadable content is left out rather than handed on
        // as an empty object.
        writeBytes(ws + QStringLiteral("/automation/hold/broken.json"), "{");
        const QJsonArray payloads = jobPayloads(holdJobs(QDir(ws)));
        QCOMPARE(payloads.size(), 1);
        QCOMPARE(payloads.first().toObject().value(QStringLiteral("payload")).toObject().value(QStringLiteral("jobId")).toString(),
                 QStringLiteral("ab"));
    }

    void printSpoolMoveCarriesPayload()
    {
        QTemporaryDir dir;
        const QString ws = makeWorkspace(dir);
        const QString sidecar = writeSpoolJob(ws + QStringLiteral("/print-spool/incoming"), QStringLiteral("a.pdf"), "%PDF-1.4 one",
                                              QJsonObject{{"custom", "kept"}});
        // The target folder holds another job of the same names.
        writeSpoolJob(ws + QStringLiteral("/print-spool/processing"), QStringLiteral("a.pdf"), "%PDF-1.4 other");
        // The job object is passed by pointer because the move rewrites it. Afterwards its path
        // and fileName describe the file in the new folder, and the checks below read the sidecar
        // through that path.
        QJsonObject job = incomingJobs(QDir(ws)).first().toObject();
        QString error;
        QVERIFY2(moveJobFileToState(QDir(ws), &job, QStringLiteral("processing"), &error), qPrintable(error));

        const QString processing = ws + QStringLiteral("/print-spool/processing");
        QCOMPARE(fileNames(ws + QStringLiteral("/print-spool/incoming")), QStringList());
        // Both names were taken, and each is numbered before its own suffix: the payload a.pdf
        // becomes a-1.pdf, the sidecar a.pdf.job.json becomes a.pdf-1.job.json. The pair is
        // therefore held together by payloadPath in the sidecar, not by matching names.
        QCOMPARE(fileNames(processing), (QStringList{"a-1.pdf", "a.pdf", "a.pdf-1.job.json", "a.pdf.job.json"}));
        QCOMPARE(job.value(QStringLiteral("fileName")).toString(), QStringLiteral("a.pdf-1.job.json"));
        const QJsonObject moved = readJson(job.value(QStringLiteral("path")).toString());
        const QString payload = QFileInfo(processing + QStringLiteral("/a-1.pdf")).absoluteFilePath();
        // The sidecar must name the payload where it lies now. A sidecar that still pointed into
        // the incoming folder would leave the job without its payload.
        QCOMPARE(moved.value(QStringLiteral("payloadPath")).toString(), payload);
        QCOMPARE(moved.value(QStringLiteral("outputPath")).toString(), payload);
        QCOMPARE(moved.value(QStringLiteral("payloadFileName")).toString(), QStringLiteral("a-1.pdf"));
        QCOMPARE(moved.value(QStringLiteral("payloadSizeBytes")).toInt(), 12);
        // Keys that the move knows nothing of have to survive the rewriting of the sidecar.
        QCOMPARE(moved.value(QStringLiteral("custom")).toString(), QStringLiteral("kept"));
        QCOMPARE(readBytes(payload), QByteArray("%PDF-1.4 one"));
        QCOMPARE(processingJobs(QDir(ws)).size(), 2);
        QVERIFY(!QFile::exists(sidecar));
    }

    void printSpoolMoveRefusals_data()
    {
        // The payloadPath column has three meanings: empty keeps the path that the helper writes,
        // a dash stands for an empty path in the sidecar, and anything else is written as given.
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("payloadPath");  // empty: the payload beside the sidecar
        QTest::addColumn<QString>("message");
        QTest::newRow("empty payload") << QByteArray() << QString() << "file print job payload is missing or empty: %1.";
        // The path lies outside the folder of the sidecar. The refusal is about the place, so the
        // message differs from the one for an empty payload.
        QTest::newRow("payload elsewhere") << QByteArray("x") << "/etc/hostname" << "invalid payload path '%1'.";
        QTest::newRow("no payload path") << QByteArray("x") << "-" << "file print job payloadPath is required.";
    }

    void printSpoolMoveRefusals()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QString, payloadPath);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString ws = makeWorkspace(dir);
        const QString incoming = ws + QStringLiteral("/print-spool/incoming");
        QJsonObject extra;
        if (payloadPath == QLatin1String("-"))
            extra.insert(QStringLiteral("payloadPath"), QString());
        else if (!payloadPath.isEmpty())
            extra.insert(QStringLiteral("payloadPath"), payloadPath);
        const QString sidecar = writeSpoolJob(incoming, QStringLiteral("a.pdf"), payload, extra);
        // The path is read back from the sidecar, since the message quotes it as stored there and
        // the helper may have filled it in.
        const QString stored = readJson(sidecar).value(QStringLiteral("payloadPath")).toString();
        const QByteArray before = readBytes(sidecar);

        QJsonObject job = incomingJobs(QDir(ws)).first().toObject();
        // A refused move may leave no trace, so the job object and the bytes of the sidecar are
        // remembered for comparison.
        const QJsonObject unchanged = job;
        QString error;
        QVERIFY(!moveJobFileToState(QDir(ws), &job, QStringLiteral("processing"), &error));
        // Only messages with a %1 get the path filled in. QString::arg on a text without a place
        // marker would print a warning and change nothing.
        QCOMPARE(error, message.contains(QLatin1String("%1")) ? message.arg(stored) : message);
        QCOMPARE(job, unchanged);
        QCOMPARE(readBytes(sidecar), before);
        QCOMPARE(fileNames(ws + QStringLiteral("/print-spool/processing")), QStringList());
    }

    void payloadLinkOutsideFolderIsRefused()
    {
        QTemporaryDir dir;
        const QString ws = makeWorkspace(dir);
        const QString incoming = ws + QStringLiteral("/print-spool/incoming");
        writeBytes(dir.filePath(QStringLiteral("outside.pdf")), "secret");
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("outside.pdf")), incoming + QStringLiteral("/a.pdf")));
        // By its text this path lies in the right folder, but a.pdf is a link to a file elsewhere.
        // The answer must follow the link, or a move would handle a file that does not belong to
        // the spool.
        QVERIFY(!payloadPathInSidecarFolder(incoming + QStringLiteral("/a.pdf.job.json"),
                                            QFileInfo(incoming + QStringLiteral("/a.pdf")).absoluteFilePath()));
        // Here the dots do the climbing: from incoming up, back into incoming, then up twice,
        // which ends above the print-spool folder.
        QVERIFY(!payloadPathInSidecarFolder(incoming + QStringLiteral("/a.pdf.job.json"),
                                            incoming + QStringLiteral("/../incoming/../../outside.pdf")));
        // Dots alone are no reason to refuse. This path leaves the folder and returns to it, and
        // it is accepted although the test wrote no b.pdf.
        QVERIFY(payloadPathInSidecarFolder(incoming + QStringLiteral("/a.pdf.job.json"),
                                           QFileInfo(incoming).absoluteFilePath() + QStringLiteral("/../incoming/b.pdf")));
    }

    void errorFilingFallsBackToSidecarAlone()
    {
        QTemporaryDir dir;
        const QString ws = makeWorkspace(dir);
        const QString processing = ws + QStringLiteral("/print-spool/processing");
        writeSpoolJob(processing, QStringLiteral("gone.pdf"), "x");
        // With the payload gone an ordinary move would be refused as missing its payload, and the
        // job would stay in processing. Filing it under error must still work, so the sidecar goes
        // alone and keeps its name.
        QFile::remove(processing + QStringLiteral("/gone.pdf"));
        QJsonObject job = processingJobs(QDir(ws)).first().toObject();
        QString error;
        QVERIFY2(fileJobUnderError(QDir(ws), &job, &error), qPrintable(error));
        QCOMPARE(fileNames(ws + QStringLiteral("/print-spool/error")), QStringList{"gone.pdf.job.json"});
        QCOMPARE(job.value(QStringLiteral("fileName")).toString(), QStringLiteral("gone.pdf.job.json"));
    }

    void jsonWritesReplaceAtomically()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("record.json"));
        // A temporary file left beside the target must neither block the write nor remain. The
        // folder listing further down expects record.json as the only file.
        writeBytes(path + QStringLiteral(".tmp"), "stale");
        QString error;
        QVERIFY(writeJsonObjectFile(path, QJsonObject{{"a", 1}}, &error));
        // The second write goes over an existing file and shows that replacing works, not just
        // creating.
        QVERIFY(writeJsonObjectFile(path, QJsonObject{{"a", 2}}, &error));
        QCOMPARE(readJson(path).value(QStringLiteral("a")).toInt(), 2);
        QCOMPARE(fileNames(dir.path()), QStringList{"record.json"});
        // Written files end with a line break after the closing brace.
        QVERIFY(readBytes(path).endsWith("}\n"));

        // A target whose folder is missing fails and names the file.
        const QString missing = dir.filePath(QStringLiteral("nowhere/record.json"));
        QVERIFY(!writeJsonObjectFile(missing, QJsonObject{}, &error));
        QCOMPARE(error, QStringLiteral("could not write JSON file '%1'.").arg(missing));
        QJsonObject read;
        QVERIFY(!readJsonObjectFile(missing, &read, &error));
        QCOMPARE(error, QStringLiteral("could not read JSON file '%1'.").arg(missing));
        // An array is valid JSON but no object. It gets a message of its own, so that it is not
        // mistaken for a file that cannot be read.
        writeBytes(path, "[1]");
        QVERIFY(!readJsonObjectFile(path, &read, &error));
        QCOMPARE(error, QStringLiteral("file '%1' must be a JSON object.").arg(path));
    }

    // A job rewritten in place (a failure recorded, one cleared for a retry) takes with it what a
    // killed run left of such a rewrite beside it, and leaves nothing of its own.
    void rewriteInPlaceTakesKilledRunsLeftovers()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("job.json"));
        writeBytes(path, "{\"jobId\": \"J\"}");
        // The leftover is hidden, carries the name of the job file and then ten characters before
        // .tmp. Its half-written content must not get into the result.
        writeBytes(dir.filePath(QStringLiteral(".job.json.a1b2c3d4e5.tmp")), "{\"jobId\": \"half");
        QString error;
        QVERIFY2(rewriteJobFileInPlace(path, QJsonObject{{"jobId", "J"}, {"error", "e"}}, &error), qPrintable(error));
        QCOMPARE(readJson(path).value(QStringLiteral("error")).toString(), QStringLiteral("e"));
        // Hidden files are asked for explicitly, since the leftover starts with a dot and a plain
        // listing would not show it even if it were still there.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"job.json"});
    }

    void oversizedAndSpecialFilesAreRefused()
    {
        QTemporaryDir dir;
        // Sparse: the size is real, the disk holds nothing.
        const QString huge = dir.filePath(QStringLiteral("huge.json"));
        QFile file(huge);
        // Resizing to one byte above the limit gives the smallest file that must be refused,
        // without writing the bytes.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("{\"jobId\": \"") > 0
            && file.resize(kMaxJsonFileBytes + 1));
        file.close();
        const QString fifo = dir.filePath(QStringLiteral("pipe.json"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

        // The object is filled beforehand to show that a failed read leaves the caller's object
        // alone. It is compared after both refusals.
        QJsonObject read { { "kept", true } };
        QString error;
        QVERIFY(!readJsonObjectFile(huge, &read, &error));
        QCOMPARE(error,
            QStringLiteral("could not read JSON file '%1' (larger than %2 bytes).")
                .arg(huge)
                .arg(kMaxJsonFileBytes));
        // Opening a FIFO for reading waited for a writer for ever.
        QVERIFY(!readJsonObjectFile(fifo, &read, &error));
        QCOMPARE(error, QStringLiteral("could not read JSON file '%1' (not a regular file but a FIFO).").arg(fifo));
        QCOMPARE(read, (QJsonObject { { "kept", true } }));
    }

    // The workspace is shared with hot-folder clients and other writers: whatever lies in a
    // job's or the log's place, the server's readers take it at once, read a valid one and
    // give the others no content.
    void sharedFilesOfEveryKind_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : talv::testing::sharedFileTrapKinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void sharedFilesOfEveryKind()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString ws = makeWorkspace(dir);
        const bool valid = kind == QLatin1String("valid");
        const QString job = ws + QStringLiteral("/automation/incoming/job.json");
        // The same kind of trap is put in the place of the job and in that of the log, each built
        // with the size limit and valid content that suit its reader.
        QVERIFY(talv::testing::makeSharedFileTrap(kind, job, kMaxJsonFileBytes, R"({"jobId": "J-1"})"));
        QVERIFY(talv::testing::makeSharedFileTrap(kind, jobLogPath(ws), talv::plugins::kMaxSharedLogFileBytes,
                                                  "{\"eventType\":\"server.ready\"}\n"));
        // The watchdog gets both paths and must outlive all the reads below. The check at the end
        // asks it whether a reader had to be released from waiting on a FIFO.
        const talv::testing::FifoWatchdog watchdog({job, jobLogPath(ws)});

        const QJsonArray listed = filteredJobs(QDir(ws), QString(), QStringLiteral("incoming"));
        QStringList ids = fieldOf(listed, QStringLiteral("jobId"));
        // A file without usable content may still be listed, only without an id. Empty values are
        // removed so that just the ids read from a file remain.
        ids.removeAll(QString());
        QCOMPARE(ids, valid ? QStringList{"J-1"} : QStringList());
        QCOMPARE(jobPayloads(listed).size(), valid ? 1 : 0);
        // The cancel rule finds the job by what its file holds.
        QCOMPARE(talv::process::jobFilesOf(ws, QStringLiteral("J-1")).size(), valid ? 1 : 0);
        int skipped = 0;
        QString error;
        const QJsonArray entries = readJobLog(ws, &skipped, &error);
        QCOMPARE(entries.size(), valid ? 1 : 0);
        // For the log, every kind other than the valid one must also report an error, so that an
        // unreadable log cannot pass for an empty one.
        QCOMPARE(error.isEmpty(), valid);
        QVERIFY2(!watchdog.released(), "a reader waited for a writer of the FIFO");
    }

    void failedReplaceKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("record.json"));
        writeBytes(path, "{\"old\": true}\n");
        // A file size limit makes the system refuse the new bytes, as a full disk would: once
        // in the buffered write of a small object, once in the direct write of a large one.
        for (const int size : {200, 100000}) {
            const QJsonObject object{{"new", QString(size, QLatin1Char('n'))}};
            rlimit saved{};
            QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
            // The new limit starts as a copy of the saved one, so only the soft limit changes. The
            // hard limit has to stay as it is, because an unprivileged process can raise its soft
            // limit again only up to that.
            rlimit small = saved;
            small.rlim_cur = 64;
            // Going over the file size limit sends SIGXFSZ, which by default ends the process.
            // Once it is ignored, the write fails with an error instead. It must be ignored before
            // the limit is set and restored after the limit is lifted.
            const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
            QString error;
            const bool written = writeJsonObjectFile(path, object, &error);
            // The limit is lifted before any check, as a failing check returns from the test at
            // once. It applies to the whole process, so the test's own output to a file would run
            // into it too.
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, oldHandler);

            QVERIFY2(!written, qPrintable(QString::number(size)));
            QCOMPARE(error, QStringLiteral("could not write JSON data '%1'.").arg(path));
            // The old bytes are still complete, which shows that the new content never went into
            // the target itself. The next check makes sure that the failed attempt left no
            // temporary file.
            QCOMPARE(readBytes(path), QByteArray("{\"old\": true}\n"));
            QCOMPARE(fileNames(dir.path()), QStringList{"record.json"});
        }
    }

    void moveLeavesNoWaitingSidecar()
    {
        QTemporaryDir dir;
        const QString ws = makeWorkspace(dir);
        const QString processing = ws + QStringLiteral("/print-spool/processing");
        // The longest name a sidecar can have still moves.
        const QString longName = QString(246, QLatin1Char('p'));
        // The name has 246 letters and .job.json adds 9, which makes 255, the usual limit for a
        // file name. A temporary name built by adding anything to the sidecar's name would be too
        // long, so the move has to name its waiting file differently.
        writeSpoolJob(ws + QStringLiteral("/print-spool/incoming"), longName, "%PDF-1.4 long");
        QJsonObject job = incomingJobs(QDir(ws)).first().toObject();
        QString error;
        QVERIFY2(moveJobFileToState(QDir(ws), &job, QStringLiteral("processing"), &error), qPrintable(error));
        QCOMPARE(fileNames(processing), (QStringList{longName, longName + QStringLiteral(".job.json")}));
        // An empty answer means no problems. The listing is compared again afterwards to show that
        // the recovery pass also leaves a completed move as it is.
        QVERIFY(finishInterruptedMoves(QDir(ws)).isEmpty());
        QCOMPARE(fileNames(processing), (QStringList{longName, longName + QStringLiteral(".job.json")}));
    }

    // A waiting sidecar is finished only within the print spool of its workspace.
    void waitingSidecarReachesNothingOutside()
    {
        QTemporaryDir dir;
        const QString ws = makeWorkspace(dir);
        const QString done = ws + QStringLiteral("/print-spool/done");
        const QString outside = dir.filePath(QStringLiteral("outside.job.json"));
        writeBytes(outside, "{}");
        writeBytes(dir.filePath(QStringLiteral("outside.pdf")), "%PDF outside");
        // This plays the sidecar of a move that was cut short. Its own payloadPath lies within the
        // folder, but the places it claims to come from are outside the workspace spool. Recovery
        // must neither delete the file named as from nor fetch the one named as payloadFrom.
        writeJson(done + QStringLiteral("/.moving-x.job.json"),
                  QJsonObject{{"payloadPath", QString(done + QStringLiteral("/x.pdf"))},
                              {"lastMove", QJsonObject{{"from", outside},
                                                       {"payloadFrom", dir.filePath(QStringLiteral("outside.pdf"))},
                                                       {"to", QString(done + QStringLiteral("/x.pdf.job.json"))}}}});
        QVERIFY(finishInterruptedMoves(QDir(ws)).isEmpty());
        QVERIFY(QFile::exists(outside));
        QCOMPARE(readBytes(dir.filePath(QStringLiteral("outside.pdf"))), QByteArray("%PDF outside"));
        // Shown, so that the job is filed as missing its payload rather than hidden.
        QCOMPARE(fileNames(done), QStringList{"x.pdf.job.json"});

        // Now payloadPath itself points outside. This case has to be reported as a problem,
        // whereas the first one was finished without a message.
        writeJson(done + QStringLiteral("/.moving-y.job.json"),
                  QJsonObject{{"payloadPath", outside}, {"lastMove", QJsonObject{{"to", QString(done + QStringLiteral("/y.job.json"))}}}});
        const QStringList problems = finishInterruptedMoves(QDir(ws));
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().contains(QLatin1String("invalid payload path")), qPrintable(problems.first()));
        QVERIFY(QFile::exists(outside));
    }

    void failedPayloadMoveIsRolledBack()
    {
        QTemporaryDir dir;
        const QString ws = makeWorkspace(dir);
        const QString incoming = ws + QStringLiteral("/print-spool/incoming");
        const QString processing = ws + QStringLiteral("/print-spool/processing");
        // A payload name at the system's limit of 255 bytes; its name is taken in the target
        // folder, and the numbered name that the move picks is one byte too long to exist.
        const QString longName = QString(251, QLatin1Char('p')) + QStringLiteral(".pdf");
        // The name has 251 letters and 4 for .pdf, 255 in all. It exists in both folders, so the
        // move has to number it, and the extra characters push it over the limit. That makes the
        // payload step fail while the sidecar step can succeed.
        const QString payload = QFileInfo(incoming + QLatin1Char('/') + longName).absoluteFilePath();
        const QByteArray payloadBytes = "%PDF-1.4 long";
        writeBytes(payload, payloadBytes);
        writeBytes(processing + QLatin1Char('/') + longName, "%PDF-1.4 other");
        // The helper writes s.pdf as usual, but the extra keys make the sidecar point to the long
        // payload. The short file is then removed, so that the folder holds just the sidecar and
        // the payload it names.
        const QString sidecar = writeSpoolJob(incoming, QStringLiteral("s.pdf"), "x",
                                              {{"payloadPath", payload}, {"payloadFileName", longName}});
        QVERIFY(QFile::remove(incoming + QStringLiteral("/s.pdf")));
        const QByteArray sidecarBytes = readBytes(sidecar);

        QJsonObject job = incomingJobs(QDir(ws)).first().toObject();
        const QJsonObject unchanged = job;
        QString error;
        QVERIFY(!moveJobFileToState(QDir(ws), &job, QStringLiteral("processing"), &error));
        QCOMPARE(error, QStringLiteral("could not move file print payload '%1'.").arg(payload));
        // On failure the caller's object must still describe the job in its old folder, which is
        // where a later attempt will look for it.
        QCOMPARE(job, unchanged);
        // The new sidecar written first is gone again; both files are where they were.
        QCOMPARE(fileNames(incoming), (QStringList{longName, QStringLiteral("s.pdf.job.json")}));
        QCOMPARE(readBytes(payload), payloadBytes);
        QCOMPARE(readBytes(sidecar), sidecarBytes);
        QCOMPARE(fileNames(processing), QStringList{longName});
    }

    // Jobs moved together each go whole to names of their own, or stay whole where they were;
    // the others move all the same.
    void printSpoolJobsMoveTogether()
    {
        QTemporaryDir dir;
        const QString ws = makeWorkspace(dir);
        const QString incoming = ws + QStringLiteral("/print-spool/incoming");
        const QString reprint = ws + QStringLiteral("/print-spool/reprint");
        const QString processing = ws + QStringLiteral("/print-spool/processing");
        QVERIFY(QDir().mkpath(reprint));
        // Two jobs of one name from two folders, with a third of that name where they go.
        writeSpoolJob(incoming, QStringLiteral("a.pdf"), "%PDF incoming a", {{"origin", "incoming a"}});
        // The origin key names each job independently of its files. File names change in the move,
        // so origin is what ties a moved sidecar to the payload it should have.
        writeSpoolJob(reprint, QStringLiteral("a.pdf"), "%PDF reprint a", {{"origin", "reprint a"}});
        writeSpoolJob(processing, QStringLiteral("a.pdf"), "%PDF there");
        writeSpoolJob(incoming, QStringLiteral("b.pdf"), "%PDF b", {{"origin", "b"}});
        writeSpoolJob(incoming, QStringLiteral("c.pdf"), "%PDF c", {{"origin", "c"}});
        // One without its payload, and one whose payload cannot take the name it would get.
        const QString gone = writeSpoolJob(incoming, QStringLiteral("gone.pdf"), "x");
        QVERIFY(QFile::remove(incoming + QStringLiteral("/gone.pdf")));
        const QString longName = QString(251, QLatin1Char('p')) + QStringLiteral(".pdf");
        const QString longPayload = QFileInfo(incoming + QLatin1Char('/') + longName).absoluteFilePath();
        writeBytes(longPayload, "%PDF long");
        writeBytes(processing + QLatin1Char('/') + longName, "%PDF other long");
        const QString stuck = writeSpoolJob(incoming, QStringLiteral("s.pdf"), "x",
                                            {{"payloadPath", longPayload}, {"payloadFileName", longName}});
        QVERIFY(QFile::remove(incoming + QStringLiteral("/s.pdf")));
        const QByteArray goneBytes = readBytes(gone);
        const QByteArray stuckBytes = readBytes(stuck);

        std::vector<PrintSpoolMove> moves = waitingSidecarMoves(ws);
        // Five sidecars wait in incoming (a, b, c, gone and s) and one in reprint.
        QCOMPARE(moves.size(), size_t(6));
        // Results come back in the moves themselves: moved tells whether a job went, and error why
        // it did not. One job's failure must not stop the rest.
        movePrintSpoolJobs(QDir(ws), &moves, QStringLiteral("processing"));

        QMap<QString, QByteArray> payloadOf;
        QStringList errors;
        for (const PrintSpoolMove &move : moves) {
            if (!move.moved) {
                errors.append(move.error);
                continue;
            }
            QVERIFY2(move.error.isEmpty(), qPrintable(move.error));
            const QString path = move.job.value(QStringLiteral("path")).toString();
            QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(processing).absoluteFilePath());
            // The sidecar is read from disk, so the checks cover what another process would find
            // and not just what the move reports.
            const QJsonObject sidecar = readJson(path);
            const QString payload = sidecar.value(QStringLiteral("payloadPath")).toString();
            QCOMPARE(QFileInfo(payload).absolutePath(), QFileInfo(processing).absoluteFilePath());
            QCOMPARE(sidecar.value(QStringLiteral("payloadFileName")).toString(), QFileInfo(payload).fileName());
            // Keyed by origin, the map shows mixed-up payloads: had the two a.pdf jobs exchanged
            // theirs, the bytes would stand under the wrong key.
            payloadOf.insert(sidecar.value(QStringLiteral("origin")).toString(), readBytes(payload));
        }
        QCOMPARE(payloadOf, (QMap<QString, QByteArray>{{"incoming a", "%PDF incoming a"}, {"reprint a", "%PDF reprint a"},
                                                       {"b", "%PDF b"}, {"c", "%PDF c"}}));
        // Sorting makes the comparison independent of the order in which the failing jobs come up.
        errors.sort();
        QCOMPARE(errors, (QStringList{QStringLiteral("could not move file print payload '%1'.").arg(longPayload),
                                      QStringLiteral("file print job payload is missing or empty: %1.")
                                          .arg(QFileInfo(incoming + QStringLiteral("/gone.pdf")).absoluteFilePath())}));
        // Three jobs share the name a.pdf, so the two that arrive are numbered 1 and 2 behind the
        // one already there. The test does not fix which of them gets which number.
        QCOMPARE(fileNames(processing),
                 (QStringList{"a-1.pdf", "a-2.pdf", "a.pdf", "a.pdf-1.job.json", "a.pdf-2.job.json", "a.pdf.job.json",
                              "b.pdf", "b.pdf.job.json", "c.pdf", "c.pdf.job.json", longName}));
        QCOMPARE(readBytes(processing + QStringLiteral("/a.pdf")), QByteArray("%PDF there"));
        // What stayed is as it was, and nothing waits half moved.
        QCOMPARE(fileNames(incoming), (QStringList{"gone.pdf.job.json", longName, "s.pdf.job.json"}));
        QCOMPARE(readBytes(gone), goneBytes);
        QCOMPARE(readBytes(stuck), stuckBytes);
        QCOMPARE(readBytes(longPayload), QByteArray("%PDF long"));
        QCOMPARE(fileNames(reprint), QStringList());
        // Waiting sidecars have names that begin with a dot, so hidden files are looked for
        // explicitly in all three folders.
        for (const QString &folder : {incoming, reprint, processing})
            QCOMPARE(QDir(folder).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(finishInterruptedMoves(QDir(ws)).isEmpty());
        // The job that was there, the two named a.pdf, b and c make five.
        QCOMPARE(processingJobs(QDir(ws)).size(), 5);
    }

    // A server killed at any point of a move of several jobs leaves each job once and whole:
    // where it was or where it went, its payload beside it. The start-up after it finishes what
    // was begun, and the next pass moves the others.
    void printSpoolMovesCutShortAtEveryPoint()
    {
        // Maps each origin to the payload it must have. QMap hands out its keys in ascending
        // order, which is why they can be compared directly with sorted lists below.
        const QMap<QString, QByteArray> payloads{{"incoming a", "%PDF incoming a"}, {"reprint a", "%PDF reprint a"},
                                                 {"b", "%PDF b"}, {"there", "%PDF there"}};
        const auto makeJobs = [](const QString &ws) {
            QDir().mkpath(ws + QStringLiteral("/print-spool/reprint"));
            writeSpoolJob(ws + QStringLiteral("/print-spool/incoming"), QStringLiteral("a.pdf"), "%PDF incoming a",
                          {{"origin", "incoming a"}});
            writeSpoolJob(ws + QStringLiteral("/print-spool/reprint"), QStringLiteral("a.pdf"), "%PDF reprint a",
                          {{"origin", "reprint a"}});
            writeSpoolJob(ws + QStringLiteral("/print-spool/incoming"), QStringLiteral("b.pdf"), "%PDF b", {{"origin", "b"}});
            // This job is in the target folder from the start. It forces numbered names on the
            // other two a.pdf jobs and must itself stay whole at every stopping point.
            writeSpoolJob(ws + QStringLiteral("/print-spool/processing"), QStringLiteral("a.pdf"), "%PDF there",
                          {{"origin", "there"}});
        };
        const auto moveWaiting = [](const QString &ws) {
            std::vector<PrintSpoolMove> moves = waitingSidecarMoves(ws);
            movePrintSpoolJobs(QDir(ws), &moves, QStringLiteral("processing"));
            return moves;
        };
        // Each job once, its payload whole beside it, every file some job's, nothing half moved.
        const auto wholeOnce = [&payloads](const QString &ws, QStringList *inProcessing) {
            // Returns an empty text when all is well, otherwise what is wrong. QVERIFY cannot be
            // used in here, since on failure it returns without a value. Origins are kept in a
            // list, not a set, so that a job present twice is noticed.
            QStringList origins;
            QSet<QString> payloadFiles;
            QSet<QString> allFiles;
            for (const QString &state : {QStringLiteral("incoming"), QStringLiteral("reprint"), QStringLiteral("processing")}) {
                // Sidecars store absolute payload paths, and these are compared as text below, so
                // the folder has to be absolute too.
                const QString folder = QFileInfo(ws + QStringLiteral("/print-spool/") + state).absoluteFilePath();
                for (const QString &name : fileNames(folder)) {
                    if (name.startsWith(QLatin1Char('.')))
                        return QStringLiteral("%1 left in %2").arg(name, state);
                    allFiles.insert(folder + QLatin1Char('/') + name);
                    if (!name.endsWith(QLatin1String(".job.json")))
                        continue;
                    const QJsonObject sidecar = readJson(folder + QLatin1Char('/') + name);
                    const QString origin = sidecar.value(QStringLiteral("origin")).toString();
                    const QString payload = sidecar.value(QStringLiteral("payloadPath")).toString();
                    // A job is whole only if its payload is in the same folder and has the right
                    // bytes. For an unknown origin the expected bytes are empty, and the list of
                    // origins fails later anyway.
                    if (QFileInfo(payload).absolutePath() != folder || readBytes(payload) != payloads.value(origin))
                        return QStringLiteral("%1 in %2 has not its payload").arg(origin, state);
                    payloadFiles.insert(payload);
                    origins.append(origin);
                    if (state == QLatin1String("processing"))
                        inProcessing->append(origin);
                }
            }
            origins.sort();
            // The sorted origins must equal the keys of the map, so a lost, doubled or foreign job
            // fails here.
            if (origins != QStringList(payloads.keys()))
                return QStringLiteral("jobs %1").arg(origins.join(QLatin1Char(',')));
            // Payload files were only collected in the loop, since their sidecar may come later in
            // the listing. Now any file that is neither a sidecar nor named by one is an orphan.
            for (const QString &file : allFiles) {
                if (!file.endsWith(QLatin1String(".job.json")) && !payloadFiles.contains(file))
                    return QStringLiteral("%1 is no job's").arg(file);
            }
            return QString();
        };

        int points = 0;
        {
            QTemporaryDir dir;
            const QString ws = makeWorkspace(dir);
            makeJobs(ws);
            // The first run only counts. The callback is asked at each stopping point and answers
            // false, so the moves run to their end and points holds how many places there are to
            // stop at.
            setPrintSpoolMoveStops([&points] {
                ++points;
                return false;
            });
            moveWaiting(ws);
            // The callback holds a reference to a local variable, so it is cleared as soon as the
            // moves are done.
            setPrintSpoolMoveStops({});
        }
        // If the stopping points went missing from the moves, the loop below would run few times
        // or not at all and still pass. This lower bound prevents that.
        QVERIFY(points >= 10);
        for (int stopAt = 1; stopAt <= points; ++stopAt) {
            QTemporaryDir dir;
            const QString ws = makeWorkspace(dir);
            makeJobs(ws);
            int seen = 0;
            // Answers true exactly once, at call number stopAt. With stopAt 3, for example, the
            // first two calls go on and the third cuts the move short. Each round starts with a
            // fresh workspace and a new count.
            setPrintSpoolMoveStops([&seen, stopAt] { return ++seen == stopAt; });
            moveWaiting(ws);
            setPrintSpoolMoveStops({});
            // Recovery runs right after the cut, before anything else touches the folders, and has
            // to leave the spool whole without reporting a problem.
            QVERIFY(finishInterruptedMoves(QDir(ws)).isEmpty());
            QStringList inProcessing;
            const QString afterKill = wholeOnce(ws, &inProcessing);
            QVERIFY2(afterKill.isEmpty(), qPrintable(QStringLiteral("stopped at %1: %2").arg(stopAt).arg(afterKill)));

            // The second pass takes whatever is still waiting. Depending on where the cut fell
            // this can be several jobs or none, but each one must move.
            for (const PrintSpoolMove &move : moveWaiting(ws))
                QVERIFY2(move.moved, qPrintable(move.error));
            // The helper appends to this list, so what the first call put in has to go before the
            // second.
            inProcessing.clear();
            const QString afterPass = wholeOnce(ws, &inProcessing);
            QVERIFY2(afterPass.isEmpty(), qPrintable(QStringLiteral("stopped at %1: %2").arg(stopAt).arg(afterPass)));
            inProcessing.sort();
            // However early or late the cut came, all four jobs are in processing at the end.
            QCOMPARE(inProcessing, QStringList(payloads.keys()));
        }
    }

    // What the listings keep between calls stays within its budget however many jobs the
    // workspace keeps, and what they answer is what the files hold: a folder too large to keep
    // is read anew, a small one beside it is still kept, and a change to either shows.
    // A large folder is read on several threads: every job, odd files among them, is listed in
    // name order as the one-file road reads it.
    // A count keeps what it saw for the next one; whatever changes between two counts, each
    // equals what a listing of the folder finds.
    void countsAgreeWithTheListing()
    {
        QTemporaryDir dir;
        const QString ws = makeWorkspace(dir);
        const QString incoming = ws + QStringLiteral("/automation/incoming");
        const QString spool = ws + QStringLiteral("/print-spool/incoming");
        // Counts and listing are two ways to the same answer, so the listing serves as the
        // reference. No fixed number is expected anywhere in this test, only agreement.
        const auto check = [&](const char *step) {
            const QJsonArray jobs = incomingJobs(QDir(ws));
            int automation = 0;
            for (const QJsonValue &job : jobs)
                automation += job.toObject().value(QStringLiteral("queue")).toString() == QLatin1String("automation");
            // Twice: the second count takes what the first kept.
            for (int i = 0; i < 2; ++i) {
                if (jobFileCount(QDir(ws), QStringLiteral("automation/incoming")) != automation
                    || jobFileCount(QDir(ws), QStringLiteral("print-spool/incoming")) != jobs.size() - automation)
                    return QByteArray(step);
            }
            // The name of the failing step is returned, or nothing if all is well, so a failed
            // comparison shows at once which change went unnoticed.
            return QByteArray();
        };
        // The return type is spelled out so that a finished QString is returned. With Qt's string
        // builder switched on, the sum would otherwise be an unfinished expression that refers to
        // its parts.
        const auto file = [&incoming](const QString &name) -> QString { return incoming + QLatin1Char('/') + name; };
        for (int i = 0; i < 40; ++i)
            writeJson(file(QStringLiteral("j%1.json").arg(i)), QJsonObject{{QStringLiteral("jobId"), i}});
        writeBytes(file(QStringLiteral(".hidden.json")), "{}");
        writeBytes(file(QStringLiteral("j1.json.tmp")), "{");
        QDir(incoming).mkdir(QStringLiteral("folder.json"));
        // Links are told apart by what they lead to. The three here lead to a file, to a folder
        // and to nothing, and count and listing must judge each the same way.
        QVERIFY(QFile::link(file(QStringLiteral("j2.json")), file(QStringLiteral("link.json"))));
        QVERIFY(QFile::link(file(QStringLiteral("folder.json")), file(QStringLiteral("link-to-folder.json"))));
        QVERIFY(QFile::link(file(QStringLiteral("gone.json")), file(QStringLiteral("dangling.json"))));
        writeSpoolJob(spool, QStringLiteral("a.pdf"), "%PDF-1.4");
        writeBytes(spool + QStringLiteral("/b.pdf"), "%PDF-1.4");
        QCOMPARE(check("first"), QByteArray());

        // One file goes and one comes, so the number of entries is the same as before. A kept
        // count that was checked only against that number would not be enough to tell what
        // changed.
        QVERIFY(QFile::remove(file(QStringLiteral("j3.json"))));
        writeJson(file(QStringLiteral("new.json")), QJsonObject());
        QCOMPARE(check("one gone, one new"), QByteArray());
        // The same name, something else behind it.
        QVERIFY(QFile::remove(file(QStringLiteral("j4.json"))));
        // The names j4, j5 and j6 stay, but now stand for a folder, a link to a folder and a link
        // to nothing. A count that remembers a name as a job must look again at what is behind it.
        QVERIFY(QDir(incoming).mkdir(QStringLiteral("j4.json")));
        QVERIFY(QFile::remove(file(QStringLiteral("j5.json"))));
        QVERIFY(QFile::link(file(QStringLiteral("folder.json")), file(QStringLiteral("j5.json"))));
        QVERIFY(QFile::remove(file(QStringLiteral("j6.json"))));
        QVERIFY(QFile::link(file(QStringLiteral("nowhere.json")), file(QStringLiteral("j6.json"))));
        QCOMPARE(check("files replaced by a folder and links"), QByteArray());
        // This gives dangling.json a target. The link itself is not touched, yet it now leads to a
        // file, so what was remembered for it no longer holds.
        writeJson(file(QStringLiteral("gone.json")), QJsonObject());
        // Over a name counted before: another file under it.
        QCOMPARE(std::rename(QFile::encodeName(file(QStringLiteral("j7.json"))).constData(),
                             QFile::encodeName(file(QStringLiteral("j8.json"))).constData()),
                 0);
        QVERIFY(QDir(file(QStringLiteral("j4.json"))).removeRecursively());
        writeJson(file(QStringLiteral("j4.json")), QJsonObject());
        QVERIFY(QFile::link(spool + QStringLiteral("/a.pdf.job.json"), spool + QStringLiteral("/c.pdf.job.json")));
        QCOMPARE(check("a link finds its file, a rename, a folder made a file again"), QByteArray());
        // A missing folder must be handled alike by both, and what was kept for the old folder
        // must not be used for the new one made afterwards under the same path.
        QVERIFY(QDir(incoming).removeRecursively());
        QCOMPARE(check("folder gone"), QByteArray());
        QVERIFY(QDir().mkpath(incoming));
        writeJson(file(QStringLiteral("j1.json")), QJsonObject());
        QCOMPARE(check("folder made again"), QByteArray());
    }

    void largeFolderListsAsEachFileReads()
    {
        QTemporaryDir dir;
        const QString ws = makeWorkspace(dir);
        const QString error = ws + QStringLiteral("/automation/error");
        // Numbers are padded to four digits, so that name order equals number order and job i can
        // be found at index i near the start of the list.
        for (int i = 0; i < 1100; ++i)
            writeJson(error + QStringLiteral("/job-%1.json").arg(i, 4, 10, QLatin1Char('0')),
                      QJsonObject{{QStringLiteral("jobId"), QStringLiteral("J%1").arg(i)},
                                  {QStringLiteral("error"), QStringLiteral("reason %1").arg(i)}});
        // Overwrites one file with raw bytes and tells whether all of them were written, so the
        // odd files are known to be as intended.
        const auto put = [&error](const char *name, const QByteArray &bytes) {
            QFile file(error + QLatin1Char('/') + QLatin1String(name));
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        // The odd files are spread over the whole range instead of standing together: no JSON, an
        // empty file, an array, a link and, as the last name, a file above the size limit.
        // Wherever the work is divided, they have ordinary neighbours.
        QVERIFY(put("job-0003.json", "not json"));
        QVERIFY(put("job-0301.json", ""));
        QVERIFY(put("job-0602.json", "[1, 2]"));
        QVERIFY(QFile::link(error + QStringLiteral("/job-0001.json"), error + QStringLiteral("/job-0900b.json")));
        QFile huge(error + QStringLiteral("/job-1099.json"));
        // ReadWrite keeps the existing content, so the file still starts with a valid job and is
        // refused for its size alone.
        QVERIFY(huge.open(QIODevice::ReadWrite) && huge.resize(kMaxJsonFileBytes + 1));
        huge.close();

        QJsonArray jobs;
        // The call gives the jobs twice, as objects and as texts, with the same index for the same
        // job.
        const QByteArrayList texts = queueJobTexts(QDir(ws), QStringLiteral("error"), &jobs);
        // The expected names and their order come from QDir, independent of the code under test.
        // The link leads to a file and counts as one, so there are 1101 names.
        const QStringList names = QDir(error).entryList(QDir::Files, QDir::Name);
        QCOMPARE(jobs.size(), names.size());
        QCOMPARE(texts.size(), names.size());
        for (qsizetype i = 0; i < names.size(); ++i) {
            // Each file is read again by itself, and this single reading is the measure for both
            // forms. The text must be the compact JSON of the same object, byte for byte.
            const QJsonObject expected
                = jobObjectForFile(error + QLatin1Char('/') + names.at(i), QStringLiteral("automation"), QStringLiteral("error"));
            QCOMPARE(jobs.at(i).toObject(), expected);
            QCOMPARE(texts.at(i), QJsonDocument(expected).toJson(QJsonDocument::Compact));
        }
        QCOMPARE(jobs.at(1).toObject().value(QStringLiteral("jobId")).toString(), QStringLiteral("J1"));
        // Entry 3 is the file without JSON. It keeps its place in the list and merely lacks the
        // content keys, so the entries after it do not shift.
        QVERIFY(!jobs.at(3).toObject().contains(QStringLiteral("jobId")));
    }

    void listingsKeepWithinTheirBudget()
    {
        QTemporaryDir dir;
        const QString ws = makeWorkspace(dir);
        const QString done = ws + QStringLiteral("/automation/done");
        const QString hold = ws + QStringLiteral("/automation/hold");
        const QString note(200, QLatin1Char('n'));
        // The sizes are chosen to fall on both sides of the budget of 65536 bytes: 600 jobs are
        // too much to keep, the three in hold fit easily.
        for (int i = 0; i < 600; ++i)
            writeJson(done + QStringLiteral("/job-%1.json").arg(i, 4, 10, QLatin1Char('0')),
                      QJsonObject{{QStringLiteral("jobId"), QStringLiteral("J%1").arg(i)}, {QStringLiteral("note"), note}});
        for (int i = 0; i < 3; ++i)
            writeJson(hold + QStringLiteral("/held-%1.json").arg(i), QJsonObject{{QStringLiteral("jobId"), QStringLiteral("H%1").arg(i)}});
        constexpr qsizetype kBudget = 64 * 1024;
        setJobListingBudget(kBudget);
        // Returns texts and objects as a pair, so that one comparison covers both forms of an
        // answer.
        const auto listing = [&ws](const char *state) {
            QJsonArray jobs;
            const QByteArrayList texts = queueJobTexts(QDir(ws), QLatin1String(state), &jobs);
            return qMakePair(texts, jobs);
        };
        const auto doneFirst = listing("done");
        QCOMPARE(doneFirst.first.size(), 600);
        listing("hold");
        // Above zero shows that the small folder is kept although the large one was listed first;
        // the upper bound shows that the large one did not push the total over the budget.
        const qsizetype kept = keptJobListingBytes();
        QVERIFY2(kept > 0 && kept <= kBudget, qPrintable(QString::number(kept)));
        // The large folder read twice, and twice more than the budget would hold: still within it.
        QCOMPARE(listing("done"), doneFirst);
        QCOMPARE(listing("hold").first.size(), 3);
        // Reading both folders again must not change the total. If repeated listings were added on
        // top of each other, it would grow here.
        QCOMPARE(keptJobListingBytes(), kept);

        // One job is changed in the folder that is read anew and one in the folder that is kept.
        // Both must show in the next listing, so kept entries have to be checked against their
        // files.
        writeJson(done + QStringLiteral("/job-0007.json"), QJsonObject{{QStringLiteral("jobId"), QStringLiteral("changed")}});
        writeJson(hold + QStringLiteral("/held-1.json"), QJsonObject{{QStringLiteral("jobId"), QStringLiteral("changed too")}});
        QCOMPARE(listing("done").second.at(7).toObject().value(QStringLiteral("jobId")).toString(), QStringLiteral("changed"));
        QCOMPARE(listing("hold").second.at(1).toObject().value(QStringLiteral("jobId")).toString(), QStringLiteral("changed too"));
        QVERIFY(keptJobListingBytes() <= kBudget);
        // The answers equal those of a listing that keeps nothing.
        setWorkspaceCaching(false);
        // With caching off the answer comes straight from the files. It is taken as the reference
        // and compared with the answer once caching is on again.
        const auto fresh = listing("done");
        setWorkspaceCaching(true);
        QCOMPARE(listing("done"), fresh);
        // The budget is not tied to this workspace, so it is set to 64 MiB again instead of
        // staying at the small test value.
        setJobListingBudget(qsizetype(64) << 20);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The class is declared in a
// source file, which is why its generated moc code is included below.
QTEST_GUILESS_MAIN(TestJobFiles)
#include "tst_job_files.moc"
