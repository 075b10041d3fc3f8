#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

class QProcess;

namespace quorvel {

// Owns the designer's one talv-label-server child process: finds the executable, starts it on a
// workspace with its long-running workers and the REST API, stops it, and passes its console
// output and state changes on as signals. Besides the process object it keeps only the last
// lines of output and how the last run ended. Destroying the manager stops a server that still runs as stop() does
// (terminate, wait, and kill only one that does not end), so a server never outlives the
// designer. GUI thread only.
class LabelServerManager : public QObject
{
    Q_OBJECT

public:
    // The process-wide manager, a child of the application object, made on first use.
    static LabelServerManager *instance();

    // The designer uses instance(); tests build their own.
    explicit LabelServerManager(QObject *parent = nullptr);
    ~LabelServerManager() override;

    // True while the server is starting or running.
    bool isRunning() const;
    QString errorString() const;

    // Canonical path of the server executable, or empty when no candidate is an executable file.
    // Searched anew on every call.
    QString executablePath() const;
    // The search behind executablePath(), relative to the designer's executable folder only:
    // beside the executable first, then the "labelserver" folder of a build tree.
    static QString findExecutable(const QString &applicationFolder);
    // Tests only: the folder searched in place of the designer's executable folder (tests run
    // from a folder of their own). Empty restores the executable folder.
    void setSearchFolderForTests(const QString &folder);

    // Whether a start may take over the workspace lock of a label server on another host that no
    // running process holds (a workspace copied or restored from there): only on the operator's
    // word, after a start was refused for it.
    enum class LockTakeOver { No, LockOfAnotherHost };

    // Starts the server on the workspace and waits up to 3000 ms for it to start. True when it
    // started or was already starting or running. Creates nothing; shows nothing.
    bool start(const QString &workspace, LockTakeOver takeOver = LockTakeOver::No);
    // Terminates a running server, waits up to 3000 ms, then kills it.
    void stop();

    // The fixed options of a start, in order.
    static QStringList serverArguments(const QString &workspace);
    // Options appended after the fixed ones; the designer sets none. Tests give the server a
    // free port with {"--port", "0"}.
    void setExtraArguments(const QStringList &arguments);

    // For tests: the process object.
    QProcess *process() const { return m_process; }

    // How the last server run ended, kept until the next one ends, so that a dialog opened
    // later can show it. Empty `time` while no run has ended.
    struct End
    {
        QDateTime time;
        QString cause;          // "exit code 0", "signal SIGSEGV (11)"
        bool byItself = false;  // not through stop()
        QStringList lastLines;  // the last lines of its console output
        // When the server refused to start because another one holds the workspace: who holds
        // it, in words for the operator; empty otherwise.
        QString workspaceInUse;
        // That holder is a lock of another host that no running process holds: a start with
        // LockTakeOver::LockOfAnotherHost may take it over.
        bool lockCanBeTakenOver = false;
        QString lockHost;
    };
    End lastEnd() const { return m_lastEnd; }
    // The cause of an end in the words of End::cause.
    static QString endCause(int exitCode, bool crashed);
    // What the designer says of a run that ended by itself: a refused start names the holder of
    // the workspace, any other end says that printing has stopped.
    static QString endMessage(const End &end);

signals:
    // One chunk of console output, standard error merged in, decoded as local 8-bit text.
    void outputReady(const QString &text);
    // Every change of process state, and once more right after stopped().
    void statusChanged();
    void stopped(int exitCode);
    // The server ended without being asked to (crashed, killed, or failed); lastEnd() says how.
    void endedByItself(const QString &cause);

private:
    void keepOutput(const QString &text);

    QProcess *m_process;
    QString m_workspace;
    QStringList m_extraArguments;
    QString m_searchFolder;
    bool m_stopRequested = false;
    QString m_partialLine;
    QStringList m_recentLines;
    End m_lastEnd;
};

} // namespace quorvel
