#pragma once
#include <string>

#include "protocol/BaseRequest.h"

// Unit requests: evolution, status edits, sphere equipment and favourites.
// Fusion and sale are not here yet: their totals come from the unit rules,
// which stand above the protocol.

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

// The spheres the selected units wear under a function type. Its address
// is the score-hunt info's: the server tells them apart by request id.
class UnitEquipSphereRequest : public BaseRequest {
public:
    UnitEquipSphereRequest() = default;
    std::string getRequestID() const override { return "jYFJ2I4r"; }
    std::string getUrl() const override { return "/actionSymbol/b2JQsRZ1.php"; }
    void setParam(int functionType) { _functionType = functionType; }

protected:
    void createBody() override;

private:
    int _functionType = 1;
};

// The favourite changes of units, arms and spheres. A detail screen finds
// the queued request by its id and sets one more kind on it.
class UpdateFavoriteRequest : public BaseRequest {
public:
    UpdateFavoriteRequest() = default;
    std::string getRequestID() const override { return "d1QasTL3"; }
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
