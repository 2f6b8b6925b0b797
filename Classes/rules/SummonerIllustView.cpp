#include "rules/SummonerIllustView.h"

#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"
#include "master/ArmsMst.h"
#include "rules/GameUtils.h"
#include "ui/LayerManager.h"

using namespace engine;

SummonerIllustView* SummonerIllustView::create(int layer, const ArmsImageMst* image, const Vec2& position,
                                               UnitIllustSettings* settings, int /*option*/) {
    auto* view = new SummonerIllustView();
    view->init();
    view->autorelease();
    view->_image = image;
    if (!image) return view;
    GameUtils::groupBindCpk("unit");
    const std::string& path = image->getFullImg1();
    if (path.empty() || !CommonUtils::existsFile(path)) return view;
    GameSprite* sprite = FileManager::shared()->createSpriteFromCpk(path);
    if (!sprite) return view;
    sprite->setScale(settings ? settings->getScale() : 1.0f);
    sprite->setAnchorPoint(Vec2(0, 1));
    sprite->setPositionUI(position.x, position.y);
    LayerManager::getInstance()->addChild(layer, sprite);
    view->_sprite.reset(sprite);
    return view;
}

SummonerIllustView::~SummonerIllustView() = default;
