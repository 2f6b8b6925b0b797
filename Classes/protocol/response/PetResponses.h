#pragma once
#include "player/UserPetInfoList.h"
#include "protocol/StoreReader.h"

// "DGYTv95i": the player's pets, by pet id. Every group starts from an empty
// store, also a partial reply: a class-up gives the summoner's pet a new id,
// and a kept record would leave that summoner two pets.
class UserPetInfoResponse : public RecordStoreReader<UserPetInfo> {
public:
    explicit UserPetInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<UserPetInfo>& keys();
};
