/*
 * Lets the player pick a deck for each party of the last chosen mission, then hands the choice on
 * to the mission check. initialize loads the layouts, makes the data controller and builds a strip
 * per party; with no controller it builds nothing, and the later entry points test for that.
 * _strips and _editButtons share their index with the controller's party list, and a null entry
 * stands for a piece not built. updateEvent copies each strip's displayed deck into the
 * controller, then hides what an open window covers. onTouchNext checks the decks, stores their
 * numbers and changes scene.
 */
#include "quest/DualPartyEditScene.h"

#include <set>
#include <string>

#include "base/Log.h"
#include "master/LibraryMst.h"
#include "master/MissionDeckMst.h"
#include "player/UserActualInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "quest/DualPartyEditSceneDataController.h"
#include "quest/MissionUtils.h"
#include "quest/UIPartsMissionCheckPartyDecks.h"
#include "quest/UIPartsUnitIcon.h"
#include "rules/GameUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/HFControll.h"
#include "ui/HomeBgView.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {
constexpr const char* kTag = "DualPartyEdit";
constexpr int kLabNaviScene = 33000;
constexpr const char* kLabMask = "lab_base_mask";
constexpr int kLabMaskOpacity = 180;
constexpr int kLabMaskZ = 100;
constexpr int kBaseLayer = 1;
const char* const kLayouts[] = {"layout/unit/UnitThum.csv", "layout/mission/UIPartsPartyDeck.csv",
                                "layout/mission/UIPartsMissionCheckPartyDecks.csv", "layout/mission/DualPartyEdit.csv"};
}  // namespace

int DualPartyEditScene::s_backSceneId = 0;

DualPartyEditScene* DualPartyEditScene::Create(int backSceneId) {
    if (backSceneId != 0) {
        // Helpers chosen for an earlier visit do not carry over.
        RefVector<MissionDeckTermsMst> terms;
        // A term's deck number serves as the party index, so each party the terms name gets its
        // helper's user id and unit id blanked. The controller reads the same two values in Init,
        // so the reset has to come before initialize.
        MissionDeckTermsMstList::shared()->MakeListDataKeyDeckNoByMissionID(terms,
                                                                           UserState::shared()->getLastMissionID());
        UserMissionInfo* run = UserMissionInfo::shared();
        for (const MissionDeckTermsMst* term : terms) {
            run->setReinUserID("", term->getDeckNo());
            run->setReinUserUnitID("", term->getDeckNo());
        }
        s_backSceneId = backSceneId;
    }
    return new DualPartyEditScene(s_backSceneId);
}

DualPartyEditScene::DualPartyEditScene(int backSceneId) : GameScene(TOP_LAYER) {
    setName("DualPartyEditScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(backSceneId);
}

DualPartyEditScene::~DualPartyEditScene() = default;

void DualPartyEditScene::loadResFiles() {
    GameScene::loadResFiles();
    for (const char* group : {"event", "unit"}) GameUtils::groupBindCpk(group);
    for (const char* sheet : {"unit", "colorlabel", "gate"})
        loadSpriteFrame(std::string(sheet) + ".plist", std::string(sheet) + ".png");
}

void DualPartyEditScene::initialize() {
    clearWorkLayer();
    for (const char* layout : kLayouts) loadLayout(layout);
    // The layouts are loaded first because buildUI takes its positions from their cache. The two
    // calls after the null test use the controller unchecked, so the early return has to stay
    // ahead of them.
    _controller = DualPartyEditSceneDataController::Create(this, UserState::shared()->getLastMissionID());
    if (!_controller) {
        ENGINE_LOGW(kTag, "mission %d has no two-party edit: nothing built", UserState::shared()->getLastMissionID());
        return;
    }
    setBackGroundByWorld();
    buildUI();
}

void DualPartyEditScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(getText("DUAL_PARTY_TITLE"));
    setSubHeaderSlideFlg(true);
}

// A world other than 1, 2 and 3 leaves the base layer as it is, and so does world 1 without a
// dungeon sprite.
void DualPartyEditScene::setBackGroundByWorld() {
    switch (_controller->GetWorldIDOfSelectedMission()) {
        case 2:
            setBaseLayerDimentionTop();
            break;
        case 3: {
            HomeBgView::SetupBGToLayerWithNaviCharaMst(kBaseLayer, NaviCharaMstList::shared()->getMstByScene(kLabNaviScene));
            // The laboratory's registered dim: the one the list put up, or
            // the screen's own the first time, never a second one.
            if (!LayerManager::getInstance()->isExistMask(kLabMask)) {
                if (GameSprite* mask = setMask(kLabMask, kBaseLayer, kLabMaskOpacity)) mask->setLocalZOrder(kLabMaskZ);
            }
            break;
        }
        case 1:
            if (GameSprite* background = MissionUtils::getDungeonBaseSprite(_controller->GetMissionAreaID()))
                setBaseLayer(background);
            break;
        default:
            break;
    }
}

void DualPartyEditScene::buildUI() {
    const std::vector<int>& parties = _controller->GetTargetPartyIndexes();
    // Filled with null up front so that slot i stays with parties[i] even when a piece is missing;
    // appending would shift the later parties.
    _strips.assign(parties.size(), nullptr);
    _editButtons.assign(parties.size(), nullptr);
    LayerManager* layers = LayerManager::getInstance();
    // From the last party to the first: the first party's window lies over the later ones.
    for (size_t i = parties.size(); i-- > 0;) {
        // i is tested before it is decremented: two parties give the passes i = 1 and i = 0, and
        // an empty list gives none, although size_t cannot go below zero.
        const int party = parties[i];
        const std::string n = std::to_string(party);
        if (const LayoutCache* at = getCacheLayout("uiparts_mission_check_party_decks_" + n)) {
            if (UIPartsMissionCheckPartyDecks* strip = _controller->BuildUIPartsMissionCheckPartyDecks(this, party)) {
                strip->setPositionUI(at->rect.origin.x, at->rect.origin.y);
                // Party 1's strip goes on layer 5 and party 2's on layer 3; each edit button lies
                // one layer above its own strip, on 6 and 4.
                layers->addChild(stripLayerOf(party), strip);
                _controller->SetupActiveDeckNum(party, strip->GetDeckNumOfMainDispIndex());
                _strips[i] = strip;
            }
        }
        if (const LayoutCache* at = getCacheLayout("party_edit_btn_" + n)) {
            SpriteButton* button = SpriteButton::createWithSpriteFrameName(
                editButtonLayerOf(party), at->rect.origin.x, at->rect.origin.y - 4, "btn_quest_party.png",
                "btn_quest_party_label_party.png", "btn_quest_party.png", "btn_quest_party_label_party.png", [] {});
            if (button) button->setIsEnable(_controller->IsEnablePartyEditBtn());
            _editButtons[i] = button;
        }
    }
    if (const LayoutCache* at = getCacheLayout("next_btn")) {
        _nextButton = SpriteButton::createWithSpriteFrameName(NEXT_LAYER, at->rect.origin.x, at->rect.origin.y,
                                                              "btn_middle1.png", "btn_middle_label_next.png",
                                                              "btn_middle2.png", "btn_middle_label_next.png", [this] {
                                                                  // updateLayering deactivates this layer while an
                                                                  // open window lies over it, so the state is looked
                                                                  // up at the tap, not when the button is made.
                                                                  GameLayer* layer = LayerManager::getInstance()->get(NEXT_LAYER);
                                                                  if (layer && layer->isActive()) onTouchNext();
                                                              });
    }
    // Drawn on Next's layer, so the navigator disappears together with the button when
    // updateLayering hides that layer.
    _controller->DrawNaviCharacter(NEXT_LAYER);
}

void DualPartyEditScene::updateLayering() {
    const std::vector<int>& parties = _controller->GetTargetPartyIndexes();
    for (size_t i = 0; i < _strips.size(); ++i) {
        UIPartsMissionCheckPartyDecks* strip = _strips[i];
        if (!strip) continue;
        const bool open = strip->IsPopDownWndOfMainDispDeck();
        const int party = parties[i];
        // An open window covers the next party's strip and the button layer below it.
        if (i + 1 < _strips.size() && _strips[i + 1]) _strips[i + 1]->setVisible(!open);
        // The edit button layer of the next party: for party 1 it is (3 - 1) * 2 = 4, party 2's
        // button. For party 2 it is 2, Next's own layer, which the test below leaves to the code
        // after the loop.
        const int covered = (3 - party) * 2;
        if (covered > NEXT_LAYER) setLayerVisible(covered, !open);
    }
    // Despite its name this is the last party's strip, the lowest one and so the nearest above
    // Next. With no strip, or a null one, Next stays shown.
    UIPartsMissionCheckPartyDecks* first = _strips.empty() ? nullptr : _strips.back();
    const bool nextShown = !(first && first->IsPopDownWndOfMainDispDeck());
    setLayerVisible(NEXT_LAYER, nextShown);
    // Hiding alone is not enough: the button's action asks whether the layer is active.
    setLayerActive(NEXT_LAYER, nextShown);
}

void DualPartyEditScene::updateEvent() {
    if (!_controller) return;
    const std::vector<int>& parties = _controller->GetTargetPartyIndexes();
    for (size_t i = 0; i < _strips.size(); ++i) {
        if (!_strips[i]) continue;
        _strips[i]->Update();
        _controller->SetupActiveDeckNum(parties[i], _strips[i]->GetDeckNumOfMainDispIndex());
    }
    updateLayering();
}

// Both rejections return before the first setDeckNo, so a refused choice leaves the decks in
// UserMissionInfo as they were.
void DualPartyEditScene::onTouchNext() {
    if (!_controller) {
        changeScene(HOME_SCENE_ID);
        return;
    }
    for (UIPartsMissionCheckPartyDecks* strip : _strips) {
        if (strip && strip->IsEmptyMainDispDeck()) {
            changeNoticeScene(NOTICE_ID, getText("DUAL_PARTY_ERROR_EMPTY_DECK"), true, std::string());
            return;
        }
    }
    UnitIconElemDispOrder highlight;
    highlight.kind = UnitIconElemDispOrder::MASK;
    bool duplicate = false;
    for (UIPartsMissionCheckPartyDecks* d : _strips) {
        if (!d) continue;
        // Gathered over every other part before anything changes: the
        // other part's shared slots may be this part's own shared slots.
        std::set<int> marked, cleared;
        for (UIPartsMissionCheckPartyDecks* e : _strips) {
            if (!e || d == e) continue;
            std::vector<int> mine, theirs;
            if (!d->IsDuplicateUnit(mine, theirs, e)) continue;
            duplicate = true;
            marked.insert(mine.begin(), mine.end());
            cleared.insert(theirs.begin(), theirs.end());
        }
        // A slot in both sets keeps its highlight: with marked {0, 2} and cleared {1, 2}, only
        // slot 1 is removed, then 0 and 2 are added.
        for (int order : cleared)
            if (!marked.count(order)) d->RemoveOrderDispElementOfMainDispDeckUnitIcon(highlight, order);
        for (int order : marked) d->AddOrderDispElementOfMainDispDeckUnitIcon(highlight, order);
    }
    // Tested only after the loop over all strips, so that each party involved has its icons marked
    // before the notice opens.
    if (duplicate) {
        changeNoticeScene(NOTICE_ID, getText("DUAL_PARTY_DUPLICATE_UNIT"), true, std::string());
        return;
    }
    playOkSe();
    const std::vector<int>& parties = _controller->GetTargetPartyIndexes();
    UserMissionInfo* run = UserMissionInfo::shared();
    const int first = UserActualInfoList::GetFirstPartyDeckNumOfStoreDeckToServerAsStory(_controller->GetMissionAreaID());
    for (size_t i = 0; i < _strips.size(); ++i) {
        if (!_strips[i]) continue;
        const int party = parties[i];
        // A story deck's number is looked up in the active deck data from the area's first number
        // and the party; any other type takes the number its strip shows.
        const int deck = _controller->getDeckFunctionType() == DualPartyEditSceneDataController::STORY_DECK_TYPE
                             ? UserActualInfoList::shared()->getActiveDeckNum(DualPartyEditSceneDataController::STORY_DECK_TYPE, first, party)
                             : _strips[i]->GetDeckNumOfMainDispIndex();
        run->setDeckNo(deck, party);
    }
    _stored = true;
    // Null when the mission's world has no mission check; the player then goes home with the decks
    // already stored.
    if (GameScene* next = _controller->GetNextChangeScene()) changeScene(next);
    else changeScene(HOME_SCENE_ID);
}

void DualPartyEditScene::onSceneVisible() {
    GameScene::onSceneVisible();
    setWorkLayerSlideFlg(true);
    showHeader(HFControllBase::KEEP, true);
    showFooter(HFControllBase::KEEP, true);
    for (UIPartsMissionCheckPartyDecks* strip : _strips) {
        if (!strip) continue;
        strip->setSkipNextTap(false);
        strip->ReBuildUIOfUnitIcon();
    }
    if (_controller) updateLayering();
}
