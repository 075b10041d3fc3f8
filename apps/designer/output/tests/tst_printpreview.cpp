/*
 * Checks what the preview's graphics scene holds for a page renderer, and when the printer monitor
 * polls and signals. Each preview test builds a document in memory, puts a page renderer on it and
 * hands that to the preview, which fills its scene; the items are then fetched by type and
 * measured in points. The document is declared before the renderer and the renderer before the
 * preview, so that they are destroyed in the opposite order of use. The monitor tests pass a
 * function of their own as the source of printer names, which lets them change the list or hold a
 * poll open.
 */
#include "OutputTestKit.h"
#include "PrepressTestDocuments.h"

#include "output/Preview.h"
#include "output/PrinterMonitor.h"

#include "merge/Factory.h"
#include "merge/Merge.h"
#include "merge/TextKinds.h"
#include "model/LabelRun.h"
#include "model/PageRenderer.h"
#include "templates/FrameContinuous.h"
#include "templates/Layout.h"

#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace quorvel;
using namespace prepresstest;

namespace {

// Gathers the scene's items of one class, lowest in the stacking order first, so an index is a
// position in that order. A path item, a text item and a rectangle item are sibling classes, and
// the cast therefore never takes one for another.
template<typename T> QList<T *> itemsOf(const Preview &preview)
{
    QList<T *> found;
    const QList<QGraphicsItem *> items = preview.scene()->items(Qt::AscendingOrder);
    for (QGraphicsItem *item : items) {
        if (auto *typed = dynamic_cast<T *>(item))
            found.append(typed);
    }
    return found;
}

} // namespace

class TestPrintPreview : public QObject
{
    Q_OBJECT

private slots:
    // Documents note their templates among the recent ones; that stays out of the real settings.
    void initTestCase()
    {
        // Runs before the other slots, as Qt Test calls initTestCase first; the merge kinds must
        // be registered before a test asks the factory for a merge.
        outputtest::isolateUserData();
        merge::Factory::init();
    }

    void labelsOutlinedAndNumbered()
    {
        // Two labels across and five down make the ten outlines and ten numbers expected below.
        auto model = document(rectSheet(50, 30, 2, 5, 2, 5));
        model::PageRenderer renderer(model.get());
        Preview preview;
        preview.setRenderer(&renderer);

        // Label outlines are the path items with the frame's shape (the paper is a rectangle).
        const QList<QGraphicsPathItem *> outlines = itemsOf<QGraphicsPathItem>(preview);
        QCOMPARE(outlines.size(), 10);
        const QList<QGraphicsSimpleTextItem *> numbers = itemsOf<QGraphicsSimpleTextItem>(preview);
        QCOMPARE(numbers.size(), 10);
        // Outline i, number i and origin i are compared by the same index, so the preview must add
        // its items in the order in which the frame lists its origins.
        const QList<model::Point> origins = model->frame()->getOrigins();
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(numbers.at(i)->text(), QString::number(i + 1));
            QCOMPARE(outlines.at(i)->pos(), QPointF(origins.at(i).x().pt(), origins.at(i).y().pt()));
            // Centred on its label.
            const QPointF centre = numbers.at(i)->mapToScene(numbers.at(i)->boundingRect().center());
            QVERIFY(qAbs(centre.x() - (origins.at(i).x().pt() + mm(25).pt())) < 0.01);
            QVERIFY(qAbs(centre.y() - (origins.at(i).y().pt() + mm(15).pt())) < 0.01);
        }
        // Numbers run across before down: labels 1 and 2 stand in the same row.
        QCOMPARE(numbers.at(1)->pos().y(), numbers.at(0)->pos().y());
        // min(141.7, 85.0) / 2 = 42.5 points, truncated.
        QCOMPARE(numbers.at(0)->font().pointSizeF(), 42.0);
        QCOMPARE(numbers.at(0)->font().bold(), true);
        QVERIFY(itemsOf<QGraphicsPixmapItem>(preview).isEmpty());

        const QRectF page = renderer.pageRect();
        // The scene is the page with a margin of 5 % on every side: it starts at -0.05 of the
        // width and is 1 + 2 * 0.05 = 1.1 widths wide, and likewise in height.
        QCOMPARE(preview.scene()->sceneRect(),
            QRectF(-0.05 * page.width(), -0.05 * page.height(), 1.1 * page.width(), 1.1 * page.height()));

        // Taking the renderer away must empty the scene, paper included, and not leave the last
        // page on show.
        preview.setRenderer(nullptr);
        QVERIFY(preview.scene()->items().isEmpty());
    }

    void numberSizeFollowsTheLabel_data()
    {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("pointSize");
        QTest::newRow("40 x 30") << 40.0 << 30.0 << 15.0;
        // Half of 25 is 12.5, which tells truncation from rounding up: the size must be 12.
        QTest::newRow("25 x 25") << 25.0 << 25.0 << 12.0;
    }

    void numberSizeFollowsTheLabel()
    {
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(double, pointSize);
        // The columns are in points and rectSheet takes millimetres, at about 2.8346 points to the
        // millimetre. A 40 x 30 point label is thus about 14.1 x 10.6 mm, and half its shorter
        // side gives 15 points.
        auto model = document(rectSheet(w / 2.83464566929, h / 2.83464566929));
        model::PageRenderer renderer(model.get());
        Preview preview;
        preview.setRenderer(&renderer);
        QCOMPARE(itemsOf<QGraphicsSimpleTextItem>(preview).at(0)->font().pointSizeF(), pointSize);
    }

    void whiteInkOverlayOnEveryLabel()
    {
        auto model = document(rectSheet(50, 30, 2, 1));
        // The box takes 50 x 50 points at the label's top left corner, while the label is about
        // 141.7 x 85 points. That leaves its far corner bare for the last check.
        model::ModelBoxObject *box = addBox(*model, 0, 0, 50, 50);
        model::PageRenderer renderer(model.get());
        // Two copies fill both positions of the sheet, so an overlay is expected on each.
        renderer.setNCopies(2);
        Preview preview;
        preview.setRenderer(&renderer);
        QVERIFY(!preview.hasWhiteInkMaskOverlay());
        QVERIFY(itemsOf<QGraphicsPixmapItem>(preview).isEmpty());

        // A change of the document reaches the preview through the renderer.
        box->setWhiteInkSettings(white(true));
        QVERIFY(preview.hasWhiteInkMaskOverlay());
        const QList<QGraphicsPixmapItem *> overlays = itemsOf<QGraphicsPixmapItem>(preview);
        QCOMPARE(overlays.size(), 2);
        QCOMPARE(overlays.at(0)->zValue(), 10.0);
        // The 144 dpi mask covers exactly one label.
        const QRectF covered = overlays.at(1)->sceneBoundingRect();
        QVERIFY(qAbs(covered.width() - mm(50).pt()) < 1e-6);
        // The second label starts where the first ends, 50 mm from the left edge, as the labels
        // stand without a gap.
        QVERIFY(qAbs(covered.left() - mm(50).pt()) < 1e-6);
        const QImage overlay = overlays.at(0)->pixmap().toImage();
        // At two pixels per point the box covers the first 100 x 100 pixels: (5, 5) lies well
        // inside it and shows the opaque tint, and the opposite corner of the label must stay
        // fully transparent.
        QCOMPARE(overlay.pixelColor(5, 5), QColor(0, 150, 220, 255));
        QCOMPARE(overlay.pixelColor(overlay.width() - 2, overlay.height() - 2).alpha(), 0);
    }

    // The overlay shows what each label of the page prints: a white text of the record's field
    // has ink on the label of a record with text and none where the record's field is empty, and
    // the positions the page leaves empty have none.
    void whiteInkOverlayOfTheRecords()
    {
        QTemporaryDir folder;
        QFile csv(folder.filePath("names.csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        // The second record has an id but an empty name, so it still takes a label without
        // printing any text there.
        csv.write("name,id\nAda Brennan,1\n,2\n");
        csv.close();
        auto model = document(rectSheet(50, 30, 3, 1));
        addText(*model, 5, 5, QStringLiteral("${name}"))->setWhiteInkSettings(white(true));
        auto *source = merge::Factory::createMerge(merge::TextCsvKeys::id());
        source->setSource(csv.fileName());
        model->setMerge(source);
        model::PageRenderer renderer(model.get());
        // Applies the run made from the document's merge to the renderer; two records then fill
        // two of the three positions.
        model::LabelRun::forDocument(*model).applyTo(renderer);
        Preview preview;
        preview.setRenderer(&renderer);
        const QList<QGraphicsPixmapItem *> overlays = itemsOf<QGraphicsPixmapItem>(preview);
        QCOMPARE(overlays.size(), 2);
        QList<int> inked;
        for (const QGraphicsPixmapItem *item : overlays) {
            const QImage image = item->pixmap().toImage();
            int ink = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    ink += qAlpha(image.pixel(x, y)) > 0;
            // Packs the label's column and whether it has ink into one number: column 0 with ink
            // gives 1, column 1 without ink gives 1000000. The amount of ink is cut to 1, since it
            // depends on the font.
            inked.append(qRound(item->pos().x() / mm(50).pt()) * 1000000 + qMin(ink, 1));
        }
        // Sorted by column, so that the stacking order of the overlays does not matter.
        std::sort(inked.begin(), inked.end());
        QCOMPARE(inked, (QList<int> { 1, 1000000 }));
    }

    // The overlay lies where the printed page puts the white-ink artwork: turned with a rotated
    // document, mirrored for reverse printing.
    void whiteInkOverlayMatchesThePrintedPage_data()
    {
        QTest::addColumn<bool>("rotated");
        QTest::addColumn<bool>("reverse");
        QTest::newRow("upright") << false << false;
        QTest::newRow("rotated") << true << false;
        QTest::newRow("mirrored") << false << true;
        QTest::newRow("rotated and mirrored") << true << true;
    }

    void whiteInkOverlayMatchesThePrintedPage()
    {
        QFETCH(bool, rotated);
        QFETCH(bool, reverse);
        auto model = document(rectSheet(50, 30, 2, 1, 4, 3));
        model->setRotate(rotated);
        // Off every axis of symmetry, so that a missing turn or mirror shows.
        addBox(*model, mm(2).pt(), mm(3).pt(), mm(12).pt(), mm(6).pt())->setWhiteInkSettings(white(true));
        model::PageRenderer renderer(model.get());
        renderer.setNCopies(2);
        renderer.setPrintReverse(reverse);
        Preview preview;
        preview.setRenderer(&renderer);
        QCOMPARE(itemsOf<QGraphicsPixmapItem>(preview).size(), 2);

        // Both at the mask's 144 dpi: two pixels per point.
        const QRectF page = renderer.pageRect();
        // Both images get the same size, twice the page in points, so that a pixel of one can be
        // held against the same pixel of the other.
        const QSize size = (page.size() * 2).toSize();
        QImage printed(size, QImage::Format_ARGB32_Premultiplied);
        printed.fill(Qt::transparent);
        {
            QPainter painter(&printed);
            painter.scale(2, 2);
            renderer.printPage(&painter, 0);
        }
        // Only the overlays are left to be drawn; the paper, outlines and numbers would otherwise
        // count as ink in the comparison.
        for (QGraphicsItem *item : preview.scene()->items()) {
            if (!dynamic_cast<QGraphicsPixmapItem *>(item))
                item->setVisible(false);
        }
        QImage overlay(size, QImage::Format_ARGB32_Premultiplied);
        overlay.fill(Qt::transparent);
        {
            QPainter painter(&overlay);
            // Renders just the page out of the scene, without the margin around it, onto the whole
            // image.
            preview.scene()->render(&painter, QRectF(QPointF(0, 0), size), page);
        }

        // Every covered pixel of one has a covered pixel within a pixel in the other.
        auto stray = [](const QImage &a, const QImage &b) {
            // Counts the pixels of a that are at least half opaque and have no pixel with any ink
            // in b among themselves and their eight neighbours. The search is clipped at the image
            // edges, and the one pixel of slack allows for different antialiasing.
            int count = 0;
            for (int y = 0; y < a.height(); ++y) {
                for (int x = 0; x < a.width(); ++x) {
                    if (qAlpha(a.pixel(x, y)) < 128)
                        continue;
                    bool near = false;
                    for (int yy = qMax(0, y - 1); yy <= qMin(b.height() - 1, y + 1) && !near; ++yy) {
                        for (int xx = qMax(0, x - 1); xx <= qMin(b.width() - 1, x + 1) && !near; ++xx)
                            near = qAlpha(b.pixel(xx, yy)) > 0;
                    }
                    count += !near;
                }
            }
            return count;
        };
        // Guards against two empty images, which would agree with each other. The boxes should
        // cover about 2 * 34.0 * 17.0 * 4 = 4600 pixels, of which 90 % are required.
        int covered = 0;
        for (int y = 0; y < printed.height(); ++y) {
            for (int x = 0; x < printed.width(); ++x)
                covered += qAlpha(printed.pixel(x, y)) >= 128;
        }
        // Two boxes of 12 x 6 mm at two pixels per point.
        QVERIFY2(covered > 2 * 0.9 * mm(12).pt() * mm(6).pt() * 4, qPrintable(QString::number(covered)));
        // Both directions are needed: the first finds printed ink that the overlay lacks, the
        // second finds overlay where nothing prints.
        QCOMPARE(stray(printed, overlay), 0);
        QCOMPARE(stray(overlay, printed), 0);
    }

    void rollPaper()
    {
        model::Template roll(QStringLiteral("Test"), QStringLiteral("Roll"), QStringLiteral("tape"),
            QStringLiteral("roll"), mm(62), mm(100), mm(62));
        model::FrameContinuous frame(mm(62), mm(25), mm(1000), mm(100), QStringLiteral("0"));
        frame.addLayout(model::Layout(1, 1, mm(0), mm(0), mm(0), mm(0)));
        roll.addFrame(frame);
        auto model = document(roll);
        model::PageRenderer renderer(model.get());
        Preview preview;
        preview.setRenderer(&renderer);
        const double h = renderer.pageRect().height();
        // The roll gets a taller margin than a sheet, 16 % of the page at either end: 1 + 2 * 0.16
        // = 1.32.
        QCOMPARE(preview.scene()->sceneRect().height(), 1.32 * h);
        QVERIFY(qAbs(preview.scene()->sceneRect().top() + 0.16 * h) < 1e-9);
        // The paper reaches past both page ends with its torn edges.
        const QRectF paper = itemsOf<QGraphicsPathItem>(preview).at(0)->boundingRect();
        QVERIFY(paper.top() < -0.05 * h && paper.bottom() > 1.05 * h);
    }

    void monitorSignalsChangesOnly()
    {
        QStringList printers { "A", "B" };
        // The list is read on the polling thread while the test replaces it, so both sides take
        // the lock.
        QMutex mutex;
        PrinterMonitor monitor(
            [&] {
                QMutexLocker locker(&mutex);
                return printers;
            },
            3600000);
        QCOMPARE(monitor.availablePrinters(), (QStringList { "A", "B" }));
        QSignalSpy changed(&monitor, &PrinterMonitor::availablePrintersChanged);
        // An unchanged list must not signal. The poll is waited for and pending events are
        // delivered before the spy is counted, so a late signal would not be missed.
        QVERIFY(monitor.pollNow());
        monitor.waitForPoll();
        QCoreApplication::processEvents();
        QCOMPARE(changed.size(), 0);
        {
            QMutexLocker locker(&mutex);
            // The same two names in another order count as a change.
            printers = QStringList { "B", "A" };
        }
        QVERIFY(monitor.pollNow());
        // The spy records on the polling thread, before the poll ends.
        monitor.waitForPoll();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).value<QList<QString>>(), (QStringList { "B", "A" }));
        QCOMPARE(monitor.availablePrinters(), (QStringList { "B", "A" }));
    }

    void pollsNeverOverlap()
    {
        QSemaphore started;
        QSemaphore release;
        int calls = 0;
        PrinterMonitor monitor(
            [&] {
                // The second call (the first poll) holds until released.
                if (++calls == 2) {
                    started.release();
                    release.acquire();
                }
                return QStringList();
            },
            3600000);
        QVERIFY(monitor.pollNow());
        QVERIFY(started.tryAcquire(1, 10000));
        // While the first poll is held inside the function, another is turned down at once instead
        // of being queued or blocking the caller.
        QVERIFY(!monitor.pollNow());
        release.release();
        monitor.waitForPoll();
        QVERIFY(monitor.pollNow());
        monitor.waitForPoll();
        // One call on construction and one for each of the two accepted polls; the one turned down
        // never reached the function. The count is read after waitForPoll, when no poll is still
        // adding to it.
        QCOMPARE(calls, 3);
    }
};

// The class with Q_OBJECT stands in this source file, so its generated moc code has to be included
// here, after the class.
QTEST_MAIN(TestPrintPreview)
#include "tst_printpreview.moc"
