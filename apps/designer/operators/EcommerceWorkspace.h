#pragma once

#include <QDir>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// The e-commerce order queues of a workspace: folder tree, order check, file names and the
// application of a SKU-to-template mapping. Every function takes the workspace field's text
// and recomputes its paths, so an edited field counts from the next call.
namespace quorvel::operators {

// One order queue: its folder below "ecommerce" and its translated display label.
struct EcommerceQueue
{
    QString folder;
    QString label;
};
// incoming, mapped, proof-required, production-ready, error, archive.
QList<EcommerceQueue> ecommerceQueues();

// One listed order file.
struct EcommerceOrderEntry
{
    QString queue; // display label of the queue it was found in
    QString path; // absolute
    QJsonObject order; // empty when the file holds no JSON object
};

// Creates the workspace, then "ecommerce/incoming", "mappings", "mapped", "proof-required",
// "production-ready", "error", "archive" and "logs", stopping at the first that fails.
bool ensureEcommerceWorkspace(const QString &workspaceField);
// The "ecommerce" folder of the workspace; neither tested nor created.
QDir ecommerceRootDir(const QString &workspaceField);

// The problems of an order record, in a fixed order; empty when it passes.
QStringList validateEcommerceOrderJson(const QJsonObject &order);

// "<id>.order.json" with every run of characters other than A-Z, a-z, 0-9, ".", "_" and "-"
// made one "-", so the name always stays inside its queue folder.
QString orderFileName(const QString &orderId);
// "<sku>.mapping.json" made file-safe the same way, "sku" when nothing is left.
QString skuMappingFileName(const QString &sku);

// The order with the mapping applied: missing variables filled from "defaultVariables",
// "templateId" from the mapping, and the "mappedSku", "mappingAppliedAt" and "mappingSource"
// stamps. *route receives the queue folder the mapped order goes to.
QJsonObject applySkuMapping(const QJsonObject &order, const QJsonObject &mapping, const QString &sku,
    const QString &mappingFileName, QString *route);

} // namespace quorvel::operators
