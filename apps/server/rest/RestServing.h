#pragma once

#include "ServerRun.h"

// What the REST API adds to talv-label-server: the "--token-file" option and the connection
// handler of the serving mode, which refuses to start on a non-loopback address without a
// token and then serves the listening server.

namespace talv {
namespace server {

ServerExtensions restServerExtensions();

} // namespace server
} // namespace talv
