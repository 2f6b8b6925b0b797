/*
 * Lets the user search for a player by friend id, copy their own id, or go on to a random search.
 * The layout files drive the screen: setLayoutControl turns each named control into a window,
 * text, input box or button, and the buttons call search and openRandomSearch. Both of those leave
 * the decision to a static function, searchStep or randomStep, which works on plain values, and
 * then open a scene, a confirmation or a notice. The ids given to confirmations come back in
 * confirmAnswerYes and confirmAnswerNo.
 */
#include "home/FriendIdSearchScene.h"

#include "common/CommonUtils.h"
#include "core/Touch.h"
#include "master/SystemMst.h"
#include "player/FriendInfo.h"
#include "player/UserFontSetting.h"
#include "player/UserInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "rules/GameUtils.h"
#include "scene/SceneUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/CEditBox.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

constexpr const char* kCommonLayout = "layout/friend/FriendSearch_Common.csv";
constexpr const char* kLayout = "layout/friend/FriendSearch.csv";
constexpr int kDigitsMode = 2;
const Color3B kWhite(255, 255, 255);
const Color3B kBlack(0, 0, 0);

}  // namespace

// Compares the ids as exact text, with no trimming or number conversion, so "0123" and "123" are
// different ids. The empty check comes first, so an empty box is reported as empty whatever the
// own id is.
FriendIdSearchScene::SearchStep FriendIdSearchScene::searchStep(const std::string& text, const std::string& ownId) {
    if (text.empty()) return SearchStep::Empty;
    if (text == ownId) return SearchStep::OwnId;
    return SearchStep::Open;
}

// The first test alone decides while there is room. At the limit, the level's base plus its
// largest extension is the ceiling: with limit 50, base 40 and extension 30, 50 friends are
// offered an extension because 50 < 70, and 70 or more are refused if the limit is no higher.
FriendIdSearchScene::RandomStep FriendIdSearchScene::randomStep(int mutualFriends, int limit, int levelBase,
                                                                int levelExtMax) {
    if (mutualFriends < limit) return RandomStep::Open;
    if (mutualFriends < levelBase + levelExtMax) return RandomStep::OfferExtension;
    return RandomStep::Refuse;
}

FriendIdSearchScene::FriendIdSearchScene() {
    setName("FriendIdSearchScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

FriendIdSearchScene::~FriendIdSearchScene() {
    // The box exists only once the "search_id" control has been read, so a scene closed before
    // that has nothing to clean.
    if (_idBox) _idBox->clean();
}

void FriendIdSearchScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(getText("FRIEND_SEARCH_TITLE"));
}

void FriendIdSearchScene::initialize() {
    clearWorkLayer();
    setBaseLayer();
    for (const char* group : {"unit", "weapon"}) GameUtils::groupBindCpk(group);
    // The controls draw into the work layers, so the layers are cleared and the base is set before
    // the layouts are loaded.
    loadLayout(kCommonLayout);
    loadLayout(kLayout);
    if (getHeader()) showHeader(0, false);
    if (getFooter()) showFooter(0, false);
}

void FriendIdSearchScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    setCacheLayout(control);
    const Rect& r = control->rect;
    const std::string& name = control->name;
    // In these layouts the control's id serves as the font size of its text, so changing an id in
    // the file changes how large the text is.
    const int fontSize = control->id;
    if (name == "id_search_area") {
        GraphicUtils::drawSystemWindow(LAYER, r.origin.x, r.origin.y, r.size.width, r.size.height, false);
    } else if (name == "player_id_text") {
        GraphicUtils::drawString(LAYER, getText("FRIEND_ID_SEARCH_PLAYER_ID_TEXT"), r.origin.x, r.origin.y,
                                 r.size.width, r.size.height, kWhite, 2, fontSize, 0, false, true, 0);
    } else if (name == "player_id_area") {
        if (Node* frame = GraphicUtils::drawIDFrame(r.origin.x, r.origin.y, r.size.width, r.size.height))
            LayerManager::getInstance()->addChild(LAYER, 10, frame);
        // The whole frame takes the tap.
        _ownIdArea = r;
        // onTouchEnded tests the area only when this is set, so touches that come before the
        // control has been read cannot match an unset rectangle.
        _hasOwnIdArea = true;
    } else if (name == "player_id") {
        // The label hangs from its top centre, so x is the middle of the control: origin 100 and
        // width 300 give 250. It starts 10 below the control's top edge.
        BitmapLabelEx::createV3(LAYER, 20, r.origin.x + r.size.width / 2, r.origin.y + 10,
                                UserInfo::shared()->getFriendID(), 1.0f, "font/common_num32_font.fnt",
                                "font/common_num32_font.png", Vec2(0.5f, 1), true);
    } else if (name == "search_id_text") {
        UserFontSetting::CSetting bold(BOLD_FONT);
        GraphicUtils::drawString(LAYER, getText("FRIEND_ID_SEARCH_SEARCH_ID_TEXT"), r.origin.x, r.origin.y,
                                 r.size.width, r.size.height, kWhite, 2, fontSize, 0, false, true, 10);
    } else if (name == "search_id") {
        // The scene owns the box through _idBox, and the box is attached to the layer given to
        // init. The text is read from it when the search button is tapped, not stored while the
        // user types.
        _idBox = std::make_unique<CEditBox>();
        _idBox->init(32, MAX_ID_LENGTH, r.size, r.origin, getLayer(LAYER), std::string(), false, BOLD_FONT,
                     kDigitsMode, kBlack);
        _idBox->setAlignment(1);
    } else if (name == "search_btn") {
        // The button calls the overload without arguments, which reads the box at the time of the
        // tap.
        SpriteButton::createMiddleBtnWithSpriteFrameName(LAYER, r.origin.x, r.origin.y, "btn_middle_label_search.png",
                                                         "btn_middle_label_search.png", [this] { search(); }, 0);
    } else if (name == "search_list_rank_text") {
        UserFontSetting::CSetting bold(BOLD_FONT);
        // The text gets 10 more width and one font size less than the layout states, so the
        // numbers in the file are not the ones drawn.
        GraphicUtils::drawString(LAYER, getText("FRIEND_RANDOM_SEARCH_TEXT_RANK"), r.origin.x, r.origin.y,
                                 r.size.width + 10, r.size.height, kWhite, 5, fontSize - 1, 0, false, true, 10);
    } else if (name == "list_search_btn_rank") {
        SpriteButton::createMiddleBtnWithSpriteFrameName(LAYER, r.origin.x, r.origin.y,
                                                         "btn_middle_label_listsearch.png",
                                                         "btn_middle_label_listsearch.png",
                                                         [this] { openRandomSearch(); }, 0);
    }
}

void FriendIdSearchScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    // The base class handles the touch first; the tap is then compared with the id frame by its
    // position, as the frame has no button of its own.
    if (touch && _hasOwnIdArea && _ownIdArea.containsPoint(touch->getLocationInView())) copyOwnId();
}

void FriendIdSearchScene::copyOwnId() {
    CommonUtils::copyClipBoard(UserInfo::shared()->getFriendID());
    changeNoticeScene(getText("FRIEND_COPY_FRIEND_ID_TO_CLIPBOARD"));
}

// Without a box the text counts as empty, which ends in the same notice as an empty input.
void FriendIdSearchScene::search() { search(_idBox ? _idBox->getText() : std::string()); }

void FriendIdSearchScene::search(const std::string& text) {
    playOkSe();
    switch (searchStep(text, UserInfo::shared()->getFriendID())) {
    case SearchStep::Empty:
        changeNoticeScene(NOTICE_EMPTY, getText("FRIEND_ID_SEARCH_ID_MINE_ID"), true, "");
        break;
    case SearchStep::OwnId:
        changeNoticeScene(NOTICE_OWN_ID, getText("FRIEND_SEARCH_MYID"), true, "");
        break;
    case SearchStep::Open:
        // The id is handed on through UserState, so it must be stored before the result scene
        // opens. Whether such a player exists is not checked here.
        UserState::shared()->setSelectFriendID(text);
        changeScene(RESULT_SCENE_ID);
        break;
    }
}

void FriendIdSearchScene::openRandomSearch() {
    playOkSe();
    // Only mutual friends count here; followed players do not.
    const int mutual = FriendInfoList::shared()->getCountFriend();
    const int limit = UserTeamInfo::shared()->getMaxFriendCnt();
    // The level's numbers matter only at the limit, so they are looked up just then. If the level
    // has no record both stay 0, and randomStep then refuses, since a friend count is never below
    // 0.
    int base = 0, extMax = 0;
    if (mutual >= limit) {
        if (const TeamLvMst* level = TeamLvMstList::shared()->getObject(UserTeamInfo::shared()->getLv())) {
            base = level->getFriendCnt();
            extMax = level->getFriendExtMax();
        }
    }
    switch (randomStep(mutual, limit, base, extMax)) {
    case RandomStep::Open:
        // The condition is stored before the scene is made, so it is already in place when that
        // scene starts. If the scene cannot be made with its argument, the change is asked for by
        // scene id instead.
        UserState::shared()->setFriendRandomSearchCond(1);
        // A fresh random search: it asks for suggestions.
        if (GameScene* random = SceneUtils::getGameScene(RANDOM_SEARCH_SCENE_ID, {1}))
            changeScene(random);
        else
            changeScene(RANDOM_SEARCH_SCENE_ID);
        break;
    case RandomStep::OfferExtension:
        // The answer comes back to confirmAnswerYes or confirmAnswerNo under this id; the count is
        // not tested again there.
        changeConfirmScene(CONFIRM_EXTENSION, getText("SHOP_FRIEND_OVER_TITLE"), getText("SHOP_FRIEND_OVER_MESSAGE"),
                           true, "ext_btn_label1.png", "ext_btn_label2.png", "sub_m_btn_friend5_label1.png",
                           "sub_m_btn_friend5_label2.png");
        break;
    case RandomStep::Refuse:
        changeNoticeScene(NOTICE_NOT_FOLLOW, getText("FRIEND_FOLLOW_NOT_FOLLOW"), true, "");
        break;
    }
}

void FriendIdSearchScene::confirmAnswerYes(int id) {
    if (id != CONFIRM_EXTENSION) return;
    if (GameScene* box = SceneUtils::getGameScene(FRIEND_BOX_SCENE_ID)) {
        // The back scene is changed so that leaving the friend box returns to this search instead
        // of the box's usual place. If the box scene cannot be made, nothing happens and this
        // scene stays.
        box->setBackSceneID(SCENE_ID);
        changeScene(box);
    }
}

void FriendIdSearchScene::confirmAnswerNo(int id) {
    // Declining leads to the friend list rather than back to the search.
    if (id == CONFIRM_EXTENSION) changeScene(FRIEND_LIST_SCENE_ID);
}

bool FriendIdSearchScene::touchBackPressed() {
    playCancelSe();
    changeScene(BACK_SCENE_ID);
    return true;
}
