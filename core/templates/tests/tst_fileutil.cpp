/*
 * Tests where FileUtil looks for template, translation and user folders, and how it edits file
 * names. The folder search depends on where the running program sits, so most folder tests copy a
 * small helper program into a temporary tree with place(), start it with run(), and compare its
 * exit code, output and error text. init() and cleanup() surround each test function, so a test
 * starts with a new temporary tree and no folders under the probe root. The tests of file names
 * and of the build tree call FileUtil in this process instead.
 */
#include "templates/FileUtil.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel::model;

namespace {

// Paths of two builds of the same helper, set by the build. The first goes on to source and build
// folders when nothing lies beside it; the second never does.
const char probeDev[] = TALV_FILEUTIL_PROBE_DEV;
const char probeInstalled[] = TALV_FILEUTIL_PROBE_INSTALLED;

// Error output is compared whole, so a change of wording in FileUtil has to be repeated here.
const QString noTemplates = QStringLiteral("Error: Cannot locate system template directory!");
const QString noTranslations
    = QStringLiteral("Cannot locate translations directory; continuing without application translations.");

// What one run of the helper left behind, with surrounding white space trimmed from both texts.
struct Run
{
    // Stays -1 when the program did not start, crashed or ran out of time. The helper's own codes
    // are 0 and 2, and a failed template search gives 255.
    int exitCode = -1;
    QString out;
    QString err;
};

// Resolves symbolic links, since the temporary folder may be reached through one while FileUtil
// reports the real path. canonicalFilePath() is empty for a path that does not exist, and then the
// path comes back unchanged; create the folder before asking for its canonical form.
QString canonical(const QString &path)
{
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? path : c;
}

// Creates missing parents too, and also succeeds when the folder is already there.
bool makePath(const QString &path)
{
    return QDir().mkpath(path);
}

} // namespace

class TestFileUtil : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void installedLayout();
    void binFolderNameIsCaseSensitive();
    void bundleLayout();
    void nothingToFind();
    void installedBuildIgnoresSourceTree();
    void translationFallbacks();
    void userTemplatesFromConfigLocation();
    void manualUserTemplates();
    void buildTreeFindsItsOwnShare();
    void addExtension_data();
    void addExtension();
    void makeRelativeIfInDir_data();
    void makeRelativeIfInDir();

private:
    // Copies a probe into <tmp>/<relDir> and returns its path.
    QString place(const char *probe, const QString &relDir);
    // Runs the program to its end with its home, configuration and data folders moved into the
    // temporary tree.
    Run run(const QString &program, const QStringList &args);
    // Joins strings and creates nothing.
    QString tmp(const QString &rel) const { return m_tmp->path() + QLatin1Char('/') + rel; }

    // Deleting the object deletes the tree on disk, so resetting this pointer is what cleans up.
    std::unique_ptr<QTemporaryDir> m_tmp;
    // Stands in for the source and build trees of the development helper. The path is fixed at
    // build time and lies outside m_tmp, so it has to be emptied separately.
    QString m_probeRoot = QStringLiteral(TALV_FILEUTIL_PROBE_ROOT);
};

void TestFileUtil::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    // run() uses this folder as working directory, so it must exist before a program is started.
    QVERIFY(makePath(tmp(QStringLiteral("home"))));
    // Clears what an interrupted earlier run may have left, which would otherwise be found by the
    // development helper.
    QDir(m_probeRoot).removeRecursively();
}

void TestFileUtil::cleanup()
{
    QDir(m_probeRoot).removeRecursively();
    m_tmp.reset();
}

// Returns an empty string when the copy fails, which callers test before running anything.
// QFile::copy() does not overwrite, so a second call for the same folder within one test fails as
// well.
QString TestFileUtil::place(const char *probe, const QString &relDir)
{
    const QString dir = tmp(relDir);
    makePath(dir);
    const QString target = dir + QStringLiteral("/probe");
    if (!QFile::copy(QString::fromLocal8Bit(probe), target))
        return QString();
    // Adds the owner's execute right to whatever rights the copy received, as the file could not
    // be started without it.
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ExeOwner);
    return target;
}

Run TestFileUtil::run(const QString &program, const QStringList &args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), tmp(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), tmp(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), tmp(QStringLiteral("data")));
    // A message pattern set by the developer would change the text on stderr and break the exact
    // comparisons.
    env.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(tmp(QStringLiteral("home")));
    process.start(program, args);
    Run result;
    // Waits up to 30 seconds. A program that fails to start, hangs or crashes gives the untouched
    // result with exit code -1, so the caller's comparison fails.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    result.err = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return result;
}

// From prefix/bin the search goes to prefix/share/talv-quillmark, and both folders are found
// without any message.
void TestFileUtil::installedLayout()
{
    const QString probe = place(probeInstalled, QStringLiteral("prefix/bin"));
    QVERIFY(!probe.isEmpty());
    const QString templates = tmp(QStringLiteral("prefix/share/talv-quillmark/templates"));
    const QString translations = tmp(QStringLiteral("prefix/share/talv-quillmark/translations"));
    QVERIFY(makePath(templates));
    QVERIFY(makePath(translations));

    Run r = run(probe, { QStringLiteral("system") });
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QStringLiteral("system=") + canonical(templates));
    r = run(probe, { QStringLiteral("translations") });
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QStringLiteral("translations=") + canonical(translations));
    QCOMPARE(r.err, QString());
}

void TestFileUtil::binFolderNameIsCaseSensitive()
{
    // prefix/Bin does not count; a development build goes on to its source tree.
    const QString probe = place(probeDev, QStringLiteral("prefix/Bin"));
    QVERIFY(!probe.isEmpty());
    // This folder would be found if "Bin" were accepted as "bin", so the test fails should the
    // comparison ever ignore case.
    QVERIFY(makePath(tmp(QStringLiteral("prefix/share/talv-quillmark/templates"))));
    const QString source = m_probeRoot + QStringLiteral("/source/templates");
    QVERIFY(makePath(source));

    const Run r = run(probe, { QStringLiteral("system") });
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QStringLiteral("system=") + canonical(source));
}

void TestFileUtil::bundleLayout()
{
    // The space in the bundle's name also checks that the path is not split anywhere.
    const QString probe = place(probeInstalled, QStringLiteral("apps/Label Tool.app/Contents/MacOS"));
    QVERIFY(!probe.isEmpty());
    const QString templates = tmp(QStringLiteral("apps/Label Tool.app/Contents/Resources/share/talv-quillmark/templates"));
    QVERIFY(makePath(templates));

    Run r = run(probe, { QStringLiteral("system") });
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QStringLiteral("system=") + canonical(templates));

    // User templates live beside the bundle, created on first use.
    const QString user = tmp(QStringLiteral("apps/Label Tool Templates"));
    // Makes sure that the folder found after the run was created by the run. Its name is the
    // bundle's name without ".app", followed by " Templates".
    QVERIFY(!QFileInfo::exists(user));
    // Organization and application names are given, yet the folder beside the bundle is expected,
    // so the bundle goes before the configuration location.
    r = run(probe, { QStringLiteral("user"), QStringLiteral("TALV"), QStringLiteral("talv-quillmark") });
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QStringLiteral("user=") + canonical(user));
    QVERIFY(QFileInfo(user).isDir());

    // A MacOS folder outside Contents is no bundle.
    const QString loose = place(probeInstalled, QStringLiteral("loose/MacOS"));
    // Outside a bundle the result is <config>/<organization>/<application>, here config/Org/app.
    r = run(loose, { QStringLiteral("user"), QStringLiteral("Org"), QStringLiteral("app") });
    QCOMPARE(r.out, QStringLiteral("user=") + tmp(QStringLiteral("config/Org/app")));
}

void TestFileUtil::nothingToFind()
{
    const QString probe = place(probeDev, QStringLiteral("somewhere"));
    QVERIFY(!probe.isEmpty());
    const Run r = run(probe, { QStringLiteral("system") });
    // The program ends inside the template search, before main() prints its line, so stdout stays
    // empty.
    QCOMPARE(r.exitCode, 255);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, noTemplates);
}

void TestFileUtil::installedBuildIgnoresSourceTree()
{
    // Files planted in the build machine's source and build folders never reach an installed program.
    QVERIFY(makePath(m_probeRoot + QStringLiteral("/source/templates")));
    QVERIFY(makePath(m_probeRoot + QStringLiteral("/source/translations")));
    QVERIFY(makePath(m_probeRoot + QStringLiteral("/build/translations")));
    const QString probe = place(probeInstalled, QStringLiteral("somewhere"));
    QVERIFY(!probe.isEmpty());

    Run r = run(probe, { QStringLiteral("system") });
    QCOMPARE(r.exitCode, 255);
    QCOMPARE(r.err, noTemplates);

    // Missing translations are no reason to stop: the run succeeds, warns on stderr and reports
    // the root folder.
    r = run(probe, { QStringLiteral("translations") });
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QStringLiteral("translations=/"));
    QCOMPARE(r.err, noTranslations);
}

// Runs one helper three times while folders are added: none, then source, then source and build.
// The source folder stays in place for the last run, which proves that the build folder is
// preferred.
void TestFileUtil::translationFallbacks()
{
    const QString probe = place(probeDev, QStringLiteral("somewhere"));
    QVERIFY(!probe.isEmpty());

    Run r = run(probe, { QStringLiteral("translations") });
    QCOMPARE(r.out, QStringLiteral("translations=/"));
    QCOMPARE(r.err, noTranslations);

    // Only the source tree: used, with a warning naming its absolute path.
    const QString source = m_probeRoot + QStringLiteral("/source/translations");
    QVERIFY(makePath(source));
    r = run(probe, { QStringLiteral("translations") });
    // Compared without canonical(), because the path is expected exactly as m_probeRoot spells it.
    QCOMPARE(r.out, QStringLiteral("translations=") + source);
    QCOMPARE(r.err,
             QStringLiteral("Compiled translations not found; falling back to source translations directory: ")
                 + source);

    // The build tree's compiled catalogues win, silently.
    const QString build = m_probeRoot + QStringLiteral("/build/translations");
    QVERIFY(makePath(build));
    r = run(probe, { QStringLiteral("translations") });
    QCOMPARE(r.out, QStringLiteral("translations=") + build);
    QCOMPARE(r.err, QString());
}

void TestFileUtil::userTemplatesFromConfigLocation()
{
    const QString probe = place(probeInstalled, QStringLiteral("prefix/bin"));
    QVERIFY(!probe.isEmpty());

    // Each program's own configuration folder, created when missing.
    Run r = run(probe, { QStringLiteral("user"), QStringLiteral("TALV"), QStringLiteral("talv-label-batch") });
    QCOMPARE(r.exitCode, 0);
    const QString own = tmp(QStringLiteral("config/TALV/talv-label-batch"));
    QCOMPARE(r.out, QStringLiteral("user=") + own);
    QVERIFY(QFileInfo(own).isDir());

    // A location still holding the "<APPNAME>" placeholder is not used.
    r = run(probe, { QStringLiteral("user"), QStringLiteral("TALV"), QStringLiteral("<APPNAME>") });
    QCOMPARE(r.exitCode, 0);
    const QString shared = tmp(QStringLiteral("config/TALV/talv-quillmark"));
    QCOMPARE(r.out, QStringLiteral("user=") + shared);
    QVERIFY(QFileInfo(shared).isDir());
}

void TestFileUtil::manualUserTemplates()
{
    const QString probe = place(probeInstalled, QStringLiteral("prefix/bin"));
    QVERIFY(!probe.isEmpty());
    const QString home = tmp(QStringLiteral("home"));

    Run r = run(probe, { QStringLiteral("manual") });
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QStringLiteral("manual=") + home + QStringLiteral("/.talv"));
    QVERIFY(QFileInfo(home + QStringLiteral("/.talv")).isDir());

    // A plain file named .talv cannot become the folder: the home folder is used.
    QVERIFY(QDir(home + QStringLiteral("/.talv")).removeRecursively());
    QFile blocker(home + QStringLiteral("/.talv"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    r = run(probe, { QStringLiteral("manual") });
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QStringLiteral("manual=") + home);
}

void TestFileUtil::buildTreeFindsItsOwnShare()
{
    // Test programs sit in tests/bin beside tests/share, exactly as installed programs do.
    const QString shipped = QStringLiteral(TALV_BUILD_DIR "/share/talv-quillmark/templates");
    // The path contains "..", so it is compared in canonical form, which also makes a link to the
    // shipped folder count as equal.
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/talv-quillmark/templates");
    if (!QFileInfo(beside).isDir())
        QSKIP("no template database beside this test program");
    QCOMPARE(canonical(beside), canonical(shipped));
    QCOMPARE(canonical(FileUtil::systemTemplatesDir().absolutePath()), canonical(shipped));
}

void TestFileUtil::addExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("appended") << "labels" << "labels.talv";
    QTest::newRow("already there") << "labels.talv" << "labels.talv";
    // The ending is compared with regard to case, so ".TALV" does not count as ".talv" and a
    // second ending follows.
    QTest::newRow("other case is appended") << "labels.TALV" << "labels.TALV.talv";
    QTest::newRow("other extension") << "labels.xml" << "labels.xml.talv";
    QTest::newRow("empty") << "" << ".talv";
}

void TestFileUtil::addExtension()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(FileUtil::addExtension(name, QStringLiteral(".talv")), expected);
}

void TestFileUtil::makeRelativeIfInDir_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("directly inside") << "/shop/project/data.csv" << "data.csv";
    QTest::newRow("below") << "/shop/project/images/logo.png" << "images/logo.png";
    QTest::newRow("sibling folder, absolute") << "/shop/other/data.csv" << "/shop/other/data.csv";
    QTest::newRow("sibling folder, relative") << "../other/data.csv" << "../other/data.csv";
    QTest::newRow("already relative") << "images/logo.png" << "images/logo.png";
    QTest::newRow("the parent itself") << "/shop" << "/shop";
    // Seen from /shop/project this name begins with two dots but still lies inside. A check for a
    // leading ".." alone would take it for a file outside and return the absolute path.
    QTest::newRow("name starting with dots") << "/shop/project/..data.csv" << "..data.csv";
}

void TestFileUtil::makeRelativeIfInDir()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // The tests do not create /shop/project, so the result must not depend on the folder existing.
    QCOMPARE(FileUtil::makeRelativeIfInDir(QDir(QStringLiteral("/shop/project")), name), expected);
}

// Creates a QCoreApplication without a GUI; applicationDirPath() needs one.
QTEST_GUILESS_MAIN(TestFileUtil)
#include "tst_fileutil.moc"
