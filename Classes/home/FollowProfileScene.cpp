/*
 * Runs the card of another player with its follow button for three screens, each set up by one row
 * of a table. The player is requested on entry, looked up by initialize and drawn; without a
 * record the screen leaves or shows a notice. A follow is spread over three methods: follow sends
 * it, checkConnectResult notes the reply, and updateEvent leaves once the connection is idle.
 * Notices and confirms likewise store their ids, and onSceneVisible acts on most of them when the
 * screen shows again. _left marks that a change has begun and stops further exits. A small second
 * scene announces a finished follow and returns to the follower list.
 */
#include "home/FollowProfileScene.h"

#include "core/Touch.h"
#include "home/FollowerListScene.h"
#include "home/FriendDetailScene.h"
#include "master/SystemMst.h"
#include "master/UnitMst.h"
#include "player/FriendInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "player/UserTeamInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/HttpConnector.h"
#include "protocol/request/FriendShopRequests.h"
#include "rules/GameUtils.h"
#include "scene/SceneUtils.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

namespace {

// Horizontal places of the two counters in the raised sub header.
constexpr float kFriendCountX = 274;
constexpr float kFollowCountX = 430;
constexpr int kSubHeaderLayer = 71;
// Lets checkConnectResult tell the reply to the follow from replies to other requests.
constexpr const char* kApplyRequestId = "WUNi08YL";

using Kind = FollowProfileScene::Kind;
using Extra = FollowProfileScene::CardExtra;

// The values are matched to the fields of Screen by position, so a new field needs a value at the
// same place in every row. The scenes keep a reference to their row, which works because the table
// lives as long as the program.
const FollowProfileScene::Screen kScreens[] = {
    {Kind::Follower, 5420,
     {"layout/friend/FriendDetail.csv", "layout/playerinfo/PlayerInfo_Common.csv", "layout/playerinfo/PlayerReinInfo.csv"},
     {"menu.plist", nullptr}, {5, 2, 3, 2, 101, 102}, 103, Extra::FollowDate, true, "FOLLOWER_DETAIL_TITLE", true,
     -1, 10000, 1003, false, FollowProfileScene::FOLLOWER_LIST_SCENE_ID},
    {Kind::IdSearch, 5110,
     {"layout/playerinfo/PlayerInfo_Common.csv", "layout/friend/FriendDetail.csv", "layout/playerinfo/PlayerReinInfo.csv"},
     {"unit.plist", "menu.plist"}, {10, 2, 3, 2, 100, 101}, 102, Extra::None, false, "FRIEND_SEARCH_TITLE", false,
     204, 0, 203, false, FollowProfileScene::PLAYER_SEARCH_SCENE_ID},
    {Kind::Suggested, 5510,
     {"layout/friend/FriendDetail.csv", "layout/playerinfo/PlayerInfo_Common.csv", "layout/playerinfo/PlayerReinInfo.csv"},
     {"menu.plist", nullptr}, {5, 2, 3, 2, 105, 106}, 107, Extra::LastLogin, true, "FRIEND_SEARCH_TITLE", false,
     101, 10000, 104, true, FollowProfileScene::RANDOM_SEARCH_SCENE_ID},
};

// The follow time's date: the part before the first blank.
std::string datePart(const std::string& time) { return time.substr(0, time.find(' ')); }

}  // namespace

const FollowProfileScene::Screen& FollowProfileScene::screenOf(Kind kind) {
    for (const Screen& s : kScreens)
        if (s.kind == kind) return s;
    // A kind without a row falls back to the first one, the follower's.
    return kScreens[0];
}

// With a limit of 50, a count of 49 sends. At 50, a base of 40 and an extension maximum of 20
// allow an offer, as 50 is below 60, provided the town is open; at 60 the follow is refused. Base
// and maximum both 0 also end in refusal once the limit is reached.
FollowProfileScene::FollowStep FollowProfileScene::followStep(int count, int limit, bool townOpen, int levelBase,
                                                              int levelExtMax) {
    if (count < limit) return FollowStep::Send;
    if (townOpen && count < levelBase + levelExtMax) return FollowStep::OfferExtension;
    return FollowStep::Refuse;
}

// The row is bound first because the scene id and the back scene are read from it.
FollowProfileScene::FollowProfileScene(Kind kind) : _screen(screenOf(kind)) {
    setName(kind == Kind::Follower   ? "FollowerDetailScene"
            : kind == Kind::IdSearch ? "FriendIdSearchFriendRequestScene"
                                     : "FriendRandomSearchFriendRequestScene");
    setMySceneID(_screen.sceneId);
    setBackSceneID(_screen.backSceneId);
}

void FollowProfileScene::initConnect() {
    setUseConnectScene(true);
    accessPhp(new FriendSearchRequest());
}

// Empty because sheets and layouts are loaded in initialize, once the player is known to exist.
void FollowProfileScene::loadFiles() {}

void FollowProfileScene::initSubHeader() {
    GameScene::initSubHeader();
    if (!_screen.raisedSubHeader) {
        // After a notice has closed, the plain title is not set again; noticeOK hides that layer
        // on the id search screen.
        if (!_noticeClosed) setSubHeader(57, 175, getText(_screen.titleKey), true, false, false);
        return;
    }
    setSubHeaderUp(getText(_screen.titleKey));
    const FriendInfoList* store = FriendInfoList::shared();
    const int limit = UserTeamInfo::shared()->getMaxFriendCnt();
    // The first counter adds friends and followed players, the same sum that follow holds against
    // the limit: 12 friends and 5 followed show 17. The second shows the 12 alone, against the
    // same limit.
    setSubHeaderPossession("c_label_orange17_follownumber.png", store->getCountFriend() + store->getCountFollow(),
                           limit, 2, kFollowCountX);
    setSubHeaderPossession("c_label_orange17_friendnumber.png", store->getCountFriend(), limit, 1, kFriendCountX);
}

// Starts from the card of the friend detail screen and overrides what differs here. The tag base
// has to match the one onTouchEnded searches with, or the helper thumbnails would not be found.
GameProfileInfo FollowProfileScene::profileOf(const FriendDetailInfo& info) const {
    GameProfileInfo profile = FriendDetailScene::profileOf(info);
    profile.tagBase = _screen.tagBase;
    profile.favorite = false;
    profile.followFlg = _screen.extra == CardExtra::FollowDate;
    // A time without a blank is kept whole, since the search for one then finds no end to cut at.
    profile.followDate = profile.followFlg ? datePart(info.getReqTime()) : std::string();
    profile.playFlg = _screen.extra == CardExtra::LastLogin;
    return profile;
}

void FollowProfileScene::initialize() {
    clearWorkLayer();
    setBaseLayer();
    // The player is the one whose id was stored in UserState before this screen opened.
    _detail = FriendDetailInfoList::shared()->searchFromFriendID(UserState::shared()->getSelectFriendID());
    if (!_detail) {
        // Only the follower's row has -1 and leaves at once; the other two explain with a notice
        // first.
        if (_screen.notFoundNotice < 0)
            backToList(false);
        else
            changeNoticeScene(_screen.notFoundNotice, getText("FRIEND_USER_NOT_FOUND"), true, "");
        // _detail stays null from here on, and follow, openHelper and the touch handling all check
        // for that.
        return;
    }
    for (const char* sheet : _screen.sheets) {
        if (!sheet) continue;
        const std::string plist(sheet);
        // Cuts the six characters of ".plist" to name the picture: "menu.plist" goes with
        // "menu.png".
        loadSpriteFrame(plist, plist.substr(0, plist.size() - 6) + ".png");
    }
    for (const char* group : {"unit", "weapon"}) GameUtils::groupBindCpk(group);
    // Must follow the lookup of _detail, because setLayoutControl builds the follow button only
    // when a player is present.
    for (const char* path : _screen.layouts) loadLayout(path);
    const int* a = _screen.profileArgs;
    GameUtils::setProfileInfo(this, a[0], a[1], a[2], a[3], a[4], a[5], profileOf(*_detail));
}

void FollowProfileScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    setCacheLayout(control);
    // Every control goes into the cache, but only "btn9" becomes a button.
    if (!_detail || control->name != "btn9") return;
    _followButton = SpriteButton::createMiddleBtnWithSpriteFrameName(
        BUTTON_LAYER, control->rect.origin.x, control->rect.origin.y, FOLLOW_LABEL, FOLLOW_LABEL, [this] { follow(); },
        0);
    // A follower already followed back is a friend: nothing more to follow.
    if (_followButton && _screen.followOffForFriend)
        _followButton->setIsEnable(_detail->getFriendType() != FriendInfo::kTypeFriend);
}

// Does nothing while an earlier follow is still waiting for its outcome, so repeated taps send one
// request.
void FollowProfileScene::follow() {
    if (!_detail || _followSent) return;
    playOkSe();
    const FriendInfoList* store = FriendInfoList::shared();
    const int count = store->getCountFriend() + store->getCountFollow();
    const int limit = UserTeamInfo::shared()->getMaxFriendCnt();
    int base = 0, extMax = 0;
    if (count >= limit) {
        // Read only at the limit; without the level's record nothing is offered.
        if (const TeamLvMst* level = TeamLvMstList::shared()->getObject(UserTeamInfo::shared()->getLv())) {
            base = level->getFriendCnt();
            extMax = level->getFriendExtMax();
        }
    }
    switch (followStep(count, limit, UserSwitchInfoList::shared()->isOpenDuriviz(), base, extMax)) {
    case FollowStep::Send:
        // FriendApplyRequest is built without arguments, so the chosen player is put into
        // UserState before it is created.
        UserState::shared()->setSelectFriendID(_detail->getFriendID());
        UserState::shared()->setSelectFriendType(std::to_string(_detail->getFriendType()));
        // The reply flags are cleared together with this, so the result of an earlier attempt
        // cannot be taken for the new one.
        _followSent = true;
        _followReplied = false;
        _followTaken = false;
        accessPhp(new FriendApplyRequest());
        // The quest map's helper candidates change with the new friend.
        ConnectRequestList::shared()->addObject(new ReinforcementListRequest());
        break;
    case FollowStep::OfferExtension:
        // The answer comes back through confirmAnswerYes under the row's confirm id.
        changeConfirmScene(_screen.offerConfirm, getText("SHOP_FRIEND_OVER_TITLE"), getText("SHOP_FRIEND_OVER_MESSAGE"),
                           true, "btn_middle_label_extension.png", "btn_middle_label_extension.png",
                           "btn_middle_label_return.png", "btn_middle_label_return.png");
        break;
    case FollowStep::Refuse:
        changeNoticeScene(_screen.notFollowNotice, getText("FRIEND_FOLLOW_NOT_FOLLOW"), true, "");
        break;
    }
}

// Only records the outcome and returns the base class's result unchanged. Leaving is left to
// updateEvent, which waits until the connection has ended.
bool FollowProfileScene::checkConnectResult() {
    const bool usable = GameScene::checkConnectResult();
    if (_followSent && !_followReplied) {
        BaseRequest* request = HttpConnector::shared()->getRequest();
        if (request && request->getRequestID() == kApplyRequestId) {
            _followReplied = true;
            // A reply with a server message did not take the follow.
            _followTaken = usable && !HttpConnector::shared()->isError();
        }
    }
    return usable;
}

void FollowProfileScene::updateEvent() {
    GameScene::updateEvent();
    if (!isInitialized() || _left || isConnect()) return;
    if (_followSent && _followReplied) {
        // Cleared whether or not the follow was taken, so after a refusal the button can send
        // again.
        _followSent = false;
        if (_followTaken) leaveAfterFollow();
        return;
    }
    // Second half of the server message case: noticeOK asked for the friend list, and the screen
    // leaves once that request is over.
    if (_noticeClosed && _refreshSent) {
        _refreshSent = false;
        backToList(false);
    }
}

void FollowProfileScene::leaveAfterFollow() {
    switch (_screen.kind) {
    case Kind::Follower:
        // Updates the held record in place, so the player counts as a friend without being fetched
        // again.
        _detail->setFriendType(FriendInfo::kTypeFriend);
        backToList(false);
        break;
    case Kind::IdSearch:
        // Goes to the friend list instead of back to the search, so it bypasses backToList and has
        // to set _left itself.
        _left = true;
        changeScene(FRIEND_LIST_SCENE_ID);
        break;
    case Kind::Suggested:
        backToList(true);
        break;
    }
}

// Setting _left first keeps updateEvent, onSceneVisible and the back key from starting another
// change. newRequest matters only to the suggested players' screen.
void FollowProfileScene::backToList(bool newRequest) {
    _left = true;
    switch (_screen.kind) {
    case Kind::Follower:
        changeScene(new FollowerListScene(false));
        break;
    case Kind::IdSearch:
        changeScene(PLAYER_SEARCH_SCENE_ID);
        break;
    case Kind::Suggested:
        changeToRandomSearch(newRequest);
        break;
    }
}

void FollowProfileScene::changeToRandomSearch(bool newRequest) {
    // The random search reads its first value as "fresh entry".
    if (GameScene* search = SceneUtils::getGameScene(RANDOM_SEARCH_SCENE_ID, {newRequest ? 1 : 0}))
        changeScene(search);
    else
        changeScene(RANDOM_SEARCH_SCENE_ID);
}

// Notes which notice was closed. Ids not handled here either wait for onSceneVisible or leave the
// player on the card, as the follower screen's refusal does.
void FollowProfileScene::noticeOK(int id) {
    GameScene::noticeOK(id);
    _lastNotice = id;
    _noticeClosed = true;
    switch (_screen.kind) {
    case Kind::Follower:
        if (id == NOTICE_SERVER_MESSAGE) {
            // The counts may be off after a refused follow: fetched again before leaving.
            accessPhp(new FriendListRequest());
            _refreshSent = true;
        } else if (id == FollowerDetailScene::NOTICE_BACK) {
            backToList(false);
        }
        break;
    case Kind::IdSearch:
        // The screen itself changes later, in onSceneVisible.
        if (GameLayer* subHeader = LayerManager::getInstance()->get(kSubHeaderLayer)) subHeader->setVisible(false);
        break;
    case Kind::Suggested:
        if (id == NOTICE_SERVER_MESSAGE) {
            accessPhp(new FriendListRequest());
            _refreshSent = true;
        }
        break;
    }
}

void FollowProfileScene::confirmAnswerYes(int id) {
    // Only remembered here, and acted on when the scene is visible again. The id search screen
    // uses 0 as its confirm id, which is why -1 and not 0 stands for no answer.
    if (id == _screen.offerConfirm) _lastYes = id;
}

void FollowProfileScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (!isInitialized() || _left) return;
    if (_lastYes == _screen.offerConfirm) {
        // Used up at once, so one yes opens the friend box once.
        _lastYes = -1;
        _left = true;
        GameScene* box = SceneUtils::getGameScene(FRIEND_BOX_SCENE_ID);
        if (!box) return;
        // The box returns to this screen instead of its usual place: opened from 5420, it goes
        // back to 5420.
        box->setBackSceneID(getMySceneID());
        changeScene(box);
        return;
    }
    if (!_noticeClosed) return;
    switch (_screen.kind) {
    case Kind::Follower:
        // The follower screen's exits are handled in noticeOK and updateEvent.
        break;
    case Kind::IdSearch:
        for (int id : {200, 202, 203, 204, NOTICE_SERVER_MESSAGE})
            if (_lastNotice == id) {
                backToList(false);
                return;
            }
        break;
    case Kind::Suggested:
        if (_lastNotice == FriendRandomSearchFriendRequestScene::NOTICE_NOT_FOUND ||
            _lastNotice == FriendRandomSearchFriendRequestScene::NOTICE_NOT_FOLLOW)
            backToList(false);
        else if (_lastNotice == 103)
            backToList(true);
        break;
    }
}

// Each check returns false before the sound is played, so a tap on an empty thumbnail stays
// silent. The slot leads to the helper's unit id, and that id with the user's id to the record.
bool FollowProfileScene::openHelper(int slot) {
    if (!_detail || slot < FIRST_HELPER_SLOT || slot > LAST_HELPER_SLOT) return false;
    const std::string userUnitId = FriendDetailScene::helperUserUnitIdOfSlot(*_detail, slot);
    if (userUnitId.empty()) return false;
    FriendReinforcementInfo* helper =
        FriendDetailReinforcementInfoList::shared()->getObjectWithUserID(_detail->getUserID(), userUnitId);
    if (!helper) return false;
    // Applies to slots 10 to 12, and only on the suggested players' screen, the one row that sets
    // the flag.
    if (_screen.helperNeedsUnitRecord && slot >= 10 && !UnitMstList::shared()->getObject(helper->getUnitID()))
        return false;
    playOkSe();
    pushUnitDetailScene(CARD_HELPER_LAYER, helper);
    return true;
}

void FollowProfileScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!touch || !_detail) return;
    for (int slot = FIRST_HELPER_SLOT; slot <= LAST_HELPER_SLOT; ++slot) {
        // The tag is the row's base plus the slot: on the follower screen, with base 103, slots 1
        // to 12 have tags 104 to 115.
        if (!isTouchTag(touch, CARD_HELPER_LAYER, _screen.tagBase + slot)) continue;
        openHelper(slot);
        // The search ends at the touched thumbnail even when openHelper finds nothing to open.
        return;
    }
}

bool FollowProfileScene::touchBackPressed() {
    if (_left) return true;
    playCancelSe();
    backToList(false);
    return true;
}

// ---------------------------------------------------------------- follow finished

FollowerConnectScene::FollowerConnectScene() {
    setName("FollowerConnectScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(FollowProfileScene::FOLLOWER_LIST_SCENE_ID);
}

// Runs repeatedly, so _shown is set before the notice is requested and it appears once per scene
// object.
void FollowerConnectScene::updateEvent() {
    GameScene::updateEvent();
    if (_shown || !isInitialized()) return;
    _shown = true;
    changeNoticeScene(NOTICE_FINISH, getText("FOLLOW_FINISH"), true, "");
}

void FollowerConnectScene::noticeOK(int id) {
    GameScene::noticeOK(id);
    if (id == NOTICE_FINISH)
        changeScene(FollowProfileScene::FOLLOWER_LIST_SCENE_ID);
    else if (id == NOTICE_BACK)
        changeScene(new FollowerConnectScene());
}
