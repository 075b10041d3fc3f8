#pragma once

#include "library/LibraryHost.h"

namespace quorvel::library {

// The main window's Tools commands of the asset library and version history. Each runs its
// modal dialog over host.window on the host's document and returns when it closes.

// "Barcode &Assistant...": needs a document with a label frame and an undo model (else an
// information box); on Insert adds the barcode centred and selected as one undo step.
void runBarcodeAssistant(const LibraryHost &host);

// "Template && Asset &Library...": loads the catalogue from host.pluginSearchPaths (a warning
// and no dialog when it is missing or broken) and runs the library dialog.
void runTemplateAssetLibrary(const LibraryHost &host);

// "Project &Version Snapshot...": needs a document with a label frame (else an information
// box); the snapshot dialog with its history entries, comparison and history browser.
void runProjectVersionSnapshot(const LibraryHost &host);

} // namespace quorvel::library
