#pragma once
#include "player/UserActionPointInfo.h"
#include "player/UserActualInfo.h"
#include "player/UserCounterInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserFavoriteInfoList.h"
#include "player/UserPointInfo.h"
#include "protocol/StoreReader.h"

// Readers of the player's balances.

// "CDZ9b8QJ" (mode 0) and "bhQ7emH2" (mode 1): the regenerating resources,
// one record per type, a later record replacing its type's. Reading the
// point timer stamps the record with the current time. Only mode 3 (which no
// tag selects) empties the store first.
class UserActionPointInfoResponse : public RecordStoreReader<UserActionPointInfo> {
public:
    explicit UserActionPointInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<UserActionPointInfo>& keys();
};

// "6ZfM8K5Q" (mode 0) and "Bufxk92p" (mode 1): the point balances; a record
// whose (type, target) is held only changes that record's value, others are
// appended. Only mode 3 empties the store first.
class UserPointInfoResponse : public RecordStoreReader<UserPointInfo> {
public:
    explicit UserPointInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<UserPointInfo>& keys();
};

// "x96XjbcN" and "V9K2GznE": the gem lots. Every group starts from an empty
// list and a displayed count of 0, and each count read adds to the display.
class UserDiamondInfoResponse : public RecordStoreReader<UserDiamondInfo> {
public:
    explicit UserDiamondInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<UserDiamondInfo>& keys();
};

// "dK8Js5P4": the active decks, one record per deck kind, never emptied.
class UserActualInfoResponse : public RecordStoreReader<UserActualInfo> {
public:
    explicit UserActualInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<UserActualInfo>& keys();
};

// "yXr4Sk35": the counters; every group starts from an empty store, a record
// replaces its id's.
class UserCounterInfoResponse : public RecordStoreReader<UserCounterInfo> {
public:
    explicit UserCounterInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<UserCounterInfo>& keys();
};

// "Sm4VG3aH": the favourite flags of units, arms and spheres; every group
// starts from no favourites, each record flags its id in its kind's map and
// is not kept itself.
class UserFavoriteInfoResponse : public RecordStoreReader<UserFavoriteInfo> {
public:
    explicit UserFavoriteInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<UserFavoriteInfo>& keys();
};
