/*
 * Tests the internet probe against a real HTTP server on a thread of its own. Two clocks are at
 * work: StepSeconds moves the engine's time, on which pauses and timeouts run, while Exchange lets
 * real time pass for the server with the engine's time standing still. StartProbe must come before
 * Status, which reads the provider it creates.
 */
#include "engine/assets/Fields.h"
#include "services/connectivity/InternetConnectionProvider.h"
#include "support/EngineTest.h"

#include <httplib.h>

#include <future>
#include <thread>

namespace tests {
namespace {

using namespace services;
using enum EIntenrnetConnectionStatus;

/// The probe against a loopback server whose /up answers, /broken fails and /hanging says nothing until the test ends.
class ConnectivityTest : public EngineTest {
protected:
    ConnectivityTest() {
        setenv("no_proxy", "127.0.0.1", 1);
        _server.Get("/up", [this](const auto&, auto& response) {
            ++upRequests;
            response.set_content("hello", "text/plain");
        });
        _server.Get("/broken", [this](const auto&, auto& response) {
            ++brokenRequests;
            response.status = 500;
        });
        // The future is shared because the handler must be copyable and several requests may wait
        // on it at once.
        _server.Get("/hanging", [this, over = _testOver.get_future().share()](const auto&, auto&) {
            ++hangingRequests;
            over.wait();
        });
        _server.set_keep_alive_max_count(1);
        _port = _server.bind_to_any_port("127.0.0.1");
        _serving = std::thread([this] { _server.listen_after_bind(); });
        // Stopping a server that is not yet running does nothing, and joining its thread would
        // then wait forever.
        while (!_server.is_running())
            std::this_thread::yield();
    }
    ~ConnectivityTest() override {
        if (_provider)
            _provider->Dispose();
        // Frees the handlers of /hanging before the server stops; otherwise the join would wait
        // for them without end.
        _testOver.set_value();
        StopServer();
    }

    void StopServer() {
        _server.stop();
        if (_serving.joinable())
            _serving.join();
    }

    // The result includes its JSON quotes, and the path is given without a leading slash.
    std::string Address(std::string_view path) const { return fmt::format(R"("http://127.0.0.1:{}/{}")", _port, path); }

    void StartProbe(std::string_view addresses, std::string_view otherSettings = "") {
        // Other settings are pasted in right after the list, so they must begin with a comma.
        WriteAsset("probe.json", fmt::format(R"({{"references": [{}]{}}})", addresses, otherSettings));
        _settings = LoadAsset<InternetConnectionDatabase>("probe");
        _provider.emplace(*_settings, _http).Initialize();
    }
    EIntenrnetConnectionStatus Status() const { return _provider->GetInternetConnectionStatus(); }

    /// Runs frames that take none of the engine's time, while the server takes the machine's.
    bool Exchange(const std::function<bool()>& isDone, int milliseconds = 20'000) {
        for (; milliseconds > 0 && !isDone(); --milliseconds) {
            GetEngine().Step(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return isDone();
    }

    std::atomic<int> upRequests = 0, brokenRequests = 0, hangingRequests = 0;

private:
    std::promise<void> _testOver;
    httplib::Server _server;
    int _port = 0;
    std::thread _serving;
    HttpClient _http;
    std::shared_ptr<InternetConnectionDatabase> _settings;
    // Declared last and so destroyed first, before the settings and the client it was built with.
    std::optional<InternetConnectionProvider> _provider;
};

TEST_F(ConnectivityTest, TheFirstAddressThatAnswersEndsACycleAndAStoppedServerIsNoticed) {
    SetTimeScale(0);
    StartProbe(fmt::format("{}, {}, {}", Address("broken"), Address("up"), Address("hanging")));
    EXPECT_EQ(Status(), None);
    ASSERT_TRUE(Exchange([&] { return Status() == Enabled; }));
    EXPECT_EQ(brokenRequests, 1);
    EXPECT_EQ(upRequests, 1);
    EXPECT_EQ(hangingRequests, 0);

    StopServer();
    // The next cycle is due between 6.9 and 7.1 s after the success, even with the time scale at
    // 0.
    StepSeconds(6.9f);
    EXPECT_FALSE(Exchange([&] { return Status() == Disabled; }, 50));
    StepSeconds(0.2f);
    EXPECT_TRUE(Exchange([&] { return Status() == Disabled; }));
}

TEST_F(ConnectivityTest, FramesGoOnWhileAServerHangsUntilTheRequestTimesOut) {
    StartProbe(Address("hanging"));
    ASSERT_TRUE(Exchange([&] { return hangingRequests == 1; }));
    StepSeconds(4.9f);
    EXPECT_EQ(Status(), None);
    // The timeout falls between 4.9 and 5.1 s and needs no word from the server.
    StepSeconds(0.2f);
    EXPECT_EQ(Status(), Disabled);

    // By now 16.7 to 16.9 s have passed since the timeout, too few for a new request; 0.4 s more
    // is enough.
    StepSeconds(16.7f);
    EXPECT_FALSE(Exchange([&] { return hangingRequests > 1; }, 50));
    StepSeconds(0.4f);
    EXPECT_TRUE(Exchange([&] { return hangingRequests == 2; }));
}

TEST_F(ConnectivityTest, NoAddressesAndNoPauseDoNotHangAFrame) {
    // With no address to wait for and no delay, cycles could follow one another endlessly within a
    // single frame.
    StartProbe("", R"(, "pingDelayDisabledStatus": 0)");
    EXPECT_EQ(Status(), Disabled);
    Step(3);
}

} // namespace
} // namespace tests
