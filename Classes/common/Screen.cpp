/*
 * Keeps the window size in two floats that stay 0 until setWindowSize runs; each side falls back
 * separately, so (0, 960) takes only the width from the engine.
 */
#include "common/Screen.h"

#include "core/Director.h"

namespace {
float g_windowWidth = 0;
float g_windowHeight = 0;
}  // namespace

void Screen::setWindowSize(float width, float height) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    g_windowWidth = width > 0 ? width : window.width;
    g_windowHeight = height > 0 ? height : window.height;
}

void Screen::resetWindowSize() {
    g_windowWidth = 0;
    g_windowHeight = 0;
}

float Screen::WindowWidth() { return g_windowWidth; }

float Screen::WindowHeight() { return g_windowHeight; }
