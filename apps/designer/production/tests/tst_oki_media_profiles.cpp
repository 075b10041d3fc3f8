// The Media list of the ticket dialog over the real OKI printer-profile plug-in, with external
// OKI sheet media files in the per-user media folder, and the folder's two buttons.
#include "ProductionTestSupport.h"

#include "production/OkiMediaProfiles.h"
#include "production/ProductionPreflight.h"
#include "production/ProductionReadiness.h"
#include "production/ProductionTicketDialog.h"

#include "automation/LabelServerWorkspace.h"
#include "output/PluginLookup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel::production;

namespace {

QStringList items(const QComboBox *combo)
{
    QStringList texts;
    for (int index = 0; index < combo->count(); ++index)
        texts.append(combo->itemText(index));
    return texts;
}

const QString kExample = QStringLiteral("oki-cmyk-sheet-media.example.json");

} // namespace

// One window and one set of loaded plug-ins serve the whole run, while each test function and data
// row starts with a new prompter and no media folder. Tests build their own dialog, so nothing
// chosen in one ticket reaches the next.
class TestOkiMediaProfiles : public QObject
{
    Q_OBJECT

    productiontest::Window mWindow;
    // The dialogs are handed a pointer to this manager, so it has to outlive them; they are locals
    // of the test functions.
    quorvel::CommandPluginHost mPlugins;
    std::unique_ptr<productiontest::FakePrompter> mPrompter;

    // The window is the Qt parent, but the unique_ptr owns the dialog. It is deleted at the end of
    // the test, before its parent, and takes itself off the parent's list of children.
    std::unique_ptr<ProductionTicketDialog> dialog()
    {
        return std::make_unique<ProductionTicketDialog>(mWindow.host(), &mPlugins.manager, &mWindow.window);
    }

private slots:
    void initTestCase()
    {
        QList<talv::plugins::PluginManager::PluginInfo> found
            = mPlugins.manager.scanDirectory(QDir(productiontest::pluginsFolder()));
        mPlugins.manager.loadPlugins(found);
        // A failed check in initTestCase makes Qt Test skip the remaining tests, so a missing
        // plug-in shows up here once and not as a series of odd media lists.
        QVERIFY(mPlugins.manager.loadedPlugin(QStringLiteral("com.talv.plugins.printer.oki")));
        mWindow.model = productiontest::document();
    }

    void init()
    {
        mPrompter = std::make_unique<productiontest::FakePrompter>();
        // Media files left by the previous test or data row would otherwise join the lists and
        // change the counts expected below.
        QDir(okiMediaProfilesFolder()).removeRecursively();
    }

    // Qt Test runs this after a failed test as well, so the prompter is unregistered before the
    // next one is made.
    void cleanup() { mPrompter.reset(); }

    void externalProfilesJoinThePrintersMedia()
    {
        auto ticket = dialog();
        ticket->targetPrinter()->setCurrentText(QStringLiteral("OKI C651"));
        // The baseline for the checks that follow: the printer's own media while the external
        // folder does not exist.
        const QStringList builtIn = items(ticket->media());
        QVERIFY(!builtIn.isEmpty());
        QCOMPARE(ticket->okiMediaStatus()->text(),
            QStringLiteral("No external OKI media profile loaded. Folder: ") + okiMediaProfilesFolder());

        const QString file = productiontest::writeFile(
            okiMediaProfilesFolder() + QStringLiteral("/shop.json"),
            R"([{"id": "gloss-pp", "name": "Gloss PP", "models": ["OKI C651", "OKI C844"], "mediaType": "Labels 2"}])");
        // The plug-in reads the folder afresh at every refill.
        ticket->targetPrinter()->setCurrentText(QStringLiteral("OKI C844"));
        // Setting the printer that is already shown would change nothing, so the list is refilled
        // by going to another model and back.
        ticket->targetPrinter()->setCurrentText(QStringLiteral("OKI C651"));
        // External media come after the built-in ones, which makes builtIn.size() the index of the
        // new entry.
        QCOMPARE(items(ticket->media()), builtIn + QStringList { "Gloss PP (external)" });
        QCOMPARE(ticket->okiMediaStatus()->text(),
            QStringLiteral("1 external profile(s) loaded from ") + okiMediaProfilesFolder());
        // The file states no material, so the tooltip falls back to "custom"; the type is the
        // file's mediaType, and the source is the full path of the file.
        QCOMPARE(ticket->media()->itemData(builtIn.size(), Qt::ToolTipRole).toString(),
            QStringLiteral("gloss-pp\nMaterial: custom\nType: Labels 2\nSource: ") + file);

        // The chosen medium stays chosen across a printer change where it is offered still.
        ticket->media()->setCurrentIndex(builtIn.size());
        // The spy starts after the medium is chosen, so it counts only what the printer changes
        // cause.
        QSignalSpy changes(ticket->media(), &QComboBox::currentTextChanged);
        ticket->targetPrinter()->setCurrentText(QStringLiteral("OKI C844"));
        QCOMPARE(ticket->media()->currentText(), QStringLiteral("Gloss PP (external)"));
        // The list was refilled, yet the combo box announced no change, because the same medium is
        // current again.
        QCOMPARE(changes.count(), 0);
        QCOMPARE(ticket->form().mediaProfile->id, QStringLiteral("gloss-pp"));

        // No longer offered: the first medium.
        ticket->targetPrinter()->setCurrentText(QStringLiteral("OKI Pro1050"));
        // The file names only the C651 and the C844, so its medium drops out for this model.
        QCOMPARE(ticket->media()->currentIndex(), 0);
        // The current text did change this time, and the count is still 0: a refill does not
        // report its new choice through this signal.
        QCOMPARE(changes.count(), 0);

        // A printer that no plug-in serves.
        ticket->targetPrinter()->setCurrentText(QStringLiteral("Other"));
        // The list is never left empty: a single generic entry stands in, and the form's medium
        // then lacks the property that marks an external one.
        QCOMPARE(items(ticket->media()), QStringList { "Custom media" });
        QVERIFY(!ticket->form().mediaProfile->properties.contains(QStringLiteral("externalOkiMediaProfile")));
    }

    void openFolderCreatesIt()
    {
        auto ticket = dialog();
        ticket->button(QStringLiteral("openOkiFolderButton"))->click();
        // init() removed the folder, so its existence here is the button's work.
        QVERIFY(QFileInfo(okiMediaProfilesFolder()).isDir());
        QCOMPARE(mPrompter->openedUrls, QList<QUrl> { QUrl::fromLocalFile(okiMediaProfilesFolder()) });
    }

    void copyExample()
    {
        auto ticket = dialog();
        ticket->targetPrinter()->setCurrentText(QStringLiteral("OKI C651"));
        // Counted before the copy, so that the example's entry can be found at this index
        // afterwards.
        const int builtIn = ticket->media()->count();
        ticket->button(QStringLiteral("copyExampleButton"))->click();
        const QString target = okiMediaProfilesFolder() + QLatin1Char('/') + kExample;
        QCOMPARE(mPrompter->lastText(), QStringLiteral("Example copied to:\n") + target);
        QCOMPARE(mPrompter->messages.last().title, QStringLiteral("OKI Media Profiles"));
        QVERIFY(QFileInfo(target).isFile());
        // The example's medium for this model is offered at once, and the ticket sees it.
        QCOMPARE(ticket->media()->count(), builtIn + 1);
        QVERIFY(ticket->media()->itemText(builtIn).endsWith(QLatin1String(" (external)")));
        QVERIFY(ticket->okiMediaStatus()->text().startsWith(QStringLiteral("1 external profile(s)")));

        // A second copy asks first; No keeps the file and says nothing more.
        productiontest::writeFile(target, "[]");
        // The copied file now holds just "[]", a content that shows whether the next click kept or
        // replaced it.
        mPrompter->questionAnswers = { QMessageBox::No };
        ticket->button(QStringLiteral("copyExampleButton"))->click();
        QCOMPARE(mPrompter->questions.last(), QStringLiteral("The example already exists. Replace it?"));
        // The command names no default button for this question.
        QCOMPARE(mPrompter->questionDefaults.last(), QMessageBox::NoButton);
        // Still only the message of the first copy; the refusal added none.
        QCOMPARE(mPrompter->messages.size(), 1);
        // An array reads as an empty object here, as a missing file would, so the bytes themselves
        // are compared next.
        QCOMPARE(productiontest::readJson(target), QJsonObject());
        QFile kept(target);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("[]"));

        mPrompter->questionAnswers = { QMessageBox::Yes };
        ticket->button(QStringLiteral("copyExampleButton"))->click();
        QCOMPARE(mPrompter->messages.size(), 2);
        // "[]" is 2 bytes long, so a larger file means the example was written over it.
        QVERIFY(QFileInfo(target).size() > 2);
    }

    // An external medium whose destination is no CMYK output profile: the export roads refuse
    // it, so readiness blocks on it, naming the profile; the preflight fails and calls it
    // unusable; neither Queue Render Job nor Queue Ticket hands the run on. A CMYK output profile
    // passes the same rule.
    void destinationProfileOfAnExternalMedium_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("problem"); // empty: usable
        QTest::addColumn<QString>("iccStatus");
        // The path fills %1 and each row appends its own reason, which gives the whole text of the
        // expected issue.
        const QString refused = QStringLiteral("The destination ICC profile %1 cannot be used: ");
        // The profiles in the system's colour folder are real files, so the rows that use them
        // depend on what is installed on the machine. Only the missing one is made up.
        const QString rgb = QStringLiteral("/usr/share/color/icc/sRGB.icc");
        const QString lab = QStringLiteral("/usr/share/color/icc/ghostscript/lab.icc");
        const QString missing = QStringLiteral("/nowhere/press.icc");
        QTest::newRow("RGB display profile") << rgb
                                             << refused.arg(rgb)
                + QStringLiteral(
                    "it is not a CMYK output profile (its class is \"mntr\", its colour space \"RGB\").")
                                             << "unusable";
        QTest::newRow("Lab space") << lab
                                   << refused.arg(lab)
                + QStringLiteral(
                    "it is not a CMYK output profile (its class is \"spac\", its colour space \"Lab\").")
                                   << "unusable";
        // A file that is not there has an iccStatus of its own, though the output colour space is
        // reported as "unusable" for all three refused rows.
        QTest::newRow("missing file")
            << missing << refused.arg(missing) + QStringLiteral("it is no file.") << "missing-file";
        // The empty problem sends this row into the branch that expects the job to be queued.
        QTest::newRow("CMYK output profile")
            << QStringLiteral("/usr/share/color/icc/ghostscript/default_cmyk.icc") << QString() << "ready";
    }

    void destinationProfileOfAnExternalMedium()
    {
        QFETCH(QString, profile);
        QFETCH(QString, problem);
        QFETCH(QString, iccStatus);
        QTemporaryDir folder;
        productiontest::writeFile(okiMediaProfilesFolder() + QStringLiteral("/press.json"),
            QStringLiteral(R"([{"id": "press", "name": "Press stock", "models": ["OKI C651"],
                "destinationIccPath": "%1"}])")
                .arg(profile)
                .toUtf8());
        // Saved into the temporary folder, so the ticket starts from a document with a file and no
        // unsaved changes. The former document is destroyed here, when no dialog is open on it.
        mWindow.model = productiontest::document(50, 30, folder.filePath(QStringLiteral("press.talv")));
        const QString intake
            = quorvel::defaultLabelServerWorkspace() + QStringLiteral("/automation/incoming");
        // The intake is shared by all rows; leftovers would break both the count of 1 and the
        // checks that it is empty.
        QDir(intake).removeRecursively();

        auto ticket = dialog();
        // No approval exists for this document, and the profile is meant to be the one issue that
        // the row can meet.
        ticket->requireApprovedBat()->setChecked(false);
        ticket->targetPrinter()->setCurrentText(QStringLiteral("OKI C651"));
        ticket->media()->setCurrentText(QStringLiteral("Press stock (external)"));
        const ProductionTicketForm form = ticket->form();
        QCOMPARE(
            form.mediaProfile->properties.value(QStringLiteral("destinationIccPath")).toString(), profile);

        // Readiness and preflight are worked out from the same form, so they have to give the same
        // verdict on the profile.
        const ProductionReadiness readiness = evaluateProductionReadiness(form);
        const QJsonObject preflight = buildProductionPreflight(form);
        const QJsonObject oki = preflight.value(QStringLiteral("okiSheetMediaCheck")).toObject();
        const QJsonObject color = preflight.value(QStringLiteral("mediaColorManagement")).toObject();
        QCOMPARE(oki.value(QStringLiteral("iccStatus")).toString(), iccStatus);
        if (problem.isEmpty()) {
            QVERIFY2(readiness.blockingIssues.isEmpty(), qPrintable(readiness.blockingIssues.join('\n')));
            QCOMPARE(preflight.value(QStringLiteral("status")).toString(), QStringLiteral("pass"));
            QCOMPARE(color.value(QStringLiteral("outputColorSpace")).toString(), QStringLiteral("ICC-CMYK"));
            ticket->button(QStringLiteral("Queue Render Job"))->click();
            // Exactly one file in the intake shows that the job was handed on once.
            QCOMPARE(productiontest::fileNames(intake).size(), 1);
            return;
        }
        // The whole list is compared, so a second blocking issue fails the row. The preflight
        // check below looks only at the first entry of its list.
        QCOMPARE(readiness.blockingIssues, QStringList { problem });
        QCOMPARE(preflight.value(QStringLiteral("status")).toString(), QStringLiteral("fail"));
        QCOMPARE(preflight.value(QStringLiteral("blockingIssues")).toArray().first().toString(), problem);
        QCOMPARE(color.value(QStringLiteral("outputColorSpace")).toString(), QStringLiteral("unusable"));
        for (const char *queue : { "Queue Render Job", "Queue Ticket" }) {
            ticket->button(QLatin1String(queue))->click();
            // The click must name the profile's problem in a message, and the intake must stay
            // empty after either button.
            QVERIFY2(mPrompter->lastText().contains(problem), qPrintable(mPrompter->lastText()));
            QVERIFY(productiontest::fileNames(intake).isEmpty());
        }
    }

    void exampleCandidates()
    {
        // From Contents/MacOS the search goes up one level to the bundle's PlugIns folder. These
        // are path calculations only, so none of the folders has to exist.
        QCOMPARE(okiMediaExampleCandidates(QStringLiteral("/Apps/Quill.app/Contents/MacOS")).first(),
            QStringLiteral("/Apps/Quill.app/Contents/PlugIns/printer_oki/examples/") + kExample);
        // For a program in bin the search starts beside it, in the parent folder. The first and
        // last candidates are pinned, while the order between them is left open.
        const QStringList installed = okiMediaExampleCandidates(QStringLiteral("/opt/talv/bin"));
        QCOMPARE(installed.first(), QStringLiteral("/opt/talv/PlugIns/printer_oki/examples/") + kExample);
        QCOMPARE(installed.last(),
            QStringLiteral("/opt/talv/lib/talv-quillmark/plugins/libtalv_plugin_printer_oki/examples/")
                + kExample);
    }
};

// The test class is declared in a source file, so the moc output is included after it; without
// that its meta-object code would be missing at link time.
PRODUCTION_TEST_MAIN(TestOkiMediaProfiles)
#include "tst_oki_media_profiles.moc"
