/*
 * Maps reply members to the gem shop's unit offers and to two shared target records. Offers are
 * appended to a list that is emptied in every mode; the targets are single objects, cleared and
 * then overwritten member by member.
 */
#include "protocol/response/ShopResponses.h"

const RecordStoreKeys<ShopUnitInfo>& UnitShopUnitInfoResponse::keys() {
    static const RecordStoreKeys<ShopUnitInfo> keys{
        {
            {"pn16CNah", &ShopUnitInfo::setUnitID},
            {"1ef7JNSC", &ShopUnitInfo::setDiaNum},
            {"Bm80ZxtN", &ShopUnitInfo::setRegularDiaNum},
            {"1fox8UB9", &ShopUnitInfo::setSecondDiaNum},
        },
        &store_commit::append<ShopUnitInfoList, ShopUnitInfo>,
        &store_commit::emptyStore<ShopUnitInfoList>,
        store_modes::all,
    };
    return keys;
}

const SingletonStoreKeys<OpeEvoTargetInfo>& OpeEvoTargetInfoResponse::keys() {
    // The places go by position: nullptr fills the unused third one so that the clear lands in the
    // fourth. Without the clear, a member the reply lacks would keep the last evolution's value.
    static const SingletonStoreKeys<OpeEvoTargetInfo> keys{
        &OpeEvoTargetInfo::shared,
        {
            {"29MgiJIQ", &OpeEvoTargetInfo::setTargetKind},
            {"TdDHf59J", &OpeEvoTargetInfo::setTargetId},
        },
        nullptr,
        [](OpeEvoTargetInfo& target) { target.clear(); },
    };
    return keys;
}

const SingletonStoreKeys<OpeUserTargetInfo>& OpeUserTargetInfoResponse::keys() {
    static const SingletonStoreKeys<OpeUserTargetInfo> keys{
        &OpeUserTargetInfo::shared,
        {
            {"wJsB35iH", &OpeUserTargetInfo::setTargetNum},
            {"29MgiJIQ", &OpeUserTargetInfo::setTargetKind},
            {"TdDHf59J", &OpeUserTargetInfo::setTargetId},
        },
        nullptr,
        [](OpeUserTargetInfo& target) { target.clear(); },
    };
    return keys;
}
