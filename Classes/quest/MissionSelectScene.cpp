/*
 * Lists the missions of the last dungeon kept in UserState and takes a touched plate through to
 * departure. A touch passes the box check, becomes _chosen and goes on to the cost check; if no
 * dialog opens, selectMission picks the next scene at once, otherwise the player's answer is
 * looked up in kAnswers. Answers that need a later moment leave a flag or a dialog id, which
 * updateEvent or onSceneVisible picks up. _chosen blocks further plate touches until it is
 * cleared, so a path that stays on this screen has to let it go.
 */
#include "quest/MissionSelectScene.h"

#include <functional>
#include <string>

#include "scene/FooterFit.h"
#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "master/AreaMst.h"
#include "master/DefineMst.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"
#include "player/MessageState.h"
#include "player/ShopInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "protocol/request/FriendShopRequests.h"
#include "quest/AreaEventScene.h"
#include "quest/DualPartyEditScene.h"
#include "quest/MissionCheckScene.h"
#include "quest/MissionUtils.h"
#include "quest/ReinforcementSelectScene.h"
#include "quest/UIPartsMissionSelectionPlate.h"
#include "rules/GameUtils.h"
#include "rules/TutorialManager.h"
#include "scene/PossessionLimitUtils.h"
#include "scene/SceneUtils.h"
#include "script/BaseEventScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/HFControll.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

constexpr const char* kTag = "MissionSelect";
constexpr int kAreaEventType = 1;
constexpr int kMissionEventType = 2;
constexpr int kMiniGameEventType = 4;
constexpr int kMiniGameMissionKind = 2;
constexpr int kEventTiming = 1;
constexpr int kFriendFrameConditionParty = 1;
constexpr float kFirstItemDown = 4;
constexpr int kScrollType = 1;
constexpr int kStoryDungeonDispType = 2;

// A dungeon of story display type goes back to the story list unless its
// parent is one of these area types, whose maps hold it.
bool parentKeepsDungeonMap(int areaType) {
    return areaType == 3 || areaType == 4 || areaType == 6 || areaType == 7;
}

struct LackRow {
    int kind;
    int dialogId;
};
// Maps the lack kind reported by the departure check to the dialog that answers it. A kind without
// a row gives 0 in lackDialogId.
const LackRow kLackDialogs[] = {
    {1, MissionSelectScene::DIALOG_CHALLENGE_LIMIT},
    {2, MissionSelectScene::DIALOG_COST_NOTICE},
    {3, MissionSelectScene::DIALOG_DIA_SHORT},
    {4, MissionSelectScene::DIALOG_REFILL},
};

// The key travels as decimal text, and nextSceneId names the scene that follows the story, so the
// caller decides here where the player lands afterwards.
BaseEventScene::CParam eventBlock(int type, int key, int nextSceneId) {
    BaseEventScene::CParam block;
    block.scenarioType = type;
    block.scenarioKey = std::to_string(key);
    block.timing = kEventTiming;
    block.nextSceneID = nextSceneId;
    return block;
}

}  // namespace

// ---------------------------------------------------------------- the answers as one table

namespace {

enum class Answer {
    NONE,
    CLEAR,            // the choice is let go
    REMEMBER_BOX,     // the box extension opens when the screen shows again
    LEAVE_FOR_UNITS,  // the unit menu, to make room
    LEAVE_FOR_ITEMS,  // the storage, to make room
    REFILL,
    SELECT_NEXT_FRAME,
};

// One row gives both answers of a dialog, so a new dialog id needs a row here or its Yes and No do
// nothing.
struct AnswerRow {
    int id;
    Answer yes;
    Answer no;
};

// Yes on 102 (premium currency short) lets the choice go as No does: a
// choice held with no dialog open would swallow every later plate touch.
const AnswerRow kAnswers[] = {
    {MissionSelectScene::DIALOG_UNIT_BOX, Answer::REMEMBER_BOX, Answer::LEAVE_FOR_UNITS},
    {MissionSelectScene::DIALOG_ITEM_BOX, Answer::REMEMBER_BOX, Answer::LEAVE_FOR_ITEMS},
    {MissionSelectScene::DIALOG_DIA_SHORT, Answer::CLEAR, Answer::CLEAR},
    {MissionSelectScene::DIALOG_REFILL, Answer::REFILL, Answer::CLEAR},
    {MissionSelectScene::DIALOG_CHALLENGE_LIMIT, Answer::SELECT_NEXT_FRAME, Answer::CLEAR},
    {0, Answer::CLEAR, Answer::CLEAR},
};

// Id 0 has a row of its own and clears the choice; nullptr means an id this screen does not
// handle, and both callers then return without acting.
const AnswerRow* answerRow(int id) {
    for (const AnswerRow& row : kAnswers) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

}  // namespace

// The dungeon id travels through UserState, not through the new object: initialize() reads it back
// from there. Passing 0 therefore opens the dungeon that was last recorded.
MissionSelectScene* MissionSelectScene::Create(int dungeonId) {
    if (dungeonId != 0) UserState::shared()->setLastDungeonID(dungeonId);
    return new MissionSelectScene();
}

MissionSelectScene::MissionSelectScene() : GameScene(LayerManager::LAYER_SUB_HEADER) {
    setName("MissionSelectScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(DUNGEON_SELECT_SCENE_ID);
}

MissionSelectScene::~MissionSelectScene() = default;

int MissionSelectScene::lackDialogId(int lackKind) {
    for (const LackRow& row : kLackDialogs) {
        if (row.kind == lackKind) return row.dialogId;
    }
    return 0;
}

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), which gives one per
// character. For example, nine characters of three bytes each are 27 bytes but count as 9, so the
// short plate is used; a tenth character switches to the long one.
bool MissionSelectScene::usesLongSubHeader(const std::string& name) {
    int characters = 0;
    for (unsigned char c : name) {
        if ((c & 0xC0) != 0x80) ++characters;
    }
    return characters >= LONG_NAME_CHARACTERS;
}

// ---------------------------------------------------------------- entering

void MissionSelectScene::initialize() {
    // The temporary decks, party indexes and helper data are shared state that may remain from an
    // earlier departure, so they are emptied before a new mission can be chosen.
    UserPartyDeckList::shared()->RemovePartyInfoListOfFunctionTypeTemporary();
    UserMissionInfo* run = UserMissionInfo::shared();
    run->ClearPartyIndexList();
    run->ClearReinUserInfo();

    const int dungeonId = UserState::shared()->getLastDungeonID();
    _dungeon = AreaMstList::shared()->getObject(dungeonId);
    loadMissions();
    // This test has to come before eventCheck(), which reads _dungeon without a null check.
    if (!_dungeon || _missions.empty()) {
        ENGINE_LOGW(kTag, "dungeon %d has %s: back home", dungeonId, _dungeon ? "no missions" : "no record");
        setBackSceneID(HOME_SCENE_ID);
        changeScene(HOME_SCENE_ID);
        return;
    }
    // When a story or the tutorial takes over, no layout is loaded and no list is drawn.
    // _eventStarted then keeps initSubHeader, updateEvent and onSceneVisible from working on the
    // half-built screen.
    if (eventCheck()) return;

    clearWorkLayer();
    GameUtils::groupBindCpk("area");
    GameUtils::groupBindCpk("ui");
    loadSpriteFrame("quest.plist", "quest.png");
    loadLayout(LAYOUT);
    loadLayout(PLATE_LAYOUT);
    // Laid for the tall design: on a shorter one the list ends at its footer.
    endControlsAt(*this, footerTop(), {"scroll_area", "clip_area", "scroll_bar"});
    if (GameSprite* background = MissionUtils::getDungeonBaseSprite(dungeonId)) setBaseLayer(background);
    // drawMissionList() restores the stored scroll position, so the old one is dropped first and a
    // new entry does not open where the last visit ended. The timed refresh stores the position
    // again before it redraws.
    UserState::shared()->removeScrollPosition(SCENE_ID);
    drawMissionList();
    if (_dungeon->getBgmID() > 0) playBgm(_dungeon->getBgmID());
}

void MissionSelectScene::loadMissions() {
    _missions.clear();
    if (!_dungeon) return;
    MissionMstList* list = MissionMstList::shared();
    _missions = list->getMissionListWithAreaID(_dungeon->getAreaID());
    list->SortDispOrder(_missions, false);
}

bool MissionSelectScene::eventCheck() {
    _eventStarted = false;
    // The dungeon story names this scene as its successor. Without this test, coming back from it
    // would find the same script and start it again.
    if (isReturnFromEvent()) return false;
    TutorialManager* tutorial = TutorialManager::shared();
    // The unfinished opening takes precedence over the dungeon's own story.
    if (!tutorial->isEndOpening()) {
        _eventStarted = true;
        setWorkLayerSlideFlg(false);
        changeSceneWithFadeBlack(tutorial->getTutorialMainScene());
        showHeader(HFControllBase::NONE, false);
        showFooter(HFControllBase::NONE, false);
        fadeOutBgm(BGM_FADE_SECONDS);
        return true;
    }
    BaseEventScene::CParam block = eventBlock(kAreaEventType, _dungeon->getAreaID(), SCENE_ID);
    if (!BaseEventScene::isExistScript(block)) return false;
    showHeader(HFControllBase::NONE, false);
    showFooter(HFControllBase::NONE, false);
    _eventStarted = true;
    GameScene* story = AreaEventScene::create(block);
    setWorkLayerSlideFlg(false);
    changeSceneWithFadeBlack(story);
    fadeOutBgm(BGM_FADE_SECONDS);
    return true;
}

void MissionSelectScene::initSubHeader() {
    GameScene::initSubHeader();
    if (_eventStarted) return;
    if (!_dungeon) {
        setBackSceneID(HOME_SCENE_ID);
        return;
    }
    const std::string& name = _dungeon->getName();
    if (usesLongSubHeader(name)) setSubHeaderLong(name);
    else setSubHeaderShort(name);
    setSubHeaderSlideFlg(true);
    int back = DUNGEON_SELECT_SCENE_ID;
    // For a story dungeon the parent area decides the way back: parent type 3 keeps 15200, while
    // type 5 or a parent without a record gives 16505.
    if (_dungeon->getDispType() == kStoryDungeonDispType) {
        const AreaMst* parent = AreaMstList::shared()->getObject(_dungeon->getParentAreaID());
        if (!parent || !parentKeepsDungeonMap(parent->getAreaType())) back = STORY_DUNGEON_BACK_SCENE_ID;
    }
    setBackSceneID(back);
}

// ---------------------------------------------------------------- the list

void MissionSelectScene::drawMissionList() {
    // Rebuilds the list from nothing, as it runs both on entry and on each refresh. _listShown
    // stays false if an item rectangle is lacking, and that also stops the timed refresh in
    // updateEvent.
    clearLayer(LIST_LAYER);
    clearLayer(SCROLL_LAYER);
    removeUICacheList();
    _plates.clear();
    _listShown = false;
    const LayoutCache* first = getCacheLayout("first_list_item");
    const LayoutCache* frame = getCacheLayout("quest_frame_base");
    const LayoutCache* space = getCacheLayout("space_with_item");
    if (!first || !frame || !space) {
        ENGINE_LOGW(kTag, "the list layout lacks its item rectangles: no list drawn");
        return;
    }
    const float x = first->rect.origin.x;
    float y = first->rect.origin.y + kFirstItemDown;
    float height = 0;
    LayerManager* layers = LayerManager::getInstance();
    for (MissionMst* mission : _missions) {
        UserClearMissionInfo* record = UserClearMissionInfoList::shared()->getObject(mission->getMissionID());
        UIPartsMissionSelectionPlate* plate =
            UIPartsMissionSelectionPlate::Create(this, mission, record, PLATE_BASE_LAYER);
        if (!plate) continue;
        plate->BuildUI();
        plate->setPositionUI(x, y);
        auto* touch = new TouchComponent();
        if (autoreleasedIf(touch, touch->init())) {
            touch->setSwallowTouches(false);
            // The closure holds its own reference to the mission because loadMissions() empties
            // _missions on refresh. The plate is captured as a plain pointer; the touch component
            // is attached to the plate or its background, and a counted reference there would form
            // a cycle.
            RefPtr<MissionMst> held(mission);
            touch->onTap = [this, held, plate] { onTouchPlate(held.get(), plate); };
            if (GameSprite* background = plate->getBackground()) background->addComponent(touch);
            else plate->addComponent(touch);
        }
        layers->addChild(LIST_LAYER, plate);
        _plates.pushBack(plate);
        // A plate without a size of its own stands as high as its frame.
        const float plateHeight =
            plate->getContentSize().height > 0 ? plate->getContentSize().height : frame->rect.size.height;
        // Each plate is followed by a gap, the last one included. With three plates of height 100
        // and a gap of 10, they start at offsets 0, 110 and 220, and the scroll height is 330.
        const float advance = plateHeight + space->rect.size.height;
        y += advance;
        height += advance;
    }
    _listHeight = height;
    // Set before the scroll rectangles are checked: a layout without them still shows its plates
    // and is refreshed, but gets no scroller.
    _listShown = true;
    const LayoutCache* bar = getCacheLayout("scroll_bar");
    const LayoutCache* area = getCacheLayout("scroll_area");
    const LayoutCache* clip = getCacheLayout("clip_area");
    if (!bar || !area || !clip) return;
    LayerScrollCreater::Type type;
    type.kind = kScrollType;
    LayerScrollCreater::CreateLayerScroll(getLayer(LIST_LAYER), getLayer(SCROLL_LAYER), area->rect, bar->rect,
                                          clip->rect, static_cast<int>(height), type);
    if (GameLayer* list = getLayer(LIST_LAYER))
        list->setScrollPosition(UserState::shared()->getScrollPosition(SCENE_ID));
}

// ---------------------------------------------------------------- touches and checks

void MissionSelectScene::onTouchPlate(MissionMst* mission, UIPartsMissionSelectionPlate*) {
    playOkSe();
    // The box check runs before the mission is stored, so its dialogs open with nothing chosen and
    // the plate can be touched again afterwards.
    if (PossessionLimitUtils::checkLimitOverAndDisplayMessage(this, PossessionLimitUtils::BIT_ALL) != 0) return;
    // _chosen doubles as a lock: while one mission is being checked or has a dialog open, a touch
    // on another plate ends here.
    if (_chosen || !mission) return;
    _chosen = mission;
    setSlideDelay(SLIDE_OUT_DELAY);
    UserState::shared()->noReinforcementCount = 0;
    checkCost();
}

// Needs _chosen to be set. When DisplayDialogToLackCost returns false, the departure goes on at
// once; otherwise the choice is kept until the dialog's answer comes back through
// confirmAnswerYes, confirmAnswerNo or noticeOK.
void MissionSelectScene::checkCost() {
    MissionMst::LackCostInfo lack;
    _chosen->CheckCostToDepartQuest(lack);
    const int dialogId = lackDialogId(lack.kind);
    if (!MissionUtils::DisplayDialogToLackCost(this, dialogId, lack.kind, lack.title, lack.message)) selectMission();
}

// Tries the ways onward in a fixed order: story, two-party editor, mission check, then helper
// choice. The first that applies wins, so a mission with a story goes there even if it also needs
// two parties. The mission id is recorded first because later scenes, such as MissionStartScene,
// read it from UserState.
void MissionSelectScene::selectMission() {
    if (!_chosen) return;
    const int missionId = _chosen->getMissionID();
    UserState::shared()->setLastMissionID(missionId);
    const bool miniGame = _chosen->getMissionType() == kMiniGameMissionKind;
    BaseEventScene::CParam block =
        eventBlock(miniGame ? kMiniGameEventType : kMissionEventType, missionId, HELPER_SELECT_SCENE_ID);
    // A story found here goes on to the helper choice (13000), for a mini-game as for a plain
    // mission. Only the second lookup below names this list as the scene to follow.
    bool story = BaseEventScene::isExistScript(block);
    if (!story && miniGame) {
        // A mini-game told by its plain mission story comes back to this list.
        block = eventBlock(kMissionEventType, missionId, SCENE_ID);
        story = BaseEventScene::isExistScript(block);
    }
    if (story) {
        GameScene* scene = AreaEventScene::create(block);
        fadeOutBgm(BGM_FADE_SECONDS);
        changeScene(scene);
        return;
    }
    if (MissionDeckTermsMstList::shared()->IsNeedDualPartyEditMission(missionId)) {
        changeScene(DualPartyEditScene::Create(SCENE_ID));
        return;
    }
    RefVector<MissionDeckMst> frames;
    MissionDeckMstList* decks = MissionDeckMstList::shared();
    decks->MakeMissionDeckMstListByMissionID(frames, missionId, kFriendFrameConditionParty);
    int before = -1;
    if (decks->IsAddConditionFriendFrame(frames, before)) {
        changeScene(MissionCheckScene::Create(SCENE_ID));
        return;
    }
    changeScene(ReinforcementSelectScene::Create(SCENE_ID, 1));
}

// Reached by Yes on dialog 103. If the currency is short, dialog 102 opens and both of its answers
// clear the choice. Otherwise the request is sent and _chosen stays set, so that updateEvent can
// carry on with the same mission once the connection has ended.
void MissionSelectScene::recoverStamina() {
    const int price = DefineMstList::shared()->getRecoverActionPointDiaCnt();
    if (UserDiamondInfoList::shared()->getDiaCnt() < price) {
        changeConfirmScene(DIALOG_DIA_SHORT, getText("MISSION_SELECT_SHORTAGE_KORVCOIN_TITLE"),
                           getText("MISSION_SELECT_SHORTAGE_KORVCOIN_TEXT"), true);
        return;
    }
    ShopUseInfo* use = ShopUseInfo::shared();
    use->setUseType(REFILL_USE_KIND);
    use->setAmount(price);
    use->setSubAmount(0);
    setUseConnectScene(true);
    accessPhp(new ShopUseRequest(), true);
    _proceedAfterRefill = true;
}

void MissionSelectScene::clearChoice() { _chosen = nullptr; }

void MissionSelectScene::leaveForBox(int sceneId) {
    clearChoice();
    UserState* state = UserState::shared();
    if (_dungeon) state->setLastDungeonID(_dungeon->getAreaID());
    // Sets the dungeon list, not this mission list, as the return scene for the menu about to
    // open.
    state->returnSceneID = DUNGEON_SELECT_SCENE_ID;
    changeSceneWithFadeBlack(sceneId);
}

// ---------------------------------------------------------------- answers

namespace {

// A free function cannot reach the scene's private members, so the caller passes each action as a
// callback, and at most one of them runs per answer.
void runAnswer(Answer answer, int id, const std::function<void()>& clear, const std::function<void(int)>& remember,
               const std::function<void(int)>& leave, const std::function<void()>& refill,
               const std::function<void()>& selectNext) {
    switch (answer) {
        case Answer::NONE: break;
        case Answer::CLEAR: clear(); break;
        case Answer::REMEMBER_BOX: remember(id); break;
        case Answer::LEAVE_FOR_UNITS: leave(MissionSelectScene::UNIT_TOP_SCENE_ID); break;
        case Answer::LEAVE_FOR_ITEMS: leave(MissionSelectScene::STORAGE_SCENE_ID); break;
        case Answer::REFILL: refill(); break;
        case Answer::SELECT_NEXT_FRAME: selectNext(); break;
    }
}

}  // namespace

void MissionSelectScene::confirmAnswerYes(int id) {
    const AnswerRow* row = answerRow(id);
    if (!row) return;
    runAnswer(
        row->yes, id, [this] { clearChoice(); }, [this](int box) { _pendingBoxDialog = box; },
        [this](int scene) { leaveForBox(scene); }, [this] { recoverStamina(); },
        [this] { _proceedAfterConfirm = true; });
}

// Offers the same actions as the Yes side but reads the other column: No on 100 leaves for the
// unit menu (2000), and No on 101 for the storage (8000).
void MissionSelectScene::confirmAnswerNo(int id) {
    const AnswerRow* row = answerRow(id);
    if (!row) return;
    runAnswer(
        row->no, id, [this] { clearChoice(); }, [this](int box) { _pendingBoxDialog = box; },
        [this](int scene) { leaveForBox(scene); }, [this] { recoverStamina(); },
        [this] { _proceedAfterConfirm = true; });
}

void MissionSelectScene::noticeOK(int id) {
    if (id == MessageState::NOTICE_BACK) {
        playOkSe();
        changeScene(SCENE_ID);
        return;
    }
    // These notices offer only an OK, so closing one has to release the choice, or the plates
    // would stay locked.
    if (id == DIALOG_COST_NOTICE || id == 0) {
        clearChoice();
        return;
    }
    GameScene::noticeOK(id);
}

// ---------------------------------------------------------------- frames and visibility

bool MissionSelectScene::checkConnectResult() {
    _lastRequestGood = GameScene::checkConnectResult();
    return _lastRequestGood;
}

// Pending work comes before the refresh, and each branch returns. While a refill is unanswered the
// list is therefore not rebuilt and the refresh timer stands still.
void MissionSelectScene::updateEvent() {
    if (_eventStarted) return;
    if (_proceedAfterConfirm) {
        _proceedAfterConfirm = false;
        selectMission();
        return;
    }
    if (_proceedAfterRefill) {
        // Both tests must be false before the result is read; until then _lastRequestGood may
        // still describe an earlier request.
        if (!isConnect() && !isConnecting()) {
            _proceedAfterRefill = false;
            // A refused refill leaves the server's notice; the choice goes with it.
            if (!_lastRequestGood) clearChoice();
            else selectMission();
        }
        return;
    }
    if (!_listShown) return;
    _refreshTimer -= getDeltaTime();
    if (_refreshTimer > 0) return;
    // The position is stored before the redraw because drawMissionList() clears the layer and then
    // scrolls to the stored value, so the player keeps their place.
    if (GameLayer* list = getLayer(LIST_LAYER)) UserState::shared()->setScrollPosition(SCENE_ID, list->getRealPosition());
    loadMissions();
    drawMissionList();
    _refreshTimer = REFRESH_SECONDS;
}

void MissionSelectScene::onSceneVisible() {
    if (_eventStarted) {
        setWorkLayerSlideFlg(false);
        return;
    }
    setWorkLayerSlideFlg(true);
    GameScene::onSceneVisible();
    showHeader(HFControllBase::KEEP, true);
    showFooter(HFControllBase::KEEP, true);
    if (isInitialized() && _pendingBoxDialog != 0) {
        // Dialog 100 leads to the unit box extension (3300) and the other remembered id, 101, to
        // the item box extension (3310).
        const int target = _pendingBoxDialog == DIALOG_UNIT_BOX ? UNIT_BOX_EXTENSION_SCENE_ID : ITEM_BOX_EXTENSION_SCENE_ID;
        // Cleared before the scene change, so coming back here does not open the extension a
        // second time.
        _pendingBoxDialog = 0;
        if (GameScene* extension = SceneUtils::getGameScene(target)) {
            extension->setBackSceneID(SCENE_ID);
            changeScene(extension);
        }
    }
}

void MissionSelectScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    removeMask(1);
}
