#pragma once

class FirstDescMst;

// Which first-time explanation a screen shows, and whose help button its
// header offers.
// Least form: there is no explanation master yet, so both answer no entry;
// the walk over the screen's sorted explanation records comes with the game
// rules.
class FirstDescUtils {
public:
    // When an explanation is asked for.
    enum class Timing { ON_VISIBLE, ON_INITIALIZE };

    FirstDescUtils() = delete;

    // The record to show now for the scene at that timing, or null.
    static const FirstDescMst* isDisplay(int sceneId, Timing timing);
    // The record whose help button the header offers, or null.
    static const FirstDescMst* isDisplayHelpButton(int sceneId);
};
