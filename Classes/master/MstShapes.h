#pragma once
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "master/MstConditions.h"
#include "master/MstMaterials.h"
#include "master/MstPlacement.h"
#include "master/MstRecord.h"

// Field lists and records that several master tables share, with the keys
// the files give them.

// The stat range of a unit or arms item: the values at level 1 and at the
// maximum level.
#define TV2_MST_STAT_RANGE_FIELDS(X)   \
    X(VAL, int, HpMin, "UZ1Bj7w2")     \
    X(VAL, int, HpMax, "3WMz78t6")     \
    X(VAL, int, AtkMin, "i9Tn7kYr")    \
    X(VAL, int, AtkMax, "omuyP54D")    \
    X(VAL, int, DefMin, "q78KoWsg")    \
    X(VAL, int, DefMax, "32INDST4")    \
    X(VAL, int, MdefMin, "XS8xR5g0")   \
    X(VAL, int, MdefMax, "uu64BmPq")

// The frame-sequence picture of a unit or arms item.
#define TV2_MST_CGS_PICTURE_FIELDS(X)          \
    X(VAL, std::string, ImgCgg, "QqfI9mM4")    \
    X(VAL, std::string, ImgCgsInfo, "0QxL2is7")

// The switch conditions of a record: needed, hidden, opened.
#define TV2_MST_SWITCH_TEXT_FIELDS(X)                \
    X(VAL, std::string, HideSwitchInfo, "75AdZYih")   \
    X(VAL, std::string, OpenSwitchInfo, "V2k0ygRY")

// One point of a growth curve: the rate at a level of a curve kind.
#define TV2_MST_GROW_POINT_FIELDS(X)  \
    X(VAL, int, MaxLv, "EI1DF8Yt")    \
    X(VAL, int, GrowType, "pA9ZoWa2") \
    X(VAL, int, Lv, "D9wXQI2V")       \
    X(VAL, int, GrowRate, "4vwSGh50")

class MstGrowPoint : public engine::Ref {
    TV2_MST_FIELDS(MstGrowPoint, TV2_MST_GROW_POINT_FIELDS)
};

// The experience one level of an experience pattern needs.
#define TV2_MST_EXP_LEVEL_FIELDS(X)         \
    X(VAL, int, ExpPatternID, "5UvTp7q1")   \
    X(VAL, int, Lv, "D9wXQI2V")             \
    X(VAL, int, NeedExp, "grKTq15A")

class MstExpLevel : public engine::Ref {
    TV2_MST_FIELDS(MstExpLevel, TV2_MST_EXP_LEVEL_FIELDS)
};

// The five texts of a unit or arms type, after its id.
#define TV2_MST_TYPE_TEXT_FIELDS(X)             \
    X(VAL, std::string, TypeText1, "TIB6KkX3")  \
    X(VAL, std::string, TypeText2, "76IHLVsz")  \
    X(VAL, std::string, TypeText3, "2M4mQZgk")  \
    X(VAL, std::string, TypeText4, "Sj9zR38K")  \
    X(VAL, std::string, TypeText5, "V24ItzPn")

// The key of a growth point in a growth table: "maxLv_growType_lv".
inline std::string mstGrowPointKey(int maxLv, int growType, int lv) {
    return std::to_string(maxLv) + "_" + std::to_string(growType) + "_" + std::to_string(lv);
}

// --- Look-ups over records in file order (colours, titles, resources) ---

// The first record of a range of record pointers that test accepts (given
// the record), or null.
template <class Range, class Test>
auto mstFirstOf(const Range& records, Test test) -> std::decay_t<decltype(*std::begin(records))> {
    for (auto* record : records) {
        if (test(*record)) return record;
    }
    return nullptr;
}

// The records on offer, in file order: their hide switch text not holding
// and their need switch text holding (MstSwitchConditions).
template <class Range>
auto mstOfferedRecords(const Range& records) -> std::vector<std::decay_t<decltype(*std::begin(records))>> {
    std::vector<std::decay_t<decltype(*std::begin(records))>> out;
    for (auto* record : records) {
        if (MstSwitchConditions::isOffered(record->getNeedSwitchInfo(), record->getHideSwitchInfo()))
            out.push_back(record);
    }
    return out;
}

// --- growth, experience and recipe tables ------------------------------------
// A growth table: points under mstGrowPointKey, R a growth point.
template <class List, class R>
class MstGrowPointTable : public MstMapTable<List, std::string, R> {
public:
    static std::string getKey(int maxLv, int growType, int lv) { return mstGrowPointKey(maxLv, growType, lv); }
    static std::string recordKey(const R& r) { return getKey(r.getMaxLv(), r.getGrowType(), r.getLv()); }
    // Takes over the caller's reference; a point under the same key is released.
    void addObjectWithKey(R* record) { this->storeRecord(record); }
    R* getObjectWithKey(int maxLv, int growType, int lv) const {
        return this->getObject(getKey(maxLv, growType, lv));
    }

protected:
    MstGrowPointTable() = default;
};

// An experience table in file order, R an experience level.
template <class List, class R>
class MstExpLevelTable : public MstVectorTable<List, R> {
public:
    using GenericCCVector<R>::getObject;  // by position
    // The first row with both values, or null.
    R* getObject(int expPatternID, int lv) const {
        for (R* row : *this) {
            if (row->getExpPatternID() == expPatternID && row->getLv() == lv) return row;
        }
        return nullptr;
    }

protected:
    MstExpLevelTable() = default;
};

// The materials of an evolution recipe, as its record shows them; the
// record fills _elems from its "type:id:num" text.
class MstRecipeMaterials {
public:
    int getElemListSize() const { return _elems.size(); }
    // -1 outside 0 .. size - 1.
    int getElemType(int i) const { return _elems.getType(i); }
    int getElemID(int i) const { return _elems.getID(i); }
    int getElemNum(int i) const { return _elems.getNum(i); }

protected:
    MstMaterialList _elems;
};

// --- passive skill id lists (spheres, leader skills, arms skills) -------------

// The passive skills a record grants: each piece of a "," text by the
// integer rule, appended in order (nothing is emptied first; "" appends 0).
class MstPassiveSkillIDs {
public:
    void setPassiveSkillIDList(const std::string& text) {
        for (int id : mst_convert::intList(text)) _ids.push_back(id);
    }
    void addPassiveSkillID(int id) { _ids.push_back(id); }
    const std::vector<int>& getPassiveSkillIDList() const { return _ids; }

private:
    std::vector<int> _ids;
};

#define TV2_MST_PASSIVE_SKILL_ID_FIELDS(X) X(ROW, std::string, PassiveSkillIDList, "JBuIF57S")

// --- unit levels and statuses as replies and arena decks send them ------------

// The QB and SQB levels from the one level sent for both: up to 10 the QB
// level; above it QB 10 and the rest the SQB level.
struct MstSkillLevels {
    int qb = 0;
    int sqb = 0;
    static MstSkillLevels fromCombined(int v) { return v > 10 ? MstSkillLevels{10, v - 10} : MstSkillLevels{v, 0}; }
};

// A status pair "first,second" by the integer rule; a text of any other
// number of "," entries gives (0, 0).
inline std::pair<int, int> mstStatusPair(const std::string& text) {
    const std::vector<std::string> values = mst_convert::pieces(text);
    if (values.size() != 2) return {0, 0};
    return {mst_convert::from<int>(values[0]), mst_convert::from<int>(values[1])};
}

// --- explanation texts (active and alternate skills) ---------------------------

// The two texts of a skill's explanation, after its id.
#define TV2_MST_EXPLAIN_TEXT_FIELDS(X)               \
    X(VAL, std::string, ExplainText1, "3pBmwuD0")    \
    X(VAL, std::string, ExplainText2, "wLr0C2UG")
