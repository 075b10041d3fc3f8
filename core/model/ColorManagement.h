#pragma once

#include "model/CmykColor.h"
#include "model/ColorManagementOptions.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>

namespace quorvel::model {

// What an ICC profile is, as its header says.
struct IccProfileDescription
{
    // The four-letter profile class: "prtr" output, "mntr" display, "scnr" input, "spac" colour
    // space, "abst" abstract, "link" device link, "nmcl" named colours.
    QString deviceClass;
    // The data colour space: "CMYK", "RGB", "GRAY", "Lab", ...
    QString colorSpace;
    // Channels of the data colour space: 4 for CMYK, 3 for RGB, 1 for grey.
    int channels = 0;
};

// The one door to ICC colour management (lcms2). Stateless: profiles and transforms
// live for one call. When a profile or transform is unusable, conversions fall back
// to plain arithmetic so that callers always get a colour.
class ColorManagement
{
public:
    ColorManagement() = delete;

    static bool isAvailable();
    static QString engineName();
    static QStringList supportedRenderingIntents();

    // An empty or blank path is valid (no profile chosen).
    static bool isValidProfile(const QString &path, QString *error = nullptr);
    // The one rule for the destination profile of a print, proof, RIP package or audit: a file
    // that LittleCMS opens as an output ("prtr") profile with CMYK data, as a press or printer is.
    // False otherwise, with a reason that names the profile. An empty or blank path (no profile
    // chosen) passes.
    static bool isCmykOutputProfile(const QString &path, QString *error = nullptr);
    // The same rule on a profile's header.
    static bool isCmykOutput(const IccProfileDescription &description);
    // The bytes of a profile: false, with the reason, when they are no profile LittleCMS opens.
    static bool describeProfile(
        const QByteArray &data, IccProfileDescription *description, QString *error = nullptr);

    static CmykColor convertRgbToCmyk(
        const QColor &color, const ColorManagementOptions &options, QString *error = nullptr);
    // Many colours through one transform: each result equals converting that colour alone,
    // without opening the profiles once per colour.
    static QVector<CmykColor> convertRgbToCmyk(
        const QVector<QRgb> &colors, const ColorManagementOptions &options, QString *error = nullptr);

    // Soft proof: RGB to the destination CMYK space and back to display RGB.
    static QImage applyIccPreviewTransform(
        const QImage &image, const ColorManagementOptions &options, QStringList *messages = nullptr);
};

} // namespace quorvel::model
