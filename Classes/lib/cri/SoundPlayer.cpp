/*
 * Plays loose music and effect files through the engine's simple audio engine and keeps its own
 * list of effect paths, so that the number of loaded effects stays bounded. An effect that is
 * played or preloaded first goes through touchEffect(), which makes room and marks the path as
 * newest, and only then reaches the engine. Music is tracked by one remembered path that playBgm()
 * compares and sets and stopBgm() clears. The object is made on first use, and its constructor
 * already preloads one effect.
 */
#include "lib/cri/SoundPlayer.h"

#include <algorithm>

#include "audio/SimpleAudioEngine.h"
#include "player/UserConfigInfo.h"
#include "common/CommonUtils.h"

using engine::audio::SimpleAudioEngine;

namespace {
const char* const kS2Models[] = {"GT-I9100", "GT-I9108", "GT-I9100G", "GT-I9100T", "GT-I9210T", "GT-I9100M",
                                 "SGH-I757M", "ISW11SC",  "SC-02C",    "SHW-M250S", "SHW-M250L", "SHW-M250K"};

const char* const kLocalEffectsFull[] = {
    "vq227_se_crystal_drop.mp3", "vq228_se_heart_drop.mp3",   "vq229_se_zod_drop.mp3",    "vq230_se_item_drop.mp3",
    "vq231_se_karma_drop.mp3",   "vq232_se_skill_max.mp3",    "vq233_se_skill_action.mp3", "vq234_se_death.mp3",
    "vq235_se_poison.mp3",       "vq236_se_debility.mp3",     "vq237_se_sickness.mp3",    "vq238_se_tired.mp3",
    "vq239_se_curse.mp3",        "vq240_se_paralysis.mp3",    "vq244_se_treasure_open.mp3", "vq245_se_death_boss.mp3",
    "vq246_se_unit_get.mp3",     "vq247_se_town_get.mp3",     "vq248_se_skillhold.mp3",   "vq249_se_btldecide.mp3",
    "vq250_se_progress.mp3"};

const char* const kLocalEffectsAlways[] = {"vq104_zin_quest_clear_ff.mp3", "vq102_zin_town_lvup.mp3",
                                           "vq103_zin_quest_start.mp3",    "vq104_zin_quest_clear_ff.mp3",
                                           "vq105_zin_game_over.mp3",      "vq300_se_action.mp3",
                                           "vq301_se_cancel.mp3",          "vq254_se_exp_up.mp3"};

// Hands out the pointer by reference, so that shared() can fill it and recreate() can replace it.
SoundPlayer*& instance() {
    static SoundPlayer* player = nullptr;
    return player;
}
}  // namespace

SoundPlayer* SoundPlayer::shared() {
    if (!instance()) instance() = new SoundPlayer();
    return instance();
}

// Pointers taken from shared() before this call must not be used after it. Without an earlier
// player the delete acts on null and does nothing.
void SoundPlayer::recreate() {
    delete instance();
    instance() = new SoundPlayer();
}

SoundPlayer::SoundPlayer() {
    _effectLimit = _isS2() ? 20 : 50;
    preloadSe();
}

bool SoundPlayer::_isS2() {
    const std::string model = CommonUtils::getDeviceName();
    // Matches anywhere in the device name, so "GT-I9100" also covers a longer name such as
    // "GT-I9100G".
    return std::any_of(std::begin(kS2Models), std::end(kS2Models),
                       [&model](const char* m) { return model.find(m) != std::string::npos; });
}

SimpleAudioEngine* SoundPlayer::getEngine() const { return SimpleAudioEngine::getInstance(); }

void SoundPlayer::playBgm(const std::string& path) {
    // Asking for the remembered track again leaves it running instead of restarting it, so screens
    // may repeat the call.
    if (path.empty() || path == _bgmPath) return;
    getEngine()->playBackgroundMusic(path, true);
    _bgmPath = path;
}

void SoundPlayer::playLocalBgm(const std::string& name) {
    if (!name.empty()) playBgm(CommonUtils::getLocalPath() + "/" + name);
}

void SoundPlayer::startBgm() { getEngine()->playBackgroundMusic(_bgmPath, false); }

void SoundPlayer::stopBgm() {
    // Forgetting the path lets the next playBgm() start the same track again, as its equality
    // check would otherwise return early.
    _bgmPath.clear();
    getEngine()->stopBackgroundMusic();
}

bool SoundPlayer::isPlayBgm() const { return getEngine()->isBackgroundMusicPlaying(); }

void SoundPlayer::touchEffect(const std::string& path) {
    if (static_cast<int>(_effects.size()) >= _effectLimit) unloadEffectLRU();
    // Removing the path before appending keeps it in the list once and moves it to the newest end.
    // With a limit of 20 and 20 paths listed, a new path drops the oldest and brings the count
    // back to 20.
    _effects.erase(std::remove(_effects.begin(), _effects.end(), path), _effects.end());
    _effects.push_back(path);
}

unsigned int SoundPlayer::playSe(const std::string& path, bool loop) {
    // Returns before touchEffect(), so a muted effect takes no place in the list and pushes no
    // other effect out.
    if (path.empty() || UserConfigInfo::shared()->getSeVol() == 0) return 0;
    touchEffect(path);
    return getEngine()->playEffect(path, loop, 1.0f, 0.0f, 1.0f);
}

unsigned int SoundPlayer::playLocalSe(const std::string& name, bool loop) {
    if (name.empty()) return 0;
    return playSe(CommonUtils::getLocalPath() + "/" + name, loop);
}

void SoundPlayer::preloadEffect(const std::string& path) {
    touchEffect(path);
    getEngine()->preloadEffect(path);
}

void SoundPlayer::unloadEffectLRU() {
    if (_effects.empty()) return;
    // Must be a copy: erasing the first element would leave a reference to it invalid before the
    // unload.
    const std::string oldest = _effects.front();
    _effects.erase(_effects.begin());
    getEngine()->unloadEffect(oldest);
}

void SoundPlayer::preloadSe() { preloadEffect("vq113_zin_title.mp3"); }

void SoundPlayer::preloadLocalSe() {
    const std::string dir = CommonUtils::getLocalPath() + "/";
    // The limit on these models is 20, and the full list alone has 21 names. Without it, a fresh
    // player holds the title effect and seven distinct names from the other list, eight in all.
    if (!_isS2()) {
        for (const char* name : kLocalEffectsFull) preloadEffect(dir + name);
    }
    // Loaded last and therefore newer in the list, so these outlast the larger set when old
    // effects are unloaded.
    for (const char* name : kLocalEffectsAlways) preloadEffect(dir + name);
}

void SoundPlayer::setBgmVolume(float volume) { getEngine()->setBackgroundMusicVolume(volume); }
void SoundPlayer::setSeVolume(float volume) { getEngine()->setEffectsVolume(volume); }
float SoundPlayer::getBgmVolume() const { return getEngine()->getBackgroundMusicVolume(); }
float SoundPlayer::getSeVolume() const { return getEngine()->getEffectsVolume(); }
void SoundPlayer::stopSe() { getEngine()->stopAllEffects(); }
void SoundPlayer::stopSe(unsigned int soundId) { getEngine()->stopEffect(soundId); }

void SoundPlayer::stopAll() {
    if (!getEngine()->isBackgroundMusicPlaying()) return;
    getEngine()->stopBackgroundMusic();
    getEngine()->stopAllEffects();
}
