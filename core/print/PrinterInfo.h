#pragma once

#include "print/PrinterState.h"

#include <QString>
#include <QVariantMap>

namespace talv::print {

// One printer as a backend lists it.
struct PrinterInfo
{
    QString id; // handed back to printerState() and printFile()
    QString name;
    QString driver; // what drives it: "qt-print-support", "talv-file-spool"
    int state = PrinterStateUnknown;
    QVariantMap attributes; // backend-specific
};

} // namespace talv::print
