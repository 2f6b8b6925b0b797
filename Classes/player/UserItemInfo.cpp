#include "player/UserItemInfo.h"

#include "player/UserState.h"
#include "player/UserSwitchInfo.h"

void UserItemInfo::setPossession(int count, int frameLimit) {
    _possessionCnt = count;
    _frameLimit = frameLimit;
    if (frameLimit <= 0) {
        _frameCnt = 0;
        _lastFrameCnt = 0;
        return;
    }
    _frameCnt = (count + frameLimit - 1) / frameLimit;
    _lastFrameCnt = count % frameLimit == 0 ? frameLimit : count % frameLimit;
}

UserItemInfoList* UserItemInfoList::shared() {
    // Lives for the process; its one reference is never given up.
    static UserItemInfoList* instance = new UserItemInfoList();
    return instance;
}

void UserItemInfoList::addObject(UserItemInfo* record) {
    if (!record) return;
    const engine::RefPtr<UserItemInfo> handed = engine::adoptRef(record);  // the caller's reference
    _stacks[record->getItemKind()].pushBack(record);
}

std::vector<UserItemInfo*> UserItemInfoList::getList(int kind) const {
    auto it = _stacks.find(kind);
    if (it == _stacks.end()) return {};
    return {it->second.begin(), it->second.end()};
}

UserItemInfo* UserItemInfoList::find(int kind, int itemId, int summonerId, bool anySummoner) const {
    auto it = _stacks.find(kind);
    if (it == _stacks.end()) return nullptr;
    for (UserItemInfo* stack : it->second) {
        if (stack->getItemId() == itemId && (anySummoner || stack->getSummonerId() == summonerId)) return stack;
    }
    return nullptr;
}

UserItemInfo* UserItemInfoList::getObject(int kind, int itemId) const { return find(kind, itemId, 0, true); }

int UserItemInfoList::getPossessionCount(int kind, int itemId) const {
    const UserItemInfo* stack = getObject(kind, itemId);
    return stack ? stack->getPossessionCnt() : 0;
}

UserItemInfo* UserItemInfoList::getObjectWithFunctionType(int kind, int itemId) const {
    return find(kind, itemId, UserState::shared()->GetSummonerIDOfNowFunctionType(), false);
}

UserItemInfo* UserItemInfoList::getObjectWithSummnerId(int kind, int itemId, int summonerId) const {
    return find(kind, itemId, summonerId, UserSwitchInfoList::shared()->isOpenHeroMeetHeroine());
}

int UserItemInfoList::getPossessionCountWithFunctionType(int kind, int itemId, int functionType) const {
    const UserItemInfo* stack = find(kind, itemId, UserState::GetSummonerIDByFunctionType(functionType), false);
    return stack ? stack->getPossessionCnt() : 0;
}

int UserItemInfoList::getActiveFrameFromSummonerID(int summonerId) const {
    int frames = 0;
    for (int kind : {20, 22}) {
        for (const UserItemInfo* stack : getList(kind)) {
            if (stack->getSummonerId() == summonerId) frames += stack->getFrameCnt();
        }
    }
    return frames;
}
