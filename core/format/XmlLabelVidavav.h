#pragma once

#include <QByteArray>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QImage>
#include <QList>
#include <QString>

namespace quorvel::model {

class Model;
class ModelObject;
class ModelBoxObject;
class ModelEllipseObject;
class ModelLineObject;
class ModelImageObject;
class ModelTextObject;
class ModelBarcodeObject;
class Variable;

// Writes label projects (root "Quorvel-document", version "4.0") and the clipboard object
// stream (root "Quorvel-objects"). Static functions only; nothing is kept between calls.
//
// File names of embedded data, image objects and merge files are stored relative to a base
// folder when they lie in it or below it: the folder of the file being written by writeFile(),
// otherwise the model's own folder (Model::dir()).
class XmlLabelVidavav
{
public:
    XmlLabelVidavav() = delete;

    // Replaces the file atomically (a failure keeps the previous file). On success the model takes
    // the file's canonical path as its file name and is no longer modified. On failure the model
    // is unchanged, a warning is logged, false is returned and *errorString says why.
    static bool writeFile(Model *model, const QString &fileName, QString *errorString = nullptr);
    // The same document in memory; the model is not changed.
    static void writeBuffer(const Model *model, QByteArray &buffer);
    // The clipboard stream of the objects, in the given order; model supplies the base folder.
    static QByteArray serializeObjects(const QList<ModelObject *> &objects, const Model *model);

    static void createDoc(QDomDocument &doc, const Model *model);

    static void createPrepressZonesNode(QDomElement &parent, const Model *model);
    static void createObjectsNode(
        QDomElement &parent, const Model *model, const QList<ModelObject *> &objects, bool rotate);
    static void createGroupNamesNode(QDomElement &parent, const Model *model);
    // The names the model gives to those of the group ids that have one.
    static void createGroupNamesNode(QDomElement &parent, const Model *model, QList<int> ids);
    static void createMergeNode(QDomElement &parent, const Model *model);
    static void createVariablesNode(QDomElement &parent, const Model *model);
    static void createVariableNode(QDomElement &parent, const Variable &variable);
    static void createDataNode(QDomElement &parent, const Model *model, const QList<ModelObject *> &objects);
    static void createPngFileNode(QDomElement &parent, const QString &name, const QImage &image);
    static void createSvgFileNode(QDomElement &parent, const QString &name, const QByteArray &svg);

    static void createObjectBoxNode(QDomElement &parent, const ModelBoxObject *object);
    static void createObjectEllipseNode(QDomElement &parent, const ModelEllipseObject *object);
    static void createObjectLineNode(QDomElement &parent, const ModelLineObject *object);
    static void createObjectImageNode(
        QDomElement &parent, const Model *model, const ModelImageObject *object);
    static void createObjectTextNode(QDomElement &parent, const ModelTextObject *object);
    static void createObjectBarcodeNode(QDomElement &parent, const ModelBarcodeObject *object);
    static void createPNode(QDomElement &parent, const QString &text);

    static void createPositionAttrs(QDomElement &node, const ModelObject *object);
    static void createSizeAttrs(QDomElement &node, const ModelObject *object);
    static void createLineAttrs(QDomElement &node, const ModelObject *object);
    static void createFillAttrs(QDomElement &node, const ModelObject *object);
    static void createAffineAttrs(QDomElement &node, const ModelObject *object);
    static void createShadowAttrs(QDomElement &node, const ModelObject *object);
    static void createWhiteInkAttrs(QDomElement &node, const ModelObject *object);

private:
    static void createDoc(QDomDocument &doc, const Model *model, const QDir &baseDir);
    static void createObjectsNode(
        QDomElement &parent, const QDir &baseDir, const QList<ModelObject *> &objects, bool rotate);
    static void createMergeNode(QDomElement &parent, const Model *model, const QDir &baseDir);
    static void createDataNode(QDomElement &parent, const QDir &baseDir, const QList<ModelObject *> &objects);
    static void createObjectImageNode(
        QDomElement &parent, const QDir &baseDir, const ModelImageObject *object);
    static void createShapeNode(QDomElement &parent, const QString &tag, const ModelObject *object);
    static QByteArray toBytes(const QDomDocument &doc, QString *invalidChar = nullptr);
};

} // namespace quorvel::model
