#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/GenericCCMap.h"
#include "master/MstRecord.h"

// One crafting recipe: what it makes (a common type and id) and, as texts
// the crafting rules read, what it takes. Summoner 0 is every summoner's.
#define TV2_RECIPE_FIELDS(X)                            \
    X(VAL, int, RecipeID, "4HqhTf3a")                   \
    X(VAL, int, SummonerID, "73BLWpUu")                 \
    X(VAL, int, DispOrder, "XuJL4pc5")                  \
    X(VAL, int, TargetType, "29MgiJIQ")                 \
    X(VAL, int, TargetID, "TdDHf59J")                   \
    X(VAL, int, ExtraInt1, "wgV86x1q")                  \
    X(VAL, std::string, Materials, "39bk8u0y")          \
    X(VAL, std::string, Costs, "yU4pg2ie")              \
    X(VAL, std::string, ExtraText1, "6b0oXpIv")         \
    X(VAL, std::string, Explain, "wLr0C2UG")            \
    X(VAL, std::string, ReleaseSwitchText, "43sXhoyB")  \
    X(VAL, std::string, HideSwitchText, "75AdZYih")     \
    X(VAL, std::string, OpenSwitchInfo, "V2k0ygRY")     \
    X(VAL, std::string, OpenSwitchText, "1r2SiFom")

class RecipeMst : public engine::Ref {
    TV2_MST_FIELDS(RecipeMst, TV2_RECIPE_FIELDS)
};

// "F_RECIPE_MST": recipes by id. Every list below visits the recipes in
// ascending id, so screens list the same recipes in the same order each run.
class RecipeMstList : public MstMapTable<RecipeMstList, int, RecipeMst> {
    TV2_MST_TABLE(RecipeMstList, "F_RECIPE_MST", "3TM68IaF")
    static int recordKey(const RecipeMst& r) { return r.getRecipeID(); }

    // The recipes of the target type.
    engine::RefVector<RecipeMst> getListByTargetType(int targetType) const;
    // The first of them making targetID; null when none does.
    RecipeMst* getRecipeByItem(int targetType, int targetID) const;
    RecipeMst* getRecipeByItemWithSummonerID(int targetType, int targetID, int summonerID) const;
    // The recipes offered now: the switch conditions holding, another
    // summoner's recipes left out until hero and heroine have met, and one
    // recipe per thing made (the larger summoner id; on equal ids the
    // smaller recipe id), in ascending "type_id" text. Defined in
    // player/CommerceListings.cpp (it reads the player's switches).
    engine::RefVector<RecipeMst> getValidListByTargetType(int targetType) const;
};

using RecipeMstResponse = RecipeMstList::Reader;

// A shop row nothing fills or reads: no file, no reader, not registered.
class ShopMst : public engine::Ref {
public:
    int getShopID() const { return _shopID; }
    void setShopID(int v) { _shopID = v; }
    const std::string& getText1() const { return _text1; }
    void setText1(const std::string& v) { _text1 = v; }
    const std::string& getText2() const { return _text2; }
    void setText2(const std::string& v) { _text2 = v; }
    const std::string& getText3() const { return _text3; }
    void setText3(const std::string& v) { _text3 = v; }
    int getValue() const { return _value; }
    void setValue(int v) { _value = v; }

private:
    int _shopID = 0;
    std::string _text1;
    std::string _text2;
    std::string _text3;
    int _value = 0;
};

class ShopMstList : public ParsableMstDataLoader, public GenericCCMap<int, ShopMst> {
public:
    static ShopMstList* shared();
    std::string getMstFileName() const override { return std::string(); }
    BaseResponse* createParser() override { return nullptr; }
    void removeAllRecords() override { removeAllObjects(); }

private:
    ShopMstList() = default;
};
