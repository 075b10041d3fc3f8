/*
 * Builds the JSON record of a ticket's production checks and works out what the media profile's
 * ICC paths mean for its output. The pass or fail status comes from the readiness evaluation
 * alone; the width, white-ink, proof, sheet-media and colour sections are set beside it and do not
 * change it. The sheet section and the colour section both ask mediaDestinationProfileProblem
 * about the destination, so they judge it by one rule. No state is kept between calls, and the
 * file tests describe the disk at the moment of the call.
 */
#include "production/ProductionPreflight.h"

#include "production/ProductionReadiness.h"
#include "production/ProductionTexts_p.h"

#include "model/ColorManagement.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QStandardPaths>

namespace quorvel::production {

namespace {

// Slack for rounding in millimetre values: against a limit of 100, a width of 100.005 still fits
// and 100.02 does not.
constexpr double kWidthToleranceMm = 0.01;

// A limit of zero or less counts as no limit known, so the check passes instead of failing every
// label.
bool fits(double width, double limit)
{
    return limit <= 0 || width <= limit + kWidthToleranceMm;
}

// A missing profile and a missing key both give empty text, so callers need only one isEmpty test.
QString property(const std::optional<talv::plugins::MediaProfile> &profile, const char *key)
{
    return profile ? profile->properties.value(QLatin1String(key)).toString() : QString();
}

} // namespace

QString okiMediaProfilesFolder()
{
    // The empty test matters: QDir of an empty path means the working directory, and the answer
    // would then point at an "oki-media" folder there.
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return appData.isEmpty() ? QString() : QDir(appData).absoluteFilePath(QStringLiteral("oki-media"));
}

QString mediaDestinationProfileProblem(const std::optional<talv::plugins::MediaProfile> &mediaProfile)
{
    const QString destination = property(mediaProfile, "destinationIccPath");
    QString problem;
    // The path is tested first, so no profile is examined when none is named. Callers read an
    // empty answer as usable, which relies on the colour check filling in its reason whenever it
    // returns false.
    if (destination.isEmpty() || model::ColorManagement::isCmykOutputProfile(destination, &problem))
        return QString();
    return problem;
}

QJsonObject buildMediaColorManagementJson(const std::optional<talv::plugins::MediaProfile> &mediaProfile)
{
    const QString source = property(mediaProfile, "sourceIccPath");
    const QString destination = property(mediaProfile, "destinationIccPath");
    // The empty object is the signal for "nothing configured": the preflight and the render job
    // test it and leave their colour section out.
    if (source.isEmpty() && destination.isEmpty())
        return {};
    // Stays "CMYK" when only a source profile is named; a named destination replaces it with
    // "ICC-CMYK" or "unusable".
    QString outputColorSpace = QStringLiteral("CMYK");
    if (!destination.isEmpty())
        outputColorSpace = mediaDestinationProfileProblem(mediaProfile).isEmpty()
            ? QStringLiteral("ICC-CMYK")
            : QStringLiteral("unusable");
    QJsonObject color;
    color.insert(QStringLiteral("colorManagement"), true);
    color.insert(QStringLiteral("engine"), model::ColorManagement::engineName());
    color.insert(QStringLiteral("engineAvailable"), model::ColorManagement::isAvailable());
    // Tells only that a source profile is named; whether its file is there is told by
    // "sourceIccExists" below.
    color.insert(QStringLiteral("sourceColorSpace"),
        source.isEmpty() ? QStringLiteral("sRGB") : QStringLiteral("ICC"));
    color.insert(QStringLiteral("outputColorSpace"), outputColorSpace);
    color.insert(QStringLiteral("renderingIntent"), QStringLiteral("relative-colorimetric"));
    color.insert(QStringLiteral("blackPointCompensation"), true);
    color.insert(QStringLiteral("mediaProfileId"), mediaProfile ? mediaProfile->id : QString());
    // The path and existence keys are written only for a named profile, so a reader must take
    // their absence as not configured, not as a missing file.
    if (!source.isEmpty()) {
        color.insert(QStringLiteral("sourceIccPath"), source);
        color.insert(QStringLiteral("sourceIccExists"), QFileInfo::exists(source));
    }
    if (!destination.isEmpty()) {
        color.insert(QStringLiteral("destinationIccPath"), destination);
        color.insert(QStringLiteral("destinationIccExists"), QFileInfo::exists(destination));
    }
    return color;
}

QJsonObject buildProductionPreflight(const ProductionTicketForm &form)
{
    const ProductionReadiness readiness = evaluateProductionReadiness(form);
    const talv::plugins::PrinterCapabilities capabilities
        = selectedPrinterCapabilities(form.printerPlugins, form.targetPrinter);
    // Without a chosen profile a default one stands in, so the width and id below can be read
    // without a test.
    const talv::plugins::MediaProfile media = form.mediaProfile.value_or(talv::plugins::MediaProfile());
    // An empty model name is taken as the sign that no printer profile was found for the target.
    const bool printerLoaded = !capabilities.model.isEmpty();

    const double width = labelWidthMm(form.document);
    QJsonObject widthCheck;
    widthCheck.insert(QStringLiteral("labelWidthMm"), width);
    widthCheck.insert(QStringLiteral("printerMaxWidthMm"), capabilities.maxWidthMm);
    widthCheck.insert(QStringLiteral("mediaWidthMm"), media.widthMm);
    widthCheck.insert(QStringLiteral("fitsPrinter"), fits(width, capabilities.maxWidthMm));
    widthCheck.insert(QStringLiteral("fitsMedia"), fits(width, media.widthMm));

    const int whiteObjects = whiteInkObjectCount(form.document);
    QJsonObject whiteCheck;
    whiteCheck.insert(QStringLiteral("whiteObjectCount"), whiteObjects);
    whiteCheck.insert(QStringLiteral("printerHasWhiteChannel"), capabilities.whiteChannel);
    // The conditional applies to the whole "&&" expression. Three white objects on a loaded
    // printer without a white channel give false; no white objects, or a printer that is not
    // loaded, give true, and "printerProfileLoaded" tells the latter case apart.
    whiteCheck.insert(
        QStringLiteral("valid"), whiteObjects >= 1 && printerLoaded ? capabilities.whiteChannel : true);

    QJsonObject preflight;
    preflight.insert(
        QStringLiteral("status"), readiness.isQueueable() ? QStringLiteral("pass") : QStringLiteral("fail"));
    preflight.insert(QStringLiteral("blockingIssues"), QJsonArray::fromStringList(readiness.blockingIssues));
    preflight.insert(QStringLiteral("warnings"), QJsonArray::fromStringList(readiness.warnings));
    preflight.insert(QStringLiteral("widthCheck"), widthCheck);
    preflight.insert(QStringLiteral("whiteCheck"), whiteCheck);
    preflight.insert(
        QStringLiteral("proofApprovalCheck"), checkApprovedBatProof(form.requireApprovedBat, form.proofPath));
    preflight.insert(QStringLiteral("printerProfileLoaded"), printerLoaded);
    // A profile without an id counts as not loaded, although its width and properties are still
    // used in the other sections.
    preflight.insert(
        QStringLiteral("mediaProfileLoaded"), form.mediaProfile && !form.mediaProfile->id.isEmpty());

    if (isSheetFedPrinterSelected(form.printerPlugins, form.targetPrinter)) {
        const bool external = hasExternalOkiMediaProfile(form.mediaProfile);
        const QString destination = property(form.mediaProfile, "destinationIccPath");
        // A folder at this path also counts as existing; it then goes on to the destination rule
        // below.
        const bool destinationExists = !destination.isEmpty() && QFileInfo::exists(destination);
        QJsonObject oki;
        oki.insert(QStringLiteral("printerFamily"), QStringLiteral("OKI CMYK Sheet"));
        oki.insert(QStringLiteral("externalMediaProfile"), external);
        oki.insert(QStringLiteral("mediaProfileId"), media.id);
        oki.insert(QStringLiteral("mediaType"), property(form.mediaProfile, "mediaType"));
        oki.insert(QStringLiteral("feedSource"), form.feedSourceText);
        oki.insert(QStringLiteral("pageFormat"), form.pageFormatText);
        oki.insert(QStringLiteral("sourceFile"), property(form.mediaProfile, "sourceFile"));
        oki.insert(QStringLiteral("profileFolder"), okiMediaProfilesFolder());
        oki.insert(QStringLiteral("sourceIccPath"), property(form.mediaProfile, "sourceIccPath"));
        oki.insert(QStringLiteral("destinationIccPath"), destination);
        oki.insert(QStringLiteral("destinationIccExists"), destinationExists);
        // Existence is tested before usability, so an absent file reads "missing-file" and
        // "unusable" is kept for one that is there but fails the destination rule.
        QString iccStatus = QStringLiteral("not-configured");
        if (!destination.isEmpty() && !destinationExists)
            iccStatus = QStringLiteral("missing-file");
        else if (!destination.isEmpty())
            iccStatus = mediaDestinationProfileProblem(form.mediaProfile).isEmpty()
                ? QStringLiteral("ready")
                : QStringLiteral("unusable");
        oki.insert(QStringLiteral("iccStatus"), iccStatus);
        // Speaks only of where the media profile came from: "external-profile" can stand beside an
        // "iccStatus" of "missing-file".
        oki.insert(QStringLiteral("status"),
            external ? QStringLiteral("external-profile") : QStringLiteral("generic-preset"));
        oki.insert(QStringLiteral("recommendation"),
            external
                ? ProductionTexts::tr("OKI sheet media profile loaded from external JSON.")
                : ProductionTexts::tr("Generic OKI sheet media preset. For production, import the official "
                                      "OKI media definitions or a calibrated shop profile."));
        preflight.insert(QStringLiteral("okiSheetMediaCheck"), oki);
    }

    const QJsonObject color = buildMediaColorManagementJson(form.mediaProfile);
    // Written in both cases, so a reader can rely on this flag before looking for the optional
    // section.
    preflight.insert(QStringLiteral("mediaColorManagementConfigured"), !color.isEmpty());
    if (!color.isEmpty())
        preflight.insert(QStringLiteral("mediaColorManagement"), color);
    return preflight;
}

} // namespace quorvel::production
