#include "operators/EcommerceWorkspace.h"

#include "operators/OperatorTexts_p.h"
#include "operators/ToolFiles.h"

#include <QRegularExpression>

namespace quorvel::operators {

namespace {

QString fileSafe(const QString &text)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]+"));
    QString safe = text;
    return safe.replace(unsafe, QStringLiteral("-"));
}

} // namespace

QList<EcommerceQueue> ecommerceQueues()
{
    return {
        { QStringLiteral("incoming"), OperatorTexts::tr("Incoming") },
        { QStringLiteral("mapped"), OperatorTexts::tr("Mapped") },
        { QStringLiteral("proof-required"), OperatorTexts::tr("Proof required") },
        { QStringLiteral("production-ready"), OperatorTexts::tr("Production ready") },
        { QStringLiteral("error"), OperatorTexts::tr("Error") },
        { QStringLiteral("archive"), OperatorTexts::tr("Archive") },
    };
}

bool ensureEcommerceWorkspace(const QString &workspaceField)
{
    const QDir workspace = workspaceDirFromField(workspaceField);
    if (!workspace.exists() && !QDir().mkpath(workspace.absolutePath()))
        return false;
    static const char *const folders[]
        = { "ecommerce/incoming", "ecommerce/mappings", "ecommerce/mapped", "ecommerce/proof-required",
              "ecommerce/production-ready", "ecommerce/error", "ecommerce/archive", "logs" };
    for (const char *folder : folders) {
        if (!workspace.mkpath(QLatin1String(folder)))
            return false;
    }
    return true;
}

QDir ecommerceRootDir(const QString &workspaceField)
{
    return QDir(workspaceDirFromField(workspaceField).absoluteFilePath(QStringLiteral("ecommerce")));
}

QStringList validateEcommerceOrderJson(const QJsonObject &order)
{
    static const QStringList sources = { QStringLiteral("shopify"), QStringLiteral("woocommerce"),
        QStringLiteral("webhook"), QStringLiteral("manual") };
    QStringList problems;
    if (order.value(QStringLiteral("format")).toString() != QLatin1String("TALV_ECOMMERCE_ORDER"))
        problems << QStringLiteral("format must be TALV_ECOMMERCE_ORDER");
    if (!sources.contains(order.value(QStringLiteral("source")).toString()))
        problems << QStringLiteral("source must be shopify, woocommerce, webhook or manual");
    if (order.value(QStringLiteral("orderId")).toString().trimmed().isEmpty())
        problems << QStringLiteral("orderId is required");
    if (order.value(QStringLiteral("sku")).toString().trimmed().isEmpty())
        problems << QStringLiteral("sku is required");
    if (jsonInt(order.value(QStringLiteral("quantity"))) < 1)
        problems << QStringLiteral("quantity must be greater than zero");
    return problems;
}

QString orderFileName(const QString &orderId)
{
    return fileSafe(orderId) + QStringLiteral(".order.json");
}

QString skuMappingFileName(const QString &sku)
{
    QString name = fileSafe(sku.trimmed());
    if (name.isEmpty())
        name = QStringLiteral("sku");
    return name + QStringLiteral(".mapping.json");
}

QJsonObject applySkuMapping(const QJsonObject &order, const QJsonObject &mapping, const QString &sku,
    const QString &mappingFileName, QString *route)
{
    QJsonObject variables = order.value(QStringLiteral("variables")).toObject();
    const QJsonObject defaults = mapping.value(QStringLiteral("defaultVariables")).toObject();
    for (auto it = defaults.constBegin(); it != defaults.constEnd(); ++it) {
        if (!variables.contains(it.key()))
            variables.insert(it.key(), it.value());
    }

    QJsonObject mapped = order;
    const QJsonValue templateId = mapping.value(QStringLiteral("templateId"));
    mapped.insert(QStringLiteral("templateId"),
        templateId.isString() ? templateId.toString() : order.value(QStringLiteral("templateId")).toString());
    mapped.insert(QStringLiteral("variables"), variables);
    mapped.insert(QStringLiteral("mappedSku"), sku);
    mapped.insert(QStringLiteral("mappingAppliedAt"), isoTimestampUtc());
    mapped.insert(
        QStringLiteral("mappingSource"), QString(QStringLiteral("ecommerce/mappings/") + mappingFileName));

    if (route) {
        const QJsonValue defaultRoute = mapping.value(QStringLiteral("defaultRoute"));
        if (defaultRoute.isString())
            *route = defaultRoute.toString();
        else
            *route = order.value(QStringLiteral("proofRequired")) == QJsonValue(false)
                ? QStringLiteral("production-ready")
                : QStringLiteral("proof-required");
    }
    return mapped;
}

} // namespace quorvel::operators
