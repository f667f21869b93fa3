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
    /// The file's size in bytes, past which it takes the older name (game.1.log for game.log) and starts afresh.
    static constexpr std::size_t kLargestFile = 512 * 1024;

    explicit Logger(bool toConsole);
    ~Logger();

    /// Also writes to a size-capped file from now on, never through a link. If it cannot be opened, says so and carries
    /// on, and tries again at each line.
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
