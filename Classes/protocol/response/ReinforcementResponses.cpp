/*
 * Builds the key tables by which four readers turn reinforcement records into the plain, friend
 * and follower lists. One template makes the rows, and a compile-time column picks the setters
 * that differ between the three kinds; the friend detail reader borrows the friend reader's rows.
 * A finished record goes to the table's commit function, which appends it or, for some lists,
 * drops it or removes stored records. Each table is a static built on the first keys() call and
 * shared by later readers.
 */
#include "protocol/response/ReinforcementResponses.h"

#include <vector>

namespace {

// Which reader a key table is for: the plain, the friend or the follower one.
enum class Column { Plain, Friend, Follower };

template <class R>
using Fields = std::vector<store_fields::Field<R>>;

// A key whose 0 keeps what the record has.
template <class C>
auto nonZero(void (C::*set)(int)) {
    // The setter is captured by value, as the parameter is gone when the lambda runs. The record
    // type is generic because a setter inherited from a base deduces C as that base.
    return [set](auto& record, const std::string& text) {
        const int v = mst_convert::from<int>(text);
        // Two keys can write one field, as pn16CNah and j2PWmRC1 do with the unit id: the values
        // 501 and 0 leave 501 in either order.
        if (v != 0) (record.*set)(v);
    };
}

// R needs only its own column's setters: a branch of if constexpr that is not taken is not
// instantiated, so it may name a setter that R lacks.
template <class R, Column C>
Fields<R> reinforcementFields() {
    Fields<R> rows = {
        {"h7eY3sAK",
         [](R& r, const std::string& text) {
             // Skipping "0" leaves the user id as it was, and the commit functions below test for
             // an empty one.
             if (text != "0") r.setUserID(text);
         }},
        {"B5JQyV8j", &R::setHandleName},
        {"2Fh3J7ng", &R::setTeamLv},
        {"96Nxs2WQ", &R::setFriendType},
        {"0CAQ6wUe", &R::setLastLoginDate},
        {"4N25Z87R", &R::setReinType},
        {"edy7fq3L", &R::setUserUnitID},
        {"pn16CNah", nonZero(&R::setUnitID)},
        {"j2PWmRC1", nonZero(&R::setUnitID)},
        {"4A6LzBxr", nonZero(&R::setUnitLv)},
        {"wU15jonX", nonZero(&R::setUnitLv)},
        {"0Ar0scn1", store_fields::combinedSkillLv(&R::setQbSkillLv, &R::setSqbSkillLv)},
        {"nf4pU1sQ",
         [](R& r, const std::string& text) {
             const std::vector<int> ids = mst_convert::intList(text);
             r.setEquipItemIDArray(ids);
             if constexpr (C == Column::Plain) {
                 // The ids 101, 0 and 205 give 2 spheres. Qyw6s7SV writes the same count, so the
                 // later of the two holds.
                 int spheres = 0;
                 for (int id : ids) spheres += id != 0 ? 1 : 0;
                 r.setSphereCnt(spheres);
             }
         }},
        {"4Nf5Ukm7", &R::setSummonerHair},
        {"QkXo3AI5", &R::setSummonerSex},
        {"2pAyFjmZ", &R::setUnitImgType},
        {"76neXh9Z", nonZero(&R::setPetID)},
        {"I74yGSbX", nonZero(&R::setPetLv)},
        {"NF1J3WAG", &R::setStatusPoint},
        {"Qyw6s7SV", &R::setSphereCnt},
        {"0HQEgDm6", &R::setMasterArmsSkill},
        {"dE1CMp2J", &R::setMasterableArmsSkill},
    };
    if constexpr (C != Column::Friend) {
        rows.insert(rows.end(), {
                                    {"98WfKiyA", &R::setFriendID},
                                    {"fM6IAS2U", mst_field::firstOfList(&R::setAddHpStP)},
                                    {"9RFghs2N", mst_field::firstOfList(&R::setAddAtkStP)},
                                    {"kZ9q8zIL", mst_field::firstOfList(&R::setAddDefStP)},
                                    {"Yj45raUI", mst_field::firstOfList(&R::setAddMDefStP)},
                                });
    } else {
        rows.insert(rows.end(), {
                                    {"fM6IAS2U", mst_field::firstOfList(&R::setBaseHp)},
                                    {"9RFghs2N", mst_field::firstOfList(&R::setBaseAtk)},
                                    {"kZ9q8zIL", mst_field::firstOfList(&R::setBaseDef)},
                                    {"Yj45raUI", mst_field::firstOfList(&R::setBaseMDef)},
                                    {"f91oUy7C", &R::setEquipArmsSkill},
                                });
    }
    // commitFriend relies on dJNpLc81 being here: without that row no record would carry the state
    // that asks for a removal.
    if constexpr (C != Column::Follower) {
        rows.insert(rows.end(), {
                                    {"R23mqHGt", &R::setTitleInfo},
                                    {"vS8Xtm1C", &R::setTitleColorID},
                                    {"dJNpLc81", &R::setReinState},
                                });
    }
    // f91oUy7C gets one row in each column: the equipped skill for friends above, the skill info
    // here, both for followers below.
    if constexpr (C == Column::Plain) rows.push_back({"f91oUy7C", &R::setArmsSkillInfo});
    if constexpr (C == Column::Follower) {
        rows.push_back({"f91oUy7C", [](R& r, const std::string& text) {
                            r.setArmsSkillInfo(text);
                            r.setEquipArmsSkill(text);
                        }});
    }
    return rows;
}

// Records without an owner never reach a store that needs one.
template <class List, class R>
void appendOwned(engine::RefPtr<R> record) {
    if (record->getUserID().empty()) return;
    store_commit::append<List, R>(std::move(record));
}

// The owner test comes first, so a record without an owner removes nothing even when its state is
// 2. The removal is only lent the record, which is released on return.
void commitFriend(engine::RefPtr<FriendReinforcementInfo> record) {
    if (record->getUserID().empty()) return;
    if (record->getReinState() == 2) {
        FriendReinforcementInfoList::shared()->removeObject(record.get());
        return;
    }
    store_commit::append<FriendReinforcementInfoList, FriendReinforcementInfo>(std::move(record));
}

}  // namespace

const RecordStoreKeys<ReinforcementInfo>& ReinforcementInfoResponse::keys() {
    static const RecordStoreKeys<ReinforcementInfo> keys{
        MstFieldTable<ReinforcementInfo>(reinforcementFields<ReinforcementInfo, Column::Plain>()),
        &appendOwned<ReinforcementInfoList, ReinforcementInfo>,
        &store_commit::emptyStore<ReinforcementInfoList>,
        store_modes::all,
    };
    return keys;
}

const RecordStoreKeys<FriendReinforcementInfo>& FriendReinforcementInfoResponse::keys() {
    static const RecordStoreKeys<FriendReinforcementInfo> keys{
        MstFieldTable<FriendReinforcementInfo>(reinforcementFields<FriendReinforcementInfo, Column::Friend>()),
        &commitFriend,
        &store_commit::emptyStore<FriendReinforcementInfoList>,
        store_modes::mode(0),
    };
    return keys;
}

const RecordStoreKeys<FriendReinforcementInfo>& FriendDetailReinforcementInfoResponse::keys() {
    // The class name before keys() is needed: a plain keys() would name this very function and
    // enter the initialisation of its own static again.
    static const RecordStoreKeys<FriendReinforcementInfo> keys{
        FriendReinforcementInfoResponse::keys().fields,
        &store_commit::append<FriendDetailReinforcementInfoList, FriendReinforcementInfo>,
        &store_commit::emptyStore<FriendDetailReinforcementInfoList>,
        store_modes::all,
    };
    return keys;
}

const RecordStoreKeys<FollowerReinforcementInfo>& FollowerReinforcementInfoResponse::keys() {
    static const RecordStoreKeys<FollowerReinforcementInfo> keys{
        MstFieldTable<FollowerReinforcementInfo>(
            reinforcementFields<FollowerReinforcementInfo, Column::Follower>()),
        &store_commit::append<FollowerReinforcementInfoList, FollowerReinforcementInfo>,
        &store_commit::emptyStore<FollowerReinforcementInfoList>,
        store_modes::all,
    };
    return keys;
}
