/*
 * Shows the ink plates of a label one at a time as tinted pictures. rebuildLayers() renders the
 * white mask and the spot colour masks into mLayers and adds one list row for each, in the same
 * order. updatePreview() uses the current row as an index into mLayers, so list and layers have to
 * be changed together. The constructor does the first rebuild, and the Refresh button repeats it;
 * edits made to the document in between do not show by themselves.
 */
#include "SeparationPreviewDialog.h"

#include "prepress/SeparationRenderer.h"
#include "prepress/WhiteInkMaskRenderer.h"

#include "model/Model.h"
#include "templates/Frame.h"

#include "widgets/PlainText.h"
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// Slightly darker than white, because a pure white ink could not be told from the white ground
// that composePreviewImage() paints.
const QColor whiteLayerColor(235, 238, 245);
const QColor fallbackInk(30, 80, 160);

} // namespace

SeparationPreviewDialog::SeparationPreviewDialog(model::Model *model, QWidget *parent)
    : QDialog(parent)
    , mModel(model)
{
    setWindowTitle(tr("Separations Preview"));
    resize(1040, 740);
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    layout->addLayout(row, 1);

    mLayerList = new QListWidget(this);
    mLayerList->setObjectName(QStringLiteral("layerList"));
    mLayerList->setMinimumWidth(280);
    mLayerList->setUniformItemSizes(true);
    row->addWidget(mLayerList, 0);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    mPreviewLabel = new QLabel(scroll);
    mPreviewLabel->setObjectName(QStringLiteral("previewLabel"));
    mPreviewLabel->setAlignment(Qt::AlignCenter);
    mPreviewLabel->setMinimumSize(420, 320);
    mPreviewLabel->setStyleSheet(
        QStringLiteral("QLabel { background: #f5f7f9; border: 1px solid #cfd8e3; }"));
    scroll->setWidget(mPreviewLabel);
    row->addWidget(scroll, 1);

    mSummaryLabel = new QLabel(this);
    mSummaryLabel->setObjectName(QStringLiteral("summaryLabel"));
    mSummaryLabel->setWordWrap(true);
    layout->addWidget(mSummaryLabel);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *refresh = buttons->addButton(tr("Refresh"), QDialogButtonBox::ActionRole);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    layout->addWidget(buttons);
    connect(refresh, &QPushButton::clicked, this, &SeparationPreviewDialog::rebuildLayers);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(mLayerList, &QListWidget::currentRowChanged, this, &SeparationPreviewDialog::updatePreview);

    // Comes after the widgets are created, since the rebuild writes to the list and to both
    // labels.
    rebuildLayers();
    // Names and values in it come from records, files and plug-ins.
    showLabelsAsPlainText(this);
}

bool SeparationPreviewDialog::imageHasPixels(const QImage &image)
{
    if (image.isNull())
        return false;
    // The conversion gives one byte per pixel whatever format came in, which is what lets the loop
    // read line[x] directly.
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < gray.height(); ++y) {
        // QImage pads its rows to 32-bit boundaries, so each row is fetched by number instead of
        // reading on from the end of the last one.
        const uchar *line = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x) {
            if (line[x] != 0)
                return true;
        }
    }
    return false;
}

QImage SeparationPreviewDialog::composePreviewImage(const QImage &mask, const QColor &color)
{
    const QImage gray = mask.convertToFormat(QImage::Format_Grayscale8);
    QImage picture(gray.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    // An invalid colour would read as black, so a spot colour without a usable one is shown in the
    // fallback blue.
    const QColor ink = color.isValid() ? color : fallbackInk;
    const int inkRed = ink.red();
    const int inkGreen = ink.green();
    const int inkBlue = ink.blue();
    for (int y = 0; y < gray.height(); ++y) {
        const uchar *in = gray.constScanLine(y);
        auto *out = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < gray.width(); ++x) {
            const int v = in[x];
            // The picture was filled with white beforehand, so pixels without ink are already
            // right.
            if (v == 0)
                continue;
            // Blends from white to the ink in whole numbers. With red 30 and v 128, 225 * 128 /
            // 255 is 112, which gives 143; v 255 gives exactly 30. The result is opaque, so it can
            // be stored in the premultiplied format as it is.
            out[x] = qRgb(255 - (255 - inkRed) * v / 255, 255 - (255 - inkGreen) * v / 255,
                255 - (255 - inkBlue) * v / 255);
        }
    }
    return picture;
}

void SeparationPreviewDialog::rebuildLayers()
{
    mLayers.clear();
    {
        // The list is refilled below; its row changes must not paint half-built layers.
        const QSignalBlocker blocker(mLayerList);
        mLayerList->clear();
    }
    const model::Frame *frame = mModel ? mModel->frame(QStringLiteral("0")) : nullptr;
    if (!frame) {
        mSummaryLabel->setText(tr("No label document is open."));
        // With mLayers empty this clears the picture and returns early, so the summary set above
        // stays.
        updatePreview();
        return;
    }
    // The plates of the label as it prints, a rotated document's design turned onto it.
    const QImage white = model::WhiteInkMaskRenderer::renderPrintedLabelMask(*mModel, previewDpi);
    // A white plate without any ink is left out, whereas the spot separations below are listed
    // even if their masks are blank.
    if (imageHasPixels(white))
        mLayers.append({ tr("White"), tr("Generated white ink mask"), whiteLayerColor, white });

    const QList<model::SpotColor> spots = model::SeparationRenderer::collectSpotColors(*mModel);
    const QList<model::SpotSeparation> separations
        = model::SeparationRenderer::renderPrintedLabelSeparations(*mModel, spots, previewDpi);
    for (const model::SpotSeparation &separation : separations) {
        const model::SpotColor &spot = separation.spotColor;
        const QString library = spot.library.trimmed().isEmpty() ? tr("Spot") : spot.library.trimmed();
        // Formatted without decimals, so 37.6 reads "38% tint".
        const QString tint = tr("%1% tint").arg(spot.tintPercent, 0, 'f', 0);
        mLayers.append(
            { spot.name.trimmed(), tr("%1 / %2").arg(library, tint), spot.alternateColor, separation.mask });
    }

    {
        const QSignalBlocker blocker(mLayerList);
        for (const SeparationLayer &layer : std::as_const(mLayers)) {
            // Giving the list as parent appends the item, so row n stands for mLayers.at(n).
            auto *item = new QListWidgetItem(layer.name, mLayerList);
            item->setToolTip(plainToolTip(layer.description));
            item->setData(Qt::DecorationRole, layer.color);
        }
    }
    if (mLayers.isEmpty())
        mSummaryLabel->setText(
            tr("No white ink or spot/Pantone separation is currently used in this document."));
    else
        mLayerList->setCurrentRow(0);
    // Selecting row 0 may already have drawn the preview through the signal. This call covers the
    // cases where the row did not change, such as an empty list.
    updatePreview();
}

void SeparationPreviewDialog::updatePreview()
{
    const int row = mLayerList->currentRow();
    if (row < 0 || row >= mLayers.size()) {
        mPreviewLabel->setPixmap(QPixmap());
        mPreviewLabel->setText(tr("No separation selected"));
        return;
    }
    const SeparationLayer &layer = mLayers.at(row);
    QImage picture = composePreviewImage(layer.mask, layer.color);
    // Pictures are only ever made smaller: 1840 x 680 becomes 920 x 340, and a small one keeps its
    // size. The summary still gives the size of the full mask.
    if (picture.width() > 920 || picture.height() > 680)
        picture = picture.scaled(920, 680, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    mPreviewLabel->setText(QString());
    mPreviewLabel->setPixmap(QPixmap::fromImage(picture));
    // All places are filled in a single arg() call, so a percent sign within a layer's name or
    // description is not taken for a placeholder.
    mSummaryLabel->setText(tr("%1 - %2 - %3 x %4 px at %5 dpi")
                               .arg(layer.name, layer.description, QString::number(layer.mask.width()),
                                   QString::number(layer.mask.height()), QString::number(previewDpi)));
}

} // namespace quorvel
