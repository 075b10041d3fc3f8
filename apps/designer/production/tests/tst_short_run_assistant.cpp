// The Short Run Assistant: its checklist follows every input, its buttons open the main
// window's tools only while a label is open.
#include "ProductionTestSupport.h"

#include "production/ProductionTools.h"
#include "production/ShortRunAssistant.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace quorvel::production;

// Drives the dialog through its widgets and reads the results from the checklist text, the list of
// opened tools and the recorded messages, so no test needs a person at the screen. One window
// fixture is shared by all tests: clearing its model stands for having no label open, and the
// tools opened through its host are recorded in `opened`. Qt Test runs `init` before and `cleanup`
// after each test slot, which keeps a test that drops the model from affecting the next.
class TestShortRunAssistant : public QObject
{
    Q_OBJECT

    productiontest::Window mWindow;
    std::unique_ptr<productiontest::FakePrompter> mPrompter;

private slots:
    // The window outlives each test, so its model and `opened` list are reset here. Without this,
    // the null model left by `buttonsNeedAnOpenLabel` would reach the tests after it, and counts
    // of opened tools would carry over.
    void init()
    {
        mPrompter = std::make_unique<productiontest::FakePrompter>();
        mWindow.model = productiontest::document();
        mWindow.opened.clear();
    }

    void cleanup() { mPrompter.reset(); }

    void checklist()
    {
        ShortRunAssistant assistant(mWindow.host(), &mWindow.window);
        QCOMPARE(assistant.windowTitle(), QStringLiteral("Short Run Assistant"));
        const QStringList lines = assistant.checklist()->toPlainText().split('\n');
        // Compares the whole text line by line, so order, the blank separator and the defaults
        // (500 pieces, no file, no white ink) are all pinned. Rewording any line in the dialog
        // means changing it here too.
        QCOMPARE(lines,
            (QStringList { "Short run checklist", "- Quantity: 500 / 5000", "- Current label: open",
                "- Data file: not selected", "- White mode: No white ink",
                "- Destination: External RIP hotfolder / NanoPi", "", "Recommended flow",
                "1. Create or open a short-run color template.",
                "2. Prepare CSV/Excel data and verify record preview in Merge.",
                "3. Preview white/spot separations before RIP export.",
                "4. Confirm hotfolder paths and send a small proof job first.",
                "5. Run the batch and keep the job in history for reprint." }));

        // The spin box clamps to its maximum, so 9000 is expected to read back as 5000 / 5000.
        assistant.quantity()->setValue(9000);
        // A path of blanks counts as no file, and surrounding blanks are trimmed from a real one:
        // " names.csv " is listed as "names.csv". The newline in the expected strings proves that
        // nothing follows the value.
        assistant.dataFile()->setText(QStringLiteral("  "));
        QVERIFY(assistant.checklist()->toPlainText().contains(QStringLiteral("- Quantity: 5000 / 5000\n")));
        QVERIFY(assistant.checklist()->toPlainText().contains(QStringLiteral("- Data file: not selected\n")));
        assistant.dataFile()->setText(QStringLiteral(" names.csv "));
        // Indexes count from zero, so these pick the fourth white mode and the third destination.
        // Reordering the combo entries breaks the expected text below.
        assistant.whiteMode()->setCurrentIndex(3);
        assistant.destination()->setCurrentIndex(2);
        const QString text = assistant.checklist()->toPlainText();
        QVERIFY(text.contains(
            QStringLiteral("- Data file: names.csv\n- White mode: Spot white / Pantone-style mask\n"
                           "- Destination: macOS/CUPS printer backend\n")));

        // The copy must match the text captured before the click exactly, with no newline at the
        // end.
        assistant.button(QStringLiteral("Copy Checklist"))->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        QVERIFY(!text.endsWith('\n'));
    }

    void buttonsNeedAnOpenLabel()
    {
        ShortRunAssistant assistant(mWindow.host(), &mWindow.window);
        assistant.button(QStringLiteral("Open Merge Preview"))->click();
        assistant.button(QStringLiteral("Separations Preview..."))->click();
        assistant.button(QStringLiteral("Hotfolder Manager..."))->click();
        QCOMPARE(mWindow.opened, (QStringList { "merge", "separations", "hotfolders" }));
        QVERIFY(mPrompter->messages.isEmpty());

        // The dialog stays open while the label goes away, so the check has to happen at click
        // time. Both clicks must leave `opened` at the three earlier entries and add one message
        // each.
        mWindow.model.reset();
        assistant.button(QStringLiteral("Open Merge Preview"))->click();
        assistant.button(QStringLiteral("Separations Preview..."))->click();
        QCOMPARE(mWindow.opened.size(), 3);
        QCOMPARE(mPrompter->messages.size(), 2);
        QCOMPARE(mPrompter->messages.at(0).text,
            QStringLiteral("Create or open a label before opening Merge preview."));
        QCOMPARE(mPrompter->messages.at(1).text,
            QStringLiteral("Create or open a label before previewing separations."));
        QCOMPARE(mPrompter->messages.at(1).title, QStringLiteral("Short Run Assistant"));

        // The checklist only looks again after the library closes.
        QVERIFY(assistant.checklist()->toPlainText().contains(QStringLiteral("- Current label: open")));
        // Only this local host gets the replaced library callback, which acts as a user creating a
        // label there. It must be set before the dialog is built from the host.
        ProductionHost host = mWindow.host();
        host.templateAssetLibrary = [this] { mWindow.model = productiontest::document(); };
        ShortRunAssistant reopened(host, &mWindow.window);
        mWindow.model.reset();
        // Changing the quantity is what makes the checklist rebuild and notice the missing label;
        // clearing the model alone does not.
        reopened.quantity()->setValue(10);
        QVERIFY(reopened.checklist()->toPlainText().contains(
            QStringLiteral("- Current label: missing - create one from Template & Asset Library")));
        reopened.button(QStringLiteral("Template Library..."))->click();
        QVERIFY(reopened.checklist()->toPlainText().contains(QStringLiteral("- Current label: open")));
    }

    void dataFileChooser()
    {
        ShortRunAssistant assistant(mWindow.host(), &mWindow.window);
        assistant.dataFile()->setText(QStringLiteral("kept.csv"));
        assistant.button(QStringLiteral("Browse..."))->click();
        // With no answer queued the chooser counts as cancelled: it was asked once, and the typed
        // path must survive.
        QCOMPARE(mPrompter->fileTitles, QStringList { "Select Short Run Data" });
        QCOMPARE(assistant.dataFile()->text(), QStringLiteral("kept.csv"));
        mPrompter->fileAnswers = { QStringLiteral("/shop/run.xlsx") };
        assistant.button(QStringLiteral("Browse..."))->click();
        QVERIFY(
            assistant.checklist()->toPlainText().contains(QStringLiteral("- Data file: /shop/run.xlsx\n")));
    }

    void missingWindowCommandsAreDisabled()
    {
        ProductionHost host = mWindow.host();
        // An empty callback disables only its own button; the hotfolder one, still set, stays
        // enabled.
        host.templateAssetLibrary = nullptr;
        ShortRunAssistant assistant(host, &mWindow.window);
        QVERIFY(!assistant.button(QStringLiteral("Template Library..."))->isEnabled());
        QVERIFY(assistant.button(QStringLiteral("Hotfolder Manager..."))->isEnabled());
    }

    void command()
    {
        int shown = 0;
        mPrompter->onDialog = [&shown](QDialog *dialog) {
            // The cast yields null for any other dialog class, so `shown` reaches 1 only if the
            // command runs this assistant, and runs it once.
            shown += qobject_cast<ShortRunAssistant *>(dialog) ? 1 : 0;
            return int(QDialog::Accepted);
        };
        runShortRunAssistant(mWindow.host());
        QCOMPARE(shown, 1);
    }
};

PRODUCTION_TEST_MAIN(TestShortRunAssistant)
#include "tst_short_run_assistant.moc"
