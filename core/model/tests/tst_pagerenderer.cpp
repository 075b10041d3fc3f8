// The page renderer: page counts, where each label and record goes, the counters of the user
// variables, problems reported during output, and real PDF output checked with poppler.
#include "barcode/Backends.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "merge/TextKinds.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelEllipseObject.h"
#include "model/ModelLineObject.h"
#include "model/ModelTextObject.h"
#include "model/PageRenderer.h"
#include "print/tests/PdfStrokes.h"
#include "templates/FrameRect.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace quorvel::model;
using quorvel::merge::Merge;
using quorvel::merge::Record;

namespace {

Distance pt(double v)
{
    return Distance::pt(v);
}

// A US letter sheet of labels 180 x 72 pt, nx across and ny down, 18 pt apart across.
constexpr double kX0 = 18, kY0 = 36, kDx = 198, kDy = 72, kW = 180, kH = 72;

Template sheet(int nx, int ny)
{
    Template tmplate("Test", QString("S%1x%2").arg(nx).arg(ny), "labels", "other", pt(612), pt(792), pt(0));
    FrameRect frame(pt(kW), pt(kH), pt(0), pt(0), pt(0), "0");
    frame.addLayout(Layout(nx, ny, pt(kX0), pt(kY0), pt(kDx), pt(kDy)));
    tmplate.addFrame(frame);
    return tmplate;
}

// What one painted label showed.
struct Seen
{
    int page;
    QPointF origin; // sheet point of the label's (0, 0)
    QString record; // the "sku" field
    QString n, c, p; // the per-item, per-copy and per-page counters
};

// Records every label it is drawn on, and reports a problem for records whose "bad" field is set.
class Probe : public ModelBoxObject
{
public:
    static QList<Seen> seen;
    static int page;

    Probe() { setSize(pt(10), pt(10)); }
    ModelObject *clone() const override { return new Probe(); }
    void drawObject(QPainter *painter, bool, const Record &record, const Variables &variables) const override
    {
        const QPointF origin = painter->worldTransform().map(QPointF(0, 0));
        seen.append({ page, QPointF(qRound(origin.x()), qRound(origin.y())), record.value("sku"),
            variables.value("n").value(), variables.value("c").value(), variables.value("p").value() });
    }
    QString outputProblem(const Record &record, const Variables &) const override
    {
        return record.value("bad") == "1" ? QStringLiteral("bad data") : QString();
    }
};
QList<Seen> Probe::seen;
int Probe::page = 0;

// Paints the pages in the given order onto a throwaway painter at 1 px per point.
QList<Seen> paint(const PageRenderer &renderer, const QList<int> &pages)
{
    Probe::seen.clear();
    QImage image(1, 1, QImage::Format_ARGB32);
    QPainter painter(&image);
    for (int page : pages) {
        Probe::page = page;
        renderer.printPage(&painter, page);
    }
    return Probe::seen;
}

QList<int> allPages(const PageRenderer &renderer)
{
    QList<int> pages;
    for (int i = 0; i < renderer.nPages(); ++i)
        pages.append(i);
    return pages;
}

QPointF slot(int nx, int i)
{
    return QPointF(kX0 + (i % nx) * kDx, kY0 + (i / nx) * kDy);
}

// A document with a merge source of the given records ("sku" values), the unselected ones
// listed in `unselected`.
struct MergeDoc
{
    QTemporaryDir dir;
    Model model;

    MergeDoc(const Template &tmplate, const QStringList &skus, const QList<int> &unselected = {},
        const QStringList &bad = {})
    {
        model.setTmplate(tmplate);
        if (skus.isEmpty() && unselected.isEmpty())
            return;
        const QString path = dir.filePath("records.csv");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("sku,bad\n");
        for (const QString &sku : skus)
            file.write(QString("%1,%2\n").arg(sku, bad.contains(sku) ? "1" : "0").toUtf8());
        file.close();
        Merge *source = quorvel::merge::Factory::createMerge(quorvel::merge::TextCsvKeys::id());
        source->setSource(path);
        for (int i : unselected)
            source->setSelected(i, false);
        model.setMerge(source);
    }
};

void addCounters(Model &model)
{
    model.variables()->addVariable(Variable(Variable::Integer, "n", "1", Variable::PerItem, "1"));
    model.variables()->addVariable(Variable(Variable::Integer, "c", "1", Variable::PerCopy, "1"));
    model.variables()->addVariable(Variable(Variable::Integer, "p", "1", Variable::PerPage, "1"));
}

QString run(const QString &program, const QStringList &args, bool *ok = nullptr)
{
    QProcess process;
    process.start(program, args);
    const bool done = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    if (ok)
        *ok = done;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// True when some pixel within rx, ry pixels of (x, y) is darker than mid grey.
bool inkNear(const QImage &image, double x, double y, int rx = 1, int ry = 1)
{
    for (int dy = -ry; dy <= ry; ++dy)
        for (int dx = -rx; dx <= rx; ++dx) {
            const int px = int(x) + dx, py = int(y) + dy;
            if (image.rect().contains(px, py) && qGray(image.pixel(px, py)) < 128)
                return true;
        }
    return false;
}

// Prints every page through a PDF printer into the file; the renderer's error, or empty.
QString printToPdf(const PageRenderer &renderer, const QString &pdf)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QString error;
    if (!renderer.print(&printer, &error))
        return error.isEmpty() ? QStringLiteral("print failed") : error;
    return QString();
}

} // namespace

class TestPageRenderer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageCounts_data();
    void pageCounts();
    void followsTheDocument();
    void placement_data();
    void placement();
    void countersOfAFullRun();
    void countersSeeEditsThatBypassSignals();
    void problems();
    void mirrorAndRotation_data();
    void mirrorAndRotation();
    void pdfMirrorAndRotation_data();
    void pdfMirrorAndRotation();
    void pdfSheet();
    void pdfPageOfFractionalPoints();
    void pdfCounterOnAPageAlone();
    void pdfBarcodeTextUnderTheBars_data();
    void pdfBarcodeTextUnderTheBars();
    void pdfStrokeWidths();
    void printFailures();

private:
    QTemporaryDir mHome;
    bool mHavePoppler = false;
};

void TestPageRenderer::initTestCase()
{
    qputenv("XDG_CONFIG_HOME", mHome.filePath("config").toLocal8Bit());
    QCoreApplication::setOrganizationName("TALV");
    QCoreApplication::setApplicationName("talv-page-renderer-test");
    quorvel::merge::Factory::init();
    quorvel::barcode::Backends::init();
    mHavePoppler = !QStandardPaths::findExecutable("pdfinfo").isEmpty()
        && !QStandardPaths::findExecutable("pdftoppm").isEmpty()
        && !QStandardPaths::findExecutable("pdftotext").isEmpty();
}

void TestPageRenderer::pageCounts_data()
{
    QTest::addColumn<int>("records"); // -1: no merge source
    QTest::addColumn<int>("unselected"); // how many of the records are left out
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("collated");
    QTest::addColumn<bool>("contiguous");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("pages");

    // 10 labels per sheet.
    QTest::newRow("plain, start 3, 20 copies") << -1 << 0 << 20 << 3 << false << false << 20 << 3;
    QTest::newRow("plain, one full sheet") << -1 << 0 << 10 << 0 << false << false << 10 << 1;
    QTest::newRow("plain, one over") << -1 << 0 << 11 << 0 << false << false << 11 << 2;
    QTest::newRow("plain, no copies") << -1 << 0 << 0 << 0 << false << false << 0 << 1;
    QTest::newRow("plain, start beyond the sheet") << -1 << 0 << 1 << 12 << false << false << 1 << 2;
    QTest::newRow("merge 3 x 2, contiguous") << 3 << 0 << 2 << 0 << false << true << 6 << 1;
    QTest::newRow("merge 25, collated, start 5") << 25 << 0 << 1 << 5 << true << true << 25 << 3;
    QTest::newRow("merge 3 x 4, fresh pages, start 2") << 3 << 0 << 4 << 2 << false << false << 12 << 3;
    QTest::newRow("merge 3 x 4, collated, fresh pages") << 3 << 0 << 4 << 2 << true << false << 12 << 4;
    QTest::newRow("merge 3 x 15, fresh pages") << 3 << 0 << 15 << 0 << false << false << 45 << 6;
    QTest::newRow("merge 4 with 1 left out") << 4 << 1 << 3 << 0 << false << true << 9 << 1;
    QTest::newRow("no selected records, fresh pages") << 2 << 2 << 1 << 0 << false << false << 0 << 0;
    QTest::newRow("no selected records, contiguous") << 2 << 2 << 1 << 0 << false << true << 0 << 1;
}

void TestPageRenderer::pageCounts()
{
    QFETCH(int, records);
    QFETCH(int, unselected);
    QFETCH(int, copies);
    QFETCH(int, start);
    QFETCH(bool, collated);
    QFETCH(bool, contiguous);
    QFETCH(int, items);
    QFETCH(int, pages);

    QStringList skus;
    for (int i = 0; i < records; ++i)
        skus.append(QString::number(i + 1));
    QList<int> out;
    for (int i = 0; i < unselected; ++i)
        out.append(i);
    MergeDoc doc(sheet(2, 5), skus, out);
    doc.model.addObject(new Probe());

    PageRenderer renderer(&doc.model);
    renderer.setNCopies(copies);
    renderer.setStartItem(start);
    renderer.setIsCollated(collated);
    renderer.setAreGroupsContiguous(contiguous);
    QCOMPARE(renderer.nItems(), items);
    QCOMPARE(renderer.nPages(), pages);

    // Painting every page shows each item once.
    QCOMPARE(paint(renderer, allPages(renderer)).size(), items);
}

void TestPageRenderer::followsTheDocument()
{
    MergeDoc doc(sheet(3, 10), { "A", "B", "C" });
    PageRenderer renderer;
    QCOMPARE(renderer.nPages(), 0);
    QVERIFY(renderer.pageRect().isNull());

    QSignalSpy changed(&renderer, &PageRenderer::changed);
    renderer.setModel(&doc.model);
    renderer.setNCopies(20);
    renderer.setNCopies(20); // announced even when the value repeats
    renderer.setPrintOutlines(false);
    QCOMPARE(changed.count(), 4);
    QCOMPARE(renderer.pageRect(), QRectF(0, 0, 612, 792));
    QCOMPARE(renderer.nItems(), 60);
    QCOMPARE(renderer.nPages(), 3); // each record's copies start a fresh sheet

    // The document's changes recount: selection of records, then the template.
    doc.model.merge()->setSelected(2, false);
    QCOMPARE(renderer.nItems(), 40);
    doc.model.setTmplate(sheet(2, 5));
    QCOMPARE(renderer.nPages(), 4);
    QVERIFY(changed.count() >= 6);

    // A renderer outliving its document has nothing to paint.
    auto *gone = new Model();
    gone->setTmplate(sheet(2, 5));
    PageRenderer orphan(gone);
    delete gone;
    QCOMPARE(orphan.model(), nullptr);
    QVERIFY(orphan.pageRect().isNull());
    QVERIFY(paint(orphan, { 0 }).isEmpty());
}

void TestPageRenderer::placement_data()
{
    QTest::addColumn<QStringList>("records"); // empty: no merge source
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("collated");
    QTest::addColumn<bool>("contiguous");
    // Per painted label, in paint order: "page:slot:record".
    QTest::addColumn<QStringList>("expected");

    auto labels = [](int page, int from, int to, const QString &record) {
        QStringList list;
        for (int s = from; s <= to; ++s)
            list.append(QString("%1:%2:%3").arg(page).arg(s).arg(record));
        return list;
    };
    QTest::newRow("plain, start 3, 20 copies")
        << QStringList() << 20 << 3 << false << false
        << labels(0, 3, 9, "") + labels(1, 0, 9, "") + labels(2, 0, 2, "");
    QTest::newRow("uncollated") << QStringList { "A", "B", "C" } << 2 << 0 << false << true
                                << QStringList { "0:0:A", "0:1:A", "0:2:B", "0:3:B", "0:4:C", "0:5:C" };
    QTest::newRow("collated") << QStringList { "A", "B", "C" } << 2 << 0 << true << true
                              << QStringList { "0:0:A", "0:1:B", "0:2:C", "0:3:A", "0:4:B", "0:5:C" };
    QTest::newRow("fresh pages, start 2")
        << QStringList { "A", "B", "C" } << 4 << 2 << false << false
        << labels(0, 2, 5, "A") + labels(1, 2, 5, "B") + labels(2, 2, 5, "C");
    QTest::newRow("fresh pages, group over a page")
        << QStringList { "A", "B" } << 12 << 0 << false << false
        << labels(0, 0, 9, "A") + labels(1, 0, 1, "A") + labels(2, 0, 9, "B") + labels(3, 0, 1, "B");
}

void TestPageRenderer::placement()
{
    QFETCH(QStringList, records);
    QFETCH(int, copies);
    QFETCH(int, start);
    QFETCH(bool, collated);
    QFETCH(bool, contiguous);
    QFETCH(QStringList, expected);

    MergeDoc doc(sheet(2, 5), records);
    doc.model.addObject(new Probe());
    PageRenderer renderer(&doc.model);
    renderer.setNCopies(copies);
    renderer.setStartItem(start);
    renderer.setIsCollated(collated);
    renderer.setAreGroupsContiguous(contiguous);

    QStringList got;
    for (const Seen &seen : paint(renderer, allPages(renderer))) {
        int s = 0;
        while (s < 10 && slot(2, s) != seen.origin)
            ++s;
        got.append(QString("%1:%2:%3").arg(seen.page).arg(s).arg(seen.record));
    }
    QCOMPARE(got, expected);
}

void TestPageRenderer::countersOfAFullRun()
{
    // Plain copies: 30 labels, 10 a page. Item counter 1.., copy counter with it, page counter
    // stepping after each full sheet.
    MergeDoc plain(sheet(2, 5), {});
    plain.model.addObject(new Probe());
    addCounters(plain.model);
    PageRenderer renderer(&plain.model);
    renderer.setNCopies(30);

    const QList<Seen> inOrder = paint(renderer, { 0, 1, 2 });
    QCOMPARE(inOrder.at(20).n, QString("21"));
    QCOMPARE(inOrder.at(20).c, QString("21"));
    QCOMPARE(inOrder.at(20).p, QString("3"));

    // Page 2 alone, from a fresh renderer and from one that painted page 2 before page 0.
    PageRenderer fresh(&plain.model);
    fresh.setNCopies(30);
    const QList<Seen> alone = paint(fresh, { 2 });
    QCOMPARE(alone.size(), 10);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(alone.at(i).n, inOrder.at(20 + i).n);
        QCOMPARE(alone.at(i).p, inOrder.at(20 + i).p);
    }
    const QList<Seen> backwards = paint(fresh, { 2, 1, 0 });
    QCOMPARE(backwards.at(0).n, QString("21"));
    QCOMPARE(backwards.at(10).n, QString("11"));
    QCOMPARE(backwards.at(20).n, QString("1"));
    // Output never moves the document's own counters.
    QCOMPARE(plain.model.constVariables()->value("n").value(), QString("1"));

    // Uncollated merge: the copy counter runs over the copies of a record, then restarts.
    MergeDoc merged(sheet(2, 5), { "A", "B", "C" });
    merged.model.addObject(new Probe());
    addCounters(merged.model);
    PageRenderer uncollated(&merged.model);
    uncollated.setNCopies(2);
    uncollated.setAreGroupsContiguous(true);
    QStringList got;
    for (const Seen &seen : paint(uncollated, { 0 }))
        got.append(seen.record + seen.n + "/" + seen.c);
    QCOMPARE(got, (QStringList { "A1/1", "A2/2", "B3/1", "B4/2", "C5/1", "C6/2" }));

    // Collated: the copy counter steps after each pass over the records.
    uncollated.setIsCollated(true);
    got.clear();
    for (const Seen &seen : paint(uncollated, { 0 }))
        got.append(seen.record + seen.c);
    QCOMPARE(got, (QStringList { "A1", "B1", "C1", "A2", "B2", "C2" }));
}

void TestPageRenderer::countersSeeEditsThatBypassSignals()
{
    MergeDoc doc(sheet(2, 5), {});
    doc.model.addObject(new Probe());
    addCounters(doc.model);
    PageRenderer renderer(&doc.model);
    renderer.setNCopies(30);
    QCOMPARE(paint(renderer, { 0, 1, 2 }).at(20).n, QString("21"));

    // A new start value given to an existing variable emits nothing; output still follows it.
    doc.model.variables()->setVariables({ { "n", "100" } });
    QCOMPARE(paint(renderer, { 2 }).at(0).n, QString("120"));
}

void TestPageRenderer::problems()
{
    MergeDoc doc(sheet(2, 5), { "1", "2", "3" }, {}, { "2" });
    auto *hidden = new Probe();
    doc.model.addObject(new ModelBoxObject());
    doc.model.addObject(new Probe());
    doc.model.addObject(hidden);
    hidden->setVisible(false);
    const int probeId = doc.model.objectList().at(1)->id();

    PageRenderer renderer(&doc.model);
    renderer.setNCopies(2);
    renderer.setAreGroupsContiguous(true);
    paint(renderer, { 0 });
    paint(renderer, { 0 }); // painting again replaces, never doubles
    const QList<OutputProblem> problems = renderer.problems();
    QCOMPARE(problems.size(), 2); // two copies of record 2; the hidden probe is not asked
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(problems[i].page, 0);
        QCOMPARE(problems[i].item, 2 + i);
        QCOMPARE(problems[i].record, 1);
        QCOMPARE(problems[i].objectIndex, 1);
        QCOMPARE(problems[i].objectId, probeId);
        QCOMPARE(problems[i].message, QString("bad data"));
    }
    // A change of counts starts a new list.
    renderer.setNCopies(1);
    QVERIFY(renderer.problems().isEmpty());

    // A merge source that could not be read is reported first, for the whole run.
    doc.model.merge()->setSource(doc.dir.filePath("missing.csv"));
    QVERIFY(!doc.model.merge()->lastError().isEmpty());
    paint(renderer, { 0 });
    QCOMPARE(renderer.problems().size(), 1);
    QCOMPARE(renderer.problems().at(0).message, doc.model.merge()->lastError());
    QCOMPARE(renderer.problems().at(0).item, -1);

    // Also when the run has no page at all.
    renderer.setAreGroupsContiguous(false);
    QCOMPARE(renderer.nPages(), 0);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(doc.dir.filePath("none.pdf"));
    QVERIFY(renderer.print(&printer));
    QCOMPARE(renderer.problems().size(), 1);
}

void TestPageRenderer::mirrorAndRotation_data()
{
    QTest::addColumn<bool>("rotate");
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<QPointF>("inked"); // a frame point covered by the 10 pt corner box
    QTest::addColumn<QPointF>("blank"); // where the box would stand without the transform

    // The box stands at the document's top-left corner, (0, 0) to (10, 10).
    QTest::newRow("plain") << false << false << QPointF(5, 5) << QPointF(175, 5);
    QTest::newRow("mirrored") << false << true << QPointF(175, 5) << QPointF(5, 5);
    // Turned by -90 degrees in the 180 x 72 frame: the document's top-left is the frame's
    // bottom-left.
    QTest::newRow("rotated") << true << false << QPointF(5, 67) << QPointF(5, 5);
    // Mirrored along the document's own width first, then turned.
    QTest::newRow("rotated, mirrored") << true << true << QPointF(5, 5) << QPointF(5, 67);
}

void TestPageRenderer::mirrorAndRotation()
{
    QFETCH(bool, rotate);
    QFETCH(bool, mirror);
    QFETCH(QPointF, inked);
    QFETCH(QPointF, blank);

    Model model;
    model.setTmplate(sheet(3, 10));
    model.setRotate(rotate);
    model.addObject(new ModelBoxObject(pt(0), pt(0), pt(10), pt(10), false, pt(0),
        ColorNode(QColor(Qt::black)), ColorNode(QColor(Qt::black))));
    PageRenderer renderer(&model);
    renderer.setNCopies(1);
    renderer.setPrintReverse(mirror);

    constexpr double scale = 2;
    QImage image(int(250 * scale), int(150 * scale), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    renderer.printPage(&painter, 0);
    painter.end();
    auto at = [&](QPointF p) {
        return qGray(image.pixel(int((kX0 + p.x()) * scale), int((kY0 + p.y()) * scale)));
    };
    QCOMPARE(at(inked), 0);
    QCOMPARE(at(blank), 255);
}

void TestPageRenderer::pdfMirrorAndRotation_data()
{
    QTest::addColumn<bool>("rotate");
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<QRectF>("big"); // where the two marks land in the 180 x 72 frame
    QTest::addColumn<QRectF>("small");

    // The document has a 20 pt box at its top-left corner and an 8 pt box at (30, 0) along its
    // top edge, so that each transform, and the order of mirror and turn, leaves its own picture.
    QTest::newRow("plain") << false << false << QRectF(0, 0, 20, 20) << QRectF(30, 0, 8, 8);
    QTest::newRow("mirrored") << false << true << QRectF(160, 0, 20, 20) << QRectF(142, 0, 8, 8);
    // Turned by -90 degrees: the document (72 wide) has its top edge along the frame's left edge.
    QTest::newRow("rotated") << true << false << QRectF(0, 52, 20, 20) << QRectF(0, 34, 8, 8);
    // Mirrored along the document's width, then turned: the frame shows the document transposed.
    QTest::newRow("rotated, mirrored") << true << true << QRectF(0, 0, 20, 20) << QRectF(0, 30, 8, 8);
}

void TestPageRenderer::pdfMirrorAndRotation()
{
    QFETCH(bool, rotate);
    QFETCH(bool, mirror);
    QFETCH(QRectF, big);
    QFETCH(QRectF, small);
    if (!mHavePoppler)
        QSKIP("poppler-utils are not installed");

    Model model;
    model.setTmplate(sheet(3, 10));
    model.setRotate(rotate);
    const ColorNode black { QColor(Qt::black) };
    model.addObject(new ModelBoxObject(pt(0), pt(0), pt(20), pt(20), false, pt(0), black, black));
    model.addObject(new ModelBoxObject(pt(30), pt(0), pt(8), pt(8), false, pt(0), black, black));
    PageRenderer renderer(&model);
    renderer.setNCopies(2); // each label turns about its own origin
    renderer.setPrintReverse(mirror);

    QTemporaryDir dir;
    const QString pdf = dir.filePath("labels.pdf");
    const QString error = printToPdf(renderer, pdf);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // The sheet keeps its size and orientation; only the labels turn.
    const QString info = run("pdfinfo", { pdf });
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+612 x 792 pts")), qPrintable(info));

    bool ok = false;
    run("pdftoppm", { "-r", "144", "-gray", "-aaVector", "no", "-png", pdf, dir.filePath("page") }, &ok);
    QVERIFY(ok);
    const QImage page(dir.filePath("page-1.png"));
    constexpr double s = 2; // pixels per point
    QCOMPARE(page.size(), QSize(1224, 1584));

    // Every pixel of the page: ink inside the marks of the two labels and nowhere else, apart
    // from a pixel of leeway at the edges of the marks.
    QList<QRectF> marks;
    for (int i = 0; i < 2; ++i)
        for (const QRectF &mark : { big, small })
            marks.append(mark.translated(slot(3, i)));
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QPointF p((x + 0.5) / s, (y + 0.5) / s);
            bool inside = false, edge = false;
            for (const QRectF &mark : marks) {
                inside = inside || mark.adjusted(0.5, 0.5, -0.5, -0.5).contains(p);
                edge = edge || mark.adjusted(-0.5, -0.5, 0.5, 0.5).contains(p);
            }
            const bool inked = qGray(page.pixel(x, y)) < 128;
            if (inside != inked && (inside || !edge))
                QFAIL(qPrintable(
                    QString("%1 at %2, %3 pt").arg(inked ? "stray ink" : "no ink").arg(p.x()).arg(p.y())));
        }
}

void TestPageRenderer::pdfSheet()
{
    if (!mHavePoppler)
        QSKIP("poppler-utils are not installed");
    QTemporaryDir dir;
    Model model;
    model.setTmplate(sheet(3, 10));
    model.addObject(new ModelBoxObject(pt(0), pt(0), pt(10), pt(10), false, pt(0),
        ColorNode(QColor(Qt::black)), ColorNode(QColor(Qt::black))));
    PageRenderer renderer(&model);
    renderer.setNCopies(35);
    renderer.setPrintOutlines(true);
    renderer.setPrintCropMarks(true);

    const QString pdf = dir.filePath("sheet.pdf");
    const QString error = printToPdf(renderer, pdf);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const QString info = run("pdfinfo", { pdf });
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+612 x 792 pts")), qPrintable(info));

    // 4 pixels per point, no anti-aliasing, so that 0.25 pt lines are whole pixels.
    bool ok = false;
    run("pdftoppm", { "-r", "288", "-gray", "-aaVector", "no", "-png", pdf, dir.filePath("page") }, &ok);
    QVERIFY(ok);
    const QImage first(dir.filePath("page-1.png"));
    const QImage second(dir.filePath("page-2.png"));
    QCOMPARE(first.size(), QSize(2448, 3168));
    constexpr double s = 4;
    auto ink = [&](const QImage &page, double x, double y) { return inkNear(page, x * s, y * s); };

    for (int i = 0; i < 30; ++i) {
        const QPointF o = slot(3, i);
        QVERIFY2(ink(first, o.x() + 5, o.y() + 5), qPrintable(QString("label %1 missing").arg(i)));
        QVERIFY(!ink(first, o.x() + 90, o.y() + 36)); // inside the label
        QVERIFY2(ink(first, o.x() + kW, o.y() + 36), qPrintable(QString("outline %1").arg(i))); // right edge
        QVERIFY(ink(first, o.x() + 90, o.y())); // top edge
    }
    for (int i = 0; i < 5; ++i)
        QVERIFY(ink(second, slot(3, i).x() + 5, slot(3, i).y() + 5));
    // Empty positions get neither label nor outline.
    QVERIFY(!ink(second, slot(3, 5).x() + 5, slot(3, 5).y() + 5));
    QVERIFY(!ink(second, slot(3, 5).x() + kW, slot(3, 5).y() + 36));

    // Crop marks on whole points outside the grid: top marks at x = 18 and 198 from y 15 to
    // 33 (33.75 and 15.75 truncated), left marks at y = 36 from x 0 to 15, right marks from
    // x 596 to the page edge, bottom marks from y 758 to 776.
    for (const QImage *page : { &first, &second }) {
        QVERIFY(ink(*page, 18, 24));
        QVERIFY(ink(*page, 198, 24));
        QVERIFY(ink(*page, 216, 20));
        QVERIFY(!ink(*page, 18, 12)); // beyond its 18 pt
        QVERIFY(!inkNear(*page, 18 * s, 33.5 * s, 1, 0)); // ends at 33, not at 33.75
        QVERIFY(!ink(*page, 207, 24)); // none between columns
        QVERIFY(ink(*page, 8, 36));
        QVERIFY(ink(*page, 8, 108));
        QVERIFY(!ink(*page, 8, 72 + 36 / 2.0));
        QVERIFY(ink(*page, 604, 36));
        QVERIFY(ink(*page, 18, 767));
        QVERIFY(!ink(*page, 18, 780));
    }
}

void TestPageRenderer::pdfPageOfFractionalPoints()
{
    if (!mHavePoppler)
        QSKIP("poppler-utils are not installed");
    // A 118 x 84 mm sheet (334.49 x 238.11 pt) with its label 300 pt from the left edge: the
    // PDF page is whole points, the label still lies where the template puts it.
    QTemporaryDir dir;
    Model model;
    Template tmplate("Test", "F", "labels", "other", pt(118 * 72 / 25.4), pt(84 * 72 / 25.4), pt(0));
    FrameRect frame(pt(30), pt(30), pt(0), pt(0), pt(0), "0");
    frame.addLayout(Layout(1, 1, pt(300), pt(200), pt(0), pt(0)));
    tmplate.addFrame(frame);
    model.setTmplate(tmplate);
    const ColorNode black { QColor(Qt::black) };
    model.addObject(new ModelBoxObject(pt(0), pt(0), pt(20), pt(20), false, pt(0), black, black));
    PageRenderer renderer(&model);
    renderer.setNCopies(1);
    const QString pdf = dir.filePath("fraction.pdf");
    const QString error = printToPdf(renderer, pdf);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    bool ok = false;
    run("pdftoppm", { "-r", "288", "-gray", "-aaVector", "no", "-png", pdf, dir.filePath("page") }, &ok);
    QVERIFY(ok);
    const QImage page(dir.filePath("page-1.png"));
    QVERIFY(!page.isNull());
    int left = -1;
    int right = -1;
    for (int x = 0; x < page.width(); ++x) {
        if (qGray(page.pixel(x, 840)) < 128) {
            if (left < 0)
                left = x;
            right = x;
        }
    }
    // 4 pixels per point: the box covers 1200 to 1279.
    QVERIFY2(qAbs(left - 1200) <= 1 && qAbs(right - 1279) <= 1,
        qPrintable(QString("%1 to %2").arg(left).arg(right)));
}

void TestPageRenderer::pdfCounterOnAPageAlone()
{
    if (!mHavePoppler)
        QSKIP("poppler-utils are not installed");
    QTemporaryDir dir;
    Model model;
    model.setTmplate(sheet(3, 10));
    auto *text = new ModelTextObject();
    text->setPosition(pt(0), pt(0));
    text->setSize(pt(120), pt(40));
    text->setFontSize(14);
    text->setText("No. ${n}");
    text->setTextColorNode(ColorNode(QColor(Qt::black)));
    model.addObject(text);
    model.variables()->addVariable(Variable(Variable::Integer, "n", "1", Variable::PerItem, "1"));
    PageRenderer renderer(&model);
    renderer.setNCopies(90);

    const QString whole = dir.filePath("whole.pdf");
    const QString error = printToPdf(renderer, whole);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // Page 2 alone, on a writer of its own.
    const QString alone = dir.filePath("alone.pdf");
    {
        QPdfWriter writer(alone);
        writer.setPageSize(QPageSize(QSizeF(612, 792), QPageSize::Point));
        writer.setPageMargins(QMarginsF());
        writer.setResolution(72);
        QPainter painter(&writer);
        renderer.printPage(&painter, 2);
    }

    auto numbers = [](const QString &text) {
        QStringList found;
        QRegularExpression re("No\\. (\\d+)");
        for (auto it = re.globalMatch(text); it.hasNext();)
            found.append(it.next().captured(1));
        std::sort(found.begin(), found.end(),
            [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        return found;
    };
    QStringList expected;
    for (int i = 61; i <= 90; ++i)
        expected.append(QString::number(i));
    QCOMPARE(numbers(run("pdftotext", { "-f", "3", "-l", "3", whole, "-" })), expected);
    QCOMPARE(numbers(run("pdftotext", { alone, "-" })), expected);
}

void TestPageRenderer::pdfBarcodeTextUnderTheBars_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("scanned"); // zbarimg's line
    QTest::addColumn<QString>("text"); // the digits under the bars, read left to right

    QTest::newRow("zint code 128") << "zint"
                                   << "code128"
                                   << "QM2612000101"
                                   << "CODE-128:QM2612000101"
                                   << "QM2612000101";
    QTest::newRow("built-in EAN-13") << ""
                                     << "ean-13"
                                     << "400638133393"
                                     << "EAN-13:4006381333931"
                                     << "4006381333931";
}

void TestPageRenderer::pdfBarcodeTextUnderTheBars()
{
    QFETCH(QString, backend);
    QFETCH(QString, style);
    QFETCH(QString, data);
    QFETCH(QString, scanned);
    QFETCH(QString, text);
    if (!mHavePoppler || QStandardPaths::findExecutable("zbarimg").isEmpty())
        QSKIP("poppler-utils or zbar-tools are not installed");

    // A printer resolution far above 72 dpi: the human-readable text must keep its size in points.
    Template tmplate("Test", "BC-1", "barcode label", "other", pt(300), pt(240), pt(0));
    FrameRect frame(pt(260), pt(200), pt(0), pt(0), pt(0), "0");
    frame.addLayout(Layout(1, 1, pt(20), pt(20), pt(0), pt(0)));
    tmplate.addFrame(frame);
    Model model;
    model.setTmplate(tmplate);
    auto *barcode = new ModelBarcodeObject(pt(20), pt(10), pt(200), pt(90), false,
        ModelBarcodeObject::lookupStyle(backend, style), true, true, data, ColorNode(QColor(Qt::black)),
        QTransform());
    model.addObject(barcode);
    PageRenderer renderer(&model);
    renderer.setNCopies(1);

    QTemporaryDir dir;
    const QString pdf = dir.filePath("barcode.pdf");
    const QString error = printToPdf(renderer, pdf);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(renderer.problems().isEmpty());

    // The bars scan from the rendered page.
    bool ok = false;
    run("pdftoppm", { "-r", "300", "-gray", "-png", pdf, dir.filePath("page") }, &ok);
    QVERIFY(ok);
    const QString png = dir.filePath("page-1.png");
    QCOMPARE(run("zbarimg", { "-q", png }).trimmed(), scanned);

    // The symbol on the page, in points.
    const QRectF symbol(
        20 + barcode->x0().pt(), 20 + barcode->y0().pt(), barcode->w().pt(), barcode->h().pt());
    const QImage page(png);
    constexpr double s = 300.0 / 72.0;
    // Bars make many changes from ink to paper along a row.
    auto changesAlong = [&](double y, double x1, double x2) {
        int changes = 0;
        bool inked = false;
        for (int x = int(x1 * s); x < int(x2 * s); ++x) {
            const bool dark = qGray(page.pixel(x, int(y * s))) < 128;
            changes += dark != inked;
            inked = dark;
        }
        return changes;
    };

    // Each word of the text lies in the lower part of the symbol at a type size, not at a size
    // multiplied by the printer's resolution, and the bars stand above the longest one.
    const QString words = run("pdftotext", { "-bbox", pdf, "-" });
    static const QRegularExpression word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    QString read;
    QRectF longest;
    for (auto it = word.globalMatch(words); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QRectF box(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
            QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        const QString where = QString("%1 at %2,%3 %4x%5")
                                  .arg(m.captured(5))
                                  .arg(box.x())
                                  .arg(box.y())
                                  .arg(box.width())
                                  .arg(box.height());
        QVERIFY2(symbol.adjusted(-1, -1, 1, 1).contains(box), qPrintable(where));
        QVERIFY2(box.top() > symbol.center().y(), qPrintable(where));
        QVERIFY2(box.height() > 2 && box.height() < symbol.height() / 4, qPrintable(where));
        if (box.width() > longest.width())
            longest = box;
        read += m.captured(5);
    }
    QCOMPARE(read, text);
    QVERIFY(changesAlong((symbol.top() + longest.top()) / 2, longest.left(), longest.right()) >= 8);
}

// Every stroke of a PDF page has the width its object asks for, 1 pt ones included, which Qt's
// PDF engine would draw a tenth of a device pixel wide.
void TestPageRenderer::pdfStrokeWidths()
{
    if (QStandardPaths::findExecutable("qpdf").isEmpty())
        QSKIP("qpdf is not installed");
    QTemporaryDir dir;
    Model model;
    model.setTmplate(sheet(1, 1));
    const ColorNode black { QColor(Qt::black) };
    const ColorNode clear(QColor(0, 0, 0, 0));
    model.addObject(new ModelBoxObject(pt(10), pt(10), pt(40), pt(20), false, pt(1), black, clear));
    model.addObject(new ModelBoxObject(pt(60), pt(10), pt(40), pt(20), false, pt(0.5), black, clear));
    model.addObject(new ModelEllipseObject(
        pt(110), pt(10), pt(40), pt(20), false, pt(1), black, ColorNode(QColor(Qt::red))));
    model.addObject(new ModelLineObject(pt(10), pt(40), pt(150), pt(0), pt(1), black));
    model.addObject(new ModelLineObject(pt(10), pt(50), pt(150), pt(0), pt(3), black));
    // A stroked box with an opaque shadow: the shadow is stroked too, with the same width. (Qt
    // fills the outline of a translucent stroke instead.)
    model.addObject(new ModelBoxObject(pt(10), pt(55), pt(20), pt(10), false, pt(1), black, clear,
        QTransform(), true, pt(1), pt(1), 1.0, black));
    PageRenderer renderer(&model);
    renderer.setNCopies(1);
    renderer.setPrintOutlines(true);

    const QString pdf = dir.filePath("strokes.pdf");
    const QString error = printToPdf(renderer, pdf);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QString problem;
    const QList<double> widths = pdfstrokes::strokeWidths(pdf, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The label outline is 0.25 pt.
    QCOMPARE(widths, (QList<double> { 0.25, 0.5, 1, 1, 1, 1, 1, 3 }));
}

void TestPageRenderer::printFailures()
{
    Model model;
    model.setTmplate(sheet(3, 10));
    PageRenderer renderer(&model);
    renderer.setNCopies(3);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName("/nonexistent-folder/labels.pdf");
    QString error;
    QVERIFY(!renderer.print(&printer, &error));
    QVERIFY2(error.contains("/nonexistent-folder/labels.pdf"), qPrintable(error));

    PageRenderer empty;
    QVERIFY(!empty.print(&printer, &error));
    QVERIFY(!error.isEmpty());

    // A template without a page size cannot be printed at its size.
    Model blank;
    PageRenderer noPage(&blank);
    noPage.setNCopies(1);
    QVERIFY(!noPage.print(&printer, &error));
    QVERIFY(!error.isEmpty());

    // Nothing to print is not a failure, and writes no page.
    QTemporaryDir dir;
    MergeDoc doc(sheet(3, 10), { "A" }, { 0 });
    PageRenderer none(&doc.model);
    none.setNCopies(1);
    QCOMPARE(none.nPages(), 0);
    printer.setOutputFileName(dir.filePath("none.pdf"));
    QVERIFY(none.print(&printer, &error));
    QVERIFY(!QFile::exists(dir.filePath("none.pdf")));
}

QTEST_MAIN(TestPageRenderer)
#include "tst_pagerenderer.moc"
