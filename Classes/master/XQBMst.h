#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/GenericCCVector.h"
#include "master/MstRecord.h"

class BattleUnit;

// The party combos (XQB): special attacks a party can fire when it holds a
// set of members; the effect processes of each combo's attack, incidental
// parameter sets and explanation texts.
//
// An activation condition is "kind:id" entries joined by ",": kind 10 a
// unit of that unit id is in the party, 11 the summoner whose master id is
// the id, 12 the partner pet of that id. Other kinds, and an entry that is
// not exactly two ":" values, are never met.

#define TV2_XQB_FIELDS(X)                                   \
    X(VAL, int, XqbID, "m7iQE6qG")                          \
    X(VAL, std::string, XqbName, "AKqjXu73")                \
    X(VAL, std::string, CostInfo, "yU4pg2ie")               \
    X(VAL, std::string, ActivateCond, "1jQvN9UT")           \
    X(VAL, std::string, IncidentalInfo, "ux6R7ADp")         \
    X(ROW, std::string, RangeInfo, "8NW7zK2A")              \
    X(KEEP, int, RangeValue1, "")                           \
    X(KEEP, int, RangeValue2, "")                           \
    X(VAL, std::string, CutInEffectFront, "Mz9Lw4Vv")       \
    X(VAL, std::string, CutInEffectBack, "u6F9pqnt")        \
    X(VAL, int, NameDispFrame, "diGe6u21")                  \
    X(VAL, int, IconID, "TMc8k5uF")                         \
    X(VAL, int, CutinFrame, "5jigH1P7")                     \
    X(VAL, int, IconImgID, "s1RXLIA0")                      \
    X(VAL, std::string, XqbText, "oE4y3yYW")                \
    X(VAL, int, DictionaryFlag, "S4ezp6uK")                 \
    X(VAL, int, DictSortValue, "Do31Eex7")                  \
    X(VAL, std::string, NeedSwitchInfo, "43sXhoyB")         \
    X(VAL, std::string, HideSwitchInfo, "75AdZYih")         \
    X(VAL, std::string, OpenSwitchInfo, "V2k0ygRY")

// The process member "2Smu5Mtq" is read by hand into the command id and
// parameter (their getters leave a breadcrumb first).
#define TV2_XQB_PROCESS_FIELDS(X)                           \
    X(VIRT, int, XqbID, "m7iQE6qG")                         \
    X(VIRT, int, Priority, "yu18xScw")                      \
    X(VIRT, int, TargetType, "29MgiJIQ")                    \
    X(VIRT, std::string, TargetID, "TdDHf59J")              \
    X(ROW, std::string, ProcessInfo, "2Smu5Mtq")

#define TV2_XQB_INCIDENTAL_FIELDS(X)                        \
    X(VIRT, int, IncidentalID, "0g14jZbc")                  \
    X(VIRT, std::string, IncidentalParam, "kVd1jmT4")

#define TV2_XQB_EXPLAIN_FIELDS(X)                           \
    X(VAL, int, XqbID, "m7iQE6qG")                          \
    X(VAL, std::string, ExplainText1, "3pBmwuD0")           \
    X(VAL, std::string, ExplainText2, "wLr0C2UG")

// One combo: condition, cost, range, cut-ins, icon and display switches.
class XQBMst : public engine::Ref {
    TV2_MST_FIELDS(XQBMst, TV2_XQB_FIELDS)
    // "first,second" cut exactly at ","; the second value only when present.
    void setRangeInfo(const std::string& text);
    // The non-empty "kind:id" entries of the condition (the dictionary
    // sorts by their count).
    std::vector<std::string> getActiveCondUnitID() const;
};

// "F_XQB_MST": combos in file order.
class XQBMstList : public MstVectorTable<XQBMstList, XQBMst> {
    TV2_MST_TABLE(XQBMstList, "F_XQB_MST", "Ik9M2dT0")
    BaseResponse* createParser() override;

    // The first combo with the id, or null.
    XQBMst* getObject(int xqbID) const;
    // Combo i in file order; null outside 0 .. count - 1.
    XQBMst* getObjectAtIndex(int i) const { return GenericCCVector<XQBMst>::getObject(i); }
    std::vector<XQBMst*> getList() const { return {begin(), end()}; }

    // The following read battle units; they are defined with the battle
    // units (battle/XQBMstListUnits.cpp), where every caller sits.

    // Every entry of the condition met by the party's units (or the pet id).
    bool isAvailable(const XQBMst* xqb, const std::vector<BattleUnit*>& units, int petID) const;
    // Every combo, in file order, available to the units.
    engine::RefVector<XQBMst> getAvailabelMst(const std::vector<BattleUnit*>& units, int petID) const;
    // For each entry in condition order the first unit that meets it (a
    // unit meeting two entries stands twice); entries nobody meets add none.
    std::vector<BattleUnit*> getAvailableUnitList(const XQBMst* xqb, const std::vector<BattleUnit*>& units) const;
};

// The combo reader: it empties the list when a read starts, unless its flag
// is set, so a read adds to the combos held.
class XQBMstResponse : public MstRecordReader<XQBMstList, XQBMst> {
public:
    XQBMstResponse() = default;
    explicit XQBMstResponse(bool keepList) : _keepList(keepList) {}
    bool isKeepList() const { return _keepList; }
    void setKeepList(bool v) { _keepList = v; }
    void onReadStarted() override;

private:
    bool _keepList = false;
};

// One effect process of a combo's attack.
class XQBProcessMst : public engine::Ref {
    TV2_MST_FIELDS(XQBProcessMst, TV2_XQB_PROCESS_FIELDS)
    // The "," values of the member, empty ones dropped: the first is the
    // command id, the second the parameter; later ones are not kept, and a
    // member without values sets nothing.
    void setProcessInfo(const std::string& text);
    int getCmdID() const;
    void setCmdID(int v) { _cmdID = v; }
    std::string getProcessParam() const;
    void setProcessParam(const std::string& v) { _processParam = v; }

private:
    int _cmdID = 0;
    std::string _processParam;
};

// "F_XQB_PROCESS_MST": processes in file order.
class XQBProcessMstList : public MstVectorTable<XQBProcessMstList, XQBProcessMst> {
    TV2_MST_TABLE(XQBProcessMstList, "F_XQB_PROCESS_MST", "m0Qnk6o1")
    // Every process of the combo, in file order.
    engine::RefVector<XQBProcessMst> getListWithID(int xqbID) const;
};

using XQBProcessMstResponse = XQBProcessMstList::Reader;

// An incidental parameter set a combo refers to.
class XQBIncidentalMst : public engine::Ref {
    TV2_MST_FIELDS(XQBIncidentalMst, TV2_XQB_INCIDENTAL_FIELDS)
};

// "F_XQB_INCIDENTAL_MST": sets in file order.
class XQBIncidentalMstList : public MstVectorTable<XQBIncidentalMstList, XQBIncidentalMst> {
    TV2_MST_TABLE(XQBIncidentalMstList, "F_XQB_INCIDENTAL_MST", "8NBS1arP")
    // The first set with the id, or null.
    XQBIncidentalMst* getObject(int incidentalID) const;
};

using XQBIncidentalMstResponse = XQBIncidentalMstList::Reader;

// A combo's explanation texts.
class XQBExplainMst : public engine::Ref {
    TV2_MST_FIELDS(XQBExplainMst, TV2_XQB_EXPLAIN_FIELDS)
};

// "F_XQB_EXPLAIN_MST": texts by combo id.
TV2_MST_MAP_LIST(XQBExplainMstList, int, XQBExplainMst, getXqbID, "F_XQB_EXPLAIN_MST", "1eNP0Ac8");
