#pragma once

#include "merge/Record.h"
#include "model/DotGrid.h"
#include "model/OutputProblem.h"
#include "model/Variable.h"
#include "templates/Point.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <functional>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace quorvel::merge {
class Merge;
}

namespace quorvel::model {

class Model;
class ModelObject;
class Variables;

// Lays the labels of a document out on the sheets of its template and paints them, in
// points from the top-left corner of the sheet: plain copies, or one label per selected
// merge record and copy (collated or not, groups running on or on fresh pages), from a start
// position on the first sheet, with optional outlines, crop marks and mirroring.
//
// The item, copy and page counters of the user variables advance here, on private copies:
// output never changes the document. Any page can be painted alone and shows the counter
// values of a full run; the variable state at the start of each page is remembered, so a run
// costs time linear in its length.
//
// Objects that cannot be output for a record are drawn as they can be and reported through
// problems().
class PageRenderer : public QObject
{
    Q_OBJECT

public:
    explicit PageRenderer(const Model *model = nullptr);
    ~PageRenderer() override;

    void setModel(const Model *model);
    const Model *model() const { return mModel; }

    // Without merge data: the number of labels; with merge data: copies of each record.
    void setNCopies(int nCopies);
    // The 0-based label position on the first sheet that takes the first label; negative
    // values count as 0.
    void setStartItem(int startItem);
    void setIsCollated(bool isCollated);
    // False: every merge group (all copies of a record, or one pass over the records)
    // starts on a fresh page.
    void setAreGroupsContiguous(bool areGroupsContiguous);
    void setPrintOutlines(bool printOutlines);
    void setPrintCropMarks(bool printCropMarks);
    void setPrintReverse(bool printReverse);
    bool printReverse() const { return mPrintReverse; }
    // Whether each label's drawing is clipped to the label's shape (the default). A caller that
    // knows its objects draw only well inside the shape may leave the clip out: the same pixels,
    // and the rasteriser no longer clips every fill to the shape.
    void setClipToLabel(bool clip) { mClipToLabel = clip; }
    // The page that printPage(QPainter*) paints.
    void setIPage(int iPage);
    int iPage() const { return mIPage; }
    // Paints only the objects the filter accepts, visible or not, placed on every label as
    // the full page places them: what a prepress mask draws to register with the printed
    // sheet. An empty filter paints the document's visible objects.
    using ObjectFilter = std::function<bool(const ModelObject &)>;
    void setObjectFilter(ObjectFilter filter);
    // An output that prints whole dots at this resolution (dots per inch, on the page's grid
    // from its top-left corner): barcodes are drawn with every module a whole number of dots.
    // 0, the default, draws them at their exact widths, as a PDF or SVG needs.
    void setDotGrid(int dotsPerInch);
    int dotGrid() const { return mDotGridDpi; }
    // The numbers that problems name the merge source's records by, one for each record in the
    // source's order, where the user's records are not the source's own (an automation job's
    // "data", of which the source holds the records chosen, sorted and copied). Empty, the
    // default: each record's 1-based place in the source.
    void setRecordNumbers(const QList<int> &numbers);

    // How a label's design lies on the page relative to the label's origin: turned for a
    // rotated document, mirrored for reverse printing. A design point p prints at
    // origin + designTransform().map(p); the label shape is not turned.
    static QTransform designTransform(const Model &model, bool printReverse = false);

    int nItems() const { return mNItems; }
    int nPages() const { return mNPages; }
    QRectF pageRect() const;

    // Paints every page onto the printer at the template's page size. False, with a message
    // naming the printer or file, when the printer cannot take the page size, cannot be
    // opened, refuses a new page or ends in an error state.
    bool print(QPrinter *printer, QString *errorMessage = nullptr) const;
    // Writes every page into the PDF file at `path`, as print() onto a printer that writes PDF
    // does, on up to `threads` threads: each paints a run of pages with a copy of the document
    // of its own into a part file beside `path`, and the parts are joined in page order. The
    // pages and their text are those of print(), and problems() tells those of every page. With
    // one thread it is print() onto such a printer. False, with a message naming the file, when
    // a part or the file cannot be written.
    bool printPdf(const QString &path, int threads, QString *errorMessage = nullptr) const;
    // The threads printPdf() takes for a run of this many pages: one per core, fewer for a short
    // run (a part of fewer than two pages is not worth its thread). The environment variable
    // TALV_RENDER_THREADS, when it holds a number from 1, sets the count instead.
    static int pdfThreadsFor(int pages);
    // Paints one page onto a painter that maps points to its device; draws only crop marks,
    // labels and outlines, and leaves the painter's state as it found it.
    void printPage(QPainter *painter, int page) const;
    void printPage(QPainter *painter) const;
    // Notes in problems() what printPage() notes for the page, without painting it: a run is
    // checked before anything of it is written.
    void checkPage(int page) const;

    void updateNPages();

    // One label of the run as printPage() paints it: its item (from 0), its page and position on
    // that page (the slot of the frame's origins), the selected record it shows (index -1 and an
    // empty record without merge data) and the variables as they stand for it, counters
    // advanced. What a prepress plate or a proof of "the label as it prints" draws from.
    struct Label
    {
        int item = -1;
        int page = -1;
        int slot = -1;
        int recordIndex = -1;
        merge::Record record;
        QMap<QString, Variable> variables;
    };
    // The labels of the pages first to last (inclusive), in run order; empty when the run has
    // no label there.
    QList<Label> labels(int firstPage, int lastPage) const;
    // Paints one label of the run alone, exactly where and as printPage() paints it on its page
    // (the painter maps page points to its device): placed, clipped to its shape, turned with
    // the document, with its record and variables and the object filter; nothing is noted in
    // problems().
    void printLabel(QPainter *painter, const Label &label) const;

    // What went wrong in the pages painted since the last change of document or counts
    // (print() starts afresh): first a merge source that could not be read, then every
    // object that could not be output, in page, label and list order. Painting a page again
    // replaces that page's entries.
    QList<OutputProblem> problems() const;

signals:
    void changed();

public slots:
    void onModelChanged();

private:
    struct PageStart
    {
        int item; // the first item on or after the page
        QMap<QString, Variable> variables; // their state before that item
    };

    int position(int item) const;
    // Pages firstPage to lastPage onto a device that prints pages (a printer, a PDF writer).
    bool printPages(QPagedPaintDevice *device, int firstPage, int lastPage, const QString &description,
        QString *errorMessage) const;
    // Knows the variables at the start of every page up to `page`, without painting.
    void walkTo(int page) const;
    // The walk of `from` (a renderer of a copy of this document) up to `page`, as if this one
    // had walked there.
    void adoptWalk(const PageRenderer &from, int page) const;
    bool printPdfInParts(const QString &path, int threads, QString *errorMessage) const;
    // Walks the run from the nearest known page start up to the end of lastPage, advancing the
    // variables, and calls visit for every label on the pages first to last: the one walk of
    // printPage() and labels(). Stops early when the records changed behind its back.
    using LabelVisit = std::function<void(int item, int pos, int recordIndex, const merge::Record &record,
        const Variables &variables)>;
    void walk(int firstPage, int lastPage, const LabelVisit &visit) const;
    // Rebuilds the cached records and page starts when the document's variables or records
    // changed behind the renderer's back.
    void ensureWalkCache() const;
    void invalidate();
    void noteSourceProblem() const;
    // Notes the page's problems, and paints it when a painter is given.
    void visitPage(QPainter *painter, int page) const;
    void advanceVariables(Variables *variables, int item) const;
    void paintLabel(QPainter *painter, int slot, const merge::Record &record, const Variables &variables,
        const DotGrid *dotGrid) const;
    void paintCropMarks(QPainter *painter) const;
    void collectProblems(int page, int item, int recordIndex, const merge::Record &record,
        const Variables &variables, QList<OutputProblem> *problems) const;

    QPointer<const Model> mModel;
    merge::Merge *mMerge = nullptr;
    int mNCopies = 0;
    int mStartItem = 0;
    int mLastItem = 0;
    int mNGroups = 0;
    int mNItemsPerGroup = 0;
    int mNPagesPerGroup = 0;
    int mIPage = 0;
    bool mIsMerge = false;
    int mNItems = 0;
    int mNPages = 0;
    int mNLabelsPerPage = 0;
    bool mIsCollated = false;
    bool mAreGroupsContiguous = false;
    bool mPrintOutlines = false;
    bool mPrintCropMarks = false;
    bool mPrintReverse = false;
    bool mClipToLabel = true;
    int mDotGridDpi = 0;
    QList<Point> mOrigins;
    ObjectFilter mObjectFilter;
    QList<int> mRecordNumbers;

    // Memo of the walk, invisible to callers: painting stays const.
    mutable bool mWalkValid = false;
    mutable QMap<QString, Variable> mBaseVariables; // shares the document's data while current
    mutable QList<merge::Record> mBaseRecords; // shares the source's data while current
    mutable QList<merge::Record> mSelectedRecords;
    mutable QList<int> mSelectedRecordNumbers; // each one's 1-based place in the source
    mutable QList<PageStart> mPageStarts;
    mutable QString mSourceProblem;
    mutable QMap<int, QList<OutputProblem>> mPageProblems;
};

} // namespace quorvel::model
