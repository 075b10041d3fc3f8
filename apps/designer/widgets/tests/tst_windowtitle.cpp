// Titles that name the program show it once, at the end, whatever the translation did with it.

#include "widgets/WindowTitle.h"

#include <QGuiApplication>
#include <QTest>

class TestWindowTitle : public QObject
{
    Q_OBJECT

private slots:
    // The function under test reads the name from the application, so it is set before the first
    // row runs.
    void initTestCase() { QGuiApplication::setApplicationDisplayName(QStringLiteral("Quillmark Vidavav")); }

    void nameMovesToTheEnd_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        // Ends with the name and holds it once, so it comes back by the early return.
        QTest::newRow("at the end") << "About Quillmark Vidavav"
                                    << "About Quillmark Vidavav";
        QTest::newRow("after a dash") << "Preferences — Quillmark Vidavav"
                                      << "Preferences — Quillmark Vidavav";
        QTest::newRow("first, before words") << "Quillmark Vidavav について"
                                             << "について — Quillmark Vidavav";
        // Without the name "- Einstellungen" is left, and its leading hyphen and blank are
        // stripped before the new dash is added.
        QTest::newRow("first, before a hyphen") << "Quillmark Vidavav - Einstellungen"
                                                << "Einstellungen — Quillmark Vidavav";
        // Taking the name out leaves two blanks in a row, which simplified() makes one.
        QTest::newRow("in the middle") << "Manuel de Quillmark Vidavav (aide)"
                                       << "Manuel de (aide) — Quillmark Vidavav";
        // This ends with the name too, but a count of two keeps it from the early return. Only the
        // colon is left, and once that is stripped the name stands alone.
        QTest::newRow("twice") << "Quillmark Vidavav: Quillmark Vidavav"
                               << "Quillmark Vidavav";
        QTest::newRow("alone") << "Quillmark Vidavav"
                               << "Quillmark Vidavav";
        QTest::newRow("without the name") << "Plugin Manager"
                                          << "Plugin Manager";
    }

    void nameMovesToTheEnd()
    {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        QCOMPARE(quorvel::windowTitleNamingProgramOnce(title), shown);
    }
};

QTEST_MAIN(TestWindowTitle)
#include "tst_windowtitle.moc"
