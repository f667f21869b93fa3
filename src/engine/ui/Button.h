#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// A control whose images show that it is pressed or disabled. With no image it is an unseen area to tap.
class Button final : public Control {
private:
    void Affect(WidgetState& state) const override;
};

} // namespace engine
