/*
 * Opens the result chain in two passes of one class. The prepare pass copies the team, units,
 * balances and helpers into MissionRewardInfo, queues the mission-end request and the lookups,
 * then hands over to a second instance in show mode. That one records the new values, puts the old
 * ones back into the stores for the later steps to count up from, draws the common layout and
 * picks the next step. The copies must be made before the queued requests change the stores, or
 * before and after would be the same.
 */
#include "mission/MissionResultStartScene.h"

#include <algorithm>

#include "base/Log.h"
#include "battle/BattleState.h"
#include "common/CommonUtils.h"
#include "master/DefineMst.h"
#include "master/MissionMst.h"
#include "mission/MissionHelperRecords.h"
#include "mission/MissionResultRepeatCheckScene.h"
#include "player/GimmickResultList.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/MissionRewardInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/SuspendManager.h"
#include "player/UserConfigInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfoList.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/FriendShopRequests.h"
#include "protocol/request/MissionRequests.h"
#include "rules/GameUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

constexpr const char* kTag = "MissionResultStart";
constexpr const char* kMaskName = "result_mask";
// Also the stride of the unit keys in recordParties, so a change here moves the keys of every
// party after the first.
constexpr int kMembers = 5;

}  // namespace

MissionResultStartScene::MissionResultStartScene(int mode) : MissionResultBaseScene(mode), _mode(mode) {}

// The prepare instance goes away while the chain is still running, so it cleans up nothing. The
// show instance releases the battle manager only after a give-up, then brings the music back to
// the player's own volume.
MissionResultStartScene::~MissionResultStartScene() {
    if (_mode != MODE_SHOW) return;
    if (isGiveUp() && BattleState::shared()->getBattleManager()) BattleState::shared()->releaseBattleManager();
    setBgmVolume(UserConfigInfo::shared()->getBgmVolPer());
    stopSe();
}

// Gives a copy rather than the store's object, so later changes to the unit don't reach the
// snapshot. Only the fields set here are carried over; a step that needs another one must have it
// added. The result is null for an unknown id, and it is autoreleased, so it has to be retained to
// outlive the current pool.
UserUnitInfo* MissionResultStartScene::getBeforeUserUnitInfo(const std::string& userUnitID) {
    const UserUnitInfo* unit = UserUnitInfoList::shared()->getObjectWithUserUnitID(userUnitID);
    if (!unit) return nullptr;
    auto* copy = new UserUnitInfo();
    copy->autorelease();
    copy->setUserUnitID(unit->getUserUnitID());
    copy->setUnitID(unit->getUnitID());
    copy->setUnitLv(unit->getUnitLv());
    copy->setExp(unit->getExp());
    copy->setTotalExp(unit->getTotalExp());
    copy->setBattleStatus(unit->getBattleStatus());
    copy->setLvUpStatus(unit->getLvUpStatus());
    copy->setUnitImgType(unit->getUnitImgType());
    copy->setQbExp(unit->getQbExp());
    copy->setQbSkillLv(unit->getQbSkillLv());
    copy->setSqbSkillLv(unit->getSqbSkillLv());
    return copy;
}

// Only the prepare pass takes the snapshot. Doing it again in the show pass would overwrite the
// old values with the new ones and queue the requests twice.
void MissionResultStartScene::initConnect() {
    if (_mode == MODE_PREPARE) prepare();
    setUseConnectScene(false);
}

void MissionResultStartScene::prepare() {
    MissionRewardInfo* reward = MissionRewardInfo::shared();
    reward->init();
    UserTeamInfo* team = UserTeamInfo::shared();
    reward->setBeforeLv(team->getLv());
    reward->setBeforeExp(team->getExp());

    const int missionID = UserState::shared()->getLastMissionID();
    const MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(missionID);
    const int missionType = mission ? mission->getMissionType() : 0;
    // Type 2 missions record neither parties nor helper. For the others this has to come before
    // the SP below, because recordParties raises the summoner flags which that line reads.
    if (missionType != 2) {
        recordParties(missionID);
        recordOwnUnitHelper();
    }

    const int maxZod = DefineMstList::shared()->getMaxZod();
    // A balance above the maximum is recorded as the maximum: with a limit of 100, 120 becomes
    // 100.
    reward->setBeforeZod(std::min(UserPointInfoList::shared()->getZod(), maxZod));
    reward->setBeforeDia(UserDiamondInfoList::shared()->getDispDia());
    // The first entry belongs to summoner 1 and the second to summoner 2; one whose flag isn't
    // raised gets 0.
    reward->setBeforeSP({_summoner1 ? UserPointInfoList::shared()->getSP(1) : 0,
                         _summoner2 ? UserPointInfoList::shared()->getSP(2) : 0});

    reward->setClearAreaID(UserState::shared()->getLastAreaID());
    reward->setClearMissionID(missionID);
    // Read before the mission-end request is sent, so this is the challenge state from earlier
    // clears. On a first clear there is no record and nothing is set.
    if (const UserClearMissionInfo* cleared = UserClearMissionInfoList::shared()->getObject(missionID))
        reward->setBeforeChallengeState(cleared->getClearChallengeIds());
    MissionRewardInfo::ChallengeMap challenges;
    const int count = reward->getMissionChallengeNum();
    // Challenges are looked up from 1 but stored from 0: i = 0 fetches challenge 1 and keeps it
    // under key 0. A missing one leaves its key unused, and the rest don't move up.
    for (int i = 0; i < count; ++i)
        if (MissionChallengeMst* challenge = MissionChallengeMstList::shared()->getObject(i + 1, missionID))
            challenges.insert(i, challenge);
    reward->setChallengeRewards(challenges);
    reward->setClearMissionType(missionType);

    UserMissionInfo::shared()->setFriendPoint(0);
    // The end of the run is queued first, and the helper searches and lists line up behind it.
    ConnectRequestList::shared()->addObject(new MissionEndRequest());
    queueHelperLookups();
    ConnectRequestList::shared()->addObject(new ReinforcementListRequest());
    FriendReinforcementInfoList* friends = FriendReinforcementInfoList::shared();
    // Other missions never ask for the friend list here. The update time is stamped when the
    // request is queued, not when its answer arrives.
    if (GameUtils::isTrialMission(missionID) && friends->isNeedUpdate()) {
        friends->updateLastUpdateTime();
        ConnectRequestList::shared()->addObject(new FriendListRequest());
    }
}

// Records which deck each party used and a snapshot of its members. Parties 1 and 2 with decks 3
// and 4 of kind 0 give the texts "1:3,2:4" and "1:0,2:0". A party whose deck isn't found still
// appears in both texts but adds no units.
void MissionResultStartScene::recordParties(int missionID) {
    MissionRewardInfo* reward = MissionRewardInfo::shared();
    UserMissionInfo* run = UserMissionInfo::shared();
    const int functionType = run->getFunctionType();
    const int deckKind = run->getDeckKind();
    std::string deckText, kindText;
    MissionRewardInfo::UnitMap units;
    const std::vector<int> parties = run->getPartyIndexList();
    for (int p : parties) {
        const int deckNo = run->getDeckNo(p);
        // Taken before either text grows in this round, so one separator fits both.
        const std::string sep = deckText.empty() ? "" : ",";
        deckText += sep + std::to_string(p) + ":" + std::to_string(deckNo);
        kindText += sep + std::to_string(p) + ":" + std::to_string(deckKind);
        UserPartyDeck* deck = UserPartyDeckList::shared()->getObject(deckKind, deckNo, p);
        if (!deck) continue;
        for (int order = 0; order < kMembers; ++order) {
            UserPartyInfo* member = deck->getObjectWithOrder(order);
            if (!member || member->isGuest()) continue;
            // Each party has five keys: party 1 uses 0 to 4, and order 3 of party 2 gets (2 - 1) *
            // 5 + 3 = 8. Empty slots and guests leave gaps, so a key always tells party and place.
            const int key = (p - 1) * kMembers + order;
            const std::string& id = member->getUserUnitID();
            if (member->isSummoner()) {
                // For a summoner this lookup only checks that the unit exists. The copy that is
                // kept comes from copyUnitInfo, which also takes the run's function type.
                if (!getBeforeUserUnitInfo(id)) continue;
                if (id == "-1") _summoner1 = true;
                if (id == "-2") _summoner2 = true;
                if (UserUnitInfo* copy =
                        GameUtils::copyUnitInfo(functionType, GameUtils::convertUserUnitIDToSummonerID(id)))
                    units.insert(key, copy);
            } else if (UserUnitInfo* snapshot = getBeforeUserUnitInfo(id)) {
                units.insert(key, snapshot);
            }
        }
    }
    // Party numbers start at 1, as nextStep expects when it compares partyNo with partyCount.
    if (!parties.empty()) reward->setCurrentPartyNo(1);
    reward->setBeforeUnits(units);
    reward->setPartyDeckNo(deckText);
    reward->setPartyFuncType(kindText);
    (void)missionID;
}

// Keeps a snapshot of a helper that is one of the player's own units, keyed by its position among
// the helper records: the second helper goes under 1.
void MissionResultStartScene::recordOwnUnitHelper() {
    const std::vector<RefPtr<ReinforcementInfo>> helpers = missionHelperRecords();
    for (size_t j = 0; j < helpers.size(); ++j) {
        const RefPtr<ReinforcementInfo>& helper = helpers[j];
        const std::string id = helper->getUserUnitID();
        // Only friend type -1 with an id free of "N_" is looked up among the player's units.
        if (id.find("N_") != std::string::npos || helper->getFriendType() != -1) continue;
        MissionRewardInfo::UnitMap own;
        if (UserUnitInfo* snapshot = getBeforeUserUnitInfo(id)) own.insert(static_cast<int>(j), snapshot);
        MissionRewardInfo::shared()->setMyUnitReinInfo(own);
    }
}

// Fills two parallel lists, so the same index in both means the same helper. Helpers without a
// user or friend id are left out, so an index can be lower than the position in
// missionHelperRecords: if the first is skipped, the second sits at 0.
void MissionResultStartScene::queueHelperLookups() {
    MissionRewardInfo::TextList ids;
    MissionRewardInfo::IntList types;
    for (const RefPtr<ReinforcementInfo>& helper : missionHelperRecords()) {
        if (helper->getUserID().empty() || helper->getFriendID().empty()) continue;
        types.push_back(helper->getFriendType());
        ids.push_back(helper->getFriendID());
        // Only types 0 and 3 are searched for, though every type goes into the lists. The selected
        // friend stays on the last helper searched.
        if (helper->getFriendType() == 0 || helper->getFriendType() == 3) {
            UserState::shared()->setSelectFriendID(helper->getFriendID());
            // Its body is written now, while the selected friend is this helper; each
            // search keeps its place, as they share one request id.
            auto* search = new FriendSearchRequest();
            search->create();
            ConnectRequestList::shared()->addObject(search, false);
        }
    }
    MissionRewardInfo::shared()->setReinFriendTypes(types);
    MissionRewardInfo::shared()->setReinFriendIDs(ids);
}

bool MissionResultStartScene::miniGameWithoutResult() const {
    return MissionRewardInfo::shared()->getClearMissionType() == 2 && !MiniGameResultInfo::shared()->getDoResult();
}

void MissionResultStartScene::initialize() {
    if (_mode == MODE_SHOW) setUpDisplay();
}

// Saves the new values, then sets the scene up unless there is nothing to show. On the early
// return the stores keep their new values, because the old ones are put back only further down.
void MissionResultStartScene::setUpDisplay() {
    SuspendManager::shared()->deleteMissionBattleData();
    MissionRewardInfo* reward = MissionRewardInfo::shared();
    UserTeamInfo* team = UserTeamInfo::shared();
    // Must run before the stores are set back below. If the team rose from level 10 to 12, the
    // record keeps 12 here and the store then returns to 10.
    reward->setLaetestLv(team->getLv());
    reward->setLaetestExp(team->getExp());
    reward->setLaetestDia(UserDiamondInfoList::shared()->getDispDia());
    reward->setLaetestZod(UserPointInfoList::shared()->getZod());
    // A given-up run of type 11 is still shown, in line with afterStart, which lets that type go
    // on without a clear.
    if ((isGiveUp() && reward->getClearMissionType() != 11) || checkAllResultSkip()) return;

    MissionResultBaseScene::initialize();
    clearWorkLayer();
    setBaseLayer();
    // An opaque black mask covers the whole canvas in this case, and setLayoutControl adds no
    // banner, name or button.
    if (miniGameWithoutResult())
        setMask("result_canvas", 20, static_cast<float>(getScreenStartX()), static_cast<float>(getScreenStartY()),
                static_cast<float>(getGameCanvasWidth()), static_cast<float>(getGameCanvasHeight()), 10,
                Color3B(0, 0, 0), 255);

    // The next steps count up from the values before the rewards.
    team->setLv(reward->getBeforeLv());
    team->setExp(reward->getBeforeExp());
    UserPointInfoList::shared()->setZod(reward->getBeforeZod());
    UserDiamondInfoList::shared()->setDispDia(reward->getBeforeDia());

    if (MissionRepeatConfigInfo::shared()->getAutoRepeatFlg()) {
        const char* label = "btnbtn_square_sub_label_conf_circumference_end.png";
        setCancelRepeatButton(SpriteButton::createWithSpriteFrameName(CANCEL_REPEAT_LAYER, 550, 180,
                                                                      CANCEL_REPEAT_TAG, "btn_square_sub1.png", label,
                                                                      "btn_square_sub2.png", label));
    }
    GameSprite* mask = setMask(kMaskName, MASK_LAYER, MASK_OPACITY);
    if (mask) mask->setVisible(true);
    setResultMask(mask);
    loadLayout(LAYOUT);
}

// Each control is cached before the mini game check, so its place is known even when nothing is
// drawn for it. Names not handled below are only cached.
void MissionResultStartScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    setCacheLayout(control);
    if (miniGameWithoutResult()) return;
    const MissionRewardInfo* reward = MissionRewardInfo::shared();
    const std::string& name = control->name;
    if (name == "result_common_top") {
        const char* frame =
            GameUtils::isQuelhunMission(reward->getClearMissionID()) ? "lab_result_quelmar.png" : "battle_result_top.png";
        if (GameSprite* top = GameSprite::createWithSpriteFrameName(frame)) {
            top->setTag(10);
            // The control is in UI units: the banner hangs from its top left.
            top->setAnchorPoint(Vec2(0, 1));
            top->setPositionUI(control->rect.origin.x, control->rect.origin.y);
            if (GameLayer* layer = getLayer(2)) layer->addChild(top);
        }
    } else if (name == "result_quest_name") {
        const MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(reward->getClearMissionID());
        if (mission)
            GraphicUtils::drawString(2, mission->getName(), control->rect.origin.x, control->rect.origin.y + 3,
                                     control->rect.size.width, control->rect.size.height, Color3B(255, 255, 255), 5,
                                     control->id, 0, false, false, 10);
    } else if (name == "next_result") {
        SpriteButton* next = SpriteButton::createWithSpriteFrameName(
            NEXT_BUTTON_LAYER, control->rect.origin.x, control->rect.origin.y, NEXT_BUTTON_TAG, "btn_middle1.png", "btn_middle_label_next.png",
            "btn_middle2.png", "btn_middle_label_next.png", 10);
        setNextResultBg(next);
        // The button starts both hidden and disabled, so a step that wants to use it has to turn
        // both back on.
        if (next) {
            next->setVisible(false);
            next->setIsEnable(false);
        }
    }
}

// Both flags are raised before the scene change, so further updates while this instance is still
// alive can't start a second one.
void MissionResultStartScene::updateEvent() {
    if (_mode == MODE_PREPARE) {
        if (_handedOver) return;
        _handedOver = true;
        changeStepScene(new MissionResultStartScene(MODE_SHOW));
        return;
    }
    if (_decided) return;
    _decided = true;
    if (isGiveUp() || checkAllResultSkip()) {
        MissionRepeatConfigInfo* repeat = MissionRepeatConfigInfo::shared();
        // A given-up or skipped run that repeats by itself counts as a game over and goes straight
        // to the repeat check. This bypasses changeNextScenes, so the step id is set by hand. If
        // either flag is off, the repeat settings are reset and the normal route decides.
        if (repeat->getAutoRepeatFlg() && repeat->getAutoRestartFlg()) {
            repeat->incQuestGameOverCount();
            setStepID(mission_result::STEP_REPEAT);
            changeScene(new MissionResultRepeatCheckScene());
            return;
        }
        repeat->init();
    }
    // The show pass asks under the prepare id because the two count as one step: nextStep has a
    // case for STEP_START but none for STEP_START_SHOW, which would fall to its default and end
    // the chain.
    changeNextScenes(MODE_PREPARE);
}

// Once the scene is initialized the clear is skipped, so becoming visible later leaves its
// drawings in place.
void MissionResultStartScene::onSceneVisible() {
    MissionResultBaseScene::onSceneVisible();
    if (!isInitialized()) clearLayer(2, 20);
}

void MissionResultStartScene::onSceneInvisible() {
    MissionResultBaseScene::onSceneInvisible();
    if (isInitialized()) clearLayer(5, 20);
}

// The touch is claimed in both modes, whatever the base class returns, but the base sees it only
// in show mode.
bool MissionResultStartScene::onTouchBegan(Touch* touch, Event* event) {
    if (_mode == MODE_SHOW) GameScene::onTouchBegan(touch, event);
    return true;
}

void MissionResultStartScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    // These two tags only get their sound here; the step doesn't change.
    if (isTouchTag(touch, 21, 10000) || isTouchTag(touch, 21, 10001)) playOkSe();
}

// Closing a server message starts the same pass over in a new instance, whose _handedOver and
// _decided aren't yet used up. In the prepare pass that means a new snapshot and new requests.
void MissionResultStartScene::noticeOK(int id) {
    GameScene::noticeOK(id);
    if (id != SERVER_MESSAGE_NOTICE) return;
    ENGINE_LOGI(kTag, "a server message closed: step %d again", _mode);
    if (_mode == MODE_PREPARE) changeScene(MODE_PREPARE);
    else changeScene(new MissionResultStartScene(MODE_SHOW));
}
