/*
 * Maps the outcomes of evolution, fusion, summon and other unit operations to setters of shared
 * objects. Three of the readers overwrite fields in place, while the summon's ids are collected in
 * a list, one add per edy7fq3L.
 */
#include "protocol/response/UnitOpeResponses.h"

const SingletonStoreKeys<EvoResult>& EvoResultResponse::keys() {
    static const SingletonStoreKeys<EvoResult> keys{
        &EvoResult::shared,
        {
            {"edy7fq3L", &EvoResult::setUserUnitID},
            {"7LsMcW3r", &EvoResult::setUserArmsID},
        },
    };
    return keys;
}

const SingletonStoreKeys<MixResult>& MixResultResponse::keys() {
    static const SingletonStoreKeys<MixResult> keys{
        &MixResult::shared,
        {
            {"7Ze4FEwS", &MixResult::setExpInfo},
            {"6hMI5xeF", &MixResult::setSuccessType},
        },
    };
    return keys;
}

const SingletonStoreKeys<NewUserUnitlList>& NewUserUnitIDResponse::keys() {
    // The clear stands in the sixth place, not in the group-start one, so it waits for a member: a
    // group that delivers none leaves the earlier ids in the list.
    static const SingletonStoreKeys<NewUserUnitlList> keys{
        &NewUserUnitlList::shared,
        {{"edy7fq3L", &NewUserUnitlList::add}},
        nullptr,
        nullptr,
        nullptr,
        [](NewUserUnitlList& list) { list.clear(); },
    };
    return keys;
}

const SingletonStoreKeys<UnitOpeResult>& UnitOpeResultResponse::keys() {
    static const SingletonStoreKeys<UnitOpeResult> keys{
        &UnitOpeResult::shared,
        MstFieldTable<UnitOpeResult>(UnitOpeResult::mstFieldRows<UnitOpeResult>()),
    };
    return keys;
}
