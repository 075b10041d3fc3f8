/*
 * Runs a dialog over a workspace folder in which each order is a JSON file and the subfolder
 * holding it is its queue. A refresh reads the queue folders into m_entries and fills the table
 * from it row by row, so a table row is also an index into m_entries, and selecting, mapping and
 * routing all start from that index. Mapping and routing compare a readable file with its listed
 * content before they write or move it to another queue folder. Typed and imported orders enter
 * through the incoming folder. A refresh rebuilds m_entries, so a pointer to an entry must not be
 * used after one.
 */
#include "operators/EcommerceConnectorsDialog.h"

#include "operators/FormDialog_p.h"
#include "operators/OperatorTexts_p.h"
#include "operators/ToolFiles.h"
#include "operators/ToolPrompter.h"
#include "widgets/PlainText.h"
#include "widgets/TableColumns.h"

#include <talv/plugins/DurableFile.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvel {

using namespace operators;

namespace {

constexpr int kStatusTimeoutMs = 5000;
// Text colour for every cell in the row of an order that cannot be read or fails validation.
const QColor kFaultyRowColor(198, 40, 40);

// The problem is put in after "it", so it has to read as the rest of a sentence and not as a
// sentence of its own.
QString unreadableOrderText(const EcommerceOrderEntry &entry)
{
    // Both values go in with one arg() call, which replaces in a single pass: a path that itself
    // contains "%2" is not filled in again.
    return OperatorTexts::tr("The order file %1 could not be read: it %2.").arg(entry.path, entry.problem);
}

// Used both when the file differs before any work is done and when it changes while a mapped copy
// is being written.
QString changedOrderText(const QString &path)
{
    return OperatorTexts::tr("The order file %1 changed since the list was read. Refresh the list and "
                             "check it again.")
        .arg(path);
}

QString dialogTitle()
{
    return OperatorTexts::tr("E-commerce Connectors");
}

// The object a JSON text box holds (blank text gives {}), or why it holds none: where the text
// fails to parse, or what it holds instead. A typing slip is never stored as {}.
QJsonObject objectFromText(const QString &label, const QString &text, QString *problem)
{
    // Callers test the problem text, not the returned object, because {} comes back both for a
    // blank box and for bad text. It is cleared first so that an error from an earlier check does
    // not outlast its correction.
    problem->clear();
    if (text.trimmed().isEmpty())
        return {};
    // The parser counts its error offset in UTF-8 bytes, so the bytes are kept to work out a line
    // and column from it.
    const QByteArray bytes = text.toUtf8();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        // The offset is that of the character after the one that does not fit.
        const QByteArray before = bytes.left(std::max(0, error.offset - 1));
        const int line = int(before.count('\n')) + 1;
        // Only the bytes after the last newline count, decoded again so that a letter of several
        // bytes is one column. In the example above, "é": is 5 bytes but 4 characters, giving
        // column 5. Without a newline lastIndexOf() gives -1, and mid(0) takes the whole text.
        const int column = int(QString::fromUtf8(before.mid(before.lastIndexOf('\n') + 1)).size()) + 1;
        *problem = OperatorTexts::tr("%1 is not valid JSON: %2 at line %3, column %4. Correct it, or leave "
                                     "the box empty for no values.")
                       .arg(label, error.errorString())
                       .arg(line)
                       .arg(column);
        return {};
    }
    // Text such as [1] parses without an error and still holds no names and values, so it needs
    // its own message.
    if (!document.isObject()) {
        *problem = OperatorTexts::tr("%1 must be a JSON object of names and values, such as {\"batch\": "
                                     "\"A001\"}.")
                       .arg(label);
        return {};
    }
    return document.object();
}

QString indentedText(const QJsonObject &object)
{
    // One closing newline is dropped so that the text does not end in a blank line when shown.
    QString text = QString::fromUtf8(indentedJson(object));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

QPlainTextEdit *jsonBox(QWidget *parent, const QString &placeholder)
{
    auto *box = new QPlainTextEdit(parent);
    box->setMaximumHeight(120);
    // The example is only a placeholder: toPlainText() stays empty until something is typed, so an
    // untouched box counts as no values.
    box->setPlaceholderText(placeholder);
    return box;
}

} // namespace

// Builds the widgets from top to bottom and fills them with a first refresh. The widgets get the
// dialog as parent or end up in its layout, so they are deleted with it.
EcommerceConnectorsDialog::EcommerceConnectorsDialog(QMainWindow *mainWindow, QWidget *parent)
    : QDialog(parent)
    , m_mainWindow(mainWindow)
{
    setWindowTitle(dialogTitle());
    resize(1180, 680);
    auto *layout = new QVBoxLayout(this);
    // The button gets the dialog as its parent here because the row it joins may not belong to a
    // widget yet.
    const auto makeButton = [this](const QString &text, QBoxLayout *row) {
        auto *button = new QPushButton(text, this);
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter in the workspace
        // field would then press one of them.
        button->setAutoDefault(false);
        row->addWidget(button);
        return button;
    };

    auto *form = new QFormLayout;
    auto *workspaceRow = new QHBoxLayout;
    workspaceRow->setContentsMargins(0, 0, 0, 0);
    m_workspaceField = new QLineEdit(defaultWorkspacePath(), this);
    workspaceRow->addWidget(m_workspaceField, 1);
    connect(makeButton(OperatorTexts::tr("Browse..."), workspaceRow), &QPushButton::clicked, this,
        &EcommerceConnectorsDialog::browseEcommerceWorkspace);
    connect(makeButton(OperatorTexts::tr("Prepare Workspace"), workspaceRow), &QPushButton::clicked, this,
        &EcommerceConnectorsDialog::prepareEcommerceWorkspace);
    connect(makeButton(OperatorTexts::tr("Open E-commerce Folder"), workspaceRow), &QPushButton::clicked,
        this, &EcommerceConnectorsDialog::openEcommerceFolder);
    form->addRow(OperatorTexts::tr("Workspace"), workspaceRow);
    layout->addLayout(form);

    auto *actions = new QHBoxLayout;
    actions->setContentsMargins(0, 0, 0, 0);
    connect(makeButton(OperatorTexts::tr("Refresh"), actions), &QPushButton::clicked, this,
        &EcommerceConnectorsDialog::refreshEcommerceConnectors);
    connect(makeButton(OperatorTexts::tr("Create Manual Order"), actions), &QPushButton::clicked, this,
        &EcommerceConnectorsDialog::createManualEcommerceOrder);
    connect(makeButton(OperatorTexts::tr("Import Order JSON"), actions), &QPushButton::clicked, this,
        &EcommerceConnectorsDialog::importEcommerceOrder);
    connect(makeButton(OperatorTexts::tr("Add SKU Mapping"), actions), &QPushButton::clicked, this,
        &EcommerceConnectorsDialog::addSkuMapping);
    connect(makeButton(OperatorTexts::tr("Apply SKU Mapping"), actions), &QPushButton::clicked, this,
        &EcommerceConnectorsDialog::applySkuMapping);
    // The string is the name of the queue's folder under the e-commerce root as well as the route,
    // so it must not be translated.
    connect(makeButton(OperatorTexts::tr("Route to Proof"), actions), &QPushButton::clicked, this,
        [this] { routeSelectedOrder(QStringLiteral("proof-required")); });
    connect(makeButton(OperatorTexts::tr("Route to Production"), actions), &QPushButton::clicked, this,
        [this] { routeSelectedOrder(QStringLiteral("production-ready")); });
    actions->addStretch();
    connect(makeButton(OperatorTexts::tr("Copy Diagnostic"), actions), &QPushButton::clicked, this,
        &EcommerceConnectorsDialog::copyEcommerceDiagnostic);
    layout->addLayout(actions);

    m_summary = new QLabel(this);
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);

    // The order of these headers is the order of the cells built in refreshEcommerceConnectors().
    // A column added here needs a value in both of the lists there.
    const QStringList headers = { OperatorTexts::tr("Queue"), OperatorTexts::tr("Order ID"),
        OperatorTexts::tr("Source"), OperatorTexts::tr("SKU"), OperatorTexts::tr("Quantity"),
        OperatorTexts::tr("Proof"), OperatorTexts::tr("Customer"), OperatorTexts::tr("File") };
    m_table = new QTableWidget(0, headers.size(), this);
    m_table->setHorizontalHeaderLabels(headers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With whole rows and single selection, the current row is enough to name the one order to act
    // on.
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table, 1);
    connect(m_table, &QTableWidget::itemSelectionChanged, this,
        &EcommerceConnectorsDialog::showSelectedEcommerceOrder);

    m_details = new QPlainTextEdit(this);
    m_details->setReadOnly(true);
    m_details->setMaximumHeight(180);
    layout->addWidget(m_details);

    // Close has the reject role, so the box reports it through rejected() and not accepted().
    auto *closeBox = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(closeBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(closeBox);

    // Comes after the summary, table and details box exist, since the refresh writes to all three
    // and can also set off the selection handler connected above.
    refreshEcommerceConnectors();
    // Names and values in it come from records, files and plug-ins.
    showLabelsAsPlainText(this);
}

// Read from the field on each call, with no stored copy: a typed path counts from the next action
// on, without a reload while typing.
QString EcommerceConnectorsDialog::workspaceText() const
{
    return m_workspaceField->text();
}

// Gives the entry behind the current row, or null when there is none. The pointer goes into
// m_entries and is valid only until the next refresh.
const EcommerceOrderEntry *EcommerceConnectorsDialog::currentEntry() const
{
    const int row = m_table->currentRow();
    return row >= 0 && row < m_entries.size() ? &m_entries.at(row) : nullptr;
}

// Reads the order again and gives true only if it still equals what the table was filled from;
// otherwise it tells the user why and leaves *order untouched. JSON objects are compared by value,
// so a file saved with other spacing or key order still counts as the same.
bool EcommerceConnectorsDialog::reloadListedOrder(
    const QString &title, const EcommerceOrderEntry &entry, QJsonObject *order)
{
    ToolPrompter &prompter = ToolPrompter::current();
    RecordFileState state = RecordFileState::Read;
    QString problem;
    const QJsonObject now = readRecordFile(entry.path, &state, &problem);
    if (state != RecordFileState::Read) {
        prompter.message(this, QMessageBox::Warning, title,
            OperatorTexts::tr("The order file %1 could not be read: it %2.").arg(entry.path, problem)
                + QLatin1Char('\n') + OperatorTexts::tr("The order was left as it is."));
        return false;
    }
    // Another window or an intake may have replaced the order under the same name.
    if (now != entry.order) {
        prompter.message(this, QMessageBox::Warning, title, changedOrderText(entry.path));
        return false;
    }
    *order = now;
    return true;
}

// Rebuilds the list, the table and the diagnostic lines from the folders on disk. It ends with no
// order selected, so the user has to pick one again before the next mapping or routing.
void EcommerceConnectorsDialog::refreshEcommerceConnectors()
{
    // The result is not looked at here; prepareEcommerceWorkspace() is where a failure gets
    // reported.
    ensureEcommerceWorkspace(workspaceText());
    // From here on, entry pointers taken earlier are dangling.
    m_entries.clear();
    m_diagnostic.clear();
    const QDir root = ecommerceRootDir(workspaceText());
    const QStringList orderPatterns = { QStringLiteral("*.order.json"), QStringLiteral("*.json") };
    for (const EcommerceQueue &queue : ecommerceQueues()) {
        const QList<RecordFileEntry> files
            = readRecordFiles(QDir(root.filePath(queue.folder)), orderPatterns, FileOrder::NewestFirst);
        // Unreadable files are counted too, because they are listed like the others with their
        // problem text.
        m_diagnostic << QStringLiteral("%1=%2").arg(queue.folder).arg(files.size());
        for (const RecordFileEntry &file : files)
            m_entries.append({ queue.label, file.file.absoluteFilePath(), file.record, file.problem });
    }
    // Mappings have no rows in the table; their number goes into the diagnostic only.
    const int mappings = listRecordFiles(QDir(root.filePath(QStringLiteral("mappings"))),
        { QStringLiteral("*.mapping.json"), QStringLiteral("*.json") }, FileOrder::ByName)
                             .size();

    // A refill may put another order under the old current row; nothing stays selected.
    m_table->clearSelection();
    // The current cell is separate from the selection, and currentEntry() goes by the current row.
    // Clearing the selection alone would leave the buttons acting on whichever order now has that
    // row number.
    m_table->setCurrentCell(-1, -1);
    m_table->clearContents();
    m_table->setRowCount(m_entries.size());
    // Row n must show entry n, because currentEntry() looks orders up by row number. Sorting the
    // table by itself would break that link.
    for (int row = 0; row < m_entries.size(); ++row) {
        const EcommerceOrderEntry &entry = m_entries.at(row);
        // Text fields that are missing or not strings show as blank. Proof shows No only for a
        // JSON false: a missing value, null or the string "false" shows Yes, so an unclear order
        // appears as one that needs proof.
        const QJsonObject &order = entry.order;
        const QFileInfo file(entry.path);
        // Without a string id the file name stands in, less its last suffix: A17.order.json shows
        // as A17.order.
        const QJsonValue orderId = order.value(QStringLiteral("orderId"));
        const QString id = orderId.isString() ? orderId.toString() : file.completeBaseName();
        // An order that cannot be read has no quantity or proof setting to show.
        const QStringList cells = !entry.problem.isEmpty()
            ? QStringList { entry.queue, id, OperatorTexts::tr("Unreadable: the file %1.").arg(entry.problem),
                  QString(), QString(), QString(), QString(), file.fileName() }
            : QStringList {
                  entry.queue,
                  id,
                  order.value(QStringLiteral("source")).toString(),
                  order.value(QStringLiteral("sku")).toString(),
                  QString::number(jsonInt(order.value(QStringLiteral("quantity")))),
                  order.value(QStringLiteral("proofRequired")) == QJsonValue(false)
                      ? OperatorTexts::tr("No")
                      : OperatorTexts::tr("Yes"),
                  order.value(QStringLiteral("customer")).toObject().value(QStringLiteral("name")).toString(),
                  file.fileName(),
              };
        // An unreadable order is faulty without being validated, as the first test already decides
        // it.
        const bool faulty = !entry.problem.isEmpty() || !validateEcommerceOrderJson(order).isEmpty();
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (faulty)
                item->setForeground(kFaultyRowColor);
            // The table takes ownership of the item and deletes it when the contents are cleared.
            m_table->setItem(row, column, item);
        }
    }
    resizeColumnsKeepingLastStretched(m_table);
    m_summary->setText(
        OperatorTexts::tr("%1 e-commerce order file(s). Select an order to inspect or route it.")
            .arg(m_entries.size()));
    // Added after the queue counts but put first, so the copied text opens with the workspace,
    // goes on with one folder=count line per queue and ends with the mappings.
    m_diagnostic.prepend(QStringLiteral("workspace=") + workspaceText().trimmed());
    m_diagnostic << QStringLiteral("mappings=%1").arg(mappings);
    m_details->clear();
}

// Shows the listed content from m_entries without reading the file again, so a later change on
// disk appears only after a refresh.
void EcommerceConnectorsDialog::showSelectedEcommerceOrder()
{
    const EcommerceOrderEntry *entry = currentEntry();
    // Both tests are needed. While a refresh clears the selection, the current row can still be
    // the old one although m_entries already holds new orders; the empty selection keeps a wrong
    // order from being shown.
    if (!entry || m_table->selectedItems().isEmpty()) {
        m_details->clear();
        return;
    }
    if (!entry->problem.isEmpty()) {
        m_details->setPlainText(unreadableOrderText(*entry));
        return;
    }
    QStringList lines;
    // Validation errors go above the JSON, and the order is shown in full even when it has some.
    const QStringList problems = validateEcommerceOrderJson(entry->order);
    if (!problems.isEmpty())
        lines << OperatorTexts::tr("Validation errors:") << problems;
    lines << indentedText(entry->order);
    m_details->setPlainText(lines.join(QLatin1Char('\n')));
}

void EcommerceConnectorsDialog::browseEcommerceWorkspace()
{
    const QString current = workspaceText();
    // An empty field starts the folder choice in the home directory. An empty answer leaves both
    // the field and the list as they are.
    const QString folder = ToolPrompter::current().existingFolder(this,
        OperatorTexts::tr("Select E-commerce Workspace"), current.isEmpty() ? QDir::homePath() : current);
    if (folder.isEmpty())
        return;
    m_workspaceField->setText(folder);
    refreshEcommerceConnectors();
}

void EcommerceConnectorsDialog::prepareEcommerceWorkspace()
{
    ToolPrompter &prompter = ToolPrompter::current();
    if (ensureEcommerceWorkspace(workspaceText()))
        prompter.message(this, QMessageBox::Information, dialogTitle(),
            OperatorTexts::tr("E-commerce workspace is ready."));
    else
        prompter.message(this, QMessageBox::Critical, dialogTitle(),
            OperatorTexts::tr("Could not prepare e-commerce workspace."));
    // Runs after a failure as well, so the table shows what the folders hold either way.
    refreshEcommerceConnectors();
}

void EcommerceConnectorsDialog::openEcommerceFolder()
{
    ensureEcommerceWorkspace(workspaceText());
    ToolPrompter::current().openLocalFolder(ecommerceRootDir(workspaceText()).absolutePath());
}

// Collects an order in a form, validates it and hands it to storeIncomingOrder(). Leaving the form
// or failing a check writes no order.
void EcommerceConnectorsDialog::createManualEcommerceOrder()
{
    ToolPrompter &prompter = ToolPrompter::current();
    const QString title = OperatorTexts::tr("Create Manual E-commerce Order");
    FormDialog form(title, this);
    auto *source = form.addRow(OperatorTexts::tr("Source"), new QComboBox(&form), "sourceBox");
    source->addItems({ QStringLiteral("manual"), QStringLiteral("shopify"), QStringLiteral("woocommerce"),
        QStringLiteral("webhook") });
    // The suggested id is precise to the second, so two orders made within one second can get the
    // same one. storeIncomingOrder() then asks before replacing the first.
    auto *orderId = form.addRow(OperatorTexts::tr("Order ID"),
        new QLineEdit(QStringLiteral("order-") + utcStamp(QStringLiteral("yyyyMMdd-hhmmss")), &form),
        "orderIdEdit");
    auto *sku = form.addRow(OperatorTexts::tr("SKU"), new QLineEdit(&form), "skuEdit");
    auto *templateId = form.addRow(OperatorTexts::tr("Template ID"), new QLineEdit(&form), "templateIdEdit");
    auto *quantity = form.addRow(OperatorTexts::tr("Quantity"), new QSpinBox(&form), "quantityBox");
    // The range has to be set before the value: a new spin box stops at 99 and would turn the 100
    // below into 99.
    quantity->setRange(1, 10000000);
    quantity->setValue(100);
    auto *customer = form.addRow(OperatorTexts::tr("Customer"), new QLineEdit(&form), "customerEdit");
    auto *proof = form.addRow(QString(),
        new QCheckBox(OperatorTexts::tr("Proof required before production"), &form), "proofRequiredBox");
    proof->setChecked(true);
    const QString variablesLabel = OperatorTexts::tr("Variables JSON");
    auto *variables = form.addRow(variablesLabel,
        jsonBox(&form, QStringLiteral("{\n  \"product_name\": \"Sample\",\n  \"batch\": \"A001\"\n}")),
        "variablesEdit");
    QString problem;
    // Only the problem text is wanted here, so the parsed object is dropped. The lambda holds
    // references to the locals around it and is meant to run only while this function does.
    form.setAcceptCheck([&] {
        objectFromText(variablesLabel, variables->toPlainText(), &problem);
        return problem;
    });
    if (prompter.runDialog(&form) != QDialog::Accepted)
        return;
    // Parsed once more to get the values, since the check above gives back only text. Testing the
    // problem again keeps bad text from being stored as an order without variables.
    const QJsonObject variableValues = objectFromText(variablesLabel, variables->toPlainText(), &problem);
    if (!problem.isEmpty()) {
        prompter.message(this, QMessageBox::Warning, title, problem);
        return;
    }

    QJsonObject order;
    order.insert(QStringLiteral("format"), QStringLiteral("TALV_ECOMMERCE_ORDER"));
    order.insert(QStringLiteral("source"), source->currentText());
    order.insert(QStringLiteral("orderId"), orderId->text().trimmed());
    order.insert(QStringLiteral("sku"), sku->text().trimmed());
    order.insert(QStringLiteral("templateId"), templateId->text().trimmed());
    order.insert(QStringLiteral("quantity"), quantity->value());
    order.insert(QStringLiteral("proofRequired"), proof->isChecked());
    order.insert(
        QStringLiteral("customer"), QJsonObject { { QStringLiteral("name"), customer->text().trimmed() } });
    order.insert(QStringLiteral("variables"), variableValues);
    order.insert(QStringLiteral("createdAt"), isoTimestampUtc());

    // A typed order with errors is refused, as the user can enter it again; an imported one is
    // only warned about and still stored.
    const QStringList problems = validateEcommerceOrderJson(order);
    if (!problems.isEmpty()) {
        prompter.message(this, QMessageBox::Warning, title,
            OperatorTexts::tr("Order has validation errors:\n%1").arg(problems.join(QLatin1Char('\n'))));
        return;
    }
    ensureEcommerceWorkspace(workspaceText());
    // storeIncomingOrder() shows its own errors and returns nothing, so the refresh follows
    // whether or not the order was written.
    storeIncomingOrder(title, order, order.value(QStringLiteral("orderId")).toString(),
        OperatorTexts::tr("Could not write order."));
    refreshEcommerceConnectors();
}

// Derives the file path in the incoming folder from the order id, asks before replacing a file
// there and writes the order. The caller's failure text is the first line of an error, so the
// message fits the action that was started.
void EcommerceConnectorsDialog::storeIncomingOrder(
    const QString &title, const QJsonObject &order, const QString &orderId, const QString &failure)
{
    ToolPrompter &prompter = ToolPrompter::current();
    QString path;
    QString error;
    // An id for which no path can be given ends here, with the reason in error, before anything is
    // written.
    if (!orderWritePath(QDir(ecommerceRootDir(workspaceText()).filePath(QStringLiteral("incoming"))), orderId,
            &path, &error)) {
        prompter.message(this, QMessageBox::Critical, title, failure + QLatin1Char('\n') + error);
        return;
    }
    // The same id again is another order as often as an update of the first: asked, not assumed.
    if (QFileInfo::exists(path)
        && !prompter.askYesNo(this, title,
            OperatorTexts::tr("Order %1 is already waiting in the incoming queue (%2). Replace it?")
                .arg(orderId, path)))
        return;
    if (!writeIndentedJsonFile(path, order))
        prompter.message(this, QMessageBox::Critical, title, failure);
}

// Stores the content of the chosen file as a newly written order in the incoming queue. The chosen
// file itself is neither moved nor changed.
void EcommerceConnectorsDialog::importEcommerceOrder()
{
    ToolPrompter &prompter = ToolPrompter::current();
    const QString title = OperatorTexts::tr("Import E-commerce Order JSON");
    const QString source = prompter.openFileName(
        this, title, QDir::homePath(), OperatorTexts::tr("JSON files (*.json *.order.json);;All files (*)"));
    if (source.isEmpty())
        return;
    ensureEcommerceWorkspace(workspaceText());
    RecordFileState state = RecordFileState::Read;
    QString unreadable;
    const QJsonObject order = readRecordFile(source, &state, &unreadable);
    // A damaged file is not stored as an empty order.
    if (state != RecordFileState::Read) {
        prompter.message(this, QMessageBox::Critical, title,
            OperatorTexts::tr("Could not import order.") + QLatin1Char('\n')
                + OperatorTexts::tr("The file %1 %2.").arg(source, unreadable));
        refreshEcommerceConnectors();
        return;
    }
    // Errors only bring a warning: the order is stored all the same and appears in the faulty
    // colour, with its errors in the details box.
    const QStringList problems = validateEcommerceOrderJson(order);
    if (!problems.isEmpty()) {
        prompter.message(this, QMessageBox::Warning, title,
            OperatorTexts::tr("Order has validation errors:\n%1").arg(problems.join(QLatin1Char('\n'))));
    }
    // An id that is missing or not a string, such as the number 17, is replaced by one from the
    // file name: A17.order.json becomes A17.order and then A17. The order's own content is not
    // altered.
    const QJsonValue idValue = order.value(QStringLiteral("orderId"));
    const QString orderId = idValue.isString()
        ? idValue.toString()
        : QFileInfo(source).completeBaseName().remove(QStringLiteral(".order"));
    storeIncomingOrder(title, order, orderId, OperatorTexts::tr("Could not import order."));
    refreshEcommerceConnectors();
}

// Saves which template, default route and default variables belong to a SKU. findSkuMapping()
// looks in the same mappings folder when a mapping is applied.
void EcommerceConnectorsDialog::addSkuMapping()
{
    ToolPrompter &prompter = ToolPrompter::current();
    const QString title = OperatorTexts::tr("Add SKU Mapping");
    FormDialog form(title, this);
    auto *sku = form.addRow(OperatorTexts::tr("SKU"), new QLineEdit(&form), "skuEdit");
    auto *templateId = form.addRow(OperatorTexts::tr("Template ID"), new QLineEdit(&form), "templateIdEdit");
    auto *route = form.addRow(OperatorTexts::tr("Default route"), new QComboBox(&form), "routeBox");
    // These are the two routes that applySkuMapping() sends to a queue of their own, so the
    // spelling must match there. The first is preselected, which makes proof the default.
    route->addItems({ QStringLiteral("proof-required"), QStringLiteral("production-ready") });
    const QString variablesLabel = OperatorTexts::tr("Default variables JSON");
    auto *variables = form.addRow(variablesLabel,
        jsonBox(&form, QStringLiteral("{\n  \"finish\": \"matte\",\n  \"media\": \"pp-gloss\"\n}")),
        "variablesEdit");
    QString problem;
    form.setAcceptCheck([&] {
        objectFromText(variablesLabel, variables->toPlainText(), &problem);
        return problem;
    });
    if (prompter.runDialog(&form) != QDialog::Accepted)
        return;
    const QJsonObject defaultVariables = objectFromText(variablesLabel, variables->toPlainText(), &problem);
    if (!problem.isEmpty()) {
        prompter.message(this, QMessageBox::Warning, title, problem);
        return;
    }

    const QString skuText = sku->text().trimmed();
    const QString templateText = templateId->text().trimmed();
    // Tested after trimming, so a field of spaces counts as empty. The variables may be left out
    // and are then stored as {}.
    if (skuText.isEmpty() || templateText.isEmpty()) {
        prompter.message(
            this, QMessageBox::Warning, title, OperatorTexts::tr("SKU and template ID are required."));
        return;
    }
    QJsonObject mapping;
    mapping.insert(QStringLiteral("format"), QStringLiteral("TALV_SKU_TEMPLATE_MAPPING"));
    mapping.insert(QStringLiteral("sku"), skuText);
    mapping.insert(QStringLiteral("templateId"), templateText);
    mapping.insert(QStringLiteral("defaultRoute"), route->currentText());
    mapping.insert(QStringLiteral("defaultVariables"), defaultVariables);
    mapping.insert(QStringLiteral("updatedAt"), isoTimestampUtc());

    ensureEcommerceWorkspace(workspaceText());
    QString path;
    // Receives the path of a mapping this SKU still has under the older naming, and stays empty if
    // there is none.
    QString legacy;
    QString error;
    // Each branch is one outcome, and the refresh below follows all of them. The order matters:
    // the old file is removed only once the new one is written, so a failed write leaves the SKU
    // with the mapping it had.
    if (!skuMappingWritePath(QDir(ecommerceRootDir(workspaceText()).filePath(QStringLiteral("mappings"))),
            skuText, &path, &legacy, &error)) {
        prompter.message(this, QMessageBox::Critical, title,
            OperatorTexts::tr("Could not write SKU mapping.") + QLatin1Char('\n') + error);
    } else if ((QFileInfo::exists(path) || !legacy.isEmpty())
        && !prompter.askYesNo(this, title,
            OperatorTexts::tr("SKU %1 already has a mapping (%2). Replace it?")
                .arg(skuText, QFileInfo::exists(path) ? path : legacy))) {
        // The product keeps the template it was mapped to.
    } else if (!writeIndentedJsonFile(path, mapping)) {
        prompter.message(
            this, QMessageBox::Critical, title, OperatorTexts::tr("Could not write SKU mapping."));
    } else if (!legacy.isEmpty()) {
        // The same SKU's mapping under the old shared name is superseded by the new file.
        QFile::remove(legacy);
    }
    refreshEcommerceConnectors();
}

// Fills the selected order from its SKU's mapping and moves it to the queue of the resulting
// route. The new file is written before the old one is removed, so a failure part way does not
// lose the order.
void EcommerceConnectorsDialog::applySkuMapping()
{
    ToolPrompter &prompter = ToolPrompter::current();
    // Used up to the end of the function, which is why the refreshes come only after its last use.
    const EcommerceOrderEntry *entry = currentEntry();
    if (!entry) {
        prompter.message(
            this, QMessageBox::Information, dialogTitle(), OperatorTexts::tr("Select an order first."));
        return;
    }
    const QString title = OperatorTexts::tr("Apply SKU Mapping");
    // A mapped copy of what could be read would replace the order that could not.
    if (!entry->problem.isEmpty()) {
        prompter.message(this, QMessageBox::Warning, title,
            unreadableOrderText(*entry) + QLatin1Char('\n')
                + OperatorTexts::tr("The order was left as it is."));
        return;
    }
    QJsonObject order;
    // From here on the freshly read order is used, both for the mapping and for the comparison
    // before the old file is removed.
    if (!reloadListedOrder(title, *entry, &order))
        return;
    // Trimmed like the SKU in addSkuMapping(), so spaces around it do not affect the lookup. A SKU
    // that is not a string becomes empty.
    const QString sku = order.value(QStringLiteral("sku")).toString().trimmed();
    const QDir root = ecommerceRootDir(workspaceText());
    const SkuMappingLookup lookup = findSkuMapping(QDir(root.filePath(QStringLiteral("mappings"))), sku);
    if (!lookup.found) {
        // An empty problem means that no mapping exists; otherwise there is one that cannot be
        // used, and naming its file tells the user what to correct.
        if (lookup.problem.isEmpty())
            prompter.message(this, QMessageBox::Warning, title,
                OperatorTexts::tr("No SKU mapping was found for %1.").arg(sku));
        else
            prompter.message(this, QMessageBox::Warning, title,
                OperatorTexts::tr("The SKU mapping file %1 for %2 cannot be used: it %3.")
                    .arg(lookup.fileName, sku, lookup.problem));
        return;
    }

    QString route;
    // The namespace is spelled out because the member function of the same name would hide the
    // free one. The call also fills route, which picks the target folder below.
    const QJsonObject mapped
        = operators::applySkuMapping(order, lookup.mapping, sku, lookup.fileName, &route);
    // The mapped order moves to the queue of its route (the mapped queue for any other route):
    // it is in one queue at a time, never copied into a second.
    const bool known = route == QLatin1String("proof-required") || route == QLatin1String("production-ready");
    const QString fileName = QFileInfo(entry->path).fileName();
    // The file keeps its name and only the folder changes: A17.order.json with the route
    // production-ready goes to production-ready/A17.order.json, and with an unknown route to
    // mapped/A17.order.json.
    const QString target
        = root.filePath((known ? route : QStringLiteral("mapped")) + QLatin1Char('/') + fileName);
    // True when the order already lies in the queue of its route, so that writing the target
    // updates the order itself. Existence is tested first because canonicalFilePath() is empty for
    // a missing file, and two empty paths would compare as equal.
    const bool inPlace = QFileInfo::exists(target)
        && QFileInfo(entry->path).canonicalFilePath() == QFileInfo(target).canonicalFilePath();
    // exists() follows links and is false for one whose destination is gone, so links are tested
    // separately. Either way the name is taken by something other than this order.
    if (!inPlace && (QFileInfo::exists(target) || QFileInfo(target).isSymLink())) {
        prompter.message(this, QMessageBox::Warning, title,
            OperatorTexts::tr("Target file already exists.") + QLatin1Char('\n') + target);
        return;
    }
    if (!writeIndentedJsonFile(target, mapped)) {
        prompter.message(
            this, QMessageBox::Critical, title, OperatorTexts::tr("Could not write mapped order."));
        return;
    }
    if (!inPlace) {
        // Only the order that was mapped leaves its queue: one replaced meanwhile stays, and the
        // mapped copy of the old one goes.
        RecordFileState state = RecordFileState::Read;
        // The file is read again because it may have changed since the first check. The comparison
        // stands on the left so that state is set before it is tested; the state test keeps an
        // unreadable file from passing as an empty order.
        const bool unchanged = readRecordFile(entry->path, &state) == order && state == RecordFileState::Read;
        // The removal is tried only if the order is unchanged, as the second test is skipped
        // otherwise.
        if (!unchanged || !QFile::remove(entry->path)) {
            // Taking back the copy leaves the order in its old queue only, with the content it has
            // there.
            QFile::remove(target);
            prompter.message(this, QMessageBox::Critical, title,
                unchanged
                    ? OperatorTexts::tr("Could not move the order out of %1; it was left there unchanged.")
                          .arg(entry->path)
                    : changedOrderText(entry->path));
            refreshEcommerceConnectors();
            return;
        }
    }
    prompter.showStatus(m_mainWindow, OperatorTexts::tr("SKU mapping applied."), kStatusTimeoutMs);
    refreshEcommerceConnectors();
}

// Moves the selected order's file to the given queue folder without rewriting it, so unlike
// applySkuMapping() it changes nothing inside the order.
void EcommerceConnectorsDialog::routeSelectedOrder(const QString &queue)
{
    ToolPrompter &prompter = ToolPrompter::current();
    const EcommerceOrderEntry *entry = currentEntry();
    if (!entry) {
        prompter.message(
            this, QMessageBox::Information, dialogTitle(), OperatorTexts::tr("Select an order first."));
        return;
    }
    // A listed order is routed only as it was seen; a missing file fails the move below.
    QJsonObject order;
    // An order listed as unreadable skips the comparison and can still be moved, since there is no
    // content to compare and the move does not need any. The order read here is used only for the
    // check.
    if (entry->problem.isEmpty() && QFileInfo::exists(entry->path)
        && !reloadListedOrder(dialogTitle(), *entry, &order))
        return;
    ensureEcommerceWorkspace(workspaceText());
    const QString target = ecommerceRootDir(workspaceText())
                               .filePath(queue + QLatin1Char('/') + QFileInfo(entry->path).fileName());
    // Also true when the order is already in the chosen queue, because the target is then its own
    // file.
    if (QFileInfo::exists(target)) {
        prompter.message(
            this, QMessageBox::Warning, dialogTitle(), OperatorTexts::tr("Target file already exists."));
        return;
    }
    // Routed for good (both folders synced): an order shown as routed never comes back.
    if (!talv::plugins::moveFileDurably(entry->path, target)) {
        prompter.message(
            this, QMessageBox::Critical, dialogTitle(), OperatorTexts::tr("Could not route selected order."));
        return;
    }
    refreshEcommerceConnectors();
}

// Copies the lines gathered by the last refresh: the workspace path and the file counts, without
// any order content. A path typed since then is not in them.
void EcommerceConnectorsDialog::copyEcommerceDiagnostic()
{
    QApplication::clipboard()->setText(m_diagnostic.join(QLatin1Char('\n')));
    ToolPrompter::current().showStatus(
        m_mainWindow, OperatorTexts::tr("E-commerce diagnostic copied."), kStatusTimeoutMs);
}

} // namespace quorvel
