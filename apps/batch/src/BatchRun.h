#pragma once

namespace talv::batch {

// The whole program: start-up, command line, checks, core initialisation and one mode.
// Returns the exit status: 0, -1 (255) on an error; the parser itself exits with 1.
int batchMain(int argc, char *argv[]);

} // namespace talv::batch
