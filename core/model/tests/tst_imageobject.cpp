/*
 * Checks image objects from the naming of a file to the pixels they print. A literal name is read
 * when it is set, while a field name is resolved against each record at drawing time, so the tests
 * look at stored content for the first and at rendered images for the second. The same cases are
 * put to outputProblem, which must explain content that could not be read. Fixture files are
 * written once into a shared temporary folder; tests that need a project layout of their own build
 * it in a folder of their own.
 */
#include "GreyPng.h"

#include "merge/Record.h"
#include "model/Model.h"
#include "model/ImageReading.h"
#include "model/ModelImageObject.h"
#include "model/Variables.h"

#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

using namespace quorvel::model;
using quorvel::merge::Record;

namespace {

// Device pixels per point in rendered images: an object of 40 pt is 80 pixels wide, so pixel
// positions in the tests are twice the position in points.
const double Scale = 2;
const QRgb PlaceHolderGrey = qRgb(224, 224, 224);

// The width and height differ from the view box on purpose: a natural size of 20 x 10 shows that
// the view box was used, 40 x 20 would show the attributes.
const QByteArray SvgBytes
    = "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20' viewBox='0 0 20 10'>"
      "<rect width='20' height='10' fill='#00ff00'/></svg>";

QImage solidImage(int w, int h, QColor color, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(w, h, format);
    image.fill(color);
    return image;
}

TextNode literal(const QString &name)
{
    return TextNode(false, name);
}

// Uses the constructor that takes a name and a base folder. A literal name is read during
// construction, and the size may shrink to the content's proportions, so w and h are the box to
// fit into and not always the final size.
std::unique_ptr<ModelImageObject> makeImage(
    const TextNode &node, double w, double h, const QString &baseDir = QString())
{
    return std::make_unique<ModelImageObject>(Distance::pt(0), Distance::pt(0), Distance::pt(w),
        Distance::pt(h), true, node, QTransform(), false, Distance(), Distance(), 1.0,
        ColorNode(QColor(Qt::black)), baseDir);
}

enum class Layer { Object, Shadow };

// Draws one layer on a transparent canvas that just covers the object, with its corner at the
// origin. The canvas follows the object's present size: 40 x 20 pt gives 80 x 40 pixels. The
// variables are empty, so field values can come from the record alone.
QImage render(const ModelImageObject &object, Layer layer, bool inEditor, const Record &record = Record())
{
    QImage image(qCeil(object.w().pt() * Scale), qCeil(object.h().pt() * Scale), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(Scale, Scale);
    Variables variables;
    if (layer == Layer::Object)
        object.drawObject(&painter, inEditor, record, variables);
    else
        object.drawShadow(&painter, inEditor, record, variables);
    // The painter has to let go of the image before it is returned; its destructor would run only
    // after the return value has been made.
    painter.end();
    return image;
}

// Counts pixels with any alpha above 0, so a half transparent shadow counts as fully as solid
// content. A result of 0 means that nothing at all was drawn.
int opaquePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    return count;
}

Record recordOf(const QString &key, const QString &value)
{
    Record record;
    record.insert(key, value);
    return record;
}

// Switches the process's current folder for one test.
class CurrentFolder
{
public:
    explicit CurrentFolder(const QString &path)
        : mOld(QDir::currentPath())
    {
        QDir::setCurrent(path);
    }
    // Runs also when a failed check returns early from the test, so later tests do not start in a
    // folder that is about to be deleted.
    ~CurrentFolder() { QDir::setCurrent(mOld); }

private:
    QString mOld;
};

} // namespace

class TstImageObject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fitsToContentProportions_data();
    void fitsToContentProportions();
    void relativeNamesResolveBesideTheProject();
    void svgByContentAndInvalidSvg();
    void onlyRegularFilesAreOpened();
    void editorPlaceHolder();
    void fieldImagePrintsPerRecord();
    void fieldImageProblems_data();
    void fieldImageProblems();
    void literalContentProblems_data();
    void literalContentProblems();
    void embeddedContentProblems();
    void imagesAboveQtsOwnLimit();
    void svgFilesAboveTheBound();
    void namesHoldingMarkersAreToldIntact_data();
    void namesHoldingMarkersAreToldIntact();
    void shadows();
    void embeddedNamesFollowContent();
    void contentSetters();

private:
    // Holds the files written by initTestCase for the whole run and is removed with the test
    // object. A test that adds a file here must pick an unused name.
    QTemporaryDir mDir;
};

// Qt Test calls this before the first test function. If a check fails here, the tests are not run,
// so they can rely on these files.
void TstImageObject::initTestCase()
{
    QVERIFY(mDir.isValid());
    QVERIFY(solidImage(200, 100, Qt::red).save(mDir.filePath(QStringLiteral("wide.png"))));
    QVERIFY(solidImage(100, 200, Qt::red).save(mDir.filePath(QStringLiteral("tall.png"))));
    // JPEG has no alpha channel, so this file stands for content that is opaque throughout.
    QVERIFY(
        solidImage(20, 20, Qt::blue, QImage::Format_RGB32).save(mDir.filePath(QStringLiteral("photo.jpg"))));
    QVERIFY(solidImage(20, 20, Qt::transparent).save(mDir.filePath(QStringLiteral("clear.png"))));
    QImage half = solidImage(20, 20, Qt::transparent);
    // The painter is a temporary that ends with this statement, so the image is finished before it
    // is saved. The left 10 of 20 columns become red, the rest stay transparent.
    QPainter(&half).fillRect(0, 0, 10, 20, Qt::red);
    QVERIFY(half.save(mDir.filePath(QStringLiteral("half.png"))));
    // The suffix is in capitals so that recognising SVG cannot depend on a lower-case ".svg".
    QFile svg(mDir.filePath(QStringLiteral("drawing.SVG")));
    QVERIFY(svg.open(QIODevice::WriteOnly) && svg.write(SvgBytes) == SvgBytes.size());
    svg.close();
    QFile bad(mDir.filePath(QStringLiteral("broken.svg")));
    // Cut off inside a tag, so no XML parser can accept it.
    QVERIFY(bad.open(QIODevice::WriteOnly) && bad.write("<svg><rect") > 0);
    bad.close();
}

void TstImageObject::fitsToContentProportions_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("fitW");
    QTest::addColumn<double>("fitH");
    QTest::newRow("wide in a square") << "wide.png" << 100.0 << 100.0 << 100.0 << 50.0;
    // The picture is 2:1, so in a box of 40 x 100 the width is the limit and the height becomes 40
    // / 2 = 20.
    QTest::newRow("wide in a tall box") << "wide.png" << 40.0 << 100.0 << 40.0 << 20.0;
    QTest::newRow("tall in a square") << "tall.png" << 100.0 << 100.0 << 50.0 << 100.0;
    QTest::newRow("svg view box") << "drawing.SVG" << 100.0 << 100.0 << 100.0 << 50.0;
    // With no content there are no proportions to fit to, so the box stays as given.
    QTest::newRow("missing file keeps the size") << "nothing.png" << 30.0 << 70.0 << 30.0 << 70.0;
}

void TstImageObject::fitsToContentProportions()
{
    QFETCH(QString, file);
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(double, fitW);
    QFETCH(double, fitH);
    auto object = makeImage(literal(mDir.filePath(file)), w, h);
    QCOMPARE(object->size(), Size(Distance::pt(fitW), Distance::pt(fitH)));

    // Through the setter as well, announced once.
    auto other = makeImage(literal(QString()), w, h);
    // Attached after construction, so it counts the setter's signals alone. New name, new content
    // and new size together must give one signal.
    QSignalSpy spy(other.get(), &ModelObject::changed);
    other->setFilenameNode(literal(mDir.filePath(file)));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(other->size(), Size(Distance::pt(fitW), Distance::pt(fitH)));
}

void TstImageObject::relativeNamesResolveBesideTheProject()
{
    QTemporaryDir elsewhere;
    QVERIFY(QFile::copy(
        mDir.filePath(QStringLiteral("wide.png")), elsewhere.filePath(QStringLiteral("here.png"))));
    const CurrentFolder current(elsewhere.path());

    Model project;
    project.setFileName(mDir.filePath(QStringLiteral("label.quorvel")));
    auto *inProject = new ModelImageObject;
    // The object joins the project before it gets its name, because a literal name is resolved
    // when it is set and needs the project's folder by then.
    project.addObject(inProject);
    inProject->setFilenameNode(literal(QStringLiteral("wide.png")));
    QVERIFY(!inProject->image().isNull());

    // A reader builds the object before it joins a document; the project's folder comes along.
    QVERIFY(!makeImage(literal(QStringLiteral("wide.png")), 10, 10, mDir.path())->image().isNull());

    // The current folder counts for a saved project only where the designer asks for it.
    inProject->setFilenameNode(literal(QStringLiteral("here.png")));
    QVERIFY(inProject->image().isNull());
    ModelImageObject::setCurrentFolderFallback(true);
    // The name is already "here.png" from the failed attempt; clearing it makes the next call a
    // real change of name.
    inProject->setFilenameNode(literal(QString()));
    inProject->setFilenameNode(literal(QStringLiteral("here.png")));
    // The switch is static and so shared by all image objects. It is turned off before the result
    // is checked, since a failing check returns at once and would leave it on for later tests. The
    // image already read stays.
    ModelImageObject::setCurrentFolderFallback(false);
    QVERIFY(!inProject->image().isNull());

    // An unsaved project's folder is the current folder.
    Model unsaved;
    auto *loose = new ModelImageObject;
    unsaved.addObject(loose);
    loose->setFilenameNode(literal(QStringLiteral("here.png")));
    QVERIFY(!loose->image().isNull());
    loose->setFilenameNode(literal(QStringLiteral("wide.png")));
    QVERIFY(loose->image().isNull());

    // Field values resolve the same way, per record.
    auto *field = new ModelImageObject;
    project.addObject(field);
    field->setSize(Distance::pt(20), Distance::pt(10));
    field->setFilenameNode(TextNode(true, QStringLiteral("logo")));
    // The blanks around the value are deliberate: the name must be trimmed before it is resolved.
    QVERIFY(opaquePixels(render(*field, Layer::Object, false, recordOf("logo", " wide.png "))) > 0);
    // The fallback is off again, so a file that lies only in the current folder draws nothing.
    QCOMPARE(opaquePixels(render(*field, Layer::Object, false, recordOf("logo", "here.png"))), 0);
}

void TstImageObject::svgByContentAndInvalidSvg()
{
    auto drawing = makeImage(literal(mDir.filePath(QStringLiteral("drawing.SVG"))), 50, 50);
    // An SVG is kept as its original bytes and not turned into a raster, so image() stays null
    // while svg() returns what the file held.
    QVERIFY(drawing->image().isNull());
    QCOMPARE(drawing->svg(), SvgBytes);
    // Without physical units, the view box in points: the size the SVG import gives it as well.
    const Size natural = drawing->naturalSize();
    QVERIFY(qAbs(natural.w().pt() - 20) < 1e-9 && qAbs(natural.h().pt() - 10) < 1e-9);
    const QImage drawn = render(*drawing, Layer::Object, false);
    QCOMPARE(drawn.pixel(drawn.width() / 2, drawn.height() / 2), qRgb(0, 255, 0));

    QImage image;
    QByteArray svg;
    // A failed read returns false and leaves both results empty, so a caller cannot pick up half
    // of a broken file.
    QVERIFY(!drawing->readImageFile(mDir.filePath(QStringLiteral("broken.svg")), image, svg));
    QVERIFY(image.isNull() && svg.isEmpty());
    auto broken = makeImage(literal(mDir.filePath(QStringLiteral("broken.svg"))), 50, 50);
    QVERIFY(broken->svg().isEmpty() && broken->image().isNull());
    // Without content the natural size falls back to 72 x 72 pt.
    QCOMPARE(broken->naturalSize(), Size(Distance::pt(72), Distance::pt(72)));
}

void TstImageObject::onlyRegularFilesAreOpened()
{
    // Reading a FIFO without a writer would wait for ever; a folder is no image either.
    const QString fifo = mDir.filePath(QStringLiteral("pipe.png"));
    // The name ends in .png so that the refusal has to come from the kind of file and not from its
    // suffix. mkfifo fails if the path exists, so no other test may create pipe.png in this
    // folder.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    auto object = makeImage(literal(fifo), 40, 40);
    QVERIFY(object->image().isNull());
    QImage image;
    QByteArray svg;
    QVERIFY(!object->readImageFile(fifo, image, svg));
    QVERIFY(!object->readImageFile(mDir.path(), image, svg));

    // The base folder is the one that holds the FIFO, so it is refused for what it is and not for
    // where it lies. Object and shadow are rendered separately because either one may be the first
    // to need the file.
    auto field = makeImage(TextNode(true, QStringLiteral("f")), 40, 40, mDir.path());
    field->setShadow(true);
    QCOMPARE(opaquePixels(render(*field, Layer::Object, false, recordOf("f", fifo))), 0);
    QCOMPARE(opaquePixels(render(*field, Layer::Shadow, false, recordOf("f", fifo))), 0);
}

void TstImageObject::editorPlaceHolder()
{
    auto field = makeImage(TextNode(true, QStringLiteral("logo")), 60, 30);
    const QImage shown = render(*field, Layer::Object, true);
    // One exact match is enough, as the position of the grey inside the object is not laid down
    // here.
    bool grey = false;
    for (int y = 0; y < shown.height() && !grey; ++y)
        for (int x = 0; x < shown.width() && !grey; ++x)
            grey = shown.pixel(x, y) == PlaceHolderGrey;
    QVERIFY(grey);

    // The field's name is the label, so two fields look different and differ from "No image".
    auto other = makeImage(TextNode(true, QStringLiteral("picture")), 60, 30);
    auto empty = makeImage(literal(QString()), 60, 30);
    // All three objects are 60 x 30 pt, so the images have equal size and a difference can only
    // lie in their pixels.
    QVERIFY(render(*other, Layer::Object, true) != shown);
    QVERIFY(render(*empty, Layer::Object, true) != shown);

    // Nothing of it on output; no label on objects of 12 pt width or 8 pt height or less (the
    // checkerboard itself is an application resource, absent here).
    QCOMPARE(opaquePixels(render(*field, Layer::Object, false)), 0);
    // Exactly on the limit for the width, with ample height; the next case does the same for the
    // height.
    field->setSize(Distance::pt(12), Distance::pt(30));
    QCOMPARE(opaquePixels(render(*field, Layer::Object, true)), 0);
    field->setSize(Distance::pt(30), Distance::pt(8));
    QCOMPARE(opaquePixels(render(*field, Layer::Object, true)), 0);
    // One point above both limits, 13 over 12 and 9 over 8, is enough for the label to appear.
    field->setSize(Distance::pt(13), Distance::pt(9));
    QVERIFY(opaquePixels(render(*field, Layer::Object, true)) > 0);
}

void TstImageObject::fieldImagePrintsPerRecord()
{
    // The files lie in the project's folder, where field values may reach.
    auto field = makeImage(TextNode(true, QStringLiteral("logo")), 40, 20, mDir.path());
    // A field object holds no content of its own; the file named by the record is found while
    // drawing.
    QVERIFY(field->image().isNull());
    const QImage wide = render(*field, Layer::Object, false, recordOf("logo", mDir.filePath("wide.png")));
    QCOMPARE(wide.pixel(wide.width() / 2, wide.height() / 2), qRgb(255, 0, 0));
    const QImage svg = render(*field, Layer::Object, false, recordOf("logo", mDir.filePath("drawing.SVG")));
    QCOMPARE(svg.pixel(svg.width() / 2, svg.height() / 2), qRgb(0, 255, 0));
    QCOMPARE(opaquePixels(render(*field, Layer::Object, false, recordOf("logo", QString()))), 0);

    // Content is stretched to the rectangle, whatever its proportions.
    QImage twoColours(2, 1, QImage::Format_RGB32);
    twoColours.setPixel(0, 0, qRgb(255, 0, 0));
    twoColours.setPixel(1, 0, qRgb(0, 0, 255));
    auto stretched = makeImage(literal(QString()), 0, 0);
    stretched->setImage(twoColours);
    // The square is set last, after the 2 x 1 content, so that the box and the picture disagree in
    // proportions.
    stretched->setSize(Distance::pt(100), Distance::pt(100));
    const QImage drawn = render(*stretched, Layer::Object, false);
    // The canvas is 200 x 200 pixels. A picture kept at 2:1 and centred would cover rows 50 to
    // 149, so rows 190 and 10 have colour only if the content fills the whole height.
    QCOMPARE(drawn.pixel(20, 190), qRgb(255, 0, 0));
    QCOMPARE(drawn.pixel(180, 10), qRgb(0, 0, 255));
}

// What a record names for a field image, and what output makes of it: drawn, or refused with a
// problem that names the file. Names stay inside the project's folder, ".." and links resolved.
void TstImageObject::fieldImageProblems_data()
{
    QTest::addColumn<QString>("value"); // "<project>" and "<outside>" stand for those folders
    QTest::addColumn<QString>("problem"); // a pattern, "%1" the resolved path; empty: drawn
    QTest::addColumn<bool>("drawn");

    QTest::newRow("relative, inside") << "logos/red.png" << QString() << true;
    QTest::newRow("absolute, inside") << "<project>/logos/red.png" << QString() << true;
    // The ".." is resolved before the folder is judged; its mere presence is no reason to refuse.
    QTest::newRow("up and back in") << "logos/../logos/red.png" << QString() << true;
    // For a link, the place of its target decides, and this target is inside the project.
    QTest::newRow("link inside to inside") << "inner-link.png" << QString() << true;
    // An empty value is a record without a picture: nothing is drawn, and nothing is reported.
    QTest::newRow("no value") << "" << QString() << false;
    QTest::newRow("missing") << "logos/none.png"
                             << "^Image file \"%1\" of field \"logo\" does not exist$" << false;
    QTest::newRow("absolute, outside")
        << "<outside>/secret.png"
        << "^Image file \"%1\" of field \"logo\" is outside the project folder \".+\"$" << false;
    QTest::newRow("climbing out")
        << "../outside/secret.png"
        << "^Image file \"%1\" of field \"logo\" is outside the project folder \".+\"$" << false;
    // Whether a file outside exists is none of the merge data's business either.
    QTest::newRow("absolute, outside, missing")
        << "<outside>/none.png"
        << "^Image file \"%1\" of field \"logo\" is outside the project folder \".+\"$" << false;
    QTest::newRow("climbing out, missing")
        << "../outside/none.png"
        << "^Image file \"%1\" of field \"logo\" is outside the project folder \".+\"$" << false;
    // By name this file is inside the project, but its target is not. The message shows the path
    // of the link and not that of the target.
    QTest::newRow("link out") << "logos/leak.png"
                              << "^Image file \"%1\" of field \"logo\" is outside the project folder \".+\"$"
                              << false;
    QTest::newRow("a FIFO") << "pipe.png"
                            << "^Image file \"%1\" of field \"logo\" is not a regular file$" << false;
    QTest::newRow("a folder") << "logos"
                              << "^Image file \"%1\" of field \"logo\" is not a regular file$" << false;
    // The suffix promises a PNG but the file holds plain text, so the failure comes from decoding.
    QTest::newRow("not an image") << "notes.png"
                                  << "^Image file \"%1\" of field \"logo\" cannot be read as an image$"
                                  << false;
    QTest::newRow("broken SVG") << "broken.svg"
                                << "^Image file \"%1\" of field \"logo\" cannot be read as an image$"
                                << false;
}

void TstImageObject::fieldImageProblems()
{
    QFETCH(QString, value);
    QFETCH(QString, problem);
    QFETCH(bool, drawn);

    // <root>/project is the project's folder; <root>/outside holds what merge data must not reach.
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("project/logos"));
    QDir(root.path()).mkpath(QStringLiteral("outside"));
    const QString project = root.filePath(QStringLiteral("project"));
    const QString outside = root.filePath(QStringLiteral("outside"));
    QVERIFY(solidImage(8, 8, Qt::red).save(project + QStringLiteral("/logos/red.png")));
    QVERIFY(solidImage(8, 8, Qt::red).save(outside + QStringLiteral("/secret.png")));
    // QFile::link takes the target first and the name of the link second.
    QVERIFY(
        QFile::link(outside + QStringLiteral("/secret.png"), project + QStringLiteral("/logos/leak.png")));
    QVERIFY(
        QFile::link(project + QStringLiteral("/logos/red.png"), project + QStringLiteral("/inner-link.png")));
    QCOMPARE(::mkfifo(QFile::encodeName(project + QStringLiteral("/pipe.png")).constData(), 0600), 0);
    QFile notes(project + QStringLiteral("/notes.png"));
    QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("not a picture") > 0);
    notes.close();
    QVERIFY(
        QFile::copy(mDir.filePath(QStringLiteral("broken.svg")), project + QStringLiteral("/broken.svg")));

    Model model;
    // No such file is written: the name only tells the model which folder belongs to the project.
    model.setFileName(project + QStringLiteral("/label.quorvel"));
    auto *field = new ModelImageObject;
    model.addObject(field);
    field->setSize(Distance::pt(20), Distance::pt(20));
    field->setFilenameNode(TextNode(true, QStringLiteral("logo")));
    field->setShadow(true);

    // The rows are built before this temporary folder exists, so they carry placeholders that are
    // filled in here.
    value.replace(QStringLiteral("<project>"), project).replace(QStringLiteral("<outside>"), outside);
    const Record record = recordOf(QStringLiteral("logo"), value);
    const QString seen = field->outputProblem(record, Variables());
    if (problem.isEmpty()) {
        QVERIFY2(seen.isEmpty(), qPrintable(seen));
    } else {
        // An absolute value passes through absoluteFilePath unchanged; a relative one is put after
        // the project's folder. cleanPath then folds the dots, so "../outside/none.png" becomes
        // "<root>/outside/none.png". It does not follow links.
        const QString path = QDir::cleanPath(QDir(project).absoluteFilePath(value));
        // Escaped because a path may hold characters such as "." that mean something in a pattern.
        const QRegularExpression expected(problem.arg(QRegularExpression::escape(path)));
        QVERIFY2(expected.match(seen).hasMatch(), qPrintable(seen));
    }
    // Compared with its own column and not with the absence of a problem, since the row without a
    // value has neither a problem nor a drawing. The shadow must agree with the object.
    QCOMPARE(opaquePixels(render(*field, Layer::Object, false, record)) > 0, drawn);
    QCOMPARE(opaquePixels(render(*field, Layer::Shadow, false, record)) > 0, drawn);
}

// A literal name whose file gives no content prints nothing: output is told why, with the file.
void TstImageObject::literalContentProblems_data()
{
    QTest::addColumn<QString>("name"); // in the project's folder
    QTest::addColumn<QString>("problem"); // a pattern, "%1" the resolved path; empty: drawn

    QTest::newRow("an image") << "red.png" << QString();
    QTest::newRow("an SVG") << "art.svg" << QString();
    QTest::newRow("no name") << "" << QString();
    QTest::newRow("missing") << "none.png"
                             << "^Image file \"%1\" does not exist$";
    QTest::newRow("a FIFO") << "pipe.png"
                            << "^Image file \"%1\" is not a regular file$";
    QTest::newRow("a folder") << "logos"
                              << "^Image file \"%1\" is not a regular file$";
    QTest::newRow("not an image") << "notes.png"
                                  << "^Image file \"%1\" cannot be read as an image$";
    QTest::newRow("broken SVG") << "broken.svg"
                                << "^Image file \"%1\" cannot be read as an image$";
}

void TstImageObject::literalContentProblems()
{
    QFETCH(QString, name);
    QFETCH(QString, problem);

    QTemporaryDir project;
    QDir(project.path()).mkpath(QStringLiteral("logos"));
    QVERIFY(solidImage(8, 8, Qt::red).save(project.filePath(QStringLiteral("red.png"))));
    QVERIFY(QFile::copy(
        mDir.filePath(QStringLiteral("drawing.SVG")), project.filePath(QStringLiteral("art.svg"))));
    QVERIFY(QFile::copy(
        mDir.filePath(QStringLiteral("broken.svg")), project.filePath(QStringLiteral("broken.svg"))));
    QCOMPARE(::mkfifo(QFile::encodeName(project.filePath(QStringLiteral("pipe.png"))).constData(), 0600), 0);
    QFile notes(project.filePath(QStringLiteral("notes.png")));
    QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("not a picture") > 0);
    notes.close();

    Model model;
    model.setFileName(project.filePath(QStringLiteral("label.quorvel")));
    auto *object = new ModelImageObject;
    model.addObject(object);
    // The object gets its box first; the name set next makes it read the file at once.
    object->setSize(Distance::pt(20), Distance::pt(20));
    object->setFilenameNode(literal(name));

    // An empty record will do, because a literal name does not depend on the data being merged.
    const QString seen = object->outputProblem(Record(), Variables());
    if (problem.isEmpty()) {
        QVERIFY2(seen.isEmpty(), qPrintable(seen));
    } else {
        const QRegularExpression expected(problem.arg(QRegularExpression::escape(project.filePath(name))));
        QVERIFY2(expected.match(seen).hasMatch(), qPrintable(seen));
        // A copy prints the same nothing, so it tells the same.
        std::unique_ptr<ModelObject> copy(object->clone());
        QCOMPARE(copy->outputProblem(Record(), Variables()), seen);
    }

    // Pointed at a file that reads, the object has nothing more to tell.
    object->setFilenameNode(literal(QStringLiteral("red.png")));
    QCOMPARE(object->outputProblem(Record(), Variables()), QString());
}

void TstImageObject::embeddedContentProblems()
{
    // Builds an object from a name and a decoded image, as for content stored inside a label. A
    // null image stands for data that could not be decoded.
    const auto embedded = [](const QString &name, const QImage &image) {
        return std::make_unique<ModelImageObject>(Distance(), Distance(), Distance::pt(10), Distance::pt(10),
            true, name, image, QTransform(), false, Distance(), Distance(), 1.0, ColorNode());
    };
    QCOMPARE(
        embedded(QStringLiteral("logo.png"), solidImage(4, 4, Qt::red))->outputProblem(Record(), Variables()),
        QString());
    // Neither name nor image means that the object is simply empty, which is no problem.
    QCOMPARE(embedded(QString(), QImage())->outputProblem(Record(), Variables()), QString());

    // Data that gave no image: told under its name, or with the reason the reader knew.
    auto undecoded = embedded(QStringLiteral("logo.png"), QImage());
    QCOMPARE(undecoded->outputProblem(Record(), Variables()),
        QStringLiteral("Embedded image \"logo.png\" cannot be read as an image"));
    // embeddedProblem words the message for the given name and size; setContentProblem puts it in
    // place of the general "cannot be read" text.
    undecoded->setContentProblem(
        ModelImageObject::embeddedProblem(QStringLiteral("logo.png"), QSize(9000, 8000)));
    QCOMPARE(undecoded->outputProblem(Record(), Variables()),
        QStringLiteral(
            "Embedded image \"logo.png\" is 9000 x 8000 pixels, more than the 1024 MiB an image may "
            "take"));
    // Good content replaces the reason as well, so an old message cannot outlive it.
    undecoded->setImage(QStringLiteral("logo.png"), solidImage(4, 4, Qt::red));
    QCOMPARE(undecoded->outputProblem(Record(), Variables()), QString());

    // The same rule for the constructor that takes SVG bytes: bytes that do not parse are reported
    // under the embedded name.
    ModelImageObject svg(Distance(), Distance(), Distance::pt(10), Distance::pt(10), true,
        QStringLiteral("art.svg"), QByteArrayLiteral("not svg"), QTransform(), false, Distance(), Distance(),
        1.0, ColorNode());
    QCOMPARE(svg.outputProblem(Record(), Variables()),
        QStringLiteral("Embedded image \"art.svg\" cannot be read as an image"));
    svg.setSvg(QStringLiteral("art.svg"), SvgBytes);
    QCOMPARE(svg.outputProblem(Record(), Variables()), QString());
}

// Qt's readers refuse images that take more than 128 MiB; a label image may be larger, and one
// above the bound is told, not left out.
void TstImageObject::imagesAboveQtsOwnLimit()
{
    QTemporaryDir project;
    // Reports a short write as failure. The file closes when the lambda returns, so the bytes are
    // on disk before an object reads them.
    auto write = [&project](const QString &name, const QByteArray &bytes) {
        QFile file(project.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    // 5800 x 5800 pixels take 128.3 MiB; 40000 x 40000 take 6104 MiB.
    QVERIFY(write(QStringLiteral("large.png"), imagetest::greyPng(5800, 5800)));
    QVERIFY(write(QStringLiteral("huge.png"), imagetest::greyPng(40000, 40000, false)));

    Model model;
    model.setFileName(project.filePath(QStringLiteral("label.quorvel")));
    auto *object = new ModelImageObject;
    model.addObject(object);
    object->setFilenameNode(literal(QStringLiteral("large.png")));
    QCOMPARE(object->image().size(), QSize(5800, 5800));
    // The last pixel of the last row shows that the picture was decoded to its end.
    QCOMPARE(object->image().pixel(5799, 5799), qRgb(0x80, 0x80, 0x80));
    QCOMPARE(object->outputProblem(Record(), Variables()), QString());

    object->setFilenameNode(literal(QStringLiteral("huge.png")));
    QVERIFY(object->image().isNull());
    QCOMPARE(object->outputProblem(Record(), Variables()),
        QStringLiteral("Image file \"%1\" is 40000 x 40000 pixels, more than the 1024 MiB an image may take")
            .arg(project.filePath(QStringLiteral("huge.png"))));

    // The same object turns from literal to field. The message must now come from the record's
    // value and name the field, with nothing left of the literal's problem.
    object->setFilenameNode(TextNode(true, QStringLiteral("logo")));
    QCOMPARE(object->outputProblem(recordOf(QStringLiteral("logo"), QStringLiteral("huge.png")), Variables()),
        QStringLiteral(
            "Image file \"%1\" of field \"logo\" is 40000 x 40000 pixels, more than the 1024 MiB an "
            "image may take")
            .arg(QFileInfo(project.filePath(QStringLiteral("huge.png"))).absoluteFilePath()));
}

// An SVG file is read whole into the label: one above the bound is refused and told, per
// label, before it is read.
void TstImageObject::svgFilesAboveTheBound()
{
    QTemporaryDir project;
    const QString path = project.filePath(QStringLiteral("huge.svg"));
    {
        // Sparse: the size is what counts.
        QFile file(path);
        // The file starts with a valid drawing, so its size is the sole reason to refuse it. The
        // block closes the file before the model looks at it.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(SvgBytes) == SvgBytes.size());
        // One byte above the bound: 64 * 1024 * 1024 + 1 = 67108865. The cast keeps the product in
        // 64 bits.
        QVERIFY(file.resize(qint64(SvgFileLimitMiB) * 1024 * 1024 + 1));
    }
    Model model;
    model.setFileName(project.filePath(QStringLiteral("label.quorvel")));
    auto *object = new ModelImageObject;
    model.addObject(object);
    object->setFilenameNode(literal(QStringLiteral("huge.svg")));
    QVERIFY(object->svg().isEmpty() && object->image().isNull());
    QCOMPARE(object->outputProblem(Record(), Variables()),
        QStringLiteral("Image file \"%1\" is larger than the 64 MiB an SVG image may take").arg(path));

    object->setFilenameNode(TextNode(true, QStringLiteral("logo")));
    QCOMPARE(object->outputProblem(recordOf(QStringLiteral("logo"), QStringLiteral("huge.svg")), Variables()),
        QStringLiteral("Image file \"%1\" of field \"logo\" is larger than the 64 MiB an SVG image may take")
            .arg(QFileInfo(path).absoluteFilePath()));
}

void TstImageObject::namesHoldingMarkersAreToldIntact_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "huge.png"
                           << "logo";
    // QString::arg replaces the lowest marker in the text, including text put in by an earlier
    // call. With chained calls, the "%1" inside this file name would be taken for the next value,
    // and the field name would land in the middle of the path.
    QTest::newRow("first marker") << "50%1 off.png"
                                  << "%1";
    QTest::newRow("later markers") << "%3 %2 x.png"
                                   << "logo %2";
    // Holds each marker from 1 to 5, so whichever number the message uses next is also present in
    // the name.
    QTest::newRow("all markers") << "%1%2%3%4%5.png"
                                 << "%4%5";
}

// A file, field or embedded name that holds "%1".."%5" is told as it is, beside the right sizes.
void TstImageObject::namesHoldingMarkersAreToldIntact()
{
    QFETCH(QString, name);
    QFETCH(QString, field);
    QTemporaryDir project;
    QFile file(project.filePath(name));
    // A picture that is too large gives the longest message, with path, field, width and height
    // all filled in, and so the most chances for a mix-up.
    const QByteArray huge = imagetest::greyPng(40000, 40000, false);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(huge) == huge.size());
    file.close();
    const QString path = QFileInfo(file).absoluteFilePath();
    const QString tail = QStringLiteral(" is 40000 x 40000 pixels, more than the 1024 MiB an image may take");

    Model model;
    model.setFileName(project.filePath(QStringLiteral("label.quorvel")));
    auto *object = new ModelImageObject;
    model.addObject(object);
    object->setFilenameNode(literal(name));
    // The expected text is joined with + and not with arg, so the test cannot make the very
    // mistake it looks for.
    QCOMPARE(
        object->outputProblem(Record(), Variables()), QStringLiteral("Image file \"") + path + '"' + tail);

    object->setFilenameNode(TextNode(true, field));
    QCOMPARE(object->outputProblem(recordOf(field, name), Variables()),
        QStringLiteral("Image file \"") + path + QStringLiteral("\" of field \"") + field + '"' + tail);

    QCOMPARE(ModelImageObject::embeddedProblem(name, QSize(40000, 40000)),
        QStringLiteral("Embedded image \"") + name + '"' + tail);
}

void TstImageObject::shadows()
{
    // The pixels of a 40 x 40 pt object at this scale: 80 * 80 = 6400.
    const int all = int(40 * Scale * 40 * Scale);

    auto clear = makeImage(literal(mDir.filePath(QStringLiteral("clear.png"))), 40, 40);
    // Makes sure that the file was read; otherwise the missing shadow below would prove nothing
    // about transparency.
    QVERIFY(!clear->image().isNull());
    QCOMPARE(opaquePixels(render(*clear, Layer::Shadow, false)), 0);

    auto photo = makeImage(literal(mDir.filePath(QStringLiteral("photo.jpg"))), 40, 40);
    QVERIFY(!photo->image().isNull());
    QCOMPARE(opaquePixels(render(*photo, Layer::Shadow, false)), all);

    // The silhouette of the opaque half, in the shadow colour at the shadow's opacity.
    auto half = makeImage(literal(mDir.filePath(QStringLiteral("half.png"))), 40, 40);
    half->setShadowOpacity(0.5);
    half->setShadowColorNode(ColorNode(QColor(Qt::blue)));
    const QImage silhouette = render(*half, Layer::Shadow, false);
    // The red half is 10 of 20 columns, stretched to 40 of 80, so 40 * 80 = 3200 pixels carry the
    // shadow.
    QCOMPARE(opaquePixels(silhouette), all / 2);
    // Column 10 is well inside the left half, away from its edge at column 40. The picture is red
    // there, so blue without red shows that the shadow takes only the shape from it.
    const QRgb inside = silhouette.pixel(10, 40);
    QCOMPARE(qBlue(inside), 255);
    QCOMPARE(qRed(inside), 0);
    // Half of 255 is 127.5, so either way of rounding is accepted.
    QVERIFY(qAbs(qAlpha(inside) - 128) <= 1);

    // Without content: a filled box in the editor, nothing on output unless the record's file reads.
    auto field = makeImage(TextNode(true, QStringLiteral("logo")), 40, 40, mDir.path());
    QCOMPARE(opaquePixels(render(*field, Layer::Shadow, true)), all);
    QCOMPARE(opaquePixels(render(*field, Layer::Shadow, false)), 0);
    QCOMPARE(opaquePixels(render(*field, Layer::Shadow, false, recordOf("logo", mDir.filePath("half.png")))),
        all / 2);
}

// An image set without a name is named after its content, so equal pictures share a name and
// different ones do not. Size, pixel format and palette belong to the content; unused bytes in
// memory do not.
void TstImageObject::embeddedNamesFollowContent()
{
    const QRegularExpression pattern(QStringLiteral("^%image_[0-9a-f]{64}%$"));
    ModelImageObject object;
    object.setImage(solidImage(4, 4, Qt::red));
    const QString red = object.filenameNode().data();
    QVERIFY2(pattern.match(red).hasMatch(), qPrintable(red));

    // Computed from a second, separately made image, so the name cannot depend on the object or on
    // the memory behind the picture.
    QCOMPARE(ModelImageObject::imageName(solidImage(4, 4, Qt::red)), red);
    QVERIFY(ModelImageObject::imageName(solidImage(4, 4, Qt::blue)) != red);
    // 2 x 8 has the same 16 red pixels as 4 x 4 and so the same bytes; the names differ only if
    // the dimensions count.
    QVERIFY(ModelImageObject::imageName(solidImage(2, 8, Qt::red)) != red);
    // Opaque red is stored as the same 32 bits in both formats, so the format itself must count.
    QVERIFY(ModelImageObject::imageName(solidImage(4, 4, Qt::red, QImage::Format_RGB32)) != red);

    // Same indices, other palette: a different picture.
    QImage indexed(4, 4, QImage::Format_Indexed8);
    indexed.setColorTable({ qRgb(0, 0, 0) });
    indexed.fill(0);
    QImage recoloured = indexed.copy();
    recoloured.setColorTable({ qRgb(255, 255, 255) });
    QVERIFY(ModelImageObject::imageName(indexed) != ModelImageObject::imageName(recoloured));

    // Scan-line padding is not part of the picture: 3 pixels of RGB888 leave 3 spare bytes a line.
    QImage a(3, 2, QImage::Format_RGB888);
    QImage b(3, 2, QImage::Format_RGB888);
    QVERIFY(a.bytesPerLine() > 9);
    // The order matters: each image is first filled with its own byte, then 9 bytes of every line
    // (3 pixels of 3 bytes) get the same value in both. What still differs is the padding alone.
    memset(a.bits(), 0x11, a.sizeInBytes());
    memset(b.bits(), 0x77, b.sizeInBytes());
    for (int y = 0; y < 2; ++y) {
        memset(a.scanLine(y), 0x42, 9);
        memset(b.scanLine(y), 0x42, 9);
    }
    QCOMPARE(ModelImageObject::imageName(a), ModelImageObject::imageName(b));
}

void TstImageObject::contentSetters()
{
    ModelImageObject object;
    QVERIFY(object.lockAspectRatio());
    QCOMPARE(object.naturalSize(), Size(Distance::pt(72), Distance::pt(72)));
    QSignalSpy spy(&object, &ModelObject::changed);

    // Null or empty content is turned down by all three setters, without a signal.
    object.setImage(QImage());
    object.setImage(QStringLiteral("n"), QImage());
    object.setSvg(QStringLiteral("n"), QByteArray());
    QCOMPARE(spy.count(), 0);

    object.setImage(QStringLiteral("pasted.png"), solidImage(30, 10, Qt::red));
    QCOMPARE(object.filenameNode(), literal(QStringLiteral("pasted.png")));
    // Each pixel of this image counts as one point.
    QCOMPARE(object.naturalSize(), Size(Distance::pt(30), Distance::pt(10)));

    object.setSvg(QStringLiteral("art.svg"), SvgBytes);
    // An object holds a raster or a drawing, not both: setting the SVG drops the image.
    QVERIFY(object.image().isNull());
    QCOMPARE(object.svg(), SvgBytes);

    // Bytes that do not parse leave no content, but the name and the signal still come.
    object.setSvg(QStringLiteral("bad.svg"), QByteArrayLiteral("<svg"));
    QVERIFY(object.svg().isEmpty() && object.image().isNull());
    QCOMPARE(object.filenameNode(), literal(QStringLiteral("bad.svg")));
    // One signal each for pasted.png, art.svg and bad.svg; the three empty calls at the start
    // added none.
    QCOMPARE(spy.count(), 3);

    // Embedded content keeps the size it was given and reads nothing.
    ModelImageObject embedded(Distance::pt(1), Distance::pt(2), Distance::pt(33), Distance::pt(44), true,
        mDir.filePath(QStringLiteral("wide.png")), solidImage(5, 5, Qt::blue), QTransform(), false,
        Distance(), Distance(), 1.0, ColorNode());
    QCOMPARE(embedded.size(), Size(Distance::pt(33), Distance::pt(44)));
    QCOMPARE(embedded.image().pixel(0, 0), qRgb(0, 0, 255));
    ModelImageObject badSvg(Distance(), Distance(), Distance::pt(10), Distance::pt(10), true,
        QStringLiteral("x.svg"), QByteArrayLiteral("not svg"), QTransform(), false, Distance(), Distance(),
        1.0, ColorNode());
    QVERIFY(badSvg.svg().isEmpty());

    // clone returns a plain pointer that the caller owns. The copy is read through the base class,
    // so image, name and size must all be reachable from there.
    std::unique_ptr<ModelObject> copy(embedded.clone());
    QCOMPARE(copy->image(), embedded.image());
    QCOMPARE(copy->filenameNode(), embedded.filenameNode());
    QCOMPARE(copy->size(), embedded.size());
}

// The editor's label is drawn text, and fonts need a GUI application, which this macro sets up.
QTEST_MAIN(TstImageObject)
#include "tst_imageobject.moc"
