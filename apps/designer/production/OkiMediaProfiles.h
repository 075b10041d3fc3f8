#pragma once

#include "production/ProductionTicketForm.h"

#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QLabel;
class QWidget;

namespace quorvel::production {

// Refills the Media list with the media the target printer's plug-in offers (external OKI sheet
// media marked "(external)"), or the single entry "Custom media"; keeps the previous medium
// current where it is still offered. Sends no change signal. The status label tells how many
// external profiles were found and where the folder is.
void loadExternalOkiMediaProfiles(
    QComboBox *media, const PrinterPluginMap &printerPlugins, QComboBox *targetPrinter, QLabel *status);

// "Open Folder...": creates the external OKI media folder and shows it in the file browser.
void openOkiMediaProfilesFolder(QWidget *parent);

// "Copy Example...": copies the example media file shipped beside the OKI plug-in into the
// external OKI media folder (asking before it replaces one), then refills the Media list and
// refreshes the ticket.
void copyOkiMediaProfileExample(QWidget *parent, QComboBox *media, const PrinterPluginMap &printerPlugins,
    QComboBox *targetPrinter, QLabel *status, const std::function<void()> &refreshTicket);

// Where the example is looked for, in order, for a program in the folder: the application
// bundle's "PlugIns/printer_oki/examples" (beside "MacOS"), the same relative to the program's
// folder, then the OKI plug-in's "examples" folder of the installed (and build-tree) layout
// "lib/talv-quillmark/plugins/libtalv_plugin_printer_oki".
QStringList okiMediaExampleCandidates(const QString &applicationFolder);

} // namespace quorvel::production
