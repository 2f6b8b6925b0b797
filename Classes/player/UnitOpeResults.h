#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/MstRecord.h"

class UserUnitInfo;

// The outcomes of the unit operations, carried from their replies to the
// screens that show them, and the new units of a summon. Main thread only.

// The unit or arms an evolution produced. Each reply member sets its own
// value; the other keeps what it held. Nothing reads it back yet.
class EvoResult {
public:
    static EvoResult* shared();
    int getUserUnitID() const { return _userUnitID; }
    void setUserUnitID(int v) { _userUnitID = v; }
    int getUserArmsID() const { return _userArmsID; }
    void setUserArmsID(int v) { _userArmsID = v; }
    void clear() { *this = EvoResult(); }

private:
    int _userUnitID = 0;
    int _userArmsID = 0;
};

// A fusion's success grade and the experience gained per kind (71 the
// unit's, 72 its QB skill's).
class MixResult {
public:
    static MixResult* shared();
    // "kind:amount" pieces joined with ","; a piece without two integers is
    // skipped, and the first piece of a kind wins.
    void setExpInfo(const std::string& text);
    const std::string& getExpInfo() const { return _expInfo; }
    // 0 for a kind the text did not name.
    int getExp(int kind) const;
    int getSuccessType() const { return _successType; }
    void setSuccessType(int v) { _successType = v; }
    void clear() { *this = MixResult(); }

private:
    std::string _expInfo;
    std::map<int, int> _expMap;
    int _successType = 0;
};

// A unit of the summon result screens with its first-of-its-kind flag
// (released at the end of the frame unless retained). It holds its own
// reference to the unit, so a unit list replaced meanwhile leaves it valid.
class GetUnitInfo : public engine::Ref {
public:
    static GetUnitInfo* create(UserUnitInfo* unit, bool newFlg);
    UserUnitInfo* getUserUnitInfo() const { return _userUnitInfo.get(); }
    void setUserUnitInfo(UserUnitInfo* unit);
    bool getNewFlg() const { return _newFlg; }
    void setNewFlg(bool v) { _newFlg = v; }
    // The wrapped unit's unit id; 0 without one.
    int getUnitID() const;

protected:
    ~GetUnitInfo() override;

private:
    engine::RefPtr<UserUnitInfo> _userUnitInfo;
    bool _newFlg = false;
};

// The user unit ids a summon produced, in reply order ("NewUserUnitlList",
// spelled so); the summon result screens clear it when they move on.
class NewUserUnitlList {
public:
    static NewUserUnitlList* shared();
    void add(const std::string& userUnitID) { _ids.push_back(userUnitID); }
    void clear() { _ids.clear(); }
    std::vector<std::string> get() const { return _ids; }
    // Each id's unit of the unit list wrapped for the result screens, in
    // order; an id without a unit is skipped.
    engine::RefVector<GetUnitInfo> createGetUnitInfoList() const;

private:
    std::vector<std::string> _ids;
};

#define TV2_UNIT_OPE_RESULT_FIELDS(X)                  \
    X(VAL, std::string, UnitID, "pn16CNah")            \
    X(VAL, std::string, UserUnitID, "edy7fq3L")        \
    X(VAL, int, Zod, "Najhr8m6")                       \
    X(VAL, int, Exp, "d96tuT2E")                       \
    X(VAL, int, SuccessType, "6hMI5xeF")               \
    X(VAL, int, BeforeLv, "81CsGAR9")                  \
    X(VAL, int, AfterLv, "MD8r7Wa0")                   \
    X(VAL, int, BeforeExp, "rQ9JVD0w")                 \
    X(VAL, int, AfterExp, "K3iqB72Q")                  \
    X(VAL, int, BeforeSkillLv, "vZH12LoA")             \
    X(VAL, int, AfterSkillLv, "8hVR4Fjr")              \
    X(VAL, int, BeforeExtraSkillLv, "g9DXe3HZ")        \
    X(VAL, int, AfterExtraSkillLv, "0xgWq5bD")         \
    X(VAL, std::string, LvupStatus, "5Hi7MVQe")        \
    X(VAL, std::string, ParamUpState, "Xoq6z0VI")      \
    X(VAL, int, BeforeEqpFrameID, "WT2X78J1")          \
    X(VAL, int, AfterEqpFrameID, "N2Iiemv4")           \
    X(VAL, int, BeforeEqpFrameID2, "1wme6kJz")         \
    X(VAL, int, AfterEqpFrameID2, "m0fq76GY")          \
    X(VAL, int, BeforeFeBP, "0xhLsnDv")                \
    X(VAL, int, AfterFeBP, "3YVEeL2a")                 \
    X(VAL, std::string, BeforeFeInfo, "TLbr6q4U")      \
    X(VAL, std::string, AfterFeInfo, "Wyn8wrxw")

// A unit operation's before and after values. Its reader is selected by no
// reply tag; making the reader resets the record.
class UnitOpeResult {
    TV2_MST_FIELDS(UnitOpeResult, TV2_UNIT_OPE_RESULT_FIELDS)
public:
    static UnitOpeResult* shared();
    // Every integer 0, every text empty.
    void init() { *this = UnitOpeResult(); }
};
