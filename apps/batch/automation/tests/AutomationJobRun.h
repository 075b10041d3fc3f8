#pragma once

// Writes automation job files and runs the real talv-label-batch on them, with its
// settings, user data and temporary folder in folders of its own.

#include "../../tests/BatchProcess.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

class AutomationJobRun
{
public:
    AutomationJobRun()
    {
        QDir(mDir.path()).mkpath(QStringLiteral("tmp"));
        QDir(mDir.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(
            path(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        mProcess.environment().insert(QStringLiteral("TMPDIR"), tempDir());
        // Else Qt makes a runtime folder in the temporary folder, which must hold only our files.
        mProcess.environment().insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("runtime")));
    }

    QString dir() const { return mDir.path(); }
    QString path(const QString &name) const { return mDir.filePath(name); }
    // The run's system temporary folder, where the merge CSV goes.
    QString tempDir() const { return mDir.filePath(QStringLiteral("tmp")); }

    QString writeJob(const QJsonObject &job, const QString &name = QStringLiteral("job.json")) const
    {
        return writeFile(name, QJsonDocument(job).toJson());
    }

    QString writeFile(const QString &name, const QByteArray &bytes) const
    {
        const QString file = path(name);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(file));
        return file;
    }

    BatchRun run(const QStringList &args) const { return mProcess.run(args, QByteArray(), mDir.path()); }
    // The environment a run gets, for a test that starts the program itself.
    QProcessEnvironment environment() { return mProcess.environment(); }

    // The preview of a job file, parsed; an empty object when the run failed.
    QJsonObject preview(
        const QString &jobFile, const QStringList &extra = {}, BatchRun *result = nullptr) const
    {
        const BatchRun r = run(QStringList { QStringLiteral("--automation-job"), jobFile,
                                   QStringLiteral("--automation-preview") }
            + extra);
        if (result)
            *result = r;
        return r.exitCode == 0 ? QJsonDocument::fromJson(r.out).object() : QJsonObject();
    }

private:
    QTemporaryDir mDir;
    BatchProcess mProcess;
};

// A job that passes the checks, with `extra` merged over it.
inline QJsonObject automationJob(const QJsonObject &extra)
{
    QJsonObject job { { QStringLiteral("format"), QStringLiteral("TALV_AUTOMATION_JOB") },
        { QStringLiteral("template"), QStringLiteral("label.talv") }, { QStringLiteral("printer"), QStringLiteral("P1") },
        { QStringLiteral("quantity"), 1 } };
    for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
        job.insert(it.key(), it.value());
    return job;
}

inline QJsonObject jsonObject(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qFatal("bad test JSON (%s): %s", qPrintable(error.errorString()), json.constData());
    return document.object();
}

// The text of a PDF, pages separated by form feeds, as poppler's pdftotext reads it.
inline QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int pdfPages(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), { pdf });
    p.waitForFinished(60000);
    static const QRegularExpression pages(
        QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = pages.match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}
