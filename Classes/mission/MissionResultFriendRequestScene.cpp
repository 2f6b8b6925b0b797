/*
 * Offers to follow the owner of the mission's helper, then leaves for the next result step. Setup
 * looks up the friend record and either skips the step or builds the profile card and two buttons.
 * A tap on follow sends one request; checkConnectResult notes its reply in flags, and
 * updateFollow, run from updateEvent, reads them once the connection is over. Success leads to a
 * notice whose OK leaves the step, while a refusal brings the buttons back.
 */
#include "mission/MissionResultFriendRequestScene.h"

#include "base/Log.h"
#include "core/Touch.h"
#include "player/FriendInfo.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/MissionRewardInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/UserState.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/HttpConnector.h"
#include "protocol/request/FriendShopRequests.h"
#include "rules/GameProfileInfo.h"
#include "rules/GameUtils.h"
#include "ui/GameLayer.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/SpriteVariableButton.h"

using namespace engine;

namespace {

constexpr const char* kTag = "MissionResultFriendRequest";
constexpr float kLayoutOffsetY = 64;
constexpr int kFirstSlot = 1;
constexpr int kLastSlot = 12;

}  // namespace

MissionResultFriendRequestScene::MissionResultFriendRequestScene() : MissionResultBaseScene(SCENE_ID) {
    setName("MissionResultFriendRequestScene");
    setAutoAdvance(MissionRepeatConfigInfo::shared()->getAutoRepeatFlg());
}

MissionResultFriendRequestScene::~MissionResultFriendRequestScene() = default;

// The id and type lists are read with the same index, so it is checked against both sizes first.
// An index of -1, or one past the end of the shorter list, gives null.
FriendInfo* MissionResultFriendRequestScene::findHelperFriend() {
    const MissionRewardInfo* reward = MissionRewardInfo::shared();
    const int index = reward->getFriendRequestIndex();
    const std::vector<std::string> ids = reward->getReinFriendIDs();
    const std::vector<int> types = reward->getReinFriendTypes();
    if (index < 0 || index >= static_cast<int>(ids.size()) || index >= static_cast<int>(types.size())) return nullptr;
    FriendInfo* found = FriendDetailInfoList::shared()->searchFromFriendID(ids[index]);
    // The type is compared as well as the id, so a record with the right id but another friend
    // type is not offered.
    if (!found || found->getFriendID() != ids[index] || found->getFriendType() != types[index]) return nullptr;
    return found;
}

void MissionResultFriendRequestScene::initialize() {
    MissionResultBaseScene::initialize();
    _offerShown = true;
    loadSpriteFrame("menu.plist", "menu.png");
    loadLayout(COMMON_LAYOUT, 0, 0);
    loadLayout(LAYOUT, 0, kLayoutOffsetY);
    loadLayout(PROFILE_LAYOUT, 0, kLayoutOffsetY);
    loadLayout(DETAIL_LAYOUT, 0, kLayoutOffsetY);
    loadLayout(REIN_LAYOUT, 0, 0);

    _friend = findHelperFriend();
    // Without a record the method returns before the card and buttons are built, so _friend and
    // both button pointers stay null. touchFollow, openHelperDetail and setButtonsEnabled test for
    // that.
    if (!_friend) {
        ENGINE_LOGI(kTag, "no friend record of the helper's kind: the step is skipped");
        changeNextScenes(SCENE_ID);
        return;
    }
    GameProfileInfo profile;
    profile.handleName = _friend->getHandleName();
    profile.userID = _friend->getUserID();
    profile.teamLv = _friend->getTeamLv();
    profile.friendID = _friend->getFriendID();
    profile.faceText = _friend->getProfileInfo();
    profile.comment = _friend->getFriendMessage();
    profile.titleText = _friend->getTitleInfo();
    profile.titleColorID = _friend->getTitleColorID();
    profile.arenaRankID = _friend->getArenaRankID();
    profile.reinInfo = _friend->getReinInfo();
    profile.followerNum = _friend->getFollowerNum();
    // onTouchEnded2 adds the slot number to this same base to find the tapped unit, so the two
    // must stay in step.
    profile.tagBase = HELPER_TAG_BASE;
    GameUtils::setProfileInfo(this, 10, CARD_LAYER, CARD_LAYER, CARD_LAYER, 2, 3, profile);

    // Builds a button at the place of a layout control. If the layout lacks the control, the
    // button sits at 0, 0 with a width of 200; the height of the rectangle is not used.
    const auto place = [this](const char* control, const char* label, SpriteVariableButton::Callback onTap) {
        const LayoutCache* at = getCacheLayout(control);
        const Rect r = at ? at->rect : Rect(0, 0, 200, 80);
        return RefPtr<SpriteVariableButton>(SpriteVariableButton::createMiddleBtnWithSpriteFrameName(
            BUTTON_LAYER, r.origin.x, r.origin.y, r.size.width, label, label, std::move(onTap), 0));
    };
    _followButton = place("btn7", "btn_middle_label_makefollow.png", [this] { touchFollow(); });
    _nextButton = place("btn8", "btn_middle_label_next.png", [this] { touchNext(); });
    for (int layer : {BUTTON_LAYER, CARD_LAYER}) slideInLayer(layer);
}

void MissionResultFriendRequestScene::setLayoutControl(LayoutControl* control) {
    if (control) setCacheLayout(control);
}

void MissionResultFriendRequestScene::updateEvent() {
    MissionResultBaseScene::updateEvent();
    if (!_offerShown) {
        if (!isChangePending()) changeNextScenes(SCENE_ID);
        return;
    }
    updateFollow();
}

void MissionResultFriendRequestScene::onSceneVisible() {
    MissionResultBaseScene::onSceneVisible();
    // This step has its own next button, so the one from the base class is hidden and closed to
    // touches.
    if (SpriteButton* next = getNextResultBg()) {
        next->setVisible(false);
        next->setOpacity(0);
        next->setIsEnable(false);
        next->setTouchEnable(false);
    }
    // The layers are emptied only while the scene is not initialized; once it is built, becoming
    // visible again keeps the card and buttons.
    if (!isInitialized())
        for (int layer : {BUTTON_LAYER, CARD_LAYER}) clearLayer(layer);
}

void MissionResultFriendRequestScene::setButtonsEnabled(bool on) {
    for (SpriteVariableButton* button : {_followButton.get(), _nextButton.get()})
        if (button) button->setIsEnable(on);
}

void MissionResultFriendRequestScene::touchFollow() {
    // _followSent stays set until updateFollow has read the outcome, so a second tap in the
    // meantime sends nothing.
    if (!_friend || _followSent || isChangePending()) return;
    playOkSe();
    // The target's id and type go into UserState before the request is created, since the request
    // itself is given neither.
    UserState* state = UserState::shared();
    state->setSelectFriendID(_friend->getFriendID());
    state->setSelectFriendType(std::to_string(_friend->getFriendType()));
    auto* request = new FriendApplyRequest();
    // The id is kept so that checkConnectResult can tell the reply to this request from replies to
    // others.
    _followRequestId = request->getRequestID();
    _followSent = true;
    // Both reply flags are reset, or the outcome of an earlier try would decide this one.
    _followReplied = false;
    _followTaken = false;
    setButtonsEnabled(false);
    accessPhp(request);
    // The next step scene fetches the helper list again; once is enough.
    if (!_helperListQueued) {
        ConnectRequestList::shared()->addObject(new ReinforcementListRequest());
        // The flag is not cleared after a refusal, so a second try does not queue another list
        // request.
        _helperListQueued = true;
    }
}

// The base check runs first and its result is returned unchanged. A reply counts for the follow
// only if the request id matches, so the answer to the queued helper list cannot mark it as taken.
// Taken needs both a usable result and no connector error.
bool MissionResultFriendRequestScene::checkConnectResult() {
    const bool usable = MissionResultBaseScene::checkConnectResult();
    BaseRequest* request = HttpConnector::shared()->getRequest();
    if (_followSent && request && request->getRequestID() == _followRequestId) {
        _followReplied = true;
        _followTaken = usable && !HttpConnector::shared()->isError();
    }
    return usable;
}

void MissionResultFriendRequestScene::updateFollow() {
    // The scene's own connecting flag, not the connector's: the connector can
    // report the reply finished before this scene has checked it.
    if (!_followSent || isConnecting()) return;
    // Cleared before the outcome is read, so the rest runs once per request and, after a refusal,
    // touchFollow and touchNext respond again.
    _followSent = false;
    // Done only when the server took it; a refusal shows its own message and
    // leaves both buttons.
    if (!_followReplied || !_followTaken) {
        ENGINE_LOGW(kTag, "the follow was not taken (%s)", _followReplied ? "refused" : "no reply was checked");
        setButtonsEnabled(true);
        return;
    }
    // The step is not left here; noticeOK does that when the notice returns with the same id.
    changeNoticeScene(NOTICE_FOLLOW_FINISH, getText("FOLLOW_FINISH"), true, std::string());
}

void MissionResultFriendRequestScene::touchNext() {
    // Leaving waits until the outcome of a sent follow has been handled.
    if (_followSent || isChangePending()) return;
    playOkSe();
    changeNextScenes(SCENE_ID);
}

// Slots 1 and 2 convert straight to a unit id, slots 10 to 12 are looked up in the friend's helper
// map, and slots 3 to 9 leave the id empty and open nothing. The sound comes before the lookup, so
// it is heard even when the result is false.
bool MissionResultFriendRequestScene::openHelperDetail(int slot) {
    if (!_friend || slot < kFirstSlot || slot > kLastSlot) return false;
    playOkSe();
    std::string userUnitID;
    if (slot <= 2) {
        userUnitID = GameUtils::convertSummonerIDToUserUnitID(slot);
    } else if (slot >= 10) {
        const std::map<int, std::string> slots = _friend->getReinInfoAtMapData();
        const auto it = slots.find(slot);
        if (it != slots.end()) userUnitID = it->second;
    }
    if (userUnitID.empty()) return false;
    FriendReinforcementInfo* record =
        FriendDetailReinforcementInfoList::shared()->getObjectWithUserID(_friend->getUserID(), userUnitID);
    if (!record) return false;
    pushUnitDetailScene(CARD_LAYER, record);
    return true;
}

void MissionResultFriendRequestScene::onTouchEnded2(Touch* touch, Event* event) {
    MissionResultBaseScene::onTouchEnded2(touch, event);
    const LayoutCache* area = getCacheLayout(TOUCH_RECT);
    // The touch has to end inside this area; if the layout lacks the control, no slot reacts.
    if (!touch || !area || !area->rect.containsPoint(touch->getLocationInView())) return;
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        // Slot 1 has tag 5 and slot 12 has tag 16. The first match ends the search, whether or not
        // a detail opens.
        if (!isTouchTag(touch, CARD_LAYER, HELPER_TAG_BASE + slot)) continue;
        openHelperDetail(slot);
        return;
    }
}

bool MissionResultFriendRequestScene::touchBackPressed() {
    playOkSe();
    changeNextScenes(SCENE_ID);
    return true;
}

void MissionResultFriendRequestScene::onTouchAndroidBackKey() {
    if (!isConnect()) touchBackPressed();
}

void MissionResultFriendRequestScene::noticeOK(int id) {
    MissionResultBaseScene::noticeOK(id);
    if (id == NOTICE_FOLLOW_FINISH) changeNextScenes(SCENE_ID);
}

void MissionResultFriendRequestScene::confirmAnswerYes(int id) {
    if (id == CONFIRM_FRIEND_FULL) changeScene(FRIEND_BOX_SCENE);
}

void MissionResultFriendRequestScene::confirmAnswerNo(int id) {
    if (id == CONFIRM_FRIEND_FULL) changeNextScenes(SCENE_ID);
}
