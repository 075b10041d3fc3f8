#pragma once

#include <QDomElement>
#include <QFont>
#include <QList>
#include <QString>
#include <QTransform>

namespace quorvel::model {

class DataCache;
class Model;
class ModelObject;

// Reads label projects of version 3 into a current model (which is then written as "4.0").
// Reached only through XmlLabelParser. Relative merge files and image files are taken against
// the project's folder, as in the current version.
class XmlLabelParser_3
{
public:
    XmlLabelParser_3() = delete;

    // The top edge of a version-3 text object sat this far from its frame.
    static constexpr double MARGIN_OFFSET = 3.0;

    // A new model owned by the caller, or null when the template cannot be read. fileName is the
    // project's file (empty for a document in memory); its folder resolves relative names.
    static Model *parseRootNode(const QDomElement &root, const QString &fileName = QString());

    static void parseDataNode(const QDomElement &node, DataCache &data);
    static void parseFileNode(const QDomElement &node, DataCache &data);
    static void parsePixdataNode(const QDomElement &node, DataCache &data);
    static bool parseRotateAttr(const QDomElement &node);
    static QList<ModelObject *> parseObjectsNode(
        const QDomElement &node, const Model *model, const DataCache &data);
    static ModelObject *parseObjectBoxNode(const QDomElement &node);
    static ModelObject *parseObjectEllipseNode(const QDomElement &node);
    static ModelObject *parseObjectLineNode(const QDomElement &node);
    static ModelObject *parseObjectTextNode(const QDomElement &node);
    static ModelObject *parseObjectImageNode(
        const QDomElement &node, const Model *model, const DataCache &data);
    static ModelObject *parseObjectBarcodeNode(const QDomElement &node);
    static void parseMergeNode(const QDomElement &node, Model *model);
    static QTransform parseAffineTransformation(const QDomElement &node);
    static Qt::Alignment getHAlignmentAttr(
        const QDomElement &node, const QString &name, Qt::Alignment defaultValue);
    static Qt::Alignment getVAlignmentAttr(
        const QDomElement &node, const QString &name, Qt::Alignment defaultValue);
    static QFont::Weight getWeightAttr(
        const QDomElement &node, const QString &name, QFont::Weight defaultValue);
};

} // namespace quorvel::model
