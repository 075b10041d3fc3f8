/*
 * Runs the server from its arguments to its exit status. Startup prepares the workspace, takes its
 * lock and settles what a killed run left, and only then may a mode touch the queues. A one-shot
 * run picks one operation from a table, brings its result into a common outcome, records it and
 * prints the state. The REST and hot-folder modes instead announce their state, start the worker
 * timers and stay in the event loop until a stop signal ends it. The signal object reaches the
 * REST mode through a file-level pointer that is set only while a mode runs.
 */
#include "ServerRun.h"

#include "JobFiles.h"
#include "JobLog.h"
#include "OperationRecord.h"
#include "PollingPasses.h"
#include "PrintDispatch.h"
#include "ProcessingWorkers.h"
#include "QueueTransitions.h"
#include "ServerCommandLine.h"
#include "ServerState.h"
#include "ShutdownSignals.h"
#include "WorkerTimers.h"
#include "WorkspaceLock.h"

#include "process/SpoolLock.h"

#include <talv/plugins/DurableFile.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QHostAddress>
#include <QJsonArray>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdio>

namespace talv {
namespace server {

namespace {

// What a one-shot operation hands to the recording step.
struct OneShotOutcome
{
    // Entries particular to the operation, such as its job arrays. They are handed to the
    // recording step, and are searched for failed jobs if recording does not succeed.
    QJsonObject keys;
    QString eventType;
    QJsonArray errorJobs;
    // When not empty, the run ends with -1 and the state is not printed, even if it was recorded.
    QString error;
    QString notice;  // for the operator on standard error, after the state
};

using OneShotOperation = OneShotOutcome (*)(const ServerCommandLine &, const QString &workspace);

// The notice stays empty, so a worker pass prints no warning after the state. The callers build
// the keys from the same pass beforehand, because only errorJobs and error are taken from it here.
OneShotOutcome fromWorker(const WorkerResult &pass, QJsonObject keys, const QString &eventType)
{
    return OneShotOutcome{std::move(keys), eventType, pass.errorJobs, pass.error, {}};
}

// Stores the moved jobs under arrayKey, replacing an entry of that name. The waiting and held
// arrays are not carried over, so a caller that wants them in the state inserts them into keys
// first.
OneShotOutcome fromQueue(const QueueResult &result, const QString &arrayKey, QJsonObject keys,
                         const QString &eventType)
{
    keys.insert(arrayKey, result.jobs);
    return OneShotOutcome{std::move(keys), eventType, result.errorJobs, result.error, result.notice};
}

OneShotOutcome dispatchOnce(const ServerCommandLine &, const QString &workspace)
{
    const WorkerResult pass = dispatchPrintSpoolJobs(workspace);
    return fromWorker(pass, dispatchPassKeys(pass), QStringLiteral("server.printSpoolDispatch"));
}

OneShotOutcome renderOnce(const ServerCommandLine &options, const QString &workspace)
{
    const WorkerResult pass = renderProcessingJobs(workspace, options.value(QStringLiteral("batch-executable")));
    return fromWorker(pass, renderPassKeys(pass), QStringLiteral("server.render"));
}

OneShotOutcome processOnce(const ServerCommandLine &, const QString &workspace)
{
    const WorkerResult pass = processProcessingJobs(workspace);
    return fromWorker(pass, processingPassKeys(pass), QStringLiteral("server.process"));
}

OneShotOutcome completeOnce(const ServerCommandLine &, const QString &workspace)
{
    return fromQueue(finishProcessingJobs(workspace, QStringLiteral("done"), QStringLiteral("completedAt")),
                     QStringLiteral("completedJobs"), {}, QStringLiteral("server.complete"));
}

// Failing the jobs is the purpose here, so those moved appear under "failedJobs" as the result.
// Only jobs that could not be handled land in errorJobs, which means a run that fails every job as
// asked still ends with 0.
OneShotOutcome failOnce(const ServerCommandLine &, const QString &workspace)
{
    return fromQueue(finishProcessingJobs(workspace, QStringLiteral("error"), QStringLiteral("failedAt")),
                     QStringLiteral("failedJobs"), {}, QStringLiteral("server.fail"));
}

// An absent job id becomes an empty filter, which asks for a retry without naming a job. The held
// jobs are stored even when there are none, so the key is present after each retry.
OneShotOutcome retryOnce(const ServerCommandLine &options, const QString &workspace)
{
    const QString filter = options.value(QStringLiteral("retry-job-id"));
    QJsonObject keys;
    // Presence decides, not the text: an option given with an empty value is still recorded as a
    // filter.
    if (options.isSet(QStringLiteral("retry-job-id")))
        keys.insert(QStringLiteral("jobIdFilter"), filter);
    const QueueResult retry = retryErrorJobs(workspace, filter);
    keys.insert(QStringLiteral("heldJobs"), retry.held);
    if (!retry.notice.isEmpty())
        keys.insert(QStringLiteral("retryNotice"), retry.notice);
    return fromQueue(retry, QStringLiteral("retriedJobs"), keys, QStringLiteral("server.retry"));
}

OneShotOutcome reprintOnce(const ServerCommandLine &options, const QString &workspace)
{
    const QString jobId = options.value(QStringLiteral("reprint-job-id"));
    return fromQueue(reprintDoneJobs(workspace, jobId), QStringLiteral("reprintedJobs"),
                     QJsonObject{{QStringLiteral("jobIdFilter"), jobId}}, QStringLiteral("server.reprint"));
}

OneShotOutcome cancelOnce(const ServerCommandLine &options, const QString &workspace)
{
    const QString jobId = options.value(QStringLiteral("cancel-job-id"));
    const QString reason = options.value(QStringLiteral("cancel-reason"));
    QJsonObject keys{{QStringLiteral("jobIdFilter"), jobId}};
    if (options.isSet(QStringLiteral("cancel-reason")))
        keys.insert(QStringLiteral("cancelReason"), reason);
    const QueueResult cancel = cancelJobs(workspace, jobId, reason);
    // What may have printed is named, as for a retry.
    if (!cancel.held.isEmpty()) {
        // The state gets the notice only together with held jobs; fromQueue() below passes it on
        // for standard error in either case.
        keys.insert(QStringLiteral("heldJobs"), cancel.held);
        keys.insert(QStringLiteral("cancelNotice"), cancel.notice);
    }
    return fromQueue(cancel, QStringLiteral("canceledJobs"), keys, QStringLiteral("server.cancel"));
}

OneShotOutcome claimOnce(const ServerCommandLine &, const QString &workspace)
{
    // A one-shot claim takes every due job, however young its file.
    const QueueResult claim = claimIncomingJobs(workspace, 0);
    QJsonObject keys{{QStringLiteral("claimedJobs"), claim.jobs}};
    if (!claim.waiting.isEmpty())
        keys.insert(QStringLiteral("waitingJobs"), claim.waiting);
    // The wait event needs both conditions. With 0 claimed and 2 waiting it is "server.claimWait";
    // with 1 claimed and 2 waiting, or with nothing at all, it is "server.claim".
    const QString event = claim.jobs.isEmpty() && !claim.waiting.isEmpty() ? QStringLiteral("server.claimWait")
                                                                           : QStringLiteral("server.claim");
    return OneShotOutcome{keys, event, claim.errorJobs, claim.error, {}};
}

// The operation itself has nothing to do: the recording step in runOneShot() supplies the state
// that is printed.
OneShotOutcome scanOnce(const ServerCommandLine &, const QString &)
{
    return OneShotOutcome{{}, QStringLiteral("server.scan"), {}, {}, {}};
}

OneShotOutcome readyOnce(const ServerCommandLine &, const QString &)
{
    return OneShotOutcome{{}, QStringLiteral("server.ready"), {}, {}, {}};
}

struct OneShotRow
{
    const char *option;  // nullptr: the row taken when no other option is present
    // The name recorded for the operation, which can differ from the option: "render-processing"
    // is recorded as "render".
    const char *mode;
    OneShotOperation operation;
};

// In priority order: the first option present decides, and only its operation runs.
const OneShotRow kOneShotRows[] = {
    {"dispatch-print-spool", "dispatch-print-spool", dispatchOnce},
    {"render-processing", "render", renderOnce},
    {"process-processing", "process", processOnce},
    {"complete-processing", "complete", completeOnce},
    {"fail-processing", "fail", failOnce},
    {"retry-error", "retry", retryOnce},
    {"reprint-job-id", "reprint", reprintOnce},
    {"cancel-job-id", "cancel", cancelOnce},
    {"claim-incoming", "claim", claimOnce},
    {"scan", "scan", scanOnce},
    {"check", "check", readyOnce},
    {nullptr, "headless", readyOnce},
};

// Written by length, so the bytes go out as they are. The flush matters in the long-running modes,
// where a program reading a pipe would otherwise not see the start state while the server keeps
// running.
void printState(const QJsonObject &state)
{
    const QByteArray text = stateDocumentText(state);
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    std::fflush(stdout);
}

// A job object without an "error" text still produces a line, with an empty message.
void writeJobFailureLines(const QJsonArray &errorJobs)
{
    for (const QJsonValue &job : errorJobs)
        writeFailureLine(job.toObject().value(QStringLiteral("error")).toString());
}

// Gives 0 only when the operation ran, its state was recorded and no job was left in errorJobs;
// every other outcome gives -1. The operation has already moved files by the time it is recorded,
// so a failed recording does not undo it.
int runOneShot(const ServerCommandLine &options, const QString &workspace)
{
    const OneShotRow *row = nullptr;
    // The last row has no option and matches anything, so row is never null after the loop. With
    // --claim-incoming and --retry-error both given, the retry row comes first and nothing is
    // claimed.
    for (const OneShotRow &candidate : kOneShotRows) {
        if (!candidate.option || options.isSet(QString::fromLatin1(candidate.option))) {
            row = &candidate;
            break;
        }
    }
    const OneShotOutcome outcome = row->operation(options, workspace);
    QString error;
    const QJsonObject state = recordOperation(
        workspace,
        OperationRecord{QString::fromLatin1(row->mode), outcome.eventType, outcome.keys, outcome.errorJobs,
                        outcome.error},
        &error);
    // An empty state means that recording failed. Nothing goes to standard output then, so the job
    // failures are written to standard error before the recording error, or they would be lost.
    if (state.isEmpty()) {
        writeJobFailureLines(outcome.errorJobs);
        // Jobs under "failedJobs" are normally reported through the state alone, so without one
        // their messages have to be written here.
        for (const QJsonValue &job : outcome.keys.value(QStringLiteral("failedJobs")).toArray())
            writeFailureLine(job.toObject().value(QStringLiteral("error")).toString());
        if (!outcome.error.isEmpty())
            writeFailureLine(outcome.error);
        writeFailureLine(error);
        return -1;
    }
    // The recording succeeded but the operation did not. Standard output stays empty, so a calling
    // program does not take a printed state for a success.
    if (!outcome.error.isEmpty()) {
        writeJobFailureLines(outcome.errorJobs);
        writeFailureLine(outcome.error);
        return -1;
    }
    printState(state);
    if (!outcome.notice.isEmpty())
        qWarning() << "Warning:" << outcome.notice;
    // Some jobs failed while the operation went on: the state is already printed, so a caller gets
    // both the full result and a failing status.
    if (!outcome.errorJobs.isEmpty()) {
        writeJobFailureLines(outcome.errorJobs);
        return -1;
    }
    return 0;
}

// Intervals are in milliseconds. An interval counts only if its worker is switched on; pollMs and
// minAgeMs belong to the hot-folder timer, which is switched on separately.
struct WorkerSettings
{
    int pollMs = 0;
    int minAgeMs = 0;
    int processMs = 0;
    int renderMs = 0;
    int dispatchMs = 0;
    QString batchExecutable;
    bool processWorker = false;
    bool renderWorker = false;
    bool dispatchWorker = false;
};

WorkerSettings workerSettings(const ServerCommandLine &options)
{
    WorkerSettings settings;
    settings.pollMs = options.intValue(QStringLiteral("poll-ms"));
    settings.minAgeMs = options.intValue(QStringLiteral("min-age-ms"));
    settings.processMs = options.intValue(QStringLiteral("process-ms"));
    settings.renderMs = options.intValue(QStringLiteral("render-ms"));
    settings.dispatchMs = options.intValue(QStringLiteral("dispatch-ms"));
    settings.batchExecutable = options.value(QStringLiteral("batch-executable"));
    // The same three options name one-shot operations when neither --serve nor --watch-hotfolders
    // is given. In those modes they switch on workers that repeat, and several can run in one
    // process.
    settings.processWorker = options.isSet(QStringLiteral("process-processing"));
    settings.renderWorker = options.isSet(QStringLiteral("render-processing"));
    settings.dispatchWorker = options.isSet(QStringLiteral("dispatch-print-spool"));
    return settings;
}

// The three flags are written for every run, so a reader can tell "off" from "unknown"; the
// details follow only for workers that are on.
void addWorkerKeys(QJsonObject *state, const WorkerSettings &settings)
{
    state->insert(QStringLiteral("processWorker"), settings.processWorker);
    state->insert(QStringLiteral("renderWorker"), settings.renderWorker);
    state->insert(QStringLiteral("dispatchWorker"), settings.dispatchWorker);
    if (settings.processWorker) {
        state->insert(QStringLiteral("processMs"), settings.processMs);
        state->insert(QStringLiteral("worker"), QStringLiteral("validationOnly"));
    }
    if (settings.renderWorker) {
        state->insert(QStringLiteral("renderMs"), settings.renderMs);
        // Shares the "worker" key with the processing worker. That works because serverMain()
        // refuses the two together; the dispatch worker may run beside rendering and so has a key
        // of its own.
        state->insert(QStringLiteral("worker"), QStringLiteral("batchRender"));
        state->insert(QStringLiteral("batchExecutable"), settings.batchExecutable);
    }
    if (settings.dispatchWorker) {
        state->insert(QStringLiteral("dispatchMs"), settings.dispatchMs);
        state->insert(QStringLiteral("printSpoolWorker"), QStringLiteral("printSpoolDispatch"));
    }
}

// The state is printed last, so a program that waits for it on standard output can count on the
// state file and the log entry being written. If the state file fails, the log is not touched.
bool announce(const QString &workspace, const QJsonObject &state, QString *error)
{
    if (!writeStateFile(workspace, state, error) || !appendJobLog(workspace, state, QStringLiteral("server.ready"), error))
        return false;
    printState(state);
    return true;
}

// Must come after announce(), so that a server that could not record its start begins no work.
void startWorkerTimers(WorkerTimers *timers, const WorkerSettings &settings, bool hotFolder)
{
    if (hotFolder)
        timers->startHotFolderTimer(settings.pollMs, settings.minAgeMs);
    if (settings.processWorker)
        timers->startProcessingTimer(settings.processMs);
    if (settings.renderWorker)
        timers->startRenderTimer(settings.batchExecutable, settings.renderMs);
    if (settings.dispatchWorker)
        timers->startDispatchTimer(settings.dispatchMs);
}

// On SIGTERM or SIGINT: the timers stop, a final state is written and the loop ends with 0.
// A render that was running has already been ended and its job put back by then.
void stopOnSignal(ShutdownSignals *shutdown, WorkerTimers *timers, const QString &workspace)
{
    // With timers as the context object, Qt drops the connection when they are destroyed, so the
    // captured pointer cannot outlive them. The workspace is captured by value because the handler
    // runs long after this function has returned.
    QObject::connect(shutdown, &ShutdownSignals::stopRequested, timers, [timers, workspace] {
        timers->stopAll();
        QJsonObject state = serverState(workspace, QStringLiteral("stopped"));
        state.insert(QStringLiteral("signal"), ShutdownSignals::stopSignalName());
        QString error;
        if (!writeStateFile(workspace, state, &error)
            || !appendJobLog(workspace, state, QStringLiteral("server.stopped"), &error)) {
            writeFailureLine(error);
            // The return is needed: exit() only asks the loop to end, and falling through to the
            // call below would replace status 1 with 0.
            QCoreApplication::exit(1);
            return;
        }
        QCoreApplication::exit(0);
    });
}

int runHotFolderWatch(QCoreApplication &application, const ServerCommandLine &options, const QString &workspace,
                      ShutdownSignals *shutdown)
{
    const WorkerSettings settings = workerSettings(options);
    QJsonObject state = serverState(workspace, QStringLiteral("hotfolder-watch"));
    state.insert(QStringLiteral("pollMs"), settings.pollMs);
    state.insert(QStringLiteral("minAgeMs"), settings.minAgeMs);
    addWorkerKeys(&state, settings);
    QString error;
    if (!announce(workspace, state, &error)) {
        writeFailureLine(error);
        return -1;
    }
    // The timers live in this frame, so they exist exactly as long as the loop below can serve
    // them.
    WorkerTimers timers(workspace);
    startWorkerTimers(&timers, settings, true);
    stopOnSignal(shutdown, &timers, workspace);
    return application.exec() == 0 ? 0 : -1;
}

// Processes started later inherit the variable. It is set only if all three are empty: with
// DISPLAY at ":0", or a platform chosen by the user, the environment stays as it is.
void selectHeadlessPlatform()
{
    // The batch renderer started by the render worker needs a Qt platform to paint.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Carries the signal object from serverMain() to runRestServer(), which has no parameter for it.
// It is null outside a mode, and the REST server then runs without a stop handler.
ShutdownSignals *g_signals = nullptr;

} // namespace

// Streaming a QString this way quotes it and escapes line breaks, so each failure takes one line.
void writeFailureLine(const QString &error)
{
    qWarning() << "Error:" << error;
}

// Can be repeated on an existing workspace, since mkpath() also succeeds for a folder that is
// already there. It runs before the workspace lock is taken, so it should do no more than create
// what is absent. The error pointer must not be null.
bool prepareWorkspace(const QString &workspace, QString *error)
{
    QDir dir(workspace);
    if (!dir.exists() && !QDir().mkpath(workspace)) {
        *error = QStringLiteral("could not create workspace.");
        return false;
    }
    for (const QString &folder : workspaceFolders()) {
        if (!dir.mkpath(folder)) {
            *error = QStringLiteral("could not create workspace folder '%1'.").arg(folder);
            return false;
        }
    }
    // The print-spool lock that the passes and the designer's queue actions share.
    if (!talv::process::SpoolLock::createLockFile(workspace)) {
        *error = QStringLiteral("could not create workspace folder '%1'.").arg(QStringLiteral("print-spool"));
        return false;
    }
    return true;
}

// Checks the address and port, listens, wires the connections, announces the state, starts the
// timers and then blocks in the event loop. Listening comes before the announcement because only
// then is the real port known, and a port in use is refused before anything is recorded.
bool runRestServer(QCoreApplication &application, const QString &workspace, const QString &host,
                   const QString &portText, bool watchHotFolders, int pollMs, int minAgeMs,
                   bool processWorker, int processMs, bool renderWorker, int renderMs,
                   const QString &batchExecutable, bool dispatchWorker, int dispatchMs,
                   const ConnectionHandler &connectionHandler, const QCommandLineParser &options,
                   QString *error)
{
    // Only a numeric address: a name would be looked up, and a null address means every interface.
    const QHostAddress address(host);
    if (address.isNull()) {
        *error = QStringLiteral("REST API bind address '%1' is not a numeric IPv4 or IPv6 address.").arg(host);
        return false;
    }
    bool numeric = false;
    uint port = portText.toUInt(&numeric, 10);
    if (!numeric)
        port = 0;
    // Compared before the cast to quint16, which would turn 65536 into 0. Port 0 itself is allowed
    // and lets the system pick a free port.
    if (port > 65535) {
        *error = QStringLiteral("REST API bind port '%1' is not a TCP port (0 to 65535).").arg(portText);
        return false;
    }
    QTcpServer server;
    if (!server.listen(address, static_cast<quint16>(port))) {
        *error = server.errorString();
        return false;
    }
    // No event is handled before the loop runs, so wiring the connections now is the same as
    // wiring them after the start state is out; a refusal here records nothing.
    if (connectionHandler) {
        if (!connectionHandler(&server, workspace, batchExecutable, options, error))
            return false;
    } else {
        // Without a handler, clients are accepted and closed at once. One signal can stand for
        // several pending connections, hence the inner loop; deleteLater() leaves the deletion to
        // the event loop.
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&server] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                socket->close();
                socket->deleteLater();
            }
        });
    }

    // Gathered back into one structure so that the state keys and the timers come from the same
    // code as in the hot-folder mode.
    WorkerSettings settings;
    settings.pollMs = pollMs;
    settings.minAgeMs = minAgeMs;
    settings.processWorker = processWorker;
    settings.processMs = processMs;
    settings.renderWorker = renderWorker;
    settings.renderMs = renderMs;
    settings.batchExecutable = batchExecutable;
    settings.dispatchWorker = dispatchWorker;
    settings.dispatchMs = dispatchMs;

    QJsonObject state = serverState(workspace, QStringLiteral("rest"));
    // Read back from the listening socket, not from the arguments: if port "0" was asked for, the
    // state has to name the port that the system chose.
    const QString listenHost = server.serverAddress().toString();
    state.insert(QStringLiteral("host"), listenHost);
    state.insert(QStringLiteral("port"), server.serverPort());
    state.insert(QStringLiteral("baseUrl"),
        QStringLiteral("http://%1:%2").arg(listenHost, QString::number(server.serverPort())));
    state.insert(QStringLiteral("hotFolderWatch"), watchHotFolders);
    if (watchHotFolders) {
        state.insert(QStringLiteral("pollMs"), pollMs);
        state.insert(QStringLiteral("minAgeMs"), minAgeMs);
    }
    addWorkerKeys(&state, settings);
    if (!announce(workspace, state, error))
        return false;

    WorkerTimers timers(workspace);
    startWorkerTimers(&timers, settings, watchHotFolders);
    if (g_signals)
        stopOnSignal(g_signals, &timers, workspace);
    const int result = application.exec();
    // A failed final write in the stop handler ends the loop with 1. The handler has already
    // written the cause, so this message stays general.
    if (result != 0) {
        *error = QStringLiteral("the server stopped after a failure.");
        return false;
    }
    return true;
}

// The order of the steps matters: parse, prepare the folders, lock, recover, then run one mode. An
// early return releases what was built so far through the destructors.
int serverMain(int argc, char *argv[], const ServerExtensions &extensions)
{
    selectHeadlessPlatform();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("talv-label-server"));
    QCoreApplication::setApplicationVersion(QStringLiteral("0.1"));

    ServerCommandLine options(extensions.options);
    // Help, version and a bad option end the process here, before a workspace folder is created.
    options.process(application);

    const QString workspace = options.value(QStringLiteral("workspace"));
    // The option has a default, so this catches a value given explicitly as empty or as blanks.
    if (workspace.trimmed().isEmpty()) {
        writeFailureLine(QStringLiteral("workspace path is required."));
        return -1;
    }
    QString error;
    if (!prepareWorkspace(workspace, &error)) {
        writeFailureLine(error);
        return -1;
    }
    // Before any recovery or pass: this run is the workspace's one owner until it ends.
    WorkspaceLock lock;
    // The lock object stays in this scope until serverMain() returns, so it covers the recovery
    // below as well as the mode. The recovery moves and deletes files, which would disturb another
    // server working in the same workspace.
    if (!lock.acquire(workspace, &error,
                      options.isSet(QStringLiteral("take-over-lock")) ? WorkspaceLock::TakeOver::LockOfAnotherHost
                                                                     : WorkspaceLock::TakeOver::No)) {
        writeFailureLine(error);
        return -1;
    }
    // Before any pass: a job that a killed run left between two folders is put in one.
    for (const QString &problem : finishInterruptedMoves(QDir(workspace)))
        writeFailureLine(problem);
    // What renders of a killed run left half written: no living renderer holds them.
    talv::plugins::removeLeftoverTemporaries(QDir(workspace).filePath(QStringLiteral("rendered")), QString(), false);
    // And what a run of an earlier version, killed while replacing its state file, left.
    talv::plugins::removeLeftoverTemporaries(workspace, QStringLiteral("server-state.json"), true);
    const bool process = options.isSet(QStringLiteral("process-processing"));
    // Applies to one-shot runs too, where the priority table would otherwise quietly drop one of
    // the two operations.
    if (process && options.isSet(QStringLiteral("render-processing"))) {
        qWarning().noquote() << "Error: --process-processing and --render-processing are mutually exclusive.";
        return -1;
    }
    if (process && options.isSet(QStringLiteral("dispatch-print-spool"))) {
        qWarning().noquote() << "Error: --dispatch-print-spool cannot be combined with --process-processing.";
        return -1;
    }

    ShutdownSignals shutdown;
    g_signals = &shutdown;
    const bool serve = options.isSet(QStringLiteral("serve"));
    const bool watch = options.isSet(QStringLiteral("watch-hotfolders"));
    int status = 0;
    // With both options given, --serve wins and watching becomes a flag of the REST server, so one
    // event loop serves both.
    if (watch && !serve) {
        status = runHotFolderWatch(application, options, workspace, &shutdown);
    } else if (serve) {
        const WorkerSettings settings = workerSettings(options);
        if (!runRestServer(application, workspace, options.value(QStringLiteral("host")),
                           options.value(QStringLiteral("port")), watch, settings.pollMs, settings.minAgeMs,
                           settings.processWorker, settings.processMs, settings.renderWorker, settings.renderMs,
                           settings.batchExecutable, settings.dispatchWorker, settings.dispatchMs,
                           extensions.connectionHandler, options.parser(), &error)) {
            writeFailureLine(error);
            status = -1;
        }
    } else {
        status = runOneShot(options, workspace);
    }
    // Cleared before the signal object goes out of scope, so the pointer never refers to a
    // destroyed one.
    g_signals = nullptr;
    return status;
}

} // namespace server
} // namespace talv
