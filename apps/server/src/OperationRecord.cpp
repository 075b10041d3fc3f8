#include "OperationRecord.h"

#include "JobLog.h"
#include "ServerState.h"

namespace talv {
namespace server {

namespace {

bool touchedJobs(const QJsonObject &keys)
{
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        if (it.value().isArray() && !it.value().toArray().isEmpty())
            return true;
    }
    return false;
}

} // namespace

QString operationFailureText(const QJsonArray &errorJobs, const QString &error)
{
    if (!error.isEmpty())
        return error;
    if (errorJobs.size() == 1)
        return errorJobs.first().toObject().value(QStringLiteral("error")).toString();
    return QStringLiteral("%1 jobs could not be handled.").arg(errorJobs.size());
}

QJsonObject recordOperation(const QString &workspace, const OperationRecord &record, QString *error,
                            StateSync sync)
{
    QJsonObject state = serverState(workspace, record.mode);
    for (auto it = record.keys.begin(); it != record.keys.end(); ++it)
        state.insert(it.key(), it.value());
    const bool failed = !record.errorJobs.isEmpty() || !record.error.isEmpty();
    const QString failure = failed ? operationFailureText(record.errorJobs, record.error) : QString();
    if (failed) {
        state.insert(QStringLiteral("error"), failure);
        if (!record.errorJobs.isEmpty())
            state.insert(QStringLiteral("errorJobs"), record.errorJobs);
    }
    if (!writeStateFile(workspace, state, error, sync))
        return {};
    const bool eventLine = record.error.isEmpty() || touchedJobs(record.keys);
    if (eventLine && !appendJobLog(workspace, state, record.eventType, error))
        return {};
    if (failed) {
        const QJsonObject errorState{
            {QStringLiteral("workspace"), state.value(QStringLiteral("workspace"))},
            {QStringLiteral("mode"), record.mode},
            {QStringLiteral("status"), state.value(QStringLiteral("status"))},
            {QStringLiteral("queues"), state.value(QStringLiteral("queues"))},
            {QStringLiteral("failedJobs"), record.errorJobs},
            {QStringLiteral("error"), failure},
        };
        if (!appendJobLog(workspace, errorState, QStringLiteral("server.error"), error))
            return {};
    }
    return state;
}

} // namespace server
} // namespace talv
