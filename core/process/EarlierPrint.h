#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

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

// The keys a dispatch writes into a print-spool sidecar about one sending of it (its status,
// lp's request id and words, its times, the move in progress), at the top level or mirrored
// into "options". They belong to that sending alone.
QStringList dispatchStateKeys();

// A copy of a job for a new job made from it (a duplicate, a reprint): its content (payload,
// printer, options, title, order ids) without the state of the original's dispatches, so that
// the new job is sent like any new one and is never taken for one that may have printed.
QJsonObject withoutDispatchState(QJsonObject job);

} // namespace talv::process
