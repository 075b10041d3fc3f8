// The template designer's page-size page in French: the paper list read with the French template
// catalogue names its papers in French, and the page still picks the preferred family's paper and
// tells its own two entries apart.

#include "TemplateFixtures.h"

#include "model/Settings.h"
#include "templates/Db.h"
#include "templates/FileUtil.h"
#include "templatesui/TemplateDesigner.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace quorvel;
using model::Settings;

namespace {

// The page-size page's controls of a new design.
struct PageSize
{
    // Must stay the first member. The ones below are initialised in declaration order: page is
    // taken from designer, and the controls are then looked up in page.
    TemplateDesigner designer;
    QWizardPage *page = designer.page(TemplateDesigner::PageSizePageId);
    QComboBox *combo = page->findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
    QDoubleSpinBox *w = page->findChild<QDoubleSpinBox *>(QStringLiteral("wSpin"));
    QDoubleSpinBox *h = page->findChild<QDoubleSpinBox *>(QStringLiteral("hSpin"));
    QDoubleSpinBox *rollW = page->findChild<QDoubleSpinBox *>(QStringLiteral("rollWSpin"));
};

} // namespace

class TestPageSizeTranslated : public QObject
{
    Q_OBJECT

    QTemporaryDir mRoot;
    // The translators are members, not locals of initTestCase(), because installTranslator() takes
    // no ownership and a destroyed translator drops out of the application. The later tests would
    // then run untranslated.
    QTranslator mTemplates;
    QTranslator mInterface;

private slots:
    void initTestCase()
    {
        fixtures::isolate(mRoot, QStringLiteral("tst-pagesizetranslated"));
        const QString folder = model::FileUtil::translationsDir().canonicalPath();
        QVERIFY(mTemplates.load(QStringLiteral("templates_fr"), folder));
        QVERIFY(mInterface.load(QStringLiteral("quorvel_fr"), folder));
        QCoreApplication::installTranslator(&mTemplates);
        QCoreApplication::installTranslator(&mInterface);
        // Read after the catalogues are installed, as at start-up.
        model::Db::init();
        // Checks the set-up itself, so that a paper list read without the catalogue fails here and
        // not as a puzzling mismatch in a later test.
        QCOMPARE(model::Db::lookupPaperNameFromId(QStringLiteral("US-Letter")), QStringLiteral("Lettre US"));
    }

    void preferredFamily_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("ISO") << int(Settings::ISO) << "A4" << 210.0 << 297.0;
        QTest::newRow("US") << int(Settings::US) << "Lettre US" << 215.9 << 279.4;
    }

    void preferredFamily()
    {
        QFETCH(int, family);
        QFETCH(QString, shown);
        QFETCH(double, width);
        QFETCH(double, height);
        // Set before the page is built, since the test reads the paper the page starts on and
        // never touches the combo itself.
        Settings::setPreferedPageSizeFamily(Settings::PageSizeFamily(family));
        PageSize page;
        QCOMPARE(page.combo->currentText(), shown);
        // Sizes are compared in whole tenths, so 215.9 becomes 2159 on both sides and
        // floating-point noise cannot fail the test.
        QCOMPARE(qRound(page.w->value() * 10), qRound(width * 10));
        QCOMPARE(qRound(page.h->value() * 10), qRound(height * 10));
        // A named paper dictates its size, so the width is locked here; the first entry in
        // ownEntries() unlocks it.
        QVERIFY(!page.w->isEnabled());
    }

    void ownEntries()
    {
        PageSize page;
        // The two entries are picked by position, 0 and 1, and their French texts checked
        // afterwards. The enabled fields then show that the page still knows which entry is which.
        page.combo->setCurrentIndex(0);
        QCOMPARE(page.combo->currentText(), QStringLiteral("Autre"));
        QVERIFY(page.w->isEnabled());
        QVERIFY(!page.rollW->isEnabled());
        page.combo->setCurrentIndex(1);
        QCOMPARE(page.combo->currentText(), QStringLiteral("Rouleau"));
        QVERIFY(page.rollW->isEnabled());
    }
};

QTEST_MAIN(TestPageSizeTranslated)
#include "tst_pagesizetranslated.moc"
