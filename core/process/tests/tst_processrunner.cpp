/*
 * Runs real shell scripts and small tools through runProcess and checks how each run is reported:
 * outcome, exit code or signal, failure text and the two output streams. Further tests cover what
 * becomes of processes left behind, the input, the arguments and the environment, and
 * readTimeoutMs is checked by itself. The table-driven tests take their rows from the _data slot
 * of the same name, which Qt Test calls first. Some tests depend on real time, with a time-out of
 * 300 ms against children that sleep longer.
 */
#include "process/ProcessRunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using talv::process::ProcessResult;
using talv::process::readTimeoutMs;
using talv::process::runProcess;

// Lets an Outcome be stored in a QVariant, which the table columns and QFETCH need.
Q_DECLARE_METATYPE(ProcessResult::Outcome)

// Real child processes: /bin/sh scripts, a missing program, a file that may not be run.
class ProcessRunnerTest : public QObject
{
    Q_OBJECT

private slots:
    void outcomes_data();
    void outcomes();
    void timeOutKeepsWhatWasWritten();
    void whatTheProgramStartedEndsWithIt_data();
    void whatTheProgramStartedEndsWithIt();
    void inputIsAtEndAndArgumentsStayWhole();
    void untranslatedMessages();
    void timeoutOptions_data();
    void timeoutOptions();
};

void ProcessRunnerTest::outcomes_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<ProcessResult::Outcome>("outcome");
    QTest::addColumn<QString>("failure"); // a regular expression; empty: success

    const QString sh = QStringLiteral("/bin/sh");
    QTest::newRow("exit 0") << sh << QStringList { "-c", "echo out; echo err >&2" }
                            << ProcessResult::Outcome::Exited << QString();
    QTest::newRow("exit 3") << sh << QStringList { "-c", "echo why >&2; exit 3" }
                            << ProcessResult::Outcome::Exited << "^/bin/sh exited with code 3$";
    QTest::newRow("signal") << sh << QStringList { "-c", "kill -TERM $$" } << ProcessResult::Outcome::Crashed
                            << "^/bin/sh killed by signal 15$";
    QTest::newRow("missing path") << "/no/such/program" << QStringList()
                                  << ProcessResult::Outcome::FailedToStart
                                  << "^could not start /no/such/program: No such file or directory$";
    // The wording of the reason is left open here; the pattern only asks that some reason follows
    // the program's name.
    QTest::newRow("not on the search path")
        << "talv-no-such-program" << QStringList() << ProcessResult::Outcome::FailedToStart
        << "^could not start talv-no-such-program: .+";
    QTest::newRow("not executable") << "NOT_EXECUTABLE" << QStringList()
                                    << ProcessResult::Outcome::FailedToStart
                                    << "^could not start .*/plain.txt: Permission denied$";
}

void ProcessRunnerTest::outcomes()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(ProcessResult::Outcome, outcome);
    QFETCH(QString, failure);

    QTemporaryDir dir;
    // The table is built before this temporary folder exists, so the row carries a marker that is
    // replaced by a real path here. The file holds a valid script but is created without execute
    // permission, so that the start can fail on the permission alone.
    if (program == QLatin1String("NOT_EXECUTABLE")) {
        program = dir.filePath(QStringLiteral("plain.txt"));
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nexit 0\n");
    }

    const ProcessResult result = runProcess(program, arguments, 30000);
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(result.program, program);
    QCOMPARE(result.succeeded(), failure.isEmpty());
    if (failure.isEmpty()) {
        QCOMPARE(result.failureText(), QString());
        QCOMPARE(result.standardOutput, QByteArray("out\n"));
        QCOMPARE(result.standardError, QByteArray("err\n"));
    } else {
        QVERIFY2(QRegularExpression(failure).match(result.failureText()).hasMatch(),
            qPrintable(result.failureText()));
    }
    // Only the "exit 3" row gets here, hence the fixed code and text.
    if (outcome == ProcessResult::Outcome::Exited && !failure.isEmpty()) {
        QCOMPARE(result.exitCode, 3);
        QCOMPARE(result.standardError, QByteArray("why\n"));
    }
    if (outcome == ProcessResult::Outcome::Crashed)
        QCOMPARE(result.signal, 15);
}

// A wrapper that leaves a child behind: at the time-out, and when the wrapper fails, the child
// is ended with it and writes nothing afterwards; after a success it is left alone.
void ProcessRunnerTest::whatTheProgramStartedEndsWithIt_data()
{
    QTest::addColumn<QString>("wrapperEnd");
    QTest::addColumn<ProcessResult::Outcome>("outcome");
    QTest::addColumn<bool>("childWrites");
    QTest::newRow("time-out") << "sleep 30" << ProcessResult::Outcome::TimedOut << false;
    QTest::newRow("failure") << "exit 1" << ProcessResult::Outcome::Exited << false;
    QTest::newRow("success") << "exit 0" << ProcessResult::Outcome::Exited << true;
}

void ProcessRunnerTest::whatTheProgramStartedEndsWithIt()
{
    QFETCH(QString, wrapperEnd);
    QFETCH(ProcessResult::Outcome, outcome);
    QFETCH(bool, childWrites);
    QTemporaryDir dir;
    const QString late = dir.filePath(QStringLiteral("late"));
    // The child in the background writes its file after 1 s, while the run is over within about
    // 300 ms whichever way the wrapper ends. The wait of 1800 ms below therefore reaches past the
    // moment of writing, and the file tells whether the child lived on. In the "success" row the
    // child still has the output streams open, and the run must be reported as exited all the
    // same.
    const ProcessResult result = runProcess(QStringLiteral("/bin/sh"),
        { QStringLiteral("-c"), QStringLiteral("(sleep 1; echo late > '%1') & %2").arg(late, wrapperEnd) }, 300);
    QCOMPARE(result.outcome, outcome);
    QTest::qWait(1800);
    QCOMPARE(QFile::exists(late), childWrites);
}

void ProcessRunnerTest::timeOutKeepsWhatWasWritten()
{
    // With exec the sleep takes the place of the shell, so the process killed at the time-out is
    // the very one that was started. The line printed before it must still be in the result.
    const ProcessResult result
        = runProcess(QStringLiteral("/bin/sh"), { "-c", "echo started; exec sleep 30" }, 300);
    QCOMPARE(result.outcome, ProcessResult::Outcome::TimedOut);
    QVERIFY(!result.succeeded());
    QCOMPARE(result.failureText(), QStringLiteral("/bin/sh did not finish within 300 ms"));
    QCOMPARE(result.standardOutput, QByteArray("started\n"));
}

void ProcessRunnerTest::inputIsAtEndAndArgumentsStayWhole()
{
    // cat would wait for ever on an open input.
    const ProcessResult cat = runProcess(QStringLiteral("cat"), {}, 60000);
    QCOMPARE(cat.outcome, ProcessResult::Outcome::Exited);
    QVERIFY(cat.succeeded());
    QVERIFY(cat.standardOutput.isEmpty());

    // A shell would run the touch, split the text at the blanks and expand the star. Without one,
    // echo prints both arguments as they are, joined by a blank, and the marker file is never
    // made.
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("ran"));
    const QString argument = QStringLiteral("$(touch %1); a b").arg(marker);
    const ProcessResult echo = runProcess(QStringLiteral("echo"), { argument, QStringLiteral("*") }, 60000);
    QVERIFY(echo.succeeded());
    QCOMPARE(echo.standardOutput, argument.toUtf8() + " *\n");
    QVERIFY(!QFile::exists(marker));
}

// Asked for untranslated messages, the program gets the C locale over a shop's language and no
// LANGUAGE list; the rest of the environment (the print server it talks to) is passed on.
void ProcessRunnerTest::untranslatedMessages()
{
    struct Variable
    {
        // The name must stay the first member: members are initialised in the order they are
        // declared, and the two below read it. Whether the variable was set is kept apart from its
        // value, so that one that was unset is removed again and not left behind empty.
        const char *name;
        bool had = qEnvironmentVariableIsSet(name);
        QByteArray old = qgetenv(name);
        ~Variable() { had ? qputenv(name, old) : qunsetenv(name); }
    };
    // Made before the first qputenv, so that it holds the values from before the test. The
    // destructors put them back also when a failed QCOMPARE returns early.
    const Variable saved[] = { { "LC_ALL" }, { "LANGUAGE" }, { "CUPS_SERVER" } };
    qputenv("LC_ALL", "de_DE.UTF-8");
    qputenv("LANGUAGE", "de:fr");
    qputenv("CUPS_SERVER", "/run/shop/cups.sock");
    // ${LANGUAGE-unset} gives the word "unset" only when the variable does not exist; an empty one
    // would print nothing between the bars. The test thus tells a removed LANGUAGE from an emptied
    // one.
    const QStringList script = { QStringLiteral("-c"),
        QStringLiteral("printf '%s|%s|%s' \"$LC_ALL\" \"${LANGUAGE-unset}\" \"$CUPS_SERVER\"") };
    const ProcessResult untranslated
        = runProcess(QStringLiteral("/bin/sh"), script, 10000, talv::process::ProcessMessages::Untranslated);
    const ProcessResult inherited = runProcess(QStringLiteral("/bin/sh"), script, 10000);
    QCOMPARE(untranslated.standardOutput, QByteArray("C.UTF-8|unset|/run/shop/cups.sock"));
    QCOMPARE(inherited.standardOutput, QByteArray("de_DE.UTF-8|de:fr|/run/shop/cups.sock"));
}

void ProcessRunnerTest::timeoutOptions_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("timeoutMs"); // -1: refused

    QTest::newRow("absent") << QVariant() << 60000;
    QTest::newRow("one") << QVariant(1) << 1;
    QTest::newRow("a day") << QVariant(86400000) << 86400000;
    // A double is taken as long as it is whole; 1.5 below is refused and not rounded.
    QTest::newRow("JSON number") << QVariant(2500.0) << 2500;
    QTest::newRow("digits") << QVariant(" 2500 ") << 2500;
    QTest::newRow("zero") << QVariant(0) << -1;
    QTest::newRow("negative") << QVariant(-1) << -1;
    QTest::newRow("negative text") << QVariant("-1") << -1;
    QTest::newRow("over a day") << QVariant(86400001) << -1;
    QTest::newRow("huge") << QVariant(1e300) << -1;
    QTest::newRow("fraction") << QVariant(1.5) << -1;
    QTest::newRow("not a number") << QVariant(std::numeric_limits<double>::quiet_NaN()) << -1;
    QTest::newRow("word") << QVariant("abc") << -1;
    QTest::newRow("empty text") << QVariant("") << -1;
    QTest::newRow("digits and more") << QVariant("12s") << -1;
    QTest::newRow("boolean") << QVariant(true) << -1;
    QTest::newRow("list") << QVariant(QVariantList { 5 }) << -1;
}

void ProcessRunnerTest::timeoutOptions()
{
    QFETCH(QVariant, value);
    QFETCH(int, timeoutMs);

    // A value that no row expects: if it is still 7 after a refusal, the output was left
    // untouched. For a row such as "absent", 7 would show that the default of 60000 was never
    // written.
    int read = 7;
    QString error;
    const bool ok = readTimeoutMs(value, QStringLiteral("timeoutMs"), 60000, &read, &error);
    QCOMPARE(ok, timeoutMs >= 0);
    if (ok) {
        QCOMPARE(read, timeoutMs);
        QVERIFY(error.isEmpty());
    } else {
        QCOMPARE(read, 7);
        QVERIFY2(error.startsWith(QLatin1String(
                     "Option 'timeoutMs' must be a whole number of milliseconds from 1 to 86400000")),
            qPrintable(error));
    }
}

QTEST_GUILESS_MAIN(ProcessRunnerTest)
#include "tst_processrunner.moc"
