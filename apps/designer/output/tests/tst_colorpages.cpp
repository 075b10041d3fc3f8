/*
 * Checks the questions that fill an export's option map with colour data: the ICC colour page, the
 * spot colour questions and the choice of a printer medium with its ICC profiles. A scripted UI
 * plays the user: message boxes and choosers use up its queued answers in order, and a callback
 * works on a dialog's widgets instead of running it. The tests then compare the returned bool, the
 * map, the recorded calls and, for the colour page, the values remembered in Settings. False means
 * cancelled or refused; true lets the export go on, even when nothing was added to the map.
 */
#include "OutputTestKit.h"

#include "output/ExportColorOptions.h"
#include "output/PluginLookup.h"

#include "model/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel;
using quorvel::model::Settings;

namespace {

// Files of the system, not test data: the destination is opened and examined, so the accepting
// tests need a real CMYK profile at this path. The sRGB file serves as a valid source and as a
// destination that has to be refused.
const QString cmykProfile = QStringLiteral("/usr/share/color/icc/ghostscript/default_cmyk.icc");
const QString rgbProfile = QStringLiteral("/usr/share/color/icc/sRGB.icc");

template<typename W> W *child(QDialog *dialog, const char *name)
{
    return dialog->findChild<W *>(QString::fromLatin1(name));
}

// Answers the colour page: fills the edits, sets the check box, presses OK.
std::function<int(QDialog *)> colorPage(bool useIcc, const QString &source, const QString &destination)
{
    // Captures by value because the callback runs after colorPage() has returned and its
    // parameters are gone. The edits are filled even when the check box is off; setText() also
    // works on disabled edits, so a test can show that such text is ignored.
    return [=](QDialog *dialog) {
        child<QCheckBox>(dialog, "useIccCheck")->setChecked(useIcc);
        child<QLineEdit>(dialog, "sourceIccEdit")->setText(source);
        child<QLineEdit>(dialog, "destinationIccEdit")->setText(destination);
        return int(QDialog::Accepted);
    };
}

// Each file holds one medium as a JSON object, and the tests below find these media under the
// printer "OKI C651". Both callers write the files before they load the plug-ins.
void writeOkiMedia(const QString &name, const QJsonObject &entry)
{
    const QString folder
        = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("oki-media");
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(entry).toJson());
}

} // namespace

class TestColorPages : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The colour page starts from the remembered paths,
    // so one left behind would show up in the next test. Media files must not be left over either:
    // mediaIccChoice() expects exactly two media although an earlier test wrote "wrong.json".
    void init()
    {
        outputtest::isolateUserData();
        Settings::setSoftProofSourceIccPath(QString());
        Settings::setSoftProofDestinationIccPath(QString());
    }

    void colorPageWritesKeysAndRemembersProfiles()
    {
        Settings::setSoftProofSourceIccPath(rgbProfile);
        ScriptedUi ui;
        QVariantMap map { { "mode", "ICC_PREVIEW_RASTER" } };
        QString started;
        ui.onExec([&started](QDialog *dialog) {
            // Read before the edit is cleared on the next line. Capturing started by reference
            // works because the callback runs inside editColorManagementOptions(), while the local
            // variable still exists.
            started = child<QLineEdit>(dialog, "sourceIccEdit")->text();
            child<QLineEdit>(dialog, "sourceIccEdit")->clear();
            // The added blanks have to be trimmed: both the map and Settings are compared with the
            // bare path below.
            child<QLineEdit>(dialog, "destinationIccEdit")->setText("  " + cmykProfile + " ");
            child<QComboBox>(dialog, "renderingIntentCombo")->setCurrentText("perceptual");
            child<QCheckBox>(dialog, "blackPointCheck")->setChecked(false);
            return int(QDialog::Accepted);
        });
        QVERIFY(editColorManagementOptions(nullptr, map, ui));
        // The page starts from the remembered profile.
        QCOMPARE(started, rgbProfile);
        // The comparison covers the whole map: the caller's "mode" survives, and the cleared
        // source leaves no sourceIccPath although the source colour space is still "sRGB". The
        // destination profile turns the output colour space into "ICC-CMYK".
        const QVariantMap expected { { "mode", "ICC_PREVIEW_RASTER" }, { "colorManagement", true },
            { "engine", "LittleCMS" }, { "engineAvailable", true }, { "sourceColorSpace", "sRGB" },
            { "outputColorSpace", "ICC-CMYK" }, { "destinationIccPath", cmykProfile },
            { "renderingIntent", "perceptual" }, { "blackPointCompensation", false } };
        QCOMPARE(map, expected);
        QCOMPARE(ui.callsOf("exec").at(0).title, QStringLiteral("ICC Color Management"));
        // Clearing an edit is remembered too: the empty text replaces the rgbProfile that was set
        // at the start.
        QVERIFY(Settings::softProofSourceIccPath().isEmpty());
        QCOMPARE(Settings::softProofDestinationIccPath(), cmykProfile);
        QCOMPARE(Settings::softProofRenderingIntent(), QStringLiteral("perceptual"));
        QCOMPARE(Settings::softProofBlackPointCompensation(), false);
    }

    void uncheckedPageWritesNoPath()
    {
        Settings::setSoftProofDestinationIccPath(cmykProfile);
        ScriptedUi ui;
        QVariantMap map;
        // The callback types two valid profiles, so the check box alone keeps them out of the map.
        // The output colour space is then "CMYK+W" instead of "ICC-CMYK", while the rendering
        // intent is still written.
        ui.onExec(colorPage(false, rgbProfile, cmykProfile));
        QVERIFY(editColorManagementOptions(nullptr, map, ui));
        QVERIFY(!map.contains("sourceIccPath"));
        QVERIFY(!map.contains("destinationIccPath"));
        QCOMPARE(map.value("sourceColorSpace").toString(), QStringLiteral("sRGB"));
        QCOMPARE(map.value("outputColorSpace").toString(), QStringLiteral("CMYK+W"));
        QCOMPARE(map.value("renderingIntent").toString(), QStringLiteral("relative-colorimetric"));
        QCOMPARE(Settings::softProofDestinationIccPath(), cmykProfile);
    }

    void invalidProfileIsRefusedNamingTheRow()
    {
        ScriptedUi ui;
        QVariantMap map;
        // Both paths are wrong, so a message list with exactly one entry shows where the checking
        // stops. Neither the path nor the rendering intent reaches the map when a check fails.
        ui.onExec(colorPage(true, "/nonexistent/source.icc", "/nonexistent/destination.icc"));
        QVERIFY(!editColorManagementOptions(nullptr, map, ui));
        // Only the source is reported; the destination is not checked after it.
        QCOMPARE(ui.messages(),
            QStringList { "Source ICC profile is not valid:\nICC profile file does not exist." });
        QCOMPARE(ui.calls.last().title, QStringLiteral("ICC Color Management"));
        QVERIFY(!map.contains("sourceIccPath"));
        QVERIFY(!map.contains("renderingIntent"));

        // The label passed in becomes the start of the message. A text file that exists gets past
        // the existence check and fails when LittleCMS opens it, hence the different reason.
        QVERIFY(!checkIccProfilePath(nullptr, QStringLiteral(TALV_SOURCE_DIR "/CMakeLists.txt"),
            QStringLiteral("Destination ICC"), ui));
        QCOMPARE(ui.messages().last(),
            QStringLiteral(
                "Destination ICC profile is not valid:\nLittleCMS could not open the ICC profile."));
        // A path of blanks counts as no profile chosen, and that is valid.
        QVERIFY(checkIccProfilePath(nullptr, QStringLiteral("   "), QStringLiteral("Source ICC"), ui));
    }

    // The destination of every output that takes the page is a CMYK output profile; any other
    // profile is refused naming it, and neither the map nor the remembered settings take it.
    void destinationMustBeACmykOutputProfile_data()
    {
        // The second column holds only the end of the message; the test builds the common start
        // with the path. ICC signatures have four characters, and the message shows them without
        // the padding blank, "RGB" for "RGB ".
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("why");
        QTest::newRow("RGB display") << rgbProfile
                                     << "it is not a CMYK output profile (its class is \"mntr\", its colour "
                                        "space \"RGB\").";
        QTest::newRow("Lab space") << "/usr/share/color/icc/ghostscript/lab.icc"
                                   << "it is not a CMYK output profile (its class is \"spac\", its colour "
                                      "space \"Lab\").";
        QTest::newRow("no profile") << QStringLiteral(TALV_SOURCE_DIR "/CMakeLists.txt")
                                    << "LittleCMS could not open it as an ICC profile.";
        QTest::newRow("missing") << "/nowhere/press.icc"
                                 << "it is no file.";
    }

    void destinationMustBeACmykOutputProfile()
    {
        QFETCH(QString, profile);
        QFETCH(QString, why);
        const QString refusal = "The destination ICC profile " + profile + " cannot be used: " + why;
        // A good destination is remembered beforehand, so the check after the refusal can tell a
        // setting left alone from one that was overwritten or cleared.
        Settings::setSoftProofDestinationIccPath(cmykProfile);
        ScriptedUi ui;
        QVariantMap map { { "mode", "CMYK" } };
        ui.onExec(colorPage(true, QString(), profile));
        QVERIFY(!editColorManagementOptions(nullptr, map, ui));
        QCOMPARE(ui.messages(), QStringList { refusal });
        QVERIFY(!map.contains("destinationIccPath"));
        QCOMPARE(Settings::softProofDestinationIccPath(), cmykProfile);

        // A printer medium that names such a profile: the same refusal, and no destination.
        writeOkiMedia("wrong.json",
            QJsonObject { { "id", "wrong" }, { "name", "Wrong profile" }, { "destinationIccPath", profile } });
        CommandPluginHost host;
        QVERIFY(findPdfExportPlugin(&host.manager, outputtest::pluginFolders()));
        ScriptedUi media;
        QVariantMap chosen;
        media.answer(int(QMessageBox::Yes)).answer("OKI C651").answer("Wrong profile");
        // Unlike the page, which returns false for such a profile, the media choice returns true:
        // the export goes on without a destination. The message is compared only for files that
        // exist; for the missing one the absent destination is the whole check.
        QVERIFY(chooseMediaProfileIcc(nullptr, "T", &host.manager, chosen, media));
        QVERIFY(!chosen.contains("destinationIccPath"));
        if (QFileInfo::exists(profile))
            QCOMPARE(media.messages().last(), refusal);
    }

    void pageControls()
    {
        ScriptedUi ui;
        // An unknown intent has to select the first entry of the combo box instead of none. The
        // destination can only come from the map, since init() left no path in Settings.
        QVariantMap map { { "renderingIntent", "bogus" }, { "destinationIccPath", "/from/map.icc" },
            { "blackPointCompensation", false } };
        // Replies for the two file choosers, in the order in which the callback clicks the browse
        // buttons: a file for the source, a cancel for the destination.
        ui.answer(cmykProfile).cancel();
        QStringList seen;
        // The callback returns an int, so QVERIFY, which returns without a value, cannot be used
        // inside it. Each finding is noted as text instead, an empty string for a failed one, and
        // the comparison after the call shows which one it was.
        ui.onExec([&seen](QDialog *dialog) {
            const bool firstIntent = child<QComboBox>(dialog, "renderingIntentCombo")->currentIndex() == 0;
            const bool fromMap = child<QLineEdit>(dialog, "destinationIccEdit")->text() == "/from/map.icc"
                && !child<QCheckBox>(dialog, "blackPointCheck")->isChecked();
            // Browse: a chosen file replaces the text, a cancelled chooser leaves it.
            child<QPushButton>(dialog, "sourceIccBrowse")->click();
            child<QPushButton>(dialog, "destinationIccBrowse")->click();
            const bool browsed = child<QLineEdit>(dialog, "sourceIccEdit")->text() == cmykProfile
                && child<QLineEdit>(dialog, "destinationIccEdit")->text() == "/from/map.icc";
            child<QCheckBox>(dialog, "useIccCheck")->setChecked(false);
            // Counts the controls that the check box switches off. All six named below have to be
            // disabled, so "6" is expected at the end of the list.
            int disabled = 0;
            for (const char *name : { "sourceIccEdit", "sourceIccBrowse", "destinationIccEdit",
                     "destinationIccBrowse", "renderingIntentCombo", "blackPointCheck" })
                disabled += child<QWidget>(dialog, name)->isEnabled() ? 0 : 1;
            seen << (firstIntent ? "first intent" : "") << (fromMap ? "from map" : "")
                 << (browsed ? "browsed" : "") << QString::number(disabled);
            return int(QDialog::Rejected);
        });
        QVERIFY(!editColorManagementOptions(nullptr, map, ui));
        QCOMPARE(seen, (QStringList { "first intent", "from map", "browsed", "6" }));
        QCOMPARE(ui.callsOf("open").at(0).title, QStringLiteral("Select source ICC profile (optional)"));
        // The source edit was empty when its button was clicked, and the chooser then starts in
        // the home folder.
        QCOMPARE(ui.callsOf("open").at(0).text, QDir::homePath());
        QCOMPARE(
            ui.callsOf("open").at(0).filter, QStringLiteral("ICC profiles (*.icc *.icm);;All files (*)"));
        QCOMPARE(ui.callsOf("open").at(1).title, QStringLiteral("Select destination CMYK ICC profile"));
        // Cancelled: the keys written before the page stay.
        QCOMPARE(map.value("colorManagement").toBool(), true);
        // The combo box showed its first intent in place of the unknown one, but that replacement
        // does not reach the map when the page is cancelled.
        QCOMPARE(map.value("renderingIntent").toString(), QStringLiteral("bogus"));
    }

    void spotColorPage_data()
    {
        QTest::addColumn<QVariantList>("answers");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QVariantList>("spots");
        QTest::addColumn<bool>("pantone");

        // The entry expected for " pantone 300 C ": the name is trimmed but keeps its letter case,
        // the lower-case prefix still gives the library "Pantone", and the colour #0055aa is
        // written in upper case.
        const QVariantMap pantone300 { { "name", "pantone 300 C" }, { "library", "Pantone" },
            { "alternateColor", "#0055AA" }, { "alternateColorSpace", "sRGB" }, { "tintPercent", 37.5 },
            { "overprint", false } };
        // A name without the prefix gets the library "User". The last column is true for this row
        // as well, so the "pantone" member goes with having a spot colour, not with the library.
        QVariantMap brand = pantone300;
        brand.insert("name", "Brand Blue");
        brand.insert("library", "User");
        brand.insert("tintPercent", 100);
        const int yes = QMessageBox::Yes;
        // Each answers list gives the replies in order: button, name, colour, tint. An invalid
        // QVariant stands for a cancelled question. Answering no or leaving the name blank lets
        // the export go on without a spot colour, while cancelling a question stops it.
        QTest::newRow("no") << QVariantList { int(QMessageBox::No) } << true << QVariantList() << false;
        QTest::newRow("cancel") << QVariantList { int(QMessageBox::Cancel) } << false << QVariantList()
                                << false;
        QTest::newRow("pantone name") << QVariantList { yes, " pantone 300 C ", QColor("#0055aa"), 37.5 }
                                      << true << QVariantList { pantone300 } << true;
        QTest::newRow("user name") << QVariantList { yes, "Brand Blue", QColor("#0055aa"), 100.0 } << true
                                   << QVariantList { brand } << true;
        QTest::newRow("blank name") << QVariantList { yes, "   " } << true << QVariantList() << false;
        QTest::newRow("colour cancelled")
            << QVariantList { yes, "PANTONE 1", QVariant() } << false << QVariantList() << false;
    }

    void spotColorPage()
    {
        QFETCH(QVariantList, answers);
        QFETCH(bool, result);
        QFETCH(QVariantList, spots);
        QFETCH(bool, pantone);
        ScriptedUi ui;
        for (const QVariant &answer : answers) {
            if (answer.isValid())
                ui.answer(answer);
            else
                ui.cancel();
        }
        QVariantMap map;
        QCOMPARE(editSpotColorOptions(nullptr, map, ui), result);
        // A missing key reads as an empty list, so the rows without a spot colour pass whether or
        // not the key is written. After a cancel the list is not looked at.
        if (result)
            QCOMPARE(map.value("spotColors").toList(), spots);
        QCOMPARE(map.contains("pantone"), pantone);
        if (pantone) {
            QCOMPARE(map.value("pantone").toMap(),
                (QVariantMap {
                    { "support", "user-defined-name-and-alternate-color" }, { "libraryLicensed", false } }));
        }
        const ScriptedUi::Call question = ui.calls.at(0);
        QCOMPARE(question.title, QStringLiteral("Spot Colors / Pantone"));
        QCOMPARE(question.defaultButton, QMessageBox::No);
        // Only rows that get through all four questions come in here; "colour cancelled" ends
        // after three. The recorded value is what each question was preset with. One decimal is
        // needed for a tint such as 37.5.
        if (ui.calls.size() >= 4) {
            QCOMPARE(ui.calls.at(1).value.toString(), QStringLiteral("PANTONE "));
            QCOMPARE(ui.calls.at(2).value.value<QColor>(), QColor("#00A3E0"));
            QCOMPARE(ui.calls.at(2).options, int(QColorDialog::ShowAlphaChannel));
            QCOMPARE(ui.calls.at(3).decimals, 1);
            QCOMPARE(ui.calls.at(3).maximum, 100.0);
        }
    }

    void mediaIccChoice()
    {
        QTemporaryDir folder;
        // The source path points into a fresh temporary folder where the file is not created, so
        // it is sure to be missing while the destination is a real profile.
        writeOkiMedia("a.json",
            QJsonObject { { "id", "missing-source" }, { "name", "Missing source" },
                { "sourceIccPath", folder.filePath("gone.icc") }, { "destinationIccPath", cmykProfile } });
        writeOkiMedia("b.json",
            QJsonObject { { "id", "gloss" }, { "name", "Gloss" }, { "sourceIccPath", rgbProfile },
                { "destinationIccPath", cmykProfile } });

        CommandPluginHost host;
        // Called for its effect on host.manager as well as its result: the printers offered below
        // come from the plug-ins loaded there, and the last block shows the outcome for a manager
        // without them.
        QVERIFY(findPdfExportPlugin(&host.manager, outputtest::pluginFolders()));

        // Both paths already there: nothing is asked.
        {
            // Each block has its own ScriptedUi, so calls.at(0) is the first question of that
            // block and no unused answer carries over.
            ScriptedUi ui;
            QVariantMap map { { "sourceIccPath", "s" }, { "destinationIccPath", "d" } };
            QVERIFY(chooseMediaProfileIcc(nullptr, "T", &host.manager, map, ui));
            QVERIFY(ui.calls.isEmpty());
        }
        // A source already chosen stays; the media adds its destination, id and name.
        {
            ScriptedUi ui;
            QVariantMap map { { "sourceIccPath", "/mine.icc" } };
            ui.answer(int(QMessageBox::Yes)).answer("OKI C651").answer("Gloss");
            QVERIFY(chooseMediaProfileIcc(nullptr, "T", &host.manager, map, ui));
            // The medium "Gloss" names a source profile of its own, but "/mine.icc" is kept. The
            // flag destinationIccFromMediaProfile records that the destination was taken from the
            // medium.
            QCOMPARE(map,
                (QVariantMap { { "sourceIccPath", "/mine.icc" }, { "destinationIccPath", cmykProfile },
                    { "outputColorSpace", "ICC-CMYK" }, { "destinationIccFromMediaProfile", true },
                    { "mediaProfileId", "gloss" }, { "mediaProfileName", "Gloss" } }));
            QCOMPARE(ui.calls.at(0).defaultButton, QMessageBox::No);
            // The printer list is not narrowed to printers with ICC media: "OKI Pro1050" is
            // offered although it has none. The media come in the order of their files, and the
            // one with the missing source is listed too, because the file is looked for only after
            // the choice.
            QVERIFY(ui.calls.at(1).items.contains("OKI Pro1050"));
            QCOMPARE(ui.calls.at(2).items, (QStringList { "Missing source", "Gloss" }));
        }
        // A missing source file: a warning, nothing written, the export goes on.
        {
            ScriptedUi ui;
            QVariantMap map;
            ui.answer(int(QMessageBox::Yes)).answer("OKI C651").answer("Missing source");
            QVERIFY(chooseMediaProfileIcc(nullptr, "T", &host.manager, map, ui));
            // It is all or nothing: the medium's valid destination, its id and its name are left
            // out together with the missing source.
            QVERIFY(map.isEmpty());
            QCOMPARE(ui.messages().last(),
                "The source ICC profile was not found:\n" + folder.filePath("gone.icc"));
        }
        // A printer without media ICC profiles; cancelling a choice cancels the export.
        {
            ScriptedUi ui;
            QVariantMap map;
            // The answers are queued anew before each call, since the three calls end at different
            // questions: the printer without profiles returns true, a cancel at the printer list
            // or at the first question returns false.
            ui.answer(int(QMessageBox::Yes)).answer("OKI Pro1050");
            QVERIFY(chooseMediaProfileIcc(nullptr, "T", &host.manager, map, ui));
            QCOMPARE(ui.messages().last(),
                QStringLiteral("No media profile with an ICC path is available for this printer."));
            ui.answer(int(QMessageBox::Yes)).cancel();
            QVERIFY(!chooseMediaProfileIcc(nullptr, "T", &host.manager, map, ui));
            ui.answer(int(QMessageBox::Cancel));
            QVERIFY(!chooseMediaProfileIcc(nullptr, "T", &host.manager, map, ui));
        }
        // Nothing loaded: no catalogue to offer.
        {
            // No plug-ins are loaded into this manager. The first question is asked all the same,
            // and after a yes the message takes the place of the printer list and the export goes
            // on.
            CommandPluginHost empty;
            ScriptedUi ui;
            QVariantMap map;
            ui.answer(int(QMessageBox::Yes));
            QVERIFY(chooseMediaProfileIcc(nullptr, "T", &empty.manager, map, ui));
            QCOMPARE(ui.messages().last(), QStringLiteral("No printer media profile plugin is available."));
        }
    }
};

QTEST_MAIN(TestColorPages)
#include "tst_colorpages.moc"
