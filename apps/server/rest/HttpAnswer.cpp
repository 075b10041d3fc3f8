/*
 * Turns a request's outcome into the bytes of one HTTP/1.1 response. httpMessage() sends a payload
 * that was prepared earlier, or else has httpJsonResponse() build one from the answer's object and
 * error. httpJsonTextResponse() joins values that are JSON text already, without parsing them
 * again. Each response built here states its body's length in bytes and closes the connection.
 */
#include "HttpAnswer.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace talv {
namespace server {

// Sets only these three fields; members already put in the answer's object are still sent beside
// the error.
void RestAnswer::fail(int newStatus, const char *newReason, const QString &newError)
{
    status = newStatus;
    reason = QByteArray(newReason);
    error = newError;
}

QByteArray httpPayloadResponse(int status, const QByteArray &reason, const QByteArray &contentType,
                               const QByteArray &body,
                               const QList<QPair<QByteArray, QByteArray>> &extraHeaders)
{
    QByteArray message;
    message.reserve(body.size() + 160);
    message += "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
    message += "Content-Type: " + contentType + "\r\n";
    message += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    for (const auto &header : extraHeaders)
        message += header.first + ": " + header.second + "\r\n";
    message += "Connection: close\r\n\r\n";
    message += body;
    return message;
}

QByteArray httpJsonResponse(const RestAnswer &answer)
{
    int status = answer.status;
    QByteArray reason = answer.reason;
    QJsonObject object = answer.object;
    if (!answer.error.isEmpty()) {
        // An error set without a failing status must not go out as a success.
        if (status == 200) {
            status = 500;
            reason = QByteArrayLiteral("Internal Server Error");
        }
        object.insert(QStringLiteral("error"), answer.error);
    }
    return httpPayloadResponse(status, reason, QByteArrayLiteral("application/json"),
                               QJsonDocument(object).toJson(QJsonDocument::Compact), answer.extraHeaders);
}

QByteArray compactJson(const QJsonValue &value)
{
    // A QJsonDocument holds only an object or an array, so a single value is wrapped in an array
    // and the brackets are cut off: ["a"] gives "a" with its quotes.
    const QByteArray text = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

QByteArray httpJsonTextResponse(QList<JsonTextMember> members)
{
    // Key order, as QJsonObject writes its members. The list is a copy, so the caller's order
    // stays.
    std::sort(members.begin(), members.end(),
        [](const JsonTextMember &a, const JsonTextMember &b) { return a.key < b.key; });
    // Braces, brackets, colons and the commas between members and between elements.
    QByteArrayList keys;
    // The length goes out before the body, so this sum must match what the loop below writes, byte
    // for byte. For {"a":1,"b":[2,3]} it is 3, then 4 + 1 for a, then 4 + 3 + 2 for b: 17.
    qsizetype size = 2 + std::max<qsizetype>(0, members.size() - 1);
    for (const JsonTextMember &member : members) {
        keys.append(compactJson(member.key));
        size += keys.last().size() + 1;
        if (!member.array) {
            size += member.value.size();
            continue;
        }
        size += 2 + std::max<qsizetype>(0, member.elements.size() - 1);
        for (const QByteArray &element : member.elements)
            size += element.size();
    }
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
        + QByteArray::number(size) + "\r\nConnection: close\r\n\r\n";
    QByteArray message;
    message.reserve(head.size() + size);
    message += head;
    message += '{';
    for (qsizetype i = 0; i < members.size(); ++i) {
        const JsonTextMember &member = members.at(i);
        if (i > 0)
            message += ',';
        message += keys.at(i);
        message += ':';
        if (!member.array) {
            message += member.value;
            continue;
        }
        message += '[';
        for (qsizetype j = 0; j < member.elements.size(); ++j) {
            if (j > 0)
                message += ',';
            message += member.elements.at(j);
        }
        message += ']';
    }
    message += '}';
    return message;
}

QByteArray jsonlPayload(const QJsonArray &array)
{
    QByteArray body;
    for (const QJsonValue &value : array) {
        // An element that is not an object becomes {}, so there is still one line for each
        // element.
        body += QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
        body += '\n';
    }
    return body;
}

QByteArray httpMessage(const RestAnswer &answer)
{
    // With a payload set, the answer's status, error and extra headers are not looked at.
    return answer.payload.isEmpty() ? httpJsonResponse(answer) : answer.payload;
}

} // namespace server
} // namespace talv
