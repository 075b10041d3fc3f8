/*
 * Finds in a print-spool sidecar the signs that its job may already have printed, and strips those
 * signs from a copy meant as a new job. The evidence is weighed in a fixed order, status, then
 * request id, then the flag, and the first hit supplies the words for the operator. Both sides
 * work on the JSON alone and touch no file.
 */
#include "EarlierPrint.h"

#include <QCoreApplication>

namespace talv::process {

namespace {

const char *const kPrintedStatuses[] = { "dispatching", "unknown", "submitted-to-official-driver" };

// lp's request id as the dispatch records it, at the top level or mirrored into "options".
const char *const kRequestKeys[] = { "cupsJobId", "backendJobId" };

// Each key that earlierPrintEvidence() reads as a sign has to stand here too; otherwise a reprint
// would inherit it and count as already printed.
const char *const kDispatchStateKeys[] = { "dispatchStatus", "dispatchRoute", "dispatchStartedAt",
    "dispatchedAt", "backendJobId", "cupsJobId", "windowsJobId", "spoolJobId", "mayHavePrinted", "lpStdout",
    "lpStderr", "lastMove" };

QString trimmedText(const QJsonObject &object, const char *key)
{
    // A missing key and a value that is no string both read as empty, which the callers take as no
    // sign.
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString().trimmed() : QString();
}

} // namespace

QString mayHavePrintedKey()
{
    return QStringLiteral("mayHavePrinted");
}

QString earlierPrintEvidence(const QJsonObject &sidecar)
{
    const QString status = trimmedText(sidecar, "dispatchStatus");
    for (const char *printed : kPrintedStatuses) {
        if (status == QLatin1String(printed))
            return QCoreApplication::translate("talv::process::EarlierPrint", "dispatch status '%1'").arg(status);
    }
    const QJsonObject options = sidecar.value(QStringLiteral("options")).toObject();
    // The top level is searched with both keys before "options"; a missing "options" is an empty
    // object and yields nothing.
    for (const QJsonObject &object : { sidecar, options }) {
        for (const char *key : kRequestKeys) {
            const QString request = trimmedText(object, key);
            if (!request.isEmpty())
                return QCoreApplication::translate("talv::process::EarlierPrint", "lp accepted it as request '%1'")
                    .arg(request);
        }
    }
    if (sidecar.value(mayHavePrintedKey()).toBool())
        return QCoreApplication::translate("talv::process::EarlierPrint", "an earlier dispatch may have printed it");
    return QString();
}

QStringList dispatchStateKeys()
{
    QStringList keys;
    for (const char *key : kDispatchStateKeys)
        keys.append(QLatin1String(key));
    return keys;
}

QJsonObject withoutDispatchState(QJsonObject job)
{
    const QStringList keys = dispatchStateKeys();
    for (const QString &key : keys)
        job.remove(key);
    const QJsonValue optionsValue = job.value(QStringLiteral("options"));
    if (optionsValue.isObject()) {
        QJsonObject options = optionsValue.toObject();
        for (const QString &key : keys)
            options.remove(key);
        // toObject() gave a copy, so the stripped options must be put back to take effect.
        job.insert(QStringLiteral("options"), options);
    }
    return job;
}

} // namespace talv::process
