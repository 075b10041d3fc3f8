/*
 * Starts the real batch program with chosen command lines and checks its exit status, its two
 * output streams and the files it leaves behind. A table of refused command lines feeds one
 * checking function, while separate cases cover help, the versions and a successful render. Cases
 * that change the environment or inspect the home folder create their own process wrapper instead
 * of using the shared one.
 */
#include "BatchProcess.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QtTest>

// What the program answers before it reads any project: help, versions, the refused
// combinations and the number checks. Every case is a real run of the program.
class TestBatchCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void refusals_data();
    void refusals();
    void helpAndVersions();
    void detailedVersionWinsAndPicksHeadlessPlatform();
    void renderingWritesNoSettings();

private:
    // Shared by the refusal rows and the help case, so its environment must stay as constructed; a
    // change made in one case would carry over into the next.
    BatchProcess mBatch;
};

// The status column also selects how the message is compared: 1 marks a command line the parser
// itself rejects, 255 one that parses but fails the program's own checks.
void TestBatchCommandLine::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error"); // the one "Error:" line, or the parser's message

    QTest::newRow("unknown option") << QStringList { "--bogus", "x.talv" } << 1 << "Unknown option 'bogus'.";
    QTest::newRow("missing value") << QStringList { "x.talv", "--copies" } << 1
                                   << "Missing value after '--copies'.";
    QTest::newRow("spool with printer") << QStringList { "--file-spool-dir", "spool", "-p", "office",
        "x.talv" } << 255 << "Error: --file-spool-dir cannot be combined with --printer.";
    // No job.json exists in the row's empty working folder, so this error line also shows that the
    // combination is refused before the job file is needed.
    QTest::newRow("spool with printer in automation mode")
        << QStringList { "--automation-job", "job.json", "--file-spool-dir", "spool", "--printer", "office" }
        << 255 << "Error: --file-spool-dir cannot be combined with --printer.";
    QTest::newRow("spool with stdout") << QStringList { "--file-spool-dir", "spool", "-o", "-",
        "x.talv" } << 255 << "Error: --file-spool-dir cannot spool output written to stdout.";
    QTest::newRow("preview without job") << QStringList { "--automation-preview", "x.talv" } << 255
                                         << "Error: --automation-preview requires --automation-job.";
    // The first definition is well formed and the last is not, yet only "novalue" is expected:
    // checking stops at the first bad definition. The two spaces before the quoted text matter,
    // because the line is compared exactly.
    QTest::newRow("definition without =") << QStringList { "-D", "a=1", "-D", "novalue", "-D", "x=1=2",
        "x.talv" } << 255 << "Error: bad variable definition:  \"novalue\"";
    QTest::newRow("definition with two =")
        << QStringList { "-D", "x=1=2", "x.talv" } << 255 << "Error: bad variable definition:  \"x=1=2\"";
    QTest::newRow("no project") << QStringList { "-o", "out.pdf" } << 255
                                << "Error: missing quorvel project file.";
    QTest::newRow("two projects") << QStringList { "a.talv", "b.talv" } << 255
                                  << "Error: batch mode supports only one quorvel project file.";
    QTest::newRow("copies not a number") << QStringList { "--copies", "abc",
        "x.talv" } << 255 << "Error: --copies must be a whole number of at least 1, not \"abc\"";
    QTest::newRow("copies zero") << QStringList { "-c", "0", "x.talv" } << 255
                                 << "Error: --copies must be a whole number of at least 1, not \"0\"";
    QTest::newRow("sheets negative") << QStringList { "--sheets", "-2", "x.talv" } << 255
                                     << "Error: --sheets must be a whole number of at least 1, not \"-2\"";
    // 4294967297 is 2^32 + 1. Cut to 32 bits it would become 1, a valid sheet number, so this row
    // catches a conversion that wraps instead of failing.
    QTest::newRow("sheets beyond 32 bits") << QStringList { "-s", "4294967297",
        "x.talv" } << 255 << "Error: --sheets must be a whole number of at least 1, not \"4294967297\"";
    QTest::newRow("first zero") << QStringList { "--first", "0", "x.talv" } << 255
                                << "Error: --first must be a whole number of at least 1, not \"0\"";
    // A fraction has to be refused as a whole, not shortened to 2 and accepted.
    QTest::newRow("first fraction") << QStringList { "-f", "2.5", "x.talv" } << 255
                                    << "Error: --first must be a whole number of at least 1, not \"2.5\"";
}

void TestBatchCommandLine::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, error);

    // Each row gets a new empty folder. Relative names such as "spool" and "out.pdf" resolve
    // inside it, so anything a refused run created would show up in the final listing.
    QTemporaryDir work;
    const BatchRun r = mBatch.run(args, QByteArray(), work.path());
    QVERIFY2(!r.crashed, qPrintable(r.err));
    QCOMPARE(r.exitCode, status);
    QVERIFY(r.out.isEmpty());
    if (status == 1) {
        // The parser's message is searched for in the whole of standard error, since errorLines()
        // keeps only lines that begin with "Error:".
        QVERIFY2(r.err.contains(error), qPrintable(r.err));
    } else if (!error.isEmpty()) {
        // Comparing the whole list, not just looking for the text, also fails when a second
        // "Error:" line follows the first.
        QCOMPARE(r.errorLines(), QStringList { error });
    }
    // A refused run writes nothing.
    QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestBatchCommandLine::helpAndVersions()
{
    const BatchRun help = mBatch.run({ QStringLiteral("--help") });
    QCOMPARE(help.exitCode, 0);
    const QString text = QString::fromUtf8(help.out);
    QVERIFY(text.contains(QStringLiteral("TALV Quillmark batch front-end")));
    // Options are listed in their declared order, with their value names.
    const QStringList expected { "--printer <printer>", "--input <source>", "--output <filename>",
        "--file-spool-dir <dir>", "--sheets <n>", "--copies <n>", "--collate", "--group", "--first <n>",
        "--outlines", "--crop-marks", "--reverse", "--define <var>=<value>", "--automation-job <file>",
        "--automation-preview", "--automation-preview-limit <n>", "--help", "--version", "--Version" };
    qsizetype at = 0;
    for (const QString &option : expected) {
        // Each search starts where the previous option was found, which is what enforces the
        // order. If "--copies <n>" were listed ahead of "--sheets <n>", the search from "--sheets
        // <n>" would return -1 and the check would name the option.
        const qsizetype found = text.indexOf(option, at);
        QVERIFY2(found > 0, qPrintable(option));
        at = found;
    }
    QVERIFY(text.contains(QStringLiteral("(Default=\"output.pdf\")")));
    QVERIFY(text.contains(QStringLiteral("Label project file to print.")));

    const BatchRun version = mBatch.run({ QStringLiteral("-v") });
    QCOMPARE(version.exitCode, 0);
    QVERIFY2(version.out.startsWith("talv-label-batch "), version.out.constData());
}

void TestBatchCommandLine::detailedVersionWinsAndPicksHeadlessPlatform()
{
    // A separate wrapper, because the variables removed here would otherwise be missing for the
    // other cases too. Without them the program has no display to use and must choose the
    // offscreen platform itself.
    BatchProcess headless;
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" }) {
        headless.environment().remove(QString::fromLatin1(name));
    }
    // "--Version" answers before any check, also on a command line that would be refused.
    const BatchRun r
        = headless.run({ "--file-spool-dir", "spool", "--printer", "office", "-D", "bad", "-V" });
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.errorLines().isEmpty());
    const QStringList lines = QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Guards the loop below, which would pass without checking anything if the output were empty.
    QVERIFY(lines.size() > 3);
    for (const QString &line : lines) {
        QVERIFY2(line.startsWith(QStringLiteral("> ")), qPrintable(line));
    }
    QVERIFY2(r.out.contains("offscreen"), r.out.constData());
}

// Renders run side by side (the label server's) and each settings file written waits for the
// others' lock: a render keeps the user's settings as they were.
void TestBatchCommandLine::renderingWritesNoSettings()
{
    // A fresh home folder, so a settings file found at the end can only come from this one render.
    BatchProcess batch;
    QTemporaryDir out;
    const BatchRun r = batch.run({ QStringLiteral("-o"), out.filePath(QStringLiteral("out.pdf")),
        QStringLiteral(TALV_TEST_DATA_DIR "/records.talv") });
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // Proves that a render really took place; a run that stopped early would leave no settings
    // either and the final check would mean nothing.
    QVERIFY(QFileInfo::exists(out.filePath(QStringLiteral("out.pdf"))));
    // The wrapper points the configuration folder at a subfolder of home, so the search has to
    // descend. Only names ending in ".conf", the suffix QSettings uses for its native files on
    // Unix, count; caches and other data may be written.
    QDirIterator written(batch.home(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList settings;
    while (written.hasNext()) {
        const QString path = written.next();
        if (path.endsWith(QStringLiteral(".conf")))
            settings << path;
    }
    QVERIFY2(settings.isEmpty(), qPrintable(settings.join(QLatin1Char(' '))));
}

// The test process itself needs no display, as the rendering happens in the child process.
QTEST_GUILESS_MAIN(TestBatchCommandLine)
#include "tst_batchcommandline.moc"
