#include "protocol/response/UnitResponses.h"

// --- equipment ---------------------------------------------------------------

const RecordStoreKeys<UserUnitEquipInfo>& UserUnitEquipInfoResponse::keys() {
    static const RecordStoreKeys<UserUnitEquipInfo> keys{
        {
            {"31YmCVJS", &UserUnitEquipInfo::setFunctionType},
            {"edy7fq3L", &UserUnitEquipInfo::setUserUnitID},
            {"nf4pU1sQ", &UserUnitEquipInfo::setEquipInfo},
        },
        [](UserUnitEquipInfo* record) { UserUnitEquipInfoList::shared()->addObjectInfo(record); },
        [] { UserUnitEquipInfoList::shared()->removeAllObjects(); },
        store_modes::none,
        true,
    };
    return keys;
}

// --- favourites --------------------------------------------------------------

const RecordStoreKeys<UnitFavoriteObj>& UnitFavoriteResponse::keys() {
    static const RecordStoreKeys<UnitFavoriteObj> keys{
        {
            {"edy7fq3L", &UnitFavoriteObj::setUserUnitID},
            {"5JbjC3Pp", &UnitFavoriteObj::setFavorit},
        },
        [](UnitFavoriteObj* record) {
            // The first record of a unit holds; the list retains its own.
            if (!UnitFavoriteList::shared()->exist(record->getUserUnitID())) UnitFavoriteList::shared()->addObject(record);
            record->release();
        },
        [] { UnitFavoriteList::shared()->removeAllObjects(); },
        store_modes::none,
        true,
    };
    return keys;
}
