/*
 * Builds a row of marks, one for each segment, between the icons of two levels. FillElements
 * throws away the old row and makes a new one from the template element, so it can be called again
 * with new numbers. Update then keeps each mark square as the layout changes its width.
 */
#include "ui/menu/LevelProgressUIView.h"

#include "engine/assets/Fields.h"

namespace ui {

namespace {
const DataTypes<ProgressBarElement, LevelProgressUIView> kDataTypes;
} // namespace

void ProgressBarElement::Describe(Fields& fields) {
    fields.Required("fillImage", _fillImage);
    fields.Required("rect", _rect);
}

void LevelProgressUIView::Describe(Fields& fields) {
    fields.Required("levelFromContainer", _levelFromContainer);
    fields.Required("levelToContainer", _levelToContainer);
    fields.Required("content", _content);
    fields.Required("chest", _chest);
    fields.Required("progressBarElement", _progressBarElement);
}

void LevelProgressUIView::FillElements(int currentValue, int maxValue, std::shared_ptr<const Sprite> spriteFrom,
                                       std::shared_ptr<const Sprite> spriteTo, bool freeChestInLastSegment) {
    if (spriteFrom)
        _levelFromContainer->SetSprite(std::move(spriteFrom));
    if (spriteTo)
        _levelToContainer->SetSprite(std::move(spriteTo));

    // The list is emptied before the old marks are destroyed, so it never holds a mark that is
    // gone.
    for (const Ref<ProgressBarElement>& element : std::exchange(_progressElements, {}))
        element->Owner().Destroy();
    for (int index = 0; index < maxValue; ++index) {
        const Ref<ProgressBarElement> element = Instantiate(_progressBarElement, _content.Get());
        // With currentValue 1 and maxValue 3, mark 0 stays bare while marks 1 and 2 are covered. A
        // maxValue of 0 leaves no marks at all.
        element->FillImage().SetEnabled(index >= currentValue);
        _progressElements.push_back(element);
    }
    _chest->SetActive(freeChestInLastSegment);
}

void LevelProgressUIView::Update() {
    // The width is taken as given and the height follows it. Marks that are already square are not
    // touched.
    for (const Ref<ProgressBarElement>& element : _progressElements)
        if (const Vector2 size = element->GetRect().Size(); size.x != size.y)
            element->GetRect().SetHeight(size.x);
}

} // namespace ui
