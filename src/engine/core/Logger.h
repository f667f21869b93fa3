#pragma once

#include "engine/core/Log.h"
#include "engine/reactive/Subject.h"

#include <filesystem>
#include <memory>

namespace spdlog {
class logger;
}

namespace engine {

/// The engine's log: standard error, an optional file, and an event for every message.
class Logger {
public:
    explicit Logger(bool toConsole);
    ~Logger();

    /// Also writes to a size-capped file from now on. If it cannot be opened, says so and carries on.
    void AddFile(const std::filesystem::path& path);
    void Write(const LogMessage& message);

    Observable<LogMessage> OnMessage() const { return _onMessage; }
    /// The errors and exceptions logged so far.
    int ErrorCount() const { return _errorCount; }

private:
    std::unique_ptr<spdlog::logger> _output;
    Subject<LogMessage> _onMessage;
    int _errorCount = 0;
    bool _notifying = false;
};

} // namespace engine
