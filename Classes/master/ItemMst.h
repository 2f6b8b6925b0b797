#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/MstShapes.h"
#include "master/MstTable.h"

// The fields every item-like record shares. Each table gives them keys of
// its own, so they have none here: a record's list names them as ROW rows.
#define TV2_ITEM_RECORD_FIELDS(X)              \
    X(KEEP, int, ItemID, "")                   \
    X(KEEP, std::string, Name, "")             \
    X(KEEP, std::string, AbbrName, "")         \
    X(KEEP, int, CautionType, "")              \
    X(KEEP, int, Rare, "")                     \
    X(KEEP, int, DispOrder, "")                \
    X(KEEP, int, IconID, "")                   \
    X(KEEP, int, ItemKind, "")                 \
    X(KEEP, int, FrameLimit, "")               \
    X(KEEP, int, DictionaryIndex, "")          \
    X(KEEP, int, ReleaseSwitch, "")            \
    X(KEEP, std::string, HideSwitchText, "")   \
    X(KEEP, std::string, ExtraText1, "")

#define TV2_ITEM_FIELDS(X)                              \
    X(ROW, int, ItemID, "kixHbe54")                     \
    X(ROW, std::string, Name, "s35idar9")               \
    X(ROW, std::string, AbbrName, "8Cx57oAk")           \
    X(ROW, int, Rare, "7ofj5xa1")                       \
    X(ROW, int, DispOrder, "XuJL4pc5")                  \
    X(ROW, int, ItemKind, "60IsqxDt")                   \
    X(VAL, std::string, UseCase, "o7e4HXMP")            \
    X(VAL, int, ExtraInt1, "moWQ30GH")                  \
    X(VAL, int, ExtraInt2, "9EpvI1ay")                  \
    X(ROW, std::string, ExtraText1, "c8N4mMSb")         \
    X(VAL, int, BattleSkillID, "nj9Lw7mV")              \
    X(ROW, int, FrameLimit, "CA7uXs6D")                 \
    X(ROW, std::string, CarryFrameLimit, "ze2sX0EF")    \
    X(ROW, int, CautionType, "y4jAZ9nI")                \
    X(ROW, int, IconID, "TMc8k5uF")                     \
    X(VAL, bool, DictionaryFlag, "S4ezp6uK")            \
    X(ROW, int, DictionaryIndex, "Do31Eex7")            \
    X(VAL, std::string, BoostParam, "2Smu5Mtq")         \
    X(ROW, int, ReleaseSwitch, "43sXhoyB")              \
    X(ROW, std::string, HideSwitchText, "75AdZYih")     \
    X(VAL, std::string, OpenSwitchInfo, "V2k0ygRY")

#define TV2_IMPORTANT_ITEM_FIELDS(X)                    \
    X(ROW, int, ItemID, "fvpPFs64")                     \
    X(ROW, std::string, Name, "s35idar9")               \
    X(ROW, std::string, AbbrName, "8Cx57oAk")           \
    X(ROW, int, DispOrder, "XuJL4pc5")                  \
    X(ROW, int, ItemKind, "60IsqxDt")                   \
    X(ROW, int, DictionaryIndex, "Do31Eex7")            \
    X(ROW, int, FrameLimit, "CA7uXs6D")                 \
    X(ROW, int, IconID, "TMc8k5uF")                     \
    X(ROW, std::string, ExtraText1, "37moriMq")         \
    X(VAL, std::string, ImageName, "b5VveUd8")

#define TV2_ELEMENT_ITEM_FIELDS(X)                      \
    X(ROW, int, ItemID, "1k7moxTZ")                     \
    X(ROW, std::string, Name, "s35idar9")               \
    X(ROW, std::string, AbbrName, "8Cx57oAk")           \
    X(ROW, int, Rare, "7ofj5xa1")                       \
    X(ROW, int, DispOrder, "XuJL4pc5")                  \
    X(ROW, int, FrameLimit, "CA7uXs6D")                 \
    X(ROW, int, CautionType, "y4jAZ9nI")                \
    X(ROW, int, IconID, "TMc8k5uF")                     \
    X(ROW, int, ItemKind, "60IsqxDt")                   \
    X(GET, std::string, UseCase, "o7e4HXMP")            \
    X(ROW, std::string, ExtraText1, "VS7df4oH")         \
    X(VAL, bool, DictionaryFlag, "S4ezp6uK")            \
    X(ROW, int, DictionaryIndex, "Do31Eex7")            \
    X(ROW, int, ReleaseSwitch, "43sXhoyB")              \
    X(ROW, std::string, HideSwitchText, "75AdZYih")     \
    X(KEEP, std::string, ExtraText2, "")

#define TV2_SPHERE_ITEM_FIELDS(X)                       \
    X(ROW, int, ItemID, "N3pWG2gV")                     \
    X(ROW, std::string, Name, "0L6K1weV")               \
    X(ROW, std::string, AbbrName, "8Cx57oAk")           \
    X(VAL, int, SphereType, "KMtIE5k7")                 \
    X(ROW, int, Rare, "7ofj5xa1")                       \
    X(ROW, int, DispOrder, "XuJL4pc5")                  \
    TV2_MST_PASSIVE_SKILL_ID_FIELDS(X)                  \
    X(ROW, int, CautionType, "y4jAZ9nI")                \
    X(VAL, int, ExtraInt1, "AcK13Frq")                  \
    X(ROW, int, IconID, "TMc8k5uF")                     \
    X(VAL, int, DictionaryFlag, "S4ezp6uK")             \
    X(ROW, int, DictionaryIndex, "Do31Eex7")            \
    X(ROW, int, ReleaseSwitch, "43sXhoyB")              \
    X(ROW, std::string, HideSwitchText, "75AdZYih")     \
    X(VAL, std::string, OpenSwitchInfo, "V2k0ygRY")

// The texts of an item's description, after its id (the id's key is the
// item table's).
#define TV2_ITEM_EXPLAIN_TEXT_FIELDS(X)                 \
    X(VAL, std::string, ExplainShort, "3pBmwuD0")       \
    X(VAL, std::string, ExplainLong, "wLr0C2UG")        \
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

// The fields every item-like record of this file shares.
class ItemRecordFields : public engine::Ref, public ItemBaseMst {
public:
    int getItemID() const override { return _itemID; }
    void setItemID(int v) { _itemID = v; }
    const std::string& getName() const override { return _name; }
    void setName(const std::string& v) { _name = v; }
    const std::string& getAbbrName() const override { return _abbrName; }
    void setAbbrName(const std::string& v) { _abbrName = v; }
    int getCautionType() const override { return _cautionType; }
    void setCautionType(int v) { _cautionType = v; }
    int getRare() const override { return _rare; }
    void setRare(int v) { _rare = v; }
    int getDispOrder() const override { return _dispOrder; }
    void setDispOrder(int v) { _dispOrder = v; }
    int getIconID() const override { return _iconID; }
    void setIconID(int v) { _iconID = v; }
    int getItemKind() const { return _itemKind; }
    void setItemKind(int v) { _itemKind = v; }
    int getFrameLimit() const { return _frameLimit; }
    void setFrameLimit(int v) { _frameLimit = v; }
    int getDictionaryIndex() const { return _dictionaryIndex; }
    void setDictionaryIndex(int v) { _dictionaryIndex = v; }
    int getReleaseSwitch() const { return _releaseSwitch; }
    void setReleaseSwitch(int v) { _releaseSwitch = v; }
    const std::string& getHideSwitchText() const { return _hideSwitchText; }
    void setHideSwitchText(const std::string& v) { _hideSwitchText = v; }
    const std::string& getExtraText1() const { return _extraText1; }
    void setExtraText1(const std::string& v) { _extraText1 = v; }
    // The item frame picture of the kind.
    std::string getFrameImage() const;

private:
    int _itemID = 0;
    std::string _name;
    std::string _abbrName;
    int _cautionType = 0;
    int _rare = 0;
    int _dispOrder = 0;
    int _iconID = 0;
    int _itemKind = 0;
    int _frameLimit = 0;
    int _dictionaryIndex = 0;
    int _releaseSwitch = 0;
    std::string _hideSwitchText;
    std::string _extraText1;
};

// One ordinary item.
class ItemMst : public ItemRecordFields {
public:
    static constexpr int KIND_CONSUMABLE = 1;
    static constexpr int KIND_BOOST = 3;

    int getItemType() const override { return ITEM_TYPE_ITEM; }

    const std::string& getUseCase() const { return _useCase; }
    void setUseCase(const std::string& v) { _useCase = v; }
    int getExtraInt1() const { return _extraInt1; }
    void setExtraInt1(int v) { _extraInt1 = v; }
    int getExtraInt2() const { return _extraInt2; }
    void setExtraInt2(int v) { _extraInt2 = v; }
    int getBattleSkillID() const { return _battleSkillID; }
    void setBattleSkillID(int v) { _battleSkillID = v; }
    bool getDictionaryFlag() const { return _dictionaryFlag; }
    void setDictionaryFlag(bool v) { _dictionaryFlag = v; }
    const std::string& getBoostParam() const { return _boostParam; }
    void setBoostParam(const std::string& v) { _boostParam = v; }
    const std::string& getOpenSwitchInfo() const { return _openSwitchInfo; }
    void setOpenSwitchInfo(const std::string& v) { _openSwitchInfo = v; }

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
    std::string _useCase;
    int _extraInt1 = 0;
    int _extraInt2 = 0;
    int _battleSkillID = 0;
    bool _dictionaryFlag = false;
    std::string _boostParam;
    std::string _openSwitchInfo;
    std::map<int, int> _carryFrameLimit;
};

// One sphere, equipment for units.
class SphereItemMst : public ItemRecordFields {
public:
    int getItemType() const override { return ITEM_TYPE_SPHERE; }

    int getSphereType() const { return _sphereType; }
    void setSphereType(int v) { _sphereType = v; }
    // Each "," piece by the integer rule, appended ("" appends 0).
    void setPassiveSkillIDList(const std::string& text);
    void addPassiveSkillID(int id) { _passiveSkillIDs.push_back(id); }
    const std::vector<int>& getPassiveSkillIDList() const { return _passiveSkillIDs; }
    int getExtraInt1() const { return _extraInt1; }
    void setExtraInt1(int v) { _extraInt1 = v; }
    int getDictionaryFlag() const { return _dictionaryFlag; }
    void setDictionaryFlag(int v) { _dictionaryFlag = v; }
    const std::string& getOpenSwitchInfo() const { return _openSwitchInfo; }
    void setOpenSwitchInfo(const std::string& v) { _openSwitchInfo = v; }

private:
    int _sphereType = 0;
    std::vector<int> _passiveSkillIDs;
    int _extraInt1 = 0;
    int _dictionaryFlag = 0;
    std::string _openSwitchInfo;
};

// One element item, a material.
class ElementItemMst : public ItemRecordFields {
public:
    using USE_CASE = int;

    int getItemType() const override { return ITEM_TYPE_ELEMENT; }

    // Keeps the text and appends one flag per "," piece (not 0: set); an
    // empty text appends one unset flag.
    void setUseCase(const std::string& text);
    const std::string& getUseCase() const { return _useCase; }
    const std::vector<bool>& getUseCaseFlags() const { return _useCaseFlags; }
    // False past the end of the list.
    bool isUseCase(USE_CASE n) const;
    // A crafting material: use case 1, 0 or 3.
    bool isCreateElement() const { return isUseCase(1) || isUseCase(0) || isUseCase(3); }
    // A unit fusion material: use case 4 or 6.
    bool isMixReinforceElement() const { return isUseCase(4) || isUseCase(6); }
    bool getDictionaryFlag() const { return _dictionaryFlag; }
    void setDictionaryFlag(bool v) { _dictionaryFlag = v; }
    // Never filled by the file.
    const std::string& getExtraText2() const { return _extraText2; }

private:
    std::string _useCase;
    std::vector<bool> _useCaseFlags;
    bool _dictionaryFlag = false;
    std::string _extraText2;
};

// One key item: it has no rarity and no caution type.
class ImportantItemMst : public ItemRecordFields {
public:
    int getItemType() const override { return ITEM_TYPE_IMPORTANT; }
    int getRare() const override { return 0; }
    int getCautionType() const override { return 0; }

    const std::string& getImageName() const { return _imageName; }
    void setImageName(const std::string& v) { _imageName = v; }

private:
    std::string _imageName;
};

// "F_ITEM_MST": items by id.
class ItemMstList : public MstMapTable<ItemMstList, int, ItemMst> {
public:
    static const MstKeyTable<ItemMst>& keyTable();
    static int recordKey(const ItemMst& r) { return r.getItemID(); }
    // The boost items (kind 3) by display order, equal orders by id.
    engine::RefVector<ItemMst> getBoostItemList() const;
    // The boost multiplier of an item; 1.0 for an id not in the table.
    float getBoostMultiplier(int itemID) const;

private:
    friend TableBase;
    ItemMstList() = default;
};

class ImportantItemMstList : public MstMapTable<ImportantItemMstList, int, ImportantItemMst> {
public:
    static const MstKeyTable<ImportantItemMst>& keyTable();
    static int recordKey(const ImportantItemMst& r) { return r.getItemID(); }

private:
    friend TableBase;
    ImportantItemMstList() = default;
};

class ElementItemMstList : public MstMapTable<ElementItemMstList, int, ElementItemMst> {
public:
    static const MstKeyTable<ElementItemMst>& keyTable();
    static int recordKey(const ElementItemMst& r) { return r.getItemID(); }

private:
    friend TableBase;
    ElementItemMstList() = default;
};

class SphereItemMstList : public MstMapTable<SphereItemMstList, int, SphereItemMst> {
public:
    static const MstKeyTable<SphereItemMst>& keyTable();
    static int recordKey(const SphereItemMst& r) { return r.getItemID(); }
    // A test sphere 100 "テスト用", replacing any sphere 100.
    void createDummy();

private:
    friend TableBase;
    SphereItemMstList() = default;
};

using ItemMstResponse = ItemMstList::Reader;
using ImportantItemMstResponse = ImportantItemMstList::Reader;
using ElementItemMstResponse = ElementItemMstList::Reader;
using SphereItemMstResponse = SphereItemMstList::Reader;

// The description texts of an item of one kind.
class ItemExplainMstBase : public engine::Ref {
public:
    ~ItemExplainMstBase() override = default;
    virtual void setItemID(int id) = 0;
    virtual int getItemID() const = 0;
    virtual void setExplainShort(const std::string& text) = 0;
    virtual const std::string& getExplainShort() const = 0;
    virtual void setExplainLong(const std::string& text) = 0;
    virtual const std::string& getExplainLong() const = 0;
    virtual void setCommentGettable(const std::string& text) = 0;
    virtual const std::string& getCommentGettable() const = 0;
};

// The one implementation the four description records share.
class ItemExplainMstFields : public ItemExplainMstBase {
public:
    void setItemID(int id) override { _itemID = id; }
    int getItemID() const override { return _itemID; }
    void setExplainShort(const std::string& text) override { _explainShort = text; }
    const std::string& getExplainShort() const override { return _explainShort; }
    void setExplainLong(const std::string& text) override { _explainLong = text; }
    const std::string& getExplainLong() const override { return _explainLong; }
    void setCommentGettable(const std::string& text) override { _commentGettable = text; }
    const std::string& getCommentGettable() const override { return _commentGettable; }

private:
    int _itemID = 0;
    std::string _explainShort;
    std::string _explainLong;
    std::string _commentGettable;
};

class ItemExplainMst : public ItemExplainMstFields {};
class SphereItemExplainMst : public ItemExplainMstFields {};
class ElementItemExplainMst : public ItemExplainMstFields {};
class ImportantItemExplainMst : public ItemExplainMstFields {};

// The four description tables: one list shape keyed by the item id.
template <class List, class R>
class ItemExplainMstTable : public MstMapTable<List, int, R> {
public:
    static int recordKey(const R& r) { return r.getItemID(); }
};

class ItemExplainMstList : public ItemExplainMstTable<ItemExplainMstList, ItemExplainMst> {
public:
    static const MstKeyTable<ItemExplainMst>& keyTable();

private:
    friend MstTableBase<ItemExplainMstList, ItemExplainMst, GenericCCMap<int, ItemExplainMst>>;
    ItemExplainMstList() = default;
};

class ImportantItemExplainMstList
    : public ItemExplainMstTable<ImportantItemExplainMstList, ImportantItemExplainMst> {
public:
    static const MstKeyTable<ImportantItemExplainMst>& keyTable();

private:
    friend MstTableBase<ImportantItemExplainMstList, ImportantItemExplainMst,
                        GenericCCMap<int, ImportantItemExplainMst>>;
    ImportantItemExplainMstList() = default;
};

class ElementItemExplainMstList : public ItemExplainMstTable<ElementItemExplainMstList, ElementItemExplainMst> {
public:
    static const MstKeyTable<ElementItemExplainMst>& keyTable();

private:
    friend MstTableBase<ElementItemExplainMstList, ElementItemExplainMst, GenericCCMap<int, ElementItemExplainMst>>;
    ElementItemExplainMstList() = default;
};

class SphereItemExplainMstList : public ItemExplainMstTable<SphereItemExplainMstList, SphereItemExplainMst> {
public:
    static const MstKeyTable<SphereItemExplainMst>& keyTable();

private:
    friend MstTableBase<SphereItemExplainMstList, SphereItemExplainMst, GenericCCMap<int, SphereItemExplainMst>>;
    SphereItemExplainMstList() = default;
};

using ItemExplainMstResponse = ItemExplainMstList::Reader;
using ImportantItemExplainMstResponse = ImportantItemExplainMstList::Reader;
using ElementItemExplainMstResponse = ElementItemExplainMstList::Reader;
using SphereItemExplainMstResponse = SphereItemExplainMstList::Reader;
