#include "editor/UndoRedoModel.h"

#include "model/Model.h"

namespace quorvel {

UndoRedoModel::State::State(model::Model *model, const QString &description, int revision)
    : snapshot(model->save())
    , description(description)
    , revision(revision)
{ }

UndoRedoModel::State::~State()
{
    delete snapshot;
}

UndoRedoModel::Stack::~Stack()
{
    clear();
}

void UndoRedoModel::Stack::push(State *state)
{
    mStates.prepend(state);
}

UndoRedoModel::State *UndoRedoModel::Stack::pop()
{
    return mStates.isEmpty() ? nullptr : mStates.takeFirst();
}

UndoRedoModel::State *UndoRedoModel::Stack::topState() const
{
    return mStates.isEmpty() ? nullptr : mStates.first();
}

void UndoRedoModel::Stack::clear()
{
    qDeleteAll(mStates);
    mStates.clear();
}

void UndoRedoModel::Stack::trim(int count)
{
    while (mStates.size() > qMax(0, count))
        delete mStates.takeLast();
}

UndoRedoModel::UndoRedoModel(model::Model *model)
    : mModel(model)
{
    if (!mModel->isModified())
        mSavedRevision = mRevision;
    connect(mModel, &model::Model::selectionChanged, this, &UndoRedoModel::onSelectionChanged);
    connect(mModel, &model::Model::modifiedChanged, this, &UndoRedoModel::onModifiedChanged);
}

UndoRedoModel::~UndoRedoModel() = default;

bool UndoRedoModel::mayEdit(const QString &actionLabel) const
{
    return !mEditGate || mEditGate(actionLabel);
}

bool UndoRedoModel::checkpoint(const QString &description, const QString &actionLabel)
{
    // Asked for every step, merged ones too: the operator may have changed since the first.
    if (!mayEdit(actionLabel.isEmpty() ? description : actionLabel))
        return false;
    if (!mForceNextCheckpoint && description == mLastDescription)
        return true;

    mRedoStack.clear();
    mUndoStack.push(new State(mModel, description, mRevision));
    mUndoStack.trim(kMaxSteps);
    // The edit that follows makes new content.
    mRevision = ++mLastRevision;
    mForceNextCheckpoint = false;
    mLastDescription = description;
    emit changed();
    return true;
}

bool UndoRedoModel::undo()
{
    // Callers enable Undo only while there is a step; an empty stack leaves the document alone.
    if (mUndoStack.isEmpty() || !mayEdit(tr("Undo")))
        return false;
    State *state = mUndoStack.pop();

    // The present document goes to the other stack before it is replaced, so that redo gives
    // back exactly what was undone.
    mRedoStack.push(new State(mModel, state->description, mRevision));
    restoreState(state);
    delete state;

    mForceNextCheckpoint = true;
    emit changed();
    return true;
}

bool UndoRedoModel::redo()
{
    if (mRedoStack.isEmpty() || !mayEdit(tr("Redo")))
        return false;
    State *state = mRedoStack.pop();

    mUndoStack.push(new State(mModel, state->description, mRevision));
    mUndoStack.trim(kMaxSteps);
    restoreState(state);
    delete state;

    mForceNextCheckpoint = true;
    emit changed();
    return true;
}

void UndoRedoModel::restoreState(const State *state)
{
    mRestoring = true;
    mModel->restoreContent(state->snapshot);
    mRevision = state->revision;
    if (mRevision == mSavedRevision)
        mModel->clearModified();
    else
        mModel->setModified();
    mRestoring = false;
}

void UndoRedoModel::onModifiedChanged()
{
    if (mRestoring)
        return;
    if (!mModel->isModified()) {
        // Saved (or marked clean): the present content is the saved one.
        mSavedRevision = mRevision;
    } else if (mRevision == mSavedRevision) {
        // Changed without a checkpoint (an edit merged into the step before the save): the saved
        // content is in no state any more.
        mRevision = ++mLastRevision;
    }
}

QString UndoRedoModel::undoDescription() const
{
    const State *top = mUndoStack.topState();
    return top ? top->description : QString();
}

QString UndoRedoModel::redoDescription() const
{
    const State *top = mRedoStack.topState();
    return top ? top->description : QString();
}

void UndoRedoModel::onSelectionChanged()
{
    mForceNextCheckpoint = true;
}

} // namespace quorvel
