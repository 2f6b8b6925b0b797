#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/GenericCCMap.h"

// The active decks of one deck kind.
class UserActualInfo : public engine::Ref {
public:
    int getDeckKind() const { return _deckKind; }
    void setDeckKind(int v) { _deckKind = v; }
    // Reported with the record; nothing reads it.
    int getActualValue() const { return _actualValue; }
    void setActualValue(int v) { _actualValue = v; }
    int getActiveDeckNum() const { return _activeDeckNum; }
    void setActiveDeckNum(int v) { _activeDeckNum = v; }
    int getActiveItemDeckNum() const { return _activeItemDeckNum; }
    void setActiveItemDeckNum(int v) { _activeItemDeckNum = v; }
    // Reported with the record; nothing reads it.
    const std::string& getActualText() const { return _actualText; }
    void setActualText(const std::string& v) { _actualText = v; }
    // Deck numbers per party joined with ","; kept on the device, never in a reply.
    const std::string& getActiveDeckNumList() const { return _activeDeckNumList; }
    void setActiveDeckNumList(const std::string& v) { _activeDeckNumList = v; }

private:
    int _deckKind = 0;
    int _actualValue = 0;
    int _activeDeckNum = 0;
    int _activeItemDeckNum = 0;
    std::string _actualText;
    std::string _activeDeckNumList;
};

// The active decks by deck kind; a reply's record replaces its kind's record.
// Kind 100 is computed, not stored; kind 101 holds the temporary decks of a
// mission's preparation. A kind without a record reads 0 or an empty list.
class UserActualInfoList : public GenericCCMap<int, UserActualInfo> {
public:
    static constexpr int kComputedKind = 100;
    static constexpr int kTemporaryKind = 101;

    static UserActualInfoList* shared();

    // 0 when the kind has no record.
    int getActiveDeckNum(int kind) const;
    // Kind 100: first + index - 1; otherwise the kind's record.
    int getActiveDeckNum(int kind, int first, int index) const { return kind == kComputedKind ? first + index - 1 : getActiveDeckNum(kind); }
    // Creates the kind's record when missing; the deck number also becomes
    // the first party's entry of the list.
    void setActiveDeckNum(int deckNum, int kind);
    int getActiveItemDeckNum(int kind) const;
    // An item deck of 0 for a kind without a record creates nothing.
    void setActiveItemDeckNum(int itemDeckNum, int kind);

    // The kind's deck numbers per party; empty without a record or a list.
    void MakeActiveDeckNumList(int kind, std::vector<int>& out) const;
    // Creates the kind's record when missing.
    void setActiveDeckNumList(int kind, const std::vector<int>& list);
    // Party `count` (from 1) gets value: a shorter list is first filled up to
    // `count` entries with value. A count below 1 changes nothing.
    void ReplaceActiveDeckNumList(int kind, int count, int value);
    // The deck number of party `index` (from 1); a party the list does not
    // reach yet gets its default first (kind 101: the temporary deck of that
    // party, others: the active deck). Kind 100: first + index - 1. 0 for an
    // index below 1.
    int GetActiveDeckNumList(int kind, int first, int index);
    // Forgets the temporary decks' numbers.
    void RemoveInfoOfTemporaryType() { removeObject(kTemporaryKind); }
    // The first party's deck number of a story deck as the server stores it.
    static int GetFirstPartyDeckNumOfStoreDeckToServerAsStory(int n);

private:
    UserActualInfoList() = default;
    UserActualInfo* recordOf(int kind);
};
