/*
 * Checks the label templates that GenericTemplate derives from a paper alone. Each data row picks
 * one sheet maker by index, runs it on a shared A4 paper and compares the names, sizes and single
 * grid of the result with values worked out from the paper's width and height. Envelopes get their
 * own test, with a paper that is never put in Db. A4 has to be registered before the sheets are
 * tested, because the size class of a template depends on it.
 */
#include "templates/Db.h"
#include "templates/FrameRect.h"
#include "templates/GenericTemplate.h"

#include <QRegularExpression>
#include <QtTest>

using namespace quorvel::model;

class TestGenericTemplates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before every test function and data row. It has to be repeated because Qt Test drops
    // the pattern when a test function ends.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void sheets_data();
    void sheets();
    void envelope();

private:
    // Filled once by initTestCase() and then only read by the sheet rows.
    Paper m_a4;
};

void TestGenericTemplates::initTestCase()
{
    m_a4 = Paper(QStringLiteral("A4"), QStringLiteral("A4"), Distance::mm(210), Distance::mm(297),
        QStringLiteral("iso"), Paper::SHEET);
    // Without this the isSizeIso() check in sheets() would fail, since an unregistered paper has
    // no size class, as the envelope test shows.
    Db::registerPaper(m_a4);
}

void TestGenericTemplates::sheets_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("nx");
    QTest::addColumn<int>("ny");
    QTest::addColumn<QString>("description");

    QTest::newRow("full page") << 0 << 1 << 1 << "A4 full-page labels";
    QTest::newRow("half page 1x2") << 1 << 1 << 2 << "A4 half-page labels";
    QTest::newRow("half page 2x1") << 2 << 2 << 1 << "A4 half-page labels";
    QTest::newRow("quarter page") << 3 << 2 << 2 << "A4 quarter-page labels";
}

void TestGenericTemplates::sheets()
{
    QFETCH(int, which);
    QFETCH(int, nx);
    QFETCH(int, ny);
    QFETCH(QString, description);

    // The "which" column indexes this array, so its order must stay in step with the rows of
    // sheets_data(): 1 is one column by two rows, 2 is two columns by one row.
    Template (*makers[])(const Paper &) = { &GenericTemplate::fullPage, &GenericTemplate::halfPage1x2,
        &GenericTemplate::halfPage2x1, &GenericTemplate::quarterPage2x2 };
    const Template t = makers[which](m_a4);
    const Distance w = m_a4.width();
    const Distance h = m_a4.height();

    QCOMPARE(t.name(), QStringLiteral("Generic A4-%1x%2").arg(nx).arg(ny));
    QCOMPARE(t.description(), description);
    QCOMPARE(t.paperId(), QStringLiteral("A4"));
    QVERIFY(t.isSizeIso());
    QCOMPARE(t.pageWidth(), w);
    QCOMPARE(t.pageHeight(), h);
    QCOMPARE(t.rollWidth(), Distance());
    QVERIFY(!t.isUserDefined());
    QVERIFY(t.fileName().isEmpty());
    QCOMPARE(t.categories(), (QStringList { "label", "rectangle-label", "card" }));

    const auto *frame = dynamic_cast<const FrameRect *>(t.frame());
    QVERIFY(frame);
    QCOMPARE(frame->id(), QStringLiteral("0"));
    // For the 2x1 grid on A4 this is 210 / 2 = 105 mm wide, with the full 297 mm of height.
    QCOMPARE(frame->w(), w / nx);
    QCOMPARE(frame->h(), h / ny);
    QCOMPARE(frame->r(), Distance());
    QCOMPARE(frame->xWaste(), Distance());
    QCOMPARE(frame->layouts().size(), 1);
    const Layout &l = frame->layouts().first();
    QCOMPARE(l.nx(), nx);
    QCOMPARE(l.ny(), ny);
    QCOMPARE(l.x0(), Distance());
    QCOMPARE(l.dx(), w / nx);
    QCOMPARE(l.dy(), h / ny);

    // The labels tile the sheet: the last one ends at the paper's edge.
    const Point last = frame->getOrigins().last();
    // With two columns on A4 the last origin is at x = 105 mm, and 105 + 105 - 210 leaves 0. The
    // small tolerance absorbs the rounding of the divisions.
    QVERIFY(qAbs((last.x() + frame->w() - w).pt()) < 1e-9);
    QVERIFY(qAbs((last.y() + frame->h() - h).pt()) < 1e-9);
    QCOMPARE(frame->nLabels(), nx * ny);
}

void TestGenericTemplates::envelope()
{
    const Paper dl(QStringLiteral("DL"), QStringLiteral("DL"), Distance::mm(110), Distance::mm(220),
        QStringLiteral("iso"), Paper::ENVELOPE);
    const Template t = GenericTemplate::envelope(dl);
    QCOMPARE(t.name(), QStringLiteral("Generic DL-ENV"));
    QCOMPARE(t.description(), QStringLiteral("DL envelope"));
    QCOMPARE(t.categories(), QStringList { "mail" });
    QVERIFY(t.isSizeOther()); // DL is not registered here, so no size class
    const auto *frame = dynamic_cast<const FrameRect *>(t.frame());
    QVERIFY(frame);
    QCOMPARE(frame->w(), Distance::mm(110));
    QCOMPARE(frame->h(), Distance::mm(220));
    QCOMPARE(frame->nLabels(), 1);
    // A lone envelope label has zero spacing, unlike the full-page sheet, whose 1x1 grid reports
    // the whole page as its step.
    QCOMPARE(frame->layouts().first().dx(), Distance());
    QCOMPARE(frame->layouts().first().dy(), Distance());
}

QTEST_GUILESS_MAIN(TestGenericTemplates)
#include "tst_generictemplates.moc"
