/*
 * Assembles the production ticket, one JSON record of the document, the print run, the operator's
 * checks, the readiness verdict and the preflight. buildProductionTicket drives it: it counts the
 * objects and gathers the spot colours once, and uses those results both for the reported figures
 * and for the checks. The helpers for sheet feed and media colour return an empty object when
 * their section does not apply, and the key is then left out. Route and printer names are stored
 * untranslated, so the record does not depend on the interface language. No state survives a call;
 * everything comes from the form and the files it names.
 */
#include "production/ProductionTicket.h"

#include "production/ProductionPreflight.h"
#include "production/ProductionReadiness.h"
#include "production/ProductionTexts_p.h"

#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelEllipseObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelLineObject.h"
#include "model/ModelObject.h"
#include "model/ModelTextObject.h"
#include "prepress/SeparationRenderer.h"
#include "templates/Template.h"

#include <talv/plugins/IPrinterProfilePlugin.h>
#include <talv/plugins/PluginGuard.h>

#include <QJsonArray>
#include <QUuid>

#include <iterator>

namespace quorvel::production {

namespace {

// The route entries, in ProductionRoute order.
const char *const kRoutes[] = {
    QT_TRANSLATE_NOOP("quorvel::MainWindow", "TALV RIP hotfolder / NanoPi"),
    QT_TRANSLATE_NOOP("quorvel::MainWindow", "RIP package export"),
    QT_TRANSLATE_NOOP("quorvel::MainWindow", "Official printer driver"),
    QT_TRANSLATE_NOOP("quorvel::MainWindow", "PDF/TIFF handoff"),
    QT_TRANSLATE_NOOP("quorvel::MainWindow", "Queue only"),
};

// The kind of an object is the first class of this list it belongs to.
QString objectKind(const model::ModelObject *object)
{
    // qobject_cast yields null for an object of another class, so each test falls through to the
    // next. The words returned are the keys of "objectTypes", and the "validateBarcodes" check
    // looks up "barcode" among them; renaming that word here would turn the check off without an
    // error.
    if (qobject_cast<const model::ModelTextObject *>(object))
        return QStringLiteral("text");
    if (qobject_cast<const model::ModelBarcodeObject *>(object))
        return QStringLiteral("barcode");
    if (qobject_cast<const model::ModelImageObject *>(object))
        return QStringLiteral("image");
    if (qobject_cast<const model::ModelLineObject *>(object))
        return QStringLiteral("line");
    if (qobject_cast<const model::ModelBoxObject *>(object))
        return QStringLiteral("box");
    if (qobject_cast<const model::ModelEllipseObject *>(object))
        return QStringLiteral("ellipse");
    return QStringLiteral("object");
}

// Visible and hidden add up to total, and so do the numbers in types. The two ink counts overlap
// and must not be added together.
struct ObjectCounts
{
    int total = 0;
    int visible = 0;
    int hidden = 0;
    int locked = 0;
    int white = 0;
    int underprintOrMask = 0;
    // Holds only the kinds that occur; a reader has to take a missing key as 0.
    QJsonObject types;
};

// Without a document all counts stay 0 and types stays empty, so the ticket can still be built.
ObjectCounts countObjects(const model::Model *document)
{
    ObjectCounts counts;
    if (!document)
        return counts;
    for (const model::ModelObject *object : document->objectList()) {
        ++counts.total;
        if (object->isVisible())
            ++counts.visible;
        else
            ++counts.hidden;
        if (object->isLocked())
            ++counts.locked;
        const model::WhiteInkSettings white = object->whiteInkSettings();
        // An object counts once however many of these settings it has. With printWhite alone it is
        // counted here and not below; with mask or underprint it is counted in both.
        if (white.printWhite || white.mask || white.underprint)
            ++counts.white;
        // excludeUnderprint alone counts here but not as white, because it puts down no white
        // itself.
        if (white.underprint || white.excludeUnderprint || white.mask)
            ++counts.underprintOrMask;
        const QString kind = objectKind(object);
        // A kind seen for the first time has no value yet, so toInt(0) gives 0 and 1 is stored;
        // the second object of that kind makes it 2.
        counts.types.insert(kind, counts.types.value(kind).toInt(0) + 1);
    }
    return counts;
}

// One entry per spot colour the separation renderer collects, so the ticket lists the same colours
// the separations are made from. Without a document the array is empty.
QJsonArray spotColorsJson(const model::Model *document)
{
    QJsonArray spots;
    if (!document)
        return spots;
    for (const model::SpotColor &spot : model::SeparationRenderer::collectSpotColors(*document)) {
        QJsonObject entry;
        entry.insert(QStringLiteral("name"), spot.name);
        // A colour without a library is recorded under "User", so the member is never an empty
        // string.
        entry.insert(
            QStringLiteral("library"), spot.library.isEmpty() ? QStringLiteral("User") : spot.library);
        // HexRgb leaves out the alpha value; pure red is written as "#ff0000".
        entry.insert(QStringLiteral("alternateColor"), spot.alternateColor.name(QColor::HexRgb).toLower());
        entry.insert(QStringLiteral("tintPercent"), spot.tintPercent);
        spots.append(entry);
    }
    return spots;
}

// The plug-in must not be null. Both of its calls run inside one guard, so a failing plug-in costs
// the ticket its profile values but not the ticket itself.
QJsonObject printerProfileJson(talv::plugins::IPrinterProfilePlugin *plugin, const QString &model)
{
    talv::plugins::PrinterProfile profile;
    talv::plugins::PrinterCapabilities capabilities;
    if (!talv::plugins::guardPluginCall([&] {
            profile = plugin->defaultProfile(model);
            capabilities = plugin->capabilities(model);
        })) {
        // The first call may already have filled the profile when the second one fails. Both are
        // reset, so the record never mixes real values with defaults.
        profile = talv::plugins::PrinterProfile();
        capabilities = talv::plugins::PrinterCapabilities();
    }
    const QVariantMap &options = profile.options;
    QJsonObject json;
    json.insert(QStringLiteral("profileId"), profile.id);
    json.insert(QStringLiteral("profileName"), profile.name);
    json.insert(QStringLiteral("defaultDpi"), profile.dpi);
    json.insert(QStringLiteral("defaultColorMode"), profile.colorMode);
    json.insert(QStringLiteral("whiteChannel"), capabilities.whiteChannel);
    json.insert(QStringLiteral("maxWidthMm"), capabilities.maxWidthMm);
    json.insert(QStringLiteral("maxLabelLengthMm"), capabilities.maxLabelLengthMm);
    // An option the plug-in leaves out takes the default given here: a target of 5000 labels, RIP
    // recommended, no fallback to the official driver.
    json.insert(QStringLiteral("shortRunTargetMaxLabels"),
        options.value(QStringLiteral("shortRunTargetMaxLabels"), kShortRunLimit).toInt());
    json.insert(
        QStringLiteral("ripRecommended"), options.value(QStringLiteral("ripRecommended"), true).toBool());
    json.insert(QStringLiteral("officialDriverFallbackSupported"),
        options.value(QStringLiteral("officialDriverFallbackSupported"), false).toBool());
    return json;
}

} // namespace

// Makes a new random UUID at each call, 36 characters with its hyphens.
QString newRecordId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The switch decides, not the time: a time left in the form while scheduling is off is ignored and
// the text is empty.
QString scheduledAtText(bool scheduleEnabled, const QDateTime &scheduleTime)
{
    return scheduleEnabled ? isoUtc(scheduleTime) : QString();
}

// An empty result means that the printer is not sheet-fed, and callers test for that before they
// insert the section. Kind or flag count here; the printer family alone does not.
QJsonObject buildSheetFeedJson(const ProductionTicketForm &form)
{
    if (!isSheetFedCapabilities(selectedPrinterCapabilities(form.printerPlugins, form.targetPrinter)))
        return {};
    QJsonObject feed;
    feed.insert(QStringLiteral("sheetFed"), true);
    feed.insert(QStringLiteral("feedSource"), form.feedSourceText);
    feed.insert(QStringLiteral("pageFormat"), form.pageFormatText);
    feed.insert(QStringLiteral("whiteChannel"), false);
    return feed;
}

// A profile and a custom text can both be present, and then both are recorded. With neither, and
// no sheet feed, the object is empty.
QJsonObject buildMediaProfileJson(const ProductionTicketForm &form)
{
    QJsonObject media;
    // A profile with an empty id is treated like no profile at all, the same rule by which
    // productionMediaText ignores its name.
    if (form.mediaProfile && !form.mediaProfile->id.isEmpty()) {
        const talv::plugins::MediaProfile &profile = *form.mediaProfile;
        media.insert(QStringLiteral("id"), profile.id);
        media.insert(QStringLiteral("name"), profile.name);
        media.insert(QStringLiteral("material"), profile.material);
        media.insert(QStringLiteral("sensor"), profile.sensing);
        media.insert(QStringLiteral("widthMm"), profile.widthMm);
        media.insert(QStringLiteral("gapMm"), profile.gapMm);
        // Properties come last, so a property of the same name replaces a member above.
        for (auto it = profile.properties.constBegin(); it != profile.properties.constEnd(); ++it)
            media.insert(it.key(), QJsonValue::fromVariant(it.value()));
    }
    // Inserted after the profile's properties, so a typed name wins over a property called
    // "customName"; the same goes for "sheetFeed" below.
    const QString custom = form.customMediaText.trimmed();
    if (!custom.isEmpty())
        media.insert(QStringLiteral("customName"), custom);
    const QJsonObject feed = buildSheetFeedJson(form);
    if (!feed.isEmpty())
        media.insert(QStringLiteral("sheetFeed"), feed);
    return media;
}

// Every call yields a new job id and creation time, so saving the same form twice gives two
// distinct tickets. QJsonObject sorts its keys, so the order of the inserts does not show in the
// result.
QJsonObject buildProductionTicket(const ProductionTicketForm &form)
{
    model::Model *document = form.document;
    const ObjectCounts counts = countObjects(document);
    const QJsonArray spots = spotColorsJson(document);

    QJsonObject documentJson;
    documentJson.insert(QStringLiteral("name"), document ? document->shortName() : QString());
    documentJson.insert(QStringLiteral("file"), document ? document->fileName() : QString());
    // A document that is present must have a template, since its name is read without a test; only
    // a missing document is caught, with empty texts.
    documentJson.insert(QStringLiteral("template"), document ? document->tmplate()->name() : QString());
    documentJson.insert(QStringLiteral("labelWidthMm"), labelWidthMm(document));
    documentJson.insert(QStringLiteral("labelHeightMm"), labelHeightMm(document));
    documentJson.insert(QStringLiteral("objectsTotal"), counts.total);
    documentJson.insert(QStringLiteral("objectsVisible"), counts.visible);
    documentJson.insert(QStringLiteral("objectsHidden"), counts.hidden);
    documentJson.insert(QStringLiteral("objectsLocked"), counts.locked);
    documentJson.insert(QStringLiteral("objectTypes"), counts.types);

    QJsonObject color;
    color.insert(QStringLiteral("whiteObjects"), counts.white);
    color.insert(QStringLiteral("underprintOrMaskObjects"), counts.underprintOrMask);
    color.insert(QStringLiteral("spotColorCount"), spots.size());
    color.insert(QStringLiteral("spotColors"), spots);

    QJsonObject production;
    production.insert(QStringLiteral("quantity"), form.quantity);
    production.insert(QStringLiteral("targetPrinter"), form.targetPrinter);
    // The lookup needs the exact model text. A printer no plug-in serves gets no "printerProfile"
    // member, while its name stands in "targetPrinter" all the same.
    if (talv::plugins::IPrinterProfilePlugin *plugin = form.printerPlugins.value(form.targetPrinter, nullptr))
        production.insert(QStringLiteral("printerProfile"), printerProfileJson(plugin, form.targetPrinter));
    production.insert(QStringLiteral("route"), productionRouteName(form.routeIndex));
    production.insert(
        QStringLiteral("scheduledAt"), scheduledAtText(form.scheduleEnabled, form.scheduleTime));
    production.insert(QStringLiteral("media"), productionMediaText(form.customMediaText, form.mediaProfile));
    production.insert(QStringLiteral("mediaProfile"), buildMediaProfileJson(form));
    // The feed settings appear twice when they apply: here and inside "mediaProfile", both built
    // from the same form.
    const QJsonObject sheetFeed = buildSheetFeedJson(form);
    if (!sheetFeed.isEmpty())
        production.insert(QStringLiteral("sheetFeed"), sheetFeed);
    const QJsonObject mediaColor = buildMediaColorManagementJson(form.mediaProfile);
    if (!mediaColor.isEmpty())
        production.insert(QStringLiteral("color"), mediaColor);
    production.insert(QStringLiteral("operator"), form.operatorText.trimmed());
    production.insert(QStringLiteral("dataFile"), form.dataFilePath.trimmed());
    production.insert(QStringLiteral("recordFirst"), form.recordFirst);
    production.insert(QStringLiteral("recordLast"), form.recordLast);
    // recordFirst and recordLast are written as they stand even when the range is off; the 0 here
    // tells a reader that they did not apply.
    production.insert(QStringLiteral("dataRecordTotal"), form.recordRangeEnabled ? form.recordMaximum : 0);
    production.insert(QStringLiteral("selectedRecordCount"), computeSelectedRecordCount(form));
    // The two counts treat a disabled range differently. A quantity of 200 with records 10 to 12
    // gives 3 selected and 600 labels; with the range off it gives 0 selected and 200 labels.
    production.insert(QStringLiteral("estimatedLabelCount"), computeEstimatedLabelCount(form));
    production.insert(
        QStringLiteral("proofApproval"), checkApprovedBatProof(form.requireApprovedBat, form.proofPath));
    production.insert(QStringLiteral("notes"), form.notesText.trimmed());
    production.insert(QStringLiteral("shortRunLimit"), kShortRunLimit);

    // Points for the operator, derived from the form and the counts. They block nothing; the
    // readiness section below decides whether the job can be queued.
    QJsonObject checks;
    checks.insert(QStringLiteral("proofBeforeFullRun"), form.requireApprovedBat);
    checks.insert(QStringLiteral("previewMergeRecords"), !form.dataFilePath.trimmed().isEmpty());
    checks.insert(QStringLiteral("previewWhiteAndSpotSeparations"), counts.white >= 1 || !spots.isEmpty());
    checks.insert(
        QStringLiteral("validateBarcodes"), counts.types.value(QStringLiteral("barcode")).toInt(0) > 0);
    // True for the hotfolder, the RIP package and "Queue only"; false for the printer driver and
    // the PDF/TIFF handoff. The comparison relies on the first two routes standing before
    // OfficialDriver, so a reordered enum changes this check as well as the names.
    checks.insert(QStringLiteral("confirmHotfolderOrQueue"),
        form.routeIndex < int(ProductionRoute::OfficialDriver)
            || form.routeIndex == int(ProductionRoute::QueueOnly));

    // Evaluated once for the whole section, so "status", "canQueueRenderJob" and the two lists
    // agree with each other. Warnings alone leave the status at "queueable".
    const ProductionReadiness readiness = evaluateProductionReadiness(form);
    QJsonObject readinessJson;
    readinessJson.insert(QStringLiteral("status"),
        readiness.isQueueable() ? QStringLiteral("queueable") : QStringLiteral("blocked"));
    readinessJson.insert(QStringLiteral("canQueueRenderJob"), readiness.isQueueable());
    readinessJson.insert(
        QStringLiteral("blockingIssues"), QJsonArray::fromStringList(readiness.blockingIssues));
    readinessJson.insert(QStringLiteral("warnings"), QJsonArray::fromStringList(readiness.warnings));

    QJsonObject ticket;
    ticket.insert(QStringLiteral("format"), QStringLiteral("TALV_PRODUCTION_TICKET"));
    ticket.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    ticket.insert(QStringLiteral("schema"), QStringLiteral("com.talv.quillmark.production-ticket.v1"));
    ticket.insert(QStringLiteral("jobId"), newRecordId());
    ticket.insert(QStringLiteral("createdAt"), isoUtcNow());
    ticket.insert(QStringLiteral("product"), QStringLiteral("Quillmark Vidavav"));
    ticket.insert(QStringLiteral("document"), documentJson);
    ticket.insert(QStringLiteral("production"), production);
    ticket.insert(QStringLiteral("colorAndPrepress"), color);
    ticket.insert(QStringLiteral("operatorChecks"), checks);
    ticket.insert(QStringLiteral("readiness"), readinessJson);
    ticket.insert(QStringLiteral("preflight"), buildProductionPreflight(form));
    return ticket;
}

// Returns the untranslated source text for a caller to translate, or null for an index outside the
// table; with five routes the valid indexes are 0 to 4.
const char *productionRouteSourceText(int routeIndex)
{
    return routeIndex >= 0 && routeIndex < int(std::size(kRoutes)) ? kRoutes[routeIndex] : nullptr;
}

QString productionRouteName(int routeIndex)
{
    // fromLatin1 turns a null pointer into a null string, so an unknown route is recorded as empty
    // text.
    return QString::fromLatin1(productionRouteSourceText(routeIndex));
}

// Only the placeholder entry is translated, for display. Model names are returned unchanged, and
// the ticket stores the form's own text because the plug-in lookup depends on an exact match.
QString targetPrinterText(const QString &targetPrinter)
{
    return targetPrinter == QLatin1String(kOtherPrinter) ? ProductionTexts::tr(kOtherPrinter) : targetPrinter;
}

} // namespace quorvel::production
