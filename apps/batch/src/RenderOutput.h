#pragma once

class QPrinter;

namespace quorvel::model {
class Model;
class PageRenderer;
}

namespace talv::batch {

class OutputFile;

// Writes a "Warning:" line for each font the document asks for that is not installed, naming
// the one it is drawn with.
void warnFontSubstitutions(const quorvel::model::Model &model);

// Writes the "Printing N items on M pages." line for the renderer's counts.
void reportCounts(const quorvel::model::PageRenderer &renderer);

// Prints every page onto the printer and, for a file, puts the output in place. A printer or
// painter that fails, a printer left in an error state, every problem the renderer reports
// and an output that is missing or empty each write an "Error:" line; then nothing is put in
// place (an older output survives) and the result is false. Without an output file the pages
// are painted once beforehand, so that a printer is sent nothing that has a problem. A file is
// written on the machine's cores (PageRenderer::printPdf); the printer then only names it.
bool printAndCommit(const quorvel::model::PageRenderer &renderer, QPrinter &printer, OutputFile *output);

} // namespace talv::batch
