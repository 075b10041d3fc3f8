#pragma once

#include <QJsonObject>
#include <QString>

class QWidget;

namespace quorvel::model {
class Model;
}

namespace quorvel::library {

struct LibraryHost;

// The SVG document of a built-in pictogram ("fragile", "keep-dry", "recyclable"); empty for
// any other id.
QString libraryPictogramSvg(const QString &id);
// True for the ids that have built-in content for the entry type.
bool isBuiltInPictogram(const QString &id);
bool isBuiltInLayoutBlock(const QString &id);

// Adds the layout block ("allergen-block", "udi-block", "gs1-hri-block") centred on the label:
// a frame box and the block's texts and barcodes, a placeholder where a barcode style is
// missing; only the last object is selected afterwards. A block larger than the label is scaled
// down to fit it. False, with nothing added, for an unknown id or a label too small for it.
bool addLibraryLayoutBlock(model::Model *model, const QString &id);
// Why the block cannot go on the document's label (too small for it even scaled down), or empty.
QString layoutBlockRefusal(const model::Model *model, const QString &id);
// Adds the descriptive text of an entry without built-in content (name, type and keywords on
// three lines) centred on the label, and selects it.
void addDescriptiveLibraryText(model::Model *model, const QJsonObject &entry);

// Inserts the entry into the host's document: a local reusable object through the clipboard
// stream, a pictogram as an SVG image, a layout block or a descriptive text, each after an undo
// checkpoint. Messages go to parent; true when something was inserted.
bool insertLibraryAsset(const LibraryHost &host, QWidget *parent, const QJsonObject &entry);

} // namespace quorvel::library
