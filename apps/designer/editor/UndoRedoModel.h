#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace quorvel {

namespace model {
class Model;
}

// Snapshot undo and redo over one label document. Every editing command calls checkpoint()
// with its translated description before it changes the document; a step is always a whole
// copy of the document (Model::save) that undo and redo put back with Model::restore.
//
// Successive checkpoints with the same description are merged into the first, unless the
// document's selection changed or an undo or redo happened in between, so a drag or a run of
// key nudges is one step.
class UndoRedoModel : public QObject
{
    Q_OBJECT

public:
    // One stored step: the document as it was, and what the edit that followed was called.
    class State
    {
    public:
        State(model::Model *model, const QString &description);
        ~State();
        State(const State &) = delete;
        State &operator=(const State &) = delete;

        model::Model *snapshot; // owned
        QString description;
    };

    // Last in, first out; the first element of the list is the top. Owns its states.
    class Stack
    {
    public:
        Stack() = default;
        ~Stack();
        Stack(const Stack &) = delete;
        Stack &operator=(const Stack &) = delete;

        void push(State *state);
        // Ownership passes to the caller; null when empty.
        State *pop();
        State *topState() const;
        bool isEmpty() const { return mStates.isEmpty(); }
        void clear();

    private:
        QList<State *> mStates;
    };

    // The document is not owned and must outlive the undo model.
    explicit UndoRedoModel(model::Model *model);
    ~UndoRedoModel() override;

    void checkpoint(const QString &description);
    void undo();
    void redo();

    bool canUndo() const { return !mUndoStack.isEmpty(); }
    bool canRedo() const { return !mRedoStack.isEmpty(); }
    QString undoDescription() const;
    QString redoDescription() const;

signals:
    void changed();

public slots:
    void onSelectionChanged();

private:
    model::Model *mModel;
    Stack mUndoStack;
    Stack mRedoStack;
    bool mForceNextCheckpoint = true;
    QString mLastDescription;
};

} // namespace quorvel
