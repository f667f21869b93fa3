/*
 * Gathers the texts of each language into one map when constructed, then answers lookups from the
 * map of the current language. That language has an entry from the start, since English gets one
 * even with no files, and SetLanguage refuses codes that have none.
 */
#include "engine/localization/Localization.h"

#include "engine/assets/Assets.h"

#include <cstdlib>

namespace engine {
namespace {

constexpr const char* kEnglish = "en";

} // namespace

Localization::Localization() : _language(kEnglish) {
    const Assets& assets = Use<Assets>();
    _languages.try_emplace(kEnglish);
    for (const std::filesystem::path file : assets.List("texts")) {
        if (file.extension() != ".json")
            continue;
        Terms& terms = _languages[file.parent_path().filename().string()];
        for (const DataNode& term : assets.ReadJson(file.string()).Members())
            if (terms.emplace(term.Key(), term.AsString()).first->second != term.AsString())
                term.Fail("another file of this language gives the term a different text");
    }
}

bool Localization::SetLanguage(const std::string& language) {
    if (!_languages.contains(language))
        return false;
    _language.SetValue(language);
    return true;
}

std::string Localization::SystemLanguage() const {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string locale = value ? value : ""; // Such as "ru_RU.UTF-8".
        if (locale.empty())
            continue;
        // Cuts "ru_RU.UTF-8" to "ru" and a list such as "de:fr" to "de". The first variable that
        // is not empty decides, even when its language has no texts.
        const std::string language = locale.substr(0, locale.find_first_of("_-.:@"));
        return _languages.contains(language) ? language : kEnglish;
    }
    return kEnglish;
}

std::string_view Localization::Lookup(std::string_view term) const {
    const Terms& terms = _languages.at(_language.Value());
    const auto found = terms.find(term);
    // The view points into the map or at the caller's own term, so it must not outlive either.
    return found == terms.end() ? term : found->second;
}

} // namespace engine
