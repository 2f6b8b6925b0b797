#include "rules/GameUtils.h"

#include "base/Log.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/NodeUtils.h"
#include "ui/UICacheOwner.h"

using namespace engine;

namespace {

constexpr const char* kTag = "GameUtils";

// A cached sign that flashes from the moment it is made, moved to the layer
// and centred over the thumbnail's top edge.
GameSprite* topSign(UICacheOwner* scene, const std::string& name, const char* element, const char* frame, int layer,
                    int z, float x, float y, float width) {
    if (!scene) return nullptr;
    GameSprite* sprite = scene->getCacheSprite(name, element);
    if (!sprite) {
        sprite = GameSprite::createWithSpriteFrameName(frame);
        if (!sprite) {
            ENGINE_LOGW(kTag, "no sprite frame %s", frame);
            return nullptr;
        }
        sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
        scene->setCacheSprite(name, element, sprite);
        GameUtils::setAnimeFlashing(sprite, scene->getAnimeStopList(), scene->getAnimeFlashList(), false);
    }
    if (GameLayer* target = LayerManager::getInstance()->get(layer)) {
        if (sprite->getParent() != target) ccsutil::node::addOtherChild(target, sprite, z);
    }
    sprite->setPositionUI(x + width * 0.5f, y + 7);
    return sprite;
}

}  // namespace

GameSprite* GameUtils::setNewIcon(UICacheOwner* scene, const std::string& name, int layer, int z, float x, float y,
                                  float width) {
    return topSign(scene, name, "newIcon", "txt_new.png", layer, z, x, y, width);
}

GameSprite* GameUtils::setReadyEvoIcon(UICacheOwner* scene, const std::string& name, int layer, int z, float x,
                                       float y, float width) {
    return topSign(scene, name, "readyEvoIcon", "c_label_green22_evo_possible.png", layer, z, x, y, width);
}

void GameUtils::setEquipSphereIcon(UICacheOwner*, const std::string&, int, UserUnitInfo*, int, float, float, float,
                                   float, int) {}
