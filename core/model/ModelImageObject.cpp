/*
 * Loads, checks, names and draws the picture of an image object. A literal file name is read once
 * by loadImage() into mImage or mSvg, embedded content is put there directly, and a field name is
 * read afresh for each record through readFieldImage(). At most one of mImage and mSvg holds
 * content, and the code that fills one empties the other. Failures are kept as text in
 * mContentProblem or returned as text, where an empty string means no problem. Drawing stays
 * silent about failures, and outputProblem() is the way to learn of them.
 */
#include "model/ModelImageObject.h"

#include "model/ImageReading.h"
#include "model/Model.h"
#include "model/RegularFile_p.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QSignalBlocker>
#include <QSvgRenderer>

#include <talv/plugins/SvgDocument.h>

namespace quorvel::model {

namespace {

// Margin on each side of the placeholder's label.
const Distance pad = Distance::pt(2);
const QColor fillColor(224, 224, 224);
const QColor labelColor(102, 102, 102);

// One switch for the whole process, read by resolve() for literal names. Field values do not go
// through resolve() and ignore it.
bool currentFolderFallbackEnabled = false;

// The function-local static loads the resource when the first placeholder is drawn, not at program
// start.
const QImage &defaultImage()
{
    // Null when the program carries no such resource; the placeholder is then its label alone.
    static const QImage image(QStringLiteral(":images/checkerboard.png"));
    return image;
}

// Starts at the origin, so the painter must already be set to the object's own coordinates.
QRectF frameRect(Distance w, Distance h)
{
    return QRectF(0, 0, w.pt(), h.pt());
}

// The image's silhouette in the colour: colour's red, green and blue everywhere, the colour's
// alpha scaled by each pixel's alpha.
QImage shadowImage(const QImage &image, const QColor &color)
{
    // The conversion gives one 32-bit value per pixel with colour not multiplied by alpha, which
    // the loop below relies on when it writes raw QRgb values.
    QImage shadow = image.convertToFormat(QImage::Format_ARGB32);
    const int shadowAlpha = color.alpha();
    // QColor::rgb() reports full opacity, so its alpha byte is masked off before the scaled one is
    // put in.
    const QRgb rgb = color.rgb() & 0x00ffffff;
    for (int y = 0; y < shadow.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(shadow.scanLine(y));
        for (int x = 0; x < shadow.width(); ++x) {
            // A colour alpha of 128 over a pixel alpha of 128 gives 16384 / 255 = 64; a fully
            // transparent pixel stays transparent.
            const int alpha = (shadowAlpha * qAlpha(line[x])) / 255;
            line[x] = (QRgb(alpha) << 24) | rgb;
        }
    }
    return shadow;
}

} // namespace

ModelImageObject::ModelImageObject()
{
    setupBoxHandles();
    setLockAspectRatio(true);
}

ModelImageObject::ModelImageObject(Distance x0, Distance y0, Distance w, Distance h, bool lockAspectRatio,
    const TextNode &filenameNode, const QTransform &matrix, bool shadowState, Distance shadowX,
    Distance shadowY, double shadowOpacity, const ColorNode &shadowColorNode, const QString &baseDir)
    : ModelObject(
        x0, y0, w, h, lockAspectRatio, matrix, shadowState, shadowX, shadowY, shadowOpacity, shadowColorNode)
    , mFilenameNode(filenameNode)
    , mBaseDir(baseDir)
{
    setupBoxHandles();
    // This runs before the object has a document as parent, so relative names depend on mBaseDir
    // being initialised above. It may also shrink the size the caller passed, to fit the picture's
    // proportions.
    loadImage();
}

ModelImageObject::ModelImageObject(Distance x0, Distance y0, Distance w, Distance h, bool lockAspectRatio,
    const QString &filename, const QImage &image, const QTransform &matrix, bool shadowState,
    Distance shadowX, Distance shadowY, double shadowOpacity, const ColorNode &shadowColorNode)
    : ModelObject(
        x0, y0, w, h, lockAspectRatio, matrix, shadowState, shadowX, shadowY, shadowOpacity, shadowColorNode)
    , mFilenameNode(false, filename)
    , mImage(image)
{
    setupBoxHandles();
    setEmbeddedContentProblem();
}

ModelImageObject::ModelImageObject(Distance x0, Distance y0, Distance w, Distance h, bool lockAspectRatio,
    const QString &filename, const QByteArray &svg, const QTransform &matrix, bool shadowState,
    Distance shadowX, Distance shadowY, double shadowOpacity, const ColorNode &shadowColorNode)
    : ModelObject(
        x0, y0, w, h, lockAspectRatio, matrix, shadowState, shadowX, shadowY, shadowOpacity, shadowColorNode)
    , mFilenameNode(false, filename)
{
    setupBoxHandles();
    // Order matters: keepSvg() decides whether mSvg holds anything, and the next call derives the
    // problem text from mSvg and the name.
    keepSvg(svg);
    setEmbeddedContentProblem();
}

// Copies the content already read and its problem text, so cloning does not go back to the disk.
// mBaseDir comes along because the copy may have no document to resolve names against.
ModelImageObject::ModelImageObject(const ModelImageObject *object)
    : ModelObject(object)
    , mFilenameNode(object->mFilenameNode)
    , mImage(object->mImage)
    , mSvg(object->mSvg)
    , mBaseDir(object->mBaseDir)
    , mContentProblem(object->mContentProblem)
{ }

ModelObject *ModelImageObject::clone() const
{
    return new ModelImageObject(this);
}

Size ModelImageObject::naturalSize() const
{
    // One pixel counts as one point: an image of 300 x 200 pixels is 300 pt x 200 pt, whatever
    // resolution it states.
    if (!mImage.isNull())
        return Size(Distance::pt(mImage.width()), Distance::pt(mImage.height()));
    if (!mSvg.isEmpty()) {
        // The size every road gives the artwork: the import, a paste and this agree.
        const QByteArray document = drawableSvg(mSvg);
        const QSvgRenderer renderer(document);
        const QSizeF size = talv::plugins::svgSizeMm(document, renderer.viewBoxF(), renderer.defaultSize());
        return Size(Distance::mm(size.width()), Distance::mm(size.height()));
    }
    // Without own content, which includes every field node, the size is a square of one inch.
    return Size(Distance::pt(72), Distance::pt(72));
}

TextNode ModelImageObject::filenameNode() const
{
    return mFilenameNode;
}

void ModelImageObject::setFilenameNode(const TextNode &filenameNode)
{
    // An equal node returns early, so setting the same name again does not re-read a file that has
    // changed on disk.
    if (filenameNode == mFilenameNode)
        return;
    mFilenameNode = filenameNode;
    // Loads before the signal, so that receivers find the new content, size and problem text in
    // place.
    loadImage();
    emit changed();
}

const QImage &ModelImageObject::image() const
{
    return mImage;
}

void ModelImageObject::setImage(const QImage &image)
{
    // Checked here as well as in the overload, so that a null image is not hashed for a name.
    if (image.isNull())
        return;
    setImage(imageName(image), image);
}

void ModelImageObject::setImage(const QString &name, const QImage &image)
{
    if (image.isNull())
        return;
    // drawContent() and naturalSize() look at mImage first; stale SVG bytes left here would still
    // be handed out by svg().
    mSvg.clear();
    mImage = image;
    mFilenameNode = TextNode(false, name);
    mContentProblem.clear();
    emit changed();
}

const QByteArray &ModelImageObject::svg() const
{
    return mSvg;
}

void ModelImageObject::setSvg(const QString &name, const QByteArray &svg)
{
    // Empty input leaves the object untouched. Bytes that are not empty but cannot be parsed do
    // replace the content: both members end up empty and the problem text says so under the new
    // name.
    if (svg.isEmpty())
        return;
    mImage = QImage();
    keepSvg(svg);
    // The name has to be set before setEmbeddedContentProblem(), which quotes it.
    mFilenameNode = TextNode(false, name);
    setEmbeddedContentProblem();
    emit changed();
}

QString ModelImageObject::imageName(const QImage &image)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Size and format go into the hash first, since the same pixel bytes can make different
    // pictures, such as 2 x 8 and 4 x 4.
    const qint32 header[] = { image.width(), image.height(), qint32(image.format()) };
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(header), sizeof header));
    // Pixels of an indexed image are only positions in this table, so two images with equal pixels
    // and different colours need it to get different names. It is empty for other formats.
    const QList<QRgb> colors = image.colorTable();
    hash.addData(QByteArrayView(
        reinterpret_cast<const char *>(colors.constData()), colors.size() * qsizetype(sizeof(QRgb))));
    // Row by row: the padding at the end of each scan line is not part of the picture.
    const qsizetype rowBytes = (qsizetype(image.width()) * image.depth() + 7) / 8;
    // Rounded up to whole bytes: 10 pixels at 1 bit make (10 + 7) / 8 = 2 bytes, and 3 pixels at
    // 24 bits make 9, though the scan line is padded to 12.
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)), rowBytes));
    return QStringLiteral("%image_%1%").arg(QString::fromLatin1(hash.result().toHex()));
}

QString ModelImageObject::svgName(const QByteArray &svg)
{
    return QStringLiteral("%image_%1%").arg(
        QString::fromLatin1(QCryptographicHash::hash(svg, QCryptographicHash::Sha256).toHex()));
}

void ModelImageObject::setCurrentFolderFallback(bool enabled)
{
    currentFolderFallbackEnabled = enabled;
}

bool ModelImageObject::currentFolderFallback()
{
    return currentFolderFallbackEnabled;
}

// A Model as parent wins even when mBaseDir is set, so mBaseDir matters only while the object is
// outside a document.
QString ModelImageObject::baseDir() const
{
    if (const auto *model = qobject_cast<const Model *>(parent()))
        return model->dirPath();
    if (!mBaseDir.isEmpty())
        return mBaseDir;
    return QDir::currentPath();
}

void ModelImageObject::setBaseDir(const QString &dir)
{
    mBaseDir = dir;
}

// Lists the places to look in, in order, and returns the first that exists, or an empty string.
// The list gets at least one entry, which lets readImageFile() name the expected path when nothing
// was found. A folder also counts as existing, so the caller still has to test for a regular file.
QString ModelImageObject::resolve(const QString &fileName, QStringList *candidates) const
{
    if (QFileInfo(fileName).isAbsolute()) {
        candidates->append(fileName);
    } else {
        const QString base = baseDir();
        candidates->append(QDir(base).filePath(fileName));
        // The comparison keeps the same folder from being tried twice.
        if (currentFolderFallbackEnabled && QDir(base) != QDir::current())
            candidates->append(QDir::current().filePath(fileName));
    }
    for (const QString &candidate : *candidates) {
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return QString();
}

bool ModelImageObject::readImageFile(
    const QString &fileName, QImage &image, QByteArray &svg, QString *problem) const
{
    // The outputs are cleared before any return, so a failed call cannot leave the caller with an
    // earlier picture.
    image = QImage();
    svg.clear();
    if (problem)
        problem->clear();
    if (fileName.isEmpty())
        return false;

    QStringList candidates;
    const QString path = resolve(fileName, &candidates);
    QString why;
    QFile file;
    QSize tooLarge;
    bool svgTooLarge = false;
    talv::plugins::SvgReference reference;
    // Each test relies on the ones before it having passed, and the first failure supplies the
    // text. If why is still empty at the end, the file was read.
    if (path.isEmpty())
        why = tr("Image file \"%1\" does not exist").arg(candidates.value(0));
    else if (!QFileInfo(path).isFile())
        why = tr("Image file \"%1\" is not a regular file").arg(path);
    else if (!openRegularFile(path, file))
        why = tr("Image file \"%1\" cannot be opened").arg(path);
    else if (!decode(file, image, svg, &tooLarge, &svgTooLarge, &reference))
        why = !reference.isNull() ? svgReferenceProblem(path, reference)
            : svgTooLarge ? tr("Image file \"%1\" is larger than the %2 MiB an SVG image may take")
                                .arg(path, QString::number(SvgFileLimitMiB))
            : tooLarge.isValid()
            ? tr("Image file \"%1\" is %2 x %3 pixels, more than the %4 MiB an image may take")
                  .arg(path, QString::number(tooLarge.width()), QString::number(tooLarge.height()),
                      QString::number(ImageDecodeLimitMiB))
            : tr("Image file \"%1\" cannot be read as an image").arg(path);
    if (problem)
        *problem = why;
    return why.isEmpty();
}

// The pointers are written without a check, so all of them must be given. They are filled on
// success too.
bool ModelImageObject::decode(QFile &file, QImage &image, QByteArray &svg, QSize *tooLarge, bool *svgTooLarge,
    talv::plugins::SvgReference *svgReference)
{
    // What the file holds decides, whatever it is called.
    const ImageContent content = readImageContent(&file);
    image = content.image;
    svg = content.svg;
    *tooLarge = content.tooLarge;
    *svgTooLarge = content.svgTooLarge;
    *svgReference = content.svgReference;
    return !content.isNull();
}

// An invalid size, which is also the default argument, selects the general message.
QString ModelImageObject::embeddedProblem(const QString &name, const QSize &tooLarge)
{
    if (tooLarge.isValid())
        return tr("Embedded image \"%1\" is %2 x %3 pixels, more than the %4 MiB an image may take")
            .arg(name, QString::number(tooLarge.width()), QString::number(tooLarge.height()),
                QString::number(ImageDecodeLimitMiB));
    return tr("Embedded image \"%1\" cannot be read as an image").arg(name);
}

void ModelImageObject::keepSvg(const QByteArray &svg)
{
    // Artwork that refers outside itself is kept, so that the project stores it as it came, but
    // never drawn: its labels name the reference instead.
    talv::plugins::SvgReference reference;
    // The original bytes are stored, not the drawable document, so drawContent() and naturalSize()
    // pass mSvg through drawableSvg() again. Bytes that are neither drawable nor refused for a
    // reference are dropped.
    mSvg = !drawableSvg(svg, &reference).isEmpty() || !reference.isNull() ? svg : QByteArray();
}

// Call it once the content and the name are both set. A refused reference is reported first, then
// missing content under a name; missing content without a name is no problem.
void ModelImageObject::setEmbeddedContentProblem()
{
    const bool empty = mImage.isNull() && mSvg.isEmpty();
    talv::plugins::SvgReference reference;
    if (!mSvg.isEmpty() && drawableSvg(mSvg, &reference).isEmpty() && !reference.isNull())
        mContentProblem = svgReferenceProblem(mFilenameNode.data(), reference);
    else
        mContentProblem
            = empty && !mFilenameNode.data().isEmpty() ? embeddedProblem(mFilenameNode.data()) : QString();
}

QString ModelImageObject::svgReferenceProblem(const QString &name, const talv::plugins::SvgReference &reference)
{
    return svgRefusal(tr("SVG image \"%1\"").arg(name), reference);
}

// Puts the caller's subject at the head of the sentence, so files, embedded artwork and field
// values share one set of reasons. The arg() overload with several values fills them in one pass,
// so a "%2" inside a file name or a target is left as it is.
QString ModelImageObject::svgRefusal(const QString &subject, const talv::plugins::SvgReference &reference)
{
    using talv::plugins::SvgReference;
    switch (reference.kind) {
    case SvgReference::TooDeep:
        return tr("%1 holds SVG data: URIs nested more than %2 deep; flatten the drawing")
            .arg(subject, QString::number(talv::plugins::svgDataNestingLimit));
    case SvgReference::Unreadable:
        return tr("%1 holds a compressed SVG data: URI that is damaged or inflates beyond %2 MiB")
            .arg(subject, QString::number(SvgFileLimitMiB));
    case SvgReference::Outside:
    case SvgReference::None:
        break;
    }
    // A depth above zero means the reference sits in an SVG nested in a data: URI, where looking
    // for the element in the outer drawing would not find it.
    if (reference.depth > 0)
        return tr("%1 refers to \"%2\" outside it in <%3> of an SVG inside a data: URI; embed what it names "
                  "in the drawing")
            .arg(subject, reference.target, reference.element);
    return tr("%1 refers to \"%2\" outside it in <%3>; embed what it names in the drawing")
        .arg(subject, reference.target, reference.element);
}

QString ModelImageObject::contentProblem() const
{
    return mContentProblem;
}

// The text lasts until the next setImage(), setSvg() or loadImage(), each of which replaces it.
void ModelImageObject::setContentProblem(const QString &problem)
{
    mContentProblem = problem;
}

QString ModelImageObject::readFieldImage(const QString &value, QImage &image, QByteArray &svg) const
{
    image = QImage();
    svg.clear();
    const QString name = value.trimmed();
    // A blank value is no error and gives no picture, so callers must test image and svg as well
    // as the returned text.
    if (name.isEmpty())
        return QString();

    // Merge data names the file: it may only reach into the project's own folder, judged on
    // the path with ".." and every link resolved, and the file is opened by that path.
    const QString base = baseDir();
    // Resolves ".." in the text alone, without looking at links: with the base /srv/job,
    // "../x.png" becomes /srv/x.png. An absolute name is taken as it is and passes if it lies
    // under the base.
    const QString path = QDir::cleanPath(QDir(base).absoluteFilePath(name));
    const QString field = mFilenameNode.data();
    const QString root = QFileInfo(base).canonicalFilePath();
    const auto outside = [&] {
        return tr("Image file \"%1\" of field \"%2\" is outside the project folder \"%3\"")
            .arg(path, field, root.isEmpty() ? base : root);
    };
    // The added slash keeps /srv/job2/a.png from counting as under /srv/job. The root folder is a
    // case of its own because "/" plus a slash would match no clean path. An empty side, as
    // canonicalFilePath() gives for something that does not exist, is refused.
    const auto under = [](const QString &folder, const QString &file) {
        return !folder.isEmpty() && !file.isEmpty()
            && (folder == QLatin1String("/") || file.startsWith(folder + QLatin1Char('/')));
    };
    // A name that leaves the folder is refused before the file is looked at, so that merge data
    // cannot learn which files exist elsewhere.
    if (!under(QDir::cleanPath(QDir(base).absolutePath()), path))
        return outside();
    const QFileInfo info(path);
    if (!info.exists())
        return tr("Image file \"%1\" of field \"%2\" does not exist").arg(path, field);
    const QString real = info.canonicalFilePath();
    // The second test catches a link inside the folder that leads out of it, which the comparison
    // of plain text above cannot see.
    if (!under(root, real))
        return outside();
    if (!QFileInfo(real).isFile())
        return tr("Image file \"%1\" of field \"%2\" is not a regular file").arg(path, field);
    QFile file;
    if (!openRegularFile(real, file))
        return tr("Image file \"%1\" of field \"%2\" cannot be opened").arg(path, field);
    QSize tooLarge;
    bool svgTooLarge = false;
    talv::plugins::SvgReference reference;
    if (!decode(file, image, svg, &tooLarge, &svgTooLarge, &reference)) {
        if (!reference.isNull())
            return svgRefusal(tr("Image file \"%1\" of field \"%2\"").arg(path, field), reference);
        if (svgTooLarge)
            return tr("Image file \"%1\" of field \"%2\" is larger than the %3 MiB an SVG image may take")
                .arg(path, field, QString::number(SvgFileLimitMiB));
        if (tooLarge.isValid())
            return tr("Image file \"%1\" of field \"%2\" is %3 x %4 pixels, more than the %5 MiB an "
                      "image may take")
                .arg(path, field, QString::number(tooLarge.width()), QString::number(tooLarge.height()),
                    QString::number(ImageDecodeLimitMiB));
        return tr("Image file \"%1\" of field \"%2\" cannot be read as an image").arg(path, field);
    }
    return QString();
}

// A literal name answers from the stored text. A field name reads and decodes the record's file
// and throws the picture away, so a call costs as much as loading it.
QString ModelImageObject::outputProblem(const merge::Record &record, const Variables &variables) const
{
    if (!mFilenameNode.isField())
        return mContentProblem;
    QImage image;
    QByteArray svg;
    return readFieldImage(mFilenameNode.text(record, variables), image, svg);
}

void ModelImageObject::loadImage()
{
    mImage = QImage();
    mSvg.clear();
    mContentProblem.clear();
    // A field node ends here with no content and no problem, since its file depends on the record.
    if (mFilenameNode.isField())
        return;
    if (!readImageFile(mFilenameNode.data(), mImage, mSvg, &mContentProblem))
        return;

    double cw = 0;
    double ch = 0;
    if (!mSvg.isEmpty()) {
        const QRectF box = QSvgRenderer(drawableSvg(mSvg)).viewBoxF();
        cw = box.width();
        ch = box.height();
    } else {
        cw = mImage.width();
        ch = mImage.height();
    }
    // Guards the division below; the test of r does the same for h() / r.
    if (cw == 0)
        return;
    const double r = ch / cw;
    if (r == 0)
        return;
    // Fit inside the current rectangle with the content's proportions, silently: this is part
    // of reading the content, not an edit.
    const QSignalBlocker blocker(this);
    // In a 100 x 100 object, a 200 x 100 picture has r = 0.5, and as 100 > 50 the size becomes 100
    // x 50. A 100 x 200 picture has r = 2, and the size becomes 50 x 100. Neither side grows.
    if (h() > r * w())
        setSize(w(), r * w());
    else
        setSize(h() / r, h());
}

void ModelImageObject::drawPlaceHolder(QPainter *painter) const
{
    const QRectF rect = frameRect(w(), h());
    painter->save();
    // Without smoothing, the pattern keeps hard edges when it is stretched.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (!defaultImage().isNull())
        painter->drawImage(rect, defaultImage());
    painter->restore();

    // Below 12 pt x 8 pt there is no label. Beyond that, maxW is over 8 and maxH over 4, so the
    // font size computed below stays positive.
    if (w() <= 6 * pad || h() <= 4 * pad)
        return;

    const QString label
        = mFilenameNode.isField() ? QStringLiteral("${%1}").arg(mFilenameNode.data()) : tr("No image");
    QFont font(QStringLiteral("Sans"));
    font.setPointSizeF(6);
    QRectF textRect = QFontMetricsF(font, painter->device()).boundingRect(label);
    const double maxW = (w() - 2 * pad).pt();
    const double maxH = (h() - 2 * pad).pt();
    if (textRect.width() > maxW || textRect.height() > maxH) {
        // The tighter direction decides: a label 120 wide and 8 high in a space of 60 x 36 gives
        // min(4.5, 0.5), so 3 pt. The text is then measured again, as its extent need not shrink
        // exactly in proportion.
        font.setPointSizeF(6 * std::min(maxH / textRect.height(), maxW / textRect.width()));
        textRect = QFontMetricsF(font, painter->device()).boundingRect(label);
    }
    const double tw = textRect.width();
    const double th = textRect.height();

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(fillColor);
    // Drawn before the text so that it lies behind it. With w() at 64 pt and a label 60 wide, the
    // box starts at 2 - 2 = 0 and is 64 wide, just filling the object.
    painter->drawRect(QRectF((w().pt() - tw) / 2 - pad.pt(), (h().pt() - th) / 2 - pad.pt(),
        tw + 2 * pad.pt(), th + 2 * pad.pt()));
    painter->setFont(font);
    painter->setPen(labelColor);
    painter->drawText(rect, Qt::AlignCenter, label);
    painter->restore();
}

// Stretches the content to the full rectangle; proportions are kept only if the object's size has
// them. With neither kind of content, nothing is drawn.
void ModelImageObject::drawContent(QPainter *painter, const QImage &image, const QByteArray &svg) const
{
    const QRectF rect = frameRect(w(), h());
    if (!image.isNull()) {
        painter->drawImage(rect, image);
    } else if (!svg.isEmpty()) {
        QSvgRenderer renderer(drawableSvg(svg));
        renderer.render(painter, rect);
    }
}

void ModelImageObject::drawObject(
    QPainter *painter, bool inEditor, const merge::Record &record, const Variables &variables) const
{
    // Artwork that may not be drawn shows as missing.
    const bool hasContent = !mImage.isNull() || (!mSvg.isEmpty() && mContentProblem.isEmpty());
    // In the editor a field shows its name and the record is not consulted. For output, missing
    // content falls through and leaves the place blank.
    if (inEditor && (mFilenameNode.isField() || !hasContent)) {
        drawPlaceHolder(painter);
        return;
    }
    if (hasContent) {
        drawContent(painter, mImage, mSvg);
        return;
    }
    if (mFilenameNode.isField()) {
        QImage image;
        QByteArray svg;
        // An empty text alone is not enough, because a blank field value also returns one.
        if (readFieldImage(mFilenameNode.text(record, variables), image, svg).isEmpty()
            && (!image.isNull() || !svg.isEmpty()))
            drawContent(painter, image, svg);
    }
}

void ModelImageObject::drawShadowOf(QPainter *painter, const QImage &image, const QColor &color) const
{
    const QRectF rect = frameRect(w(), h());
    // Only a 32-bit image with an alpha channel gets a shadow in its own shape. Opaque images,
    // other depths and SVG artwork, for which image is null, get a filled rectangle.
    if (!image.isNull() && image.hasAlphaChannel() && image.depth() == 32) {
        painter->drawImage(rect, shadowImage(image, color));
    } else {
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(color);
        painter->drawRect(rect);
        painter->restore();
    }
}

void ModelImageObject::drawShadow(
    QPainter *painter, bool inEditor, const merge::Record &record, const Variables &variables) const
{
    const QColor color = shadowColor(record, variables);

    // In the editor a field node has a null mImage, so its shadow is the plain rectangle that
    // matches the placeholder.
    if (!mImage.isNull() || !mSvg.isEmpty() || inEditor) {
        drawShadowOf(painter, mImage, color);
        return;
    }
    if (!mFilenameNode.isField())
        return;
    QImage image;
    QByteArray svg;
    if (readFieldImage(mFilenameNode.text(record, variables), image, svg).isEmpty()
        && (!image.isNull() || !svg.isEmpty()))
        drawShadowOf(painter, image, color);
}

// Covers the whole rectangle, transparent parts of the picture included, and does not depend on
// the scale.
QPainterPath ModelImageObject::hoverPath(double) const
{
    QPainterPath path;
    path.addRect(frameRect(w(), h()));
    return path;
}

} // namespace quorvel::model
