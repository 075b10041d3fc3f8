/*
 * Builds a one-label template from a catalogue entry and fills a document made from it with
 * starter objects. The layouts are a static table whose coordinates are millimetres from the
 * label's origin or from its width or height, so one row adapts to the document's size.
 * builtInLibraryTemplates() finds the layout by the entry's id, resolves each coordinate against
 * the document and hands the object to the matching add function. Both steps rely on the frame id
 * "0": the template is created with it, and the filling stops when the document has no such frame.
 */
#include "library/LibraryTemplates.h"

#include "library/LibraryCatalog.h"
#include "library/LibraryObjectBuilders.h"
#include "library/LibraryTexts_p.h"

#include "model/ColorNode.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelObject.h"
#include "model/ModelTextObject.h"
#include "templates/FrameRect.h"
#include "templates/Layout.h"
#include "templates/Template.h"

#include <QJsonArray>

namespace quorvel::library {

using model::Distance;

namespace {

const QColor Dark(31, 41, 51);
const QColor Secondary(85, 100, 115);
const QColor FrameLine(190, 204, 218);
const QColor ZoneLine(15, 143, 135);
const QColor ZoneFill(240, 249, 248);

// A coordinate of the starter tables: millimetres from the label's top-left corner, or from its
// width or height (W - 10 is { LabelW, -10 }).
struct Coord
{
    enum Ref { Abs, LabelW, LabelH };
    // The base to which mm is added; resolve() is the place that interprets it.
    Ref ref;
    double mm;
};

constexpr Coord fixedMm(double mm)
{
    return { Coord::Abs, mm };
}
// The tables pass negative values to stop short of the edge: on a label 60 mm wide, fromW(-10) is
// 50 mm. As a width, that leaves 5 mm on both sides of an object placed at x = 5.
constexpr Coord fromW(double mm)
{
    return { Coord::LabelW, mm };
}
constexpr Coord fromH(double mm)
{
    return { Coord::LabelH, mm };
}

// One table row for all three kinds. The fields are filled by position in text(), code() and the
// zone box row, so a field that is added or moved must be changed in all three places.
struct StarterObject
{
    enum Kind { Text, Barcode, ZoneBox };
    Kind kind;
    // The text (translated) or the barcode data (not translated).
    const char *content;
    QFont::Weight weight;
    // Picks the lighter text colour instead of the dark one. Read for texts only; barcodes are
    // drawn in the dark colour.
    bool secondary;
    bool centred;
    // Read for texts only; the other kinds pass 0.
    double fontSize;
    Coord x, y, w, h;
    // Marks the object to leave selected after filling. If several rows of a layout are marked,
    // the last one counts.
    bool selected;
    const char *styleId; // barcodes; the backend is always "zint"
    bool showText;
};

struct StarterLayout
{
    // Compared with the catalogue entry's "id" exactly, including case, so renaming an id in the
    // catalogue detaches its layout here.
    const char *id;
    QList<StarterObject> objects;
};

// Also the filler weight for barcodes and the zone box, where the weight is not read.
constexpr QFont::Weight N = QFont::Normal;
constexpr QFont::Weight D = QFont::DemiBold;
constexpr QFont::Weight B = QFont::Bold;

// Style and showText get neutral values because only the barcode branch reads them. A text is not
// selected unless its row asks for it.
StarterObject text(const char *content, QFont::Weight weight, bool secondary, bool centred, double size,
    Coord x, Coord y, Coord w, Coord h, bool selected = false)
{
    return { StarterObject::Text, content, weight, secondary, centred, size, x, y, w, h, selected, nullptr,
        false };
}

// A barcode row is always marked as selected, so a text that should win over it has to be marked
// too and stand later in the table.
StarterObject code(const char *data, const char *styleId, bool showText, Coord x, Coord y, Coord w, Coord h)
{
    return { StarterObject::Barcode, data, N, false, false, 0, x, y, w, h, true, styleId, showText };
}

const QList<StarterLayout> &starterLayouts()
{
    // Built once, on the first call, and kept until the program ends, so pointers into the list
    // stay valid. The texts are stored untranslated: QT_TRANSLATE_NOOP only registers them for
    // lupdate, and the lookup happens when the object is made. A text without the macro would not
    // be collected for translation.
    static const QList<StarterLayout> layouts = {
        { "warehouse-bin-60x30",
            {
                text(QT_TRANSLATE_NOOP("quorvel::MainWindow", "ZONE"), B, true, false, 7, fixedMm(5),
                    fixedMm(5), fixedMm(18), fixedMm(8)),
                text(QT_TRANSLATE_NOOP("quorvel::MainWindow", "${ZONE}"), B, false, true, 14, fixedMm(25),
                    fixedMm(4), fromW(-30), fixedMm(10)),
                code("${LOCATION_CODE}", "code128", false, fixedMm(6), fromH(-14), fromW(-12), fixedMm(9)),
            } },
        { "food-ingredients-80x50",
            {
                text(QT_TRANSLATE_NOOP("quorvel::MainWindow", "${PRODUCT_NAME}"), B, false, false, 9,
                    fixedMm(5), fixedMm(4.5), fromW(-10), fixedMm(6)),
                text(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Ingredients: ${INGREDIENTS}"), N, true, false,
                    5.8, fixedMm(5), fixedMm(12), fromW(-10), fixedMm(12)),
                text(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Allergens: ${ALLERGENS}"), D, false, false, 6,
                    fixedMm(5), fixedMm(25), fromW(-10), fixedMm(6)),
                text(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Lot ${LOT}  Exp ${EXPIRY}"), N, true, false,
                    5.8, fixedMm(5), fixedMm(33), fromW(-32), fixedMm(6)),
                code("123456789012", "ean", true, fromW(-24), fromH(-15), fixedMm(20), fixedMm(10)),
            } },
        { "food-front-60x40",
            {
                text(QT_TRANSLATE_NOOP("quorvel::MainWindow", "${BRAND}"), D, true, true, 8.5, fixedMm(5),
                    fixedMm(7), fromW(-10), fixedMm(7)),
                text(QT_TRANSLATE_NOOP("quorvel::MainWindow", "${PRODUCT_NAME}"), B, false, true, 13,
                    fixedMm(5), fixedMm(16), fromW(-10), fixedMm(12)),
                text(QT_TRANSLATE_NOOP("quorvel::MainWindow", "${NET_WEIGHT}"), N, true, true, 7, fixedMm(5),
                    fromH(-10), fromW(-10), fixedMm(5), true),
            } },
        { "logistics-gs1-100x150",
            {
                text(QT_TRANSLATE_NOOP("quorvel::MainWindow", "SHIP TO: ${RECIPIENT}"), B, false, false, 10,
                    fixedMm(6), fixedMm(6), fromW(-12), fixedMm(8)),
                text(QT_TRANSLATE_NOOP("quorvel::MainWindow",
                         "${ADDRESS_LINE_1}\n${ADDRESS_LINE_2}\n${POSTAL_CODE} ${CITY}"),
                    N, true, false, 7, fixedMm(6), fixedMm(17), fromW(-12), fixedMm(18)),
                text(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Route: ${ROUTE}"), B, false, true, 12,
                    fixedMm(6), fixedMm(41), fromW(-12), fixedMm(10)),
                code("[00]${SSCC}", "gs1-128", false, fixedMm(8), fromH(-42), fromW(-16), fixedMm(20)),
                text(QT_TRANSLATE_NOOP("quorvel::MainWindow", "(00) ${SSCC}"), D, false, true, 8, fixedMm(8),
                    fromH(-20), fromW(-16), fixedMm(7)),
            } },
        { "medical-udi-50x25",
            {
                code("[01]${GTIN}[10]${LOT}[17]${EXPIRY}", "dmtx", false, fixedMm(5), fixedMm(6), fixedMm(12),
                    fixedMm(12)),
                text(QT_TRANSLATE_NOOP("quorvel::MainWindow", "${DEVICE_NAME}"), B, false, false, 7,
                    fixedMm(20), fixedMm(5), fromW(-25), fixedMm(6)),
                text(QT_TRANSLATE_NOOP("quorvel::MainWindow", "(01) ${GTIN}\n(10) ${LOT}  (17) ${EXPIRY}"), N,
                    true, false, 5, fixedMm(20), fixedMm(12), fromW(-25), fixedMm(10)),
            } },
        { "oki-white-underprint-90x60",
            {
                text(QT_TRANSLATE_NOOP("quorvel::MainWindow", "${PRODUCT_NAME}"), B, false, true, 11,
                    fixedMm(6), fixedMm(6), fromW(-12), fixedMm(8)),
                { StarterObject::ZoneBox, nullptr, N, false, false, 0, fixedMm(11), fixedMm(17), fromW(-22),
                    fixedMm(24), false, nullptr, false },
                text(QT_TRANSLATE_NOOP("quorvel::MainWindow", "CMYK artwork\nWhite underprint area"), D,
                    false, true, 8, fixedMm(13), fixedMm(22), fromW(-26), fixedMm(12), true),
            } },
    };
    return layouts;
}

// Used for positions and sizes alike. For the bin layout on a 60 x 30 mm label, the barcode gets x
// = 6, y = 30 - 14 = 16, width 60 - 12 = 48 and height 9, so its lower edge lies at 25 mm.
Distance resolve(const Coord &c, Distance w, Distance h)
{
    switch (c.ref) {
    case Coord::LabelW:
        return w + libraryMm(c.mm);
    case Coord::LabelH:
        return h + libraryMm(c.mm);
    default:
        return libraryMm(c.mm);
    }
}

} // namespace

model::Template libraryTemplateFromEntry(const QJsonObject &entry)
{
    // Has to come first: the two array elements below are read without a check of their own.
    if (!libraryEntryHasPageSize(entry))
        return model::Template();
    const QJsonArray size = entry.value(QStringLiteral("pageSizeMm")).toArray();
    const Distance w = libraryMm(size.at(0).toDouble());
    const Distance h = libraryMm(size.at(1).toDouble());
    const QJsonValue idValue = entry.value(QStringLiteral("id"));
    const QJsonValue nameValue = entry.value(QStringLiteral("name"));
    // The part name falls back to a fixed text when "id" is not a string, and the description
    // below falls back to the part, so neither depends on the entry being complete.
    const QString part = idValue.isString() ? idValue.toString() : QStringLiteral("library-template");
    const QString description = nameValue.isString() ? nameValue.toString() : part;

    // The library's context spelled out: lupdate cannot follow the class through this file's
    // qualified names and would file the text under no context.
    const QString brand = QCoreApplication::translate("quorvel::MainWindow", "TALV Library");
    model::Template tmplate(brand, part, description, part + QStringLiteral("-paper"), w, h, w,
        QString(), false);
    // The frame covers the whole page. Its id must stay "0", since the starter objects and the
    // version snapshot look the frame up by that id.
    model::FrameRect frame(w, h, Distance::pt(0), Distance::pt(0), Distance::pt(0), QStringLiteral("0"));
    // A single label at the page origin, with steps of one full label width and height.
    frame.addLayout(model::Layout(1, 1, Distance::pt(0), Distance::pt(0), w, h));
    tmplate.addFrame(frame);
    tmplate.addCategory(QStringLiteral("label"));
    tmplate.addCategory(QStringLiteral("rectangle-label"));
    return tmplate;
}

void builtInLibraryTemplates(model::Model *model, const QJsonObject &entry)
{
    // Tested before anything is changed, so a document without the frame keeps its objects and its
    // selection.
    if (!model || !model->frame(QStringLiteral("0")))
        return;
    const QString id = entry.value(QStringLiteral("id")).toString();
    // The size comes from the document, not from the entry's "pageSizeMm", so the layout follows
    // the label it is put on.
    const Distance w = model->w();
    const Distance h = model->h();

    // Clears the earlier selection, so that the object chosen at the end is not added to it.
    model->unselectAll();
    // Inset by 3 mm on every side, hence 6 mm off each dimension: a 60 x 30 mm label gets a box of
    // 54 x 24 mm. It is added before the layout is looked up, so an entry with an unknown id still
    // gets it.
    addLibraryBoxObject(model, libraryMm(3), libraryMm(3), w - libraryMm(6), h - libraryMm(6), false, 0.6,
        model::ColorNode(FrameLine), model::ColorNode(QColor(255, 255, 255)));

    const StarterLayout *layout = nullptr;
    for (const StarterLayout &candidate : starterLayouts()) {
        if (id == QLatin1String(candidate.id))
            layout = &candidate;
    }
    if (!layout)
        return;

    model::ModelObject *toSelect = nullptr;
    // Objects are added in table order. The zone box therefore stands before the text that lies on
    // it.
    for (const StarterObject &o : layout->objects) {
        const Distance x = resolve(o.x, w, h);
        const Distance y = resolve(o.y, w, h);
        const Distance ow = resolve(o.w, w, h);
        const Distance oh = resolve(o.h, w, h);
        model::ModelObject *made = nullptr;
        switch (o.kind) {
        case StarterObject::Text:
            // The translation is looked up now, in the context under which the table registered
            // the text. Placeholders such as ${LOT} are part of the source text, so a translation
            // has to keep them unchanged.
            made = addLibraryTextObject(model, LibraryTexts::tr(o.content), o.weight,
                model::ColorNode(o.secondary ? Secondary : Dark), o.centred ? Qt::AlignCenter : Qt::AlignLeft,
                x, y, ow, oh, o.fontSize);
            break;
        case StarterObject::Barcode:
            // The data is passed on without translation, because identifiers such as [01] and the
            // variable names must be the same in every language.
            made = addLibraryBarcodeObject(model, model::ColorNode(Dark), QStringLiteral("zint"),
                QString::fromLatin1(o.styleId), QString::fromLatin1(o.content), o.showText, x, y, ow, oh);
            break;
        case StarterObject::ZoneBox:
            made = addLibraryBoxObject(
                model, x, y, ow, oh, false, 1.2, model::ColorNode(ZoneLine), model::ColorNode(ZoneFill));
            break;
        }
        // A barcode that the registry lacks leaves the layout without a selection.
        if (o.selected)
            toSelect = made;
    }
    // Selected after the loop, once the whole layout exists, so that the last marked row decides.
    if (toSelect)
        model->selectObject(toSelect);
}

} // namespace quorvel::library
