/*
 * Walks a step counter through the set-up of a new player's data, adding what the local stores
 * lack and sending it to the server. updateEvent() starts a step and moves the counter on at once,
 * so while a request is awaited the step in flight is _step - 1. checkConnectResult() judges the
 * reply and only marks a refusal; the next updateEvent() acts on that mark by running the same
 * step again.
 */
#include "tutorial/InitialDataCreateScene.h"

#include <string>

#include "base/Log.h"
#include "master/InitialMst.h"
#include "master/MstFixedTexts.h"
#include "master/SummonerMst.h"
#include "player/UserActualInfo.h"
#include "player/UserArmsInfo.h"
#include "player/MessageState.h"
#include "player/UserCarryItemInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserSummonerInfo.h"
#include "protocol/HttpConnector.h"
#include "protocol/request/ArmsItemRequests.h"
#include "protocol/request/MissionRequests.h"
#include "tutorial/TutorialScenes.h"

namespace {

const char* kTag = "InitialDataCreate";

// The summoners' first arms, when the hero wields none yet.
BaseRequest* initialArmsRequest() {
    // Arms already recorded here mean there is nothing to send, and the null return lets the flow
    // pass on to the next step.
    if (UserSummonerInfoList::shared()->getObject(1, 1)) return nullptr;
    if (!SummonerMstList::shared()->getObject(1)) return nullptr;
    const InitialMstList* initial = InitialMstList::shared();
    const UserArmsInfoList* arms = UserArmsInfoList::shared();
    const UserArmsInfo* hero = arms->getObjectAtArmsID(initial->getSummonerHeroInitialArmsID());
    const UserArmsInfo* heroine = arms->getObjectAtArmsID(initial->getSummonerHeroineInitialArmsID());
    // Both summoners go into one request, so a single missing weapon leaves the two of them
    // unequipped.
    if (!hero || !heroine) {
        ENGINE_LOGW(kTag, "the initial arms are not in the player's arms: none equipped");
        return nullptr;
    }
    auto* request = new ArmsEquipRequest();
    request->addParam(1, hero->getUserArmsId(), 1);
    request->addParam(2, heroine->getUserArmsId(), 2);
    return request;
}

}  // namespace

InitialDataCreateScene::InitialDataCreateScene() : StartupSceneBase(TutorialMainScene::TOP_LAYER) {
    setName("InitialDataCreateScene");
    setProcessingScene(true);
}

// Works on the local stores only and leaves decks that have members as they are. A second call
// therefore finds nothing to add and returns false, which is why a repeated step needs the again
// flag to send its request.
bool InitialDataCreateScene::addMissingUnitDecks(int kind) {
    UserPartyDeckList* decks = UserPartyDeckList::shared();
    // The summoner of the kind's side stands in an empty deck.
    const std::string summoner = kind == 1 ? "-1" : "-2";
    bool added = false;
    for (int n = 0; n < DECK_COUNT; ++n) {
        UserPartyDeck* deck = decks->getObject(kind, n, 1);
        if (!deck) {
            deck = new UserPartyDeck();
            deck->setDeckNo(n);
            deck->setFunctionType(kind);
            // Deck numbers count from 0 but names from 1: deck 0 gets the name text followed by
            // "1".
            deck->setDeckName(MstFixedTexts::get("DECK_NORMAL_UNIT_NAME") + std::to_string(n + 1));
            decks->addObject(deck, 1);
            added = true;
        }
        if (deck->getCount() == 0) {
            auto* member = new UserPartyInfo();
            member->setMemberType(0);
            member->setDispOrder(0);
            member->setUserUnitID(summoner);
            deck->addObject(member);
            added = true;
        }
    }
    UserActualInfoList* actual = UserActualInfoList::shared();
    // A missing active entry has to be reported even when all ten decks were already complete,
    // hence its own true return.
    if (!actual->containsKey(kind)) {
        auto* record = new UserActualInfo();
        record->setDeckKind(kind);
        record->setActiveDeckNum(0);
        record->setActiveItemDeckNum(0);
        actual->addObject(kind, record);
        return true;
    }
    return added;
}

bool InitialDataCreateScene::checkConnectResult() {
    // Without a save of this scene in flight the result is the base scene's to judge.
    if (!_waiting) return GameScene::checkConnectResult();
    HttpConnector* connector = HttpConnector::shared();
    const bool unreadable = connector->isError();
    // A server message refuses the save; its notice shows.
    const bool shown = checkResponseMessage();
    if (!shown && !unreadable) return true;
    // The decks exist only on the phone until the server takes them.
    ENGINE_LOGW(kTag, "step %d: the save was refused; it is sent again once the notice is closed", _step - 1);
    _refused = true;
    // Nothing left for the framework's retry to resend: the step builds its
    // request again.
    connector->clear();
    if (!shown) changeNoticeScene(MessageState::NOTICE_RETRY, getText("CONNECT_ERROR"), false, std::string());
    return false;
}

void InitialDataCreateScene::updateEvent() {
    if (_step > LAST_STEP || isExitScene()) return;
    if (_waiting) {
        // The refusal is looked at before isFinished(), otherwise a refused save could pass for a
        // finished one and the flow would go on. _step is left alone here, since it already names
        // the following step.
        if (_refused) {
            _refused = false;
            _waiting = false;
            runStep(_step - 1, true);
            return;
        }
        if (!HttpConnector::shared()->isFinished()) return;
        _waiting = false;
    }
    runStep(_step, false);
    // Counted on even for steps that send nothing; after LAST_STEP the counter is 7 and the check
    // at the top ends all further work.
    ++_step;
}

void InitialDataCreateScene::runStep(int step, bool again) {
    BaseRequest* request = nullptr;
    switch (step) {
        case 0:
            request = initialArmsRequest();
            break;
        case 2:
        case 3:
            // Steps 2 and 3 serve deck kinds 1 and 2. The stores are filled before the request is
            // created, and the call stands first in the condition so that it runs on a repeat too.
            if (addMissingUnitDecks(step - 1) || again) request = DeckEditRequest::create(step - 1, 0);
            break;
        case 4:
            if (UserCarryItemInfoList::addMissingDecks() || again) request = new ItemEditRequest();
            break;
        case LAST_STEP:
            changeScene(TutorialMainScene::create());
            return;
        default:
            return;
    }
    // A step with nothing to send leaves _waiting false, so the next updateEvent() goes straight
    // to the following step.
    if (!request) return;
    ENGINE_LOGI(kTag, "step %d sends %s", step, request->getRequestID().c_str());
    accessPhp(request);
    _waiting = true;
}
