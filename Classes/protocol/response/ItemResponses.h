#pragma once
#include "player/UserCarryItemInfo.h"
#include "player/UserItemDictionary.h"
#include "player/UserItemInfo.h"
#include "protocol/StoreReader.h"

// Readers of the player's item stacks, battle item decks and item dictionary.

// "SXjC91xD" (mode 0): every stack, the store replaced.
// "8dPz4gcq" (mode 1): a patch. An object naming kind, item and summoner of a
// held stack (found as UserItemInfoList::getObjectWithSummnerId finds it)
// changes that stack in place or, with the delete flag, removes it; any
// other object is a new stack appended, or nothing with the delete flag.
class UserItemInfoResponse : public PatchingStoreReader<UserItemInfo> {
public:
    explicit UserItemInfoResponse(int mode = 0) : PatchingStoreReader(keys(), rules(), mode) {}
    static const RecordStoreKeys<UserItemInfo>& keys();
    static const PatchRules<UserItemInfo>& rules();
};

// "MhZR75jw": the battle item decks, replaced in every mode.
class UserCarryItemInfoResponse : public RecordStoreReader<UserCarryItemInfo> {
public:
    explicit UserCarryItemInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<UserCarryItemInfo>& keys();
};

// The item dictionary's ids, one a record; a second record of an id is
// dropped. No reply tag selects it.
class UserItemDinctionaryInfoResponse : public RecordStoreReader<UserItemDictionary> {
public:
    explicit UserItemDinctionaryInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<UserItemDictionary>& keys();
};
