/*
 * Checks how calibration profiles are read, matched and filtered, and the dialog that produces
 * them, using the OKI calibration plug-in. The plain functions get JSON built by a small helper.
 * The dialog tests find the plug-in through a fresh host, set widgets by object name, click
 * buttons and compare the result text, the written file and the messages recorded by a scripted
 * UI. User data is isolated once for the whole run, so the tests share one folder of local
 * profiles. Exported PDFs are inspected with the external programs pdfinfo and pdftotext.
 */
#include "OutputTestKit.h"

#include "output/CalibrationProfile.h"
#include "output/PluginLookup.h"
#include "output/PrinterCalibrationDialog.h"

#include <talv/plugins/ICalibrationPlugin.h>
#include <talv/plugins/IPrinterProfilePlugin.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QJsonDocument>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using namespace quorvel;

namespace {

// The three fixed members are inserted over a copy of top, so top can add outer members such as
// "profileOptions" or "printerModel" but cannot replace the format, the schema version or the
// measurement. A test that needs a broken header changes the returned object or builds its own.
QJsonObject profile(const QJsonObject &measurement, const QJsonObject &top = QJsonObject())
{
    QJsonObject object = top;
    object.insert("format", "TALV_CALIBRATION_PROFILE");
    object.insert("schemaVersion", "1.0");
    object.insert("measurement", measurement);
    return object;
}

// WriteOnly truncates, so writing the same path again replaces the whole content. The QFile
// destructor flushes and closes the file on return, and the caller can read it at once. A failed
// open fails the running test, but QVERIFY returns from this helper only.
void writeJson(const QString &path, const QJsonObject &object)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(object).toJson());
}

// Gives back whatever the program wrote to standard output within 60 seconds, possibly nothing. A
// tool that is not installed therefore shows up as empty text, on which the contains() checks of
// the callers fail.
QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// findChild() needs both the object name and the widget class to match and returns null otherwise.
// The callers use the pointer straight away, so the names and classes in the dialog must stay in
// step with those given here.
template<typename W> W *child(QObject *parent, const char *name)
{
    return parent->findChild<W *>(QString::fromLatin1(name));
}

} // namespace

// Qt Test runs the slots in the order of their declaration, and the order matters: bundleFolders()
// needs the local profiles folder not to exist yet, while localProfilesAndTargetPdf() saves into
// it and has to stay behind it.
class TestCalibration : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, not before each test, so a profile that one test saves in the local folder is
    // still there for the tests after it.
    void initTestCase() { outputtest::isolateUserData(); }

    // The bundle's name without ".app" goes in front of the folder name: "Shop.app" and
    // "Calibration Profiles" give "Shop Calibration Profiles" beside the bundle, and the folder
    // exists after the call. A path that stops at Contents, or one that ends in MacOS with no .app
    // above it, gives an empty string.
    void bundleFolders()
    {
        QTemporaryDir root;
        const QString program = root.filePath("Shop.app/Contents/MacOS");
        QDir().mkpath(program);
        const QString folder = bundleSiblingFolder("Calibration Profiles", program);
        QCOMPARE(folder, root.filePath("Shop Calibration Profiles"));
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(bundleSiblingFolder("X", root.filePath("Shop.app/Contents")).isEmpty());
        QDir().mkpath(root.filePath("bin/MacOS"));
        QVERIFY(bundleSiblingFolder("X", root.filePath("bin/MacOS")).isEmpty());

        // Outside a bundle: the application data folder, not created until a profile is saved.
        const QString local = calibrationProfilesFolder();
        QCOMPARE(local,
            QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                .filePath("calibration-profiles"));
        QVERIFY(!QFileInfo::exists(local));
    }

    void profileReaders()
    {
        QVERIFY(isCalibrationProfile(profile({})));
        // The header check looks at the type too: schemaVersion has to be the string "1.0", and
        // the number 1.0 is refused. An empty measurement is accepted.
        QJsonObject numeric = profile({});
        numeric.insert("schemaVersion", 1.0);
        QVERIFY(!isCalibrationProfile(numeric));

        // A member of the measurement wins over the top-level one of the same name, so the media
        // id is "m" and not "top". The measurement has no printer model, so that one is taken from
        // the top level.
        const QJsonObject fallback
            = profile({ { "mediaId", "m" } }, { { "printerModel", "OKI Pro1050" }, { "mediaId", "top" } });
        QCOMPARE(readCalibrationPrinterModel(fallback), QStringLiteral("OKI Pro1050"));
        QCOMPARE(readCalibrationMediaId(fallback), QStringLiteral("m"));
        // The fallback depends on the member being absent, not on its being empty. The blank model
        // is returned as it is, and profileMatches_data() shows that a blank model fits every
        // printer.
        const QJsonObject blank = profile({ { "printerModel", "" } }, { { "printerModel", "OKI Pro1050" } });
        QCOMPARE(readCalibrationPrinterModel(blank), QString());
    }

    // An empty model or medium in the profile fits anything. In the question an empty medium fits
    // anything as well, but an empty model does not fit a named one. So "gloss" is refused for
    // "matte" and accepted for "", while "OKI Pro1050" is refused for "". Models are compared with
    // letter case.
    void profileMatches_data()
    {
        QTest::addColumn<QString>("profileModel");
        QTest::addColumn<QString>("profileMedia");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("media");
        QTest::addColumn<bool>("matches");
        QTest::newRow("same model, any media") << "OKI Pro1050"
                                               << ""
                                               << "OKI Pro1050"
                                               << "gloss" << true;
        QTest::newRow("empty model asked") << "OKI Pro1050"
                                           << ""
                                           << ""
                                           << "gloss" << false;
        QTest::newRow("profile for every model") << ""
                                                 << ""
                                                 << "OKI Pro330"
                                                 << "" << true;
        QTest::newRow("other model") << "OKI Pro1050"
                                     << ""
                                     << "OKI Pro330"
                                     << "" << false;
        QTest::newRow("letter case") << "OKI Pro1050"
                                     << ""
                                     << "oki pro1050"
                                     << "" << false;
        QTest::newRow("other media") << ""
                                     << "gloss"
                                     << "OKI Pro330"
                                     << "matte" << false;
        QTest::newRow("no media asked") << ""
                                        << "gloss"
                                        << "OKI Pro330"
                                        << "" << true;
    }

    void profileMatches()
    {
        QFETCH(QString, profileModel);
        QFETCH(QString, profileMedia);
        QFETCH(QString, model);
        QFETCH(QString, media);
        QFETCH(bool, matches);
        // Both members are written even when the column is empty, so the function sees a present
        // but blank member here, not a missing one.
        QCOMPARE(
            calibrationProfileMatches(
                profile({ { "printerModel", profileModel }, { "mediaId", profileMedia } }), model, media),
            matches);
    }

    void profileOptions()
    {
        // The target id of the result comes from the measurement, so "old" inside the options is
        // overwritten. A path is added only when it is not empty, which is why the first
        // comparison expects two members and no profilePath.
        const QJsonObject object = profile({ { "targetId", "position-crosshair" } },
            { { "profileOptions", QJsonObject { { "offsetXMm", -0.25 }, { "profileTargetId", "old" } } } });
        // The parentheses around the braced map are needed: the preprocessor splits macro
        // arguments at commas inside braces, but not at commas inside parentheses.
        QCOMPARE(calibrationProfileOptions(object, QString()),
            (QVariantMap { { "offsetXMm", -0.25 }, { "profileTargetId", "position-crosshair" } }));
        QCOMPARE(calibrationProfileOptions(object, "/p.json").value("profilePath").toString(),
            QStringLiteral("/p.json"));

        QTemporaryDir folder;
        writeJson(folder.filePath("good.json"), object);
        // These options come without a format or schema version, so the file as a whole counts for
        // nothing and gives an empty map. A missing file gives the same, so the map alone does not
        // tell the two cases apart.
        writeJson(
            folder.filePath("bad.json"), QJsonObject { { "profileOptions", QJsonObject { { "a", 1 } } } });
        QCOMPARE(readCalibrationProfileOptions(folder.filePath("good.json")).value("profilePath").toString(),
            folder.filePath("good.json"));
        QVERIFY(readCalibrationProfileOptions(folder.filePath("bad.json")).isEmpty());
        QVERIFY(readCalibrationProfileOptions(folder.filePath("missing.json")).isEmpty());
    }

    void profileOptionsCarryOnlyTheCorrection()
    {
        // A profile is a file in the user's folder: it may not choose the RIP program, nor
        // replace the job's own output path and time-out, nor switch its road or dry run.
        const QJsonObject hostile = profile({ { "targetId", "position-crosshair" } },
            { { "profileOptions",
                QJsonObject { { "calibrationTargetId", "position-crosshair" }, { "mediaId", "gloss" },
                    { "offsetXMm", -0.25 }, { "offsetYMm", 0.5 }, { "scaleX", 1.01 }, { "scaleY", 0.99 },
                    { "whiteSpreadMm", 0.1 }, { "korvaxRenderPath", "/tmp/evil" },
                    { "korvaxPclInfoPath", "/tmp/evil" }, { "enginePath", "/tmp/evil" },
                    { "expectedOutputPath", "/home/shop/.bashrc" }, { "engineTimeoutMs", 1 },
                    { "engineType", "korvax" }, { "dryRun", true }, { "hotfolderPath", "/" },
                    { "profilePath", "/elsewhere.json" } } } });
        // The whole map is compared, so a key too many fails as much as a missing one. Seven
        // options pass: two ids, two offsets, two scales and the white spread. profilePath is the
        // argument "/p.json" and not the file's "/elsewhere.json", and profileTargetId is taken
        // from the measurement.
        QCOMPARE(calibrationProfileOptions(hostile, "/p.json"),
            (QVariantMap { { "calibrationTargetId", "position-crosshair" }, { "mediaId", "gloss" },
                { "offsetXMm", -0.25 }, { "offsetYMm", 0.5 }, { "scaleX", 1.01 }, { "scaleY", 0.99 },
                { "whiteSpreadMm", 0.1 }, { "profilePath", "/p.json" },
                { "profileTargetId", "position-crosshair" } }));

        // A correction value of the wrong kind is left out, not turned into 0.
        const QJsonObject wrongKinds = profile({},
            { { "profileOptions",
                QJsonObject { { "offsetXMm", "-0.25" }, { "scaleX", QJsonObject() }, { "mediaId", 7 },
                    { "scaleY", 1 } } } });
        // The offset given as text, the scale given as an object and the media id given as a
        // number all drop out, which leaves scaleY. profileTargetId is written even though the
        // measurement names no target, as an empty string.
        QCOMPARE(calibrationProfileOptions(wrongKinds, QString()),
            (QVariantMap { { "scaleY", 1.0 }, { "profileTargetId", "" } }));
    }

    void dialogWithThePlugin()
    {
        // Declared before the dialog so that it is destroyed after it: the plug-in pointer and the
        // media lookup handed to the dialog both come from host.manager.
        CommandPluginHost host;
        auto *plugin = findCalibrationPlugin(
            &host.manager, outputtest::pluginFolders(), "com.talv.plugins.calibration.oki");
        QVERIFY(plugin);
        ScriptedUi ui;
        PrinterCalibrationDialog dialog(plugin, nullptr, &ui, printerMediaLookup(&host.manager));
        auto *models = child<QComboBox>(&dialog, "printerModelCombo");
        auto *targets = child<QComboBox>(&dialog, "targetCombo");
        QCOMPARE(models->itemText(0), QStringLiteral("OKI Pro330"));
        QCOMPARE(targets->count(), 2);
        QCOMPARE(targets->itemText(0), QStringLiteral("position - Position crosshair target"));
        QCOMPARE(targets->itemText(1), QStringLiteral("density - CMYK density ramp"));
        QVERIFY(targets->itemData(0, Qt::ToolTipRole).toString().startsWith("Print this target"));
        // Changing the model refills the target list at once. The first model has the position and
        // CMYK targets, this one has a white ramp as well, so the count goes from 2 to 3 without a
        // click.
        models->setCurrentText("OKI Pro1050");
        QCOMPARE(targets->count(), 3);
        // value(0) gives a default-constructed entry for an empty list, where at(0) would assert,
        // so a model without media is caught as an empty id by the next check.
        const QString medium = printerMediaLookup(&host.manager)("OKI Pro1050").value(0).id;
        QVERIFY(!medium.isEmpty());
        QCOMPARE(targets->itemText(2), QStringLiteral("white - White density ramp"));

        // The constructor's own calculation already enabled the profile buttons.
        QVERIFY(child<QPushButton>(&dialog, "saveLocalProfileButton")->isEnabled());
        // The correction undoes the measured error: the offset changes its sign, 0.25 to -0.25,
        // and the scale is inverted, 1 / 0.5 = 2. The Y values keep their defaults 0 and 1, which
        // come out unchanged.
        child<QDoubleSpinBox>(&dialog, "offsetXSpin")->setValue(0.25);
        child<QDoubleSpinBox>(&dialog, "scaleXSpin")->setValue(0.5);
        child<QPushButton>(&dialog, "calculateButton")->click();
        const QStringList lines = child<QTextEdit>(&dialog, "resultText")->toPlainText().split('\n');
        // mid(2) skips the first two lines, the first of which is checked separately below. The
        // same numbers appear in two forms: with fixed decimals for reading, three for millimetres
        // and six for scales, and in short form in the options, "2.000000" against "scaleX=2".
        QCOMPARE(lines.mid(2),
            (QStringList { "", "Correction offset X: -0.250 mm", "Correction offset Y: 0.000 mm",
                "Correction scale X: 2.000000", "Correction scale Y: 1.000000",
                "White spread/choke: 0.000 mm", "",
                "Profile options:", "calibrationTargetId=position-crosshair", "mediaId=" + medium,
                "offsetXMm=-0.25", "offsetYMm=0", "scaleX=2", "scaleY=1", "whiteSpreadMm=0" }));
        QVERIFY(lines.at(0).startsWith("Print this target"));
        // The name joins the model in lower case with hyphens for spaces, the media id as it is
        // and the target id, so profiles for two media of one printer get different names.
        QCOMPARE(dialog.defaultProfileFileName(),
            "oki-pro1050-" + medium + "-position-crosshair-calibration.json");

        // The profile file: members in key order, "correction" first, whole numbers without fraction.
        QTemporaryDir folder;
        const QString path = folder.filePath("p.json");
        QVERIFY(dialog.writeProfile(path, "T"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Raw bytes are searched because parsing would hide the indentation and the number format.
        // The file holds what was measured, "measuredScaleY", beside the calculated "correction".
        QVERIFY(bytes.startsWith("{\n    \"correction\": {\n        \"offsetXMm\": -0.25,"));
        QVERIFY(bytes.contains("\"measuredScaleY\": 1,"));
        QVERIFY(bytes.contains("\"schemaVersion\": \"1.0\""));
        const QJsonObject written = QJsonDocument::fromJson(bytes).object();
        QCOMPARE(
            written.value("target").toObject().value("id").toString(), QStringLiteral("position-crosshair"));
        QCOMPARE(written.value("profileOptions").toObject().value("scaleX").toDouble(), 2.0);

        // Read back into a fresh dialog.
        PrinterCalibrationDialog other(plugin, nullptr, &ui, printerMediaLookup(&host.manager));
        // Loading puts the measured offset 0.25 back in the spin box, not the correction -0.25,
        // and lastResult() already holds 2.0 for the measured 0.5 without a click on the calculate
        // button.
        QVERIFY(other.loadProfile(path, "Import"));
        QCOMPARE(child<QComboBox>(&other, "printerModelCombo")->currentText(), QStringLiteral("OKI Pro1050"));
        QCOMPARE(child<QDoubleSpinBox>(&other, "offsetXSpin")->value(), 0.25);
        QCOMPARE(other.lastResult().scaleX, 2.0);
    }

    void loadingRefusals()
    {
        CommandPluginHost host;
        auto *plugin = findCalibrationPlugin(
            &host.manager, outputtest::pluginFolders(), "com.talv.plugins.calibration.oki");
        ScriptedUi ui;
        PrinterCalibrationDialog dialog(plugin, nullptr, &ui, printerMediaLookup(&host.manager));
        QTemporaryDir folder;
        // loadProfile() takes a path, so each object goes through x.json, which is overwritten on
        // each call. The bool tells only whether the profile was taken; the reason for a refusal
        // goes to the UI.
        const auto load = [&](const QJsonObject &object) {
            writeJson(folder.filePath("x.json"), object);
            return dialog.loadProfile(folder.filePath("x.json"), "Import");
        };
        QFile notJson(folder.filePath("n.json"));
        QVERIFY(notJson.open(QIODevice::WriteOnly));
        notJson.write("not json");
        // The dialog opens the file again by its path, so it has to be closed first; until then
        // the text may still sit in the buffer.
        notJson.close();
        QVERIFY(!dialog.loadProfile(folder.filePath("n.json"), "Import"));
        QVERIFY(!dialog.loadProfile(folder.filePath("none.json"), "Import"));
        QVERIFY(!load(profile({ { "printerModel", "Other" } })));
        // The model is a supported one, so this gets past the model check and is refused for its
        // target: the white ramp is not among the two targets of this printer.
        QVERIFY(!load(profile({ { "printerModel", "OKI Pro330" }, { "targetId", "density-white-ramp" } })));
        // One message for each refusal, in the order of the calls. A file that opens but holds no
        // JSON is a format error, a missing file a read error.
        QCOMPARE(ui.messages(),
            (QStringList { "Unsupported calibration profile format.",
                "Could not read the calibration profile.",
                "The calibration profile printer model is not supported by the current plugin.",
                "The calibration profile target is not supported by the selected printer model." }));
        // The model of the last refused profile stays selected.
        QCOMPARE(child<QComboBox>(&dialog, "printerModelCombo")->currentText(), QStringLiteral("OKI Pro330"));

        // Values out of range are held to the spin boxes; missing ones take their defaults.
        QVERIFY(load(profile({ { "printerModel", "OKI Pro330" }, { "targetId", "density-cmyk-ramp" },
            { "measuredScaleX", 25 }, { "measuredOffsetYMm", "text" } })));
        // The spin box clamps 25 to its maximum of 10. The Y scale is absent and becomes 1, and
        // the Y offset is text instead of a number, which counts as missing and becomes 0.
        QCOMPARE(child<QDoubleSpinBox>(&dialog, "scaleXSpin")->value(), 10.0);
        QCOMPARE(child<QDoubleSpinBox>(&dialog, "scaleYSpin")->value(), 1.0);
        QCOMPARE(child<QDoubleSpinBox>(&dialog, "offsetYSpin")->value(), 0.0);
        QCOMPARE(child<QComboBox>(&dialog, "targetCombo")->currentData().toString(),
            QStringLiteral("density-cmyk-ramp"));
        // No medium in the profile: the printer's first one stays chosen.
        QCOMPARE(dialog.currentMediaId(), printerMediaLookup(&host.manager)("OKI Pro330").value(0).id);
        // A medium the printer does not list is refused.
        QVERIFY(!load(profile({ { "printerModel", "OKI Pro330" }, { "targetId", "density-cmyk-ramp" },
                                  { "mediaId", "default" } },
            { { "mediaId", "default" } })));
        QCOMPARE(ui.messages().last(),
            QStringLiteral("The calibration profile is for the medium \"default\", which the selected printer "
                           "model does not list."));
    }

    void localProfilesAndTargetPdf()
    {
        CommandPluginHost host;
        auto *plugin = findCalibrationPlugin(
            &host.manager, outputtest::pluginFolders(), "com.talv.plugins.calibration.oki");
        ScriptedUi ui;
        PrinterCalibrationDialog dialog(plugin, nullptr, &ui, printerMediaLookup(&host.manager));
        child<QComboBox>(&dialog, "printerModelCombo")->setCurrentText("OKI PLAVI ES9542R");
        child<QComboBox>(&dialog, "targetCombo")->setCurrentIndex(2);
        const QList<talv::plugins::MediaProfile> media = printerMediaLookup(&host.manager)("OKI PLAVI ES9542R");
        // Guards index 2 below. A medium other than the preselected first one is used, so that the
        // file name and the reload show that the choice was carried through.
        QVERIFY(media.size() > 2);
        child<QComboBox>(&dialog, "mediaCombo")->setCurrentIndex(2);

        // Saving recalculates first, so the edited media id is in the name.
        child<QPushButton>(&dialog, "loadLocalProfileButton")->click();
        // Holds only while no earlier test saves into the local folder; dialogWithThePlugin()
        // writes its profile to a temporary folder instead.
        QCOMPARE(ui.messages().last(), QStringLiteral("No local calibration profile has been saved yet."));
        child<QPushButton>(&dialog, "saveLocalProfileButton")->click();
        const QString saved
            = QDir(calibrationProfilesFolder())
                  .filePath("oki-plavi-es9542r-" + media.at(2).id + "-density-white-ramp-calibration.json");
        QCOMPARE(ui.messages().last(), "Saved calibration profile:\n" + saved);
        QVERIFY(QFileInfo::exists(saved));

        // The answer is queued before the click because the dialog asks for the profile while the
        // click is handled. The model is changed in between, so the checks below pass only if
        // loading sets model and medium back.
        ui.answer(QFileInfo(saved).fileName());
        child<QComboBox>(&dialog, "printerModelCombo")->setCurrentText("OKI Pro330");
        child<QPushButton>(&dialog, "loadLocalProfileButton")->click();
        // The question for the profile is the last recorded call, so a successful load ends
        // without a message.
        QCOMPARE(ui.calls.last().text, QStringLiteral("Calibration profile:"));
        QCOMPARE(child<QComboBox>(&dialog, "printerModelCombo")->currentText(),
            QStringLiteral("OKI PLAVI ES9542R"));
        QCOMPARE(dialog.currentMediaId(), media.at(2).id);

        QTemporaryDir folder;
        for (int target = 0; target < 3; ++target) {
            child<QComboBox>(&dialog, "targetCombo")->setCurrentIndex(target);
            const QString pdf = folder.filePath(QStringLiteral("t%1.pdf").arg(target));
            ui.answer(pdf);
            child<QPushButton>(&dialog, "exportTargetButton")->click();
            const QString info = runTool("pdfinfo", { pdf });
            QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
            QVERIFY2(info.contains("(A4)"), qPrintable(info));
        }
        // The third save dialog belongs to target 2, which also shows that saving the local
        // profile opened none. Unlike the profile's file name, this one leaves out the medium.
        QCOMPARE(
            ui.callsOf("save").at(2).text, QStringLiteral("oki-plavi-es9542r-density-white-ramp-target.pdf"));
        // The "-" makes pdftotext write to standard output, the only stream runTool() returns.
        const QString text = runTool("pdftotext", { folder.filePath("t0.pdf"), "-" });
        // (pdftotext reads the "ff" ligature back as one character.)
        QVERIFY2(text.contains("from printed center lines."), qPrintable(text));
        QVERIFY(runTool("pdftotext", { folder.filePath("t2.pdf"), "-" }).contains("100%"));
    }

    // The medium is chosen among the printer plug-in's own media, by id, for each model; the
    // dialog's defaults (the first model, its first medium) save a profile that the RIP export of
    // that printer and medium offers.
    void mediaAreThePrintersOwn()
    {
        CommandPluginHost host;
        auto *plugin = findCalibrationPlugin(
            &host.manager, outputtest::pluginFolders(), "com.talv.plugins.calibration.oki");
        QVERIFY(plugin);
        const QMap<QString, talv::plugins::IPrinterProfilePlugin *> printers
            = printerProfilePluginsByModel(&host.manager);
        ScriptedUi ui;
        PrinterCalibrationDialog dialog(plugin, nullptr, &ui, printerMediaLookup(&host.manager));
        auto *models = child<QComboBox>(&dialog, "printerModelCombo");
        auto *media = child<QComboBox>(&dialog, "mediaCombo");
        for (const QString &model : plugin->supportedPrinterModels()) {
            models->setCurrentText(model);
            // value() gives null for a model that no printer plug-in lists. Checking it here keeps
            // the next line from calling through null and names the model in the failure.
            QVERIFY2(printers.value(model), qPrintable(model));
            const QList<talv::plugins::MediaProfile> listed = printers.value(model)->mediaProfiles(model);
            QVERIFY2(!listed.isEmpty(), qPrintable(model));
            QStringList ids;
            QStringList shown;
            // The combo box keeps the id as item data and the name as text. Both lists are
            // compared whole, so a different order fails as well; it matters because the first
            // medium is the default.
            for (int i = 0; i < media->count(); ++i) {
                ids << media->itemData(i).toString();
                shown << media->itemText(i);
            }
            QStringList expectedIds;
            QStringList expectedNames;
            for (const talv::plugins::MediaProfile &medium : listed) {
                expectedIds << medium.id;
                expectedNames << medium.name;
            }
            QCOMPARE(ids, expectedIds);
            QCOMPARE(shown, expectedNames);
        }
        // The loop left the last model selected. Going back to index 0 brings back the default
        // printer with its first medium, and the measurement, the profile's JSON and the match
        // then have to agree on that one id.
        models->setCurrentIndex(0);
        child<QPushButton>(&dialog, "calculateButton")->click();
        const QString first = printers.value(models->currentText())->mediaProfiles(models->currentText()).at(0).id;
        QCOMPARE(dialog.lastMeasurement().mediaId, first);
        QCOMPARE(dialog.profileJson().value("mediaId").toString(), first);
        QVERIFY(calibrationProfileMatches(dialog.profileJson(), models->currentText(), first));
    }

    void commandNeedsThePlugin()
    {
        outputtest::Window window;
        window.folders = QStringList();
        printerCalibrationCommand(window.context());
        QCOMPARE(window.ui.messages(), QStringList { "The printer calibration plugin is not available." });
        // The same window is used again after the failed call, so the command has to look for the
        // plug-in each time and not remember that it was missing.
        window.folders = outputtest::pluginFolders();
        // The callback takes the place of running the dialog modally, and its return value serves
        // as the dialog's result, so the test does not wait for a user.
        window.ui.onExec(
            [](QDialog *dialog) { return qobject_cast<PrinterCalibrationDialog *>(dialog) ? 1 : 0; });
        printerCalibrationCommand(window.context());
        QCOMPARE(window.ui.kinds().last(), QStringLiteral("exec"));
        QCOMPARE(window.ui.calls.last().title, QStringLiteral("Printer Calibration"));
    }
};

// The test class is defined in a .cpp file, so the moc output is included after it; without that
// the Q_OBJECT members would not link.
QTEST_MAIN(TestCalibration)
#include "tst_calibration.moc"
