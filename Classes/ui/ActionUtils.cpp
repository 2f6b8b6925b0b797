/*
 * Builds timed engine actions for hiding, showing and flashing a node; the caller runs them.
 */
#include "ui/ActionUtils.h"

#include "core/ActionInstant.h"
#include "core/ActionInterval.h"

using namespace engine;

ActionInterval* ActionUtils::createAppearAction() {
    return Sequence::create(Hide::create(), DelayTime::create(1.5f), Show::create());
}

RepeatForever* ActionUtils::createFlashingAnime(int mode, float delay, float fadeInSeconds, float fadeOutSeconds) {
    FiniteTimeAction* fadeIn = FadeIn::create(fadeInSeconds);
    FiniteTimeAction* fadeOut = FadeOut::create(fadeOutSeconds);
    // The delay is part of the repeated sequence, so it returns in each round: 1, 0.3 and 0.6
    // seconds make a round of 1.9.
    ActionInterval* once = mode == 1 ? Sequence::create(DelayTime::create(delay), fadeIn, fadeOut)
                                     : Sequence::create(DelayTime::create(delay), fadeOut, fadeIn);
    return RepeatForever::create(once);
}
