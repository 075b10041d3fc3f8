/*
 * Checks queued e-commerce order files and chooses the route each valid one takes. Folder setup,
 * listing and JSON reading are delegated to one shared ProductionRecordWorkspace, configured here
 * with folders, a file pattern and messages. pendingJobs lists the orders in the incoming folder,
 * and processJob reads one, collects its faults and otherwise fills the result's metadata. It
 * reports the route but does not move the file itself.
 */
#include "EcommerceConnectorsPlugin.h"

#include "ProductionRecordWorkspace.h"

#include <talv/plugins/AutomationJobRules.h>

using talv::plugins::AutomationJob;
using talv::plugins::automationJobIntValue;
using talv::plugins::automationJobTextValue;
using talv::plugins::AutomationResult;
using talv::plugins::ProductionRecordWorkspace;

namespace {

// Used both in the workspace's folder list and by pendingJobs, so the folder that is prepared and
// the one that is listed stay the same.
const QString incomingOrders = QStringLiteral("ecommerce/incoming");

const ProductionRecordWorkspace &workspace()
{
    // Built on the first call and then shared by all plug-in instances; it is const and holds
    // configuration only.
    static const ProductionRecordWorkspace instance(
        { incomingOrders, QStringLiteral("ecommerce/mappings"), QStringLiteral("ecommerce/mapped"),
            QStringLiteral("ecommerce/proof-required"), QStringLiteral("ecommerce/production-ready"),
            QStringLiteral("ecommerce/error"), QStringLiteral("ecommerce/archive"), QStringLiteral("logs") },
        QStringLiteral("*.order.json"),
        { QStringLiteral("Could not create e-commerce workspace."),
            QStringLiteral("Could not create e-commerce folder '%1'."),
            QStringLiteral("ecommerceFoldersReady"),
            QStringLiteral("Could not open e-commerce order file '%1'."),
            QStringLiteral("E-commerce order file '%1' is not a JSON object.") });
    return instance;
}

// The comparison is exact and case-sensitive, so "Shopify" is not accepted.
bool isKnownSource(const QString &source)
{
    static const QStringList sources { QStringLiteral("shopify"), QStringLiteral("woocommerce"),
        QStringLiteral("webhook"), QStringLiteral("manual") };
    return sources.contains(source);
}

} // namespace

EcommerceConnectorsPlugin::EcommerceConnectorsPlugin()
    : ProductionPlugin("com.talv.plugins.ecommerce.connectors")
{ }

QString EcommerceConnectorsPlugin::automationType() const
{
    return QStringLiteral("ecommerce-connectors");
}

bool EcommerceConnectorsPlugin::prepareWorkspace(const QString &workspacePath, AutomationResult &result)
{
    return workspace().prepare(workspacePath, result);
}

QList<AutomationJob> EcommerceConnectorsPlugin::pendingJobs(const QString &workspacePath) const
{
    return workspace().list(
        workspacePath, incomingOrders, QStringLiteral("ecommerceQueue"), QStringLiteral("incoming"));
}

bool EcommerceConnectorsPlugin::processJob(const AutomationJob &job, AutomationResult &result)
{
    // The error list decides below whether the order fails, so errors left from an earlier job
    // would reject a good order.
    result = AutomationResult();
    const QJsonObject order = workspace().read(job.inputPath, result);
    // A record holding {} is read; the checks below name everything it lacks.
    if (!result.errors.isEmpty())
        return false;

    const auto value = [&order](const char *key) { return order.value(QLatin1String(key)); };
    const QString source = automationJobTextValue(value("source"));
    const QString orderId = automationJobTextValue(value("orderId"));
    const QString sku = automationJobTextValue(value("sku"));
    // A fallback of 0 lies below the minimum of 1, so a quantity that cannot be read is reported
    // by the check below.
    const int quantity = automationJobIntValue(value("quantity"), 0);

    // The checks do not stop at the first fault, so one run names everything wrong with the order.
    if (automationJobTextValue(value("format")) != QLatin1String("TALV_ECOMMERCE_ORDER"))
        result.errors.append(QStringLiteral("Order format must be TALV_ECOMMERCE_ORDER."));
    if (!isKnownSource(source))
        result.errors.append(QStringLiteral("source must be shopify, woocommerce, webhook or manual."));
    // Trimming serves only this test; the metadata receives orderId as it was read.
    if (orderId.trimmed().isEmpty())
        result.errors.append(QStringLiteral("orderId is required."));
    if (sku.trimmed().isEmpty())
        result.errors.append(QStringLiteral("sku is required for template routing."));
    if (quantity < 1)
        result.errors.append(QStringLiteral("quantity must be greater than zero."));
    if (!result.errors.isEmpty())
        return false;

    // Only an explicit false skips the customer's proof; anything unclear asks for one.
    const bool proofRequired = value("proofRequired") != QJsonValue(false);

    result.success = true;
    // The order file stays where it is, so the processing path equals the input path.
    result.processingPath = job.inputPath;
    QVariantMap &metadata = result.metadata;
    metadata.insert(QStringLiteral("orderId"), orderId);
    metadata.insert(QStringLiteral("source"), source);
    metadata.insert(QStringLiteral("sku"), sku);
    metadata.insert(QStringLiteral("quantity"), quantity);
    // A missing proofRequired, null, 0 or the text "false" all differ from the JSON value false
    // and give proof-required.
    metadata.insert(QStringLiteral("route"),
        proofRequired ? QStringLiteral("proof-required") : QStringLiteral("production-ready"));
    metadata.insert(QStringLiteral("processedAt"), ProductionRecordWorkspace::processedAt());
    return true;
}
