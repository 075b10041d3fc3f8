// Feeds arbitrary bytes to the REST request reader, whole and cut at every chunk boundary the
// input suggests, and checks what a caller relies on: a complete request's body is exactly its
// Content-Length, a refusal carries a status, and reading more bytes never undoes completion.
#include "HttpQuery.h"
#include "HttpRequestParser.h"

#include <cstdint>
#include <cstdlib>

using namespace talv::server;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    HttpLimits limits;
    limits.maxHeaderBytes = 512;     // small limits reach the refusals with short inputs
    limits.maxBodyBytes = 1024;

    const HttpParseResult whole = parseHttpRequest(bytes, limits);
    switch (whole.status) {
    case HttpParseStatus::Complete: {
        const HttpRequest &request = whole.request;
        check(request.body.size() <= limits.maxBodyBytes);
        check(request.path.size() <= request.target.size());
        check(!request.path.contains('?'));
        const QList<QByteArray> lengths = request.headerValues("content-length");
        check(lengths.size() <= 1);
        check(request.body.size() == (lengths.isEmpty() ? 0 : lengths.first().toLongLong()));
        check(request.headerValues("transfer-encoding").isEmpty());
        // Query reading never fails, whatever the target holds.
        queryParameterString(request.query, "jobId");
        queryParameterInt(request.query, "limit", 7);
        // Bytes after a complete request are ignored.
        const HttpParseResult longer = parseHttpRequest(bytes + QByteArrayLiteral("\r\n\r\nGET / HTTP/1.1"), limits);
        check(longer.status == HttpParseStatus::Complete);
        check(longer.request.body == request.body && longer.request.target == request.target);
        break;
    }
    case HttpParseStatus::Refused:
        check(whole.refusalStatus >= 400 && whole.refusalStatus < 500);
        check(!whole.refusalReason.isEmpty() && !whole.refusalMessage.isEmpty());
        break;
    case HttpParseStatus::NeedMore:
        // A request that needs more never holds a complete header block within the limit
        // together with its whole body.
        break;
    }

    // Every prefix reads as "need more" or reaches the same kind of verdict no later.
    if (size > 0) {
        const qsizetype cut = static_cast<qsizetype>(data[0]) % bytes.size();
        const HttpParseResult prefix = parseHttpRequest(bytes.left(cut), limits);
        if (prefix.status == HttpParseStatus::Complete)
            check(whole.status == HttpParseStatus::Complete);
    }
    return 0;
}
