#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/MstRecord.h"
#include "master/MstShapes.h"
#include "master/MstTable.h"

// The fields every item-like record shares. Each table gives them keys of
// its own, so they have none here: a record's list names them as ROW rows.
#define TV2_ITEM_RECORD_FIELDS(X)            \
    X(KEEP, int, ItemID, "")                 \
    X(KEEP, std::string, Name, "")           \
    X(KEEP, std::string, AbbrName, "")       \
    X(KEEP, int, CautionType, "")            \
    X(KEEP, int, Rare, "")                   \
    X(KEEP, int, DispOrder, "")              \
    X(KEEP, int, IconID, "")                 \
    X(KEEP, int, ItemKind, "")               \
    X(KEEP, int, FrameLimit, "")             \
    X(KEEP, int, DictionaryIndex, "")        \
    X(KEEP, int, ReleaseSwitch, "")          \
    X(KEEP, std::string, HideSwitchText, "") \
    X(KEEP, std::string, ExtraText1, "")

// Keys the tables share for those fields: every table's, the rarity and
// switches of all but key items, the stacking of all but spheres.
#define TV2_ITEM_SHELF_ROWS(X)                \
    X(ROW, std::string, AbbrName, "8Cx57oAk") \
    X(ROW, int, DispOrder, "XuJL4pc5")        \
    X(ROW, int, IconID, "TMc8k5uF")           \
    X(ROW, int, DictionaryIndex, "Do31Eex7")
#define TV2_ITEM_RARITY_ROWS(X)                     \
    X(ROW, int, Rare, "7ofj5xa1")                   \
    X(ROW, int, CautionType, "y4jAZ9nI")            \
    X(ROW, int, ReleaseSwitch, "43sXhoyB")          \
    X(ROW, std::string, HideSwitchText, "75AdZYih")
#define TV2_ITEM_STACK_ROWS(X)          \
    X(ROW, int, ItemKind, "60IsqxDt")   \
    X(ROW, int, FrameLimit, "CA7uXs6D")

#define TV2_ITEM_FIELDS(X)                           \
    X(ROW, int, ItemID, "kixHbe54")                  \
    X(ROW, std::string, Name, "s35idar9")            \
    X(ROW, std::string, ExtraText1, "c8N4mMSb")      \
    TV2_ITEM_SHELF_ROWS(X)                           \
    TV2_ITEM_RARITY_ROWS(X)                          \
    TV2_ITEM_STACK_ROWS(X)                           \
    X(VAL, std::string, UseCase, "o7e4HXMP")         \
    X(VAL, int, ExtraInt1, "moWQ30GH")               \
    X(VAL, int, ExtraInt2, "9EpvI1ay")               \
    X(VAL, int, BattleSkillID, "nj9Lw7mV")           \
    X(ROW, std::string, CarryFrameLimit, "ze2sX0EF") \
    X(VAL, bool, DictionaryFlag, "S4ezp6uK")         \
    X(VAL, std::string, BoostParam, "2Smu5Mtq")      \
    X(VAL, std::string, OpenSwitchInfo, "V2k0ygRY")

#define TV2_IMPORTANT_ITEM_FIELDS(X)            \
    X(ROW, int, ItemID, "fvpPFs64")             \
    X(ROW, std::string, Name, "s35idar9")       \
    X(ROW, std::string, ExtraText1, "37moriMq") \
    TV2_ITEM_SHELF_ROWS(X)                      \
    TV2_ITEM_STACK_ROWS(X)                      \
    X(VAL, std::string, ImageName, "b5VveUd8")

// ExtraText2 is never filled by the file.
#define TV2_ELEMENT_ITEM_FIELDS(X)              \
    X(ROW, int, ItemID, "1k7moxTZ")             \
    X(ROW, std::string, Name, "s35idar9")       \
    X(ROW, std::string, ExtraText1, "VS7df4oH") \
    TV2_ITEM_SHELF_ROWS(X)                      \
    TV2_ITEM_RARITY_ROWS(X)                     \
    TV2_ITEM_STACK_ROWS(X)                      \
    X(GET, std::string, UseCase, "o7e4HXMP")    \
    X(VAL, bool, DictionaryFlag, "S4ezp6uK")    \
    X(KEEP, std::string, ExtraText2, "")

#define TV2_SPHERE_ITEM_FIELDS(X)                   \
    X(ROW, int, ItemID, "N3pWG2gV")                 \
    X(ROW, std::string, Name, "0L6K1weV")           \
    TV2_ITEM_SHELF_ROWS(X)                          \
    TV2_ITEM_RARITY_ROWS(X)                         \
    X(VAL, int, SphereType, "KMtIE5k7")             \
    TV2_MST_PASSIVE_SKILL_ID_FIELDS(X)              \
    X(VAL, int, ExtraInt1, "AcK13Frq")              \
    X(VAL, int, DictionaryFlag, "S4ezp6uK")         \
    X(VAL, std::string, OpenSwitchInfo, "V2k0ygRY")

// The texts of an item's description, after its id (the id's key is the
// item table's).
#define TV2_ITEM_EXPLAIN_TEXT_FIELDS(X)              \
    X(VAL, std::string, ExplainShort, "3pBmwuD0")    \
    X(VAL, std::string, ExplainLong, "wLr0C2UG")     \
    X(VAL, std::string, CommentGettable, "kCU58MEg")

#define TV2_ITEM_EXPLAIN_FIELDS(X) X(VAL, int, ItemID, "kixHbe54") TV2_ITEM_EXPLAIN_TEXT_FIELDS(X)
#define TV2_IMPORTANT_ITEM_EXPLAIN_FIELDS(X) X(VAL, int, ItemID, "fvpPFs64") TV2_ITEM_EXPLAIN_TEXT_FIELDS(X)
#define TV2_ELEMENT_ITEM_EXPLAIN_FIELDS(X) X(VAL, int, ItemID, "1k7moxTZ") TV2_ITEM_EXPLAIN_TEXT_FIELDS(X)
#define TV2_SPHERE_ITEM_EXPLAIN_FIELDS(X) X(VAL, int, ItemID, "N3pWG2gV") TV2_ITEM_EXPLAIN_TEXT_FIELDS(X)

// The common face of everything the player can own besides units: arms,
// items, spheres, element items and key items. It is the second base of
// those records; they die through their reference count, never through this
// interface, so its destructor is protected.
class ItemBaseMst {
public:
    // The common type codes: rewards, costs, goods and mail name what they
    // grant or take by one of these and an id.
    enum ItemType {
        ITEM_TYPE_UNIT = 10,
        ITEM_TYPE_ARMS = 11,
        ITEM_TYPE_ITEM = 20,
        ITEM_TYPE_SPHERE = 21,
        ITEM_TYPE_ELEMENT = 22,
        ITEM_TYPE_IMPORTANT = 23,
        ITEM_TYPE_GOLD = 30,
        ITEM_TYPE_FRIEND_POINT = 31,
        ITEM_TYPE_SKILL_POINT = 32,
        ITEM_TYPE_ACHIEVEMENT_POINT = 33,
        ITEM_TYPE_ACTION_POINT = 40,
        ITEM_TYPE_ARENA_ORB = 41,
        ITEM_TYPE_RANKING_ORB = 42,
        ITEM_TYPE_DUNGEON_KEY = 50,
        ITEM_TYPE_EXP = 70,
        ITEM_TYPE_PREMIUM = 90,
        ITEM_TYPE_ARCHIVE_POINT = 98,
        ITEM_TYPE_OTHER = 99,
    };

    virtual int getItemID() const = 0;
    virtual int getItemType() const = 0;
    virtual const std::string& getName() const = 0;
    virtual const std::string& getAbbrName() const = 0;
    virtual int getCautionType() const = 0;
    virtual int getRare() const = 0;
    virtual int getDispOrder() const = 0;
    virtual int getIconID() const = 0;

protected:
    ItemBaseMst() = default;
    ItemBaseMst(const ItemBaseMst&) = default;
    ItemBaseMst& operator=(const ItemBaseMst&) = default;
    ~ItemBaseMst() = default;
};

// The field kind ITEM: as VAL, its getter the item interface's, for a record
// that reads one of the interface's values from its own key.
#define TV2_MST_ACCESSORS_ITEM(T, N) \
    mst_record::Arg<T> get##N() const override { return m_##N; } TV2_MST_SETTER_(T, N)
#define TV2_MST_MEMBER_ITEM(T, N) T m_##N{};
#define TV2_MST_ROW_ITEM(N, K) TV2_MST_ROW_SETTER_(N, K)
#define TV2_MST_VISIT_ITEM(N) TV2_MST_VISIT_GET_(N)

// The fields every item-like record of this file shares (their getters are
// the item interface's).
class ItemRecordFields : public engine::Ref, public ItemBaseMst {
    TV2_MST_FIELDS(ItemRecordFields, TV2_ITEM_RECORD_FIELDS)
    // The item frame picture of the kind.
    std::string getFrameImage() const;
};

// One ordinary item.
class ItemMst : public ItemRecordFields {
    TV2_MST_FIELDS(ItemMst, TV2_ITEM_FIELDS)
    static constexpr int KIND_CONSUMABLE = 1;
    static constexpr int KIND_BOOST = 3;

    int getItemType() const override { return ITEM_TYPE_ITEM; }

    // "key:value" pairs joined by ","; a repeated key keeps its last value,
    // a piece without ":" is passed over.
    void setCarryFrameLimit(const std::string& text);
    const std::map<int, int>& getCarryFrameLimitMap() const { return _carryFrameLimit; }
    // With the smallest key 0 the keys are switches: key 0's value plus the
    // values of the switches on, held to int's range. Otherwise the keys are team levels: the
    // largest value of a key at most teamLv (0 when none). Empty: 0.
    int getCarryFrameLimit(int teamLv, const std::function<bool(int)>& switchOn) const;
    // The same for the player's team level and switches.
    int getCarryFrameLimit() const;
    // 1 + p / 100 for the first number p of the second boost entry; 1.0
    // with fewer than two entries.
    float getBoostMultiplier() const;

    // The player's team level, installed by the player's stores at launch
    // (0 until then).
    static void setTeamLevelSource(std::function<int()> source);

private:
    std::map<int, int> _carryFrameLimit;
};

// One sphere, equipment for units.
class SphereItemMst : public ItemRecordFields, public MstPassiveSkillIDs {
    TV2_MST_FIELDS(SphereItemMst, TV2_SPHERE_ITEM_FIELDS)
    int getItemType() const override { return ITEM_TYPE_SPHERE; }
};

// One element item, a material.
class ElementItemMst : public ItemRecordFields {
    TV2_MST_FIELDS(ElementItemMst, TV2_ELEMENT_ITEM_FIELDS)
    using USE_CASE = int;

    int getItemType() const override { return ITEM_TYPE_ELEMENT; }

    // Keeps the text and appends one flag per "," piece (not 0: set); an
    // empty text appends one unset flag.
    void setUseCase(const std::string& text);
    const std::vector<bool>& getUseCaseFlags() const { return _useCaseFlags; }
    // False past the end of the list.
    bool isUseCase(USE_CASE n) const;
    // A crafting material: use case 1, 0 or 3.
    bool isCreateElement() const { return isUseCase(1) || isUseCase(0) || isUseCase(3); }
    // A unit fusion material: use case 4 or 6.
    bool isMixReinforceElement() const { return isUseCase(4) || isUseCase(6); }

private:
    std::vector<bool> _useCaseFlags;
};

// One key item: it has no rarity and no caution type.
class ImportantItemMst : public ItemRecordFields {
    TV2_MST_FIELDS(ImportantItemMst, TV2_IMPORTANT_ITEM_FIELDS)
    int getItemType() const override { return ITEM_TYPE_IMPORTANT; }
    int getRare() const override { return 0; }
    int getCautionType() const override { return 0; }
};

// "F_ITEM_MST": items by id.
class ItemMstList : public MstMapTable<ItemMstList, int, ItemMst> {
    TV2_MST_TABLE(ItemMstList, "F_ITEM_MST", "83JWTCGy")
    static int recordKey(const ItemMst& r) { return r.getItemID(); }
    // The boost items (kind 3) by display order, equal orders by id.
    engine::RefVector<ItemMst> getBoostItemList() const;
    // The boost multiplier of an item; 1.0 for an id not in the table.
    float getBoostMultiplier(int itemID) const;
};

using ItemMstResponse = ItemMstList::Reader;

TV2_MST_MAP_LIST(ImportantItemMstList, int, ImportantItemMst, getItemID, "F_IMPORTANT_ITEM_MST", "7AapFB4i");
TV2_MST_MAP_LIST(ElementItemMstList, int, ElementItemMst, getItemID, "F_ELEMENT_ITEM_MST", "jxZkEd93");

class SphereItemMstList : public MstMapTable<SphereItemMstList, int, SphereItemMst> {
    TV2_MST_TABLE(SphereItemMstList, "F_SPHERE_ITEM_MST", "I0ykvF5m")
    static int recordKey(const SphereItemMst& r) { return r.getItemID(); }
    // A test sphere 100 "テスト用", replacing any sphere 100.
    void createDummy();
};

using SphereItemMstResponse = SphereItemMstList::Reader;

// The description texts of an item of one kind.
class ItemExplainMstBase : public engine::Ref {
public:
    ~ItemExplainMstBase() override = default;
    virtual void setItemID(int id) = 0;
    virtual int getItemID() const = 0;
    virtual void setExplainShort(std::string text) = 0;
    virtual const std::string& getExplainShort() const = 0;
    virtual void setExplainLong(std::string text) = 0;
    virtual const std::string& getExplainLong() const = 0;
    virtual void setCommentGettable(std::string text) = 0;
    virtual const std::string& getCommentGettable() const = 0;
};

// The four description records, each keyed by its item id.
class ItemExplainMst : public ItemExplainMstBase {
    TV2_MST_FIELDS(ItemExplainMst, TV2_ITEM_EXPLAIN_FIELDS)
};
class ImportantItemExplainMst : public ItemExplainMstBase {
    TV2_MST_FIELDS(ImportantItemExplainMst, TV2_IMPORTANT_ITEM_EXPLAIN_FIELDS)
};
class ElementItemExplainMst : public ItemExplainMstBase {
    TV2_MST_FIELDS(ElementItemExplainMst, TV2_ELEMENT_ITEM_EXPLAIN_FIELDS)
};
class SphereItemExplainMst : public ItemExplainMstBase {
    TV2_MST_FIELDS(SphereItemExplainMst, TV2_SPHERE_ITEM_EXPLAIN_FIELDS)
};

TV2_MST_MAP_LIST(ItemExplainMstList, int, ItemExplainMst, getItemID, "F_ITEM_EXPLAIN_MST", "5H6KCaEI");
TV2_MST_MAP_LIST(ImportantItemExplainMstList, int, ImportantItemExplainMst, getItemID, "F_IMPORTANT_ITEM_EXPLAIN_MST",
                 "qkKdX50A");
TV2_MST_MAP_LIST(ElementItemExplainMstList, int, ElementItemExplainMst, getItemID, "F_ELEMENT_ITEM_EXPLAIN_MST",
                 "beFcu37W");
TV2_MST_MAP_LIST(SphereItemExplainMstList, int, SphereItemExplainMst, getItemID, "F_SPHERE_ITEM_EXPLAIN_MST",
                 "0JmDLr3s");
