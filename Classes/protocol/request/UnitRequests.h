#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "protocol/BaseRequest.h"

// Unit requests: evolution, fusion, sale, status edits, sphere equipment and
// favourites.

class UserMaterialInfo;
class UserUnitInfo;

// The money a fusion costs and a sale brings come from the unit rules,
// which stand above the protocol: the rules install them at launch. Without
// them both read 0.
struct UnitPriceRules {
    // The third plus the fourth of the fusion totals of the unit and materials.
    std::function<int(const UserUnitInfo*, const std::vector<UserMaterialInfo*>&)> mixCost;
    std::function<int(const std::vector<UserUnitInfo*>&)> sellPrice;
};
void setUnitPriceRules(UnitPriceRules rules);

// The selected unit evolved by the selected class-up step, using up the
// selected units and items.
class UnitEvoRequest : public BaseRequest {
public:
    UnitEvoRequest() = default;
    std::string getRequestID() const override { return "0gUSE84e"; }
    std::string getUrl() const override { return "/actionSymbol/3cb2DAap.php"; }

protected:
    void createBody() override;
};

// The selected unit fused with the materials of UserMaterialInfoList.
class UnitMixRequest : public BaseRequest {
public:
    UnitMixRequest() = default;
    std::string getRequestID() const override { return "Mw08CIg2"; }
    std::string getUrl() const override { return "/actionSymbol/QBVcW6s2.php"; }

protected:
    void createBody() override;
};

// Units sold; from an automatic repetition, also its mission.
class UnitSellRequest : public BaseRequest {
public:
    UnitSellRequest() = default;
    std::string getRequestID() const override { return "Ri3uTq9b"; }
    std::string getUrl() const override { return "/actionSymbol/jp73b8eS.php"; }
    // Appends the units, keeping a reference to each.
    void addResult(const std::vector<UserUnitInfo*>& units);
    void setAutoRepeatParam(int missionID, int value);
    bool isAutoRepeat() const { return _autoRepeat; }
    const engine::RefVector<UserUnitInfo>& getUnits() const { return _units; }

protected:
    void createBody() override;

private:
    engine::RefVector<UserUnitInfo> _units;
    bool _autoRepeat = false;
    int _missionID = 0;
    int _repeatValue = 0;
};

// The status points a unit was given.
class UnitStatusEditRequest : public BaseRequest {
public:
    UnitStatusEditRequest() = default;
    std::string getRequestID() const override { return "i59FD2I8"; }
    std::string getUrl() const override { return "/actionSymbol/u3E8hpad.php"; }
    void setParam(const std::string& userUnitID, int hp, int atk, int def, int mdef);

protected:
    void createBody() override;

private:
    std::string _userUnitID;
    int _points[4] = {0, 0, 0, 0};
};

// The spheres the changed units wear under a function type. Its address
// is the score-hunt info's: the server tells them apart by request id.
// It keeps its own list of units: the shared selection in UserState is
// emptied by the fusion screens before a queued request is sent.
class UnitEquipSphereRequest : public BaseRequest {
public:
    static constexpr const char* kRequestID = "jYFJ2I4r";
    UnitEquipSphereRequest() = default;
    std::string getRequestID() const override { return kRequestID; }
    std::string getUrl() const override { return "/actionSymbol/b2JQsRZ1.php"; }
    void setParam(int functionType) { _functionType = functionType; }
    int getFunctionType() const { return _functionType; }
    // A unit already listed is passed over.
    void addUserUnitID(const std::string& userUnitID);
    const std::vector<std::string>& getUserUnitIDList() const { return _userUnitIDs; }

protected:
    void createBody() override;

private:
    int _functionType = 1;
    std::vector<std::string> _userUnitIDs;
};

// The favourite changes of units, arms and spheres. A detail screen finds
// the queued request by its id and sets one more kind on it.
class UpdateFavoriteRequest : public BaseRequest {
public:
    static constexpr const char* kRequestID = "d1QasTL3";
    UpdateFavoriteRequest() = default;
    std::string getRequestID() const override { return kRequestID; }
    std::string getUrl() const override { return "/actionSymbol/5wbTY6vx.php"; }
    void setUnitFlg(bool v) { _units = v; }
    void setArmsFlg(bool v) { _arms = v; }
    void setSphereFlg(bool v) { _spheres = v; }

protected:
    void createBody() override;

private:
    bool _units = false;
    bool _arms = false;
    bool _spheres = false;
};
