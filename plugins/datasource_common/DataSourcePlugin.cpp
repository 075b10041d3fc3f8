#include "DataSourcePlugin.h"

#include <talv/plugins/ILogger.h>
#include <talv/plugins/PluginContext.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace talv {
namespace plugins {

namespace {

// Every data-source plug-in shares this version.
const char *const dataSourcePluginVersion = "1.0.0";

const char *const interfaceClassName = "talv::plugins::IDataSourcePlugin";

// The value stored under key, or an invalid variant when the key is absent.
bool lookUp(const DataSourceConfig &config, const char *key, QVariant &value)
{
    const auto it = config.options.constFind(QLatin1String(key));
    if (it == config.options.constEnd())
        return false;
    value = it.value();
    return true;
}

} // namespace

DataSourcePlugin::DataSourcePlugin(const DataSourceIdentity &identity)
    : m_identity(identity)
{ }

QString DataSourcePlugin::id() const
{
    return QString::fromLatin1(m_identity.id);
}

QString DataSourcePlugin::name() const
{
    return QString::fromLatin1(m_identity.name);
}

QString DataSourcePlugin::version() const
{
    return QString::fromLatin1(dataSourcePluginVersion);
}

QString DataSourcePlugin::type() const
{
    return QString::fromLatin1(m_identity.type);
}

bool DataSourcePlugin::initialize(PluginContext *newContext)
{
    context = newContext;
    if (m_identity.initializedLine)
        logInfo(QString::fromLatin1(m_identity.initializedLine));
    return true;
}

void DataSourcePlugin::shutdown()
{
    if (m_identity.shutdownLine)
        logInfo(QString::fromLatin1(m_identity.shutdownLine));
    context = nullptr;
}

QStringList DataSourcePlugin::capabilities() const
{
    return QString::fromLatin1(m_identity.capabilities).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QStringList DataSourcePlugin::fields() const
{
    return fieldNames;
}

int DataSourcePlugin::recordCount() const
{
    return int(recordList.size());
}

QVariantMap DataSourcePlugin::record(int index) const
{
    if (index < 0 || index >= recordList.size())
        return QVariantMap();
    return recordList.at(index);
}

QList<QVariantMap> DataSourcePlugin::records() const
{
    return recordList;
}

void *DataSourcePlugin::qt_metacast(const char *className)
{
    if (!className)
        return nullptr;
    IDataSourcePlugin *source = this;
    if (qstrcmp(className, interfaceClassName) == 0 || qstrcmp(className, TALV_IDATASOURCEPLUGIN_IID) == 0)
        return source;
    if (qstrcmp(className, TALV_IPLUGIN_IID) == 0)
        return static_cast<IPlugin *>(source);
    return QObject::qt_metacast(className);
}

QString DataSourcePlugin::textOption(const DataSourceConfig &config, const char *key, const QString &fallback)
{
    QVariant value;
    return lookUp(config, key, value) ? value.toString() : fallback;
}

bool DataSourcePlugin::flagOption(const DataSourceConfig &config, const char *key, bool fallback)
{
    QVariant value;
    return lookUp(config, key, value) ? value.toBool() : fallback;
}

int DataSourcePlugin::intOption(const DataSourceConfig &config, const char *key, int fallback)
{
    QVariant value;
    return lookUp(config, key, value) ? value.toInt() : fallback;
}

QVariantMap DataSourcePlugin::mapOption(const DataSourceConfig &config, const char *key)
{
    QVariant value;
    return lookUp(config, key, value) ? value.toMap() : QVariantMap();
}

QByteArray DataSourcePlugin::bytesOption(const DataSourceConfig &config, const char *key)
{
    QVariant value;
    return lookUp(config, key, value) ? value.toByteArray() : QByteArray();
}

void DataSourcePlugin::clearStore()
{
    fieldNames.clear();
    recordList.clear();
}

void DataSourcePlugin::appendRecord(const QVariantMap &record)
{
    for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
        if (!fieldNames.contains(it.key()))
            fieldNames.append(it.key());
    }
    recordList.append(record);
}

void DataSourcePlugin::logInfo(const QString &message) const
{
    ILogger *logger = context ? context->logger() : nullptr;
    if (logger)
        logger->info(message);
}

void DataSourcePlugin::logError(const QString &message) const
{
    ILogger *logger = context ? context->logger() : nullptr;
    if (logger)
        logger->error(message);
}

bool DataSourcePlugin::appendJsonRecords(
    const QByteArray &payload, const DataSourceConfig &config, const JsonRecordMessages &messages)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(payload, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        logError(QString::fromLatin1(messages.parseFailed) + parseError.errorString());
        return false;
    }

    QJsonArray array;
    if (document.isArray()) {
        array = document.array();
    } else if (!document.isObject()) {
        logError(QString::fromLatin1(messages.notArrayOrObject));
        return false;
    } else {
        const QJsonObject object = document.object();
        const QString key = textOption(config, "recordsKey", QStringLiteral("records"));
        const auto member = object.constFind(key);
        if (member != object.constEnd()) {
            if (!member.value().isArray()) {
                logError(QString::fromLatin1(messages.keyNotArray).arg(key));
                return false;
            }
            array = member.value().toArray();
        } else if (flagOption(config, "allowSingleObject", true)) {
            appendRecord(object.toVariantMap());
            return true;
        } else {
            logError(QString::fromLatin1(messages.keyMissing).arg(key));
            return false;
        }
    }

    for (qsizetype i = 0; i < array.size(); ++i) {
        if (!appendRecordValue(array.at(i), int(i), messages))
            return false;
    }
    return true;
}

bool DataSourcePlugin::appendRecordValue(
    const QJsonValue &value, int index, const JsonRecordMessages &messages)
{
    if (!value.isObject()) {
        logError(QString::fromLatin1(messages.recordNotObject).arg(index + 1));
        return false;
    }
    appendRecord(value.toObject().toVariantMap());
    return true;
}

} // namespace plugins
} // namespace talv
