/*
 * Keeps the placement, size, flags, shadow and matrix of a label object, with inert defaults for
 * properties a kind may override. Setters store a value and emit moved() for position or changed()
 * for the rest; sizes go through storeSize(), which lets the kind react before the signal.
 * Drawing, hit testing and the extent share one mapping: a point passes through mMatrix first and
 * is then shifted by (x0, y0). The kind supplies its figure through drawShadow(), drawObject() and
 * hoverPath(), and sets up its handles with setupBoxHandles() or setupLineHandles().
 */
#include "model/ModelObject.h"

#include "merge/Record.h"
#include "model/Variables.h"

#include <QPainter>

#include <algorithm>

namespace quorvel::model {

namespace {

// Alpha 0 stands for "nothing to paint" in the neutral colour getters below.
const QColor kTransparent = QColor::fromRgba(0);

// Shared by all objects as the answer for a miss, so callers of handleAt() need no null pointer
// test. It is not const because handleAt() returns a plain Handle pointer.
Handle sNullHandle;

} // namespace

// Every constructor takes the next number, copies included. setId() overwrites an object's number
// without moving this counter.
int ModelObject::msNextId = 0;

ModelObject::ModelObject()
    : mShadowColorNode(QColor(0, 0, 0))
    , mId(msNextId++)
{ }

ModelObject::ModelObject(Distance x0, Distance y0, Distance w, Distance h, bool lockAspectRatio,
    const QTransform &matrix, bool shadowState, Distance shadowX, Distance shadowY, double shadowOpacity,
    const ColorNode &shadowColorNode)
    : mX0(x0)
    , mY0(y0)
    , mW(w)
    , mH(h)
    , mLockAspectRatio(lockAspectRatio)
    , mShadowState(shadowState)
    , mShadowX(shadowX)
    , mShadowY(shadowY)
    , mShadowOpacity(shadowOpacity)
    , mShadowColorNode(shadowColorNode)
    , mId(msNextId++)
    , mMatrix(matrix)
{ }

// The QObject base starts fresh, so signal connections and the parent are not carried over to the
// copy. Members are set directly, so nothing is emitted.
ModelObject::ModelObject(const ModelObject *object)
    : mSelected(object->mSelected)
    , mX0(object->mX0)
    , mY0(object->mY0)
    , mW(object->mW)
    , mH(object->mH)
    , mLockAspectRatio(object->mLockAspectRatio)
    , mLocked(object->mLocked)
    , mVisible(object->mVisible)
    , mGroupId(object->mGroupId)
    , mShadowState(object->mShadowState)
    , mShadowX(object->mShadowX)
    , mShadowY(object->mShadowY)
    , mShadowOpacity(object->mShadowOpacity)
    , mShadowColorNode(object->mShadowColorNode)
    , mWhiteInk(object->mWhiteInk)
    , mId(msNextId++)
    , mMatrix(object->mMatrix)
{
    if (object->mOutline.isEnabled())
        mOutline.setOwner(this);
    // Each handle is built anew because it is tied to its owner; only the location comes from the
    // source. A kind's copy constructor therefore need not set up handles again.
    for (const Handle &handle : object->mHandles)
        mHandles.append(Handle(this, handle.location()));
}

ModelObject::~ModelObject() = default;

void ModelObject::setupBoxHandles()
{
    mOutline.setOwner(this);
    mHandles.clear();
    // Relies on the box locations being consecutive enum values from TopLeft to Left, so a
    // location inserted between them would become a handle here.
    for (int location = Handle::TopLeft; location <= Handle::Left; ++location)
        mHandles.append(Handle(this, Handle::Location(location)));
}

void ModelObject::setupLineHandles()
{
    // No owner means no outline, and the copy constructor then leaves the copy's outline without
    // one too.
    mOutline.setOwner(nullptr);
    mHandles.clear();
    mHandles.append(Handle(this, Handle::LineStart));
    mHandles.append(Handle(this, Handle::LineEnd));
}

// Neutral property interface: getters give the defaults property editors show, setters
// ignore their argument.

Size ModelObject::naturalSize() const
{
    return Size();
}

QString ModelObject::text() const
{
    return QString();
}

void ModelObject::setText(const QString &) { }

QString ModelObject::fontFamily() const
{
    return QString();
}

void ModelObject::setFontFamily(const QString &) { }

double ModelObject::fontSize() const
{
    return 0.0;
}

void ModelObject::setFontSize(double) { }

QFont::Weight ModelObject::fontWeight() const
{
    return QFont::Normal;
}

void ModelObject::setFontWeight(QFont::Weight) { }

bool ModelObject::fontItalicFlag() const
{
    return false;
}

void ModelObject::setFontItalicFlag(bool) { }

bool ModelObject::fontUnderlineFlag() const
{
    return false;
}

void ModelObject::setFontUnderlineFlag(bool) { }

ColorNode ModelObject::textColorNode() const
{
    return ColorNode(kTransparent);
}

void ModelObject::setTextColorNode(const ColorNode &) { }

Qt::Alignment ModelObject::textHAlign() const
{
    return Qt::AlignLeft;
}

void ModelObject::setTextHAlign(Qt::Alignment) { }

Qt::Alignment ModelObject::textVAlign() const
{
    return Qt::AlignTop;
}

void ModelObject::setTextVAlign(Qt::Alignment) { }

QTextOption::WrapMode ModelObject::textWrapMode() const
{
    return QTextOption::WordWrap;
}

void ModelObject::setTextWrapMode(QTextOption::WrapMode) { }

double ModelObject::textLineSpacing() const
{
    return 0.0;
}

void ModelObject::setTextLineSpacing(double) { }

bool ModelObject::textAutoShrink() const
{
    return false;
}

void ModelObject::setTextAutoShrink(bool) { }

TextNode ModelObject::filenameNode() const
{
    return TextNode();
}

void ModelObject::setFilenameNode(const TextNode &) { }

const QImage &ModelObject::image() const
{
    // The getter returns a reference, so the image must outlive the call; a static one serves
    // every object without an image.
    static const QImage kNullImage;
    return kNullImage;
}

void ModelObject::setImage(const QImage &) { }

void ModelObject::setImage(const QString &, const QImage &) { }

const QByteArray &ModelObject::svg() const
{
    static const QByteArray kEmpty;
    return kEmpty;
}

void ModelObject::setSvg(const QString &, const QByteArray &) { }

Distance ModelObject::lineWidth() const
{
    return Distance();
}

void ModelObject::setLineWidth(Distance) { }

ColorNode ModelObject::lineColorNode() const
{
    return ColorNode(kTransparent);
}

void ModelObject::setLineColorNode(const ColorNode &) { }

ColorNode ModelObject::fillColorNode() const
{
    return ColorNode(kTransparent);
}

void ModelObject::setFillColorNode(const ColorNode &) { }

QString ModelObject::bcData() const
{
    return QString();
}

void ModelObject::setBcData(const QString &) { }

bool ModelObject::bcTextFlag() const
{
    return false;
}

void ModelObject::setBcTextFlag(bool) { }

bool ModelObject::bcChecksumFlag() const
{
    return false;
}

void ModelObject::setBcChecksumFlag(bool) { }

// Unlike the other two barcode flags, this one defaults to true.
bool ModelObject::bcQuietZoneFlag() const
{
    return true;
}

void ModelObject::setBcQuietZoneFlag(bool) { }

ColorNode ModelObject::bcColorNode() const
{
    return ColorNode(kTransparent);
}

void ModelObject::setBcColorNode(const ColorNode &) { }

barcode::Style ModelObject::bcStyle() const
{
    return barcode::Style();
}

void ModelObject::setBcStyle(const barcode::Style &) { }

int ModelObject::bcFormatDigits() const
{
    return 0;
}

void ModelObject::setBcFormatDigits(int) { }

bool ModelObject::canText() const
{
    return false;
}

bool ModelObject::canFill() const
{
    return false;
}

bool ModelObject::canLineColor() const
{
    return false;
}

bool ModelObject::canLineWidth() const
{
    return false;
}

bool ModelObject::isBarcodeObject() const
{
    return false;
}

QString ModelObject::outputProblem(const merge::Record &, const Variables &) const
{
    return QString();
}

// Reached only through storeSize(). The constructors set mW and mH directly, so a kind that
// derives something from its size has to prepare it itself on construction.
void ModelObject::sizeUpdated() { }

// Position

void ModelObject::setX0(Distance value)
{
    if (mX0 != value) {
        mX0 = value;
        emit moved();
    }
}

void ModelObject::setY0(Distance value)
{
    if (mY0 != value) {
        mY0 = value;
        emit moved();
    }
}

void ModelObject::setPosition(Distance x0, Distance y0)
{
    // Both coordinates are stored before the one signal, so listeners never see a half-finished
    // move.
    if (mX0 != x0 || mY0 != y0) {
        mX0 = x0;
        mY0 = y0;
        emit moved();
    }
}

void ModelObject::setPositionRelative(Distance dx, Distance dy)
{
    if (dx.pt() != 0.0 || dy.pt() != 0.0) {
        mX0 += dx;
        mY0 += dy;
        emit moved();
    }
}

// Size

void ModelObject::storeSize(Distance w, Distance h)
{
    mW = w;
    mH = h;
    // The hook runs after both sizes are stored and before the signal, so a listener of changed()
    // finds the kind's size-dependent state already updated. There is no comparison here: callers
    // that want silence on an unchanged size must test first.
    sizeUpdated();
    emit changed();
}

void ModelObject::setW(Distance value)
{
    if (mW != value)
        storeSize(value, mH);
}

void ModelObject::setH(Distance value)
{
    if (mH != value)
        storeSize(mW, value);
}

void ModelObject::setSize(Distance w, Distance h)
{
    storeSize(w, h);
}

void ModelObject::setSize(const Size &size)
{
    storeSize(size.w(), size.h());
}

// A shape of zero width or height has no ratio to keep: the sizes are then taken as given.

void ModelObject::setSizeHonorAspect(Distance w, Distance h)
{
    if (mW.pt() == 0.0 || mH.pt() == 0.0) {
        storeSize(w, h);
        return;
    }
    // r is height per width. A 40 x 20 shape has r = 0.5: asked to fit 100 x 80, the width limits
    // it (80 > 50) and it becomes 100 x 50; asked to fit 100 x 30, the height limits it and it
    // becomes 60 x 30. The zero test above keeps both divisions, by mW and by r, away from zero.
    const double r = mH / mW;
    if (h > w * r)
        storeSize(w, w * r);
    else
        storeSize(h / r, h);
}

void ModelObject::setWHonorAspect(Distance w)
{
    if (mW.pt() == 0.0 || mH.pt() == 0.0) {
        setW(w);
        return;
    }
    // For a 40 x 20 shape, a width of 60 gives 60 * 0.5 = 30 as the height.
    const Distance h = w * (mH / mW);
    if (w != mW || h != mH)
        storeSize(w, h);
}

void ModelObject::setHHonorAspect(Distance h)
{
    if (mW.pt() == 0.0 || mH.pt() == 0.0) {
        setH(h);
        return;
    }
    // The inverse of setWHonorAspect(): for a 40 x 20 shape, a height of 30 gives 30 / 0.5 = 60 as
    // the width.
    const Distance w = h / (mH / mW);
    if (w != mW || h != mH)
        storeSize(w, h);
}

// Flags and shadow

void ModelObject::setLockAspectRatio(bool value)
{
    // The flag is only recorded. setW(), setH() and setSize() do not consult it, so the caller
    // picks the HonorAspect variants when the ratio has to hold.
    if (mLockAspectRatio != value) {
        mLockAspectRatio = value;
        emit changed();
    }
}

void ModelObject::setLocked(bool value)
{
    if (mLocked != value) {
        mLocked = value;
        emit changed();
    }
}

// draw() and isLocatedAt() do not test this flag; leaving out hidden objects is up to the caller.
void ModelObject::setVisible(bool value)
{
    if (mVisible != value) {
        mVisible = value;
        emit changed();
    }
}

void ModelObject::setGroupId(int value)
{
    if (mGroupId != value) {
        mGroupId = value;
        emit changed();
    }
}

void ModelObject::setShadow(bool value)
{
    if (mShadowState != value) {
        mShadowState = value;
        emit changed();
    }
}

void ModelObject::setShadowX(Distance value)
{
    if (mShadowX != value) {
        mShadowX = value;
        emit changed();
    }
}

void ModelObject::setShadowY(Distance value)
{
    if (mShadowY != value) {
        mShadowY = value;
        emit changed();
    }
}

// Stored as given. shadowColor() hands it to QColor::setAlphaF(), which expects 0 to 1.
void ModelObject::setShadowOpacity(double value)
{
    if (mShadowOpacity != value) {
        mShadowOpacity = value;
        emit changed();
    }
}

void ModelObject::setShadowColorNode(const ColorNode &value)
{
    if (mShadowColorNode != value) {
        mShadowColorNode = value;
        emit changed();
    }
}

void ModelObject::setWhiteInkSettings(const WhiteInkSettings &value)
{
    if (mWhiteInk != value) {
        mWhiteInk = value;
        emit changed();
    }
}

QColor ModelObject::shadowColor(const merge::Record &record, const Variables &variables) const
{
    QColor color = mShadowColorNode.color(record, variables);
    color.setAlphaF(float(mShadowOpacity));
    return color;
}

// Matrix

void ModelObject::setMatrix(const QTransform &value)
{
    if (mMatrix != value) {
        mMatrix = value;
        emit changed();
    }
}

void ModelObject::rotate(double degrees)
{
    if (degrees == 0.0)
        return;
    QTransform rotation;
    rotation.rotate(degrees);
    // QTransform products apply the left factor first, so the turn comes after the existing matrix
    // and follows the label's axes, not the object's own. Swapping the factors would turn a
    // flipped object the other way.
    mMatrix = mMatrix * rotation;
    emit changed();
}

void ModelObject::flipHoriz()
{
    // The mirror line passes through the origin, not the middle, and x0 stays put: an unrotated
    // box 40 wide that covered x0 to x0 + 40 covers x0 - 40 to x0 afterwards.
    mMatrix = mMatrix * QTransform::fromScale(-1, 1);
    emit changed();
}

void ModelObject::flipVert()
{
    mMatrix = mMatrix * QTransform::fromScale(1, -1);
    emit changed();
}

// Geometry

Region ModelObject::getExtent() const
{
    // Widened outwards from the rectangle's own edges, so that a line drawn backwards (negative
    // w or h) has the same extent as the same line drawn forwards.
    const double half = lineWidth().pt() / 2;
    // With w = -30, h = 10 and a line width of 2, the edges are left -31, right 1, top -1 and
    // bottom 11.
    const double left = std::min(0.0, mW.pt()) - half;
    const double right = std::max(0.0, mW.pt()) + half;
    const double top = std::min(0.0, mH.pt()) - half;
    const double bottom = std::max(0.0, mH.pt()) + half;
    // All four corners are mapped, because after a rotation any of them may be the outermost one.
    // The shadow is not counted.
    const QPointF corners[4] = {
        mMatrix.map(QPointF(left, top)),
        mMatrix.map(QPointF(right, top)),
        mMatrix.map(QPointF(right, bottom)),
        mMatrix.map(QPointF(left, bottom)),
    };
    double xMin = corners[0].x();
    double xMax = xMin;
    double yMin = corners[0].y();
    double yMax = yMin;
    for (const QPointF &p : corners) {
        xMin = std::min(xMin, p.x());
        xMax = std::max(xMax, p.x());
        yMin = std::min(yMin, p.y());
        yMax = std::max(yMax, p.y());
    }
    return Region(mX0 + Distance::pt(xMin), mY0 + Distance::pt(yMin), mX0 + Distance::pt(xMax),
        mY0 + Distance::pt(yMax));
}

bool ModelObject::isLocatedAt(double scale, Distance x, Distance y) const
{
    const QPointF onLabel((x - mX0).pt(), (y - mY0).pt());
    bool invertible = false;
    // Hover paths are in the object's own frame, so the label point is taken back through the
    // matrix. A matrix that flattens the object has no inverse, and the point is then tested with
    // only the origin subtracted.
    const QTransform inverse = mMatrix.inverted(&invertible);
    const QPointF p = invertible ? inverse.map(onLabel) : onLabel;

    if (hoverPath(scale).contains(p))
        return true;
    // The outline counts only while the object is selected, which lets a selected object be picked
    // where its own figure has no hover area.
    return mSelected && mOutline.hoverPath(scale).contains(p);
}

Handle *ModelObject::handleAt(double scale, Distance x, Distance y) const
{
    if (!mSelected)
        return &sNullHandle;
    const QPointF p((x - mX0).pt(), (y - mY0).pt());
    for (const Handle &handle : mHandles) {
        // Here the handle's path is mapped forwards instead, so no inverse is needed. Where
        // handles overlap, the first in the list wins. The pointer refers into mHandles and lasts
        // only until that list is rebuilt.
        if (mMatrix.map(handle.path(scale)).contains(p))
            return const_cast<Handle *>(&handle);
    }
    return &sNullHandle;
}

// Drawing

void ModelObject::drawObjectOnDots(
    QPainter *painter, const merge::Record &record, const Variables &variables, const DotGrid &) const
{
    drawObject(painter, false, record, variables);
}

void ModelObject::draw(QPainter *painter, bool inEditor, const merge::Record &record,
    const Variables &variables, const DotGrid *dotGrid) const
{
    painter->save();
    // Combining the matrix after this translation makes the matrix act on points first, which
    // gives (x0, y0) + matrix(u, v). The other order would also transform the position.
    painter->translate(mX0.pt(), mY0.pt());

    if (mShadowState) {
        // The offset is applied before the matrix, so the shadow keeps its direction on the
        // label whatever the object's rotation.
        painter->save();
        painter->translate(mShadowX.pt(), mShadowY.pt());
        painter->setTransform(mMatrix, true);
        drawShadow(painter, inEditor, record, variables);
        painter->restore();
    }

    painter->setTransform(mMatrix, true);
    // In the editor a dot grid is ignored, which is why drawObjectOnDots() can pass false for
    // inEditor.
    if (dotGrid && !inEditor)
        drawObjectOnDots(painter, record, variables, *dotGrid);
    else
        drawObject(painter, inEditor, record, variables);
    painter->restore();
}

// Does not check the selected state, so the caller decides which objects get a highlight.
void ModelObject::drawSelectionHighlight(QPainter *painter, double scale) const
{
    painter->save();
    painter->translate(mX0.pt(), mY0.pt());
    painter->setTransform(mMatrix, true);
    mOutline.draw(painter);
    for (const Handle &handle : mHandles)
        handle.draw(painter, scale);
    painter->restore();
}

} // namespace quorvel::model
