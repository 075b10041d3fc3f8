#pragma once

#include <talv/plugins/MediaProfile.h>

#include <QDateTime>
#include <QMap>
#include <QString>

#include <optional>

namespace talv::plugins {
class IPrinterProfilePlugin;
class PluginManager;
}

namespace quorvel::model {
class Model;
}

namespace quorvel::production {

// Printer model name -> the printer-profile plug-in that serves it. The pointers belong to the
// ticket dialog's plug-in manager and die with it.
using PrinterPluginMap = QMap<QString, talv::plugins::IPrinterProfilePlugin *>;

// The entries of the dialog's route list, in list order. Code tells routes apart by this
// position, never by the entry's text, which is translated.
enum class ProductionRoute { RipHotfolder, RipPackage, OfficialDriver, PdfHandoff, QueueOnly };

// The values of the Production Job Ticket dialog at the moment of one call: the one input of
// every production record. Text members hold the control's text unchanged; each consumer trims
// where it needs to. Builders take it read-only and keep nothing of it.
struct ProductionTicketForm
{
    // The main window's label document; never null while a dialog fills the form.
    model::Model *document = nullptr;
    int quantity = 500;
    // The Target printer entry's data: a printer model, or "Other" (kOtherPrinter) untranslated.
    QString targetPrinter;
    PrinterPluginMap printerPlugins;
    // A ProductionRoute; -1 when the route list has no current entry.
    int routeIndex = -1;
    // The entry's translated text, for what a person reads; files name the route by routeIndex.
    QString routeText;
    bool scheduleEnabled = false;
    QDateTime scheduleTime;
    QString customMediaText;
    // The item data of the Media list's current entry; absent when the list has none.
    std::optional<talv::plugins::MediaProfile> mediaProfile;
    QString feedSourceText;
    QString pageFormatText;
    QString operatorText;
    bool requireApprovedBat = true;
    QString proofPath;
    QString dataFilePath;
    QString dataSampleText;
    int recordFirst = 1;
    int recordLast = 1;
    // First and Last are enabled only while the data file yielded records.
    bool recordRangeEnabled = false;
    // The maximum of First: the detected record count while the range is enabled.
    int recordMaximum = 500000;
    QString notesText;
    // The dialog's plug-in manager, which reads Excel data files; null where none is loaded.
    talv::plugins::PluginManager *pluginManager = nullptr;
};

} // namespace quorvel::production
