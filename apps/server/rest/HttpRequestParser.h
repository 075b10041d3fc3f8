#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The request reader of the REST API: one request per connection, read from the bytes that
// have arrived so far. It is a pure function of those bytes, so that it can be tested and
// fuzzed without a socket.

namespace talv {
namespace server {

struct HttpLimits
{
    qsizetype maxHeaderBytes = 16 * 1024;        // the header block, request line included
    qsizetype maxBodyBytes = 8 * 1024 * 1024;
};

struct HttpRequest
{
    // All raw bytes, without any decoding.
    QByteArray method;
    QByteArray target;
    QByteArray path;
    QByteArray query;
    QByteArray body;
    // Header lines whose name is followed directly by a colon: the name in lower case, the
    // value trimmed, in the order of the request.
    QList<QPair<QByteArray, QByteArray>> headers;

    // The values of every header line with that lower-case name.
    QList<QByteArray> headerValues(const QByteArray &lowerCaseName) const;
};

enum class HttpParseStatus {
    NeedMore,   // the request is not complete yet
    Complete,   // `request` holds it
    Refused,    // answer `refusalStatus` and close
};

struct HttpParseResult
{
    HttpParseStatus status = HttpParseStatus::NeedMore;
    // Set once the header block has arrived: `request` then holds the request line and the
    // headers (and the body only when Complete), so that access can be decided before the body.
    bool headComplete = false;
    HttpRequest request;
    int refusalStatus = 0;
    QByteArray refusalReason;
    QString refusalMessage;
};

// Reads the request held by `bytes`: the request line and the header block up to the first
// "\r\n\r\n", then as many body bytes as Content-Length gives (bytes beyond them are ignored).
// Whatever the status, once the header block is whole `headComplete` is set with the head.
// Refused: a header block or body above the limits, a Content-Length that is not a single
// run of decimal digits, and any Transfer-Encoding.
HttpParseResult parseHttpRequest(const QByteArray &bytes, const HttpLimits &limits = HttpLimits());

} // namespace server
} // namespace talv
