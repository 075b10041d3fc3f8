/*
 * Works the Print page through its child widgets as an operator would, and checks its texts, the
 * dialogs it asks for and what reaches a PDF file or a CUPS queue. Most tests set a document on
 * the page, choose a destination and click a button; ScriptedUi answers and records the dialogs.
 * initTestCase must start the scheduler and point this process at it before the first page is
 * made. The queues and the stored recent printer outlive each test, and Qt Test runs the functions
 * in declared order, so later ones meet what earlier ones left.
 */
#include "CupsSandbox.h"

#include <QSignalSpy>
#include "OutputTestKit.h"
#include "PrepressTestDocuments.h"

#include "output/PrintView.h"
#include "output/PrinterMonitor.h"
#include "pages/MergeView.h"

#include "barcode/Backends.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelImageObject.h"
#include "model/Settings.h"

#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <numeric>

using namespace quorvel;
using namespace prepresstest;

namespace {

// Finds a widget by its object name and type. The result is null when either does not match, and
// the callers use it unchecked, so the object names of the page's widgets are part of what these
// tests rely on.
template<typename W> W *child(QWidget *page, const char *name)
{
    return page->findChild<W *>(QString::fromLatin1(name));
}

// The page's own sentence on how much it will print, compared word for word by the tests.
QString description(QWidget *page)
{
    return child<QLabel>(page, "printDescriptionLabel")->text();
}

// Clicks the check box of a record in the Merge page's table, as a user does.
void clickTick(QTableView *table, int row)
{
    // Column 0 carries the check boxes.
    const QModelIndex index = table->model()->index(row, 0);
    QStyleOptionViewItem option;
    option.initFrom(table);
    option.rect = table->visualRect(index);
    // The style only lays out a check box for an item said to have one; without this flag there
    // would be no rectangle to click.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = table->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, table);
    // Item views take their mouse events on the viewport, and visualRect gives viewport
    // coordinates too. The table must be shown and laid out for the rectangle to mean anything.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, box.center());
}

// Returns the text of each page of a PDF held in memory, trimmed. The bytes go through job.pdf in
// the given folder, which is overwritten by each call, so the folder must not hold a file of that
// name that is still wanted.
QStringList pdfPageTexts(const QByteArray &pdf, const QString &folder)
{
    QFile file(folder + "/job.pdf");
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(pdf);
    file.close();
    QStringList texts = outputtest::pageTexts(file.fileName());
    for (QString &text : texts)
        text = text.trimmed();
    return texts;
}

} // namespace

// The Print page over a private CUPS scheduler, whose queues are the installed printers.
class TestPrintView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        outputtest::isolateUserData();
        merge::Factory::init();
        // Without what the sandbox requires, the skip in initTestCase passes over every test of
        // the class; a failure below likewise keeps them from running.
        const QString missing = CupsSandbox::missingRequirement();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        QString error;
        QVERIFY2(mCups.start(&error), qPrintable(error));
        // The only queue added with true as the last argument, and the one destinations() expects
        // as the system's default.
        QVERIFY2(mCups.addFileQueue("Office", nullptr, &error, true), qPrintable(error));
        // printToQueueAndOkiWarning() relies on this queue's name being treated as an OKI driver.
        QVERIFY2(mCups.addFileQueue("OKI-Pro1050", nullptr, &error), qPrintable(error));
        // The only queue that offers resolutions; the barcode test switches its default between
        // the two.
        QVERIFY2(mCups.addFileQueue("Thermal", nullptr, &error, false,
                     CupsSandbox::resolutionOptions({ "203dpi", "300dpi" })),
            qPrintable(error));
        // Qt asks CUPS from this process; the monitor reads the list when first made.
        qputenv("CUPS_SERVER", mCups.socketPath().toLocal8Bit());
    }

    void rangeOfPagesAndPositions()
    {
        auto model = document(rectSheet(50, 30, 2, 5));
        PrintView page;
        page.setModel(model.get());
        auto *pages = child<QSpinBox>(&page, "printRangePagesSpin");
        auto *first = child<QSpinBox>(&page, "printRangeStartPositionSpin");
        auto *last = child<QSpinBox>(&page, "printRangeLastPositionSpin");
        // The page is never shown, so isVisible would be false for all its children. isVisibleTo
        // tells whether a child would appear if the page did.
        QVERIFY(child<QWidget>(&page, "printRangeBox")->isVisibleTo(&page));
        QVERIFY(!child<QWidget>(&page, "mergeBox")->isVisibleTo(&page));

        // Two full pages of 2 x 5 labels make 20 items.
        pages->setValue(2);
        QCOMPARE(page.renderer().nItems(), 20);
        QCOMPARE(description(&page), QStringLiteral("(Will print a total of 20 items on 2 pages.)"));
        QCOMPARE(child<QLabel>(&page, "nPagesLabel")->text(), QStringLiteral("2"));
        // The position boxes are locked while whole pages are being counted.
        QVERIFY(!first->isEnabled());

        child<QRadioButton>(&page, "printRangePositionsRadio")->setChecked(true);
        // Positions 3 to 5, both included, are three items. Each box then limits the other: the
        // first cannot go above 5 nor the last below 3, so the range can never be reversed.
        first->setValue(3);
        last->setValue(5);
        QCOMPARE(page.renderer().nItems(), 3);
        QCOMPARE(first->maximum(), 5);
        QCOMPARE(last->minimum(), 3);
        QCOMPARE(description(&page), QStringLiteral("(Will print a total of 3 items on 1 page.)"));
        // Start at position 10: one item, still on the first page.
        last->setValue(10);
        // The last position has to be raised before this, because its value is the upper limit of
        // the first.
        first->setValue(10);
        QCOMPARE(page.renderer().nPages(), 1);

        // Going back to whole pages also resets the positions to the full sheet, 1 to 10.
        child<QRadioButton>(&page, "printRangePagesRadio")->setChecked(true);
        QCOMPARE(first->value(), 1);
        QCOMPARE(last->value(), 10);

        auto single = document(rectSheet(50, 30));
        // One page of a sheet with a single label, to check the singular wording of both nouns.
        pages->setValue(1);
        page.setModel(single.get());
        QCOMPARE(description(&page), QStringLiteral("(Will print a total of 1 item on 1 page.)"));

        // Without a document the page shows no pages and offers no printing. It also lets go of
        // the second document here, which is declared after the page and so destroyed before it.
        page.setModel(nullptr);
        QCOMPARE(description(&page), QStringLiteral("(No label document is open.)"));
        QCOMPARE(child<QLabel>(&page, "nPagesLabel")->text(), QStringLiteral("0"));
        QVERIFY(!child<QPushButton>(&page, "printButton")->isEnabled());
    }

    void mergeDocument()
    {
        QTemporaryDir folder;
        QFile csv(folder.filePath("r.csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        // The first line names the field; the other three are the records.
        csv.write("name\na\nb\nc\n");
        csv.close();
        auto model = document(rectSheet(50, 30, 2, 5));
        merge::Merge *source = merge::Factory::createMerge("Text/Comma/Line1Keys");
        source->setSource(csv.fileName());
        model->setMerge(source);
        PrintView page;
        page.setModel(model.get());
        // A merge replaces the page and position range with its own box of options.
        QVERIFY(!child<QWidget>(&page, "printRangeBox")->isVisibleTo(&page));
        QVERIFY(child<QWidget>(&page, "mergeBox")->isVisibleTo(&page));
        QVERIFY(child<QWidget>(&page, "mergeOnlyOptions")->isVisibleTo(&page));
        // With one copy there is nothing to collate; the choice opens further down, once two
        // copies are set.
        QVERIFY(!child<QComboBox>(&page, "mergeCollateCombo")->isEnabled());
        QCOMPARE(page.renderer().nItems(), 3);
        // Starting the groups at position 9 leaves room for two records on the first sheet.
        child<QSpinBox>(&page, "mergeStartPositionSpin")->setValue(9);
        // Positions 9 and 10 take two of the three records and the third goes onto a second sheet.
        QCOMPARE(page.renderer().nPages(), 2);
        child<QSpinBox>(&page, "mergeCopiesSpin")->setValue(2);
        QVERIFY(child<QComboBox>(&page, "mergeCollateCombo")->isEnabled());
        // Three records in two copies each.
        QCOMPARE(page.renderer().nItems(), 6);
    }

    void destinations()
    {
        // A name that none of the queues has. It stays stored after this test, and
        // printToPdfFile() checks that it is still there.
        model::Settings::setRecentPrinter("Gone");
        PrintView page;
        auto *combo = child<QComboBox>(&page, "destinationCombo");
        QCOMPARE(combo->count(), 5); // three queues, a separator, the PDF entry
        QCOMPARE(combo->itemText(4), QStringLiteral("Print to file (PDF)"));
        // The remembered printer is gone: the system's default.
        QCOMPARE(combo->currentText(), QStringLiteral("Office"));
        auto *notice = child<QLabel>(&page, "productionRouteNotice");
        QVERIFY(notice->text().startsWith("Production route: official printer driver."));

        // Called directly with made-up lists, without waiting for the monitor. Thermal leaves and
        // Other arrives, neither of which touches the chosen Office.
        page.onAvailablePrintersChanged({ "Office", "OKI-Pro1050", "Other" });
        QCOMPARE(combo->currentText(), QStringLiteral("Office"));
        // A printer that comes or goes leaves a chosen PDF file as it is: it never becomes a
        // print on the default printer.
        combo->setCurrentIndex(combo->count() - 1);
        // With two printers in place of three, the PDF entry moves from index 4 to index 3, so the
        // choice has to be kept by what it is and not by its index.
        page.onAvailablePrintersChanged({ "OKI-Pro1050", "Office" });
        QCOMPARE(combo->currentIndex(), combo->count() - 1);
        QCOMPARE(combo->currentText(), QStringLiteral("Print to file (PDF)"));
        QVERIFY(notice->text().startsWith("Production route: PDF file output."));
        // A chosen printer that is still there stays chosen.
        combo->setCurrentIndex(0);
        QCOMPARE(combo->currentText(), QStringLiteral("OKI-Pro1050"));
        // The two printers swap places, which shows that the choice follows the name.
        page.onAvailablePrintersChanged({ "Office", "OKI-Pro1050" });
        QCOMPARE(combo->currentText(), QStringLiteral("OKI-Pro1050"));
        // Without printers the separator goes as well and only the PDF entry is left.
        page.onAvailablePrintersChanged({});
        QCOMPARE(combo->count(), 1);
        QCOMPARE(notice->text(),
            QStringLiteral("Production route: PDF file output. Use TALV RIP export for controlled OKI CMYK+W "
                           "production."));
    }

    void printToPdfFile()
    {
        QTemporaryDir folder;
        auto model = document(rectSheet(50, 30, 2, 1));
        // Only gives the document a name; nothing is saved. The path offered for the PDF comes
        // from it, shop.talv becoming shop.pdf in the same folder.
        model->setFileName(folder.filePath("shop.talv"));
        addBox(*model, 5, 5, 20, 20);
        ScriptedUi ui;
        PrintView page;
        page.setCommandUi(&ui);
        page.setModel(model.get());
        auto *combo = child<QComboBox>(&page, "destinationCombo");
        combo->setCurrentIndex(combo->count() - 1);
        // The printer list changing meanwhile keeps the file as the destination.
        page.onAvailablePrintersChanged({ "Thermal", "Office" });
        const QString pdf = folder.filePath("shop.pdf");
        // A file of the user's that happens to carry the name of a temporary is never touched.
        QFile mine(pdf + ".tmp");
        QVERIFY(mine.open(QIODevice::WriteOnly) && mine.write("mine") == 4);
        mine.close();
        ui.answer(pdf);
        QSignalSpy status(&page, &PrintView::statusMessage);
        child<QPushButton>(&page, "printButton")->click();
        // The recorded dialog carries the path built from the document's name.
        QCOMPARE(ui.calls.at(0).text, pdf);
        // A print that went through says so, naming where it went and how much.
        QCOMPARE(status.size(), 1);
        QCOMPARE(status.at(0).at(0).toString(), QStringLiteral("Sent 2 labels on 1 page to %1.").arg(pdf));
        // The file dialog is told not to confirm an overwrite, because the page asks that question
        // itself, as the second print below shows.
        QCOMPARE(ui.calls.at(0).options, int(QFileDialog::DontConfirmOverwrite));
        QProcess info;
        info.start("pdfinfo", { pdf });
        QVERIFY(info.waitForFinished(30000));
        QVERIFY(info.readAllStandardOutput().contains("Pages:           1"));
        QVERIFY(mine.open(QIODevice::ReadOnly));
        QCOMPARE(mine.readAll(), QByteArray("mine"));
        mine.close();
        // Hidden files are listed too, so a temporary left behind under any name would show up
        // here.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList { "shop.pdf", "shop.pdf.tmp" }));

        // An existing file is replaced only after a Yes.
        const QDateTime written = QFileInfo(pdf).lastModified();
        // Answers are used in the order given: the path for the file dialog, then No for the
        // overwrite question.
        ui.answer(pdf).answer(int(QMessageBox::No));
        child<QPushButton>(&page, "printButton")->click();
        const ScriptedUi::Call question = ui.calls.last();
        QCOMPARE(question.text, pdf + " already exists.");
        QCOMPARE(question.informativeText, QStringLiteral("Do you want to overwrite it?"));
        QCOMPARE(question.defaultButton, QMessageBox::No);
        QCOMPARE(QFileInfo(pdf).lastModified(), written);
        // A declined overwrite sends no second status message.
        QCOMPARE(status.size(), 1);
        // Printing to a file leaves the recent printer alone: it is still the name that
        // destinations() stored.
        QCOMPARE(model::Settings::recentPrinter(), QStringLiteral("Gone"));

        // Both buttons pass the operator gate with "print"; refused, nothing is asked or printed.
        QStringList asked;
        page.setPermissionGate([&asked](QWidget *, const QString &permission, const QString &label) {
            asked.append(permission + QLatin1Char('|') + label);
            return false;
        });
        // Cleared so that the empty list below proves that not even the file dialog was opened.
        ui.calls.clear();
        child<QPushButton>(&page, "printButton")->click();
        child<QPushButton>(&page, "systemDialogButton")->click();
        QCOMPARE(asked, (QStringList { "print|Print", "print|Print" }));
        QVERIFY(ui.calls.isEmpty());
        QCOMPARE(QFileInfo(pdf).lastModified(), written);
    }

    // Labels that cannot come out as designed (here a named image file that is gone) stop the
    // print, to a file or a printer, and the message names page, label and file.
    void labelsThatCannotPrintStopThePrint()
    {
        QTemporaryDir folder;
        auto model = document(rectSheet(50, 30, 2, 1));
        model->setFileName(folder.filePath("shop.talv"));
        auto *image = new model::ModelImageObject;
        model->addObject(image);
        image->setFilenameNode(model::TextNode(false, "gone.png"));
        ScriptedUi ui;
        PrintView page;
        page.setCommandUi(&ui);
        page.setModel(model.get());
        // The image has a bare file name, which is looked up in the folder of the document; the
        // message gives the full path.
        const QString problem = "Image file \"" + folder.filePath("gone.png") + "\" does not exist";
        const QString object = QStringLiteral("Object 1 (image #%1)").arg(image->id());
        // Both labels of the sheet hold the same image, so it is reported twice, one line for each
        // label.
        const QString told
            = object + ", page 1, label 1: " + problem + "\n" + object + ", page 1, label 2: " + problem;

        auto *combo = child<QComboBox>(&page, "destinationCombo");
        combo->setCurrentIndex(combo->count() - 1);
        const QString pdf = folder.filePath("shop.pdf");
        ui.answer(pdf);
        child<QPushButton>(&page, "printButton")->click();
        QCOMPARE(ui.calls.last().kind, QStringLiteral("message"));
        QCOMPARE(ui.calls.last().icon, QMessageBox::Critical);
        QCOMPARE(ui.calls.last().title, QStringLiteral("Print to file (PDF)"));
        QCOMPARE(ui.calls.last().text,
            QStringLiteral("Nothing was printed: labels cannot be printed as designed."));
        QCOMPARE(ui.calls.last().informativeText, told);
        // Neither the PDF nor a temporary beside it is left, although a path had been chosen.
        QVERIFY(!QFileInfo::exists(pdf));
        QVERIFY(!QFileInfo::exists(pdf + ".tmp"));

        // A print that is refused does not make its printer the recent one, from the page or
        // through the system dialog.
        model::Settings::setRecentPrinter("Thermal");
        combo->setCurrentText("Office");
        // The queue is shared by the tests, so its job count is compared with the count from
        // before the click and not with zero.
        const int jobs = mCups.jobIds("Office").size();
        ui.calls.clear();
        child<QPushButton>(&page, "printButton")->click();
        QCOMPARE(ui.calls.size(), 1);
        QCOMPARE(ui.calls.last().title, QStringLiteral("Print"));
        QCOMPARE(ui.calls.last().informativeText, told);
        QCOMPARE(mCups.jobIds("Office").size(), jobs);
        QCOMPARE(model::Settings::recentPrinter(), QStringLiteral("Thermal"));
        // Plays an operator who accepts the system dialog. The refusal must then come after it,
        // with the same message and again without a job.
        ui.onExec([](QDialog *) { return int(QDialog::Accepted); });
        child<QPushButton>(&page, "systemDialogButton")->click();
        QCOMPARE(ui.calls.last().informativeText, told);
        QCOMPARE(mCups.jobIds("Office").size(), jobs);
        QCOMPARE(model::Settings::recentPrinter(), QStringLiteral("Thermal"));
    }

    // The records ticked on the Merge page, through the model or by a click, are what the Print
    // page counts and what reaches the file and the printer; the page's summary follows each tick.
    void tickedRecordsAreTheRun()
    {
        QTemporaryDir folder;
        QFile csv(folder.filePath("r.csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("name\nalpha\nbravo\ncharlie\n");
        csv.close();
        // One label to a sheet, so the number of pages equals the number of ticked records.
        auto model = document(rectSheet(50, 30));
        model->setFileName(folder.filePath("shop.talv"));
        addText(*model, 5, 5, "${name}");
        merge::Merge *source = merge::Factory::createMerge("Text/Comma/Line1Keys");
        source->setSource(csv.fileName());
        model->setMerge(source);

        MergeView merge(nullptr);
        merge.resize(1366, 768);
        merge.setModel(model.get(), nullptr);
        // Shown for real, unlike the Print page, because clickTick() needs the table laid out and
        // able to take mouse events.
        merge.show();
        QVERIFY(QTest::qWaitForWindowExposed(&merge));
        auto *table = merge.findChild<QTableView *>("recordsTableView");
        auto *summary = merge.findChild<QLabel *>("recordPreviewSummaryLabel");
        ScriptedUi ui;
        PrintView page;
        page.setCommandUi(&ui);
        page.setModel(model.get());
        auto *combo = child<QComboBox>(&page, "destinationCombo");
        combo->setCurrentIndex(combo->count() - 1);
        const QString pdf = folder.filePath("shop.pdf");

        // Two of the three records are unticked through the table's model. The Print page only
        // shares the document with the Merge page, and has to follow without being told by the
        // test.
        QVERIFY(table->model()->setData(table->model()->index(1, 0), int(Qt::Unchecked), Qt::CheckStateRole));
        QVERIFY(table->model()->setData(table->model()->index(2, 0), int(Qt::Unchecked), Qt::CheckStateRole));
        QCOMPARE(description(&page), QStringLiteral("(Will print a total of 1 item on 1 page.)"));
        ui.answer(pdf).answer(int(QMessageBox::Yes));
        child<QPushButton>(&page, "printButton")->click();
        QFile written(pdf);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The only page left is that of the first record.
        QCOMPARE(pdfPageTexts(written.readAll(), folder.path()), QStringList { "alpha" });

        // Unselect all, then tick the records again by clicking their boxes.
        merge.findChild<QPushButton *>("unselectAllButton")->click();
        QCOMPARE(description(&page), QStringLiteral("(Will print a total of 0 items on 0 pages.)"));
        // Each click turns an empty box into a ticked one, which brings back all three records.
        for (int row = 0; row < 3; ++row)
            clickTick(table, row);
        QCOMPARE(source->nSelectedRecords(), 3);
        QCOMPARE(description(&page), QStringLiteral("(Will print a total of 3 items on 3 pages.)"));
        // The summary describes the current row, so row 1 is made current before its tick is read
        // and then removed.
        table->setCurrentIndex(table->model()->index(1, 0));
        QVERIFY2(summary->text().contains(" | Selected | "), qPrintable(summary->text()));
        clickTick(table, 1);
        QVERIFY2(summary->text().contains(" | Skipped | "), qPrintable(summary->text()));
        QCOMPARE(description(&page), QStringLiteral("(Will print a total of 2 items on 2 pages.)"));

        combo->setCurrentText("Office");
        ui.calls.clear();
        child<QPushButton>(&page, "printButton")->click();
        // The queue receives the first and third records in their order, one to a page, without
        // the skipped one.
        QCOMPARE(pdfPageTexts(mCups.waitForOutput("Office"), folder.path()),
            (QStringList { "alpha", "charlie" }));
    }

    // A merge without records: nothing goes to a printer or a file, and the user is told.
    void runWithoutLabelsPrintsNothing()
    {
        QTemporaryDir folder;
        QFile csv(folder.filePath("r.csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        // A header and no records: the file is valid but gives a run of zero labels.
        csv.write("name\n");
        csv.close();
        auto model = document(rectSheet(50, 30, 2, 1));
        merge::Merge *source = merge::Factory::createMerge("Text/Comma/Line1Keys");
        source->setSource(csv.fileName());
        model->setMerge(source);
        ScriptedUi ui;
        PrintView page;
        page.setCommandUi(&ui);
        page.setModel(model.get());

        auto *combo = child<QComboBox>(&page, "destinationCombo");
        const QString pdf = folder.filePath("shop.pdf");
        // The file and the printer must refuse in the same way, so both go through the same
        // checks.
        for (const QString &destination : { combo->itemText(combo->count() - 1), QStringLiteral("Office") }) {
            combo->setCurrentText(destination);
            const int jobs = mCups.jobIds("Office").size();
            ui.calls.clear();
            child<QPushButton>(&page, "printButton")->click();
            // Told before any file is asked for.
            QCOMPARE(ui.calls.size(), 1);
            QCOMPARE(ui.calls.last().kind, QStringLiteral("message"));
            QCOMPARE(ui.calls.last().icon, QMessageBox::Critical);
            QCOMPARE(ui.calls.last().text, QStringLiteral("Nothing to print: the run has no labels."));
            // There is no further reason to give, as the source was read without trouble; compare
            // the missing file below.
            QCOMPARE(ui.calls.last().informativeText, QString());
            QVERIFY(!QFileInfo::exists(pdf));
            QCOMPARE(mCups.jobIds("Office").size(), jobs);
        }

        // A merge file that is gone: the refusal names it and why, as the batch renderer does.
        QVERIFY(QFile::remove(csv.fileName()));
        // The source has already read the file, so it has to read again to notice that it is gone.
        source->reloadSource();
        for (const QString &destination : { combo->itemText(combo->count() - 1), QStringLiteral("Office") }) {
            combo->setCurrentText(destination);
            ui.calls.clear();
            child<QPushButton>(&page, "printButton")->click();
            QCOMPARE(ui.calls.size(), 1);
            QCOMPARE(ui.calls.last().text, QStringLiteral("Nothing to print: the run has no labels."));
            QCOMPARE(ui.calls.last().informativeText,
                "Cannot open the merge source \"" + csv.fileName() + "\": No such file or directory");
        }
    }

    void printToQueueAndOkiWarning()
    {
        auto model = document(rectSheet(50, 30));
        model::ModelBoxObject *box = addBox(*model, 5, 5, 20, 20);
        ScriptedUi ui;
        PrintView page;
        page.setCommandUi(&ui);
        page.setModel(model.get());
        auto *combo = child<QComboBox>(&page, "destinationCombo");
        combo->setCurrentText("Office");
        QSignalSpy status(&page, &PrintView::statusMessage);
        child<QPushButton>(&page, "printButton")->click();
        // The job arrives at the queue as a PDF.
        QVERIFY(mCups.waitForOutput("Office").startsWith("%PDF"));
        QCOMPARE(status.size(), 1);
        // For a printer the message names the queue and leaves out the number of pages, which the
        // message for a file includes.
        QCOMPARE(status.at(0).at(0).toString(), QStringLiteral("Sent 1 label to Office."));
        // A print that went through makes its queue the recent printer, unlike the refused ones
        // and those to a file.
        QCOMPARE(model::Settings::recentPrinter(), QStringLiteral("Office"));

        // White settings on an OKI driver queue ask first; printCmyk alone does not count.
        combo->setCurrentText("OKI-Pro1050");
        model::WhiteInkSettings cmykOnly;
        cmykOnly.printCmyk = false;
        box->setWhiteInkSettings(cmykOnly);
        // The second box carries the setting that brings up the question, as the first one's does
        // not count by itself.
        model::WhiteInkSettings density;
        density.density = 99.5;
        prepresstest::addBox(*model, 0, 0, 1, 1)->setWhiteInkSettings(density);
        ui.answer(int(QMessageBox::Cancel));
        child<QPushButton>(&page, "printButton")->click();
        QCOMPARE(ui.calls.last().title, QStringLiteral("Official OKI Driver Fallback"));
        QCOMPARE(ui.calls.last().defaultButton, QMessageBox::Cancel);
        // After Cancel nothing may have changed: Office is still the recent printer, the OKI queue
        // has no job and no status message was added.
        QCOMPARE(model::Settings::recentPrinter(), QStringLiteral("Office"));
        QVERIFY(mCups.jobIds("OKI-Pro1050").isEmpty());
        QCOMPARE(status.size(), 1);

        // The system dialog: not accepted, nothing printed.
        child<QPushButton>(&page, "systemDialogButton")->click();
        // The dialog is the last call recorded, so declining it ends the matter without a further
        // message.
        QCOMPARE(ui.calls.last().kind, QStringLiteral("exec"));
        QVERIFY(mCups.jobIds("OKI-Pro1050").isEmpty());
    }

    // Printed to a thermal queue of known resolution, every module of a barcode is whole dots
    // of the printer: the PDF the driver gets, rasterized at that resolution without
    // antialiasing, has bars and spaces of 3 dots per module at 203 dpi and 4 at 300 dpi (0.33
    // mm modules). A queue whose resolution is unknown gets exact widths, as a PDF file does.
    void barcodesOnThePrintersDots_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("defaultResolution");
        QTest::addColumn<int>("dpi"); // the raster the driver makes
        QTest::addColumn<int>("dotsPerModule"); // 0: not whole dots
        QTest::newRow("thermal at 203") << "Thermal"
                                        << "203dpi" << 203 << 3;
        QTest::newRow("thermal set to 300") << "Thermal"
                                            << "300dpi" << 300 << 4;
        QTest::newRow("unknown resolution") << "Office" << QString() << 203 << 0;
    }
    void barcodesOnThePrintersDots()
    {
        QFETCH(QString, queue);
        QFETCH(QString, defaultResolution);
        QFETCH(int, dpi);
        QFETCH(int, dotsPerModule);
        // Sets the default resolution on the shared queue before the page is made. Each Thermal
        // row does this for itself, as the setting of the row before would otherwise still hold;
        // Office has none to set.
        if (!defaultResolution.isEmpty())
            QCOMPARE(
                mCups.runClient("lpadmin", { "-p", queue, "-o", "Resolution-default=" + defaultResolution }),
                0);
        // Output of an earlier row or test would otherwise be taken for this job's.
        QFile::remove(mCups.outputPath(queue));

        // Code 128 of 0.33 mm modules: 2.64 dots at 203 dpi, 3.90 at 300.
        barcode::Backends::init();
        const QList<int> moduleRuns = outputtest::code128Modules("TALV2041");
        QVERIFY(!moduleRuns.isEmpty());
        // The widths of the bars and spaces in modules, added up to the width of the whole symbol.
        const int modules = std::accumulate(moduleRuns.begin(), moduleRuns.end(), 0); // first bar to last
        auto model = document(rectSheet(70, 30));
        // The object is 20 modules wider than the symbol, at 0.33 mm for each of them, so that the
        // margins beside the bars do not squeeze the modules.
        model->addObject(new model::ModelBarcodeObject(mm(5.3), mm(4.1), mm((modules + 20) * 0.33), mm(15),
            false, model::ModelBarcodeObject::lookupStyle("zint", "code128"), false, false, "TALV2041",
            model::ColorNode(QColor(Qt::black)), QTransform()));

        ScriptedUi ui;
        PrintView page;
        page.setCommandUi(&ui);
        page.setModel(model.get());
        child<QComboBox>(&page, "destinationCombo")->setCurrentText(queue);
        child<QPushButton>(&page, "printButton")->click();
        QCOMPARE(page.renderer().dotGrid(), 0); // the preview keeps exact widths
        const QByteArray pdf = mCups.waitForOutput(queue);
        QVERIFY(pdf.startsWith("%PDF"));

        QTemporaryDir folder;
        QFile file(folder.filePath("job.pdf"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size());
        file.close();
        const QImage image = outputtest::printerRaster(file.fileName(), dpi);
        QVERIFY(!image.isNull());

        // Reads the bars along one row of pixels at half the barcode's height: it starts 4.1 mm
        // down and is 15 mm high, so the row lies at 11.6 mm, which is pixel 93 at 203 dpi and 137
        // at 300.
        const QList<int> runs = outputtest::barRuns(image, qRound((4.1 + 7.5) / 25.4 * dpi));
        // For the unknown resolution, where the column holds 0, the runs are scaled by 3 instead.
        // That is what snapping to 203 dpi would give, and so the pattern that must not appear.
        const QList<int> whole = barruns::scaledRuns(moduleRuns, std::max(dotsPerModule, 3));
        if (dotsPerModule > 0) {
            QCOMPARE(runs, whole);
        } else {
            QVERIFY(runs != whole);
            const int span = barruns::runSpan(runs);
            // Exact modules are about 2.64 dots wide, so 100 of them would span some 264 dots
            // where whole dots would take 300. Two dots are allowed for rounding at the ends.
            QVERIFY(qAbs(span - modules * 0.33 / 25.4 * dpi) <= 2);
        }
    }

private:
    // One scheduler serves all the tests. Jobs, outputs and queue options carry over from one to
    // the next, which is why tests compare job counts or remove old output first.
    CupsSandbox mCups;
};

// The tests make widgets and so need the application object that this macro creates before it runs
// them.
QTEST_MAIN(TestPrintView)
#include "tst_printview.moc"
