/*
 * Drives the SVG and PDF import commands, and the placing function used for an imported asset,
 * against models built in the test. The command tests queue replies in the window's scripted UI,
 * run the command on its context, then read back the recorded dialogs, the status text, the undo
 * model and the image added last. Replies must be queued before the command runs and in the order
 * its dialogs open. Artwork is generated in temporary folders, so expected sizes and bytes follow
 * from the helpers at the top.
 */
#include "OutputTestKit.h"

#include "PrepressTestDocuments.h"
#include "editor/UndoRedoModel.h"

#include "output/ImportCommands.h"

#include "format/XmlLabelParser.h"
#include "format/XmlLabelVidavav.h"
#include "model/ModelImageObject.h"

#include <talv/plugins/ImportedAsset.h>

#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace quorvel;

namespace {

// 72 / 25.4, rounded to eleven decimals. That is off by about 5 parts in 10^13, within the
// relative 10^-12 that QCOMPARE tolerates for doubles; fewer digits could make the placing checks
// fail.
constexpr double pointsPerMm = 2.83464566929;

// Gives null for an empty model as well as for a last object of another type: with no objects the
// index is -1, and QList::value() answers an index out of range with a null pointer. Tests
// therefore verify the result before they use it.
model::ModelImageObject *lastImage(model::Model &model)
{
    return qobject_cast<model::ModelImageObject *>(model.objectList().value(model.objectList().size() - 1));
}

// QVERIFY returns from this helper only, so after a failed open the calling test is marked as
// failed but runs on. The file is closed when the function returns, so the bytes are written out
// before an import reads them.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Pages are 40 mm wide and 20 mm high without margins; importPdf() derives its expected pixel
// width from that 40. The painter is declared after the writer so that it ends first, which
// completes the document while the writer still exists.
void writePdf(const QString &path, int pages)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QSizeF(40, 20), QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF());
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        // A new writer already stands on its first page, so a break is needed only before later
        // ones; breaking each time would give 3 pages for a request of 2.
        if (page > 0)
            writer.newPage();
        painter.fillRect(0, 0, 100, 100, Qt::black);
    }
}

// Artwork with the texts a label shop puts in it, as UTF-8.
QByteArray artwork(const QByteArray &extra = QByteArray())
{
    // The literal is split after \x9f because a hex escape takes in as many hex digits as follow,
    // and the "e" of the next word is one. The extra markup goes in just before the closing tag,
    // so it stays inside the document.
    return "<svg xmlns='http://www.w3.org/2000/svg' width='20mm' height='10mm' viewBox='0 0 20 10'>"
           "<rect width='20' height='10' fill='blue'/><text y='8'>Gr\xc3\xbc\xc3\x9f" "e caf\xc3\xa9</text>"
        + extra + "</svg>\n";
}

// Runs the gzip program, with -n so that no name or time stamp enters the header. Closing the
// write channel marks the end of the input; without it gzip would keep waiting for more until the
// 30 seconds run out.
QByteArray gzipped(const QByteArray &bytes)
{
    QProcess gzip;
    gzip.start("gzip", { "-c", "-n" });
    gzip.write(bytes);
    gzip.closeWriteChannel();
    gzip.waitForFinished(30000);
    return gzip.readAllStandardOutput();
}

} // namespace

// Qt Test runs initTestCase() once before the tests, and runs a slot once for each row that the
// slot of the same name ending in _data has filled in.
class TestImportCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { outputtest::isolateUserData(); }

    void placing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSizeF>("sizeMm");
        QTest::addColumn<QSizeF>("placedMm");
        QTest::addColumn<bool>("svg");
        QTest::newRow("small svg keeps its size") << "SVG" << QSizeF(10, 10) << QSizeF(10, 10) << true;
        // The label is 100 x 50 mm, so the limit is 90 x 45 mm. Both sides need the factor 0.45:
        // 200 becomes 90 and 100 becomes 45, with the proportions kept.
        QTest::newRow("large page fits 90 %") << "PDF_RASTER" << QSizeF(200, 100) << QSizeF(90, 45) << false;
        QTest::newRow("no size counts as 1 mm") << "PDF_RASTER" << QSizeF(0, 0) << QSizeF(1, 1) << false;
        // Covers two rules at once: a negative side is replaced by 1 mm just as zero is, and the
        // kind is matched without regard to letter case.
        QTest::newRow("kind in lower case") << "svg" << QSizeF(-1, -1) << QSizeF(1, 1) << true;
    }

    void placing()
    {
        QFETCH(QString, kind);
        QFETCH(QSizeF, sizeMm);
        QFETCH(QSizeF, placedMm);
        QFETCH(bool, svg);
        auto model = prepresstest::document(prepresstest::rectSheet(100, 50));
        // The box is there and selected beforehand so that the selection check below shows the
        // import replacing the selection, not adding to it.
        prepresstest::addBox(*model, 0, 0, 10, 10);
        model->selectAll();
        talv::plugins::ImportedAsset asset;
        asset.name = "art";
        asset.kind = kind;
        asset.sizeMm = sizeMm;
        // Drawing and preview are both filled in for all rows, so only the kind can decide which
        // of the two the new object keeps.
        asset.data = "<svg xmlns='http://www.w3.org/2000/svg' width='10mm' height='10mm'><rect width='5' "
                     "height='5'/></svg>";
        asset.preview = QImage(20, 10, QImage::Format_RGB32);
        asset.preview.fill(Qt::red);
        addImportedImageAsset(model.get(), asset);

        QCOMPARE(model->objectList().size(), 2);
        model::ModelImageObject *image = lastImage(*model);
        QVERIFY(image);
        QCOMPARE(model->getSelection(), QList<model::ModelObject *> { image });
        QCOMPARE(image->w().pt(), placedMm.width() * pointsPerMm);
        QCOMPARE(image->h().pt(), placedMm.height() * pointsPerMm);
        // The image is centred on the label. For the 90 x 45 mm row that leaves (100 - 90) / 2 = 5
        // mm at the left and (50 - 45) / 2 = 2.5 mm on the other axis.
        QCOMPARE(image->x0().pt(), (100 * pointsPerMm - image->w().pt()) / 2);
        QCOMPARE(image->y0().pt(), (50 * pointsPerMm - image->h().pt()) / 2);
        QCOMPARE(!image->svg().isEmpty(), svg);
        QCOMPARE(!image->image().isNull(), !svg);

        // A null model must be tolerated; the check is simply that the call returns.
        addImportedImageAsset(nullptr, asset);
    }

    void importSvg()
    {
        QTemporaryDir folder;
        outputtest::Window window;
        // The open dialog is expected to start in the folder of the project file, which is why the
        // model gets a name here although nothing is saved.
        window.model->setFileName(folder.filePath("shop.talv"));
        const QString art = folder.filePath("logo.svg");
        writeFile(art,
            "<svg xmlns='http://www.w3.org/2000/svg' width='20mm' height='10mm' viewBox='0 0 20 10'>"
            "<rect width='20' height='10' fill='blue'/></svg>");
        // Declared after the window, so it is destroyed first, while the model it was given still
        // exists.
        quorvel::UndoRedoModel undo(window.model.get());
        window.undoRedoModel = &undo;
        window.ui.answer(art);
        importSvgCommand(window.context());
        const ScriptedUi::Call open = window.ui.calls.at(0);
        QCOMPARE(open.title, QStringLiteral("Import SVG"));
        QCOMPARE(open.text, folder.path());
        QCOMPARE(open.filter, QStringLiteral("SVG files (*.svg *.svgz);;All files (*)"));
        QCOMPARE(window.status(), QStringLiteral("Imported SVG logo.svg"));
        model::ModelImageObject *image = lastImage(*window.model);
        QVERIFY(image && !image->svg().isEmpty());
        // The size the file declares, not its view box read as points.
        QVERIFY2(
            qAbs(image->w().pt() - 20 * 72 / 25.4) < 1e-6 && qAbs(image->h().pt() - 10 * 72 / 25.4) < 1e-6,
            qPrintable(QStringLiteral("%1 x %2 pt").arg(image->w().pt()).arg(image->h().pt())));
        QCOMPARE(image->x0().pt(), (window.model->w().pt() - image->w().pt()) / 2);
        // An import is an edit: it needs "design" and is one undo step.
        QCOMPARE(window.permissionAsks, QStringList { "design|Import SVG" });
        QCOMPARE(undo.undoDescription(), QStringLiteral("Import SVG"));
        // After one undo the model is empty and nothing is left to undo, which shows the import
        // made exactly one step. The redo then puts the image back, and the later checks for a
        // size of 1 count it.
        undo.undo();
        QVERIFY(window.model->objectList().isEmpty());
        QVERIFY(!undo.canUndo());
        undo.redo();
        QVERIFY(lastImage(*window.model));

        // A file that is no SVG: the plug-in's errors, nothing added.
        const QString broken = folder.filePath("broken.svg");
        // The name ends in .svg and only the content is wrong, so the refusal has to come from
        // reading the file.
        writeFile(broken, "not svg");
        window.ui.answer(broken);
        importSvgCommand(window.context());
        QCOMPARE(window.model->objectList().size(), 1);
        QCOMPARE(window.ui.calls.last().icon, QMessageBox::Critical);
        QVERIFY2(window.ui.calls.last().text.contains("broken.svg"), qPrintable(window.ui.calls.last().text));
        // A failed import must leave the history alone: the latest step is still the first import,
        // with nothing to redo.
        QVERIFY(!undo.canRedo() && undo.undoDescription() == QStringLiteral("Import SVG"));

        // Without "design" nothing is asked and nothing added.
        window.refused = QStringList { "design" };
        // Earlier dialogs are still on record, so the list is emptied before the check that
        // neither command opens one.
        window.ui.calls.clear();
        importSvgCommand(window.context());
        importPdfCommand(window.context());
        QVERIFY(window.ui.calls.isEmpty());
        QCOMPARE(window.model->objectList().size(), 1);
    }

    // Every artwork the import accepts is saved with the project and read back byte for byte,
    // whatever its encoding, and the project saves again after it.
    void acceptedImportsReopenByteForByte_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("UTF-8") << "logo.svg" << artwork();
        // An XML parser turns a literal CR LF into a single LF, so artwork stored as plain text in
        // the project would come back shorter.
        QTest::newRow("UTF-8, CR LF lines") << "logo.svg" << artwork("\r\n<g/>\r\n");
        // The sequence ]]> ends a CDATA section, so artwork wrapped in one unchanged would be cut
        // off at this point.
        QTest::newRow("UTF-8, ]]> in a comment") << "logo.svg" << artwork("<!-- a ]]> b -->");
        QTest::newRow("UTF-8 with a byte order mark") << "logo.svg" << "\xef\xbb\xbf" + artwork();
        QByteArray latin1 = "<?xml version='1.0' encoding='ISO-8859-1'?>\n" + artwork();
        // Swaps the two-byte UTF-8 letters for their single Latin-1 bytes, for example c3 bc for
        // fc, so that the content agrees with the declared encoding.
        latin1.replace("Gr\xc3\xbc\xc3\x9f" "e caf\xc3\xa9", "Gr\xfc\xdf" "e caf\xe9");
        QTest::newRow("Latin-1") << "logo.svg" << latin1;
        // The artwork has no XML declaration, so the byte order mark is what tells a reader that
        // this is UTF-16 and in which byte order.
        QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        const QByteArray wide = utf16.encode(QString::fromUtf8(artwork()));
        QTest::newRow("UTF-16") << "logo.svg" << wide;
        QTest::newRow("svgz") << "logo.svgz" << gzipped(artwork());
    }

    void acceptedImportsReopenByteForByte()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        // Stops the svgz row early if gzip could not be run, since its output would then be empty.
        QVERIFY(!bytes.isEmpty());
        QTemporaryDir folder;
        outputtest::Window window;
        const QString project = folder.filePath("shop.talv");
        window.model->setFileName(project);
        const QString art = folder.filePath(fileName);
        writeFile(art, bytes);
        window.ui.answer(art);
        importSvgCommand(window.context());
        QCOMPARE(window.status(), "Imported SVG " + fileName);
        // The model holds the file's own bytes, so for the svgz row this is the compressed data
        // and not the unpacked drawing.
        QCOMPARE(lastImage(*window.model)->svg(), bytes);

        QString error;
        QVERIFY2(model::XmlLabelVidavav::writeFile(window.model.get(), project, &error), qPrintable(error));
        std::unique_ptr<model::Model> reopened(model::XmlLabelParser::readFile(project));
        QVERIFY(reopened);
        model::ModelImageObject *image = lastImage(*reopened);
        QVERIFY(image);
        QCOMPARE(image->svg(), bytes);
        QCOMPARE(image->contentProblem(), QString());
        // Saved again from what was read: the same bytes once more.
        QVERIFY2(model::XmlLabelVidavav::writeFile(reopened.get(), project, &error), qPrintable(error));
        // The second round catches a loss that shows only when a model that was itself read from a
        // file is written.
        std::unique_ptr<model::Model> again(model::XmlLabelParser::readFile(project));
        QVERIFY(again && lastImage(*again));
        QCOMPARE(lastImage(*again)->svg(), bytes);
    }

    // Artwork that names anything outside itself is refused at once: a pipe is never opened and
    // a local file never shows; a data: URI and references within the document are kept.
    void referencesOutsideTheArtworkAreRefused_data()
    {
        QTest::addColumn<QString>("reference"); // "FIFO" and "PNG" name files made by the test
        QTest::addColumn<bool>("accepted");
        QTest::newRow("a FIFO") << "FIFO" << false;
        QTest::newRow("a local PNG by absolute path") << "PNG" << false;
        QTest::newRow("a file URL") << "file:///etc/hostname" << false;
        QTest::newRow("a relative name") << "picture.png" << false;
        QTest::newRow("a web address") << "http://127.0.0.1:9/picture.png" << false;
        QTest::newRow("a data: URI")
            << "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQ"
               "DwAEhQGAhKmMIQAAAABJRU5ErkJggg=="
            << true;
        QTest::newRow("a fragment of the artwork") << "#box" << true;
    }

    void referencesOutsideTheArtworkAreRefused()
    {
        QFETCH(QString, reference);
        QFETCH(bool, accepted);
        QTemporaryDir folder;
        if (reference == QLatin1String("FIFO")) {
            reference = folder.filePath("pipe.png");
            // Opening a FIFO for reading normally blocks until something opens it for writing, and
            // nothing here does. An import that followed the reference would therefore hang
            // instead of failing.
            QCOMPARE(mkfifo(QFile::encodeName(reference).constData(), 0600), 0);
        } else if (reference == QLatin1String("PNG")) {
            reference = folder.filePath("photo.png");
            // A picture that can really be loaded, so the refusal must rest on where the reference
            // points and not on a file that is missing or unreadable.
            QImage photo(8, 8, QImage::Format_RGB32);
            photo.fill(Qt::red);
            QVERIFY(photo.save(reference));
        }
        // A fragment names an element of the drawing, so it needs a <use> and a box to point at.
        // The other rows go into an <image>, which is why the expected message can name that
        // element for all refused rows.
        const bool useElement = reference.startsWith(QLatin1Char('#'));
        const QByteArray body = useElement
            ? QByteArray("<rect id='box' width='5' height='5'/><use xlink:href='" + reference.toUtf8() + "' x='10'/>")
            : QByteArray("<image width='20' height='10' xlink:href='" + reference.toUtf8() + "'/>");
        outputtest::Window window;
        const QString art = folder.filePath("art.svg");
        writeFile(art,
            "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
            "width='20mm' height='10mm' viewBox='0 0 20 10'>"
                + body + "</svg>");
        window.ui.answer(art);
        QElapsedTimer timer;
        timer.start();
        importSvgCommand(window.context());
        QVERIFY(timer.elapsed() < 10000);
        if (accepted) {
            QCOMPARE(window.status(), QStringLiteral("Imported SVG art.svg"));
            QVERIFY(lastImage(*window.model));
            return;
        }
        QCOMPARE(window.model->objectList().size(), 0);
        QCOMPARE(window.ui.calls.last().icon, QMessageBox::Critical);
        // The message must quote the reference as it stands in the artwork; for the FIFO and PNG
        // rows that is the full path put in above. The path of the SVG file follows it.
        QVERIFY2(window.ui.calls.last().text.contains(
                     "SVG file refers to \"" + reference + "\" outside it in <image>; embed what it names in the drawing: "
                     + art),
            qPrintable(window.ui.calls.last().text));
    }

    void importPdf()
    {
        QTemporaryDir folder;
        outputtest::Window window;
        const QString pdf = folder.filePath("sheet.pdf");
        // Two pages make page 2 a valid answer and page 5 an invalid one further down.
        writePdf(pdf, 2);
        quorvel::UndoRedoModel undo(window.model.get());
        window.undoRedoModel = &undo;
        // One answer per dialog, in this order: file, page, resolution.
        window.ui.answer(pdf).answer(2).answer(150);
        importPdfCommand(window.context());
        // Like the SVG import, an edit under "design" and one undo step.
        QCOMPARE(window.permissionAsks, QStringList { "design|Import PDF" });
        QCOMPARE(undo.undoDescription(), QStringLiteral("Import PDF"));
        // The parentheses around the list keep the commas within its braces from splitting the
        // macro's arguments.
        QCOMPARE(window.ui.kinds(), (QStringList { "open", "integer", "integer" }));
        const ScriptedUi::Call page = window.ui.calls.at(1);
        QCOMPARE(page.text, QStringLiteral("Page number:"));
        // The upper limit is 9999 even though this file has two pages, so the dialog does not stop
        // a page that is too high; that is refused later, as the end of this test shows.
        QCOMPARE((QList<double> { page.value.toDouble(), page.minimum, page.maximum }),
            (QList<double> { 1, 1, 9999 }));
        const ScriptedUi::Call dpi = window.ui.calls.at(2);
        QCOMPARE((QList<double> { dpi.value.toDouble(), dpi.minimum, dpi.maximum, dpi.step }),
            (QList<double> { 300, 72, 1200, 50 }));
        QCOMPARE(window.status(), QStringLiteral("Imported PDF page 2 from sheet.pdf"));
        model::ModelImageObject *image = lastImage(*window.model);
        // The raster width shows that the resolution answered was used: 40 / 25.4 * 150 is about
        // 236 pixels, whereas the preset 300 would give about 472.
        QVERIFY(image && !image->image().isNull());
        // 40 mm at 150 dpi.
        QVERIFY(qAbs(image->image().width() - 236) <= 1);
        undo.undo();
        QVERIFY(window.model->objectList().isEmpty());
        QVERIFY(!undo.canUndo());

        window.ui.answer(pdf).answer(5).answer(300);
        importPdfCommand(window.context());
        QCOMPARE(
            window.ui.calls.last().text, QStringLiteral("PDF page 5 is outside the available range 1-2."));
        QCOMPARE(window.ui.calls.last().title, QStringLiteral("Import PDF"));
    }

    void cancellationsAndMissingPieces()
    {
        outputtest::Window window;
        // With no plug-in folders an import cannot succeed, yet cancelling must still end without
        // a message. The missing plug-in is reported only once all three PDF dialogs have been
        // answered.
        window.folders = QStringList();
        window.ui.cancel();
        importSvgCommand(window.context());
        window.ui.answer("/x.pdf").answer(1).cancel();
        importPdfCommand(window.context());
        QVERIFY(window.ui.messages().isEmpty());

        window.ui.answer("/x.pdf").answer(1).answer(300);
        importPdfCommand(window.context());
        QCOMPARE(window.ui.messages(), QStringList { "The PDF import plugin is not available." });

        // Emptied so that the first recorded call belongs to the import without a model. That call
        // is the warning itself, so the model is checked before a file is asked for.
        window.ui.calls.clear();
        window.model.reset();
        importSvgCommand(window.context());
        QCOMPARE(window.ui.messages(), QStringList { "No label document is available for import." });
        QCOMPARE(window.ui.calls.at(0).icon, QMessageBox::Warning);
    }
};

QTEST_MAIN(TestImportCommands)
#include "tst_importcommands.moc"
