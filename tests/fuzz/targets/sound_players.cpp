// The game's sound players over a cue sheet from the download: the sheet
// saved in the writable directory and played as the screens play theirs.
// As background music (AdxSoundPlayer::playLocalBgm: its cue 0, fades in and
// out, a restart); as the sheet of sound effects a screen loads
// (AdxPlayer::addAcb) with every cue it lists started on the effect and
// battle players, paused and resumed, faded; the common and built-in effects
// beside them; the sound clock stepped once a frame. The players live for
// the whole run, as they live for the app's. Checked: the music's path is
// the one asked for, and once a sheet is released none of its cues plays on.
#include <string>
#include <vector>

#include "Cri/CriAtom.h"
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "common/CommonUtils.h"
#include "lib/cri/AdxPlayer.h"
#include "lib/cri/AdxSoundPlayer.h"

namespace {

int64_t g_now = 0;

void frames(int count, int64_t ms) {
    for (int i = 0; i < count; ++i) {
        g_now += ms;
        AdxSoundPlayer::shared()->updateEvent();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        tv2fuzz::setUpGame();
        criFs_SetRootDirectory(tv2fuzz::writableDir().c_str());
        tv2fuzz::writeFile(AdxPlayer::kAcfName, "TV2ACF 1\n");
        tv2fuzz::writeFile(AdxSoundPlayer::kBuiltInSheet, "TV2ACB 1\n1,select,200\n2,ok,200\n3,cancel,200\n4,slide,200\n");
        tv2fuzz::writeFile(AdxSoundPlayer::kCommonSheet, "TV2ACB 1\n2,common2,200\n10,hit,200\n11,loop,0,loop\n");
        tv2fuzz::writeFile(AdxSoundPlayer::kJingleSheet, "TV2ACB 1\n2,fanfare,900\n");
        criAtomEx_SetTimeSource([] { return g_now; });
        criAtomEx_Initialize(nullptr);
        AdxSoundPlayer::shared()->createPlayer();
        return true;
    }();
    (void)ready;
    AdxSoundPlayer* sound = AdxSoundPlayer::shared();
    const std::string text = tv2fuzz::text(data, size);
    // Two names in turn: a new sheet is never the path already playing.
    static int turn = 0;
    const std::string name = ++turn % 2 ? "bgm_a.acb" : "bgm_b.acb";
    tv2fuzz::writeFile(name, text);
    const uint8_t style = size ? data[0] : 0;

    sound->playLocalBgm(name);
    tv2fuzz::require(sound->getPlayBgmPath() == CommonUtils::getLocalPath(name));
    frames(3, 16);
    sound->fadeOutBgm(style * 4);
    frames(4, 40);
    sound->fadeInBgm(style * 2);
    frames(2, 16);

    std::vector<CriAtomExCueInfo> cues;
    std::vector<std::string> names;
    const bool parsed = cri::parseCueSheet(text, cues, names);
    CriAtomExAcbHn acb = AdxPlayer::addAcb(CommonUtils::getLocalPath(name));
    tv2fuzz::require((acb != nullptr) == parsed);
    std::vector<CriAtomExPlaybackId> started;
    for (size_t i = 0; i < cues.size() && i < 12; ++i) {
        started.push_back(sound->playSe(acb, cues[i].id));
        started.push_back(sound->playBattleSe(acb, cues[i].id));
        if (i == 2) sound->pauseSe();
        if (i == 4) sound->resumeSe();
        if (i % 3 == 0) sound->fadeOutSe(style);
        if (i % 3 == 1) sound->fadeInSe(style * 3);
        frames(1, 16 + (style + i * 13) % 90);
    }
    sound->playSeAlloc(style % 12, style & 0x10, style & 0x20);
    sound->playOk();
    frames(6, 250);
    sound->stopBattleSe();
    // The effects still playing go with their sheet.
    AdxPlayer::releaseAcb(acb);
    for (CriAtomExPlaybackId id : started)
        tv2fuzz::require(criAtomExPlayback_GetStatus(id) == CRIATOMEXPLAYBACK_STATUS_REMOVED);

    if (style & 0x40) {
        sound->stopBgm(true);
        sound->restartBgm();
        frames(2, 16);
    }
    sound->stopBgm(false);
    sound->stopSe();
    frames(1, 16);
    return 0;
}
