/*
 * Keeps the page in step with a document model and turns the user's edits into calls on that
 * model. Model and settings changes both lead to onLabelSizeChanged(), which rereads the template
 * and refreshes the widgets. Edits go the other way: a handler asks the undo model for a
 * checkpoint and changes the document only if that is granted. Since a refresh writes to the same
 * controls that report edits, signal choice, a signal blocker and a flag keep the two directions
 * from feeding each other.
 */
#include "templatesui/PropertiesView.h"

#include "ui_PropertiesView.h"

#include "templatesui/ProductFacts_p.h"
#include "templatesui/SelectProductDialog.h"

#include "editor/UndoRedoModel.h"
#include "model/Model.h"
#include "model/Settings.h"
#include "templates/Db.h"
#include "templates/FrameContinuous.h"

#include "widgets/PlainText.h"
#include <QStyledItemDelegate>

namespace quorvel {

namespace {

constexpr int horizontalIndex = 0;
constexpr int verticalIndex = 1;


// Horizontal is shown for a frame wider than high that is not rotated, or one higher than
// wide that is; a square frame has no orientation.
int orientationIndex(const model::Frame *frame, bool rotate)
{
    // Returning the horizontal index for a missing or square frame gives the combo a valid entry,
    // although its group box is disabled in that case.
    if (!frame || frame->w() == frame->h())
        return horizontalIndex;
    if (frame->w() > frame->h())
        return rotate ? verticalIndex : horizontalIndex;
    return rotate ? horizontalIndex : verticalIndex;
}

// The inverse of orientationIndex() for frames that are not square. A 200 x 100 frame needs
// rotation to be vertical, a 100 x 200 frame needs it to be horizontal. A missing or square frame
// is never rotated.
bool rotationForIndex(const model::Frame *frame, int index)
{
    if (!frame || frame->w() == frame->h())
        return false;
    if (frame->w() > frame->h())
        return index == verticalIndex;
    return index == horizontalIndex;
}

} // namespace

PropertiesView::PropertiesView(QWidget *parent)
    : QWidget(parent)
    , mUi(new Ui::PropertiesView)
{
    mUi->setupUi(this);

    mUi->titleLabel->setText(QStringLiteral("<span style='font-size:18pt;'>%1</span>").arg(tr("Properties")));
    // The page's own markup; every other label of the page shows its text as it stands.
    mUi->titleLabel->setTextFormat(Qt::RichText);

    // QStyledItemDelegate draws the popup's rows through the style, so that the item padding set
    // below takes effect.
    mUi->orientationCombo->setItemDelegate(new QStyledItemDelegate(mUi->orientationCombo));
    mUi->orientationCombo->setStyleSheet(QStringLiteral("* QAbstractItemView::item { padding: 8px; }"));

    mUi->similarBrowser->setAttribute(Qt::WA_TranslucentBackground);
    mUi->similarBrowser->viewport()->setAutoFillBackground(false);
    mUi->similarBrowser->setStyleSheet(QStringLiteral("background: transparent;"));

    // Nothing else listens to the links: let them open in the browser.
    mUi->vendorLabel->setOpenExternalLinks(true);
    mUi->partLabel->setOpenExternalLinks(true);

    mUnits = model::Settings::units();

    connect(model::Settings::instance(), &model::Settings::changed, this, &PropertiesView::onSettingsChanged);
    connect(mUi->lengthSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
        &PropertiesView::onLengthSpinChanged);
    // The activated signal comes from a user's choice only, so the setCurrentIndex() calls in this
    // class do not come back as edits.
    connect(mUi->orientationCombo, qOverload<int>(&QComboBox::activated), this,
        &PropertiesView::onOrientationActivated);
    connect(mUi->changeProductButton, &QPushButton::clicked, this, &PropertiesView::onChangeProductButtonClicked);
    // Names and values in it come from records, files and plug-ins.
    showLabelsAsPlainText(this);
}

PropertiesView::~PropertiesView() = default;

void PropertiesView::setModel(model::Model *model, UndoRedoModel *undoRedoModel)
{
    // The old model is disconnected first, so it can no longer refresh the page, and setting the
    // same model twice does not connect it twice. The guarded pointer is null if that model has
    // already been deleted.
    if (mModel)
        disconnect(mModel, &model::Model::sizeChanged, this, &PropertiesView::onLabelSizeChanged);

    mModel = model;
    mUndoRedoModel = undoRedoModel;

    if (mModel && mUndoRedoModel) {
        setEnabled(true);
        connect(mModel, &model::Model::sizeChanged, this, &PropertiesView::onLabelSizeChanged);
        // The signal reports later changes only, so the current state is loaded by hand.
        onLabelSizeChanged();
    } else {
        clear();
    }
}

void PropertiesView::clear()
{
    mUi->preview->setTemplate(model::Template());
    mUi->preview->setShowArrow(false);
    mUi->preview->setRotate(false);
    mUi->vendorLabel->clear();
    mUi->partLabel->clear();
    mUi->descriptionLabel->clear();
    mUi->pageSizeLabel->clear();
    mUi->labelSizeLabel->clear();
    mUi->layoutLabel->clear();
    mUi->similarBrowser->clear();
    mUi->similarProductsGroupBox->setVisible(false);
    mUi->similarProductsNullBox->setVisible(true);
    mUi->parametersGroupBox->setVisible(false);
    mUi->orientationGroupBox->setEnabled(false);
    setEnabled(false);
}

void PropertiesView::onSettingsChanged()
{
    mUnits = model::Settings::units();
    // The settings signal the page does not own may outlive a cleared page.
    if (mModel && mUndoRedoModel)
        onLabelSizeChanged();
}

void PropertiesView::onLabelSizeChanged()
{
    if (!mModel)
        return;

    // The copy stays in scope for as long as the frame pointer obtained from it is in use.
    const model::Template tmplate = *mModel->tmplate();
    const model::Frame *frame = tmplate.frame(QStringLiteral("0"));
    const bool rotate = mModel->rotate();

    mUi->preview->setTemplate(tmplate);
    mUi->preview->setShowArrow(true);
    mUi->preview->setRotate(rotate);

    productfacts::show({ mUi->vendorLabel, mUi->partLabel, mUi->descriptionLabel, mUi->pageSizeLabel,
                           mUi->labelSizeLabel, mUi->layoutLabel },
        tmplate, mUnits);

    // A document without a product has no similar ones to look up.
    const QStringList similar =
        tmplate.isNull() ? QStringList() : model::Db::getNameListOfSimilarTemplates(tmplate.name());
    if (!similar.isEmpty()) {
        mUi->similarProductsGroupBox->setVisible(true);
        mUi->similarProductsNullBox->setVisible(false);
        // Names are shown as they are, never read as markup.
        QString text;
        for (const QString &name : similar)
            text += name + QLatin1Char('\n');
        mUi->similarBrowser->setPlainText(text);
    } else {
        mUi->similarProductsGroupBox->setVisible(false);
        mUi->similarProductsNullBox->setVisible(true);
    }

    mUi->orientationGroupBox->setEnabled(frame && frame->w() != frame->h());
    // Remembers the index that matches the document, which onOrientationActivated() uses to detect
    // a real change and to go back after a refusal.
    mOldOrientationIndex = orientationIndex(frame, rotate);
    mUi->orientationCombo->setCurrentIndex(mOldOrientationIndex);

    // The cast gives null both for a missing frame and for one of another kind; either way the
    // length box is hidden at the end.
    const auto *continuous = dynamic_cast<const model::FrameContinuous *>(frame);
    // While the user's own length edit is being applied the spin box is left alone, so a refresh
    // cannot rewrite the number being typed.
    if (continuous && !mInLengthSpinChanged) {
        // Changing the range or the value can emit valueChanged, which would be taken for an edit
        // and ask for a checkpoint.
        const QSignalBlocker blocker(mUi->lengthSpin);
        mUi->lengthSpin->setSuffix(QStringLiteral(" ") + mUnits.toTrName());
        // The order matters: QDoubleSpinBox rounds its limits and value to the current decimals,
        // and setValue() clamps to the current range. Setting the value first could cut it to the
        // limits of the previous product or unit.
        mUi->lengthSpin->setDecimals(mUnits.resolutionDigits());
        mUi->lengthSpin->setSingleStep(mUnits.resolution());
        mUi->lengthSpin->setMinimum(continuous->hMin().inUnits(mUnits));
        mUi->lengthSpin->setMaximum(continuous->hMax().inUnits(mUnits));
        mUi->lengthSpin->setValue(continuous->h().inUnits(mUnits));
    }
    mUi->parametersGroupBox->setVisible(continuous != nullptr);
}

void PropertiesView::onLengthSpinChanged()
{
    if (!mModel)
        return;
    // Steps of the same edit (arrows, typing) merge into one. A refused edit shows the length
    // the label keeps.
    if (mUndoRedoModel && !mUndoRedoModel->checkpoint(tr("Label Length"))) {
        // The flag is still false here, so this refresh does write the document's length back into
        // the spin box.
        onLabelSizeChanged();
        return;
    }
    // Set only around setH(), so that a sizeChanged signal arriving during the call updates the
    // rest of the page but not the spin box.
    mInLengthSpinChanged = true;
    mModel->setH(model::Distance(mUi->lengthSpin->value(), mUnits));
    mInLengthSpinChanged = false;
}

void PropertiesView::onOrientationActivated()
{
    if (!mModel || !mUndoRedoModel)
        return;

    const model::Template tmplate = *mModel->tmplate();
    const model::Frame *frame = tmplate.frame(QStringLiteral("0"));
    const int index = mUi->orientationCombo->currentIndex();
    // The combo also reports a choice of the entry already shown; leaving here avoids a checkpoint
    // for no change.
    if (index == mOldOrientationIndex)
        return;

    // The checkpoint comes before the change so that the state being recorded is the one from
    // before the edit.
    if (!mUndoRedoModel->checkpoint(tr("Product Rotate"))) {
        mUi->orientationCombo->setCurrentIndex(mOldOrientationIndex);
        return;
    }
    mOldOrientationIndex = index;
    mModel->setRotate(rotationForIndex(frame, index));
}

void PropertiesView::onChangeProductButtonClicked()
{
    // Asked before the product is chosen, and again when it is applied.
    if (!mModel || !mUndoRedoModel || !mUndoRedoModel->mayEdit(tr("Change Product")))
        return;

    // exec() blocks until the dialog closes. Leaving it without Select gives a null template, and
    // the document stays as it was.
    SelectProductDialog dialog(this);
    dialog.exec();
    const model::Template tmplate = dialog.tmplate();
    if (tmplate.isNull())
        return;

    if (!mUndoRedoModel->checkpoint(tr("Change Product")))
        return;
    mModel->setTmplate(tmplate);

    const model::Frame *frame = tmplate.frame(QStringLiteral("0"));
    // A rotation may remain from the previous product. The orientation box is disabled for a
    // square frame, so the user could not clear it there.
    if (frame && frame->w() == frame->h())
        mModel->setRotate(false);
}

} // namespace quorvel
