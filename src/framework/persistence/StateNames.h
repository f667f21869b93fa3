/*
 * Holds save names as compile-time constants, together with an array for code that has to go
 * through them all.
 */
#pragma once

#include <array>

namespace framework {

/// The file names of the saved states.
struct StateNames {
    // A new name must also be put into kAll by hand: the array deduces its length, so a forgotten
    // one still compiles.
    static constexpr const char* SETTINGS = "Settings";
    static constexpr const char* MONEY = "Money";
    static constexpr const char* PROFILE = "Profile";
    static constexpr const char* DISGUISING = "Disguising";
    static constexpr const char* CUSTOMIZATION = "Customization";
    static constexpr const char* POPUP = "Popup";
    static constexpr const char* CHARACTERS = "Characters";
    static constexpr const char* TUTORIAL = "Tutorial";

    /// Every name above.
    static constexpr std::array kAll = {SETTINGS,      MONEY, PROFILE,    DISGUISING,
                                        CUSTOMIZATION, POPUP, CHARACTERS, TUTORIAL};
};

} // namespace framework
