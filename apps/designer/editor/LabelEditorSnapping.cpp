// Snapping of the pointer to the grid and guides, of moved selections and resize handles to
// other objects and the label, and the user guides themselves.
//
// The snap distance is 8 screen pixels. Every search starts one point beyond it and takes a
// candidate only when strictly nearer, so of two equally near candidates the first wins.

#include "editor/LabelEditor.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/Settings.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

using model::Distance;
using model::ModelObject;
using model::Settings;

namespace {

// The extent of a frame on one axis, with low at most equal to high.
struct Span
{
    Distance low;
    Distance centre;
    Distance high;
};

// Sorts the two ends, because a line can have a negative size: x0 50 with width -30 gives low 20,
// centre 35, high 50.
Span objectSpan(const ModelObject *object, bool horizontal)
{
    const Distance start = horizontal ? object->x0() : object->y0();
    const Distance end = start + (horizontal ? object->w() : object->h());
    const Distance low = model::min(start, end);
    const Distance high = model::max(start, end);
    return { low, (low + high) / 2.0, high };
}

// The extent of the selected objects' frames on one axis; all zero for an empty selection.
Span selectionSpan(const QList<ModelObject *> &selection, bool horizontal)
{
    if (selection.isEmpty())
        return {};
    // Starts from the first object; starting from zeros would stretch the span to the label's
    // origin.
    Span span = objectSpan(selection.first(), horizontal);
    for (const ModelObject *object : selection) {
        const Span s = objectSpan(object, horizontal);
        span.low = model::min(span.low, s.low);
        span.high = model::max(span.high, s.high);
    }
    span.centre = (span.low + span.high) / 2.0;
    return span;
}

// Values below 0 become 0, above the limit the limit; equal values stay separate guides.
void clampAndSortGuides(QList<Distance> &guides, Distance limit)
{
    // Raising the limit to at least 0 keeps the bounds in order, which std::clamp requires.
    for (Distance &guide : guides)
        guide = std::clamp(guide, Distance(), model::max(limit, Distance()));
    // Sorting can change which guide an index means, so an index must not be kept across this
    // call.
    std::sort(guides.begin(), guides.end());
}

// Index of the nearest guide within the snap distance, lowest index on ties; -1 for none.
int nearestGuideIndex(const QList<Distance> &guides, Distance value, Distance tolerance)
{
    // A guide exactly at the tolerance still counts. The strict comparison with best keeps the
    // lowest index among equal guides.
    int index = -1;
    double best = tolerance.pt() + 1;
    for (int i = 0; i < guides.size(); ++i) {
        const double d = std::fabs((guides.at(i) - value).pt());
        if (d <= tolerance.pt() && d < best) {
            best = d;
            index = i;
        }
    }
    return index;
}

} // namespace

// Grid and guides

Distance LabelEditor::snapX(Distance x) const
{
    if (!mModel)
        return x;
    const double tolerance = snapDistance().pt();
    double best = tolerance + 1;
    Distance result = x;

    const double spacing = Settings::gridSpacing().pt();
    if (mSnapToGrid && spacing > 0) {
        // The subdivision lines snap as well: spacing 20 with 4 subdivisions gives a step of 5. A
        // count below 1 is taken as 1, which avoids dividing by zero.
        const double step = spacing / std::max(1, Settings::gridSubdivisionCount());
        // A centred grid has a line through the middle of the label. With width 108 and step 5 the
        // offset is 54 mod 5 = 4, so the lines lie at 4, 9, 14 and on through 54.
        const double offset = isGridCentered() ? std::fmod(mModel->w().pt() / 2, step) : 0.0;
        // The nearest line: with offset 4 and step 5, x 12 gives round(1.6) = 2 and the line at
        // 14, 2 pt away.
        const double line = offset + step * std::round((x.pt() - offset) / step);
        const double d = std::fabs(line - x.pt());
        if (d <= tolerance) {
            result = Distance::pt(line);
            best = d;
        }
    }
    if (mSnapToGuides) {
        // Goes on from the distance the grid left in best, so a guide must be strictly nearer than
        // the grid line to replace it.
        for (Distance guide : mVerticalGuides) {
            const double d = std::fabs((guide - x).pt());
            if (d <= tolerance && d < best) {
                result = guide;
                best = d;
            }
        }
    }
    return result;
}

// The same search as snapX with the label's height and the horizontal guides. The two must be
// changed together, or the axes would snap differently.
Distance LabelEditor::snapY(Distance y) const
{
    if (!mModel)
        return y;
    const double tolerance = snapDistance().pt();
    double best = tolerance + 1;
    Distance result = y;

    const double spacing = Settings::gridSpacing().pt();
    if (mSnapToGrid && spacing > 0) {
        const double step = spacing / std::max(1, Settings::gridSubdivisionCount());
        const double offset = isGridCentered() ? std::fmod(mModel->h().pt() / 2, step) : 0.0;
        const double line = offset + step * std::round((y.pt() - offset) / step);
        const double d = std::fabs(line - y.pt());
        if (d <= tolerance) {
            result = Distance::pt(line);
            best = d;
        }
    }
    if (mSnapToGuides) {
        for (Distance guide : mHorizontalGuides) {
            const double d = std::fabs((guide - y).pt());
            if (d <= tolerance && d < best) {
                result = guide;
                best = d;
            }
        }
    }
    return result;
}

// Objects

Distance LabelEditor::snapCoordinateToObjects(Distance value, const QList<Distance> &coordinates,
    const QList<ModelObject *> &excluded, bool horizontal, Distance *snappedTo) const
{
    // With nothing to do, value comes back unchanged and snappedTo is not written, so callers may
    // read it only when the result differs from value.
    if (!mModel || !mSnapToObjects || coordinates.isEmpty())
        return value;

    // The label's edges and centre, then each other visible object's frame edges and centre.
    const Distance length = horizontal ? mModel->w() : mModel->h();
    QList<Distance> targets { Distance(), length / 2.0, length };
    for (const ModelObject *object : mModel->objectList()) {
        if (!object->isVisible() || excluded.contains(const_cast<ModelObject *>(object)))
            continue;
        const Span span = objectSpan(object, horizontal);
        targets << span.low << span.centre << span.high;
    }

    const double tolerance = snapDistance().pt();
    double best = tolerance + 1;
    Distance result = value;
    for (Distance coordinate : coordinates) {
        for (Distance target : targets) {
            const double d = std::fabs((target - coordinate).pt());
            if (d < best && d <= tolerance) {
                // The shift that brings the coordinate onto the target is applied to value. With
                // value 100, an edge at 130 and a target at 133, the result is 103.
                result = value + (target - coordinate);
                best = d;
                if (snappedTo)
                    *snappedTo = target;
            }
        }
    }
    return result;
}

// Looks for a gap between two neighbouring objects in which the selection would sit with equal
// space on both sides, and returns the pointer value that puts it there. It needs two unselected
// visible objects; without a gap in reach, value comes back unchanged.
Distance LabelEditor::snapMoveToEqualSpacing(Distance value, Distance last, bool horizontal) const
{
    if (!mModel || !mSnapToObjects)
        return value;
    const QList<ModelObject *> selection = mModel->getSelection();
    if (selection.isEmpty())
        return value;

    const Span moving = selectionSpan(selection, horizontal);
    const Distance width = moving.high - moving.low;
    // Where the low edge would be after this step: with last 100, value 110 and low 20 it is 30.
    // The objects themselves have not moved yet.
    const Distance movedLow = value - last + moving.low;

    QList<Span> others;
    for (const ModelObject *object : mModel->objectList()) {
        if (object->isVisible() && !object->isSelected())
            others.append(objectSpan(object, horizontal));
    }
    if (others.size() < 2)
        return value;
    // Sorted by low edge so that neighbours in the list bound a gap; the stable sort keeps the
    // model's order for equal edges.
    std::stable_sort(
        others.begin(), others.end(), [](const Span &a, const Span &b) { return a.low < b.low; });

    const double tolerance = snapDistance().pt();
    double best = tolerance + 1;
    Distance result = value;
    for (int i = 0; i + 1 < others.size(); ++i) {
        const Distance gapStart = others.at(i).high;
        const Distance gapEnd = others.at(i + 1).low;
        // Skips gaps that are too narrow, and overlapping neighbours too, whose gap is negative.
        if (width > gapEnd - gapStart)
            continue;
        // The shift that centres the selection in the gap.
        const Distance shift = gapStart + ((gapEnd - gapStart) - width) / 2.0 - movedLow;
        // Example: a gap from 50 to 110 and width 20 put the low edge at 50 + 20 = 70. If it would
        // land at 67, the shift is 3.
        const double d = std::fabs(shift.pt());
        if (d <= tolerance && d < best) {
            result = value + shift;
            best = d;
        }
    }
    return result;
}

// Snaps one step of a move and sets the indicator for it. Two candidates compete: lining up an
// edge or centre with a target, and equal spacing in a gap. Returns the pointer position to use,
// from which the caller works out the move.
Distance LabelEditor::snapMoveX(Distance x, Distance lastX)
{
    const QList<ModelObject *> selection = mModel ? mModel->getSelection() : QList<ModelObject *>();
    if (!mModel || !mSnapToObjects || selection.isEmpty()) {
        mSnapIndicatorXVisible = false;
        return x;
    }

    const Span span = selectionSpan(selection, true);
    // The selection is still at its old place, so the step is added to its edges and centre before
    // they are compared.
    const Distance delta = x - lastX;
    Distance target;
    const Distance edge = snapCoordinateToObjects(
        x, { span.low + delta, span.centre + delta, span.high + delta }, selection, true, &target);
    const Distance spaced = snapMoveToEqualSpacing(x, lastX, true);

    Distance result = x;
    Distance indicator;
    const bool edgeFound = edge != x;
    const bool spacedFound = spaced != x;
    // Equal spacing wins only if it needs a strictly smaller shift; on a tie the alignment is
    // used.
    if (spacedFound && (!edgeFound || model::fabs(spaced - x) < model::fabs(edge - x))) {
        result = spaced;
        // An equal spacing has no target line, so the indicator marks the selection's new low
        // edge.
        indicator = span.low + (spaced - lastX);
    } else if (edgeFound) {
        result = edge;
        indicator = target;
    }
    mSnapIndicatorXVisible = result != x;
    if (mSnapIndicatorXVisible)
        mSnapIndicatorX = indicator;
    return result;
}

// The vertical twin of snapMoveX, with its own indicator, so each axis may snap by a different
// rule in the same step.
Distance LabelEditor::snapMoveY(Distance y, Distance lastY)
{
    const QList<ModelObject *> selection = mModel ? mModel->getSelection() : QList<ModelObject *>();
    if (!mModel || !mSnapToObjects || selection.isEmpty()) {
        mSnapIndicatorYVisible = false;
        return y;
    }

    const Span span = selectionSpan(selection, false);
    const Distance delta = y - lastY;
    Distance target;
    const Distance edge = snapCoordinateToObjects(
        y, { span.low + delta, span.centre + delta, span.high + delta }, selection, false, &target);
    const Distance spaced = snapMoveToEqualSpacing(y, lastY, false);

    Distance result = y;
    Distance indicator;
    const bool edgeFound = edge != y;
    const bool spacedFound = spaced != y;
    if (spacedFound && (!edgeFound || model::fabs(spaced - y) < model::fabs(edge - y))) {
        result = spaced;
        indicator = span.low + (spaced - lastY);
    } else if (edgeFound) {
        result = edge;
        indicator = target;
    }
    mSnapIndicatorYVisible = result != y;
    if (mSnapIndicatorYVisible)
        mSnapIndicatorY = indicator;
    return result;
}

void LabelEditor::clearSnapIndicators()
{
    // Called on most mouse moves; returning early avoids a repaint when no indicator is shown.
    if (!mSnapIndicatorXVisible && !mSnapIndicatorYVisible)
        return;
    mSnapIndicatorXVisible = false;
    mSnapIndicatorYVisible = false;
    update();
}

// Guides

void LabelEditor::addVerticalGuide(Distance x)
{
    mVerticalGuides.append(x);
    // Pulls the new guide onto the label and sorts the list, so the guide need not end up last.
    normalizeGuides();
    update();
}

void LabelEditor::addHorizontalGuide(Distance y)
{
    mHorizontalGuides.append(y);
    normalizeGuides();
    update();
}

void LabelEditor::clearGuides()
{
    mVerticalGuides.clear();
    mHorizontalGuides.clear();
    update();
}

// Needs the model for the label's size. Each guide list is limited by the dimension it runs
// across: vertical guides by the width, horizontal ones by the height.
void LabelEditor::normalizeGuides()
{
    if (!mModel)
        return;
    clampAndSortGuides(mVerticalGuides, mModel->w());
    clampAndSortGuides(mHorizontalGuides, mModel->h());
}

// Returns -1 for no guide in reach. The index holds only until the list is next sorted or changed.
int LabelEditor::verticalGuideIndexAt(Distance x) const
{
    return nearestGuideIndex(mVerticalGuides, x, snapDistance());
}

int LabelEditor::horizontalGuideIndexAt(Distance y) const
{
    return nearestGuideIndex(mHorizontalGuides, y, snapDistance());
}

// The index must come from the matching list, as mGuideDragVertical decides which list the later
// steps change.
void LabelEditor::beginGuideDrag(bool vertical, int index)
{
    mGuideDragVertical = vertical;
    mGuideDragIndex = index;
    mState = DragGuide;
    setCursor(vertical ? Qt::SplitHCursor : Qt::SplitVCursor);
}

void LabelEditor::updateGuideDrag(Distance x, Distance y)
{
    // The list is not sorted during the drag, so the index keeps meaning the same guide even when
    // it passes another.
    QList<Distance> &guides = mGuideDragVertical ? mVerticalGuides : mHorizontalGuides;
    if (mGuideDragIndex < 0 || mGuideDragIndex >= guides.size())
        return;
    // Unsnapped and unclamped while dragging: the guide can be pulled off the label.
    guides[mGuideDragIndex] = mGuideDragVertical ? x : y;
    update();
}

// Finishes a guide drag: a guide released outside the label is removed, one released exactly on
// the edge stays. The release point decides this alone; the guide keeps the place of the last
// move.
void LabelEditor::endGuideDrag(Distance x, Distance y)
{
    QList<Distance> &guides = mGuideDragVertical ? mVerticalGuides : mHorizontalGuides;
    if (mModel && mGuideDragIndex >= 0 && mGuideDragIndex < guides.size()) {
        const bool offLabel
            = mGuideDragVertical ? (x < Distance() || x > mModel->w()) : (y < Distance() || y > mModel->h());
        if (offLabel)
            guides.removeAt(mGuideDragIndex);
        // Comes after the removal: clamping first would pull the guide back onto the label, and
        // sorting first could make the index point at another one.
        normalizeGuides();
    }
    mState = Idle;
    // Reset even when there was nothing to drop, so a stray update finds no guide to move.
    mGuideDragIndex = -1;
    setCursor(Qt::ArrowCursor);
    update();
}

} // namespace quorvel
