/*
 * Runs the game's sound through three long-lived players: one for BGM, one for SE and one for
 * battle SE. createPlayer builds the voice pools, players and tweens, and finalize takes them
 * down; _initState tells which side of that pair the object is on. A BGM request replaces the
 * current sheet and path, while SE requests load their sheet on first use and keep it. Fades move
 * a tween laid over the players' own volume, so the configured volume is untouched by them.
 */
#include "lib/cri/AdxSoundPlayer.h"

#include "base/Log.h"
#include "player/UserConfigInfo.h"
#include "common/CommonUtils.h"

namespace {
const char* kTag = "AdxSoundPlayer";
}

engine::RefPtr<AdxSoundPlayer>& AdxSoundPlayer::instance() {
    // Never destroyed: a player left at exit is not torn down after the library.
    static auto* player = new engine::RefPtr<AdxSoundPlayer>();
    return *player;
}

// The new object has no players yet: createPlayer must run before it can make a sound.
AdxSoundPlayer* AdxSoundPlayer::shared() {
    engine::RefPtr<AdxSoundPlayer>& player = instance();
    if (!player) player = engine::adoptRef(new AdxSoundPlayer());
    return player.get();
}

void AdxSoundPlayer::destroyInstance() {
    engine::RefPtr<AdxSoundPlayer>& player = instance();
    if (!player) return;
    // Called explicitly because another holder of a reference could delay the destructor. When the
    // destructor calls finalize again, the state is 0 and the sheet handles are null, so nothing
    // is released twice.
    player->finalize();
    player.reset();
}

AdxSoundPlayer::~AdxSoundPlayer() { finalize(); }

void AdxSoundPlayer::createPlayer() {
    if (_initState == 1) return;
    const CriAtomExHcaVoicePoolConfig hca{32, 2, 44100, false, 2};
    _hcaPool = criAtomExVoicePool_AllocateHcaVoicePool(&hca, nullptr, 0);
    const CriAtomExHcaMxVoicePoolConfig hcaMx{32, 2, 44100};
    _hcaMxPool = criAtomExVoicePool_AllocateHcaMxVoicePool(&hcaMx, nullptr, 0);
    // A failed registration is only logged, and setup goes on.
    if (!criAtomEx_RegisterAcfFile(nullptr, CommonUtils::getResourcePath(AdxPlayer::kAcfName).c_str(), nullptr, 0))
        ENGINE_LOGW(kTag, "sound configuration %s not registered", AdxPlayer::kAcfName);
    _bgm = engine::adoptRef(new AdxPlayer());
    _se = engine::adoptRef(new AdxPlayer());
    _battleSe = engine::adoptRef(new AdxPlayer());
    _jingle = _builtIn = _common = _battleCommon = _currentBgm = nullptr;
    _bgmName.clear();
    // Needs the players made above, since the volume setters skip a missing player.
    setBgmVolumeToConfig();
    setSeVolumeToConfig();
    _bgmTween = criAtomExTween_Create(nullptr, nullptr, 0);
    criAtomExPlayer_AttachTween(_bgm->getPlayer(), _bgmTween);
    _seTween = criAtomExTween_Create(nullptr, nullptr, 0);
    criAtomExPlayer_AttachTween(_se->getPlayer(), _seTween);
    // One tween serves both SE players, so a single SE fade covers normal and battle sounds.
    criAtomExPlayer_AttachTween(_battleSe->getPlayer(), _seTween);
    _initState = 1;
}

void AdxSoundPlayer::releaseSheets() {
    for (CriAtomExAcbHn* sheet : {&_jingle, &_builtIn, &_common, &_battleCommon, &_currentBgm}) {
        AdxPlayer::releaseAcb(*sheet);
        *sheet = nullptr;
    }
}

void AdxSoundPlayer::finalize() {
    // A sheet asked for before the library started is still owned here.
    if (_initState != 1) {
        releaseSheets();
        return;
    }
    removeTemporaryAdxPlayer();
    // Tweens are detached while both they and the players still exist; the voice pools are freed
    // further down, once the players have been let go.
    criAtomExPlayer_DetachTween(_bgm->getPlayer(), _bgmTween);
    criAtomExPlayer_DetachTween(_se->getPlayer(), _seTween);
    criAtomExPlayer_DetachTween(_battleSe->getPlayer(), _seTween);
    criAtomExTween_Destroy(_bgmTween);
    criAtomExTween_Destroy(_seTween);
    _bgmTween = _seTween = nullptr;
    for (engine::RefPtr<AdxPlayer>* player : {&_bgm, &_se, &_battleSe}) player->reset();
    // The sheets go with their players rather than outliving the library.
    releaseSheets();
    criAtomExVoicePool_Free(_hcaPool);
    criAtomExVoicePool_Free(_hcaMxPool);
    _hcaPool = _hcaMxPool = nullptr;
    criAtomEx_UnregisterAcf();
    _currentBgmPath.clear();
    _bgmName.clear();
    _bgmFadedOut = _seFadedOut = false;
    _initState = 0;
}

// ---------------------------------------------------------------- volumes

void AdxSoundPlayer::setBgmVolume(float volume) {
    if (_bgm) _bgm->setVolume(volume);
}

void AdxSoundPlayer::setSeVolume(float volume) {
    if (_se) _se->setVolume(volume);
    if (_battleSe) _battleSe->setVolume(volume);
}

float AdxSoundPlayer::getBgmVolume() const { return _bgm ? _bgm->getVolume() : 0.0f; }

float AdxSoundPlayer::getSeVolume() const { return _se ? _se->getVolume() : 0.0f; }

void AdxSoundPlayer::setBgmVolumeToConfig() { setBgmVolume(UserConfigInfo::shared()->getBgmVolPer()); }

void AdxSoundPlayer::setSeVolumeToConfig() { setSeVolume(UserConfigInfo::shared()->getSeVolPer()); }

// ---------------------------------------------------------------- BGM

CriAtomExPlaybackId AdxSoundPlayer::playBgm(const std::string& requested) {
    if (!_bgm) return 0;
    // A copy: the caller may pass one of the paths stopBgm rewrites.
    const std::string path = requested;
    // Also stops an empty request while nothing is playing, as both paths are then "".
    if (path == _currentBgmPath) return 0;
    // Passing false keeps a start time set through setBgmStartTime just before this call.
    stopBgm(false);
    // Must come before _currentBgmPath is set: fadeInBgm goes through fadeOutBgm, which clears
    // that path.
    if (_bgmFadedOut) fadeInBgm(0);
    _currentBgm = AdxPlayer::addAcb(path);
    _bgmName = CommonUtils::getFileName(path);
    _currentBgmPath = path;
    return _bgm->play(_currentBgm, 0);
}

CriAtomExPlaybackId AdxSoundPlayer::playLocalBgm(const std::string& name) {
    if (!CommonUtils::isSafePath(name)) {
        ENGINE_LOGE(kTag, "playLocalBgm: refused a name that is empty, absolute or climbs out");
        return 0;
    }
    return playBgm(CommonUtils::getLocalPath(name));
}

CriAtomExPlaybackId AdxSoundPlayer::playResourceBgm(const std::string& name) {
    // This name lasts only if playBgm returns early; a real start replaces it with the file name
    // taken from the path.
    setBgmName(name);
    return playBgm(CommonUtils::getResourcePath(name));
}

void AdxSoundPlayer::stopBgm(bool resetStartTime) {
    if (!_bgm) return;
    // Saved before the path is cleared below, so restartBgm can find it. A second stop in a row
    // saves "".
    _lastBgmPath = _currentBgmPath;
    AdxPlayer::releaseAcb(_currentBgm);
    _currentBgm = nullptr;
    _bgm->stop();
    if (resetStartTime) setBgmStartTime(0);
    _bgmName.clear();
    _currentBgmPath.clear();
}

// Ends one playback only. The sheet, name and path stay, so playBgm with the same path still
// returns 0.
void AdxSoundPlayer::stopBgm(CriAtomExPlaybackId id) {
    if (_bgm) _bgm->stop(id);
}

// Play A, then B: _lastBgmPath is A. Restarting now stops B, which stores B as the last path, and
// plays A; a further restart would swap them back.
CriAtomExPlaybackId AdxSoundPlayer::restartBgm() { return playBgm(_lastBgmPath); }

// Needs the tween from createPlayer, and ms must fit 16 bits (at most 65535). The player keeps
// running silently; clearing the path lets playBgm start the same track again instead of returning
// 0.
void AdxSoundPlayer::fadeOutBgm(int ms) {
    _currentBgmPath.clear();
    criAtomExTween_MoveTo(_bgmTween, static_cast<uint16_t>(ms), 0.0f);
    _bgmFadedOut = true;
}

void AdxSoundPlayer::fadeInBgm(int ms) {
    // Drops the level to 0 at once so that the rise starts from silence. It also clears the
    // current path, even though the track plays on.
    fadeOutBgm(0);
    criAtomExTween_MoveTo(_bgmTween, static_cast<uint16_t>(ms), 1.0f);
    _bgmFadedOut = false;
}

// Leaves _bgmFadedOut as it was, so after a halted fade-out the next playBgm that starts a track
// still restores full level.
void AdxSoundPlayer::fadeStopBgm() { criAtomExTween_Stop(_bgmTween); }

int64_t AdxSoundPlayer::getBgmTime() const { return _bgm ? _bgm->getTime() : -1; }

void AdxSoundPlayer::setBgmStartTime(int64_t ms) {
    if (_bgm) _bgm->setStartTime(ms);
}

// ---------------------------------------------------------------- SE

CriAtomExAcbHn AdxSoundPlayer::sheet(CriAtomExAcbHn& handle, const std::string& path) {
    // Writes through the reference, so the member itself is filled on first use. A failed load
    // leaves it null and the next request tries again.
    if (!handle) handle = AdxPlayer::addAcb(path);
    return handle;
}

CriAtomExPlaybackId AdxSoundPlayer::playSe(CriAtomExAcbHn acb, CriAtomExCueId id) {
    if (!_se) return CRIATOMEX_INVALID_PLAYBACK_ID;
    // The tween may still sit at 0 after a fade-out, which would make the new sound inaudible.
    if (_seFadedOut) fadeInSe(0);
    return _se->play(acb, id);
}

CriAtomExPlaybackId AdxSoundPlayer::playBattleSe(CriAtomExAcbHn acb, CriAtomExCueId id) {
    if (!_battleSe) return CRIATOMEX_INVALID_PLAYBACK_ID;
    if (_seFadedOut) fadeInSe(0);
    return _battleSe->play(acb, id);
}

CriAtomExPlaybackId AdxSoundPlayer::playJingle(CriAtomExCueId id) {
    return playSe(sheet(_jingle, CommonUtils::getLocalPath(kJingleSheet)), id);
}

CriAtomExPlaybackId AdxSoundPlayer::playBuiltInSe(CriAtomExCueId id) {
    return playSe(sheet(_builtIn, CommonUtils::getResourcePath(kBuiltInSheet)), id);
}

CriAtomExPlaybackId AdxSoundPlayer::playCommonSe(CriAtomExCueId id) {
    return playSe(sheet(_common, CommonUtils::getLocalPath(kCommonSheet)), id);
}

// Opens the same file as playCommonSe but under its own handle, and plays on the battle player.
CriAtomExPlaybackId AdxSoundPlayer::playBattleCommonSe(CriAtomExCueId id) {
    return playBattleSe(sheet(_battleCommon, CommonUtils::getLocalPath(kCommonSheet)), id);
}

// The order of the tests matters: a jingle wins over the id range, and the range wins over battle.
// For example, (2, true, true) plays jingle cue 2, while (2, false, true) plays built-in cue 2 on
// _se, not on _battleSe.
CriAtomExPlaybackId AdxSoundPlayer::playSeAlloc(int id, bool jingle, bool battle) {
    if (id == -1) return CRIATOMEX_INVALID_PLAYBACK_ID;
    if (jingle) return playJingle(id);
    if (id >= 1 && id <= 3) return playBuiltInSe(id);
    if (battle) return playBattleCommonSe(id);
    return playCommonSe(id);
}

// Jingles and built-in sounds run on this player too, so stopping or pausing SE reaches them as
// well.
void AdxSoundPlayer::stopSe() {
    if (_se) _se->stop();
}

void AdxSoundPlayer::stopSe(CriAtomExPlaybackId id) {
    if (_se) _se->stop(id);
}

void AdxSoundPlayer::pauseSe() {
    if (_se) _se->pause();
}

void AdxSoundPlayer::resumeSe() {
    if (_se) _se->resume();
}

void AdxSoundPlayer::stopBattleSe() {
    if (_battleSe) _battleSe->stop();
}

void AdxSoundPlayer::pauseBattleSe() {
    if (_battleSe) _battleSe->pause();
}

void AdxSoundPlayer::resumeBattleSe() {
    if (_battleSe) _battleSe->resume();
}

void AdxSoundPlayer::fadeOutSe(int ms) {
    criAtomExTween_MoveTo(_seTween, static_cast<uint16_t>(ms), 0.0f);
    _seFadedOut = true;
}

void AdxSoundPlayer::fadeInSe(int ms) {
    // The tween scales the players' own volume, which already is the option's:
    // back to full scale, or the option would count twice (0.7 x 0.7).
    criAtomExTween_MoveTo(_seTween, static_cast<uint16_t>(ms), 1.0f);
    _seFadedOut = false;
}

void AdxSoundPlayer::fadeStopSe() { criAtomExTween_Stop(_seTween); }

// Loads the common sheet if it is not there yet, and keeps it for later sounds.
bool AdxSoundPlayer::existsSystemSeCueId(int id) {
    return AdxPlayer::existsCueId(sheet(_common, CommonUtils::getLocalPath(kCommonSheet)), id);
}

AdxPlayer* AdxSoundPlayer::createTemporaryAdxPlayer(int volume) {
    _temporary.push_back(engine::adoptRef(new AdxPlayer()));
    AdxPlayer* player = _temporary.back().get();
    // The volume is given in tenths: 7 becomes 0.7. No tween is attached, so SE and BGM fades do
    // not reach this player.
    player->setVolume(volume / 10.0f);
    return player;
}

void AdxSoundPlayer::removeTemporaryAdxPlayer() {
    _temporary.clear();
}

void AdxSoundPlayer::updateEvent() { criAtomEx_ExecuteMain(); }
