/*
 * Fills the arena decks from the normal ones while passing through to another scene. The connect
 * stage calls buildArenaDecks, which gives up at once if an arena deck exists; otherwise each
 * member it copies goes through checkEquipInfo. Both add their requests to the shared
 * ConnectRequestList, the units' sphere requests first and the deck edit last. The first
 * updateEvent then changes to NEXT_SCENE_ID.
 */
#include "arena/ArenaCheckDeckScene.h"

#include "base/Log.h"
#include "player/UserActualInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "player/UserUnitInfoList.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/MissionRequests.h"
#include "protocol/request/UnitRequests.h"
#include "rules/GameUtils.h"
#include "rules/SphereUtils.h"
#include "ui/LayerManager.h"

namespace {

constexpr const char* kTag = "ArenaCheckDeckScene";

// The arena deck gets an object of its own, so the member type that buildArenaDecks may set
// afterwards does not reach the normal deck.
UserPartyInfo* copyMember(const UserPartyInfo* from) {
    auto* to = new UserPartyInfo();
    to->setUserID(from->getUserID());
    to->setUserUnitID(from->getUserUnitID());
    to->setMemberType(from->getMemberType());
    to->setDispOrder(from->getDispOrder());
    to->setGuestID(from->getGuestID());
    to->SetConditionedMissionDeckID(from->GetConditionedMissionDeckID());
    to->setFrameFlags(from->getFrameFlags());
    return to;
}

}  // namespace

// Scenes autorelease themselves when built.
ArenaCheckDeckScene::ArenaCheckDeckScene() : GameScene(TOP_WORK_LAYER) {
    setName("ArenaCheckDeckScene");
    setMySceneID(SCENE_ID);
}

void ArenaCheckDeckScene::onInitializeParams(InitializeParams& params) const {
    params.headerMode = 1;
    params.headerType = 0;
    params.footerMode = 1;
    params.footerType = 0;
}

void ArenaCheckDeckScene::initConnect() {
    clearWorkLayer();
    setUseConnectScene(true);
    // Only queued: the step scene on the way to the top sends them.
    if (buildArenaDecks()) ENGINE_LOGI(kTag, "arena decks built from the normal decks");
}

void ArenaCheckDeckScene::initialize() {
    for (const char* group : {"dungeon", "effectSS"}) GameUtils::groupBindCpkAsync(group, false);
    GameUtils::groupBindWait();
    setBaseLayerArena();
}

void ArenaCheckDeckScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (getHeader()) showHeader(0, false);
    if (getFooter()) showFooter(0, false);
    setLayerActive(LayerManager::LAYER_FOOTER, false);
}

void ArenaCheckDeckScene::updateEvent() {
    // updateEvent can run again before the scene is gone; the flag lets only the first call change
    // scene.
    if (_handedOver) return;
    _handedOver = true;
    changeStepScene(NEXT_SCENE_ID, true, 0);
}

bool ArenaCheckDeckScene::buildArenaDecks() {
    UserPartyDeckList* decks = UserPartyDeckList::shared();
    // A single existing arena deck is enough to stop here, with nothing built and nothing queued.
    if (decks->getCount(ARENA_KIND, 0, 1) != 0) return false;
    const UserUnitInfo* first = UserUnitInfoList::shared()->getObject(0);
    const std::string defaultLeader = first ? first->getUserUnitID() : NO_UNIT_LEADER;
    const std::string deckName = getText(DECK_NAME_TEXT);
    // The index is both the deck number and the place of the normal deck, while names count from
    // 1: deck 0 ends in "1". A missing normal deck still yields an empty arena deck.
    for (int i = 0; i < DECKS; ++i) {
        auto* deck = new UserPartyDeck();
        deck->setDeckNo(i);
        deck->setFunctionType(ARENA_KIND);
        deck->setDeckName(deckName + std::to_string(i + 1));
        bool summonerLed = false;
        if (const UserPartyDeck* normal = decks->getObject(NORMAL_KIND, i, 1)) {
            for (const UserPartyInfo* member : *normal) {
                if (!member) continue;
                if (member->isSummoner()) {
                    summonerLed = summonerLed || member->isLeader();
                    continue;
                }
                UserPartyInfo* copy = copyMember(member);
                deck->addObject(copy);
                checkEquipInfo(copy);
            }
        }
        // A skipped summoner who led must be replaced. Summoner, A and B leave A and B, and A gets
        // member type 0; a summoner alone leaves nobody, so the default leader goes in. A summoner
        // who did not lead changes nothing.
        if (summonerLed) {
            if (deck->getCount() == 0) {
                deck->setObject(defaultLeader, 0, 0);  // the player's own member
            } else {
                deck->getObject(0)->setMemberType(0);
            }
        }
        decks->addObject(deck, 1);
    }
    auto* actual = new UserActualInfo();
    actual->setDeckKind(ARENA_KIND);
    UserActualInfoList::shared()->addObject(ARENA_KIND, actual);
    UserState::shared()->setFunctionType(ARENA_FUNCTION_TYPE);
    if (DeckEditRequest* request = DeckEditRequest::create(ARENA_KIND, 0)) ConnectRequestList::shared()->addObject(request);
    return true;
}

void ArenaCheckDeckScene::checkEquipInfo(UserPartyInfo* member) {
    if (!member) return;
    const std::string& id = member->getUserUnitID();
    if (!SphereUtils::createArenaEquipInfo(id).created) return;
    UserState* state = UserState::shared();
    // One unit may sit in several decks; the selected ids record which units are queued already.
    if (state->existSelectUserUnitIDList(id)) return;
    state->addSelectUserUnitIDList(id);
    auto* request = new UnitEquipSphereRequest();
    request->setParam(SphereUtils::FUNCTION_ARENA);
    request->addUserUnitID(id);
    // One request per unit: each keeps its place beside the others.
    ConnectRequestList::shared()->addObject(request, false);
}
