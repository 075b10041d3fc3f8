#pragma once

namespace quorvel {

struct OutputCommandContext;

// The File > Export commands that write one file or folder through one export plug-in. Each
// runs to its end on the GUI thread with modal dialogs: permission, document check, target
// dialog, the command's questions, a plug-in host of its own, one export and a report.
void exportPdfCommand(const OutputCommandContext &context);
void exportSvgCommand(const OutputCommandContext &context);
void exportTiffCommand(const OutputCommandContext &context);
void exportEplCommand(const OutputCommandContext &context);
void exportZplCommand(const OutputCommandContext &context);
void exportTsplCommand(const OutputCommandContext &context);
void exportCpclCommand(const OutputCommandContext &context);
void exportSbplCommand(const OutputCommandContext &context);
// Prepress proofs; they also ask the "rip-output" permission.
void exportSeparationsCommand(const OutputCommandContext &context);
void exportWhitePlateCommand(const OutputCommandContext &context);
void exportCmykPlatesCommand(const OutputCommandContext &context);

} // namespace quorvel
