#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QProcess;

namespace talv::process {

// The accepted range of a time-out option, in milliseconds: at least 1, at most one day.
constexpr int minimumTimeoutMs = 1;
constexpr int maximumTimeoutMs = 86400000;

// How one run of a program ended, and what it printed.
struct ProcessResult
{
    enum class Outcome {
        FailedToStart, // never ran: missing, not executable, ...
        TimedOut, // still running at the time-out, then killed
        Crashed, // ended by a signal it did not catch
        Exited, // ended on its own with an exit code
    };

    QString program;
    Outcome outcome = Outcome::FailedToStart;
    int exitCode = 0; // when it exited
    int signal = 0; // when it crashed
    int timeoutMs = 0; // the wait it was given
    // The process group the program led (its process id once it started, else 0). A run that
    // failed has been ended whole; after any other end, a caller that gives the run up ends what
    // is left of it with endProcessGroupOf().
    qint64 processGroup = 0;
    QString startError; // why it could not start, in the system's words
    // Everything it wrote before it ended or was killed.
    QByteArray standardOutput;
    QByteArray standardError;

    bool succeeded() const { return outcome == Outcome::Exited && exitCode == 0; }
    // What went wrong, naming the program: "could not start lp: No such file or directory",
    // "lp did not finish within 300 ms", "lp killed by signal 11", "lp exited with code 2".
    // Empty when it succeeded.
    QString failureText() const;
};

// The language of a program's messages. The print system words its status lines and replies
// ("printer Office is idle.", "request id is Office-12") in the shop's language: output read for
// its meaning is asked for untranslated.
enum class ProcessMessages {
    Inherited, // the environment of this process, as it is
    Untranslated, // the same environment with the C locale for messages, in UTF-8
};

// Runs the program (looked up on the search path when it has no folder) with the arguments, each
// one argument, no shell between. Its input is at end of file at once; its two output streams are
// kept apart. Waits at most timeoutMs (brought into the accepted range), then kills it. It runs
// in a process group of its own, which is ended whole on the time-out or when the run failed; what
// a run that exited with 0 left running is the caller's to end when it gives the run up (a RIP
// engine whose output is missing).
ProcessResult runProcess(const QString &program, const QStringList &arguments, int timeoutMs,
    ProcessMessages messages = ProcessMessages::Inherited);

// Makes the process, when it starts, the leader of a process group of its own (running
// `alsoInChild` in the child as well), so that endProcessGroup ends it with every process it
// started. Call before start().
void startInOwnProcessGroup(QProcess *process, const std::function<void()> &alsoInChild = {});
// Kills the whole process group of a process started so, and waits for the leader to end.
void endProcessGroup(QProcess *process);
// Kills what is left of the process group whose leader had this id (the leader has ended).
void endProcessGroupOf(qint64 leader);

// A time-out option: an invalid (absent) value gives defaultMs; a whole number of milliseconds in
// the accepted range, given as a number or as digits, is taken. Anything else is false, with the
// reason naming the option in *error.
bool readTimeoutMs(
    const QVariant &value, const QString &optionName, int defaultMs, int *timeoutMs, QString *error);

} // namespace talv::process
