#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "services/Prelude.h"

namespace services {

/// One entry of the age list. The blank one has age 0.
class AgeOption final : public Component {
public:
    void Describe(Fields& fields) override;

    int Age() const { return _age; }
    void SetAge(int age);

private:
    int _age = 0;
    Ref<Text> _ageText;
};

/// Fills a scroll view's content with ages, a blank entry at the bottom and the youngest at the top, and draws it to
/// the nearest entry once it has slowed down.
class SnapScrolling final : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    Observable<Ref<AgeOption>> OnAgeOptionChanged() const { return _onAgeOptionChanged; }
    const AgeOption& GetCurrentElement() const { return *_ageOptions[_selectedIndex]; }
    /// Whether the player is dragging the list.
    void Scrolling(bool value);

private:
    void Awake() override;
    void FixedUpdate() override;
    void SelectNearest(float y);

    int _count = 99;
    int _spaceSize = 5; // Canvas units between entries.
    float _snapSpeed = 3; // A second.
    float _scrollVelocityThreshold = 400; // Canvas units a second; it snaps at or under this.
    Ref<ScrollView> _scrollRect;
    Ref<AgeOption> _firstTemplate, _ageTemplate;
    Ref<SceneObject> _closingTemplate;

    Ref<Widget> _contentRect;
    std::vector<Ref<AgeOption>> _ageOptions;
    std::vector<float> _panelPositions; // The content's y that centres each entry.
    std::size_t _selectedIndex = 0;
    bool _isScrolling = false;
    Subject<Ref<AgeOption>> _onAgeOptionChanged;
};

} // namespace services
