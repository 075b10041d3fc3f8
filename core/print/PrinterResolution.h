#pragma once

#include <QString>
#include <QStringList>

class QPrinter;

namespace talv::print {

// The dots per inch a CUPS printer prints at, as far as they are known: a "Resolution" among
// the job's driver options (name and value in turn, as the print dialog sets them), else the
// one set for the queue, else the choice its driver marks as current, as lpoptions lists them.
// 0 when none names one square resolution, or CUPS does not answer in time.
int printerDotsPerInch(const QString &printerName, const QStringList &jobOptions = {});
// The same for the printer a print goes to; 0 for a print to a file.
int printerDotsPerInch(QPrinter *printer);
// One choice of a "Resolution" option: "203dpi" and "300x300dpi" give 203 and 300; anything
// else ("300x600dpi", "draft") gives 0.
int resolutionOfChoice(const QString &choice);
// The resolution in what "lpoptions -p <printer>" prints ("... Resolution=203dpi ...") and in
// what "lpoptions -p <printer> -l" prints ("Resolution/Output Resolution: 203dpi *300dpi", the
// starred choice); 0 when there is none.
int resolutionOfQueueOptions(const QString &listing);
int resolutionOfDriverOptions(const QString &listing);

} // namespace talv::print
