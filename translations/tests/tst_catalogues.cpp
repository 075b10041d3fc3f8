// The shipped catalogues: every interface language the programs offer finds its "qt", "quorvel"
// and "templates" catalogues where start-up looks for them, each in the right language; every
// message of every catalogue is translated, compiled, and keeps the placeholders, accelerator and
// markup of its source; and the designer's main window in each language shows translated menus
// whose accelerators do not collide and still fits a 1366 × 768 screen.

#include "DesignerLanguage.h"

#include "app/AboutDialog.h"
#include "app/DesignerStartup.h"
#include "app/File.h"
#include "app/MainWindow.h"
#include "app/ManualDialog.h"
#include "app/ModernStyle.h"
#include "app/PreferencesDialog.h"
#include "app/ReportBugDialog.h"
#include "barcode/Backends.h"
#include "merge/Factory.h"
#include "model/Model.h"
#include "model/Settings.h"
#include "templates/Db.h"
#include "templates/FileUtil.h"
#include "templates/XmlUtil.h"
#include "templatesui/SelectProductDialog.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QKeySequence>
#include <QLayout>
#include <QListWidget>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

using namespace quorvel;
using namespace testlanguage;

namespace {

const QSize kScreen(1366, 768);

// The catalogue languages and the number of plural forms each has.
struct Language
{
    const char *code;
    int pluralForms;
};

const Language kLanguages[] = {
    { "fr", 2 },
    { "it", 2 },
    { "es", 2 },
    { "de", 2 },
    { "ja", 1 },
    { "zh_CN", 1 },
};

// A few texts of each interface language: a menu, a page name, and a template description.
struct Expected
{
    const char *code;
    const char *editMenu;
    const char *printPage;
    const char *addressLabels;
};

const Expected kExpected[] = {
    { "fr", "É&dition", "Impression", "Étiquettes d'adresse" },
    { "it", "&Modifica", "Stampa", "Etichette per indirizzi" },
    { "es", "&Edición", "Imprimir", "Etiquetas de dirección" },
    { "de", "&Bearbeiten", "Drucken", "Adressetiketten" },
    { "ja", "編集(&E)", "印刷", "宛名ラベル" },
    { "zh", "编辑(&E)", "打印", "地址标签" },
    { "zh_CN", "编辑(&E)", "打印", "地址标签" },
};

QString mainWindowText(const char *source)
{
    return QCoreApplication::translate("quorvel::MainWindow", source);
}

// One message of a .ts file.
struct Message
{
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString type; // empty when finished
    QStringList forms;
};

QList<Message> readCatalogue(const QString &path, QString *error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = Message();
            message.context = context;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            QString text;
            while (xml.readNext() != QXmlStreamReader::EndElement
                || xml.name() != QLatin1String("translation")) {
                if (xml.hasError())
                    break;
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    message.forms << xml.readElementText();
            }
            if (!message.numerus)
                message.forms = QStringList { text };
            messages << message;
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return messages;
}

// Placeholders %1..%99 and %L1.., sorted, so that a reordered translation still matches; %n,
// the plural count, is checked apart.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?\\d{1,2}"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    found.sort();
    return found;
}

// Ampersands that mark an accelerator: "&&" is a literal one, and so is one before a space
// ("Users & Roles" in a title) or one that starts an entity of rich text ("&copy;").
int accelerators(const QString &text)
{
    static const QRegularExpression entity(QStringLiteral("^&(#\\d+|[a-zA-Z]+);"));
    int count = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
            ++i;
        else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char(' '))
            continue;
        else if (entity.match(text.mid(i, 12)).hasMatch())
            continue;
        else
            ++count;
    }
    return count;
}

// The HTML elements of a text in order, as "b" and "/b"; a text with none gives an empty list.
// Only element names that Qt's rich text knows count, so that "<printer>" in a command-line
// help stays text.
QStringList markup(const QString &text)
{
    static const QSet<QString> known = { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("big"),
        QStringLiteral("body"), QStringLiteral("br"), QStringLiteral("center"), QStringLiteral("code"),
        QStringLiteral("div"), QStringLiteral("em"), QStringLiteral("font"), QStringLiteral("h1"),
        QStringLiteral("h2"), QStringLiteral("h3"), QStringLiteral("h4"), QStringLiteral("head"),
        QStringLiteral("hr"), QStringLiteral("html"), QStringLiteral("i"), QStringLiteral("img"),
        QStringLiteral("li"), QStringLiteral("nobr"), QStringLiteral("ol"), QStringLiteral("p"),
        QStringLiteral("pre"), QStringLiteral("qt"), QStringLiteral("s"), QStringLiteral("small"),
        QStringLiteral("span"), QStringLiteral("strong"), QStringLiteral("sub"), QStringLiteral("sup"),
        QStringLiteral("table"), QStringLiteral("td"), QStringLiteral("th"), QStringLiteral("tr"),
        QStringLiteral("tt"), QStringLiteral("u"), QStringLiteral("ul") };
    static const QRegularExpression tag(QStringLiteral("<(/?)([a-zA-Z][a-zA-Z0-9]*)\\b[^<>]*>"));
    QStringList tags;
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(2).toLower();
        if (known.contains(name))
            tags << match.captured(1) + name;
    }
    return tags;
}

// Every element opened is closed, in order; empty elements need no end tag.
bool balanced(const QStringList &tags)
{
    static const QSet<QString> empty = { QStringLiteral("br"), QStringLiteral("hr"), QStringLiteral("img") };
    QStringList open;
    for (const QString &tag : tags) {
        if (empty.contains(tag))
            continue;
        if (!tag.startsWith(QLatin1Char('/')))
            open << tag;
        else if (open.isEmpty() || open.takeLast() != tag.mid(1))
            return false;
    }
    return open.isEmpty();
}

// What is wrong with one translated text of a message, or nothing.
QStringList textFaults(const Message &message, const QString &text, bool pluralForm)
{
    QStringList faults;
    if (text.isEmpty())
        return { QStringLiteral("empty") };
    if (placeholders(text) != placeholders(message.source))
        faults << QStringLiteral("placeholders %1, source %2")
                      .arg(placeholders(text).join(QLatin1Char(' ')),
                          placeholders(message.source).join(QLatin1Char(' ')));
    // Only a singular form may leave the count out.
    if (pluralForm && message.source.contains(QLatin1String("%n")) && !text.contains(QLatin1String("%n")))
        faults << QStringLiteral("no %n");
    const int marks = accelerators(text);
    if (marks > 1)
        faults << QStringLiteral("%1 accelerators").arg(marks);
    else if ((marks == 1) != (accelerators(message.source) > 0))
        faults
            << QStringLiteral("accelerator %1").arg(marks ? QStringLiteral("added") : QStringLiteral("lost"));
    QStringList sourceTags = markup(message.source);
    QStringList tags = markup(text);
    if (!balanced(tags))
        faults << QStringLiteral("unbalanced markup");
    sourceTags.sort();
    tags.sort();
    if (tags != sourceTags)
        faults << QStringLiteral("markup differs");
    return faults;
}

// Entries of one menu (or of the menu bar) that share an accelerator with an earlier entry.
QStringList acceleratorClashes(const QList<QAction *> &actions)
{
    QStringList clashes;
    QHash<int, QString> seen;
    for (QAction *action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const int key = QKeySequence::mnemonic(action->text())[0].toCombined();
        if (!key)
            continue;
        if (seen.contains(key))
            clashes << QStringLiteral("\"%1\" and \"%2\"").arg(seen.value(key), action->text());
        else
            seen.insert(key, action->text());
    }
    return clashes;
}

// The platform adds the program's name to a title that does not end with it: a title that
// names it must end with it, once.
bool namesTheProgramOnce(const QString &title)
{
    const QString name = QGuiApplication::applicationDisplayName();
    return !title.contains(name) || (title.endsWith(name) && title.count(name) == 1);
}

QSize minimumOf(QWidget *window)
{
    if (window->layout())
        window->layout()->activate();
    return window->minimumSizeHint().expandedTo(window->minimumSize());
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void designerFindsEveryCatalogue_data();
    void designerFindsEveryCatalogue();
    void englishLoadsNoCatalogue();
    void batchTranslatesFromTheSystemLocale_data();
    void batchTranslatesFromTheSystemLocale();
    void everyMessageTranslated_data();
    void everyMessageTranslated();
    void mainWindowInEachLanguage_data();
    void mainWindowInEachLanguage();
    void titlesNameTheProgramOnce_data();
    void titlesNameTheProgramOnce();

private:
    QTemporaryDir mFolder;
    QString mSample;
};

void TestCatalogues::initTestCase()
{
    QVERIFY(mFolder.isValid());
    // A copy of the sample project with its data, so that the window's autosave and recent
    // files write nowhere else.
    mSample = QDir(mFolder.path()).filePath(QStringLiteral("shipping-labels.talv"));
    QVERIFY(QFile::copy(QStringLiteral(TALV_SOURCE_DIR "/examples/shipping-labels.talv"), mSample));
    QVERIFY(QFile::copy(QStringLiteral(TALV_SOURCE_DIR "/examples/shipping-labels.csv"),
        QDir(mFolder.path()).filePath(QStringLiteral("shipping-labels.csv"))));
    File::setCurrentFolder(mFolder.path());
}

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
    QTest::newRow("it") << QStringLiteral("it_IT.UTF-8") << QStringLiteral("Stampa i crocini di taglio.");
    QTest::newRow("es") << QStringLiteral("es_ES.UTF-8") << QStringLiteral("Imprimir marcas de corte.");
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

void TestCatalogues::everyMessageTranslated_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<int>("pluralForms");
    for (const Language &language : kLanguages) {
        for (const char *prefix : { "quorvel", "templates" }) {
            const QString name
                = QStringLiteral("%1_%2").arg(QLatin1String(prefix), QLatin1String(language.code));
            QTest::newRow(qPrintable(name)) << name << language.pluralForms;
        }
    }
}

// Each message of the .ts is finished, and the compiled catalogue the programs load gives the
// same text, with the placeholders, accelerator and markup of the source.
void TestCatalogues::everyMessageTranslated()
{
    QFETCH(QString, catalogue);
    QFETCH(int, pluralForms);
    QString error;
    const QList<Message> messages = readCatalogue(
        QStringLiteral(TALV_SOURCE_DIR "/translations/") + catalogue + QStringLiteral(".ts"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    QTranslator compiled;
    QVERIFY(compiled.load(catalogue, model::FileUtil::translationsDir().canonicalPath()));

    QStringList faults;
    for (const Message &message : messages) {
        QStringList problems;
        if (!message.type.isEmpty())
            problems << message.type;
        if (message.numerus && message.forms.size() != pluralForms)
            problems
                << QStringLiteral("%1 plural forms instead of %2").arg(message.forms.size()).arg(pluralForms);
        for (int i = 0; problems.isEmpty() && i < message.forms.size(); ++i)
            problems << textFaults(message, message.forms.at(i), message.numerus && i > 0);
        if (problems.isEmpty()) {
            // Texts equal to their source are left out of the compiled catalogue.
            const QByteArray context = message.context.toUtf8();
            const QByteArray source = message.source.toUtf8();
            const QByteArray comment = message.comment.toUtf8();
            const QString shown = compiled.translate(context.constData(), source.constData(),
                comment.isEmpty() ? nullptr : comment.constData(), message.numerus ? 1 : -1);
            if (shown.isEmpty() ? !message.forms.contains(message.source) : !message.forms.contains(shown))
                problems << QStringLiteral("compiled catalogue gives \"%1\"").arg(shown);
        }
        if (!problems.isEmpty())
            faults << QStringLiteral("%1 \"%2\": %3")
                          .arg(message.context, message.source, problems.join(QStringLiteral(", ")));
    }
    QVERIFY2(faults.isEmpty(),
        qPrintable(QStringLiteral("%1 of %2 messages:\n").arg(faults.size()).arg(messages.size())
            + faults.mid(0, 40).join(QLatin1Char('\n'))));
}

void TestCatalogues::mainWindowInEachLanguage_data()
{
    QTest::addColumn<QString>("code");
    // English loads no catalogue: its accelerators are the source texts' own.
    QTest::newRow("en") << QStringLiteral("en");
    for (const Language &language : kLanguages)
        QTest::newRow(language.code) << QString::fromLatin1(language.code);
}

// The window with the sample project open, built after the language's translators are
// installed as at start-up: every menu title is its catalogue's translation, no menu has two
// entries on one accelerator, and no page needs more than the screen.
void TestCatalogues::mainWindowInEachLanguage()
{
    QFETCH(QString, code);
    const bool isEnglish = code == QLatin1String("en");

    // The English titles, to look each one up in the language's catalogue.
    QStringList englishTitles;
    {
        MainWindow english;
        for (const MenuEntry &menu : menusOf(english.menuBar()))
            englishTitles << menu.title;
    }

    QHash<QString, QString> translated;
    if (isEnglish) {
        for (const QString &title : qAsConst(englishTitles))
            translated.insert(title, title);
    } else {
        QString error;
        const QList<Message> messages
            = readCatalogue(QStringLiteral(TALV_SOURCE_DIR "/translations/quorvel_%1.ts").arg(code), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const Message &message : messages) {
            if (message.context == QLatin1String("quorvel::MainWindow") && message.type.isEmpty())
                translated.insert(message.source, message.forms.value(0));
        }
    }

    const InstalledLanguage language(code);
    QVERIFY(language.loaded);

    auto window = std::make_unique<MainWindow>();
    File::open(mSample, window.get());
    QVERIFY(window->model());
    window->show();
    QApplication::processEvents();

    QStringList faults;
    const QList<MenuEntry> menus = menusOf(window->menuBar());
    QCOMPARE(menus.size(), englishTitles.size());
    for (int i = 0; i < menus.size(); ++i) {
        const QString &english = englishTitles.at(i);
        if (!translated.contains(english))
            faults << QStringLiteral("menu \"%1\" is not translated").arg(english);
        else if (menus.at(i).title != translated.value(english))
            faults << QStringLiteral("menu \"%1\" shows \"%2\"").arg(english, menus.at(i).title);
        for (const QString &clash : acceleratorClashes(menus.at(i).menu->actions()))
            faults << QStringLiteral("menu \"%1\": %2").arg(menus.at(i).path, clash);
    }
    for (const QString &clash : acceleratorClashes(window->menuBar()->actions()))
        faults << QStringLiteral("menu bar: %1").arg(clash);
    for (QMenu *contextMenu :
        { window->selectionContextMenu(), window->groupContextMenu(), window->emptyCanvasContextMenu() }) {
        QList<MenuEntry> submenus;
        collectMenus(contextMenu, QStringLiteral("context menu"), QString(), &submenus);
        for (const MenuEntry &menu : qAsConst(submenus)) {
            for (const QString &clash : acceleratorClashes(menu.menu->actions()))
                faults << QStringLiteral("%1: %2").arg(menu.path, clash);
        }
    }

    if (window->menuBar()->sizeHint().width() > kScreen.width())
        faults << QStringLiteral("menu bar needs %1 px").arg(window->menuBar()->sizeHint().width());
    // The edit page with each object selected in turn, for the object editor's pages.
    const QList<model::ModelObject *> objects = window->model()->objectList();
    for (int selected = -1; selected < objects.size(); ++selected) {
        window->model()->unselectAll();
        if (selected >= 0)
            window->model()->selectObject(objects.at(selected));
        for (int page = MainWindow::EditPage; page < MainWindow::PageCount; ++page) {
            if (selected >= 0 && page != MainWindow::EditPage)
                continue;
            window->pageButton(MainWindow::Page(page))->setChecked(true);
            QApplication::processEvents();
            const QSize minimum = minimumOf(window.get());
            if (minimum.width() > kScreen.width() || minimum.height() > kScreen.height())
                faults << QStringLiteral("page %1 with object %2 selected needs %3x%4")
                              .arg(page)
                              .arg(selected)
                              .arg(minimum.width())
                              .arg(minimum.height());
        }
    }
    // The object list speaks the language too, with its numbers: no English words left in its
    // rows, and the language's decimal mark.
    const QString decimal = QLocale().decimalPoint();
    for (int row = 0; row < window->objectList()->count(); ++row) {
        const QString text = window->objectList()->item(row)->text();
        if (!isEnglish && (text.contains(QLatin1String("Pos ")) || text.contains(QLatin1String("Size "))))
            faults << QStringLiteral("object list row \"%1\" is not translated").arg(text);
        static const QRegularExpression number(QStringLiteral("\\d[.,]\\d"));
        const QRegularExpressionMatch match = number.match(text);
        if (match.hasMatch() && match.captured(0).mid(1, 1) != decimal)
            faults << QStringLiteral("object list row \"%1\" does not use \"%2\" as decimal mark").arg(text, decimal);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestCatalogues::titlesNameTheProgramOnce_data()
{
    mainWindowInEachLanguage_data();
}

// The windows whose titles name the program, in each language.
void TestCatalogues::titlesNameTheProgramOnce()
{
    QFETCH(QString, code);
    const InstalledLanguage language(code);
    QVERIFY(language.loaded);
    MainWindow window;
    File::open(mSample, &window);
    QVERIFY(window.model());
    window.model()->setModified();
    AboutDialog about;
    PreferencesDialog preferences;
    ReportBugDialog reportBug;
    ManualDialog manual;
    SelectProductDialog selectProduct;
    QStringList faults;
    for (QWidget *shown : std::initializer_list<QWidget *> {
             &window, &about, &preferences, &reportBug, &manual, &selectProduct }) {
        if (!namesTheProgramOnce(shown->windowTitle()))
            faults << QStringLiteral("%1: \"%2\"")
                          .arg(QLatin1String(shown->metaObject()->className()), shown->windowTitle());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

int main(int argc, char *argv[])
{
    return testlanguage::runInDesigner<TestCatalogues>(argc, argv);
}

#include "tst_catalogues.moc"
