#include "lib/cri/SoundUtils.h"

#include <string>

#include "lib/cri/AdxSoundPlayer.h"
#include "master/SoundMst.h"
#include "common/CommonUtils.h"

namespace {

void playFile(int id) {
    const std::string file = SoundMstList::shared()->getSoundFile(id);
    if (file.empty()) return;
    if (CommonUtils::existsLocalFile(file)) {
        AdxSoundPlayer::shared()->playLocalBgm(file);
    } else {
        AdxSoundPlayer::shared()->playBgm(file);
    }
}

}  // namespace

void SoundUtils::playBgm(int id) {
    state().bgmId = id;
    ++state().playCount;
    playFile(id);
}

int SoundUtils::toFadeMs(float seconds) {
    if (seconds == 0) return 4;
    return static_cast<int>(seconds * 1000);
}

void SoundUtils::fadeInBgm(int id, float seconds) {
    state().bgmId = id;
    playFile(id);
    state().fadeIn = seconds;
    AdxSoundPlayer::shared()->fadeInBgm(toFadeMs(seconds));
}

void SoundUtils::fadeOutBgm(float seconds) {
    state().fadeOut = seconds;
    AdxSoundPlayer::shared()->fadeOutBgm(toFadeMs(seconds));
}

void SoundUtils::stopBgm(float seconds) {
    if (seconds != 0) {
        fadeOutBgm(seconds);
    } else {
        AdxSoundPlayer::shared()->stopBgm(true);
    }
}
