#pragma once

namespace services {

/// Asks for leave to track the player, on a device that requires it.
class IATTService {
public:
    virtual ~IATTService() = default;
    virtual void RequestAuthorizationTracking() = 0;
};

/// This platform has no such request.
class ATTService final : public IATTService {
public:
    void RequestAuthorizationTracking() override {}
};

} // namespace services
