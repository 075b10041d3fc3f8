/*
 * Takes a user template through saving, lookup, the recent list, replacement, deletion and a
 * restart, and checks the registry in Db as well as the bytes on disk. initTestCase points the
 * environment at a temporary folder before Settings and Db are used, and the test functions then
 * share that folder and the process-wide registry. Several tests therefore delete what they saved,
 * since later ones compare file lists or read the same folder again. The program has two roles:
 * with the variable named by kListUserTemplates set it prints the user templates it finds and
 * exits, otherwise it runs the tests, one of which starts it in that first role.
 */
#include "model/Settings.h"
#include "templates/Db.h"
#include "templates/FileUtil.h"
#include "templates/FrameRect.h"
#include "templates/XmlTemplateParser.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace quorvel::model;

namespace {

// Builds a template with a frame, a layout and one category, so that a saved file has something of
// each to lose. The description tells two versions of the same brand and part apart.
Template userTemplate(const QString &brand, const QString &part,
    const QString &description = QStringLiteral("made by the user"))
{
    Template t(
        brand, part, description, QStringLiteral("A4"), Distance::mm(210), Distance::mm(297), Distance());
    // The arguments are width, height, corner radius, the two wastes and the id: a label of 2 by 1
    // inch.
    FrameRect frame(
        Distance::pt(144), Distance::pt(72), Distance::pt(5), Distance(), Distance(), QStringLiteral("0"));
    // 3 columns of 10 rows make the 30 labels expected after reading back. The last column ends at
    // 13.5 + 2 * 200 + 144 = 557.5 pt, inside the 595 pt width of A4.
    frame.addLayout(Layout(3, 10, Distance::pt(13.5), Distance::pt(36), Distance::pt(200), Distance::pt(72)));
    t.addFrame(frame);
    t.addCategory(QStringLiteral("label"));
    return t;
}

// A file that cannot be opened reads as empty, so the result is meaningful only when compared with
// content known not to be empty.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A short write counts as failure. The file is closed when f goes out of scope, so the content is
// there for whoever reads the path next.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The user templates as a program finds them at its next start: this test program run again, in
// a child process that reads the user templates folder and prints one line per template.
const char *const kListUserTemplates = "TALV_TEST_LIST_USER_TEMPLATES";

// Parent and child must both call this before Settings::init(): the two names form the end of the
// settings path, and with other names the child would look in another folder.
void initIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("TALV"));
    QCoreApplication::setApplicationName(QStringLiteral("tst-usertemplates"));
}

// The child's side of the restart test. It starts with an empty registry, so what it prints comes
// from the files in the folder alone.
int listUserTemplates()
{
    initIdentity();
    Settings::init();
    Db::readUserTemplatesFromDir(FileUtil::userTemplatesDir());
    QStringList lines;
    for (const Template &t : Db::templates()) {
        if (t.isUserDefined())
            lines << QStringList { t.brand(), t.part(), QFileInfo(t.fileName()).fileName(), t.description() }
                         .join(QLatin1Char('|'));
    }
    // Sorting makes the output independent of the order of registration. The order is by character
    // code: "." comes before "A", and "A_B|C" before "A|B_C" because "_" (0x5F) is below "|"
    // (0x7C).
    lines.sort();
    // There is no newline after the last line, so the parent can split at newlines without getting
    // an empty last item.
    std::fputs(qPrintable(lines.join(QLatin1Char('\n'))), stdout);
    return 0;
}

// Takes a snapshot of a folder tree for comparison before and after a call. Hidden files are
// included so that a leftover is noticed, and the list is sorted because a directory iterator
// promises no order.
QStringList allFiles(const QString &root)
{
    QStringList out;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    out.sort();
    return out;
}

} // namespace

// Qt Test runs the slots in the order declared here, calls init before each test function or data
// row, and takes the rows from the slot with the suffix _data.
class TestUserTemplates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Makes a warning that was not announced with ignoreMessage fail the test. Qt Test drops the
    // pattern after each test function, so it has to be set again here and not once in
    // initTestCase.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void saveLookUpAndDelete();
    void systemNameRefused();
    void unsafeNamesRefused_data();
    void unsafeNamesRefused();
    void failedWriteKeepsPreviousFile();
    void sharedFileKeepsOtherTemplates();
    void recentListKeepsTen();
    void fileNamesKeepPairsApart_data();
    void fileNamesKeepPairsApart();
    void savedTemplatesComeBackAfterARestart();
    void replaceWritesBeforeItRemoves();

private:
    // Root of the folders the test writes below; its tree is what allFiles compares. It is removed
    // with the test object.
    QTemporaryDir m_root;
    // The folder where user templates are expected, spelled out by hand instead of asked from
    // FileUtil, so that a change of folder shows up as a failure.
    QString m_userDir;
};

// The order matters: environment, then identity, then Settings::init(). The child process inherits
// the same variables and so arrives at the same folder.
void TestUserTemplates::initTestCase()
{
    QVERIFY(m_root.isValid());
    // Settings and user templates go to folders of this test only.
    qputenv("HOME", m_root.filePath(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_root.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_root.filePath(QStringLiteral("data")).toLocal8Bit());
    initIdentity();
    Settings::init();
    // XDG_CONFIG_HOME followed by the organization and application names from initIdentity.
    m_userDir = m_root.filePath(QStringLiteral("config/TALV/tst-usertemplates"));

    // The templates in these tests name the paper A4, both in code and in XML.
    Db::registerPaper(Paper(QStringLiteral("A4"), QStringLiteral("A4"), Distance::mm(210), Distance::mm(297),
        QStringLiteral("iso"), Paper::SHEET));
    // Registered as a system template, without a file. Its name, "Acme 10", is the one that
    // systemNameRefused tries to take.
    Db::registerTemplate(userTemplate(QStringLiteral("Acme"), QStringLiteral("10")));
}

// Follows one pair through save, refused second save, delete, save with other content, delete, and
// delete once more when nothing is left.
void TestUserTemplates::saveLookUpAndDelete()
{
    const Template mine = userTemplate(QStringLiteral("My Brand"), QStringLiteral("8160 b"));
    const QString path = Db::userTemplateFileName(mine.brand(), mine.part());
    QCOMPARE(path, m_userDir + QStringLiteral("/My Brand_8160 b.template"));

    Db::registerUserTemplate(mine);
    QVERIFY(QFile::exists(path));
    QVERIFY(mine.fileName().isEmpty()); // the caller's template is not changed
    const Template stored = Db::lookupUserTemplateFromBrandPart(mine.brand(), mine.part());
    QCOMPARE(stored.fileName(), path);
    QVERIFY(stored.isUserDefined());
    // The newest entry is at index 0, and entries are the joined name: brand, a space, part.
    QCOMPARE(Settings::recentTemplateList().value(0), QStringLiteral("My Brand 8160 b"));
    // The lookup above asks for user templates by name; this loop checks that the template also
    // appears in the general list and is marked there as the user's.
    bool listed = false;
    for (const Template &t : Db::templates())
        listed = listed || (t.name() == mine.name() && t.isUserDefined());
    QVERIFY(listed);

    // The file holds the template as saved, categories included.
    const QList<Template> back = XmlTemplateParser().readFile(path);
    QCOMPARE(back.size(), 1);
    QCOMPARE(back[0].categories(), QStringList { QStringLiteral("label") });
    QCOMPARE(back[0].frame()->nLabels(), 30);

    // A second save of the same name is refused and leaves the file as it was.
    const QByteArray first = readAll(path);
    Template changed = userTemplate(mine.brand(), mine.part());
    changed.addCategory(QStringLiteral("mail"));
    // Has to be announced before the call, and the test also fails if the message does not come.
    // The two blanks are right: one belongs to the text, the other is put by the debug stream
    // between its items.
    QTest::ignoreMessage(QtWarningMsg, "Duplicate template name:  \"My Brand 8160 b\"");
    Db::registerUserTemplate(changed);
    QCOMPARE(readAll(path), first);

    // Replacing is delete, then save.
    Db::deleteUserTemplateByBrandPart(mine.brand(), mine.part());
    QVERIFY(!QFile::exists(path));
    QVERIFY(!Db::isUserTemplateKnown(mine.brand(), mine.part()));
    Db::registerUserTemplate(changed);
    // Two categories, "label" and "mail", show that the file now comes from the changed template
    // and not from the first save.
    QCOMPARE(XmlTemplateParser().readFile(path).value(0).categories().size(), 2);
    Db::deleteUserTemplateByBrandPart(mine.brand(), mine.part());

    // Deleting a pair that is gone warns twice: for the failed lookup, and for a template with an
    // empty name, because none was found.
    QTest::ignoreMessage(QtWarningMsg, "Unknown user template brand, part:  \"My Brand\" ,  \"8160 b\"");
    QTest::ignoreMessage(QtWarningMsg, "Not a user defined template: \"\"");
    Db::deleteUserTemplateByBrandPart(mine.brand(), mine.part());
}

// The name belongs to a registered system template, so the save must be refused before a file is
// written. The whole tree is compared, so a file put in the wrong place would be noticed as well.
void TestUserTemplates::systemNameRefused()
{
    const QStringList before = allFiles(m_root.path());
    QTest::ignoreMessage(QtWarningMsg, "Duplicate template name:  \"Acme 10\"");
    Db::registerUserTemplate(userTemplate(QStringLiteral("Acme"), QStringLiteral("10")));
    QCOMPARE(allFiles(m_root.path()), before);
    QVERIFY(!Db::isUserTemplateKnown(QStringLiteral("Acme"), QStringLiteral("10")));

    // A system template cannot be deleted as a user template.
    QTest::ignoreMessage(QtWarningMsg, "Unknown user template brand, part:  \"Acme\" ,  \"10\"");
    QTest::ignoreMessage(QtWarningMsg, "Not a user defined template: \"\"");
    Db::deleteUserTemplateByBrandPart(QStringLiteral("Acme"), QStringLiteral("10"));
    QVERIFY(Db::isSystemTemplateKnown(QStringLiteral("Acme"), QStringLiteral("10")));
}

// Brands and parts that hold path separators or parent folders, start at the root, or are empty.
// Each must be refused when the file is to be written.
void TestUserTemplates::unsafeNamesRefused_data()
{
    QTest::addColumn<QString>("brand");
    QTest::addColumn<QString>("part");

    QTest::newRow("slash in part") << "Acme"
                                   << "5160/x";
    QTest::newRow("leaves the folder") << "Acme"
                                       << "../../../evil";
    QTest::newRow("backslash") << "Acme"
                               << "a\\b";
    QTest::newRow("dots in brand") << ".."
                                   << "1";
    QTest::newRow("absolute brand") << "/tmp/evil"
                                    << "1";
    QTest::newRow("empty part") << "Acme"
                                << "";
}

// The warning quotes the path Db would use, so the expected text is built from
// userTemplateFileName. After the refusal neither the tree nor the registry may have changed.
void TestUserTemplates::unsafeNamesRefused()
{
    QFETCH(QString, brand);
    QFETCH(QString, part);

    const QStringList before = allFiles(m_root.path());
    // The debug stream escapes a backslash inside the quoted path.
    const QString path
        = Db::userTemplateFileName(brand, part).replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    QTest::ignoreMessage(
        QtWarningMsg, qPrintable(QStringLiteral("Problem writing user template \"%1\"").arg(path)));
    Db::registerUserTemplate(userTemplate(brand, part));
    QCOMPARE(allFiles(m_root.path()), before);
    QVERIFY(!Db::isUserTemplateKnown(brand, part));
    // The "absolute brand" row would give this path if the brand were used as it stands:
    // "/tmp/evil" + "_" + "1" + ".template". It lies outside m_root, where the comparison of trees
    // cannot see it.
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/evil_1.template")));
}

void TestUserTemplates::failedWriteKeepsPreviousFile()
{
    // A file of that name that holds no registered template, such as one copied in by hand.
    const QString path = Db::userTemplateFileName(QStringLiteral("Keep"), QStringLiteral("1"));
    // Well-formed but without a template, so "Keep 1" stays unregistered and the save gets past
    // the check for duplicates to the write itself.
    const QByteArray previous = "<Quorvel-templates><!-- the user's own --></Quorvel-templates>\n";
    QVERIFY(writeAll(path, previous));

    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default the signal for passing the size limit ends the process. Ignored, it lets the
    // write return an error that the program can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard one stays as it was, so the process may raise the
    // soft limit again without privileges.
    struct rlimit small = saved;
    small.rlim_cur = 64; // the file size limit applies to every user, root included
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    // One warning comes from writing the file, the next one from Db, which gives up the save.
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("^Error: Cannot write file .*Keep_1.template")));
    QTest::ignoreMessage(
        QtWarningMsg, qPrintable(QStringLiteral("Problem writing user template \"%1\"").arg(path)));
    Db::registerUserTemplate(userTemplate(QStringLiteral("Keep"), QStringLiteral("1")));
    // Restored before the checks: a failed check returns from the function at once and would leave
    // the limit on for the tests that follow.
    setrlimit(RLIMIT_FSIZE, &saved);

    QCOMPARE(readAll(path), previous);
    QVERIFY(!Db::isUserTemplateKnown(QStringLiteral("Keep"), QStringLiteral("1")));
    // The pattern ends in a star so that a partial copy with a suffix after the name would be
    // listed too.
    QCOMPARE(QDir(m_userDir).entryList({ QStringLiteral("Keep_1*") }, QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("Keep_1.template") });
    // No template is registered for this file, so it is removed directly and not through Db.
    QFile::remove(path);
}

// Two templates share one file written by hand. Deleting the first must rewrite the file without
// it; deleting the last must remove the file.
void TestUserTemplates::sharedFileKeepsOtherTemplates()
{
    QTemporaryDir none;
    const QString shared = m_userDir + QStringLiteral("/mine-templates.xml");
    QVERIFY(writeAll(shared, R"(<Quorvel-templates>
  <!-- two of mine -->
  <Template brand="Shared" part="1" size="A4"><Label-rectangle width="10" height="10"/></Template>
  <Template brand="Shared" part="2" size="A4"><Label-rectangle width="20" height="20"/></Template>
</Quorvel-templates>
)"));
    const QStringList before = allFiles(m_root.path());
    Db::readUserTemplatesFromDir(QDir(m_userDir));
    QCOMPARE(allFiles(m_root.path()), before); // registered from the file, nothing written

    const Template one = Db::lookupUserTemplateFromBrandPart(QStringLiteral("Shared"), QStringLiteral("1"));
    // The file name does not follow from brand and part here, so deletion depends on the path
    // stored in the template.
    QCOMPARE(one.fileName(), shared);
    QVERIFY(one.isUserDefined());

    // Deleting one keeps the other in the file.
    Db::deleteUserTemplateByBrandPart(QStringLiteral("Shared"), QStringLiteral("1"));
    const QList<Template> left = XmlTemplateParser().readFile(shared);
    QCOMPARE(left.size(), 1);
    QCOMPARE(left[0].name(), QStringLiteral("Shared 2"));
    QVERIFY(Db::isUserTemplateKnown(QStringLiteral("Shared"), QStringLiteral("2")));

    Db::deleteUserTemplateByBrandPart(QStringLiteral("Shared"), QStringLiteral("2"));
    QVERIFY(!QFile::exists(shared));
}

// Registers twelve templates from a folder of their own, outside m_root, so later snapshots and
// the child process do not meet these files.
void TestUserTemplates::recentListKeepsTen()
{
    QTemporaryDir dir;
    for (int i = 1; i <= 12; ++i) {
        // The number is padded to two digits so that name order is number order: unpadded, Many_10
        // would sort before Many_2. The part inside the file is not padded, hence "Many 3" below.
        const QString name = QStringLiteral("Many_%1.template").arg(i, 2, 10, QLatin1Char('0'));
        QVERIFY(writeAll(dir.filePath(name),
            QStringLiteral(
                "<Quorvel-templates><Template brand=\"Many\" part=\"%1\" size=\"A4\"/></Quorvel-templates>")
                .arg(i)
                .toUtf8()));
    }
    Db::readUserTemplatesFromDir(QDir(dir.path()));
    QStringList expected;
    // Newest first, 12 down to 3, makes ten entries. 1 and 2 have been pushed out, and so has what
    // earlier tests had put there.
    for (int i = 12; i >= 3; --i)
        expected << QStringLiteral("Many %1").arg(i);
    QCOMPARE(Settings::recentTemplateList(), expected);
}

void TestUserTemplates::fileNamesKeepPairsApart_data()
{
    QTest::addColumn<QString>("brand");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << "My Brand"
                           << "8160 b"
                           << "My Brand_8160 b.template";
    // The underscore joins brand and part, so one inside either is written as %5F. Otherwise A_B
    // with C and A with B_C would both become A_B_C.template.
    QTest::newRow("joiner in the brand") << "A_B"
                                         << "C"
                                         << "A%5FB_C.template";
    QTest::newRow("joiner in the part") << "A"
                                        << "B_C"
                                        << "A_B%5FC.template";
    // A file name starting with a dot would be hidden, so a leading dot is escaped. In the next
    // row the dot follows the joiner and can stay.
    QTest::newRow("leading dot") << ".hidden"
                                 << "1"
                                 << "%2Ehidden_1.template";
    QTest::newRow("dot in the part") << "Acme"
                                     << ".5"
                                     << "Acme_.5.template";
    // The escape sign is itself escaped; otherwise a brand typed as "A%5FB" would get the same
    // file name as "A_B".
    QTest::newRow("escape sign") << "50%"
                                 << "x"
                                 << "50%25_x.template";
    // Letters such as ö and ß stay as they are. The numero sign is not a letter and is written as
    // its three UTF-8 bytes, E2 84 96.
    QTest::newRow("letters of any script") << "Zweckform Größe"
                                           << "№1"
                                           << "Zweckform Größe_%E2%84%961.template";
}

void TestUserTemplates::fileNamesKeepPairsApart()
{
    QFETCH(QString, brand);
    QFETCH(QString, part);
    QFETCH(QString, fileName);
    const QFileInfo file(Db::userTemplateFileName(brand, part));
    QCOMPARE(file.fileName(), fileName);
    QCOMPARE(file.absolutePath(), m_userDir);
}

// Pairs whose file names or joined names met, saved, replaced and deleted; the next start of the
// program must find exactly what the user was left with.
void TestUserTemplates::savedTemplatesComeBackAfterARestart()
{
    // The first two differ only in where the underscore belongs, the third needs its dot escaped,
    // and the fourth has a joined name that "Acme" with "Corp X" has too.
    const QList<QPair<QString, QString>> pairs
        = { { "A_B", "C" }, { "A", "B_C" }, { ".hidden", "1" }, { "Acme Corp", "X" } };
    for (const auto &pair : pairs)
        Db::registerUserTemplate(userTemplate(pair.first, pair.second));
    // Its joined name is the last one's: refused, the other kept.
    QTest::ignoreMessage(QtWarningMsg, "Duplicate template name:  \"Acme Corp X\"");
    Db::registerUserTemplate(userTemplate(QStringLiteral("Acme"), QStringLiteral("Corp X")));

    // Replaced: deleted, then saved again.
    const Template replacement
        = userTemplate(QStringLiteral("A_B"), QStringLiteral("C"), QStringLiteral("replaced"));
    Db::deleteUserTemplateByBrandPart(QStringLiteral("A_B"), QStringLiteral("C"));
    Db::registerUserTemplate(replacement);
    // Deleted by the name it shares with another pair: the template found goes, file and all.
    Db::deleteUserTemplateByBrandPart(QStringLiteral("Acme"), QStringLiteral("Corp X"));
    QVERIFY(!Db::isUserTemplateKnown(QStringLiteral("Acme Corp"), QStringLiteral("X")));

    // A new process is needed because the registry of this one still holds the templates and would
    // hide a file that is missing or cannot be read.
    QProcess next;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kListUserTemplates), QStringLiteral("1"));
    next.setProcessEnvironment(environment);
    // Starts this same executable; main sees the variable and prints the list instead of running
    // tests.
    next.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(next.waitForFinished(30000));
    QCOMPARE(next.exitCode(), 0);
    const QString warnings = QString::fromLocal8Bit(next.readAllStandardError());
    QVERIFY2(!warnings.contains(QStringLiteral("Duplicate")), qPrintable(warnings));
    // Three lines for four saved pairs, since "Acme Corp X" was deleted. "A_B" carries the
    // description of its replacement, which shows that the second save reached the disk.
    QCOMPARE(QString::fromUtf8(next.readAllStandardOutput()).split(QLatin1Char('\n')),
        (QStringList { ".hidden|1|%2Ehidden_1.template|made by the user", "A_B|C|A%5FB_C.template|replaced",
            "A|B_C|A_B%5FC.template|made by the user" }));

    // Asks first, because one pair is already gone and deleting it again would raise warnings that
    // fail the test.
    for (const auto &pair : pairs) {
        if (Db::isUserTemplateKnown(pair.first, pair.second))
            Db::deleteUserTemplateByBrandPart(pair.first, pair.second);
    }
}

// First a replacement whose write fails, then one that succeeds, then two that must be refused
// because no template of that exact brand and part exists.
void TestUserTemplates::replaceWritesBeforeItRemoves()
{
    Db::registerUserTemplate(
        userTemplate(QStringLiteral("Swap"), QStringLiteral("1"), QStringLiteral("old")));
    const QString path = Db::userTemplateFileName(QStringLiteral("Swap"), QStringLiteral("1"));
    const QByteArray old = readAll(path);

    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 64;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("^Error: Cannot write file .*Swap_1.template")));
    QTest::ignoreMessage(
        QtWarningMsg, qPrintable(QStringLiteral("Problem writing user template \"%1\"").arg(path)));
    // The old version must survive in both places: the bytes of the file and the description in
    // the registry.
    QVERIFY(!Db::replaceUserTemplate(
        userTemplate(QStringLiteral("Swap"), QStringLiteral("1"), QStringLiteral("new"))));
    setrlimit(RLIMIT_FSIZE, &saved);
    QCOMPARE(readAll(path), old);
    QCOMPARE(Db::lookupUserTemplateFromBrandPart(QStringLiteral("Swap"), QStringLiteral("1")).description(),
        QStringLiteral("old"));

    QVERIFY(Db::replaceUserTemplate(
        userTemplate(QStringLiteral("Swap"), QStringLiteral("1"), QStringLiteral("new"))));
    QCOMPARE(XmlTemplateParser().readFile(path).value(0).description(), QStringLiteral("new"));
    QCOMPARE(Db::lookupUserTemplateFromBrandPart(QStringLiteral("Swap"), QStringLiteral("1")).description(),
        QStringLiteral("new"));

    // Only a template of this very brand and part is replaced, never one that shares its name.
    Db::registerUserTemplate(userTemplate(QStringLiteral("Join A"), QStringLiteral("B")));
    // "Join A" with "B" and "Join" with "A B" both read "Join A B". The lookup by joined name
    // finds the first, and the replacement has to turn it down.
    QTest::ignoreMessage(QtWarningMsg, "Not a user defined template: \"Join A B\"");
    QVERIFY(!Db::replaceUserTemplate(
        userTemplate(QStringLiteral("Join"), QStringLiteral("A B"), QStringLiteral("new"))));
    QCOMPARE(Db::lookupUserTemplateFromBrandPart(QStringLiteral("Join A"), QStringLiteral("B")).description(),
        QStringLiteral("made by the user"));
    Db::deleteUserTemplateByBrandPart(QStringLiteral("Join A"), QStringLiteral("B"));
    QTest::ignoreMessage(QtWarningMsg, "Not a user defined template: \"Other 1\"");
    // Replacing does not create: a pair that was not saved before is refused.
    QVERIFY(!Db::replaceUserTemplate(userTemplate(QStringLiteral("Other"), QStringLiteral("1"))));
    QCOMPARE(readAll(path).contains("new"), true);
    Db::deleteUserTemplateByBrandPart(QStringLiteral("Swap"), QStringLiteral("1"));
}

// The check for the variable must come before qExec. Without it the child would run the tests and
// start a child of its own.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kListUserTemplates))
        return listUserTemplates();
    TestUserTemplates test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_usertemplates.moc"
