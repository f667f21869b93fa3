#pragma once

namespace platform {

/// Whether a network interface other than the loopback is up and running.
bool IsNetworkReachable();

} // namespace platform
