/*
 * Holds the fixed catalogue of production plug-ins and answers look-ups in it by plug-in id. Each
 * row joins the texts a host reads from a plug-in to a pointer at one of the task interface pairs,
 * which several rows can share. Both look-ups walk the same array: the finder hands back null for
 * an unknown id, and the reference-returning one builds on it and falls back to an empty row.
 * ProductionPlugin stores the address of the row it is given, so the rows must stay constant and
 * in place for as long as a plug-in lives.
 */
#include "ProductionPluginTable.h"

#include <QtGlobal>

#include <iterator>

namespace talv {
namespace plugins {

namespace {

// The id must be spelled exactly as the interface declares it: the ProductionPlugin constructor
// compares the two texts with an assertion. Change both together.
const ProductionTaskInterface automation
    = { "talv::plugins::IAutomationPlugin", "com.talv.plugins.IAutomationPlugin/1.0" };
const ProductionTaskInterface printerProfile
    = { "talv::plugins::IPrinterProfilePlugin", "com.talv.plugins.IPrinterProfilePlugin/1.0" };
const ProductionTaskInterface rip = { "talv::plugins::IRipPlugin", "com.talv.plugins.IRipPlugin/1.0" };
const ProductionTaskInterface printBackend
    = { "talv::plugins::IPrintBackendPlugin", "com.talv.plugins.IPrintBackendPlugin/1.0" };
// The interface does not decide a row's type text. The calibration row points here, yet its type
// is "tool".
const ProductionTaskInterface calibration
    = { "talv::plugins::ICalibrationPlugin", "com.talv.plugins.ICalibrationPlugin/1.0" };

// Fields are filled by position and nearly all are plain strings, so two swapped neighbours still
// compile. Ids must be unique, because the search stops at the first match. Where a capabilities
// text is split over source lines, the blank before the closing quote is needed: in the hot folder
// row "reprint-queue " and "production-log" are joined by the compiler, and without that blank
// they would become the single word "reprint-queueproduction-log". The automation type stays empty
// in rows whose interface is not the automation one.
const ProductionPluginRow rows[] = {
    { "libtalv_plugin_automation_hotfolder", "HotfolderAutomationPlugin",
        "com.talv.plugins.automation.hotfolder", "Hot Folder Automation", "automation", &automation,
        "hotfolder",
        "hot-folder job-json file-print-job archive-done archive-error retry-queue reprint-queue "
        "production-log",
        "Hot folder automation plugin initialized.", "Hot folder automation plugin shut down." },
    { "libtalv_plugin_automation_rest_api", "RestApiAutomationPlugin", "com.talv.plugins.automation.rest_api",
        "REST API Automation", "automation", &automation, "rest_api",
        "rest-api api-request automation-job automation-preview job-json archive-done archive-error",
        "REST API automation plugin initialized.", "REST API automation plugin shut down." },
    { "libtalv_plugin_automation_webhook", "WebhookAutomationPlugin", "com.talv.plugins.automation.webhook",
        "Webhook Automation", "automation", &automation, "webhook",
        "webhook webhook-event automation-job job-json archive-done archive-error",
        "Webhook automation plugin initialized.", "Webhook automation plugin shut down." },
    { "libtalv_plugin_automation_cli", "CliAutomationPlugin", "com.talv.plugins.automation.cli",
        "CLI Automation", "automation", &automation, "cli", "cli job-json automation-job print-command",
        "CLI automation plugin initialized.", "CLI automation plugin shut down." },
    { "libtalv_plugin_automation_watch_csv", "CsvWatchAutomationPlugin",
        "com.talv.plugins.automation.watch_csv", "CSV Watch Automation", "automation", &automation,
        "watch_csv", "watch-csv hot-folder automation-job bartender-csv archive-done archive-error",
        "CSV watch automation plugin initialized.", "CSV watch automation plugin shut down." },
    { "libtalv_plugin_production_queue", "ProductionQueuePlugin", "com.talv.plugins.production.queue",
        "Production Queue Audit", "automation", &automation, "production-queue",
        "production-queue hotfolder-audit labelserver-audit print-spool-audit stale-job-detection "
        "scheduled-job-audit logs-jsonl",
        "Production queue audit plugin initialized.", "Production queue audit plugin shut down." },
    { "libtalv_plugin_production_inventory", "ProductionInventoryPlugin",
        "com.talv.plugins.production.inventory", "Production Inventory", "automation", &automation,
        "production-inventory",
        "inventory media-stock roll-consumption reorder-alerts production-costing inventory-json "
        "inventory-sqlite",
        "Production inventory plugin initialized.", "Production inventory plugin shut down." },
    { "libtalv_plugin_ecommerce_connectors", "EcommerceConnectorsPlugin",
        "com.talv.plugins.ecommerce.connectors", "E-commerce Connectors", "automation", &automation,
        "ecommerce-connectors",
        "ecommerce shopify woocommerce order-routing sku-template-mapping sku-mapping-json "
        "proof-required-routing production-ready-routing",
        "E-commerce connectors plugin initialized.", "E-commerce connectors plugin shut down." },
    { "libtalv_plugin_cloud_proof_approval", "CloudProofApprovalPlugin",
        "com.talv.plugins.cloud.proof-approval", "Cloud Proof Approval", "automation", &automation,
        "cloud-proof-approval",
        "proof-approval bat-validation remote-customer-approval proof-status proof-json "
        "approval-audit",
        "Cloud proof approval plugin initialized.", "Cloud proof approval plugin shut down." },
    { "libtalv_plugin_printer_oki", "OkiPrinterProfilePlugin", "com.talv.plugins.printer.oki",
        "OKI Printer Profiles", "printer-profile", &printerProfile, "",
        "roll-label cmyk white-channel underprint-white overprint-white white-only spot-white "
        "auto-white official-driver-fallback gap-sensor black-mark sheet-fed tray-selection "
        "bypass-feed oki-custom-media cmyk-sheet",
        "OKI printer profile plugin initialized.", "OKI printer profile plugin shut down." },
    { "libtalv_plugin_printer_epson_colorworks", "EpsonColorWorksPlugin",
        "com.talv.plugins.printer.epson.colorworks", "Epson ColorWorks Printer Profiles", "printer-profile",
        &printerProfile, "",
        "roll-label cmyk white-channel underprint-white overprint-white white-only spot-white "
        "extended-gamut pigment-ink dye-ink gap-sensor black-mark continuous auto-cutter "
        "epson-colorworks official-driver-fallback esc-label roll-media fanfold-media",
        "Epson ColorWorks plugin initialized.", "Epson ColorWorks plugin shut down." },
    { "libtalv_plugin_rip_external", "ExternalRipPlugin", "com.talv.plugins.rip.external",
        "External RIP Bridge", "rip", &rip, "",
        "external-rip korvax-cli korvax-hotfolder job-json cmyk white-channel pcl-output",
        "External RIP bridge plugin initialized.", "External RIP bridge plugin shut down." },
    { "libtalv_plugin_print_backend_cups", "CupsPrintBackendPlugin", "com.talv.plugins.print-backend.cups",
        "CUPS Print Backend", "print-backend", &printBackend, "",
        "cups lp lpstat ipp pdf tiff png direct-print nanopi", "CUPS print backend initialized.",
        "CUPS print backend shut down." },
    { "libtalv_plugin_print_backend_epson_colorworks", "EpsonColorWorksPrintBackendPlugin",
        "com.talv.plugins.print-backend.epson-colorworks", "Epson ColorWorks Driver Backend", "print-backend",
        &printBackend, "",
        "epson epson-colorworks official-driver cups lp pdf tiff png media-options cut-options",
        "Epson ColorWorks driver backend initialized.", "Epson ColorWorks driver backend shut down." },
    { "libtalv_plugin_print_backend_macos", "MacosPrintBackendPlugin", "com.talv.plugins.print-backend.macos",
        "macOS Print Backend Adapter", "print-backend", &printBackend, "",
        "macos cups lp pdf tiff png direct-print", "macOS print backend initialized.",
        "macOS print backend shut down." },
    { "libtalv_plugin_calibration_oki", "CalibrationOkiPlugin", "com.talv.plugins.calibration.oki",
        "OKI Calibration Tool", "tool", &calibration, "",
        "calibration-tool calibration-position-target calibration-density-target white-spread-choke",
        "OKI calibration tool plugin initialized.", "OKI calibration tool plugin shut down." },
};

const ProductionPluginRow unknownRow = { "", "", "", "", "", nullptr, "", "", "", "" };

} // namespace

// Returns copies of the rows, so changing the list leaves the catalogue as it is. The copies are
// shallow: their text and interface pointers still lead to the same constants.
QList<ProductionPluginRow> productionPluginRows()
{
    // Both ends come from the array itself, so adding a row needs no count to be kept in step.
    return QList<ProductionPluginRow>(std::begin(rows), std::end(rows));
}

// The result points into the static array: the caller must not delete it and may keep it. The
// search is linear, which suits a table this short.
const ProductionPluginRow *findProductionPluginRow(const QString &id)
{
    // The loop variable has to be a reference. With a copy, the address returned below would
    // belong to a local that is gone once the function returns.
    for (const ProductionPluginRow &row : rows) {
        // The whole id must match, including case: "com.talv.plugins.printer.OKI" does not find
        // the row of "com.talv.plugins.printer.oki".
        if (id == QLatin1String(row.id))
            return &row;
    }
    // An unknown id is an ordinary answer here, without a warning, so callers must test for null.
    return nullptr;
}

// Example: "com.talv.plugins.automation.cli" passes three rows that do not match and returns a
// reference to the fourth.
const ProductionPluginRow &productionPluginRow(const char *pluginId)
{
    const ProductionPluginRow *row = findProductionPluginRow(QLatin1String(pluginId));
    // Stops a build with assertions enabled and shows the id that was asked for.
    Q_ASSERT_X(row, "ProductionPlugin", pluginId);
    // Reached with a null row when assertions are compiled out. A reference needs an object behind
    // it, so the empty row is returned instead.
    if (!row) {
        qWarning("Production plug-in %s has no catalogue row", pluginId);
        return unknownRow;
    }
    // This refers to the array element and not to a copy, which is what lets ProductionPlugin keep
    // its address.
    return *row;
}

} // namespace plugins
} // namespace talv
