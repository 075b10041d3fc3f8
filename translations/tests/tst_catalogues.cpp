// The shipped catalogues: every interface language the programs offer finds its "qt", "quorvel"
// and "templates" catalogues where start-up looks for them, each in the right language; and no
// finished translation in the sources drops a placeholder or an accelerator.

#include "app/DesignerStartup.h"
#include "model/Settings.h"
#include "templates/FileUtil.h"
#include "templates/XmlUtil.h"

#include <QDir>
#include <QDomDocument>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

using namespace quorvel;

namespace {

// A few texts of each language: a menu, a page name, and a template description (English
// where the template names are not translated yet).
struct Expected
{
    const char *code;
    const char *editMenu;
    const char *printPage;
    const char *addressLabels;
};

const Expected kExpected[] = {
    { "fr", "É&dition", "Impression", "Étiquettes d'adresse" },
    { "it", "&Modifica", "Stampa", "Address labels" },
    { "es", "&Edición", "Imprimir", "Address labels" },
    { "de", "&Bearbeiten", "Drucken", "Adressetiketten" },
    { "ja", "編集(&E)", "印刷", "宛名ラベル" },
    { "zh", "编辑(&E)", "打印", "地址标签" },
    { "zh_CN", "编辑(&E)", "打印", "地址标签" },
};

QString mainWindowText(const char *source)
{
    return QCoreApplication::translate("quorvel::MainWindow", source);
}

// Placeholders %1..%99, sorted, so that a reordered translation still matches.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%(\\d{1,2})"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    found.sort();
    return found;
}

// Single ampersands; "&&" is a literal one.
int accelerators(const QString &text)
{
    int count = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
            ++i;
        else
            ++count;
    }
    return count;
}

// The texts of a <translation>: its one text, or each of its plural forms.
QStringList translationForms(QXmlStreamReader &xml)
{
    QStringList forms;
    QString text;
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QLatin1String("translation")) {
        if (xml.hasError())
            return forms;
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
            forms << xml.readElementText();
    }
    if (forms.isEmpty())
        forms << text;
    return forms;
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void designerFindsEveryCatalogue_data();
    void designerFindsEveryCatalogue();
    void englishLoadsNoCatalogue();
    void batchTranslatesFromTheSystemLocale_data();
    void batchTranslatesFromTheSystemLocale();
    void translationsKeepPlaceholdersAndAccelerators();
};

void TestCatalogues::designerFindsEveryCatalogue_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : model::Settings::supportedInterfaceLanguages()) {
        if (code != QLatin1String("system") && code != QLatin1String("en"))
            QTest::newRow(qPrintable(code)) << code;
    }
}

void TestCatalogues::designerFindsEveryCatalogue()
{
    QFETCH(QString, code);
    const Expected *expected = nullptr;
    for (const Expected &row : kExpected) {
        if (code == QLatin1String(row.code))
            expected = &row;
    }
    QVERIFY2(expected, "an interface language without known translations in this test");

    const QLocale locale = DesignerStartup::interfaceLocale(code);
    // The folder the programs find from tests/bin, which mirrors an installed bin/.
    const QString folder = model::FileUtil::translationsDir().canonicalPath();
    QTranslator qt;
    QTranslator quorvel;
    QTranslator templates;
    QVERIFY2(DesignerStartup::loadTranslator(
                 qt, locale, QStringLiteral("qt"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
        "Qt's own catalogue (package qt6-translations-l10n) is missing");
    QVERIFY(DesignerStartup::loadTranslator(quorvel, locale, QStringLiteral("quorvel"), folder));
    QVERIFY(DesignerStartup::loadTranslator(templates, locale, QStringLiteral("templates"), folder));

    QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));
    QCOMPARE(mainWindowText("&Edit"), QString::fromUtf8(expected->editMenu));
    QCOMPARE(mainWindowText("Print"), QString::fromUtf8(expected->printPage));
    // Through the reader of the template database, in the context it translates in.
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("Template"));
    element.setAttribute(QStringLiteral("_description"), QStringLiteral("Address labels"));
    QCOMPARE(model::XmlUtil::getI18nAttr(element, QStringLiteral("description"), QString()),
        QString::fromUtf8(expected->addressLabels));
}

void TestCatalogues::englishLoadsNoCatalogue()
{
    const QString folder = model::FileUtil::translationsDir().canonicalPath();
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/quorvel_fr.qm")));
    QTranslator quorvel;
    QVERIFY(!DesignerStartup::loadTranslator(
        quorvel, DesignerStartup::interfaceLocale(QStringLiteral("en")), QStringLiteral("quorvel"), folder));
    QCOMPARE(mainWindowText("&Edit"), QStringLiteral("&Edit"));
}

void TestCatalogues::batchTranslatesFromTheSystemLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("cropMarks");
    QTest::newRow("fr") << QStringLiteral("fr_FR.UTF-8") << QStringLiteral("Imprimer les traits de coupe.");
    QTest::newRow("de") << QStringLiteral("de_DE.UTF-8") << QStringLiteral("Schnittmarken drucken.");
    QTest::newRow("C") << QStringLiteral("C.UTF-8") << QStringLiteral("Print crop marks.");
}

void TestCatalogues::batchTranslatesFromTheSystemLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, cropMarks);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess batch;
    batch.setProcessEnvironment(env);
    batch.start(QStringLiteral(TALV_BIN_DIR "/talv-label-batch"), { QStringLiteral("--help") });
    QVERIFY(batch.waitForFinished(30000));
    QCOMPARE(batch.exitCode(), 0);
    const QString help = QString::fromUtf8(batch.readAllStandardOutput());
    QVERIFY2(help.contains(cropMarks), qPrintable(help));
}

void TestCatalogues::translationsKeepPlaceholdersAndAccelerators()
{
    const QDir folder(QStringLiteral(TALV_SOURCE_DIR "/translations"));
    const QStringList files = folder.entryList({ QStringLiteral("*.ts") }, QDir::Files, QDir::Name);
    QVERIFY(files.contains(QStringLiteral("quorvel_fr.ts")));
    QStringList faults;
    int finished = 0;
    for (const QString &name : files) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString context;
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const bool done = xml.attributes().value(QLatin1String("type")).isEmpty();
                const QStringList forms = translationForms(xml);
                if (!done)
                    continue;
                ++finished;
                for (const QString &translation : forms) {
                    const QString where
                        = name + QStringLiteral(", ") + context + QStringLiteral(": ") + source;
                    if (translation.isEmpty())
                        faults << QStringLiteral("empty finished translation in ") + where;
                    // %n is the plural count; the others must all come back.
                    if (placeholders(translation) != placeholders(source))
                        faults << QStringLiteral("placeholders differ in ") + where;
                    if (accelerators(translation) != accelerators(source))
                        faults << QStringLiteral("accelerators differ in ") + where;
                }
            }
        }
        QVERIFY2(!xml.hasError(),
            qPrintable(name + QLatin1Char(':') + QString::number(xml.lineNumber()) + QStringLiteral(": ")
                + xml.errorString()));
    }
    QVERIFY(finished > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
