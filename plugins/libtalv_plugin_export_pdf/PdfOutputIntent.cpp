/*
 * Adds an OutputIntent carrying a CMYK ICC profile to a finished PDF by appending an incremental
 * update. appendPdfOutputIntent() checks the profile before it opens the PDF, then works on the
 * whole file in memory: startxref leads to the previous cross-reference section, that section's
 * trailer to Root and Size, and Root to the catalog that gets a new version. The remaining
 * functions are its text helpers and keep no state beyond constant compiled patterns. The PDF on
 * disk is replaced only in the last step, when the complete new content has been written.
 */
#include "PdfOutputIntent.h"

#include "model/ColorManagement.h"

#include <talv/plugins/RegularFile.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <limits>

namespace talv {
namespace pdfexport {

namespace {

// The result is false in every case, so a caller can set the reason and leave in one "return
// fail(...)".
bool fail(QString *error, const char *text)
{
    if (error)
        *error = QString::fromLatin1(text);
    return false;
}

// Only these four bytes separate "startxref" from its number.
bool isPdfBlank(char c)
{
    return c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

// Takes qint64 so that offsets, object numbers, generations and lengths all share one conversion
// to plain decimal digits, without locale separators.
QByteArray number(qint64 value)
{
    return QByteArray::number(value);
}

} // namespace

bool parseTrailerValue(
    const QByteArray &trailer, const QRegularExpression &pattern, qint64 *value, int *generation)
{
    // Latin-1 maps each byte to exactly one character, so bytes outside ASCII cannot upset the
    // match.
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(trailer));
    if (!match.hasMatch())
        return false;
    bool ok = false;
    // A number too large for 64 bits clears ok and counts as not found.
    const qint64 parsedValue = match.captured(1).toLongLong(&ok, 10);
    if (!ok)
        return false;
    // Capture 2 is read only on request, so a pattern with a single group, such as the one for
    // /Size, can be used by leaving generation null. Both captures are converted before the first
    // output is written.
    if (generation) {
        const int parsedGeneration = match.captured(2).toInt(&ok, 10);
        if (!ok)
            return false;
        *generation = parsedGeneration;
    }
    if (value)
        *value = parsedValue;
    return true;
}

QByteArray removeExistingOutputIntents(const QByteArray &dictionary)
{
    // Stops at the first "]" and takes the white space in front along: "/Pages 2 0 R
    // /OutputIntents [12 0 R]" becomes "/Pages 2 0 R".
    static const QRegularExpression inlineArray(QStringLiteral("\\s*/OutputIntents\\s*\\[[^\\]]*\\]"));
    static const QRegularExpression reference(QStringLiteral("\\s*/OutputIntents\\s+\\d+\\s+\\d+\\s+R"));
    QString text = QString::fromLatin1(dictionary);
    text.remove(inlineArray);
    text.remove(reference);
    // Latin-1 in both directions returns the untouched bytes exactly as they came.
    return text.toLatin1();
}

QByteArray pdfLiteralString(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray literal;
    literal.reserve(utf8.size() + 2);
    literal.append('(');
    // The backslash goes in front of the character it escapes: a(b becomes (a\(b).
    for (char c : utf8) {
        if (c == '(' || c == ')' || c == '\\')
            literal.append('\\');
        literal.append(c);
    }
    literal.append(')');
    return literal;
}

QByteArray xrefEntry(qint64 offset, int generation)
{
    // Offset 1234 with generation 0 gives "0000001234 00000 n " and a line feed: 10 + 1 + 5 + 4 =
    // 20 bytes. Readers find entries by multiplying, so the width matters.
    return number(offset).rightJustified(10, '0') + ' ' + number(generation).rightJustified(5, '0')
        + QByteArrayLiteral(" n \n");
}

bool appendPdfOutputIntent(const QString &pdfPath, const QString &iccPath, QString *error)
{
    QByteArray icc;
    if (!talv::plugins::readRegularFile(iccPath, talv::plugins::kMaxSharedProfileFileBytes, &icc))
        return fail(error, "could not read destination ICC profile");
    if (icc.isEmpty())
        return fail(error, "destination ICC profile is empty");
    // The OutputIntent tells a RIP the press it prints for: only a CMYK output profile says that.
    quorvel::model::IccProfileDescription profile;
    QString reason;
    if (!quorvel::model::ColorManagement::describeProfile(icc, &profile, &reason)) {
        if (error)
            *error = QStringLiteral("destination ICC profile is not valid: %1").arg(reason);
        return false;
    }
    if (!quorvel::model::ColorManagement::isCmykOutput(profile)) {
        if (error)
            *error
                = QStringLiteral("destination ICC profile is not a CMYK output profile (its class is \"%1\", "
                                 "its colour space \"%2\")")
                      .arg(profile.deviceClass, profile.colorSpace);
        return false;
    }

    QFile pdfFile(pdfPath);
    if (!pdfFile.open(QIODevice::ReadOnly))
        return fail(error, "could not reopen exported PDF");
    const QByteArray pdf = pdfFile.readAll();
    pdfFile.close();
    const qint64 length = pdf.size();

    // The previous cross-reference section.
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (startxref < 0)
        return fail(error, "PDF startxref was not found");
    // The last startxref belongs to the newest section, since each incremental update adds its own
    // at the end. 9 is the length of the word itself.
    qsizetype at = startxref + 9;
    while (at < pdf.size() && isPdfBlank(pdf.at(at)))
        ++at;
    qsizetype digitsEnd = at;
    while (digitsEnd < pdf.size() && pdf.at(digitsEnd) >= '0' && pdf.at(digitsEnd) <= '9')
        ++digitsEnd;
    bool ok = false;
    const qint64 previous = pdf.mid(at, digitsEnd - at).toLongLong(&ok, 10);
    if (digitsEnd == at || !ok || previous < 0)
        return fail(error, "PDF startxref was not found");

    // Its trailer dictionary, up to the first ">>" after its "<<".
    const qsizetype trailerAt = previous < length ? pdf.indexOf("trailer", qsizetype(previous)) : -1;
    const qsizetype trailerOpen = trailerAt < 0 ? -1 : pdf.indexOf("<<", trailerAt);
    const qsizetype trailerClose = trailerOpen < 0 ? -1 : pdf.indexOf(">>", trailerOpen);
    if (trailerClose < 0)
        return fail(error, "PDF trailer dictionary was not found");
    // The + 2 keeps the closing ">>" in the copied text.
    const QByteArray trailer = pdf.mid(trailerOpen, trailerClose + 2 - trailerOpen);

    qint64 root = 0;
    int rootGeneration = 0;
    qint64 size = 0;
    static const QRegularExpression rootPattern(QStringLiteral("/Root\\s+(\\d+)\\s+(\\d+)\\s+R"));
    static const QRegularExpression sizePattern(QStringLiteral("/Size\\s+(\\d+)"));
    // Size + 1 and Size + 2 are computed below, so a Size within 2 of the 64-bit maximum is
    // refused before it can overflow.
    if (!parseTrailerValue(trailer, rootPattern, &root, &rootGeneration)
        || !parseTrailerValue(trailer, sizePattern, &size) || size > std::numeric_limits<qint64>::max() - 2)
        return fail(error, "PDF trailer does not expose Root/Size references");

    // The catalog: its header at the start of a line first, so "1 0 obj" is not found inside
    // "11 0 obj".
    const QByteArray header = number(root) + ' ' + number(rootGeneration) + " obj";
    qsizetype objectAt = pdf.indexOf(QByteArray('\n' + header));
    if (objectAt >= 0)
        ++objectAt;
    else
        objectAt = pdf.indexOf(header);
    if (objectAt < 0)
        return fail(error, "PDF catalog object could not be parsed");
    const qsizetype endobj = pdf.indexOf("endobj", objectAt);
    const qsizetype open = pdf.indexOf("<<", objectAt);
    // Searching backwards from "endobj" gives the outermost ">>", because nested dictionaries
    // close before it. If the "<<" found lies beyond this object's "endobj", close is smaller than
    // open and the next test refuses it.
    const qsizetype close = endobj < 0 ? -1 : pdf.lastIndexOf(">>", endobj);
    if (endobj < 0 || open < 0 || close < open)
        return fail(error, "PDF catalog object could not be parsed");
    QByteArray catalog = removeExistingOutputIntents(pdf.mid(open, close + 2 - open));

    const qsizetype catalogClose = catalog.lastIndexOf(">>");
    if (catalogClose < 0)
        return fail(error, "PDF catalog dictionary close marker was not found");
    // /Size is one above the highest object number in use, so the new objects start there: with
    // Size 12 they become 12 and 13, and the new trailer says 14.
    const qint64 iccObject = size;
    const qint64 intentObject = size + 1;
    // Inserted just before the outermost ">>", so the entry belongs to the catalog and not to a
    // dictionary nested in it.
    catalog.insert(catalogClose, QByteArray("\n/OutputIntents [" + number(intentObject) + " 0 R]"));

    QString profileName = QFileInfo(iccPath).completeBaseName();
    // A file called ".icc" has an empty base name; its whole file name is used then.
    if (profileName.isEmpty())
        profileName = QFileInfo(iccPath).fileName();
    const QByteArray name = pdfLiteralString(profileName);

    // Offsets are positions in the final file: the old bytes, then the update so far.
    QByteArray update;
    update.reserve(icc.size() + 1024);
    // Keeps the first new object on a line of its own even when the old file ends without a line
    // break.
    update.append('\n');
    const qint64 catalogOffset = length + update.size();
    // The catalog keeps its number and generation, so existing references to it now reach this
    // version.
    update.append(header + '\n' + catalog + "\nendobj\n");
    const qint64 iccOffset = length + update.size();
    // /Length counts the profile bytes alone; the line break before "endstream" is not part of the
    // data.
    update.append(number(iccObject) + " 0 obj\n<< /N " + number(profile.channels)
        + " /Alternate /DeviceCMYK /Length " + number(icc.size()) + " >>\nstream\n" + icc
        + "\nendstream\nendobj\n");
    const qint64 intentOffset = length + update.size();
    update.append(number(intentObject)
        + " 0 obj\n<< /Type /OutputIntent /S /GTS_PDFX /OutputConditionIdentifier " + name + " /Info " + name
        + " /DestOutputProfile " + number(iccObject) + " 0 R >>\nendobj\n");
    const qint64 xrefOffset = length + update.size();
    // Two subsections: one entry for the catalog under its old number, then two entries for the
    // consecutive new numbers.
    update.append("xref\n" + number(root) + " 1\n" + xrefEntry(catalogOffset, rootGeneration)
        + number(iccObject) + " 2\n" + xrefEntry(iccOffset, 0) + xrefEntry(intentOffset, 0));
    update.append("trailer\n<< /Size " + number(size + 2) + " /Root " + number(root) + ' '
        + number(rootGeneration) + " R /Prev " + number(previous) + " >>\n");
    update.append("startxref\n" + number(xrefOffset) + "\n%%EOF\n");

    // The old bytes are rewritten unchanged with the update after them, in one replacing
    // write: a reader never meets a half-appended update.
    QSaveFile out(pdfPath);
    if (!out.open(QIODevice::WriteOnly))
        return fail(error, "could not append PDF OutputIntent");
    // Flushed first: commit() misses a failed flush and would keep a cut-off file.
    if (out.write(pdf) != pdf.size() || out.write(update) != update.size() || !out.flush()) {
        out.cancelWriting();
        return fail(error, "could not write complete PDF OutputIntent update");
    }
    if (!out.commit())
        return fail(error, "could not write complete PDF OutputIntent update");
    return true;
}

} // namespace pdfexport
} // namespace talv
