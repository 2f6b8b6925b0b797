#pragma once
#include <cstddef>
#include <functional>

#include "Cri/CriMana.h"
#include "base/Types.h"
#include "core/Node.h"

// A full-screen movie on the stage: a node with its own movie player, which
// each update of the node moves on. The stand-in decodes no pictures, so the
// node draws nothing; its quad rectangle (where the pictures would go, in
// points) is kept for whoever lays the movie out.
class CriMovieSprite : public engine::Node {
public:
    // Autoreleased, with a new player.
    static CriMovieSprite* create();

    // The player reads the bytes until it is given others or the sprite goes;
    // then it calls the deleter, once.
    void setData(const void* data, size_t size, std::function<void()> deleter);
    void setVolume(float volume);
    float getVolume() const;
    void start();
    void stop();
    CriManaPlayerStatus getStatus() const;
    bool isPlayEnd() const { return getStatus() == CRIMANAPLAYER_STATUS_PLAYEND; }
    void setQuadRect(const engine::Rect& rect) { _quad = rect; }
    const engine::Rect& getQuadRect() const { return _quad; }
    CriManaPlayerHn getPlayer() const { return _player; }

    void update(float dt) override;

protected:
    CriMovieSprite();
    ~CriMovieSprite() override;

private:
    CriManaPlayerHn _player = nullptr;
    engine::Rect _quad;
};
