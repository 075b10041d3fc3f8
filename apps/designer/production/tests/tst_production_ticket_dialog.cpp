// The Production Job Ticket dialog through its widgets: printer list and profile summary, data
// status and record range, sheet feed, readiness, copy and save buttons, and the command that
// opens it over the real plug-ins of the build tree.
#include "ProductionTestSupport.h"

#include "production/ProductionDataFiles.h"
#include "production/ProductionPreflight.h"
#include "production/ProductionQueue.h"
#include "production/ProductionReadiness.h"
#include "production/ProductionReports.h"
#include "production/ProductionTicket.h"
#include "production/ProductionTicketDialog.h"
#include "production/ProductionTools.h"

#include "automation/LabelServerWorkspace.h"
#include "operators/ToolPrompter.h"
#include "operators/UsersStore.h"
#include "output/PluginLookup.h"
#include "templates/FileUtil.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTranslator>
#include <QtTest>

using namespace quorvel::production;

namespace {

// Lists the entries in index order, so comparing the result with a list checks their order and
// number as well as their texts.
QStringList items(const QComboBox *combo)
{
    QStringList texts;
    for (int index = 0; index < combo->count(); ++index)
        texts.append(combo->itemText(index));
    return texts;
}

// Answers the permission gate's refusal box.
class GatePrompter : public quorvel::ToolPrompter
{
public:
    // Shows no box, so a refusal cannot hold up the run. One title is kept per message, which lets
    // a test count refusals by the length of the list.
    void message(QWidget *, QMessageBox::Icon, const QString &title, const QString &) override
    {
        titles.append(title);
    }
    QStringList titles;
};

// Translates the separator names only, as a catalogue that has them would.
class SeparatorTranslator : public QTranslator
{
public:
    // A QTranslator with no loaded catalogue reports itself empty; this one answers from code, so
    // it has to say that it holds translations.
    bool isEmpty() const override { return false; }
    // Context and disambiguation are ignored: the source word alone decides. An unlisted word
    // gives a null QString, which Qt takes as "no translation here", so the rest of the dialog's
    // text stays as written in the source.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        const QHash<QString, QString> words
            = { { "comma", "virgule" }, { "semicolon", "point-virgule" }, { "tab", "tabulation" } };
        return words.value(QString::fromUtf8(source));
    }
};

} // namespace

// Fixture for the dialog tests. The scratch folder, the window and the loaded plug-ins live for
// the whole run, while the prompter and the label document are renewed before each test function
// and each data row. Files written to the scratch folder therefore stay for later tests, so a name
// that has to be missing, such as missing.csv, must not be used elsewhere.
class TestProductionTicketDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    productiontest::Window mWindow;
    // Filled once in initTestCase and shared from then on; loading the plug-ins again for each
    // test would gain nothing, since the tests don't change them.
    quorvel::CommandPluginHost mPlugins;
    // Renewed per test, so recorded titles, messages and queued file answers belong to the running
    // test alone.
    std::unique_ptr<productiontest::FakePrompter> mPrompter;

    // Builds the dialog over a given printer map. An empty map leaves "Other" as the one printer,
    // which keeps a test independent of the plug-ins that happen to be built. The map holds
    // pointers, so a plug-in made by a test must be declared before the dialog and so outlive it.
    std::unique_ptr<ProductionTicketDialog> dialog(const PrinterPluginMap &map)
    {
        return std::make_unique<ProductionTicketDialog>(
            mWindow.host(), &mPlugins.manager, map, &mWindow.window);
    }
    // Builds the dialog with the printers found through the plug-in manager, so it depends on
    // initTestCase having loaded them.
    std::unique_ptr<ProductionTicketDialog> dialog()
    {
        return std::make_unique<ProductionTicketDialog>(mWindow.host(), &mPlugins.manager, &mWindow.window);
    }

    // Writes a data file into the scratch folder and hands back its path, ready to be put in the
    // dialog's data field.
    QString data(const QString &name, const QByteArray &content)
    {
        return productiontest::writeFile(mDir.filePath(name), content);
    }

private slots:
    // Loads the real plug-ins once. A failed check here makes QtTest skip the test functions, so a
    // missing plug-in is reported once and not as a series of odd printer list failures.
    void initTestCase()
    {
        QList<talv::plugins::PluginManager::PluginInfo> found
            = mPlugins.manager.scanDirectory(QDir(productiontest::pluginsFolder()));
        mPlugins.manager.loadPlugins(found);
        // printerListAndProfileSummary and sheetFeed expect OKI models in the list.
        QVERIFY(mPlugins.manager.loadedPlugin(QStringLiteral("com.talv.plugins.printer.oki")));
    }

    // QtTest runs this before each test function and again before each data row, so rows do not
    // see one another's edits to the label.
    void init()
    {
        mPrompter = std::make_unique<productiontest::FakePrompter>();
        // The name has blanks and brackets on purpose: saveButtons expects "Spring Sale (B)" to
        // become "Spring-Sale-B-", where the run " (" turns into one dash and ")" into another.
        mWindow.model
            = productiontest::document(50, 30, mDir.filePath(QStringLiteral("Spring Sale (B).talv")));
        // The window outlives the tests, so the record of opened tools has to be emptied by hand.
        mWindow.opened.clear();
    }

    // The assignment in init builds the new prompter before it destroys the old one. Dropping the
    // old one here means that two never exist together.
    void cleanup() { mPrompter.reset(); }

    // Pins the starting state with no printer profile to draw on; several later tests build on
    // these defaults, such as the quantity of 500 and the ticked proof requirement.
    void withoutPrinterPlugins()
    {
        auto ticket = dialog(PrinterPluginMap());
        QCOMPARE(items(ticket->targetPrinter()), QStringList { "Other" });
        QCOMPARE(ticket->printerProfile()->text(),
            QStringLiteral("Custom printer. No structured printer profile is loaded."));
        QCOMPARE(ticket->printerProfile()->styleSheet(),
            QStringLiteral("QLabel { color: #9a3412; font-weight: 600; }"));
        QVERIFY(!ticket->isSheetFeedRowVisible());
        QVERIFY(!ticket->isOkiMediaRowVisible());
        QCOMPARE(ticket->feedSource()->count(), 0);
        QCOMPARE(items(ticket->media()), QStringList { "Custom media" });
        // The folder is asked for at run time because it depends on the machine and the user.
        QCOMPARE(ticket->okiMediaStatus()->text(),
            QStringLiteral("No external OKI media profile loaded. Folder: ") + okiMediaProfilesFolder());
        QCOMPARE(ticket->windowTitle(), QStringLiteral("Production Job Ticket"));
        QCOMPARE(ticket->quantity()->value(), 500);
        // The same 5000 is the target in the run estimate, so a single record can reach the target
        // but not pass it.
        QCOMPARE(ticket->quantity()->maximum(), 5000);
        QCOMPARE(ticket->route()->count(), 5);
        QVERIFY(!ticket->notBefore()->isEnabled());
        QVERIFY(ticket->requireApprovedBat()->isChecked());
    }

    // Checks the order of the list, the preferred printer and the fallback when that printer is
    // absent.
    void printerListAndProfileSummary()
    {
        auto ticket = dialog();
        const QStringList printers = items(ticket->targetPrinter());
        QCOMPARE(printers.last(), QStringLiteral("Other"));
        // "Other" is cut off before the order is checked, since it stands last whatever its place
        // in the alphabet would be.
        QStringList models = printers.mid(0, printers.size() - 1);
        QStringList sorted = models;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(models, sorted);
        QVERIFY(models.contains(QStringLiteral("Epson ColorWorks C6000")));
        // "Epson ColorWorks C6000" is in the list and sorts before this name, so the choice is a
        // preference and not simply the first entry.
        QCOMPARE(ticket->targetPrinter()->currentText(), QStringLiteral("OKI Pro1050"));
        const QString summary = ticket->printerProfile()->text();
        // The text ends at "Media: " because the media name depends on the plug-in; the full
        // summary is printed if the check fails.
        QVERIFY2(summary.contains(QStringLiteral(" | White: yes | Printer width: 125.0 mm | Media: ")),
            qPrintable(summary));
        QVERIFY(summary.startsWith(QStringLiteral("Profile: ")));
        QCOMPARE(ticket->printerProfile()->styleSheet(), QStringLiteral("QLabel { color: #334155; }"));
        QVERIFY(!ticket->isSheetFeedRowVisible());

        // Without the OKI plug-in the first model in order is taken.
        PrinterPluginMap epsonOnly = ticket->printerPlugins();
        // keys() returns a separate list, so taking entries out of the map does not disturb the
        // loop.
        for (const QString &model : epsonOnly.keys()) {
            if (model.startsWith(QLatin1String("OKI")))
                epsonOnly.remove(model);
        }
        auto epson = dialog(epsonOnly);
        QCOMPARE(epson->targetPrinter()->currentIndex(), 0);
        // The map is ordered by key, so its first key is also the first model in the sorted list.
        QCOMPARE(epson->targetPrinter()->currentText(), epsonOnly.firstKey());
    }

    // Each row names a file, its content and what the dialog should then show. Null content means
    // that no file is written, and "%1" in the sample stands for the path. Where no usable records
    // are found, the range is disabled, Last is 1 and the estimate counts one record: 1 x 500
    // labels.
    void dataStatus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("sample");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("estimate");
        QTest::newRow("header only") << "head.csv" << QByteArray("name,qty\n")
                                     << "CSV found, but no data records were detected after the header row."
                                     << "Header: name | qty" << false << 1
                                     << "Estimated labels: 500 / 5000. Short-run target OK.";
        // Blanks around the name and a capital extension must not matter. Three records at the
        // default quantity give 3 x 500 = 1500 labels.
        QTest::newRow("three records")
            << " three.CSV " << QByteArray("name;qty\nA;1\nB;2\nC;3\n")
            << "3 CSV record(s) detected. 2 column(s), semicolon separated. Queue Render Job "
               "will only include the selected range."
            << "Header: name | qty\nSelected record 1: A | 1\nLast selected record 3: C | 3" << true << 3
            << "Estimated labels: 1500 / 5000. Short-run target OK.";
        // JSON has no header row, so both objects count and the sample pairs field names with
        // values: 2 x 500 = 1000 labels.
        QTest::newRow("json")
            << "orders.json" << QByteArray(R"([{"n":1},{"n":2}])")
            << "2 JSON record(s) detected. 1 field(s). Queue Render Job will only include the selected range."
            << "Fields: n\nSelected record 1: n=1\nLast selected record 2: n=2" << true << 2
            << "Estimated labels: 1000 / 5000. Short-run target OK.";
        // Refused as the JSON merge kind refuses it.
        QTest::newRow("json without objects")
            << "values.json" << QByteArray("[1,2]") << "JSON data: record 1 is not an object."
            << "JSON data: record 1 is not an object." << false << 1
            << "Estimated labels: 500 / 5000. Short-run target OK.";
        // An empty array is valid JSON, so the message differs from the one for an array whose
        // entries are not objects. The file name is shared with the row above, whose content this
        // row overwrites.
        QTest::newRow("json of no records") << "values.json" << QByteArray("[]")
                                            << "JSON found, but no object records were detected." << QString() << false
                                            << 1 << "Estimated labels: 500 / 5000. Short-run target OK.";
        QTest::newRow("other kind") << "list.txt" << QByteArray("x")
                                    << "Non-CSV/JSON/Excel data file selected. It will be "
                                       "passed by path for the automation pipeline."
                                    << "File path: %1" << false << 1
                                    << "Estimated labels: 500 / 5000. Short-run target OK.";
        // A default QByteArray is null, which dataStatus takes as the sign to write no file.
        QTest::newRow("missing") << "missing.csv" << QByteArray()
                                 << "Data file not found. The path will still be stored in the job."
                                 << QString() << false << 1
                                 << "Estimated labels: 500 / 5000. Short-run target OK.";
    }

    // Types a path into the data field and checks that status, sample, range, estimate, form and
    // JSON preview all follow from that one change.
    void dataStatus()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, status);
        QFETCH(QString, sample);
        QFETCH(bool, enabled);
        QFETCH(int, last);
        QFETCH(QString, estimate);
        // The file is stored under the trimmed name, so the row with blanks around its name still
        // points to a real file.
        const QString path = mDir.filePath(name.trimmed());
        // Tests for null and not for empty, so a row could still ask for a file of zero bytes.
        if (!content.isNull())
            productiontest::writeFile(path, content);
        auto ticket = dialog(PrinterPluginMap());
        // The added blanks show that the field is trimmed: the preview below must hold the bare
        // path.
        ticket->dataFile()->setText(QStringLiteral("  ") + path + QStringLiteral("  "));
        QCOMPARE(ticket->dataStatus()->text(), status);
        // arg() is called only for samples that have a marker, since Qt prints a warning when
        // there is nothing to replace.
        QCOMPARE(ticket->dataSample()->toPlainText(), sample.contains("%1") ? sample.arg(path) : sample);
        QCOMPARE(ticket->recordFirst()->isEnabled(), enabled);
        QCOMPARE(ticket->recordLast()->value(), last);
        QCOMPARE(ticket->runEstimate()->text(), estimate);
        QCOMPARE(ticket->form().recordRangeEnabled, enabled);
        // The preview follows every change.
        QCOMPARE(QJsonDocument::fromJson(ticket->preview()->toPlainText().toUtf8())
                     .object()
                     .value("production")
                     .toObject()
                     .value("dataFile")
                     .toString(),
            path);
    }

    // The routes are told apart by their place in the list, so a translated list asks the same.
    void routesConfirmedInFrench()
    {
        QTranslator french;
        // canonicalPath() is empty for a folder that does not exist, so a missing translation
        // build shows up here and not as a wrong text further down.
        QVERIFY(french.load(
            QStringLiteral("quorvel_fr"), quorvel::model::FileUtil::translationsDir().canonicalPath()));
        // Must be installed before the dialog is built, because the route names are translated as
        // the list is filled. They stay French once the translator is removed, as the check on the
        // last entry shows.
        QCoreApplication::installTranslator(&french);
        auto ticket = dialog(PrinterPluginMap());
        QCoreApplication::removeTranslator(&french);
        QCOMPARE(ticket->route()->itemText(4), QStringLiteral("File seulement"));
        // Expected answers by list position: the first, second and fifth routes ask the operator
        // to confirm, the third and fourth do not. Reordering the routes means reordering this
        // list.
        const QList<bool> confirm = { true, true, false, false, true };
        for (int index = 0; index < confirm.size(); ++index) {
            ticket->route()->setCurrentIndex(index);
            QCOMPARE(buildProductionTicket(ticket->form())
                         .value(QStringLiteral("operatorChecks"))
                         .toObject()
                         .value(QStringLiteral("confirmHotfolderOrQueue"))
                         .toBool(),
                confirm.at(index));
        }
    }

    // The files a program reads name the route and the "Other" printer the same in every
    // language; only what a person reads is in French.
    void filesSayTheSameInFrench()
    {
        // Builds the ticket, the render job and the readiness report from one French form, to tell
        // apart what programs read from what people read.
        QTranslator french;
        QVERIFY(french.load(
            QStringLiteral("quorvel_fr"), quorvel::model::FileUtil::translationsDir().canonicalPath()));
        QCoreApplication::installTranslator(&french);
        // A failing QCOMPARE returns from the function at once, so the removal is tied to the
        // scope. The translator has to stay until the end here, because the readiness report is
        // put together in French further down.
        const auto uninstall = qScopeGuard([&french] { QCoreApplication::removeTranslator(&french); });
        auto ticket = dialog(PrinterPluginMap());
        QCOMPARE(items(ticket->targetPrinter()), QStringList { "Autre" });
        // The enum value serves as the list index, so the order of ProductionRoute and the order
        // of the entries have to agree.
        ticket->route()->setCurrentIndex(int(ProductionRoute::OfficialDriver));
        QCOMPARE(ticket->route()->currentText(), QStringLiteral("Pilote d'imprimante officiel"));

        const ProductionTicketForm form = ticket->form();
        const QJsonObject production
            = buildProductionTicket(form).value(QStringLiteral("production")).toObject();
        QCOMPARE(production.value(QStringLiteral("targetPrinter")).toString(), QStringLiteral("Other"));
        // The ticket keeps the English wording of the route although the list shows the French
        // one.
        QCOMPARE(
            production.value(QStringLiteral("route")).toString(), QStringLiteral("Official printer driver"));
        // One empty record is enough, since only the printer and route fields of the job are
        // looked at. The job names the route by a keyword, unlike the ticket, which uses a phrase.
        const QJsonObject job = buildRenderJob(form, QJsonArray { QJsonObject() });
        QCOMPARE(job.value(QStringLiteral("printer")).toString(), QStringLiteral("Other"));
        QCOMPARE(job.value(QStringLiteral("outputRoute")).toString(), QStringLiteral("official-driver"));

        // Split into lines so that contains() compares whole lines; a match inside a longer line
        // would not count.
        const QStringList report = productionReadinessText(form).split(QLatin1Char('\n'));
        QVERIFY2(report.contains(QStringLiteral("Imprimante cible : Autre")), qPrintable(report.join('|')));
        QVERIFY2(report.contains(QStringLiteral("Aiguillage : Pilote d'imprimante officiel")),
            qPrintable(report.join('|')));
    }

    // The separator is named in the interface language; the file reader's name stays a keyword.
    void csvSeparatorNamedInTheLanguage_data()
    {
        // Each row has one data record of two columns, so the separator's name is the one part of
        // the status text that varies.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("shown");
        QTest::newRow("comma") << QByteArray("a,b\n1,2\n") << "comma"
                               << "virgule";
        QTest::newRow("semicolon") << QByteArray("a;b\n1;2\n") << "semicolon"
                                   << "point-virgule";
        QTest::newRow("tab") << QByteArray("a\tb\n1\t2\n") << "tab"
                             << "tabulation";
    }

    void csvSeparatorNamedInTheLanguage()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, keyword);
        QFETCH(QString, shown);
        const QString path = data(keyword + QStringLiteral(".csv"), content);
        // Read before the translator is installed: the reader's own name for the separator is the
        // plain keyword, for example "semicolon" for "a;b".
        QCOMPARE(readCsvDataRecords(path).delimiterName, keyword);
        SeparatorTranslator translator;
        QCoreApplication::installTranslator(&translator);
        auto ticket = dialog(PrinterPluginMap());
        // The status text is composed while this call runs, so the translator must be installed
        // now. The label keeps the text after the translator is removed on the next line.
        ticket->dataFile()->setText(path);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(ticket->dataStatus()->text(),
            QStringLiteral("1 CSV record(s) detected. 2 column(s), %1 separated. Queue Render Job will only "
                           "include the selected range.")
                .arg(shown));
    }

    // Reads a workbook with the loaded plug-ins at hand. The status counts records and columns as
    // for CSV but names no separator.
    void excelDataThroughTheDialogsPlugins()
    {
        auto ticket = dialog();
        ticket->dataFile()->setText(QStringLiteral(TALV_TEST_DATA_DIR "/orders.xlsx"));
        QCOMPARE(ticket->dataStatus()->text(),
            QStringLiteral("3 Excel record(s) detected. 2 column(s). Queue Render Job will only include the "
                           "selected range."));
        QCOMPARE(ticket->recordLast()->value(), 3);
    }

    // Follows one dialog through a chain of loads and edits; each step starts from the range left
    // by the step before, so the order matters.
    void recordRangeRule()
    {
        auto ticket = dialog(PrinterPluginMap());
        // A header line and ten rows, so the record count is 10 and not 11.
        QByteArray ten("n\n");
        for (int n = 1; n <= 10; ++n)
            ten += QByteArray::number(n) + '\n';
        const QString tenRecords = data(QStringLiteral("ten.csv"), ten);
        ticket->dataFile()->setText(tenRecords);
        // Last starts at 1 and is lifted to the record count on load, so a fresh file is selected
        // whole.
        QCOMPARE(ticket->recordLast()->value(), 10);
        QCOMPARE(ticket->recordFirst()->maximum(), 10);

        // A Last from 2 up stays on the next load.
        ticket->recordLast()->setValue(2);
        // A line edit reports a change only when its text differs, so the field is emptied first
        // to make the same path load again.
        ticket->dataFile()->setText(QString());
        ticket->dataFile()->setText(tenRecords);
        QCOMPARE(ticket->recordLast()->value(), 2);

        // Raising First above Last raises Last; lowering Last below First lowers First.
        ticket->recordFirst()->setValue(6);
        // The range was 1 to 2; First at 6 pulls Last up to 6.
        QCOMPARE(ticket->recordLast()->value(), 6);
        ticket->recordLast()->setValue(4);
        // The range was 6 to 6; Last at 4 pulls First down to 4, which leaves the single record 4
        // and so 1 x 500 labels in the estimate below.
        QCOMPARE(ticket->recordFirst()->value(), 4);
        QCOMPARE(ticket->runEstimate()->text(),
            QStringLiteral("Estimated labels: 500 / 5000. Short-run target OK."));

        // One record: both 1, still enabled.
        ticket->dataFile()->setText(data(QStringLiteral("one.csv"), "n\n1\n"));
        // First stood at 4, above the new count of 1, so loading the shorter file has to bring it
        // down.
        QCOMPARE(ticket->recordFirst()->value(), 1);
        QCOMPARE(ticket->recordLast()->value(), 1);
        QVERIFY(ticket->recordLast()->isEnabled());
        // With First and Last on the same record, the sample leaves out the "Last selected record"
        // line instead of showing the record twice.
        QCOMPARE(ticket->dataSample()->toPlainText(), QStringLiteral("Header: n\nSelected record 1: 1"));
    }

    // Probes both sides of the 5000 label target.
    void estimateAboveTheTarget()
    {
        auto ticket = dialog(PrinterPluginMap());
        ticket->dataFile()->setText(data(QStringLiteral("two.csv"), "n\n1\n2\n"));
        // Two records make 2 x 2501 = 5002 labels, two above the target; 2500 would land exactly
        // on it.
        ticket->quantity()->setValue(2501);
        QCOMPARE(ticket->runEstimate()->text(),
            QStringLiteral("Estimated labels: 5002 / 5000. Above the short-run target; "
                           "confirmation will be required before queueing."));
        QCOMPARE(ticket->runEstimate()->styleSheet(),
            QStringLiteral("QLabel { color: #9f1239; font-weight: 600; }"));
        // Last cannot drop to 1 while the file has more records (each load lifts it to the count);
        // the range 2 to 2 is one record.
        ticket->quantity()->setValue(5000);
        ticket->recordLast()->setValue(1);
        QCOMPARE(ticket->recordLast()->value(), 2);
        // The range 2 to 2 is one record, so the estimate is 1 x 5000. Reaching the target exactly
        // still counts as within it.
        ticket->recordFirst()->setValue(2);
        QCOMPARE(ticket->runEstimate()->text(),
            QStringLiteral("Estimated labels: 5000 / 5000. Short-run target OK."));
    }

    // The data file rewritten after the dialog read it: Queue Render Job refuses, naming both
    // counts, and the dialog reads the file again, so the next press queues what it now shows.
    void renderJobOfAFileChangedUnderTheTicket_data()
    {
        QTest::addColumn<int>("rewritten");
        QTest::addColumn<int>("queuedRecords");
        // The file shrinks from 20 records to 5, so the range 1 to 20 has to be cut down to 1 to
        // 5.
        QTest::newRow("fewer records") << 5 << 5;
        // The file grows from 20 records to 30, but Last stays at 20, as a Last from 2 up is kept
        // on reload. The job then takes 20 of the 30 records.
        QTest::newRow("more records") << 30 << 20;
    }
    void renderJobOfAFileChangedUnderTheTicket()
    {
        QFETCH(int, rewritten);
        QFETCH(int, queuedRecords);
        // Makes a CSV of one column with the given number of records below its header.
        const auto rows = [](int count) {
            QByteArray csv("name\n");
            for (int row = 1; row <= count; ++row)
                csv += "Name " + QByteArray::number(row) + '\n';
            return csv;
        };
        const QString intake = quorvel::defaultLabelServerWorkspace() + QStringLiteral("/automation/incoming");
        // The folder lies outside the scratch folder, so jobs from an earlier row or run could
        // still be there and would spoil the file counts below.
        QDir(intake).removeRecursively();
        // The label is written to disk under its own name before anything is queued.
        QVERIFY(productiontest::save(*mWindow.model, mWindow.model->fileName()));
        auto ticket = dialog(PrinterPluginMap());
        // No proof is given, and a missing approved proof would hold back the job for a reason
        // this test is not about.
        ticket->requireApprovedBat()->setChecked(false);
        // Ten labels for 20 records make 200, well below the target. The default of 500 would make
        // 10000, and the button would ask for confirmation first.
        ticket->quantity()->setValue(10);
        const QString path = data(QStringLiteral("changing.csv"), rows(20));
        ticket->dataFile()->setText(path);
        QCOMPARE(ticket->recordLast()->value(), 20);

        // Changes the file behind the dialog's back: the field keeps its text, so nothing prompts
        // a reload before the button is pressed.
        productiontest::writeFile(path, rows(rewritten));
        ticket->button(QStringLiteral("Queue Render Job"))->click();
        // The refusal has to come before any job file is written, so the intake folder stays
        // empty.
        QVERIFY(productiontest::fileNames(intake).isEmpty());
        QVERIFY2(mPrompter->lastText().contains(QStringLiteral("20")), qPrintable(mPrompter->lastText()));
        QVERIFY2(mPrompter->lastText().contains(QString::number(rewritten)), qPrintable(mPrompter->lastText()));
        QVERIFY2(mPrompter->lastText().endsWith(QStringLiteral("Nothing was queued.")),
            qPrintable(mPrompter->lastText()));
        // The refused press has already reloaded the file: the upper limit of the range is the new
        // count.
        QCOMPARE(ticket->recordFirst()->maximum(), rewritten);
        QCOMPARE(ticket->recordLast()->value(), queuedRecords);
        QVERIFY2(ticket->dataStatus()->text().startsWith(QStringLiteral("%1 CSV record(s)").arg(rewritten)),
            qPrintable(ticket->dataStatus()->text()));

        // Same button, nothing edited in between: the range now fits the file, so this press goes
        // through.
        ticket->button(QStringLiteral("Queue Render Job"))->click();
        const QStringList files = productiontest::fileNames(intake);
        QCOMPARE(files.size(), 1);
        const QJsonObject job = productiontest::readJson(intake + QLatin1Char('/') + files.first());
        // The job carries the selected records only, 5 in the first row and 20 in the second.
        QCOMPARE(job.value(QStringLiteral("data")).toArray().size(), queuedRecords);
        QCOMPARE(job.value(QStringLiteral("estimatedLabelCount")).toInt(), 10 * queuedRecords);
        // The total is that of the whole file, so in the second row it is 30 while 20 records are
        // queued.
        QCOMPARE(job.value(QStringLiteral("sourceRecordTotal")).toInt(), rewritten);
        const QJsonObject production
            = job.value(QStringLiteral("productionTicket")).toObject().value(QStringLiteral("production")).toObject();
        QCOMPARE(production.value(QStringLiteral("recordLast")).toInt(), queuedRecords);
        QCOMPARE(production.value(QStringLiteral("dataRecordTotal")).toInt(), rewritten);
    }

    // Walks the readiness line from ready through warning to blocked and back to ready with an
    // approved proof. The text and the colour have to change together.
    void readinessLine()
    {
        auto ticket = dialog(PrinterPluginMap());
        ticket->requireApprovedBat()->setChecked(false);
        ticket->customMedia()->setText(QStringLiteral("gloss"));
        ticket->operatorField()->setText(QStringLiteral("Ana"));
        QCOMPARE(ticket->readiness()->text(), QStringLiteral("Ready for production queue."));
        QCOMPARE(ticket->readiness()->styleSheet(),
            QStringLiteral("QLabel { color: #166534; font-weight: 600; }"));

        // A missing operator is a warning: the ticket can still be queued.
        ticket->operatorField()->clear();
        QCOMPARE(ticket->readiness()->text(),
            QStringLiteral("Queueable with warning: Operator/workstation is not specified."));
        QCOMPARE(ticket->readiness()->styleSheet(),
            QStringLiteral("QLabel { color: #9a3412; font-weight: 600; }"));

        // The operator is still empty here, so a warning and a blocking problem exist together;
        // the line shows the blocking one.
        ticket->requireApprovedBat()->setChecked(true);
        QCOMPARE(ticket->readiness()->text(),
            QStringLiteral("Needs attention before Queue Render Job: Approved BAT proof is "
                           "required before queueing production."));
        QCOMPARE(ticket->readiness()->styleSheet(),
            QStringLiteral("QLabel { color: #b91c1c; font-weight: 600; }"));

        // With the approved proof the line names it and who approved it.
        const QDir workspace(mDir.filePath(QStringLiteral("proof-ws")));
        // Starts from a proof that has been sent but not approved, so that the approval goes
        // through the same steps as an operator's would.
        const QString sent = productiontest::writeFile(workspace.filePath(QStringLiteral("proofs/sent/b-7.proof.json")),
            R"({"format": "TALV_PROOF_APPROVAL", "proofId": "b-7", "customerEmail": "shop@example.com",
                "assetPath": "a.pdf", "status": "sent"})");
        // Takes the sent proof through approval as Ana; the approved copy is then looked for under
        // the same file name in proofs/approved.
        QVERIFY(productiontest::approveAsOperator(workspace, sent, *mPrompter, QStringLiteral("Ana")));
        const QString approved = workspace.filePath(QStringLiteral("proofs/approved/b-7.proof.json"));
        ticket->operatorField()->setText(QStringLiteral("Ana"));
        ticket->proofPath()->setText(approved);
        // The time is read back from the approved file because it is set at the moment of approval
        // and cannot be known beforehand.
        QCOMPARE(ticket->readiness()->text(),
            QStringLiteral("Ready for production queue. BAT proof b-7 approved by Ana (operator approval) at ")
                + productiontest::readJson(approved).value(QStringLiteral("approvedAt")).toString()
                + QLatin1Char('.'));
        // Settings outlive the test, so the active operator is cleared for the tests that follow.
        quorvel::operators::setActiveOperatorSetting(QString());
    }

    // Covers a real OKI sheet printer first, then a made-up printer that describes itself only in
    // part.
    void sheetFeed()
    {
        auto ticket = dialog();
        ticket->targetPrinter()->setCurrentText(QStringLiteral("OKI C651"));
        QVERIFY(ticket->isSheetFeedRowVisible());
        QVERIFY(ticket->isOkiMediaRowVisible());
        QVERIFY(ticket->feedSource()->count() > 0);
        const int bypass = ticket->feedSource()->findText(QStringLiteral("bypass"));
        // findText() gives -1 when the entry is missing, and selecting -1 would clear the box
        // instead of choosing a feed.
        QVERIFY(bypass >= 0);
        ticket->feedSource()->setCurrentIndex(bypass);
        ticket->notes()->setPlainText(QStringLiteral("batch 7"));
        ticket->quantity()->setValue(20);
        ticket->pageFormat()->setCurrentIndex(ticket->pageFormat()->count() - 1);
        // Notes, quantity and page format were all edited after the feed was chosen; none of these
        // edits may put the feed back to its default.
        QCOMPARE(ticket->feedSource()->currentText(), QStringLiteral("bypass"));
        QVERIFY(ticket->printerProfile()->text().endsWith(
            QStringLiteral(" | Feed: bypass | Format: ") + ticket->pageFormat()->currentText()));
        QCOMPARE(ticket->form().feedSourceText, QStringLiteral("bypass"));

        // A sheet-fed printer whose media and capabilities name no feeds gets the defaults.
        productiontest::FakePrinterPlugin bare(QStringLiteral("Bare sheet"));
        bare.caps.printerKind = QStringLiteral("sheet-fed");
        // A format named by the printer itself is added after A4 and becomes the selected one.
        bare.caps.extra = { { "pageFormat", "custom-sheet" } };
        auto defaults = dialog(PrinterPluginMap { { QStringLiteral("Bare sheet"), &bare } });
        QCOMPARE(items(defaults->feedSource()), (QStringList { "tray1", "multipurpose", "bypass" }));
        QCOMPARE(items(defaults->pageFormat()), (QStringList { "A4", "custom-sheet" }));
        QCOMPARE(defaults->pageFormat()->currentText(), QStringLiteral("custom-sheet"));
        // The first dialog has read the capabilities already, so the change is checked on a second
        // dialog. With no format named, the choice falls back to A4.
        bare.caps.extra.clear();
        auto a4 = dialog(PrinterPluginMap { { QStringLiteral("Bare sheet"), &bare } });
        QCOMPARE(a4->pageFormat()->currentText(), QStringLiteral("A4"));
        // Not an OKI family: sheet feed without the OKI media row.
        QVERIFY(a4->isSheetFeedRowVisible());
    }

    void scheduleToggle()
    {
        auto ticket = dialog(PrinterPluginMap());
        // Reads the preview afresh on each call, so it follows the dialog's current state. A
        // missing key would also read as an empty string.
        const auto scheduled = [&ticket] {
            return QJsonDocument::fromJson(ticket->preview()->toPlainText().toUtf8())
                .object()
                .value("production")
                .toObject()
                .value("scheduledAt")
                .toString();
        };
        QCOMPARE(scheduled(), QString());
        ticket->schedule()->setChecked(true);
        QVERIFY(ticket->notBefore()->isEnabled());
        // Compared with the field's own value through isoUtc(), so neither the clock nor the time
        // zone of the machine matters.
        QCOMPARE(scheduled(), isoUtc(ticket->notBefore()->dateTime()));
        // Unticking has to take the time out of the ticket again, not just disable the field.
        ticket->schedule()->setChecked(false);
        QVERIFY(!ticket->notBefore()->isEnabled());
        QCOMPARE(scheduled(), QString());
    }

    void filePickers()
    {
        auto ticket = dialog(PrinterPluginMap());
        ticket->dataFile()->setText(QStringLiteral("kept.csv"));
        const QString status = ticket->dataStatus()->text();
        // No file answer is queued, so the prompter acts as if the picker had been cancelled.
        ticket->button(QStringLiteral("dataBrowseButton"))->click();
        ticket->button(QStringLiteral("proofBrowseButton"))->click();
        QCOMPARE(
            mPrompter->fileTitles, (QStringList { "Select Production Data", "Select Approved BAT Proof" }));
        // A cancelled picker must leave the typed path, its status and the proof path as they
        // were.
        QCOMPARE(ticket->dataFile()->text(), QStringLiteral("kept.csv"));
        QCOMPARE(ticket->dataStatus()->text(), status);
        QCOMPARE(ticket->proofPath()->text(), QString());

        mPrompter->fileAnswers = { data(QStringLiteral("picked.csv"), "n\n1\n2\n") };
        ticket->button(QStringLiteral("dataBrowseButton"))->click();
        // Two records in the picked file lift Last to 2, which shows that picking a file also
        // loads it.
        QCOMPARE(ticket->recordLast()->value(), 2);
    }

    // Presses the copy buttons in turn and compares the clipboard with what the dialog shows or
    // would report.
    void copyButtons()
    {
        auto ticket = dialog(PrinterPluginMap());
        ticket->dataFile()->setText(data(QStringLiteral("copy.csv"), "n\n1\n"));
        QClipboard *clipboard = QGuiApplication::clipboard();

        ticket->button(QStringLiteral("Copy Data Sample"))->click();
        QCOMPARE(clipboard->text(), QStringLiteral("Header: n\nSelected record 1: 1"));
        QCOMPARE(mWindow.status(), QStringLiteral("Data sample copied"));

        ticket->button(QStringLiteral("Copy Readiness"))->click();
        QCOMPARE(clipboard->text(), productionReadinessText(ticket->form()));
        // The copied text has no final newline; the saved file gets one added, as saveButtons
        // checks.
        QVERIFY(!clipboard->text().endsWith('\n'));
        QCOMPARE(mWindow.status(), QStringLiteral("Production readiness copied"));

        ticket->button(QStringLiteral("Copy Preflight"))->click();
        QVERIFY(QJsonDocument::fromJson(clipboard->text().toUtf8())
                    .object()
                    .contains(QStringLiteral("widthCheck")));
        QCOMPARE(mWindow.status(), QStringLiteral("Production preflight copied"));

        ticket->button(QStringLiteral("Copy Version Snapshot"))->click();
        QCOMPARE(QJsonDocument::fromJson(clipboard->text().toUtf8()).object().value("format").toString(),
            QStringLiteral("TALV_PROJECT_VERSION_SNAPSHOT"));
        QCOMPARE(mWindow.status(), QStringLiteral("Version snapshot copied"));

        // The message of the previous button is cleared first, so that the empty status below
        // shows that Copy JSON sets no message of its own.
        mWindow.window.statusBar()->clearMessage();
        ticket->button(QStringLiteral("Copy JSON"))->click();
        QCOMPARE(clipboard->text(), ticket->preview()->toPlainText());
        QCOMPARE(mWindow.status(), QString());
    }

    void saveButtons_data()
    {
        // The button text is also the key by which the test finds the button, and "%1" in the
        // failure text stands for the path that could not be written.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("failure");
        QTest::newRow("ticket") << "Save JSON..."
                                << "Save Production Ticket"
                                << "Spring-Sale-B-.production-ticket.json"
                                << "Production ticket saved"
                                << "Could not write production ticket:\n%1";
        QTest::newRow("readiness") << "Save Readiness..."
                                   << "Save Production Readiness"
                                   << "Spring-Sale-B-.readiness.txt"
                                   << "Production readiness saved"
                                   << "Could not write production readiness:\n%1";
        QTest::newRow("preflight") << "Save Preflight..."
                                   << "Save Production Preflight"
                                   << "Spring-Sale-B-.preflight.json"
                                   << "Production preflight saved"
                                   << "Could not write production preflight:\n%1";
        QTest::newRow("snapshot") << "Save Version Snapshot..."
                                  << "Save Version Snapshot"
                                  << "Spring-Sale-B-.version-snapshot.json"
                                  << "Version snapshot saved"
                                  << "Could not write version snapshot:\n%1";
    }

    // Presses the same button three times: cancelled, saved, and aimed at a path that cannot be
    // written.
    void saveButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, title);
        QFETCH(QString, fileName);
        QFETCH(QString, status);
        QFETCH(QString, failure);
        auto ticket = dialog(PrinterPluginMap());
        mWindow.window.statusBar()->clearMessage();

        // Cancelled: nothing.
        ticket->button(button)->click();
        QCOMPARE(mPrompter->fileTitles, QStringList { title });
        // The proposed name is built from the label's name and a suffix for the kind of report,
        // and it starts in the user's home folder.
        QCOMPARE(mPrompter->proposedPaths, QStringList { QDir::home().filePath(fileName) });
        QVERIFY(mPrompter->messages.isEmpty());

        const QString target = mDir.filePath(fileName);
        mPrompter->fileAnswers = { target };
        ticket->button(button)->click();
        QCOMPARE(mWindow.status(), status);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file ends in exactly one newline, whichever report is saved.
        QVERIFY(bytes.endsWith('\n') && !bytes.endsWith("\n\n"));
        // The readiness report is plain text and is compared in full; for the JSON reports it is
        // enough that they parse as an object.
        if (fileName.endsWith(QLatin1String(".readiness.txt")))
            QCOMPARE(bytes, productionReadinessText(ticket->form()).toUtf8() + '\n');
        else
            QVERIFY(QJsonDocument::fromJson(bytes).isObject());

        // A file that cannot be written: a warning, the status bar unchanged.
        mWindow.window.statusBar()->clearMessage();
        // The parent folder does not exist, so opening the file for writing fails on any platform.
        const QString blocked = mDir.filePath(QStringLiteral("no-such-folder/") + fileName);
        mPrompter->fileAnswers = { blocked };
        ticket->button(button)->click();
        QCOMPARE(mPrompter->lastText(), failure.arg(blocked));
        QCOMPARE(mPrompter->messages.last().title, QStringLiteral("Production Job Ticket"));
        // The status bar was cleared before the press, so a success message set in spite of the
        // failure would show here.
        QCOMPARE(mWindow.status(), QString());
    }

    // The two tools are opened through callbacks of the host, and the window records which of them
    // was called.
    void windowCommands()
    {
        auto ticket = dialog(PrinterPluginMap());
        ticket->button(QStringLiteral("Separations Preview..."))->click();
        ticket->button(QStringLiteral("Hotfolder Manager..."))->click();
        QCOMPARE(mWindow.opened, (QStringList { "separations", "hotfolders" }));

        // host() gives a copy, so clearing the callbacks here leaves the shared window as it was.
        ProductionHost bare = mWindow.host();
        bare.separationPreview = nullptr;
        bare.hotfolderManager = nullptr;
        ProductionTicketDialog without(bare, nullptr, PrinterPluginMap(), &mWindow.window);
        // Without a callback the button is there but disabled, so it cannot call an empty
        // function. This dialog also gets no plug-in manager.
        QVERIFY(!without.button(QStringLiteral("Separations Preview..."))->isEnabled());
        QVERIFY(!without.button(QStringLiteral("Hotfolder Manager..."))->isEnabled());
    }

    // Runs the command twice and changes the ticket in between, to show that a closed dialog
    // leaves nothing behind for the next.
    void commandOpensTheDialogFromItsDefaults()
    {
        QSettings().setValue(QStringLiteral("UsersRoles/activeOperator"), QStringLiteral("Ana"));
        QStringList seen;
        // Stands in for the user while the dialog is up: it notes the starting values, edits them
        // and presses Close. The value returned is taken as the dialog's result.
        mPrompter->onDialog = [&seen](QDialog *shown) {
            // A dialog of another kind is turned down without being recorded, so it would show up
            // as a missing entry in the list.
            auto *ticket = qobject_cast<ProductionTicketDialog *>(shown);
            if (!ticket)
                return int(QDialog::Rejected);
            seen.append(QStringLiteral("%1|%2|%3")
                            .arg(ticket->quantity()->value())
                            .arg(ticket->targetPrinter()->currentText(), ticket->operatorField()->text()));
            ticket->quantity()->setValue(42);
            ticket->operatorField()->setText(QStringLiteral("Ben"));
            ticket->button(QStringLiteral("Close"))->click();
            return ticket->result();
        };
        runProductionJobTicket(mWindow.host());
        runProductionJobTicket(mWindow.host());
        // The second run starts again from 500 and Ana, not from the 42 and Ben entered in the
        // first.
        QCOMPARE(seen, (QStringList { "500|OKI Pro1050|Ana", "500|OKI Pro1050|Ana" }));
        // Typing another operator into the ticket applies to that ticket; the active operator in
        // the settings stays.
        QCOMPARE(
            QSettings().value(QStringLiteral("UsersRoles/activeOperator")).toString(), QStringLiteral("Ana"));
        QSettings().remove(QStringLiteral("UsersRoles"));
    }

    void commandNeedsALabel()
    {
        // No label is open; init puts a new one in place before the next test.
        mWindow.model.reset();
        // If the dialog did open, this would close it at once, and the check on the message would
        // then fail instead of the run hanging.
        mPrompter->onDialog = [](QDialog *) { return int(QDialog::Rejected); };
        runProductionJobTicket(mWindow.host());
        QCOMPARE(mPrompter->lastText(),
            QStringLiteral("Create or open a label before preparing a production ticket."));
        QCOMPARE(mPrompter->messages.last().title, QStringLiteral("Production Job Ticket"));
    }

    // Sets up a user without production rights and starts three production commands; each has to
    // be refused before it opens a dialog.
    void commandAsksThePermissionGate()
    {
        // A listed viewer may not run production tools.
        QJsonObject store { { "format", "TALV_USERS_ROLES" }, { "schemaVersion", 1 },
            { "activeOperator", "Vic" },
            { "users",
                QJsonArray { QJsonObject { { "name", "Vic" }, { "role", "viewer" }, { "enabled", true },
                    { "permissions", QJsonArray { "design" } } } } } };
        const QString storePath = quorvel::operators::usersStorePath();
        productiontest::writeFile(storePath, QJsonDocument(store).toJson());
        // The active operator is named both in the store and in the settings, so the gate meets
        // Vic in either place.
        QSettings().setValue(QStringLiteral("UsersRoles/activeOperator"), QStringLiteral("Vic"));
        GatePrompter gate;
        // The gate reports through ToolPrompter and not through the production prompter, so its
        // messages need a receiver of their own.
        quorvel::ToolPrompter::setCurrent(&gate);
        int dialogs = 0;
        // Counts dialogs and accepts them, so a command that got past the gate would be noticed
        // and would not wait for input.
        mPrompter->onDialog = [&dialogs](QDialog *) {
            ++dialogs;
            return int(QDialog::Accepted);
        };
        runProductionJobTicket(mWindow.host());
        runShortRunAssistant(mWindow.host());
        runProofApproval(mWindow.host());
        // The prompter is a local variable, so it must be unregistered before it goes out of
        // scope. This and the clean-up below come before the checks, because a failing QCOMPARE
        // would return early and leave Vic's restrictions for later tests.
        quorvel::ToolPrompter::setCurrent(nullptr);
        QFile::remove(storePath);
        QSettings().remove(QStringLiteral("UsersRoles"));
        QCOMPARE(dialogs, 0);
        // One refusal per command: the job ticket, the short-run assistant and the proof approval.
        QCOMPARE(gate.titles.size(), 3);
    }
};

// The include below brings in what moc generates for the Q_OBJECT class declared in this source
// file; without it the class would not link.
PRODUCTION_TEST_MAIN(TestProductionTicketDialog)
#include "tst_production_ticket_dialog.moc"
