#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/MstRecord.h"

// The gacha tables serve display and navigation: the server draws. The
// summon pages lay out the summon top screen.
#define TV2_GACHA_FIELDS(X)                         \
    X(VAL, int, GachaID, "7Ffmi96v")                \
    X(VAL, std::string, Name, "s35idar9")           \
    X(VAL, std::string, ExplainShort, "3pBmwuD0")   \
    X(VAL, std::string, ExplainLong, "wLr0C2UG")    \
    X(VAL, std::string, DetailText, "5Dfw03tu")     \
    X(VAL, std::string, ExtraText1, "3qriyIc5")     \
    X(VAL, std::string, Img, "8jCYqcN5")            \
    X(VAL, std::string, ExtraText2, "zWEB6YF9")     \
    X(ROW, _, CostInfo, "yU4pg2ie")                 \
    X(KEEP, int, CostType, "")                      \
    X(KEEP, int, CostAmount, "")                    \
    X(VAL, int, ExtraValue1, "9Xn70RPu")            \
    X(VAL, int, ExtraValue2, "X4mIT5Lc")

#define TV2_GACHA_DETAIL_FIELDS(X)                  \
    X(VAL, int, GachaID, "7Ffmi96v")                \
    X(VAL, int, GachaDetailID, "8Z9CYQDq")          \
    X(VAL, std::string, Name, "s35idar9")           \
    X(VAL, int, ExtraValue1, "WsV64goL")            \
    X(VAL, std::string, DetailImg, "og5hSzT9")      \
    X(VAL, std::string, ExtraText1, "JZP3g7N8")     \
    X(VAL, std::string, ExtraText2, "t7eYg6Tc")

#define TV2_GACHA_GROUP_FIELDS(X)                   \
    X(VAL, int, GachaGroupID, "outas79f")           \
    X(VAL, int, ExtraValue1, "J4W8dGaw")            \
    X(VAL, int, Percent, "ug9xV4Fz")                \
    X(VAL, int, Rare, "7ofj5xa1")                   \
    X(VAL, std::string, Description, "qp37xTDh")

#define TV2_GACHA_GROUP_DETAIL_FIELDS(X)            \
    X(VAL, int, GachaGroupID, "Bh5radI6")           \
    X(VAL, int, Percent, "ug9xV4Fz")                \
    X(VAL, std::string, ExtraText1, "Zh9D4J7g")     \
    X(VAL, std::string, Description, "qp37xTDh")

#define TV2_GACHA_EFFECT_FIELDS(X)                  \
    X(VAL, int, GachaEffectID, "u0vkt9yH")          \
    X(VAL, int, GachaID, "7Ffmi96v")                \
    X(VAL, int, Rare, "7ofj5xa1")                   \
    X(VAL, float, Percent, "ug9xV4Fz")              \
    X(VAL, std::string, ExtraText1, "1ZLrHC8b")

#define TV2_GACHA_EFFECT_BLOCK_FIELDS(X)            \
    X(VAL, int, GachaEffectBlockID, "0qZ14so7")     \
    X(VAL, std::string, Name, "s35idar9")           \
    X(VAL, std::string, BgEffectInfo, "3o7Qc0EN")   \
    X(VAL, int, ExtraValue1, "f3mJy8TX")            \
    X(VAL, int, ExtraValue2, "8ZEg6oGc")            \
    X(VAL, int, ExtraValue3, "DV1c2HTe")            \
    X(VAL, int, ExtraValue4, "BL53Ytdg")

#define TV2_SUMMON_PAGE_FIELDS(X)                   \
    X(VAL, int, SummonPageID, "MFV1A4vj")           \
    X(VAL, std::string, ExtraText1, "r8Iq10fB")     \
    X(VAL, std::string, Img, "b5VveUd8")            \
    X(VAL, int, ExtraValue1, "k7Lf0jTt")            \
    X(VAL, int, Priority, "yu18xScw")               \
    X(VAL, int, ScheduleID, "UYJk1GR4")

#define TV2_SUMMON_PAGE_DETAIL_FIELDS(X)            \
    X(VAL, int, SummonPageID, "MFV1A4vj")           \
    X(VAL, int, ExtraValue1, "YvHAd5I7")            \
    X(VAL, int, SceneType, "aSJp1i9m")              \
    X(VAL, std::string, Param, "DUksG72f")          \
    X(ROW, _, Pos, "muaow3W2")                      \
    X(KEEP, int, PosX, "")                          \
    X(KEEP, int, PosY, "")                          \
    X(KEEP, std::string, PosInfo, "")               \
    X(VAL, std::string, Img, "b5VveUd8")

// One gacha offer; the cost text "type:amount" gives what one draw costs.
class GachaMst : public engine::Ref {
    TV2_MST_FIELDS(GachaMst, TV2_GACHA_FIELDS)
    // Pieces 0 and 1 of the ":" cut (empty pieces kept); a missing one is 0.
    void setCostInfo(const std::string& text);
    // How many draws a balance pays for; 0 when a draw costs nothing or less.
    int getDrawCount(long long balance) const;
};

class GachaDetailMst : public engine::Ref {
    TV2_MST_FIELDS(GachaDetailMst, TV2_GACHA_DETAIL_FIELDS)
};

class GachaGroupMst : public engine::Ref {
    TV2_MST_FIELDS(GachaGroupMst, TV2_GACHA_GROUP_FIELDS)
};

class GachaGroupDetailMst : public engine::Ref {
    TV2_MST_FIELDS(GachaGroupDetailMst, TV2_GACHA_GROUP_DETAIL_FIELDS)
};

class GachaEffectMst : public engine::Ref {
    TV2_MST_FIELDS(GachaEffectMst, TV2_GACHA_EFFECT_FIELDS)
};

class GachaEffectBlockMst : public engine::Ref {
    TV2_MST_FIELDS(GachaEffectBlockMst, TV2_GACHA_EFFECT_BLOCK_FIELDS)
};

class SummonPageMst : public engine::Ref {
    TV2_MST_FIELDS(SummonPageMst, TV2_SUMMON_PAGE_FIELDS)
};

// One entry of a summon page. Scene type 1 opens the unit shop whose id the
// parameter holds.
class SummonPageDetailMst : public engine::Ref {
    TV2_MST_FIELDS(SummonPageDetailMst, TV2_SUMMON_PAGE_DETAIL_FIELDS)
    static constexpr int SCENE_TYPE_UNIT_SHOP = 1;
    // "x,y#info": x and y by the integer rule when piece 0 holds two values
    // (else the position stays), info when there is a piece after "#".
    void setPos(const std::string& text);
    // The parameter as a decimal integer, 0 when it is not a number.
    int getParamID() const;
};

// "F_GACHA_MST": gacha offers by id.
TV2_MST_MAP_LIST(GachaMstList, int, GachaMst, getGachaID, "F_GACHA_MST", "P2q3wIXz");

// "F_GACHA_DETAIL_MST": detail rows in file order.
class GachaDetailMstList : public MstVectorTable<GachaDetailMstList, GachaDetailMst> {
    TV2_MST_TABLE(GachaDetailMstList, "F_GACHA_DETAIL_MST", "i9LwmI78")
    // The gacha's rows in file order.
    engine::RefVector<GachaDetailMst> getObjectList(int gachaID) const;
    GachaDetailMst* getObject(int gachaID, int gachaDetailID) const;
    // The last row of the gacha in file order, the one the screens show and
    // a draw records; null without any.
    GachaDetailMst* getShownObject(int gachaID) const;
    // Kept for the version-up screens; nothing sets or reads it yet.
    void setVersionupFlg(bool v) { _versionupFlg = v; }
    bool getVersionupFlg() const { return _versionupFlg; }

private:
    bool _versionupFlg = false;
};
using GachaDetailMstResponse = GachaDetailMstList::Reader;

// Loaded with the other master files; no operation reads them.
TV2_MST_VECTOR_LIST(GachaGroupMstList, GachaGroupMst, "F_GACHA_GROUP_MST", "5yNVbP4C");
TV2_MST_VECTOR_LIST(GachaGroupDetailMstList, GachaGroupDetailMst, "F_GACHA_GROUP_DETAIL_MST", "1kt2dPuC");
TV2_MST_MAP_LIST(GachaEffectBlockMstList, int, GachaEffectBlockMst, getGachaEffectBlockID, "F_GACHA_EFFECT_BLOCK_MST",
                 "bU3vm14j");
TV2_MST_MAP_LIST(GachaEffectMstList, int, GachaEffectMst, getGachaEffectID, "F_GACHA_EFFECT_MST", "WIf3Ag8C");

// What the summon top screen shows: the active page and its entries.
struct SummonPageView {
    engine::RefPtr<SummonPageMst> page;  // null when no page is open
    engine::RefVector<SummonPageDetailMst> entries;
};

// "F_SUMMON_PAGE_MST": pages in file order; the open page of highest priority shows.
class SummonPageMstList : public MstVectorTable<SummonPageMstList, SummonPageMst> {
    TV2_MST_TABLE(SummonPageMstList, "F_SUMMON_PAGE_MST", "f1eq3vXx")
    // The page of lowest priority, schedules aside; the first in file order
    // among equals; null for an empty table.
    SummonPageMst* getObjectOfNewest() const;
    // The open page of highest priority (the first in file order among
    // equals) with its entries in file order, less those naming a unit shop
    // whose schedule is closed. Defined in player/CommerceListings.cpp (it
    // reads the schedules).
    SummonPageView getActivePageView() const;
};
using SummonPageMstResponse = SummonPageMstList::Reader;

// "F_SUMMON_PAGE_DETAIL_MST": page entries in file order.
class SummonPageDetailMstList : public MstVectorTable<SummonPageDetailMstList, SummonPageDetailMst> {
    TV2_MST_TABLE(SummonPageDetailMstList, "F_SUMMON_PAGE_DETAIL_MST", "u0G4QAw1")
    engine::RefVector<SummonPageDetailMst> getObjectAtSummonPageID(int pageID) const;
    SummonPageDetailMst* getObjectAtSummonPageIDAndSceneType(int pageID, int sceneType) const;
    // The first unit shop entry whose parameter is the shop id.
    SummonPageDetailMst* getObjectAtShopID(int shopID) const;
};
using SummonPageDetailMstResponse = SummonPageDetailMstList::Reader;
