#pragma once
#include "player/UnitFavoriteList.h"
#include "player/UserPartyDeck.h"
#include "player/UserUnitEquipInfo.h"
#include "player/UserUnitDictionary.h"
#include "player/UserUnitInfoList.h"
#include "protocol/StoreReader.h"

// Readers of the player's units and of what hangs on them.

// "4ceMWH6k" (mode 0): the whole unit list, replaced in reply order.
// "QaKs47oc" (mode 1): a patch. An object naming a unit of the list changes
// that unit in place (its base status is computed again) or, with the delete
// flag, removes it; any other object is a new unit appended at the end, or
// nothing with the delete flag. New units are announced to UserState in both
// modes, also when they are then removed.
class UserUnitInfoResponse : public PatchingStoreReader<UserUnitInfo> {
public:
    explicit UserUnitInfoResponse(int mode = 0) : PatchingStoreReader(keys(), rules(), mode) {}
    static const RecordStoreKeys<UserUnitInfo>& keys();
    static const PatchRules<UserUnitInfo>& rules();
};

// The two below empty their store at the first member the group delivers,
// so a group without members changes nothing.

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

// "dX7S2Lc1": the party decks, one record each (no update mode). A deck the
// store holds keeps its name and member text and gets the record's members;
// any other becomes a new deck. Kind 101 decks go under the party their
// number tells.
class UserPartyDeckInfoResponse : public RecordStoreReader<UserPartyDeck> {
public:
    UserPartyDeckInfoResponse() : RecordStoreReader(keys(), 0) {}
    static const RecordStoreKeys<UserPartyDeck>& keys();
};

// The readers below are made by the screens that read their groups; no tag
// of the reply table selects them.

// A unit becomes a favourite: its record joins the list unless the unit is
// listed already.
class UnitFavoriteAddResponse : public RecordStoreReader<UnitFavoriteObj> {
public:
    explicit UnitFavoriteAddResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<UnitFavoriteObj>& keys();
};

// A unit is no longer a favourite: its entry leaves the list.
class UnitFavoriteDelResponse : public RecordStoreReader<UnitFavoriteObj> {
public:
    explicit UnitFavoriteDelResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<UnitFavoriteObj>& keys();
};

// Dictionary entries: each replaces the entry of its unit id and is also
// listed in the reference list, which the group's first member empties.
class UserUnitDictionaryResponse : public RecordStoreReader<UserUnitDictionary> {
public:
    explicit UserUnitDictionaryResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<UserUnitDictionary>& keys();
};
