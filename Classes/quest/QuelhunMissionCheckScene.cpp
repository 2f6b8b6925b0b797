#include "quest/QuelhunMissionCheckScene.h"

#include "base/Log.h"
#include "master/LibraryMst.h"
#include "player/QuelhunInfo.h"
#include "ui/GameSprite.h"
#include "ui/HomeBgView.h"
#include "ui/LayerManager.h"

int QuelhunMissionCheckScene::s_backSceneId = 0;

namespace {
// The short sub-header plate's right end, (57, 175) and 398 wide, less the
// margin its title keeps from the plate's rim.
constexpr float kTitleRight = 57 + 398 - 12;
}  // namespace

QuelhunMissionCheckScene* QuelhunMissionCheckScene::Create(int backSceneId) {
    // Unlike the plain check, a new entry keeps the repetition settings.
    if (backSceneId != 0) s_backSceneId = backSceneId;
    return new QuelhunMissionCheckScene(s_backSceneId);
}

QuelhunMissionCheckScene::QuelhunMissionCheckScene(int backSceneId) : MissionCheckScene(backSceneId) {
    setName("QuelhunMissionCheckScene");
    setMySceneID(SCENE_ID);
    setHeaderActionPointType(ORB_GAUGE_TYPE);
}

void QuelhunMissionCheckScene::initSubHeader() {
    MissionCheckScene::initSubHeader();
    fitSubHeaderTitle(kTitleRight);
}

void QuelhunMissionCheckScene::setBackGround() {
    const NaviCharaMst* navi = NaviCharaMstList::shared()->getMstByScene(NAVI_BACKGROUND_SCENE_ID);
    if (!navi) return;
    HomeBgView::SetupBGToLayerWithNaviCharaMst(BASE_LAYER, navi);
    ENGINE_LOGI("QuelhunMissionCheck", "the laboratory's background");
    // The mode's list leaves its mask up on the way here.
    if (LayerManager::getInstance()->isExistMask(MASK_NAME) || QuelhunInfo::shared()->getHuntState() != 1) return;
    if (GameSprite* mask = setMask(MASK_NAME, BASE_LAYER, MASK_ALPHA)) mask->setLocalZOrder(MASK_Z);
}
