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
    QString problem; // why the file could not be read (English, after "it"); empty when it was
};

// Creates the workspace, then "ecommerce/incoming", "mappings", "mapped", "proof-required",
// "production-ready", "error", "archive" and "logs", stopping at the first that fails.
bool ensureEcommerceWorkspace(const QString &workspaceField);
// The "ecommerce" folder of the workspace; neither tested nor created.
QDir ecommerceRootDir(const QString &workspaceField);

// The problems of an order record, in a fixed order; empty when it passes.
QStringList validateEcommerceOrderJson(const QJsonObject &order);

// "<id>.order.json" with the id escaped so that distinct ids give distinct names that stay in
// their queue folder: A-Z, a-z, 0-9, "_", "-" and "." are kept (a leading "." is escaped, so
// no order is a hidden file), every other character is written as "%XX" per UTF-8 byte.
// An empty id gives "order.order.json".
QString orderFileName(const QString &orderId);
// "<sku>.mapping.json" from the trimmed SKU, escaped the same way; "sku" when nothing is left.
QString skuMappingFileName(const QString &sku);
// The names earlier versions gave: every run of other characters made one "-", which let
// "#1001" and "/1001" (or "AB 12/x" and "AB-12-x") share a file. Only read, never written.
QString legacyOrderFileName(const QString &orderId);
QString legacySkuMappingFileName(const QString &sku);

// Where an order with this id is written in a queue folder: its own name, or the name an
// earlier version gave it when that file holds this same order. False, with *error, when the
// name is taken by a file that holds another order or cannot be read.
bool orderWritePath(const QDir &queue, const QString &orderId, QString *path, QString *error);

// The mapping of a SKU in the mappings folder, found under its name or its earlier name. A
// file counts only when its "sku" (if it has one) is this SKU, so that one product never gets
// another's template.
struct SkuMappingLookup
{
    bool found = false;
    QString fileName; // of the file found, or of the one that could not be used
    QJsonObject mapping;
    QString problem; // English, when a file is there but cannot be used
};
SkuMappingLookup findSkuMapping(const QDir &mappings, const QString &sku);

// Where the mapping of a SKU is written: its own name. False, with *error, when that file
// holds another SKU's mapping or cannot be read. *legacyPath names a file of the earlier name
// holding this SKU's mapping, which the new file supersedes (empty when there is none).
bool skuMappingWritePath(
    const QDir &mappings, const QString &sku, QString *path, QString *legacyPath, QString *error);

// The order with the mapping applied: missing variables filled from "defaultVariables",
// "templateId" from the mapping, and the "mappedSku", "mappingAppliedAt" and "mappingSource"
// stamps. *route receives the queue folder the mapped order goes to.
QJsonObject applySkuMapping(const QJsonObject &order, const QJsonObject &mapping, const QString &sku,
    const QString &mappingFileName, QString *route);

} // namespace quorvel::operators
