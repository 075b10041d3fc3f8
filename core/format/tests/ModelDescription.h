/*
 * Turns a model into a list of strings: a few lines for the template, zones, groups, merge and
 * variables, then one line for each object in list order. The object line is built from parts
 * joined by "; ", and the small helpers for numbers, lengths, colours and images supply the
 * pieces. Nothing is kept between calls and the model is only read. The wording and the order of
 * the parts are a contract with the tests, which compare whole lines and also pick single parts
 * out by position.
 */
#pragma once

// A text description of everything a label project stores about a document, so that two
// documents can be compared line by line and a difference reads as what differs. Lengths and
// numbers are given with the six significant digits that the file keeps.

#include "merge/Merge.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/Variables.h"
#include "templates/Frame.h"

#include <QCryptographicHash>
#include <QImage>
#include <QStringList>

#include <algorithm>

namespace formattest {

using namespace quorvel::model;

// Format 'g' drops trailing zeros and may switch to an exponent, so 100.0 gives 100 and a cosine
// of 0.8660254 gives 0.866025.
inline QString num(double value)
{
    return QString::number(value, 'g', 6);
}

// Lengths are put in points whatever unit they were read in, so 0.5in and 12.7mm both read 36pt.
inline QString len(Distance d)
{
    return num(d.pt()) + QLatin1String("pt");
}

// A field colour shows its key and a plain one its value as eight hex digits, so 255 reads
// 0x000000ff. The spot part is added after either.
inline QString describeColor(const ColorNode &node)
{
    QString text = node.isField() ? QStringLiteral("field:%1").arg(node.key())
                                  : QStringLiteral("0x%1").arg(node.rgba(), 8, 16, QLatin1Char('0'));
    if (node.hasSpotColor()) {
        const SpotColor spot = node.spotColor();
        // One arg() call with all five values fills the places in a single pass, so a percent sign
        // in an ink name is not taken for a place.
        text += QStringLiteral(" spot[%1|%2|%3|%4|%5]")
                    .arg(spot.name, spot.library, spot.alternateColor.name(QColor::HexRgb),
                        num(spot.tintPercent),
                        spot.overprint ? QStringLiteral("overprint") : QStringLiteral("-"));
    }
    return text;
}

// Gives the size and the first 12 hex digits of a hash over the pixels.
inline QString describeImage(const QImage &image)
{
    if (image.isNull())
        return QStringLiteral("none");
    // One common pixel format comes first, since the same picture may be held in different formats
    // after decoding.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < argb.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(argb.constScanLine(y)), argb.width() * 4));
    return QStringLiteral("%1x%2 %3")
        .arg(argb.width())
        .arg(argb.height())
        .arg(QString::fromLatin1(hash.result().toHex().left(12)));
}

// The parts keep their positions: the attribute test takes part 5, the white ink, by counting from
// 0. A part for text, barcode or file is added at the end only where it applies.
inline QString describeObject(const ModelObject *o)
{
    QStringList f;
    f << QString::fromLatin1(o->metaObject()->className()).section(QLatin1String("::"), -1);
    f << QStringLiteral("at %1,%2 size %3x%4").arg(len(o->x0()), len(o->y0()), len(o->w()), len(o->h()));
    f << QStringLiteral("aspect %1 locked %2 visible %3 group %4")
             .arg(o->lockAspectRatio())
             .arg(o->isLocked())
             .arg(o->isVisible())
             .arg(o->groupId());
    const QTransform m = o->matrix();
    f << QStringLiteral("matrix %1 %2 %3 %4 %5 %6")
             .arg(num(m.m11()), num(m.m12()), num(m.m21()), num(m.m22()), num(m.dx()), num(m.dy()));
    f << QStringLiteral("shadow %1 %2,%3 %4 %5")
             .arg(o->shadow())
             .arg(len(o->shadowX()), len(o->shadowY()), num(o->shadowOpacity()),
                 describeColor(o->shadowColorNode()));
    const WhiteInkSettings w = o->whiteInkSettings();
    // The five flags run together as digits: 11010 means CMYK, white and underprint are on, mask
    // and exclusion off.
    f << QStringLiteral("white %1%2%3%4%5 %6 %7 %8")
             .arg(w.printCmyk)
             .arg(w.printWhite)
             .arg(w.mask)
             .arg(w.underprint)
             .arg(w.excludeUnderprint)
             .arg(num(w.density), len(w.spread), len(w.choke));
    f << QStringLiteral("line %1 %2 fill %3")
             .arg(len(o->lineWidth()), describeColor(o->lineColorNode()), describeColor(o->fillColorNode()));
    if (o->canText()) {
        f << QStringLiteral("text [%1]").arg(o->text());
        f << QStringLiteral("font %1 %2 w%3 i%4 u%5 %6")
                 .arg(o->fontFamily(), num(o->fontSize()))
                 .arg(int(o->fontWeight()))
                 .arg(o->fontItalicFlag())
                 .arg(o->fontUnderlineFlag())
                 .arg(describeColor(o->textColorNode()));
        f << QStringLiteral("align %1 %2 wrap %3 spacing %4 shrink %5")
                 .arg(int(o->textHAlign()))
                 .arg(int(o->textVAlign()))
                 .arg(int(o->textWrapMode()))
                 .arg(num(o->textLineSpacing()))
                 .arg(o->textAutoShrink());
    }
    if (o->isBarcodeObject()) {
        f << QStringLiteral("barcode [%1|%2] text %3 checksum %4 quiet %5 %6 data [%7] digits %8")
                 .arg(o->bcStyle().backendId(), o->bcStyle().id())
                 .arg(o->bcTextFlag())
                 .arg(o->bcChecksumFlag())
                 .arg(o->bcQuietZoneFlag())
                 .arg(describeColor(o->bcColorNode()), o->bcData())
                 .arg(o->bcFormatDigits());
    }
    const TextNode file = o->filenameNode();
    if (!file.data().isEmpty() || file.isField())
        f << QStringLiteral("file %1[%2] image %3 svg %4")
                 .arg(file.isField() ? QStringLiteral("field") : QStringLiteral("name"), file.data(),
                     describeImage(o->image()),
                     QString::fromLatin1(
                         QCryptographicHash::hash(o->svg(), QCryptographicHash::Sha1).toHex().left(12)));
    return f.join(QLatin1String("; "));
}

// The template and the merge are dereferenced unchecked, so the model must have both; the frame
// may be null.
inline QStringList describe(const Model *model)
{
    QStringList out;
    const Template *t = model->tmplate();
    out << QStringLiteral("template %1 %2 page %3x%4")
               .arg(t->brand(), t->part(), len(t->pageWidth()), len(t->pageHeight()));
    if (const Frame *frame = t->frame())
        out << QStringLiteral("frame %1x%2 labels %3")
                   .arg(len(frame->w()), len(frame->h()))
                   .arg(frame->nLabels());
    out << QStringLiteral("rotate %1").arg(model->rotate());
    out << QStringLiteral("zones %1 %2 %3")
               .arg(len(model->prepressBleed()), len(model->prepressMargin()), len(model->prepressSafety()));
    // Sorted so that the lines do not depend on the order in which the container hands out its
    // keys.
    QList<int> ids = model->groupDisplayNames().keys();
    std::sort(ids.begin(), ids.end());
    for (int id : ids)
        out << QStringLiteral("group %1 [%2]").arg(id).arg(model->groupDisplayName(id));
    out << QStringLiteral("merge %1 [%2] records %3")
               .arg(model->merge()->id(), model->merge()->source())
               .arg(model->merge()->recordList().size());
    for (const Variable &v : *model->constVariables())
        out << QStringLiteral("variable %1 %2 [%3] %4 [%5]")
                   .arg(Variable::typeToIdString(v.type()), v.name(), v.initialValue(),
                       Variable::incrementToIdString(v.increment()), v.stepSize());
    for (const ModelObject *object : model->objectList())
        out << describeObject(object);
    return out;
}

} // namespace formattest
