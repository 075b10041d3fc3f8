#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>

class QCoreApplication;

namespace talv {
namespace server {

// The options of talv-label-server, declared from one table in their help order, then any
// options a layer over the server adds. Options are looked up by their long name.
class ServerCommandLine
{
public:
    explicit ServerCommandLine(const QList<QCommandLineOption> &extraOptions = {});

    // Parses the application's arguments; help, version and parser errors end the process
    // (status 0 for help and version, 1 for an unknown option or a missing value).
    void process(const QCoreApplication &application);

    bool isSet(const QString &name) const;
    QString value(const QString &name) const;
    // A base-10 signed 32-bit number; any other text gives 0.
    int intValue(const QString &name) const;

    const QCommandLineParser &parser() const { return m_parser; }

private:
    QCommandLineParser m_parser;
};

} // namespace server
} // namespace talv
