/*
 * Runs the two file imports behind the File menu and places the outcome on the label. Both
 * commands fill a table of texts and ids and hand it to one shared routine, which checks
 * permission and document, asks for a file, loads the plug-in, runs it and adds the first asset.
 * The caller learns the outcome from the returned path alone: an empty one means cancelled,
 * refused or failed, and no success message follows.
 */
#include "ImportCommands.h"

#include "output/CommandSteps_p.h"
#include "output/OutputCommandContext.h"
#include "output/OutputText_p.h"
#include "output/PluginLookup.h"

#include "editor/UndoRedoModel.h"
#include "model/ColorNode.h"
#include "model/IncomingObjects.h"
#include "model/Model.h"
#include "model/ModelImageObject.h"

#include <talv/plugins/IImportPlugin.h>
#include <talv/plugins/PluginGuard.h>
#include <talv/plugins/ImportResult.h>
#include <talv/plugins/ImportSettings.h>
#include <talv/plugins/ImportedAsset.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace quorvel {

namespace {

// Looks the text up in the main window's context, so a string must be marked with
// QT_TRANSLATE_NOOP under that same context or it stays untranslated.
QString tr(const char *text)
{
    return MainWindowText::tr(text);
}

// What differs between the imports. The texts are stored unmarked by language and go through tr()
// at the moment of use, which is why a static instance still follows the current language;
// pluginId and format are passed on as they stand.
struct ImportSpec
{
    const char *title;
    const char *filter;
    const char *pluginId;
    const char *format;
    const char *notAvailable;
    const char *failure;
};

// Asks for the file and runs the import; the answers of asked() go into the options. Returns
// the path imported on success, empty otherwise.
template<typename Ask>
QString runImport(const OutputCommandContext &context, const ImportSpec &spec, Ask asked)
{
    const QString title = tr(spec.title);
    // An import changes the design, like every other edit.
    if (!context.permits(QStringLiteral("design"), title))
        return QString();
    if (!steps::labelFrame(context, title,
            tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "No label document is available for import."))))
        return QString();
    // A document without a folder starts the file dialog in the user's home.
    QString folder = context.model->dirPath();
    if (folder.isEmpty())
        folder = QDir::homePath();
    const QString path = context.dialogs().openFileName(context.parent, title, folder, tr(spec.filter));
    if (path.isEmpty())
        return QString();
    talv::plugins::ImportSettings settings;
    settings.format = QString::fromLatin1(spec.format);
    // The questions come before the plug-in host is built, so cancelling one of them loads
    // nothing.
    if (!asked(settings.options))
        return QString();

    // The host lives on the stack, and the plugin pointer is valid just as long. The result below
    // is declared later and is therefore destroyed first, while the plug-in is still loaded.
    CommandPluginHost host;
    talv::plugins::IImportPlugin *plugin
        = findImportPlugin(&host.manager, context.pluginFolders, QString::fromLatin1(spec.pluginId));
    if (!plugin) {
        steps::critical(context, title, tr(spec.notAvailable));
        return QString();
    }
    talv::plugins::ImportResult result;
    QString thrown;
    if (!talv::plugins::guardPluginCall([&] { result = plugin->importFile(path, settings); }, &thrown)) {
        // An exception may leave the result half filled. A new one with no assets takes its place,
        // so the run ends in the error branch with the thrown text.
        result = talv::plugins::ImportResult();
        result.errors.append(tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "The plug-in failed: %1")).arg(thrown));
    }
    if (result.success && !result.assets.isEmpty()) {
        // The undo step is recorded before the design is touched, so undo leads back to the state
        // before the import. If the step is refused, nothing is added.
        if (context.undoRedoModel && !context.undoRedoModel->checkpoint(title))
            return QString();
        addImportedImageAsset(context.model, result.assets.constFirst());
        return path;
    }
    // A plug-in that reports success but returns no asset ends here too. Its own messages win, one
    // per line; the general failure text fills in when it gave none.
    steps::critical(
        context, title, result.errors.isEmpty() ? tr(spec.failure) : result.errors.join(QLatin1Char('\n')));
    return QString();
}

} // namespace

void importSvgCommand(const OutputCommandContext &context)
{
    static const ImportSpec spec { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Import SVG"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "SVG files (*.svg *.svgz);;All files (*)"),
        "com.talv.plugins.import.svg", "SVG",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "The SVG import plugin is not available."),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Could not import the SVG file.") };
    const QString path = runImport(context, spec, [](QVariantMap &) { return true; });
    if (!path.isEmpty())
        context.showStatus(
            tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Imported SVG %1")).arg(QFileInfo(path).fileName()));
}

void importPdfCommand(const OutputCommandContext &context)
{
    static const ImportSpec spec { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Import PDF"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "PDF files (*.pdf);;All files (*)"),
        "com.talv.plugins.import.pdf", "PDF",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "The PDF import plugin is not available."),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Could not import the PDF file.") };
    // Declared outside the lambda because the status message needs the page number after the
    // import has finished.
    int page = 0;
    const QString path = runImport(context, spec, [&context, &page](QVariantMap &options) {
        const QString title = tr(spec.title);
        bool ok = false;
        page = context.dialogs().integer(context.parent, title,
            tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Page number:")), 1, 1, 9999, 1, &ok);
        if (!ok)
            return false;
        const int dpi = context.dialogs().integer(context.parent, title,
            tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Raster resolution (DPI):")), 300, 72, 1200, 50, &ok);
        if (!ok)
            return false;
        // The user counts pages from 1 and the option counts from 0: page 3 is passed as index 2.
        options.insert(QStringLiteral("pageIndex"), page - 1);
        options.insert(QStringLiteral("dpi"), dpi);
        return true;
    });
    if (!path.isEmpty()) {
        context.showStatus(tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Imported PDF page %1 from %2"))
                               .arg(page)
                               .arg(QFileInfo(path).fileName()));
    }
}

void addImportedImageAsset(model::Model *model, const talv::plugins::ImportedAsset &asset)
{
    if (!model)
        return;
    const double labelW = model->w().pt();
    const double labelH = model->h().pt();
    // Sizes arrive in millimetres and are raised to at least 1 mm, which also keeps the divisions
    // below away from zero.
    const double width = std::max(1.0, asset.sizeMm.width()) * steps::pointsPerMm;
    const double height = std::max(1.0, asset.sizeMm.height()) * steps::pointsPerMm;
    // The tighter side decides, so the proportions are kept. On a label of 200 x 100 pt an image
    // of 400 x 100 pt gives min(180/400, 90/100) = 0.45, hence 180 x 45 pt at x 10, y 27.5.
    const double fit = std::min(0.9 * labelW / width, 0.9 * labelH / height);
    // A label without width or height gives a fit of 0, which would shrink the image to nothing;
    // it keeps its own size instead.
    const double scale = fit > 0 && fit < 1 ? fit : 1;
    const model::Distance w = model::Distance::pt(width * scale);
    const model::Distance h = model::Distance::pt(height * scale);
    const model::Distance x = model::Distance::pt((labelW - w.pt()) / 2);
    const model::Distance y = model::Distance::pt((labelH - h.pt()) / 2);

    model::ModelImageObject *object = nullptr;
    // An SVG asset is handed over as its data, while other kinds are placed through their preview
    // picture. The kind is compared without regard to case.
    if (asset.kind.compare(QLatin1String("SVG"), Qt::CaseInsensitive) == 0) {
        object = new model::ModelImageObject(x, y, w, h, true, asset.name, asset.data, QTransform(), false,
            model::Distance::pt(0), model::Distance::pt(0), 1.0, model::ColorNode(QColor(0, 0, 0)));
    } else {
        object = new model::ModelImageObject();
        object->setImage(asset.name, asset.preview);
        object->setSize(w, h);
        object->setPosition(x, y);
    }
    model::addIncomingObjects(model, { object });
}

} // namespace quorvel
