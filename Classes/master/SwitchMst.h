#pragma once
#include <map>
#include <string>

#include "base/Ref.h"
#include "master/MstRecord.h"
#include "master/MstTable.h"

#define TV2_SWITCH_FIELDS(X)                      \
    X(VAL, int, SwitchID, "1XmYw8Ae")             \
    X(VAL, long long, SwitchType, "1Fx6ugCn")     \
    X(VAL, int, BitIndex, "0S1jS5fM")             \
    X(VAL, int, IconID, "TMc8k5uF")               \
    X(VAL, std::string, Description, "qp37xTDh")

#define TV2_SWITCH_TYPE_FIELDS(X)            \
    X(VAL, int, SwitchType, "1Fx6ugCn")      \
    X(VAL, int, Value, "BJdDx19F")

// A reader that empties its list only in update mode 0 (every file load);
// a reader in any other mode only adds and replaces.
template <class List, class R>
class MstModeReader : public MstRecordReader<List, R> {
public:
    MstModeReader() = default;
    explicit MstModeReader(int mode) : MstRecordReader<List, R>(mode) {}
    void onReadStarted() override {
        if (this->getUpdateMode() == 0) List::shared()->removeAllObjects();
    }
};

// One progress switch: the player's switch group that holds it and its bit
// there. The switch group id is 64-bit: daily groups such as 4120240101
// exceed int, and a 32-bit read would turn each into 2147483647.
class SwitchMst : public engine::Ref {
    TV2_MST_FIELDS(SwitchMst, TV2_SWITCH_FIELDS)
};

// "F_SWITCH_MST": switches by id, emptied by a reader in mode 0 only.
class SwitchMstList : public MstMapTable<SwitchMstList, int, SwitchMst> {
    TV2_MST_TABLE(SwitchMstList, "F_SWITCH_MST", "WDuRFG12")
    static constexpr bool kEmptiesOnLoad = false;  // the reader decides by its mode
    static int recordKey(const SwitchMst& record) { return record.getSwitchID(); }
    BaseResponse* createParser() override;
};

using SwitchMstResponse = MstModeReader<SwitchMstList, SwitchMst>;

// One line of the switch type file. Not kept: the list keeps only the
// type -> value pairs of the types the client manages. A line that lacks
// the type reads 0; one that lacks the value reads -1 and is never filed.
class SwitchTypeMst : public engine::Ref {
    TV2_MST_FIELDS(SwitchTypeMst, TV2_SWITCH_TYPE_FIELDS)
    SwitchTypeMst() { m_Value = -1; }
};

// The ordered type -> value map behind the switch type list.
class SwitchTypeValueMap {
public:
    // Sets the type's value, inserting the type when absent.
    void addObject(int type, int value) { _values[type] = value; }
    void removeAllObjects() { _values.clear(); }
    size_t count() const { return _values.size(); }
    bool containsKey(int type) const { return _values.count(type) != 0; }
    const std::map<int, int>& values() const { return _values; }

protected:
    std::map<int, int> _values;
};

// "F_SWITCH_TYPE_MST": the switch types the client manages (value 0).
// Emptied by a reader in mode 0 only.
class SwitchTypeMstList : public MstTableBase<SwitchTypeMstList, SwitchTypeMst, SwitchTypeValueMap> {
    TV2_MST_TABLE(SwitchTypeMstList, "F_SWITCH_TYPE_MST", "t4cxTG8A")
    static constexpr bool kEmptiesOnLoad = false;  // the reader decides by its mode
    BaseResponse* createParser() override;

    // Only lines with the value 0 are filed.
    bool acceptRecord(const SwitchTypeMst& record) const { return record.getValue() == 0; }
    void storeRecord(SwitchTypeMst* record);

    // The type's value; -1 (with a developer message, nothing inserted)
    // for a type the map lacks.
    int getObject(int type) const;
    // True when the type's stored value is 0.
    bool isClientManageSwitch(int type) const;
};

using SwitchTypeMstResponse = MstModeReader<SwitchTypeMstList, SwitchTypeMst>;
