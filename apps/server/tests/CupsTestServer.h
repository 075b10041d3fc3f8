#pragma once

#include "print/tests/CupsSandbox.h"

namespace talv {
namespace server {
namespace test {

// The private CUPS scheduler that every printing test of the project starts.
using CupsTestServer = ::CupsSandbox;

} // namespace test
} // namespace server
} // namespace talv
