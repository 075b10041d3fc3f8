#pragma once

#include "pages/OpenFileChooser.h"

#include "templates/Distance.h"
#include "templates/Units.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <memory>

class QAbstractSpinBox;
class QButtonGroup;
class QCheckBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QSpinBox;

namespace Ui {
class ObjectEditor;
}

namespace quorvel {

namespace model {
class Model;
class ModelObject;
} // namespace model
class UndoRedoModel;

// The object property panel of the editor page: the properties of the one selected object
// on pages chosen by its kind, a selection summary and a white-ink page for every kind.
// Every edit records an undo checkpoint, then writes its group of controls into the object.
//
// A busy flag is set while the panel writes controls or the object, so that neither side
// echoes back to the other. A control that the user has not touched since it was loaded
// stands for the object's own value: editing one control of a group never rounds or clamps
// the values its partners only show.
class ObjectEditor : public QWidget
{
    Q_OBJECT

public:
    explicit ObjectEditor(QWidget *parent = nullptr);
    ~ObjectEditor() override;

    // Neither is owned; a null model detaches the panel.
    void setModel(model::Model *model, UndoRedoModel *undoRedoModel);

    // Read-only, the properties are shown but not edited: for an operator who may not design.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return mReadOnly; }

    // Replaces the image file dialog (tests answer it in code).
    void setOpenFileChooser(const OpenFileChooser &chooser) { mOpenFileChooser = chooser; }

    // The form and the white-ink controls, for tests.
    Ui::ObjectEditor *form() const { return mUi.get(); }
    QWidget *whiteInkPage() const { return mWhitePage; }
    QLabel *selectionSummaryLabel() const { return mSummaryLabel; }

private slots:
    void onSettingsChanged();
    void onLabelSizeChanged();
    void onSelectionChanged();
    void onFieldsAvailableChanged();
    void onObjectChanged();
    void onObjectMoved();
    void onObjectDestroyed();
    void onLineControlsChanged();
    void onFillControlsChanged();
    void onImageFileButtonClicked();
    void onImageKeySelected(QString key);
    void onPositionControlsChanged();
    void onRectSizeControlsChanged();
    void onLineSizeControlsChanged();
    void onTextControlsChanged();
    void onTextInsertFieldKeySelected(QString key);
    void onBarcodeControlsChanged();
    void onBarcodeInsertFieldKeySelected(QString key);
    void onResetImageSize();
    void onShadowControlsChanged();
    void onWhiteInkControlsChanged();
    void onChanged();

private:
    void createSelectionSummary();
    void hidePages();
    void updateSelectionSummary();
    QString objectSummaryText() const;
    void updateLockedState();
    // Every change from the panel asks this first: the undo step, and the edit gate's leave.
    bool beginChange(const QString &description);

    void loadLineFillPage();
    void loadPositionPage();
    void loadRectSizePage();
    void keepSizeRatio();
    void loadLineSizePage();
    void loadImagePage();
    void loadTextPage();
    void loadBarcodePage();
    void loadShadowPage();

    void createWhiteInkPage();
    void addWhiteInkPage();
    void loadWhiteInkPage();
    void updateWhiteInkControlState();

    void updateBarcodeValidation();

    void connectObject();
    void disconnectObject();
    void setTitle(const QString &iconName, const QString &title);
    void setUnitFormat(QDoubleSpinBox *spin) const;
    QString unitNumber(double value) const;

    // Loading a value marks the control as untouched; the read functions give the object's
    // own value for an untouched control and the control's value for a touched one.
    void loadSpin(QDoubleSpinBox *spin, double value);
    void loadSpin(QSpinBox *spin, int value);
    bool isTouched(QAbstractSpinBox *spin) const;
    model::Distance readLength(QDoubleSpinBox *spin, model::Distance current) const;
    double readDouble(QDoubleSpinBox *spin, double current) const;
    void markLoaded(QDoubleSpinBox *spin);
    void markLoaded(QSpinBox *spin);

    std::unique_ptr<Ui::ObjectEditor> mUi;
    model::Model *mModel = nullptr;
    bool mReadOnly = false;
    UndoRedoModel *mUndoRedoModel = nullptr;
    model::ModelObject *mObject = nullptr;

    model::Units mUnits;
    int mUnitsDigits = 2;
    double mUnitsStep = 0.01;

    QButtonGroup *mTextHAlignGroup = nullptr;
    QButtonGroup *mTextVAlignGroup = nullptr;
    bool mLoadedBold = false;
    QString mLoadedFamily;

    QFrame *mSummaryFrame = nullptr;
    QLabel *mSummaryLabel = nullptr;

    QWidget *mWhitePage = nullptr;
    QCheckBox *mWhitePrintCmykCheck = nullptr;
    QCheckBox *mWhitePrintWhiteCheck = nullptr;
    QCheckBox *mWhiteMaskCheck = nullptr;
    QCheckBox *mWhiteUnderprintCheck = nullptr;
    QCheckBox *mWhiteExcludeCheck = nullptr;
    QSpinBox *mWhiteDensitySpin = nullptr;
    QDoubleSpinBox *mWhiteSpreadSpin = nullptr;
    QDoubleSpinBox *mWhiteChokeSpin = nullptr;
    QLabel *mWhiteStatusLabel = nullptr;
    QLabel *mWhiteNoteLabel = nullptr;

    QString mLastImageDir = QStringLiteral(".");
    OpenFileChooser mOpenFileChooser = defaultOpenFileChooser();
    bool mBusy = false;

    // What each spin box showed right after it was last loaded or written.
    QHash<const QAbstractSpinBox *, double> mLoadedValues;
    // Height over width of the object when its size was last loaded or set freely, and the
    // direction of a line: a value passing through zero while being typed must not lose them.
    double mSizeRatio = 0;
    double mLineAngle = 0;
};

} // namespace quorvel
