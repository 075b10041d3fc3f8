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
// copy of the document (Model::save) whose content undo and redo put back
// (Model::restoreContent).
//
// Successive checkpoints with the same description are merged into the first, unless the
// document's selection changed or an undo or redo happened in between, so a drag or a run of
// key nudges is one step. At most kMaxSteps steps are kept; the oldest go first.
//
// The file name and the saved state are not content: undo never gives the document another
// file name, and the document is unmodified exactly when undo or redo bring back the content
// it had when it was last saved.
class UndoRedoModel : public QObject
{
    Q_OBJECT

public:
    // One stored step: the document as it was, and what the edit that followed was called.
    class State
    {
    public:
        State(model::Model *model, const QString &description, int revision = 0);
        ~State();
        State(const State &) = delete;
        State &operator=(const State &) = delete;

        model::Model *snapshot; // owned
        QString description;
        // Which content of the document the snapshot holds (see UndoRedoModel::revision()).
        int revision;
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
        int size() const { return int(mStates.size()); }
        void clear();
        // Deletes the oldest states until at most `count` are left.
        void trim(int count);

    private:
        QList<State *> mStates;
    };

    // The document is not owned and must outlive the undo model.
    // Steps kept on each stack.
    static constexpr int kMaxSteps = 100;

    explicit UndoRedoModel(model::Model *model);
    ~UndoRedoModel() override;

    void checkpoint(const QString &description);
    void undo();
    void redo();

    bool canUndo() const { return !mUndoStack.isEmpty(); }
    bool canRedo() const { return !mRedoStack.isEmpty(); }
    QString undoDescription() const;
    QString redoDescription() const;
    int undoCount() const { return mUndoStack.size(); }
    int redoCount() const { return mRedoStack.size(); }

signals:
    void changed();

public slots:
    void onSelectionChanged();

private slots:
    void onModifiedChanged();

private:
    // Puts the content of the state back and sets the modified flag from the saved revision.
    void restoreState(const State *state);

    model::Model *mModel;
    Stack mUndoStack;
    Stack mRedoStack;
    bool mForceNextCheckpoint = true;
    QString mLastDescription;
    // Each distinct content of the document gets a number: the present one, the last saved one
    // (-1 when no state of the history holds it) and the last one given out.
    int mRevision = 0;
    int mSavedRevision = -1;
    int mLastRevision = 0;
    bool mRestoring = false;
};

} // namespace quorvel
