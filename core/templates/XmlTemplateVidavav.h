#pragma once

#include "templates/Template.h"

#include <QDomElement>
#include <QList>
#include <QString>

namespace quorvel::model {

class Frame;
class Layout;
class MarkupCircle;
class MarkupEllipse;
class MarkupLine;
class MarkupMargin;
class MarkupRect;

// Writes product templates in the template XML format: whole files of templates, or one Template
// element appended to any document (the label project embeds its template that way). What it
// writes reads back into the same template, lengths to six significant digits.
class XmlTemplateVidavav
{
public:
    XmlTemplateVidavav() = default;

    // Replaces the file atomically: on any failure the previous file is kept and false returned.
    bool writeTemplates(const QList<Template> &templates, const QString &fileName);
    bool writeTemplate(const Template &tmplate, const QString &fileName);
    void createTemplateNode(QDomElement &parent, const Template &tmplate);

private:
    void createMetaNode(QDomElement &parent, const QString &attributeName, const QString &value);
    void createLabelNode(QDomElement &parent, const Frame *frame);
    void createLabelRectangleNode(QDomElement &parent, const Frame *frame);
    void createLabelEllipseNode(QDomElement &parent, const Frame *frame);
    void createLabelRoundNode(QDomElement &parent, const Frame *frame);
    void createLabelCdNode(QDomElement &parent, const Frame *frame);
    void createLabelPathNode(QDomElement &parent, const Frame *frame);
    void createLabelContinuousNode(QDomElement &parent, const Frame *frame);
    void createLabelNodeCommon(QDomElement &node, const Frame *frame);
    void createMarkupMarginNode(QDomElement &parent, const MarkupMargin *markup);
    void createMarkupLineNode(QDomElement &parent, const MarkupLine *markup);
    void createMarkupCircleNode(QDomElement &parent, const MarkupCircle *markup);
    void createMarkupRectNode(QDomElement &parent, const MarkupRect *markup);
    void createMarkupEllipseNode(QDomElement &parent, const MarkupEllipse *markup);
    void createLayoutNode(QDomElement &parent, const Layout &layout);
};

} // namespace quorvel::model
