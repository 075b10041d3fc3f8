#pragma once

#include "editor/UndoRedoModel.h"
#include "model/Model.h"
#include "templates/Units.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace Ui {
class PropertiesView;
}

namespace quorvel {

// The "Properties" page of a main window: the document's product (vendor, part, sizes,
// layout, a preview with the orientation arrow and the similar products) and its three edits:
// orientation and product (each an undo step) and the length of a continuous label (none).
class PropertiesView : public QWidget
{
    Q_OBJECT

public:
    explicit PropertiesView(QWidget *parent = nullptr);
    ~PropertiesView() override;

    // Neither is owned. The page is cleared and disabled unless both are given.
    void setModel(model::Model *model, UndoRedoModel *undoRedoModel);

private slots:
    void onSettingsChanged();
    void onLabelSizeChanged();
    void onLengthSpinChanged();
    void onOrientationActivated();
    void onChangeProductButtonClicked();

private:
    void clear();

    std::unique_ptr<Ui::PropertiesView> mUi;
    bool mInLengthSpinChanged = false;
    // Guarded: a main window may delete the old document before it hands over the next.
    QPointer<model::Model> mModel;
    QPointer<UndoRedoModel> mUndoRedoModel;
    model::Units mUnits;
    int mOldOrientationIndex = 0;
};

} // namespace quorvel
