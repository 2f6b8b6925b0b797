#pragma once

// The steps of a logo screen (the maker's logo, the middleware logos). The
// numbers are the ones the screens report through getState.
enum class LogoState : int {
    Create = 0,      // the logo is made on the first update
    FadeIn = 1,
    ShowAtOnce = 2,  // a tap during the fade-in
    FadeOut = 3,
    FadedOut = 4,
    Hold = 5,
    MoveOn = 6,      // on to the next screen, once
};
