/*
 * Reads pets into a list keyed by pet id, where a repeated id within one group keeps the later
 * record.
 */
#include "protocol/response/PetResponses.h"

const RecordStoreKeys<UserPetInfo>& UserPetInfoResponse::keys() {
    static const RecordStoreKeys<UserPetInfo> keys{
        MstFieldTable<UserPetInfo>(UserPetInfo::mstFieldRows()),
        &store_commit::putByKey<UserPetInfoList, &UserPetInfo::getPetID>,
        &store_commit::emptyStore<UserPetInfoList>,
        store_modes::all,
    };
    return keys;
}
