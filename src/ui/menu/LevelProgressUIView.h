#pragma once

#include "engine/ui/Image.h"
#include "ui/Prelude.h"

namespace ui {

/// One segment of the progress bar.
class ProgressBarElement final : public Component {
public:
    Image& FillImage() const { return *_fillImage; }
    Widget& GetRect() const { return *_rect; }
    void Describe(Fields& fields) override;

private:
    Ref<Image> _fillImage;
    Ref<Widget> _rect;
};

/// The way from this level to the next, a mark for each segment.
class LevelProgressUIView final : public Component {
public:
    /// The marks from `currentValue` on are covered by their fill image, as not yet won. A null sprite changes nothing.
    void FillElements(int currentValue, int maxValue, std::shared_ptr<const Sprite> spriteFrom,
                      std::shared_ptr<const Sprite> spriteTo, bool freeChestInLastSegment);

    void Describe(Fields& fields) override;

private:
    void Update() override;

    std::vector<Ref<ProgressBarElement>> _progressElements;
    Ref<Image> _levelFromContainer;
    Ref<Image> _levelToContainer;
    Ref<SceneObject> _content;
    Ref<SceneObject> _chest;
    Ref<ProgressBarElement> _progressBarElement;
};

} // namespace ui
