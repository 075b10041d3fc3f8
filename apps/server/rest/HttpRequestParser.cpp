#include "HttpRequestParser.h"

namespace talv {
namespace server {

namespace {

const QByteArray kHeaderEnd("\r\n\r\n");
// Enough digits for any limit, few enough that the number can never overflow.
constexpr qsizetype kMaxLengthDigits = 18;

HttpParseResult refused(int status, const char *reason, const QString &message)
{
    HttpParseResult result;
    result.status = HttpParseStatus::Refused;
    result.refusalStatus = status;
    result.refusalReason = QByteArray(reason);
    result.refusalMessage = message;
    return result;
}

HttpParseResult badRequest(const QString &message)
{
    return refused(400, "Bad Request", message);
}

bool isDecimal(const QByteArray &text)
{
    if (text.isEmpty() || text.size() > kMaxLengthDigits)
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

QList<QPair<QByteArray, QByteArray>> headerLines(const QByteArray &block)
{
    QList<QPair<QByteArray, QByteArray>> headers;
    const QList<QByteArray> lines = block.split('\n');
    for (const QByteArray &raw : lines) {
        const QByteArray line = raw.trimmed();
        const qsizetype colon = line.indexOf(':');
        // The name must be followed directly by the colon: "Content-Length : 7" names nothing.
        if (colon <= 0)
            continue;
        headers.append({line.left(colon).toLower(), line.mid(colon + 1).trimmed()});
    }
    return headers;
}

// The body after the head, as its one Content-Length frames it: NeedMore until it is whole, or
// a refusal for any other framing (the request's body set only when Complete).
HttpParseResult framedBody(
    const QByteArray &bytes, qsizetype bodyStart, const HttpRequest &head, const HttpLimits &limits)
{
    // A body framed any other way than by one Content-Length could be read differently by a
    // proxy in front of the server; such requests are refused rather than guessed at.
    if (!head.headerValues("transfer-encoding").isEmpty())
        return badRequest(QStringLiteral("Transfer-Encoding is not supported; send the body with a Content-Length."));
    const QList<QByteArray> lengths = head.headerValues("content-length");
    qint64 length = 0;
    if (lengths.size() > 1)
        return badRequest(QStringLiteral("Content-Length must be given once."));
    if (lengths.size() == 1) {
        if (!isDecimal(lengths.first()))
            return badRequest(QStringLiteral("Content-Length must be a decimal number of bytes."));
        length = lengths.first().toLongLong();
        if (length > limits.maxBodyBytes)
            return refused(413, "Payload Too Large",
                           QStringLiteral("request body is larger than %1 bytes.").arg(limits.maxBodyBytes));
    }
    if (bytes.size() - bodyStart < length)
        return HttpParseResult();
    HttpParseResult result;
    result.status = HttpParseStatus::Complete;
    result.request.body = bytes.mid(bodyStart, length);
    return result;
}

} // namespace

QList<QByteArray> HttpRequest::headerValues(const QByteArray &lowerCaseName) const
{
    QList<QByteArray> values;
    for (const auto &header : headers) {
        if (header.first == lowerCaseName)
            values.append(header.second);
    }
    return values;
}

HttpParseResult parseHttpRequest(const QByteArray &bytes, const HttpLimits &limits)
{
    const QString headerTooLarge =
        QStringLiteral("request header block is larger than %1 bytes.").arg(limits.maxHeaderBytes);
    const qsizetype end = bytes.indexOf(kHeaderEnd);
    if (end < 0) {
        // Even if the next bytes end the block, it is at least this long (a terminator may
        // have been cut after its first three bytes).
        if (bytes.size() - 3 > limits.maxHeaderBytes)
            return refused(431, "Request Header Fields Too Large", headerTooLarge);
        return HttpParseResult();
    }
    if (end > limits.maxHeaderBytes)
        return refused(431, "Request Header Fields Too Large", headerTooLarge);

    HttpRequest request;
    const qsizetype lineEnd = bytes.indexOf("\r\n");
    const QList<QByteArray> pieces = bytes.left(lineEnd).split(' ');
    request.method = pieces.value(0);
    request.target = pieces.value(1);
    const qsizetype question = request.target.indexOf('?');
    if (question >= 0) {
        request.path = request.target.left(question);
        request.query = request.target.mid(question + 1);
    } else {
        request.path = request.target;
    }
    request.headers = headerLines(lineEnd < end ? bytes.mid(lineEnd + 2, end - lineEnd - 2) : QByteArray());

    HttpParseResult result = framedBody(bytes, end + kHeaderEnd.size(), request, limits);
    result.headComplete = true;
    if (result.status == HttpParseStatus::Complete)
        request.body = result.request.body;
    result.request = request;
    return result;
}

} // namespace server
} // namespace talv
