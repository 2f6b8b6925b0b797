/*
 * Builds the JSON bodies of the mission, arena and deck requests from the player's shared stores
 * and from the battle's statistics. The statistics come through one installed reader: two row
 * tables pair a key with a value and a way of writing it, and a single loop turns a table into
 * parameters. Starting a mission is the longest path, as it settles decks and support units per
 * party before the mission record is filled and then read back. Ending a mission also changes
 * state, since it runs the hooks that clear what it has just written.
 */
#include "protocol/request/MissionRequests.h"

#include <map>
#include <vector>

#include "master/MissionMst.h"
#include "player/GimmickResultList.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/UserActualInfo.h"
#include "player/UserArenaBattleInfo.h"
#include "player/UserInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserPartyInfoList.h"
#include "player/UserState.h"
#include "player/UserSummonerInfo.h"
#include "player/UserUnitInfoList.h"

namespace {

// Holds the one source shared by the setter and the readers. As a function-local static it is
// built on first use, so it exists however early the first call comes.
BattleRecordSource& battleRecordSource() {
    static BattleRecordSource source;
    return source;
}

// An unset std::function tests false, so before a reader is installed the result is an empty
// string instead of a std::bad_function_call.
std::string readBattle(BattleRecordValue value) {
    const BattleRecordSource& source = battleRecordSource();
    return source.read ? source.read(value) : std::string();
}

// How a row of a battle statistics record writes its value.
enum class Write {
    Plain,
    DropNone,          // a table without rows ("none") leaves its key out
    ZeroForNone,       // ... or sends 0
    ZodAndItems,       // the money text, ",", the item text
    ThenClearBook,     // the mission book info is used up once written
    ThenClearScores,   // so is the score list
};

// The key is a bare pointer, which suits string literals; a row must not point at text that can go
// away.
struct BattleRow {
    const char* key;
    BattleRecordValue value;
    Write write;
};

using V = BattleRecordValue;

// Rows are written from top to bottom, so their order here is the order in which the keys are
// added to the node.
const BattleRow kMissionEndRows[] = {
    {"47cJBUxz", V::UseItemCsv, Write::DropNone},
    {"4T0Q2Bh5", V::SendZod, Write::ZodAndItems},
    {"BK9F5Tk0", V::OpenTreasureBoxCsv, Write::DropNone},
    {"hoG2ieT5", V::BattleCrystalNum, Write::Plain},
    {"13HeZJ0o", V::MaxTurnBattleCrystalNum, Write::Plain},
    {"6PLsn8xo", V::HeartCrystalNum, Write::Plain},
    {"8vHibp6o", V::MaxTurnHeartCrystalNum, Write::Plain},
    {"C2aU1feD", V::SendSumDamage, Write::Plain},
    {"5NRJQ1LU", V::SendMaxTurnDamage, Write::Plain},
    {"e6BKoYy9", V::TurnMaxUnitDamageCsv, Write::DropNone},
    {"vVHo7e4T", V::IncDamageCsv, Write::DropNone},
    {"RgqI8Q2m", V::SumHeal, Write::Plain},
    {"vELiH4Q1", V::SparkCnt, Write::Plain},
    {"XP06YWdT", V::MaxTurnSparkCnt, Write::Plain},
    {"QFA6M3P5", V::SparkDataCsv, Write::DropNone},
    {"TNtQBS49", V::MaxTurnCriticalCnt, Write::Plain},
    {"r4TGs5Dp", V::CriticalCnt, Write::Plain},
    {"rZQJF5G9", V::UseSkillCntCsv, Write::DropNone},
    {"dx1NV0tP", V::GuardCntCsv, Write::DropNone},
    {"TW1Mrtp5", V::MimicCnt, Write::Plain},
    {"EcDR3f6M", V::OverKillAttackCnt, Write::Plain},
    {"B0p2kASC", V::MaxTurnOverKill, Write::Plain},
    {"6RxkwBv7", V::KoMonsterCsv, Write::DropNone},
    {"DCQdU12Y", V::EscapeCnt, Write::Plain},
    {"Lu0pAk1R", V::ClearTurnInfo, Write::Plain},
    {"32edsbP0", V::WeakElemDamage, Write::Plain},
    {"CwN87TyL", V::StrongElemDamage, Write::Plain},
    {"xFH5i4o8", V::MultiKillCnt, Write::Plain},
    {"J3EBd90b", V::BadStateCntCsv, Write::DropNone},
    {"n3Bpt6Hg", V::DeadCsv, Write::ZeroForNone},
    {"VLu7e0qc", V::MissionBookInfo, Write::ThenClearBook},
    {"mP51nAkF", V::ScoreNote, Write::ThenClearScores},
};

// The arena sends its own names for some values, and no dead units for none.
const BattleRow kArenaBattleEndRows[] = {
    {"0K5UMQYz", V::SendZod, Write::Plain},
    {"4T0Q2Bh5", V::ItemCsv, Write::Plain},
    {"hoG2ieT5", V::BattleCrystalNum, Write::Plain},
    {"13HeZJ0o", V::MaxTurnBattleCrystalNum, Write::Plain},
    {"6PLsn8xo", V::HeartCrystalNum, Write::Plain},
    {"8vHibp6o", V::MaxTurnHeartCrystalNum, Write::Plain},
    {"5NRJQ1LU", V::MaxTurnDamage, Write::Plain},
    {"vVHo7e4T", V::IncDamageCsv, Write::DropNone},
    {"RgqI8Q2m", V::SumHeal, Write::Plain},
    {"XP06YWdT", V::MaxTurnSparkCnt, Write::Plain},
    {"U8uZLA34", V::SparkCnt, Write::Plain},
    {"QFA6M3P5", V::SparkDataCsv, Write::DropNone},
    {"rZQJF5G9", V::UseSkillCntCsv, Write::DropNone},
    {"dx1NV0tP", V::GuardCntCsv, Write::DropNone},
    {"B0p2kASC", V::MaxTurnOverKill, Write::Plain},
    {"EcDR3f6M", V::OverKillAttackCnt, Write::Plain},
    {"C2aU1feD", V::SumDamage, Write::Plain},
    {"vELiH4Q1", V::SparkCnt, Write::Plain},
    {"6RxkwBv7", V::KoMonsterCsv, Write::DropNone},
    {"Lu0pAk1R", V::ClearTurnInfo, Write::Plain},
    {"32edsbP0", V::WeakElemDamage, Write::Plain},
    {"CwN87TyL", V::StrongElemDamage, Write::Plain},
    {"xFH5i4o8", V::MultiKillCnt, Write::Plain},
    {"J3EBd90b", V::BadStateCntCsv, Write::DropNone},
    {"2z8kTtBy", V::CriticalCnt, Write::Plain},
    {"TNtQBS49", V::MaxTurnCriticalCnt, Write::Plain},
    {"r4TGs5Dp", V::CriticalCnt, Write::Plain},
    {"e6BKoYy9", V::TurnMaxUnitDamageCsv, Write::DropNone},
    {"n3Bpt6Hg", V::DeadCsv, Write::DropNone},
    {"3gjLr5So", V::ArenaUnitStatus, Write::Plain},
    {"3T1YCSN7", V::ArenaWeakElemKillCnt, Write::Plain},
};

// N is deduced from the array, so a row can be added to or taken from a table without touching a
// count. Both end requests share this loop and differ only in their tables.
template <size_t N>
void addBattleRows(JsonNode* node, const BattleRow (&rows)[N]) {
    const BattleRecordSource& source = battleRecordSource();
    for (const BattleRow& row : rows) {
        // The text is a copy taken before the switch, so a clear hook that runs later in the same
        // pass cannot change what is sent.
        std::string text = readBattle(row.value);
        switch (row.write) {
            case Write::Plain: node->addParam(row.key, text); break;
            case Write::DropNone:
                // Only the exact word "none" drops the key. An empty string is not "none" and
                // still goes to addParam.
                if (text != "none") node->addParam(row.key, text);
                break;
            case Write::ZeroForNone:
                // The key is kept and gets the number 0 in place of the word, whereas the arena
                // table drops the same key in this case.
                if (text == "none") node->addParam(row.key, 0);
                else node->addParam(row.key, text);
                break;
            // One row, two reads: money text "120" and item text "7:1" go out as "120,7:1". The
            // comma is written even if one side is empty, so the two halves keep their places.
            case Write::ZodAndItems: node->addParam(row.key, text + "," + readBattle(V::ItemCsv)); break;
            case Write::ThenClearBook:
                node->addParam(row.key, text);
                // The clear has to follow addParam and is optional, as a source may be installed
                // without this hook.
                if (source.clearMissionBookInfo) source.clearMissionBookInfo();
                break;
            case Write::ThenClearScores:
                // With no score text the key is left out and the clear hook is not called either.
                if (text.empty()) break;
                node->addParam(row.key, text);
                if (source.clearScoreList) source.clearScoreList();
                break;
        }
    }
}

// The last battle of the arena run, or none.
const UserArenaBattleInfo* lastArenaBattle() {
    // The pointer leads into the shared vector, so use it at once and don't keep it across a
    // change to that list.
    const std::vector<UserArenaBattleInfo>& list = UserArenaBattleInfoList::shared()->getList();
    return list.empty() ? nullptr : &list.back();
}

// Without a battle the run counts as at its first.
int lastArenaBattleCount() {
    const UserArenaBattleInfo* last = lastArenaBattle();
    return last ? last->battleCnt : 1;
}

// Shared by the requests that announce a battle and that end the run; they differ only in the
// state they pass, 1 for the battle start and 11 for the end.
void addArenaGroup(BaseRequest* request, int battleCount, int state) {
    JsonNode* node = request->addGroup("t3E7SxgV")->addNode();
    node->addParam("69vnphig", battleCount);
    node->addParam("x9Jb6Rwm", state);
}

// Area 0 stands for a last mission that has no master row, so the callers need no null check.
int lastMissionAreaID() {
    const MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(UserState::shared()->getLastMissionID());
    return mission ? mission->getAreaID() : 0;
}

// The entries of one value per party: "," before each written entry but the
// party list's first, so the server can tell whose entry it is.
void appendPartyEntry(std::string* out, size_t position, const std::string& entry) {
    if (entry.empty()) return;
    // The test is on the party's position, not on whether the text is empty: if the first party
    // has no entry and the second has "77", the result is ",77".
    if (position > 0) *out += ',';
    *out += entry;
}

// Gives the first member that sits in the friend frame, or null if the party has none. The pointer
// is borrowed from the vector.
UserPartyInfo* friendSlotMember(const engine::RefVector<UserPartyInfo>& members) {
    for (UserPartyInfo* member : members) {
        if (member->IsFriendDispOrder()) return member;
    }
    return nullptr;
}

// The support unit a party's deck brings itself: the mission's fixed guest
// in the friend frame, else the friend-frame unit of the player's deck.
engine::RefPtr<UserPartyInfo> deckSupportMember(int deckType, int summonerType, int partyIndex, int deckNo) {
    // This map is local, and a guest found in it may be held by nothing else. The returned RefPtr
    // is constructed before the map is destroyed, so don't turn the return type into a raw
    // pointer.
    UserPartyInfoList::PartyInfosMap parties;
    UserPartyInfoList::MakeTemporaryPartyInfosFromMissionID(parties, deckType, summonerType,
                                                            UserState::shared()->getLastMissionID(), partyIndex);
    UserPartyInfo* member = nullptr;
    // The search stops at the first party that has a friend-frame member.
    for (const auto& party : parties) {
        member = friendSlotMember(party.second);
        if (member) break;
    }
    // Only a conditioned NPC counts as the mission's guest. Any other member found in the
    // temporary parties is passed over in favour of the player's own deck.
    if (member && member->IsConditionedTypeNPC()) return member;
    UserPartyDeck* deck = UserPartyDeckList::shared()->getObject(deckType, deckNo, partyIndex);
    if (!deck) return nullptr;
    for (UserPartyInfo* own : *deck) {
        if (own->IsFriendDispOrder()) return own;
    }
    return nullptr;
}

// The support record of a party without a deck support unit: the offered
// units, the friends', then the player's own; null when none names it.
ReinforcementInfo* namedSupportRecord(const std::string& userID, const std::string& userUnitID) {
    // The unit id is what names a support unit; without it no list is searched, even if a user id
    // is present.
    if (userUnitID.empty()) return nullptr;
    if (ReinforcementInfo* offered = ReinforcementInfoList::shared()->getObjectWithUserID(userID, userUnitID))
        return offered;
    if (FriendReinforcementInfo* friendUnit =
            FriendReinforcementInfoList::shared()->getObjectWithUserID(userID, userUnitID))
        return friendUnit;
    // The player's own units are the last resort and need a user id that is filled in and equal to
    // the player's. The check for an empty id keeps two empty ids from counting as a match.
    if (userID.empty() || userID != UserInfo::shared()->getUserID()) return nullptr;
    return ReinforcementInfo::createFromUserUnit(UserUnitInfoList::shared()->getObjectWithUserUnitID(userUnitID),
                                                 nullptr);
}

}  // namespace

// Replaces the reader and both clear hooks together, so a source that leaves a hook unset also
// removes the one installed before.
void setBattleRecordSource(BattleRecordSource source) { battleRecordSource() = std::move(source); }

// Used for the start of a mission and for deck edits. The mission end writes the same four keys
// but composes the member text itself.
void addDeckRecord(JsonGroup* group, const UserPartyDeck& deck) {
    JsonNode* node = group->addNode();
    node->addParam("31YmCVJS", deck.getFunctionType());
    node->addParam("zsiAn9P1", deck.getDeckNo());
    node->addParam("s35idar9", deck.getDeckName());
    node->addParam("bS9s4GCp", deck.MakeMemberTextForSendServer());
}

// Works in three passes: choose a deck and support unit per party, let the mission record fill
// itself, then join the per-party values into the texts the server gets. The three local lists run
// in step, so entry i of each belongs to the same party.
void MissionStartRequest::createBody() {
    const int areaID = lastMissionAreaID();
    UserActualInfoList* actual = UserActualInfoList::shared();
    const int activeDeck = actual->getActiveDeckNum(_deckType, areaID, 1);
    createCommonTags();

    UserMissionInfo* info = UserMissionInfo::shared();
    // If no party was chosen, party 1 gets the active deck. This must come before the indexes are
    // read, as the loops below run over that list.
    if (info->getPartyIndexList().empty()) info->setDeckNo(activeDeck, 1);
    // A copy, so later changes to the mission record cannot shift the positions that deckNos and
    // supportOf rely on.
    const std::vector<int> indexes = info->getPartyIndexList();  // kept ascending by the store

    std::vector<int> deckNos;
    std::vector<engine::RefPtr<UserPartyInfo>> supportOf;
    for (int index : indexes) {
        deckNos.push_back(actual->GetActiveDeckNumList(_deckType, areaID, index));
        // The last mission ID is looked up inside this call, and the deck number just pushed
        // decides which deck is searched for a friend-frame unit.
        supportOf.push_back(deckSupportMember(_deckType, _summonerType, index, deckNos.back()));
    }

    // Decks and support units are gathered before this call, while the values taken from info
    // further down are read after it. Moving the call changes which state the body reports.
    info->create(_summonerType, _deckType, areaID);

    std::string reinUserIDs;
    std::string reinUnitIDs;
    std::string deckNoText;
    std::string supportRecords;
    for (size_t i = 0; i < indexes.size(); ++i) {
        const int index = indexes[i];
        appendPartyEntry(&reinUserIDs, i, info->getReinUserID(index));
        std::string unitText;
        // A support unit that comes with the deck writes its own text; otherwise the unit ID
        // stored for the party is used, which may be empty and then adds no entry.
        if (supportOf[i].get()) supportOf[i]->MakeStringOfGuestUserUnitIDPUnitInfoForSendServer(unitText);
        else unitText = info->getReinUserUnitID(index);
        appendPartyEntry(&reinUnitIDs, i, unitText);
        if (i > 0) deckNoText += ',';
        // Unlike the support IDs, a deck number is written for every party, so decks 3 and 5 give
        // "3,5" and the position alone tells the party.
        deckNoText += std::to_string(deckNos[i]);

        ReinforcementInfo* record =
            supportOf[i].get() ? ReinforcementInfoList::CreateReinforcementInfoFromUserPartyInfo(supportOf[i].get(), _deckType,
                                                                                         _summonerType)
                         : namedSupportRecord(info->getReinUserID(index), info->getReinUserUnitID(index));
        // A party without a support record leaves no gap: records A and C of three parties join as
        // "A|C". The separator test therefore looks at the text and not at i.
        if (!record) continue;
        // A guest-or-own frame names its unit as the deck does: a guest by
        // its guest id, which the record made from it does not carry.
        if (supportOf[i].get() && supportOf[i]->hasFrameFlag(UserPartyInfo::kFrameGuestOrOwnSetUp))
            record->setUserUnitID(unitText);
        if (!supportRecords.empty()) supportRecords += '|';
        supportRecords += record->getJson();
    }

    JsonNode* mission = addGroup("Lon89cRw")->addNode();
    mission->addParam("j28VNcUW", info->getMissionID());
    mission->addParam("u31W0hBM", reinUserIDs);
    mission->addParam("5X8xpbBa", reinUnitIDs);
    mission->addParam("J3stQ7jd", info->getMissionParam(1));
    mission->addParam("31YmCVJS", info->getDeckType());
    mission->addParam("3JfumHY7", info->getMissionParam(2));
    mission->addParam("zsiAn9P1", deckNoText);
    mission->addParam("NPQg3AV1", static_cast<int>(info->getCampaignRate()));
    mission->addParam("Eu31VY29", info->getMissionText(2));
    mission->addParam("17Avo9kY", info->getMissionText(3));
    mission->addParam("QW3HiNv8", info->getMissionParam(3));
    // create() has just put the fixed seed there.
    mission->addParam("kEIyCD71", info->getRandomSeed());
    // The same key again: the server reads both.
    mission->addParam("Eu31VY29", supportRecords);
    mission->addParam("hX3BHy42", MissionRepeatConfigInfo::shared()->getAutoRepeatFlg() ? 1 : 0);
    // Zero is the default and means the key is not sent at all.
    if (_extraValue > 0) mission->addParam("sNWk1E3a", _extraValue);

    JsonGroup* decks = addGroup("dX7S2Lc1");
    for (size_t i = 0; i < indexes.size(); ++i) {
        // Asks for the same deck numbers that were joined above; a deck that the list does not
        // hold adds no record.
        if (const UserPartyDeck* deck = UserPartyDeckList::shared()->getObject(_deckType, deckNos[i], indexes[i]))
            addDeckRecord(decks, *deck);
    }

    JsonNode* summoners = addGroup("Se0vJ17Q")->addNode();
    // Both summoners go into the one node, so the three keys are written for summoner 1 and then
    // again for summoner 2. A summoner without a record for this type is passed over.
    for (int summonerID : {1, 2}) {
        const UserSummonerInfo* summoner = UserSummonerInfoList::shared()->getObject(summonerID, _summonerType);
        if (!summoner) continue;
        summoners->addParam("31YmCVJS", _summonerType);
        summoners->addParam("7LsMcW3r", summoner->getUserArmsID());
        summoners->addParam("73BLWpUu", summonerID);
    }
}

// Building this body has a side effect: the statistics rows run the clear hooks for the book info
// and the score list. A second build would read those values after the clear, so build it once per
// finished mission.
void MissionEndRequest::createBody() {
    createCommonTags(false);
    addGroup("F34ALofd")->addNode()->addParam("W2unS5Yt", OpeUpdateSwitchInfo::shared()->joined());
    UserMissionInfo* info = UserMissionInfo::shared();
    JsonNode* mission = addGroup("Lon89cRw")->addNode();
    mission->addParam("A68VK7Ft", info->getMissionResultKind());
    mission->addParam("j28VNcUW", UserState::shared()->getLastMissionID());

    // The clear hooks run inside this call; whatever needs the book info or the scores has to read
    // them earlier.
    addBattleRows(addGroup("rXvA1E5y")->addNode(), kMissionEndRows);

    JsonGroup* gimmicks = addGroup("zti9pZ8f");
    for (const GimmickResult* result : GimmickResultList::shared()->getList()) {
        JsonNode* node = gimmicks->addNode();
        node->addParam("a5P9fTBM", result->getGimmickID());
        node->addParam("3tWuc7de", result->getGimmickResult());
        node->addParam("x9Jb6Rwm", result->getGimmickState());
        node->addParam("gg69JHMH", result->getGimmickExInfo());
    }

    JsonGroup* decks = addGroup("dX7S2Lc1");
    // The request has no deck type of its own, so the type comes from the mission record, as do
    // the party indexes and deck numbers. The record must still describe the mission just played.
    const int deckType = info->getMissionParam(2);
    const std::vector<int> indexes = info->getPartyIndexList();
    for (int index : indexes) {
        const UserPartyDeck* deck = UserPartyDeckList::shared()->getObject(deckType, info->getDeckNo(index), index);
        if (!deck) continue;
        JsonNode* node = decks->addNode();
        node->addParam("31YmCVJS", deck->getFunctionType());
        node->addParam("zsiAn9P1", deck->getDeckNo());
        node->addParam("s35idar9", deck->getDeckName());
        std::string members;
        for (const UserPartyInfo* member : *deck) {
            // Entries have the form type:order:unit, so members (1, 0, "345") and (0, 1, "678")
            // become "1:0:345,0:1:678". An entry holds at least its colons, which makes the empty
            // test a reliable sign of the first one.
            if (!members.empty()) members += ',';
            members += std::to_string(member->getMemberType()) + ":" + std::to_string(member->getDispOrder()) + ":" +
                       member->getUserUnitID();
        }
        node->addParam("bS9s4GCp", members);
    }
}

void MissionContinueRequest::createBody() {
    createCommonTags(false);
    const MissionRepeatConfigInfo* repeat = MissionRepeatConfigInfo::shared();
    JsonNode* node = addGroup("Lon89cRw")->addNode();
    node->addParam("j28VNcUW", UserState::shared()->getLastMissionID());
    // && binds tighter than ?:, so 6 is sent only when auto repeat and auto continue are both on.
    // Auto continue alone still sends 4.
    node->addParam("j3g5P4cq", repeat->getAutoRepeatFlg() && repeat->getAutoContinueFlg() ? 6 : 4);
}

void MissionRestartRequest::createBody() {
    createCommonTags();
    JsonNode* node = addGroup("Lon89cRw")->addNode();
    node->addParam("j28VNcUW", UserState::shared()->getLastMissionID());
    // The same key carries the mission's result kind in the end request; here it is fixed at 5.
    node->addParam("A68VK7Ft", 5);
}

// The count is the one given to the constructor, not one read from the battle list as in the other
// arena bodies.
void ArenaStartRequest::createBody() {
    createCommonTags();
    addGroup("t3E7SxgV")->addNode()->addParam("69vnphig", _battleCount);
}

void ArenaInfoRequest::createBody() { createCommonTags(); }

void GetQuelhunInfoRequest::createBody() { createCommonTags(); }

void ArenaBattleStartRequest::createBody() {
    createCommonTags();
    // Reads the last entry of the battle list, so that entry should already be the battle being
    // announced; with an empty list the count sent is 1.
    addArenaGroup(this, lastArenaBattleCount(), 1);
}

void ArenaEndRequest::createBody() {
    createCommonTags();
    addArenaGroup(this, lastArenaBattleCount(), 11);
}

// With an empty battle list the count falls back to 1 and the state to 0. The outcome is sent as
// its enum number, 1 for WIN and 2 for LOSE, so those enum values are part of the protocol.
void ArenaBattleEndRequest::createBody() {
    createCommonTags();
    const UserArenaBattleInfo* last = lastArenaBattle();
    JsonNode* arena = addGroup("t3E7SxgV")->addNode();
    arena->addParam("69vnphig", lastArenaBattleCount());
    arena->addParam("x9Jb6Rwm", last ? last->battleState : 0);
    arena->addParam("SA3ky0z5", readBattle(V::SuspendArenaStr));
    JsonNode* record = addGroup("yTEvm85f")->addNode();
    record->addParam("3tWuc7de", static_cast<int>(_kind));
    addBattleRows(record, kArenaBattleEndRows);
}

// The constructor is private, which makes this the only way in and keeps both refused cases out of
// createBody. Callers have to handle null. A value of 0 is refused for story decks alone.
DeckEditRequest* DeckEditRequest::create(int deckType, int value) {
    if (deckType == UserPartyDeckList::kTemporaryKind) return nullptr;
    if (deckType == UserPartyDeckList::kStoryKind && value == 0) return nullptr;
    return new DeckEditRequest(deckType, value);
}

void DeckEditRequest::createBody() {
    createDungeonEventUserInfoTag();
    createSignalKeyTag();
    createVersionTag();
    UserPartyDeckList* decks = UserPartyDeckList::shared();
    // Both bounds start at 0, so the loop writes nothing if the call below leaves them alone.
    int start = 0;
    int end = 0;
    decks->MakeStartAndEndDeckNumber(_deckType, _value, start, end, 1);
    JsonGroup* group = addGroup("dX7S2Lc1");
    // The end is exclusive: start 3 and end 6 send decks 3, 4 and 5. Numbers without a deck are
    // skipped, and only party index 1 is looked at.
    for (int number = start; number < end; ++number) {
        if (const UserPartyDeck* deck = decks->getObject(_deckType, number, 1)) addDeckRecord(group, *deck);
    }
    JsonNode* active = addGroup("dK8Js5P4")->addNode();
    // Story decks report the first number given to the request as their active value; other kinds
    // take it from the stored record. Without such a record both keys are missing, while the user
    // values below are still written.
    if (_deckType == UserPartyDeckList::kStoryKind) {
        active->addParam("31YmCVJS", _deckType);
        active->addParam("Z0Y4RoD7", _value);
    } else if (const UserActualInfo* record = UserActualInfoList::shared()->getObject(_deckType)) {
        active->addParam("31YmCVJS", record->getDeckKind());
        active->addParam("Z0Y4RoD7", record->getActiveDeckNum());
    }
    const UserInfo* user = UserInfo::shared();
    active->addParam("h7eY3sAK", user->getUserID());
    active->addParam("nrg19RGe", user->getModelChangeCnt());
}
