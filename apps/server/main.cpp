#include "ServerRun.h"

#ifdef TALV_SERVER_REST
#include "RestAccess.h"
#include "RestServer.h"

#include <QCommandLineParser>
#include <QTcpServer>
#endif

int main(int argc, char *argv[])
{
    talv::server::ServerExtensions extensions;
#ifdef TALV_SERVER_REST
    using namespace talv::server;
    extensions.options.append(QCommandLineOption(QStringLiteral("token-file"),
                                                 QStringLiteral("File holding the bearer token of the REST API."),
                                                 QStringLiteral("file")));
    extensions.connectionHandler = [](QTcpServer *server, const QString &workspace, const QString &batchExecutable,
                                      const QCommandLineParser &options, QString *error) {
        RestServerSettings settings;
        settings.workspace = workspace;
        settings.batchExecutable = batchExecutable;
        if (!resolveRestToken(server->serverAddress(), options.value(QStringLiteral("token-file")), &settings.token,
                              error))
            return false;
        new RestServer(server, settings, server);
        return true;
    };
#endif
    return talv::server::serverMain(argc, argv, extensions);
}
