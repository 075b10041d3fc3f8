/*
 * Turns a label model, or a list of its objects, into an XML document and then into bytes for a
 * file, a memory buffer or the caller. The three entry points build a QDomDocument with the create
 * helpers, which append to the parent element they are given, and finish in toBytes(), where the
 * attribute order is applied. A base directory is passed down so that image and merge names can be
 * written relative to it: the target's folder when a file is saved, the model's own folder
 * otherwise. Only writeFile() changes the model, and only once the new file is in place.
 */
#include "format/XmlLabelVidavav.h"

#include "format/XmlLabelIo_p.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "merge/None.h"
#include "merge/Unavailable.h"
#include "model/DataCache.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelEllipseObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelLineObject.h"
#include "model/ModelTextObject.h"
#include "model/Variables.h"
#include "templates/FileUtil.h"
#include "templates/XmlTemplateVidavav.h"
#include "templates/XmlUtil.h"

#include <QBuffer>
#include <QDebug>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

namespace quorvel::model {

namespace {

// Written to the version attribute of both root elements, so whole documents and detached object
// lists carry the same version.
const QString CurrentVersion = QStringLiteral("4.0");

// Lists the attribute names that one colour can take up, the plain name first. "line_color" gives
// seven: line_color, line_color_field, and line_color followed by each of the five spot suffixes.
QStringList colorFamily(const QString &name)
{
    QStringList out { name, name + QLatin1String("_field") };
    for (const char *suffix :
        { "_spot_name", "_spot_library", "_spot_alternate", "_spot_tint", "_spot_overprint" })
        out << name + QLatin1String(suffix);
    return out;
}

// The order in which each element's attributes are written: position, size and state first,
// then the kind's own attributes, matrix, shadow and white ink.
const XmlLabelIo::AttributeOrder &attributeOrder()
{
    // The table is built by the lambda on the first call only. C++ makes the initialisation of a
    // local static safe between threads, and nothing changes the table afterwards, so handing out
    // a reference is enough.
    static const XmlLabelIo::AttributeOrder order = [] {
        const QStringList position { "x", "y" };
        const QStringList size { "w", "h", "lock_aspect_ratio", "locked", "visible", "group_id" };
        const QStringList line = QStringList { "line_width" } + colorFamily(QStringLiteral("line_color"));
        const QStringList fill = colorFamily(QStringLiteral("fill_color"));
        const QStringList affine { "a0", "a1", "a2", "a3", "a4", "a5" };
        const QStringList shadow = QStringList { "shadow", "shadow_x", "shadow_y" }
            + colorFamily(QStringLiteral("shadow_color")) + QStringList { "shadow_opacity" };
        const QStringList whiteInk { "white_print_cmyk", "white_print_white", "white_mask",
            "white_underprint", "white_exclude_underprint", "white_density", "white_spread", "white_choke" };
        // Boxes and ellipses share this list because createShapeNode() writes both. It follows the
        // sequence of the calls made there.
        const QStringList shape = position + size + line + fill + affine + shadow + whiteInk;

        // The keys have to match the tags used by the create functions, and the lists the
        // attribute names set there. An attribute added to an element below belongs in its list
        // here too.
        XmlLabelIo::AttributeOrder o;
        o.insert(QStringLiteral("Quorvel-document"), { "version" });
        o.insert(QStringLiteral("Quorvel-objects"), { "version" });
        o.insert(QStringLiteral("PrepressZones"), { "bleed", "margin", "safety" });
        o.insert(QStringLiteral("Objects"), { "id", "rotate" });
        o.insert(QStringLiteral("GroupName"), { "id", "name" });
        o.insert(QStringLiteral("Merge"), { "type", "src" });
        o.insert(QStringLiteral("Variable"), { "type", "name", "initialValue", "increment", "stepSize" });
        o.insert(QStringLiteral("File"), { "name", "mimetype", "encoding" });
        o.insert(QStringLiteral("Object-box"), shape);
        o.insert(QStringLiteral("Object-ellipse"), shape);
        // A line has dx and dy in place of w and h and no lock_aspect_ratio, so the common size
        // list does not fit and the state attributes are named one by one.
        o.insert(QStringLiteral("Object-line"),
            position + QStringList { "dx", "dy", "locked", "visible", "group_id" } + line + affine + shadow
                + whiteInk);
        // Both source names have a place in the order, though createObjectImageNode() sets just
        // one of them on a given image.
        o.insert(QStringLiteral("Object-image"),
            position + size + QStringList { "src_field", "src" } + affine + shadow + whiteInk);
        o.insert(QStringLiteral("Object-text"),
            position + size + colorFamily(QStringLiteral("color"))
                + QStringList { "font_family", "font_size", "font_weight", "font_italic", "font_underline",
                    "align", "valign", "wrap", "line_spacing", "auto_shrink" }
                + affine + shadow + whiteInk);
        // There is no shadow list here, since createObjectBarcodeNode() writes no shadow
        // attributes.
        o.insert(QStringLiteral("Object-barcode"),
            position + size + QStringList { "backend", "style", "text", "checksum", "quiet_zone" }
                + colorFamily(QStringLiteral("color")) + QStringList { "data" } + affine + whiteInk);
        return o;
    }();
    return order;
}

// QDomElement is a handle to a shared node, so attributes and children added to the returned copy
// appear in the tree. The element is created by the parent's own document, which means the parent
// must already belong to one.
QDomElement appendElement(QDomElement &parent, const QString &tag)
{
    QDomElement element = parent.ownerDocument().createElement(tag);
    parent.appendChild(element);
    return element;
}

// Paragraphs as the text store splits them: at LF, CR, CR LF and the paragraph separator.
QStringList paragraphs(const QString &text)
{
    // For "a\r\nb\n" the result is "a", "b" and an empty string: the CR LF pair ends one
    // paragraph, and the final LF opens another that holds nothing.
    QStringList out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator) {
            out.append(text.mid(start, i - start));
            // The LF of a CR LF pair is stepped over before start is set. Without this the pair
            // would count as two breaks and add an empty paragraph between them.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    // What follows the last break is added even when it is empty. The list therefore has one entry
    // more than there are breaks, and empty text gives a single empty paragraph.
    out.append(text.mid(start));
    return out;
}

// Runs inside the parallel jobs of createDataNode(), so it must keep to its argument and its local
// variables. Base64 is plain ASCII, which is why the callers can turn the result into a string
// with fromLatin1().
QByteArray pngBase64(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toBase64();
}

// Takes data that is already encoded, so the slow encoding can run in parallel while the document
// tree is changed by the calling thread alone.
void appendPngFileNode(QDomElement &parent, const QString &name, const QByteArray &base64)
{
    QDomElement node = appendElement(parent, QStringLiteral("File"));
    XmlUtil::setStringAttr(node, QStringLiteral("name"), name);
    XmlUtil::setStringAttr(node, QStringLiteral("mimetype"), QStringLiteral("image/png"));
    XmlUtil::setStringAttr(node, QStringLiteral("encoding"), QStringLiteral("base64"));
    node.appendChild(parent.ownerDocument().createTextNode(QString::fromLatin1(base64)));
}

} // namespace

// Returns true once the file is in place and the model has its new name and is marked unmodified.
// On every failure it returns false, leaves the model's name and modified state alone, and fills
// errorString if one was given. The whole document is serialised in memory before the target is
// opened, so a project that is refused never reaches the disk.
bool XmlLabelVidavav::writeFile(Model *model, const QString &fileName, QString *errorString)
{
    // Logs the reason, passes it on if the caller wants it, and returns false, so that each
    // failing step can end with "return fail(...)".
    auto fail = [&](const QString &reason) {
        qWarning() << "Error: Cannot write file " << fileName << ": " << reason;
        if (errorString)
            *errorString = QStringLiteral("Cannot write file %1: %2").arg(fileName, reason);
        return false;
    };

    QDomDocument doc;
    // The base is the folder of the new file, not model->dir(), because the model still has its
    // earlier file name here. When a project is saved into another folder, relative names have to
    // fit the place where the file will be opened.
    createDoc(doc, model, QFileInfo(fileName).absoluteDir());
    QString invalidChar;
    const QByteArray bytes = toBytes(doc, &invalidChar);
    // Such a file could never be read again: refuse it and keep the previous one.
    if (!invalidChar.isEmpty())
        return fail(
            QStringLiteral("the project holds a character that XML cannot store (%1)").arg(invalidChar));

    // QSaveFile writes to a temporary file and puts it in the target's place in commit(). Until
    // then an existing file of this name keeps its contents.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // QSaveFile::commit() renames even after its flush met an error (disk full, size limit), so
    // the flush is checked first: a short write must never replace the previous file.
    errno = 0;
    // write() may return a short count or -1, and both differ from the full size. The flush is
    // tried only after a complete write, because data still held in the buffer could otherwise
    // fail later, inside commit().
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // errno is copied at once, since cancelWriting() makes system calls of its own that may
        // change it. If it is still 0, the failure was not reported by the system and the text
        // from QSaveFile is used.
        const int error = errno;
        file.cancelWriting();
        return fail(error ? qt_error_string(error) : file.errorString());
    }
    if (!file.commit())
        return fail(file.errorString());

    // The check has to come before canonicalFilePath(), which gives an empty string for a file
    // that does not exist and would leave the model without a name. For an existing file it also
    // resolves symbolic links.
    const QFileInfo written(fileName);
    if (!written.exists()) {
        qWarning() << "Error:" << fileName << "does not exist after writing!";
        if (errorString)
            *errorString = QStringLiteral("%1 does not exist after writing").arg(fileName);
        return false;
    }
    model->setFileName(written.canonicalFilePath());
    model->clearModified();
    return true;
}

// Replaces the contents of buffer. Names are made relative to the model's own folder, and the
// model keeps its modified state, so this does not count as saving. Unlike writeFile(), it asks
// for no report of a character that XML cannot store.
void XmlLabelVidavav::writeBuffer(const Model *model, QByteArray &buffer)
{
    QDomDocument doc;
    createDoc(doc, model);
    buffer = toBytes(doc);
}

// Makes a document of its own for a few objects: their image data, the objects and their group
// names, with no template, merge source or variables. The model only supplies the base folder and
// the group names. The rotate attribute belongs to a whole label, so false is written for it.
QByteArray XmlLabelVidavav::serializeObjects(const QList<ModelObject *> &objects, const Model *model)
{
    const QDir baseDir = model->dir();
    QDomDocument doc;
    doc.appendChild(
        doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\"")));
    QDomElement root = doc.createElement(QStringLiteral("Quorvel-objects"));
    root.setAttribute(QStringLiteral("version"), CurrentVersion);
    doc.appendChild(root);
    createDataNode(root, baseDir, objects);
    createObjectsNode(root, baseDir, objects, false);
    // The names of the objects' groups travel with them.
    QList<int> groups;
    // Ungrouped objects and repeated ids go in as they come, because createGroupNamesNode() sorts
    // the ids and drops what is not needed. Objects with the groups 3, 0 and 3 lead to one entry
    // at most, for group 3.
    for (const ModelObject *object : objects)
        groups.append(object->groupId());
    createGroupNamesNode(root, model, groups);
    return toBytes(doc);
}

// Every output passes through here, so a file, a buffer and an object list use the same attribute
// order. A caller that must know about characters XML cannot store passes invalidChar, which stays
// empty when there are none.
QByteArray XmlLabelVidavav::toBytes(const QDomDocument &doc, QString *invalidChar)
{
    return XmlLabelIo::serializeDocument(doc, attributeOrder(), invalidChar);
}

void XmlLabelVidavav::createDoc(QDomDocument &doc, const Model *model)
{
    createDoc(doc, model, model->dir());
}

// Fills an empty document; a second root element is not allowed in XML, so it cannot be called
// twice on the same one. The same baseDir goes to the objects, the merge source and the data,
// which keeps their relative names consistent.
void XmlLabelVidavav::createDoc(QDomDocument &doc, const Model *model, const QDir &baseDir)
{
    // The XML declaration must be the first thing in the document, so it is appended before the
    // root element.
    doc.appendChild(
        doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\"")));
    QDomElement root = doc.createElement(QStringLiteral("Quorvel-document"));
    root.setAttribute(QStringLiteral("version"), CurrentVersion);
    doc.appendChild(root);

    // A document without a template reads back with the default one; a Template element without
    // brand and part would make the whole file unreadable.
    if (!model->tmplate()->isNull())
        XmlTemplateVidavav().createTemplateNode(root, *model->tmplate());
    createPrepressZonesNode(root, model);
    createObjectsNode(root, baseDir, model->objectList(), model->rotate());
    createGroupNamesNode(root, model);
    createMergeNode(root, model, baseDir);
    createVariablesNode(root, model);
    // Uses the same object list and base directory as the Objects element. The src of an image and
    // the name of its File element are both made by makeRelativeIfInDir(), and a different base
    // here would make them disagree.
    createDataNode(root, baseDir, model->objectList());
}

void XmlLabelVidavav::createPrepressZonesNode(QDomElement &parent, const Model *model)
{
    QDomElement node = appendElement(parent, QStringLiteral("PrepressZones"));
    XmlUtil::setLengthAttr(node, QStringLiteral("bleed"), model->prepressBleed());
    XmlUtil::setLengthAttr(node, QStringLiteral("margin"), model->prepressMargin());
    XmlUtil::setLengthAttr(node, QStringLiteral("safety"), model->prepressSafety());
}

void XmlLabelVidavav::createObjectsNode(
    QDomElement &parent, const Model *model, const QList<ModelObject *> &objects, bool rotate)
{
    createObjectsNode(parent, model->dir(), objects, rotate);
}

// Elements are written in list order. The casts are tried from top to bottom and the first match
// decides, so a class derived from one of these types would be written as that type. An object
// that matches none adds no element: a new kind needs a branch here and an entry in
// attributeOrder().
void XmlLabelVidavav::createObjectsNode(
    QDomElement &parent, const QDir &baseDir, const QList<ModelObject *> &objects, bool rotate)
{
    QDomElement node = appendElement(parent, QStringLiteral("Objects"));
    XmlUtil::setStringAttr(node, QStringLiteral("id"), QStringLiteral("0"));
    XmlUtil::setBoolAttr(node, QStringLiteral("rotate"), rotate);

    for (const ModelObject *object : objects) {
        if (auto *box = dynamic_cast<const ModelBoxObject *>(object))
            createObjectBoxNode(node, box);
        else if (auto *ellipse = dynamic_cast<const ModelEllipseObject *>(object))
            createObjectEllipseNode(node, ellipse);
        else if (auto *line = dynamic_cast<const ModelLineObject *>(object))
            createObjectLineNode(node, line);
        else if (auto *image = dynamic_cast<const ModelImageObject *>(object))
            createObjectImageNode(node, baseDir, image);
        else if (auto *barcode = dynamic_cast<const ModelBarcodeObject *>(object))
            createObjectBarcodeNode(node, barcode);
        else if (auto *text = dynamic_cast<const ModelTextObject *>(object))
            createObjectTextNode(node, text);
    }
}

// Covers all named groups of the model. The keys of a QHash come in no fixed order; the overload
// called here sorts them.
void XmlLabelVidavav::createGroupNamesNode(QDomElement &parent, const Model *model)
{
    const QHash<int, QString> &names = model->groupDisplayNames();
    if (names.isEmpty())
        return;
    QList<int> ids = names.keys();
    createGroupNamesNode(parent, model, ids);
}

// Takes the ids by value because it reorders them. Sorting is needed for std::unique, which
// removes only neighbouring duplicates, and it also keeps the output the same from one save to the
// next: 3, 1, 3 becomes 1, 3.
void XmlLabelVidavav::createGroupNamesNode(QDomElement &parent, const Model *model, QList<int> ids)
{
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());

    QDomElement node = appendElement(parent, QStringLiteral("GroupNames"));
    for (int id : std::as_const(ids)) {
        const QString name = model->groupDisplayName(id).trimmed();
        // Groups have positive ids, so 0 and below are passed over, as are groups whose name is
        // empty or only white space. Names are stored trimmed.
        if (id <= 0 || name.isEmpty())
            continue;
        QDomElement child = appendElement(node, QStringLiteral("GroupName"));
        XmlUtil::setIntAttr(child, QStringLiteral("id"), id);
        XmlUtil::setStringAttr(child, QStringLiteral("name"), name);
    }
    // The element was added before it was known whether any name would qualify, so it is taken out
    // again if it stayed empty.
    if (!node.hasChildNodes())
        parent.removeChild(node);
}

void XmlLabelVidavav::createMergeNode(QDomElement &parent, const Model *model)
{
    createMergeNode(parent, model, model->dir());
}

// A model with no merge source, or with the None source, gets no Merge element at all. Otherwise
// the type, the location and the options are written.
void XmlLabelVidavav::createMergeNode(QDomElement &parent, const Model *model, const QDir &baseDir)
{
    const merge::Merge *source = model->merge();
    if (!source || dynamic_cast<const merge::None *>(source))
        return;
    QDomElement node = appendElement(parent, QStringLiteral("Merge"));
    XmlUtil::setStringAttr(node, QStringLiteral("type"), source->id());
    // A kind this program cannot read keeps the location it was opened with.
    const bool unavailable = dynamic_cast<const merge::Unavailable *>(source) && !source->source().isEmpty();
    // A file source always gets src, shortened if it lies inside baseDir. An Unavailable source
    // takes the same path whatever idToType() makes of its id, provided it has a location. A
    // source that is not a file gets src only when there is something to store, and its text is
    // left unchanged because it is no path.
    if (merge::Factory::idToType(source->id()) == merge::Factory::FileSource || unavailable)
        XmlUtil::setStringAttr(
            node, QStringLiteral("src"), FileUtil::makeRelativeIfInDir(baseDir, source->source()));
    else if (merge::Factory::idToType(source->id()) == merge::Factory::NonFileSource && !source->source().isEmpty())
        XmlUtil::setStringAttr(node, QStringLiteral("src"), source->source()); // a connection, as written
    const QVariantMap options = source->options();
    // QVariantMap is ordered by key, so the options keep the same order in each save. Values are
    // stored as text, without their original type.
    for (auto it = options.constBegin(); it != options.constEnd(); ++it) {
        QDomElement option = appendElement(node, QStringLiteral("Option"));
        option.setAttribute(QStringLiteral("name"), it.key());
        option.appendChild(node.ownerDocument().createTextNode(it.value().toString()));
    }
}

void XmlLabelVidavav::createVariablesNode(QDomElement &parent, const Model *model)
{
    const Variables *variables = model->constVariables();
    if (variables->isEmpty())
        return;
    QDomElement node = appendElement(parent, QStringLiteral("Variables"));
    for (const Variable &variable : *variables)
        createVariableNode(node, variable);
}

void XmlLabelVidavav::createVariableNode(QDomElement &parent, const Variable &variable)
{
    QDomElement node = appendElement(parent, QStringLiteral("Variable"));
    XmlUtil::setStringAttr(node, QStringLiteral("type"), Variable::typeToIdString(variable.type()));
    XmlUtil::setStringAttr(node, QStringLiteral("name"), variable.name());
    XmlUtil::setStringAttr(node, QStringLiteral("initialValue"), variable.initialValue());
    // Only the numeric types can count, so other types stop at initialValue. An Integer whose
    // increment is Never gets the increment attribute but no stepSize, since no step would be
    // used.
    if (variable.type() == Variable::Integer || variable.type() == Variable::FloatingPoint) {
        XmlUtil::setStringAttr(
            node, QStringLiteral("increment"), Variable::incrementToIdString(variable.increment()));
        if (variable.increment() != Variable::Never)
            XmlUtil::setStringAttr(node, QStringLiteral("stepSize"), variable.stepSize());
    }
}

void XmlLabelVidavav::createDataNode(
    QDomElement &parent, const Model *model, const QList<ModelObject *> &objects)
{
    createDataNode(parent, model->dir(), objects);
}

// The Data element is written even when the objects use no images. PNG images come first, then SVG
// artwork.
void XmlLabelVidavav::createDataNode(
    QDomElement &parent, const QDir &baseDir, const QList<ModelObject *> &objects)
{
    QDomElement node = appendElement(parent, QStringLiteral("Data"));
    const DataCache data(objects);
    const QStringList imageNames = data.imageNames();
    // Encoding is most of the cost of saving images; they are independent of each other. The
    // jobs only read their own image and write their own slot.
    QList<QImage> images;
    // The images are fetched on this thread, so the jobs never touch the cache. QImage shares its
    // pixels between copies, which makes the list cheap.
    for (const QString &name : imageNames)
        images.append(data.getImage(name));
    // The slots are all created up front, so a job assigns to an existing element and the list
    // never grows while jobs are running.
    QList<QByteArray> encoded(imageNames.size());
    // Plain pointers are taken before the jobs start. The non-const data() may detach the list,
    // which must not happen from several threads at once. Neither list may be changed until
    // runParallel() is done.
    const QImage *in = images.constData();
    QByteArray *out = encoded.data();
    XmlLabelIo::runParallel(int(imageNames.size()), [in, out](int i) { out[i] = pngBase64(in[i]); });
    // Nodes are added in the order of imageNames, whichever job finished first, so the output does
    // not depend on timing. The loop relies on all the slots being filled by now.
    for (int i = 0; i < imageNames.size(); ++i)
        appendPngFileNode(node, FileUtil::makeRelativeIfInDir(baseDir, imageNames.at(i)), encoded.at(i));
    for (const QString &name : data.svgNames())
        createSvgFileNode(node, FileUtil::makeRelativeIfInDir(baseDir, name), data.getSvg(name));
}

// Encodes a single image on the calling thread. The name is written as given, so a caller that
// wants a relative one has to shorten it first.
void XmlLabelVidavav::createPngFileNode(QDomElement &parent, const QString &name, const QImage &image)
{
    appendPngFileNode(parent, name, pngBase64(image));
}

// Whether SVG bytes come back from a CDATA section exactly as they went in: UTF-8 text of
// characters XML stores as they are. A carriage return is read back as a line feed, "]]>" would
// end the section, and other bytes (Latin-1 or UTF-16 text, compressed artwork, control
// characters) cannot be stored as text at all.
static bool readsBackAsCdata(const QByteArray &svg)
{
    const QString text = QString::fromUtf8(svg);
    // fromUtf8() puts a replacement character where bytes are not valid UTF-8, so converting back
    // gives different bytes and exposes them. A lone Latin-1 byte 0xE9, for instance, comes back
    // as three bytes.
    if (text.toUtf8() != svg || svg.contains('\r') || svg.contains("]]>"))
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Tab and line feed are the only control characters below 0x20 let through; a carriage
        // return was already turned down above. The loop sees UTF-16 units, so a character beyond
        // U+FFFF arrives as a surrogate pair and passes.
        if ((u < 0x20 && u != 0x9 && u != 0xA) || u == 0xFFFE || u == 0xFFFF)
            return false;
    }
    return true;
}

void XmlLabelVidavav::createSvgFileNode(QDomElement &parent, const QString &name, const QByteArray &svg)
{
    QDomElement node = appendElement(parent, QStringLiteral("File"));
    XmlUtil::setStringAttr(node, QStringLiteral("name"), name);
    XmlUtil::setStringAttr(node, QStringLiteral("mimetype"), QStringLiteral("image/svg+xml"));
    // The artwork is stored byte for byte: as readable text where that reads back the same, else
    // in base64.
    if (readsBackAsCdata(svg)) {
        XmlUtil::setStringAttr(node, QStringLiteral("encoding"), QStringLiteral("cdata"));
        node.appendChild(parent.ownerDocument().createCDATASection(QString::fromUtf8(svg)));
    } else {
        XmlUtil::setStringAttr(node, QStringLiteral("encoding"), QStringLiteral("base64"));
        node.appendChild(parent.ownerDocument().createTextNode(QString::fromLatin1(svg.toBase64())));
    }
}

void XmlLabelVidavav::createObjectBoxNode(QDomElement &parent, const ModelBoxObject *object)
{
    createShapeNode(parent, QStringLiteral("Object-box"), object);
}

void XmlLabelVidavav::createObjectEllipseNode(QDomElement &parent, const ModelEllipseObject *object)
{
    createShapeNode(parent, QStringLiteral("Object-ellipse"), object);
}

// Boxes and ellipses are written alike; only their element names differ.
void XmlLabelVidavav::createShapeNode(QDomElement &parent, const QString &tag, const ModelObject *object)
{
    QDomElement node = appendElement(parent, tag);
    createPositionAttrs(node, object);
    createSizeAttrs(node, object);
    createLineAttrs(node, object);
    createFillAttrs(node, object);
    createAffineAttrs(node, object);
    createShadowAttrs(node, object);
    createWhiteInkAttrs(node, object);
}

void XmlLabelVidavav::createObjectLineNode(QDomElement &parent, const ModelLineObject *object)
{
    QDomElement node = appendElement(parent, QStringLiteral("Object-line"));
    createPositionAttrs(node, object);
    // The line's w() and h() are stored as dx and dy. createSizeAttrs() is not used because it
    // would write w, h and lock_aspect_ratio, so a state attribute added there has to be repeated
    // here.
    XmlUtil::setLengthAttr(node, QStringLiteral("dx"), object->w());
    XmlUtil::setLengthAttr(node, QStringLiteral("dy"), object->h());
    XmlUtil::setBoolAttr(node, QStringLiteral("locked"), object->isLocked());
    XmlUtil::setBoolAttr(node, QStringLiteral("visible"), object->isVisible());
    XmlUtil::setIntAttr(node, QStringLiteral("group_id"), object->groupId());
    createLineAttrs(node, object);
    createAffineAttrs(node, object);
    createShadowAttrs(node, object);
    createWhiteInkAttrs(node, object);
}

void XmlLabelVidavav::createObjectImageNode(
    QDomElement &parent, const Model *model, const ModelImageObject *object)
{
    createObjectImageNode(parent, model->dir(), object);
}

void XmlLabelVidavav::createObjectImageNode(
    QDomElement &parent, const QDir &baseDir, const ModelImageObject *object)
{
    QDomElement node = appendElement(parent, QStringLiteral("Object-image"));
    createPositionAttrs(node, object);
    createSizeAttrs(node, object);
    // A field name is not a path, so it is written unchanged under its own attribute. A literal
    // file name is shortened in the same way as the names in the Data element, so that the two
    // match.
    const TextNode filename = object->filenameNode();
    if (filename.isField())
        XmlUtil::setStringAttr(node, QStringLiteral("src_field"), filename.data());
    else
        XmlUtil::setStringAttr(
            node, QStringLiteral("src"), FileUtil::makeRelativeIfInDir(baseDir, filename.data()));
    createAffineAttrs(node, object);
    createShadowAttrs(node, object);
    createWhiteInkAttrs(node, object);
}

void XmlLabelVidavav::createObjectTextNode(QDomElement &parent, const ModelTextObject *object)
{
    QDomElement node = appendElement(parent, QStringLiteral("Object-text"));
    createPositionAttrs(node, object);
    createSizeAttrs(node, object);
    XmlUtil::setColorNodeAttr(node, QStringLiteral("color"), object->textColorNode());
    XmlUtil::setStringAttr(node, QStringLiteral("font_family"), object->fontFamily());
    XmlUtil::setDoubleAttr(node, QStringLiteral("font_size"), object->fontSize());
    XmlUtil::setWeightAttr(node, QStringLiteral("font_weight"), object->fontWeight());
    XmlUtil::setBoolAttr(node, QStringLiteral("font_italic"), object->fontItalicFlag());
    XmlUtil::setBoolAttr(node, QStringLiteral("font_underline"), object->fontUnderlineFlag());
    XmlUtil::setAlignmentAttr(node, QStringLiteral("align"), object->textHAlign());
    XmlUtil::setAlignmentAttr(node, QStringLiteral("valign"), object->textVAlign());
    XmlUtil::setWrapModeAttr(node, QStringLiteral("wrap"), object->textWrapMode());
    XmlUtil::setDoubleAttr(node, QStringLiteral("line_spacing"), object->textLineSpacing());
    XmlUtil::setBoolAttr(node, QStringLiteral("auto_shrink"), object->textAutoShrink());
    createAffineAttrs(node, object);
    createShadowAttrs(node, object);
    createWhiteInkAttrs(node, object);

    // Each paragraph gets a p element, even an empty one, so blank lines are kept: "a\n\nb" gives
    // three, the middle one without text. Empty text still gives one p.
    for (const QString &paragraph : paragraphs(object->text()))
        createPNode(node, paragraph);
}

void XmlLabelVidavav::createObjectBarcodeNode(QDomElement &parent, const ModelBarcodeObject *object)
{
    QDomElement node = appendElement(parent, QStringLiteral("Object-barcode"));
    createPositionAttrs(node, object);
    createSizeAttrs(node, object);
    // The style is saved as a pair, the id of its backend and its own id.
    XmlUtil::setStringAttr(node, QStringLiteral("backend"), object->bcStyle().backendId());
    XmlUtil::setStringAttr(node, QStringLiteral("style"), object->bcStyle().id());
    XmlUtil::setBoolAttr(node, QStringLiteral("text"), object->bcTextFlag());
    XmlUtil::setBoolAttr(node, QStringLiteral("checksum"), object->bcChecksumFlag());
    XmlUtil::setBoolAttr(node, QStringLiteral("quiet_zone"), object->bcQuietZoneFlag());
    XmlUtil::setColorNodeAttr(node, QStringLiteral("color"), object->bcColorNode());
    XmlUtil::setStringAttr(node, QStringLiteral("data"), object->bcData());
    createAffineAttrs(node, object);
    createWhiteInkAttrs(node, object);
}

void XmlLabelVidavav::createPNode(QDomElement &parent, const QString &text)
{
    QDomElement node = appendElement(parent, QStringLiteral("p"));
    node.appendChild(parent.ownerDocument().createTextNode(text));
}

void XmlLabelVidavav::createPositionAttrs(QDomElement &node, const ModelObject *object)
{
    XmlUtil::setLengthAttr(node, QStringLiteral("x"), object->x0());
    XmlUtil::setLengthAttr(node, QStringLiteral("y"), object->y0());
}

void XmlLabelVidavav::createSizeAttrs(QDomElement &node, const ModelObject *object)
{
    XmlUtil::setLengthAttr(node, QStringLiteral("w"), object->w());
    XmlUtil::setLengthAttr(node, QStringLiteral("h"), object->h());
    XmlUtil::setBoolAttr(node, QStringLiteral("lock_aspect_ratio"), object->lockAspectRatio());
    XmlUtil::setBoolAttr(node, QStringLiteral("locked"), object->isLocked());
    XmlUtil::setBoolAttr(node, QStringLiteral("visible"), object->isVisible());
    XmlUtil::setIntAttr(node, QStringLiteral("group_id"), object->groupId());
}

void XmlLabelVidavav::createLineAttrs(QDomElement &node, const ModelObject *object)
{
    XmlUtil::setLengthAttr(node, QStringLiteral("line_width"), object->lineWidth());
    XmlUtil::setColorNodeAttr(node, QStringLiteral("line_color"), object->lineColorNode());
}

void XmlLabelVidavav::createFillAttrs(QDomElement &node, const ModelObject *object)
{
    XmlUtil::setColorNodeAttr(node, QStringLiteral("fill_color"), object->fillColorNode());
}

// Stores the matrix row by row, with the translation last. The identity gives 1, 0, 0, 1, 0, 0,
// and a rotation by 90 degrees gives 0, 1, -1, 0, 0, 0. The matrix is taken to be affine, as the
// projective terms have no attribute. a4 and a5 are plain numbers, while x and y go through
// setLengthAttr().
void XmlLabelVidavav::createAffineAttrs(QDomElement &node, const ModelObject *object)
{
    const QTransform m = object->matrix();
    XmlUtil::setDoubleAttr(node, QStringLiteral("a0"), m.m11());
    XmlUtil::setDoubleAttr(node, QStringLiteral("a1"), m.m12());
    XmlUtil::setDoubleAttr(node, QStringLiteral("a2"), m.m21());
    XmlUtil::setDoubleAttr(node, QStringLiteral("a3"), m.m22());
    XmlUtil::setDoubleAttr(node, QStringLiteral("a4"), m.dx());
    XmlUtil::setDoubleAttr(node, QStringLiteral("a5"), m.dy());
}

// The offsets, colour and opacity are written even when the shadow is off, so its settings are
// kept in the file for when it is turned on again.
void XmlLabelVidavav::createShadowAttrs(QDomElement &node, const ModelObject *object)
{
    XmlUtil::setBoolAttr(node, QStringLiteral("shadow"), object->shadow());
    XmlUtil::setLengthAttr(node, QStringLiteral("shadow_x"), object->shadowX());
    XmlUtil::setLengthAttr(node, QStringLiteral("shadow_y"), object->shadowY());
    XmlUtil::setColorNodeAttr(node, QStringLiteral("shadow_color"), object->shadowColorNode());
    XmlUtil::setDoubleAttr(node, QStringLiteral("shadow_opacity"), object->shadowOpacity());
}

// Works on one copy of the settings. Spread and choke are lengths, whereas density is a plain
// number, so they need different setters.
void XmlLabelVidavav::createWhiteInkAttrs(QDomElement &node, const ModelObject *object)
{
    const WhiteInkSettings ink = object->whiteInkSettings();
    XmlUtil::setBoolAttr(node, QStringLiteral("white_print_cmyk"), ink.printCmyk);
    XmlUtil::setBoolAttr(node, QStringLiteral("white_print_white"), ink.printWhite);
    XmlUtil::setBoolAttr(node, QStringLiteral("white_mask"), ink.mask);
    XmlUtil::setBoolAttr(node, QStringLiteral("white_underprint"), ink.underprint);
    XmlUtil::setBoolAttr(node, QStringLiteral("white_exclude_underprint"), ink.excludeUnderprint);
    XmlUtil::setDoubleAttr(node, QStringLiteral("white_density"), ink.density);
    XmlUtil::setLengthAttr(node, QStringLiteral("white_spread"), ink.spread);
    XmlUtil::setLengthAttr(node, QStringLiteral("white_choke"), ink.choke);
}

} // namespace quorvel::model
