/*
 * Runs a private CUPS scheduler in a temporary folder, so that tests can print for real without
 * touching the printers of the machine. start() writes the configuration, launches cupsd and polls
 * it with lpstat until it answers on a Unix socket in that folder. addFileQueue() then adds queues
 * whose printed bytes land in plain files. The client commands go through runClient(), which
 * points them at that socket through CUPS_SERVER. Tests read results back from lpstat, from the
 * spool folder and from the error log. Queues and job queries need a successful start() first.
 */
#include "CupsTestServer.h"

#include "ServerTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

namespace talv {
namespace server {
namespace test {

namespace {

// missingRequirement() looks for the filter here, while kPpd names it without a folder, because
// cupsd looks filters up in its own filter folder.
const char kFilterPath[] = "/usr/lib/cups/filter/gziptoany";

// Each cupsFilter2 line gives a source type, a target type, a cost and a program. The four lines
// send PDF, PostScript, plain text and unknown binary data through gziptoany, which unpacks gzip
// data and copies anything else, so nothing is rasterized and a test can compare the printed file
// with what it sent.
const char kPpd[] = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "TALVFILE.PPD"
*Manufacturer: "TALV"
*Product: "(TALV Test File Printer)"
*ModelName: "TALV Test File Printer"
*ShortNickName: "TALV Test File Printer"
*NickName: "TALV Test File Printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/pdf application/vnd.cups-raw 0 gziptoany"
*cupsFilter2: "application/postscript application/vnd.cups-raw 0 gziptoany"
*cupsFilter2: "text/plain application/vnd.cups-raw 0 gziptoany"
*cupsFilter2: "application/octet-stream application/vnd.cups-raw 0 gziptoany"
*OpenUI *PageSize: PickOne
*DefaultPageSize: Letter
*PageSize Letter: ""
*CloseUI: *PageSize
*DefaultImageableArea: Letter
*ImageableArea Letter: "0 0 612 792"
*DefaultPaperDimension: Letter
*PaperDimension Letter: "612 792"
)PPD";

// True only when the file opens and write() accepts the full byte count. Existing content is
// dropped first, so writing the configuration again leaves no old tail.
bool writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

} // namespace

CupsTestServer::CupsTestServer() = default;

// Stops the daemon while m_root still exists, since cupsd has its socket, spool and logs in there.
CupsTestServer::~CupsTestServer()
{
    stop();
}

// Gives the first thing that is missing as text for a skip message, or an empty string when the
// scheduler can be run.
QString CupsTestServer::missingRequirement()
{
    for (const char *program : {"cupsd", "lp", "lpstat", "lpadmin"}) {
        const QString name = QString::fromLatin1(program);
        // The PATH of an ordinary user often lacks the sbin folders where cupsd and lpadmin live,
        // so these are searched before a program counts as missing.
        if (QStandardPaths::findExecutable(name).isEmpty()
            && QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")}).isEmpty())
            return QStringLiteral("%1 is not installed (packages cups-daemon, cups-client)").arg(name);
    }
    if (!QFileInfo::exists(QString::fromLatin1(kFilterPath)))
        return QStringLiteral("the gziptoany filter is not installed (package cups)");
    return QString();
}

// The same path goes into the Listen line and into CUPS_SERVER; if the two differed, no client
// would reach the daemon.
QString CupsTestServer::socketPath() const
{
    return m_root.filePath(QStringLiteral("cups.sock"));
}

// Also meant for other programs that should print here: whatever uses the CUPS library with this
// environment talks to the private scheduler.
QProcessEnvironment CupsTestServer::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The CUPS library takes a value that starts with a slash as a domain socket, so no port is
    // needed and test runs cannot collide on one.
    env.insert(QStringLiteral("CUPS_SERVER"), socketPath());
    return env;
}

// Creates the folders first, because both configuration files point into them and the files
// themselves go to etc. On failure `error` is set and the folders made so far stay.
bool CupsTestServer::writeConfiguration(QString *error)
{
    const QDir root(m_root.path());
    for (const char *folder : {"etc", "spool", "spool/tmp", "cache", "state", "log", "out"}) {
        if (!root.mkpath(QString::fromLatin1(folder))) {
            *error = QStringLiteral("could not create %1").arg(QString::fromLatin1(folder));
            return false;
        }
    }
    // When the scheduler runs as root its filters run as an unprivileged user, which must be
    // able to reach the temporary folder and write the printed files.
    QFile::setPermissions(root.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                           | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                           | QFileDevice::ReadOther | QFileDevice::ExeOther);
    // Each hex digit stands for read, write and execute of one class: owner, user, group and
    // others. The printed files are created in this folder, possibly by another user than the one
    // running the test.
    QFile::setPermissions(root.filePath(QStringLiteral("out")), QFileDevice::Permissions(0x7777));

    // DirtyCleanInterval 0 makes cupsd save changed state as soon as it can, which matters to
    // jobControlData(), as it reads the spool from disk. The policy asks for no login on any
    // operation, so lpadmin can add queues unattended.
    const QByteArray cupsd = "Listen " + socketPath().toLocal8Bit()
                             + "\n"
                               "LogLevel warn\n"
                               "DirtyCleanInterval 0\n"
                               "WebInterface No\n"
                               "Browsing No\n"
                               "DefaultAuthType None\n"
                               "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                               "<Location /admin>\nOrder allow,deny\nAllow all\n</Location>\n"
                               "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n";
    const QString base = m_root.path();
    // FileDevice Yes is what lets a queue have a file: address; without it lpadmin would refuse
    // the queues of addFileQueue(). The remaining lines move every folder and log that cupsd would
    // otherwise keep in the system's places below the temporary folder.
    const QByteArray files = "FileDevice Yes\n"
                             "ServerRoot " + root.filePath(QStringLiteral("etc")).toLocal8Bit() + "\n"
                             "RequestRoot " + root.filePath(QStringLiteral("spool")).toLocal8Bit() + "\n"
                             "TempDir " + root.filePath(QStringLiteral("spool/tmp")).toLocal8Bit() + "\n"
                             "CacheDir " + root.filePath(QStringLiteral("cache")).toLocal8Bit() + "\n"
                             "StateDir " + root.filePath(QStringLiteral("state")).toLocal8Bit() + "\n"
                             "AccessLog " + root.filePath(QStringLiteral("log/access_log")).toLocal8Bit() + "\n"
                             "ErrorLog " + root.filePath(QStringLiteral("log/error_log")).toLocal8Bit() + "\n"
                             "PageLog " + root.filePath(QStringLiteral("log/page_log")).toLocal8Bit() + "\n";
    if (!writeText(root.filePath(QStringLiteral("etc/cupsd.conf")), cupsd)
        || !writeText(root.filePath(QStringLiteral("etc/cups-files.conf")), files)
        || !writeText(root.filePath(QStringLiteral("etc/file-printer.ppd")), QByteArray(kPpd))) {
        *error = QStringLiteral("could not write the scheduler configuration in %1").arg(base);
        return false;
    }
    return true;
}

// Returns true only once the scheduler answers, so a caller can add queues right away. `error`
// must not be null, as each failure writes to it.
bool CupsTestServer::start(QString *error)
{
    if (!m_root.isValid()) {
        *error = QStringLiteral("could not create a temporary folder");
        return false;
    }
    if (!writeConfiguration(error))
        return false;
    QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"));
    if (cupsd.isEmpty())
        cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    const QDir root(m_root.path());
    m_daemon.setProgram(cupsd);
    // With -f cupsd stays in the foreground. Otherwise it would detach, and m_daemon would follow
    // a process that ends at once instead of the scheduler that stop() has to end.
    m_daemon.setArguments({QStringLiteral("-f"), QStringLiteral("-c"), root.filePath(QStringLiteral("etc/cupsd.conf")),
                           QStringLiteral("-s"), root.filePath(QStringLiteral("etc/cups-files.conf"))});
    m_daemon.setProcessChannelMode(QProcess::MergedChannels);
    m_daemon.setStandardInputFile(QProcess::nullDevice());
    m_daemon.start();
    if (!m_daemon.waitForStarted(10000)) {
        *error = QStringLiteral("cupsd did not start: %1").arg(m_daemon.errorString());
        return false;
    }
    // Ready once lpstat reaches it through the socket.
    const bool ready = ServerProcess::waitFor(
        [this] {
            QString output;
            return m_daemon.state() == QProcess::Running
                   && runClient(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &output) == 0
                   && output.contains(QLatin1String("is running"));
        },
        20000);
    if (!ready) {
        *error = QStringLiteral("cupsd did not answer: %1 %2")
                     .arg(QString::fromLocal8Bit(m_daemon.readAll()), errorLog());
        stop();
        return false;
    }
    return true;
}

// May be called repeatedly: a failed start() and the destructor both end here, and a daemon that
// is not running is left alone. cupsd gets 10 seconds to end by itself on the terminate signal
// before it is killed.
void CupsTestServer::stop()
{
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(10000)) {
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
}

bool CupsTestServer::isRunning() const
{
    return m_daemon.state() == QProcess::Running;
}

bool CupsTestServer::addFileQueue(const QString &name, QString *outputFile, QString *error)
{
    const QDir root(m_root.path());
    const QString file = root.filePath(QStringLiteral("out/%1.prn").arg(name));
    QString output;
    // The place of -E matters: after -p it enables the queue and lets it accept jobs, while before
    // -p it would ask for an encrypted connection.
    const int status = runClient(QStringLiteral("lpadmin"),
                                 {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                                  QStringLiteral("file://") + file, QStringLiteral("-P"),
                                  root.filePath(QStringLiteral("etc/file-printer.ppd"))},
                                 &output);
    if (status != 0) {
        *error = QStringLiteral("lpadmin failed (%1): %2").arg(status).arg(output);
        return false;
    }
    if (outputFile)
        *outputFile = file;
    return true;
}

// Gives the exit code, or -1 when the client could not start, crashed or took over 30 seconds.
// `output` receives stdout and stderr together, and stays untouched when the client did not
// finish. A null `output` is allowed.
int CupsTestServer::runClient(const QString &program, const QStringList &arguments, QString *output) const
{
    QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(program, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    QProcess client;
    client.setProgram(path);
    client.setArguments(arguments);
    client.setProcessEnvironment(environment());
    client.setProcessChannelMode(QProcess::MergedChannels);
    client.setStandardInputFile(QProcess::nullDevice());
    client.start();
    if (!client.waitForFinished(30000)) {
        client.kill();
        client.waitForFinished(5000);
        return -1;
    }
    if (output)
        *output = QString::fromLocal8Bit(client.readAll());
    return client.exitStatus() == QProcess::NormalExit ? client.exitCode() : -1;
}

// Asks lpstat for the completed jobs of the queue until one line starts with `jobId`, which is the
// full id with the queue name, such as "Q1-12".
bool CupsTestServer::waitForCompletedJob(const QString &queue, const QString &jobId, int timeoutMs) const
{
    return ServerProcess::waitFor(
        [&] {
            QString output;
            runClient(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), queue},
                      &output);
            const QStringList lines = output.split(QLatin1Char('\n'));
            for (const QString &line : lines) {
                // Compares the whole first word, so that "Q1-1" is not found in the line of
                // "Q1-12".
                if (line.section(QLatin1Char(' '), 0, 0) == jobId)
                    return true;
            }
            // Comes on top of the pause in waitFor(), so that lpstat is not launched without a
            // break.
            QThread::msleep(50);
            return false;
        },
        timeoutMs);
}

// Lists finished and waiting jobs alike, in the order lpstat prints them. The id is the first word
// of each line.
QStringList CupsTestServer::jobIds(const QString &queue) const
{
    QString output;
    runClient(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), queue}, &output);
    QStringList ids;
    for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        ids.append(line.section(QLatin1Char(' '), 0, 0));
    return ids;
}

QByteArray CupsTestServer::jobControlData(const QString &jobId) const
{
    // Takes the text after the last dash, so queue names may contain dashes: "my-queue-12" gives
    // 12. cupsd names the control file with at least five digits, here "c00012".
    const int number = jobId.section(QLatin1Char('-'), -1).toInt();
    return readBytes(QDir(m_root.path()).filePath(QStringLiteral("spool/c%1").arg(number, 5, 10, QLatin1Char('0'))));
}

// Empty when the log does not exist yet, so it can be added to a message at any time.
QString CupsTestServer::errorLog() const
{
    return QString::fromLocal8Bit(readBytes(QDir(m_root.path()).filePath(QStringLiteral("log/error_log"))));
}

} // namespace test
} // namespace server
} // namespace talv
