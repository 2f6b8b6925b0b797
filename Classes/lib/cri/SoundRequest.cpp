/*
 * Counts down the wait of one queued sound, passes it to the ADX player by its type when due, then
 * disables itself so that it plays once and its queue can drop it.
 */
#include "lib/cri/SoundRequest.h"

#include "lib/cri/AdxSoundPlayer.h"

namespace {
SoundRequest::PlayObserver& observer() {
    static SoundRequest::PlayObserver* o = new SoundRequest::PlayObserver();
    return *o;
}
}  // namespace

// An empty function turns the notice off, as process() tests it before calling.
void SoundRequest::setPlayObserver(PlayObserver o) { observer() = std::move(o); }

SoundRequest* SoundRequest::create() {
    auto* request = new SoundRequest();
    request->autorelease();
    return request;
}

void SoundRequest::process() {
    --_waitFrame;
    if (_waitFrame > 0 || !_enabled) return;
    AdxSoundPlayer* player = AdxSoundPlayer::shared();
    if (_soundType == TYPE_BGM) {
        player->stopBgm(true);
        if (_isLocal) {
            player->playResourceBgm(_fileName);
        } else {
            player->playLocalBgm(_fileName);
        }
    } else if (_soundType == TYPE_SE || _soundType == TYPE_JINGLE) {
        const bool jingle = _soundType == TYPE_JINGLE;
        if (_battle) {
            player->playSeAllocBattle(_soundId, jingle);
        } else {
            player->playSeAlloc(_soundId, jingle, false);
        }
    }
    // Reached for an unknown type too: it plays nothing but still leaves the queue.
    _enabled = false;
    if (observer()) observer()(*this);
}
