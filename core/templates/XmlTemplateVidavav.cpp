/*
 * Writes templates as the XML that XmlTemplateParser reads. The whole document is built in memory
 * first, from the root down through each template's Meta elements, label, markups and layouts, and
 * only then saved through QSaveFile, so a failed save leaves an earlier file as it was. Element
 * and attribute names must stay in step with the parser: it drops an element it does not know with
 * a warning, but passes over an unknown attribute in silence.
 */
#include "templates/XmlTemplateVidavav.h"

#include "templates/FrameCd.h"
#include "templates/FrameContinuous.h"
#include "templates/FrameEllipse.h"
#include "templates/FramePath.h"
#include "templates/FrameRect.h"
#include "templates/FrameRound.h"
#include "templates/Layout.h"
#include "templates/MarkupCircle.h"
#include "templates/MarkupEllipse.h"
#include "templates/MarkupLine.h"
#include "templates/MarkupMargin.h"
#include "templates/MarkupRect.h"
#include "templates/XmlUtil.h"

#include <QDebug>
#include <QDomDocument>
#include <QSaveFile>

namespace quorvel::model {

namespace {

void setLength(QDomElement &node, const char *name, Distance value)
{
    XmlUtil::setLengthAttr(node, QLatin1String(name), value);
}

// QDomElement is a handle to a shared node, so attributes and children set on the returned copy
// end up in the document, although the node has already been appended.
QDomElement appendElement(QDomElement &parent, const char *tag)
{
    QDomElement node = parent.ownerDocument().createElement(QLatin1String(tag));
    parent.appendChild(node);
    return node;
}

} // namespace

// An empty list still writes a file with a bare root, which the parser reads back as an empty list
// without complaint.
bool XmlTemplateVidavav::writeTemplates(const QList<Template> &templates, const QString &fileName)
{
    QDomDocument doc(
        QDomImplementation().createDocumentType(QStringLiteral("Quorvel-templates"), QString(), QString()));
    QDomElement root = doc.createElement(QStringLiteral("Quorvel-templates"));
    doc.appendChild(root);
    for (const Template &tmplate : templates)
        createTemplateNode(root, tmplate);

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qWarning() << "Error: Cannot open file " << fileName << ": " << file.errorString();
        return false;
    }
    // The argument is the indent: one space for each level of nesting.
    const QByteArray bytes = doc.toByteArray(1);
    // flush() before commit(): an error while flushing inside commit() would go unnoticed and
    // leave a truncated file in place of the old one.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        file.cancelWriting();
        qWarning() << "Error: Cannot write file " << fileName << ": " << file.errorString();
        return false;
    }
    return true;
}

// Replaces the whole file: templates it held before are not kept.
bool XmlTemplateVidavav::writeTemplate(const Template &tmplate, const QString &fileName)
{
    return writeTemplates({ tmplate }, fileName);
}

// No "equiv" is written. A template that was built as an equivalent is saved with its own size and
// label, so reading the file again finds it in the ORIGINALS pass.
void XmlTemplateVidavav::createTemplateNode(QDomElement &parent, const Template &tmplate)
{
    QDomElement node = appendElement(parent, "Template");
    XmlUtil::setStringAttr(node, QStringLiteral("brand"), tmplate.brand());
    XmlUtil::setStringAttr(node, QStringLiteral("part"), tmplate.part());
    XmlUtil::setStringAttr(node, QStringLiteral("size"), tmplate.paperId());
    // The parser reads width and height only when it does not know the paper id; for a known paper
    // they would be redundant.
    if (tmplate.isSizeOther()) {
        setLength(node, "width", tmplate.pageWidth());
        setLength(node, "height", tmplate.pageHeight());
    }
    if (tmplate.isRoll())
        setLength(node, "roll_width", tmplate.rollWidth());
    XmlUtil::setStringAttr(node, QStringLiteral("description"), tmplate.description());

    // An empty address gets no element; the parser would skip an empty value anyway.
    if (!tmplate.productUrl().isEmpty())
        createMetaNode(node, QStringLiteral("product_url"), tmplate.productUrl());
    // Categories decide where the template shows up in the picker: keep them.
    for (const QString &category : tmplate.categories())
        createMetaNode(node, QStringLiteral("category"), category);

    // Only the frame with id "0" is written, the id the parser gives to a label that has none.
    createLabelNode(node, tmplate.frame(QStringLiteral("0")));
}

// Writes one attribute per Meta element. XML allows an attribute name only once in an element, so
// a template with three categories needs three of them.
void XmlTemplateVidavav::createMetaNode(
    QDomElement &parent, const QString &attributeName, const QString &value)
{
    QDomElement node = appendElement(parent, "Meta");
    XmlUtil::setStringAttr(node, attributeName, value);
}

// Picks the element by the frame's run-time type. A null pointer or a kind not listed matches no
// branch, and the Template element is then left without a label, with no message. A new kind of
// frame needs a branch here and one in the parser's parseTemplateNode().
void XmlTemplateVidavav::createLabelNode(QDomElement &parent, const Frame *frame)
{
    if (dynamic_cast<const FrameRect *>(frame))
        createLabelRectangleNode(parent, frame);
    else if (dynamic_cast<const FrameEllipse *>(frame))
        createLabelEllipseNode(parent, frame);
    else if (dynamic_cast<const FrameRound *>(frame))
        createLabelRoundNode(parent, frame);
    else if (dynamic_cast<const FrameCd *>(frame))
        createLabelCdNode(parent, frame);
    else if (dynamic_cast<const FramePath *>(frame))
        createLabelPathNode(parent, frame);
    else if (dynamic_cast<const FrameContinuous *>(frame))
        createLabelContinuousNode(parent, frame);
}

void XmlTemplateVidavav::createLabelRectangleNode(QDomElement &parent, const Frame *frame)
{
    // The static_cast relies on createLabelNode() having tested the type just before; the other
    // label methods count on this as well.
    const auto *f = static_cast<const FrameRect *>(frame);
    QDomElement node = appendElement(parent, "Label-rectangle");
    XmlUtil::setStringAttr(node, QStringLiteral("id"), f->id());
    setLength(node, "width", f->w());
    setLength(node, "height", f->h());
    setLength(node, "round", f->r());
    // The wastes go out as a pair even when they are equal. Finding no "waste", the parser falls
    // back to these two.
    setLength(node, "x_waste", f->xWaste());
    setLength(node, "y_waste", f->yWaste());
    createLabelNodeCommon(node, f);
}

void XmlTemplateVidavav::createLabelEllipseNode(QDomElement &parent, const Frame *frame)
{
    const auto *f = static_cast<const FrameEllipse *>(frame);
    QDomElement node = appendElement(parent, "Label-ellipse");
    XmlUtil::setStringAttr(node, QStringLiteral("id"), f->id());
    setLength(node, "width", f->w());
    setLength(node, "height", f->h());
    setLength(node, "waste", f->waste());
    createLabelNodeCommon(node, f);
}

void XmlTemplateVidavav::createLabelRoundNode(QDomElement &parent, const Frame *frame)
{
    const auto *f = static_cast<const FrameRound *>(frame);
    QDomElement node = appendElement(parent, "Label-round");
    XmlUtil::setStringAttr(node, QStringLiteral("id"), f->id());
    setLength(node, "radius", f->r());
    setLength(node, "waste", f->waste());
    createLabelNodeCommon(node, f);
}

void XmlTemplateVidavav::createLabelCdNode(QDomElement &parent, const Frame *frame)
{
    const auto *f = static_cast<const FrameCd *>(frame);
    QDomElement node = appendElement(parent, "Label-cd");
    XmlUtil::setStringAttr(node, QStringLiteral("id"), f->id());
    // r1() and r2() go out as "radius" and "hole", the order in which the parser hands them to the
    // FrameCd constructor.
    setLength(node, "radius", f->r1());
    setLength(node, "hole", f->r2());
    setLength(node, "waste", f->waste());
    // Only a clip size that was given is written; w() and h() would invent one from the diameter.
    if (f->givenW() != Distance())
        setLength(node, "width", f->givenW());
    if (f->givenH() != Distance())
        setLength(node, "height", f->givenH());
    createLabelNodeCommon(node, f);
}

void XmlTemplateVidavav::createLabelPathNode(QDomElement &parent, const Frame *frame)
{
    const auto *f = static_cast<const FramePath *>(frame);
    QDomElement node = appendElement(parent, "Label-path");
    XmlUtil::setStringAttr(node, QStringLiteral("id"), f->id());
    setLength(node, "x_waste", f->xWaste());
    setLength(node, "y_waste", f->yWaste());
    // The path data below is written in these same units. Without "d_units" the parser would take
    // the numbers for picas: a 6 meant as 6 inches would be read as 1 inch.
    XmlUtil::setUnitsAttr(node, QStringLiteral("d_units"), f->originalUnits());
    XmlUtil::setPathDataAttr(node, QStringLiteral("d"), f->path(), f->originalUnits());
    createLabelNodeCommon(node, f);
}

void XmlTemplateVidavav::createLabelContinuousNode(QDomElement &parent, const Frame *frame)
{
    const auto *f = static_cast<const FrameContinuous *>(frame);
    QDomElement node = appendElement(parent, "Label-continuous");
    XmlUtil::setStringAttr(node, QStringLiteral("id"), f->id());
    setLength(node, "width", f->w());
    // The current height is written beside the three limits and defaults, because the parser sets
    // it separately, after building the frame.
    setLength(node, "height", f->h());
    setLength(node, "min_height", f->hMin());
    setLength(node, "max_height", f->hMax());
    setLength(node, "default_height", f->hDefault());
    createLabelNodeCommon(node, f);
}

// Markups go out before layouts whatever their order in the file they came from; the parser
// accepts both orders. Within each sort the frame's own order is kept. A markup of a kind not
// listed is left out without a message.
void XmlTemplateVidavav::createLabelNodeCommon(QDomElement &node, const Frame *frame)
{
    for (const Markup *markup : frame->markups()) {
        if (const auto *m = dynamic_cast<const MarkupMargin *>(markup))
            createMarkupMarginNode(node, m);
        else if (const auto *m = dynamic_cast<const MarkupLine *>(markup))
            createMarkupLineNode(node, m);
        else if (const auto *m = dynamic_cast<const MarkupCircle *>(markup))
            createMarkupCircleNode(node, m);
        else if (const auto *m = dynamic_cast<const MarkupRect *>(markup))
            createMarkupRectNode(node, m);
        else if (const auto *m = dynamic_cast<const MarkupEllipse *>(markup))
            createMarkupEllipseNode(node, m);
    }
    for (const Layout &layout : frame->layouts())
        createLayoutNode(node, layout);
}

void XmlTemplateVidavav::createMarkupMarginNode(QDomElement &parent, const MarkupMargin *markup)
{
    QDomElement node = appendElement(parent, "Markup-margin");
    // Equal sizes shrink to a single "size". Two zero sizes survive this as well: the parser does
    // not accept a "size" of 0, turns to the absent x_size and y_size, and gets zero for both.
    if (markup->xSize() == markup->ySize()) {
        setLength(node, "size", markup->xSize());
    } else {
        setLength(node, "x_size", markup->xSize());
        setLength(node, "y_size", markup->ySize());
    }
}

void XmlTemplateVidavav::createMarkupLineNode(QDomElement &parent, const MarkupLine *markup)
{
    QDomElement node = appendElement(parent, "Markup-line");
    setLength(node, "x1", markup->x1());
    setLength(node, "y1", markup->y1());
    setLength(node, "x2", markup->x2());
    setLength(node, "y2", markup->y2());
}

void XmlTemplateVidavav::createMarkupCircleNode(QDomElement &parent, const MarkupCircle *markup)
{
    QDomElement node = appendElement(parent, "Markup-circle");
    setLength(node, "x0", markup->x0());
    setLength(node, "y0", markup->y0());
    // The circle spells out "radius", while Markup-rect uses "r"; the parser expects exactly this
    // difference.
    setLength(node, "radius", markup->r());
}

void XmlTemplateVidavav::createMarkupRectNode(QDomElement &parent, const MarkupRect *markup)
{
    QDomElement node = appendElement(parent, "Markup-rect");
    setLength(node, "x1", markup->x1());
    setLength(node, "y1", markup->y1());
    setLength(node, "w", markup->w());
    setLength(node, "h", markup->h());
    setLength(node, "r", markup->r());
}

void XmlTemplateVidavav::createMarkupEllipseNode(QDomElement &parent, const MarkupEllipse *markup)
{
    QDomElement node = appendElement(parent, "Markup-ellipse");
    setLength(node, "x1", markup->x1());
    setLength(node, "y1", markup->y1());
    setLength(node, "w", markup->w());
    setLength(node, "h", markup->h());
}

// Writes all six values, even those equal to the parser's defaults of 1 for the counts and zero
// for the lengths.
void XmlTemplateVidavav::createLayoutNode(QDomElement &parent, const Layout &layout)
{
    QDomElement node = appendElement(parent, "Layout");
    XmlUtil::setIntAttr(node, QStringLiteral("nx"), layout.nx());
    XmlUtil::setIntAttr(node, QStringLiteral("ny"), layout.ny());
    setLength(node, "x0", layout.x0());
    setLength(node, "y0", layout.y0());
    setLength(node, "dx", layout.dx());
    setLength(node, "dy", layout.dy());
}

} // namespace quorvel::model
