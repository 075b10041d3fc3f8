/*
 * Carries a stop signal out of the signal handler and into the Qt event loop through a connected
 * socket pair. The handler stores the signal number in process-wide state and writes one byte; a
 * notifier on the other end then runs readSignal(), which emits stopRequested. Code that polls
 * reads the stored number directly and does not need the loop.
 */
#include "ShutdownSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace talv {
namespace server {

namespace {

volatile sig_atomic_t g_stopSignal = 0;
int g_wakePipe[2] = {-1, -1};

extern "C" void handleStopSignal(int signalNumber)
{
    // Stored before the byte is written, so the woken loop already finds the number.
    g_stopSignal = signalNumber;
    if (g_wakePipe[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(g_wakePipe[1], &byte, 1);
    }
}

bool installHandlers()
{
    if (g_wakePipe[0] < 0) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_wakePipe) != 0)
            return false;
        ::fcntl(g_wakePipe[0], F_SETFL, O_NONBLOCK);
        ::fcntl(g_wakePipe[1], F_SETFL, O_NONBLOCK);
    }
    struct sigaction action = {};
    action.sa_handler = handleStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGTERM, &action, nullptr) == 0 && ::sigaction(SIGINT, &action, nullptr) == 0;
}

} // namespace

ShutdownSignals::ShutdownSignals(QObject *parent)
    : QObject(parent)
{
    if (!installHandlers())
        return;
    m_notifier = new QSocketNotifier(g_wakePipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ShutdownSignals::readSignal);
}

ShutdownSignals::~ShutdownSignals() = default;

bool ShutdownSignals::isStopRequested()
{
    return g_stopSignal != 0;
}

int ShutdownSignals::stopSignal()
{
    return g_stopSignal;
}

QString ShutdownSignals::stopSignalName()
{
    switch (g_stopSignal) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGINT:
        return QStringLiteral("SIGINT");
    default:
        return QString();
    }
}

void ShutdownSignals::readSignal()
{
    char buffer[16];
    // A full buffer may leave bytes behind, so it reads again: 20 waiting bytes take two reads.
    // The socket is nonblocking, so an empty one ends the loop.
    while (::read(g_wakePipe[0], buffer, sizeof buffer) == static_cast<ssize_t>(sizeof buffer)) {
    }
    // Told once: the run is on its way out.
    m_notifier->setEnabled(false);
    emit stopRequested(g_stopSignal);
}

} // namespace server
} // namespace talv
