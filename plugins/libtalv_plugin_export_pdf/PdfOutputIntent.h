#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QtGlobal>

namespace talv {
namespace pdfexport {

// Embeds the ICC profile, which must be a CMYK output profile that LittleCMS opens, as a PDF/X
// style OutputIntent (/N its channel count, /Alternate /DeviceCMYK) by one incremental update: a new
// version of the catalog, the profile stream, the OutputIntent, a cross-reference section and
// a trailer pointing back at the previous one. Needs a classic cross-reference table with a
// "trailer" keyword; byte searches only, no PDF parser. The new file is written whole through a
// temporary sibling, so on any failure the PDF stays exactly as it was. On failure the error
// (when given) holds the reason; on success it is left alone.
bool appendPdfOutputIntent(const QString &pdfPath, const QString &iccPath, QString *error);

// The first match of the pattern in the trailer: capture 1 as a 64-bit value and, when asked,
// capture 2 as a generation that fits an int. Nothing is written unless all of it parses.
bool parseTrailerValue(
    const QByteArray &trailer, const QRegularExpression &pattern, qint64 *value, int *generation = nullptr);

// The dictionary without any /OutputIntents entry, inline array or indirect reference.
QByteArray removeExistingOutputIntents(const QByteArray &dictionary);

// "(" UTF-8 bytes with "(", ")" and "\" escaped ")".
QByteArray pdfLiteralString(const QString &text);

// One 20-byte cross-reference entry "oooooooooo ggggg n \n"; longer numbers are not cut.
QByteArray xrefEntry(qint64 offset, int generation);

} // namespace pdfexport
} // namespace talv
