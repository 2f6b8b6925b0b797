/*
 * Lists the missions of the latest selected area and takes a tapped one through the possession
 * limit, the cost check and its story to the next scene. A mission that passes goes to
 * SelectMission at once. One that raises a dialog waits in _chosen while confirmAnswerYes records
 * the answer, which updateEvent or onSceneVisible acts on later. The area comes from
 * DimentionInfo, so that must be set before the scene is initialized, and the back button takes
 * the entry off again.
 */
#include "quest/DimentionMissionListScene.h"

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "master/AreaMst.h"
#include "master/DefineMst.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"
#include "player/DimentionInfo.h"
#include "player/ShopInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "protocol/request/FriendShopRequests.h"
#include "quest/AreaEventScene.h"
#include "quest/DualPartyEditScene.h"
#include "quest/MapEventCheck.h"
#include "quest/MissionCheckDimentionScene.h"
#include "quest/MissionUtils.h"
#include "quest/ReinforcementSelectDimentionScene.h"
#include "quest/UIPartsMissionSelectionPlate.h"
#include "rules/GameUtils.h"
#include "rules/ItemUtils.h"
#include "scene/PossessionLimitUtils.h"
#include "scene/SceneUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/HFControll.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

constexpr const char* kTag = "DimentionMissionList";
constexpr int kMissionEventType = 2;
constexpr int kMiniGameEventType = 4;
constexpr int kMiniGameMissionKind = 2;
constexpr int kEventTiming = 1;
constexpr int kFriendFrameConditionParty = 1;
constexpr int kScrollType = 1;
constexpr int kLackKinds = 5;

const char* const kSpriteFrames[][2] = {
    {"gate.plist", "gate.png"},
    {"quest.plist", "quest.png"},
    {"lab.plist", "lab.png"},
    {"colorlabel.plist", "colorlabel.png"},
};

void fillBlock(BaseEventScene::CParam& block, int type, int missionId, int nextSceneId) {
    // Starts from a fresh block, because SelectMission may fill the same one twice and no field of
    // the first try may remain.
    block = BaseEventScene::CParam();
    block.scenarioType = type;
    block.scenarioKey = std::to_string(missionId);
    block.timing = kEventTiming;
    block.nextSceneID = nextSceneId;
}

}  // namespace

// Static, so the way back outlives the scene object and a list rebuilt with Create(0) still knows
// it.
int DimentionMissionListScene::m_snBackSceneID = DimentionMissionListScene::TOP_SCENE_ID;

DimentionMissionListScene* DimentionMissionListScene::Create(int backSceneId) {
    if (backSceneId != 0) {
        UserState::shared()->removeScrollPosition(SCENE_ID);
        m_snBackSceneID = backSceneId;
    }
    return new DimentionMissionListScene(m_snBackSceneID);
}

DimentionMissionListScene::DimentionMissionListScene(int backSceneId) : GameScene(LayerManager::LAYER_SUB_HEADER) {
    setName("DimentionMissionListScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(backSceneId);
}

DimentionMissionListScene::~DimentionMissionListScene() = default;

int DimentionMissionListScene::lackDialogId(int lackKind) {
    // Kind 1 gives 100 (DIALOG_CHALLENGE_LIMIT), 4 gives 103 (DIALOG_REFILL) and 5 gives 104
    // (DIALOG_ITEM_SHORT); 0 or 6 gives 0. confirmAnswerYes switches on these ids, so the base and
    // the constants must change together.
    return lackKind >= 1 && lackKind <= kLackKinds ? DIALOG_BASE + lackKind : 0;
}

bool DimentionMissionListScene::usesLongSubHeader(const std::string& name) {
    int characters = 0;
    for (unsigned char c : name) {
        // Counts UTF-8 characters, not bytes: continuation bytes have 10 as their top bits and are
        // passed over. Ten three-byte characters are 30 bytes but count as 10, which is just long
        // enough; nine are not.
        if ((c & 0xC0) != 0x80) ++characters;
    }
    return characters >= LONG_NAME_CHARACTERS;
}

std::string DimentionMissionListScene::keyLabelOf(int itemId) {
    // Ruled out before the comparisons, since a key id of 0 in the defines would otherwise match.
    if (itemId == 0) return std::string();
    DefineMstList* defines = DefineMstList::shared();
    if (itemId == defines->getItemIDMetalKey()) return METAL_KEY_LABEL;
    if (itemId == defines->getItemIDJewelKey()) return JEWEL_KEY_LABEL;
    return std::string();
}

// ---------------------------------------------------------------- entering

void DimentionMissionListScene::leaveForTop() {
    // Raised before the change, so that onSceneVisible does not show a list that was never built.
    _leftForTop = true;
    setBackSceneID(TOP_SCENE_ID);
    changeScene(TOP_SCENE_ID);
}

void DimentionMissionListScene::initialize() {
    const int areaId = DimentionInfo::shared()->GetLatestSelectAreaID();
    _area = AreaMstList::shared()->getObject(areaId);
    if (!_area) {
        // Nothing to list: the gate is where the player chooses again.
        ENGINE_LOGW(kTag, "dimension area %d is not in the area table: back to the dimension top", areaId);
        leaveForTop();
        return;
    }
    // Checked before anything is loaded; when an event takes over, no missions or plates are made.
    _eventFlg = MapEventCheck::run(this, this, SCENE_ID);
    if (_eventFlg) {
        clearWorkLayer();
        return;
    }
    GameUtils::groupBindCpk("dungeon");
    GameUtils::groupBindCpk("ui");
    // Party and reinforcement data of an earlier choice are cleared here, so they do not carry
    // over into the mission chosen next.
    UserPartyDeckList::shared()->RemovePartyInfoListOfFunctionTypeTemporary();
    UserState::shared()->setLastDungeonID(0);
    UserMissionInfo* run = UserMissionInfo::shared();
    run->ClearPartyIndexList();
    run->ClearReinUserInfo();
    clearWorkLayer();
    setBaseLayerDimentionTop();
    for (const auto& frame : kSpriteFrames) loadSpriteFrame(frame[0], frame[1]);
    // The sprite frames and layouts have to be in place before InitListSprites builds plates and
    // asks for rectangles by name.
    loadLayout(LAYOUT);
    loadLayout(PLATE_LAYOUT);

    MissionMstList* list = MissionMstList::shared();
    _missions = list->getMissionListWithAreaID(areaId);
    list->SortDispOrder(_missions, false);
    // An area with an id of 0 or less leaves the current music alone.
    if (_area->getBgmID() > 0) playBgm(_area->getBgmID());
    InitListSprites();
}

void DimentionMissionListScene::InitListSprites() {
    // Clears the layers, plates and height first, so the list can be built again without doubling.
    // The early return below then leaves an empty list of height 0.
    clearLayer(LIST_LAYER);
    clearLayer(SCROLL_LAYER);
    _plates.clear();
    _listHeight = 0;
    const LayoutCache* first = getCacheLayout("first_list_item");
    const LayoutCache* frame = getCacheLayout("quest_frame_base");
    const LayoutCache* space = getCacheLayout("space_with_item");
    if (!first || !frame || !space) {
        ENGINE_LOGW(kTag, "the list layout lacks its item rectangles: no list drawn");
        return;
    }
    const float x = first->rect.origin.x;
    float y = first->rect.origin.y;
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
        // If init fails, the component is not attached: the plate still shows but does not answer
        // taps.
        if (autoreleasedIf(touch, touch->init())) {
            touch->setSwallowTouches(false);
            // The callback holds a counted reference to the mission, so it stays valid for the
            // tap. The plate is captured bare, because the callback hangs on the plate or its
            // background, and a counted reference would form a cycle that keeps the plate alive.
            RefPtr<MissionMst> held(mission);
            touch->onTap = [this, held, plate] { onTouchMissionPlate(held.get(), plate); };
            if (GameSprite* background = plate->getBackground()) background->addComponent(touch);
            else plate->addComponent(touch);
        }
        layers->addChild(LIST_LAYER, plate);
        _plates.pushBack(plate);
        // A plate that reports no height takes that of the layout's frame, so plates do not pile
        // up. With height 0, a frame of 120 and a space of 10, each plate moves the next one down
        // by 130.
        const float plateHeight =
            plate->getContentSize().height > 0 ? plate->getContentSize().height : frame->rect.size.height;
        const float advance = plateHeight + space->rect.size.height;
        y += advance;
        height += advance;
    }
    _listHeight = height;
    const LayoutCache* area = getCacheLayout("scroll_area");
    const LayoutCache* bar = getCacheLayout("scroll_bar");
    const LayoutCache* clip = getCacheLayout("clip_area");
    // Without these rectangles the plates stay drawn, but they do not scroll and the saved
    // position is not restored.
    if (!area || !bar || !clip) return;
    LayerScrollCreater::Type type;
    type.kind = kScrollType;
    LayerScrollCreater::CreateLayerScroll(getLayer(LIST_LAYER), getLayer(SCROLL_LAYER), area->rect, bar->rect,
                                          clip->rect, static_cast<int>(height), type);
    // Returns the list to where SelectMission saved it; this follows the scroll setup, which the
    // position belongs to.
    if (GameLayer* list = getLayer(LIST_LAYER))
        list->setScrollPosition(UserState::shared()->getScrollPosition(SCENE_ID));
}

void DimentionMissionListScene::initSubHeader() {
    GameScene::initSubHeader();
    if (_eventFlg || !_area) return;
    const std::string& name = _area->getName();
    if (_area->getDispType() == KEY_AREA_DISP_TYPE) {
        // Fetched anew, not taken from the sorted _missions, so the first mission here can differ
        // from the one on the top plate.
        const RefVector<MissionMst> missions = MissionMstList::shared()->getMissionListWithAreaID(_area->getAreaID());
        const MissionMst* first = missions.empty() ? nullptr : missions.front();
        if (first && !first->getCostList().empty()) setSubHeaderUp(name);
        if (first) {
            for (const MissionMst::CostInfo& cost : first->getCostList()) {
                // Costs of other types are passed over, and the first item cost ends the search
                // whether or not it is a key. A stamina cost followed by a key shows the counter;
                // another item followed by a key shows none.
                if (cost.type != MissionUtils::COST_TYPE_ITEM) continue;
                const std::string label = keyLabelOf(cost.id);
                if (!label.empty()) {
                    _keyLabel = label;
                    _keyCount = ItemUtils::getItemHaveCount(MissionUtils::COST_TYPE_ITEM, cost.id);
                    setSubHeaderPossession(label, _keyCount, _keyCount + 1, 1, POSSESSION_RIGHT);
                }
                break;
            }
        }
    } else if (usesLongSubHeader(name)) {
        setSubHeaderLong(name);
    } else {
        setSubHeaderShort(name);
    }
    setSubHeaderSlideFlg(true);
}

void DimentionMissionListScene::onSceneVisible() {
    // In both cases another scene is taking over, so the list does not slide in and the base call
    // is skipped.
    if (_eventFlg || _leftForTop) {
        setWorkLayerSlideFlg(false);
        return;
    }
    if (isInitialized() && _confirmResult == DIALOG_ITEM_SHORT) {
        // Cleared before leaving, so coming back from the shop shows the list and does not open
        // the shop again. If no shop is registered, the list is shown as usual.
        _confirmResult = -1;
        if (GameScene* shop = SceneUtils::getGameScene(ITEM_SHOP_SCENE_ID)) {
            shop->setBackSceneID(SCENE_ID);
            changeScene(shop);
            return;
        }
    }
    setWorkLayerSlideFlg(true);
    GameScene::onSceneVisible();
    showHeader(HFControllBase::KEEP, true);
    showFooter(HFControllBase::KEEP, true);
}

// ---------------------------------------------------------------- choosing

void DimentionMissionListScene::onTouchMissionPlate(MissionMst* mission, UIPartsMissionSelectionPlate*) {
    playOkSe();
    // A non-zero result means that a limit was exceeded, and the tap ends here with no mission
    // chosen.
    if (PossessionLimitUtils::checkLimitOverAndDisplayMessage(this, PossessionLimitUtils::BIT_ALL) != 0) return;
    if (!mission) return;
    // Kept before the cost check, because a dialog is answered later and SelectMission then takes
    // the mission from here.
    _chosen = mission;
    if (IsEntryMission(mission)) SelectMission();
}

bool DimentionMissionListScene::IsEntryMission(MissionMst* mission) {
    if (!mission) return false;
    MissionMst::LackCostInfo lack;
    mission->CheckCostToDepartQuest(lack);
    const int dialogId = lackDialogId(lack.kind);
    return !MissionUtils::DisplayDialogToLackCost(this, dialogId, lack.kind, lack.title, lack.message);
}

void DimentionMissionListScene::SelectMission() {
    if (!_chosen) return;
    const int missionId = _chosen->getMissionID();
    UserState* state = UserState::shared();
    // The mission and scroll position are saved before the branches below, each of which leaves
    // the scene.
    state->setLastMissionID(missionId);
    if (GameLayer* list = getLayer(LIST_LAYER)) state->setScrollPosition(SCENE_ID, list->getRealPosition());

    BaseEventScene::CParam& block = _event.getParam();
    const bool miniGame = _chosen->getMissionType() == kMiniGameMissionKind;
    // isExistScript looks the story up from the block, so the block is filled first. An ordinary
    // mission asks once, under type 2; a mini-game asks under 4 and, if that finds nothing, under
    // 2.
    fillBlock(block, miniGame ? kMiniGameEventType : kMissionEventType, missionId, HELPER_SELECT_SCENE_ID);
    bool story = BaseEventScene::isExistScript(block);
    if (!story && miniGame) {
        // Told by its plain mission story, a mini-game comes back to this list.
        fillBlock(block, kMissionEventType, missionId, SCENE_ID);
        story = BaseEventScene::isExistScript(block);
    }
    // A story takes precedence: the block already names the scene that follows it, so the checks
    // below are not reached.
    if (story) {
        fadeOutBgm(BGM_FADE_SECONDS);
        changeScene(AreaEventScene::create(block));
        return;
    }
    // The first match wins: the two-party edit, then the mission check for an added friend frame
    // condition, and otherwise the helper choice.
    if (MissionDeckTermsMstList::shared()->IsNeedDualPartyEditMission(missionId)) {
        changeScene(DualPartyEditScene::Create(SCENE_ID));
        return;
    }
    RefVector<MissionDeckMst> frames;
    MissionDeckMstList* decks = MissionDeckMstList::shared();
    decks->MakeMissionDeckMstListByMissionID(frames, missionId, kFriendFrameConditionParty);
    int before = -1;
    if (decks->IsAddConditionFriendFrame(frames, before)) {
        changeScene(MissionCheckDimentionScene::Create(SCENE_ID));
        return;
    }
    changeScene(ReinforcementSelectDimentionScene::Create(SCENE_ID, 1));
}

// ---------------------------------------------------------------- answers and frames

void DimentionMissionListScene::confirmAnswerYes(int id) {
    // An earlier answer is dropped first, so just the latest one can open the shop.
    _confirmResult = -1;
    switch (id) {
        // Only noted here; the next updateEvent calls SelectMission, without asking for the costs
        // again.
        case DIALOG_CHALLENGE_LIMIT: _proceed = true; break;
        case DIALOG_ITEM_SHORT: _confirmResult = DIALOG_ITEM_SHORT; break;
        case DIALOG_REFILL: {
            ShopUseInfo* use = ShopUseInfo::shared();
            // The request is built without arguments, so the use kind and amounts are put in the
            // shared ShopUseInfo before it is sent.
            use->setUseType(REFILL_USE_KIND);
            use->setAmount(DefineMstList::shared()->getRecoverActionPointDiaCnt());
            use->setSubAmount(0);
            setUseConnectScene(true);
            accessPhp(new ShopUseRequest(), true);
            _recoverySent = true;
            break;
        }
        default: break;
    }
}

bool DimentionMissionListScene::checkConnectResult() {
    // Remembered because updateEvent looks at the outcome later, when the connection has ended.
    _lastRequestGood = GameScene::checkConnectResult();
    return _lastRequestGood;
}

void DimentionMissionListScene::updateEvent() {
    if (_eventFlg) return;
    if (_proceed) {
        // Lowered before the call, so one answer starts the mission once.
        _proceed = false;
        SelectMission();
        return;
    }
    // Waits until no connection is open or under way. The flag drops first, so one refill is acted
    // on once.
    if (_recoverySent && !isConnect() && !isConnecting()) {
        _recoverySent = false;
        // A refused refill leaves the server's notice and no stamina: no start.
        if (_lastRequestGood) SelectMission();
        else _chosen = nullptr;
    }
}

bool DimentionMissionListScene::touchBackPressed() {
    // Popped before the base call, so the scene gone back to finds the previous selection as the
    // latest one.
    DimentionInfo::shared()->PopBackSelectAreaID();
    return GameScene::touchBackPressed();
}
