/*
 * Fades a battle figure by queueing a wait, a fade and a closing callback as one sequence.
 */
#include "lib/anime/BattleAnime.h"

#include "core/ActionInstant.h"
#include "core/ActionInterval.h"

namespace {
constexpr float kDefaultFade = 0.5f;
}

// The wait and the fade each last t, so t = 0 keeps the flag up for about one second.
void BattleAnime::fadeOutAnim(float t) {
    if (t == 0) t = kDefaultFade;
    _fade = true;
    runAnimeAction(engine::Sequence::create(engine::DelayTime::create(t), engine::FadeOut::create(t),
                                            engine::CallFunc::create([this] {
                                                _fade = false;
                                            })));
}

void BattleAnime::fadeInAnim(float t) {
    if (t == 0) t = kDefaultFade;
    _fade = true;
    // Set before the action starts, because EdgeAnime gives its action node the figure's current
    // opacity.
    setOpacity(0);
    runAnimeAction(engine::Sequence::create(engine::DelayTime::create(t), engine::FadeIn::create(t),
                                            engine::CallFunc::create([this] {
                                                _fade = false;
                                                setOpacity(255);
                                            })));
}
