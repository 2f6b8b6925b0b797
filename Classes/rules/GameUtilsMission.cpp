// GameUtils: mission kinds, deck search and possession limits.
#include <string>

#include "master/AreaMst.h"
#include "master/MissionMst.h"
#include "master/SoundMst.h"
#include "player/MissionRewardInfo.h"
#include "player/UserActionPointInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserPointInfo.h"
#include "player/UserSphereInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfoList.h"
#include "rules/GameUtils.h"
#include "rules/ItemUtils.h"
#include "common/CommonUtils.h"

namespace {

const MissionMst* missionOf(int missionId) { return MissionMstList::shared()->getObjectWithMissionID(missionId); }

// Climbs from the mission's area to the top of its area tree, so a mission deep inside a branch is
// judged by its root. Null when the mission is unknown.
const AreaMst* rootAreaOf(int missionId) {
    const MissionMst* mission = missionOf(missionId);
    return mission ? AreaMstList::shared()->getRootArea(mission->getAreaID()) : nullptr;
}

// The member pointer chooses which music column to read, so normal and boss music share one
// lookup. An unknown mission gives an empty name.
std::string soundOf(int missionId, int (MissionMst::*bgm)() const) {
    const MissionMst* mission = missionOf(missionId);
    return mission ? SoundMstList::shared()->getSoundFile((mission->*bgm)()) : std::string();
}

// The maximum and the current amount of a counted kind; false for a kind
// that is not counted this way.
bool limitOf(int kind, int c, long long& max, long long& current) {
    const UserPointInfoList* points = UserPointInfoList::shared();
    const UserActionPointInfoList* ap = UserActionPointInfoList::shared();
    // The summoner id c narrows the count for kinds 10, 11, 21 and 32; the others ignore it. On an
    // unknown kind max and current are left untouched, so the caller must test the result before
    // using them.
    switch (kind) {
        case 10:
            max = UserTeamInfo::shared()->getMaxUnitCnt();
            current = UserUnitInfoList::shared()->getCountFromSummonerID(c, true);
            return true;
        case 11:
            max = UserTeamInfo::shared()->getMaxArmsCnt();
            current = UserArmsInfoList::shared()->getCountFromSummonerID(c);
            return true;
        case 21:
            max = ItemUtils::getFrameMax(21);
            current = UserSphereInfoList::shared()->getCountFromSummonerID(c);
            return true;
        case 30: max = points->getMaxPoint(30); current = points->getZod(); return true;
        case 31: max = points->getMaxPoint(31); current = points->getFriendPoint(); return true;
        case 32: max = points->getMaxPoint(32); current = points->getSP(c); return true;
        case 33: max = points->getMaxPoint(33); current = points->getAchievePoint(); return true;
        case 40: max = ap->getMaxActionPoint(); current = ap->getActionPoint(); return true;
        case 41: max = ap->getMaxArenaTicket(); current = ap->getArenaTicket(); return true;
        case 42: max = ap->getMaxQuelhunOrbNum(); current = ap->getQuelhunOrbNum(); return true;
        case 70: max = points->getMaxPoint(70); current = UserTeamInfo::shared()->getExp(); return true;
        case 90: max = points->getMaxPoint(90); current = UserDiamondInfoList::shared()->getDiaCnt(); return true;
        default: return false;
    }
}

}  // namespace

// Told by the root area's id, as in isDimentionMission, whereas isLaboratoryMission asks the root
// for its area type. An unknown mission is none of the three.
bool GameUtils::isNormalMission(int missionId) {
    const AreaMst* root = rootAreaOf(missionId);
    return root && root->getAreaID() == 1;
}

bool GameUtils::isDimentionMission(int missionId) {
    const AreaMst* root = rootAreaOf(missionId);
    return root && root->getAreaID() == 2;
}

bool GameUtils::isLaboratoryMission(int missionId) {
    const AreaMst* root = rootAreaOf(missionId);
    return root && root->IsInAreaType(5);
}

// Mission types 11 to 14, both ends included.
bool GameUtils::isQuelhunMission(int missionId) {
    const MissionMst* mission = missionOf(missionId);
    return mission && mission->getMissionType() >= 11 && mission->getMissionType() <= 14;
}

bool GameUtils::isTrialMission(int missionId) {
    const MissionMst* mission = missionOf(missionId);
    return mission && (mission->getQuestType() == 5 || mission->getQuestType() == 6);
}

std::string GameUtils::getMissionNormalBgm(int missionId) { return soundOf(missionId, &MissionMst::getNormalBgmID); }
std::string GameUtils::getMissionBossBgm(int missionId) { return soundOf(missionId, &MissionMst::getBossBgmID); }

std::string GameUtils::getMissionDropInfoWithCommonType(int kind) {
    const std::string wanted = std::to_string(kind);
    std::string out;
    for (const std::string& entry : CommonUtils::split(MissionRewardInfo::shared()->getRewardDropInfo(), ",")) {
        const std::vector<std::string> fields = CommonUtils::split(entry, ":");
        // Kinds are compared as text, so "010" would not match kind 10.
        if (fields.empty() || fields[0] != wanted) continue;
        // Keeps at most three fields: for kind 10, "10:5:1:9,20:7:2" becomes "10:5:1,". Each kept
        // entry ends in a comma, the last one too.
        for (size_t i = 0; i < fields.size() && i < 3; ++i) out += (i ? ":" : "") + fields[i];
        out += ",";
    }
    return out;
}

bool GameUtils::isDeckUnit(const std::string& userUnitId, int deckKind, int /*spare*/, int number) {
    return UserPartyDeckList::shared()->hasMember(userUnitId, deckKind, number);
}

// Looks in the decks of the function the player is currently in; the type also fills the spare
// argument, which has no effect.
bool GameUtils::isDeckUnit(const std::string& userUnitId) {
    const int type = UserState::shared()->getFunctionType();
    return isDeckUnit(userUnitId, type, type, 0);
}

// Looks at the active deck alone, where isDeckUnit covers the decks of that kind.
bool GameUtils::isCurrentDeckUnit(const std::string& userUnitId, int deckKind, int /*spare*/, int number) {
    return UserPartyDeckList::shared()->hasMemberInActiveDeck(userUnitId, deckKind, number);
}

bool GameUtils::isCurrentDeckUnit(const std::string& userUnitId) {
    const int type = UserState::shared()->getFunctionType();
    return isCurrentDeckUnit(userUnitId, type, type, 0);
}

// Deck kind 3 is searched as well as the current function's, so a unit used there is found from
// any screen.
bool GameUtils::checkEvoContainDeck(const std::string& userUnitId) {
    return isDeckUnit(userUnitId) || isDeckUnit(userUnitId, 3, 3, 0);
}

// Tells whether "add" more of a kind still fits, with three ways to decide: by item, without
// limit, or by count.
bool GameUtils::checkLimitCnt(int kind, int add, int b, int c) {
    // The item check takes b before the amount, the reverse of the order here.
    if (kind == 20 || kind == 22 || kind == 23) return ItemUtils::isIncUserItem(kind, b, add, c);
    if (kind == 50 || kind == 99) return true;
    long long max = 0;
    long long current = 0;
    // A kind nobody counts is refused, so a new kind has to be added to limitOf or to the cases
    // above before it can be granted.
    if (!limitOf(kind, c, max, current)) return false;
    // Reaching the maximum exactly is allowed: with 98 of 100, adding 2 fits and adding 3 does
    // not. The sum is made in long long, so large point totals do not overflow an int.
    return max >= current + add;
}

void GameUtils::newFlgDownAll() {
    // The stored list itself: the unit lists read it to mark new units.
    UserState::shared()->clearNewUserUnitIdList();
}
