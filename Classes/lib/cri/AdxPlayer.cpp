/*
 * Wraps one CRI Atom player handle, made in the constructor and destroyed with the object. A sound
 * starts by setting a cue on the handle and then starting it; the cue comes from a sheet the
 * caller owns or, when playing by path, from one kept in _ownedAcb. The fade settings work only
 * between attachFader and dettachFader, which _fader tracks.
 */
#include "lib/cri/AdxPlayer.h"

#include "common/CommonUtils.h"

AdxPlayer::AdxPlayer() : _player(criAtomExPlayer_Create(nullptr, nullptr, 0)) {}

AdxPlayer::~AdxPlayer() {
    // The fader comes off while the handle still exists, and the owned sheet is released only
    // after the player that used it.
    dettachFader();
    criAtomExPlayer_Destroy(_player);
    releaseAcb(_ownedAcb);
}

// The caller owns the returned sheet and gives it back through releaseAcb, which accepts null.
CriAtomExAcbHn AdxPlayer::addAcb(const std::string& path) {
    const std::string acf = CommonUtils::getResourcePath(kAcfName);
    return criAtomExAcb_LoadAcbFile(nullptr, path.c_str(), nullptr, acf.c_str(), nullptr, 0);
}

void AdxPlayer::releaseAcb(CriAtomExAcbHn acb) {
    if (acb) criAtomExAcb_Release(acb);
}

CriAtomExPlaybackId AdxPlayer::play(CriAtomExAcbHn acb, CriAtomExCueId id) {
    criAtomExPlayer_SetCueId(_player, acb, id);
    return criAtomExPlayer_Start(_player);
}

CriAtomExPlaybackId AdxPlayer::play(CriAtomExAcbHn acb, const std::string& cueName) {
    criAtomExPlayer_SetCueName(_player, acb, cueName.c_str());
    return criAtomExPlayer_Start(_player);
}

CriAtomExPlaybackId AdxPlayer::play(const std::string& path) {
    // Only the sheet from an earlier play by path is released; sheets passed in by callers are
    // never touched.
    releaseAcb(_ownedAcb);
    _ownedAcb = addAcb(path);
    return play(_ownedAcb, 0);
}

void AdxPlayer::stop() { criAtomExPlayer_Stop(_player); }

void AdxPlayer::stop(CriAtomExPlaybackId id) { criAtomExPlayback_Stop(id); }

void AdxPlayer::pause() { criAtomExPlayer_Pause(_player, true); }

void AdxPlayer::resume() { criAtomExPlayer_Pause(_player, false); }

void AdxPlayer::setVolume(float volume) {
    criAtomExPlayer_SetVolume(_player, volume);
    // Setting a volume affects later starts; this call carries it to sounds already playing.
    criAtomExPlayer_UpdateAll(_player);
    _volume = volume;
}

void AdxPlayer::setVoicePriority(int priority) { criAtomExPlayer_SetVoicePriority(_player, priority); }

void AdxPlayer::attachFader(int fadeInMs, int fadeOutMs, int fadeOutEndDelayMs) {
    // A second call changes nothing, not even the times; use the setters for that.
    if (_fader) return;
    criAtomExPlayer_AttachFader(_player, nullptr, nullptr, 0);
    // Set before the three calls below, which ignore their value while no fader is attached.
    _fader = true;
    setFadeInTime(fadeInMs);
    setFadeOutTime(fadeOutMs);
    setFadeOutEndDelayTime(fadeOutEndDelayMs);
}

void AdxPlayer::setFadeInTime(int ms) {
    if (_fader) criAtomExPlayer_SetFadeInTime(_player, ms);
}

void AdxPlayer::setFadeOutTime(int ms) {
    if (_fader) criAtomExPlayer_SetFadeOutTime(_player, ms);
}

void AdxPlayer::setFadeOutEndDelayTime(int ms) {
    if (_fader) criAtomExPlayer_SetFadeOutEndDelay(_player, ms);
}

void AdxPlayer::dettachFader() {
    if (!_fader) return;
    criAtomExPlayer_DetachFader(_player);
    _fader = false;
}

bool AdxPlayer::isFading(CriAtomExPlaybackId id) const {
    if (!_fader) return false;
    if (criAtomExPlayback_GetStatus(id) == CRIATOMEXPLAYBACK_STATUS_PLAYING) return true;
    return criAtomExPlayer_IsFading(_player);
}

int64_t AdxPlayer::getTime() const { return criAtomExPlayer_GetTime(_player); }

void AdxPlayer::setStartTime(int64_t ms) { criAtomExPlayer_SetStartTime(_player, ms); }

bool AdxPlayer::existsCueId(CriAtomExAcbHn acb, CriAtomExCueId id) { return criAtomExAcb_ExistsId(acb, id); }

// Drives the whole sound library, not one player, hence static.
void AdxPlayer::updateEvent() { criAtomEx_ExecuteMain(); }
