/*
 * Builds a vertical list of ages once, in Awake, then on each fixed step selects the entry nearest
 * to the content's position and eases the content towards it. _ageOptions and _panelPositions run
 * in parallel, so _selectedIndex serves both and they must grow together. Dragging and fast
 * scrolling hold back the easing but not the selection.
 */
#include "services/age/SnapScrolling.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"
#include "engine/core/Time.h"

namespace services {
namespace {

const DataTypes<AgeOption, SnapScrolling> kDataTypes;

/// Canvas units a second: far faster than a finger can fling.
constexpr NumberRange kScrollSpeed = NumberRange::AtLeast(0).UpTo(20'000);

void PlaceAt(const SceneObject& entry, float y) {
    Widget& widget = entry.RequireComponent<Widget>();
    widget.SetAnchoredPosition({widget.AnchoredPosition().x, y});
}

} // namespace

void AgeOption::Describe(Fields& fields) {
    fields.Required("ageText", _ageText);
}

void AgeOption::SetAge(int age) {
    _age = age;
    _ageText->SetText(age);
}

void SnapScrolling::Describe(Fields& fields) {
    fields("count", _count, engine::limits::kCount);
    fields("spaceSize", _spaceSize, engine::limits::kCanvasLength);
    fields("snapSpeed", _snapSpeed, engine::limits::kFactor);
    fields("scrollVelocityThreshold", _scrollVelocityThreshold, kScrollSpeed);
    fields.Required("scrollRect", _scrollRect);
    fields.Required("firstTemplate", _firstTemplate);
    fields.Required("ageTemplate", _ageTemplate);
    fields.Required("closingTemplate", _closingTemplate);
}

void SnapScrolling::Validate() const {
    // The snap speed must be above 0 as well, since at 0 the pull in FixedUpdate would be 0 and
    // the list would never settle on an entry.
    Require(_count > 0, "count", "at least one age");
    Require(_snapSpeed > 0, "snapSpeed", "a rate above 0");
}

void SnapScrolling::Awake() {
    _contentRect = Owner().RequireComponent<Widget>();
    const float pitch = _ageTemplate->Owner().RequireComponent<Widget>().Size().y + static_cast<float>(_spaceSize);

    _ageOptions = {Instantiate(_firstTemplate, &Owner())};
    _panelPositions = {0};
    float y = _firstTemplate->Owner().RequireComponent<Widget>().AnchoredPosition().y;
    // Counts down because y grows upwards, which puts age 1 at the top. With a first y of 0, a
    // height of 95 and a space of 5, the pitch is 100: age 99 lands at 100 with panel position
    // -100, and age 1 at 9900 with -9900.
    for (int age = _count; age > 0; --age) {
        const Ref<AgeOption> option = Instantiate(_ageTemplate, &Owner());
        option->SetAge(age);
        y += pitch;
        PlaceAt(option->Owner(), y);
        _ageOptions.push_back(option);
        _panelPositions.push_back(-y);
    }
    // Not added to _ageOptions, so the closing entry can be seen but never selected.
    PlaceAt(*Instantiate(_closingTemplate, &Owner()), y + pitch);

    _scrollRect->OnDragging().Subscribe([this](bool dragging) { Scrolling(dragging); }).AddTo(*this);
}

void SnapScrolling::Scrolling(bool value) {
    _isScrolling = value;
    // FixedUpdate switches inertia off when the list settles, so each new drag has to switch it on
    // again for a fling to work.
    if (value)
        _scrollRect->SetInertia(true);
}

void SnapScrolling::FixedUpdate() {
    const float y = _contentRect->AnchoredPosition().y;
    // Comes before the drag check, so that listeners follow the selection while the finger is
    // still down.
    SelectNearest(y);
    if (_isScrolling)
        return;

    const float speed = std::abs(_scrollRect->Velocity());
    // Panel positions fall from front to back, so the front is the upper limit of y and the back
    // the lower one.
    const bool pastAnEnd = y >= _panelPositions.front() || y <= _panelPositions.back();
    if (pastAnEnd || speed < _scrollVelocityThreshold)
        _scrollRect->SetInertia(false);
    // With a threshold of 400, a speed of 500 returns here, 400 snaps with inertia left as it was,
    // and 399 snaps with inertia off.
    if (speed > _scrollVelocityThreshold)
        return;

    // The share of the remaining distance covered in one step. At speed 3 and a step of 0.02
    // seconds the input is 0.06, which gives about 0.01. An input of 1 or more jumps straight to
    // the entry.
    const float pull = glm::smoothstep(0.0f, 1.0f, _snapSpeed * kFixedDeltaTime);
    _contentRect->SetAnchoredPosition({0, Lerp(y, _panelPositions[_selectedIndex], pull)});
}

void SnapScrolling::SelectNearest(float y) {
    // On a tie the first entry wins: halfway between 0 and -100, index 0 is chosen. The blank
    // entry added in Awake keeps the list from being empty.
    const auto nearest = std::ranges::min_element(_panelPositions, {}, [y](float at) { return std::abs(y - at); });
    const auto index = static_cast<std::size_t>(nearest - _panelPositions.begin());
    // The index is stored before the event goes out, so GetCurrentElement already agrees with it
    // inside a listener.
    if (std::exchange(_selectedIndex, index) != index)
        _onAgeOptionChanged.Emit(_ageOptions[index]);
}

} // namespace services
