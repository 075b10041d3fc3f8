#pragma once

namespace talv::sanitizers {

// The threads of this process as the system counts them (-1 when it cannot tell).
int threadsOfThisProcess();

} // namespace talv::sanitizers
