#include "library/LibraryAssets.h"

#include "library/LibraryCatalog.h"
#include "library/LibraryHost.h"
#include "library/LibraryObjectBuilders.h"
#include "library/LibraryTexts_p.h"
#include "library/LibraryUi.h"

#include "barcode/Backends.h"
#include "brekode/Barcode.h"
#include "brekode/Factory.h"
#include "editor/UndoRedoModel.h"
#include "format/XmlLabelParser.h"
#include "model/ColorNode.h"
#include "model/IncomingObjects.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelObject.h"
#include "model/ModelTextObject.h"
#include "output/ImportCommands.h"
#include "templates/Frame.h"

#include <talv/plugins/ImportedAsset.h>

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace quorvel::library {

using model::Distance;

namespace {

const QColor Dark(0x1f, 0x29, 0x33);
const QColor Grey(0x55, 0x64, 0x73);
const QColor Light(0xbe, 0xcc, 0xda);
const QColor White(0xff, 0xff, 0xff);
const QColor Descriptive(0x20, 0x2d, 0x3a);

struct Pictogram
{
    const char *id;
    const char *caption;
    const char *drawing;
};

const Pictogram Pictograms[] = {
    { "fragile", "FRAGILE",
        "<path d='M32 7 L58 52 H6 Z' fill='none' stroke='#1f2933' stroke-width='4'/>"
        "<path d='M32 22 V37' stroke='#1f2933' stroke-width='4' stroke-linecap='round'/>"
        "<circle cx='32' cy='45' r='2.7' fill='#1f2933'/>" },
    { "keep-dry", "KEEP DRY",
        "<path d='M20 48 C12 39 18 26 32 12 C46 26 52 39 44 48 C38 55 26 55 20 48 Z' fill='none' "
        "stroke='#1f2933' stroke-width='4'/>"
        "<line x1='14' y1='14' x2='50' y2='50' stroke='#0f8f87' stroke-width='4' stroke-linecap='round'/>" },
    { "recyclable", "RECYCLE",
        "<path d='M24 17 L32 9 L40 17' fill='none' stroke='#1f2933' stroke-width='4' stroke-linecap='round' "
        "stroke-linejoin='round'/>"
        "<path d='M32 10 V24' fill='none' stroke='#1f2933' stroke-width='4' stroke-linecap='round'/>"
        "<path d='M46 31 L57 35 L50 44' fill='none' stroke='#1f2933' stroke-width='4' stroke-linecap='round' "
        "stroke-linejoin='round'/>"
        "<path d='M56 35 L44 42' fill='none' stroke='#1f2933' stroke-width='4' stroke-linecap='round'/>"
        "<path d='M18 42 L7 38 L14 29' fill='none' stroke='#1f2933' stroke-width='4' stroke-linecap='round' "
        "stroke-linejoin='round'/>"
        "<path d='M8 38 L20 31' fill='none' stroke='#1f2933' stroke-width='4' stroke-linecap='round'/>" },
};

// A length of a block row: millimetres, or millimetres added to the block width w0.
struct BlockLength
{
    bool fromBlockWidth;
    double mm;
};

constexpr BlockLength fixedLength(double mm)
{
    return { false, mm };
}
constexpr BlockLength blockWidth(double mm)
{
    return { true, mm };
}

struct BlockObject
{
    enum Kind { Text, Barcode, Box };
    Kind kind;
    const char *content; // text (translated) or barcode data
    double x, y;
    BlockLength w;
    double h;
    double fontSize;
    QFont::Weight weight;
    bool grey;
    bool centred;
    const char *styleId; // barcodes, backend "zint"
    bool lockAspect; // boxes
    double lineWidth; // boxes
    const char *widest = nullptr; // barcodes: the data of the widest symbol their fields give
};

struct BlockRow
{
    BlockObject object;
    // Drawn in place of a barcode whose style is not available.
    QList<BlockObject> placeholder;
};

struct LayoutBlock
{
    const char *id;
    double heightMm;
    QList<BlockRow> rows;
};

BlockObject text(const char *content, double x, double y, BlockLength w, double h, double size,
    QFont::Weight weight, bool grey, bool centred = false)
{
    return { BlockObject::Text, content, x, y, w, h, size, weight, grey, centred, nullptr, false, 0 };
}

BlockObject code(
    const char *data, const char *styleId, double x, double y, BlockLength w, double h, const char *widest)
{
    return { BlockObject::Barcode, data, x, y, w, h, 0, QFont::Normal, false, false, styleId, false, 0,
        widest };
}

BlockObject box(double x, double y, BlockLength w, double h, bool lockAspect, double lineWidth)
{
    return { BlockObject::Box, nullptr, x, y, w, h, 0, QFont::Normal, false, false, nullptr, lockAspect,
        lineWidth };
}

const QList<LayoutBlock> &layoutBlocks()
{
    static const QList<LayoutBlock> blocks = {
        { "allergen-block", 28,
            {
                { text(QT_TRANSLATE_NOOP("quorvel::MainWindow", "ALLERGENS"), 3, 2, blockWidth(-6), 6, 8.5,
                      QFont::Bold, false),
                    {} },
                { text(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Contains: ${ALLERGENS}"), 3, 9,
                      blockWidth(-6), 8, 7.5, QFont::DemiBold, true),
                    {} },
                { text(QT_TRANSLATE_NOOP("quorvel::MainWindow", "May contain traces of: ${MAY_CONTAIN}"), 3,
                      18, blockWidth(-6), 7, 6.8, QFont::Normal, true),
                    {} },
            } },
        { "udi-block", 28,
            {
                // The longest lot GS1 allows, of letters and digits.
                { code("[01]${GTIN}[10]${LOT}[17]${EXPIRY}", "dmtx", 3, 5, fixedLength(16), 16,
                      "[01]09501101530003[10]Lot0123456789abcdefg[17]271231"),
                    { box(3, 5, fixedLength(16), 16, true, 1),
                        text(QT_TRANSLATE_NOOP("quorvel::MainWindow", "DM"), 3, 5, fixedLength(16), 16, 8.0,
                            QFont::Bold, false, true) } },
                { text(QT_TRANSLATE_NOOP("quorvel::MainWindow", "UDI DEVICE IDENTIFIER"), 22, 3,
                      blockWidth(-25), 6, 7.5, QFont::Bold, false),
                    {} },
                { text(QT_TRANSLATE_NOOP("quorvel::MainWindow", "(01) ${GTIN}"), 22, 10, blockWidth(-25), 6,
                      7.0, QFont::DemiBold, true),
                    {} },
                { text(QT_TRANSLATE_NOOP("quorvel::MainWindow", "(10) ${LOT}  (17) ${EXPIRY}"), 22, 17,
                      blockWidth(-25), 7, 6.6, QFont::Normal, true),
                    {} },
            } },
        { "gs1-hri-block", 34,
            {
                { text(QT_TRANSLATE_NOOP("quorvel::MainWindow", "GS1 HUMAN READABLE INTERPRETATION"), 3, 2,
                      blockWidth(-6), 6, 7.5, QFont::Bold, false),
                    {} },
                { code("[00]${SSCC}", "gs1-128", 3, 9, blockWidth(-6), 11, "[00]340123451234567895"),
                    { box(3, 10, blockWidth(-6), 9, false, 0.8),
                        text(QT_TRANSLATE_NOOP("quorvel::MainWindow", "(00) ${SSCC}"), 4.5, 10.5,
                            blockWidth(-9), 8, 8.0, QFont::DemiBold, false, true) } },
                { text(QT_TRANSLATE_NOOP("quorvel::MainWindow", "(10) ${LOT}"), 3, 21, blockWidth(-6), 5, 6.5,
                      QFont::Normal, true),
                    {} },
                { text(QT_TRANSLATE_NOOP("quorvel::MainWindow", "(37) ${COUNT}  (15) ${BEST_BEFORE}"), 3, 27,
                      blockWidth(-6), 5, 6.5, QFont::Normal, true),
                    {} },
            } },
    };
    return blocks;
}

const LayoutBlock *findBlock(const QString &id)
{
    for (const LayoutBlock &block : layoutBlocks()) {
        if (id == QLatin1String(block.id))
            return &block;
    }
    return nullptr;
}

// A block is laid out for a width of 0.78 of the label, but never narrower than leaves each of
// its objects this much; a block larger than the label is scaled down to fit, and refused when
// that would take its texts below half their size.
constexpr double MinBlockObjectMm = 25;
constexpr double MinBlockScale = 0.5;
// The share of the label a scaled block takes.
constexpr double FittedBlockShare = 0.96;
// The narrowest bar a label printer prints so that scanners read it: 2 dots of a 203 dpi head.
constexpr double MinPrintableModuleMm = 2 * 25.4 / 203;
// A module a little under that still prints on 2 whole dots (the printer rounds each module to
// whole dots), and its barcode then widens by no more than the room the block leaves free.
constexpr double MinAcceptedModuleMm = MinPrintableModuleMm * FittedBlockShare;

struct BlockPlacement
{
    double scale; // applied to every length and font size of the block
    Distance x0, y0; // where the scaled block lies on the label
    Distance w0; // the block width it is laid out for, before scaling
    Distance minimumW, minimumH; // the smallest label the block fits
};

BlockPlacement placeBlock(const LayoutBlock &block, Distance w, Distance h)
{
    double narrowest = 0;
    auto need = [&narrowest](const BlockObject &o) {
        narrowest
            = std::max(narrowest, o.w.fromBlockWidth ? MinBlockObjectMm - o.w.mm : o.x + o.w.mm);
    };
    for (const BlockRow &row : block.rows) {
        need(row.object);
        for (const BlockObject &stand : row.placeholder)
            need(stand);
    }
    BlockPlacement p;
    p.w0 = std::max(w * 0.78, libraryMm(narrowest));
    const Distance hb = libraryMm(block.heightMm);
    p.scale = 1;
    if (p.w0 > w || hb > h)
        p.scale = std::min(FittedBlockShare * (w / p.w0), FittedBlockShare * (h / hb));
    p.x0 = (w - p.w0 * p.scale) / 2;
    p.y0 = (h - hb * p.scale) / 2;
    p.minimumW = libraryMm(narrowest) * (MinBlockScale / FittedBlockShare);
    p.minimumH = hb * (MinBlockScale / FittedBlockShare);
    return p;
}

QRectF placedRect(const BlockObject &o, const BlockPlacement &p)
{
    const double s = p.scale;
    const Distance x = p.x0 + libraryMm(o.x) * s;
    const Distance y = p.y0 + libraryMm(o.y) * s;
    const Distance w = (o.w.fromBlockWidth ? p.w0 + libraryMm(o.w.mm) : libraryMm(o.w.mm)) * s;
    const Distance h = libraryMm(o.h) * s;
    return QRectF(x.pt(), y.pt(), w.pt(), h.pt());
}

// The narrowest module, in millimetres, of the block's barcodes as they print at this placement
// (built as addLibraryBarcodeObject makes them: check digit and quiet zones on, no text) with the
// widest data their fields give; infinite without a barcode that can be made.
double narrowestModuleMm(const LayoutBlock &block, const BlockPlacement &p)
{
    double narrowest = std::numeric_limits<double>::infinity();
    for (const BlockRow &row : block.rows) {
        const BlockObject &o = row.object;
        if (o.kind != BlockObject::Barcode || !o.widest)
            continue;
        const barcode::Style &style
            = barcode::Backends::style(QStringLiteral("zint"), QString::fromLatin1(o.styleId));
        if (!(style != barcode::Backends::defaultStyle()))
            continue;
        std::unique_ptr<brekode::Barcode> code(brekode::Factory::createBarcode(style.fullId().toStdString()));
        if (!code)
            continue;
        code->setChecksum(true);
        code->setShowText(false);
        code->setQuietZone(true);
        const QRectF rect = placedRect(o, p);
        code->build(o.widest, rect.width(), rect.height());
        for (const double module : { code->moduleWidth(), code->moduleHeight() }) {
            if (module > 0)
                narrowest = std::min(narrowest, Distance::pt(module).mm());
        }
    }
    return narrowest;
}

model::ModelObject *addBlockObject(model::Model *model, const BlockObject &o, const BlockPlacement &p)
{
    const QRectF rect = placedRect(o, p);
    const Distance x = Distance::pt(rect.x());
    const Distance y = Distance::pt(rect.y());
    const Distance w = Distance::pt(rect.width());
    const Distance h = Distance::pt(rect.height());
    const double s = p.scale;
    switch (o.kind) {
    case BlockObject::Text:
        return addLibraryTextObject(model, LibraryTexts::tr(o.content), o.weight,
            model::ColorNode(o.grey ? Grey : Dark), o.centred ? Qt::AlignCenter : Qt::AlignLeft, x, y, w, h,
            o.fontSize * s);
    case BlockObject::Barcode:
        return addLibraryBarcodeObject(model, model::ColorNode(Dark), QStringLiteral("zint"),
            QString::fromLatin1(o.styleId), QString::fromLatin1(o.content), false, x, y, w, h);
    case BlockObject::Box:
        return addLibraryBoxObject(model, x, y, w, h, o.lockAspect, o.lineWidth * s, model::ColorNode(Dark),
            model::ColorNode(White));
    }
    return nullptr;
}

void information(const LibraryHost &host, QWidget *parent, const QString &text, QMessageBox::Icon icon)
{
    host.dialogs().message(icon, parent, LibraryTexts::tr("Template & Asset Library"), text);
}

// The edit's undo step, and the gate's leave for it: false, with nothing to be changed, when
// there is no undo model or the gate refuses.
bool checkpoint(const LibraryHost &host, const QString &description)
{
    UndoRedoModel *undo = host.currentUndoRedoModel();
    return undo && undo->checkpoint(description);
}

} // namespace

QString libraryPictogramSvg(const QString &id)
{
    for (const Pictogram &p : Pictograms) {
        if (id != QLatin1String(p.id))
            continue;
        const QString frame = QStringLiteral("<svg xmlns='") + QStringLiteral("http://www.w3.org/2000/svg")
            + QStringLiteral(
                "' width='64mm' height='64mm' viewBox='0 0 64 64'><rect x='1.5' y='1.5' width='61' "
                "height='61' rx='6' fill='white' stroke='#c9d4df' stroke-width='3'/>%1<text x='32' "
                "y='59' text-anchor='middle' font-family='Arial, Helvetica, sans-serif' "
                "font-size='7' font-weight='700' fill='#1f2933'>%2</text></svg>");
        // One substitution pass, so markers inside the inserted texts stay as they are.
        return frame.arg(QString::fromLatin1(p.drawing), QString::fromLatin1(p.caption).toHtmlEscaped());
    }
    return QString();
}

bool isBuiltInPictogram(const QString &id)
{
    return !libraryPictogramSvg(id).isEmpty();
}

bool isBuiltInLayoutBlock(const QString &id)
{
    return findBlock(id) != nullptr;
}

QString layoutBlockRefusal(const model::Model *model, const QString &id)
{
    const LayoutBlock *block = findBlock(id);
    if (!block)
        return QString();
    const BlockPlacement p = placeBlock(*block, model->w(), model->h());
    const double module = narrowestModuleMm(*block, p);
    if (p.scale >= MinBlockScale && module >= MinAcceptedModuleMm)
        return QString();
    if (module >= MinAcceptedModuleMm)
        return LibraryTexts::tr("The label is too small for this layout block: it needs a label of at least "
                                "%1 x %2 mm.")
            .arg(std::ceil(p.minimumW.mm()))
            .arg(std::ceil(p.minimumH.mm()));

    // Shrunk with the block, its barcode would print too fine to scan: the narrowest label, at
    // the block's own height, on which its texts and its bars both print.
    const Distance h = std::max(model->h(), libraryMm(block->heightMm));
    const auto prints = [&](Distance w) {
        const BlockPlacement at = placeBlock(*block, w, h);
        return at.scale >= MinBlockScale && narrowestModuleMm(*block, at) >= MinAcceptedModuleMm;
    };
    // The label's own width may be enough at that height: the search starts from nothing.
    double low = 0;
    double high = std::max(model->w().mm(), 1.0);
    while (!prints(libraryMm(high)) && high < 100000)
        high *= 2;
    for (int i = 0; i < 40; ++i) {
        const double middle = (low + high) / 2;
        (prints(libraryMm(middle)) ? high : low) = middle;
    }
    // Bars just under the least one are not given as that figure itself.
    const QString least = QString::number(MinAcceptedModuleMm, 'f', 2);
    return LibraryTexts::tr("The label is too small for this layout block: it needs a label of at least "
                            "%1 x %2 mm, so that its barcode prints with bars of at least %3 mm, which a "
                            "203 dpi printer prints on 2 dots; here they would be %4 mm.")
        .arg(std::ceil(high - 1e-9))
        .arg(std::ceil(h.mm() - 1e-9))
        .arg(least)
        .arg(module, 0, 'f', QString::number(module, 'f', 2) == least ? 3 : 2);
}

bool addLibraryLayoutBlock(model::Model *model, const QString &id)
{
    const LayoutBlock *block = findBlock(id);
    if (!block || !layoutBlockRefusal(model, id).isEmpty())
        return false;
    const BlockPlacement p = placeBlock(*block, model->w(), model->h());

    model->unselectAll();
    model::ModelObject *last = addLibraryBoxObject(model, p.x0, p.y0, p.w0 * p.scale,
        libraryMm(block->heightMm) * p.scale, false, 1, model::ColorNode(Light), model::ColorNode(White));
    for (const BlockRow &row : block->rows) {
        model::ModelObject *made = addBlockObject(model, row.object, p);
        if (!made) {
            for (const BlockObject &stand : row.placeholder)
                made = addBlockObject(model, stand, p);
        }
        if (made)
            last = made;
    }
    model->selectObject(last);
    return true;
}

void addDescriptiveLibraryText(model::Model *model, const QJsonObject &entry)
{
    QStringList lines;
    lines << entry.value(QStringLiteral("name")).toString() << entry.value(QStringLiteral("type")).toString();
    const QJsonArray keywords = entry.value(QStringLiteral("keywords")).toArray();
    if (!keywords.isEmpty()) {
        QStringList words;
        for (const QJsonValue &keyword : keywords)
            words << keyword.toString();
        lines << words.join(QStringLiteral(", "));
    }
    const Distance w = model->w() * 0.7;
    const Distance h = libraryMm(18);
    const Distance x = (model->w() - w) / 2;
    const Distance y = (model->h() - h) / 2;
    model->unselectAll();
    model::ModelObject *object = addLibraryTextObject(model, lines.join(QLatin1Char('\n')), QFont::Normal,
        model::ColorNode(Descriptive), Qt::AlignCenter, x, y, w, h, 9);
    model->selectObject(object);
}

bool insertLibraryAsset(const LibraryHost &host, QWidget *parent, const QJsonObject &entry)
{
    if (!host.designAllowed())
        return false;
    model::Model *model = host.currentModel();
    if (!model || !model->frame(QStringLiteral("0"))) {
        information(host, parent,
            LibraryTexts::tr("Open or create a label document before inserting an asset."),
            QMessageBox::Information);
        return false;
    }
    const QString type = entry.value(QStringLiteral("type")).toString();
    const QString name = entry.value(QStringLiteral("name")).toString();
    const QString id = entry.value(QStringLiteral("id")).toString();
    if (type.isEmpty() || name.isEmpty()) {
        information(host, parent, LibraryTexts::tr("Select an asset entry first."), QMessageBox::Information);
        return false;
    }

    if (entry.value(QStringLiteral("format")).toString() == QLatin1String(ReusableObjectFormat)) {
        UndoRedoModel *undo = host.currentUndoRedoModel();
        if (!undo)
            return false;
        // Lenient: characters outside the alphabet are skipped.
        const QByteArray payload
            = QByteArray::fromBase64(entry.value(QStringLiteral("payloadBase64")).toString().toLatin1());
        if (payload.isEmpty()) {
            information(host, parent,
                LibraryTexts::tr("The selected reusable object asset is empty or invalid."),
                QMessageBox::Warning);
            return false;
        }
        // Read before anything changes, and straight into the document: the user's clipboard
        // is not ours to overwrite, and a payload without objects is no insertion.
        QHash<int, QString> groupNames;
        const QList<model::ModelObject *> objects
            = model::XmlLabelParser::deserializeObjects(payload, model, &groupNames);
        if (objects.isEmpty()) {
            information(host, parent,
                LibraryTexts::tr("The selected reusable object asset holds no label objects: its payload is "
                                 "not an object stream."),
                QMessageBox::Warning);
            return false;
        }
        if (!undo->checkpoint(LibraryTexts::tr("Insert Reusable Object"))) {
            qDeleteAll(objects);
            return false;
        }
        model::addIncomingObjects(model, objects, groupNames);
        return true;
    }

    // The catalogue assets change the document as well, so they get their undo step too.
    if (type == QLatin1String("pictogram") && isBuiltInPictogram(id)) {
        talv::plugins::ImportedAsset asset;
        asset.name = name + QStringLiteral(".svg");
        asset.kind = QStringLiteral("SVG");
        asset.data = libraryPictogramSvg(id).toUtf8();
        asset.sizeMm = QSizeF(24, 24);
        asset.metadata.insert(QStringLiteral("source"), QStringLiteral("library_templates"));
        asset.metadata.insert(QStringLiteral("assetId"), id);
        if (!checkpoint(host, LibraryTexts::tr("Insert Library Asset")))
            return false;
        addImportedImageAsset(model, asset);
        return true;
    }
    if (type == QLatin1String("layout-block")) {
        const QString refusal = layoutBlockRefusal(model, id);
        if (!refusal.isEmpty()) {
            information(host, parent, refusal, QMessageBox::Warning);
            return false;
        }
    }
    if (!checkpoint(host, LibraryTexts::tr("Insert Library Asset")))
        return false;
    if (type == QLatin1String("layout-block") && addLibraryLayoutBlock(model, id))
        return true;
    addDescriptiveLibraryText(model, entry);
    return true;
}

} // namespace quorvel::library
