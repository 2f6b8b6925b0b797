#pragma once
#include "player/UserSphereInfo.h"
#include "protocol/StoreReader.h"

// Readers of the player's spheres.

// "06G41bdS" (mode 0): the whole sphere store, emptied when the group starts.
// "We1I2mTX" (mode 1): single spheres added, replaced or removed.
// In both a line is put under its user sphere id, or with the delete flag
// removes the sphere stored there (and is dropped). Once the group is read
// the temporary records go: the server's spheres stand in for them now.
class UserSphereInfoResponse : public RecordStoreReader<UserSphereInfo> {
public:
    explicit UserSphereInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<UserSphereInfo>& keys();

    void onReadFinished() override;
};
