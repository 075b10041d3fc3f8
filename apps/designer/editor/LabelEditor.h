#pragma once

#include "model/Handle.h"
#include "templates/Distance.h"
#include "templates/Point.h"
#include "templates/Region.h"

#include <QCursor>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRectF>
#include <QWidget>

class QScrollArea;

namespace quorvel {

namespace model {
class Frame;
class Model;
class ModelObject;
} // namespace model

class UndoRedoModel;

// The label canvas: shows the document's label magnified by a zoom factor, with its objects,
// the template's markups, a grid, user guides, prepress zones, selection and group highlights
// and the rubber band, and lets the user select, move, resize and create objects on it.
//
// Label coordinates are points with the origin at the label's top-left corner, x right and y
// down. A label point p is shown at the widget pixel (p + (x0, y0)) × scale. Every change the
// canvas makes to the document is preceded by an undo checkpoint. The canvas owns neither the
// document nor the undo model; guides belong to the canvas and are not saved.
class LabelEditor : public QWidget
{
    Q_OBJECT

public:
    enum EditorState {
        Idle = 0,
        DragGuide = 1,
        SelectRegion = 2,
        MoveSelection = 3,
        ResizeObject = 4,
        CreateIdle = 5,
        CreateDrag = 6,
    };
    enum CreateType {
        CreateBox = 0,
        CreateEllipse = 1,
        CreateLine = 2,
        CreateImage = 3,
        CreateText = 4,
        CreateBarcode = 5,
    };

    LabelEditor(QScrollArea *scrollArea, QWidget *parent = nullptr);
    ~LabelEditor() override;

    // Attaches a document with its undo model, or detaches with two nulls.
    void setModel(model::Model *model, UndoRedoModel *undoRedoModel);

    // View
    double zoom() const { return mZoom; }
    // Pixels per point.
    double scale() const { return mScale; }
    // The label's top-left corner in widget pixels.
    double labelX0Pixels() const { return mX0.pt() * mScale; }
    double labelY0Pixels() const { return mY0.pt() * mScale; }
    void zoomIn();
    void zoomOut();
    void zoom1To1();
    void zoomToFit();
    bool isZoomMax() const;
    bool isZoomMin() const;

    bool markupVisible() const { return mMarkupVisible; }
    bool qridVisible() const { return mGridVisible; }
    bool guidesVisible() const { return mGuidesVisible; }
    bool prepressZonesVisible() const { return mPrepressZonesVisible; }
    void setMarkupVisible(bool visible);
    void setGridVisible(bool visible);
    void setGuidesVisible(bool visible);
    void setPrepressZonesVisible(bool visible);

    bool snapToGrid() const { return mSnapToGrid; }
    bool snapToGuides() const { return mSnapToGuides; }
    bool snapToObjects() const { return mSnapToObjects; }
    // Read-only, the canvas still selects, zooms and pans, but moves, resizes, creates,
    // deletes, drops and drags guides nothing: for an operator who may not design.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return mReadOnly; }

    void setSnapToGrid(bool snap) { mSnapToGrid = snap; }
    void setSnapToGuides(bool snap) { mSnapToGuides = snap; }
    void setSnapToObjects(bool snap) { mSnapToObjects = snap; }

    // Groups
    QColor objectGroupColor(int groupId) const;
    QString objectGroupDisplayName(int groupId) const;
    // Group id to its bounds in label coordinates, for the groups of the selected objects.
    QHash<int, QRectF> activeGroupBounds() const;
    QRectF activeGroupBadgeRect(int groupId) const;

    // Modes
    void arrowMode();
    void createBoxMode();
    void createEllipseMode();
    void createLineMode();
    void createImageMode();
    void createTextMode();
    void createBarcodeMode();

    // Hit tests and selection helpers
    model::ModelObject *unlockedObjectAt(model::Distance x, model::Distance y) const;
    model::Handle unlockedHandleAt(model::Distance x, model::Distance y) const;
    bool selectionHasLockedObjects() const;
    QList<model::ModelObject *> groupedObjectsFor(model::ModelObject *object) const;
    QList<model::ModelObject *> expandGroupedSelection(const QList<model::ModelObject *> &objects) const;
    int activeGroupBadgeAt(model::Distance x, model::Distance y) const;
    int activeGroupAt(model::Distance x, model::Distance y) const;
    void handleResizeMotion(model::Distance x, model::Distance y);

    // Snapping
    model::Distance snapX(model::Distance x) const;
    model::Distance snapY(model::Distance y) const;
    model::Distance snapCoordinateToObjects(model::Distance value, const QList<model::Distance> &coordinates,
        const QList<model::ModelObject *> &excluded, bool horizontal, model::Distance *snappedTo) const;
    model::Distance snapMoveToEqualSpacing(
        model::Distance value, model::Distance last, bool horizontal) const;
    model::Distance snapMoveX(model::Distance x, model::Distance lastX);
    model::Distance snapMoveY(model::Distance y, model::Distance lastY);
    void clearSnapIndicators();

    // Guides, in label coordinates
    const QList<model::Distance> &verticalGuides() const { return mVerticalGuides; }
    const QList<model::Distance> &horizontalGuides() const { return mHorizontalGuides; }
    void addVerticalGuide(model::Distance x);
    void addHorizontalGuide(model::Distance y);
    void clearGuides();
    void normalizeGuides();
    int verticalGuideIndexAt(model::Distance x) const;
    int horizontalGuideIndexAt(model::Distance y) const;
    void beginGuideDrag(bool vertical, int index);
    void updateGuideDrag(model::Distance x, model::Distance y);
    void endGuideDrag(model::Distance x, model::Distance y);

signals:
    void contextMenuActivate(quorvel::model::Point point);
    void zoomChanged();
    void pointerMoved(quorvel::model::Point point);
    void pointerExited();

public slots:
    void onSettingsChanged();
    void onModelSizeChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void setZoomReal(double zoom, bool zoomToFitFlag);
    void zoomByFactor(double factor, const QPoint &anchor);
    double fitZoom() const;
    double physicalResolution() const;
    void updateMinimumSizeAndOrigin();
    // Lets the scroll area apply a new minimum size at once, so that scroll ranges and the
    // label offset are current before the caller reads them.
    void applyScrollAreaLayout();
    void computeStepSize();

    // Widget pixel to label point: exact, and rounded the way mouse positions are.
    model::Point widgetToLabel(const QPointF &pixel) const;
    model::Point mouseLabelPoint(const QPointF &pixel) const;
    QPointF labelToWidget(const model::Point &point) const;
    model::Distance pixels(double count) const { return model::Distance::pt(count / mScale); }
    model::Distance snapDistance() const { return pixels(8); }
    bool isGridCentered() const;

    // Painting layers, each on a painter in label coordinates.
    void applyFrameTransform(QPainter *painter, const model::Frame *frame) const;
    void drawBgLayer(QPainter *painter) const;
    void drawGridLayer(QPainter *painter) const;
    void drawMarkupLayer(QPainter *painter) const;
    void drawPrepressZonesLayer(QPainter *painter) const;
    void drawObjectsLayer(QPainter *painter) const;
    void drawSoftProofObjectsLayer(QPainter *painter) const;
    void drawFgLayer(QPainter *painter) const;
    void drawHighlightLayer(QPainter *painter) const;
    void drawGroupHighlight(QPainter *painter) const;
    void drawSelectRegionLayer(QPainter *painter) const;
    QRectF badgeRect(int groupId, const QRectF &bounds, const QFont &baseFont) const;

    void startMove(const model::Point &snapped);
    QList<model::ModelObject *> groupMembers(int groupId) const;
    void resizeSnap(model::Distance *x, model::Distance *y);
    void finishCreate();

    QScrollArea *mScrollArea;
    // Guarded: the window may delete the document before it detaches it.
    QPointer<model::Model> mModel;
    QPointer<UndoRedoModel> mUndoRedoModel;

    double mZoom = 1;
    bool mZoomToFitFlag = false;
    double mScale = 1;
    model::Distance mX0;
    model::Distance mY0;

    bool mMarkupVisible = true;
    bool mGridVisible = true;
    bool mGuidesVisible = true;
    bool mPrepressZonesVisible = false;
    bool mReadOnly = false;
    bool mSnapToGrid = true;
    bool mSnapToGuides = true;
    bool mSnapToObjects = true;
    model::Distance mStepSize;

    QList<model::Distance> mVerticalGuides;
    QList<model::Distance> mHorizontalGuides;
    bool mSnapIndicatorXVisible = false;
    bool mSnapIndicatorYVisible = false;
    model::Distance mSnapIndicatorX;
    model::Distance mSnapIndicatorY;

    EditorState mState = Idle;
    bool mSelectRegionVisible = false;
    model::Region mSelectRegion;
    model::Distance mMoveLastX;
    model::Distance mMoveLastY;
    // Guarded: an undo during a drag replaces every object of the document.
    QPointer<model::ModelObject> mResizeObject;
    model::Handle::Location mResizeHandleLocation = model::Handle::Null;
    bool mResizeHonorAspect = false;
    bool mGuideDragVertical = true;
    int mGuideDragIndex = -1;
    bool mPanning = false;
    QPoint mPanLastPos;
    QCursor mPanSavedCursor;
    CreateType mCreateObjectType = CreateBox;
    QPointer<model::ModelObject> mCreateObject;
    model::Distance mCreateX0;
    model::Distance mCreateY0;
};

} // namespace quorvel
