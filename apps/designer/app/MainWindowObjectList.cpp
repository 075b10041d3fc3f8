// The object tools panel of the Edit page: the object list with its rows, filters, group headers
// and selection tools, kept in step with the document's selection in both directions.

#include "MainWindow.h"

#include "editor/LabelEditor.h"
#include "editor/RulerWidget.h"
#include "editor/UndoRedoModel.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelEllipseObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelLineObject.h"
#include "model/ModelObject.h"
#include "model/ModelTextObject.h"
#include "model/Settings.h"
#include "pages/ObjectEditor.h"
#include "templates/StrUtil.h"
#include "widgets/VerticalScrollArea.h"

#include "widgets/PlainText.h"
#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace quorvel {

using model::ModelObject;

namespace {

// Fills the list from the document's objects and turns clicks, keys, drags and menu commands on
// its rows back into document changes. Rows carry object ids, not pointers; handlers resolve them
// against the document, usually widen them to whole groups, set the document's selection and
// rebuild the rows from it. mObjectListUpdating is up while code alters the rows, so that the
// list's own signals are not taken for the user's. A rebuild destroys the row items, so whatever a
// handler needs from an item must be read first, and object edits made here take an undo
// checkpoint before they start.
constexpr int kObjectIdRole = Qt::UserRole;
// Set to 1 on header rows alone. Headers carry no object id, so code that collects ids passes over
// them.
constexpr int kHeaderRole = Qt::UserRole + 1;
// Set only on the headers of real groups. Other rows, the "Ungrouped" header included, read back
// as 0, which the callers take as no group.
constexpr int kGroupIdRole = Qt::UserRole + 2;

// Fills %1..%N in one pass, so that a filled-in text (a group name with a "%2" in it) is never
// read as a place holder itself.
QString fillPlaceholders(const QString &format, const QStringList &args)
{
    QString result;
    result.reserve(format.size() + 64);
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        // A percent sign without a digit after it is copied as it stands, so "%7% density" with 80
        // as its seventh text gives "80% density".
        if (c == QLatin1Char('%') && i + 1 < format.size() && format.at(i + 1).isDigit()) {
            int end = i + 1;
            int number = 0;
            int bestEnd = -1;
            int best = 0;
            while (end < format.size() && format.at(end).isDigit()) {
                number = number * 10 + format.at(end).digitValue();
                ++end;
                // The longest number that still names an argument wins. With 12 arguments "%12" is
                // the twelfth; with 3 arguments it is the first, followed by a literal "2".
                if (number >= 1 && number <= args.size()) {
                    best = number;
                    bestEnd = end;
                }
            }
            if (bestEnd > 0) {
                result += args.at(best - 1);
                // Stops on the last digit used, because the loop's own increment moves past it.
                // Digits beyond the chosen number are then copied as plain text.
                i = bestEnd - 1;
                continue;
            }
        }
        result += c;
    }
    return result;
}

// Returns the untranslated source text, which the caller passes through tr(). The context named in
// the macros has to stay that of MainWindow, or the lookup finds no translation. A null object
// fails each cast and gives "Object".
const char *kindWord(const ModelObject *object)
{
    if (dynamic_cast<const model::ModelBoxObject *>(object))
        return QT_TRANSLATE_NOOP("quorvel::MainWindow", "Box");
    if (dynamic_cast<const model::ModelEllipseObject *>(object))
        return QT_TRANSLATE_NOOP("quorvel::MainWindow", "Ellipse");
    if (dynamic_cast<const model::ModelImageObject *>(object))
        return QT_TRANSLATE_NOOP("quorvel::MainWindow", "Image");
    if (dynamic_cast<const model::ModelLineObject *>(object))
        return QT_TRANSLATE_NOOP("quorvel::MainWindow", "Line");
    if (dynamic_cast<const model::ModelTextObject *>(object))
        return QT_TRANSLATE_NOOP("quorvel::MainWindow", "Text");
    if (dynamic_cast<const model::ModelBarcodeObject *>(object))
        return QT_TRANSLATE_NOOP("quorvel::MainWindow", "Barcode");
    return QT_TRANSLATE_NOOP("quorvel::MainWindow", "Object");
}

// The returned pointer also serves as a key of the icon cache in ObjectRowBuild, where it is
// compared by address and not by text. That works because a given kind always comes back through
// the same return statement. Null gives the general icon, which objectListIcon relies on, as it
// calls this before its own null check.
const char *kindIcon(const ModelObject *object)
{
    if (dynamic_cast<const model::ModelBoxObject *>(object))
        return "quorvel-box";
    if (dynamic_cast<const model::ModelEllipseObject *>(object))
        return "quorvel-ellipse";
    if (dynamic_cast<const model::ModelImageObject *>(object))
        return "quorvel-image";
    if (dynamic_cast<const model::ModelLineObject *>(object))
        return "quorvel-line";
    if (dynamic_cast<const model::ModelTextObject *>(object))
        return "quorvel-text";
    if (dynamic_cast<const model::ModelBarcodeObject *>(object))
        return "quorvel-barcode";
    return "quorvel-object-properties";
}

// Converts to the given units and prints as many decimals as those units resolve, so labels and
// tool tips show lengths alike.
QString fixed(model::Distance d, const model::Units &units)
{
    return model::StrUtil::formatNumber(d.inUnits(units), 'f', units.resolutionDigits());
}

QToolButton *actionButton(QAction *action, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    // The default action supplies icon, tool tip and enabled state, so a button made here follows
    // its action without further code.
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(true);
    return button;
}

QToolButton *iconButton(const char *icon, const QString &toolTip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    button->setToolTip(toolTip);
    button->setAutoRaise(true);
    // Starts disabled, since there are no rows yet; refreshObjectList sets the state and tool tip
    // of these buttons on each rebuild.
    button->setEnabled(false);
    return button;
}

// The texts of one object's row, made once per rebuild: the filter searches them, and the row
// shows them.
struct ObjectRowTexts
{
    // Borrowed from the document and used only while the rebuild runs; the finished row keeps just
    // the object's id.
    ModelObject *object;
    int modelIndex;
    QString label;
    QString toolTip;
};

// What a rebuild collects while it appends object rows.
struct ObjectRowBuild
{
    MainWindow *window;
    QListWidget *list;
    QList<int> rowsToSelect; // in ascending order
    // Counts selected objects that got a row. Set against the document's own count, it tells how
    // many selected objects have none.
    int shownSelected = 0;
    // Object rows only: headers and placeholders are not counted.
    int shown = 0;
    bool grouped = false;
    // Icons by kind and group: rows of one kind in one group share theirs.
    QHash<QPair<const char *, int>, QIcon> icons;
};

// Appends one object's row and records it if the object is selected. The selection itself is left
// to the caller, which applies the recorded rows in one go after the last row is in place.
void appendObjectListObjectRow(ObjectRowBuild &build, const ObjectRowTexts &row)
{
    ModelObject *object = row.object;
    const QString &label = row.label;
    auto *item = new QListWidgetItem(build.grouped ? QStringLiteral("  %1").arg(label) : label);
    item->setData(kObjectIdRole, object->id());
    // Ungrouped objects share the key 0 whatever value below 1 they carry, so ten ungrouped boxes
    // need a single icon and two boxes in different groups need two.
    const QPair<const char *, int> iconKey { kindIcon(object), std::max(object->groupId(), 0) };
    auto icon = build.icons.find(iconKey);
    if (icon == build.icons.end())
        icon = build.icons.insert(iconKey, build.window->objectListIcon(object));
    item->setIcon(*icon);
    // Object texts and group names come from the project file.
    item->setToolTip(plainToolTip(row.toolTip));
    item->setSizeHint(QSize(0, 44));
    if (object->groupId() >= 1)
        item->setBackground(MainWindow::objectListGroupColor(object->groupId()).lighter(192));
    // Hidden is tested before locked, so an object that is both gets the paler hidden colour.
    if (!object->isVisible())
        item->setForeground(QColor(QStringLiteral("#9aa3ab")));
    else if (object->isLocked())
        item->setForeground(QColor(QStringLiteral("#6b747d")));
    build.list->addItem(item);
    ++build.shown;
    if (object->isSelected()) {
        // The row number is taken from the list and not from the shown counter, because group
        // headers occupy rows too. With one header above it, the first object sits in row 1.
        build.rowsToSelect.append(build.list->count() - 1);
        ++build.shownSelected;
    }
}

// Appends a header and returns it, so that the caller can store the group id on it. The
// "Ungrouped" header gets none and therefore reads as group 0.
QListWidgetItem *appendObjectListGroupHeader(
    QListWidget *list, int groupId, const QString &text, const QString &toolTip)
{
    auto *item = new QListWidgetItem(text);
    item->setData(kHeaderRole, 1);
    item->setToolTip(plainToolTip(toolTip));
    item->setSizeHint(QSize(0, 28));
    // Not selectable and not draggable, yet enabled, so that clicks and double-clicks reach it.
    item->setFlags(Qt::ItemIsEnabled);
    // The text is a darkened and the background a lightened form of the same group colour that the
    // member rows and their icon dots use.
    if (groupId >= 1) {
        const QColor color = MainWindow::objectListGroupColor(groupId);
        item->setForeground(color.darker(170));
        item->setBackground(color.lighter(185));
    } else {
        item->setForeground(QColor(QStringLiteral("#5f6b76")));
        item->setBackground(QColor(QStringLiteral("#eef3f8")));
    }
    list->addItem(item);
    return item;
}

void appendPlaceholder(QListWidget *list, const QString &text, const QString &toolTip)
{
    auto *item = new QListWidgetItem(text);
    item->setToolTip(toolTip);
    item->setSizeHint(QSize(0, 44));
    // Without flags the row can be neither selected, clicked nor dragged. It has no object id
    // either, so shownObjectIds does not count it.
    item->setFlags(Qt::NoItemFlags);
    list->addItem(item);
}

} // namespace

// ---- Building the panel

QWidget *MainWindow::createEditorPage()
{
    // The toolbar and the entries of mActions used below must exist before this runs: the toolbar
    // is moved into the page, and the panel's buttons take their actions while they are being
    // built.
    auto *page = new QWidget();

    mScrollArea = new QScrollArea(page);
    mScrollArea->setMinimumSize(640, 450);
    mScrollArea->setWidgetResizable(true);
    mLabelEditor = new LabelEditor(mScrollArea);
    mScrollArea->setWidget(mLabelEditor);

    mHRuler = new RulerWidget(RulerWidget::Horizontal, page);
    mVRuler = new RulerWidget(RulerWidget::Vertical, page);
    auto *corner = new QWidget(page);
    corner->setFixedSize(20, 20);
    corner->setAutoFillBackground(true);
    auto *rulerGrid = new QGridLayout();
    rulerGrid->setContentsMargins(0, 0, 0, 0);
    rulerGrid->setSpacing(0);
    rulerGrid->addWidget(corner, 0, 0);
    rulerGrid->addWidget(mHRuler, 0, 1);
    rulerGrid->addWidget(mVRuler, 1, 0);
    rulerGrid->addWidget(mScrollArea, 1, 1);
    connect(
        mScrollArea->horizontalScrollBar(), &QScrollBar::valueChanged, mHRuler, &RulerWidget::setScrollValue);
    connect(
        mScrollArea->verticalScrollBar(), &QScrollBar::valueChanged, mVRuler, &RulerWidget::setScrollValue);
    // A zoom changes both the scale and the place where the label starts, so each ruler needs both
    // values. Scrolling reaches the rulers separately, through the scroll bars above.
    connect(mLabelEditor, &LabelEditor::zoomChanged, this, [this]() {
        mHRuler->setScale(mLabelEditor->scale());
        mHRuler->setLabelOriginPixels(mLabelEditor->labelX0Pixels());
        mVRuler->setScale(mLabelEditor->scale());
        mVRuler->setLabelOriginPixels(mLabelEditor->labelY0Pixels());
    });

    auto *canvasColumn = new QVBoxLayout();
    canvasColumn->setContentsMargins(0, 0, 0, 0);
    mEditorToolBar->setParent(page);
    canvasColumn->addWidget(mEditorToolBar);
    canvasColumn->addLayout(rulerGrid, 1);

    mObjectToolsToggleButton = new QToolButton(page);
    mObjectToolsToggleButton->setText(QStringLiteral(">"));
    mObjectToolsToggleButton->setToolTip(tr("Hide object tools"));
    mObjectToolsToggleButton->setAutoRaise(true);
    mObjectToolsToggleButton->setFixedWidth(24);
    mObjectToolsToggleButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    connect(mObjectToolsToggleButton, &QToolButton::clicked, this, &MainWindow::onObjectToolsPanelToggled);

    QWidget *panel = createObjectToolsPanel();
    panel->setParent(page);

    auto *layout = new QHBoxLayout(page);
    layout->addLayout(canvasColumn, 1);
    layout->addWidget(mObjectToolsToggleButton);
    layout->addWidget(panel);
    return page;
}

QWidget *MainWindow::createObjectToolsPanel()
{
    // Made without a parent; createEditorPage gives it one. The member is kept so that the panel
    // can be hidden and shown later.
    mObjectToolsPanel = new QWidget();
    mObjectToolsPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(mObjectToolsPanel);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *titleRow = new QHBoxLayout();
    auto *title = new QLabel(tr("Objects"), mObjectToolsPanel);
    title->setStyleSheet(QStringLiteral("font-weight: 600; padding: 4px 6px;"));
    titleRow->addWidget(title);
    titleRow->addSpacing(12);
    for (ActionId id : { ObjectsOrderForward, ObjectsOrderBackward, ObjectsOrderRaise, ObjectsOrderLower,
             EditDuplicate, EditDelete })
        titleRow->addWidget(actionButton(mActions[id], mObjectToolsPanel));
    layout->addLayout(titleRow);

    auto *filterRow = new QHBoxLayout();
    mObjectFilterEdit = new QLineEdit(mObjectToolsPanel);
    mObjectFilterEdit->setPlaceholderText(tr("Filter objects"));
    mObjectFilterEdit->setToolTip(
        tr("Search object type, id, geometry, white mode, role, density, spread or choke"));
    mObjectFilterEdit->setClearButtonEnabled(true);
    mObjectClearFiltersButton = iconButton("edit-clear", tr("Clear object filters"), mObjectToolsPanel);
    mObjectSelectShownButton = iconButton("edit-select-all", tr("Select shown objects"), mObjectToolsPanel);
    mObjectDeselectShownButton
        = iconButton("edit-unselect-all", tr("Deselect shown objects"), mObjectToolsPanel);
    mObjectInvertShownButton
        = iconButton("edit-select-invert", tr("Invert shown object selection"), mObjectToolsPanel);
    connect(mObjectClearFiltersButton, &QToolButton::clicked, this, &MainWindow::onObjectListClearFilters);
    connect(mObjectSelectShownButton, &QToolButton::clicked, this, &MainWindow::onObjectListSelectShown);
    connect(mObjectDeselectShownButton, &QToolButton::clicked, this, &MainWindow::onObjectListDeselectShown);
    connect(
        mObjectInvertShownButton, &QToolButton::clicked, this, &MainWindow::onObjectListInvertShownSelection);
    filterRow->addWidget(mObjectFilterEdit, 1);
    for (QToolButton *button : { mObjectClearFiltersButton, mObjectSelectShownButton,
             mObjectDeselectShownButton, mObjectInvertShownButton })
        filterRow->addWidget(button);
    layout->addLayout(filterRow);

    auto *visibilityRow = new QHBoxLayout();
    for (ActionId id :
        { ObjectsHideSelection, ObjectsShowSelection, ObjectsShowAllObjects, ObjectsHideUnselected })
        visibilityRow->addWidget(actionButton(mActions[id], mObjectToolsPanel));
    visibilityRow->addSpacing(6);
    for (ActionId id : { ObjectsToggleLock, ObjectsLockUnselected, ObjectsUnlockAllObjects })
        visibilityRow->addWidget(actionButton(mActions[id], mObjectToolsPanel));
    visibilityRow->addSpacing(6);
    mObjectUnselectAllButton = actionButton(mActions[EditUnSelectAll], mObjectToolsPanel);
    mObjectUnselectAllButton->setToolTip(tr("Clear object selection"));
    visibilityRow->addWidget(mObjectUnselectAllButton);
    visibilityRow->addStretch(1);
    layout->addLayout(visibilityRow);

    auto *checkRow = new QHBoxLayout();
    mObjectWhiteFilterCheck = new QCheckBox(tr("White only"), mObjectToolsPanel);
    mObjectWhiteFilterCheck->setToolTip(
        tr("Show objects that contribute white ink or cut generated underprint"));
    mObjectHiddenFilterCheck = new QCheckBox(tr("Hidden only"), mObjectToolsPanel);
    mObjectHiddenFilterCheck->setToolTip(tr("Show only hidden objects"));
    checkRow->addWidget(mObjectWhiteFilterCheck);
    checkRow->addWidget(mObjectHiddenFilterCheck);
    checkRow->addStretch(1);
    layout->addLayout(checkRow);

    auto *legend = new QLabel(tr("W white / X underprint exclusion"), mObjectToolsPanel);
    legend->setStyleSheet(QStringLiteral("color: #6b747d; padding: 0 6px;"));
    layout->addWidget(legend);

    mObjectListStatusLabel = new QLabel(mObjectToolsPanel);
    mObjectListStatusLabel->setWordWrap(true);
    mObjectListStatusLabel->setStyleSheet(QStringLiteral("color: #6b747d; padding: 0 6px 4px 6px;"));
    layout->addWidget(mObjectListStatusLabel);

    mObjectList = new QListWidget(mObjectToolsPanel);
    // The object rows are 44 pixels high, so 190 holds four of them (176) and part of a fifth. It
    // has to stay above the minimum height set below, which is 132 plus the frame.
    mObjectList->setMaximumHeight(190);
    mObjectList->setAlternatingRowColors(true);
    mObjectList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Only the starting value: refreshObjectList turns dragging off whenever the rows do not match
    // the document's order one to one.
    mObjectList->setDragDropMode(QAbstractItemView::InternalMove);
    mObjectList->setDefaultDropAction(Qt::MoveAction);
    mObjectList->setFrameShape(QFrame::StyledPanel);
    mObjectList->setToolTip(tr("Objects in the current label"));
    mObjectList->setContextMenuPolicy(Qt::CustomContextMenu);
    mObjectList->setEnabled(false);
    // Three rows stay in view whatever the property editor below needs.
    mObjectList->setMinimumHeight(3 * 44 + 2 * mObjectList->frameWidth());
    layout->addWidget(mObjectList);

    // The property editor of a text or barcode object is taller than a laptop screen leaves room
    // for: it scrolls instead of making the window taller.
    mObjectEditor = new ObjectEditor(mObjectToolsPanel);
    auto *editorArea = new VerticalScrollArea(mObjectToolsPanel);
    editorArea->setMinimumContentHeight(160);
    // Wider pages (longer translations) scroll sideways rather than push the window past the screen.
    editorArea->setWidthLimit(480);
    editorArea->setWidget(mObjectEditor);
    layout->addWidget(editorArea, 1);

    auto *visibilityKey = new QShortcut(QKeySequence(Qt::Key_V), mObjectList);
    // Limits the key to the moment when the list itself has the focus. With a wider context,
    // typing a "v" into the filter field would toggle visibility.
    visibilityKey->setContext(Qt::WidgetShortcut);
    connect(visibilityKey, &QShortcut::activated, this, &MainWindow::onObjectListToggleVisibility);
    auto *lockKey = new QShortcut(QKeySequence(Qt::Key_L), mObjectList);
    lockKey->setContext(Qt::WidgetShortcut);
    connect(lockKey, &QShortcut::activated, this, &MainWindow::onObjectListToggleLock);

    return mObjectToolsPanel;
}

// ---- Queries

QList<ModelObject *> MainWindow::selectedObjects() const
{
    // Gives an empty list when no document is open, so the queries below can loop without a check
    // of their own.
    return mModel ? mModel->getSelection() : QList<ModelObject *>();
}

// Not the opposite of selectionHasUnlockedObjects: a mixed selection makes both true and an empty
// one makes both false.
bool MainWindow::selectionHasLockedObjects() const
{
    for (ModelObject *object : selectedObjects()) {
        if (object->isLocked())
            return true;
    }
    return false;
}

bool MainWindow::selectionHasUnlockedObjects() const
{
    for (ModelObject *object : selectedObjects()) {
        if (!object->isLocked())
            return true;
    }
    return false;
}

// Pairs with selectionHasVisibleObjects in the same way: both are true for a mixed selection and
// both false for an empty one.
bool MainWindow::selectionHasHiddenObjects() const
{
    for (ModelObject *object : selectedObjects()) {
        if (!object->isVisible())
            return true;
    }
    return false;
}

bool MainWindow::selectionHasVisibleObjects() const
{
    for (ModelObject *object : selectedObjects()) {
        if (object->isVisible())
            return true;
    }
    return false;
}

// An object that only excludes the underprint does not count here, because it takes white away
// instead of adding it. Null gives false.
bool MainWindow::objectContributesWhiteInk(const ModelObject *object) const
{
    if (!object)
        return false;
    const model::WhiteInkSettings white = object->whiteInkSettings();
    return white.printWhite || white.mask || white.underprint;
}

// The wider test, which also accepts objects that only cut the underprint.
bool MainWindow::objectUsesWhiteInk(const ModelObject *object) const
{
    return object && (objectContributesWhiteInk(object) || object->whiteInkSettings().excludeUnderprint);
}

QColor MainWindow::objectListGroupColor(int groupId)
{
    if (groupId < 1)
        return QColor(QStringLiteral("#c7d0d9"));
    // Steps the hue by 53 degrees per id, so that neighbouring groups differ clearly: group 1 gets
    // 70, group 2 gets 123, and group 7 wraps from 388 to 28. As the colour depends on the id
    // alone, rows, headers and icons agree without storing it.
    return QColor::fromHsv((groupId * 53 + 17) % 360, 110, 214, 255);
}

QString MainWindow::objectListGroupDisplayName(int groupId) const
{
    if (groupId < 1)
        return tr("Ungrouped");
    // A name made of blanks counts as no name. Group 3 named "Logo" reads "Logo (G3)" in the
    // untranslated text, and without a name "Group 3".
    const QString name = mModel ? mModel->groupDisplayName(groupId).trimmed() : QString();
    if (!name.isEmpty())
        return fillPlaceholders(tr("%1 (G%2)"), { name, QString::number(groupId) });
    return tr("Group %1").arg(groupId);
}

// For a single label. A caller with many objects should read the units once and use the overload
// below.
QString MainWindow::objectListLabel(const ModelObject *object, int modelIndex) const
{
    return objectListLabel(object, modelIndex, model::Settings::units());
}

// Builds the two-line row text, which the filter searches as well. The object must not be null,
// since it is read directly even though objectContributesWhiteInk accepts null.
QString MainWindow::objectListLabel(const ModelObject *object, int modelIndex, const model::Units &units) const
{
    QString white;
    // Contribution is tested first, so an object that both adds white and excludes the underprint
    // is marked W and not X. The counts in refreshObjectList follow the same order.
    if (objectContributesWhiteInk(object))
        white = tr(" W");
    else if (object->whiteInkSettings().excludeUnderprint)
        white = tr(" X");
    const QString locked = object->isLocked() ? tr(" [locked]") : QString();
    const QString hidden = !object->isVisible() ? tr(" [hidden]") : QString();
    const QString group = object->groupId() >= 1
        ? fillPlaceholders(tr(" [%1]"), { objectListGroupDisplayName(object->groupId()) })
        : QString();
    // The first number is the position in the document counted from 1, the one after "#" is the
    // id. A locked box with id 7 at index 0 that prints white starts "1. Box #7 W [locked]". The
    // group name is free text, so it must go in through fillPlaceholders: chained arg() calls
    // could replace a "%8" inside the name.
    return fillPlaceholders(tr("%1. %2 #%3%4%5%6%7\nPos %8, %9 | Size %10 x %11 %12"),
        { QString::number(modelIndex + 1), tr(kindWord(object)), QString::number(object->id()), white, locked,
            hidden, group, fixed(object->x0(), units), fixed(object->y0(), units), fixed(object->w(), units),
            fixed(object->h(), units), units.toIdString() });
}

QString MainWindow::objectListToolTip(const ModelObject *object, int modelIndex) const
{
    const model::Units units = model::Settings::units();
    return objectListToolTip(object, objectListLabel(object, modelIndex, units), units);
}

// Takes the finished label instead of making it again, since a rebuild needs both texts for each
// object. The filter searches this text too, so words such as "mask" or "spread" find objects
// although the rows do not show them.
QString MainWindow::objectListToolTip(
    const ModelObject *object, const QString &label, const model::Units &units) const
{
    const model::WhiteInkSettings white = object->whiteInkSettings();
    QStringList parts;
    parts.append(white.printCmyk ? tr("CMYK") : tr("CMYK off"));
    if (white.printWhite)
        parts.append(tr("spot white"));
    if (white.mask)
        parts.append(tr("mask"));
    if (white.underprint)
        parts.append(tr("underprint"));
    if (white.excludeUnderprint)
        parts.append(tr("exclusion"));
    // Follows the label's order: contributing white comes before cutting the underprint, and the
    // default stays for objects that do neither.
    QString role = tr("no white ink");
    if (objectContributesWhiteInk(object))
        role = tr("contributes to white separation");
    else if (white.excludeUnderprint)
        role = tr("cuts generated underprint");
    const int groupId = object->groupId();
    const QString groupText = groupId < 1 ? tr("none") : objectListGroupDisplayName(groupId);
    const QString colorText = groupId < 1 ? tr("n/a") : objectListGroupColor(groupId).name().toUpper();
    return fillPlaceholders(
        tr("%1\nVisibility: %2\nLock: %3\nGroup: %4\nGroup color: %5\nWhite: %6, %7% density, "
           "spread %8, choke %9 %10\nWhite role: %11"),
        { label, object->isVisible() ? tr("visible") : tr("hidden"),
            object->isLocked() ? tr("locked") : tr("editable"), groupText, colorText,
            parts.join(QStringLiteral(", ")), QString::number(std::lround(white.density)),
            fixed(white.spread, units), fixed(white.choke, units), units.toIdString(), role });
}

QIcon MainWindow::objectListIcon(const ModelObject *object) const
{
    // Ungrouped objects, and null, get the plain theme icon; members of a group get a copy with a
    // dot in the group's colour.
    const QIcon icon = QIcon::fromTheme(QString::fromLatin1(kindIcon(object)));
    if (!object || object->groupId() < 1)
        return icon;
    QPixmap pixmap = icon.pixmap(QSize(20, 20), QIcon::Normal, QIcon::Off);
    // A theme without this icon yields a null pixmap, on which QPainter cannot draw. The
    // transparent one keeps the group dot visible all the same.
    if (pixmap.isNull()) {
        pixmap = QPixmap(20, 20);
        pixmap.fill(Qt::transparent);
    }
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(objectListGroupColor(object->groupId()));
    // Spans 13 to 18.5 across and 1.5 to 7 down, the upper right corner of the 20 pixel icon.
    painter.drawEllipse(QRectF(13, 1.5, 5.5, 5.5));
    // Painting has to be finished before the pixmap is handed to the icon.
    painter.end();
    return QIcon(pixmap);
}

// Collects the ids that have a row right now. Objects that are filtered out or sit in a collapsed
// group are absent, and while a rebuild is pending the answer can be out of date, so
// reselectShownObjects flushes first.
QSet<int> MainWindow::shownObjectIds() const
{
    QSet<int> ids;
    if (!mObjectList)
        return ids;
    for (int row = 0; row < mObjectList->count(); ++row) {
        const QVariant id = mObjectList->item(row)->data(kObjectIdRole);
        if (id.isValid())
            ids.insert(id.toInt());
    }
    return ids;
}

// Returns the objects in document order, whatever order the ids came from. An id that is no longer
// in the document is dropped silently, which is why rows can keep ids where a pointer might
// dangle.
QList<ModelObject *> MainWindow::modelObjectsForIds(const QSet<int> &ids) const
{
    QList<ModelObject *> objects;
    if (!mModel)
        return objects;
    for (ModelObject *object : mModel->objectList()) {
        if (ids.contains(object->id()))
            objects.append(object);
    }
    return objects;
}

// An ungrouped object stands for itself alone; it is not joined with the other ungrouped ones.
QList<ModelObject *> MainWindow::groupedObjectsFor(ModelObject *object) const
{
    if (!object || !mModel)
        return {};
    if (object->groupId() < 1)
        return { object };
    return objectListGroupObjects(object->groupId());
}

// Makes groups act as a unit: one member brings in all the others, including those without a row.
// Members come in document order at the place of the first one met. With A and C in a group, the
// input C, B gives A, C, B.
QList<ModelObject *> MainWindow::expandGroupedObjects(const QList<ModelObject *> &objects) const
{
    QList<ModelObject *> result;
    if (!mModel)
        return result;
    QSet<int> taken;
    // The members of every group, gathered in one pass when the first grouped object comes.
    QHash<int, QList<ModelObject *>> groups;
    for (ModelObject *object : objects) {
        if (!object)
            continue;
        if (object->groupId() >= 1 && groups.isEmpty()) {
            for (ModelObject *member : mModel->objectList()) {
                if (member->groupId() >= 1)
                    groups[member->groupId()].append(member);
            }
        }
        const QList<ModelObject *> members
            = object->groupId() >= 1 ? groups.value(object->groupId()) : QList<ModelObject *> { object };
        for (ModelObject *member : members) {
            // Two members of one group in the input would otherwise add the whole group twice.
            if (!taken.contains(member->id())) {
                taken.insert(member->id());
                result.append(member);
            }
        }
    }
    return result;
}

bool MainWindow::objectListItemIsGroupHeader(QListWidgetItem *item) const
{
    return item && item->data(kHeaderRole).toInt() == 1;
}

// Returns 0 for null, for object rows and for the "Ungrouped" header, so a result above 0 means a
// real group.
int MainWindow::objectListItemGroupId(QListWidgetItem *item) const
{
    return item ? item->data(kGroupIdRole).toInt() : 0;
}

QList<ModelObject *> MainWindow::objectListGroupObjects(int groupId) const
{
    QList<ModelObject *> objects;
    // Ids below 1 mean ungrouped. Letting them through would treat the ungrouped objects as one
    // group, and a group command could then change them all.
    if (!mModel || groupId <= 0)
        return objects;
    for (ModelObject *object : mModel->objectList()) {
        if (object->groupId() == groupId)
            objects.append(object);
    }
    return objects;
}

// Goes by the current row and not by the selection, because headers cannot be selected. The group
// commands find their group this way, so the header must be current when they run;
// selectObjectListGroup sees to that.
int MainWindow::currentObjectListHeaderGroupId() const
{
    QListWidgetItem *current = mObjectList ? mObjectList->currentItem() : nullptr;
    return objectListItemIsGroupHeader(current) ? objectListItemGroupId(current) : 0;
}

// ---- Rebuilding the list

void MainWindow::scheduleObjectListRefresh()
{
    // Requests made before the queued call runs fold into one, so a burst of changes costs a
    // single rebuild.
    if (mObjectListRefreshPending)
        return;
    mObjectListRefreshPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A direct rebuild may have come first and cleared the flag, in which case there is
            // nothing left to do.
            if (mObjectListRefreshPending)
                refreshObjectList();
        },
        Qt::QueuedConnection);
}

// For code about to read rows or take an item from the list: it runs a pending rebuild now, so
// that the rows match the document and are not replaced a moment later.
void MainWindow::flushObjectListRefresh()
{
    if (mObjectListRefreshPending)
        refreshObjectList();
}

// Rebuilds all rows from the document: it makes the texts, filters, sorts into groups, appends
// rows, restores the selection, then updates the buttons and the status line. Existing item
// pointers and the current row are lost, so callers copy what they need beforehand and set the
// current row again afterwards.
void MainWindow::refreshObjectList()
{
    // A rebuild now serves every rebuild asked for before it.
    mObjectListRefreshPending = false;
    if (!mObjectList)
        return;
    // Clearing and selecting rows below emits selection signals. Without the flag,
    // onObjectListSelectionChanged would take the emptied list for the user's choice and clear the
    // document's selection. It is a plain flag and not a counter, so it is down after a rebuild
    // even if a caller had raised it.
    mObjectListUpdating = true;
    mObjectList->clear();

    const auto disableFilterWidgets = [this](const QString &toolTip) {
        for (QToolButton *button : { mObjectClearFiltersButton, mObjectSelectShownButton,
                 mObjectDeselectShownButton, mObjectInvertShownButton }) {
            button->setEnabled(false);
            button->setToolTip(toolTip);
        }
    };

    if (!mModel) {
        appendPlaceholder(mObjectList, tr("No label open"), tr("Open or create a label to edit objects"));
        mObjectList->setEnabled(false);
        mObjectList->setDragDropMode(QAbstractItemView::NoDragDrop);
        mObjectList->setToolTip(tr("No label open"));
        mObjectListStatusLabel->setText(tr("No label open"));
        mObjectListStatusLabel->setToolTip(tr("No label open"));
        mObjectFilterEdit->setEnabled(false);
        mObjectWhiteFilterCheck->setEnabled(false);
        mObjectHiddenFilterCheck->setEnabled(false);
        disableFilterWidgets(tr("No label open"));
        // This exit must lower the flag as well, or the list would ignore the user from then on.
        mObjectListUpdating = false;
        return;
    }

    const QString filterText = mObjectFilterEdit->text().trimmed();
    const bool whiteOnly = mObjectWhiteFilterCheck->isChecked();
    const bool hiddenOnly = mObjectHiddenFilterCheck->isChecked();
    // Blanks alone do not count as a filter, since the text was trimmed. An active filter also
    // locks reordering.
    const bool filterActive = !filterText.isEmpty() || whiteOnly || hiddenOnly;

    const QList<ModelObject *> &objects = mModel->objectList();
    // Read once for all rows: the settings store is not free to ask.
    const model::Units units = model::Settings::units();
    int selectedCount = 0;
    int hiddenCount = 0;
    int whiteCount = 0;
    int exclusionCount = 0;
    QList<ObjectRowTexts> shownObjects;
    // The counts cover the whole document; only shownObjects depends on the filters.
    for (int i = 0; i < objects.size(); ++i) {
        ModelObject *object = objects.at(i);
        const bool contributes = objectContributesWhiteInk(object);
        const bool excluded = object->whiteInkSettings().excludeUnderprint;
        if (object->isSelected())
            ++selectedCount;
        if (!object->isVisible())
            ++hiddenCount;
        if (contributes)
            ++whiteCount;
        else if (excluded)
            ++exclusionCount;
        // Both texts are needed even for objects that end up without a row, because the text
        // filter searches them.
        QString label = objectListLabel(object, i, units);
        QString toolTip = objectListToolTip(object, label, units);
        // The filters combine: an object has to pass each one that is set. "White only" also lets
        // through objects that just cut the underprint, and the text may match the label or the
        // tool tip in either case.
        const bool shown = (!whiteOnly || contributes || excluded) && (!hiddenOnly || !object->isVisible())
            && (filterText.isEmpty() || label.contains(filterText, Qt::CaseInsensitive)
                || toolTip.contains(filterText, Qt::CaseInsensitive));
        if (shown)
            shownObjects.append({ object, i, std::move(label), std::move(toolTip) });
    }

    // Groups appear in the order of their first shown member, with 0 standing for ungrouped. Shown
    // objects with the groups 2, 0, 2, 5 give the order 2, 0, 5 and the members 2: [0, 2], 0: [1],
    // 5: [3].
    QList<int> groupOrder;
    QHash<int, QList<int>> groupMembers; // indexes into shownObjects
    bool grouped = false;
    for (int k = 0; k < shownObjects.size(); ++k) {
        const ModelObject *object = shownObjects.at(k).object;
        const int groupId = object->groupId() >= 1 ? object->groupId() : 0;
        if (!groupMembers.contains(groupId))
            groupOrder.append(groupId);
        groupMembers[groupId].append(k);
        grouped = grouped || groupId >= 1;
    }

    ObjectRowBuild build { this, mObjectList, {}, 0, 0, grouped, {} };
    // Only this flat layout keeps the rows in document order. With headers, members are pulled
    // together and the order of the rows says nothing about the document.
    if (!grouped) {
        for (const ObjectRowTexts &row : qAsConst(shownObjects))
            appendObjectListObjectRow(build, row);
    } else {
        for (int groupId : qAsConst(groupOrder)) {
            const auto &members = groupMembers.value(groupId);
            if (members.isEmpty())
                continue;
            if (groupId < 1) {
                appendObjectListGroupHeader(
                    mObjectList, 0, tr("Ungrouped"), tr("Objects that are not assigned to a group"));
                for (int k : members)
                    appendObjectListObjectRow(build, shownObjects.at(k));
                continue;
            }
            // The set is keyed by group id and lives outside the list, so a collapsed group stays
            // collapsed through rebuilds.
            const bool collapsed = mCollapsedObjectGroups.contains(groupId);
            const QString header = QStringLiteral("%1 %2").arg(
                collapsed ? QChar(0x25B8) : QChar(0x25BE), objectListGroupDisplayName(groupId));
            const QStringList tip = {
                tr("%1 object(s) in this group").arg(members.size()),
                fillPlaceholders(tr("Display name: %1"), { objectListGroupDisplayName(groupId) }),
                tr("Group color: %1").arg(objectListGroupColor(groupId).name().toUpper()),
                collapsed ? tr("Double-click to expand") : tr("Double-click to collapse"),
            };
            QListWidgetItem *headerItem
                = appendObjectListGroupHeader(mObjectList, groupId, header, tip.join(QLatin1Char('\n')));
            headerItem->setData(kGroupIdRole, groupId);
            // Members of a collapsed group get no rows. If they are selected, the status line
            // reports them as selected hidden.
            if (!collapsed) {
                for (int k : members)
                    appendObjectListObjectRow(build, shownObjects.at(k));
            }
        }
    }

    // One selection of row ranges: selecting rows one by one costs time in proportion to the
    // rows already selected, each time.
    QItemSelection rows;
    QAbstractItemModel *listModel = mObjectList->model();
    int first = -1;
    int last = -1;
    // Adds the run from first to last, and does nothing before the first run has begun. The
    // selected rows 1, 2, 3, 7 become the ranges 1-3 and 7-7.
    const auto closeRange = [&] {
        if (first >= 0)
            rows.select(listModel->index(first, 0), listModel->index(last, 0));
    };
    for (const int row : qAsConst(build.rowsToSelect)) {
        // The second test is for row 0: last starts at -1, so 0 looks like the continuation of a
        // run, and first would stay at -1.
        if (row != last + 1 || first < 0) {
            closeRange();
            first = row;
        }
        last = row;
    }
    // The loop closes a run only when the next one begins, so the last run is still open here.
    closeRange();
    mObjectList->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);

    const bool noObjects = objects.isEmpty();
    const bool noMatch = filterActive && !noObjects && build.shown == 0;
    if (noObjects)
        appendPlaceholder(
            mObjectList, tr("No objects in this label"), tr("Create an object to show it here"));
    else if (noMatch)
        appendPlaceholder(mObjectList, tr("No objects match the current filters"),
            tr("Clear or change the object filters to show matching objects"));

    mObjectList->setEnabled(build.shown > 0);
    // Dragging needs one row per object in document order, since onObjectListRowsMoved reads the
    // new order straight from the rows. A filter leaves objects out, and grouping adds headers and
    // rearranges members.
    mObjectList->setDragDropMode(
        filterActive || grouped ? QAbstractItemView::NoDragDrop : QAbstractItemView::InternalMove);
    mObjectList->setToolTip(noObjects ? tr("No objects in this label")
            : noMatch                 ? tr("No objects match the current filters")
                                      : tr("Objects in the current label"));

    mObjectFilterEdit->setEnabled(true);
    mObjectWhiteFilterCheck->setEnabled(true);
    mObjectHiddenFilterCheck->setEnabled(true);
    mObjectClearFiltersButton->setEnabled(filterActive);
    mObjectClearFiltersButton->setToolTip(
        filterActive ? tr("Clear object filters") : tr("No active object filters"));
    mObjectSelectShownButton->setEnabled(build.shownSelected < build.shown);
    // The empty case comes first: with no rows both counts are 0, and the text would otherwise
    // claim that all shown objects are selected.
    mObjectSelectShownButton->setToolTip(build.shown == 0 ? tr("No shown objects to select")
            : build.shownSelected == build.shown          ? tr("All shown objects are already selected")
                                                          : tr("Select shown objects"));
    mObjectDeselectShownButton->setEnabled(build.shownSelected > 0);
    mObjectDeselectShownButton->setToolTip(
        build.shownSelected > 0 ? tr("Deselect shown objects") : tr("No shown objects are selected"));
    mObjectInvertShownButton->setEnabled(build.shown > 0);
    mObjectInvertShownButton->setToolTip(
        build.shown > 0 ? tr("Invert shown object selection") : tr("No shown objects to invert"));

    // Chained arg() calls do no harm here, since the values are all numbers and cannot contain a
    // place holder. Five objects, three of them with rows, start "3 shown / 5 objects".
    QString summary = tr("%1 shown / %2 objects / %3 selected / %4 white")
                          .arg(build.shown)
                          .arg(objects.size())
                          .arg(selectedCount)
                          .arg(whiteCount);
    if (grouped) {
        int groups = 0;
        // The entry 0 stands for the ungrouped objects and is not counted as a group.
        for (int groupId : qAsConst(groupOrder))
            groups += groupId >= 1 ? 1 : 0;
        summary += tr(" / %1 groups shown").arg(groups);
    }
    if (hiddenCount > 0)
        summary += tr(" / %1 hidden").arg(hiddenCount);
    if (exclusionCount > 0)
        summary += tr(" / %1 exclusion").arg(exclusionCount);
    if (whiteOnly)
        summary += tr(" / white filter includes underprint exclusions");
    if (hiddenOnly)
        summary += tr(" / hidden filter active");
    if (noMatch)
        summary += tr(" / no filter matches");
    // Selected objects without a row: filtered out, or in a collapsed group.
    const int selectedHidden = selectedCount - build.shownSelected;
    if (selectedHidden > 0)
        summary += tr(" / %1 selected hidden").arg(selectedHidden);
    // When a filter and groups both block reordering, only the filter is named; once it is
    // cleared, the grouping is given as the reason.
    if (filterActive && !noObjects)
        summary += tr(" / reorder locked while filtered");
    else if (grouped)
        summary += tr(" / reorder locked while grouped");
    mObjectListStatusLabel->setText(summary);
    mObjectListStatusLabel->setToolTip(summary);

    mObjectListUpdating = false;
}

// ---- Selection between list and document

void MainWindow::selectGuarded(const QList<ModelObject *> &objects)
{
    // Expects an open document; applyObjectListSelection checks for one first. The flag keeps list
    // signals raised during the call from coming back as a new selection by the user.
    mObjectListUpdating = true;
    mModel->selectObjects(objects);
    mObjectListUpdating = false;
}

// The document is changed first, because the rebuild takes the selected rows from it, and the
// actions are updated last, when both agree. Item pointers are dead after this call, so callers
// work out their objects beforehand.
void MainWindow::applyObjectListSelection(const QList<ModelObject *> &objects)
{
    if (!mModel)
        return;
    selectGuarded(objects);
    refreshObjectList();
    manageActions();
}

// Passes the user's row selection on to the document. Picking one member selects its whole group.
// The new selection replaces the old one, so a selected object without a row drops out unless a
// selected row belongs to its group.
void MainWindow::onObjectListSelectionChanged()
{
    if (mObjectListUpdating || !mModel)
        return;
    QSet<int> ids;
    for (QListWidgetItem *item : mObjectList->selectedItems()) {
        const QVariant id = item->data(kObjectIdRole);
        if (id.isValid())
            ids.insert(id.toInt());
    }
    applyObjectListSelection(expandGroupedObjects(modelObjectsForIds(ids)));
}

// Selects all members of a group, including those that a filter or a collapsed header keeps out of
// the list, and leaves the group's header as the current row.
void MainWindow::selectObjectListGroup(int groupId)
{
    if (!mModel || !mObjectList || groupId <= 0)
        return;
    const QList<ModelObject *> objects = objectListGroupObjects(groupId);
    if (objects.isEmpty())
        return;
    QSet<int> ids;
    for (ModelObject *object : objects)
        ids.insert(object->id());

    // With true it marks the member rows and makes the header current; with false it only restores
    // the header. NoUpdate moves the current row without touching the selection.
    const auto markRows = [this, groupId, &ids](bool select) {
        mObjectListUpdating = true;
        if (select)
            mObjectList->clearSelection();
        for (int row = 0; row < mObjectList->count(); ++row) {
            QListWidgetItem *item = mObjectList->item(row);
            if (objectListItemIsGroupHeader(item) && objectListItemGroupId(item) == groupId)
                mObjectList->setCurrentItem(item, QItemSelectionModel::NoUpdate);
            else if (select && item->data(kObjectIdRole).isValid()
                && ids.contains(item->data(kObjectIdRole).toInt()))
                item->setSelected(true);
        }
        mObjectListUpdating = false;
    };
    markRows(true);
    mModel->selectObjects(objects);
    refreshObjectList();
    // The rebuild lost the current row; the group menu needs it.
    markRows(false);
}

void MainWindow::onObjectListItemClicked(QListWidgetItem *item)
{
    // Headers cannot be selected, so a click on one causes no selection change and needs this
    // handler. Clicks on object rows go through onObjectListSelectionChanged.
    if (objectListItemIsGroupHeader(item))
        selectObjectListGroup(objectListItemGroupId(item));
}

void MainWindow::onObjectListItemDoubleClicked(QListWidgetItem *item)
{
    if (!mModel || !item)
        return;
    if (objectListItemIsGroupHeader(item)) {
        // Read now, because the rebuild below deletes the item. The "Ungrouped" header gives 0 and
        // cannot be collapsed.
        const int groupId = objectListItemGroupId(item);
        if (groupId < 1)
            return;
        if (mCollapsedObjectGroups.contains(groupId))
            mCollapsedObjectGroups.remove(groupId);
        else
            mCollapsedObjectGroups.insert(groupId);
        refreshObjectList();
        selectObjectListGroup(groupId);
        return;
    }
    // The targets are worked out before toggleTargetsVisibility begins, whose first step rebuilds
    // the list and deletes this item.
    if (item->data(kObjectIdRole).isValid())
        toggleTargetsVisibility(objectListTargetObjects(item));
}

void MainWindow::onObjectListFilterChanged()
{
    refreshObjectList();
}

void MainWindow::onObjectListClearFilters()
{
    // One rebuild at the end, not one per widget.
    const QSignalBlocker edit(mObjectFilterEdit);
    const QSignalBlocker white(mObjectWhiteFilterCheck);
    const QSignalBlocker hidden(mObjectHiddenFilterCheck);
    mObjectFilterEdit->clear();
    mObjectWhiteFilterCheck->setChecked(false);
    mObjectHiddenFilterCheck->setChecked(false);
    refreshObjectList();
}

// Brings the panel, the arrow button and the menu action to the same state, whichever of them
// started the change.
void MainWindow::setObjectToolsPanelVisible(bool visible)
{
    if (mObjectToolsPanel)
        mObjectToolsPanel->setVisible(visible);
    if (mObjectToolsToggleButton) {
        mObjectToolsToggleButton->setText(visible ? QStringLiteral(">") : QStringLiteral("<"));
        mObjectToolsToggleButton->setToolTip(visible ? tr("Hide object tools") : tr("Show object tools"));
    }
    QAction *action = mActions[ViewObjectToolsPanel];
    if (action && action->isChecked() != visible) {
        // Blocked so that setting the check mark does not report a further toggle.
        const QSignalBlocker blocker(action);
        action->setChecked(visible);
    }
}

void MainWindow::onObjectToolsPanelToggled()
{
    // isHidden() tells whether the panel itself was hidden. isVisible() would also be false while
    // the page around it is not on screen, and the button would then do the wrong thing.
    if (mObjectToolsPanel)
        setObjectToolsPanelVisible(mObjectToolsPanel->isHidden());
}

// ---- Commands of the list

QList<ModelObject *> MainWindow::objectListTargetObjects(QListWidgetItem *item) const
{
    // Works out what a command acts on. Without an item, as for a key press, it is the selected
    // rows, or the current row if none are selected. A selected item stands for all selected rows,
    // an unselected one only for itself. The result covers whole groups.
    if (!mModel || !mObjectList)
        return {};
    QSet<int> ids;
    int groupId = 0;
    const auto selectedRowIds = [this]() {
        QSet<int> selected;
        for (QListWidgetItem *row : mObjectList->selectedItems()) {
            if (row->data(kObjectIdRole).isValid())
                selected.insert(row->data(kObjectIdRole).toInt());
        }
        return selected;
    };
    // A header yields its group, an object row its id, and a placeholder neither.
    const auto takeRow = [this, &ids, &groupId](QListWidgetItem *row) {
        if (objectListItemIsGroupHeader(row))
            groupId = objectListItemGroupId(row);
        else if (row->data(kObjectIdRole).isValid())
            ids.insert(row->data(kObjectIdRole).toInt());
    };

    if (!item) {
        ids = selectedRowIds();
        if (ids.isEmpty() && mObjectList->currentItem())
            takeRow(mObjectList->currentItem());
    } else if (item->isSelected()) {
        ids = selectedRowIds();
        if (ids.isEmpty() && objectListItemIsGroupHeader(item))
            groupId = objectListItemGroupId(item);
    } else {
        takeRow(item);
    }
    // Object rows take precedence over a header. If neither was found, the id set is empty and so
    // is the result.
    if (!ids.isEmpty() || groupId <= 0)
        return expandGroupedObjects(modelObjectsForIds(ids));
    return objectListGroupObjects(groupId);
}

// Works on the document's selection and takes no undo checkpoint. The callers here first make
// their targets the selection and then take the checkpoint.
void MainWindow::setSelectedObjectsLocked(bool locked)
{
    {
        // The braces end the batch before the list is rebuilt and the actions are updated. The
        // loop runs over the list returned by selectedObjects(), not over the document's own.
        const model::Model::ChangeBatch batch(mModel);
        for (ModelObject *object : selectedObjects())
            object->setLocked(locked);
    }
    refreshObjectList();
    manageActions();
}

void MainWindow::setSelectedObjectsVisible(bool visible)
{
    {
        const model::Model::ChangeBatch batch(mModel);
        for (ModelObject *object : selectedObjects())
            object->setVisible(visible);
    }
    refreshObjectList();
    manageActions();
}

// Brings a mixed set to one state: if at least one target is visible, all are hidden, otherwise
// all are shown. Two visible and one hidden object are all hidden at the first press and all shown
// at the second.
void MainWindow::toggleTargetsVisibility(const QList<ModelObject *> &targets)
{
    if (!mUndoRedoModel || targets.isEmpty())
        return;
    applyObjectListSelection(targets);
    bool anyVisible = false;
    for (ModelObject *object : targets)
        anyVisible = anyVisible || object->isVisible();
    // Taken after the direction is known, as it names the undo step, and before the first object
    // changes. If it is refused, the objects stay as they are, though the targets remain selected.
    if (!mUndoRedoModel->checkpoint(anyVisible ? tr("Hide Selection") : tr("Show Selection")))
        return;
    setSelectedObjectsVisible(!anyVisible);
}

// The counterpart for locks: one unlocked target is enough to lock them all, and only a fully
// locked set is unlocked.
void MainWindow::toggleTargetsLock(const QList<ModelObject *> &targets)
{
    if (!mUndoRedoModel || targets.isEmpty())
        return;
    applyObjectListSelection(targets);
    bool anyUnlocked = false;
    for (ModelObject *object : targets)
        anyUnlocked = anyUnlocked || !object->isLocked();
    if (!mUndoRedoModel->checkpoint(anyUnlocked ? tr("Lock Selection") : tr("Unlock Selection")))
        return;
    setSelectedObjectsLocked(anyUnlocked);
}

void MainWindow::onObjectListToggleVisibility()
{
    // The targets come from the rows, so a pending rebuild has to be done first or the command
    // would act on an outdated list.
    flushObjectListRefresh();
    toggleTargetsVisibility(objectListTargetObjects(nullptr));
}

void MainWindow::onObjectListToggleLock()
{
    flushObjectListRefresh();
    toggleTargetsLock(objectListTargetObjects(nullptr));
}

// Shared by the four group commands: visibility picks which property is set, value is its new
// state. Thus false, true means lock, and true, false means hide.
void MainWindow::runGroupCommand(const QString &checkpoint, bool visibility, bool value)
{
    if (!mUndoRedoModel)
        return;
    // Read before applyObjectListSelection, whose rebuild loses the current row and with it the
    // way to find the group.
    const QList<ModelObject *> objects = objectListGroupObjects(currentObjectListHeaderGroupId());
    if (objects.isEmpty())
        return;
    applyObjectListSelection(objects);
    if (!mUndoRedoModel->checkpoint(checkpoint))
        return;
    if (visibility)
        setSelectedObjectsVisible(value);
    else
        setSelectedObjectsLocked(value);
}

void MainWindow::onObjectListHideCurrentGroup()
{
    runGroupCommand(tr("Hide Group"), true, false);
}

void MainWindow::onObjectListShowCurrentGroup()
{
    runGroupCommand(tr("Show Group"), true, true);
}

void MainWindow::onObjectListLockCurrentGroup()
{
    runGroupCommand(tr("Lock Group"), false, true);
}

void MainWindow::onObjectListUnlockCurrentGroup()
{
    runGroupCommand(tr("Unlock Group"), false, false);
}

void MainWindow::onObjectListRenameCurrentGroup()
{
    const int groupId = currentObjectListHeaderGroupId();
    // Asks for permission to edit before the dialog opens, so that the user does not type a name
    // that cannot be stored.
    if (groupId <= 0 || !mUndoRedoModel || !mUndoRedoModel->mayEdit(tr("Rename Group")))
        return;
    bool accepted = false;
    const QString answer = QInputDialog::getText(this, tr("Rename Group"), tr("Group display name:"),
        QLineEdit::Normal, mModel ? mModel->groupDisplayName(groupId) : QString(), &accepted);
    // The dialog runs its own event loop, and the document may have gone in the meantime, so the
    // pointers are tested again. The checkpoint waits until here so that a cancelled dialog leaves
    // no undo step.
    if (!accepted || !mModel || !mUndoRedoModel || !mUndoRedoModel->checkpoint(tr("Rename Group")))
        return;
    const QString name = answer.trimmed();
    // A blank answer removes the name, and the list goes back to "Group 3" for group 3.
    if (name.isEmpty())
        mModel->clearGroupDisplayName(groupId);
    else
        mModel->setGroupDisplayName(groupId, name);
    refreshObjectList();
}

void MainWindow::onObjectListResetCurrentGroupName()
{
    const int groupId = currentObjectListHeaderGroupId();
    if (groupId <= 0 || !mModel || !mUndoRedoModel)
        return;
    // Without a name there is nothing to reset, and no undo step is taken for it.
    if (!mModel->groupDisplayName(groupId).trimmed().isEmpty()) {
        if (!mUndoRedoModel->checkpoint(tr("Reset Group Name")))
            return;
        mModel->clearGroupDisplayName(groupId);
        refreshObjectList();
    }
}

// Rebuilds the document's selection by asking keep about each object, shown or not. Here shown
// means that the object, or another member of its group, has a row, so a filter that matches one
// member still treats the group as a whole.
void MainWindow::reselectShownObjects(bool (*keep)(bool shown, bool selected))
{
    flushObjectListRefresh();
    // The id test is needed besides the count, because a list holding only a placeholder or
    // collapsed headers has rows but no objects.
    if (!mModel || !mObjectList || mObjectList->count() == 0 || shownObjectIds().isEmpty())
        return;
    QSet<int> shown;
    for (ModelObject *object : expandGroupedObjects(modelObjectsForIds(shownObjectIds())))
        shown.insert(object->id());
    QList<ModelObject *> selection;
    for (ModelObject *object : mModel->objectList()) {
        if (keep(shown.contains(object->id()), object->isSelected()))
            selection.append(object);
    }
    applyObjectListSelection(selection);
}

// Replaces the selection: selected objects that are not shown are dropped.
void MainWindow::onObjectListSelectShown()
{
    reselectShownObjects([](bool shown, bool) { return shown; });
}

// Leaves selected objects that are not shown untouched.
void MainWindow::onObjectListDeselectShown()
{
    reselectShownObjects([](bool shown, bool selected) { return selected && !shown; });
}

// Flips the shown objects only. A shown, unselected object is taken and a shown, selected one
// dropped, while one that is not shown stays as it was.
void MainWindow::onObjectListInvertShownSelection()
{
    reselectShownObjects([](bool shown, bool selected) { return shown != selected; });
}

void MainWindow::onObjectListContextMenuRequested(const QPoint &pos)
{
    if (!mModel || !mObjectList)
        return;
    mContextPositionValid = false;
    // Must come before itemAt(): a rebuild deletes the items, and another row may then lie at this
    // position.
    flushObjectListRefresh();
    QListWidgetItem *item = mObjectList->itemAt(pos);
    const QPoint global = mObjectList->viewport()->mapToGlobal(pos);

    if (objectListItemIsGroupHeader(item)) {
        const int groupId = objectListItemGroupId(item);
        // Selects the members and makes the header current, which the menu's commands depend on.
        // The item is gone afterwards, hence the copied id. For the "Ungrouped" header the id is
        // 0: nothing is selected, and hide, show, lock and unlock are all disabled below.
        selectObjectListGroup(groupId);
        const QList<ModelObject *> objects = objectListGroupObjects(groupId);
        bool anyVisible = false, anyHidden = false, anyUnlocked = false, anyLocked = false;
        for (ModelObject *object : objects) {
            anyVisible = anyVisible || object->isVisible();
            anyHidden = anyHidden || !object->isVisible();
            anyUnlocked = anyUnlocked || !object->isLocked();
            anyLocked = anyLocked || object->isLocked();
        }
        mActions[ObjectListHideGroup]->setEnabled(anyVisible);
        mActions[ObjectListShowGroup]->setEnabled(anyHidden);
        mActions[ObjectListLockGroup]->setEnabled(anyUnlocked);
        mActions[ObjectListUnlockGroup]->setEnabled(anyLocked);
        mActions[ObjectListResetGroupName]->setEnabled(
            !mModel->groupDisplayName(groupId).trimmed().isEmpty());
        // popup() returns at once, so the chosen command runs later and finds its group through
        // the current header row.
        mGroupContextMenu->popup(global);
        return;
    }

    // A click on an unselected row makes that row and its group the selection. On a selected row
    // the selection stays, so the menu applies to all selected objects.
    if (item && item->data(kObjectIdRole).isValid() && !item->isSelected()) {
        const QList<ModelObject *> group
            = expandGroupedObjects(modelObjectsForIds({ item->data(kObjectIdRole).toInt() }));
        QSet<int> ids;
        for (ModelObject *object : group)
            ids.insert(object->id());
        mObjectListUpdating = true;
        mObjectList->clearSelection();
        for (int row = 0; row < mObjectList->count(); ++row) {
            QListWidgetItem *rowItem = mObjectList->item(row);
            const QVariant id = rowItem->data(kObjectIdRole);
            if (id.isValid() && ids.contains(id.toInt()))
                rowItem->setSelected(true);
        }
        mObjectList->setCurrentItem(item, QItemSelectionModel::NoUpdate);
        mObjectListUpdating = false;
        mModel->selectObjects(group);
        // Deletes the item, so nothing below may use it.
        refreshObjectList();
    }

    // The click was in the list and gives no place on the label, so the paste action gets a
    // default point.
    mActions[ContextPaste]->setData(QVariant::fromValue(model::Point()));
    // Runs after the selection has settled and before the menu opens, so that its entries match
    // what is selected.
    manageActions();
    (mModel->isSelectionEmpty() ? mEmptyContextMenu : mContextMenu)->popup(global);
}

void MainWindow::onObjectListRowsMoved()
{
    if (mObjectListUpdating)
        return;
    if (!mModel || !mUndoRedoModel) {
        refreshObjectList();
        return;
    }
    QList<int> ids;
    QSet<int> seen;
    for (int row = 0; row < mObjectList->count(); ++row) {
        const QVariant id = mObjectList->item(row)->data(kObjectIdRole);
        // A row without an id, or an id seen twice, means that the rows are no plain rearrangement
        // of the objects, so the document's order is restored.
        if (!id.isValid() || seen.contains(id.toInt())) {
            refreshObjectList();
            return;
        }
        seen.insert(id.toInt());
        ids.append(id.toInt());
    }
    // With 4, 7, 9 in the document and 9 dragged to the top, the rows read 9, 4, 7 and differ.
    // Once that order is applied, a further report for the same drop finds both lists equal and
    // does nothing.
    QList<int> current;
    for (const ModelObject *object : mModel->objectList())
        current.append(object->id());
    // A drop of several rows reports one move per row; the first report applies them all.
    if (ids == current)
        return;
    // A refused reorder puts the rows back where the document has them.
    if (ids.size() == mModel->objectList().size() && mUndoRedoModel->checkpoint(tr("Reorder Objects"))) {
        mModel->reorderObjects(ids);
        // The labels contain each object's position, so the rows have to be made anew although
        // they already stand in the right order.
        refreshObjectList();
        manageActions();
    } else {
        refreshObjectList();
    }
}

} // namespace quorvel
