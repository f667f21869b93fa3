/*
 * Makes several texts share a font size by capping the larger ones at the smallest that any shown
 * text came out with, until Release lifts the caps.
 */
#include "engine/ui/TextGroup.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"

#include <limits>

namespace engine {

const DataTypes<TextGroup> kDataTypes;

void TextGroup::Describe(Fields& fields) {
    fields.Required("texts", _texts);
}

void TextGroup::Validate() const {
    Require(_texts.size() >= 2, "texts", "two or more");
}

void TextGroup::Release() const {
    for (const Ref<Text>& text : _texts)
        if (text)
            text->SetSizeLimit(std::nullopt);
}

bool TextGroup::HoldToOneSize() const {
    // Null, idle and empty texts are left out, so they cannot drag the others down.
    std::vector<Text*> shown;
    for (const Ref<Text>& text : _texts)
        if (text && text->IsRunning() && !text->GetText().empty())
            shown.push_back(&*text);
    float least = std::numeric_limits<float>::infinity();
    for (Text* text : shown)
        least = std::min(least, text->Lines().fontSize);
    bool changed = false;
    // Sizes of 20, 16 and 18 give a least of 16, so the first and third are capped.
    for (Text* text : shown) {
        if (text->Lines().fontSize > least) {
            text->SetSizeLimit(least);
            changed = true;
        }
    }
    return changed;
}

} // namespace engine
