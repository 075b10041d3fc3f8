#pragma once

#include "print/IPrintBackend.h"

#include <QPrinter>

class QPrinterInfo;

namespace talv::print {

// Lists the operating system's printers through Qt's printer information. It prints no
// files: every printFile() fails, after the same checks the other backends make.
class QtPrintBackend : public IPrintBackend
{
public:
    static const QString BACKEND_ID; // "com.talv.print.qt"
    static const QString DRIVER; // "qt-print-support"

    QString backendId() const override;
    QString backendName() const override;
    // The system's printer list is read afresh on every call.
    QList<PrinterInfo> listPrinters() const override;
    int printerState(const QString &printerId) const override;
    bool printFile(const QString &printerId, const QString &filePath, const PrintSettings &settings,
        PrintResult &result) override;

    static PrinterInfo printerInfoFromQt(const QPrinterInfo &info);
    static int printerStateFromQt(QPrinter::PrinterState state);
};

} // namespace talv::print
