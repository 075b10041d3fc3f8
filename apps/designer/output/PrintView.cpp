/*
 * Turns the print form into renderer settings and sends the run to a printer or a PDF file.
 * Changes of document or form end in one handler that sets up the renderer, whose change signal
 * refreshes the preview, and then updates counts and page. Printing reads that same renderer, so
 * preview and output share their settings. Both print buttons pass the same checks first:
 * document, permission, at least one label. Labels that cannot be printed as designed stop a run,
 * before printing on a printer and before the target is replaced for a file.
 */
#include "PrintView.h"

#include "output/CommandUi.h"
#include "output/PrinterMonitor.h"

#include "merge/Merge.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/Settings.h"
#include "print/PrinterResolution.h"
#include "print/SiblingTemporary.h"
#include "templates/Frame.h"

#include "widgets/PlainText.h"
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <talv/plugins/DurableFile.h>

#include <memory>

#include <unistd.h>

namespace quorvel {

namespace {

// An empty name is not installed either, so the PDF entry, whose data is empty, counts as no
// printer.
bool isInstalledPrinter(const QString &name)
{
    return !QPrinterInfo::printerInfo(name).isNull();
}

// The labels named in a message; the rest are counted.
const int maxProblemLines = 20;

} // namespace

PrintView::PrintView(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
    titleLabel->setText(QStringLiteral("<span style='font-size:18pt;'>%1</span>").arg(tr("Print")));
    // The page's own markup; every other label of the page shows its text as it stands.
    titleLabel->setTextFormat(Qt::RichText);

    mProductionRouteNotice = new QLabel(groupBox);
    mProductionRouteNotice->setObjectName(QStringLiteral("productionRouteNotice"));
    mProductionRouteNotice->setWordWrap(true);
    mProductionRouteNotice->setStyleSheet(QStringLiteral("color: #5f6b73; padding-top: 4px;"));
    destinationLayout->addWidget(mProductionRouteNotice);

    for (QSpinBox *spin : { printRangePagesSpin, printRangeStartPositionSpin, printRangeLastPositionSpin,
             mergeCopiesSpin, mergeStartPositionSpin, pageSpin })
        connect(spin, &QSpinBox::valueChanged, this, &PrintView::onFormChanged);
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *> {
             printRangePagesRadio, printOutlinesCheck, printCropMarksCheck, printReverseCheck })
        connect(button, &QAbstractButton::toggled, this, &PrintView::onFormChanged);
    for (QComboBox *combo : { destinationCombo, mergeCollateCombo, mergeGroupCombo })
        connect(combo, &QComboBox::currentIndexChanged, this, &PrintView::onFormChanged);
    connect(printButton, &QPushButton::clicked, this, &PrintView::onPrintButtonClicked);
    connect(systemDialogButton, &QPushButton::clicked, this, &PrintView::onSystemDialogButtonClicked);

    PrinterMonitor *monitor = PrinterMonitor::instance();
    // The list has to be filled before the recent printer can be selected in it. If that printer
    // is gone, setDestination falls back to the system default.
    loadDestinations(monitor->availablePrinters());
    connect(monitor, &PrinterMonitor::availablePrintersChanged, this, &PrintView::onAvailablePrintersChanged);
    setDestination(model::Settings::recentPrinter());
    updateProductionRouteNotice();

    preview->setRenderer(&mRenderer);
    // Puts the form into its state without a document, with valid spin ranges and the print button
    // off.
    setModel(nullptr);
    // Names and values in it come from records, files and plug-ins.
    showLabelsAsPlainText(this);
}

PrintView::~PrintView()
{
    // The preview points at the renderer, which goes first.
    preview->setRenderer(nullptr);
}

// Replaces the dialogs this page opens; null goes back to the standard ones.
void PrintView::setCommandUi(CommandUi *ui)
{
    mUi = ui;
}

CommandUi &PrintView::dialogs() const
{
    return mUi ? *mUi : *CommandUi::standard();
}

void PrintView::loadDestinations(const QList<QString> &printers)
{
    {
        // Clearing and filling would otherwise report a series of passing selections to the form
        // handler.
        const QSignalBlocker blocker(destinationCombo);
        destinationCombo->clear();
        // A printer entry's data is its queue name; the PDF entry has none. Code goes by the
        // data: the entry texts are for the eye, and the PDF entry's is translated.
        for (const QString &name : printers)
            destinationCombo->addItem(QIcon::fromTheme(QStringLiteral("quorvel-print")), name, name);
        if (!printers.isEmpty())
            destinationCombo->insertSeparator(destinationCombo->count());
        // The PDF entry must stay last, since onAvailablePrintersChanged finds it by position.
        // With no printers there is no separator either, and it becomes entry 0, which
        // setDestination falls back to.
        destinationCombo->addItem(
            QIcon::fromTheme(QStringLiteral("quorvel-file-new")), tr("Print to file (PDF)"), QString());
    }
    updateProductionRouteNotice();
}

// Selects a printer by queue name and not by the visible text. An unknown or empty name leads to a
// fallback, so this cannot be used to select the PDF entry by its empty data.
void PrintView::setDestination(const QString &name)
{
    {
        const QSignalBlocker blocker(destinationCombo);
        const auto entryOf = [this](const QString &printer) {
            return destinationCombo->findData(
                printer, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        };
        if (isInstalledPrinter(name)) {
            const int index = entryOf(name);
            // An installed printer that the list does not hold leaves the selection as it was.
            if (index >= 0)
                destinationCombo->setCurrentIndex(index);
        } else {
            // The system's default printer comes next. If that is not installed or not listed, the
            // first entry is taken: the first printer, or the PDF entry when there are no
            // printers.
            const QString fallback = QPrinterInfo::defaultPrinterName();
            const int index = isInstalledPrinter(fallback) ? entryOf(fallback) : 0;
            destinationCombo->setCurrentIndex(index >= 0 ? index : 0);
        }
    }
    updateProductionRouteNotice();
}

void PrintView::onAvailablePrintersChanged(QList<QString> printers)
{
    // A printer coming or going must not turn a chosen PDF file into a print on the default printer.
    const bool toFile = destinationCombo->currentIndex() >= 0 && selectedPrinterName().isEmpty();
    // Both the choice and its name must be read before the list is reloaded, since reloading
    // clears them. The index test above matters because an empty selection also yields an empty
    // name and would pass for the PDF entry.
    const QString current = selectedPrinterName();
    loadDestinations(printers);
    if (toFile) {
        const QSignalBlocker blocker(destinationCombo);
        // Set by position, because setDestination would answer the empty name with a printer.
        destinationCombo->setCurrentIndex(destinationCombo->count() - 1);
        updateProductionRouteNotice();
        return;
    }
    setDestination(current);
}

QString PrintView::selectedPrinterName() const
{
    return destinationCombo->currentData().toString();
}

bool PrintView::selectedDestinationIsPrinter() const
{
    return isInstalledPrinter(selectedPrinterName());
}

void PrintView::updateProductionRouteNotice()
{
    if (!mProductionRouteNotice)
        return;
    mProductionRouteNotice->setText(selectedDestinationIsPrinter()
            ? tr("Production route: official printer driver. Use TALV RIP export for controlled CMYK+W, spot "
                 "white, underprint, spread/choke, and per-object white density.")
            : tr("Production route: PDF file output. Use TALV RIP export for controlled OKI CMYK+W "
                 "production."));
}

// Swaps the document. The former one is disconnected first, so its changes no longer reach this
// form, and the renderer receives the new one before the form handler starts to count pages and
// labels.
void PrintView::setModel(model::Model *model)
{
    if (mModel)
        disconnect(mModel, &model::Model::changed, this, &PrintView::onModelChanged);
    mModel = model;
    mRenderer.setModel(model);
    if (mModel) {
        printButton->setEnabled(true);
        connect(mModel, &model::Model::changed, this, &PrintView::onModelChanged);
        onModelChanged();
    } else {
        // The spins are reset with their signals held back, so the form handler is not run for
        // values that belong to no document.
        const QSignalBlocker pageBlocker(pageSpin);
        const QSignalBlocker startBlocker(printRangeStartPositionSpin);
        const QSignalBlocker lastBlocker(printRangeLastPositionSpin);
        const QSignalBlocker mergeStartBlocker(mergeStartPositionSpin);
        pageSpin->setRange(1, 1);
        pageSpin->setValue(1);
        nPagesLabel->setText(QStringLiteral("0"));
        printDescriptionLabel->setText(tr("(No label document is open.)"));
        printRangeStartPositionSpin->setRange(1, 1);
        printRangeLastPositionSpin->setRange(1, 1);
        mergeStartPositionSpin->setRange(1, 1);
        printRangeBox->show();
        mergeBox->hide();
        mergeOnlyOptions->hide();
        printButton->setEnabled(false);
    }
    updateProductionRouteNotice();
}

int PrintView::labelsPerSheet() const
{
    const model::Frame *frame = mModel ? mModel->frame(QStringLiteral("0")) : nullptr;
    // A document without a label frame prints nothing; one position keeps the spins valid.
    return frame ? qMax(1, frame->nLabels()) : 1;
}

// A merge source without keys counts as none: such a document is printed by pages or positions
// like a plain one.
bool PrintView::isMergeDocument() const
{
    return mModel && mModel->merge() && !mModel->merge()->keys().isEmpty();
}

void PrintView::onModelChanged()
{
    if (!mModel)
        return;
    const int n = labelsPerSheet();
    {
        // The form handler runs once below, after the ranges are set.
        const QSignalBlocker startBlocker(printRangeStartPositionSpin);
        const QSignalBlocker lastBlocker(printRangeLastPositionSpin);
        const QSignalBlocker mergeStartBlocker(mergeStartPositionSpin);
        // Narrowing a range also pulls the value in: position 30 becomes 24 when the new frame has
        // 24 labels. Both position spins get the same limits, so the first cannot end up behind
        // the last.
        printRangeStartPositionSpin->setRange(1, n);
        printRangeLastPositionSpin->setRange(1, n);
        mergeStartPositionSpin->setRange(1, n);
    }
    const bool merge = isMergeDocument();
    printRangeBox->setVisible(!merge);
    mergeBox->setVisible(merge);
    mergeOnlyOptions->setVisible(merge);
    updateProductionRouteNotice();
    // Run by hand, since a new document may leave the form's values as they were and then no
    // signal would start it.
    onFormChanged();
}

void PrintView::onFormChanged()
{
    if (!mModel || mBlocked)
        return;
    // The handler changes spins that are connected to it. Without this flag their signals would
    // start it again halfway through, with part of the limits still old.
    mBlocked = true;
    int startItem = 0;
    if (isMergeDocument()) {
        const int copies = mergeCopiesSpin->value();
        // With a single copy there is nothing to collate or group, so both choices are greyed out.
        mergeCollateCombo->setEnabled(copies > 1);
        mergeGroupCombo->setEnabled(copies > 1);
        mRenderer.setNCopies(copies);
        // The position in the combo carries the meaning: the second entry collates, and in the
        // next combo the first entry keeps groups together. Reordering the entries in the form
        // would change what is printed.
        mRenderer.setIsCollated(mergeCollateCombo->currentIndex() == 1);
        mRenderer.setAreGroupsContiguous(mergeGroupCombo->currentIndex() == 0);
        // Positions are shown from 1, while the renderer counts from 0.
        startItem = mergeStartPositionSpin->value() - 1;
    } else if (printRangePagesRadio->isChecked()) {
        const int n = labelsPerSheet();
        printRangePagesSpin->setEnabled(true);
        printRangeStartPositionSpin->setEnabled(false);
        printRangeLastPositionSpin->setEnabled(false);
        // Position mode may have left narrower limits, such as a maximum of 8 and a minimum of 5
        // after printing 5 to 8. They are opened before the values are set, since a spin clamps
        // what lies outside.
        printRangeStartPositionSpin->setMaximum(n);
        printRangeLastPositionSpin->setMinimum(1);
        printRangeStartPositionSpin->setValue(1);
        printRangeLastPositionSpin->setValue(n);
        // Whole pages are expressed as copies: 3 pages of 24 labels make 72 copies from position
        // 1.
        mRenderer.setNCopies(printRangePagesSpin->value() * n);
        startItem = 0;
    } else {
        const int first = printRangeStartPositionSpin->value();
        const int last = printRangeLastPositionSpin->value();
        printRangePagesSpin->setEnabled(false);
        printRangeStartPositionSpin->setEnabled(true);
        printRangeLastPositionSpin->setEnabled(true);
        // The two spins limit one another, which keeps the count below at 1 or more. First 5 and
        // last 8 give 4 copies, starting at item 4.
        printRangeStartPositionSpin->setMaximum(last);
        printRangeLastPositionSpin->setMinimum(first);
        mRenderer.setNCopies(last - first + 1);
        startItem = first - 1;
    }
    mRenderer.setStartItem(startItem);
    mRenderer.setPrintOutlines(printOutlinesCheck->isChecked());
    mRenderer.setPrintCropMarks(printCropMarksCheck->isChecked());
    mRenderer.setPrintReverse(printReverseCheck->isChecked());
    // Comes last, because the page and item counts depend on the settings made above.
    updateView();
    mBlocked = false;
}

// Shows the counts of the current run and moves the renderer to the page in the spin. It relies on
// its caller to hold back the form handler, since changing the page spin reports to it.
void PrintView::updateView()
{
    if (!mModel) {
        pageSpin->setRange(1, 1);
        pageSpin->setValue(1);
        nPagesLabel->setText(QStringLiteral("0"));
        printDescriptionLabel->setText(tr("(No label document is open.)"));
        return;
    }
    const int pages = mRenderer.nPages();
    const int items = mRenderer.nItems();
    if (pages == 1 && items == 1)
        printDescriptionLabel->setText(tr("(Will print a total of 1 item on 1 page.)"));
    else if (pages == 1)
        printDescriptionLabel->setText(tr("(Will print a total of %1 items on 1 page.)").arg(items));
    else
        printDescriptionLabel->setText(
            tr("(Will print a total of %1 items on %2 pages.)").arg(items).arg(pages));
    // A run of no pages still needs a valid range, hence at least 1. A page beyond the new end is
    // pulled back: page 5 becomes 3 when 3 pages remain, and the renderer is then given index 2.
    pageSpin->setRange(1, qMax(1, pages));
    nPagesLabel->setText(QString::number(pages));
    mRenderer.setIPage(pageSpin->value() - 1);
}

// Draws the run into pictures that are thrown away, so that the renderer meets its problems before
// a printer has received anything. The painter is declared after the picture and so ends before it
// is destroyed.
bool PrintView::preflight(const QString &title)
{
    for (int page = 0; page < mRenderer.nPages(); ++page) {
        QPicture picture;
        QPainter painter(&picture);
        mRenderer.printPage(&painter, page);
    }
    return reportProblems(title);
}

// Reads the problems the renderer has noted so far, so the pages must have been drawn beforehand.
// True means there were none and the run may go on.
bool PrintView::reportProblems(const QString &title)
{
    const QList<model::OutputProblem> problems = mRenderer.problems();
    if (problems.isEmpty())
        return true;
    QStringList lines;
    for (const model::OutputProblem &problem : problems.mid(0, maxProblemLines))
        lines.append(model::outputProblemText(problem));
    // With 25 problems, 20 are written out and the last line counts the other 5.
    if (problems.size() > maxProblemLines)
        lines.append(tr("... and %n more.", nullptr, int(problems.size() - maxProblemLines)));
    dialogs().message(QMessageBox::Critical, this, title,
        tr("Nothing was printed: labels cannot be printed as designed."), QMessageBox::Ok,
        QMessageBox::NoButton, lines.join(QLatin1Char('\n')));
    return false;
}

// Catches a run without labels before a printer or file is chosen. The merge source's last error
// is given as the detail and is empty for a plain document.
bool PrintView::hasLabels(const QString &title)
{
    if (mRenderer.nItems() > 0 && mRenderer.nPages() > 0)
        return true;
    // A source that could not be read is the likely reason; it is named, as the batch does.
    const QString reason = mModel && mModel->merge() ? mModel->merge()->lastError() : QString();
    dialogs().message(QMessageBox::Critical, this, title, tr("Nothing to print: the run has no labels."),
        QMessageBox::Ok, QMessageBox::NoButton, reason);
    return false;
}

bool PrintView::printOn(QPrinter *printer, const QString &title)
{
    // A printer that prints whole dots of a known size gets its barcodes on them; the preview
    // keeps exact widths.
    mRenderer.setDotGrid(talv::print::printerDotsPerInch(printer));
    QString error;
    // The dot grid is set before this check, so the labels are examined with the same barcode
    // widths they are printed with.
    const bool checked = preflight(title);
    const bool printed = checked && mRenderer.print(printer, &error);
    // Taken back before messages are shown and whatever the outcome, since the preview draws with
    // this same renderer.
    mRenderer.setDotGrid(0);
    // A failed check has already shown its own message; just a failure of the printing itself is
    // reported here.
    if (checked && !printed) {
        dialogs().message(QMessageBox::Critical, this, title,
            error.isEmpty() ? tr("The label document could not be printed.") : error);
    }
    // A printer object that writes to a file names that file, otherwise the queue.
    if (printed)
        announcePrinted(printer->outputFileName().isEmpty() ? printer->printerName() : printer->outputFileName());
    return printed;
}

// Words the success message by count and passes it on as a signal, to be shown for 15 seconds. The
// longer texts fill their places in one call, so a percent sign and digit in the destination is
// not taken for a placeholder.
void PrintView::announcePrinted(const QString &destination)
{
    const int pages = mRenderer.nPages();
    const int labels = mRenderer.nItems();
    QString text;
    if (labels == 1)
        text = tr("Sent 1 label to %1.").arg(destination);
    else if (pages == 1)
        text = tr("Sent %1 labels on 1 page to %2.").arg(QString::number(labels), destination);
    else
        text = tr("Sent %1 labels on %2 pages to %3.").arg(QString::number(labels), QString::number(pages), destination);
    emit statusMessage(text, 15000);
}

// Prints to the chosen destination. The checks run from left to right: no permission is asked for
// without a document, and labels are counted only after the permission is given.
void PrintView::onPrintButtonClicked()
{
    if (!mModel || (mPermissionGate && !mPermissionGate(this, QStringLiteral("print"), tr("Print")))
        || !hasLabels(tr("Print")))
        return;
    const QString name = selectedPrinterName();
    QPrinter printer(QPrinter::HighResolution);
    printer.setColorMode(QPrinter::Color);
    // A printer that has gone since it was chosen also leads to the file dialog and not to some
    // other printer.
    if (!isInstalledPrinter(name)) {
        const QString title = tr("Print to file (PDF)");
        // The file dialog's own overwrite question is turned off because the page asks below, with
        // No as the default answer.
        const QString path = dialogs().saveFileName(this, title, defaultPdf(),
            tr("PDF files (*.pdf);;All files (*)"), nullptr, QFileDialog::DontConfirmOverwrite);
        if (path.isEmpty())
            return;
        if (QFileInfo::exists(path)
            && dialogs().message(QMessageBox::Warning, this, title, tr("%1 already exists.").arg(path),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No, tr("Do you want to overwrite it?"))
                != QMessageBox::Yes)
            return;
        // Written to a new file of its own beside the target and moved over it only when
        // complete, so a failed print leaves the earlier file and no other file is touched.
        QString reason;
        int held = -1;
        const QString partial = talv::print::createSiblingTemporary(path, &reason, &held);
        // Held until it is in place, so that no cleaner takes it for a leftover meanwhile.
        const std::unique_ptr<int, void (*)(int *)> hold(&held, [](int *fd) {
            if (*fd >= 0)
                ::close(*fd);
        });
        // Without a temporary file nothing is printed, so the target keeps its content.
        if (partial.isEmpty()) {
            dialogs().message(QMessageBox::Critical, this, title,
                tr("Could not write %1: no temporary file can be made beside it (%2).").arg(path, reason));
            return;
        }
        printer.setOutputFileName(partial);
        // Stated outright, so that PDF output does not hang on the suffix of the temporary name.
        printer.setOutputFormat(QPrinter::PdfFormat);
        QString error;
        // No check run is needed here and no dot grid is set: the file keeps exact widths, and its
        // problems are read after printing, while the target is still untouched.
        const bool printed = mRenderer.print(&printer, &error);
        if (printed && !reportProblems(title)) {
            QFile::remove(partial);
            return;
        }
        // Synced, renamed and its folder synced: what is announced as printed survives a power loss.
        if (printed && talv::plugins::commitFileDurably(partial, path)) {
            announcePrinted(path);
            return;
        }
        // Reached when printing failed or the finished file could not be moved into place. The
        // second case brings no text from the renderer, so the general message is used.
        QFile::remove(partial);
        dialogs().message(QMessageBox::Critical, this, title,
            error.isEmpty() ? tr("Could not write %1.").arg(path) : error);
        return;
    }
    if (!confirmOfficialDriverFallbackIfNeeded(name))
        return;
    printer.setPrinterName(name);
    // Only a printer that took the labels becomes the recent one.
    if (printOn(&printer, tr("Print")))
        model::Settings::setRecentPrinter(name);
}

// Prints through the system's dialog, which may change the printer as well as its options. The
// form's destination is just the starting point.
void PrintView::onSystemDialogButtonClicked()
{
    if (!mModel || (mPermissionGate && !mPermissionGate(this, QStringLiteral("print"), tr("Print")))
        || !hasLabels(tr("Print")))
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setColorMode(QPrinter::Color);
    // The PDF entry names no printer: the dialog opens on the system's default, as for a
    // printer that has gone.
    const QString name = selectedPrinterName();
    if (!name.isEmpty())
        printer.setPrinterName(name);
    QPrintDialog dialog(&printer, this);
    // Printing to a file and the page size may be chosen in the dialog. Selection, page range,
    // collation and current page are off, because the form on this page already decides which
    // labels are printed and how often.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintShowPageSize, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialogs().exec(&dialog) != QDialog::Accepted)
        return;
    // The name is read back from the printer object, since the user may have picked another one in
    // the dialog.
    if (!confirmOfficialDriverFallbackIfNeeded(printer.printerName()))
        return;
    // A run without a printer name leaves the recent printer as it was.
    if (printOn(&printer, tr("Print")) && !printer.printerName().isEmpty())
        model::Settings::setRecentPrinter(printer.printerName());
}

// True means go on. The question appears when the printer matches and the design uses white
// settings; otherwise printing proceeds without it. Cancel is the default button, so pressing
// Enter does not print.
bool PrintView::confirmOfficialDriverFallbackIfNeeded(const QString &name)
{
    if (!printerLooksOki(name) || !mModel || !projectUsesWhiteInkSettings())
        return true;
    return dialogs().message(QMessageBox::Warning, this, tr("Official OKI Driver Fallback"),
               tr("This direct print route uses the official OKI driver. Object-level white settings such as "
                  "spot white, generated underprint, spread/choke, and per-object white density are not "
                  "controlled by TALV RIP in this mode."),
               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
        == QMessageBox::Ok;
}

bool PrintView::printerLooksOki(const QString &name) const
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return false;
    // Queue name and the driver's make and model are searched together in lower case, so a queue
    // that was given a free name is still recognised by its model.
    const QString text = QStringLiteral("%1 %2").arg(info.printerName(), info.makeAndModel()).toLower();
    return text.contains(QLatin1String("oki")) || text.contains(QLatin1String("pro1050"))
        || text.contains(QLatin1String("plavi"));
}

// Casts a wider net than the preview's overlay test: an object with density 80 and no other white
// setting counts here, as does a spread or choke other than 0, since the direct route would not
// honour them.
bool PrintView::projectUsesWhiteInkSettings() const
{
    if (!mModel)
        return false;
    for (const model::ModelObject *object : mModel->objectList()) {
        if (!object)
            continue;
        const model::WhiteInkSettings white = object->whiteInkSettings();
        if (white.printWhite || white.mask || white.underprint || white.excludeUnderprint
            || white.density != 100 || white.spread.pt() != 0 || white.choke.pt() != 0)
            return true;
    }
    return false;
}

// Suggests a file beside the document: folder /labels and short name tags give /labels/tags.pdf.
QString PrintView::defaultPdf() const
{
    if (!mModel)
        return QStringLiteral("output.pdf");
    return mModel->dirPath() + QLatin1Char('/') + mModel->shortName() + QStringLiteral(".pdf");
}

} // namespace quorvel
