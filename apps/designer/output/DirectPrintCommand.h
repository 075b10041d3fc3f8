#pragma once

namespace quorvel {

struct OutputCommandContext;

// File > Print via macOS/CUPS Backend: renders the document to a temporary PDF through the PDF
// export plug-in and submits it to a destination of the CUPS (else the macOS) print-backend
// plug-in, without the system print dialog.
void printViaBackendCommand(const OutputCommandContext &context);

} // namespace quorvel
