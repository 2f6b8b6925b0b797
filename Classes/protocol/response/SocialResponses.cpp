/*
 * Supplies the key tables for mail, summon results, gimmick results and the lists of other
 * players. Where a record type brings its own field rows the table is made from those, and mail
 * joins one more row to them. The summon result is one shared object that is reset and
 * overwritten, while the other readers append records to a list that is emptied first.
 */
#include "protocol/response/SocialResponses.h"

// --- mail ----------------------------------------------------------------------

const RecordStoreKeys<UserMailInfo>& UserMailInfoResponse::keys() {
    static const RecordStoreKeys<UserMailInfo> keys{
        MstFieldTable<UserMailInfo>(store_fields::joined<UserMailInfo>(
            UserMailInfo::mstFieldRows(),
            {
                {"86HK8Xbq",
                 [](UserMailInfo& mail, const std::string& text) {
                     // One text fills two fields: "2" goes in as the number 2 and is also kept as
                     // it came, so the two calls belong together.
                     mail.setReceiveType(mst_convert::from<int>(text));
                     mail.setReceiveTypeText(text);
                 }},
            })),
        &store_commit::append<UserMailInfoList, UserMailInfo>,
        &store_commit::emptyStore<UserMailInfoList>,
        store_modes::all,
    };
    return keys;
}

// --- summon and gimmick results ----------------------------------------------------

const SingletonStoreKeys<GachaResultInfo>& GachaResultInfoResponse::keys() {
    // The reset keeps results apart: if a reply lacks Zh9D4J7g, the present info of the summon
    // before must not show up again.
    static const SingletonStoreKeys<GachaResultInfo> keys{
        &GachaResultInfo::shared,
        {
            {"u0vkt9yH", &GachaResultInfo::setResult},
            {"Zh9D4J7g", &GachaResultInfo::setPresentInfo},
        },
        nullptr,
        [](GachaResultInfo& result) { result.init(); },
    };
    return keys;
}

const RecordStoreKeys<GimmickResult>& GimmickResultResponse::keys() {
    static const RecordStoreKeys<GimmickResult> keys{
        MstFieldTable<GimmickResult>(GimmickResult::mstFieldRows()),
        &store_commit::append<GimmickResultList, GimmickResult>,
        &store_commit::emptyStore<GimmickResultList>,
        store_modes::all,
    };
    return keys;
}

// --- other players -------------------------------------------------------------

namespace {

// One key table for every list of other players, as R's field rows.
template <class R, class List>
RecordStoreKeys<R> playerRecordKeys() {
    // R picks the field rows and List the store, so a change to the shared rows reaches friends,
    // followers and details alike.
    return {
        MstFieldTable<R>(PlayerRecordFields::mstFieldRows<R>()),
        &store_commit::append<List, R>,
        &store_commit::emptyStore<List>,
        store_modes::all,
    };
}

}  // namespace

const RecordStoreKeys<FriendInfo>& FriendInfoResponse::keys() {
    static const RecordStoreKeys<FriendInfo> keys = playerRecordKeys<FriendInfo, FriendInfoList>();
    return keys;
}

const RecordStoreKeys<FollowerInfo>& FollowerInfoResponse::keys() {
    static const RecordStoreKeys<FollowerInfo> keys = playerRecordKeys<FollowerInfo, FollowerInfoList>();
    return keys;
}

const RecordStoreKeys<FriendDetailInfo>& FriendDetailInfoResponse::keys() {
    static const RecordStoreKeys<FriendDetailInfo> keys =
        playerRecordKeys<FriendDetailInfo, FriendDetailInfoList>();
    return keys;
}
