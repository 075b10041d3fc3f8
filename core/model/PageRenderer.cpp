/*
 * Spreads the copies or merge records of a label document over pages and paints or checks them.
 * Each label has an item number; position() turns it into a slot counted from the first page, and
 * walk() goes through the items in order while it steps the variables. Painting, checking and
 * labels() all use walk(), so they agree on what each label holds. The setters that move labels
 * recount the pages and drop the caches; the const methods fill these again on demand.
 * printPages() drives a whole run on a device.
 */
#include "model/PageRenderer.h"

#include "merge/Merge.h"
#include "merge/None.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/Variables.h"
#include "templates/Frame.h"
#include "templates/Paper.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace quorvel::model {

namespace {

const QColor kLabelOutlineColor(0, 0, 0, 255);
constexpr double kOutlineWidth = 0.25;
// Marks start this far outside the block of labels and run outwards by kCropMarkLength, cut off at
// the page edge.
constexpr Distance kCropMarkGap = Distance::pt(2.25);
constexpr Distance kCropMarkLength = Distance::pt(18);

// The kind of an object as the object list names it, for the messages that point at one.
QString objectKindWord(const ModelObject &object)
{
    // The words are only marked for translation here and translated when asked for, in the same
    // context that outputProblemPlace() uses.
    static const struct
    {
        const char *className;
        const char *word;
    } kinds[] = {
        { "quorvel::model::ModelBarcodeObject",
            QT_TRANSLATE_NOOP("quorvel::model::OutputProblem", "barcode") },
        { "quorvel::model::ModelTextObject", QT_TRANSLATE_NOOP("quorvel::model::OutputProblem", "text") },
        { "quorvel::model::ModelImageObject", QT_TRANSLATE_NOOP("quorvel::model::OutputProblem", "image") },
        { "quorvel::model::ModelBoxObject", QT_TRANSLATE_NOOP("quorvel::model::OutputProblem", "box") },
        { "quorvel::model::ModelEllipseObject",
            QT_TRANSLATE_NOOP("quorvel::model::OutputProblem", "ellipse") },
        { "quorvel::model::ModelLineObject", QT_TRANSLATE_NOOP("quorvel::model::OutputProblem", "line") },
    };
    for (const auto &kind : kinds) {
        // inherits() matches base classes too, so an object of a derived class takes the word of
        // its listed base.
        if (object.inherits(kind.className))
            return QCoreApplication::translate("quorvel::model::OutputProblem", kind.word);
    }
    return QCoreApplication::translate("quorvel::model::OutputProblem", "object");
}

QPen outlinePen()
{
    return QPen(QBrush(kLabelOutlineColor), kOutlineWidth);
}

// The one place that picks the frame. It can be null, without a model or without such a frame.
const Frame *labelFrame(const Model *model)
{
    return model ? model->frame(QStringLiteral("0")) : nullptr;
}

QString printerDescription(const QPrinter *printer)
{
    if (!printer->outputFileName().isEmpty())
        return QStringLiteral("\"%1\"").arg(printer->outputFileName());
    return QStringLiteral("the printer \"%1\"").arg(printer->printerName());
}

bool printerFailed(const QPrinter *printer)
{
    return printer->printerState() == QPrinter::Error || printer->printerState() == QPrinter::Aborted;
}

// Returns false so that a caller can set the message and leave in one statement; errorMessage may
// be null.
bool fail(QString *errorMessage, const QString &message)
{
    if (errorMessage)
        *errorMessage = message;
    return false;
}

} // namespace

PageRenderer::PageRenderer(const Model *model)
{
    if (model)
        setModel(model);
}

PageRenderer::~PageRenderer() = default;

void PageRenderer::setModel(const Model *model)
{
    // The old model is let go first, or its changes would go on resetting the pages of the new
    // one.
    if (mModel)
        disconnect(mModel, nullptr, this, nullptr);
    mModel = model;
    if (mModel)
        connect(mModel, &Model::changed, this, &PageRenderer::onModelChanged);
    // The connection serves later changes; the present state has to be read once by hand.
    onModelChanged();
}

// The count is stored as given. Below 1, walk() and walkTo() do nothing.
void PageRenderer::setNCopies(int nCopies)
{
    mNCopies = nCopies;
    updateNPages();
    emit changed();
}

void PageRenderer::setStartItem(int startItem)
{
    // A negative start would read label slots before the first one.
    mStartItem = std::max(0, startItem);
    updateNPages();
    emit changed();
}

void PageRenderer::setIsCollated(bool isCollated)
{
    mIsCollated = isCollated;
    updateNPages();
    emit changed();
}

void PageRenderer::setAreGroupsContiguous(bool areGroupsContiguous)
{
    mAreGroupsContiguous = areGroupsContiguous;
    updateNPages();
    emit changed();
}

// Changes how labels look, not where they lie, so the page counts and the walk cache stay as they
// are.
void PageRenderer::setPrintOutlines(bool printOutlines)
{
    mPrintOutlines = printOutlines;
    emit changed();
}

void PageRenderer::setPrintCropMarks(bool printCropMarks)
{
    mPrintCropMarks = printCropMarks;
    emit changed();
}

void PageRenderer::setPrintReverse(bool printReverse)
{
    mPrintReverse = printReverse;
    emit changed();
}

void PageRenderer::setIPage(int iPage)
{
    mIPage = iPage;
    emit changed();
}

// The filter acts on painting alone: collectProblems() still looks at all visible objects.
void PageRenderer::setObjectFilter(ObjectFilter filter)
{
    mObjectFilter = std::move(filter);
    emit changed();
}

// Entry i is the source place of record i of the full record list. An empty list means i + 1, and
// a list too short gives -1 for the rest. The numbers are built into the walk cache, so that has
// to go.
void PageRenderer::setRecordNumbers(const QList<int> &numbers)
{
    mRecordNumbers = numbers;
    invalidate();
    emit changed();
}

// 0 turns the grid off, and a negative value counts as 0.
void PageRenderer::setDotGrid(int dotsPerInch)
{
    dotsPerInch = std::max(0, dotsPerInch);
    if (dotsPerInch == mDotGridDpi)
        return;
    mDotGridDpi = dotsPerInch;
    emit changed();
}

QTransform PageRenderer::designTransform(const Model &model, bool printReverse)
{
    QTransform transform;
    // Qt applies the later call to a point first, so the shift comes before the turn: at a width
    // of 100, (x, y) goes to (y, 100 - x), and the design's left edge ends up at the bottom.
    if (model.rotate()) {
        transform.rotate(-90.0);
        transform.translate(-model.w().pt(), 0);
    }
    // The mirror acts in the document's own coordinates, before the rotation.
    if (printReverse) {
        // Turns x into width - x: at a width of 100, 10 becomes 90.
        transform.translate(model.w().pt(), 0);
        transform.scale(-1, 1);
    }
    return transform;
}

QRectF PageRenderer::pageRect() const
{
    if (!mModel)
        return QRectF();
    const Template *tmplate = mModel->tmplate();
    return QRectF(0, 0, tmplate->pageWidth().pt(), tmplate->pageHeight().pt());
}

// Copies what the page arithmetic needs from the model. The frame and the merge have to be read
// before updateNPages(), which counts with them.
void PageRenderer::onModelChanged()
{
    mMerge = mModel ? mModel->merge() : nullptr;
    const Frame *frame = labelFrame(mModel);
    mOrigins = frame ? frame->getOrigins() : QList<Point>();
    mNLabelsPerPage = frame ? frame->nLabels() : 0;
    // A merge::None object counts as no merge at all, so the copies are then the only labels.
    mIsMerge = mMerge && !dynamic_cast<const merge::None *>(mMerge);
    updateNPages();
    emit changed();
}

// Works out the groups and the last position from the settings. It has to run after a change to
// the copies, start, order or model, and it also drops noted problems.
void PageRenderer::updateNPages()
{
    invalidate();
    if (!mModel) {
        mNPages = 0;
        return;
    }
    if (!mIsMerge) {
        mNItems = mNCopies;
        mNGroups = 1;
        mNItemsPerGroup = mNCopies;
        // mLastItem is a position, not an item number: it includes the skipped start slots. Start
        // 4 with 10 copies gives 13, which at 6 labels a page makes 13 / 6 + 1 = 3 pages.
        mLastItem = mStartItem + mNCopies - 1;
    } else {
        const int nRecords = mMerge->nSelectedRecords();
        // Collated, a group is one pass through the records; otherwise it is all copies of one
        // record. Three records in two copies give 2 groups of 3 (1 2 3 1 2 3) or 3 groups of 2 (1
        // 1 2 2 3 3).
        mNGroups = mIsCollated ? mNCopies : nRecords;
        mNItemsPerGroup = mIsCollated ? nRecords : mNCopies;
        mNItems = mNGroups * mNItemsPerGroup;
        if (mAreGroupsContiguous) {
            mLastItem = mStartItem + mNItems - 1;
        } else if (mNLabelsPerPage > 0) {
            // Here each group begins on a new page, at the same start slot. Start 2, 5 labels a
            // group and 6 a page need (2 + 5 - 1) / 6 + 1 = 2 pages a group; with 3 groups the
            // last position is 6 + 6 * 2 * 2 = 30, on the sixth page.
            mNPagesPerGroup = (mStartItem + mNItemsPerGroup - 1) / mNLabelsPerPage + 1;
            mLastItem = mStartItem + mNItemsPerGroup - 1 + mNLabelsPerPage * mNPagesPerGroup * (mNGroups - 1);
        }
    }
    // A frame without labels still gives one page, which shows only crop marks.
    mNPages = mNLabelsPerPage > 0 ? mLastItem / mNLabelsPerPage + 1 : 1;
}

// Gives the slot of an item counted over all pages. With start 2, 5 labels a group, 6 a page and 2
// pages a group, item 7 is the third of group 1: 2 + 12 + 2 = 16, so page 2, slot 4, counted from
// 0. The result grows with the item, and walk() relies on that when it stops at the first label
// past its last page.
int PageRenderer::position(int item) const
{
    if (!mIsMerge || mAreGroupsContiguous || mNItemsPerGroup <= 0)
        return mStartItem + item;
    const int group = item / mNItemsPerGroup;
    return mStartItem + mNPagesPerGroup * group * mNLabelsPerPage + item % mNItemsPerGroup;
}

// Drops what was derived, including problems already found. mRecordNumbers stays, as it is a
// setting.
void PageRenderer::invalidate()
{
    mWalkValid = false;
    mPageStarts.clear();
    mSelectedRecords.clear();
    mSelectedRecordNumbers.clear();
    mBaseRecords.clear();
    mBaseVariables.clear();
    mSourceProblem.clear();
    mPageProblems.clear();
}

// Makes sure the records, their numbers and the first page start match the document. It needs a
// model, so callers check for one first.
void PageRenderer::ensureWalkCache() const
{
    const Variables &documentVariables = *mModel->constVariables();
    // Copies share their data until one side changes; a document edit that bypassed the
    // change signal still shows as data no longer shared.
    bool current = mWalkValid && mBaseVariables.isSharedWith(documentVariables);
    if (current && mIsMerge)
        current = mBaseRecords.isSharedWith(mMerge->recordList());
    if (current)
        return;

    // Keeping these copies is what lets the next call see by sharing whether the document has
    // changed.
    mBaseVariables = documentVariables;
    mSelectedRecordNumbers.clear();
    if (mIsMerge) {
        mBaseRecords = mMerge->recordList();
        // One recordIndex is used for both mSelectedRecords and mSelectedRecordNumbers, so the two
        // have to stay in the same order.
        mSelectedRecords = mMerge->selectedRecords();
        // A problem names the record by its place in the source, whatever is unticked.
        for (int i = 0; i < mBaseRecords.size(); ++i) {
            if (mBaseRecords.at(i).isSelected())
                mSelectedRecordNumbers.append(mRecordNumbers.isEmpty() ? i + 1 : mRecordNumbers.value(i, -1));
        }
    } else {
        mBaseRecords.clear();
        mSelectedRecords.clear();
    }
    mPageStarts.clear();
    // Page 0 starts at item 0 with the document's own variables. walk() and walkTo() count on at
    // least this entry.
    mPageStarts.append(PageStart { 0, mBaseVariables });
    mWalkValid = true;
}

// Besides the document, the settings that place labels have to be equal too, because the page
// starts are taken over as they are.
void PageRenderer::adoptWalk(const PageRenderer &from, int page) const
{
    // What ensureWalkCache() builds, taken from a renderer of an equal document: the records
    // are shared, not listed again.
    mBaseVariables = *mModel->constVariables();
    mBaseRecords = from.mBaseRecords;
    mSelectedRecords = from.mSelectedRecords;
    mSelectedRecordNumbers = from.mSelectedRecordNumbers;
    // Starts after the page are left out; page 4 takes five entries at most.
    mPageStarts = from.mPageStarts.mid(0, std::min<qsizetype>(from.mPageStarts.size(), page + 1));
    mWalkValid = from.mWalkValid;
}

// Moves the variables from the given item to the next. Callers have made sure that there are
// labels on a page.
void PageRenderer::advanceVariables(Variables *variables, int item) const
{
    variables->incrementVariablesOnItem();
    if (!mIsMerge) {
        variables->incrementVariablesOnCopy();
    } else if (mIsCollated) {
        // A collated copy is complete after its last record: with 3 records, after items 2 and 5.
        if (item % mNItemsPerGroup == mNItemsPerGroup - 1)
            variables->incrementVariablesOnCopy();
    } else {
        // Here each label is a copy of its record. After the last one the per-copy variables go
        // back, so the next record starts its copies afresh.
        variables->incrementVariablesOnCopy();
        if (item % mNItemsPerGroup == mNItemsPerGroup - 1)
            variables->resetOnCopyVariables();
    }
    if (position(item + 1) % mNLabelsPerPage == 0)
        variables->incrementVariablesOnPage();
}

// Only ever sets the message; print() and invalidate() are what clear it.
void PageRenderer::noteSourceProblem() const
{
    if (mIsMerge && !mMerge->lastError().isEmpty())
        mSourceProblem = mMerge->lastError();
}

void PageRenderer::printPage(QPainter *painter) const
{
    printPage(painter, mIPage);
}

void PageRenderer::printPage(QPainter *painter, int page) const
{
    if (painter)
        visitPage(painter, page);
}

// Takes the same way as printing but without a painter, so it finds the same problems.
void PageRenderer::checkPage(int page) const
{
    visitPage(nullptr, page);
}

// A null painter means check only. Problems are collected in either case.
void PageRenderer::visitPage(QPainter *painter, int page) const
{
    if (!mModel)
        return;
    if (painter) {
        painter->save();
        if (mPrintCropMarks)
            paintCropMarks(painter);
    }

    // Asked before the walk, because a source that could not be read may give no records and so no
    // label to visit.
    noteSourceProblem();
    QList<OutputProblem> problems;
    // The painter maps page points to its device here.
    DotGrid dotGrid;
    // One dot is 72 / dpi points, 0.24 at 300 dpi. The transform is taken before any label moves
    // the painter, so all labels of the page share one grid.
    if (painter && mDotGridDpi > 0)
        dotGrid.dotsToWorld
            = QTransform::fromScale(72.0 / mDotGridDpi, 72.0 / mDotGridDpi) * painter->worldTransform();

    walk(page, page,
        [&](int item, int pos, int recordIndex, const merge::Record &record, const Variables &variables) {
            collectProblems(page, item, recordIndex, record, variables, &problems);
            if (painter)
                paintLabel(
                    painter, pos % mNLabelsPerPage, record, variables, mDotGridDpi > 0 ? &dotGrid : nullptr);
        });

    // Problems are kept by page: visiting a page again replaces its old ones, and a page that now
    // has none loses its entry.
    if (problems.isEmpty())
        mPageProblems.remove(page);
    else
        mPageProblems.insert(page, problems);
    if (painter)
        painter->restore();
}

// Calls visit for the labels on firstPage to lastPage in item order. The variables handed over are
// the walk's own and change after the call, so a visitor that keeps them has to copy. Without
// copies, labels or items nothing is visited.
void PageRenderer::walk(int firstPage, int lastPage, const LabelVisit &visit) const
{
    if (mNCopies < 1 || firstPage < 0 || lastPage < firstPage || mNLabelsPerPage <= 0 || mNItems <= 0)
        return;
    ensureWalkCache();

    // Resume from the nearest known page start at or before the first page.
    const int known = int(std::min<qsizetype>(firstPage, mPageStarts.size() - 1));
    Variables variables;
    // Assigns just the map inside Variables, through its base class.
    static_cast<QMap<QString, Variable> &>(variables) = mPageStarts[known].variables;
    static const merge::Record kNoRecord;

    for (int item = mPageStarts[known].item; item < mNItems; ++item) {
        const int pos = position(item);
        const int itemPage = pos / mNLabelsPerPage;
        // Notes the variables before this item steps them, which is the state its page starts
        // with. With start 8 and 6 labels a page, item 0 lies on page 1, so the loop adds item 0
        // for that page too.
        while (mPageStarts.size() <= itemPage)
            mPageStarts.append(PageStart { item, variables });
        // Leaves after the next page's start has been noted, so a walk of that page can begin
        // right there.
        if (itemPage > lastPage)
            break;
        if (itemPage >= firstPage) {
            int recordIndex = -1;
            if (mIsMerge) {
                // For 3 records in 2 copies, item 4 is record 4 % 3 = 1 when collated and 4 / 2 =
                // 2 otherwise.
                recordIndex = mIsCollated ? item % mNItemsPerGroup : item / mNItemsPerGroup;
                // Records that changed without a signal: the counts are stale, stop.
                if (recordIndex >= mSelectedRecords.size())
                    break;
            }
            const merge::Record &record = recordIndex >= 0 ? mSelectedRecords.at(recordIndex) : kNoRecord;
            visit(item, pos, recordIndex, record, variables);
        }
        // Also runs for labels before firstPage, since their steps decide the values on later
        // pages.
        advanceVariables(&variables, item);
    }
}

QList<PageRenderer::Label> PageRenderer::labels(int firstPage, int lastPage) const
{
    QList<Label> result;
    if (!mModel)
        return result;
    walk(firstPage, lastPage,
        [&](int item, int pos, int recordIndex, const merge::Record &record, const Variables &variables) {
            // The record and the variables are copied, so the list stays usable after the walk and
            // can feed printLabel().
            result.append(Label { item, pos / mNLabelsPerPage, pos % mNLabelsPerPage, recordIndex, record,
                variables });
        });
    return result;
}

// Paints one entry of labels(), without crop marks or a check for problems. The painter must not
// be null and has to map page points to its device already, as the dot grid is taken from it.
void PageRenderer::printLabel(QPainter *painter, const Label &label) const
{
    if (!mModel)
        return;
    Variables variables;
    static_cast<QMap<QString, Variable> &>(variables) = label.variables;
    DotGrid dotGrid;
    if (mDotGridDpi > 0)
        dotGrid.dotsToWorld
            = QTransform::fromScale(72.0 / mDotGridDpi, 72.0 / mDotGridDpi) * painter->worldTransform();
    paintLabel(painter, label.slot, label.record, variables, mDotGridDpi > 0 ? &dotGrid : nullptr);
}

// Adds at most one problem per visible object. The extent is tested first; the object itself is
// asked only when that is in range.
void PageRenderer::collectProblems(int page, int item, int recordIndex, const merge::Record &record,
    const Variables &variables, QList<OutputProblem> *problems) const
{
    const QList<ModelObject *> &objects = mModel->objectList();
    for (int i = 0; i < objects.size(); ++i) {
        const ModelObject *object = objects.at(i);
        if (!object->isVisible())
            continue;
        QString message;
        // Output cannot hold such numbers (the PDF writer writes them as garbage). Written so
        // that a NaN lies past as well.
        const Region extent = object->getExtent();
        bool past = false;
        double reach = 0;
        for (const Distance edge : { extent.x1(), extent.x2(), extent.y1(), extent.y2() }) {
            past = past || !(fabs(edge) <= Paper::maxLength());
            reach = std::max(reach, std::abs(edge.pt()));
        }
        if (past)
            message = tr("Position or size past any paper (%1 mm from the label's corner)")
                          .arg(QString::number(Distance::pt(reach).mm(), 'g', 6));
        else
            message = object->outputProblem(record, variables);
        if (message.isEmpty())
            continue;
        // Gives -1 without a merge record, and the place is then told without a record.
        const int recordNumber = recordIndex >= 0 ? mSelectedRecordNumbers.value(recordIndex, -1) : -1;
        problems->append(OutputProblem {
            page, item, recordIndex, i, object->id(), message, recordNumber, objectKindWord(*object) });
    }
}

void PageRenderer::paintLabel(QPainter *painter, int slot, const merge::Record &record,
    const Variables &variables, const DotGrid *dotGrid) const
{
    // Without a frame onModelChanged() leaves mOrigins empty, so this also returns before the
    // frame is used.
    if (slot < 0 || slot >= mOrigins.size())
        return;
    const Frame *frame = labelFrame(mModel);
    const Point &origin = mOrigins.at(slot);

    // One save for the whole label: in a PDF every restore writes the graphics state again.
    painter->save();
    painter->translate(origin.x().pt(), origin.y().pt());
    // Kept before the design is turned or mirrored, because the outline below needs the plain
    // label coordinates.
    const QTransform labelTransform = painter->worldTransform();
    // The clip path belongs to the frame, not to the design, so it is set before the design
    // transform.
    if (mClipToLabel)
        painter->setClipPath(frame->clipPath(), Qt::ReplaceClip);
    const QTransform design = designTransform(*mModel, mPrintReverse);
    if (!design.isIdentity())
        painter->setTransform(design, true);
    // With a filter the objects are drawn one by one in list order, which keeps the lower ones
    // below.
    if (mObjectFilter) {
        for (const ModelObject *object : mModel->objectList()) {
            if (object && mObjectFilter(*object))
                object->draw(painter, false, record, variables, dotGrid);
        }
    } else {
        mModel->draw(painter, false, record, variables, dotGrid);
    }

    if (mPrintOutlines) {
        // The outline is drawn in the label's own place, unclipped.
        painter->setTransform(labelTransform);
        // Half of the line's width falls outside the path, and the label's clip would cut it away.
        painter->setClipping(false);
        painter->setPen(outlinePen());
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(frame->path());
    }
    painter->restore();
}

// Each column of a layout gets marks above and below the block at both label edges, and each row
// gets them left and right. None are drawn between neighbouring labels.
void PageRenderer::paintCropMarks(QPainter *painter) const
{
    const Frame *frame = labelFrame(mModel);
    if (!frame)
        return;
    const Distance w = frame->w();
    const Distance h = frame->h();
    const Distance pageW = mModel->tmplate()->pageWidth();
    const Distance pageH = mModel->tmplate()->pageHeight();
    const Distance g = kCropMarkGap;
    const Distance len = kCropMarkLength;
    const Distance zero;

    painter->save();
    painter->setPen(outlinePen());
    painter->setBrush(Qt::NoBrush);
    // Marks are drawn on whole points.
    auto line = [painter](Distance x1, Distance y1, Distance x2, Distance y2) {
        // The conversion cuts off the fraction: 33.75 is drawn at 33.
        painter->drawLine(QLineF(int(x1.pt()), int(y1.pt()), int(x2.pt()), int(y2.pt())));
    };

    for (const Layout &layout : frame->layouts()) {
        const Distance x0 = layout.x0();
        const Distance y0 = layout.y0();
        const Distance dx = layout.dx();
        const Distance dy = layout.dy();
        const int nx = layout.nx();
        const int ny = layout.ny();

        for (int i = 0; i < nx; ++i) {
            const Distance xl = x0 + double(i) * dx;
            const Distance xr = xl + w;
            // With the top row at 36 points the mark runs from 33.75 up to 15.75. At 10 points it
            // runs from 7.75 and stops at the page edge, 0.
            const Distance a = max(y0 - g, zero);
            const Distance b = max(a - len, zero);
            // Starts from the lower edge of the last row: y0 36, ten rows 72 apart and 72 high
            // give 36 + 648 + 72 = 756, and the gap makes it 758.25.
            const Distance c = min(y0 + double(ny - 1) * dy + h + g, pageH);
            const Distance d = min(c + len, pageH);
            line(xl, a, xl, b);
            line(xr, a, xr, b);
            line(xl, c, xl, d);
            line(xr, c, xr, d);
        }
        // The same sums for rows, with x in place of y.
        for (int j = 0; j < ny; ++j) {
            const Distance yt = y0 + double(j) * dy;
            const Distance yb = yt + h;
            const Distance e = max(x0 - g, zero);
            const Distance f = max(e - len, zero);
            const Distance m = min(x0 + double(nx - 1) * dx + w + g, pageW);
            const Distance n = min(m + len, pageW);
            line(e, yt, f, yt);
            line(e, yb, f, yb);
            line(m, yt, n, yt);
            line(m, yb, n, yb);
        }
    }
    painter->restore();
}

// The source problem comes first and has no place. Only pages painted or checked since the last
// clearing can contribute.
QList<OutputProblem> PageRenderer::problems() const
{
    QList<OutputProblem> all;
    if (!mSourceProblem.isEmpty()) {
        OutputProblem source;
        source.message = mSourceProblem;
        all.append(source);
    }
    for (const QList<OutputProblem> &page : mPageProblems)
        all.append(page);
    return all;
}

// The printer must not be null. Calling printPages() directly does not clear earlier problems, so
// several ranges can add up to one list.
bool PageRenderer::print(QPrinter *printer, QString *errorMessage) const
{
    // Problems are those of this run only.
    mSourceProblem.clear();
    mPageProblems.clear();
    return printPages(printer, 0, mNPages - 1, printerDescription(printer), errorMessage);
}

// The page size and margins are set before the painter begins, so that the first page already has
// them. A run without pages returns true and leaves the device without a painter.
bool PageRenderer::printPages(QPagedPaintDevice *device, int firstPage, int lastPage, const QString &description,
    QString *errorMessage) const
{
    if (!mModel)
        return fail(errorMessage, tr("There is no label document to print."));
    const QRectF page = pageRect();
    if (page.width() <= 0 || page.height() <= 0)
        return fail(errorMessage, tr("The template \"%1\" has no page size.").arg(mModel->tmplate()->name()));

    // Null for a device that is no QPrinter. The checks of the printer's state are then skipped,
    // and failures show through newPage() and end() alone.
    auto *printer = dynamic_cast<QPrinter *>(device);
    const QPageSize pageSize(page.size(), QPageSize::Point, QString(), QPageSize::FuzzyMatch);
    if (!device->setPageSize(pageSize))
        return fail(errorMessage,
            tr("%1 does not accept the page size %2 x %3 pt.")
                .arg(description, QString::number(page.width()), QString::number(page.height())));
    // Puts the origin at the paper's corner instead of the printable area's, which the label
    // origins count from.
    if (printer)
        printer->setFullPage(true);
    if (!device->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point))
        return fail(errorMessage, tr("%1 does not accept zero page margins.").arg(description));

    // A run without pages still tells why, when its records could not be read.
    noteSourceProblem();
    if (mNPages < 1 || lastPage < firstPage)
        return true;

    const auto failed = [printer] { return printer && printerFailed(printer); };
    QPainter painter;
    if (!painter.begin(device))
        return fail(errorMessage, tr("Cannot start printing to %1.").arg(description));
    // Qt's PDF engine starts from a pen and brush of its own, and the painter hands on only
    // changes from its default ones: a first stroke with the default pen (black, 1 pt) would be
    // drawn as the engine's hairline. Changing both once makes the first drawing hand them on.
    painter.setPen(Qt::NoPen);
    painter.setPen(QPen());
    painter.setBrush(Qt::SolidPattern);
    painter.setBrush(Qt::NoBrush);
    // Points to device pixels at the device's own resolution. The paper's size in device pixels
    // is of a page rounded to whole points, so it would scale a page of fractional points (a
    // 118 mm sheet) a little short, and its labels would drift from their places.
    painter.scale(device->logicalDpiX() / 72.0, device->logicalDpiY() / 72.0);

    for (int i = firstPage; i <= lastPage; ++i) {
        // begin() has already opened the first page, so a new one is needed only from the second
        // on.
        if (i > firstPage && !device->newPage()) {
            painter.end();
            return fail(errorMessage,
                tr("Cannot start page %1 of %2 on %3.").arg(i + 1).arg(mNPages).arg(description));
        }
        printPage(&painter, i);
        // Asked after each page, so a cancelled or broken job stops there and the message can name
        // the page.
        if (failed()) {
            painter.end();
            return fail(errorMessage,
                tr("Printing to %1 failed on page %2 of %3.")
                    .arg(description, QString::number(i + 1), QString::number(mNPages)));
        }
    }
    // end() comes first so that it runs in any case; it finishes the output, and the printer may
    // report an error only then.
    if (!painter.end() || failed())
        return fail(errorMessage, tr("Printing to %1 did not complete.").arg(description));
    return true;
}

// Fills in the page starts up to the page without visiting a label, going on from the last known
// one. adoptWalk() can then hand them to other renderers. If the items end earlier, the list stays
// shorter.
void PageRenderer::walkTo(int page) const
{
    if (!mModel || mNCopies < 1 || mNLabelsPerPage <= 0 || mNItems <= 0 || page < 0)
        return;
    ensureWalkCache();
    if (page < mPageStarts.size())
        return;
    Variables variables;
    static_cast<QMap<QString, Variable> &>(variables) = mPageStarts.last().variables;
    for (int item = mPageStarts.last().item; item < mNItems; ++item) {
        const int itemPage = position(item) / mNLabelsPerPage;
        while (mPageStarts.size() <= itemPage)
            mPageStarts.append(PageStart { item, variables });
        if (itemPage > page)
            return;
        advanceVariables(&variables, item);
    }
}

} // namespace quorvel::model
