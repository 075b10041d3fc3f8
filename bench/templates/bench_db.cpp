// Times Db::init on the shipped template database and on a generated folder of 5,000 templates.
// Db::init runs once per process and finds its folders beside prefix/bin, so each run copies this
// program into a temporary prefix and times the call in the copy.
#include "model/Settings.h"
#include "templates/Db.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace quorvel::model;

namespace {

// Marks a process as the timed child, so that one executable serves as both driver and measured
// program. main() tests only whether the variable is set, so its value carries no meaning.
const char childVariable[] = "TALV_BENCH_DB_CHILD";
constexpr int kTemplates = 5000;
// With 5,000 templates this gives 50 files, bench000-templates.xml to bench049-templates.xml. As a
// multiple of ten it also keeps each equivalent in the same file as the template it refers to: P99
// refers to P98, and both are in the first file.
constexpr int kPerFile = 100;
// An odd count, so that after sorting the element at kRuns / 2 is the exact median: index 2 of 5,
// with two values on either side.
constexpr int kRuns = 5;

// Prints one line with the milliseconds of Db::init, the milliseconds of the first Db::templates()
// call and the template count. bench() parses that line with sscanf, so the two formats must
// change together.
int runChild()
{
    QCoreApplication::setOrganizationName(QStringLiteral("TALV"));
    QCoreApplication::setApplicationName(QStringLiteral("bench-db"));
    Settings::init();
    // The clock starts after Settings::init, which keeps the settings out of the measured time.
    QElapsedTimer timer;
    timer.start();
    Db::init();
    const double initMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    const qsizetype count = Db::templates().size();
    const double listMs = timer.nsecsElapsed() / 1e6;
    std::printf("%.3f %.3f %lld\n", initMs, listMs, static_cast<long long>(count));
    return 0;
}

// Copies only the files directly in the folder, not its subfolders. QFile::copy does not
// overwrite, so a name already present in the target ends the copy with false.
bool copyFiles(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QString &name : QDir(from).entryList(QDir::Files)) {
        if (!QFile::copy(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name))
            return false;
    }
    return true;
}

// A mix of sheet and roll templates of every frame kind, with some equivalents.
bool generate(const QString &dir)
{
    // Indexed by n % 6, with %1 as the one dimension that varies. The continuous frame must stay
    // at index 5, because generate() gives exactly that kind the roll page size.
    const char *frames[] = {
        R"(<Label-rectangle id="0" width="%1mm" height="38.1mm" round="1.5mm" x_waste="0" y_waste="0"><Markup-margin size="1.5mm"/><Layout nx="3" ny="7" x0="7.21mm" y0="15.15mm" dx="66.04mm" dy="38.1mm"/></Label-rectangle>)",
        R"(<Label-round id="0" radius="%1mm" waste="1mm"><Markup-margin size="2mm"/><Layout nx="4" ny="6" x0="14.5mm" y0="16mm" dx="47mm" dy="45mm"/></Label-round>)",
        R"(<Label-ellipse id="0" width="%1mm" height="42.3mm" waste="0"><Layout nx="3" ny="6" x0="7.21mm" y0="10.85mm" dx="66.04mm" dy="46.6mm"/></Label-ellipse>)",
        R"(<Label-cd id="0" radius="%1mm" hole="20.5mm" waste="0"><Markup-circle x0="58.5mm" y0="58.5mm" radius="22mm"/><Layout nx="1" ny="2" x0="46.5mm" y0="21.5mm" dx="0" dy="137mm"/></Label-cd>)",
        R"(<Label-path id="0" d_units="mm" d="M 0 0 L %1 0 L 50 21.65 L 37.5 43.3 L 12.5 43.3 L 0 21.65 Z" x_waste="0" y_waste="0"><Layout nx="3" ny="5" x0="20mm" y0="26.85mm" dx="60mm" dy="50mm"/></Label-path>)",
        R"(<Label-continuous id="0" width="%1mm" min_height="10mm" max_height="600mm" default_height="80mm"><Layout nx="1" ny="1" x0="0" y0="0" dx="0" dy="0"/></Label-continuous>)",
    };
    // Runs on across the files, which keeps part numbers unique and ends both loops; the outer
    // loop has no limit on the file number.
    int n = 0;
    for (int file = 0; n < kTemplates; ++file) {
        QFile out(dir + QStringLiteral("/bench%1-templates.xml").arg(file, 3, 10, QLatin1Char('0')));
        if (!out.open(QIODevice::WriteOnly))
            return false;
        out.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Quorvel-templates>\n");
        for (int i = 0; i < kPerFile && n < kTemplates; ++i, ++n) {
            const int kind = n % 6;
            // The varying dimension runs from 40 to 59. For n = 47 the kind is 47 % 6 = 5, a roll,
            // and the width is 40 + 7 = 47 mm.
            const QString frame = QString::fromLatin1(frames[kind]).arg(40 + n % 20);
            const QString size = kind == 5
                ? QStringLiteral("size=\"roll\" width=\"60mm\" height=\"600mm\" roll_width=\"62mm\"")
                : QStringLiteral("size=\"A4\"");
            // Every tenth template is an equivalent of the one before it.
            if (n % 10 == 9) {
                out.write(QStringLiteral("  <Template brand=\"Bench\" part=\"P%1\" equiv=\"P%2\"/>\n")
                              .arg(n)
                              .arg(n - 1)
                              .toUtf8());
                continue;
            }
            // The number fills %1 first; size and frame then go in through one two-argument arg()
            // call, which does not search the inserted text for further place markers.
            out.write(QStringLiteral(
                "  <Template brand=\"Bench\" part=\"P%1\" %2 _description=\"Generated labels\">"
                "<Meta category=\"label\"/><Meta category=\"mail\"/>%3</Template>\n")
                          .arg(n)
                          .arg(size, frame)
                          .toUtf8());
        }
        out.write("</Quorvel-templates>\n");
    }
    return true;
}

// Times Db::init over the template folder in kRuns fresh processes.
bool bench(const char *label, const QString &templatesDir)
{
    // Holds the program copy and its templates for all runs of this call; its destructor removes
    // them on each return path.
    QTemporaryDir root;
    const QString bin = root.filePath(QStringLiteral("prefix/bin"));
    const QString program = bin + QStringLiteral("/bench-db");
    QDir().mkpath(bin);
    if (!QFile::copy(QCoreApplication::applicationFilePath(), program)
        || !copyFiles(templatesDir, root.filePath(QStringLiteral("prefix/share/talv-quillmark/templates")))) {
        std::fprintf(stderr, "cannot prepare %s\n", qPrintable(root.path()));
        return false;
    }
    // The child inherits this environment plus the marker. HOME and XDG_CONFIG_HOME lead into the
    // temporary root, so that the user's own files are not picked up through them.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(childVariable), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));

    std::vector<double> inits, lists;
    long long count = 0;
    for (int run = 0; run < kRuns; ++run) {
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(program, {});
        // The wait also returns false when the program could not be started, not only after two
        // minutes.
        if (!child.waitForFinished(120000) || child.exitCode() != 0) {
            std::fprintf(stderr, "%s: run failed: %s\n", label, child.readAllStandardError().constData());
            return false;
        }
        double initMs = 0, listMs = 0;
        if (std::sscanf(child.readAllStandardOutput().constData(), "%lf %lf %lld", &initMs, &listMs, &count)
            != 3)
            return false;
        inits.push_back(initMs);
        lists.push_back(listMs);
    }
    std::sort(inits.begin(), inits.end());
    std::sort(lists.begin(), lists.end());
    std::printf("%-28s %6lld templates  Db::init median %8.2f ms (min %8.2f)  templates() median %6.2f ms\n",
        label, count, inits[kRuns / 2], inits.front(), lists[kRuns / 2]);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // This has to come before the folders are prepared: a child that went past it would start
    // children of its own instead of timing anything.
    if (qEnvironmentVariableIsSet(childVariable))
        return runChild();

    const QString shipped = QStringLiteral(TALV_BUILD_DIR "/share/talv-quillmark/templates");
    QTemporaryDir generated;
    if (!copyFiles(shipped, generated.path()) || !generate(generated.path())) {
        std::fprintf(stderr, "cannot generate the template folder\n");
        return 1;
    }
    // The generated folder keeps the shipped papers, categories and vendors beside its templates.
    for (const QString &name :
        QDir(generated.path()).entryList({ QStringLiteral("avery-*"), QStringLiteral("quillmark-*") }))
        QFile::remove(generated.filePath(name));

    // The generated folder is measured only if the shipped one succeeded, and either failure makes
    // the exit code 1.
    const bool ok
        = bench("shipped database", shipped) && bench("5,000 generated templates", generated.path());
    return ok ? 0 : 1;
}
