#pragma once
#include "base/Ref.h"
#include "master/GenericCCVector.h"

// One lot of premium gems, free or paid.
class UserDiamondInfo : public engine::Ref {
public:
    // 0 free gems, otherwise paid gems.
    int getPaidFlg() const { return _paidFlg; }
    void setPaidFlg(int v) { _paidFlg = v; }
    int getCount() const { return _count; }
    void setCount(int v) { _count = v; }

private:
    int _paidFlg = 0;
    int _count = 0;
};

// The gem lots of the last gem reply, and the count the screens display
// (started from the reply's sum, then moved by purchase and summon
// animations with no bound but int's range).
class UserDiamondInfoList : public GenericCCVector<UserDiamondInfo> {
public:
    static UserDiamondInfoList* shared();

    // Sums of the lots' counts, held to int's range.
    int getDiaCnt() const;
    int getFreeDiaCnt() const;
    int getOnerousDiaCnt() const;

    int getDispDia() const { return _dispDia; }
    void setDispDia(int v) { _dispDia = v; }
    // Held to int's range, as the sums are.
    void incDispDia(int n);
    void decDispDia(int n);

private:
    UserDiamondInfoList() = default;
    int _dispDia = 0;
};
