#include "engine/core/Logger.h"

#include "engine/core/Engine.h"
#include "engine/core/PlainFile.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdio>

namespace engine {
namespace {

constexpr std::size_t kLogFileBytes = 512 * 1024;
constexpr const char* kPattern = "%H:%M:%S.%e %l: %v";
constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err, spdlog::level::critical};

} // namespace

Logger::Logger(bool toConsole) : _output(std::make_unique<spdlog::logger>("game")) {
    if (toConsole)
        _output->sinks().push_back(std::make_shared<spdlog::sinks::stderr_sink_st>());
    _output->set_pattern(kPattern);
    _output->flush_on(spdlog::level::info);
    // A full disk must not turn every line of the log into a complaint about the log.
    _output->set_error_handler([](const std::string&) {});
}

Logger::~Logger() = default;

void Logger::AddFile(const std::filesystem::path& path) {
    if (!MayWriteInto(path)) {
        Write({ELogLevel::Warning, fmt::format("No log file: {} is not a plain file", path.string())});
        return;
    }
    try {
        _output->sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kLogFileBytes, 1));
        _output->set_pattern(kPattern);
    } catch (const spdlog::spdlog_ex& error) {
        Write({ELogLevel::Warning, fmt::format("No log file: {}", error.what())});
    }
}

void Logger::Write(const LogMessage& message) {
    if (message.level >= ELogLevel::Error)
        ++_errorCount;
    _output->log(kLevels[static_cast<std::size_t>(message.level)], message.text);

    // What a listener logs is written but not announced, or it would hear itself for ever.
    if (std::exchange(_notifying, true))
        return;
    _onMessage.EmitLogged(message);
    _notifying = false;
}

void Log(ELogLevel level, std::string text) {
    if (Engine::IsRunning())
        Engine::Current().GetLogger().Write({level, std::move(text)});
    else
        std::fprintf(stderr, "%s\n", text.c_str());
}

void LogException(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        Log(ELogLevel::Exception, error.what());
    } catch (...) {
        Log(ELogLevel::Exception, "Unknown exception");
    }
}

} // namespace engine
