// The document's clipboard operations (declared in Model.h): copied objects travel as the
// project format's object stream; images, image files and plain text from other programs paste
// as new objects.

#include "model/Model.h"

#include "format/XmlLabelParser.h"
#include "format/XmlLabelVidavav.h"
#include "model/IncomingObjects.h"
#include "model/ImageReading.h"
#include "model/ModelImageObject.h"
#include "model/ModelObject.h"
#include "model/ModelTextObject.h"
#include "model/RegularFile_p.h"

#include <QClipboard>
#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include <cmath>

namespace quorvel::model {

const QString Model::MIME_TYPE = QStringLiteral("application/x-quorvel-objects");

namespace {

const Distance pasteStep = Distance::pt(10);

QClipboard *clipboard()
{
    return QGuiApplication::clipboard();
}

// Steps the next pasted image on and wraps it back into the label; a label without size has
// nothing to wrap into, so the position just steps on.
Distance nextPastePosition(Distance position, Distance labelSize)
{
    const Distance next = position + pasteStep;
    if (labelSize.pt() <= 0)
        return next;
    return Distance::pt(std::fmod(next.pt(), labelSize.pt()));
}

// The content of a pasted or dropped file, told by what it holds as every other road tells it.
ImageContent readFile(const QString &path)
{
    QFile file;
    if (!openRegularFile(path, file))
        return ImageContent();
    return readImageContent(&file);
}

// The image data another program offers, read from its own bytes: Qt's conversion of them
// (QMimeData::imageData()) would give SVG to Qt's SVG reader, which opens what the drawing
// names. The first offer that gives content wins; an SVG refused for what it names leaves the
// next offer (the program's own rendering of it, often) its turn. When nothing is offered as
// bytes, the offer is an image already.
ImageContent offeredImage(const QMimeData *mimeData, QString *refused)
{
    bool offeredBytes = false;
    for (const QString &format : mimeData->formats()) {
        if (!format.startsWith(QLatin1String("image/")))
            continue;
        offeredBytes = true;
        const ImageContent content = readImageContent(mimeData->data(format));
        if (!content.isNull())
            return content;
        if (!content.svgReference.isNull() && refused->isEmpty())
            *refused = ModelImageObject::svgReferenceProblem(format, content.svgReference);
    }
    ImageContent content;
    if (!offeredBytes)
        content.image = qvariant_cast<QImage>(mimeData->imageData());
    return content;
}

} // namespace

void Model::copySelection()
{
    const QList<ModelObject *> selection = getSelection();
    if (selection.isEmpty())
        return;
    auto *mimeData = new QMimeData;
    mimeData->setData(MIME_TYPE, XmlLabelVidavav::serializeObjects(selection, this));
    clipboard()->setMimeData(mimeData, QClipboard::Clipboard);
}

void Model::cutSelection()
{
    copySelection();
    deleteSelection();
}

bool Model::canPaste() const
{
    const QMimeData *mimeData = clipboard()->mimeData(QClipboard::Clipboard);
    if (!mimeData)
        return false;
    return mimeData->hasFormat(MIME_TYPE) || mimeData->hasUrls() || mimeData->hasImage()
        || mimeData->hasText();
}

void Model::paste(const Point &point)
{
    const QMimeData *mimeData = clipboard()->mimeData(QClipboard::Clipboard);
    if (!mimeData)
        return;
    if (mimeData->hasFormat(MIME_TYPE))
        pasteAsNativeObjects(mimeData, point);
    else if (mimeData->hasUrls())
        pasteAsUrls(mimeData, point);
    else if (mimeData->hasImage())
        pasteAsImage(mimeData, point);
    else if (mimeData->hasText())
        pasteAsText(mimeData, point);
}

void Model::pasteAsNativeObjects(const QMimeData *mimeData, const Point &point)
{
    // A damaged stream gives no objects (after the reader's warning); the selection is cleared anyway.
    QHash<int, QString> groupNames;
    const QList<ModelObject *> objects
        = XmlLabelParser::deserializeObjects(mimeData->data(MIME_TYPE), this, &groupNames);
    for (ModelObject *object : objects)
        object->setPositionRelative(point.x(), point.y());
    addIncomingObjects(this, objects, groupNames);
}

void Model::pasteAsUrls(const QMimeData *mimeData, const Point &point)
{
    Distance x = point.x();
    Distance y = point.y();
    unselectAll();
    QList<ModelObject *> objects;
    for (const QUrl &url : mimeData->urls()) {
        if (!url.isLocalFile()) {
            // Only where it points: a pasted address may carry credentials.
            qWarning() << "Cannot paste"
                       << url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment)
                       << ": currently unsupported file location.";
            continue;
        }
        const QString path = url.toLocalFile();
        const ImageContent content = readFile(path);
        if (!content.svgReference.isNull()) {
            qWarning().noquote() << "Cannot paste:" << ModelImageObject::svgReferenceProblem(path, content.svgReference);
            continue;
        }
        if (content.isNull()) {
            qWarning() << "Cannot paste" << path << ": does not exist or currently unsupported file type.";
            continue;
        }
        auto *object = new ModelImageObject;
        if (!content.image.isNull())
            object->setImage(path, content.image);
        else
            object->setSvg(path, content.svg);
        object->setSize(object->naturalSize());
        object->setPosition(x, y);
        objects.append(object);
        x = nextPastePosition(x, w());
        y = nextPastePosition(y, h());
    }
    if (!objects.isEmpty())
        addIncomingObjects(this, objects);
}

void Model::pasteAsImage(const QMimeData *mimeData, const Point &point)
{
    QString refused;
    const ImageContent content = offeredImage(mimeData, &refused);
    if (content.isNull()) {
        if (!refused.isEmpty())
            qWarning().noquote() << "Cannot paste:" << refused;
        return;
    }
    auto *object = new ModelImageObject;
    if (!content.image.isNull())
        object->setImage(content.image);
    else
        object->setSvg(ModelImageObject::svgName(content.svg), content.svg);
    object->setSize(object->naturalSize());
    object->setPosition(point.x(), point.y());
    addObject(object);
    unselectAll();
    selectObject(object);
}

void Model::pasteAsText(const QMimeData *mimeData, const Point &point)
{
    auto *object = new ModelTextObject;
    object->setText(mimeData->text());
    object->setSize(object->naturalSize());
    object->setPosition(point.x(), point.y());
    addObject(object);
    unselectAll();
    selectObject(object);
}

} // namespace quorvel::model
