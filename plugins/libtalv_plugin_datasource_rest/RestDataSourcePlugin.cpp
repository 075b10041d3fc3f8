#include "RestDataSourcePlugin.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <talv/plugins/RedactedUrl.h>

using talv::plugins::DataSourceConfig;
using talv::plugins::redactedUrls;

namespace {

const talv::plugins::PluginIdentity identity = {
    "com.talv.plugins.datasource.rest",
    "REST Data Source",
    "data-source",
    "rest http https json variable-data records-key headers post-json",
    "REST data source plugin initialized.",
    "REST data source plugin shut down.",
};

const talv::plugins::JsonRecordMessages messages = {
    "Could not parse REST JSON response: ",
    "REST JSON response must be an array or object.",
    "REST JSON response '%1' must be an array.",
    "REST JSON response records array '%1' is missing.",
    "REST JSON record %1 must be an object.",
};

bool sendsBody(const QString &method)
{
    return method == QLatin1String("POST") || method == QLatin1String("PUT")
        || method == QLatin1String("PATCH");
}

} // namespace

RestDataSourcePlugin::RestDataSourcePlugin()
    : DataSourcePlugin(identity)
{ }

bool RestDataSourcePlugin::open(const DataSourceConfig &config)
{
    // A second open() from an event handled while this one waits would empty and refill the
    // store under the first; the first would then add its records to the second's.
    if (m_waiting) {
        log().error(QStringLiteral("REST data source is already waiting for a reply."));
        return false;
    }
    clearStore();

    // Locations may carry credentials; no line shows them.
    const QUrl url(config.source, QUrl::TolerantMode);
    if (!url.isValid() || url.scheme().isEmpty()) {
        log().error(QStringLiteral("REST data source URL is invalid: ") + redactedUrls(config.source));
        return false;
    }
    // The network layer also reads file:, data: and qrc: URLs, which would put local files
    // into printed labels.
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        log().error(
            QStringLiteral("REST data source URL must use http or https: ") + redactedUrls(config.source));
        return false;
    }

    QNetworkRequest request(url);
    // The request may carry credentials in its headers: follow a redirect only within the same
    // scheme, host and port, never hand them to another server.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("TALV Quillmark/1.0"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QVariantMap headers = mapOption(config, "headers");
    for (auto it = headers.constBegin(); it != headers.constEnd(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().toString().toUtf8());

    QNetworkAccessManager manager;
    const QString method = textOption(config, "method", QStringLiteral("GET")).toUpper();
    QNetworkReply *reply = sendsBody(method)
        ? manager.sendCustomRequest(request, method.toUtf8(), bytesOption(config, "body"))
        : manager.get(request);

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The body is taken as it arrives and counted, so that no reply grows past the limit.
    QByteArray body;
    bool tooLarge = false;
    auto take = [&] {
        if (tooLarge)
            return;
        const QVariant stated = reply->header(QNetworkRequest::ContentLengthHeader);
        body += reply->read(maxReplyBytes + 1 - body.size());
        if (body.size() > maxReplyBytes || (stated.isValid() && stated.toLongLong() > maxReplyBytes)) {
            tooLarge = true;
            body.clear();
            loop.quit();
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, &loop, take);
    connect(reply, &QNetworkReply::readyRead, &loop, take);
    // 0 (also what a text that is no number reads as) would fail every request at once, and
    // a negative interval would never start the timer.
    int timeout = intOption(config, "timeoutMs", defaultTimeoutMs);
    if (timeout <= 0)
        timeout = defaultTimeoutMs;
    timer.start(timeout);

    QPointer<RestDataSourcePlugin> self(this);
    m_waiting = true;
    loop.exec(QEventLoop::AllEvents);
    if (!self)
        return false; // destroyed while waiting: nothing of this object may be touched
    m_waiting = false;

    disconnect(reply, nullptr, &loop, nullptr);
    if (tooLarge) {
        reply->abort();
        reply->deleteLater();
        log().error(QStringLiteral("REST data source reply from %1 is larger than %2 bytes.")
                        .arg(redactedUrls(config.source), QString::number(maxReplyBytes)));
        return false;
    }
    // The reply's own state says which signal ended the wait.
    if (!reply->isFinished()) {
        reply->abort();
        reply->deleteLater();
        log().error(QStringLiteral("REST data source request timed out."));
        return false;
    }
    timer.stop();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    take();
    const QNetworkReply::NetworkError error = reply->error();
    // The toolkit's text names the URL, user name and password included.
    const QString errorText = redactedUrls(reply->errorString());
    reply->deleteLater();
    if (tooLarge) {
        log().error(QStringLiteral("REST data source reply from %1 is larger than %2 bytes.")
                        .arg(redactedUrls(config.source), QString::number(maxReplyBytes)));
        return false;
    }

    if (error != QNetworkReply::NoError || status >= 400) {
        log().error(QStringLiteral("REST data source request failed (%1): %2")
                     .arg(QString::number(status), errorText));
        return false;
    }
    return parseJsonPayload(body, config);
}

bool RestDataSourcePlugin::parseJsonPayload(const QByteArray &payload, const DataSourceConfig &config)
{
    return appendJsonRecords(payload, config, messages);
}
