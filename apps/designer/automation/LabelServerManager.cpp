#include "LabelServerManager.h"

#include "process/ServerLock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <cstring>

namespace quorvel {

namespace {

constexpr int kStartTimeoutMs = 3000;
constexpr int kStopTimeoutMs = 3000;
// The output lines kept of a run, for its end.
constexpr int kKeptLines = 20;
// The status a refused start of the label server ends with.
constexpr int kFailureStatus = 255;

QString ageText(qint64 ageMs)
{
    const qint64 seconds = qMax<qint64>(0, ageMs) / 1000;
    if (seconds < 120)
        return LabelServerManager::tr("%n second(s)", nullptr, int(seconds));
    if (seconds < 7200)
        return LabelServerManager::tr("%n minute(s)", nullptr, int(seconds / 60));
    if (seconds < 2 * 86400)
        return LabelServerManager::tr("%n hour(s)", nullptr, int(seconds / 3600));
    return LabelServerManager::tr("%n day(s)", nullptr, int(seconds / 86400));
}

// Who holds the workspace, when the run was refused for it: a lock file that names a holder
// is still there after this run ended (its own lock goes with it).
void describeHolder(const QString &workspace, LabelServerManager::End *end)
{
    const talv::process::ServerLockInfo lock = talv::process::serverLockInfo(workspace);
    if (!lock.present || !lock.named)
        return;
    const QString pid = QString::number(lock.pid);
    end->workspaceInUse = lock.ageMs < 0
        ? LabelServerManager::tr("the workspace %1 is in use by another label server (%2, pid %3 on host %4; the "
                                 "age of its lock file %5 is unknown)")
              .arg(workspace, lock.program, pid, lock.host, lock.path)
        : LabelServerManager::tr("the workspace %1 is in use by another label server (%2, pid %3 on host %4; its "
                                 "lock file %5 was written %6 ago)")
              .arg(workspace, lock.program, pid, lock.host, lock.path, ageText(lock.ageMs));
    end->lockCanBeTakenOver = !lock.onThisHost && !lock.holderRunsHere();
    end->lockHost = lock.host;
}

// Beside the designer (the install layout and the build tree's bin folder), then the
// "labelserver" folder of a build tree seen from an application bundle's executable folder and
// from a plain executable folder. Never below the working folder: whoever can write there
// must not choose the program that the designer runs.
const char *const kCandidates[] = {
    "talv-label-server",
    "../../../../labelserver/talv-label-server",
    "../labelserver/talv-label-server",
};

} // namespace

LabelServerManager *LabelServerManager::instance()
{
    static LabelServerManager *const manager = new LabelServerManager(QCoreApplication::instance());
    return manager;
}

LabelServerManager::LabelServerManager(QObject *parent)
    : QObject(parent)
    , m_process(new QProcess(this))
{
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    connect(m_process, &QProcess::readyReadStandardOutput, this, [this] {
        const QString text = QString::fromLocal8Bit(m_process->readAllStandardOutput());
        keepOutput(text);
        emit outputReady(text);
    });
    connect(m_process, &QProcess::readyReadStandardError, this, [this] {
        const QString text = QString::fromLocal8Bit(m_process->readAllStandardError());
        keepOutput(text);
        emit outputReady(text);
    });
    connect(m_process, &QProcess::stateChanged, this, [this] { emit statusChanged(); });
    connect(m_process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        const bool crashed = status == QProcess::CrashExit;
        QStringList lines = m_recentLines;
        if (!m_partialLine.trimmed().isEmpty())
            lines.append(m_partialLine.trimmed());
        m_lastEnd = End { QDateTime::currentDateTime(), endCause(exitCode, crashed), !m_stopRequested,
            lines.mid(qMax(0, int(lines.size()) - kKeptLines)), QString(), false, QString() };
        if (!crashed && exitCode == kFailureStatus && !m_stopRequested)
            describeHolder(m_workspace, &m_lastEnd);
        m_recentLines.clear();
        m_partialLine.clear();
        const bool byItself = m_lastEnd.byItself;
        m_stopRequested = false;
        emit stopped(exitCode);
        emit statusChanged();
        if (byItself)
            emit endedByItself(m_lastEnd.cause);
    });
}

QString LabelServerManager::endCause(int exitCode, bool crashed)
{
    if (!crashed)
        return tr("exit code %1").arg(exitCode);
    // Qt gives the signal of a crashed process as its exit code.
    const char *name = ::sigabbrev_np(exitCode);
    return name ? tr("signal SIG%1 (%2)").arg(QLatin1String(name)).arg(exitCode) : tr("signal %1").arg(exitCode);
}

QString LabelServerManager::endMessage(const End &end)
{
    if (end.workspaceInUse.isEmpty())
        return tr("The label server stopped by itself (%1); its jobs do not print until it is started again.")
            .arg(end.cause);
    if (end.lockCanBeTakenOver)
        return tr("The label server did not start: %1. No process here holds that lock; if no label server runs with "
                  "this workspace on %2 any more, Start Server in the Automation dialog can take the lock over.")
            .arg(end.workspaceInUse, end.lockHost);
    return tr("The label server did not start: %1. That server goes on printing the jobs of this workspace.")
        .arg(end.workspaceInUse);
}

void LabelServerManager::keepOutput(const QString &text)
{
    QStringList lines = QString(m_partialLine + text).split(QLatin1Char('\n'));
    m_partialLine = lines.takeLast();
    for (const QString &line : lines) {
        if (!line.trimmed().isEmpty())
            m_recentLines.append(line.trimmed());
    }
    while (m_recentLines.size() > kKeptLines)
        m_recentLines.removeFirst();
}

LabelServerManager::~LabelServerManager()
{
    // A server never outlives the designer, but it is asked to stop first, so that it ends
    // its work and records that it stopped; only one that does not is killed. Its end is not
    // reported: the receivers may be gone already.
    m_process->disconnect(this);
    if (m_process->state() == QProcess::NotRunning)
        return;
    m_process->terminate();
    if (!m_process->waitForFinished(kStopTimeoutMs)) {
        m_process->kill();
        m_process->waitForFinished(kStopTimeoutMs);
    }
}

bool LabelServerManager::isRunning() const
{
    return m_process->state() != QProcess::NotRunning;
}

QString LabelServerManager::errorString() const
{
    return m_process->errorString();
}

QString LabelServerManager::executablePath() const
{
    return findExecutable(
        m_searchFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_searchFolder);
}

void LabelServerManager::setSearchFolderForTests(const QString &folder)
{
    m_searchFolder = folder;
}

QString LabelServerManager::findExecutable(const QString &applicationFolder)
{
    if (applicationFolder.isEmpty())
        return QString();
    for (const char *candidate : kCandidates) {
        // A plain join: ".." is resolved by the file system, not by cleaning the text.
        const QFileInfo file(applicationFolder + QLatin1Char('/') + QLatin1String(candidate));
        if (file.exists() && file.isFile() && file.isExecutable()) {
            const QString canonical = file.canonicalFilePath();
            if (!canonical.isEmpty())
                return canonical;
        }
    }
    return QString();
}

QStringList LabelServerManager::serverArguments(const QString &workspace)
{
    return { QStringLiteral("--workspace"), workspace, QStringLiteral("--serve"),
        QStringLiteral("--watch-hotfolders"), QStringLiteral("--render-processing"),
        QStringLiteral("--dispatch-print-spool") };
}

void LabelServerManager::setExtraArguments(const QStringList &arguments)
{
    m_extraArguments = arguments;
}

bool LabelServerManager::start(const QString &workspace, LockTakeOver takeOver)
{
    if (isRunning())
        return true;
    const QString program = executablePath();
    if (program.isEmpty())
        return false;
    m_stopRequested = false;
    m_workspace = workspace;
    QStringList arguments = serverArguments(workspace) + m_extraArguments;
    if (takeOver == LockTakeOver::LockOfAnotherHost)
        arguments.append(QStringLiteral("--take-over-lock"));
    m_process->start(program, arguments, QIODevice::ReadWrite);
    return m_process->waitForStarted(kStartTimeoutMs);
}

void LabelServerManager::stop()
{
    if (m_process->state() == QProcess::NotRunning)
        return;
    m_stopRequested = true;
    m_process->terminate();
    if (!m_process->waitForFinished(kStopTimeoutMs))
        m_process->kill();
}

} // namespace quorvel
