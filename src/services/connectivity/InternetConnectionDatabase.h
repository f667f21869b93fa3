#pragma once

#include "services/Prelude.h"

namespace services {

/// What the connectivity probe asks, and how often. Times are seconds of real time.
class IInternetConnectionDatabase {
public:
    virtual ~IInternetConnectionDatabase() = default;
    /// Tried in order.
    virtual const std::vector<std::string>& PingReferences() const = 0;
    virtual int PingDelayDisabledStatus() const = 0;
    virtual int PingDelayEnabledStatus() const = 0;
    /// How long one address has to answer.
    virtual float PingTimeout() const = 0;
};

class InternetConnectionDatabase final : public IInternetConnectionDatabase, public Describable {
public:
    void Describe(Fields& fields) override;

    const std::vector<std::string>& PingReferences() const override { return _references; }
    int PingDelayDisabledStatus() const override { return _pingDelayDisabledStatus; }
    int PingDelayEnabledStatus() const override { return _pingDelayEnabledStatus; }
    float PingTimeout() const override { return _pingTimeout; }

private:
    std::vector<std::string> _references;
    int _pingDelayDisabledStatus = 17;
    int _pingDelayEnabledStatus = 7;
    float _pingTimeout = 5;
};

} // namespace services
