#include "RestDataSourcePlugin.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

using talv::plugins::DataSourceConfig;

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

    const QUrl url(config.source, QUrl::TolerantMode);
    if (!url.isValid() || url.scheme().isEmpty()) {
        log().error(QStringLiteral("REST data source URL is invalid: ") + config.source);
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
    timer.start(intOption(config, "timeoutMs", 15000));

    QPointer<RestDataSourcePlugin> self(this);
    m_waiting = true;
    loop.exec(QEventLoop::AllEvents);
    if (!self)
        return false; // destroyed while waiting: nothing of this object may be touched
    m_waiting = false;

    // The reply's own state says which signal ended the wait; a timer that never started
    // (a negative timeout) must not turn a finished reply into a timeout.
    if (!reply->isFinished()) {
        reply->abort();
        reply->deleteLater();
        log().error(QStringLiteral("REST data source request timed out."));
        return false;
    }
    timer.stop();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = reply->errorString();
    reply->deleteLater();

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
