#pragma once

#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

/// The ring that drains above a character during a hold.
class CircleTimerView final : public Component {
public:
    Image& TimerImage() const { return *_timerImage; }

    void Describe(Fields& fields) override;

private:
    Ref<Image> _timerImage;
};

} // namespace game
