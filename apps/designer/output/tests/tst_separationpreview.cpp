/*
 * Builds small documents in memory, opens the separations preview on them and checks the layer
 * order, the summary line and the mask images. Results are read from child widgets found by object
 * name or from layers(). One test also prints a turned design and compares its ink with the masks
 * pixel by pixel, and the last one goes through the command with a scripted user interface. The
 * dialog works on a plain pointer to the model, so a model is declared before its dialog and
 * outlives it.
 */
#include "OutputTestKit.h"
#include "PrepressTestDocuments.h"
#include "PrintedRaster.h"

#include "output/SeparationPreviewDialog.h"
#include "output/ValidationCommands.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel;
using namespace prepresstest;

namespace {

// The object names are what these helpers depend on: findChild() returns null once a widget is
// renamed.
QString summary(SeparationPreviewDialog &dialog)
{
    return dialog.findChild<QLabel *>("summaryLabel")->text();
}

QListWidget *layerList(SeparationPreviewDialog &dialog)
{
    return dialog.findChild<QListWidget *>("layerList");
}

} // namespace

class TestSeparationPreview : public QObject
{
    Q_OBJECT

private slots:
    // Documents note their templates among the recent ones; that stays out of the real settings.
    void initTestCase() { outputtest::isolateUserData(); }

    void spotPlatesAndTheirSummary()
    {
        auto model = document(rectSheet(50, 30));
        // The name is given with blanks around it and has to come back trimmed in the list and the
        // summary.
        addBox(*model, 0, 0, 40, 40, spotNode(spot("PANTONE", " PANTONE 185 C ", 100, QColor(228, 0, 43))));
        // An empty library name is shown as the word Spot, and the 50 comes back as the tint
        // percentage.
        addBox(*model, 50, 10, 20, 20, spotNode(spot("", "Varnish", 50, QColor(200, 200, 0))));
        SeparationPreviewDialog dialog(model.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Separations Preview"));
        QCOMPARE(dialog.layers().size(), 2);
        QCOMPARE(layerList(dialog)->item(0)->text(), QStringLiteral("PANTONE 185 C"));
        QCOMPARE(layerList(dialog)->item(0)->toolTip(), QStringLiteral("PANTONE / 100% tint"));
        QCOMPARE(layerList(dialog)->item(0)->data(Qt::DecorationRole).value<QColor>(), QColor(228, 0, 43));
        // 50 mm is 50 / 25.4 * 144 = 283.46 px and 30 mm is 170.08 px, so the size is rounded to
        // whole pixels.
        QCOMPARE(
            summary(dialog), QStringLiteral("PANTONE 185 C - PANTONE / 100% tint - 283 x 170 px at 144 dpi"));
        // Selecting a row must refresh the summary, which described row 0 until now.
        layerList(dialog)->setCurrentRow(1);
        QCOMPARE(summary(dialog), QStringLiteral("Varnish - Spot / 50% tint - 283 x 170 px at 144 dpi"));
    }

    void whitePlateComesFirst()
    {
        auto model = document(rectSheet(200, 100));
        // The spot box goes in before the white one, so the order checked below cannot come from
        // the order of the objects.
        addBox(*model, 0, 0, 20, 20, spotNode(spot("User", "Gold")));
        model::ModelBoxObject *whiteBox = addBox(*model, 30, 30, 20, 20);
        whiteBox->setWhiteInkSettings(white(true));
        SeparationPreviewDialog dialog(model.get());
        QCOMPARE(dialog.layers().size(), 2);
        QCOMPARE(dialog.layers().at(0).name, QStringLiteral("White"));
        QCOMPARE(dialog.layers().at(0).color, QColor(235, 238, 245));
        QCOMPARE(
            summary(dialog), QStringLiteral("White - Generated white ink mask - 1134 x 567 px at 144 dpi"));
        // Shown scaled to fit, the mask itself is reported.
        QCOMPARE(dialog.findChild<QLabel *>("previewLabel")->pixmap().size(), QSize(920, 460));

        // A refresh fills the list anew and returns to the first row, whichever row was selected
        // before.
        layerList(dialog)->setCurrentRow(1);
        dialog.findChild<QPushButton *>("refreshButton")->click();
        QCOMPARE(layerList(dialog)->currentRow(), 0);

        // Knock-out objects alone give an empty white plate: no White row.
        whiteBox->setWhiteInkSettings(white(false, false, false, true));
        // The dialog is already open, so the changed white ink settings count only after the
        // layers are built again.
        dialog.rebuildLayers();
        QCOMPARE(dialog.layers().size(), 1);
        QCOMPARE(dialog.layers().at(0).name, QStringLiteral("Gold"));
    }

    void turnedDesignShowsThePrintedLabel()
    {
        // A 50 x 30 mm label, the page itself, with the design turned on it (30 mm wide, 50 mm
        // high): a white-ink box drawn blue and a spot box drawn red, the latter beyond the
        // label's own height.
        auto model = document(rectSheet(50, 30));
        model->setRotate(true);
        addBox(*model, mm(2).pt(), mm(3).pt(), mm(6).pt(), mm(9).pt(), color(Qt::blue))
            ->setWhiteInkSettings(white(true));
        // The box ends at 38 + 10 = 48 mm, inside the turned height of 50 mm but past the 30 mm of
        // the unturned label.
        addBox(*model, mm(20).pt(), mm(38).pt(), mm(8).pt(), mm(10).pt(),
            spotNode(spot("PANTONE", "185 C"), Qt::red));
        SeparationPreviewDialog dialog(model.get());
        QCOMPARE(dialog.layers().size(), 2);
        // The plate keeps the 50 x 30 mm orientation of the label although the design on it is
        // turned.
        QCOMPARE(
            summary(dialog), QStringLiteral("White - Generated white ink mask - 283 x 170 px at 144 dpi"));

        QTemporaryDir dir;
        QString error;
        // Printed at the resolution of the preview, so that both images share one pixel grid.
        const QImage printed
            = printedSheet(*model, 1, SeparationPreviewDialog::previewDpi, dir.path(), &error);
        QVERIFY2(!printed.isNull(), qPrintable(error));
        // Cutting at half intensity turns antialiased edges into a plain yes or no, on the print
        // as on the masks.
        const QImage blue
            = pickPixels(printed, [](QRgb c) { return qBlue(c) > 128 && qRed(c) < 128 && qGreen(c) < 128; });
        const QImage red
            = pickPixels(printed, [](QRgb c) { return qRed(c) > 128 && qGreen(c) < 128 && qBlue(c) < 128; });
        // Two empty images would agree as well, so ink has to be found before the comparisons mean
        // anything.
        QVERIFY(inkedRect(blue).isValid() && inkedRect(red).isValid());
        const QImage whiteInk = pickPixels(dialog.layers().at(0).mask, [](QRgb c) { return qGray(c) > 127; });
        const QImage spotInk = pickPixels(dialog.layers().at(1).mask, [](QRgb c) { return qGray(c) > 127; });
        // Each pair is compared both ways, since one direction alone would accept a mask that
        // covers the print and more.
        QCOMPARE(strayPixels(blue, whiteInk), 0);
        QCOMPARE(strayPixels(whiteInk, blue), 0);
        QCOMPARE(strayPixels(red, spotInk), 0);
        QCOMPARE(strayPixels(spotInk, red), 0);
    }

    void nothingToShow()
    {
        // A null model is an accepted argument and has a message of its own, different from that
        // of a document without plates.
        SeparationPreviewDialog none(nullptr);
        QCOMPARE(summary(none), QStringLiteral("No label document is open."));
        QCOMPARE(none.findChild<QLabel *>("previewLabel")->text(), QStringLiteral("No separation selected"));
        auto model = document();
        addBox(*model, 0, 0, 10, 10);
        SeparationPreviewDialog plain(model.get());
        QCOMPARE(summary(plain),
            QStringLiteral("No white ink or spot/Pantone separation is currently used in this document."));
    }

    void tintedPicture()
    {
        QImage mask(3, 1, QImage::Format_Grayscale8);
        mask.scanLine(0)[0] = 0;
        mask.scanLine(0)[1] = 128;
        mask.scanLine(0)[2] = 255;
        // The invalid colour selects the default tint 30, 80, 160. At mask value 128 red falls by
        // (255 - 30) * 128 / 255 = 112 in whole numbers, which gives 143; 0 stays white and 255 is
        // the full tint.
        const QImage picture = SeparationPreviewDialog::composePreviewImage(mask, QColor());
        QCOMPARE(picture.pixelColor(0, 0), QColor(255, 255, 255));
        QCOMPARE(picture.pixelColor(1, 0), QColor(143, 168, 208));
        QCOMPARE(picture.pixelColor(2, 0), QColor(30, 80, 160));
        QVERIFY(!SeparationPreviewDialog::imageHasPixels(QImage()));
        QVERIFY(SeparationPreviewDialog::imageHasPixels(mask));
        // A mask of zeros counts as having no pixels, just like a null image, although it still
        // measures 3 x 1.
        mask.fill(0);
        QVERIFY(!SeparationPreviewDialog::imageHasPixels(mask));
    }

    void toolsCommand()
    {
        outputtest::Window window;
        window.ui.onExec(
            [](QDialog *dialog) { return qobject_cast<SeparationPreviewDialog *>(dialog) ? 1 : 0; });
        separationPreviewCommand(window.context());
        QCOMPARE(window.ui.kinds(), QStringList { "exec" });
        // With the model gone the command has to answer with an information message.
        window.model.reset();
        separationPreviewCommand(window.context());
        QCOMPARE(window.ui.messages(),
            QStringList { "Open or create a label document before previewing separations." });
        QCOMPARE(window.ui.calls.last().icon, QMessageBox::Information);
    }
};

QTEST_MAIN(TestSeparationPreview)
#include "tst_separationpreview.moc"
