#pragma once

// A private CUPS scheduler for tests: its own server root, spool and socket, queues that
// write each job's bytes unchanged into a file. start() points CUPS_SERVER at the socket,
// so it must run before anything in the process talks to CUPS. Header-only, so that
// every test folder can include it.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

class CupsSandbox
{
public:
    CupsSandbox() = default;
    CupsSandbox(const CupsSandbox &) = delete;
    CupsSandbox &operator=(const CupsSandbox &) = delete;

    ~CupsSandbox()
    {
        if (mCupsd.state() != QProcess::NotRunning) {
            mCupsd.terminate();
            if (!mCupsd.waitForFinished(5000)) {
                mCupsd.kill();
                mCupsd.waitForFinished(5000);
            }
        }
    }

    static bool isAvailable()
    {
        return !cupsdPath().isEmpty()
            && !QStandardPaths::findExecutable(QStringLiteral("lpadmin"), sbinPaths()).isEmpty();
    }

    bool start(QString *error)
    {
        if (!isAvailable()) {
            *error = QStringLiteral("cupsd or lpadmin is not installed");
            return false;
        }
        if (!mDir.isValid()) {
            *error = QStringLiteral("no temporary folder");
            return false;
        }
        const QString root = mDir.path();
        for (const char *sub : { "conf", "spool", "cache", "state", "log", "out" }) {
            QDir(root).mkpath(QString::fromLatin1(sub));
        }
        // The filters run as an unprivileged user: they must reach the spool and the output.
        QFile::setPermissions(root,
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
        const QFileDevice::Permissions all = QFileDevice::Permissions(0x7777);
        QFile::setPermissions(root + QStringLiteral("/spool"), all);
        QFile::setPermissions(root + QStringLiteral("/out"), all);

        mSocket = root + QStringLiteral("/cups.sock");
        const QString log = root + QStringLiteral("/log");
        writeFile(root + QStringLiteral("/conf/cupsd.conf"),
            QStringLiteral("Listen %1\nLogLevel warn\nErrorLog %2/error_log\nAccessLog %2/access_log\n"
                           "PageLog %2/page_log\nBrowsing Off\nWebInterface No\nDefaultAuthType None\n"
                           "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                           "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n"
                           "  </Limit>\n</Policy>\n")
                .arg(mSocket, log));
        writeFile(root + QStringLiteral("/conf/cups-files.conf"),
            QStringLiteral("FileDevice Yes\nServerRoot %1/conf\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                           "StateDir %1/state\nTempDir %1/spool\nErrorLog %2/error_log\n"
                           "AccessLog %2/access_log\nPageLog %2/page_log\nSystemGroup root\n")
                .arg(root, log));
        writeFile(root + QStringLiteral("/conf/talv-file.ppd"), ppd());

        mCupsd.setProcessChannelMode(QProcess::MergedChannels);
        mCupsd.start(cupsdPath(),
            { QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/conf/cupsd.conf"),
                QStringLiteral("-s"), root + QStringLiteral("/conf/cups-files.conf") });
        if (!mCupsd.waitForStarted(5000)) {
            *error = QStringLiteral("cupsd did not start");
            return false;
        }
        qputenv("CUPS_SERVER", mSocket.toLocal8Bit());
        QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired()) {
            if (mCupsd.state() == QProcess::NotRunning) {
                *error = QStringLiteral("cupsd stopped: ") + QString::fromLocal8Bit(mCupsd.readAll());
                return false;
            }
            if (QFileInfo::exists(mSocket)
                && run(QStringLiteral("lpstat"), { QStringLiteral("-r") }, nullptr)) {
                return true;
            }
            QThread::msleep(50);
        }
        *error = QStringLiteral("cupsd did not answer on ") + mSocket;
        return false;
    }

    // A queue on a file: device; each job's bytes land unchanged in outputPath(name).
    bool addQueue(const QString &name, QString *error, bool makeDefault = false)
    {
        QStringList args { QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
            QStringLiteral("file:") + outputPath(name), QStringLiteral("-P"),
            mDir.path() + QStringLiteral("/conf/talv-file.ppd"), QStringLiteral("-L"),
            QStringLiteral("Test bench") };
        if (!run(QStringLiteral("lpadmin"), args, error)) {
            return false;
        }
        return !makeDefault || run(QStringLiteral("lpadmin"), { QStringLiteral("-d"), name }, error);
    }

    QString outputPath(const QString &queue) const
    {
        return mDir.path() + QStringLiteral("/out/") + queue + QStringLiteral(".out");
    }
    QString socketPath() const { return mSocket; }

    // Waits until the queue has written a non-empty file and has no job left.
    QByteArray waitForOutput(const QString &queue, int timeoutMs = 20000) const
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            QString pending;
            run(QStringLiteral("lpstat"), { QStringLiteral("-o"), queue }, nullptr, &pending);
            QFile out(outputPath(queue));
            if (pending.trimmed().isEmpty() && out.size() > 0 && out.open(QIODevice::ReadOnly)) {
                return out.readAll();
            }
            QThread::msleep(100);
        }
        return {};
    }

    // Every job the queue was ever given, finished or not.
    int jobCount(const QString &queue) const
    {
        QString jobs;
        run(QStringLiteral("lpstat"),
            { QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), queue }, nullptr, &jobs);
        return int(jobs.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
    }

private:
    static QStringList sbinPaths()
    {
        return { QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/sbin"),
            QStringLiteral("/bin") };
    }

    static QString cupsdPath()
    {
        return QStandardPaths::findExecutable(QStringLiteral("cupsd"), sbinPaths());
    }

    static void writeFile(const QString &path, const QString &text)
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            f.write(text.toUtf8());
        }
    }

    bool run(const QString &program, const QStringList &args, QString *error, QString *output = nullptr) const
    {
        QProcess p;
        p.start(QStandardPaths::findExecutable(program, sbinPaths()), args);
        const bool finished = p.waitForFinished(10000);
        if (output) {
            *output = QString::fromLocal8Bit(p.readAllStandardOutput());
        }
        if (!finished || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            if (error) {
                *error = program + QStringLiteral(" failed: ")
                    + QString::fromLocal8Bit(p.readAllStandardError());
            }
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
            "*OpenUI *PageSize: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n*DefaultPageSize: A4\n"
            "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
            "*PageSize Letter/US Letter: \"<</PageSize[612 792]>>setpagedevice\"\n*CloseUI: *PageSize\n"
            "*DefaultImageableArea: A4\n*ImageableArea A4/A4: \"0 0 595 842\"\n"
            "*ImageableArea Letter/US Letter: \"0 0 612 792\"\n*DefaultPaperDimension: A4\n"
            "*PaperDimension A4/A4: \"595 842\"\n*PaperDimension Letter/US Letter: \"612 792\"\n");
    }

    QTemporaryDir mDir { QDir::tempPath() + QStringLiteral("/talv-cups-XXXXXX") };
    QString mSocket;
    QProcess mCupsd;
};
