/*
 * Reads version 4.0 label projects, and the object streams of deserializeObjects, into model
 * objects. A project comes from readFile, which also inflates gzip and detaches large embedded
 * files, or from readBuffer; both end in parseRootNode, which hands older versions to
 * XmlLabelParser_3 and refuses newer ones. Data nodes are read first into a DataCache, because
 * image objects look their pictures up there by resolved path, wherever Data stands in the
 * document. The remaining nodes then fill the model in document order. Missing attributes take
 * defaults and unexpected nodes are only logged, while an unreadable document or template gives no
 * model at all.
 */
#include "format/XmlLabelParser.h"

#include "barcode/Backends.h"
#include "format/XmlLabelIo_p.h"
#include "format/XmlLabelParser_3.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "merge/None.h"
#include "model/DataCache.h"
#include "model/ImageReading.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelEllipseObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelLineObject.h"
#include "model/ModelTextObject.h"
#include "model/Variables.h"
#include "templates/XmlTemplateParser.h"
#include "templates/XmlUtil.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <memory>

namespace quorvel::model {

namespace {

const QString CurrentVersion = QStringLiteral("4.0");
constexpr unsigned int OpaqueBlack = 0x000000ff;

// What parseRootNode does with a document: read it here, pass it to the version-3 parser, or
// refuse it with one of two messages.
enum class VersionKind { Current, Older, Newer, Unknown };

// "4.0" is current. No version, or a number below 4, is a version-3 document. Anything else is
// refused: a newer file read as 4.0 would lose what this program does not know.
VersionKind classifyVersion(const QString &version)
{
    if (version == CurrentVersion)
        return VersionKind::Current;
    if (version.trimmed().isEmpty())
        return VersionKind::Older;
    bool ok = false;
    const double number = version.toDouble(&ok);
    if (!ok || !qIsFinite(number) || number < 0)
        return VersionKind::Unknown;
    // "3.0" is older, "4.00" equals 4 and is current, and "4.1" is newer.
    if (number < 4)
        return VersionKind::Older;
    return number == 4 ? VersionKind::Current : VersionKind::Newer;
}

// Reads the attributes in QTransform's order: a0 to a3 are the 2x2 part and a4, a5 the
// translation. The defaults form the identity, so an object without them is not transformed.
QTransform parseMatrix(const QDomElement &node)
{
    return QTransform(XmlUtil::getDoubleAttr(node, QStringLiteral("a0"), 1.0),
        XmlUtil::getDoubleAttr(node, QStringLiteral("a1"), 0.0),
        XmlUtil::getDoubleAttr(node, QStringLiteral("a2"), 0.0),
        XmlUtil::getDoubleAttr(node, QStringLiteral("a3"), 1.0),
        XmlUtil::getDoubleAttr(node, QStringLiteral("a4"), 0.0),
        XmlUtil::getDoubleAttr(node, QStringLiteral("a5"), 0.0));
}

// Carries the shadow attributes from parseShadow to the object constructors. Its fields are filled
// by position, so their order must match the list in parseShadow.
struct Shadow
{
    bool on;
    Distance x;
    Distance y;
    double opacity;
    ColorNode color;
};

Shadow parseShadow(const QDomElement &node)
{
    // A node without shadow attributes gives a shadow that is off, with no offset, full opacity
    // and the default colour.
    return { XmlUtil::getBoolAttr(node, QStringLiteral("shadow"), false),
        XmlUtil::getLengthAttr(node, QStringLiteral("shadow_x"), Distance::pt(0)),
        XmlUtil::getLengthAttr(node, QStringLiteral("shadow_y"), Distance::pt(0)),
        XmlUtil::getDoubleAttr(node, QStringLiteral("shadow_opacity"), 1.0),
        XmlUtil::getColorNodeAttr(node, QStringLiteral("shadow_color"), OpaqueBlack) };
}

// Shorthand for lengths whose absence means 0 pt, used for positions and sizes. Line widths do not
// use it, as they default to 1 pt.
Distance length(const QDomElement &node, const char *name)
{
    return XmlUtil::getLengthAttr(node, QString::fromLatin1(name), Distance::pt(0));
}

// Sets what the object constructors do not take. The object parsers call it last, on the finished
// object, so a new attribute common to all objects belongs here.
void parseStateAttrs(const QDomElement &node, ModelObject *object)
{
    XmlLabelParser::parseWhiteInkAttrs(node, object);
    object->setLocked(XmlUtil::getBoolAttr(node, QStringLiteral("locked"), false));
    object->setVisible(XmlUtil::getBoolAttr(node, QStringLiteral("visible"), true));
    object->setGroupId(XmlUtil::getIntAttr(node, QStringLiteral("group_id"), 0));
}

void logUnexpected(const QDomElement &parent, const QDomNode &child)
{
    // A child that is not an element converts to a null element, so stray text is logged with an
    // empty name. Reading goes on in either case.
    qWarning() << "Unexpected" << parent.tagName() << "child:" << child.toElement().tagName();
}

// Serves boxes and ellipses, whose constructors take the same arguments in the same order. The
// caller gets a new object and owns it.
template<typename Shape> ModelObject *parseShape(const QDomElement &node)
{
    const Shadow shadow = parseShadow(node);
    auto *object = new Shape(length(node, "x"), length(node, "y"), length(node, "w"), length(node, "h"),
        XmlUtil::getBoolAttr(node, QStringLiteral("lock_aspect_ratio"), false),
        XmlUtil::getLengthAttr(node, QStringLiteral("line_width"), Distance::pt(1)),
        XmlUtil::getColorNodeAttr(node, QStringLiteral("line_color"), OpaqueBlack),
        XmlUtil::getColorNodeAttr(node, QStringLiteral("fill_color"), OpaqueBlack), parseMatrix(node),
        shadow.on, shadow.x, shadow.y, shadow.opacity, shadow.color);
    parseStateAttrs(node, object);
    return object;
}

// Embedded files are keyed by their name resolved against the project's folder.
QString fileKey(const QDomElement &file, const Model *model)
{
    // Cleaning the path makes different spellings meet: in a project at /work, "logo.png" and
    // "./img/../logo.png" both give "/work/logo.png". parseObjectImageNode builds its key from src
    // in the same way; if one changes, the other must follow, or embedded images are no longer
    // found.
    return QDir::cleanPath(
        model->dir().absoluteFilePath(XmlUtil::getStringAttr(file, QStringLiteral("name"), QString())));
}

// The defaults equal those in addFile: a File that states neither type nor encoding is a Base64
// PNG. The two must agree, since this test decides which files parseDataNode decodes in parallel.
bool isBase64Png(const QDomElement &file)
{
    return XmlUtil::getStringAttr(file, QStringLiteral("mimetype"), QStringLiteral("image/png"))
        == QLatin1String("image/png")
        && XmlUtil::getStringAttr(file, QStringLiteral("encoding"), QStringLiteral("base64"))
        == QLatin1String("base64");
}

// An embedded image, told by what its bytes hold as every road tells it: a raster image of any
// format, or SVG whatever type the file states (kept as its bytes, drawn only once checked).
struct EmbeddedImage
{
    ImageRead read;
    QByteArray svg;
};

// Called from several threads at once by parseDataNode, so it works only on its argument and its
// own result. Despite the stated type, readImage decides from the bytes what they are.
EmbeddedImage decodePng(const QByteArray &base64)
{
    EmbeddedImage decoded;
    // fromBase64 skips characters outside the alphabet, so line breaks within the content do no
    // harm.
    const QByteArray bytes = QByteArray::fromBase64(base64);
    decoded.read = readImage(bytes);
    if (decoded.read.svg)
        decoded.svg = bytes;
    return decoded;
}

EmbeddedImage decodePng(const QString &base64)
{
    // Base64 uses ASCII only, so one byte for each character is enough.
    return decodePng(base64.toLatin1());
}

// A file that gives no image keeps why, for the image objects that show it.
void addPng(const QDomElement &file, const Model *model, const EmbeddedImage &decoded, DataCache &data)
{
    const QString key = fileKey(file, model);
    // SVG goes to its own part of the cache, as bytes; the image part is left alone for this key.
    if (!decoded.svg.isEmpty()) {
        data.addSvg(key, decoded.svg);
        return;
    }
    const ImageRead &read = decoded.read;
    // This runs for a null image too, and the reason is then filed under the same key.
    // parseObjectImageNode asks for that reason when it finds the key among the images, and hands
    // it to the object.
    data.addImage(key, read.image);
    if (read.image.isNull())
        data.setImageProblem(key,
            ModelImageObject::embeddedProblem(
                XmlUtil::getStringAttr(file, QStringLiteral("name"), QString()), read.tooLarge));
}

} // namespace

// Goes from path to bytes, to inflated bytes, to a DOM with large files taken out, and then to the
// model. A failure at any step is logged and gives null; otherwise the caller owns the model.
Model *XmlLabelParser::readFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists()) {
        qWarning() << fileName << "does not exist!";
        return nullptr;
    }
    // Pipes such as /dev/stdin have no canonical path; they keep the path they were given.
    QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty())
        canonical = info.absoluteFilePath();

    QFile file(fileName);
    // A directory is turned away with its own message, since the file was not opened and has no
    // useful error text to show.
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        qWarning() << "Error: Cannot read file" << fileName << ":"
                   << (info.isDir() ? QStringLiteral("Is a directory") : file.errorString());
        return nullptr;
    }
    QByteArray bytes = file.readAll();
    file.close();

    // The first two bytes of a gzip stream. The content decides, not the file's extension, so
    // plain and compressed projects open alike. The size is tested first because at() must not be
    // called beyond the end.
    if (bytes.size() >= 2 && uchar(bytes.at(0)) == 0x1f && uchar(bytes.at(1)) == 0x8b) {
        QByteArray inflated;
        bool tooLarge = false;
        bool complete = false;
        gunzip(bytes, inflated, &tooLarge, &complete);
        // Must come before the test of complete: a stream that is too large is also not complete,
        // and would otherwise be reported as damaged.
        if (tooLarge) {
            qWarning() << "Error: Compressed file" << fileName << "inflates to more than"
                       << MaxInflatedSize / (1024 * 1024) << "MiB; it is not read";
            return nullptr;
        }
        // A stream that stops early, or whose trailer (CRC-32 and length) is missing or wrong,
        // may still have given well-formed XML: labels from it cannot be trusted.
        if (!complete) {
            qWarning() << "Error: Compressed file" << fileName << "is damaged or incomplete; it is not read";
            return nullptr;
        }
        // From here on bytes is the plain XML, whether or not the file was compressed. It has to
        // be in place before payloads are taken, as they point into it.
        bytes = std::move(inflated);
    }

    // Large embedded files are read from the bytes themselves, not from DOM text; the views
    // into bytes live as long as it does.
    QList<QByteArray> payloads;
    QByteArray document = XmlLabelIo::detachFilePayloads(bytes, LargePayloadSize, &payloads);
    QDomDocument doc;
    const bool parsed = parseXml(document, doc);
    // Frees the shortened copy once the tree exists. The payloads are not affected, because they
    // view bytes and not this copy.
    document.clear();
    if (!parsed)
        return nullptr;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("Quorvel-document")) {
        qWarning() << "Error: Not a Quorvel-document file";
        return nullptr;
    }
    // bytes is still in scope during this call, which is what keeps the payload views valid.
    // Nothing may change it between detaching and here.
    return parseRootNode(root, canonical, payloads);
}

// For a document already in memory and not compressed. Its model gets no file name, and embedded
// files are read from the DOM, since none are detached.
Model *XmlLabelParser::readBuffer(const QByteArray &data)
{
    QDomDocument doc;
    if (!parseXml(data, doc))
        return nullptr;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("Quorvel-document")) {
        qWarning() << "Error: Not a Quorvel-document file";
        return nullptr;
    }
    return parseRootNode(root, QString());
}

bool XmlLabelParser::parseXml(const QByteArray &data, QDomDocument &doc)
{
    QString message;
    int line = 0;
    int column = 0;
    // Paragraphs and spans are where spaces count as text. Blanks in other elements are
    // indentation and stay dropped, so the loops over child nodes do not meet them.
    if (!XmlLabelIo::parseDocument(
            data, doc, { QStringLiteral("p"), QStringLiteral("Span") }, &message, &line, &column)) {
        qWarning() << "Error: Parse error at line " << line << "column " << column << ": " << message;
        return false;
    }
    return true;
}

// Translates the outcome into two optional flags. When both come back false, the stream was too
// short or damaged. The returned zlib status alone does not show this.
int XmlLabelParser::gunzip(const QByteArray &in, QByteArray &out, bool *tooLarge, bool *complete)
{
    XmlLabelIo::InflateOutcome outcome;
    // The same limit holds whoever calls, and out is empty when it is exceeded.
    const int status = XmlLabelIo::inflateGzip(in, out, MaxInflatedSize, &outcome);
    if (tooLarge)
        *tooLarge = outcome == XmlLabelIo::InflateOutcome::TooLarge;
    if (complete)
        *complete = outcome == XmlLabelIo::InflateOutcome::Complete;
    return status;
}

Model *XmlLabelParser::parseRootNode(const QDomElement &root, const QString &fileName)
{
    // Without payloads, filePayload finds nothing, and file contents come from the DOM.
    return parseRootNode(root, fileName, {});
}

Model *XmlLabelParser::parseRootNode(
    const QDomElement &root, const QString &fileName, const QList<QByteArray> &payloads)
{
    const QString version = root.attribute(QStringLiteral("version"));
    switch (classifyVersion(version)) {
    case VersionKind::Older:
        // The payloads are not passed on and need not be: detachFilePayloads only takes files out
        // of documents whose version is written as "4.0", so an older one still has its full
        // content in the DOM.
        return XmlLabelParser_3::parseRootNode(root, fileName);
    case VersionKind::Newer:
        qWarning() << "Error: Label project version" << version << "is newer than this program reads (4.0)";
        return nullptr;
    case VersionKind::Unknown:
        qWarning() << "Error: Unknown label project version" << version;
        return nullptr;
    case VersionKind::Current:
        break;
    }

    // Held by a smart pointer, so that a return halfway, as after a bad template, also frees the
    // objects added so far with the model.
    std::unique_ptr<Model> model(new Model());
    // Comes before anything is parsed, because embedded file names and image sources are resolved
    // against the model's folder.
    model->setFileName(fileName);

    DataCache data;
    // A pass of its own ahead of the others: an Objects node may stand before the Data node it
    // draws on, and its images would not be found yet.
    for (QDomElement child = root.firstChildElement(QStringLiteral("Data")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("Data")))
        parseDataNode(child, model.get(), data, payloads);

    // Unknown nodes are logged and skipped rather than refused. Nodes that may occur more than
    // once are handled in document order.
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isComment())
            continue;
        const QDomElement child = node.toElement();
        const QString tag = child.tagName();
        if (tag == QLatin1String("Template")) {
            const Template tmplate = XmlTemplateParser().parseTemplateNode(child, QString());
            // The one child whose failure ends the reading: no model is handed out without a
            // readable template.
            if (tmplate.isNull()) {
                qWarning() << "Unable to parse template";
                return nullptr;
            }
            model->setTmplate(tmplate);
        } else if (tag == QLatin1String("Objects")) {
            // The rotation is stored on the Objects node. With several such nodes the last one
            // sets it, while their objects all end up in the model, unlike in deserializeObjects.
            model->setRotate(parseRotateAttr(child));
            const QList<ModelObject *> objects = parseObjectsNode(child, model.get(), data);
            for (ModelObject *object : objects)
                model->addObject(object);
        } else if (tag == QLatin1String("Merge")) {
            parseMergeNode(child, model.get());
        } else if (tag == QLatin1String("GroupNames")) {
            parseGroupNamesNode(child, model.get());
        } else if (tag == QLatin1String("PrepressZones")) {
            parsePrepressZonesNode(child, model.get());
        } else if (tag == QLatin1String("Variables")) {
            parseVariablesNode(child, model.get());
        } else if (tag != QLatin1String("Data")) {
            // Data is left out of the warning because the first pass has read it.
            logUnexpected(root, node);
        }
    }

    // Must stay last: the setters and additions above may mark the model as changed, and a freshly
    // read project has nothing to save.
    model->clearModified();
    // Ownership passes to the caller.
    return model.release();
}

// Reads a fragment with the root "Quorvel-objects" and returns its objects without adding them to
// the model, which only serves to resolve paths. The caller owns the returned objects. An empty
// list can mean an error as well as an empty stream.
QList<ModelObject *> XmlLabelParser::deserializeObjects(
    const QByteArray &data, const Model *model, QHash<int, QString> *groupNames)
{
    // Cleared before parsing, so that a failed call does not leave names from an earlier one.
    if (groupNames)
        groupNames->clear();
    QDomDocument doc;
    if (!parseXml(data, doc))
        return {};
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("Quorvel-objects")) {
        qWarning() << "Error: Not a Quorvel-objects stream";
        return {};
    }

    // The cache lives only for this call, so the objects must take what they need from it while
    // they are built.
    DataCache cache;
    for (QDomElement child = root.firstChildElement(QStringLiteral("Data")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("Data")))
        parseDataNode(child, model, cache);

    QList<ModelObject *> objects;
    for (QDomElement child = root.firstChildElement(QStringLiteral("Objects")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("Objects"))) {
        // Only the last "Objects" counts; the objects of earlier ones are not handed out.
        qDeleteAll(objects);
        objects = parseObjectsNode(child, model, cache);
    }
    // Names go to the caller's map rather than to the model, leaving it to the caller how their
    // ids relate to groups already there.
    if (groupNames) {
        for (QDomElement child = root.firstChildElement(QStringLiteral("GroupNames")); !child.isNull();
             child = child.nextSiblingElement(QStringLiteral("GroupNames"))) {
            for (QDomElement entry = child.firstChildElement(QStringLiteral("GroupName")); !entry.isNull();
                 entry = entry.nextSiblingElement(QStringLiteral("GroupName"))) {
                const int id = XmlUtil::getIntAttr(entry, QStringLiteral("id"), 0);
                const QString name = XmlUtil::getStringAttr(entry, QStringLiteral("name"), QString()).trimmed();
                // The same rule as in parseGroupNamesNode: ids start at 1 and blank names are
                // ignored. When an id occurs twice, the later name wins.
                if (id > 0 && !name.isEmpty())
                    groupNames->insert(id, name);
            }
        }
    }
    return objects;
}

// Works in three stages: collect the File elements, decode the Base64 PNG ones on several threads,
// then add all files to the cache one after another. The cache itself is touched only by the
// calling thread.
void XmlLabelParser::parseDataNode(
    const QDomElement &node, const Model *model, DataCache &data, const QList<QByteArray> &payloads)
{
    QList<QDomElement> files;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isComment())
            continue;
        if (child.toElement().tagName() == QLatin1String("File"))
            files.append(child.toElement());
        else
            logUnexpected(node, child);
    }

    // Decoding is most of the cost of opening images; they are independent of each other, and
    // the cache is then filled in document order, so that a later file still replaces an earlier.
    // The DOM is read here only; the jobs get the texts and write their own slots.
    QList<int> pngs;
    QList<QString> texts;
    QList<const QByteArray *> detached;
    // The three lists grow together, so one job number serves them all, and pngs leads back to the
    // file. For the files PNG, SVG, PNG, pngs becomes 0, 2: job 0 is the first file and job 1 the
    // third.
    for (int i = 0; i < files.size(); ++i) {
        if (isBase64Png(files.at(i))) {
            pngs.append(i);
            detached.append(XmlLabelIo::filePayload(files.at(i), payloads));
            // A detached file still gets an empty text, because leaving it out would shift the
            // later entries against their job numbers.
            texts.append(detached.constLast() ? QString() : files.at(i).text());
        }
    }
    // Has its full size before any job starts, as the jobs write into it by index and it must not
    // be reallocated under them.
    QList<EmbeddedImage> images(pngs.size());
    const QString *in = texts.constData();
    const QByteArray *const *inBytes = detached.constData();
    // Taking the writable pointer here makes any detaching of the list happen once, on this
    // thread. Calling data() or operator[] from the jobs could do that concurrently.
    EmbeddedImage *out = images.data();
    XmlLabelIo::runParallel(int(pngs.size()), [in, inBytes, out](int job) {
        out[job] = inBytes[job] ? decodePng(*inBytes[job]) : decodePng(in[job]);
    });

    for (int i = 0, job = 0; i < files.size(); ++i) {
        // The entries of pngs ascend, so comparing with the next one is enough. In the example,
        // file 0 takes job 0, file 1 matches nothing and goes on below, and file 2 takes job 1.
        if (job < pngs.size() && pngs.at(job) == i) {
            addPng(files.at(i), model, images.at(job++), data);
            continue;
        }
        const QByteArray *payload = XmlLabelIo::filePayload(files.at(i), payloads);
        if (payload) {
            // A payload only views the file's bytes, which go when reading ends; what the cache
            // keeps (an SVG's text) must be a copy of its own.
            addFile(files.at(i), QByteArray(payload->constData(), payload->size()), model, data);
        } else {
            parseFileNode(files.at(i), model, data);
        }
    }
}

void XmlLabelParser::parseFileNode(const QDomElement &node, const Model *model, DataCache &data)
{
    // Gives DOM text the same form as a detached payload, which is UTF-8 bytes, so that addFile
    // needs to know only one.
    addFile(node, node.text().toUtf8(), model, data);
}

void XmlLabelParser::addFile(
    const QDomElement &node, const QByteArray &text, const Model *model, DataCache &data)
{
    // A type other than the two handled below is neither cached nor logged. An image object that
    // refers to such a file falls back to a file on disk.
    const QString mimetype
        = XmlUtil::getStringAttr(node, QStringLiteral("mimetype"), QStringLiteral("image/png"));
    const QString encoding
        = XmlUtil::getStringAttr(node, QStringLiteral("encoding"), QStringLiteral("base64"));
    if (mimetype == QLatin1String("image/png")) {
        // Calls from parseDataNode reach the PNG branch only with a foreign encoding, since the
        // Base64 ones were decoded there; the decoding below serves a direct call of
        // parseFileNode.
        if (encoding != QLatin1String("base64")) {
            qWarning() << "Unexpected encoding:" << encoding << "node:" << node.tagName();
            return;
        }
        addPng(node, model, decodePng(text), data);
    } else if (mimetype == QLatin1String("image/svg+xml")) {
        // Artwork that is not stored as text is in base64; a file without the attribute holds text.
        const QByteArray bytes = node.attribute(QStringLiteral("encoding")) == QLatin1String("base64")
            ? QByteArray::fromBase64(text)
            : text;
        // What the bytes hold decides: a raster image stored under this type is drawn as one.
        if (!talv::plugins::isSvgData(bytes)) {
            const ImageRead read = readImage(bytes);
            // An image refused for its size counts as recognised too: it goes through addPng, so
            // that the reason is kept for the objects that show it.
            if (!read.image.isNull() || read.tooLarge.isValid()) {
                EmbeddedImage decoded;
                decoded.read = read;
                addPng(node, model, decoded, data);
                return;
            }
        }
        // Reached by SVG and also by bytes that are no readable image; the latter are stored under
        // the type the file states.
        data.addSvg(fileKey(node, model), bytes);
    }
}

// Keeps the document order of the objects and logs unknown tags. The list holds plain pointers, so
// the caller must take over or delete them. Only images need the model and the cache.
QList<ModelObject *> XmlLabelParser::parseObjectsNode(
    const QDomElement &node, const Model *model, const DataCache &data)
{
    QList<ModelObject *> objects;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isComment())
            continue;
        const QDomElement element = child.toElement();
        const QString tag = element.tagName();
        if (tag == QLatin1String("Object-box"))
            objects.append(parseObjectBoxNode(element));
        else if (tag == QLatin1String("Object-ellipse"))
            objects.append(parseObjectEllipseNode(element));
        else if (tag == QLatin1String("Object-line"))
            objects.append(parseObjectLineNode(element));
        else if (tag == QLatin1String("Object-text"))
            objects.append(parseObjectTextNode(element));
        else if (tag == QLatin1String("Object-image"))
            objects.append(parseObjectImageNode(element, model, data));
        else if (tag == QLatin1String("Object-barcode"))
            objects.append(parseObjectBarcodeNode(element));
        else
            logUnexpected(node, child);
    }
    return objects;
}

bool XmlLabelParser::parseRotateAttr(const QDomElement &node)
{
    // Missing means not rotated.
    return XmlUtil::getBoolAttr(node, QStringLiteral("rotate"), false);
}

void XmlLabelParser::parseMergeNode(const QDomElement &node, Model *model)
{
    const QString type = XmlUtil::getStringAttr(node, QStringLiteral("type"), QStringLiteral("None"));
    const QString src = XmlUtil::getStringAttr(node, QStringLiteral("src"), QString());

    // Options are collected by name before the merge is created, so a repeated name keeps its last
    // value. Names are not checked here, and an unknown one is passed on to the factory like the
    // others.
    QVariantMap options;
    for (QDomElement option = node.firstChildElement(QStringLiteral("Option")); !option.isNull();
         option = option.nextSiblingElement(QStringLiteral("Option")))
        options.insert(option.attribute(QStringLiteral("name")), option.text());
    // The source is handed over as written, together with the project's folder.
    model->setMerge(merge::Factory::createFromProject(type, src, model->dir(), options));
}

void XmlLabelParser::parseGroupNamesNode(const QDomElement &node, Model *model)
{
    for (QDomElement child = node.firstChildElement(QStringLiteral("GroupName")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("GroupName"))) {
        const int id = XmlUtil::getIntAttr(child, QStringLiteral("id"), 0);
        const QString name = XmlUtil::getStringAttr(child, QStringLiteral("name"), QString()).trimmed();
        // Ids of 0 or below are ignored, in line with the default group_id of 0 in
        // parseStateAttrs. A name made only of spaces is empty after trimming and is ignored too.
        if (id > 0 && !name.isEmpty())
            model->setGroupDisplayName(id, name);
    }
}

void XmlLabelParser::parsePrepressZonesNode(const QDomElement &node, Model *model)
{
    // The defaults are the model's present values, so a missing attribute leaves that zone as it
    // is. The three are set in one call.
    model->setPrepressZones(XmlUtil::getLengthAttr(node, QStringLiteral("bleed"), model->prepressBleed()),
        XmlUtil::getLengthAttr(node, QStringLiteral("margin"), model->prepressMargin()),
        XmlUtil::getLengthAttr(node, QStringLiteral("safety"), model->prepressSafety()));
}

// Adds the variables in document order.
void XmlLabelParser::parseVariablesNode(const QDomElement &node, Model *model)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isComment())
            continue;
        if (child.toElement().tagName() == QLatin1String("Variable"))
            parseVariableNode(child.toElement(), model);
        else
            logUnexpected(node, child);
    }
}

void XmlLabelParser::parseVariableNode(const QDomElement &node, Model *model)
{
    // Each attribute has a fallback, so an incomplete node still gives a variable: a string called
    // "unknown" with the value "0" that never increments. Values and steps stay strings here, and
    // only the type and the increment are translated.
    const QString type = XmlUtil::getStringAttr(node, QStringLiteral("type"), QStringLiteral("string"));
    const QString name = XmlUtil::getStringAttr(node, QStringLiteral("name"), QStringLiteral("unknown"));
    const QString initialValue
        = XmlUtil::getStringAttr(node, QStringLiteral("initialValue"), QStringLiteral("0"));
    const QString increment
        = XmlUtil::getStringAttr(node, QStringLiteral("increment"), QStringLiteral("never"));
    const QString stepSize = XmlUtil::getStringAttr(node, QStringLiteral("stepSize"), QStringLiteral("0"));
    model->variables()->addVariable(Variable(Variable::idStringToType(type), name, initialValue,
        Variable::idStringToIncrement(increment), stepSize));
}

ModelObject *XmlLabelParser::parseObjectBoxNode(const QDomElement &node)
{
    return parseShape<ModelBoxObject>(node);
}

ModelObject *XmlLabelParser::parseObjectEllipseNode(const QDomElement &node)
{
    return parseShape<ModelEllipseObject>(node);
}

// Differs from the box and ellipse in that a line is given by its offset dx, dy instead of a width
// and height, and has neither a fill nor a locked aspect ratio.
ModelObject *XmlLabelParser::parseObjectLineNode(const QDomElement &node)
{
    const Shadow shadow = parseShadow(node);
    auto *object = new ModelLineObject(length(node, "x"), length(node, "y"), length(node, "dx"),
        length(node, "dy"), XmlUtil::getLengthAttr(node, QStringLiteral("line_width"), Distance::pt(1)),
        XmlUtil::getColorNodeAttr(node, QStringLiteral("line_color"), OpaqueBlack), parseMatrix(node),
        shadow.on, shadow.x, shadow.y, shadow.opacity, shadow.color);
    parseStateAttrs(node, object);
    return object;
}

// Chooses among four sources in this order: a merge field, an embedded raster image, an embedded
// SVG, and a file on disk. Only the first and last pass the project's folder to the object, as
// these have a file still to be found.
ModelObject *XmlLabelParser::parseObjectImageNode(
    const QDomElement &node, const Model *model, const DataCache &data)
{
    const Distance x = length(node, "x");
    const Distance y = length(node, "y");
    const Distance w = length(node, "w");
    const Distance h = length(node, "h");
    const bool lockAspectRatio = XmlUtil::getBoolAttr(node, QStringLiteral("lock_aspect_ratio"), false);
    const QString srcField = XmlUtil::getStringAttr(node, QStringLiteral("src_field"), QString());
    const QString src = XmlUtil::getStringAttr(node, QStringLiteral("src"), QString());
    const QTransform matrix = parseMatrix(node);
    const Shadow shadow = parseShadow(node);

    ModelImageObject *object = nullptr;
    // A field name wins over src, which is then ignored: the picture depends on the merge record
    // and cannot be looked up now.
    if (!srcField.isEmpty()) {
        object = new ModelImageObject(x, y, w, h, lockAspectRatio, TextNode(true, srcField), matrix,
            shadow.on, shadow.x, shadow.y, shadow.opacity, shadow.color, model->dirPath());
    } else {
        // Must be formed exactly as in fileKey, since it is compared with the keys stored there.
        const QString key = QDir::cleanPath(model->dir().absoluteFilePath(src));
        if (data.hasImage(key)) {
            object = new ModelImageObject(x, y, w, h, lockAspectRatio, src, data.getImage(key), matrix,
                shadow.on, shadow.x, shadow.y, shadow.opacity, shadow.color);
            // The embedded file was there but gave no image. The object is still created, and
            // carries the reason along.
            if (!data.imageProblem(key).isEmpty())
                object->setContentProblem(data.imageProblem(key));
        } else if (data.hasSvg(key)) {
            object = new ModelImageObject(x, y, w, h, lockAspectRatio, src, data.getSvg(key), matrix,
                shadow.on, shadow.x, shadow.y, shadow.opacity, shadow.color);
        } else {
            TextNode filename(false, src);
            // An empty src is an image without a picture yet, not a missing file, so it gives no
            // warning and keeps an empty name. Otherwise the name becomes the full path:
            // "logo.png" in a project at /work is looked for as "/work/logo.png".
            if (!src.isEmpty()) {
                qWarning() << "Embedded file" << key << "missing. Trying actual file.";
                filename.setData(key);
            }
            object = new ModelImageObject(x, y, w, h, lockAspectRatio, filename, matrix, shadow.on, shadow.x,
                shadow.y, shadow.opacity, shadow.color, model->dirPath());
        }
    }
    parseStateAttrs(node, object);
    return object;
}

ModelTextObject *XmlLabelParser::parseObjectTextNode(const QDomElement &node)
{
    // One entry for each "p", empty ones included, joined with line feeds below: "a", an empty
    // paragraph and "b" give "a", a blank line and "b". Without any "p" the text is empty.
    QStringList paragraphs;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isComment())
            continue;
        // Blanks between paragraphs never get here, because the DOM drops them and parseXml
        // restores them only inside "p" and Span. Other text directly in the node is logged and
        // lost.
        if (child.isElement() && child.toElement().tagName() == QLatin1String("p"))
            paragraphs.append(parsePNode(child.toElement()));
        else
            logUnexpected(node, child);
    }

    const Shadow shadow = parseShadow(node);
    auto *object = new ModelTextObject(length(node, "x"), length(node, "y"), length(node, "w"),
        length(node, "h"), XmlUtil::getBoolAttr(node, QStringLiteral("lock_aspect_ratio"), false),
        paragraphs.join(QLatin1Char('\n')),
        XmlUtil::getStringAttr(node, QStringLiteral("font_family"), QStringLiteral("Sans")),
        XmlUtil::getDoubleAttr(node, QStringLiteral("font_size"), 10.0),
        XmlUtil::getWeightAttr(node, QStringLiteral("font_weight"), QFont::Normal),
        XmlUtil::getBoolAttr(node, QStringLiteral("font_italic"), false),
        XmlUtil::getBoolAttr(node, QStringLiteral("font_underline"), false),
        XmlUtil::getColorNodeAttr(node, QStringLiteral("color"), OpaqueBlack),
        XmlUtil::getAlignmentAttr(node, QStringLiteral("align"), Qt::AlignLeft),
        XmlUtil::getAlignmentAttr(node, QStringLiteral("valign"), Qt::AlignTop),
        XmlUtil::getWrapModeAttr(node, QStringLiteral("wrap"), QTextOption::WordWrap),
        XmlUtil::getDoubleAttr(node, QStringLiteral("line_spacing"), 1.0),
        XmlUtil::getBoolAttr(node, QStringLiteral("auto_shrink"), false), parseMatrix(node), shadow.on,
        shadow.x, shadow.y, shadow.opacity, shadow.color);
    parseStateAttrs(node, object);
    return object;
}

QString XmlLabelParser::parsePNode(const QDomElement &node)
{
    // text() joins the text of all descendants, CDATA included, so the content of a Span is kept
    // but not its formatting. Paragraphs made only of spaces survive because parseXml put their
    // blanks back.
    return node.text();
}

ModelObject *XmlLabelParser::parseObjectBarcodeNode(const QDomElement &node)
{
    // Backend and style are read as plain ids and resolved together, since a style id only has a
    // meaning within its backend.
    const QString backend = XmlUtil::getStringAttr(node, QStringLiteral("backend"), QString());
    const QString styleId = XmlUtil::getStringAttr(node, QStringLiteral("style"), QString());
    // A style this build lacks keeps its ids, so that a save writes them back unchanged; no
    // style id at all names nothing and gives the default style.
    const barcode::Style style = styleId.isEmpty() ? barcode::Backends::style(backend, styleId)
                                                   : ModelBarcodeObject::lookupStyle(backend, styleId);

    // Barcodes have no shadow, so none is read. The text, checksum and quiet zone are on unless
    // the file turns them off, unlike most other switches here, which default to off.
    auto *object = new ModelBarcodeObject(length(node, "x"), length(node, "y"), length(node, "w"),
        length(node, "h"), XmlUtil::getBoolAttr(node, QStringLiteral("lock_aspect_ratio"), false), style,
        XmlUtil::getBoolAttr(node, QStringLiteral("text"), true),
        XmlUtil::getBoolAttr(node, QStringLiteral("checksum"), true),
        XmlUtil::getStringAttr(node, QStringLiteral("data"), QString()),
        XmlUtil::getColorNodeAttr(node, QStringLiteral("color"), OpaqueBlack), parseMatrix(node),
        XmlUtil::getBoolAttr(node, QStringLiteral("quiet_zone"), true));
    parseStateAttrs(node, object);
    return object;
}

// Called through parseStateAttrs for each object read here. Missing attributes take fixed defaults
// and not the object's present settings, so the call replaces the settings as a whole.
void XmlLabelParser::parseWhiteInkAttrs(const QDomElement &node, ModelObject *object)
{
    WhiteInkSettings ink;
    // The defaults describe an ordinary object: printed in CMYK, with no white, mask or
    // underprint, and a density of 100. Projects without white ink attributes therefore read as
    // plain colour prints.
    ink.printCmyk = XmlUtil::getBoolAttr(node, QStringLiteral("white_print_cmyk"), true);
    ink.printWhite = XmlUtil::getBoolAttr(node, QStringLiteral("white_print_white"), false);
    ink.mask = XmlUtil::getBoolAttr(node, QStringLiteral("white_mask"), false);
    ink.underprint = XmlUtil::getBoolAttr(node, QStringLiteral("white_underprint"), false);
    ink.excludeUnderprint = XmlUtil::getBoolAttr(node, QStringLiteral("white_exclude_underprint"), false);
    ink.density = XmlUtil::getDoubleAttr(node, QStringLiteral("white_density"), 100.0);
    ink.spread = XmlUtil::getLengthAttr(node, QStringLiteral("white_spread"), Distance::pt(0));
    ink.choke = XmlUtil::getLengthAttr(node, QStringLiteral("white_choke"), Distance::pt(0));
    object->setWhiteInkSettings(ink);
}

} // namespace quorvel::model
