// The document's operations on its selected objects.
#include "model/Model.h"

#include "model/ColorNode.h"
#include "model/ModelObject.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace quorvel::model {

namespace {

// An object with its extent taken before anything moves.
struct SelectionExtent
{
    ModelObject *object;
    // A snapshot that does not follow the object, so a shift can still be worked out from the
    // starting position after neighbours have moved.
    Region extent;
};

// Beyond any label: the start of every search for a smallest or largest edge.
constexpr Distance kFar = Distance::pt(7200);

// The near edge in points, x1 or y1. The pair is not sorted here, so callers count on extents with
// the smaller coordinate first.
double lo(const Region &r, bool horizontal)
{
    return horizontal ? r.x1().pt() : r.y1().pt();
}

double hi(const Region &r, bool horizontal)
{
    return horizontal ? r.x2().pt() : r.y2().pt();
}

// Delta is a shift in points, not a target position; the other axis gets a default Distance.
void moveAlong(ModelObject *object, bool horizontal, double delta)
{
    if (horizontal)
        object->setPositionRelative(Distance::pt(delta), Distance());
    else
        object->setPositionRelative(Distance(), Distance::pt(delta));
}

} // namespace

// Selection

void Model::selectObject(ModelObject *object)
{
    // Adds to the selection and leaves other objects as they are. A caller that wants this object
    // alone must call unselectAll() first.
    object->select();
    markSelectionChanged();
}

void Model::unselectObject(ModelObject *object)
{
    object->unselect();
    markSelectionChanged();
}

// Replaces the selection: objects outside the given list are unselected in the same pass. Pointers
// that are not in the document are ignored, and an empty list clears the selection.
void Model::selectObjects(const QList<ModelObject *> &objects)
{
    const QSet<const ModelObject *> chosen(objects.cbegin(), objects.cend());
    for (ModelObject *object : std::as_const(mObjectList))
        object->select(chosen.contains(object));
    markSelectionChanged();
}

void Model::selectAll()
{
    // Hidden objects are not just skipped but unselected, since the visible state is passed as the
    // new selected state.
    for (ModelObject *object : std::as_const(mObjectList))
        object->select(object->isVisible());
    markSelectionChanged();
}

void Model::unselectAll()
{
    for (ModelObject *object : std::as_const(mObjectList))
        object->unselect();
    markSelectionChanged();
}

void Model::selectRegion(const Region &region)
{
    // The corners may come in any order, as from a drag up or to the left: x values 100 and 20
    // give left 20 and right 100.
    const Distance left = min(region.x1(), region.x2());
    const Distance right = max(region.x1(), region.x2());
    const Distance top = min(region.y1(), region.y2());
    const Distance bottom = max(region.y1(), region.y2());
    for (ModelObject *object : std::as_const(mObjectList)) {
        if (!object->isVisible())
            continue;
        const Region e = object->getExtent();
        // An object must lie wholly inside, though touching the border counts. With left 20 and
        // right 100, an extent of 20 to 60 fits and one of 10 to 60 does not. Objects selected
        // before stay selected, as nothing is unselected here.
        if (e.x1() >= left && e.x2() <= right && e.y1() >= top && e.y2() <= bottom)
            object->select();
    }
    markSelectionChanged();
}

bool Model::isSelectionEmpty() const
{
    return std::none_of(mObjectList.cbegin(), mObjectList.cend(),
        [](const ModelObject *object) { return object->isSelected(); });
}

// True for exactly one selected object, so false for an empty selection too.
bool Model::isSelectionAtomic() const
{
    return std::count_if(mObjectList.cbegin(), mObjectList.cend(), [](const ModelObject *object) {
        return object->isSelected();
    }) == 1;
}

// The result follows the object list, hence the stacking order from bottom to top. It is a
// separate list of the same pointers, so callers may change the document's list or the selected
// states while they walk it.
QList<ModelObject *> Model::getSelection() const
{
    QList<ModelObject *> selection;
    for (ModelObject *object : mObjectList) {
        if (object->isSelected())
            selection.append(object);
    }
    return selection;
}

// First means lowest in the stacking order, not the one selected earliest. Null when nothing is
// selected.
ModelObject *Model::getFirstSelectedObject() const
{
    for (ModelObject *object : mObjectList) {
        if (object->isSelected())
            return object;
    }
    return nullptr;
}

// One capable object among the selected ones is enough, so a mixed selection still answers true;
// an empty one answers false. The fill and line queries below work the same way.
bool Model::canSelectionText() const
{
    return std::any_of(mObjectList.cbegin(), mObjectList.cend(),
        [](const ModelObject *o) { return o->isSelected() && o->canText(); });
}

bool Model::canSelectionFill() const
{
    return std::any_of(mObjectList.cbegin(), mObjectList.cend(),
        [](const ModelObject *o) { return o->isSelected() && o->canFill(); });
}

bool Model::canSelectionLineColor() const
{
    return std::any_of(mObjectList.cbegin(), mObjectList.cend(),
        [](const ModelObject *o) { return o->isSelected() && o->canLineColor(); });
}

bool Model::canSelectionLineWidth() const
{
    return std::any_of(mObjectList.cbegin(), mObjectList.cend(),
        [](const ModelObject *o) { return o->isSelected() && o->canLineWidth(); });
}

// The same threshold of two that groupSelection() checks for itself.
bool Model::canSelectionGroup() const
{
    return std::count_if(mObjectList.cbegin(), mObjectList.cend(), [](const ModelObject *object) {
        return object->isSelected();
    }) > 1;
}

// The lowest selected object decides the group; an id of 0 or less means it has none, and the
// selection then stays as it was. Otherwise the members replace the selection, so selected objects
// outside that group are dropped from it.
void Model::selectCurrentGroup()
{
    const ModelObject *first = getFirstSelectedObject();
    if (!first || first->groupId() <= 0)
        return;
    const int groupId = first->groupId();
    QList<ModelObject *> members;
    for (ModelObject *object : std::as_const(mObjectList)) {
        if (object->groupId() == groupId)
            members.append(object);
    }
    selectObjects(members);
}

// Delete, duplicate, group

void Model::deleteSelection()
{
    // The pointers must be collected before removeIf(), because afterwards the list no longer
    // leads to the objects that are to be deleted.
    const QList<ModelObject *> selection = getSelection();
    // One pass over the list, not one search per deleted object.
    mObjectList.removeIf([](const ModelObject *object) { return object->isSelected(); });
    // Runs once the deleted objects have left the list, so that they no longer count as members of
    // their groups.
    pruneUnusedGroupNames();
    for (ModelObject *object : selection) {
        object->unselect();
        // Cuts the object's signals to this document before the delete, so that its destruction
        // cannot call back into the document.
        disconnect(object, nullptr, this, nullptr);
        delete object;
    }
    markChanged();
    markSelectionChanged();
}

void Model::duplicateSelection()
{
    // The selection is fetched before any copy is added, so copies are not copied again. They end
    // up 10 pt right and down of their originals and, through selectObjects(), become the whole
    // selection, ready to be moved or duplicated once more.
    const ChangeBatch batch(this);
    const QList<ModelObject *> selection = getSelection();
    QList<ModelObject *> clones;
    for (const ModelObject *object : selection) {
        ModelObject *copy = object->clone();
        copy->setPositionRelative(Distance::pt(10), Distance::pt(10));
        addObject(copy);
        clones.append(copy);
    }
    selectObjects(clones);
}

void Model::groupSelection()
{
    const ChangeBatch batch(this);
    const QList<ModelObject *> selection = getSelection();
    if (selection.size() < 2)
        return;
    // The new id is one above the largest in the whole document, selected or not, so it cannot
    // join an existing group: ids 0, 2 and 5 give 6. With no groups yet the first id is 1, as 0
    // stands for ungrouped.
    int largest = 0;
    for (const ModelObject *object : std::as_const(mObjectList))
        largest = std::max(largest, object->groupId());
    for (ModelObject *object : selection)
        object->setGroupId(largest + 1);
    // Objects may have left older groups for the new one, so names are pruned only after the ids
    // are set.
    pruneUnusedGroupNames();
    markChanged();
}

void Model::ungroupSelection()
{
    const ChangeBatch batch(this);
    const QList<ModelObject *> selection = getSelection();
    if (selection.isEmpty())
        return;
    // Only the selected objects leave their groups; members that are not selected keep the id.
    for (ModelObject *object : selection)
        object->setGroupId(0);
    pruneUnusedGroupNames();
    markChanged();
}

// Stacking order

void Model::raiseSelection()
{
    bool moved = false;
    // Downwards, so that a run of selected objects moves up together by one place.
    for (qsizetype i = mObjectList.size() - 2; i >= 0; --i) {
        // The end of the list is the top. With b and c selected in A b c D, c passes D first, then
        // b does, giving A D b c. A selected run already at the top has nothing unselected above
        // it and stays. The index is signed, so lists of none or one skip the loop.
        if (mObjectList[i]->isSelected() && !mObjectList[i + 1]->isSelected()) {
            mObjectList.swapItemsAt(i, i + 1);
            moved = true;
        }
    }
    if (moved)
        markChanged();
}

void Model::lowerSelection()
{
    bool moved = false;
    // The mirror of raising: walking upwards lets the lowest object of a selected run move first
    // and open the place for the next. Index 0 has nothing below it and is left out.
    for (qsizetype i = 1; i < mObjectList.size(); ++i) {
        if (mObjectList[i]->isSelected() && !mObjectList[i - 1]->isSelected()) {
            mObjectList.swapItemsAt(i, i - 1);
            moved = true;
        }
    }
    if (moved)
        markChanged();
}

void Model::raiseSelectionToTop()
{
    // Unselected objects go to the front of the list, the selected ones to the end, and both keep
    // their own order: with A and C selected, A B C D becomes B D A C. An unstable partition could
    // shuffle overlapping objects.
    std::stable_partition(
        mObjectList.begin(), mObjectList.end(), [](const ModelObject *object) { return !object->isSelected(); });
    markChanged();
}

void Model::lowerSelectionToBottom()
{
    // The selected objects keep their order among themselves, as raising to the top does.
    std::stable_partition(
        mObjectList.begin(), mObjectList.end(), [](const ModelObject *object) { return object->isSelected(); });
    markChanged();
}

// Rotate, flip, move

void Model::rotateSelection(double thetaDegs)
{
    // The batch is declared first and so lives until after markChanged() at the end, spanning the
    // changes of all the objects. The other operations that touch several objects follow this
    // pattern.
    const ChangeBatch batch(this);
    for (ModelObject *object : getSelection())
        object->rotate(thetaDegs);
    markChanged();
}

// A negative angle turns left, a positive one right.
void Model::rotateSelectionLeft()
{
    rotateSelection(-90.0);
}

void Model::rotateSelectionRight()
{
    rotateSelection(90.0);
}

void Model::flipSelectionHoriz()
{
    const ChangeBatch batch(this);
    for (ModelObject *object : getSelection())
        object->flipHoriz();
    markChanged();
}

void Model::flipSelectionVert()
{
    const ChangeBatch batch(this);
    for (ModelObject *object : getSelection())
        object->flipVert();
    markChanged();
}

void Model::moveSelection(Distance dx, Distance dy)
{
    const ChangeBatch batch(this);
    for (ModelObject *object : getSelection())
        object->setPositionRelative(dx, dy);
    markChanged();
}

// Alignment

void Model::alignSelectionEdge(Edge edge)
{
    const ChangeBatch batch(this);
    const QList<ModelObject *> selection = getSelection();
    // A single object has nothing to align with, so it stays put and the document is not marked
    // changed.
    if (selection.size() < 2)
        return;
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    // Left and top edges meet at the smallest of them, right and bottom edges at the largest.
    const bool nearEdge = edge == Edge::Left || edge == Edge::Top;
    // Starts beyond the far side so that the first object's edge replaces it. Left edges at 30, 12
    // and 50 give a reference of 12 and shifts of -18, 0 and -38.
    double reference = nearEdge ? kFar.pt() : -kFar.pt();
    for (const ModelObject *object : selection) {
        const Region e = object->getExtent();
        if (nearEdge)
            reference = std::min(reference, lo(e, horizontal));
        else
            reference = std::max(reference, hi(e, horizontal));
    }
    for (ModelObject *object : selection) {
        const Region e = object->getExtent();
        moveAlong(object, horizontal, reference - (nearEdge ? lo(e, horizontal) : hi(e, horizontal)));
    }
    markChanged();
}

void Model::alignSelectionCenter(Axis axis)
{
    const ChangeBatch batch(this);
    const QList<ModelObject *> selection = getSelection();
    if (selection.size() < 2)
        return;
    const bool horizontal = axis == Axis::Horizontal;
    // Reads the extent anew on each call, so in the last loop it must be evaluated before that
    // object moves, as it is there.
    auto centre = [horizontal](const ModelObject *object) {
        const Region e = object->getExtent();
        return (lo(e, horizontal) + hi(e, horizontal)) / 2;
    };
    double sum = 0;
    for (const ModelObject *object : selection)
        sum += centre(object);
    const double mean = sum / selection.size();

    // The reference is the centre of the object nearest the mean; on a tie the lower one wins.
    double reference = kFar.pt();
    // Snapping to a real object's centre leaves at least that object in place. Centres 10, 20 and
    // 60 have the mean 30; 20 is nearest, so the shifts are 10, 0 and -40.
    double best = std::fabs(mean - reference);
    for (const ModelObject *object : selection) {
        const double c = centre(object);
        const double d = std::fabs(mean - c);
        // The strict comparison keeps the earlier object in the list when two are equally near.
        if (d < best) {
            best = d;
            reference = c;
        }
    }
    for (ModelObject *object : selection)
        moveAlong(object, horizontal, reference - centre(object));
    markChanged();
}

void Model::alignSelectionLeft()
{
    alignSelectionEdge(Edge::Left);
}

void Model::alignSelectionRight()
{
    alignSelectionEdge(Edge::Right);
}

void Model::alignSelectionHCenter()
{
    alignSelectionCenter(Axis::Horizontal);
}

void Model::alignSelectionTop()
{
    alignSelectionEdge(Edge::Top);
}

void Model::alignSelectionBottom()
{
    alignSelectionEdge(Edge::Bottom);
}

void Model::alignSelectionVCenter()
{
    alignSelectionCenter(Axis::Vertical);
}

// Centring: each selected object by itself, on the label.

void Model::centerSelectionOnLabel(bool horizontal, bool vertical)
{
    const ChangeBatch batch(this);
    const double labelW = w().pt();
    const double labelH = h().pt();
    for (ModelObject *object : getSelection()) {
        // An axis that is not asked for gets a shift of 0. On a label 200 pt wide, an extent from
        // 30 to 70 has its centre at 50 and moves by 50. One selected object is enough here,
        // unlike for alignment.
        const Region e = object->getExtent();
        const double dx = horizontal ? labelW / 2 - (e.x1().pt() + e.x2().pt()) / 2 : 0.0;
        const double dy = vertical ? labelH / 2 - (e.y1().pt() + e.y2().pt()) / 2 : 0.0;
        object->setPositionRelative(Distance::pt(dx), Distance::pt(dy));
    }
    markChanged();
}

void Model::centerSelectionHoriz()
{
    centerSelectionOnLabel(true, false);
}

void Model::centerSelectionVert()
{
    centerSelectionOnLabel(false, true);
}

void Model::centerSelection()
{
    centerSelectionOnLabel(true, true);
}

// Distribution: the first and last objects in the sorted order stay.

void Model::distributeSelectionCenters(Axis axis)
{
    const ChangeBatch batch(this);
    const bool horizontal = axis == Axis::Horizontal;
    QList<SelectionExtent> list;
    for (ModelObject *object : getSelection())
        list.append({ object, object->getExtent() });
    // With fewer than three there is no object between the two fixed ends. The check also keeps
    // the divisor n - 1 below from being zero.
    if (list.size() < 3)
        return;
    // Compares the sums of both edges, which are twice the centres and so sort alike.
    std::sort(list.begin(), list.end(), [horizontal](const SelectionExtent &a, const SelectionExtent &b) {
        return lo(a.extent, horizontal) + hi(a.extent, horizontal)
            < lo(b.extent, horizontal) + hi(b.extent, horizontal);
    });
    auto centre = [horizontal](const Region &e) { return (lo(e, horizontal) + hi(e, horizontal)) / 2; };
    const qsizetype n = list.size();
    const double first = centre(list.first().extent);
    const double last = centre(list.last().extent);
    // Centres 10, 20 and 70 give a step of 30, so the middle object goes to 40, a shift of 20.
    const double step = (last - first) / double(n - 1);
    for (qsizetype k = 1; k < n - 1; ++k)
        moveAlong(list[k].object, horizontal, first + double(k) * step - centre(list[k].extent));
    markChanged();
}

void Model::distributeSelectionGaps(Axis axis)
{
    const ChangeBatch batch(this);
    const bool horizontal = axis == Axis::Horizontal;
    QList<SelectionExtent> list;
    for (ModelObject *object : getSelection())
        list.append({ object, object->getExtent() });
    if (list.size() < 3)
        return;
    // Sorted by near edge, not by centre, so with objects of unequal length the order, and with it
    // the fixed pair, may differ from distributeSelectionCenters().
    std::sort(list.begin(), list.end(), [horizontal](const SelectionExtent &a, const SelectionExtent &b) {
        return lo(a.extent, horizontal) < lo(b.extent, horizontal);
    });
    const qsizetype n = list.size();
    // The summed lengths of all the objects, both ends included. For 0 to 10, 15 to 35 and 90 to
    // 100 that is 40, and the span of 100 leaves 60 for two gaps of 30.
    double total = 0;
    for (const SelectionExtent &entry : std::as_const(list))
        total += hi(entry.extent, horizontal) - lo(entry.extent, horizontal);
    // Negative when the objects together are longer than the span: they then overlap evenly.
    const double gap
        = (hi(list.last().extent, horizontal) - lo(list.first().extent, horizontal) - total) / double(n - 1);
    // The near edge where the next object belongs. In the same example it starts at 40, so the
    // middle object moves by 25.
    double t = hi(list.first().extent, horizontal) + gap;
    for (qsizetype k = 1; k < n - 1; ++k) {
        const Region &e = list[k].extent;
        moveAlong(list[k].object, horizontal, t - lo(e, horizontal));
        // The length comes from the snapshot, which the move did not alter. Here t becomes 40 + 30
        // + 20 = 90, exactly where the fixed last object begins.
        t += gap + (hi(e, horizontal) - lo(e, horizontal));
    }
    markChanged();
}

void Model::distributeSelectionHoriz()
{
    distributeSelectionCenters(Axis::Horizontal);
}

void Model::distributeSelectionVert()
{
    distributeSelectionCenters(Axis::Vertical);
}

void Model::distributeSelectionHorizGaps()
{
    distributeSelectionGaps(Axis::Horizontal);
}

void Model::distributeSelectionVertGaps()
{
    distributeSelectionGaps(Axis::Vertical);
}

// Property setters

namespace {

// Walks the list it is given without copying it, so a setter must not add or remove objects.
template<typename Setter> void forEachSelected(const QList<ModelObject *> &objects, Setter setter)
{
    for (ModelObject *object : objects) {
        if (object->isSelected())
            setter(object);
    }
}

} // namespace

void Model::setSelectionFontFamily(const QString &fontFamily)
{
    const ChangeBatch batch(this);
    // Capturing by reference is enough, as the setter runs only before this call returns. It is
    // called on selected objects of any kind, not just those for which canText() holds.
    forEachSelected(mObjectList, [&](ModelObject *o) { o->setFontFamily(fontFamily); });
    markChanged();
}

void Model::setSelectionFontSize(double fontSize)
{
    const ChangeBatch batch(this);
    forEachSelected(mObjectList, [&](ModelObject *o) { o->setFontSize(fontSize); });
    markChanged();
}

void Model::setSelectionFontWeight(QFont::Weight fontWeight)
{
    const ChangeBatch batch(this);
    forEachSelected(mObjectList, [&](ModelObject *o) { o->setFontWeight(fontWeight); });
    markChanged();
}

void Model::setSelectionFontItalicFlag(bool fontItalicFlag)
{
    const ChangeBatch batch(this);
    forEachSelected(mObjectList, [&](ModelObject *o) { o->setFontItalicFlag(fontItalicFlag); });
    markChanged();
}

// Horizontal and vertical alignment are set separately, so changing one makes no call that touches
// the other.
void Model::setSelectionTextHAlign(Qt::Alignment textHAlign)
{
    const ChangeBatch batch(this);
    forEachSelected(mObjectList, [&](ModelObject *o) { o->setTextHAlign(textHAlign); });
    markChanged();
}

void Model::setSelectionTextVAlign(Qt::Alignment textVAlign)
{
    const ChangeBatch batch(this);
    forEachSelected(mObjectList, [&](ModelObject *o) { o->setTextVAlign(textVAlign); });
    markChanged();
}

void Model::setSelectionTextLineSpacing(double textLineSpacing)
{
    const ChangeBatch batch(this);
    forEachSelected(mObjectList, [&](ModelObject *o) { o->setTextLineSpacing(textLineSpacing); });
    markChanged();
}

void Model::setSelectionTextColorNode(const ColorNode &textColorNode)
{
    const ChangeBatch batch(this);
    forEachSelected(mObjectList, [&](ModelObject *o) { o->setTextColorNode(textColorNode); });
    markChanged();
}

// No look at canLineWidth() here: canSelectionLineWidth() is the query for that, and it is left to
// the caller.
void Model::setSelectionLineWidth(Distance lineWidth)
{
    const ChangeBatch batch(this);
    forEachSelected(mObjectList, [&](ModelObject *o) { o->setLineWidth(lineWidth); });
    markChanged();
}

void Model::setSelectionLineColorNode(const ColorNode &lineColorNode)
{
    const ChangeBatch batch(this);
    forEachSelected(mObjectList, [&](ModelObject *o) { o->setLineColorNode(lineColorNode); });
    markChanged();
}

void Model::setSelectionFillColorNode(const ColorNode &fillColorNode)
{
    const ChangeBatch batch(this);
    forEachSelected(mObjectList, [&](ModelObject *o) { o->setFillColorNode(fillColorNode); });
    // Like the other setters, this marks the document changed even when nothing is selected or the
    // colour is the same as before.
    markChanged();
}

} // namespace quorvel::model
