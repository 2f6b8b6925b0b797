#pragma once

#include "core/ActionInterval.h"

// Stock engine actions the screens share. Each call makes a new action.
class ActionUtils {
public:
    ActionUtils() = delete;

    // Hide, wait 1.5 s, show.
    static engine::ActionInterval* createAppearAction();
    // For ever: wait delay, then mode 1 fades in and out, any other mode
    // fades out and back in.
    static engine::RepeatForever* createFlashingAnime(int mode, float delay, float fadeInSeconds,
                                                      float fadeOutSeconds);
    static engine::RepeatForever* createFlashingAnime(int mode) { return createFlashingAnime(mode, 1, 0.3f, 0.6f); }
    static engine::RepeatForever* createFlashingAnime2(int mode) {
        return createFlashingAnime(mode, 0.1f, 0.8f, 0.8f);
    }
};
