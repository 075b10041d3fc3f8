// The template database as shipped: loads without a warning and every template is sound.
#include "model/Settings.h"
#include "templates/Db.h"
#include "templates/FileUtil.h"
#include "templates/FrameCd.h"
#include "templates/FrameContinuous.h"
#include "templates/FrameEllipse.h"
#include "templates/FramePath.h"
#include "templates/FrameRect.h"
#include "templates/FrameRound.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel::model;

// The tests share one database, loaded once in initTestCase() and only read afterwards, so they do
// not depend on each other's order.
class TestShippedDb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void listsAreComplete();
    void everyTemplateIsSound();
    void everyFrameKindShips();
    void knownProducts_data();
    void knownProducts();

private:
    // Lives as long as the test object, so the folders named in the environment stay valid for all
    // tests. The directory is removed when the object is destroyed.
    QTemporaryDir m_home;
};

void TestShippedDb::initTestCase()
{
    // Nothing of this machine's user folders may enter: the shipped data alone.
    qputenv("HOME", m_home.filePath(QStringLiteral("home")).toLocal8Bit());
    // Both variables must be set before Settings::init() and Db::init() run. Changing them later
    // would not undo what had already been loaded.
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toLocal8Bit());
    QCoreApplication::setOrganizationName(QStringLiteral("TALV"));
    QCoreApplication::setApplicationName(QStringLiteral("tst-shippeddb"));
    // Checked before loading, so a wrong data folder is reported as such and not as a long list of
    // absent papers and templates.
    QVERIFY(FileUtil::systemTemplatesDir().absolutePath().endsWith(
        QStringLiteral("share/talv-quillmark/templates")));

    // Installed before the two init() calls, so that any warning raised while the data is read
    // fails this function. Qt Test drops the pattern when the function ends, so the later tests
    // run without it.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    Settings::init();
    Db::init();
}

void TestShippedDb::listsAreComplete()
{
    const QStringList ids = Db::paperIds();
    // Covers A0 to A10 and B0 to B10, both ends included.
    for (int n = 0; n <= 10; ++n) {
        QVERIFY2(ids.contains(QStringLiteral("A%1").arg(n)), qPrintable(QString::number(n)));
        QVERIFY2(ids.contains(QStringLiteral("B%1").arg(n)), qPrintable(QString::number(n)));
    }
    for (const char *id : { "US-Letter", "US-Legal", "C4", "C5", "C6", "DL", "Env-10", "Env-Monarch" })
        QVERIFY2(ids.contains(QLatin1String(id)), id);
    // One size in millimetres and one in inches, which catches a unit read wrongly for either
    // kind.
    QCOMPARE(Db::lookupPaperFromId(QStringLiteral("A4")).width(), Distance::mm(210));
    QCOMPARE(Db::lookupPaperFromId(QStringLiteral("US-Letter")).height(), Distance::in(11));
    QVERIFY(Db::lookupPaperFromId(QStringLiteral("US-Legal")).isSizeUs());
    QVERIFY(Db::lookupPaperFromId(QStringLiteral("B5")).isSizeIso());
    QCOMPARE(Db::lookupPaperFromId(QStringLiteral("DL")).type(), Paper::ENVELOPE);

    for (const Paper &p : Db::papers())
        QVERIFY2(
            p.width() > Distance() && p.height() > Distance() && !p.name().isEmpty(), qPrintable(p.id()));
    // A template that names a category absent from this list would fail everyTemplateIsSound().
    // This check names the absent category directly.
    for (const char *c : { "label", "rectangle-label", "round-label", "elliptical-label", "mail", "media",
             "card", "name-badge", "filing", "roll", "continuous", "thermal" })
        QVERIFY2(Db::isCategoryIdKnown(QLatin1String(c)), c);
    QVERIFY(Db::isVendorNameKnown(QStringLiteral("Avery")));
    QVERIFY(Db::isVendorNameKnown(QStringLiteral("Quillmark")));
}

void TestShippedDb::everyTemplateIsSound()
{
    const QList<Template> all = Db::templates();
    // Guards the loop below, which would pass without testing anything if the list were empty.
    QVERIFY(all.size() > 100);
    // Collects parts such as "A4-2x2" during the loop, to be matched against the papers at the
    // end.
    QSet<QString> genericParts;
    for (const Template &t : all) {
        const QString what = t.name();
        QVERIFY2(!t.isNull() && !t.description().isEmpty(), qPrintable(what));
        QVERIFY2(!t.isUserDefined(), qPrintable(what));
        // A roll has no entry among the papers, so it is the one case where an unknown paper id is
        // accepted.
        QVERIFY2(Db::isPaperIdKnown(t.paperId()) || t.isRoll(), qPrintable(what));
        // Generic is the brand of the derived templates and need not be a listed vendor.
        QVERIFY2(t.brand() == QLatin1String("Generic") || Db::isVendorNameKnown(t.brand()), qPrintable(what));
        QVERIFY2(!t.categories().isEmpty(), qPrintable(what));
        for (const QString &c : t.categories())
            QVERIFY2(Db::isCategoryIdKnown(c), qPrintable(what + QLatin1Char(' ') + c));
        if (t.brand() == QLatin1String("Generic"))
            genericParts.insert(t.part());

        const Frame *f = t.frame();
        // The null test comes first, so a template without a frame fails here with its name and is
        // not dereferenced.
        QVERIFY2(f && f->nLabels() > 0 && f->w() > Distance() && f->h() > Distance(), qPrintable(what));
        // Reads as "continuous implies roll": a frame of another kind passes whatever its paper
        // is.
        QVERIFY2(!dynamic_cast<const FrameContinuous *>(f) || t.isRoll(), qPrintable(what));
        // The backing may be wider than the label page but not narrower. EPSILON allows for
        // rounding when both are equal.
        if (t.isRoll())
            QVERIFY2(t.rollWidth() >= t.pageWidth() - EPSILON, qPrintable(what));

        // Every label lies on the page, and labels of one grid do not overlap.
        const Distance tol = Distance::pt(0.01);
        // Both corners are tested for each label. The tolerance of 0.01 pt lets sizes converted
        // from millimetres or inches end exactly at the page edge.
        for (const Point &o : f->getOrigins()) {
            QVERIFY2(o.x() >= -tol && o.y() >= -tol, qPrintable(what));
            QVERIFY2(o.x() + f->w() <= t.pageWidth() + tol, qPrintable(what));
            QVERIFY2(o.y() + f->h() <= t.pageHeight() + tol, qPrintable(what));
        }
        for (const Layout &l : f->layouts()) {
            // A step matters only with more than one column, and a single one may have a step of
            // 0, as generic envelopes do. For a label 189 pt wide, two or more columns need a step
            // of at least 188.99 pt.
            QVERIFY2(l.nx() == 1 || l.dx() >= f->w() - tol, qPrintable(what));
            QVERIFY2(l.ny() == 1 || l.dy() >= f->h() - tol, qPrintable(what));
        }
    }
    // Generic templates for every paper: four for a sheet, one for an envelope.
    for (const Paper &p : Db::papers()) {
        // DL, for example, must have led to "DL-ENV", while A4 needs "A4-1x1", "A4-1x2", "A4-2x1"
        // and "A4-2x2".
        if (p.type() == Paper::ENVELOPE) {
            QVERIFY2(genericParts.contains(p.id() + QStringLiteral("-ENV")), qPrintable(p.id()));
        } else {
            for (const char *grid : { "-1x1", "-1x2", "-2x1", "-2x2" })
                QVERIFY2(genericParts.contains(p.id() + QLatin1String(grid)), qPrintable(p.id()));
        }
    }
}

void TestShippedDb::everyFrameKindShips()
{
    int rect = 0, round = 0, ellipse = 0, cd = 0, path = 0, continuous = 0;
    for (const Template &t : Db::templates()) {
        // Generic templates are made from rectangles for every paper, so counting them would
        // satisfy the rectangle limit without a single product.
        if (t.brand() == QLatin1String("Generic"))
            continue;
        const Frame *f = t.frame();
        // The comparison yields 0 or 1, so each line adds one for a template of that kind.
        rect += dynamic_cast<const FrameRect *>(f) != nullptr;
        round += dynamic_cast<const FrameRound *>(f) != nullptr;
        ellipse += dynamic_cast<const FrameEllipse *>(f) != nullptr;
        cd += dynamic_cast<const FrameCd *>(f) != nullptr;
        path += dynamic_cast<const FramePath *>(f) != nullptr;
        continuous += dynamic_cast<const FrameContinuous *>(f) != nullptr;
    }
    // Lower bounds, not exact numbers, so adding products does not break the test.
    QVERIFY(rect > 20);
    QVERIFY(round >= 3);
    QVERIFY(ellipse >= 2);
    QVERIFY(cd >= 2);
    QVERIFY(path >= 1);
    QVERIFY(continuous >= 3);
}

void TestShippedDb::knownProducts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("paperId");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<int>("labels");
    QTest::addColumn<double>("x0");
    QTest::addColumn<double>("y0");

    // Points per inch and per millimetre (72 / 25.4). The expected values are all in points, as
    // pt() returns them.
    const double in = 72.0;
    const double mm = 2.83464566929;
    // Comes to 189 by 72 pt, with the first label at 13.5, 36.
    QTest::newRow("Avery 5160") << "Avery 5160"
                                << "US-Letter" << 2.625 * in << 1 * in << 30 << 0.1875 * in << 0.5 * in;
    // Same figures as the row above: an equivalent must bring the geometry of its base along under
    // its own name.
    QTest::newRow("Avery 8160 (equivalent)")
        << "Avery 8160"
        << "US-Letter" << 2.625 * in << 1 * in << 30 << 0.1875 * in << 0.5 * in;
    QTest::newRow("Avery 5163") << "Avery 5163"
                                << "US-Letter" << 4 * in << 2 * in << 10 << 0.15625 * in << 0.5 * in;
    QTest::newRow("Avery L7160") << "Avery L7160"
                                 << "A4" << 63.5 * mm << 38.1 * mm << 21 << 7.21 * mm << 15.15 * mm;
    QTest::newRow("Avery J8163 (equivalent)")
        << "Avery J8163"
        << "A4" << 99.1 * mm << 38.1 * mm << 14 << 4.65 * mm << 15.15 * mm;
    // Rolls hold one label per page, starting in the corner, so both offsets are 0.
    QTest::newRow("2 x 1 in roll") << "Quillmark TD-2x1"
                                   << "roll" << 2 * in << 1 * in << 1 << 0.0 << 0.0;
    QTest::newRow("4 x 6 in roll") << "Quillmark TD-4x6"
                                   << "roll" << 4 * in << 6 * in << 1 << 0.0 << 0.0;
    QTest::newRow("100 x 150 mm roll") << "Quillmark TD-100x150"
                                       << "roll" << 100 * mm << 150 * mm << 1 << 0.0 << 0.0;
    // The 80 mm is the height the frame reports when no other has been chosen with setH().
    QTest::newRow("57 mm continuous") << "Quillmark TC-57"
                                      << "roll" << 57 * mm << 80 * mm << 1 << 0.0 << 0.0;
}

void TestShippedDb::knownProducts()
{
    QFETCH(QString, name);
    QFETCH(QString, paperId);
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(int, labels);
    QFETCH(double, x0);
    QFETCH(double, y0);

    const Template t = Db::lookupTemplateFromName(name);
    // A name that is not found must stop the row here, before its frame is used.
    QVERIFY(!t.isNull());
    QCOMPARE(t.paperId(), paperId);
    const Frame *f = t.frame();
    QVERIFY(f);
    // Sizes are held to a much tighter limit than the positions below, which may be off by up to a
    // thousandth of a point.
    QVERIFY(qAbs(f->w().pt() - w) < 1e-6);
    QVERIFY(qAbs(f->h().pt() - h) < 1e-6);
    QCOMPARE(f->nLabels(), labels);
    // The first origin is the label nearest the top, and the leftmost one in that row.
    QVERIFY(qAbs(f->getOrigins().first().x().pt() - x0) < 1e-3);
    QVERIFY(qAbs(f->getOrigins().first().y().pt() - y0) < 1e-3);
}

QTEST_GUILESS_MAIN(TestShippedDb)
#include "tst_shippeddb.moc"
