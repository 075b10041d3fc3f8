#pragma once

#include "model/OutputProblem.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace quorvel::model {
class Model;
class PageRenderer;
}

namespace talv {
namespace plugins {

// Steps that every page exporter of this family takes the same way.
class PageExport
{
public:
    PageExport() = delete;

    // Creates the folder of `outputPath` (its directory part as given, "." for a bare file
    // name) with all missing parents. False when it is missing and cannot be created.
    static bool ensureOutputFolder(const QString &outputPath);

    // One pixel per printer dot: the page rectangle in points times dpi / 72, each side rounded
    // half away from zero and at least 1. A side too large for an image is left too large, so
    // that the image fails to allocate and the caller reports it.
    static QSize rasterSize(const QRectF &pageRect, int dpi);
    // The same size as text, "W x H", also where it is too large for rasterSize().
    static QString rasterSizeText(const QRectF &pageRect, int dpi);

    // Paints one page of the renderer onto the image, antialiased (shapes, text and scaled
    // images), scaled from points by `scale` on both axes. Barcodes follow the renderer's dot
    // grid, which the exporters set to their resolution.
    static void paintPage(
        const quorvel::model::PageRenderer &renderer, int page, QImage *image, double scale);

    // A run with no label to print (a merge that selects no record): it writes nothing, leaves
    // an older file at the path as it was, and is reported with nothingToPrintLine() unless its
    // records could not be read (problemsOfEmptyRun()).
    static bool isEmptyRun(const quorvel::model::PageRenderer &renderer);
    static QString nothingToPrintLine(const QString &prefix, const QString &outputPath);
    // The line of an export the user cancelled through its progress: nothing was written.
    static QString cancelledLine(const QString &prefix, const QString &outputPath);

    // The file of one page of an export that writes a file per page: the output path itself for
    // a run of one page, else "<base>_<page from 1, at least four digits>.<suffix>" beside it
    // (defaultSuffix when the path has none).
    static QString pageFilePath(
        const QString &outputPath, int pageIndex, int pageCount, const QString &defaultSuffix);

    // What keeps a run without pages from being a success: its records could not be read. The
    // renderer notes that only while painting, so an empty page is painted where nothing is kept.
    static QList<quorvel::model::OutputProblem> problemsOfEmptyRun(
        const quorvel::model::PageRenderer &renderer);

    // The problems of every label of the run these options ask for (LabelRun, as the batch
    // renderer takes it), each page laid out and checked on a scratch surface: what an exporter
    // that draws its output some other way, or only part of the run, checks before it writes.
    static QList<quorvel::model::OutputProblem> runProblems(
        const quorvel::model::Model &model, const QVariantMap &options);

    // One error line per problem, for a log: "<prefix>: <place>: <message>", the place naming
    // record, object, page and label as every road does (outputProblemPlace), or
    // "<prefix>: <message>" for a problem of the whole run.
    static QStringList problemLines(
        const QList<quorvel::model::OutputProblem> &problems, const QString &prefix);
};

} // namespace plugins
} // namespace talv
