/*
 * Translates Qt's view of the system's printers into the backend's own types. The printer name
 * doubles as the id, so an id taken from listPrinters() can be looked up again by printerState(),
 * which printFile() relies on for its availability check. Both the listing and the lookup map
 * states through printerStateFromQt(). No state is kept between calls.
 */
#include "print/QtPrintBackend.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPrinterInfo>

namespace talv::print {

const QString QtPrintBackend::BACKEND_ID = QStringLiteral("com.talv.print.qt");
const QString QtPrintBackend::DRIVER = QStringLiteral("qt-print-support");

QString QtPrintBackend::backendId() const
{
    return BACKEND_ID;
}

QString QtPrintBackend::backendName() const
{
    return QStringLiteral("Qt Native Print Backend");
}

QList<PrinterInfo> QtPrintBackend::listPrinters() const
{
    QList<PrinterInfo> printers;
    const QList<QPrinterInfo> available = QPrinterInfo::availablePrinters();
    for (const QPrinterInfo &info : available) {
        printers << printerInfoFromQt(info);
    }
    return printers;
}

int QtPrintBackend::printerState(const QString &printerId) const
{
    const QList<QPrinterInfo> available = QPrinterInfo::availablePrinters();
    for (const QPrinterInfo &info : available) {
        if (info.printerName() == printerId) {
            return printerStateFromQt(info.state());
        }
    }
    // Also the answer for a listed printer whose Qt state has no mapping, so callers cannot tell
    // the two cases apart.
    return PrinterStateUnknown;
}

bool QtPrintBackend::printFile(
    const QString &printerId, const QString &filePath, const PrintSettings &settings, PrintResult &result)
{
    // Comes before the first check, so that the errors added below belong to this call alone.
    result.reset();
    if (printerId.isEmpty()) {
        result.errors << QStringLiteral("Qt print backend printer id is required.");
        return false;
    }
    // Only the unknown state is refused; a busy or stopped printer passes. This runs before the
    // file checks, so an unlisted printer is reported even when the path is empty too.
    if (printerState(printerId) == PrinterStateUnknown) {
        result.errors << QStringLiteral("Printer is not available on the Qt print backend.");
        result.metadata.insert(QStringLiteral("backendId"), BACKEND_ID);
        result.metadata.insert(QStringLiteral("printerId"), printerId);
        return false;
    }
    if (filePath.isEmpty()) {
        result.errors << QStringLiteral("Print file path is required.");
        return false;
    }
    if (!QFileInfo::exists(filePath)) {
        result.errors << QStringLiteral("Print file does not exist.");
        return false;
    }
    if (settings.copies < 1) {
        result.errors << QStringLiteral("Print copies must be at least 1.");
        return false;
    }
    // Reached only once every check has passed, and still a failure: the error and the metadata
    // below tell the caller which request was turned down.
    result.errors << QStringLiteral(
        "Qt print backend requires rendered page integration before printing files.");
    result.metadata.insert(QStringLiteral("backendId"), BACKEND_ID);
    result.metadata.insert(QStringLiteral("printerId"), printerId);
    result.metadata.insert(QStringLiteral("sourcePath"), filePath);
    return false;
}

PrinterInfo QtPrintBackend::printerInfoFromQt(const QPrinterInfo &info)
{
    PrinterInfo printer;
    // Must stay the value that printerState() compares with, or listed printers would no longer be
    // found.
    printer.id = info.printerName();
    printer.name = info.printerName();
    printer.driver = DRIVER;
    printer.state = printerStateFromQt(info.state());
    // Holds the readable names of the sizes, not their PPD keys.
    QStringList pageSizes;
    const QList<QPageSize> sizes = info.supportedPageSizes();
    for (const QPageSize &size : sizes) {
        pageSizes << size.name();
    }
    printer.attributes.insert(QStringLiteral("default"), info.isDefault());
    printer.attributes.insert(QStringLiteral("location"), info.location());
    printer.attributes.insert(QStringLiteral("makeAndModel"), info.makeAndModel());
    printer.attributes.insert(QStringLiteral("supportedPageSizes"), pageSizes);
    return printer;
}

// Aborted and Error both become PrinterStateError. PrinterStateOffline is never returned, as no Qt
// state maps to it. A value outside the four cases falls through to unknown, which makes
// printFile() treat the printer as unavailable.
int QtPrintBackend::printerStateFromQt(QPrinter::PrinterState state)
{
    switch (state) {
    case QPrinter::Idle:
        return PrinterStateIdle;
    case QPrinter::Active:
        return PrinterStateBusy;
    case QPrinter::Aborted:
    case QPrinter::Error:
        return PrinterStateError;
    }
    return PrinterStateUnknown;
}

} // namespace talv::print
