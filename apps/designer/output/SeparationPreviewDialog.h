#pragma once

#include "output/SeparationLayer.h"

#include <QDialog>
#include <QList>

class QLabel;
class QListWidget;

namespace quorvel {

namespace model {
class Model;
}

// Which prepress separations the label produces before any export: the generated white plate and
// one plate per spot colour, each shown as a tinted picture of its mask at 144 dpi. Reads the
// document once per rebuild; Refresh rebuilds.
class SeparationPreviewDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int previewDpi = 144;

    SeparationPreviewDialog(model::Model *model, QWidget *parent = nullptr);

    const QList<SeparationLayer> &layers() const { return mLayers; }

    // False for a null image; else whether any pixel, as 8-bit gray, is above 0.
    static bool imageHasPixels(const QImage &image);
    // White where the mask is 0, blending to the ink colour at full coverage.
    static QImage composePreviewImage(const QImage &mask, const QColor &color);

public slots:
    void rebuildLayers();
    void updatePreview();

private:
    model::Model *mModel;
    QList<SeparationLayer> mLayers;
    QListWidget *mLayerList;
    QLabel *mPreviewLabel;
    QLabel *mSummaryLabel;
};

} // namespace quorvel
