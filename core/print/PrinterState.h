#pragma once

namespace talv::print {

// The state of one printer as a backend reports it. Stored as a plain int in PrinterInfo
// and returned as int, so that backends can pass values through unchanged.
enum PrinterState : int {
    PrinterStateUnknown = 0, // the backend has no printer of that id
    PrinterStateIdle = 1,
    PrinterStateBusy = 2,
    PrinterStateOffline = 3, // present but not usable
    PrinterStateError = 4, // stopped with an error or aborted
};

} // namespace talv::print
