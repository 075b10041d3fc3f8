/*
 * Converts RGB colours to CMYK ink through LittleCMS, inspects ICC profiles and renders a CMYK
 * preview of an image. A conversion builds a short-lived transform object from the options, runs
 * 8-bit RGBA through it and scales the percentages it gives to 0..1. Without a usable destination
 * or transform, plain arithmetic supplies the colours and the error text tells the caller so. The
 * preview reduces an image to its distinct colours, sends them through the bulk conversion and
 * turns the inks back into screen colours by arithmetic.
 */
#include "model/ColorManagement.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QVector>

#include <lcms2.h>

#include <algorithm>

namespace quorvel::model {

namespace {

// One row feeds both the list of supported ids and the lookup, so an intent added to the table is
// offered and accepted at once.
struct IntentRow
{
    // Must be lower case, because the lookup lowers the requested id before comparing.
    const char *id;
    cmsUInt32Number lcmsIntent;
};

// Listed in the order callers show them; the first one is the default.
constexpr IntentRow kIntents[] = {
    { "relative-colorimetric", INTENT_RELATIVE_COLORIMETRIC },
    { "perceptual", INTENT_PERCEPTUAL },
    { "saturation", INTENT_SATURATION },
    { "absolute-colorimetric", INTENT_ABSOLUTE_COLORIMETRIC },
};

// Tolerates case and surrounding blanks: " Perceptual " finds "perceptual". An empty or unknown id
// gives relative colorimetric, which has to stay in step with the first row of the table.
cmsUInt32Number lcmsIntentFor(const QString &id)
{
    const QString key = id.trimmed().toLower();
    for (const IntentRow &row : kIntents) {
        if (key == QLatin1String(row.id))
            return row.lcmsIntent;
    }
    return INTENT_RELATIVE_COLORIMETRIC;
}

double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

// Conversion without profiles: black takes what the brightest channel lacks, and the other inks
// share the rest. For r 0.5, g 0.25, b 0, black is 0.5 and rest 0.5, which gives cyan 0, magenta
// 0.5 and yellow 1.
CmykColor fallbackCmyk(const QColor &color)
{
    const double r = color.redF();
    const double g = color.greenF();
    const double b = color.blueF();
    CmykColor out;
    out.alpha = color.alphaF();
    out.black = 1.0 - std::max({ r, g, b });
    // Pure black would make the divisor below zero, so it returns early with the three coloured
    // inks at 0.
    if (out.black >= 1.0) {
        out.black = 1.0;
        return out;
    }
    const double rest = 1.0 - out.black;
    out.cyan = (1.0 - r - out.black) / rest;
    out.magenta = (1.0 - g - out.black) / rest;
    out.yellow = (1.0 - b - out.black) / rest;
    return out;
}

// Copies the header facts into a plain struct, so the result outlives the profile. The handle
// stays open and remains the caller's to close.
IccProfileDescription describe(cmsHPROFILE profile)
{
    // A signature packs four characters into 32 bits, first character highest: 0x434D594B gives
    // "CMYK". Shorter names are padded with blanks, so trimming turns "RGB " into "RGB", the form
    // that comparisons expect.
    const auto signatureText = [](quint32 signature) {
        QByteArray text(4, ' ');
        for (int i = 0; i < 4; ++i)
            text[i] = char((signature >> (24 - 8 * i)) & 0xff);
        return QString::fromLatin1(text).trimmed();
    };
    const cmsColorSpaceSignature space = cmsGetColorSpace(profile);
    IccProfileDescription description;
    description.deviceClass = signatureText(quint32(cmsGetDeviceClass(profile)));
    description.colorSpace = signatureText(quint32(space));
    description.channels = int(cmsChannelsOf(space));
    return description;
}

// Returns null when LittleCMS cannot open the file; otherwise the caller must close the handle.
cmsHPROFILE openProfile(const QString &path)
{
    return cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
}

// The profiles and the transform of one conversion run: 8-bit RGBA in (alpha ignored),
// CMYK doubles out in percent. Everything is released on destruction.
class RgbToCmykTransform
{
public:
    // Failure is reported through isValid() and error(), not by an exception. The object is then
    // still complete, so its destructor releases whatever was opened before the failure.
    explicit RgbToCmykTransform(const ColorManagementOptions &options)
    {
        // With no source profile chosen, the input is taken as sRGB.
        mSource = options.sourceIccPath.trimmed().isEmpty() ? cmsCreate_sRGBProfile()
                                                            : openProfile(options.sourceIccPath);
        mDestination = openProfile(options.destinationIccPath);
        if (!mSource || !mDestination) {
            mError = QStringLiteral("LittleCMS could not open the ICC transform profiles.");
            return;
        }
        const cmsUInt32Number flags = options.blackPointCompensation ? cmsFLAGS_BLACKPOINTCOMPENSATION : 0;
        // The two format constants fix the buffer layout that transform() relies on: four bytes
        // per colour in, four doubles out. LittleCMS refuses a profile whose colour space does not
        // fit its format, so an RGB destination ends in the error below.
        mTransform = cmsCreateTransform(
            mSource, TYPE_RGBA_8, mDestination, TYPE_CMYK_DBL, lcmsIntentFor(options.renderingIntent), flags);
        if (!mTransform)
            mError = QStringLiteral("LittleCMS could not create the RGB to CMYK transform.");
    }

    ~RgbToCmykTransform()
    {
        // Each handle is tested because the constructor may have stopped before setting it.
        if (mTransform)
            cmsDeleteTransform(mTransform);
        if (mDestination)
            cmsCloseProfile(mDestination);
        if (mSource)
            cmsCloseProfile(mSource);
    }

    // A copy would hold the same handles and release them a second time.
    RgbToCmykTransform(const RgbToCmykTransform &) = delete;
    RgbToCmykTransform &operator=(const RgbToCmykTransform &) = delete;

    // Must be true before transform() is called, which passes the handle on unchecked.
    bool isValid() const { return mTransform != nullptr; }
    QString error() const { return mError; }

    // rgba: count * 4 bytes; ink: count * 4 doubles.
    void transform(const uchar *rgba, double *ink, cmsUInt32Number count) const
    {
        cmsDoTransform(mTransform, rgba, ink, count);
    }

private:
    cmsHPROFILE mSource = nullptr;
    cmsHPROFILE mDestination = nullptr;
    cmsHTRANSFORM mTransform = nullptr;
    QString mError;
};

// The engine gives floating-point ink in percent.
CmykColor cmykFromInk(const double *ink, double alpha)
{
    CmykColor out;
    out.cyan = clamp01(ink[0] / 100.0);
    out.magenta = clamp01(ink[1] / 100.0);
    out.yellow = clamp01(ink[2] / 100.0);
    out.black = clamp01(ink[3] / 100.0);
    out.alpha = alpha;
    return out;
}

// Simple screen approximation in which black adds to each ink: cyan 0.2 with black 0.5 leaves red
// at 0.3. The sum is capped at 1, so heavy ink ends at 0 instead of going negative.
QRgb displayRgb(const CmykColor &cmyk)
{
    const double r = clamp01(1.0 - std::min(1.0, cmyk.cyan + cmyk.black));
    const double g = clamp01(1.0 - std::min(1.0, cmyk.magenta + cmyk.black));
    const double b = clamp01(1.0 - std::min(1.0, cmyk.yellow + cmyk.black));
    return QColor::fromRgbF(r, g, b, clamp01(cmyk.alpha)).rgba();
}

// Qt's vectorised fills (QImage::fill among them) can return with the upper halves of the
// AVX registers dirty; until something clears them every SSE instruction of the process,
// the engine's pow() included, runs several times slower. Clear them before a long run.
void clearUpperVectorState()
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    // Static, so the processor is asked once per process. The test is needed because vzeroupper is
    // an illegal instruction on a processor without AVX.
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        asm volatile("vzeroupper" ::: "memory");
#endif
}

// Blank stands for "no profile chosen" throughout, so a path of spaces is treated like an empty
// one.
bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

} // namespace

bool ColorManagement::isAvailable()
{
    return true;
}

QString ColorManagement::engineName()
{
    return QStringLiteral("LittleCMS");
}

QStringList ColorManagement::supportedRenderingIntents()
{
    QStringList ids;
    for (const IntentRow &row : kIntents)
        ids << QLatin1String(row.id);
    return ids;
}

// Checks only that LittleCMS can open the file; class and colour space are left to
// isCmykOutputProfile(). The error is cleared first, so text in it after the call belongs to this
// call.
bool ColorManagement::isValidProfile(const QString &path, QString *error)
{
    if (error)
        error->clear();
    if (isBlank(path))
        return true;
    // Also false for a folder, which then gets this message instead of the one about opening.
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = QStringLiteral("ICC profile file does not exist.");
        return false;
    }
    cmsHPROFILE profile = openProfile(path);
    if (!profile) {
        if (error)
            *error = QStringLiteral("LittleCMS could not open the ICC profile.");
        return false;
    }
    cmsCloseProfile(profile);
    return true;
}

bool ColorManagement::isCmykOutputProfile(const QString &path, QString *error)
{
    if (error)
        error->clear();
    if (isBlank(path))
        return true;
    // Wraps a reason in the sentence that names the profile and returns false, so each check can
    // refuse in one statement. Passing both values in one arg() call keeps a "%2" within the path
    // from being replaced.
    const auto refuse = [error, &path](const QString &why) {
        if (error)
            *error = QCoreApplication::translate("quorvel::model::ColorManagement",
                "The destination ICC profile %1 cannot be used: %2")
                         .arg(path, why);
        return false;
    };
    if (!QFileInfo(path).isFile())
        return refuse(QCoreApplication::translate("quorvel::model::ColorManagement", "it is no file."));
    cmsHPROFILE profile = openProfile(path);
    if (!profile)
        return refuse(QCoreApplication::translate(
            "quorvel::model::ColorManagement", "LittleCMS could not open it as an ICC profile."));
    // The description holds its own strings, so the profile can be closed before the verdict and
    // no return path has to remember it.
    const IccProfileDescription description = describe(profile);
    cmsCloseProfile(profile);
    if (isCmykOutput(description))
        return true;
    return refuse(QCoreApplication::translate("quorvel::model::ColorManagement",
        "it is not a CMYK output profile (its class is \"%1\", its colour space \"%2\").")
                      .arg(description.deviceClass, description.colorSpace));
}

// Both parts are needed: an output profile may hold RGB data, and a CMYK profile may be of another
// class, such as a device link.
bool ColorManagement::isCmykOutput(const IccProfileDescription &description)
{
    return description.deviceClass == QLatin1String("prtr") && description.colorSpace == QLatin1String("CMYK");
}

bool ColorManagement::describeProfile(
    const QByteArray &data, IccProfileDescription *description, QString *error)
{
    if (error)
        error->clear();
    // The header alone is 128 bytes, and a profile says its own length first: a file shorter
    // than that is cut off.
    const auto declaredSize = [&data]() {
        quint32 size = 0;
        for (int i = 0; i < 4; ++i)
            size = (size << 8) | uchar(data.at(i));
        return size;
    };
    // The size test comes first because the length is read from the first four bytes without a
    // check of its own. 132 bytes cover the header and the four-byte tag count after it, and
    // "acsp" at offset 36 is the mark of an ICC profile. Data longer than the declared length
    // passes.
    if (data.size() < 132 || data.mid(36, 4) != "acsp" || declaredSize() > quint32(data.size())) {
        if (error)
            *error = QStringLiteral("The file is not an ICC profile.");
        return false;
    }
    cmsHPROFILE profile = cmsOpenProfileFromMem(data.constData(), cmsUInt32Number(data.size()));
    if (!profile) {
        if (error)
            *error = QStringLiteral("LittleCMS could not open the ICC profile.");
        return false;
    }
    // The description may be null when the caller wants only the verdict; on failure it is left
    // untouched.
    if (description)
        *description = describe(profile);
    cmsCloseProfile(profile);
    return true;
}

// A colour is returned in every case, so a non-empty error is the only sign that it came from the
// arithmetic fallback.
CmykColor ColorManagement::convertRgbToCmyk(
    const QColor &color, const ColorManagementOptions &options, QString *error)
{
    if (error)
        error->clear();
    if (isBlank(options.destinationIccPath)) {
        if (error)
            *error = QStringLiteral("No destination CMYK ICC profile was provided.");
        return fallbackCmyk(color);
    }
    const RgbToCmykTransform transform(options);
    if (!transform.isValid()) {
        if (error)
            *error = transform.error();
        return fallbackCmyk(color);
    }
    const uchar rgba[4]
        = { uchar(color.red()), uchar(color.green()), uchar(color.blue()), uchar(color.alpha()) };
    double ink[4] = { 0, 0, 0, 0 };
    transform.transform(rgba, ink, 1);
    return cmykFromInk(ink, color.alphaF());
}

// Results keep the order and number of the input, which lets callers match them by index.
QVector<CmykColor> ColorManagement::convertRgbToCmyk(
    const QVector<QRgb> &colors, const ColorManagementOptions &options, QString *error)
{
    if (error)
        error->clear();
    QVector<CmykColor> out(colors.size());
    // Fills the whole result by arithmetic. It is used only before the first block runs, so one
    // result never mixes both methods.
    const auto fallBack = [&](const QString &message) {
        if (error)
            *error = message;
        for (int i = 0; i < colors.size(); ++i)
            out[i] = fallbackCmyk(QColor::fromRgba(colors[i]));
        return out;
    };
    if (isBlank(options.destinationIccPath))
        return fallBack(QStringLiteral("No destination CMYK ICC profile was provided."));
    const RgbToCmykTransform transform(options);
    if (!transform.isValid())
        return fallBack(transform.error());

    clearUpperVectorState();
    // Fed in blocks so that the scratch buffers stay small for photos with millions of colours.
    constexpr int kBlock = 1024;
    // At 1024 colours a block takes 4 KiB of bytes and 32 KiB of doubles, both on the stack.
    uchar rgba[kBlock * 4];
    double ink[kBlock * 4];
    for (int start = 0; start < colors.size(); start += kBlock) {
        // The last block may be shorter: 2500 colours run as 1024, 1024 and 452.
        const int count = std::min(kBlock, int(colors.size()) - start);
        for (int i = 0; i < count; ++i) {
            const QRgb color = colors[start + i];
            rgba[4 * i] = uchar(qRed(color));
            rgba[4 * i + 1] = uchar(qGreen(color));
            rgba[4 * i + 2] = uchar(qBlue(color));
            rgba[4 * i + 3] = uchar(qAlpha(color));
        }
        transform.transform(rgba, ink, cmsUInt32Number(count));
        for (int i = 0; i < count; ++i)
            out[start + i] = cmykFromInk(ink + 4 * i, QColor::fromRgba(colors[start + i]).alphaF());
    }
    return out;
}

// Unlike the colour conversions, a blank destination does not lead to the arithmetic fallback
// here: the image comes back unchanged, with a message.
QImage ColorManagement::applyIccPreviewTransform(
    const QImage &image, const ColorManagementOptions &options, QStringList *messages)
{
    if (image.isNull())
        return image;
    if (isBlank(options.destinationIccPath)) {
        if (messages)
            messages->append(
                QStringLiteral("No destination CMYK ICC profile was provided; image was left unchanged."));
        return image;
    }

    clearUpperVectorState();
    // In this format each pixel is one QRgb with colour not multiplied by alpha, so scan lines can
    // be read as QRgb arrays. Pixels that differ only in alpha count as different colours.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage result(source.size(), QImage::Format_ARGB32);
    // A new image starts with default ratio and resolution; without these three calls the preview
    // could show or print at another size.
    result.setDevicePixelRatio(image.devicePixelRatio());
    result.setDotsPerMeterX(image.dotsPerMeterX());
    result.setDotsPerMeterY(image.dotsPerMeterY());

    const int width = source.width();
    const int height = source.height();

    // Pass 1: number the distinct source values. The hash maps a value to its index
    // in `unique` first and to its display value once the colours are converted.
    QHash<QRgb, QRgb> cache;
    // Widening before the multiplication keeps a large image from overflowing int. The cap of
    // 65536 entries avoids reserving one per pixel, and the hash grows if more colours turn up.
    cache.reserve(std::min(qsizetype(width) * height, qsizetype(1) << 16));
    QVector<QRgb> unique;
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            // For pixels A, B, A the hash ends as A to 0 and B to 1, and the list as A, B, so an
            // index in the hash is always a position in the list.
            auto it = cache.constFind(line[x]);
            if (it == cache.constEnd()) {
                cache.insert(line[x], QRgb(unique.size()));
                unique.append(line[x]);
            }
        }
    }

    // One transform for the whole image, fed every distinct colour in one run; the
    // engine converts each pixel independently, so this equals converting them one by one.
    QString conversionError;
    const QVector<CmykColor> inks = convertRgbToCmyk(unique, options, &conversionError);
    QVector<QRgb> converted(unique.size());
    for (int i = 0; i < unique.size(); ++i)
        converted[i] = displayRgb(inks[i]);

    // Replaces each index by the colour at that position. This may run only once, since afterwards
    // the values are colours and no longer valid indexes.
    for (auto it = cache.begin(); it != cache.end(); ++it)
        it.value() = converted[int(it.value())];

    // Pass 2: write the result.
    for (int y = 0; y < height; ++y) {
        // Reads the same converted source as pass 1, so every pixel has an entry and the lookup
        // never yields its default of 0.
        const QRgb *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        QRgb *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < width; ++x)
            out[x] = cache.value(in[x]);
    }

    if (messages) {
        messages->append(QStringLiteral("Applied ICC CMYK preview transform using %1 unique source color(s).")
                             .arg(cache.size()));
        // Tells the caller that the inks came from the arithmetic fallback, and why.
        if (!conversionError.isEmpty())
            messages->append(conversionError);
    }
    return result;
}

} // namespace quorvel::model
