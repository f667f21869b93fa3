/*
 * Checks the way from bytes to drawn text: UTF-8 decoding, the choice of line breaks and font
 * size, the glyph pages a font fills, and the term tables behind Translate. The layout cases
 * compare the lines of a TextLayout, while a walk over the JSON assets holds the terms they show
 * against the English table. The last test restarts the engine, since a new text file is only met
 * when Localization is set up again.
 */
#include "engine/assets/Assets.h"
#include "engine/localization/Localization.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"
#include "support/EngineTest.h"

#include <cstdlib>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextTest : public tests::EngineTest {
protected:
    static std::vector<std::u32string> LinesOf(const TextLayout& layout) {
        std::vector<std::u32string> lines;
        lines.reserve(layout.lines.size());
        for (const TextLayout::Line& line : layout.lines)
            lines.push_back(line.characters);
        return lines;
    }

    // Walks a JSON tree to any depth and looks at every "term" key, whatever holds it. An empty
    // term passes, as it names nothing. English alone is enough here because the same test first
    // checks that all languages have the same terms.
    static void ExpectKnownTerms(const DataNode& node, const std::string& file) {
        if (!node.IsObject() && !node.IsList())
            return;
        for (const DataNode& child : node.IsList() ? node.Items() : node.Members()) {
            if (child.Key() == "term" && !child.AsString().empty())
                EXPECT_TRUE(Use<Localization>().AllLanguages().at("en").contains(child.AsString()))
                    << file << " shows " << child.AsString();
            ExpectKnownTerms(child, file);
        }
    }
};

TEST_F(TextTest, WrapsThenShrinksAndSplitsAWordOnlyAsALastResort) {
    Font& font = *Font::Default();
    const TextLayout wrapped = LayOutText(font, "Run to the big box\n\nБеги к коробке", {{330, 1000}, 50, 20});
    EXPECT_THAT(LinesOf(wrapped), ElementsAre(U"Run to the", U"big box", U"", U"Беги к", U"коробке"));
    EXPECT_EQ(wrapped.fontSize, 50);

    // One word has no place to break, so the size gives way instead: the text ends 240 to 250
    // units wide in a box of 250.
    const TextLayout shrunk = LayOutText(font, "Фотоаппарат", {{250, 1000}, 50, 20});
    EXPECT_THAT(LinesOf(shrunk), ElementsAre(U"Фотоаппарат"));
    EXPECT_NEAR(shrunk.Extent().x, 245, 5);
    EXPECT_TRUE(shrunk.fits);

    // Not even the least size fits a box of no size. The word is then cut into single characters,
    // and fits tells the caller that the text still sticks out.
    const TextLayout cramped = LayOutText(font, "Ёж", {{0, 0}, 50, 20});
    EXPECT_THAT(LinesOf(cramped), ElementsAre(U"Ё", U"ж"));
    EXPECT_FALSE(cramped.fits);
}

TEST_F(TextTest, InABoxForOneLineATextShrinksBeforeItBreaks) {
    Font& font = *Font::Default();
    // In the third case the least size of 55 is still too wide for one line. Two lines do fit
    // there: if height goes with size, they take about 151 * 55 / 62 = 134 of the 148 units.
    struct Case {
        const char* what;
        TextBox box;
        std::vector<std::u32string> lines;
    };
    // Two lines of 62 take 151 units.
    const std::vector<Case> cases{
        {"one line high", {{490, 148}, 62, 31}, {U"Стань цаплей!"}},
        {"two lines high", {{490, 160}, 62, 31}, {U"Стань", U"цаплей!"}},
        {"too narrow for one at the least size", {{300, 148}, 62, 55}, {U"Стань", U"цаплей!"}},
    };
    for (const auto& [what, box, lines] : cases) {
        const TextLayout layout = LayOutText(font, "Стань цаплей!", box);
        EXPECT_THAT(LinesOf(layout), testing::ElementsAreArray(lines)) << what;
        EXPECT_TRUE(layout.fits) << what;
    }
    EXPECT_LT(LayOutText(font, "Стань цаплей!", cases[0].box).fontSize, 62);
    EXPECT_EQ(LayOutText(font, "Стань цаплей!", cases[1].box).fontSize, 62);
}

TEST_F(TextTest, BrokenUtf8AndBrokenFontsDoNoHarm) {
    // Each broken run gives one U+FFFD: a continuation byte with no lead, a three-byte sequence
    // cut short by "!", and a lead byte at the very end. The characters around them survive.
    EXPECT_EQ(DecodeUtf8("я\x80—\xE2\x80!\xF0"), U"я\uFFFD—\uFFFD!\uFFFD");
    WriteAsset("bad.ttf", "not a font");
    EXPECT_THAT(tests::ErrorOf([] { Font("bad.ttf"); }), HasSubstr("bad.ttf"));
}

TEST_F(TextTest, AFullPageOfGlyphsIsLeftIntactForWhoeverHoldsIt) {
    Font& font = *Font::Default();
    const Glyph first = font.Picture(U'A', 256, 0.1f);
    for (char32_t letter = U'А'; letter <= U'я'; ++letter)
        font.Picture(letter, 256, 0.1f);
    // This has to be a copy. A reference into the page would compare the page with itself after
    // the next call to Picture.
    const std::vector<std::uint8_t> pixels = first.page->Pixels().pixels;
    EXPECT_NE(font.Picture(U'A', 256, 0.1f).page, first.page);
    EXPECT_TRUE(first.page->Pixels().pixels == pixels);
}

TEST_F(TextTest, BothLanguagesHaveEveryTermAndTheFontEveryCharacter) {
    const auto& languages = Use<Localization>().AllLanguages();
    ASSERT_TRUE(languages.contains("ru"));
    for (const auto& [language, terms] : languages) {
        for (const auto& [term, text] : terms) {
            for (const auto& [other, otherTerms] : languages)
                EXPECT_TRUE(otherTerms.contains(term)) << other << " lacks " << term;
            for (const char32_t character : DecodeUtf8(text))
                EXPECT_TRUE(character == U'\n' || Font::Default()->HasGlyph(character)) << text;
        }
    }
    // A list that came back empty would let the loop below pass without checking a file, so one
    // known file is asked for first.
    const std::vector<std::string> files = Use<Assets>().List("");
    ASSERT_THAT(files, testing::Contains("templates/ui/button.json"));
    for (const std::string& file : files)
        if (file.ends_with(".json"))
            ExpectKnownTerms(Use<Assets>().ReadJson(file), file);
}

TEST_F(TextTest, UnknownTermsAndLanguagesFallBackAndClashesAreRefused) {
    Localization& texts = Use<Localization>();
    EXPECT_FALSE(texts.SetLanguage("tlh"));
    EXPECT_EQ(Translate("play"), "Play");
    EXPECT_EQ(Translate("no_such_term"), "no_such_term");
    // LANGUAGE may hold several locales parted by colons. The first one decides here, without its
    // region, and German, which has no texts, ends up as English.
    for (const auto& [locale, language] : {std::pair{"ru_RU:en", "ru"}, {"de_DE.UTF-8", "en"}}) {
        setenv("LANGUAGE", locale, 1);
        EXPECT_EQ(texts.SystemLanguage(), language);
    }
    unsetenv("LANGUAGE");

    WriteAsset("texts/en/more.json", R"({"play": "Go"})");
    RestartEngine();
    EXPECT_THAT(tests::ErrorOf([] { Use<Localization>(); }), HasSubstr("texts/en/more.json"));
}

} // namespace
} // namespace engine
