#include "HttpAnswer.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace talv {
namespace server {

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
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

QByteArray compactJsonObjectText(QList<QPair<QString, QByteArray>> members)
{
    std::sort(members.begin(), members.end(),
              [](const QPair<QString, QByteArray> &a, const QPair<QString, QByteArray> &b) { return a.first < b.first; });
    qsizetype size = 2;
    for (const auto &member : members)
        size += member.first.size() + member.second.size() + 4;
    QByteArray text;
    text.reserve(size);
    text += '{';
    for (const auto &member : members) {
        if (text.size() > 1)
            text += ',';
        text += compactJson(member.first);
        text += ':';
        text += member.second;
    }
    text += '}';
    return text;
}

QByteArray jsonlPayload(const QJsonArray &array)
{
    QByteArray body;
    for (const QJsonValue &value : array) {
        body += QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
        body += '\n';
    }
    return body;
}

QByteArray httpMessage(const RestAnswer &answer)
{
    return answer.payload.isEmpty() ? httpJsonResponse(answer) : answer.payload;
}

} // namespace server
} // namespace talv
