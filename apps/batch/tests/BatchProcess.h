#pragma once

// Runs the real talv-label-batch from the build tree with its settings and user data in a
// folder of its own, and collects what it wrote.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct BatchRun
{
    int exitCode = -1;
    bool crashed = false;
    QByteArray out;
    QString err;

    // The lines of standard error that the program wrote itself (Qt's own start-up notes left out).
    QStringList errorLines() const
    {
        QStringList lines;
        for (const QString &line : err.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (line.startsWith(QStringLiteral("Error:"))) {
                lines << line;
            }
        }
        return lines;
    }
};

class BatchProcess
{
public:
    BatchProcess()
        : mEnv(QProcessEnvironment::systemEnvironment())
    {
        mEnv.insert(QStringLiteral("XDG_CONFIG_HOME"), mHome.filePath(QStringLiteral("config")));
        mEnv.insert(QStringLiteral("XDG_DATA_HOME"), mHome.filePath(QStringLiteral("data")));
        mEnv.insert(QStringLiteral("XDG_CACHE_HOME"), mHome.filePath(QStringLiteral("cache")));
        mEnv.insert(QStringLiteral("HOME"), mHome.path());
        mEnv.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
    }

    static QString program() { return QStringLiteral(TALV_BIN_DIR "/talv-label-batch"); }

    QProcessEnvironment &environment() { return mEnv; }
    // The folder that holds its settings and user data ("data" is its XDG_DATA_HOME).
    QString home() const { return mHome.path(); }

    BatchRun run(const QStringList &args, const QByteArray &input = QByteArray(),
        const QString &workDir = QString(), int timeoutMs = 120000) const
    {
        QProcess p;
        p.setProcessEnvironment(mEnv);
        if (!workDir.isEmpty()) {
            p.setWorkingDirectory(workDir);
        }
        p.start(program(), args);
        BatchRun r;
        if (!p.waitForStarted(10000)) {
            r.err = QStringLiteral("could not start ") + program();
            return r;
        }
        if (!input.isEmpty()) {
            p.write(input);
        }
        p.closeWriteChannel();
        if (!p.waitForFinished(timeoutMs)) {
            p.kill();
            p.waitForFinished();
            r.err = QStringLiteral("timed out");
            return r;
        }
        r.crashed = p.exitStatus() != QProcess::NormalExit;
        r.exitCode = p.exitCode();
        r.out = p.readAllStandardOutput();
        r.err = QString::fromLocal8Bit(p.readAllStandardError());
        return r;
    }

private:
    QTemporaryDir mHome;
    QProcessEnvironment mEnv;
};
