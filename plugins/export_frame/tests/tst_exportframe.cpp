// The frame of the PDF and prepress export plug-ins, over every plug-in of its table loaded by
// the designer's real host: identity against the manifest, the interface cast, the log lines of
// initialize and shutdown with and without a logger, the one instance per library; and the
// option and file helpers every plug-in reads and writes with.
#include "HostedExporter.h"

#include "ExportFiles.h"
#include "ExportOptions.h"
#include "PrepressExportTable.h"
#include "PrepressTestDocuments.h"

#include "barcode/Backends.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "merge/TextKinds.h"
#include "model/LabelRun.h"
#include "model/ModelBarcodeObject.h"

#include <QLibrary>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>

using talv::plugins::IPlugin;
using talv::plugins::PrepressExportRow;
using talv::plugins::prepressExportRows;

// Lets QtTest keep a row pointer in a data column and QFETCH take it out again; the macro belongs
// outside every namespace.
Q_DECLARE_METATYPE(const PrepressExportRow *)

using prepresstest::HostedExporter;

namespace {

// Shared by the tests that run once for each plug-in; the id becomes the name of the data row.
void addPluginRows()
{
    QTest::addColumn<const PrepressExportRow *>("row");
    // Static because the data rows store addresses of its elements. prepressExportRows() returns a
    // copy, and a local list would be gone before the test body fetched its pointer.
    static const QList<PrepressExportRow> rows = prepressExportRows();
    for (const PrepressExportRow &row : rows)
        QTest::newRow(row.id) << &row;
}

} // namespace

// QtTest runs a slot's "_data" partner first and then the slot once for each row added there. Each
// run builds its own host, so no test depends on lines or files that another one left.
class ExportFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void identityMatchesTheManifest_data() { addPluginRows(); }
    void identityMatchesTheManifest();
    void interfaceCast_data() { addPluginRows(); }
    void interfaceCast();
    void logLines_data() { addPluginRows(); }
    void logLines();
    void oneInstancePerLibrary_data() { addPluginRows(); }
    void oneInstancePerLibrary();
    void aLabelThatFailsWritesNothing_data() { addPluginRows(); }
    void aLabelThatFailsWritesNothing();
    void aDestinationThatIsNoCmykOutputProfileWritesNothing_data();
    void aDestinationThatIsNoCmykOutputProfileWritesNothing();
    void options();
    void outputFolders();
    void replacedFilesKeepUsualPermissions();
    void unwritableBytesKeepTheOldFile_data();
    void unwritableBytesKeepTheOldFile();
};

void ExportFrameTest::identityMatchesTheManifest()
{
    QFETCH(const PrepressExportRow *, row);
    HostedExporter host(QLatin1String(row->id));
    // A failed load ends the test here with the host's own error text, before the null exporter is
    // used.
    QVERIFY2(host.exporter, qPrintable(host.entry.error));
    const talv::plugins::PluginManifest &manifest = host.entry.manifest;
    QCOMPARE(host.exporter->id(), manifest.id);
    QCOMPARE(host.exporter->name(), manifest.name);
    QCOMPARE(host.exporter->name(), QLatin1String(row->name));
    QCOMPARE(host.exporter->version(), QStringLiteral("1.0.0"));
    QCOMPARE(host.exporter->version(), manifest.version);
    QCOMPARE(host.exporter->type(), QStringLiteral("export"));
    QCOMPARE(host.exporter->type(), manifest.type);
    QCOMPARE(manifest.vendor, QStringLiteral("TALV"));
    QCOMPARE(manifest.apiVersion, QStringLiteral("1.0"));
    QCOMPARE(manifest.platforms, QStringList({ "linux", "macos", "windows" }));
    // Derives the other platforms' file names from the library that was loaded: "libabc.so" has
    // the base name "libabc", and dropping three characters leaves "abc". The manifest must then
    // name "libabc.dylib" and "abc.dll".
    const QString stem = QFileInfo(host.entry.libraryPath).completeBaseName().mid(3);
    QCOMPARE(manifest.binaries.value(QStringLiteral("macos")),
        QLatin1String("lib") + stem + QLatin1String(".dylib"));
    QCOMPARE(manifest.binaries.value(QStringLiteral("windows")), stem + QLatin1String(".dll"));
    // The plug-in may say more about itself than its manifest, never something else.
    const QStringList capabilities = host.exporter->capabilities();
    QCOMPARE(capabilities, row->capabilityList());
    // The manifest's words must be the beginning of the plug-in's list, in the same order; further
    // words may only follow them.
    QCOMPARE(capabilities.mid(0, manifest.capabilities.size()), manifest.capabilities);
    QCOMPARE(host.exporter->supportedFormats(), row->formatList());
}

void ExportFrameTest::interfaceCast()
{
    QFETCH(const PrepressExportRow *, row);
    HostedExporter host(QLatin1String(row->id));
    QVERIFY(host.exporter);
    IPlugin *plugin = host.entry.instance;
    talv::plugins::testing::verifyFrameCasts(
        plugin, row->className, "talv::plugins::IExportPlugin", TALV_IEXPORTPLUGIN_IID, host.exporter);
    // Going up from the exporter must lead back to the very address the host holds, or the cast
    // has returned a wrong part of the object.
    QCOMPARE(static_cast<IPlugin *>(host.exporter), plugin);
    // The base is no QObject class of its own: its name is not answered.
    QObject *object = dynamic_cast<QObject *>(plugin);
    QCOMPARE(object->qt_metacast("PrepressExportPlugin"), nullptr);
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), QLatin1String(row->className));
}

void ExportFrameTest::logLines()
{
    QFETCH(const PrepressExportRow *, row);
    const QString initialized = QStringLiteral("INFO  ") + QLatin1String(row->initializedLine);
    const QString shutDown = QStringLiteral("INFO  ") + QLatin1String(row->shutdownLine);
    {
        // The block ends this host before the second one below loads the same plug-in.
        HostedExporter host(QLatin1String(row->id));
        QVERIFY(host.exporter);
        // The host has already called initialize() with its logger while loading, so one line is
        // there before the test calls anything.
        QCOMPARE(host.logger.lines(), QStringList { initialized });

        // No context, or a context without logger: true, and nothing is logged.
        QVERIFY(host.exporter->initialize(nullptr));
        // The unchanged lines below show that initialize(nullptr) let go of the earlier logger;
        // otherwise this call would log the shutdown line. Calling it twice checks that a repeated
        // shutdown does no harm.
        host.exporter->shutdown();
        host.exporter->shutdown();
        quorvel::MainWindowPluginContext silent(nullptr);
        QVERIFY(host.exporter->initialize(&silent));
        host.exporter->shutdown();
        QCOMPARE(host.logger.lines(), QStringList { initialized });

        QVERIFY(host.exporter->initialize(&host.context));
        // Resetting the manager shuts the plug-in down. The logger belongs to the test host and
        // can still be read afterwards.
        host.manager.reset();
        QCOMPARE(host.logger.lines(), QStringList({ initialized, initialized, shutDown }));
    }
    HostedExporter quiet(QLatin1String(row->id), false);
    QVERIFY(quiet.exporter);
    QCOMPARE(quiet.logger.lines(), QStringList());
}

// Two copies of three records on sheets of four labels, the second record's Code 128 without
// data: every plug-in refuses the run, naming that record and the barcode at labels 3 and 4 (the
// label's place alone names neither), and leaves its target empty, whatever it draws (pages,
// plates, masks, cut paths).
void ExportFrameTest::aLabelThatFailsWritesNothing()
{
    QFETCH(const PrepressExportRow *, row);
    quorvel::barcode::Backends::init();
    quorvel::merge::Factory::init();
    QTemporaryDir folder;
    const QString csv = folder.filePath(QStringLiteral("parcels.csv"));
    QFile records(csv);
    QVERIFY(records.open(QIODevice::WriteOnly));
    records.write("sku,tracking\nA1,T111\nA2,\nA3,T333\n");
    // Closing writes the buffered records out, so the merge source finds them in the file.
    records.close();
    std::unique_ptr<quorvel::model::Model> model = prepresstest::document(prepresstest::rectSheet(50, 30, 2, 2));
    // Added first, so the box is object 1 and the barcode object 2 in the expected message.
    prepresstest::addBox(*model, 5, 5, 20, 10);
    auto *barcode = new quorvel::model::ModelBarcodeObject(prepresstest::mm(5), prepresstest::mm(15),
        prepresstest::mm(40), prepresstest::mm(12), false,
        quorvel::model::ModelBarcodeObject::lookupStyle("zint", "code128"), false, false,
        QStringLiteral("${tracking}"), quorvel::model::ColorNode(QColor(Qt::black)), QTransform());
    model->addObject(barcode);
    quorvel::merge::Merge *source = quorvel::merge::Factory::createMerge(quorvel::merge::TextCsvKeys::id());
    source->setSource(csv);
    model->setMerge(source);

    HostedExporter host(QLatin1String(row->id));
    QVERIFY(host.exporter);
    // Drops the initialize line, so the later call returns only what the export logs.
    host.takeLines();
    talv::plugins::ExportSettings settings;
    settings.format = row->formatList().value(0);
    settings.dpi = 96;
    settings.pageSizeMm = QSizeF(100, 60);
    quorvel::model::LabelRunRequest request;
    request.copiesGiven = true;
    // With two copies, record 1 takes labels 1 and 2, record 2 labels 3 and 4, and record 3 labels
    // 5 and 6. A sheet holds 2 x 2 labels, so both failing labels are on page 1.
    request.copies = 2;
    // Taken after the merge is set, since the run is worked out from the document.
    settings.options = quorvel::model::LabelRun::forDocument(*model, request).toOptions();
    const QString target = folder.filePath(QStringLiteral("out"));
    QVERIFY(!host.exporter->exportDocument(*model, settings, target));
    const QStringList lines = host.takeLines();
    // arg() fills the lowest-numbered marker, so the barcode's id replaces %1 here and %2 is left
    // for the label number in the loop below.
    const QString place
        = QStringLiteral("Record 2, object 2 (barcode #%1), page 1, label %2: No barcode data")
              .arg(barcode->id());
    // Exactly two lines: one for each failing label, none repeated and none for the records that
    // have data.
    QCOMPARE(lines.filter(QStringLiteral(": No barcode data")).size(), 2);
    // The text in front of the first colon may differ between plug-ins, but from there to the end
    // of the line the message must match. It is escaped because its parentheses would otherwise be
    // read as a group.
    for (const char *label : { "3", "4" })
        QVERIFY2(lines.contains(QRegularExpression(QStringLiteral("^ERROR [^:]*: ")
                     + QRegularExpression::escape(place.arg(QLatin1String(label))) + QLatin1Char('$'))),
            qPrintable(lines.join(QLatin1Char('\n'))));
    // Hidden entries are listed too, so a temporary file with a leading dot would also be found.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList { QStringLiteral("parcels.csv") });
}

void ExportFrameTest::aDestinationThatIsNoCmykOutputProfileWritesNothing_data()
{
    QTest::addColumn<const PrepressExportRow *>("row");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("inColorMap"); // as a RIP job carries it, else beside the other options
    // Static for the same reason as in addPluginRows(): the data rows keep pointers into it.
    static const QList<PrepressExportRow> rows = prepressExportRows();
    const struct
    {
        const char *name;
        const char *path;
    } profiles[] = { { "RGB display", "/usr/share/color/icc/sRGB.icc" },
        { "Lab space", "/usr/share/color/icc/ghostscript/lab.icc" }, { "missing", "/nowhere/press.icc" } };
    for (const PrepressExportRow &row : rows) {
        // Three profiles for each plug-in, doubled where the row has a refusal prefix. With five
        // such rows and one without, that makes 5 x 6 + 3 = 33 data rows.
        for (const auto &profile : profiles) {
            QTest::addRow("%s, %s", row.id, profile.name) << &row << QString::fromLatin1(profile.path) << false;
            // The PDF takes its profile from the options only.
            if (row.refusalPrefix)
                QTest::addRow("%s, %s in the colour map", row.id, profile.name)
                    << &row << QString::fromLatin1(profile.path) << true;
        }
    }
}

// A profile that is no CMYK output profile is refused by every plug-in, naming it, before any
// file is written: no plate, mask or package is made with the uncalibrated conversion.
void ExportFrameTest::aDestinationThatIsNoCmykOutputProfileWritesNothing()
{
    QFETCH(const PrepressExportRow *, row);
    QFETCH(QString, profile);
    QFETCH(bool, inColorMap);
    std::unique_ptr<quorvel::model::Model> model = prepresstest::document(prepresstest::rectSheet(50, 30, 2, 2));
    // A plain box on a document without a merge gives the labels no reason to fail, so a refusal
    // must come from the profile.
    prepresstest::addBox(*model, 5, 5, 20, 10);

    HostedExporter host(QLatin1String(row->id));
    QVERIFY(host.exporter);
    host.takeLines();
    QTemporaryDir folder;
    talv::plugins::ExportSettings settings;
    settings.format = row->formatList().value(0);
    settings.dpi = 96;
    settings.pageSizeMm = QSizeF(100, 60);
    settings.options = quorvel::model::LabelRun::forDocument(*model).toOptions();
    if (inColorMap)
        settings.options.insert(QStringLiteral("color"), QVariantMap { { "destinationIccPath", profile } });
    else
        settings.options.insert(QStringLiteral("destinationIccPath"), profile);
    QVERIFY(!host.exporter->exportDocument(*model, settings, folder.filePath(QStringLiteral("out"))));
    const QStringList lines = host.takeLines();
    // One line only may name the profile. The closing line that nothing was written names the
    // output path instead and does not match.
    QVERIFY2(lines.filter(QRegularExpression(QStringLiteral("^ERROR .*profile ") + QRegularExpression::escape(profile)
                 + QStringLiteral(" cannot be"))).size() == 1,
        qPrintable(lines.join(QLatin1Char('\n'))));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void ExportFrameTest::oneInstancePerLibrary()
{
    QFETCH(const PrepressExportRow *, row);
    HostedExporter host(QLatin1String(row->id));
    QVERIFY(host.exporter);
    QLibrary library(host.entry.libraryPath);
    // The host has this library loaded already, so this adds a second reference to it and not a
    // second copy.
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    using Instance = QObject *(*)();
    // The function that Q_PLUGIN_METADATA exports and through which Qt obtains a plug-in's root
    // object.
    const auto instance = reinterpret_cast<Instance>(library.resolve("qt_plugin_instance"));
    QVERIFY(instance);
    QObject *first = instance();
    QCOMPARE(instance(), first);
    QCOMPARE(first, dynamic_cast<QObject *>(host.entry.instance));
    // Gives back only the reference taken above; the host's own keeps the plug-in loaded.
    library.unload();
}

void ExportFrameTest::options()
{
    using namespace talv::plugins;
    const QVariantMap map { { "digits", "12" }, { "word", "abc" }, { "flag", "true" }, { "no", "false" },
        { "real", "0.25" }, { "map", QVariantMap { { "a", 1 } } }, { "list", QVariantList { 1 } },
        { "n", 7 } };
    QCOMPARE(intOption(map, QStringLiteral("digits"), 1), 12);
    // The key is present, so the failed conversion counts and the default of 1 is not used.
    QCOMPARE(intOption(map, QStringLiteral("word"), 1), 0);
    QCOMPARE(intOption(map, QStringLiteral("absent"), 5), 5);
    QCOMPARE(intOption(map, QStringLiteral("Digits"), 5), 5);
    QCOMPARE(boolOption(map, QStringLiteral("flag"), false), true);
    // The text "false" is read as the value false; being non-empty does not make it true.
    QCOMPARE(boolOption(map, QStringLiteral("no"), true), false);
    QCOMPARE(boolOption(map, QStringLiteral("absent"), true), true);
    QCOMPARE(doubleOption(map, QStringLiteral("real"), 1), 0.25);
    QCOMPARE(doubleOption(map, QStringLiteral("word"), 1), 0.0);
    QCOMPARE(stringOption(map, QStringLiteral("n")), QStringLiteral("7"));
    QCOMPARE(stringOption(map, QStringLiteral("absent"), QStringLiteral("x")), QStringLiteral("x"));
    QCOMPARE(mapOption(map, QStringLiteral("map")), (QVariantMap { { "a", 1 } }));
    QCOMPARE(mapOption(map, QStringLiteral("list")), QVariantMap());
    QCOMPARE(mapOption(map, QStringLiteral("absent")), QVariantMap());
    // 300 x 39.3701 = 11811.03, and with 0.5 added the integer part is 11811. For 1 dpi, 39.3701 +
    // 0.5 = 39.8701 gives 39.
    QCOMPARE(dotsPerMeter(300), 11811);
    QCOMPARE(dotsPerMeter(1), 39);
}

void ExportFrameTest::outputFolders()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("file.png"));
    // Opening for writing creates the empty file, and the unnamed object closes it at the end of
    // the statement.
    QFile(file).open(QIODevice::WriteOnly);
    QCOMPARE(talv::plugins::proofOutputFolder(dir.path()), dir.path());
    QCOMPARE(talv::plugins::proofOutputFolder(file), dir.path());
    // Neither level exists, so just the last part is cut off; the function has only to name the
    // parent.
    QCOMPARE(talv::plugins::proofOutputFolder(dir.filePath(QStringLiteral("new/folder"))),
        dir.filePath(QStringLiteral("new")));
    QCOMPARE(talv::plugins::proofOutputFolder(QStringLiteral("bare.png")), QStringLiteral("."));
    QCOMPARE(talv::plugins::proofOutputFolder(QString()), QStringLiteral("."));
    QVERIFY(talv::plugins::ensureFolder(dir.filePath(QStringLiteral("a/b/c"))));
    // A regular file stands where a parent folder would be needed, so creation must fail.
    QVERIFY(!talv::plugins::ensureFolder(file + QStringLiteral("/sub")));
    QVERIFY(!talv::plugins::ensureFolder(QString()));
}

void ExportFrameTest::replacedFilesKeepUsualPermissions()
{
    QTemporaryDir dir;
    // Fixes the mask so that the result does not depend on who runs the test: 0666 without 022 is
    // 0644, readable by all and writable by the owner.
    const mode_t previous = ::umask(022);
    // QTemporaryFile creates its file for the owner alone, so the read rights checked below must
    // come from replaceFile().
    QTemporaryFile partial(dir.filePath(QStringLiteral(".x.XXXXXX")));
    QVERIFY(partial.open());
    partial.close();
    const QString target = dir.filePath(QStringLiteral("out.pdf"));
    QVERIFY(talv::plugins::replaceFile(partial.fileName(), target));
    // The file now lives under the target's name, so the temporary object has nothing left to
    // remove.
    partial.setAutoRemove(false);
    ::umask(previous);
    const QFile::Permissions perms = QFileInfo(target).permissions();
    QVERIFY(perms & QFile::ReadOther);
    QVERIFY(perms & QFile::ReadGroup);
    QVERIFY(!(perms & QFile::WriteOther));

    // A target that exists keeps its own permissions.
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
    QTemporaryFile second(dir.filePath(QStringLiteral(".y.XXXXXX")));
    QVERIFY(second.open());
    second.write("new");
    second.close();
    QVERIFY(talv::plugins::replaceFile(second.fileName(), target));
    second.setAutoRemove(false);
    // The second temporary file replaced the content, yet the target must still deny reading to
    // group and others, as set just before.
    QCOMPARE(QFileInfo(target).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    QCOMPARE(prepresstest::readBytes(target), QByteArray("new"));
    // A source that does not exist must be reported as a failure.
    QVERIFY(!talv::plugins::replaceFile(dir.filePath(QStringLiteral("gone")), target));
}

using Writer = std::function<bool(const QString &source, const QString &target, QString *error)>;
// One signature for three different helpers, so a single test body can run them all; a writer
// ignores the source when it makes its own bytes.
Q_DECLARE_METATYPE(Writer)

void ExportFrameTest::unwritableBytesKeepTheOldFile_data()
{
    QTest::addColumn<Writer>("write");
    QTest::newRow("bytes") << Writer([](const QString &, const QString &target, QString *error) {
        return talv::plugins::writeFileAtomically(target, QByteArray(200, 'n'), error);
    });
    QTest::newRow("image") << Writer([](const QString &, const QString &target, QString *error) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The format is given by name because the target ends in ".bin", which says nothing about
        // an image type.
        return talv::plugins::writeImageFile(image, target, "PNG", -1, -1, error);
    });
    QTest::newRow("copy") << Writer([](const QString &source, const QString &target, QString *error) {
        return talv::plugins::copyFileAtomically(source, target, error);
    });
}

void ExportFrameTest::unwritableBytesKeepTheOldFile()
{
    QFETCH(Writer, write);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.bin"));
    const QString target = dir.filePath(QStringLiteral("target.bin"));
    QFile sourceFile(source);
    QVERIFY(sourceFile.open(QIODevice::WriteOnly));
    // The copy needs bytes that can be refused, and they must be written before the limit is set.
    sourceFile.write(QByteArray(200, 's'));
    sourceFile.close();
    QFile targetFile(target);
    QVERIFY(targetFile.open(QIODevice::WriteOnly));
    targetFile.write("old");
    targetFile.close();

    // A file size limit of nothing makes the system refuse the bytes, as a full disk would.
    // They are few, so the refusal comes only when the buffered bytes are written out.
    rlimit saved {};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards.
    rlimit small = saved;
    small.rlim_cur = 0;
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG, whose system text is the "File too large" expected below.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    QString error;
    const bool written = write(source, target, &error);
    // Limit and handler apply to the whole process, so they are restored before any check can
    // leave the function or write test output.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!written);
    QCOMPARE(error, QStringLiteral("File too large"));
    // The old content must survive whole, which shows that the target was not opened for writing
    // before the new bytes were complete.
    QCOMPARE(prepresstest::readBytes(target), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList { "source.bin", "target.bin" }));
}

QTEST_MAIN(ExportFrameTest)
#include "tst_exportframe.moc"
