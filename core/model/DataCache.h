#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace quorvel::model {

class ModelObject;

// The image data a project embeds, keyed by the name an image object shows it under: raster
// images as QImage, drawings as the SVG file's bytes. Names are compared exactly.
class DataCache
{
public:
    DataCache() = default;
    // The content of every image object of the list whose name is literal; a later object with
    // the same name replaces an earlier one.
    explicit DataCache(const QList<ModelObject *> &objects);

    void addImage(const QString &name, const QImage &image);
    // Why the image data under the name gave no image; a later image of that name clears it.
    void setImageProblem(const QString &name, const QString &problem);
    QString imageProblem(const QString &name) const;
    void addSvg(const QString &name, const QByteArray &svg);

    bool hasImage(const QString &name) const;
    QImage getImage(const QString &name) const;
    QStringList imageNames() const;

    bool hasSvg(const QString &name) const;
    QByteArray getSvg(const QString &name) const;
    QStringList svgNames() const;

private:
    QMap<QString, QImage> mImages;
    QMap<QString, QString> mImageProblems;
    QMap<QString, QByteArray> mSvgs;
};

} // namespace quorvel::model
