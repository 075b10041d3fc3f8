#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QList>
#include <QString>

namespace quorvel::model {

class DataCache;
class Model;
class ModelObject;
class ModelTextObject;

// Reads label projects (root "Quorvel-document") and the clipboard object stream (root
// "Quorvel-objects"). Static functions only; nothing is kept between calls. Failures are logged
// through Qt's warning output; a reader that fails returns null (or no objects) and leaves
// nothing behind.
//
// Documents of version "4.0" are read here, known older versions (no version, or a number below
// 4) by XmlLabelParser_3; a newer or unreadable version is refused.
class XmlLabelParser
{
public:
    XmlLabelParser() = delete;

    // A compressed file that would inflate to more than this is refused unread.
    static constexpr qsizetype MaxInflatedSize = qsizetype(256) * 1024 * 1024;
    // Embedded files from this size on are read from the file's bytes, not from the DOM.
    static constexpr qsizetype LargePayloadSize = qsizetype(1) * 1024 * 1024;

    // A new model owned by the caller, or null. gzip files (first bytes 0x1f 0x8b) are inflated;
    // one that is damaged, cut short or fails its trailer check is refused.
    static Model *readFile(const QString &fileName);
    // The same for a document in memory (never compressed); the model has no file name.
    static Model *readBuffer(const QByteArray &data);
    static Model *parseRootNode(const QDomElement &root, const QString &fileName);
    // New objects without parent, in stream order, owned by the caller; empty on any failure.
    // groupNames, when given, receives the names the stream gives the objects' group ids.
    static QList<ModelObject *> deserializeObjects(
        const QByteArray &data, const Model *model, QHash<int, QString> *groupNames = nullptr);

    // Inflates gzip data; returns the zlib status of ending the stream (or of a failed start).
    // Output past MaxInflatedSize is dropped: out is then empty and *tooLarge is set. *complete
    // is set only when the stream ended with a trailer whose CRC-32 and length match. Nothing is
    // logged: the caller names the file that is damaged, once.
    static int gunzip(
        const QByteArray &in, QByteArray &out, bool *tooLarge = nullptr, bool *complete = nullptr);

    // Files whose content was detached before parsing (XmlLabelIo::detachFilePayloads) are read
    // from their payloads.
    static void parseDataNode(
        const QDomElement &node, const Model *model, DataCache &data, const QList<QByteArray> &payloads = {});
    static void parseFileNode(const QDomElement &node, const Model *model, DataCache &data);
    static QList<ModelObject *> parseObjectsNode(
        const QDomElement &node, const Model *model, const DataCache &data);
    static bool parseRotateAttr(const QDomElement &node);
    static void parseMergeNode(const QDomElement &node, Model *model);
    static void parseGroupNamesNode(const QDomElement &node, Model *model);
    static void parsePrepressZonesNode(const QDomElement &node, Model *model);
    static void parseVariablesNode(const QDomElement &node, Model *model);
    static void parseVariableNode(const QDomElement &node, Model *model);

    // Object readers: each returns a new object owned by the caller, never null.
    static ModelObject *parseObjectBoxNode(const QDomElement &node);
    static ModelObject *parseObjectEllipseNode(const QDomElement &node);
    static ModelObject *parseObjectLineNode(const QDomElement &node);
    static ModelObject *parseObjectImageNode(
        const QDomElement &node, const Model *model, const DataCache &data);
    static ModelTextObject *parseObjectTextNode(const QDomElement &node);
    static ModelObject *parseObjectBarcodeNode(const QDomElement &node);
    static QString parsePNode(const QDomElement &node);
    static void parseWhiteInkAttrs(const QDomElement &node, ModelObject *object);

    // Parses XML as every project reader does: no namespace processing, blank text dropped except
    // inside text paragraphs (and version-3 Spans), where blanks are content. Logs parse errors.
    static bool parseXml(const QByteArray &data, QDomDocument &doc);

private:
    static Model *parseRootNode(
        const QDomElement &root, const QString &fileName, const QList<QByteArray> &payloads);
    // A file's content as UTF-8 (PNG as base64, SVG as its text) into the cache.
    static void addFile(const QDomElement &node, const QByteArray &text, const Model *model, DataCache &data);
};

} // namespace quorvel::model
