#pragma once

// Shared by the print backend tests: a backend loaded through the real plug-in host, a private
// CUPS scheduler with file queues, and stand-in lp programs for what a real CUPS never does
// (hang, crash, odd output).
#include "print/tests/CupsSandbox.h"

#include "HostedPlugin.h"

#include <talv/plugins/IPrintBackendPlugin.h>
#include <talv/plugins/PluginCast.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace printtest {

struct HostedBackend : talv::plugins::testing::HostedPlugin<talv::plugins::IPrintBackendPlugin>
{
    explicit HostedBackend(const char *pluginId, bool withLogger = true)
        : HostedPlugin(QLatin1String(pluginId), withLogger)
        , backend(plugin)
    { }

    talv::plugins::IPrintBackendPlugin *backend;
};

// A private scheduler with one file queue per name (the one named `defaultQueue` made the
// default), the backends' commands pointed at it through CUPS_SERVER. Null, with the reason in
// `error`, when it cannot start here: the tests that need it then skip.
inline std::unique_ptr<CupsSandbox> startPrivateCups(
    const QStringList &queues, QString *error, const QString &defaultQueue = QString())
{
    auto cups = std::make_unique<CupsSandbox>();
    if (!cups->start(error))
        return nullptr;
    qputenv("CUPS_SERVER", QFile::encodeName(cups->socketPath()));
    for (const QString &queue : queues) {
        if (!cups->addFileQueue(queue, nullptr, error, queue == defaultQueue))
            return nullptr;
    }
    return cups;
}

} // namespace printtest

// Skips the calling test function when the private scheduler did not start. A macro, since
// QSKIP returns only from the function it stands in: from a helper the test would go on and
// reach the machine's own print system, or a null scheduler.
#define TALV_REQUIRE_PRIVATE_CUPS(cups, error)                                                             \
    do {                                                                                                   \
        if (!(cups))                                                                                       \
            QSKIP(qPrintable(QStringLiteral("no private CUPS scheduler: ") + (error)));                    \
    } while (false)

namespace printtest {

// Sets an environment variable for the lifetime of the object.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char *name, const QByteArray &value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

// A folder of small shell programs that stand in for lp (or lpstat) when put first on PATH.
class FakeCommands
{
public:
    void write(const QString &name, const QByteArray &script)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("#!/bin/sh\n" + script + '\n');
        file.close();
        QVERIFY(QFile::setPermissions(
            path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    QString folder() const { return m_dir.path(); }
    QByteArray searchPathFirst() const { return QFile::encodeName(m_dir.path()) + ':' + qgetenv("PATH"); }

private:
    QTemporaryDir m_dir;
};

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A small PDF; the test queues pass it through unchanged.
inline QByteArray pdfBytes(const QByteArray &marker)
{
    return "%PDF-1.4\n% " + marker
        + "\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n";
}

} // namespace printtest

namespace printtest {

// The raw value of a job attribute in the scheduler's stored attributes: after its two-byte
// name length and name come a two-byte value length and the value.
inline QByteArray ippValue(const QByteArray &attributes, const QByteArray &name)
{
    QByteArray key;
    key.append(char(0)).append(char(name.size())).append(name);
    const int at = attributes.indexOf(key);
    if (at < 0)
        return {};
    const int valueAt = at + key.size();
    if (valueAt + 2 > attributes.size())
        return {};
    const int length = (uchar(attributes.at(valueAt)) << 8) | uchar(attributes.at(valueAt + 1));
    return attributes.mid(valueAt + 2, length);
}

inline int ippInteger(const QByteArray &attributes, const QByteArray &name)
{
    const QByteArray value = ippValue(attributes, name);
    if (value.size() != 4)
        return -1;
    return (uchar(value.at(0)) << 24) | (uchar(value.at(1)) << 16) | (uchar(value.at(2)) << 8)
        | uchar(value.at(3));
}

} // namespace printtest
