// Where a job's template is looked up, and the refusal of template and merge paths that are
// not regular files before the project reader opens them.

#include "automation/AutomationTemplate.h"

#include "merge/Factory.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace talv::batch;

namespace {

// Builds the smallest project text the tests need. A null version leaves the attribute out
// altogether instead of writing an empty one, and merges goes in verbatim as direct children of
// the root element.
QByteArray project(const char *version, const QByteArray &merges)
{
    return QByteArray("<?xml version=\"1.0\"?>\n<Quorvel-document")
        + (version ? QByteArray(" version=\"") + version + "\"" : QByteArray()) + ">\n" + merges
        + "</Quorvel-document>\n";
}

// A short write counts as failure too. The QFile is closed when it goes out of scope, so the bytes
// have left its buffer before a test reads the path back.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the rows for the slot
// it is named after. The path tests compare strings and need no such files on disk; refusals()
// builds real ones, because file kinds can't be told from text.
class TestAutomationTemplate : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots, so the merge factory is set up before any
    // document naming a merge type is examined.
    void initTestCase() { quorvel::merge::Factory::init(); }
    void resolvedPath_data();
    void resolvedPath();
    void mergePaths_data();
    void mergePaths();
    void gzipDocument();
    void refusals();
};

void TestAutomationTemplate::resolvedPath_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("tmpl");
    QTest::addColumn<QString>("path");
    QTest::newRow("beside an absolute job") << "/srv/jobs/a.json"
                                            << "label.quorvel"
                                            << "/srv/jobs/label.quorvel";
    // The template is joined to the job's folder, not to the job file: "jobs/a.json" gives "jobs",
    // and "sub/label.quorvel" lands below it. The result stays relative.
    QTest::newRow("beside a relative job") << "jobs/a.json"
                                           << "sub/label.quorvel"
                                           << "jobs/sub/label.quorvel";
    // The comparison is on exact text, so a job without a folder part must not gain a "./" prefix.
    QTest::newRow("job in the current folder") << "a.json"
                                               << "label.quorvel"
                                               << "label.quorvel";
    QTest::newRow("absolute stays") << "/srv/jobs/a.json"
                                    << "/t/label.quorvel"
                                    << "/t/label.quorvel";
    // A single blank is neither trimmed nor taken as an empty name, so the result ends in a slash
    // and a blank.
    QTest::newRow("blanks are a name") << "/j/a.json"
                                       << " "
                                       << "/j/ ";
}

void TestAutomationTemplate::resolvedPath()
{
    QFETCH(QString, job);
    QFETCH(QString, tmpl);
    QFETCH(QString, path);
    QCOMPARE(resolvedAutomationTemplatePath(job, tmpl), path);
}

void TestAutomationTemplate::mergePaths_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("current, relative to the project")
        << project("4.0", R"(<Merge type="Text/Comma/Line1Keys" src="data/x.csv"/>)")
        << QStringList { "/p/data/x.csv" };
    // An absolute src ignores the project folder, and its ".." is resolved: "/a/../b.tsv" becomes
    // "/b.tsv".
    QTest::newRow("current, absolute and cleaned")
        << project("4.0", R"(<Merge type="Text/Tab" src="/a/../b.tsv"/>)") << QStringList { "/b.tsv" };
    QTest::newRow("every merge element")
        << project("4.0", R"(<Merge type="Text/Comma" src="a"/><Merge type="Text/Colon" src="b"/>)")
        << QStringList { "/p/a", "/p/b" };
    // Both elements carry a src, yet neither yields a path: the type decides whether src names a
    // file.
    QTest::newRow("no file kind") << project(
        "4.0", R"(<Merge type="None" src="a"/><Merge type="plugin:x" src="b"/>)")
                                  << QStringList();
    // Joining a missing src to the base would give the project folder itself, so such an element
    // has to be dropped.
    QTest::newRow("empty src") << project("4.0", R"(<Merge type="Text/Comma"/>)") << QStringList();
    QTest::newRow("version 3, relative to the project too") << project(nullptr,
        R"(<Merge type="Text/Comma" src="rel/x.csv"/>)") << QStringList { "/p/rel/x.csv" };
    // Only a Merge directly below the root counts; this one sits inside Objects.
    QTest::newRow("nested merge is not the project's")
        << project("4.0", R"(<Objects><Merge type="Text/Comma" src="a"/></Objects>)") << QStringList();
    // Text that can't be parsed gives an empty list, the same answer as a project without merges.
    QTest::newRow("not XML") << QByteArray("<Quorvel-document") << QStringList();
}

void TestAutomationTemplate::mergePaths()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, paths);
    // "/p" plays the project's folder, which is why relative sources in the rows come back under
    // it. List order is compared as well.
    QCOMPARE(automationTemplateMergePaths(document, QStringLiteral("/p")), paths);
}

void TestAutomationTemplate::gzipDocument()
{
    const QByteArray plain = project("4.0", R"(<Merge type="Text/Comma" src="d.csv"/>)");
    QProcess gzip;
    // With no file argument gzip reads standard input, and -c sends the result to standard output.
    // The test needs the tool on the PATH.
    gzip.start(QStringLiteral("gzip"), { QStringLiteral("-c") });
    QVERIFY(gzip.waitForStarted());
    gzip.write(plain);
    // gzip finishes only after it sees the end of its input, so without this the wait below would
    // time out.
    gzip.closeWriteChannel();
    QVERIFY(gzip.waitForFinished());
    const QByteArray packed = gzip.readAllStandardOutput();
    // These two bytes open every gzip stream; checking them proves that the next comparison really
    // exercises compressed input.
    QVERIFY(packed.startsWith("\x1f\x8b"));

    QCOMPARE(automationTemplateMergePaths(packed, QStringLiteral("/p")), QStringList { "/p/d.csv" });
    // A stream cut in half must give an empty list, not the paths from whatever part could be
    // unpacked.
    QCOMPARE(
        automationTemplateMergePaths(packed.left(packed.size() / 2), QStringLiteral("/p")), QStringList());
}

void TestAutomationTemplate::refusals()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir folder(dir.path());
    // A folder bearing a project's extension shows that the check looks at the file kind, not the
    // name.
    QVERIFY(folder.mkdir(QStringLiteral("folder.quorvel")));
    QVERIFY(folder.mkdir(QStringLiteral("csvdir")));
    const QString fifo = folder.filePath(QStringLiteral("pipe.csv"));
    // Opening a named pipe for reading normally blocks until a writer appears, and nothing here
    // writes to it. A check that opened the path would hang the test.
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    const QString good = folder.filePath(QStringLiteral("good.quorvel"));
    const QString missingMerge = folder.filePath(QStringLiteral("missing-merge.quorvel"));
    const QString pipeMerge = folder.filePath(QStringLiteral("pipe.quorvel"));
    const QString dirMerge = folder.filePath(QStringLiteral("dir.quorvel"));
    QVERIFY(writeFile(good, project("4.0", "")));
    QVERIFY(
        writeFile(missingMerge, project("4.0", R"(<Merge type="Text/Comma/Line1Keys" src="gone.csv"/>)")));
    QVERIFY(writeFile(pipeMerge, project("4.0", R"(<Merge type="Text/Comma/Line1Keys" src="pipe.csv"/>)")));
    QVERIFY(writeFile(dirMerge, project("4.0", R"(<Merge type="Text/Comma" src="csvdir"/>)")));
    // Read from the current folder, the run would go on to open the pipe beside the project.
    const QString oldPipeMerge = folder.filePath(QStringLiteral("old-pipe.quorvel"));
    QVERIFY(
        writeFile(oldPipeMerge, project("3.0", R"(<Merge type="Text/Comma/Line1Keys" src="pipe.csv"/>)")));

    // An empty error means the path is expected to pass. Absent files pass both as template and as
    // merge source; only something that exists and is not a regular file is refused.
    const struct
    {
        QString path;
        QString error;
    } cases[] = {
        { good, QString() },
        { folder.filePath(QStringLiteral("absent.quorvel")), QString() }, // left to the reader
        { missingMerge, QString() }, // the job's records replace it
        { folder.filePath(QStringLiteral("folder.quorvel")),
            QStringLiteral("automation job template '%1' is not a regular file.")
                .arg(folder.filePath(QStringLiteral("folder.quorvel"))) },
        { fifo, QStringLiteral("automation job template '%1' is not a regular file.").arg(fifo) },
        { pipeMerge,
            QStringLiteral("automation job template merge source '%1' is not a regular file.").arg(fifo) },
        { dirMerge,
            QStringLiteral("automation job template merge source '%1' is not a regular file.")
                .arg(folder.filePath(QStringLiteral("csvdir"))) },
        { oldPipeMerge,
            QStringLiteral("automation job template merge source '%1' is not a regular file.").arg(fifo) },
    };
    // The error string is new for each case, so a message from an earlier refusal can't satisfy a
    // later comparison.
    for (const auto &c : cases) {
        QString error;
        QCOMPARE(checkAutomationTemplateFiles(c.path, error), c.error.isEmpty());
        QCOMPARE(error, c.error);
    }
}

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestAutomationTemplate)
#include "tst_automation_template.moc"
