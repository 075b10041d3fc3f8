#pragma once

// A private CUPS scheduler for tests that print: its own server root, spool, logs and Unix
// socket in a temporary folder, with file: devices allowed. Queues print to files through a
// small PPD whose filters pass every input type through gziptoany unchanged, so the printed
// file holds the submitted bytes. The CUPS clients (lp, lpstat, lpadmin) reach it through
// CUPS_SERVER: environment() gives that to child processes; a test that asks CUPS from its
// own process sets it itself before Qt first talks to CUPS. The scheduler stops when the
// object goes. Header-only, so that every test folder can use it.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

class CupsSandbox
{
public:
    CupsSandbox() = default;
    CupsSandbox(const CupsSandbox &) = delete;
    CupsSandbox &operator=(const CupsSandbox &) = delete;
    ~CupsSandbox() { stop(); }

    // Empty when this machine can run a private scheduler; else what is missing.
    static QString missingRequirement()
    {
        for (const char *program : { "cupsd", "lp", "lpstat", "lpadmin" }) {
            if (findProgram(QString::fromLatin1(program)).isEmpty()) {
                return QStringLiteral("%1 is not installed (packages cups-daemon, cups-client)")
                    .arg(QString::fromLatin1(program));
            }
        }
        if (!QFileInfo::exists(QStringLiteral("/usr/lib/cups/filter/gziptoany"))) {
            return QStringLiteral("the gziptoany filter is not installed (package cups)");
        }
        return QString();
    }

    bool start(QString *error)
    {
        const QString missing = missingRequirement();
        if (!missing.isEmpty()) {
            *error = missing;
            return false;
        }
        if (!mDir.isValid()) {
            *error = QStringLiteral("could not create a temporary folder");
            return false;
        }
        if (!writeConfiguration(error)) {
            return false;
        }
        mCupsd.setProcessChannelMode(QProcess::MergedChannels);
        mCupsd.setStandardInputFile(QProcess::nullDevice());
        mCupsd.start(findProgram(QStringLiteral("cupsd")),
            { QStringLiteral("-f"), QStringLiteral("-c"), mDir.filePath(QStringLiteral("conf/cupsd.conf")),
                QStringLiteral("-s"), mDir.filePath(QStringLiteral("conf/cups-files.conf")) });
        if (!mCupsd.waitForStarted(10000)) {
            *error = QStringLiteral("cupsd did not start: ") + mCupsd.errorString();
            return false;
        }
        // Ready once lpstat reaches it through the socket.
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            if (mCupsd.state() == QProcess::NotRunning) {
                *error = QStringLiteral("cupsd stopped: ") + QString::fromLocal8Bit(mCupsd.readAll())
                    + errorLog();
                return false;
            }
            QString output;
            if (QFileInfo::exists(socketPath())
                && runClient(QStringLiteral("lpstat"), { QStringLiteral("-r") }, &output) == 0
                && output.contains(QLatin1String("is running"))
                && !output.contains(QLatin1String("not running"))) {
                return true;
            }
            QThread::msleep(50);
        }
        *error = QStringLiteral("cupsd did not answer on ") + socketPath() + QLatin1Char(' ') + errorLog();
        stop();
        return false;
    }

    void stop()
    {
        if (mCupsd.state() == QProcess::NotRunning) {
            return;
        }
        mCupsd.terminate();
        if (!mCupsd.waitForFinished(10000)) {
            mCupsd.kill();
            mCupsd.waitForFinished(5000);
        }
    }

    bool isRunning() const { return mCupsd.state() == QProcess::Running; }

    // An enabled queue on a file: device; each job's bytes land unchanged in outputPath(name),
    // which `outputFile` receives when given. `ppdOptions` adds driver options to its PPD (a
    // "*OpenUI *Resolution" block, say).
    bool addFileQueue(const QString &name, QString *outputFile, QString *error, bool makeDefault = false,
        const QString &ppdOptions = QString())
    {
        QString ppdPath = mDir.filePath(QStringLiteral("conf/talv-file.ppd"));
        if (!ppdOptions.isEmpty()) {
            ppdPath = mDir.filePath(QStringLiteral("conf/") + name + QStringLiteral(".ppd"));
            if (!writeFile(ppdPath, ppd() + ppdOptions)) {
                *error = QStringLiteral("could not write ") + ppdPath;
                return false;
            }
        }
        QString output;
        int status = runClient(QStringLiteral("lpadmin"),
            { QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                QStringLiteral("file:") + outputPath(name), QStringLiteral("-P"), ppdPath,
                QStringLiteral("-L"), QStringLiteral("Test bench") },
            &output);
        if (status == 0 && makeDefault) {
            status = runClient(QStringLiteral("lpadmin"), { QStringLiteral("-d"), name }, &output);
        }
        if (status != 0) {
            *error = QStringLiteral("lpadmin failed (%1): %2").arg(status).arg(output);
            return false;
        }
        if (outputFile) {
            *outputFile = outputPath(name);
        }
        return true;
    }

    // The PPD block of a driver's "Resolution" option: choices such as "203dpi", the first one
    // its default.
    static QString resolutionOptions(const QStringList &choices)
    {
        QString block = QStringLiteral("*OpenUI *Resolution/Output Resolution: PickOne\n"
                                       "*OrderDependency: 20 AnySetup *Resolution\n*DefaultResolution: %1\n")
                            .arg(choices.value(0));
        for (const QString &choice : choices) {
            const QString dpi = QString(choice).remove(QStringLiteral("dpi"));
            block += QStringLiteral("*Resolution %1/%1: \"<</HWResolution[%2 %2]>>setpagedevice\"\n")
                         .arg(choice, dpi);
        }
        return block + QStringLiteral("*CloseUI: *Resolution\n");
    }

    QString outputPath(const QString &queue) const
    {
        return mDir.filePath(QStringLiteral("out/") + queue + QStringLiteral(".out"));
    }
    QString socketPath() const { return mDir.filePath(QStringLiteral("cups.sock")); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), socketPath());
        return env;
    }

    // Runs a CUPS client program against this scheduler; its exit code, or -1 when it did not
    // end normally. `output` receives what it wrote, standard error included.
    int runClient(const QString &program, const QStringList &arguments, QString *output = nullptr) const
    {
        QProcess client;
        client.setProcessEnvironment(environment());
        client.setProcessChannelMode(QProcess::MergedChannels);
        client.setStandardInputFile(QProcess::nullDevice());
        client.start(findProgram(program), arguments);
        if (!client.waitForFinished(30000)) {
            client.kill();
            client.waitForFinished(5000);
            return -1;
        }
        if (output) {
            *output = QString::fromLocal8Bit(client.readAll());
        }
        return client.exitStatus() == QProcess::NormalExit ? client.exitCode() : -1;
    }

    // Waits until the queue has written a non-empty file and has no job left; that file's bytes.
    QByteArray waitForOutput(const QString &queue, int timeoutMs = 20000) const
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            QString pending;
            runClient(QStringLiteral("lpstat"), { QStringLiteral("-o"), queue }, &pending);
            QFile out(outputPath(queue));
            if (pending.trimmed().isEmpty() && out.size() > 0 && out.open(QIODevice::ReadOnly)) {
                return out.readAll();
            }
            QThread::msleep(100);
        }
        return {};
    }

    // Waits until the job is listed as completed; true when it was.
    bool waitForCompletedJob(const QString &queue, const QString &jobId, int timeoutMs = 30000) const
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            if (jobIds(queue, QStringLiteral("completed")).contains(jobId)) {
                return true;
            }
            QThread::msleep(50);
        }
        return false;
    }

    // The ids ("Queue-7") of every job the queue has seen, completed or not.
    QStringList jobIds(const QString &queue, const QString &which = QStringLiteral("all")) const
    {
        QString output;
        runClient(
            QStringLiteral("lpstat"), { QStringLiteral("-W"), which, QStringLiteral("-o"), queue }, &output);
        QStringList ids;
        for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString id = line.section(QLatin1Char(' '), 0, 0);
            if (id.startsWith(queue + QLatin1Char('-'))) {
                ids.append(id);
            }
        }
        return ids;
    }

    // The scheduler's stored attributes of a job, as raw IPP bytes: they hold the job name,
    // copies and options that lp sent.
    QByteArray jobControlData(const QString &jobId) const
    {
        const int number = jobId.section(QLatin1Char('-'), -1).toInt();
        return readFile(mDir.filePath(QStringLiteral("spool/c%1").arg(number, 5, 10, QLatin1Char('0'))));
    }

    // The bytes of a job's first document as the scheduler keeps them after printing (held for
    // a day by default, so the documents of finished jobs can still be read).
    QByteArray jobDocument(const QString &jobId) const
    {
        const int number = jobId.section(QLatin1Char('-'), -1).toInt();
        return readFile(mDir.filePath(QStringLiteral("spool/d%1-001").arg(number, 5, 10, QLatin1Char('0'))));
    }

    QString errorLog() const
    {
        return QString::fromLocal8Bit(readFile(mDir.filePath(QStringLiteral("log/error_log"))));
    }

private:
    static QString findProgram(const QString &name)
    {
        const QString onPath = QStandardPaths::findExecutable(name);
        return onPath.isEmpty()
            ? QStandardPaths::findExecutable(name, { QStringLiteral("/usr/sbin"), QStringLiteral("/sbin") })
            : onPath;
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static bool writeFile(const QString &path, const QString &text)
    {
        QFile file(path);
        const QByteArray bytes = text.toUtf8();
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }

    bool writeConfiguration(QString *error)
    {
        const QDir root(mDir.path());
        for (const char *folder : { "conf", "spool", "cache", "state", "log", "out" }) {
            if (!root.mkpath(QString::fromLatin1(folder))) {
                *error = QStringLiteral("could not create %1").arg(QString::fromLatin1(folder));
                return false;
            }
        }
        // When the scheduler runs as root its filters run as an unprivileged user, which must
        // reach the spool and write the printed files.
        QFile::setPermissions(root.path(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
        const QFileDevice::Permissions all = QFileDevice::Permissions(0x7777);
        QFile::setPermissions(root.filePath(QStringLiteral("spool")), all);
        QFile::setPermissions(root.filePath(QStringLiteral("out")), all);

        const QString log = root.filePath(QStringLiteral("log"));
        // Job control files are written at once (DirtyCleanInterval 0), so a test can read
        // what lp sent.
        const QString cupsd = QStringLiteral(
            "Listen %1\nLogLevel warn\nDirtyCleanInterval 0\nBrowsing Off\nWebInterface No\n"
            "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n  </Limit>\n</Policy>\n")
                                  .arg(socketPath());
        const QString files = QStringLiteral(
            "FileDevice Yes\nServerRoot %1/conf\nRequestRoot %1/spool\nCacheDir %1/cache\n"
            "StateDir %1/state\nTempDir %1/spool\nErrorLog %2/error_log\nAccessLog %2/access_log\n"
            "PageLog %2/page_log\nSystemGroup root\n")
                                  .arg(root.path(), log);
        if (!writeFile(root.filePath(QStringLiteral("conf/cupsd.conf")), cupsd)
            || !writeFile(root.filePath(QStringLiteral("conf/cups-files.conf")), files)
            || !writeFile(root.filePath(QStringLiteral("conf/talv-file.ppd")), ppd())) {
            *error = QStringLiteral("could not write the scheduler configuration in ") + root.path();
            return false;
        }
        return true;
    }

    // A file queue whose filters hand every input type through unchanged.
    static QString ppd()
    {
        return QStringLiteral(
            "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
            "*LanguageEncoding: ISOLatin1\n*PCFileName: \"TALVFILE.PPD\"\n*Manufacturer: \"TALV\"\n"
            "*Product: \"(TALV File)\"\n*ModelName: \"TALV File Printer\"\n*ShortNickName: \"TALV File\"\n"
            "*NickName: \"TALV File Printer\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n"
            "*ColorDevice: True\n*DefaultColorSpace: RGB\n*FileSystem: False\n*Throughput: \"1\"\n"
            "*cupsFilter2: \"application/pdf application/vnd.cups-raw 0 gziptoany\"\n"
            "*cupsFilter2: \"application/postscript application/vnd.cups-raw 0 gziptoany\"\n"
            "*cupsFilter2: \"text/plain application/vnd.cups-raw 0 gziptoany\"\n"
            "*cupsFilter2: \"application/octet-stream application/vnd.cups-raw 0 gziptoany\"\n"
            "*OpenUI *PageSize: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n*DefaultPageSize: A4\n"
            "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
            "*PageSize Letter/US Letter: \"<</PageSize[612 792]>>setpagedevice\"\n*CloseUI: *PageSize\n"
            "*DefaultImageableArea: A4\n*ImageableArea A4/A4: \"0 0 595 842\"\n"
            "*ImageableArea Letter/US Letter: \"0 0 612 792\"\n*DefaultPaperDimension: A4\n"
            "*PaperDimension A4/A4: \"595 842\"\n*PaperDimension Letter/US Letter: \"612 792\"\n");
    }

    // A short path: a Unix socket's name may not be long.
    QTemporaryDir mDir { QDir::tempPath() + QStringLiteral("/talv-cups-XXXXXX") };
    QProcess mCupsd;
};
