#pragma once

#include "templates/Template.h"

#include <QDomElement>
#include <QList>
#include <QString>

namespace quorvel::model {

class Frame;

// Reads product templates from the template XML format ("Quorvel-templates" files and single
// Template elements embedded in other documents). Nothing fails hard: unreadable files give an
// empty list, unbuildable templates and unknown elements are dropped, each with a warning.
class XmlTemplateParser
{
public:
    // ORIGINALS: the Template elements without an "equiv" attribute; EQUIVALENTS: those with one.
    enum Pass { ORIGINALS = 0, EQUIVALENTS = 1 };

    XmlTemplateParser() = default;

    QList<Template> readFile(const QString &fileName);
    // Equivalents are built from the database as it stands, so their base must be registered.
    QList<Template> readEquivsFromFile(const QString &fileName);
    QList<Template> parseRootNode(const QDomElement &root, const QString &fileName, Pass pass);
    // A null template when the element cannot be built.
    Template parseTemplateNode(const QDomElement &node, const QString &fileName);

private:
    QList<Template> readFile(const QString &fileName, Pass pass);
    void parseMetaNode(const QDomElement &node, Template &tmplate);
    void parseLabelRectangleNode(const QDomElement &node, Template &tmplate);
    void parseLabelEllipseNode(const QDomElement &node, Template &tmplate);
    void parseLabelRoundNode(const QDomElement &node, Template &tmplate);
    void parseLabelCdNode(const QDomElement &node, Template &tmplate);
    void parseLabelPathNode(const QDomElement &node, Template &tmplate);
    void parseLabelContinuousNode(const QDomElement &node, Template &tmplate);
    void parseLabelNodeCommon(const QDomElement &node, Frame &frame);
    void parseLayoutNode(const QDomElement &node, Frame &frame);
    void parseMarkupMarginNode(const QDomElement &node, Frame &frame);
    void parseMarkupLineNode(const QDomElement &node, Frame &frame);
    void parseMarkupCircleNode(const QDomElement &node, Frame &frame);
    void parseMarkupRectNode(const QDomElement &node, Frame &frame);
    void parseMarkupEllipseNode(const QDomElement &node, Frame &frame);
};

} // namespace quorvel::model
