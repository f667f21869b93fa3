#pragma once

#include "engine/async/Task.h"
#include "engine/reactive/Bag.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

/// Requests that run beside the frame loop.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    /// Whether the address answered with a success within that many seconds of real time. The body is not read.
    /// It ends in a later frame, and never throws.
    virtual engine::Task<bool> Get(const std::string& url, float timeout) = 0;
};

/// Moves its transfers on once a frame, and never blocks one. Requests still open when it dies are dropped.
class HttpClient final : public IHttpClient {
public:
    HttpClient();
    ~HttpClient() override;

    engine::Task<bool> Get(const std::string& url, float timeout) override;

private:
    struct Transfer;

    void Poll();

    void* _multi = nullptr; // Made by the first request.
    std::vector<std::unique_ptr<Transfer>> _transfers;
    engine::Bag _frames;
};

} // namespace platform
