#pragma once

#include "engine/assets/Fields.h"
#include "engine/ui/Sprite.h"
#include "testmode/Prelude.h"

namespace testmode {

/// One page of a picture tutorial.
class TutorialStep {
public:
    const std::string& Text() const { return _text; }
    const std::shared_ptr<const Sprite>& Image() const { return _image; }

    void Describe(Fields& fields) {
        fields("text", _text);
        fields("image", _image);
    }

private:
    std::string _text;
    std::shared_ptr<const Sprite> _image;
};

/// The template's picture tutorial, as a settings asset.
class Tutorial {
public:
    const std::vector<TutorialStep>& TutorialSteps() const { return _tutorialSteps; }
    void Describe(Fields& fields) { fields("tutorialSteps", _tutorialSteps); }

private:
    std::vector<TutorialStep> _tutorialSteps;
};

} // namespace testmode
