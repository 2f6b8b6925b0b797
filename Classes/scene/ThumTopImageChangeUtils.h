#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"

class GameScene;
namespace engine {
class Node;
}

// One badge of a thumbnail that takes turns with the others: its sprite and
// whether it was taken out of the scene's list of simply flashing sprites.
class FlashImg : public engine::Ref {
public:
    static FlashImg* create(engine::Node* sprite, bool wasFlashing);
    engine::Node* getSprite() const { return _sprite.get(); }
    bool isRemovedFromFlashList() const { return _removed; }

private:
    FlashImg() = default;
    engine::RefPtr<engine::Node> _sprite;
    bool _removed = false;
};

// Several top badges on one thumbnail (party, new, ready to evolve) shown in
// turn: each fades in, stays and fades out while the others wait, so a
// thumbnail never shows two at once.
class ThumTopImageChangeUtils {
public:
    using FlashTable = std::map<std::string, engine::RefVector<FlashImg>>;
    // The tag of a badge's endless turn.
    static constexpr int ACTION_TAG = 7301;

    // Nothing when the table has the key already; otherwise the sprites
    // leave the scene's simple flashing and start taking turns.
    static void addChangeFlashAnime(GameScene* scene, const std::string& key,
                                    const std::vector<engine::Node*>& sprites, FlashTable& table);
    // Restarts the turns of one thumbnail's badges from badge 0.
    static void setAnimeFlashing(const engine::RefVector<FlashImg>& list);
    // The length of one badge's turn (fade in, wait, fade out).
    static float getPeriod();
    // The whole cycle for n badges.
    static float getCycle(int count) { return count * getPeriod(); }
};
