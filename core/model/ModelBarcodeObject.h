#pragma once

#include "barcode/Style.h"
#include "model/ColorNode.h"
#include "model/ModelObject.h"
#include "model/RawText.h"

#include <QPainterPath>

#include <memory>

namespace brekode {
class Barcode;
}

namespace quorvel::model {

// A barcode of a registry style whose data may hold merge fields. Its rectangle always takes
// the size the encoder reports for the requested size. The editor shows a placeholder where no
// real symbol can be shown; output encodes the record's data afresh and draws nothing at all
// when that fails, reporting why through outputProblem().
class ModelBarcodeObject : public ModelObject
{
    Q_OBJECT

public:
    ModelBarcodeObject();
    ModelBarcodeObject(Distance x0, Distance y0, Distance w, Distance h, bool lockAspectRatio,
        const barcode::Style &style, bool textFlag, bool checksumFlag, const QString &data,
        const ColorNode &colorNode, const QTransform &matrix, bool quietZoneFlag = true);
    explicit ModelBarcodeObject(const ModelBarcodeObject *object);
    ~ModelBarcodeObject() override;

    ModelObject *clone() const override;

    QString bcData() const override;
    void setBcData(const QString &value) override;
    bool bcTextFlag() const override;
    void setBcTextFlag(bool value) override;
    bool bcChecksumFlag() const override;
    void setBcChecksumFlag(bool value) override;
    bool bcQuietZoneFlag() const override;
    void setBcQuietZoneFlag(bool value) override;
    ColorNode bcColorNode() const override;
    void setBcColorNode(const ColorNode &value) override;
    barcode::Style bcStyle() const override;
    void setBcStyle(const barcode::Style &value) override;
    int bcFormatDigits() const override;
    void setBcFormatDigits(int value) override;

    bool isBarcodeObject() const override;

    // False when this build has no encoder for the style. Such a style is kept with its ids, so
    // that a project written back keeps it; it draws only a placeholder in the editor.
    bool isStyleAvailable() const;
    // The registered style of the ids, or, when this build has none, a style that carries just
    // the two ids (for readers, so that an unknown style survives a save).
    static barcode::Style lookupStyle(const QString &backendId, const QString &id);

    void drawShadow(QPainter *painter, bool inEditor, const merge::Record &record,
        const Variables &variables) const override;
    void drawObject(QPainter *painter, bool inEditor, const merge::Record &record,
        const Variables &variables) const override;
    // The output symbol with every module a whole number of the grid's dots, laid out from the
    // object's corner (brekode::DotGridRenderer).
    void drawObjectOnDots(QPainter *painter, const merge::Record &record, const Variables &variables,
        const DotGrid &dotGrid) const override;
    QPainterPath hoverPath(double scale) const override;
    // "Unknown barcode style ...", "No barcode data" or "Invalid barcode data ..." when output
    // draws no symbol for the record; empty when it draws one.
    QString outputProblem(const merge::Record &record, const Variables &variables) const override;

protected:
    void sizeUpdated() override;

private:
    void update();
    void adoptSize(Distance w, Distance h);
    brekode::Barcode *createEncoder() const;
    // Encodes the record's data for output, or finds why it cannot be.
    void prepareOutput(const merge::Record &record, const Variables &variables) const;
    void drawPlaceHolder(QPainter *painter, const QColor &color, const QString &text) const;

    barcode::Style mBcStyle;
    bool mBcTextFlag = false;
    bool mBcChecksumFlag = false;
    bool mBcQuietZoneFlag = true;
    int mBcFormatDigits = 0;
    RawText mBcData;
    ColorNode mBcColorNode;

    std::unique_ptr<brekode::Barcode> mEditorBarcode;
    std::unique_ptr<brekode::Barcode> mSampleBarcode;
    QPainterPath mHoverPath;
    bool mAdoptingSize = false;
    QString mWarnedStyle; // full id of the last unavailable style warned about

    // The last output encoding, valid until the next update().
    mutable bool mOutputValid = false;
    mutable QString mOutputData;
    mutable std::shared_ptr<const brekode::Barcode> mOutputBarcode;
    mutable QString mOutputProblem; // why the last output encoding drew no symbol
};

} // namespace quorvel::model
