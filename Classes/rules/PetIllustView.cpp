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
    view->_pet = pet;
    if (!pet) return view;
    GameUtils::groupBindCpk("unit");
    const std::string path = GameUtils::getPetSelectImageName(pet->getPetId());
    if (!CommonUtils::existsFile(path)) return view;
    GameSprite* sprite = FileManager::shared()->createSpriteFromCpk(path);
    if (!sprite) return view;
    sprite->setScale(settings ? settings->getScale() : 1.0f);
    sprite->setAnchorPoint(Vec2(0, 1));
    if (settings && settings->getFlipX()) sprite->setFlippedX(true);
    sprite->setPositionUI(position.x, position.y);
    if (parent) parent->addChild(sprite);
    view->_sprite.reset(sprite);
    return view;
}

PetIllustView::~PetIllustView() = default;
