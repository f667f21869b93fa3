/*
 * Runs the engine for the tests and collects what it logs, so that an error no test has taken
 * fails the test when the fixture is destroyed.
 */
#include "support/EngineTest.h"

namespace tests {

EngineTest::EngineTest() {
    RestartEngine();
}

EngineTest::~EngineTest() {
    StopEngine();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "Errors were logged that the test did not expect";
}

void EngineTest::RestartEngine(engine::EngineOptions options) {
    StopEngine();
    // The first folder wins, which lets a test's own files hide shipped ones.
    options.assetFolders.insert(options.assetFolders.begin(), _assets.Path());
    options.logToConsole = false;
    _engine = std::make_unique<engine::Engine>(std::move(options));
    _engine->GetLogger().OnMessage().Subscribe([this](const engine::LogMessage& message) {
        _logLines.push_back(message.text);
        if (message.level >= engine::ELogLevel::Error)
            _errors.push_back(message.text);
    });
}

void EngineTest::Step(int frames) {
    while (frames-- > 0)
        _engine->Step();
}

void EngineTest::StepSeconds(float seconds) {
    // Rounds, since a cut-off product could lose a frame: 0.2 s is 12 frames.
    Step(static_cast<int>(std::lround(seconds * 60)));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    // The condition is also checked after the last frame: a limit of 2 means two frames and three
    // checks.
    for (; !condition(); Step())
        if (maxFrames-- == 0)
            return false;
    return true;
}

int LongRunFactor() {
    const char* factor = std::getenv("FENLOWE_LONG");
    return factor ? std::stoi(factor) : 1;
}

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

} // namespace tests
