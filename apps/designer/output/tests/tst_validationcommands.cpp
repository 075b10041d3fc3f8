#include "OutputTestKit.h"
#include "PrepressTestDocuments.h"

#include "output/ValidationCommands.h"

#include <talv/plugins/ValidationReport.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel;
using talv::plugins::ValidationIssue;
using talv::plugins::ValidationReport;

namespace {

ValidationIssue issue(int severity, const QString &code, int object = -1, const QVariantMap &details = {})
{
    ValidationIssue result;
    result.severity = severity;
    result.code = code;
    result.title = code + " title";
    result.message = code + " at 100% %1";
    result.objectIndex = object;
    result.details = details;
    return result;
}

// What the report dialog showed, read while it is open.
struct ShownReport
{
    QString title;
    QSize size;
    QString countLine;
    QStringList headers;
    QList<QStringList> rows;
    QList<QColor> rowColors;
};

std::function<int(QDialog *)> readReport(ShownReport *shown, const std::function<void(QDialog *)> &more = {})
{
    return [shown, more](QDialog *dialog) {
        shown->title = dialog->windowTitle();
        shown->size = dialog->size();
        shown->countLine = dialog->findChild<QLabel *>("countLabel")->text();
        auto *table = dialog->findChild<QTableWidget *>("issueTable");
        for (int column = 0; column < table->columnCount(); ++column)
            shown->headers << table->horizontalHeaderItem(column)->text();
        for (int row = 0; row < table->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columnCount(); ++column)
                cells << table->item(row, column)->text();
            shown->rows << cells;
            shown->rowColors << table->item(row, 0)->foreground().color();
        }
        if (more)
            more(dialog);
        return int(QDialog::Rejected);
    };
}

} // namespace

class TestValidationCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { outputtest::isolateUserData(); }

    void metadataText()
    {
        QCOMPARE(validationMetadataText({}), QString());
        QCOMPARE(
            validationMetadataText({ { "length", 14 }, { "ai", "01" } }), QStringLiteral("ai=01; length=14"));
        QCOMPARE(validationMetadataText({ { "list", QVariantList { 1, "a" } },
                     { "map", QVariantMap { { "k", true } } }, { "none", "" } }),
            QStringLiteral("list=[1,\"a\"]; map={\"k\":true}; none=-"));
    }

    void countLineAndTextReport()
    {
        ValidationReport report;
        for (int severity : { 2, 2, 1, 0, 0, 5 })
            report.issues << issue(severity, "c");
        QCOMPARE(
            validationCountLine(report, "none"), QStringLiteral("2 error(s), 1 warning(s), 3 info item(s)."));
        QCOMPARE(validationCountLine(ValidationReport(), "No issue."), QStringLiteral("No issue."));

        ValidationReport small;
        small.issues << issue(5, "odd-severity", 0, { { "ai", "01" } }) << issue(2, "bad", -1);
        const QStringList lines = validationReportText("Check", "count", small).split('\n');
        QCOMPARE(lines.at(0), QStringLiteral("Check"));
        QVERIFY(QDateTime::fromString(lines.at(1).mid(11), Qt::ISODate).isValid());
        QVERIFY(lines.at(1).startsWith("Generated: "));
        QCOMPARE(lines.mid(2),
            (QStringList { "count", "", "Issues:",
                "Info | object=0 | odd-severity | odd-severity title | odd-severity at 100% %1 | ai=01",
                "Error | object=- | bad | bad title | bad at 100% %1" }));

        ValidationReport empty;
        empty.summary.insert("barcodeCount", 0);
        QCOMPARE(validationReportText("Check", "No issue.", empty).split('\n').mid(2),
            (QStringList { "No issue.", "", "Report metadata:", "barcodeCount=0", "", "Issues:", "- none" }));
    }

    void barcodeValidationReport()
    {
        QTemporaryDir home;
        outputtest::Window window;
        ShownReport shown;
        const QString saved = home.filePath("report.txt");
        window.ui.answer(saved).answer(home.filePath("missing/folder/report.txt"));
        window.ui.onExec(readReport(&shown, [](QDialog *dialog) {
            dialog->findChild<QPushButton *>("copyReportButton")->click();
            dialog->findChild<QPushButton *>("saveReportButton")->click();
            dialog->findChild<QPushButton *>("saveReportButton")->click();
        }));
        barcodeValidationCommand(window.context());

        QCOMPARE(shown.title, QStringLiteral("Barcode Validation"));
        QCOMPARE(shown.size, QSize(920, 520));
        QCOMPARE(shown.countLine, QStringLiteral("0 error(s), 0 warning(s), 1 info item(s)."));
        QCOMPARE(
            shown.headers, (QStringList { "Severity", "Object", "Code", "Title", "Message", "Details" }));
        QCOMPARE(shown.rows,
            (QList<QStringList> { { "Info", "-", "barcode-none", "No barcode object",
                "The document contains no barcode object.", "" } }));
        QCOMPARE(shown.rowColors.at(0), QColor(0x15, 0x65, 0xC0));

        const QString copied = QApplication::clipboard()->text();
        QVERIFY(copied.startsWith("Barcode Validation\nGenerated: "));
        QVERIFY(copied.contains("\nReport metadata:\nbarcodeCount=0\n"));
        QVERIFY(copied.endsWith(
            "Info | object=- | barcode-none | No barcode object | The document contains no barcode object."));
        const QList<ScriptedUi::Call> saves = window.ui.callsOf("save");
        QCOMPARE(saves.at(0).title, QStringLiteral("Save Validation Report"));
        QCOMPARE(saves.at(0).text, QDir::home().filePath("quillmark-creator-barcode-validation.txt"));
        QCOMPARE(saves.at(0).filter, QStringLiteral("Text files (*.txt);;All files (*)"));
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), copied);
        QCOMPARE(window.ui.messages(), QStringList { "Could not write the validation report." });
        QCOMPARE(window.status(), QStringLiteral("Barcode validation report saved."));
    }

    void inkCoverageAuditAsksAndPasses()
    {
        outputtest::Window window;
        prepresstest::addBox(*window.model, 0, 0, 200, 200);
        ShownReport shown;
        window.ui.onExec([](QDialog *) { return int(QDialog::Accepted); }).answer("144").answer(50.0);
        window.ui.onExec(readReport(&shown));
        inkCoverageAuditCommand(window.context());

        const QList<ScriptedUi::Call> calls = window.ui.calls;
        QCOMPARE(window.ui.kinds(), (QStringList { "exec", "item", "decimal", "exec" }));
        QCOMPARE(calls.at(1).items, (QStringList { "72", "96", "144", "203", "300" }));
        QCOMPARE(calls.at(1).current, 1);
        QCOMPARE(calls.at(1).text, QStringLiteral("Audit resolution (DPI):"));
        QCOMPARE((QList<double> { calls.at(2).value.toDouble(), calls.at(2).minimum, calls.at(2).maximum }),
            (QList<double> { 280, 0, 400 }));
        QCOMPARE(calls.at(2).decimals, 0);
        QCOMPARE(shown.size, QSize(980, 560));
        QCOMPARE(shown.headers.size(), 5);

        // The plug-in reports the resolution and thresholds it was given.
        const QStringList average = shown.rows.value(0);
        QVERIFY2(average.value(4).endsWith("at 144 dpi."), qPrintable(average.join('|')));
        const QStringList tac = shown.rows.value(1);
        QCOMPARE(tac.value(2), QStringLiteral("coverage-tac-max"));
        QCOMPARE(tac.value(0), QStringLiteral("Warning"));
        QVERIFY(tac.value(4).endsWith("Warning threshold=50%, error threshold=340%."));
        QCOMPARE(shown.rowColors.at(1), QColor(0xB2, 0x6A, 0x00));
    }

    void checksStopWithoutMessages()
    {
        outputtest::Window window;
        // Cancelled colour page, resolution and threshold.
        inkCoverageAuditCommand(window.context());
        window.ui.onExec([](QDialog *) { return int(QDialog::Accepted); }).cancel();
        inkCoverageAuditCommand(window.context());
        window.ui.onExec([](QDialog *) { return int(QDialog::Accepted); }).answer("96").cancel();
        inkCoverageAuditCommand(window.context());
        colorRipAuditCommand(window.context());
        QVERIFY(window.ui.messages().isEmpty());

        window.folders = QStringList();
        prepressValidationCommand(window.context());
        QCOMPARE(window.ui.messages(), QStringList { "The prepress validation plugin is not available." });
        QCOMPARE(window.ui.calls.last().icon, QMessageBox::Critical);

        window.ui.calls.clear();
        window.model.reset();
        colorRipAuditCommand(window.context());
        QCOMPARE(window.ui.messages(),
            QStringList { "Open or create a label document before running the Color/RIP audit." });
        QCOMPARE(window.ui.calls.last().icon, QMessageBox::Information);
    }

    void otherChecksReachTheirPlugins()
    {
        outputtest::Window window;
        ShownReport prepress;
        window.ui.onExec(readReport(&prepress));
        prepressValidationCommand(window.context());
        QCOMPARE(window.ui.kinds(), QStringList { "exec" });
        QCOMPARE(prepress.title, QStringLiteral("Prepress Validation"));

        ShownReport colorRip;
        window.ui.onExec([](QDialog *) { return int(QDialog::Accepted); }).onExec(readReport(&colorRip));
        colorRipAuditCommand(window.context());
        QCOMPARE(colorRip.title, QStringLiteral("Color/RIP Audit"));
        QCOMPARE(colorRip.size, QSize(980, 560));
        QVERIFY(!colorRip.rows.isEmpty());
    }
};

QTEST_MAIN(TestValidationCommands)
#include "tst_validationcommands.moc"
