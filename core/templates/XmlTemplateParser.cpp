/*
 * Builds Template objects from template XML in one walk down the tree: the root, its Template
 * elements, their label elements, then the layouts and markups of each label. Each label method
 * makes a frame, fills it through parseLabelNodeCommon() and adds it to the template. Reading a
 * whole file takes two passes, originals first; the caller must register those before the
 * equivalents pass, which builds on them. A template defined in full is measured at the end and
 * refused if it reaches past the largest paper length. The parser keeps no state between calls.
 */
#include "templates/XmlTemplateParser.h"

#include "templates/Db.h"
#include "templates/FrameCd.h"
#include "templates/FrameContinuous.h"
#include "templates/FrameEllipse.h"
#include "templates/FramePath.h"
#include "templates/FrameRect.h"
#include "templates/FrameRound.h"
#include "templates/MarkupCircle.h"
#include "templates/MarkupEllipse.h"
#include "templates/MarkupLine.h"
#include "templates/MarkupMargin.h"
#include "templates/MarkupRect.h"
#include "templates/Paper.h"
#include "templates/XmlListReader_p.h"
#include "templates/XmlUtil.h"

#include <QDebug>
#include <QDomDocument>

#include <algorithm>
#include <cmath>

namespace quorvel::model {

namespace {

// Upper bound for one layout; a layout with exactly this many labels is still accepted.
constexpr qint64 maxLabelsPerLayout = 100000;
constexpr Distance maxPaperLength = Paper::maxLength();

QString mmText(Distance d)
{
    // Six significant digits: 1234.5678 mm is shown as "1234.57 mm".
    return QString::number(d.mm(), 'g', 6) + QStringLiteral(" mm");
}

// The farthest edge of a path from the label's origin.
Distance reach(const QRectF &r)
{
    // Each edge counts by its absolute value: a path from x = -30 to x = 10 reaches 30 points,
    // although it is 40 wide.
    return Distance::pt(
        std::max({ std::abs(r.left()), std::abs(r.right()), std::abs(r.top()), std::abs(r.bottom()) }));
}

// The first part of the template's output that lies past any paper, as "its ... of N mm", or
// empty.
QString pastAnyPaper(const Template &tmplate)
{
    // Written so that a NaN is past as well.
    const auto past = [](Distance d) { return !(fabs(d) <= maxPaperLength); };
    // Each check returns at once, so the message names only the first part that is too large.
    if (past(tmplate.pageWidth()))
        return QStringLiteral("its page width of ") + mmText(tmplate.pageWidth());
    if (past(tmplate.pageHeight()))
        return QStringLiteral("its page height of ") + mmText(tmplate.pageHeight());
    if (past(tmplate.rollWidth()))
        return QStringLiteral("its roll width of ") + mmText(tmplate.rollWidth());
    const Frame *frame = tmplate.frame();
    if (!frame)
        return QString();
    // The outlines are measured besides w() and h(), because a path of modest size can still lie
    // far from the origin.
    if (past(frame->w()) || past(frame->h()) || past(reach(frame->path().boundingRect()))
        || past(reach(frame->clipPath().boundingRect())))
        return QStringLiteral("its label of %1 x %2").arg(mmText(frame->w()), mmText(frame->h()));
    // With nx = 3, x0 = 10 and dx = 200 the last label starts at 10 + 2 * 200 = 410, and adding
    // w() gives its far edge. std::max() keeps a count of 0 or less from giving a negative number
    // of steps.
    for (const Layout &layout : frame->layouts()) {
        // The far corner of the last label as well: many labels of a sane pitch can reach far.
        const Distance lastX = layout.x0() + double(std::max(0, layout.nx() - 1)) * layout.dx();
        const Distance lastY = layout.y0() + double(std::max(0, layout.ny() - 1)) * layout.dy();
        // Start and pitch are tested on their own as well, since a large negative x0 can cancel a
        // large dx in the far corner.
        for (const Distance d :
            { layout.x0(), layout.y0(), layout.dx(), layout.dy(), lastX + frame->w(), lastY + frame->h() }) {
            if (past(d))
                return QStringLiteral("its layout of %1 x %2 labels at x0 %3, y0 %4, dx %5, dy %6")
                    .arg(QString::number(layout.nx()), QString::number(layout.ny()), mmText(layout.x0()),
                        mmText(layout.y0()), mmText(layout.dx()), mmText(layout.dy()));
        }
    }
    // Guides are only drawn in the designer, never output.
    return QString();
}

void warnBadElement(const QDomNode &node)
{
    qWarning() << "Warning: bad element: " << node.toElement().tagName() << ", Ignored.";
}

// An absent attribute gives default_value, which is a zero length unless the caller passes
// another.
Distance length(const QDomElement &node, const char *name, Distance default_value = Distance())
{
    return XmlUtil::getLengthAttr(node, QLatin1String(name), default_value);
}

QString text(const QDomElement &node, const char *name)
{
    return XmlUtil::getStringAttr(node, QLatin1String(name), QString());
}

// "waste" of 0 or more stands for both wastes; absent or negative, the two are given apart.
void readWastes(const QDomElement &node, Distance *xWaste, Distance *yWaste)
{
    // The default of -1 pt marks an absent "waste". An explicit 0 passes the test below, so it
    // sets both wastes to zero and x_waste and y_waste are not read.
    const Distance waste = length(node, "waste", Distance::pt(-1));
    if (waste >= Distance()) {
        *xWaste = waste;
        *yWaste = waste;
    } else {
        *xWaste = length(node, "x_waste");
        *yWaste = length(node, "y_waste");
    }
}

} // namespace

QList<Template> XmlTemplateParser::readFile(const QString &fileName)
{
    return readFile(fileName, ORIGINALS);
}

QList<Template> XmlTemplateParser::readEquivsFromFile(const QString &fileName)
{
    return readFile(fileName, EQUIVALENTS);
}

QList<Template> XmlTemplateParser::readFile(const QString &fileName, Pass pass)
{
    // Declared here so that the document outlives the walk through its elements in
    // parseRootNode().
    QDomDocument doc;
    const QDomElement root = xmllist::readRoot(
        fileName, QStringLiteral("Quorvel-templates"), "Error: Not a Quorvel-templates file", &doc);
    return root.isNull() ? QList<Template>() : parseRootNode(root, fileName, pass);
}

QList<Template> XmlTemplateParser::parseRootNode(const QDomElement &root, const QString &fileName, Pass pass)
{
    QList<Template> templates;
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isComment())
            continue;
        const QDomElement element = node.toElement();
        // Stray text is no element either: toElement() then gives a null element, and the warning
        // shows an empty tag name.
        if (element.isNull() || element.tagName() != QLatin1String("Template")) {
            warnBadElement(node);
            continue;
        }
        // The attribute's presence decides, even when it is empty.
        const bool isEquiv = element.hasAttribute(QStringLiteral("equiv"));
        // An element of the other pass is skipped silently. Without "equiv", ORIGINALS compares
        // false with false and keeps the element, while EQUIVALENTS compares false with true and
        // skips it.
        if (isEquiv != (pass == EQUIVALENTS))
            continue;
        Template tmplate = parseTemplateNode(element, fileName);
        if (tmplate.isNull())
            qWarning() << "Warning: could not create template, Ignored.";
        else
            templates.append(std::move(tmplate));
    }
    return templates;
}

Template XmlTemplateParser::parseTemplateNode(const QDomElement &node, const QString &fileName)
{
    QString brand = text(node, "brand");
    QString part = text(node, "part");
    // If either attribute is missing or empty, both values are taken from "name": "Foo 12 large"
    // gives brand "Foo" and part "12", and the other words are dropped. Repeated spaces do not
    // count as words.
    if (brand.isEmpty() || part.isEmpty()) {
        const QStringList words = text(node, "name").split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A single word cannot give both brand and part.
        if (words.size() < 2) {
            qWarning() << "Error: missing name or brand/part attributes.";
            return Template();
        }
        brand = words.at(0);
        part = words.at(1);
    }

    const QString equiv = text(node, "equiv");
    // Presence chose the pass, but the value decides here: an empty "equiv" is built from the
    // element's own size and labels, like an original.
    if (!equiv.isEmpty()) {
        Template tmplate = Template::fromEquiv(brand, part, equiv);
        // No message here; parseRootNode() warns about any null template it gets.
        if (tmplate.isNull())
            return tmplate;
        // An equivalent takes only Meta children of its own. A label element at this place is
        // warned about and dropped.
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (child.isComment())
                continue;
            if (child.toElement().tagName() == QLatin1String("Meta"))
                parseMetaNode(child.toElement(), tmplate);
            else
                warnBadElement(child);
        }
        return tmplate;
    }

    const QString description = XmlUtil::getI18nAttr(node, QStringLiteral("description"), QString());
    QString paperId = text(node, "size");
    Distance pageWidth;
    Distance pageHeight;
    Distance rollWidth;
    // A known paper id settles the page size, and "width", "height" and "roll_width" are then not
    // even read. For any other id the three come from the element, and an absent one stays zero.
    if (Db::isPaperIdKnown(paperId)) {
        const Paper paper = Db::lookupPaperFromId(paperId);
        pageWidth = paper.width();
        pageHeight = paper.height();
        paperId = paper.id();
    } else {
        pageWidth = length(node, "width");
        pageHeight = length(node, "height");
        rollWidth = length(node, "roll_width");
    }

    Template tmplate(brand, part, description, paperId, pageWidth, pageHeight, rollWidth, fileName, false);

    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isComment())
            continue;
        const QDomElement element = child.toElement();
        const QString tag = element.tagName();
        if (tag == QLatin1String("Meta"))
            parseMetaNode(element, tmplate);
        else if (tag == QLatin1String("Label-rectangle"))
            parseLabelRectangleNode(element, tmplate);
        else if (tag == QLatin1String("Label-ellipse"))
            parseLabelEllipseNode(element, tmplate);
        else if (tag == QLatin1String("Label-round"))
            parseLabelRoundNode(element, tmplate);
        else if (tag == QLatin1String("Label-cd"))
            parseLabelCdNode(element, tmplate);
        else if (tag == QLatin1String("Label-path"))
            parseLabelPathNode(element, tmplate);
        else if (tag == QLatin1String("Label-continuous"))
            parseLabelContinuousNode(element, tmplate);
        else
            warnBadElement(child);
    }
    // Must come after the children: the frame and its layouts have to be in place before they can
    // be measured.
    const QString past = pastAnyPaper(tmplate);
    if (!past.isEmpty()) {
        // All three texts go into one arg() call, so a "%2" inside a brand or part name is not
        // taken for a placeholder.
        qWarning().noquote() << QStringLiteral("Error: template \"%1\": %2 lies past any paper (at most %3); "
                                               "the template is refused.")
                                    .arg(
                                        Template::brandPartToName(brand, part), past, mmText(maxPaperLength));
        // Being null, the result makes parseRootNode() add its own warning and leave the template
        // out of the list.
        return Template();
    }
    return tmplate;
}

// Each attribute is handled by itself, so one Meta element may carry a product_url, a category or
// both, and several elements can add several categories. An empty value counts as absent and
// changes nothing.
void XmlTemplateParser::parseMetaNode(const QDomElement &node, Template &tmplate)
{
    const QString productUrl = text(node, "product_url");
    if (!productUrl.isEmpty())
        tmplate.setProductUrl(productUrl);
    const QString category = text(node, "category");
    if (!category.isEmpty())
        tmplate.addCategory(category);
}

// Shows the course the other label methods follow too: read the attributes, build the frame, fill
// it from the child elements, add it to the template. The frame is a local variable, so it has to
// be complete by the time addFrame() gets it.
void XmlTemplateParser::parseLabelRectangleNode(const QDomElement &node, Template &tmplate)
{
    // A label without an id becomes "0", the id under which XmlTemplateVidavav looks for the frame
    // to write.
    const QString id = XmlUtil::getStringAttr(node, QStringLiteral("id"), QStringLiteral("0"));
    const Distance w = length(node, "width");
    const Distance h = length(node, "height");
    const Distance r = length(node, "round");
    Distance xWaste, yWaste;
    readWastes(node, &xWaste, &yWaste);

    FrameRect frame(w, h, r, xWaste, yWaste, id);
    parseLabelNodeCommon(node, frame);
    tmplate.addFrame(frame);
}

void XmlTemplateParser::parseLabelEllipseNode(const QDomElement &node, Template &tmplate)
{
    const QString id = XmlUtil::getStringAttr(node, QStringLiteral("id"), QStringLiteral("0"));
    const Distance w = length(node, "width");
    const Distance h = length(node, "height");
    // One waste serves both directions here; x_waste and y_waste are not read for this kind of
    // label.
    const Distance waste = length(node, "waste");

    FrameEllipse frame(w, h, waste, id);
    parseLabelNodeCommon(node, frame);
    tmplate.addFrame(frame);
}

void XmlTemplateParser::parseLabelRoundNode(const QDomElement &node, Template &tmplate)
{
    const QString id = XmlUtil::getStringAttr(node, QStringLiteral("id"), QStringLiteral("0"));
    // The radius alone gives the size; "width" and "height" are not read.
    const Distance r = length(node, "radius");
    const Distance waste = length(node, "waste");

    FrameRound frame(r, waste, id);
    parseLabelNodeCommon(node, frame);
    tmplate.addFrame(frame);
}

void XmlTemplateParser::parseLabelCdNode(const QDomElement &node, Template &tmplate)
{
    const QString id = XmlUtil::getStringAttr(node, QStringLiteral("id"), QStringLiteral("0"));
    const Distance r1 = length(node, "radius");
    const Distance r2 = length(node, "hole");
    // Width and height are optional and stay zero when absent. The writer leaves out a zero one,
    // so that "not given" survives saving and reading.
    const Distance w = length(node, "width");
    const Distance h = length(node, "height");
    const Distance waste = length(node, "waste");

    FrameCd frame(r1, r2, w, h, waste, id);
    parseLabelNodeCommon(node, frame);
    tmplate.addFrame(frame);
}

void XmlTemplateParser::parseLabelPathNode(const QDomElement &node, Template &tmplate)
{
    const QString id = XmlUtil::getStringAttr(node, QStringLiteral("id"), QStringLiteral("0"));
    // Path data is in picas unless the file says otherwise.
    const Units dUnits = XmlUtil::getUnitsAttr(node, QStringLiteral("d_units"), Units::pc());
    const QPainterPath path = XmlUtil::getPathDataAttr(node, QStringLiteral("d"), dUnits);
    Distance xWaste, yWaste;
    readWastes(node, &xWaste, &yWaste);

    // The frame gets the units along with the path, so that the writer can put the path data out
    // in the units it came in.
    FramePath frame(path, xWaste, yWaste, dUnits, id);
    parseLabelNodeCommon(node, frame);
    tmplate.addFrame(frame);
}

void XmlTemplateParser::parseLabelContinuousNode(const QDomElement &node, Template &tmplate)
{
    const QString id = XmlUtil::getStringAttr(node, QStringLiteral("id"), QStringLiteral("0"));
    const Distance w = length(node, "width");
    const Distance h = length(node, "height");
    const Distance hMin = length(node, "min_height");
    const Distance hMax = length(node, "max_height");
    const Distance hDefault = length(node, "default_height");

    FrameContinuous frame(w, hMin, hMax, hDefault, id);
    // The constructor takes no fixed height. If "height" is absent, zero or negative, the frame
    // keeps the height it was built with.
    if (h > Distance())
        frame.setH(h);
    parseLabelNodeCommon(node, frame);
    tmplate.addFrame(frame);
}

// Works on the Frame base, so one method serves all label kinds. Layouts and markups may be mixed
// freely in the file; each sort reaches the frame in document order.
void XmlTemplateParser::parseLabelNodeCommon(const QDomElement &node, Frame &frame)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isComment())
            continue;
        const QDomElement element = child.toElement();
        const QString tag = element.tagName();
        if (tag == QLatin1String("Layout"))
            parseLayoutNode(element, frame);
        else if (tag == QLatin1String("Markup-margin"))
            parseMarkupMarginNode(element, frame);
        else if (tag == QLatin1String("Markup-line"))
            parseMarkupLineNode(element, frame);
        else if (tag == QLatin1String("Markup-circle"))
            parseMarkupCircleNode(element, frame);
        else if (tag == QLatin1String("Markup-rect"))
            parseMarkupRectNode(element, frame);
        else if (tag == QLatin1String("Markup-ellipse"))
            parseMarkupEllipseNode(element, frame);
        else
            warnBadElement(child);
    }
}

void XmlTemplateParser::parseLayoutNode(const QDomElement &node, Frame &frame)
{
    // Both counts default to 1 and the lengths to zero, so a Layout element without attributes
    // means a single label at the origin.
    const int nx = XmlUtil::getIntAttr(node, QStringLiteral("nx"), 1);
    const int ny = XmlUtil::getIntAttr(node, QStringLiteral("ny"), 1);
    const Distance x0 = length(node, "x0");
    const Distance y0 = length(node, "y0");
    const Distance dx = length(node, "dx");
    const Distance dy = length(node, "dy");
    const Layout layout(nx, ny, x0, y0, dx, dy);
    // No sheet holds this many labels: such a count comes from a damaged or hostile file, and
    // every later use of the frame would allocate and walk that many label positions.
    if (layout.labelCount() > maxLabelsPerLayout) {
        // Only this layout is dropped; the label stays, with its markups and any other layouts.
        qWarning() << "Warning: layout of" << nx << "x" << ny << "labels is too large, Ignored.";
        return;
    }
    frame.addLayout(layout);
}

// A "size" above zero serves both directions and wins over x_size and y_size. If it is zero,
// negative or absent, the pair is used, with zero for whichever is missing.
void XmlTemplateParser::parseMarkupMarginNode(const QDomElement &node, Frame &frame)
{
    const Distance size = length(node, "size");
    const Distance xSize = length(node, "x_size");
    const Distance ySize = length(node, "y_size");
    if (size > Distance())
        frame.addMarkup(MarkupMargin(size));
    else
        frame.addMarkup(MarkupMargin(xSize, ySize));
}

void XmlTemplateParser::parseMarkupLineNode(const QDomElement &node, Frame &frame)
{
    // Locals keep the attributes read, and warned about, in their order.
    const Distance x1 = length(node, "x1");
    const Distance y1 = length(node, "y1");
    const Distance x2 = length(node, "x2");
    const Distance y2 = length(node, "y2");
    frame.addMarkup(MarkupLine(x1, y1, x2, y2));
}

void XmlTemplateParser::parseMarkupCircleNode(const QDomElement &node, Frame &frame)
{
    const Distance x0 = length(node, "x0");
    const Distance y0 = length(node, "y0");
    const Distance r = length(node, "radius");
    frame.addMarkup(MarkupCircle(x0, y0, r));
}

// The attributes are the short "w", "h" and "r" here, where a Label-rectangle has "width",
// "height" and "round". The writer uses the same short names, so the two must change together.
void XmlTemplateParser::parseMarkupRectNode(const QDomElement &node, Frame &frame)
{
    const Distance x1 = length(node, "x1");
    const Distance y1 = length(node, "y1");
    const Distance w = length(node, "w");
    const Distance h = length(node, "h");
    const Distance r = length(node, "r");
    frame.addMarkup(MarkupRect(x1, y1, w, h, r));
}

// Reads the same four box attributes as Markup-rect; an "r" on this element would be ignored.
void XmlTemplateParser::parseMarkupEllipseNode(const QDomElement &node, Frame &frame)
{
    const Distance x1 = length(node, "x1");
    const Distance y1 = length(node, "y1");
    const Distance w = length(node, "w");
    const Distance h = length(node, "h");
    frame.addMarkup(MarkupEllipse(x1, y1, w, h));
}

} // namespace quorvel::model
