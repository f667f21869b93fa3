#pragma once

#include "platform/Network.h"

namespace framework {

/// Whether the device is on any network at all. It asks no server.
class IInternetProvider {
public:
    virtual ~IInternetProvider() = default;
    virtual bool IsInternetAvailable() const = 0;
};

class InternetProvider final : public IInternetProvider {
public:
    bool IsInternetAvailable() const override { return platform::IsNetworkReachable(); }
};

} // namespace framework
