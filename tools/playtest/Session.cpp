/*
 * Runs the game frame by frame and acts on it as one finger would. Every touch passes through
 * Step, so an action has taken effect for at least one frame when its method returns. Widgets are
 * looked up by name anew at each call, and Obstruction decides whether a touch at the centre would
 * arrive. The waiting methods are all built on Until, which steps the game until a condition holds
 * or throws.
 */
#include "playtest/Session.h"

#include "engine/render/Graphics.h"
#include "engine/ui/Control.h"
#include "engine/window/Input.h"
#include "engine/window/Screen.h"
#include "framework/loading/LoadingScreenView.h"
#include "framework/navigation/PopupService.h"
#include "framework/navigation/UiScreenService.h"
#include "game/models/GameProcessModel.h"

#include <chrono>

namespace playtest {
namespace {

/// What would take a touch at the widget's centre in its place, or null.
const Widget* Obstruction(const NamedWidget& target) {
    const Widget* hit = Use<Widgets>().HitTest(target.rect.Center());
    const Control* control = Use<Widgets>().ControlAt(target.rect.Center());
    const SceneObject& object = target.widget->Owner();
    // Where a control would take the touch, either may contain the other: a label inside a button
    // is reached through the button. Without a control, what is hit must belong to the target, or
    // nothing may be hit at all.
    const bool reached = control ? object.IsInside(control->Owner()) || control->Owner().IsInside(object)
                                 : !hit || hit->Owner().IsInside(object);
    return reached ? nullptr : hit;
}

} // namespace

// The order matters: the log is followed first so that messages from the launch are kept, and the
// data folder and the screen size are in place before the game starts.
Session::Session(const LaunchOptions& options, bool render) {
    const auto keep = [this](const LogMessage& message) { _log.push_back(message.text); };
    Engine::Current().GetLogger().OnMessage().Subscribe(keep).AddTo(_listening);
    OpenDataFolder(options);
    if (render)
        _display.emplace(EDisplay::Offscreen, options.size);
    else
        Use<Screen>().Resize(options.size.x, options.size.y);
    Launch(options);
}

Session::~Session() = default;

void Session::Step(int frames) {
    using Clock = std::chrono::steady_clock;
    Engine& engine = Engine::Current();
    // A count of zero or less does nothing. The exit code is looked at before each frame, so a
    // quit in the last frame throws at the next call.
    for (; frames > 0; --frames) {
        if (engine.ExitCode())
            throw Error("The game has quit with exit code {}", *engine.ExitCode());
        const auto start = Clock::now();
        engine.Step(kFrameSeconds);
        // The time is taken before the handlers run, so their own work is not part of it.
        _onFrame.Emit(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
}

int Session::Until(std::string_view what, const std::function<bool()>& condition, int maxFrames) {
    // The condition is tested before the first frame, so 0 means that it held already, and once
    // more after the last: with maxFrames at 2 it is tested three times.
    for (int frames = 0;; ++frames, Step()) {
        if (condition())
            return frames;
        if (frames >= maxFrames)
            throw Error("Gave up waiting for {} after {} frames", what, frames);
    }
}

int Session::UntilWidget(std::string_view name, int maxFrames) {
    const auto isReady = [&] {
        const auto widget = FindWidget(name);
        if (!widget || !widget->enabled)
            return false;
        // The menu is ready a moment before the loading screen uncovers it.
        const Widget* cover = Obstruction(*widget);
        // Only the loading screen counts as a cover here. A widget behind something else is still
        // ready, though CanTap would refuse it.
        return !cover || !cover->Owner().GetComponentInParents<LoadingScreenView>();
    };
    return Until(name, isReady, maxFrames);
}

int Session::UntilState(std::string_view name, int maxFrames) {
    // Catches a misspelt name at once; it would otherwise wait out all its frames.
    if (std::ranges::count(EnumNames<EGameState>(), name) == 0)
        throw Error("There is no game state named {}", name);
    const auto& state = Resolve<IGameStateModel>().State();
    return Until(name, [&] { return EnumName(state.Value()) == name; }, maxFrames);
}

std::string Session::ScreenName() const {
    const auto* screens = TryResolve<IUiScreenService>();
    // No service and no current screen both end in an empty name.
    const IScreen* screen = screens ? screens->CurrentScreen().Value().Get() : nullptr;
    return screen ? ClassName(typeid(*screen)) : "";
}

std::vector<std::string> Session::PopupNames() const {
    std::vector<std::string> names;
    if (const auto* popups = TryResolve<IPopupService>())
        for (const Ref<IPopup>& listed : popups->OpenPopups())
            if (const IPopup* popup = listed.Get())
                names.push_back(ClassName(typeid(*popup)));
    return names;
}

std::optional<NamedWidget> Session::FindWidget(std::string_view name) const {
    // A private field's key is its name without the underscore; either will do.
    std::string key(name);
    if (const std::size_t underscore = key.find("._"); underscore != key.npos)
        key.erase(underscore + 1, 1);
    // The widget is a copy of how things stand now. After a frame it may be out of date, so
    // callers look it up again.
    for (NamedWidget& widget : NamedWidgets())
        if (widget.name == key)
            return widget;
    return std::nullopt;
}

NamedWidget Session::GetWidget(std::string_view name) const {
    const auto widget = FindWidget(name);
    return widget ? *widget : throw Error("{} is not visible", name);
}

bool Session::CanTap(std::string_view name) const {
    const auto widget = FindWidget(name);
    return widget && widget->enabled && !Obstruction(*widget);
}

// Throws if the widget is not visible or the touch would go elsewhere, but does not ask whether it
// is enabled. Takes two frames.
void Session::Tap(std::string_view name) {
    const NamedWidget widget = GetWidget(name);
    if (const Widget* other = Obstruction(widget))
        throw Error("A touch on {} would go to {}", name, other->Owner().Path());
    Down(widget.rect.Center());
    Up();
}

void Session::TapWhenReady(std::string_view name, int maxFrames) {
    // No frame passes between the condition holding and the tap, so Tap finds what CanTap found.
    Until(name, [&] { return CanTap(name); }, maxFrames);
    Tap(name);
}

void Session::Down(Vector2 position) {
    // There is one finger. If it is still down it is lifted first, in the same frame.
    if (_finger)
        Use<Input>().PointerUp(*_finger);
    _finger = position;
    Use<Input>().PointerDown(position);
    Step();
}

void Session::Move(Vector2 position) {
    if (!_finger)
        throw Error("No finger is down");
    _finger = position;
    Use<Input>().PointerMove(position);
    Step();
}

void Session::Up() {
    // The exchange forgets the finger, so a second Up lifts nothing and just runs a frame.
    if (_finger)
        Use<Input>().PointerUp(*std::exchange(_finger, std::nullopt));
    Step();
}

void Session::Type(std::string text) {
    Use<Input>().TypeText(std::move(text));
    Step();
}

void Session::Drag(Vector2 from, Vector2 to, int frames) {
    Down(from);
    // The last move lands exactly on the end: four frames go to 1/4, 2/4, 3/4 and 4/4 of the way.
    // With zero frames there is no move and the end is not used, which makes a tap. In all it
    // takes two frames more than asked.
    for (int frame = 1; frame <= frames; ++frame)
        Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Up();
}

RenderStats Session::Draw() {
    return Use<Graphics>().Draw();
}

void Session::Shot(const std::filesystem::path& file) {
    if (!Renders())
        throw Error("There is no picture with --no-render");
    Use<Graphics>().Screenshot().SavePng(file);
}

} // namespace playtest
