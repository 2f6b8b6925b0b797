#pragma once

// Background music control for screens and scripts. Least form: records the
// last calls now (tests read them); not yet the sound player.
class SoundUtils {
public:
    struct State { int bgmId = -1; float fadeIn = -1.0f; float fadeOut = -1.0f; int playCount = 0; };
    static void playBgm(int id) { state().bgmId = id; ++state().playCount; }
    static void fadeInBgm(int id, float seconds) { state().bgmId = id; state().fadeIn = seconds; }
    static void fadeOutBgm(float seconds) { state().fadeOut = seconds; }
    static State& state() { static State s; return s; }
};
