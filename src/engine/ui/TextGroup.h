#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Text;

/// Shows its texts at one size, the largest at which every one of them that shows fits, as the labels of buttons that
/// stand side by side should. Its canvas settles it whenever it lays out.
class TextGroup final : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    /// Lets each text fit on its own again.
    void Release() const;
    /// Holds those that fit at a larger size to that of the smallest. Says whether any changed, and so has to be laid
    /// out again.
    bool HoldToOneSize() const;

private:
    std::vector<Ref<Text>> _texts;
};

} // namespace engine
