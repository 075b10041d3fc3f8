// Objects that come into a document from elsewhere: the clipboard, the library, an import.
#include "model/IncomingObjects.h"

#include "model/Model.h"
#include "model/ModelImageObject.h"
#include "model/ModelObject.h"
#include "templates/FileUtil.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace quorvel::model {

namespace {

bool sameContent(const ModelImageObject *a, const ModelImageObject *b)
{
    // When either object has a raster the rasters decide, so a raster never equals an SVG. The SVG
    // bytes are compared only when neither has one.
    if (!a->image().isNull() || !b->image().isNull())
        return a->image() == b->image();
    return a->svg() == b->svg();
}

bool hasContent(const ModelImageObject *object)
{
    return !object->image().isNull() || !object->svg().isEmpty();
}

// "logo.svg" gives "logo-2.svg", "logo-3.svg" ...; the folder is dropped, since the name only
// labels embedded content.
QString numberedName(const QString &name, int n)
{
    const QFileInfo info(name);
    const QString suffix = info.suffix();
    const QString base = info.completeBaseName().isEmpty() ? QStringLiteral("image") : info.completeBaseName();
    return suffix.isEmpty() ? QStringLiteral("%1-%2").arg(base).arg(n)
                            : QStringLiteral("%1-%2.%3").arg(base).arg(n).arg(suffix);
}

} // namespace

// Maps each written name used by the document's other images to its object, then goes through the
// given objects in list order and renames those that clash. The given objects are kept out of the
// first pass, so one already in the document does not clash with itself.
void makeEmbeddedNamesDistinct(Model *model, const QList<ModelObject *> &objects)
{
    // Names as the project file writes them: two objects whose names write alike share one
    // embedded file.
    const QDir folder = model->dir();
    auto writtenName = [&folder](const QString &name) { return FileUtil::makeRelativeIfInDir(folder, name); };
    const QSet<ModelObject *> incoming(objects.cbegin(), objects.cend());
    QHash<QString, const ModelImageObject *> taken;
    for (const ModelObject *object : model->objectList()) {
        const auto *image = dynamic_cast<const ModelImageObject *>(object);
        if (image && !incoming.contains(const_cast<ModelObject *>(object)) && !image->filenameNode().isField())
            taken.insert(writtenName(image->filenameNode().data()), image);
    }
    for (ModelObject *object : objects) {
        auto *image = dynamic_cast<ModelImageObject *>(object);
        if (!image || image->filenameNode().isField() || !hasContent(image))
            continue;
        const QString name = image->filenameNode().data();
        // A name is also free when its holder has the same content, because both can share one
        // embedded file.
        auto isFree = [&](const QString &candidate) {
            const auto it = taken.constFind(writtenName(candidate));
            return it == taken.constEnd() || sameContent(*it, image);
        };
        QString chosen = name;
        // Each try starts from the original name. If "logo.svg" and "logo-2.svg" hold other
        // content, the result is "logo-3.svg", not "logo-2-3.svg".
        for (int n = 2; !isFree(chosen); ++n)
            chosen = numberedName(name, n);
        if (chosen != name) {
            // Copies: the setters replace the content their arguments would refer to.
            const QImage raster = image->image();
            const QByteArray svg = image->svg();
            if (!raster.isNull())
                image->setImage(chosen, raster);
            else
                image->setSvg(chosen, svg);
        }
        // Later objects of the list are checked against this one too, so two incoming images with
        // one name and different content also part.
        taken.insert(writtenName(chosen), image);
    }
}

void addIncomingObjects(Model *model, const QList<ModelObject *> &objects, const QHash<int, QString> &groupNames)
{
    makeEmbeddedNamesDistinct(model, objects);
    const QSet<ModelObject *> incoming(objects.cbegin(), objects.cend());
    int largest = 0;
    for (const ModelObject *object : model->objectList()) {
        // The incoming objects' own ids are about to be replaced, so they do not count towards the
        // largest id in use.
        if (!incoming.contains(const_cast<ModelObject *>(object)))
            largest = std::max(largest, object->groupId());
    }
    const QHash<int, QString> &names = model->groupDisplayNames();
    // Ids that only have a display name count as well, or a new group could take the id of an
    // already named one.
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        largest = std::max(largest, it.key());
    QHash<int, int> newGroupIds;
    for (ModelObject *object : objects) {
        const int group = object->groupId();
        // Zero and below mean the object is in no group, and it stays so.
        if (group <= 0)
            continue;
        // Objects that shared a group still share one afterwards: with 4 the largest id in use,
        // incoming groups 2, 2 and 7 become 5, 5 and 6.
        if (!newGroupIds.contains(group))
            newGroupIds.insert(group, ++largest);
        object->setGroupId(newGroupIds.value(group));
    }

    // Lives until the function returns, so the selection, the additions and the group names all
    // fall within one batch.
    const Model::ChangeBatch batch(model);
    model->unselectAll();
    for (ModelObject *object : objects) {
        model->addObject(object);
        model->selectObject(object);
    }
    // groupNames is keyed by the old ids, hence the lookup by it.key(). A group it does not list
    // is given an empty name.
    for (auto it = newGroupIds.cbegin(); it != newGroupIds.cend(); ++it)
        model->setGroupDisplayName(it.value(), groupNames.value(it.key()));
}

} // namespace quorvel::model
