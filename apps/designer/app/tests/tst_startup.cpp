// Start-up of talv-quillmark: the command line through the real program, and the steps that
// open windows and install catalogues, in process.

#include "TestSupport.h"

#include "format/XmlLabelVidavav.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "merge/Record.h"
#include "model/ModelImageObject.h"
#include "model/Variables.h"
#include "model/Version.h"
#include "pluginhost/PluginManager.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QTranslator>

#include <csignal>

using namespace quorvel;

namespace {

// The outcome of one run. status stays -1 when the program did not start or finish in time,
// becomes -2 when it crashed, and is otherwise its exit code, so neither failure can pass for the
// 0 or 1 that the tests expect.
struct Run
{
    int status = -1;
    QString out;
    QString err;
};

// Runs the designer to its end and blocks meanwhile, so it suits only arguments that make the
// program exit by itself; startDesigner() serves the runs that stay open. Calls with the same home
// share settings and data.
Run runDesigner(const QStringList &arguments, const QString &home)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Both XDG folders move under home, so a run neither reads nor changes the settings and
    // plug-ins of the person running the tests.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TALV_BIN_DIR "/talv-quillmark"), arguments);
    Run run;
    // False also covers a program that could not be started. After kill() the second wait lets the
    // process really end before the QProcess is destroyed, and the returned Run still has status
    // -1 with both texts empty.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // An exit code means something only after a normal exit; a crash gets its own negative value
    // instead.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// The plug-in host's fixture that throws (or aborts) where TALV_FIXTURE_THROW says, installed
// where Install Plugin… puts plug-ins.
QString installThrowingUserPlugin(const QString &home)
{
    // This is XDG_DATA_HOME as startDesigner() sets it, followed by the organization and
    // application names that applicationIdentity() checks. The home given here must therefore be
    // the one given to startDesigner().
    const QString folder = home + QStringLiteral("/data/TALV/talv-quillmark/plugins/throwing");
    const QString fixture
        = QStringLiteral(TALV_BUILD_DIR "/tests/fixtures/pluginhost/libtalv_plugin_fixture_throwing");
    // QFile::copy() does not create missing folders, so the whole path has to exist first.
    QDir().mkpath(folder);
    for (const QString &name : QDir(fixture).entryList(QDir::Files)) {
        // QFile::copy() refuses to overwrite, so a second installation into the same home also
        // ends here. Callers test for the empty string before they start the designer.
        if (!QFile::copy(fixture + QLatin1Char('/') + name, folder + QLatin1Char('/') + name))
            return QString();
    }
    return folder;
}

// Starts the designer and returns at once, leaving the caller to watch it and end it with stop().
// The owner deletes the QProcess; the tests pass themselves, so the object outlives the test
// function that started it.
QProcess *startDesigner(QObject *owner, const QString &home, const QStringList &arguments, const QByteArray &where)
{
    auto *process = new QProcess(owner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    // Selects the fixture's behaviour by name, such as "initialize" or "initialize-abort". The
    // tests pass an empty value when the plug-in should load normally or when none is installed.
    env.insert(QStringLiteral("TALV_FIXTURE_THROW"), QString::fromLatin1(where));
    // The log is a file in home, so it can be read while the designer runs and remains after it
    // was killed.
    env.insert(QStringLiteral("TALV_FIXTURE_LOG"), home + QStringLiteral("/fixture.log"));
    process->setProcessEnvironment(env);
    process->start(QStringLiteral(TALV_BIN_DIR "/talv-quillmark"), arguments);
    return process;
}

// Reads standard error until it holds text (or the process ends or a minute passes).
QString waitForError(QProcess *process, const QString &text)
{
    // Every read empties the process's buffer, so the pieces are collected here and the search
    // covers the whole text: a message split between two reads is still found. Later reads by the
    // caller return only what came afterwards.
    QString err;
    QElapsedTimer clock;
    clock.start();
    while (!err.contains(text) && process->state() != QProcess::NotRunning && clock.elapsed() < 60000) {
        // This waits on the current read channel, which is standard output unless changed. Text on
        // standard error may thus be noticed only when the 500 ms slice ends, which also lets the
        // loop look at the clock and the process state again.
        process->waitForReadyRead(500);
        err += QString::fromLocal8Bit(process->readAllStandardError());
    }
    // Picks up what arrived between the last slice and the end of the process. The result may
    // still lack the text after a timeout or an early exit, so callers check it themselves.
    err += QString::fromLocal8Bit(process->readAllStandardError());
    return err;
}

// A file that is missing or cannot be opened reads as empty, which lets the polling loops below
// start before the plug-in has created its log.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Also fine for a process that has already ended. Anything a test wants to know about how the
// designer ended must be read before this call, since afterwards it is never running.
void stop(QProcess *process)
{
    process->kill();
    process->waitForFinished();
}

// These catalogues exist only if the build could make them; loadTranslator() skips itself
// otherwise.
const QString kCatalogues = QStringLiteral(TALV_BUILD_DIR "/tests/fixtures/designerapp/translations");

} // namespace

// Some tests start the real program and judge it from outside, by exit status, output and the
// files it leaves; each takes a temporary home, so no state passes between them. The others call
// DesignerStartup in this process and share its translators, current folder and static settings,
// so they must put back what they change.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_data();
    void commandLine();
    void help();
    void unsupportedLanguage();
    void detailedVersion();
    void interfaceLocale_data();
    void interfaceLocale();
    void loadTranslator_data();
    void loadTranslator();
    void openWindows();
    void openWindowsWithoutReadableFiles();
    void missingMergeFileIsNamedOnOpening();
    void openedImagesAlsoSearchTheCurrentFolder();
    void applicationIdentity();
    void imagePlaceholderIsACheckerboard();
    void aUserPluginThatThrowsDoesNotStopTheStart();
    void aUserPluginThatEndedTheStartIsDisabledNextTime();
    void aProjectNamedOnTheCommandLineNamesItsMissingFonts();
    void anOutsideKillWhileAPluginLoadsBlamesNoPlugin();
    void thePluginThatEndedTheStartIsNamedAsItStands();
};

// Each row gives the arguments, the exit status and the exact standard output. A null text, as in
// the two failing rows, means that the output is not compared.
void TestStartup::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("stdoutText");

    // One code per line, in this order and with a final newline, because the output is compared as
    // a whole.
    const QString languages = QStringLiteral("system\nen\nfr\nit\nes\nde\nja\nzh\nzh_CN\n");
    QTest::newRow("list-languages") << QStringList { QStringLiteral("--list-languages") } << 0 << languages;
    // The list is handled before the language is checked.
    QTest::newRow("list wins over a bad language") << QStringList { QStringLiteral("--language"),
        QStringLiteral("xx"), QStringLiteral("--list-languages") }
                                                   << 0 << languages;
    QTest::newRow("version") << QStringList { QStringLiteral(
        "-v") } << 0 << QStringLiteral("talv-quillmark ") + model::Version::LONG_STRING + QLatin1Char('\n');
    QTest::newRow("long version") << QStringList { QStringLiteral("--version") } << 0
                                  << QStringLiteral("talv-quillmark ") + model::Version::LONG_STRING
            + QLatin1Char('\n');
    // Qt's own arguments stay Qt's in the designer (none of its options shares their names), and
    // the designer's options after them still work.
    QTest::newRow("Qt's arguments before the designer's") << QStringList { QStringLiteral("-reverse"),
        QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("--list-languages") }
                                                          << 0 << languages;
    QTest::newRow("unknown option") << QStringList { QStringLiteral("--no-such-option") } << 1 << QString();
    QTest::newRow("missing value") << QStringList { QStringLiteral("--language") } << 1 << QString();
}

void TestStartup::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, stdoutText);
    QTemporaryDir home;
    const Run run = runDesigner(arguments, home.path());
    QCOMPARE(run.status, status);
    // Tests for null, not for empty: a row with an empty but non-null text would still demand that
    // nothing was printed.
    if (!stdoutText.isNull())
        QCOMPARE(run.out, stdoutText);
}

// Looks for fragments only, so the wording of the help may change. The search is case-sensitive,
// so "--version" and "--Version" must each be listed.
void TestStartup::help()
{
    QTemporaryDir home;
    for (const QString &option : { QStringLiteral("-h"), QStringLiteral("--help") }) {
        const Run run = runDesigner({ option }, home.path());
        QCOMPARE(run.status, 0);
        for (const char *listed :
            { "--version", "--Version", "--language <code>", "--list-languages", "[files...]" })
            QVERIFY2(run.out.contains(QLatin1String(listed)), qPrintable(run.out));
    }
}

void TestStartup::unsupportedLanguage()
{
    QTemporaryDir home;
    // Exact, case-sensitive codes: "ZH" is not "zh".
    for (const QString &code : { QStringLiteral("xx"), QStringLiteral("ZH"), QStringLiteral(" fr") }) {
        const Run run = runDesigner({ QStringLiteral("--language"), code }, home.path());
        QCOMPARE(run.status, 1);
        // The complaint belongs on standard error alone; a caller that reads standard output gets
        // nothing.
        QVERIFY(run.out.isEmpty());
        // The code is echoed exactly as typed, so " fr" gives two blanks after the colon. The
        // command line rejects the blank, whereas interfaceLocale() accepts " de " as German.
        QVERIFY2(
            run.err.contains(QStringLiteral("Unsupported language code: ") + code + QLatin1Char('\n')
                + QStringLiteral("Supported language codes: system, en, fr, it, es, de, ja, zh, zh_CN\n")),
            qPrintable(run.err));
        QVERIFY(!run.err.contains(QStringLiteral("Error:")));
    }
}

void TestStartup::detailedVersion()
{
    QTemporaryDir home;
    for (const QString &option : { QStringLiteral("-V"), QStringLiteral("--Version") }) {
        const Run run = runDesigner({ option }, home.path());
        QCOMPARE(run.status, 0);
        // Checked before trimmed() removes the final newline. Without that trimming, split() would
        // add an empty last entry, which would fail the check of the line starts below.
        QVERIFY(run.out.endsWith(QLatin1Char('\n')));
        const QStringList lines = run.out.trimmed().split(QLatin1Char('\n'));
        QVERIFY(lines.size() > 5);
        for (const QString &line : lines)
            QVERIFY2(line.startsWith(QStringLiteral("> ")) || line == QStringLiteral(">"), qPrintable(line));
        // The prefix alone would accept any quoted text, so the short version number must appear
        // as well.
        QVERIFY(run.out.contains(model::Version::STRING));
    }
}

void TestStartup::interfaceLocale_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    // The expected name is taken from the machine itself, so this row and the empty one hold under
    // any system locale.
    QTest::newRow("system") << QStringLiteral("system") << QLocale::system().name();
    QTest::newRow("empty") << QString() << QLocale::system().name();
    // The short code already yields the full zh_CN locale; the "zh" row of loadTranslator_data()
    // finds its catalogue through this.
    QTest::newRow("zh") << QStringLiteral("zh") << QStringLiteral("zh_CN");
    QTest::newRow("zh_CN") << QStringLiteral("zh_CN") << QStringLiteral("zh_CN");
    QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("fr_FR");
    QTest::newRow("blanks") << QStringLiteral(" de ") << QStringLiteral("de_DE");
}

void TestStartup::interfaceLocale()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QCOMPARE(DesignerStartup::interfaceLocale(code).name(), name);
}

// fileMenu is what "&File" must translate to while the translator lives. Where nothing is loaded,
// it is the source text itself.
void TestStartup::loadTranslator_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("fileMenu");
    QTest::newRow("fr") << QStringLiteral("fr") << true << QStringLiteral("Fichier");
    QTest::newRow("zh gives zh_CN") << QStringLiteral("zh") << true << QStringLiteral("文件");
    // English source texts: the designer's own catalogue is not even tried.
    QTest::newRow("en") << QStringLiteral("en") << false << QStringLiteral("&File");
    // Unlike "en", whose catalogue is present but not used, "ja" is a supported language without a
    // file in the test folder. Both must give false and leave the text in English.
    QTest::newRow("missing catalogue") << QStringLiteral("ja") << false << QStringLiteral("&File");
}

void TestStartup::loadTranslator()
{
    QFETCH(QString, code);
    QFETCH(bool, loaded);
    QFETCH(QString, fileMenu);
    // The English catalogue is the one looked for because the "en" row needs it: only when that
    // file exists does a false result show that it was passed over rather than not found.
    if (!QFileInfo::exists(kCatalogues + QStringLiteral("/quorvel_en.qm")))
        QSKIP("the test catalogues need lrelease at build time");
    {
        // The block limits the translator's life. Its destructor takes it out of the application,
        // so the tests that follow see English texts again.
        QTranslator translator;
        QCOMPARE(DesignerStartup::loadTranslator(translator, DesignerStartup::interfaceLocale(code),
                     QStringLiteral("quorvel"), kCatalogues),
            loaded);
        // Asks the application, not the translator, so the catalogue must have been installed as
        // well as loaded.
        QCOMPARE(QCoreApplication::translate("quorvel::MainWindow", "&File"), fileMenu);
    }
    // Gone with the translator.
    QCOMPARE(QCoreApplication::translate("quorvel::MainWindow", "&File"), QStringLiteral("&File"));
}

void TestStartup::openWindows()
{
    QTemporaryDir folder;
    QStringList files;
    for (const QString &name : { QStringLiteral("first.talv"), QStringLiteral("second.talv") }) {
        std::unique_ptr<model::Model> document(testsupport::makeModel(1));
        const QString path = folder.filePath(name);
        QVERIFY(model::XmlLabelVidavav::writeFile(document.get(), path));
        files << path;
    }
    const QString unreadable = folder.filePath(QStringLiteral("not-a-project.talv"));
    {
        QFile file(unreadable);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not xml");
    }
    // The order is now first, not-a-project, second. With the repeated first below, four names
    // must give two windows, and the unreadable file must not keep the one after it from opening.
    files.insert(1, unreadable);
    // Named twice: one window.
    files.append(folder.path() + QStringLiteral("/./first.talv"));

    const QList<MainWindow *> windows = DesignerStartup::openWindows(files);
    QCOMPARE(windows.size(), 2);
    // Windows come back in the order of the files, and the title uses the file name without its
    // suffix.
    QCOMPARE(windows.at(0)->windowTitle(), QStringLiteral("first — Quillmark Vidavav"));
    QCOMPARE(windows.at(1)->windowTitle(), QStringLiteral("second — Quillmark Vidavav"));
    for (MainWindow *window : windows)
        QVERIFY(window->isVisible());
    const QStringList recent = model::Settings::recentFileList();
    // At least two, because the list may already hold entries from before this test; only the
    // newest two are examined.
    QVERIFY(recent.size() >= 2);
    // The newest file comes first. Naming first.talv again at the end has not moved it back to the
    // front.
    QCOMPARE(QFileInfo(recent.at(0)).fileName(), QStringLiteral("second.talv"));
    QCOMPARE(QFileInfo(recent.at(1)).fileName(), QStringLiteral("first.talv"));
    QVERIFY(!recent.contains(unreadable));
    // The test deletes the windows itself, so none stays open for the next test.
    qDeleteAll(windows);
}

void TestStartup::openWindowsWithoutReadableFiles()
{
    // No file at all and only an unreadable one must end alike: one empty, untitled window, so
    // that the user never starts without any.
    for (const QStringList &files : { QStringList(), QStringList { QStringLiteral("/no/such/file.talv") } }) {
        const QList<MainWindow *> windows = DesignerStartup::openWindows(files);
        QCOMPARE(windows.size(), 1);
        QVERIFY(windows.first()->isEmpty());
        QCOMPARE(windows.first()->windowTitle(), QStringLiteral("Quillmark Vidavav"));
        qDeleteAll(windows);
    }
}

void TestStartup::missingMergeFileIsNamedOnOpening()
{
    QTemporaryDir folder;
    std::unique_ptr<model::Model> document(testsupport::makeModel(1));
    merge::Merge *source = merge::Factory::createMerge(QStringLiteral("Text/Comma/Line1Keys"));
    const QString csv = folder.filePath(QStringLiteral("addresses.csv"));
    // Only the path is set and the file is never created, so opening the project meets a source
    // that does not exist.
    source->setSource(csv);
    document->setMerge(source);
    const QString path = folder.filePath(QStringLiteral("mailing.talv"));
    QVERIFY(model::XmlLabelVidavav::writeFile(document.get(), path));

    const QList<MainWindow *> windows = DesignerStartup::openWindows({ path });
    QCOMPARE(windows.size(), 1);
    // The box is found by its object name among the window's children after openWindows() has
    // returned, so it has to be shown without blocking the start.
    auto *box = windows.first()->findChild<QMessageBox *>(QStringLiteral("mergeSourceProblemBox"));
    QVERIFY(box);
    // The text must carry the full path and the system's own reason.
    QCOMPARE(box->informativeText(),
        "Cannot open the merge source \"" + csv + "\": No such file or directory");
    qDeleteAll(windows);
}

void TestStartup::openedImagesAlsoSearchTheCurrentFolder()
{
    QTemporaryDir projectFolder;
    QTemporaryDir currentFolder;
    // Width and height differ, so the size check at the end also notices swapped sides.
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(currentFolder.filePath(QStringLiteral("here.png"))));
    std::unique_ptr<model::Model> document(testsupport::makeModel(0));
    const QString path = projectFolder.filePath(QStringLiteral("logo.talv"));
    QVERIFY(model::XmlLabelVidavav::writeFile(document.get(), path));

    // A relative name typed into an opened project: not beside the project, but in the
    // current folder.
    const QList<MainWindow *> windows = DesignerStartup::openWindows({ path });
    QCOMPARE(windows.size(), 1);
    // The current folder belongs to the whole process, so it is remembered here and restored as
    // soon as the name has been set.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(currentFolder.path()));
    auto *image = new model::ModelImageObject;
    windows.first()->model()->addObject(image);
    // The name is set after the object has joined the opened window's model and while the current
    // folder is the one holding here.png. The project's own folder has no such file.
    image->setFilenameNode(model::TextNode(false, QStringLiteral("here.png")));
    QDir::setCurrent(previous);
    // The fallback is a static switch. The test never turns it on, since that is part of opening
    // the windows, but it turns it off so that later tests do not find pictures through the
    // current folder.
    model::ModelImageObject::setCurrentFolderFallback(false);

    // By now the folder is restored and the fallback is off, so the picture must have been found
    // when the name was set. Anything other than 8 by 4 means it was not.
    QCOMPARE(image->image().size(), QSize(8, 4));
    qDeleteAll(windows);
}

// Nothing here sets these values; they must be in place before the tests run. The organization and
// application names also form the data/TALV/talv-quillmark path that the plug-in tests rely on.
void TestStartup::applicationIdentity()
{
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("TALV"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("talv-quillmark"));
    QCOMPARE(QCoreApplication::applicationVersion(), model::Version::LONG_STRING);
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("com.talv.quillmark"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Quillmark Vidavav"));
    QCOMPARE(QIcon::themeName(), QStringLiteral("quorvel-flat"));
    QVERIFY(!QGuiApplication::windowIcon().isNull());
    // The theme's icons come from the resources.
    QVERIFY(QIcon::hasThemeIcon(QStringLiteral("quorvel-barcode")));
    QVERIFY(!QIcon(QStringLiteral(":/images/quillmark-creator-logo-48.png")).isNull());
}

void TestStartup::imagePlaceholderIsACheckerboard()
{
    // An image object without a picture, 80 pt square, painted as the editor shows it.
    model::ModelImageObject object(model::Distance::pt(0), model::Distance::pt(0), model::Distance::pt(80),
        model::Distance::pt(80), false, model::TextNode(false, QString()), QTransform(), false,
        model::Distance(), model::Distance(), 1.0, model::ColorNode(QColor(Qt::black)), QString());
    // The painter is not scaled, so one point of the object covers one pixel. The transparent fill
    // makes any opaque pixel proof that something was painted.
    QImage image(80, 80, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    object.drawObject(&painter, true, merge::Record(), model::Variables());
    painter.end();
    // Neighbouring squares of the board differ; its corner squares are outside the label box.
    QVERIFY(image.pixel(2, 2) != image.pixel(12, 2));
    // From (2, 2) to (12, 2) is one square across and the colour changes; (12, 12) is one more
    // square down and it changes back. Stripes would fail one of the two checks.
    QCOMPARE(image.pixel(2, 2), image.pixel(12, 12));
    QCOMPARE(qAlpha(image.pixel(2, 2)), 255);
}


// A user plug-in whose initialize() throws is "Load failed" with the exception's text; the
// designer still starts and runs. Started without user plug-ins it does not even load it.
void TestStartup::aUserPluginThatThrowsDoesNotStopTheStart()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(!installThrowingUserPlugin(home.path()).isEmpty());

    QProcess *designer = startDesigner(this, home.path(), {}, "initialize");
    // This returns as soon as the message appears, so the wait that follows starts counting from
    // the failure.
    const QString err = waitForError(designer, QStringLiteral("cannot initialize"));
    // Still running well after the plug-in threw: the window was built.
    const bool ended = designer->waitForFinished(3000);
    // Read before stop(), so that the failure message reports the designer's own exit and not the
    // kill.
    const int status = designer->exitCode();
    stop(designer);
    QVERIFY2(!ended, qPrintable(QStringLiteral("status %1: %2").arg(status).arg(err)));
    QVERIFY2(err.contains(QStringLiteral("failed to load: Plugin initialization failed: "
                                         "com.talv.plugins.data-source.throwing cannot initialize")),
        qPrintable(err));

    // The first run may have left a log. Once it is removed, a log found after the second run can
    // only come from that run.
    QFile::remove(home.filePath(QStringLiteral("fixture.log")));
    // The same home and the same throwing mode are used again, so the option is the only
    // difference from the first run.
    QProcess *safe = startDesigner(this, home.path(), { QStringLiteral("--no-user-plugins") }, "initialize");
    // There is no message to wait for here, so the designer simply gets four seconds in which it
    // could have loaded the plug-in.
    const bool safeEnded = safe->waitForFinished(4000);
    stop(safe);
    QVERIFY(!safeEnded);
    // No log means that none of the plug-in's logged steps ran, not merely that its failure was
    // kept quiet.
    QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("fixture.log"))));
}

// A user plug-in that ends the process while it loads is named and disabled at the next start,
// which then runs without it.
void TestStartup::aUserPluginThatEndedTheStartIsDisabledNextTime()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString folder = installThrowingUserPlugin(home.path());
    QVERIFY(!folder.isEmpty());

    // The first start has to crash inside initialize(); what it leaves in home is all that the
    // second start has to go on.
    QProcess *first = startDesigner(this, home.path(), {}, "initialize-abort");
    QVERIFY(first->waitForFinished(60000));
    QCOMPARE(first->exitStatus(), QProcess::CrashExit);

    // The plug-in would still abort. A second start that stays up therefore shows that it was not
    // loaded again.
    QProcess *second = startDesigner(this, home.path(), {}, "initialize-abort");
    const QString err = waitForError(second, QStringLiteral("has been disabled"));
    const bool ended = second->waitForFinished(3000);
    stop(second);
    QVERIFY2(!ended, qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral("The plugin \"com.talv.plugins.data-source.throwing\" (%1) ended the "
                                         "designer the last time it was loaded and has been disabled.")
                              .arg(folder)),
        qPrintable(err));
    // Disabled for this user, in the user's own list: the shared plug-in folder is not written.
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/.disabled")));
    // Opened first, so a missing list fails here and is not mistaken for a list without the
    // folder.
    QVERIFY(QFile(home.filePath(QStringLiteral("data/TALV/talv-quillmark/disabled-plugins.json"))).open(QIODevice::ReadOnly));
    QVERIFY(readAll(home.filePath(QStringLiteral("data/TALV/talv-quillmark/disabled-plugins.json"))).contains(QFile::encodeName(folder)));
    // The record of a plug-in being loaded must be gone, or the following start would report the
    // same crash again.
    QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("data/TALV/talv-quillmark/plugin-loading"))));
}

// The README's road: talv-quillmark with a project file says what File > Open says about a font
// this machine lacks.
void TestStartup::aProjectNamedOnTheCommandLineNamesItsMissingFonts()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess *designer = startDesigner(
        this, home.path(), { QStringLiteral(TALV_SOURCE_DIR "/apps/batch/tests/data/missing-font.talv") }, "");
    // Stops after the opening quote because the replacement font depends on the machine.
    const QString said = QStringLiteral("Warning: The font \"Avenir Next\" is not installed: it is drawn with \"");
    const QString err = waitForError(designer, said);
    // Taken before stop(), which would make it true in any case.
    const bool ended = designer->state() == QProcess::NotRunning;
    stop(designer);
    QVERIFY2(!ended && err.contains(said), qPrintable(err));
}

// A designer killed from outside while a healthy plug-in loads (a power cut, a logout, the
// out-of-memory killer) blames no plug-in: the next start loads it as before.
void TestStartup::anOutsideKillWhileAPluginLoadsBlamesNoPlugin()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString folder = installThrowingUserPlugin(home.path());
    QVERIFY(!folder.isEmpty());
    // The same file that startDesigner() names in TALV_FIXTURE_LOG.
    const QString log = home.filePath(QStringLiteral("fixture.log"));

    // In this mode initialize() lasts long enough for the kill to arrive while it is still
    // running.
    QProcess *first = startDesigner(this, home.path(), {}, "initialize-sleep");
    QElapsedTimer clock;
    clock.start();
    // Killed while the plug-in's initialize() runs.
    while (!readAll(log).contains("initialize com.talv.plugins.data-source.throwing") && clock.elapsed() < 60000)
        QTest::qWait(50);
    // The loop also ends on a timeout, so this makes sure that loading had begun before the kill.
    QVERIFY(readAll(log).contains("initialize com.talv.plugins.data-source.throwing"));
    ::kill(pid_t(first->processId()), SIGKILL);
    // SIGKILL cannot be caught, so the designer leaves its files exactly as they stood during
    // loading. An abort, as in aUserPluginThatEndedTheStartIsDisabledNextTime(), can be noticed by
    // the process before it ends, and only that may count against the plug-in.
    QVERIFY(first->waitForFinished(10000));

    // Without this, the first run's entry would end the next loop at once, and the second start
    // would seem to have loaded the plug-in.
    QFile::remove(log);
    QProcess *second = startDesigner(this, home.path(), {}, "");
    clock.restart();
    while (!readAll(log).contains("initialize com.talv.plugins.data-source.throwing") && clock.elapsed() < 60000)
        QTest::qWait(50);
    const bool ended = second->waitForFinished(1000);
    // Collected before stop(), for use in the failure messages.
    const QString err = QString::fromLocal8Bit(second->readAllStandardError());
    stop(second);
    QVERIFY2(!ended, qPrintable(err));
    QVERIFY2(readAll(log).contains("initialize com.talv.plugins.data-source.throwing"), qPrintable(err));
    // Neither a message nor either place where a plug-in could be marked as disabled may show a
    // trace of the killed run.
    QVERIFY2(!err.contains(QStringLiteral("disabled")), qPrintable(err));
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/.disabled")));
    QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("data/TALV/talv-quillmark/disabled-plugins.json"))));
}

void TestStartup::thePluginThatEndedTheStartIsNamedAsItStands()
{
    // The id comes from the plug-in's manifest, the folder from the disk.
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("<h1>BIG</h1><img src=\"x.png\">"));
    // The slash in "</h1>" separates folders, so the name makes two nested ones, and mkpath()
    // creates both.
    QVERIFY(QDir().mkpath(folder));
    QFile journal(home.filePath(QStringLiteral("plugin-loading")));
    QVERIFY(journal.open(QIODevice::WriteOnly));
    // The record has three lines: the folder, the plug-in's id and the signal that ended the run.
    // Folder and id both contain markup.
    journal.write(folder.toUtf8() + "\nTrusted<b></b><!--\nsignal 11\n");
    // Closing writes the buffered text to disk before the next call reads the file by name.
    journal.close();
    // The path is static, so it points into the temporary folder only for the one call that
    // disables the plug-in. It is reset before the first check that could leave the function
    // early.
    talv::plugins::PluginManager::setDisabledListPath(home.filePath(QStringLiteral("disabled-plugins.json")));
    const QString message = DesignerStartup::disablePluginThatStoppedTheLastRun(journal.fileName());
    talv::plugins::PluginManager::setDisabledListPath(QString());
    // The message keeps the folder's characters as they are, neither escaped nor removed; showing
    // them as plain text is left to the box.
    QVERIFY2(message.contains(QStringLiteral("<h1>BIG</h1>")), qPrintable(message));

    QWidget window;
    QPointer<QMessageBox> box = DesignerStartup::showPluginThatStoppedTheLastRun(message, &window);
    // This is the object name that QMessageBox itself gives to the label holding its main text.
    const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    // With AutoText the label decides from the content, and this text looks like markup, so that
    // format counts as rich too. Only a label set to plain text shows the name as it stands.
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    QVERIFY2(!rich, qPrintable(label->text()));
    box->close();
    // The box has to delete itself after closing. That needs the event loop, which QTRY_VERIFY
    // keeps running until the QPointer is null or its time is up.
    QTRY_VERIFY(box.isNull());
}

DESIGNER_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
