/*
 * Exercises the SVG import plug-in through IImportPlugin, on drawings from the test data directory
 * and on files made during the run in a temporary directory. The successful imports check physical
 * size, preview size, pixels and metadata; the refused ones check that exactly one error comes
 * back and nothing else. The gzip helper produces compressed drawings, damaged ones and ones that
 * inflate past the limit. The tests share one loaded plug-in, and the last one reads its log, so
 * it also covers the imports made before it.
 */
#include "HostedPlugin.h"

#include <talv/plugins/IImportPlugin.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <zlib.h>

using talv::plugins::IImportPlugin;
using talv::plugins::ImportedAsset;
using talv::plugins::ImportResult;
using talv::plugins::ImportSettings;
using HostedPlugin = talv::plugins::testing::HostedPlugin<>;

namespace {

const QString pluginId = QStringLiteral("com.talv.plugins.import.svg");
// The %1 stays open here and each test fills in the path it imported.
const QString tooLargeText = QStringLiteral("SVG file is too large to import (over 64 MiB): %1");
// Has the value of SvgImportPlugin::maximumFileSize, repeated because the plug-in is reached only
// through its interface. Change the two together, or the limit tests miss the boundary.
constexpr qint64 sizeLimit = 64 * 1024 * 1024;

// TALV_TEST_DATA_DIR has to be a string literal set by the build, since it is joined to "/" at
// compile time.
QString fixture(const char *name)
{
    return QStringLiteral(TALV_TEST_DATA_DIR "/") + QLatin1String(name);
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Compresses in one call and returns an empty array on any zlib failure, so a caller would then
// write an empty file and see its import check fail.
QByteArray gzip(const QByteArray &plain)
{
    z_stream stream {};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own
    // wrapper.
    if (deflateInit2(&stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    // deflateBound gives the largest size the output can reach, so a single deflate call with
    // Z_FINISH is enough. It needs the initialised stream, hence the order.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(plain.size()))), Qt::Uninitialized);
    // zlib declares its input pointer without const but does not write through it.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(plain.constData()));
    stream.avail_in = uInt(plain.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int status = deflate(&stream, Z_FINISH);
    // Cuts away the unused, uninitialised end of the buffer. total_out is read before the stream
    // is released.
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return status == Z_STREAM_END ? out : QByteArray();
}

// Every pixel of the image has this alpha.
bool allAlpha(const QImage &image, int alpha)
{
    // An image without pixels passes as well, so the size of the preview has to be checked
    // elsewhere, as measures does.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != alpha)
                return false;
        }
    }
    return true;
}

// A failed check here leaves only this helper; the calling test is marked as failed and continues.
void verifyFailure(const ImportResult &result, const QString &error)
{
    QVERIFY(!result.success);
    QCOMPARE(result.errors, QStringList { error });
    QVERIFY(result.warnings.isEmpty());
    QVERIFY(result.assets.isEmpty());
    QVERIFY(result.metadata.isEmpty());
}

} // namespace

// Slots run in the order they are declared. nothingIsLogged stands last on purpose of its check:
// the plug-in instance is shared, so its log spans the earlier tests too.
class SvgImportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void measures_data();
    void measures();
    void physicalSize_data();
    void physicalSize();
    void importsTheFileAsItIs();
    void settingsAreNotRead();
    void failures_data();
    void failures();
    void compressedArtwork();
    void sizeLimits();
    void nothingIsLogged();

private:
    ImportResult import(const QString &path, const ImportSettings &settings = ImportSettings())
    {
        // initTestCase has verified this pointer, and Qt Test runs no other test when that slot
        // fails.
        return m_plugin.as<IImportPlugin>()->importFile(path, settings);
    }

    QTemporaryDir m_dir;
    HostedPlugin m_plugin { pluginId };
};

// Runs once before the other tests. A failure here stops the whole run, with the loader's own
// error text as the message.
void SvgImportTest::initTestCase()
{
    QVERIFY2(m_plugin.isLoaded(), qPrintable(m_plugin.entry.error));
    QVERIFY(m_plugin.as<IImportPlugin>());
    QCOMPARE(m_plugin.as<IImportPlugin>()->supportedFormats(), QStringList { QStringLiteral("SVG") });
    QVERIFY(m_dir.isValid());
}

void SvgImportTest::measures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSizeF>("sizeMm");
    QTest::addColumn<QSize>("preview");
    QTest::addColumn<QRectF>("viewBox");
    QTest::addColumn<QSize>("defaultSize");

    // A view box with an area wins over width and height; a unit is a point.
    QTest::newRow("view box") << fixture("badge.svg") << QSizeF(35.2778, 17.6389) << QSize(200, 100)
                              << QRectF(0, 0, 100, 50) << QSize(400, 200);
    // Each preview side is limited on its own.
    QTest::newRow("long artwork") << fixture("banner.svg") << QSizeF(705.5556, 176.3889) << QSize(1024, 1000)
                                  << QRectF(0, 0, 2000, 500) << QSize(2000, 500);
    QTest::newRow("width and height only") << fixture("sized.svg") << QSizeF(25.4, 12.7) << QSize(144, 72)
                                           << QRectF(0, 0, 72, 36) << QSize(72, 36);
    // With nothing to measure, the size is 25 x 25 mm, which gives 25 x 144 / 25.4 = 141.7,
    // rounded to 142 pixels.
    QTest::newRow("no size at all") << fixture("empty.svg") << QSizeF(25, 25) << QSize(142, 142) << QRectF()
                                    << QSize(0, 0);
}

void SvgImportTest::measures()
{
    QFETCH(QString, file);
    QFETCH(QSizeF, sizeMm);
    QFETCH(QSize, preview);
    QFETCH(QRectF, viewBox);
    QFETCH(QSize, defaultSize);

    const ImportResult result = import(file);
    QVERIFY(result.success);
    QCOMPARE(result.assets.size(), 1);
    const ImportedAsset &asset = result.assets.first();
    // The table holds millimetres rounded to four decimals, so they are compared with a tolerance
    // and not exactly.
    QVERIFY(qAbs(asset.sizeMm.width() - sizeMm.width()) < 1e-3);
    QVERIFY(qAbs(asset.sizeMm.height() - sizeMm.height()) < 1e-3);
    QCOMPARE(asset.preview.size(), preview);
    QCOMPARE(asset.preview.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(asset.metadata.value(QStringLiteral("viewBox")).toRectF(), viewBox);
    QCOMPARE(asset.metadata.value(QStringLiteral("defaultWidthPx")).toInt(), defaultSize.width());
    QCOMPARE(asset.metadata.value(QStringLiteral("defaultHeightPx")).toInt(), defaultSize.height());
}

// A root element whose width and height are both in physical units gives the artwork that
// size; any other width or height leaves the view box rule, one user unit a point.
void SvgImportTest::physicalSize_data()
{
    QTest::addColumn<QByteArray>("root"); // the attributes of the root element
    QTest::addColumn<QSizeF>("sizeMm");
    QTest::addColumn<QSize>("preview");

    // 10 mm is 10 x 144 / 25.4 = 56.7, so 57 pixels. By the view box alone it would be 20.
    QTest::newRow("millimetres") << QByteArray(R"(width="10mm" height="10mm" viewBox="0 0 10 10")")
                                 << QSizeF(10, 10) << QSize(57, 57);
    // The view box is square, but the physical width and height decide, so the artwork is twice as
    // wide as it is high.
    QTest::newRow("centimetres over another box")
        << QByteArray(R"(width="5cm" height="2.5cm" viewBox="0 0 100 100")") << QSizeF(50, 25)
        << QSize(283, 142);
    QTest::newRow("inches, no view box")
        << QByteArray(R"(width="1in" height=".5in")") << QSizeF(25.4, 12.7) << QSize(144, 72);
    // 72 points are one inch, and 3 picas of 12 points each are half an inch.
    QTest::newRow("points and picas") << QByteArray(R"(width="72pt" height="3pc" viewBox="0 0 7 7")")
                                      << QSizeF(25.4, 12.7) << QSize(144, 72);
    // Blanks around the value are allowed, and 1.5e1 is read as 15 although an "e" could also
    // begin a unit.
    QTest::newRow("blanks and an exponent")
        << QByteArray(R"(width=" 1.5e1mm " height="20mm")") << QSizeF(15, 20) << QSize(85, 113);
    QTest::newRow("mixed units") << QByteArray(R"(width="1in" height="10mm" viewBox="0 0 10 10")")
                                 << QSizeF(25.4, 10) << QSize(144, 57);

    // Ten user units as points are 3.5278 mm, or 20 preview pixels. The rows below all come back
    // to this, because at least one of their sides is not a usable physical length.
    const QSizeF viewBoxRule(10 * 25.4 / 72, 10 * 25.4 / 72);
    QTest::newRow("pixels") << QByteArray(R"(width="10px" height="10px" viewBox="0 0 10 10")") << viewBoxRule
                            << QSize(20, 20);
    // Had the 40 been used as points, the preview would be 80 x 80.
    QTest::newRow("no units") << QByteArray(R"(width="40" height="40" viewBox="0 0 10 10")") << viewBoxRule
                              << QSize(20, 20);
    // One physical side is not enough; the 10 mm are then ignored too, and both sides follow the
    // view box.
    QTest::newRow("only the width physical")
        << QByteArray(R"(width="10mm" height="40" viewBox="0 0 10 10")") << viewBoxRule << QSize(20, 20);
    QTest::newRow("percent") << QByteArray(R"(width="100%" height="10mm" viewBox="0 0 10 10")") << viewBoxRule
                             << QSize(20, 20);
    QTest::newRow("font-relative") << QByteArray(R"(width="2em" height="2em" viewBox="0 0 10 10")")
                                   << viewBoxRule << QSize(20, 20);
    // A length of zero has a physical unit but gives no usable size, so it counts as if it were
    // not physical.
    QTest::newRow("zero") << QByteArray(R"(width="0mm" height="10mm" viewBox="0 0 10 10")") << viewBoxRule
                          << QSize(20, 20);
    QTest::newRow("not a number") << QByteArray(R"(width="mm" height="10mm" viewBox="0 0 10 10")")
                                  << viewBoxRule << QSize(20, 20);
}

void SvgImportTest::physicalSize()
{
    QFETCH(QByteArray, root);
    QFETCH(QSizeF, sizeMm);
    QFETCH(QSize, preview);

    // The XML declaration and the comment stand before the root element, so the size has to be
    // found past them and not at the first tag.
    const QByteArray svg = "<?xml version=\"1.0\"?>\n<!-- a 10 x 10 unit square -->\n"
                           "<svg xmlns=\"http://www.w3.org/2000/svg\" "
        + root + "><rect width=\"10\" height=\"10\" fill=\"#000\"/></svg>\n";
    // Each row is imported plain and compressed, and both must measure the same. The two files are
    // overwritten by every row, as opening for writing truncates them.
    for (const bool compressed : { false, true }) {
        const QString path
            = m_dir.filePath(compressed ? QStringLiteral("art.svgz") : QStringLiteral("art.svg"));
        QVERIFY(writeFile(path, compressed ? gzip(svg) : svg));
        const ImportResult result = import(path);
        QVERIFY2(result.success, qPrintable(result.errors.join(QLatin1Char('\n'))));
        const ImportedAsset &asset = result.assets.first();
        QVERIFY2(qAbs(asset.sizeMm.width() - sizeMm.width()) < 1e-3
                && qAbs(asset.sizeMm.height() - sizeMm.height()) < 1e-3,
            qPrintable(QStringLiteral("%1 x %2 mm").arg(asset.sizeMm.width()).arg(asset.sizeMm.height())));
        QCOMPARE(asset.preview.size(), preview);
    }
}

void SvgImportTest::importsTheFileAsItIs()
{
    const QString path = fixture("badge.svg");
    const ImportResult result = import(path);
    QVERIFY(result.success);
    QVERIFY(result.errors.isEmpty() && result.warnings.isEmpty());
    QCOMPARE(result.metadata, (QVariantMap { { QStringLiteral("assetCount"), 1 } }));

    const ImportedAsset &asset = result.assets.first();
    QCOMPARE(asset.name, QStringLiteral("badge.svg"));
    QCOMPARE(asset.kind, QStringLiteral("SVG"));
    QCOMPARE(asset.data, readAll(path));
    QVERIFY(asset.warnings.isEmpty());
    QCOMPARE(asset.metadata.value(QStringLiteral("sourcePath")).toString(), path);
    // Fixes the number of entries, so a key added to the metadata has to be added to this test as
    // well.
    QCOMPARE(asset.metadata.size(), 4);

    // The blue square fills the left half of the 200 x 100 preview; the rest stays transparent.
    QCOMPARE(asset.preview.pixelColor(50, 50), QColor(Qt::blue));
    QCOMPARE(asset.preview.pixelColor(5, 95), QColor(Qt::blue));
    // Starts at column 102 instead of 100, so that antialiasing at the edge of the square cannot
    // disturb the check; 98 columns remain up to 200.
    QVERIFY(allAlpha(asset.preview.copy(102, 0, 98, 100), 0));

    // An empty document previews as a fully transparent image.
    QVERIFY(allAlpha(import(fixture("empty.svg")).assets.first().preview, 0));
}

void SvgImportTest::settingsAreNotRead()
{
    const QString path = fixture("banner.svg");
    const ImportResult plain = import(path);
    ImportSettings settings;
    settings.format = QStringLiteral("PDF");
    // These are the options of the PDF import. If they were read, a budget of one pixel would
    // visibly shrink the 1024 x 1000 preview of this drawing.
    settings.options = { { QStringLiteral("dpi"), 1200 }, { QStringLiteral("maxPixels"), 1 },
        { QStringLiteral("pageIndex"), 3 } };
    const ImportResult other = import(path, settings);
    QVERIFY(plain.success && other.success);
    const ImportedAsset &a = plain.assets.first();
    const ImportedAsset &b = other.assets.first();
    QCOMPARE(b.name, a.name);
    QCOMPARE(b.data, a.data);
    QCOMPARE(b.sizeMm, a.sizeMm);
    QCOMPARE(b.preview, a.preview);
    QCOMPARE(b.metadata, a.metadata);
    QCOMPARE(other.metadata, plain.metadata);
}

void SvgImportTest::failures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("error");

    // The bare names are placed in the temporary directory by failures, which also fills in %1.
    // Nothing creates missing.svg.
    QTest::newRow("missing") << QStringLiteral("missing.svg") << QStringLiteral("Cannot open SVG file: %1");
    QTest::newRow("folder") << QStringLiteral("folder.svg") << QStringLiteral("Cannot open SVG file: %1");
    QTest::newRow("pipe") << QStringLiteral("pipe.svg") << QStringLiteral("Cannot open SVG file: %1");
    QTest::newRow("device") << QStringLiteral("/dev/zero") << QStringLiteral("Cannot open SVG file: %1");
    QTest::newRow("text") << fixture("notes.txt") << QStringLiteral("Invalid SVG file: %1");
    QTest::newRow("truncated") << fixture("truncated.svg") << QStringLiteral("Invalid SVG file: %1");
    QTest::newRow("empty file") << QStringLiteral("zero.svg") << QStringLiteral("Invalid SVG file: %1");
}

void SvgImportTest::failures()
{
    QFETCH(QString, path);
    QFETCH(QString, error);

    // The device and the fixtures pass through unchanged because they are absolute; this needs
    // TALV_TEST_DATA_DIR to be an absolute path.
    if (!path.startsWith(QLatin1Char('/')))
        path = m_dir.filePath(path);
    // Matching by the end of the path works because the directory has already been put in front.
    // "/dev/zero" does not end in "zero.svg", so the device is left alone.
    if (path.endsWith(QLatin1String("folder.svg")))
        QVERIFY(QDir().mkpath(path));
    else if (path.endsWith(QLatin1String("pipe.svg")))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (path.endsWith(QLatin1String("zero.svg")))
        QVERIFY(writeFile(path, QByteArray()));
    verifyFailure(import(path), error.arg(path));
}

void SvgImportTest::compressedArtwork()
{
    // Compressed artwork imports as the compressed bytes, measured from the document inside.
    const QString packed = m_dir.filePath(QStringLiteral("badge.svgz"));
    // Kept in a variable because the asset must hold these same compressed bytes, not the inflated
    // drawing.
    const QByteArray compressed = gzip(readAll(fixture("badge.svg")));
    QVERIFY(writeFile(packed, compressed));
    const ImportResult result = import(packed);
    QVERIFY(result.success);
    QCOMPARE(result.assets.first().data, compressed);
    QCOMPARE(result.assets.first().preview.size(), QSize(200, 100));

    const QString damaged = m_dir.filePath(QStringLiteral("damaged.svgz"));
    // Half of the stream never reaches its end marker, so it counts as damaged and not as a
    // shorter document.
    QVERIFY(writeFile(damaged, compressed.left(compressed.size() / 2)));
    verifyFailure(import(damaged), QStringLiteral("Invalid SVG file: %1").arg(damaged));

    // A document compressed twice would be inflated a second time by the renderer, unbounded.
    const QString twice = m_dir.filePath(QStringLiteral("twice.svgz"));
    QVERIFY(writeFile(twice, gzip(compressed)));
    verifyFailure(import(twice), QStringLiteral("Invalid SVG file: %1").arg(twice));

    // A small file that inflates past the limit is refused before the renderer sees it.
    QByteArray inflated = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><!--";
    // The padding alone fills the limit, and the markup around it takes the inflated document past
    // it.
    inflated.append(QByteArray(sizeLimit, ' '));
    inflated.append("--></svg>");
    const QString bomb = m_dir.filePath(QStringLiteral("bomb.svgz"));
    QVERIFY(writeFile(bomb, gzip(inflated)));
    // Shows that the compressed file is far below the limit, so the refusal checked next can only
    // come from its inflated size.
    QVERIFY(QFileInfo(bomb).size() < 1024 * 1024);
    verifyFailure(import(bomb), tooLargeText.arg(bomb));
}

void SvgImportTest::sizeLimits()
{
    // A file of exactly the limit is read (blanks after the root element are still a document);
    // one byte more is refused before it is read.
    QByteArray atLimitBytes = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"></svg>";
    // The padding is the limit less the length of the markup, which makes the file exactly 64 MiB.
    atLimitBytes.append(QByteArray(sizeLimit - atLimitBytes.size(), ' '));
    const QString atLimit = m_dir.filePath(QStringLiteral("at-limit.svg"));
    QVERIFY(writeFile(atLimit, atLimitBytes));
    const ImportResult read = import(atLimit);
    QVERIFY(read.success);
    QCOMPARE(read.assets.first().data.size(), sizeLimit);

    const QString overLimit = m_dir.filePath(QStringLiteral("over-limit.svg"));
    QFile file(overLimit);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // resize extends the new file to one byte over the limit without writing content, which is
    // enough because the size alone decides.
    QVERIFY(file.resize(sizeLimit + 1));
    file.close();
    verifyFailure(import(overLimit), tooLargeText.arg(overLimit));
}

void SvgImportTest::nothingIsLogged()
{
    import(fixture("badge.svg"));
    import(fixture("notes.txt"));
    // One import that succeeds and one that is refused add no line. The list holds just the
    // message from initialisation, so the earlier tests must not have logged anything either.
    QCOMPARE(m_plugin.logger.lines(), QStringList { QStringLiteral("INFO  SVG import plugin initialized.") });
}

// Creates the application object and then runs the tests. The moc output is included below because
// the Q_OBJECT class lives in this source file.
QTEST_MAIN(SvgImportTest)
#include "tst_svg_import.moc"
