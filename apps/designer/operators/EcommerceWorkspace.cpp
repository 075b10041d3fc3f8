/*
 * Chooses the file an order or SKU mapping is read from or written to, checks orders, and merges a
 * mapping into an order. Only folders are created here: the write-path functions pick a name and
 * leave the writing to the caller. Names come in two forms, an escaped one for new files and a
 * legacy one that is tried second. Since names can still coincide, the id or SKU stored inside a
 * file is compared before the file is used. The lookup result of findSkuMapping supplies the
 * mapping and file name that applySkuMapping takes.
 */
#include "operators/EcommerceWorkspace.h"

#include "operators/OperatorTexts_p.h"
#include "operators/ToolFiles.h"

#include <QRegularExpression>

namespace quorvel::operators {

namespace {

// Must keep producing exactly these names, or files stored under them are no longer found. A run
// of other characters becomes one "-", but a "-" already in the text is not merged with it: "a
// /-b" gives "a--b".
QString legacyFileSafe(const QString &text)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]+"));
    QString safe = text;
    return safe.replace(unsafe, QStringLiteral("-"));
}

// Bytes of a multi-byte UTF-8 character fall outside all these ranges, whether char is signed or
// not, so they are escaped.
bool isKeptByte(char c, bool first)
{
    if (c == '.')
        return !first;
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// One-to-one: "%" itself is never kept, so an escape cannot be mistaken for a kept text.
QString escapedFileBase(const QString &text)
{
    // Works on bytes, not characters, so each escape is exactly two hex digits: "/1001" becomes
    // "%2F1001" and ".x" becomes "%2Ex". The uchar cast below keeps a byte above 0x7F from being
    // sign-extended into a longer number.
    const QByteArray bytes = text.toUtf8();
    QString escaped;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (isKeptByte(c, i == 0))
            escaped += QLatin1Char(c);
        else
            escaped += QStringLiteral("%%1").arg(uint(uchar(c)), 2, 16, QLatin1Char('0')).toUpper();
    }
    return escaped;
}

// Gives an empty string when "orderId" is missing or is not a JSON string, so a numeric id never
// matches a real one.
QString orderIdOf(const QJsonObject &order)
{
    return order.value(QStringLiteral("orderId")).toString();
}

} // namespace

// The folder names are repeated as literals in ensureEcommerceWorkspace and as routes in
// applySkuMapping; change them together. The labels are for display only.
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

// Can be repeated on an existing workspace, because mkpath succeeds for a folder that is already
// there. Folders made before a failure stay.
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

// Collects every problem instead of stopping at the first. Text fields must be JSON strings: an
// orderId of 1001 without quotes reads as empty and is reported as required. The source comparison
// is case-sensitive, so "Shopify" fails.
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
    // The id is not trimmed, unlike a SKU: " 7" gives "%207.order.json". An empty id shares its
    // name with the id "order", which is one reason orderWritePath compares the stored id.
    const QString base = escapedFileBase(orderId);
    return (base.isEmpty() ? QStringLiteral("order") : base) + QStringLiteral(".order.json");
}

QString skuMappingFileName(const QString &sku)
{
    QString name = escapedFileBase(sku.trimmed());
    if (name.isEmpty())
        name = QStringLiteral("sku");
    return name + QStringLiteral(".mapping.json");
}

QString legacyOrderFileName(const QString &orderId)
{
    return legacyFileSafe(orderId) + QStringLiteral(".order.json");
}

QString legacySkuMappingFileName(const QString &sku)
{
    QString name = legacyFileSafe(sku.trimmed());
    if (name.isEmpty())
        name = QStringLiteral("sku");
    return name + QStringLiteral(".mapping.json");
}

// Sets *path only on success and *error only on failure. Success may name an existing file of the
// same order, so a caller that must not overwrite silently has to check for it.
bool orderWritePath(const QDir &queue, const QString &orderId, QString *path, QString *error)
{
    const QString own = queue.filePath(orderFileName(orderId));
    RecordFileState state = RecordFileState::Read;
    QString problem;
    const QJsonObject there = readRecordFile(own, &state, &problem);
    if (state == RecordFileState::Read) {
        if (orderIdOf(there) != orderId) {
            *error = QStringLiteral("%1 already holds order \"%2\"").arg(own, orderIdOf(there));
            return false;
        }
    } else if (state != RecordFileState::Missing) {
        *error = QStringLiteral("%1 is taken and %2").arg(own, problem);
        return false;
    } else {
        // An order stored by an earlier version under its old name is replaced in place,
        // never doubled.
        const QString legacyName = legacyOrderFileName(orderId);
        // Ids made only of kept characters usually have one name for both forms, already tested
        // above. A legacy name with a leading dot, as an empty id gives, is passed over.
        if (legacyName != orderFileName(orderId) && !legacyName.startsWith(QLatin1Char('.'))) {
            const QJsonObject old = readRecordFile(queue.filePath(legacyName), &state);
            // The id must match because legacy names are shared: "#1001" and "/1001" both give
            // "-1001.order.json". If another order is there, or the file cannot be read, the
            // escaped name is used instead.
            if (state == RecordFileState::Read && orderIdOf(old) == orderId) {
                *path = queue.filePath(legacyName);
                return true;
            }
        }
    }
    *path = own;
    return true;
}

// Three outcomes: found, a problem with the file's name, or neither when no file fits. The escaped
// name comes first, so it wins when both files exist.
SkuMappingLookup findSkuMapping(const QDir &mappings, const QString &sku)
{
    const QString trimmed = sku.trimmed();
    SkuMappingLookup lookup;
    QStringList names = { skuMappingFileName(trimmed) };
    if (legacySkuMappingFileName(trimmed) != names.first())
        names << legacySkuMappingFileName(trimmed);
    for (const QString &name : names) {
        RecordFileState state = RecordFileState::Read;
        QString problem;
        const QJsonObject mapping = readRecordFile(mappings.filePath(name), &state, &problem);
        if (state == RecordFileState::Missing)
            continue;
        const QJsonValue storedSku = mapping.value(QStringLiteral("sku"));
        if (state == RecordFileState::Read && storedSku.isString()
            && storedSku.toString().trimmed() != trimmed)
            continue; // another product's mapping under a shared old name
        if (state != RecordFileState::Read)
            lookup.problem = problem;
        else if (mapping.isEmpty())
            lookup.problem = QStringLiteral("holds no mapping (no \"templateId\")");
        // An unusable file ends the search rather than falling through to the legacy name, so a
        // damaged mapping is reported and not quietly replaced by an older one.
        if (!lookup.problem.isEmpty()) {
            lookup.fileName = name;
            return lookup;
        }
        lookup.found = true;
        lookup.fileName = name;
        lookup.mapping = mapping;
        return lookup;
    }
    return lookup;
}

// *legacyPath is only reported, never removed here. A legacy file without a "sku" string is not
// reported, since nothing in it shows which SKU it belongs to, although findSkuMapping would
// accept it.
bool skuMappingWritePath(
    const QDir &mappings, const QString &sku, QString *path, QString *legacyPath, QString *error)
{
    const QString trimmed = sku.trimmed();
    const QString own = mappings.filePath(skuMappingFileName(trimmed));
    legacyPath->clear();
    RecordFileState state = RecordFileState::Read;
    QString problem;
    const QJsonValue there = readRecordFile(own, &state, &problem).value(QStringLiteral("sku"));
    if (state == RecordFileState::Read && there.isString() && there.toString().trimmed() != trimmed) {
        *error = QStringLiteral("%1 already holds the mapping of SKU \"%2\"").arg(own, there.toString());
        return false;
    }
    if (state != RecordFileState::Read && state != RecordFileState::Missing) {
        *error = QStringLiteral("%1 is taken and %2").arg(own, problem);
        return false;
    }
    const QString legacy = mappings.filePath(legacySkuMappingFileName(trimmed));
    if (legacy != own) {
        const QJsonValue old = readRecordFile(legacy, &state).value(QStringLiteral("sku"));
        if (state == RecordFileState::Read && old.isString() && old.toString().trimmed() == trimmed)
            *legacyPath = legacy;
    }
    *path = own;
    return true;
}

// Works on a copy, so the order passed in stays unchanged. Values the order already has win over
// the defaults, even when they are empty or null. Applying a mapping again replaces the stamps.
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
    // A mapping without a string "templateId" leaves the order's own in place; if neither has one,
    // an empty string is stored.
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
