#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include <zlib.h>

namespace talv {
namespace plugins {

enum class SvgText { Plain, Inflated, TooLarge, Damaged };

// The document of SVG bytes as Qt SVG reads it: gzip-compressed artwork (".svgz") inflated, at
// most limit bytes, before Qt SVG sees it (left to itself it inflates without bound). A document
// compressed twice is damaged: Qt SVG would inflate it again.
inline SvgText svgDocument(const QByteArray &bytes, qint64 limit, QByteArray *document)
{
    const auto isGzip = [](const QByteArray &data) { return data.startsWith("\x1f\x8b"); };
    if (!isGzip(bytes)) {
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
    if (status != Z_STREAM_END || isGzip(*document)) {
        document->clear();
        return SvgText::Damaged;
    }
    return SvgText::Inflated;
}

// The first reference of an (inflated) SVG document to anything outside it, which Qt SVG would
// open while it reads the document: an href of any element that is neither a fragment of the
// document ("#id") nor a data: URI, or a style sheet processing instruction. Empty when there is
// none. A file, a pipe or a device named here would be read by every road that draws the artwork,
// so artwork is drawn only without such references.
inline QString svgOutsideReference(const QByteArray &document)
{
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::ProcessingInstruction
            && reader.processingInstructionTarget() == QLatin1String("xml-stylesheet"))
            return reader.processingInstructionData().toString().trimmed();
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute &attribute : attributes) {
            if (attribute.name() != QLatin1String("href"))
                continue;
            const QString value = attribute.value().toString().trimmed();
            if (value.isEmpty() || value.startsWith(QLatin1Char('#'))
                || value.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
                continue;
            return value;
        }
    }
    return QString();
}

} // namespace plugins
} // namespace talv
