#pragma once

// The window size and the UI view. The UI is laid out 640 units wide with
// the origin at the top left and y growing downwards, and is as tall as the
// window; centring it on a wider screen is the layers' business.
class Screen {
public:
    Screen() = delete;

    static constexpr float UI_VIEW_WIDTH = 640.0f;

    // A width or height that is not positive takes the engine window's.
    static void setWindowSize(float width, float height);
    // No size, as before the launch sets one (the reset registry).
    static void resetWindowSize();
    static float WindowWidth();
    static float WindowHeight();
    static float UIViewWidth() { return UI_VIEW_WIDTH; }
    static float UIViewHeight() { return WindowHeight(); }
};
