#pragma once
#include "player/OpeTargetInfo.h"
#include "player/ShopInfo.h"
#include "protocol/StoreReader.h"

// Readers of the gem shop's unit offers and of the targets of the last
// evolution and user operation.

// "2EQ3uIvP": the unit offers in reply order, replacing the list.
class UnitShopUnitInfoResponse : public RecordStoreReader<ShopUnitInfo> {
public:
    explicit UnitShopUnitInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<ShopUnitInfo>& keys();
};

// "Fhfc40MN": the evolution's target, cleared when the group starts.
class OpeEvoTargetInfoResponse : public SingletonStoreReader<OpeEvoTargetInfo> {
public:
    explicit OpeEvoTargetInfoResponse(int mode = 0) : SingletonStoreReader(keys(), mode) {}
    static const SingletonStoreKeys<OpeEvoTargetInfo>& keys();
};

// "8Z2NQrx1": the user operation's target, cleared when the group starts.
class OpeUserTargetInfoResponse : public SingletonStoreReader<OpeUserTargetInfo> {
public:
    explicit OpeUserTargetInfoResponse(int mode = 0) : SingletonStoreReader(keys(), mode) {}
    static const SingletonStoreKeys<OpeUserTargetInfo>& keys();
};
