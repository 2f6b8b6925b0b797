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

// One progress switch: the player's switch group that holds it and its bit
// there.
class SwitchMst : public engine::Ref {
public:
    int getSwitchID() const { return _switchID; }
    void setSwitchID(int v) { _switchID = v; }
    // The switch group id, 64-bit: daily groups such as 4120240101 exceed int.
    long long getSwitchType() const { return _switchType; }
    void setSwitchType(long long v) { _switchType = v; }
    int getBitIndex() const { return _bitIndex; }
    void setBitIndex(int v) { _bitIndex = v; }
    int getIconID() const { return _iconID; }
    void setIconID(int v) { _iconID = v; }
    const std::string& getDescription() const { return _description; }
    void setDescription(const std::string& v) { _description = v; }

private:
    int _switchID = 0;
    long long _switchType = 0;
    int _bitIndex = 0;
    int _iconID = 0;
    std::string _description;
};

// "F_SWITCH_MST": switches by id. A reader made with update mode 0 (every
// file load) replaces the table; any other mode only adds and replaces.
class SwitchMstList : public MstMapTable<SwitchMstList, int, SwitchMst> {
public:
    static const MstKeyTable<SwitchMst>& keyTable();
    static int recordKey(const SwitchMst& record) { return record.getSwitchID(); }
    BaseResponse* createParser() override;

private:
    friend TableBase;
    SwitchMstList() = default;
};

class SwitchMstResponse : public MstRecordReader<SwitchMstList, SwitchMst> {
public:
    SwitchMstResponse() = default;
    explicit SwitchMstResponse(int mode) : MstRecordReader(mode) {}
    void onReadStarted() override;
};

// One line of the switch type file. Not kept: the list keeps only the
// type -> value pairs of the types the client manages.
class SwitchTypeMst : public engine::Ref {
public:
    int getSwitchType() const { return _switchType; }
    void setSwitchType(int v) { _switchType = v; }
    int getValue() const { return _value; }
    void setValue(int v) { _value = v; }

private:
    int _switchType = 0;  // 0 when the line lacks it
    int _value = -1;      // -1 when the line lacks it: never filed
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
public:
    static const MstKeyTable<SwitchTypeMst>& keyTable();
    BaseResponse* createParser() override;

    // Only lines with the value 0 are filed.
    bool acceptRecord(const SwitchTypeMst& record) const { return record.getValue() == 0; }
    void storeRecord(SwitchTypeMst* record);

    // The type's value; -1 (with a developer message, nothing inserted)
    // for a type the map lacks.
    int getObject(int type) const;
    // True when the type's stored value is 0.
    bool isClientManageSwitch(int type) const;

private:
    friend TableBase;
    SwitchTypeMstList() = default;
};

class SwitchTypeMstResponse : public MstRecordReader<SwitchTypeMstList, SwitchTypeMst> {
public:
    SwitchTypeMstResponse() = default;
    explicit SwitchTypeMstResponse(int mode) : MstRecordReader(mode) {}
    void onReadStarted() override;
};
