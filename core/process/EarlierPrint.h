#pragma once

#include <QJsonObject>
#include <QString>

namespace talv::process {

// The key of a print-spool sidecar that is true once lp accepted, or may have accepted, the
// job; it stays true whatever later runs write, since a refused second run does not undo a
// first print.
QString mayHavePrintedKey();

// Why a print-spool sidecar's job may already have come out of a printer, in words for the
// operator: a dispatch status that says lp took it or was cut off ("dispatching", "unknown",
// "submitted-to-official-driver"), a request id that lp gave it, or the key above. Empty when
// nothing of it can have printed. Such a job is sent again only when an operator names it.
QString earlierPrintEvidence(const QJsonObject &sidecar);

} // namespace talv::process
