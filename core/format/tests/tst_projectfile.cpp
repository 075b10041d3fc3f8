// Label project files: reading, writing, compressed input, failures, attributes, paths and the
// clipboard object stream, against real files in temporary folders.
#include "ModelDescription.h"

#include "barcode/Backends.h"
#include "format/XmlLabelIo_p.h"
#include "format/XmlLabelParser.h"
#include "format/XmlLabelVidavav.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "model/DataCache.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelLineObject.h"
#include "model/ModelTextObject.h"
#include "model/Settings.h"
#include "templates/XmlTemplateParser.h"

#include <QBuffer>
#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include <csignal>

#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

using namespace quorvel::model;
using formattest::describe;
using formattest::describeObject;

namespace {

// The build passes the test data folder as a string literal, which the compiler joins with the
// literal after it.
const QString FixtureDir = QStringLiteral(TALV_TEST_DATA_DIR "/project");

// A file that cannot be opened reads as empty, so comparing it with real content shows up as a
// difference instead of a crash.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The fixture project with its merge file, copied where the test may write.
QString copyFixture(const QTemporaryDir &dir)
{
    // The merge file must lie beside the project, because the project's merge source is expected
    // to resolve into the copy's folder.
    for (const char *name : { "project.quorvel", "data.csv" })
        QFile::copy(FixtureDir + QLatin1Char('/') + QLatin1String(name), dir.filePath(QLatin1String(name)));
    return dir.filePath(QStringLiteral("project.quorvel"));
}

// Runs the gzip program, which must be on the search path; if it cannot run, the result is empty.
// The -n option leaves the name and time out of the header, so equal input gives equal bytes.
QByteArray gzip(const QByteArray &data)
{
    QProcess process;
    process.start(
        QStringLiteral("gzip"), { QStringLiteral("-c"), QStringLiteral("-n"), QStringLiteral("-9") });
    process.write(data);
    // gzip reads until its input ends; without closing the channel it would go on waiting for
    // more.
    process.closeWriteChannel();
    process.waitForFinished();
    return process.readAllStandardOutput();
}

// count bytes of zeros, gzip-compressed by zlib in one pass without holding them.
QByteArray gzipZeros(qint64 count)
{
    z_stream stream {};
    // The window argument 31 is 15, the largest window, plus 16, which asks zlib for a gzip header
    // and trailer instead of its own.
    deflateInit2(&stream, 1, Z_DEFLATED, 31, 9, Z_DEFAULT_STRATEGY);
    QByteArray zeros(1 << 20, '\0');
    QByteArray out;
    char buffer[1 << 16];
    // The input goes in by blocks of 1 MiB that all reuse the same zeros. A count of 1048577 makes
    // two rounds, one of 1048576 bytes and one of a single byte. The count must be positive: with
    // 0 the loop does not run and the stream is never finished.
    while (count > 0) {
        const qint64 n = std::min<qint64>(count, zeros.size());
        count -= n;
        stream.next_in = reinterpret_cast<Bytef *>(zeros.data());
        stream.avail_in = uInt(n);
        // Decided after count has been lowered, so the last block is the one that finishes the
        // stream and makes zlib write the trailer.
        const int flush = count > 0 ? Z_NO_FLUSH : Z_FINISH;
        // A completely filled output buffer means that more may be waiting, so deflate is called
        // again until it leaves room.
        do {
            stream.next_out = reinterpret_cast<Bytef *>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, flush);
            out.append(buffer, int(sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}

// Parses a snippet and returns its root, or a null element if it does not parse. Each call
// replaces the document of the call before, so an element should be used before the next call.
QDomElement element(const QString &xml)
{
    static QDomDocument doc; // keeps the elements alive for the test row
    doc = QDomDocument();
    if (!XmlLabelParser::parseXml(xml.toUtf8(), doc))
        return QDomElement();
    return doc.documentElement();
}

// Without a file name the model has no folder of its own; the tests then expect relative names to
// resolve against the current folder.
std::unique_ptr<Model> newModel(const QString &fileName = QString())
{
    auto model = std::make_unique<Model>();
    model->setFileName(fileName);
    return model;
}

} // namespace

// Each slot stands alone and works in its own temporary folder. Warnings are part of what is
// tested: ignoreMessage() is called before the tested call and makes the test fail if the message
// does not come, while failOnWarning() fails it on messages that were not announced.
class TestProjectFile : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests. Test mode is set first, so that standard paths asked for from
    // then on lead to test locations and not to the user's own files.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        Settings::init();
        quorvel::barcode::Backends::init();
        quorvel::merge::Factory::init();
    }

    // Checks three things in a row: the written bytes equal the stored golden file, the written
    // file reads back to the same description, and writing that second model gives the same bytes.
    // The first catches a change of format, the second lost data, the third values that drift from
    // save to save.
    void roundTripMatchesGolden()
    {
        QTemporaryDir dir;
        const QString path = copyFixture(dir);
        std::unique_ptr<Model> fixture(XmlLabelParser::readFile(path));
        QVERIFY(fixture);
        QVERIFY(!fixture->isModified());
        QCOMPARE(fixture->objectList().size(), 10);

        // Written into the folder of the copy, so relative names and the merge source resolve to
        // the same files when read back.
        const QString written = dir.filePath(QStringLiteral("written.quorvel"));
        QVERIFY(XmlLabelVidavav::writeFile(fixture.get(), written));
        const QByteArray bytes = readAll(written);
        // Set this variable to renew the golden file after an intended change of format. The
        // comparison below then reads the file just written, so such a run proves nothing about
        // the format itself; look at the difference in the golden file instead.
        if (qEnvironmentVariableIsSet("TALV_WRITE_GOLDEN"))
            writeAll(FixtureDir + QStringLiteral("/project.golden.quorvel"), bytes);
        QCOMPARE(bytes, readAll(FixtureDir + QStringLiteral("/project.golden.quorvel")));
        // The canonical path is compared because the temporary folder itself may be reached
        // through a link.
        QCOMPARE(fixture->fileName(), QFileInfo(written).canonicalFilePath());
        QVERIFY(!fixture->isModified());

        std::unique_ptr<Model> back(XmlLabelParser::readFile(written));
        QVERIFY(back);
        QVERIFY(!back->isModified());
        QCOMPARE(describe(back.get()), describe(fixture.get()));

        // Writing what was read gives the same bytes again.
        QByteArray again;
        // The model read back lies in the folder of the written file, so writeBuffer() uses the
        // same base folder as writeFile() did and stores the same relative names.
        XmlLabelVidavav::writeBuffer(back.get(), again);
        QCOMPARE(again, bytes);
    }

    // Checks the values themselves. The round trip test alone would not notice a value that is
    // read wrongly but in the same way each time.
    void fixtureReadsAsWritten()
    {
        QTemporaryDir dir;
        std::unique_ptr<Model> model(XmlLabelParser::readFile(copyFixture(dir)));
        QVERIFY(model);
        // A reference into the model, valid only while the model lives.
        const QList<ModelObject *> &objects = model->objectList();

        QCOMPARE(model->rotate(), true);
        QCOMPARE(formattest::len(model->prepressSafety()), QStringLiteral("9pt"));
        QCOMPARE(model->groupDisplayName(3), QStringLiteral("Rules"));
        // The source must be the copy beside the project, not the file in the fixture folder.
        QCOMPARE(model->merge()->source(), dir.filePath(QStringLiteral("data.csv")));
        QCOMPARE(model->merge()->recordList().size(), 2);

        // Spot fill, field shadow, rotation matrix, white ink, lock and group on the box.
        QCOMPARE(describeObject(objects.at(0)),
            QStringLiteral(
                "ModelBoxObject; at 10pt,12.5pt size 100ptx50pt; aspect 0 locked 1 visible 1 group 2; "
                "matrix 0.866025 0.5 -0.5 0.866025 0 0; shadow 1 2pt,3pt 0.4 field:ShadowColour; "
                "white 11010 85 0.5pt 0.25pt; line 1.5pt 0x336699ff fill 0xe4002bff "
                "spot[PANTONE 185 C|Pantone|#e4002b|80|overprint]"));
        QCOMPARE(objects.at(1)->fillColorNode().key(), QStringLiteral("Colour"));
        QVERIFY(!objects.at(1)->isVisible());
        // A line's width is a signed extent, so the minus sign has to survive reading.
        QCOMPARE(objects.at(2)->w().pt(), -150.0);
        // Compares size and pixel hash with the picture file, so it does not matter in which pixel
        // format either was loaded.
        QCOMPARE(formattest::describeImage(objects.at(3)->image()),
            formattest::describeImage(QImage(FixtureDir + QStringLiteral("/logo.png"))));
        QVERIFY(objects.at(4)->svg().startsWith("<svg"));
        QVERIFY(objects.at(5)->filenameNode().isField());
        // The blank paragraph keeps its blanks; the last empty one keeps the final line break.
        QCOMPARE(
            objects.at(6)->text(), QStringLiteral("Product: ${name}\n   \nBest before ${date:%d.%m.%Y}\n"));
        QCOMPARE(objects.at(6)->textColorNode().spotColor().name, QStringLiteral("Black C"));
        QCOMPARE(objects.at(7)->bcStyle().id(), QStringLiteral("code39"));
        QCOMPARE(objects.at(8)->bcStyle().backendId(), QStringLiteral("qrencode"));
        QCOMPARE(objects.at(8)->bcColorNode().key(), QStringLiteral("InkColour"));
        QCOMPARE(objects.at(9)->bcStyle().backendId(), QStringLiteral("zint"));
        QVERIFY(!objects.at(9)->bcQuietZoneFlag());
    }

    void compressedFilesReadLikePlainOnes()
    {
        QTemporaryDir dir;
        const QString path = copyFixture(dir);
        std::unique_ptr<Model> plain(XmlLabelParser::readFile(path));
        QVERIFY(plain);

        // The packed bytes go back to the same path. From another folder the merge source would
        // resolve differently and the descriptions could not be equal.
        const QByteArray packed = gzip(readAll(path));
        // This also catches a gzip program that did not run, whose output would be empty.
        QVERIFY(packed.startsWith("\x1f\x8b"));
        QVERIFY(writeAll(path, packed));
        std::unique_ptr<Model> unpacked(XmlLabelParser::readFile(path));
        QVERIFY(unpacked);
        QVERIFY(!unpacked->isModified());
        QCOMPARE(describe(unpacked.get()), describe(plain.get()));
    }

    // The whole document inflates, but the gzip trailer (CRC-32 and length) is missing, cut or
    // wrong: the file is damaged like any other and is not read.
    void compressedFileWithoutItsTrailerIsRefused_data()
    {
        QTest::addColumn<int>("cut"); // bytes dropped from the end
        QTest::addColumn<int>("flip"); // offset from the end of a byte to invert, or 0
        // The trailer is eight bytes, four of CRC-32 and then four of length. Cutting 4 takes the
        // length, cutting 8 takes both, and cutting 6 leaves two bytes of the CRC.
        QTest::newRow("length cut") << 4 << 0;
        QTest::newRow("trailer cut") << 8 << 0;
        QTest::newRow("half the CRC cut") << 6 << 0;
        // Counted from the end, offset 8 is the first byte of the CRC and offset 1 the last byte
        // of the length. The file keeps its full size here, so only checking the values can find
        // the damage.
        QTest::newRow("wrong CRC") << 0 << 8;
        QTest::newRow("wrong length") << 0 << 1;
    }

    void compressedFileWithoutItsTrailerIsRefused()
    {
        QFETCH(int, cut);
        QFETCH(int, flip);
        QTemporaryDir dir;
        const QString path = copyFixture(dir);
        QByteArray packed = gzip(readAll(path));
        packed.chop(cut);
        // The offset counts from the end of what is left after the cut; the rows use either a cut
        // or a flip, so the two do not mix.
        if (flip)
            packed[packed.size() - flip] = char(~packed.at(packed.size() - flip));
        QVERIFY(writeAll(path, packed));
        // One call allows one message. A second identical warning is no longer covered and fails
        // the test through failOnWarning().
        QTest::ignoreMessage(QtWarningMsg,
            QStringLiteral("Error: Compressed file \"%1\" is damaged or incomplete; it is not read")
                .arg(path)
                .toUtf8()
                .constData());
        // Told once, by the file's name.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        std::unique_ptr<Model> model(XmlLabelParser::readFile(path));
        QVERIFY(!model);
    }

    void readFailures_data()
    {
        QTest::addColumn<QByteArray>("content"); // "<missing>" and "<folder>" stand for no file and a folder
        QTest::addColumn<QStringList>("messages"); // "%1" is the file's path; "re:" starts a pattern

        const QByteArray fixture = readAll(FixtureDir + QStringLiteral("/project.quorvel"));
        QTest::newRow("missing file") << QByteArray("<missing>") << QStringList { "\"%1\" does not exist!" };
        QTest::newRow("folder") << QByteArray("<folder>")
                                << QStringList { "Error: Cannot read file \"%1\" : \"Is a directory\"" };
        QTest::newRow("malformed XML")
            << QByteArray("<Quorvel-document version=\"4.0\">\n  <Objects>\n</Quorvel-document>\n")
            << QStringList {
                   "Error: Parse error at line  3 column  19 :  \"Opening and ending tag mismatch.\""
               };
        QTest::newRow("empty file")
            << QByteArray()
            << QStringList { "Error: Parse error at line  1 column  0 :  \"Premature end of document.\"" };
        // Well-formed XML, so the parser accepts it and the refusal comes from the name of the
        // root alone.
        QTest::newRow("wrong root") << QByteArray("<?xml version=\"1.0\"?>\n<Quorvel-templates/>\n")
                                    << QStringList { "Error: Not a Quorvel-document file" };
        // The template has a part but no brand. The template reader and its caller each log a
        // message, and the whole project is refused although its objects could be read.
        QTest::newRow("template without brand or part")
            << QByteArray(
                   "<Quorvel-document version=\"4.0\"><Objects id=\"0\"><Object-box/></Objects>"
                   "<Template part=\"X\" size=\"Other\" width=\"10pt\" height=\"10pt\"/></Quorvel-document>")
            << QStringList { "Error: missing name or brand/part attributes.", "Unable to parse template" };
        QTest::newRow("newer version")
            << QByteArray("<Quorvel-document version=\"4.1\"/>")
            << QStringList { "Error: Label project version \"4.1\" is newer than this "
                             "program reads (4.0)" };
        // Versions are compared as numbers. Compared as text, 10 would sort before 4.0 and pass
        // for an older document.
        QTest::newRow("much newer version")
            << QByteArray("<Quorvel-document version=\"10\"/>")
            << QStringList { "Error: Label project version \"10\" is newer than "
                             "this program reads (4.0)" };
        QTest::newRow("unreadable version")
            << QByteArray("<Quorvel-document version=\"four\"/>")
            << QStringList { "Error: Unknown label project version \"four\"" };
        // One byte over the limit is enough to be refused. The zeros shrink to a small file, so
        // its size on disk gives no hint of what it inflates to.
        QTest::newRow("inflation bomb")
            << gzipZeros(XmlLabelParser::MaxInflatedSize + 1)
            << QStringList { "Error: Compressed file \"%1\" inflates to more than 256 MiB; it is not read" };
        const QString damaged
            = QStringLiteral("Error: Compressed file \"%1\" is damaged or incomplete; it is not read");
        QTest::newRow("truncated gzip") << gzip(fixture).left(1000) << QStringList { damaged };
        // The two magic bytes alone decide that a file is compressed; plain XML after them is not
        // tried as XML.
        QTest::newRow("gzip magic only")
            << QByteArray("\x1f\x8b<Quorvel-document version=\"4.0\"/>") << QStringList { damaged };
        // The length is given because the content ends in a zero byte, where a conversion from a
        // plain C string would stop.
        QTest::newRow("gzip header cut") << QByteArray("\x1f\x8b\x08\x00", 4) << QStringList { damaged };
        // Not the gzip magic: read as XML, where the control character is an error.
        QTest::newRow("0x1f then XML")
            << QByteArray("\x1f<Quorvel-document version=\"4.0\"/>")
            << QStringList { "Error: Parse error at line  1 column  1 :  \"Start tag "
                             "expected.\"" };
    }

    // Builds the case on disk, announces the row's messages and expects no model. For the
    // placeholder of no file nothing is created at all.
    void readFailures()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, messages);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("case.quorvel"));
        if (content == "<folder>")
            QDir().mkdir(path);
        else if (content != "<missing>")
            QVERIFY(writeAll(path, content));

        // The path is put in with replace() because it leaves a text without a place as it is;
        // arg() would log a warning of its own there.
        for (const QString &message : std::as_const(messages)) {
            if (message.startsWith(QLatin1String("re:")))
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(message.mid(3)));
            else
                QTest::ignoreMessage(
                    QtWarningMsg, QString(message).replace(QLatin1String("%1"), path).toUtf8().constData());
        }
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QCOMPARE(XmlLabelParser::readFile(path), nullptr);
    }

    // "4.00" and "4.0" differ as text but are equal as numbers. This is the accepted side of the
    // version rows in readFailures_data().
    void equalVersionNumbersReadAsCurrent()
    {
        // "4.00" is no older document: read as it stands, not as version 3.
        std::unique_ptr<Model> model(XmlLabelParser::readBuffer(
            "<Quorvel-document version=\"4.00\"><Objects><Object-text><p>kept</p></Object-text></Objects>"
            "</Quorvel-document>"));
        QVERIFY(model);
        QCOMPARE(model->objectList().size(), 1);
        QCOMPARE(model->objectList().first()->text(), QStringLiteral("kept"));
    }

    void laterDataReplacesEarlier()
    {
        // Images are decoded side by side; the cache still ends as the document says.
        auto png = [](QColor color) {
            // A picture of one colour is enough: the pixel at 0,0 tells which of the entries won.
            QImage image(2, 1, QImage::Format_ARGB32);
            image.fill(color);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            return QString::fromLatin1(bytes.toBase64());
        };
        // The entries a.png and ./a.png are one file under two spellings, red first and blue
        // later. The name b.png comes once as a picture and once as a drawing, and bad.png holds
        // data that is not a picture.
        const QString xml = QStringLiteral("<Data><File name=\"a.png\">%1</File><File "
                                           "name=\"b.png\">%1</File><File name=\"./a.png\">%2</File>"
                                           "<File name=\"bad.png\">bm90IGEgcG5n</File><File name=\"b.png\" "
                                           "mimetype=\"image/svg+xml\">&lt;svg/&gt;</File>"
                                           "</Data>")
                                .arg(png(Qt::red), png(Qt::blue));
        const std::unique_ptr<Model> model = newModel();
        DataCache data;
        XmlLabelParser::parseDataNode(element(xml), model.get(), data);
        // The model has no file name, so the names resolve against the current folder. cleanPath()
        // gives the spelling under which both forms of a.png meet.
        const QString a = QDir::cleanPath(QDir::current().absoluteFilePath(QStringLiteral("a.png")));
        const QString b = QDir::cleanPath(QDir::current().absoluteFilePath(QStringLiteral("b.png")));
        const QString bad = QDir::cleanPath(QDir::current().absoluteFilePath(QStringLiteral("bad.png")));
        // Three names from four picture entries: the second a.png replaced the first instead of
        // adding to the list.
        QCOMPARE(data.imageNames(), (QStringList { a, b, bad }));
        QCOMPARE(data.getImage(a).pixelColor(0, 0), QColor(Qt::blue));
        // Pictures and drawings are kept apart, so the later drawing named b.png leaves the red
        // picture in place.
        QCOMPARE(data.getImage(b).pixelColor(0, 0), QColor(Qt::red));
        // Data that cannot be decoded still registers its name, with a null image.
        QVERIFY(data.hasImage(bad) && data.getImage(bad).isNull());
        QCOMPARE(data.getSvg(b), QByteArray("<svg/>"));
    }

    void imagesSideBySideAsOneByOne()
    {
        // Several images are encoded and decoded on a few threads; the bytes and pixels must be
        // those of one image at a time. Two names share one image's data, as copies do.
        QTemporaryDir dir;
        std::unique_ptr<Model> model = newModel(dir.filePath(QStringLiteral("many.quorvel")));
        QList<QImage> images;
        // Sizes grow from 17x9 at i = 0 to 95x39 at i = 6, so the pictures take different times to
        // encode and a mix-up of results would show. Odd numbers have an alpha channel, for
        // example 165 at i = 3; the even ones ignore the alpha given.
        for (int i = 0; i < 7; ++i) {
            QImage image(17 + 13 * i, 9 + 5 * i, i % 2 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(
                        x, y, qRgba((x * 37 + i * 11) & 0xff, (y * 53) & 0xff, (x ^ y) & 0xff, 255 - 30 * i));
            images.append(image);
        }
        // Image 3 comes again as number 7, sharing its pixels with the first. Eight names must
        // still give eight entries.
        images.append(images.at(3));
        for (int i = 0; i < images.size(); ++i)
            model->addObject(new ModelImageObject(Distance::pt(0), Distance::pt(0), Distance::pt(20),
                Distance::pt(20), false, dir.filePath(QStringLiteral("img%1.png").arg(i)), images.at(i),
                QTransform(), false, Distance(), Distance(), 1.0, ColorNode()));
        const QString path = dir.filePath(QStringLiteral("many.quorvel"));
        QVERIFY(XmlLabelVidavav::writeFile(model.get(), path));

        QDomDocument doc;
        QVERIFY(XmlLabelParser::parseXml(readAll(path), doc));
        QDomElement file
            = doc.documentElement().firstChildElement(QStringLiteral("Data")).firstChildElement();
        // Walks the entries in step with the list, so they have to come in the order of the
        // numbers. With a single digit in the names, order by name and order of the objects are
        // the same; more than ten images would break that.
        for (int i = 0; i < images.size(); ++i, file = file.nextSiblingElement()) {
            QCOMPARE(file.attribute(QStringLiteral("name")), QStringLiteral("img%1.png").arg(i));
            QDomDocument single;
            QDomElement parent = single.createElement(QStringLiteral("Data"));
            // Encodes the image on its own as the reference. The name does not matter, since only
            // the encoded text is compared.
            XmlLabelVidavav::createPngFileNode(parent, QStringLiteral("x"), images.at(i));
            QCOMPARE(file.text(), parent.firstChildElement().text());
        }

        std::unique_ptr<Model> back(XmlLabelParser::readFile(path));
        QVERIFY(back);
        QCOMPARE(back->objectList().size(), images.size());
        // Both sides are brought to one format, because a decoded PNG need not have the format the
        // image was built in.
        for (int i = 0; i < images.size(); ++i)
            QCOMPARE(back->objectList().at(i)->image().convertToFormat(QImage::Format_ARGB32),
                images.at(i).convertToFormat(QImage::Format_ARGB32));
    }

    // Embedded files of several megabytes are read from the file's bytes instead of from the
    // DOM: the same pixels and drawings as small ones, plain or compressed, besides small files.
    void largeEmbeddedFilesReadLikeSmallOnes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("large.quorvel"));
        std::unique_ptr<Model> model = newModel(path);
        // Noise does not compress: about 1.5 MB of PNG, 2 MB as base64.
        QImage noise(800, 640, QImage::Format_RGB32);
        // A constant start value makes the same noise on each run. The unsigned arithmetic wraps
        // by definition, and the shift drops the low bits, which vary least in such a generator,
        // leaving 24 bits for the colour.
        quint32 seed = 7;
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, (seed = seed * 1664525u + 1013904223u) >> 8);
        QImage small(3, 2, QImage::Format_RGB32);
        small.fill(Qt::green);
        QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">";
        // The size is tied to the threshold, so the drawing stays a large one if the constant
        // changes. Since the running size feeds the x value, the rectangles are not all alike.
        while (svg.size() < 2 * XmlLabelParser::LargePayloadSize)
            svg += "<rect x=\"" + QByteArray::number(svg.size() % 97)
                + "\" y=\"1\" width=\"2\" height=\"3\" fill=\"#a0b\"/>";
        svg += "</svg>";
        const auto add = [&](ModelImageObject *object) { model->addObject(object); };
        add(new ModelImageObject(Distance::pt(0), Distance::pt(0), Distance::pt(20), Distance::pt(20), false,
            dir.filePath(QStringLiteral("noise.png")), noise, QTransform(), false, Distance(), Distance(),
            1.0, ColorNode()));
        add(new ModelImageObject(Distance::pt(0), Distance::pt(0), Distance::pt(20), Distance::pt(20), false,
            dir.filePath(QStringLiteral("art.svg")), svg, QTransform(), false, Distance(), Distance(), 1.0,
            ColorNode()));
        add(new ModelImageObject(Distance::pt(0), Distance::pt(0), Distance::pt(20), Distance::pt(20), false,
            dir.filePath(QStringLiteral("small.png")), small, QTransform(), false, Distance(), Distance(),
            1.0, ColorNode()));
        QVERIFY(XmlLabelVidavav::writeFile(model.get(), path));
        const QByteArray written = readAll(path);
        // The two large ones are read past the DOM.
        QList<QByteArray> payloads;
        // Makes sure that the test takes the path it is meant for: two payloads are over the
        // threshold, while small.png stays in the document. If the threshold grew beyond the noise
        // picture, the count would tell.
        XmlLabelIo::detachFilePayloads(written, XmlLabelParser::LargePayloadSize, &payloads);
        QCOMPARE(payloads.size(), 2);

        // The same path is used for both forms, so names resolve alike and only the compression
        // differs.
        for (const bool compressed : { false, true }) {
            QVERIFY(writeAll(path, compressed ? gzip(written) : written));
            std::unique_ptr<Model> back(XmlLabelParser::readFile(path));
            QVERIFY(back);
            QCOMPARE(back->objectList().size(), 3);
            // Compared as RGB32, where the unused top byte does not count; the noise values leave
            // it at zero.
            QCOMPARE(back->objectList().at(0)->image().convertToFormat(QImage::Format_RGB32), noise);
            // The drawing must come back byte for byte, as its source text and not as something
            // rendered or rewritten.
            QCOMPARE(back->objectList().at(1)->svg(), svg);
            QCOMPARE(back->objectList().at(2)->image().convertToFormat(QImage::Format_RGB32), small);
        }
    }

    // Each row is a snippet with one object, the name of a probe from attributes(), the value
    // expected and the warning that must be logged. An empty warning means that no error may be
    // logged.
    void attributes_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("warning");

        const auto row = [](const char *name, const char *xml, const char *probe, const char *expected,
                             const char *warning = "") {
            QTest::newRow(name) << QString::fromUtf8(xml) << QString::fromLatin1(probe)
                                << QString::fromUtf8(expected) << QString::fromUtf8(warning);
        };
        // Six spellings of the same length: 0.5 inch times 72, 3 picas times 12, and 12.7 mm or
        // 1.27 cm, which are half an inch. A number without a unit counts as points.
        row("length in points", "<Object-box x=\"36pt\"/>", "x", "36pt");
        row("length in inches", "<Object-box x=\"0.5in\"/>", "x", "36pt");
        row("length in picas", "<Object-box x=\"3pc\"/>", "x", "36pt");
        row("length in millimetres", "<Object-box x=\"12.7mm\"/>", "x", "36pt");
        row("length in centimetres", "<Object-box x=\"1.27cm\"/>", "x", "36pt");
        row("bare length", "<Object-box x=\"36\"/>", "x", "36pt");
        row("length, blank, unit", "<Object-box x=\"36 pt\"/>", "x", "36pt");
        // The e belongs to the number and must not be taken for the start of the unit.
        row("negative line length", "<Object-line dx=\"-1.5e2pt\"/>", "w", "-150pt");
        // An unknown unit gives the default of zero; the number before it is not kept.
        row("unknown unit", "<Object-box x=\"36px\"/>", "x", "0pt",
            "Error: bad length value in attribute  \"Object-box\" : \"x\" = \"36px\"");
        row("two decimal points", "<Object-box x=\"12.5.3pt\"/>", "x", "0pt",
            "Error: bad length value in attribute  \"Object-box\" : \"x\" = \"12.5.3pt\"");
        row("flag 0", "<Object-box visible=\"0\"/>", "visible", "0");
        row("flag TRUE", "<Object-box locked=\"TRUE\"/>", "locked", "1");
        // A bad flag falls back to the attribute's default, which is on for visible.
        row("bad flag", "<Object-box visible=\"no\"/>", "visible", "1",
            "Error: bad boolean value in attribute  \"Object-box\" : \"visible\" = \"no\"");
        // The fraction is not cut to 2; the whole value is refused and the group stays 0.
        row("bad group id", "<Object-line group_id=\"2.5\"/>", "group", "0",
            "Error: bad integer value in attribute  \"Object-line\" : \"group_id\" = \"2.5\"");
        row("bold", "<Object-text font_weight=\"bold\"/>", "weight", "700");
        row("normal", "<Object-text font_weight=\"normal\"/>", "weight", "400");
        // Only the two words are understood. A number is refused with a warning even though 600 is
        // a possible font weight.
        row("numeric weight", "<Object-text font_weight=\"600\"/>", "weight", "400",
            "Error: bad weight value in attribute  \"Object-text\" : \"font_weight\" = \"600\"");
        row("bad alignment", "<Object-text align=\"justify\"/>", "align", "1",
            "Error: bad alignment value in attribute  \"Object-text\" : \"align\" = \"justify\"");
        row("wrap none", "<Object-text wrap=\"none\"/>", "wrap", "0");
        row("bad font size", "<Object-text font_size=\"big\"/>", "fontSize", "10",
            "Error: bad double value in attribute  \"Object-text\" : \"font_size\" = \"big\"");
        row("decimal colour", "<Object-box line_color=\"255\"/>", "line", "0x000000ff");
        // A leading zero means octal, as in C: 3 times 64 plus 7 times 8 plus 7 is 255, the same
        // colour as the row before.
        row("octal colour", "<Object-box line_color=\"0377\"/>", "line", "0x000000ff");
        row("bad colour", "<Object-box line_color=\"red\"/>", "line", "0x000000ff",
            "Error: bad unsigned integer value in attribute  \"Object-box\" : \"line_color\" = \"red\"");
        // An empty key does not make a field, so the literal colour beside it stays in force.
        row("empty field key", "<Object-box fill_color=\"0xffffffff\" fill_color_field=\"\"/>", "fill",
            "0xffffffff");
        row("field colour", "<Object-box fill_color_field=\"Colour\"/>", "fill", "field:Colour");
        row("empty shadow field", "<Object-box shadow_color_field=\"\"/>", "shadowColor", "0x000000ff");
        row("empty image field", "<Object-image src_field=\"\"/>", "file", "name[]");
        row("empty barcode data", "<Object-barcode data=\"\"/>", "barcode", "|code39 data []");
        // The name is trimmed first; nothing is left of the blanks, so the colour has no spot part
        // and no warning is due.
        row("blank spot name", "<Object-box fill_color=\"0xff\" fill_color_spot_name=\"   \"/>", "fill",
            "0x000000ff");
        // The name loses its outer blanks, the library becomes User, and the alternate colour is
        // taken from the fill itself, #336699 without its alpha. Tint 100 and no overprint are the
        // defaults.
        row("spot without library and alternate",
            "<Object-box fill_color=\"0x336699ff\" fill_color_spot_name=\" Ink \"/>", "fill",
            "0x336699ff spot[Ink|User|#336699|100|-]");
        // A library that is present but empty stays empty; only an absent attribute becomes User.
        row("spot with empty library",
            "<Object-box fill_color_spot_name=\"Ink\" fill_color_spot_library=\"\"/>", "fill",
            "0x000000ff spot[Ink||#000000|100|-]");
        // An alternate colour that cannot be read drops the whole spot part and leaves the plain
        // colour, without a warning.
        row("spot with bad alternate",
            "<Object-box fill_color_spot_name=\"Ink\" fill_color_spot_alternate=\"nope\"/>", "fill",
            "0x000000ff");
        // One millimetre is 72 / 25.4 points, 2.83465 with six digits.
        row("white ink in millimetres", "<Object-box white_spread=\"1mm\" white_density=\"50\"/>", "white",
            "white 10000 50 2.83465pt 0pt");
        row("built-in style", "<Object-barcode backend=\"\" style=\"ean-13\"/>", "barcode",
            "|ean-13 data []");
        row("qrencode style", "<Object-barcode backend=\"qrencode\" style=\"qrcode\"/>", "barcode",
            "qrencode|qrcode data []");
        // A style this build lacks keeps its ids, so the next save writes them back.
        row("unknown zint style", "<Object-barcode backend=\"zint\" style=\"nosuchcode\" data=\"12\"/>",
            "barcode", "zint|nosuchcode data [12]", "re:^Invalid barcode style .*");
        // Backend ids are compared with their case, so Zint is not zint. The id is kept as it was
        // read.
        row("unknown backend", "<Object-barcode backend=\"Zint\" style=\"code128\"/>", "barcode",
            "Zint|code128 data []", "re:^Invalid barcode style .*");
        row("barcode flags default on", "<Object-barcode/>", "barcodeFlags", "111");
        // The shadow attributes are present but have no effect on this type of object.
        row("barcode ignores shadow", "<Object-barcode shadow=\"true\" shadow_x=\"5pt\"/>", "shadow", "0");
        // Fixes the defaults of a box. The line is 1pt wide and opaque black here, unlike in the
        // text row below, where line and fill are fully transparent.
        row("empty box", "<Object-box/>", "all",
            "ModelBoxObject; at 0pt,0pt size 0ptx0pt; aspect 0 locked 0 visible 1 group 0; matrix 1 0 0 1 0 "
            "0; "
            "shadow 0 0pt,0pt 1 0x000000ff; white 10000 100 0pt 0pt; line 1pt 0x000000ff fill 0x000000ff");
        row("empty text", "<Object-text/>", "all",
            "ModelTextObject; at 0pt,0pt size 0ptx0pt; aspect 0 locked 0 visible 1 group 0; matrix 1 0 0 1 0 "
            "0; "
            "shadow 0 0pt,0pt 1 0x000000ff; white 10000 100 0pt 0pt; line 0pt 0x00000000 fill 0x00000000; "
            "text []; "
            "font Sans 10 w400 i0 u0 0x000000ff; align 1 32 wrap 1 spacing 1 shrink 0");
        // The XML comment is passed over. Four paragraphs are joined by three breaks: A, B, one
        // blank and an empty one, which is why the text ends in a break.
        row("paragraphs", "<Object-text><p>A</p><!-- note --><p>B</p><p> </p><p/></Object-text>", "text",
            "A\nB\n \n");
        // Tag names are matched with their case; the odd child is reported and skipped, and the
        // paragraphs around it are joined as if it were not there.
        row("upper-case P", "<Object-text><p>A</p><P>B</P><p>C</p></Object-text>", "text", "A\nC",
            "Unexpected \"Object-text\" child: \"P\"");
        row("text outside paragraphs", "<Object-text>stray<p>A</p></Object-text>", "text", "A",
            "Unexpected \"Object-text\" child: \"\"");
        // Markup inside a paragraph is lost, but its text is kept in place.
        row("paragraph markup", "<Object-text><p>a<b>b</b>c</p></Object-text>", "text", "abc");
    }

    void attributes()
    {
        QFETCH(QString, xml);
        QFETCH(QString, probe);
        QFETCH(QString, expected);
        QFETCH(QString, warning);

        if (warning.startsWith(QLatin1String("re:")))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning.mid(3)));
        else if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());
        // Only errors and unexpected children fail a row that did not announce them. Warnings with
        // other beginnings pass.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^(Error|Unexpected).*")));

        const QDomElement node = element(xml);
        const QString tag = node.tagName();
        // An empty model and an empty cache are enough, because the image row only looks at the
        // name and not at a picture.
        const Model model;
        const DataCache data;
        std::unique_ptr<ModelObject> object;
        if (tag == QLatin1String("Object-box"))
            object.reset(XmlLabelParser::parseObjectBoxNode(node));
        else if (tag == QLatin1String("Object-line"))
            object.reset(XmlLabelParser::parseObjectLineNode(node));
        else if (tag == QLatin1String("Object-image"))
            object.reset(XmlLabelParser::parseObjectImageNode(node, &model, data));
        else if (tag == QLatin1String("Object-text"))
            object.reset(XmlLabelParser::parseObjectTextNode(node));
        else
            object.reset(XmlLabelParser::parseObjectBarcodeNode(node));
        QVERIFY(object);

        const ModelObject *o = object.get();
        // The probes are functions, so just the one that the row names is run and the others never
        // touch an object of another type.
        const QMap<QString, std::function<QString()>> probes {
            { "x", [o] { return formattest::len(o->x0()); } },
            { "w", [o] { return formattest::len(o->w()); } },
            { "visible", [o] { return QString::number(o->isVisible()); } },
            { "locked", [o] { return QString::number(o->isLocked()); } },
            { "group", [o] { return QString::number(o->groupId()); } },
            { "weight", [o] { return QString::number(int(o->fontWeight())); } },
            { "align", [o] { return QString::number(int(o->textHAlign())); } },
            { "wrap", [o] { return QString::number(int(o->textWrapMode())); } },
            { "fontSize", [o] { return formattest::num(o->fontSize()); } },
            { "line", [o] { return formattest::describeColor(o->lineColorNode()); } },
            { "fill", [o] { return formattest::describeColor(o->fillColorNode()); } },
            { "shadowColor", [o] { return formattest::describeColor(o->shadowColorNode()); } },
            { "shadow", [o] { return QString::number(o->shadow()); } },
            { "file",
                [o] {
                    return QStringLiteral("%1[%2]").arg(
                        o->filenameNode().isField() ? "field" : "name", o->filenameNode().data());
                } },
            { "barcode",
                [o] {
                    return QStringLiteral("%1|%2 data [%3]")
                        .arg(o->bcStyle().backendId(), o->bcStyle().id(), o->bcData());
                } },
            { "barcodeFlags",
                [o] {
                    return QStringLiteral("%1%2%3")
                        .arg(o->bcTextFlag())
                        .arg(o->bcChecksumFlag())
                        .arg(o->bcQuietZoneFlag());
                } },
            { "white", [o] { return describeObject(o).section(QLatin1String("; "), 5, 5); } },
            { "text", [o] { return o->text(); } },
            { "all", [o] { return describeObject(o); } },
        };
        // A misspelt probe name would otherwise yield an empty function, and calling that throws.
        QVERIFY2(probes.contains(probe), qPrintable(probe));
        QCOMPARE(probes.value(probe)(), expected);
    }

    // Reads a style the build does not know and writes the object again, so that opening and
    // saving a project does not change its barcodes.
    void unknownBarcodeStyleIsWrittenBack()
    {
        const QDomElement node
            = element(QStringLiteral("<Object-barcode backend=\"zint\" style=\"nosuchcode\"/>"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Invalid barcode style .*")));
        std::unique_ptr<ModelObject> barcode(XmlLabelParser::parseObjectBarcodeNode(node));
        QDomDocument doc;
        QDomElement parent = doc.createElement(QStringLiteral("Objects"));
        // The cast holds because the object comes straight from the barcode parser.
        XmlLabelVidavav::createObjectBarcodeNode(parent, static_cast<ModelBarcodeObject *>(barcode.get()));
        const QDomElement written = parent.firstChildElement();
        QCOMPARE(written.attribute(QStringLiteral("backend")), QStringLiteral("zint"));
        QCOMPARE(written.attribute(QStringLiteral("style")), QStringLiteral("nosuchcode"));
    }

    void pathsAreRelativeToTheProjectFolder()
    {
        QTemporaryDir dir;
        // The layout is proj with data.csv and img/logo.png, and beside it other with side.png.
        // Each folder can thus be the base once, with the rest outside it.
        const QDir root(dir.path());
        root.mkpath(QStringLiteral("proj/img"));
        root.mkpath(QStringLiteral("other"));
        const QString logo = root.filePath(QStringLiteral("proj/img/logo.png"));
        const QString side = root.filePath(QStringLiteral("other/side.png"));
        QVERIFY(QFile::copy(FixtureDir + QStringLiteral("/logo.png"), logo));
        QVERIFY(QFile::copy(FixtureDir + QStringLiteral("/logo.png"), side));
        const QString csv = root.filePath(QStringLiteral("proj/data.csv"));
        QVERIFY(QFile::copy(FixtureDir + QStringLiteral("/data.csv"), csv));

        std::unique_ptr<Model> model = newModel();
        for (const QString &file : { logo, side })
            model->addObject(new ModelImageObject(Distance::pt(0), Distance::pt(0), Distance::pt(40),
                Distance::pt(30), true, TextNode(false, file), QTransform(), false, Distance(), Distance(),
                1.0, ColorNode()));
        quorvel::merge::Merge *merge
            = quorvel::merge::Factory::createMerge(QStringLiteral("Text/Comma/Line1Keys"));
        // The model is given absolute paths only; shortening them is the writer's task.
        merge->setSource(csv);
        model->setMerge(merge);

        // Reads the stored names straight from the XML. The label parser would resolve them to
        // full paths and hide what is being tested.
        auto written = [](const QString &path) {
            QDomDocument doc;
            XmlLabelParser::parseXml(readAll(path), doc);
            const QDomElement root = doc.documentElement();
            QStringList out;
            for (QDomElement e = root.firstChildElement(QStringLiteral("Objects")).firstChildElement();
                 !e.isNull(); e = e.nextSiblingElement())
                out << QStringLiteral("src ") + e.attribute(QStringLiteral("src"));
            for (QDomElement e = root.firstChildElement(QStringLiteral("Data")).firstChildElement();
                 !e.isNull(); e = e.nextSiblingElement())
                out << QStringLiteral("file ") + e.attribute(QStringLiteral("name"));
            out << QStringLiteral("merge ")
                    + root.firstChildElement(QStringLiteral("Merge")).attribute(QStringLiteral("src"));
            return out;
        };

        const QString first = root.filePath(QStringLiteral("proj/label.quorvel"));
        QVERIFY(XmlLabelVidavav::writeFile(model.get(), first));
        // Names in or below proj are shortened, the picture in other keeps its full path. The data
        // entries need not follow the order of the objects: side.png comes before logo.png here
        // and in the second save.
        QCOMPARE(written(first),
            (QStringList {
                "src img/logo.png", "src " + side, "file " + side, "file img/logo.png", "merge data.csv" }));

        // Saved into the other folder, the names follow the new folder.
        const QString second = root.filePath(QStringLiteral("other/label.quorvel"));
        QVERIFY(XmlLabelVidavav::writeFile(model.get(), second));
        // Now proj lies beside the base folder, so its files get full paths and not a path that
        // climbs with two dots.
        QCOMPARE(written(second),
            (QStringList { "src " + logo, "src side.png", "file side.png", "file " + logo, "merge " + csv }));

        std::unique_ptr<Model> back(XmlLabelParser::readFile(second));
        QVERIFY(back);
        QCOMPARE(back->merge()->source(), csv);
        QCOMPARE(back->merge()->recordList().size(), 2);
        // Shows that both kinds of stored name, relative and absolute, find their picture again.
        for (const ModelObject *object : back->objectList())
            QVERIFY(!object->image().isNull());
    }

    void fileNamesAreCanonical()
    {
        QTemporaryDir dir;
        const QDir root(dir.path());
        root.mkdir(QStringLiteral("real"));
        QVERIFY(QFile::link(root.filePath(QStringLiteral("real")), root.filePath(QStringLiteral("link"))));
        // The label does not exist yet, and a canonical path can only be had for something that
        // exists. So the folder is resolved and the name added.
        const QString canonical = QFileInfo(root.filePath(QStringLiteral("real"))).canonicalFilePath()
            + QStringLiteral("/label.quorvel");

        std::unique_ptr<Model> model = newModel();
        const QString previous = QDir::currentPath();
        // The current folder belongs to the whole process. It is set back before the result is
        // checked, since a failing check leaves the function at once and the next tests would run
        // in a folder that is being deleted.
        QDir::setCurrent(root.filePath(QStringLiteral("link")));
        const bool written = XmlLabelVidavav::writeFile(model.get(), QStringLiteral("label.quorvel"));
        QDir::setCurrent(previous);
        QVERIFY(written);
        QCOMPARE(model->fileName(), canonical);

        std::unique_ptr<Model> back(
            XmlLabelParser::readFile(root.filePath(QStringLiteral("link/label.quorvel"))));
        QVERIFY(back);
        QCOMPARE(back->fileName(), canonical);
    }

    void readsFromAPipe()
    {
        // As the batch renderer reads "-": a pipe has no canonical name and keeps the one given.
        int fds[2];
        QCOMPARE(::pipe(fds), 0);
        const QByteArray bytes(
            "<Quorvel-document version=\"4.0\"><Objects rotate=\"true\"/></Quorvel-document>");
        // Nothing reads the pipe yet, so the text must fit into its buffer or the write would
        // block. The write end is closed next, because the reader sees the end of the data only
        // then.
        QCOMPARE(::write(fds[1], bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
        ::close(fds[1]);
        // This path names the open descriptor and exists on Linux only.
        const QString name = QStringLiteral("/proc/self/fd/%1").arg(fds[0]);
        std::unique_ptr<Model> model(XmlLabelParser::readFile(name));
        ::close(fds[0]);
        QVERIFY(model);
        QVERIFY(model->rotate());
        QCOMPARE(model->fileName(), name);
    }

    void failedWriteKeepsPreviousFile_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only folder")
            << QStringLiteral("read-only") << QStringLiteral("Permission denied");
        // The file size limit fails the write half way, as a full disk does.
        QTest::newRow("disk full") << QStringLiteral("full") << QStringLiteral("File too large");
    }

    // Saves once, changes the model, makes the second save fail and then checks that file, folder
    // and model are as they were before it.
    void failedWriteKeepsPreviousFile()
    {
        QFETCH(QString, failure);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        // A temporary folder is open to its owner only. The ordinary user that the write may run
        // as has to be able to pass through it.
        QFile::setPermissions(
            dir.path(), QFile::permissions(dir.path()) | QFile::ReadOther | QFile::ExeOther);
        const QString folder = dir.filePath(QStringLiteral("shop"));
        QVERIFY(QDir().mkdir(folder));
        const QString path = folder + QStringLiteral("/label.quorvel");

        std::unique_ptr<Model> model(XmlLabelParser::readFile(copyFixture(dir)));
        QVERIFY(model);
        QVERIFY(XmlLabelVidavav::writeFile(model.get(), path));
        const QByteArray previous = readAll(path);
        // The extra object marks the model as modified and makes the new document larger than the
        // saved one.
        model->addObject(model->objectList().first()->clone());
        const QString fileName = model->fileName();

        QString error;
        bool written = true;
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^Error: Cannot write file .*")));
        if (failure == QLatin1String("read-only")) {
            // The label itself stays writable. Taking the right to write from the folder is
            // enough, because replacing a file atomically needs a new file beside it.
            QFile::setPermissions(
                folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
            // Root writes anywhere: act as an ordinary user for the write.
            const bool dropped = ::geteuid() == 0;
            // Only the effective user changes, so the process can become root again afterwards.
            // 65534 is the number commonly used for nobody.
            if (dropped && ::seteuid(65534) != 0)
                QSKIP("cannot act as an ordinary user");
            written = XmlLabelVidavav::writeFile(model.get(), path, &error);
            if (dropped)
                QCOMPARE(::seteuid(0), 0);
            // Without the right to write, the folder's content could not be removed at the end of
            // the test.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        } else {
            struct rlimit saved;
            QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
            ::signal(SIGXFSZ, SIG_IGN);
            struct rlimit small = saved;
            // Half the size of the old file is less than the new one needs, so the limit strikes
            // during the write. Its signal would end the process by default; ignored, it lets the
            // write return an error instead. Only the soft limit is lowered, which may be raised
            // again.
            small.rlim_cur = rlim_t(previous.size() / 2);
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
            written = XmlLabelVidavav::writeFile(model.get(), path, &error);
            // Lifted before the checks, as the limit holds for all files the process writes.
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &saved), 0);
        }

        QVERIFY(!written);
        QCOMPARE(error, QStringLiteral("Cannot write file %1: %2").arg(path, reason));
        QCOMPARE(readAll(path), previous);
        // Nothing half written may stay behind beside the old file.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList { QStringLiteral("label.quorvel") });
        // The user must still be asked to save, and the model must keep the name it had.
        QVERIFY(model->isModified());
        QCOMPARE(model->fileName(), fileName);
    }

    void textXmlCannotHoldIsNotSaved()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("label.quorvel"));
        std::unique_ptr<Model> model = newModel();
        // Gives the path a valid content first, so that there is something to lose when the second
        // save is refused.
        QVERIFY(XmlLabelVidavav::writeFile(model.get(), path));
        const QByteArray previous = readAll(path);

        // A GS1 group separator typed into the data: XML 1.0 has no way to store it.
        model->addObject(new ModelBarcodeObject(Distance::pt(0), Distance::pt(0), Distance::pt(100),
            Distance::pt(40), false, quorvel::barcode::Backends::defaultStyle(), true, true,
            QStringLiteral("(01)1\x1d(10)2"), ColorNode(), QTransform()));
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^Error: Cannot write file .*U\\+001D.*")));
        QString error;
        QVERIFY(!XmlLabelVidavav::writeFile(model.get(), path, &error));
        // The message names the character, the element and the attribute, so that the place can be
        // found in the label.
        QVERIFY2(error.contains(QLatin1String("U+001D in Object-barcode:data")), qPrintable(error));
        QCOMPARE(readAll(path), previous);
        QVERIFY(model->isModified());
    }

    // Copies all objects of the fixture into a stream and reads them for another model, as between
    // two open documents.
    void clipboardStream()
    {
        QTemporaryDir dir;
        std::unique_ptr<Model> source(XmlLabelParser::readFile(copyFixture(dir)));
        QVERIFY(source);
        const QByteArray stream = XmlLabelVidavav::serializeObjects(source->objectList(), source.get());
        // The embedded data stands before the objects in the stream.
        QVERIFY(stream.startsWith("<?xml version=\"1.0\"?>\n<Quorvel-objects version=\"4.0\">\n  <Data>"));

        // Pasted into a document of another folder: the embedded images still come along.
        QTemporaryDir otherDir;
        std::unique_ptr<Model> target = newModel(otherDir.filePath(QStringLiteral("target.quorvel")));
        const QList<ModelObject *> objects = XmlLabelParser::deserializeObjects(stream, target.get());
        QCOMPARE(objects.size(), source->objectList().size());
        for (int i = 0; i < objects.size(); ++i) {
            QCOMPARE(describeObject(objects.at(i)), describeObject(source->objectList().at(i)));
            // The objects come without a parent and belong to the caller, hence the deletion at
            // the end. Their ids are new, so that a paste beside the originals does not produce
            // the same id twice.
            QVERIFY(objects.at(i)->parent() == nullptr);
            QVERIFY(objects.at(i)->id() != source->objectList().at(i)->id());
        }
        qDeleteAll(objects);
    }

    void clipboardStreamEdges()
    {
        const std::unique_ptr<Model> model = newModel();
        // A second list replaces the first one; of the three objects only the line at 3pt is left.
        const QByteArray twoLists
            = "<Quorvel-objects><Objects><Object-box x=\"1pt\"/><Object-box x=\"2pt\"/></Objects>"
              "<Objects><Object-line x=\"3pt\"/></Objects></Quorvel-objects>";
        QList<ModelObject *> objects = XmlLabelParser::deserializeObjects(twoLists, model.get());
        QCOMPARE(objects.size(), 1);
        QCOMPARE(objects.first()->x0().pt(), 3.0);
        qDeleteAll(objects);

        // A font size beyond any integer was rounded into an int: undefined (found by fuzzing).
        objects = XmlLabelParser::deserializeObjects(
            "<Quorvel-objects><Objects><Object-text w=\"50pt\" h=\"20pt\" font_size=\"2.2e108\"><p>x</p>"
            "</Object-text></Objects></Quorvel-objects>",
            model.get());
        QCOMPARE(objects.size(), 1);
        // The size is neither clamped nor rounded; it must come back as the same double.
        QCOMPARE(objects.first()->fontSize(), 2.2e108);
        qDeleteAll(objects);

        // A barcode's height follows its width; a width saved with fewer digits than it was read
        // with read back as another width and so another height (found by fuzzing).
        for (const char *width : { "1077777", "1.0777777777777777e73", "120.000000000000013" }) {
            const QByteArray wide = QByteArray("<Quorvel-objects><Objects><Object-barcode w=\"") + width
                + "\"/></Objects></Quorvel-objects>";
            objects = XmlLabelParser::deserializeObjects(wide, model.get());
            QCOMPARE(objects.size(), 1);
            const QByteArray first = XmlLabelVidavav::serializeObjects(objects, model.get());
            qDeleteAll(objects);
            objects = XmlLabelParser::deserializeObjects(first, model.get());
            QCOMPARE(objects.size(), 1);
            // The streams are compared, not the objects: a width that lost a digit in the first
            // stream gives another height and so other text in the second.
            QCOMPARE(XmlLabelVidavav::serializeObjects(objects, model.get()), first);
            qDeleteAll(objects);
        }
        // The same check for a whole project, which is written by writeBuffer() and not as an
        // object stream.
        const std::unique_ptr<Model> project(XmlLabelParser::readBuffer(
            "<Quorvel-document><Objects><Object-barcode w=\"1066666\"/></Objects></Quorvel-document>"));
        QVERIFY(project);
        QByteArray saved;
        XmlLabelVidavav::writeBuffer(project.get(), saved);
        const std::unique_ptr<Model> again(XmlLabelParser::readBuffer(saved));
        QVERIFY(again);
        QByteArray savedAgain;
        XmlLabelVidavav::writeBuffer(again.get(), savedAgain);
        QCOMPARE(savedAgain, saved);

        // From here on, warnings have to be announced. An empty list of objects is a valid stream
        // and must be silent, whereas the two cases after it also return nothing but say why.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QVERIFY(
            XmlLabelParser::deserializeObjects("<Quorvel-objects><Objects/></Quorvel-objects>", model.get())
                .isEmpty());

        QTest::ignoreMessage(QtWarningMsg, "Error: Not a Quorvel-objects stream");
        // A complete project is refused here because its root differs, even though it contains
        // objects.
        QVERIFY(XmlLabelParser::deserializeObjects(
            readAll(FixtureDir + QStringLiteral("/project.quorvel")), model.get())
                    .isEmpty());
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^Error: Parse error at line  1 .*")));
        QVERIFY(XmlLabelParser::deserializeObjects("<Quorvel-objects>", model.get()).isEmpty());
    }
};

// Supplies main() with an application object and runs the slots. The class is declared in a source
// file, so the generated meta-object code has to be included after it.
QTEST_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
