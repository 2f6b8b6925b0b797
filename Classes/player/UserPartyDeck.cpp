/*
 * Stores party decks by kind and party index, edits the members of a deck and answers where a unit
 * stands. Edits go through BasePartyInfoList, whose lookups scan from the front and return the
 * first match, so list order decides between duplicates. In UserPartyDeckList most queries go
 * through arrayOf, which creates a missing array, while GetPartyArray leaves the map untouched.
 * For a temporary edit, the source decks are cloned into kind 101 and later dropped together with
 * their active-deck numbers.
 */
#include "player/UserPartyDeck.h"

#include <algorithm>
#include <utility>

#include "master/AreaMst.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"
#include "player/UserActualInfo.h"
#include "player/UserInfo.h"
#include "player/UserState.h"
#include "player/UserUnitInfoList.h"

namespace {

constexpr int kAreaDispTypeStoryCondition = 2;
constexpr int kAreaDispTypeStoryParties = 7;

}  // namespace

// --- BasePartyInfoList: lookups -------------------------------------------------------

UserPartyInfo* BasePartyInfoList::getObject(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _members.size()) return nullptr;
    return _members.at(static_cast<size_t>(index));
}

UserPartyInfo* BasePartyInfoList::getObjectWithType(int memberType, int dispOrder) const {
    for (UserPartyInfo* member : _members) {
        if (member->getMemberType() == memberType && member->getDispOrder() == dispOrder) return member;
    }
    return nullptr;
}

UserPartyInfo* BasePartyInfoList::getObjectWithOrder(int dispOrder) const {
    for (UserPartyInfo* member : _members) {
        if (member->getDispOrder() == dispOrder) return member;
    }
    return nullptr;
}

UserPartyInfo* BasePartyInfoList::getObjectWithUserUnitID(const std::string& userUnitID) const {
    // Guest and empty frames carry an empty unit id, so without this check an empty id would match
    // the first of them.
    if (userUnitID.empty()) return nullptr;
    for (UserPartyInfo* member : _members) {
        if (member->getUserUnitID() == userUnitID) return member;
    }
    return nullptr;
}

UserPartyInfo* BasePartyInfoList::getLeaderPartyInfo() const {
    for (UserPartyInfo* member : _members) {
        if (member->isLeader()) return member;
    }
    return nullptr;
}

std::string BasePartyInfoList::getLeaderUserUnitID() const {
    const UserPartyInfo* leader = getLeaderPartyInfo();
    return leader ? leader->getUserUnitID() : std::string();
}

// Goes by the leader's unit id rather than returning the leader itself: an earlier member with the
// same id comes back instead, and a leader with an empty id gives null.
UserPartyInfo* BasePartyInfoList::getLeaderInfo() const { return getObjectWithUserUnitID(getLeaderUserUnitID()); }

UserUnitInfo* BasePartyInfoList::getLeaderUserUnitInfo() const {
    const UserPartyInfo* leader = getLeaderPartyInfo();
    if (!leader || leader->isSummoner() || leader->isGuest() || leader->getUserUnitID().empty()) return nullptr;
    return UserUnitInfoList::shared()->getListObjectWithUserUnitID(leader->getUserUnitID());
}

// --- BasePartyInfoList: changes --------------------------------------------------------

void BasePartyInfoList::addObject(UserPartyInfo* member) {
    if (!member) return;
    _members.pushBack(engine::adoptRef(member).get());  // the caller's reference is now the list's
}

void BasePartyInfoList::appendObject(UserPartyInfo* member) {
    if (member) _members.pushBack(member);
}

void BasePartyInfoList::setObject(const std::string& userUnitID, int memberType, int dispOrder) {
    auto* member = new UserPartyInfo();
    member->setUserID(UserInfo::shared()->getUserID());
    member->setUserUnitID(userUnitID);
    member->setMemberType(memberType);
    member->setDispOrder(dispOrder);
    // The reference from new passes to the list here, so nothing is left to release.
    addObject(member);
}

void BasePartyInfoList::removeObject(int memberType, int dispOrder) {
    if (UserPartyInfo* member = getObjectWithType(memberType, dispOrder)) _members.eraseObject(member);
}

void BasePartyInfoList::removeObjectWithOrder(int dispOrder) {
    if (UserPartyInfo* member = getObjectWithOrder(dispOrder)) _members.eraseObject(member);
}

void BasePartyInfoList::replaceObject(UserPartyInfo* member) {
    if (!member) return;
    // Keeps member alive through the removal: if it already stands in the list at that type and
    // order, the list drops its reference before pushBack takes a new one.
    const engine::RefPtr<UserPartyInfo> handed = engine::adoptRef(member);
    removeObject(member->getMemberType(), member->getDispOrder());
    _members.pushBack(member);
}

// Matches on display order alone: a leader at order 2 gives way to an ordinary member at order 2,
// whereas replaceObject would leave both.
void BasePartyInfoList::replaceForceObject(UserPartyInfo* member) {
    if (!member) return;
    const engine::RefPtr<UserPartyInfo> handed = engine::adoptRef(member);
    removeObjectWithOrder(member->getDispOrder());
    _members.pushBack(member);
}

bool BasePartyInfoList::removeObjectWithUserUnitID(const std::string& userUnitID) {
    UserPartyInfo* member = getObjectWithUserUnitID(userUnitID);
    if (!member || member->isLeader()) return false;
    return _members.eraseObject(member);
}

void BasePartyInfoList::changeObjectForNewTrial(const std::string& userUnitID, int dispOrder) {
    UserPartyInfo* holder = getObjectWithUserUnitID(userUnitID);
    UserPartyInfo* target = getObjectWithOrder(dispOrder);
    if (!holder || !target) return;
    // A copy, because getUserUnitID returns a reference to the text that the next line overwrites.
    // Only unit ids trade places; types, orders and guest ids stay with their frames.
    const std::string held = holder->getUserUnitID();
    holder->setUserUnitID(target->getUserUnitID());
    target->setUserUnitID(held);
}

void BasePartyInfoList::changeObject(const std::string& userUnitID, int dispOrder) {
    if (const UserUnitInfo* unit = UserUnitInfoList::shared()->getObjectWithUserUnitID(userUnitID))
        ChangeObjectWithUserUnitInfo(unit, dispOrder);
}

// Here a is the member already holding the unit and b the one at the target order. Without b, a
// new member is made there and a leaves the list. With both, they exchange contents. With b alone,
// the unit is written into it.
void BasePartyInfoList::ChangeObjectWithUserUnitInfo(const UserUnitInfo* unit, int dispOrder) {
    if (!unit) return;
    const bool givenByRow = (unit->getDeckFlags() & UserUnitInfo::kDeckGivenByRow) != 0;
    const std::string guestID = givenByRow ? std::to_string(unit->getGuestUnitID()) : std::string();
    // Held for the call: an exchange may take A out of the list.
    const engine::RefPtr<UserPartyInfo> a = getObjectWithUserUnitID(unit->getUserUnitID());
    const engine::RefPtr<UserPartyInfo> b = getObjectWithOrder(dispOrder);
    // A frame whose row asks for a unit id or series, and whose content satisfies it, does not
    // give its unit up to another frame; both paths below return early on this.
    const bool aKeepsItsUnit =
        a && a->IsConditionedTypeUnitSeriesOrUnitID() && a->IsValidConditionedFrameOfTypeUnitSeriesOrUnitID();

    if (!b) {
        if (aKeepsItsUnit) return;
        auto* member = new UserPartyInfo();
        member->setUserID(UserInfo::shared()->getUserID());
        // The role travels with the unit, so moving the leader to a vacant order keeps it leader.
        // A unit new to the deck gets type 0 only while there is no leader, and 1 otherwise.
        member->setMemberType(a ? a->getMemberType() : (getLeaderPartyInfo() ? 1 : 0));
        if (givenByRow) {
            member->setGuestID(guestID);
        } else {
            member->setUserUnitID(unit->getUserUnitID());
        }
        member->setDispOrder(dispOrder);
        member->addFrameFlag(UserPartyInfo::kFrameSetByHand);
        // The old frame goes before the new member is added, so the unit does not stand at two
        // orders.
        if (a) _members.eraseObject(a.get());
        addObject(member);
        return;
    }

    b->addFrameFlag(UserPartyInfo::kFrameSetByHand);
    if (a) {
        if (aKeepsItsUnit) return;
        // Saved before b is overwritten with a's values. Display orders do not move, but the role
        // follows the unit: with leader "11" at order 0 and member "12" at order 2, b at order 2
        // becomes the leader with "11", and a at order 0 an ordinary member with "12".
        const int bType = b->getMemberType();
        const std::string bUnit = b->getUserUnitID();
        const bool bHeldGuest = b->isGuest();
        b->setMemberType(a->getMemberType());
        b->setUserUnitID(a->getUserUnitID());
        b->setGuestID(a->getGuestID());
        // A guest that stood in b is not carried over to a's frame; a is erased and its order
        // falls vacant. When a and b are the same member it has to stay, or the unit would leave
        // the deck.
        if (bHeldGuest) {
            if (a != b.get()) _members.eraseObject(a.get());
        } else {
            a->setMemberType(bType);
            a->setUserUnitID(bUnit);
        }
        return;
    }

    // A unit given by a row is known by its guest id alone, so the owner and unit id are cleared.
    // The other branch clears the guest id, since isGuest would otherwise still be true for an own
    // unit.
    if (givenByRow) {
        b->setUserID("");
        b->setUserUnitID("");
        b->setGuestID(guestID);
    } else {
        b->setUserID(UserInfo::shared()->getUserID());
        b->setUserUnitID(unit->getUserUnitID());
        b->setGuestID("");
    }
    b->setDispOrder(dispOrder);
}

// --- BasePartyInfoList: leaders and sorts ------------------------------------------------

void BasePartyInfoList::UpdateLeaderConsideringConditions() {
    UserPartyInfo* keeper = nullptr;
    for (UserPartyInfo* member : _members) {
        if (member->isLeader() && member->getUserUnitID().empty()) {
            keeper = member;
            break;
        }
    }
    if (!keeper) return;
    // Needs a second pass because leaders placed before the keeper step down too: of three leaders
    // holding "5", nothing and "7", only the middle one remains.
    for (UserPartyInfo* member : _members) {
        if (member != keeper && member->isLeader()) member->setMemberType(1);
    }
}

bool BasePartyInfoList::IsExistLeaderExcludeLeaderOnDeckCondition() const {
    return std::any_of(_members.begin(), _members.end(), [](const UserPartyInfo* m) {
        return m->isLeader() && (!m->IsConditionedOfMissionDeckMst() || !m->getUserUnitID().empty());
    });
}

// Computes each key once against the old order, sorts the pairs and rebuilds the list. The raw
// pointers stay valid because _members keeps its references until the move, and by then sorted
// holds its own.
template <class Key>
void BasePartyInfoList::sortByKey(Key key) {
    std::vector<std::pair<int, UserPartyInfo*>> keyed;
    keyed.reserve(_members.size());
    for (size_t i = 0; i < _members.size(); ++i) keyed.emplace_back(key(*_members.at(i), static_cast<int>(i)), _members.at(i));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    Members sorted;
    sorted.reserve(keyed.size());
    for (const auto& entry : keyed) sorted.pushBack(entry.second);
    _members = std::move(sorted);
}

// The offset of 10 puts the others behind the leader while display orders stay below 10: a leader
// at order 3 has key 3, members at 0 and 5 have 10 and 15.
void BasePartyInfoList::sort() {
    sortByKey([](const UserPartyInfo& m, int) { return m.isLeader() ? m.getDispOrder() : 10 + m.getDispOrder(); });
}

void BasePartyInfoList::trialSort() {
    // Keys come from list positions, not display orders: a leader at index 4 keeps 4 and the
    // members at 0 to 3 get 10 to 13, so the leader moves to the front.
    sortByKey([](const UserPartyInfo& m, int index) { return m.isLeader() ? index : 10 + index; });
}

void BasePartyInfoList::campaignSort() {
    // Each group has its own band of keys: a leader at order 2 gets 2, an own member at 1 gets 11,
    // a guest at 3 gets 103 and a "-1" guest at 4 gets 1004.
    sortByKey([](const UserPartyInfo& m, int) {
        if (m.isLeader()) return m.getDispOrder();
        if (!m.isGuest()) return 10 + m.getDispOrder();
        return (m.getGuestID() == "-1" ? 1000 : 100) + m.getDispOrder();
    });
}

// --- UserPartyDeck ------------------------------------------------------------------

std::string UserPartyDeck::MakeMemberTextForSendServer() const {
    std::string text;
    for (const UserPartyInfo* member : *this) {
        std::string entry;
        // The comma depends on the text so far, not on the member's position. A member that is not
        // sent leaves entry empty, so a skipped first frame causes no leading comma and a skipped
        // middle one no double comma.
        member->MakeStringOfPUnitInfoForSendServer(entry, text.empty() ? "" : ",");
        text += entry;
    }
    return text;
}

// --- UserPartyDeckList ----------------------------------------------------------------

UserPartyDeckList* UserPartyDeckList::shared() {
    // Lives for the process; its one reference is never given up.
    static UserPartyDeckList* instance = new UserPartyDeckList();
    return instance;
}

UserPartyDeckList::UserPartyArray* UserPartyDeckList::arrayOf(int kind, int partyIndex) {
    // Both subscripts insert what is missing, so even a plain query for an unknown kind leaves an
    // empty array behind. The map owns the array; the returned pointer is borrowed.
    engine::RefPtr<UserPartyArray>& slot = _decks[kind][partyIndexOf(kind, partyIndex)];
    if (!slot) slot = engine::adoptRef(new UserPartyArray());
    return slot.get();
}

void UserPartyDeckList::addObject(UserPartyDeck* deck, int partyIndex) {
    if (!deck) return;
    // The deck's own function type selects the array, so it must be set before the deck is added.
    arrayOf(deck->getFunctionType(), partyIndex)->addObject(deck);  // takes over the caller's reference
}

UserPartyDeckList::Decks UserPartyDeckList::getDeckList(int kind, int partyIndex) {
    Decks out;
    for (UserPartyDeck* deck : *arrayOf(kind, partyIndex)) out.pushBack(deck);
    return out;
}

UserPartyDeckList::UserPartyArray* UserPartyDeckList::GetPartyArray(int kind, int partyIndex) const {
    const auto k = _decks.find(kind);
    if (k == _decks.end()) return nullptr;
    const auto p = k->second.find(partyIndexOf(kind, partyIndex));
    return p == k->second.end() ? nullptr : p->second.get();
}

UserPartyDeck* UserPartyDeckList::getObject(int kind, int deckNo, int partyIndex) {
    for (UserPartyDeck* deck : *arrayOf(kind, partyIndex)) {
        if (deck->getDeckNo() == deckNo) return deck;
    }
    return nullptr;
}

UserPartyDeck* UserPartyDeckList::getObject(int deckNo) {
    return getObject(UserState::shared()->getFunctionType(), deckNo, 1);
}

UserPartyDeck* UserPartyDeckList::getObjectAtIndex(int index) { return arrayOf(1, 1)->getObject(index); }

int UserPartyDeckList::getCount() { return arrayOf(UserState::shared()->getFunctionType(), 1)->getCount(); }

int UserPartyDeckList::getCount(int kind, int deckNo, int partyIndex) {
    const UserPartyArray* decks = arrayOf(kind, partyIndex);
    if (kind != kStoryKind) return decks->getCount();
    return static_cast<int>(
        std::count_if(decks->begin(), decks->end(), [deckNo](const UserPartyDeck* d) { return d->getDeckNo() == deckNo; }));
}

// The deck count serves as the width of the range. Kind 101, party 2 with three decks starts at 2
// * 10 + 0 - 10 = 10 and ends at 13. Kind 100 with deckNo 7 and one such deck gives 7 to 8, and
// without one an empty range.
int UserPartyDeckList::MakeStartAndEndDeckNumber(int kind, int deckNo, int& start, int& end, int partyIndex) {
    if (kind == kStoryKind) {
        start = deckNo;
    } else if (kind == kTemporaryKind) {
        start = GetDeckNumOfTemporaryType(0, partyIndex);
    } else {
        start = 0;
    }
    end = start + getCount(kind, deckNo, partyIndexOf(kind, partyIndex));
    return end;
}

void UserPartyDeckList::MakePartyDeckList(Decks& out, int kind, int partyIndex, int deckNo) {
    int start = 0;
    int end = 0;
    MakeStartAndEndDeckNumber(kind, deckNo, start, end, partyIndex);
    for (int n = start; n < end; ++n) {
        // A number in the range without a deck is passed over, so out may gain fewer decks than
        // the range is wide.
        if (UserPartyDeck* deck = getObject(kind, n, partyIndex)) out.pushBack(deck);
    }
}

bool UserPartyDeckList::isDeckUnit(int kind, const std::string& userUnitID, int partyIndex) const {
    // This query is const and must not create an array, hence GetPartyArray and its null check.
    const UserPartyArray* decks = GetPartyArray(kind, partyIndex);
    if (!decks) return false;
    return std::any_of(decks->begin(), decks->end(), [&userUnitID](const UserPartyDeck* deck) {
        return std::any_of(deck->begin(), deck->end(),
                           [&userUnitID](const UserPartyInfo* m) { return m->getUserUnitID() == userUnitID; });
    });
}

bool UserPartyDeckList::hasMember(const std::string& userUnitID, int kind, int deckNo, int onlyDeck) {
    int start = 0;
    int end = 0;
    MakeStartAndEndDeckNumber(kind, deckNo, start, end, 1);
    for (int i = start; i < end; ++i) {
        // The loop runs over deck numbers, not positions, so an onlyDeck outside the range skips
        // every pass and the answer is false.
        if (onlyDeck >= 0 && i != onlyDeck) continue;
        const UserPartyDeck* deck = getObject(kind, i, 1);
        if (!deck) continue;
        for (const UserPartyInfo* member : *deck) {
            if ((member->isGuest() && member->getGuestID() == userUnitID) || member->getUserUnitID() == userUnitID) {
                return true;
            }
        }
    }
    return false;
}

bool UserPartyDeckList::hasMemberInActiveDeck(const std::string& userUnitID, int kind, int deckNo) {
    return hasMember(userUnitID, kind, deckNo, UserActualInfoList::shared()->getActiveDeckNum(kind, deckNo, 1));
}

bool UserPartyDeckList::IsStorePartyDeck4StoryType(int missionID) {
    const MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(missionID);
    if (!mission) return false;
    const AreaMst* area = AreaMstList::shared()->getObject(mission->getAreaID());
    if (!area) return false;
    if (area->getDispType() == kAreaDispTypeStoryCondition) return true;
    if (area->getDispType() != kAreaDispTypeStoryParties) return false;
    MissionDeckPartyMap parties;
    MissionDeckMstList::shared()->MakeMissionDeckMstMapKeyPartyIndexByMissionID(parties, missionID);
    // Only parties that have rows count: rows for party 1 and an empty list for party 2 give 1 and
    // false, rows for both give 2 and true.
    const auto withRows = std::count_if(parties.begin(), parties.end(), [](const auto& p) { return !p.second.empty(); });
    return withRows > 1;
}

void UserPartyDeckList::SetupPartyInfoListOfFunctionTypeTemporary(int kind, int partyIndex) {
    // A copy: the sources may be temporary decks refreshed below.
    const Decks sources = getDeckList(kind, partyIndex);
    for (UserPartyDeck* source : sources) {
        // A temporary deck keeps its number, as mapping it again would shift it. Others move into
        // the party's block: deck 3 of party 2 becomes 2 * 10 + 3 - 10 = 13.
        const int number = source->getFunctionType() == kTemporaryKind
                               ? source->getDeckNo()
                               : GetDeckNumOfTemporaryType(source->getDeckNo(), partyIndex);
        // Cloned before any member goes: the source may be the copy itself.
        BasePartyInfoList::Members clones;
        for (const UserPartyInfo* member : *source) clones.pushBack(UserPartyInfo::CreateClone(member));
        UserPartyDeck* copy = getObject(kTemporaryKind, number, partyIndex);
        const bool fresh = copy == nullptr;
        if (fresh) {
            copy = new UserPartyDeck();
            copy->setDeckNo(number);
        }
        copy->setFunctionType(kTemporaryKind);
        copy->setDeckName(source->getDeckName());
        copy->setMemberText(source->getMemberText());
        copy->removeAllObjects();
        // The clones come without a reference for the caller to hand over, so appendObject has to
        // take one; addObject would adopt a reference that is not ours.
        for (UserPartyInfo* clone : clones) copy->appendObject(clone);
        // Comes after setFunctionType, since addObject files the deck by its kind. A refreshed
        // copy is in the array already, and adding it again would list it twice.
        if (fresh) addObject(copy, partyIndex);
    }
}

void UserPartyDeckList::RemovePartyInfoListOfFunctionTypeTemporary() {
    const auto it = _decks.find(kTemporaryKind);
    if (it != _decks.end()) {
        // Emptying each array first also clears one that is still referenced elsewhere, which
        // erasing the map entry alone would not do.
        for (auto& party : it->second) party.second->removeAllObjects();
        _decks.erase(it);
    }
    // Stands outside the check, so the active-deck numbers go even when no temporary deck was
    // made.
    UserActualInfoList::shared()->RemoveInfoOfTemporaryType();
}
