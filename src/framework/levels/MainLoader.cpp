#include "framework/levels/MainLoader.h"

#include "engine/assets/Fields.h"
#include "engine/async/Wait.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"

namespace framework {
namespace {

constexpr const char* kScene = "Game";
constexpr float kFillsPerSecond = 3;
// Seconds: for the bar to be seen, to fill, and for the new scene to settle behind it.
constexpr float kLeadIn = 0.2f, kFilling = 0.5f, kSettling = 1, kFade = 0.3f;

const DataTypes<MainLoader> kDataTypes;

} // namespace

void MainLoader::Describe(Fields& fields) {
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("slider", slider);
}

void MainLoader::Awake() {
    Owner().SetParent(Use<Scenes>().Persistent().Root());
}

Task<> MainLoader::Load() {
    const Ref self(this);
    const auto fill = [this] {
        slider->SetValue(MoveTowards(slider->Value(), _fillTarget, kFillsPerSecond * DeltaTime()));
    };
    EveryUpdate().Subscribe(fill).AddTo(this);
    Owner().SetActive(true);
    _fillTarget = 0;
    slider->SetValue(0);

    // Reading the scene is one step, so there is no progress to report until it is all in memory.
    LoadTemplate(Use<Assets>().PathOfKey(kScene));
    co_await Delay(kLeadIn, EClock::Real);
    self->_fillTarget = 1;
    co_await Delay(kFilling, EClock::Real);
    Use<Scenes>().ReplaceAsync(kScene).Forget();
    co_await Delay(kSettling, EClock::Real);
    tween::Fade(*self->canvasGroup, 0, kFade).OnComplete([this] { Owner().Destroy(); });
}

} // namespace framework
