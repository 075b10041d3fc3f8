/*
 * Shows the template and asset catalog as a searchable tree with a details pane and buttons that
 * act on the chosen entry or on local reusable objects. runTemplateAssetLibrary finds and loads
 * the catalog, then has the host run the dialog. The constructor makes the buttons from one table
 * and fills the tree; from then on each change of the current row rewrites the details and works
 * out again which buttons are enabled. refreshLocalBranch reloads the branch of local objects and
 * applies the search to it. The button table, the enum and the list of states in
 * updateLibraryButtons share one order.
 */
#include "library/TemplateAssetLibraryDialog.h"
#include "library/LibraryTools.h"

#include "library/LibraryAssets.h"
#include "library/LibraryCatalog.h"
#include "library/LibraryTemplates.h"
#include "library/LibraryTexts_p.h"
#include "library/LibraryUi.h"

#include "model/Model.h"
#include "templates/Template.h"
#include "widgets/ButtonGrid.h"

#include "widgets/PlainText.h"
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quorvel::library {

// One button: its text, its tool tip and the method it runs. The texts are stored untranslated,
// since the table exists before any dialog does; the constructor translates them.
struct TemplateAssetLibraryDialog::ButtonSpec
{
    const char *text;
    const char *toolTip; // null: none
    void (TemplateAssetLibraryDialog::*run)();
};

// The position in this table is the button's id: the constructor stores entry i in mButtons[i],
// and updateLibraryButtons sets its state from the value at the same position. A new entry must go
// in at the same place in the enum and in that list; added in one of them alone, it would give the
// buttons after it the state or the action of their neighbours.
const TemplateAssetLibraryDialog::ButtonSpec TemplateAssetLibraryDialog::kButtonSpecs[ButtonCount] = {
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Create Label"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Select a template entry with a valid page size."),
        &TemplateAssetLibraryDialog::createLabelFromLibraryTemplate },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Insert Asset"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Select an asset entry from an asset pack."),
        &TemplateAssetLibraryDialog::insertSelectedLibraryAsset },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Save Selection"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow",
            "Save the currently selected document objects as a local reusable object."),
        &TemplateAssetLibraryDialog::saveReusableObject },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Copy Details"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Copy the visible library details."),
        &TemplateAssetLibraryDialog::copyLibraryDetails },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Copy CSV Header"),
        QT_TRANSLATE_NOOP(
            "quorvel::MainWindow", "Copy the selected template variable names as a CSV header row."),
        &TemplateAssetLibraryDialog::copyTemplateCsvHeader },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Copy Sample CSV"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Copy a two-line CSV sample for the selected template."),
        &TemplateAssetLibraryDialog::copyTemplateSampleCsv },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Save Sample CSV..."),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Save a two-line CSV sample for the selected template."),
        &TemplateAssetLibraryDialog::saveTemplateSampleCsv },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Copy JSON"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Copy a structured TALV library selection package."),
        &TemplateAssetLibraryDialog::copyLibrarySelectionJson },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Copy Asset Path"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Copy the selected local reusable object file path."),
        &TemplateAssetLibraryDialog::copyReusableObjectPath },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Reveal Asset"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow",
            "Reveal the selected local reusable object file in the system file manager."),
        &TemplateAssetLibraryDialog::revealReusableObject },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Import Asset..."),
        QT_TRANSLATE_NOOP(
            "quorvel::MainWindow", "Import a reusable object .labelasset file into the local library."),
        &TemplateAssetLibraryDialog::importReusableObject },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export Asset..."),
        QT_TRANSLATE_NOOP("quorvel::MainWindow",
            "Export the selected local reusable object to a shareable .labelasset file."),
        &TemplateAssetLibraryDialog::exportReusableObject },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Duplicate Asset"),
        QT_TRANSLATE_NOOP(
            "quorvel::MainWindow", "Duplicate the selected local reusable object as a new variant."),
        &TemplateAssetLibraryDialog::duplicateReusableObject },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Update Asset"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow",
            "Replace the selected local reusable object with the current document selection."),
        &TemplateAssetLibraryDialog::updateReusableObject },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Rename Local Asset"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Rename the selected local reusable object."),
        &TemplateAssetLibraryDialog::renameReusableObject },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Delete Local Asset"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Delete the selected local reusable object from disk."),
        &TemplateAssetLibraryDialog::deleteReusableObject },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Refresh Library"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Reload local reusable objects from disk."),
        &TemplateAssetLibraryDialog::refreshReusableObjectLibrary },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Validate Library"),
        QT_TRANSLATE_NOOP(
            "quorvel::MainWindow", "Validate local reusable object files before production use."),
        &TemplateAssetLibraryDialog::showReusableObjectLibraryValidation },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Copy Validation Report"),
        QT_TRANSLATE_NOOP(
            "quorvel::MainWindow", "Copy the local reusable object validation report to the clipboard."),
        &TemplateAssetLibraryDialog::copyReusableObjectLibraryReport },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Save Validation Report..."),
        QT_TRANSLATE_NOOP(
            "quorvel::MainWindow", "Save the local reusable object validation report as a text file."),
        &TemplateAssetLibraryDialog::saveReusableObjectLibraryReport },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Open Local Folder"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Open the local reusable object folder."),
        &TemplateAssetLibraryDialog::openReusableObjectFolder },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Open Plugin Folder"), nullptr,
        &TemplateAssetLibraryDialog::openLibraryCatalogFolder },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Close"), nullptr, &TemplateAssetLibraryDialog::accept },
};

namespace {

// A value as the details pane writes it: arrays and objects as compact JSON, numbers in
// shortest form, null as nothing.
QString detailValueText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Double:
        // The shortest form that reads back as the same number: 0.1 stays 0.1, and 50.0 is written
        // as 50.
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::String:
        return value.toString();
    default:
        return QString();
    }
}

// Collects the short texts that end the summary line: page size, features, keywords, production
// data and variables, in that order. A member that is absent or of another type reads as an empty
// array, object or text and adds nothing. An empty entry thus gives an empty list, and the caller
// then leaves out the separator.
QStringList entryFacts(const QJsonObject &entry)
{
    QStringList facts;
    const QJsonArray size = entry.value(QStringLiteral("pageSizeMm")).toArray();
    // Width and height are both needed; a shorter array adds nothing. The sizes are rounded to
    // whole millimetres for display, so [99.6, 50] reads "100 x 50 mm".
    if (size.size() >= 2) {
        facts << LibraryTexts::tr("%1 x %2 mm")
                     .arg(QString::number(size.at(0).toDouble(), 'f', 0),
                         QString::number(size.at(1).toDouble(), 'f', 0));
    }
    for (const QJsonValue &feature : entry.value(QStringLiteral("features")).toArray())
        facts << feature.toString();
    for (const QJsonValue &keyword : entry.value(QStringLiteral("keywords")).toArray())
        facts << keyword.toString();
    const QJsonObject production = entry.value(QStringLiteral("production")).toObject();
    if (!production.isEmpty()) {
        if (production.value(QStringLiteral("shortRun")).toBool())
            facts << LibraryTexts::tr("short-run");
        // An absent, fractional or non-numeric limit reads as 0 and, like a negative one, is left
        // out.
        const qint64 maxLabels = production.value(QStringLiteral("maxLabels")).toInteger();
        if (maxLabels > 0)
            facts << LibraryTexts::tr("max %1 labels").arg(maxLabels);
        const QString workflow = production.value(QStringLiteral("colorWorkflow")).toString();
        if (!workflow.isEmpty())
            facts << workflow;
        QStringList printers;
        for (const QJsonValue &printer : production.value(QStringLiteral("targetPrinters")).toArray())
            printers << printer.toString();
        if (!printers.isEmpty())
            facts << LibraryTexts::tr("printers: %1").arg(printers.join(QStringLiteral(", ")));
    }
    // Variables are written as placeholders, so one named sku appears as ${sku} and can be told
    // from a feature or keyword.
    for (const QJsonValue &variable : entry.value(QStringLiteral("variables")).toArray())
        facts << QStringLiteral("${%1}").arg(variable.toString());
    return facts;
}

// A row is visible when the needle is empty, a child is visible, or its own texts match; every
// descendant is decided on its own.
bool applyFilter(QTreeWidgetItem *item, const QString &needle)
{
    // The recursive call below must stand left of the ||. The other way round, the first visible
    // child would end the evaluation, and the siblings after it would keep the hidden state of an
    // earlier search.
    bool childVisible = false;
    for (int i = 0; i < item->childCount(); ++i)
        childVisible = applyFilter(item->child(i), needle) || childVisible;
    // Besides the three columns, the text stored with the row is searched, so words that stand
    // only in the entry's data find it too. The line feeds keep the end of one text and the start
    // of the next from matching together as one word.
    const QString haystack = item->text(0) + QLatin1Char('\n') + item->text(1) + QLatin1Char('\n')
        + item->text(2) + QLatin1Char('\n') + item->data(0, Qt::UserRole).toString();
    const bool visible = needle.isEmpty() || childVisible || haystack.contains(needle, Qt::CaseInsensitive);
    item->setHidden(!visible);
    return visible;
}

} // namespace

TemplateAssetLibraryDialog::TemplateAssetLibraryDialog(
    const LibraryHost &host, const QString &catalogPath, const QJsonObject &catalog, QWidget *parent)
    : QDialog(parent)
    , mHost(host)
    , mCatalogPath(catalogPath)
{
    setWindowTitle(LibraryTexts::tr("Template & Asset Library"));
    resize(1040, 680);

    auto *layout = new QVBoxLayout(this);
    mSearch = new QLineEdit(this);
    mSearch->setPlaceholderText(LibraryTexts::tr("Search templates, assets, industries, features..."));
    layout->addWidget(mSearch);

    auto *area = new QHBoxLayout;
    mTree = new QTreeWidget(this);
    mTree->setColumnCount(3);
    mTree->setHeaderLabels(
        { LibraryTexts::tr("Catalog"), LibraryTexts::tr("Type"), LibraryTexts::tr("Industry") });
    mTree->setSelectionMode(QAbstractItemView::SingleSelection);
    area->addWidget(mTree, 2);
    auto *panel = new QWidget(this);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    mSummary = new QLabel(panel);
    mSummary->setWordWrap(true);
    mDetails = new QPlainTextEdit(panel);
    mDetails->setReadOnly(true);
    panelLayout->addWidget(mSummary);
    panelLayout->addWidget(mDetails, 1);
    area->addWidget(panel, 3);
    layout->addLayout(area, 1);

    QList<QAbstractButton *> grid;
    for (int i = 0; i < ButtonCount; ++i) {
        const ButtonSpec &spec = kButtonSpecs[i];
        mButtons[i] = new QPushButton(LibraryTexts::tr(spec.text), this);
        // Push buttons in a QDialog are auto-default, so Enter in the search field would otherwise
        // click one of them.
        mButtons[i]->setAutoDefault(false);
        if (spec.toolTip)
            mButtons[i]->setToolTip(LibraryTexts::tr(spec.toolTip));
        connect(mButtons[i], &QPushButton::clicked, this, spec.run);
        if (i != Close)
            grid.append(mButtons[i]);
    }
    // Over twenty buttons in one row would make the dialog far wider than a laptop screen.
    addButtonGrid(layout, grid, 5);
    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(mButtons[Close]);
    layout->addLayout(closeRow);

    // The row that holds the local objects is kept because refreshLocalBranch reloads just that
    // branch, so it must stay in the tree as long as the dialog lives. The tree is filled before
    // its signal is connected, so no details are written while it is still being built.
    mLocalRow = fillLibraryTree(mTree, catalog);
    mTree->expandAll();
    mTree->resizeColumnToContents(0);
    mTree->resizeColumnToContents(1);

    connect(mSearch, &QLineEdit::textChanged, this, &TemplateAssetLibraryDialog::filterLibraryTree);
    connect(mTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        libraryEntryDetailsText(current);
        updateLibraryButtons();
    });
    updateLibraryButtons();
    // Making the first row current fires currentItemChanged, which writes the first summary and
    // details, so this has to come after the connection above.
    if (mTree->topLevelItemCount() > 0)
        mTree->setCurrentItem(mTree->topLevelItem(0));
    updateLibraryButtons();
    // Names and values in it come from records, files and plug-ins.
    showLabelsAsPlainText(this);
}

TemplateAssetLibraryDialog::~TemplateAssetLibraryDialog() = default;

void TemplateAssetLibraryDialog::filterLibraryTree()
{
    // Spaces around the text are dropped, so a search of spaces alone counts as empty and shows
    // every row again.
    const QString needle = mSearch->text().trimmed();
    for (int i = 0; i < mTree->topLevelItemCount(); ++i)
        applyFilter(mTree->topLevelItem(i), needle);
}

// Writes the summary line and the details pane for a row. The tree reports a null row when nothing
// is current any more; both are then cleared, so no text of an earlier entry stays behind.
void TemplateAssetLibraryDialog::libraryEntryDetailsText(QTreeWidgetItem *current)
{
    if (!current) {
        mSummary->clear();
        mDetails->clear();
        return;
    }
    const QJsonObject entry = selectedLibraryEntry(mTree);
    const QStringList facts = entryFacts(entry);
    const QString yes = LibraryTexts::tr("yes");
    const QString no = LibraryTexts::tr("no");
    // All five texts go into one arg() call, which fills the placeholders in a single pass; in a
    // chain of calls, a %2 inside a catalog name would itself be replaced. Without facts the last
    // text is empty, and the line ends with no stray separator.
    mSummary->setText(
        LibraryTexts::tr("%1 | %2 | Create label: %3 | Insert asset: %4%5")
            .arg(current->text(0), current->text(1), libraryEntryHasPageSize(entry) ? yes : no,
                libraryEntryCanInsert(entry) ? yes : no,
                facts.isEmpty() ? QString() : QStringLiteral(" | %1").arg(facts.join(QStringLiteral(", ")))));

    const QString stored = current->data(0, Qt::UserRole).toString();
    const QJsonDocument doc = QJsonDocument::fromJson(stored.toUtf8());
    // Stored text that is not a JSON object is shown as it stands; an object is split into one
    // line per member.
    if (!doc.isObject()) {
        mDetails->setPlainText(stored);
        return;
    }
    QStringList lines;
    // QJsonObject keeps its keys sorted, so the lines come in key order, not in the order of the
    // catalog file.
    const QJsonObject object = doc.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        lines << QStringLiteral("%1: %2").arg(it.key(), detailValueText(it.value()));
    mDetails->setPlainText(lines.join(QLatin1Char('\n')));
}

// Works out the state of every button afresh and sets them all, so it can be called at any time
// once the tree and the buttons exist.
void TemplateAssetLibraryDialog::updateLibraryButtons()
{
    const QJsonObject entry = selectedLibraryEntry(mTree);
    const bool reusable = isLocalReusableObjectEntry(entry);
    const bool folder = !reusableObjectsFolder().isEmpty();
    const model::Model *model = mHost.currentModel();
    // This is the selection in the open document, not in the tree; Save Selection and Update Asset
    // depend on it. Without a document it counts as empty.
    const bool selection = model && !model->isSelectionEmpty();
    const QJsonArray variables = entry.value(QStringLiteral("variables")).toArray();
    const bool hasVariables = !variables.isEmpty();
    // A sample needs names as well as values: variables alone still allow the CSV header, but
    // sampleValues without variables enables neither sample button.
    const bool hasSamples = hasVariables && entry.value(QStringLiteral("sampleValues")).isObject();

    // One value per button, in the order of kButtonSpecs. Counted from 0, value 13 is "reusable &&
    // selection" and belongs to Update Asset, which needs a local object to replace and document
    // objects to replace it with. The array has a fixed size, so a value left out would not stop
    // the build: those after it move up and the last becomes false.
    const bool enabled[ButtonCount] = {
        // A build without a way to open a new document has no Create Label; an operator who may
        // not design neither creates nor inserts.
        libraryEntryHasPageSize(entry) && bool(mHost.newLabelWindowFromTemplate) && mHost.designAllowed(),
        libraryEntryCanInsert(entry) && mHost.designAllowed(),
        selection,
        !entry.isEmpty(),
        hasVariables,
        hasSamples,
        hasSamples,
        !entry.isEmpty(),
        reusable,
        reusable,
        folder,
        reusable,
        reusable,
        reusable && selection,
        reusable,
        reusable,
        folder,
        folder,
        folder,
        folder,
        folder,
        true,
        true,
    };
    for (int i = 0; i < ButtonCount; ++i)
        mButtons[i]->setEnabled(enabled[i]);
}

void TemplateAssetLibraryDialog::createLabelFromLibraryTemplate()
{
    const QJsonObject entry = selectedLibraryEntry(mTree);
    const model::Template tmplate = libraryTemplateFromEntry(entry);
    if (tmplate.isNull()) {
        inform(LibraryTexts::tr("Template & Asset Library"),
            LibraryTexts::tr("Select a template entry with a page size first."));
        return;
    }
    // The conditions that enable the button are tested again, so the method does not depend on the
    // button's state; newLabelWindowFromTemplate must be set before it can be called.
    if (!mHost.newLabelWindowFromTemplate || !mHost.designAllowed())
        return;
    // The new document must exist before builtInLibraryTemplates, which is given both it and the
    // entry. When the host returns null, the dialog stays open with its selection.
    model::Model *document = mHost.newLabelWindowFromTemplate(tmplate);
    if (!document)
        return;
    builtInLibraryTemplates(document, entry);
    accept();
}

void TemplateAssetLibraryDialog::insertSelectedLibraryAsset()
{
    // The dialog closes only when the insertion reports success; otherwise it stays open and
    // another entry can be chosen.
    if (insertLibraryAsset(mHost, this, selectedLibraryEntry(mTree)))
        accept();
}

// Reloads the local objects under mLocalRow, then brings search, buttons and status up to date.
// The reload has to come first, because the filter and the button states are worked out from the
// rows now in the tree.
void TemplateAssetLibraryDialog::refreshLocalBranch(
    bool clearSearch, bool updateButtons, const QString &statusText)
{
    loadLocalReusableObjects(mLocalRow);
    if (clearSearch)
        mSearch->clear();
    // Needed even after clear(): the field signals only a change of its text, so clearing an
    // already empty search filters nothing. When the search is kept, this hides the reloaded rows
    // that do not match it.
    filterLibraryTree();
    if (updateButtons)
        updateLibraryButtons();
    mHost.status(statusText);
}

// Messages go through the host's dialogs, with this dialog as their parent, and not straight to
// QMessageBox; inform and askYesNo do the same.
QMessageBox::StandardButton TemplateAssetLibraryDialog::warn(const QString &title, const QString &text)
{
    return mHost.dialogs().message(QMessageBox::Warning, this, title, text);
}

QMessageBox::StandardButton TemplateAssetLibraryDialog::inform(const QString &title, const QString &text)
{
    return mHost.dialogs().message(QMessageBox::Information, this, title, text);
}

// Only an explicit Yes gives true; any other answer counts as a refusal, so a caller may go ahead
// on true alone.
bool TemplateAssetLibraryDialog::askYesNo(const QString &title, const QString &text)
{
    return mHost.dialogs().message(
               QMessageBox::Question, this, title, text, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

// Takes the library from search to dialog: find the catalog in the plugin folders, load it, show
// it. Either failure is reported over the host's window and ends the run before a dialog is built.
void runTemplateAssetLibrary(const LibraryHost &host)
{
    const QString title = LibraryTexts::tr("Template & Asset Library");
    const QString path = findLibraryCatalog(host.pluginSearchPaths);
    if (path.isEmpty()) {
        host.dialogs().message(QMessageBox::Warning, host.window, title,
            LibraryTexts::tr("Template & Asset Library catalog was not found in the plugin folders."));
        return;
    }
    QJsonObject catalog;
    QString message;
    // On failure the reason comes back in message and is shown as it is; catalog is used only
    // after success.
    if (!loadLibraryCatalog(path, &catalog, &message)) {
        host.dialogs().message(QMessageBox::Warning, host.window, title, message);
        return;
    }
    TemplateAssetLibraryDialog dialog(host, path, catalog, host.window);
    host.dialogs().exec(&dialog);
}

} // namespace quorvel::library
