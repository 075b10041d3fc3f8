#include "editor/UndoRedoModel.h"

#include "model/Model.h"

namespace quorvel {

UndoRedoModel::State::State(model::Model *model, const QString &description)
    : snapshot(model->save())
    , description(description)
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

UndoRedoModel::UndoRedoModel(model::Model *model)
    : mModel(model)
{
    connect(mModel, &model::Model::selectionChanged, this, &UndoRedoModel::onSelectionChanged);
}

UndoRedoModel::~UndoRedoModel() = default;

void UndoRedoModel::checkpoint(const QString &description)
{
    if (!mForceNextCheckpoint && description == mLastDescription)
        return;

    mRedoStack.clear();
    mUndoStack.push(new State(mModel, description));
    mForceNextCheckpoint = false;
    mLastDescription = description;
    emit changed();
}

void UndoRedoModel::undo()
{
    // Callers enable Undo only while there is a step; an empty stack leaves the document alone.
    State *state = mUndoStack.pop();
    if (!state)
        return;

    // The present document goes to the other stack before it is replaced, so that redo gives
    // back exactly what was undone.
    mRedoStack.push(new State(mModel, state->description));
    mModel->restore(state->snapshot);
    delete state;

    mForceNextCheckpoint = true;
    emit changed();
}

void UndoRedoModel::redo()
{
    State *state = mRedoStack.pop();
    if (!state)
        return;

    mUndoStack.push(new State(mModel, state->description));
    mModel->restore(state->snapshot);
    delete state;

    mForceNextCheckpoint = true;
    emit changed();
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
