#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace quorvel::model {

// Low-level XML and gzip handling shared by the label project readers and writer.
class XmlLabelIo
{
public:
    XmlLabelIo() = delete;

    // Parses without namespace processing, as QDomDocument does (text that is only blanks is
    // dropped), but gives back the blank text standing directly in elements whose tag is in
    // keepBlanksIn: a paragraph of spaces is text, not indentation.
    static bool parseDocument(const QByteArray &data, QDomDocument &doc, const QStringList &keepBlanksIn,
        QString *errorMessage, int *errorLine, int *errorColumn);

    // Writing order of the attributes of each tag; attributes not listed follow, by name.
    using AttributeOrder = QHash<QString, QStringList>;

    // Serialises with an indentation of 2 and UTF-8, like QDomDocument::toByteArray(2), but with
    // the attributes in a fixed order, so that the same document always gives the same bytes.
    // Elements that hold text keep their children on one line, so no blanks are added to text.
    // When a text or attribute holds a character that XML 1.0 cannot represent, *invalidChar
    // names it and where it stands (the bytes are still produced).
    static QByteArray serializeDocument(
        const QDomDocument &doc, const AttributeOrder &order, QString *invalidChar = nullptr);

    enum class InflateOutcome {
        Complete, // the gzip stream ended properly
        Truncated, // 4 bytes or fewer: not even a gzip header
        Damaged, // inflation stopped early (bad data or the stream ends before its end)
        TooLarge, // more than maxSize bytes: refused, output cleared
    };

    // Runs job(0) ... job(count - 1) on a few threads and returns when all are done; for the
    // independent image encodings and decodings of a document.
    static void runParallel(int count, const std::function<void(int)> &job);

    // Large embedded files held as DOM text would cost twice their size as UTF-16, and Qt's
    // tokenizer keeps another copy while it reads them. In a document whose root is a
    // "Quorvel-document" of version "4.0" (UTF-8, no DTD subset), the content of each
    // Data/File element of at least minimumSize bytes that is plain text without references, or
    // one CDATA section, is taken out: the returned copy of the document holds the comment
    // "<!--quorvel-payload-N ...-->" there instead (as many line breaks as the content had, so
    // that line numbers stay), and payloads[N] views those bytes inside data, valid while data
    // lives. Anything the scan cannot follow leaves the document as it is, with no payloads.
    static QByteArray detachFilePayloads(
        const QByteArray &data, qsizetype minimumSize, QList<QByteArray> *payloads);
    // The payload a File element of such a copy stands for (its one child is the comment), or
    // null.
    static const QByteArray *filePayload(const QDomElement &file, const QList<QByteArray> &payloads);

    // Inflates a gzip stream (gzip wrapper only) in steps of 1024 bytes. Returns the zlib status
    // of ending the stream, or of a failed initialisation.
    static int inflateGzip(const QByteArray &in, QByteArray &out, qsizetype maxSize, InflateOutcome *outcome);
};

} // namespace quorvel::model
