/*
 * Puts a background picture, its effects and a black mask on a layer, and skips the work if the
 * layer already carries that background's name. The set-up functions differ in where the
 * background id comes from: given directly, looked up through a home mission, or taken from a
 * navigator; the last two end in SetupBGToLayer().
 */
#include "ui/HomeBgView.h"

#include "SpriteStudio/Player.h"
#include "base/CreateHelpers.h"
#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "master/BattleGroupMst.h"
#include "master/DefineMst.h"
#include "master/LibraryMst.h"
#include "master/MissionMst.h"
#include "player/UserState.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

HomeBgView* HomeBgView::create(int layer, int bgId) {
    auto* view = new HomeBgView();
    return engine::autoreleasedIf(view, view->init(layer, bgId));
}

HomeBgView::~HomeBgView() {
    // Effects that are already off the layer have no parent and are passed over.
    for (auto& player : getEffectPlayers())
        if (player->getParent()) player->removeFromParentAndCleanup(true);
}

bool HomeBgView::init(int layer, int bgId) {
    // Set before the base init so that the override is in force while the base builds.
    setEffectLayerOverride(layer);
    if (!BgView::init(layer, bgId)) return false;
    float height = 0;
    if (GameSprite* image = getImage()) {
        image->setPositionUI(image->getPositionUI().x, 0);
        height = image->getContentSize().height;
    }
    for (auto& player : getEffectPlayers()) {
        const float x = Coord::CCStoUI(player->getPosition()).x;
        // Only the height changes: with a picture 1000 high each effect moves to y 500 and keeps
        // its x.
        player->setPosition(Coord::UItoCCS(engine::Vec2(x, height / 2)));
    }
    LayerManager::getInstance()->setMask(MASK_TAG, layer, float(CommonUtils::getScreenStartX()),
                                         float(CommonUtils::getScreenStartY()), float(CommonUtils::getScreenWidth()),
                                         float(CommonUtils::getScreenHeight()), MASK_Z, maskOpacity(bgId),
                                         engine::Color3B(0, 0, 0));
    return true;
}

int HomeBgView::maskOpacity(int bgId) {
    const BattleBGMst* row = BattleBGMstList::shared()->getObject(bgId);
    if (!row) return 0;
    // The integer division below rounds down: 50 % gives 127 and 100 % gives 255.
    const int percent = row->getMaskPercent();
    // A negative percentage would wrap round to a dark mask.
    return percent >= 0 && percent <= 100 ? percent * 255 / 100 : 0;
}

int HomeBgView::SetupBGToLayer(int bgId, int layer) {
    LayerManager* layers = LayerManager::getInstance();
    GameLayer* target = layers->get(layer);
    if (!target) return 0;
    const std::string name = LAYER_NAME_PREFIX + std::to_string(bgId);
    if (target->getName() == name) return 0;
    layers->clear(layer, true);
    // Both arguments are ints and stand in the reverse order of this function's own, so a swap
    // would compile unnoticed.
    HomeBgView* view = create(layer, bgId);
    target->setSlideEnabled(false);
    if (view) target->addChild(view);
    // The target is still used after the clear, so clear() has to empty the layer and not replace
    // it.
    target->setName(name);
    return 1;
}

int HomeBgView::SetupBGToLayerFromHomeType(int layer) {
    const UserState* state = UserState::shared();
    const DefineMstList* defines = DefineMstList::shared();
    const bool heroine = state->isHomeTypeHeroine();
    int missionId = heroine ? state->heroineHomeBgMissionID : state->heroHomeBgMissionID;
    if (missionId == 0)
        missionId = heroine ? defines->getHeroineDefaultHomeBgMissionID() : defines->getHeroDefaultHomeBgMissionID();
    const MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(missionId);
    return mission ? SetupBGToLayer(mission->getBackgroundID(), layer) : 0;
}

int HomeBgView::SetupBGToLayerWithNaviCharaMst(int layer, const NaviCharaMst* navigator) {
    return navigator ? SetupBGToLayer(navigator->getBgID(), layer) : 0;
}
