#pragma once

#include <QByteArray>
#include <QRectF>
#include <QRegularExpression>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <zlib.h>

#include <cmath>
#include <optional>

namespace talv {
namespace plugins {

// Every road that takes image bytes (a file of any name, a merge field's file, embedded data, a
// paste, a drop, an import) asks these functions, so that one document is treated alike
// wherever it comes from: what is SVG is decided by the bytes, never by a name, and an SVG is
// drawn only after svgCheck() has passed it.

enum class SvgText { Plain, Inflated, TooLarge, Damaged };

inline bool isGzipData(const QByteArray &data)
{
    return data.startsWith("\x1f\x8b");
}

// The document of SVG bytes as Qt SVG reads it: gzip-compressed artwork (".svgz") inflated, at
// most limit bytes, before Qt SVG sees it (left to itself it inflates without bound). A document
// compressed twice is damaged: Qt SVG would inflate it again.
inline SvgText svgDocument(const QByteArray &bytes, qint64 limit, QByteArray *document)
{
    if (!isGzipData(bytes)) {
        *document = bytes;
        return SvgText::Plain;
    }
    z_stream stream {};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return SvgText::Damaged;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    document->clear();
    char chunk[64 * 1024];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        document->append(chunk, qsizetype(sizeof chunk - stream.avail_out));
        if (document->size() > limit) {
            inflateEnd(&stream);
            document->clear();
            return SvgText::TooLarge;
        }
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || isGzipData(*document)) {
        document->clear();
        return SvgText::Damaged;
    }
    return SvgText::Inflated;
}

// Whether data is SVG by what it holds: a gzip stream (Qt's image reader takes every one for
// compressed SVG and hands it to its SVG reader), or text, in any Unicode encoding, whose first
// character after white space opens markup. No raster format starts so, and Qt's own test for SVG
// (markup within the first characters) only ever claims data this one claims too.
inline bool isSvgData(const QByteArray &data)
{
    if (isGzipData(data))
        return true;
    const QByteArray head = data.left(256);
    const std::optional<QStringConverter::Encoding> encoding
        = QStringConverter::encodingForData(head, char16_t('<'));
    QStringDecoder decode(encoding.value_or(QStringConverter::Utf8));
    const QString text = decode(head);
    for (const QChar c : text) {
        if (c == QChar::ByteOrderMark || c == QLatin1Char(' ') || c == QLatin1Char('\t')
            || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            continue;
        return c == QLatin1Char('<');
    }
    return false;
}

// SVG data: URIs inside data: URIs are looked into this deep; deeper nesting is refused.
constexpr int svgDataNestingLimit = 4;

// Something an SVG document makes Qt SVG open outside itself, or why it could not be told.
struct SvgReference
{
    enum Kind {
        None, // nothing outside
        Outside, // element names target outside the document
        TooDeep, // SVG data: URIs nested beyond svgDataNestingLimit
        Unreadable, // a compressed SVG data: URI that is damaged or inflates beyond the limit
    };
    Kind kind = None;
    QString element; // "image", "use" or "?xml-stylesheet?"
    QString target; // what it names (a data: URI cut short)
    int depth = 0; // 0: the document itself; n: an SVG inside n data: URIs

    bool isNull() const { return kind == None; }
};

namespace detail {

// What a reference names, for messages: a data: URI cut short, since its payload may be
// megabytes, and any other value kept within reason.
inline QString shortReference(const QString &value)
{
    const qsizetype limit = value.startsWith(QLatin1String("data")) ? 60 : 1024;
    return value.size() > limit ? value.left(limit - 3) + QStringLiteral("...") : value;
}

// The name without its prefix. Qt SVG reads without namespace processing, so a document that
// uses the xlink prefix without declaring it is still drawn, and read here alike.
inline QStringView localName(QStringView name)
{
    const qsizetype colon = name.lastIndexOf(QLatin1Char(':'));
    return colon < 0 ? name : name.mid(colon + 1);
}

inline SvgReference svgReferenceAt(const QByteArray &document, qint64 limit, int depth)
{
    const auto found = [depth](SvgReference::Kind kind, const QString &element, const QString &target) {
        SvgReference reference;
        reference.kind = kind;
        reference.element = element;
        reference.target = shortReference(target);
        reference.depth = depth;
        return reference;
    };
    QXmlStreamReader reader(document);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // Qt SVG reads the style sheet that this instruction names.
        if (token == QXmlStreamReader::ProcessingInstruction
            && reader.processingInstructionTarget() == QLatin1String("xml-stylesheet")) {
            static const QRegularExpression href(QStringLiteral("href\\s*=\\s*([\"'])(.*?)\\1"));
            const QString data = reader.processingInstructionData().toString();
            const QRegularExpressionMatch match = href.match(data);
            return found(SvgReference::Outside, QStringLiteral("?xml-stylesheet?"),
                match.hasMatch() ? match.captured(2) : data.trimmed());
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        // Only these elements make Qt SVG open what they name: an <image> its picture, a <use>
        // what it clones. Every other link (<a>, a gradient's or pattern's template, a text path)
        // is never followed outside the document, so it is no danger.
        const QStringView name = localName(reader.name());
        const bool image = name == QLatin1String("image");
        if (!image && name != QLatin1String("use"))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute &attribute : attributes) {
            if (localName(attribute.name()) != QLatin1String("href"))
                continue;
            // Qt SVG trims the value as well.
            const QString value = attribute.value().toString().trimmed();
            if (value.isEmpty())
                continue;
            if (!image) {
                if (!value.startsWith(QLatin1Char('#')))
                    return found(SvgReference::Outside, QStringLiteral("use"), value);
                continue;
            }
            // As Qt SVG reads an image: a value that starts with "data" is inline data, taken
            // from after the last "base64," (nothing is drawn without one) and decoded by
            // content, so an SVG there is read with its own references; anything else names a
            // file, even a "#fragment".
            if (!value.startsWith(QLatin1String("data")))
                return found(SvgReference::Outside, QStringLiteral("image"), value);
            const qsizetype payload = value.lastIndexOf(QLatin1String("base64,"));
            if (payload < 0)
                continue;
            // Told by its start, so that a large raster picture is not decoded whole on every
            // draw; a start that decodes to too little to tell is decoded whole.
            const QStringView encoded = QStringView(value).mid(payload + 7);
            const QByteArray start = QByteArray::fromBase64(encoded.left(4096).toLatin1());
            if (!isSvgData(start.size() >= 260 || encoded.size() <= 4096 ? start
                                                                          : QByteArray::fromBase64(encoded.toLatin1())))
                continue;
            const QByteArray data = QByteArray::fromBase64(encoded.toLatin1());
            if (depth + 1 > svgDataNestingLimit)
                return found(SvgReference::TooDeep, QStringLiteral("image"), value);
            QByteArray inner;
            if (svgDocument(data, limit, &inner) >= SvgText::TooLarge)
                return found(SvgReference::Unreadable, QStringLiteral("image"), value);
            const SvgReference nested = svgReferenceAt(inner, limit, depth + 1);
            if (!nested.isNull())
                return nested;
        }
    }
    return SvgReference();
}

} // namespace detail

// The first thing an (inflated) SVG document makes Qt SVG open outside itself while it reads
// the document: a file, a pipe or a device named here would be read by every road that draws
// the artwork, so artwork is drawn only without such references. SVGs inside data: URIs are
// looked into, inflated at most limit bytes each.
inline SvgReference svgOutsideReference(const QByteArray &document, qint64 limit)
{
    return detail::svgReferenceAt(document, limit, 0);
}

// The one check of SVG bytes before Qt SVG may read them: the document (inflated when
// compressed) and what it refers to outside itself. Only a document whose text is Plain or
// Inflated and whose reference is null may be drawn.
struct SvgCheck
{
    SvgText text = SvgText::Damaged;
    QByteArray document;
    SvgReference reference;

    bool drawable() const { return text < SvgText::TooLarge && reference.isNull(); }
};

inline SvgCheck svgCheck(const QByteArray &bytes, qint64 limit)
{
    SvgCheck check;
    check.text = svgDocument(bytes, limit, &check.document);
    if (check.text < SvgText::TooLarge)
        check.reference = svgOutsideReference(check.document, limit);
    return check;
}

namespace detail {

// Millimetres of a length in physical units ("10mm", "1.5in", "72pt"), or 0 for any other
// length: none, no unit, pixels, per cent or font-relative.
inline double physicalLengthMm(QStringView text)
{
    static const QRegularExpression length(
        QStringLiteral("^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)(mm|cm|in|pt|pc)\\s*$"));
    const QRegularExpressionMatch match = length.match(text.toString());
    if (!match.hasMatch())
        return 0;
    static const struct
    {
        const char *unit;
        double mm;
    } units[] = { { "mm", 1 }, { "cm", 10 }, { "in", 25.4 }, { "pt", 25.4 / 72 }, { "pc", 25.4 / 6 } };
    const double value = match.capturedView(1).toDouble();
    for (const auto &unit : units) {
        if (match.capturedView(2) == QLatin1String(unit.unit))
            return std::isfinite(value) && value > 0 ? value * unit.mm : 0;
    }
    return 0;
}

inline bool isUsableSize(const QSizeF &size)
{
    return std::isfinite(size.width()) && std::isfinite(size.height()) && size.width() > 0
        && size.height() > 0;
}

} // namespace detail

// Size used when the artwork states none.
constexpr double svgFallbackSideMm = 25.0;

// The artwork's physical size in millimetres, the one rule of every road (import, reset to the
// natural size, paste): the root element's width and height when both are physical lengths;
// otherwise Qt SVG's view box when it has an area, else its default size, one user unit or
// pixel a point (1/72 inch); svgFallbackSideMm square when neither has one. Qt SVG's own
// default size is no physical size: it reads millimetres at 90 units an inch.
inline QSizeF svgSizeMm(const QByteArray &document, const QRectF &viewBox, const QSize &defaultSize)
{
    QXmlStreamReader reader(document);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const QSizeF declared(detail::physicalLengthMm(attributes.value(QLatin1String("width"))),
            detail::physicalLengthMm(attributes.value(QLatin1String("height"))));
        if (detail::isUsableSize(declared))
            return declared;
        break;
    }
    const QSizeF size = detail::isUsableSize(viewBox.size()) ? viewBox.size() : QSizeF(defaultSize);
    if (!detail::isUsableSize(size))
        return QSizeF(svgFallbackSideMm, svgFallbackSideMm);
    return QSizeF(size.width() * 25.4 / 72.0, size.height() * 25.4 / 72.0);
}

} // namespace plugins
} // namespace talv
