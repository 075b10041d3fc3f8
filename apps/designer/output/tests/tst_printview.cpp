#include "CupsSandbox.h"
#include "OutputTestKit.h"
#include "PrepressTestDocuments.h"

#include "output/PrintView.h"
#include "output/PrinterMonitor.h"

#include "merge/Factory.h"
#include "merge/Merge.h"
#include "model/Settings.h"

#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel;
using namespace prepresstest;

namespace {

template<typename W> W *child(QWidget *page, const char *name)
{
    return page->findChild<W *>(QString::fromLatin1(name));
}

QString description(QWidget *page)
{
    return child<QLabel>(page, "printDescriptionLabel")->text();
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
        const QString missing = CupsSandbox::missingRequirement();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        QString error;
        QVERIFY2(mCups.start(&error), qPrintable(error));
        QVERIFY2(mCups.addFileQueue("Office", nullptr, &error, true), qPrintable(error));
        QVERIFY2(mCups.addFileQueue("OKI-Pro1050", nullptr, &error), qPrintable(error));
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
        QVERIFY(child<QWidget>(&page, "printRangeBox")->isVisibleTo(&page));
        QVERIFY(!child<QWidget>(&page, "mergeBox")->isVisibleTo(&page));

        pages->setValue(2);
        QCOMPARE(page.renderer().nItems(), 20);
        QCOMPARE(description(&page), QStringLiteral("(Will print a total of 20 items on 2 pages.)"));
        QCOMPARE(child<QLabel>(&page, "nPagesLabel")->text(), QStringLiteral("2"));
        QVERIFY(!first->isEnabled());

        child<QRadioButton>(&page, "printRangePositionsRadio")->setChecked(true);
        first->setValue(3);
        last->setValue(5);
        QCOMPARE(page.renderer().nItems(), 3);
        QCOMPARE(first->maximum(), 5);
        QCOMPARE(last->minimum(), 3);
        QCOMPARE(description(&page), QStringLiteral("(Will print a total of 3 items on 1 page.)"));
        // Start at position 10: one item, still on the first page.
        last->setValue(10);
        first->setValue(10);
        QCOMPARE(page.renderer().nPages(), 1);

        child<QRadioButton>(&page, "printRangePagesRadio")->setChecked(true);
        QCOMPARE(first->value(), 1);
        QCOMPARE(last->value(), 10);

        auto single = document(rectSheet(50, 30));
        pages->setValue(1);
        page.setModel(single.get());
        QCOMPARE(description(&page), QStringLiteral("(Will print a total of 1 item on 1 page.)"));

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
        csv.write("name\na\nb\nc\n");
        csv.close();
        auto model = document(rectSheet(50, 30, 2, 5));
        merge::Merge *source = merge::Factory::createMerge("Text/Comma/Line1Keys");
        source->setSource(csv.fileName());
        model->setMerge(source);
        PrintView page;
        page.setModel(model.get());
        QVERIFY(!child<QWidget>(&page, "printRangeBox")->isVisibleTo(&page));
        QVERIFY(child<QWidget>(&page, "mergeBox")->isVisibleTo(&page));
        QVERIFY(child<QWidget>(&page, "mergeOnlyOptions")->isVisibleTo(&page));
        QVERIFY(!child<QComboBox>(&page, "mergeCollateCombo")->isEnabled());
        QCOMPARE(page.renderer().nItems(), 3);
        // Starting the groups at position 9 leaves room for two records on the first sheet.
        child<QSpinBox>(&page, "mergeStartPositionSpin")->setValue(9);
        QCOMPARE(page.renderer().nPages(), 2);
        child<QSpinBox>(&page, "mergeCopiesSpin")->setValue(2);
        QVERIFY(child<QComboBox>(&page, "mergeCollateCombo")->isEnabled());
        QCOMPARE(page.renderer().nItems(), 6);
    }

    void destinations()
    {
        model::Settings::setRecentPrinter("Gone");
        PrintView page;
        auto *combo = child<QComboBox>(&page, "destinationCombo");
        QCOMPARE(combo->count(), 4); // two queues, a separator, the PDF entry
        QCOMPARE(combo->itemText(3), QStringLiteral("Print to file (PDF)"));
        // The remembered printer is gone: the system's default.
        QCOMPARE(combo->currentText(), QStringLiteral("Office"));
        auto *notice = child<QLabel>(&page, "productionRouteNotice");
        QVERIFY(notice->text().startsWith("Production route: official printer driver."));

        page.onAvailablePrintersChanged({ "Office", "OKI-Pro1050", "Other" });
        QCOMPARE(combo->currentText(), QStringLiteral("Office"));
        combo->setCurrentIndex(combo->count() - 1);
        page.onAvailablePrintersChanged({ "OKI-Pro1050", "Office" });
        QCOMPARE(combo->currentText(), QStringLiteral("Office"));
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
        model->setFileName(folder.filePath("shop.talv"));
        addBox(*model, 5, 5, 20, 20);
        ScriptedUi ui;
        PrintView page;
        page.setCommandUi(&ui);
        page.setModel(model.get());
        auto *combo = child<QComboBox>(&page, "destinationCombo");
        combo->setCurrentIndex(combo->count() - 1);
        const QString pdf = folder.filePath("shop.pdf");
        ui.answer(pdf);
        child<QPushButton>(&page, "printButton")->click();
        QCOMPARE(ui.calls.at(0).text, pdf);
        QCOMPARE(ui.calls.at(0).options, int(QFileDialog::DontConfirmOverwrite));
        QProcess info;
        info.start("pdfinfo", { pdf });
        QVERIFY(info.waitForFinished(30000));
        QVERIFY(info.readAllStandardOutput().contains("Pages:           1"));
        QVERIFY(!QFileInfo::exists(pdf + ".tmp"));

        // An existing file is replaced only after a Yes.
        const QDateTime written = QFileInfo(pdf).lastModified();
        ui.answer(pdf).answer(int(QMessageBox::No));
        child<QPushButton>(&page, "printButton")->click();
        const ScriptedUi::Call question = ui.calls.last();
        QCOMPARE(question.text, pdf + " already exists.");
        QCOMPARE(question.informativeText, QStringLiteral("Do you want to overwrite it?"));
        QCOMPARE(question.defaultButton, QMessageBox::No);
        QCOMPARE(QFileInfo(pdf).lastModified(), written);
        QCOMPARE(model::Settings::recentPrinter(), QStringLiteral("Gone"));

        // Both buttons pass the operator gate with "print"; refused, nothing is asked or printed.
        QStringList asked;
        page.setPermissionGate([&asked](QWidget *, const QString &permission, const QString &label) {
            asked.append(permission + QLatin1Char('|') + label);
            return false;
        });
        ui.calls.clear();
        child<QPushButton>(&page, "printButton")->click();
        child<QPushButton>(&page, "systemDialogButton")->click();
        QCOMPARE(asked, (QStringList { "print|Print", "print|Print" }));
        QVERIFY(ui.calls.isEmpty());
        QCOMPARE(QFileInfo(pdf).lastModified(), written);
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
        child<QPushButton>(&page, "printButton")->click();
        QVERIFY(mCups.waitForOutput("Office").startsWith("%PDF"));
        QCOMPARE(model::Settings::recentPrinter(), QStringLiteral("Office"));

        // White settings on an OKI driver queue ask first; printCmyk alone does not count.
        combo->setCurrentText("OKI-Pro1050");
        model::WhiteInkSettings cmykOnly;
        cmykOnly.printCmyk = false;
        box->setWhiteInkSettings(cmykOnly);
        model::WhiteInkSettings density;
        density.density = 99.5;
        prepresstest::addBox(*model, 0, 0, 1, 1)->setWhiteInkSettings(density);
        ui.answer(int(QMessageBox::Cancel));
        child<QPushButton>(&page, "printButton")->click();
        QCOMPARE(ui.calls.last().title, QStringLiteral("Official OKI Driver Fallback"));
        QCOMPARE(ui.calls.last().defaultButton, QMessageBox::Cancel);
        QCOMPARE(model::Settings::recentPrinter(), QStringLiteral("Office"));
        QVERIFY(mCups.jobIds("OKI-Pro1050").isEmpty());

        // The system dialog: not accepted, nothing printed.
        child<QPushButton>(&page, "systemDialogButton")->click();
        QCOMPARE(ui.calls.last().kind, QStringLiteral("exec"));
        QVERIFY(mCups.jobIds("OKI-Pro1050").isEmpty());
    }

private:
    CupsSandbox mCups;
};

QTEST_MAIN(TestPrintView)
#include "tst_printview.moc"
