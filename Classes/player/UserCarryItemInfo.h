#pragma once
#include <string>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "master/GenericCCVector.h"

class ItemMst;

// One battle item deck of one summoner's side: which item (kind 20) sits in
// which of the five slots. As text (the reply's and the edit request's
// form): "slot:item" pairs in decimal joined by ",", "" for an empty deck.
class UserCarryItemInfo : public engine::Ref {
public:
    // (slot, item id) in list order.
    using Entries = std::vector<std::pair<int, int>>;
    static constexpr int kSlotCount = 5;

    int getFunctionType() const { return _functionType; }
    void setFunctionType(int v) { _functionType = v; }
    // 0 to 4.
    int getDeckNo() const { return _deckNo; }
    void setDeckNo(int v) { _deckNo = v; }
    const std::string& getDeckName() const { return _deckName; }
    void setDeckName(const std::string& v) { _deckName = v; }
    const Entries& getItemList() const { return _itemList; }

    // 0 for an empty slot.
    int getItemID(int dispOrder) const;
    // The slot of the item's first entry, 0 when the deck lacks it.
    int getDispOrder(int itemId) const;
    bool exist(int itemId) const;
    bool existByDisporder(int dispOrder) const;
    // What the slot's item takes into battle: the count the deck's summoner holds,
    // at most the item's carry limit; 0 for an empty slot. Defined in
    // rules/UserItemCaps.cpp.
    int getCarryCnt(int dispOrder) const;

    // Changes the slot's item, or adds the slot.
    void setCarryItem(int dispOrder, int itemId);
    // Every entry of the slot.
    void removeCarryItem(int dispOrder);
    void reset() { _itemList.clear(); }

    // Both sort the entries by slot first. The first free slot, 5 when all
    // five are used; the first used slot, -1 for an empty deck.
    int getBlankDispOrder();
    int getExistDispOrder();

    std::string getItemInfo() const;
    // Appends an entry per ","-separated text of at least two ":"-separated
    // numbers (slot, item); others are passed over and held entries stay.
    void setItemInfo(const std::string& text);

private:
    void sortBySlot();

    int _functionType = 0;
    int _deckNo = 0;
    std::string _deckName;
    Entries _itemList;
};

// The battle item decks in reply order, replaced by each deck group.
class UserCarryItemInfoList : public GenericCCVector<UserCarryItemInfo> {
public:
    // Decks 0 to 4 on each side.
    static constexpr int kDeckCount = 5;

    static UserCarryItemInfoList* shared();

    // The first deck of the side and number; null when none.
    UserCarryItemInfo* getObjectAtDeckNo(int functionType, int deckNo) const;
    // The item record of the slot's item; null without the deck or the record.
    ItemMst* getItemMst(int functionType, int deckNo, int dispOrder) const;
    bool exist(int functionType, int deckNo, int itemId) const;
    void reset(int functionType, int deckNo);

    // A new player's data: every deck 0 to 4 of both sides that is missing
    // is added empty, named by the text "DECK_NORMAL_ITEM_NAME" and the deck
    // number from 1. True when one was added (the decks then go to the
    // server with the item edit request).
    static bool addMissingDecks();

private:
    UserCarryItemInfoList() = default;
};
