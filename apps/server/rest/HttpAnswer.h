#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

// The answer of one REST request, built whole and written once, always with
// "Connection: close" as its last header line.

namespace talv {
namespace server {

struct RestAnswer
{
    int status = 200;
    QByteArray reason = QByteArrayLiteral("OK");
    QString error;          // non-empty: the request failed; becomes the "error" key
    QJsonObject object;     // the JSON body
    QByteArray payload;     // a finished message that replaces the JSON answer (newline-delimited log)
    QList<QPair<QByteArray, QByteArray>> extraHeaders;  // written before "Connection: close"
    // Work whose outcome the answer does not report, done once the answer is on its way.
    std::function<void()> afterAnswer;

    void fail(int status, const char *reason, const QString &error);
};

// The whole message of a JSON answer: a non-empty error text turns a status still at 200 into
// 500 and goes into the body as "error"; the body is compact JSON with sorted keys.
QByteArray httpJsonResponse(const RestAnswer &answer);

// A whole message with the given content type and body.
QByteArray httpPayloadResponse(int status, const QByteArray &reason, const QByteArray &contentType,
                               const QByteArray &body,
                               const QList<QPair<QByteArray, QByteArray>> &extraHeaders = {});

// One member of a JSON object given as compact JSON text: the value's text, or for an array
// the texts of its elements.
struct JsonTextMember
{
    QString key;
    QByteArray value;
    QByteArrayList elements;
    bool array = false;
};

// The whole 200 answer whose body is the compact JSON object of these members, as
// QJsonDocument writes it (keys in ascending order), made in one buffer.
QByteArray httpJsonTextResponse(QList<JsonTextMember> members);
// A value's compact JSON text.
QByteArray compactJson(const QJsonValue &value);

// The elements of `array` as newline-delimited compact JSON objects (non-objects become {}).
QByteArray jsonlPayload(const QJsonArray &array);

// The message of an answer as it goes on the wire.
QByteArray httpMessage(const RestAnswer &answer);

} // namespace server
} // namespace talv
