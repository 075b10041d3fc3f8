/*
 * Runs the dialog through which a user views and edits a workspace's media inventory: four tables
 * of JSON records, buttons that add records, and one that applies a stock movement to its roll.
 * The files are the source of truth. refreshMediaInventory() rebuilds the tables, the summary and
 * the diagnostic lines from disk, and handlers that change files call it again afterwards instead
 * of editing table rows. New records go through saveRecord(), which writes the file, mirrors the
 * inventory into SQLite and refreshes. The workspace is not stored apart from the text field, so
 * each action works on whatever path the field holds at that moment.
 */
#include "operators/MediaInventoryDialog.h"

#include "operators/FormDialog_p.h"
#include "operators/InventoryDatabase.h"
#include "operators/InventoryWorkspace.h"
#include "operators/OperatorTexts_p.h"
#include "operators/ToolFiles.h"
#include "operators/ToolPrompter.h"
#include "widgets/TableColumns.h"

#include "widgets/DecimalSpinBox.h"
#include "widgets/PlainText.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quorvel {

using namespace operators;

namespace {

constexpr int kStatusTimeoutMs = 5000;

// Formats with a point as decimal separator whatever the locale, and without an exponent:
// fixed(12.5, 2) gives "12.50" and fixed(50000, 1) gives "50000.0".
QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// Builds an empty read-only table. Single row selection matters for the movement table, because
// applyInventoryMovement() acts on one current row; editing is off because cells are rebuilt from
// the files, so typed text would be lost at the next refresh.
QTableWidget *createInventoryTable(QWidget *parent, const QStringList &headers)
{
    auto *table = new QTableWidget(0, headers.size(), parent);
    table->setHorizontalHeaderLabels(headers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// Adds a bold heading and the table below it. The stretch factor of 1, given to each table and to
// no heading, makes the tables share the spare height equally.
void addInventorySection(QVBoxLayout *layout, const QString &title, QTableWidget *table)
{
    auto *label = new QLabel(title, table->parentWidget());
    QFont font = label->font();
    font.setWeight(QFont::Bold);
    label->setFont(font);
    layout->addWidget(label);
    layout->addWidget(table, 1);
}

// Creates an item for every string, empty ones included, so that later item(row, column) lookups
// on the row do not return null. The row must already exist through setRowCount(); the table owns
// the items and deletes the one it replaces.
void fillRow(QTableWidget *table, int row, const QStringList &cells)
{
    for (int column = 0; column < cells.size(); ++column)
        table->setItem(row, column, new QTableWidgetItem(cells.at(column)));
}

// Makes a spin box for a length in millimetres, or for another quantity when a different suffix is
// passed, as the unit cost does with an empty one.
QDoubleSpinBox *lengthBox(QWidget *parent, double minimum, double maximum, int decimals, double value,
    const QString &suffix = QStringLiteral(" mm"))
{
    auto *box = new DecimalSpinBox(parent);
    box->setRange(minimum, maximum);
    box->setDecimals(decimals);
    box->setSuffix(suffix);
    // The value is set last because setValue() clamps to the range and rounds to the decimals in
    // force. Under QDoubleSpinBox's default maximum of 99.99, a starting length of 50000 would end
    // up as 99.99.
    box->setValue(value);
    return box;
}

// A record id becomes a file name in its folder; a separator would file the record where no
// listing or mirror looks, or outside the inventory.
bool isStorableId(const QString &fileName)
{
    // Tests the finished file name, just before saveRecord() writes. Movements reach this test
    // without passing acceptRecordId(), which checks typed media and roll ids more strictly.
    return !fileName.contains(QLatin1Char('/')) && !fileName.contains(QLatin1Char('\\'));
}

} // namespace

// Builds the widgets from top to bottom and ends with a first refresh. mainWindow may be null as
// far as browseInventoryWorkspace() is concerned, which then uses the dialog itself as parent.
MediaInventoryDialog::MediaInventoryDialog(QMainWindow *mainWindow, QWidget *parent)
    : QDialog(parent)
    , m_mainWindow(mainWindow)
{
    setWindowTitle(OperatorTexts::tr("Media Inventory"));
    resize(1180, 720);
    auto *layout = new QVBoxLayout(this);
    // Creates a button, puts it in the given row and connects its click to a member function of
    // this dialog. The button's parent is the dialog from the start, so it is owned even before
    // its row is added to the main layout.
    const auto makeButton
        = [this](const QString &text, QBoxLayout *row, void (MediaInventoryDialog::*slot)()) {
              auto *button = new QPushButton(text, this);
              // Push buttons in a QDialog are auto-default unless told otherwise, and Enter typed
              // in the workspace field could then click one of them.
              button->setAutoDefault(false);
              row->addWidget(button);
              connect(button, &QPushButton::clicked, this, slot);
          };

    auto *form = new QFormLayout;
    auto *workspaceRow = new QHBoxLayout;
    workspaceRow->setContentsMargins(0, 0, 0, 0);
    // Must exist before the first refresh, since workspaceText() reads it without a null check.
    // Editing the text has no immediate effect on the tables: nothing is connected to the field's
    // change signals, so a typed path is picked up by the next button that uses it.
    m_workspaceField = new QLineEdit(defaultWorkspacePath(), this);
    workspaceRow->addWidget(m_workspaceField, 1);
    makeButton(OperatorTexts::tr("Browse..."), workspaceRow, &MediaInventoryDialog::browseInventoryWorkspace);
    makeButton(OperatorTexts::tr("Prepare Workspace"), workspaceRow,
        &MediaInventoryDialog::prepareInventoryWorkspace);
    makeButton(
        OperatorTexts::tr("Open Inventory Folder"), workspaceRow, &MediaInventoryDialog::openInventoryFolder);
    form->addRow(OperatorTexts::tr("Workspace"), workspaceRow);
    layout->addLayout(form);

    auto *actions = new QHBoxLayout;
    actions->setContentsMargins(0, 0, 0, 0);
    makeButton(OperatorTexts::tr("Refresh"), actions, &MediaInventoryDialog::refreshMediaInventory);
    makeButton(OperatorTexts::tr("Add Media"), actions, &MediaInventoryDialog::addMediaProfile);
    makeButton(OperatorTexts::tr("Add Roll"), actions, &MediaInventoryDialog::addRollStock);
    makeButton(OperatorTexts::tr("Create Consumption Movement"), actions,
        &MediaInventoryDialog::createConsumptionMovement);
    makeButton(
        OperatorTexts::tr("Apply Selected Movement"), actions, &MediaInventoryDialog::applyInventoryMovement);
    makeButton(OperatorTexts::tr("Sync SQLite"), actions, &MediaInventoryDialog::runInventoryDatabaseSync);
    actions->addStretch();
    makeButton(OperatorTexts::tr("Copy Diagnostic"), actions, &MediaInventoryDialog::copyInventoryDiagnostic);
    layout->addLayout(actions);

    m_summary = new QLabel(this);
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);

    m_mediaTable = createInventoryTable(this,
        { OperatorTexts::tr("Media ID"), OperatorTexts::tr("Name"), OperatorTexts::tr("Width mm"),
            OperatorTexts::tr("Material"), OperatorTexts::tr("Supplier"), OperatorTexts::tr("Unit cost") });
    m_rollTable = createInventoryTable(this,
        { OperatorTexts::tr("Roll ID"), OperatorTexts::tr("Media ID"), OperatorTexts::tr("Remaining mm"),
            OperatorTexts::tr("Initial mm"), OperatorTexts::tr("Threshold mm"),
            OperatorTexts::tr("Status") });
    // The column order is relied on elsewhere: the File column, index 6, also carries the file's
    // path for applyInventoryMovement(), and index 2 shows the reason when a movement cannot be
    // read. Moving a column means changing those indexes too.
    m_movementTable = createInventoryTable(this,
        { OperatorTexts::tr("Queue"), OperatorTexts::tr("Movement"), OperatorTexts::tr("Roll ID"),
            OperatorTexts::tr("Quantity"), OperatorTexts::tr("Label mm"), OperatorTexts::tr("Consumed mm"),
            OperatorTexts::tr("File") });
    m_alertTable = createInventoryTable(this,
        { OperatorTexts::tr("Alert"), OperatorTexts::tr("Roll ID"), OperatorTexts::tr("Message"),
            OperatorTexts::tr("File") });
    addInventorySection(layout, OperatorTexts::tr("Media Profiles"), m_mediaTable);
    addInventorySection(layout, OperatorTexts::tr("Roll Stock"), m_rollTable);
    addInventorySection(layout, OperatorTexts::tr("Stock Movements"), m_movementTable);
    addInventorySection(layout, OperatorTexts::tr("Alerts"), m_alertTable);

    auto *closeBox = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so the box reports it through rejected() and not
    // accepted().
    connect(closeBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(closeBox);

    // Runs after the label and all four tables exist, because the refresh uses them unchecked. It
    // also creates the inventory folders, so merely opening the dialog prepares the default
    // workspace.
    refreshMediaInventory();
    // Names and values in it come from records, files and plug-ins.
    showLabelsAsPlainText(this);
}

// Returns the raw text, without trimming. The inventory functions take this text and work out
// their own paths from it; the diagnostic line trims it for display.
QString MediaInventoryDialog::workspaceText() const
{
    return m_workspaceField->text();
}

// Rereads every record file and rebuilds the four tables, the summary and the diagnostic. Each
// section follows the same steps: list the files, set the row count, fill each row, then mark the
// rows whose file could not be read. Unreadable files keep a row, so they count in the totals and
// stay visible to the user.
void MediaInventoryDialog::refreshMediaInventory()
{
    // Creates missing folders before listing. As a result, a refresh after typing a new path sets
    // up an inventory tree at that path.
    ensureInventoryWorkspace(workspaceText());
    m_diagnostic.clear();
    const QDir inventory = inventoryFolder(workspaceText());
    m_diagnostic << QStringLiteral("workspace=") + workspaceText().trimmed();
    const QStringList json = { QStringLiteral("*.json") };

    // Counts the unreadable files of all four tables, rolls included; the summary subtracts the
    // rolls to report the two groups separately.
    int unreadableRecords = 0;
    // A record that cannot be read shows why in place of its values, with its path as tip.
    const auto markUnreadable = [&unreadableRecords](QTableWidget *table, int row, int column,
                                    const RecordFileEntry &entry) {
        // The row must have been filled first, because item() returns null for a cell without an
        // item. Each caller passes the column whose text gives way to the reason: the name for
        // media, the status for rolls, the roll ID for movements and the message for alerts.
        ++unreadableRecords;
        QTableWidgetItem *item = table->item(row, column);
        item->setText(OperatorTexts::tr("Unreadable: the file %1.").arg(entry.problem));
        item->setToolTip(plainToolTip(entry.file.absoluteFilePath()));
    };

    const QList<RecordFileEntry> media = readRecordFiles(
        QDir(inventory.filePath(QStringLiteral("media"))), json, FileOrder::ByName, inventoryHiddenFiles);
    m_mediaTable->clearContents();
    m_mediaTable->setRowCount(media.size());
    for (int row = 0; row < media.size(); ++row) {
        const QJsonObject &record = media.at(row).record;
        // Worked out before the readability test so that an unreadable file is still identified.
        // When the record yields no id, the file name serves: "vinyl-50.json" is listed as
        // "vinyl-50".
        const QString mediaId = recordId(record, QStringLiteral("mediaId"), media.at(row).file);
        if (!media.at(row).isReadable()) {
            fillRow(m_mediaTable, row, { mediaId, QString(), QString(), QString(), QString(), QString() });
            markUnreadable(m_mediaTable, row, 1, media.at(row));
            continue;
        }
        fillRow(m_mediaTable, row,
            { mediaId, record.value(QStringLiteral("name")).toString(),
                fixed(recordNumber(record, QStringLiteral("widthMm")), 2),
                record.value(QStringLiteral("material")).toString(),
                record.value(QStringLiteral("supplier")).toString(),
                fixed(recordNumber(record, QStringLiteral("unitCost")), 4) });
    }

    // Rolls come from listRollStockFiles() and not from a folder listing made here, which keeps
    // the choice of roll files in the inventory code.
    const QList<RollStockFile> rolls = listRollStockFiles(workspaceText());
    int lowStock = 0;
    int unreadableRolls = 0;
    m_rollTable->clearContents();
    m_rollTable->setRowCount(rolls.size());
    for (int row = 0; row < rolls.size(); ++row) {
        const QJsonObject &record = rolls.at(row).record;
        const QString rollId = recordId(record, QStringLiteral("rollId"), rolls.at(row).file);
        // Handled before the stock rule runs. An unreadable roll therefore gets no figures and
        // does not raise the low-stock count, but it does count in both unreadable totals.
        if (!rolls.at(row).isReadable()) {
            ++unreadableRolls;
            fillRow(m_rollTable, row, { rollId, QString(), QString(), QString(), QString(), QString() });
            markUnreadable(m_rollTable, row, 5, rolls.at(row));
            continue;
        }
        // The same result drives the count and the Status cell, so the summary agrees with the
        // rows. With a threshold of 5000, a roll with 5000 mm left shows Reorder and one with
        // 5000.1 mm shows OK.
        const bool low = isRollLowOnStock(record);
        if (low)
            ++lowStock;
        fillRow(m_rollTable, row,
            { rollId,
                record.value(QStringLiteral("mediaId")).toString(),
                fixed(recordNumber(record, QStringLiteral("remainingMm")), 1),
                fixed(recordNumber(record, QStringLiteral("initialLengthMm")), 1),
                fixed(recordNumber(record, QStringLiteral("reorderThresholdMm")), 1),
                low ? OperatorTexts::tr("Reorder") : OperatorTexts::tr("OK") });
    }

    // Pairs a movement with the translated name of its queue, since the three folders are merged
    // into one table and the row would otherwise not tell where the file lies.
    struct MovementFileEntry
    {
        QString queue;
        RecordFileEntry entry;
    };
    QList<MovementFileEntry> movements;
    const QStringList movementPatterns = { QStringLiteral("*.movement.json"), QStringLiteral("*.json") };
    // The order here is the order of the table: incoming movements first, then done, then error,
    // each group with its newest files at the top.
    const QList<QPair<QString, QString>> queues
        = { { QStringLiteral("movements/incoming"), OperatorTexts::tr("Incoming") },
              { QStringLiteral("movements/done"), OperatorTexts::tr("Done") },
              { QStringLiteral("movements/error"), OperatorTexts::tr("Error") } };
    for (const auto &queue : queues) {
        for (const RecordFileEntry &entry : readRecordFiles(QDir(inventory.filePath(queue.first)), movementPatterns,
                 FileOrder::NewestFirst, inventoryHiddenFiles))
            movements.append({ queue.second, entry });
    }
    // The rows are about to stand for other files, and a current row kept by index could point at
    // a different movement. Clearing both selection and current cell makes
    // applyInventoryMovement() ask for a new choice after each refresh.
    m_movementTable->clearSelection();
    m_movementTable->setCurrentCell(-1, -1);
    m_movementTable->clearContents();
    m_movementTable->setRowCount(movements.size());
    for (int row = 0; row < movements.size(); ++row) {
        const RecordFileEntry &entry = movements.at(row).entry;
        const QFileInfo &file = entry.file;
        const QJsonObject &record = entry.record;
        if (entry.isReadable()) {
            fillRow(m_movementTable, row,
                { movements.at(row).queue, movementRecordId(record, file),
                    record.value(QStringLiteral("rollId")).toString(),
                    QString::number(jsonInt(record.value(QStringLiteral("quantity")))),
                    fixed(recordNumber(record, QStringLiteral("labelLengthMm")), 2),
                    fixed(movementConsumedLengthMm(record), 1), file.fileName() });
        } else {
            // Without a readable id the movement is listed under its complete base name, which
            // drops just the last extension: "a.movement.json" appears as "a.movement".
            fillRow(m_movementTable, row,
                { movements.at(row).queue, movementRecordId(record, file), QString(), QString(), QString(),
                    QString(), file.fileName() });
            markUnreadable(m_movementTable, row, 2, entry);
        }
        // Stores the full path behind the visible file name. applyInventoryMovement() reads it
        // back from this cell, so it needs neither the queue text nor the order of the list, and
        // unreadable movements get it as well.
        m_movementTable->item(row, 6)->setData(Qt::UserRole, file.absoluteFilePath());
    }

    const QList<RecordFileEntry> alerts = readRecordFiles(QDir(inventory.filePath(QStringLiteral("alerts"))),
        json, FileOrder::NewestFirst, inventoryHiddenFiles);
    m_alertTable->clearContents();
    m_alertTable->setRowCount(alerts.size());
    for (int row = 0; row < alerts.size(); ++row) {
        const QJsonObject &record = alerts.at(row).record;
        fillRow(m_alertTable, row,
            { recordId(record, QStringLiteral("alertId"), alerts.at(row).file),
                record.value(QStringLiteral("rollId")).toString(),
                record.value(QStringLiteral("message")).toString(), alerts.at(row).file.fileName() });
        // An alert's row is filled from its record in either case; for an unreadable one the
        // Message cell is then overwritten with the reason.
        if (!alerts.at(row).isReadable())
            markUnreadable(m_alertTable, row, 2, alerts.at(row));
    }

    // Done after all cells are filled, so that the widths can follow the new contents.
    for (QTableWidget *table : { m_mediaTable, m_rollTable, m_movementTable, m_alertTable })
        resizeColumnsKeepingLastStretched(table);

    // These keys are fixed, untranslated text, unlike the summary below, so a copied diagnostic
    // reads the same in every interface language.
    m_diagnostic << QStringLiteral("media=%1").arg(media.size())
                 << QStringLiteral("rolls=%1").arg(rolls.size())
                 << QStringLiteral("movements=%1").arg(movements.size())
                 << QStringLiteral("alerts=%1").arg(alerts.size())
                 << QStringLiteral("lowStock=%1").arg(lowStock)
                 << QStringLiteral("sqlite=") + inventoryDatabasePath(workspaceText());
    QString summary
        = OperatorTexts::tr("%1 media / %2 rolls / %3 stock movement files / %4 alerts / %5 low-stock roll(s).")
              .arg(media.size())
              .arg(rolls.size())
              .arg(movements.size())
              .arg(alerts.size())
              .arg(lowStock);
    if (unreadableRolls > 0) {
        m_diagnostic << QStringLiteral("unreadableRolls=%1").arg(unreadableRolls);
        summary += QLatin1Char(' ') + OperatorTexts::tr("%1 roll file(s) could not be read.").arg(unreadableRolls);
    }
    // With one unreadable roll and two unreadable alerts, unreadableRecords is 3 and
    // unreadableRolls is 1, so this reports 2 other files. When only rolls are unreadable the
    // counts are equal and the sentence is left out.
    if (unreadableRecords > unreadableRolls) {
        m_diagnostic << QStringLiteral("unreadableOtherRecords=%1").arg(unreadableRecords - unreadableRolls);
        summary += QLatin1Char(' ')
            + OperatorTexts::tr("%1 other record file(s) could not be read.").arg(unreadableRecords - unreadableRolls);
    }
    m_summary->setText(summary);
}

// Asks for a folder, starting from the current text or from the home folder when the field is
// empty. An empty answer means nothing was chosen and leaves the field and the tables as they
// were.
void MediaInventoryDialog::browseInventoryWorkspace()
{
    const QString current = workspaceText();
    const QString folder
        = ToolPrompter::current().existingFolder(m_mainWindow ? static_cast<QWidget *>(m_mainWindow) : this,
            OperatorTexts::tr("Select Inventory Workspace"), current.isEmpty() ? QDir::homePath() : current);
    if (folder.isEmpty())
        return;
    m_workspaceField->setText(folder);
    refreshMediaInventory();
}

// Tells the user whether the folders could be created, a result that the other handlers do not
// report. The refresh follows in both cases, so the tables match the folder that was tried.
void MediaInventoryDialog::prepareInventoryWorkspace()
{
    ToolPrompter &prompter = ToolPrompter::current();
    const QString title = OperatorTexts::tr("Media Inventory");
    if (ensureInventoryWorkspace(workspaceText()))
        prompter.message(
            this, QMessageBox::Information, title, OperatorTexts::tr("Inventory workspace is ready."));
    else
        prompter.message(
            this, QMessageBox::Critical, title, OperatorTexts::tr("Could not prepare inventory workspace."));
    refreshMediaInventory();
}

void MediaInventoryDialog::openInventoryFolder()
{
    // The folder has to exist before the desktop can open it, and inventoryFolder() only computes
    // its path.
    ensureInventoryWorkspace(workspaceText());
    ToolPrompter::current().openLocalFolder(inventoryFolder(workspaceText()).absolutePath());
}

// Common last step for new media, rolls and movements. The folder is relative to the inventory
// folder, and fileName includes its extension. Asking before a replacement is the caller's job: by
// the time this runs, an existing file of that name is simply written over.
void MediaInventoryDialog::saveRecord(const QString &title, const QString &folder, const QString &fileName,
    const QJsonObject &record, const QString &failureMessage)
{
    ensureInventoryWorkspace(workspaceText());
    // The name is checked first, so a name with a separator causes no write and ends in the same
    // failure message as a write error.
    const bool written = isStorableId(fileName)
        && writeIndentedJsonFile(
            inventoryFolder(workspaceText()).filePath(folder + QLatin1Char('/') + fileName), record);
    if (!written)
        ToolPrompter::current().message(this, QMessageBox::Critical, title, failureMessage);
    // Runs after a failed write too, so that the database and the tables reflect what is really on
    // disk. The errors it returns are not shown here; runInventoryDatabaseSync() is the handler
    // that displays them.
    syncInventoryDatabase(workspaceText());
    refreshMediaInventory();
}

// Decides whether a typed id may be used as a file name in the folder. It returns false after a
// warning for an unusable id, or when the user declines to replace an existing record. The tests
// run in order and the first that fails supplies the message, so an empty id is reported as
// missing and not as malformed.
bool MediaInventoryDialog::acceptRecordId(const QString &title, const QString &idLabel, const QString &id,
    const QString &folder, const QString &replaceQuestion)
{
    ToolPrompter &prompter = ToolPrompter::current();
    QString problem;
    if (id.isEmpty())
        problem = OperatorTexts::tr("%1 is required.").arg(idLabel);
    else if (!isPlainFileName(id))
        problem = OperatorTexts::tr("%1 must not contain \"/\" or \"\\\" and must not be \".\" or \"..\".")
                      .arg(idLabel);
    else if (id.startsWith(QLatin1Char('.')))
        // The record would be a hidden file that no listing or mirror shows.
        problem = OperatorTexts::tr("%1 must not begin with a dot.").arg(idLabel);
    if (!problem.isEmpty()) {
        prompter.message(this, QMessageBox::Warning, title, problem);
        return false;
    }
    // exists() follows symbolic links and is false for a link whose target is gone. Testing
    // isSymLink() as well makes such a link count as an existing record, so the user is asked
    // about it too.
    const QFileInfo existing(
        inventoryFolder(workspaceText()).filePath(folder + QLatin1Char('/') + id + QStringLiteral(".json")));
    return !(existing.exists() || existing.isSymLink()) || prompter.askYesNo(this, title, replaceQuestion);
}

// Collects a media profile and saves it as media/<id>.json. The id is checked once the form has
// been accepted, and a cancelled form or a refused id writes nothing.
void MediaInventoryDialog::addMediaProfile()
{
    const QString title = OperatorTexts::tr("Add Media");
    FormDialog form(title, this);
    // The proposed id has a resolution of one second. Two profiles added within the same second
    // get the same proposal, which acceptRecordId() then turns into a question about replacing the
    // first.
    auto *mediaId = form.addRow(OperatorTexts::tr("Media ID"),
        new QLineEdit(QStringLiteral("media-") + utcStamp(QStringLiteral("yyyyMMdd-hhmmss")), &form),
        "mediaIdEdit");
    auto *name = form.addRow(OperatorTexts::tr("Name"), new QLineEdit(&form), "nameEdit");
    auto *width = form.addRow(OperatorTexts::tr("Width"), lengthBox(&form, 1, 1000, 2, 1), "widthBox");
    auto *material = form.addRow(OperatorTexts::tr("Material"), new QLineEdit(&form), "materialEdit");
    auto *supplier = form.addRow(OperatorTexts::tr("Supplier"), new QLineEdit(&form), "supplierEdit");
    auto *unitCost = form.addRow(
        OperatorTexts::tr("Unit cost"), lengthBox(&form, 0, 1000000, 4, 0, QString()), "unitCostBox");
    if (ToolPrompter::current().runDialog(&form) != QDialog::Accepted)
        return;

    QJsonObject record;
    record.insert(QStringLiteral("format"), QStringLiteral("TALV_MEDIA_PROFILE"));
    record.insert(QStringLiteral("mediaId"), mediaId->text().trimmed());
    record.insert(QStringLiteral("name"), name->text().trimmed());
    record.insert(QStringLiteral("widthMm"), width->value());
    record.insert(QStringLiteral("material"), material->text().trimmed());
    record.insert(QStringLiteral("supplier"), supplier->text().trimmed());
    record.insert(QStringLiteral("unitCost"), unitCost->value());
    record.insert(QStringLiteral("updatedAt"), isoTimestampUtc());
    // Trimmed in the same way as the mediaId stored above, so the file name and the id inside the
    // record agree.
    const QString id = mediaId->text().trimmed();
    if (!acceptRecordId(title, OperatorTexts::tr("Media ID"), id, QStringLiteral("media"),
            OperatorTexts::tr("A media profile with the ID %1 already exists. Replace it?").arg(id)))
        return;
    saveRecord(title, QStringLiteral("media"), id + QStringLiteral(".json"), record,
        OperatorTexts::tr("Could not write media profile."));
}

// Collects a roll and saves it as rolls/<id>.json. Replacing an existing roll resets its stock, so
// the question put to the user states what is known of the present stock.
void MediaInventoryDialog::addRollStock()
{
    const QString title = OperatorTexts::tr("Add Roll");
    FormDialog form(title, this);
    auto *rollId = form.addRow(OperatorTexts::tr("Roll ID"),
        new QLineEdit(QStringLiteral("roll-") + utcStamp(QStringLiteral("yyyyMMdd-hhmmss")), &form),
        "rollIdEdit");
    auto *mediaId = form.addRow(OperatorTexts::tr("Media ID"), new QLineEdit(&form), "mediaIdEdit");
    auto *initial = form.addRow(
        OperatorTexts::tr("Initial length"), lengthBox(&form, 1, 100000000, 1, 50000), "initialLengthBox");
    // Separate from the initial length so that a partly used roll can be entered, for example
    // 50000 mm initially with 12000 mm left.
    auto *remaining = form.addRow(
        OperatorTexts::tr("Remaining"), lengthBox(&form, 0, 100000000, 1, 50000), "remainingBox");
    auto *threshold = form.addRow(
        OperatorTexts::tr("Reorder threshold"), lengthBox(&form, 0, 100000000, 1, 5000), "thresholdBox");
    if (ToolPrompter::current().runDialog(&form) != QDialog::Accepted)
        return;

    // Built from the form alone: a replaced roll takes over nothing from its old file.
    QJsonObject record;
    record.insert(QStringLiteral("format"), QStringLiteral("TALV_ROLL_STOCK"));
    record.insert(QStringLiteral("rollId"), rollId->text().trimmed());
    record.insert(QStringLiteral("mediaId"), mediaId->text().trimmed());
    record.insert(QStringLiteral("initialLengthMm"), initial->value());
    record.insert(QStringLiteral("remainingMm"), remaining->value());
    record.insert(QStringLiteral("reorderThresholdMm"), threshold->value());
    record.insert(QStringLiteral("updatedAt"), isoTimestampUtc());
    const QString id = rollId->text().trimmed();
    const QString existing
        = inventoryFolder(workspaceText()).filePath(QStringLiteral("rolls/") + id + QStringLiteral(".json"));
    // The old file is read just to word the question. For a new id the state is Missing, and the
    // question prepared below is not asked because acceptRecordId() finds no file.
    RecordFileState state = RecordFileState::Read;
    QString problem;
    const QJsonValue stock = readRecordFile(existing, &state, &problem).value(QStringLiteral("remainingMm"));
    const bool unreadable = state != RecordFileState::Read && state != RecordFileState::Missing;
    // Chooses between three wordings: the file exists but cannot be read, it holds a numeric
    // remaining length, or it has none. A stored 1234.56 is shown as 1234.6 mm. Passing both texts
    // to a single arg() call matters, because they are inserted in one pass; with chained calls,
    // an id containing "%2" would have that part replaced by the second text.
    const QString question = unreadable
        ? OperatorTexts::tr(
            "A roll with the ID %1 already exists, but its file cannot be read (it %2). Replace "
            "it with the entered lengths?")
              .arg(id, problem)
        : stock.isDouble()
        ? OperatorTexts::tr("A roll with the ID %1 already exists with %2 mm remaining. Replace it and reset "
                            "its stock to the entered lengths?")
              .arg(id, fixed(stock.toDouble(), 1))
        : OperatorTexts::tr("A roll with the ID %1 already exists. Replace it and reset its stock to the "
                            "entered lengths?")
              .arg(id);
    if (!acceptRecordId(title, OperatorTexts::tr("Roll ID"), id, QStringLiteral("rolls"), question))
        return;
    saveRecord(title, QStringLiteral("rolls"), id + QStringLiteral(".json"), record,
        OperatorTexts::tr("Could not write roll stock file."));
}

// Writes a movement file into the incoming queue; the roll's stock does not change until
// applyInventoryMovement() processes that file. The roll ID is stored as typed, so an empty one or
// one without a roll file comes to light when the movement is applied.
void MediaInventoryDialog::createConsumptionMovement()
{
    const QString title = OperatorTexts::tr("Create Consumption Movement");
    FormDialog form(title, this);
    auto *rollId = form.addRow(OperatorTexts::tr("Roll ID"), new QLineEdit(&form), "rollIdEdit");
    auto *quantity = form.addRow(OperatorTexts::tr("Quantity"), new QSpinBox(&form), "quantityBox");
    // Stays well within the 0 to 2147483647 that movementConsumptionProblem() accepts, so a
    // quantity entered here is not refused when the movement is applied.
    quantity->setRange(1, 10000000);
    quantity->setValue(100);
    auto *label = form.addRow(
        OperatorTexts::tr("Label length"), lengthBox(&form, 0.1, 100000, 2, 0.1), "labelLengthBox");
    auto *gap = form.addRow(OperatorTexts::tr("Gap"), lengthBox(&form, 0, 1000, 2, 0), "gapBox");
    auto *setup
        = form.addRow(OperatorTexts::tr("Setup waste"), lengthBox(&form, 0, 1000000, 1, 0), "setupWasteBox");
    auto *calibration = form.addRow(
        OperatorTexts::tr("Calibration waste"), lengthBox(&form, 0, 1000000, 1, 0), "calibrationWasteBox");
    // This box and the threshold below start at -1, a value no real length can have. Both are
    // stored as entered, but applying a movement takes the remaining length and the threshold from
    // the roll file.
    auto *before = form.addRow(
        OperatorTexts::tr("Remaining before"), lengthBox(&form, -1, 100000000, 1, -1), "remainingBeforeBox");
    auto *threshold = form.addRow(
        OperatorTexts::tr("Reorder threshold"), lengthBox(&form, -1, 100000000, 1, -1), "thresholdBox");
    if (ToolPrompter::current().runDialog(&form) != QDialog::Accepted)
        return;

    // The incoming folder is prepared first because the next step looks there for names already
    // taken.
    ensureInventoryWorkspace(workspaceText());
    // The id is generated and not typed, so no replace question is needed: if a file of that name
    // is already there, freeRecordId() adds "-1", "-2" and so on. The suffix passed here must
    // match the one given to saveRecord() below, or the search would test different names from the
    // one written.
    const QString movementId
        = freeRecordId(QDir(inventoryFolder(workspaceText()).filePath(QStringLiteral("movements/incoming"))),
            QStringLiteral("movement-") + utcStamp(QStringLiteral("yyyyMMdd-hhmmss-zzz")),
            QStringLiteral(".movement.json"));
    // The consumed length itself is not stored; movementConsumedLengthMm() derives it from these
    // values. For 100 labels of 50 mm with a 3 mm gap, 200 mm setup and 100 mm calibration waste,
    // it is 100 × 53 + 300 = 5600 mm.
    QJsonObject record;
    record.insert(QStringLiteral("format"), QStringLiteral("TALV_INVENTORY_MOVEMENT"));
    record.insert(QStringLiteral("movementId"), movementId);
    record.insert(QStringLiteral("rollId"), rollId->text().trimmed());
    record.insert(QStringLiteral("quantity"), quantity->value());
    record.insert(QStringLiteral("labelLengthMm"), label->value());
    record.insert(QStringLiteral("gapMm"), gap->value());
    record.insert(QStringLiteral("setupWasteMm"), setup->value());
    record.insert(QStringLiteral("calibrationWasteMm"), calibration->value());
    record.insert(QStringLiteral("remainingBeforeMm"), before->value());
    record.insert(QStringLiteral("reorderThresholdMm"), threshold->value());
    record.insert(QStringLiteral("createdAt"), isoTimestampUtc());
    saveRecord(title, QStringLiteral("movements/incoming"), movementId + QStringLiteral(".movement.json"),
        record, OperatorTexts::tr("Could not write inventory movement."));
}

// Applies the movement in the table's current row and reports the outcome. The rules, the file
// changes and the protection against subtracting twice lie in applyInventoryMovementFile(); this
// method turns its result into messages and decides whether to refresh.
void MediaInventoryDialog::applyInventoryMovement()
{
    ToolPrompter &prompter = ToolPrompter::current();
    const QString title = OperatorTexts::tr("Apply Movement");
    const int row = m_movementTable->currentRow();
    // currentRow() is -1 when nothing is current, as after each refresh, and the null item then
    // leads to the prompt to select a movement.
    const QTableWidgetItem *fileItem = row >= 0 ? m_movementTable->item(row, 6) : nullptr;
    if (!fileItem) {
        prompter.message(this, QMessageBox::Information, title,
            OperatorTexts::tr("Select an incoming stock movement first."));
        return;
    }
    const MovementApplyResult result
        = applyInventoryMovementFile(workspaceText(), fileItem->data(Qt::UserRole).toString());
    // Refusals return from inside the switch, while the two successful outcomes break and go on to
    // the steps below. There is no default, so a new outcome without its own case would also reach
    // those steps and be announced as applied; a new refusal needs a case that returns.
    switch (result.outcome) {
    case MovementApplyResult::FileNotFound:
        prompter.message(this, QMessageBox::Warning, title,
            OperatorTexts::tr("The selected movement file was not found."));
        // The listed file is gone, so the table is out of date and is rebuilt. Most other refusals
        // leave the files as they were and keep the user's selection by not refreshing.
        refreshMediaInventory();
        return;
    case MovementApplyResult::NotIncoming:
        prompter.message(this, QMessageBox::Information, title,
            OperatorTexts::tr("Only movements from the Incoming queue can be applied."));
        return;
    case MovementApplyResult::MovementUnreadable:
        prompter.message(this, QMessageBox::Warning, title,
            OperatorTexts::tr("The selected movement file could not be read: it %1.").arg(result.detail));
        return;
    case MovementApplyResult::NoRollId:
        prompter.message(this, QMessageBox::Warning, title,
            OperatorTexts::tr("The selected movement does not contain a roll ID."));
        return;
    case MovementApplyResult::InvalidMovement:
        prompter.message(this, QMessageBox::Warning, title,
            OperatorTexts::tr("The selected movement cannot be applied: %1. A stock movement can only use up "
                              "roll length.")
                .arg(result.detail));
        return;
    case MovementApplyResult::AlreadyApplied:
        prompter.message(this, QMessageBox::Warning, title,
            OperatorTexts::tr("Movement %1 was already applied (%2); it is not applied again.")
                .arg(result.movementId, result.detail));
        return;
    case MovementApplyResult::RollNotFound:
        prompter.message(this, QMessageBox::Warning, title,
            OperatorTexts::tr("The roll stock file was not found for this movement."));
        return;
    case MovementApplyResult::RollUnreadable:
        prompter.message(this, QMessageBox::Warning, title,
            OperatorTexts::tr("The roll stock file %1 is unreadable: it %2.")
                .arg(result.rollPath, result.detail));
        return;
    case MovementApplyResult::RollIncomplete:
        prompter.message(this, QMessageBox::Warning, title,
            OperatorTexts::tr(
                "The roll stock file %1 holds no remaining length (%2 is missing or not a number).")
                .arg(result.rollPath, result.detail));
        return;
    case MovementApplyResult::RollNotWritten:
        prompter.message(
            this, QMessageBox::Critical, title, OperatorTexts::tr("Could not update the roll stock file."));
        return;
    case MovementApplyResult::NotArchived:
        prompter.message(this, QMessageBox::Critical, title,
            OperatorTexts::tr("The stock was updated, but the movement could not be archived cleanly.")
                + QLatin1Char('\n')
                + OperatorTexts::tr("%1 could not be written, or the incoming file could not be removed. Apply "
                                    "the movement again once that is possible: it is archived then, and not subtracted "
                                    "a second time.")
                      .arg(result.detail));
        // Unlike the refusals above, this outcome has already changed the roll file, so the tables
        // must be reread to show the new remaining length.
        refreshMediaInventory();
        return;
    case MovementApplyResult::ArchivedEarlierApply:
        prompter.message(this, QMessageBox::Information, title,
            OperatorTexts::tr("Movement %1 was already subtracted from its roll; it is now archived and "
                              "not subtracted again.")
                .arg(result.movementId));
        break;
    case MovementApplyResult::Applied:
        break;
    }
    // A warning and not a failure: the subtraction stands even if the alert file could not be
    // written. The path is shown so that the user can see which file is concerned, and the method
    // then continues with the sync and the refresh.
    if (result.alertWanted && !result.alertWritten)
        prompter.message(this, QMessageBox::Warning, title,
            OperatorTexts::tr(
                "The movement was applied and the roll is at or below its reorder threshold, but "
                "the reorder alert could not be written:\n%1")
                .arg(result.alertPath));
    prompter.showStatus(m_mainWindow, OperatorTexts::tr("Inventory movement applied."), kStatusTimeoutMs);
    syncInventoryDatabase(workspaceText());
    refreshMediaInventory();
}

// Runs the mirror on request and, unlike saveRecord(), shows what it returns. Errors give a
// critical message with one per line. Without errors the database path is shown, as a warning with
// the notes appended if there are any and as plain information otherwise. The tables are refreshed
// in each case.
void MediaInventoryDialog::runInventoryDatabaseSync()
{
    ToolPrompter &prompter = ToolPrompter::current();
    const QString title = OperatorTexts::tr("Sync SQLite");
    QStringList notes;
    const QStringList errors = syncInventoryDatabase(workspaceText(), &notes);
    if (!errors.isEmpty()) {
        prompter.message(this, QMessageBox::Critical, title,
            OperatorTexts::tr("Inventory database sync failed:\n%1").arg(errors.join(QLatin1Char('\n'))));
    } else {
        prompter.showStatus(
            m_mainWindow, OperatorTexts::tr("Inventory SQLite database synchronized."), kStatusTimeoutMs);
        QString text = OperatorTexts::tr("Inventory database synchronized:\n%1")
                           .arg(inventoryDatabasePath(workspaceText()));
        if (!notes.isEmpty())
            text += QStringLiteral("\n\n") + notes.join(QLatin1Char('\n'));
        prompter.message(this, notes.isEmpty() ? QMessageBox::Information : QMessageBox::Warning, title, text);
    }
    refreshMediaInventory();
}

// Copies the lines collected by the last refresh, one per line, without reading the files again.
// Changes made on disk or in the workspace field since then do not appear until the next refresh.
void MediaInventoryDialog::copyInventoryDiagnostic()
{
    QApplication::clipboard()->setText(m_diagnostic.join(QLatin1Char('\n')));
    ToolPrompter::current().showStatus(
        m_mainWindow, OperatorTexts::tr("Inventory diagnostic copied."), kStatusTimeoutMs);
}

} // namespace quorvel
