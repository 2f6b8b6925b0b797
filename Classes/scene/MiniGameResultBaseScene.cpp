/*
 * Supplies the movements and placements a puzzle's result screen is put together from.
 * setMoveLabel, setMoveNum and setMoveSprite place a node at the rectangle of a named layout
 * control; the moveAction methods then let that node glide in, all through moveNode. Placing has
 * to come first, because moveNode takes the node's current position as its goal. The layouts must
 * be loaded before the placing methods can find their controls.
 */
#include "scene/MiniGameResultBaseScene.h"

#include "common/Coord.h"
#include "core/ActionEase.h"
#include "core/ActionInterval.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/StringLabelList.h"

SpriteButton* MiniGameResultBaseScene::s_next = nullptr;

namespace {
constexpr int kAlignMiddleLeft = 4;
}

MiniGameResultBaseScene::MiniGameResultBaseScene() : GameScene(LayerManager::LAYER_SUB_HEADER) {}

MiniGameResultBaseScene::~MiniGameResultBaseScene() { s_next = nullptr; }

void MiniGameResultBaseScene::initialize() {
    for (const char* sheet : {"result", "unit", "quest", "colorlabel"})
        loadSpriteFrame(std::string(sheet) + ".plist", std::string(sheet) + ".png");
}

void MiniGameResultBaseScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(-1, false);
    showFooter(-1, false);
}

void MiniGameResultBaseScene::slideInLayer(int layer) { slideInLayerFromRight(layer, SLIDE_SECONDS, 0); }

void MiniGameResultBaseScene::slideOutLayer(int layer) { slideOutLayerToLeft(layer, SLIDE_SECONDS, 0); }

void MiniGameResultBaseScene::moveNode(engine::Node* node, float duration, bool fromRight, float delay) {
    if (!node) return;
    // The current position is the goal. A second call during a movement would take the point
    // reached so far as the goal, and the node would end in the wrong place.
    const engine::Vec2 place = node->getPosition();
    const float width = static_cast<float>(getGameCanvasWidth());
    // On a canvas 640 wide, a node at x 100 starts from 740 when it comes from the right and from
    // -540 when it comes from the left.
    node->setPosition(engine::Vec2(place.x + (fromRight ? width : -width), place.y));
    // The node waits off its place during the delay, slows down towards the goal and then rests,
    // so the whole action lasts delay + duration + REST_SECONDS.
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                             engine::EaseOut::create(engine::MoveTo::create(duration, place),
                                                                     EASE_RATE),
                                             engine::DelayTime::create(REST_SECONDS)));
}

void MiniGameResultBaseScene::moveActionLabel(StringLabel* label, float duration, bool fromRight, float delay) {
    moveNode(label, duration, fromRight, delay);
}

void MiniGameResultBaseScene::moveActionLabel(StringLabelList* labels, float duration, bool fromRight, float delay) {
    moveNode(labels, duration, fromRight, delay);
}

void MiniGameResultBaseScene::moveActionSprite(GameSprite* sprite, float duration, bool fromRight, float delay) {
    moveNode(sprite, duration, fromRight, delay);
}

StringLabelList* MiniGameResultBaseScene::setMoveLabel(int layer, const std::string& controlName,
                                                       const std::string& text) {
    const LayoutCache* control = getCacheLayout(controlName);
    if (!control) return nullptr;
    // The control's id serves as the font size here; an id of 0 or less gives 24.
    return GraphicUtils::drawString(layer, text, control->rect.origin.x, control->rect.origin.y,
                                    control->rect.size.width, control->rect.size.height,
                                    engine::Color3B(255, 255, 255), kAlignMiddleLeft,
                                    control->id > 0 ? control->id : 24, 0, false, false, 0);
}

StringLabelList* MiniGameResultBaseScene::setMoveNum(int layer, const std::string& controlName, int number) {
    return setMoveLabel(layer, controlName, std::to_string(number));
}

GameSprite* MiniGameResultBaseScene::setMoveSprite(int layer, const std::string& controlName, GameSprite* sprite) {
    const LayoutCache* control = getCacheLayout(controlName);
    // Without the control the sprite comes back unscaled and is not put on the layer.
    if (!control || !sprite) return sprite;
    const engine::Size size = sprite->getContentSize();
    // An empty sprite would divide by zero. A 200 by 100 picture in a 100 by 50 control gets the
    // scale 0.5 both ways.
    if (size.width > 0 && size.height > 0) {
        sprite->setScaleX(control->rect.size.width / size.width);
        sprite->setScaleY(control->rect.size.height / size.height);
    }
    sprite->setAnchorPoint(engine::Vec2(0, 1));
    sprite->setPosition(Coord::UItoCCS(control->rect.origin));
    // A sprite that already has a parent stays there, since a node can hang under one parent only.
    if (!sprite->getParent()) LayerManager::getInstance()->addChild(layer, sprite);
    return sprite;
}
