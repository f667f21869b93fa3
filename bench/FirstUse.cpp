// What a player waits for the first time that each screen, popup, ad, effect and sound comes up: the slowest frame
// about its first showing, drawn, against an ordinary frame.
#include "engine/audio/Audio.h"
#include "engine/render/ParticleEffect.h"
#include "playtest/Ads.h"
#include "playtest/Play.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <fstream>

using namespace playtest;

namespace {

/// Frames before a first showing that may have paid for it (the tap that opened it), and frames after.
constexpr std::int64_t kLeadFrames = 1, kTrailFrames = 2;
/// The frames before it whose median is the usual cost there, since a busy machine makes every frame uneven.
constexpr std::int64_t kUsualFrames = 60;

struct Frame {
    double logicMs = 0, drawingMs = 0;
    double Total() const { return logicMs + drawingMs; }
};

struct FirstUse {
    std::string what;
    std::int64_t frame = 0;
};

/// Draws every frame, and notes the frame in which anything is seen or heard for the first time.
class FirstUses {
public:
    explicit FirstUses(Session& session) : _session(session) {
        Use<Audio>().OnPlayed().Subscribe([this](const std::string& clip) { Note("sound", clip); }).AddTo(_watching);
        session.OnFrame()
            .Subscribe([this](double logicMs) {
                Look();
                _frames.push_back({logicMs, _session.Draw().milliseconds});
            })
            .AddTo(_watching);
    }

    /// The slowest frame about each first use, in the order they came, and how much longer it took than usual there.
    void Print() const {
        fmt::print("{:>8} {:>8} {:>8} {:>8}  first use\n", "frame ms", "logic", "drawing", "over");
        double worst = 0;
        for (const FirstUse& use : _uses) {
            const std::int64_t slowest = SlowestAbout(use.frame);
            const Frame& frame = _frames[slowest];
            const double over = frame.Total() - UsualBefore(use.frame);
            worst = std::max(worst, over);
            fmt::print("{:8.1f} {:8.1f} {:8.1f} {:+8.1f}  {} (frame {}{:+})\n", frame.Total(), frame.logicMs,
                       frame.drawingMs, over, use.what, use.frame, slowest - use.frame);
        }
        std::vector<double> totals;
        std::ranges::transform(_frames, std::back_inserter(totals), &Frame::Total);
        std::ranges::sort(totals);
        fmt::print("Frames: {}, median {:.1f} ms, p99 {:.1f} ms, slowest {:.1f} ms\n", totals.size(),
                   totals[totals.size() / 2], totals[totals.size() * 99 / 100], totals.back());
        fmt::print("Most that a first use took over the usual: {:.1f} ms\n", worst);
    }

private:
    void Note(std::string_view kind, std::string_view name) {
        std::string what = fmt::format("{} {}", kind, name);
        if (_seen.insert(what).second)
            _uses.push_back({std::move(what), std::ssize(_frames)});
    }

    void Look() {
        if (const std::string screen = _session.ScreenName(); !screen.empty())
            Note("screen", screen);
        for (const std::string& popup : _session.PopupNames())
            Note("popup", popup);
        if (const std::optional<std::string> ad = FullScreenAd(_session))
            Note("ad", *ad);
        if (IsBannerUp(_session))
            Note("ad", "banner");
        for (const ParticleEffect* effect : Use<Graphics>().Running<ParticleEffect>())
            if (effect->IsPlaying())
                Note("effect", EffectName(effect->Owner()));
    }

    /// Its name and its parent's, since an effect is often named for its use ("Noise") rather than its kind.
    static std::string EffectName(const SceneObject& object) {
        const SceneObject* parent = object.Parent();
        return parent ? fmt::format("{}/{}", parent->Name(), object.Name()) : object.Name();
    }

    std::int64_t SlowestAbout(std::int64_t frame) const {
        const std::int64_t first = std::max<std::int64_t>(frame - kLeadFrames, 0);
        const std::int64_t end = std::min<std::int64_t>(frame + kTrailFrames + 1, std::ssize(_frames));
        const auto slowest = std::max_element(_frames.begin() + first, _frames.begin() + end,
                                              [](const Frame& a, const Frame& b) { return a.Total() < b.Total(); });
        return slowest - _frames.begin();
    }

    /// The median of the frames before it, or none at the very start.
    double UsualBefore(std::int64_t frame) const {
        std::vector<double> totals;
        for (std::int64_t index = std::max<std::int64_t>(frame - kLeadFrames - kUsualFrames, 0);
             index < frame - kLeadFrames; ++index)
            totals.push_back(_frames[index].Total());
        std::ranges::nth_element(totals, totals.begin() + std::ssize(totals) / 2);
        return totals.empty() ? 0 : totals[totals.size() / 2];
    }

    Session& _session;
    std::vector<Frame> _frames;
    std::vector<FirstUse> _uses;
    std::set<std::string> _seen;
    Bag _watching;
};

/// Opens a screen from the menu and goes back.
void Visit(Session& session, std::string_view button, std::string_view back) {
    session.TapWhenReady(button);
    session.TapWhenReady(back);
    session.UntilWidget("MenuView.playButton");
}

} // namespace

int main(int argc, char** argv) try {
    int level = 1;
    int wins = 2;
    LaunchOptions options{.dataFolder =
                              std::filesystem::temp_directory_path() / fmt::format("fenlowe-bench-{}", getpid())};
    CLI::App commandLine("Times the first showing of each screen, popup, ad, effect and sound in a few matches.");
    commandLine.add_option("--level", level);
    commandLine.add_option("--wins", wins, "Matches played carefully in hide mode, before one in each other way");
    commandLine.add_option("--seed", options.seed);
    CLI11_PARSE(commandLine, argc, argv);

    std::filesystem::create_directories(options.dataFolder);
    std::ofstream(options.dataFolder / "Preferences") << R"({"user_age":30})";
    std::ofstream(options.dataFolder / "Profile") << fmt::format(
        R"({{"currentLevel":{},"currentLevelWithSegments":12,"isHideTutorialComplete":true,"isCatchTutorialComplete":true}})",
        level);
    {
        Engine engine(options.ForEngine());
        Session session(options, true);
        FirstUses uses(session);
        session.UntilWidget("MenuView.playButton");
        Visit(session, "MenuView.settingsButton", "SettingsUIView.closeButton");
        Visit(session, "MenuView.storeButton", "CustomozationMenuUIView.closeButton");
        Play(session, wins, EMode::Hide, EStyle::Careful);
        Play(session, 1, EMode::Seek, EStyle::Careful);
        Play(session, 1, EMode::Hide, EStyle::Idle);
        uses.Print();
    }
    std::filesystem::remove_all(options.dataFolder);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
