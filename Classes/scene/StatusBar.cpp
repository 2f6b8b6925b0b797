/*
 * Creates the game's one status bar on first use and hands out that same object from then on.
 */
#include "scene/StatusBar.h"

StatusBar* StatusBar::shared() {
    static StatusBar* instance = new StatusBar();
    return instance;
}
