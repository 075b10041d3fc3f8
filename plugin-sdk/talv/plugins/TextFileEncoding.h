#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

namespace talv {
namespace plugins {

// The text of a delimited data file, decoded by its byte-order mark: UTF-16 little or big
// endian with one (what spreadsheet programs save as "Unicode text"), otherwise UTF-8 with or
// without one. The mark is not part of the text. False, with *error naming the encoding and
// the line (line ends LF, CRLF or CR) and saying how to save the file, when the bytes are not
// valid in that encoding: a file read as something it is not would give records of junk. A
// spreadsheet program's plain "CSV" is Windows-1252 and is refused so, with that way forward.
inline bool decodeTextFile(const QByteArray &bytes, QString *text, QString *error = nullptr)
{
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    qsizetype start = 0;
    qsizetype unit = 1;
    bool bigEndian = false;
    if (bytes.startsWith("\xFF\xFE")) {
        encoding = QStringConverter::Utf16LE;
        start = 2;
        unit = 2;
    } else if (bytes.startsWith("\xFE\xFF")) {
        encoding = QStringConverter::Utf16BE;
        start = 2;
        unit = 2;
        bigEndian = true;
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        start = 3;
    }
    const char *name = encoding == QStringConverter::Utf8 ? "UTF-8"
        : bigEndian                                        ? "UTF-16 big endian"
                                                           : "UTF-16 little endian";

    // The UTF-16 decoder passes surrogates through unpaired; they are checked here.
    const auto valid = [unit](QStringDecoder &decoder, const QString &decoded, qsizetype size) {
        if (decoder.hasError() || size % unit != 0)
            return false;
        for (qsizetype i = 0; i < decoded.size(); ++i) {
            const QChar c = decoded.at(i);
            if (c.isHighSurrogate() && i + 1 < decoded.size() && decoded.at(i + 1).isLowSurrogate())
                ++i;
            else if (c.isSurrogate())
                return false;
        }
        return true;
    };
    const QByteArrayView body = QByteArrayView(bytes).sliced(start);
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    const QString decoded = decoder.decode(body);
    if (valid(decoder, decoded, body.size())) {
        if (text)
            *text = decoded;
        return true;
    }

    // Find the line: decode line by line, each line on its own, up to the first that fails.
    auto codeAt = [&](qsizetype i) -> int {
        if (unit == 1)
            return uchar(body.at(i));
        const int a = uchar(body.at(i));
        const int b = i + 1 < body.size() ? uchar(body.at(i + 1)) : 0;
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    qint64 line = 1;
    qsizetype lineStart = 0;
    int previous = 0;
    for (qsizetype i = 0; i <= body.size(); i += unit) {
        const bool atEnd = i >= body.size();
        const int code = atEnd ? 0 : codeAt(i);
        if (!atEnd && code != '\n' && code != '\r') {
            previous = code;
            continue;
        }
        const qsizetype end = atEnd ? body.size() : i + unit;
        QStringDecoder lineDecoder(encoding, QStringConverter::Flag::Stateless);
        const QByteArrayView piece = body.sliced(lineStart, end - lineStart);
        const QString lineText = lineDecoder.decode(piece);
        if (!valid(lineDecoder, lineText, piece.size()))
            break;
        if (!atEnd && !(code == '\n' && previous == '\r'))
            ++line;
        previous = code;
        lineStart = end;
    }
    if (error)
        *error = QStringLiteral("the text is not valid %1 on line %2. Save the file as UTF-8 (or as UTF-16 with a "
                                "byte-order mark) and read it again.")
                     .arg(QLatin1String(name), QString::number(line));
    return false;
}

} // namespace plugins
} // namespace talv
