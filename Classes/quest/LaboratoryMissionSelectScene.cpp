/*
 * Shows the open missions of the area that UserState names as the last dungeon, and carries a tap
 * on one through to the next scene. A tap passes the possession check, then the cost check, and
 * missionStart picks between the two-party edit and the helper list. When the cost check offers a
 * refill, the path pauses: Yes only stores the dialog id, the next onSceneVisible sends the
 * purchase, and checkConnectResult resumes with missionStart. The chosen mission id and the refill
 * flag are the state that links these separate calls.
 */
#include "quest/LaboratoryMissionSelectScene.h"

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "master/AreaMst.h"
#include "master/DefineMst.h"
#include "master/LibraryMst.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"
#include "player/ReinforcementInfo.h"
#include "player/ScheduleInfo.h"
#include "player/ShopInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "protocol/request/FriendShopRequests.h"
#include "quest/DualPartyEditScene.h"
#include "quest/MissionUtils.h"
#include "quest/ReinforcementMyFriendSelectScene.h"
#include "quest/UIPartsMissionSelectionPlate.h"
#include "rules/GameUtils.h"
#include "scene/PossessionLimitUtils.h"
#include "ui/GameSprite.h"
#include "ui/HomeBgView.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

constexpr const char* kTag = "LaboratoryMissionSelect";
constexpr int kScrollType = 1;

struct LackRow {
    int kind;
    int dialogId;
};
// Pairs a lack kind with the dialog whose Yes or No comes back to this scene: kind 3 gives 100,
// kind 4 gives 101. A kind without a row gives 0 from lackDialogId.
constexpr LackRow kLackDialogs[] = {
    {3, LaboratoryMissionSelectScene::DIALOG_DIA_SHORT},
    {4, LaboratoryMissionSelectScene::DIALOG_REFILL},
};

}  // namespace

LaboratoryMissionSelectScene::LaboratoryMissionSelectScene() : GameScene(TOP_LAYER) {
    setName("LaboratoryMissionSelectScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
    // The area is fixed here, so the last dungeon id has to be set before the scene is
    // constructed; LaboratoryTopScene does so in onTouchBanner. Without a record _area is null,
    // and the sub-header, the list and the music are each skipped.
    _area = AreaMstList::shared()->getObject(UserState::shared()->getLastDungeonID());
}

LaboratoryMissionSelectScene::~LaboratoryMissionSelectScene() = default;

int LaboratoryMissionSelectScene::lackDialogId(int lackKind) {
    for (const LackRow& row : kLackDialogs)
        if (row.kind == lackKind) return row.dialogId;
    return 0;
}

// ---------------------------------------------------------------- stages

void LaboratoryMissionSelectScene::initConnect() {
    setUseConnectScene(true);
    FriendReinforcementInfoList* friends = FriendReinforcementInfoList::shared();
    // The friend list is requested only when it is due; otherwise the scene enters with no request
    // from here.
    if (!friends->isNeedUpdate()) return;
    friends->updateLastUpdateTime();
    accessPhp(new FriendListRequest());
}

void LaboratoryMissionSelectScene::initSubHeader() {
    GameScene::initSubHeader();
    if (_area) setSubHeader(_area->getName());
}

void LaboratoryMissionSelectScene::initialize() {
    for (const char* group : {"area", "effectSS"}) GameUtils::groupBindCpk(group);
    // Wait for both groups to be bound before the frames and layouts below are loaded.
    GameUtils::groupBindWait();
    // Temporary parties, party indexes and helper data of an earlier run are dropped here, so that
    // the choice made from this list starts empty.
    UserPartyDeckList::shared()->RemovePartyInfoListOfFunctionTypeTemporary();
    UserMissionInfo* run = UserMissionInfo::shared();
    run->ClearPartyIndexList();
    run->ClearReinUserInfo();
    clearWorkLayer();
    loadSpriteFrame("lab.plist", "lab.png");
    loadSpriteFrame("quest.plist", "quest.png");
    loadLayout(LAYOUT);
    loadLayout(PLATE_LAYOUT);
    drawList();
    showFirstTime();
}

// Builds one plate per open mission from the top down, then sets up the scroll from the summed
// height. It empties only the vector of bare pointers, not the layer that holds the plates, so the
// layer must be cleared first, as initialize does.
void LaboratoryMissionSelectScene::drawList() {
    _plates.clear();
    _contentHeight = 0;
    if (!_area) {
        ENGINE_LOGW(kTag, "dungeon %d has no record: no list", UserState::shared()->getLastDungeonID());
        return;
    }
    const LayoutCache* first = getCacheLayout("first_list_item");
    const LayoutCache* space = getCacheLayout("space_with_item");
    if (!first || !space) {
        ENGINE_LOGW(kTag, "the list layout lacks \"first_list_item\" or \"space_with_item\": no list drawn");
        return;
    }
    Vec2 at = first->rect.origin;
    float height = 0;
    for (MissionMst* mission : MissionMstList::shared()->getMissionListWithAreaID(_area->getAreaID())) {
        // A closed mission is skipped before the position moves, so it leaves no gap in the list.
        if (!ScheduleInfoList::shared()->isOpenEnable(mission->getScheduleID())) continue;
        UserClearMissionInfo* clear = UserClearMissionInfoList::shared()->getObject(mission->getMissionID());
        UIPartsMissionSelectionPlate* plate = UIPartsMissionSelectionPlate::Create(this, mission, clear, LIST_LAYER);
        if (!plate) continue;
        plate->BuildUI();
        auto* touch = new TouchComponent();
        if (autoreleasedIf(touch, touch->init())) {
            // Touches are not swallowed, so a drag that begins on a plate can also reach other
            // listeners, such as the list's scroll.
            touch->setSwallowTouches(false);
            // The tap handler captures this reference by value, which keeps the mission alive as
            // long as the handler exists; the loop's own pointer would not.
            RefPtr<MissionMst> held(mission);
            touch->onTap = [this, held] { onTouchPlate(held.get()); };
            plate->addComponent(touch);
        }
        plate->setPositionUI(at.x, at.y);
        LayerManager::getInstance()->addChild(LIST_LAYER, plate);
        _plates.push_back(plate);
        const float plateHeight = plate->getContentSize().height;
        at.y += plateHeight + space->rect.size.height;
        // The scroll height is cut to a whole number after each plate, while the drawing position
        // keeps its fraction. With plates of 120.5 and a gap of 10, height goes 130, then 260,
        // while the position has moved 261. The gap after the last plate is counted too.
        height = static_cast<float>(static_cast<int>(height + plateHeight + space->rect.size.height));
    }
    _contentHeight = static_cast<int>(height);
    ENGINE_LOGI(kTag, "dungeon %d: %zu plate(s)", _area->getAreaID(), _plates.size());
    const LayoutCache* bar = getCacheLayout("scroll_bar");
    const LayoutCache* area = getCacheLayout("scroll_area");
    const LayoutCache* clip = getCacheLayout("clip_area");
    // Without one of these three entries the plates stay on screen but get no scroll.
    if (!bar || !area || !clip) return;
    LayerScrollCreater::Type type;
    type.kind = kScrollType;
    LayerScrollCreater::CreateLayerScroll(getLayer(LIST_LAYER), getLayer(SCROLL_LAYER), area->rect, bar->rect,
                                          clip->rect, _contentHeight, type);
}

// ---------------------------------------------------------------- the plate's way

void LaboratoryMissionSelectScene::onTouchPlate(const MissionMst* mission) {
    playOkSe();
    // Any non-zero result ends the tap here, before a mission is chosen or its cost is looked at.
    if (PossessionLimitUtils::checkLimitOverAndDisplayMessage(this, PossessionLimitUtils::BIT_ALL) != 0) return;
    if (!mission) return;
    // Stored before the cost check, because after a refill missionStart runs from
    // checkConnectResult, where this member is the only record of the tapped mission.
    _chosenMissionId = mission->getMissionID();
    if (!isEntryMission(mission)) return;
    missionStart();
}

bool LaboratoryMissionSelectScene::isEntryMission(const MissionMst* mission) {
    // A mission whose challenges are all complete costs nothing.
    if (MissionUtils::isCompleteChallenge(mission)) return true;
    MissionMst::LackCostInfo lack;
    mission->CheckCostToDepartQuest(lack);
    // The helper reports whether it showed a dialog, so the result is inverted: a shown dialog
    // means no entry yet. For lack kind 4 it gets dialog id 101, the value that a Yes later puts
    // into _confirmResult.
    return !MissionUtils::DisplayDialogToLackCost(this, lackDialogId(lack.kind), lack.kind, lack.title, lack.message);
}

void LaboratoryMissionSelectScene::missionStart() {
    UserState::shared()->setLastMissionID(_chosenMissionId);
    if (MissionDeckTermsMstList::shared()->IsNeedDualPartyEditMission(_chosenMissionId)) {
        changeScene(DualPartyEditScene::Create(SCENE_ID));
        return;
    }
    changeScene(ReinforcementMyFriendSelectScene::Create(SCENE_ID, 1));
}

// ---------------------------------------------------------------- visibility and answers

void LaboratoryMissionSelectScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, false);
    showFooter(0, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    // The first showing comes before initialize and stops here; a dialog's answer can only be
    // waiting on a later one.
    if (!isInitialized()) return;
    // A Yes to the refill is acted on here, not in confirmAnswerYes. The result is reset to -1
    // below, so a further showing does not buy a second refill.
    if (_confirmResult == DIALOG_REFILL) {
        ShopUseInfo* use = ShopUseInfo::shared();
        use->setUseType(REFILL_USE_KIND);
        use->setAmount(DefineMstList::shared()->getRecoverActionPointDiaCnt());
        use->setSubAmount(0);
        accessPhp(new ShopUseRequest(), true);
        setUseConnectScene(true);
        // Marks the next connection result as the refill's. The friend list request also ends in
        // checkConnectResult and must not start a mission.
        _refillSent = true;
    }
    // Yes on the currency shortage acts as No: the list stays and takes the next tap.
    _confirmResult = -1;
}

// The framework shows a screen before it is initialised, and the
// initialisation clears the work layers: the first showing's music,
// background and mask go up at the end of initialize.
void LaboratoryMissionSelectScene::showFirstTime() {
    if (_area) playBgm(_area->getBgmID());
    const NaviCharaMst* navi = NaviCharaMstList::shared()->getMstByScene(NAVI_BACKGROUND_SCENE_ID);
    // Without a navigator record neither the background nor the mask is put up.
    if (!navi) return;
    HomeBgView::SetupBGToLayerWithNaviCharaMst(BASE_LAYER, navi);
    if (LayerManager::getInstance()->isExistMask(MASK_NAME)) return;
    if (GameSprite* mask = setMask(MASK_NAME, BASE_LAYER, MASK_ALPHA)) mask->setLocalZOrder(MASK_Z);
}

// The base judges the result first. The flag is cleared on success and on failure alike, so a
// later, unrelated result cannot start the mission.
bool LaboratoryMissionSelectScene::checkConnectResult() {
    const bool good = GameScene::checkConnectResult();
    if (_refillSent) {
        _refillSent = false;
        // A refused refill leaves the server's message; the mission waits for the next tap.
        if (good) missionStart();
    }
    return good;
}

bool LaboratoryMissionSelectScene::touchBackPressed() {
    // The mask goes before the base handles the way back; showFirstTime would not set a new one
    // while a mask of that name exists.
    removeMask(BASE_LAYER);
    return GameScene::touchBackPressed();
}
