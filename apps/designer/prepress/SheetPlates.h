#pragma once

#include "model/LabelRun.h"
#include "model/PageRenderer.h"
#include "model/SpotColor.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QSizeF>
#include <QVector>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace quorvel::model {

class Model;

// The plates of every sheet of a run, as the RIP package writes them: the white plate and one
// plate per spot colour ("inks"), each over a page of pageSizeMm from its top-left corner at dpi
// (Grayscale8, 0 no ink, 255 full ink). Every label of a sheet holds its own plate exactly where
// the page renderer prints that label (placed, clipped to its shape, turned with the document,
// its record and counters); nothing lies outside the label shapes.
//
// A plate is made label by label: each label's plate is drawn in a box of the sheet's raster
// (the label's spread included) and laid into the sheet. A label whose ink is drawn only by
// objects that draw alike on every label (drawsAlikeOnEveryLabel) has the same plate wherever its
// position recurs, so it is drawn once per position; and sheets whose labels are all such, in the
// same positions, share one plate (sameAs), decided before anything is drawn. A run of 10,000
// labels of a fixed white underprint thus costs a few label plates, not 10,000.
//
// Stateless after construction; render() may run on several threads at once, each with a
// Painter of its own over a document of its own (the model, or a copy of it for that thread).
class SheetPlates
{
public:
    // Ink 0 is the white plate when `white`, then one ink per spot colour, in the order given.
    SheetPlates(const Model &model, const LabelRun &run, const QSizeF &pageSizeMm, int dpi, bool white,
        const QList<SpotColor> &spots);
    ~SheetPlates();
    SheetPlates(const SheetPlates &) = delete;
    SheetPlates &operator=(const SheetPlates &) = delete;

    // False for a degenerate page size or resolution, or a page too large for an image.
    bool isValid() const;
    QSize pageSize() const { return mPageSize; }
    // The sheets the run prints; 0 when it prints no label.
    int sheetCount() const { return int(mSheets.size()); }
    int inkCount() const { return int(mInks.size()); }
    bool isWhite(int ink) const;
    SpotColor spotColor(int ink) const;
    // The first sheet whose plate of this ink is the same as this sheet's: the sheet itself when
    // its plate may differ from every earlier one.
    int sameAs(int ink, int sheet) const;

private:
    struct LabelPlate
    {
        QImage plate;
        QRect box;
    };

public:
    // What one thread draws with: a page renderer of the run over its document and the plates
    // of the labels that are alike on every sheet. Made on the thread that owns the document.
    class Painter
    {
    public:
        Painter(const Model &document, const LabelRun &run);
        ~Painter();
        Painter(const Painter &) = delete;
        Painter &operator=(const Painter &) = delete;

        // The resolution the plates carry (dots per metre), as an image file records it; set
        // here, as setting it on a returned plate would copy the whole page.
        void setDotsPerMetre(int dotsPerMetre) { mDotsPerMetre = dotsPerMetre; }

        struct Written
        {
            int first = 0;
            int last = -1;
        };
        // Per row of the plate render() last returned, the columns it may hold ink in (first >
        // last: none); the plate is 0 outside them.
        const std::vector<Written> &written() const { return mWritten; }

    private:
        friend class SheetPlates;
        const Model &mDocument;
        PageRenderer mRenderer;
        // Plates of labels that are alike on every sheet, by ink and position.
        QHash<quint64, LabelPlate> mAlike;
        QImage mSheet;
        // The columns of each of the sheet's rows that the last plate wrote (first > last where it
        // wrote none): only they are cleared for the next plate.
        std::vector<Written> mWritten;
        // The objects (by list index) that clipped themselves when drawn without the label's clip:
        // drawn within it from then on, rather than twice.
        QSet<int> mClipsItself;
        // Whether the label shapes cover an object's reach fully, by position and reach.
        std::map<std::tuple<int, int, int, int, int>, bool> mCoveredFully;
        // Transparent layers a label's objects are drawn on, by size, kept clear between uses.
        QHash<quint64, QImage> mLayers;
        int mDotsPerMetre = 0;
    };
    std::unique_ptr<Painter> painter(const Model &document) const;

    // The plate of one ink on one sheet; hasCoverage tells whether any pixel is above 0. Null
    // when an image of the page cannot be held. The painter draws the next plate into the same
    // image once this one is let go.
    QImage render(Painter &painter, int ink, int sheet, bool *hasCoverage = nullptr) const;

private:
    struct Ink
    {
        bool white = false;
        SpotColor spot;
        bool alike = true; // every object that draws the ink draws alike on every label
        int marginPx = 1; // room around a label box for the ink's spread
        QVector<int> objects; // of a spot colour: the objects that carry it, by list index
        uchar tint[256] = {}; // of a spot colour: plate value by coverage
        bool tintIsIdentity = false; // the plate value is the coverage (a full tint)
    };
    LabelPlate labelPlate(Painter &painter, int ink, const PageRenderer::Label &label) const;
    QRect labelBox(const Ink &ink, const PageRenderer::Label &label) const;
    bool laySpotLabel(Painter &painter, const Ink &ink, const PageRenderer::Label &label, QImage *plate,
        uchar *any) const;
    static void noteWritten(Painter &painter, int y, int first, int last);

    QSize mPageSize;
    int mDpi = 0;
    QList<Ink> mInks;
    QList<QList<PageRenderer::Label>> mSheets;
    QList<QVector<int>> mSameAs; // per ink, per sheet
    QList<QRectF> mLabelBounds; // per position: the label's shape on the page, in points
    QList<QPointF> mLabelOrigins; // per position: the label's origin on the page, in points
    QList<QPainterPath> mLabelShapes; // per position: the label's shape on the page, in pixels
    QImage mLabelArea;
    LabelRun mRun;
};

} // namespace quorvel::model
