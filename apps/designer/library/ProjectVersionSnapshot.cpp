/*
 * Collects the state of a document into one JSON record and renders such records as text.
 * buildProjectVersionSnapshot() adds the shared identity and file facts first, then the template
 * and label blocks, and then walks the objects once, filling the object list and the counters
 * together. The group list and the counts are written after that walk because they depend on it.
 * The key names are a file format: the snapshot dialog reads some of them back, and saved
 * snapshots are compared by them.
 */
#include "library/ProjectVersionSnapshot.h"

#include "library/LibraryFiles.h"

#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/SpotColor.h"
#include "prepress/SeparationRenderer.h"
#include "templates/Frame.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaObject>

#include <set>

namespace quorvel::library {

namespace {

// Lengths are written in millimetres with the core's factor (Distance::mm), unrounded.
double mm(model::Distance d)
{
    return d.mm();
}

QJsonObject templateBlock(const model::Template &t)
{
    QJsonObject block;
    block.insert(QStringLiteral("brand"), t.brand());
    block.insert(QStringLiteral("part"), t.part());
    block.insert(QStringLiteral("description"), t.description());
    block.insert(QStringLiteral("paperId"), t.paperId());
    block.insert(QStringLiteral("pageWidthMm"), mm(t.pageWidth()));
    block.insert(QStringLiteral("pageHeightMm"), mm(t.pageHeight()));
    block.insert(QStringLiteral("rollWidthMm"), mm(t.rollWidth()));
    block.insert(QStringLiteral("templateName"), t.name());
    return block;
}

// Without a frame "0" the block keeps all its keys, with empty texts and zeros, so its shape does
// not change.
QJsonObject labelBlock(const model::Model &model)
{
    const model::Frame *frame = model.frame(QStringLiteral("0"));
    QJsonObject block;
    block.insert(QStringLiteral("frameId"), frame ? frame->id() : QString());
    block.insert(QStringLiteral("widthMm"), frame ? mm(frame->w()) : 0.0);
    block.insert(QStringLiteral("heightMm"), frame ? mm(frame->h()) : 0.0);
    block.insert(QStringLiteral("layoutDescription"), frame ? frame->layoutDescription() : QString());
    block.insert(QStringLiteral("labelsPerPage"), frame ? frame->nLabels() : 0);
    // Taken from the document while width and height come from the frame, so a reader has to
    // combine the two to get the label as it is shown.
    block.insert(QStringLiteral("rotated"), model.rotate());
    return block;
}

// Written for every object, also when no white option is on, so that two snapshots can be compared
// key by key.
QJsonObject whiteInkBlock(const model::WhiteInkSettings &white)
{
    QJsonObject block;
    block.insert(QStringLiteral("printInCmyk"), white.printCmyk);
    block.insert(QStringLiteral("printInWhite"), white.printWhite);
    block.insert(QStringLiteral("useAsWhiteMask"), white.mask);
    block.insert(QStringLiteral("generateUnderprint"), white.underprint);
    block.insert(QStringLiteral("excludeUnderprint"), white.excludeUnderprint);
    block.insert(QStringLiteral("densityPercent"), white.density);
    block.insert(QStringLiteral("spreadMm"), mm(white.spread));
    block.insert(QStringLiteral("chokeMm"), mm(white.choke));
    return block;
}

} // namespace

QJsonObject buildProjectVersionSnapshot(model::Model *model)
{
    // The identity and document file facts are those every snapshot variant shares.
    QJsonObject record;
    production::insertVersionSnapshotIdentity(record);
    record.insert(QStringLiteral("source"), QStringLiteral("tools.project-version-snapshot"));
    production::insertDocumentFileFacts(record, model);
    const QString path = model->fileName().trimmed();
    // An untitled document has an empty path and counts as not existing. isFile() also excludes a
    // folder of that name.
    record.insert(QStringLiteral("documentExists"), !path.isEmpty() && QFileInfo(path).isFile());
    // The template is used without a test, so the document must have one.
    record.insert(QStringLiteral("template"), templateBlock(*model->tmplate()));
    record.insert(QStringLiteral("label"), labelBlock(*model));

    QJsonArray objects;
    // An ordered set: each group counts once however many objects it has, and the group list comes
    // out in ascending order. Objects with the group ids 3, 0, 1 and 3 give the groups 1 and 3, so
    // the count is 2.
    std::set<int> groupIds;
    int visible = 0;
    int hidden = 0;
    int locked = 0;
    int white = 0;
    for (const model::ModelObject *object : model->objectList()) {
        const model::WhiteInkSettings ink = object->whiteInkSettings();
        // One of the four switches is enough, and an object with several still counts once.
        // Density, spread and choke alone do not make it a white object.
        if (ink.printWhite || ink.mask || ink.underprint || ink.excludeUnderprint)
            ++white;
        // Ids of 0 or less mean no group here; the object's own entry still records the value as
        // it is.
        if (object->groupId() > 0)
            groupIds.insert(object->groupId());
        QJsonObject entry;
        entry.insert(QStringLiteral("id"), object->id());
        // The C++ class name with its namespace goes into the file, so renaming an object class
        // changes the type in new snapshots but not in saved ones.
        entry.insert(QStringLiteral("type"), QString::fromLatin1(object->metaObject()->className()));
        entry.insert(QStringLiteral("xMm"), mm(object->x0()));
        entry.insert(QStringLiteral("yMm"), mm(object->y0()));
        entry.insert(QStringLiteral("widthMm"), mm(object->w()));
        entry.insert(QStringLiteral("heightMm"), mm(object->h()));
        entry.insert(QStringLiteral("visible"), object->isVisible());
        entry.insert(QStringLiteral("locked"), object->isLocked());
        entry.insert(QStringLiteral("groupId"), object->groupId());
        entry.insert(QStringLiteral("whiteInk"), whiteInkBlock(ink));
        objects.append(entry);
        // Visible and hidden add up to the total. Locked is counted apart from them, so a hidden
        // locked object appears in both numbers.
        if (object->isVisible())
            ++visible;
        else
            ++hidden;
        if (object->isLocked())
            ++locked;
    }
    record.insert(QStringLiteral("objects"), objects);

    QJsonObject counts;
    counts.insert(QStringLiteral("totalObjects"), int(model->objectList().size()));
    counts.insert(QStringLiteral("visibleObjects"), visible);
    counts.insert(QStringLiteral("hiddenObjects"), hidden);
    counts.insert(QStringLiteral("lockedObjects"), locked);
    // The cast is needed because an unsigned size fits several QJsonValue constructors equally
    // well and would not compile.
    counts.insert(QStringLiteral("groups"), int(groupIds.size()));
    counts.insert(QStringLiteral("whiteObjects"), white);
    record.insert(QStringLiteral("counts"), counts);

    QJsonArray groups;
    for (int id : groupIds) {
        QJsonObject group;
        group.insert(QStringLiteral("groupId"), id);
        group.insert(QStringLiteral("displayName"), model->groupDisplayName(id));
        groups.append(group);
    }
    record.insert(QStringLiteral("groups"), groups);

    QJsonArray spots;
    for (const model::SpotColor &spot : model::SeparationRenderer::collectSpotColors(*model))
        spots.append(spot.toJson());
    record.insert(QStringLiteral("spotColors"), spots);
    // The same number as the length of the list above, stored so that the dialog's summary can
    // read it directly.
    record.insert(QStringLiteral("spotColorCount"), int(spots.size()));
    return record;
}

QString snapshotJsonText(const QJsonObject &record)
{
    return QString::fromUtf8(indentedJson(record));
}

} // namespace quorvel::library
