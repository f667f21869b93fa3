/*
 * Appends each event as one JSON line to a size-capped file, and records exceptions reported by
 * the engine's logger through the same LogEvent.
 */
#include "platform/analytics/Analytics.h"

#include <nlohmann/json.hpp>

namespace platform {

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

/// So that one line can never fill the file.
constexpr std::size_t kLongestCrashMessage = 2000;

} // namespace

void AnalyticsLog::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    // Time is rounded to milliseconds: 12.34567 becomes 12.346.
    Json line{{"event", name}, {"time", std::round(Now(EClock::Real) * 1000) / 1000}, {"parameters", Json::object()}};
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { line["parameters"][parameter.name] = value; }, parameter.value);

    // A crash message cut at 2000 bytes may end inside a UTF-8 character, on which dump would
    // throw without the replace handler.
    const bool failed = !_file.Append(line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
    // A later success resets the flag, so the next failure warns again.
    if (!std::exchange(_failing, failed) && failed)
        LogWarning("Can't write {}: analytics events are being dropped", (_folder / kFile).string());
}

void AnalyticsLog::SetReportUncaughtExceptionsAsFatal(bool report) {
    _crashReports.Renew();
    if (!report)
        return;
    const auto reportCrash = [this](const LogMessage& message) {
        if (message.level == ELogLevel::Exception)
            LogEvent("crash", {{"severity", "fatal"}, {"message", message.text.substr(0, kLongestCrashMessage)}});
    };
    Engine::Current().GetLogger().OnMessage().Subscribe(reportCrash).AddTo(_crashReports);
}

bool AnalyticsLog::MakeFolder() const {
    // With an error code nothing is thrown for a disk failure, and a folder already there is no
    // error.
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    return !error;
}

} // namespace platform
