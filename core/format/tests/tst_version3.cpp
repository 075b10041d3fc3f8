// Version-3 label projects: Span text, old barcode backends, Pixdata and SVG data, relative
// names against the project's folder, and the save as version 4.0.
#include "ModelDescription.h"

#include "barcode/Backends.h"
#include "format/Pixdata_p.h"
#include "format/XmlLabelParser.h"
#include "format/XmlLabelParser_3.h"
#include "format/XmlLabelVidavav.h"
#include "merge/Factory.h"
#include "model/DataCache.h"
#include "model/Model.h"
#include "model/ModelTextObject.h"
#include "model/Settings.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

using namespace quorvel::model;
using formattest::describe;
using formattest::describeColor;
using formattest::describeImage;

namespace {

// Absolute path built into the test binary, so the fixtures are found whatever folder the test is
// started from.
const QString FixtureDir = QStringLiteral(TALV_TEST_DATA_DIR "/v3");

// Gives an empty array both for an empty file and for one that cannot be opened. A lost fixture
// therefore shows up as a failed comparison in the calling test, not here.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Copies the project together with the files it names by relative path and returns the path of the
// copy. The reader looks for those names beside the project, so the three files must keep their
// layout. The caller's QTemporaryDir owns the copies, and they vanish with it.
QString copyFixture(const QTemporaryDir &dir)
{
    // QFile::copy() does not create folders, so this one has to exist before photos/side.png is
    // copied.
    QDir(dir.path()).mkdir(QStringLiteral("photos"));
    for (const char *name : { "project3.quorvel", "data.csv", "photos/side.png" })
        QFile::copy(FixtureDir + QLatin1Char('/') + QLatin1String(name), dir.filePath(QLatin1String(name)));
    return dir.filePath(QStringLiteral("project3.quorvel"));
}

// A version-3 document around the given objects and data.
QByteArray document(const QString &objects, const QString &data = QString())
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside the objects' own text
    // would stay as it is. Two chained calls would replace it with the data.
    return QStringLiteral("<Quorvel-document version=\"3.0\"><Objects>%1</Objects><Data>%2</Data>"
                          "</Quorvel-document>")
        .arg(objects, data)
        .toUtf8();
}

// Takes ownership of the raw pointer that readBuffer() returns, so the model is deleted when the
// test function ends. A failed read gives a null pointer, so check it before use where failure is
// possible.
std::unique_ptr<Model> read(const QByteArray &xml)
{
    return std::unique_ptr<Model>(XmlLabelParser::readBuffer(xml));
}

// Builds a raw Pixdata stream: six big-endian 32-bit fields, then the given number of filler
// bytes. The length field counts the 24 header bytes too, so a payload of 6 gives 30. The other
// fields are written as passed, even when they contradict each other or the payload, which is what
// the failure rows rely on.
QByteArray pixdata(qint32 magic, qint32 type, qint32 rowstride, qint32 width, qint32 height, int payload)
{
    QByteArray out(24, '\0');
    const qint32 fields[] = { magic, 24 + payload, type, rowstride, width, height };
    // Field i starts at byte 4 * i, so the width, at index 4, lands at offset 16.
    for (int i = 0; i < 6; ++i)
        qToBigEndian(fields[i], out.data() + 4 * i);
    out.append(QByteArray(payload, '\x7f'));
    return out;
}

} // namespace

// Feeds label projects to the XML reader, from memory through read() or from a temporary folder
// through copyFixture(), and checks the model that comes out. Qt Test runs initTestCase() first,
// then the other private slots, and takes the rows of a test from the slot of the same name ending
// in _data. Expected log messages are announced with ignoreMessage() before the read. An announced
// message that does not arrive fails the test, so these calls are checks and not just a way to
// quiet the log.
class TestVersion3 : public QObject
{
    Q_OBJECT

private slots:
    // Test mode comes first, so that standard paths asked for later point to test locations and
    // not to the user's own settings. The barcode and merge registries must be filled before a
    // document is read, because the tests look up backends and merge kinds by name.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        Settings::init();
        quorvel::barcode::Backends::init();
        quorvel::merge::Factory::init();
    }

    // Objects are checked by their position in the list, so an object inserted into the fixture
    // shifts the indexes after it, including the barcodes at 10 to 12.
    void fixtureReadsIntoTheExpectedDocument()
    {
        QTemporaryDir dir;
        const QString path = copyFixture(dir);
        // Belongs to object 9 below, whose picture is not embedded. The read must report this and
        // then still load the file from disk.
        QTest::ignoreMessage(QtWarningMsg, "Embedded file \"photos/side.png\" missing. Trying actual file.");
        std::unique_ptr<Model> model(XmlLabelParser::readFile(path));
        QVERIFY(model);
        QVERIFY(!model->isModified());
        QCOMPARE(model->fileName(), QFileInfo(path).canonicalFilePath());
        QCOMPARE(model->tmplate()->part(), QStringLiteral("V3-1"));
        QVERIFY(model->rotate());
        // A relative merge file belongs to the project's folder.
        QCOMPARE(model->merge()->source(), dir.filePath(QStringLiteral("data.csv")));
        QCOMPARE(model->merge()->recordList().size(), 1);

        // A reference into the model, which still owns the objects, so it is valid only as long as
        // the model lives.
        const QList<ModelObject *> &o = model->objectList();
        QCOMPARE(o.size(), 13);
        QCOMPARE(describeColor(o.at(0)->fillColorNode()), QStringLiteral("0x00ff0080"));
        QCOMPARE(o.at(0)->shadowOpacity(), 0.3);
        QVERIFY(!o.at(0)->lockAspectRatio());
        QCOMPARE(describeColor(o.at(1)->fillColorNode()), QStringLiteral("field:FillKey"));
        QCOMPARE(describeColor(o.at(1)->lineColorNode()), QStringLiteral("field:LineKey"));
        // A quarter turn: QTransform maps (x, y) to (-y, x) with these values, so the point (1, 0)
        // goes to (0, 1).
        QCOMPARE(o.at(2)->matrix(), QTransform(0, 1, -1, 0, 0, 0));
        // A negative height is kept as written and not turned into a positive one with a moved
        // origin.
        QCOMPARE(o.at(2)->h().pt(), -10.0);

        const ModelObject *text = o.at(3);
        // Line breaks in the text stand for span boundaries and NL elements alike, and Field
        // elements appear as ${name}; spans_data() shows each case alone.
        QCOMPARE(text->text(), QStringLiteral("Hello ${name}\nA\nB ${sku} ${lot}"));
        QCOMPARE(text->fontFamily(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(text->fontSize(), 14.0);
        QCOMPARE(text->fontWeight(), QFont::Bold);
        QVERIFY(text->fontItalicFlag());
        QCOMPARE(describeColor(text->textColorNode()), QStringLiteral("0x112233ff"));
        QCOMPARE(text->textLineSpacing(), 1.5);
        QCOMPARE(text->textHAlign(), Qt::Alignment(Qt::AlignHCenter));
        QCOMPARE(text->textVAlign(), Qt::Alignment(Qt::AlignBottom));
        QCOMPARE(text->textWrapMode(), QTextOption::WordWrap);
        QVERIFY(text->textAutoShrink());
        QCOMPARE(text->y0().pt(), 13.0); // bottom: moved down by the margin offset

        QCOMPARE(o.at(4)->textHAlign(), Qt::Alignment(Qt::AlignRight));
        QCOMPARE(o.at(4)->y0().pt(), 57.0);
        QCOMPARE(o.at(4)->size(), o.at(4)->naturalSize());

        QCOMPARE(describeImage(o.at(5)->image()),
            describeImage(QImage(FixtureDir + QStringLiteral("/rgb3x2.png"))));
        QCOMPARE(o.at(5)->filenameNode().data(), QStringLiteral("rgb.png"));
        QCOMPARE(describeImage(o.at(6)->image()),
            describeImage(QImage(FixtureDir + QStringLiteral("/rgba2x2.png"))));
        QVERIFY(o.at(7)->svg().contains("<circle"));
        // The file name comes from a merge field here, so data() holds the bare key, without the
        // ${} used in texts.
        QVERIFY(o.at(8)->filenameNode().isField());
        QCOMPARE(o.at(8)->filenameNode().data(), QStringLiteral("photo"));
        // Not embedded: read from the project's folder, whatever the current folder is.
        QCOMPARE(o.at(9)->filenameNode().data(), QStringLiteral("photos/side.png"));
        QCOMPARE(describeImage(o.at(9)->image()),
            describeImage(QImage(FixtureDir + QStringLiteral("/photos/side.png"))));

        // Written as backend|style [data], then the text, checksum and quiet zone flags as 1 or 0.
        // Built-in barcodes have an empty backend id, so their entries start with the bar.
        const QStringList barcodes { "|ean-13 [123456789012] 1 1 1", "|datamatrix [DM-1] 1 1 1",
            "qrencode|qrcode [${url}] 0 1 0" };
        for (int i = 0; i < barcodes.size(); ++i) {
            const ModelObject *b = o.at(10 + i);
            // The first arg() call fills %1 to %3 together. Each later call fills the lowest
            // marker still left, so the flags must follow in the order %4, %5, %6.
            QCOMPARE(QStringLiteral("%1|%2 [%3] %4 %5 %6")
                         .arg(b->bcStyle().backendId(), b->bcStyle().id(), b->bcData())
                         .arg(b->bcTextFlag())
                         .arg(b->bcChecksumFlag())
                         .arg(b->bcQuietZoneFlag()),
                barcodes.at(i));
        }
    }

    // Reads the old project, writes it with the current writer and reads that file again. Both
    // models are compared by their descriptions, so whatever describe() covers must survive the
    // change of format.
    void savedAsCurrentVersionAndReadBackEqual()
    {
        QTemporaryDir dir;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Embedded file .*")));
        std::unique_ptr<Model> model(XmlLabelParser::readFile(copyFixture(dir)));
        QVERIFY(model);
        // Saved beside the copied data.csv and photos folder, so relative names still lead to the
        // same files on the second read.
        const QString saved = dir.filePath(QStringLiteral("saved.quorvel"));
        QVERIFY(XmlLabelVidavav::writeFile(model.get(), saved));
        QVERIFY(readAll(saved).contains("<Quorvel-document version=\"4.0\">"));

        // Switched on only now, because the first read is meant to warn. From here on a warning
        // fails the test, so the saved file must not bring back the message about a missing
        // embedded file.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        std::unique_ptr<Model> back(XmlLabelParser::readFile(saved));
        QVERIFY(back);
        QCOMPARE(describe(back.get()), describe(model.get()));
    }

    // A missing and an empty version both count as version 3. The root column holds just the
    // opening tag; the test adds the content and the closing tag.
    void versionRouting_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<bool>("readAsVersion3");
        QTest::newRow("no version") << QStringLiteral("<Quorvel-document>") << true;
        QTest::newRow("3.0") << QStringLiteral("<Quorvel-document version=\"3.0\">") << true;
        QTest::newRow("empty") << QStringLiteral("<Quorvel-document version=\"\">") << true;
        QTest::newRow("4.0") << QStringLiteral("<Quorvel-document version=\"4.0\">") << false;
    }

    // Gives the object both kinds of text, so one document tells the two readers apart twice: by
    // the text that is taken and by the child that is reported as unexpected.
    void versionRouting()
    {
        QFETCH(QString, root);
        QFETCH(bool, readAsVersion3);
        // Span text is read only by the version-3 reader, "p" text only by the current one.
        const QString objects = QStringLiteral("<Objects><Object-text><Span>span</Span><p>p</p></Object-text>"
                                               "</Objects></Quorvel-document>");
        QTest::ignoreMessage(QtWarningMsg,
            readAsVersion3 ? "Unexpected \"Object-text\" child: \"p\""
                           : "Unexpected \"Object-text\" child: \"Span\"");
        std::unique_ptr<Model> model = read((root + objects).toUtf8());
        QVERIFY(model);
        QCOMPARE(model->objectList().first()->text(),
            readAsVersion3 ? QStringLiteral("span") : QStringLiteral("p"));
    }

    // Each row starts from y = 10pt. Bottom moves the text down by 3 to 13, top moves it up by 3
    // to 7, and centre leaves it at 10. The words are case-sensitive: "bottom" is not recognised
    // and is treated like a missing attribute, as top.
    void marginOffset_data()
    {
        QTest::addColumn<QString>("valign");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("alignment");
        QTest::newRow("Bottom") << QStringLiteral("valign=\"Bottom\"") << 13.0 << int(Qt::AlignBottom);
        QTest::newRow("Top") << QStringLiteral("valign=\"Top\"") << 7.0 << int(Qt::AlignTop);
        QTest::newRow("none") << QString() << 7.0 << int(Qt::AlignTop);
        QTest::newRow("Center") << QStringLiteral("valign=\"Center\"") << 10.0 << int(Qt::AlignVCenter);
        QTest::newRow("lower-case bottom") << QStringLiteral("valign=\"bottom\"") << 7.0 << int(Qt::AlignTop);
    }

    void marginOffset()
    {
        QFETCH(QString, valign);
        QFETCH(double, y);
        QFETCH(int, alignment);
        // Width and height are both non-zero, so the natural size does not replace them and the
        // margin offset is seen alone.
        std::unique_ptr<Model> model = read(document(
            QStringLiteral("<Object-text y=\"10pt\" w=\"50pt\" h=\"20pt\" %1><Span>x</Span></Object-text>")
                .arg(valign)));
        QCOMPARE(model->objectList().first()->y0().pt(), y);
        QCOMPARE(int(model->objectList().first()->textVAlign()), alignment);
    }

    // Spans are joined by one line break, so an empty second span still leaves a break at the end:
    // "A" and "" give "A\n". An element unknown inside a Span is dropped along with its content,
    // which turns A<b>x</b>B into "AB".
    void spans_data()
    {
        QTest::addColumn<QString>("spans");
        QTest::addColumn<QString>("text");
        QTest::newRow("two spans") << "<Span>Hello</Span><Span>World</Span>"
                                   << "Hello\nWorld";
        QTest::newRow("NL") << "<Span>A<NL/>B</Span>"
                            << "A\nB";
        QTest::newRow("field") << "<Span>SKU: <Field name=\"sku\"/></Span>"
                               << "SKU: ${sku}";
        // The single blank between the two fields is a text node of its own. A DOM that drops
        // blank text would give "${a}${b}".
        QTest::newRow("blank between fields") << "<Span><Field name=\"a\"/> <Field name=\"b\"/></Span>"
                                              << "${a} ${b}";
        QTest::newRow("empty span after first") << "<Span>A</Span><Span/>"
                                                << "A\n";
        QTest::newRow("other span child") << "<Span>A<b>x</b>B</Span>"
                                          << "AB";
        QTest::newRow("no-break space") << "<Span>1\u00a0kg</Span>"
                                        << "1 kg";
        QTest::newRow("comment between spans") << "<Span>A</Span><!-- c --><Span>B</Span>"
                                               << "A\nB";
        QTest::newRow("no span") << ""
                                 << "";
    }

    void spans()
    {
        QFETCH(QString, spans);
        QFETCH(QString, text);
        // Must stand before the read. It also shows that an unknown element inside a Span is
        // passed over silently, unlike an unknown child of Object-text in versionRouting().
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        std::unique_ptr<Model> model = read(
            document(QStringLiteral("<Object-text w=\"100pt\" h=\"20pt\">%1</Object-text>").arg(spans)));
        QCOMPARE(model->objectList().first()->text(), text);
    }

    // A text object has one font for its whole text, and the last span decides it. Attributes
    // missing there go back to their defaults instead of being carried over: size 24 from the
    // first span becomes 10, and its red becomes 0x00000000.
    void fontOfTheLastSpan()
    {
        std::unique_ptr<Model> model
            = read(document(QStringLiteral("<Object-text w=\"100pt\" h=\"20pt\"><Span font_size=\"24\" "
                                           "font_weight=\"Bold\" color=\"0xff0000ff\">"
                                           "A</Span><Span font_weight=\"bold\">B</Span></Object-text>")));
        const ModelObject *text = model->objectList().first();
        QCOMPARE(text->fontSize(), 10.0);
        QCOMPARE(text->fontWeight(), QFont::Normal); // lower-case "bold" is no weight word
        QCOMPARE(describeColor(text->textColorNode()), QStringLiteral("0x00000000"));
        QCOMPARE(text->fontFamily(), QStringLiteral("Sans"));
    }

    // A zero in either direction replaces both sizes. The first object loses its 30pt height and
    // the second its 80pt width; the third, with neither at zero, keeps 80 by 30.
    void naturalSizeForZeroWidthOrHeight()
    {
        std::unique_ptr<Model> model = read(document(QStringLiteral(
            "<Object-text w=\"0\" h=\"30pt\"><Span font_size=\"12\">Natural size</Span></Object-text>"
            "<Object-text w=\"80pt\" h=\"0\"><Span font_size=\"12\">Natural size</Span></Object-text>"
            "<Object-text w=\"80pt\" h=\"30pt\"><Span font_size=\"12\">Natural size</Span></Object-text>")));
        const QList<ModelObject *> &o = model->objectList();
        // Measures the expected size with the same text, family, size, weight and wrap mode as the
        // objects above. These must stay in step with the reader's defaults, or the two sizes
        // drift apart.
        ModelTextObject reference(Distance::pt(0), Distance::pt(0), Distance::pt(80), Distance::pt(30), false,
            QStringLiteral("Natural size"), QStringLiteral("Sans"), 12, QFont::Normal, false, false,
            ColorNode(), Qt::AlignLeft, Qt::AlignTop, QTextOption::WordWrap, 1.0, false, QTransform(), false,
            Distance(), Distance(), 1.0, ColorNode());
        const Size natural = reference.naturalSize();
        // Makes sure that something was really measured before the size serves as the expected
        // value.
        QVERIFY(natural.w().pt() > 0 && natural.h().pt() > 0);
        QCOMPARE(o.at(0)->size(), natural);
        QCOMPARE(o.at(1)->size(), natural);
        QCOMPARE(o.at(2)->w().pt(), 80.0);
        QCOMPARE(o.at(2)->h().pt(), 30.0);
    }

    // Shows how old backend names map to current ids. "built-in" becomes an empty id, and style
    // names are put in lower case. "libiec16022" and "libqrencode" lead to one fixed style each,
    // whatever the style attribute says. Data wins over field, and with neither the field name is
    // empty, which gives "${}".
    void barcodeBackends_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("built-in") << "backend=\"built-in\" style=\"EAN-13\" data=\"1\""
                                  << "|ean-13 [1]";
        QTest::newRow("libiec16022") << "backend=\"libiec16022\" style=\"anything\" data=\"1\""
                                     << "|datamatrix [1]";
        QTest::newRow("libqrencode") << "backend=\"libqrencode\" style=\"x\" data=\"1\""
                                     << "qrencode|qrcode [1]";
        QTest::newRow("zint") << "backend=\"zint\" style=\"Code128\" data=\"1\""
                              << "zint|code128 [1]";
        QTest::newRow("field data") << "backend=\"built-in\" style=\"code39\" field=\"sku\""
                                    << "|code39 [${sku}]";
        QTest::newRow("data wins over field")
            << "backend=\"built-in\" style=\"code39\" data=\"7\" field=\"sku\""
            << "|code39 [7]";
        QTest::newRow("neither data nor field") << "backend=\"built-in\" style=\"code39\""
                                                << "|code39 [${}]";
        QTest::newRow("no style") << ""
                                  << "|code39 [${}]";
        // A backend this build does not know keeps the ids it was written with.
        QTest::newRow("unknown backend") << "backend=\"Zint\" style=\"Code128\" data=\"1\""
                                         << "Zint|code128 [1]";
    }

    void barcodeBackends()
    {
        QFETCH(QString, attributes);
        QFETCH(QString, expected);
        // The comparison is case-sensitive, so it picks the unknown "Zint" row and not the "zint"
        // one. The message may be announced for that row only, since the others would fail for
        // want of it.
        if (expected.startsWith(QLatin1String("Zint")))
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(QStringLiteral("^Invalid barcode style .*")));
        std::unique_ptr<Model> model = read(document(QStringLiteral("<Object-barcode %1/>").arg(attributes)));
        const ModelObject *b = model->objectList().first();
        QCOMPARE(QStringLiteral("%1|%2 [%3]").arg(b->bcStyle().backendId(), b->bcStyle().id(), b->bcData()),
            expected);
    }

    // Fills a cache straight from the fixture's Data element, without building a model, so pixel
    // formats can be checked before an object uses the images.
    void pixdataImages()
    {
        // Raw streams as gdk-pixbuf-pixdata writes them, with padded rows.
        DataCache cache;
        const QDomElement data = [] {
            // Static, so that the document outlives the lambda. The returned element is a handle
            // into its tree, not a copy of it.
            static QDomDocument doc;
            XmlLabelParser::parseXml(readAll(FixtureDir + QStringLiteral("/project3.quorvel")), doc);
            return doc.documentElement().firstChildElement(QStringLiteral("Data"));
        }();
        XmlLabelParser_3::parseDataNode(data, cache);
        QCOMPARE(cache.getImage(QStringLiteral("rgb.png")).format(), QImage::Format_RGB888);
        QCOMPARE(describeImage(cache.getImage(QStringLiteral("rgb.png"))),
            describeImage(QImage(FixtureDir + QStringLiteral("/rgb3x2.png"))));
        QCOMPARE(cache.getImage(QStringLiteral("rgba.png")).format(), QImage::Format_RGBA8888);
        // A fully transparent pixel that still has its blue value. Premultiplied storage would
        // lose the colour, so this shows that alpha is kept apart from it.
        QCOMPARE(cache.getImage(QStringLiteral("rgba.png")).pixelColor(0, 1), QColor(0, 0, 255, 0));

        // Only the lowest byte of the type counts; a zero width stores an empty image.
        Pixdata::Error error;
        // The lowest byte of 0x7f000002 is 2, which means four bytes per pixel, so one pixel with
        // rowstride 4 and a payload of 4 fits exactly.
        QCOMPARE(Pixdata::decode(pixdata(0x47646B50, 0x7f000002, 4, 1, 1, 4), &error).format(),
            QImage::Format_RGBA8888);
        QCOMPARE(error, Pixdata::NoError);
        // A null image alone does not mean failure; callers have to look at the error value to
        // tell an empty picture from a bad stream.
        QVERIFY(Pixdata::decode(pixdata(0x47646B50, 1, 0, 0, 5, 0), &error).isNull());
        QCOMPARE(error, Pixdata::NoError);
    }

    // Most rows break one rule of the header and quote the message for it, which must match the
    // logged one letter for letter, double blanks included.
    void pixdataFailures_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("message");

        const qint32 magic = 0x47646B50;
        QTest::newRow("wrong magic")
            << pixdata(0x47646B51, 1, 3, 1, 1, 3) << "base64"
            << "GDK pixbuf magic is not correct. Abort reading of pixdata.  Node: \"Pixdata\"";
        QTest::newRow("negative width")
            << pixdata(magic, 1, 3, -1, 1, 3) << "base64"
            << "rowstride, width or height is to large. Abort reading of pixdata.  Node: "
               "\"Pixdata\"";
        // Type 3 is neither 1, three bytes per pixel, nor 2, four bytes per pixel.
        QTest::newRow("unknown pixel type")
            << pixdata(magic, 3, 3, 1, 1, 3) << "base64"
            << "pixdata color type is unknown. Abort reading of pixdata.  Node: "
               "\"Pixdata\"";
        // Two pixels of four bytes need 8 bytes, but the rowstride is 7, so the padding comes out
        // as -1.
        QTest::newRow("short rowstride")
            << pixdata(magic, 2, 7, 2, 1, 8) << "base64"
            << "padding to is negativ. Abort reading of pixdata.  Node: \"Pixdata\"";
        // 30 bytes that ask for a 100000 x 100000 image: refused before anything is allocated.
        QTest::newRow("hostile header")
            << pixdata(magic, 1, 300000, 100000, 100000, 6) << "base64"
            << "rowstride, width or height is to large. Abort reading of pixdata.  Node: "
               "\"Pixdata\"";
        // Two rows 12 bytes apart with 9 bytes of pixels in the last one need 12 + 9 = 21 bytes.
        // There are 20, so this fails even when the last row's padding is not counted.
        QTest::newRow("rows past the end")
            << pixdata(magic, 1, 12, 3, 2, 20) << "base64"
            << "rowstride, width or height is to large. Abort reading of pixdata.  "
               "Node: \"Pixdata\"";
        // The rowstride is right for 10000 pixels of four bytes, so the padding rule is not what
        // refuses this. It asks for 100 million pixels with no pixel data behind the header.
        QTest::newRow("too many pixels")
            << pixdata(magic, 2, 40000, 10000, 10000, 0) << "base64"
            << "rowstride, width or height is to large. Abort reading of pixdata.  "
               "Node: \"Pixdata\"";
        // The stream itself is a valid 1 x 1 image, so the encoding name alone is the reason for
        // the refusal.
        QTest::newRow("not base64") << pixdata(magic, 1, 3, 1, 1, 3) << "uuencode"
                                    << "Unexpected encoding: \"uuencode\" node: \"Pixdata\"";
    }

    // Embeds the stream under the name the image object asks for and reads the whole document. A
    // bad picture must not fail the read: the model is still there, the image is null and the file
    // name is kept.
    void pixdataFailures()
    {
        QFETCH(QByteArray, stream);
        QFETCH(QString, encoding);
        QFETCH(QString, message);

        const QString xml
            = QStringLiteral("<Object-image x=\"0\" y=\"0\" w=\"10pt\" h=\"10pt\" src=\"pic.png\"/>");
        const QString data = QStringLiteral("<Pixdata name=\"pic.png\" encoding=\"%1\">%2</Pixdata>")
                                 .arg(encoding, QString::fromLatin1(stream.toBase64()));
        // The two kinds of failure are logged at different levels: a broken stream as critical, an
        // unknown encoding as a warning.
        QTest::ignoreMessage(
            encoding == QLatin1String("base64") ? QtCriticalMsg : QtWarningMsg, message.toUtf8().constData());
        // Nothing was stored, so the image falls back to a file of that name, which is not there.
        QTest::ignoreMessage(QtWarningMsg, "Embedded file \"pic.png\" missing. Trying actual file.");
        std::unique_ptr<Model> model = read(document(xml, data));
        QVERIFY(model);
        QVERIFY(model->objectList().first()->image().isNull());
        QCOMPARE(model->objectList().first()->filenameNode().data(), QStringLiteral("pic.png"));
    }

    // Comments are skipped silently, while stray text, unknown elements and an unknown embedded
    // format are each reported and passed over. Reading goes on after each of them, so the
    // Object-box at the end still becomes the one object.
    void childrenWalk()
    {
        QTest::ignoreMessage(QtCriticalMsg, "Can't convert the node to an element. Try to continue.");
        QTest::ignoreMessage(QtWarningMsg, "Unexpected \"Objects\" child: \"Object-star\"");
        QTest::ignoreMessage(QtWarningMsg, "Unexpected \"Quorvel-document\" child: \"Variables\"");
        QTest::ignoreMessage(QtCriticalMsg, "Unknown embedded file format: \"PNG\"");
        std::unique_ptr<Model> model
            = read("<Quorvel-document><!-- c --><Objects><!-- c -->stray<Object-star/><Object-box/></Objects>"
                   "<Variables/><Data><File name=\"a\" format=\"PNG\">x</File></Data></Quorvel-document>");
        QVERIFY(model);
        QCOMPARE(model->objectList().size(), 1);
        QVERIFY(model->tmplate()->isNull()); // no Template: the template of a new document
    }

    // Unlike an unknown element, a template that is present but cannot be parsed fails the whole
    // read and gives no model. A missing template does not, as childrenWalk() shows.
    void templateWithoutBrandFailsTheRead()
    {
        QTest::ignoreMessage(QtWarningMsg, "Error: missing name or brand/part attributes.");
        QTest::ignoreMessage(QtWarningMsg, "Unable to parse template");
        QCOMPARE(XmlLabelParser::readBuffer("<Quorvel-document><Objects><Object-box/></Objects>"
                                            "<Template part=\"X\"/></Quorvel-document>"),
            nullptr);
    }

    // A leading "./" is resolved against the project's folder and disappears from the stored
    // source: "./data.csv" becomes the folder's path followed by "data.csv".
    void mergeSources()
    {
        QTemporaryDir dir;
        QFile::copy(FixtureDir + QStringLiteral("/data.csv"), dir.filePath(QStringLiteral("data.csv")));
        const QString path = dir.filePath(QStringLiteral("p.quorvel"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "<Quorvel-document><Merge type=\"Text/Comma/Line1Keys\" src=\"./data.csv\"/></Quorvel-document>");
        // Flushes the buffered text to disk; the reader opens the file by its path and would
        // otherwise find it empty.
        file.close();
        std::unique_ptr<Model> model(XmlLabelParser::readFile(path));
        QVERIFY(model);
        QCOMPARE(model->merge()->source(), dir.filePath(QStringLiteral("data.csv")));
        QCOMPARE(model->merge()->recordList().size(), 1);

        // A kind this program cannot read is kept, and says so; it is not read as no merge data.
        model = read("<Quorvel-document><Merge type=\"Text/NoSuchKind\" src=\"x\"/></Quorvel-document>");
        QCOMPARE(model->merge()->id(), QStringLiteral("Text/NoSuchKind"));
        QVERIFY(model->merge()->recordList().isEmpty());
        QVERIFY2(model->merge()->lastError().contains(QLatin1String("\"Text/NoSuchKind\" is not available")),
            qPrintable(model->merge()->lastError()));
    }
};

// Starts a GUI application object, which Qt needs before fonts can be used to measure text. The
// moc include has to follow the class, because the class with Q_OBJECT is defined in this source
// file.
QTEST_MAIN(TestVersion3)
#include "tst_version3.moc"
