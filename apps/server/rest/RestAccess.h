#pragma once

#include "HttpRequestParser.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>

// Who may use the REST API. A web page open in the user's browser can send requests to a port
// on this machine (a form post or a simple fetch needs no preflight), and a name it controls
// can be pointed at 127.0.0.1; so a request must name the server itself in its Host header and,
// when it comes from a page, carry that same origin. Listening beyond loopback also needs a
// bearer token, which is never logged, printed or written to a file.

namespace talv {
namespace server {

// The environment variable that may hold the token instead of a token file.
QByteArray restTokenEnvironmentVariable();

// The token from `tokenFile` (trimmed; empty file: an error) or, without a file, from the
// environment variable; empty when neither gives one. A listen address that is not loopback
// without a token is refused.
bool resolveRestToken(const QHostAddress &listenAddress, const QString &tokenFile, QString *token,
                      QString *error);

class RestAccess
{
public:
    enum Verdict { Allowed, Forbidden, Unauthorized };

    RestAccess() = default;
    // The Host values accepted are "localhost", "127.0.0.1" and the listen address, each with
    // the port; a listen address for every interface accepts every address of this machine
    // and its host name.
    RestAccess(const QHostAddress &listenAddress, quint16 port, const QString &token);

    // Allowed; Forbidden for a foreign Host or Origin; Unauthorized when a token is set and the
    // request does not carry it (unless `tokenExempt`). `message` says which.
    Verdict check(const HttpRequest &request, bool tokenExempt, QString *message) const;

    bool requiresToken() const { return !m_token.isEmpty(); }
    const QList<QByteArray> &allowedHosts() const { return m_hosts; }

private:
    QList<QByteArray> m_hosts;    // lower case, "name:port"
    QByteArray m_token;
};

} // namespace server
} // namespace talv
