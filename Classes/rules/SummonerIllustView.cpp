#include "rules/SummonerIllustView.h"

#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"
#include "player/UserSummonerInfo.h"
#include "master/ArmsMst.h"
#include "player/UnitStatusInfo.h"
#include "rules/GameUtils.h"
#include "rules/SummonerUnitUtils.h"
#include "ui/LayerManager.h"

using namespace engine;

SummonerIllustView* SummonerIllustView::create(int layer, const ArmsImageMst* image, const Vec2& position,
                                               UnitIllustSettings* settings, int option) {
    return create(LayerManager::getInstance()->get(layer), image, position, settings, option);
}

SummonerIllustView* SummonerIllustView::create(Node* parent, const ArmsImageMst* image, const Vec2& position,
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
    if (parent) parent->addChild(sprite);
    view->_sprite.reset(sprite);
    return view;
}

SummonerIllustView::~SummonerIllustView() = default;

SummonerIllustView* UserSummonerIllustView::create(Node* parent, const Vec2& position, UserSummonerInfo* summoner,
                                                   UserArmsInfo* arms, UnitIllustSettings* settings) {
    return SummonerIllustView::create(parent, SummonerUnitUtils::getArmsImageMst(summoner, arms), position, settings,
                                      1);
}

SummonerIllustView* UserSummonerIllustView::create(int layer, const Vec2& position, UserSummonerInfo* summoner,
                                                   UserArmsInfo* arms, UnitIllustSettings* settings) {
    return create(LayerManager::getInstance()->get(layer), position, summoner, arms, settings);
}

SummonerIllustView* UserSummonerIllustView::create(Node* parent, const Vec2& position, UserSummonerInfo* summoner,
                                                   UnitIllustSettings* settings) {
    return create(parent, position, summoner, nullptr, settings);
}

SummonerIllustView* UserSummonerIllustView::create(Node* parent, const Vec2& position, UnitIllustSettings* settings) {
    return create(parent, position, UserSummonerInfoList::shared()->getObject(1, 1), nullptr, settings);
}

SummonerIllustView* UserSummonerIllustView::create(int layer, const Vec2& position, UserSummonerInfo* summoner,
                                                   UnitIllustSettings* settings) {
    return create(LayerManager::getInstance()->get(layer), position, summoner, nullptr, settings);
}

SummonerIllustView* UserSummonerIllustView::create(int layer, const Vec2& position, UnitIllustSettings* settings) {
    return create(LayerManager::getInstance()->get(layer), position, settings);
}

SummonerIllustView* ReinforcementSummonerIllustView::create(int layer, const Vec2& position, UnitStatusInfo* status,
                                                            UnitIllustSettings* settings) {
    const ArmsImageMst* image =
        status ? ArmsImageMstList::shared()->getObject(status->getUnitID(), status->getSummonerSex(),
                                                       status->getSummonerHair())
               : nullptr;
    return SummonerIllustView::create(layer, image, position, settings, 1);
}
