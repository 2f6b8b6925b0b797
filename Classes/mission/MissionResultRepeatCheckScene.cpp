/*
 * Runs between two missions of an automatic repetition and decides whether the next one starts.
 * initialize counts the finished run and picks the first state; updateEvent then either ends the
 * series with a notice or goes through the checks for space and stamina, a paid refill if allowed,
 * and a countdown of the shown stamina. After that a helper is chosen and the start screen opened.
 * Confirming a stop notice calls noticeOK, which resets the repeat settings and moves to LEAVE.
 * The counters these steps share live in MissionRepeatConfigInfo.
 */
#include "mission/MissionResultRepeatCheckScene.h"

#include "mission/MissionHelperRecords.h"

#include "base/Log.h"
#include "common/ParamList.h"
#include "master/DefineMst.h"
#include "master/FriendPointMst.h"
#include "master/MissionMst.h"
#include "player/FriendInfo.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/MissionRewardInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/ShopInfo.h"
#include "player/UserActionPointInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserSwitchInfo.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfoList.h"
#include "protocol/HttpConnector.h"
#include "protocol/request/FriendShopRequests.h"
#include "platform/Random.h"
#include "rules/FriendUtils.h"

using namespace engine;

namespace {

constexpr const char* kTag = "MissionRepeatCheck";
constexpr int kActionPointCost = 40;

struct NoticeText {
    int id;
    const char* key;
};
// Doubles as the list of notices that end the repetition: noticeOK cancels just for ids found
// here, so a new stop notice needs an entry.
const NoticeText kNotices[] = {
    {MissionResultRepeatCheckScene::NOTICE_REPEAT_END, "QUEST_REPEAT_NOTICE_REPEAT_END"},
    {MissionResultRepeatCheckScene::NOTICE_STAMINA_SHORTAGE, "QUEST_REPEAT_NOTICE_STAMINA_SHORTAGE"},
    {MissionResultRepeatCheckScene::NOTICE_ITEM_OVER, "QUEST_REPEAT_NOTICE_ITEM_OVER"},
    {MissionResultRepeatCheckScene::NOTICE_UNIT_OVER, "QUEST_REPEAT_NOTICE_UNIT_OVER"},
    {MissionResultRepeatCheckScene::NOTICE_DIA_SHORTAGE, "QUEST_REPEAT_NOTICE_DIA_SHORTAGE"},
    {MissionResultRepeatCheckScene::NOTICE_NO_REFILL_LEFT, "QUEST_REPEAT_NOTICE_NOT_REST_DIA"},
};

const char* noticeKey(int id) {
    for (const NoticeText& n : kNotices)
        if (n.id == id) return n.key;
    return nullptr;
}

UserActionPointInfoList* points() { return UserActionPointInfoList::shared(); }

// One maker is shared by all instances. While it is empty, before setMissionStartMaker fills it,
// updateStateQuestRepeat ends the repetition instead of starting a mission.
MissionResultRepeatCheckScene::MissionStartMaker& startMaker() {
    static MissionResultRepeatCheckScene::MissionStartMaker maker;
    return maker;
}

}  // namespace

MissionResultRepeatCheckScene::MissionResultRepeatCheckScene() : MissionResultBaseScene(SCENE_ID) {}

void MissionResultRepeatCheckScene::setMissionStartMaker(MissionStartMaker maker) { startMaker() = std::move(maker); }

void MissionResultRepeatCheckScene::initialize() {
    MissionResultBaseScene::initialize();
    MissionRepeatConfigInfo* repeat = MissionRepeatConfigInfo::shared();
    if (!repeat->getAutoRepeatFlg()) {
        _state = LEAVE;
        return;
    }
    // The mission just cleared is counted first, so with one run left the count falls to 0 and the
    // state becomes FINISHED.
    repeat->decRestRepeatCount();
    if (repeat->getRestRepeatCount() < 1) _state = FINISHED;
    _mission = MissionMstList::shared()->getObjectWithMissionID(MissionRewardInfo::shared()->getClearMissionID());
}

void MissionResultRepeatCheckScene::updateEvent() {
    switch (_state) {
        case CHECK:
            checkRepeatEnable();
            break;
        case COUNT_DOWN:
            updateStateQuestRepeat();
            break;
        case FINISHED:
            MissionRepeatConfigInfo::shared()->setAutoRepeatFlg(false);
            changeNoticeScene(NOTICE_REPEAT_END, getText(noticeKey(NOTICE_REPEAT_END)), true);
            // WAITING keeps the notice from being opened again on the next update; noticeOK leads
            // on from there.
            _state = WAITING;
            break;
        case LEAVE:
            _state = WAITING;
            changeNextScenes(SCENE_ID);
            break;
        default:
            break;
    }
}

// Returns true while the items fit, so the caller stops on false: with a maximum of 100, 100 items
// pass and 101 do not. checkUnitOver works the same way.
bool MissionResultRepeatCheckScene::checkItemOver() {
    return UserTeamInfo::shared()->getMaxFrame() >= UserItemInfoList::shared()->getActiveFrame();
}

bool MissionResultRepeatCheckScene::checkUnitOver() {
    return UserTeamInfo::shared()->getMaxUnitCnt() >= UserUnitInfoList::shared()->getCountFromHomeTypeWithSummoner(true);
}

// Returns true when the stamina covers the cost, and only then stores it in _cost for the
// countdown. A mission without a matching entry, or no mission at all, costs 0.
bool MissionResultRepeatCheckScene::checkStaminaShortage() {
    int cost = 0;
    if (_mission)
        for (const MissionMst::CostInfo& entry : _mission->getCostList())
            if (entry.type == kActionPointCost) {
                cost = entry.amount;
                break;
            }
    if (points()->getActionPoint() < cost) return false;
    _cost = cost;
    return true;
}

// Repeated on each update while in CHECK, since the notices and the refill leave the state
// unchanged; a pending scene change therefore has to stop it first.
void MissionResultRepeatCheckScene::checkRepeatEnable() {
    if (isChangePending()) return;
    if (!checkItemOver()) {
        changeNoticeScene(NOTICE_ITEM_OVER, getText(noticeKey(NOTICE_ITEM_OVER)), true);
        return;
    }
    if (!checkUnitOver()) {
        changeNoticeScene(NOTICE_UNIT_OVER, getText(noticeKey(NOTICE_UNIT_OVER)), true);
        return;
    }
    // Waits for the refill's answer ahead of the stamina check, so that a second refill is not
    // sent in the meantime.
    if (_refillPending) {
        HttpConnector* connector = HttpConnector::shared();
        if (!connector->isFinished()) return;
        _refillPending = false;
        // Counted only once the server took the currency, and never past the set maximum.
        MissionRepeatConfigInfo* repeat = MissionRepeatConfigInfo::shared();
        if (!connector->isError() && repeat->getRestUseDiaCount() > 0) repeat->decRestUseDiaCount();
        refreshHeader();
        startCountDown();
        return;
    }
    if (checkStaminaShortage()) {
        startCountDown();
        return;
    }
    MissionRepeatConfigInfo* repeat = MissionRepeatConfigInfo::shared();
    if (repeat->getAutoRecoverStaminaFlg()) {
        if (repeat->getRestUseDiaCount() > 0) recoverStamina();
        else changeNoticeScene(NOTICE_NO_REFILL_LEFT, getText(noticeKey(NOTICE_NO_REFILL_LEFT)), true);
        return;
    }
    changeNoticeScene(NOTICE_STAMINA_SHORTAGE, getText(noticeKey(NOTICE_STAMINA_SHORTAGE)), true);
}

// Spreads the cost evenly over COUNT_DOWN_FRAMES steps. A cost below 1 skips the animation, so the
// next update goes straight to starting the mission.
void MissionResultRepeatCheckScene::startCountDown() {
    _state = COUNT_DOWN;
    _started = true;
    _counting = _cost >= 1;
    _startStamina = points()->getActionPoint();
    _shownStamina = static_cast<float>(_startStamina);
    _step = static_cast<float>(_cost) / COUNT_DOWN_FRAMES;
}

void MissionResultRepeatCheckScene::recoverStamina() {
    const int price = DefineMstList::shared()->getRecoverActionPointDiaCnt();
    if (UserDiamondInfoList::shared()->getDiaCnt() < price) {
        changeNoticeScene(NOTICE_DIA_SHORTAGE, getText(noticeKey(NOTICE_DIA_SHORTAGE)), true);
        return;
    }
    ShopUseInfo* use = ShopUseInfo::shared();
    // The purchase data goes into the shared ShopUseInfo before the request is made;
    // _refillPending then makes checkRepeatEnable poll for the answer.
    use->setUseType(REFILL_USE_KIND);
    use->setAmount(price);
    use->setSubAmount(0);
    accessPhp(new ShopUseRequest());
    _refillPending = true;
    ENGINE_LOGI(kTag, "stamina refill sent");
}

void MissionResultRepeatCheckScene::changeNoticeScene(int id, const std::string& text, bool mask) {
    MissionRepeatConfigInfo* repeat = MissionRepeatConfigInfo::shared();
    const std::string appended =
        text + getText(repeat->getAutoRestartFlg() ? "QUEST_REPEAT_NOTICE_APPEND_CLEARCOUNT" : "QUEST_REPEAT_NOTICE_APPEND");
    ParamList* params = ParamList::shared();
    // Hands over amounts used, not left: 10 runs set with 7 remaining gives 3, which includes the
    // mission just cleared because initialize counted it.
    params->setValue("repeatCount", repeat->getRepeatCount() - repeat->getRestRepeatCount());
    params->setValue("useDia", repeat->getMaxUseDiaCount() - repeat->getRestUseDiaCount());
    params->setValue("clearCount", repeat->getQuestClearCount());
    ENGINE_LOGI(kTag, "the repetition stops: notice %d", id);
    GameScene::changeNoticeScene(id, appended, mask, "");
}

void MissionResultRepeatCheckScene::cancelRepeat() {
    MissionRepeatConfigInfo::shared()->init();
    _state = LEAVE;
}

void MissionResultRepeatCheckScene::noticeOK(int id) {
    GameScene::noticeOK(id);
    if (noticeKey(id)) cancelRepeat();
}

// Leaves from whatever state the scene is in but, unlike cancelRepeat, keeps the repeat settings.
bool MissionResultRepeatCheckScene::touchBackPressed() {
    _state = LEAVE;
    return true;
}

void MissionResultRepeatCheckScene::onSceneVisible() {
    MissionResultBaseScene::onSceneVisible();
    if (!isInitialized()) clearLayer(6, 8);
}

// Lowers the shown stamina step by step, then starts the mission in a later update. With 50 points
// and a cost of 10 the display runs down to 40, and 50 is restored before the start.
void MissionResultRepeatCheckScene::updateStateQuestRepeat() {
    if (!_started) return;
    if (_counting) {
        _shownStamina -= _step;
        // The fraction is cut off, so in that example the end is reached as soon as the shown
        // value falls below 41; setting the target afterwards removes any overshoot.
        points()->setActionPoint(static_cast<int>(_shownStamina));
        if (points()->getActionPoint() <= _startStamina - _cost) {
            points()->setActionPoint(_startStamina - _cost);
            _counting = false;
        }
        refreshHeader();
        return;
    }
    // The start request spends the stamina itself.
    points()->setActionPoint(_startStamina);
    chooseNextHelper();
    UserMissionInfo* run = UserMissionInfo::shared();
    GameScene* start = startMaker() ? startMaker()(run->getDeckKind(), run->getFunctionType()) : nullptr;
    if (!start) {
        ENGINE_LOGW(kTag, "no mission start screen is installed: the repetition ends");
        cancelRepeat();
        return;
    }
    changeStepScene(start);
    _state = WAITING;
}

// Writes the next helper's ids and points into UserMissionInfo. If the first helper record has
// "N_" in its unit id, no new helper is drawn, and the fields are emptied just as when no
// candidate exists.
void MissionResultRepeatCheckScene::chooseNextHelper() {
    UserMissionInfo* run = UserMissionInfo::shared();
    RefPtr<ReinforcementInfo> helper;
    bool masterHelper = false;
    const std::vector<RefPtr<ReinforcementInfo>> previous = missionHelperRecords();
    if (!previous.empty()) masterHelper = previous.front()->getUserUnitID().find("N_") != std::string::npos;
    if (!masterHelper) helper = getRandReinforcement();
    if (!helper) {
        run->setReinUserID("");
        run->setReinUserUnitID("");
        run->setFriendPoint(0);
        return;
    }
    run->setReinUserID(helper->getUserID());
    run->setReinUserUnitID(helper->getUserUnitID());
    const FriendPointMst* point = FriendPointMstList::shared()->getBestPriorityObject(helper->getFriendType());
    // The table value is doubled, so 10 becomes 20; a friend type without an entry gives 0.
    run->setFriendPoint(point ? point->getPoint() * 2 : 0);
}

// Removes helpers by unit id according to the function type: for 1 with isOpenHeroMeetHeroine
// false, "-2" and "-3" go; for 2 with isOpenHeroine true, "-1" and "-3" go. Otherwise the list
// stays whole.
RefVector<ReinforcementInfo> MissionResultRepeatCheckScene::summonerFiltering(const RefVector<ReinforcementInfo>& list) {
    const int functionType = UserMissionInfo::shared()->getFunctionType();
    const UserSwitchInfoList* switches = UserSwitchInfoList::shared();
    auto dropped = [&](const std::string& id) {
        if (functionType == 1 && !switches->isOpenHeroMeetHeroine()) return id == "-2" || id == "-3";
        if (functionType == 2 && switches->isOpenHeroine()) return id == "-1" || id == "-3";
        return false;
    };
    RefVector<ReinforcementInfo> kept;
    for (ReinforcementInfo* helper : list)
        if (!dropped(helper->getUserUnitID())) kept.pushBack(helper);
    return kept;
}

// Picks at random, but friends and followed players come first: others are considered only when
// that group is empty. A selection setting other than 0 or 1 yields null, and the caller then goes
// on without a helper.
ReinforcementInfo* MissionResultRepeatCheckScene::getRandReinforcement() {
    RefVector<ReinforcementInfo> candidates;
    switch (MissionRepeatConfigInfo::shared()->getSelectingReinforcement()) {
        case 0:
            candidates = ReinforcementInfoList::shared()->getList();
            break;
        case 1:
            candidates = FriendUtils::getReinforcementList();
            break;
        default:
            return nullptr;
    }
    candidates = summonerFiltering(candidates);
    RefVector<ReinforcementInfo> friends, others;
    const FriendInfoList* known = FriendInfoList::shared();
    for (ReinforcementInfo* helper : candidates) {
        const std::string& id = helper->getUserID();
        const bool friendly = (known->existTypeFriend(id) || known->existTypeFollow(id)) && known->getObjectWithUserID(id);
        (friendly ? friends : others).pushBack(helper);
    }
    const RefVector<ReinforcementInfo>& group = friends.empty() ? others : friends;
    // Must come before the draw, whose upper bound would be -1 for an empty group.
    if (group.empty()) return nullptr;
    return group.at(static_cast<size_t>(Random::nextInt(0, static_cast<int>(group.size()) - 1)));
}
