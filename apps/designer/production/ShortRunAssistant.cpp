/*
 * Builds a dialog whose inputs are turned into a plain-text checklist and whose buttons call
 * functions of the ProductionHost stored at construction. A change of any of the four inputs runs
 * updateShortRunChecklist(), which replaces the whole text with a new checklistText(). The host
 * functions behind the tool buttons get none of these inputs as arguments. Merge and separations
 * first ask labelIsOpen() and stop with a message when there is no label, while the library and
 * the hotfolder manager are opened directly.
 */
#include "production/ShortRunAssistant.h"

#include "production/ProductionPrompter.h"
#include "production/ProductionTexts_p.h"

#include "model/Model.h"

#include "widgets/PlainText.h"
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quorvel::production {

// Start values are set before any signal is connected, so updateShortRunChecklist() cannot run
// while mChecklist is still null. Keep the connections after the creation of all widgets that
// checklistText() reads.
ShortRunAssistant::ShortRunAssistant(const ProductionHost &host, QWidget *parent)
    : QDialog(parent)
    , mHost(host)
{
    setWindowTitle(ProductionTexts::tr("Short Run Assistant"));
    resize(860, 620);
    auto *layout = new QVBoxLayout(this);
    auto *intro
        = new QLabel(ProductionTexts::tr("Prepare a short personalized color run under 5000 labels: choose a "
                                         "template, attach data, check white ink/RIP readiness, then send to "
                                         "production."),
            this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto *form = new QFormLayout;
    mQuantity = new QSpinBox(this);
    // The spin box keeps the quantity between 1 and 5000, so checklistText() needs no range check.
    // The limit is written out again in the intro text and in the "%1 / 5000" line; change all of
    // them together.
    mQuantity->setRange(1, 5000);
    mQuantity->setValue(500);
    mQuantity->setSuffix(ProductionTexts::tr(" labels"));
    form->addRow(ProductionTexts::tr("Run quantity"), mQuantity);

    auto *dataRow = new QWidget(this);
    auto *dataLayout = new QHBoxLayout(dataRow);
    dataLayout->setContentsMargins(0, 0, 0, 0);
    mDataFile = new QLineEdit(dataRow);
    mDataFile->setPlaceholderText(ProductionTexts::tr("CSV or Excel file for personalized data"));
    dataLayout->addWidget(mDataFile, 1);
    auto *browse = new QPushButton(ProductionTexts::tr("Browse..."), dataRow);
    // This button is not made by addButton, so it is added to the list by hand for button() to
    // find it.
    mButtons.append(browse);
    dataLayout->addWidget(browse);
    form->addRow(ProductionTexts::tr("Data file"), dataRow);

    mWhiteMode = new QComboBox(this);
    mWhiteMode->addItems({ ProductionTexts::tr("No white ink"),
        ProductionTexts::tr("White under all artwork"), ProductionTexts::tr("White by object settings"),
        ProductionTexts::tr("Spot white / Pantone-style mask") });
    form->addRow(ProductionTexts::tr("White mode"), mWhiteMode);
    mDestination = new QComboBox(this);
    mDestination->addItems({ ProductionTexts::tr("External RIP hotfolder / NanoPi"),
        ProductionTexts::tr("RIP package export"), ProductionTexts::tr("macOS/CUPS printer backend"),
        ProductionTexts::tr("Production queue only") });
    form->addRow(ProductionTexts::tr("Destination"), mDestination);
    layout->addLayout(form);

    mChecklist = new QPlainTextEdit(this);
    mChecklist->setReadOnly(true);
    mChecklist->setMinimumHeight(220);
    layout->addWidget(mChecklist, 1);

    auto *buttons = new QHBoxLayout;
    const auto addButton = [this, buttons](const QString &text) {
        auto *button = new QPushButton(text, this);
        // In a QDialog, push buttons are auto-default unless told otherwise, and Return in an
        // input field could then press one of these.
        button->setAutoDefault(false);
        buttons->addWidget(button);
        mButtons.append(button);
        return button;
    };
    QPushButton *library = addButton(ProductionTexts::tr("Template Library..."));
    QPushButton *merge = addButton(ProductionTexts::tr("Open Merge Preview"));
    QPushButton *separations = addButton(ProductionTexts::tr("Separations Preview..."));
    QPushButton *hotfolders = addButton(ProductionTexts::tr("Hotfolder Manager..."));
    QPushButton *copy = addButton(ProductionTexts::tr("Copy Checklist"));
    // The stretch takes up the spare width, which sets Close apart from the tool buttons at the
    // far end of the row.
    buttons->addStretch(1);
    QPushButton *close = addButton(ProductionTexts::tr("Close"));
    layout->addLayout(buttons);

    // A main window without one of these commands leaves its button visibly unavailable.
    library->setEnabled(bool(mHost.templateAssetLibrary));
    // Availability is tested once, here. The click handlers call the host functions without
    // testing again, so the disabled state is what keeps an unset one from being called.
    merge->setEnabled(bool(mHost.showMergePage));
    separations->setEnabled(bool(mHost.separationPreview));
    hotfolders->setEnabled(bool(mHost.hotfolderManager));

    // QSpinBox::valueChanged has two overloads in Qt 5, so the int one is named explicitly. The
    // slot takes no argument and reads the widgets itself.
    connect(mQuantity, qOverload<int>(&QSpinBox::valueChanged), this,
        &ShortRunAssistant::updateShortRunChecklist);
    connect(mDataFile, &QLineEdit::textChanged, this, &ShortRunAssistant::updateShortRunChecklist);
    connect(mWhiteMode, &QComboBox::currentTextChanged, this, &ShortRunAssistant::updateShortRunChecklist);
    connect(mDestination, &QComboBox::currentTextChanged, this, &ShortRunAssistant::updateShortRunChecklist);
    connect(browse, &QPushButton::clicked, this, &ShortRunAssistant::chooseShortRunDataFile);
    connect(library, &QPushButton::clicked, this, [this] {
        mHost.templateAssetLibrary();
        // The "Current label" line depends on the host's model, which no connection here watches,
        // so the text is rebuilt once the library call returns.
        updateShortRunChecklist();
    });
    connect(merge, &QPushButton::clicked, this, &ShortRunAssistant::openMergePreview);
    connect(separations, &QPushButton::clicked, this, &ShortRunAssistant::openSeparationsPreview);
    connect(hotfolders, &QPushButton::clicked, this, [this] { mHost.hotfolderManager(); });
    connect(copy, &QPushButton::clicked, this,
        [this] { QGuiApplication::clipboard()->setText(mChecklist->toPlainText()); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // The start values were set before the connections existed, so nothing has filled the
    // checklist yet.
    updateShortRunChecklist();
    // Names and values in it come from records, files and plug-ins.
    showLabelsAsPlainText(this);
}

ShortRunAssistant::~ShortRunAssistant() = default;

// Finds a button by its exact visible text, so callers must pass the translated string. If two
// buttons share a text, the one added first is returned; null means no match.
QPushButton *ShortRunAssistant::button(const QString &text) const
{
    for (QPushButton *button : mButtons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// A label counts as open when the host has a model and that model has a frame "0". The model is
// fetched anew on each call, never kept. currentModel is called untested, already during
// construction, so the host must supply it.
bool ShortRunAssistant::labelIsOpen() const
{
    const model::Model *model = mHost.currentModel();
    return model && model->frame(QStringLiteral("0"));
}

QString ShortRunAssistant::checklistText() const
{
    // A path of blanks only is reported as "not selected". Any other text is shown trimmed, with
    // no check that the file exists.
    const QString data = mDataFile->text().trimmed();
    // Each line fills at most one placeholder, so a "%1" inside a file name is not replaced by a
    // later value. With the start values the second line reads "- Quantity: 500 / 5000".
    const QStringList lines {
        ProductionTexts::tr("Short run checklist"),
        ProductionTexts::tr("- Quantity: %1 / 5000").arg(mQuantity->value()),
        ProductionTexts::tr("- Current label: %1")
            .arg(labelIsOpen() ? ProductionTexts::tr("open")
                               : ProductionTexts::tr("missing - create one from Template & Asset Library")),
        ProductionTexts::tr("- Data file: %1")
            .arg(data.isEmpty() ? ProductionTexts::tr("not selected") : data),
        ProductionTexts::tr("- White mode: %1").arg(mWhiteMode->currentText()),
        ProductionTexts::tr("- Destination: %1").arg(mDestination->currentText()),
        QString(),
        ProductionTexts::tr("Recommended flow"),
        ProductionTexts::tr("1. Create or open a short-run color template."),
        ProductionTexts::tr("2. Prepare CSV/Excel data and verify record preview in Merge."),
        ProductionTexts::tr("3. Preview white/spot separations before RIP export."),
        ProductionTexts::tr("4. Confirm hotfolder paths and send a small proof job first."),
        ProductionTexts::tr("5. Run the batch and keep the job in history for reprint."),
    };
    return lines.join(QLatin1Char('\n'));
}

void ShortRunAssistant::updateShortRunChecklist()
{
    mChecklist->setPlainText(checklistText());
}

void ShortRunAssistant::chooseShortRunDataFile()
{
    const QString chosen = ProductionPrompter::current().openFileName(this,
        ProductionTexts::tr("Select Short Run Data"), QDir::homePath(),
        ProductionTexts::tr(
            "Data files (*.csv *.xlsx);;CSV files (*.csv);;Excel files (*.xlsx);;All files (*)"));
    // A cancelled chooser gives an empty string and leaves the earlier path alone. Setting a
    // different one emits textChanged, which refreshes the checklist without a call here.
    if (!chosen.isEmpty())
        mDataFile->setText(chosen);
}

// The enabled button only says that the host offers the command. Whether a label is open can
// change while the dialog is up, so it is asked at each click.
void ShortRunAssistant::openMergePreview()
{
    if (!labelIsOpen()) {
        ProductionPrompter::current().message(this, QMessageBox::Information,
            ProductionTexts::tr("Short Run Assistant"),
            ProductionTexts::tr("Create or open a label before opening Merge preview."));
        return;
    }
    mHost.showMergePage();
}

void ShortRunAssistant::openSeparationsPreview()
{
    // Same check as in openMergePreview(): without a label the user gets a message and the host is
    // not called.
    if (!labelIsOpen()) {
        ProductionPrompter::current().message(this, QMessageBox::Information,
            ProductionTexts::tr("Short Run Assistant"),
            ProductionTexts::tr("Create or open a label before previewing separations."));
        return;
    }
    mHost.separationPreview();
}

} // namespace quorvel::production
