#include "TestDataSourcePlugin.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

bool TestDataSourcePlugin::open(const talv::plugins::DataSourceConfig& config)
{
    mFields.clear();
    mRecords.clear();
    QFile file(config.source);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (!doc.isObject())
        return false;
    for (const QJsonValue& field : doc.object().value(QStringLiteral("fields")).toArray())
        mFields.append(field.toString());
    for (const QJsonValue& record : doc.object().value(QStringLiteral("records")).toArray())
        mRecords.append(record.toObject().toVariantMap());
    return true;
}
