/*
 * Collects what mini-games report during a mission. An ending goes two ways: the latest outcome
 * overwrites one shared record, while a new result is appended to a list that keeps the earlier
 * ones.
 */
#include "player/GimmickResultList.h"

#include "master/GimmickMst.h"

void GimmickResult::init() {
    m_GimmickID = 0;
    m_GimmickResult.clear();
    m_GimmickState.clear();
    m_GimmickExInfo.clear();
}

GimmickResultList* GimmickResultList::shared() {
    static GimmickResultList* instance = new GimmickResultList();
    return instance;
}

void GimmickResultList::addObject(GimmickResult* result) {
    if (!result) return;
    // Hands the creator's reference to the autorelease pool; the reference the list takes next
    // keeps the result alive once the pool drains.
    result->autorelease();
    _results.pushBack(result);
}

GimmickResult* GimmickResultList::getObject(int gimmickID) const {
    for (GimmickResult* result : _results) {
        if (result->getGimmickID() == gimmickID) return result;
    }
    return nullptr;
}

MiniGameResultInfo* MiniGameResultInfo::shared() {
    static MiniGameResultInfo* instance = new MiniGameResultInfo();
    return instance;
}

void MiniGameResultInfo::init() {
    _resultSet = true;
    _doResult = false;
    _clearTimer = 0;
    _otherClearInfo.clear();
}

void MiniGameResultInfo::report(const Ending& ending) {
    MiniGameResultInfo* info = shared();
    // Must come before the setters, because it resets the done flag and the time they fill and
    // drops the previous game's other info.
    info->init();
    info->setDoResult(ending.doResult);
    info->setClearTimer(ending.clearTimer);

    auto* result = new GimmickResult();
    result->setGimmickID(ending.gimmickID);
    result->setGimmickResult(std::to_string(ending.result));
    // Only the timed puzzle's row asks for the time; the others send none.
    const GimmickMst* gimmick = GimmickMstList::shared()->getObjectAtIndex(ending.gimmickID);
    if (gimmick && gimmick->getGimmickType() == 1) result->setGimmickExInfo(std::to_string(ending.clearTimer));
    result->setGimmickState(ending.state);
    GimmickResultList::shared()->addObject(result);
}
