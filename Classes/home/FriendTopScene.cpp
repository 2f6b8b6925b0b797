/*
 * Shows the hub's large buttons and sends each press to a list, the search or the invitation link.
 * The static table ties a layout control name to its pictures and its action: setLayoutControl
 * makes a button for a control named there, and press carries out the action. Presses and the back
 * key share _leaving, so once one of them has started a scene change the others do nothing.
 */
#include "home/FriendTopScene.h"

#include "base/Log.h"
#include "lib/cri/SoundUtils.h"
#include "master/DefineMst.h"
#include "master/SystemMst.h"
#include "player/FriendInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

namespace {
constexpr const char* kTag = "FriendTopScene";
constexpr const char* kLarge1 = "btn_large1.png";
constexpr const char* kLarge2 = "btn_large2.png";
}  // namespace

// A layout control without a row here is cached but gets no button. A new Action also needs a case
// in press.
const std::vector<FriendTopScene::Button>& FriendTopScene::buttons() {
    static const std::vector<Button> rows = {
        {"btn_1", kLarge1, kLarge2, "btn_large_label_friendfollow.png", Action::FRIENDS},
        {"btn_2", kLarge1, kLarge2, "btn_large_label_follower.png", Action::FOLLOWERS},
        {"btn_3", kLarge1, kLarge2, "btn_large_label_playersearch.png", Action::SEARCH},
        {"btn_4", "btn_large_red1.png", kLarge2, "btn_large_label_sns.png", Action::INVITE},
    };
    return rows;
}

FriendTopScene::FriendTopScene() {
    setName("FriendTopScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(HOME_SCENE_ID);
}

void FriendTopScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(getText("FRIEND_TOP_TITLE"));
}

void FriendTopScene::initialize() {
    SoundUtils::playMenuBgm();
    clearWorkLayer();
    setBaseLayer();
    _made.clear();
    // The large button plates are in the unit sheet.
    loadSpriteFrame("unit.plist", "unit.png");
    // The made list is emptied and the sheet loaded before this, because setLayoutControl finds
    // its button pictures by frame name and appends to that list.
    loadLayout(LAYOUT_PATH);
    UserState::shared()->removeScrollPosition(FRIEND_LIST_SCENE_ID);
    const FriendInfoList* store = FriendInfoList::shared();
    UserTeamInfo::shared()->setFriendNum(store->getCountFriend());
    UserTeamInfo::shared()->setFollowNum(store->getCountFollow());
}

void FriendTopScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (getHeader()) showHeader(0, false);
    if (getFooter()) showFooter(0, false);
}

void FriendTopScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    setCacheLayout(control);
    for (const Button& row : buttons()) {
        if (control->name != row.control) continue;
        // The invitation exists only while the game switches it on.
        if (row.action == Action::INVITE && DefineMstList::shared()->getFriendInvateFlg() != 1) continue;
        // A plain copy for the callback, which runs long after this loop has ended.
        const Action action = row.action;
        SpriteButton* made = SpriteButton::createWithSpriteFrameName(
            BUTTON_LAYER, control->rect.origin.x, control->rect.origin.y, row.normalPlate, row.label,
            row.pressedPlate, row.label, 0, [this, action] { press(action); });
        if (made) {
            _made.push_back(row.control);
        } else {
            ENGINE_LOGW(kTag, "no button frames for %s", row.control);
        }
    }
}

// The flag goes up before changeScene, so a second tap cannot start another change. The invitation
// leaves it down: the hub stays in place and the link can be opened again.
void FriendTopScene::press(Action action) {
    if (_leaving || isChangePending()) return;
    playOkSe();
    switch (action) {
    case Action::FRIENDS:
        _leaving = true;
        changeScene(FRIEND_LIST_SCENE_ID);
        break;
    case Action::FOLLOWERS:
        _leaving = true;
        UserState::shared()->setFriendListTargetCnt(0);
        changeScene(FOLLOWER_LIST_SCENE_ID);
        break;
    case Action::SEARCH:
        _leaving = true;
        changeScene(SEARCH_SCENE_ID);
        break;
    case Action::INVITE:
        if (const UrlMst* record = UrlMstList::shared()->getFriendInvite()) {
            openUrlMst(record);
        } else {
            ENGINE_LOGW(kTag, "no invitation link record");
        }
        break;
    }
}

// Also returns true when the press is ignored because a change is already under way.
bool FriendTopScene::touchBackPressed() {
    if (_leaving || isChangePending()) return true;
    _leaving = true;
    playCancelSe();
    changeScene(HOME_SCENE_ID);
    return true;
}
