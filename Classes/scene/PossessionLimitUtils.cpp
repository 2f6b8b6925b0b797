/*
 * Answers whether a player's box is full from one static table, where each row pairs a live count
 * with its capacity. getCount, getLimit and isLimit find their row by type through boxOf, while
 * checkLimitOverAndDisplayMessage walks the rows and stops at the first full one. Only isLimit
 * reads the town switch, so counts and limits can be read before the town opens.
 */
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

// One row a box: what it counts, what holds it, the bit that tests it and
// the dialog that names it. Rows in testing order.
struct Box {
    int type;
    int bit;
    PossessionLimitOverScene::Kind kind;
    int (*count)();
    int (*capacity)();
};
// Row order decides which dialog wins: with units and items both full and bits 3, only the unit
// dialog is pushed. The functions read the player data at each call, so nothing here is cached.
const Box kBoxes[] = {
    {PossessionLimitUtils::UNIT, PossessionLimitUtils::BIT_UNIT, PossessionLimitOverScene::UNIT,
     [] { return UserUnitInfoList::shared()->getCountFromHomeTypeWithSummoner(true); },
     [] { return UserTeamInfo::shared()->getMaxUnitCnt(); }},
    {PossessionLimitUtils::ITEM, PossessionLimitUtils::BIT_ITEM, PossessionLimitOverScene::ITEM,
     [] { return UserItemInfoList::shared()->getCountFromHomeType(); },
     [] { return UserTeamInfo::shared()->getMaxFrame(); }},
    {PossessionLimitUtils::SPHERE, PossessionLimitUtils::BIT_SPHERE, PossessionLimitOverScene::SPHERE,
     [] { return UserSphereInfoList::shared()->getCountFromHomeType(); },
     [] { return UserTeamInfo::shared()->getMaxSphereItemCnt(); }},
    {PossessionLimitUtils::ARMS, PossessionLimitUtils::BIT_ARMS, PossessionLimitOverScene::WEAPON,
     [] { return UserArmsInfoList::shared()->getCountFromHomeType(); },
     [] { return UserTeamInfo::shared()->getMaxArmsCnt(); }},
};

const Box* boxOf(int type) {
    for (const Box& box : kBoxes) {
        if (box.type == type) return &box;
    }
    return nullptr;
}

}  // namespace

int PossessionLimitUtils::getCount(int type) {
    const Box* box = boxOf(type);
    return box ? box->count() : 0;
}

int PossessionLimitUtils::getLimit(int type) {
    const Box* box = boxOf(type);
    return box ? box->capacity() : 0;
}

bool PossessionLimitUtils::isLimit(int type, bool over) {
    if (!UserSwitchInfoList::shared()->isOpenDuriviz()) return false;
    const Box* box = boxOf(type);
    if (!box) return false;
    const int count = box->count(), limit = box->capacity();
    // At 100 of 100, over true gives false and over false gives true; at 101 both give true.
    return over ? count > limit : count >= limit;
}

int PossessionLimitUtils::checkLimitOverAndDisplayMessage(GameScene* scene, int bits, int backSceneId, bool over) {
    for (const Box& box : kBoxes) {
        // bits is a mask and not a Type: 3 asks for units and items, while spheres need 4.
        if (!(bits & box.bit) || !isLimit(box.type, over)) continue;
        PossessionLimitOverScene::Param param;
        param.kind = box.kind;
        param.heroine = UserState::shared()->isHomeTypeHeroine();
        param.backSceneId = backSceneId < 0 && scene ? scene->getMySceneID() : backSceneId;
        param.current = box.count();
        param.maximum = box.capacity();
        // Without a scene nothing is shown, but the full box's type is still returned.
        if (scene) scene->pushScene(new PossessionLimitOverScene(param), false);
        return box.type;
    }
    return NONE;
}
