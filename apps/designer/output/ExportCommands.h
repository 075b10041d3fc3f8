#pragma once

#include <talv/plugins/ExportSettings.h>

#include <QString>

namespace talv::plugins {
class IExportPlugin;
}

namespace quorvel {

struct OutputCommandContext;
struct CommandPluginHost;

// The end every export command shares: the plug-in writes into an export workspace beside the
// target with a progress dialog that can cancel it; its files are then put in place together,
// asking before any file of other content is replaced; success goes to the status bar, a
// failure to a box with the plug-in's lines.
void runInWorkspace(const OutputCommandContext &context, const QString &title, const QString &target,
    bool folderTarget, talv::plugins::IExportPlugin *plugin, talv::plugins::ExportSettings settings,
    CommandPluginHost &host, const QString &success, const QString &failure);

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
