#include "scene/PossessionLimitUtils.h"

#include "player/UserArmsInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserSphereInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfoList.h"
#include "scene/GameScene.h"
#include "scene/PossessionLimitOverScene.h"

namespace {

struct Box {
    int type;
    int bit;
    PossessionLimitOverScene::Kind kind;
};
constexpr Box kBoxes[] = {
    {PossessionLimitUtils::UNIT, PossessionLimitUtils::BIT_UNIT, PossessionLimitOverScene::UNIT},
    {PossessionLimitUtils::ITEM, PossessionLimitUtils::BIT_ITEM, PossessionLimitOverScene::ITEM},
    {PossessionLimitUtils::SPHERE, PossessionLimitUtils::BIT_SPHERE, PossessionLimitOverScene::SPHERE},
    {PossessionLimitUtils::ARMS, PossessionLimitUtils::BIT_ARMS, PossessionLimitOverScene::WEAPON},
};

}  // namespace

int PossessionLimitUtils::getCount(int type) {
    switch (type) {
    case UNIT: return UserUnitInfoList::shared()->getCountFromHomeTypeWithSummoner(true);
    case ITEM: return UserItemInfoList::shared()->getCountFromHomeType();
    case SPHERE: return UserSphereInfoList::shared()->getCountFromHomeType();
    case ARMS: return UserArmsInfoList::shared()->getCountFromHomeType();
    default: return 0;
    }
}

int PossessionLimitUtils::getLimit(int type) {
    const UserTeamInfo* team = UserTeamInfo::shared();
    switch (type) {
    case UNIT: return team->getMaxUnitCnt();
    case ITEM: return team->getMaxFrame();
    case SPHERE: return team->getMaxSphereItemCnt();
    case ARMS: return team->getMaxArmsCnt();
    default: return 0;
    }
}

bool PossessionLimitUtils::isLimit(int type, bool over) {
    if (!UserSwitchInfoList::shared()->isOpenDuriviz()) return false;
    if (type < UNIT || type > ARMS) return false;
    const int count = getCount(type), limit = getLimit(type);
    return over ? count > limit : count >= limit;
}

int PossessionLimitUtils::checkLimitOverAndDisplayMessage(GameScene* scene, int bits, int backSceneId, bool over) {
    for (const Box& box : kBoxes) {
        if (!(bits & box.bit) || !isLimit(box.type, over)) continue;
        PossessionLimitOverScene::Param param;
        param.kind = box.kind;
        param.heroine = UserState::shared()->isHomeTypeHeroine();
        param.backSceneId = backSceneId < 0 && scene ? scene->getMySceneID() : backSceneId;
        param.current = getCount(box.type);
        param.maximum = getLimit(box.type);
        if (scene) scene->pushScene(new PossessionLimitOverScene(param), false);
        return box.type;
    }
    return NONE;
}
