// Loose sound files (mp3, wav) as the screens that play them through the
// engine's simple audio player do (SoundPlayer::playSe): the first byte
// picks the kind, the rest is the file, saved under a name of its own as a
// download is; its length read from the file when it is played, the clock
// moved through it. The player's least-recently-used limit unloads old
// effects as it does in the game, which lets their lengths go. Checked: an
// effect of known length plays until exactly that length and not after, one
// of unknown length plays until stopped.
#include <cstdio>
#include <string>

#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "audio/SimpleAudioEngine.h"
#include "lib/cri/SoundPlayer.h"

using engine::audio::SimpleAudioEngine;
using State = SimpleAudioEngine::State;

namespace {
double g_now = 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        tv2fuzz::setUpGame();
        SimpleAudioEngine::getInstance()->setTimeSource([] { return g_now; });
        return true;
    }();
    (void)ready;
    if (size == 0) return 0;
    g_now = 0;  // every sound of the last input was stopped: this clock starts over
    static unsigned serial = 0;
    static std::string previous;
    if (!previous.empty()) std::remove(previous.c_str());
    const std::string name = "se" + std::to_string(++serial) + (data[0] & 1 ? ".wav" : ".mp3");
    previous = tv2fuzz::writeFile(name, tv2fuzz::text(data + 1, size - 1));

    SoundPlayer* player = SoundPlayer::shared();
    SimpleAudioEngine* engine = player->getEngine();
    const bool loop = data[0] & 2;
    const unsigned id = player->playSe(previous, loop);
    tv2fuzz::require(id != 0);
    const double length = engine->getDuration(previous);
    // A sound of no length has ended as it starts.
    tv2fuzz::require(engine->getEffectState(id) == (length == 0 && !loop ? State::Stopped : State::Playing));
    if (length >= 0 && !loop) {
        g_now += length / 2;
        tv2fuzz::require(length == 0 || engine->getEffectState(id) == State::Playing);
        g_now += length / 2 + 1e-6 + length * 1e-9;
        tv2fuzz::require(engine->getEffectState(id) == State::Stopped);
    } else {
        g_now += 3600;
        tv2fuzz::require(engine->getEffectState(id) == State::Playing);
    }
    player->stopSe();
    tv2fuzz::require(engine->getActiveEffectCount() == 0);
    g_now += 1;
    return 0;
}
