#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>

namespace engine {

enum class ELogLevel { Info, Warning, Error, Exception };

/// One line of the log.
struct LogMessage {
    ELogLevel level;
    std::string text;
};

/// Writes to the running engine's Logger, or to standard error when there is no engine.
void Log(ELogLevel level, std::string text);
void LogException(const std::exception_ptr& exception);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(ELogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(ELogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(ELogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs an action on the frame loop's behalf: what it throws is logged, and the frame goes on.
template <class Action>
void RunLogged(Action&& action) {
    try {
        action();
    } catch (...) {
        LogException(std::current_exception());
    }
}

} // namespace engine
