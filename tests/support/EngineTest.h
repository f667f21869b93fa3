#pragma once

#include "engine/async/Task.h"
#include "engine/core/Engine.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace tests {

/// A test with a real headless engine. It fails if an error is logged that the test does not take.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Drops the engine, if one is running, and starts another. The files written stay.
    void RestartEngine(engine::EngineOptions options = {});
    void StopEngine() { _engine.reset(); }
    engine::Engine& GetEngine() { return *_engine; }

    /// Runs frames of 1/60 s.
    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// Runs frames until the condition holds; false if it still does not after that many.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, int maxFrames = 3600);

    /// Runs frames until the task has finished, and returns its result or throws its error.
    template <class T>
    T Await(const engine::Task<T>& task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsDone(); })) << "The task never finished";
        return task.Result();
    }

    /// Adds a file to the assets, or hides a shipped one, for this test alone.
    void WriteAsset(const std::string& path, std::string_view contents) const { _assets.Write(path, contents); }

    /// Everything logged so far, at any level.
    const std::vector<std::string>& LogLines() const { return _logLines; }
    void ForgetLog() { _logLines.clear(); }
    /// The errors and exceptions logged since the last call; taking them says that they were expected.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

private:
    TempFolder _assets;
    std::vector<std::string> _logLines;
    std::vector<std::string> _errors;
    std::unique_ptr<engine::Engine> _engine;
};

/// How many times longer than usual the endurance and fuzz tests run: FENLOWE_LONG in the environment, or 1.
int LongRunFactor();

/// The message of what the action throws, or "" if it throws nothing.
std::string ErrorOf(const std::function<void()>& action);

} // namespace tests
