#include "LabelServerManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace quorvel {

namespace {

constexpr int kStartTimeoutMs = 3000;
constexpr int kStopTimeoutMs = 3000;

enum class SearchBase { ApplicationFolder, WorkingFolder };

struct ExecutableCandidate
{
    SearchBase base;
    const char *relativePath;
};

// Beside the designer, then the "labelserver" folder of a build tree seen from an application
// bundle's executable folder, from a plain executable folder and from the working folder.
const ExecutableCandidate kCandidates[] = {
    { SearchBase::ApplicationFolder, "talv-label-server" },
    { SearchBase::ApplicationFolder, "../../../../labelserver/talv-label-server" },
    { SearchBase::ApplicationFolder, "../labelserver/talv-label-server" },
    { SearchBase::WorkingFolder, "build/labelserver/talv-label-server" },
    { SearchBase::WorkingFolder, "../labelserver/talv-label-server" },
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
    connect(m_process, &QProcess::readyReadStandardOutput, this,
        [this] { emit outputReady(QString::fromLocal8Bit(m_process->readAllStandardOutput())); });
    connect(m_process, &QProcess::readyReadStandardError, this,
        [this] { emit outputReady(QString::fromLocal8Bit(m_process->readAllStandardError())); });
    connect(m_process, &QProcess::stateChanged, this, [this] { emit statusChanged(); });
    connect(m_process, &QProcess::finished, this, [this](int exitCode) {
        emit stopped(exitCode);
        emit statusChanged();
    });
}

LabelServerManager::~LabelServerManager()
{
    // A server never outlives the designer. Its end is not reported: the receivers may be
    // gone already.
    m_process->disconnect(this);
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished();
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
    return findExecutable(QCoreApplication::applicationDirPath(), QDir::currentPath());
}

QString LabelServerManager::findExecutable(const QString &applicationFolder, const QString &workingFolder)
{
    for (const ExecutableCandidate &candidate : kCandidates) {
        const QString &base
            = candidate.base == SearchBase::ApplicationFolder ? applicationFolder : workingFolder;
        // A plain join: ".." is resolved by the file system, not by cleaning the text.
        const QFileInfo file(base + QLatin1Char('/') + QLatin1String(candidate.relativePath));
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

bool LabelServerManager::start(const QString &workspace)
{
    if (isRunning())
        return true;
    const QString program = executablePath();
    if (program.isEmpty())
        return false;
    m_process->start(program, serverArguments(workspace) + m_extraArguments, QIODevice::ReadWrite);
    return m_process->waitForStarted(kStartTimeoutMs);
}

void LabelServerManager::stop()
{
    if (m_process->state() == QProcess::NotRunning)
        return;
    m_process->terminate();
    if (!m_process->waitForFinished(kStopTimeoutMs))
        m_process->kill();
}

} // namespace quorvel
