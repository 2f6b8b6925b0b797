#pragma once
#include "player/UnitFavoriteList.h"
#include "player/UserUnitEquipInfo.h"
#include "protocol/StoreReader.h"

// Readers of what hangs on the player's units. Both empty their store at
// the first member of the group's first record, so an empty group changes
// nothing.

// "SULK9x6P": the spheres each unit wears, per function type; the store is
// replaced.
class UserUnitEquipInfoResponse : public RecordStoreReader<UserUnitEquipInfo> {
public:
    explicit UserUnitEquipInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<UserUnitEquipInfo>& keys();
};

// "3kcmQy7B": the units' favourite flags; a second record of one user unit
// id is dropped.
class UnitFavoriteResponse : public RecordStoreReader<UnitFavoriteObj> {
public:
    explicit UnitFavoriteResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<UnitFavoriteObj>& keys();
};
