#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace quorvel {

namespace model {
class Model;
}

// Snapshot undo and redo over one label document, and the one entry of every edit. Every road
// that changes the document (commands, canvas, panels, pages, drops, paste, dialogs) calls
// checkpoint() with its translated description before it changes anything, and changes nothing
// when it answers false: the edit gate (the operator's "design" permission in the designer)
// refused it. Undo and redo ask the same gate. A step is always a whole copy of the document
// (Model::save) whose content undo and redo put back (Model::restoreContent).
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

    // Asked before every edit with the action's translated name; false refuses it (and tells the
    // user why). Unset: every edit may go on.
    using EditGate = std::function<bool(const QString &actionLabel)>;

    explicit UndoRedoModel(model::Model *model);
    ~UndoRedoModel() override;

    void setEditGate(EditGate gate) { mEditGate = std::move(gate); }
    // Whether the gate lets an edit called `actionLabel` go on: for an edit that records no step
    // of its own (a step of the same edit was recorded before). Asks the gate each time.
    [[nodiscard]] bool mayEdit(const QString &actionLabel) const;

    // Records the document as it is before an edit. False, with nothing recorded, when the gate
    // refuses the edit: the caller must then leave the document as it is. `actionLabel` names
    // the edit to the gate when it differs from the step's description.
    [[nodiscard]] bool checkpoint(const QString &description, const QString &actionLabel = QString());
    // False when the gate refuses, or when there is no step; the document is then unchanged.
    bool undo();
    bool redo();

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
    EditGate mEditGate;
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
