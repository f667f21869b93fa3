#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Keeps a widget whose parent covers the screen clear of notches and of the bottom inset (see Widgets), as they
/// change.
class SafeArea final : public WidgetPart {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Fit();

    bool _ignoresInset = false; // For whatever the inset makes room for.
};

} // namespace engine
