/*
 * Holds the state of one label document and announces its changes. Edits of the template, objects,
 * group names, variables and merge source end in markChanged(), which sets the modified flag and
 * either emits at once or leaves a note for endChangeBatch(). Objects and variables report back
 * through slots, so an edit made directly on an object takes the same path. save() fills a second
 * document through restore(). Both restore() and restoreContent() exchange the content in
 * copyContent() first and emit afterwards, so listeners find the new content complete.
 */
#include "model/Model.h"

#include "merge/Merge.h"
#include "merge/None.h"
#include "model/ModelObject.h"
#include "model/Settings.h"

#include <QFileInfo>

#include <QSet>
#include <QtDebug>
#include <algorithm>
#include <utility>

namespace quorvel::model {

namespace {

// 2 mm, 3 mm and 2 mm.
constexpr Distance kDefaultBleed = Distance::pt(5.66929133858);
constexpr Distance kDefaultMargin = Distance::pt(8.50393700787);
constexpr Distance kDefaultSafety = Distance::pt(5.66929133858);

} // namespace

Model::Model()
    : mPrepressBleed(kDefaultBleed)
    , mPrepressMargin(kDefaultMargin)
    , mPrepressSafety(kDefaultSafety)
    , mMerge(new merge::None())
{
    // The built-in zones stay in force when a document is created before the settings are
    // initialized.
    if (Settings::isInitialized()) {
        mPrepressBleed = Settings::prepressBleed();
        mPrepressMargin = Settings::prepressMargin();
        mPrepressSafety = Settings::prepressSafety();
    }
    connect(&mVariables, &Variables::changed, this, &Model::onVariablesChanged);
}

Model::~Model()
{
    // Objects go first: they are children, but must not outlive the list that names them.
    const QList<ModelObject *> objects = mObjectList;
    // Emptied before the deletions, so nothing that runs during them can reach a deleted object
    // through the list.
    mObjectList.clear();
    for (ModelObject *object : objects)
        delete object;
}

// Snapshots

Model *Model::save() const
{
    auto *savedModel = new Model();
    if (mFileName.isEmpty() && mUntitledInstance == 0)
        qDebug()
            << "Model::save: Warning: called before mUntitledInstance has been initialized: untitled names "
               "will differ";
    savedModel->restore(this);
    return savedModel;
}

// The modified flag is taken from the snapshot, so the signals are emitted here directly:
// markChanged() would set the flag to true. An open ChangeBatch does not hold them back. The
// snapshot must be another document, because copyContent() deletes this document's objects before
// it reads the snapshot's.
void Model::restore(const Model *savedModel)
{
    mUntitledInstance = savedModel->mUntitledInstance;
    mModified = savedModel->mModified;
    mFileName = savedModel->mFileName;
    copyContent(savedModel);

    emit changed();
    emit selectionChanged();
    emit modifiedChanged();
    emit nameChanged();
    emit sizeChanged();
    emit variablesChanged();
}

// The signals for name and modified flag are left out because neither is touched; a caller that
// wants the document marked as modified has to do that itself.
void Model::restoreContent(const Model *savedModel)
{
    copyContent(savedModel);

    emit changed();
    emit selectionChanged();
    emit sizeChanged();
    emit variablesChanged();
}

void Model::copyContent(const Model *savedModel)
{
    const QList<ModelObject *> oldObjects = mObjectList;
    mObjectList.clear();
    for (ModelObject *object : oldObjects)
        delete object;

    mTmplate = savedModel->mTmplate;
    mRotate = savedModel->mRotate;
    mPrepressBleed = savedModel->mPrepressBleed;
    mPrepressMargin = savedModel->mPrepressMargin;
    mPrepressSafety = savedModel->mPrepressSafety;
    mGroupDisplayNames = savedModel->mGroupDisplayNames;

    // Copies keep the ids of the snapshot's objects: an object is the same object after an undo.
    for (const ModelObject *object : savedModel->mObjectList) {
        // The copy gets its id and parent before it is connected, so setting it up does not reach
        // onObjectChanged() and mark the document as changed.
        ModelObject *copy = object->clone();
        copy->setId(object->id());
        copy->setParent(this);
        mObjectList.append(copy);
        connectObject(copy);
    }
    // The counter never goes back. With a snapshot at 5 and this document at 8 it stays at 8, so
    // ids 5 to 7, given out since the snapshot, are not given to other objects.
    mNextObjectId = std::max(mNextObjectId, savedModel->mNextObjectId);

    // The variables are copied without a change signal of their own; the callers announce them.
    mVariables.copy(savedModel->mVariables);

    // The source is shared, not copied; its signals stay with the document that set it.
    mMerge = savedModel->mMerge;
}

// Identity

void Model::setModified()
{
    mModified = true;
    emit modifiedChanged();
}

void Model::clearModified()
{
    mModified = false;
    emit modifiedChanged();
}

void Model::markChanged()
{
    // Set even inside a batch, so isModified() is right at once while the signals wait.
    mModified = true;
    if (mChangeBatchDepth > 0) {
        mContentChangePending = true;
        return;
    }
    emit modifiedChanged();
    emit changed();
}

void Model::markSelectionChanged()
{
    if (mChangeBatchDepth > 0) {
        mSelectionChangePending = true;
        return;
    }
    emit selectionChanged();
}

void Model::endChangeBatch()
{
    // With two nested batches the depth goes from 2 to 1 here and nothing is emitted; the outer
    // one brings it to 0 and emits.
    if (--mChangeBatchDepth > 0)
        return;
    // Both notes are cleared before anything is emitted, so a listener that opens a batch of its
    // own starts with none pending and does not repeat these signals.
    const bool content = std::exchange(mContentChangePending, false);
    const bool selection = std::exchange(mSelectionChangePending, false);
    if (content) {
        emit modifiedChanged();
        emit changed();
    }
    if (selection)
        emit selectionChanged();
}

// Keeps a plain pointer, so the document must outlive the batch.
Model::ChangeBatch::ChangeBatch(Model *model)
    : mModel(model)
{
    ++mModel->mChangeBatchDepth;
}

Model::ChangeBatch::~ChangeBatch()
{
    mModel->endChangeBatch();
}

void Model::setFileName(const QString &fileName)
{
    if (mFileName != fileName) {
        mFileName = fileName;
        emit nameChanged();
    }
}

QString Model::shortName()
{
    if (!mFileName.isEmpty())
        return QFileInfo(mFileName).completeBaseName();

    // Numbers go to documents in the order they first ask, once each, for the whole process.
    static int untitledCount = 0;
    // 0 means that no number has been given yet. restore() copies the number, so a snapshot of a
    // numbered document shows the same name without using up another one.
    if (mUntitledInstance == 0)
        mUntitledInstance = ++untitledCount;
    return tr("Untitled") + QString::number(mUntitledInstance);
}

// A document without a file name resolves against the process's current directory, which can
// change between calls.
QDir Model::dir() const
{
    if (mFileName.isEmpty())
        return QDir(QDir::currentPath());
    return QFileInfo(mFileName).absoluteDir();
}

QString Model::dirPath() const
{
    if (mFileName.isEmpty())
        return QDir::currentPath();
    return QFileInfo(mFileName).absolutePath();
}

// Template, orientation, size and prepress zones

void Model::setTmplate(const Template &tmplate)
{
    mTmplate = tmplate;
    markChanged();
    emit sizeChanged();
    Settings::addToRecentTemplateList(mTmplate.name());
}

const Frame *Model::frame(const QString &id) const
{
    return mTmplate.frame(id);
}

void Model::setRotate(bool rotate)
{
    if (mRotate != rotate) {
        mRotate = rotate;
        markChanged();
        emit sizeChanged();
    }
}

// A document whose template has no frame "0" has zero size. With rotate set, a frame 90 wide and
// 30 high gives w() 30 and h() 90.
Distance Model::w() const
{
    const Frame *labelFrame = mTmplate.frame(QStringLiteral("0"));
    if (!labelFrame)
        return Distance();
    return mRotate ? labelFrame->h() : labelFrame->w();
}

Distance Model::h() const
{
    const Frame *labelFrame = mTmplate.frame(QStringLiteral("0"));
    if (!labelFrame)
        return Distance();
    return mRotate ? labelFrame->w() : labelFrame->h();
}

void Model::setH(Distance h)
{
    if (mTmplate.setH(h)) {
        markChanged();
        emit sizeChanged();
    }
}

void Model::setPrepressZones(Distance bleed, Distance margin, Distance safety)
{
    // Negative zones become 0 before the comparison, so passing -1 where 0 is stored counts as no
    // change.
    bleed = max(bleed, Distance());
    margin = max(margin, Distance());
    safety = max(safety, Distance());
    if (bleed == mPrepressBleed && margin == mPrepressMargin && safety == mPrepressSafety)
        return;
    mPrepressBleed = bleed;
    mPrepressMargin = margin;
    mPrepressSafety = safety;
    markChanged();
}

// Objects

void Model::connectObject(ModelObject *object)
{
    connect(object, &ModelObject::changed, this, &Model::onObjectChanged);
    connect(object, &ModelObject::moved, this, &Model::onObjectMoved);
}

// The document takes ownership through the QObject parent. The id given here replaces any the
// object had.
void Model::addObject(ModelObject *object)
{
    object->setId(mNextObjectId++);
    object->setParent(this);
    mObjectList.append(object);
    connectObject(object);
    markChanged();
}

void Model::deleteObject(ModelObject *object)
{
    object->unselect();
    mObjectList.removeOne(object);
    // Runs after the removal, so the name of a group goes with its last object. It emits nothing
    // itself; the markChanged() below covers both changes.
    pruneUnusedGroupNames();
    // From here nothing the object emits reaches the document. Listeners called by markChanged()
    // find it already out of the list.
    disconnect(object, nullptr, this, nullptr);
    markChanged();
    delete object;
}

// Takes the complete new paint order, bottom first, and applies it whole or not at all. For
// objects 0, 1 and 2, the ids 2, 0, 1 are accepted; 2, 0, 7 finds only two objects and is refused
// by the size check after the loop.
void Model::reorderObjects(const QList<int> &objectIds)
{
    if (objectIds.size() != mObjectList.size())
        return;
    QList<ModelObject *> reordered;
    QSet<const ModelObject *> taken;
    for (int id : objectIds) {
        for (ModelObject *object : std::as_const(mObjectList)) {
            if (object->id() == id) {
                // An id named twice must not put one object in the list twice and lose another.
                if (taken.contains(object))
                    return;
                taken.insert(object);
                reordered.append(object);
                break;
            }
        }
    }
    if (reordered.size() != mObjectList.size() || reordered == mObjectList)
        return;
    mObjectList = reordered;
    markChanged();
}

ModelObject *Model::objectAt(double scale, Distance x, Distance y) const
{
    // Walks the paint order backwards, so of overlapping objects the one drawn on top is found.
    for (auto it = mObjectList.crbegin(); it != mObjectList.crend(); ++it) {
        if ((*it)->isVisible() && (*it)->isLocatedAt(scale, x, y))
            return *it;
    }
    return nullptr;
}

Handle *Model::handleAt(double scale, Distance x, Distance y) const
{
    for (ModelObject *object : mObjectList) {
        if (!object->isVisible())
            continue;
        Handle *handle = object->handleAt(scale, x, y);
        if (handle && !handle->isNull())
            return handle;
    }
    // A miss gives the address of the shared null handle, not a null pointer, so callers test
    // isNull(). The cast is needed because this method is const.
    return const_cast<Handle *>(&mNullHandle);
}

void Model::draw(QPainter *painter, bool inEditor, const merge::Record &record, const Variables &variables,
    const DotGrid *dotGrid) const
{
    for (const ModelObject *object : mObjectList) {
        if (object->isVisible())
            object->draw(painter, inEditor, record, variables, dotGrid);
    }
}

// Group display names

QString Model::groupDisplayName(int groupId) const
{
    if (groupId <= 0)
        return QString();
    return mGroupDisplayNames.value(groupId);
}

// Ids of 0 and below mean "no group" and are ignored. The name is stored trimmed, so " A " over a
// stored "A" changes nothing, and a name of blanks only removes the entry.
void Model::setGroupDisplayName(int groupId, const QString &name)
{
    if (groupId <= 0)
        return;
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        clearGroupDisplayName(groupId);
        return;
    }
    const auto it = mGroupDisplayNames.constFind(groupId);
    if (it != mGroupDisplayNames.constEnd() && *it == trimmed)
        return;
    mGroupDisplayNames.insert(groupId, trimmed);
    markChanged();
}

void Model::clearGroupDisplayName(int groupId)
{
    if (groupId <= 0 || !mGroupDisplayNames.contains(groupId))
        return;
    mGroupDisplayNames.remove(groupId);
    markChanged();
}

void Model::pruneUnusedGroupNames()
{
    QSet<int> used;
    for (const ModelObject *object : std::as_const(mObjectList)) {
        if (object->groupId() > 0)
            used.insert(object->groupId());
    }
    for (auto it = mGroupDisplayNames.begin(); it != mGroupDisplayNames.end();) {
        // erase() returns the next entry, so the iterator advances in just one of the two
        // branches.
        if (used.contains(it.key()))
            ++it;
        else
            it = mGroupDisplayNames.erase(it);
    }
}

// Merge source

void Model::setMerge(merge::Merge *source)
{
    // Setting the current source again must stop here: a second shared pointer made from the same
    // raw pointer would delete it twice. For the same reason a source still held by a snapshot
    // must not be passed in.
    if (source == mMerge.data())
        return;
    if (!source)
        source = new merge::None(); // the document always has a source
    // The former source is deleted here unless a snapshot still shares it.
    mMerge.reset(source);
    connect(source, &merge::Merge::sourceChanged, this, &Model::onMergeSourceChanged);
    connect(source, &merge::Merge::selectionChanged, this, &Model::onMergeSelectionChanged);
    markChanged();
    emit mergeChanged();
    emit mergeSourceChanged();
}

// Slots

void Model::onObjectChanged()
{
    markChanged();
}

void Model::onObjectMoved()
{
    markChanged();
}

void Model::onVariablesChanged()
{
    markChanged();
    emit variablesChanged();
}

void Model::onMergeSourceChanged()
{
    markChanged();
    emit mergeSourceChanged();
}

// Choosing records is no edit of the document, so the modified flag stays as it is. changed() is
// still emitted, even inside a batch, because what the label shows may differ.
void Model::onMergeSelectionChanged()
{
    emit changed();
    emit mergeSelectionChanged();
}

} // namespace quorvel::model
