/*
 * Checks Template as a value: its name and null state, size class, equality, similarity, copying
 * and text forms. Three papers are registered in the global Db first, because size flags and paper
 * descriptions are looked up there by paper id. Most tests then build their templates directly,
 * often through a helper that varies only a few dimensions. Only the test for equivalents
 * registers a template, and it has to do so halfway through, as the failure before that is part of
 * what it checks.
 */
#include "templates/Db.h"
#include "templates/FrameContinuous.h"
#include "templates/FrameRect.h"
#include "templates/FrameRound.h"
#include "templates/MarkupMargin.h"
#include "templates/Template.h"

#include <QDebug>
#include <QRegularExpression>
#include <QtTest>

using namespace quorvel::model;

namespace {

// Fixes brand, description, page height (792 pt), label height (72 pt) and corner radius, so two
// results differ only in what the caller passes.
Template rectTemplate(const QString &part, Distance pageWidth, Distance w, const QList<Layout> &layouts,
    const QString &paperId = QStringLiteral("Letter"))
{
    Template t(QStringLiteral("Acme"), part, QStringLiteral("test"), paperId, pageWidth, Distance::pt(792),
        Distance());
    FrameRect frame(w, Distance::pt(72), Distance::pt(5), Distance(), Distance(), QStringLiteral("0"));
    // Layouts are added before addFrame(), because the template keeps its own copy of the frame
    // and would not see later changes to this local one.
    for (const Layout &l : layouts)
        frame.addLayout(l);
    t.addFrame(frame);
    return t;
}

// Always 3 x 10 labels. Only the left offset varies, which is enough to make two layouts similar
// or not.
Layout layout(double x0)
{
    return Layout(3, 10, Distance::pt(x0), Distance::pt(36), Distance::pt(200), Distance::pt(72));
}

} // namespace

class TestTemplate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Needed before each test function and data row, since Qt Test drops the pattern at the end of
    // a function. Tests that expect a warning announce it with ignoreMessage().
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void nameAndNull();
    void sizeFlags_data();
    void sizeFlags();
    void equality();
    void fromEquiv();
    void copiesOwnTheirFrame();
    void continuousHeight();
    void similarity_data();
    void similarity();
    void paperDescription();
    void debugText();
};

void TestTemplate::initTestCase()
{
    // One paper for each size class the flags tell apart: ISO, US and a third that is neither. The
    // ids used by the tests refer to these entries.
    Db::registerPaper(Paper(QStringLiteral("A4"), QStringLiteral("A4"), Distance::mm(210), Distance::mm(297),
        QStringLiteral("iso"), Paper::SHEET));
    Db::registerPaper(Paper(QStringLiteral("Letter"), QStringLiteral("US Letter"), Distance::in(8.5),
        Distance::in(11), QStringLiteral("na"), Paper::SHEET));
    Db::registerPaper(Paper(QStringLiteral("B5j"), QStringLiteral("JIS B5"), Distance::mm(182),
        Distance::mm(257), QStringLiteral("jis"), Paper::SHEET));
}

// The null state hangs on the part: a brand and a paper without one still give a null template.
// The name must be built in one substitution. Filling in "A%1" first and "x" afterwards would put
// the part inside the brand.
void TestTemplate::nameAndNull()
{
    const Template t(QStringLiteral("Acme"), QStringLiteral("5160"), QString(), QStringLiteral("A4"),
        Distance(), Distance(), Distance());
    QCOMPARE(t.name(), QStringLiteral("Acme 5160"));
    QVERIFY(!t.isNull());
    QVERIFY(Template().isNull());
    QVERIFY(Template(QStringLiteral("Acme"), QString(), QString(), QStringLiteral("A4"), Distance(),
        Distance(), Distance())
                .isNull());
    // A place marker inside a brand is text, not a marker.
    QCOMPARE(Template::brandPartToName(QStringLiteral("A%1"), QStringLiteral("x")), QStringLiteral("A%1 x"));

    Template c = t;
    c.setFileName(QStringLiteral("/tmp/x.template"));
    c.setIsUserDefined(true);
    // Where a template came from is not part of its name.
    QCOMPARE(c.name(), QStringLiteral("Acme 5160"));
    c.addCategory(QStringLiteral("label"));
    c.addCategory(QStringLiteral("label"));
    // Categories are kept as a plain list: adding the same one twice stores it twice.
    QCOMPARE(c.categories().size(), 2);
    QVERIFY(c.hasCategory(QStringLiteral("label")));
    // The match is case-sensitive.
    QVERIFY(!c.hasCategory(QStringLiteral("Label")));
}

void TestTemplate::sizeFlags_data()
{
    QTest::addColumn<QString>("paperId");
    QTest::addColumn<bool>("iso");
    QTest::addColumn<bool>("us");
    QTest::addColumn<bool>("roll");

    QTest::newRow("iso paper") << "A4" << true << false << false;
    QTest::newRow("us paper") << "Letter" << false << true << false;
    QTest::newRow("other class") << "B5j" << false << false << false;
    // An id that is not registered gives no size class and, for the flags, no warning, which
    // init() would turn into a failure.
    QTest::newRow("unknown paper") << "nope" << false << false << false;
    QTest::newRow("roll") << "roll" << false << false << true;
    // The roll id is matched exactly, so a capital letter makes it just another unknown paper.
    QTest::newRow("Roll is not roll") << "Roll" << false << false << false;
}

void TestTemplate::sizeFlags()
{
    QFETCH(QString, paperId);
    QFETCH(bool, iso);
    QFETCH(bool, us);
    QFETCH(bool, roll);

    const Template t(
        QStringLiteral("Acme"), QStringLiteral("1"), QString(), paperId, Distance(), Distance(), Distance());
    QCOMPARE(t.isSizeIso(), iso);
    QCOMPARE(t.isSizeUs(), us);
    // "Other" means neither ISO nor US, so it also holds for rolls and unknown papers.
    QCOMPARE(t.isSizeOther(), !iso && !us);
    QCOMPARE(t.isRoll(), roll);
}

void TestTemplate::equality()
{
    const Template a
        = rectTemplate(QStringLiteral("1"), Distance::pt(612), Distance::pt(144), { layout(13.5) });
    // Shares only brand and part with the first template. Description, paper, page size and frame
    // all differ, yet the two are equal.
    const Template b(QStringLiteral("Acme"), QStringLiteral("1"), QStringLiteral("other"),
        QStringLiteral("A4"), Distance::pt(1), Distance::pt(2), Distance());
    QVERIFY(a == b);
    // The reverse case: the same geometry under another part is not equal. Comparing geometry is
    // the job of isSimilarTo().
    QVERIFY(a != rectTemplate(QStringLiteral("2"), Distance::pt(612), Distance::pt(144), { layout(13.5) }));
}

void TestTemplate::fromEquiv()
{
    // Has to come before the call that warns. It matches the text exactly, covers one message, and
    // fails the test if that message never comes.
    QTest::ignoreMessage(QtWarningMsg,
        "Error: cannot create equivalent template for  \"Acme\" ,  \"base\" "
        ". Forward references not supported.");
    QVERIFY(
        Template::fromEquiv(QStringLiteral("Acme"), QStringLiteral("copy"), QStringLiteral("base")).isNull());

    Template base
        = rectTemplate(QStringLiteral("base"), Distance::pt(612), Distance::pt(144), { layout(13.5) });
    base.addCategory(QStringLiteral("mail"));
    base.setProductUrl(QStringLiteral("https://acme.example/base"));
    // From here on the base can be found. An equivalent can only be made after its base is
    // registered, so the order of entries matters to whoever loads them.
    Db::registerTemplate(base);

    const Template equiv
        = Template::fromEquiv(QStringLiteral("Acme"), QStringLiteral("copy"), QStringLiteral("base"));
    QCOMPARE(equiv.part(), QStringLiteral("copy"));
    QCOMPARE(equiv.name(), QStringLiteral("Acme copy"));
    // The new template remembers the part it was derived from, while its own part and name are the
    // new ones.
    QCOMPARE(equiv.equivPart(), QStringLiteral("base"));
    QCOMPARE(equiv.description(), base.description());
    QCOMPARE(equiv.categories(), QStringList { QStringLiteral("mail") });
    QCOMPARE(equiv.productUrl(), base.productUrl());
    QVERIFY(equiv.frame());
    // 3 x 10 labels: the base's layouts came along with its frame.
    QCOMPARE(equiv.frame()->nLabels(), 30);
    QVERIFY(equiv.isSimilarTo(base));
}

void TestTemplate::copiesOwnTheirFrame()
{
    // On the heap so that it can be destroyed while its copy is still in use.
    auto *source = new Template(rectTemplate(QStringLiteral("1"), Distance::pt(612), Distance::pt(144), {}));
    FrameRect framed(
        Distance::pt(10), Distance::pt(10), Distance(), Distance(), Distance(), QStringLiteral("0"));
    framed.addMarkup(MarkupMargin(Distance::pt(2)));
    // The helper has already given this template a frame 144 pt wide. Adding another replaces it,
    // as the width of 10 read from the copy below shows.
    source->addFrame(framed);
    const Template copy = *source;
    QVERIFY(copy.frame() != source->frame());
    delete source;
    // Read after the source is gone, so a frame shared between the two would show up as a use of
    // freed memory. The markup must have been copied along with the frame.
    QCOMPARE(copy.frame()->markups().size(), 1);
    QCOMPARE(copy.frame()->w().pt(), 10.0);

    // Assignment replaces everything, frame and categories included.
    Template target = copy;
    // Gives the target a category as well as a frame, so the assignment has something to clear.
    target.addCategory(QStringLiteral("label"));
    Template frameless(QStringLiteral("Other"), QStringLiteral("2"), QString(), QStringLiteral("A4"),
        Distance(), Distance(), Distance());
    target = frameless;
    QVERIFY(!target.frame());
    QVERIFY(target.categories().isEmpty());
    QCOMPARE(target.name(), QStringLiteral("Other 2"));

    Template self = copy;
    // The pointer is kept to show that self-assignment leaves the frame in place. Deleting the old
    // frame before cloning it would read freed memory.
    const Frame *before = self.frame();
    Template &ref = self;
    self = ref;
    QCOMPARE(self.frame(), before);
}

void TestTemplate::continuousHeight()
{
    Template t(QStringLiteral("Acme"), QStringLiteral("tape"), QString(), QStringLiteral("other"),
        Distance::pt(144), Distance::pt(720), Distance::pt(144));
    // Without a frame there is nothing to resize, which is reported by the return value.
    QVERIFY(!t.setH(Distance::pt(100)));
    t.addFrame(FrameContinuous(
        Distance::pt(144), Distance::pt(36), Distance::pt(720), Distance::pt(72), QStringLiteral("0")));
    // The page height comes from the continuous frame, whose last argument is 72, not from the 720
    // given to the template.
    QCOMPARE(t.pageHeight().pt(), 72.0);
    QVERIFY(t.setH(Distance::pt(300)));
    QCOMPARE(t.pageHeight().pt(), 300.0);
    // The description keeps using the stored 720, although the page is now 300 high.
    QCOMPARE(t.paperDescription(Units::pt()), QStringLiteral("144 x 720 points"));

    Template other = t;
    // Changes only this copy, since it has its own frame. The two now stand at 50 and 300.
    QVERIFY(other.setH(Distance::pt(50)));
    QVERIFY(t.isSimilarTo(other)); // stored heights are compared, not the chosen ones

    Template rect = rectTemplate(QStringLiteral("r"), Distance::pt(612), Distance::pt(144), {});
    // A frame of fixed size refuses the new height, and the page keeps its 792 pt.
    QVERIFY(!rect.setH(Distance::pt(10)));
    QCOMPARE(rect.pageHeight().pt(), 792.0);
}

void TestTemplate::similarity_data()
{
    QTest::addColumn<double>("pageWidthB");
    QTest::addColumn<double>("frameWidthB");
    QTest::addColumn<QList<double>>("layoutsA");
    QTest::addColumn<QList<double>>("layoutsB");
    QTest::addColumn<QString>("paperB");
    QTest::addColumn<bool>("similar");

    // Differences of 0.3 in label width and 0.1 in left offset are both accepted.
    QTest::newRow("within tolerance")
        << 612.0 << 144.3 << QList<double> { 13.5 } << QList<double> { 13.6 } << "Letter" << true;
    // Page sizes get no such allowance: 0.01 pt is already too much, while labels may differ by
    // more.
    QTest::newRow("page width differs")
        << 612.01 << 144.0 << QList<double> { 13.5 } << QList<double> { 13.5 } << "Letter" << false;
    QTest::newRow("paper differs") << 612.0 << 144.0 << QList<double> { 13.5 } << QList<double> { 13.5 }
                                   << "A4" << false;
    // 144.6 against 144 is a difference of 0.6, beyond what the row above allows.
    QTest::newRow("frame too wide") << 612.0 << 144.6 << QList<double> { 13.5 } << QList<double> { 13.5 }
                                    << "Letter" << false;
    // This row and the next show that the relation is one-sided: each layout of the first template
    // needs a match in the second, but extra layouts in the second do not matter.
    QTest::newRow("extra layout here")
        << 612.0 << 144.0 << QList<double> { 13.5, 100 } << QList<double> { 13.5 } << "Letter" << false;
    QTest::newRow("extra layout there")
        << 612.0 << 144.0 << QList<double> { 13.5 } << QList<double> { 13.5, 100 } << "Letter" << true;
    // 14.0 - 13.5 is exactly 0.5, which no longer counts as similar for a layout.
    QTest::newRow("layout moved") << 612.0 << 144.0 << QList<double> { 13.5 } << QList<double> { 14.0 }
                                  << "Letter" << false;
}

void TestTemplate::similarity()
{
    QFETCH(double, pageWidthB);
    QFETCH(double, frameWidthB);
    QFETCH(QList<double>, layoutsA);
    QFETCH(QList<double>, layoutsB);
    QFETCH(QString, paperB);
    QFETCH(bool, similar);

    QList<Layout> la, lb;
    for (double x : layoutsA)
        la << layout(x);
    for (double x : layoutsB)
        lb << layout(x);
    const Template a = rectTemplate(QStringLiteral("a"), Distance::pt(612), Distance::pt(144), la);
    const Template b
        = rectTemplate(QStringLiteral("b"), Distance::pt(pageWidthB), Distance::pt(frameWidthB), lb, paperB);
    // Only this direction is tested, because swapping the two would change the result of the rows
    // with an extra layout.
    QCOMPARE(a.isSimilarTo(b), similar);

    // Without a frame nothing is similar.
    const Template bare(QStringLiteral("Acme"), QStringLiteral("c"), QString(), QStringLiteral("Letter"),
        Distance::pt(612), Distance::pt(792), Distance());
    QVERIFY(!a.isSimilarTo(bare));
    QVERIFY(!bare.isSimilarTo(a));
}

void TestTemplate::paperDescription()
{
    const Template custom(QStringLiteral("Acme"), QStringLiteral("card"), QString(), QStringLiteral("other"),
        Distance::in(4), Distance::in(6), Distance());
    QCOMPARE(custom.paperDescription(Units::in()), QStringLiteral("4 x 6 inches"));
    // 4 x 25.4 = 101.6 and 6 x 25.4 = 152.4. For the id "other" the size is written out in the
    // units asked for.
    QCOMPARE(custom.paperDescription(Units::mm()), QStringLiteral("101.6 x 152.4 mm"));

    const Template known(QStringLiteral("Acme"), QStringLiteral("1"), QString(), QStringLiteral("Letter"),
        Distance::in(8.5), Distance::in(11), Distance());
    // A registered paper is described by its name, so neither the units nor the size appear.
    QCOMPARE(known.paperDescription(Units::in()), QStringLiteral("US Letter"));

    const Template unknown(QStringLiteral("Acme"), QStringLiteral("1"), QString(), QStringLiteral("Tabloid"),
        Distance::in(11), Distance::in(17), Distance());
    // Unlike the size flags, the description does warn about an unknown paper and then returns an
    // empty text.
    QTest::ignoreMessage(QtWarningMsg, "Unknown paper ID:  \"Tabloid\"");
    QCOMPARE(unknown.paperDescription(Units::in()), QString());

    // A roll is no paper of the database: described by its size, with no warning.
    const Template roll(QStringLiteral("Acme"), QStringLiteral("r"), QString(), QStringLiteral("roll"),
        Distance::in(2), Distance::in(1), Distance::in(2.25));
    // The page size is given, not the width of the backing, which is 2.25 inches here.
    QCOMPARE(roll.paperDescription(Units::in()), QStringLiteral("2 x 1 inches"));
}

void TestTemplate::debugText()
{
    QString out;
    const Template t(QStringLiteral("Acme"), QStringLiteral("5"), QStringLiteral("d"), QStringLiteral("A4"),
        Distance::pt(10), Distance::pt(20), Distance());
    QDebug(&out) << t;
    // The place after the last comma belongs to the frame and stays empty without one.
    QCOMPARE(out,
        QStringLiteral("Template{ \"Acme\",\"5\",\"d\",\"A4\",10pt,20pt,0pt,true,false,false,false, } "));

    Template framed = t;
    framed.addFrame(FrameRound(Distance::pt(36), Distance(), QStringLiteral("0")));
    out.clear();
    QDebug(&out) << framed;
    // Only the start of the frame's text is checked, so the fields it prints may change without
    // breaking this test.
    QVERIFY2(out.contains(QStringLiteral("false,FrameRound{ ")), qPrintable(out));
}

QTEST_GUILESS_MAIN(TestTemplate)
#include "tst_template.moc"
