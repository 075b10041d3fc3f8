#pragma once

// The readiness that a production ticket (format "TALV_PRODUCTION_TICKET") carries: the designer
// judged the run when it made the ticket. Header-only and Qt Core only, so that the hot-folder
// intake and the label server refuse the same tickets with the same message.

#include "AutomationJobRules.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace talv {
namespace plugins {

// False for a blocked run ("readiness" "status" "blocked", or "canQueueRenderJob" false), with
// *error naming its blocking issues; such a run must never be produced.
inline bool checkProductionTicketReadiness(const QJsonObject &ticket, QString *error)
{
    const QJsonObject readiness = ticket.value(QLatin1String("readiness")).toObject();
    if (automationJobTextValue(readiness.value(QLatin1String("status"))) != QLatin1String("blocked")
        && readiness.value(QLatin1String("canQueueRenderJob")) != QJsonValue(false))
        return true;
    QStringList issues;
    for (const QJsonValue &issue : readiness.value(QLatin1String("blockingIssues")).toArray())
        issues.append(automationJobTextValue(issue));
    issues.removeAll(QString());
    if (error)
        *error = issues.isEmpty()
            ? QStringLiteral("Production ticket readiness is blocked.")
            : QStringLiteral("Production ticket readiness is blocked: %1").arg(issues.join(QLatin1Char(' ')));
    return false;
}

} // namespace plugins
} // namespace talv
