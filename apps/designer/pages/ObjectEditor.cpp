/*
 * Shows the properties of one selected object in a tabbed form and writes the user's edits back to
 * it. A selection change looks the object up in a table of kinds, which decides the tabs and the
 * load methods to run; edits go the other way, from a control's signal through an undo checkpoint
 * to the object's setters. Loaders and most edit handlers hold mBusy while they work, so that
 * signals they cause themselves are ignored. Since boxes round and clamp, the form remembers what
 * each number box showed after loading and reads a box back only if it has moved since.
 */
#include "pages/ObjectEditor.h"

#include "pages/BarcodeMenuButton.h"
#include "pages/ColorButton.h"
#include "pages/FieldButton.h"

#include "ui_ObjectEditor.h"

#include "editor/UndoRedoModel.h"
#include "model/IncomingObjects.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelEllipseObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelLineObject.h"
#include "model/ModelObject.h"
#include "model/ModelTextObject.h"
#include "model/Settings.h"
#include "model/Variables.h"
#include "templates/FileUtil.h"
#include "templates/StrUtil.h"
#include "widgets/WindowTitle.h"

#include "widgets/PlainText.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QSpinBox>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>

#include <cmath>

namespace quorvel {

namespace {

// Turns the angle box's degrees into the radians that mLineAngle holds: 90 becomes about 1.5708.
const double kRadiansPerDegree = 0.017453292519943295;

// Halves away from zero, as the summary and the white page show percentages.
int roundPercent(double value)
{
    // lround takes 62.5 to 63, and -0.5 to -1. The value passed in must already be a percentage,
    // not a fraction of 1.
    return int(std::lround(value));
}

// Unchanged leaves the fill frame as the previous kind set it. That does no harm in the rows that
// use it, because they have no line/fill tab for the frame to appear on.
enum class Show { Shown, Hidden, Unchanged };

// Each value stands for one load method, run by the switch in onSelectionChanged. A new value
// needs a case there, or the row that lists it loads nothing for it.
enum Loader { LineFill, Position, RectSize, LineSize, Image, Text, Barcode, Shadow };

// One row describes how the form looks for one kind of object. The rows are filled by position, so
// the order of the fields here must match the order of the values in kindTable.
struct KindRow
{
    // Tests whether an object belongs to this row; the first row that answers true is used.
    bool (*matches)(const model::ModelObject *);
    const char *icon;
    // Untranslated source text. QT_TRANSLATE_NOOP only marks it for the translators, and tr()
    // looks it up when the row is shown, so the static table does not freeze one language.
    const char *title;
    // Tab titles before the white page, which every kind gets.
    QList<const char *> tabs;
    // These four settings show or hide frames inside pages that several kinds share, so a row has
    // to state them even where the answer is no.
    Show fill;
    bool rectSize;
    bool originalSize;
    bool lineSize;
    // Run in this order once mObject is set. The list should cover the pages named in tabs, since
    // a tab without its loader would show the values of the object before.
    QList<Loader> loaders;
};

// The cast also accepts subclasses of T and gives false for a null object.
template<typename T> bool isKind(const model::ModelObject *object)
{
    return qobject_cast<const T *>(object) != nullptr;
}

// Built on the first call and shared afterwards. A new kind of object needs a row here and a
// branch in objectSummaryText, which does not read this table.
const QList<KindRow> &kindTable()
{
    // The tab titles double as keys: onSelectionChanged compares the untranslated text to find the
    // page, so a title changed here must change there too. A title it does not know falls through
    // to the barcode page. Plain repeats such as "position/size" need no second translation mark,
    // since the same text is marked once in this context.
    static const QList<KindRow> table = {
        { &isKind<model::ModelBoxObject>, "quorvel-box",
            QT_TRANSLATE_NOOP("quorvel::ObjectEditor", "Box object properties"),
            { QT_TRANSLATE_NOOP("quorvel::ObjectEditor", "line/fill"),
                QT_TRANSLATE_NOOP("quorvel::ObjectEditor", "position/size"),
                QT_TRANSLATE_NOOP("quorvel::ObjectEditor", "shadow") },
            Show::Shown, true, false, false, { LineFill, Position, RectSize, Shadow } },
        { &isKind<model::ModelEllipseObject>, "quorvel-ellipse",
            QT_TRANSLATE_NOOP("quorvel::ObjectEditor", "Ellipse object properties"),
            { "line/fill", "position/size", "shadow" }, Show::Shown, true, false, false,
            { LineFill, Position, RectSize, Shadow } },
        { &isKind<model::ModelImageObject>, "quorvel-image",
            QT_TRANSLATE_NOOP("quorvel::ObjectEditor", "Image object properties"),
            { QT_TRANSLATE_NOOP("quorvel::ObjectEditor", "image"), "position/size", "shadow" },
            Show::Unchanged, true, true, false, { Image, Position, RectSize, Shadow } },
        { &isKind<model::ModelLineObject>, "quorvel-line",
            QT_TRANSLATE_NOOP("quorvel::ObjectEditor", "Line object properties"),
            { "line/fill", "position/size", "shadow" }, Show::Hidden, false, false, true,
            { LineFill, Position, LineSize, Shadow } },
        { &isKind<model::ModelTextObject>, "quorvel-text",
            QT_TRANSLATE_NOOP("quorvel::ObjectEditor", "Text object properties"),
            { QT_TRANSLATE_NOOP("quorvel::ObjectEditor", "text"), "position/size", "shadow" },
            Show::Unchanged, true, false, false, { Text, Position, RectSize, Shadow } },
        { &isKind<model::ModelBarcodeObject>, "quorvel-barcode",
            QT_TRANSLATE_NOOP("quorvel::ObjectEditor", "Barcode object properties"),
            { QT_TRANSLATE_NOOP("quorvel::ObjectEditor", "barcode"), "position/size" }, Show::Unchanged, true,
            false, false, { Barcode, Position, RectSize } },
    };
    return table;
}

// The text, shown, and check-digit flag rules of the barcode page: on when the user wants it
// and the style can, or when the style can and it is not optional.
bool effectiveFlag(bool wanted, bool can, bool optional)
{
    // With wanted false, can true and optional false the result is true, as a style that must have
    // the feature overrides the user. With can false it is false whatever the other two say.
    return (wanted && can) || (can && !optional);
}

} // namespace

// Prepares the widgets first, then connects them, so that the setup calls above the connections do
// not reach the edit handlers. The form starts disabled and without tabs until setModel and a
// selection fill it.
ObjectEditor::ObjectEditor(QWidget *parent)
    : QWidget(parent)
    , mUi(new Ui::ObjectEditor)
{
    mUi->setupUi(this);

    // Button ids are the Qt alignment flags, so an object's alignment picks its button.
    mTextHAlignGroup = new QButtonGroup(this);
    mTextHAlignGroup->addButton(mUi->textHAlignLeftToggle, Qt::AlignLeft);
    mTextHAlignGroup->addButton(mUi->textHAlignCenterToggle, Qt::AlignHCenter);
    mTextHAlignGroup->addButton(mUi->textHAlignRightToggle, Qt::AlignRight);
    mTextVAlignGroup = new QButtonGroup(this);
    mTextVAlignGroup->addButton(mUi->textVAlignTopToggle, Qt::AlignTop);
    mTextVAlignGroup->addButton(mUi->textVAlignMiddleToggle, Qt::AlignVCenter);
    mTextVAlignGroup->addButton(mUi->textVAlignBottomToggle, Qt::AlignBottom);

    const QColor black(0, 0, 0, 255);
    const QColor none(0, 0, 0, 0);
    mUi->lineColorButton->init(tr("No line"), none, black, true);
    mUi->fillColorButton->init(tr("No fill"), none, black, true);
    mUi->textColorButton->init(tr("Default"), black, black, true);
    mUi->barcodeColorButton->init(tr("Default"), black, black, true);
    mUi->shadowColorButton->init(tr("Default"), black, black, true);

    mUi->textInsertFieldButton->setText(tr("Insert substitution field"));
    mUi->barcodeInsertFieldButton->setText(tr("Insert substitution field"));
    mUi->imageFieldButton->setText(tr("Use substitution field"));

    // Bounds the form leaves open: wide enough for any value an object can hold.
    mUi->posXSpin->setMinimum(-1e6);
    mUi->posYSpin->setMinimum(-1e6);

    // Both must come before hidePages below, which removes mWhitePage along with the form's own
    // pages.
    createSelectionSummary();
    createWhiteInkPage();

    setEnabled(false);
    hidePages();

    connect(model::Settings::instance(), &model::Settings::changed, this, &ObjectEditor::onSettingsChanged);
    // The units and the two values derived from them go together; onSettingsChanged refreshes the
    // same three. Number boxes take them over when their page is loaded.
    mUnits = model::Settings::units();
    mUnitsDigits = mUnits.resolutionDigits();
    mUnitsStep = mUnits.resolution();

    // Text page
    connect(mUi->textFontFamilyCombo, &QComboBox::currentIndexChanged, this,
        &ObjectEditor::onTextControlsChanged);
    connect(mUi->textFontSizeSpin, &QDoubleSpinBox::valueChanged, this, &ObjectEditor::onTextControlsChanged);
    // The casts give the braced list a single element type, as the toggles and the check box may
    // be of different button classes. One click in an exclusive alignment group toggles two
    // buttons, the old one off and the new one on, so the handler runs for both.
    for (QAbstractButton *toggle : { static_cast<QAbstractButton *>(mUi->textFontBoldToggle),
             static_cast<QAbstractButton *>(mUi->textFontItalicToggle),
             static_cast<QAbstractButton *>(mUi->textFontUnderlineToggle),
             static_cast<QAbstractButton *>(mUi->textHAlignLeftToggle),
             static_cast<QAbstractButton *>(mUi->textHAlignCenterToggle),
             static_cast<QAbstractButton *>(mUi->textHAlignRightToggle),
             static_cast<QAbstractButton *>(mUi->textVAlignTopToggle),
             static_cast<QAbstractButton *>(mUi->textVAlignMiddleToggle),
             static_cast<QAbstractButton *>(mUi->textVAlignBottomToggle),
             static_cast<QAbstractButton *>(mUi->textAutoShrinkCheck) })
        connect(toggle, &QAbstractButton::toggled, this, &ObjectEditor::onTextControlsChanged);
    connect(mUi->textColorButton, &ColorButton::colorChanged, this, &ObjectEditor::onTextControlsChanged);
    connect(
        mUi->textWrapModeCombo, &QComboBox::currentIndexChanged, this, &ObjectEditor::onTextControlsChanged);
    connect(
        mUi->textLineSpacingSpin, &QDoubleSpinBox::valueChanged, this, &ObjectEditor::onTextControlsChanged);
    connect(mUi->textEdit, &QPlainTextEdit::textChanged, this, &ObjectEditor::onTextControlsChanged);

    // Line/fill, position and size, shadow
    connect(mUi->lineWidthSpin, &QDoubleSpinBox::valueChanged, this, &ObjectEditor::onLineControlsChanged);
    connect(mUi->lineColorButton, &ColorButton::colorChanged, this, &ObjectEditor::onLineControlsChanged);
    connect(mUi->fillColorButton, &ColorButton::colorChanged, this, &ObjectEditor::onFillControlsChanged);
    connect(mUi->posXSpin, &QDoubleSpinBox::valueChanged, this, &ObjectEditor::onPositionControlsChanged);
    connect(mUi->posYSpin, &QDoubleSpinBox::valueChanged, this, &ObjectEditor::onPositionControlsChanged);
    connect(mUi->sizeWSpin, &QDoubleSpinBox::valueChanged, this, &ObjectEditor::onRectSizeControlsChanged);
    connect(mUi->sizeHSpin, &QDoubleSpinBox::valueChanged, this, &ObjectEditor::onRectSizeControlsChanged);
    connect(mUi->sizeAspectCheck, &QCheckBox::toggled, this, &ObjectEditor::onRectSizeControlsChanged);
    connect(mUi->sizeResetImageButton, &QPushButton::clicked, this, &ObjectEditor::onResetImageSize);
    connect(mUi->shadowEnableCheck, &QGroupBox::toggled, this, &ObjectEditor::onShadowControlsChanged);
    connect(mUi->shadowXSpin, &QDoubleSpinBox::valueChanged, this, &ObjectEditor::onShadowControlsChanged);
    connect(mUi->shadowYSpin, &QDoubleSpinBox::valueChanged, this, &ObjectEditor::onShadowControlsChanged);
    connect(mUi->shadowColorButton, &ColorButton::colorChanged, this, &ObjectEditor::onShadowControlsChanged);
    connect(mUi->shadowOpacitySpin, &QSpinBox::valueChanged, this, &ObjectEditor::onShadowControlsChanged);
    connect(mUi->sizeLineLengthSpin, &QDoubleSpinBox::valueChanged, this,
        &ObjectEditor::onLineSizeControlsChanged);
    connect(mUi->sizeLineAngleSpin, &QDoubleSpinBox::valueChanged, this,
        &ObjectEditor::onLineSizeControlsChanged);

    // Image page
    connect(mUi->imageBrowseButton, &QPushButton::clicked, this, &ObjectEditor::onImageFileButtonClicked);
    connect(mUi->imageFieldButton, &FieldButton::keySelected, this, &ObjectEditor::onImageKeySelected);

    // Barcode page
    connect(mUi->barcodeShowTextCheck, &QCheckBox::toggled, this, &ObjectEditor::onBarcodeControlsChanged);
    connect(mUi->barcodeChecksumCheck, &QCheckBox::toggled, this, &ObjectEditor::onBarcodeControlsChanged);
    connect(mUi->barcodeQuietZoneCheck, &QCheckBox::toggled, this, &ObjectEditor::onBarcodeControlsChanged);
    connect(
        mUi->barcodeColorButton, &ColorButton::colorChanged, this, &ObjectEditor::onBarcodeControlsChanged);
    connect(
        mUi->barcodeDataEdit, &QPlainTextEdit::textChanged, this, &ObjectEditor::onBarcodeControlsChanged);
    connect(mUi->barcodeStyleButton, &BarcodeMenuButton::selectionChanged, this,
        &ObjectEditor::onBarcodeControlsChanged);
    connect(mUi->bcFormatDigitsSpin, &QSpinBox::valueChanged, this, &ObjectEditor::onBarcodeControlsChanged);

    connect(mUi->textInsertFieldButton, &FieldButton::keySelected, this,
        &ObjectEditor::onTextInsertFieldKeySelected);
    connect(mUi->barcodeInsertFieldButton, &FieldButton::keySelected, this,
        &ObjectEditor::onBarcodeInsertFieldKeySelected);

    // These two return at once as long as no model is set; setModel calls them again when there is
    // one.
    onLabelSizeChanged();
    onSelectionChanged();
    // Names and values in it come from records, files and plug-ins.
    showLabelsAsPlainText(this);
}

ObjectEditor::~ObjectEditor()
{
    // Cuts the object's signals before the widgets go, because the slots they reach use the form.
    disconnectObject();
}

// Structure and loading

void ObjectEditor::createSelectionSummary()
{
    mSummaryFrame = new QFrame(this);
    // The style sheet below selects the frame by this name, so the two must stay the same. The
    // name keeps the border off other frames.
    mSummaryFrame->setObjectName(QStringLiteral("objectSummaryFrame"));
    mSummaryFrame->setFrameShape(QFrame::StyledPanel);
    mSummaryFrame->setStyleSheet(QStringLiteral(
        "QFrame#objectSummaryFrame {  background: #ffffff;  border: 1px solid #d9dee3;  border-radius: 6px;}"
        "QLabel {  color: #182027;}"));
    auto *layout = new QVBoxLayout(mSummaryFrame);
    layout->setContentsMargins(10, 8, 10, 8);
    mSummaryLabel = new QLabel(mSummaryFrame);
    mSummaryLabel->setObjectName(QStringLiteral("objectSummaryLabel"));
    mSummaryLabel->setWordWrap(true);
    // The summary is built with bold and line-break tags, which this format renders.
    mSummaryLabel->setTextFormat(Qt::RichText);
    mSummaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(mSummaryLabel);

    // Title row 0, summary row 1, notebook row 2.
    mUi->gridLayout->removeWidget(mUi->notebook);
    mUi->gridLayout->addWidget(mSummaryFrame, 1, 0);
    mUi->gridLayout->addWidget(mUi->notebook, 2, 0);

    updateSelectionSummary();
}

// Takes the tabs out of the notebook without deleting their pages, since removeTab leaves the
// widget alive. onSelectionChanged can therefore add the same pages again for the next object.
void ObjectEditor::hidePages()
{
    for (QWidget *page : { mUi->textPage, mUi->barcodePage, mUi->imagePage, mUi->lineFillPage,
             mUi->posSizePage, mUi->shadowPage, mWhitePage }) {
        // The index is looked up anew for each page, as every removal shifts the tabs behind it. A
        // page that is not in the notebook gives -1 and is passed over.
        const int index = page ? mUi->notebook->indexOf(page) : -1;
        if (index >= 0)
            mUi->notebook->removeTab(index);
    }
}

// Refreshes the summary label and a plain-text copy of it in the tool tip. Handlers that hold
// mBusy while they change something shown here must call this themselves, because onObjectChanged
// and onObjectMoved return early during that time.
void ObjectEditor::updateSelectionSummary()
{
    if (!mSummaryLabel)
        return;
    const QString text = objectSummaryText();
    mSummaryLabel->setText(text);
    // The text is cut at the exact string <br/> and each piece is stripped of its tags, so
    // objectSummaryText has to write its line breaks in just that form.
    QStringList lines;
    for (const QString &line : text.split(QStringLiteral("<br/>")))
        lines << QTextDocumentFragment::fromHtml(line).toPlainText();
    mSummaryLabel->setToolTip(lines.join(QLatin1Char('\n')));
}

// Builds the summary as rich text. Lengths are converted to the current units and rounded for
// display only; the object's own values are not touched.
QString ObjectEditor::objectSummaryText() const
{
    if (!mObject)
        return tr("<b>No object selected</b><br/>Select one object to edit its properties.");

    QString kind;
    if (isKind<model::ModelBoxObject>(mObject))
        kind = tr("Box");
    else if (isKind<model::ModelEllipseObject>(mObject))
        kind = tr("Ellipse");
    else if (isKind<model::ModelImageObject>(mObject))
        kind = tr("Image");
    else if (isKind<model::ModelLineObject>(mObject))
        kind = tr("Line");
    else if (isKind<model::ModelTextObject>(mObject))
        kind = tr("Text");
    else if (isKind<model::ModelBarcodeObject>(mObject))
        kind = tr("Barcode");
    else
        kind = tr("Object");

    // The first role is always present, as either the on or the off wording; the others appear
    // only when their flag is set. The joined list is therefore never empty.
    const model::WhiteInkSettings &white = mObject->whiteInkSettings();
    QStringList roles;
    roles << (white.printCmyk ? tr("CMYK") : tr("CMYK off"));
    if (white.printWhite)
        roles << tr("spot white");
    if (white.mask)
        roles << tr("mask");
    if (white.underprint)
        roles << tr("underprint");
    if (white.excludeUnderprint)
        roles << tr("exclusion");

    const QString unitId = mUnits.toIdString();
    // One arg() call fills the fourteen markers together, so text inside a value is not taken for
    // a marker. The unit is passed twice, for %9 and %14, and the second percent sign in "%11%" is
    // printed as it stands. Density is already a percentage here, unlike the shadow opacity, which
    // is a fraction.
    return tr("<b>%1 #%2</b><br/>Visibility: %3<br/>State: %4<br/>X %5, Y %6 | W %7 x %8 %9<br/>"
              "White: %10, %11% density, spread %12, choke %13 %14")
        .arg(kind, QString::number(mObject->id()), mObject->isVisible() ? tr("visible") : tr("hidden"),
            mObject->isLocked() ? tr("locked") : tr("editable"), unitNumber(mObject->x0().inUnits(mUnits)),
            unitNumber(mObject->y0().inUnits(mUnits)), unitNumber(mObject->w().inUnits(mUnits)),
            unitNumber(mObject->h().inUnits(mUnits)), unitId, roles.join(QStringLiteral(", ")),
            QString::number(roundPercent(white.density)), unitNumber(white.spread.inUnits(mUnits)),
            unitNumber(white.choke.inUnits(mUnits)), unitId);
}

// Blocks editing without changing the selection or the loaded values. Only the notebook is
// disabled, so the title and the summary stay as they were.
void ObjectEditor::setReadOnly(bool readOnly)
{
    if (mReadOnly == readOnly)
        return;
    mReadOnly = readOnly;
    updateLockedState();
}

// Decides whether the notebook accepts input and explains in its tool tip why not. It must run
// again whenever the object, its visibility, its lock or the read-only state changes.
void ObjectEditor::updateLockedState()
{
    QTabWidget *notebook = mUi->notebook;
    if (!notebook)
        return;
    if (!mObject) {
        notebook->setEnabled(false);
        notebook->setToolTip(QString());
        return;
    }
    notebook->setEnabled(!mReadOnly && mObject->isVisible() && !mObject->isLocked());
    // The first reason that applies wins: read-only, then hidden, then locked. An object that is
    // both hidden and locked gets the hidden message, and the locked one after it is shown.
    if (mReadOnly)
        notebook->setToolTip(tr("The active operator may not design: the properties are shown, not edited."));
    else if (!mObject->isVisible())
        notebook->setToolTip(tr("This object is hidden. Show it from the Objects menu or the object list to "
                                "edit its properties."));
    else if (mObject->isLocked())
        notebook->setToolTip(tr("This object is locked. Unlock it from the Objects menu or the object list "
                                "to edit its properties."));
    else
        notebook->setToolTip(QString());
}

// The ranges are converted before the values are loaded. In the other order, a form going from
// inches to millimetres would clamp a position of 50 mm to a limit still counted in inches.
void ObjectEditor::onSettingsChanged()
{
    mUnits = model::Settings::units();
    mUnitsDigits = mUnits.resolutionDigits();
    mUnitsStep = mUnits.resolution();
    onLabelSizeChanged();
    onSelectionChanged();
}

// Moves the form to another document, or empties it when model is null. The old model and object
// are disconnected first, so a repeated call with the same model does not leave its signals
// connected twice. With a null undoRedoModel the form still shows values, but its edit handlers
// return without writing.
void ObjectEditor::setModel(model::Model *model, UndoRedoModel *undoRedoModel)
{
    if (mModel)
        disconnect(mModel, nullptr, this, nullptr);
    // Needs the old mObject to know what to disconnect, so it comes before the pointer is cleared.
    disconnectObject();
    mObject = nullptr;

    // The folder of the last chosen image belongs to one document, and is kept when the same model
    // is set again.
    if (mModel != model)
        mLastImageDir.clear();
    mModel = model;
    mUndoRedoModel = undoRedoModel;

    if (mModel) {
        connect(mModel, &model::Model::sizeChanged, this, &ObjectEditor::onLabelSizeChanged);
        connect(mModel, &model::Model::selectionChanged, this, &ObjectEditor::onSelectionChanged);
        connect(mModel, &model::Model::mergeSourceChanged, this, &ObjectEditor::onFieldsAvailableChanged);
        connect(mModel, &model::Model::variablesChanged, this, &ObjectEditor::onFieldsAvailableChanged);
        onLabelSizeChanged();
        onSelectionChanged();
        onFieldsAvailableChanged();
        return;
    }

    hidePages();
    setTitle(QStringLiteral("quorvel-object-properties"), tr("Object properties"));
    setEnabled(false);
    updateLockedState();
    updateSelectionSummary();
}

// Fits the position and size boxes to the label. The longer side counts for both axes: a label of
// 100 x 50 mm allows positions from -100 to 200 and sizes from 0 to 200 in either direction.
void ObjectEditor::onLabelSizeChanged()
{
    if (!mModel)
        return;
    // setRange can move a box's value and emit valueChanged; mBusy keeps that from being written
    // to the object as an edit.
    mBusy = true;
    const double L = std::max(mModel->w(), mModel->h()).inUnits(mUnits);
    // An object outside these ranges is shown clamped; its own value is kept until edited.
    mUi->posXSpin->setRange(-L, 2 * L);
    mUi->posYSpin->setRange(-L, 2 * L);
    mUi->sizeWSpin->setRange(0, 2 * L);
    mUi->sizeHSpin->setRange(0, 2 * L);
    mBusy = false;
}

// Hands the current merge fields and variables to the buttons that offer them, whether or not
// their page is showing. The variables pointer is dereferenced, so the model must have one.
void ObjectEditor::onFieldsAvailableChanged()
{
    if (mBusy || !mModel)
        return;
    const merge::Merge *merge = mModel->merge();
    const model::Variables &variables = *mModel->variables();
    for (ColorButton *button : { mUi->textColorButton, mUi->barcodeColorButton, mUi->lineColorButton,
             mUi->fillColorButton, mUi->shadowColorButton })
        button->setKeys(merge, variables);
    for (FieldButton *button :
        { mUi->textInsertFieldButton, mUi->barcodeInsertFieldButton, mUi->imageFieldButton })
        button->setKeys(merge, variables);
}

// Rebuilds the form for the current selection. Anything but a single object of a kind in the table
// empties the form and leaves mObject null. It also serves as a full reload, as when the units
// change.
void ObjectEditor::onSelectionChanged()
{
    if (!mModel)
        return;

    // The object may be the same as before; without this, connectObject would connect it a second
    // time and its slots would run twice per signal.
    disconnectObject();
    hidePages();

    const KindRow *row = nullptr;
    model::ModelObject *object = mModel->isSelectionAtomic() ? mModel->getFirstSelectedObject() : nullptr;
    if (object) {
        for (const KindRow &candidate : kindTable()) {
            if (candidate.matches(object)) {
                row = &candidate;
                break;
            }
        }
    }

    if (row) {
        // Set before the loaders, which read the object through this member and return at once
        // when it is null.
        mObject = object;
        setTitle(QString::fromLatin1(row->icon), tr(row->title));

        for (const char *tab : row->tabs) {
            const QString name = QString::fromLatin1(tab);
            QWidget *page = name == QLatin1String("line/fill") ? mUi->lineFillPage
                : name == QLatin1String("position/size")       ? mUi->posSizePage
                : name == QLatin1String("shadow")              ? mUi->shadowPage
                : name == QLatin1String("image")               ? mUi->imagePage
                : name == QLatin1String("text")                ? mUi->textPage
                                                               : mUi->barcodePage;
            mUi->notebook->addTab(page, tr(tab));
        }
        // Comes after the row's own tabs, so the white page is the last one for every kind.
        addWhiteInkPage();

        if (row->fill != Show::Unchanged)
            mUi->fillFrame->setVisible(row->fill == Show::Shown);
        mUi->sizeRectFrame->setVisible(row->rectSize);
        mUi->sizeOriginalSizeGroup->setVisible(row->originalSize);
        mUi->sizeLineFrame->setVisible(row->lineSize);

        // The loaders run before connectObject, so what loadBarcodePage writes to the object while
        // loading does not come back through its signals.
        for (Loader loader : row->loaders) {
            switch (loader) {
            case LineFill:
                loadLineFillPage();
                break;
            case Position:
                loadPositionPage();
                break;
            case RectSize:
                loadRectSizePage();
                break;
            case LineSize:
                loadLineSizePage();
                break;
            case Image:
                loadImagePage();
                break;
            case Text:
                loadTextPage();
                break;
            case Barcode:
                loadBarcodePage();
                break;
            case Shadow:
                loadShadowPage();
                break;
            }
        }
        setEnabled(true);
        connectObject();
    } else {
        mObject = nullptr;
        setTitle(QStringLiteral("quorvel-object-properties"), tr("Object properties"));
        setEnabled(false);
    }

    updateLockedState();
    updateSelectionSummary();
}

void ObjectEditor::setTitle(const QString &iconName, const QString &title)
{
    mUi->titleImageLabel->setPixmap(QIcon::fromTheme(iconName).pixmap(24, 24));
    mUi->titleLabel->setText(title);
}

// Each signal has its own slot: moved reloads just the position page, while changed reloads
// several others. Call this once per object, after disconnectObject.
void ObjectEditor::connectObject()
{
    if (!mObject)
        return;
    connect(mObject, &model::ModelObject::changed, this, &ObjectEditor::onObjectChanged);
    connect(mObject, &model::ModelObject::moved, this, &ObjectEditor::onObjectMoved);
    connect(mObject, &QObject::destroyed, this, &ObjectEditor::onObjectDestroyed);
}

void ObjectEditor::disconnectObject()
{
    // The null arguments match every signal of the object and every slot of this form, so a
    // connection added in connectObject is covered here too.
    if (mObject)
        disconnect(mObject, nullptr, this, nullptr);
}

// Has to run before loadSpin, because the box rounds to its decimals when a value is set. Changing
// the decimals can itself round the value and emit valueChanged, so the loaders call this with
// mBusy set.
void ObjectEditor::setUnitFormat(QDoubleSpinBox *spin) const
{
    spin->setDecimals(mUnitsDigits);
    spin->setSingleStep(mUnitsStep);
    spin->setSuffix(QLatin1Char(' ') + mUnits.toIdString());
}

QString ObjectEditor::unitNumber(double value) const
{
    // In the interface language, as the boxes and the object list show it.
    return model::StrUtil::formatNumber(value, 'f', mUnitsDigits);
}

// Sets a box and remembers the result as not edited. Callers hold mBusy, or the setValue would
// start an edit.
void ObjectEditor::loadSpin(QDoubleSpinBox *spin, double value)
{
    spin->setValue(value);
    markLoaded(spin);
}

void ObjectEditor::loadSpin(QSpinBox *spin, int value)
{
    spin->setValue(value);
    markLoaded(spin);
}

void ObjectEditor::markLoaded(QDoubleSpinBox *spin)
{
    // Stores what the box holds after its own rounding and clamping, not the value it was given.
    // Otherwise 10.126 in a box with two decimals would show 10.13 and look edited at once.
    mLoadedValues.insert(spin, spin->value());
}

void ObjectEditor::markLoaded(QSpinBox *spin)
{
    mLoadedValues.insert(spin, spin->value());
}

// Tells whether a box differs from what was last loaded or written. A box that was never marked
// counts as touched, so its value is used. Typing a number and then going back to the loaded one
// counts as untouched.
bool ObjectEditor::isTouched(QAbstractSpinBox *spin) const
{
    const auto it = mLoadedValues.constFind(spin);
    if (it == mLoadedValues.constEnd())
        return true;
    if (auto *d = qobject_cast<QDoubleSpinBox *>(spin))
        return d->value() != it.value();
    if (auto *i = qobject_cast<QSpinBox *>(spin))
        return i->value() != it.value();
    return true;
}

model::Distance ObjectEditor::readLength(QDoubleSpinBox *spin, model::Distance current) const
{
    return isTouched(spin) ? model::Distance(spin->value(), mUnits) : current;
}

// The same rule for values without a unit conversion, such as the font size, and the line width,
// which is in points.
double ObjectEditor::readDouble(QDoubleSpinBox *spin, double current) const
{
    return isTouched(spin) ? spin->value() : current;
}

// Like the other loaders, holds mBusy so that filling the controls is not taken for an edit. The
// line width is shown in points whatever the units setting is, so setUnitFormat is not used here.
void ObjectEditor::loadLineFillPage()
{
    if (!mObject)
        return;
    mBusy = true;
    loadSpin(mUi->lineWidthSpin, mObject->lineWidth().pt());
    mUi->lineColorButton->setColorNode(mObject->lineColorNode());
    mUi->fillColorButton->setColorNode(mObject->fillColorNode());
    mBusy = false;
}

void ObjectEditor::loadPositionPage()
{
    if (!mObject)
        return;
    mBusy = true;
    setUnitFormat(mUi->posXSpin);
    setUnitFormat(mUi->posYSpin);
    loadSpin(mUi->posXSpin, mObject->x0().inUnits(mUnits));
    loadSpin(mUi->posYSpin, mObject->y0().inUnits(mUnits));
    mBusy = false;
}

void ObjectEditor::loadRectSizePage()
{
    if (!mObject)
        return;
    mBusy = true;
    setUnitFormat(mUi->sizeWSpin);
    setUnitFormat(mUi->sizeHSpin);
    loadSpin(mUi->sizeWSpin, mObject->w().inUnits(mUnits));
    loadSpin(mUi->sizeHSpin, mObject->h().inUnits(mUnits));
    // Taken from the object rather than from the boxes, so that rounding does not creep into the
    // ratio.
    keepSizeRatio();
    mUi->sizeAspectCheck->setChecked(mObject->lockAspectRatio());
    const model::Size natural = mObject->naturalSize();
    mUi->sizeOriginalSizeLabel->setText(
        QStringLiteral("%1:  %2 x %3 %4")
            .arg(tr("Original size"), unitNumber(natural.w().inUnits(mUnits)),
                unitNumber(natural.h().inUnits(mUnits)), mUnits.toIdString()));
    mBusy = false;
}

// Shows a line's width and height as a length and an angle: 30 wide and 40 high gives length 50
// and about 53.13 degrees. Negative sides are possible, which is why atan2 gets both signs.
void ObjectEditor::loadLineSizePage()
{
    if (!mObject)
        return;
    mBusy = true;
    setUnitFormat(mUi->sizeLineLengthSpin);
    const double dx = mObject->w().inUnits(mUnits);
    const double dy = mObject->h().inUnits(mUnits);
    loadSpin(mUi->sizeLineLengthSpin, std::sqrt(dx * dx + dy * dy));
    loadSpin(mUi->sizeLineAngleSpin, std::atan2(dy, dx) * 180 / M_PI);
    // A line of zero length has no direction, so the last known one stays in mLineAngle. It is
    // held in radians at full precision, while the box shows rounded degrees.
    if (dx != 0 || dy != 0)
        mLineAngle = std::atan2(mObject->h().pt(), mObject->w().pt());
    mBusy = false;
}

// Height divided by width, so 40 x 20 gives 0.5. If either side is zero or negative the previous
// ratio stays, which also keeps the divisor in onRectSizeControlsChanged above zero.
void ObjectEditor::keepSizeRatio()
{
    if (mObject && mObject->w().pt() > 0 && mObject->h().pt() > 0)
        mSizeRatio = mObject->h().pt() / mObject->w().pt();
}

// A field is shown as ${name}, and a file inside the project's folder by its relative path. This
// is display only: the handlers below do not read the line back, and the object keeps its own
// node.
void ObjectEditor::loadImagePage()
{
    if (!mObject)
        return;
    mBusy = true;
    const model::TextNode node = mObject->filenameNode();
    if (node.isField())
        mUi->imageFilenameLineEdit->setText(QStringLiteral("${%1}").arg(node.data()));
    else
        mUi->imageFilenameLineEdit->setText(
            mModel ? model::FileUtil::makeRelativeIfInDir(mModel->dir(), node.data()) : node.data());
    mBusy = false;
}

void ObjectEditor::loadTextPage()
{
    if (!mObject)
        return;
    mBusy = true;
    mUi->textFontFamilyCombo->setCurrentText(mObject->fontFamily());
    // Read back from the combo, which may show another family than the one asked for.
    // onTextControlsChanged compares against this to tell whether the user chose a family.
    mLoadedFamily = mUi->textFontFamilyCombo->currentText();
    loadSpin(mUi->textFontSizeSpin, mObject->fontSize());
    // The toggle knows only bold or not bold, so this remembers which of the two was shown. The
    // object's real weight is left to onTextControlsChanged.
    mLoadedBold = mObject->fontWeight() == QFont::Bold;
    mUi->textFontBoldToggle->setChecked(mLoadedBold);
    mUi->textFontItalicToggle->setChecked(mObject->fontItalicFlag());
    mUi->textFontUnderlineToggle->setChecked(mObject->fontUnderlineFlag());
    mUi->textColorButton->setColorNode(mObject->textColorNode());

    // An alignment that matches no button (a stored file may hold one) leaves its group empty.
    for (auto [group, flags] : { std::pair { mTextHAlignGroup, int(mObject->textHAlign()) },
             std::pair { mTextVAlignGroup, int(mObject->textVAlign()) } }) {
        if (QAbstractButton *button = group->button(flags)) {
            button->setChecked(true);
        } else {
            // An exclusive group does not let its checked button be unchecked, so exclusiveness is
            // lifted while the buttons are cleared and then restored.
            group->setExclusive(false);
            for (QAbstractButton *b : group->buttons())
                b->setChecked(false);
            group->setExclusive(true);
        }
    }

    // The combo's rows are matched by number: 0 for words, 1 for anywhere, 2 for the rest.
    // onTextControlsChanged uses the same numbers the other way, so the order of the entries in
    // the form must not change alone.
    switch (mObject->textWrapMode()) {
    case QTextOption::WordWrap:
        mUi->textWrapModeCombo->setCurrentIndex(0);
        break;
    case QTextOption::WrapAnywhere:
        mUi->textWrapModeCombo->setCurrentIndex(1);
        break;
    default:
        mUi->textWrapModeCombo->setCurrentIndex(2);
        break;
    }
    loadSpin(mUi->textLineSpacingSpin, mObject->textLineSpacing());
    mUi->textAutoShrinkCheck->setChecked(mObject->textAutoShrink());
    mUi->textEdit->setPlainText(mObject->text());
    mBusy = false;
}

// Fills the page and settles the two flags that depend on the style. A check box is enabled only
// where the style leaves the choice to the user; otherwise it just shows what the style dictates.
void ObjectEditor::loadBarcodePage()
{
    if (!mObject)
        return;
    mBusy = true;
    const barcode::Style style = mObject->bcStyle();
    mUi->barcodeShowTextCheck->setEnabled(style.textOptional());
    mUi->barcodeChecksumCheck->setEnabled(style.checksumOptional());

    const bool textFlag = effectiveFlag(mObject->bcTextFlag(), style.canText(), style.textOptional());
    const bool checksumFlag
        = effectiveFlag(mObject->bcChecksumFlag(), style.canChecksum(), style.checksumOptional());
    // Brings the object in line with what its style allows; not an edit of the user's.
    mObject->setBcTextFlag(textFlag);
    // Written without a checkpoint, so selecting a barcode adds no undo step. mBusy is set, so a
    // change signal from these setters does not reload the form.
    mObject->setBcChecksumFlag(checksumFlag);

    mUi->barcodeStyleButton->setBcStyle(style);
    mUi->barcodeShowTextCheck->setChecked(textFlag);
    mUi->barcodeChecksumCheck->setChecked(checksumFlag);
    mUi->barcodeQuietZoneCheck->setChecked(mObject->bcQuietZoneFlag());
    mUi->barcodeColorButton->setColorNode(mObject->bcColorNode());
    mUi->barcodeDataEdit->setPlainText(mObject->bcData());

    // The digits box matters only for styles that give a preferred count above 0. For the others
    // it is hidden, and its old value is neither loaded nor written.
    const bool digits = style.preferedN() > 0;
    mUi->bcFormatDigitsLabel->setVisible(digits);
    mUi->bcFormatDigitsSpin->setVisible(digits);
    if (digits)
        loadSpin(mUi->bcFormatDigitsSpin, mObject->bcFormatDigits());

    updateBarcodeValidation();
    mBusy = false;
}

void ObjectEditor::loadShadowPage()
{
    if (!mObject)
        return;
    mBusy = true;
    setUnitFormat(mUi->shadowXSpin);
    setUnitFormat(mUi->shadowYSpin);
    mUi->shadowEnableCheck->setChecked(mObject->shadow());
    loadSpin(mUi->shadowXSpin, mObject->shadowX().inUnits(mUnits));
    loadSpin(mUi->shadowYSpin, mObject->shadowY().inUnits(mUnits));
    mUi->shadowColorButton->setColorNode(mObject->shadowColorNode());
    // The box shows whole percent and the object holds a fraction. Rounding matters: 0.29 * 100 is
    // slightly below 29 in floating point, and a plain cast to int would show 28.
    loadSpin(mUi->shadowOpacitySpin, int(std::lround(mObject->shadowOpacity() * 100)));
    mBusy = false;
}

// Follows changes made outside the form, and those from handlers that do not set mBusy. It loads
// these pages whatever the object's kind is, through accessors of the common base class. The
// position page has its own signal, and the text and barcode pages are not reloaded here.
void ObjectEditor::onObjectChanged()
{
    if (mBusy || !mObject)
        return;
    loadLineFillPage();
    loadRectSizePage();
    loadLineSizePage();
    loadImagePage();
    loadShadowPage();
    loadWhiteInkPage();
    updateLockedState();
    updateSelectionSummary();
}

// Asks for an undo checkpoint and must be called before the object is written, so that a refusal
// leaves it unchanged. Callers check mUndoRedoModel for null first and stop when this returns
// false.
bool ObjectEditor::beginChange(const QString &description)
{
    if (mUndoRedoModel->checkpoint(description))
        return true;
    // Refused: the form shows the object as it stays, once the control's own signal is over.
    QTimer::singleShot(0, this, [this] {
        // This runs from the event loop, after the caller has cleared mBusy; called directly,
        // onObjectChanged would return at once. The selection may have changed by then, so the
        // object is tested again.
        if (!mObject)
            return;
        // Together these cover the pages that onObjectChanged leaves out, so the rejected input
        // disappears from whichever page it was typed on.
        onObjectChanged();
        loadPositionPage();
        loadTextPage();
        loadBarcodePage();
    });
    return false;
}

void ObjectEditor::onObjectMoved()
{
    if (mBusy || !mObject)
        return;
    loadPositionPage();
    updateSelectionSummary();
}

// Runs while the object is being destroyed, when its model parts are already gone. The pointer is
// therefore cleared before the updates below, which would otherwise call its methods. The tabs
// stay, but the notebook is disabled.
void ObjectEditor::onObjectDestroyed()
{
    disconnectObject();
    mObject = nullptr;
    updateLockedState();
    updateSelectionSummary();
}

void ObjectEditor::onChanged()
{
    if (mBusy)
        return;
    mBusy = true;
    qDebug() << "Form changed.";
    mBusy = false;
}

// Edits

void ObjectEditor::onLineControlsChanged()
{
    // The edit handlers share this pattern: leave if the form is loading, or if there is no object
    // or undo model; then set mBusy, take a checkpoint, write, and mark the boxes as loaded. Each
    // early return after mBusy is set must clear it again, or the form would ignore every later
    // edit.
    if (mBusy || !mObject || !mUndoRedoModel)
        return;
    mBusy = true;
    if (!beginChange(tr("Line"))) {
        mBusy = false;
        return;
    }
    mObject->setLineWidth(model::Distance::pt(readDouble(mUi->lineWidthSpin, mObject->lineWidth().pt())));
    mObject->setLineColorNode(mUi->lineColorButton->colorNode());
    // What the box shows now is the new starting point, so the next colour change does not write
    // the width from the box again.
    markLoaded(mUi->lineWidthSpin);
    mBusy = false;
}

void ObjectEditor::onFillControlsChanged()
{
    if (mBusy || !mObject || !mUndoRedoModel)
        return;
    mBusy = true;
    if (!beginChange(tr("Fill"))) {
        mBusy = false;
        return;
    }
    mObject->setFillColorNode(mUi->fillColorButton->colorNode());
    mBusy = false;
}

void ObjectEditor::onPositionControlsChanged()
{
    if (mBusy || !mObject || !mUndoRedoModel)
        return;
    mBusy = true;
    if (!beginChange(tr("Position"))) {
        mBusy = false;
        return;
    }
    // Both coordinates go in one call, though usually just one was edited. The other is passed
    // back from the object unrounded.
    mObject->setPosition(readLength(mUi->posXSpin, mObject->x0()), readLength(mUi->posYSpin, mObject->y0()));
    markLoaded(mUi->posXSpin);
    markLoaded(mUi->posYSpin);
    mBusy = false;
    // onObjectMoved returned early while mBusy was set, so the summary is brought up to date here.
    updateSelectionSummary();
}

// Handles the two size boxes and the aspect check. With the aspect locked, the side that was
// edited leads and the other follows: at 40 x 20 the ratio is 0.5, and typing width 60 gives 60 x
// 30, with the height box set to 30.
void ObjectEditor::onRectSizeControlsChanged()
{
    if (mBusy || !mObject || !mUndoRedoModel)
        return;
    mBusy = true;
    if (!beginChange(tr("Size"))) {
        mBusy = false;
        return;
    }

    const model::Distance w = readLength(mUi->sizeWSpin, mObject->w());
    const model::Distance h = readLength(mUi->sizeHSpin, mObject->h());
    if (mUi->sizeAspectCheck->isChecked()) {
        mObject->setLockAspectRatio(true);
        // The ratio kept from before the edit: typing "0.8" passes through 0, which has none.
        const bool widthEdited = model::fabs(w - mObject->w()) > model::fabs(h - mObject->h());
        // No ratio has been stored yet, because the object has had no size with both sides above
        // 0. The object's own aspect methods decide, and the result supplies the ratio for the
        // next edit.
        if (mSizeRatio <= 0) {
            if (widthEdited)
                mObject->setWHonorAspect(w);
            else
                mObject->setHHonorAspect(h);
            keepSizeRatio();
        } else if (widthEdited) {
            mObject->setSize(w, w * mSizeRatio);
        } else {
            mObject->setSize(h / mSizeRatio, h);
        }
        // Shows the computed side. mBusy is still set, so filling the box does not start this
        // handler again.
        if (widthEdited)
            loadSpin(mUi->sizeHSpin, mObject->h().inUnits(mUnits));
        else
            loadSpin(mUi->sizeWSpin, mObject->w().inUnits(mUnits));
    } else {
        mObject->setLockAspectRatio(false);
        mObject->setSize(w, h);
        // A free resize sets new proportions, and a later lock starts from these.
        keepSizeRatio();
    }
    markLoaded(mUi->sizeWSpin);
    markLoaded(mUi->sizeHSpin);
    mBusy = false;
    updateSelectionSummary();
}

// Turns length and angle back into width and height: length 50 at 90 degrees gives a width of
// about 0 and a height of 50. A box that was not touched contributes the object's exact value
// instead of its rounded display.
void ObjectEditor::onLineSizeControlsChanged()
{
    if (mBusy || !mObject || !mUndoRedoModel)
        return;
    mBusy = true;
    if (!beginChange(tr("Size"))) {
        mBusy = false;
        return;
    }

    if (isTouched(mUi->sizeLineLengthSpin) || isTouched(mUi->sizeLineAngleSpin)) {
        const double dx = mObject->w().pt();
        const double dy = mObject->h().pt();
        const model::Distance length
            = readLength(mUi->sizeLineLengthSpin, model::Distance::pt(std::hypot(dx, dy)));
        // The direction kept from before: a length passing through 0 while typed has none.
        if (isTouched(mUi->sizeLineAngleSpin))
            mLineAngle = mUi->sizeLineAngleSpin->value() * kRadiansPerDegree;
        const double angle = mLineAngle;
        // Uses the kept angle even when just the length was edited, so a rounded angle in the box
        // cannot turn the line a little with each edit.
        mObject->setSize(length * std::cos(angle), length * std::sin(angle));
    } else {
        mObject->setSize(mObject->w(), mObject->h());
    }
    markLoaded(mUi->sizeLineLengthSpin);
    markLoaded(mUi->sizeLineAngleSpin);
    mBusy = false;
    updateSelectionSummary();
}

// Leaves mBusy clear, unlike the handlers above, so a change signal from the object passes through
// onObjectChanged and refreshes the size boxes and the kept ratio.
void ObjectEditor::onResetImageSize()
{
    if (!mObject || !mUndoRedoModel)
        return;
    if (!beginChange(tr("Reset")))
        return;
    mObject->setSize(mObject->naturalSize());
    updateSelectionSummary();
}

// Any control on the text page leads here, and the whole page is written each time. Properties
// that the controls cannot show exactly are therefore written only when their control was really
// used.
void ObjectEditor::onTextControlsChanged()
{
    if (mBusy || !mObject || !mUndoRedoModel)
        return;
    mBusy = true;
    if (!beginChange(tr("Text"))) {
        mBusy = false;
        return;
    }

    // A family this machine lacks shows as another one; it stays until a family is chosen.
    const QString family = mUi->textFontFamilyCombo->currentText();
    if (family != mLoadedFamily)
        mObject->setFontFamily(family);
    mObject->setFontSize(readDouble(mUi->textFontSizeSpin, mObject->fontSize()));
    // A weight other than normal or bold (from a file) stays until the bold toggle is used.
    const bool bold = mUi->textFontBoldToggle->isChecked();
    if (bold != mLoadedBold)
        mObject->setFontWeight(bold ? QFont::Bold : QFont::Normal);
    mObject->setFontItalicFlag(mUi->textFontItalicToggle->isChecked());
    mObject->setFontUnderlineFlag(mUi->textFontUnderlineToggle->isChecked());
    mObject->setTextColorNode(mUi->textColorButton->colorNode());
    // A group without a checked button keeps the object's own alignment.
    if (mTextHAlignGroup->checkedId() != -1)
        mObject->setTextHAlign(Qt::Alignment(mTextHAlignGroup->checkedId()));
    if (mTextVAlignGroup->checkedId() != -1)
        mObject->setTextVAlign(Qt::Alignment(mTextVAlignGroup->checkedId()));
    switch (mUi->textWrapModeCombo->currentIndex()) {
    case 0:
        mObject->setTextWrapMode(QTextOption::WordWrap);
        break;
    case 1:
        mObject->setTextWrapMode(QTextOption::WrapAnywhere);
        break;
    default:
        mObject->setTextWrapMode(QTextOption::NoWrap);
        break;
    }
    mObject->setTextLineSpacing(readDouble(mUi->textLineSpacingSpin, mObject->textLineSpacing()));
    mObject->setTextAutoShrink(mUi->textAutoShrinkCheck->isChecked());
    mObject->setText(mUi->textEdit->toPlainText());

    // Makes the state just written the one to compare with next time. Without it, a family or
    // weight chosen once would count as a fresh choice on every later edit.
    mLoadedBold = bold;
    mLoadedFamily = family;
    markLoaded(mUi->textFontSizeSpin);
    markLoaded(mUi->textLineSpacingSpin);
    mBusy = false;
}

// Writes the whole barcode page after fitting the flags to the chosen style. A new style can
// change which check boxes are enabled, and can tick or clear them.
void ObjectEditor::onBarcodeControlsChanged()
{
    if (mBusy || !mObject || !mUndoRedoModel)
        return;
    mBusy = true;
    if (!beginChange(tr("Barcode"))) {
        mBusy = false;
        return;
    }

    const barcode::Style style = mUi->barcodeStyleButton->bcStyle();
    mUi->barcodeShowTextCheck->setEnabled(style.textOptional());
    mUi->barcodeChecksumCheck->setEnabled(style.checksumOptional());
    const bool textFlag
        = effectiveFlag(mUi->barcodeShowTextCheck->isChecked(), style.canText(), style.textOptional());
    const bool checksumFlag = effectiveFlag(
        mUi->barcodeChecksumCheck->isChecked(), style.canChecksum(), style.checksumOptional());
    // The boxes take the result, not just the object. Passing through a style that cannot show
    // text clears the box, so going back to a style where text is optional leaves it off until the
    // user ticks it.
    mUi->barcodeShowTextCheck->setChecked(textFlag);
    mUi->barcodeChecksumCheck->setChecked(checksumFlag);

    mObject->setBcStyle(style);
    mObject->setBcTextFlag(textFlag);
    mObject->setBcChecksumFlag(checksumFlag);
    mObject->setBcQuietZoneFlag(mUi->barcodeQuietZoneCheck->isChecked());
    mObject->setBcColorNode(mUi->barcodeColorButton->colorNode());
    mObject->setBcData(mUi->barcodeDataEdit->toPlainText());

    const bool digits = style.preferedN() > 0;
    mUi->bcFormatDigitsLabel->setVisible(digits);
    mUi->bcFormatDigitsSpin->setVisible(digits);
    if (digits)
        mObject->setBcFormatDigits(mUi->bcFormatDigitsSpin->value());

    updateBarcodeValidation();
    mBusy = false;
}

void ObjectEditor::onShadowControlsChanged()
{
    if (mBusy || !mObject || !mUndoRedoModel)
        return;
    mBusy = true;
    if (!beginChange(tr("Shadow"))) {
        mBusy = false;
        return;
    }
    mObject->setShadow(mUi->shadowEnableCheck->isChecked());
    mObject->setShadowX(readLength(mUi->shadowXSpin, mObject->shadowX()));
    mObject->setShadowY(readLength(mUi->shadowYSpin, mObject->shadowY()));
    mObject->setShadowColorNode(mUi->shadowColorButton->colorNode());
    // The stored fraction is replaced only when the box was used: 0.333 shows as 33 and stays
    // 0.333 while other shadow controls change.
    if (isTouched(mUi->shadowOpacitySpin))
        mObject->setShadowOpacity(mUi->shadowOpacitySpin->value() / 100.0);
    markLoaded(mUi->shadowXSpin);
    markLoaded(mUi->shadowYSpin);
    markLoaded(mUi->shadowOpacitySpin);
    mBusy = false;
}

// Lets the user pick an image file and assigns it to the object. Nothing is changed before the
// dialog has returned a name, so cancelling adds no undo step.
void ObjectEditor::onImageFileButtonClicked()
{
    if (!mObject || !mUndoRedoModel)
        return;

    // The image the object shows, else the folder of the last image chosen for this document,
    // else the project's folder; a relative image path is the project folder's.
    QString start = mLastImageDir.isEmpty() && mModel ? mModel->dirPath() : mLastImageDir;
    const model::TextNode node = mObject->filenameNode();
    // A field has no path to start from. A file that no longer exists fails the isFile test below,
    // and the folder chosen above stays in use.
    if (!node.isField() && !node.data().isEmpty()) {
        const QString current = mModel ? QDir(mModel->dirPath()).absoluteFilePath(node.data()) : node.data();
        if (QFileInfo(current).isFile())
            start = current;
    }

    const QStringList filters = {
        tr("Image files (*.png *.jpg *.jpeg *.gif *.bmp *.pbm *.pgm *.ppm *.xbm *.xpm *.svg)"),
        tr("All files (*)"),
        tr("PNG - Portable Network Graphics (*.png)"),
        tr("BMP - Windows Bitmap (*.bmp)"),
        tr("GIF - Graphics Interchange Format (*.gif)"),
        tr("JPEG - Joint Photographic Experts Group (*.jpg *.jpeg)"),
        tr("PBM - Portable Bitmap (*.pbm)"),
        tr("PGM - Portable Graymap (*.pgm)"),
        tr("PPM - Portable Pixmap (*.ppm)"),
        tr("SVG - Scalable Vector Graphics (*.svg)"),
        tr("XBM - X11 Bitmap (*.xbm)"),
        tr("XPM - X11 Pixmap (*.xpm)"),
    };
    const QString fileName = mOpenFileChooser(window(),
        windowTitleNamingProgramOnce(tr("Select image file — Quillmark Vidavav")), start,
        filters.join(QStringLiteral(";;")));
    if (fileName.isEmpty())
        return;

    if (!beginChange(tr("Set image")))
        return;
    // The false marks the text as a file name and not a field, the flag that isField() reads back
    // in loadImagePage.
    mObject->setFilenameNode(model::TextNode(false, fileName));
    // The project keeps one content per name; another image of the same name must not swap in.
    if (mModel)
        model::makeEmbeddedNamesDistinct(mModel, { mObject });
    // Remembered only after the change was accepted; a cancelled dialog or a refused checkpoint
    // keeps the earlier folder.
    mLastImageDir = QFileInfo(fileName).absolutePath();
}

// Makes the image come from a field: the node holds the bare key, and loadImagePage adds the ${ }
// around it for display.
void ObjectEditor::onImageKeySelected(QString key)
{
    if (!mObject || !mUndoRedoModel)
        return;
    if (!beginChange(tr("Set image")))
        return;
    mObject->setFilenameNode(model::TextNode(true, key));
}

void ObjectEditor::onTextInsertFieldKeySelected(QString key)
{
    // Inserts at the cursor, replacing any selected text. The edit's textChanged signal then
    // starts onTextControlsChanged, which takes the checkpoint and writes the object, so neither
    // is done here.
    if (mUi->textEdit && !key.isEmpty())
        mUi->textEdit->insertPlainText(QStringLiteral("${%1}").arg(key));
}

void ObjectEditor::onBarcodeInsertFieldKeySelected(QString key)
{
    // Works through barcodeDataEdit's textChanged signal in the same way, so
    // onBarcodeControlsChanged stores the data and updates the validation.
    if (mUi->barcodeDataEdit && !key.isEmpty())
        mUi->barcodeDataEdit->insertPlainText(QStringLiteral("${%1}").arg(key));
}

} // namespace quorvel
