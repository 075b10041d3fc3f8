#pragma once

#include "DataSourcePlugin.h"

#include <QByteArray>

// Reads merge records from one HTTP or HTTPS request whose reply body is JSON, by the document
// rules of the JSON file source. open() waits for the reply in a nested event loop, so the
// caller's other events go on being handled meanwhile.
class RestDataSourcePlugin : public talv::plugins::DataSourcePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    // Only http and https URLs are read. A reply body is read up to this size; a larger one
    // fails the request.
    static constexpr qint64 maxReplyBytes = 64 * 1024 * 1024;
    // How long a request may take when "timeoutMs" is absent, 0 or negative.
    static constexpr int defaultTimeoutMs = 15000;

    RestDataSourcePlugin();

    // Refused (false, one error line, store untouched) while an earlier call still waits.
    bool open(const talv::plugins::DataSourceConfig &config) override;
    bool parseJsonPayload(const QByteArray &payload, const talv::plugins::DataSourceConfig &config);

private:
    bool m_waiting = false;
};
