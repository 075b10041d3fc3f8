// Prints merged label runs to PDF through the page renderer and reports labels per second.
// Each label has a text with a merge field and a per-item counter, a Code 128 barcode of the
// record's key and a box; the sheet holds 30 labels. Runs of 1000 and 5000 labels show that
// the cost per label stays flat as the run grows.
#include "barcode/Backends.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "merge/TextKinds.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelTextObject.h"
#include "model/PageRenderer.h"
#include "model/Settings.h"
#include "templates/FrameRect.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include <cstdio>

using namespace quorvel::model;

namespace {

Distance pt(double v)
{
    return Distance::pt(v);
}

// The grid fills a US letter sheet of 612 by 792 pt with 3 columns and 10 rows. Columns start at
// 18, 216 and 414 pt, so the last 180 pt wide label ends at 594 and leaves 18 pt on the right; the
// last row starts at 36 + 9 * 72 = 684 and ends at 756. The 30 labels per sheet make 34 pages of
// 1000 labels and 167 of 5000.
Template letterSheet()
{
    Template tmplate("Bench", "3x10", "address labels", "other", pt(612), pt(792), pt(0));
    FrameRect frame(pt(180), pt(72), pt(6), pt(0), pt(0), "0");
    frame.addLayout(Layout(3, 10, pt(18), pt(36), pt(198), pt(72)));
    tmplate.addFrame(frame);
    return tmplate;
}

// The header names the columns that printRun() refers to as ${sku} and ${name}, so the two must
// change together. Record 1 becomes "SKU000001,Widget 1"; the padding keeps the keys, and so the
// barcode data, equally long in both runs. The result is that of flush(), which also reports
// buffered data that could not be written.
bool writeRecords(const QString &path, int count)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("sku,name\n");
    for (int i = 1; i <= count; ++i)
        file.write(QStringLiteral("SKU%1,Widget %2\n").arg(i, 6, 10, QLatin1Char('0')).arg(i % 97).toUtf8());
    return file.flush();
}

// One run: a fresh document on `count` records, printed once. Returns seconds, or -1.
double printRun(const QString &dir, int count, int *pages, qint64 *bytes)
{
    const QString csv = dir + QStringLiteral("/records-%1.csv").arg(count);
    if (!writeRecords(csv, count))
        return -1;

    Model model;
    model.setTmplate(letterSheet());
    auto *text = new ModelTextObject();
    text->setPosition(pt(6), pt(4));
    text->setSize(pt(110), pt(30));
    text->setFontSize(9);
    // ${name} comes from the CSV record, while ${n} is the variable added to the model further
    // down.
    text->setText(QStringLiteral("${name}\nNo. ${n}"));
    text->setTextColorNode(ColorNode(QColor(Qt::black)));
    model.addObject(text);
    auto *code = new ModelBarcodeObject();
    // The style is looked up by backend and code name, so main() runs Backends::init() before the
    // first run.
    code->setBcStyle(quorvel::barcode::Backends::style(QStringLiteral("zint"), QStringLiteral("code128")));
    code->setBcData(QStringLiteral("${sku}"));
    code->setBcColorNode(ColorNode(QColor(Qt::black)));
    code->setPosition(pt(6), pt(36));
    code->setSize(pt(120), pt(30));
    model.addObject(code);
    model.addObject(new ModelBoxObject(pt(140), pt(10), pt(30), pt(30), false, pt(1),
        ColorNode(QColor(Qt::black)), ColorNode(QColor(200, 200, 200))));
    model.variables()->addVariable(Variable(
        Variable::Integer, QStringLiteral("n"), QStringLiteral("1"), Variable::PerItem, QStringLiteral("1")));
    auto *source = quorvel::merge::Factory::createMerge(quorvel::merge::TextCsvKeys::id());
    source->setSource(csv);
    model.setMerge(source);

    PageRenderer renderer(&model);
    // One copy per record makes the number of labels equal to count, by which main() divides the
    // time.
    renderer.setNCopies(1);
    renderer.setAreGroupsContiguous(true);

    const QString pdf = dir + QStringLiteral("/run-%1.pdf").arg(count);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // Started after the CSV, the model and the printer are set up, so their cost stays out of the
    // figure.
    QElapsedTimer timer;
    timer.start();
    QString error;
    if (!renderer.print(&printer, &error)) {
        std::fprintf(stderr, "print failed: %s\n", qPrintable(error));
        return -1;
    }
    // Read before the problems are reported and the file is measured, so neither adds to the
    // result.
    const double seconds = timer.nsecsElapsed() / 1e9;
    // Output problems do not fail the run: the count and the first message go to stderr and the
    // timing is still returned.
    if (!renderer.problems().isEmpty())
        std::fprintf(stderr, "warning: %lld output problems, first: %s\n",
            static_cast<long long>(renderer.problems().size()),
            qPrintable(renderer.problems().first().message));
    *pages = renderer.nPages();
    *bytes = QFileInfo(pdf).size();
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    // The platform plug-in is chosen while QGuiApplication is constructed, so this has to come
    // before it. A platform the caller has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    // Documents record their template among the recent ones: keep the user's settings out of it.
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    QGuiApplication app(argc, argv);
    // A QSettings made without arguments takes its location from these two names, so they are set
    // before Settings::init().
    QCoreApplication::setOrganizationName(QStringLiteral("TALV"));
    QCoreApplication::setApplicationName(QStringLiteral("talv-bench-pagerender"));
    Settings::init();
    quorvel::merge::Factory::init();
    quorvel::barcode::Backends::init();

    for (int count : { 1000, 5000 }) {
        int pages = 0;
        qint64 bytes = 0;
        const double seconds = printRun(dir.path(), count, &pages, &bytes);
        if (seconds < 0)
            return 1;
        // For example, 5000 labels in 10 s print as 500 labels/s and 2.000 ms/label.
        std::printf("pdf_merged_%d_labels: %d pages, %.1f MB, %.2f s, %.0f labels/s, %.3f ms/label\n", count,
            pages, bytes / 1e6, seconds, count / seconds, seconds * 1000 / count);
    }
    return 0;
}
