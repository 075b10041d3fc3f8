#pragma once

namespace talv::plugins {
struct ImportedAsset;
}

namespace quorvel {

struct OutputCommandContext;

namespace model {
class Model;
}

// File > Import: after the "design" permission, hand a chosen file to the SVG or PDF import
// plug-in and place the first asset it returns on the label as a new, selected image object, as
// one undo step.
void importSvgCommand(const OutputCommandContext &context);
void importPdfCommand(const OutputCommandContext &context);

// Adds the asset as an image object centred on the label, shrunk to fit 90 % of it but never
// enlarged, on top and selected. Nothing without a document.
void addImportedImageAsset(model::Model *model, const talv::plugins::ImportedAsset &asset);

} // namespace quorvel
