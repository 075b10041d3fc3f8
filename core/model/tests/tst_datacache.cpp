/*
 * Checks the store of images and SVG drawings that is gathered from a list of model objects or
 * filled by hand, and looked up by name. Rasters and drawings are kept apart, so one name may
 * stand in both. The first test covers what is gathered and which object wins, the second the
 * order and exactness of names.
 */
#include "model/DataCache.h"
#include "model/ModelBoxObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelTextObject.h"

#include <QTest>

#include <memory>

using namespace quorvel::model;

namespace {

const QByteArray SvgBytes = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' "
                            "height='10'/></svg>";

QImage solid(QColor color)
{
    QImage image(3, 3, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

} // namespace

class TstDataCache : public QObject
{
    Q_OBJECT

private slots:
    void collectsLiteralImageContent();
    void lookUpsAndOrder();
};

void TstDataCache::collectsLiteralImageContent()
{
    ModelBoxObject box;
    ModelTextObject text;
    // Text that merely looks like the name of an embedded image must not be gathered.
    text.setText(QStringLiteral("%image_x%"));
    ModelImageObject field;
    field.setFilenameNode(TextNode(true, QStringLiteral("logo")));
    ModelImageObject noContent;
    // A literal name whose file gives no content makes no entry.
    noContent.setFilenameNode(TextNode(false, QStringLiteral("/nowhere/missing.png")));
    {
        // The null entry in the list is passed over.
        const DataCache cache({ &box, &text, &field, &noContent, nullptr });
        QVERIFY(cache.imageNames().isEmpty());
        QVERIFY(cache.svgNames().isEmpty());
    }

    ModelImageObject first;
    first.setImage(QStringLiteral("logo.png"), solid(Qt::red));
    ModelImageObject second;
    second.setImage(QStringLiteral("logo.png"), solid(Qt::blue));
    ModelImageObject drawing;
    drawing.setSvg(QStringLiteral("art.svg"), SvgBytes);
    ModelImageObject pasted;
    // Set without a name, the image gets a generated one that starts with "%", which sorts before
    // "logo.png".
    pasted.setImage(solid(Qt::green));

    const DataCache cache({ &first, &box, &second, &drawing, &pasted });
    // One entry per name, the later object's content winning; SVG only where there is no raster.
    QCOMPARE(cache.imageNames(), QStringList({ pasted.filenameNode().data(), QStringLiteral("logo.png") }));
    // Blue is from the second object; the first one's red was replaced.
    QCOMPARE(cache.getImage(QStringLiteral("logo.png")).pixel(0, 0), qRgb(0, 0, 255));
    QCOMPARE(cache.svgNames(), QStringList({ QStringLiteral("art.svg") }));
    QCOMPARE(cache.getSvg(QStringLiteral("art.svg")), SvgBytes);
    QVERIFY(!cache.hasImage(QStringLiteral("art.svg")));
}

void TstDataCache::lookUpsAndOrder()
{
    DataCache cache;
    cache.addImage(QStringLiteral("b"), solid(Qt::red));
    cache.addImage(QStringLiteral("a"), solid(Qt::red));
    cache.addImage(QStringLiteral("B"), solid(Qt::red));
    // Sorted by character code, so capital B (66) precedes a (97).
    QCOMPARE(cache.imageNames(), QStringList({ "B", "a", "b" }));

    // Exact names only: no case folding, no path normalisation.
    QVERIFY(cache.hasImage(QStringLiteral("B")));
    QVERIFY(!cache.hasImage(QStringLiteral("./b")));
    QVERIFY(cache.getImage(QStringLiteral("c")).isNull());
    QVERIFY(cache.getSvg(QStringLiteral("b")).isEmpty());

    // One name may stand for an image and a drawing; adding again replaces.
    cache.addSvg(QStringLiteral("b"), SvgBytes);
    // Replaces the red image added above under the same name and leaves the drawing just added
    // alone.
    cache.addImage(QStringLiteral("b"), solid(Qt::blue));
    QVERIFY(cache.hasSvg(QStringLiteral("b")) && cache.hasImage(QStringLiteral("b")));
    QCOMPARE(cache.getImage(QStringLiteral("b")).pixel(0, 0), qRgb(0, 0, 255));
}

QTEST_MAIN(TstDataCache)
#include "tst_datacache.moc"
