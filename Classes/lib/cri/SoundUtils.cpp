/*
 * Looks up the file of a sound id in the sound table and starts, fades or stops it on the ADX
 * player, noting ids and fade times in one shared state. Home music takes its id from an open
 * event, or else from the home type.
 */
#include "lib/cri/SoundUtils.h"

#include <string>

#include "lib/cri/AdxSoundPlayer.h"
#include "master/SoundMst.h"
#include "master/SystemMst.h"
#include "common/TextNumbers.h"
#include "player/ScheduleInfo.h"
#include "player/UserState.h"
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
    // Noted before the lookup, so an id without a file is still recorded and counted.
    state().bgmId = id;
    ++state().playCount;
    playFile(id);
}

int SoundUtils::toFadeMs(float seconds) {
    if (seconds == 0) return 4;
    // The cast cuts off the fraction: 0.5 gives 500, and 1.2345 gives 1234.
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

int SoundUtils::getMenuBgmId() {
    const int homeType = UserState::shared()->getHomeType();
    // Type 3 gives sound 4, type 2 gives 3, and any other value falls back to 2.
    return homeType == 3 ? 4 : homeType == 2 ? 3 : 2;
}

void SoundUtils::playHomeBgm() {
    const GeneralEventMst* event = GeneralEventMstList::shared()->searchHomeBgmEvent();
    if (!event || !ScheduleInfoList::shared()->isOpenEnable(event->getScheduleId())) {
        playMenuBgm();
        return;
    }
    // The event holds the sound id as text.
    const int id = text_numbers::readInt(event->getValue());
    state().bgmId = id;
    ++state().playCount;
    AdxSoundPlayer::shared()->playLocalBgm(SoundMstList::shared()->getSoundFile(id));
}
