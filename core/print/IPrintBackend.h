#pragma once

#include "print/PrintResult.h"
#include "print/PrintSettings.h"
#include "print/PrinterInfo.h"

#include <QList>
#include <QString>

namespace talv::print {

// A print destination: lists its printers, reports their state and prints a file.
// Backends report failure only through the returned bool and PrintResult::errors; they
// log nothing.
class IPrintBackend
{
public:
    virtual ~IPrintBackend() = default;

    // A reverse-domain id; a manager refuses a backend whose id is empty.
    virtual QString backendId() const = 0;
    virtual QString backendName() const = 0;
    virtual QList<PrinterInfo> listPrinters() const = 0;
    // A PrinterState value; PrinterStateUnknown when there is no such printer.
    virtual int printerState(const QString &printerId) const = 0;
    // Returns result.ok.
    virtual bool printFile(
        const QString &printerId, const QString &filePath, const PrintSettings &settings, PrintResult &result)
        = 0;

protected:
    IPrintBackend() = default;
    IPrintBackend(const IPrintBackend &) = default;
    IPrintBackend &operator=(const IPrintBackend &) = default;
};

} // namespace talv::print
