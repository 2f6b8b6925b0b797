#pragma once

// Background music for screens and scripts, by sound id of the sound table.
// Each play and fade is also noted in state() for the callers' tests.
class SoundUtils {
public:
    struct State { int bgmId = -1; float fadeIn = -1.0f; float fadeOut = -1.0f; int playCount = 0; };

    // The sound table's file for the id, from storage when it was downloaded,
    // else from the resources; nothing without a record.
    static void playBgm(int id);
    static void fadeInBgm(int id, float seconds);
    // The menu music of the home type: 2 hero, 3 heroine, 4 hero meets heroine.
    static int getMenuBgmId();
    static void playMenuBgm() { playBgm(getMenuBgmId()); }
    // The home music event while its schedule is open, else the menu music.
    static void playHomeBgm();
    static void fadeOutBgm(float seconds);
    // A fade-out when seconds is not 0, else at once.
    static void stopBgm(float seconds);
    // Seconds to the sound player's milliseconds: truncated; exactly 0 is 4.
    static int toFadeMs(float seconds);
    static State& state() { static State s; return s; }
};
