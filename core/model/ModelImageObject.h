#pragma once

#include "model/ModelObject.h"
#include "model/TextNode.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <talv/plugins/SvgDocument.h>

class QFile;

namespace quorvel::model {

// A raster image or an SVG drawing, stretched to the object's rectangle. The content comes from
// a file named by a literal or a merge field, or is held embedded under a literal name.
class ModelImageObject : public ModelObject
{
    Q_OBJECT

public:
    ModelImageObject();
    // Reads the file of a literal node at once; a field node is read per record when drawing.
    // Relative names resolve against the document's folder; baseDir stands in for it while the
    // object is not yet in a document (a project reader passes the project's folder).
    ModelImageObject(Distance x0, Distance y0, Distance w, Distance h, bool lockAspectRatio,
        const TextNode &filenameNode, const QTransform &matrix, bool shadowState, Distance shadowX,
        Distance shadowY, double shadowOpacity, const ColorNode &shadowColorNode,
        const QString &baseDir = QString());
    // Embedded content: stored under the name, nothing is read and the size is kept.
    ModelImageObject(Distance x0, Distance y0, Distance w, Distance h, bool lockAspectRatio,
        const QString &filename, const QImage &image, const QTransform &matrix, bool shadowState,
        Distance shadowX, Distance shadowY, double shadowOpacity, const ColorNode &shadowColorNode);
    // SVG bytes that do not parse are dropped; the name is kept.
    ModelImageObject(Distance x0, Distance y0, Distance w, Distance h, bool lockAspectRatio,
        const QString &filename, const QByteArray &svg, const QTransform &matrix, bool shadowState,
        Distance shadowX, Distance shadowY, double shadowOpacity, const ColorNode &shadowColorNode);
    explicit ModelImageObject(const ModelImageObject *object);

    ModelObject *clone() const override;
    Size naturalSize() const override;

    TextNode filenameNode() const override;
    void setFilenameNode(const TextNode &filenameNode) override;

    const QImage &image() const override;
    // Names the image "%image_<content hash>%": one name per distinct content, so two different
    // pasted images never share an embedded file.
    void setImage(const QImage &image) override;
    void setImage(const QString &name, const QImage &image) override;
    const QByteArray &svg() const override;
    void setSvg(const QString &name, const QByteArray &svg) override;

    // Reads a raster image or an SVG (plain or compressed), told apart by what the file holds,
    // whatever its name says; an SVG is given as its drawable document. Only regular files are
    // opened, so a FIFO or a device named by merge data cannot block a render. On failure,
    // problem (when given) says why, naming the file; it stays empty for no name.
    bool readImageFile(
        const QString &fileName, QImage &image, QByteArray &svg, QString *problem = nullptr) const;
    // The folder relative names resolve against: the document's, else the base folder, else the
    // current folder.
    QString baseDir() const;
    void setBaseDir(const QString &dir);

    // The embedded name of an image: "%image_%1%" with the SHA-256 of its size, format, colour
    // table and pixels.
    static QString imageName(const QImage &image);
    // The embedded name of an unnamed SVG: "%image_%1%" with the SHA-256 of its bytes.
    static QString svgName(const QByteArray &svg);
    // The designer also looks for relative names in the current folder after the project's.
    static void setCurrentFolderFallback(bool enabled);
    static bool currentFolderFallback();

    // Why the image cannot be output, or empty. For a field node: the record's file (missing,
    // outside the project's folder, not a regular file, not an image, too large). For a literal
    // name: the file or embedded data that gave no content; no name is no problem.
    QString outputProblem(const merge::Record &record, const Variables &variables) const override;
    // The literal content's problem, as set when it was read; a project reader gives the reason
    // an embedded image could not be decoded.
    QString contentProblem() const;
    void setContentProblem(const QString &problem);
    // The problem of embedded data under the name that gave no content; tooLarge is the image's
    // size when it was refused for its size, else invalid.
    static QString embeddedProblem(const QString &name, const QSize &tooLarge = QSize());
    // The problem of SVG artwork under the name that refers to something outside it.
    static QString svgReferenceProblem(const QString &name, const talv::plugins::SvgReference &reference);

    void drawShadow(QPainter *painter, bool inEditor, const merge::Record &record,
        const Variables &variables) const override;
    void drawObject(QPainter *painter, bool inEditor, const merge::Record &record,
        const Variables &variables) const override;
    QPainterPath hoverPath(double scale) const override;

private:
    void loadImage();
    void drawPlaceHolder(QPainter *painter) const;
    void drawContent(QPainter *painter, const QImage &image, const QByteArray &svg) const;
    void drawShadowOf(QPainter *painter, const QImage &image, const QColor &color) const;
    QString resolve(const QString &fileName, QStringList *candidates) const;
    // A field value's file, confined to the project's folder: empty when it was read (or the
    // value names none), else why not.
    QString readFieldImage(const QString &value, QImage &image, QByteArray &svg) const;
    // False when the file gave no content; tooLarge is then the image's size if it was refused
    // for its size, svgTooLarge true for an SVG file above SvgFileLimitMiB, and svgReference what
    // an SVG file refers to outside itself. An SVG is given as its drawable document.
    static bool decode(QFile &file, QImage &image, QByteArray &svg, QSize *tooLarge, bool *svgTooLarge,
        talv::plugins::SvgReference *svgReference);
    // Why SVG artwork that the subject ("SVG image ...") names is not drawn.
    static QString svgRefusal(const QString &subject, const talv::plugins::SvgReference &reference);
    void keepSvg(const QByteArray &svg);
    void setEmbeddedContentProblem();

    TextNode mFilenameNode;
    QImage mImage;
    QByteArray mSvg;
    QString mBaseDir;
    QString mContentProblem;
};

} // namespace quorvel::model
