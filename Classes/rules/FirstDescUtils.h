#pragma once

#include "master/SystemMst.h"

// Which first-time explanation a screen shows, and whose help button its
// header offers: a walk over the screen's explanations, highest priority
// first, against the home type, the player's switches and the schedules.
class FirstDescUtils {
public:
    // When an explanation is asked for.
    using Timing = FirstDescMst::Timing;

    FirstDescUtils() = delete;

    // The scene parameter 2 also applies to the heroine home, 3 to the hero
    // meets heroine home; every explanation applies to the hero home.
    static bool isCompareHomeType(const FirstDescMst* record);
    // The first explanation of the scene for this home type, with a help
    // button, hide switches not set, need switches set and schedule open;
    // or null.
    static const FirstDescMst* isDisplayHelpButton(int sceneId);
    // The first explanation of the scene to show now: for this home type,
    // its open switch neither just opened on the device nor held by the
    // player, hide switches not set, need switches set, schedule open and
    // the timing asked for; or null.
    static const FirstDescMst* isDisplay(int sceneId, Timing timing);
};
