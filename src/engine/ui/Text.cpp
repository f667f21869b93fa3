/*
 * Lays out text for its widget and paints it as one quad per glyph, in up to three layers.
 * Measuring, painting and the public queries share one cached layout, which LinesIn renews when
 * the box or the shown text differs. A term is looked up on each use, so a change of language is
 * noticed there too.
 */
#include "engine/ui/Text.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Font.h"
#include "engine/ui/Painter.h"

namespace engine {

const DataTypes<Text> kDataTypes;

void Text::Describe(Fields& fields) {
    fields("text", _text);
    fields("term", _term);
    fields("size", _size, limits::kCanvasLength);
    fields("minSize", _minSize, limits::kCanvasLength);
    fields("color", _color, limits::kFraction);
    fields("outline", _outline, limits::kCanvasLength);
    fields("drop", _drop, limits::kCanvasPlace);
    fields("outlineColor", _outlineColor, limits::kFraction);
    fields("align", _align, limits::kFraction);
    fields("wrap", _wrap);
    fields("hug", _hug);
}

void Text::Validate() const {
    Require(_size > 0, "size", "more than zero");
    Require(_outline >= 0 && _outline <= 0.5f, "outline", "from 0 to 0.5 of the size");
}

void Text::SetText(std::string text) {
    // Both checks compare with what is shown now, so they must come before the text and term
    // change.
    if (_hug && text != Shown())
        InvalidateLayout();
    // True when the text goes from empty to not empty or back.
    if (text.empty() == HasText())
        InvalidatePictures();
    _text = std::move(text);
    _term.clear();
}

void Text::SetTerm(std::string term) {
    // SetText clears the term, so the term is stored after it.
    SetText(Translate(term));
    _term = std::move(term);
}

std::string_view Text::Shown() const {
    return _term.empty() ? _text : Use<Localization>().Lookup(_term);
}

const TextLayout& Text::LinesIn(Vector2 size) {
    const float largest = std::min(_size, _sizeLimit.value_or(_size));
    // The least size may not exceed the largest: at size 60 it is 30 by default, but a limit of 25
    // brings both to 25.
    const TextBox box{size, largest, std::min(_minSize.value_or(_size / 2), largest), _wrap};
    if (const std::string_view text = Shown(); box != _laidOutBox || text != _laidOutText) {
        if (!_font)
            _font = Font::Default();
        _layout = LayOutText(*_font, text, box);
        _laidOutText = text;
        _laidOutBox = box;
    }
    return _layout;
}

Vector2 Text::Measure(Vector2 offered) {
    if (_hug) {
        const auto axis = static_cast<int>(*_hug);
        // Hugging can shrink the offered length but does not extend it.
        offered[axis] = std::min(offered[axis], LinesIn(offered).Extent()[axis]);
    }
    return offered;
}

Rect Text::LinesRect() {
    const TextLayout& lines = Lines();
    const Rect block = _align.Align(lines.Extent(), GetWidget().LocalRect());
    const float outline = _outline * lines.fontSize;
    // At a font size of 40, an outline of 0.1 adds 4 on every side, and a drop of 0.05 adds 2 more
    // below.
    return {block.min - Vector2(outline, outline + _drop * lines.fontSize), block.max + outline};
}

void Text::Paint(Painter& painter) {
    const Rect rect = GetWidget().LocalRect();
    // LinesIn also brings the layout and font up to date, which PaintLayer relies on.
    if (_color.a <= 0 || LinesIn(rect.Size()).lines.empty())
        return;
    if (_outline > 0) {
        // Outlines overlap each other and lie under the letters, so they have to fade faster to look even.
        const float opacity = _color.a * painter.State().tint.a;
        // The painter multiplies by the tint once more, so the outline fades with the square: at
        // an overall opacity of 0.5 it keeps 0.25 of its own alpha.
        const Color ink = _outlineColor.WithAlpha(_outlineColor.a * _color.a * opacity);
        // Painted from back to front: the dropped outline, the outline, then the letters.
        if (_drop > 0)
            PaintLayer(painter, rect, _outline, _drop, ink);
        PaintLayer(painter, rect, _outline, 0, ink);
    }
    PaintLayer(painter, rect, 0, 0, _color);
}

void Text::PaintLayer(Painter& painter, const Rect& rect, float outline, float drop, Color color) const {
    const float em = _layout.fontSize;
    const Rect block = _align.Align(_layout.Extent(), rect);
    // Capitals stand in the middle of their line.
    float baseline = block.max.y - ((TextLayout::kLineHeight + _font->CapHeight()) / 2 + drop) * em;
    for (const TextLayout::Line& line : _layout.lines) {
        // Lines align within the block, which is itself aligned in the widget.
        Vector2 pen{_align.Align({line.width * em, 0}, block).min.x, baseline};
        for (const char32_t character : line.characters) {
            // A glyph without a page draws nothing, but the pen still advances past it.
            if (const Glyph& glyph = _font->Picture(character, em * painter.PixelsPerUnit(), outline); glyph.page) {
                painter.SetTexture(glyph.page);
                painter.Quad({pen + glyph.bounds.min * em, pen + glyph.bounds.max * em}, glyph.uv, color);
            }
            pen.x += _font->Advance(character) * em;
        }
        baseline -= TextLayout::kLineHeight * em;
    }
}

} // namespace engine
