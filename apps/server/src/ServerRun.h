#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>

#include <functional>

class QCommandLineParser;
class QCoreApplication;
class QTcpServer;

namespace talv {
namespace server {

class ServerCommandLine;

// Wires the REST API to the listening server of the serving mode. Called once, when the server
// listens and before the start state is written, with the listening server, the workspace
// path, the render worker's batch executable and the parsed command line. Returning false
// (with `error` set) ends the run with that error, before anything is recorded.
using ConnectionHandler = std::function<bool(QTcpServer *server, const QString &workspace,
                                             const QString &batchExecutable,
                                             const QCommandLineParser &options, QString *error)>;

// What a layer over the server adds to the program.
struct ServerExtensions
{
    QList<QCommandLineOption> options;   // declared after the server's own options
    ConnectionHandler connectionHandler; // without one, the serving mode listens and runs its
                                         // timers but closes every connection unanswered
};

// The program: reads the command line, prepares the workspace and performs one run. Returns 0
// on success and -1 on every failure it reports.
int serverMain(int argc, char *argv[], const ServerExtensions &extensions = ServerExtensions());

// Creates the workspace and its 16 folders; on failure `error` names what could not be made.
bool prepareWorkspace(const QString &workspace, QString *error);

// Writes the failure line: "Error:" and the text quoted as the debug stream quotes it.
void writeFailureLine(const QString &error);

// The serving mode. Returns true when its event loop ended with the result 0.
bool runRestServer(QCoreApplication &application, const QString &workspace, const QString &host,
                   const QString &portText, bool watchHotFolders, int pollMs, int minAgeMs,
                   bool processWorker, int processMs, bool renderWorker, int renderMs,
                   const QString &batchExecutable, bool dispatchWorker, int dispatchMs,
                   const ConnectionHandler &connectionHandler, const QCommandLineParser &options,
                   QString *error);

} // namespace server
} // namespace talv
