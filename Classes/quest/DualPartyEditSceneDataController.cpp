/*
 * Gathers each party's decks, helper and active deck number for one mission, and writes the choice
 * back to the deck lists. Create runs Init, whose steps build on one another: first the members,
 * then the stored decks filled from them, the helpers and the active numbers. The results sit in
 * maps keyed by party index, so parties are walked in ascending order. The scene builds its strips
 * from that state, reports each displayed deck through SetupActiveDeckNum and finally asks
 * GetNextChangeScene where to go.
 */
#include "quest/DualPartyEditSceneDataController.h"

#include <algorithm>

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "base/RefVector.h"
#include "common/CommonUtils.h"
#include "master/AreaMst.h"
#include "master/BattleGroupMst.h"
#include "master/LibraryMst.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"
#include "player/UserActualInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "quest/LaboratoryMissionCheckScene.h"
#include "quest/MissionCheckDimentionScene.h"
#include "quest/MissionCheckScene.h"
#include "quest/QuelhunMissionCheckScene.h"
#include "quest/UIPartsMissionCheckPartyDecks.h"
#include "rules/GameUtils.h"
#include "texture/Texture2D.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/UiUtils.h"

using namespace engine;

// A controller whose Init fails is left to the autorelease pool, so callers get a complete one or
// null. Whoever keeps the pointer must hold a reference, as the scene does with its RefPtr.
DualPartyEditSceneDataController* DualPartyEditSceneDataController::Create(GameScene* scene, int missionId) {
    auto* controller = new DualPartyEditSceneDataController();
    controller->autorelease();
    controller->_scene = scene;
    return controller->Init(missionId) ? controller : nullptr;
}

int DualPartyEditSceneDataController::firstDeckNumber() const {
    return UserActualInfoList::GetFirstPartyDeckNumOfStoreDeckToServerAsStory(GetMissionAreaID());
}

bool DualPartyEditSceneDataController::Init(int missionId) {
    // 1. the mission and its area
    _mission = MissionMstList::shared()->getObjectWithMissionID(missionId);
    const AreaMst* area = _mission ? AreaMstList::shared()->getObject(_mission->getAreaID()) : nullptr;
    if (!area) {
        // A mission without an area counts as no mission; with the pointer cleared, the area and
        // world getters answer 0.
        _mission = nullptr;
        return false;
    }
    // 2. the navigator, the saved and the deck type
    if (area->getDispType() == NAVI_AREA_DISP_TYPE) _navi = NaviCharaMstList::shared()->getMstByScene(SCENE_ID);
    UserState* state = UserState::shared();
    // Two types are kept apart: the function type the player state holds now, and the deck type
    // the mission's conditions ask for, under which the active deck list is saved.
    _savedType = state->getFunctionType();
    _deckType = state->GetFunctionTypeOfDeckCondition(missionId);
    UserActualInfoList* actual = UserActualInfoList::shared();
    UserPartyDeckList* decks = UserPartyDeckList::shared();
    const int first = firstDeckNumber();

    // 3. the deck terms; a story party with a stored deck keeps its members
    RefVector<MissionDeckTermsMst> terms;
    MissionDeckTermsMstList::shared()->MakeListDataKeyDeckNoByMissionID(terms, missionId);
    std::map<int, bool> stored;
    if (_deckType == STORY_DECK_TYPE) {
        // Noted here because step 5 must know whether a later story party has a stored deck before
        // it trims the members. A party without a term reads as false there, the map's default.
        for (const MissionDeckTermsMst* term : terms) {
            const int party = term->getDeckNo();
            stored[party] = decks->getObject(STORY_DECK_TYPE, actual->getActiveDeckNum(STORY_DECK_TYPE, first, party), 1);
        }
    }
    // 4. the members
    _members.clear();
    UserPartyInfoList::MakeMapTemporaryPartyInfosKeyPartyIndexFromMissionID(_members, _deckType, _savedType, missionId);
    // 5. a later party keeps one deck, and in it the members the mission fixes
    for (auto& [party, byDeck] : _members) {
        if (party == 1) continue;
        // Stays 0 for a deck type that is neither story nor temporary.
        int chosen = 0;
        if (_deckType == STORY_DECK_TYPE) {
            chosen = actual->getActiveDeckNum(STORY_DECK_TYPE, first, party);
            if (stored[party]) continue;
        } else if (_deckType == TEMPORARY_DECK_TYPE) {
            chosen = UserPartyDeckList::GetDeckNumOfTemporaryType(0, party);
        }
        // Collected before byDeck is cleared, since the iterator points into it. With decks 1, 2
        // and 3, chosen 2 and two fixed members among that deck's five, the party ends with deck 2
        // holding those two. If the chosen number is not in the map, the party still gets that
        // deck, empty.
        PartyInfos kept;
        if (auto it = byDeck.find(chosen); it != byDeck.end()) {
            for (UserPartyInfo* member : it->second)
                if (member->hasFrameFlag(FIXED_MEMBER_FLAG) || member->IsConditionedOfMissionDeckMst()) kept.pushBack(member);
        }
        byDeck.clear();
        byDeck[chosen] = kept;
    }
    // 6. temporary decks copied for a party that has none
    if (_deckType == TEMPORARY_DECK_TYPE) {
        // Has to come before step 7, which fills only decks that exist and skips the rest.
        for (const auto& entry : _members)
            if (decks->getCount(TEMPORARY_DECK_TYPE, _mission->getAreaID(), entry.first) == 0)
                decks->SetupPartyInfoListOfFunctionTypeTemporary(_savedType, entry.first);
    }
    // 7. the stored decks hold exactly the members
    for (const auto& [party, byDeck] : _members) {
        for (const auto& [number, members] : byDeck) {
            UserPartyDeck* deck = decks->getObject(_deckType, number, party);
            if (!deck) continue;
            // Emptied first, so that members dropped in step 5 leave the stored deck as well.
            deck->removeAllObjects();
            for (UserPartyInfo* member : members) deck->appendObject(member);
        }
    }
    // 8. the helpers
    _helpers.clear();
    _parties.clear();
    const UserMissionInfo* run = UserMissionInfo::shared();
    for (const auto& [party, byDeck] : _members) {
        ReinforcementInfo* helper = nullptr;
        if (!byDeck.empty()) {
            // Only the lowest-numbered deck is searched, and its first friend member supplies the
            // helper. Without one, the ids UserMissionInfo holds for the party are used.
            for (UserPartyInfo* member : byDeck.begin()->second) {
                if (!member->IsFriendDispOrder()) continue;
                helper = ReinforcementInfoList::CreateReinforcementInfoFromUserPartyInfo(member, _deckType, _savedType);
                break;
            }
        }
        if (!helper)
            helper = GameUtils::CreateReinforcementInfo(missionId, run->getReinUserID(party), run->getReinUserUnitID(party),
                                                        _savedType);
        _helpers[party] = helper;
        // Comes out ascending because std::map iterates by key; the scene relies on this when it
        // takes its last strip as the lowest.
        _parties.push_back(party);
    }
    for (const auto& [party, byDeck] : _members)
        for (const auto& [number, members] : byDeck)
            ENGINE_LOGI("DualPartyEdit", "party %d, deck %d: %zu member(s)", party, number, members.size());
    // 9. the active decks
    _activeDecks.clear();
    for (int party : _parties) {
        // An empty list is seeded with the saved type's active deck number before party 1's number
        // is read below. Ascending order also puts the seed ahead of the later parties' reads.
        if (_deckType != STORY_DECK_TYPE && party == 1) {
            std::vector<int> list;
            actual->MakeActiveDeckNumList(_deckType, list);
            if (list.empty()) actual->setActiveDeckNumList(_deckType, {actual->getActiveDeckNum(_savedType, 0, 1)});
        }
        _activeDecks[party] = actual->GetActiveDeckNumList(_deckType, first, party);
    }
    return true;
}

int DualPartyEditSceneDataController::GetMissionAreaID() const { return _mission ? _mission->getAreaID() : 0; }

int DualPartyEditSceneDataController::GetWorldIDOfSelectedMission() const {
    return _mission ? AreaMstList::shared()->GetWorldIDByAreaID(_mission->getAreaID()) : 0;
}

int DualPartyEditSceneDataController::GetActiveDeckNumByPartyIndex(int party) const {
    auto it = _activeDecks.find(party);
    return it == _activeDecks.end() ? 0 : it->second;
}

ReinforcementInfo* DualPartyEditSceneDataController::GetReinforcementInfoByPartyIndex(int party) const {
    auto it = _helpers.find(party);
    return it == _helpers.end() ? nullptr : it->second.get();
}

// The saved list holds no party indexes, only deck numbers in party order: with {1: 3, 2: 5}, a
// call for party 2 and deck 7 saves {3, 7}. An index outside GetTargetPartyIndexes would add an
// entry and so lengthen the list or shift its positions.
void DualPartyEditSceneDataController::SetupActiveDeckNum(int party, int deck) {
    _activeDecks[party] = deck;
    std::vector<int> list;
    for (const auto& entry : _activeDecks) list.push_back(entry.second);
    UserActualInfoList::shared()->setActiveDeckNumList(_deckType, list);
}

UIPartsMissionCheckPartyDecks* DualPartyEditSceneDataController::BuildUIPartsMissionCheckPartyDecks(UICacheOwner* scene,
                                                                                                     int party) const {
    auto members = _members.find(party);
    if (members == _members.end()) return nullptr;
    // The party's helper stands by every deck of the party.
    Helpers byDeck;
    for (const auto& entry : members->second) byDeck[entry.first] = GetReinforcementInfoByPartyIndex(party);
    // The strip gets only its own party's decks but the helpers of all parties. Its position and
    // layer are left to the caller.
    UIPartsMissionCheckPartyDecks* part = UIPartsMissionCheckPartyDecks::Create(
        scene, party, members->second, byDeck, _deckType, _savedType, _mission ? _mission->getMissionID() : 0, _helpers);
    if (!part) return nullptr;
    part->BuildUI();
    part->SetMainDispDeckByDeckNum(GetActiveDeckNumByPartyIndex(party));
    return part;
}

std::string DualPartyEditSceneDataController::GetBGImageOfNaviCharaMst() const {
    if (!_navi) return "";
    const BgMst* bg = BgMstList::shared()->getObject(_navi->getBgID());
    return bg ? bg->getBgImg() : "";
}

// The image name may list two pictures parted by a comma. Everything hangs on the first: if its
// name is empty or its texture is missing, neither the second picture nor the balloon is drawn. A
// missing second picture leaves the first and the balloon.
void DualPartyEditSceneDataController::DrawNaviCharacter(int layer) const {
    if (!_navi) return;
    const std::vector<std::string> names = CommonUtils::split(_navi->getImageName(), ",");
    if (names.empty() || names[0].empty()) return;
    Texture2D* top = CommonUtils::getTextureForCpk(names[0]);
    GameSprite* first = top ? GameSprite::createWithTexture(top) : nullptr;
    if (!first) return;
    LayerManager* layers = LayerManager::getInstance();
    const Vec2 at = _navi->getPos();
    first->setName(NAVI_PICTURE_NAMES[0]);
    layers->addSprite(layer, first, at.x, at.y, 0);
    // Only a second picture the record names and the archives hold: a
    // record naming one picture draws that one and its balloon.
    if (names.size() > 1 && !names[1].empty()) {
        Texture2D* bottom = CommonUtils::getTextureForCpk(names[1]);
        if (GameSprite* second = bottom ? GameSprite::createWithTexture(bottom) : nullptr) {
            second->setName(NAVI_PICTURE_NAMES[1]);
            // Starts where the first picture ends: with a position of y 100 and a first picture
            // 240 high, this one is placed at 340.
            layers->addSprite(layer, second, at.x, at.y + first->getContentSize().height, 0);
        }
    }
    UiUtils::createBalloon(layer, _navi->getMessage(), BALLOON_KIND, _navi->getMsgPos());
}

// Quelhun is tested before laboratory, so a mission that counts as both goes to the Quelhun check;
// a world 3 mission that is neither gives 0.
int DualPartyEditSceneDataController::nextSceneIdOf(int world, bool quelhun, bool laboratory) {
    switch (world) {
        case 1:
            return MissionCheckScene::SCENE_ID;
        case 2:
            return MissionCheckDimentionScene::SCENE_ID;
        case 3:
            return quelhun ? QuelhunMissionCheckScene::SCENE_ID : laboratory ? LaboratoryMissionCheckScene::SCENE_ID : 0;
        default:
            return 0;
    }
}

// nextSceneIdOf makes the choice and this turns the id into a scene that leads back here. An id
// added there needs a case here too, or the default returns null and the edit scene goes home
// instead.
GameScene* DualPartyEditSceneDataController::GetNextChangeScene() const {
    if (!_mission) return nullptr;
    const int id = _mission->getMissionID();
    switch (nextSceneIdOf(GetWorldIDOfSelectedMission(), GameUtils::isQuelhunMission(id), GameUtils::isLaboratoryMission(id))) {
        case MissionCheckScene::SCENE_ID:
            return MissionCheckScene::Create(SCENE_ID);
        case MissionCheckDimentionScene::SCENE_ID:
            return MissionCheckDimentionScene::Create(SCENE_ID);
        case QuelhunMissionCheckScene::SCENE_ID:
            return QuelhunMissionCheckScene::Create(SCENE_ID);
        case LaboratoryMissionCheckScene::SCENE_ID:
            return LaboratoryMissionCheckScene::Create(SCENE_ID);
        default:
            return nullptr;
    }
}
