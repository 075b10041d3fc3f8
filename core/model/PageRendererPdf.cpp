// A run written into a PDF file on several threads: each paints a run of pages into a part,
// and the parts are joined in page order.
#include "model/Model.h"
#include "model/PageRenderer.h"
#include "model/PdfJoiner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryFile>
#include <QThread>
#include <QtDebug>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace quorvel::model {

namespace {

// A part of the run: its pages, painted on a thread of its own with a document of its own (the
// objects keep caches of their last output while they draw, so no two threads may draw one).
struct PdfPart
{
    int firstPage = 0;
    int lastPage = 0;
    std::unique_ptr<Model> model;
    std::unique_ptr<PageRenderer> renderer;
    std::unique_ptr<QTemporaryFile> file;
    QMap<int, QList<OutputProblem>> problems;
    bool painted = false;
    bool done = false;
    QString error;
};

// The resolution of a printer in its high-resolution mode when it writes PDF: the device
// units of the one-thread run, so that every coordinate comes out the same.
constexpr int kPdfResolution = 1200;

} // namespace

int PageRenderer::pdfThreadsFor(int pages)
{
    bool ok = false;
    const int forced = qEnvironmentVariableIntValue("TALV_RENDER_THREADS", &ok);
    const int threads = ok && forced >= 1 ? forced : std::min(QThread::idealThreadCount(), pages / 2);
    return std::max(1, std::min(threads, pages));
}

bool PageRenderer::printPdf(const QString &path, int threads, QString *errorMessage) const
{
    if (mModel && std::min(threads, mNPages) > 1) {
        QString why;
        if (printPdfInParts(path, std::min(threads, mNPages), &why))
            return true;
        // The pages are painted again on one thread, which says what fails, if anything does.
        qDebug().noquote() << QStringLiteral("Could not write the run in parts (%1); writing it on one thread.").arg(why);
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setColorMode(QPrinter::Color);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return print(&printer, errorMessage);
}

bool PageRenderer::printPdfInParts(const QString &path, int threads, QString *errorMessage) const
{
    mSourceProblem.clear();
    mPageProblems.clear();
    const QString description = QStringLiteral("\"%1\"").arg(path);
    const auto fail = [errorMessage](const QString &message) {
        if (errorMessage)
            *errorMessage = message;
        return false;
    };

    // Parts lie beside the file, where its run fits; a file that is a device (standard
    // output) has them in the temporary folder.
    const QFileInfo target(path);
    const QString folder = target.exists() && !target.isFile() ? QDir::tempPath() : target.absolutePath();

    std::vector<PdfPart> parts(static_cast<size_t>(threads));
    for (int k = 0; k < threads; ++k) {
        PdfPart &part = parts[size_t(k)];
        part.firstPage = int(qint64(mNPages) * k / threads);
        part.lastPage = int(qint64(mNPages) * (k + 1) / threads) - 1;
    }
    // Every part starts from the variables a full run has at its first page.
    walkTo(parts.back().firstPage);
    for (PdfPart &part : parts) {
        part.file = std::make_unique<QTemporaryFile>(
            QDir(folder).filePath(QStringLiteral(".%1.part-XXXXXX").arg(target.fileName())));
        if (!part.file->open())
            return fail(tr("Cannot write a part of %1 in %2: %3.").arg(description, folder, part.file->errorString()));
        // The copies are made here: a new document reads the settings.
        part.model = std::make_unique<Model>();
        part.model->restore(mModel);
        part.renderer = std::make_unique<PageRenderer>(part.model.get());
        PageRenderer &copy = *part.renderer;
        copy.mNCopies = mNCopies;
        copy.mStartItem = mStartItem;
        copy.mIsCollated = mIsCollated;
        copy.mAreGroupsContiguous = mAreGroupsContiguous;
        copy.mPrintOutlines = mPrintOutlines;
        copy.mPrintCropMarks = mPrintCropMarks;
        copy.mPrintReverse = mPrintReverse;
        copy.mDotGridDpi = mDotGridDpi;
        copy.mObjectFilter = mObjectFilter;
        copy.updateNPages();
        if (copy.mNPages != mNPages)
            return fail(tr("The copy of the document for a part of %1 does not lay out as the document.").arg(description));
        // The walk so far, sharing the records: a list of them for every part would cost memory
        // in step with the run.
        copy.adoptWalk(*this, part.firstPage);
    }

    std::mutex mutex;
    std::condition_variable finished;
    std::vector<std::thread> workers;
    workers.reserve(parts.size());
    for (PdfPart &part : parts) {
        workers.emplace_back([&part, &mutex, &finished, description] {
            {
                QPdfWriter writer(part.file.get());
                writer.setResolution(kPdfResolution);
                part.painted
                    = part.renderer->printPages(&writer, part.firstPage, part.lastPage, description, &part.error);
            }
            part.problems = part.renderer->mPageProblems;
            // What the drawing made on this thread (text layouts hold its fonts) goes with it.
            part.renderer.reset();
            part.model.reset();
            {
                const std::lock_guard<std::mutex> lock(mutex);
                part.done = true;
            }
            finished.notify_all();
        });
    }

    QFile output(path);
    bool good = output.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QString error = good ? QString() : tr("Cannot write %1: %2.").arg(description, output.errorString());
    PdfJoiner joiner(&output);
    for (PdfPart &part : parts) {
        {
            std::unique_lock<std::mutex> lock(mutex);
            finished.wait(lock, [&part] { return part.done; });
        }
        for (auto it = part.problems.cbegin(); it != part.problems.cend(); ++it)
            mPageProblems.insert(it.key(), it.value());
        if (!good)
            continue;
        if (!part.painted) {
            good = false;
            error = part.error;
            continue;
        }
        part.file->close();
        if (!part.file->open()) {
            good = false;
            error = tr("Cannot read a part of %1 back: %2.").arg(description, part.file->errorString());
            continue;
        }
        QString why;
        if (!joiner.append(part.file->readAll(), &why)) {
            good = false;
            error = tr("Cannot join the parts of %1: %2.").arg(description, why);
        }
        // Each part goes as soon as it is in.
        part.file.reset();
    }
    for (std::thread &worker : workers)
        worker.join();
    QString why;
    if (good && !joiner.finish(&why)) {
        good = false;
        error = tr("Cannot join the parts of %1: %2.").arg(description, why);
    }
    if (good && (!output.flush() || output.error() != QFileDevice::NoError)) {
        good = false;
        error = tr("Cannot write %1: %2.").arg(description, output.errorString());
    }
    output.close();
    noteSourceProblem();
    return good || fail(error);
}

} // namespace quorvel::model
