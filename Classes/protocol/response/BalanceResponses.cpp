/*
 * Defines how the player's balances are read from reply groups into their shared lists. Three ways
 * of storing are used: replacing the record with the same key, changing a value inside the held
 * record, and plain appending. Which one applies decides whether a reply must be complete, as
 * appended lists are emptied for every group while several keyed ones keep what the reply omits.
 * Some setters do more than store text: they stamp the time or add to a displayed total while the
 * record is still being read.
 */
#include "protocol/response/BalanceResponses.h"

#include "common/CommonUtils.h"
#include "common/TextNumbers.h"

namespace {

// The pair of common type and target id is the key, so both must be read before this runs. The
// incoming value replaces the held one and is not added: 100 held and 40 received gives 40. On
// that path the incoming record is dropped when its RefPtr ends, and pointers to the held record
// stay good.
void mergePoint(engine::RefPtr<UserPointInfo> record) {
    UserPointInfoList* list = UserPointInfoList::shared();
    if (UserPointInfo* held = list->getObjectWithCommonType(record->getCommonType(), record->getTargetID())) {
        held->setValue(record->getValue());
        return;
    }
    list->addObject(record.detach());  // takes over the reader's reference
}

}  // namespace

const RecordStoreKeys<UserActionPointInfo>& UserActionPointInfoResponse::keys() {
    static const RecordStoreKeys<UserActionPointInfo> keys{
        {
            {"chi8BwY9", &UserActionPointInfo::setCommonType},
            {"EoAPs12Y", &UserActionPointInfo::setPoint},
            {"h59P0EYu",
             [](UserActionPointInfo& info, const std::string& v) {
                 // The timer and the time it was read are set together, so that the time passed
                 // since can be worked out later. A record without this member gets no stamp here.
                 info.setPointTimer(text_numbers::readInt(v));
                 info.setLastUpdateTime(CommonUtils::getNowUnixTime());
             }},
            {"Vw6k2tzN", &UserActionPointInfo::setMaxPoint},
            {"9bI0jmXA", &UserActionPointInfo::setRestTimer},
        },
        &store_commit::putByKey<UserActionPointInfoList, &UserActionPointInfo::getCommonType>,
        [] { UserActionPointInfoList::shared()->removeAllObjects(); },
        store_modes::mode(3),
    };
    return keys;
}

const RecordStoreKeys<UserPointInfo>& UserPointInfoResponse::keys() {
    static const RecordStoreKeys<UserPointInfo> keys{
        {
            {"chi8BwY9", &UserPointInfo::setCommonType},
            {"73BLWpUu", &UserPointInfo::setTargetID},
            {"EoAPs12Y", &UserPointInfo::setValue},
        },
        &mergePoint,
        [] { UserPointInfoList::shared()->removeAllObjects(); },
        store_modes::mode(3),
    };
    return keys;
}

const RecordStoreKeys<UserDiamondInfo>& UserDiamondInfoResponse::keys() {
    // The displayed total grows as each count is read, not when the record is appended, so the
    // list and total must be reset before the first member. Counts of 30 and 120 show 150; without
    // the reset, the same reply read again would show 300.
    static const RecordStoreKeys<UserDiamondInfo> keys{
        {
            {"Bam2hw6x", &UserDiamondInfo::setPaidFlg},
            {"r1nBXIa3",
             [](UserDiamondInfo& info, const std::string& v) {
                 const int count = text_numbers::readInt(v);
                 info.setCount(count);
                 UserDiamondInfoList::shared()->incDispDia(count);
             }},
        },
        &store_commit::append<UserDiamondInfoList>,
        [] {
            UserDiamondInfoList* list = UserDiamondInfoList::shared();
            list->removeAllObjects();
            list->setDispDia(0);
        },
        store_modes::all,  // the mode is not read
    };
    return keys;
}

const RecordStoreKeys<UserActualInfo>& UserActualInfoResponse::keys() {
    // No emptying step is given, so a reply about one deck kind leaves the records of the other
    // kinds held.
    static const RecordStoreKeys<UserActualInfo> keys{
        {
            {"31YmCVJS", &UserActualInfo::setDeckKind},
            {"4yAI5BTh", &UserActualInfo::setActualValue},
            {"Z0Y4RoD7", &UserActualInfo::setActiveDeckNum},
            {"2K0GWm6f", &UserActualInfo::setActiveItemDeckNum},
            {"M7W2vJT4", &UserActualInfo::setActualText},
        },
        &store_commit::putByKey<UserActualInfoList, &UserActualInfo::getDeckKind>,
    };
    return keys;
}

const RecordStoreKeys<UserCounterInfo>& UserCounterInfoResponse::keys() {
    static const RecordStoreKeys<UserCounterInfo> keys{
        {
            {"No17E6pS", &UserCounterInfo::setCounterID},
            {"H6k1LIxC", &UserCounterInfo::setCount},
            {"n26C8kFc", &UserCounterInfo::setCounterValue1},
            {"ge7am9bk", &UserCounterInfo::setCounterValue2},
        },
        &store_commit::putByKey<UserCounterInfoList, &UserCounterInfo::getCounterID>,
        [] { UserCounterInfoList::shared()->removeAllObjects(); },
        store_modes::all,  // the mode is not read
    };
    return keys;
}

const RecordStoreKeys<UserFavoriteInfo>& UserFavoriteInfoResponse::keys() {
    // Kind and id together make the flag, so the same number can be a favourite in two kinds. An
    // id missing from the reply stops being a favourite, as the store is emptied first.
    static const RecordStoreKeys<UserFavoriteInfo> keys{
        {
            {"chi8BwY9", &UserFavoriteInfo::setKind},
            {"TdDHf59J", &UserFavoriteInfo::setId},
        },
        // The flag is all the store keeps; the reader's reference goes with the pointer.
        [](engine::RefPtr<UserFavoriteInfo> record) { UserFavoriteInfoList::shared()->addObject(*record); },
        [] { UserFavoriteInfoList::shared()->removeAllObjects(); },
        store_modes::all,
    };
    return keys;
}
