/*
 * Keeps a view of the player's active deck and builds the parties offered for a mission. The view
 * is refilled from the deck each time it is asked for. For a mission, members are cloned from a
 * store deck or from all decks of a kind into a map keyed by deck number, own units the player has
 * lost are taken out, and the rest is fitted to the mission's deck rows. The fitting updates
 * members at row positions, adds missing frames, drops invalid ones and finally resolves units
 * held twice; each step relies on the one before.
 */
#include "player/UserPartyInfoList.h"

#include <algorithm>
#include <utility>

#include "master/AreaMst.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"
#include "player/UserActualInfo.h"
#include "player/UserState.h"
#include "player/UserUnitInfoList.h"

namespace {

constexpr int kAreaDispTypeStoryParties = 7;

using PartyInfos = UserPartyInfoList::PartyInfos;

template <class Drop>
void removeIf(PartyInfos& members, Drop drop) {
    // Runs from the back so that an erase does not shift members still to be visited. The test
    // comes before the decrement, so three members are visited as 2, 1, 0 and the unsigned index
    // is not used after wrapping.
    for (size_t i = members.size(); i-- > 0;) {
        if (drop(members.at(i))) members.erase(i);
    }
}

void appendClones(PartyInfos& out, const BasePartyInfoList& source) {
    // Clones, because the builders below change and remove members, and the stored deck must not
    // change with them.
    for (const UserPartyInfo* member : source) out.pushBack(UserPartyInfo::CreateClone(member));
}

bool holdsPosition(const PartyInfos& members, int positionNo) {
    return std::any_of(members.begin(), members.end(),
                       [positionNo](const UserPartyInfo* m) { return m->getDispOrder() == positionNo; });
}

// Frames holding the same non-empty user unit id, in party order, each
// group in the order its first frame stands.
template <class Takes>
std::vector<std::vector<UserPartyInfo*>> groupsHoldingOneUnit(const PartyInfos& members, Takes takes) {
    // The groups borrow their pointers from members, so they are good only while members keeps
    // those records. Orders 0, 1, 2 holding "7", "8", "7" give the groups {0, 2} and {1}.
    std::vector<std::vector<UserPartyInfo*>> groups;
    for (UserPartyInfo* member : members) {
        if (!takes(*member) || member->getUserUnitID().empty()) continue;
        auto group = std::find_if(groups.begin(), groups.end(), [member](const std::vector<UserPartyInfo*>& g) {
            return g.front()->getUserUnitID() == member->getUserUnitID();
        });
        if (group == groups.end()) {
            groups.push_back({member});
        } else {
            group->push_back(member);
        }
    }
    return groups;
}

// Step 5 of the fitting: unit and series frames that hold one unit each get
// their own pick among the player's units of that unit (or series).
void spreadUnitFramesHoldingOneUnit(PartyInfos& members, int functionType) {
    // Grouped once, before a frame is changed, so new picks do not alter the groups being walked.
    const auto groups =
        groupsHoldingOneUnit(members, [](const UserPartyInfo& m) { return m.IsConditionedTypeUnitSeriesOrUnitID(); });
    UserUnitInfoList* units = UserUnitInfoList::shared();
    for (const auto& group : groups) {
        if (group.size() < 2) continue;
        const UserUnitInfo* unit = units->getListObjectWithUserUnitID(group.front()->getUserUnitID());
        UserUnitInfoList::Units candidates;
        // The first frame decides for its whole group whether the unit or its series is searched.
        // If the list no longer has the unit, candidates stays empty and each frame of the group
        // is emptied.
        if (unit) units->MakeUserUnitInfoListByUnitID(candidates, unit->getUnitID(), group.front()->IsConditionedTypeUnitSeries());
        for (UserPartyInfo* frame : group) {
            // The pick narrows the list it is given: each frame picks from a copy.
            UserUnitInfoList::Units offered = candidates;
            // With two frames holding "7" and candidates "7" and "9", one frame gets one of them
            // and the other frame is offered what is left. Once the candidates run out, the
            // remaining frames get an empty id.
            UserUnitInfo* chosen = UserUnitInfoList::SelectUserUnitInfoForAutoPartyEdit(offered, functionType);
            frame->setUserUnitID(chosen ? chosen->getUserUnitID() : std::string());
            // A unit picked for one frame is not offered to the next, or the
            // frames would hold one unit again.
            if (chosen) candidates.erase(std::find(candidates.begin(), candidates.end(), chosen));
        }
    }
}

// Step 6: of own members holding one unit, the last unconditioned one goes.
void dropUnconditionedHoldingOneUnit(PartyInfos& members) {
    // Guests are left out, and members without a unit id are skipped by the grouping, so neither
    // can cost a member its place.
    const auto groups = groupsHoldingOneUnit(members, [](const UserPartyInfo& m) { return !m.isGuest(); });
    for (const auto& group : groups) {
        if (group.size() < 2) continue;
        // Searched from the back. If a mission frame at order 0 and a free member at order 3 hold
        // one unit, the member at 3 goes; a group made up of mission frames alone loses nobody.
        const auto last = std::find_if(group.rbegin(), group.rend(),
                                       [](const UserPartyInfo* m) { return !m->IsConditionedOfMissionDeckMst(); });
        if (last != group.rend()) members.eraseObject(*last);
    }
}

const MissionDeckMst* rowAtPosition(const UserPartyInfoList::MissionDecks& rows, int positionNo) {
    for (const MissionDeckMst* row : rows) {
        if (row->getPositionNo() == positionNo) return row;
    }
    return nullptr;
}

}  // namespace

// --- the view ---------------------------------------------------------------------------

UserPartyInfoList* UserPartyInfoList::shared() {
    // Lives for the process; its one reference is never given up.
    static UserPartyInfoList* instance = new UserPartyInfoList();
    // Refilled on each call, so members put into the view by hand are gone at the next one. Do not
    // call this while walking the view, as the walk would lose its contents.
    instance->refreshFrom(getActiveDeck());
    return instance;
}

void UserPartyInfoList::refreshFrom(const UserPartyDeck* deck) {
    // Held across the change: the view may hold the only other reference.
    const PartyInfos members = deck ? deck->getInfoList() : PartyInfos();
    removeAllObjects();
    for (UserPartyInfo* member : members) appendObject(member);
}

UserPartyDeck* UserPartyInfoList::getActiveDeck() {
    const int type = UserState::shared()->getFunctionType();
    // Story decks have no active deck here, which leaves the view empty.
    if (type == UserPartyDeckList::kStoryKind) return nullptr;
    UserPartyDeckList* decks = UserPartyDeckList::shared();
    if (UserPartyDeck* deck = decks->getObject(type, UserActualInfoList::shared()->getActiveDeckNum(type, 0, 1), 1))
        return deck;
    // Deck 0 stands in when the active number has no deck. This can be null too, and the refresh
    // then empties the view.
    return decks->getObject(type, 0, 1);
}

// --- party builders -----------------------------------------------------------------------

int UserPartyInfoList::MakeActiveDeckPartyInfos(PartyInfos& out, int kind, int deckNoBase, int partyIndex, bool clone) {
    out.clear();
    const int number = UserActualInfoList::shared()->getActiveDeckNum(kind, deckNoBase, partyIndex);
    const UserPartyDeck* deck = UserPartyDeckList::shared()->getObject(kind, number, 1);
    // Deck numbers are not negative for callers here: -1 is how they learn that no deck exists,
    // and out is already empty by then.
    if (!deck) return -1;
    if (clone) {
        appendClones(out, *deck);
    } else {
        // Without cloning, out shares the deck's own records, so a change to a member reaches the
        // stored deck.
        out = deck->getInfoList();
    }
    return deck->getDeckNo();
}

void UserPartyInfoList::SortDispOrderPartyInfos(PartyInfos& members, bool descending) {
    std::vector<UserPartyInfo*> order(members.begin(), members.end());
    // Stable, so members with equal orders keep their sequence. Orders 0, 2, 1 become 2, 1, 0 when
    // descending.
    std::stable_sort(order.begin(), order.end(), [descending](const UserPartyInfo* a, const UserPartyInfo* b) {
        return descending ? a->getDispOrder() > b->getDispOrder() : a->getDispOrder() < b->getDispOrder();
    });
    PartyInfos sorted;
    sorted.reserve(order.size());
    // The new list is filled while members still holds the records, and only then replaces it, so
    // none is released in between.
    for (UserPartyInfo* member : order) sorted.pushBack(member);
    members = std::move(sorted);
}

void UserPartyInfoList::MakeDispOrderListOfDuplicateUnit(std::vector<int>& duplicates, std::vector<int>& others,
                                                         const PartyInfos& membersA, const PartyInfos& membersB) {
    // Both results are display orders of party A, appended without clearing. If A holds "7" at 0
    // and "8" at 1 while B holds "8", duplicates gains 1 and others gains 0. Empty frames of A go
    // to neither.
    for (const UserPartyInfo* a : membersA) {
        if (a->getUserUnitID().empty()) continue;
        const bool inB = std::any_of(membersB.begin(), membersB.end(),
                                     [a](const UserPartyInfo* b) { return b->getUserUnitID() == a->getUserUnitID(); });
        (inB ? duplicates : others).push_back(a->getDispOrder());
    }
}

void UserPartyInfoList::MakeCloneAllDeckPartyInfos(PartyInfosMap& parties, int kind, int fallbackKind, int deckNo,
                                                   int partyIndex) {
    UserPartyDeckList* decks = UserPartyDeckList::shared();
    // The fallback kind is used as a whole when the wanted kind has no deck for this number and
    // party; the two kinds are not mixed.
    const int used = decks->getCount(kind, deckNo, partyIndex) != 0 ? kind : fallbackKind;
    // Ordinary decks served as a party's temporary ones take its numbers.
    const bool renumber = kind == UserPartyDeckList::kTemporaryKind && used == fallbackKind &&
                          fallbackKind != UserPartyDeckList::kStoryKind &&
                          fallbackKind != UserPartyDeckList::kTemporaryKind;
    int start = 0;
    int end = 0;
    decks->MakeStartAndEndDeckNumber(used, deckNo, start, end, partyIndex);
    // The end number is not included, and a number without a deck is passed over, so the map can
    // have gaps.
    for (int n = start; n < end; ++n) {
        const UserPartyDeck* deck = decks->getObject(used, n, partyIndex);
        if (!deck) continue;
        PartyInfos members;
        appendClones(members, *deck);
        // Descending order puts the member with display order 0 last.
        SortDispOrderPartyInfos(members, true);
        const int number = renumber ? UserPartyDeckList::GetDeckNumOfTemporaryType(deck->getDeckNo(), partyIndex)
                                    : deck->getDeckNo();
        // The map is not cleared here; a party already under this number is replaced.
        parties[number] = std::move(members);
    }
}

void UserPartyInfoList::MakeTemporaryPartyInfosFromMissionID(PartyInfosMap& parties, int kind, int functionType,
                                                             int missionID, int partyIndex) {
    // Cleared before the lookups, so an unknown mission or area leaves an empty map rather than
    // old parties.
    parties.clear();
    const MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(missionID);
    if (!mission) return;
    const AreaMst* area = AreaMstList::shared()->getObject(mission->getAreaID());
    if (!area) return;
    MissionDecks rows;
    {
        MissionDeckPartyMap byParty;
        MissionDeckMstList::shared()->MakeMissionDeckMstMapKeyPartyIndexByMissionID(byParty, missionID);
        const auto it = byParty.find(partyIndex);
        // A party index without rows leaves rows empty, and the fitting at the end then changes
        // nothing.
        if (it != byParty.end()) rows = it->second;
    }
    UserPartyDeckList* decks = UserPartyDeckList::shared();

    if (UserPartyDeckList::IsStorePartyDeck4StoryType(missionID)) {
        const int first = UserActualInfoList::GetFirstPartyDeckNumOfStoreDeckToServerAsStory(area->getAreaID());
        PartyInfos members;
        int number = MakeActiveDeckPartyInfos(members, kind, first, partyIndex, true);
        // A negative number means the store deck does not exist yet, so an entry for it is created
        // below.
        const bool made = number < 0;
        if (made) {
            // Parties count from 1: with first 10, party 2 gets deck number 11.
            number = first + partyIndex - 1;
            auto* deck = new UserPartyDeck();
            deck->setFunctionType(kind);
            deck->setDeckNo(number);
            decks->addObject(deck, 1);
        }
        if (area->getDispType() == kAreaDispTypeStoryParties) {
            // A new story deck starts from the player's deck of the function type.
            if (made) {
                // The returned number is ignored on purpose of the key: the members come from the
                // function type's deck, but the party stays under the new store deck's number.
                MakeActiveDeckPartyInfos(members, functionType, first, 1, true);
            } else {
                MakeActiveDeckPartyInfos(members, kind, first, partyIndex, true);
            }
        } else {
            // A mission frame whose position has no row now is dropped. One that has a row is
            // pointed at that row's deck id, so that later condition lookups find this mission's
            // row. Free members stay untouched.
            removeIf(members, [&rows](UserPartyInfo* m) {
                if (!m->IsConditionedOfMissionDeckMst()) return false;
                const MissionDeckMst* row = rowAtPosition(rows, m->getDispOrder());
                if (!row) return true;
                m->SetConditionedMissionDeckID(row->getDeckID());
                return false;
            });
        }
        SortDispOrderPartyInfos(members, true);
        parties[number] = std::move(members);
    } else {
        const bool temporaryExists = kind == UserPartyDeckList::kTemporaryKind &&
                                     decks->getCount(UserPartyDeckList::kTemporaryKind, 0, partyIndex) != 0;
        // Existing temporary decks are preferred as the fallback and keep their own numbers;
        // otherwise the function type's decks are taken and, for the temporary kind, renumbered.
        const int fallback = temporaryExists ? UserPartyDeckList::kTemporaryKind : functionType;
        MakeCloneAllDeckPartyInfos(parties, kind, fallback, area->getAreaID(), partyIndex);
    }

    // Own units the player no longer has leave the parties.
    UserUnitInfoList* units = UserUnitInfoList::shared();
    for (auto& party : parties) {
        // Guests, summoners and closed frames are exempt because they are not looked up in the
        // unit list. This runs before the fitting, which can then make a new frame at a row
        // position that was freed.
        removeIf(party.second, [units](const UserPartyInfo* m) {
            return !m->isGuest() && !m->isSummoner() && !m->isClosed() &&
                   (m->getUserUnitID().empty() || !units->getListObjectWithUserUnitID(m->getUserUnitID()));
        });
    }
    UpdatePartyInfosByMissionDeck(parties, rows, functionType);
}

void UserPartyInfoList::MakeMapTemporaryPartyInfosKeyPartyIndexFromMissionID(PartyInfosByPartyIndex& result, int kind,
                                                                             int functionType, int missionID) {
    result.clear();
    MissionDeckPartyMap byParty;
    MissionDeckTermsMstList::shared()->MakeMissionDeckMstMapKeyPartyIndexByMissionID(byParty, missionID);
    // Only the party indexes are taken from this map; the rows are looked up again for each party.
    // An index whose mission or area is unknown still gets an entry, with no parties in it.
    for (const auto& party : byParty)
        MakeTemporaryPartyInfosFromMissionID(result[party.first], kind, functionType, missionID, party.first);
}

void UserPartyInfoList::UpdatePartyInfosByMissionDeck(PartyInfosMap& parties, const MissionDecks& rows,
                                                      int functionType) {
    // Without rows the whole fitting is skipped, including the check for units held twice.
    if (rows.empty()) return;
    const bool rowsFixLeader = MissionDeckMstList::shared()->IsDesignateLeaderFrame(rows);
    for (auto& party : parties) {
        for (UserPartyInfo* member : party.second) {
            for (const MissionDeckMst* row : rows) {
                // The member stops at the first row that takes it, and that row's role overwrites
                // its member type.
                if (member->UpdateFromMissionDeckMst(row, functionType)) break;
                // Rows that name the leader take the lead from a member they do not match. If a
                // later row does take this member, set-up writes that row's role over the 1.
                if (rowsFixLeader && member->isLeader()) member->setMemberType(1);
            }
        }
    }
    for (auto& party : parties) {
        PartyInfos& members = party.second;
        for (const MissionDeckMst* row : rows) {
            // Checked against the current members, so frames added for earlier rows count and two
            // rows at one position do not add two frames.
            if (holdsPosition(members, row->getPositionNo())) continue;
            engine::RefPtr<UserPartyInfo> frame = engine::adoptRef(new UserPartyInfo());
            UserPartyInfo::SetupUserPartyInfoFromMissionDeckMst(frame.get(), row, functionType);
            members.pushBack(frame.get());
        }
        // Runs after the missing frames are added, so those are judged as well.
        removeIf(members, [functionType](const UserPartyInfo* m) { return !m->IsValidConditionedFrame(functionType); });
        // Must come before the drop below: a pick made here can be a unit that a free member
        // already holds, and the drop then removes that member.
        spreadUnitFramesHoldingOneUnit(members, functionType);
        dropUnconditionedHoldingOneUnit(members);
    }
}
