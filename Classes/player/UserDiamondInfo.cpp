/*
 * Sums the gem lots on each call, while the displayed count is a separate number that the sums
 * neither read nor update.
 */
#include "player/UserDiamondInfo.h"

#include <algorithm>
#include <climits>

UserDiamondInfoList* UserDiamondInfoList::shared() {
    static UserDiamondInfoList* instance = new UserDiamondInfoList();
    return instance;
}

namespace {

// The counts come from replies: summed wide and held to int's range.
int held(long long sum) { return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)); }

}  // namespace

int UserDiamondInfoList::getDiaCnt() const {
    long long sum = 0;
    for (const UserDiamondInfo* info : *this) sum += info->getCount();
    return held(sum);
}

int UserDiamondInfoList::getFreeDiaCnt() const {
    long long sum = 0;
    for (const UserDiamondInfo* info : *this) {
        if (info->getPaidFlg() == 0) sum += info->getCount();
    }
    return held(sum);
}

// Paid gems are the total less the free ones, so a lot with any nonzero flag counts as paid: 100
// free, 30 with flag 1 and 20 with flag 2 give 150 - 100 = 50.
int UserDiamondInfoList::getOnerousDiaCnt() const {
    return held(static_cast<long long>(getDiaCnt()) - getFreeDiaCnt());
}

void UserDiamondInfoList::incDispDia(int n) { _dispDia = held(static_cast<long long>(_dispDia) + n); }
void UserDiamondInfoList::decDispDia(int n) { _dispDia = held(static_cast<long long>(_dispDia) - n); }
