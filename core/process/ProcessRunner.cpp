#include "ProcessRunner.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <cmath>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace talv::process {

namespace {

// After kill() the program normally ends at once; this bounds the wait for one that does not.
const int killWaitMs = 5000;

// Qt reports "execvp: No such file or directory"; the call's name tells an operator nothing.
QString startReason(const QProcess &process)
{
    static const QRegularExpression callName(QStringLiteral("^exec\\w*: "));
    QString reason = process.errorString();
    reason.remove(callName);
    return reason.isEmpty() ? QStringLiteral("unknown error") : reason;
}

} // namespace

void startInOwnProcessGroup(QProcess *process, const std::function<void()> &alsoInChild)
{
    process->setChildProcessModifier([alsoInChild] {
        ::setpgid(0, 0);
        if (alsoInChild)
            alsoInChild();
    });
}

void endProcessGroup(QProcess *process)
{
    const qint64 leader = process->processId();
    if (leader > 0)
        ::kill(-pid_t(leader), SIGKILL);
    if (process->state() != QProcess::NotRunning)
        process->waitForFinished(killWaitMs);
}

void endProcessGroupOf(qint64 leader)
{
    if (leader > 0)
        ::kill(-pid_t(leader), SIGKILL);
}

QString ProcessResult::failureText() const
{
    switch (outcome) {
    case Outcome::FailedToStart:
        return QStringLiteral("could not start %1: %2").arg(program, startError);
    case Outcome::TimedOut:
        return QStringLiteral("%1 did not finish within %2 ms").arg(program, QString::number(timeoutMs));
    case Outcome::Crashed:
        return QStringLiteral("%1 killed by signal %2").arg(program, QString::number(signal));
    case Outcome::Exited:
        break;
    }
    return exitCode == 0 ? QString()
                         : QStringLiteral("%1 exited with code %2").arg(program, QString::number(exitCode));
}

ProcessResult runProcess(
    const QString &program, const QStringList &arguments, int timeoutMs, ProcessMessages messages)
{
    ProcessResult result;
    result.program = program;
    result.timeoutMs = qBound(minimumTimeoutMs, timeoutMs, maximumTimeoutMs);

    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    if (messages == ProcessMessages::Untranslated) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LC_ALL outranks LANG and every other LC_ variable; LANGUAGE would still pick a catalogue.
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.remove(QStringLiteral("LANGUAGE"));
        process.setProcessEnvironment(environment);
    }
    // Its own process group: a program that starts others (a wrapper script, a RIP engine) is
    // ended with all of them, so that none writes on after the run was given up.
    startInOwnProcessGroup(&process);
    const QDeadlineTimer deadline(result.timeoutMs);
    process.start(program, arguments);
    const qint64 leader = process.processId();
    result.processGroup = leader;
    // A program that cannot start fails these waits as well: the error tells the two apart.
    if (!process.waitForStarted(int(deadline.remainingTime()))
        || !process.waitForFinished(int(deadline.remainingTime()))) {
        if (process.error() == QProcess::FailedToStart) {
            result.outcome = ProcessResult::Outcome::FailedToStart;
            result.startError = startReason(process);
            return result;
        }
        if (process.state() != QProcess::NotRunning) {
            endProcessGroup(&process);
            result.outcome = ProcessResult::Outcome::TimedOut;
            result.standardOutput = process.readAllStandardOutput();
            result.standardError = process.readAllStandardError();
            return result;
        }
    }
    result.standardOutput = process.readAllStandardOutput();
    result.standardError = process.readAllStandardError();
    // What a failed run left running of its own is ended with it.
    if (process.exitStatus() == QProcess::CrashExit || process.exitCode() != 0)
        endProcessGroupOf(leader);
    if (process.exitStatus() == QProcess::CrashExit) {
        // Qt gives the terminating signal as the exit code of a crashed program.
        result.outcome = ProcessResult::Outcome::Crashed;
        result.signal = process.exitCode();
    } else {
        result.outcome = ProcessResult::Outcome::Exited;
        result.exitCode = process.exitCode();
    }
    return result;
}

bool readTimeoutMs(
    const QVariant &value, const QString &optionName, int defaultMs, int *timeoutMs, QString *error)
{
    if (!value.isValid()) {
        *timeoutMs = defaultMs;
        return true;
    }
    double number = std::nan("");
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        number = value.toDouble();
        break;
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        static const QRegularExpression digits(QStringLiteral("^\\s*[+-]?\\d{1,12}\\s*$"));
        const QString text = value.toString();
        if (digits.match(text).hasMatch())
            number = text.trimmed().toDouble();
        break;
    }
    default:
        break;
    }
    if (!std::isfinite(number) || number != std::floor(number) || number < minimumTimeoutMs
        || number > maximumTimeoutMs) {
        if (error)
            *error = QStringLiteral(
                "Option '%1' must be a whole number of milliseconds from %2 to %3, not '%4'.")
                         .arg(optionName)
                         .arg(minimumTimeoutMs)
                         .arg(maximumTimeoutMs)
                         .arg(value.toString());
        return false;
    }
    *timeoutMs = static_cast<int>(number);
    return true;
}

} // namespace talv::process
