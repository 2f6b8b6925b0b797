#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/MstRecord.h"

// What a mission drops, battle by battle, as the server describes it, and
// the boost items the player takes into the mission.

#define TV2_MISSION_UNIT_DROP_FIELDS(X)           \
    X(KEEP, int, GroupOrder, "")                  \
    X(KEEP, std::string, UnitID, "")              \
    X(KEEP, int, UnitLv, "")                      \
    X(KEEP, int, UnitType, "")                    \
    X(KEEP, std::string, ExtraSkill, "")

#define TV2_MISSION_TREASURE_BOX_DROP_FIELDS(X)   \
    X(KEEP, int, GroupOrder, "")                  \
    X(KEEP, int, TreasureBoxType, "")             \
    X(KEEP, int, TargetType, "")                  \
    X(KEEP, std::string, TargetID, "")            \
    X(KEEP, int, TargetCount, "")                 \
    X(KEEP, std::string, MimicParam, "")

// A unit that a monster of the battle drops.
class MissionUnitDropInfo : public engine::Ref {
    TV2_MST_FIELDS(MissionUnitDropInfo, TV2_MISSION_UNIT_DROP_FIELDS)
};

// A treasure box a monster of the battle drops: an ordinary box (type 1)
// holds zod (1), karma (2), battle crystals (3) or an item (4); any other
// type is a mimic, whose whole content is its parameters.
class MissionTreasureBoxDropInfo : public engine::Ref {
    TV2_MST_FIELDS(MissionTreasureBoxDropInfo, TV2_MISSION_TREASURE_BOX_DROP_FIELDS)
    bool isMimic() const { return m_TreasureBoxType != 1; }
    bool isDropZod() const { return m_TargetType == 1; }
    bool isDropKarma() const { return m_TargetType == 2; }
    bool isDropBattleCrystal() const { return m_TargetType == 3; }
    bool isDropItem() const { return m_TargetType == 4; }
};

// The drops of one battle of the mission.
class MissionDropInfo : public engine::Ref {
public:
    int getBattleOrder() const { return _battleOrder; }
    void setBattleOrder(int v) { _battleOrder = v; }
    const engine::RefVector<MissionUnitDropInfo>& getUnitDrops() const { return _units; }
    const engine::RefVector<MissionTreasureBoxDropInfo>& getTreasureBoxDrops() const { return _boxes; }

    // The first drop of the monster of that group order, or null.
    MissionUnitDropInfo* getDropUnit(int groupOrder) const;
    MissionTreasureBoxDropInfo* getDropTreasureBox(int groupOrder) const;
    bool isDropUnit(int groupOrder) const { return getDropUnit(groupOrder) != nullptr; }
    bool isDropTreasureBox(int groupOrder) const { return getDropTreasureBox(groupOrder) != nullptr; }

    // "group:unit id:level:type[:extra skill]"; a blank is no drop, and the
    // parts missing from the end are 0 or empty.
    void parseUnitDropInfo(const std::string& text);
    // "group/box type/content" boxes joined by "-"; a blank is none and a
    // box without its three parts is skipped. The content is
    // "target type:_:count" or, for items, "4:_:item id:count".
    void parseTreasureBoxDropInfo(const std::string& text);

private:
    int _battleOrder = 0;
    engine::RefVector<MissionUnitDropInfo> _units;
    engine::RefVector<MissionTreasureBoxDropInfo> _boxes;
};

// The drops of the running mission, one record per battle.
class MissionDropInfoList {
public:
    static MissionDropInfoList* shared();

    // Battles joined by "@", each "order|unit drop|boxes"; empty pieces are
    // skipped, so the server writes an absent part as a blank. The text comes
    // from the server: a battle without its order is skipped, never read
    // past its end.
    void parse(const std::string& text);
    int getCount() const { return static_cast<int>(_battles.size()); }
    // The first battle of that order, or null.
    MissionDropInfo* getObject(int battleOrder) const;
    // Takes over the caller's reference.
    void addObject(MissionDropInfo* info);
    void removeAllObjects() { _battles.clear(); }

private:
    MissionDropInfoList() = default;
    engine::RefVector<MissionDropInfo> _battles;
};

// One boost item the mission check screen offers.
#define TV2_BOOST_ITEM_USE_FIELDS(X)              \
    X(KEEP, int, ItemID, "")                      \
    X(KEEP, bool, UseFlg, "")                     \
    X(KEEP, int, BoostType, "")                   \
    X(KEEP, int, BoostValue, "")

class BoostItemUseInfo : public engine::Ref {
    TV2_MST_FIELDS(BoostItemUseInfo, TV2_BOOST_ITEM_USE_FIELDS)
};

// The boost items chosen for the mission: one record per boost item of the
// item master (by display order), made when first used; at most one item
// of a boost type is in use.
class MissionBoostItemInfo {
public:
    static MissionBoostItemInfo* shared();
    // Forgets the records, so the next use builds them again from the master.
    static void destroyInstance();

    // Every use flag off.
    void init();
    bool isExist(int itemID) const { return getBoostItemUseInfoWithItemID(itemID) != nullptr; }
    BoostItemUseInfo* getBoostItemUseInfoWithItemID(int itemID) const;
    bool getBoostItemUseFlg(int itemID) const;
    // The item ids of the type, in list order, used or not.
    std::vector<int> getUseBoostItemWithType(int type) const;
    // Every item of the same type off, then this one set to flag.
    void changeUseFlg(int itemID, bool flag);
    // The same, turning this one to the opposite of what it was.
    void changeUseFlg(int itemID);
    // The ids in use joined by ",", in list order.
    std::string getBoostItemUseList() const;
    // Items the summoner of the function type does not hold go off.
    void removeNothingUseFlg(int functionType);
    const engine::RefVector<BoostItemUseInfo>& getList() const { return _items; }

    // The boost type (the number starting the first "," entry) and value
    // (the number before ":" in the second) of a boost parameter text.
    static void readBoostParam(const std::string& text, int* type, int* value);

private:
    MissionBoostItemInfo();
    engine::RefVector<BoostItemUseInfo> _items;
};
