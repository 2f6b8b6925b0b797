/*
 * Defines how trophy grades are read into a keyed list and an image page into one shared record.
 */
#include "protocol/response/PageResponses.h"

const RecordStoreKeys<UserTrophyGradeInfo>& UserTrophyGradeInfoResponse::keys() {
    // Because emptying waits for the first member, a group that delivers none leaves the held
    // grades as they were.
    static const RecordStoreKeys<UserTrophyGradeInfo> keys{
        {{"ARn3u96q", &UserTrophyGradeInfo::setGradeID}},
        &store_commit::putByKey<UserTrophyGradeInfoList, &UserTrophyGradeInfo::getGradeID>,
        &store_commit::emptyStore<UserTrophyGradeInfoList>,
        store_modes::none,
        true,  // emptied at the first member, whatever the mode
    };
    return keys;
}

const SingletonStoreKeys<ImgPageInfo>& ImgPageInfoResponse::keys() {
    static const SingletonStoreKeys<ImgPageInfo> keys{
        &ImgPageInfo::shared,
        {
            {"b5VveUd8", &ImgPageInfo::parseImg},
            {"64eMTaPn", &ImgPageInfo::parseLinkInfo},
        },
    };
    return keys;
}
