#pragma once
#include "player/ReinforcementInfo.h"
#include "protocol/StoreReader.h"

// Readers of the reinforcements other players lend. A user id "0" is no
// owner; unit id, level and pet keys change the record only when not 0.

// "8D6brz32": the reinforcements offered for a mission, replaced whole; a
// record without an owner is dropped. The equipment list also sets the
// sphere count (the ids that are not 0).
class ReinforcementInfoResponse : public RecordStoreReader<ReinforcementInfo> {
public:
    explicit ReinforcementInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<ReinforcementInfo>& keys();
};

// "82PbUhtC" (mode 0): the friends' reinforcements, replaced whole.
// "w6j4MzEb" (mode 1): added to them. A record without an owner is dropped;
// one whose state is 2 removes the stored records of its owner and unit
// instead of being added. The status keys are the base status here.
class FriendReinforcementInfoResponse : public RecordStoreReader<FriendReinforcementInfo> {
public:
    explicit FriendReinforcementInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<FriendReinforcementInfo>& keys();

protected:
    FriendReinforcementInfoResponse(const RecordStoreKeys<FriendReinforcementInfo>& keys, int mode)
        : RecordStoreReader(keys, mode) {}
};

// "EF49eU8Z": the reinforcements of the friend looked at, by the friend
// reader's keys; every record is appended, none removes.
class FriendDetailReinforcementInfoResponse : public FriendReinforcementInfoResponse {
public:
    explicit FriendDetailReinforcementInfoResponse(int mode = 0) : FriendReinforcementInfoResponse(keys(), mode) {}
    static const RecordStoreKeys<FriendReinforcementInfo>& keys();
};

// "fCAd5r1o": the followers' reinforcements, replaced whole; the arms skill
// text is both the arms skill info and the equipped arms skill.
class FollowerReinforcementInfoResponse : public RecordStoreReader<FollowerReinforcementInfo> {
public:
    explicit FollowerReinforcementInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<FollowerReinforcementInfo>& keys();
};
