// Library assets: the pictogram documents, the layout blocks and descriptive texts, and their
// insertion (and that of local reusable objects through the clipboard stream) into a document.
#include "LibraryTestKit.h"

#include "library/LibraryAssets.h"
#include "library/ReusableObjects.h"

#include "editor/UndoRedoModel.h"
#include "format/XmlLabelParser.h"
#include "format/XmlLabelVidavav.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelTextObject.h"
#include "model/Variable.h"
#include "model/Variables.h"

#include <QClipboard>
#include <QDomDocument>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel;
using namespace quorvel::library;
using namespace librarytest;

namespace {

// Text that is not valid JSON, or whose root is not an object, gives an empty object instead of a
// failure. A typo in one of the raw literals therefore reaches the insertion as "{}", which is
// refused with "Select an asset entry first." as in the first row of refusals_data.
QJsonObject entry(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Position and size go into one string so that a single QCOMPARE covers all four values and prints
// them together on a mismatch. Two decimals absorb floating-point noise: 37.9999 mm reads as
// 38.00, so a deviation below 0.005 mm goes unnoticed.
QString geometry(const model::ModelObject *o)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(o->x0().mm(), 0, 'f', 2)
        .arg(o->y0().mm(), 0, 'f', 2)
        .arg(o->w().mm(), 0, 'f', 2)
        .arg(o->h().mm(), 0, 'f', 2);
}

// Height above the label's top edge and size are fixed, so tests tell boxes apart by x alone:
// box(document, 70) reads as "70.00,2.00 10.00x5.00" in geometry(). The box is already in the
// document when it is returned, so callers can select, group or record it at once.
model::ModelBoxObject *box(model::Model *document, double xMm)
{
    auto *object = new model::ModelBoxObject(model::Distance::mm(xMm), model::Distance::mm(2),
        model::Distance::mm(10), model::Distance::mm(5), false, model::Distance::pt(1),
        model::ColorNode(QColor(0, 0, 0)), model::ColorNode(QColor(255, 0, 0)));
    document->addObject(object);
    return object;
}

// The folder is created first, since QFile does not create missing directories. A failed QVERIFY
// or QCOMPARE in here marks the running test as failed but returns from this helper alone; the
// calling test carries on with its next line.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The rectangle fills the whole viewBox, so a sample taken anywhere well inside the printed square
// gives the colour itself. The same call also yields the expected bytes when a reopened project is
// compared, so its output has to stay identical for the same colour.
QByteArray squareSvg(const char *colour)
{
    return QByteArrayLiteral("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>"
                             "<rect width='10' height='10' fill='")
        + colour + QByteArrayLiteral("'/></svg>");
}

// An image object showing the file, at x mm, 10 x 10 mm.
model::ModelImageObject *imageFrom(const QString &path, double xMm, double yMm)
{
    // The object belongs to no document yet; the caller passes it to addObject().
    auto *object = new model::ModelImageObject;
    object->setFilenameNode(model::TextNode(false, path));
    object->setSize(model::Distance::mm(10), model::Distance::mm(10));
    object->setPosition(model::Distance::mm(xMm), model::Distance::mm(yMm));
    return object;
}

// The first label of the project as talv-label-batch prints it, at 72 dpi; null on failure.
QImage printed(const QString &project)
{
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child process gets its configuration, data and cache folders inside the temporary
    // directory, so the result does not depend on the settings of whoever runs the tests, and
    // nothing is left behind in them.
    for (const char *name : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        environment.insert(QString::fromLatin1(name), dir.filePath(QString::fromLatin1(name)));
    QProcess batch;
    batch.setProcessEnvironment(environment);
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    batch.start(QStringLiteral(TALV_BIN_DIR "/talv-label-batch"), { QStringLiteral("--output"), pdf, project });
    // The exit status is tested before the exit code because the code means nothing after a crash.
    // The program's error output goes to the test log, since the caller sees no more than a null
    // image.
    if (!batch.waitForFinished(120000) || batch.exitStatus() != QProcess::NormalExit || batch.exitCode() != 0) {
        qWarning() << batch.readAllStandardError();
        return QImage();
    }
    QProcess raster;
    // With -singlefile pdftoppm appends no page number, so the result is exactly page.png; -f 1
    // and -l 1 restrict the run to the first page.
    raster.start(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
            QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf,
            dir.filePath(QStringLiteral("page")) });
    if (!raster.waitForFinished(60000) || raster.exitCode() != 0)
        return QImage();
    // The image is loaded completely before dir goes out of scope and deletes the file.
    return QImage(dir.filePath(QStringLiteral("page.png")));
}

// The colour printed at the centre of a 10 mm square whose corner is at (x, y) mm.
QColor printedAt(const QImage &page, double xMm, double yMm)
{
    // At 72 dpi one millimetre is about 2.835 pixels. For a corner at (14, 2) mm the centre is
    // (19, 7) mm, which is pixel (54, 20), far enough from the edges that smoothing cannot tint
    // the sample.
    const double dotsPerMm = 72 / 25.4;
    return page.pixelColor(qRound((xMm + 5) * dotsPerMm), qRound((yMm + 5) * dotsPerMm));
}

} // namespace

// Qt Test calls the private slots in the order of their declaration, with initTestCase() once
// before the rest. A slot ending in _data is no test itself: it fills the table whose rows the
// slot of the same name is run with, once per row. Each test builds its own document, so apart
// from the shared environment and the system clipboard no state passes from one to the next.
class LibraryAssetsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictogramDocuments();
    void insertPictogram_data();
    void insertPictogram();
    void udiBlock();
    void gs1BlockOnSmallLabel_data();
    void gs1BlockOnSmallLabel();
    void gs1BlockOnTheLabelItNamesScans_data();
    void gs1BlockOnTheLabelItNamesScans();
    void layoutBlocksFitTheLabel_data();
    void layoutBlocksFitTheLabel();
    void descriptiveText_data();
    void descriptiveText();
    void refusals_data();
    void refusals();
    void reusableObjectPastedAtStoredPlace();
    void reusableObjectEmptyPayload();
    void reusableObjectForeignPayload();
    void reusableObjectNeedsUndoModel();
    void sameImageNamesKeepTheirContent();
    void insertedGroupsAreNewGroups();

private:
    // Created in initTestCase() and held until the test object is destroyed, so it stays alive
    // through every test.
    std::unique_ptr<TestEnvironment> mEnv;
};

void LibraryAssetsTest::initTestCase()
{
    mEnv = std::make_unique<TestEnvironment>();
}

void LibraryAssetsTest::pictogramDocuments()
{
    for (const QString &id :
        { QStringLiteral("fragile"), QStringLiteral("keep-dry"), QStringLiteral("recyclable") }) {
        // Parsed without namespace processing, which is why xmlns can be read back below as an
        // ordinary attribute.
        const QString svg = libraryPictogramSvg(id);
        QDomDocument doc;
        QVERIFY2(doc.setContent(svg), qPrintable(id));
        QCOMPARE(doc.documentElement().tagName(), QStringLiteral("svg"));
        QCOMPARE(doc.documentElement().attribute(QStringLiteral("viewBox")), QStringLiteral("0 0 64 64"));
        QCOMPARE(doc.documentElement().attribute(QStringLiteral("xmlns")),
            QStringLiteral("http://www.w3.org/2000/svg"));
    }
    // The caption is not always the id in capitals: "recyclable" is captioned RECYCLE. For
    // "fragile" the check also fixes the caption as the last element of the drawing.
    QVERIFY(libraryPictogramSvg(QStringLiteral("fragile")).contains(QStringLiteral(">FRAGILE</text></svg>")));
    QVERIFY(libraryPictogramSvg(QStringLiteral("recyclable")).contains(QStringLiteral(">RECYCLE</text>")));
    // Ids are case-sensitive, and an unknown one gives an empty string. descriptiveText() relies
    // on the same rule: an entry with the id "Fragile" is inserted as text.
    QVERIFY(libraryPictogramSvg(QStringLiteral("Fragile")).isEmpty());
}

void LibraryAssetsTest::insertPictogram_data()
{
    QTest::addColumn<double>("labelW");
    QTest::addColumn<double>("labelH");
    QTest::addColumn<QString>("placed");
    // 90 % of the shorter side would be 45 mm, so the 24 mm size stands. Centred, that leaves (100
    // - 24) / 2 = 38 mm at the left and (50 - 24) / 2 = 13 mm at the top.
    QTest::newRow("large label keeps 24 mm") << 100.0 << 50.0 << "38.00,13.00 24.00x24.00";
    // The shorter side is 10 mm, so the square becomes 9 mm, with margins of (20 - 9) / 2 = 5.5 mm
    // and (10 - 9) / 2 = 0.5 mm.
    QTest::newRow("small label shrinks to 90 %") << 20.0 << 10.0 << "5.50,0.50 9.00x9.00";
}

void LibraryAssetsTest::insertPictogram()
{
    QFETCH(double, labelW);
    QFETCH(double, labelH);
    QFETCH(QString, placed);
    HostFixture fx(labelW, labelH);
    QVERIFY(insertLibraryAsset(
        fx.host(), nullptr, entry(R"({"type":"pictogram","id":"keep-dry","name":"Keep dry"})")));
    QCOMPARE(fx.model->objectList().size(), 1);
    auto *image = qobject_cast<model::ModelImageObject *>(fx.model->objectList().first());
    QVERIFY(image);
    // The image's file name comes from the entry's name, not from its id, and no such file exists
    // on disk: the drawing itself is held by the object, as the next check shows.
    QCOMPARE(image->filenameNode().data(), QStringLiteral("Keep dry.svg"));
    QCOMPARE(image->svg(), libraryPictogramSvg(QStringLiteral("keep-dry")).toUtf8());
    QVERIFY(image->lockAspectRatio());
    QCOMPARE(geometry(image), placed);
    QCOMPARE(fx.model->getSelection(), QList<model::ModelObject *> { image });
    // Every insertion is one undo step.
    QCOMPARE(fx.undo->undoDescription(), QStringLiteral("Insert Library Asset"));
    fx.undo->undo();
    QVERIFY(fx.model->objectList().isEmpty());
}

void LibraryAssetsTest::udiBlock()
{
    HostFixture fx(100, 50);
    // A selected object that was there before shows that the block is appended after it, at index
    // 1 and up, and that the insertion replaces the selection instead of extending it.
    model::ModelBoxObject *existing = box(fx.model.get(), 1);
    fx.model->selectObject(existing);
    QVERIFY(insertLibraryAsset(
        fx.host(), nullptr, entry(R"({"type":"layout-block","id":"udi-block","name":"UDI"})")));
    // A reference to the document's own list. The existing box is at index 0 and the block's five
    // objects follow in a fixed order, which the indices below depend on.
    const QList<model::ModelObject *> &objects = fx.model->objectList();
    QCOMPARE(objects.size(), 6);
    // Frame: 0.78 W wide, 28 mm high, centred.
    QCOMPARE(geometry(objects.at(1)), QStringLiteral("11.00,11.00 78.00x28.00"));
    QCOMPARE(objects.at(1)->lineColorNode().color(), QColor(0xbe, 0xcc, 0xda));
    auto *code = qobject_cast<model::ModelBarcodeObject *>(objects.at(2));
    QVERIFY(code);
    QCOMPARE(code->bcStyle().fullId(), QStringLiteral("zint::dmtx"));
    // The variables stay as placeholders in the inserted object; values are filled in when the
    // label is printed. The readable line is a separate text object, so the barcode's own text is
    // switched off.
    QCOMPARE(code->bcData(), QStringLiteral("[01]${GTIN}[10]${LOT}[17]${EXPIRY}"));
    QVERIFY(!code->bcTextFlag());
    // Measured from the frame's corner at (11, 11), the code sits 3 mm in and 5 mm down. The text
    // column starts 3 mm after the code, at 14 + 16 + 3 = 33 mm, and its 53 mm end at 86 mm, 3 mm
    // before the frame's right edge at 89 mm.
    QCOMPARE(geometry(code), QStringLiteral("14.00,16.00 16.00x16.00"));
    QCOMPARE(objects.at(3)->text(), QStringLiteral("UDI DEVICE IDENTIFIER"));
    QCOMPARE(geometry(objects.at(3)), QStringLiteral("33.00,14.00 53.00x6.00"));
    QCOMPARE(objects.at(5)->text(), QStringLiteral("(10) ${LOT}  (17) ${EXPIRY}"));
    QCOMPARE(objects.at(5)->textColorNode().color(), QColor(0x55, 0x64, 0x73));
    // Only the last text is selected.
    QCOMPARE(fx.model->getSelection(), QList<model::ModelObject *> { objects.at(5) });
}

void LibraryAssetsTest::gs1BlockOnSmallLabel_data()
{
    QTest::addColumn<double>("labelW");
    QTest::addColumn<double>("labelH");
    QTest::addColumn<QString>("needed"); // as the refusal gives it
    QTest::addColumn<QString>("bars"); // mm, as the refusal gives them
    // Shrunk with the block, the SSCC's GS1-128 prints with modules no scanner reads at 203 dpi
    // (nor at 300 dpi on the 20 mm label); its texts alone would shrink far enough.
    QTest::newRow("20 x 20") << 20.0 << 20.0 << "62 x 34"
                             << "0.09";
    QTest::newRow("30 x 25") << 30.0 << 25.0 << "62 x 34"
                             << "0.11";
    QTest::newRow("60 x 20") << 60.0 << 20.0 << "62 x 34"
                             << "0.13";
    // The one row whose own height exceeds 34 mm, so the message keeps its 40 mm and asks for more
    // width alone. In the other rows the height named is 34 mm, and the width is 62 mm even where
    // the label is already wider.
    QTest::newRow("60 x 40, not shrunk") << 60.0 << 40.0 << "62 x 40"
                                         << "0.23";
    // Wide enough at the block's own height: only the height is short (the template database's
    // 87.31 x 16.93 and 66.67 x 25.4 mm labels).
    QTest::newRow("87.31 x 16.93, too low only") << 87.31 << 16.93 << "62 x 34"
                                                 << "0.17";
    QTest::newRow("66.67 x 25.4, too low only") << 66.67 << 25.4 << "62 x 34"
                                                << "0.19";
}

// Refused, with the size it needs and why, before anything changed.
void LibraryAssetsTest::gs1BlockOnSmallLabel()
{
    // Every row is refused, so what matters is that the refusal comes before the first change: no
    // object, no undo step and exactly one warning.
    QFETCH(double, labelW);
    QFETCH(double, labelH);
    QFETCH(QString, needed);
    QFETCH(QString, bars);
    HostFixture fx(labelW, labelH);
    const QJsonObject block { { "type", "layout-block" }, { "id", "gs1-hri-block" }, { "name", "GS1" } };
    QVERIFY(!insertLibraryAsset(fx.host(), nullptr, block));
    QVERIFY(fx.model->objectList().isEmpty());
    QVERIFY(!fx.undo->canUndo());
    QCOMPARE(fx.ui.calls.size(), 1);
    QCOMPARE(fx.ui.calls.first().icon, QMessageBox::Warning);
    // The whole sentence is compared, so a change of its wording has to be made here too. Two dots
    // at 203 dpi are 2 x 25.4 / 203 = 0.250 mm; the limit of 0.24 mm lies slightly below that, and
    // the 0.23 mm of the 60 x 40 label already fails it.
    QCOMPARE(fx.ui.calls.first().text,
        QStringLiteral("The label is too small for this layout block: it needs a label of at least %1 mm, so "
                       "that its barcode prints with bars of at least 0.24 mm, which a 203 dpi printer prints on "
                       "2 dots; here they would be %2 mm.")
            .arg(needed, bars));
}

void LibraryAssetsTest::gs1BlockOnTheLabelItNamesScans_data()
{
    QTest::addColumn<double>("labelW");
    QTest::addColumn<double>("labelH");
    // This has to be the size that gs1BlockOnSmallLabel_data() expects in the messages. If the
    // size named there changes, this row must follow, or the advice given to the user is no longer
    // the one tested.
    QTest::newRow("the label the refusals name, 62 x 34") << 62.0 << 34.0;
    // Bars of 0.247 mm, a little under 2 dots at 203 dpi (Avery L7160 and its kin).
    QTest::newRow("63.5 x 38.1") << 63.5 << 38.1;
}

// On the label the refusal names, and on labels whose bars fall just short of 2 dots, the block
// goes in, and what talv-label-batch prints of it, at the 203 dpi of a thermal printer, is read
// by zxing-cpp (as GS1) and by zbarimg.
void LibraryAssetsTest::gs1BlockOnTheLabelItNamesScans()
{
    QFETCH(double, labelW);
    QFETCH(double, labelH);
    HostFixture fx(labelW, labelH);
    const QJsonObject block { { "type", "layout-block" }, { "id", "gs1-hri-block" }, { "name", "GS1" } };
    // If the block is refused, the text of the warning becomes the failure message; the check for
    // an empty list keeps first() from being called when no warning was shown.
    QVERIFY2(insertLibraryAsset(fx.host(), nullptr, block),
        qPrintable(fx.ui.calls.isEmpty() ? QString() : fx.ui.calls.first().text));
    const QList<model::ModelObject *> &objects = fx.model->objectList();
    QCOMPARE(objects.at(2)->bcStyle().fullId(), QStringLiteral("zint::gs1-128"));
    // The variables are added after the insertion and before the save, so the project file carries
    // the values that the batch program prints. The SSCC has its full 18 digits, check digit
    // included: the scanners must return exactly these, preceded by the application identifier 00.
    for (const auto &[name, value] : { std::pair { "SSCC", "340123451234567895" }, std::pair { "LOT", "A1" },
             std::pair { "COUNT", "12" }, std::pair { "BEST_BEFORE", "271231" } })
        fx.model->variables()->addVariable(model::Variable(model::Variable::String, QString::fromLatin1(name),
            QString::fromLatin1(value), model::Variable::Never, QStringLiteral("0")));
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("sscc.talv"));
    QString error;
    QVERIFY2(model::XmlLabelVidavav::writeFile(fx.model.get(), project, &error), qPrintable(error));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // As in printed(), the batch program is kept away from the user's own folders. This test does
    // its own run because it needs the page at 203 dpi in grey, where printed() gives 72 dpi in
    // colour.
    for (const char *name : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        environment.insert(QString::fromLatin1(name), dir.filePath(QString::fromLatin1(name)));
    QProcess batch;
    batch.setProcessEnvironment(environment);
    const QString pdf = dir.filePath(QStringLiteral("sscc.pdf"));
    batch.start(
        QStringLiteral(TALV_BIN_DIR "/talv-label-batch"), { QStringLiteral("--output"), pdf, project });
    QVERIFY(batch.waitForFinished(120000));
    QVERIFY2(batch.exitCode() == 0, batch.readAllStandardError().constData());
    QProcess raster;
    // One pixel stands for one dot of a 203 dpi printer, so bars that are not a whole number of
    // dots wide are rounded here much as they would be on paper. A higher resolution would make
    // the code easier to read than the real print.
    raster.start(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("203"), QStringLiteral("-gray"), QStringLiteral("-png"),
            QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page")) });
    QVERIFY(raster.waitForFinished(60000) && raster.exitCode() == 0);
    const QString page = dir.filePath(QStringLiteral("page.png"));

    QProcess zxing;
    // Needs a Python 3 with the zxingcpp and Pillow modules at this path. The script prints "-"
    // when no code is found, so an unreadable barcode shows up as a plain mismatch in the
    // comparison below.
    zxing.start(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral("-c"),
            QStringLiteral(
                "import sys, zxingcpp\nfrom PIL import Image\n"
                "r = zxingcpp.read_barcode(Image.open(sys.argv[1]), formats=zxingcpp.BarcodeFormat.Code128)\n"
                "print((r.symbology_identifier + ' ' + r.text) if r else '-')\n"),
            page });
    QVERIFY(zxing.waitForFinished(60000));
    // "]C1" is the symbology identifier of a Code 128 that starts with FNC1, that is, GS1-128. An
    // ordinary Code 128 with the same digits would report "]C0" and fail here.
    QCOMPARE(QString::fromUtf8(zxing.readAllStandardOutput()).trimmed(),
        QStringLiteral("]C1 00340123451234567895"));
    QProcess zbar;
    // A second, independent decoder. With --raw it prints the data without the name of the
    // symbology, so this check covers the digits alone.
    zbar.start(QStringLiteral("zbarimg"), { QStringLiteral("-q"), QStringLiteral("--raw"), page });
    QVERIFY(zbar.waitForFinished(60000));
    QCOMPARE(
        QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), QStringLiteral("00340123451234567895"));
}

void LibraryAssetsTest::layoutBlocksFitTheLabel_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<double>("labelW");
    QTest::addColumn<double>("labelH");
    QTest::addColumn<bool>("fits");
    // This row and the next have the same height, so the width decides: 25 mm is refused where 30
    // mm is enough.
    QTest::newRow("udi on 25 x 15") << "udi-block" << 25.0 << 15.0 << false;
    QTest::newRow("udi on 30 x 15") << "udi-block" << 30.0 << 15.0 << true;
    QTest::newRow("udi on 40 x 20") << "udi-block" << 40.0 << 20.0 << true;
    QTest::newRow("allergens on 30 x 12") << "allergen-block" << 30.0 << 12.0 << false;
    QTest::newRow("allergens on 40 x 25") << "allergen-block" << 40.0 << 25.0 << true;
}

void LibraryAssetsTest::layoutBlocksFitTheLabel()
{
    QFETCH(QString, id);
    QFETCH(double, labelW);
    QFETCH(double, labelH);
    QFETCH(bool, fits);
    HostFixture fx(labelW, labelH);
    const QJsonObject block { { "type", "layout-block" }, { "id", id }, { "name", id } };
    // The return value itself is compared, so a block that is inserted where it should be refused
    // fails just like the reverse.
    QCOMPARE(insertLibraryAsset(fx.host(), nullptr, block), fits);
    const QList<model::ModelObject *> &objects = fx.model->objectList();
    // Only the start of the message is checked, because the size that follows it depends on the
    // block and the label.
    if (!fits) {
        // Refused, saying why, before anything changed.
        QVERIFY(objects.isEmpty());
        QVERIFY(!fx.undo->canUndo());
        QCOMPARE(fx.ui.calls.size(), 1);
        QCOMPARE(fx.ui.calls.first().icon, QMessageBox::Warning);
        QVERIFY2(fx.ui.calls.first().text.startsWith(QStringLiteral("The label is too small for this layout "
                                                                     "block: it needs a label of at least ")),
            qPrintable(fx.ui.calls.first().text));
        return;
    }
    QVERIFY(fx.ui.calls.isEmpty());
    // Fitting means that no object was squeezed to 1 mm or less and that none sticks out on any
    // side. The margin of 1e-9 mm allows for rounding when positions and sizes are converted and
    // added, so an object that ends exactly on the edge passes.
    for (const model::ModelObject *object : objects) {
        QVERIFY2(object->w().mm() > 1 && object->h().mm() > 1, qPrintable(geometry(object)));
        QVERIFY2(object->x0().mm() >= 0 && object->y0().mm() >= 0, qPrintable(geometry(object)));
        QVERIFY2((object->x0() + object->w()).mm() <= labelW + 1e-9, qPrintable(geometry(object)));
        QVERIFY2((object->y0() + object->h()).mm() <= labelH + 1e-9, qPrintable(geometry(object)));
    }

    // What is inserted prints: its texts are in the PDF that talv-label-batch makes of the saved file.
    using model::Variable;
    // These are the names that the UDI block's placeholders use. The same values are added for the
    // allergen rows, so that both blocks take one path through saving and printing.
    for (const auto &[name, value] : { std::pair { "GTIN", "09506000134352" }, std::pair { "LOT", "A1" },
             std::pair { "EXPIRY", "271231" } })
        fx.model->variables()->addVariable(Variable(Variable::String, QString::fromLatin1(name),
            QString::fromLatin1(value), Variable::Never, QStringLiteral("0")));
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("small.talv"));
    QString error;
    QVERIFY2(model::XmlLabelVidavav::writeFile(fx.model.get(), project, &error), qPrintable(error));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        environment.insert(QString::fromLatin1(name), dir.filePath(QString::fromLatin1(name)));
    QProcess batch;
    batch.setProcessEnvironment(environment);
    const QString pdf = dir.filePath(QStringLiteral("small.pdf"));
    batch.start(QStringLiteral(TALV_BIN_DIR "/talv-label-batch"), { QStringLiteral("--output"), pdf, project });
    QVERIFY(batch.waitForFinished(120000));
    QVERIFY2(batch.exitCode() == 0, batch.readAllStandardError().constData());
    QProcess text;
    // The "-" makes pdftotext write to standard output. simplified() then turns line breaks and
    // runs of spaces into single spaces, so the layout on the page does not affect the search.
    text.start(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
    QVERIFY(text.waitForFinished(60000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    // One word of each block's heading is enough and cannot be split by a line wrap: "UDI" comes
    // from "UDI DEVICE IDENTIFIER". The local variable printed hides the helper function of the
    // same name in this test.
    const QString first = id == QLatin1String("udi-block") ? QStringLiteral("UDI") : QStringLiteral("ALLERGENS");
    QVERIFY2(printed.contains(first), qPrintable(printed));
}

void LibraryAssetsTest::descriptiveText_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("text");
    // The text is built from the name, the type and the keywords joined by ", ", one per line. An
    // empty keyword list adds no third line, as the next row shows.
    QTest::newRow("keywords") << QByteArray(
        R"({"type":"text-snippet","id":"x","name":"Lot line","keywords":["lot","expiry"]})")
                              << "Lot line\ntext-snippet\nlot, expiry";
    QTest::newRow("no keywords") << QByteArray(R"({"type":"text-snippet","name":"Note","keywords":[]})")
                                 << "Note\ntext-snippet";
    // A pictogram or layout block whose id is not known is not refused; it falls back to the
    // descriptive text. This row and the next pin that for both types.
    QTest::newRow("pictogram id in other case")
        << QByteArray(R"({"type":"pictogram","id":"Fragile","name":"F"})") << "F\npictogram";
    QTest::newRow("unknown block") << QByteArray(R"({"type":"layout-block","id":"other","name":"B"})")
                                   << "B\nlayout-block";
}

void LibraryAssetsTest::descriptiveText()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, text);
    HostFixture fx(100, 50);
    QVERIFY(insertLibraryAsset(fx.host(), nullptr, QJsonDocument::fromJson(json).object()));
    QCOMPARE(fx.model->objectList().size(), 1);
    model::ModelObject *object = fx.model->objectList().first();
    QCOMPARE(object->text(), text);
    // The 70 x 18 mm text is centred on the 100 x 50 mm label: (100 - 70) / 2 = 15 mm and (50 -
    // 18) / 2 = 16 mm.
    QCOMPARE(geometry(object), QStringLiteral("15.00,16.00 70.00x18.00"));
    QCOMPARE(object->fontSize(), 9.0);
    QCOMPARE(object->textColorNode().color(), QColor(0x20, 0x2d, 0x3a));
    QCOMPARE(object->textHAlign(), Qt::Alignment(Qt::AlignCenter));
    QVERIFY(object->isSelected());
}

void LibraryAssetsTest::refusals_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");
    QTest::newRow("no row") << QByteArray("{}") << "Select an asset entry first.";
    // The payload decodes to the single byte "A", which is no object stream. That the message is
    // nevertheless the one about the selection shows that the missing name is noticed before the
    // payload is judged.
    QTest::newRow("reusable without name") << QByteArray(
        R"({"format":"TALV_REUSABLE_OBJECT_ASSET","type":"reusable-object","payloadBase64":"QQ=="})")
                                           << "Select an asset entry first.";
}

void LibraryAssetsTest::refusals()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    HostFixture fx;
    QVERIFY(!insertLibraryAsset(fx.host(), nullptr, QJsonDocument::fromJson(json).object()));
    // Comparing with a list of one also proves that no second message was shown.
    QCOMPARE(fx.ui.messages(), QStringList { message });
    QCOMPARE(fx.ui.calls.first().title, QStringLiteral("Template & Asset Library"));
    QVERIFY(fx.model->objectList().isEmpty());
    QVERIFY(!fx.undo->canUndo());
}

void LibraryAssetsTest::reusableObjectPastedAtStoredPlace()
{
    // Saved from one document, inserted into another at the stored positions.
    auto source = labelDocument(100, 50);
    // Both boxes lie beyond the right edge of the 30 mm wide target label. They must still arrive
    // at x = 70 and 80 mm, so any shifting or clamping to the label on insertion would show.
    QList<model::ModelObject *> saved { box(source.get(), 70), box(source.get(), 80) };
    QJsonObject record = newReusableObjectRecord(QStringLiteral("Two boxes"), saved, source.get());
    // The test writes no file at this path. The insertion has to work from the record's content
    // alone.
    record.insert(QStringLiteral("assetPath"), QStringLiteral("/x/two-boxes.labelasset"));

    HostFixture fx(30, 20);
    model::ModelBoxObject *existing = box(fx.model.get(), 0);
    fx.model->selectObject(existing);
    // A known text is put on the clipboard first; otherwise the checks after the insertion could
    // not tell an untouched clipboard from an empty one.
    QGuiApplication::clipboard()->setText(QStringLiteral("the user's own text"));
    QVERIFY(insertLibraryAsset(fx.host(), nullptr, record));
    QCOMPARE(fx.model->objectList().size(), 3);
    QCOMPARE(geometry(fx.model->objectList().at(1)), QStringLiteral("70.00,2.00 10.00x5.00"));
    QCOMPARE(fx.model->getSelection(),
        (QList<model::ModelObject *> { fx.model->objectList().at(1), fx.model->objectList().at(2) }));
    QCOMPARE(fx.undo->undoDescription(), QStringLiteral("Insert Reusable Object"));
    // The clipboard is the user's: inserting never touches it.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("the user's own text"));
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasFormat(
        QStringLiteral("application/x-quorvel-objects")));
    fx.undo->undo();
    // A single undo takes back both boxes and leaves the one that was there before.
    QCOMPARE(fx.model->objectList().size(), 1);
}

void LibraryAssetsTest::reusableObjectEmptyPayload()
{
    HostFixture fx;
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // "***" contains no base64 character, so no bytes come out of it. This case has a message of
    // its own, distinct from the one for a payload that decodes but is no object stream.
    QVERIFY(!insertLibraryAsset(fx.host(), nullptr,
        entry(
            R"({"format":"TALV_REUSABLE_OBJECT_ASSET","type":"reusable-object","name":"A","payloadBase64":"***"})")));
    QCOMPARE(fx.ui.messages(),
        QStringList { QStringLiteral("The selected reusable object asset is empty or invalid.") });
    QCOMPARE(fx.ui.calls.first().icon, QMessageBox::Warning);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QVERIFY(!fx.undo->canUndo());
}

void LibraryAssetsTest::reusableObjectForeignPayload()
{
    // Bytes that are no object stream (another XML root, cut-off XML, plain text) insert
    // nothing: the failure is reported, no undo step is left and the clipboard is untouched.
    for (const QByteArray &bytes : { QByteArray("<other-root/>"),
             QByteArray("<?xml version=\"1.0\"?><Quorvel-obj"), QByteArray("hello") }) {
        // A new fixture for each payload, so that messages, objects and undo steps are counted
        // from zero every time.
        HostFixture fx;
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // The type and id describe a built-in pictogram on purpose, while the format marks a
        // reusable object. The format must win: if the type were looked at first, the Fragile
        // pictogram would be inserted and the call would succeed.
        QJsonObject e = entry(
            R"({"format":"TALV_REUSABLE_OBJECT_ASSET","type":"pictogram","name":"A","id":"fragile"})");
        e.insert(QStringLiteral("payloadBase64"), QString::fromLatin1(bytes.toBase64()));
        QVERIFY(!insertLibraryAsset(fx.host(), nullptr, e));
        QCOMPARE(fx.ui.messages(),
            QStringList {
                QStringLiteral("The selected reusable object asset holds no label objects: its payload "
                               "is not an object stream.") });
        QCOMPARE(fx.ui.calls.first().icon, QMessageBox::Warning);
        QVERIFY(fx.model->objectList().isEmpty());
        QVERIFY(!fx.undo->canUndo());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }
}

void LibraryAssetsTest::reusableObjectNeedsUndoModel()
{
    HostFixture fx;
    // The host is a copy, so taking away its undo model leaves the fixture's own untouched.
    LibraryHost host = fx.host();
    host.undoRedoModel = nullptr;
    QVERIFY(!insertLibraryAsset(host, nullptr,
        entry(
            R"({"format":"TALV_REUSABLE_OBJECT_ASSET","type":"reusable-object","name":"A","payloadBase64":"QQ=="})")));
    // The refusal is silent. The payload is not an object stream either and would have been
    // reported as such, so the empty list shows that the missing undo model ends the insertion
    // first.
    QVERIFY(fx.ui.messages().isEmpty());
}

void LibraryAssetsTest::sameImageNamesKeepTheirContent()
{
    // Two brands each saved their "logo.svg" as a reusable object; the user's label folder has a
    // "Fragile.svg" of its own beside which the library's Fragile pictogram is inserted.
    QTemporaryDir root;
    const QString brandA = root.filePath(QStringLiteral("brand-a"));
    const QString brandB = root.filePath(QStringLiteral("brand-b"));
    const QString labels = root.filePath(QStringLiteral("labels"));
    writeFile(brandA + QStringLiteral("/logo.svg"), squareSvg("#ff0000"));
    writeFile(brandB + QStringLiteral("/logo.svg"), squareSvg("#0000ff"));
    writeFile(labels + QStringLiteral("/Fragile.svg"), squareSvg("#00ff00"));
    QList<QJsonObject> records;
    // Each logo is recorded from a document saved under its own folder. The records are plain JSON
    // and outlive the source documents, which are destroyed at the end of each round. The x
    // positions of 2 and 14 mm keep the 10 mm squares from overlapping in the later print.
    for (const QString &folder : QStringList { brandA, brandB }) {
        auto source = labelDocument(100, 50);
        source->setFileName(folder + QStringLiteral("/brand.talv"));
        model::ModelImageObject *logo = imageFrom(folder + QStringLiteral("/logo.svg"), folder == brandA ? 2 : 14, 2);
        source->addObject(logo);
        records.append(newReusableObjectRecord(QStringLiteral("Brand logo"), { logo }, source.get()));
    }

    HostFixture fx(100, 50);
    fx.model->setFileName(labels + QStringLiteral("/label.talv"));
    // The user's image comes first and holds index 0. Brand A, brand B, the pictogram and brand A
    // again follow at 1 to 4, and the checks below address them by these indices.
    fx.model->addObject(imageFrom(labels + QStringLiteral("/Fragile.svg"), 2, 36));
    QVERIFY(insertLibraryAsset(fx.host(), nullptr, records.at(0)));
    QVERIFY(insertLibraryAsset(fx.host(), nullptr, records.at(1)));
    QVERIFY(insertLibraryAsset(
        fx.host(), nullptr, entry(R"({"type":"pictogram","id":"fragile","name":"Fragile"})")));
    // A second insertion of the same content shares its name.
    QVERIFY(insertLibraryAsset(fx.host(), nullptr, records.at(0)));
    QCOMPARE(fx.model->objectList().size(), 5);
    QCOMPARE(fx.model->objectList().at(4)->filenameNode(), fx.model->objectList().at(1)->filenameNode());
    // The repeated logo lies exactly over the one at index 1 and has served its purpose; without
    // it four objects, each with its own content, are saved.
    fx.model->deleteObject(fx.model->objectList().at(4));

    const QString project = labels + QStringLiteral("/label.talv");
    QString error;
    QVERIFY2(model::XmlLabelVidavav::writeFile(fx.model.get(), project, &error), qPrintable(error));
    // Only what the project embeds is printed.
    const QStringList sources { brandA + QStringLiteral("/logo.svg"), brandB + QStringLiteral("/logo.svg"),
        labels + QStringLiteral("/Fragile.svg") };
    for (const QString &file : sources)
        QVERIFY2(QFile::remove(file), qPrintable(file));

    std::unique_ptr<model::Model> reopened(model::XmlLabelParser::readFile(project));
    QVERIFY(reopened);
    const QList<model::ModelObject *> &objects = reopened->objectList();
    QCOMPARE(objects.size(), 4);
    // Compared byte for byte: each image must come back with its own drawing, even though two
    // pairs of them started out with the same file name.
    QCOMPARE(objects.at(0)->svg(), squareSvg("#00ff00"));
    QCOMPARE(objects.at(1)->svg(), squareSvg("#ff0000"));
    QCOMPARE(objects.at(2)->svg(), squareSvg("#0000ff"));
    QCOMPARE(objects.at(3)->svg(), libraryPictogramSvg(QStringLiteral("fragile")).toUtf8());
    QStringList names;
    for (const model::ModelObject *object : objects)
        names << object->filenameNode().data();
    // The first image to use a name keeps it, and a later one with other content gets a number
    // before the extension. The number counts per name, so both clashes end in "-2".
    QCOMPARE(names, (QStringList { "Fragile.svg", "logo.svg", "logo-2.svg", "Fragile-2.svg" }));

    const QImage page = printed(project);
    QVERIFY(!page.isNull());
    // The squares are filled with one pure colour and sampled at the centre, so an exact match can
    // be expected. A mix-up of two images of the same name would show another square's colour.
    QCOMPARE(printedAt(page, 2, 36), QColor(0, 255, 0));
    QCOMPARE(printedAt(page, 2, 2), QColor(255, 0, 0));
    QCOMPARE(printedAt(page, 14, 2), QColor(0, 0, 255));
    // The pictogram's white plate and dark strokes, no green of the user's file.
    const double dotsPerMm = 72 / 25.4;
    int green = 0;
    int dark = 0;
    // A 24 mm pictogram centred on 100 x 50 mm covers 38 to 62 mm across and 13 to 37 mm down. At
    // 72 dpi that is columns 108 to 175 and rows 37 to 104, a field of 68 x 68 pixels.
    for (int y = qRound(13 * dotsPerMm); y < qRound(37 * dotsPerMm); ++y) {
        for (int x = qRound(38 * dotsPerMm); x < qRound(62 * dotsPerMm); ++x) {
            const QColor c = page.pixelColor(x, y);
            // Each condition adds 1 or 0. The limit on red is what keeps the white plate from
            // counting as green, since white has a high green value as well.
            green += c.green() > 200 && c.red() < 100;
            dark += c.red() < 80 && c.green() < 80;
        }
    }
    QCOMPARE(green, 0);
    // Without this check an empty area would pass, because blank paper has no green pixels either.
    QVERIFY(dark > 0);
}

void LibraryAssetsTest::insertedGroupsAreNewGroups()
{
    auto source = labelDocument(100, 50);
    QList<model::ModelObject *> saved { box(source.get(), 10), box(source.get(), 30) };
    // The group and its name have to exist before the record is made, since the record is all that
    // the insertions below get to see of the source document.
    source->selectObjects(saved);
    source->groupSelection();
    source->setGroupDisplayName(saved.first()->groupId(), QStringLiteral("Sender"));
    const QJsonObject record = newReusableObjectRecord(QStringLiteral("Sender"), saved, source.get());

    HostFixture fx(100, 50);
    QList<model::ModelObject *> address { box(fx.model.get(), 0), box(fx.model.get(), 50) };
    fx.model->selectObjects(address);
    fx.model->groupSelection();
    // The target already uses id 1 for its own group. The ids stored with the record must
    // therefore not be taken over as they are, or the inserted boxes could join the address block.
    QCOMPARE(address.first()->groupId(), 1);
    fx.model->setGroupDisplayName(1, QStringLiteral("Address block"));
    QVERIFY(insertLibraryAsset(fx.host(), nullptr, record));
    QVERIFY(insertLibraryAsset(fx.host(), nullptr, record));

    const QList<model::ModelObject *> &objects = fx.model->objectList();
    QCOMPARE(objects.size(), 6);
    QList<int> groups;
    for (const model::ModelObject *object : objects)
        groups << object->groupId();
    // Every insertion gets the next free id, so inserting the same record twice gives groups 2 and
    // 3, not one group of four boxes. Names may repeat; the ids keep the groups apart.
    QCOMPARE(groups, (QList<int> { 1, 1, 2, 2, 3, 3 }));
    QCOMPARE(fx.model->groupDisplayName(1), QStringLiteral("Address block"));
    QCOMPARE(fx.model->groupDisplayName(2), QStringLiteral("Sender"));
    QCOMPARE(fx.model->groupDisplayName(3), QStringLiteral("Sender"));

    // Copy and paste in the same document makes a new group too, with the name.
    fx.model->selectObjects(address);
    fx.model->copySelection();
    fx.model->paste(model::Point(model::Distance(), model::Distance()));
    // objects still refers to the document's live list, so it has grown by the two pasted boxes
    // without being fetched again.
    QCOMPARE(objects.size(), 8);
    QCOMPARE(objects.at(6)->groupId(), 4);
    QCOMPARE(objects.at(7)->groupId(), 4);
    QCOMPARE(fx.model->groupDisplayName(4), QStringLiteral("Address block"));
    // Pasting must give the new group a name without taking it from the original.
    QCOMPARE(fx.model->groupDisplayName(1), QStringLiteral("Address block"));
}

// The generated main() creates the application object before any test runs, which the clipboard
// and the drawing classes need. The moc file is included below it because the class with Q_OBJECT
// is defined in this source file and not in a header.
QTEST_MAIN(LibraryAssetsTest)
#include "tst_library_assets.moc"
