#pragma once

#include "engine/core/Engine.h"
#include "engine/reactive/ReactiveProperty.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The texts of every language, gathered from all the files of texts/<language>/. It starts in English.
class Localization final : public System {
public:
    using Terms = std::map<std::string, std::string, std::less<>>;

    /// Throws if two files of one language disagree about a term.
    Localization();

    /// A code such as "en" or "ru".
    const ReadOnlyProperty<std::string>& Language() const { return _language; }
    /// False, with nothing changed, if there are no texts in that language.
    bool SetLanguage(const std::string& language);
    /// The device's language if there are texts in it, or else English.
    std::string SystemLanguage() const;

    /// The term's text in the current language, or the term itself if it has none.
    std::string_view Lookup(std::string_view term) const;
    const std::map<std::string, Terms>& AllLanguages() const { return _languages; }

private:
    std::map<std::string, Terms> _languages;
    ReactiveProperty<std::string> _language;
};

inline std::string Translate(std::string_view term) {
    return std::string(Use<Localization>().Lookup(term));
}

} // namespace engine
