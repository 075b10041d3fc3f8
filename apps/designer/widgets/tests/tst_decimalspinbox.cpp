// A decimal typed into the designer's number box keeps its value in every interface language,
// whichever decimal mark is typed, from the keyboard or the keypad, or pasted.

#include "widgets/DecimalSpinBox.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QTimer>
#include <QTest>

using quorvel::DecimalSpinBox;

namespace {


void typeNumber(QWidget *box, const QString &keys)
{
    for (const QChar c : keys) {
        if (c == QLatin1Char('k'))
            QTest::keyClick(box, Qt::Key_Period, Qt::KeypadModifier);
        else
            QTest::keyClicks(box, QString(c));
    }
}

} // namespace

class TestDecimalSpinBox : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void typedMarks_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("value");
        for (const char *language : { "en", "fr", "de", "it", "es", "ja", "zh_CN" }) {
            for (const char *keys : { "2.5", "2,5", "2k5" })
                QTest::addRow("%s %s", language, keys) << QString::fromLatin1(language) << QString::fromLatin1(keys) << 2.5;
            // Two marks are no number: the second is refused.
            QTest::addRow("%s 2.5,1", language) << QString::fromLatin1(language) << QStringLiteral("2.5,1") << 2.51;
            QTest::addRow("%s 12", language) << QString::fromLatin1(language) << QStringLiteral("12") << 12.0;
        }
    }

    void typedMarks()
    {
        QFETCH(QString, language);
        QFETCH(QString, keys);
        QFETCH(double, value);
        QLocale::setDefault(QLocale(language));
        DecimalSpinBox box;
        box.setRange(0, 1000);
        box.setDecimals(2);
        box.setSuffix(QStringLiteral(" mm"));
        box.show();
        box.selectAll();
        typeNumber(&box, keys);
        QTest::keyClick(&box, Qt::Key_Tab);
        QCOMPARE(box.value(), value);
        // Shown with the language's own mark.
        QCOMPARE(box.text(), QLocale(language).toString(value) + QStringLiteral(" mm"));
    }

    // Pasted and set texts are read the same way; a suffix holding a point is left alone.
    void pastedText()
    {
        QLocale::setDefault(QLocale(QStringLiteral("de")));
        DecimalSpinBox box;
        box.setRange(0, 100);
        box.setDecimals(3);
        box.setSuffix(QStringLiteral(" in."));
        box.show();
        QGuiApplication::clipboard()->setText(QStringLiteral("1.25"));
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(box.value(), 1.25);
        QCOMPARE(box.text(), QStringLiteral("1,250 in."));
        QCOMPARE(box.valueFromText(QStringLiteral("0.5 in.")), 0.5);
    }

    // The question for one number (exports, validation, spot tint) reads both marks too.
    void questionBox()
    {
        QLocale::setDefault(QLocale(QStringLiteral("fr")));
        QTimer::singleShot(0, [] {
            auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto *box = dialog->findChild<QDoubleSpinBox *>();
            QVERIFY(box && quorvel::acceptsEitherDecimalMark(box));
            box->selectAll();
            typeNumber(box, QStringLiteral("40.5"));
            dialog->accept();
        });
        bool ok = false;
        QCOMPARE(quorvel::askDecimal(nullptr, QStringLiteral("Tint"), QStringLiteral("Tint percent:"), 100, 0, 100, 1,
                     1, &ok),
            40.5);
        QVERIFY(ok);
        QDoubleSpinBox plain;
        QVERIFY(!quorvel::acceptsEitherDecimalMark(&plain));
    }
};

QTEST_MAIN(TestDecimalSpinBox)
#include "tst_decimalspinbox.moc"
