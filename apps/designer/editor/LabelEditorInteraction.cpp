// The canvas under the mouse and the keyboard: modes, hit tests, selection, moving, resizing,
// creating, the rubber band, panning, wheel zoom, key nudges and drops.

#include "editor/Cursors.h"
#include "editor/LabelEditor.h"
#include "editor/UndoRedoModel.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelEllipseObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelLineObject.h"
#include "model/ModelObject.h"
#include "model/ModelTextObject.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QWheelEvent>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <map>

namespace quorvel {

using model::Distance;
using model::Handle;
using model::ModelObject;
using model::Point;

namespace {

// A press and release closer than this on both axes is a click: the new object gets its
// default size.
constexpr double kClickSize = 4;

// Gates dragEnterEvent and dragMoveEvent. The three kinds are the ones dropEvent can paste, and a
// null pointer counts as offering nothing.
bool offersData(const QMimeData *data)
{
    return data && (data->hasUrls() || data->hasImage() || data->hasText());
}

} // namespace

// Modes

void LabelEditor::arrowMode()
{
    // Back to plain selecting: Idle is the state in which a press runs the hit tests and the keys
    // act on the selection.
    setCursor(Qt::ArrowCursor);
    mState = Idle;
}

// Arms the creation of one box. Nothing enters the model until the next left press, which reads
// mCreateObjectType and goes on to CreateDrag. The release returns to Idle, so a second box needs
// the mode chosen again.
void LabelEditor::createBoxMode()
{
    setCursor(Cursors::Box());
    mCreateObjectType = CreateBox;
    mState = CreateIdle;
}

// Armed for one object like the box; a click without a drag asks for 72 by 72 pt in finishCreate.
void LabelEditor::createEllipseMode()
{
    setCursor(Cursors::Ellipse());
    mCreateObjectType = CreateEllipse;
    mState = CreateIdle;
}

// A line differs from the other kinds once the drag starts: its width and height keep their sign,
// so it can run up or left from its start point.
void LabelEditor::createLineMode()
{
    setCursor(Cursors::Line());
    mCreateObjectType = CreateLine;
    mState = CreateIdle;
}

// The drag sets just the frame; no picture is chosen here or at the press.
void LabelEditor::createImageMode()
{
    setCursor(Cursors::Image());
    mCreateObjectType = CreateImage;
    mState = CreateIdle;
}

// A click without a drag gives a text object 72 pt wide and 36 pt high, half the height of a box.
void LabelEditor::createTextMode()
{
    setCursor(Cursors::Text());
    mCreateObjectType = CreateText;
    mState = CreateIdle;
}

// Shares the 72 by 36 pt click size with text. While CreateIdle lasts, as in the other create
// modes, keyPressEvent hands its keys to the base class, so Delete and the arrows leave the
// selection alone.
void LabelEditor::createBarcodeMode()
{
    setCursor(Cursors::Barcode());
    mCreateObjectType = CreateBarcode;
    mState = CreateIdle;
}

// Hit tests and selection helpers

ModelObject *LabelEditor::unlockedObjectAt(Distance x, Distance y) const
{
    if (!mModel)
        return nullptr;
    // Searched from the end of the list, so of overlapping objects the one latest in the list
    // wins. Locked objects are passed over, which lets a click reach an unlocked object that
    // overlaps them.
    const QList<ModelObject *> &objects = mModel->objectList();
    for (auto it = objects.crbegin(); it != objects.crend(); ++it) {
        // A hidden object draws nothing, so there is nothing there to pick.
        if ((*it)->isVisible() && !(*it)->isLocked() && (*it)->isLocatedAt(mScale, x, y))
            return *it;
    }
    return nullptr;
}

// A miss gives a null Handle by value, so callers test isNull(). On a hit the first match in list
// order is copied out, and its owner() tells the press which object to resize.
Handle LabelEditor::unlockedHandleAt(Distance x, Distance y) const
{
    if (!mModel)
        return Handle();
    for (ModelObject *object : mModel->objectList()) {
        if (object->isLocked() || !object->isVisible())
            continue;
        const Handle *handle = object->handleAt(mScale, x, y);
        if (handle && !handle->isNull())
            return *handle;
    }
    return Handle();
}

// Asked before a move, a nudge or a delete: one locked object in the selection blocks the whole
// step, rather than staying behind while the others change.
bool LabelEditor::selectionHasLockedObjects() const
{
    if (!mModel)
        return false;
    const QList<ModelObject *> &objects = mModel->objectList();
    return std::any_of(objects.cbegin(), objects.cend(),
        [](const ModelObject *object) { return object->isSelected() && object->isLocked(); });
}

// Locked and hidden members are included. A caller that must not touch locked ones has to filter
// them or check the selection afterwards.
QList<ModelObject *> LabelEditor::groupMembers(int groupId) const
{
    QList<ModelObject *> members;
    if (!mModel)
        return members;
    for (ModelObject *object : mModel->objectList()) {
        if (object->groupId() == groupId)
            members.append(object);
    }
    return members;
}

QList<ModelObject *> LabelEditor::groupedObjectsFor(ModelObject *object) const
{
    if (!object || !mModel)
        return {};
    // Group ids start at 1; an object with a lower id stands alone. Without this test, ungrouped
    // objects that share an id would be picked together as if they were a group.
    if (object->groupId() < 1)
        return { object };
    return groupMembers(object->groupId());
}

// Replaces each object by its whole group and drops repeats by id, in order of first appearance.
// If A and B form a group and both are passed in, each yields A and B, and the result is still A,
// B.
QList<ModelObject *> LabelEditor::expandGroupedSelection(const QList<ModelObject *> &objects) const
{
    QList<ModelObject *> expanded;
    if (!mModel)
        return expanded;
    QSet<int> seen;
    for (ModelObject *object : objects) {
        for (ModelObject *member : groupedObjectsFor(object)) {
            if (!seen.contains(member->id())) {
                seen.insert(member->id());
                expanded.append(member);
            }
        }
    }
    return expanded;
}

// Returns the id of the group whose badge is under the point, or 0 for none, which works because
// group ids start at 1.
int LabelEditor::activeGroupBadgeAt(Distance x, Distance y) const
{
    const QHash<int, QRectF> bounds = activeGroupBounds();
    // QHash has no fixed order. Sorting by id makes the lowest group id win where badges overlap,
    // so the same click gives the same answer each time.
    const std::map<int, QRectF> ordered(bounds.constKeyValueBegin(), bounds.constKeyValueEnd());
    const QPointF point(x.pt(), y.pt());
    for (const auto &entry : ordered) {
        if (badgeRect(entry.first, entry.second, font()).contains(point))
            return entry.first;
    }
    return 0;
}

// Wider than the badge test: a point anywhere inside a group's bounds counts too. Badges go first,
// so a badge lying over another group's frame still picks its own group.
int LabelEditor::activeGroupAt(Distance x, Distance y) const
{
    const int badge = activeGroupBadgeAt(x, y);
    if (badge != 0)
        return badge;
    const QHash<int, QRectF> bounds = activeGroupBounds();
    const std::map<int, QRectF> ordered(bounds.constKeyValueBegin(), bounds.constKeyValueEnd());
    // The bounds are widened by pixels(4) on each side, so a click just outside the frame still
    // hits.
    const double grow = pixels(4).pt();
    const QPointF point(x.pt(), y.pt());
    for (const auto &entry : ordered) {
        if (entry.second.adjusted(-grow, -grow, grow, grow).contains(point))
            return entry.first;
    }
    return 0;
}

// Mouse

namespace {

// The name the window's command gives the creation of an object of that kind.
QString createActionLabel(LabelEditor::CreateType type)
{
    // Indexed by the enum value, so the order here must match CreateType; a new kind needs its
    // entry at the same place. QT_TRANSLATE_NOOP just marks the strings, and the lookup happens at
    // each call in the current language.
    static const char *const names[] = { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Create Box"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Create Ellipse"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Create Line"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Create Image"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Create Text"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Create Barcode") };
    return QCoreApplication::translate("quorvel::MainWindow", names[type]);
}

} // namespace

// Turning this on in the middle of a drag ends the drag but undoes nothing. A rubber band may go
// on, since it changes the selection and not the label.
void LabelEditor::setReadOnly(bool readOnly)
{
    if (mReadOnly == readOnly)
        return;
    mReadOnly = readOnly;
    if (readOnly && mState != Idle && mState != SelectRegion) {
        // A drag under way stops where it is; an object being created stays as drawn so far.
        if (mState == CreateDrag)
            finishCreate();
        // With Idle set, the rest of the same press no longer edits: later moves take the Idle
        // branch and the release takes the default one.
        mState = Idle;
        mResizeObject = nullptr;
        clearSnapIndicators();
        setCursor(Qt::ArrowCursor);
        update();
    }
}

// Stores the snapped press point as the base of the first move delta. When read-only, the state
// stays Idle, so a press can still select but does not drag. Callers settle the selection first,
// because MoveSelection moves whatever is selected.
void LabelEditor::startMove(const Point &snapped)
{
    if (mReadOnly)
        return;
    mMoveLastX = snapped.x();
    mMoveLastY = snapped.y();
    mState = MoveSelection;
}

void LabelEditor::mousePressEvent(QMouseEvent *event)
{
    if (!mModel)
        return;

    // Panning is a flag apart from mState, so a middle press during another drag suspends that
    // drag and leaves its state in place for afterwards.
    if (event->button() == Qt::MiddleButton) {
        // Global positions: the canvas itself moves under the pointer while it pans.
        mPanning = true;
        mPanLastPos = event->globalPosition().toPoint();
        mPanSavedCursor = cursor();
        setCursor(Qt::ClosedHandCursor);
        event->accept();
        return;
    }

    const Point p = mouseLabelPoint(event->position());
    const bool control = event->modifiers() & Qt::ControlModifier;

    if (event->button() == Qt::LeftButton) {
        // p is the raw pointer and serves the hit tests; g is pulled to the grid or a guide and
        // serves as the anchor for creating and moving. Hit testing with g could miss what is
        // really under the pointer.
        const Point g(snapX(p.x()), snapY(p.y()));

        // Asked again at the click: the operator may have changed since the mode was chosen.
        if (mState == CreateIdle
            && (mReadOnly
                || (mUndoRedoModel && !mUndoRedoModel->mayEdit(createActionLabel(mCreateObjectType)))))
            mState = Idle;
        // No hit test in create mode: the new object may start on top of another. If the creation
        // was refused just above, the state is Idle by now and the same click goes on as an
        // ordinary selecting press.
        if (mState == CreateIdle) {
            ModelObject *object = nullptr;
            switch (mCreateObjectType) {
            case CreateBox:
                object = new model::ModelBoxObject();
                break;
            case CreateEllipse:
                object = new model::ModelEllipseObject();
                break;
            case CreateLine:
                object = new model::ModelLineObject();
                break;
            case CreateImage:
                object = new model::ModelImageObject();
                break;
            case CreateText:
                object = new model::ModelTextObject();
                break;
            case CreateBarcode:
                object = new model::ModelBarcodeObject();
                break;
            }
            // Starts with zero size at the snapped point; the moves of CreateDrag or the click
            // size in finishCreate give it its extent.
            object->setPosition(g.x(), g.y());
            object->setSize(Distance(), Distance());
            mModel->addObject(object);
            mModel->unselectAll();
            mModel->selectObject(object);
            mCreateObject = object;
            // The fixed corner of the drag. It is kept apart from the object's position, which
            // changes when the pointer goes left of or above it.
            mCreateX0 = g.x();
            mCreateY0 = g.y();
            mState = CreateDrag;
            return;
        }

        // A left press during another drag is dropped, so it cannot overwrite that drag's anchor
        // values.
        if (mState != Idle) {
            qDebug() << "LabelEditor::mousePressEvent: Invalid state. Should not happen!";
            return;
        }

        // The order of the branches below is the priority: guides, then badges, then handles, then
        // objects. When read-only, handles and guides are left out, while badges and objects can
        // still be selected.
        const Handle handle = mReadOnly ? Handle() : unlockedHandleAt(p.x(), p.y());
        const int badge = activeGroupBadgeAt(p.x(), p.y());
        const bool guides = mGuidesVisible && !mReadOnly;
        const int verticalGuide = guides ? verticalGuideIndexAt(p.x()) : -1;
        const int horizontalGuide = guides ? horizontalGuideIndexAt(p.y()) : -1;

        if (verticalGuide >= 0) {
            beginGuideDrag(true, verticalGuide);
        } else if (horizontalGuide >= 0) {
            beginGuideDrag(false, horizontalGuide);
        } else if (badge >= 1) {
            const QList<ModelObject *> members = groupMembers(badge);
            if (!members.isEmpty()) {
                // Locked members are selected as well. The first move step then finds them and
                // falls back to Idle, so a group is not pulled apart.
                mModel->selectObjects(members);
                // Alt duplicates at the press, before the pointer has moved, and the drag moves
                // whatever is selected after that. If the checkpoint is refused, the press goes on
                // as a plain move.
                if ((event->modifiers() & Qt::AltModifier) && mUndoRedoModel && !mReadOnly
                    && mUndoRedoModel->checkpoint(tr("Duplicate")))
                    mModel->duplicateSelection();
            }
            startMove(g);
        } else if (!mModel->isSelectionAtomic() || handle.isNull()) {
            // Handles count only while isSelectionAtomic() holds. Otherwise the press goes to the
            // topmost unlocked object.
            ModelObject *object = unlockedObjectAt(p.x(), p.y());
            if (!object) {
                if (!control)
                    mModel->unselectAll();
                // An empty spot starts a rubber band of zero size at the raw pointer. This corner
                // stays fixed while the moves set the other. Ctrl keeps the present selection at
                // this point.
                mSelectRegionVisible = true;
                mSelectRegion = model::Region(p.x(), p.y(), p.x(), p.y());
                mState = SelectRegion;
                update();
            } else if (control) {
                // Ctrl toggles the group as a unit. With two of three members selected, the click
                // selects the third as well; with all three selected, it unselects them all.
                const QList<ModelObject *> group = groupedObjectsFor(object);
                const bool anyUnselected = std::any_of(group.cbegin(), group.cend(),
                    [](const ModelObject *member) { return !member->isSelected(); });
                for (ModelObject *member : group) {
                    if (anyUnselected)
                        mModel->selectObject(member);
                    else
                        mModel->unselectObject(member);
                }
                startMove(g);
            } else {
                // An object that is already selected leaves the selection as it is. Otherwise
                // pressing on one of several selected objects to drag them would first reduce the
                // selection to that one.
                if (!object->isSelected())
                    mModel->selectObjects(groupedObjectsFor(object));
                startMove(g);
            }
        } else {
            mResizeObject = handle.owner();
            mResizeHandleLocation = handle.location();
            // Ctrl inverts the object's own aspect lock for this drag: locked without Ctrl keeps
            // the ratio, locked with Ctrl does not, unlocked with Ctrl does. It is read at the
            // press, so changing Ctrl later in the drag has no effect.
            mResizeHonorAspect = control != handle.owner()->lockAspectRatio();
            mState = ResizeObject;
        }
        return;
    }

    // Inside an active group the whole group is selected before the signal goes out, so the menu
    // opens on that selection. Elsewhere the selection stays as it was.
    if (event->button() == Qt::RightButton && mState == Idle) {
        const int group = activeGroupAt(p.x(), p.y());
        if (group >= 1) {
            const QList<ModelObject *> members = groupMembers(group);
            if (!members.isEmpty())
                mModel->selectObjects(members);
        }
        emit contextMenuActivate(p);
    }
}

void LabelEditor::mouseMoveEvent(QMouseEvent *event)
{
    if (!mModel)
        return;

    if (mPanning) {
        const QPoint current = event->globalPosition().toPoint();
        if (mScrollArea) {
            QScrollBar *hbar = mScrollArea->horizontalScrollBar();
            QScrollBar *vbar = mScrollArea->verticalScrollBar();
            // The bar moves against the pointer, so the canvas follows the hand: from 300 to 280
            // the value grows by 20.
            hbar->setValue(mPanLastPos.x() + hbar->value() - current.x());
            vbar->setValue(mPanLastPos.y() + vbar->value() - current.y());
        }
        mPanLastPos = current;
        event->accept();
        return;
    }

    const Point p = mouseLabelPoint(event->position());
    // Already on the grid or a guide if one is near. The move and resize branches may then pull
    // the point further, to other objects.
    Distance gx = snapX(p.x());
    Distance gy = snapY(p.y());
    emit pointerMoved(p);

    switch (mState) {
    case Idle:
        clearSnapIndicators();
        if (mReadOnly)
            setCursor(Qt::ArrowCursor);
        else if (activeGroupBadgeAt(p.x(), p.y()) >= 1)
            setCursor(Cursors::Move());
        else if (mGuidesVisible && verticalGuideIndexAt(p.x()) >= 0)
            setCursor(Qt::SplitHCursor);
        else if (mGuidesVisible && horizontalGuideIndexAt(p.y()) >= 0)
            setCursor(Qt::SplitVCursor);
        else if (mModel->isSelectionAtomic() && !unlockedHandleAt(p.x(), p.y()).isNull())
            setCursor(Cursors::Crosshair());
        else if (!unlockedObjectAt(p.x(), p.y()))
            setCursor(Qt::ArrowCursor);
        else
            setCursor(Cursors::Move());
        break;

    case DragGuide:
        clearSnapIndicators();
        updateGuideDrag(p.x(), p.y());
        break;

    case SelectRegion:
        clearSnapIndicators();
        mSelectRegion.setX2(p.x());
        mSelectRegion.setY2(p.y());
        update();
        break;

    case MoveSelection: {
        // Checked at each step and not just at the press, because a badge press can select locked
        // members.
        if (!mUndoRedoModel || selectionHasLockedObjects()) {
            mState = Idle;
            break;
        }
        const Distance x = snapMoveX(gx, mMoveLastX);
        const Distance y = snapMoveY(gy, mMoveLastY);
        // A pointer step that snaps back to the same place changes nothing, so it records no
        // undo step and leaves the modified flag alone.
        if (x != mMoveLastX || y != mMoveLastY) {
            if (!mUndoRedoModel->checkpoint(tr("Move"))) {
                mState = Idle;
                break;
            }
            // Moves by the difference to the last snapped point, which then becomes the new base.
            // Going from 20 to 25 and on to 32 moves by 5 and then 7, 12 in all, so the steps add
            // up without drift.
            mModel->moveSelection(x - mMoveLastX, y - mMoveLastY);
            mMoveLastX = x;
            mMoveLastY = y;
        }
        update();
        break;
    }

    case ResizeObject:
        if (!mUndoRedoModel || !mResizeObject || mResizeObject->isLocked()) {
            mState = Idle;
            break;
        }
        if (mSnapToObjects)
            resizeSnap(&gx, &gy);
        else
            clearSnapIndicators();
        // Asked before the size changes; a refusal ends the drag with the object as the previous
        // step left it.
        if (!mUndoRedoModel->checkpoint(tr("Resize"))) {
            mState = Idle;
            break;
        }
        handleResizeMotion(gx, gy);
        update();
        break;

    case CreateIdle:
        clearSnapIndicators();
        break;

    case CreateDrag:
        clearSnapIndicators();
        if (!mCreateObject) {
            // The new object went away under the drag (an undo); nothing is left to size.
            mState = Idle;
            break;
        }
        switch (mCreateObjectType) {
        case CreateLine:
            // The sign is kept: from x 50 to x 20 the width is -30 and the line still starts at
            // 50.
            mCreateObject->setSize(gx - mCreateX0, gy - mCreateY0);
            break;
        case CreateBox:
        case CreateEllipse:
        case CreateImage:
        case CreateText:
        case CreateBarcode:
            // The frame is rebuilt from both corners, so it may be dragged in any direction: from
            // x 50 to x 20 it starts at 20 and is 30 wide.
            mCreateObject->setPosition(model::min(gx, mCreateX0), model::min(gy, mCreateY0));
            mCreateObject->setSize(model::fabs(gx - mCreateX0), model::fabs(gy - mCreateY0));
            break;
        default:
            qDebug() << "LabelEditor::mouseMoveEvent: Invalid creation mode. Should not happen!";
            break;
        }
        break;

    default:
        qDebug() << "LabelEditor::mouseMoveEvent: Invalid state. Should not happen!";
        break;
    }
}

// Pulls the dragged handle to the label's or other objects' edges and centres, and writes the
// result back to x and y. The resized object is excluded, or it would snap to its own frame.
void LabelEditor::resizeSnap(Distance *x, Distance *y)
{
    const QList<ModelObject *> excluded { mResizeObject.data() };
    // A side handle changes one dimension, so the other axis is left unsnapped and shows no
    // indicator. Corners and line ends snap on both.
    const bool snapsX = mResizeHandleLocation != Handle::Top && mResizeHandleLocation != Handle::Bottom;
    const bool snapsY = mResizeHandleLocation != Handle::Left && mResizeHandleLocation != Handle::Right;

    mSnapIndicatorXVisible = false;
    if (snapsX) {
        Distance target;
        const Distance snapped = snapCoordinateToObjects(*x, { *x }, excluded, true, &target);
        mSnapIndicatorXVisible = snapped != *x;
        if (mSnapIndicatorXVisible)
            mSnapIndicatorX = target;
        *x = snapped;
    }
    mSnapIndicatorYVisible = false;
    if (snapsY) {
        Distance target;
        const Distance snapped = snapCoordinateToObjects(*y, { *y }, excluded, false, &target);
        mSnapIndicatorYVisible = snapped != *y;
        if (mSnapIndicatorYVisible)
            mSnapIndicatorY = target;
        *y = snapped;
    }
}

// Resizes in the object's own frame and then shifts its position so that the side opposite the
// handle stays put. Example without rotation: x0 10, width 100, left handle dragged to x 30. Then
// l.x is 20, the width becomes 80, the correction is 100 - 80 = 20 and x0 becomes 30, so the right
// edge is still at 110.
void LabelEditor::handleResizeMotion(Distance x, Distance y)
{
    ModelObject *object = mResizeObject;
    if (!object)
        return;

    const double x0 = object->x0().pt();
    const double y0 = object->y0().pt();
    const double w = object->w().pt();
    const double h = object->h().pt();
    const QTransform matrix = object->matrix();
    bool invertible = false;
    const QTransform inverse = matrix.inverted(&invertible);
    // The pointer relative to the object's origin, with its matrix undone: (0, 0) is the top left
    // corner and (w, h) the bottom right one, even for a rotated object. A matrix that cannot be
    // inverted is replaced by the identity.
    const QPointF l = (invertible ? inverse : QTransform()).map(QPointF(x.pt() - x0, y.pt() - y0));

    // New size of the handle's sides; the opposite side stays where it is.
    double newW = w;
    double newH = h;
    bool moveLeft = false;
    bool moveTop = false;
    switch (mResizeHandleLocation) {
    case Handle::TopLeft:
        // Clamped at zero: dragging the left side past the right one, say l.x 130 at width 100,
        // gives width 0 and not a negative size.
        newW = std::max(w - l.x(), 0.0);
        newH = std::max(h - l.y(), 0.0);
        moveLeft = moveTop = true;
        break;
    case Handle::Top:
        newH = std::max(h - l.y(), 0.0);
        moveTop = true;
        break;
    case Handle::TopRight:
        newW = std::max(l.x(), 0.0);
        newH = std::max(h - l.y(), 0.0);
        moveTop = true;
        break;
    case Handle::Right:
        newW = std::max(l.x(), 0.0);
        break;
    case Handle::BottomRight:
        newW = std::max(l.x(), 0.0);
        newH = std::max(l.y(), 0.0);
        break;
    case Handle::Bottom:
        newH = std::max(l.y(), 0.0);
        break;
    case Handle::BottomLeft:
        newW = std::max(w - l.x(), 0.0);
        newH = std::max(l.y(), 0.0);
        moveLeft = true;
        break;
    case Handle::Left:
        newW = std::max(w - l.x(), 0.0);
        moveLeft = true;
        break;
    // Line ends are sized below without the clamp, since a line may have a negative width or
    // height.
    case Handle::LineStart:
    case Handle::LineEnd:
        break;
    default:
        qDebug() << "LabelEditor::handleResizeMotion: Invalid Handle Location. Should not happen!";
        return;
    }

    QPointF correction;
    if (mResizeHandleLocation == Handle::LineStart) {
        // The end point stays: with width 100 and l.x 30 the width becomes 70 and the origin moves
        // by 30.
        object->setSize(Distance::pt(w - l.x()), Distance::pt(h - l.y()));
        correction = l;
    } else if (mResizeHandleLocation == Handle::LineEnd) {
        object->setSize(Distance::pt(l.x()), Distance::pt(l.y()));
    } else {
        if (!mResizeHonorAspect) {
            object->setSize(Distance::pt(newW), Distance::pt(newH));
        } else if (mResizeHandleLocation == Handle::Top || mResizeHandleLocation == Handle::Bottom) {
            // A side handle passes on the one dimension it controls, a corner passes on both.
            object->setHHonorAspect(Distance::pt(newH));
        } else if (mResizeHandleLocation == Handle::Left || mResizeHandleLocation == Handle::Right) {
            object->setWHonorAspect(Distance::pt(newW));
        } else {
            object->setSizeHonorAspect(Distance::pt(newW), Distance::pt(newH));
        }
        // Corrections from the size the object actually took.
        correction = QPointF(moveLeft ? w - object->w().pt() : 0.0, moveTop ? h - object->h().pt() : 0.0);
    }

    // Turns the correction from the object's frame into label directions. Subtracting the mapped
    // origin removes any translation in the matrix and leaves just the turned or scaled shift.
    const QPointF shift = matrix.map(correction) - matrix.map(QPointF(0, 0));
    object->setPosition(Distance::pt(x0 + shift.x()), Distance::pt(y0 + shift.y()));
}

// Ends a creation, at the release or when the editor becomes read-only. Both axes must be small
// for the click size to apply, so a drag of 3 by 40 pt stays as drawn. The size is compared
// without its sign because lines can be negative.
void LabelEditor::finishCreate()
{
    ModelObject *object = mCreateObject;
    if (object && std::fabs(object->w().pt()) < kClickSize && std::fabs(object->h().pt()) < kClickSize) {
        // A click rather than a drag: the object's default size at the click point.
        double w = 72;
        double h = 72;
        switch (mCreateObjectType) {
        case CreateText:
        case CreateBarcode:
            h = 36;
            break;
        case CreateLine:
            h = 0;
            break;
        default:
            break;
        }
        // The position is set back too, since even a tiny drag up or left has already moved the
        // frame off the click point.
        object->setPosition(mCreateX0, mCreateY0);
        object->setSize(Distance::pt(w), Distance::pt(h));
    }
    mCreateObject = nullptr;
    setCursor(Qt::ArrowCursor);
}

void LabelEditor::mouseReleaseEvent(QMouseEvent *event)
{
    if (!mModel)
        return;

    // Ends the pan alone: mState is untouched, so a drag that the pan interrupted can continue.
    if (event->button() == Qt::MiddleButton && mPanning) {
        mPanning = false;
        setCursor(mPanSavedCursor);
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;

    const Point p = mouseLabelPoint(event->position());
    switch (mState) {
    case DragGuide:
        // endGuideDrag resets the state and the cursor itself, so the common ending below is
        // skipped.
        endGuideDrag(p.x(), p.y());
        return;

    case SelectRegion: {
        mSelectRegionVisible = false;
        mSelectRegion.setX2(p.x());
        mSelectRegion.setY2(p.y());
        mModel->selectRegion(mSelectRegion);
        // Groups are completed first and locked objects removed second. The other way round, a
        // locked member could come back in through its group.
        QList<ModelObject *> selection = expandGroupedSelection(mModel->getSelection());
        if (std::any_of(
                selection.cbegin(), selection.cend(), [](const ModelObject *o) { return o->isLocked(); }))
            selection.erase(std::remove_if(selection.begin(), selection.end(),
                                [](const ModelObject *o) { return o->isLocked(); }),
                selection.end());
        mModel->selectObjects(selection);
        update();
        break;
    }

    case CreateDrag:
        finishCreate();
        break;

    default:
        break;
    }

    // The common ending, also for a press that never moved; without it the next press would be
    // rejected as an invalid state.
    mState = Idle;
    mResizeObject = nullptr;
    clearSnapIndicators();
    update();
}

void LabelEditor::wheelEvent(QWheelEvent *event)
{
    if (mModel && (event->modifiers() & Qt::ControlModifier) && !event->angleDelta().isNull()) {
        // One common wheel notch is 120 units: up gives a factor of 1.12, down 1 / 1.12, about
        // 0.89, so equal turns cancel out. Finer steps from a touchpad give fractions of a notch.
        const double factor = std::pow(1.12, event->angleDelta().y() / 120.0);
        zoomByFactor(factor, event->position().toPoint());
        event->accept();
        return;
    }
    QWidget::wheelEvent(event);
}

void LabelEditor::leaveEvent(QEvent *event)
{
    // Tells listeners that the position last sent by pointerMoved no longer holds.
    QWidget::leaveEvent(event);
    if (mModel)
        emit pointerExited();
}

// Keys

void LabelEditor::keyPressEvent(QKeyEvent *event)
{
    // Keys edit only between drags; during one, or when read-only, the base class gets them.
    if (!mModel || !mUndoRedoModel || mState != Idle || mReadOnly) {
        QWidget::keyPressEvent(event);
        return;
    }

    Distance dx;
    Distance dy;
    switch (event->key()) {
    case Qt::Key_Delete:
        // An empty selection or a locked object: the key is taken, nothing changes.
        if (!mModel->isSelectionEmpty() && !selectionHasLockedObjects() && mUndoRedoModel->checkpoint(tr("Delete"))) {
            mModel->deleteSelection();
            // The object under the pointer may be gone, and no mouse move has come yet to refresh
            // the cursor.
            setCursor(Qt::ArrowCursor);
        }
        return;
    case Qt::Key_Left:
        dx = -mStepSize;
        break;
    case Qt::Key_Right:
        dx = mStepSize;
        break;
    case Qt::Key_Up:
        dy = -mStepSize;
        break;
    case Qt::Key_Down:
        dy = mStepSize;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // A nudge moves by exactly mStepSize, without snapping. The checkpoint is asked last, so a
    // nudge that cannot happen does not reach it.
    if (!mModel->isSelectionEmpty() && !selectionHasLockedObjects() && mUndoRedoModel->checkpoint(tr("Move")))
        mModel->moveSelection(dx, dy);
}

// Drops

void LabelEditor::dragEnterEvent(QDragEnterEvent *event)
{
    // Qt delivers the later move and drop events only if the enter event was accepted.
    if (!mReadOnly && offersData(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LabelEditor::dragMoveEvent(QDragMoveEvent *event)
{
    // Tested again, since the editor may have become read-only while the drag hovers.
    if (!mReadOnly && offersData(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LabelEditor::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (!mModel || !mUndoRedoModel || !data || mReadOnly) {
        event->ignore();
        return;
    }
    // Drops land exactly where they fall: no rounding, no snapping.
    const Point point = widgetToLabel(event->position());
    // Tested before the checkpoint, so a drop with nothing to paste records no undo step.
    if (!data->hasUrls() && !data->hasImage() && !data->hasText()) {
        event->ignore();
        return;
    }
    if (!mUndoRedoModel->checkpoint(tr("Drop"))) {
        event->ignore();
        return;
    }
    // One drag can offer several forms of the same thing. URLs go before an image and an image
    // before text, so a dragged file is not pasted as its path.
    if (data->hasUrls())
        mModel->pasteAsUrls(data, point);
    else if (data->hasImage())
        mModel->pasteAsImage(data, point);
    else
        mModel->pasteAsText(data, point);
    event->acceptProposedAction();
}

} // namespace quorvel
