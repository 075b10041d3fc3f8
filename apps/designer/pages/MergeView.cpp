/*
 * Runs the page that picks a merge source, reads it and shows its records beside a label preview
 * and a field list. A new merge enters through onMergeChanged() and a fresh read of the same merge
 * through onMergeSourceChanged(); both end in refreshRecordsTable(). From there the current table
 * row drives the preview, the navigation buttons and the fields. source() asks the model each
 * time, while mConnectedMerge remembers which merge the signals are wired to. Changing the format,
 * location, query or an object's content first asks the undo model, if there is one, for a
 * checkpoint and stops when that is refused.
 */
#include "pages/MergeView.h"

#include "pages/MergeTableModel.h"

#include "ui_MergeView.h"

#include "editor/UndoRedoModel.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelTextObject.h"
#include "templates/FileUtil.h"
#include "templates/Frame.h"
#include "widgets/VerticalScrollArea.h"

#include "widgets/PlainText.h"
#include <QClipboard>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvel {

namespace {

// Holds the bare key of a field row, since the row's visible text also carries the ${} wrapping
// and perhaps a value.
const int kKeyRole = Qt::UserRole;

// Takes the place of a line break where a value has to stay on one line.
const QChar kReturnSymbol(0x23CE);

QString placeholder(const QString &key)
{
    return QStringLiteral("${%1}").arg(key);
}

// An empty text is dropped, so a copy with nothing to offer leaves the clipboard as it was.
void putOnClipboard(const QString &text)
{
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

} // namespace

MergeView::MergeView(QWidget *parent)
    : QWidget(parent)
    , mUi(new Ui::MergeView)
{
    mUi->setupUi(this);
    mOldFormatComboIndex = 0;
    mCurrentRecordRow = -1;

    mUi->titleLabel->setText(QStringLiteral("<span style='font-size:18pt;'>%1</span>").arg(tr("Merge")));
    // The page's own markup; every other label of the page shows its text as it stands.
    mUi->titleLabel->setTextFormat(Qt::RichText);
    // The record preview and its field tools are taller than a laptop screen leaves the page.
    scrollVertically(mUi->previewGroupBox, 200);

    // The combo lists the names in the order the factory gives them, because
    // onFormatComboActivated() hands the combo index straight back to the factory to get an id.
    mFormatNames = merge::Factory::nameList();
    mUi->formatCombo->addItems(mFormatNames);

    mUi->recordsTableView->horizontalHeader()->setHighlightSections(false);
    mUi->recordPreviewLabel->setAlignment(Qt::AlignCenter);
    mUi->recordPreviewLabel->setMinimumSize(260, 180);
    mUi->recordPreviewLabel->setText(tr("No record preview available."));
    mUi->recordPreviewSummaryLabel->setText(tr("Load a merge source to preview a record."));

    createFieldsPanel();

    mQueryLabel = new QLabel(tr("Query:"));
    mQueryLabel->setObjectName(QStringLiteral("queryLabel"));
    mQueryEdit = new QLineEdit;
    mQueryEdit->setObjectName(QStringLiteral("queryLineEdit"));
    mQueryEdit->setPlaceholderText(tr("SELECT ... FROM ..."));
    mReadRecordsButton = new QPushButton(tr("Read Records"));
    mReadRecordsButton->setObjectName(QStringLiteral("readRecordsButton"));
    auto *queryRow = new QHBoxLayout;
    queryRow->addWidget(mQueryEdit);
    queryRow->addWidget(mReadRecordsButton);
    mUi->gridLayout->addWidget(mQueryLabel, 2, 0);
    mUi->gridLayout->addLayout(queryRow, 2, 1);
    // The query widgets serve database sources only; onMergeChanged() shows them when one is
    // bound.
    mQueryLabel->hide();
    mQueryEdit->hide();
    mReadRecordsButton->hide();
    connect(mReadRecordsButton, &QPushButton::clicked, this, &MergeView::onReadRecordsButtonClicked);
    connect(mQueryEdit, &QLineEdit::returnPressed, this, &MergeView::onReadRecordsButtonClicked);

    connect(mUi->selectAllButton, &QPushButton::clicked, this, &MergeView::onSelectAllButtonClicked);
    connect(mUi->unselectAllButton, &QPushButton::clicked, this, &MergeView::onUnselectAllButtonClicked);
    connect(mUi->pushButton, &QPushButton::clicked, this, &MergeView::onReloadButtonClicked);
    // QComboBox sends activated for a user's choice only, so the setCurrentIndex() calls in this
    // page do not replace the source.
    connect(mUi->formatCombo, &QComboBox::activated, this, &MergeView::onFormatComboActivated);
    connect(
        mUi->locationBrowseButton, &QPushButton::clicked, this, &MergeView::onLocationBrowseButtonClicked);
    connect(mUi->prevRecordButton, &QPushButton::clicked, this, &MergeView::onPrevRecordButtonClicked);
    connect(mUi->nextRecordButton, &QPushButton::clicked, this, &MergeView::onNextRecordButtonClicked);
    // Names and values in it come from records, files and plug-ins.
    showLabelsAsPlainText(this);
}

MergeView::~MergeView()
{
    // QObject would cut the connections too, but only in its own destructor, after the members of
    // this class are gone.
    disconnectSource();
}

// Builds the field list and its buttons and appends them to the preview layout. The widgets are
// created without a parent and get one, and with it an owner, when their layout is attached.
void MergeView::createFieldsPanel()
{
    mFieldsGroup = new QGroupBox(tr("Fields"));
    mFieldsGroup->setObjectName(QStringLiteral("fieldsGroup"));
    auto *layout = new QVBoxLayout(mFieldsGroup);

    mFieldsLabel = new QLabel(tr("Load a merge source to inspect fields."));
    mFieldsLabel->setObjectName(QStringLiteral("fieldsLabel"));
    mFieldsLabel->setWordWrap(true);
    layout->addWidget(mFieldsLabel);

    mFieldsFilterEdit = new QLineEdit;
    mFieldsFilterEdit->setObjectName(QStringLiteral("fieldsFilterEdit"));
    mFieldsFilterEdit->setPlaceholderText(tr("Filter fields or current values"));
    layout->addWidget(mFieldsFilterEdit);

    mFieldsList = new QListWidget;
    mFieldsList->setObjectName(QStringLiteral("fieldsList"));
    mFieldsList->setSelectionMode(QAbstractItemView::SingleSelection);
    mFieldsList->setAlternatingRowColors(true);
    layout->addWidget(mFieldsList);

    auto *buttons = new QHBoxLayout;
    // Adds each button to the row as it is made, so the order of the calls below is the order on
    // screen.
    auto addButton = [buttons](const char *name, const QString &text, const QString &tip) {
        auto *button = new QPushButton(text);
        button->setObjectName(QLatin1String(name));
        button->setToolTip(tip);
        buttons->addWidget(button);
        return button;
    };
    mCopyFieldButton = addButton("copyFieldButton", tr("Copy ${Field}"),
        tr("Copy the selected merge field as a variable placeholder."));
    mCopyVisibleFieldsButton = addButton("copyVisibleFieldsButton", tr("Copy Visible Fields"),
        tr("Copy all visible merge fields as variable placeholders, one per line."));
    mCopyRecordJsonButton = addButton("copyRecordJsonButton", tr("Copy Record JSON"),
        tr("Copy the current record field/value mapping as JSON."));
    mCopyRecordTsvButton = addButton("copyRecordTsvButton", tr("Copy Record TSV"),
        tr("Copy the current record as tab-separated header and value rows for spreadsheet checks."));
    mAssignFieldButton = addButton("assignFieldButton", tr("Assign to Selection"),
        tr("Replace the selected text or barcode object content with the selected merge field."));
    layout->addLayout(buttons);

    mUi->previewLayout->addWidget(mFieldsGroup);

    connect(mFieldsFilterEdit, &QLineEdit::textChanged, this, &MergeView::onFieldsFilterChanged);
    connect(mFieldsList, &QListWidget::currentRowChanged, this, &MergeView::onFieldsListCurrentRowChanged);
    connect(mCopyFieldButton, &QPushButton::clicked, this, &MergeView::onCopySelectedFieldButtonClicked);
    connect(
        mCopyVisibleFieldsButton, &QPushButton::clicked, this, &MergeView::onCopyVisibleFieldsButtonClicked);
    connect(mCopyRecordJsonButton, &QPushButton::clicked, this, &MergeView::onCopyRecordMappingButtonClicked);
    connect(mCopyRecordTsvButton, &QPushButton::clicked, this, &MergeView::onCopyRecordTsvButtonClicked);
    connect(
        mAssignFieldButton, &QPushButton::clicked, this, &MergeView::onAssignFieldToSelectionButtonClicked);

    // No model is set yet, so this gives the panel its empty state, with all five buttons
    // disabled.
    updateFieldsPanel();
}

// Binds the page to a model, or clears and disables it when the model is null or has no merge. The
// links to the former model and source are cut first, so that their later signals do not refill
// the page.
void MergeView::setModel(model::Model *model, UndoRedoModel *undoRedoModel)
{
    if (mModel) {
        disconnect(mModel, &model::Model::mergeChanged, this, &MergeView::onMergeChanged);
        disconnect(mModel, &model::Model::selectionChanged, this, &MergeView::onModelSelectionChanged);
    }
    disconnectSource();

    mModel = model;
    mUndoRedoModel = undoRedoModel;

    if (mModel && mModel->merge()) {
        setEnabled(true);
        // The file chooser starts in the document's folder until a file has been picked.
        mCwd = mModel->dirPath();
        // Called directly, because a merge the model already holds is not announced by a signal
        // connected only afterwards.
        onMergeChanged();
        connect(mModel, &model::Model::mergeChanged, this, &MergeView::onMergeChanged);
        connect(mModel, &model::Model::selectionChanged, this, &MergeView::onModelSelectionChanged);
        return;
    }

    mCwd.clear();
    mOldFormatComboIndex = -1;
    mCurrentRecordRow = -1;
    mUi->formatCombo->setCurrentIndex(-1);
    mUi->locationLabel->setEnabled(false);
    mUi->locationLineEdit->clear();
    mUi->locationLineEdit->setReadOnly(true);
    mUi->locationBrowseButton->hide();
    mQueryLabel->hide();
    mQueryEdit->hide();
    mReadRecordsButton->hide();
    // Unhooked first, so that taking the model away does not run onCurrentRecordChanged() halfway
    // through the clearing.
    if (QItemSelectionModel *selection = mUi->recordsTableView->selectionModel())
        disconnect(
            selection, &QItemSelectionModel::currentRowChanged, this, &MergeView::onCurrentRecordChanged);
    // A view does not own its model. It has to let go of the old one before that is deleted, or it
    // would be left with a dangling pointer.
    QAbstractItemModel *old = mUi->recordsTableView->model();
    mUi->recordsTableView->setModel(nullptr);
    delete old;
    mUi->recordPreviewLabel->setPixmap(QPixmap());
    mUi->recordPreviewLabel->setText(tr("No record preview available."));
    mUi->recordPreviewSummaryLabel->setText(tr("Load a merge source to preview a record."));
    // By now the view has no model, so currentRecordRow() falls back on the -1 set above and both
    // calls show the empty state.
    updateNavButtons();
    updateFieldsPanel();
    setEnabled(false);
}

// Looked up on each call, since the model can swap its merge at any time. Null when there is no
// model or it has no merge.
merge::Merge *MergeView::source() const
{
    return mModel ? mModel->merge() : nullptr;
}

// Keeps one source wired at a time. Cutting the old link first also means that a second call for
// the same source does not double the connections, which would run each slot twice.
void MergeView::connectSource(merge::Merge *merge)
{
    disconnectSource();
    mConnectedMerge = merge;
    connect(merge, &merge::Merge::sourceChanged, this, &MergeView::onMergeSourceChanged);
    connect(merge, &merge::Merge::selectionChanged, this, &MergeView::onMergeSelectionChanged);
}

void MergeView::disconnectSource()
{
    // With neither signal nor slot named, this cuts every link from the source to this page; the
    // table model's own link to the source stays.
    if (mConnectedMerge)
        disconnect(mConnectedMerge, nullptr, this, nullptr);
    mConnectedMerge = nullptr;
}

// Needs a model with a merge, as source() is used unchecked here; both callers test it first.
QString MergeView::locationText() const
{
    // A connection is shown as written; only a file is shown relative to the project.
    if (merge::Factory::idToType(source()->id()) == merge::Factory::NonFileSource)
        return source()->source();
    return model::FileUtil::makeRelativeIfInDir(mModel->dir(), source()->source());
}

// Takes over whatever merge the model now holds. A database gets the query row and an editable
// location, an unavailable kind shows its location only, a file source adds the browse button, and
// any remaining kind has its location emptied and greyed out. The source is connected last, when
// the page already matches it.
void MergeView::onMergeChanged()
{
    merge::Merge *merge = source();
    if (!merge)
        return;

    disconnectSource();

    // A kind this program cannot read is shown by its id, with the location it came with; it
    // is not one of the kinds on offer.
    const bool available = merge::Factory::isRegistered(merge->id());
    // An unavailable kind gives -1, which empties the combo and lets its placeholder show. Every
    // kind the user can pick then differs from the old index and counts as a change.
    mOldFormatComboIndex = available ? int(mFormatNames.indexOf(merge::Factory::idToName(merge->id()))) : -1;
    mUi->formatCombo->setPlaceholderText(
        available ? QString() : tr("%1 (not available)").arg(merge->id()));
    mUi->formatCombo->setCurrentIndex(mOldFormatComboIndex);

    const bool database = available && merge::Factory::idToType(merge->id()) == merge::Factory::NonFileSource;
    mUi->locationLineEdit->setReadOnly(!database);
    mUi->locationLineEdit->setPlaceholderText(
        database ? tr("Connection: a data source name or a connection string") : QString());
    mQueryLabel->setVisible(database);
    mQueryEdit->setVisible(database);
    mReadRecordsButton->setVisible(database);
    if (database) {
        mUi->locationLabel->setEnabled(true);
        mUi->locationLineEdit->setText(locationText());
        mUi->locationBrowseButton->hide();
        mQueryEdit->setText(merge->options().value(QStringLiteral("query")).toString());
    } else if (!available) {
        mUi->locationLabel->setEnabled(true);
        mUi->locationLineEdit->setText(locationText());
        mUi->locationBrowseButton->hide();
    } else if (merge::Factory::idToType(merge->id()) == merge::Factory::FileSource) {
        mUi->locationLabel->setEnabled(true);
        mUi->locationBrowseButton->show();
        mUi->locationLineEdit->setText(locationText());
    } else {
        mUi->locationLabel->setEnabled(false);
        mUi->locationLineEdit->setText(QString());
        mUi->locationBrowseButton->hide();
    }

    refreshRecordsTable();
    connectSource(merge);
}

// The merge object is the same, so only the location and the records are refreshed; the format and
// query widgets keep their state.
void MergeView::onMergeSourceChanged()
{
    if (!source())
        return;
    mUi->locationLineEdit->setText(locationText());
    refreshRecordsTable();
}

// The preview summary says whether the record is selected, so it has to follow. The check boxes
// are repainted by the table model itself.
void MergeView::onMergeSelectionChanged()
{
    updateRecordPreview();
}

// Replaces the table model instead of updating it, because MergeTableModel fixes its columns when
// it is built. The user's row is kept by number and pulled into the new range: with 5 records, row
// 7 becomes row 4, and -1 becomes row 0.
void MergeView::refreshRecordsTable()
{
    QTableView *view = mUi->recordsTableView;
    // Unhooked so that the swap cannot report an invalid row and overwrite mCurrentRecordRow,
    // which is still needed below.
    if (QItemSelectionModel *selection = view->selectionModel())
        disconnect(
            selection, &QItemSelectionModel::currentRowChanged, this, &MergeView::onCurrentRecordChanged);

    QAbstractItemModel *old = view->model();
    auto *tableModel = new MergeTableModel(source(), view);
    view->setModel(tableModel);
    delete old;
    view->resizeColumnsToContents();

    // setModel() gives the view a new selection model, so this connection has to be made again for
    // each table model.
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        &MergeView::onCurrentRecordChanged);

    const int n = source() ? int(source()->recordList().size()) : 0;
    if (n < 1) {
        mCurrentRecordRow = -1;
    } else {
        mCurrentRecordRow = qBound(0, mCurrentRecordRow, n - 1);
        const int row = mCurrentRecordRow;
        view->selectRow(row);
        // currentRecordRow() reads the current index and not the selection, so the index is set
        // explicitly as well.
        view->selectionModel()->setCurrentIndex(tableModel->index(row, 0),
            QItemSelectionModel::Select | QItemSelectionModel::Current | QItemSelectionModel::Rows);
    }

    // An empty source causes no change of row and so no signal; the preview and the fields are
    // therefore refreshed here in any case.
    updateRecordPreview();
    updateFieldsPanel();
}

// The table's current index wins, and the stored row is used while the table has no valid one. The
// result is not checked against the number of records; currentRecordIndex() does that.
int MergeView::currentRecordRow() const
{
    const QTableView *view = mUi->recordsTableView;
    if (view->model() && view->selectionModel()) {
        const QModelIndex current = view->selectionModel()->currentIndex();
        if (current.isValid() && current.row() >= 0 && current.column() >= 0)
            return current.row();
    }
    return mCurrentRecordRow;
}

// Gives a row that recordList().at() accepts, or -1. Code that reads the current record has to
// come through here: row 4 with only 3 records left gives -1.
int MergeView::currentRecordIndex() const
{
    const merge::Merge *merge = source();
    const int row = currentRecordRow();
    return merge && row >= 0 && row < merge->recordList().size() ? row : -1;
}

void MergeView::updateRecordPreview()
{
    merge::Merge *merge = source();
    if (!merge) {
        updateNavButtons();
        return;
    }

    const int row = currentRecordIndex();
    if (row >= 0) {
        const merge::Record &record = merge->recordList().at(row);
        mUi->recordPreviewLabel->setText(QString());
        mUi->recordPreviewLabel->setPixmap(renderRecordPreview(record));
        mUi->recordPreviewSummaryLabel->setText(recordSummaryText(record, row));
        updateNavButtons();
        updateFieldsPanel();
    } else {
        // A QLabel holds either a pixmap or a text, and setting one drops the other. The text has
        // to come second here, just as the pixmap does above.
        mUi->recordPreviewLabel->setPixmap(QPixmap());
        mUi->recordPreviewLabel->setText(tr("No record preview available."));
        // Why a source gave nothing (a missing file, a kind not available here) is said here.
        const QString reason = merge->lastError();
        mUi->recordPreviewSummaryLabel->setText(
            reason.isEmpty() ? tr("No records loaded.") : tr("No records loaded: %1").arg(reason));
        updateNavButtons();
    }
}

// Paints the label with one record's values, scaled to fit the preview area and centred in it.
// Without a model only the background is returned.
QPixmap MergeView::renderRecordPreview(const merge::Record &record) const
{
    QSize size = mUi->recordPreviewLabel->size();
    // An area this small leaves no useful room inside the margins, so the minimum size set in the
    // constructor is used.
    if (size.width() < 80 || size.height() < 80)
        size = QSize(260, 180);
    const double W = size.width();
    const double H = size.height();

    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.fillRect(pixmap.rect(), QColor(0xF4, 0xF7, 0xFA));
    painter.setPen(QPen(QColor(0xD2, 0xD8, 0xE0), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(pixmap.rect().adjusted(0, 0, -1, -1), 8, 8);

    if (!mModel)
        return pixmap;

    // Sizes are in points and the scale is pixels per point. A label of 144 by 72 points in an
    // area of 260 by 180 pixels gives min(232/144, 152/72) = 1.61, so the width decides and the
    // height gets the spare room. The max() calls keep the scale positive and the divisors at 1 or
    // more.
    const double w = mModel->w().pt();
    const double h = mModel->h().pt();
    // The label fits with a margin of 14 pixels on each side.
    const double s
        = std::min((std::max(W, 29.0) - 28) / std::max(w, 1.0), (std::max(H, 29.0) - 28) / std::max(h, 1.0));

    painter.save();
    painter.translate((W - s * w) / 2, (H - s * h) / 2);
    painter.scale(s, s);
    painter.setBrush(Qt::white);
    // The painter's scale also widens the pen, so a width of 1/s comes out as one pixel.
    painter.setPen(QPen(QColor(0xAA, 0xB4, 0xC2), 1 / s, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));

    // The frame can be missing; the objects are then drawn without an outline behind them.
    const model::Frame *frame = mModel->frame(QStringLiteral("0"));
    if (mModel->rotate()) {
        painter.save();
        // Turning by -90 degrees sends (x, y) to (y, -x), which alone would put the frame above
        // the origin. Moving it left by its width first brings it back: with a width of 144, x = 0
        // lands at height 144 and x = 144 at height 0.
        painter.rotate(-90);
        if (frame)
            painter.translate(-frame->w().pt(), 0);
        if (frame)
            painter.drawPath(frame->path());
        mModel->draw(&painter, false, record, *mModel->constVariables());
        painter.restore();
    } else {
        if (frame)
            painter.drawPath(frame->path());
        mModel->draw(&painter, false, record, *mModel->constVariables());
    }

    painter.restore();
    return pixmap;
}

// The row counts from 0 and is shown from 1, as in: Record 2 of 5 | Selected | ID: 17 | 4 fields.
// All six texts go into a single arg() call, so a value that happens to contain %1 is not taken
// for a place marker.
QString MergeView::recordSummaryText(const merge::Record &record, int row) const
{
    const merge::Merge *merge = source();
    const int count = merge ? int(merge->recordList().size()) : 0;
    const QString primaryKey = merge ? merge->primaryKey() : QString();
    const QString value = printableTextForView(record.value(primaryKey));
    return tr("Record %1 of %2 | %3 | %4: %5 | %6 fields")
        .arg(QString::number(row + 1), QString::number(count),
            record.isSelected() ? tr("Selected") : tr("Skipped"),
            primaryKey.isEmpty() ? tr("Primary key") : primaryKey, value.isEmpty() ? tr("(empty)") : value,
            QString::number(record.size()));
}

QString MergeView::printableTextForView(const QString &text)
{
    QString result = text;
    // The pair is replaced before the single line feed. The other way round, the carriage return
    // would stay behind in front of the symbol.
    result.replace(QStringLiteral("\r\n"), QString(kReturnSymbol));
    result.replace(QLatin1Char('\n'), kReturnSymbol);
    return result;
}

// With 3 records, row 0 disables the back button and row 2 the forward one, while row 1 enables
// both and reads 2 / 3.
void MergeView::updateNavButtons()
{
    const merge::Merge *merge = source();
    const int n = merge ? int(merge->recordList().size()) : 0;
    const int row = currentRecordRow();

    mUi->prevRecordButton->setEnabled(row > 0);
    mUi->nextRecordButton->setEnabled(row >= 0 && row < n - 1);
    if (n < 1 || row < 0)
        mUi->recordNavLabel->setText(QStringLiteral("—"));
    else
        mUi->recordNavLabel->setText(tr("%1 / %2").arg(row + 1).arg(n));
}

// Moves the table only. The new current row comes back through onCurrentRecordChanged(), which
// updates the rest of the page.
void MergeView::selectRecordRow(int row)
{
    QTableView *view = mUi->recordsTableView;
    view->selectRow(row);
    if (view->model())
        view->scrollTo(view->model()->index(row, 0));
}

void MergeView::onPrevRecordButtonClicked()
{
    const int row = currentRecordRow();
    // Stops at the first record and also at -1, when no record is current.
    if (row >= 1)
        selectRecordRow(row - 1);
}

void MergeView::onNextRecordButtonClicked()
{
    const merge::Merge *merge = source();
    if (!merge)
        return;
    const int n = int(merge->recordList().size());
    const int row = currentRecordRow();
    if (row >= 0 && row < n - 1)
        selectRecordRow(row + 1);
}

// An invalid index means the table has lost its current row; storing -1 keeps the fallback in
// currentRecordRow() from naming an old one.
void MergeView::onCurrentRecordChanged(const QModelIndex &current, const QModelIndex &)
{
    mCurrentRecordRow = current.isValid() ? current.row() : -1;
    updateRecordPreview();
    updateFieldsPanel();
}

// Rebuilds the field list from the source's keys, the current record and the filter, then sets the
// buttons to match. The choice is remembered by key and not by row, because the filter and a new
// source both shift the rows.
void MergeView::updateFieldsPanel()
{
    if (!mFieldsGroup || !mFieldsLabel || !mFieldsFilterEdit || !mFieldsList || !mCopyFieldButton
        || !mCopyVisibleFieldsButton || !mCopyRecordJsonButton || !mCopyRecordTsvButton
        || !mAssignFieldButton)
        return;

    QListWidgetItem *currentItem = mFieldsList->currentItem();
    const QString rememberedKey = currentItem ? currentItem->data(kKeyRole).toString() : QString();

    // Clearing and refilling the list changes its current row, and that signal leads back into
    // this method. It stays blocked until the end, after which the former state is restored.
    const bool wasBlocked = mFieldsList->blockSignals(true);
    mFieldsList->clear();

    const merge::Merge *merge = source();
    const QStringList keys = merge ? merge->keys() : QStringList();
    const int n = merge ? int(merge->recordList().size()) : 0;
    const int recordRow = currentRecordIndex();
    // Keys are listed even without a current record; they then appear without values.
    const merge::Record *record = recordRow >= 0 ? &merge->recordList().at(recordRow) : nullptr;

    // Case and outer blanks are ignored. The filter is tried on the key and on the value as
    // displayed, so typing part of a value also finds its field.
    const QString filter = mFieldsFilterEdit->text().trimmed().toLower();

    if (!keys.isEmpty())
        mFieldsLabel->setText(
            tr("%1 field(s), %2 record(s). Select a field to copy its variable placeholder.")
                .arg(keys.size())
                .arg(n));
    else
        mFieldsLabel->setText(tr("No fields loaded."));

    int shown = 0;
    int rememberedRow = -1;
    for (const QString &key : keys) {
        const QString value = record ? printableTextForView(record->value(key)) : QString();
        if (!filter.isEmpty() && !key.toLower().contains(filter) && !value.toLower().contains(filter))
            continue;
        const QString text
            = value.isEmpty() ? placeholder(key) : QStringLiteral("${%1}  =  %2").arg(key, value);
        auto *item = new QListWidgetItem(text, mFieldsList);
        item->setData(kKeyRole, key);
        // The number of rows added so far equals the list row of the item just added.
        if (key == rememberedKey)
            rememberedRow = shown;
        ++shown;
    }

    // If the remembered key was filtered out or is gone, the first row takes over, so a list that
    // is not empty has a current field.
    if (rememberedRow >= 0)
        mFieldsList->setCurrentRow(rememberedRow);
    else if (mFieldsList->count() > 0)
        mFieldsList->setCurrentRow(0);

    // Replaces the general text while a filter is set: with 8 keys of which 3 match, it reads 3 of
    // 8.
    if (!keys.isEmpty() && !filter.isEmpty())
        mFieldsLabel->setText(
            tr("%1 of %2 field(s) shown for %3 record(s).").arg(shown).arg(keys.size()).arg(n));

    // Read only now, since both helpers look at the refilled list and its new current row.
    const bool hasKey = !selectedFieldName().isEmpty();
    mCopyFieldButton->setEnabled(hasKey);
    mCopyVisibleFieldsButton->setEnabled(!visibleFieldNames().isEmpty());
    mCopyRecordJsonButton->setEnabled(record != nullptr);
    mCopyRecordTsvButton->setEnabled(record != nullptr);
    mAssignFieldButton->setEnabled(hasKey && selectedBindableObject());

    mFieldsList->blockSignals(wasBlocked);
}

QString MergeView::selectedFieldName() const
{
    if (!mFieldsList)
        return QString();
    const QListWidgetItem *item = mFieldsList->currentItem();
    return item ? item->data(kKeyRole).toString() : QString();
}

// Reads the list widget and not the source, so the filter has already been applied and the order
// is that on screen.
QStringList MergeView::visibleFieldNames() const
{
    QStringList names;
    if (!mFieldsList)
        return names;
    for (int i = 0; i < mFieldsList->count(); ++i) {
        const QString key = mFieldsList->item(i)->data(kKeyRole).toString();
        if (!key.isEmpty())
            names << key;
    }
    return names;
}

// Wraps the fields in an object that also says where the record stands: the first of 3 records has
// recordIndex 1 and recordCount 3. Empty when there is no current record, which putOnClipboard()
// then ignores.
QString MergeView::currentRecordMappingText() const
{
    const int row = currentRecordIndex();
    if (row < 0)
        return QString();
    const merge::Merge *merge = source();
    const merge::Record &record = merge->recordList().at(row);

    QJsonObject fields;
    for (const QString &key : merge->keys())
        fields.insert(key, record.value(key));
    QJsonObject object;
    object.insert(QStringLiteral("recordIndex"), row + 1);
    object.insert(QStringLiteral("recordCount"), int(merge->recordList().size()));
    object.insert(QStringLiteral("fields"), fields);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

// Gives two lines, the keys and then the values in the same order, so that each value falls under
// its key when pasted into a spreadsheet.
QString MergeView::currentRecordTsvText() const
{
    const int row = currentRecordIndex();
    if (row < 0)
        return QString();
    const merge::Merge *merge = source();
    const QStringList keys = merge->keys();
    if (keys.isEmpty())
        return QString();
    const merge::Record &record = merge->recordList().at(row);

    QStringList values;
    for (const QString &key : keys) {
        QString value = record.value(key);
        // A tab or line break within a value would start a new cell or row, so each such character
        // becomes a space; a carriage return with a line feed gives two.
        value.replace(QLatin1Char('\t'), QLatin1Char(' '));
        value.replace(QLatin1Char('\r'), QLatin1Char(' '));
        value.replace(QLatin1Char('\n'), QLatin1Char(' '));
        values << value;
    }
    return keys.join(QLatin1Char('\t')) + QLatin1Char('\n') + values.join(QLatin1Char('\t'));
}

// Returns the one selected object if it is a text or barcode object, and null for any other
// selection, since a field is assigned to a single target.
model::ModelObject *MergeView::selectedBindableObject() const
{
    if (!mModel)
        return nullptr;
    model::ModelObject *found = nullptr;
    for (model::ModelObject *object : mModel->objectList()) {
        if (!object->isSelected())
            continue;
        if (found)
            return nullptr; // two or more selected
        found = object;
    }
    // With nothing selected, found is null; qobject_cast passes null through, so this case also
    // ends in the null below.
    if (qobject_cast<model::ModelTextObject *>(found) || qobject_cast<model::ModelBarcodeObject *>(found))
        return found;
    return nullptr;
}

void MergeView::onCopySelectedFieldButtonClicked()
{
    const QString key = selectedFieldName();
    if (!key.isEmpty())
        putOnClipboard(placeholder(key));
}

void MergeView::onCopyVisibleFieldsButtonClicked()
{
    QStringList lines;
    for (const QString &key : visibleFieldNames())
        lines << placeholder(key);
    putOnClipboard(lines.join(QLatin1Char('\n')));
}

void MergeView::onCopyRecordMappingButtonClicked()
{
    putOnClipboard(currentRecordMappingText());
}

void MergeView::onCopyRecordTsvButtonClicked()
{
    putOnClipboard(currentRecordTsvText());
}

// Replaces the object's whole content with the placeholder, not with the current record's value,
// so each record fills in its own.
void MergeView::onAssignFieldToSelectionButtonClicked()
{
    const QString key = selectedFieldName();
    model::ModelObject *object = selectedBindableObject();
    if (key.isEmpty() || !object)
        return;

    const QString text = placeholder(key);
    // Asked after the checks above, so a click that changes nothing leaves no undo step, and
    // before the change, so the step holds the old content.
    if (mUndoRedoModel && !mUndoRedoModel->checkpoint(tr("Assign Merge Field")))
        return;
    if (qobject_cast<model::ModelTextObject *>(object))
        object->setText(text);
    else
        object->setBcData(text);
    updateFieldsPanel();
}

// The rebuild finds the newly chosen key again by name, so the choice survives and the buttons
// follow it.
void MergeView::onFieldsListCurrentRowChanged(int)
{
    updateFieldsPanel();
}

void MergeView::onFieldsFilterChanged(const QString &)
{
    updateFieldsPanel();
}

void MergeView::onModelSelectionChanged()
{
    // An undo or redo puts back the snapshot's source without announcing a new one.
    if (mModel && mModel->merge() != mConnectedMerge.data()) {
        onMergeChanged();
        return;
    }
    // The objects selected on the label decide whether a field can be assigned, so the button has
    // to be set again.
    updateFieldsPanel();
}

void MergeView::onFormatComboActivated()
{
    if (!mModel)
        return;
    const int index = mUi->formatCombo->currentIndex();
    // Picking the format already shown would otherwise replace the source with an empty one of the
    // same kind.
    if (index == mOldFormatComboIndex)
        return;
    const QString id = merge::Factory::indexToId(index);
    // The bound source is replaced: one undo step gives it back. Named by the kind chosen, so
    // that a switch after a source was read is a step of its own, not merged into the last.
    if (mUndoRedoModel && !mUndoRedoModel->checkpoint(tr("Merge Format: %1").arg(mFormatNames.value(index)))) {
        // The change was refused, so the combo goes back to the format that is still bound.
        mUi->formatCombo->setCurrentIndex(mOldFormatComboIndex);
        return;
    }
    // Stored before setMerge(), so that the index is already up to date when the model announces
    // the new merge.
    mOldFormatComboIndex = index;
    mModel->setMerge(merge::Factory::createMerge(id));
}

void MergeView::onLocationBrowseButtonClicked()
{
    merge::Merge *merge = source();
    // Permission is asked before the dialog opens, to spare the user a choice that could not be
    // applied.
    if (!merge || (mUndoRedoModel && !mUndoRedoModel->mayEdit(tr("Merge Source"))))
        return;
    const QString fileName = mOpenFileChooser(this, tr("Select merge file"), mCwd, tr("All files (*)"));
    // The checkpoint waits for a chosen file, so cancelling the dialog leaves no undo step.
    if (fileName.isEmpty() || (mUndoRedoModel && !mUndoRedoModel->checkpoint(tr("Merge Source"))))
        return;
    merge->setSource(fileName);
    mCwd = QFileInfo(fileName).absolutePath();
}

// Reads a database with the typed connection and query; the button and the Enter key in the query
// field both lead here. Other kinds of source are ignored.
void MergeView::onReadRecordsButtonClicked()
{
    merge::Merge *merge = source();
    if (!merge || merge::Factory::idToType(merge->id()) != merge::Factory::NonFileSource)
        return;
    // A copy is edited, so that it can be compared with the stored options to decide whether a
    // checkpoint is needed.
    QVariantMap options = merge->options();
    const QString query = mQueryEdit->text().trimmed();
    // An empty query removes the entry, so a source that never had a query still compares as
    // unchanged.
    if (query.isEmpty())
        options.remove(QStringLiteral("query"));
    else
        options.insert(QStringLiteral("query"), query);
    const QString location = mUi->locationLineEdit->text().trimmed();
    // Reading the same query of the same database again changes nothing in the document.
    if ((options != merge->options() || location != merge->source()) && mUndoRedoModel
        && !mUndoRedoModel->checkpoint(tr("Merge Source")))
        return;
    // The options go in before the location, because setting the location is what reads the
    // records and the query has to be in place by then.
    merge->setOptions(options);
    // Read even when only the query changed: the document is marked modified and the table
    // shows what the query gives.
    merge->setSource(location);
}

// The page changes nothing itself; the source's selectionChanged signal updates the table and the
// preview.
void MergeView::onSelectAllButtonClicked()
{
    if (merge::Merge *merge = source())
        merge->selectAll();
}

void MergeView::onUnselectAllButtonClicked()
{
    if (merge::Merge *merge = source())
        merge->unselectAll();
}

void MergeView::onReloadButtonClicked()
{
    if (merge::Merge *merge = source())
        merge->reloadSource();
}

// The preview is painted for the exact size of its area, so a new size needs a new picture.
void MergeView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateRecordPreview();
}

} // namespace quorvel
