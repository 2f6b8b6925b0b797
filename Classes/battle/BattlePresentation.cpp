// The units' presentation the hosts and effects ask of the battle: the
// active party's layer, the panel thumbnails, element pictures, the scene's
// batch nodes, the treasure list and the panel base picture.
#include <string>

#include "battle/BattleManager.h"
#include "battle/BattleParty.h"
#include "battle/BattleTreasure.h"
#include "battle/BattleUnit.h"
#include "battle/PlayerParty.h"
#include "battle/PlayerPartyList.h"
#include "battle/view/PlayerPanelManager.h"
#include "common/CommonUtils.h"
#include "nodes/SpriteBatchNode.h"
#include "scene/GameScene.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/UICacheList.h"

namespace {

constexpr char kElementIconFile[] = "image/ui/common/star_favorite.png";

}  // namespace

void BattleManager::changeActivePlayerUnitLayer(int layer) {
    PlayerPartyList* players = getPlayerPartyList();
    BattleParty* active = players ? players->getActivePlayerParty() : nullptr;
    // Without a player side or an active party there is nothing to move, and the call ends
    // quietly.
    if (!active) return;
    for (BattleUnit* unit : active->getBattleUnitList()) changeUnitLayer(layer, unit);
}

engine::Vec2 BattleManager::getThumPos(BattleUnit* unit) {
    // Monsters have no thumbnail, so they get the zero vector, as does a battle without panels. A
    // caller cannot tell that from a thumbnail that stands at the origin.
    if (!unit || !unit->isPlayerUnit()) return engine::Vec2();
    PlayerPanelManager* panels = getPlayerPanelManager();
    return panels ? panels->getThumPos(unit) : engine::Vec2();
}

void BattleManager::setPanelThumVibe(BattleUnit* unit) {
    if (!unit || !unit->isPlayerUnit()) return;
    // The panels are reached through the unit's own party, unlike getThumPos, which asks the
    // battle. A party of another type casts to null and nothing shakes.
    auto* party = dynamic_cast<PlayerParty*>(unit->getMyParty());
    if (PlayerPanelManager* panels = party ? party->getPanelManager() : nullptr) panels->setThumVibe(unit);
}

GameSprite* BattleManager::getElementBg(int element) {
    // The element number is part of the frame name: element 3 asks for "battle_elem3_bg.png".
    return GameSprite::createWithSpriteFrameName("battle_elem" + std::to_string(element) + "_bg.png");
}

GameSprite* BattleManager::getElementIcon(int) {
    engine::Texture2D* texture = CommonUtils::getTextureForLocalCpk(kElementIconFile);
    return texture ? GameSprite::createWithTexture(texture) : nullptr;
}

engine::SpriteBatchNode* BattleManager::cacheBatchNode(const std::string& key, const std::string& texturePath,
                                                       int layer, int tag) {
    UICacheList* cache = _battleScene ? _battleScene->getUICacheList() : nullptr;
    if (!cache) return nullptr;
    // The key alone decides: once a node is held under it, the path, layer and tag of later calls
    // are ignored.
    if (engine::SpriteBatchNode* held = cache->getBatchNode(key)) return held;
    engine::Texture2D* texture = CommonUtils::getTextureForLocalCpk(texturePath);
    engine::SpriteBatchNode* node = texture ? engine::SpriteBatchNode::createWithTexture(texture) : nullptr;
    // A failed load stores nothing under the key, so the next call tries again.
    if (!node) return nullptr;
    node->setTag(tag);
    LayerManager::getInstance()->addChild(layer, node);
    cache->setBatchNode(key, node);
    return node;
}

void BattleManager::addTreasureInfo(BattleTreasure* treasure) {
    if (treasure) _treasureInfos.emplace_back(treasure);
}

void BattleManager::setBasePanelSprite(GameSprite* sprite, float x, float y) {
    if (!sprite) return;
    // The old sprite must leave its layer while the member still points to it; after the
    // assignment below there would be no handle to remove it by. A null sprite returns earlier and
    // keeps the present panel.
    if (_basePanelSprite) LayerManager::getInstance()->removeChild(_basePanelSprite.get(), true);
    sprite->setPositionUI(x, y);
    _basePanelSprite = sprite;
    LayerManager::getInstance()->addChild(LAYER_BASE_PANEL, sprite);
}
