// The property panel in every interface language: a length typed key by key with the
// language's decimal mark, with "." or with the keypad's decimal key keeps its value, the saved
// file is the one an English user gets, and the numbers the panel writes follow the language.

#include "ObjectEditorFixture.h"
#include "PagesTest.h"

#include "format/XmlLabelVidavav.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelLineObject.h"
#include "model/ModelTextObject.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

using pagestest::EditorFixture;
using quorvel::model::Distance;

namespace {

// What typing the same keys into every length and number box of the panel left behind.
struct Typed
{
    QByteArray file; // the document as saved
    QStringList boxes; // "<object>/<box>" in the order typed
    QStringList summaries; // the summary card and the white-ink status after each object
    QStringList wrongValues; // boxes that do not hold what was typed
};

// "k" stands for the keypad's decimal key.
void typeKeys(QWidget *box, const QString &keys)
{
    for (const QChar c : keys) {
        if (c == QLatin1Char('k'))
            QTest::keyClick(box, Qt::Key_Period, Qt::KeypadModifier);
        else
            QTest::keyClicks(box, QString(c));
    }
}

Typed typeEverywhere(const QString &language, const QString &keys)
{
    QLocale::setDefault(QLocale(language));
    Typed typed;
    EditorFixture f;
    f.editor.resize(420, 1400);
    f.editor.show();
    QList<quorvel::model::ModelObject *> objects;
    auto *box = new quorvel::model::ModelBoxObject;
    box->setShadow(true);
    quorvel::model::WhiteInkSettings white;
    white.printWhite = true;
    box->setWhiteInkSettings(white);
    objects << box << new quorvel::model::ModelLineObject << new quorvel::model::ModelTextObject
            << new quorvel::model::ModelBarcodeObject;
    for (quorvel::model::ModelObject *object : objects) {
        object->setPosition(Distance::mm(10), Distance::mm(10));
        object->setSize(Distance::mm(20), Distance::mm(10));
        f.add(object);
        QTabWidget *notebook = f.ui()->notebook;
        for (int tab = 0; tab < notebook->count(); ++tab) {
            if (!notebook->isTabEnabled(tab) || !notebook->isTabVisible(tab))
                continue;
            notebook->setCurrentIndex(tab);
            for (QDoubleSpinBox *spin : notebook->widget(tab)->findChildren<QDoubleSpinBox *>()) {
                if (!spin->isVisible() || !spin->isEnabled())
                    continue;
                typed.boxes << QStringLiteral("%1/%2").arg(object->metaObject()->className(), spin->objectName());
                spin->setFocus();
                spin->selectAll();
                typeKeys(spin, keys);
                QTest::keyClick(spin, Qt::Key_Tab);
                // A box of whole numbers (font size) keeps the 2, in every language alike.
                if (spin->value() != (spin->decimals() > 0 ? 2.5 : 2.0))
                    typed.wrongValues << typed.boxes.last() + QLatin1Char('=') + spin->text();
            }
        }
        typed.summaries << f.editor.selectionSummaryLabel()->text()
                        << f.editor.findChild<QLabel *>(QStringLiteral("whiteStatusLabel"))->text();
    }
    quorvel::model::XmlLabelVidavav::writeBuffer(&f.model, typed.file);
    return typed;
}

} // namespace

class TestDecimalMarks : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void everyPanelBoxInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("keys");
        for (const char *language : { "en", "fr", "de", "it", "es", "ja", "zh_CN" }) {
            for (const char *keys : { "2.5", "2,5", "2k5" })
                QTest::addRow("%s %s", language, keys) << QString::fromLatin1(language) << QString::fromLatin1(keys);
        }
    }

    void everyPanelBoxInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, keys);
        const Typed english = typeEverywhere(QStringLiteral("en"), QStringLiteral("2.5"));
        QVERIFY2(english.wrongValues.isEmpty(), qPrintable(english.wrongValues.join(QLatin1Char(' '))));
        // The boxes of every page the four kinds show: position, size, line, shadow, text and white ink.
        for (const char *name : { "posXSpin", "posYSpin", "sizeWSpin", "sizeHSpin", "lineWidthSpin", "shadowXSpin",
                 "shadowYSpin", "sizeLineLengthSpin", "sizeLineAngleSpin", "textFontSizeSpin", "textLineSpacingSpin",
                 "whiteSpreadSpin", "whiteChokeSpin" }) {
            QVERIFY2(english.boxes.filter(QRegularExpression(QStringLiteral("/%1$").arg(QLatin1String(name)))).size() > 0,
                name);
        }
        // 2.5 mm, not 25.
        QVERIFY(english.file.contains("<Object-box x=\"7.086614173225pt\""));

        const Typed typed = typeEverywhere(language, keys);
        QCOMPARE(typed.boxes, english.boxes);
        QVERIFY2(typed.wrongValues.isEmpty(), qPrintable(typed.wrongValues.join(QLatin1Char(' '))));
        QCOMPARE(typed.file, english.file);

        // The card and the white-ink status write their numbers as the language does.
        const QString point = QLocale(language).toString(2.5, 'f', 2);
        QStringList expected = english.summaries;
        expected.replaceInStrings(QRegularExpression(QStringLiteral("(\\d)\\.(\\d)")),
            QStringLiteral("\\1%1\\2").arg(QLocale(language).decimalPoint()));
        QCOMPARE(typed.summaries, expected);
        QVERIFY(typed.summaries.first().contains(QStringLiteral("X %1, Y %1 | W %1 x %1 mm").arg(point)));
    }
};

PAGES_TEST_MAIN(TestDecimalMarks)
#include "tst_decimalmarks.moc"
