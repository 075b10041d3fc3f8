/*
 * Builds the production ticket dialog and keeps its preview, readiness line and printer summary in
 * step with the fields. Widgets hold the state: form() copies them into one value, and readiness,
 * ticket JSON, reports and queue actions are computed from such a copy. Edits reach
 * refreshProductionTicket() through the connections made in connectChanges(), while
 * refreshProductionDataStatus() reads the data file and sets the record range. All widgets must
 * exist before those connections are made, because a refresh touches nearly every one of them.
 * Within a refresh the sheet feed lists are rebuilt first, since the summary and the form copy
 * read their current texts.
 */
#include "production/ProductionTicketDialog.h"

#include "production/OkiMediaProfiles.h"
#include "production/ProductionDataFiles.h"
#include "production/ProductionPackage.h"
#include "production/ProductionPreflight.h"
#include "production/ProductionPrompter.h"
#include "production/ProductionQueue.h"
#include "production/ProductionReadiness.h"
#include "production/ProductionReports.h"
#include "production/ProductionTexts_p.h"
#include "production/ProductionTicket.h"
#include "production/VersionSnapshot.h"

#include "operators/ToolFiles.h"
#include "output/PluginLookup.h"
#include "widgets/ButtonGrid.h"
#include "widgets/VerticalScrollArea.h"

#include "widgets/PlainText.h"
#include <talv/plugins/IPrinterProfilePlugin.h>
#include <talv/plugins/PluginGuard.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quorvel::production {

namespace {

// The neutral style marks a loaded printer profile and the warning style a missing or failing one.
// The readiness line uses warning, blocking and ready, so a change to the warning colour shows in
// both places.
const char *const kNeutralStyle = "QLabel { color: #334155; }";
const char *const kWarningStyle = "QLabel { color: #9a3412; font-weight: 600; }";
const char *const kBlockingStyle = "QLabel { color: #b91c1c; font-weight: 600; }";
const char *const kReadyStyle = "QLabel { color: #166534; font-weight: 600; }";

// Upper limit of both record boxes until a data file has been counted. applyRangeRule() then
// replaces it with the file's own record count, which may be lower or higher.
constexpr int kMaximumRecord = 500000;

// A row of several controls laid out side by side without margins.
QWidget *rowWidget(QWidget *parent, QHBoxLayout **layout)
{
    // The parent owns the row and the row owns its layout, so callers free neither. The layout
    // comes back through the out parameter, which lets buildForm() reuse one pointer for row after
    // row; a row must be filled before the next call overwrites that pointer.
    auto *row = new QWidget(parent);
    *layout = new QHBoxLayout(row);
    (*layout)->setContentsMargins(0, 0, 0, 0);
    return row;
}

QLabel *wrappedLabel(const QString &text, QWidget *parent)
{
    // Word wrap lets long status texts, such as a list of blocking issues, grow downwards instead
    // of forcing the dialog wider.
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// The reader names the separator by a keyword; the status line says it in the interface language.
QString separatorText(const QString &delimiterName)
{
    if (delimiterName == QLatin1String("semicolon"))
        return ProductionTexts::tr("semicolon", "CSV separator");
    if (delimiterName == QLatin1String("tab"))
        return ProductionTexts::tr("tab", "CSV separator");
    // Any keyword other than the two above, an empty one included, ends here and is shown as a
    // comma.
    return ProductionTexts::tr("comma", "CSV separator");
}

// Tries the preferences in order and selects the first one the list contains, else the first
// entry; an empty list is left alone. With the entries "A4" and "custom-sheet" and the preferences
// "A3", "A4", the first is not found and "A4" is selected.
void selectListed(QComboBox *combo, const QStringList &preferences)
{
    for (const QString &text : preferences) {
        const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // An empty preference means there is no wish. It is skipped even if the list holds an
        // entry with an empty text, which findText() would match.
        if (!text.isEmpty() && index >= 0) {
            combo->setCurrentIndex(index);
            return;
        }
    }
    if (combo->count() > 0)
        combo->setCurrentIndex(0);
}

} // namespace

// Looks up the printer plug-ins and delegates. Without a plug-in manager the map is empty, so the
// Target printer list offers only the "Other" entry.
ProductionTicketDialog::ProductionTicketDialog(
    const ProductionHost &host, talv::plugins::PluginManager *pluginManager, QWidget *parent)
    : ProductionTicketDialog(host, pluginManager,
        pluginManager ? printerProfilePluginsByModel(pluginManager) : PrinterPluginMap(), parent)
{ }

// The order of the steps matters: layout, form, preview, buttons, connections, then the first
// fill. Values set while building therefore trigger no refresh, and the calls at the end bring
// every derived text up to date once.
ProductionTicketDialog::ProductionTicketDialog(const ProductionHost &host,
    talv::plugins::PluginManager *pluginManager, const PrinterPluginMap &printerPlugins, QWidget *parent)
    : QDialog(parent)
    , mHost(host)
    , mPluginManager(pluginManager)
    , mPrinterPlugins(printerPlugins)
{
    setWindowTitle(ProductionTexts::tr("Production Job Ticket"));
    resize(900, 680);
    // Must be installed before buildButtons(), which fetches it back through layout() and casts it
    // to QVBoxLayout.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(wrappedLabel(
        ProductionTexts::tr(
            "Prepare a portable production ticket for short personalized color runs under 5000 labels."),
        this));
    // The form is taller than a laptop screen leaves room for: it scrolls above the preview.
    auto *formWidget = new QWidget(this);
    mForm = new QFormLayout(formWidget);
    mForm->setContentsMargins(0, 0, 0, 0);
    auto *formArea = new VerticalScrollArea(this);
    formArea->setMinimumContentHeight(180);
    layout->addWidget(formArea, 2);
    buildForm();
    formArea->setWidget(formWidget);

    // Created before connectChanges() because each ticket refresh writes its JSON here.
    mPreview = new QPlainTextEdit(this);
    mPreview->setReadOnly(true);
    mPreview->setMinimumHeight(120);
    layout->addWidget(mPreview, 1);
    buildButtons();
    connectChanges();

    // Media come first because the ticket contains the selected profile; the data status comes
    // next because it sets the record range and the data sample, which the ticket also takes over.
    reloadMedia();
    refreshProductionDataStatus();
    refreshProductionTicket();
    // Names and values in it come from records, files and plug-ins.
    showLabelsAsPlainText(this);
}

ProductionTicketDialog::~ProductionTicketDialog() = default;

// Creates the input rows in display order and gives them starting values. Rows that are shown or
// hidden later keep their row widget in a member, as the form layout finds a row by that widget.
void ProductionTicketDialog::buildForm()
{
    mQuantity = new QSpinBox(this);
    // The lower bound of 1 rules out an empty run, so the code that reads the quantity never gets
    // zero from this box.
    mQuantity->setRange(1, kShortRunLimit);
    mQuantity->setValue(500);
    mQuantity->setSuffix(ProductionTexts::tr(" labels"));
    mForm->addRow(ProductionTexts::tr("Quantity"), mQuantity);

    mTargetPrinter = new QComboBox(this);
    // Each entry's data is the value the files carry; the text is for the eye.
    for (const QString &model : mPrinterPlugins.keys())
        mTargetPrinter->addItem(model, model);
    // Added after the plug-in models, so the list is never empty. The visible text is translated
    // while the data stays the fixed word that form() puts into the files.
    mTargetPrinter->addItem(ProductionTexts::tr(kOtherPrinter), QString::fromLatin1(kOtherPrinter));
    const int preferred
        = mTargetPrinter->findText(QStringLiteral("OKI Pro1050"), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Falls back to the first entry when the preferred model has no plug-in; with no plug-ins at
    // all that is "Other".
    mTargetPrinter->setCurrentIndex(preferred >= 0 ? preferred : 0);
    mForm->addRow(ProductionTexts::tr("Target printer"), mTargetPrinter);

    mRoute = new QComboBox(this);
    // Told apart by position (ProductionRoute); a render job maps it to its output route.
    for (int route = 0; productionRouteSourceText(route); ++route)
        mRoute->addItem(ProductionTexts::tr(productionRouteSourceText(route)));
    mRoute->setCurrentIndex(0);
    mForm->addRow(ProductionTexts::tr("Production route"), mRoute);

    QHBoxLayout *row = nullptr;
    QWidget *scheduleRow = rowWidget(this, &row);
    mSchedule = new QCheckBox(ProductionTexts::tr("Schedule"), scheduleRow);
    // Proposes one hour from now: a dialog opened at 09:15 shows 10:15. The value is kept while
    // scheduling is off, and form() passes it on together with the flag that says whether it
    // counts.
    mNotBefore = new QDateTimeEdit(QDateTime::currentDateTime().addSecs(3600), scheduleRow);
    mNotBefore->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
    mNotBefore->setCalendarPopup(true);
    // Matches the unchecked Schedule box; the toggled handler in connectChanges() keeps the two in
    // step from then on.
    mNotBefore->setEnabled(false);
    row->addWidget(mSchedule);
    row->addWidget(mNotBefore);
    row->addStretch(1);
    mForm->addRow(ProductionTexts::tr("Not before"), scheduleRow);

    QWidget *mediaRow = rowWidget(this, &row);
    mMedia = new QComboBox(mediaRow);
    mCustomMedia = new QLineEdit(mediaRow);
    mCustomMedia->setPlaceholderText(
        ProductionTexts::tr("Custom media/profile, e.g. gloss PP 76x51, die-cut roll"));
    row->addWidget(mMedia, 1);
    row->addWidget(mCustomMedia, 1);
    mForm->addRow(ProductionTexts::tr("Media"), mediaRow);

    // Kept in a member because refreshProductionTicket() shows or hides the whole row with the
    // chosen printer.
    mOkiRow = rowWidget(this, &row);
    mOkiStatus = new QLabel(mOkiRow);
    mOkiStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *copyExample = new QPushButton(ProductionTexts::tr("Copy Example"), mOkiRow);
    // Object names give button() a key that does not change with the interface language.
    copyExample->setObjectName(QStringLiteral("copyExampleButton"));
    auto *openFolder = new QPushButton(ProductionTexts::tr("Open Folder..."), mOkiRow);
    openFolder->setObjectName(QStringLiteral("openOkiFolderButton"));
    row->addWidget(mOkiStatus, 1);
    row->addWidget(copyExample);
    row->addWidget(openFolder);
    mButtons << copyExample << openFolder;
    mForm->addRow(ProductionTexts::tr("OKI media profiles"), mOkiRow);
    connect(copyExample, &QPushButton::clicked, this, [this] {
        // The callback rebuilds the ticket afterwards, since copying the example can change the
        // media list the ticket reads from.
        copyOkiMediaProfileExample(
            this, mMedia, mPrinterPlugins, mTargetPrinter, mOkiStatus, [this] { refreshProductionTicket(); });
    });
    connect(openFolder, &QPushButton::clicked, this, [this] { openOkiMediaProfilesFolder(this); });

    mSheetFeedRow = rowWidget(this, &row);
    // Both lists start empty; refreshSheetFeedLists() fills them from the media and the printer
    // once a sheet-fed model is selected.
    mFeedSource = new QComboBox(mSheetFeedRow);
    mFeedSource->setToolTip(
        ProductionTexts::tr("Paper source for sheet-fed printers such as OKI C651/C844."));
    mPageFormat = new QComboBox(mSheetFeedRow);
    mPageFormat->setToolTip(
        ProductionTexts::tr("Sheet format for sheet-fed printers such as OKI C651/C844."));
    row->addWidget(new QLabel(ProductionTexts::tr("Source"), mSheetFeedRow));
    row->addWidget(mFeedSource, 1);
    row->addWidget(new QLabel(ProductionTexts::tr("Format"), mSheetFeedRow));
    row->addWidget(mPageFormat, 1);
    mForm->addRow(ProductionTexts::tr("Sheet feed"), mSheetFeedRow);

    mPrinterProfile = wrappedLabel(ProductionTexts::tr("No printer profile loaded."), this);
    mForm->addRow(ProductionTexts::tr("Printer profile"), mPrinterProfile);

    // Read afresh at every opening and never written back.
    mOperator
        = new QLineEdit(QSettings().value(QStringLiteral("UsersRoles/activeOperator")).toString(), this);
    mOperator->setPlaceholderText(ProductionTexts::tr("Operator or workstation"));
    mForm->addRow(ProductionTexts::tr("Operator"), mOperator);

    QWidget *proofRow = rowWidget(this, &row);
    mRequireBat = new QCheckBox(ProductionTexts::tr("Require approved BAT"), proofRow);
    mRequireBat->setChecked(true);
    mProofPath = new QLineEdit(proofRow);
    mProofPath->setPlaceholderText(ProductionTexts::tr("Approved proof JSON from Tools > Proof Approval"));
    auto *proofBrowse = new QPushButton(ProductionTexts::tr("Browse..."), proofRow);
    // The proof and data rows both have a "Browse..." button, so the text alone could not tell
    // them apart in button().
    proofBrowse->setObjectName(QStringLiteral("proofBrowseButton"));
    mButtons << proofBrowse;
    row->addWidget(mRequireBat);
    row->addWidget(mProofPath, 1);
    row->addWidget(proofBrowse);
    mForm->addRow(ProductionTexts::tr("Proof approval"), proofRow);
    connect(proofBrowse, &QPushButton::clicked, this, [this] {
        chooseFile(mProofPath, ProductionTexts::tr("Select Approved BAT Proof"),
            ProductionTexts::tr("Proof approval JSON (*.proof.json *.json);;All files (*)"));
    });

    QWidget *dataRow = rowWidget(this, &row);
    mDataFile = new QLineEdit(dataRow);
    mDataFile->setPlaceholderText(ProductionTexts::tr("CSV / Excel / JSON data file used for this run"));
    auto *dataBrowse = new QPushButton(ProductionTexts::tr("Browse..."), dataRow);
    dataBrowse->setObjectName(QStringLiteral("dataBrowseButton"));
    mButtons << dataBrowse;
    row->addWidget(mDataFile, 1);
    row->addWidget(dataBrowse);
    mForm->addRow(ProductionTexts::tr("Data file"), dataRow);
    connect(dataBrowse, &QPushButton::clicked, this, [this] {
        chooseFile(mDataFile, ProductionTexts::tr("Select Production Data"),
            ProductionTexts::tr("Data files (*.csv *.xlsx *.json);;CSV files (*.csv);;Excel files (*.xlsx);;"
                                "JSON files (*.json);;All files (*)"));
    });

    mDataStatus = wrappedLabel(ProductionTexts::tr("No variable data file selected."), this);
    mForm->addRow(ProductionTexts::tr("Data status"), mDataStatus);
    // Written by refreshProductionDataStatus() and read back by form(), so its text is part of the
    // ticket data as well as a display.
    mDataSample = new QPlainTextEdit(this);
    mDataSample->setReadOnly(true);
    mDataSample->setMaximumHeight(90);
    mDataSample->setPlaceholderText(ProductionTexts::tr("CSV header and first record preview"));
    mForm->addRow(ProductionTexts::tr("Data sample"), mDataSample);

    QWidget *recordsRow = rowWidget(this, &row);
    mFirst = new QSpinBox(recordsRow);
    mLast = new QSpinBox(recordsRow);
    for (QSpinBox *spin : { mFirst, mLast }) {
        // Records are counted from 1 and both ends are included. The starting range 1 to 1 is
        // widened to the whole file by applyRangeRule() when a file with records is read.
        spin->setRange(1, kMaximumRecord);
        spin->setValue(1);
    }
    row->addWidget(new QLabel(ProductionTexts::tr("First"), recordsRow));
    row->addWidget(mFirst);
    row->addWidget(new QLabel(ProductionTexts::tr("Last"), recordsRow));
    row->addWidget(mLast);
    row->addStretch(1);
    mForm->addRow(ProductionTexts::tr("Records"), recordsRow);

    // Only a starting text; the constructor's first refresh replaces it with an estimate taken
    // from the quantity and record boxes.
    mEstimate = wrappedLabel(ProductionTexts::tr("Estimated labels: 500 / 5000. Short-run target OK."), this);
    mForm->addRow(ProductionTexts::tr("Run estimate"), mEstimate);
    mReadiness = wrappedLabel(ProductionTexts::tr("Ready for production queue."), this);
    mForm->addRow(ProductionTexts::tr("Readiness"), mReadiness);

    mNotes = new QPlainTextEdit(this);
    mNotes->setMaximumHeight(90);
    mNotes->setPlaceholderText(ProductionTexts::tr(
        "Operator notes: proof required, substrate batch, calibration, delivery, reprint reason..."));
    mForm->addRow(ProductionTexts::tr("Notes"), mNotes);
}

// Creates the command buttons through one helper. Each action runs at click time and calls form()
// or actionContext() then, so it works on the values of that moment and not on those present when
// the button was made.
void ProductionTicketDialog::buildButtons()
{
    QList<QAbstractButton *> grid;
    const auto add = [this, &grid](const QString &text, const std::function<void()> &action) {
        auto *button = new QPushButton(text, this);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a line
        // edit could then press one of these commands, for example one that queues a job.
        button->setAutoDefault(false);
        grid.append(button);
        // mButtons is the list button() searches, so a button left out of it cannot be found
        // there.
        mButtons.append(button);
        connect(button, &QPushButton::clicked, this, action);
        return button;
    };
    // Copies the preview exactly as shown, including the job id made at the last refresh. Building
    // the ticket again here would give the clipboard a different id from the one on screen.
    add(ProductionTexts::tr("Copy JSON"),
        [this] { QGuiApplication::clipboard()->setText(mPreview->toPlainText()); });
    add(ProductionTexts::tr("Copy Data Sample"),
        [this] { copyText(mDataSample->toPlainText(), ProductionTexts::tr("Data sample copied")); });
    add(ProductionTexts::tr("Copy Readiness"), [this] {
        // Evaluated anew from the fields, unlike the JSON copy, which takes the text already on
        // screen.
        copyText(productionReadinessText(form()), ProductionTexts::tr("Production readiness copied"));
    });
    add(ProductionTexts::tr("Save Readiness..."), [this] { saveReadinessReport(actionContext()); });
    add(ProductionTexts::tr("Copy Preflight"), [this] {
        copyText(QString::fromUtf8(operators::indentedJson(buildProductionPreflight(form()))),
            ProductionTexts::tr("Production preflight copied"));
    });
    add(ProductionTexts::tr("Save Preflight..."), [this] { savePreflightJson(actionContext()); });
    add(ProductionTexts::tr("Copy Version Snapshot"), [this] {
        copyText(QString::fromUtf8(operators::indentedJson(buildVersionSnapshotJson(form()))),
            ProductionTexts::tr("Version snapshot copied"));
    });
    add(ProductionTexts::tr("Save Version Snapshot..."), [this] { saveVersionSnapshot(actionContext()); });
    add(ProductionTexts::tr("Save JSON..."), [this] { saveProductionTicketJson(actionContext()); });
    add(ProductionTexts::tr("Save Package..."), [this] { writeProductionPackage(actionContext()); });
    add(ProductionTexts::tr("Queue Ticket"), [this] { queueProductionTicket(actionContext()); });
    add(ProductionTexts::tr("Queue Render Job"), [this] { queueRenderJob(actionContext()); });
    // A main window without these commands leaves their buttons visibly unavailable.
    add(ProductionTexts::tr("Separations Preview..."), [this] {
        mHost.separationPreview();
    })->setEnabled(bool(mHost.separationPreview));
    add(ProductionTexts::tr("Hotfolder Manager..."), [this] {
        mHost.hotfolderManager();
    })->setEnabled(bool(mHost.hotfolderManager));
    // Fifteen buttons in one row would make the dialog twice as wide as a laptop screen.
    QPushButton *close = add(ProductionTexts::tr("Close"), [this] { accept(); });
    // Takes Close out of the command grid to give it a right-aligned row of its own. It stays in
    // mButtons, so button() still finds it.
    grid.removeAll(close);
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    addButtonGrid(layout, grid, 5);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(close);
    layout->addLayout(row);
}

// Connects the fields to the refreshes that depend on them. Most need only the ticket rebuilt; a
// new printer also reloads the media, and the data file and record boxes also have the file read
// again.
void ProductionTicketDialog::connectChanges()
{
    const auto ticket = [this] { refreshProductionTicket(); };
    connect(mQuantity, qOverload<int>(&QSpinBox::valueChanged), this, ticket);
    // The media list depends on the printer, so it is reloaded before the ticket reads the
    // selected profile.
    connect(mTargetPrinter, &QComboBox::currentTextChanged, this, [this] {
        reloadMedia();
        refreshProductionTicket();
    });
    connect(mRoute, &QComboBox::currentTextChanged, this, ticket);
    connect(mSchedule, &QCheckBox::toggled, this, [this](bool on) {
        mNotBefore->setEnabled(on);
        refreshProductionTicket();
    });
    connect(mNotBefore, &QDateTimeEdit::dateTimeChanged, this, ticket);
    // The feed and format lists are also rebuilt by the refresh connected here;
    // refreshSheetFeedLists() blocks their signals meanwhile, or each refresh would start another.
    for (QComboBox *combo : { mMedia, mFeedSource, mPageFormat })
        connect(combo, &QComboBox::currentTextChanged, this, ticket);
    for (QLineEdit *edit : { mCustomMedia, mOperator, mProofPath })
        connect(edit, &QLineEdit::textChanged, this, ticket);
    connect(mRequireBat, &QCheckBox::toggled, this, ticket);
    connect(mDataFile, &QLineEdit::textChanged, this, [this] {
        refreshProductionTicket();
        refreshProductionDataStatus();
    });
    connect(mNotes, &QPlainTextEdit::textChanged, this, ticket);
    connect(mFirst, qOverload<int>(&QSpinBox::valueChanged), this, [this] {
        // Pushes the other end along instead of refusing the edit: with 10 to 20 selected, raising
        // First to 25 gives 25 to 25. The nested signal from Last finds the order already right,
        // so the two handlers do not chase each other.
        if (mLast->value() < mFirst->value())
            mLast->setValue(mFirst->value());
        reloadMedia();
        refreshProductionDataStatus();
        refreshProductionTicket();
    });
    connect(mLast, qOverload<int>(&QSpinBox::valueChanged), this, [this] {
        // The mirror case: with 10 to 20 selected, lowering Last to 5 moves First to 5 too.
        if (mLast->value() < mFirst->value())
            mFirst->setValue(mLast->value());
        refreshProductionDataStatus();
        refreshProductionTicket();
    });
}

// Every reload goes through here with the same widgets, so the media list and the OKI status label
// are updated together.
void ProductionTicketDialog::reloadMedia()
{
    loadExternalOkiMediaProfiles(mMedia, mPrinterPlugins, mTargetPrinter, mOkiStatus);
}

// Takes a copy of all the fields and changes nothing, so it can be called as often as needed. Code
// that needs consistent results from several builders should pass them one copy, as
// refreshProductionTicket() does.
ProductionTicketForm ProductionTicketDialog::form() const
{
    ProductionTicketForm form;
    form.document = mHost.currentModel();
    form.quantity = mQuantity->value();
    // Uses the entry's data and not its text, so "Other" stays the same word in the files whatever
    // the interface language.
    form.targetPrinter = mTargetPrinter->currentData().toString();
    form.printerPlugins = mPrinterPlugins;
    form.routeIndex = mRoute->currentIndex();
    // This is the translated text as displayed; the index above is what identifies the route
    // independently of language.
    form.routeText = mRoute->currentText();
    form.scheduleEnabled = mSchedule->isChecked();
    form.scheduleTime = mNotBefore->dateTime();
    form.customMediaText = mCustomMedia->text();
    // With no entry selected the profile stays unset, which readers can tell apart from a profile
    // with empty fields.
    if (mMedia->currentIndex() >= 0)
        form.mediaProfile = mMedia->currentData().value<talv::plugins::MediaProfile>();
    form.feedSourceText = mFeedSource->currentText();
    form.pageFormatText = mPageFormat->currentText();
    form.operatorText = mOperator->text();
    form.requireApprovedBat = mRequireBat->isChecked();
    form.proofPath = mProofPath->text();
    form.dataFilePath = mDataFile->text();
    form.dataSampleText = mDataSample->toPlainText();
    form.recordFirst = mFirst->value();
    form.recordLast = mLast->value();
    // The boxes' enabled state doubles as the flag for a usable range: setRangeEnabled() turns
    // both on only after records were counted, and off for an empty, missing or unsupported file.
    form.recordRangeEnabled = mFirst->isEnabled() && mLast->isEnabled();
    // After a file has been counted this is its record count, because applyRangeRule() sets the
    // maximum to it.
    form.recordMaximum = mFirst->maximum();
    form.notesText = mNotes->toPlainText();
    form.pluginManager = mPluginManager;
    return form;
}

// Packs what the save and queue actions need. The host pointer and both callbacks refer to this
// dialog, so a context must not outlive it; the form callback reads the fields each time it is
// called, so a later call sees later edits.
TicketActionContext ProductionTicketDialog::actionContext()
{
    TicketActionContext context;
    context.dialog = this;
    context.host = &mHost;
    context.pluginManager = mPluginManager;
    context.form = [this] { return form(); };
    // After a refusal the file is read again too: the refusal may be that it changed.
    context.refreshTicket = [this] {
        refreshProductionDataStatus();
        refreshProductionTicket();
    };
    return context;
}

bool ProductionTicketDialog::isSheetFeedRowVisible() const
{
    // The row widget serves as the key, so the answer stays right if rows are added or moved.
    return mForm->isRowVisible(mSheetFeedRow);
}

bool ProductionTicketDialog::isOkiMediaRowVisible() const
{
    return mForm->isRowVisible(mOkiRow);
}

// Searches object names first, then the visible text of buttons without a name.
// "proofBrowseButton" finds the proof row's button, while "Browse..." yields null because both
// such buttons are named. Texts are compared as displayed, hence in the interface language.
QPushButton *ProductionTicketDialog::button(const QString &nameOrText) const
{
    for (QPushButton *button : mButtons) {
        if (button->objectName() == nameOrText)
            return button;
    }
    for (QPushButton *button : mButtons) {
        if (button->objectName().isEmpty() && button->text() == nameOrText)
            return button;
    }
    return nullptr;
}

void ProductionTicketDialog::copyText(const QString &text, const QString &statusMessage)
{
    QGuiApplication::clipboard()->setText(text);
    // Tells the user through the host's status, as a clipboard change is otherwise invisible.
    mHost.status(statusMessage);
}

void ProductionTicketDialog::chooseFile(QLineEdit *field, const QString &title, const QString &filter)
{
    const QString chosen = ProductionPrompter::current().openFileName(this, title, QDir::homePath(), filter);
    // An empty result means the choice was cancelled and keeps the old path. A new path triggers
    // textChanged, which refreshes the dialog, so no explicit refresh is needed here.
    if (!chosen.isEmpty())
        field->setText(chosen);
}

// Both boxes are switched together because form() reports a usable range only when both are
// enabled.
void ProductionTicketDialog::setRangeEnabled(bool enabled)
{
    mFirst->setEnabled(enabled);
    mLast->setEnabled(enabled);
}

// Fits the range to a file with at least one record; callers deal with a count of zero themselves.
// For 40 records the starting range 1 to 1 becomes 1 to 40, and 5 to 30 stays as it is. Going from
// 25 to 30 to a file of 10 records gives 10 to 10, as both ends are clamped.
void ProductionTicketDialog::applyRangeRule(int recordCount)
{
    // Each step may notify at once (a maximum below the value changes the value too); the nested
    // passes find the values already in range, so the end state is that of one pass.
    setRangeEnabled(true);
    mFirst->setMaximum(recordCount);
    mLast->setMaximum(recordCount);
    if (mFirst->value() > recordCount)
        mFirst->setValue(recordCount);
    // A Last of 1 is taken as not chosen yet and becomes the whole file; for a file with a single
    // record that is 1 again.
    if (mLast->value() < 2 || mLast->value() > recordCount)
        mLast->setValue(recordCount);
    // Keeps the range from running backwards: First 20 with Last 5 ends as 20 to 20.
    if (mLast->value() < mFirst->value())
        mLast->setValue(mFirst->value());
}

// Reads the data file again on each call and picks a reader by suffix. Every path sets the status
// text, the sample and the enabled state of the range, then updates the estimate, so nothing is
// left over from an earlier file.
void ProductionTicketDialog::refreshProductionDataStatus()
{
    const QString path = mDataFile->text().trimmed();
    // Runs last on each path because the estimate reads the record boxes, which must have their
    // final values and enabled state by then.
    const auto finish = [this] { updateShortRunEstimate(mQuantity, mFirst, mLast, mEstimate); };
    if (path.isEmpty()) {
        mDataStatus->setText(ProductionTexts::tr("No variable data file selected."));
        mDataSample->clear();
        setRangeEnabled(false);
        finish();
        return;
    }
    const QFileInfo file(path);
    if (!file.exists()) {
        mDataStatus->setText(
            ProductionTexts::tr("Data file not found. The path will still be stored in the job."));
        mDataSample->clear();
        setRangeEnabled(false);
        finish();
        return;
    }

    // Lower case makes "RUN.CSV" count as CSV; only the part after the last dot matters, so
    // "run.2.csv" does too.
    const QString suffix = file.suffix().toLower();
    if (suffix == QLatin1String("csv")) {
        const CsvDataRecords csv = readCsvDataRecords(path);
        // A read error is checked before the count, so a failed read is not reported as a file
        // without records.
        if (!csv.error.isEmpty()) {
            mDataStatus->setText(csv.error);
            mDataSample->clear();
            setRangeEnabled(false);
        } else if (csv.recordCount == 0) {
            mDataStatus->setText(
                ProductionTexts::tr("CSV found, but no data records were detected after the header row."));
            // The fixed range 1 to 1 is passed because the record boxes mean nothing for a file
            // without records and are disabled next.
            describeDataSample(mDataSample, csv, 1, 1);
            setRangeEnabled(false);
        } else {
            // Must precede the sample: clamping may move First and Last, and the sample should
            // describe the range that will really be used.
            applyRangeRule(csv.recordCount);
            describeDataSample(mDataSample, csv, mFirst->value(), mLast->value());
            // The count fills %n and selects the plural form; the two arg() calls fill the column
            // count and the separator. 120 records in 4 columns read as 120 detected, 4 columns,
            // semicolon separated.
            mDataStatus->setText(
                ProductionTexts::tr("%n CSV record(s) detected. %1 column(s), %2 separated. Queue "
                                    "Render Job will only include the selected range.",
                    nullptr, csv.recordCount)
                    .arg(csv.columnCount)
                    .arg(separatorText(csv.delimiterName)));
        }
    } else if (suffix == QLatin1String("json")) {
        const JsonDataRecords json = readJsonDataRecords(path);
        if (json.recordCount == 0) {
            // The reader's own message wins when there is one; the general text covers a file that
            // was read but holds no object records.
            mDataStatus->setText(json.error.isEmpty()
                    ? ProductionTexts::tr("JSON found, but no object records were detected.")
                    : json.error);
            describeDataSample(mDataSample, json, 1, 1);
            setRangeEnabled(false);
        } else {
            applyRangeRule(json.recordCount);
            describeDataSample(mDataSample, json, mFirst->value(), mLast->value());
            mDataStatus->setText(
                ProductionTexts::tr("%n JSON record(s) detected. %1 field(s). Queue Render Job will "
                                    "only include the selected range.",
                    nullptr, json.recordCount)
                    .arg(json.fieldCount));
        }
    } else if (suffix == QLatin1String("xlsx")) {
        // Unlike the CSV and JSON readers, this one is given the plug-in manager.
        const ExcelDataRecords excel = readExcelDataRecords(mPluginManager, path);
        if (excel.recordCount == 0) {
            mDataStatus->setText(excel.error.isEmpty() ? ProductionTexts::tr(
                                     "Excel found, but no data records were detected after the header row.")
                                                       : excel.error);
            describeDataSample(mDataSample, excel, 1, 1);
            setRangeEnabled(false);
        } else {
            // As with CSV, the range is settled before the sample and the status are written.
            applyRangeRule(excel.recordCount);
            describeDataSample(mDataSample, excel, mFirst->value(), mLast->value());
            mDataStatus->setText(
                ProductionTexts::tr("%n Excel record(s) detected. %1 column(s). Queue Render Job "
                                    "will only include the selected range.",
                    nullptr, excel.recordCount)
                    .arg(excel.fieldCount));
        }
    } else {
        // Other file types are not opened here. Their path stands in for the sample, and with no
        // record count there is no range to choose from.
        mDataStatus->setText(ProductionTexts::tr(
            "Non-CSV/JSON/Excel data file selected. It will be passed by path for the automation pipeline."));
        mDataSample->setPlainText(ProductionTexts::tr("File path: %1").arg(path));
        setRangeEnabled(false);
    }
    finish();
}

// Rebuilds both lists for the current media and printer while keeping the user's choice if it is
// still offered. It runs on every ticket refresh, so it has to give the same selection when
// nothing has changed.
void ProductionTicketDialog::refreshSheetFeedLists(
    const talv::plugins::PrinterCapabilities &capabilities, bool sheetFed)
{
    // Read before clear(), which would lose the current choice.
    const QString rememberedSource = mFeedSource->currentText();
    const QString rememberedFormat = mPageFormat->currentText();
    // Clearing and filling would emit currentTextChanged, which leads to refreshProductionTicket()
    // and back into this method. The blockers release the signals when they go out of scope, the
    // early return included.
    const QSignalBlocker sourceBlocker(mFeedSource);
    const QSignalBlocker formatBlocker(mPageFormat);
    mFeedSource->clear();
    mPageFormat->clear();
    // Leaves both lists empty for other printers, so form() carries empty feed and format texts.
    if (!sheetFed)
        return;

    std::optional<talv::plugins::MediaProfile> media;
    if (mMedia->currentIndex() >= 0)
        media = mMedia->currentData().value<talv::plugins::MediaProfile>();
    const QVariantMap properties = media ? media->properties : QVariantMap();

    // The most specific source wins: the media profile, then the printer's capabilities, then a
    // fixed list. A profile that lists only "bypass" hides the printer's trays; the lists are not
    // merged.
    QStringList sources = variantToStringList(properties.value(QStringLiteral("feedSources")));
    if (sources.isEmpty())
        sources = variantToStringList(capabilities.extra.value(QStringLiteral("feedSources")));
    if (sources.isEmpty())
        sources = { QStringLiteral("tray1"), QStringLiteral("multipurpose"), QStringLiteral("bypass") };
    QStringList formats = variantToStringList(properties.value(QStringLiteral("pageFormats")));
    if (formats.isEmpty())
        formats = variantToStringList(capabilities.extra.value(QStringLiteral("pageFormats")));
    if (formats.isEmpty())
        formats = { QStringLiteral("A4"), QStringLiteral("custom-sheet") };
    mFeedSource->addItems(sources);
    mPageFormat->addItems(formats);

    // The earlier choice comes first, then the media's recommendation, then the first entry. If
    // "tray1" was selected but the new list holds "bypass" and "tray2" with "tray2" recommended,
    // "tray2" is selected.
    selectListed(
        mFeedSource, { rememberedSource, properties.value(QStringLiteral("recommendedFeed")).toString() });
    // If the printer states an empty page format, that empty text is used here and skipped by
    // selectListed(), which then takes the first entry.
    const QString defaultFormat = capabilities.extra.contains(QStringLiteral("pageFormat"))
        ? capabilities.extra.value(QStringLiteral("pageFormat")).toString()
        : QStringLiteral("A4");
    selectListed(mPageFormat, { rememberedFormat, defaultFormat });
}

// Condenses printer, media and sheet feed into one line. It returns early with a warning when the
// model has no plug-in or the plug-in throws, so no half-filled profile is shown.
void ProductionTicketDialog::refreshPrinterSummary()
{
    const QString model = mTargetPrinter->currentText();
    talv::plugins::IPrinterProfilePlugin *plugin = mPrinterPlugins.value(model, nullptr);
    if (!plugin) {
        mPrinterProfile->setText(
            ProductionTexts::tr("Custom printer. No structured printer profile is loaded."));
        mPrinterProfile->setStyleSheet(QLatin1String(kWarningStyle));
        return;
    }
    talv::plugins::PrinterProfile profile;
    talv::plugins::PrinterCapabilities capabilities;
    QString thrown;
    // Both plug-in calls share one guard: if either throws, the message lands in "thrown" and
    // neither result is used.
    if (!talv::plugins::guardPluginCall(
            [&] {
                profile = plugin->defaultProfile(model);
                capabilities = plugin->capabilities(model);
            },
            &thrown)) {
        mPrinterProfile->setText(ProductionTexts::tr("The printer profile plug-in failed: %1").arg(thrown));
        mPrinterProfile->setStyleSheet(QLatin1String(kWarningStyle));
        return;
    }
    // Taken after the feed lists were rebuilt, so the feed and format shown below match the ones
    // the ticket will carry.
    const ProductionTicketForm current = form();
    QStringList lines;
    lines.append(ProductionTexts::tr("Profile: %1").arg(profile.name.isEmpty() ? profile.id : profile.name));
    lines.append(ProductionTexts::tr("Color: %1").arg(profile.colorMode));
    lines.append(ProductionTexts::tr("DPI: %1").arg(profile.dpi));
    lines.append(
        ProductionTexts::tr("White: %1")
            .arg(capabilities.whiteChannel ? ProductionTexts::tr("yes") : ProductionTexts::tr("no")));
    // A width of zero or less is treated as not stated and left out. One decimal is always shown,
    // so 210 reads "210.0 mm".
    if (capabilities.maxWidthMm > 0)
        lines.append(ProductionTexts::tr("Printer width: %1 mm")
                         .arg(QString::number(capabilities.maxWidthMm, 'f', 1)));
    if (current.mediaProfile && !current.mediaProfile->id.isEmpty()) {
        const talv::plugins::MediaProfile &media = *current.mediaProfile;
        // The single arg() call with three values replaces all markers in one pass, so a media
        // name that itself contains "%2" is not filled in a second time.
        lines.append(ProductionTexts::tr("Media: %1, %2 mm, %3")
                         .arg(media.name, QString::number(media.widthMm, 'f', 1), media.sensing));
    }
    // An empty object means the printer has no sheet feed, and both lines are left out.
    const QJsonObject feed = buildSheetFeedJson(current);
    if (!feed.isEmpty()) {
        lines.append(
            ProductionTexts::tr("Feed: %1").arg(feed.value(QStringLiteral("feedSource")).toString()));
        lines.append(
            ProductionTexts::tr("Format: %1").arg(feed.value(QStringLiteral("pageFormat")).toString()));
    }
    mPrinterProfile->setText(lines.join(QStringLiteral(" | ")));
    mPrinterProfile->setStyleSheet(QLatin1String(kNeutralStyle));
}

// Recomputes everything that depends on the fields: row visibility, feed lists, summary, estimate,
// readiness and preview. The preview gets a new job id and creation time on each call, so two
// refreshes with the same fields still give different JSON.
void ProductionTicketDialog::refreshProductionTicket()
{
    const talv::plugins::PrinterCapabilities capabilities
        = selectedPrinterCapabilities(mPrinterPlugins, mTargetPrinter->currentText());
    const bool sheetFed = isSheetFedCapabilities(capabilities);
    mForm->setRowVisible(mSheetFeedRow, sheetFed);
    mForm->setRowVisible(mOkiRow, isSheetFedPrinterSelected(mPrinterPlugins, mTargetPrinter->currentText()));
    // Must come before the summary and the form copy below, as both read the selected feed source
    // and page format.
    refreshSheetFeedLists(capabilities, sheetFed);
    refreshPrinterSummary();
    updateShortRunEstimate(mQuantity, mFirst, mLast, mEstimate);

    // One copy serves both the readiness check and the preview, so the two describe the same field
    // values.
    const ProductionTicketForm current = form();
    const ProductionReadiness readiness = evaluateProductionReadiness(current);
    // Blocking issues take precedence over warnings, and warnings over the ready text. While
    // anything blocks, the warnings are not shown; they appear once the blocking issues are gone.
    if (!readiness.blockingIssues.isEmpty()) {
        mReadiness->setText(ProductionTexts::tr("Needs attention before Queue Render Job: %1")
                                .arg(readiness.blockingIssues.join(QLatin1Char(' '))));
        mReadiness->setStyleSheet(QLatin1String(kBlockingStyle));
    } else if (!readiness.warnings.isEmpty()) {
        mReadiness->setText(
            ProductionTexts::tr("Queueable with warning: %1").arg(readiness.warnings.join(QLatin1Char(' '))));
        mReadiness->setStyleSheet(QLatin1String(kWarningStyle));
    } else {
        mReadiness->setText(ProductionTexts::tr("Ready for production queue."));
        mReadiness->setStyleSheet(QLatin1String(kReadyStyle));
    }
    // The approved proof is added to the ready or warning text only; beside blocking issues it
    // could be mistaken for a go-ahead.
    if (readiness.blockingIssues.isEmpty() && !readiness.approvedProof.isEmpty())
        mReadiness->setText(mReadiness->text() + QLatin1Char(' ') + readiness.approvedProof);
    mPreview->setPlainText(QString::fromUtf8(operators::indentedJson(buildProductionTicket(current))));
}

} // namespace quorvel::production
