/*
 * Fills or empties one slot of the active deck. The constructor copies the deck kind and slot
 * index from UserState, and initialize turns them into a deck and decides whether a remove button
 * precedes the units. A tap on a unit arrives in touchUnitThum as a cell index, while a tap on the
 * remove button is caught earlier, in onTouchEnded. Both paths change the deck object in memory,
 * queue a save through requestConnect and leave through changeNextScene.
 */
#include "unit/PartyEditSelectScene.h"

#include "base/Log.h"
#include "core/Touch.h"
#include "player/UserActualInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "player/UserUnitInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/MissionRequests.h"
#include "rules/GameUtils.h"
#include "scene/SceneUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {
constexpr const char* kTag = "PartyEditSelectScene";
}  // namespace

// Values are read by position, so a later one can be given only together with those before it:
// {2600, 2600} sets the back and next scenes and leaves the other two at their defaults.
PartyEditSelectScene* PartyEditSelectScene::Create(const std::vector<int>& params) {
    auto* select = new PartyEditSelectScene();
    if (params.size() > 0) select->setBackSceneID(params[0]);
    if (params.size() > 1) select->setNextSceneID(params[1]);
    if (params.size() > 2) select->setReturnBackSceneID(params[2]);
    if (params.size() > 3) select->setHeaderActionPointType(params[3]);
    return select;
}

// Scenes autorelease themselves when built.
PartyEditSelectScene::PartyEditSelectScene() : UnitListBaseScene(1) {
    setName("PartyEditSelectScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(PARTY_EDIT_SCENE_ID);
    setIsPartyMark(false);
    // findDeck works from these copies, so a UserState changed after construction does not move
    // the screen to another slot.
    _deckKind = UserState::shared()->getFunctionType();
    _slotIndex = UserState::shared()->getPartyIndex();
}

void PartyEditSelectScene::findDeck() {
    const int number = UserActualInfoList::shared()->getActiveDeckNum(_deckKind, 0, 1);
    _deck = UserPartyDeckList::shared()->getObject(_deckKind, number, 1);
    const UserPartyInfo* member = _deck ? _deck->getObjectWithOrder(_slotIndex) : nullptr;
    // No deck, an empty slot and the leader's slot give 0. The value is both the number of cells
    // in front of the first unit and the offset touchUnitThum subtracts.
    _extraEntries = member && !member->isLeader() ? 1 : 0;
    InitFunctionType(_deckKind, _deckKind, number);
}

void PartyEditSelectScene::initialize() {
    GameUtils::groupBindCpkAsync("unit", false);
    GameUtils::groupBindWait();
    // Has to run before the base initialise: _extraEntries starts at 0, and a list sized with that
    // value has no cell for the remove button.
    findDeck();
    baseSubHeader(getText("PARTY_EDIT_SELECT_TITLE"));
    UnitListBaseScene::initialize();
}

// ---------------------------------------------------------------- the list

UnitListBaseScene::Units PartyEditSelectScene::getUnitList() { return getNotCurrentPartyUnitList(); }

std::vector<std::string> PartyEditSelectScene::getFilterUserUnitIdList() {
    std::vector<std::string> lent;
    MakeFilterUserUnitIDOfReinforceOwnUnit(lent);
    return lent;
}

int PartyEditSelectScene::unitListSize() {
    return int(getUnitListEntries().size()) + _extraEntries + addRearListNum();
}

void PartyEditSelectScene::addFirstListDraw(int, int displayIndex) {
    if (_extraEntries == 1) setupRemoveUnitButton(displayIndex);
}

void PartyEditSelectScene::setupRemoveUnitButton(int displayIndex) {
    // A cached button is already on the layer, so a repeated draw must not add a second one.
    if (getCacheSpriteButton(REMOVE_CACHE, "")) return;
    const Rect cell = getUnitThumRect(displayIndex);
    SpriteButton* button = SpriteButton::createWithSpriteFrameName(
        LIST_LAYER, cell.origin.x, cell.origin.y - getTopOffset(), REMOVE_TAG, "btn_square_sub1.png",
        "btn_square_sub_label_remove.png", "btn_square_sub2.png", "btn_square_sub_label_remove.png");
    if (!button) {
        ENGINE_LOGW(kTag, "no remove button frames");
        return;
    }
    // The sprite's size is known only after creation, so the button is placed twice. A cell from x
    // 20 with width 100 has its middle at 70, and a sprite 80 wide then starts at 30.
    if (GameSprite* normal = button->getNormalSprite()) {
        const Size size = normal->getContentSize();
        button->updatePosition(cell.getMidX() - size.width / 2, cell.getMidY() - size.height / 2 - getTopOffset());
    }
    setCacheSpriteButton(REMOVE_CACHE, "", button);
}

void PartyEditSelectScene::redrawUnitList() {
    // Must come first: with the old entry still cached, setupRemoveUnitButton would return early
    // and draw nothing.
    removeUICacheList(REMOVE_CACHE);
    UnitListBaseScene::redrawUnitList();
}

// ---------------------------------------------------------------- choosing

void PartyEditSelectScene::touchUnitThum(int index) {
    const Units& list = getUnitListEntries();
    // With a remove button, cell 0 becomes -1 and cell 1 becomes entry 0; without one, cell and
    // entry are equal.
    const int entry = index - _extraEntries;
    // A cell that is no entry (the remove button's, one past the end) chooses nothing.
    if (entry < 0 || entry >= int(list.size())) return;
    playOkSe();
    exchangeUnit(list.at(size_t(entry)));
    changeNextScene();
}

void PartyEditSelectScene::exchangeUnit(UserUnitInfo* unit) {
    if (!_deck || !unit) return;
    _deck->changeObject(unit->getUserUnitID(), _slotIndex);
    requestConnect();
}

bool PartyEditSelectScene::removeMember() {
    UserPartyInfo* member = _deck ? _deck->getObjectWithOrder(_slotIndex) : nullptr;
    // The button exists only for a member who is not the leader, but this method is public and
    // therefore tests it again.
    if (!member || member->isLeader()) return false;
    playOkSe();
    _deck->removeObjectWithUserUnitID(member->getUserUnitID());
    changeNextScene();
    requestConnect();
    return true;
}

void PartyEditSelectScene::requestConnect() {
    // The request is put on the shared list, not sent from here, so the scene change does not wait
    // for a reply.
    if (DeckEditRequest* request = DeckEditRequest::create(_deckKind, 0)) ConnectRequestList::shared()->addObject(request);
}

void PartyEditSelectScene::openPartyEditor(int sceneId) {
    GameScene* editor = SceneUtils::getGameScene(sceneId, {_returnBackSceneId, getHeaderActionPointType()});
    if (!editor) {
        ENGINE_LOGW(kTag, "no party editor %d registered", sceneId);
        return;
    }
    changeScene(editor);
}

void PartyEditSelectScene::changeNextScene() {
    // The editor needs its back scene and gauge type as parameters, which a change by id alone
    // would not pass on.
    if (_nextSceneId == PARTY_EDIT_SCENE_ID) {
        openPartyEditor(PARTY_EDIT_SCENE_ID);
        return;
    }
    changeScene(_nextSceneId);
}

// ---------------------------------------------------------------- touches and keys

void PartyEditSelectScene::onTouchEnded(Touch* touch, Event* event) {
    if (touch && _extraEntries == 1 && !isChangePending()) {
        const LayoutCache* clip = getCacheLayout("clip_area");
        // The clip test ignores a button scrolled out of the visible list area. The branch then
        // calls GameScene directly, bypassing the list's own touch handling, so the same touch is
        // not also taken as a choice of a cell.
        if (clip && clip->rect.containsPoint(touch->getLocationInView()) && isTouchTag(touch, LIST_LAYER, REMOVE_TAG)) {
            GameScene::onTouchEnded(touch, event);
            removeMember();
            return;
        }
    }
    UnitListBaseScene::onTouchEnded(touch, event);
}

bool PartyEditSelectScene::touchBackPressed() {
    // The key counts as handled while a change is pending, so a second press neither plays the
    // sound nor starts another change.
    if (isChangePending()) return true;
    playCancelSe();
    if (getBackSceneID() == PARTY_EDIT_SCENE_ID) {
        openPartyEditor(PARTY_EDIT_SCENE_ID);
    } else {
        changeScene(getBackSceneID());
    }
    return true;
}

void PartyEditSelectScene::noticeOK(int id) {
    GameScene::noticeOK(id);
    if (id == NOTICE_NEXT) changeNextScene();
}
