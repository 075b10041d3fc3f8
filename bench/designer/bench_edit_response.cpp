// How long the designer's window stays busy after one edit of many selected objects: Select All,
// then one arrow-key move, Hide Selection, Show Selection, Lock and Unlock, Align Left, Undo,
// Redo and Delete, each timed from the command until the event loop has nothing left to do
// (the object list, the property panel, the canvas and the print page brought up to date). At
// 100, 1000 and 5000 boxes (or the counts of BENCH_SIZES, comma-separated); the cost of each
// edit should grow in step with the count, and at 1000 objects every edit should answer within
// 200 ms. An edit that takes longer than BENCH_EDIT_LIMIT_S seconds (30 by default) ends the
// run: the sizes after it would take too long.
#include "app/MainWindow.h"
#include "barcode/Backends.h"
#include "editor/LabelEditor.h"
#include "merge/Factory.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/Settings.h"
#include "templates/Db.h"
#include "templates/FrameRect.h"
#include "templates/Template.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <utility>

using namespace quorvel;
using model::Distance;

namespace {

model::Template labelTemplate()
{
    model::Template tmplate(QStringLiteral("Bench"), QStringLiteral("B-1"), QStringLiteral("Bench labels"),
        QStringLiteral("other"), Distance::pt(620), Distance::pt(420), Distance());
    tmplate.addFrame(model::FrameRect(
        Distance::pt(600), Distance::pt(400), Distance(), Distance(), Distance(), QStringLiteral("0")));
    return tmplate;
}

model::Model *makeModel(int boxes)
{
    auto *model = new model::Model();
    model->setTmplate(labelTemplate());
    for (int i = 0; i < boxes; ++i) {
        model->addObject(new model::ModelBoxObject(Distance::pt(5 + (i % 50) * 11), Distance::pt(5 + (i / 50 % 35) * 11),
            Distance::pt(8), Distance::pt(8), false, Distance::pt(1), model::ColorNode(), model::ColorNode(),
            QTransform(), false, Distance(), Distance(), 0.5, model::ColorNode()));
    }
    model->clearModified();
    return model;
}

// Runs everything the edit left for the event loop: posted events, deferred deletes, paints.
void settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

double timed(const std::function<void()> &edit)
{
    settle();
    QElapsedTimer clock;
    clock.start();
    edit();
    settle();
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", QDir(home.path()).filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("TALV-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench-edit-response"));
    model::Settings::init();
    merge::Factory::init();
    barcode::Backends::init();
    model::Db::registerTemplate(labelTemplate());
    MainWindow::overridePluginFolders({});
    MainWindow::setRecoveryPromptOnOpen(false);

    const double limitS = qEnvironmentVariableIsSet("BENCH_EDIT_LIMIT_S")
        ? qEnvironmentVariable("BENCH_EDIT_LIMIT_S").toDouble()
        : 30.0;
    const struct
    {
        const char *name;
        MainWindow::ActionId action;
    } commands[] = {
        { "select all", MainWindow::EditSelectAll },
        { "move (arrow)", MainWindow::ActionCount },
        { "hide", MainWindow::ObjectsHideSelection },
        { "show", MainWindow::ObjectsShowSelection },
        { "lock", MainWindow::ObjectsToggleLock },
        { "unlock", MainWindow::ObjectsToggleLock },
        { "align left", MainWindow::ObjectsAlignLeft },
        { "undo", MainWindow::EditUndo },
        { "redo", MainWindow::EditRedo },
        { "delete", MainWindow::EditDelete },
    };

    std::printf("machine load: %s", qPrintable(QString::fromLatin1([] {
        QFile f(QStringLiteral("/proc/loadavg"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }())));
    QList<int> sizes = { 100, 1000, 5000 };
    if (qEnvironmentVariableIsSet("BENCH_SIZES")) {
        sizes.clear();
        for (const QString &size : qEnvironmentVariable("BENCH_SIZES").split(QLatin1Char(',')))
            sizes.append(size.toInt());
    }
    std::printf("%-8s", "objects");
    for (const auto &command : commands)
        std::printf(" %12s", command.name);
    std::printf("   (ms from the command until the event loop is idle)\n");
    for (int n : std::as_const(sizes)) {
        MainWindow window;
        window.resize(1300, 740);
        window.show();
        window.setModel(makeModel(n));
        settle();
        std::printf("%-8d", n);
        std::fflush(stdout);
        double slowest = 0;
        for (const auto &command : commands) {
            const double ms = timed([&] {
                if (command.action == MainWindow::ActionCount) {
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
                    QCoreApplication::sendEvent(window.labelEditor(), &press);
                } else {
                    window.action(command.action)->trigger();
                }
            });
            std::printf(" %12.1f", ms);
            std::fflush(stdout);
            slowest = qMax(slowest, ms);
            if (slowest > limitS * 1000)
                break;
        }
        std::printf("\n");
        if (slowest > limitS * 1000) {
            std::printf("(stopped: an edit took longer than %.0f s)\n", limitS);
            break;
        }
    }
    return 0;
}
