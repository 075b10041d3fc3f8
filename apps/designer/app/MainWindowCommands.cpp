// The window's File, Edit, View, Objects, Tools and Help commands.

#include "MainWindow.h"

#include "File.h"
#include "Help.h"
#include "PluginFolders.h"
#include "PluginManagerDialog.h"
#include "PreferencesDialog.h"

#include "automation/AutomationTools.h"
#include "editor/LabelEditor.h"
#include "editor/UndoRedoModel.h"
#include "library/LibraryHost.h"
#include "library/LibraryTools.h"
#include "model/ColorManagement.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/Settings.h"
#include "operators/OperatorTools.h"
#include "operators/PermissionGate.h"
#include "output/CutContourCommand.h"
#include "output/DirectPrintCommand.h"
#include "output/ExportCommands.h"
#include "output/ImportCommands.h"
#include "output/OutputCommandContext.h"
#include "output/PrinterCalibrationDialog.h"
#include "output/RipPackageCommand.h"
#include "output/ValidationCommands.h"
#include "production/ProductionHost.h"
#include "production/ProductionTools.h"

#include "widgets/DecimalSpinBox.h"
#include "widgets/PlainText.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace quorvel {

using model::ModelObject;
using model::Settings;
using operators::requirePermission;

namespace {

// Starts in the home folder and returns an empty string when the user cancels. The second filter
// lets a file of another extension through, so the result is a path, not a proven profile; the
// soft proof dialog checks it after OK.
QString chooseIccProfileFile(QWidget *parent, const QString &title)
{
    return QFileDialog::getOpenFileName(
        parent, title, QDir::homePath(), MainWindow::tr("ICC profiles (*.icc *.icm);;All files (*)"));
}

} // namespace

// ---- File

void MainWindow::fileNew()
{
    File::newLabel(this);
}

void MainWindow::fileOpen()
{
    File::open(this);
}

// The path travels in the data of the menu action, so one slot serves the whole list of recent
// files. Called directly instead of through an action's signal, sender() gives no action and
// nothing is opened.
void MainWindow::fileOpenRecent()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    File::open(action->data().toString(), this);
}

// Save and Save As are refused to an operator who may not design, whoever asks for them (the
// menu, the close prompt, a library or production tool).
void MainWindow::fileSave()
{
    // Asks the permission without a parent window or a label, so a refusal simply returns from
    // here. Callers get no result and cannot take a return from this slot as proof that the
    // document was saved.
    if (!mModel || !operators::operatorHasPermission(QStringLiteral("design")))
        return;
    File::save(this);
}

void MainWindow::fileSaveAs()
{
    if (!mModel || !operators::operatorHasPermission(QStringLiteral("design")))
        return;
    File::saveAs(this);
}

// Goes through the page's button and touches no page itself. If the button is already checked,
// setChecked() changes nothing and emits no signal. Without a document the buttons are left as
// they are.
void MainWindow::fileShowEditorPage()
{
    if (mModel)
        mPageButtons[EditPage]->setChecked(true);
}

void MainWindow::fileShowPropertiesPage()
{
    if (mModel)
        mPageButtons[PropertiesPage]->setChecked(true);
}

void MainWindow::fileShowMergePage()
{
    if (mModel)
        mPageButtons[MergePage]->setChecked(true);
}

void MainWindow::fileShowVariablesPage()
{
    if (mModel)
        mPageButtons[VariablesPage]->setChecked(true);
}

void MainWindow::fileShowPrintPage()
{
    if (mModel)
        mPageButtons[PrintPage]->setChecked(true);
}

void MainWindow::fileTemplateDesigner()
{
    if (requirePermission(this, QStringLiteral("design"), tr("Template Designer")))
        File::templateDesigner(this);
}

// Built anew for each command, so it carries the document and undo history of that moment. Both
// may be null: they are passed on untested, and the command has to look before it uses them. The
// gate goes along as a function pointer, so the output commands ask the same one as the edits in
// this window.
OutputCommandContext MainWindow::outputContext()
{
    OutputCommandContext context;
    context.model = mModel;
    context.undoRedoModel = mUndoRedoModel;
    context.parent = this;
    context.statusBar = statusBar();
    context.pluginFolders = pluginFolders();
    context.requirePermission = &requirePermission;
    return context;
}

// Each command asks its own permissions and says itself what it lacks.
void MainWindow::fileImportSvg()
{
    importSvgCommand(outputContext());
}
void MainWindow::fileImportPdf()
{
    importPdfCommand(outputContext());
}
void MainWindow::fileExportPdf()
{
    exportPdfCommand(outputContext());
}
void MainWindow::fileExportSvg()
{
    exportSvgCommand(outputContext());
}
void MainWindow::fileExportRipPackage()
{
    exportRipPackageCommand(outputContext());
}
void MainWindow::fileExportTiff()
{
    exportTiffCommand(outputContext());
}
void MainWindow::fileExportSeparations()
{
    exportSeparationsCommand(outputContext());
}
void MainWindow::fileExportWhitePlate()
{
    exportWhitePlateCommand(outputContext());
}
void MainWindow::fileExportCmykPlates()
{
    exportCmykPlatesCommand(outputContext());
}
void MainWindow::fileExportEpl()
{
    exportEplCommand(outputContext());
}
void MainWindow::fileExportZpl()
{
    exportZplCommand(outputContext());
}
void MainWindow::fileExportTspl()
{
    exportTsplCommand(outputContext());
}
void MainWindow::fileExportCpcl()
{
    exportCpclCommand(outputContext());
}
void MainWindow::fileExportSbpl()
{
    exportSbplCommand(outputContext());
}
void MainWindow::fileExportCutContour()
{
    exportCutContourCommand(outputContext());
}
// Despite the name there is no platform test in this slot; the request goes on with the usual
// context like the exports above.
void MainWindow::filePrintViaMacosBackend()
{
    printViaBackendCommand(outputContext());
}

void MainWindow::fileClose()
{
    File::close(this);
}

void MainWindow::fileExit()
{
    File::exit();
}

// ---- Edit

bool MainWindow::beginEdit(const QString &gateLabel, const QString &checkpoint, bool needsSelection)
{
    // The tests run from permission to document to selection, and the checkpoint comes last so
    // that an edit stopped by an earlier test leaves no step in the history. Callers change the
    // model only after true, which also promises that mModel and mUndoRedoModel are not null; that
    // is why they use mModel without testing it again.
    if (!requirePermission(this, QStringLiteral("design"), gateLabel))
        return false;
    if (!mModel || !mUndoRedoModel)
        return false;
    // Wanted by commands that make no sense without a selection. The others pass this point and
    // leave an empty selection to the model's own function.
    if (needsSelection && mModel->isSelectionEmpty())
        return false;
    // The first text names the undo step, the second the action. They are mostly the same, but
    // Center Both passes "Center" and "Center Both". A false result from the checkpoint stops the
    // edit as a missing permission does.
    return mUndoRedoModel->checkpoint(checkpoint, gateLabel);
}

// Undo and redo do not pass through beginEdit(), because its checkpoint would add a step to the
// very history they are moving through. They still need the design permission.
void MainWindow::editUndo()
{
    if (requirePermission(this, QStringLiteral("design"), tr("Undo")) && mUndoRedoModel)
        mUndoRedoModel->undo();
}

void MainWindow::editRedo()
{
    if (requirePermission(this, QStringLiteral("design"), tr("Redo")) && mUndoRedoModel)
        mUndoRedoModel->redo();
}

void MainWindow::editCut()
{
    if (beginEdit(tr("Cut"), tr("Cut")))
        mModel->cutSelection();
}

// Copying takes nothing out of the document, so unlike Cut it asks no permission and sets no
// checkpoint.
void MainWindow::editCopy()
{
    if (mModel)
        mModel->copySelection();
}

void MainWindow::editPaste()
{
    if (beginEdit(tr("Paste"), tr("Paste")))
        mModel->paste(model::Point());
}

// Pastes at the point stored in the action that was triggered. Three cases: no sending action
// falls back to editPaste(), an action holding a point pastes there, and an action holding
// something else pastes at a default Point, the same position editPaste() uses.
void MainWindow::editContextPaste()
{
    if (!requirePermission(this, QStringLiteral("design"), tr("Paste")))
        return;
    if (!mModel || !mUndoRedoModel)
        return;
    auto *action = qobject_cast<QAction *>(sender());
    // This has to come before the checkpoint below: editPaste() sets its own, and a single paste
    // would otherwise make two undo steps.
    if (!action) {
        editPaste();
        return;
    }
    const QVariant data = action->data();
    const model::Point point = data.canConvert<model::Point>() ? data.value<model::Point>() : model::Point();
    if (mUndoRedoModel->checkpoint(tr("Paste")))
        mModel->paste(point);
}

void MainWindow::editDuplicate()
{
    if (beginEdit(tr("Duplicate"), tr("Duplicate")))
        mModel->duplicateSelection();
}

void MainWindow::editDelete()
{
    if (beginEdit(tr("Delete"), tr("Delete")))
        mModel->deleteSelection();
}

// Selecting changes no object, so neither this nor Unselect All goes through the gate or the undo
// history.
void MainWindow::editSelectAll()
{
    if (mModel)
        mModel->selectAll();
}

void MainWindow::editUnSelectAll()
{
    if (mModel)
        mModel->unselectAll();
}

void MainWindow::editPreferences()
{
    PreferencesDialog dialog(this);
    dialog.exec();
}

// ---- View

void MainWindow::viewFileToolBar(bool on)
{
    mFileToolBar->setVisible(on);
}

void MainWindow::viewEditorToolBar(bool on)
{
    mEditorToolBar->setVisible(on);
}

// This and the view switches and zoom commands after it act on the canvas while a document is
// open. Without one the request is dropped here and not kept for the next document.
void MainWindow::viewGrid(bool on)
{
    if (mModel)
        mLabelEditor->setGridVisible(on);
}

void MainWindow::viewMarkup(bool on)
{
    if (mModel)
        mLabelEditor->setMarkupVisible(on);
}

void MainWindow::viewGuides(bool on)
{
    if (mModel)
        mLabelEditor->setGuidesVisible(on);
}

void MainWindow::viewPrepressZones(bool on)
{
    if (mModel)
        mLabelEditor->setPrepressZonesVisible(on);
}

void MainWindow::viewSnapToGrid(bool on)
{
    if (mModel)
        mLabelEditor->setSnapToGrid(on);
}

void MainWindow::viewSnapToGuides(bool on)
{
    if (mModel)
        mLabelEditor->setSnapToGuides(on);
}

void MainWindow::viewSnapToObjects(bool on)
{
    if (mModel)
        mLabelEditor->setSnapToObjects(on);
}

void MainWindow::viewZoomIn()
{
    if (mModel)
        mLabelEditor->zoomIn();
}

void MainWindow::viewZoomOut()
{
    if (mModel)
        mLabelEditor->zoomOut();
}

void MainWindow::viewZoom1To1()
{
    if (mModel)
        mLabelEditor->zoom1To1();
}

void MainWindow::viewZoomToFit()
{
    if (mModel)
        mLabelEditor->zoomToFit();
}

// Uses the position remembered in mContextPosition, and does nothing while that is not marked
// valid. For a position of (12, 30) this puts a vertical guide at x = 12, and the horizontal
// counterpart puts one at y = 30.
void MainWindow::viewAddVerticalGuide()
{
    // The permission is tested first, so an operator without it is refused even when there is no
    // document or no position to use.
    if (requirePermission(this, QStringLiteral("design"), tr("Add guide")) && mModel && mContextPositionValid)
        mLabelEditor->addVerticalGuide(mContextPosition.x());
}

void MainWindow::viewAddHorizontalGuide()
{
    if (requirePermission(this, QStringLiteral("design"), tr("Add guide")) && mModel && mContextPositionValid)
        mLabelEditor->addHorizontalGuide(mContextPosition.y());
}

void MainWindow::viewClearGuides()
{
    if (requirePermission(this, QStringLiteral("design"), tr("Clear guides")) && mModel)
        mLabelEditor->clearGuides();
}

// The choice is kept in Settings and not handed to the editor, so the canvas has to be told to
// repaint. It works without a document too.
void MainWindow::viewSoftProofPreview(bool on)
{
    Settings::setSoftProofPreviewEnabled(on);
    mLabelEditor->update();
}

void MainWindow::viewObjectToolsPanel(bool on)
{
    setObjectToolsPanelVisible(on);
}

// Entering saves what is shown and hides it; leaving puts back the saved state, so a tool bar that
// was off before stays off afterwards. On and off must alternate: a second "on" would save the
// hidden state as the one to restore.
void MainWindow::viewCanvasFocusMode(bool on)
{
    if (on) {
        mFocusFileToolBar = mActions[ViewFileToolBar]->isChecked();
        // The bar's own flag is read here. isHidden() tells whether the bar itself was hidden,
        // whereas isVisible() would also be false while the window around it is not on screen.
        mFocusPagesBar = !mPagesBar->isHidden();
        mFocusEditorToolBar = mActions[ViewEditorToolBar]->isChecked();
        mFocusObjectTools = mActions[ViewObjectToolsPanel]->isChecked();
        // The four states must be read before this point, since unchecking changes what
        // isChecked() returns. Going through the actions keeps the menu's check marks in step with
        // the tool bars.
        mActions[ViewFileToolBar]->setChecked(false);
        mPagesBar->setVisible(false);
        mActions[ViewEditorToolBar]->setChecked(false);
        setObjectToolsPanelVisible(false);
    } else {
        mActions[ViewFileToolBar]->setChecked(mFocusFileToolBar);
        mPagesBar->setVisible(mFocusPagesBar);
        mActions[ViewEditorToolBar]->setChecked(mFocusEditorToolBar);
        setObjectToolsPanelVisible(mFocusObjectTools);
    }
}

// Shows the document's zones, or the stored defaults when no document is open. OK writes the
// values to both, so the last zones accepted also become the defaults; Cancel changes nothing.
void MainWindow::viewConfigurePrepressZones()
{
    if (!requirePermission(this, QStringLiteral("design"), tr("Configure Prepress Zones")))
        return;
    // Read once and used both to fill the boxes and to turn their numbers back into distances. A
    // different unit at the end would give the same number another length.
    const model::Units units = Settings::units();

    QDialog dialog(this);
    dialog.setWindowTitle(tr("Configure Prepress Zones"));
    // Created without a parent. addLayout() below hands it to the dialog's layout, and it is then
    // destroyed with the dialog on the stack.
    auto *form = new QFormLayout();
    // Decimals and range are set before the value, because a QDoubleSpinBox rounds and clamps what
    // it is given. With its default of two decimals, 0.125 would lose its third digit before a
    // finer setting could take effect.
    const auto makeSpin = [&](const char *name, model::Distance value) {
        auto *spin = new DecimalSpinBox(&dialog);
        spin->setObjectName(QLatin1String(name));
        spin->setDecimals(units.resolutionDigits());
        // The limits count in the current unit, so the greatest length that can be entered depends
        // on that unit. A value above 50 is shown as 50.
        spin->setRange(0, 50);
        spin->setSingleStep(units.resolution());
        spin->setSuffix(QLatin1Char(' ') + units.toIdString());
        spin->setValue(value.inUnits(units));
        return spin;
    };
    QDoubleSpinBox *bleed
        = makeSpin("bleedSpin", mModel ? mModel->prepressBleed() : Settings::prepressBleed());
    QDoubleSpinBox *margin
        = makeSpin("marginSpin", mModel ? mModel->prepressMargin() : Settings::prepressMargin());
    QDoubleSpinBox *safety
        = makeSpin("safetySpin", mModel ? mModel->prepressSafety() : Settings::prepressSafety());
    form->addRow(tr("Bleed"), bleed);
    form->addRow(tr("Margin"), margin);
    form->addRow(tr("Safety zone"), safety);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);

    if (dialog.exec() != QDialog::Accepted)
        return;
    const model::Distance bleedValue(bleed->value(), units);
    const model::Distance marginValue(margin->value(), units);
    const model::Distance safetyValue(safety->value(), units);
    // The document's zones change with the gate's leave, like every edit (they make no undo step).
    if (mModel && (!mUndoRedoModel || !mUndoRedoModel->mayEdit(tr("Configure Prepress Zones"))))
        return;
    // Defaults are stored only after the document's gate has agreed, so a refusal leaves both the
    // defaults and the document as they were. With no document open there is no gate to ask and
    // the defaults alone change.
    Settings::setPrepressBleed(bleedValue);
    Settings::setPrepressMargin(marginValue);
    Settings::setPrepressSafety(safetyValue);
    if (mModel)
        mModel->setPrepressZones(bleedValue, marginValue, safetyValue);
    mLabelEditor->update();
}

// Collects everything in the dialog first and writes the settings at the end, after both profiles
// have passed. A profile that fails gets a message and ends the command with the old settings in
// force; the dialog is not opened again.
void MainWindow::viewConfigureSoftProof()
{
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Configure Soft Proof"));
    auto *enabled = new QCheckBox(tr("Enable soft proof preview"), &dialog);
    enabled->setObjectName(QStringLiteral("enableCheck"));
    enabled->setChecked(Settings::softProofPreviewEnabled());

    const auto pathRow = [&](const char *name, const QString &value, const QString &browseTitle) {
        auto *edit = new QLineEdit(value, &dialog);
        edit->setObjectName(QLatin1String(name));
        auto *browse = new QPushButton(tr("Browse..."), &dialog);
        // The edit pointer and the title are captured by value because they are locals of pathRow,
        // gone by the time the button is clicked. The dialog may be captured by reference, as it
        // outlives its buttons.
        connect(browse, &QPushButton::clicked, &dialog, [&dialog, edit, browseTitle]() {
            const QString path = chooseIccProfileFile(&dialog, browseTitle);
            // An empty path means the file dialog was cancelled; the text already in the field
            // stays.
            if (!path.isEmpty())
                edit->setText(path);
        });
        auto *row = new QHBoxLayout();
        row->addWidget(edit, 1);
        row->addWidget(browse);
        return std::make_pair(edit, row);
    };
    auto [source, sourceRow]
        = pathRow("sourceIccEdit", Settings::softProofSourceIccPath(), tr("Select Source ICC Profile"));
    auto [destination, destinationRow] = pathRow(
        "destinationIccEdit", Settings::softProofDestinationIccPath(), tr("Select Destination ICC Profile"));

    auto *intent = new QComboBox(&dialog);
    intent->setObjectName(QStringLiteral("intentCombo"));
    intent->addItems(model::ColorManagement::supportedRenderingIntents());
    const int intentIndex
        = intent->findText(Settings::softProofRenderingIntent(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // findText() gives -1 when the stored intent is not in the list, for instance when it differs
    // in case. The first entry is then chosen; passing on -1 would leave the box blank and store
    // an empty intent on OK.
    intent->setCurrentIndex(intentIndex >= 0 ? intentIndex : 0);
    auto *blackPoint = new QCheckBox(tr("Black point compensation"), &dialog);
    blackPoint->setObjectName(QStringLiteral("blackPointCheck"));
    blackPoint->setChecked(Settings::softProofBlackPointCompensation());

    auto *form = new QFormLayout();
    form->addRow(enabled);
    form->addRow(tr("Source ICC"), sourceRow);
    form->addRow(tr("Destination ICC"), destinationRow);
    form->addRow(tr("Rendering intent"), intent);
    form->addRow(blackPoint);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);

    if (dialog.exec() != QDialog::Accepted)
        return;
    // Spaces alone become an empty path, which for the source profile counts as "none chosen".
    const QString sourcePath = source->text().trimmed();
    const QString destinationPath = destination->text().trimmed();
    // An empty path passes without a look at any file. It is used for the source alone; the
    // destination has a stricter test of its own.
    const auto valid = [this](const QString &label, const QString &path) {
        if (path.isEmpty())
            return true;
        QString error;
        if (model::ColorManagement::isValidProfile(path, &error))
            return true;
        plainMessage(
            this, QMessageBox::Warning, tr("Soft Proof ICC"), tr("%1 profile is not valid:\n%2\n\n%3").arg(label, path, error));
        return false;
    };
    if (!valid(tr("Source ICC"), sourcePath))
        return;
    // The soft proof converts to the destination as the exports will: a CMYK output profile.
    QString destinationError;
    // An empty destination is not let through beforehand as an empty source is: this check
    // decides, and its own text is what the user sees.
    if (!model::ColorManagement::isCmykOutputProfile(destinationPath, &destinationError)) {
        plainMessage(this, QMessageBox::Warning, tr("Soft Proof ICC"), destinationError);
        return;
    }
    Settings::setSoftProofSourceIccPath(sourcePath);
    Settings::setSoftProofDestinationIccPath(destinationPath);
    Settings::setSoftProofRenderingIntent(intent->currentText());
    Settings::setSoftProofBlackPointCompensation(blackPoint->isChecked());
    Settings::setSoftProofPreviewEnabled(enabled->isChecked());
    // Brings the menu's check mark in line with the dialog. The setting is stored by now, so a
    // toggle arriving in viewSoftProofPreview() would write the same value once more.
    mActions[ViewSoftProofPreview]->setChecked(enabled->isChecked());
    // Needed even after the line above: if only a profile or the intent changed, the check mark
    // does not move and nothing else here asks for a repaint.
    mLabelEditor->update();
}

// ---- Objects

void MainWindow::objectsArrowMode()
{
    if (mModel)
        mLabelEditor->arrowMode();
}

// The label serves as the action's name and as the name of the undo step. The mode comes as a
// pointer to a LabelEditor member, so the create slots below differ in those two arguments alone.
// On a refusal the canvas keeps its present mode.
void MainWindow::runCanvasMode(const QString &label, void (LabelEditor::*mode)())
{
    // The checkpoint comes before the object exists: the canvas creates it on the next click.
    if (beginEdit(label, label))
        (mLabelEditor->*mode)();
}

void MainWindow::objectsCreateText()
{
    runCanvasMode(tr("Create Text"), &LabelEditor::createTextMode);
}
void MainWindow::objectsCreateBox()
{
    runCanvasMode(tr("Create Box"), &LabelEditor::createBoxMode);
}
void MainWindow::objectsCreateLine()
{
    runCanvasMode(tr("Create Line"), &LabelEditor::createLineMode);
}
void MainWindow::objectsCreateEllipse()
{
    runCanvasMode(tr("Create Ellipse"), &LabelEditor::createEllipseMode);
}
void MainWindow::objectsCreateImage()
{
    runCanvasMode(tr("Create Image"), &LabelEditor::createImageMode);
}
void MainWindow::objectsCreateBarcode()
{
    runCanvasMode(tr("Create Barcode"), &LabelEditor::createBarcodeMode);
}

// Defines a whole slot, which is why the uses below end without a semicolon. objectsAlignLeft, for
// example, becomes a beginEdit() call with "Align Left" for both texts, followed by
// (mModel->*(&model::Model::alignSelectionLeft))(). The operation must be a Model member that can
// be called without arguments; a command that needs more, such as a refresh of the object list, is
// written out by hand further down.
#define OBJECT_EDIT(slot, label, checkpoint, operation)                                                      \
    void MainWindow::slot()                                                                                  \
    {                                                                                                        \
        if (beginEdit(tr(label), tr(checkpoint)))                                                            \
            (mModel->*(operation))();                                                                        \
    }

// Front and Back go to the ToTop and ToBottom functions, Forward and Backward to plain
// raiseSelection and lowerSelection. They are called in the same way, so a mix-up would still
// compile.
OBJECT_EDIT(objectsOrderRaise, "Bring To Front", "Bring To Front", &model::Model::raiseSelectionToTop)
OBJECT_EDIT(objectsOrderLower, "Send To Back", "Send To Back", &model::Model::lowerSelectionToBottom)
OBJECT_EDIT(objectsOrderForward, "Move Forward", "Move Forward", &model::Model::raiseSelection)
OBJECT_EDIT(objectsOrderBackward, "Move Backward", "Move Backward", &model::Model::lowerSelection)
OBJECT_EDIT(objectsXformRotateLeft, "Rotate Left", "Rotate Left", &model::Model::rotateSelectionLeft)
OBJECT_EDIT(objectsXformRotateRight, "Rotate Right", "Rotate Right", &model::Model::rotateSelectionRight)
OBJECT_EDIT(
    objectsXformFlipHoriz, "Flip Horizontally", "Flip Horizontally", &model::Model::flipSelectionHoriz)
OBJECT_EDIT(objectsXformFlipVert, "Flip Vertically", "Flip Vertically", &model::Model::flipSelectionVert)
OBJECT_EDIT(objectsAlignLeft, "Align Left", "Align Left", &model::Model::alignSelectionLeft)
OBJECT_EDIT(objectsAlignHCenter, "Align Center", "Align Center", &model::Model::alignSelectionHCenter)
OBJECT_EDIT(objectsAlignRight, "Align Right", "Align Right", &model::Model::alignSelectionRight)
OBJECT_EDIT(objectsAlignTop, "Align Top", "Align Top", &model::Model::alignSelectionTop)
OBJECT_EDIT(objectsAlignVCenter, "Align Middle", "Align Middle", &model::Model::alignSelectionVCenter)
OBJECT_EDIT(objectsAlignBottom, "Align Bottom", "Align Bottom", &model::Model::alignSelectionBottom)
OBJECT_EDIT(objectsDistributeHoriz, "Distribute Horizontally", "Distribute Horizontally",
    &model::Model::distributeSelectionHoriz)
OBJECT_EDIT(objectsDistributeVert, "Distribute Vertically", "Distribute Vertically",
    &model::Model::distributeSelectionVert)
OBJECT_EDIT(objectsDistributeHorizGaps, "Equal Horizontal Gaps", "Equal Horizontal Gaps",
    &model::Model::distributeSelectionHorizGaps)
OBJECT_EDIT(objectsDistributeVertGaps, "Equal Vertical Gaps", "Equal Vertical Gaps",
    &model::Model::distributeSelectionVertGaps)
OBJECT_EDIT(
    objectsCenterHoriz, "Center Horizontally", "Center Horizontally", &model::Model::centerSelectionHoriz)
OBJECT_EDIT(objectsCenterVert, "Center Vertically", "Center Vertically", &model::Model::centerSelectionVert)
// The undo step is called "Center"; a refusal names the action, "Center Both".
OBJECT_EDIT(objectsCenter, "Center Both", "Center", &model::Model::centerSelection)

#undef OBJECT_EDIT

void MainWindow::objectsHideSelection()
{
    // The true asks for a selection, so with nothing selected no undo step is made for a change
    // that touches nothing.
    if (beginEdit(tr("Hide Selection"), tr("Hide Selection"), true))
        setSelectedObjectsVisible(false);
}

void MainWindow::objectsShowSelection()
{
    if (beginEdit(tr("Show Selection"), tr("Show Selection"), true))
        setSelectedObjectsVisible(true);
}

void MainWindow::objectsHideUnselected()
{
    // Here the selection test matters most: with nothing selected, all objects count as unselected
    // and the whole label would disappear.
    if (!beginEdit(tr("Hide Unselected"), tr("Hide Unselected"), true))
        return;
    {
        // The braces end the batch before the object list and the actions are refreshed, so the
        // refresh comes after the batch is closed and not in the middle of it.
        const model::Model::ChangeBatch batch(mModel);
        for (ModelObject *object : mModel->objectList()) {
            // Objects already hidden are skipped. With five objects, two selected and one of the
            // others hidden, setVisible() is called twice.
            if (!object->isSelected() && object->isVisible())
                object->setVisible(false);
        }
    }
    refreshObjectList();
    manageActions();
}

// Not the exact reverse of Hide Unselected: objects that were hidden before that command are shown
// as well. It needs no selection, as it looks at visibility alone.
void MainWindow::objectsShowAllObjects()
{
    if (!beginEdit(tr("Show All Objects"), tr("Show All Objects")))
        return;
    {
        const model::Model::ChangeBatch batch(mModel);
        for (ModelObject *object : mModel->objectList()) {
            if (!object->isVisible())
                object->setVisible(true);
        }
    }
    refreshObjectList();
    manageActions();
}

// Selected objects keep the lock state they have; one that was locked is not unlocked by this. The
// selection is required for the same reason as in Hide Unselected, since otherwise the whole label
// would be locked.
void MainWindow::objectsLockUnselected()
{
    if (!beginEdit(tr("Lock Unselected"), tr("Lock Unselected"), true))
        return;
    {
        const model::Model::ChangeBatch batch(mModel);
        for (ModelObject *object : mModel->objectList()) {
            if (!object->isSelected() && !object->isLocked())
                object->setLocked(true);
        }
    }
    refreshObjectList();
    manageActions();
}

// Clears the locks whatever set them, including those that were there before Lock Unselected.
void MainWindow::objectsUnlockAllObjects()
{
    if (!beginEdit(tr("Unlock All Objects"), tr("Unlock All Objects")))
        return;
    {
        const model::Model::ChangeBatch batch(mModel);
        for (ModelObject *object : mModel->objectList()) {
            if (object->isLocked())
                object->setLocked(false);
        }
    }
    refreshObjectList();
    manageActions();
}

void MainWindow::objectsGroupSelection()
{
    if (!beginEdit(tr("Group Selection"), tr("Group Selection")))
        return;
    // The model changes first and the refreshes follow, so the list and the actions are worked out
    // from the new grouping.
    mModel->groupSelection();
    refreshObjectList();
    manageActions();
}

void MainWindow::objectsUngroupSelection()
{
    if (!beginEdit(tr("Ungroup Selection"), tr("Ungroup Selection")))
        return;
    mModel->ungroupSelection();
    refreshObjectList();
    manageActions();
}

// Changes the selection and not the objects, so there is no gate and no checkpoint. The list and
// the actions are still refreshed to match the new selection.
void MainWindow::objectsSelectCurrentGroup()
{
    if (!mModel)
        return;
    mModel->selectCurrentGroup();
    refreshObjectList();
    manageActions();
}

// Does the steps of beginEdit() by hand, because the name of the undo step depends on the
// selection, which can be examined only once the document is known to exist.
void MainWindow::objectsToggleLock()
{
    if (!requirePermission(this, QStringLiteral("design"), tr("Lock Selection")))
        return;
    if (!mModel || !mUndoRedoModel || mModel->isSelectionEmpty())
        return;
    // A mixed selection counts as not wholly locked. With three objects selected and one locked,
    // the first call locks all three and the next unlocks them. This is settled before the
    // checkpoint, which needs the matching name.
    const bool whollyLocked = selectionHasLockedObjects() && !selectionHasUnlockedObjects();
    // The step is called Lock or Unlock according to what happens, while the action keeps the one
    // name "Lock Selection", as in the permission question above.
    if (mUndoRedoModel->checkpoint(whollyLocked ? tr("Unlock Selection") : tr("Lock Selection"), tr("Lock Selection")))
        setSelectedObjectsLocked(!whollyLocked);
}

// ---- Tools and help

void MainWindow::toolsPrinterCalibration()
{
    printerCalibrationCommand(outputContext());
}
void MainWindow::toolsSeparationPreview()
{
    separationPreviewCommand(outputContext());
}
void MainWindow::toolsPrepressValidation()
{
    prepressValidationCommand(outputContext());
}
void MainWindow::toolsColorRipAudit()
{
    colorRipAuditCommand(outputContext());
}
void MainWindow::toolsInkCoverageAudit()
{
    inkCoverageAuditCommand(outputContext());
}
void MainWindow::toolsBarcodeValidation()
{
    barcodeValidationCommand(outputContext());
}

void MainWindow::toolsAutomation()
{
    runAutomationTool(this, pluginFolders(), &requirePermission);
}

void MainWindow::toolsProductionQueueAudit()
{
    runProductionQueueAudit(this, pluginFolders(), &requirePermission);
}

void MainWindow::toolsHotfolderManager()
{
    runHotfolderManager(this, &requirePermission);
}

// The callbacks capture this window, so the host must not be used after the window is gone. The
// model is handed over as a function and read at each call, so a tool sees the present document,
// or null, even if it changed while the tool was running. The plug-in folders are a plain value
// taken now.
production::ProductionHost MainWindow::productionHost()
{
    production::ProductionHost host;
    host.window = this;
    host.model = [this] { return mModel; };
    // Saving goes through the window's own slot, so the design permission holds for the tools too.
    // Nothing is returned: a tool does not learn from this call whether the document was written.
    host.fileSave = [this] { fileSave(); };
    host.showStatus
        = [this](const QString &text, int timeoutMs) { statusBar()->showMessage(text, timeoutMs); };
    host.pluginSearchPaths = pluginFolders();
    host.separationPreview = [this] { toolsSeparationPreview(); };
    host.hotfolderManager = [this] { toolsHotfolderManager(); };
    host.templateAssetLibrary = [this] { toolsTemplateAssetLibrary(); };
    host.showMergePage = [this] { fileShowMergePage(); };
    return host;
}

// Built on the same lines as productionHost(), with the undo history, the design permission and
// the making of new windows added for tools that work on the label itself.
library::LibraryHost MainWindow::libraryHost()
{
    library::LibraryHost host;
    host.window = this;
    host.model = [this] { return mModel; };
    host.undoRedoModel = [this] { return mUndoRedoModel; };
    host.fileSave = [this] { fileSave(); };
    // Asked at the moment of the call and not stored as an answer, so a change of operator counts
    // from the next question on.
    host.mayDesign = [] { return operators::operatorHasPermission(QStringLiteral("design")); };
    host.showStatus
        = [this](const QString &text, int timeoutMs) { statusBar()->showMessage(text, timeoutMs); };
    host.pluginSearchPaths = pluginFolders();
    // Returns the model of the window that was opened, which need not be this window's mModel. The
    // result is null when no window came back, so the caller has to test it.
    host.newLabelWindowFromTemplate = [this](const model::Template &tmplate) -> model::Model * {
        MainWindow *window = File::newLabelWindowFromTemplate(this, tmplate);
        return window ? window->model() : nullptr;
    };
    return host;
}

void MainWindow::toolsProductionJobTicket()
{
    // The host is a temporary that lasts until the tool returns. The same goes for the other tools
    // started this way below.
    production::runProductionJobTicket(productionHost());
}
void MainWindow::toolsProofApproval()
{
    production::runProofApproval(productionHost());
}
void MainWindow::toolsShortRunAssistant()
{
    production::runShortRunAssistant(productionHost());
}
void MainWindow::toolsBarcodeAssistant()
{
    library::runBarcodeAssistant(libraryHost());
}
void MainWindow::toolsTemplateAssetLibrary()
{
    library::runTemplateAssetLibrary(libraryHost());
}
void MainWindow::toolsProjectVersionSnapshot()
{
    library::runProjectVersionSnapshot(libraryHost());
}

void MainWindow::toolsMediaInventory()
{
    operators::runMediaInventoryTool(this);
}

void MainWindow::toolsEcommerceConnectors()
{
    operators::runEcommerceConnectorsTool(this);
}

void MainWindow::toolsUsersRoles()
{
    operators::runUsersRolesTool(this);
}

void MainWindow::toolsSwitchOperator()
{
    // The refresh that follows runs however the tool ended, as no result is examined here; with
    // the same operator still signed in it merely works out the actions again.
    operators::runSwitchOperatorTool(this);
    // The new operator's permissions decide what the window offers.
    manageActions();
}

void MainWindow::toolsPluginManager()
{
    // Asks for a permission of its own: the right to design labels does not by itself open the
    // plug-in manager.
    if (!requirePermission(this, QStringLiteral("manage-plugins"), tr("Plugin Manager")))
        return;
    PluginManagerDialog dialog(this);
    dialog.exec();
}

void MainWindow::helpContents()
{
    Help::displayContents(this);
}

void MainWindow::helpReportBug()
{
    Help::displayReportBug(this);
}

void MainWindow::helpAbout()
{
    Help::displayAbout(this);
}

} // namespace quorvel
