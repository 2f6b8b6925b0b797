/*
 * Builds one pet picture and places it so that the pet's face or foot point lands on the requested
 * position. Both create calls end in createView, which takes scale and offset from the settings
 * and the pet, then shares the sprite between the parent node and the view.
 */
#include "rules/PetIllustView.h"

#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"
#include "master/PetMst.h"
#include "rules/GameUtils.h"
#include "ui/LayerManager.h"

using namespace engine;

PetIllustView* PetIllustView::create(int layer, const PetMst* pet, const Vec2& position, UnitIllustSettings* settings) {
    return create(LayerManager::getInstance()->get(layer), pet, position, settings);
}

PetIllustView* PetIllustView::create(Node* parent, const PetMst* pet, const Vec2& position,
                                     UnitIllustSettings* settings) {
    auto* view = new PetIllustView();
    view->init();
    view->autorelease();
    view->_parent = parent;
    view->_pet = pet;
    view->_position = position;
    view->_settings = settings;
    view->createView();
    return view;
}

PetIllustView::~PetIllustView() = default;

void PetIllustView::removeView() {
    // The sprite may already be off its parent, so that is checked first; after the reset a second
    // call does nothing.
    if (_sprite && _sprite->getParent()) _sprite->removeFromParent();
    _sprite.reset();
}

float PetIllustView::getDispScale() const {
    const float base = _settings ? _settings->getScale() : 1.0f;
    if (!_pet) return base;
    const bool foot = _settings && _settings->getDispAnchor() == 1;
    return base * (foot ? _pet->getFootDispScale() : _pet->getFaceDispScale());
}

Vec2 PetIllustView::getDispOffset() const {
    if (!_pet) return Vec2(0, 0);
    const bool foot = _settings && _settings->getDispAnchor() == 1;
    return foot ? _pet->getFootDispPos() : _pet->getFaceDispPos();
}

void PetIllustView::createView() {
    // Filled in before the pet test, so a view without a pet still has settings to return.
    if (!_settings) _settings = UnitIllustSettings::create();
    if (!_pet) return;
    GameUtils::groupBindCpk("unit");
    const std::string path = GameUtils::getPetSelectImageName(_pet->getPetId());
    if (!CommonUtils::existsFile(path)) return;
    GameSprite* sprite = FileManager::shared()->createSpriteFromCpk(path);
    if (!sprite) return;
    const float scale = getDispScale();
    // The pet's point is in unscaled picture units: (100, 40) at scale 0.5 shifts the sprite by
    // (50, 20).
    Vec2 offset = getDispOffset() * scale;
    sprite->setScale(scale);
    sprite->setAnchorPoint(Vec2(0, 1));
    // Measured after setScale, because the bounding box includes the scale.
    const float width = sprite->getBoundingBox().size.width;
    float x = _position.x;
    const bool flip = _settings->getFlipX();
    // Mirrored, the point lies as far from the right edge as it did from the left. With position
    // 300, width 200 and offset 50 the sprite starts at 150, ends at 350, and its point falls on
    // 300.
    if (flip) {
        x = _position.x - width;
        offset.x = -offset.x;
    }
    sprite->setPositionUI(x - offset.x, _position.y - offset.y);
    if (_parent) _parent->addChild(sprite);
    if (flip) sprite->setFlippedX(true);
    _sprite.reset(sprite);
}
