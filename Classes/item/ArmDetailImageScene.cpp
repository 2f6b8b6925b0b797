/*
 * Shows the summoner holding the given arms in the frame of the unit illustration page. setParam
 * stores the arms, setUnitInfo builds the picture from it and reports its scaled area to the base,
 * and tapPicture switches the overlay.
 */
#include "item/ArmDetailImageScene.h"

#include <cmath>

#include "common/CommonUtils.h"
#include "master/ArmsMst.h"
#include "player/UserTeamInfo.h"
#include "rules/SummonerIllustView.h"
#include "rules/UnitIllustView.h"
#include "ui/LayerManager.h"

using engine::Vec2;

ArmDetailImageScene::ArmDetailImageScene() : UnitDetailImageScene(SCENE_ID) { setName("ArmDetailImageScene"); }

ArmDetailImageScene::~ArmDetailImageScene() = default;

void ArmDetailImageScene::setParam(ArmsMst* arms, bool flag, int layer) {
    _arms = arms;
    // The base gets a null unit because the picture here comes from _arms.
    UnitDetailImageScene::setParam(nullptr, flag, layer);
}

void ArmDetailImageScene::setUnitInfo() {
    UnitDetailImageScene::setUnitInfo();
    if (!_arms || !LayerManager::getInstance()->get(layerAt(3))) return;
    const bool hero = _arms->getSummonerID() == 1;
    const UserTeamInfo* team = UserTeamInfo::shared();
    const ArmsImageMst* image = ArmsImageMstList::shared()->getObject(
        _arms->getArmsID(), hero ? team->getSummonerSex() : 0, hero ? team->getSummonerHair() : 0);
    if (!image) return;
    UnitIllustSettings* settings = UnitIllustSettings::create();
    settings->setScale(image->getFootDispScale());
    settings->setDispAnchor(1);
    // The absolute start offset is added to 320, so a start of -40 gives x = 360.
    const float x = std::fabs(static_cast<float>(CommonUtils::getScreenStartX())) + 320;
    _summoner = SummonerIllustView::create(layerAt(3), image, Vec2(x, 870), settings, 1);
    if (!_summoner) return;
    const engine::Rect rect = _summoner->getImageRect();
    const float scale = settings->getScale();
    // setImage takes the centre and the scaled size. An origin of (100, 200) with size 400 x 600
    // at scale 0.5 gives centre (200, 350) and size 200 x 300.
    setImage(Vec2(rect.origin.x + rect.size.width * scale / 2, rect.origin.y + rect.size.height * scale / 2),
             engine::Size(rect.size.width * scale, rect.size.height * scale));
}

void ArmDetailImageScene::tapPicture() {
    // The comment index serves as a two-state switch: 0 becomes 1 and shows the overlay, 1 becomes
    // 0 and hides it.
    const int index = (getCommentIndex() + 1) % 2;
    setCommentIndex(index);
    showOverlay(index == 1);
}
