/*
 * Ties one middleware movie player to a scene node: the player is created in the constructor,
 * destroyed in the destructor, and moved on by update().
 */
#include "lib/cri/CriMovieSprite.h"

#include "base/CreateHelpers.h"

CriMovieSprite::CriMovieSprite() : _player(criManaPlayer_Create()) {}

CriMovieSprite::~CriMovieSprite() { criManaPlayer_Destroy(_player); }

CriMovieSprite* CriMovieSprite::create() {
    auto* sprite = new CriMovieSprite();
    return engine::autoreleasedIf(sprite, sprite->init());
}

void CriMovieSprite::setData(const void* data, size_t size, std::function<void()> deleter) {
    // The deleter is moved along, so releasing the bytes becomes the player's job.
    criManaPlayer_SetData(_player, data, size, std::move(deleter));
}

void CriMovieSprite::setVolume(float volume) { criManaPlayer_SetVolume(_player, volume); }

float CriMovieSprite::getVolume() const { return criManaPlayer_GetVolume(_player); }

void CriMovieSprite::start() {
    criManaPlayer_Start(_player);
    // The header is read at once, so a refused file shows as an error before
    // the first frame.
    criManaPlayer_ExecuteMain(_player);
}

void CriMovieSprite::stop() { criManaPlayer_Stop(_player); }

CriManaPlayerStatus CriMovieSprite::getStatus() const { return criManaPlayer_GetStatus(_player); }

// The time step is ignored: each call moves the player on once, however long the frame took.
void CriMovieSprite::update(float) { criManaPlayer_ExecuteMain(_player); }
