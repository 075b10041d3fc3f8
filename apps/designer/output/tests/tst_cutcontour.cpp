/*
 * Runs exportCutContourCommand against a scripted window and checks the format it picks, the
 * options it passes on and the status line it leaves. A test queues answers in the order the
 * command asks, first the save path and then the options dialog, runs the command, and reads the
 * file at the chosen path. Where window.folders points at the recorder folder, that file is a JSON
 * record of the settings received; where it is left alone, the real plug-in writes a cutline. Each
 * test builds its own window and temporary folder, so the tests do not depend on their order.
 */
#include "OutputTestKit.h"
#include "PrepressTestDocuments.h"

#include "output/CutContourCommand.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace quorvel;

namespace {

template<typename W> W *child(QDialog *dialog, const char *name)
{
    // Gives null when no descendant of that type carries the object name, so the names passed in
    // must match those set in the options dialog.
    return dialog->findChild<W *>(QString::fromLatin1(name));
}

QJsonObject readJson(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened, or that holds no JSON object, gives an empty object, whose
    // missing format then reads as an empty string.
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// Must equal the command's filter text character for character: optionsAndPresets compares it with
// what the save dialog received, and FilterTranslator recognises its one source text by it.
const QString filters = QStringLiteral("HPGL plotter (*.plt *.hpgl);;G-code (*.gcode *.nc);;SVG cutline "
                                       "(*.svg);;Cut JSON (*.json);;All files (*)");

// A catalogue that has the save dialog's filters only, naming the formats in other words.
class FilterTranslator : public QTranslator
{
public:
    // A QTranslator with no catalogue loaded reports itself as empty; this one answers from code,
    // so it has to say otherwise.
    bool isEmpty() const override { return false; }
    // The whole filter list is one source text. For other texts the null string tells Qt that
    // there is no translation, and the source text is used.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QString::fromUtf8(source) == filters
            ? QStringLiteral("Traceur (*.plt *.hpgl);;Code G (*.gcode *.nc);;Ligne de coupe (*.svg);;"
                             "Découpe (*.json);;Tous les fichiers (*)")
            : QString();
    }
};

} // namespace

class TestCutContour : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { outputtest::isolateUserData(); }

    void formatFollowsThePickedFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("translated");
        QTest::newRow("hpgl") << "HPGL plotter (*.plt *.hpgl)"
                              << "HPGL" << false;
        QTest::newRow("gcode") << "G-code (*.gcode *.nc)"
                               << "GCODE" << false;
        QTest::newRow("svg") << "SVG cutline (*.svg)"
                             << "SVG" << false;
        QTest::newRow("json") << "Cut JSON (*.json)"
                              << "CUTJSON" << false;
        QTest::newRow("all files") << "All files (*)"
                                   << "" << false;
        // The filter is known by its place in the list, whatever the words of the language.
        QTest::newRow("translated hpgl") << "Traceur (*.plt *.hpgl)"
                                         << "HPGL" << true;
        QTest::newRow("translated gcode") << "Code G (*.gcode *.nc)"
                                          << "GCODE" << true;
        QTest::newRow("translated svg") << "Ligne de coupe (*.svg)"
                                        << "SVG" << true;
        QTest::newRow("translated json") << "Découpe (*.json)"
                                         << "CUTJSON" << true;
        QTest::newRow("translated all files") << "Tous les fichiers (*)"
                                              << "" << true;
    }

    void formatFollowsThePickedFilter()
    {
        QFETCH(QString, filter);
        QFETCH(QString, format);
        QFETCH(bool, translated);
        // Local on purpose: the QTranslator destructor takes it out of the application, so a
        // translated row leaves nothing behind for the next row.
        FilterTranslator french;
        if (translated)
            QCoreApplication::installTranslator(&french);
        QTemporaryDir folder;
        outputtest::Window window;
        window.folders = { QStringLiteral(TALV_OUTPUT_RECORDERS_DIR) };
        window.ui.selectedFilter = filter;
        // The suffix belongs to no cut format, so the filter alone can decide.
        const QString path = folder.filePath("cut.out");
        window.ui.answer(path).onExec([](QDialog *) { return int(QDialog::Accepted); });
        exportCutContourCommand(window.context());
        // For the "all files" rows the expected format is empty, which a missing record would also
        // give; the status check that follows is what shows that the export ran.
        QCOMPARE(readJson(path).value("format").toString(), format);
        QCOMPARE(window.status(), "Exported " + path);
    }

    // A name typed with a format's suffix gets that format, whichever filter was left selected;
    // a name without one keeps the filter's.
    void formatFollowsTheTypedSuffix_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("format");
        const QString hpgl = QStringLiteral("HPGL plotter (*.plt *.hpgl)");
        QTest::newRow("svg under the HPGL filter") << hpgl << QString::fromUtf8("cut é 1.svg") << "SVG";
        QTest::newRow("upper-case SVG") << hpgl << "CUT.SVG"
                                        << "SVG";
        QTest::newRow("nc") << hpgl << "cut.nc"
                            << "GCODE";
        QTest::newRow("gcode under the SVG filter") << "SVG cutline (*.svg)" << "cut.gcode"
                                                    << "GCODE";
        QTest::newRow("json") << hpgl << "cut.json"
                              << "CUTJSON";
        // This filter names no format, so HPGL can come only from the suffix.
        QTest::newRow("hpgl under all files") << "All files (*)" << "cut.hpgl"
                                              << "HPGL";
        QTest::newRow("no format suffix keeps the filter") << "G-code (*.gcode *.nc)" << "cut.txt"
                                                           << "GCODE";
    }

    void formatFollowsTheTypedSuffix()
    {
        QFETCH(QString, filter);
        QFETCH(QString, name);
        QFETCH(QString, format);
        QTemporaryDir folder;
        outputtest::Window window;
        window.folders = { QStringLiteral(TALV_OUTPUT_RECORDERS_DIR) };
        window.ui.selectedFilter = filter;
        const QString path = folder.filePath(name);
        window.ui.answer(path).onExec([](QDialog *) { return int(QDialog::Accepted); });
        exportCutContourCommand(window.context());
        QCOMPARE(readJson(path).value("format").toString(), format);
        QCOMPARE(window.status(), "Exported " + path);
    }

    // The real plug-in writes the cutline the typed name asks for.
    void realPluginWritesWhatTheSuffixSays()
    {
        QTemporaryDir folder;
        outputtest::Window window;
        // The HPGL filter contradicts the .svg name on purpose, so output that follows the filter
        // fails the check on the bytes.
        window.ui.selectedFilter = "HPGL plotter (*.plt *.hpgl)";
        const QString svg = folder.filePath(QString::fromUtf8("cut é 1.svg"));
        window.ui.answer(svg).onExec([](QDialog *) { return int(QDialog::Accepted); });
        exportCutContourCommand(window.context());
        QCOMPARE(window.status(), "Exported " + svg);
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // "IN;" is the initialize instruction that opens HPGL output. On failure the message shows
        // the first 80 bytes of what was written instead.
        QVERIFY2(!bytes.startsWith("IN;") && bytes.contains("<svg"), bytes.left(80).constData());
        int exitCode = -1;
        QProcess rsvg;
        rsvg.start("rsvg-convert", { "-o", folder.filePath("check.png"), svg });
        QVERIFY(rsvg.waitForFinished(60000));
        // A crashed converter has no meaningful exit code, so it is mapped to -1, which can never
        // equal the 0 expected.
        exitCode = rsvg.exitStatus() == QProcess::NormalExit ? rsvg.exitCode() : -1;
        QCOMPARE(exitCode, 0);
    }

    void optionsAndPresets()
    {
        QTemporaryDir folder;
        outputtest::Window window;
        // Two labels of 50 mm side by side make the 100 mm page width checked in the record, and
        // the full sheet of two gives nCopies 2.
        window.model = prepresstest::document(prepresstest::rectSheet(50, 30, 2, 1));
        window.model->setFileName(folder.filePath("shop.talv"));
        window.folders = { QStringLiteral(TALV_OUTPUT_RECORDERS_DIR) };
        window.ui.selectedFilter = "HPGL plotter (*.plt *.hpgl)";
        const QString path = folder.filePath("cut.plt");
        QStringList seen;
        window.ui.answer(path).onExec([&seen](QDialog *dialog) {
            auto *presets = child<QComboBox>(dialog, "presetCombo");
            auto *feed = child<QDoubleSpinBox>(dialog, "feedRate");
            seen << QString::number(presets->count()) << QString::number(feed->value());
            // Choosing a preset rewrites the fields: the feed goes from 1200 to 1000 and cutZ
            // reads -0.2. The edits below must come after it, or the preset would overwrite the
            // feed of 1500.
            presets->setCurrentIndex(2); // Summa
            seen << QString::number(feed->value())
                 << QString::number(child<QDoubleSpinBox>(dialog, "cutZ")->value());
            feed->setValue(1500);
            child<QComboBox>(dialog, "sourceCombo")->setCurrentIndex(1);
            child<QDoubleSpinBox>(dialog, "offsetMm")->setValue(-1.25);
            child<QCheckBox>(dialog, "includeRegistrationMarks")->setChecked(true);
            child<QCheckBox>(dialog, "optimizeCutOrder")->setChecked(false);
            return int(QDialog::Accepted);
        });
        exportCutContourCommand(window.context());
        QCOMPARE(window.permissionAsks, QStringList { "export|cut contour export" });
        const ScriptedUi::Call save = window.ui.calls.at(0);
        QCOMPARE(save.text, folder.filePath("shop-cut-contour.plt"));
        QCOMPARE(save.filter, filters);
        QCOMPARE(window.ui.calls.at(1).title, QStringLiteral("Cut Contour Export Options"));
        QCOMPARE(seen, (QStringList { "5", "1200", "1000", "-0.2" }));

        const QJsonObject record = readJson(path);
        QCOMPARE(record.value("dpi").toInt(), 600);
        QCOMPARE(record.value("pageSizeMm").toArray().at(0).toDouble(), 100.0);
        // The complete options object is compared, so a key the command adds, drops or renames
        // fails here too. It mixes the edited values, such as feedRate 1500, with preset values
        // such as cutZ -0.2.
        const QVariantMap expected { { "sourceMode", "visible-object-bounds" }, { "offsetMm", -1.25 },
            { "bladeKerfMm", 0.0 }, { "simplificationTolerancePt", 0.05 }, { "hpglUnitsPerMm", 40.0 },
            { "feedRate", 1500.0 }, { "safeZ", 5.0 }, { "cutZ", -0.2 }, { "strokeName", "CutContour" },
            { "deviceHint", "summa-hpgl" }, { "includeRegistrationMarks", true },
            { "registrationMarkSizeMm", 6.0 }, { "registrationMarkMarginMm", 8.0 },
            { "optimizeCutOrder", false }, { "nCopies", 2 }, { "startItem", 0 }, { "collate", false },
            { "group", false } };
        QCOMPARE(record.value("options").toObject(), QJsonObject::fromVariantMap(expected));
    }

    void realPlugin()
    {
        QTemporaryDir folder;
        outputtest::Window window;
        const QString svg = folder.filePath("cut.svg");
        window.ui.selectedFilter = "SVG cutline (*.svg)";
        window.ui.answer(svg).onExec([](QDialog *) { return int(QDialog::Accepted); });
        exportCutContourCommand(window.context());
        QCOMPARE(window.status(), "Exported " + svg);
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("CutContour"));

        // Cancelled options: nothing loaded, nothing written.
        window.ui.calls.clear();
        // With no folder to search, a plug-in lookup would report a missing plug-in. Only the save
        // path is answered, so the options dialog is not accepted, and the kinds "save" and "exec"
        // show that the command ended before any lookup.
        window.folders = QStringList();
        window.ui.answer(folder.filePath("none.plt"));
        exportCutContourCommand(window.context());
        QCOMPARE(window.ui.kinds(), (QStringList { "save", "exec" }));
        QVERIFY(!QFileInfo::exists(folder.filePath("none.plt")));
        window.ui.answer(folder.filePath("none.plt")).onExec([](QDialog *) {
            return int(QDialog::Accepted);
        });
        exportCutContourCommand(window.context());
        // The calls were not cleared after the cancelled run, so this single message also shows
        // that the cancelled run produced none.
        QCOMPARE(window.ui.messages(), QStringList { "The cut contour export plugin is not available." });
    }
};

QTEST_MAIN(TestCutContour)
#include "tst_cutcontour.moc"
