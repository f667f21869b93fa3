#pragma once

#include "platform/http/HttpClient.h"
#include "services/connectivity/InternetConnectionDatabase.h"

namespace services {

/// None until the first probe has ended.
enum class EIntenrnetConnectionStatus { None, Enabled, Disabled };

/// Whether any of the known servers answered when last asked.
class IInternetConnectionProvider {
public:
    virtual ~IInternetConnectionProvider() = default;
    virtual EIntenrnetConnectionStatus GetInternetConnectionStatus() const = 0;
};

class InternetConnectionProvider final : public IInternetConnectionProvider, public IInitializable, public IDisposable {
public:
    InternetConnectionProvider(const IInternetConnectionDatabase& database, IHttpClient& http)
        : _internetConnectionDatabase(database), _http(http) {}

    void Initialize() override { Ping(_lifetime).Forget(); }
    void Dispose() override { _lifetime.Dispose(); }
    EIntenrnetConnectionStatus GetInternetConnectionStatus() const override { return _intenrnetConnectionStatus; }

private:
    /// Probes again and again, one request at a time, until the bag is disposed.
    Task<> Ping(Bag lifetime);

    const IInternetConnectionDatabase& _internetConnectionDatabase;
    IHttpClient& _http;
    EIntenrnetConnectionStatus _intenrnetConnectionStatus = EIntenrnetConnectionStatus::None;
    Bag _lifetime;
};

} // namespace services
