#pragma once

#include "engine/ui/TextLayout.h"
#include "engine/ui/Widget.h"

#include <concepts>

namespace engine {

/// Shows UTF-8 text in its widget, wrapped and shrunk to fit.
class Text final : public WidgetPart {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    /// What it shows, translated if it is a term.
    std::string GetText() const { return std::string(Shown()); }
    bool HasText() const { return !Shown().empty(); }
    void SetText(std::string text);
    void SetText(std::integral auto number) { SetText(std::to_string(number)); }
    /// Shows that term in whichever language is current, until the next SetText.
    void SetTerm(std::string term);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { NoteAlphaChange(std::exchange(_color, color).a, color.a); }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { NoteAlphaChange(std::exchange(_color.a, alpha), alpha); }

    /// The size that it is meant to have, before any shrinking to fit.
    float Size() const { return _size; }
    /// A size that it may not exceed, below its own, such as the one that a TextGroup holds it to. Lay out again after.
    void SetSizeLimit(std::optional<float> limit) { _sizeLimit = limit; }
    /// Its lines, the size that it has shrunk to, and whether it fits.
    const TextLayout& Lines() { return LinesIn(GetWidget().Size()); }
    /// The part of its widget that its lines take, outline included, around the pivot.
    Rect LinesRect();

private:
    Vector2 Measure(Vector2 offered) override;
    void Paint(Painter& painter) override;
    void PaintLayer(Painter& painter, const Rect& rect, float outline, float drop, Color color) const;
    std::string_view Shown() const;
    const TextLayout& LinesIn(Vector2 size);

    std::string _text;
    std::string _term;
    float _size = 60;
    std::optional<float> _minSize; // Half the size unless given.
    std::optional<float> _sizeLimit;
    Color _color = kWhite;
    float _outline = 0; // In ems, as is the drop.
    float _drop = 0; // How far the outline is repeated below.
    Color _outlineColor = kBlack;
    Anchor _align;
    bool _wrap = true;
    std::optional<EDirection> _hug; // That way the widget shrinks to the text.

    std::shared_ptr<Font> _font;
    TextLayout _layout;
    std::string _laidOutText;
    TextBox _laidOutBox;
};

} // namespace engine
