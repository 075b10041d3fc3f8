/*
 * Plugs the REST API into the label server by filling a ServerExtensions with one option and one
 * connection handler. The handler settles the token first and starts no server if that fails,
 * leaving the reason to the error argument.
 */
#include "RestServing.h"

#include "RestAccess.h"
#include "RestServer.h"

#include <QCommandLineParser>
#include <QTcpServer>

namespace talv {
namespace server {

ServerExtensions restServerExtensions()
{
    ServerExtensions extensions;
    extensions.options.append(QCommandLineOption(
        QStringList{QStringLiteral("token-file")},
        QStringLiteral("File holding the bearer token that REST clients must send (else the environment "
                       "variable %1); required when --host is not a loopback address.")
            .arg(QString::fromLatin1(restTokenEnvironmentVariable())),
        QStringLiteral("path")));
    extensions.connectionHandler = [](QTcpServer *listener, const QString &workspace, const QString &batchExecutable,
                                      const QCommandLineParser &options, QString *error) {
        RestServerSettings settings;
        settings.workspace = workspace;
        settings.batchExecutable = batchExecutable;
        if (!resolveRestToken(listener->serverAddress(), options.value(QStringLiteral("token-file")),
                              &settings.token, error))
            return false;
        // The batch renderer and lp run as children of the server; they have no use for it.
        qunsetenv(restTokenEnvironmentVariable().constData());
        // The listener owns it as a QObject child, so nothing here deletes it. The constructor
        // reads the listener's address and port, so the listener must be listening by now.
        new RestServer(listener, settings, listener);
        return true;
    };
    return extensions;
}

} // namespace server
} // namespace talv
