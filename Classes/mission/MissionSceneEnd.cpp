// Saving the battle for a resume, and ending the mission: the result
// chain, and the battle formation written back to the decks.
#include "mission/MissionScene.h"

#include <array>

#include "base/Log.h"
#include "battle/BattleItemList.h"
#include "battle/BattleLog.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/MissionBattleManager.h"
#include "battle/DamageList.h"
#include "battle/PlayerPartyList.h"
#include "battle/SuspendRecords.h"
#include "battle/overlay/BattleBuffListScene.h"
#include "battle/view/BattleCutinData.h"
#include "battle/view/BattleScorePanelDraw.h"
#include "battle/view/BattleUtils.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "battle/overlay/BattleItemTargetSelectScene.h"
#include "battle/view/MonsterPanelManager.h"
#include "common/CommonUtils.h"
#include "mission/MissionResultRoute.h"
#include "player/MissionLogInfo.h"
#include "player/SuspendManager.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "ui/LayerManager.h"

namespace {

// Saves a running battle so it can be resumed, and closes a mission by storing its result,
// clearing the skill and line logs and leaving for the result scenes. The ending enters through
// changeMissionResultScene, which copies the units' positions back to the decks and then either
// stays in the scene or changes to the results. The player party is told to leave the mission
// last, because the formation is read from its units.
constexpr char kTag[] = "MissionScene";
constexpr int kPlayerPositions = 6;
constexpr int kDeckMembers = 5;

}  // namespace

// --- saving

bool MissionScene::encodeSuspendData() { return SuspendManager::shared()->suspendMission(); }

// Reads the flag that readyBattle clears once a resumed battle is running again.
bool MissionScene::checkSuspend() const { return UserState::shared()->getRestartFlg(); }

void MissionScene::saveBattle() {
    if (encodeSuspendData()) return;
    // The battle goes on; the manager writes again at its next save point,
    // so a resume finds the latest state rather than an older one.
    CommonUtils::leaveBreadcrumb(kSaveFailedCrumb);
    _manager->createSuspendData(false);
}

// --- the end

void MissionScene::changeMissionResultScene(int endType, bool stayInScene, bool throughStepScene) {
    std::string road;
    for (const PhaseEntry& entry : _phaseRoad) road += (road.empty() ? "" : " ") + std::to_string(entry.phase);
    ENGINE_LOGI(kTag, "mission %d ends with result %d after phases %s", _missionId, endType, road.c_str());
    UserMissionInfo::shared()->setMissionResultKind(endType);
    MissionSkillLogInfoList::shared()->removeAllObjects();
    MissionSerifLogInfoList::shared()->removeAllObjects();
    // Has to come before exitMission below, as it reads positions and reinforcement marks from the
    // live battle units.
    writeBackFormation();
    if (stayInScene) {
        // With no manager the turn count is recorded as 0.
        BattleLog::shared()->setClearTurnInfo(_manager ? _manager->getPlayerTurnCnt() : 0, isLastBattle());
    } else {
        changeToResults(mission_result::STEP_START, throughStepScene);
    }
    if (_manager)
        if (PlayerPartyList* players = _manager->getPlayerPartyList()) players->exitMission();
}

void MissionScene::changeToResults(int sceneId, bool throughStepScene) {
    if (throughStepScene) changeStepSceneWithFadeBlack(sceneId);
    else changeSceneWithFadeBlack(sceneId);
}

// Turns a battle position, 0 to 5, into a deck order. Positions 0 to 4 map to themselves; a member
// at 5 takes the lowest position held by a reinforcement, since the deck loop below knows orders 0
// to 4. With a reinforcement at 2, a member at 5 gets order 2. With no reinforcement on the field
// the result is 0.
int MissionScene::formationOrder(int position, const std::array<bool, 6>& support) {
    if (position != kPlayerPositions - 1) return position;
    for (int p = 0; p < kPlayerPositions; ++p)
        if (support[p]) return p;
    return 0;
}

void MissionScene::writeBackFormation() {
    if (!_manager || !BattleState::shared()->isPlayNormalMission()) return;
    PlayerPartyList* players = _manager->getPlayerPartyList();
    if (!players) return;
    UserMissionInfo* info = UserMissionInfo::shared();
    for (int index = 0; index < players->getCount(); ++index) {
        BattleParty* party = players->getBattleParty(index);
        // Parties are counted from 0 here but the deck lookups from 1, so party 0 passes 1 to
        // both.
        UserPartyDeck* deck =
            UserPartyDeckList::shared()->getObject(info->getDeckType(), info->getDeckNo(index + 1), index + 1);
        if (!party || !deck) continue;
        std::array<bool, 6> support{};
        for (int p = 0; p < kPlayerPositions; ++p) {
            BattleUnit* unit = party->getBattleUnitWithPosition(p);
            support[p] = unit && unit->isReinforcement();
        }
        // Members first, orders after: a changed order must not find the same member again.
        std::vector<std::pair<UserPartyInfo*, int>> moves;
        for (int order = 0; order < kDeckMembers; ++order) {
            UserPartyInfo* member = deck->getObjectWithOrder(order);
            if (!member) continue;
            for (BattleUnit* unit : party->getBattleUnitList()) {
                const bool same = member->isGuest() ? unit->getGuestID() == member->getGuestIDOfBattleUnit()
                                                    : unit->getUserUnitID() == member->getUserUnitID();
                if (!same) continue;
                if (!unit->isReinforcement()) moves.emplace_back(member, formationOrder(unit->getPartyPosition(), support));
                // The first matching unit settles the member. If that unit is a reinforcement, no
                // move is recorded and the member keeps its order.
                break;
            }
        }
        for (const auto& [member, order] : moves) member->setDispOrder(order);
    }
}
