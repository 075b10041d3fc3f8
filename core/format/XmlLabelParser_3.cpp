/*
 * Turns the DOM tree of a version 3 label project into a new Model. parseRootNode drives the work:
 * it first gathers the embedded files of the Data nodes into a local DataCache, then walks the
 * root's children in document order and hands template, objects and merge source to the model. The
 * object readers share small helpers for lengths, colours, shadows and the transformation, so a
 * missing attribute gets its default in one place. Unknown elements are logged and passed over;
 * only a template that can't be parsed ends the reading with null. The cache has to be filled
 * before objects are read, because image objects look up their source name in it.
 */
#include "format/XmlLabelParser_3.h"

#include "barcode/Backends.h"
#include "format/Pixdata_p.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "merge/None.h"
#include "model/DataCache.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelEllipseObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelLineObject.h"
#include "model/ModelTextObject.h"
#include "templates/XmlTemplateParser.h"
#include "templates/XmlUtil.h"

#include <QDebug>
#include <QDir>

#include <cstddef>
#include <memory>

namespace quorvel::model {

namespace {

// Every children walk of this format: comments are skipped, other non-elements reported, and
// elements the handler does not take are reported as unexpected.
template<typename Handler> void walkChildren(const QDomElement &parent, Handler handle)
{
    // The handler returns true when it has taken the child; false only leads to the warning, and
    // the walk goes on with the next sibling either way. A new element therefore needs a branch in
    // the handler, not a change here.
    for (QDomNode node = parent.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isComment())
            continue;
        if (!node.isElement()) {
            qCritical() << "Can't convert the node to an element. Try to continue.";
            continue;
        }
        const QDomElement child = node.toElement();
        if (!handle(child))
            qWarning() << "Unexpected" << parent.tagName() << "child:" << child.tagName();
    }
}

Distance length(const QDomElement &node, const char *name, Distance defaultValue = Distance::pt(0))
{
    return XmlUtil::getLengthAttr(node, QString::fromLatin1(name), defaultValue);
}

// A colour and its "_field" companion; no spot colours in this version.
ColorNode colorPair(const QDomElement &node, const QString &name)
{
    // A non-empty "_field" value makes this a field colour. The plain colour number is read and
    // passed on in both cases, and is 0 when the attribute is missing.
    const QString key = XmlUtil::getStringAttr(node, name + QLatin1String("_field"), QString());
    return ColorNode(!key.isEmpty(), XmlUtil::getUIntAttr(node, name, 0), key);
}

// Carries the shadow attributes from parseShadow to the object constructors, which take them in
// this order at the end of their argument lists.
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
    // The values fill Shadow by position, so their order must follow the struct's fields. Offsets,
    // opacity and colour are read even when the shadow is off, which keeps them in the object for
    // when it is turned on.
    return { XmlUtil::getBoolAttr(node, QStringLiteral("shadow"), false), length(node, "shadow_x"),
        length(node, "shadow_y"), XmlUtil::getDoubleAttr(node, QStringLiteral("shadow_opacity"), 1.0),
        colorPair(node, QStringLiteral("shadow_color")) };
}

template<typename Shape> ModelObject *parseShape(const QDomElement &node)
{
    const Shadow shadow = parseShadow(node);
    return new Shape(length(node, "x"), length(node, "y"), length(node, "w"), length(node, "h"), false,
        length(node, "line_width", Distance::pt(1)), colorPair(node, QStringLiteral("line_color")),
        colorPair(node, QStringLiteral("fill_color")), XmlLabelParser_3::parseAffineTransformation(node),
        shadow.on, shadow.x, shadow.y, shadow.opacity, shadow.color);
}

// The text of a Span: its text as written, a line break per "NL", "${name}" per "Field".
QString spanText(const QDomElement &span)
{
    QString text;
    // Has its own loop instead of walkChildren because text nodes are content here and must not be
    // reported. Other elements and comments add nothing and are skipped without a message. For
    // example "No. ", a Field named "id" and an NL give "No. ${id}" followed by a line feed.
    for (QDomNode node = span.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isText()) {
            text += node.nodeValue();
        } else if (node.isElement()) {
            const QDomElement element = node.toElement();
            if (element.tagName() == QLatin1String("NL"))
                text += QLatin1Char('\n');
            else if (element.tagName() == QLatin1String("Field"))
                text += QLatin1String("${")
                    + XmlUtil::getStringAttr(element, QStringLiteral("name"), QString()) + QLatin1Char('}');
        }
    }
    return text;
}

// The plain text of a text document: no-break spaces become spaces, separators line feeds.
QString plainText(QString text)
{
    // Each character is replaced by exactly one other, so the length and all positions stay the
    // same. The parameter is a copy, so the caller's string is left alone.
    for (QChar &c : text) {
        if (c == QChar::Nbsp)
            c = QLatin1Char(' ');
        else if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char('\n');
    }
    return text;
}

// Tells whether the barcode style list holds this exact pair of ids; the comparison is
// case-sensitive. parseObjectBarcodeNode uses it to choose between two QR backends.
bool hasStyle(const QString &backendId, const QString &id)
{
    for (const barcode::Style &style : barcode::Backends::styleList()) {
        if (style.backendId() == backendId && style.id() == id)
            return true;
    }
    return false;
}

struct PixdataMessage
{
    Pixdata::Error error;
    const char *text;
};

// Also decides what counts as a failure: parsePixdataNode stops only for an error listed here, and
// NoError gets through because it has no row. A new error value in Pixdata needs its own row, or
// its image would be cached as if it had been decoded.
const PixdataMessage pixdataMessages[] = {
    { Pixdata::BadMagic, "GDK pixbuf magic is not correct. Abort reading of pixdata. " },
    { Pixdata::BadSize, "rowstride, width or height is to large. Abort reading of pixdata. " },
    { Pixdata::UnknownType, "pixdata color type is unknown. Abort reading of pixdata. " },
    { Pixdata::NegativePadding, "padding to is negativ. Abort reading of pixdata. " },
};

// The capitalised words of this version's alignment and weight attributes, compared exactly;
// any other word, or none, gives the caller's default without a message.
template<typename Value> struct Word
{
    const char *text;
    Value value;
};

// "Center" stands for a different Qt flag on each axis, which is why horizontal and vertical words
// have separate tables.
const Word<Qt::Alignment> horizontalWords[] = {
    { "Left", Qt::AlignLeft },
    { "Right", Qt::AlignRight },
    { "Center", Qt::AlignHCenter },
};
const Word<Qt::Alignment> verticalWords[] = {
    { "Top", Qt::AlignTop },
    { "Bottom", Qt::AlignBottom },
    { "Center", Qt::AlignVCenter },
};
const Word<QFont::Weight> weightWords[] = {
    { "Bold", QFont::Bold },
    { "Regular", QFont::Normal },
};

// The table's size is deduced, so a row can be added to a table without touching this function. A
// missing attribute reads as an empty string, which matches no row, and "left" doesn't match
// "Left"; both end in the default.
template<typename Value, std::size_t N>
Value wordValue(
    const QDomElement &node, const QString &name, const Word<Value> (&words)[N], Value defaultValue)
{
    const QString text = node.attribute(name);
    for (const Word<Value> &word : words) {
        if (text == QLatin1String(word.text))
            return word.value;
    }
    return defaultValue;
}

} // namespace

Model *XmlLabelParser_3::parseRootNode(const QDomElement &root, const QString &fileName)
{
    // The smart pointer owns the model until the release at the end, so an early return also frees
    // whatever was read so far.
    std::unique_ptr<Model> model(new Model());
    // Set before any child is read, since the image and merge readers ask the model for its
    // folder.
    model->setFileName(fileName);

    // A separate first pass over the Data nodes lets an Objects node use an embedded file even
    // when its Data node comes later in the document. Several Data nodes fill the same cache.
    DataCache data;
    for (QDomElement child = root.firstChildElement(QStringLiteral("Data")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("Data")))
        parseDataNode(child, data);

    // Repeats the checks of walkChildren because a bad template must leave the whole function,
    // which a handler can't do. Data is named in the last branch only so that it isn't reported as
    // unexpected.
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isComment())
            continue;
        if (!node.isElement()) {
            qCritical() << "Can't convert the node to an element. Try to continue.";
            continue;
        }
        const QDomElement child = node.toElement();
        const QString tag = child.tagName();
        if (tag == QLatin1String("Template")) {
            const Template tmplate = XmlTemplateParser().parseTemplateNode(child, QString());
            if (tmplate.isNull()) {
                // Nothing more is read; the model and what it holds go.
                qWarning() << "Unable to parse template";
                return nullptr;
            }
            model->setTmplate(tmplate);
        } else if (tag == QLatin1String("Objects")) {
            // The rotation is an attribute of the Objects node, not of the template. If there are
            // several Objects nodes, their objects add up, while the rotation is set again by
            // each.
            model->setRotate(parseRotateAttr(child));
            const QList<ModelObject *> objects = parseObjectsNode(child, model.get(), data);
            for (ModelObject *object : objects)
                model->addObject(object);
        } else if (tag == QLatin1String("Merge")) {
            parseMergeNode(child, model.get());
        } else if (tag != QLatin1String("Data")) {
            qWarning() << "Unexpected" << root.tagName() << "child:" << tag;
        }
    }

    // Has to come after the last setter: filling the model is not an edit by the user, so a
    // project just read should not count as modified.
    model->clearModified();
    return model.release();
}

void XmlLabelParser_3::parseDataNode(const QDomElement &node, DataCache &data)
{
    walkChildren(node, [&](const QDomElement &child) {
        if (child.tagName() == QLatin1String("File"))
            parseFileNode(child, data);
        else if (child.tagName() == QLatin1String("Pixdata"))
            parsePixdataNode(child, data);
        else
            return false;
        return true;
    });
}

void XmlLabelParser_3::parseFileNode(const QDomElement &node, DataCache &data)
{
    const QString name = XmlUtil::getStringAttr(node, QStringLiteral("name"), QString());
    // A missing format becomes "invalid" and so takes the error branch. Nothing is cached then,
    // and an image object that names this file falls back to a file on disk.
    const QString format = XmlUtil::getStringAttr(node, QStringLiteral("format"), QStringLiteral("invalid"));
    if (format == QLatin1String("SVG"))
        data.addSvg(name, node.text().toUtf8());
    else
        qCritical() << "Unknown embedded file format:" << format;
}

void XmlLabelParser_3::parsePixdataNode(const QDomElement &node, DataCache &data)
{
    const QString name = XmlUtil::getStringAttr(node, QStringLiteral("name"), QString());
    const QString encoding
        = XmlUtil::getStringAttr(node, QStringLiteral("encoding"), QStringLiteral("base64"));
    // The encoding is compared without regard to case, and a missing attribute counts as base64.
    // With any other encoding the node is dropped before its text is decoded.
    if (encoding.toLower() != QLatin1String("base64")) {
        qWarning() << "Unexpected encoding:" << encoding << "node:" << node.tagName();
        return;
    }

    Pixdata::Error error = Pixdata::NoError;
    // fromBase64 skips characters outside the base64 alphabet, so line breaks and indentation in
    // the node's text do no harm.
    const QImage image = Pixdata::decode(QByteArray::fromBase64(node.text().toLatin1()), &error);
    for (const PixdataMessage &message : pixdataMessages) {
        if (message.error == error) {
            qCritical() << message.text << "Node:" << node.tagName();
            return;
        }
    }
    // Reached only when the error matched no row of the table. The name is the key under which
    // parseObjectImageNode later looks for its "src".
    data.addImage(name, image);
}

bool XmlLabelParser_3::parseRotateAttr(const QDomElement &node)
{
    return XmlUtil::getBoolAttr(node, QStringLiteral("rotate"), false);
}

QList<ModelObject *> XmlLabelParser_3::parseObjectsNode(
    const QDomElement &node, const Model *model, const DataCache &data)
{
    // The objects keep document order. They are handed to the caller as raw pointers, and
    // parseRootNode passes each one to the model; the model parameter is needed only by the image
    // reader.
    QList<ModelObject *> objects;
    walkChildren(node, [&](const QDomElement &child) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("Object-box"))
            objects.append(parseObjectBoxNode(child));
        else if (tag == QLatin1String("Object-ellipse"))
            objects.append(parseObjectEllipseNode(child));
        else if (tag == QLatin1String("Object-line"))
            objects.append(parseObjectLineNode(child));
        else if (tag == QLatin1String("Object-text"))
            objects.append(parseObjectTextNode(child));
        else if (tag == QLatin1String("Object-image"))
            objects.append(parseObjectImageNode(child, model, data));
        else if (tag == QLatin1String("Object-barcode"))
            objects.append(parseObjectBarcodeNode(child));
        else
            return false;
        return true;
    });
    return objects;
}

ModelObject *XmlLabelParser_3::parseObjectBoxNode(const QDomElement &node)
{
    return parseShape<ModelBoxObject>(node);
}

ModelObject *XmlLabelParser_3::parseObjectEllipseNode(const QDomElement &node)
{
    return parseShape<ModelEllipseObject>(node);
}

ModelObject *XmlLabelParser_3::parseObjectLineNode(const QDomElement &node)
{
    // A line has an extent, dx and dy, in place of a width and height, and no fill colour, so it
    // can't go through parseShape.
    const Shadow shadow = parseShadow(node);
    return new ModelLineObject(length(node, "x"), length(node, "y"), length(node, "dx"), length(node, "dy"),
        length(node, "line_width", Distance::pt(1)), colorPair(node, QStringLiteral("line_color")),
        parseAffineTransformation(node), shadow.on, shadow.x, shadow.y, shadow.opacity, shadow.color);
}

ModelObject *XmlLabelParser_3::parseObjectTextNode(const QDomElement &node)
{
    const Distance x = length(node, "x");
    // Not const like its neighbours, because the vertical alignment shifts it further down.
    Distance y = length(node, "y");
    const Distance w = length(node, "w");
    const Distance h = length(node, "h");
    const Qt::Alignment hAlign = getHAlignmentAttr(node, QStringLiteral("justify"), Qt::AlignLeft);
    const Qt::Alignment vAlign = getVAlignmentAttr(node, QStringLiteral("valign"), Qt::AlignTop);
    const bool autoShrink = XmlUtil::getBoolAttr(node, QStringLiteral("auto_shrink"), false);
    const QTransform matrix = parseAffineTransformation(node);
    const Shadow shadow = parseShadow(node);

    // These values stand as they are when the node has no Span. Otherwise the handler below
    // overwrites all of them for each Span.
    QString fontFamily = QStringLiteral("Sans");
    double fontSize = 10.0;
    QFont::Weight fontWeight = QFont::Normal;
    bool italic = false;
    double lineSpacing = 1.0;
    ColorNode color;
    QString text;
    bool first = true;
    walkChildren(node, [&](const QDomElement &span) {
        if (span.tagName() != QLatin1String("Span"))
            return false;
        // Spans are joined by line feeds, so "a" and "b" give two lines. A flag is used rather
        // than a test for empty text, because an empty first Span still counts as a line: "" and
        // "b" must give a line feed and then "b".
        if (!first)
            text += QLatin1Char('\n');
        text += spanText(span);
        first = false;
        // Only the last Span's font counts, each attribute from its own default.
        fontFamily = XmlUtil::getStringAttr(span, QStringLiteral("font_family"), QStringLiteral("Sans"));
        fontSize = XmlUtil::getDoubleAttr(span, QStringLiteral("font_size"), 10.0);
        fontWeight = getWeightAttr(span, QStringLiteral("font_weight"), QFont::Normal);
        italic = XmlUtil::getBoolAttr(span, QStringLiteral("font_italic"), false);
        color = colorPair(span, QStringLiteral("color"));
        lineSpacing = XmlUtil::getDoubleAttr(span, QStringLiteral("line_spacing"), 1.0);
        return true;
    });

    // Moves the object by MARGIN_OFFSET points: y grows for bottom, stays for centre and shrinks
    // for top. A missing or unknown "valign" has become top by now and is shifted as well.
    if (vAlign == Qt::AlignBottom)
        y += Distance::pt(MARGIN_OFFSET);
    else if (vAlign != Qt::AlignVCenter)
        y -= Distance::pt(MARGIN_OFFSET);

    auto *object = new ModelTextObject(x, y, w, h, false, plainText(text), fontFamily, fontSize, fontWeight,
        italic, false, color, hAlign, vAlign, QTextOption::WordWrap, lineSpacing, autoShrink, matrix,
        shadow.on, shadow.x, shadow.y, shadow.opacity, shadow.color);
    // Runs after construction because the natural size comes from the finished object. One zero is
    // enough to replace both sides: with w = 100 and h = 0 the width of 100 is given up too.
    // Missing attributes read as 0 and so also lead here.
    if (w.pt() == 0 || h.pt() == 0)
        object->setSize(object->naturalSize());
    return object;
}

ModelObject *XmlLabelParser_3::parseObjectImageNode(
    const QDomElement &node, const Model *model, const DataCache &data)
{
    const Distance x = length(node, "x");
    const Distance y = length(node, "y");
    const Distance w = length(node, "w");
    const Distance h = length(node, "h");
    const QString field = XmlUtil::getStringAttr(node, QStringLiteral("field"), QString());
    const QString src = XmlUtil::getStringAttr(node, QStringLiteral("src"), QString());
    const QTransform matrix = parseAffineTransformation(node);
    const Shadow shadow = parseShadow(node);

    // The order of these cases is the rule of precedence: a field name wins over "src", then an
    // embedded bitmap, then an embedded SVG, and last a file on disk. The model must not be null,
    // as its folder is needed for the field and file cases.
    if (!field.isEmpty())
        return new ModelImageObject(x, y, w, h, false, TextNode(true, field), matrix, shadow.on, shadow.x,
            shadow.y, shadow.opacity, shadow.color, model->dirPath());
    if (data.hasImage(src))
        return new ModelImageObject(x, y, w, h, false, src, data.getImage(src), matrix, shadow.on, shadow.x,
            shadow.y, shadow.opacity, shadow.color);
    if (data.hasSvg(src))
        return new ModelImageObject(x, y, w, h, false, src, data.getSvg(src), matrix, shadow.on, shadow.x,
            shadow.y, shadow.opacity, shadow.color);

    qWarning() << "Embedded file" << src << "missing. Trying actual file.";
    // A relative name belongs to the project's folder, not to the folder the program runs in;
    // the name itself stays as written, so that a save stores it the same way.
    return new ModelImageObject(x, y, w, h, false, TextNode(false, src), matrix, shadow.on, shadow.x,
        shadow.y, shadow.opacity, shadow.color, model->dirPath());
}

ModelObject *XmlLabelParser_3::parseObjectBarcodeNode(const QDomElement &node)
{
    const QString backend = XmlUtil::getStringAttr(node, QStringLiteral("backend"), QString());
    // Only the style is lowered; the backend names below must match exactly.
    const QString style = XmlUtil::getStringAttr(node, QStringLiteral("style"), QString()).toLower();

    // Translates the backend names of this format into the ids used now; a name not listed passes
    // unchanged. "built-in" becomes the empty id and keeps its style. "libiec16022" always means
    // "datamatrix", whatever style was written. "libqrencode" becomes "qrencode" with "qrcode" if
    // that style is in the list, and otherwise "zint" with "qr".
    QString backendId = backend;
    QString styleId = style;
    if (backend == QLatin1String("built-in")) {
        backendId.clear();
    } else if (backend == QLatin1String("libiec16022")) {
        backendId.clear();
        styleId = QStringLiteral("datamatrix");
    } else if (backend == QLatin1String("libqrencode")) {
        const bool qrencode = hasStyle(QStringLiteral("qrencode"), QStringLiteral("qrcode"));
        backendId = qrencode ? QStringLiteral("qrencode") : QStringLiteral("zint");
        styleId = qrencode ? QStringLiteral("qrcode") : QStringLiteral("qr");
    }

    // Literal data wins over a field. Without it the field is written as a placeholder, so field
    // "sku" gives "${sku}".
    QString data = XmlUtil::getStringAttr(node, QStringLiteral("data"), QString());
    if (data.isEmpty())
        data = QLatin1String("${") + XmlUtil::getStringAttr(node, QStringLiteral("field"), QString())
            + QLatin1Char('}');

    return new ModelBarcodeObject(length(node, "x"), length(node, "y"), length(node, "w"), length(node, "h"),
        false,
        styleId.isEmpty() ? barcode::Backends::style(backendId, styleId)
                          : ModelBarcodeObject::lookupStyle(backendId, styleId),
        XmlUtil::getBoolAttr(node, QStringLiteral("text"), true),
        XmlUtil::getBoolAttr(node, QStringLiteral("checksum"), true), data,
        colorPair(node, QStringLiteral("color")), parseAffineTransformation(node),
        XmlUtil::getBoolAttr(node, QStringLiteral("quiet_zone"), true));
}

void XmlLabelParser_3::parseMergeNode(const QDomElement &node, Model *model)
{
    // A missing type is read as "None". For a type that isn't registered, the check below stops
    // before idToType is asked, and the source stays as the factory made it.
    const QString type = XmlUtil::getStringAttr(node, QStringLiteral("type"), QStringLiteral("None"));
    QString src = XmlUtil::getStringAttr(node, QStringLiteral("src"), QString());

    merge::Merge *source = merge::Factory::createFromProject(type, src, model->dir());
    // Only a file source's name is a path; other sources take it as written.
    if (merge::Factory::isRegistered(type) && merge::Factory::idToType(type) != merge::Factory::FileSource)
        source->setSource(src);
    model->setMerge(source);
}

QTransform XmlLabelParser_3::parseAffineTransformation(const QDomElement &node)
{
    // Defaults form the identity matrix, so an object without these attributes is not transformed.
    // A point (x, y) goes to (a0*x + a2*y + a4, a1*x + a3*y + a5); with a0 = 2 and the rest left
    // out, (3, 4) becomes (6, 4).
    return QTransform(XmlUtil::getDoubleAttr(node, QStringLiteral("a0"), 1.0),
        XmlUtil::getDoubleAttr(node, QStringLiteral("a1"), 0.0),
        XmlUtil::getDoubleAttr(node, QStringLiteral("a2"), 0.0),
        XmlUtil::getDoubleAttr(node, QStringLiteral("a3"), 1.0),
        XmlUtil::getDoubleAttr(node, QStringLiteral("a4"), 0.0),
        XmlUtil::getDoubleAttr(node, QStringLiteral("a5"), 0.0));
}

Qt::Alignment XmlLabelParser_3::getHAlignmentAttr(
    const QDomElement &node, const QString &name, Qt::Alignment defaultValue)
{
    return wordValue(node, name, horizontalWords, defaultValue);
}

Qt::Alignment XmlLabelParser_3::getVAlignmentAttr(
    const QDomElement &node, const QString &name, Qt::Alignment defaultValue)
{
    return wordValue(node, name, verticalWords, defaultValue);
}

QFont::Weight XmlLabelParser_3::getWeightAttr(
    const QDomElement &node, const QString &name, QFont::Weight defaultValue)
{
    // Only "Bold" and "Regular" are known words; any other weight falls back to the default, which
    // is Normal for the Spans read above.
    return wordValue(node, name, weightWords, defaultValue);
}

} // namespace quorvel::model
