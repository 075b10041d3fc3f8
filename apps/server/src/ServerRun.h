#pragma once

#include <QString>

#include <functional>

class QCoreApplication;
class QTcpServer;

namespace talv {
namespace server {

class ServerCommandLine;

// Wires the REST API to the listening server of the serving mode: called once, after the start
// state has been written and printed, with the listening server, the workspace path and the
// render worker's batch executable.
using ConnectionHandler =
    std::function<void(QTcpServer *server, const QString &workspace, const QString &batchExecutable)>;

// The program: reads the command line, prepares the workspace and performs one run. Returns 0
// on success and -1 on every failure it reports. Without a connection handler the serving mode
// listens and runs its timers but closes every connection unanswered.
int serverMain(int argc, char *argv[], const ConnectionHandler &connectionHandler = ConnectionHandler());

// Creates the workspace and its 16 folders; on failure `error` names what could not be made.
bool prepareWorkspace(const QString &workspace, QString *error);

// Writes the failure line: "Error:" and the text quoted as the debug stream quotes it.
void writeFailureLine(const QString &error);

// The serving mode. Returns true when its event loop ended with the result 0.
bool runRestServer(QCoreApplication &application, const QString &workspace, const QString &host,
                   const QString &portText, bool watchHotFolders, int pollMs, int minAgeMs,
                   bool processWorker, int processMs, bool renderWorker, int renderMs,
                   const QString &batchExecutable, bool dispatchWorker, int dispatchMs,
                   const ConnectionHandler &connectionHandler, QString *error);

} // namespace server
} // namespace talv
