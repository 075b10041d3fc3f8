#pragma once

#include "barcode/Style.h"
#include "model/ColorNode.h"
#include "model/Handle.h"
#include "model/Outline.h"
#include "model/TextNode.h"
#include "model/WhiteInkSettings.h"
#include "templates/Distance.h"
#include "templates/Region.h"
#include "templates/Size.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QString>
#include <QTextOption>
#include <QTransform>

class QPainter;

namespace quorvel::merge {
class Record;
}

namespace quorvel::model {

class CoverageSink;
struct DotGrid;
class Variables;

// An object placed on a label. (x0, y0) is its origin on the label and (w, h) its size in its
// own frame (for a line, the vector to its end point, either component may be negative). A
// point (u, v) of the object lies on the label at (x0, y0) + matrix(u, v).
//
// The base declares the property interface of every kind with neutral defaults, so callers
// may get and set any property on any object and ask capability questions instead of
// testing types. Setters emit moved() or changed() only when the value changes, except
// setSize() and setSizeHonorAspect(), which always do.
class ModelObject : public QObject
{
    Q_OBJECT

public:
    ~ModelObject() override;

    // A deep copy with a new id that keeps the selected state, group id, geometry and every
    // property. The caller owns it.
    virtual ModelObject *clone() const = 0;

    virtual Size naturalSize() const;

    virtual QString text() const;
    virtual void setText(const QString &value);
    virtual QString fontFamily() const;
    virtual void setFontFamily(const QString &value);
    virtual double fontSize() const;
    virtual void setFontSize(double value);
    virtual QFont::Weight fontWeight() const;
    virtual void setFontWeight(QFont::Weight value);
    virtual bool fontItalicFlag() const;
    virtual void setFontItalicFlag(bool value);
    virtual bool fontUnderlineFlag() const;
    virtual void setFontUnderlineFlag(bool value);
    virtual ColorNode textColorNode() const;
    virtual void setTextColorNode(const ColorNode &value);
    virtual Qt::Alignment textHAlign() const;
    virtual void setTextHAlign(Qt::Alignment value);
    virtual Qt::Alignment textVAlign() const;
    virtual void setTextVAlign(Qt::Alignment value);
    virtual QTextOption::WrapMode textWrapMode() const;
    virtual void setTextWrapMode(QTextOption::WrapMode value);
    virtual double textLineSpacing() const;
    virtual void setTextLineSpacing(double value);
    virtual bool textAutoShrink() const;
    virtual void setTextAutoShrink(bool value);

    virtual TextNode filenameNode() const;
    virtual void setFilenameNode(const TextNode &value);
    // Never null; the base hands out a shared null image and an empty array.
    virtual const QImage &image() const;
    virtual void setImage(const QImage &value);
    virtual void setImage(const QString &name, const QImage &value);
    virtual const QByteArray &svg() const;
    virtual void setSvg(const QString &name, const QByteArray &value);

    virtual Distance lineWidth() const;
    virtual void setLineWidth(Distance value);
    virtual ColorNode lineColorNode() const;
    virtual void setLineColorNode(const ColorNode &value);
    virtual ColorNode fillColorNode() const;
    virtual void setFillColorNode(const ColorNode &value);

    virtual QString bcData() const;
    virtual void setBcData(const QString &value);
    virtual bool bcTextFlag() const;
    virtual void setBcTextFlag(bool value);
    virtual bool bcChecksumFlag() const;
    virtual void setBcChecksumFlag(bool value);
    virtual bool bcQuietZoneFlag() const;
    virtual void setBcQuietZoneFlag(bool value);
    virtual ColorNode bcColorNode() const;
    virtual void setBcColorNode(const ColorNode &value);
    virtual barcode::Style bcStyle() const;
    virtual void setBcStyle(const barcode::Style &value);
    virtual int bcFormatDigits() const;
    virtual void setBcFormatDigits(int value);

    virtual bool canText() const;
    // Whether the object's last drawing clipped itself (a text to its box); true when it cannot
    // tell. A caller that drew it without the label's clip draws it again within that clip.
    virtual bool lastDrawingClipped() const { return true; }
    // Set while the object is drawn for its coverage alone (a mask, which reads only alpha): a
    // text then lays in its large glyphs from kept coverage (see drawTextLayout), to the sink
    // when one is given.
    virtual void setCoverageOnly(bool, CoverageSink *) const { }
    virtual bool canFill() const;
    virtual bool canLineColor() const;
    virtual bool canLineWidth() const;
    virtual bool isBarcodeObject() const;

    // On a painter already in the object's frame (see draw()).
    virtual void drawShadow(
        QPainter *painter, bool inEditor, const merge::Record &record, const Variables &variables) const = 0;
    virtual void drawObject(
        QPainter *painter, bool inEditor, const merge::Record &record, const Variables &variables) const = 0;
    // Output on a device that prints whole dots; objects that must sit on them (barcodes)
    // override it, the others draw as on any output.
    virtual void drawObjectOnDots(QPainter *painter, const merge::Record &record, const Variables &variables,
        const DotGrid &dotGrid) const;
    // The area that picks the object, in its own frame; scale is device pixels per point.
    virtual QPainterPath hoverPath(double scale) const = 0;

    // Why this object cannot be output correctly for this record ("Invalid barcode data",
    // an unknown style, a missing image), or empty when it can. Output asks every visible
    // object before drawing it and reports the answers; drawing itself never fails.
    virtual QString outputProblem(const merge::Record &record, const Variables &variables) const;

    int id() const { return mId; }

    bool isSelected() const { return mSelected; }
    void select(bool value = true) { mSelected = value; }
    void unselect() { mSelected = false; }

    Distance x0() const { return mX0; }
    void setX0(Distance value);
    Distance y0() const { return mY0; }
    void setY0(Distance value);
    void setPosition(Distance x0, Distance y0);
    void setPositionRelative(Distance dx, Distance dy);

    Distance w() const { return mW; }
    void setW(Distance value);
    Distance h() const { return mH; }
    void setH(Distance value);
    Size size() const { return Size(mW, mH); }
    void setSize(Distance w, Distance h);
    void setSize(const Size &size);
    // The largest size of the current shape that fits in w x h.
    void setSizeHonorAspect(Distance w, Distance h);
    void setWHonorAspect(Distance w);
    void setHHonorAspect(Distance h);

    bool lockAspectRatio() const { return mLockAspectRatio; }
    void setLockAspectRatio(bool value);
    bool isLocked() const { return mLocked; }
    void setLocked(bool value);
    bool isVisible() const { return mVisible; }
    void setVisible(bool value);
    int groupId() const { return mGroupId; }
    void setGroupId(int value);

    bool shadow() const { return mShadowState; }
    void setShadow(bool value);
    Distance shadowX() const { return mShadowX; }
    void setShadowX(Distance value);
    Distance shadowY() const { return mShadowY; }
    void setShadowY(Distance value);
    double shadowOpacity() const { return mShadowOpacity; }
    void setShadowOpacity(double value);
    ColorNode shadowColorNode() const { return mShadowColorNode; }
    void setShadowColorNode(const ColorNode &value);

    const WhiteInkSettings &whiteInkSettings() const { return mWhiteInk; }
    void setWhiteInkSettings(const WhiteInkSettings &value);

    QTransform matrix() const { return mMatrix; }
    void setMatrix(const QTransform &value);
    // Positive degrees turn the object clockwise on the label, about its origin.
    void rotate(double degrees);
    void flipHoriz();
    void flipVert();

    // The bounding box on the label of the transformed outline widened by half the line width.
    Region getExtent() const;
    bool isLocatedAt(double scale, Distance x, Distance y) const;
    // Never null: a miss, or an unselected object, gives a null handle.
    Handle *handleAt(double scale, Distance x, Distance y) const;

    // Shadow, then object, on a painter in label points; the painter's state is kept. Output
    // with a dot grid draws through drawObjectOnDots().
    void draw(QPainter *painter, bool inEditor, const merge::Record &record, const Variables &variables,
        const DotGrid *dotGrid = nullptr) const;
    void drawSelectionHighlight(QPainter *painter, double scale) const;

signals:
    void moved();
    void changed();

protected:
    ModelObject();
    ModelObject(Distance x0, Distance y0, Distance w, Distance h, bool lockAspectRatio,
        const QTransform &matrix, bool shadowState, Distance shadowX, Distance shadowY, double shadowOpacity,
        const ColorNode &shadowColorNode);
    // The copy behind every clone(): a new id, the outline and handles re-owned by the copy.
    explicit ModelObject(const ModelObject *object);

    // Called after every size change.
    virtual void sizeUpdated();

    // For the kinds' constructors: the outline with the eight box handles, or the two line
    // handles without an outline.
    void setupBoxHandles();
    void setupLineHandles();

    // The shadow colour for the record, its alpha replaced by the shadow opacity.
    QColor shadowColor(const merge::Record &record, const Variables &variables) const;

private:
    // A document numbers its own objects, so that their names survive undo and reopening.
    friend class Model;
    void setId(int id) { mId = id; }

    void storeSize(Distance w, Distance h);

    static int msNextId;

    bool mSelected = false;
    Distance mX0;
    Distance mY0;
    Distance mW;
    Distance mH;
    bool mLockAspectRatio = false;
    bool mLocked = false;
    bool mVisible = true;
    int mGroupId = 0;
    bool mShadowState = false;
    Distance mShadowX = Distance::pt(1.3);
    Distance mShadowY = Distance::pt(1.3);
    double mShadowOpacity = 0.5;
    ColorNode mShadowColorNode;
    WhiteInkSettings mWhiteInk;
    Outline mOutline;
    QList<Handle> mHandles;
    int mId;
    QTransform mMatrix;
};

} // namespace quorvel::model
