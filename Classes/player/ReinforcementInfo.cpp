/*
 * Builds and stores the units that reinforce a mission party. Comma- or colon-separated text is
 * parsed into title and skill ids, and a ReinforcementInfo carries such owner data together with a
 * unit, taken either from a mission deck row or from a player unit by createFromUserUnit(). The
 * factories return null when a precondition fails and otherwise an autoreleased object, which a
 * caller must retain or store to keep. Friend, follower and friend detail records live in separate
 * singletons.
 */
#include "player/ReinforcementInfo.h"

#include "common/CommonUtils.h"
#include "common/TextLists.h"
#include "common/TextNumbers.h"
#include "master/DefineMst.h"
#include "master/MissionDeckMst.h"
#include "player/UserInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfoList.h"

namespace {

constexpr int kFriendPosition = 5;

bool isBlank(const std::string& piece) { return piece.find_first_not_of(' ') == std::string::npos; }

}  // namespace

// --- title info -------------------------------------------------------------------

void ReinTitleInfo::set(const std::string& text) {
    _text = text;
    _map.clear();
    const std::vector<std::string> entries = text_lists::splitKeepEmpty(text, ",");
    // Fewer than three entries are discarded altogether: "5,7" gives 0 at positions 1 to 3, while
    // "5,7,9" gives 5, 7 and 9. Entries beyond the third are kept. The raw text stays in _text
    // either way.
    if (entries.size() < 3) {
        _map = {{1, 0}, {2, 0}, {3, 0}};
        return;
    }
    for (size_t i = 0; i < entries.size(); ++i) _map[static_cast<int>(i) + 1] = text_numbers::readInt(entries[i]);
}

int ReinTitleInfo::positionOf(int titleID) const {
    int position = 0;
    // Runs to the end, so a title held twice gives its highest position: with 5 at positions 1 and
    // 2 the answer is 2. Positions start at 1, which leaves 0 free for "not held".
    for (const auto& [at, id] : _map) {
        if (id == titleID) position = at;
    }
    return position;
}

std::string ReinTitleInfo::toCsv(const std::map<int, int>& map) {
    std::vector<int> ids;
    // A map runs by rising key, so ids come out in position order; the positions themselves are
    // not written.
    for (const auto& entry : map) ids.push_back(entry.second);
    return ReinforcementOwner::joinIDs(ids, ",");
}

// --- owner ------------------------------------------------------------------------

std::vector<int> ReinforcementOwner::idsOf(const std::string& text, const char* separator) {
    std::vector<int> ids;
    // Empty and blank pieces are skipped, not read as 0, so later ids move up: "3, ,5" gives 3 and
    // 5.
    for (const std::string& piece : text_lists::splitDropEmpty(text, separator)) {
        if (!isBlank(piece)) ids.push_back(text_numbers::readInt(piece));
    }
    return ids;
}

std::string ReinforcementOwner::joinIDs(const std::vector<int>& ids, const char* separator) {
    std::string out;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) out += separator;
        out += std::to_string(ids[i]);
    }
    return out;
}

void ReinforcementOwner::setArmsSkillInfo(const std::string& text) {
    // One comma anywhere makes the comma the separator; otherwise it is the colon. Both "1:2" and
    // "1,2" give 1 and 2, and a lone "4" gives 4.
    _reinArmsSkillIDs = idsOf(text, text.find(',') == std::string::npos ? ":" : ",");
}

std::string ReinforcementOwner::getArmsSkillIDStr() const { return ReinforcementOwner::joinIDs(_reinArmsSkillIDs, "$"); }
std::string ReinforcementOwner::getArmsSkillInfoStr() const { return ReinforcementOwner::joinIDs(_reinArmsSkillIDs, ","); }

// --- records ----------------------------------------------------------------------

ReinforcementInfo::ReinforcementInfo(const MissionDeckMst* deckRow) : UserUnitInfo(deckRow) {
    // The base constructor has already seen the deck row; these calls then fix the starting
    // values, whatever it set. The factories fill in the real ones afterwards.
    setUserUnitID("0");
    setUnitID(0);
    setUnitLv(0);
    setQbSkillLv(0);
    setSqbSkillLv(0);
    clearBaseParam();
    setAddHpStP(0);
    setAddAtkStP(0);
    setAddDefStP(0);
    setAddMDefStP(0);
    setEquipItemIDArray({});
    setBattleStatus(0);
    setLvUpStatus(0);
}

void ReinforcementInfo::setArmsSkillInfo(const std::string& text) {
    // The qualified name matters: without it this method would call itself. The base keeps the
    // parsed ids, and the next line keeps the text as received.
    ReinforcementOwner::setArmsSkillInfo(text);
    _equipArmsSkill = text;
}

FollowerReinforcementInfo::FollowerReinforcementInfo() {
    setUserUnitID("0");
    setQbSkillLv(0);
    setSqbSkillLv(0);
}

ReinforcementInfo* ReinforcementInfo::createFromUserUnit(UserUnitInfo* unit, const MissionDeckMst* deckRow) {
    if (!unit) return nullptr;
    auto* rein = new ReinforcementInfo(deckRow);
    rein->autorelease();
    rein->setUserID(UserInfo::shared()->getUserID());
    rein->setHandleName(UserInfo::shared()->getHandleName());
    rein->setTeamLv(UserTeamInfo::shared()->getLv());
    const std::string& userUnitID = unit->getUserUnitID();
    const int summonerID = summonerIDOf(userUnitID);
    // Ids 1 and 2 are taken over as the type, any other nonzero id gives 0, and no summoner (0)
    // gives 10. So 2 gives 2, 3 gives 0 and 0 gives 10.
    rein->setReinType(summonerID == 1 || summonerID == 2 ? summonerID : summonerID != 0 ? 0 : 10);
    rein->setFriendType(-1);
    rein->setFunctionType(unit->getFunctionType());
    rein->setUserUnitID(userUnitID);
    // From here the unit's values replace the constructor's zeros. Battle status and level-up
    // status are not copied and stay 0.
    rein->setUnitID(unit->getUnitID());
    rein->setUnitLv(unit->getUnitLv());
    rein->setBaseHp(unit->getBaseHp());
    rein->setBaseAtk(unit->getBaseAtk());
    rein->setBaseDef(unit->getBaseDef());
    rein->setBaseMDef(unit->getBaseMDef());
    rein->setAddHpStP(unit->getAddHpStP());
    rein->setAddAtkStP(unit->getAddAtkStP());
    rein->setAddDefStP(unit->getAddDefStP());
    rein->setAddMDefStP(unit->getAddMDefStP());
    rein->setQbSkillID(unit->getQbSkillID());
    rein->setQbSkillLv(unit->getQbSkillLv());
    rein->setSqbSkillID(unit->getSqbSkillID());
    rein->setSqbSkillLv(unit->getSqbSkillLv());
    rein->setSphereCnt(unit->getSphereCnt());
    rein->setUnitImgType(unit->getUnitImgType());
    rein->setEquipItemIDArray(unit->getEquipItemIDArray());
    rein->setPassiveSkillInfo(unit->getPassiveSkillInfo());
    return rein;
}

// --- stores -------------------------------------------------------------------------

ReinforcementInfoList* ReinforcementInfoList::shared() {
    static ReinforcementInfoList* instance = new ReinforcementInfoList();
    return instance;
}

ReinforcementInfo* ReinforcementInfoList::CreateReinforcementInfoFromMissionDeckMst(const MissionDeckMst* row) {
    // Only the row at the friend position yields a reinforcement; any other position, like a null
    // row, gives null.
    if (!row || row->getPositionNo() != kFriendPosition) return nullptr;
    auto* rein = new ReinforcementInfo(row);
    rein->autorelease();
    UserUnitInfoList::SetupUnitInfoFromMissionDeckMst(rein, row);
    return rein;
}

ReinforcementInfo* ReinforcementInfoList::CreateReinforcementInfoFromUserPartyInfo(const UserPartyInfo* member,
                                                                                  int value, int functionType) {
    // Checked before a unit is created, so a closed, unconditioned or non-friend slot costs
    // nothing more.
    if (!member || !member->IsConditionedOfMissionDeckMst() || member->isClosed() || !member->IsFriendDispOrder())
        return nullptr;
    UserUnitInfo* unit = UserUnitInfoList::shared()->CreateUnitInfoFromUserPartyInfo(member, value, functionType);
    if (!unit) return nullptr;
    return ReinforcementInfo::createFromUserUnit(unit, member->GetTargetMissionDeckMst());
}

FriendReinforcementInfoList* FriendReinforcementInfoList::shared() {
    static FriendReinforcementInfoList* instance = new FriendReinforcementInfoList();
    return instance;
}

void FriendReinforcementInfoList::removeObject(const FriendReinforcementInfo* record) {
    if (!record) return;
    // Copies: the record may be one of those taken out.
    const std::string userID = record->getUserID();
    const std::string userUnitID = record->getUserUnitID();
    engine::RefVector<FriendReinforcementInfo>& list = records();
    // Goes from the end because erase(i) moves only entries already checked. Every match is
    // removed, not just the first.
    for (size_t i = list.size(); i-- > 0;) {
        const FriendReinforcementInfo* held = list.at(i);
        if (held->getUserID() == userID && held->getUserUnitID() == userUnitID) list.erase(i);
    }
}

bool FriendReinforcementInfoList::isNeedUpdate() const {
    const std::int64_t waited = static_cast<std::int64_t>(CommonUtils::getNowUnixTime()) - _lastUpdateTime;
    // The wait must exceed the interval: with an interval of 60 and a stamp of 1000, time 1060 is
    // too early and 1061 is due.
    return waited > DefineMstList::shared()->getUpdateFriendReinforcementInfoSecond();
}

// Restarts the wait that isNeedUpdate() measures; removeObject() leaves it running.
void FriendReinforcementInfoList::updateLastUpdateTime() { _lastUpdateTime = CommonUtils::getNowUnixTime(); }

FollowerReinforcementInfoList* FollowerReinforcementInfoList::shared() {
    static FollowerReinforcementInfoList* instance = new FollowerReinforcementInfoList();
    return instance;
}

FriendDetailReinforcementInfoList* FriendDetailReinforcementInfoList::shared() {
    static FriendDetailReinforcementInfoList* instance = new FriendDetailReinforcementInfoList();
    return instance;
}

FriendReinforcementInfo* FriendDetailReinforcementInfoList::getObjectWithUserID(const std::string& userID,
                                                                               const std::string& userUnitID) const {
    // Records of one user are told apart by the user unit id, so both must match; the first match
    // is returned.
    for (FriendReinforcementInfo* r : *this) {
        if (r->getUserID() == userID && r->getUserUnitID() == userUnitID) return r;
    }
    return nullptr;
}
