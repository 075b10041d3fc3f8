#pragma once

namespace quorvel::production {

struct TicketActionContext;

// "Save Package...": asks for a folder and writes a new production package folder into it:
// the ticket, the readiness report, the preflight, the data sample, copies of the data file and
// of the saved label document, a version snapshot, a README and last "manifest.json", which
// lists every other file with its size and SHA-256. The first failure is reported and ends the
// run; a package is complete only once its manifest exists.
void writeProductionPackage(const TicketActionContext &context);

} // namespace quorvel::production
