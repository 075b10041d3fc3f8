#pragma once

#include "ScriptedUi.h"

#include "output/OutputCommandContext.h"

#include "model/Model.h"
#include "print/tests/BarRuns.h"

#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QStringList>

#include <memory>

namespace outputtest {

// Settings and per-user data in Qt's test locations, emptied, under a name of the test program.
void isolateUserData();

// The build tree's plug-in folder.
QStringList pluginFolders();

// A plug-in folder inside root holding copies of some built plug-ins (their folder names, such as
// "libtalv_plugin_export_pdf"); returns its path.
QString copyPlugins(const QString &root, const QStringList &plugins);

// The bundled sample: 20 shipping records merged onto sheets of 10 labels.
QString sampleProject();

// Runs the build tree's talv-label-batch in its own settings and data folders, writing
// pdf; empty on success, else what went wrong and its standard error.
QString runBatch(const QStringList &options, const QString &project, const QString &pdf);

// The text of each page, as pdftotext reads it in reading order.
QStringList pageTexts(const QString &pdf);

using barruns::code128Modules;

// The first page of a PDF as a grey raster at this resolution, without antialiasing, as a printer
// driver makes it; null when pdftoppm fails.
QImage printerRaster(const QString &pdf, int dotsPerInch);

using barruns::barRuns;

// A main window as the commands meet it: a document, a status bar, the plug-in folders, a
// scripted dialogue and a permission gate that records what it was asked.
struct Window
{
    Window();
    quorvel::OutputCommandContext context();
    QString status() const;

    QMainWindow window;
    ScriptedUi ui;
    std::unique_ptr<quorvel::model::Model> model;
    // The document's undo history, when a test gives one.
    quorvel::UndoRedoModel *undoRedoModel = nullptr;
    QStringList folders;
    // "permission|action label", in order.
    QStringList permissionAsks;
    // Permissions the gate refuses.
    QStringList refused;
    bool useGate = true;
};

} // namespace outputtest
