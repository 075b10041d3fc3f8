#pragma once

#include <QJsonObject>

namespace quorvel::model {
class Model;
class Template;
} // namespace quorvel::model

namespace quorvel::library {

// The in-memory product template of a catalogue template entry: brand "TALV Library", part the
// entry's "id" (else "library-template"), one rectangular frame "0" of "pageSizeMm" with a 1 x 1
// layout, categories "label" and "rectangle-label". A null template when the entry has no
// valid page size.
model::Template libraryTemplateFromEntry(const QJsonObject &entry);

// Fills a new document made from a library template with its starter objects: a frame box for
// every entry, and a ready layout of texts and barcodes for the six known ids. Selects the
// layout's marked object. Nothing happens without a document or a label frame "0".
void builtInLibraryTemplates(model::Model *model, const QJsonObject &entry);

} // namespace quorvel::library
