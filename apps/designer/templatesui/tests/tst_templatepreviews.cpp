/*
 * Checks the drawing of templates at three levels: the outline computed by RollTemplatePath, the
 * pixels of a MiniPreviewPixmap and the graphics items in a SimplePreview scene. Templates come
 * either from onePage(), where round point sizes make the expected geometry easy to work out, or
 * from the fixtures, which need the database registered by initTestCase(). Pixel tests sample
 * spots well inside an area and compare with a tolerance, while scene tests gather items by type
 * with itemsOf() after the preview has been changed.
 */
#include "TemplateFixtures.h"

#include "templatesui/MiniPreviewPixmap.h"
#include "templatesui/RollTemplatePath.h"
#include "templatesui/SimplePreview.h"

#include "templates/FrameRect.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel;
using namespace quorvel::model;

namespace {

// A page of w x h points holding one label of lw x lh points at (x, y).
Template onePage(const QString &paperId, double w, double h, double x, double y, double lw, double lh,
    double rollWidth = 0)
{
    // rollWidth stays 0 for the sheets here; the roll test passes 60 together with the paper id
    // "roll".
    Template t(QStringLiteral("Test"), QStringLiteral("P"), QString(), paperId, Distance::pt(w), Distance::pt(h),
        Distance::pt(rollWidth));
    FrameRect frame(Distance::pt(lw), Distance::pt(lh), Distance(), Distance(), Distance(), QStringLiteral("0"));
    frame.addLayout(Layout(1, 1, Distance::pt(x), Distance::pt(y), Distance(), Distance()));
    t.addFrame(frame);
    return t;
}

// Accepts a difference of up to the tolerance in each colour channel, so 217 matches 214 to 220.
// Alpha must be exactly 255, which rejects pixels that are partly covered. Paper at 217 and label
// at 242 lie too far apart to be taken for each other.
bool near(QRgb a, const QColor &b, int tolerance = 3)
{
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance
        && qAbs(qBlue(a) - b.blue()) <= tolerance && qAlpha(a) == 255;
}

// qgraphicsitem_cast compares the item's type number, so a rectangle item is not returned as a
// path item. Ascending order puts the lowest item first, and siblings with equal Z values come in
// the order they were added, which previewItems() relies on.
template<class Item>
QList<Item *> itemsOf(QGraphicsScene *scene)
{
    QList<Item *> out;
    for (QGraphicsItem *item : scene->items(Qt::AscendingOrder)) {
        if (auto *typed = qgraphicsitem_cast<Item *>(item))
            out << typed;
    }
    return out;
}

} // namespace

class TestTemplatePreviews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Applies to the previews as well as the helpers: drawing a template that provokes any Qt
    // warning fails the test, unless the warning was announced with ignoreMessage().
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void rollPathSpansPastBothEnds();
    void rollPathOfOtherTemplateWarns();

    void thumbnailPaintsPaperAndLabels();
    void thumbnailOutlinesStayThinWhenEnlarged();
    void thumbnailOfRollLeavesRoomForTheStrip();
    void thumbnailOfNullTemplateIsEmpty();

    void previewOfNullTemplateIsEmpty();
    void previewSceneOfSheetAndRoll();
    void previewItems();
    void previewArrow_data();
    void previewArrow();

private:
    QTemporaryDir mRoot;
};

void TestTemplatePreviews::initTestCase()
{
    QVERIFY(mRoot.isValid());
    fixtures::isolate(mRoot, QStringLiteral("tst-templatepreviews"));
    fixtures::registerDatabase();
}

void TestTemplatePreviews::rollPathSpansPastBothEnds()
{
    // Page 100 x 200 pt, roll 60 pt: the strip is centred and reaches 0.07 H plus the 0.03 H
    // wave beyond both page ends.
    const Template roll = onePage(QStringLiteral("roll"), 100, 200, 20, 0, 60, 200, 60);
    const RollTemplatePath path(roll);
    const QRectF box = path.boundingRect();
    // The strip is centred on the page: (100 - 60) / 2 = 20 on the left and 20 + 60 = 80 on the
    // right.
    QCOMPARE(box.left(), 20.0);
    QCOMPARE(box.right(), 80.0);
    // With H = 200 the base line lies 0.07 x 200 = 14 beyond the page and the wave adds 0.03 x 200
    // = 6, giving -20 at the top and 220 at the bottom. The tolerance lets the curve miss its
    // crest slightly.
    QVERIFY(qAbs(box.top() - -20.0) < 0.2);
    QVERIFY(qAbs(box.bottom() - 220.0) < 0.2);
    QCOMPARE(path.elementAt(0).x, 20.0);
    // The path begins on the left end of the top base line, at -14, before the wave has moved away
    // from it.
    QCOMPARE(path.elementAt(0).y, -14.0);
    // Both wavy edges are one full period, in phase: the middle of each edge lies on its base line.
    QVERIFY(path.contains(QPointF(50, -13)));
    // The bottom base line is at 200 + 14 = 214, so 213 is inside the strip and 215 is outside.
    QVERIFY(path.contains(QPointF(50, 213)));
    QVERIFY(!path.contains(QPointF(50, 215)));
}

void TestTemplatePreviews::rollPathOfOtherTemplateWarns()
{
    const Template sheet = fixtures::tmplate(fixtures::monoRect);
    // Has to precede the construction of the path, which emits the warning; otherwise the pattern
    // set in init() fails the test.
    QTest::ignoreMessage(QtWarningMsg, "Not a \"Roll\" template type.");
    const RollTemplatePath path(sheet);
    // Computed all the same, from the roll width the template reports (none): a strip of no width.
    QCOMPARE(path.boundingRect().width(), 0.0);
    QVERIFY(qAbs(path.boundingRect().top() - -0.10 * sheet.pageHeight().pt()) < 0.5);
    // With a roll width of 0 the centring formula gives (width - 0) / 2, the middle of the page.
    QCOMPARE(path.boundingRect().left(), sheet.pageWidth().pt() / 2);
}

void TestTemplatePreviews::thumbnailPaintsPaperAndLabels()
{
    // A 400 x 800 pt page in 80 x 80 pixels: scale 79 / 800, the page centred across.
    const Template t = onePage(QStringLiteral("other"), 400, 800, 100, 200, 200, 400);
    const QImage image = MiniPreviewPixmap(t, 80, 80).toImage();
    QCOMPARE(image.size(), QSize(80, 80));

    // The page's height decides the scale, 79 / 800 = 0.09875 pixels per point, so the page
    // becomes 39.5 pixels wide and 79 high. That gives left = (80 - 39.5) / 2 = 20.25 and top =
    // 0.5.
    const double scale = 79.0 / 800;
    const double left = (80 / scale - 400) / 2 * scale;
    const double top = (80 / scale - 800) / 2 * scale;
    // Turns page points into a pixel. The label's centre (200, 400) becomes 20.25 + 19.75 = 40
    // across and 0.5 + 39.5 = 40 down. The sampled points keep clear of the outlines, whose colour
    // would spoil the comparison.
    const auto at = [&](double x, double y) { return image.pixel(int(left + x * scale), int(top + y * scale)); };

    QCOMPARE(qAlpha(image.pixel(2, 40)), 0);                  // left of the page
    QCOMPARE(qAlpha(image.pixel(77, 40)), 0);                 // right of the page
    QVERIFY(near(at(50, 100), QColor(217, 217, 217)));        // paper
    QVERIFY(near(at(200, 400), QColor(242, 242, 242)));       // label
    QVERIFY(near(at(200, 300), QColor(242, 242, 242)));
    QVERIFY(near(at(50, 700), QColor(217, 217, 217)));
}

void TestTemplatePreviews::thumbnailOutlinesStayThinWhenEnlarged()
{
    // 20 x 20 pt in 80 x 80 pixels: a point is about four pixels, the outlines stay one pixel.
    const Template t = onePage(QStringLiteral("other"), 20, 20, 5, 5, 10, 10);
    // The scale is 79 / 20 = 3.95. The paper's sides fall at 0.5 and 79.5 pixels, the label's at
    // 20.25 and 59.75, so pixel row 40 crosses four vertical lines and no horizontal one.
    const QImage image = MiniPreviewPixmap(t, 80, 80).toImage();
    int darkInRow = 0;
    for (int x = 0; x < 80; ++x) {
        const QRgb p = image.pixel(x, 40);
        // The limit of 180 lies below both the paper (217) and the label (242), so what is counted
        // is outline. Pixels that are not fully opaque, as at the paper's outer edge, are left
        // out.
        if (qAlpha(p) == 255 && qRed(p) < 180)
            ++darkInRow;
    }
    // Four crossings (paper and label, both sides), each at most two pixels with antialiasing.
    QVERIFY2(darkInRow >= 4 && darkInRow <= 8, qPrintable(QString::number(darkInRow)));
}

void TestTemplatePreviews::thumbnailOfRollLeavesRoomForTheStrip()
{
    // Roll 62 mm wide, page 100 mm high: the scale fits 1.2 x the page height, so the strip is
    // 79 x 62 / 120 pixels wide, centred.
    const Template tape = fixtures::tmplate(fixtures::rollerTape);
    QVERIFY(tape.isRoll());
    const QImage image = MiniPreviewPixmap(tape, 80, 80).toImage();
    // If nothing is painted both stay at -1, the width works out as 1 and the check against the
    // expected width fails.
    int first = -1;
    int last = -1;
    for (int x = 0; x < 80; ++x) {
        if (qAlpha(image.pixel(x, 40)) > 0) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    // 79 x 62 / 120 is about 40.8 pixels. Two pixels of tolerance allow for antialiased edges,
    // which count as painted as soon as their alpha is above zero.
    const double expected = 79.0 * 62 / 120;
    QVERIFY2(qAbs((last - first + 1) - expected) <= 2, qPrintable(QStringLiteral("%1..%2").arg(first).arg(last)));
    // 39.5 is the middle of the pixel indices 0 to 79.
    QVERIFY(qAbs((first + last) / 2.0 - 39.5) <= 1.5);
    // The strip runs from top to bottom with its torn ends inside the pixmap.
    QVERIFY(qAlpha(image.pixel(40, 3)) > 0);
    QVERIFY(qAlpha(image.pixel(40, 76)) > 0);
    QCOMPARE(qAlpha(image.pixel(40, 0)), 0);
}

void TestTemplatePreviews::thumbnailOfNullTemplateIsEmpty()
{
    const QImage image = MiniPreviewPixmap(Template(), 80, 80).toImage();
    // A null template still gives a pixmap of the requested size, fully transparent, so a caller
    // can use it like any other thumbnail.
    QCOMPARE(image.size(), QSize(80, 80));
    // Every seventh pixel in both directions gives a grid of 12 x 12 samples, enough to notice any
    // area that was painted.
    for (int y = 0; y < 80; y += 7)
        for (int x = 0; x < 80; x += 7)
            QCOMPARE(qAlpha(image.pixel(x, y)), 0);
}

void TestTemplatePreviews::previewOfNullTemplateIsEmpty()
{
    SimplePreview preview;
    preview.resize(300, 300);
    QCOMPARE(preview.scene()->sceneRect(), QRectF(0, 0, 0, 0));
    QVERIFY(preview.scene()->items().isEmpty());

    // A template and back to null empties the scene; resizing never refits an empty scene.
    preview.setTemplate(fixtures::tmplate(fixtures::monoRect));
    QVERIFY(!preview.scene()->items().isEmpty());
    preview.setTemplate(Template());
    QVERIFY(preview.scene()->items().isEmpty());
    QCOMPARE(preview.scene()->sceneRect(), QRectF(0, 0, 0, 0));
    // Taken after the scene was emptied. Fitting an empty rectangle has no sensible scale, so the
    // transform must stay exactly as it is here.
    const QTransform before = preview.transform();
    preview.resize(500, 200);
    // A hidden widget gets its resize event when it is shown, so without show() the resize would
    // go untested.
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QCOMPARE(preview.transform(), before);
}

void TestTemplatePreviews::previewSceneOfSheetAndRoll()
{
    SimplePreview preview;
    preview.resize(400, 400);

    const Template sheet = fixtures::tmplate(fixtures::monoRect);
    const double w = sheet.pageWidth().pt();
    const double h = sheet.pageHeight().pt();
    preview.setTemplate(sheet);
    const QRectF rect = preview.scene()->sceneRect();
    // A margin of 5 percent surrounds the page on every side, which makes the scene 1 + 2 x 0.05 =
    // 1.1 times the page in both directions.
    QVERIFY(qAbs(rect.left() + 0.05 * w) < 1e-6);
    QVERIFY(qAbs(rect.top() + 0.05 * h) < 1e-6);
    QVERIFY(qAbs(rect.width() - 1.1 * w) < 1e-6);
    QVERIFY(qAbs(rect.height() - 1.1 * h) < 1e-6);

    // A roll: the scene starts 0.16 H above the page and is 1.32 H high.
    const Template tape = fixtures::tmplate(fixtures::rollerTape);
    const double tapeH = tape.pageHeight().pt();
    preview.setTemplate(tape);
    const QRectF rollRect = preview.scene()->sceneRect();
    // The torn strip is 1.2 H high, and the same 5 percent margins around it give 1.1 x 1.2 = 1.32
    // H. Above the page that is 0.10 H of strip plus 0.06 H of margin, 0.16 H together.
    QVERIFY(qAbs(rollRect.top() + 0.16 * tapeH) < 1e-6);
    QVERIFY(qAbs(rollRect.height() - 1.32 * tapeH) < 1e-6);

    // The view is fitted to the scene, keeping the aspect ratio, and refitted on resize.
    const double fitted = preview.transform().m11();
    // Equal horizontal and vertical scales mean that the page is not distorted.
    QVERIFY(qAbs(preview.transform().m11() - preview.transform().m22()) < 1e-9);
    preview.resize(800, 800);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    // Waits for the resize to be handled. The factor 1.5 stays below the doubling of the view's
    // sides, so it proves the refit without depending on exact frame sizes.
    QTRY_VERIFY(preview.transform().m11() > fitted * 1.5);
}

void TestTemplatePreviews::previewItems()
{
    SimplePreview preview;
    const Template sheet = fixtures::tmplate(fixtures::monoRect);
    preview.setTemplate(sheet);

    const QList<QGraphicsRectItem *> papers = itemsOf<QGraphicsRectItem>(preview.scene());
    QCOMPARE(papers.size(), 1);
    QCOMPARE(papers[0]->rect(), QRectF(0, 0, sheet.pageWidth().pt(), sheet.pageHeight().pt()));
    QCOMPARE(papers[0]->brush().color(), QColor(242, 242, 242));
    // A cosmetic pen keeps its width in pixels whatever the view's scale, so refitting the view
    // does not thicken the outline.
    QVERIFY(papers[0]->pen().isCosmetic());
    // The cast yields null both for a missing effect and for one of another type, hence the check
    // before the shadow is used.
    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(papers[0]->graphicsEffect());
    QVERIFY(shadow);
    QCOMPARE(shadow->color(), QColor(64, 64, 64));
    QCOMPARE(shadow->offset(), QPointF(3, 3));
    QCOMPARE(shadow->blurRadius(), 12.0);

    const QList<QGraphicsPathItem *> labels = itemsOf<QGraphicsPathItem>(preview.scene());
    // Layout 3 x 7 gives 21 labels, each a path item of its own.
    QCOMPARE(labels.size(), 21);
    const QList<Point> origins = sheet.frame()->getOrigins();
    for (int i = 0; i < labels.size(); ++i) {
        // Pairs label i with origin i, which holds as long as the preview adds its labels in the
        // order of getOrigins().
        QCOMPARE(labels[i]->pos(), QPointF(origins[i].x().pt(), origins[i].y().pt()));
        QCOMPARE(labels[i]->pen().color(), QColor(128, 128, 255));
        QVERIFY(labels[i]->pen().isCosmetic());
        QCOMPARE(labels[i]->pen().widthF(), 2.0);
        QCOMPARE(labels[i]->brush().color(), QColor(Qt::white));
    }
    QVERIFY(itemsOf<QGraphicsSimpleTextItem>(preview.scene()).isEmpty());

    // A roll's paper is its torn strip.
    preview.setTemplate(fixtures::tmplate(fixtures::rollerTape));
    QVERIFY(itemsOf<QGraphicsRectItem>(preview.scene()).isEmpty());
    // The strip is a path item like the labels, so the two items are the strip and a single label.
    QCOMPARE(itemsOf<QGraphicsPathItem>(preview.scene()).size(), 2);
}

void TestTemplatePreviews::previewArrow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("rotate");
    QTest::newRow("wide label") << fixtures::monoRect << false;
    QTest::newRow("wide label rotated") << fixtures::monoRect << true;
    QTest::newRow("square label") << fixtures::acmeSquare << false;
    QTest::newRow("square label rotated") << fixtures::acmeSquare << true;
}

void TestTemplatePreviews::previewArrow()
{
    QFETCH(QString, name);
    QFETCH(bool, rotate);
    const Template t = fixtures::tmplate(name);
    const Frame *frame = t.frame();
    const double w = frame->w().pt();
    const double h = frame->h().pt();
    // Arrow and text are sized from the label's shorter side, so turning them by 90 degrees does
    // not make them outgrow it. For m = 100 the tip lies 35 above the centre, the pen is 8.75 wide
    // and the text has 15 points.
    const double m = qMin(w, h);
    const Point first = frame->getOrigins().first();
    // The arrow belongs to the first label alone; the other labels stay plain.
    const QPointF centre(first.x().pt() + w / 2, first.y().pt() + h / 2);

    SimplePreview preview;
    preview.setTemplate(t);
    preview.setShowArrow(true);
    // Set after the arrow was switched on, so the test also covers turning an arrow that is
    // already there. The items are looked up afterwards, when the scene has its final content.
    preview.setRotate(rotate);

    QGraphicsPathItem *arrow = nullptr;
    for (QGraphicsPathItem *item : itemsOf<QGraphicsPathItem>(preview.scene())) {
        // The arrow is a stroke without a fill, while the labels are filled white; the missing
        // brush is what tells them apart.
        if (item->brush().style() == Qt::NoBrush)
            arrow = item;
    }
    QVERIFY(arrow);
    QCOMPARE(arrow->pos(), centre);
    QCOMPARE(arrow->rotation(), rotate ? -90.0 : 0.0);
    QCOMPARE(arrow->pen().color(), QColor(192, 192, 255, 128));
    QVERIFY(qAbs(arrow->pen().widthF() - 0.25 * 0.35 * m) < 1e-9);
    QCOMPARE(arrow->pen().capStyle(), Qt::FlatCap);
    QCOMPARE(arrow->pen().joinStyle(), Qt::MiterJoin);
    // The tip points up in the arrow's own coordinates.
    QVERIFY(qAbs(arrow->path().boundingRect().top() - -0.35 * m) < 1e-9);

    const QList<QGraphicsSimpleTextItem *> texts = itemsOf<QGraphicsSimpleTextItem>(preview.scene());
    QCOMPARE(texts.size(), 1);
    QGraphicsSimpleTextItem *text = texts.first();
    QCOMPARE(text->text(), QStringLiteral("Up"));
    // Font sizes are whole points, so the fraction is cut off: a shorter side of 108 points gives
    // 16.2 and thus 16.
    QCOMPARE(text->font().pointSize(), int(0.15 * m));
    QCOMPARE(text->font().weight(), QFont::Bold);
    const double b = text->boundingRect().width();
    if (rotate) {
        QCOMPARE(text->rotation(), -90.0);
        // At -90 degrees the text runs upwards from its position. Starting b / 2 below the centre
        // therefore centres it vertically, and the gap of 0.125 m goes to the right, the tail side
        // of an arrow that now points left.
        QCOMPARE(text->pos(), QPointF(centre.x() + 0.125 * m, centre.y() + b / 2));
    } else {
        QCOMPARE(text->rotation(), 0.0);
        QCOMPARE(text->pos(), QPointF(centre.x() - b / 2, centre.y() + 0.125 * m));
    }
    // Arrow and text lie on top of everything else.
    const QList<QGraphicsItem *> all = preview.scene()->items(Qt::AscendingOrder);
    // Ascending order puts the topmost item last. The cast gives both sides of the comparison the
    // same pointer type.
    QCOMPARE(all.last(), static_cast<QGraphicsItem *>(text));

    preview.setShowArrow(false);
    // The items are gathered afresh because the earlier pointers may no longer be valid once the
    // arrow is switched off.
    QVERIFY(itemsOf<QGraphicsSimpleTextItem>(preview.scene()).isEmpty());
}

QTEST_MAIN(TestTemplatePreviews)
#include "tst_templatepreviews.moc"
