/*
 * Drives the screen between choosing a mission and its battle: it shows the party, item decks,
 * challenge, boost items and costs, then checks and sends the start. initialize makes _controller,
 * loads the layouts and builds the parts in a fixed order; without a controller the screen stays
 * empty and the handlers do little or nothing. From then on updateEvent works by _state: idle
 * follows the decks on display and writes their numbers back, refilling goes on to a start, and
 * starting hands over to MissionStartScene. Server answers arrive in checkConnectResult, which
 * leaves the result in _lastAnswerGood for updateEvent to act on. Dialog answers come back through
 * confirmAnswerYes and noticeOK and join the same path.
 */
#include "quest/MissionCheckScene.h"

#include <algorithm>
#include <string>

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "common/ParamList.h"
#include "master/DefineMst.h"
#include "master/MissionMst.h"
#include "master/ScenarioMstList.h"
#include "player/MessageState.h"
#include "player/MissionDropInfo.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/ShopInfo.h"
#include "player/UserActualInfo.h"
#include "player/UserCarryItemInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfoList.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/FriendShopRequests.h"
#include "protocol/request/MissionRequests.h"
#include "quest/AreaEventScene.h"
#include "quest/MissionCheckSceneMstDataController.h"
#include "quest/MissionStartScene.h"
#include "quest/MissionUtils.h"
#include "quest/UIPartsListScrollArrow.h"
#include "quest/UIPartsMissionCheckPartyDecks.h"
#include "quest/UIPartsMissionCostInfo.h"
#include "rules/GameUtils.h"
#include "scene/PossessionLimitUtils.h"
#include "scene/SceneUtils.h"
#include "script/BaseEventScene.h"
#include "common/CommonUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/HFControll.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrlObject.h"
#include "ui/ScrlObjectList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/SystemWindow.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

constexpr const char* kTag = "MissionCheck";
constexpr const char* kErrorTitle = "MISSION_START_ERROR_DLG_TITLE";
// Compared with the message's command in checkConnectResult; a message with this number that comes
// while a start is pending gets kErrorTitle as its title.
constexpr int kStartErrorCommand = 12;
constexpr int kBoxMaskAll = 255;
constexpr int kNameFontSize = 20;
constexpr int kBoostNameFontSize = 16;
constexpr const char* kCountFont = "font/common_num20_font.fnt";
constexpr const char* kCountTexture = "font/common_num20_font.png";
constexpr int kNameAlign = 0;
// The deck's name stands in the middle of its plate's height: at its top the
// letters' tops cross the plate's rim.
constexpr int kDeckNameAlign = 4;
const Color3B kWhite(255, 255, 255);

// The screen's own parts come last: a row they share a name with in the
// party strip's or the item deck's layouts (which other screens use too) is
// this screen's lower plate or page.
const char* const kLayouts[] = {
    "layout/item/ItemEditParts.csv",           "layout/mission/MissionCheck.csv",
    "layout/mission/MissionCostInfo.csv",      "layout/mission/ChallengeSmallParts.csv",
    "layout/unit/UnitThum.csv",                "layout/mission/UIPartsMissionCheckPartyDecks.csv",
    "layout/mission/UIPartsPartyDeck.csv",     "layout/mission/MissionCheckParts.csv",
};

struct LackRow {
    int kind;
    int dialogId;
};
// Ties the kind of shortage found by the mission's cost check to the dialog that tells of it. The
// dialog's id later comes back to confirmAnswerYes or noticeOK, so a new row needs its answer
// handled there too.
const LackRow kLackDialogs[] = {
    {1, MissionCheckScene::CONFIRM_CHALLENGE_LIMIT},
    {2, MissionCheckScene::NOTICE_CANNOT_DEPART},
    {3, MissionCheckScene::CONFIRM_DIA_SHORT},
    {4, MissionCheckScene::CONFIRM_REFILL},
};

// Makes a sprite from a frame name and puts it on the layer. Gives null when there is no sprite
// for the frame, so a caller that goes on to use the result must test it first.
GameSprite* placed(const std::string& frame, int layer, float x, float y, const Vec2& anchor, int z = 0) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    LayerManager::getInstance()->addSprite(layer, sprite, x, y, z);
    return sprite;
}

// A touch handler on the node; tap may be empty (the touch is only swallowed).
void onTap(Node* node, std::function<void()> tap) {
    if (!node) return;
    auto* touch = new TouchComponent();
    if (!autoreleasedIf(touch, touch->init())) return;
    touch->setSwallowTouches(true);
    // An empty std::function throws when it is called, so a missing tap is replaced by one that
    // does nothing.
    touch->onTap = tap ? std::move(tap) : [] {};
    node->addComponent(touch);
}

}  // namespace

// Takes the tighter of the two ratios and never enlarges: a 300x100 picture in a 150x80 box gives
// min(0.5, 0.8) = 0.5, while a 100x40 picture gives 1. A size without width or height gives 1,
// which also keeps the division from meeting zero.
float MissionCheckScene::fitScale(const Size& size, const Size& box) {
    if (size.width <= 0 || size.height <= 0) return 1;
    return std::min(1.0f, std::min(box.width / size.width, box.height / size.height));
}

// Builds a button whose picture is shrunk to the box, centred across it and set at the box's own
// y. Gives null when either plate picture is missing; a missing caption is let through and leaves
// the button without text.
SpriteButton* MissionCheckScene::fittedButton(int layer, const Rect& box, const std::string& normal,
                                              const std::string& label, const std::string& pressed,
                                              std::function<void()> callback) {
    // The caption is made twice because the normal and the pressed state each take a sprite of
    // their own.
    GameSprite* sprites[] = {GameSprite::createWithSpriteFrameName(normal), GameSprite::createWithSpriteFrameName(label),
                             GameSprite::createWithSpriteFrameName(pressed),
                             GameSprite::createWithSpriteFrameName(label)};
    if (!sprites[0] || !sprites[2]) return nullptr;
    // One scale for picture and caption, so the caption stays on its plate;
    // the button's touch follows the picture's scaled size.
    const float scale = fitScale(sprites[0]->getContentSize(), box.size);
    for (GameSprite* sprite : sprites)
        if (sprite) sprite->setScale(scale);
    // The scaled width is used, so the scale has to be set before this line. A box at x 20 and 200
    // wide with a picture scaled to 160 gives 20 + 40 / 2 = 40.
    const float x = box.origin.x + (box.size.width - sprites[0]->getScaledWidth()) / 2;
    return SpriteButton::create(layer, x, box.origin.y, sprites[0], sprites[1], sprites[2], sprites[3],
                                std::move(callback));
}

// Shared by all instances, so it outlives the scene: an entry made with 0 still finds the scene to
// go back to.
int MissionCheckScene::s_backSceneId = 0;
// Makes the scroll page for one item deck. While it is unset, buildItemDeckPart still builds the
// list, dots and arrows, but the list has no pages.
MissionCheckScene::ItemPageMaker MissionCheckScene::s_itemPageMaker;

// A non-zero id counts as a fresh entry: it is remembered and the repeat settings are initialised
// again. With 0 both stay as they are, so Create(500) followed by Create(0) gives two scenes that
// go back to 500.
MissionCheckScene* MissionCheckScene::Create(int backSceneId) {
    if (backSceneId != 0) {
        MissionRepeatConfigInfo::shared()->init();
        s_backSceneId = backSceneId;
    }
    return new MissionCheckScene(s_backSceneId);
}

// Reads the last mission id to choose the header's gauge, so UserState must already hold the
// mission when the scene is constructed, well before initialize runs.
MissionCheckScene::MissionCheckScene(int backSceneId) : GameScene(LayerManager::LAYER_SUB_HEADER) {
    setName("MissionCheckScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(backSceneId);
    // A Quelhun run spends its own action points: the header shows those.
    if (GameUtils::isQuelhunMission(UserState::shared()->getLastMissionID()))
        setHeaderActionPointType(QUELHUN_GAUGE_TYPE);
}

MissionCheckScene::~MissionCheckScene() = default;

bool MissionCheckScene::isRepeatOffered(int missionId) {
    // An id without a master row gives null, and the chain below then ends at its first test with
    // false.
    const MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(missionId);
    // The repetition is for normal quests (mission kind 1), not for the plate kind.
    return mission && mission->getMissionType() == 1 && mission->getAutoRepeatFlag() != 0 &&
           UserClearMissionInfoList::shared()->IsClearMission(missionId);
}

// Gives 0 for a kind without a row. onTouchStart passes that 0 on together with the kind and
// leaves the decision to DisplayDialogToLackCost.
int MissionCheckScene::lackDialogId(int lackKind) {
    for (const LackRow& row : kLackDialogs)
        if (row.kind == lackKind) return row.dialogId;
    return 0;
}

// ---------------------------------------------------------------- the added operations

void MissionCheckScene::touchItemEdit() {
    playOkSe();
    // Stored before the editor is created, so the item kind of this run is already in UserState
    // when the editor is set up.
    if (_controller) UserState::shared()->setFunctionType(_controller->getItemFunctionType());
    if (GameScene* edit = SceneUtils::getGameScene(ITEM_EDIT_SCENE_ID)) {
        // Asks for the scene's own id instead of using SCENE_ID, so a derived scene that sets
        // another id is the one the editor goes back to.
        edit->setBackSceneID(getMySceneID());
        // Hands the gauge on, so the header keeps showing the same kind of action points in the
        // editor.
        edit->setHeaderActionPointType(getHeaderActionPointType());
        changeScene(edit);
    }
}

void MissionCheckScene::touchPartyEdit() {
    playOkSe();
    if (GameScene* edit = SceneUtils::getGameScene(PARTY_EDIT_SCENE_ID)) {
        edit->setBackSceneID(getMySceneID());
        edit->setHeaderActionPointType(getHeaderActionPointType());
        changeScene(edit);
    }
}

// Binds the archive groups the screen draws from. It is virtual, so a derived scene can bind
// further groups at the same moment.
void MissionCheckScene::bindCpk() {
    GameUtils::groupBindCpk("unit");
    GameUtils::groupBindCpk("item");
    GameUtils::groupBindCpk("area");
}

// Needs the controller for the area id, so initialize calls it only after Init has succeeded. When
// the area yields no sprite, the base layer is left alone.
void MissionCheckScene::setBackGround() {
    if (!_controller) return;
    if (GameSprite* background = MissionUtils::getDungeonBaseSprite(_controller->GetAreaID())) setBaseLayer(background);
}

// ---------------------------------------------------------------- entering

void MissionCheckScene::loadResFiles() {
    GameScene::loadResFiles();
    // Has to come before the sheets below, so that the archives are bound by the time the files
    // are read.
    bindCpk();
    loadSpriteFrame("unit.plist", "unit.png");
    loadSpriteFrame("unit2.plist", "unit2.png");
    loadSpriteFrame("gate.plist", "gate.png");
    loadSpriteFrame("quest.plist", "quest.png");
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
}

// Builds the whole screen anew: controller first, then boost choices, layouts, background and
// parts. Each step leans on the ones before it, since the parts ask the controller for their
// content and the layout cache for their rectangles.
void MissionCheckScene::initialize() {
    clearWorkLayer();
    UserMissionInfo* run = UserMissionInfo::shared();
    // With no party chosen, a helper kept from earlier must not count. The ids are cleared before
    // they are copied into the InitInfo below.
    if (run->getPartyIndexList().empty()) {
        run->setReinUserID("");
        run->setReinUserUnitID("");
    }
    UserState* state = UserState::shared();
    _controller = MissionCheckSceneMstDataController::create();
    MissionCheckSceneMstDataController::InitInfo info;
    info.missionId = state->getLastMissionID();
    info.helperUserId = run->getReinUserID();
    info.helperUserUnitId = run->getReinUserUnitID();
    if (!_controller || !_controller->Init(info)) {
        ENGINE_LOGW(kTag, "mission %d cannot be checked: an empty screen", info.missionId);
        // From here on null means that the mission could not be checked. The frame and touch
        // handlers test for it, and no part is built.
        _controller = nullptr;
        return;
    }
    MissionBoostItemInfo* boost = MissionBoostItemInfo::shared();
    // StartBattle records which mission the boost choices belong to. With 101 recorded, entering
    // 101 skips init and entering 102 runs it.
    if (info.missionId != state->getBoostItemMissionID()) boost->init();
    boost->removeNothingUseFlg(_controller->getItemFunctionType());

    for (const char* layout : kLayouts) loadLayout(layout);
    setBackGround();
    _controller->playBGM(this);

    // Counts the finished parts, up to 5. The party and item parts return false when a rectangle
    // they need is missing, which ends the chain: a count of 1 means the party stands but
    // item_area was not found. The challenge and boost parts return true even without their
    // rectangles.
    _builtParts = 0;
    if (!buildPartyPart()) return;
    ++_builtParts;
    if (!buildItemDeckPart()) return;
    ++_builtParts;
    if (!buildChallengePart()) return;
    ++_builtParts;
    if (!buildBoostItemPart()) return;
    ++_builtParts;
    buildFooter();
    ++_builtParts;
}

void MissionCheckScene::initSubHeader() {
    GameScene::initSubHeader();
    if (_controller) setSubHeader(_controller->GetMissionName());
}

// ---------------------------------------------------------------- the parts

bool MissionCheckScene::isPartyEditLocked() const {
    // Without a controller there is nothing to edit, so that counts as locked.
    if (!_controller) return true;
    // The strip's own answer counts only once the strip exists, so buildPartyPart makes
    // _partyDecks before it asks.
    return _controller->IsUseTemporaryParty() || _controller->IsExistConditionedDeckParties() ||
           _controller->isMultiParty() || (_partyDecks && _partyDecks->isFixed());
}

// Builds the strip, its edit button and, for a temporary party, the automatic party button. Both
// initialize and buildAutoParty use it, and it clears nothing itself, so the three layers must be
// empty beforehand.
bool MissionCheckScene::buildPartyPart() {
    const LayoutCache* area = getCacheLayout("party_area");
    const LayoutCache* edit = getCacheLayout("party_edit_btn");
    if (!area || !edit) {
        ENGINE_LOGW(kTag, "no party rectangles: nothing built");
        return false;
    }
    _partyDecks = _controller->BuildUIPartsMissionCheckPartyDecks(this);
    if (_partyDecks) {
        // The strip takes its x from party_area but its y from the edit button's rectangle, so
        // moving that button in the layout moves the strip as well.
        _partyDecks->setPositionUI(area->rect.origin.x, edit->rect.origin.y);
        LayerManager::getInstance()->addChild(PARTY_LAYER, _partyDecks);
    }
    _partyEditButton = SpriteButton::createWithSpriteFrameName(PARTY_BUTTON_LAYER, edit->rect.origin.x, edit->rect.origin.y - 4,
                                            "btn_quest_party.png", "btn_quest_party_label_party.png",
                                            "btn_quest_party.png", "btn_quest_party_label_party.png",
                                            [this] { touchPartyEdit(); });
    // A locked party still shows the button, only disabled.
    if (_partyEditButton && isPartyEditLocked()) _partyEditButton->setIsEnable(false);
    // Reset before the test, so that after a rebuild no pointer is left to a button that went with
    // its cleared layer.
    _autoPartyButton = nullptr;
    if (_controller->IsUseTemporaryParty()) {
        if (const LayoutCache* autoAt = getCacheLayout("auto_party_btn"))
            _autoPartyButton = SpriteButton::createWithSpriteFrameName(
                AUTO_PARTY_LAYER, autoAt->rect.origin.x, autoAt->rect.origin.y, "btn_short1.png",
                "btn_short_label_aut_organization.png", "btn_short1.png", "btn_short_label_aut_organization.png",
                [this] { onTouchAutoParty(); });
    }
    return true;
}

// Only notes the wish. The rebuild clears the layer this very button stands on, so it waits for
// the next updateEvent instead of running inside the button's own callback.
void MissionCheckScene::onTouchAutoParty() {
    if (!_controller) return;
    playOkSe();
    _autoPartyPending = true;
}

// Replaces the current deck's party with an automatic one and rebuilds the strip and both buttons.
// When the controller cannot make a party, the update and the request are skipped and the old
// content is built again.
void MissionCheckScene::buildAutoParty() {
    _autoPartyPending = false;
    ++_autoPartyBuilds;
    clearLayer(PARTY_LAYER);
    clearLayer(PARTY_BUTTON_LAYER);
    // The nodes went with their layers, so the pointers are dropped at once. updateEvent and
    // onSceneVisible take null to mean that there is no strip.
    _partyDecks = nullptr;
    _partyEditButton = nullptr;
    const int deck = _controller->GetActiveDeckNum();
    if (_controller->UpdatePartyInfoListForAutoParty(deck)) {
        _controller->UpdatePartyInfosToPartyDeck();
        const int type = _controller->getDeckFunctionType();
        // Temporary decks are not sent, and neither is story deck 0. A story deck with number 2
        // may be sent, as may other types with any number, provided the leader test below passes
        // too.
        const bool sent = type != MissionCheckSceneMstDataController::TEMPORARY_DECK_TYPE &&
                          !(type == MissionCheckSceneMstDataController::STORY_DECK_TYPE && deck == 0);
        if (sent && _controller->IsExistLeaderExcludePartyDeckLeaderOnDeckCondition(deck)) {
            // The edit is only put on the request list here; accessPhp is not called for it.
            if (DeckEditRequest* request = DeckEditRequest::create(type, deck))
                ConnectRequestList::shared()->addObject(request);
        }
    }
    clearLayer(AUTO_PARTY_LAYER);
    buildPartyPart();
    ENGINE_LOGI(kTag, "mission %d: the automatic party built for deck %d", _controller->GetMissionID(), deck);
}

// Builds the item decks as a sideways list with one deck to a page, along with its page dots, edit
// button, name plate and arrows. Only a missing item_area counts as failure; other missing
// rectangles just leave out their own piece.
bool MissionCheckScene::buildItemDeckPart() {
    const LayoutCache* area = getCacheLayout("item_area");
    if (!area) {
        ENGINE_LOGW(kTag, "no item rectangle: only the party built");
        return false;
    }
    const int itemType = _controller->getItemFunctionType();
    const float width = static_cast<float>(getScreenWidth());
    // The page is as wide as the whole screen, so one step of the list is one deck.
    _itemList = adoptRef(ScrlObjectList::create(ITEM_LIST_LAYER, 0, area->rect.origin.y, width,
                                                area->rect.size.height, width, area->rect.size.height, 0));
    _itemList->setPageScrlFlg(true);
    _itemList->setLoop(false);
    const LayoutCache* page = getCacheLayout("item_page");
    const LayoutCache* pageBase = getCacheLayout("item_page_base");
    _dotsOn.clear();
    _dotsOff.clear();
    // Page d gets the tag base plus 10 * d, and onTouchEnded looks for slot s at that tag plus s:
    // slot 3 of page 2 is base + 23. The step of 10 leaves room for ten slots before the tags of
    // two pages would meet.
    for (int d = 0; d < ITEM_DECK_COUNT; ++d) {
        if (s_itemPageMaker) {
            if (ScrlObject* deck = s_itemPageMaker(this, itemType, d, ITEM_TAG_BASE + 10 * d)) _itemList->addObject(deck);
        }
        // Skips only the dots; the pages of the remaining decks are still made.
        if (!page || !pageBase) continue;
        // Shares the page rectangle's width among the decks and moves each dot left by half of
        // pageBase's width. With x 100, width 200, a base 20 wide and, say, 5 decks, dot 2 stands
        // at 100 + 80 - 10 = 170.
        const float x = page->rect.origin.x + page->rect.size.width / ITEM_DECK_COUNT * d -
                        pageBase->rect.size.width / 2;
        const float y = pageBase->rect.origin.y - 10;
        GameSprite* on = placed("positionmark_on.png", ITEM_CONTROL_LAYER, x, y, Vec2(0, 1));
        GameSprite* off = placed("positionmark_off.png", ITEM_CONTROL_LAYER, x, y, Vec2(0, 1));
        if (on) on->setTag(PAGE_DOT_TAG);
        if (off) off->setTag(PAGE_DOT_TAG);
        // Stored even when null, so that the index stays the deck's number; updateItemList tests
        // each entry.
        _dotsOn.push_back(on);
        _dotsOff.push_back(off);
    }
    const int active = UserActualInfoList::shared()->getActiveItemDeckNum(itemType);
    // Opens straight on the deck in use: deck 2 with a display width of 640 starts at 1280.
    _itemList->setScrl(static_cast<float>(active) * _itemList->getListDispAreaSize().width, 0);

    if (const LayoutCache* edit = getCacheLayout("item_edit_btn"))
        SpriteButton::createWithSpriteFrameName(ITEM_CONTROL_LAYER, edit->rect.origin.x, edit->rect.origin.y, "btn_quest_party.png",
                             "btn_quest_party_label_item.png", "btn_quest_party.png",
                             "btn_quest_party_label_item.png", [this] { touchItemEdit(); });
    if (const LayoutCache* name = getCacheLayout("item_name_img")) {
        placed("partyname_plate.png", ITEM_NAME_LAYER, name->rect.origin.x, name->rect.origin.y, Vec2(0, 1));
        // Kept beside the label so that updateItemList can tell when the text really changes.
        _itemNameText = _controller->GetItemDeckName(itemType, active);
        if (StringLabelList* label =
                GraphicUtils::drawString(ITEM_NAME_LAYER, _itemNameText,
                                         name->rect.origin.x, name->rect.origin.y, name->rect.size.width,
                                         name->rect.size.height, kWhite, kDeckNameAlign, kNameFontSize, 0, false, true, 1))
            _itemName = label;
    }
    const LayoutCache* left = getCacheLayout("item_arrow_l");
    const LayoutCache* right = getCacheLayout("item_arrow_r");
    if (left && right) {
        // The touch area is 2.5 times the arrow's width, so a 40 wide arrow answers over 100. The
        // left arrow's size serves for both.
        const Size touchSize(left->rect.size.width * 2.5f, left->rect.size.height);
        const struct {
            const LayoutCache* at;
            int type;
        } arrows[] = {{left, 1}, {right, 3}};
        for (const auto& a : arrows) {
            UIPartsListScrollArrow* arrow = UIPartsListScrollArrow::create(this, a.type, touchSize);
            if (!arrow) continue;
            arrow->BuildUI();
            arrow->setPositionUI(a.at->rect.origin.x + 2, a.at->rect.origin.y);
            // Copied as a plain number into the callback, which then does not have to reach back
            // to the arrow.
            const float direction = arrow->getDirection().x;
            arrow->SetCallBackOnClick([this, direction] { onTouchItemArrow(direction); });
            LayerManager::getInstance()->addChild(ITEM_CONTROL_LAYER, arrow);
        }
    }
    return true;
}

// Imitates a flick: it gives the list a speed and then ends the touch just as onTouchEnded2 does
// after a real drag. Nothing happens while the party's pop-down is open, since it can lie over the
// list.
void MissionCheckScene::onTouchItemArrow(float direction) {
    if (!_itemList || isPopDownOpen()) return;
    playSe(SCROLL_SE, true);
    _itemList->setAccel(ITEM_SCROLL_SPEED * direction);
    _itemList->touchEnded();
}

bool MissionCheckScene::buildChallengePart() {
    const LayoutCache* area = getCacheLayout("challenge_area");
    // The panel is optional: without its rectangle the result is still true, so the boost items
    // and the footer are built.
    if (!area) return true;
    GameUtils::createChallengeSmall(this, CHALLENGE_LAYER, 0, area->rect.origin.x, area->rect.origin.y,
                                    _controller->GetMissionID(), true, CHALLENGE_TAG);
    return true;
}

bool MissionCheckScene::buildBoostItemPart() {
    const LayoutCache* area = getCacheLayout("boost_item_area");
    if (!area) return true;
    SystemWindow2::init(BOOST_LAYER, area->rect.origin.x, area->rect.origin.y, area->rect.size.width,
                        area->rect.size.height, false);
    if (const LayoutCache* line = getCacheLayout("boost_item_view_line")) {
        if (GameSprite* sprite = GameSprite::init(CommonUtils::getTextureForCpk("image/ui/window/common_window_line.png"))) {
            sprite->setAnchorPoint(Vec2(0, 1));
            LayerManager::getInstance()->addSprite(BOOST_LAYER, sprite, line->rect.origin.x, line->rect.origin.y, 0);
            const Size size = sprite->getContentSize();
            // Stretches the picture to the rectangle's width and to a height of 2, whatever its
            // own size: 64x4 on a 320 wide line gives scales of 5 and 0.5. The test above keeps an
            // empty picture from dividing by zero.
            if (size.width > 0 && size.height > 0)
                sprite->setScale(line->rect.size.width / size.width, 2 / size.height);
        }
    }
    if (const LayoutCache* plate = getCacheLayout("boost_item_plate"))
        placed("quest_txt_autoitem.png", BOOST_LAYER, plate->rect.origin.x, plate->rect.origin.y, Vec2(0, 1));
    const LayoutCache* thumb = getCacheLayout("item_thum");
    const LayoutCache* box = getCacheLayout("check_box");
    // Without both rectangles there is no place for the rows, so only the window and its headings
    // are shown.
    if (!thumb || !box) return true;
    // The old entries point to ticks of an earlier build, so they go before new rows are added.
    _boostTicks.clear();
    MissionBoostItemInfo* boost = MissionBoostItemInfo::shared();
    for (int i = 0; i < _controller->GetBoostItemNum(); ++i) {
        const int itemId = _controller->GetItemIDByBoostItemListIndex(i);
        // One row is the thumbnail's height plus 10, cut to a whole number after multiplying: at
        // height 50.5, row 1 lies 60 lower (from 60.5) and row 2 lies 121 lower.
        const float offset = static_cast<float>(static_cast<int>((thumb->rect.size.height + 10) * i));
        if (GameSprite* check = placed("check_box.png", BOOST_LAYER, box->rect.origin.x, box->rect.origin.y + offset,
                                       Vec2(0, 1)))
            onTap(check, [this, itemId] { onTouchBoostCheck(itemId); });
        // The tick is made for chosen and unchosen rows alike and lies one step above its box, so
        // a later change only has to switch its visibility.
        GameSprite* tick = placed("check_mark.png", BOOST_LAYER, box->rect.origin.x - 2,
                                  box->rect.origin.y + offset - 4, Vec2(0, 1), 1);
        if (tick) tick->setVisible(boost->getBoostItemUseFlg(itemId));
        _boostTicks[itemId] = tick;
        const float top = thumb->rect.origin.y + offset;
        const std::string icon = _controller->GetBoostItemIconFileNameByListIndex(i);
        // An item without an icon name, or whose picture gives no sprite, still gets its name and
        // count below.
        if (GameSprite* sprite = icon.empty() ? nullptr : GameSprite::init(CommonUtils::getTextureForCpk(icon))) {
            sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
            // The icon fits its thumbnail: drawn at its own size it would
            // cover the row's caption and the challenge panel beside it.
            const Size size = sprite->getContentSize();
            if (size.width > thumb->rect.size.width || size.height > thumb->rect.size.height)
                sprite->setScale(std::min(thumb->rect.size.width / size.width, thumb->rect.size.height / size.height));
            LayerManager::getInstance()->addSprite(BOOST_LAYER, sprite, thumb->rect.getMidX(),
                                                   top + thumb->rect.size.height / 2, 0);
        }
        GraphicUtils::drawString(BOOST_LAYER, _controller->GetItemNameByBoostItemListIndex(i),
                                 thumb->rect.getMaxX() + 10, top - 5, kWhite, kNameAlign, kBoostNameFontSize, 0,
                                 true);
        // The owned count in the numbers' bitmap font, its foot 4 above the thumbnail's.
        BitmapLabelEx::createV3(BOOST_LAYER, 0, thumb->rect.getMaxX() + 10, top + thumb->rect.size.height - 4,
                                std::to_string(_controller->GetHaveNumBoostItemByListIndex(i)), 1.0f, kCountFont,
                                kCountTexture, Vec2(0, 0), true);
    }
    return true;
}

void MissionCheckScene::onTouchBoostCheck(int itemId) {
    // updateLayering switches this layer off when the open pop-down reaches over it; a tap that
    // still gets here must not change a hidden row.
    GameLayer* layer = getLayer(BOOST_LAYER);
    if (!layer || !layer->isActive()) return;
    MissionBoostItemInfo* boost = MissionBoostItemInfo::shared();
    // Read before changeUseFlg, because the sound depends on the state the tap leads to.
    const bool nowChosen = !boost->getBoostItemUseFlg(itemId);
    if (nowChosen) playOkSe();
    else playCancelSe();
    boost->changeUseFlg(itemId);
    // Choosing one may drop another of its type: every tick follows.
    for (auto& [id, tick] : _boostTicks)
        if (tick) tick->setVisible(boost->getBoostItemUseFlg(id));
}

// Null can mean two things: there is no row for the item, or its tick picture could not be made.
GameSprite* MissionCheckScene::getBoostTick(int itemId) const {
    auto it = _boostTicks.find(itemId);
    return it == _boostTicks.end() ? nullptr : it->second;
}

// Builds the cost plates, the start button and, where the mission allows it, the repeat button. A
// missing rectangle only leaves out its own piece.
void MissionCheckScene::buildFooter() {
    const int missionId = _controller->GetMissionID();
    LayerManager* layers = LayerManager::getInstance();
    // Each plate is scaled down evenly to its box, from its top-left corner.
    auto fitted = [layers, this](GameNode* plate, const Rect& box) {
        // The scale comes from the unscaled content size, so the plate's BuildUI must have run
        // before this helper is called.
        plate->setScale(fitScale(plate->getContentSize(), box.size));
        plate->setPositionUI(box.origin.x, box.origin.y);
        layers->addChild(FOOTER_LAYER, plate);
        _costPlates.push_back(plate);
    };
    _costPlates.clear();
    if (_controller->IsMissionCostTypeItem()) {
        if (const LayoutCache* at = getCacheLayout("cost_info_2_0")) {
            if (auto* plate = UIPartsMissionCostInfoOfKeyDungeon::Create(this, missionId)) {
                plate->BuildUI();
                // The key plate is two rows high: it takes both rows' boxes.
                Rect box = at->rect;
                // Reaches from the top of the first row to the foot of the second: rows at 500 and
                // 540, each 36 high, give 576 - 500 = 76. Without the second row the plate is
                // fitted into the first alone.
                if (const LayoutCache* below = getCacheLayout("cost_info_2_1"))
                    box.size.height = below->rect.getMaxY() - box.origin.y;
                fitted(plate, box);
            }
        }
    } else {
        const int n = _controller->GetMissionCostInfoNum();
        for (int i = 0; i < n; ++i) {
            // The layout name holds the number of costs as well as the index, so one cost uses
            // cost_info_1_0 and two use cost_info_2_0 and cost_info_2_1. A number of costs without
            // such rows shows no plates.
            const LayoutCache* at =
                getCacheLayout("cost_info_" + std::to_string(n) + "_" + std::to_string(i));
            if (!at) continue;
            if (auto* plate = UIPartsMissionCostInfo::Create(this, missionId, i, 0)) {
                plate->BuildUI();
                fitted(plate, at->rect);
            }
        }
    }
    if (const LayoutCache* ok = getCacheLayout("preparation_ok_btn"))
        _startButton = fittedButton(FOOTER_LAYER, ok->rect, "btn_large1.png", "btn_large_label_adventure.png",
                                    "btn_large2.png", [this] { onTouchStart(); });
    const LayoutCache* repeat = getCacheLayout("repeat_config_btn");
    if (repeat && isRepeatOffered(missionId)) {
        // Caption and colour are settled here from the flag's present value; they do not follow a
        // later change until the footer is built again.
        const bool on = MissionRepeatConfigInfo::shared()->getAutoRepeatFlg();
        const char* label = on ? "btn_short_label_circumon.png" : "btn_short_label_circling.png";
        _repeatButton = fittedButton(FOOTER_LAYER, repeat->rect, on ? "btn_short_red1.png" : "btn_short_green1.png",
                                     label, "btn_short2.png", [this] { onTouchRepeat(); });
    }
}

void MissionCheckScene::onTouchRepeat() {
    playOkSe();
    if (GameScene* options = SceneUtils::getGameScene(REPEAT_OPTION_SCENE_ID)) {
        options->setBackSceneID(getMySceneID());
        changeScene(options);
    }
}

// ---------------------------------------------------------------- the start

bool MissionCheckScene::startChecksPass() {
    // The checks run in a fixed order and the first one that fails puts up its own notice, so the
    // player sees one reason at a time.
    const int deck = _controller->GetActiveDeckNum();
    std::string message;
    if (!_controller->SimpleCheckDeckCondition(deck, message)) {
        changeNoticeScene(NOTICE_DECK_CONDITION, message, true, getText(kErrorTitle));
        return false;
    }
    if (_controller->IsOverlapMyUnit(deck)) {
        changeNoticeScene(NOTICE_OVERLAP, getText("WARNING_OVERLAP_UNIT"), true, getText(kErrorTitle));
        return false;
    }
    // The helper shows its message itself; a result other than 0 means that a limit was met and
    // the start must stop.
    if (PossessionLimitUtils::checkLimitOverAndDisplayMessage(this, kBoxMaskAll) != 0) return false;
    return true;
}

// Decides how a start goes on: the deck and box checks first, then the question for a repeated
// run, then a trial mission with its challenges complete, which skips the cost check, and last the
// cost check itself.
void MissionCheckScene::onTouchStart() {
    playOkSe();
    // Only an idle screen may start, so a second tap cannot send another request while one is
    // under way.
    if (!_controller || _state != STATE_IDLE) return;
    if (!startChecksPass()) return;
    MissionRepeatConfigInfo* repeat = MissionRepeatConfigInfo::shared();
    if (repeat->getAutoRepeatFlg()) {
        // The values are set before getText is called, so the question's text can draw on them.
        ParamList* params = ParamList::shared();
        params->setValue("count", repeat->getRepeatCount());
        params->setValue("useDia", repeat->getMaxUseDiaCount());
        params->setValue("unit", UserUnitInfoList::shared()->getCountFromHomeTypeWithSummoner(true));
        params->setValue("maxUnit", UserTeamInfo::shared()->getMaxUnitCnt());
        params->setValue("item", UserItemInfoList::shared()->getActiveFrame());
        params->setValue("maxItem", UserTeamInfo::shared()->getMaxFrame());
        changeConfirmScene(CONFIRM_REPEAT, getText("QUEST_REPEAT_START_CONFIRM"));
        // This tap ends with the question. A yes goes through confirmAnswerYes and onSceneVisible
        // to StartBattle and does not come back to the cost check below.
        return;
    }
    const MissionMst* mission = _controller->getMission();
    if (GameUtils::isTrialMission(_controller->GetMissionID()) && MissionUtils::isCompleteChallenge(mission)) {
        StartBattle();
        return;
    }
    MissionMst::LackCostInfo lack;
    if (mission) mission->CheckCostToDepartQuest(lack);
    const int dialogId = lackDialogId(lack.kind);
    // False means that no dialog was shown, so the battle starts at once. Otherwise the player's
    // answer to the dialog decides what follows.
    if (!MissionUtils::DisplayDialogToLackCost(this, dialogId, lack.kind, lack.title, lack.message)) StartBattle();
}

// Sends the start request. It is reached from the start button, from a confirmed dialog, from a
// repeated run and after a good refill, so it repeats none of onTouchStart's checks.
void MissionCheckScene::StartBattle() {
    if (!_controller) return;
    UserState* state = UserState::shared();
    const int missionId = _controller->GetMissionID();
    // Marks the present boost choices as this mission's, which is what initialize compares on the
    // next entry.
    state->setBoostItemMissionID(missionId);
    state->setLastMissionID(missionId);
    state->noReinforcementCount = 0;
    MissionStartRequest* request = MissionStartScene::StartRequestMissionStartProcess(
        this, _controller->getDeckFunctionType(), _controller->getItemFunctionType());
    setUseConnectScene(true);
    // Cleared before sending, so that updateEvent cannot take the good answer of an earlier
    // request for this one.
    _lastAnswerGood = false;
    accessPhp(request, true);
    _state = STATE_STARTING;
    // Swallows taps while the answer is awaited. It comes down on a refusal or when the scene goes
    // out of sight.
    putUpMask();
    ENGINE_LOGI(kTag, "mission %d: start request sent", missionId);
}

// Buys action points and lets updateEvent start the battle once the answer is good. Owning exactly
// the price is enough; with less, a dialog is shown and no request is sent.
void MissionCheckScene::refill() {
    const int price = DefineMstList::shared()->getRecoverActionPointDiaCnt();
    if (UserDiamondInfoList::shared()->getDiaCnt() < price) {
        changeConfirmScene(CONFIRM_DIA_SHORT, getText("MISSION_SELECT_SHORTAGE_KORVCOIN_TITLE"),
                           getText("MISSION_SELECT_SHORTAGE_KORVCOIN_TEXT"), true);
        return;
    }
    // ShopUseRequest is made without arguments, so the kind of use and the price are left in
    // ShopUseInfo beforehand.
    ShopUseInfo* use = ShopUseInfo::shared();
    use->setUseType(REFILL_USE_KIND);
    use->setAmount(price);
    use->setSubAmount(0);
    setUseConnectScene(true);
    _lastAnswerGood = false;
    accessPhp(new ShopUseRequest(), true);
    _state = STATE_REFILLING;
}

void MissionCheckScene::putUpMask() {
    // A mask that is already up is kept, so there is one at most and a single takeDownMask removes
    // it.
    if (_mask) return;
    _mask = setMask("connection", MASK_LAYER, 0, 0, static_cast<float>(getScreenWidth()),
                    static_cast<float>(getScreenHeight()), 0, Color3B(0, 0, 0), 0);
    // An empty tap still swallows the touch, which is the mask's whole purpose here.
    onTap(_mask, nullptr);
}

void MissionCheckScene::takeDownMask() {
    // Called both after a refused answer and on leaving the scene, so finding no mask is normal.
    if (!_mask) return;
    removeMask("connection");
    _mask = nullptr;
}

bool MissionCheckScene::checkConnectResult() {
    MessageState* message = MessageState::shared();
    // The title is replaced before the base class deals with the answer, so the message already
    // carries it by then.
    if (_state == STATE_STARTING && message->exist() && message->getCmd() == kStartErrorCommand)
        message->setTitle(getText(kErrorTitle));
    // Stored for updateEvent, which moves the state on after a good answer. On that path the mask
    // stays up.
    _lastAnswerGood = GameScene::checkConnectResult();
    if (!_lastAnswerGood) {
        takeDownMask();
        // A refused start or refill leaves its notice up; the screen is editable again.
        if (_state == STATE_STARTING || _state == STATE_REFILLING) _state = STATE_IDLE;
    }
    return _lastAnswerGood;
}

// Leaves for the battle once the start was accepted, either directly or by way of a story event
// that belongs to this mission.
void MissionCheckScene::handOver() {
    stopBgm();
    playSeJingle(START_JINGLE);
    auto* start = new MissionStartScene();
    start->setParam(_controller->getDeckFunctionType(), _controller->getItemFunctionType(), true);
    const int missionId = _controller->GetMissionID();
    const std::string key = std::to_string(missionId);
    const int scenarioId = ScenarioMstList::shared()->getScenarioID(EVENT_TYPE, key, EVENT_TIMING, 0);
    // Set before the scene changes: updateEvent has no case for this state, so a further call
    // cannot hand over twice.
    _state = STATE_HANDED_OVER;
    if (scenarioId > 0) {
        BaseEventScene::CParam event;
        event.scenarioID = scenarioId;
        event.scenarioType = EVENT_TYPE;
        event.timing = EVENT_TIMING;
        event.scriptFile = ScenarioMstList::shared()->getScriptFileName(scenarioId);
        event.scenarioKey = key;
        // The start scene goes into the event's list instead of being shown now, so that it can
        // follow the event.
        event.sceneList.emplace_back(start);
        changeScene(AreaEventScene::create(event));
        return;
    }
    changeScene(start);
}

// ---------------------------------------------------------------- frames

bool MissionCheckScene::isPopDownOpen() const { return _partyDecks && _partyDecks->IsPopDownWndOfMainDispDeck(); }

// Still means no finger dragging, no speed left and no snapping under way. Only then is the active
// page taken as the player's choice.
bool MissionCheckScene::isItemListStill() const {
    return _itemList && !_itemDragged && _itemList->getAccel() == 0 && !_itemList->isSnapping();
}

int MissionCheckScene::getActiveItemPage() const { return _itemList ? _itemList->getActiveIndex() : -1; }

// Hides and disables the parts that the open pop-down of the party strip would cover, and brings
// all of them back when it closes.
void MissionCheckScene::updateLayering() {
    if (!isPopDownOpen()) {
        setLayerActive(CHALLENGE_LAYER, ITEM_CONTROL_LAYER, true);
        setLayerVisible(CHALLENGE_LAYER, ITEM_CONTROL_LAYER, true);
        return;
    }
    const LayoutCache* area = getCacheLayout("party_area");
    const LayoutCache* edit = getCacheLayout("item_edit_btn");
    const LayoutCache* challenge = getCacheLayout("challenge_area");
    if (!area) return;
    // An open pop-down implies that _partyDecks exists, so it is used here untested. A strip at
    // 200 that is 120 high and stretched by 180 ends at 500: an item button at 480 is covered and
    // its layers go, while a challenge panel at 560 stays.
    const float bottom = area->rect.origin.y + _partyDecks->getContentSize().height +
                         _partyDecks->GetStretchinHeightOfBGPlateOfMainDispDeck();
    // A missing rectangle counts as covered, so its layers are hidden for as long as the pop-down
    // is open.
    const bool items = edit && bottom <= edit->rect.origin.y;
    const bool lower = challenge && bottom <= challenge->rect.origin.y;
    setLayerActive(ITEM_NAME_LAYER, ITEM_CONTROL_LAYER, items);
    setLayerVisible(ITEM_NAME_LAYER, ITEM_CONTROL_LAYER, items);
    setLayerActive(CHALLENGE_LAYER, BOOST_LAYER, lower);
    setLayerVisible(CHALLENGE_LAYER, BOOST_LAYER, lower);
}

void MissionCheckScene::updateItemList() {
    if (!_itemList) return;
    _itemList->update();
    const int active = _itemList->getActiveIndex();
    // The dots follow the list even while it moves; the name and the stored deck below wait until
    // it rests.
    for (size_t i = 0; i < _dotsOn.size(); ++i) {
        const bool on = static_cast<int>(i) == active;
        if (_dotsOn[i]) _dotsOn[i]->setVisible(on);
        if (_dotsOff[i]) _dotsOff[i]->setVisible(!on);
    }
    // Keeps pages that are merely passed from being stored: a scroll from deck 0 to deck 2 does
    // not make deck 1 active on the way.
    if (!isItemListStill()) return;
    const int itemType = _controller->getItemFunctionType();
    if (_itemName) {
        const std::string name = _controller->GetItemDeckName(itemType, active);
        // Compared with the text on display, so the label is changed only when the name differs
        // and not on each call.
        if (name != _itemNameText) {
            _itemName->changeString(name);
            _itemNameText = name;
        }
    }
    // buildItemDeckPart reads this number back, so the list opens on the same deck next time.
    UserActualInfoList::shared()->setActiveItemDeckNum(active, itemType);
}

void MissionCheckScene::updateEvent() {
    if (!_controller) return;
    // Done before the state is looked at, so the idle case below already works with the new strip.
    if (_autoPartyPending) buildAutoParty();
    switch (_state) {
        case STATE_IDLE:
            if (_partyDecks) {
                _partyDecks->Update();
                // Carries the deck on display into the controller, where startChecksPass and
                // buildAutoParty read it.
                _controller->SetActiveDeckNum(_partyDecks->GetDeckNumOfMainDispIndex());
                updateLayering();
            }
            updateItemList();
            break;
        case STATE_REFILLING:
            // A good refill leads straight into the start without a further tap; otherwise the
            // screen becomes idle again.
            if (_lastAnswerGood) StartBattle();
            else _state = STATE_IDLE;
            break;
        case STATE_STARTING:
            // Without a good answer the state is left alone here; checkConnectResult or noticeOK
            // sets it back to idle.
            if (_lastAnswerGood) handOver();
            break;
        default: break;
    }
}

void MissionCheckScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (_partyDecks) {
        _partyDecks->setSkipNextTap(false);
        // Units may have changed while another scene was in front, so their icons are made again.
        _partyDecks->ReBuildUIOfUnitIcon();
    }
    showHeader(HFControllBase::KEEP, true);
    showFooter(HFControllBase::NONE, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    if (_repeatStart) {
        // Cleared before the start, so that one yes gives one start even if the scene becomes
        // visible again.
        _repeatStart = false;
        StartBattle();
    }
}

void MissionCheckScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    takeDownMask();
    // Undoes the controller's function type in UserState when the scene goes out of sight.
    if (_controller) _controller->RestoreUserStateFunctionType();
}

// ---------------------------------------------------------------- answers

void MissionCheckScene::confirmAnswerYes(int id) {
    switch (id) {
        // Only noted here: the start waits for onSceneVisible, when this scene is back in front
        // after the question.
        case CONFIRM_REPEAT: _repeatStart = true; break;
        case CONFIRM_CHALLENGE_LIMIT: StartBattle(); break;
        case CONFIRM_REFILL: refill(); break;
        // Premium currency short: nothing is bought here; the screen stays as it was.
        case CONFIRM_DIA_SHORT: break;
        default: break;
    }
}

// A no changes nothing, since the questions are asked without leaving the idle state.
void MissionCheckScene::confirmAnswerNo(int) {}

void MissionCheckScene::noticeOK(int id) {
    // This notice ends here and is not passed on to the base class.
    if (id == NOTICE_CANNOT_DEPART) return;
    if (_state == STATE_STARTING) _state = STATE_IDLE;
    GameScene::noticeOK(id);
}

// ---------------------------------------------------------------- touches

bool MissionCheckScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    // The starting point for the first move; defaultTouchMoved is given the previous position
    // along with the touch.
    _lastTouch = touch->getLocationInView();
    return true;
}

void MissionCheckScene::onTouchMoved(Touch* touch, Event* event) {
    GameScene::onTouchMoved(touch, event);
    const Vec2 now = touch->getLocationInView();
    const LayoutCache* area = getCacheLayout("item_area");
    // A drag can begin only inside item_area, on a list at rest and with the pop-down closed. Once
    // begun, the branch below keeps it going even when the finger leaves the area.
    if (_itemList && !isPopDownOpen() && area && GameUtils::isTouchRect(touch, area) &&
        _itemList->getAccel() == 0 && !_itemList->isSnapping()) {
        _itemDragged = true;
        _itemList->defaultTouchMoved(touch, ITEM_SCROLL_SPEED, _lastTouch);
    } else if (_itemDragged && _itemList) {
        _itemList->defaultTouchMoved(touch, ITEM_SCROLL_SPEED, _lastTouch);
    }
    // Updated last, because the list needs the previous position during the calls above.
    _lastTouch = now;
}

// Treats a release as a tap on an item slot or on the challenge panel, and only while idle. The
// slot is tested first and returns, so one tap opens one scene at most.
void MissionCheckScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!_controller || _state != STATE_IDLE) return;
    GameLayer* items = getLayer(ITEM_LIST_LAYER);
    // _itemDragged is cleared in onTouchEnded2 and not here, so the release at the end of a drag
    // is not mistaken for a tap on a slot.
    if (_itemList && !_itemDragged && _itemList->getAccel() == 0 && !_itemList->isSnapping() && items &&
        items->isActive()) {
        const int page = _itemList->getActiveIndex();
        for (int s = 0; s < ITEM_SLOT_COUNT; ++s) {
            if (!isTouchTag(touch, ITEM_LIST_LAYER, ITEM_TAG_BASE + 10 * page + s)) continue;
            touchItemEdit();
            return;
        }
    }
    GameLayer* challenges = getLayer(CHALLENGE_LAYER);
    const bool hit = isTouchTag(touch, CHALLENGE_LAYER, CHALLENGE_TAG) ||
                     GameUtils::isTouchRect(touch, getCacheLayout("challenge_area"));
    // The panel's rectangle may exist without any challenge, and the pop-down may have switched
    // its layer off; in both cases the tap is ignored.
    if (hit && _controller->IsExistMissionChallenge() && challenges && challenges->isActive()) {
        playOkSe();
        _controller->ChangeSceneMissionRequirementScene(this, REQUIREMENT_KIND);
    }
}

void MissionCheckScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    // The list is told of each release, dragged or not; the sound below is kept for real drags.
    if (_itemList) _itemList->touchEnded();
    if (_itemDragged) {
        playSe(SCROLL_SE, true);
        _itemDragged = false;
    }
}

bool MissionCheckScene::touchBackPressed() {
    // Going back gives up the mission, so its repeat settings are initialised again. Trips to the
    // editors do not pass through here and keep them.
    MissionRepeatConfigInfo::shared()->init();
    return GameScene::touchBackPressed();
}
