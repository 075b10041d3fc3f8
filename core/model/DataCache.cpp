/*
 * Collects image content by name, either from a list of objects or through the add methods.
 * Rasters, SVG bytes and problem texts sit in separate maps, so looking up a name in one says
 * nothing about the others. Looking up an unknown name gives a null image, empty bytes or an empty
 * text rather than an error.
 */
#include "model/DataCache.h"

#include "model/ModelImageObject.h"

namespace quorvel::model {

DataCache::DataCache(const QList<ModelObject *> &objects)
{
    for (ModelObject *object : objects) {
        const auto *imageObject = dynamic_cast<const ModelImageObject *>(object);
        if (!imageObject)
            continue;
        const TextNode node = imageObject->filenameNode();
        // A field names a file per record; there is nothing to embed.
        if (node.isField())
            continue;
        // A raster is taken before an SVG, and an object that holds neither adds no entry.
        if (!imageObject->image().isNull())
            addImage(node.data(), imageObject->image());
        else if (!imageObject->svg().isEmpty())
            addSvg(node.data(), imageObject->svg());
    }
}

void DataCache::addImage(const QString &name, const QImage &image)
{
    mImages.insert(name, image);
    // Without this, a name that now has an image would still report its earlier problem.
    mImageProblems.remove(name);
}

void DataCache::setImageProblem(const QString &name, const QString &problem)
{
    mImageProblems.insert(name, problem);
}

QString DataCache::imageProblem(const QString &name) const
{
    return mImageProblems.value(name);
}

void DataCache::addSvg(const QString &name, const QByteArray &svg)
{
    mSvgs.insert(name, svg);
}

bool DataCache::hasImage(const QString &name) const
{
    return mImages.contains(name);
}

QImage DataCache::getImage(const QString &name) const
{
    return mImages.value(name);
}

QStringList DataCache::imageNames() const
{
    return mImages.keys();
}

bool DataCache::hasSvg(const QString &name) const
{
    return mSvgs.contains(name);
}

QByteArray DataCache::getSvg(const QString &name) const
{
    return mSvgs.value(name);
}

QStringList DataCache::svgNames() const
{
    return mSvgs.keys();
}

} // namespace quorvel::model
