#pragma once

#include <QRegularExpression>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

namespace talv {
namespace plugins {

// A query item whose name looks like it carries a credential (an API key, a token, a password,
// a signature); letter case does not count.
inline bool isSecretQueryItemName(const QString &name)
{
    static const char *const words[]
        = { "key", "token", "pass", "pwd", "secret", "auth", "credential", "signature", "session" };
    const QString lower = name.toLower();
    for (const char *word : words) {
        if (lower.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

// A URL as it may be logged or shown: without user name and password, without fragment, and
// without the query items whose names look like credentials.
inline QString redactedUrl(const QUrl &url)
{
    QUrl shown = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveFragment);
    if (shown.hasQuery()) {
        const QList<QPair<QString, QString>> items = QUrlQuery(shown).queryItems(QUrl::FullyEncoded);
        QUrlQuery kept;
        for (const QPair<QString, QString> &item : items) {
            if (!isSecretQueryItemName(QUrl::fromPercentEncoding(item.first.toUtf8())))
                kept.addQueryItem(item.first, item.second);
        }
        if (kept.isEmpty())
            shown.setQuery(QString());
        else
            shown.setQuery(kept);
    }
    return shown.toString();
}

// The text with every URL in it ("scheme://..." up to the next blank or quote) redacted as
// above: for an error text of the network layer, a merge location or a log line. A URL that does
// not parse loses its query and fragment, and everything up to its last "@" after the "://",
// where a user-info would end.
inline QString redactedUrls(const QString &text)
{
    if (!text.contains(QLatin1String("://")))
        return text;
    static const QRegularExpression pattern(QStringLiteral("[A-Za-z][A-Za-z0-9+.\\-]*://[^\\s\"'<>]*"));
    QString result;
    qsizetype done = 0;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString found = match.captured();
        const QUrl url(found, QUrl::TolerantMode);
        QString shown;
        if (url.isValid() && !url.host().isEmpty()) {
            shown = redactedUrl(url);
        } else {
            const qsizetype authority = found.indexOf(QLatin1String("://")) + 3;
            qsizetype end = found.size();
            for (const QChar stop : { QLatin1Char('?'), QLatin1Char('#') }) {
                const qsizetype at = found.indexOf(stop, authority);
                if (at >= 0 && at < end)
                    end = at;
            }
            const qsizetype at = found.lastIndexOf(QLatin1Char('@'), end - 1);
            const qsizetype host = at >= authority ? at + 1 : authority;
            shown = found.left(authority) + found.mid(host, end - host);
        }
        result += QStringView(text).mid(done, match.capturedStart() - done);
        result += shown;
        done = match.capturedEnd();
    }
    result += QStringView(text).mid(done);
    return result;
}

} // namespace plugins
} // namespace talv
