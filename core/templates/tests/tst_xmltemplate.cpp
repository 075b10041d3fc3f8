/*
 * Checks reading and writing of template files from both ends. The reader tests parse prepared
 * files and look templates up by part; the writer tests inspect the XML itself, write templates of
 * many frame kinds and read them back, and make writes fail. compareTemplates and its helpers
 * compare with a tolerance, because lengths are written with six significant digits. The papers
 * registered in initTestCase decide the page sizes and which attributes are written, so they must
 * be in Db before the other tests run.
 */
#include "templates/Db.h"
#include "templates/FrameCd.h"
#include "templates/FrameContinuous.h"
#include "templates/FrameEllipse.h"
#include "templates/FramePath.h"
#include "templates/FrameRect.h"
#include "templates/FrameRound.h"
#include "templates/MarkupCircle.h"
#include "templates/MarkupEllipse.h"
#include "templates/MarkupLine.h"
#include "templates/MarkupMargin.h"
#include "templates/MarkupRect.h"
#include "templates/XmlTemplateParser.h"
#include "templates/XmlTemplateVidavav.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace quorvel::model;

namespace {

// TALV_TEST_DATA_DIR has to be a string literal, since it is joined to the next literal at compile
// time.
const QString dataDir = QStringLiteral(TALV_TEST_DATA_DIR "/xmltemplate");

// A reference into the list, so that frames taken from it stay valid.
const Template &byPart(const QList<Template> &list, const QString &part)
{
    // Static because a reference to it is returned. Callers recognise a missing part by isNull()
    // on the result. Only the part is compared, and the first match wins.
    static const Template none;
    for (const Template &t : list) {
        if (t.part() == part)
            return t;
    }
    return none;
}

// Six significant digits, as the writer keeps them.
bool same(Distance a, Distance b)
{
    // Rounding to six digits moves a value by at most 5e-6 of itself, the worst case being a
    // number just above a power of ten. For 612 pt that allows about 0.003 pt. Below 1 pt the
    // tolerance stays at 5e-6 pt.
    return qAbs(a.pt() - b.pt()) <= 5e-6 * qMax(1.0, qAbs(a.pt()));
}

// A macro, so that a failure reports the caller's line and the text of the first expression.
// QVERIFY2 returns from the function that uses it, which must therefore return void.
#define COMPARE_LENGTH(a, b)                                                                                 \
    QVERIFY2(same(a, b),                                                                                     \
        qPrintable(QStringLiteral("%1: %2 != %3")                                                            \
                       .arg(QLatin1String(#a))                                                               \
                       .arg((a).pt(), 0, 'g', 12)                                                            \
                       .arg((b).pt(), 0, 'g', 12)))

// Paths built from the lengths (intersections, insets) carry their error at the scale of the
// label, not of each coordinate.
void comparePaths(const QPainterPath &a, const QPainterPath &b, double scale)
{
    // Checked first because the loop uses the indexes of a on b.
    QCOMPARE(a.elementCount(), b.elementCount());
    // For a label 189 pt wide this allows about 0.0019 pt.
    const double tolerance = 1e-5 * qMax(1.0, scale);
    for (int i = 0; i < a.elementCount(); ++i) {
        QCOMPARE(a.elementAt(i).type, b.elementAt(i).type);
        QVERIFY2(qAbs(a.elementAt(i).x - b.elementAt(i).x) <= tolerance, qPrintable(QString::number(i)));
        QVERIFY2(qAbs(a.elementAt(i).y - b.elementAt(i).y) <= tolerance, qPrintable(QString::number(i)));
    }
}

// The kind of a chooses the branch and b must be of the same kind, or the cast gives null and the
// check fails. Just two values per kind are compared; the rest, such as y1 and x2 of a line, is
// left to the comparison of the markup paths in compareTemplates.
void compareMarkups(const Markup *a, const Markup *b)
{
    if (auto *m = dynamic_cast<const MarkupMargin *>(a)) {
        auto *n = dynamic_cast<const MarkupMargin *>(b);
        QVERIFY(n);
        COMPARE_LENGTH(m->xSize(), n->xSize());
        COMPARE_LENGTH(m->ySize(), n->ySize());
    } else if (auto *m = dynamic_cast<const MarkupLine *>(a)) {
        auto *n = dynamic_cast<const MarkupLine *>(b);
        QVERIFY(n);
        COMPARE_LENGTH(m->x1(), n->x1());
        COMPARE_LENGTH(m->y2(), n->y2());
    } else if (auto *m = dynamic_cast<const MarkupCircle *>(a)) {
        auto *n = dynamic_cast<const MarkupCircle *>(b);
        QVERIFY(n);
        COMPARE_LENGTH(m->x0(), n->x0());
        COMPARE_LENGTH(m->r(), n->r());
    } else if (auto *m = dynamic_cast<const MarkupRect *>(a)) {
        auto *n = dynamic_cast<const MarkupRect *>(b);
        QVERIFY(n);
        COMPARE_LENGTH(m->w(), n->w());
        COMPARE_LENGTH(m->r(), n->r());
    } else if (auto *m = dynamic_cast<const MarkupEllipse *>(a)) {
        auto *n = dynamic_cast<const MarkupEllipse *>(b);
        QVERIFY(n);
        COMPARE_LENGTH(m->x1(), n->x1());
        COMPARE_LENGTH(m->h(), n->h());
    } else {
        // A kind without a branch must fail here, otherwise it would count as equal without being
        // looked at.
        QFAIL("unexpected markup kind");
    }
}

// Everything a written template keeps: paper, sizes, categories, frame, markups and layouts.
void compareTemplates(const Template &a, const Template &b)
{
    // b is the template read back and a the original, so failures show them as actual and
    // expected.
    QCOMPARE(b.brand(), a.brand());
    QCOMPARE(b.part(), a.part());
    QCOMPARE(b.description(), a.description());
    QCOMPARE(b.paperId(), a.paperId());
    COMPARE_LENGTH(b.pageWidth(), a.pageWidth());
    COMPARE_LENGTH(b.pageHeight(), a.pageHeight());
    COMPARE_LENGTH(b.rollWidth(), a.rollWidth());
    QCOMPARE(b.categories(), a.categories());
    QCOMPARE(b.productUrl(), a.productUrl());

    const Frame *fa = a.frame();
    const Frame *fb = b.frame();
    // The frames are dereferenced from here on, and a template may have none.
    QVERIFY(fa && fb);
    QCOMPARE(fb->id(), fa->id());
    // typeid on the object gives its real class. Once both are known to be equal, fb can be cast
    // with static_cast below after dynamic_cast has found the kind of fa.
    QCOMPARE(typeid(*fb).name(), typeid(*fa).name());
    COMPARE_LENGTH(fb->w(), fa->w());
    COMPARE_LENGTH(fb->h(), fa->h());
    // Asked in both directions, because each frame class answers for itself and one side could be
    // satisfied where the other is not.
    QVERIFY(fa->isSimilarTo(*fb) && fb->isSimilarTo(*fa));
    // The longer side of the label sets the tolerance for its paths.
    const double scale = qMax(fa->w().pt(), fa->h().pt());
    comparePaths(fb->path(), fa->path(), scale);
    comparePaths(fb->clipPath(), fa->clipPath(), scale);
    if (auto *r = dynamic_cast<const FrameRect *>(fa)) {
        auto *s = static_cast<const FrameRect *>(fb);
        COMPARE_LENGTH(s->r(), r->r());
        COMPARE_LENGTH(s->xWaste(), r->xWaste());
        COMPARE_LENGTH(s->yWaste(), r->yWaste());
    } else if (auto *c = dynamic_cast<const FrameCd *>(fa)) {
        auto *d = static_cast<const FrameCd *>(fb);
        COMPARE_LENGTH(d->r1(), c->r1());
        COMPARE_LENGTH(d->r2(), c->r2());
        COMPARE_LENGTH(d->waste(), c->waste());
        // The given sizes are compared apart from w() and h(): a CD without a clip size still has
        // a width, so w() alone cannot tell whether one was given.
        COMPARE_LENGTH(d->givenW(), c->givenW());
        COMPARE_LENGTH(d->givenH(), c->givenH());
    } else if (auto *p = dynamic_cast<const FramePath *>(fa)) {
        auto *q = static_cast<const FramePath *>(fb);
        QCOMPARE(q->originalUnits(), p->originalUnits());
        COMPARE_LENGTH(q->xWaste(), p->xWaste());
        COMPARE_LENGTH(q->yWaste(), p->yWaste());
    } else if (auto *k = dynamic_cast<const FrameContinuous *>(fa)) {
        auto *l = static_cast<const FrameContinuous *>(fb);
        COMPARE_LENGTH(l->hMin(), k->hMin());
        COMPARE_LENGTH(l->hMax(), k->hMax());
        COMPARE_LENGTH(l->hDefault(), k->hDefault());
    }
    // The sizes must agree before the loop, which indexes both lists by the count of the original.
    QCOMPARE(fb->markups().size(), fa->markups().size());
    for (int i = 0; i < fa->markups().size(); ++i) {
        compareMarkups(fa->markups()[i], fb->markups()[i]);
        // A markup's path depends on the frame it lies in, so each is computed with its own frame.
        comparePaths(fb->markups()[i]->path(*fb), fa->markups()[i]->path(*fa), scale);
    }
    QCOMPARE(fb->layouts().size(), fa->layouts().size());
    for (int i = 0; i < fa->layouts().size(); ++i) {
        const Layout &la = fa->layouts()[i];
        const Layout &lb = fb->layouts()[i];
        QCOMPARE(lb.nx(), la.nx());
        QCOMPARE(lb.ny(), la.ny());
        COMPARE_LENGTH(lb.x0(), la.x0());
        COMPARE_LENGTH(lb.y0(), la.y0());
        COMPARE_LENGTH(lb.dx(), la.dx());
        COMPARE_LENGTH(lb.dy(), la.dy());
    }
}

// Returns the root element, or a null element if the file cannot be opened, in which case text is
// left alone.
QDomElement readElement(const QString &fileName, QString *text = nullptr)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    if (text)
        *text = QString::fromUtf8(bytes);
    // Static so that the tree outlives the call. The next call replaces its content, so elements
    // from one call should be used up before another.
    static QDomDocument doc;
    doc.setContent(bytes);
    return doc.documentElement();
}

Template makeTemplate(const QString &part, const QString &paper, Distance w = Distance(),
    Distance h = Distance(), Distance roll = Distance())
{
    // A registered paper gives the page size, as the reader does.
    if (Db::isPaperIdKnown(paper)) {
        // Overrides the size passed in. Without this the original would differ from the template
        // read back, whose size comes from the registered paper.
        w = Db::lookupPaperFromId(paper).width();
        h = Db::lookupPaperFromId(paper).height();
    }
    // The description contains the part, which lets writerSubset check it for "roll".
    Template t(QStringLiteral("Acme"), part, QStringLiteral("Round trip ") + part, paper, w, h, roll);
    // The two categories become two Meta elements; writerSubset relies on their order and on there
    // being just two.
    t.addCategory(QStringLiteral("label"));
    t.addCategory(QStringLiteral("mail"));
    return t;
}

// Makes the next file write of this process fail (the file size limit applies to root as well).
// The warnings reading reader-templates.xml gives once.
void expectReaderWarnings()
{
    // One ignoreMessage covers one message, so a pair of warnings that comes twice has to be
    // announced twice.
    for (int i = 0; i < 2; ++i) {
        QTest::ignoreMessage(QtWarningMsg, "Error: missing name or brand/part attributes.");
        QTest::ignoreMessage(QtWarningMsg, "Warning: could not create template, Ignored.");
    }
    QTest::ignoreMessage(QtWarningMsg, "Warning: bad element:  \"Templates\" , Ignored.");
    QTest::ignoreMessage(QtWarningMsg, "Warning: bad element:  \"Markup-square\" , Ignored.");
}

// Holds a low limit on file size for as long as the object lives. The destructor puts the old
// limit back, also when a failed check leaves the scope early.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Without this the signal sent at the limit would end the test program; ignored, it leaves
        // a write that returns an error. It stays ignored after the object is gone.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limit = m_saved;
        // Changes the soft limit only, so that the destructor may raise it again without
        // privileges.
        limit.rlim_cur = bytes;
        m_ok = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }
    // To be checked before the write under test: if the limit was not set, the write would simply
    // succeed.
    bool ok() const { return m_ok; }

private:
    rlimit m_saved {};
    bool m_ok = false;
};

} // namespace

class TestXmlTemplate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Set again for each test function, since Qt Test drops the pattern when one ends.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void readerRules();
    void readerFrames();
    void equivalents();
    void fileErrors();
    void roundTripEveryFrameKind();
    void writerSubset();
    void writeFailures();
};

// One paper for each of the classes iso, na and jis, because the writer treats them differently.
// "Paper" measures 100 by 200 pt, round numbers that are easy to tell from a size read from a
// file.
void TestXmlTemplate::initTestCase()
{
    Db::registerPaper(Paper(QStringLiteral("Paper"), QStringLiteral("Test paper"), Distance::pt(100),
        Distance::pt(200), QStringLiteral("iso"), Paper::SHEET));
    Db::registerPaper(Paper(QStringLiteral("Letter"), QStringLiteral("US Letter"), Distance::in(8.5),
        Distance::in(11), QStringLiteral("na"), Paper::SHEET));
    Db::registerPaper(Paper(QStringLiteral("B5j"), QStringLiteral("JIS B5"), Distance::mm(182),
        Distance::mm(257), QStringLiteral("jis"), Paper::SHEET));
}

// Reads the prepared file twice, once for ordinary templates and once for equivalents, and checks
// names, page sizes and meta data in each result.
void TestXmlTemplate::readerRules()
{
    const QString file = dataDir + QStringLiteral("/reader-templates.xml");
    expectReaderWarnings();
    const QList<Template> list = XmlTemplateParser().readFile(file);

    // The name gives brand and part only when one of them is missing.
    QCOMPARE(byPart(list, QStringLiteral("byname")).brand(), QStringLiteral("Acme"));
    QCOMPARE(byPart(list, QStringLiteral("byname")).fileName(), file);
    QVERIFY(!byPart(list, QStringLiteral("brandonly")).isNull());
    QVERIFY(!byPart(list, QStringLiteral("both")).isNull());
    // A null template means the part was not found: this text is not taken from the name when
    // brand and part are both given, and equivalents are left out of this pass.
    QVERIFY(byPart(list, QStringLiteral("ignored")).isNull());
    QVERIFY(byPart(list, QStringLiteral("emptyequiv")).isNull());

    // A registered paper gives the page size; its own width and height are ignored.
    const Template known = byPart(list, QStringLiteral("known"));
    QCOMPARE(known.pageWidth().pt(), 100.0);
    QCOMPARE(known.pageHeight().pt(), 200.0);
    QCOMPARE(known.rollWidth().pt(), 0.0);
    QVERIFY(known.isSizeIso());
    const Template custom = byPart(list, QStringLiteral("custom"));
    // No registered paper applies here, so the size in the file counts: 4 by 6 inches are 288 by
    // 432 pt.
    QCOMPARE(custom.pageWidth().pt(), 288.0);
    QCOMPARE(custom.pageHeight().pt(), 432.0);
    QVERIFY(custom.isSizeOther());
    // A size that is not given reads as zero and does not stop the template from being created.
    QCOMPARE(byPart(list, QStringLiteral("nosize")).pageWidth().pt(), 0.0);

    // Meta: a later address replaces an earlier one; categories add up, duplicates kept.
    const Template roll = byPart(list, QStringLiteral("roll"));
    QVERIFY(roll.isRoll());
    QCOMPARE(roll.rollWidth().pt(), 162.0);
    QCOMPARE(roll.productUrl(), QStringLiteral("https://acme.example/second"));
    QCOMPARE(roll.categories(),
        (QStringList { QStringLiteral("label"), QStringLiteral("roll"), QStringLiteral("label") }));
    // A template without a label element is still valid; frame() is then null, and callers have to
    // check for it.
    QVERIFY(!roll.frame());

    // An empty equiv attribute marks an equivalent: read in that pass as an ordinary template.
    // Each pass walks the root, so a bad element there is reported by both.
    QTest::ignoreMessage(QtWarningMsg, "Warning: bad element:  \"Templates\" , Ignored.");
    const QList<Template> equivs = XmlTemplateParser().readEquivsFromFile(file);
    // Only the one marked with equiv comes back, so the two passes do not return the same template
    // twice.
    QCOMPARE(equivs.size(), 1);
    QCOMPARE(equivs[0].part(), QStringLiteral("emptyequiv"));
    QCOMPARE(equivs[0].pageWidth().pt(), 144.0);
}

// Checks what the reader makes of label, markup and layout elements, then feeds it two layouts
// with extreme numbers straight from memory.
void TestXmlTemplate::readerFrames()
{
    expectReaderWarnings();
    const QList<Template> list
        = XmlTemplateParser().readFile(dataDir + QStringLiteral("/reader-templates.xml"));

    // Expected waste in points for each part. A negative waste gives the same 3 and 4 as an absent
    // one, while an explicit zero is kept as zero.
    struct Waste
    {
        const char *part;
        double x, y;
    };
    for (const Waste &w :
        { Waste { "waste-absent", 3, 4 }, Waste { "waste-zero", 0, 0 }, Waste { "waste-negative", 3, 4 } }) {
        const auto *f = dynamic_cast<const FrameRect *>(byPart(list, QLatin1String(w.part)).frame());
        // Passing the part as the message shows which entry of the loop failed.
        QVERIFY2(f, w.part);
        QCOMPARE(f->xWaste().pt(), w.x);
        QCOMPARE(f->yWaste().pt(), w.y);
        QCOMPARE(f->id(), QStringLiteral("0"));
    }

    const auto *path = dynamic_cast<const FramePath *>(byPart(list, QStringLiteral("path-picas")).frame());
    QVERIFY(path);
    // The unit of the path is remembered although lengths are held in points: 1 pica is 12 pt.
    QCOMPARE(path->originalUnits(), Units::pc());
    QCOMPARE(path->w().pt(), 12.0);

    const Template zero = byPart(list, QStringLiteral("cont-zero"));
    // The height of the frame and that of the page have to agree, here both at 72 pt.
    QCOMPARE(zero.frame()->h().pt(), 72.0);
    QCOMPARE(zero.pageHeight().pt(), 72.0);
    QCOMPARE(byPart(list, QStringLiteral("cont-100")).frame()->h().pt(), 1000.0);

    const Frame *m = byPart(list, QStringLiteral("markups")).frame();
    QVERIFY(dynamic_cast<const FrameRound *>(m));
    QCOMPARE(m->markups().size(), 6);
    const auto *margin1 = dynamic_cast<const MarkupMargin *>(m->markups()[0]);
    const auto *margin2 = dynamic_cast<const MarkupMargin *>(m->markups()[1]);
    // Both casts are checked before use, as a wrong kind of markup would give a null pointer. The
    // first margin differs between the axes, the second is the same on both.
    QVERIFY(margin1 && margin2);
    QCOMPARE(margin1->xSize().pt(), 5.0);
    QCOMPARE(margin1->ySize().pt(), 3.0);
    QCOMPARE(margin2->xSize().pt(), 4.0);
    QCOMPARE(margin2->ySize().pt(), 4.0);
    QVERIFY(dynamic_cast<const MarkupEllipse *>(m->markups()[5]));
    QCOMPARE(m->layouts().size(), 2);
    QCOMPARE(m->layouts()[0].nx(), 1);
    QCOMPARE(m->layouts()[0].ny(), 1);
    // nLabels() adds up the layouts: the first has 1 x 1 = 1 label, so the other one contributes
    // 6.
    QCOMPARE(m->nLabels(), 7);

    QVERIFY(dynamic_cast<const FrameEllipse *>(byPart(list, QStringLiteral("twolabels")).frame()));

    const auto *cd = dynamic_cast<const FrameCd *>(byPart(list, QStringLiteral("cd")).frame());
    QVERIFY(cd);
    QCOMPARE(cd->id(), QStringLiteral("7"));
    QCOMPARE(cd->w(), Distance::mm(117));
    QCOMPARE(cd->waste().pt(), 9.0);

    // A layout of more labels than any sheet holds is dropped with a warning; the rest is read.
    QDomDocument doc;
    // Single quotes in the XML avoid escapes in the C++ string. 100000 x 100000 is 10,000,000,000
    // labels, more than a 32-bit int can count.
    QVERIFY(
        doc.setContent(QByteArray("<Template brand='Acme' part='huge' size='Paper'>"
                                  "<Label-rectangle width='1' height='1'><Layout nx='100000' ny='100000'/>"
                                  "<Layout nx='2' ny='3'/></Label-rectangle></Template>")));
    QTest::ignoreMessage(QtWarningMsg, "Warning: layout of 100000 x 100000 labels is too large, Ignored.");
    const Template huge = XmlTemplateParser().parseTemplateNode(doc.documentElement(), QString());
    // Only the oversized layout is gone; the one after it gives 2 x 3 = 6 labels.
    QCOMPARE(huge.frame()->layouts().size(), 1);
    QCOMPARE(huge.frame()->nLabels(), 6);

    // A length past any paper refuses the template, by name: no output could hold it.
    QVERIFY(
        doc.setContent(QByteArray("<Template brand='Acme' part='far' size='A4'>"
                                  "<Label-rectangle width='1' height='1'><Layout nx='1' ny='1' x0='1e20in'/>"
                                  "</Label-rectangle></Template>")));
    // 1e20 in * 25.4 = 2.54e+21 mm, far above the limit of 100000 mm. The adjacent literals form a
    // single message, which must match to the letter.
    QTest::ignoreMessage(QtWarningMsg,
        "Error: template \"Acme far\": its layout of 1 x 1 labels at x0 2.54e+21 mm, y0 0 mm, dx 0 mm, dy 0 "
        "mm "
        "lies past any paper (at most 100000 mm); the template is refused.");
    // Unlike the oversized count above, this loses the whole template and not just the layout.
    QVERIFY(XmlTemplateParser().parseTemplateNode(doc.documentElement(), QString()).isNull());
}

// An equivalent takes its content from another template of the same brand. They are read through
// Db and not the parser alone, because the base has to be looked up among registered templates.
void TestXmlTemplate::equivalents()
{
    // The part named here is the base that was asked for, not the template refused: below, "early"
    // is known and "chained" is not.
    QTest::ignoreMessage(QtWarningMsg,
        "Error: cannot create equivalent template for  \"Acme\" ,  \"early\" . Forward "
        "references not supported.");
    QTest::ignoreMessage(QtWarningMsg, "Warning: could not create template, Ignored.");
    QTest::ignoreMessage(QtWarningMsg, "Warning: bad element:  \"Label-rectangle\" , Ignored.");
    Db::readTemplatesFromDir(QDir(dataDir + QStringLiteral("/equivs")));

    QVERIFY(Db::isSystemTemplateKnown(QStringLiteral("Acme"), QStringLiteral("base")));
    QVERIFY(!Db::isTemplateKnown(QStringLiteral("Acme"), QStringLiteral("chained")));
    // The description and the frame are those of the base, while the categories hold "extra"
    // besides "label".
    const Template early = Db::lookupTemplateFromBrandPart(QStringLiteral("Acme"), QStringLiteral("early"));
    QCOMPARE(early.equivPart(), QStringLiteral("base"));
    QCOMPARE(early.description(), QStringLiteral("the base"));
    QCOMPARE(early.categories(), (QStringList { QStringLiteral("label"), QStringLiteral("extra") }));
    QCOMPARE(early.frame()->nLabels(), 30);
    const Template withLabel
        = Db::lookupTemplateFromBrandPart(QStringLiteral("Acme"), QStringLiteral("withlabel"));
    QCOMPARE(withLabel.frame()->w().pt(), 144.0);

    // An equivalent is written in full under its own part number.
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("early.template"));
    // Writing the frame out and leaving out "equiv" makes the file readable on its own, without
    // the base being registered.
    QVERIFY(XmlTemplateVidavav().writeTemplate(early, out));
    const QDomElement t = readElement(out).firstChildElement(QStringLiteral("Template"));
    QCOMPARE(t.attribute(QStringLiteral("part")), QStringLiteral("early"));
    QVERIFY(!t.hasAttribute(QStringLiteral("equiv")));
    QVERIFY(!t.hasAttribute(QStringLiteral("name")));
    QVERIFY(!t.firstChildElement(QStringLiteral("Label-rectangle")).isNull());
}

// Each unreadable file gives one warning and an empty list, whichever of the two read methods is
// called.
void TestXmlTemplate::fileErrors()
{
    QTemporaryDir dir;
    // Writes a file in the temporary folder and returns its full path, so that it can be used
    // directly as the argument of readFile.
    auto write = [&dir](const char *name, const QByteArray &bytes) {
        QFile f(dir.filePath(QLatin1String(name)));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    };
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(QStringLiteral("^Error: Not a Quorvel-templates file \\(.*doc-templates\\.xml\\)$")));
    // The XML is well-formed and even holds a Template element; the root alone decides that it is
    // refused.
    QVERIFY(XmlTemplateParser()
                .readFile(write("doc-templates.xml",
                    "<Quorvel-document><Template brand=\"a\" part=\"b\"/></Quorvel-document>"))
                .isEmpty());

    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(QStringLiteral("^Error: Parse error in .*broken-templates\\.xml at line 2 column \\d+: .+$")));
    QVERIFY(XmlTemplateParser()
                .readFile(write(
                    "broken-templates.xml", "<Quorvel-templates>\n<Template brand=\"a></Quorvel-templates>"))
                .isEmpty());

    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(QStringLiteral("^Error: Cannot read file  \".*none.template\" :  \".+\"$")));
    QVERIFY(XmlTemplateParser().readEquivsFromFile(dir.filePath(QStringLiteral("none.template"))).isEmpty());
}

// Writes templates with seven kinds of label geometry and more to one file, reads them back and
// compares them by position, so the file must keep their order. The values differ between axes
// where they can, so that swapped attributes show.
void TestXmlTemplate::roundTripEveryFrameKind()
{
    QList<Template> originals;

    Template rect = makeTemplate(QStringLiteral("rect"), QStringLiteral("Paper"));
    rect.setProductUrl(QStringLiteral("https://acme.example/rect"));
    // Width, height, corner radius, x waste, y waste and id. Inches and points are mixed on
    // purpose of the test data: they all have to come back as equal lengths.
    FrameRect fr(Distance::in(2.625), Distance::in(1), Distance::in(0.0625), Distance::pt(1.5),
        Distance::pt(2.5), QStringLiteral("0"));
    fr.addMarkup(MarkupMargin(Distance::pt(3), Distance::pt(4)));
    fr.addMarkup(MarkupLine(Distance::pt(1), Distance::pt(2), Distance::pt(30), Distance::pt(40)));
    fr.addMarkup(
        MarkupRect(Distance::pt(1), Distance::pt(2), Distance::pt(30), Distance::pt(40), Distance::pt(3)));
    fr.addLayout(Layout(3, 10, Distance::in(0.1875), Distance::in(0.5), Distance::in(2.75), Distance::in(1)));
    // A third of a millimetre has no finite decimal form: it is 0.94488188... pt and comes back as
    // 0.944882 pt, within the tolerance of same(). The second layout also checks that their order
    // is kept.
    fr.addLayout(
        Layout(1, 2, Distance::mm(1.0 / 3), Distance::mm(2.0 / 3), Distance::mm(7), Distance::mm(9)));
    rect.addFrame(fr);
    originals << rect;

    // "other" is not a registered paper, so width and height have to be stored in the file.
    Template ellipse
        = makeTemplate(QStringLiteral("ellipse"), QStringLiteral("other"), Distance::in(4), Distance::in(6));
    FrameEllipse fe(Distance::mm(63.5), Distance::mm(42.3), Distance::mm(1.5), QStringLiteral("0"));
    // Inset by 2 mm on each side: 63.5 - 4 = 59.5 and 42.3 - 4 = 38.3.
    fe.addMarkup(MarkupEllipse(Distance::mm(2), Distance::mm(2), Distance::mm(59.5), Distance::mm(38.3)));
    fe.addLayout(
        Layout(2, 4, Distance::mm(7.21), Distance::mm(10.85), Distance::mm(66.04), Distance::mm(46.6)));
    ellipse.addFrame(fe);
    originals << ellipse;

    Template round = makeTemplate(QStringLiteral("round"), QStringLiteral("B5j"));
    FrameRound fo(Distance::mm(20), Distance::pt(2), QStringLiteral("0"));
    // The label has a radius of 20 mm, so 20, 20 is its centre.
    fo.addMarkup(MarkupCircle(Distance::mm(20), Distance::mm(20), Distance::mm(5)));
    fo.addMarkup(MarkupMargin(Distance::mm(2)));
    fo.addLayout(Layout(4, 6, Distance::mm(14.5), Distance::mm(16), Distance::mm(47), Distance::mm(45)));
    round.addFrame(fo);
    originals << round;

    Template cd = makeTemplate(QStringLiteral("cd"), QStringLiteral("Letter"));
    // Zero for the third and fourth argument means that no clip size was given. The next two
    // templates give one.
    FrameCd fc(
        Distance::mm(58.5), Distance::mm(20.5), Distance(), Distance(), Distance::pt(3), QStringLiteral("0"));
    fc.addLayout(Layout(1, 2, Distance::mm(49.45), Distance::mm(12.7), Distance(), Distance::mm(137)));
    cd.addFrame(fc);
    originals << cd;

    Template clipped = makeTemplate(QStringLiteral("cd-clipped"), QStringLiteral("Letter"));
    // The disc is 2 * 58.5 = 117 mm across, so 110 by 100 mm cuts it on both axes.
    FrameCd fcc(Distance::mm(58.5), Distance::mm(8.5), Distance::mm(110), Distance::mm(100), Distance(),
        QStringLiteral("0"));
    fcc.addLayout(Layout(1, 1, Distance::mm(49.45), Distance::mm(12.7), Distance(), Distance()));
    clipped.addFrame(fcc);
    originals << clipped;

    // A clip width equal to the diameter was given and must come back as given.
    Template clippedFull = makeTemplate(QStringLiteral("cd-clipped-full"), QStringLiteral("Letter"));
    // 117 mm is exactly the diameter, so the outline is the same as without a clip, and givenW()
    // is what tells the two apart.
    FrameCd fcf(Distance::mm(58.5), Distance::mm(8.5), Distance::mm(117), Distance(), Distance(),
        QStringLiteral("0"));
    fcf.addLayout(Layout(1, 1, Distance::mm(49.45), Distance::mm(12.7), Distance(), Distance()));
    clippedFull.addFrame(fcf);
    originals << clippedFull;

    Template shaped = makeTemplate(QStringLiteral("path"), QStringLiteral("Paper"));
    // Has a start, lines, a curve and a closed end, so that these kinds of path element pass
    // through writer and reader. Coordinates are in points, while the frame is told to use
    // millimetres as its unit.
    QPainterPath p;
    p.moveTo(Distance::mm(12.5).pt(), 0);
    p.lineTo(Distance::mm(37.5).pt(), 0);
    p.cubicTo(Distance::mm(45).pt(), 0, Distance::mm(50).pt(), Distance::mm(10).pt(), Distance::mm(50).pt(),
        Distance::mm(21.65).pt());
    p.lineTo(Distance::mm(12.5).pt(), Distance::mm(43.3).pt());
    p.closeSubpath();
    FramePath fp(p, Distance::mm(1), Distance::mm(2), Units::mm(), QStringLiteral("0"));
    fp.addLayout(Layout(3, 5, Distance::mm(20), Distance::mm(26.85), Distance::mm(60), Distance::mm(50)));
    shaped.addFrame(fp);
    originals << shaped;

    Template tape = makeTemplate(QStringLiteral("tape"), QStringLiteral("roll"), Distance::mm(57),
        Distance::mm(600), Distance::mm(57));
    FrameContinuous fk(
        Distance::mm(57), Distance::mm(20), Distance::mm(600), Distance::mm(80), QStringLiteral("0"));
    // Within the limits of 20 and 600 mm and different from the default of 80 mm, so the height
    // read back can only be right if the current height was written.
    fk.setH(Distance::mm(123.4));
    fk.addMarkup(MarkupMargin(Distance::mm(2)));
    fk.addLayout(Layout(1, 1, Distance(), Distance(), Distance(), Distance()));
    tape.addFrame(fk);
    originals << tape;

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("round-templates.xml"));
    QVERIFY(XmlTemplateVidavav().writeTemplates(originals, file));
    const QList<Template> back = XmlTemplateParser().readFile(file);
    // The loop indexes both lists, and the checks after it use fixed positions.
    QCOMPARE(back.size(), originals.size());
    for (int i = 0; i < originals.size(); ++i) {
        compareTemplates(originals[i], back[i]);
        // A failed check inside compareTemplates returns from that helper only, so the loop has to
        // ask. It stops at the first difference and names the part.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(
                QStringLiteral("template %1 differs after the round trip").arg(originals[i].part())));
    }
    // The clip size of a CD frame survives only where one was given.
    QVERIFY(!static_cast<const FrameCd *>(back[3].frame())->isSimilarTo(*back[4].frame()));
    // Positions 3 and 4 are the CD without and the one with a clip size, in the order they were
    // added above.
    QVERIFY(back[3].frame()->isSimilarTo(*cd.frame()));
    QVERIFY(back[4].frame()->isSimilarTo(*clipped.frame()));
}

// Looks at the written XML itself, which a round trip cannot judge: which attributes appear, which
// are left out, and in what form.
void TestXmlTemplate::writerSubset()
{
    QList<Template> list;
    list << makeTemplate(QStringLiteral("iso"), QStringLiteral("Paper"))
         << makeTemplate(QStringLiteral("us"), QStringLiteral("Letter"))
         << makeTemplate(QStringLiteral("jis"), QStringLiteral("B5j"))
         << makeTemplate(QStringLiteral("roll"), QStringLiteral("roll"), Distance::in(2), Distance::in(1),
                Distance::in(2.25))
         << makeTemplate(QStringLiteral("waste"), QStringLiteral("Paper"))
         << makeTemplate(QStringLiteral("cd"), QStringLiteral("Paper"));
    // The indexes follow the order of the list above: 4 is "waste", 0 is "iso" and 5 is "cd". The
    // others stay without a frame.
    list[4].addFrame(FrameRect(Distance::pt(10), Distance::pt(10), Distance(), Distance::pt(2),
        Distance::pt(2), QStringLiteral("0")));
    FrameRect margins(
        Distance::pt(10), Distance::pt(10), Distance(), Distance(), Distance(), QStringLiteral("0"));
    // One margin with a single size and one with a size per axis, since the two are written with
    // different attributes.
    margins.addMarkup(MarkupMargin(Distance::pt(3)));
    margins.addMarkup(MarkupMargin(Distance::pt(3), Distance::pt(4)));
    list[0].addFrame(margins);
    list[5].addFrame(FrameCd(
        Distance::pt(58.5), Distance::pt(10), Distance(), Distance(), Distance(), QStringLiteral("0")));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("subset-templates.xml"));
    QVERIFY(XmlTemplateVidavav().writeTemplates(list, file));
    QString text;
    const QDomElement root = readElement(file, &text);
    // The file starts with the document type, has no XML declaration and indents by one space. On
    // failure the first 80 characters are shown.
    QVERIFY2(
        text.startsWith(QStringLiteral("<!DOCTYPE Quorvel-templates>\n<Quorvel-templates>\n <Template ")),
        qPrintable(text.left(80)));

    // Keyed by part so the checks do not depend on position. Six entries afterwards mean that no
    // template was lost and no part was written twice.
    QMap<QString, QDomElement> byPartNode;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        byPartNode.insert(e.attribute(QStringLiteral("part")), e);
    QCOMPARE(byPartNode.size(), 6);

    // For the iso and na papers the id is enough. The jis paper is registered as well, yet its
    // size is written out, as the check after the loop shows.
    for (const char *part : { "iso", "us" }) {
        QVERIFY(!byPartNode[QLatin1String(part)].hasAttribute(QStringLiteral("width")));
        QVERIFY(!byPartNode[QLatin1String(part)].hasAttribute(QStringLiteral("roll_width")));
    }
    QVERIFY(byPartNode[QStringLiteral("jis")].hasAttribute(QStringLiteral("width")));
    const QDomElement roll = byPartNode[QStringLiteral("roll")];
    // Lengths given in inches are written in points: 2 * 72 = 144 and 2.25 * 72 = 162.
    QCOMPARE(roll.attribute(QStringLiteral("width")), QStringLiteral("144pt"));
    QCOMPARE(roll.attribute(QStringLiteral("roll_width")), QStringLiteral("162pt"));
    QCOMPARE(roll.attribute(QStringLiteral("description")), QStringLiteral("Round trip roll"));

    // Categories are written as Meta elements, one each.
    const QDomElement iso = byPartNode[QStringLiteral("iso")];
    QStringList categories;
    for (QDomElement m = iso.firstChildElement(QStringLiteral("Meta")); !m.isNull();
         m = m.nextSiblingElement(QStringLiteral("Meta")))
        categories << m.attribute(QStringLiteral("category"));
    QCOMPARE(categories, (QStringList { QStringLiteral("label"), QStringLiteral("mail") }));

    const QDomElement rect = iso.firstChildElement(QStringLiteral("Label-rectangle"));
    QCOMPARE(rect.attribute(QStringLiteral("id")), QStringLiteral("0"));
    const QDomElement m1 = rect.firstChildElement(QStringLiteral("Markup-margin"));
    const QDomElement m2 = m1.nextSiblingElement(QStringLiteral("Markup-margin"));
    // A margin made from one size is written as "size"; one made from two gets "x_size" and
    // "y_size".
    QCOMPARE(m1.attribute(QStringLiteral("size")), QStringLiteral("3pt"));
    QVERIFY(!m1.hasAttribute(QStringLiteral("x_size")));
    QCOMPARE(m2.attribute(QStringLiteral("x_size")), QStringLiteral("3pt"));
    QCOMPARE(m2.attribute(QStringLiteral("y_size")), QStringLiteral("4pt"));

    const QDomElement waste
        = byPartNode[QStringLiteral("waste")].firstChildElement(QStringLiteral("Label-rectangle"));
    // Waste is written per axis even when both values are equal, unlike the single size of a
    // margin.
    QCOMPARE(waste.attribute(QStringLiteral("x_waste")), QStringLiteral("2pt"));
    QCOMPARE(waste.attribute(QStringLiteral("y_waste")), QStringLiteral("2pt"));
    QVERIFY(!waste.hasAttribute(QStringLiteral("waste")));

    // No clip size invented for a CD frame that had none.
    const QDomElement cd = byPartNode[QStringLiteral("cd")].firstChildElement(QStringLiteral("Label-cd"));
    QCOMPARE(cd.attribute(QStringLiteral("radius")), QStringLiteral("58.5pt"));
    QVERIFY(!cd.hasAttribute(QStringLiteral("width")));
    QVERIFY(!cd.hasAttribute(QStringLiteral("height")));

    // A template without a frame has no label element.
    QVERIFY(byPartNode[QStringLiteral("us")].firstChildElement(QStringLiteral("Label-rectangle")).isNull());
    // The two children are the Meta elements for "label" and "mail".
    QCOMPARE(byPartNode[QStringLiteral("us")].childNodes().count(), 2);
}

// Two ways to fail: the folder does not exist, or the write breaks off. In both the writer must
// return false and leave the disk as it found it.
void TestXmlTemplate::writeFailures()
{
    QTemporaryDir dir;
    const Template t = makeTemplate(QStringLiteral("x"), QStringLiteral("Paper"));

    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(QStringLiteral("^Error: Cannot open file  \".*/missing/x.template\" :  .+$")));
    QVERIFY(!XmlTemplateVidavav().writeTemplate(t, dir.filePath(QStringLiteral("missing/x.template"))));
    // The writer reports the missing folder and does not create it.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing"))));

    // A write that fails half-way keeps the file that was there.
    const QString file = dir.filePath(QStringLiteral("keep.template"));
    // Writes the file normally first, so that there is something to keep.
    QVERIFY(XmlTemplateVidavav().writeTemplate(t, file));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    // Closed because the same object opens the file again after the failed write, and opening an
    // open QFile fails.
    f.close();

    Template bigger = makeTemplate(QStringLiteral("bigger"), QStringLiteral("Paper"));
    bigger.addFrame(FrameRect(
        Distance::pt(10), Distance::pt(10), Distance(), Distance(), Distance(), QStringLiteral("0")));
    {
        // 64 bytes hold little more than the document type and the root tag, so the write must
        // fail part of the way. The block ends the limit before the file is read again.
        FileSizeLimit limit(64);
        QVERIFY(limit.ok());
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("^Error: Cannot write file  \".*keep.template\" :  .+$")));
        QVERIFY(!XmlTemplateVidavav().writeTemplate(bigger, file));
    }
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    // A temporary file left behind by the failed write would show as a second entry.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("keep.template") });
}

// Provides a main with a QCoreApplication, so the test runs without a display; QPainterPath does
// not need one.
QTEST_GUILESS_MAIN(TestXmlTemplate)
#include "tst_xmltemplate.moc"
