/*
 * Settles which token the server runs with and then judges each request. The constructor works out
 * the accepted Host values once, and check compares a request's Host, then its Origin, then its
 * token, the first mismatch deciding the verdict. Since the list is not refreshed, an address that
 * the machine gains later is accepted only by a newly built RestAccess.
 */
#include "RestAccess.h"

#include <talv/plugins/RegularFile.h>

#include <QFile>
#include <QHostInfo>
#include <QNetworkInterface>

namespace talv {
namespace server {

namespace {

// Any listens on IPv4 and IPv6 together, the other two on one family; all three mean every
// interface.
bool isWildcard(const QHostAddress &address)
{
    return address == QHostAddress::Any || address == QHostAddress::AnyIPv4 || address == QHostAddress::AnyIPv6;
}

// Writes an address the way a Host header does, with brackets around IPv6 so that its colons stay
// apart from the port's. The scope id is dropped: fe80::1%eth0 becomes [fe80::1].
QString hostText(QHostAddress address)
{
    address.setScopeId(QString());
    if (address.protocol() == QAbstractSocket::IPv6Protocol)
        return QLatin1Char('[') + address.toString() + QLatin1Char(']');
    return address.toString();
}

// Compares in time independent of where the first difference lies.
bool sameSecret(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    // Differences are gathered with OR instead of returning at the first one, so the loop visits
    // each byte whatever the input.
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}

// Accepts 0x21 to 0x7e. An empty text passes, and resolveRestToken relies on that to treat a
// missing token in its own check.
bool isPrintableWithoutSpace(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f)
            return false;
    }
    return true;
}

} // namespace

QByteArray restTokenEnvironmentVariable()
{
    return QByteArrayLiteral("TALV_LABEL_SERVER_TOKEN");
}

// `token` is set only on success and `error` only on failure. A token file that is named but
// cannot be used is an error; the environment variable is not tried in its place.
bool resolveRestToken(const QHostAddress &listenAddress, const QString &tokenFile, QString *token,
                      QString *error)
{
    QString value;
    if (!tokenFile.isEmpty()) {
        QByteArray bytes;
        QString reason;
        if (!talv::plugins::readRegularFile(tokenFile, talv::plugins::kMaxSharedSettingsFileBytes, &bytes, &reason)) {
            *error = QStringLiteral("could not read REST token file '%1' (%2).").arg(tokenFile, reason);
            return false;
        }
        // Trimming takes off the newline that editors put at the end of a file: "abc\n" gives
        // "abc".
        value = QString::fromUtf8(bytes).trimmed();
        if (value.isEmpty()) {
            *error = QStringLiteral("REST token file '%1' is empty.").arg(tokenFile);
            return false;
        }
    } else {
        value = qEnvironmentVariable(restTokenEnvironmentVariable().constData()).trimmed();
    }
    // It travels in one header line, so it must be one printable word.
    if (!isPrintableWithoutSpace(value)) {
        *error = QStringLiteral("the REST token must be one word of printable ASCII characters.");
        return false;
    }
    // On loopback an empty token is accepted, and check then asks for none.
    if (value.isEmpty() && !listenAddress.isLoopback()) {
        *error = QStringLiteral("listening on %1 requires a REST token: give --token-file or set %2.")
                     .arg(listenAddress.toString(), QString::fromLatin1(restTokenEnvironmentVariable()));
        return false;
    }
    *token = value;
    return true;
}

RestAccess::RestAccess(const QHostAddress &listenAddress, quint16 port, const QString &token)
    : m_token(token.toUtf8())
{
    const auto add = [this, port](const QString &host) {
        // Stored in lower case, because check lowers the request's value before it looks it up.
        const QByteArray name = host.toLower().toUtf8();
        m_hosts.append(name + ':' + QByteArray::number(port));
        // Clients leave out the default port of http, so on port 80 both "localhost:80" and
        // "localhost" must match; on 8080 only "localhost:8080" does.
        if (port == 80)
            m_hosts.append(name);
    };
    add(QStringLiteral("localhost"));
    add(QStringLiteral("127.0.0.1"));
    if (isWildcard(listenAddress)) {
        const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
        for (const QHostAddress &address : addresses)
            add(hostText(address));
        add(QHostInfo::localHostName());
    } else {
        add(hostText(listenAddress));
    }
}

RestAccess::Verdict RestAccess::check(const HttpRequest &request, bool tokenExempt, QString *message) const
{
    // Each Host value has to match, so one foreign value among several is enough to refuse the
    // request.
    for (const QByteArray &host : request.headerValues("host")) {
        if (!m_hosts.contains(host.toLower())) {
            *message = QStringLiteral("request Host '%1' does not name this server.").arg(QString::fromUtf8(host));
            return Forbidden;
        }
    }
    for (const QByteArray &origin : request.headerValues("origin")) {
        const QByteArray lower = origin.toLower();
        const bool own = lower.startsWith("http://") && m_hosts.contains(lower.mid(7));
        if (!own) {
            *message = QStringLiteral("request Origin '%1' is not allowed.").arg(QString::fromUtf8(origin));
            return Forbidden;
        }
    }
    if (m_token.isEmpty() || tokenExempt)
        return Allowed;
    const QList<QByteArray> credentials = request.headerValues("authorization");
    const QByteArray scheme("bearer ");
    // Needs exactly one Authorization header with something after "Bearer ". The scheme may be in
    // any case, the token must match exactly.
    if (credentials.size() == 1 && credentials.first().size() > scheme.size()
        && credentials.first().left(scheme.size()).toLower() == scheme
        && sameSecret(credentials.first().mid(scheme.size()).trimmed(), m_token))
        return Allowed;
    *message = QStringLiteral("a valid bearer token is required.");
    return Unauthorized;
}

} // namespace server
} // namespace talv
