/*
 * Shows one friend or followed player and lets the user unfollow them, switch the favourite mark
 * or open a helper's unit. The player is found by the friend id selected in UserState, so that id
 * must be set before the scene opens; _detail stays null when no record is found, and the methods
 * that need it then do nothing. Favourite and unfollow requests raise _requestSent, which makes
 * exitSceneConnect return to the list, while the first search request does not. The second scene
 * sends a favourite-off request and then opens the detail.
 */
#include "home/FriendDetailScene.h"

#include "common/ParamList.h"
#include "core/Touch.h"
#include "constants/LayoutPaths.h"
#include "player/FriendInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/UserTeamInfo.h"
#include "player/UserState.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/FriendShopRequests.h"
#include "rules/GameUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/TagString.h"

std::string FriendDetailScene::helperUserUnitIdOfSlot(const FriendDetailInfo& info, int slot) {
    // The summoner slots are converted from the slot number alone and do not look at the player's
    // record. From slot 10 on the id comes from the map: tag 1011 means slot 11, and slots 3 to 9
    // give "".
    if (slot == 1 || slot == 2) return GameUtils::convertSummonerIDToUserUnitID(slot);
    if (slot < 10) return "";
    // The map is kept in a local so that find and end refer to the same object, and so that the
    // iterator stays valid for the return.
    const auto slots = info.getReinInfoAtMapData();
    auto it = slots.find(slot);
    // An empty slot of the map reads "0".
    return it == slots.end() || it->second == "0" ? "" : it->second;
}

FriendDetailScene::FriendDetailScene() {
    setName("FriendDetailScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(LIST_SCENE_ID);
}

void FriendDetailScene::initConnect() {
    setUseConnectScene(true);
    // This request leaves _requestSent false, so its end does not send the user back to the list.
    accessPhp(new FriendSearchRequest());
}

namespace {

constexpr float kFriendCountX = 274;
constexpr float kFollowCountX = 430;

}  // namespace

GameProfileInfo FriendDetailScene::profileOf(const FriendDetailInfo& info) {
    GameProfileInfo profile;
    profile.ownProfile = false;
    profile.handleName = info.getHandleName();
    profile.userID = info.getUserID();
    profile.teamLv = info.getTeamLv();
    profile.friendID = info.getFriendID();
    profile.faceText = info.getProfileInfo();
    profile.comment = info.getFriendMessage();
    profile.titleText = info.getTitleInfo();
    profile.titleColorID = info.getTitleColorID();
    profile.arenaRankID = info.getArenaRankID();
    profile.reinInfo = info.getReinInfo();
    profile.followerNum = info.getFollowerNum();
    // The card tags its thumbnails from this base, and onTouchEnded and openHelper count from the
    // same one; slot 10 is tag 1010 in all of them.
    profile.tagBase = CARD_TAG_BASE;
    profile.followFlg = false;
    profile.playFlg = true;
    profile.lastLoginTime = info.getLastLoginDate();
    // Favourite is a number in the record, and just the value 1 counts as marked, here as in the
    // buttons and in toggleFavorite.
    profile.favorite = info.getFavorite() == 1;
    return profile;
}

void FriendDetailScene::loadFiles() {
    for (const char* group : {"unit", "weapon"}) GameUtils::groupBindCpk(group);
    loadSpriteFrame("menu.plist", "menu.png");
}

void FriendDetailScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeaderUp(getText(TITLE_KEY));
    const FriendInfoList* store = FriendInfoList::shared();
    const int limit = UserTeamInfo::shared()->getMaxFriendCnt();
    // The follow count includes mutual friends: 30 friends and 12 followed players show as 42 here
    // and as 30 in the friend count below. Both are set against the same limit.
    setSubHeaderPossession("c_label_orange17_follownumber.png", store->getCountFriend() + store->getCountFollow(),
                           limit, 2, kFollowCountX);
    setSubHeaderPossession("c_label_orange17_friendnumber.png", store->getCountFriend(), limit, 1, kFriendCountX);
}

void FriendDetailScene::initialize() {
    clearWorkLayer();
    setBaseLayer();
    // The lookup comes before the layouts are loaded because setLayoutControl makes the buttons
    // only when _detail is set. The pointer is not owned here; it lives as long as the list keeps
    // the record.
    _detail = FriendDetailInfoList::shared()->searchFromFriendID(UserState::shared()->getSelectFriendID());
    for (const char* path : {LAYOUT_PLAYER_INFO_COMMON, LAYOUT_FRIEND_DETAIL, LAYOUT_PLAYER_REIN_INFO})
        loadLayout(path);
    // Returning here keeps profileOf from reading a null record. Closing the notice leads back to
    // the list through noticeOK.
    if (!_detail) {
        changeNoticeScene(NOTICE_NOT_FOUND, getText("FRIEND_USER_NOT_FOUND"), true, "");
        return;
    }
    GameUtils::setProfileInfo(this, 10, CARD_LAYER, HELPER_LAYER, CARD_LAYER, 100, 101, profileOf(*_detail));
}

// Goes from slot to user unit id, and from there to the helper's record under this player's user
// id. An empty id stops before the sound is played, so touching a slot without a helper is silent.
bool FriendDetailScene::openHelper(int slot) {
    if (!_detail) return false;
    const std::string userUnitId = helperUserUnitId(*_detail, CARD_TAG_BASE + slot);
    if (userUnitId.empty()) return false;
    playOkSe();
    FriendReinforcementInfo* helper =
        FriendDetailReinforcementInfoList::shared()->getObjectWithUserID(_detail->getUserID(), userUnitId);
    if (!helper) return false;
    pushUnitDetailScene(HELPER_LAYER, helper);
    return true;
}

void FriendDetailScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!touch || !_detail) return;
    // All slots from 1 to 12 are tested, though 3 to 9 have no helper; for those openHelper finds
    // an empty id and opens nothing. The first hit ends the search.
    for (int slot = FIRST_HELPER_SLOT; slot <= LAST_HELPER_SLOT; ++slot) {
        if (!isTouchTag(touch, HELPER_LAYER, CARD_TAG_BASE + slot)) continue;
        openHelper(slot);
        return;
    }
}

void FriendDetailScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (!isInitialized()) {
        clearWorkLayer();
        return;
    }
    if (getFooter()) showFooter(0, false);
}

void FriendDetailScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    clearLayer(CARD_LAYER);
    clearLayer(HELPER_LAYER);
}

void FriendDetailScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    setCacheLayout(control);
    // The control is cached even without a player, but no button is made, so the buttons' actions
    // cannot be reached for a missing record.
    if (!_detail) return;
    const float x = control->rect.origin.x, y = control->rect.origin.y;
    if (control->name == "btn7") {
        const char* label = "btn_middle_label_followrelease.png";
        _unfollow = SpriteButton::createMiddleBtnWithSpriteFrameName(BUTTON_LAYER, x, y, label, label,
                                                                     [this] { askUnfollow(); }, 0);
        // A favourite is kept until its mark is taken off.
        if (_unfollow) _unfollow->setIsEnable(_detail->getFavorite() != 1);
    } else if (control->name == "btn8") {
        // The label names what a tap will do, so a player who is already a favourite gets the
        // release label. It is chosen once, when the button is made.
        const char* label = _detail->getFavorite() == 1 ? "btn_middle_label_favoriterelease.png"
                                                        : "btn_middle_label_favorite.png";
        _favorite = SpriteButton::createMiddleBtnWithSpriteFrameName(BUTTON_LAYER, x, y, label, label,
                                                                     [this] { toggleFavorite(); }, 0);
    }
}

void FriendDetailScene::toggleFavorite() {
    if (!_detail) return;
    playOkSe();
    // The selected id and type are written before the request is made. The type is passed as text,
    // so the number is converted first.
    UserState::shared()->setSelectFriendID(_detail->getFriendID());
    UserState::shared()->setSelectFriendType(std::to_string(_detail->getFriendType()));
    // The request carries the wanted state, not a toggle: a favourite of 1 sends 0, and anything
    // else sends 1.
    accessPhp(new FriendFavoriteRequest(_detail->getFavorite() == 1 ? 0 : 1));
    _requestSent = true;
}

// Nothing is sent to the server yet; the request waits for confirmAnswerYes. The name parameter is
// set before the dialog opens so that it is there when the text needs it.
void FriendDetailScene::askUnfollow() {
    if (!_detail) return;
    playOkSe();
    ParamList::shared()->setValue("name", TagString::escapeText(_detail->getHandleName()));
    changeConfirmScene(CONFIRM_UNFOLLOW, getText(unfollowTextKey(_detail->getFriendType())));
}

void FriendDetailScene::confirmAnswerYes(int id) {
    // The id tells which dialog was answered; any other answer is ignored, as is one without a
    // player to unfollow.
    if (id != CONFIRM_UNFOLLOW || !_detail) return;
    UserState::shared()->setSelectFriendID(_detail->getFriendID());
    UserState::shared()->setSelectFriendType(std::to_string(_detail->getFriendType()));
    accessPhp(new FriendDeleteRequest());
    // The quest map's helper candidates change with the friend gone.
    ConnectRequestList::shared()->addObject(new ReinforcementListRequest());
    _requestSent = true;
}

void FriendDetailScene::exitSceneConnect() {
    // Tells the end of an unfollow or favourite request from the end of the opening search, after
    // which the scene has to stay.
    if (_requestSent) changeScene(LIST_SCENE_ID);
}

void FriendDetailScene::noticeOK(int id) {
    GameScene::noticeOK(id);
    if (id == NOTICE_NOT_FOUND) changeScene(LIST_SCENE_ID);
}

bool FriendDetailScene::touchBackPressed() {
    playCancelSe();
    changeScene(LIST_SCENE_ID);
    return true;
}

// ---------------------------------------------------------------- favourite off, then the detail

FriendDetailConnectScene::FriendDetailConnectScene() {
    setName("FriendDetailConnectScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(FriendDetailScene::LIST_SCENE_ID);
}

void FriendDetailConnectScene::initConnect() {
    setUseConnectScene(true);
    // No friend id is set here, so the caller must have selected the friend in UserState
    // beforehand.
    accessPhp(new FriendFavoriteRequest(0));
}

void FriendDetailConnectScene::updateEvent() {
    GameScene::updateEvent();
    // Waits for the scene to be initialized and then leaves once; _left keeps later frames from
    // asking for the change again.
    if (_left || !isInitialized()) return;
    _left = true;
    changeScene(FriendDetailScene::SCENE_ID);
}

void FriendDetailConnectScene::noticeOK(int id) {
    GameScene::noticeOK(id);
    // The new scene runs initConnect again, which is what repeats the request.
    if (id == NOTICE_BACK) changeScene(new FriendDetailConnectScene());
}
