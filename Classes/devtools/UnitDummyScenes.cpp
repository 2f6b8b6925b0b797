/*
 * Holds two developer scenes for trying out drawing. The first binds its archive groups, then
 * plays one effect animation while fading and scaling it, and returns to the menu by the back
 * button. The second hangs a textured sprite under a grid node that a wave action distorts, and on
 * each release records whether the touch counted as on the sprite. Both keep going without their
 * picture when it could not be created.
 */
#include "devtools/UnitDummyScenes.h"

#include "common/CommonUtils.h"
#include "core/Actions.h"
#include "core/Touch.h"
#include "lib/anime/SSAnime.h"
#include "lib/cri/FileManager.h"
#include "nodes/NodeGrid.h"
#include "rules/GameUtils.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

// ---------------------------------------------------------------- sprite animation

void UnitAnimeDummyScene::downloadFiles() {
    loadLayout("layout/battle/Battle.csv", 0, 0);
    loadLayout("layout/battleinfo/BattleInfo.csv", 0, 0);
    GameUtils::groupBindCpkAsync("item", false);
    GameUtils::groupBindCpk("effectMW");
    GameUtils::groupBindCpk("effectSS");
    // The wait comes after all the binds because the "item" group is bound asynchronously and may
    // still be in progress here.
    FileManager::shared()->bindWait();
}

void UnitAnimeDummyScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, true);
    showFooter(0, true);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
}

void UnitAnimeDummyScene::initialize() {
    loadSpriteFrame("battle.plist", "battle.png");
    clearWorkLayer();
    showHeader(-1, true);
    showFooter(-1, true);
    _anime = GameUtils::createEffectSpriteStudio("spritestudio/battle/gauge/gauge_full.ssbp", "gauge_full_qb_fx1/anime",
                                                 300, 700, ANIME_LAYER, 30, 0, 0, 1.0f);
    if (_anime) {
        // Spawn starts the fade and both scalings together, not one after another, so the whole
        // effect is over after 3 seconds and the animation ends faded out.
        _anime->runAction(engine::Spawn::create({engine::FadeOut::create(3), engine::ScaleBy::create(3, -1, 0),
                                                 engine::ScaleBy::create(3, 0, 1.8f)}));
    }
}

bool UnitAnimeDummyScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchBegan(touch, event);
    return true;
}

bool UnitAnimeDummyScene::onTouchLong(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchLong(touch, event);
    return false;
}

void UnitAnimeDummyScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    // The back button lies on the sub-header's layer, so its tag is looked up there and not on the
    // layer of the animation.
    if (isTouchTag(touch, GetSubHeaderLayerID(), BACK_BUTTON_TAG)) changeScene(MENU_ID);
}

// ---------------------------------------------------------------- transparent pixels

void UnitDetailDummyScene::initialize() {
    clearWorkLayer();
    engine::NodeGrid* grid = engine::NodeGrid::create();
    // The screen centre is converted to the work layer's coordinates first, because the grid is
    // added to that layer.
    grid->setPosition(CommonUtils::convertPosition(WORK_LAYER, static_cast<float>(getScreenWidth()) / 2,
                                                   static_cast<float>(getScreenHeight()) / 2));
    LayerManager::getInstance()->addChild(WORK_LAYER, grid);
    _grid = grid;
    GameSprite* sprite = GameSprite::createWithTexture(getTextureForResource(TEXTURE));
    if (sprite) {
        // Anchored at its top left corner, the sprite extends right and down from the grid's
        // position instead of being centred on it.
        sprite->setAnchorPoint(engine::Vec2(0, 1));
        sprite->setScale(1);
        // The sprite must be a child of the grid, not of the layer: the grid action distorts what
        // is drawn beneath its node.
        grid->addChild(sprite);
        _sprite = sprite;
    }
    // Runs for ten seconds on a 10 by 10 grid, with the horizontal direction on and the vertical
    // one off. It is started even when there is no sprite.
    grid->runAction(engine::Waves::create(10, 10, 10, 100, 30, true, false));
}

bool UnitDetailDummyScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchBegan(touch, event);
    return true;
}

void UnitDetailDummyScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    // Without a sprite there is nothing to test, so the last answer keeps its value.
    if (!_sprite) return;
    _lastAnswer = GameUtils::isTouchSpriteEntity(this, WORK_LAYER, _sprite.get(), touch->getLocationInView()) ? 1 : 0;
}
