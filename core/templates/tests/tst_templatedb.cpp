// The template database filled by Db::init from a fixture folder. Db::init finds its folders as
// an installed program does (prefix/bin beside prefix/share/talv-quillmark/templates), so the
// test copies itself into a temporary prefix and runs the copy, with its own home and
// configuration folders, as the process that initialises the database.
#include "model/Settings.h"
#include "templates/Db.h"
#include "templates/FrameRect.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel::model;

namespace {

// Its presence in the environment, whatever its value, is what makes main act as the child. The
// parent sets it on the process it starts and leaves its own environment as it is.
const char childVariable[] = "TALV_TEMPLATEDB_CHILD";
const QString fixture = QStringLiteral(TALV_TEST_DATA_DIR "/db");

QStringList names(const QList<Template> &list)
{
    QStringList out;
    for (const Template &t : list)
        out << t.name();
    return out;
}

// Swaps in a message handler while dump runs and returns what was logged, one entry per message.
// The handler has to be a plain function pointer, so the lambda can capture nothing and the list
// is static; it is cleared first so that a second call starts empty. While it is installed, Qt
// Test's own handler sees none of these messages. The previous handler must be put back, or later
// warnings would no longer reach the checks set up by failOnWarning.
QStringList captureDebug(void (*dump)())
{
    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &msg) { lines << msg; });
    dump();
    qInstallMessageHandler(previous);
    return lines;
}

// Copies the files directly inside from, hidden ones included, and does not descend into
// subfolders. QFile::copy refuses to overwrite, so a name already present in the target makes the
// call fail. The first failure returns false and leaves the files copied so far in place.
bool copyFolder(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    for (const QString &name : QDir(from).entryList(QDir::Files | QDir::Hidden)) {
        if (!QFile::copy(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name))
            return false;
    }
    return true;
}

// Maps each file name to the SHA-1 of its contents. Comparing two such maps therefore shows a
// changed file as a different value and an added or removed one as a different key.
QMap<QString, QByteArray> folderDigest(const QString &dir)
{
    QMap<QString, QByteArray> out;
    for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::Hidden)) {
        QFile f(dir + QLatin1Char('/') + name);
        f.open(QIODevice::ReadOnly);
        out.insert(name, QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1));
    }
    return out;
}

} // namespace

// Runs inside the copied program: every check of the initialised database.
class DbFixture : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the other slots, which all work on the database it fills.
    void initTestCase();
    // Called before each test function. Qt Test drops a failOnWarning pattern when the function
    // ends, so it has to be set again here.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    // Qt Test runs the slots in the order of their declaration, and they share one database. The
    // additions made by papersCategoriesVendors come after its own checks of the fixture's plain
    // paper lists.
    void registeredNames();
    void papersCategoriesVendors();
    void lookups();
    void foldersAndFlags();
    void similarTemplates();
};

// Fills the database and pins down the exact set of warnings this causes. Each ignoreMessage
// absorbs one message and fails the function if that message does not arrive, while failOnWarning
// catches the rest, so a fixture change that adds or removes a warning must be matched here.
void DbFixture::initTestCase()
{
    // Set here as well because init() has not run yet when initTestCase is called.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    // The texts are compared in full. The two blanks after the colon belong to the message: one
    // ends the literal and the other is inserted by QDebug between streamed items.
    QTest::ignoreMessage(QtWarningMsg, "Duplicate paper ID:  \"A4\"");
    QTest::ignoreMessage(QtWarningMsg, "Duplicate template name:  \"Acme 9\"");
    // The originals pass and the equivalents pass both walk the root.
    QTest::ignoreMessage(QtWarningMsg, "Warning: bad element:  \"Sheet\" , Ignored.");
    QTest::ignoreMessage(QtWarningMsg, "Warning: bad element:  \"Sheet\" , Ignored.");
    // It is the reference to Acme 30 that fails, not the template itself, which registeredNames
    // finds in the finished list.
    QTest::ignoreMessage(QtWarningMsg,
        "Error: cannot create equivalent template for  \"Acme\" ,  \"30\" . Forward "
        "references not supported.");
    QTest::ignoreMessage(QtWarningMsg, "Warning: could not create template, Ignored.");
    QTest::ignoreMessage(QtWarningMsg, "Duplicate template name:  \"Acme 10\"");
    QTest::ignoreMessage(QtWarningMsg, "Duplicate template name:  \"Generic A4-1x1\"");
    // Settings come up before the database; foldersAndFlags later checks the recent template list
    // they hold.
    Settings::init();
    Db::init();
}

void DbFixture::registeredNames()
{
    // The combined list is sorted by name in natural order, so Acme 9 and Acme 9A come before Acme
    // 10. It has two entries more than the system dump below, Mine 1 and Generic A4-1x1.
    QCOMPARE(names(Db::templates()),
        (QStringList { "Acme 5", "Acme 9", "Acme 9A", "Acme 10", "Acme 30", "Generic A4-1x1",
            "Generic A4-1x2", "Generic A4-2x1", "Generic A4-2x2", "Generic Env-10-ENV", "Generic Letter-1x1",
            "Generic Letter-1x2", "Generic Letter-2x1", "Generic Letter-2x2", "Mine 1", "Zeta 1" }));

    // The system list itself: file templates in natural order, then the generic ones in paper order.
    const QStringList dump = captureDebug(&Db::printKnownTemplates);
    QStringList parts;
    // Rebuilds "brand part" names from the debug text: a line with brand= "Acme" and part= "9A"
    // becomes "Acme 9A". The blanks in the pattern follow QDebug's spacing. The heading and the
    // closing empty line do not match and are skipped, so they are checked on their own.
    for (const QString &line : dump) {
        const QRegularExpressionMatch m
            = QRegularExpression(QStringLiteral("brand= \"(.*)\" ,  part= \"(.*)\" ,")).match(line);
        if (m.hasMatch())
            parts << m.captured(1) + QLatin1Char(' ') + m.captured(2);
    }
    QCOMPARE(dump.first(), QStringLiteral("KNOWN TEMPLATES:"));
    QCOMPARE(parts,
        (QStringList { "Acme 5", "Acme 9", "Acme 9A", "Acme 10", "Acme 30", "Zeta 1", "Generic A4-1x2",
            "Generic A4-2x1", "Generic A4-2x2", "Generic Letter-1x1", "Generic Letter-1x2",
            "Generic Letter-2x1", "Generic Letter-2x2", "Generic Env-10-ENV" }));
    QCOMPARE(dump.last(), QString());
}

void DbFixture::papersCategoriesVendors()
{
    // Ids and names come in order of registration, so entry n of one list belongs to entry n of
    // the other. A4 appears once although the fixture offers the id twice.
    QCOMPARE(Db::paperIds(), (QStringList { "A4", "Letter", "Env-10" }));
    QCOMPARE(Db::paperNames(), (QStringList { "A4", "US Letter", "#10 envelope" }));
    // The first paper of an id stays, and gets its generic templates once.
    QCOMPARE(Db::lookupPaperFromId(QStringLiteral("A4")).width(), Distance::mm(210));
    QCOMPARE(Db::lookupTemplateFromName(QStringLiteral("Generic A4-2x2")).pageWidth(), Distance::mm(210));
    QCOMPARE(Db::categoryIds(), (QStringList { "label", "rectangle-label", "round-label", "card", "mail" }));
    QCOMPARE(Db::lookupCategoryNameFromId(QStringLiteral("round-label")), QStringLiteral("Round labels"));
    QCOMPARE(Db::vendorNames(), (QStringList { "Acme", "Zeta" }));
    QCOMPARE(Db::lookupVendorUrlFromName(QStringLiteral("Acme")), QStringLiteral("https://acme.example/"));
    QVERIFY(Db::isVendorNameKnown(QStringLiteral("Zeta")));
    // Vendor names are case-sensitive.
    QVERIFY(!Db::isVendorNameKnown(QStringLiteral("zeta")));

    // Two papers of one name both stay listed; the name finds the later one.
    Db::registerPaper(Paper(QStringLiteral("Letter2"), QStringLiteral("US Letter"), Distance::in(8.5),
        Distance::in(11), QStringLiteral("na"), Paper::SHEET));
    QCOMPARE(Db::paperNames().count(QStringLiteral("US Letter")), 2);
    QCOMPARE(Db::lookupPaperIdFromName(QStringLiteral("US Letter")), QStringLiteral("Letter2"));
    // Categories are told apart by id and vendors by name. A second entry with the same key brings
    // a warning even if its other fields differ, and the vendor count stays at two.
    QTest::ignoreMessage(QtWarningMsg, "Duplicate category ID:  \"mail\"");
    Db::registerCategory(Category(QStringLiteral("mail"), QStringLiteral("Other")));
    QTest::ignoreMessage(QtWarningMsg, "Duplicate vendor name:  \"Acme\"");
    Db::registerVendor(Vendor(QStringLiteral("Acme"), QString()));
    QCOMPARE(Db::vendors().size(), 2);
}

// Checks that a failed look-up returns an empty object and gives one specific warning. A null key
// and an unknown key have different texts, so both are in the table.
void DbFixture::lookups()
{
    struct Failure
    {
        // Holds the look-up together with the test of its result, so that calls returning papers,
        // categories, vendors, templates or strings fit in one table.
        std::function<bool()> call;
        // Must equal the logged text character for character. The wording is not uniform: the
        // unknown category messages have a single blank and end in a period, the unknown paper
        // ones have two blanks and no period.
        const char *warning;
    };
    const Failure failures[] = {
        { [] { return Db::lookupPaperFromName(QString()).id().isEmpty(); }, "NULL paper name." },
        { [] { return Db::lookupPaperIdFromName(QStringLiteral("Folio")).isEmpty(); },
            "Unknown paper name:  \"Folio\"" },
        { [] { return Db::lookupPaperFromId(QString()).width() == Distance(); }, "NULL paper id." },
        { [] { return Db::lookupPaperNameFromId(QStringLiteral("B9")).isEmpty(); },
            "Unknown paper ID:  \"B9\"" },
        { [] { return Db::lookupCategoryFromName(QString()).id().isEmpty(); }, "NULL category name." },
        { [] { return Db::lookupCategoryIdFromName(QStringLiteral("Cards")).isEmpty(); },
            "Unknown category name: \"Cards\"." },
        { [] { return Db::lookupCategoryFromId(QString()).id().isEmpty(); }, "NULL category id." },
        { [] { return Db::lookupCategoryNameFromId(QStringLiteral("x")).isEmpty(); },
            "Unknown category ID: \"x\"." },
        { [] { return Db::lookupVendorFromName(QString()).name().isEmpty(); }, "NULL vendor name." },
        { [] { return Db::lookupVendorUrlFromName(QStringLiteral("Nobody")).isEmpty(); },
            "Unknown vendor name:  \"Nobody\"" },
        { [] { return Db::lookupTemplateFromName(QString()).isNull(); }, "NULL template name." },
        { [] { return Db::lookupTemplateFromName(QStringLiteral("Acme 99")).isNull(); },
            "Unknown template name:  \"Acme 99\"" },
        { [] { return Db::lookupTemplateFromBrandPart(QStringLiteral("Acme"), QString()).isNull(); },
            "NULL template brand and/or part." },
        { [] {
             return Db::lookupTemplateFromBrandPart(QStringLiteral("Acme"), QStringLiteral("99")).isNull();
         },
            "Unknown template brand, part:  \"Acme\" ,  \"99\"" },
        { [] {
             // Acme 10 exists as a system template, but this look-up searches user templates only
             // and so reports it as unknown.
             return Db::lookupUserTemplateFromBrandPart(QStringLiteral("Acme"), QStringLiteral("10"))
                 .isNull();
         },
            "Unknown user template brand, part:  \"Acme\" ,  \"10\"" },
    };
    for (const Failure &f : failures) {
        // The expectation has to be in place before the call. The warning text also serves as the
        // failure message, which tells the rows apart.
        QTest::ignoreMessage(QtWarningMsg, f.warning);
        QVERIFY2(f.call(), f.warning);
    }
    QCOMPARE(Db::lookupPaperFromName(QStringLiteral("A4")).id(), QStringLiteral("A4"));

    // Templates of both maps are found by name and by brand and part; look-ups hand out copies.
    QCOMPARE(Db::lookupTemplateFromName(QStringLiteral("Mine 1")).description(),
        QStringLiteral("Same as Acme 10"));
    QVERIFY(Db::lookupTemplateFromBrandPart(QStringLiteral("Mine"), QStringLiteral("1")).isUserDefined());
    // If the look-up gave access to the stored template, the second look-up would return "changed"
    // instead of the path of the XML file.
    Template copy = Db::lookupTemplateFromName(QStringLiteral("Acme 10"));
    copy.setFileName(QStringLiteral("changed"));
    QVERIFY(Db::lookupTemplateFromName(QStringLiteral("Acme 10"))
                .fileName()
                .endsWith(QStringLiteral("acme-templates.xml")));
}

void DbFixture::foldersAndFlags()
{
    // Acme 5 counts as a system template and not as a user one, which the deletion check at the
    // end relies on.
    QVERIFY(Db::isSystemTemplateKnown(QStringLiteral("Acme"), QStringLiteral("5")));
    QVERIFY(!Db::isUserTemplateKnown(QStringLiteral("Acme"), QStringLiteral("5")));
    QVERIFY(!Db::isTemplateKnown(QStringLiteral("Acme"), QStringLiteral("20")));
    QVERIFY(!Db::isTemplateKnown(
        QStringLiteral("Mine"), QStringLiteral("2"))); // equivalents are not read from user files
    QVERIFY(!Db::isTemplateKnown(QStringLiteral("Never"), QStringLiteral("read")));

    const Template nine = Db::lookupTemplateFromName(QStringLiteral("Acme 9"));
    QCOMPARE(nine.description(), QStringLiteral("Nearly the same")); // the first of a name wins
    QVERIFY(nine.isSizeIso());
    const Template nineA = Db::lookupTemplateFromName(QStringLiteral("Acme 9A"));
    // Acme 9A records 9 as the part it is equivalent to and has a frame that can be read like that
    // of a template described in full.
    QCOMPARE(nineA.equivPart(), QStringLiteral("9"));
    QCOMPARE(nineA.frame()->w().pt(), 144.3);
    QVERIFY(Db::lookupTemplateFromName(QStringLiteral("Generic Letter-1x1")).isSizeUs());
    QVERIFY(Db::lookupTemplateFromName(QStringLiteral("Zeta 1")).isRoll());

    // User templates carry their own file and the user flag; loading wrote nothing.
    const Template mine = Db::lookupUserTemplateFromBrandPart(QStringLiteral("Mine"), QStringLiteral("1"));
    QVERIFY(mine.isUserDefined());
    QCOMPARE(QFileInfo(mine.fileName()).fileName(), QStringLiteral("Mine_1.template"));
    // The path stored at loading must equal the one built from brand and part, here ending in
    // Mine_1.template; otherwise code working from brand and part would look for a different file.
    QCOMPARE(mine.fileName(), Db::userTemplateFileName(QStringLiteral("Mine"), QStringLiteral("1")));
    QCOMPARE(Settings::recentTemplateList(), (QStringList { "Mine 1", "Generic A4-1x1" }));

    // A template of the manual folder is not a user template and cannot be deleted.
    QTest::ignoreMessage(QtWarningMsg, "Unknown user template brand, part:  \"Acme\" ,  \"5\"");
    // Deleting starts with a look-up among the user templates. It fails with the first warning and
    // yields a null template, whose empty name then appears between the quotes of the second.
    QTest::ignoreMessage(QtWarningMsg, "Not a user defined template: \"\"");
    Db::deleteUserTemplateByBrandPart(QStringLiteral("Acme"), QStringLiteral("5"));
    QVERIFY(Db::isSystemTemplateKnown(QStringLiteral("Acme"), QStringLiteral("5")));
}

// The result leaves out the template asked about and mixes system and user templates. A known
// template with nothing similar gives an empty list silently, whereas an unknown name gives an
// empty list and warnings.
void DbFixture::similarTemplates()
{
    QCOMPARE(Db::getNameListOfSimilarTemplates(QStringLiteral("Acme 10")),
        (QStringList { "Acme 9", "Acme 9A", "Mine 1" }));
    QCOMPARE(Db::getNameListOfSimilarTemplates(QStringLiteral("Acme 30")), QStringList());
    // A single call logs the unknown name twice, and each ignoreMessage absorbs one message.
    QTest::ignoreMessage(QtWarningMsg, "Unknown template name:  \"Nope 1\"");
    QTest::ignoreMessage(QtWarningMsg, "Unknown template name:  \"Nope 1\"");
    QCOMPARE(Db::getNameListOfSimilarTemplates(QStringLiteral("Nope 1")), QStringList());
}

// Prepares the prefix and runs the copy.
class TestTemplateDb : public QObject
{
    Q_OBJECT

private slots:
    void initFromFixtureFolder();
};

// Builds the installed layout, starts the copy as a child and judges it by its exit code and
// output. A failing check inside DbFixture shows up here as one failure carrying the child's whole
// log.
void TestTemplateDb::initFromFixtureFolder()
{
    // Removes the whole tree when the function ends, also after a failed QVERIFY. The child object
    // is declared later and so is destroyed first, before its folders disappear.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString bin = root.filePath(QStringLiteral("prefix/bin"));
    const QString program = bin + QStringLiteral("/tst-templatedb");
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
    QVERIFY(copyFolder(fixture + QStringLiteral("/system"),
        root.filePath(QStringLiteral("prefix/share/talv-quillmark/templates"))));
    QVERIFY(copyFolder(fixture + QStringLiteral("/manual"), root.filePath(QStringLiteral("home/.talv"))));
    // Must equal XDG_CONFIG_HOME as set below, followed by the organisation and application names
    // that main gives the child. Changing one of them without the others would leave the user
    // templates unfound.
    const QString userDir = root.filePath(QStringLiteral("config/TALV/tst-templatedb"));
    QVERIFY(copyFolder(fixture + QStringLiteral("/user"), userDir));
    // Taken before the child starts, as the reference for the comparison at the end.
    const QMap<QString, QByteArray> userFilesBefore = folderDigest(userDir);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without this variable the copy would take the parent's branch in main and start yet another
    // copy.
    env.insert(QLatin1String(childVariable), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
    QProcess child;
    child.setProcessEnvironment(env);
    // Puts standard output and standard error into one stream, so the text shown on failure holds
    // both.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The parent's own arguments are not passed on. The child thus runs all its slots and writes
    // its log to the output read below, even if the parent was started for a single function.
    child.start(program, {});
    QVERIFY(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    // qExec returns the number of failed tests and main passes it on, so zero means that none
    // failed.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    // The class name proves that the child took the DbFixture branch, which the exit code alone
    // would not show. The blank before the zero matters: "10 failed" contains "0 failed" but not "
    // 0 failed".
    QVERIFY2(
        output.contains("Start testing of DbFixture") && output.contains(" 0 failed"), output.constData());

    // Loading the user templates rewrote none of their files and made no new ones.
    QCOMPARE(folderDigest(userDir), userFilesBefore);
}

// One binary plays both roles. The names must be set before DbFixture runs, because the
// configuration folder is derived from them when the settings and the database are initialised.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(childVariable)) {
        QCoreApplication::setOrganizationName(QStringLiteral("TALV"));
        QCoreApplication::setApplicationName(QStringLiteral("tst-templatedb"));
        DbFixture test;
        return QTest::qExec(&test, argc, argv);
    }
    TestTemplateDb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_templatedb.moc"
